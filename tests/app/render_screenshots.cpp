// Renders the window's pages and dialogs to PNG files under the offscreen platform, in the dark and the light
// scheme (subfolders dark/ and light/), the pages also at the window's smallest size (files ending in
// "-small", with a banner up and a subfolder open):
//   render_screenshots OUTPUT_FOLDER [LANGUAGE ...]     (default languages: en zh)
#include "account/AccountPaths.h"
#include "app/ArchiveAppState.h"
#include "app/CreateFlow.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "host/DarkPalette.h"
#include "settings/AllowedValues.h"
#include "settings/ExtractionChoices.h"
#include "tests/account/AccountTestTools.h"
#include "tests/app/AppHarness.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// A small archive with a few folders and one member that needs attention.
QString makeSampleArchive(const QString &folder) {
    // The sample files are written under this folder, and the archive is made with it as the
    // working directory.
    const QString source = folder + QStringLiteral("/Holiday photos");
    const QList<std::pair<const char *, int>> files = {
        {"Albums/Beach/IMG_0142.jpg", 182340},
        {"Albums/Beach/IMG_0143.jpg", 176002},
        {"Albums/Mountains/IMG_0201.jpg", 203117},
        {"Documents/itinerary.pdf", 48211},
        {"Documents/tickets.pdf", 91502},
        {"Music/playlist.m3u", 812},
        {"invoice.pdf.exe", 30720},
        {"README.txt", 1460},
        {"notes.md", 3321},
    };
    // Noise, as photos and documents barely compress.
    quint32 seed = 20240309;
    // Each byte is the top eight bits of a linear congruential step. The seed carries over from
    // file to file, so every run writes the same bytes and the content barely compresses, which
    // keeps the listed sizes realistic.
    for (const auto &[name, size] : files) {
        QByteArray content(size, Qt::Uninitialized);
        for (char &byte : content) {
            seed = seed * 1664525u + 1013904223u;
            byte = char(seed >> 24);
        }
        writeFile(source + QLatin1Char('/') + QLatin1String(name), content);
    }
    const QString archive = folder + QStringLiteral("/Holiday photos.zip");
    // Adding "." from inside the source folder stores member paths relative to it, such as
    // "Albums/Beach/IMG_0142.jpg", with no top folder. The -bso0 and -bsp0 switches silence
    // 7-Zip's output and progress.
    runCommand(helperPath(QStringLiteral("7zz")),
               {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-bso0"),
                QStringLiteral("-bsp0"), archive, QStringLiteral(".")},
               {}, source);
    // One member under a password, so the list shows its lock beside the flagged program's warning.
    const QString locked = folder + QStringLiteral("/locked");
    writeFile(locked + QStringLiteral("/bank-statement.pdf"), QByteArray(5120, 'b'));
    // This second call adds to the same zip and encrypts only this member with -psample. It runs
    // from its own folder, so the member sits at the archive's root beside the unencrypted files.
    runCommand(helperPath(QStringLiteral("7zz")),
               {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-bso0"),
                QStringLiteral("-bsp0"), QStringLiteral("-psample"), archive,
                QStringLiteral("bank-statement.pdf")},
               {}, locked);
    return archive;
}

// Shown as the chosen destination in place of the temporary folder that actually holds the
// samples.
const QString realisticDownloads = QStringLiteral("/home/mira/Downloads");

void settle() {
    // About 150 ms in five short waits gives queued layouts and repaints a chance to run before a
    // grab.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(30);
}

QImage windowImage(AppHarness &harness) {
    settle();
    return harness.view.grab().toImage();
}

// The window dimmed, with the dialog on top in its middle, as the user sees a modal dialog.
QImage withDialog(AppHarness &harness, QDialog *dialog) {
    // Gives the dialog its preferred size before it is grabbed, since it is painted into the image
    // rather than shown as its own window.
    dialog->adjustSize();
    settle();
    QImage image = windowImage(harness);
    const QImage front = dialog->grab().toImage();
    QPainter painter(&image);
    // An alpha of 120 out of 255 dims the window behind the dialog.
    painter.fillRect(image.rect(), QColor(0, 0, 0, 120));
    // The dialog is centred; a 1100-wide image and a 400-wide dialog put its left edge at x 350.
    const QPoint corner((image.width() - front.width()) / 2, (image.height() - front.height()) / 2);
    painter.setPen(QColor(0x3a, 0x3f, 0x47));
    painter.drawImage(corner, front);
    // With a one-pixel pen, drawRect covers one pixel beyond the right and bottom edges, so moving
    // only the top-left out by one puts the frame just outside the dialog on every side.
    painter.drawRect(QRect(corner, front.size()).adjusted(-1, -1, 0, 0));
    return image;
}

// Prints each outcome and returns it, so callers can AND the results into one overall status.
bool save(const QImage &image, const QString &folder, const QString &name) {
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = image.save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

QDialog *awaitDialog(ArchiveAppState &state) {
    // Gives up after 5 seconds and returns null; callers either skip the shot or report failure.
    if (!QTest::qWaitFor([&state] { return state.dialogHost().current() != nullptr; }, 5000))
        return nullptr;
    return state.dialogHost().current();
}

bool awaitDialogClosed(ArchiveAppState &state) {
    return QTest::qWaitFor([&state] { return state.dialogHost().current() == nullptr; }, 5000);
}

QCoro::Task<> askPassword(ArchiveAppState &state) {
    // The file name is only what the dialog shows. The task is run detached and ends when the
    // caller rejects the dialog.
    co_await state._passwordDialog(QStringLiteral("Photos 2024.zip"));
}

QCoro::Task<> askConsent(ArchiveAppState &state) {
    // Dereferences the session's scan, so it needs an archive opened with a scan. renderLanguage
    // checks for one right after opening.
    co_await state._riskDialog(*state.session().scan(), QStringList());
}

// The account dialog in its three views, driven through a scripted account service.
bool renderAccount(AppHarness &harness, AccountTestService &service, const QString &language,
                   const QString &output) {
    ArchiveAppState &state = *harness.state;
    // A login that asks for a second factor makes the dialog move to its code step. The code step
    // then gets a session token, and the profile gives the signed-in name.
    service.script(accountpaths::login, ScriptedAnswer::json({{"status", "mfa_required"},
                                                              {"challenge_id", "screens-challenge-0001"}}));
    service.script(accountpaths::loginMfa, ScriptedAnswer::json({{"session_token", QString(64, u'S')}}));
    service.script(accountpaths::profile,
                   ScriptedAnswer::json({{"username", "mira.k"}, {"email", "mira@example.net"}}));
    state._showPage(3);
    // Detached, so the dialog's task keeps running while this function types into the dialog and
    // clicks its buttons.
    runDetached(state._accountDialog());
    QDialog *dialog = awaitDialog(state);
    if (!dialog)
        return false;
    bool ok = true;
    auto *username = dialog->findChild<QLineEdit *>(QStringLiteral("usernameInput"));
    auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("passwordInput"));
    auto *code = dialog->findChild<QLineEdit *>(QStringLiteral("codeInput"));
    auto *signIn = dialog->findChild<QPushButton *>(QStringLiteral("signInButton"));
    QTest::keyClicks(username, QStringLiteral("mira.k"));
    QTest::keyClicks(password, QStringLiteral("correct horse"));
    ok &= save(withDialog(harness, dialog), output, QStringLiteral("account-signed-out-") + language);

    QTest::mouseClick(signIn, Qt::LeftButton);
    // The code field appears only after the scripted login reply asks for a second factor.
    ok &= QTest::qWaitFor([code] { return code->isVisible(); }, 15000);
    QTest::keyClicks(code, QStringLiteral("482913"));
    ok &= save(withDialog(harness, dialog), output, QStringLiteral("account-code-") + language);

    QTest::mouseClick(signIn, Qt::LeftButton);
    // Waits until sign-in has both succeeded and finished its work, so the signed-in view is
    // complete when it is grabbed.
    ok &= QTest::qWaitFor([&state] { return state.account()->isSignedIn() && !state.account()->busy(); },
                          15000);
    // Shown on; the consent is stored, so a later language may find it on already.
    auto *syncSwitch = dialog->findChild<QAbstractButton *>(QStringLiteral("syncSwitch"));
    // Clicking toggles the switch, so it is clicked only when off.
    if (syncSwitch && !syncSwitch->isChecked())
        QTest::mouseClick(syncSwitch, Qt::LeftButton);
    ok &= save(withDialog(harness, dialog), output, QStringLiteral("account-signed-in-") + language);
    dialog->reject();
    // Clears what was scripted on the service before the next language's run.
    service.forget();
    return ok && awaitDialogClosed(state);
}

// The four pages at the smallest size the window allows, the banner up and the browse page in a subfolder:
// the case where room runs out first.
bool renderSmall(AppHarness &harness, const QString &language, const QString &source, const QString &output) {
    ArchiveAppState &state = *harness.state;
    // Shrinks the view to the root's minimum size, where the pages have the least room.
    harness.view.resize(harness.root->minimumSize());
    // The password typed into the password dialog before is no part of these pages.
    state._editPassword(QString());
    // Raises a banner reading the translated "done" plus ": 3", pointing at the source folder.
    state._showNotice(state._t(QStringLiteral("done")) + QStringLiteral(": 3"), source);
    bool ok = true;
    state._showPage(0);
    ok &= save(windowImage(harness), output, QStringLiteral("home-small-") + language);
    state._enterFolder(QStringLiteral("Albums"));
    // Enters Albums and selects its Beach subfolder, so the browse page shows a subfolder with a
    // row selected.
    state._selectRow(QStringLiteral("Albums/Beach"));
    state._showPage(1);
    ok &= save(windowImage(harness), output, QStringLiteral("browse-small-") + language);
    state._showPage(2);
    ok &= save(windowImage(harness), output, QStringLiteral("create-small-") + language);
    state._showPage(3);
    ok &= save(windowImage(harness), output, QStringLiteral("settings-small-") + language);
    // Closes the banner, leaves the subfolder and restores the usual size, so the later shots for
    // this language start from the normal window.
    state._closeNotice();
    state._goUp();
    harness.view.resize(1100, 720);
    return ok;
}

// An archive inside an archive, opened one folder deep: the path bar names both and the folder.
bool renderNested(AppHarness &harness, const QString &language, const QString &inner, const QString &output) {
    ArchiveAppState &state = *harness.state;
    // A folder per language keeps each run's outer archive apart; "en" gives "Trip backup en" and
    // "Trip backup en.zip" beside the inner archive.
    const QString folder = QFileInfo(inner).absolutePath() + QStringLiteral("/Trip backup ") + language;
    const QString name = QFileInfo(inner).fileName();
    QDir().mkpath(folder + QStringLiteral("/Backups"));
    QFile::copy(inner, folder + QStringLiteral("/Backups/") + name);
    const QString outer = folder + QStringLiteral(".zip");
    // The || stops at the first failure, so the open is skipped if creating the zip failed.
    if (!harness.run(state.engine().create(folder, outer, QStringLiteral("zip"), {}, std::nullopt,
                                           QStringLiteral("balanced"))) ||
        !harness.run(state._open(outer))) {
        QTextStream(stderr) << "could not create and open the sample zip around the 7z\n";
        return false;
    }
    // The folder given is the archive's top folder.
    const QString backups = QFileInfo(folder).fileName() + QStringLiteral("/Backups");
    state._enterFolder(backups);
    // Activating the inner archive's row opens it inside the outer one; the wait ends once the
    // task is done and the session lists an outer archive.
    state._activateRow(backups + u'/' + name, false);
    if (!QTest::qWaitFor(
            [&state] { return !state.taskModel().busy() && !state.session().outerArchives().isEmpty(); },
            15000)) {
        QTextStream(stderr) << "could not open the 7z inside the zip\n";
        return false;
    }
    state._enterFolder(QStringLiteral("Holiday photos/Albums"));
    const bool ok = save(windowImage(harness), output, QStringLiteral("browse-nested-") + language);
    // Closing the archive leaves the window empty for the next language's harness.
    state._closeArchive();
    return ok;
}

bool renderLanguage(const QString &language, const QString &archive, const QString &source,
                    const QString &output, AccountTestService &service, const TestCertificates &certificates,
                    ExtractionChoices::Colours colours) {
    // A fresh in-memory vault for each harness keeps one language's sign-in from carrying into the
    // next. The test authority's certificate is what lets the account reach the local service.
    AppHarness harness({}, true, {}, [&service, &certificates](EmbeddingView &) {
        return std::make_unique<ArchiveAccount>(
            std::make_unique<MemoryVault>(std::make_shared<MemoryVault::State>()), service.origin(),
            QList<QSslCertificate>{certificates.authority});
    });
    ArchiveAppState &state = *harness.state;
    state._chooseLanguage(language);
    state._chooseColours(colours);
    bool ok = true;

    state._showPage(0);
    ok &= save(windowImage(harness), output, QStringLiteral("home-") + language);

    // A scan is required as well as a successful open, because the consent dialog and the failure
    // banner below dereference it.
    if (!harness.run(state._open(archive)) || !state.session().scan()) {
        QTextStream(stderr) << "could not open the sample archive\n";
        return false;
    }
    // A destination as a user would have chosen it, rather than the temporary folder the sample lives in.
    harness.dialogs->folderAnswers = {realisticDownloads};
    harness.run(state._chooseDestination());
    state._selectRows(
        {QStringLiteral("Documents"), QStringLiteral("README.txt"), QStringLiteral("notes.md")});
    ok &= save(windowImage(harness), output, QStringLiteral("browse-") + language);

    // Sources are chosen before the create page is shown, so the page is grabbed with them filled
    // in.
    state.createFlow().chooseSources(QStringList{source});
    state._showPage(2);
    ok &= save(windowImage(harness), output, QStringLiteral("create-") + language);

    state._showPage(3);
    ok &= save(windowImage(harness), output, QStringLiteral("settings-") + language);

    state._showPage(1);
    runDetached(askPassword(state));
    if (QDialog *dialog = awaitDialog(state)) {
        if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("passwordField")))
            QTest::keyClicks(field, QStringLiteral("correct horse"));
        ok &= save(withDialog(harness, dialog), output, QStringLiteral("password-") + language);
        dialog->reject();
    }
    // Each dialog must be closed before the next is asked for, since awaitDialog looks at the
    // host's current dialog.
    ok &= awaitDialogClosed(state);
    runDetached(askConsent(state));
    if (QDialog *dialog = awaitDialog(state)) {
        ok &= save(withDialog(harness, dialog), output, QStringLiteral("consent-") + language);
        dialog->reject();
    }
    ok &= awaitDialogClosed(state);
    // The small pages come before the account dialog, whose shot is taken on the settings page.
    ok &= renderSmall(harness, language, source, output);
    ok &= renderAccount(harness, service, language, output);
    // The program's own 7z, whose folders show only in their attributes, opened one folder deep.
    const QString sevenZip = QFileInfo(archive).absolutePath() + QStringLiteral("/Holiday photos ") +
                             language + QStringLiteral(".7z");
    // This archive is made by the program's own engine from the source folder, so it has "Holiday
    // photos" as its top folder, which is entered next.
    if (harness.run(state.engine().create(source, sevenZip, QStringLiteral("7z"), {}, std::nullopt,
                                          QStringLiteral("balanced"))) &&
        harness.run(state._open(sevenZip))) {
        state._enterFolder(QStringLiteral("Holiday photos"));
        ok &= save(windowImage(harness), output, QStringLiteral("browse-7z-") + language);
        // A damaged member stopped an extraction: the failure banner with its offer to save the rest.
        ArchiveFailure damaged(texts::checksumError, QStringLiteral("IMG_0412.jpg"));
        damaged.setDamagedMembers({QStringLiteral("IMG_0412.jpg")});
        // Puts the retry offer for the damaged member in place before the failure banner is shown,
        // so the banner is grabbed with its offer to save the rest.
        state._offerRetries(damaged, sevenZip, state._destination(), std::nullopt, *state.session().scan(),
                            {}, false, false);
        state._showFailure(state.failureText(damaged));
        ok &= save(windowImage(harness), output, QStringLiteral("failure-") + language);
        state._closeNotice();
        // Reuses this 7z as the inner archive of the nested view.
        ok &= renderNested(harness, language, sevenZip, output);
    } else {
        QTextStream(stderr) << "could not create and open the sample 7z\n";
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[]) {
    // Set before QApplication is constructed, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the user's own settings is read or written.
    QTemporaryDir home;
    // HOME and the config folder point into a temporary folder, which is removed when main
    // returns.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    withoutProxies();
    QApplication application(argc, argv);
    vorodorez::host::applyDarkScheme(application);
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        QTextStream(stderr) << "usage: render_screenshots OUTPUT_FOLDER [LANGUAGE ...]\n";
        // An exit status of 64 marks a usage error, here and for an unknown language.
        return 64;
    }
    const QString output = QDir(arguments.takeFirst()).absolutePath();
    QDir().mkpath(output);
    if (arguments.isEmpty())
        arguments = {QStringLiteral("en"), QStringLiteral("zh")};
    // The single word "all" expands to every language the program knows.
    if (arguments == QStringList{QStringLiteral("all")})
        arguments = languageCodes();

    QTemporaryDir work;
    // The certificates are made in the work folder, so they go away with it.
    const std::optional<TestCertificates> certificates = TestCertificates::make(work.path());
    if (!certificates) {
        QTextStream(stderr) << "openssl could not make the account service's certificate\n";
        return 1;
    }
    AccountTestService service(*certificates);
    if (!service.start()) {
        QTextStream(stderr) << "the account service could not start\n";
        return 1;
    }
    for (const QString &language : std::as_const(arguments)) {
        // Languages are checked before any rendering, so a typo fails fast with nothing written.
        if (!languageCodes().contains(language)) {
            QTextStream(stderr) << "unknown language " << language << '\n';
            return 64;
        }
    }
    bool ok = true;
    // Each scheme in a folder of its own, from samples of its own: the files made along the way keep apart.
    const std::pair<ExtractionChoices::Colours, QString> schemes[] = {
        {ExtractionChoices::Colours::dark, QStringLiteral("dark")},
        {ExtractionChoices::Colours::light, QStringLiteral("light")}};
    // Every language of a scheme shares that scheme's one sample archive, while the two schemes
    // build their own samples under the work folder.
    for (const auto &[colours, name] : schemes) {
        const QString samples = work.path() + QLatin1Char('/') + name;
        const QString into = output + QLatin1Char('/') + name;
        QDir().mkpath(samples);
        QDir().mkpath(into);
        const QString archive = makeSampleArchive(samples);
        for (const QString &language : std::as_const(arguments))
            ok &= renderLanguage(language, archive, samples + QStringLiteral("/Holiday photos"), into,
                                 service, *certificates, colours);
    }
    // Any failed shot makes the run exit with 1, even though every other shot is still written.
    return ok ? 0 : 1;
}

/*
 * Drives the whole archive window through AppHarness. Real archives are made with 7zz, bsdtar and
 * Python's zipfile, then opened, browsed, extracted, created and changed through ArchiveAppState
 * calls, widget clicks and key presses. A test runs a task to its end with app.run, or starts it
 * with runDetached and waits with QTRY or actAtFirstEventWhen for a moment inside it. Questions
 * are answered ahead of time: app.answerDialogs takes one callback per dialog in the order they
 * appear, and app.dialogs holds the answers for file and folder choosers and records what was
 * asked. Results are read from the task model's notice, from the dialogs recorded in shownDialogs
 * and from the files on disk; initTestCase makes the shared archives once and init clears stored
 * settings before each test.
 */
#include "app/ArchiveAppState.h"
#include "app/BrowseModel.h"
#include "app/BrowseTable.h"
#include "app/CreateFlow.h"
#include "app/DisplayText.h"
#include "app/ElidedLabel.h"
#include "app/TaskClaim.h"
#include "embedding/ChannelNames.h"
#include "embedding/MethodChannel.h"
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"
#include "settings/AllowedValues.h"
#include "settings/SettingsFiles.h"
#include "tests/app/AppHarness.h"
#include "tests/engine/ListingFixtures.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QXmlStreamReader>

#include <filesystem>
#include <stdexcept>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Every archive made or listed here goes through the 7zz that helperPath finds.
QString sevenZip() {
    return helperPath(QStringLiteral("7zz"));
}

// Writes the files (name -> content) into a fresh folder and packs its content with 7zz.
QString makeArchive(const QString &folder, const QString &name,
                    const QList<std::pair<QString, QByteArray>> &files, const QStringList &switches = {}) {
    // Each archive gets its own source folder, e.g. "src-plain.zip", so the contents of different
    // fixtures never mix.
    const QString source = folder + QStringLiteral("/src-") + name;
    for (const auto &[path, content] : files)
        writeFile(source + QLatin1Char('/') + path, content);
    const QString archive = folder + QLatin1Char('/') + name;
    // 7zz runs inside the source folder and packs ".", so member names are relative to it, such as
    // "a/b/c.txt". -bso0 and -bsp0 silence its output and progress.
    const CommandResult made =
        runCommand(sevenZip(),
                   QStringList{QStringLiteral("a"), QStringLiteral("-bso0"), QStringLiteral("-bsp0")} +
                       switches + QStringList{archive, QStringLiteral(".")},
                   {}, source);
    // A failure only warns here; the callers meet the missing file when they check for it or open
    // it.
    if (made.exitCode != 0)
        qWarning() << "7zz could not make" << name << made.errors;
    return archive;
}

// A ZIP whose member names 7zz would never write: made byte by byte by Python's zipfile.
QString makeZipWithNames(const QString &folder, const QString &name, const QStringList &members) {
    const QString archive = folder + QLatin1Char('/') + name;
    // Each member gets the bytes "data" under the exact name given, so names such as "../evil.txt"
    // or markup reach the archive as typed.
    QString script = QStringLiteral("import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n");
    for (const QString &member : members)
        script += QStringLiteral("    z.writestr(%1, b'data')\n")
                      .arg(QLatin1Char('\'') + member + QLatin1Char('\''));
    // The script goes in through -c, and the archive path becomes sys.argv[1].
    runCommand(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, archive});
    return archive;
}

// A gzip-compressed tar of the files, made by bsdtar.
QString makeTarGz(const QString &folder, const QString &name,
                  const QList<std::pair<QString, QByteArray>> &files) {
    const QString source = folder + QStringLiteral("/src-") + name;
    for (const auto &[path, content] : files)
        writeFile(source + QLatin1Char('/') + path, content);
    const QString archive = folder + QLatin1Char('/') + name;
    // -C makes bsdtar take the names relative to the source folder.
    QStringList arguments = {QStringLiteral("-czf"), archive, QStringLiteral("-C"), source};
    // The top names themselves, so that no "./" comes before the member names.
    for (const auto &[path, content] : files)
        if (const QString top = path.section(QLatin1Char('/'), 0, 0); !arguments.contains(top))
            arguments.append(top);
    const CommandResult made = runCommand(QStringLiteral("/usr/bin/bsdtar"), arguments);
    if (made.exitCode != 0)
        qWarning() << "bsdtar could not make" << name << made.errors;
    return archive;
}

// Lists the names directly in folder, hidden ones and subfolders included, without going deeper.
// QDir's default order is by name ignoring case, which is why several expectations are sorted with
// Qt::CaseInsensitive.
QStringList filesUnder(const QString &folder) {
    QStringList files;
    QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        files.append(entry);
    return files;
}

// Every file below folder, relative to it, sorted.
// Answers for password dialogs: each types its password (a null one cancels) and records the line that
// tells of a refused password, empty while it is hidden.
std::deque<std::function<void(QDialog *)>> passwordAnswers(const QStringList &answers,
                                                           QStringList *refusals) {
    std::deque<std::function<void(QDialog *)>> answering;
    for (const QString &answer : answers)
        answering.push_back([answer, refusals](QDialog *dialog) {
            // The refusal line is read before answering, so it tells whether this dialog came
            // again after a refusal.
            const auto *refused = dialog->findChild<QLabel *>(QStringLiteral("passwordRefused"));
            refusals->append(refused && !refused->isHidden() ? refused->text() : QString());
            // A null QString, as QString() gives, cancels. Any other answer is typed and
            // confirmed, typePassword's second argument being true.
            if (answer.isNull())
                clickButton(QStringLiteral("cancelButton"))(dialog);
            else
                typePassword(answer, true)(dialog);
        });
    return answering;
}

// Only files count, recursively, as paths relative to folder. An empty folder leaves no trace, so
// a test that needs one checks it apart.
QStringList filesBelow(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// A catalogue text in the state's current language.
QString t(const ArchiveAppState &state, const char *key) {
    return state._t(QLatin1String(key));
}

// The catalogue text whose form follows count, as for "filesExtracted" with 1 or 2 files.
QString t(const ArchiveAppState &state, const char *key, qsizetype count) {
    return state.words().get(QLatin1String(key), count);
}

// What passwordAnswers records when every password given was refused: nothing on the first dialog, the
// refusal on each one after it.
QStringList expectedRefusals(const ArchiveAppState &state, qsizetype dialogs) {
    // For three dialogs this gives an empty first entry and the refusal text twice. The isEmpty
    // check keeps first() off an empty list when no dialog is expected.
    QStringList expected(dialogs, t(state, "passwordWrongRetry"));
    if (!expected.isEmpty())
        expected.first().clear();
    return expected;
}

// The co_return makes this a coroutine, so the exception goes into the task rather than out of the
// call, and reaches whoever awaits it.
QCoro::Task<> failWithPlainError() {
    throw std::runtime_error("disk trouble");
    co_return;
}

// texts::outputExists carries the engine's category. The test expects the notice in the user's
// language, not the engine's English line.
QCoro::Task<> failWithArchiveFailure() {
    throw ArchiveFailure(texts::outputExists);
    co_return;
}

// The host's end of the openFile channel: answers takePendingFiles and records the App's answers.
struct HostEnd {
    // Paths handed over when the App asks with takePendingFiles.
    QStringList pending;
    // Counts the App's successful replies to openFile, so a test can wait until each sent path has
    // been taken.
    int answered = 0;

    // The handler answers takePendingFiles with the pending list and empties it through
    // std::exchange, so a second ask gets nothing. Any other method is refused with
    // notImplemented.
    void install(EmbeddingView &view) {
        MethodChannel(&view.messenger(), channels::openFile)
            .setMethodCallHandler([this](MethodCall call, MethodResult result) {
                if (call.method == channels::takePendingFilesMethod)
                    result.success(std::exchange(pending, {}));
                else
                    result.notImplemented();
            });
    }
    // Sends a path the way the host hands over a file while the App runs. The reply arrives later,
    // hence the counter.
    void send(EmbeddingView &view, const QString &path) {
        MethodChannel(&view.messenger(), channels::openFile)
            .invokeMethod(channels::openFileMethod, path, [this](MethodReply reply) {
                if (reply.isSuccess())
                    ++answered;
            });
    }
};

// A key pressed where the dialog's keyboard focus is.
std::function<void(QDialog *)> pressKey(Qt::Key key) {
    // Falls back to the dialog itself when nothing in it has focus, so the key still reaches it.
    return [key](QDialog *dialog) {
        QWidget *focused = dialog->focusWidget();
        QTest::keyClick(focused ? focused : dialog, key);
    };
}

// The rectangle of the row's first cell in viewport coordinates, as the mouse helpers need.
QRect rowRect(BrowseTable *table, int row) {
    return table->visualRect(table->model()->index(row, 0));
}

// A double-click as a hand makes it: the item view only takes one that follows a press on the same row.
void doubleClickRow(BrowseTable *table, int row) {
    const QPoint centre = rowRect(table, row).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
}

// The names on the path bar, left to right.
QStringList pathSegments(const AppHarness &app) {
    QStringList names;
    // Buttons are named pathSegment0, pathSegment1 and so on. The first missing or hidden one ends
    // the list, so hidden buttons beyond the shown path are not counted.
    for (int i = 0;; ++i) {
        auto *segment = app.find<QToolButton>(QStringLiteral("pathSegment%1").arg(i));
        if (!segment || !segment->isVisible())
            return names;
        names.append(segment->text());
    }
}

// A press on a row and a move far enough to start a drag, as a hand makes them: through the window, so the
// application knows the button is down. Answers where the pointer is.
QPoint pressAndDrag(BrowseTable *table, int row) {
    QWidget *top = table->window();
    // Press and moves go to the window handle, so the point is mapped from the viewport to the
    // top-level widget first.
    const QPoint start = table->viewport()->mapTo(top, rowRect(table, row).center());
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, start);
    // A small move and then one of 40 pixels, well past the distance at which a drag begins.
    QTest::mouseMove(top->windowHandle(), start + QPoint(4, 0));
    QTest::mouseMove(top->windowHandle(), start + QPoint(40, 0));
    // Returned so that letGo releases where the pointer stopped.
    return start + QPoint(40, 0);
}

void letGo(BrowseTable *table, const QPoint &at) {
    QTest::mouseRelease(table->window()->windowHandle(), Qt::LeftButton, {}, at);
}

// What each drag offered. The platform here ends a drag at once; its object is deleted later, and what it
// carried is read as that delete arrives.
class DragWatcher : public QObject {
public:
    // An application-wide filter sees the drag object's events wherever that object is made. The
    // destructor removes the filter so no later test is watched.
    DragWatcher() { qApp->installEventFilter(this); }
    ~DragWatcher() override { qApp->removeEventFilter(this); }
    QList<QList<QUrl>> urls;
    QList<QStringList> formats;

    // Returning false lets the deferred delete go ahead. URLs and formats are copied first, while
    // the mime data still exists.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::DeferredDelete)
            if (auto *drag = qobject_cast<QDrag *>(watched); drag && drag->mimeData()) {
                urls.append(drag->mimeData()->urls());
                formats.append(drag->mimeData()->formats());
            }
        return false;
    }
};

// The preview folders in the temporary folder, whoever made them.
QStringList previewFoldersOnDisk() {
    // Compared before and after a test, so folders left by other runs do not matter.
    return QDir(QDir::tempPath()).entryList({QStringLiteral("vorodorez-preview-*")}, QDir::Dirs);
}

} // namespace

// Fixtures live in m_fixtures for the whole run and are shared by every test. Each test builds its
// own AppHarness; bigArchive is made only when a test first asks for it.
class WindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_fixtures;
    QString m_plain;     // a/b/c.txt, top.txt
    QString m_locked;    // headers encrypted: the listing itself needs "secret"
    QString m_mixed;     // one plain and one encrypted member
    QString m_risky;     // invoice.pdf.exe: executable and disguised
    QString m_traversal; // ../evil.txt beside good.txt
    QString m_big;       // noise.bin, 64 MB that do not compress: a task that lasts long enough to stop

    // Runs only in the child that extractionProgressNamesTheMember starts. There the 7zz beside
    // the program prints progress records and then sleeps, so the extraction never ends on its
    // own.
    void progressLineFollowsTheStandIn() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state._chooseLanguage(QStringLiteral("en"));
        QVERIFY(app.run(state._open(bigArchive())));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // Left running: the script sleeps after its records, so the test has to cancel it.
        runDetached(state._extract());
        const auto *member = app.find<ElidedLabel>(QStringLiteral("progressMember"));
        const auto *figures = app.find<QLabel>(QStringLiteral("progressText"));
        // Waits up to two minutes for the member line to name the file from the records.
        QTRY_VERIFY_WITH_TIMEOUT(member->fullText() == QStringLiteral("noise.bin"), 120000);
        // The total is the listed 64 MiB, 67108864 bytes, formatted as the figures line formats
        // it.
        QVERIFY2(figures->text().contains(QStringLiteral(" of ") + displaytext::byteCount(64 << 20)),
                 qPrintable(figures->text()));
        state._cancelTask();
        // Busy must end once cancelled, and the member line must then be empty or hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!state.taskModel().busy(), 120000);
        QVERIFY(member->fullText().isEmpty() || !member->isVisible());
    }

    QString bigArchive() {
        // Made on first use and kept in m_big, since writing and packing 64 MiB is slow and
        // several tests share it.
        if (m_big.isEmpty()) {
            QByteArray noise(64 << 20, Qt::Uninitialized);
            // A fixed starting state, so the noise is the same on every run.
            quint64 state = 0x9e3779b97f4a7c15u;
            for (char &byte : noise) {
                // Three shift-and-xor steps move the state on, and each byte takes its top eight
                // bits.
                state ^= state << 13;
                state ^= state >> 7;
                state ^= state << 17;
                byte = char(state >> 56);
            }
            // Stored: the archiver's fastest compression spent twenty seconds on noise that it then kept
            // in stored chunks anyway, so testing and extracting it take about as long as before.
            m_big = makeArchive(m_fixtures.path(), QStringLiteral("big.7z"),
                                {{QStringLiteral("noise.bin"), noise}},
                                {QStringLiteral("-t7z"), QStringLiteral("-mx=0")});
        }
        return m_big;
    }

private Q_SLOTS:
    void initTestCase() {
        // Every fixture below lives in this one temporary folder until the run ends.
        QVERIFY(m_fixtures.isValid());
        const QString folder = m_fixtures.path();
        // 7zz's zip writer, holding a/b/c.txt and top.txt.
        m_plain = makeArchive(folder, QStringLiteral("plain.zip"),
                              {{QStringLiteral("a/b/c.txt"), "deep"}, {QStringLiteral("top.txt"), "top"}},
                              {QStringLiteral("-tzip")});
        m_locked =
            makeArchive(folder, QStringLiteral("locked.7z"), {{QStringLiteral("inner.txt"), "hidden"}},
                        {QStringLiteral("-t7z"), QStringLiteral("-mhe=on"), QStringLiteral("-psecret")});
        // At first plain.txt alone, added without a password.
        m_mixed = makeArchive(folder, QStringLiteral("mixed.7z"), {{QStringLiteral("plain.txt"), "open"}},
                              {QStringLiteral("-t7z")});
        writeFile(folder + QStringLiteral("/extra/locked.txt"), "closed");
        // locked.txt is then added to the same archive with -psecret from the extra folder, so one
        // member is open and one encrypted. The command must succeed.
        QCOMPARE(runCommand(sevenZip(),
                            {QStringLiteral("a"), QStringLiteral("-bso0"), QStringLiteral("-psecret"),
                             m_mixed, QStringLiteral("locked.txt")},
                            {}, folder + QStringLiteral("/extra"))
                     .exitCode,
                 0);
        m_risky =
            makeArchive(folder, QStringLiteral("risky.zip"),
                        {{QStringLiteral("invoice.pdf.exe"), "MZ"}, {QStringLiteral("readme.txt"), "hi"}},
                        {QStringLiteral("-tzip")});
        // Python writes "../evil.txt", a name 7zz would not put in.
        m_traversal = makeZipWithNames(folder, QStringLiteral("traversal.zip"),
                                       {QStringLiteral("../evil.txt"), QStringLiteral("good.txt")});
        // m_big is not among these; it is made only when asked for.
        for (const QString &archive : {m_plain, m_locked, m_mixed, m_risky, m_traversal})
            QVERIFY2(QFile::exists(archive), qPrintable(archive));
    }

    // Every test starts from the defaults; a test that needs stored preferences writes them itself.
    void init() {
        // A save the last test started (a format or language chosen) may still be on its way and would land
        // in this one. Each save takes two turns of the one settings worker (preferences.json, then
        // locale.txt); a read queued behind them completes only after the turn before it.
        for (int turn = 0; turn < 2; ++turn)
            finish(settingsfiles::readText(QStringLiteral("/nonexistent/preferences.json")));
        // With the earlier saves landed, the App's settings folder under XDG_CONFIG_HOME is
        // removed, so each AppHarness starts from defaults.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/VORODOREZ Archive"))
            .removeRecursively();
    }

    // ---- Start-up and opening ----

    // Paths given together, as a file manager passes a selection: the first opens once the window is drawn,
    // each next one once the one before is closed, with a notice saying which of how many it is; one that
    // cannot be opened makes way for the one after it.
    void commandLine_data() {
        // arguments are given to the program at start. opened lists the archives expected to open,
        // in that order.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("opened");
        const QString missing = m_fixtures.path() + QStringLiteral("/no-such.zip");
        QTest::newRow("one argument") << QStringList{m_plain} << QStringList{m_plain};
        QTest::newRow("two arguments") << QStringList{m_plain, m_risky} << QStringList{m_plain, m_risky};
        // The missing path between the two is passed over, and the third still opens.
        QTest::newRow("a missing one between them")
            << QStringList{m_plain, missing, m_risky} << QStringList{m_plain, m_risky};
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        AppHarness app(arguments, false);
        ArchiveAppState &state = *app.state;
        // Nothing opens before the window has been drawn.
        drainEvents();
        QVERIFY(!state.taskModel().busy() && !state.session().path());
        app.view.show();
        // Each archive in turn must open on the browse page, and closing it lets the next one
        // come.
        for (const QString &archive : opened) {
            QTRY_COMPARE(state.session().path(), std::optional<QString>(archive));
            QTRY_VERIFY(!state.taskModel().busy());
            QCOMPARE(state.page(), 1);
            // position is 1-based in the arguments, not in opened. With a missing path between,
            // m_plain is 1 of 3 and gets closeForNext, while m_risky is 3 of 3 and does not.
            const qsizetype position = arguments.indexOf(archive) + 1;
            if (arguments.size() == 1) {
                QVERIFY(!state.taskModel().notice());
            } else {
                QString told = t(state, "openedOfQueue")
                                   .arg(position)
                                   .arg(arguments.size())
                                   .arg(QFileInfo(archive).fileName());
                if (position < arguments.size())
                    told += QStringLiteral(" — ") + t(state, "closeForNext");
                QCOMPARE(state.taskModel().notice(), std::optional<QString>(told));
            }
            // Closing is what releases the next path in line.
            state._closeArchive();
        }
        drainEvents();
        QVERIFY(!state.taskModel().busy() && !state.session().path());
        // The missing path never counts as opened.
        QCOMPARE(app.openedArchives, opened);
    }

    void pendingFilesOpenInOrder() {
        HostEnd host;
        // Three paths wait on the host before the App starts. It takes them through
        // takePendingFiles and opens them one after another.
        host.pending = {m_plain, m_risky, m_mixed};
        AppHarness app({}, true, [&host](EmbeddingView &view) { host.install(view); });
        QTRY_COMPARE(app.openedArchives, (QStringList{m_plain, m_risky, m_mixed}));
        // The last one stays open.
        QCOMPARE(app.state->session().path(), std::optional<QString>(m_mixed));
    }

    // A refused password is asked again in the same dialog, which says so, until the archive opens or the
    // user cancels; no failure reaches the banner, and the archive that was open stays open meanwhile.
    void passwordRetry_data() {
        QTest::addColumn<QStringList>("answers"); // typed passwords; a null one cancels
        QTest::addColumn<bool>("opens");
        QTest::newRow("right password, typed with Enter") << QStringList{"secret"} << true;
        QTest::newRow("wrong, then right") << QStringList{"wrong", "secret"} << true;
        QTest::newRow("wrong twice, then cancelled") << QStringList{"wrong", "trout", QString()} << false;
        QTest::newRow("cancelled") << QStringList{QString()} << false;
    }
    void passwordRetry() {
        QFETCH(QStringList, answers);
        QFETCH(bool, opens);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // A folder of the plain archive is entered first, so the test can show that a cancelled
        // open leaves both the archive and its folder.
        QVERIFY(app.run(state._open(m_plain)));
        state._enterFolder(QStringLiteral("a"));
        QStringList refusals;
        app.answerDialogs(passwordAnswers(answers, &refusals));
        // app.run returns once the open has gone through every answered dialog.
        QVERIFY(app.run(state._open(m_locked)));
        QVERIFY(app.dialogsAnswered());
        // One dialog per answer, each with the passwordNeeded title.
        QCOMPARE(app.shownDialogs, QStringList(answers.size(), t(state, "passwordNeeded")));
        QCOMPARE(refusals, expectedRefusals(state, answers.size()));
        QVERIFY(!state.taskModel().busy());
        QVERIFY(!state.taskModel().notice());
        QCOMPARE(state.session().path(), std::optional<QString>(opens ? m_locked : m_plain));
        // A successful open starts at the top of the new archive; a cancelled one keeps "a/".
        QCOMPARE(state.session().folder(), opens ? QString() : QStringLiteral("a/"));
    }

    // Extracting or testing encrypted members: a refused password is asked again until the task is done or
    // the user cancels, and nothing is written before.
    void extractionAsksAgainForARefusedPassword_data() {
        QTest::addColumn<bool>("extract"); // else test
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("extract: wrong, then right")
            << true << QStringList{"wrong", "secret"} << QByteArray("closed");
        QTest::newRow("extract: wrong, then cancelled")
            << true << QStringList{"wrong", QString()} << QByteArray();
        // Testing writes nothing, so written is empty even when the password is taken.
        QTest::newRow("test: wrong twice, then right")
            << false << QStringList{"wrong", "trout", "secret"} << QByteArray();
    }
    void extractionAsksAgainForARefusedPassword() {
        QFETCH(bool, extract);
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, written);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // m_mixed holds plain.txt and the encrypted locked.txt.
        QVERIFY(app.run(state._open(m_mixed)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        QStringList refusals;
        app.answerDialogs(passwordAnswers(answers, &refusals));
        // Extract writes the whole archive; test only checks it.
        QVERIFY(app.run(extract ? state._extract() : state._test()));
        QVERIFY(app.dialogsAnswered());
        QCOMPARE(refusals, expectedRefusals(state, answers.size()));
        if (!extract) {
            QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "testOk")));
            QVERIFY(!state.taskModel().noticeIsFailure());
            return;
        }
        // The archive gets a folder named after it, so locked.txt lands at mixed/locked.txt. Where
        // the extraction was cancelled, the row expects empty bytes because nothing was written
        // there.
        QCOMPARE(readFile(destination.filePath(QStringLiteral("mixed/locked.txt"))), written);
        if (written.isEmpty()) {
            // A cancel writes nothing at all, not even the open plain.txt, and leaves no notice.
            QCOMPARE(filesBelow(destination.path()), QStringList());
            QVERIFY(!state.taskModel().notice());
        } else {
            // Both members count, so the text is the one for 2 files.
            QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 2)));
        }
    }

    void pathsArrivingWhileBusyAreQueued() {
        HostEnd host;
        AppHarness app({}, true, [&host](EmbeddingView &view) { host.install(view); });
        ArchiveAppState &state = *app.state;
        // The open of the locked archive stays busy while its password is asked for.
        runDetached(state._open(m_locked));
        QTRY_VERIFY(state.dialogHost().current());
        QVERIFY(state.taskModel().busy());
        // Two paths arrive while busy. Only the later one, m_plain, stays queued, and m_risky is
        // never opened.
        host.send(app.view, m_risky);
        host.send(app.view, m_plain);
        // Both sends must be answered before the queue is read.
        QTRY_COMPARE(host.answered, 2);
        QCOMPARE(state.queuedPath(), std::optional<QString>(m_plain));
        typePassword(QStringLiteral("secret"), true)(state.dialogHost().current());
        // Once the password is typed, the locked archive opens, and then the queued m_plain.
        QTRY_COMPARE(app.openedArchives, (QStringList{m_locked, m_plain}));

        // The path being opened, arriving again meanwhile, is not opened twice. The password is answered
        // only after the path arrived, so the open is surely still running when it does.
        runDetached(state._open(m_locked));
        QTRY_VERIFY(state.dialogHost().current());
        // The same path arriving during its own open is answered but not queued again.
        host.send(app.view, m_locked);
        QTRY_COMPARE(host.answered, 3);
        typePassword(QStringLiteral("secret"), true)(state.dialogHost().current());
        QTRY_VERIFY(!state.taskModel().busy());
        drainEvents();
        QVERIFY(!state.taskModel().busy() && !state.queuedPath());
        // m_locked opened twice, once per explicit open, and not a third time for the path that
        // arrived.
        QCOMPARE(app.openedArchives, (QStringList{m_locked, m_plain, m_locked}));
    }

    // A flow holds the task from its first dialog on: an archive handed over while the password is asked
    // for waits, whatever the answer, and opens once the flow has ended.
    void archiveHandedOverWhileAFlowAsksWaits_data() {
        // extract chooses between extraction and test; answered says whether the password is
        // given.
        QTest::addColumn<bool>("extract"); // else test
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("notice"); // catalogue key of the flow's own notice, or none
        QTest::newRow("extract, password given") << true << true << "done";
        QTest::newRow("extract, dialog cancelled") << true << false << QString();
        QTest::newRow("test, password given") << false << true << "testOk";
    }
    void archiveHandedOverWhileAFlowAsksWaits() {
        QFETCH(bool, extract);
        QFETCH(bool, answered);
        QFETCH(QString, notice);
        HostEnd host;
        AppHarness app({}, true, [&host](EmbeddingView &view) { host.install(view); });
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_mixed)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // Cleared after the first open, so only this flow's changes of busy and its notices are
        // recorded.
        app.busyTrail.clear();
        app.notices.clear();

        runDetached(extract ? state._extract() : state._test());
        QTRY_VERIFY(state.dialogHost().current());
        QVERIFY(state.taskModel().busy());
        host.send(app.view, m_plain);
        QTRY_COMPARE(host.answered, 1);
        // The path is queued while the dialog is up, and no archiver process has started yet.
        QCOMPARE(state.queuedPath(), std::optional<QString>(m_plain));
        QVERIFY(!state.engine().runningProcess());
        // m_plain has not opened yet.
        QCOMPARE(app.openedArchives, QStringList{m_mixed});

        QDialog *dialog = state.dialogHost().current();
        if (answered)
            typePassword(QStringLiteral("secret"), true)(dialog);
        else
            clickButton(QStringLiteral("cancelButton"))(dialog);
        // Whatever the answer, m_plain opens only after the flow.
        QTRY_COMPARE(app.openedArchives, (QStringList{m_mixed, m_plain}));
        QTRY_VERIFY(!state.taskModel().busy());
        // Busy from the dialog to the end of the flow, then once more for the queued archive.
        QCOMPARE(app.busyTrail, (QList<bool>{true, false, true, false}));
        // "done" maps to the text for two extracted files, "testOk" to the test's text, and a null
        // key to no notice at all.
        const QStringList expected =
            notice.isNull() ? QStringList()
                            : QStringList{notice == QLatin1String("done") ? t(state, "filesExtracted", 2)
                                                                          : t(state, "testOk")};
        QCOMPARE(app.notices, expected);
        // locked.txt is written only when extracting with the password given.
        QCOMPARE(readFile(destination.filePath(QStringLiteral("mixed/locked.txt"))),
                 extract && answered ? QByteArray("closed") : QByteArray());
    }

    // Starts refused while a task runs change nothing of it: not busy, not its progress, not its cancel.
    void refusedStartsLeaveTheRunningTaskAlone() {
        const QString archive = bigArchive();
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        QTemporaryDir work;
        // A destination not yet made, so any extraction that started would leave "out" behind in
        // work.
        state.setDestinationOverride(work.filePath(QStringLiteral("out")));
        // Sources and a save answer are ready, so a create that started would go as far as asking
        // where to save.
        state.createFlow().chooseSources(QStringList{m_fixtures.path() + QStringLiteral("/extra")});
        app.dialogs->saveAnswers = {work.filePath(QStringLiteral("made.zip"))};
        // The test of the big archive is what stays running.
        runDetached(state._test());
        // Clicked while the test's child runs, however fast it ends.
        QVERIFY(actAtFirstEventWhen(
            [&] { return state.engine().runningProcess() != nullptr; },
            [&] {
                // A progress of 0.25 is reported by hand, so the test can show below that the
                // refused starts did not reset it.
                state.progressCallback()(ProgressStep{0.25, {}});
                QTest::mouseClick(app.find<QPushButton>(QStringLiteral("cancelTaskButton")), Qt::LeftButton);
            }));
        QVERIFY(state.engine().cancelRequested());

        // Five starts while busy: two extractions with different arguments, a test, a create and
        // an open.
        runDetached(state._extract());
        runDetached(state._extract(false, true));
        runDetached(state._test());
        runDetached(state.createFlow().create());
        runDetached(state._open(m_plain));
        // Still busy, still at 0.25 and still cancelling: none of the refused starts touched the
        // running task.
        QVERIFY(state.taskModel().busy());
        QCOMPARE(state.taskModel().progress(), std::optional<double>(0.25));
        QVERIFY(state.engine().cancelRequested());
        // No dialog was shown and no save location asked for.
        QVERIFY(app.shownDialogs.isEmpty() && app.dialogs->saveRequests.isEmpty());

        // The running task still ends as cancelled, and the archive handed over opens after it.
        QTRY_COMPARE(app.openedArchives, (QStringList{archive, m_plain}));
        QTRY_VERIFY(!state.taskModel().busy());
        // The only notice is the test's cancellation.
        QCOMPARE(app.notices, QStringList{t(state, "cancelled")});
        QVERIFY(state.previewFolders().isEmpty());
        // Nothing of the refused starts was written, not even the "out" folder or made.zip.
        QCOMPARE(filesUnder(work.path()), QStringList());
    }

    void taskFailuresBecomeTheNotice_data() {
        // archiveFailure picks between an engine failure and a plain exception.
        QTest::addColumn<bool>("archiveFailure");
        QTest::newRow("engine failure, in the user's language") << true;
        QTest::newRow("anything else") << false;
    }
    void taskFailuresBecomeTheNotice() {
        QFETCH(bool, archiveFailure);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // German, so the engine failure's text must be translated and cannot be the English line
        // checked at the end.
        state._chooseLanguage(QStringLiteral("de"));
        std::function<QCoro::Task<>()> task = archiveFailure ? failWithArchiveFailure : failWithPlainError;
        // The exception from the task must end up as the notice, with busy over.
        QVERIFY(app.run(state._work(TaskClaim(state), std::move(task))));
        QVERIFY(!state.taskModel().busy());
        // An ArchiveFailure shows the catalogue text of its category; any other exception shows
        // the general error text.
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(archiveFailure ? state.words().failure(FailureCategory::exists)
                                                       : t(state, "error")));
        QVERIFY(state.taskModel().notice() != QStringLiteral("Output archive already exists."));
    }

    // An archive handed over during an extraction opens after it; the extraction's outcome stays on the
    // banner until a task has an outcome of its own.
    void bannerOfAFinishedTaskStays() {
        const QString big = bigArchive();
        HostEnd host;
        AppHarness app({}, true, [&host](EmbeddingView &view) { host.install(view); });
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(big)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // The extraction of the big archive is left running.
        runDetached(state._extract());
        // Handed over while the extraction's child runs, however fast it ends.
        QVERIFY(actAtFirstEventWhen([&] { return state.engine().runningProcess() != nullptr; },
                                    [&] { host.send(app.view, m_plain); }));
        QTRY_COMPARE(host.answered, 1);
        // It waits in the queue while the extraction runs.
        QCOMPARE(state.queuedPath(), std::optional<QString>(m_plain));
        QTRY_COMPARE(app.openedArchives, (QStringList{big, m_plain}));
        QTRY_VERIFY(!state.taskModel().busy());
        // After the extraction and the queued open, the notice is still the extraction's count of
        // 1 file with its output folder, though m_plain opened meanwhile.
        const QString done = t(state, "filesExtracted", 1);
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(done));
        QCOMPARE(state.taskModel().lastOutputFolder(), std::optional<QString>(destination.path()));
        QVERIFY(app.find<QWidget>(QStringLiteral("banner"))->isVisible());
        QVERIFY(app.find<QPushButton>(QStringLiteral("openFolderButton"))->isVisible());

        // A new task with an outcome replaces the banner: the error shows, and the output folder
        // and its button go.
        std::function<QCoro::Task<>()> failing = failWithPlainError;
        QVERIFY(app.run(state._work(TaskClaim(state), std::move(failing))));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "error")));
        QVERIFY(!state.taskModel().lastOutputFolder());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("openFolderButton"))->isVisible());
    }

    // At the smallest size, with a banner and a subfolder, the page scrolls rather than squeeze the list,
    // and each label stays beside its control.
    void smallestWindowKeepsTheListUsable() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // The window at its minimum size, which the next line pins at 760 by 520.
        app.view.resize(app.root->minimumSize());
        QCOMPARE(app.root->minimumSize(), QSize(760, 520));
        QVERIFY(app.run(state._open(m_plain)));
        state._enterFolder(QStringLiteral("a"));
        // A notice with an output folder puts the banner up, taking height from the page.
        state._showNotice(t(state, "done") + QStringLiteral(": 1"), QDir::tempPath());
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        // defaultSectionSize is the height of one row.
        const int rowHeight = table->verticalHeader()->defaultSectionSize();
        // At least four rows stay visible. The check waits because layout settles in later events.
        QTRY_VERIFY(table->viewport()->height() >= 4 * rowHeight);
        // Three parents up from the table is expected to be the page's scroll area; the QVERIFY
        // below fails if the widget tree is arranged otherwise.
        auto *page = qobject_cast<QScrollArea *>(table->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(page);
        // A positive maximum means the page scrolls.
        QVERIFY(page->verticalScrollBar()->maximum() > 0);
        // For each pair, the label must end left of its box and its centre line must lie within
        // the box's height.
        for (const char *name : {"encoding", "conflict"}) {
            const auto *label = app.find<QLabel>(QLatin1String(name) + QStringLiteral("Label"));
            const auto *box = app.find<QComboBox>(QLatin1String(name) + QStringLiteral("Box"));
            const QRect labelArea(label->mapTo(app.root, QPoint()), label->size());
            const QRect boxArea(box->mapTo(app.root, QPoint()), box->size());
            QVERIFY2(labelArea.right() < boxArea.left(), name);
            QVERIFY2(labelArea.center().y() >= boxArea.top() && labelArea.center().y() <= boxArea.bottom(),
                     name);
        }
    }

    // ---- Browse ----

    // The 7z the program makes lists its folders only through attributes and deeper members: it must
    // browse folder by folder, and a folder row never previews.
    void theProgramsOwn7zBrowsesByFolder() {
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("Trip/photos/day1/a.jpg")), "a");
        writeFile(work.filePath(QStringLiteral("Trip/notes.txt")), "n");
        AppHarness app;
        ArchiveAppState &state = *app.state;
        const QString archive = work.filePath(QStringLiteral("Trip.7z"));
        // The program makes the 7z itself from the Trip folder, so its own way of recording
        // folders is what gets browsed.
        state.createFlow().chooseSources(QStringList{work.filePath(QStringLiteral("Trip"))});
        state.createFlow().chooseFormat(QStringLiteral("7z"));
        app.dialogs->saveAnswers = {archive};
        QVERIFY(app.run(state.createFlow().create()));
        // On failure, the notice says why the file is missing.
        QVERIFY2(QFileInfo::exists(archive), qPrintable(state.taskModel().notice().value_or(QString())));
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        auto *preview = app.find<QPushButton>(QStringLiteral("previewButton"));
        // Only Trip at the top; notes.txt and photos lie below it.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->pathAt(0), QStringLiteral("Trip"));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 0).center());
        QVERIFY(!preview->isEnabled());
        // Double-clicking enters the folder.
        doubleClickRow(table, 0);
        QCOMPARE(state.session().folder(), QStringLiteral("Trip/"));
        QCOMPARE(model->rowCount(), 2);
        // The row is picked by its path rather than an assumed position.
        doubleClickRow(table, model->pathAt(0) == QLatin1String("Trip/photos") ? 0 : 1);
        QCOMPARE(state.session().folder(), QStringLiteral("Trip/photos/"));
        // day1 exists only as the folder of a.jpg, and still shows as a row.
        QCOMPARE(model->pathAt(0), QStringLiteral("Trip/photos/day1"));
    }

    // Selection, the enabled state of the two actions, and every way in and out of a folder, by
    // mouse, keys and the back control.
    void browsingFolders() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        auto *selected = app.find<QPushButton>(QStringLiteral("selectedButton"));
        auto *preview = app.find<QPushButton>(QStringLiteral("previewButton"));
        QVERIFY(table && model && selected && preview);
        // 4 entries totalling 7 bytes: "deep" is 4 bytes and "top" is 3.
        QCOMPARE(app.find<QLabel>(QStringLiteral("totals"))->text(),
                 t(state, "archiveTotals", 4).arg(QStringLiteral("7 B")));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->pathAt(0), QStringLiteral("a"));
        // Nothing is selected at first, so neither action is offered.
        QVERIFY(!selected->isEnabled() && !preview->isEnabled());

        // A folder row: extracting it is possible, previewing it is not.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 0).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("a")});
        QVERIFY(selected->isEnabled() && !preview->isEnabled());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 1).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("top.txt")});
        // A file can be both extracted and previewed.
        QVERIFY(selected->isEnabled() && preview->isEnabled());

        // Double-click and Enter go in, Backspace and the back control come out.
        doubleClickRow(table, 0);
        QCOMPARE(state.session().folder(), QStringLiteral("a/"));
        // Entering a folder clears the selection.
        QVERIFY(state.session().selectedPaths().isEmpty());
        QCOMPARE(model->pathAt(0), QStringLiteral("a/b"));
        QVERIFY(app.find<QWidget>(QStringLiteral("backButton"))->isVisible());
        // Keys reach the table only while it has focus.
        table->setFocus();
        // The folder's first row is current as soon as it shows: Space selects it.
        QCOMPARE(table->currentIndex().row(), 0);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("a/b")});
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(state.session().folder(), QStringLiteral("a/b/"));
        QCOMPARE(model->pathAt(0), QStringLiteral("a/b/c.txt"));
        // The name column shows the last segment, while pathAt keeps the full path.
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("c.txt"));
        QTest::keyClick(table, Qt::Key_Backspace);
        QCOMPARE(state.session().folder(), QStringLiteral("a/"));
        // The back control goes up once more, to the top, where it hides.
        QTest::mouseClick(app.find<QToolButton>(QStringLiteral("backButton")), Qt::LeftButton);
        QCOMPARE(state.session().folder(), QString());
        QVERIFY(!app.find<QWidget>(QStringLiteral("backButton"))->isVisible());
    }

    // An encrypted member shows a lock instead of the file symbol and says why in its tooltip.
    // The menu bar names File, Edit, View and Help in the chosen language; its items drive the window.
    void menuBarDrivesTheWindow() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        auto *bar = app.find<QMenuBar>(QStringLiteral("menuBar"));
        QVERIFY(bar);
        // The titles carry their mnemonics ("&File").
        QStringList titles;
        // The ampersand of each mnemonic is removed before comparing.
        for (QAction *menu : bar->actions())
            titles.append(menu->text().remove(QLatin1Char('&')));
        QCOMPARE(titles, (QStringList{t(state, "menuFile"), t(state, "menuEdit"), t(state, "menuView"),
                                      t(state, "menuHelp")}));
        state._chooseLanguage(QStringLiteral("de"));
        // The titles follow the language at once, mnemonic included.
        QCOMPARE(bar->actions().constFirst()->text(), QStringLiteral("&Datei"));

        // Actions are found by object name anywhere below the bar, in any menu.
        const auto item = [&](const char *name) { return bar->findChild<QAction *>(QLatin1String(name)); };
        item("settingsAction")->trigger();
        // Page 3 is settings and page 1 browse.
        QCOMPARE(state.page(), 3);
        item("browseAction")->trigger();
        QCOMPARE(state.page(), 1);
        item("selectAllAction")->trigger();
        // Select all takes every row of the shown folder, here the top.
        QCOMPARE(state.session().selectedPaths(),
                 (QStringList{QStringLiteral("a"), QStringLiteral("top.txt")}));
        item("copyPathAction")->trigger();
        // Copy path puts the selected paths on the clipboard, one per line.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\ntop.txt"));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // The menu's Extract takes the whole archive, whatever is selected.
        item("extractAction")->trigger();
        QTRY_VERIFY(state.taskModel().notice().has_value() && !state.taskModel().busy());
        // The whole archive, with its two top-level names in a folder of its own.
        QCOMPARE(filesBelow(destination.path()),
                 (QStringList{QStringLiteral("plain/a/b/c.txt"), QStringLiteral("plain/top.txt")}));
        item("closeArchiveAction")->trigger();
        QVERIFY(!state.session().path());
    }

    // A right click on a row offers Extract, Preview, Open with the default application and Copy path for
    // the selection, the clicked row selected first when it was not.
    void rowMenuActsOnTheSelection() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        const int top = model->rowOfPath(QStringLiteral("top.txt"));
        // Sends a context menu event at the row's centre, as a right click does, and finds the
        // menu by its object name.
        const auto openMenu = [&](int row) {
            const QPoint at = rowRect(table, row).center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
            QApplication::sendEvent(table->viewport(), &click);
            return app.find<QMenu>(QStringLiteral("rowMenu"));
        };
        QMenu *menu = openMenu(top);
        QVERIFY(menu);
        // The right-clicked row was selected first.
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("top.txt")});
        // action captures menu by reference, so once menu is reassigned below it searches the new
        // menu.
        const auto action = [&](const char *name) { return menu->findChild<QAction *>(QLatin1String(name)); };
        QCOMPARE(action("extractRowsAction")->text(), t(state, "selected"));
        QCOMPARE(action("openRowsAction")->text(), t(state, "openWithDefault"));
        QVERIFY(action("previewRowsAction")->isEnabled() && action("openRowsAction")->isEnabled());
        // Delete and Rename are the table's own actions, shown with their keys.
        const auto listed = [&](const char *name) -> QAction * {
            for (QAction *entry : menu->actions())
                if (entry->objectName() == QLatin1String(name))
                    return entry;
            return nullptr;
        };
        QVERIFY(listed("deleteAction") && listed("deleteAction")->isEnabled());
        QVERIFY(listed("renameAction") && listed("renameAction")->isEnabled());
        QCOMPARE(listed("renameAction")->shortcut(), QKeySequence(Qt::Key_F2));
        action("copyPathAction")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("top.txt"));
        action("openRowsAction")->trigger();
        // Opening with the default application extracts first; app.opened records what was handed
        // to the launcher.
        QTRY_COMPARE(app.opened.size(), 1);
        QCOMPARE(readFile(app.opened.constFirst()), QByteArray("top"));
        menu->close();
        // The menu must be gone and the open finished before the next menu opens.
        QTRY_VERIFY(!app.find<QMenu>(QStringLiteral("rowMenu")) && !state.taskModel().busy());

        // A folder cannot be previewed or opened; it can be extracted.
        menu = openMenu(model->rowOfPath(QStringLiteral("a")));
        QVERIFY(menu);
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("a")});
        QVERIFY(!action("previewRowsAction")->isEnabled() && !action("openRowsAction")->isEnabled());
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        action("extractRowsAction")->trigger();
        QTRY_VERIFY(state.taskModel().notice().has_value() && !state.taskModel().busy());
        // A selected folder keeps its path from the archive's top, so its file lands at a/b/c.txt
        // with no folder named after the archive.
        QCOMPARE(filesBelow(destination.path()), QStringList{QStringLiteral("a/b/c.txt")});
        menu->close();
    }

    // Shift, Ctrl and Ctrl+A pick several rows; "Extract selected" lands exactly those, folders with what
    // lies below them, and the page tells how many and how big.
    void severalRowsAtOnce() {
        QTemporaryDir folder;
        // One folder with a subfolder and three top-level files, 12 bytes of content in all.
        const QString archive = makeArchive(folder.path(), QStringLiteral("several.zip"),
                                            {{QStringLiteral("docs/a.txt"), "aaaa"},
                                             {QStringLiteral("docs/sub/b.txt"), "bb"},
                                             {QStringLiteral("one.txt"), "1"},
                                             {QStringLiteral("two.txt"), "22"},
                                             {QStringLiteral("three.txt"), "333"}},
                                            {QStringLiteral("-tzip")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        auto *summary = app.find<QLabel>(QStringLiteral("selectionText"));
        auto *preview = app.find<QPushButton>(QStringLiteral("previewButton"));
        QVERIFY(table && model && summary && preview);
        // The folder docs and the three files.
        QCOMPARE(model->rowCount(), 4);
        const int docs = model->rowOfPath(QStringLiteral("docs"));
        const int one = model->rowOfPath(QStringLiteral("one.txt"));
        const int two = model->rowOfPath(QStringLiteral("two.txt"));
        const int three = model->rowOfPath(QStringLiteral("three.txt"));
        // The selection summary hides while nothing is selected.
        QVERIFY(!summary->isVisible());

        table->setFocus();
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(state.session().selectedPaths().size(), 4);
        // All four rows: 4 + 2 bytes in docs and 1 + 2 + 3 in the files make 12.
        QCOMPARE(summary->text(), t(state, "selectionSummary", 4).arg(state._size(12)));

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, one).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("one.txt")});
        QVERIFY(preview->isEnabled());
        // Ctrl adds rows, first two.txt and then the docs folder.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rowRect(table, two).center());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rowRect(table, docs).center());
        QStringList expected{QStringLiteral("docs"), QStringLiteral("one.txt"), QStringLiteral("two.txt")};
        QStringList chosen = state.session().selectedPaths();
        chosen.sort();
        QCOMPARE(chosen, expected);
        QVERIFY(summary->isVisible());
        // Three rows of 9 bytes: the 6 in docs, 1 in one.txt and 2 in two.txt.
        QCOMPARE(summary->text(), t(state, "selectionSummary", 3).arg(state._size(9)));
        // A folder in the selection turns preview off.
        QVERIFY(!preview->isEnabled());

        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // _extract(true) takes the selection only.
        QVERIFY(app.run(state._extract(true)));
        QCOMPARE(filesBelow(destination.path()),
                 (QStringList{QStringLiteral("docs/a.txt"), QStringLiteral("docs/sub/b.txt"),
                              QStringLiteral("one.txt"), QStringLiteral("two.txt")}));
        // The count is of files written, four, not of the three rows.
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 4)));

        // Shift widens from the current row; two files preview together, each opened.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          rowRect(table, std::min(one, three)).center());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          rowRect(table, std::max(one, three)).center());
        chosen = state.session().selectedPaths();
        chosen.sort();
        QCOMPARE(chosen, (QStringList{QStringLiteral("one.txt"), QStringLiteral("three.txt")}));
        QVERIFY(preview->isEnabled());
        // With its second argument true, the selection is previewed: each file is extracted and
        // opened.
        QVERIFY(app.run(state._extract(true, true)));
        QCOMPARE(app.opened.size(), 2);
        QStringList opened;
        for (const QString &path : app.opened)
            opened.append(QString::fromUtf8(readFile(path)));
        opened.sort();
        // The contents of both opened files, sorted.
        QCOMPARE(opened, (QStringList{QStringLiteral("1"), QStringLiteral("333")}));
    }

    // A selection of an unsafe archive is held to the rule member by member: one unsafe member among
    // harmless ones is named and nothing starts; harmless files alone go out together.
    void severalRowsOfAnUnsafeArchive() {
        QTemporaryDir folder;
        const QString archive = makeZipWithNames(
            folder.path(), QStringLiteral("mixed-unsafe.zip"),
            {QStringLiteral("../evil.txt"), QStringLiteral("good.txt"), QStringLiteral("fine.txt")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // One unsafe and one harmless row selected together.
        state._selectRows({QStringLiteral("good.txt"), QStringLiteral("../evil.txt")});
        app.answerDialogs({clickButton(QStringLiteral("closeButton"))});
        QVERIFY(app.run(state._extract(true)));
        // The refusal names the unsafe member; closing it starts nothing.
        QCOMPARE(app.shownDialogs.last(),
                 t(state, "scan") + u'|' + t(state, "unsafeMember").arg(QStringLiteral("../evil.txt")));
        QCOMPARE(filesUnder(destination.path()), QStringList());
        // No notice is left and nothing runs.
        QVERIFY(!state.taskModel().notice() && !state.taskModel().busy());

        state._selectRows({QStringLiteral("fine.txt"), QStringLiteral("good.txt")});
        // Harmless rows of this archive still need the consent dialog's continue.
        app.answerDialogs({clickButton(QStringLiteral("continueButton"))});
        QVERIFY(app.run(state._extract(true)));
        // Both land at the destination's top, not inside a folder named after the archive.
        QCOMPARE(filesBelow(destination.path()),
                 (QStringList{QStringLiteral("fine.txt"), QStringLiteral("good.txt")}));
    }

    // Ctrl+F finds members of every folder by name; the list names their folders, a found row extracts
    // like any other, and Escape brings the folder back.
    void findAcrossFolders() {
        QTemporaryDir folder;
        const QString archive = makeArchive(folder.path(), QStringLiteral("nested.zip"),
                                            {{QStringLiteral("docs/Report-2.txt"), "r2"},
                                             {QStringLiteral("docs/sub/report-10.TXT"), "r10"},
                                             {QStringLiteral("misc/readme.md"), "m"},
                                             {QStringLiteral("top-report.txt"), "t"},
                                             {QStringLiteral("other.txt"), "o"}},
                                            {QStringLiteral("-tzip")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *window = app.find<QWidget>(QStringLiteral("memberTable"))->window();
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        auto *field = app.find<QLineEdit>(QStringLiteral("findField"));
        QVERIFY(window && model && field);
        // Ctrl+F is a window shortcut, taken only while the window is active.
        window->activateWindow();
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasFocus());
        // findText keeps the mixed case as typed, while the search ignores it.
        QTest::keyClicks(field, QStringLiteral("rEpOrT"));
        QCOMPARE(state.session().findText(), QStringLiteral("rEpOrT"));
        QStringList shown;
        // Found rows show their folders in the name column.
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->data(model->index(row, BrowseModel::nameColumn)).toString());
        shown.sort();
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("docs/Report-2.txt"), QStringLiteral("docs/sub/report-10.TXT"),
                              QStringLiteral("top-report.txt")}));
        // The count above the list is of what was found, and says so.
        QCOMPARE(app.find<QLabel>(QStringLiteral("totals"))->text(), t(state, "foundCount", 3));

        // A row two folders deep, found by its full path.
        const int deep = model->rowOfPath(QStringLiteral("docs/sub/report-10.TXT"));
        QVERIFY(deep >= 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, deep).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("docs/sub/report-10.TXT")});
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        QVERIFY(app.run(state._extract(true)));
        // Extracting a found row keeps its folders.
        QCOMPARE(filesBelow(destination.path()), QStringList{QStringLiteral("docs/sub/report-10.TXT")});

        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasFocus());
        // Escape empties the field and the search, and brings back the four rows of the top, the
        // folder first.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(field->text().isEmpty() && state.session().findText().isEmpty());
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->pathAt(0), QStringLiteral("docs"));
    }

    // The headings sort; folders stay first, names in natural order, equal values keep the name order.
    void sortOrder_data() {
        // column is a heading index, order a Qt::SortOrder as int, and rows the expected paths
        // from top to bottom.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("rows");
        const int ascending = Qt::AscendingOrder;
        const int descending = Qt::DescendingOrder;
        // Folders first, then names in natural order with case ignored.
        QTest::newRow("names ascending")
            << int(BrowseModel::nameColumn) << ascending
            << QStringList{"adir", "zdir", "File1.txt", "file2.txt", "file10.txt"};
        // Descending reverses the folders among themselves too, but they stay ahead of the files.
        QTest::newRow("names descending")
            << int(BrowseModel::nameColumn) << descending
            << QStringList{"zdir", "adir", "file10.txt", "file2.txt", "File1.txt"};
        // file10.txt has 1 byte, File1.txt 5 and file2.txt 30. The folders keep name order and
        // stay first, although zdir holds 100 bytes.
        QTest::newRow("sizes ascending")
            << int(BrowseModel::sizeColumn) << ascending
            << QStringList{"adir", "zdir", "file10.txt", "File1.txt", "file2.txt"};
        QTest::newRow("sizes descending")
            << int(BrowseModel::sizeColumn) << descending
            << QStringList{"adir", "zdir", "file2.txt", "File1.txt", "file10.txt"};
    }
    void sortOrder() {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, rows);
        QTemporaryDir folder;
        const QString archive = makeArchive(folder.path(), QStringLiteral("sorting.7z"),
                                            {{QStringLiteral("file10.txt"), "1"},
                                             {QStringLiteral("file2.txt"), QByteArray(30, 'x')},
                                             {QStringLiteral("File1.txt"), "12345"},
                                             {QStringLiteral("zdir/x"), QByteArray(100, 'z')},
                                             {QStringLiteral("adir/y"), "y"}},
                                            {QStringLiteral("-t7z")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        // file2.txt is selected before sorting, so the test can check that the selection follows
        // its member.
        state._selectRow(QStringLiteral("file2.txt"));
        table->sortByColumn(column, Qt::SortOrder(order));
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->pathAt(row));
        QCOMPARE(shown, rows);
        // The selection stays on its member.
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(model->pathAt(table->selectionModel()->selectedRows().constFirst().row()),
                 QStringLiteral("file2.txt"));
    }

    // A click on a heading sorts by it, and the columns' edges can be dragged.
    void headingsSortAndResize() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        QHeaderView *header = table->horizontalHeader();
        QCOMPARE(model->pathAt(0), QStringLiteral("a"));
        // A point ten pixels into the size heading, halfway down.
        const QPoint sizeHeading(header->sectionViewportPosition(BrowseModel::sizeColumn) + 10,
                                 header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sizeHeading);
        QCOMPARE(header->sortIndicatorSection(), int(BrowseModel::sizeColumn));
        // "a" is a folder and stays first under the size sort.
        QCOMPARE(model->pathAt(0), QStringLiteral("a"));
        QCOMPARE(header->sectionResizeMode(BrowseModel::nameColumn), QHeaderView::Interactive);
        const int before = header->sectionSize(BrowseModel::nameColumn);
        // The name column is widened by 40 and the table then resized; the widening must survive
        // the resize.
        header->resizeSection(BrowseModel::nameColumn, before + 40);
        table->resize(table->width() + 30, table->height());
        QCOMPARE(header->sectionSize(BrowseModel::nameColumn), before + 40);
    }

    // The member that needs the password must look different from the open one and say so in its
    // tooltip.
    void encryptedMembersShowALock() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_mixed)));
        auto *table = app.find<QTableView>(QStringLiteral("memberTable"));
        QAbstractItemModel *model = table->model();
        QMap<QString, QModelIndex> byName;
        // Rows keyed by their shown name.
        for (int row = 0; row < model->rowCount(); ++row)
            byName.insert(model->index(row, 0).data().toString(), model->index(row, 0));
        QVERIFY(byName.contains("locked.txt") && byName.contains("plain.txt"));
        const auto iconOf = [](const QModelIndex &index) {
            // Icons are compared as 16-pixel images, since QIcon has no equality.
            return qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).pixmap(16).toImage();
        };
        QVERIFY(iconOf(byName["locked.txt"]) != iconOf(byName["plain.txt"]));
        // The tooltip is HTML, so the catalogue text is escaped before it is searched for.
        const QString encrypted = t(state, "encryptedMember").toHtmlEscaped();
        QVERIFY(byName["locked.txt"].data(Qt::ToolTipRole).toString().contains(encrypted));
        QVERIFY(!byName["plain.txt"].data(Qt::ToolTipRole).toString().contains(encrypted));
    }

    // An archive whose name is not UTF-8 opens (never "not found"), shows the byte escaped as the companion
    // prints it, and extracts beside itself into a folder whose name keeps the same bytes.
    void archiveNamedInBytesThatAreNotUtf8() {
        QTemporaryDir work;
        // std::filesystem carries the path's raw bytes, which a QString could not hold as they
        // are.
        const std::filesystem::path folder(QFile::encodeName(work.path()).toStdString());
        // The byte 0xE9 alone is no valid UTF-8.
        std::filesystem::copy_file(QFile::encodeName(m_plain).toStdString(), folder / "caf\xe9.zip");
        // toLosslessText turns the raw path into text the App can hand back to the file system
        // unchanged.
        const QString archive = bytepaths::toLosslessText(folder / "caf\xe9.zip");
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        QVERIFY2(!state.taskModel().noticeIsFailure(),
                 qPrintable(state.taskModel().notice().value_or(QString())));
        QCOMPARE(state.session().path(), std::optional<QString>(archive));
        // The title shows the byte as \xE9.
        QCOMPARE(app.find<ElidedLabel>(QStringLiteral("archiveTitle"))->fullText(),
                 QStringLiteral("caf\\xE9.zip"));
        QVERIFY(app.run(state._extract()));
        // The output folder is named after the archive with the same raw byte.
        const std::filesystem::path own = folder / "caf\xe9";
        QVERIFY(std::filesystem::is_regular_file(own / "top.txt"));
        QVERIFY(std::filesystem::is_regular_file(own / "a" / "b" / "c.txt"));
        // The output folder offered is the one that holds the archive.
        QCOMPARE(state.taskModel().lastOutputFolder(),
                 std::optional<QString>(bytepaths::toLosslessText(folder)));
    }

    // The title names the open archive; Alt+Up goes up a folder, Ctrl+W closes the archive.
    void titleAndShortcuts() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        QWidget *window = app.root->window();
        // Shortcuts work only in a shown window.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("plain.zip — ") + t(state, "name"));
        state._enterFolder(QStringLiteral("a"));
        state._enterFolder(QStringLiteral("a/b"));
        // Alt+Up goes from a/b/ up to a/.
        QTest::keyClick(window, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(state.session().folder(), QStringLiteral("a/"));
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        // Ctrl+W closes: no path, no listing, the home page and the bare title.
        QVERIFY(!state.session().path() && !state.session().scan());
        QCOMPARE(state.page(), 0);
        QCOMPARE(window->windowTitle(), t(state, "name"));
    }

    // Some listings do not mark folders: a member holding members is a folder, never previewed.
    void previewOnlyForFiles() {
        QTemporaryDir folder;
        // Python writes "data" as a plain entry that also has "data/x.txt" below it.
        const QString archive = makeZipWithNames(
            folder.path(), QStringLiteral("unmarked.zip"),
            {QStringLiteral("data"), QStringLiteral("data/x.txt"), QStringLiteral("top.txt")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        auto *preview = app.find<QPushButton>(QStringLiteral("previewButton"));
        // "data", being a folder, comes first.
        QCOMPARE(model->pathAt(0), QStringLiteral("data"));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 0).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("data")});
        QVERIFY(!preview->isEnabled());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 1).center());
        // Row 1 is top.txt, which can be previewed.
        QVERIFY(preview->isEnabled());
        // A double-click goes in instead of previewing.
        doubleClickRow(table, 0);
        QCOMPARE(state.session().folder(), QStringLiteral("data/"));
        // No preview folder was made.
        QVERIFY(state.previewFolders().isEmpty());
    }

    // Names from an archive are shown as typed, in the list and in its tool tips.
    void memberNamesArePlainText() {
        QTemporaryDir folder;
        // Markup that would show as an image and bold text if read as rich text.
        const QString name = QStringLiteral("<img src=\"x.png\"><b>bold.txt");
        const QString archive = makeZipWithNames(folder.path(), QStringLiteral("markup.zip"), {name});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        const QModelIndex first = table->model()->index(0, BrowseModel::nameColumn);
        // The cell holds the name unchanged.
        QCOMPARE(first.data().toString(), name);
        QTextDocument tip;
        // Read back as HTML, the tooltip gives the name as plain text, so the markup was escaped.
        tip.setHtml(first.data(Qt::ToolTipRole).toString());
        QCOMPARE(tip.toPlainText(), name);
    }

    // Choosing another encoding lists the archive again, from the top and with nothing selected.
    void encodingChangeListsAgainAtTheTop() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        state._enterFolder(QStringLiteral("a"));
        state._selectRow(QStringLiteral("a/b"));
        // The index pointer shows when the archive has been listed again.
        const auto before = state.session().folderIndex();
        auto *encoding = app.find<QComboBox>(QStringLiteral("encodingBox"));
        // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice,
        // so the test emits it itself.
        encoding->setCurrentIndex(1);
        Q_EMIT encoding->activated(1);
        QTRY_VERIFY(state.session().folderIndex() != before && !state.taskModel().busy());
        // Item 1 is UTF-8.
        QCOMPARE(state.session().filenameEncoding(), QStringLiteral("utf8"));
        QCOMPARE(state.session().folder(), QString());
        QVERIFY(state.session().selectedPaths().isEmpty());
        // Listing again counts as a second open of the same archive.
        QCOMPARE(app.openedArchives, (QStringList{m_plain, m_plain}));
    }

    // The encoding menu speaks in words, in the user's language, and says what "auto" found; the page says
    // which code page the names were read in.
    void encodingInWords_data() {
        // The language chosen, item 0 with what auto detected, item 1, and the note beside the
        // box.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("automatic");
        QTest::addColumn<QString>("utf8Item");
        QTest::addColumn<QString>("note");
        QTest::newRow("English") << "en"
                                 << "Automatic (detected: Korean, CP949)"
                                 << "Unicode (UTF-8)"
                                 << "Names read as Korean (CP949)";
        QTest::newRow("German") << "de"
                                << "Automatisch (erkannt: Koreanisch, CP949)"
                                << "Unicode (UTF-8)"
                                << "Namen gelesen als Koreanisch (CP949)";
        QTest::newRow("Simplified Chinese") << "zh"
                                            << "自动（已检测：韩语，CP949）"
                                            << "统一码（UTF-8）"
                                            << "文件名按韩语（CP949）读取";
    }
    void encodingInWords() {
        QFETCH(QString, language);
        QFETCH(QString, automatic);
        QFETCH(QString, utf8Item);
        QFETCH(QString, note);
        QTemporaryDir work;
        // rawNameZip writes the two names as CP949 bytes.
        const QString korean =
            rawNameZip(work.filePath(QStringLiteral("korean.zip")), QStringLiteral("cp949"),
                       {QStringLiteral("문서.txt"), QStringLiteral("사진.jpg")});
        QVERIFY(!korean.isEmpty());
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state._chooseLanguage(language);
        QVERIFY(app.run(state._open(korean)));
        auto *encoding = app.find<QComboBox>(QStringLiteral("encodingBox"));
        auto *readAs = app.find<QLabel>(QStringLiteral("encodingNote"));
        // Item 0 names what detection found once the listing is in.
        QTRY_COMPARE(encoding->itemText(0), automatic);
        QCOMPARE(encoding->itemText(1), utf8Item);
        // Automatic, UTF-8 and eleven code pages, the last being KOI8-R.
        QCOMPARE(encoding->count(), 13);
        // The last one offered is KOI8-R, named in the language and by its own name.
        QVERIFY(encoding->itemText(12).startsWith(state._t(QStringLiteral("encodingName_koi8r"))));
        QVERIFY(encoding->itemText(12).contains(QStringLiteral("KOI8-R")));
        QCOMPARE(readAs->text(), note);

        // A UTF-8 archive brings item 0 back to the plain automatic text and hides the note.
        QVERIFY(app.run(state._open(m_plain)));
        QTRY_COMPARE(encoding->itemText(0), state._t(QStringLiteral("encodingAuto")));
        QVERIFY(readAs->isHidden());
    }

    // ---- Extract, preview and test ----

    // A stream that does not record its size stops at the expansion limit; the banner says so and offers
    // to extract it anyway, which then writes it whole.
    void extractionStoppedAtTheLimitCanBeAccepted() {
        QTemporaryDir work;
        const QString archive = work.filePath(QStringLiteral("zeros.bin.bz2"));
        // bz2 of 3 MiB of zero bytes (3 << 20 = 3145728). The compressed file is tiny, and a bzip2
        // stream records no size.
        QCOMPARE(
            runCommand(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"),
                        QStringLiteral(
                            "import bz2, sys; open(sys.argv[1], 'wb').write(bz2.compress(bytes(3 << 20)))"),
                        archive})
                .exitCode,
            0);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // A floor of 1 MiB makes the 3 MiB stream stop.
        state.engine().setExpansionFloor(1 << 20);
        QVERIFY(app.run(state._open(archive)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        QVERIFY(app.run(state._extract()));
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(state.words().failure(FailureCategory::expansionStopped)));
        // Stopped, it leaves nothing at the destination.
        QCOMPARE(filesUnder(destination.path()), QStringList());
        auto *anyway = app.find<QPushButton>(QStringLiteral("extractAnywayButton"));
        QTRY_VERIFY(anyway->isVisible());
        QCOMPARE(anyway->text(), t(state, "extractAnyway"));
        // Accepting extracts again without the limit.
        QTest::mouseClick(anyway, Qt::LeftButton);
        QTRY_VERIFY(!state.taskModel().busy() && state.taskModel().notice() &&
                    !state.taskModel().notice()->startsWith(
                        state.words().failure(FailureCategory::expansionStopped)));
        QCOMPARE(filesUnder(destination.path()), QStringList{QStringLiteral("zeros.bin")});
        // The whole 3 MiB is written.
        QCOMPARE(QFileInfo(destination.filePath(QStringLiteral("zeros.bin"))).size(), qint64(3 << 20));
        QVERIFY(!anyway->isVisible());
    }

    // One flipped member fails the extraction with a failure banner naming it; "Extract intact files" then
    // places the other three and names the damaged one.
    void damagedMemberOffersTheIntactFiles() {
        QTemporaryDir work;
        const QString archive = work.filePath(QStringLiteral("four.zip"));
        // Stored, so member bytes sit in the file as written. One byte, 100 bytes after the first
        // place broken.txt's text appears, is flipped, so its CRC no longer matches while the
        // other three members stay whole.
        QCOMPARE(runCommand(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:
    for name in ['a.txt', 'b.txt', 'c.txt', 'broken.txt']:
        z.writestr(name, (name + ' text ') * 300)
data = bytearray(open(sys.argv[1], 'rb').read())
at = data.find(b'broken.txt text')
data[at + 100] ^= 0xFF
open(sys.argv[1], 'wb').write(data)
)PY"),
                                                                 archive})
                     .exitCode,
                 0);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        QVERIFY(app.run(state._extract()));
        // The failure has the category checksumError and names the damaged member.
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(
                     state.words().failure(FailureCategory::checksumError, QStringLiteral("broken.txt"))));
        QVERIFY(state.taskModel().noticeIsFailure());
        // Nothing is written by the failed run.
        QCOMPARE(filesUnder(destination.path()), QStringList());
        auto *intact = app.find<QPushButton>(QStringLiteral("extractIntactButton"));
        QTRY_VERIFY(intact->isVisible());
        QCOMPARE(intact->text(), t(state, "extractIntact"));
        QTest::mouseClick(intact, Qt::LeftButton);
        QTRY_VERIFY(!state.taskModel().busy() && !state.taskModel().noticeIsFailure());
        // Three placed, with broken.txt named.
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(t(state, "intactPlaced", 3).arg("broken.txt")));
        // The three files go into a folder named four, after the archive.
        QCOMPARE(filesUnder(destination.path()), QStringList{QStringLiteral("four")});
        QCOMPARE(filesUnder(destination.filePath(QStringLiteral("four"))),
                 (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
        QVERIFY(!intact->isVisible());
    }

    // Any unsafe member stops a whole extraction; a selection holding none may go ahead after
    // consent.
    void unsafeArchiveIsBlockedWhole() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_traversal)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        app.answerDialogs({clickButton(QStringLiteral("closeButton"))});
        QVERIFY(app.run(state._extract()));
        // Title and text of the refusal: the blocked text, a blank line and the member it names.
        QCOMPARE(app.shownDialogs,
                 QStringList{t(state, "scan") + u'|' + t(state, "blocked") + QStringLiteral("\n\n") +
                             t(state, "blockedMember").arg(QStringLiteral("../evil.txt"))});
        QCOMPARE(filesUnder(destination.path()), QStringList());
        QVERIFY(!state.taskModel().notice());

        // A member the rule refuses is named, and nothing starts.
        state._selectRow(QStringLiteral("../evil.txt"));
        app.answerDialogs({clickButton(QStringLiteral("closeButton"))});
        QVERIFY(app.run(state._extract(true)));
        QCOMPARE(app.shownDialogs.last(),
                 t(state, "scan") + u'|' + t(state, "unsafeMember").arg(QStringLiteral("../evil.txt")));
        // The name appears in curly quotes.
        QVERIFY(app.shownDialogs.last().contains(QStringLiteral("“../evil.txt”")));
        QCOMPARE(filesUnder(destination.path()), QStringList());
        QVERIFY(!state.taskModel().notice() && !state.taskModel().busy());

        // One safe file may still be taken out, after consent.
        state._selectRow(QStringLiteral("good.txt"));
        app.answerDialogs({clickButton(QStringLiteral("continueButton"))});
        QVERIFY(app.run(state._extract(true)));
        // The consent dialog for the harmless file still lists the flagged member.
        QCOMPARE(app.shownDialogs.last(), t(state, "risks") + u'|' + t(state, "safeSelection") +
                                              QStringLiteral("\n\n") + t(state, "flaggedMembers") +
                                              QStringLiteral("\n• ../evil.txt"));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 1)));
    }

    // Links that stay inside are counted where the safety line stands; one that leads out blocks the
    // archive, and the refusal names it with the way to the rest.
    void linksInTheSafetyLine() {
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("src"));
        writeFile(source + QStringLiteral("/pkg/a.txt"), "a");
        // Packs only pkg. An empty result marks a failed pack, checked below.
        const auto pack = [&folder, &source](const QString &name) {
            const QString archive = folder.filePath(name);
            const CommandResult made = runCommand(
                QStringLiteral("/usr/bin/bsdtar"),
                {QStringLiteral("-cf"), archive, QStringLiteral("-C"), source, QStringLiteral("pkg")});
            return made.exitCode == 0 ? archive : QString();
        };
        // one.tar holds a.txt and a link to it beside it.
        QVERIFY(QFile::link(QStringLiteral("a.txt"), source + QStringLiteral("/pkg/one")));
        const QString one = pack(QStringLiteral("one.tar"));
        // two.tar adds a link to that link: two links, both inside.
        QVERIFY(QFile::link(QStringLiteral("one"), source + QStringLiteral("/pkg/two")));
        const QString two = pack(QStringLiteral("two.tar"));
        // out points two folders up, out of the archive; out.tar holds all three links.
        QVERIFY(QFile::link(QStringLiteral("../../outside"), source + QStringLiteral("/pkg/out")));
        const QString out = pack(QStringLiteral("out.tar"));
        QVERIFY(!one.isEmpty() && !two.isEmpty() && !out.isEmpty());

        AppHarness app;
        ArchiveAppState &state = *app.state;
        const auto *line = app.find<QLabel>(QStringLiteral("safetyText"));
        QVERIFY(app.run(state._open(one)));
        // The safety line counts one link inside.
        QTRY_COMPARE(line->text(), t(state, "oneLinkInside"));
        QVERIFY(app.run(state._open(two)));
        QTRY_COMPARE(line->text(), t(state, "linksInside").arg(2));
        QVERIFY(app.run(state._open(out)));
        // A link that leads out turns the line into the risk text.
        QTRY_COMPARE(line->text(), t(state, "risks"));

        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        app.answerDialogs({clickButton(QStringLiteral("closeButton"))});
        QVERIFY(app.run(state._extract()));
        // The refusal names pkg/out.
        QCOMPARE(app.shownDialogs.last(), t(state, "scan") + u'|' + t(state, "blocked") +
                                              QStringLiteral("\n\n") +
                                              t(state, "blockedMember").arg(QStringLiteral("pkg/out")));
        QCOMPARE(filesUnder(destination.path()), QStringList());
    }

    // Each flagged member carries a warning mark and a tooltip naming its risks; the consent dialog names
    // the first few and counts the rest. A ".." from the archive is a name: entering it goes into it.
    void flaggedMembersAreMarkedAndListed() {
        QTemporaryDir folder;
        QStringList names{QStringLiteral("../up.txt"), QStringLiteral("plain.txt")};
        // Seven programs beside one traversal and one plain file make eight flagged members.
        for (int i = 1; i <= 7; ++i)
            names.append(QStringLiteral("tool%1.exe").arg(i));
        const QString archive = makeZipWithNames(folder.path(), QStringLiteral("flagged.zip"), names);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *model =
            qobject_cast<BrowseModel *>(app.find<BrowseTable>(QStringLiteral("memberTable"))->model());
        // The decoration is rendered at 18 pixels, so icons can be compared.
        const auto iconKey = [&](const QString &path) {
            return model
                ->data(model->index(model->rowOfPath(path), BrowseModel::nameColumn), Qt::DecorationRole)
                .value<QIcon>()
                .pixmap(18)
                .toImage();
        };
        const auto tip = [&](const QString &path) {
            return model->data(model->index(model->rowOfPath(path), BrowseModel::nameColumn), Qt::ToolTipRole)
                .toString();
        };
        QVERIFY(iconKey(QStringLiteral("tool3.exe")) != iconKey(QStringLiteral("plain.txt")));
        // The tooltip names the program risk, escaped as HTML.
        QVERIFY(tip(QStringLiteral("tool3.exe")).contains(t(state, "riskProgram").toHtmlEscaped()));
        QVERIFY(!tip(QStringLiteral("plain.txt")).contains(t(state, "riskProgram").toHtmlEscaped()));

        // ".." is a folder of the archive shown by its name; the member inside is flagged as a path.
        const int dots = model->rowOfPath(QStringLiteral(".."));
        QVERIFY(dots >= 0);
        QCOMPARE(model->data(model->index(dots, BrowseModel::nameColumn)).toString(), QStringLiteral(".."));
        // Activating it enters the folder; it does not go up.
        state._activateRow(QStringLiteral(".."), true);
        QCOMPARE(state.session().folder(), QStringLiteral("../"));
        QCOMPARE(model->pathAt(0), QStringLiteral("../up.txt"));
        QVERIFY(tip(QStringLiteral("../up.txt")).contains(t(state, "riskTraversal").toHtmlEscaped()));
        // Back to the top before selecting.
        state._goUp();

        state._selectRow(QStringLiteral("plain.txt"));
        // Cancel, so nothing is extracted.
        app.answerDialogs({clickButton(QStringLiteral("cancelButton"))});
        QVERIFY(app.run(state._extract(true)));
        const QString shown = app.shownDialogs.last();
        // The list part starts at the flagged heading.
        const QString list = shown.mid(shown.indexOf(t(state, "flaggedMembers")));
        // Five names, then andMore for the other 3 of the 8 flagged members.
        QCOMPARE(list.count(QStringLiteral("• ")), 5);
        // ../up.txt leads, then tool1.exe.
        QVERIFY(list.startsWith(t(state, "flaggedMembers") + QStringLiteral("\n• ../up.txt\n• tool1.exe")));
        QVERIFY(list.endsWith(t(state, "andMore", 3)));
    }

    // Only the button says yes to the risks: Enter and Escape both take the safe choice.
    void consentNamesEachRisk_data() {
        // answer is a button name, or Enter or Escape pressed where the focus is.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("extracted");
        QTest::newRow("cancel") << "cancelButton" << false;
        QTest::newRow("continue") << "continueButton" << true;
        QTest::newRow("Enter") << "Enter" << false;
        QTest::newRow("Escape") << "Escape" << false;
    }
    void consentNamesEachRisk() {
        QFETCH(QString, answer);
        QFETCH(bool, extracted);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_risky)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        // Enter and Escape become keys; anything else names a button.
        const std::optional<Qt::Key> key = answer == QStringLiteral("Enter") ? std::optional(Qt::Key_Return)
                                           : answer == QStringLiteral("Escape")
                                               ? std::optional(Qt::Key_Escape)
                                               : std::nullopt;
        app.answerDialogs({key ? pressKey(*key) : clickButton(answer)});
        QVERIFY(app.run(state._extract()));
        // Each risk's line names the member it concerns.
        const QString concerns = t(state, "riskMembers").arg(QStringLiteral("invoice.pdf.exe"));
        QCOMPARE(app.shownDialogs,
                 QStringList{t(state, "risks") + u'|' + t(state, "executable") + u' ' + concerns +
                             QStringLiteral("\n\n") + t(state, "disguised") + u' ' + concerns +
                             QStringLiteral("\n\n") + t(state, "flaggedMembers") +
                             QStringLiteral("\n• invoice.pdf.exe")});
        // Files appear only when the dialog was continued.
        QCOMPARE(filesUnder(destination.path()).isEmpty(), !extracted);
        if (!extracted) {
            QVERIFY(!state.taskModel().notice());
            return;
        }
        // Both members are written.
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 2)));
        QCOMPARE(state.taskModel().lastOutputFolder(), std::optional<QString>(destination.path()));
        auto *openFolder = app.find<QPushButton>(QStringLiteral("openFolderButton"));
        QVERIFY(openFolder->isVisible());
        // The banner's button opens the destination.
        QTest::mouseClick(openFolder, Qt::LeftButton);
        QCOMPARE(app.opened, QStringList{destination.path()});
    }

    // Only plain.txt is selected, yet the archive holds an encrypted member, so the password is
    // asked for all the same.
    void encryptedMemberAsksEvenForAPlainSelection() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_mixed)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        state._selectRow(QStringLiteral("plain.txt"));
        app.answerDialogs({clickButton(QStringLiteral("cancelButton"))});
        QVERIFY(app.run(state._extract(true)));
        // The only dialog is the password request. Cancelled, it leaves no notice and no file.
        QCOMPARE(app.shownDialogs, QStringList{t(state, "passwordNeeded")});
        QVERIFY(!state.taskModel().notice());
        QCOMPARE(filesUnder(destination.path()), QStringList());

        // This time with typePassword's default second argument.
        app.answerDialogs({typePassword(QStringLiteral("secret"))});
        QVERIFY(app.run(state._extract()));
        // The whole archive, both members.
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 2)));
    }

    void previewOpensTheOneFile_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("the default application starts") << true;
        QTest::newRow("it cannot be started") << false;
    }
    void previewOpensTheOneFile() {
        QFETCH(bool, starts);
        AppHarness app;
        // launcherStarts decides whether the harness's launcher reports a start.
        app.launcherStarts = starts;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        // A double-click on a file previews it.
        doubleClickRow(table, 1);
        QTRY_VERIFY(state.taskModel().notice().has_value());
        QCOMPARE(state.previewFolders().size(), 1);
        const QString folder = state.previewFolders().constFirst();
        // The preview folder lies directly in the temporary folder, under its prefix.
        QCOMPARE(QFileInfo(folder).dir().path(), QDir::tempPath());
        QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("vorodorez-preview-")));
        QCOMPARE(app.opened.size(), 1);
        // The file handed over lies in that folder and holds "top".
        QVERIFY(app.opened.constFirst().startsWith(folder + u'/'));
        QCOMPARE(readFile(app.opened.constFirst()), QByteArray("top"));
        if (!starts) {
            // The file is extracted either way; when the launcher fails, the notice is the general
            // error.
            QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "error")));
            return;
        }
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 1)));
        // The preview folder is the output offered.
        QCOMPARE(state.taskModel().lastOutputFolder(), std::optional<QString>(folder));
    }

    // A cancel during a task ends it with the cancelled notice and restores the window's controls.
    void cancelEndsTheTask() {
        const QString archive = bigArchive();
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        runDetached(state._test());
        auto *cancel = app.find<QPushButton>(QStringLiteral("cancelTaskButton"));
        bool cancelShown = false;
        bool extractOffered = true;
        // Clicked while the test's child runs, however fast it ends.
        QVERIFY(actAtFirstEventWhen(
            [&] { return state.engine().runningProcess() != nullptr; },
            [&] {
                // Read in the same turn as the click, while the child runs.
                cancelShown = cancel->isVisible();
                extractOffered = app.find<QPushButton>(QStringLiteral("extractButton"))->isEnabled();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }));
        QVERIFY(cancelShown);
        // Extract is off while a task runs.
        QVERIFY(!extractOffered);
        QTRY_VERIFY(!state.taskModel().busy());
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "cancelled")));
        // After the cancel, extract is offered again and the progress line hides.
        QVERIFY(app.find<QPushButton>(QStringLiteral("extractButton"))->isEnabled());
        QVERIFY(!app.find<QWidget>(QStringLiteral("progressLine"))->isVisible());
    }

    // A passing test gives its own notice, with no folder to open, and closing the notice hides
    // the banner.
    void integrityTestPasses() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        QVERIFY(app.run(state._test()));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "testOk")));
        QVERIFY(!app.find<QWidget>(QStringLiteral("openFolderButton"))->isVisible());
        QVERIFY(app.find<QWidget>(QStringLiteral("closeNoticeButton"))->isVisible());
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("closeNoticeButton")), Qt::LeftButton);
        QVERIFY(!state.taskModel().notice());
        QVERIFY(!app.find<QWidget>(QStringLiteral("banner"))->isVisible());
    }

    void progressLine_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        // -1 sends no step, so the text says Working; a maximum of 0 makes the bar show activity
        // without a value.
        QTest::newRow("unknown") << -1.0 << "Working" << 0;
        // 0.125 shows 13%; the bar counts in thousandths.
        QTest::newRow("halves round up") << 0.125 << "13%" << 1000;
    }
    void progressLine() {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QFETCH(int, maximum);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state._chooseLanguage(QStringLiteral("en"));
        // The claim keeps the state busy for the whole test, so the progress line is shown.
        const TaskClaim claim(state);
        if (fraction >= 0)
            state.progressCallback()(ProgressStep{fraction, {}});
        QCOMPARE(app.find<QLabel>(QStringLiteral("progressText"))->text(), text);
        QCOMPARE(app.find<QProgressBar>(QStringLiteral("progressBar"))->maximum(), maximum);
    }

    // An extraction tells the member the archiver is at and the bytes done of the listed total. The archiver
    // here is a stand-in: it lists and packs with the real one, and asked to extract it prints progress
    // records as the real one prints them and waits to be cancelled. The engine runs the archiver beside the
    // program, so this suite runs again, for this case alone, from a copy of itself beside the stand-in.
    void extractionProgressNamesTheMember() {
        // In the child run the variable is set and the real check runs.
        if (qEnvironmentVariableIsSet("VORODOREZ_PROGRESS_STAND_IN")) {
            progressLineFollowsTheStandIn();
            return;
        }
        QTemporaryDir folder;
        // The copy of this test program and the real 7zz, renamed 7zz.real, go into one temporary
        // folder with the script.
        const QString copy = folder.filePath(QStringLiteral("tst_window"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::copy(helperPath(QStringLiteral("7zz")), folder.filePath(QStringLiteral("7zz.real"))));
        QByteArray records;
        // Sixty records from 0% to 59%, each percent right-aligned to three characters, as in "
        // 7% 1 - noise.bin". Each is followed by as many backspaces, spaces and backspaces again,
        // which rub it out on a terminal.
        for (int percent = 0; percent < 60; ++percent) {
            const QByteArray record = QByteArray::number(percent).rightJustified(3, ' ') + "% 1 - noise.bin";
            records += record + QByteArray(record.size(), '\b') + QByteArray(record.size(), ' ') +
                       QByteArray(record.size(), '\b');
        }
        writeFile(folder.filePath(QStringLiteral("records")), records);
        // Asked to extract ("x"), the script prints the records and sleeps. exec makes the sleep
        // the process itself, so cancelling ends it. Any other call goes to 7zz.real unchanged.
        writeFile(folder.filePath(QStringLiteral("7zz")), "#!/bin/sh\n"
                                                          "here=$(dirname \"$0\")\n"
                                                          "if [ \"$1\" = x ]; then\n"
                                                          "    cat \"$here/records\"\n"
                                                          "    exec sleep 600\n"
                                                          "fi\n"
                                                          "exec \"$here/7zz.real\" \"$@\"\n");
        // Owner read, write and execute for the copy and both archivers.
        const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const char *name : {"tst_window", "7zz", "7zz.real"})
            QVERIFY(QFile::setPermissions(folder.filePath(QLatin1String(name)), executable));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VORODOREZ_PROGRESS_STAND_IN"), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        // Merged channels, so the child's whole output can be shown on failure.
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Only this one test function runs in the child.
        run.start(copy, {QStringLiteral("extractionProgressNamesTheMember")});
        // -1 waits without a time limit; the child's own checks carry their timeouts.
        QVERIFY(run.waitForFinished(-1));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
        // The PASS line proves the function really ran and passed rather than being skipped.
        QVERIFY2(output.contains("PASS   : WindowTest::extractionProgressNamesTheMember()"),
                 output.constData());
    }

    // ---- Create ----

    void suggestedNames_data() {
        // source is a folder or a file; name is the suggestion, and path is where it lies.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path"); // in the folder that holds the source
        // A folder given with a trailing slash is named by its last segment, and the archive lies
        // beside it.
        QTest::newRow("folder") << "/Users/ann/Photos/"
                                << "tar.gz"
                                << "Photos.tar.gz"
                                << "/Users/ann/Photos.tar.gz";
        // A file keeps its ending and gets the format's added.
        QTest::newRow("file") << "/home/ann/notes.txt"
                              << "7z"
                              << "notes.txt.7z"
                              << "/home/ann/notes.txt.7z";
        // The root has no name of its own, so "Archive" is used.
        QTest::newRow("root") << "/"
                              << "zip"
                              << "Archive.zip"
                              << "/Archive.zip";
    }
    void suggestedNames() {
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QString, path);
        // Both are static, with no state needed.
        QCOMPARE(CreateFlow::suggestedName(source, format), name);
        QCOMPARE(CreateFlow::suggestedPath(source, format), path);
    }

    void endingOfATypedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("path");
        // No ending, so the format's is added.
        QTest::newRow("none") << "/a/notes"
                              << "zip"
                              << "/a/notes.zip";
        // The format's own ending, in any case, is kept as typed.
        QTest::newRow("its own, any case") << "/a/notes.ZIP"
                                           << "zip"
                                           << "/a/notes.ZIP";
        // An unrelated ending stays and the format's follows it.
        QTest::newRow("another one") << "/a/notes.v2"
                                     << "7z"
                                     << "/a/notes.v2.7z";
        QTest::newRow("a zip's, for a tar") << "/a/notes.zip"
                                            << "tar"
                                            << "/a/notes.zip.tar";
        // A .tar before a compressed tar is completed to .tar.xz rather than doubled.
        QTest::newRow("a tar's, for a compressed tar") << "/a/notes.tar"
                                                       << "tar.xz"
                                                       << "/a/notes.tar.xz";
        // .tgz counts as the tar.gz ending.
        QTest::newRow("the short form") << "/a/notes.tgz"
                                        << "tar.gz"
                                        << "/a/notes.tgz";
        // For tar.zst, .tgz is just another ending.
        QTest::newRow("the short form of another") << "/a/notes.tgz"
                                                   << "tar.zst"
                                                   << "/a/notes.tgz.tar.zst";
    }
    void endingOfATypedName() {
        QFETCH(QString, typed);
        QFETCH(QString, format);
        QFETCH(QString, path);
        QCOMPARE(CreateFlow::withEnding(typed, format), path);
    }

    // The create page's password field and the password dialog share one buffer, and the field
    // shows only for formats that take a password.
    void passwordFieldIsSharedAndOnlyForZipAnd7z() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // Page 2 is create.
        state._showPage(2);
        auto *field = app.find<QLineEdit>(QStringLiteral("createPasswordField"));
        QVERIFY(field->isVisible());
        QTest::keyClicks(field, QStringLiteral("typed here"));
        // What is typed goes into the state's shared password buffer.
        QCOMPARE(state.passwordBuffer(), QStringLiteral("typed here"));
        state._togglePasswordVisible();
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        // tar takes no password, so the field hides; 7z brings it back with the text kept.
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("format-tar")), Qt::LeftButton);
        QVERIFY(!field->isVisible());
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("format-7z")), Qt::LeftButton);
        QVERIFY(field->isVisible());
        QCOMPARE(field->text(), QStringLiteral("typed here"));

        // The dialog starts empty and masked, and what it was given stays for the create page.
        QString seen;
        QLineEdit::EchoMode mode = QLineEdit::Normal;
        // The callback records the dialog field's first text and echo mode, then types a password
        // with spaces around it.
        app.answerDialogs({[&seen, &mode](QDialog *dialog) {
            auto *dialogField = dialog->findChild<QLineEdit *>(QStringLiteral("passwordField"));
            seen = dialogField->text();
            mode = dialogField->echoMode();
            typePassword(QStringLiteral("  from dialog "), true)(dialog);
        }});
        const TaskResult<std::optional<QString>> answer =
            finish(state._passwordDialog(QStringLiteral("a.zip")));
        QCOMPARE(seen, QString());
        QCOMPARE(mode, QLineEdit::Password);
        // Nothing is trimmed: the spaces stay.
        QCOMPARE(answer.value, std::optional<std::optional<QString>>(QStringLiteral("  from dialog ")));
        // The dialog's password replaces the buffer, and the create field shows it masked again.
        QCOMPARE(state.passwordBuffer(), QStringLiteral("  from dialog "));
        QCOMPARE(field->text(), QStringLiteral("  from dialog "));
        QCOMPARE(field->echoMode(), QLineEdit::Password);

        // Unlock with nothing typed answers with a string, unlike a rejected dialog below, whose
        // answer holds none.
        app.answerDialogs({clickButton(QStringLiteral("unlockButton"))});
        QCOMPARE(finish(state._passwordDialog(QStringLiteral("a.zip"))).value,
                 std::optional<std::optional<QString>>(QString()));
        app.answerDialogs({rejectDialog()});
        QCOMPARE(finish(state._passwordDialog(QStringLiteral("a.zip"))).value,
                 std::optional<std::optional<QString>>(std::optional<QString>()));
    }

    // Choosing a folder, setting a password and saving writes an encrypted archive and offers its
    // folder.
    void createWritesTheArchive() {
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("Photos/one.jpg")), "jpeg");
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state._showPage(2);
        auto *start = app.find<QPushButton>(QStringLiteral("startButton"));
        // No source yet, so start is off.
        QVERIFY(!start->isEnabled());
        app.dialogs->folderAnswers = {work.filePath(QStringLiteral("Photos"))};
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("sourceFolderButton")), Qt::LeftButton);
        QTRY_VERIFY(start->isEnabled());
        // The source button shows the chosen folder's name.
        QCOMPARE(app.find<QPushButton>(QStringLiteral("sourceFolderButton"))->text(),
                 QStringLiteral("Photos"));
        state._editPassword(QStringLiteral("pw"));
        const QString output = work.filePath(QStringLiteral("out.zip"));
        app.dialogs->saveAnswers = {output};
        QVERIFY(app.run(state.createFlow().create()));
        // The save dialog was asked with its title, the suggested Photos.zip beside the folder,
        // and the format.
        QCOMPARE(app.dialogs->saveRequests,
                 QStringList{t(state, "save") + QLatin1Char('|') +
                             work.filePath(QStringLiteral("Photos.zip")) + QStringLiteral("|zip")});
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(t(state, "done") + QStringLiteral(": ") + output));
        // The banner offers the folder that holds the new archive.
        auto *showInFolder = app.find<QPushButton>(QStringLiteral("openFolderButton"));
        QVERIFY(showInFolder->isVisible());
        QCOMPARE(showInFolder->text(), t(state, "showInFolder"));
        QTest::mouseClick(showInFolder, Qt::LeftButton);
        // The folder that holds the new archive was opened.
        QCOMPARE(app.opened, QStringList{QFileInfo(output).absolutePath()});
        const CommandResult listing = runCommand(
            sevenZip(), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ppw"), output});
        // -slt lists details, and the member was written encrypted with "pw".
        QVERIFY(listing.output.contains("Encrypted = +"));
        // The sources stay chosen after the create.
        QCOMPARE(state.createSources(), QStringList{work.filePath(QStringLiteral("Photos"))});
    }

    // The total creation's progress is told against: files of every source, a link neither counted nor
    // followed into the much bigger folder it names.
    void creationTotalCountsTheSourceFiles() {
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("src/a/one.bin")), QByteArray(1000, 'a'));
        writeFile(work.filePath(QStringLiteral("src/a/deep/two.bin")), QByteArray(234, 'b'));
        writeFile(work.filePath(QStringLiteral("src/three.bin")), QByteArray(5, 'c'));
        writeFile(work.filePath(QStringLiteral("elsewhere/big.bin")), QByteArray(1 << 20, 'd'));
        QVERIFY(QFile::link(work.filePath(QStringLiteral("elsewhere")),
                            work.filePath(QStringLiteral("src/a/far"))));
        QVERIFY(QFile::link(work.filePath(QStringLiteral("elsewhere/big.bin")),
                            work.filePath(QStringLiteral("src/big-link.bin"))));
        // 1000 + 234 + 5 = 1239 bytes. The folder link far and the file link big-link count
        // nothing, though each leads to 1 MiB.
        QCOMPARE(CreateFlow::sourceBytes({work.filePath(QStringLiteral("src/a")),
                                          work.filePath(QStringLiteral("src/three.bin")),
                                          work.filePath(QStringLiteral("src/big-link.bin"))}),
                 qint64(1239));
    }

    // Three archives from the file manager's "Extract here": the normal one lands beside itself, the unsafe
    // one writes nothing and is listed as skipped, the encrypted one is skipped once its password is not
    // given; the summary offers the folder and no stage folder is left. "Extract to" asks for one folder and
    // puts every archive there; a drop on a folder puts them there without asking.
    void batchExtraction_data() {
        // action is a filerequest::Action as int.
        QTest::addColumn<int>("action");
        QTest::newRow("extract here") << int(filerequest::Action::extractHere);
        QTest::newRow("extract to a chosen folder") << int(filerequest::Action::extractTo);
        QTest::newRow("extract into the folder dropped on") << int(filerequest::Action::extractInto);
    }
    void batchExtraction() {
        QFETCH(int, action);
        // Both extractTo and extractInto put every archive into chosen.
        const bool toFolder = action != int(filerequest::Action::extractHere);
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("src"));
        writeFile(source + QStringLiteral("/docs/a.txt"), "hello");
        const QString normal = work.filePath(QStringLiteral("normal.zip"));
        const QString locked = work.filePath(QStringLiteral("locked.7z"));
        const QString unsafe = work.filePath(QStringLiteral("unsafe.tar"));
        // "--" ends the switches before the archive path.
        QCOMPARE(runCommand(sevenZip(), {"a", "-tzip", "--", normal, "docs"}, {}, source).exitCode, 0);
        QCOMPARE(
            runCommand(sevenZip(), {"a", "-t7z", "-mhe=on", "-pswordfish", "--", locked, "docs"}, {}, source)
                .exitCode,
            0);
        // pythonTar writes "../../escaped.txt", a path that leads two folders up.
        QVERIFY(!pythonTar(unsafe, {"ok.txt", "../../escaped.txt"}).isEmpty());
        const QString chosen = work.filePath(QStringLiteral("chosen"));
        QDir().mkpath(chosen);
        const QString destination = toFolder ? chosen : work.path();
        // What was there before, so only docs counts as new afterwards.
        const QStringList before = filesUnder(destination);

        AppHarness app;
        ArchiveAppState &state = *app.state;
        // Only extractTo asks for a folder; the answer waits in case.
        app.dialogs->folderAnswers = {chosen};
        // The last archive's dialog offers nothing for a rest that is not there.
        bool offersRest = true;
        // The password dialog of locked.7z, the last archive, must offer neither the box for the
        // rest nor the stop button.
        app.answerDialogs({[&offersRest](QDialog *dialog) {
            offersRest = dialog->findChild<QCheckBox *>(QStringLiteral("forRestBox")) ||
                         dialog->findChild<QPushButton *>(QStringLiteral("stopBatchButton"));
            clickButton(QStringLiteral("cancelButton"))(dialog);
        }});
        QStringList paths{normal, unsafe, locked};
        if (action == int(filerequest::Action::extractInto))
            paths.prepend(chosen);
        const filerequest::FileRequest request{filerequest::Action(action), paths};
        QVERIFY(app.run(state._runFileRequest(request)));
        QVERIFY(!state.taskModel().busy() && !state.taskModel().batchPosition());
        QCOMPARE(app.dialogs->folderRequests.size(), action == int(filerequest::Action::extractTo) ? 1 : 0);
        // unsafe.tar is skipped without a dialog, and normal.zip needs none.
        QCOMPARE(app.shownDialogs, QStringList{t(state, "passwordNeeded")});
        QVERIFY(!offersRest);

        // normal.zip's one top name, docs, lands directly in the destination.
        QCOMPARE(readFile(destination + QStringLiteral("/docs/a.txt")), QByteArray("hello"));
        QStringList after = before + QStringList{QStringLiteral("docs")};
        after.sort(Qt::CaseInsensitive);
        QCOMPARE(filesUnder(destination), after);
        // The escaping member was written neither in work nor in its parent.
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("escaped.txt"))));
        QVERIFY(!QFileInfo::exists(QFileInfo(work.path()).absolutePath() + QStringLiteral("/escaped.txt")));
        // 1 of 3 done, then the skipped list with one reason each, joined by "; ".
        const QString expected = t(state, "batchDone", 3).arg(1) + QLatin1Char('\n') +
                                 t(state, "batchSkipped") + QStringLiteral(": unsafe.tar: ") +
                                 t(state, "skippedUnsafe") + QStringLiteral("; locked.7z: ") +
                                 t(state, "skippedNoPassword");
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(expected));
        QVERIFY(!state.taskModel().noticeIsFailure());
        auto *openFolder = app.find<QPushButton>(QStringLiteral("openFolderButton"));
        QVERIFY(openFolder->isVisible());
        QTest::mouseClick(openFolder, Qt::LeftButton);
        QCOMPARE(app.opened, QStringList{destination});
    }

    // A change to an encrypted archive asks again for a refused password; the change lands once one is
    // taken.
    void changeAsksAgainForARefusedPassword() {
        QTemporaryDir work;
        const QString archive = work.filePath(QStringLiteral("mixed.7z"));
        // A copy, since the change rewrites the archive.
        QVERIFY(QFile::copy(m_mixed, archive));
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        state._selectRow(QStringLiteral("plain.txt"));
        QStringList refusals;
        std::deque<std::function<void(QDialog *)>> answers =
            passwordAnswers({QStringLiteral("wrong"), QStringLiteral("secret")}, &refusals);
        // The delete's confirmation comes first, then the password dialogs.
        answers.push_front(clickButton(QStringLiteral("confirmButton")));
        app.answerDialogs(std::move(answers));
        QVERIFY(app.run(state._deleteSelected()));
        QVERIFY(app.dialogsAnswered());
        // The first password dialog shows no refusal; the second does.
        QCOMPARE(refusals, expectedRefusals(state, 2));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "archiveChanged")));
        QStringList members;
        for (const ArchiveEntry &entry : state.session().scan()->entries)
            members.append(entry.path);
        // The new listing has no plain.txt.
        QVERIFY2(!members.contains(QStringLiteral("plain.txt")), qPrintable(members.join(u',')));
    }

    // Extracting again with "Skip" writes nothing, and the banner says why instead of counting nothing.
    void skippingEveryFileSaysSo() {
        QTemporaryDir work;
        const QString archive =
            makeArchive(work.path(), QStringLiteral("one.zip"),
                        {{QStringLiteral("docs/a.txt"), "a"}, {QStringLiteral("docs/b.txt"), "b"}},
                        {QStringLiteral("-tzip")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        state.setDestinationOverride(work.filePath(QStringLiteral("out")));
        QVERIFY(app.run(state._extract()));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "filesExtracted", 2)));
        // Skip keeps every file already there.
        state._chooseConflictPolicy(ConflictPolicy::skip);
        QVERIFY(app.run(state._extract()));
        // Both files are skipped, and the notice says nothing was extracted instead of counting
        // zero.
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "nothingExtracted")));
        QCOMPARE(filesBelow(work.filePath(QStringLiteral("out"))),
                 (QStringList{QStringLiteral("docs/a.txt"), QStringLiteral("docs/b.txt")}));
    }

    // Archives of one batch that hold the same top-level name never mix: the first lands as it is, each
    // later one in a folder named after it without its endings, made unique where the name is taken.
    void batchKeepsArchivesApart() {
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("src"));
        writeFile(source + QStringLiteral("/Project/a.txt"), "a");
        writeFile(source + QStringLiteral("/Project/b.txt"), "b");
        QStringList archives;
        // Three archives, each holding one folder called Project.
        for (const QString &name :
             {QStringLiteral("tree.zip"), QStringLiteral("secret.zip"), QStringLiteral("tree.7z")}) {
            archives.append(work.filePath(name));
            QCOMPARE(
                runCommand(sevenZip(), {"a", "-bso0", "--", archives.last(), "Project"}, {}, source).exitCode,
                0);
        }
        const QString chosen = work.filePath(QStringLiteral("chosen"));
        // A folder called secret is already in chosen, holding the user's own file.
        writeFile(chosen + QStringLiteral("/secret/old.txt"), "mine");
        AppHarness app;
        ArchiveAppState &state = *app.state;
        app.dialogs->folderAnswers = {chosen};
        QVERIFY(app.run(state._runFileRequest({filerequest::Action::extractTo, archives})));
        // The folder dialog carried a title of our own, not the toolkit's.
        QCOMPARE(app.dialogs->titles().chooseFolder, t(state, "chooseFolderTitle"));
        // secret.zip would take "secret", which the user's folder holds, so it goes to "secret
        // (2)"; tree.7z goes to "tree", its name without the ending.
        QCOMPARE(filesBelow(chosen),
                 (QStringList{"Project/a.txt", "Project/b.txt", "secret (2)/Project/a.txt",
                              "secret (2)/Project/b.txt", "secret/old.txt", "tree/Project/a.txt",
                              "tree/Project/b.txt"}));
        // The user's file is untouched.
        QCOMPARE(readFile(chosen + QStringLiteral("/secret/old.txt")), QByteArray("mine"));
        // All three count as done.
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "batchDone", 3).arg(3)));
    }

    // Flagged and encrypted archives of one batch: consent is asked per archive unless "Apply to the rest"
    // answered it, a password given with "Try it for the rest" is tried first on later archives and only a
    // refusal asks again, Cancel skips one archive and "Stop the batch" every one after it. Each archive
    // holds one folder of its own name: whatever was not extracted left nothing behind, staging included.
    void batchAsksConsentAndPasswords_data() {
        QTest::addColumn<QStringList>("answers"); // "continue", "cancel", "stop" or "password WORD", "+rest"
        QTest::addColumn<QStringList>("asked"); // the dialogs shown: "risks" or the archive a password is for
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QStringList>("skipped"); // "archive: catalogue key of the reason"
        QTest::addColumn<QStringList>(
            "failed"); // "archive: catalogue key", a failure's category key with "!"
        QTest::addColumn<QStringList>("cancelled");
        // Consent with +rest covers risky2.zip as well, and swordfish for the rest opens
        // locked2.zip too. marlin for the rest is then tried on otherB.zip and refused there, so
        // otherB.zip's dialog asks for tuna without showing a refusal.
        QTest::newRow("every answer for the rest")
            << QStringList{"continue +rest", "password swordfish +rest", "password marlin +rest",
                           "password tuna"}
            << QStringList{"risks", "locked1.7z", "otherA.7z", "otherB.zip"}
            << QStringList{"normal.zip",  "risky1.zip", "locked1.7z", "risky2.zip",
                           "locked2.zip", "otherA.7z",  "otherB.zip"}
            << QStringList{"unsafe.tar: skippedUnsafe"} << QStringList() << QStringList();
        // Declining consent for the rest skips both risky archives with one dialog. A cancelled
        // password skips locked1.7z, wrong passwords are asked again with the refusal shown, and
        // the last cancel skips otherB.zip.
        QTest::newRow("refused for the rest, one password not given, wrong ones asked again")
            << QStringList{"cancel +rest",   "cancel",          "password swordfish",
                           "password wrong", "password marlin", "password trout",
                           "cancel"}
            << QStringList{"risks",
                           "locked1.7z",
                           "locked2.zip",
                           "otherA.7z",
                           "otherA.7z (refused)",
                           "otherB.zip",
                           "otherB.zip (refused)"}
            << QStringList{"normal.zip", "locked2.zip", "otherA.7z"}
            << QStringList{"unsafe.tar: skippedUnsafe", "risky1.zip: skippedDeclined",
                           "locked1.7z: skippedNoPassword", "risky2.zip: skippedDeclined",
                           "otherB.zip: skippedNoPassword"}
            << QStringList() << QStringList();
        // Consent given without +rest is asked again at risky2.zip, where stop ends the batch:
        // risky2.zip and every later archive are cancelled.
        QTest::newRow("consent asked again, then the batch stopped there")
            << QStringList{"continue", "cancel", "stop"} << QStringList{"risks", "locked1.7z", "risks"}
            << QStringList{"normal.zip", "risky1.zip"}
            << QStringList{"unsafe.tar: skippedUnsafe", "locked1.7z: skippedNoPassword"} << QStringList()
            << QStringList{"risky2.zip", "locked2.zip", "otherA.7z", "otherB.zip"};
        // A stop at locked1.7z's password cancels it and every archive after it.
        QTest::newRow("the batch stopped at a password")
            << QStringList{"continue +rest", "stop"} << QStringList{"risks", "locked1.7z"}
            << QStringList{"normal.zip", "risky1.zip"} << QStringList{"unsafe.tar: skippedUnsafe"}
            << QStringList()
            << QStringList{"locked1.7z", "risky2.zip", "locked2.zip", "otherA.7z", "otherB.zip"};
    }
    void batchAsksConsentAndPasswords() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, done);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, failed);
        QFETCH(QStringList, cancelled);
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("src"));
        // Each archive's folder, its file and the switches that make it.
        const QList<std::pair<QString, QStringList>> made{
            {QStringLiteral("normal.zip"), {"-tzip"}},
            {QStringLiteral("risky1.zip"), {"-tzip"}},
            {QStringLiteral("locked1.7z"), {"-t7z", "-mhe=on", "-pswordfish"}},
            {QStringLiteral("risky2.zip"), {"-tzip"}},
            {QStringLiteral("locked2.zip"), {"-tzip", "-mem=AES256", "-pswordfish"}},
            {QStringLiteral("otherA.7z"), {"-t7z", "-mhe=on", "-pmarlin"}},
            {QStringLiteral("otherB.zip"), {"-tzip", "-mem=AES256", "-ptuna"}},
        };
        QStringList archives;
        for (const auto &[name, switches] : made) {
            // completeBaseName drops the last ending, so "locked1.7z" gives "locked1".
            const QString folder = QFileInfo(name).completeBaseName();
            // The risky archives hold setup.exe, which flags them; the others hold a.txt.
            const QString file = name.startsWith(QLatin1String("risky")) ? QStringLiteral("setup.exe")
                                                                         : QStringLiteral("a.txt");
            // Each file holds its archive's name, so what is extracted shows where it came from.
            writeFile(source + QLatin1Char('/') + folder + QLatin1Char('/') + file, name.toUtf8());
            archives.append(work.filePath(name));
            QCOMPARE(
                runCommand(sevenZip(),
                           QStringList{"a", "-bso0"} + switches + QStringList{"--", archives.last(), folder},
                           {}, source)
                    .exitCode,
                0);
        }
        const QString unsafe = work.filePath(QStringLiteral("unsafe.tar"));
        QVERIFY(!pythonTar(unsafe, {"unsafe/ok.txt", "../../escaped.txt"}).isEmpty());
        // unsafe.tar goes second, between normal.zip and risky1.zip.
        archives.insert(1, unsafe);
        // The work folder before any extraction.
        const QStringList before = filesUnder(work.path());

        AppHarness app;
        ArchiveAppState &state = *app.state;
        QStringList shown;
        std::deque<std::function<void(QDialog *)>> answering;
        for (const QString &answer : std::as_const(answers))
            answering.push_back([answer, &shown](QDialog *dialog) {
                auto *archive = dialog->findChild<QLabel *>(QStringLiteral("passwordArchive"));
                const auto *refused = dialog->findChild<QLabel *>(QStringLiteral("passwordRefused"));
                // A dialog without the archive label is a consent dialog. A password dialog is
                // recorded by archive, marked when it shows a refusal.
                shown.append(!archive              ? QStringLiteral("risks")
                             : refused->isHidden() ? archive->text()
                                                   : archive->text() + QStringLiteral(" (refused)"));
                QStringList words = answer.split(QLatin1Char(' '));
                // +rest ticks the box for the rest, or records that the dialog had none.
                if (words.removeAll(QStringLiteral("+rest")) > 0) {
                    if (auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("forRestBox")))
                        box->click();
                    else
                        shown.append(QStringLiteral("(no box for the rest)"));
                }
                const QString verb = words.takeFirst();
                if (verb == QLatin1String("password"))
                    return typePassword(words.constFirst())(dialog);
                // continue and stop have their own buttons; any other verb cancels.
                clickButton(verb == QLatin1String("continue") ? QStringLiteral("continueButton")
                            : verb == QLatin1String("stop")   ? QStringLiteral("stopBatchButton")
                                                              : QStringLiteral("cancelButton"))(dialog);
            });
        // A dialog beyond those expected is recorded and stops the batch, so the comparison below fails.
        answering.push_back([&shown](QDialog *dialog) {
            shown.append(QStringLiteral("(one dialog more)"));
            if (auto *stop = dialog->findChild<QPushButton *>(QStringLiteral("stopBatchButton")))
                QTest::mouseClick(stop, Qt::LeftButton);
            else
                dialog->reject();
        });
        app.answerDialogs(std::move(answering));
        QVERIFY(app.run(state._runFileRequest({filerequest::Action::extractHere, archives})));
        QCOMPARE(shown, asked);
        QVERIFY(!state.taskModel().busy() && !state.taskModel().batchPosition());
        // Nothing of a password stays behind in the shared field.
        QVERIFY(state.passwordBuffer().isEmpty());

        QStringList after = before;
        // Each done archive left its folder with its file and contents.
        for (const QString &name : std::as_const(done)) {
            const QString folder = QFileInfo(name).completeBaseName();
            const QString file = name.startsWith(QLatin1String("risky")) ? QStringLiteral("setup.exe")
                                                                         : QStringLiteral("a.txt");
            QCOMPARE(readFile(work.filePath(folder + QLatin1Char('/') + file)), name.toUtf8());
            after.append(folder);
        }
        after.sort(Qt::CaseInsensitive);
        // Anything else left in work, staging folders included, would show here.
        QCOMPARE(filesUnder(work.path()), after);
        QVERIFY(!QFileInfo::exists(QFileInfo(work.path()).absolutePath() + QStringLiteral("/escaped.txt")));

        // "archive: key" becomes "archive: text". A key beginning with "!" stands for the
        // wrong-password failure text.
        const auto withReasons = [&state](const QStringList &items) {
            QStringList texts;
            for (const QString &item : items) {
                const qsizetype colon = item.indexOf(QStringLiteral(": "));
                const QString key = item.mid(colon + 2);
                const QString reason = key.startsWith(QLatin1Char('!'))
                                           ? state.words().failure(FailureCategory::wrongPassword)
                                           : state._t(key);
                texts.append(item.left(colon) + QStringLiteral(": ") + reason);
            }
            return texts.join(QStringLiteral("; "));
        };
        // The summary is done of all, then the skipped, failed and cancelled lines, each only when
        // it has entries.
        QStringList lines{t(state, "batchDone", archives.size()).arg(done.size())};
        if (!skipped.isEmpty())
            lines.append(t(state, "batchSkipped") + QStringLiteral(": ") + withReasons(skipped));
        if (!failed.isEmpty())
            lines.append(t(state, "batchFailed") + QStringLiteral(": ") + withReasons(failed));
        if (!cancelled.isEmpty())
            lines.append(t(state, "batchCancelled") + QStringLiteral(": ") +
                         cancelled.join(QStringLiteral("; ")));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(lines.join(QLatin1Char('\n'))));
    }

    // The end of a batch reaches the desktop only while another window is in front; the banner has it either
    // way.
    void batchEndIsToldOutsideTheWindow_data() {
        QTest::addColumn<bool>("behind");
        QTest::newRow("the window in front") << false;
        QTest::newRow("another window in front") << true;
    }
    void batchEndIsToldOutsideTheWindow() {
        QFETCH(bool, behind);
        QTemporaryDir destination;
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // A second top-level window that can be put in front.
        QWidget other;
        QWidget &front = behind ? other : static_cast<QWidget &>(app.view);
        front.show();
        front.activateWindow();
        // The chosen front window must really be active before the batch starts.
        QVERIFY(QTest::qWaitForWindowActive(&front));
        QCOMPARE(app.view.isActiveWindow(), !behind);
        app.dialogs->folderAnswers = {destination.path()};
        QVERIFY(app.run(state._runFileRequest({filerequest::Action::extractTo, {m_plain}})));
        const QString summary = t(state, "batchDone", 1).arg(1);
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(summary));
        // The desktop notice carries the App's name and the summary, and comes only while the
        // App's window is behind.
        QCOMPARE(app.notified, behind ? QStringList{t(state, "name") + u'|' + summary} : QStringList());
    }

    // The settings page's extraction choices are stored in the support folder and steer "Extract here":
    // a chosen folder takes the archive, "ask each time" asks, and the result opens when asked to.
    void extractionPreferencesSteerExtractHere_data() {
        QTest::addColumn<QString>("place"); // the chip clicked on the settings page
        QTest::addColumn<bool>("openAfterwards");
        QTest::newRow("a chosen folder, opened afterwards") << "placeChosen" << true;
        QTest::newRow("ask each time") << "placeAsk" << false;
        QTest::newRow("back beside the archive") << "placeBeside" << true;
    }
    void extractionPreferencesSteerExtractHere() {
        QFETCH(QString, place);
        QFETCH(bool, openAfterwards);
        // The choices live in the suite's support folder: no later test may start with them.
        struct RemovedAtEnd {
            // The file the choices are stored in. The destructor removes it even when a check
            // returns early.
            QString file = ExtractionChoices::defaultFile();
            ~RemovedAtEnd() { QFile::remove(file); }
        } stored;
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("src/docs/a.txt")), "hello");
        const QString archive = work.filePath(QStringLiteral("one.zip"));
        QCOMPARE(
            runCommand(sevenZip(), {"a", "-tzip", "--", archive, "docs"}, {}, work.filePath("src")).exitCode,
            0);
        const QString chosen = work.filePath(QStringLiteral("chosen"));
        const QString asked = work.filePath(QStringLiteral("asked"));
        QDir().mkpath(chosen);
        QDir().mkpath(asked);

        AppHarness app;
        ArchiveAppState &state = *app.state;
        // Page 3 is settings.
        state._showPage(3);
        // A folder is chosen once; the other places keep it for later.
        app.dialogs->folderAnswers = {chosen};
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("place-placeChosen")), Qt::LeftButton);
        // Waited for until the state holds the chosen folder.
        QTRY_COMPARE(state.extraction().place, ExtractionChoices::Place::chosenFolder);
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("place-") + place), Qt::LeftButton);
        auto *open = app.find<QCheckBox>(QStringLiteral("openAfterwardsBox"));
        // Clicked only when the box differs, so it ends as the row wants.
        if (open->isChecked() != openAfterwards)
            open->click();
        // The conflict policy set on the same page is kept with the choices.
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("policy-replace")), Qt::LeftButton);
        QCOMPARE(state.session().conflictPolicy(), ConflictPolicy::replace);
        // The stored file, loaded again, equals the choices in use.
        QTRY_COMPARE(finish(ExtractionChoices::load(state.extractionFile())).value,
                     std::optional(state.extraction()));
        // The chosen folder stays recorded whichever place was clicked last.
        QCOMPARE(state.extraction().folder, chosen);
        QCOMPARE(state.extraction().openAfterwards, openAfterwards);

        app.dialogs->folderAnswers = {asked};
        app.opened.clear();
        // Extract here from the file manager follows the choices.
        QVERIFY(app.run(state._runFileRequest({filerequest::Action::extractHere, {archive}})));
        // placeChosen uses chosen, placeAsk the folder the dialog answers, and placeBeside the
        // archive's own folder.
        const QString expected = place == QLatin1String("placeChosen") ? chosen
                                 : place == QLatin1String("placeAsk")  ? asked
                                                                       : work.path();
        QCOMPARE(readFile(expected + QStringLiteral("/docs/a.txt")), QByteArray("hello"));
        QCOMPARE(app.opened, openAfterwards ? QStringList{expected} : QStringList());

        // The browse page's own Extract follows the same choices, and its line says where it goes.
        QVERIFY(QDir(expected + QStringLiteral("/docs")).removeRecursively());
        QVERIFY(app.run(state._open(archive)));
        // The destination line names the folder, or the ask-each-time text.
        QCOMPARE(app.find<ElidedLabel>(QStringLiteral("destinationText"))->fullText(),
                 t(state, "destination") + QStringLiteral(": ") +
                     (place == QLatin1String("placeAsk") ? t(state, "placeAsk") : expected));
        app.opened.clear();
        app.dialogs->folderRequests.clear();
        app.dialogs->folderAnswers = {asked};
        QVERIFY(app.run(state._extract()));
        QCOMPARE(readFile(expected + QStringLiteral("/docs/a.txt")), QByteArray("hello"));
        QCOMPARE(app.opened, openAfterwards ? QStringList{expected} : QStringList());
        // Only placeAsk asks, and only once.
        QCOMPARE(app.dialogs->folderRequests.size(), place == QLatin1String("placeAsk") ? 1 : 0);
        // A folder chosen on the page wins over the choices, and nothing is asked.
        const QString onPage = work.filePath(QStringLiteral("on-page"));
        QDir().mkpath(onPage);
        // The override wins: written there, with no further folder dialog.
        state.setDestinationOverride(onPage);
        QVERIFY(app.run(state._extract()));
        QCOMPARE(readFile(onPage + QStringLiteral("/docs/a.txt")), QByteArray("hello"));
        QCOMPARE(app.dialogs->folderRequests.size(), place == QLatin1String("placeAsk") ? 1 : 0);

        // A later start reads the same choices back.
        AppHarness later;
        // A new harness reads back the same choices and policy.
        QTRY_COMPARE(later.state->extraction(), state.extraction());
        QCOMPARE(later.state->session().conflictPolicy(), ConflictPolicy::replace);
    }

    // Cancelling during a batch stops the running archive and every later one; each is named in the summary.
    void batchCancelEndsTheRest() {
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("src"));
        writeFile(source + QStringLiteral("/docs/a.txt"), "hello");
        QStringList archives;
        for (const char *name : {"one.zip", "two.zip", "three.zip"}) {
            archives.append(work.filePath(QString::fromLatin1(name)));
            QCOMPARE(runCommand(sevenZip(), {"a", "-tzip", "--", archives.constLast(), "docs"}, {}, source)
                         .exitCode,
                     0);
        }
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QStringList shown;
        auto *progressText = app.find<QLabel>(QStringLiteral("progressText"));
        // On each change during the batch, the progress text is recorded when it differs from the
        // last, and the cancel is sent while the first archive, index 1, is under way.
        connect(&state, &ArchiveAppState::changed, &state, [&state, &shown, progressText] {
            if (!state.taskModel().batchPosition())
                return;
            const QString text = progressText->text();
            if (shown.isEmpty() || shown.constLast() != text)
                shown.append(text);
            // The first archive is under way: cancel.
            if (state.taskModel().batchPosition()->index == 1)
                state._cancelTask();
        });
        QVERIFY(app.run(state._runFileRequest({filerequest::Action::extractHere, archives})));
        QVERIFY(!shown.isEmpty());
        // The first progress text names position 1 of 3 and one.zip, followed by its figures after
        // " · ".
        QVERIFY2(shown.constFirst().startsWith(
                     t(state, "batchPosition").arg(1).arg(3).arg(QStringLiteral("one.zip")) +
                     QStringLiteral(" · ")),
                 qPrintable(shown.constFirst()));
        // Cancelled archives have a heading of their own: none of them failed.
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(t(state, "batchDone", 3).arg(0) + QLatin1Char('\n') +
                                        t(state, "batchCancelled") +
                                        QStringLiteral(": one.zip; two.zip; three.zip")));
        // Nothing was extracted: no docs in work.
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("docs"))));
        // Only the three archives and src remain; no staging is left.
        QCOMPARE(filesUnder(work.path()), (QStringList{"one.zip", "src", "three.zip", "two.zip"}));
    }

    // A selection of one folder goes into one archive named after that folder and offered inside it (a name
    // that looks like a placeholder stays as it is); a typed volume size splits it into numbered volumes, and
    // the chips and the typed size show one choice at a time.
    void createFromSeveralSourcesInVolumes() {
        QTemporaryDir work;
        QByteArray noise(20000, Qt::Uninitialized);
        // 20000 random bytes, filled as 5000 words of 32 bits, which do not compress.
        QRandomGenerator(9).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeFile(work.filePath(QStringLiteral("Pick/noise %2.bin")), noise);
        writeFile(work.filePath(QStringLiteral("Pick/Folder/b.txt")), "b");
        writeFile(work.filePath(QStringLiteral("Pick/left out.txt")), "no");
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // Dropping a file and a folder makes them the create sources and switches to page 2.
        Q_EMIT app.drop->dropped({work.filePath(QStringLiteral("Pick/noise %2.bin")),
                                  work.filePath(QStringLiteral("Pick/Folder"))});
        QCOMPARE(state.page(), 2);
        drainEvents();
        auto *sourceButton = app.find<QPushButton>(QStringLiteral("sourceFolderButton"));
        // The source button names the first source and counts one more.
        QCOMPARE(sourceButton->text(), t(state, "sourcesMore", 1).arg(QStringLiteral("noise %2.bin")));

        state.createFlow().chooseFormat(QStringLiteral("tar"));
        auto *typed = app.find<QLineEdit>(QStringLiteral("volumeSizeField"));
        // tar has no volumes, so the size field hides.
        QVERIFY(!typed->isVisible());
        state.createFlow().chooseFormat(QStringLiteral("7z"));
        QVERIFY(typed->isVisible());
        // The 100 MiB chip, 104857600 bytes.
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("volume-104857600")), Qt::LeftButton);
        QCOMPARE(state.createVolumeBytes(), 100 * 1024 * 1024);
        // "k" alone is no size, so 100 MiB stands.
        QTest::keyClicks(typed, QStringLiteral("k"));
        QCOMPARE(state.createVolumeBytes(), 100 * 1024 * 1024); // not a size yet: the last choice stands
        typed->clear();
        // "8k" is 8 × 1024 = 8192 bytes, and no chip stays checked.
        QTest::keyClicks(typed, QStringLiteral("8k"));
        QCOMPARE(state.createVolumeBytes(), 8 * 1024);
        QVERIFY(!app.find<QPushButton>(QStringLiteral("volume-104857600"))->isChecked());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("volume-0"))->isChecked());

        const QString output = work.filePath(QStringLiteral("out.7z"));
        app.dialogs->saveAnswers = {output};
        QVERIFY(app.run(state.createFlow().create()));
        // Both sources lie in Pick, so the suggested path is Pick/Pick.7z inside it.
        QCOMPARE(app.dialogs->saveRequests,
                 QStringList{t(state, "save") + QLatin1Char('|') +
                             work.filePath(QStringLiteral("Pick/Pick.7z")) + QStringLiteral("|7z")});
        // The notice names the first volume.
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "done") + QStringLiteral(": ") +
                                                                    output + QStringLiteral(".001")));
        // About 20 KB of noise in 8 KB volumes makes three.
        QCOMPARE(QDir(work.path()).entryList({QStringLiteral("out.7z*")}, QDir::Files),
                 (QStringList{"out.7z.001", "out.7z.002", "out.7z.003"}));
        const CommandResult listing =
            runCommand(sevenZip(), {QStringLiteral("l"), QStringLiteral("-ba"), QStringLiteral("-slt"),
                                    output + QStringLiteral(".001")});
        QVERIFY(listing.output.contains("Path = noise %2.bin\n"));
        QVERIFY(listing.output.contains("Path = Folder/b.txt\n"));
        // "left out.txt" was not chosen and is not in the archive.
        QVERIFY(!listing.output.contains("left out"));

        // The no-volumes chip sets 0 and empties the field.
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("volume-0")), Qt::LeftButton);
        QCOMPARE(state.createVolumeBytes(), 0);
        QVERIFY(typed->text().isEmpty());
    }

    // What the save dialog answers is where the archive goes, with the format's ending; a file there is
    // replaced only when the dialog asked about that very file, and only by a complete new archive.
    void savingThroughTheDialog_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("answer");   // in the work folder
        QTest::addColumn<QString>("existing"); // a file there before, in the work folder, or none
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("output"); // where the new archive is, or none
        QTest::addColumn<int>("failure");    // the category of the engine's failure shown, or -1
        // A null QString marks no existing file, no password or no output.
        const QString none;
        QTest::newRow("ending added") << "tar.gz"
                                      << "notes" << none << none << "notes.tar.gz" << -1;
        QTest::newRow("confirmed replacement") << "zip"
                                               << "old.zip"
                                               << "old.zip" << none << "old.zip" << -1;
        // The password with a line break is refused by the engine, so the old file stays byte for
        // byte.
        QTest::newRow("failed replacement keeps the old file")
            << "zip"
            << "old.zip"
            << "old.zip"
            << "line\nbreak" << none << int(texts::passwordLineBreaks.category);
        // The answer "notes" becomes notes.7z once the ending is added. That file exists but was
        // never the one the dialog asked about, so the create fails as outputExists.
        QTest::newRow("a name that got its ending was never confirmed")
            << "7z"
            << "notes"
            << "notes.7z" << none << none << int(texts::outputExists.category);
    }
    void savingThroughTheDialog() {
        QFETCH(QString, format);
        QFETCH(QString, answer);
        QFETCH(QString, existing);
        QFETCH(QString, password);
        QFETCH(QString, output);
        QFETCH(int, failure);
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("Photos/one.jpg")), "jpeg");
        const QByteArray old("old archive, kept byte for byte");
        // Written before the create when the row has one.
        if (!existing.isNull())
            writeFile(work.filePath(existing), old);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state.createFlow().chooseSources(QStringList{work.filePath(QStringLiteral("Photos"))});
        state.createFlow().chooseFormat(format);
        state._editPassword(password);
        app.dialogs->saveAnswers = {work.filePath(answer)};
        QVERIFY(app.run(state.createFlow().create()));
        // The save dialog is always offered Photos.<format> beside the source.
        QCOMPARE(app.dialogs->saveRequests,
                 QStringList{t(state, "save") + QLatin1Char('|') +
                             work.filePath(QStringLiteral("Photos.") + format) + QLatin1Char('|') + format});
        QVERIFY(!state.taskModel().busy());
        QStringList expectedFiles{QStringLiteral("Photos")};
        if (!existing.isNull())
            expectedFiles.append(existing);
        // A replaced file is counted once.
        if (!output.isNull() && output != existing)
            expectedFiles.append(output);
        expectedFiles.sort(Qt::CaseInsensitive);
        // Only the expected names are in work, so nothing half-written was left.
        QCOMPARE(filesUnder(work.path()), expectedFiles);
        if (failure >= 0) {
            QCOMPARE(state.taskModel().notice(),
                     std::optional<QString>(state.words().failure(FailureCategory(failure))));
            // A failure leaves the old file unchanged.
            QCOMPARE(readFile(work.filePath(existing)), old);
            return;
        }
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(t(state, "done") + QStringLiteral(": ") + work.filePath(output)));
        const TaskResult<ArchiveScan> scan =
            finish(state.engine().inspect(work.filePath(output), QStringLiteral("auto")));
        QVERIFY2(scan.value, qPrintable(scan.failure()));
        QCOMPARE(scan.value->entries.size(), 2);
    }

    // A file as the source shows on the file's button, with the file's symbol; a folder on the folder's.
    void sourceShowsOnTheButtonOfItsKind() {
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("notes.txt")), "n");
        QDir().mkpath(work.filePath(QStringLiteral("Photos")));
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state._showPage(2);
        auto *folderButton = app.find<QPushButton>(QStringLiteral("sourceFolderButton"));
        auto *fileButton = app.find<QPushButton>(QStringLiteral("sourceFileButton"));
        // The file dialog is answered with notes.txt.
        app.dialogs->openAnswers = {work.filePath(QStringLiteral("notes.txt"))};
        QTest::mouseClick(fileButton, Qt::LeftButton);
        QTRY_COMPARE(fileButton->text(), QStringLiteral("notes.txt"));
        // The folder button goes back to its plain text.
        QCOMPARE(folderButton->text(), t(state, "source"));
        // Any file: no group of types.
        QCOMPARE(app.dialogs->openRequests.size(), 1);
        // The file was asked for without a group of types.
        QVERIFY(!app.dialogs->openRequests.constFirst());

        app.dialogs->folderAnswers = {work.filePath(QStringLiteral("Photos"))};
        QTest::mouseClick(folderButton, Qt::LeftButton);
        QTRY_COMPARE(folderButton->text(), QStringLiteral("Photos"));
        // A folder choice takes over, and the file button goes back to its own plain text.
        QCOMPARE(fileButton->text(), t(state, "sourceFile"));

        // Where the save dialog starts for a file: its folder, with the format's extension added.
        state.createFlow().chooseSources(QStringList{work.filePath(QStringLiteral("notes.txt"))});
        // The save dialog is answered with nothing, so only its request is checked.
        app.dialogs->saveAnswers = {QString()};
        QVERIFY(app.run(state.createFlow().create()));
        QCOMPARE(app.dialogs->saveRequests.last(), t(state, "save") + u'|' +
                                                       work.filePath(QStringLiteral("notes.txt.zip")) +
                                                       QStringLiteral("|zip"));
    }

    // The create page's format and preset are stored and come back at the next start.
    void formatAndPresetSurviveARestart() {
        {
            // The first harness lives only inside this block, so the second one starts from what
            // was stored.
            AppHarness app;
            ArchiveAppState &state = *app.state;
            const QString file = state.preferences()->preferencesFile;
            state._showPage(2);
            QTest::mouseClick(app.find<QPushButton>(QStringLiteral("format-7z")), Qt::LeftButton);
            QTest::mouseClick(app.find<QPushButton>(QStringLiteral("preset-smallest")), Qt::LeftButton);
            QCOMPARE(state.createFormat(), QStringLiteral("7z"));
            // Waits until the file holds both the format and the preset.
            QTRY_VERIFY(readFile(file).contains("\"format\":\"7z\"") &&
                        readFile(file).contains("\"smallest\""));
        }
        AppHarness app;
        // Read back once the load has come in.
        QTRY_COMPARE(app.state->createFormat(), QStringLiteral("7z"));
        QCOMPARE(app.state->createPreset(), QStringLiteral("smallest"));
        QVERIFY(app.find<QPushButton>(QStringLiteral("preset-smallest"))->isChecked());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("preset-balanced"))->isChecked());
    }

    // The home page lists the archives opened last, newest first, across a restart; one that is gone is
    // dropped. Each open also lands in the desktop's recently-used list, which keeps what others put there.
    void recentArchivesSurviveARestart() {
        QTemporaryDir folder;
        const QString one = folder.filePath(QStringLiteral("one.zip"));
        // The name holds "&" and "<>" so they must be escaped in the XML.
        const QString two = folder.filePath(QStringLiteral("two & <three>.7z"));
        QVERIFY(QFile::copy(m_plain, one) && QFile::copy(m_mixed, two));
        const QString desktopList =
            QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/recently-used.xbel");
        QVERIFY(desktopList.startsWith(u'/'));
        // A list another program has written, with one bookmark of its own.
        const QByteArray foreign =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<xbel version=\"1.0\" "
            "xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">\n"
            "  <bookmark href=\"file:///elsewhere/notes.txt\" added=\"2020-01-01T00:00:00Z\">\n"
            "    <info><metadata owner=\"http://freedesktop.org\"><bookmark:applications>"
            "<bookmark:application name=\"editor\" exec=\"editor %u\" count=\"3\"/>"
            "</bookmark:applications></metadata></info>\n"
            "  </bookmark>\n"
            "</xbel>\n";
        writeFile(desktopList, foreign);
        // The home page's recent buttons, in order.
        const auto recentShown = [](AppHarness &app) {
            QStringList shown;
            for (QPushButton *button : app.root->findChildren<QPushButton *>(QStringLiteral("recentArchive")))
                shown.append(button->text());
            return shown;
        };
        {
            AppHarness app;
            QVERIFY(app.run(app.state->_open(one)));
            QVERIFY(app.run(app.state->_open(two)));
            // Opening one.zip again moves it to the front without listing it twice.
            QVERIFY(app.run(app.state->_open(one)));
            QCOMPARE(app.state->recentArchives(), (QStringList{one, two}));
        }
        {
            AppHarness app;
            QTRY_COMPARE(app.state->recentArchives(), (QStringList{one, two}));
            QCOMPARE(recentShown(app),
                     (QStringList{QStringLiteral("one.zip"), QStringLiteral("two & <three>.7z")}));
            // The second button opens two.
            QTest::mouseClick(app.root->findChildren<QPushButton *>(QStringLiteral("recentArchive")).at(1),
                              Qt::LeftButton);
            QTRY_COMPARE(app.state->session().path(), std::optional<QString>(two));
        }
        // A removed archive drops from the list at the next start.
        QVERIFY(QFile::remove(one));
        {
            AppHarness app;
            QTRY_COMPARE(app.state->recentArchives(), QStringList{two});
            QCOMPARE(recentShown(app), QStringList{QStringLiteral("two & <three>.7z")});
        }

        // Valid XML: the other program's entry intact, one entry per archive, with its file URL.
        QXmlStreamReader reader(readFile(desktopList));
        QStringList hrefs;
        QStringList applications;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("bookmark"))
                hrefs.append(reader.attributes().value(QStringLiteral("href")).toString());
            if (reader.isStartElement() && reader.name() == QLatin1String("application"))
                applications.append(reader.attributes().value(QStringLiteral("name")).toString());
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        hrefs.sort();
        QStringList expected{QStringLiteral("file:///elsewhere/notes.txt"),
                             QString::fromUtf8(QUrl::fromLocalFile(one).toEncoded()),
                             QString::fromUtf8(QUrl::fromLocalFile(two).toEncoded())};
        expected.sort();
        QCOMPARE(hrefs, expected);
        QVERIFY(applications.contains(QStringLiteral("editor")));
        // The App's name is on two application entries, one per archive; a temporary harness
        // supplies the catalogue text.
        QCOMPARE(applications.count(t(*AppHarness().state, "name")), 2);
    }

    // ---- Settings ----

    void languageSwitchRedrawsAndPersists() {
        {
            AppHarness app;
            ArchiveAppState &state = *app.state;
            const QString file = state.preferences()->preferencesFile;
            state._showPage(3);
            auto *languages = app.find<QComboBox>(QStringLiteral("languageBox"));
            // The combo box follows languageCodes' order.
            const int german = int(languageCodes().indexOf(QStringLiteral("de")));
            languages->setCurrentIndex(german);
            // Emitted by hand, since setCurrentIndex does not emit activated.
            Q_EMIT languages->activated(german);
            const Words de(QStringLiteral("de"));
            QCOMPARE(app.find<QToolButton>(QStringLiteral("nav0"))->text(), de.get(QStringLiteral("home")));
            QCOMPARE(app.find<QLabel>(QStringLiteral("dropText"))->text(), de.get(QStringLiteral("drop")));
            QCOMPARE(app.find<QPushButton>(QStringLiteral("cacheButton"))->text(),
                     de.get(QStringLiteral("cache")));
            QCOMPARE(app.find<QPushButton>(QStringLiteral("startButton"))->text(),
                     de.get(QStringLiteral("start")));
            QCOMPARE(app.find<QLabel>(QStringLiteral("emptyText"))->text(), de.get(QStringLiteral("empty")));
            // Both files are written: preferences.json with the language, and locale.txt holding
            // "de" and a newline.
            QTRY_VERIFY(readFile(file).contains("\"language\":\"de\"") &&
                        readFile(QFileInfo(file).dir().filePath(QStringLiteral("locale.txt"))) == "de\n");
        }
        AppHarness app;
        QTRY_COMPARE(app.state->words().language(), QStringLiteral("de"));
        // A new start comes up in German.
        QCOMPARE(app.find<QLabel>(QStringLiteral("localNote"))->text(),
                 Words(QStringLiteral("de")).get(QStringLiteral("local")));
    }

    // A language chosen before a late load of the stored preferences stays chosen.
    void languageChosenBeforeLoadingIsKept() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        const QString file = state.preferences()->preferencesFile;
        const QString locale = QFileInfo(file).dir().filePath(QStringLiteral("locale.txt"));
        // ja is chosen before the preferences are loaded again below.
        state._chooseLanguage(QStringLiteral("ja"));
        QCOMPARE(app.view.windowTitle(), Words(QStringLiteral("ja")).get(QStringLiteral("name")));
        QTRY_COMPARE(readFile(locale), QByteArray("ja\n"));
        // Stored values that differ from the choices in use, arriving with a load that completes late.
        writeFile(
            file,
            R"({"preferences":{"language":"fr","format":"7z","preset":"smallest"},"syncEnabled":false})");
        writeFile(locale, "fr\n");
        // The late load brings values that differ from the choices in use.
        QVERIFY(app.run(state._loadPreferences()));
        // The stored format is taken into the preferences...
        QCOMPARE(state.preferences()->values.value(QStringLiteral("format")), QStringLiteral("7z"));
        // ...but the language chosen stays ja, in the preferences and in locale.txt.
        QCOMPARE(state.words().language(), QStringLiteral("ja"));
        QCOMPARE(state.preferences()->values.value(QStringLiteral("language")), QStringLiteral("ja"));
        QCOMPARE(readFile(locale), QByteArray("ja\n"));
        // The create page keeps its defaults, zip and balanced, not the stored 7z and smallest.
        QCOMPARE(state.createFormat(), QStringLiteral("zip"));
        QCOMPARE(state.createPreset(), QStringLiteral("balanced"));
    }

    // A format chip stores the format, never the detected language as if it had been chosen.
    void detectedLanguageIsNotStoredByAFormatChange() {
        QString detected;
        QString file;
        {
            AppHarness app;
            ArchiveAppState &state = *app.state;
            // The language the harness took without any choice.
            detected = state.words().language();
            file = state.preferences()->preferencesFile;
            state._showPage(2);
            QTest::mouseClick(app.find<QPushButton>(QStringLiteral("format-7z")), Qt::LeftButton);
            QTRY_VERIFY(readFile(file).contains("\"format\":\"7z\""));
            // No locale.txt: the format change stored no language.
            QVERIFY(!QFileInfo::exists(QFileInfo(file).dir().filePath(QStringLiteral("locale.txt"))));
        }
        // As a start under another system language would have left it: that language is no choice either.
        const QString other = detected == QStringLiteral("th") ? QStringLiteral("ko") : QStringLiteral("th");
        writeFile(file,
                  readFile(file).replace("\"" + detected.toUtf8() + "\"", "\"" + other.toUtf8() + "\""));
        AppHarness app;
        QTRY_COMPARE(app.state->createFormat(), QStringLiteral("7z"));
        // The stored code counts as no choice, so the detected language stays.
        QCOMPARE(app.state->words().language(), detected);
    }

    // Qt's own dialogs and buttons speak the interface language where Qt has a translation.
    void qtTextsFollowTheLanguage() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // A Qt standard button text, looked up in the QPlatformTheme context.
        const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        state._chooseLanguage(QStringLiteral("en"));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
        state._chooseLanguage(QStringLiteral("de"));
        QCOMPARE(qtCancel(), QStringLiteral("Abbrechen"));
        state._chooseLanguage(QStringLiteral("ja"));
        QCOMPARE(qtCancel(), QStringLiteral("キャンセル"));
        // Qt has no Thai: its English comes back rather than the German of before.
        state._chooseLanguage(QStringLiteral("th"));
        // Qt has no Thai translation, so English comes back rather than the German loaded before.
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
        state._chooseLanguage(QStringLiteral("de"));
        // Going from German back to English removes the German too.
        state._chooseLanguage(QStringLiteral("en"));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
        // The open dialog's group of file types is named in the interface language too.
        state._chooseLanguage(QStringLiteral("de"));
        // _open without a path asks with the open dialog, whose group of types is named in German.
        QVERIFY(app.run(state._open()));
        QCOMPARE(app.dialogs->openRequests.size(), 1);
        QCOMPARE(app.dialogs->openRequests.constFirst()->label, Words(QStringLiteral("de")).get("archives"));
    }

    // Clearing removes every preview folder, works while a task runs, and still says done when
    // there is nothing to remove.
    void clearingPreviewFiles() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_plain)));
        // Two previews, each in its own folder.
        for (const QString &member : {QStringLiteral("top.txt"), QStringLiteral("a/b/c.txt")}) {
            state._selectRow(member);
            QVERIFY(app.run(state._extract(true, true)));
        }
        const QStringList folders = state.previewFolders();
        QCOMPARE(folders.size(), 2);
        for (const QString &folder : folders)
            QVERIFY(!filesUnder(folder).isEmpty());
        // Usable while a task runs.
        const TaskClaim claim(state);
        auto *clear = app.find<QPushButton>(QStringLiteral("cacheButton"));
        QVERIFY(clear->isEnabled());
        QTest::mouseClick(clear, Qt::LeftButton);
        // The clear ends with done, and both folders are gone.
        QTRY_COMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "done")));
        for (const QString &folder : folders)
            QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(state.previewFolders().isEmpty());
        state._closeNotice();
        // A clear with nothing to remove still says done.
        QVERIFY(app.run(state._clearPreviewFiles()));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "done")));
    }

    // ---- Archives inside archives ----

    void nestedArchiveOpensAndGoesBack_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("the outer archive's segment") << "segment";
        QTest::newRow("Backspace at the top of the inner archive") << "backspace";
        QTest::newRow("Alt+Up at the top of the inner archive") << "altUp";
    }
    // An archive inside an archive opens from a temporary copy and is left again by the path bar
    // or a key, which restores where it was entered.
    void nestedArchiveOpensAndGoesBack() {
        QFETCH(QString, way);
        QTemporaryDir work;
        // inner.tar.gz holds a folder and a file. The outer zip holds it in pack, with notes.txt
        // beside.
        const QString inner =
            makeTarGz(work.path(), QStringLiteral("inner.tar.gz"),
                      {{QStringLiteral("docs/readme.txt"), "inside"}, {QStringLiteral("top.txt"), "t"}});
        const QString outer = makeArchive(
            work.path(), QStringLiteral("outer.zip"),
            {{QStringLiteral("pack/inner.tar.gz"), readFile(inner)}, {QStringLiteral("notes.txt"), "n"}},
            {QStringLiteral("-tzip")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(outer)));
        QWidget *window = app.root->window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        // Row 0 is pack, the folder, and then inner.tar.gz inside it.
        doubleClickRow(table, 0);
        QCOMPARE(state.session().folder(), QStringLiteral("pack/"));
        doubleClickRow(table, 0);
        // One outer archive is remembered while the inner one is open.
        QTRY_COMPARE(state.session().outerArchives().size(), 1);
        QTRY_VERIFY(!state.taskModel().busy());
        QVERIFY(!state.taskModel().notice());
        // The copy came out of the outer archive into a preview folder of its own, byte for byte.
        const QString copyFolder = state.session().outerArchives().constFirst().innerFolder;
        // The copy's folder is a preview folder.
        QVERIFY(QFileInfo(copyFolder).fileName().startsWith(QStringLiteral("vorodorez-preview-")));
        QVERIFY(state.session().path()->startsWith(copyFolder + u'/'));
        QCOMPARE(QFileInfo(*state.session().path()).fileName(), QStringLiteral("inner.tar.gz"));
        // Byte for byte the same as the inner archive made above.
        QCOMPARE(readFile(*state.session().path()), readFile(inner));
        QCOMPARE(window->windowTitle(), QStringLiteral("inner.tar.gz — ") + t(state, "name"));
        QCOMPARE(pathSegments(app),
                 (QStringList{QStringLiteral("outer.zip"), QStringLiteral("inner.tar.gz")}));
        // What it extracts lands beside the user's own archive, not in the temporary copy's folder.
        QCOMPARE(state._destination(), QFileInfo(outer).absolutePath());

        // Its members browse and preview as those of any archive.
        doubleClickRow(table, 0);
        QCOMPARE(pathSegments(app), (QStringList{QStringLiteral("outer.zip"), QStringLiteral("inner.tar.gz"),
                                                 QStringLiteral("docs")}));
        doubleClickRow(table, 0);
        QTRY_COMPARE(app.opened.size(), 1);
        QCOMPARE(readFile(app.opened.constFirst()), QByteArray("inside"));
        QTRY_VERIFY(!state.taskModel().busy());
        // A change would be lost with the copy: refused before any question, the copy as it was.
        const QByteArray copyBytes = readFile(*state.session().path());
        state._selectRow(QStringLiteral("docs/readme.txt"));
        // Dialog count before, to show that none is added.
        const qsizetype dialogsBefore = app.shownDialogs.size();
        QVERIFY(app.run(state._deleteSelected()));
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(t(state, "nestedCopyUnchanged").arg(QStringLiteral("outer.zip"))));
        QVERIFY(state.taskModel().noticeIsFailure());
        QCOMPARE(app.shownDialogs.size(), dialogsBefore);
        QCOMPARE(readFile(*state.session().path()), copyBytes);

        if (way == QLatin1String("segment")) {
            // The first segment returns to outer.zip directly.
            QTest::mouseClick(app.find<QToolButton>(QStringLiteral("pathSegment0")), Qt::LeftButton);
        } else {
            // Inside a folder of the inner archive the key goes up within it first.
            for (int press = 0; press < 2; ++press) {
                if (way == QLatin1String("backspace")) {
                    table->setFocus();
                    QTest::keyClick(table, Qt::Key_Backspace);
                } else {
                    QTest::keyClick(window, Qt::Key_Up, Qt::AltModifier);
                }
                // After the first press the inner archive's top shows, still one level in.
                if (press == 0) {
                    QCOMPARE(state.session().folder(), QString());
                    QCOMPARE(state.session().outerArchives().size(), 1);
                }
            }
        }
        // Back where it was left: the folder, the row, the title; the copy is gone.
        QCOMPARE(state.session().path(), std::optional<QString>(outer));
        QCOMPARE(state.session().folder(), QStringLiteral("pack/"));
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("pack/inner.tar.gz")});
        QVERIFY(state.session().outerArchives().isEmpty());
        // The copy's folder is removed and no longer listed among the preview folders.
        QVERIFY(!QFileInfo::exists(copyFolder));
        QVERIFY(!state.previewFolders().contains(copyFolder));
        QCOMPARE(window->windowTitle(), QStringLiteral("outer.zip — ") + t(state, "name"));
        // The path bar shows outer.zip and pack.
        QCOMPARE(pathSegments(app), (QStringList{QStringLiteral("outer.zip"), QStringLiteral("pack")}));
    }

    // member is the name the inner archive has in the outer zip; refusedByTheOuterCheck says
    // whether the outer archive's safety check refuses it before any open.
    void innerArchiveThatFailsLeavesTheOuterShown_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("refusedByTheOuterCheck");
        QTest::newRow("damaged tar.gz") << "broken.tar.gz" << false;
        QTest::newRow("truncated 7z") << "cut.7z" << false;
        QTest::newRow("unsafe member of an unsafe archive") << "../evil.zip" << true;
    }
    void innerArchiveThatFailsLeavesTheOuterShown() {
        QFETCH(QString, member);
        QFETCH(bool, refusedByTheOuterCheck);
        QTemporaryDir work;
        const QString whole =
            makeArchive(work.path(), QStringLiteral("whole.7z"),
                        {{QStringLiteral("a.txt"), QByteArray(4096, 'a')}}, {QStringLiteral("-t7z")});
        // A local copy of whole.7z's bytes; half of them makes a truncated 7z.
        const QByteArray sevenZip = readFile(whole);
        const QMap<QString, QByteArray> bytes = {
            {QStringLiteral("broken.tar.gz"), "no gzip stream here"},
            {QStringLiteral("cut.7z"), sevenZip.left(sevenZip.size() / 2)},
            {QStringLiteral("../evil.zip"), readFile(m_plain)}};
        // Python writes the names 7zz would refuse.
        const QString outer = work.filePath(QStringLiteral("outer.zip"));
        // The chosen member's bytes are written to member.bin and then put into the zip under the
        // member name.
        writeFile(work.filePath(QStringLiteral("member.bin")), bytes.value(member));
        QCOMPARE(runCommand(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-c"),
                             QStringLiteral(
                                 "import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                 "    z.write(sys.argv[2], sys.argv[3])\n    z.writestr('good.txt', b'g')\n"),
                             outer, work.filePath(QStringLiteral("member.bin")), member})
                     .exitCode,
                 0);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(outer)));
        // Preview folders already on disk, so those of other runs are set aside.
        const QStringList foldersBefore = previewFoldersOnDisk();
        app.answerDialogs({clickButton(QStringLiteral("closeButton"))});
        state._activateRow(member, false);
        QTRY_VERIFY(!state.taskModel().busy());
        // The outer archive stays shown on the browse page, with nothing nested.
        QCOMPARE(state.session().path(), std::optional<QString>(outer));
        QVERIFY(state.session().outerArchives().isEmpty());
        QCOMPARE(state.page(), 1);
        QVERIFY(state.previewFolders().isEmpty());
        // No preview folder is left, in the state or on disk.
        QCOMPARE(previewFoldersOnDisk(), foldersBefore);
        if (refusedByTheOuterCheck) {
            // The unsafe name is refused by the outer check with the scan dialog, leaving no
            // notice.
            QCOMPARE(app.shownDialogs.last(), t(state, "scan") + u'|' + t(state, "unsafeMember").arg(member));
            QVERIFY(!state.taskModel().notice());
            return;
        }
        QVERIFY(app.shownDialogs.isEmpty());
        // The usual failure of opening that file, named as the file.
        const QString alone = work.filePath(member);
        writeFile(alone, bytes.value(member));
        const TaskResult<ArchiveScan> direct = finish(state.engine().inspect(alone, QStringLiteral("auto")));
        QVERIFY(direct.archiveFailure());
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(member + QStringLiteral(": ") +
                                        state.failureText(*direct.archiveFailure())));
        QVERIFY(state.taskModel().noticeIsFailure());
    }

    // A file previewed from the outer archive and edited while an archive inside it is open is saved back
    // into the outer one, which shows it as it now is on the way back.
    void savedBackWhileAnInnerArchiveIsOpen_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("an open outer archive") << QString();
        // Asked at the preview, at the archive inside and at the save.
        QTest::newRow("an encrypted outer archive") << QStringLiteral("swordfish");
    }
    // A preview edited during a nested open is saved into the outer archive, keeping its
    // encryption.
    void savedBackWhileAnInnerArchiveIsOpen() {
        QFETCH(QString, password);
        QTemporaryDir work;
        const QString inner =
            makeTarGz(work.path(), QStringLiteral("inner.tar.gz"), {{QStringLiteral("in.txt"), "i"}});
        QStringList switches{QStringLiteral("-tzip")};
        // Every member is encrypted with AES-256.
        if (!password.isEmpty())
            switches << QStringLiteral("-mem=AES256") << QStringLiteral("-p") + password;
        const QString outer = makeArchive(
            work.path(), QStringLiteral("outer.zip"),
            {{QStringLiteral("inner.tar.gz"), readFile(inner)}, {QStringLiteral("notes.txt"), "n"}},
            switches);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // Three dialogs, one for each step named above.
        if (!password.isEmpty())
            app.answerDialogs(
                {typePassword(password, true), typePassword(password, true), typePassword(password, true)});
        QVERIFY(app.run(state._open(outer)));
        // notes.txt is previewed first.
        state._activateRow(QStringLiteral("notes.txt"), false);
        QTRY_COMPARE(app.opened.size(), 1);
        QTRY_VERIFY(!state.taskModel().busy());
        // Then the inner archive is opened from the outer one.
        state._activateRow(QStringLiteral("inner.tar.gz"), false);
        QTRY_COMPARE(state.session().outerArchives().size(), 1);
        QTRY_VERIFY(!state.taskModel().busy());
        const QByteArray edited("notes, edited");
        // The preview is edited on disk while the inner archive is shown.
        writeFile(app.opened.constFirst(), edited);
        QTRY_VERIFY(state.taskModel().saveBackOffer().has_value());
        // _saveBack writes into the outer archive.
        QVERIFY(app.run(state._saveBack()));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "archiveChanged")));
        // The inner archive is still shown, with its member.
        QCOMPARE(QFileInfo(*state.session().path()).fileName(), QStringLiteral("inner.tar.gz"));
        QCOMPARE(state.session().folderIndex()->scan().entries.constFirst().path, QStringLiteral("in.txt"));
        // Back to the outer archive, level 0.
        state._backToOuter(0);
        QCOMPARE(state.session().path(), std::optional<QString>(outer));
        qint64 listedSize = -1;
        for (const ArchiveEntry &entry : state.session().scan()->entries)
            if (entry.path == QLatin1String("notes.txt"))
                listedSize = entry.size;
        // notes.txt is listed at its edited size.
        QCOMPARE(listedSize, qint64(edited.size()));
        // The index and the listing agree.
        QCOMPARE(state.session().folderIndex()->scan().entries.size(),
                 state.session().scan()->entries.size());
        if (password.isEmpty())
            return;
        QVERIFY(app.dialogsAnswered());
        // The new member went in under the archive's password, as the others are.
        const CommandResult listing = runCommand(sevenZip(), {QStringLiteral("l"), QStringLiteral("-slt"),
                                                              QStringLiteral("-p") + password, outer});
        // Both members, the new notes.txt included, are encrypted.
        QCOMPARE(listing.output.count("Encrypted = +"), 2);
        QCOMPARE(listing.output.count("Encrypted = -"), 0);
    }

    // Closing the window's archive three levels deep removes every copy made on the way in.
    void closingRemovesEveryNestedCopy() {
        QTemporaryDir work;
        // deep.tar inside inner.7z inside outer.zip.
        const QString deep = makeArchive(work.path(), QStringLiteral("deep.tar"),
                                         {{QStringLiteral("bottom.txt"), "b"}}, {QStringLiteral("-ttar")});
        const QString middle =
            makeArchive(work.path(), QStringLiteral("inner.7z"),
                        {{QStringLiteral("deep.tar"), readFile(deep)}}, {QStringLiteral("-t7z")});
        const QString outer =
            makeArchive(work.path(), QStringLiteral("outer.zip"),
                        {{QStringLiteral("inner.7z"), readFile(middle)}}, {QStringLiteral("-tzip")});
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(outer)));
        QWidget *window = app.root->window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Each level is opened from the one before.
        state._activateRow(QStringLiteral("inner.7z"), false);
        QTRY_COMPARE(state.session().outerArchives().size(), 1);
        QTRY_VERIFY(!state.taskModel().busy());
        state._activateRow(QStringLiteral("deep.tar"), false);
        QTRY_COMPARE(state.session().outerArchives().size(), 2);
        QTRY_VERIFY(!state.taskModel().busy());
        QCOMPARE(state.session().folderIndex()->scan().entries.constFirst().path,
                 QStringLiteral("bottom.txt"));
        QCOMPARE(pathSegments(app), (QStringList{QStringLiteral("outer.zip"), QStringLiteral("inner.7z"),
                                                 QStringLiteral("deep.tar")}));
        QCOMPARE(window->windowTitle(), QStringLiteral("deep.tar — ") + t(state, "name"));
        // Each level's copy folder.
        const QStringList copies = {state.session().outerArchives().at(0).innerFolder,
                                    state.session().outerArchives().at(1).innerFolder};
        for (const QString &copy : copies)
            QVERIFY(QFileInfo::exists(copy));
        // Ctrl+W closes every level and removes each copy.
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(state.page(), 0);
        QVERIFY(!state.session().path() && state.session().outerArchives().isEmpty());
        for (const QString &copy : copies)
            QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(state.previewFolders().isEmpty());
        QCOMPARE(window->windowTitle(), t(state, "name"));
    }

    // ---- Dragging members out ----

    void draggedRowsCarryTheirExtractedFiles_data() {
        QTest::addColumn<bool>("heldToTheEnd");
        QTest::newRow("the button held until the files are out") << true;
        QTest::newRow("let go before the files are out") << false;
    }
    void draggedRowsCarryTheirExtractedFiles() {
        QFETCH(bool, heldToTheEnd);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // The window must be exposed, since the drag goes through its window handle.
        QVERIFY(QTest::qWaitForWindowExposed(&app.view));
        QVERIFY(app.run(state._open(m_plain)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        // Watching from before the drag starts.
        DragWatcher drags;
        state._selectRows({QStringLiteral("a"), QStringLiteral("top.txt")});
        // A drag from top.txt carries the whole selection.
        const QPoint at = pressAndDrag(table, model->rowOfPath(QStringLiteral("top.txt")));
        // The files come out first, as a task of their own.
        QVERIFY(state.taskModel().busy());
        if (!heldToTheEnd)
            letGo(table, at);
        QTRY_VERIFY(!state.taskModel().busy());
        // One preview folder holds what came out.
        QCOMPARE(state.previewFolders().size(), 1);
        const QString folder = state.previewFolders().constFirst();
        QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("vorodorez-preview-")));
        // What came out went through the staging and placing of any extraction: exactly these, these bytes.
        QCOMPARE(filesBelow(folder), (QStringList{QStringLiteral("a/b/c.txt"), QStringLiteral("top.txt")}));
        QCOMPARE(readFile(folder + QStringLiteral("/a/b/c.txt")), QByteArray("deep"));
        QCOMPARE(readFile(folder + QStringLiteral("/top.txt")), QByteArray("top"));
        if (!heldToTheEnd) {
            // After pending events, no drag was made.
            drainEvents();
            QVERIFY(drags.urls.isEmpty());
            // The notice tells that the drag was let go, with the folder as output.
            QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "dragReleased")));
            QCOMPARE(state.taskModel().lastOutputFolder(), std::optional<QString>(folder));
            return;
        }
        // Held to the end: one drag.
        QTRY_COMPARE(drags.urls.size(), 1);
        // It offers a URI list.
        QVERIFY(drags.formats.constFirst().contains(QStringLiteral("text/uri-list")));
        // One URL per row, a folder's own rather than one per file below it.
        QStringList offered;
        for (const QUrl &url : drags.urls.constFirst()) {
            QVERIFY(url.isLocalFile());
            offered.append(url.toLocalFile());
        }
        offered.sort();
        // The folder a and top.txt, in the preview folder.
        QCOMPARE(offered, (QStringList{folder + QStringLiteral("/a"), folder + QStringLiteral("/top.txt")}));
        letGo(table, at);
    }

    // An empty folder has no file below it to be named by: its row is offered all the same.
    void draggedEmptyFolderIsOffered() {
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("src/x.txt")), "x");
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("src/empty"))));
        const QString archive = work.filePath(QStringLiteral("folders.zip"));
        // The zip holds x.txt and the empty folder.
        QCOMPARE(runCommand(sevenZip(), {"a", "-tzip", "--", archive, "x.txt", "empty"}, {},
                            work.filePath(QStringLiteral("src")))
                     .exitCode,
                 0);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(QTest::qWaitForWindowExposed(&app.view));
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        DragWatcher drags;
        state._selectRows({QStringLiteral("empty"), QStringLiteral("x.txt")});
        const QPoint at = pressAndDrag(table, model->rowOfPath(QStringLiteral("x.txt")));
        // The drag is read once it ends.
        QTRY_COMPARE(drags.urls.size(), 1);
        const QString folder = state.previewFolders().constFirst();
        QStringList offered;
        for (const QUrl &url : drags.urls.constFirst())
            offered.append(url.toLocalFile());
        offered.sort();
        QCOMPARE(offered,
                 (QStringList{folder + QStringLiteral("/empty"), folder + QStringLiteral("/x.txt")}));
        // The empty folder was made in the preview folder.
        QVERIFY(QFileInfo(folder + QStringLiteral("/empty")).isDir());
        letGo(table, at);
    }

    // Dragging rows of an unsafe archive follows the same rule as extracting a selection.
    void dragOutOfAnUnsafeArchive() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(QTest::qWaitForWindowExposed(&app.view));
        QVERIFY(app.run(state._open(m_traversal)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        DragWatcher drags;
        // Found rows of two folders, the unsafe one among them: refused whole, as "Extract selected" is.
        state._find(QStringLiteral("txt"));
        state._selectRows({QStringLiteral("../evil.txt"), QStringLiteral("good.txt")});
        app.answerDialogs({clickButton(QStringLiteral("closeButton"))});
        QPoint at = pressAndDrag(table, model->rowOfPath(QStringLiteral("good.txt")));
        // The refusal comes before any extraction.
        QTRY_VERIFY(!state.taskModel().busy());
        letGo(table, at);
        QCOMPARE(app.shownDialogs.last(),
                 t(state, "scan") + u'|' + t(state, "unsafeMember").arg(QStringLiteral("../evil.txt")));
        drainEvents();
        // No drag and no preview folder.
        QVERIFY(drags.urls.isEmpty());
        QVERIFY(state.previewFolders().isEmpty());

        // The harmless file alone comes out, and nothing else, once the user agrees as for "Extract
        // selected". The button is let go to answer, so the files wait in their folder, offered on the
        // banner.
        state._selectRows({QStringLiteral("good.txt")});
        app.answerDialogs({clickButton(QStringLiteral("continueButton"))});
        at = pressAndDrag(table, model->rowOfPath(QStringLiteral("good.txt")));
        QTRY_VERIFY(!state.taskModel().busy());
        letGo(table, at);
        // The consent dialog's title is the risks one.
        QCOMPARE(app.shownDialogs.last().section(u'|', 0, 0), t(state, "risks"));
        QCOMPARE(state.previewFolders().size(), 1);
        const QString folder = state.previewFolders().constFirst();
        QCOMPARE(filesBelow(folder), QStringList{QStringLiteral("good.txt")});
        // good.txt holds "data", as makeZipWithNames writes.
        QCOMPARE(readFile(folder + QStringLiteral("/good.txt")), QByteArray("data"));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "dragReleased")));
        QCOMPARE(state.taskModel().lastOutputFolder(), std::optional<QString>(folder));
        drainEvents();
        // No drag: the files wait in their folder.
        QVERIFY(drags.urls.isEmpty());
    }

    // ---- Drops and shut-down ----

    void drops_data() {
        // page is the page shown; busy holds a claim; folderFirst puts the fixtures folder first;
        // count is how many paths; expected is the outcome.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("folderFirst");
        QTest::addColumn<int>("count");        // how many of the three paths are dropped
        QTest::addColumn<QString>("expected"); // "opened", "source" or "ignored"
        QTest::newRow("one archive on home") << 0 << false << false << 1 << "opened";
        // A selection of several files is something to put into one archive, archives or not.
        QTest::newRow("three archives on home") << 0 << false << false << 3 << "source";
        // A folder among the paths makes them sources, on browse too.
        QTest::newRow("folder on browse") << 1 << false << true << 3 << "source";
        // Even an archive dropped on the create page is a source.
        QTest::newRow("archive on create") << 2 << false << false << 1 << "source";
        // A drop while busy is ignored.
        QTest::newRow("while busy") << 0 << true << false << 3 << "ignored";
    }
    void drops() {
        QFETCH(int, page);
        QFETCH(bool, busy);
        QFETCH(bool, folderFirst);
        QFETCH(int, count);
        QFETCH(QString, expected);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // The drop area is the content area.
        QCOMPARE(app.drop->area, app.find<QWidget>(QStringLiteral("contentArea")));
        state._showPage(page);
        // Held to the end of the test when busy.
        std::optional<TaskClaim> claim;
        if (busy)
            claim.emplace(state);
        const QString first = folderFirst ? m_fixtures.path() : m_plain;
        // The first count of the three paths.
        const QStringList dropped = QStringList{first, m_risky, m_mixed}.mid(0, count);
        Q_EMIT app.drop->dropped(dropped);
        if (expected == QStringLiteral("opened")) {
            QTRY_COMPARE(app.openedArchives, QStringList{m_plain});
            QTRY_VERIFY(!state.taskModel().busy());
            drainEvents();
            // Opened once and not queued again.
            QVERIFY(!state.taskModel().busy() && !state.queuedPath());
            QCOMPARE(app.openedArchives, QStringList{m_plain});
        } else if (expected == QStringLiteral("source")) {
            // The dropped paths become the sources, and the create page shows.
            QCOMPARE(state.createSources(), dropped);
            QCOMPARE(state.page(), 2);
            drainEvents();
            QVERIFY(app.openedArchives.isEmpty());
        } else {
            drainEvents();
            // Nothing is taken and the page stays.
            QVERIFY(state.createSources().isEmpty() && !state.queuedPath() && app.openedArchives.isEmpty());
            QCOMPARE(state.page(), page);
        }
    }

    // ---- Changing the open archive ----

    // A drop adds to the shown folder once the dialog naming the archive is confirmed; F2 renames and
    // Delete deletes the selected row. After each change the archive is listed again in the same folder.
    void changesFromTheBrowsePage() {
        // The copy has a space in its name and is made fresh, since the fixtures folder is shared
        // by the whole run.
        const QString archive = m_fixtures.path() + QStringLiteral("/changes/plain copy.zip");
        QDir().mkpath(QFileInfo(archive).path());
        QFile::remove(archive);
        QVERIFY(QFile::copy(m_plain, archive));
        writeFile(m_fixtures.path() + QStringLiteral("/changes-src/new.txt"), "dropped");
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        // The keys are shortcuts of the window, which takes them only while it is shown and active.
        QWidget *window = app.root->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        // Row 0 is the folder a.
        doubleClickRow(table, 0);
        QCOMPARE(state.session().folder(), QStringLiteral("a/"));
        // The paths shown, top to bottom.
        const auto rows = [model] {
            QStringList paths;
            for (int row = 0; row < model->rowCount(); ++row)
                paths << model->pathAt(row);
            return paths;
        };

        // Cancelled, the drop changes nothing.
        app.answerDialogs({clickButton(QStringLiteral("cancelButton"))});
        const QByteArray before = readFile(archive);
        // The drop asks first. Cancelled, it leaves the archive's bytes as they were.
        Q_EMIT app.drop->dropped({m_fixtures.path() + QStringLiteral("/changes-src/new.txt")});
        QTRY_VERIFY(app.dialogsAnswered() && !state.taskModel().busy());
        QCOMPARE(readFile(archive), before);
        // The dialog names the archive's file.
        QCOMPARE(app.shownDialogs.constLast(),
                 t(state, "addToArchive") + u'|' +
                     t(state, "addConfirm").arg(QStringLiteral("plain copy.zip")));

        app.answerDialogs({clickButton(QStringLiteral("confirmButton"))});
        Q_EMIT app.drop->dropped({m_fixtures.path() + QStringLiteral("/changes-src/new.txt")});
        // Confirmed, new.txt goes into the shown folder a/, and the list follows.
        QTRY_COMPARE(rows(), (QStringList{"a/b", "a/new.txt"}));
        QTRY_VERIFY(!state.taskModel().busy());
        QCOMPARE(state.session().folder(), QStringLiteral("a/"));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "archiveChanged")));

        // A closed dialog leaves no window active under the offscreen platform: the keys need one.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        table->setFocus();
        // Row 1 is a/new.txt.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 1).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("a/new.txt")});
        // The rename dialog starts with the name and is given renamed.txt.
        app.answerDialogs({[](QDialog *dialog) {
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("newName"));
            QCOMPARE(field->text(), QStringLiteral("new.txt"));
            field->setText(QStringLiteral("renamed.txt"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("confirmButton")),
                              Qt::LeftButton);
        }});
        QTest::keyClick(table, Qt::Key_F2);
        QTRY_COMPARE(rows(), (QStringList{"a/b", "a/renamed.txt"}));
        QTRY_VERIFY(!state.taskModel().busy());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowRect(table, 0).center());
        QCOMPARE(state.session().selectedPaths(), QStringList{QStringLiteral("a/b")});
        app.answerDialogs({clickButton(QStringLiteral("confirmButton"))});
        // Delete removes a/b and c.txt below it.
        QTest::keyClick(table, Qt::Key_Delete);
        QTRY_COMPARE(rows(), QStringList{"a/renamed.txt"});
        QTRY_VERIFY(!state.taskModel().busy());
        QCOMPARE(state.session().folder(), QStringLiteral("a/"));
        const CommandResult listing =
            runCommand(sevenZip(), {QStringLiteral("l"), QStringLiteral("-ba"), archive});
        // 7zz's own listing agrees.
        QVERIFY(listing.output.contains("a/renamed.txt") && !listing.output.contains("c.txt"));

        // Every row at the top: the archive would be left with no member, which would not open again.
        // Refused before the question, the archive as it was.
        state._showFolder(QString());
        state._selectRows({QStringLiteral("a"), QStringLiteral("top.txt")});
        const QByteArray whole = readFile(archive);
        const qsizetype dialogsBefore = app.shownDialogs.size();
        QVERIFY(app.run(state._deleteSelected()));
        QCOMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "deleteEverything")));
        QVERIFY(state.taskModel().noticeIsFailure());
        QCOMPARE(app.shownDialogs.size(), dialogsBefore);
        QCOMPARE(readFile(archive), whole);
        // The rows are unchanged.
        QCOMPARE(rows(), (QStringList{"a", "top.txt"}));
    }

    // A previewed file edited on disk is offered back; saving it writes it into the archive, which then
    // lists the new size.
    void editedPreviewIsSavedBack() {
        // A fresh copy in a folder of its own.
        const QString archive = m_fixtures.path() + QStringLiteral("/saveback/plain.zip");
        QDir().mkpath(QFileInfo(archive).path());
        QFile::remove(archive);
        QVERIFY(QFile::copy(m_plain, archive));
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(archive)));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        // Row 1 is top.txt.
        doubleClickRow(table, 1);
        QTRY_COMPARE(app.opened.size(), 1);
        QTRY_VERIFY(!state.taskModel().busy());
        // Nothing is offered before an edit.
        QVERIFY(!state.taskModel().saveBackOffer());
        const QByteArray edited("top, edited and longer");
        writeFile(app.opened.constFirst(), edited);
        // The offer comes once the file changes on disk.
        QTRY_VERIFY(state.taskModel().saveBackOffer().has_value());
        // The notice asks whether to save into plain.zip.
        QCOMPARE(state.taskModel().notice(),
                 std::optional<QString>(t(state, "saveBackAsk").arg(QStringLiteral("plain.zip"))));
        auto *button = app.find<QPushButton>(QStringLiteral("saveBackButton"));
        QTRY_VERIFY(button && button->isVisible());
        // Saving rewrites the archive and lists it again.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(state.taskModel().notice(), std::optional<QString>(t(state, "archiveChanged")));
        qint64 listedSize = -1;
        for (const ArchiveEntry &entry : state.session().scan()->entries)
            if (entry.path == QLatin1String("top.txt"))
                listedSize = entry.size;
        QCOMPARE(listedSize, qint64(edited.size()));
        // -so writes the member to standard output, which must be the edited bytes.
        QCOMPARE(runCommand(sevenZip(),
                            {QStringLiteral("x"), QStringLiteral("-so"), archive, QStringLiteral("top.txt")})
                     .output,
                 edited);
    }

    // Destroying the App mid-task ends its archiver child, removes its preview folder and lets the
    // task finish quietly.
    void closingStopsTheTaskAndDeletesPreviews() {
        const QString archive = bigArchive();
        // On the heap, so it can be destroyed in the middle of the task.
        auto app = std::make_unique<AppHarness>();
        ArchiveAppState &state = *app->state;
        QVERIFY(app->run(state._open(archive)));
        state._selectRow(QStringLiteral("noise.bin"));
        // Kept, not detached, so its end can be checked below.
        QCoro::Task<> extraction = state._extract(true, true);
        qint64 child = 0;
        QStringList previews;
        QVERIFY(actAtFirstEventWhen(
            [&] {
                // Waits until the child has a process id.
                return state.engine().runningProcess() && state.engine().runningProcess()->processId() > 0;
            },
            [&] {
                child = state.engine().runningProcess()->processId();
                // The preview folder the task made.
                previews = state.previewFolders();
            }));
        QCOMPARE(previews.size(), 1);
        const QString preview = previews.constFirst();
        QVERIFY(QFileInfo::exists(preview));
        // Destroying the harness closes the App.
        app.reset();
        // The preview folder is gone at once.
        QVERIFY(!QFileInfo::exists(preview));
        // The child is gone or a zombie: " Z " is its state in /proc's stat line.
        QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(child)) ||
                    readFile(QStringLiteral("/proc/%1/stat").arg(child)).contains(" Z "));
        // The task itself comes to its end with its window gone, and keeps its failures to itself.
        QVERIFY(!finish(std::move(extraction)).error);
    }
};

// QTEST_MAIN gives the tests a full QApplication, as widgets need.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"

/*
 * Checks the archive app's accessibility with Qt Test: WCAG contrast of every style-sheet colour
 * in both schemes, accessible names on every reachable control in each language, focus returning
 * after dialogs, what screen readers read, keyboard-only use, menu mnemonics and the list at the
 * smallest window size. initTestCase packs three archives once with the 7zz helper into a
 * temporary folder that lives for the whole run, and the tests share them through member paths.
 * init deletes the stored settings folder under XDG_CONFIG_HOME before each test function and data
 * row, so no stored choice carries over between tests. Most tests build a fresh AppHarness, drive
 * ArchiveAppState through its underscore-prefixed calls or simulated keys and clicks, and find
 * widgets by object name. The helpers in the anonymous namespace compute contrast, collect Tab
 * stops and unnamed controls, and type into Qt's own file dialog.
 */
#include "app/AppStyle.h"
#include "app/ArchiveAppState.h"
#include "app/BrowseModel.h"
#include "app/BrowseTable.h"
#include "app/CreateFlow.h"
#include "app/TaskClaim.h"
#include "app/WindowMenus.h"
#include "embedding/QtFileDialogs.h"
#include "settings/AllowedValues.h"
#include "settings/ExtractionChoices.h"
#include "tests/app/AppHarness.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

using namespace vorodorez;
using namespace vorodorez::testing;

namespace {

// Looks up a translated text by key in the state's current language, so expectations hold
// whichever language is chosen.
QString t(const ArchiveAppState &state, const char *key) {
    return state._t(QLatin1String(key));
}

// Writes the files (name -> content) into a fresh folder and packs its content with 7zz.
QString makeArchive(const QString &folder, const QString &name,
                    const QList<std::pair<QString, QByteArray>> &files, const QStringList &switches) {
    // The files go into a sibling folder such as folder/src-trip.zip, kept apart from the archive
    // itself.
    const QString source = folder + QStringLiteral("/src-") + name;
    // Paths may hold subfolders, as docs/readme.txt does, which become folders inside the archive.
    for (const auto &[path, content] : files)
        writeFile(source + QLatin1Char('/') + path, content);
    const QString archive = folder + QLatin1Char('/') + name;
    // 7zz runs with source as its working folder and adds ".", so member paths start below src-…
    // rather than with it; -bso0 and -bsp0 silence output and progress, and the caller's switches
    // (format, encryption) come before the archive name. The exit code is not checked here;
    // initTestCase checks that each archive exists.
    runCommand(helperPath(QStringLiteral("7zz")),
               QStringList{QStringLiteral("a"), QStringLiteral("-bso0"), QStringLiteral("-bsp0")} + switches +
                   QStringList{archive, QStringLiteral(".")},
               {}, source);
    return archive;
}

// Relative luminance and contrast ratio as WCAG 2.2 defines them.
double luminance(const QColor &colour) {
    // Turns one sRGB channel in 0..1 (from redF and the others) into linear light: a straight
    // segment below 0.04045, a 2.4 power above it. For example, 0.5 gives ((0.555)/1.055)^2.4 ≈
    // 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b) {
    const double x = luminance(a);
    const double y = luminance(b);
    // The result does not depend on argument order and runs from 1:1 for equal colours to 21:1 for
    // black on white ((1 + 0.05) / (0 + 0.05)).
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Used only to label failure messages.
QString schemeName(appstyle::Scheme scheme) {
    return scheme == appstyle::Scheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// What Tab can reach in the window as it shows now.
QList<QWidget *> tabStops(QWidget *window) {
    QList<QWidget *> stops;
    // findChildren returns every descendant, not only direct children. The window() check drops
    // widgets inside other top-level windows parented here, such as dialogs and popups. The result
    // is in findChildren's order, not Tab order, and callers only use it as a set.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden and disabled widgets do not count, so the result depends on which page and which
        // banner are showing at the time of the call.
        if (widget->window() == window && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    }
    return stops;
}

// Used in failure messages, for example "conflictBox (QComboBox)".
QString describe(const QWidget *widget) {
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QLatin1String(widget->metaObject()->className()));
}

bool hasLabel(QWidget *widget) {
    // An explicit accessible name counts as a label on its own.
    if (!widget->accessibleName().isEmpty())
        return true;
    // The whole top-level window is searched, so a buddy label can sit anywhere in the same
    // window. A buddy label with empty text does not count.
    for (const QLabel *label : widget->window()->findChildren<QLabel *>())
        if (label->buddy() == widget && !label->text().isEmpty())
            return true;
    return false;
}

// The controls assistive technology would read without a name, or by a placeholder or a current value.
QStringList unnamedControls(QWidget *window) {
    QStringList unnamed;
    for (QWidget *widget : tabStops(window)) {
        // A widget with no accessible interface gets an empty name and is reported as having none.
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(widget);
        const QString name = reading ? reading->text(QAccessible::Name).trimmed() : QString();
        // Only line edits and combo boxes get the label check. For these, a non-empty name alone
        // is not enough, because it could come from a placeholder or the current value.
        const bool field = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget);
        if (name.isEmpty())
            unnamed.append(describe(widget) + QStringLiteral(": no name"));
        else if (field && !hasLabel(widget))
            unnamed.append(describe(widget) + QStringLiteral(": named only by \"") + name + u'"');
    }
    return unnamed;
}

// Relative paths of the files below a folder, sorted.
QStringList filesBelow(const QString &folder) {
    QStringList files;
    // Hidden files count too, and subfolders are walked. Only files are listed, so an empty folder
    // leaves no trace. Entries look like "trip/alpha.txt".
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorting makes the result comparable with a literal list, whatever order the iterator walks
    // in.
    files.sort();
    return files;
}

// The process's working folder for a while, put back however the test ends.
struct WorkingFolder {
    // before is filled in the initializer list, before setCurrent changes the working folder.
    explicit WorkingFolder(const QString &folder) : before(QDir::currentPath()) { QDir::setCurrent(folder); }
    // Runs when the object goes out of scope, so the folder is restored even when a failed QVERIFY
    // returns early from the test.
    ~WorkingFolder() { QDir::setCurrent(before); }
    QString before;
};

QWidget *focused() {
    return QApplication::focusWidget();
}

bool activate(QWidget *window) {
    window->activateWindow();
    // Returns false if the window is not active within QTest's default timeout.
    return QTest::qWaitForWindowActive(window);
}

QFileDialog *awaitFileDialog() {
    QFileDialog *dialog = nullptr;
    // qWaitFor processes events and retries the lookup until it succeeds or times out, so a dialog
    // that opens only after the triggering key has been handled is still found.
    const bool shown = QTest::qWaitFor([&dialog] {
        dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
    });
    // Returns null on timeout; callers QVERIFY the result.
    return shown ? dialog : nullptr;
}

// Types into the file dialog's name field, where its focus starts, and confirms with Return. Says where
// the focus was when it was elsewhere.
QString typeInto(QFileDialog *dialog, const QString &text) {
    // fileNameEdit is the object name of the name field in Qt's widget-based file dialog. A dialog
    // without it, such as a native one, ends the check here with a message.
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!field)
        return QStringLiteral("no name field");
    // The focus is recorded before typing, because keyClicks sends events straight to the field
    // and would succeed wherever the focus really was.
    const QString focus = dialog->focusWidget() ? describe(dialog->focusWidget()) : QStringLiteral("nothing");
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    // An empty result means success. The field may lose focus once Return closes the dialog, so
    // having had focus before typing also passes.
    return field->hasFocus() || focus == describe(field) ? QString()
                                                         : QStringLiteral("the focus was on ") + focus;
}

} // namespace

// Each private slot is one test; Qt Test runs initTestCase once, then each test (once per data
// row) with init before it.
class AccessibilityTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_fixtures;
    // A zip archive with a docs folder holding readme.txt and three top-level files: alpha, beta
    // and gamma.
    QString m_trip;
    // A 7z archive holding plain.txt, setup.pdf.exe, and a password-protected locked.txt added
    // afterwards. The member names can be read without the password.
    QString m_mixed;
    // A 7z archive with encrypted headers, so even listing it needs the password.
    QString m_locked;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_fixtures.isValid());
        const QString folder = m_fixtures.path();
        // The -t switch sets each archive's format, independent of the file name.
        m_trip = makeArchive(folder, QStringLiteral("trip.zip"),
                             {{QStringLiteral("docs/readme.txt"), "read me"},
                              {QStringLiteral("alpha.txt"), "first"},
                              {QStringLiteral("beta.txt"), "second"},
                              {QStringLiteral("gamma.txt"), "third"}},
                             {QStringLiteral("-tzip")});
        m_mixed =
            makeArchive(folder, QStringLiteral("mixed.7z"),
                        {{QStringLiteral("plain.txt"), "open"}, {QStringLiteral("setup.pdf.exe"), "MZ"}},
                        {QStringLiteral("-t7z")});
        // Written outside the mixed archive's source folder, so it becomes a separate member added
        // in a second step.
        writeFile(folder + QStringLiteral("/extra/locked.txt"), "closed");
        // The second 7zz call adds to the existing mixed.7z. -psecret without -mhe encrypts only
        // this member's data, and running in the extra folder stores it as plain locked.txt. A
        // non-zero exit code fails the whole run.
        QCOMPARE(runCommand(helperPath(QStringLiteral("7zz")),
                            {QStringLiteral("a"), QStringLiteral("-bso0"), QStringLiteral("-psecret"),
                             m_mixed, QStringLiteral("locked.txt")},
                            {}, folder + QStringLiteral("/extra"))
                     .exitCode,
                 0);
        // -mhe=on also encrypts the member list, which makes opening this archive ask for the
        // password.
        m_locked =
            makeArchive(folder, QStringLiteral("locked.7z"), {{QStringLiteral("inner.txt"), "hidden"}},
                        {QStringLiteral("-t7z"), QStringLiteral("-mhe=on"), QStringLiteral("-psecret")});
        QVERIFY(QFile::exists(m_trip) && QFile::exists(m_mixed) && QFile::exists(m_locked));
    }

    void init() {
        // Runs before every test function and data row, so each harness starts with no stored
        // choice and takes the defaults.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/VORODOREZ Archive"))
            .removeRecursively();
    }

    // ---- Colours ----

    // Every colour of the style sheet against what it is drawn on, in both schemes: text 4.5:1, control
    // edges and states 3:1, a disabled text fainter than the enabled one but still there.
    void everyColourPairReachesItsRatio() {
        // Failures are collected rather than checked one by one, so a single run reports every
        // pair that falls short.
        QStringList failures;
        for (const appstyle::Scheme scheme : {appstyle::Scheme::dark, appstyle::Scheme::light}) {
            for (const appstyle::ColourPair &pair : appstyle::colourPairs()) {
                const QColor foreground = appstyle::colour(scheme, pair.foreground);
                const QColor background = appstyle::colour(scheme, pair.background);
                // An invalid colour stops the test at once, naming the pair, since its ratio would
                // mean nothing.
                QVERIFY2(foreground.isValid() && background.isValid(), qPrintable(pair.what));
                const double ratio = contrast(foreground, background);
                // The regular text colour on the same background is the level that a disabled pair
                // must stay below.
                const double enabled = contrast(appstyle::colour(scheme, QStringLiteral("text")), background);
                // Text needs 4.5:1 and controls 3:1. Disabled text must be strictly below the
                // enabled text yet at least 1.5:1, and any other kind passes. For example, #777777
                // on white is about 4.48:1 and would fail as text.
                const bool reached = pair.kind == appstyle::PairKind::text      ? ratio >= 4.5
                                     : pair.kind == appstyle::PairKind::control ? ratio >= 3.0
                                     : pair.kind == appstyle::PairKind::disabled
                                         ? ratio < enabled && ratio >= 1.5
                                         : true;
                if (!reached)
                    failures.append(
                        QStringLiteral("%1 %2: %3 on %4 is %5:1")
                            .arg(schemeName(scheme), pair.what, foreground.name(), background.name())
                            .arg(ratio, 0, 'f', 2));
            }
            // The symbols drawn once, whatever the scheme, stand out from every surface they sit on.
            for (const QColor &graphic : appstyle::graphicColours())
                for (const QString &surface : appstyle::graphicSurfaces()) {
                    const double ratio = contrast(graphic, appstyle::colour(scheme, surface));
                    if (ratio < 3.0)
                        failures.append(QStringLiteral("%1 symbol %2 on %3 is %4:1")
                                            .arg(schemeName(scheme), graphic.name(), surface)
                                            .arg(ratio, 0, 'f', 2));
                }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // No colour reaches the style sheet outside the checked pairs: each named colour is in one, and the
    // sheet holds no colour that is not named.
    void theSheetHoldsOnlyCheckedColours() {
        // Collects every name used on either side of any pair; a name may appear more than once.
        QStringList paired;
        for (const appstyle::ColourPair &pair : appstyle::colourPairs())
            paired << pair.foreground << pair.background;
        for (const QString &name : appstyle::colourNames())
            QVERIFY2(paired.contains(name), qPrintable(name + QStringLiteral(" is in no checked pair")));
        // Matches hex literals of 3 to 8 digits; \b keeps a match from ending inside a longer hex
        // run.
        static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{3,8}\\b"));
        for (const appstyle::Scheme scheme : {appstyle::Scheme::dark, appstyle::Scheme::light}) {
            const QString sheet = appstyle::styleSheet(scheme);
            // Per its message, an '@' left in the finished sheet stands for a colour that got no
            // value.
            QVERIFY2(!sheet.contains(u'@'),
                     qPrintable(schemeName(scheme) + QStringLiteral(": a colour has no value")));
            QStringList named;
            // QColor::name gives lower-case #rrggbb, so matches are lower-cased before comparing.
            // A short #abc or an alpha form in the sheet never matches and fails.
            for (const QString &name : appstyle::colourNames())
                named.append(appstyle::colour(scheme, name).name());
            for (const QRegularExpressionMatch &match : hex.globalMatch(sheet))
                QVERIFY2(named.contains(match.captured().toLower()), qPrintable(match.captured()));
        }
    }

    // A disabled menu item is drawn fainter than an enabled one, never brighter.
    void disabledItemsLookDisabled_data() {
        // The scheme is stored as an int, so the column needs no registered enum type.
        QTest::addColumn<int>("scheme");
        QTest::newRow("dark") << int(appstyle::Scheme::dark);
        QTest::newRow("light") << int(appstyle::Scheme::light);
    }
    void disabledItemsLookDisabled() {
        QFETCH(int, scheme);
        const auto chosen = appstyle::Scheme(scheme);
        QMenu menu;
        // Palette and sheet are applied together, as they are for the app.
        menu.setPalette(appstyle::palette(chosen));
        menu.setStyleSheet(appstyle::styleSheet(chosen));
        QAction *enabled = menu.addAction(QStringLiteral("Extract selected"));
        QAction *disabled = menu.addAction(QStringLiteral("Extract selected"));
        disabled->setEnabled(false);
        // Polishing applies the style sheet before sizeHint is measured. Without it the size and
        // grab could reflect the unstyled menu.
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        // grab renders the menu into a pixmap without it being shown on screen.
        const QImage image = menu.grab().toImage();
        // The check assumes items are drawn on the raised colour.
        const QColor background = appstyle::colour(chosen, QStringLiteral("raised"));
        // The strongest ink of an item: its text's colour against the menu's.
        const auto ink = [&](QAction *action) {
            // Clipping to the image guards against geometry reaching past the grabbed pixels.
            const QRect area = menu.actionGeometry(action).intersected(image.rect());
            // Starts at 1, the ratio of the background to itself. Every pixel counts, so the peak
            // is the item's most contrasting text pixel, not an anti-aliased edge.
            double strongest = 1;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
            return strongest;
        };
        const double on = ink(enabled);
        const double off = ink(disabled);
        // Enabled ink must reach the text threshold. Disabled ink must be strictly fainter yet
        // above 1.2, so it stays visible. For example, on 7.0 with off 2.5 passes, and off 1.1
        // fails.
        QVERIFY2(on >= 4.5, qPrintable(QString::number(on)));
        QVERIFY2(off < on && off > 1.2, qPrintable(QStringLiteral("%1 against %2").arg(off).arg(on)));
    }

    // The choice in the settings page is stored with the device's choices and applied at once; "as the
    // system" follows the desktop's palette.
    void coloursFollowTheChoice() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // No choice is stored after init, so the starting scheme must match the desktop's palette.
        const bool desktopDark = appstyle::desktopPaletteIsDark();
        QCOMPARE(appstyle::scheme(), desktopDark ? appstyle::Scheme::dark : appstyle::Scheme::light);
        // Page 3 is the settings page, as in the Tab test's data rows.
        state._showPage(3);
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("colours-schemeLight")), Qt::LeftButton);
        QCOMPARE(appstyle::scheme(), appstyle::Scheme::light);
        // The choice reaches the application palette as well as the root's style sheet.
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 appstyle::colour(appstyle::Scheme::light, QStringLiteral("surface")));
        QVERIFY(app.root->styleSheet().contains(
            appstyle::colour(appstyle::Scheme::light, QStringLiteral("surface")).name()));
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("colours-schemeDark")), Qt::LeftButton);
        QCOMPARE(appstyle::scheme(), appstyle::Scheme::dark);
        QVERIFY(app.find<QPushButton>(QStringLiteral("colours-schemeDark"))->isChecked());
        // Retried until the stored file holds dark, since the write is not taken to be done at
        // once.
        QTRY_COMPARE(finish(ExtractionChoices::load(state.extractionFile())).value->colours,
                     ExtractionChoices::Colours::dark);
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("colours-schemeSystem")), Qt::LeftButton);
        // Going back to the system setting returns to whatever the desktop gives, dark or light.
        QCOMPARE(appstyle::scheme(), desktopDark ? appstyle::Scheme::dark : appstyle::Scheme::light);
    }

    // ---- Names ----

    // Every control Tab reaches has a name in each language, on every page, with a banner up and a
    // folder open; fields and lists are named by their labels, not by a placeholder or a value.
    void everyControlIsNamedInEveryLanguage() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // An open archive fills the browse page; the notice with a folder shows the banner with
        // its controls.
        QVERIFY(app.run(state._open(m_mixed)));
        state._showNotice(t(state, "done"), QDir::tempPath());
        QWidget *window = app.root->window();
        QStringList failures;
        // Language changes apply in place, so all texts are rechecked on the same window.
        for (const QString &language : languageCodes()) {
            state._chooseLanguage(language);
            for (int page = 0; page <= 3; ++page) {
                state._showPage(page);
                // Lets layouts and visibility settle after the page switch, since tabStops reads
                // isVisible.
                drainEvents();
                for (const QString &unnamed : unnamedControls(window))
                    failures.append(QStringLiteral("%1, page %2: %3").arg(language).arg(page).arg(unnamed));
            }
            // The create page is checked once more with 7z chosen, so the page as it shows for
            // that format is covered too. Those failures carry "7z" in place of a page number.
            state._showPage(2);
            state.createFlow().chooseFormat(QStringLiteral("7z"));
            for (const QString &unnamed : unnamedControls(window))
                failures.append(QStringLiteral("%1, 7z: %2").arg(language, unnamed));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // The dialogs name their controls, and however a dialog ends the window is active again with a
    // control focused.
    void dialogsAreNamedAndGiveTheFocusBack_data() {
        // Five flows, each ended two ways (reject() or the Escape key), make ten rows.
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("escape");
        for (const char *flow : {"password", "rename", "delete", "consent", "account"}) {
            QTest::addRow("%s, cancelled", flow) << QString::fromLatin1(flow) << false;
            QTest::addRow("%s, Escape", flow) << QString::fromLatin1(flow) << true;
        }
    }
    void dialogsAreNamedAndGiveTheFocusBack() {
        QFETCH(QString, flow);
        QFETCH(bool, escape);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QWidget *window = app.root->window();
        // The window must be active first, so the final check can see activation come back to it.
        QVERIFY(activate(window));
        // The password case opens the locked archive itself; the other flows need the mixed
        // archive open first.
        if (flow != QStringLiteral("password"))
            QVERIFY(app.run(state._open(m_mixed)));
        QStringList unnamed;
        bool answered = false;
        // The handler checks each dialog while it shows and then ends it. Its findings are read
        // only after the flow returns.
        app.answerDialogs({[&](QDialog *dialog) {
            if (!QTest::qWaitForWindowActive(dialog))
                unnamed.append(QStringLiteral("the dialog never became active"));
            unnamed += unnamedControls(dialog);
            answered = true;
            if (escape)
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            else
                dialog->reject();
        }});
        if (flow == QStringLiteral("password")) {
            // locked.7z has encrypted headers, so opening it asks for the password.
            app.run(state._open(m_locked));
        } else if (flow == QStringLiteral("rename") || flow == QStringLiteral("delete")) {
            state._selectRows({QStringLiteral("plain.txt")});
            // Both flows act on plain.txt, which is selected just before.
            app.run(flow == QStringLiteral("rename") ? state._renameSelected() : state._deleteSelected());
        } else if (flow == QStringLiteral("consent")) {
            // The consent case runs an extraction of the mixed archive into a throwaway folder.
            // The folder is removed when this branch ends.
            QTemporaryDir destination;
            state.setDestinationOverride(destination.path());
            app.run(state._extract());
        } else {
            app.run(state._accountDialog());
        }
        // Fails if the dialog never showed, which would otherwise let the name check pass with
        // nothing checked.
        QVERIFY(answered);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
        // Retried because activation comes back through the window system, not at once.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(focused() && focused()->window() == window && focused()->isVisible());
    }

    // What a screen reader hears of the sidebar, the options, the list's rows and the banner.
    void readingsForAssistiveTechnology() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_mixed)));

        // The pages are tabs of a list, the one showing selected.
        QAccessibleInterface *sidebar =
            QAccessible::queryAccessibleInterface(app.find<QWidget>(QStringLiteral("sidebar")));
        // The sidebar must report itself as a tab list for screen readers.
        QCOMPARE(sidebar->role(), QAccessible::PageTabList);
        // The sidebar has four entries, nav0 to nav3. With an archive open only nav1, the browse
        // page, is selected.
        for (int entry = 0; entry < 4; ++entry) {
            QAccessibleInterface *tab =
                QAccessible::queryAccessibleInterface(app.find<QWidget>(QStringLiteral("nav%1").arg(entry)));
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->state().selected, entry == 1);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(app.find<QWidget>(QStringLiteral("nav0")))
                     ->text(QAccessible::Name),
                 t(state, "home"));

        // A combo box is named by its label and read for its value.
        auto *conflict = app.find<QComboBox>(QStringLiteral("conflictBox"));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(conflict);
        // The name comes from the label's translated text, and the value is the current choice.
        QCOMPARE(box->text(QAccessible::Name), t(state, "conflict"));
        QCOMPARE(box->text(QAccessible::Value), conflict->currentText());

        // Each row says what its symbol shows: kind, lock, risks.
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        auto *model = qobject_cast<BrowseModel *>(table->model());
        // tableInterface is null when the view exposes no table, so the check stops here instead
        // of crashing on cellAt.
        QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
        QVERIFY(cells);
        // rowOfPath gives a negative row for an unknown path. That yields an empty string, so the
        // comparison fails with a readable difference instead of a bad cell lookup.
        const auto description = [&](const char *path, int column) {
            const int row = model->rowOfPath(QLatin1String(path));
            return row < 0 ? QString() : cells->cellAt(row, column)->text(QAccessible::Description);
        };
        QCOMPARE(description("plain.txt", 0), t(state, "kindFile"));
        // Column 2 carries the lock: the kind, a newline, then the encrypted note.
        QCOMPARE(description("locked.txt", 2), t(state, "kindFile") + u'\n' + t(state, "encryptedMember"));
        // Checked with contains, so the order of the two risks in the text is free.
        const QString flagged = description("setup.pdf.exe", 0);
        QVERIFY2(flagged.startsWith(t(state, "kindFile")) && flagged.contains(t(state, "riskProgram")) &&
                     flagged.contains(t(state, "riskDisguised")),
                 qPrintable(flagged));

        // The banner is an alert named by its notice. (Without a platform bridge, as here, Qt hands the
        // alert event to nobody; the walk over the accessibility bus shows it told.)
        state._showNotice(QStringLiteral("Nothing to do"));
        QAccessibleInterface *alert =
            QAccessible::queryAccessibleInterface(app.find<QWidget>(QStringLiteral("banner")));
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Nothing to do"));
        // The progress bar is named while a task runs.
        TaskClaim claim(state);
        QCOMPARE(QAccessible::queryAccessibleInterface(app.find<QWidget>(QStringLiteral("progressBar")))
                     ->text(QAccessible::Name),
                 t(state, "progress"));
        claim.release();
    }

    // ---- Keyboard ----

    // Tab goes through every control of each page once, from the sidebar down the page, and comes back to
    // where it started; Shift+Tab goes the same way back.
    void tabWalksEveryPageInReadingOrder_data() {
        // One row per page, numbered as _showPage takes them.
        QTest::addColumn<int>("page");
        QTest::newRow("home") << 0;
        QTest::newRow("browse") << 1;
        QTest::newRow("create") << 2;
        QTest::newRow("settings") << 3;
    }
    void tabWalksEveryPageInReadingOrder() {
        QFETCH(int, page);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // An open archive, a folder entered and a banner with a folder bring up as many controls
        // as possible.
        QVERIFY(app.run(state._open(m_trip)));
        state._enterFolder(QStringLiteral("docs"));
        state._showNotice(t(state, "done"), QDir::tempPath());
        state._showPage(page);
        QWidget *window = app.root->window();
        QVERIFY(activate(window));
        drainEvents();
        // The stops are gathered once, before walking, as the set every Tab cycle must cover.
        const QList<QWidget *> stops = tabStops(window);
        QWidget *start = app.find<QWidget>(QStringLiteral("nav0"));
        // The walk starts on the first sidebar entry, focused as Tab would focus it.
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget *> forward{start};
        // At most one press more than there are stops: enough to visit each stop and come back. A
        // cycle that never returns ends the loop and fails at the comparison below.
        for (qsizetype step = 0; step <= stops.size(); ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            if (focused() == start)
                break;
            // A repeat before reaching start again means Tab is stuck in a loop that leaves some
            // stops out.
            QVERIFY2(!forward.contains(focused()),
                     qPrintable(describe(focused()) + QStringLiteral(" twice")));
            forward.append(focused());
        }
        QCOMPARE(focused(), start);
        for (QWidget *stop : stops)
            QVERIFY2(forward.contains(stop), qPrintable(describe(stop) + QStringLiteral(" never reached")));

        // Down the content: no stop lies above the one before it.
        QWidget *content = app.root->findChild<QWidget *>(QStringLiteral("contentArea"));
        int lastTop = -1;
        QString last;
        for (QWidget *stop : std::as_const(forward)) {
            // Only stops inside the content area are checked for order; the sidebar and anything
            // outside it are skipped.
            if (!content->isAncestorOf(stop))
                continue;
            const int top = stop->mapTo(content, QPoint()).y();
            // A 2 px allowance lets controls on one row have slightly different tops. For example,
            // after a top of 100, 99 passes and 97 fails.
            QVERIFY2(top >= lastTop - 2, qPrintable(describe(stop) + QStringLiteral(" above ") + last));
            lastTop = top;
            last = describe(stop);
        }

        // Shift+Tab is pressed once less than the forward list is long. Reversing all but the
        // first entry must give the forward order back. For example, presses from s give [s, c, b,
        // a], and reversing after s gives [s, a, b, c].
        QList<QWidget *> backward{start};
        for (qsizetype step = 0; step < forward.size() - 1; ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
            backward.append(focused());
        }
        std::reverse(backward.begin() + 1, backward.end());
        QCOMPARE(backward, forward);
    }

    // Open through the dialog, select two members and extract them to a chosen folder: keys only.
    void openSelectAndExtractWithTheKeyboard() {
        ExtractionChoices asking;
        asking.place = ExtractionChoices::Place::askEachTime;
        // The choices file and its folder are written before the harness starts, so the app reads
        // askEachTime at start-up.
        QDir().mkpath(QFileInfo(ExtractionChoices::defaultFile()).absolutePath());
        writeFile(ExtractionChoices::defaultFile(), ExtractionChoices::encoded(asking));
        // The dialogs open in the archive's folder, where the names are typed as a person would type them.
        const QString home = QFileInfo(m_trip).absolutePath();
        const QString destination = home + QStringLiteral("/picked");
        QVERIFY(QDir().mkpath(destination));
        // Held to the end of the test. Relative names typed into the dialogs resolve against the
        // archive's folder.
        const WorkingFolder inHome(home);
        // Installs the QtFileDialogs plugin in the view's registry, so real QFileDialog windows
        // appear and can be driven by keys.
        const auto realDialogs = [](EmbeddingView &view) {
            view.registry()
                .registrarForPlugin(FileDialogs::pluginName())
                .registerPlugin(std::make_unique<QtFileDialogs>(&view));
        };
        AppHarness app({}, true, realDialogs);
        ArchiveAppState &state = *app.state;
        // The stored choices are read off the event loop: waited for, never assumed to be there at once.
        QTRY_COMPARE(state.extraction().place, ExtractionChoices::Place::askEachTime);
        QWidget *window = app.root->window();
        QVERIFY(activate(window));

        // Ctrl+O goes to the focused widget, or to the window if nothing has the focus.
        QTest::keyClick(focused() ? focused() : window, Qt::Key_O, Qt::ControlModifier);
        QFileDialog *open = awaitFileDialog();
        QVERIFY(open);
        // Only the archive's file name is typed, which works because the dialog starts in its
        // folder.
        const QString openFocus = typeInto(open, QFileInfo(m_trip).fileName());
        QVERIFY2(openFocus.isEmpty(), qPrintable(openFocus));
        QTRY_COMPARE(state.session().path(), std::optional<QString>(m_trip));
        // Waits for the opening task to finish before focus and rows are checked.
        QTRY_VERIFY(!state.taskModel().busy());
        // The window is active again, the list focused with its first row current.
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // After opening, the focus must land on the list without a click.
        QTRY_COMPARE(focused(), table);
        QCOMPARE(table->currentIndex().row(), 0);

        // Row 0 is the docs folder, so Down lands on alpha.txt and Shift+Down adds beta.txt.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(state.session().selectedPaths(),
                 (QStringList{QStringLiteral("alpha.txt"), QStringLiteral("beta.txt")}));
        // Ctrl+Shift+E extracts the selection. Because of askEachTime, it asks for a folder first.
        QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QFileDialog *folder = awaitFileDialog();
        QVERIFY(folder);
        const QString folderFocus = typeInto(folder, QStringLiteral("picked"));
        QVERIFY2(folderFocus.isEmpty(), qPrintable(folderFocus));
        QTRY_VERIFY(state.taskModel().notice().has_value() && !state.taskModel().busy());
        // Exactly the two selected files land directly in the chosen folder, with no subfolder
        // named after the archive.
        QCOMPARE(filesBelow(destination),
                 (QStringList{QStringLiteral("alpha.txt"), QStringLiteral("beta.txt")}));
        QCOMPARE(readFile(destination + QStringLiteral("/beta.txt")), QByteArray("second"));
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(focused() && focused()->window() == window);

        // Entering a folder makes its first row current too: Return goes in, Backspace comes out.
        QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_Return);
        // Folders are given with a trailing slash, and the archive's top level is an empty string.
        QCOMPARE(state.session().folder(), QStringLiteral("docs/"));
        QCOMPARE(table->currentIndex().row(), 0);
        QTest::keyClick(table, Qt::Key_Backspace);
        QCOMPARE(state.session().folder(), QString());
    }

    // The window's keys work while Find has the focus, though a text field would take Ctrl+E itself.
    void windowKeysWorkFromFind() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QVERIFY(app.run(state._open(m_trip)));
        QTemporaryDir destination;
        state.setDestinationOverride(destination.path());
        QWidget *window = app.root->window();
        QVERIFY(activate(window));
        // Ctrl+F is sent to the window, not the field, and must move the focus into Find.
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        auto *find = app.find<QLineEdit>(QStringLiteral("findField"));
        QCOMPARE(focused(), find);
        QTest::keyClicks(find, QStringLiteral("alpha"));
        // Ctrl+E pressed inside Find still extracts. The result is checked with contains, so other
        // files in the folder do not matter.
        QTest::keyClick(find, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(state.taskModel().notice().has_value() && !state.taskModel().busy());
        // This extraction puts members under a folder named after the archive, trip.
        QVERIFY(filesBelow(destination.path()).contains(QStringLiteral("trip/alpha.txt")));
        // Keys the field needs stay the field's.
        find->setFocus();
        // Ctrl+A stays with the field and selects the typed text instead of acting on the window.
        QTest::keyClick(find, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(find->selectedText(), QStringLiteral("alpha"));
        // Ctrl+W, pressed in the field, still reaches the window and closes the archive, leaving
        // no session path.
        QTest::keyClick(find, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!state.session().path());
    }

    // Every menu and item has a letter of its own in every language, and Alt with a title's letter opens
    // it.
    void menusHaveMnemonicsInEveryLanguage() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        QWidget *window = app.root->window();
        QVERIFY(activate(window));
        auto *bar = app.find<QMenuBar>(QStringLiteral("menuBar"));
        for (const QString &language : languageCodes()) {
            state._chooseLanguage(language);
            // The menu-bar titles form one group and each menu's items another. Letters need to
            // differ only within a group.
            QList<QList<QAction *>> groups{bar->actions()};
            for (QAction *title : bar->actions())
                groups.append(title->menu()->actions());
            for (const QList<QAction *> &group : std::as_const(groups)) {
                QList<QKeySequence> letters;
                for (QAction *action : group) {
                    if (action->isSeparator())
                        continue;
                    // QKeySequence::mnemonic gives Alt plus the &-marked letter, or an empty
                    // sequence if nothing is marked.
                    const QKeySequence letter = QKeySequence::mnemonic(action->text());
                    QVERIFY2(!letter.isEmpty() && !letters.contains(letter),
                             qPrintable(language + QStringLiteral(": ") + action->text()));
                    letters.append(letter);
                }
            }
            QMenu *file = bar->actions().constFirst()->menu();
            // The first title's letter, pressed with Alt on the window, must open the first menu
            // in every language.
            QTest::keyClick(window, QKeySequence::mnemonic(bar->actions().constFirst()->text())[0].key(),
                            Qt::AltModifier);
            QTRY_VERIFY2(file->isVisible(), qPrintable(language));
            // The menu is closed before the next language, so the next check starts with it
            // hidden.
            file->close();
        }
    }

    void mnemonics_data() {
        // Each row gives texts, their English counterparts (empty when not needed) and the
        // expected marked result.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("marked");
        const QStringList none;
        QTest::newRow("first letters")
            << QStringList{"File", "Edit", "View"} << none << QStringList{"&File", "&Edit", "&View"};
        // E is already taken by Extract, so the next letter of "Extract selected", x, is marked.
        QTest::newRow("a taken letter moves on") << QStringList{"Extract", "Extract selected", "Test"} << none
                                                 << QStringList{"&Extract", "E&xtract selected", "&Test"};
        // A literal ampersand is doubled so it is not read as a mnemonic, and S is marked.
        QTest::newRow("an ampersand stays one")
            << QStringList{"Save & close"} << none << QStringList{"&Save && close"};
        // Texts without Latin letters get "(&X)" appended, using a letter from the English text.
        // ファイル's English is Find, whose F is taken, so it gets I.
        QTest::newRow("no Latin letter: the English one after it")
            << QStringList{"文件", "编辑", "ファイル"} << QStringList{"File", "Edit", "Find"}
            << QStringList{"文件(&F)", "编辑(&E)", "ファイル(&I)"};
        QTest::newRow("Thai, with the letter of its English text")
            << QStringList{"ไฟล์", "ดู"} << QStringList{"File", "View"} << QStringList{"ไฟล์(&F)", "ดู(&V)"};
        // Ü and Ä are marked as they are. Ubuntu still gets U, since U and Ü are different
        // letters.
        QTest::newRow("letters with accents are typed as they are")
            << QStringList{"Über", "Ändern", "Ubuntu"} << none << QStringList{"&Über", "&Ändern", "&Ubuntu"};
    }
    void mnemonics() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, english);
        QFETCH(QStringList, marked);
        // Compares the whole list, so the order of results and the letters chosen for earlier
        // texts both matter.
        QCOMPARE(withMnemonics(texts, english), marked);
    }

    // About names the version.
    void aboutNamesTheVersion() {
        AppHarness app;
        ArchiveAppState &state = *app.state;
        // The action is triggered directly, without opening the menu.
        app.find<QMenuBar>(QStringLiteral("menuBar"))
            ->findChild<QAction *>(QStringLiteral("aboutAction"))
            ->trigger();
        QVERIFY(state.taskModel().notice());
        // The notice must end with a space and three dot-separated numbers, such as " 1.2.3".
        static const QRegularExpression version(QStringLiteral(" \\d+\\.\\d+\\.\\d+$"));
        QVERIFY2(version.match(*state.taskModel().notice()).hasMatch(),
                 qPrintable(*state.taskModel().notice()));
    }

    // At the smallest size, with a banner up, a folder open and the longest texts, the list shows rows once
    // it has the focus.
    void smallestWindowShowsTheList_data() {
        QTest::addColumn<QString>("language");
        // The three languages are the rows this check runs the smallest window with.
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("Thai") << QStringLiteral("th");
        QTest::newRow("German") << QStringLiteral("de");
    }
    void smallestWindowShowsTheList() {
        QFETCH(QString, language);
        AppHarness app;
        ArchiveAppState &state = *app.state;
        state._chooseLanguage(language);
        // Resized before the archive opens, so the first layout already happens at 760 by 520.
        app.view.resize(760, 520);
        QVERIFY(app.run(state._open(m_trip)));
        state._enterFolder(QStringLiteral("docs"));
        // A longer notice, with a folder, gives the banner more text to wrap.
        state._showNotice(t(state, "done") + QStringLiteral(": 3"), QDir::tempPath());
        QWidget *window = app.root->window();
        QVERIFY(activate(window));
        auto *table = app.find<BrowseTable>(QStringLiteral("memberTable"));
        // The focus moves to Find and then to the list, as Tab would move it. Event processing
        // after each step lets the layout and scrolling react.
        app.find<QWidget>(QStringLiteral("findField"))->setFocus(Qt::TabFocusReason);
        drainEvents();
        table->setFocus(Qt::TabFocusReason);
        drainEvents();
        // The viewport's area in root coordinates; intersected with the root's rect, it gives the
        // part of the list actually on screen.
        const QRect shown(table->viewport()->mapTo(app.root, QPoint()), table->viewport()->size());
        const QRect visible = shown.intersected(app.root->rect());
        // At least two rows of the default height must show. For example, with 30 px rows the
        // visible part must be 60 px or taller.
        QVERIFY2(visible.height() >= 2 * table->verticalHeader()->defaultSectionSize(),
                 qPrintable(QStringLiteral("%1 px of the list show").arg(visible.height())));
    }
};

// Creates the QApplication and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"

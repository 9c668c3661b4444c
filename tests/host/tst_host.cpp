/*
 * Tests the desktop host around the App. It covers how AppDelegate queues file and action requests
 * until the App takes them over the openFile method channel, and how it forwards later ones as one
 * call each. It also covers where the window is placed and how that placement is stored, the byte
 * format of messages between instances, and the private socket folder. The remaining tests cover
 * hand-off from a second start to the running one, command-line parsing, help and version output,
 * recovery from a stale socket, and the installed desktop entry. Every test shares one runtime
 * folder set up in initTestCase, and several start the real program as a child process and wait
 * for it to exit.
 */
#include "app/ArchiveAppState.h"
#include "embedding/ChannelNames.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileRequest.h"
#include "embedding/MethodChannel.h"
#include "engine/BytePaths.h"
#include "host/AppDelegate.h"
#include "host/HostProgram.h"
#include "host/InstanceMessage.h"
#include "host/MainWindow.h"
#include "host/SingleInstance.h"
#include "host/WindowPlacement.h"
#include "tests/support/TestTools.h"

#include <QApplication>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorodorez;
using namespace vorodorez::host;
using namespace vorodorez::testing;

namespace {

// Invokes a method with no arguments and spins the event loop for up to five seconds waiting for
// the answer. nullopt means none came, which callers turn into a failed check.
std::optional<MethodReply> replyOf(const MethodChannel &channel, const QString &method) {
    std::optional<MethodReply> reply;
    channel.invokeMethod(method, {}, [&reply](MethodReply answer) { reply = std::move(answer); });
    if (!QTest::qWaitFor([&reply] { return reply.has_value(); }, 5000))
        return std::nullopt;
    return reply;
}

// Asks the host for its queued paths over the openFile channel. Marker strings stand for a failed
// or malformed reply, so a comparison shows what went wrong instead of an empty list.
QStringList takePending(MainWindow &window) {
    const auto reply = replyOf(MethodChannel(&window.view().appMessenger(), channels::openFile),
                               channels::takePendingFilesMethod);
    return reply && reply->isSuccess()
               ? listOf(reply->value).value_or(QStringList{QStringLiteral("<not a list>")})
               : QStringList{QStringLiteral("<no success>")};
}

// The App's side of the openFile channel, as the controller will install it.
QStringList *recordOpenFileCalls(MainWindow &window, QObject *owner) {
    // The list lives on the heap and is deleted when owner is destroyed. It stays valid for the
    // handler as long as the window lives, beyond the end of this function.
    auto *calls = new QStringList;
    QObject::connect(owner, &QObject::destroyed, [calls] { delete calls; });
    MethodChannel(&window.view().appMessenger(), channels::openFile)
        .setMethodCallHandler([calls](MethodCall call, MethodResult result) {
            calls->append(call.method + QLatin1Char(':') +
                          textOf(call.arguments).value_or(QStringLiteral("<none>")));
            result.success();
        });
    return calls;
}

bool makePrivateFolder(const QString &path, mode_t mode) {
    // mkpath does not choose the mode, so chmod then gives the folder exactly the mode asked for;
    // both steps must succeed.
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool acceptsConnections(const QString &socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // True only when something accepts the connection within one second. A socket file with no
    // listener behind it gives false.
    return socket.waitForConnected(1000);
}

} // namespace

class HostTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime{QDir::tempPath() + QStringLiteral("/rt-XXXXXX")};

private Q_SLOTS:
    void initTestCase() {
        // Never reach a real instance of the user's: every socket of this suite lives in its own folder.
        QVERIFY(m_runtime.isValid());
        // Mode 0700 makes the folder one the host will put its socket in; socketFolderIsPrivate
        // shows that a folder others may enter is not used.
        QVERIFY(makePrivateFolder(m_runtime.path(), 0700));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        // Keeps the application running when a test's window closes, so one test ending its window
        // does not end the run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Four requests arrive before anything took the queue. Each raises one activation, and all are
    // queued in arrival order, the repeated /a.zip included. Taking them marks the receiver ready
    // and empties the queue, so a second take gives nothing, and none went out as an openFile
    // call.
    void pathsBeforeTheAppAreQueuedInOrderOnce() {
        AppDelegate delegate;
        MainWindow window(delegate);
        QSignalSpy fronts(&delegate, &AppDelegate::activationRequested);
        QStringList *calls = recordOpenFileCalls(window, &window);

        delegate.openFiles({QStringLiteral("/a.zip"), QStringLiteral("/b.7z")});
        QVERIFY(delegate.openFile(QStringLiteral("/a.zip")));
        delegate.openUrls({QUrl::fromLocalFile(QStringLiteral("/c d.rar"))});
        QCOMPARE(fronts.size(), 4);
        QVERIFY(!delegate.openReceiverReady());

        QCOMPARE(takePending(window), (QStringList{QStringLiteral("/a.zip"), QStringLiteral("/b.7z"),
                                                   QStringLiteral("/a.zip"), QStringLiteral("/c d.rar")}));
        QVERIFY(delegate.openReceiverReady());
        QCOMPARE(takePending(window), QStringList());
        QVERIFY(calls->isEmpty());
    }

    // The first take, empty here, makes the receiver ready. From then on paths skip the queue, and
    // each becomes one openFile call, delivered asynchronously, hence QTRY_COMPARE. The later take
    // and count confirm nothing was queued or sent twice.
    void afterTakingEachPathIsOneOpenFileCall() {
        AppDelegate delegate;
        MainWindow window(delegate);
        QStringList *calls = recordOpenFileCalls(window, &window);
        QCOMPARE(takePending(window), QStringList());

        delegate.openFiles({QStringLiteral("/x.zip"), QStringLiteral("/y.zip")});
        delegate.openUrls({QUrl::fromLocalFile(QStringLiteral("/z.tar"))});
        QVERIFY(delegate.pendingArchivePaths().isEmpty());
        QTRY_COMPARE(calls->size(), 3);
        QCOMPARE(*calls, (QStringList{QStringLiteral("openFile:/x.zip"), QStringLiteral("openFile:/y.zip"),
                                      QStringLiteral("openFile:/z.tar")}));
        QCOMPARE(takePending(window), QStringList());
        QCOMPARE(calls->size(), 3);
    }

    void nonFileUrlsAreNeverPaths_data() {
        QTest::addColumn<bool>("ready");
        QTest::newRow("while queueing") << false;
        QTest::newRow("while forwarding") << true;
    }
    void nonFileUrlsAreNeverPaths() {
        QFETCH(bool, ready);
        AppDelegate delegate;
        MainWindow window(delegate);
        QStringList *calls = recordOpenFileCalls(window, &window);
        // Taking the queue once switches the delegate from queueing to forwarding.
        if (ready)
            takePending(window);

        const QUrl web(QStringLiteral("https://example.org/a.zip"));
        const QUrl mail(QStringLiteral("mailto:someone@example.org"));
        // In both modes openUrls hands back, in order, the URLs that are not local files. Only the
        // two file URLs become paths, queued or forwarded by mode.
        const QList<QUrl> others = delegate.openUrls({QUrl::fromLocalFile(QStringLiteral("/one.zip")), web,
                                                      mail, QUrl::fromLocalFile(QStringLiteral("/two.zip"))});
        QCOMPARE(others, (QList<QUrl>{web, mail}));

        const QStringList expected{QStringLiteral("/one.zip"), QStringLiteral("/two.zip")};
        if (ready) {
            QTRY_COMPARE(calls->size(), 2);
            QCOMPARE(*calls,
                     (QStringList{QStringLiteral("openFile:/one.zip"), QStringLiteral("openFile:/two.zip")}));
        } else {
            QCOMPARE(takePending(window), expected);
        }
    }

    // Calling openFile on the host's side of the channel is not implemented, because that method
    // is the App's to answer. Neither call below counts as taking the queue, so the receiver stays
    // not ready.
    void otherMethodsAreNotImplemented() {
        AppDelegate delegate;
        MainWindow window(delegate);
        const auto other = replyOf(MethodChannel(&window.view().appMessenger(), channels::openFile),
                                   QStringLiteral("openFile"));
        QVERIFY(other && other->isNotImplemented());
        // The vault answers its three methods (the account suites test them); any other is not implemented.
        const auto vault = replyOf(MethodChannel(&window.view().appMessenger(), channels::accountVault),
                                   QStringLiteral("list"));
        QVERIFY(vault && vault->isNotImplemented());
        QVERIFY(!delegate.openReceiverReady());
    }

    // ---- Where the window goes ----

    void placement_data() {
        // Every row places a 1100 by 720 default with a 760 by 520 minimum. First row traced: the
        // pointer lies on the second screen, 1280 by 984 at x 1920. So x is 1920 + (1280 - 1100) /
        // 2 = 2010, and y is (984 - 720) / 2 = 132.
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("stored"); // null: nothing stored
        QTest::addColumn<QRect>("placed");
        const QList<QRect> two{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
        QTest::newRow("first start: middle of the pointer's screen")
            << two << QPoint(2500, 400) << QRect() << QRect(1920 + 90, 132, 1100, 720);
        QTest::newRow("first start on a small screen: as large as it is")
            << QList<QRect>{QRect(0, 0, 1000, 700)} << QPoint(10, 10) << QRect() << QRect(0, 0, 1000, 700);
        QTest::newRow("where it was")
            << two << QPoint(0, 0) << QRect(2000, 40, 900, 600) << QRect(2000, 40, 900, 600);
        // The stored frame would reach x 3900 and y 1100 on a screen ending at 3200 and 984. It is
        // moved to 2300 and 384, keeping its size.
        QTest::newRow("partly off the right edge: moved in")
            << two << QPoint(0, 0) << QRect(3000, 500, 900, 600) << QRect(3200 - 900, 984 - 600, 900, 600);
        QTest::newRow("title bar above the screen: moved down")
            << two << QPoint(0, 0) << QRect(100, -30, 900, 600) << QRect(100, 0, 900, 600);
        // Width shrinks to the screen's 1280, but height stops at the 520 minimum though the
        // screen is only 500 high. x moves from -50 to 0.
        QTest::newRow("larger than its screen: shrunk, never below the minimum")
            << QList<QRect>{QRect(0, 0, 1280, 500)} << QPoint(0, 0) << QRect(-50, 0, 1600, 1200)
            << QRect(0, 0, 1280, 520);
        // No remaining screen holds the stored frame, so the default size is centred on the
        // pointer's screen: (1920 - 1100) / 2 = 410 and (1040 - 720) / 2 = 160.
        QTest::newRow("on a screen that is gone: middle of the pointer's")
            << QList<QRect>{QRect(0, 0, 1920, 1040)} << QPoint(5, 5) << QRect(2100, 100, 900, 600)
            << QRect(410, 160, 1100, 720);
    }
    void placement() {
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, pointer);
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        const std::optional<WindowPlacement> kept =
            stored.isNull() ? std::nullopt : std::optional<WindowPlacement>(WindowPlacement{stored, false});
        QCOMPARE(windowplacement::place(kept, screens, pointer, QSize(1100, 720), QSize(760, 520)), placed);
    }

    // Once the title bar is known, the decorated window lies on the available area, its content shrunk.
    void fittedWithItsDecoration_data() {
        // The result's position is the decorated window's top-left, but its size is the content
        // size, so the decorated window is 4 wider and 27 higher. First row traced: 1100 - 4 =
        // 1096 and 720 - 27 = 693.
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect laptop(0, 0, 1100, 720);
        QTest::newRow("as large as the screen: the title bar's height comes off")
            << QRect(0, 0, 1100, 720) << laptop << QRect(0, 0, 1096, 693);
        QTest::newRow("room enough: where and as it is")
            << QRect(40, 30, 900, 600) << laptop << QRect(40, 30, 900, 600);
        // The available area ends at 32 + 1000 = 1032, and the decorated height is 600 + 27 = 627.
        // The top therefore moves to 1032 - 627 = 405, and x and the size stay.
        QTest::newRow("bottom off a panel-shortened area: moved up")
            << QRect(100, 500, 900, 600) << QRect(0, 32, 1920, 1000) << QRect(100, 1032 - 600 - 27, 900, 600);
        // The area leaves only 756 by 473 for content, below the minimum. The result is 760 by
        // 520, even though it no longer fits.
        QTest::newRow("smaller than the minimum: the minimum stays")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 760, 500) << QRect(0, 0, 760, 520);
    }
    void fittedWithItsDecoration() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        // A 23 pixel title bar and 2 pixel borders.
        QCOMPARE(windowplacement::fitted(frame, QMargins(2, 25, 2, 2), available, QSize(760, 520)), fitted);
    }

    // The window opens where it closed, is kept on the screen, and remembers being maximized.
    void windowReturnsToItsPlace() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("support/window.json"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const WindowPlacement inside{QRect(screen.topLeft() + QPoint(12, 34), QSize(500, 400)), false};
        // The support folder does not exist yet, so write must create it for this to succeed.
        QVERIFY(windowplacement::write(file, inside));
        {
            AppDelegate delegate;
            MainWindow window(delegate, nullptr, file);
            // showPlaced takes the stored frame as it is, since the frame lies inside the
            // available area.
            window.showPlaced();
            QCOMPARE(QRect(window.pos(), window.size()), inside.frame);
            window.move(screen.topLeft() + QPoint(40, 50));
            window.resize(520, 410);
            // The block ends the window before the file is read back, so whatever it stored on
            // closing is there for the comparison.
            window.close();
        }
        QCOMPARE(windowplacement::read(file),
                 std::optional<WindowPlacement>(
                     WindowPlacement{QRect(screen.topLeft() + QPoint(40, 50), QSize(520, 410)), false}));

        // Stored far off every screen: back on this one, in full.
        QVERIFY(windowplacement::write(
            file, {QRect(screen.right() + 5000, screen.bottom() + 5000, 500, 400), true}));
        AppDelegate delegate;
        MainWindow window(delegate, nullptr, file);
        window.showPlaced();
        QVERIFY(window.isMaximized());
        QVERIFY(screen.contains(window.normalGeometry()));
        QCOMPARE(windowplacement::read(file)->maximized, true);
    }

    // Each row breaks one rule a stored placement must keep: JSON that parses, numbers given as
    // numbers, a height present, a width above zero, and a size that is not absurd. read returns
    // nothing for every row.
    void unreadablePlacementsAreIgnored_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{x:1");
        QTest::newRow("a number as text") << QByteArray(R"({"x":"1","y":2,"width":700,"height":500})");
        QTest::newRow("no height") << QByteArray(R"({"x":1,"y":2,"width":700})");
        QTest::newRow("no width at all") << QByteArray(R"({"x":1,"y":2,"width":0,"height":500})");
        QTest::newRow("absurdly large") << QByteArray(R"({"x":1,"y":2,"width":9000000,"height":500})");
    }
    void unreadablePlacementsAreIgnored() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("window.json"));
        writeFile(file, content);
        QCOMPARE(windowplacement::read(file), std::nullopt);
    }

    void instanceMessages_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QStringList>("paths");
        const QStringList two{QStringLiteral("/tmp/a b.zip"), QStringLiteral("/tmp/档案.7z")};
        // Two paths, one with a space and one not in ASCII, so the round trip must keep both
        // unchanged.
        const QByteArray message = instancemessage::encode(two);
        using P = instancemessage::Progress;
        QTest::newRow("whole") << message << int(P::complete) << two;
        QTest::newRow("no paths") << instancemessage::encode({}) << int(P::complete) << QStringList();
        // A name that is not UTF-8 travels as its bytes: 0xE9 alone on the wire, the same text read back.
        const QStringList raw{bytepaths::toShownText("/tmp/caf\xe9.zip")};
        const QByteArray rawMessage = instancemessage::encode(raw);
        QTest::newRow("a name that is not UTF-8") << rawMessage << int(P::complete) << raw;
        // Checks the wire side: the message ends with the raw bytes of the name rather than a
        // UTF-8 form of it.
        QVERIFY(rawMessage.endsWith(QByteArray("/tmp/caf\xe9.zip")));
        // One byte short reads as incomplete, so a reader waits for more. One byte too many is
        // invalid.
        QTest::newRow("still arriving")
            << message.left(message.size() - 1) << int(P::incomplete) << QStringList();
        QTest::newRow("trailing bytes") << message + "x" << int(P::invalid) << QStringList();
        QByteArray countTooHigh = message;
        // The row name tells that byte 7 holds the path count. Announcing three paths while two
        // are sent must read as invalid, not incomplete.
        countTooHigh[7] = char(3);
        QTest::newRow("more paths announced than sent") << countTooHigh << int(P::invalid) << QStringList();
        // A four-byte header announcing a size this large is refused at once rather than waited
        // for.
        QTest::newRow("announced size too large")
            << QByteArray("\x7f\xff\xff\xff", 4) << int(P::invalid) << QStringList();
    }
    void instanceMessages() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, progress);
        QFETCH(QStringList, paths);
        const instancemessage::Reading reading = instancemessage::decode(bytes);
        QCOMPARE(int(reading.progress), progress);
        QCOMPARE(reading.paths, paths);
    }

    void socketFolderIsPrivate_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("used");
        QTest::newRow("private runtime folder") << 0700 << true;
        QTest::newRow("runtime folder others may enter") << 0755 << false;
    }
    // Only the 0700 runtime folder is used as given; with 0755 the socket goes elsewhere. Either
    // way the chosen folder must be a real directory, since lstat does not follow a link. It must
    // also be owned by this user and have no group or other bits.
    void socketFolderIsPrivate() {
        QFETCH(int, mode);
        QFETCH(bool, used);
        QTemporaryDir runtime;
        QVERIFY(makePrivateFolder(runtime.path(), mode_t(mode)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString socketPath = SingleInstance::defaultSocketPath();
        // Restored before any check, so a failing check cannot leave the variable pointing at this
        // temporary folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));

        const QString folder = QFileInfo(socketPath).absolutePath();
        QCOMPARE(folder == runtime.path(), used);
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::getuid());
        QCOMPARE(info.st_mode & 077, 0u);
    }

    // The program's own start-up in this process; a second start is the real program.
    void secondStartHandsOverItsPaths() {
        QTemporaryDir files;
        const QString first = files.filePath(QStringLiteral("first.zip"));
        const QString relative = files.filePath(QStringLiteral("a.zip"));
        const QString absolute = files.filePath(QStringLiteral("sub/b c.7z"));
        writeFile(files.filePath(QStringLiteral("member.txt")), "x");
        // Makes three real archives, each holding member.txt, with the archiver helper in the
        // files folder; -bso0 silences its standard output.
        for (const QString &path : {first, relative, absolute})
            QCOMPARE(
                runCommand(helperPath(QStringLiteral("7zz")),
                           {QStringLiteral("a"), QStringLiteral("-bso0"), path, QStringLiteral("member.txt")},
                           {}, files.path())
                    .exitCode,
                0);

        HostProgram program;
        // Nothing is running yet, so there is no instance to hand off to and this process serves
        // itself.
        QVERIFY(!program.handOff({}));
        // The system asks for a file before the App is there: it waits in the queue.
        program.delegate().openFile(first);
        program.start({});
        QApplication::setQuitOnLastWindowClosed(false);
        MainWindow *window = program.window();
        QVERIFY(window);
        auto *app = window->findChild<ArchiveAppState *>();
        QVERIFY(app);
        QStringList opened;
        // Records each archive path the session moves to, once per change of path, however often
        // changed fires.
        connect(app, &ArchiveAppState::changed, app, [app, &opened] {
            if (app->session().path() && (opened.isEmpty() || opened.constLast() != *app->session().path()))
                opened.append(*app->session().path());
        });
        QTRY_COMPARE(app->session().path(), std::optional<QString>(first));
        // Minimized so the check after the hand-off can see the window brought back.
        window->showMinimized();
        QVERIFY(window->isMinimized());

        QProcess second;
        second.setWorkingDirectory(files.path());
        // The second start runs in the files folder and passes one relative and one absolute path.
        // It must hand both over and exit with 0, the relative path arriving as files/a.zip.
        second.start(helperPath(QStringLiteral("VORODOREZ_Archive")), {QStringLiteral("a.zip"), absolute});
        QVERIFY(second.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Paths given together stay together: the first takes the place of the open archive, the next one
        // opens once that is closed.
        QTRY_COMPARE(app->session().path(), std::optional<QString>(relative));
        QTRY_VERIFY(!app->taskModel().busy());
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        // Closing the open archive lets the second handed-over path open.
        app->_closeArchive();
        QTRY_COMPARE(app->session().path(), std::optional<QString>(absolute));
        QTRY_VERIFY(!app->taskModel().busy());
        // Each archive was opened exactly once, in the order the paths arrived.
        QCOMPARE(opened, (QStringList{first, relative, absolute}));
    }

    // The program's arguments: plain paths open, one action option takes the paths after it; anything
    // else is refused rather than guessed at. What is sent to a running instance reads back the same.
    void fileRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        // action holds a filerequest::Action as an int; -1 means fromArguments refuses the
        // arguments.
        QTest::addColumn<int>("action"); // -1: refused
        QTest::addColumn<QStringList>("paths");
        using filerequest::Action;
        QTest::newRow("nothing") << QStringList{} << int(Action::open) << QStringList{};
        QTest::newRow("two paths to open")
            << QStringList{"/a.zip", "b.7z"} << int(Action::open) << QStringList{"/a.zip", "b.7z"};
        QTest::newRow("extract here, two archives")
            << QStringList{"--extract-here", "/a.zip", "/b c.7z"} << int(Action::extractHere)
            << QStringList{"/a.zip", "/b c.7z"};
        QTest::newRow("extract to") << QStringList{"--extract-to", "a.zip"} << int(Action::extractTo)
                                    << QStringList{"a.zip"};
        QTest::newRow("compress a file and a folder")
            << QStringList{"--compress", "/p/x.txt", "/p/y"} << int(Action::compress)
            << QStringList{"/p/x.txt", "/p/y"};
        // After -- every argument is a path, so a file named --compress is opened.
        QTest::newRow("a file named like an option, after --")
            << QStringList{"--", "--compress"} << int(Action::open) << QStringList{"--compress"};
        QTest::newRow("extract into the folder dropped on")
            << QStringList{"--extract-into", "/drop", "/a.zip", "/b.7z"} << int(Action::extractInto)
            << QStringList{"/drop", "/a.zip", "/b.7z"};
        // --extract-into takes the folder first, so at least one archive must follow it; a folder
        // alone is refused.
        QTest::newRow("extract into a folder, no archive")
            << QStringList{"--extract-into", "/drop"} << -1 << QStringList{};
        QTest::newRow("an action without paths") << QStringList{"--compress"} << -1 << QStringList{};
        QTest::newRow("two actions") << QStringList{"--extract-here", "a.zip", "--compress", "b"} << -1
                                     << QStringList{};
        QTest::newRow("an unknown option") << QStringList{"--delete", "a.zip"} << -1 << QStringList{};
        // A single dash does not mark an action, so both arguments are plain paths to open.
        QTest::newRow("a single-dash action") << QStringList{"-extract-here", "a.zip"} << int(Action::open)
                                              << QStringList{"-extract-here", "a.zip"};
    }
    void fileRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QStringList, paths);
        const std::optional<filerequest::FileRequest> request = filerequest::fromArguments(arguments);
        QCOMPARE(request.has_value(), action >= 0);
        if (!request)
            return;
        QCOMPARE(int(request->action), action);
        QCOMPARE(request->paths, paths);
        if (paths.isEmpty() || paths.constFirst().startsWith(QLatin1Char('-')))
            return; // only absolute paths travel between instances
        // Each request that gets this far is sent together with a second one. toList and fromList
        // must keep a list of several requests unchanged and in order.
        const filerequest::FileRequest other{filerequest::Action::extractHere, {QStringLiteral("/z.zip")}};
        const QList<filerequest::FileRequest> sent{*request, other};
        QCOMPARE(filerequest::fromList(filerequest::toList(sent)), sent);
    }

    // A second start with an action hands it to the running window like a path to open: "Compress" puts
    // the files, made absolute, on the create page.
    void secondStartHandsOverAnAction() {
        QTemporaryDir files;
        writeFile(files.filePath(QStringLiteral("pick/a.txt")), "a");
        writeFile(files.filePath(QStringLiteral("pick/sub/b.txt")), "b");
        HostProgram program;
        QVERIFY(!program.handOff({}));
        program.start({});
        QApplication::setQuitOnLastWindowClosed(false);
        auto *app = program.window()->findChild<ArchiveAppState *>();
        QVERIFY(app);
        // Waits until the App has taken the queue, so the action reaches it directly.
        QTRY_VERIFY(program.delegate().openReceiverReady());

        QProcess second;
        // The second start runs in pick, so its relative a.txt and sub are made absolute against
        // that folder before reaching the running window.
        second.setWorkingDirectory(files.filePath(QStringLiteral("pick")));
        second.start(helperPath(QStringLiteral("VORODOREZ_Archive")),
                     {QStringLiteral("--compress"), QStringLiteral("a.txt"), QStringLiteral("sub")});
        QVERIFY(second.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(app->createSources(), (QStringList{files.filePath(QStringLiteral("pick/a.txt")),
                                                        files.filePath(QStringLiteral("pick/sub"))}));
        QCOMPARE(app->page(), 2);

        // Arguments it does not take end the program with a usage error; the running one hears nothing.
        const CommandResult wrong =
            runCommand(helperPath(QStringLiteral("VORODOREZ_Archive")), {QStringLiteral("--compress")});
        // 64 is the usage-error status of sysexits. The message lists the accepted forms, so it
        // names --extract-here.
        QCOMPARE(wrong.exitCode, 64);
        QVERIFY(wrong.errors.contains("--extract-here"));
    }

    // Help and version are answered on standard output without a display to reach: the manual page is made
    // from them at build time, on machines without one.
    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("help: the forms") << "--help"
                                         << "--extract-into FOLDER ARCHIVE...";
        QTest::newRow("help: a folder per archive") << "--help"
                                                    << "a folder of its own";
        QTest::newRow("version") << "--version"
                                 << "VORODOREZ_Archive " VORODOREZ_VERSION "\n";
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        // xcb with DISPLAY and WAYLAND_DISPLAY unset leaves no display to connect to. The program
        // passes only if it answers these options without reaching one.
        const EnvironmentOverride platform("QT_QPA_PLATFORM", "xcb");
        const EnvironmentOverride display("DISPLAY", std::nullopt);
        const EnvironmentOverride wayland("WAYLAND_DISPLAY", std::nullopt);
        const CommandResult answer = runCommand(helperPath(QStringLiteral("VORODOREZ_Archive")), {option});
        QCOMPARE(answer.exitCode, 0);
        QVERIFY2(QString::fromUtf8(answer.output).contains(printed), answer.output.constData());
        // Nothing may reach standard error, not even a warning.
        QCOMPARE(answer.errors, QByteArray());
    }

    // Actions that came before the App was ready wait in order, then go to it in one list.
    void actionsBeforeTheAppWait() {
        // Each request raises one activation, as paths do. Both are then taken in one list over
        // takePendingRequestsMethod, as strings that fromList turns back into requests, and the
        // delegate's own queue is empty afterwards.
        AppDelegate delegate;
        MainWindow window(delegate);
        QSignalSpy fronts(&delegate, &AppDelegate::activationRequested);
        const filerequest::FileRequest here{filerequest::Action::extractHere, {QStringLiteral("/a.zip")}};
        const filerequest::FileRequest compress{filerequest::Action::compress,
                                                {QStringLiteral("/p/x"), QStringLiteral("/p/y")}};
        delegate.request(here);
        delegate.request(compress);
        QCOMPARE(fronts.size(), 2);
        const auto reply = replyOf(MethodChannel(&window.view().appMessenger(), channels::openFile),
                                   channels::takePendingRequestsMethod);
        QVERIFY(reply && reply->isSuccess());
        QCOMPARE(filerequest::fromList(listOf(reply->value).value_or(QStringList())),
                 (QList<filerequest::FileRequest>{here, compress}));
        QVERIFY(delegate.takePendingRequests().isEmpty());
    }

    void staleSocketIsClearedNotObeyed() {
        const QString socketPath = SingleInstance::defaultSocketPath();
        // The socket path must lie in the suite's own runtime folder, so the program started here
        // cannot meet a real instance.
        QCOMPARE(QFileInfo(socketPath).absolutePath(), m_runtime.path());
        QProcess crashed;
        crashed.start(helperPath(QStringLiteral("VORODOREZ_Archive")), {});
        QVERIFY(crashed.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(acceptsConnections(socketPath), 20000);
        // Killed so it cannot clean up: the socket file stays with nothing listening, as the next
        // two checks confirm.
        crashed.kill();
        QVERIFY(crashed.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(socketPath));
        QVERIFY(!acceptsConnections(socketPath));

        // The next start finds nobody behind the socket: it must become the instance, not exit.
        QProcess next;
        next.start(helperPath(QStringLiteral("VORODOREZ_Archive")), {QStringLiteral("/tmp/next.zip")});
        QVERIFY(next.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(acceptsConnections(socketPath), 20000);
        // Still running once it listens: it took over the stale socket instead of handing off to
        // nobody and exiting.
        QCOMPARE(next.state(), QProcess::Running);

        // And it is the one that later starts reach.
        SingleInstance later(socketPath);
        // true means the paths were handed to the running instance, and this object does not start
        // serving.
        QVERIFY(later.handOffOrServe({QStringLiteral("/tmp/later.zip")}));
        QVERIFY(!later.isServing());
        next.terminate();
        QVERIFY(next.waitForFinished(10000));
    }

    void installedDesktopEntryValidates() {
        QTemporaryDir prefix;
        // Installs only the desktop component of this build into a temporary prefix.
        const CommandResult install = runCommand(
            QStringLiteral(VORODOREZ_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(VORODOREZ_BUILD_DIR), QStringLiteral("--component"),
             QStringLiteral("desktop"), QStringLiteral("--prefix"), prefix.path()});
        QVERIFY2(install.exitCode == 0, install.errors.constData());
        const QString entry =
            prefix.filePath(QStringLiteral("share/applications/net.vorodorez.archive.desktop"));
        QVERIFY(QFile::exists(entry));
        QVERIFY(QFile::exists(
            prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/net.vorodorez.archive.svg"))));

        // desktop-file-validate must succeed and print nothing, so warnings fail the test as well.
        const CommandResult validation = runCommand(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validation.exitCode == 0, (validation.output + validation.errors).constData());
        QCOMPARE(validation.output + validation.errors, QByteArray());

        const QStringList lines = QString::fromUtf8(readFile(entry)).split(QLatin1Char('\n'));
        // The Exec line quotes the installed program's full path and ends with %F, the
        // desktop-entry code for a list of files.
        QVERIFY(lines.contains(QStringLiteral("Exec=\"%1/bin/VORODOREZ_Archive\" %F").arg(prefix.path())));
        QStringList types;
        // Types are split on semicolons, skipping empty pieces such as the one after a trailing
        // semicolon.
        for (const QString &line : lines)
            if (line.startsWith(QStringLiteral("MimeType=")))
                types = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const char *type :
             {"application/zip", "application/x-7z-compressed", "application/vnd.rar", "application/x-tar",
              "application/gzip", "application/x-compressed-tar", "application/x-xz", "application/zstd",
              "application/x-bzip2", "application/vnd.ms-cab-compressed", "application/x-cd-image",
              "application/x-archive", "application/vnd.debian.binary-package", "application/x-cpio",
              "application/x-java-archive", "application/vnd.android.package-archive"})
            QVERIFY2(types.contains(QLatin1String(type)), type);
    }
};

QTEST_MAIN(HostTest)
#include "tst_host.moc"

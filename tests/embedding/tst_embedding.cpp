/*
 * Exercises the embedding layer: method channels carried over a MessageBridge between a host end
 * and an App end, the binary method codec, plugin registration on an EmbeddingView, the Qt file
 * dialogs and drop target, the system launcher and the desktop notifier. Channel tests build a new
 * temporary MethodChannel on a bridge end for each registration or call, so handlers and callers
 * meet through the bridge and its names, and a handler stays in place after its temporary channel
 * is gone. Dialog tests start a coroutine, find the dialog among the parent window's children,
 * drive it and then finish the task. The notifier test runs its own dbus-daemon and a recording
 * notification service.
 */
#include "embedding/EmbeddingView.h"
#include "embedding/GeneratedPlugins.h"
#include "embedding/MethodChannel.h"
#include "embedding/MethodCodec.h"
#include "embedding/Notifier.h"
#include "embedding/QtDropTarget.h"
#include "embedding/QtFileDialogs.h"
#include "tests/support/TaskResult.h"
#include "tests/support/TestTools.h"

#include <QDBusConnection>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace vorodorez;
using namespace vorodorez::testing;

// Lets MethodValue travel in a QVariant, which QTest data columns need.
Q_DECLARE_METATYPE(vorodorez::MethodValue)

namespace {

// Waits for the reply of one call made through the callback form.
std::optional<MethodReply> replyOf(const MethodChannel &channel, const QString &method,
                                   MethodValue arguments = {}) {
    // The callback captures this local by reference, and qWaitFor spins the event loop, which is
    // where the channel delivers replies, for up to 5000 ms; if no reply comes in that time the
    // result is nullopt.
    std::optional<MethodReply> reply;
    channel.invokeMethod(method, std::move(arguments),
                         [&reply](MethodReply answer) { reply = std::move(answer); });
    if (!QTest::qWaitFor([&reply] { return reply.has_value(); }, 5000))
        return std::nullopt;
    return reply;
}

// The desktop's notification service as a test stands it up: each Notify call is recorded.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One entry per Notify call, with the fields joined by '|': app name, replaced id, icon,
    // summary, body, number of actions, desktop-entry hint and timeout. The notifier test compares
    // against this exact layout.
    QStringList received;

public Q_SLOTS:
    // Exported as a D-Bus method through ExportAllSlots. The returned id is the count of notices
    // so far, so the first notice gets 1.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints,
                int expireTimeout) {
        received.append(QStringList{
            appName, QString::number(replacesId), appIcon, summary, body, QString::number(actions.size()),
            hints.value(QStringLiteral("desktop-entry")).toString(), QString::number(expireTimeout)}
                            .join(QLatin1Char('|')));
        return uint(received.size());
    }
};

// A bus of the test's own, holding only what the test puts on it: no service is started on demand.
class PrivateBus {
public:
    // Writes a session-type config that listens on a unix socket inside the temporary folder and
    // allows any send, eavesdrop and name ownership. It then runs dbus-daemon in the foreground;
    // --print-address=1 makes the daemon write its address to standard output, and the first line
    // becomes address. If the start or the first output fails, address stays empty, which the test
    // checks.
    PrivateBus() {
        const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
        writeFile(config, QStringLiteral(
                              "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                              "<allow own=\"*\"/></policy>"
                              "</busconfig>")
                              .arg(m_folder.path())
                              .toUtf8());
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead())
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Waits without limit after the kill so the daemon is gone before the members go; m_daemon is
    // destroyed before m_folder.
    ~PrivateBus() {
        m_daemon.kill();
        m_daemon.waitForFinished(-1);
    }

    QString address;

private:
    // Holds the config and the socket directory. Declared before m_daemon, so it is built first
    // and removed last.
    QTemporaryDir m_folder;
    QProcess m_daemon;
};

// A FileDialogs whose methods answer none at once without showing anything; used here only to
// check that registering a second FileDialogs replaces the first.
class ScriptedDialogs : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(std::optional<FileTypeGroup>) override {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> chooseFolder(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString, QString, QString) override {
        co_return std::nullopt;
    }
};

// Polls the window's children under qWaitFor's default timeout until a QFileDialog is visible, and
// returns nullptr if none appears. findChild returns the first match, so each test has at most one
// dialog open under the window at a time.
QFileDialog *openDialogOf(QWidget &window) {
    QFileDialog *dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        dialog = window.findChild<QFileDialog *>();
        return dialog && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

// As the user pressing the confirm button: the dialog's own checks of the choice still apply.
void accept(QFileDialog *dialog) {
    // accept is virtual, so calling it through the QDialog pointer still runs QFileDialog's
    // override and its checks of the selection.
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

// Each private slot is one test case. A slot with a _data twin runs once per row of that table.
class EmbeddingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows keep none apart from empty text and from an empty list. They also carry non-ASCII
    // text with a newline, and a list holding an empty string, so a codec that merges empties or
    // damages text fails one row.
    void valuesRoundTripAsCopies_data() {
        QTest::addColumn<MethodValue>("value");
        QTest::newRow("none") << MethodValue{};
        QTest::newRow("empty text is not none") << MethodValue{QString()};
        QTest::newRow("text") << MethodValue{QStringLiteral("/tmp/Ärchiv 档案\n.zip")};
        QTest::newRow("empty list is not none") << MethodValue{QStringList()};
        QTest::newRow("list") << MethodValue{
            QStringList{QStringLiteral("a.zip"), QString(), QStringLiteral("ß.7z")}};
    }
    // The host handler stores the arguments, answers with them, then alters its stored copy. The
    // reply and the App's sent value must still equal the row's value while the stored copy must
    // differ, so each side has to hold its own copy.
    void valuesRoundTripAsCopies() {
        QFETCH(MethodValue, value);
        MessageBridge bridge;
        std::optional<MethodValue> kept;
        MethodChannel(&bridge.hostEnd(), QStringLiteral("test/echo"))
            .setMethodCallHandler([&kept](MethodCall call, MethodResult result) {
                kept = call.arguments;
                result.success(call.arguments);
                // The host changes its own copy after answering; the App's values must not follow.
                if (auto *list = std::get_if<QStringList>(&*kept))
                    list->append(QStringLiteral("changed"));
                else
                    kept = QStringLiteral("changed");
            });
        MethodValue sent = value;
        const std::optional<MethodReply> reply = replyOf(
            MethodChannel(&bridge.appEnd(), QStringLiteral("test/echo")), QStringLiteral("echo"), sent);
        QVERIFY(reply);
        QVERIFY(reply->isSuccess());
        QVERIFY(reply->value == value);
        QVERIFY(sent == value);
        // kept differs in every row: a list gets an extra item, and any other kind is replaced by
        // the text "changed".
        QVERIFY(kept && !(*kept == value));
    }

    // Both ends register a handler under the same name. The test checks that a call is not run
    // inside invokeMethod, that a handler can answer later by keeping a copy of its MethodResult,
    // and that each end's calls reach only the other end's handler.
    void repliesAreAsynchronousAndDirected() {
        MessageBridge bridge;
        const QString name = QStringLiteral("net.vorodorez.archive/openFile");
        QStringList hostHeard;
        QStringList appHeard;
        MethodChannel(&bridge.hostEnd(), name)
            .setMethodCallHandler([&hostHeard](MethodCall call, MethodResult result) {
                hostHeard.append(call.method);
                // Answered later, from the event loop.
                QTimer::singleShot(10, [result] { result.success(QStringLiteral("later")); });
            });
        MethodChannel(&bridge.appEnd(), name)
            .setMethodCallHandler([&appHeard](MethodCall call, MethodResult result) {
                appHeard.append(call.method);
                result.success();
            });

        std::optional<MethodReply> reply;
        MethodChannel(&bridge.appEnd(), name)
            .invokeMethod(QStringLiteral("fromApp"), {},
                          [&reply](MethodReply answer) { reply = std::move(answer); });
        // Straight after invokeMethod the host handler has not run and no reply exists, so
        // delivery goes through the event loop.
        QVERIFY(hostHeard.isEmpty());
        QVERIFY(!reply);
        // QTRY_VERIFY spins the event loop until the 10 ms timer answers and the reply travels
        // back.
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(textOf(reply->value), QStringLiteral("later"));

        const auto fromHost = replyOf(MethodChannel(&bridge.hostEnd(), name), QStringLiteral("fromHost"));
        QVERIFY(fromHost && fromHost->isSuccess());
        // Each handler heard only the other end: the host never saw fromHost and the App never saw
        // fromApp.
        QCOMPARE(hostHeard, QStringList{QStringLiteral("fromApp")});
        QCOMPARE(appHeard, QStringList{QStringLiteral("fromHost")});

        // The coroutine form, invoke, gets the same delayed answer as the callback form once the
        // task is finished.
        const TaskResult<MethodReply> awaited =
            finish(MethodChannel(&bridge.appEnd(), name).invoke(QStringLiteral("again")));
        QVERIFY(awaited.value && awaited.value->isSuccess());
        QCOMPARE(textOf(awaited.value->value), QStringLiteral("later"));
    }

    // Every case here comes back as not implemented: a handler that says so, a handler that drops
    // its MethodResult, a name with no handler, and a call made after the handler is cleared.
    void unansweredCallsAreNotImplemented() {
        MessageBridge bridge;
        const MethodChannel host(&bridge.hostEnd(), QStringLiteral("test/known"));
        const MethodChannel app(&bridge.appEnd(), QStringLiteral("test/known"));
        host.setMethodCallHandler([](MethodCall call, MethodResult result) {
            if (call.method == QStringLiteral("known"))
                result.success(QStringLiteral("yes"));
            else if (call.method != QStringLiteral("forgotten"))
                result.notImplemented();
            // "forgotten" drops its result without a word.
        });
        QVERIFY(replyOf(app, QStringLiteral("known"))->isSuccess());
        QVERIFY(replyOf(app, QStringLiteral("unknown"))->isNotImplemented());
        // The test expects a reply even though the handler never answered, once its MethodResult
        // is gone.
        QVERIFY(replyOf(app, QStringLiteral("forgotten"))->isNotImplemented());
        QVERIFY(
            replyOf(MethodChannel(&bridge.appEnd(), QStringLiteral("test/other")), QStringLiteral("known"))
                ->isNotImplemented());
        // Passing an empty handler removes the registration, so even the known method is then not
        // implemented.
        host.setMethodCallHandler({});
        QVERIFY(replyOf(app, QStringLiteral("known"))->isNotImplemented());
    }

    // Whichever way the call is cut off, the caller hears back exactly once, with "not implemented", so a
    // coroutine awaiting the reply is resumed rather than kept suspended for ever.
    void aCallCutOffStillGetsItsOneReply_data() {
        QTest::addColumn<bool>("delivered"); // the call reached the handler before the ends went
        QTest::newRow("ends gone before delivery") << false;
        QTest::newRow("ends gone before the answer") << true;
    }
    // The bridge lives on the heap so it can be destroyed while the call is still in flight. With
    // delivered false the ends go before the call is handed over. With true the handler has kept
    // its MethodResult first, and answering after the ends are gone must not add a second reply.
    void aCallCutOffStillGetsItsOneReply() {
        QFETCH(bool, delivered);
        auto bridge = std::make_unique<MessageBridge>();
        const QString name = QStringLiteral("test/cut");
        std::optional<MethodResult> held;
        MethodChannel(&bridge->hostEnd(), name)
            .setMethodCallHandler([&held](MethodCall, MethodResult result) { held = std::move(result); });
        QList<MethodReply> replies;
        MethodChannel(&bridge->appEnd(), name)
            .invokeMethod(QStringLiteral("call"), {},
                          [&replies](MethodReply reply) { replies.append(reply); });
        if (delivered)
            QTRY_VERIFY(held.has_value());
        // Destroys both ends while the call is still waiting.
        bridge.reset();
        if (held) {
            // Too late to reach the caller; the one reply must still be the not-implemented one.
            held->success(QStringLiteral("too late"));
            held.reset();
        }
        QTRY_COMPARE(replies.size(), 1);
        QVERIFY(replies.constFirst().isNotImplemented());
        // Runs any events still queued, so a late second reply would show in the count.
        drainEvents();
        QCOMPARE(replies.size(), 1);
    }

    // After error, the handler also calls success. The caller must see only the first answer, with
    // its code, message and details intact.
    void errorCarriesItsThreeParts() {
        MessageBridge bridge;
        MethodChannel(&bridge.hostEnd(), QStringLiteral("test/vault"))
            .setMethodCallHandler([](MethodCall, MethodResult result) {
                result.error(QStringLiteral("ACCOUNT_STORAGE"), QStringLiteral("Secure storage unavailable"),
                             QStringList{QStringLiteral("detail")});
                result.success(QStringLiteral("too late"));
            });
        const auto reply =
            replyOf(MethodChannel(&bridge.appEnd(), QStringLiteral("test/vault")), QStringLiteral("read"));
        QVERIFY(reply && reply->isError());
        QCOMPARE(reply->errorCode, QStringLiteral("ACCOUNT_STORAGE"));
        QCOMPARE(reply->errorMessage, QStringLiteral("Secure storage unavailable"));
        QCOMPARE(listOf(reply->errorDetails), QStringList{QStringLiteral("detail")});
    }

    // Each row starts from a well-formed encoded call and damages it in one way.
    void damagedMessagesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray call = methodcodec::encodeCall(
            {QStringLiteral("openFile"), QStringList{QStringLiteral("a"), QStringLiteral("b")}});
        // Cuts three bytes off the end, so the encoding is shorter than its own lengths promise.
        QTest::newRow("cut short") << call.left(call.size() - 3);
        // One byte past a complete call must also be refused, so the decoder must use up the whole
        // input.
        QTest::newRow("trailing bytes") << call + QByteArray("x");
        QByteArray unknownTag = methodcodec::encodeCall({QStringLiteral("m"), {}});
        // Overwrites the last byte of a call with no arguments. Per the row name, this turns that
        // byte into a value kind the codec does not know.
        unknownTag[unknownTag.size() - 1] = char(9);
        QTest::newRow("unknown value kind") << unknownTag;
        QByteArray hugeCount = methodcodec::encodeCall({QStringLiteral("m"), QStringList()});
        // Sets the last four bytes of a call with an empty list to all ones. Per the row name,
        // these bytes are the item count, so the count now promises far more items than follow.
        hugeCount.replace(hugeCount.size() - 4, 4, QByteArray("\xff\xff\xff\xff", 4));
        QTest::newRow("count beyond the items") << hugeCount;
    }
    void damagedMessagesAreRefused() {
        QFETCH(QByteArray, bytes);
        // decodeCall returns an empty optional for each damaged form.
        QVERIFY(!methodcodec::decodeCall(bytes));
    }

    // The generated registration adds DropTarget, then FileDialogs, and pluginNames keeps that
    // order. Registering another FileDialogs under the same name replaces the plugin but leaves
    // the list's length and order unchanged.
    void generatedPluginsAreRegisteredInOrder() {
        EmbeddingView view;
        RegisterGeneratedPlugins(view.registry());
        QCOMPARE(view.registry().pluginNames(),
                 (QStringList{DropTarget::pluginName(), FileDialogs::pluginName()}));
        QVERIFY(qobject_cast<QtDropTarget *>(view.registry().plugin<DropTarget>()));
        QVERIFY(qobject_cast<QtFileDialogs *>(view.registry().plugin<FileDialogs>()));

        auto scripted = std::make_unique<ScriptedDialogs>();
        FileDialogs *expected = scripted.get();
        view.registry().registrarForPlugin(FileDialogs::pluginName()).registerPlugin(std::move(scripted));
        QCOMPARE(view.registry().plugin<FileDialogs>(), expected);
        QCOMPARE(view.registry().pluginNames(),
                 (QStringList{DropTarget::pluginName(), FileDialogs::pluginName()}));
    }

    // openFile returns a task, and its dialog shows up asynchronously. The group with endings zip
    // and 7z becomes a single filter that lists each ending in lower and upper case. Without a
    // group, the dialog offers at most one filter, and rejecting it finishes the task with a value
    // that holds no path.
    void openFileDialog() {
        QTemporaryDir folder;
        const QString archive = folder.filePath(QStringLiteral("one.zip"));
        // The file must exist, because a dialog in ExistingFile mode refuses a missing file on
        // accept.
        writeFile(archive, "PK");
        QWidget window;
        window.show();
        QtFileDialogs dialogs(&window);
        const FileTypeGroup archives{QStringLiteral("Archives"),
                                     {QStringLiteral("zip"), QStringLiteral("7z")}};

        auto chosen = dialogs.openFile(archives);
        QFileDialog *dialog = openDialogOf(window);
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Archives (*.zip *.ZIP *.7z *.7Z)")});
        dialog->setDirectory(folder.path());
        dialog->selectFile(archive);
        accept(dialog);
        QCOMPARE(finish(std::move(chosen)).value, std::optional<QString>(archive));

        auto cancelled = dialogs.openFile(std::nullopt);
        dialog = openDialogOf(window);
        QVERIFY(dialog);
        QVERIFY(dialog->nameFilters().size() <= 1);
        dialog->reject();
        const auto answer = finish(std::move(cancelled));
        // The task finished, so value is present, but the user cancelled, so it holds no path.
        QVERIFY(answer.value && !answer.value->has_value());
    }

    // setTitles gives the open, folder and save dialogs their window titles, in that order. The
    // accept button's label comes from each call's own first argument.
    void folderAndSaveDialogs() {
        QTemporaryDir folder;
        const QString inner = folder.filePath(QStringLiteral("inner"));
        QVERIFY(QDir().mkpath(inner));
        QWidget window;
        window.show();
        QtFileDialogs dialogs(&window);
        dialogs.setTitles(
            {QStringLiteral("Open one"), QStringLiteral("Pick a folder"), QStringLiteral("Save it")});

        auto folderChoice = dialogs.chooseFolder(QStringLiteral("Choose destination"), inner);
        QFileDialog *dialog = openDialogOf(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Pick a folder"));
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("Choose destination"));
        // The folder dialog starts in the given folder, so accepting it without another choice
        // returns that folder.
        QCOMPARE(dialog->directory().absolutePath(), inner);
        accept(dialog);
        QCOMPARE(finish(std::move(folderChoice)).value, std::optional<QString>(inner));

        // The dialog starts in the suggested folder with the suggested name.
        auto saveChoice = dialogs.chooseSaveLocation(QStringLiteral("Save archive"),
                                                     folder.filePath(QStringLiteral("inner.tar.gz")),
                                                     QStringLiteral("tar.gz"));
        dialog = openDialogOf(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save it"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("Save archive"));
        // The start directory is the suggested path's folder, and its file name is preselected, so
        // an immediate accept returns the suggested path.
        QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        accept(dialog);
        QCOMPARE(finish(std::move(saveChoice)).value,
                 std::optional<QString>(folder.filePath(QStringLiteral("inner.tar.gz"))));

        // A typed name without an ending gets the format's.
        auto typed =
            dialogs.chooseSaveLocation(QStringLiteral("Save archive"),
                                       folder.filePath(QStringLiteral("inner.zip")), QStringLiteral("zip"));
        dialog = openDialogOf(window);
        QVERIFY(dialog);
        // Found only when the dialog is Qt's widget-based one, where the name field has this
        // object name.
        auto *typedName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(typedName);
        typedName->clear();
        QTest::keyClicks(typedName, QStringLiteral("notes"));
        accept(dialog);
        // Typing "notes" with the zip format gives notes.zip in the same folder.
        QCOMPARE(finish(std::move(typed)).value,
                 std::optional<QString>(folder.filePath(QStringLiteral("notes.zip"))));
    }

    // Destroying the parent window takes the open dialog with it. The task must still finish, with
    // no path.
    void dialogGoneWithItsWindowAnswersNone() {
        auto window = std::make_unique<QWidget>();
        window->show();
        QtFileDialogs dialogs(window.get());
        auto chosen = dialogs.openFile(std::nullopt);
        QVERIFY(openDialogOf(*window));
        window.reset();
        const auto answer = finish(std::move(chosen));
        QVERIFY(answer.value && !answer.value->has_value());
    }

    void dropTargetReportsLocalPaths_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("paths");
        // Only local file URLs become paths, in their original order, and the web address is left
        // out.
        QTest::newRow("files and a folder, web address left out")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/a.zip")),
                           QUrl(QStringLiteral("https://example.org/b.zip")),
                           QUrl::fromLocalFile(QStringLiteral("/data/folder"))}
            << QStringList{QStringLiteral("/data/a.zip"), QStringLiteral("/data/folder")};
        // The bytes a file manager sends for a name that is not UTF-8 stay: 0xE9 as U+DCE9, never U+FFFD.
        QTest::newRow("a name that is not UTF-8")
            << QList<QUrl>{QUrl(QStringLiteral("file:///data/caf%E9.zip")),
                           QUrl(QStringLiteral("file:///data/caf%C3%A9.zip"))}
            << QStringList{QStringLiteral("/data/caf") + QChar(char16_t(0xDCE9)) + QStringLiteral(".zip"),
                           QStringLiteral("/data/café.zip")};
        // With nothing local, the drag is refused and dropped is never emitted.
        QTest::newRow("only a web address is refused")
            << QList<QUrl>{QUrl(QStringLiteral("https://example.org/b.zip"))} << QStringList();
    }
    // attach turns on drops for the widget. The enter event must be accepted exactly when some
    // local path exists, and the drop then emits dropped once, with the path list as its first
    // argument.
    void dropTargetReportsLocalPaths() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, paths);
        QWidget area;
        QtDropTarget target;
        target.attach(&area);
        QVERIFY(area.acceptDrops());
        QSignalSpy dropped(&target, &DropTarget::dropped);
        QMimeData data;
        data.setUrls(urls);

        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&area, &enter);
        QCOMPARE(enter.isAccepted(), !paths.isEmpty());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&area, &drop);
        QCOMPARE(dropped.size(), paths.isEmpty() ? 0 : 1);
        if (!paths.isEmpty())
            QCOMPARE(dropped.at(0).at(0).toStringList(), paths);
    }

    // The opener script records its argument count and first argument. It writes to a .part file
    // and renames it into place, so the test never reads half a write. The target name is full of
    // shell syntax, yet the record must show exactly one argument equal to the whole name. Neither
    // embedded touch may have run, in the temporary folder or in the current directory.
    void launcherGivesOneArgumentWithoutAShell() {
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("record"));
        const QString program = folder.filePath(QStringLiteral("opener"));
        writeFile(program,
                  QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
                      .arg(record)
                      .toUtf8());
        // Read, write and execute for the owner only, so the script can be run directly through
        // its #! line.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString target = folder.filePath(QStringLiteral("a b; touch pwned $(touch pwned2) 'c'"));

        SystemLauncher launcher(program);
        QVERIFY(launcher.open(target));
        // open may return before the program has run, so the test waits up to ten seconds for the
        // record.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QCOMPARE(QString::fromUtf8(readFile(record)), QStringLiteral("1|") + target);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(QStringLiteral("pwned2")));
        // A program that does not exist makes open return false.
        QVERIFY(!SystemLauncher(folder.filePath(QStringLiteral("missing"))).open(target));
    }

    // A notice sent while the bus has no notification service breaks nothing: the next one, once the service
    // is there, arrives with the program's name, its desktop entry and the server's own timeout.
    void notifierTellsTheDesktopsService() {
        // PrivateBus needs the dbus-daemon executable, so the test is skipped without it.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed");
        PrivateBus bus;
        QVERIFY(!bus.address.isEmpty());
        DesktopNotifier notifier(bus.address);
        // Sent while no one owns the notification name; nothing may break because of it.
        notifier.notify(QStringLiteral("lost"), QStringLiteral("no one listens"));

        // A second connection, named "desktop", plays the notification server on the same private
        // bus.
        QDBusConnection desktop = QDBusConnection::connectToBus(bus.address, QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        NotificationService service;
        QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
        notifier.notify(QStringLiteral("Title"), QStringLiteral("Extracted 2 of 3 archives"));
        // The record of the second notice: app name, replaces id 0, the application id as icon,
        // the title and body, no actions, the same id as desktop-entry hint, and timeout -1 for
        // the server's own default.
        const QString expected = QCoreApplication::applicationName() +
                                 QStringLiteral("|0|net.vorodorez.archive|Title|Extracted 2 of 3 archives|0|"
                                                "net.vorodorez.archive|-1");
        QTRY_VERIFY(service.received.contains(expected));
        // The first notice may still have been on its way when the service came; nothing else arrives.
        service.received.removeAll(expected);
        // Apart from the expected notice, only the early "lost" one may have arrived, and only as
        // the first entry.
        QVERIFY(service.received.isEmpty() ||
                service.received.constFirst().contains(QStringLiteral("|lost|")));
        // Releasing the name and closing the named connection leaves nothing on the bus once the
        // test ends.
        desktop.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }
};

// Creates the application object that the widget tests need, then runs every test slot.
QTEST_MAIN(EmbeddingTest)
#include "tst_embedding.moc"

/*
 * Stands the App up in an EmbeddingView with scripted plug-ins in place of the file dialogs, drop
 * target, launcher and notifier, so tests can drive it and read back what it asked for and showed.
 * The constructor registers those plug-ins, builds and starts the state, then wires two listeners.
 * One listens to the state's changes and appends only transitions to openedArchives, notices and
 * busyTrail. The other listens to each shown dialog, records it and hands it the next answer
 * queued by answerDialogs. Answers are built with clickButton, typePassword and rejectDialog, and
 * run drives a task to its end.
 */
#include "tests/app/AppHarness.h"
#include "tests/support/TaskResult.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vorodorez::testing {

namespace {

// Pops the next scripted answer. An empty queue gives a null string, so running out of answers and
// a queued null text both come back as nullopt, which callers take as cancelled.
std::optional<QString> takeFront(QStringList &queue) {
    const QString answer = queue.isEmpty() ? QString() : queue.takeFirst();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

} // namespace

QCoro::Task<std::optional<QString>> ScriptedDialogs::openFile(std::optional<FileTypeGroup> types) {
    // The request is recorded before answering, so a test can check what was asked even when the
    // answer is a cancel.
    openRequests.append(types);
    co_return takeFront(openAnswers);
}

QCoro::Task<std::optional<QString>> ScriptedDialogs::chooseFolder(QString confirmText,
                                                                  QString initialFolder) {
    // Each request becomes one comparable string; confirm text "Extract" and folder "/tmp" give
    // "Extract|/tmp".
    folderRequests.append(confirmText + QLatin1Char('|') + initialFolder);
    co_return takeFront(folderAnswers);
}

QCoro::Task<std::optional<QString>>
ScriptedDialogs::chooseSaveLocation(QString confirmText, QString suggestedPath, QString ending) {
    saveRequests.append(QStringList{confirmText, suggestedPath, ending}.join(QLatin1Char('|')));
    co_return takeFront(saveAnswers);
}

AppHarness::AppHarness(const QStringList &arguments, bool show,
                       const std::function<void(EmbeddingView &)> &beforeStart,
                       const ArchiveApp::AccountMaker &makeAccount) {
    // The raw pointer is taken before registerPlugin takes ownership of the unique_ptr, so tests
    // can still reach the plug-in afterwards.
    auto scriptedDrop = std::make_unique<ScriptedDropTarget>();
    drop = scriptedDrop.get();
    view.registry().registrarForPlugin(DropTarget::pluginName()).registerPlugin(std::move(scriptedDrop));
    auto scriptedDialogs = std::make_unique<ScriptedDialogs>();
    dialogs = scriptedDialogs.get();
    view.registry().registrarForPlugin(FileDialogs::pluginName()).registerPlugin(std::move(scriptedDialogs));
    // The launcher holds pointers to the harness's own fields, so a test can change launcherStarts
    // after construction and the next open returns the new value.
    view.setLauncher(std::make_unique<ScriptedLauncher>(&opened, &launcherStarts));
    view.setNotifier(std::make_unique<ScriptedNotifier>(&notified));
    // Runs before the App is made from the arguments, so whatever it sets on the view is in place
    // when the state is created.
    if (beforeStart)
        beforeStart(view);
    // What the library's entry point does, with a look at the stored preferences being loaded.
    ArchiveApp app = ArchiveApp::fromArguments(arguments);
    app.makeAccount = makeAccount;
    state = app.createState(view);
    root = state->build();
    // The listener goes up before initState, so a changed signal sent while the stored preferences
    // load is not missed.
    bool loaded = false;
    const QMetaObject::Connection loading = QObject::connect(
        state->preferences(), &ArchivePreferences::changed, root, [&loaded] { loaded = true; });
    state->initState();
    view.setRootWidget(root);
    // shownIndex lives in the lambda between calls; a path is appended only when the session holds
    // a non-null folder index that differs from the last one seen, so reopening the same archive
    // gives a new index and the path appears twice.
    QObject::connect(state, &ArchiveAppState::changed, root,
                     [this, shownIndex = std::shared_ptr<const void>()]() mutable {
                         if (state->session().folderIndex() && state->session().folderIndex() != shownIndex) {
                             shownIndex = state->session().folderIndex();
                             openedArchives.append(state->session().path().value_or(QString()));
                         }
                         if (state->taskModel().notice() &&
                             (notices.isEmpty() || notices.constLast() != *state->taskModel().notice()))
                             notices.append(*state->taskModel().notice());
                         // Only changes are kept: busy reported as false, false, true, true, false
                         // leaves false, true, false.
                         if (busyTrail.isEmpty() || busyTrail.constLast() != state->taskModel().busy())
                             busyTrail.append(state->taskModel().busy());
                     });
    QObject::connect(&state->dialogHost(), &DialogHost::dialogShown, root, [this](QDialog *dialog) {
        QString shown = dialog->windowTitle();
        if (const auto *message = dialog->findChild<QLabel *>(QStringLiteral("message")))
            shown += QLatin1Char('|') + message->text();
        shownDialogs.append(shown);
        if (m_answers.empty())
            return;
        // The answer is taken off the queue at once, so two dialogs shown in quick succession get
        // different answers.
        std::function<void(QDialog *)> answer = std::move(m_answers.front());
        m_answers.pop_front();
        const QPointer<QDialog> target(dialog);
        // Deferring to the event loop lets the dialog finish showing before it is answered. The
        // QPointer, and the dialog as the timer's context, drop the answer if the dialog is gone
        // by then.
        QTimer::singleShot(0, dialog, [answer, target] {
            if (target)
                answer(target);
        });
    });
    view.resize(1100, 720);
    if (show)
        view.show();
    // Tests start from a settled window: the stored preferences have been loaded and applied, so a late
    // load never undoes what a test has just chosen.
    if (!QTest::qWaitFor([&loaded] { return loaded; }, 5000))
        qWarning("the stored preferences were not loaded");
    // The lambda writes to the local loaded, so it must be disconnected before the constructor
    // returns and that variable goes out of scope.
    QObject::disconnect(loading);
}

AppHarness::~AppHarness() {
    // Detaches the root widget from the view before the members, the view included, are destroyed.
    view.setRootWidget(nullptr);
}

void AppHarness::answerDialogs(std::deque<std::function<void(QDialog *)>> answers) {
    // Replaces any answers still queued rather than adding to them.
    m_answers = std::move(answers);
}

bool AppHarness::run(QCoro::Task<> task) {
    // finish drives the task to completion; the task counts as a success only when no error was
    // recorded.
    return !finish(std::move(task)).error;
}

std::function<void(QDialog *)> clickButton(const QString &objectName) {
    // Does nothing when the dialog has no push button with that object name.
    return [objectName](QDialog *dialog) {
        if (auto *button = dialog->findChild<QPushButton *>(objectName))
            QTest::mouseClick(button, Qt::LeftButton);
    };
}

std::function<void(QDialog *)> typePassword(const QString &password, bool pressEnter) {
    // Without a field named passwordField nothing is typed. Otherwise it either presses Return in
    // the field or clicks unlockButton when that button exists.
    return [password, pressEnter](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("passwordField"));
        if (!field)
            return;
        QTest::keyClicks(field, password);
        if (pressEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else if (auto *unlock = dialog->findChild<QPushButton *>(QStringLiteral("unlockButton")))
            QTest::mouseClick(unlock, Qt::LeftButton);
    };
}

std::function<void(QDialog *)> rejectDialog() {
    return [](QDialog *dialog) { dialog->reject(); };
}

} // namespace vorodorez::testing

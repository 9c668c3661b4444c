#pragma once

#include "app/ArchiveApp.h"
#include "app/ArchiveAppState.h"
#include "embedding/DropTarget.h"
#include "embedding/EmbeddingView.h"
#include "embedding/FileDialogs.h"
#include "embedding/Launcher.h"
#include "embedding/Notifier.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace vorodorez::testing {

// File dialogs that answer from queues instead of asking anyone; a null text, or an empty queue, answers
// "cancelled".
class ScriptedDialogs : public FileDialogs {
    Q_OBJECT
public:
    using FileDialogs::FileDialogs;

    QStringList openAnswers;
    QStringList folderAnswers;
    QStringList saveAnswers;

    QList<std::optional<FileTypeGroup>> openRequests;
    QStringList folderRequests; // confirm text and initial folder, joined by "|"
    QStringList saveRequests;   // confirm text, suggested path and ending, joined by "|"

    QCoro::Task<std::optional<QString>> openFile(std::optional<FileTypeGroup> types) override;
    QCoro::Task<std::optional<QString>> chooseFolder(QString confirmText, QString initialFolder) override;
    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString confirmText, QString suggestedPath,
                                                           QString ending) override;
};

// A drop target that tests drive by emitting dropped().
class ScriptedDropTarget : public DropTarget {
    Q_OBJECT
public:
    using DropTarget::DropTarget;
    QWidget *area = nullptr;
    void attach(QWidget *target) override { area = target; }
};

// Records what would have been shown with the default application; fails to start when told to.
class ScriptedLauncher : public Launcher {
public:
    ScriptedLauncher(QStringList *opened, const bool *starts) : m_opened(opened), m_starts(starts) {}
    bool open(const QString &target) override {
        m_opened->append(target);
        return *m_starts;
    }

private:
    QStringList *m_opened;
    const bool *m_starts;
};

// Records each notice as "title|body" instead of telling the desktop.
class ScriptedNotifier : public Notifier {
public:
    explicit ScriptedNotifier(QStringList *notified) : m_notified(notified) {}
    void notify(const QString &title, const QString &body) override {
        m_notified->append(title + QLatin1Char('|') + body);
    }

private:
    QStringList *m_notified;
};

// The App in a view of its own, with scripted plug-ins, shown under the offscreen platform. Construction
// returns once the stored preferences have been loaded.
class AppHarness {
public:
    // beforeStart runs on the view before the App exists (a host's channel handler, say); makeAccount,
    // when given, makes the controller's account (one on a test service, say).
    explicit AppHarness(const QStringList &arguments = {}, bool show = true,
                        const std::function<void(EmbeddingView &)> &beforeStart = {},
                        const ArchiveApp::AccountMaker &makeAccount = {});
    ~AppHarness();

    EmbeddingView view;
    ScriptedDialogs *dialogs;
    ScriptedDropTarget *drop;
    QStringList opened;
    bool launcherStarts = true;
    QStringList notified;
    QWidget *root = nullptr;
    ArchiveAppState *state = nullptr;

    // Answers the next dialogs the window shows, in order, each once it is on screen.
    void answerDialogs(std::deque<std::function<void(QDialog *)>> answers);
    bool dialogsAnswered() const { return m_answers.empty(); }
    // Titles of the dialogs shown so far, with their message (if any) after a "|".
    QStringList shownDialogs;
    // Every archive installed by a successful open, in order (the same path twice if opened twice).
    QStringList openedArchives;
    // Every notice shown and every change of busy, in order, each as a change from the one before.
    QStringList notices;
    QList<bool> busyTrail;

    template <typename T> T *find(const QString &name) const { return root->findChild<T *>(name); }
    // Runs the task to its end; false when it raised.
    bool run(QCoro::Task<> task);

private:
    std::deque<std::function<void(QDialog *)>> m_answers;
};

// Typical answers.
std::function<void(QDialog *)> clickButton(const QString &objectName);
std::function<void(QDialog *)> typePassword(const QString &password, bool pressEnter = false);
std::function<void(QDialog *)> rejectDialog();

} // namespace vorodorez::testing

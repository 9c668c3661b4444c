#pragma once

#include "account/ArchiveAccount.h"
#include "app/ArchiveSession.h"
#include "app/DetachedTask.h"
#include "app/DialogHost.h"
#include "app/ExtractFlow.h"
#include "app/FolderIndex.h"
#include "app/TaskClaim.h"
#include "app/TaskModel.h"
#include "app/TaskProgress.h"
#include "embedding/FileRequest.h"
#include "embedding/MethodChannel.h"
#include "engine/ArchiveCore.h"
#include "settings/ArchivePreferences.h"
#include "settings/ExtractionChoices.h"
#include "settings/Words.h"
#include "vorodorez_export.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace vorodorez {

class EmbeddingView;
class FileDialogs;
class AppWindow;
class BatchFlow;
class CreateFlow;
class OpenFlow;
class ChangeFlow;
class NestedFlow;

// The controller: owns the archive session, the task model, the user's choices and the long-lived services.
// Pages and dialogs read them through const getters and change them only through its actions; after every
// action it emits changed(), and the widgets redraw from what they read.
class VORODOREZ_EXPORT ArchiveAppState : public QObject {
    Q_OBJECT
public:
    ArchiveAppState(std::optional<QString> initialPath, EmbeddingView &view,
                    std::unique_ptr<ArchiveAccount> account, QObject *parent = nullptr);
    ~ArchiveAppState() override;

    // The archive shown and how the user looks at it.
    const ArchiveSession &session() const { return m_session; }
    // The running task and the banner.
    const TaskModel &taskModel() const { return m_task; }

    // The command-line path, opened once the window has been drawn.
    const std::optional<QString> &initialPath() const { return m_initialPath; }
    // Archives given together (several plain arguments): each opens once the one before is closed, and
    // the banner says which of how many is open. Set before initState().
    void queueArchives(QStringList paths);
    // Run once the window is drawn, as initialPath is opened. Set before initState().
    void setInitialRequest(std::optional<filerequest::FileRequest> request);

    DialogHost &dialogHost() { return m_dialogHost; }
    ArchiveCore &engine() { return m_engine; }
    const ArchiveCore &engine() const { return m_engine; }
    // None once shut down.
    ArchivePreferences *preferences() const { return m_preferences.get(); }
    // The only account client; released first at shut-down.
    ArchiveAccount *account() const { return m_account.get(); }
    const Words &words() const { return m_words; }
    // 0 Home, 1 Browse, 2 Create, 3 Settings; any other value shows Settings.
    int page() const { return m_page; }
    // The archive handed over while a task ran, opened once it ends.
    const std::optional<QString> &queuedPath() const;
    // This device's extraction choices, from the support folder; their policy is the conflict policy's
    // start.
    const ExtractionChoices &extraction() const { return m_extraction; }
    // Where they are stored; empty without a support folder.
    const QString &extractionFile() const { return m_extractionFile; }
    // Making a new archive: its sources, format, preset and volumes.
    CreateFlow &createFlow() { return *m_create; }
    const CreateFlow &createFlow() const { return *m_create; }
    const QStringList &createSources() const;
    qint64 createVolumeBytes() const;
    const QString &createFormat() const;
    const QString &createPreset() const;
    // One password shared by the create page's field and the password dialog.
    const QString &passwordBuffer() const { return m_passwordBuffer; }
    bool passwordVisible() const { return m_passwordVisible; }
    // The preview folders this window made; it deletes them when it goes.
    const QStringList &previewFolders() const { return m_previewFolders; }
    // The archives opened last, newest first, as stored in the support folder.
    const QStringList &recentArchives() const { return m_recentArchives; }

    // The window, made once; it owns this controller from then on.
    QWidget *build();
    QWidget *_home();
    QWidget *_browse();
    QWidget *_createPage();
    QWidget *_settings();

    void initState();
    void dispose();
    bool disposed() const { return m_disposed; }
    void _applyPreferences();
    // The start-up's loading of the stored preferences: applied once loaded, unless the user has chosen a
    // language meanwhile.
    QCoro::Task<> _loadPreferences();
    // The start-up's loading of the recent archives.
    QCoro::Task<> _loadRecentArchives();
    QString _t(const QString &key) const { return m_words.get(key); }
    void redraw();
    // Runs the step once the window has been drawn once more, unless the window is gone by then.
    void afterNextFrame(std::function<void()> step);

    // Starts the running task's measure and gives the engine's report of it; totalBytes when the listing
    // tells what the task works through.
    ProgressCallback progressCallback(std::optional<qint64> totalBytes = std::nullopt);

    // Opening: without a path the open dialog asks for one.
    QCoro::Task<> _open(std::optional<QString> path = std::nullopt);
    // Runs one archive task under the claim its flow took, turning a failure into the notice, and gives the
    // claim back when the task ends. Without a held claim nothing runs. Callers name the task before
    // awaiting: GCC 12 destroys a lambda made inside a co_await expression twice.
    QCoro::Task<> _work(TaskClaim claim, std::function<QCoro::Task<>()> task);

    // Browse.
    QList<ArchiveEntry> _visibleEntries(const ArchiveScan &scan) const;
    static QString _size(qint64 bytes);
    static QString _ratio(const ArchiveScan &scan);
    // The unpacked bytes of the selected rows, a folder's being those of every member below it.
    qint64 _selectedBytes() const;
    // Where Extract puts the open archive: the folder chosen on the browse page, else the one the
    // extraction choices name, else beside the archive.
    QString _destination() const;
    // The browse page's line for it: that folder, or "Ask each time" when the choices say so.
    QString _destinationText() const;
    // The folder the extraction choices name; none is beside the archive (or asked, as they say).
    std::optional<QString> _preferredFolder() const;
    void _selectRow(const QString &path);
    void _selectRows(const QStringList &paths);
    void _enterFolder(const QString &rowPath);
    void _find(const QString &text);
    void _goUp();
    // Back to the home page with no archive open; the next archive given together with it opens then.
    void _closeArchive();
    // Back to an archive around the open one (0: the outermost), at the folder it was left in; the copies
    // opened from it are deleted.
    void _backToOuter(qsizetype level);
    // A folder of the open archive ("" for its top), as the path bar names it.
    void _showFolder(const QString &folder);
    // The path bar: the name of each archive around the open one, of the open one, and of each folder
    // down to the one shown.
    QStringList _pathSegments() const;
    // A click on a segment of the path bar: an archive around goes back to it, the open one to its top,
    // a folder into it.
    void _goToSegment(qsizetype index);
    // Where the open archive extracts unless the user chose a place: beside the user's own archive, also
    // for one opened from inside it.
    QString _extractionBase() const;
    void _activateRow(const QString &rowPath, bool isFolder);
    QCoro::Task<> _chooseDestination();
    // The folder Extract puts the open archive in, chosen on the browse page; none: the usual place.
    void setDestinationOverride(std::optional<QString> folder);
    void _chooseEncoding(const QString &encoding);
    void _chooseConflictPolicy(ConflictPolicy policy);

    // Extract, preview and test, made by the extraction flow.
    QCoro::Task<> _extract(bool justSelected = false, bool preview = false);
    QCoro::Task<> _test();
    using DraggedFiles = ExtractFlow::DraggedFiles;
    QCoro::Task<std::optional<DraggedFiles>> _extractForDrag();
    // The banner's "Extract anyway": the stopped extraction again, with the user's consent to its size.
    QCoro::Task<> _extractAnyway();
    // The banner's "Extract intact files": the failed extraction again, placing what is intact.
    QCoro::Task<> _extractIntact();
    // The safety check's dialogs, as an extraction of these targets shows them.
    QCoro::Task<bool> _riskDialog(ArchiveScan scan, QStringList targets);
    // The banner's offers to run a failed extraction again: past the expansion limit, or placing the intact
    // files.
    void _offerRetries(const ArchiveFailure &failure, const QString &archive, const QString &destination,
                       const std::optional<QString> &password, const ArchiveScan &scan,
                       const QStringList &targets, bool preview, bool expansionAccepted);
    // Asks for the password of the named archive; refused: the one given before was wrong, and the
    // dialog says so.
    QCoro::Task<std::optional<QString>> _passwordDialog(QString archive, bool refused = false);

    // A file manager's action, from the program's arguments or a later start.
    QCoro::Task<> _runFileRequest(filerequest::FileRequest request);
    // The settings page's extraction choices, each stored as it is made.
    void _chooseExtractionPlace(ExtractionChoices::Place place);
    QCoro::Task<> _chooseExtractionFolder();
    void _toggleOpenAfterwards();
    void _chooseDefaultPolicy(ConflictPolicy policy);
    // Light, dark or the desktop's: stored with this device's other choices.
    void _chooseColours(ExtractionChoices::Colours colours);

    // The shared password.
    void _editPassword(const QString &text);
    void _togglePasswordVisible();

    // Changes to the open archive, made by its change flow.
    QCoro::Task<> _deleteSelected();
    QCoro::Task<> _renameSelected();
    // The banner's "Save back": the edited file in place of the member.
    QCoro::Task<> _saveBack();

    // Settings.
    void _chooseLanguage(const QString &code);
    QCoro::Task<> _clearPreviewFiles();

    // The optional account.
    void _accountChanged();
    // Shows the account dialog and completes once it is closed, the stored preferences applied.
    QCoro::Task<> _accountDialog();

    // The window frame.
    void _showPage(int number);
    // Puts an outcome on the banner, with a button for the folder it concerns when there is one.
    void _showNotice(QString text, std::optional<QString> folder = std::nullopt,
                     QString folderKey = QStringLiteral("openFolder"));
    // An engine failure in the user's language, its member or path made safe to show.
    QString failureText(const ArchiveFailure &failure) const;
    // Puts a failure on the banner.
    void _showFailure(QString text);
    void _closeNotice();
    void _openLastOutputFolder();
    void _cancelTask();
    void _dropped(const QStringList &paths);

Q_SIGNALS:
    void changed();

private:
    friend class AppWindow;
    friend class TaskClaim;
    friend class BatchFlow;
    friend class CreateFlow;
    friend class OpenFlow;
    friend class ChangeFlow;
    friend class NestedFlow;
    friend class ExtractFlow;

    bool alive() const { return !m_disposed; }
    FileDialogs *fileDialogs() const;
    // Asks the registered file dialogs; none registered, a failing dialog, a cancel and a window gone
    // meanwhile all answer nothing.
    using FileQuestion = std::function<QCoro::Task<std::optional<QString>>(FileDialogs &)>;
    QCoro::Task<std::optional<QString>> _askFileDialogs(FileQuestion question);
    QCoro::Task<> _storeLanguage(QString code);
    // One run of an archive step with a password; a refused one raises wrongPassword.
    using PasswordAttempt = std::function<QCoro::Task<>(std::optional<QString> password)>;
    struct PasswordOutcome {
        // False when the user gave up at the password dialog or the window went.
        bool done = false;
        // The password the step went through with.
        std::optional<QString> password;
    };
    // Runs the step with the password given and, each time the archive refuses it, again with one asked
    // for in the dialog, which says it was refused. Any other failure goes to the caller.
    QCoro::Task<PasswordOutcome> _withPasswordRetries(QString archive, std::optional<QString> password,
                                                      PasswordAttempt attempt);
    QCoro::Task<> _loadExtractionChoices();
    QCoro::Task<> _storeExtractionChoices();
    void _framePainted();

    ArchiveSession m_session;
    TaskModel m_task;
    std::optional<QString> m_initialPath;
    DialogHost m_dialogHost;
    ArchiveCore m_engine;
    std::unique_ptr<ArchivePreferences> m_preferences;
    std::unique_ptr<ArchiveAccount> m_account;
    Words m_words;
    bool m_languageChosen = false;
    int m_page = 0;
    ExtractionChoices m_extraction;
    QString m_extractionFile;
    QString m_passwordBuffer;
    bool m_passwordVisible = false;
    QStringList m_previewFolders;
    QStringList m_recentArchives;
    // Extracting several archives in one go; a child of this controller.
    BatchFlow *m_batch = nullptr;
    // Making a new archive; a child of this controller.
    CreateFlow *m_create = nullptr;
    // Opening archives and the ones waiting to open; a child of this controller.
    OpenFlow *m_open = nullptr;
    // Changes to the open archive and the previews that may be saved back; a child of this controller.
    ChangeFlow *m_change = nullptr;
    // Archives opened from inside others; a child of this controller.
    NestedFlow *m_nested = nullptr;
    // Extracting, previewing, dragging out and testing the open archive; a child of this controller.
    ExtractFlow *m_extract = nullptr;
    QPointer<EmbeddingView> m_view;
    QPointer<AppWindow> m_window;
    std::vector<std::function<void()>> m_frameSteps;
    bool m_disposed = false;
};

// True once the state is gone or shut down: a step resumed after that does nothing.
inline bool gone(const QPointer<ArchiveAppState> &self) {
    return !self || self->disposed();
}

} // namespace vorodorez

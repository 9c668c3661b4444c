#pragma once

#include "app/TaskClaim.h"
#include "engine/ArchiveModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace vorodorez {

class ArchiveAppState;
class ArchiveFailure;

// Extracting the open archive, previewing its members, dragging them out and testing it. Every extraction
// passes the safety check's dialogs and the password first; a failed one leaves on the banner its offers to
// run it again past the expansion limit or placing the intact files.
class ExtractFlow : public QObject {
    Q_OBJECT
public:
    explicit ExtractFlow(ArchiveAppState &window);

    QCoro::Task<> extract(bool justSelected, bool preview);
    QCoro::Task<> test();
    // The banner's "Extract anyway": the stopped extraction again, with the user's consent to its size.
    QCoro::Task<> extractAnyway();
    // The banner's "Extract intact files": the failed extraction again, placing what is intact.
    QCoro::Task<> extractIntact();
    // The selected rows' files for a drag out, extracted as "Extract selected" would into a new preview
    // folder; one file URL per row that came out. Nothing when the extraction was refused or failed (the
    // banner says why) or did not place a file.
    struct DraggedFiles {
        QString folder;
        QList<QUrl> urls;
    };
    QCoro::Task<std::optional<DraggedFiles>> extractForDrag();

    // What every extraction of the open archive settles before it starts: the task claimed, the safety
    // check's dialogs passed for these targets (none: the whole archive), the password given when members
    // are encrypted. Nothing when a dialog ended it or another task runs.
    struct ExtractionStart {
        TaskClaim claim;
        QString archive;
        ArchiveScan scan;
        QStringList targets;
        std::optional<QString> password;
    };
    QCoro::Task<std::optional<ExtractionStart>> startExtraction(QStringList targets);
    // A new preview folder, on the list of those the window deletes; none (and the failure shown) when it
    // cannot be made.
    std::optional<QString> newPreviewFolder();
    // The safety check's dialogs for these targets; true when the extraction may go on.
    QCoro::Task<bool> riskDialog(ArchiveScan scan, QStringList targets);
    // The risks of a scan as the consent dialog words them.
    QString riskText(const ArchiveScan &scan) const;
    // The banner's offers to run a failed extraction again: past the expansion limit, or placing the intact
    // files.
    void offerRetries(const ArchiveFailure &failure, const QString &archive, const QString &destination,
                      const std::optional<QString> &password, const ArchiveScan &scan,
                      const QStringList &targets, bool preview, bool expansionAccepted);
    // Shows where an extraction went when the choices ask for it.
    void openResult(const QString &destination);

private:
    QCoro::Task<> extractTask(QString archive, QString destination, std::optional<QString> password,
                              ArchiveScan scan, QStringList targets, bool preview,
                              bool expansionAccepted = false);
    // One run of an extraction with the password given; what it placed goes into paths. A failure other
    // than a refused password puts its offers to run it again on the banner before it goes on up.
    QCoro::Task<> extractAttempt(QString archive, QString destination, std::optional<QString> password,
                                 ArchiveScan scan, QStringList targets, bool preview, bool expansionAccepted,
                                 std::shared_ptr<QStringList> paths);
    QCoro::Task<> extractIntactTask(QString archive, QString destination, std::optional<QString> password,
                                    ArchiveScan scan, QStringList targets, bool expansionAccepted);
    QCoro::Task<> testTask(QString archive, std::optional<QString> password);
    QCoro::Task<> testAttempt(QString archive, std::optional<QString> password, std::optional<qint64> listed);
    // The browse page's Extract: its destination, asked for when the choices say so; none when not given.
    QCoro::Task<std::optional<QString>> extractionFolder();
    QCoro::Task<> dragTask(QString archive, QString folder, std::optional<QString> password, ArchiveScan scan,
                           QStringList targets, std::shared_ptr<QList<QUrl>> urls);
    // True once this flow or its window is gone or shut down: a step resumed after that does nothing.
    static bool gone(const QPointer<ExtractFlow> &self);

    ArchiveAppState &m_window;
};

} // namespace vorodorez

#pragma once

#include "engine/ArchiveModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vorodorez {

class ArchiveAppState;

// Archives inside archives: a member that is itself an archive comes out through the checks of a preview
// into a preview folder of its own and opens in place of the archive around it; the way back deletes the
// copies opened on the way in.
class NestedFlow : public QObject {
    Q_OBJECT
public:
    explicit NestedFlow(ArchiveAppState &window);

    QCoro::Task<> open(QString member);
    // Back to an archive around the open one (0: the outermost), at the folder it was left in; the copies
    // opened from it are deleted.
    void backToOuter(qsizetype level);
    // Deletes the copies of the archives opened from inside others, the open one's included.
    void closeOuterArchives();
    // A change to a copy opened from inside another archive would be lost with the copy: it is refused
    // with a word why. True when refused.
    bool refuseChangeToCopy();

private:
    QCoro::Task<> openTask(QString archive, QString member, QString folder, std::optional<QString> password,
                           ArchiveScan scan);
    // True once this flow or its window is gone or shut down: a step resumed after that does nothing.
    static bool gone(const QPointer<NestedFlow> &self);

    ArchiveAppState &m_window;
};

} // namespace vorodorez

#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <filesystem>
#include <string>

// Several archives extracted into one place keep apart: an archive whose members would land on names that
// are there already (another archive's of the same batch, or the user's own files) goes into a folder of
// its own.
namespace vorodorez::batchfolders {

// The names a whole extraction of the scan puts at the top of its destination, in listing order.
VORODOREZ_EXPORT QStringList topLevelNames(const ArchiveScan &scan);

// Where an archive of a batch is extracted whole, for the folder `base`: base itself when its members
// share one top-level name that base does not hold yet, or when they have several (the extraction itself
// then makes a new folder named after the archive); otherwise base/STEM, STEM being the archive's name
// without its endings, or "STEM (2)", "STEM (3)"... when that is taken. Blocks on the file system.
VORODOREZ_EXPORT QString destinationIn(const ArchiveScan &scan, const QString &archive, const QString &base);

// base/STEM, or the first of "STEM (2)", "STEM (3)"... that nothing in base holds. Blocks.
VORODOREZ_EXPORT std::filesystem::path freeFolder(const std::filesystem::path &base, const std::string &stem);

// The same as destinationIn, off the event loop's thread.
VORODOREZ_EXPORT QCoro::Task<QString> destinationOf(ArchiveScan scan, QString archive, QString base);

} // namespace vorodorez::batchfolders

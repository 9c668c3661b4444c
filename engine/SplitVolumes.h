#pragma once

#include "engine/EngineTestsExport.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

namespace vorodorez::volumes {

// The absolute path of the file to read: the first volume of the set the chosen file belongs to, or the
// file itself when it is no volume; a missing volume before it fails.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<QString> resolveFirstVolume(QString path);

// What the user holds of an archive: the sizes of every volume of the set that the resolved first volume
// opens, added up (an archive that is no set counts alone). The ratio and the size rules judge this, not
// the one file that the archiver is handed.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<qint64> setSize(QString firstVolume);

// Every volume of that set (the file alone when it is no set): the files an archiver reading it may open.
// A cabinet of a multi-cabinet set adds its folder, since the archiver finds the others by names inside it.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<QStringList> setFiles(QString firstVolume);

} // namespace vorodorez::volumes

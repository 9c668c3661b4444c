#include "engine/TemporaryFolder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vorodorez::temporaryfolder {

QString make(const QString &nameTemplate) {
    // mkdtemp keeps the system's reason (a read-only file system, a folder the user may not write), which
    // the failure then names instead of a bare input/output error.
    QByteArray path = QFile::encodeName(nameTemplate);
    if (!::mkdtemp(path.data()))
        throw std::filesystem::filesystem_error("cannot make a work folder",
                                                std::filesystem::path(path.toStdString()),
                                                std::error_code(errno, std::generic_category()));
    return QFile::decodeName(path);
}

void remove(const QString &folder) {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), ignored);
}

} // namespace vorodorez::temporaryfolder

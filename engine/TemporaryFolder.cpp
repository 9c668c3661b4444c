#include "engine/TemporaryFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace vorodorez::temporaryfolder {

QString make(const QString &nameTemplate) {
    QTemporaryDir folder(nameTemplate);
    if (!folder.isValid())
        throw std::filesystem::filesystem_error(
            folder.errorString().toStdString(),
            std::filesystem::path(QFile::encodeName(nameTemplate).toStdString()),
            std::make_error_code(std::errc::io_error));
    folder.setAutoRemove(false);
    return folder.path();
}

void remove(const QString &folder) {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), ignored);
}

} // namespace vorodorez::temporaryfolder

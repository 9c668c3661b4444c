/*
 * Makes and deletes preview folders. make uses QTemporaryDir only for a unique name and turns off
 * automatic removal so the folder outlives the call; remove works with std::filesystem on the
 * name's encoded bytes.
 */
#include "app/PreviewFolders.h"
#include "app/AppTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

namespace vorodorez::previewfolders {

std::optional<QString> make() {
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + apptexts::previewFolderTemplate);
    if (!folder.isValid())
        return std::nullopt;
    folder.setAutoRemove(false);
    return folder.path();
}

bool remove(const QString &folder) {
    if (folder.isEmpty())
        return true;
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::error_code error;
    // symlink_status looks at a link itself, not its target; a missing path counts as removed.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error)
        return false;
    std::filesystem::remove_all(path, error);
    return !error;
}

} // namespace vorodorez::previewfolders

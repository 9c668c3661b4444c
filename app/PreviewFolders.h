#pragma once

#include <QString>

#include <optional>

// The temporary folders that previews are extracted into.
namespace vorodorez::previewfolders {

// A new, uniquely named folder in the system temporary folder; none when it cannot be made.
std::optional<QString> make();
// Deletes the folder with everything in it; a folder that is not there counts as deleted. Byte-exact:
// names from archives need not be valid text. Links inside are removed, never followed.
bool remove(const QString &folder);

} // namespace vorodorez::previewfolders

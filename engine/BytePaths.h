#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string_view>

// File names are bytes: paths stay std::filesystem paths while the tree is walked, checked and copied,
// and become text only for display and for the path rules.
namespace vorodorez::bytepaths {

inline std::filesystem::path fromText(const QString &path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Lossy for names that are not UTF-8; never used to reach a file again.
inline QString toText(const std::filesystem::path &path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// For showing a name that may not be UTF-8: valid sequences decode as usual and every other byte becomes
// U+DC80..U+DCFF, which no UTF-8 decodes to, so two different names never show alike.
QString toShownText(std::string_view bytes);

} // namespace vorodorez::bytepaths

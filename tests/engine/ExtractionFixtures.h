#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Builders and checks shared by the extraction suites.
namespace vorodorez::testing {

// Every item below folder (not following links) with its kind, identity, size, times and link target.
// Items below any of the skipped folders are left out.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot snapshot(const std::filesystem::path &folder,
                      const std::vector<std::filesystem::path> &skipped = {});

// Names of the items directly in folder that begin with prefix.
QStringList leftovers(const std::filesystem::path &folder, const QString &prefix);

void writeBytes(const std::filesystem::path &path, const QByteArray &bytes);
QByteArray readBytes(const std::filesystem::path &path);

// Runs a few lines of Python (Debian's own) with the given arguments; true when it exits with 0.
bool runPython(const QString &script, const QStringList &arguments);

// A ZIP whose member names are exactly these bytes (no folder entries unless named with a final "/").
bool writeZip(const QString &archive, const std::vector<std::pair<QByteArray, QByteArray>> &members);

// A tar built member by member. kind: "file" (data = contents), "dir", "symlink" or "hardlink" (data =
// target).
struct TarMember {
    QByteArray name;
    QString kind;
    QByteArray data;
};
bool writeTar(const QString &archive, const std::vector<TarMember> &members);

// An ar archive with GNU-style short names ("name/"), written byte by byte.
QByteArray arArchive(const std::vector<std::pair<QByteArray, QByteArray>> &members);

} // namespace vorodorez::testing

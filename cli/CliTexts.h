#pragma once

#include <QString>

// Every text the command-line companion prints of its own.
namespace vorodorez::cli::texts {

inline const QString usage = QStringLiteral(
    "Usage: vorodorez-archive-cli inspect [--encoding KEY] [--password-stdin] ARCHIVE\n"
    "\n"
    "  inspect   List an archive's members and its safety check as one JSON object.\n"
    "\n"
    "  --encoding KEY     Filename encoding: auto, utf8, gb18030, big5 or shift_jis (default auto).\n"
    "  --password-stdin   Read the archive password from the first line of standard input.\n"
    "\n"
    "Exit status: 0 success, 1 unexpected error, 2 archive failure, 64 usage error.\n");

inline const QString missingCommand = QStringLiteral("No command given.");
inline QString unknownCommand(const QString &name) {
    return QStringLiteral("Unknown command: %1").arg(name);
}
inline QString unknownOption(const QString &name) {
    return QStringLiteral("Unknown option: %1").arg(name);
}
inline QString missingValue(const QString &name) {
    return QStringLiteral("Option needs a value: %1").arg(name);
}
inline QString repeatedOption(const QString &name) {
    return QStringLiteral("Option given twice: %1").arg(name);
}
inline const QString missingArchive = QStringLiteral("No archive given.");
inline const QString tooManyArchives = QStringLiteral("Only one archive can be given.");
inline const QString outputFailed = QStringLiteral("Cannot write to standard output.");
inline const QString inputFailed = QStringLiteral("Cannot read the password from standard input.");
inline const QString unexpectedFailure = QStringLiteral("Unexpected error.");

} // namespace vorodorez::cli::texts

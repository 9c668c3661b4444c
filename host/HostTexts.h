#pragma once

#include <QString>

// Every error text the host sends back to the App, each written once.
namespace vorodorez::hosttexts {

inline const QString accountStorage = QStringLiteral("ACCOUNT_STORAGE");
inline const QString storageUnavailable = QStringLiteral("Secure storage unavailable");
inline const QString invalidSession = QStringLiteral("Invalid session");

// Printed on standard error when the program is started with arguments it does not take.
inline const QString usage = QStringLiteral("Usage: VORODOREZ_Archive [FILE...]\n"
                                            "       VORODOREZ_Archive --extract-here ARCHIVE...\n"
                                            "       VORODOREZ_Archive --extract-to ARCHIVE...\n"
                                            "       VORODOREZ_Archive --compress FILE...\n");

// Printed on standard output for "--help"; needs no display.
inline const QString help =
    usage +
    QStringLiteral(
        "\n"
        "Plain arguments are archives to open: the first opens at once, each of the others once the\n"
        "one before is closed, each announced on the banner.\n"
        "--extract-here puts each archive beside itself, --extract-to into one folder asked for once;\n"
        "an archive gets a folder of its own, named after it without its endings (\"photos\" for\n"
        "photos.tar.gz, \"photos (2)\" when that name is taken), whenever its top level holds several\n"
        "names or a name that another archive of the batch or a file already there holds.\n"
        "--compress makes a new archive of the files and folders given.\n"
        "A program that runs already takes the request and this one ends.\n"
        "\n"
        "  --help     print this help\n"
        "  --version  print the version\n");

inline QString version(const QString &number) {
    return QStringLiteral("VORODOREZ Archive %1\n").arg(number);
}

} // namespace vorodorez::hosttexts

/*
 * Holds the fixed texts the host sends out: the error code and messages for secure-storage calls,
 * and the usage, help and version texts the command line prints. Each is an inline constant, so
 * every file that includes this header shares one object. help begins with usage, so any change to
 * usage shows in help as well. The help text describes the command-line forms and batch extraction
 * for the user, and the code that carries them out lives elsewhere.
 */
#pragma once

#include <QString>

// Every error text the host sends back to the App, each written once.
namespace vorodorez::hosttexts {

// The error code sent with both messages below.
inline const QString accountStorage = QStringLiteral("ACCOUNT_STORAGE");
// Paired with accountStorage when the secure store fails, or when a read reports success but
// returns no data.
inline const QString storageUnavailable = QStringLiteral("Secure storage unavailable");
// Sent when a written token fails the session token check, before the store is used.
inline const QString invalidSession = QStringLiteral("Invalid session");

// Printed on standard error when the program is started with arguments it does not take.
inline const QString usage = QStringLiteral("Usage: VORODOREZ_Archive [FILE...]\n"
                                            "  or:  VORODOREZ_Archive --extract-here ARCHIVE...\n"
                                            "  or:  VORODOREZ_Archive --extract-to ARCHIVE...\n"
                                            "  or:  VORODOREZ_Archive --extract-into FOLDER ARCHIVE...\n"
                                            "  or:  VORODOREZ_Archive --compress FILE...\n");

// Printed on standard output for --help: the usage, then what each form does.
inline const QString help =
    usage + QStringLiteral(
                "\n"
                "Opens archives in the VORODOREZ Archive window, or runs a file manager's action on them.\n"
                "A window already running takes the request over, and this start ends at once.\n"
                "\n"
                "  --extract-here ARCHIVE...  Extract each archive beside itself, in a folder of its own\n"
                "                             when needed.\n"
                "  --extract-to ARCHIVE...    Ask for one folder and extract every archive there.\n"
                "  --extract-into FOLDER ARCHIVE...\n"
                "                             Extract every archive into FOLDER (where they were dropped).\n"
                "  --compress FILE...         Open the create page with these files and folders.\n"
                "  --help                     Print this help.\n"
                "  --version                  Print the version.\n"
                "\n"
                "Plain arguments are archives to open: the first opens at once, each of the others once the\n"
                "one before is closed, each announced on the banner.\n"
                "\n"
                "Several archives are one batch: archives with unsafe paths are skipped before anything is\n"
                "written, and a summary names what was extracted, skipped and failed. An archive gets a\n"
                "folder of its own, named after it without its endings (\"photos\" for photos.tar.gz,\n"
                "\"photos (2)\" when that name is taken), whenever its top level holds several names or a\n"
                "name that another archive of the batch or a file already there holds.\n");

// Puts the given number after the program name and ends the line; e.g. "2.1" gives the name, a
// space, 2.1 and a newline.
inline QString version(const QString &number) {
    return QStringLiteral("VORODOREZ_Archive %1\n").arg(number);
}

} // namespace vorodorez::hosttexts

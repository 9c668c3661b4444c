/*
 * Holds every fixed text the command-line tool prints: the usage screen, the error messages, and
 * the version and sandbox lines. Fixed texts are inline const QStrings, so every translation unit
 * shares one definition. Texts with a variable part are inline functions that fill %1, %2 and %3
 * with QString::arg. All of them are plain English literals with no catalogue lookup, unlike the
 * window's menu texts.
 */
#pragma once

#include <QString>

// Every text the command-line companion prints of its own.
namespace vorodorez::cli::texts {

// The option names, defaults and exit statuses in this text are literals, so they have to be kept
// in step by hand with the parser and the codes the commands return. By this text's own rules, a 1
// MiB archive may write up to 4 GiB, and "700m" means 700 × 1024 × 1024 = 734,003,200 bytes per
// volume.
inline const QString usage = QStringLiteral(
    "Usage: vorodorez-archive-cli inspect [--encoding KEY] [--password-stdin] ARCHIVE\n"
    "       vorodorez-archive-cli extract [--to DIR] [--select PATH]... [--policy "
    "skip|replace|keepBoth|newer]\n"
    "                                     [--encoding KEY] [--password-stdin] [--accept-risks]\n"
    "                                     [--keep-intact] ARCHIVE...\n"
    "       vorodorez-archive-cli create [--format zip|7z|tar|tar.gz|tar.xz|tar.zst]\n"
    "                                    [--preset fastest|balanced|smallest|longterm] [--password-stdin]\n"
    "                                    [--volume-size SIZE] SOURCE... OUTPUT\n"
    "       vorodorez-archive-cli test [--password-stdin] ARCHIVE\n"
    "       vorodorez-archive-cli add [--into FOLDER] [--policy skip|replace|keepBoth|newer]\n"
    "                                 [--password-stdin] ARCHIVE PATH...\n"
    "       vorodorez-archive-cli delete [--password-stdin] ARCHIVE MEMBER...\n"
    "       vorodorez-archive-cli rename [--password-stdin] ARCHIVE MEMBER NEW-NAME\n"
    "       vorodorez-archive-cli --version\n"
    "       Before any command: [--error-format text|json] [--verbose]\n"
    "\n"
    "  inspect   List an archive's members and its safety check as one JSON object.\n"
    "  extract   Check an archive, then write it whole or the selected members and folders, and print\n"
    "            each file written on its own line. Several archives are extracted one after another;\n"
    "            one that fails or is refused does not stop the rest, and the exit status is the\n"
    "            highest of theirs.\n"
    "            A whole archive whose top level holds several names goes into a new folder named\n"
    "            after it without its endings (\"photos\" for photos.tar.gz, \"photos (2)\" when that\n"
    "            is taken). With several archives, so does one whose single top-level name is there\n"
    "            already (another archive's or a file of yours): archives never mix.\n"
    "  create    Put folders and files of one folder into a new archive and print the archive's path\n"
    "            (with volumes, the first volume's).\n"
    "  test      Check that every member of an archive can be read, writing nothing.\n"
    "  add       Put files and folders into an archive (zip, 7z, tar, tar.gz, tar.xz, tar.zst).\n"
    "  delete    Take members out of an archive; a folder goes with everything in it.\n"
    "  rename    Give a member or folder a new name in the same folder.\n"
    "            A change is written beside the archive and tested before it replaces it; the\n"
    "            archive's path is printed when it is done.\n"
    "  --version Print the version and how the archivers are confined: \"sandbox: Landlock ABI N\", or\n"
    "            \"sandbox: none\" where the kernel cannot confine them.\n"
    "\n"
    "  --encoding KEY     Filename encoding: auto (default), utf8, gb18030, big5, shift_jis, cp949,\n"
    "                     cp874, cp437, cp850, cp1252, cp866, cp1251 or koi8r.\n"
    "  --password-stdin   Read the archive password from the first line of standard input (create:\n"
    "                     ZIP and 7z only).\n"
    "  --to DIR           Destination folder (default: the folder that holds the archive).\n"
    "  --select PATH      A member or folder, exactly as inspect lists it; give it again for more.\n"
    "  --policy NAME      When a file exists (add: a member of that name): skip, replace, keepBoth\n"
    "                     (default) or newer.\n"
    "  --into FOLDER      The archive's folder that add puts the paths into (default: its top).\n"
    "  --accept-risks     Extract although the safety check found risks, and past the expansion limit\n"
    "                     (what the archive writes beyond 1000 times its size, at least 4 GiB). An\n"
    "                     archive with unsafe paths or links is never extracted whole.\n"
    "  --keep-intact      When members are damaged, still write every intact file, then name the\n"
    "                     damaged members on standard error and exit with status 2.\n"
    "  --format FORMAT    The new archive's format (default zip).\n"
    "  --error-format F   How a failure is printed on standard error: text (default), or json: one object\n"
    "                     with its category, message, member or path, and the tool's own detail; risks\n"
    "                     not accepted are one object of category risks, each risk with its members.\n"
    "  --verbose          Log each tool run, its exit status and the cause of a failure to standard error\n"
    "                     (passwords never).\n"
    "  --preset PRESET    Compression: fastest, balanced (default), smallest or longterm.\n"
    "  --volume-size SIZE Split a ZIP or 7z archive into volumes OUTPUT.001, OUTPUT.002, ... of SIZE\n"
    "                     bytes, or with a k, m or g suffix (binary multiples), e.g. 700m.\n"
    "\n"
    "Exit status: 0 success, 1 unexpected error, 2 archive failure, 3 risks not accepted, 64 usage error.\n");

// This is the message for a command line that has no command word.
inline const QString missingCommand = QStringLiteral("No command given.");
// arg inserts the name as it was typed. A "%" inside the name is not read as another marker,
// because the inserted text is not scanned again.
inline QString unknownCommand(const QString &name) {
    return QStringLiteral("Unknown command: %1").arg(name);
}
inline QString unknownOption(const QString &name) {
    return QStringLiteral("Unknown option: %1").arg(name);
}
// The name passed in is the option that came last on the line without its value.
inline QString missingValue(const QString &name) {
    return QStringLiteral("Option needs a value: %1").arg(name);
}
// This takes the option that was given a second time.
inline QString repeatedOption(const QString &name) {
    return QStringLiteral("Option given twice: %1").arg(name);
}
// This takes the policy word that matched none of skip, replace, keepBoth or newer, as the usage
// text lists them.
inline QString unknownPolicy(const QString &name) {
    return QStringLiteral("Unknown conflict policy: %1").arg(name);
}
// The text ends in a colon because the list of risks follows it.
inline const QString risksNotAccepted = QStringLiteral(
    "The safety check found these risks; nothing was written. Add --accept-risks to extract anyway:");
// There are three messages for too few operands, one for each change command, each naming what
// that command needs.
inline const QString archiveAndPaths = QStringLiteral("Give the archive and at least one path to add.");
inline const QString archiveAndMembers =
    QStringLiteral("Give the archive and at least one member to delete.");
inline const QString archiveMemberAndName = QStringLiteral("Give the archive, the member and its new name.");
inline const QString sourceAndOutput = QStringLiteral("Give at least one source and one output.");
// The k, m and g suffixes named here match the --volume-size line of the usage text.
inline QString unknownVolumeSize(const QString &text) {
    return QStringLiteral("Not a volume size: %1 (bytes, or a number with k, m or g)").arg(text);
}
// Several archives are accepted only without --select, as the usage text describes for batch
// extraction.
inline const QString selectNeedsOneArchive = QStringLiteral("--select takes one archive only.");
// The caller decides where the count starts. For example, batchArchive(2, 5, "b.zip") gives
// "Archive 2 of 5: b.zip".
inline QString batchArchive(qsizetype index, qsizetype count, const QString &archive) {
    return QStringLiteral("Archive %1 of %2: %3").arg(index).arg(count).arg(archive);
}
inline QString unknownPreset(const QString &name) {
    return QStringLiteral("Unknown preset: %1").arg(name);
}
// This is for a password line that was read successfully but holds nothing.
inline const QString emptyPassword = QStringLiteral("The password read from standard input is empty.");
inline const QString testPassed = QStringLiteral("Archive test passed.");
// This is a heading; the damaged members' names follow it on standard error, as --keep-intact
// describes.
inline const QString damagedNotExtracted = QStringLiteral("These damaged members were not extracted:");
inline QString unknownErrorFormat(const QString &name) {
    return QStringLiteral("Unknown error format: %1").arg(name);
}
inline const QString missingArchive = QStringLiteral("No archive given.");
inline const QString tooManyArchives = QStringLiteral("Only one archive can be given.");
// There are two messages for the standard streams: one for failing to write the output, and one
// for failing to read the password line.
inline const QString outputFailed = QStringLiteral("Cannot write to standard output.");
inline const QString inputFailed = QStringLiteral("Cannot read the password from standard input.");
// This is the generic text for a failure that fits no other category, which goes with exit status
// 1 in the usage text.
inline const QString unexpectedFailure = QStringLiteral("Unexpected error.");

// This fills in the version number given by the caller after the tool's name.
inline QString version(const QString &number) {
    return QStringLiteral("vorodorez-archive-cli %1").arg(number);
}
// The ABI number passed in fills the N of the "sandbox: Landlock ABI N" line that the usage text
// describes.
inline QString sandboxLandlock(int abi) {
    return QStringLiteral("sandbox: Landlock ABI %1").arg(abi);
}
inline const QString sandboxNone = QStringLiteral("sandbox: none");
// This is a third sandbox line, which names the environment setting VORODOREZ_SANDBOX=off.
inline const QString sandboxOff = QStringLiteral("sandbox: off (VORODOREZ_SANDBOX=off)");

} // namespace vorodorez::cli::texts

/*
 * Holds the engine's failures as constant pairs of a FailureCategory and an English message, plus
 * a few helpers that build a message around a name or a number. The constants are inline
 * variables, so every translation unit shares one object of each. Several texts share one
 * category, such as the three missing-engine texts or the two read-only ones, so anything that
 * goes by category alone cannot tell them apart. The composing helpers reuse constants defined
 * earlier in this header. Operations raise these by throwing ArchiveFailure with them, as
 * EngineGuard and the extraction do.
 */
#pragma once

#include "engine/ArchiveFailure.h"
#include "vorodorez_export.h"

#include <QString>
#include <optional>

// Every failure the engine raises, each written once with its category. The command line shows these
// English texts as they stand; the interface words each category in the user's language.
namespace vorodorez::texts {

// Category absent, shared with sourceMissing and selectionMissing.
inline const FailureText archiveMissing{FailureCategory::absent,
                                        QStringLiteral("Archive file does not exist.")};
// Only a prefix: missingVolume below appends the volume's name and gives the result the
// missingVolume category.
inline const QString missingVolumePrefix = QStringLiteral("Missing volume: ");
// Filed as unreadable, together with noSingleTarPayload and readerOutputUnreadable, not as
// notArchive.
inline const FailureText emptyListing{FailureCategory::unreadable,
                                      QStringLiteral("The archive is empty or could not be listed.")};
// Category unsupported, like most refusals of a format feature; arEncodingUnsupported is the
// ar-specific counterpart.
inline const FailureText unsupportedEncoding{FailureCategory::unsupported,
                                             QStringLiteral("Unsupported filename encoding.")};
// Category busy, shared with archiveBeingChanged; the two differ only in their English wording.
inline const FailureText anotherTaskRunning{FailureCategory::busy,
                                            QStringLiteral("Another archive task is running.")};
// Filed under wrongPassword rather than unsupported, so anything that goes by category treats it
// like a rejected password.
inline const FailureText passwordLineBreaks{FailureCategory::wrongPassword,
                                            QStringLiteral("Archive passwords cannot contain line breaks.")};
// This, readerMissing and zstdMissing all carry engineMissing; only the English text says which
// part is absent.
inline const FailureText engineMissing{FailureCategory::engineMissing,
                                       QStringLiteral("Archive engine is missing from the app bundle.")};
inline const FailureText readerMissing{FailureCategory::engineMissing,
                                       QStringLiteral("Archive reader is missing from the app bundle.")};
inline const FailureText zstdMissing{FailureCategory::engineMissing,
                                     QStringLiteral("Zstandard engine is missing from the app bundle.")};
// Raised by EngineGuard, and by the extraction's own check, when the engine is gone after a
// suspension.
inline const FailureText cancelled{FailureCategory::cancelled,
                                   QStringLiteral("Archive operation cancelled.")};
// A category of its own, distinct from wrongPassword, so a missing password can be told from a
// rejected one.
inline const FailureText passwordRequired{FailureCategory::passwordRequired,
                                          QStringLiteral("Archive password is required.")};
// Category unreadable, not dataError, unlike the ar damage texts that follow.
inline const FailureText noSingleTarPayload{
    FailureCategory::unreadable, QStringLiteral("Compressed TAR stream has no single TAR payload.")};
// The ar header, member and name-table texts all carry dataError, the same category as the general
// dataError text further down.
inline const FailureText damagedArHeader{FailureCategory::dataError,
                                         QStringLiteral("Archive operation failed: damaged ar header.")};
inline const FailureText damagedArMember{FailureCategory::dataError,
                                         QStringLiteral("Archive operation failed: damaged ar member.")};
inline const FailureText nameTableTooLarge{FailureCategory::dataError,
                                           QStringLiteral("Archive name table is too large.")};
inline const FailureText nameTableInvalid{FailureCategory::dataError,
                                          QStringLiteral("Archive name table is invalid.")};
inline const FailureText memberNameInvalid{FailureCategory::dataError,
                                           QStringLiteral("Archive member name is invalid.")};
inline const FailureText arEncodingUnsupported{FailureCategory::unsupported,
                                               QStringLiteral("This ar filename encoding is not supported.")};
// Category unsupported, like the creation refusals that follow, except sourceMissing, which is
// absent.
inline const FailureText unsupportedCreationFormat{FailureCategory::unsupported,
                                                   QStringLiteral("Unsupported creation format.")};
inline const FailureText sourceMissing{FailureCategory::absent,
                                       QStringLiteral("Source file or folder does not exist.")};
inline const FailureText sourcesInDifferentFolders{
    FailureCategory::unsupported,
    QStringLiteral("Files and folders for one archive must all be in the same folder.")};
inline const FailureText specialSource{
    FailureCategory::unsupported,
    QStringLiteral("Named pipes, sockets and devices cannot be put into an archive.")};
// Split volumes and encryption are each allowed only for ZIP and 7z, and both refusals are filed
// as unsupported.
inline const FailureText volumesZip7zOnly{FailureCategory::unsupported,
                                          QStringLiteral("Split volumes are supported only for ZIP and 7z.")};
inline const FailureText encryptionZip7zOnly{FailureCategory::unsupported,
                                             QStringLiteral("Encryption is supported only for ZIP and 7z.")};
// Category exists, shared with memberNameTaken.
inline const FailureText outputExists{FailureCategory::exists,
                                      QStringLiteral("Output archive already exists.")};
// Extraction raises this for an unsafe scan when nothing was selected and no single member can be
// named, or when a selection is not a harmless single file; unsafeMember extends its message.
inline const FailureText unsafeArchive{FailureCategory::unsafe,
                                       QStringLiteral("Unsafe archive path or link detected.")};
// Raised when a selected path holds *, ?, [ or ], which the archivers would read as wildcards.
inline const FailureText selectionUnsafe{FailureCategory::unsafe,
                                         QStringLiteral("This entry name cannot be selected safely.")};
// Raised when a selection matches neither a member nor a folder prefix, or when the staged files
// show that a selection brought nothing.
inline const FailureText selectionMissing{FailureCategory::absent,
                                          QStringLiteral("Selected entry is not in this archive.")};
inline const FailureText legacyRepairEncrypted{
    FailureCategory::unsupported,
    QStringLiteral("Legacy filename repair with encrypted ZIP is not supported.")};
// Raised when the staged tree holds a link that is not among the scan's inside links; for an
// unsafe scan, no link at all may land.
inline const FailureText stagedLink{FailureCategory::unsafe,
                                    QStringLiteral("Symbolic links are blocked during extraction.")};
inline const FailureText destinationFileLink{FailureCategory::unsafe,
                                             QStringLiteral("Destination file is a symbolic link.")};
inline const FailureText unsafeStagedFile{FailureCategory::unsafe,
                                          QStringLiteral("Unsafe extracted file path.")};
inline const FailureText unsafeStagedFolder{FailureCategory::unsafe,
                                            QStringLiteral("Unsafe extracted directory path.")};
// Raised when the folder made for the result does not lie within the chosen root.
inline const FailureText destinationOutside{
    FailureCategory::unsafe, QStringLiteral("Destination folder points outside the selected folder.")};
// Category failed, like destinationUnavailable, changeNotAsAsked and every exitStatus text.
inline const FailureText noAvailableName{FailureCategory::failed,
                                         QStringLiteral("No available output filename.")};
inline const FailureText destinationLinkOutside{
    FailureCategory::unsafe, QStringLiteral("Destination contains a link outside the selected folder.")};
// Raised when the staged bytes reach the expansion limit and the unpacker failed, or exceed it in
// any case. With a limit of 100, a total of 100 raises it only after a failure, while 101 always
// does.
inline const FailureText expansionStopped{
    FailureCategory::expansionStopped,
    QStringLiteral("Extraction stopped: the contents expand far beyond the archive's size.")};
inline const FailureText destinationUnavailable{FailureCategory::failed,
                                                QStringLiteral("Destination folder is unavailable.")};

// Changing an archive in place.
inline const FailureText formatUnchangeable{FailureCategory::unsupported,
                                            QStringLiteral("Archives of this format cannot be changed.")};
inline const FailureText splitSetUnchangeable{FailureCategory::unsupported,
                                              QStringLiteral("A split archive cannot be changed.")};
inline const FailureText legacyNamesUnchangeable{
    FailureCategory::unsupported,
    QStringLiteral("This archive's names are in a legacy code page; it cannot be changed in place.")};
// Category unsupported; the message itself names the way out.
inline const FailureText deletionEmpties{
    FailureCategory::unsupported,
    QStringLiteral("Deleting every member would leave an empty archive, which cannot be opened; delete the "
                   "archive file itself instead.")};
inline const FailureText addedNameUnsafe{FailureCategory::unsafe,
                                         QStringLiteral("This name cannot be put into an archive safely.")};
inline const FailureText addedLink{FailureCategory::unsafe,
                                   QStringLiteral("Links and special files cannot be added to an archive.")};
inline const FailureText memberNameTaken{FailureCategory::exists,
                                         QStringLiteral("The archive already has a member with this name.")};
inline const FailureText archiveBeingChanged{FailureCategory::busy,
                                             QStringLiteral("The archive is being changed by another task.")};
// The only text with category changedOnDisk.
inline const FailureText archiveChangedOnDisk{
    FailureCategory::changedOnDisk,
    QStringLiteral("The archive changed on disk while it was being changed; nothing was replaced.")};
// Shares readOnly with the later readOnly text: this one names the archive, the other the
// destination.
inline const FailureText archiveReadOnly{FailureCategory::readOnly,
                                         QStringLiteral("The archive is read-only.")};
inline const FailureText memberUnselectable{
    FailureCategory::unsupported,
    QStringLiteral("This member's name cannot be told to the archiver exactly, so it cannot be deleted or "
                   "renamed here.")};
// Category failed; like archiveChangedOnDisk, its message states that nothing was replaced.
inline const FailureText changeNotAsAsked{
    FailureCategory::failed,
    QStringLiteral("The changed archive does not hold what was asked; nothing was replaced.")};
inline const FailureText memberIsFolder{FailureCategory::unsupported,
                                        QStringLiteral("A folder's content cannot be replaced by a file.")};

// What the tools report about the data, and what the system refuses while files are written.
inline const FailureText notArchive{
    FailureCategory::notArchive,
    QStringLiteral("The file is not an archive in a format that can be opened.")};
// checksumError, dataError, truncated, wrongPassword and unsupported are the categories after
// which extraction can still place the intact files, if the failure names damaged members or is
// truncated.
inline const FailureText checksumError{FailureCategory::checksumError,
                                       QStringLiteral("The archive is damaged: a checksum does not match.")};
inline const FailureText dataError{FailureCategory::dataError,
                                   QStringLiteral("The archive is damaged: its data cannot be decoded.")};
inline const FailureText truncated{FailureCategory::truncated,
                                   QStringLiteral("The archive is incomplete: its data ends too early.")};
inline const FailureText encryptionUnreadable{
    FailureCategory::unsupported,
    QStringLiteral("The archive is encrypted in a way this program cannot read.")};
inline const FailureText featureUnreadable{
    FailureCategory::unsupported, QStringLiteral("The archive uses a feature this program cannot read.")};
inline const FailureText readerOutputUnreadable{
    FailureCategory::unreadable, QStringLiteral("The archive reader's output could not be read.")};
inline const FailureText unsupportedMethod{
    FailureCategory::unsupported,
    QStringLiteral("The archive uses a compression method that is not supported.")};
// Same category as passwordLineBreaks.
inline const FailureText wrongPassword{FailureCategory::wrongPassword,
                                       QStringLiteral("The password is wrong.")};
// diskFull, permissionDenied and nameTooLong each carry a category that no other text here uses.
inline const FailureText diskFull{FailureCategory::diskFull,
                                  QStringLiteral("There is not enough space left on the disk.")};
inline const FailureText permissionDenied{FailureCategory::permissionDenied,
                                          QStringLiteral("The system denied access.")};
inline const FailureText readOnly{FailureCategory::readOnly, QStringLiteral("The destination is read-only.")};
inline const FailureText nameTooLong{FailureCategory::nameTooLong,
                                     QStringLiteral("A name is too long for the destination's file system.")};

// Put after a failure's text when it concerns one member or one path.
inline const QString memberLabel = QStringLiteral(" Member: ");
// Both labels begin with a space, so they can follow a finished sentence directly, as in
// unsafeMember.
inline const QString pathLabel = QStringLiteral(" Path: ");

// For example, "a.7z.002" gives "Missing volume: a.7z.002" with category missingVolume.
inline FailureText missingVolume(const QString &name) {
    return {FailureCategory::missingVolume, missingVolumePrefix + name};
}
// Shown with the members of an archive that stops before its end.
inline QString endsEarly(qsizetype readMembers) {
    // Plain text with no category; for 12 it reads "The archive ends unexpectedly: 12 members
    // could be read."
    return QStringLiteral("The archive ends unexpectedly: %1 members could be read.").arg(readMembers);
}
// The whole-archive refusal when the listing shows which member leads out, with the way to the rest.
inline FailureText unsafeMember(const QString &member) {
    // For example, member "../x" gives "Unsafe archive path or link detected. Member: ../x Select
    // single files to extract the others." with category unsafe; extraction uses it when
    // firstMemberOut finds a member and nothing was selected.
    return {FailureCategory::unsafe, unsafeArchive.message + memberLabel + member +
                                         QStringLiteral(" Select single files to extract the others.")};
}
// Category failed; status 2 gives "Archive operation failed (exit 2)."
inline FailureText exitStatus(int status) {
    return {FailureCategory::failed, QStringLiteral("Archive operation failed (exit %1).").arg(status)};
}
// The text for an errno the system reported while files were read or written; none when it says nothing
// a user could act on.
VORODOREZ_EXPORT std::optional<FailureText> systemError(int error);
// The text with the member or path it concerns, labelled by the kind of failure.
VORODOREZ_EXPORT FailureText withSubject(const FailureText &text, const QString &subject);

} // namespace vorodorez::texts

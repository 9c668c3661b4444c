#pragma once

#include <QString>

// Every failure text the engine raises, each written once. The interface maps them to the user's
// language by substring, so none may be reworded.
namespace vorodorez::texts {

inline const QString archiveMissing = QStringLiteral("Archive file does not exist.");
inline const QString missingVolumePrefix = QStringLiteral("Missing volume: ");
inline const QString emptyListing = QStringLiteral("The archive is empty or could not be listed.");
inline const QString unsupportedEncoding = QStringLiteral("Unsupported filename encoding.");
inline const QString anotherTaskRunning = QStringLiteral("Another archive task is running.");
inline const QString passwordLineBreaks = QStringLiteral("Archive passwords cannot contain line breaks.");
inline const QString engineMissing = QStringLiteral("Archive engine is missing from the app bundle.");
inline const QString zstdMissing = QStringLiteral("Zstandard engine is missing from the app bundle.");
inline const QString cancelled = QStringLiteral("Archive operation cancelled.");
inline const QString passwordRequired = QStringLiteral("Archive password is required.");
inline const QString noSingleTarPayload = QStringLiteral("Compressed TAR stream has no single TAR payload.");
inline const QString damagedArHeader = QStringLiteral("Archive operation failed: damaged ar header.");
inline const QString damagedArMember = QStringLiteral("Archive operation failed: damaged ar member.");
inline const QString nameTableTooLarge = QStringLiteral("Archive name table is too large.");
inline const QString nameTableInvalid = QStringLiteral("Archive name table is invalid.");
inline const QString memberNameInvalid = QStringLiteral("Archive member name is invalid.");
inline const QString arEncodingUnsupported = QStringLiteral("This ar filename encoding is not supported.");
inline const QString unsupportedCreationFormat = QStringLiteral("Unsupported creation format.");
inline const QString sourceMissing = QStringLiteral("Source file or folder does not exist.");
inline const QString encryptionZip7zOnly = QStringLiteral("Encryption is supported only for ZIP and 7z.");
inline const QString outputExists = QStringLiteral("Output archive already exists.");
inline const QString unsafeArchive = QStringLiteral("Unsafe archive path or link detected.");
inline const QString selectionUnsafe = QStringLiteral("This entry name cannot be selected safely.");
inline const QString selectionMissing = QStringLiteral("Selected entry is not in this archive.");
inline const QString legacyRepairEncrypted =
    QStringLiteral("Legacy filename repair with encrypted ZIP is not supported.");
inline const QString stagedLink = QStringLiteral("Symbolic links are blocked during extraction.");
inline const QString destinationFileLink = QStringLiteral("Destination file is a symbolic link.");
inline const QString unsafeStagedFile = QStringLiteral("Unsafe extracted file path.");
inline const QString unsafeStagedFolder = QStringLiteral("Unsafe extracted directory path.");
inline const QString destinationOutside =
    QStringLiteral("Destination folder points outside the selected folder.");
inline const QString noAvailableName = QStringLiteral("No available output filename.");
inline const QString destinationLinkOutside =
    QStringLiteral("Destination contains a link outside the selected folder.");
inline const QString expansionStopped =
    QStringLiteral("Extraction stopped: the contents expand far beyond the archive's size.");
inline const QString destinationUnavailable = QStringLiteral("Destination folder is unavailable.");

inline QString missingVolume(const QString &name) {
    return missingVolumePrefix + name;
}
inline QString exitStatus(int status) {
    return QStringLiteral("Archive operation failed (exit %1).").arg(status);
}

} // namespace vorodorez::texts

/*
 * Gives failure categories stable keys and decides what kind of subject each one names. Builds the
 * engine's ArchiveFailure exception and turns file-system errors a user can act on into such
 * failures. withSubject appends a member or path after its label, following subjectOf. The
 * ArchiveFailure constructor stores that composed message with a UTF-8 copy for what().
 * withSystemCause rethrows a captured exception and maps a filesystem_error's errno through
 * texts::systemError; on a match it wraps the error's first path into a new ArchiveFailure.
 */
#include "engine/ArchiveFailure.h"
#include "engine/BytePaths.h"
#include "engine/EngineTexts.h"

#include <cerrno>

namespace vorodorez {

QString failureKey(FailureCategory category) {
    switch (category) {
    case FailureCategory::failed:
        return QStringLiteral("failed");
    case FailureCategory::cancelled:
        return QStringLiteral("cancelled");
    case FailureCategory::busy:
        return QStringLiteral("busy");
    case FailureCategory::missingVolume:
        return QStringLiteral("missingVolume");
    case FailureCategory::passwordRequired:
        return QStringLiteral("passwordRequired");
    case FailureCategory::wrongPassword:
        return QStringLiteral("wrongPassword");
    case FailureCategory::unsafe:
        return QStringLiteral("unsafe");
    case FailureCategory::absent:
        return QStringLiteral("absent");
    case FailureCategory::exists:
        return QStringLiteral("exists");
    case FailureCategory::unsupported:
        return QStringLiteral("unsupported");
    case FailureCategory::expansionStopped:
        return QStringLiteral("expansionStopped");
    case FailureCategory::engineMissing:
        return QStringLiteral("engineMissing");
    case FailureCategory::unreadable:
        return QStringLiteral("unreadable");
    case FailureCategory::notArchive:
        return QStringLiteral("notArchive");
    case FailureCategory::checksumError:
        return QStringLiteral("checksumError");
    case FailureCategory::dataError:
        return QStringLiteral("dataError");
    case FailureCategory::truncated:
        return QStringLiteral("truncated");
    case FailureCategory::diskFull:
        return QStringLiteral("diskFull");
    case FailureCategory::permissionDenied:
        return QStringLiteral("permissionDenied");
    case FailureCategory::readOnly:
        return QStringLiteral("readOnly");
    case FailureCategory::nameTooLong:
        return QStringLiteral("nameTooLong");
    case FailureCategory::changedOnDisk:
        return QStringLiteral("changedOnDisk");
    }
    // Only a value outside the listed enumerators reaches here, and it takes the generic key.
    return QStringLiteral("failed");
}

// Damage names the member, file-system refusals name the path, and a missing volume names its
// volume; every other category takes none, so withSubject leaves its message bare.
FailureSubject subjectOf(FailureCategory category) {
    switch (category) {
    case FailureCategory::missingVolume:
        return FailureSubject::volume;
    case FailureCategory::checksumError:
    case FailureCategory::dataError:
    case FailureCategory::truncated:
    case FailureCategory::wrongPassword:
        return FailureSubject::member;
    case FailureCategory::diskFull:
    case FailureCategory::permissionDenied:
    case FailureCategory::readOnly:
    case FailureCategory::nameTooLong:
        return FailureSubject::path;
    default:
        return FailureSubject::none;
    }
}

// m_message is built from the parameter subject before that is moved into m_subject, and m_utf8
// copies the finished message; both rely on the members being declared in this order.
ArchiveFailure::ArchiveFailure(const FailureText &text, QString subject, QString detail)
    : m_category(text.category), m_message(texts::withSubject(text, subject).message),
      m_subject(std::move(subject)), m_detail(std::move(detail)), m_utf8(m_message.toUtf8()) {}

// ENOSPC and EDQUOT both read as a full disk, and EACCES and EPERM both as a denied permission;
// any other errno gives nothing.
std::optional<FailureText> texts::systemError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    case EACCES:
    case EPERM:
        return permissionDenied;
    case EROFS:
        return readOnly;
    case ENAMETOOLONG:
        return nameTooLong;
    default:
        return std::nullopt;
    }
}

std::exception_ptr withSystemCause(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::filesystem::filesystem_error &systemError) {
        // path1 is the first path the failing call named; for moveIntoPlace's rename it is the
        // built file. The system's own text is kept as the detail.
        if (const std::optional<FailureText> text = texts::systemError(systemError.code().value()))
            return std::make_exception_ptr(
                ArchiveFailure(*text, bytepaths::toShownText(systemError.path1().native()),
                               QString::fromLocal8Bit(systemError.what())));
    } catch (...) {
    }
    // Every other exception, and an errno without a text, comes back unchanged.
    return error;
}

FailureText texts::withSubject(const FailureText &text, const QString &subject) {
    if (subject.isEmpty())
        return text;
    // Example: diskFull with subject out.zip yields its message, then pathLabel, then out.zip.
    switch (subjectOf(text.category)) {
    case FailureSubject::member:
        return {text.category, text.message + memberLabel + subject};
    case FailureSubject::path:
        return {text.category, text.message + pathLabel + subject};
    case FailureSubject::volume:
        // No label here: texts::missingVolume words the whole message around the subject.
        return missingVolume(subject);
    case FailureSubject::none:
        break;
    }
    return text;
}

} // namespace vorodorez

#pragma once

#include "vorodorez_export.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>

namespace vorodorez {

// What kind of failure it was, decided where it is raised. Wording, retries and cancel checks read this,
// never the words of a message, which may carry a path or a member name.
enum class FailureCategory {
    failed,           // nothing more is known
    cancelled,        // the user stopped it
    busy,             // another task holds the engine
    missingVolume,    // a part of a split set is absent; the subject names it
    passwordRequired, // the archive is encrypted and no password was given
    wrongPassword,    // a password was given and the data or headers refuse it
    unsafe,           // a path or link would reach outside the destination
    absent,           // a file, folder or member asked for is not there
    exists,           // the output is already there
    unsupported,      // a format, method or encoding that cannot be handled
    expansionStopped, // the contents grew past the expansion limit
    engineMissing,    // a bundled tool is absent
    unreadable,       // empty, or a listing that cannot be read
    notArchive,       // the file is no archive the tools open
    checksumError,    // a member's data does not match its checksum
    dataError,        // data or headers cannot be decoded
    truncated,        // the data ends before the archive does
    diskFull,         // no space (or quota) left where it writes
    permissionDenied, // the system refused access
    readOnly,         // the destination's file system is read-only
    nameTooLong,      // a name is too long for the destination's file system
    changedOnDisk,    // another program replaced or rewrote the archive while a change ran
};

// The stable key of a category, as scripts read it.
VORODOREZ_EXPORT QString failureKey(FailureCategory category);

// What a failure's subject names: damage is told by member, file errors by path.
enum class FailureSubject { none, member, path, volume };
VORODOREZ_EXPORT FailureSubject subjectOf(FailureCategory category);

// One failure the engine raises: its category with the exact English message that goes with it.
struct VORODOREZ_EXPORT FailureText {
    FailureCategory category;
    QString message;
};

// The engine's own failure. The message is the English text shown by the command line; the subject is the
// member or path it concerns (empty when none); the detail is what a tool printed, kept for the curious
// and never read to decide anything.
class VORODOREZ_EXPORT ArchiveFailure : public std::exception {
public:
    // A subject is added to the message after its label ("Member: ", "Path: ").
    explicit ArchiveFailure(const FailureText &text, QString subject = {}, QString detail = {});

    FailureCategory category() const noexcept { return m_category; }
    const QString &message() const noexcept { return m_message; }
    const QString &subject() const noexcept { return m_subject; }
    const QString &detail() const noexcept { return m_detail; }
    // Every member a tool reported damaged, in its order; the subject is the first.
    const QStringList &damagedMembers() const noexcept { return m_damaged; }
    void setDamagedMembers(QStringList members) { m_damaged = std::move(members); }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    FailureCategory m_category;
    QString m_message;
    QString m_subject;
    QString m_detail;
    QStringList m_damaged;
    QByteArray m_utf8;
};

// The error itself, or, for a file-system error whose cause a user can act on (a full disk, a denied
// permission, a read-only destination, a name too long), the engine's failure naming the path.
VORODOREZ_EXPORT std::exception_ptr withSystemCause(std::exception_ptr error);

// A child program that could not be started (absent, not executable): not one of the engine's own failures.
class VORODOREZ_EXPORT ToolStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorodorez

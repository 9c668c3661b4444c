#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace vorodorez {

// The engine's own failure: an exact English message that the interface maps to the user's language.
class ArchiveFailure : public std::exception {
public:
    explicit ArchiveFailure(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A child program that could not be started (absent, not executable): not one of the engine's own failures.
class ToolStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorodorez

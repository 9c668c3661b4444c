#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vorodorez {

// A failure of the optional account. Its code is a catalogue key, so the interface shows it by lookup.
class AccountFailure : public std::exception {
public:
    explicit AccountFailure(QString code) : m_code(std::move(code)), m_utf8(m_code.toUtf8()) {}
    const QString &code() const noexcept { return m_code; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_code;
    QByteArray m_utf8;
};

} // namespace vorodorez

#pragma once

#include "settings/SettingsTexts.h"

#include <QString>
#include <stdexcept>

namespace vorodorez {

// A settings file or folder that could not be found, read, decoded or written. The path is empty when
// no location could be worked out at all.
class FileSystemFailure : public std::runtime_error {
public:
    FileSystemFailure(QString message, QString path)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_path(std::move(path)) {}
    const QString &message() const noexcept { return m_message; }
    const QString &path() const noexcept { return m_path; }

private:
    QString m_message;
    QString m_path;
};

// A caller passed a value that the operation does not accept; nothing was done.
class InvalidArgument : public std::invalid_argument {
public:
    InvalidArgument(QString name, QString value)
        : std::invalid_argument(settingstexts::invalidArgument.arg(name).toStdString()),
          m_name(std::move(name)), m_value(std::move(value)) {}
    const QString &name() const noexcept { return m_name; }
    const QString &value() const noexcept { return m_value; }

private:
    QString m_name;
    QString m_value;
};

} // namespace vorodorez

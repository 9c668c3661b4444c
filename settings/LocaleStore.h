#pragma once

#include "vorodorez_export.h"

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorodorez {

// locale.txt: the interface language on its own, one code and a line feed, beside preferences.json.
class VORODOREZ_EXPORT LocaleStore {
public:
    explicit LocaleStore(QString file) : m_file(std::move(file)) {}

    // Throws FileSystemFailure when HOME is not set.
    static QString _defaultFile();

    const QString &file() const { return m_file; }

    // The stored code, or none when the file is missing, unreadable or holds anything but one code.
    QCoro::Task<std::optional<QString>> read() const;
    // Throws InvalidArgument for anything but one of the eight codes, before touching the disk.
    QCoro::Task<> write(QString code) const;

private:
    QString m_file;
};

} // namespace vorodorez

/*
 * Reads and writes the single language code in locale.txt through settingsfiles, and accepts only
 * codes that languageIndex knows.
 */
#include "settings/LocaleStore.h"
#include "settings/AllowedValues.h"
#include "settings/SettingsFailure.h"
#include "settings/SettingsFiles.h"
#include "settings/SupportFolder.h"

namespace vorodorez {

QString LocaleStore::_defaultFile() {
    return supportFolder() + QStringLiteral("/locale.txt");
}

QCoro::Task<std::optional<QString>> LocaleStore::read() const {
    const QString path = m_file; // the store may be a temporary that is gone when this resumes
    QString text;
    bool readable = true;
    try {
        text = co_await settingsfiles::readText(path);
    } catch (const FileSystemFailure &) {
        readable = false;
    }
    // Trimming accepts the line feed that write appends, so a code followed by its line feed reads
    // back as the code alone.
    text = text.trimmed();
    if (readable && languageIndex(text) >= 0)
        co_return text;
    co_return std::nullopt;
}

QCoro::Task<> LocaleStore::write(QString code) const {
    const QString path = m_file;
    // The code is checked before any disk work, so a bad code leaves the file untouched.
    if (languageIndex(code) < 0)
        throw InvalidArgument(QStringLiteral("code"), code);
    co_await settingsfiles::writeInPlace(path, code.toUtf8() + '\n');
}

} // namespace vorodorez

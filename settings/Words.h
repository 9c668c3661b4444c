#pragma once

#include "engine/ArchiveFailure.h"
#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// Text lookup for one interface language. Immutable: a new language means a new Words.
class VORODOREZ_EXPORT Words {
public:
    explicit Words(QString language) : m_language(std::move(language)) {}

    const QString &language() const { return m_language; }

    // The text of a catalogue key: this language's own text, else the English one, else the key itself.
    QString get(const QString &key) const;
    // A text that counts something: the plural form this language (else English) uses for the count,
    // with the count in place of %n; the key itself when no language has it.
    QString get(const QString &key, qsizetype count) const;
    // The text to show for an engine failure of this category, with the member, path or volume it
    // concerns, already made safe to show.
    QString failure(FailureCategory category, const QString &subject = {}) const;

    // One of the eight language codes for an operating-system locale name such as en_US or zh-Hant-TW.
    static QString detectLocale(const QString &localeName);

private:
    QString m_language;
};

// The operating system's locale name, with the script kept where it tells Traditional Chinese apart.
VORODOREZ_EXPORT QString systemLocaleName();

} // namespace vorodorez

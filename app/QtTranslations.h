#pragma once

#include "vorodorez_export.h"

#include <QString>

#include <memory>
#include <optional>

class QTranslator;

namespace vorodorez {

// Qt's own texts (the open, save and folder dialogs, standard buttons, the menus of text fields) in the
// interface language, from the translations of Qt that the system ships (Debian: qt6-translations-l10n).
// Languages Qt has no translation for keep Qt's English.
class VORODOREZ_EXPORT QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    // Switches Qt's texts to one of the eight interface languages; the same language again changes nothing.
    void use(const QString &language);

    // The name of Qt's translation files for an interface language; empty for English and for languages
    // Qt does not translate.
    static QString qtLocaleName(const QString &language);

private:
    void remove();

    std::optional<QString> m_language;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace vorodorez

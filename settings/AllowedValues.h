#pragma once

#include "engine/CreationChoices.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorodorez {

// The interface languages, each with a translation file of its own. The order matters: the language
// chooser lists them in it, beside languageLabels().
inline const QStringList &languageCodes() {
    static const QStringList codes = {QStringLiteral("zh"), QStringLiteral("zh_Hant"), QStringLiteral("en"),
                                      QStringLiteral("ja"), QStringLiteral("ko"),      QStringLiteral("fr"),
                                      QStringLiteral("th"), QStringLiteral("de")};
    return codes;
}

// Position of a code in languageCodes(), or -1. Codes compare exactly.
inline qsizetype languageIndex(const QString &code) {
    return languageCodes().indexOf(code);
}

// Each language as it calls itself; shown untranslated in the language chooser, in code order.
inline const QStringList &languageLabels() {
    static const QStringList labels = {QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
                                       QStringLiteral("English"),  QStringLiteral("日本語"),
                                       QStringLiteral("한국어"),   QStringLiteral("Français"),
                                       QStringLiteral("ไทย"),      QStringLiteral("Deutsch")};
    return labels;
}

} // namespace vorodorez

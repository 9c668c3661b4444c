/*
 * Looks texts up in the compiled translations: first in the language this Words object was made
 * with, then in English, and finally it shows the key itself. An empty translation counts as
 * missing. It also maps locale names to the interface's language codes.
 */
#include "settings/Words.h"
#include "settings/FailureWording.h"
#include "settings/Translations.h"

#include <QLocale>

namespace vorodorez {

namespace {

QString lookUp(const QString &language, const QString &key, std::optional<qsizetype> count) {
    if (QString own = translations::find(language, key, count); !own.isEmpty())
        return own;
    if (QString english = translations::find(QStringLiteral("en"), key, count); !english.isEmpty())
        return english;
    return key;
}

} // namespace

QString Words::get(const QString &key) const {
    return lookUp(m_language, key, std::nullopt);
}

QString Words::get(const QString &key, qsizetype count) const {
    return lookUp(m_language, key, count);
}

QString Words::failure(FailureCategory category, const QString &subject) const {
    // A cancelled task is worded by the plain cancelled text, without any subject.
    if (category == FailureCategory::cancelled)
        return get(QStringLiteral("cancelled"));
    return localizeArchiveFailure(m_language, category, subject);
}

QString Words::detectLocale(const QString &localeName) {
    // Lowercased, with hyphens turned into underscores: "zh-Hant-SG" becomes "zh_hant_sg" and so
    // zh_Hant, "zh_TW" also gives zh_Hant, "zh_CN" gives zh, "fr_FR" gives fr, and anything
    // unlisted gives en.
    const QString name = localeName.toLower().replace(u'-', u'_');
    if (name.startsWith(QStringLiteral("zh"))) {
        if (name.contains(QStringLiteral("hant")))
            return QStringLiteral("zh_Hant");
        for (const char *region : {"zh_tw", "zh_hk", "zh_mo"}) {
            if (name.startsWith(QLatin1String(region)))
                return QStringLiteral("zh_Hant");
        }
        return QStringLiteral("zh");
    }
    for (const char *prefix : {"ja", "ko", "fr", "th", "de"}) {
        if (name.startsWith(QLatin1String(prefix)))
            return QString::fromLatin1(prefix);
    }
    return QStringLiteral("en");
}

QString systemLocaleName() {
    const QLocale system = QLocale::system();
    // name() drops the script, which is the only sign of Traditional Chinese outside TW, HK and MO.
    if (system.script() == QLocale::TraditionalHanScript)
        return QLocale::languageToCode(system.language()) + QStringLiteral("_Hant_") +
               QLocale::territoryToCode(system.territory());
    return system.name();
}

} // namespace vorodorez

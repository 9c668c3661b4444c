/*
 * Keeps at most one Qt translator installed for the interface language. use removes the current
 * one, maps the language to Qt's file name and installs a new translator only when that file
 * loads; the destructor removes it as well.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorodorez {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
    remove();
}

QString QtTranslations::qtLocaleName(const QString &language) {
    if (language == QStringLiteral("zh"))
        return QStringLiteral("zh_CN");
    if (language == QStringLiteral("zh_Hant"))
        return QStringLiteral("zh_TW");
    // Qt ships no Thai; English is Qt's own.
    for (const char *translated : {"ja", "ko", "fr", "de"}) {
        if (language == QLatin1String(translated))
            return language;
    }
    return {};
}

void QtTranslations::use(const QString &language) {
    // m_language starts empty, so the first call always goes through, English included.
    if (m_language == language)
        return;
    m_language = language;
    remove();
    const QString name = qtLocaleName(language);
    if (name.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // A missing translation file leaves Qt's English, as for a language Qt does not translate.
    if (!translator->load(QStringLiteral("qtbase_") + name,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    // Kept alive while installed, since the application holds only a pointer to it.
    m_translator = std::move(translator);
}

void QtTranslations::remove() {
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

} // namespace vorodorez

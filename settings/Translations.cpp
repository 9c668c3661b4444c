#include "settings/Translations.h"
#include "settings/AllowedValues.h"

#include <QHash>
#include <QTranslator>

#include <algorithm>
#include <limits>
#include <memory>

namespace vorodorez::translations {

namespace {

using Translators = QHash<QString, std::shared_ptr<const QTranslator>>;

// Never installed in the application: Qt's own texts have translators of their own there, and a lookup by
// id must not reach them or be reached by them.
Translators loadAll() {
    Translators loaded;
    for (const QString &language : languageCodes()) {
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(QStringLiteral(":/vorodorez/translations/vorodorez_") + language +
                             QStringLiteral(".qm")))
            loaded.insert(language, std::move(translator));
    }
    return loaded;
}

const QTranslator *translatorFor(const QString &language) {
    static const Translators translators = loadAll();
    return translators.value(language).get();
}

// The plural rules take an int; a count past it still reads as many.
int formChooser(qsizetype count) {
    return int(std::clamp<qsizetype>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

QString find(const QString &language, const QString &id, std::optional<qsizetype> count) {
    const QTranslator *translator = translatorFor(language);
    if (!translator)
        return {};
    const QByteArray key = id.toUtf8();
    // Ids are unique across the file, so no context is needed to tell two texts apart.
    QString text = translator->translate(nullptr, key.constData(), nullptr, count ? formChooser(*count) : -1);
    if (count && !text.isEmpty())
        text.replace(QStringLiteral("%n"), QString::number(*count));
    return text;
}

} // namespace vorodorez::translations

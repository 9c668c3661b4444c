/*
 * Keeps the language, default format and compression preset in memory and in a JSON file beside
 * the locale file. load reads that file through applyStored, which runs every stored pair through
 * validate and merges them only when all pass, then lets the locale file decide the language. set
 * validates one pair and saves. save writes the JSON built by encoded, then the locale file once a
 * language has been chosen. Each coroutine holds a QPointer, so it stops touching the object if it
 * is destroyed while a file operation is suspended; load and save emit changed at their end only
 * when the object still exists.
 */
#include "settings/ArchivePreferences.h"
#include "settings/AccountFailure.h"
#include "settings/AllowedValues.h"
#include "settings/LocaleStore.h"
#include "settings/SettingsFailure.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsTexts.h"
#include "settings/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace vorodorez {

namespace {

const QString languageKey = QStringLiteral("language");
const QString formatKey = QStringLiteral("format");
const QString presetKey = QStringLiteral("preset");

// Everything before the last slash: "/a/b/locale.txt" gives "/a/b". A path without a slash makes
// lastIndexOf return -1, and left(-1) returns the whole string.
QString folderOf(const QString &file) {
    return file.left(file.lastIndexOf(u'/'));
}

// A JSON string literal, quoted and escaped.
QByteArray jsonString(const QString &text) {
    // Serialising a one-element array lets Qt do the escaping. For the text a"b the array is
    // ["a\"b"]; dropping its first and last byte leaves "a\"b", quotes included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

// The defaults are inserted language, format, preset, which is the order encoded later writes them
// in.
ArchivePreferences::ArchivePreferences(QObject *parent)
    : QObject(parent),
      preferencesFile(folderOf(LocaleStore::_defaultFile()) + QStringLiteral("/preferences.json")),
      values{{languageKey, Words::detectLocale(systemLocaleName())},
             {formatKey, QStringLiteral("zip")},
             {presetKey, QStringLiteral("balanced")}} {}

OrderedTextMap ArchivePreferences::validate(const QJsonValue &object) {
    if (!object.isObject())
        throw AccountFailure(settingstexts::syncInvalid);
    const QJsonObject map = object.toObject();
    // Every key is checked before any value, so an unknown key is refused whatever the values hold.
    for (const QString &key : map.keys()) {
        if (key != languageKey && key != formatKey && key != presetKey)
            throw AccountFailure(settingstexts::syncInvalid);
    }
    OrderedTextMap accepted;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        // Any key other than language or format falls to the preset list. This is sound only
        // because the loop above has already refused every other key.
        const QStringList &allowed = entry.key() == languageKey ? languageCodes()
                                     : entry.key() == formatKey ? archiveFormats()
                                                                : compressionPresets();
        // A non-string such as {"format": 7} fails here just as an unknown value does. The throw
        // leaves accepted unused, so nothing partial is returned.
        if (!entry.value().isString() || !allowed.contains(entry.value().toString()))
            throw AccountFailure(settingstexts::syncInvalid);
        // QJsonObject iterates its keys in sorted order, so accepted holds format, language,
        // preset in that order whatever the input's order was. An empty object yields an empty
        // map.
        accepted.insert(entry.key(), entry.value().toString());
    }
    return accepted;
}

QCoro::Task<> ArchivePreferences::load() {
    // Checked after each co_await. If the object was destroyed meanwhile, the coroutine returns
    // before touching any member.
    const QPointer<ArchivePreferences> self(this);
    const QString file = preferencesFile;
    const QString localeFile = LocaleStore::_defaultFile();
    std::optional<QString> stored;
    try {
        stored = co_await settingsfiles::readText(file);
    } catch (const FileSystemFailure &) {
        // A missing or unreadable file leaves the defaults, without a word.
    }
    if (!self)
        co_return;
    if (stored)
        applyStored(*stored);
    const std::optional<QString> language = co_await LocaleStore(localeFile).read();
    if (!self)
        co_return;
    // A language in preferences.json alone was detected at an earlier start, under a system language that
    // may have changed since: only locale.txt holds a choice.
    languageChosen = language.has_value();
    // Without a language in locale.txt, the language is detected again and replaces whatever
    // applyStored merged from preferences.json.
    values.insert(languageKey, language.value_or(Words::detectLocale(systemLocaleName())));
    notifyListeners();
}

void ArchivePreferences::applyStored(const QString &text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A file that is not a JSON object leaves values and syncEnabled as they were and only records
    // the status key.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        syncStatus = settingstexts::syncInvalid;
        return;
    }
    const QJsonObject root = document.object();
    try {
        // A missing "preferences" member reads as undefined, which validate refuses, so such a
        // file also counts as invalid. The merge runs only if validate returns, so values change
        // all at once or not at all.
        values.merge(validate(root.value(QStringLiteral("preferences"))));
    } catch (const AccountFailure &) {
        syncStatus = settingstexts::syncInvalid;
        return;
    }
    // Only the JSON literal true enables sync; the string "true" or the number 1 leave it false.
    syncEnabled = root.value(QStringLiteral("syncEnabled")) == QJsonValue(true);
}

QByteArray ArchivePreferences::encoded() const {
    // Built by hand because a QJsonObject would sort the keys; here the pairs come out in the
    // order of values. With English, the defaults and sync off:
    // {"preferences":{"language":"en","format":"zip","preset":"balanced"},"syncEnabled":false}.
    QByteArray json = "{\"preferences\":{";
    bool first = true;
    for (const auto &[key, value] : values) {
        if (!first)
            json += ',';
        json += jsonString(key) + ':' + jsonString(value);
        first = false;
    }
    json += "},\"syncEnabled\":";
    json += syncEnabled ? "true" : "false";
    json += '}';
    return json;
}

QCoro::Task<> ArchivePreferences::save() {
    const QPointer<ArchivePreferences> self(this);
    // Everything the files need is taken now: this object may be gone when the writes complete.
    const QString file = preferencesFile;
    const QByteArray json = encoded();
    // locale.txt gets a language only once one has been chosen, so a detected language is detected
    // afresh at the next start.
    const std::optional<QString> chosen =
        languageChosen ? std::optional<QString>(values.value(languageKey)) : std::nullopt;
    const QString localeFile = LocaleStore::_defaultFile();
    // A failure here leaves the coroutine before locale.txt is touched or listeners are told.
    co_await settingsfiles::writeInPlace(file, json);
    if (chosen)
        co_await LocaleStore(localeFile).write(*chosen);
    if (self)
        self->notifyListeners();
}

QCoro::Task<> ArchivePreferences::set(QString key, QString value) {
    // validate throws before merge runs, so an invalid key or value leaves values and
    // languageChosen unchanged.
    values.merge(validate(QJsonObject{{key, value}}));
    // Once true it stays true: setting the format or the preset never clears an earlier language
    // choice.
    languageChosen = languageChosen || key == languageKey;
    co_await save();
}

void ArchivePreferences::notifyListeners() {
    Q_EMIT changed();
}

} // namespace vorodorez

/*
 * Turns this device's extraction choices into indented JSON and back, and reads and writes that
 * JSON through settingsfiles so the disk work runs off the calling thread. Each enum is stored as
 * the name paired with it in a small table, and the same table serves both directions. decoded has
 * no failure path of its own: text it cannot use leaves the default for that field. load also
 * turns a file that cannot be read into all the defaults.
 */
#include "settings/ExtractionChoices.h"
#include "settings/SettingsFailure.h"
#include "settings/SettingsFiles.h"
#include "settings/SupportFolder.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vorodorez {

namespace {

const QString placeKey = QStringLiteral("place");
const QString folderKey = QStringLiteral("folder");
const QString openKey = QStringLiteral("openAfterwards");
const QString policyKey = QStringLiteral("policy");
const QString coloursKey = QStringLiteral("colours");

// One row for each Place and its stored name. encoded searches this table by value and decoded
// searches it by name, so renaming an entry here changes the file format in both directions.
const QList<std::pair<ExtractionChoices::Place, QString>> &placeNames() {
    static const QList<std::pair<ExtractionChoices::Place, QString>> names{
        {ExtractionChoices::Place::besideArchive, QStringLiteral("besideArchive")},
        {ExtractionChoices::Place::chosenFolder, QStringLiteral("chosenFolder")},
        {ExtractionChoices::Place::askEachTime, QStringLiteral("askEachTime")}};
    return names;
}

const QList<std::pair<ExtractionChoices::Colours, QString>> &colourNames() {
    static const QList<std::pair<ExtractionChoices::Colours, QString>> names{
        {ExtractionChoices::Colours::system, QStringLiteral("system")},
        {ExtractionChoices::Colours::light, QStringLiteral("light")},
        {ExtractionChoices::Colours::dark, QStringLiteral("dark")}};
    return names;
}

} // namespace

QString ExtractionChoices::defaultFile() {
    return supportFolder() + QStringLiteral("/extraction.json");
}

QByteArray ExtractionChoices::encoded(const ExtractionChoices &choices) {
    // When no row matches, the stored name stays empty, which decoded then reads as no match and
    // so as the default.
    QString place;
    for (const auto &[value, name] : placeNames())
        if (value == choices.place)
            place = name;
    QString colours;
    for (const auto &[value, name] : colourNames())
        if (value == choices.colours)
            colours = name;
    const QJsonObject object{{placeKey, place},
                             {folderKey, choices.folder},
                             {openKey, choices.openAfterwards},
                             {policyKey, conflictPolicyName(choices.policy)},
                             {coloursKey, colours}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

ExtractionChoices ExtractionChoices::decoded(const QByteArray &json) {
    ExtractionChoices choices;
    // Text that is not JSON, or JSON whose top level is not an object, gives an empty object, so
    // every field below keeps its default.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (const auto &[value, name] : placeNames())
        if (object.value(placeKey).toString() == name)
            choices.place = value;
    choices.folder = object.value(folderKey).toString();
    // A chosen folder without a folder is no choice at all.
    if (choices.place == Place::chosenFolder && choices.folder.isEmpty())
        choices.place = Place::besideArchive;
    // A missing or non-boolean value reads as false.
    choices.openAfterwards = object.value(openKey).toBool(false);
    // An unrecognised policy name gives none, and value_or then keeps the keepBoth default already
    // in choices.
    choices.policy = conflictPolicyFromName(object.value(policyKey).toString()).value_or(choices.policy);
    for (const auto &[value, name] : colourNames())
        if (object.value(coloursKey).toString() == name)
            choices.colours = value;
    return choices;
}

// The file name is taken by value so it stays alive across the suspension. Only FileSystemFailure
// is caught here.
QCoro::Task<ExtractionChoices> ExtractionChoices::load(QString file) {
    try {
        const QString text = co_await settingsfiles::readText(file);
        co_return decoded(text.toUtf8());
    } catch (const FileSystemFailure &) {
        // A missing or unreadable file leaves the defaults.
    }
    co_return ExtractionChoices{};
}

QCoro::Task<> ExtractionChoices::save(QString file, ExtractionChoices choices) {
    co_await settingsfiles::writeInPlace(file, encoded(choices));
}

} // namespace vorodorez

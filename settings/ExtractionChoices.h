#pragma once

#include "engine/ArchiveModel.h"
#include "vorodorez_export.h"

#include <QString>
#include <qcoro/qcorotask.h>

namespace vorodorez {

// Where smart extraction puts files and what follows it, and the window's colours: this device's own
// choices, kept in extraction.json in the support folder and never synced with the account.
struct VORODOREZ_EXPORT ExtractionChoices {
    enum class Place { besideArchive, chosenFolder, askEachTime };
    // The desktop's light or dark, or one of them whatever the desktop says.
    enum class Colours { system, light, dark };

    Place place = Place::besideArchive;
    QString folder; // for chosenFolder; empty until one is chosen
    bool openAfterwards = false;
    ConflictPolicy policy = ConflictPolicy::keepBoth;
    Colours colours = Colours::system;

    bool operator==(const ExtractionChoices &) const = default;

    // The file in the support folder.
    static QString defaultFile();
    // What the file holds; the defaults for a missing or unreadable file, and each value that is not valid
    // keeps its default.
    static QCoro::Task<ExtractionChoices> load(QString file);
    // FileSystemFailure when it cannot be written.
    static QCoro::Task<> save(QString file, ExtractionChoices choices);

    static QByteArray encoded(const ExtractionChoices &choices);
    static ExtractionChoices decoded(const QByteArray &json);
};

} // namespace vorodorez

#pragma once

#include "engine/EngineTestsExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which legacy code page a ZIP's unmarked member names were written in, judged from their raw bytes.
namespace vorodorez::namedetection {

struct VORODOREZ_ENGINE_TESTS_EXPORT Reading {
    QString key;       // the encoding key
    QStringList names; // every raw name decoded with it
};

// The raw bytes of names bsdtar listed with the ISO-8859-1 character set: its escapes are undone and each
// code point is one byte again. Names whose code points go beyond one byte were decoded by the archive's own
// UTF-8 mark and come back as their UTF-8 bytes.
VORODOREZ_ENGINE_TESTS_EXPORT QList<QByteArray> rawNamesFromListing(const QByteArray &output);

// The names decoded with an iconv character set; none when any byte sequence has no meaning in it.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<QStringList> decoded(const QList<QByteArray> &raw,
                                                                 const QString &charset);

// The charset the detector proposes for the names taken together, empty when it has none.
VORODOREZ_ENGINE_TESTS_EXPORT QString proposal(const QList<QByteArray> &raw);

// The keys worth reading the names in for a proposal, best first.
VORODOREZ_ENGINE_TESTS_EXPORT QStringList candidatesFor(const QString &proposed);

// The reading of the names that the detector and the scores agree on; none when no candidate reads clean.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<Reading> detect(const QList<QByteArray> &raw);

} // namespace vorodorez::namedetection

#pragma once

#include "engine/ArchiveCore.h"
#include "engine/EngineTestsExport.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorodorez {

// A re-decoding of ZIP member names: the encoding key and one name per entry, in entry order.
struct VORODOREZ_ENGINE_TESTS_EXPORT ZipNameRepair {
    QString encoding;
    QStringList names;
};

} // namespace vorodorez

// Re-decoding of ZIP member names stored in a legacy code page without saying so.
namespace vorodorez::zipnames {

// Lists an archive's member names decoded with one bsdtar character set: the raw output, or none when
// that listing failed.
using NameLister = std::function<QCoro::Task<std::optional<QByteArray>>(QString charset)>;

// True when a name holds a replacement sign or a private-use code point, the marks of a wrong decoding.
VORODOREZ_ENGINE_TESTS_EXPORT bool looksGarbled(const QString &name);

// How much a decoding looks like Chinese or Japanese text; garbled code points cost much more than
// ideographs and kana earn.
VORODOREZ_ENGINE_TESTS_EXPORT qint64 score(const QStringList &names);

// One name per output line, with the folder mark "/" taken off so names match the archiver's.
VORODOREZ_ENGINE_TESTS_EXPORT QStringList namesFromListing(const QByteArray &output);

// The user's key read as bsdtar reads it; or, for "auto" and garbled names, the reading detected from one
// listing of the raw name bytes. Names that are not garbled are never changed by a detected reading.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<std::optional<ZipNameRepair>>
repair(QList<ArchiveEntry> entries, QString encoding, NameLister lister);

// The name listing through /usr/bin/bsdtar, run by the tool runner like every child, so a cancel stops it.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<std::optional<QByteArray>>
listWithBsdtar(ArchiveCore *engine, QString archive, QString charset);

// The names of a ZIP archive's entries re-read, when its names call for it; none keeps them as listed.
VORODOREZ_ENGINE_TESTS_EXPORT QCoro::Task<std::optional<ZipNameRepair>>
repairArchive(ArchiveCore *engine, QString path, QList<ArchiveEntry> entries, QString encoding);

} // namespace vorodorez::zipnames

#include "engine/ZipNameRepair.h"

#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/FilenameEncoding.h"
#include "engine/NameDetection.h"
#include "engine/ToolRunner.h"

#include <QPointer>
#include <QProcessEnvironment>

#include <algorithm>
#include <memory>

namespace vorodorez {

namespace zipnames {

namespace {

const QString bsdtarPath = QStringLiteral("/usr/bin/bsdtar");

// bsdtar writes names in its locale's character set and they are read back as UTF-8, so its locale
// must be a UTF-8 one whatever locale this program runs in.
#ifdef Q_OS_MACOS
const QString utf8Locale = QStringLiteral("en_US.UTF-8");
#else
const QString utf8Locale = QStringLiteral("C.UTF-8");
#endif

// All three score ranges and both garbled ranges lie in the basic plane, and surrogates fall in none of
// them, so walking UTF-16 units scores exactly like walking code points.
bool isGarbled(char16_t unit) {
    return unit == 0xFFFD || (unit >= 0xE000 && unit <= 0xF8FF);
}

// Sorted, each code point once, for a binary search.
const QList<char16_t> &commonIdeographs() {
    static const QList<char16_t> sorted = [] {
        const QString listed = QStringLiteral("的一是在不了人我有他这中大来上国个到说们为子和地出道你时生华文"
                                              "日語本語中文解压文件資料学校会社圧縮書庫");
        QList<char16_t> units(listed.utf16(), listed.utf16() + listed.size());
        std::sort(units.begin(), units.end());
        units.erase(std::unique(units.begin(), units.end()), units.end());
        return units;
    }();
    return sorted;
}

qint64 pointsFor(char16_t unit) {
    if (isGarbled(unit))
        return -12;
    if (unit >= 0x3040 && unit <= 0x30FF)
        return 3;
    if (unit >= 0x4E00 && unit <= 0x9FFF) {
        const auto &common = commonIdeographs();
        return std::binary_search(common.cbegin(), common.cend(), unit) ? 5 : 1;
    }
    return 0;
}

// bsdtar decodes unmarked names with this character set, so every byte comes back as one code point.
const QString rawCharset = QStringLiteral("ISO-8859-1");

} // namespace

bool looksGarbled(const QString &name) {
    return std::any_of(name.cbegin(), name.cend(), [](QChar unit) { return isGarbled(unit.unicode()); });
}

qint64 score(const QStringList &names) {
    qint64 total = 0;
    for (const QString &name : names)
        for (QChar unit : name)
            total += pointsFor(unit.unicode());
    return total;
}

QStringList namesFromListing(const QByteArray &output) {
    const QString text = QString::fromUtf8(output);
    QStringList names;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text.at(at);
        if (unit != QLatin1Char('\n') && unit != QLatin1Char('\r'))
            continue;
        names.append(text.mid(start, at - start));
        if (unit == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        names.append(text.mid(start));
    for (QString &name : names)
        if (name.endsWith(QLatin1Char('/')))
            name.chop(1);
    return names;
}

namespace {

// The user's key: the names as bsdtar decodes them with it, so the list shows what extraction writes.
QCoro::Task<std::optional<ZipNameRepair>> chosenReading(qsizetype count, QString encoding,
                                                        NameLister lister) {
    const std::optional<encodings::FilenameEncoding> chosen = encodings::find(encoding);
    if (!chosen || chosen->charset.isEmpty())
        co_return std::nullopt;
    const std::optional<QByteArray> output = co_await lister(chosen->charset);
    if (!output)
        co_return std::nullopt;
    // Names are matched to entries by position, so a listing of another length cannot be used.
    QStringList names = namesFromListing(*output);
    if (names.size() != count)
        co_return std::nullopt;
    co_return ZipNameRepair{encoding, std::move(names)};
}

// Only the garbled names are judged and re-decoded: a name the archiver read as UTF-8 stays as it was.
std::optional<ZipNameRepair> detectedReading(const QList<ArchiveEntry> &entries,
                                             const QList<QByteArray> &raw) {
    QList<qsizetype> garbledAt;
    QList<QByteArray> garbledRaw;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (looksGarbled(entries.at(i).path)) {
            garbledAt.append(i);
            garbledRaw.append(raw.at(i));
        }
    }
    const std::optional<namedetection::Reading> reading = namedetection::detect(garbledRaw);
    if (!reading)
        return std::nullopt;
    QStringList names;
    for (const ArchiveEntry &entry : entries)
        names.append(entry.path);
    for (qsizetype i = 0; i < garbledAt.size(); ++i)
        names[garbledAt.at(i)] = reading->names.at(i);
    return ZipNameRepair{reading->key, std::move(names)};
}

} // namespace

QCoro::Task<std::optional<ZipNameRepair>> repair(QList<ArchiveEntry> entries, QString encoding,
                                                 NameLister lister) {
    if (encoding != encodings::automatic)
        co_return co_await chosenReading(entries.size(), std::move(encoding), std::move(lister));
    const bool garbled = std::any_of(entries.cbegin(), entries.cend(),
                                     [](const ArchiveEntry &entry) { return looksGarbled(entry.path); });
    if (!garbled)
        co_return std::nullopt;
    // One listing gives every raw name; the candidates are then decoded here, never listed again.
    const std::optional<QByteArray> output = co_await lister(rawCharset);
    if (!output)
        co_return std::nullopt;
    // Names are matched to entries by position, so a listing of another length cannot be used.
    const QList<QByteArray> raw = namedetection::rawNamesFromListing(*output);
    if (raw.size() != entries.size())
        co_return std::nullopt;
    co_return detectedReading(entries, raw);
}

QCoro::Task<std::optional<QByteArray>> listWithBsdtar(ArchiveCore *engine, QString archive, QString charset) {
    ToolRun run;
    run.executable = bsdtarPath;
    run.arguments = {QStringLiteral("--options"), QStringLiteral("hdrcharset=") + charset,
                     QStringLiteral("-tf"), archive};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), utf8Locale);
    run.environment = environment;
    // It reads the archive and writes nothing.
    run.readablePaths = {archive};
    std::optional<QByteArray> listed;
    try {
        listed = co_await ToolRunner::runForBytes(engine, std::move(run));
    } catch (const ArchiveFailure &failure) {
        // A character set bsdtar cannot read the names in rules that reading out; a cancel ends it all.
        if (failure.category() == FailureCategory::cancelled || failure.category() == FailureCategory::busy)
            throw;
    }
    co_return listed;
}

} // namespace zipnames

QCoro::Task<std::optional<ZipNameRepair>>
zipnames::repairArchive(ArchiveCore *engine, QString path, QList<ArchiveEntry> entries, QString encoding) {
    // The lister runs while the repair waits: by then the engine may be gone.
    zipnames::NameLister lister = [engine = QPointer<ArchiveCore>(engine), path](QString charset) {
        if (!engine)
            throw ArchiveFailure(texts::cancelled);
        return zipnames::listWithBsdtar(engine, path, std::move(charset));
    };
    co_return co_await zipnames::repair(std::move(entries), std::move(encoding), std::move(lister));
}

} // namespace vorodorez

#include "engine/ExtractionSteps.h"

#include <QRegularExpression>
#include <array>

namespace vorodorez {

namespace {

const QRegularExpression rarPartSuffix(QStringLiteral("\\.part\\d+\\.rar$"),
                                       QRegularExpression::CaseInsensitiveOption);

constexpr std::array<QLatin1String, 12> archiveSuffixes{
    QLatin1String(".tar.gz"),  QLatin1String(".tar.xz"), QLatin1String(".tar.zst"), QLatin1String(".7z.001"),
    QLatin1String(".zip.001"), QLatin1String(".zip"),    QLatin1String(".7z"),      QLatin1String(".rar"),
    QLatin1String(".tar"),     QLatin1String(".gz"),     QLatin1String(".xz"),      QLatin1String(".zst")};

// A name outside the suffix list loses its last extension (backup.tgz -> backup, disk.iso -> disk). The
// folder named after the stem may be made beside the archive, so the stem must never be the archive's own
// name: a name with nothing before its last dot (.tgz) becomes "Archive", and a name without any dot
// (backup) becomes "backup contents".
QString stemOfOtherName(const QString &name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QStringLiteral(" contents");
    return name.left(dot);
}

} // namespace

QString extraction::archiveStem(const QString &firstVolume) {
    const QString name = firstVolume.section(QLatin1Char('/'), -1);
    QString stem;
    if (const QRegularExpressionMatch part = rarPartSuffix.match(name); part.hasMatch()) {
        stem = name.left(part.capturedStart());
    } else {
        const QString lower = name.toLower();
        const auto suffix = std::find_if(archiveSuffixes.begin(), archiveSuffixes.end(),
                                         [&](QLatin1String s) { return lower.endsWith(s); });
        stem =
            suffix != archiveSuffixes.end() ? name.left(name.size() - suffix->size()) : stemOfOtherName(name);
    }
    return stem.isEmpty() ? QStringLiteral("Archive") : stem;
}

} // namespace vorodorez

#include "app/ArchiveTypes.h"

namespace vorodorez {

namespace {

// The endings of whole archives; further volumes of split sets are named by number instead.
const QStringList &archiveEndings() {
    static const QStringList endings = {QStringLiteral("zip"), QStringLiteral("zipx"), QStringLiteral("7z"),
                                        QStringLiteral("rar"), QStringLiteral("tar"),  QStringLiteral("gz"),
                                        QStringLiteral("tgz"), QStringLiteral("bz2"),  QStringLiteral("xz"),
                                        QStringLiteral("zst"), QStringLiteral("cab"),  QStringLiteral("cpio"),
                                        QStringLiteral("ar"),  QStringLiteral("jar"),  QStringLiteral("apk")};
    return endings;
}

} // namespace

FileTypeGroup archiveFileTypes(const QString &label) {
    QStringList extensions = archiveEndings();
    extensions.append(QStringLiteral("001"));
    // Further volumes of split sets: .002 to .099, .r00 to .r99, .z01 to .z99.
    for (int n = 2; n <= 99; ++n)
        extensions.append(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    for (int n = 0; n <= 99; ++n)
        extensions.append(QStringLiteral("r%1").arg(n, 2, 10, QLatin1Char('0')));
    for (int n = 1; n <= 99; ++n)
        extensions.append(QStringLiteral("z%1").arg(n, 2, 10, QLatin1Char('0')));
    return {label, extensions};
}

bool namesAnArchive(const QString &name) {
    const QString last = name.section(QLatin1Char('/'), -1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    // ".zip" alone is a hidden file's name, not an ending.
    if (dot <= 0)
        return false;
    return archiveEndings().contains(last.mid(dot + 1), Qt::CaseInsensitive);
}

} // namespace vorodorez

/*
 * Decides a format's route from the archive's file name alone, each test matching only the end of
 * the path and ignoring case.
 */
#include "engine/ArchiveFormats.h"

#include <QRegularExpression>

namespace vorodorez::formats {

bool isZipFamily(const QString &path) {
    static const QRegularExpression zip(QStringLiteral("\\.(zip|zipx|jar|apk)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return zip.match(path).hasMatch();
}

bool isTarStream(const QString &path) {
    // A .tar.zst name matches here and also passes isZstdStream, so both tests hold for it.
    static const QRegularExpression tarStream(QStringLiteral("(\\.tar\\.(gz|xz|zst)|\\.tgz)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return tarStream.match(path).hasMatch();
}

bool isZstdStream(const QString &path) {
    return path.endsWith(QLatin1String(".zst"), Qt::CaseInsensitive);
}

bool isRar(const QString &path) {
    return path.endsWith(QLatin1String(".rar"), Qt::CaseInsensitive);
}

bool isAr(const QString &path) {
    return path.endsWith(QLatin1String(".ar"), Qt::CaseInsensitive);
}

} // namespace vorodorez::formats

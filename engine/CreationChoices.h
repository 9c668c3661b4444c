#pragma once

#include <QString>
#include <QStringList>

namespace vorodorez {

// Archive formats that can be created, in the order they are offered.
inline const QStringList &archiveFormats() {
    static const QStringList formats = {QStringLiteral("zip"),    QStringLiteral("7z"),
                                        QStringLiteral("tar"),    QStringLiteral("tar.gz"),
                                        QStringLiteral("tar.xz"), QStringLiteral("tar.zst")};
    return formats;
}

// Compression presets, in the order they are offered. Each is also its own catalogue key.
inline const QStringList &compressionPresets() {
    static const QStringList presets = {QStringLiteral("fastest"), QStringLiteral("balanced"),
                                        QStringLiteral("smallest"), QStringLiteral("longterm")};
    return presets;
}

} // namespace vorodorez

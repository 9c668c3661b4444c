#pragma once

#include "vorodorez_export.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace vorodorez {

// A zone's offsets from UTC, asked of the zone once per stretch between two of its transitions: a
// million listed times converted one by one through the zone cost seconds, through the stretch almost
// nothing.
class VORODOREZ_EXPORT ZoneOffsets {
public:
    explicit ZoneOffsets(QTimeZone zone);

    // The instant a wall-clock time of the zone names, carrying the zone's offset at that instant;
    // none when the date or time is invalid.
    std::optional<QDateTime> fromWallClock(QDate date, QTime time);

    // The zone's offset from UTC, in seconds, at an instant given in milliseconds since the epoch.
    int offsetAt(qint64 utcMsecs);

private:
    // Instants in [fromUtc, toUtc) all have the offset.
    struct Stretch {
        qint64 fromUtc = 1;
        qint64 toUtc = 0;
        int offset = 0;
    };
    Stretch stretchAround(const QDateTime &instant) const;

    QTimeZone m_zone;
    Stretch m_stretch;
};

} // namespace vorodorez

#include "engine/ZoneOffsets.h"

#include <limits>

namespace vorodorez {

namespace {

constexpr qint64 msecsPerDay = 86400000;
constexpr qint64 earliest = std::numeric_limits<qint64>::min() / 2;
constexpr qint64 latest = std::numeric_limits<qint64>::max() / 2;

} // namespace

ZoneOffsets::ZoneOffsets(QTimeZone zone) : m_zone(std::move(zone)) {}

std::optional<QDateTime> ZoneOffsets::fromWallClock(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const qint64 wallClock = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 instant = wallClock - qint64(m_stretch.offset) * 1000;
    // A day inside the stretch no other offset can name the same wall clock, so the guess is the one
    // instant; near a change (a gap or a repeated hour) the zone itself decides.
    if (instant >= m_stretch.fromUtc + msecsPerDay && instant < m_stretch.toUtc - msecsPerDay)
        return QDateTime::fromMSecsSinceEpoch(instant, Qt::OffsetFromUTC, m_stretch.offset);
    // Without zone data only the C library knows the local zone: slow, but right.
    const QDateTime exact = m_zone.isValid() ? QDateTime(date, time, m_zone) : QDateTime(date, time);
    if (!exact.isValid())
        return std::nullopt;
    if (m_zone.isValid())
        m_stretch = stretchAround(exact);
    return QDateTime::fromMSecsSinceEpoch(exact.toMSecsSinceEpoch(), Qt::OffsetFromUTC,
                                          exact.offsetFromUtc());
}

int ZoneOffsets::offsetAt(qint64 utcMsecs) {
    if (utcMsecs >= m_stretch.fromUtc && utcMsecs < m_stretch.toUtc)
        return m_stretch.offset;
    if (!m_zone.isValid())
        return QDateTime::fromMSecsSinceEpoch(utcMsecs, Qt::LocalTime).offsetFromUtc();
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(utcMsecs, m_zone);
    m_stretch = stretchAround(instant);
    return m_stretch.offset;
}

ZoneOffsets::Stretch ZoneOffsets::stretchAround(const QDateTime &instant) const {
    const qint64 at = instant.toMSecsSinceEpoch();
    Stretch stretch{at, at + 1, instant.offsetFromUtc()};
    if (!m_zone.hasTransitions()) {
        // A zone that cannot list its changes is one offset throughout only when it has no daylight time.
        if (!m_zone.hasDaylightTime())
            stretch = Stretch{earliest, latest, stretch.offset};
        return stretch;
    }
    // Just past the instant, so a change exactly at it counts as the one before.
    const QTimeZone::OffsetData previous = m_zone.previousTransition(instant.addMSecs(1));
    if (!previous.atUtc.isValid())
        stretch.fromUtc = earliest;
    else if (previous.offsetFromUtc == stretch.offset)
        stretch.fromUtc = previous.atUtc.toMSecsSinceEpoch();
    const QTimeZone::OffsetData next = m_zone.nextTransition(instant);
    stretch.toUtc = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : latest;
    return stretch;
}

} // namespace vorodorez

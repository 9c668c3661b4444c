/*
 * Reads and writes the window's placement as a small JSON object and computes where the window
 * goes. `place` picks the screen a stored frame overlaps most and clamps the frame onto it; with
 * no overlap, it centres the default size on the pointer's screen. `fitted` repeats the clamp once
 * the decoration margins are known, keeping the whole decorated window on the available area. All
 * rectangles carry the frame's top-left corner with the content's size.
 */
#include "host/WindowPlacement.h"
#include "settings/SettingsFailure.h"
#include "settings/SupportFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace vorodorez::host::windowplacement {

namespace {

// No screen is that large; a larger stored size is not believed.
constexpr int largestSide = 100000;

// Each side can reach `largestSide`, so the area is computed in 64 bits: 100000 × 100000 exceeds
// `int`.
qint64 overlap(const QRect &a, const QRect &b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The size, at most the screen's and at least the minimum; the position, so that as much as fits lies on it.
QRect keptOn(const QRect &frame, const QRect &screen, QSize minimumSize) {
    // The minimum wins over the screen size, so the window may exceed the screen; `std::max` then
    // keeps the corner on it. For example, screen (0,0,1920,1080) and frame at (1800,50) sized
    // 800×600 give (1120,50).
    const QSize size = frame.size().boundedTo(screen.size()).expandedTo(minimumSize);
    const int x =
        std::max(screen.left(), std::min(frame.left(), screen.left() + screen.width() - size.width()));
    const int y =
        std::max(screen.top(), std::min(frame.top(), screen.top() + screen.height() - size.height()));
    return {QPoint(x, y), size};
}

// For example, a 1920×1080 screen at the origin with 1100×720 gives (410,180); a minimum larger
// than the screen gives a negative offset.
QRect centredOn(const QRect &screen, QSize defaultSize, QSize minimumSize) {
    const QSize size = defaultSize.boundedTo(screen.size()).expandedTo(minimumSize);
    return {QPoint(screen.x() + (screen.width() - size.width()) / 2,
                   screen.y() + (screen.height() - size.height()) / 2),
            size};
}

} // namespace

QString defaultFile() {
    try {
        return supportFolder() + QStringLiteral("/window.json");
    } catch (const FileSystemFailure &) {
        return {};
    }
}

std::optional<WindowPlacement> read(const QString &file) {
    QFile stored(file);
    if (file.isEmpty() || !stored.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A few numbers: anything much longer is not a placement.
    const QJsonDocument document = QJsonDocument::fromJson(stored.read(4096));
    const QJsonObject object = document.object();
    const QJsonValue x = object.value(QStringLiteral("x"));
    const QJsonValue y = object.value(QStringLiteral("y"));
    const QJsonValue width = object.value(QStringLiteral("width"));
    const QJsonValue height = object.value(QStringLiteral("height"));
    if (!x.isDouble() || !y.isDouble() || !width.isDouble() || !height.isDouble())
        return std::nullopt;
    const QRect frame(x.toInt(), y.toInt(), width.toInt(), height.toInt());
    // Only the size is bounded here; an unlikely position is left for `place` to clamp.
    if (frame.width() < 1 || frame.height() < 1 || frame.width() > largestSide ||
        frame.height() > largestSide)
        return std::nullopt;
    // A missing or non-boolean `maximized` reads as false.
    return WindowPlacement{frame, object.value(QStringLiteral("maximized")).toBool()};
}

bool write(const QString &file, const WindowPlacement &placement) {
    if (file.isEmpty())
        return false;
    const QJsonObject object{{QStringLiteral("x"), placement.frame.x()},
                             {QStringLiteral("y"), placement.frame.y()},
                             {QStringLiteral("width"), placement.frame.width()},
                             {QStringLiteral("height"), placement.frame.height()},
                             {QStringLiteral("maximized"), placement.maximized}};
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // `QSaveFile` replaces the file only on `commit`, so a failed write leaves the previous
    // placement whole.
    QSaveFile saved(file);
    return saved.open(QIODevice::WriteOnly) &&
           saved.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) >= 0 && saved.commit();
}

QRect place(const std::optional<WindowPlacement> &stored, const QList<QRect> &screens, QPoint pointer,
            QSize defaultSize, QSize minimumSize) {
    // Without screens nothing can be clamped: origin, with the stored or default size.
    if (screens.isEmpty())
        return {QPoint(0, 0), stored ? stored->frame.size() : defaultSize};
    if (stored) {
        const QRect *best = nullptr;
        for (const QRect &screen : screens) {
            // The comparison is strict and starts from zero, so ties keep the earlier screen and a
            // frame off every screen leaves `best` null.
            if (overlap(stored->frame, screen) > (best ? overlap(stored->frame, *best) : 0))
                best = &screen;
        }
        if (best)
            return keptOn(stored->frame, *best, minimumSize);
    }
    const QRect *home = &screens.constFirst();
    // The last screen holding the pointer wins; with none, the first.
    for (const QRect &screen : screens) {
        if (screen.contains(pointer))
            home = &screen;
    }
    return centredOn(*home, defaultSize, minimumSize);
}

QRect fitted(const QRect &frame, const QMargins &decoration, const QRect &available, QSize minimumSize) {
    const QSize extra(decoration.left() + decoration.right(), decoration.top() + decoration.bottom());
    // For example, margins (1,30,1,1) and an 1100×1040 frame on 1920×1050 give a content of
    // 1100×1019 and an outer height of 1050, so y becomes 0.
    const QSize content = frame.size().boundedTo(available.size() - extra).expandedTo(minimumSize);
    const QSize outer = content + extra;
    const int x = std::max(available.left(),
                           std::min(frame.left(), available.left() + available.width() - outer.width()));
    const int y = std::max(available.top(),
                           std::min(frame.top(), available.top() + available.height() - outer.height()));
    return {QPoint(x, y), content};
}

} // namespace vorodorez::host::windowplacement

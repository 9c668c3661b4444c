#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace vorodorez::host {

// Where the window was when it last closed: the top-left corner of its frame (title bar included), the size
// of its content, and whether it filled the screen.
struct WindowPlacement {
    QRect frame;
    bool maximized = false;
    bool operator==(const WindowPlacement &) const = default;
};

// The window's place between starts, kept in window.json in the support folder as one JSON object:
// {"x":..,"y":..,"width":..,"height":..,"maximized":false}.
namespace windowplacement {

// Empty when there is no support folder (HOME not set): the window is then placed afresh at every start.
QString defaultFile();
// None for a missing, unreadable or malformed file, or one with an impossible size.
std::optional<WindowPlacement> read(const QString &file);
bool write(const QString &file, const WindowPlacement &placement);

// Where the window goes among the screens' available areas: a stored place that still overlaps a screen
// stays where it was, moved and shrunk (never below the minimum) until it lies wholly on the screen it
// overlaps most; without one, or when it is on no screen any more, the window takes the default size
// and goes to the middle of the screen that holds the pointer. The answer is a frame as stored.
QRect place(const std::optional<WindowPlacement> &stored, const QList<QRect> &screens, QPoint pointer,
            QSize defaultSize, QSize minimumSize);

// The same frame once the window manager's decoration (title bar and borders, as margins around the
// content) is known: its content shrunk, never below the minimum, and moved until the whole decorated
// window lies on the available area.
QRect fitted(const QRect &frame, const QMargins &decoration, const QRect &available, QSize minimumSize);

} // namespace windowplacement

} // namespace vorodorez::host

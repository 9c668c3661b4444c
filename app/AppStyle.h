#pragma once

#include "vorodorez_export.h"

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

class QScrollArea;
class QWidget;

// The window's colours and its style sheet, in a dark and a light scheme.
namespace vorodorez::appstyle {

// Symbols drawn once keep their colour whatever the scheme: each of these stands out at least 3:1 from
// the window's surfaces in both.
inline const QColor mutedText(0x7d, 0x85, 0x92);
inline const QColor accent(0x2f, 0x6f, 0xd6);
inline const QColor amber(0xb8, 0x74, 0x0c);
inline const QColor green(0x2e, 0x9a, 0x48);
inline const QColor red(0xd9, 0x48, 0x4f);
inline const QColor folderColor(0xb0, 0x7d, 0x18);
inline const QColor fileColor(0x7d, 0x8a, 0x9b);

enum class Scheme { dark, light };

// What a pair of colours must reach: text its 4.5:1, a control's border or state its 3:1; a disabled
// text stays readable but fainter than the enabled one beside it; a decoration needs nothing.
enum class PairKind { text, control, disabled, decoration };

struct ColourPair {
    QString what;
    QString foreground; // a name of the scheme's colours
    QString background;
    PairKind kind;
};

// The scheme's colours by name ("text", "surface", ...), as the style sheet names them.
VORODOREZ_EXPORT QColor colour(Scheme scheme, const QString &name);
VORODOREZ_EXPORT QStringList colourNames();
// Every colour of the style sheet against what it is drawn on.
VORODOREZ_EXPORT const QList<ColourPair> &colourPairs();
// The graphics above, against the surfaces they sit on.
VORODOREZ_EXPORT QList<QColor> graphicColours();
VORODOREZ_EXPORT QStringList graphicSurfaces();

// The scheme in use; the window sets it from the user's choice and the desktop's.
VORODOREZ_EXPORT Scheme scheme();
VORODOREZ_EXPORT void setScheme(Scheme scheme);
VORODOREZ_EXPORT QString styleSheet(Scheme scheme);
VORODOREZ_EXPORT QString styleSheet();
VORODOREZ_EXPORT QPalette palette(Scheme scheme);
// Whether the desktop's own palette is a dark one: the answer for "as the system" when the desktop says
// nothing else. Noted from the application's palette before the window sets its own.
VORODOREZ_EXPORT void noteDesktopPalette(const QPalette &palette);
VORODOREZ_EXPORT bool desktopPaletteIsDark();
// A text colour of the scheme in use: "safeText", "riskText".
VORODOREZ_EXPORT QColor schemeColour(const QString &name);

// Marks a widget for a rule of the style sheet ("title", "primary", "chip", ...).
VORODOREZ_EXPORT void setRole(QWidget *widget, const char *role);
// A page's content in a frameless area that scrolls up and down once the window is too low for the
// content's minimum height, instead of squeezing it.
VORODOREZ_EXPORT QScrollArea *scrollingPage(QWidget *content, QWidget *parent);

} // namespace vorodorez::appstyle

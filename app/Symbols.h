#pragma once

#include "vorodorez_export.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace vorodorez {

enum class Symbol {
    home,
    openFolder,
    add,
    gear,
    archive,
    file,
    folder,
    shield,
    verifiedUser,
    eye,
    eyeCrossed,
    back,
    privacy,
    person,
    forward,
    failure, // a triangle with an exclamation mark
    success, // a circle with a tick
};

// A symbol from the desktop's icon theme when it has one, otherwise drawn here in the given colour;
// checkedColor, when valid, colours the checked state. Disabled states are drawn dimmed.
VORODOREZ_EXPORT QIcon symbolIcon(Symbol symbol, const QColor &color, const QColor &checkedColor = {});
// Always drawn here, for symbols whose colour carries meaning.
VORODOREZ_EXPORT QIcon drawnSymbol(Symbol symbol, const QColor &color);
VORODOREZ_EXPORT QPixmap symbolPixmap(Symbol symbol, const QColor &color, int size,
                                      qreal devicePixelRatio = 1);

} // namespace vorodorez

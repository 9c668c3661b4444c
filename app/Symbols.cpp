/*
 * Draws the app's symbols as strokes on a 24 by 24 grid and turns them into pixmaps and icons.
 * symbolPixmap scales that grid to the requested size times the device pixel ratio and strokes
 * each shape from drawSymbol with a round-capped pen. addDrawn fills an icon at five sizes for the
 * normal, active and selected modes, with a dimmed copy for disabled. symbolIcon returns the
 * desktop theme's icon whenever themeName gives a name the theme has, and draws the symbol
 * otherwise; drawnSymbol always draws, and fills the Off state only.
 */
#include "app/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace vorodorez {

namespace {

// Freedesktop names of the symbols a desktop theme may provide; colour-coded symbols have none.
QString themeName(Symbol symbol) {
    // An empty name, returned for every symbol without a case here such as shield, privacy or
    // success, makes symbolIcon skip the theme and draw the symbol.
    switch (symbol) {
    case Symbol::home:
        return QStringLiteral("go-home");
    case Symbol::openFolder:
        return QStringLiteral("document-open");
    case Symbol::add:
        return QStringLiteral("list-add");
    case Symbol::gear:
        return QStringLiteral("preferences-system");
    case Symbol::archive:
        return QStringLiteral("package-x-generic");
    case Symbol::file:
        return QStringLiteral("text-x-generic");
    case Symbol::folder:
        return QStringLiteral("folder");
    case Symbol::back:
        return QStringLiteral("go-previous");
    default:
        return {};
    }
}

// Shared by shield and verifiedUser, which each add their own mark inside; the outline closes at
// the top centre.
QPainterPath shieldOutline() {
    QPainterPath path;
    path.moveTo(12, 2.8);
    path.lineTo(19.5, 5.8);
    path.lineTo(19.5, 11.5);
    path.cubicTo(19.5, 16, 16.4, 19.6, 12, 21.2);
    path.cubicTo(7.6, 19.6, 4.5, 16, 4.5, 11.5);
    path.lineTo(4.5, 5.8);
    path.closeSubpath();
    return path;
}

// Four curves through the left corner (2.5, 12), the top (12, 5), the right corner (21.5, 12) and
// the bottom (12, 19), closed back to the start.
QPainterPath eyeOutline() {
    QPainterPath path;
    path.moveTo(2.5, 12);
    path.cubicTo(5, 7.2, 8.4, 5, 12, 5);
    path.cubicTo(15.6, 5, 19, 7.2, 21.5, 12);
    path.cubicTo(19, 16.8, 15.6, 19, 12, 19);
    path.cubicTo(8.4, 19, 5, 16.8, 2.5, 12);
    path.closeSubpath();
    return path;
}

// Each symbol on a 24 by 24 grid, in strokes of the painter's pen.
void drawSymbol(QPainter &p, Symbol symbol, const QColor &color) {
    QPainterPath path;
    switch (symbol) {
    case Symbol::home:
        path.moveTo(3, 11.2);
        path.lineTo(12, 3.6);
        path.lineTo(21, 11.2);
        path.moveTo(5.8, 9.4);
        path.lineTo(5.8, 20.4);
        path.lineTo(18.2, 20.4);
        path.lineTo(18.2, 9.4);
        path.moveTo(10, 20.4);
        path.lineTo(10, 14.5);
        path.lineTo(14, 14.5);
        path.lineTo(14, 20.4);
        break;
    case Symbol::openFolder:
        path.moveTo(3, 18.5);
        path.lineTo(3, 5.5);
        path.lineTo(9, 5.5);
        path.lineTo(11, 7.8);
        path.lineTo(18.5, 7.8);
        path.lineTo(18.5, 10.5);
        path.moveTo(3, 18.5);
        path.lineTo(6, 10.5);
        path.lineTo(21.5, 10.5);
        path.lineTo(18.5, 18.5);
        path.closeSubpath();
        break;
    case Symbol::folder:
        path.moveTo(3, 5.5);
        path.lineTo(9, 5.5);
        path.lineTo(11, 7.8);
        path.lineTo(21, 7.8);
        path.lineTo(21, 18.5);
        path.lineTo(3, 18.5);
        path.closeSubpath();
        break;
    case Symbol::add:
        path.moveTo(12, 5);
        path.lineTo(12, 19);
        path.moveTo(5, 12);
        path.lineTo(19, 12);
        break;
    case Symbol::gear: {
        constexpr int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            // Alternating outer and inner radii, each held for a short arc, make the teeth.
            const double radius = i % 2 == 0 ? 9.6 : 7.2;
            // Each of the 16 pieces spans pi/8 and is drawn as a straight chord from a to b. For i
            // = 0, at radius 9.6, the ends are narrowed by 0.12 to the angles -0.076 and 0.076;
            // for i = 1, at radius 7.2, they are widened to 0.076 and 0.709. Neighbouring ends
            // share an angle, so the lines between pieces run along the radius and form the tooth
            // sides.
            const double from = (i - 0.5) * M_PI / teeth + (i % 2 == 0 ? 0.12 : -0.12);
            const double to = (i + 0.5) * M_PI / teeth - (i % 2 == 0 ? 0.12 : -0.12);
            const QPointF a(12 + radius * qCos(from), 12 + radius * qSin(from));
            const QPointF b(12 + radius * qCos(to), 12 + radius * qSin(to));
            if (i == 0)
                path.moveTo(a);
            else
                path.lineTo(a);
            path.lineTo(b);
        }
        path.closeSubpath();
        // The hub is its own subpath, so it is stroked as a separate circle.
        path.addEllipse(QPointF(12, 12), 3, 3);
        break;
    }
    case Symbol::archive:
        path.addRoundedRect(QRectF(3.5, 4, 17, 4.5), 1, 1);
        path.moveTo(5, 8.5);
        path.lineTo(5, 20);
        path.lineTo(19, 20);
        path.lineTo(19, 8.5);
        path.moveTo(10, 12.2);
        path.lineTo(14, 12.2);
        break;
    case Symbol::file:
        path.moveTo(6, 3);
        path.lineTo(14, 3);
        path.lineTo(19, 8);
        path.lineTo(19, 21);
        path.lineTo(6, 21);
        path.closeSubpath();
        path.moveTo(14, 3);
        path.lineTo(14, 8);
        path.lineTo(19, 8);
        break;
    case Symbol::shield:
        path = shieldOutline();
        path.moveTo(12, 7.8);
        path.lineTo(12, 12.8);
        // The exclamation dot is filled in the symbol's colour; the brush is cleared again so the
        // final drawPath leaves the shield unfilled.
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 16.2), 1.1, 1.1);
        p.setBrush(Qt::NoBrush);
        break;
    case Symbol::verifiedUser:
        path = shieldOutline();
        path.moveTo(8.4, 12);
        path.lineTo(11, 14.6);
        path.lineTo(15.8, 9.4);
        break;
    case Symbol::eye:
    case Symbol::eyeCrossed:
        path = eyeOutline();
        path.addEllipse(QPointF(12, 12), 3, 3);
        if (symbol == Symbol::eyeCrossed) {
            path.moveTo(4, 3.5);
            path.lineTo(20, 20.5);
        }
        break;
    case Symbol::back:
        path.moveTo(19.5, 12);
        path.lineTo(5, 12);
        path.moveTo(11, 6);
        path.lineTo(5, 12);
        path.lineTo(11, 18);
        break;
    case Symbol::privacy:
        path.addRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
        path.moveTo(8, 10.5);
        path.lineTo(8, 7.5);
        // The shackle is a half circle from (8, 7.5), where the path already is, over the top to
        // (16, 7.5), so arcTo adds no joining line.
        path.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
        path.lineTo(16, 10.5);
        path.moveTo(12, 14.2);
        path.lineTo(12, 16.8);
        break;
    case Symbol::failure:
        path.moveTo(12, 3.5);
        path.lineTo(21, 19.5);
        path.lineTo(3, 19.5);
        path.closeSubpath();
        path.moveTo(12, 9.2);
        path.lineTo(12, 13.8);
        // A segment only 0.1 long, which the round caps turn into the exclamation dot.
        path.moveTo(12, 16.6);
        path.lineTo(12, 16.7);
        break;
    case Symbol::success:
        path.addEllipse(QPointF(12, 12), 8.5, 8.5);
        path.moveTo(8.2, 12.2);
        path.lineTo(10.9, 14.9);
        path.lineTo(15.9, 9.5);
        break;
    case Symbol::person:
        path.addEllipse(QPointF(12, 8), 3.8, 3.8);
        path.moveTo(4.5, 20.5);
        path.cubicTo(5.2, 16.2, 8.2, 14, 12, 14);
        path.cubicTo(15.8, 14, 18.8, 16.2, 19.5, 20.5);
        break;
    case Symbol::forward:
        path.moveTo(9.5, 5.5);
        path.lineTo(16, 12);
        path.lineTo(9.5, 18.5);
        break;
    }
    p.drawPath(path);
}

// Keeps the source's pixel ratio, so the dimmed copy has the same logical size.
QPixmap dimmed(const QPixmap &pixmap) {
    QPixmap result(pixmap.size());
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.setOpacity(0.38);
    p.drawPixmap(0, 0, pixmap);
    return result;
}

void addDrawn(QIcon &icon, Symbol symbol, const QColor &color, QIcon::State state) {
    // Each size is drawn at ratio 1, and QIcon chooses among these sizes for the size it is asked
    // for.
    for (const int size : {16, 20, 24, 32, 48}) {
        const QPixmap pixmap = symbolPixmap(symbol, color, size);
        icon.addPixmap(pixmap, QIcon::Normal, state);
        icon.addPixmap(pixmap, QIcon::Active, state);
        icon.addPixmap(pixmap, QIcon::Selected, state);
        icon.addPixmap(dimmed(pixmap), QIcon::Disabled, state);
    }
}

} // namespace

QPixmap symbolPixmap(Symbol symbol, const QColor &color, int size, qreal devicePixelRatio) {
    // Rounded up to whole pixels: size 18 at ratio 1.25 gives 22.5, so 23 pixels, drawn at scale
    // 23/24. Setting the ratio back afterwards makes the logical size about 18.
    const int pixels = qCeil(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 24.0, pixels / 24.0);
    // The 1.7 width is in grid units and scales with the painter, so strokes keep their proportion
    // at every size.
    QPen pen(color, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    drawSymbol(p, symbol, color);
    // Painting ends before the pixmap's ratio is set and the pixmap is returned.
    p.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon drawnSymbol(Symbol symbol, const QColor &color) {
    QIcon icon;
    addDrawn(icon, symbol, color, QIcon::Off);
    return icon;
}

QIcon symbolIcon(Symbol symbol, const QColor &color, const QColor &checkedColor) {
    const QString name = themeName(symbol);
    // A theme icon is returned as it is, and color and checkedColor are then not used.
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    QIcon icon;
    addDrawn(icon, symbol, color, QIcon::Off);
    // The checked state falls back to the normal colour when checkedColor is invalid, which is its
    // default.
    addDrawn(icon, symbol, checkedColor.isValid() ? checkedColor : color, QIcon::On);
    return icon;
}

} // namespace vorodorez

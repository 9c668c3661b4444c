/*
 * Draws a checkable button as a rounded track with a round knob; when checked, the knob sits at
 * the right end and the track takes the accent colour.
 */
#include "app/ToggleSwitch.h"
#include "app/AppStyle.h"

#include <QPainter>

namespace vorodorez {

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    return {42, 24};
}

void ToggleSwitch::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.45);
    const QRectF track = QRectF(rect()).adjusted(1, 2, -1, -2);
    const qreal radius = track.height() / 2;
    p.setPen(hasFocus() ? QPen(appstyle::schemeColour(QStringLiteral("focus")), 1.5) : QPen(Qt::NoPen));
    // Off, the track is drawn in the controls' edge colour, which stands out from the page.
    p.setBrush(isChecked() ? appstyle::accent : appstyle::schemeColour(QStringLiteral("border")));
    p.drawRoundedRect(track, radius, radius);
    // The knob sits 2 pixels inside the track on every side: at the 42 by 24 hint the track is 20
    // high, so the knob is 16 across.
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xf3, 0xf5));
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

} // namespace vorodorez

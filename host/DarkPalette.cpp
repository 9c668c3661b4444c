/*
 * Switches the application to the Fusion style with a fixed dark palette built from four base
 * colours, after handing the desktop's own palette to appstyle. The remaining roles are derived
 * from those four by lightening or darkening, and disabled texts get a dimmer tone.
 */
#include "host/DarkPalette.h"
#include "app/AppStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace vorodorez::host {

void applyDarkScheme(QApplication &application) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // What the desktop gave is kept before it is replaced: "as the system" follows it when the desktop's
    // settings portal says nothing.
    appstyle::noteDesktopPalette(application.palette());
    // A fresh QPalette, so any role not set here keeps Qt's default rather than the desktop's.
    QPalette palette;
    const QColor window(0x1e, 0x20, 0x24);
    const QColor base(0x16, 0x18, 0x1b);
    const QColor text(0xe6, 0xe8, 0xeb);
    const QColor accent(0x3d, 0x8b, 0xfd);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    // lighter(110) is 10% brighter than the window, so alternate rows stand just apart from it.
    palette.setColor(QPalette::AlternateBase, window.lighter(110));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window.lighter(120));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // darker(160) divides the text's brightness by 1.6; the disabled texts below use 1.8 and come
    // out dimmer still.
    palette.setColor(QPalette::PlaceholderText, text.darker(160));
    palette.setColor(QPalette::Disabled, QPalette::Text, text.darker(180));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(180));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(180));
    // Set on the application, it reaches every widget that has no palette of its own.
    application.setPalette(palette);
}

} // namespace vorodorez::host

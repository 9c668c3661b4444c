#pragma once

#include "vorodorez_export.h"

#include <QColor>
#include <QString>

class QScrollArea;
class QWidget;

// The window's colours and its style sheet, on top of the dark palette the host applies.
namespace vorodorez::appstyle {

inline const QColor text(0xe6, 0xe8, 0xeb);
inline const QColor mutedText(0x9a, 0xa1, 0xac);
inline const QColor accent(0x3d, 0x8b, 0xfd);
inline const QColor amber(0xf0, 0xa8, 0x32);
inline const QColor green(0x3f, 0xb9, 0x50);
inline const QColor red(0xf0, 0x6a, 0x6a);
inline const QColor folderColor(0xe3, 0xb3, 0x41);
inline const QColor fileColor(0xaa, 0xb4, 0xc3);

VORODOREZ_EXPORT const QString &styleSheet();
// Marks a widget for a rule of the style sheet ("title", "primary", "chip", ...).
VORODOREZ_EXPORT void setRole(QWidget *widget, const char *role);
// A page's content in a frameless area that scrolls up and down once the window is too low for the
// content's minimum height, instead of squeezing it.
VORODOREZ_EXPORT QScrollArea *scrollingPage(QWidget *content, QWidget *parent);

} // namespace vorodorez::appstyle

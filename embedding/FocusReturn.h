#pragma once

#include "vorodorez_export.h"

#include <QPointer>
#include <QWidget>

namespace vorodorez::focusreturn {

// After a dialog, however it ended: the window is the active one again, and the focus is back on the
// control that had it, or on the window's first control when that one is gone or hidden. Without this the
// window manager may leave no window active once a modal dialog closes.
VORODOREZ_EXPORT void giveBack(QWidget *window, const QPointer<QWidget> &focused);

} // namespace vorodorez::focusreturn

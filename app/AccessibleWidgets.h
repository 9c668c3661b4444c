#pragma once

#include "vorodorez_export.h"

class QWidget;

// What assistive technology reads of the window where Qt's own reading falls short: a combo box is
// named by its label rather than by its current value, the sidebar's pages are tabs rather than check
// boxes, and the notice above the page is an alert.
namespace vorodorez::accessibility {

// Installs the readings once per program; safe to call again.
VORODOREZ_EXPORT void install();
// Tells assistive technology that the widget's notice just appeared or changed.
VORODOREZ_EXPORT void announce(QWidget *alert);

} // namespace vorodorez::accessibility

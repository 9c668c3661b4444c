#pragma once

#include "vorodorez_export.h"

#include <QStringList>

class QWidget;

namespace vorodorez {

// The library's entry point: takes the program's arguments (without the program name and Qt's own
// options) and returns the root widget that the host places in its window.
VORODOREZ_EXPORT QWidget *main(const QStringList &arguments);

} // namespace vorodorez

#pragma once

#include "vorodorez_export.h"

#include <QStringList>

class QWidget;

namespace vorodorez {

class EmbeddingView;

// The library's entry point: takes the program's arguments (without the program name and Qt's own
// options) and the view it will live in (messengers, plug-ins, launcher), and returns the root widget
// that the host places in that view.
VORODOREZ_EXPORT QWidget *main(const QStringList &arguments, EmbeddingView &view);

} // namespace vorodorez

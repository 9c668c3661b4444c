#pragma once

#include "vorodorez_export.h"

#include <QString>

#include <optional>

namespace vorodorez {

class ArchiveAppState;
class EmbeddingView;

// The root object of the App: what it was started with, and the controller it makes for the window.
struct VORODOREZ_EXPORT ArchiveApp {
    std::optional<QString> initialPath;

    ArchiveAppState *createState(EmbeddingView &view) const;
};

} // namespace vorodorez

#include "app/AppMain.h"
#include "app/ArchiveApp.h"
#include "app/ArchiveAppState.h"

namespace vorodorez {

ArchiveAppState *ArchiveApp::createState(EmbeddingView &view) const {
    return new ArchiveAppState(initialPath, view);
}

QWidget *main(const QStringList &arguments, EmbeddingView &view) {
    // Exactly one argument is a path to open; any other count opens nothing.
    const ArchiveApp app{arguments.size() == 1 ? std::optional<QString>(arguments.constFirst())
                                               : std::nullopt};
    ArchiveAppState *state = app.createState(view);
    QWidget *window = state->build();
    state->initState();
    return window;
}

} // namespace vorodorez

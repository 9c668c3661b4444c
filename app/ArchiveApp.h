#pragma once

#include "vorodorez_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vorodorez {

class ArchiveAccount;
class ArchiveAppState;
class EmbeddingView;

// The root object of the App: what it was started with, and the controller it makes for the window.
struct VORODOREZ_EXPORT ArchiveApp {
    using AccountMaker = std::function<std::unique_ptr<ArchiveAccount>(EmbeddingView &)>;

    std::optional<QString> initialPath;
    // Makes the controller's account; when empty, the account talks to the service of the build and keeps
    // its token through the host's vault channel.
    AccountMaker makeAccount;

    // Exactly one argument is a path to open; any other count opens nothing.
    static ArchiveApp fromArguments(const QStringList &arguments);
    ArchiveAppState *createState(EmbeddingView &view) const;
};

} // namespace vorodorez

#pragma once

#include "embedding/FileRequest.h"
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
    // Several plain paths: opened one after another, the next as the one before is closed.
    QStringList initialQueue;
    // A file manager's action the program was started with.
    std::optional<filerequest::FileRequest> initialRequest;
    // Makes the controller's account; when empty, the account talks to the service of the build and keeps
    // its token through the host's vault channel.
    AccountMaker makeAccount;

    // One path is opened; several are queued, the first opened at once. An action's option and its paths
    // are a request run once the window is up.
    static ArchiveApp fromArguments(const QStringList &arguments);
    ArchiveAppState *createState(EmbeddingView &view) const;
};

} // namespace vorodorez

/*
 * Turns command-line arguments into the app's starting state and builds the window. fromArguments
 * sorts a parsed file request into one path to open, a queue of several, or a non-open action with
 * absolute paths. createState makes the account and the state, and main builds the widget before
 * initState runs.
 */
#include "app/AppMain.h"
#include "account/ArchiveAccount.h"
#include "app/ArchiveApp.h"
#include "app/ArchiveAppState.h"
#include "app/DeviceAccountVault.h"
#include "embedding/EmbeddingView.h"

#include <QFileInfo>

namespace vorodorez {

ArchiveApp ArchiveApp::fromArguments(const QStringList &arguments) {
    const std::optional<filerequest::FileRequest> request = filerequest::fromArguments(arguments);
    ArchiveApp app;
    // An open request with no paths, or no request at all, leaves every start field empty.
    if (request && request->action != filerequest::Action::open) {
        // Taken as the later start's are: absolute, whatever folder the window works in.
        filerequest::FileRequest absolute{request->action, {}};
        for (const QString &path : request->paths)
            absolute.paths.append(QFileInfo(path).absoluteFilePath());
        app.initialRequest = absolute;
    } else if (request && request->paths.size() == 1) {
        app.initialPath = request->paths.constFirst();
    } else if (request && request->paths.size() > 1) {
        app.initialQueue = request->paths;
    }
    return app;
}

ArchiveAppState *ArchiveApp::createState(EmbeddingView &view) const {
    // makeAccount, when set, replaces the default account that is backed by a device vault on the
    // view's messenger.
    std::unique_ptr<ArchiveAccount> account =
        makeAccount
            ? makeAccount(view)
            : std::make_unique<ArchiveAccount>(std::make_unique<DeviceAccountVault>(&view.appMessenger()));
    auto *state = new ArchiveAppState(initialPath, view, std::move(account));
    state->setInitialRequest(initialRequest);
    state->queueArchives(initialQueue);
    return state;
}

QWidget *main(const QStringList &arguments, EmbeddingView &view) {
    ArchiveAppState *state = ArchiveApp::fromArguments(arguments).createState(view);
    QWidget *window = state->build();
    state->initState();
    return window;
}

} // namespace vorodorez

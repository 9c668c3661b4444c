#include "app/AppMain.h"
#include "account/ArchiveAccount.h"
#include "app/ArchiveApp.h"
#include "app/ArchiveAppState.h"
#include "app/DeviceAccountVault.h"
#include "embedding/EmbeddingView.h"

namespace vorodorez {

ArchiveApp ArchiveApp::fromArguments(const QStringList &arguments) {
    return ArchiveApp{arguments.size() == 1 ? std::optional<QString>(arguments.constFirst()) : std::nullopt,
                      {}};
}

ArchiveAppState *ArchiveApp::createState(EmbeddingView &view) const {
    std::unique_ptr<ArchiveAccount> account =
        makeAccount
            ? makeAccount(view)
            : std::make_unique<ArchiveAccount>(std::make_unique<DeviceAccountVault>(&view.appMessenger()));
    return new ArchiveAppState(initialPath, view, std::move(account));
}

QWidget *main(const QStringList &arguments, EmbeddingView &view) {
    ArchiveAppState *state = ArchiveApp::fromArguments(arguments).createState(view);
    QWidget *window = state->build();
    state->initState();
    return window;
}

} // namespace vorodorez

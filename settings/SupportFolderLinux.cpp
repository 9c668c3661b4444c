#include "settings/SettingsFailure.h"
#include "settings/SupportFolder.h"

#include <QtGlobal>

namespace vorodorez {

QString supportFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        throw FileSystemFailure(settingstexts::folderUnavailable, QString());
    // The XDG rules say a relative XDG_CONFIG_HOME is invalid and must be ignored, like an empty one.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = config.startsWith(u'/') ? config : home + QStringLiteral("/.config");
    return base + QStringLiteral("/VORODOREZ Archive");
}

} // namespace vorodorez

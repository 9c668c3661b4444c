#include "settings/SettingsFailure.h"
#include "settings/SupportFolder.h"

#include <QtGlobal>

namespace vorodorez {

QString supportFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        throw FileSystemFailure(settingstexts::folderUnavailable, QString());
    // Joined as is: no normalisation, so the folder is exactly where the user's HOME says.
    return home + QStringLiteral("/Library/Application Support") + u'/' + QStringLiteral("VORODOREZ Archive");
}

} // namespace vorodorez

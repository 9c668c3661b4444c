#pragma once

#include "vorodorez_export.h"

namespace vorodorez {

class PluginRegistry;

// Registers the platform plug-ins: the drop target first, then the file dialogs.
VORODOREZ_EXPORT void RegisterGeneratedPlugins(PluginRegistry &registry);

} // namespace vorodorez

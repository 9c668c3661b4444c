/*
 * Creates the Qt implementations of the drop target and the file dialogs and registers each with
 * the registrar named after its plug-in.
 */
#include "embedding/GeneratedPlugins.h"
#include "embedding/PluginRegistry.h"
#include "embedding/QtDropTarget.h"
#include "embedding/QtFileDialogs.h"

namespace vorodorez {

void RegisterGeneratedPlugins(PluginRegistry &registry) {
    PluginRegistrar &dropTarget = registry.registrarForPlugin(DropTarget::pluginName());
    dropTarget.registerPlugin(std::make_unique<QtDropTarget>());
    PluginRegistrar &fileDialogs = registry.registrarForPlugin(FileDialogs::pluginName());
    // Only the file dialogs are built with the registrar's view().
    fileDialogs.registerPlugin(std::make_unique<QtFileDialogs>(fileDialogs.view()));
}

} // namespace vorodorez

/*
 * Keeps one registrar per plug-in name for a view, each owning at most one plug-in.
 * registrarForPlugin hands out or creates the registrar, registerPlugin fills it, and the two
 * lookups scan the registrars in the order they were created.
 */
#include "embedding/PluginRegistry.h"
#include "embedding/BinaryMessenger.h"

namespace vorodorez {

Plugin::~Plugin() = default;

PluginRegistrar::PluginRegistrar(QString pluginName, QWidget *view, BinaryMessenger *messenger)
    : m_pluginName(std::move(pluginName)), m_view(view), m_messenger(messenger) {}

PluginRegistrar::~PluginRegistrar() = default;

void PluginRegistrar::registerPlugin(std::unique_ptr<Plugin> plugin) {
    m_plugin = std::move(plugin);
}

PluginRegistry::PluginRegistry(QWidget *view, BinaryMessenger *messenger)
    : m_view(view), m_messenger(messenger) {}

PluginRegistry::~PluginRegistry() = default;

// Asking twice for a name returns the same registrar, not a second one. A new name is appended,
// and that position sets the order pluginNames reports.
PluginRegistrar &PluginRegistry::registrarForPlugin(const QString &pluginName) {
    for (const auto &registrar : m_registrars)
        if (registrar->pluginName() == pluginName)
            return *registrar;
    m_registrars.push_back(std::make_unique<PluginRegistrar>(pluginName, m_view, m_messenger));
    return *m_registrars.back();
}

QStringList PluginRegistry::pluginNames() const {
    QStringList names;
    // Registrars handed out but never given a plug-in are left out.
    for (const auto &registrar : m_registrars)
        if (registrar->plugin())
            names.append(registrar->pluginName());
    return names;
}

Plugin *PluginRegistry::pluginNamed(const QString &pluginName) const {
    for (const auto &registrar : m_registrars)
        if (registrar->pluginName() == pluginName)
            return registrar->plugin();
    // Reached for an unknown name; a known name with no plug-in yet returns null from plugin()
    // above.
    return nullptr;
}

} // namespace vorodorez

#pragma once

#include "embedding/BinaryMessenger.h"
#include "vorodorez_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace vorodorez {

// A platform component that the App reaches through an interface, never through its implementation.
class VORODOREZ_EXPORT Plugin : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Plugin() override;
};

// What one plug-in gets to know when it is registered: the view it serves and the host's messenger.
class VORODOREZ_EXPORT PluginRegistrar {
public:
    PluginRegistrar(QString pluginName, QWidget *view, BinaryMessenger *messenger);
    ~PluginRegistrar();
    PluginRegistrar(const PluginRegistrar &) = delete;
    PluginRegistrar &operator=(const PluginRegistrar &) = delete;

    const QString &pluginName() const { return m_pluginName; }
    QWidget *view() const { return m_view; }
    BinaryMessenger *messenger() const { return m_messenger; }

    // The registrar owns its plug-in; registering again replaces it (tests put scripted ones in).
    void registerPlugin(std::unique_ptr<Plugin> plugin);
    Plugin *plugin() const { return m_plugin.get(); }

private:
    QString m_pluginName;
    QPointer<QWidget> m_view;
    QPointer<BinaryMessenger> m_messenger;
    std::unique_ptr<Plugin> m_plugin;
};

// The plug-ins of one view, each under its name, in the order their registrars were handed out.
class VORODOREZ_EXPORT PluginRegistry {
public:
    PluginRegistry(QWidget *view, BinaryMessenger *messenger);
    ~PluginRegistry();
    PluginRegistry(const PluginRegistry &) = delete;
    PluginRegistry &operator=(const PluginRegistry &) = delete;

    PluginRegistrar &registrarForPlugin(const QString &pluginName);
    // Names of the registered plug-ins, in registration order.
    QStringList pluginNames() const;
    Plugin *pluginNamed(const QString &pluginName) const;

    // The plug-in registered under an interface's name, as that interface.
    template <typename Interface> Interface *plugin() const {
        return qobject_cast<Interface *>(pluginNamed(Interface::pluginName()));
    }

private:
    QPointer<QWidget> m_view;
    QPointer<BinaryMessenger> m_messenger;
    std::vector<std::unique_ptr<PluginRegistrar>> m_registrars;
};

} // namespace vorodorez

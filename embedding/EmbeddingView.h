#pragma once

#include "embedding/BinaryMessenger.h"
#include "embedding/Launcher.h"
#include "embedding/Notifier.h"
#include "embedding/PluginRegistry.h"
#include "vorodorez_export.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace vorodorez {

// Hosts the App's root widget and owns what the App and the host share: the messenger between them,
// the plug-in registry, the launcher and the notifier.
class VORODOREZ_EXPORT EmbeddingView : public QWidget {
    Q_OBJECT
public:
    explicit EmbeddingView(QWidget *parent = nullptr);
    ~EmbeddingView() override;

    // The host's end of the messenger; the App talks through appMessenger().
    BinaryMessenger &messenger() { return m_bridge.hostEnd(); }
    BinaryMessenger &appMessenger() { return m_bridge.appEnd(); }
    PluginRegistry &registry() { return m_registry; }

    Launcher &launcher() { return *m_launcher; }
    void setLauncher(std::unique_ptr<Launcher> launcher);
    // None until the host gives one: nothing is then told outside the window.
    Notifier *notifier() const { return m_notifier.get(); }
    void setNotifier(std::unique_ptr<Notifier> notifier) { m_notifier = std::move(notifier); }

    // The view takes the widget over; a previous root is deleted.
    void setRootWidget(QWidget *root);
    QWidget *rootWidget() const { return m_root; }

private:
    MessageBridge m_bridge;
    PluginRegistry m_registry;
    std::unique_ptr<Launcher> m_launcher;
    std::unique_ptr<Notifier> m_notifier;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_root;
};

} // namespace vorodorez

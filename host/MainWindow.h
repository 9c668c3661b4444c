#pragma once

#include <QMainWindow>

namespace vorodorez {
class EmbeddingView;
}

namespace vorodorez::host {

class AppDelegate;

// The one window: hosts the App's view, registers the plug-ins and answers the host's channels.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppDelegate &delegate, QWidget *parent = nullptr);

    EmbeddingView &view() const { return *m_view; }
    void bringToFront();

private:
    void setUp(AppDelegate &delegate);

    EmbeddingView *m_view = nullptr;
};

} // namespace vorodorez::host

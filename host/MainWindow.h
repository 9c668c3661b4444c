#pragma once

#include "host/WindowPlacement.h"

#include <QMainWindow>

namespace vorodorez {
class EmbeddingView;
}

namespace vorodorez::host {

class AppDelegate;

// The one window: hosts the App's view, registers the plug-ins and answers the host's channels. It opens
// where it was when it last closed (kept in placementFile), or in the middle of the screen that holds the
// pointer, and never off every screen.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppDelegate &delegate, QWidget *parent = nullptr,
                        QString placementFile = windowplacement::defaultFile());

    static constexpr QSize defaultSize{1100, 720};

    EmbeddingView &view() const { return *m_view; }
    // Shows the window at its place, once the App is in it and its minimum size known.
    void showPlaced();
    void bringToFront();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void setUp(AppDelegate &delegate);
    WindowPlacement currentPlacement() const;

    EmbeddingView *m_view = nullptr;
    QString m_placementFile;
    // The decoration is known only once the window manager has framed the shown window: then the window
    // is fitted to the screen once more, title bar included.
    bool m_fittedToDecoration = false;
};

} // namespace vorodorez::host

#include "host/MainWindow.h"
#include "embedding/ChannelNames.h"
#include "embedding/EmbeddingView.h"
#include "embedding/GeneratedPlugins.h"
#include "embedding/MethodChannel.h"
#include "host/AccountVaultHandler.h"
#include "host/AppDelegate.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>

namespace vorodorez::host {

MainWindow::MainWindow(AppDelegate &delegate, QWidget *parent, QString placementFile)
    : QMainWindow(parent), m_placementFile(std::move(placementFile)) {
    setWindowTitle(QStringLiteral("VORODOREZ Archive"));
    resize(defaultSize);
    setUp(delegate);
    connect(&delegate, &AppDelegate::activationRequested, this, &MainWindow::bringToFront);
}

void MainWindow::setUp(AppDelegate &delegate) {
    // No position is set here: one set before the place is known would put the window's content, and not
    // its frame, at the screen's corner.
    m_view = new EmbeddingView;
    setCentralWidget(m_view);
    RegisterGeneratedPlugins(m_view->registry());
    m_view->setNotifier(std::make_unique<DesktopNotifier>());

    installAccountVaultHandler(MethodChannel(&m_view->messenger(), channels::accountVault));

    // The callback goes in before the handler that can mark the App ready, so a ready App always has it.
    const MethodChannel openFile(&m_view->messenger(), channels::openFile);
    delegate.setOnArchiveFile(
        [openFile](const QString &path) { openFile.invokeMethod(channels::openFileMethod, path); });
    delegate.setOnFileRequest([openFile](const filerequest::FileRequest &request) {
        openFile.invokeMethod(channels::fileRequestMethod, filerequest::toList({request}));
    });
    const QPointer<AppDelegate> receiver(&delegate);
    openFile.setMethodCallHandler([receiver](MethodCall call, MethodResult result) {
        if (receiver)
            receiver->handleOpenFileCall(call, result);
    });
}

void MainWindow::showPlaced() {
    const std::optional<WindowPlacement> stored = windowplacement::read(m_placementFile);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect frame =
        windowplacement::place(stored, screens, QCursor::pos(), defaultSize, minimumSizeHint());
    resize(frame.size());
    // A position given before the first show is the frame's: the title bar stays on the screen.
    move(frame.topLeft());
    if (stored && stored->maximized)
        showMaximized();
    else
        show();
}

WindowPlacement MainWindow::currentPlacement() const {
    if (!isMaximized())
        return {QRect(pos(), size()), false};
    // The place it goes back to when no longer maximized, its frame's corner worked out as now.
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    return {QRect(normalGeometry().topLeft() - frameOffset, normalGeometry().size()), true};
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (m_fittedToDecoration || !isVisible() || outer == inner || isMaximized() || isFullScreen() ||
        !screen())
        return;
    m_fittedToDecoration = true;
    const QMargins decoration(inner.left() - outer.left(), inner.top() - outer.top(),
                              outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect fit = windowplacement::fitted(QRect(outer.topLeft(), size()), decoration,
                                              screen()->availableGeometry(), minimumSizeHint());
    if (fit.size() != size())
        resize(fit.size());
    if (fit.topLeft() != outer.topLeft())
        move(fit.topLeft());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!isMinimized())
        windowplacement::write(m_placementFile, currentPlacement());
    QMainWindow::closeEvent(event);
}

void MainWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

} // namespace vorodorez::host

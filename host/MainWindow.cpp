#include "host/MainWindow.h"
#include "embedding/ChannelNames.h"
#include "embedding/EmbeddingView.h"
#include "embedding/GeneratedPlugins.h"
#include "embedding/MethodChannel.h"
#include "host/AccountVaultHandler.h"
#include "host/AppDelegate.h"

#include <QPointer>

namespace vorodorez::host {

MainWindow::MainWindow(AppDelegate &delegate, QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("VORODOREZ Archive"));
    resize(1100, 720);
    setUp(delegate);
    connect(&delegate, &AppDelegate::activationRequested, this, &MainWindow::bringToFront);
}

void MainWindow::setUp(AppDelegate &delegate) {
    m_view = new EmbeddingView;
    const QRect frame = geometry();
    setCentralWidget(m_view);
    setGeometry(frame);
    RegisterGeneratedPlugins(m_view->registry());

    installAccountVaultHandler(MethodChannel(&m_view->messenger(), channels::accountVault));

    // The callback goes in before the handler that can mark the App ready, so a ready App always has it.
    const MethodChannel openFile(&m_view->messenger(), channels::openFile);
    delegate.setOnArchiveFile(
        [openFile](const QString &path) { openFile.invokeMethod(channels::openFileMethod, path); });
    const QPointer<AppDelegate> receiver(&delegate);
    openFile.setMethodCallHandler([receiver](MethodCall call, MethodResult result) {
        if (receiver)
            receiver->handleOpenFileCall(call, result);
    });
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

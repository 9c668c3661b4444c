/*
 * Builds the program around the AppDelegate. handOff either passes this start's request to an
 * instance that is already running or makes this process the one that receives later requests, and
 * start makes the window and loads the App into it. On macOS the system keeps one instance, so
 * handOff always declines and file-open events are hooked up in start instead.
 */
#include "host/HostProgram.h"
#include "app/AppMain.h"
#include "embedding/EmbeddingView.h"
#include "host/MainWindow.h"

#ifdef Q_OS_MACOS
#include "host/FileOpenEvents.h"
#else
#include "host/SingleInstance.h"
#endif

#include <QApplication>
#include <QFileInfo>

namespace vorodorez::host {

HostProgram::HostProgram() {
    // Quitting when the last window closes follows the delegate's constant, which is true.
    QApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());
}

HostProgram::~HostProgram() = default;

bool HostProgram::handOff(const filerequest::FileRequest &request) {
#ifdef Q_OS_MACOS
    // The system itself keeps one instance and sends it the files.
    Q_UNUSED(request);
    return false;
#else
    // The running instance has another working folder, so it gets absolute paths.
    filerequest::FileRequest absolute{request.action, {}};
    // e.g. a.zip given in /tmp is sent as /tmp/a.zip.
    for (const QString &path : request.paths)
        absolute.paths.append(QFileInfo(path).absoluteFilePath());
    m_instance = std::make_unique<SingleInstance>();
    // Connected before handOffOrServe runs: each decoded request is replayed into the delegate,
    // and a message that holds no request still brings the window forward.
    QObject::connect(m_instance.get(), &SingleInstance::pathsReceived, &m_delegate,
                     [this](const QStringList &received) {
                         const QList<filerequest::FileRequest> requests = filerequest::fromList(received);
                         for (const filerequest::FileRequest &each : requests)
                             m_delegate.request(each);
                         if (requests.isEmpty())
                             m_delegate.activate();
                     });
    // The request travels as a one-element list in filerequest's encoding.
    return m_instance->handOffOrServe(filerequest::toList({absolute}));
#endif
}

void HostProgram::start(const QStringList &arguments) {
#ifdef Q_OS_MACOS
    installFileOpenEvents(m_delegate);
#endif
    m_window = std::make_unique<MainWindow>(m_delegate);
    EmbeddingView &view = m_window->view();
    // vorodorez::main builds the App's root widget from the command line, and the view shows it.
    view.setRootWidget(vorodorez::main(arguments, view));
    m_window->showPlaced();
}

} // namespace vorodorez::host

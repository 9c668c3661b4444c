#pragma once

#include "embedding/FileRequest.h"
#include "host/AppDelegate.h"

#include <QStringList>

#include <memory>

namespace vorodorez::host {

class MainWindow;
class SingleInstance;

// Everything the program is once the application object exists: the delegate that takes open
// requests, the window with the App in it and, on Linux, the door for later starts.
class HostProgram {
public:
    HostProgram();
    ~HostProgram();
    HostProgram(const HostProgram &) = delete;
    HostProgram &operator=(const HostProgram &) = delete;

    // True when an instance that runs already took the request; this process then ends with 0.
    bool handOff(const filerequest::FileRequest &request);
    // Creates the window, loads the App with the arguments as its command line and shows it.
    void start(const QStringList &arguments);

    AppDelegate &delegate() { return m_delegate; }
    MainWindow *window() const { return m_window.get(); }

private:
    AppDelegate m_delegate;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace vorodorez::host

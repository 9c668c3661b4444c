#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <functional>

namespace vorodorez::cli {

// While it lives, an interrupt, hang-up or termination request reaches onSignal on the event loop
// instead of ending the program on the spot, so a cancelled operation still cleans up after itself.
class CancelOnSignal : public QObject {
public:
    explicit CancelOnSignal(std::function<void()> onSignal);
    ~CancelOnSignal() override;

private:
    static void forward(int signal);
    void drain();

    std::function<void()> m_onSignal;
    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3]{};
};

} // namespace vorodorez::cli

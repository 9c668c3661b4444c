#pragma once

#include "vorodorez_export.h"

#include <QString>

namespace vorodorez {

// Tells the user of an outcome through the desktop, for when the window is out of sight.
class VORODOREZ_EXPORT Notifier {
public:
    virtual ~Notifier();
    // Hands the notice on without waiting for an answer: a desktop with no notification service loses
    // only the notice.
    virtual void notify(const QString &title, const QString &body) = 0;
};

// The desktop's notification service, org.freedesktop.Notifications, on the session bus or on the bus at
// the address given. The body is sent as it is: callers put nothing in it that a server taking markup
// could read as such.
class VORODOREZ_EXPORT DesktopNotifier : public Notifier {
public:
    explicit DesktopNotifier(const QString &busAddress = {});
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier &) = delete;
    DesktopNotifier &operator=(const DesktopNotifier &) = delete;

    void notify(const QString &title, const QString &body) override;

private:
    // Empty for the session bus.
    QString m_connectionName;
};

} // namespace vorodorez

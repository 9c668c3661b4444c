#include "embedding/Notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace vorodorez {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
// The desktop entry's name, which is also its icon's: the server shows the program's own icon.
const QString desktopEntry = QStringLiteral("net.vorodorez.archive");
// Let the server decide how long the notice stays.
constexpr int serverTimeout = -1;

} // namespace

Notifier::~Notifier() = default;

DesktopNotifier::DesktopNotifier(const QString &busAddress) {
    if (busAddress.isEmpty())
        return;
    m_connectionName = QStringLiteral("vorodorez-notifier-%1").arg(quintptr(this), 0, 16);
    QDBusConnection::connectToBus(busAddress, m_connectionName);
}

DesktopNotifier::~DesktopNotifier() {
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
}

void DesktopNotifier::notify(const QString &title, const QString &body) {
    QDBusConnection bus =
        m_connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_connectionName);
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, objectPath, service, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry}};
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    call << QCoreApplication::applicationName() << uint(0) << desktopEntry << title << body << QStringList()
         << hints << serverTimeout;
    // Sent, not called: the reply (the notice's number) is of no use, and no answer is ever waited for.
    bus.send(call);
}

} // namespace vorodorez

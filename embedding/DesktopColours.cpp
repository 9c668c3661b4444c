/*
 * Tracks whether the desktop wants light or dark colours over the session bus. The constructor
 * subscribes to the settings portal's change signal and sends one Read without waiting for it.
 * Both the Read's answer and later signals go through take(), which stores the preference and
 * emits changed() only when it differs. Until one of them arrives, and for good when no session
 * bus is connected, the preference stays none.
 */
#include "embedding/DesktopColours.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace vorodorez {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");

// The portal wraps the value once more in its answer to Read than in its signal.
uint unwrapped(QVariant value) {
    // Strips as many QDBusVariant layers as are present, so one helper serves both the doubly
    // wrapped Read answer and the singly wrapped signal; a value that is no number ends as 0,
    // which means no preference.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

} // namespace

DesktopColours::DesktopColours(QObject *parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no bus, nothing is subscribed or asked, so changed() is never emitted.
    if (!bus.isConnected())
        return;
    // The subscription is made before the Read is sent, so a change that arrives while the Read is
    // pending still reaches settingChanged.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << schemeKey;
    // Asked without waiting: a desktop without the portal must not hold the window's start up.
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopColours::answered);
}

DesktopColours::Preference DesktopColours::fromPortalValue(uint value) {
    return value == 1 ? Preference::dark : value == 2 ? Preference::light : Preference::none;
}

void DesktopColours::answered(QDBusPendingCallWatcher *call) {
    // deleteLater rather than delete, because the watcher is still emitting finished while this
    // runs.
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // A failed Read, as on a desktop without the portal, leaves the preference as it was.
    if (reply.isError())
        return;
    take(fromPortalValue(unwrapped(reply.value().variant())));
}

void DesktopColours::settingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
    if (group == appearanceGroup && key == schemeKey)
        take(fromPortalValue(unwrapped(value.variant())));
}

void DesktopColours::take(Preference preference) {
    // A repeated value, such as a signal reporting the scheme the Read already gave, emits
    // nothing.
    if (preference == m_preference)
        return;
    m_preference = preference;
    Q_EMIT changed();
}

} // namespace vorodorez

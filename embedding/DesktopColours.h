#pragma once

#include "vorodorez_export.h"

#include <QObject>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace vorodorez {

// Whether the desktop asks for light or dark colours, from the freedesktop settings portal, followed as
// the user changes it there. Without a portal (or a session bus) it has no preference.
class VORODOREZ_EXPORT DesktopColours : public QObject {
    Q_OBJECT
public:
    enum class Preference { none, dark, light };

    explicit DesktopColours(QObject *parent = nullptr);
    Preference preference() const { return m_preference; }
    // The portal's number for the setting: 1 dark, 2 light, anything else no preference.
    static Preference fromPortalValue(uint value);

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void answered(QDBusPendingCallWatcher *call);
    void take(Preference preference);

    Preference m_preference = Preference::none;
};

} // namespace vorodorez

#pragma once

#include "settings/OrderedTextMap.h"
#include "vorodorez_export.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorodorez {

// The user's three settings and the sync consent, kept in preferences.json in the support folder.
// Listeners connect to changed(), which is emitted synchronously after every load and save.
class VORODOREZ_EXPORT ArchivePreferences : public QObject {
    Q_OBJECT
public:
    // Touches no file. Throws FileSystemFailure when HOME is not set.
    explicit ArchivePreferences(QObject *parent = nullptr);

    QString preferencesFile;
    // Always "language", "format" and "preset", in this order.
    OrderedTextMap values;
    // Whether values["language"] is the user's choice (set, or restored from the account). Until then it is
    // the system language detected at this start: preferences.json holds it as it must hold a language, but
    // locale.txt, which holds only a choice, is not written, and a later start detects afresh.
    bool languageChosen = false;
    bool syncEnabled = false;
    bool syncing = false;
    // Catalogue key of the last sync outcome to show, if any.
    std::optional<QString> syncStatus;

    // Applies what is valid in preferences.json and locale.txt; never fails because of their content. The
    // language is locale.txt's when it holds one (a choice), else the detected one.
    QCoro::Task<> load();
    // Writes preferences.json, then locale.txt once a language has been chosen. File-system failures reach
    // the caller.
    QCoro::Task<> save();
    // Throws AccountFailure "syncInvalid" for a key or value outside the lists, before changing anything.
    QCoro::Task<> set(QString key, QString value);

    // The accepted pairs of a decoded JSON object; AccountFailure "syncInvalid" unless every key and
    // value is allowed.
    static OrderedTextMap validate(const QJsonValue &object);

    void notifyListeners();

Q_SIGNALS:
    void changed();

private:
    void applyStored(const QString &text);
    QByteArray encoded() const;
};

} // namespace vorodorez

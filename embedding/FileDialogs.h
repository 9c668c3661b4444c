#pragma once

#include "embedding/PluginRegistry.h"
#include "vorodorez_export.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vorodorez {

// One named group of file types, such as "Archives" with its extensions (without dots).
struct FileTypeGroup {
    QString label;
    QStringList extensions;
};

// The system's file dialogs. Every answer is the chosen path, or none when the user cancels.
class VORODOREZ_EXPORT FileDialogs : public Plugin {
    Q_OBJECT
public:
    static QString pluginName() { return QStringLiteral("FileDialogs"); }

    using Plugin::Plugin;
    ~FileDialogs() override = default;

    // One existing file; without a group every file may be chosen.
    virtual QCoro::Task<std::optional<QString>> openFile(std::optional<FileTypeGroup> types) = 0;
    virtual QCoro::Task<std::optional<QString>> chooseFolder(QString confirmText, QString initialFolder) = 0;
    // The suggestion is a file name, or a full path whose folder the dialog starts in.
    virtual QCoro::Task<std::optional<QString>> chooseSaveLocation(QString confirmText,
                                                                   QString suggestedName) = 0;
};

} // namespace vorodorez

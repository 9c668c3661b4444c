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

// The titles the dialogs carry, in the App's language; an empty one leaves the toolkit's own.
struct FileDialogTitles {
    QString openFile;
    QString chooseFolder;
    QString saveLocation;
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
    // Starts at the suggested path (its folder, its name). A typed name without any ending gets the given
    // one before the dialog looks for a file of that name; an existing file is answered only once the user
    // has agreed to replace it.
    virtual QCoro::Task<std::optional<QString>> chooseSaveLocation(QString confirmText, QString suggestedPath,
                                                                   QString ending) = 0;

    // Taken by the dialogs asked from then on.
    void setTitles(FileDialogTitles titles) { m_titles = std::move(titles); }
    const FileDialogTitles &titles() const { return m_titles; }

private:
    FileDialogTitles m_titles;
};

} // namespace vorodorez

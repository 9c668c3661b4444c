#pragma once

#include "embedding/FileDialogs.h"
#include "vorodorez_export.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

namespace vorodorez {

// The file dialogs, shown modal over the window of the given widget and awaited without a nested loop.
class VORODOREZ_EXPORT QtFileDialogs : public FileDialogs {
    Q_OBJECT
public:
    explicit QtFileDialogs(QWidget *window, QObject *parent = nullptr);

    QCoro::Task<std::optional<QString>> openFile(std::optional<FileTypeGroup> types) override;
    QCoro::Task<std::optional<QString>> chooseFolder(QString confirmText, QString initialFolder) override;
    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString confirmText, QString suggestedPath,
                                                           QString ending) override;

    // "Archives (*.zip *.7z)": the group as a dialog's name filter.
    static QString nameFilter(const FileTypeGroup &types);

private:
    QFileDialog *makeDialog() const;

    QPointer<QWidget> m_window;
};

} // namespace vorodorez

#include "app/ArchiveAppState.h"
#include "app/PreviewFolders.h"
#include "settings/AllowedValues.h"

#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace vorodorez {

void ArchiveAppState::_chooseLanguage(const QString &code) {
    if (!languageCodes().contains(code))
        return;
    languageChosen = true;
    words = Words(code);
    redraw();
    runDetached(_storeLanguage(code));
}

QCoro::Task<> ArchiveAppState::_storeLanguage(QString code) {
    const QPointer<ArchiveAppState> self(this);
    bool stored = false;
    try {
        if (preferences) {
            co_await preferences->set(QStringLiteral("language"), code);
            stored = true;
        }
    } catch (...) {
        // The language stays in use for this run; the next start uses what the store holds.
    }
    if (stored || gone(self))
        co_return;
    _showFailure(_t(QStringLiteral("error")));
}

QCoro::Task<> ArchiveAppState::_clearPreviewFiles() {
    const QPointer<ArchiveAppState> self(this);
    const QStringList folders = previewFolders;
    for (const QString &folder : folders) {
        QFuture<bool> removal = QtConcurrent::run(&previewfolders::remove, folder);
        const bool removed = co_await removal;
        if (!removed || gone(self))
            co_return;
    }
    if (gone(self))
        co_return;
    // A preview started while clearing keeps its folder on the list, so closing the window still removes it.
    for (const QString &folder : folders)
        previewFolders.removeOne(folder);
    _showNotice(_t(QStringLiteral("done")));
}

} // namespace vorodorez

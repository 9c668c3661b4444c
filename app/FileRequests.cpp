#include "app/ArchiveAppState.h"
#include "app/BatchFlow.h"
#include "app/CreateFlow.h"
#include "app/OpenFlow.h"
#include "embedding/FileDialogs.h"

namespace vorodorez {

QCoro::Task<> ArchiveAppState::_runFileRequest(filerequest::FileRequest request) {
    const QPointer<ArchiveAppState> self(this);
    switch (request.action) {
    case filerequest::Action::open:
        if (request.paths.size() > 1) {
            // Given together, as a file manager passes a selection: the first in place of what is open,
            // the rest one after another as each is closed.
            m_open->queue(request.paths);
            if (m_session.path())
                _closeArchive();
            else
                co_await m_open->openNextQueued();
            co_return;
        }
        for (const QString &path : std::as_const(request.paths)) {
            if (gone(self))
                co_return;
            co_await self->_open(path);
        }
        co_return;
    case filerequest::Action::compress:
        if (m_task.busy())
            co_return;
        m_page = 2;
        m_create->chooseSources(request.paths);
        co_return;
    case filerequest::Action::extractHere: {
        // Smart extraction goes where the settings say: beside each archive, one chosen folder, or asked.
        std::optional<QString> folder = _preferredFolder();
        if (m_extraction.place == ExtractionChoices::Place::askEachTime) {
            FileQuestion question = [confirm = _t(QStringLiteral("choose"))](FileDialogs &dialogs) {
                return dialogs.chooseFolder(confirm, QString());
            };
            folder = co_await _askFileDialogs(std::move(question));
            if (gone(self) || !folder)
                co_return;
        }
        co_await self->m_batch->extract(request.paths, folder);
        co_return;
    }
    case filerequest::Action::extractTo: {
        FileQuestion question = [confirm = _t(QStringLiteral("choose"))](FileDialogs &dialogs) {
            return dialogs.chooseFolder(confirm, QString());
        };
        const std::optional<QString> folder = co_await _askFileDialogs(std::move(question));
        if (gone(self) || !folder)
            co_return;
        co_await self->m_batch->extract(request.paths, folder);
        co_return;
    }
    case filerequest::Action::extractInto: {
        // A file manager's drop: the folder the archives were dropped on, whatever the settings say.
        std::optional<QString> folder = request.paths.constFirst();
        co_await self->m_batch->extract(request.paths.mid(1), std::move(folder));
        co_return;
    }
    }
}

} // namespace vorodorez

#include "engine/ArchiveCore.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"
#include "engine/TemporaryFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace vorodorez {

namespace {

// Regular files under the folder, links followed; two are enough to know the stream is not one tar.
QStringList payloadFiles(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (files.size() < 2 && it.hasNext()) {
        it.next();
        if (it.fileInfo().isFile())
            files.append(it.filePath());
    }
    return files;
}

} // namespace

bool ArchiveCore::_isTarStream(const QString &path) {
    static const QRegularExpression tarStream(QStringLiteral("(\\.tar\\.(gz|xz|zst)|\\.tgz)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return tarStream.match(path).hasMatch();
}

QCoro::Task<TarStage> ArchiveCore::_materializeTar(QString path) {
    const QString folder = temporaryfolder::make(QDir::tempPath() + QStringLiteral("/vorodorez-tar-XXXXXX"));
    std::exception_ptr failure;
    try {
        ToolRun run;
        run.arguments = {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-aoa"),
                         QStringLiteral("-o") + folder, path};
        co_await _run(std::move(run));
        const QStringList files = co_await QtConcurrent::run(payloadFiles, folder);
        if (files.size() != 1)
            throw ArchiveFailure(texts::noSingleTarPayload);
        co_return TarStage{folder, files.first()};
    } catch (...) {
        failure = std::current_exception();
    }
    co_await QtConcurrent::run(temporaryfolder::remove, folder);
    std::rethrow_exception(failure);
}

} // namespace vorodorez

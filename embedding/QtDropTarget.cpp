#include "embedding/QtDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace vorodorez {

namespace {

// The path of a file URL with its bytes kept: a byte that is not UTF-8 becomes U+DC80..U+DCFF, the form
// the App's paths take for such bytes (engine/BytePaths.h), where toLocalFile would put U+FFFD.
QString localPathOf(const QUrl &url) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    QString path;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype length = 1;
        while (length <= 4 && at + length <= bytes.size() &&
               !QUtf8StringView(bytes.constData() + at, length).isValidUtf8())
            ++length;
        if (length > 4 || at + length > bytes.size()) {
            path += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes.at(at))));
            ++at;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + at, length);
        at += length;
    }
    return path;
}

QStringList localPathsOf(const QMimeData *data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(localPathOf(url));
    return paths;
}

} // namespace

void QtDropTarget::attach(QWidget *area) {
    if (!area)
        return;
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

bool QtDropTarget::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // A drag that started in this program carries its own members out, never files to add.
        if (drag->source() || localPathsOf(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localPathsOf(drop->mimeData());
        if (paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        Q_EMIT dropped(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace vorodorez

/*
 * Keeps two lists of recently opened archives. One is a JSON array of absolute paths in the
 * support folder, newest first and at most kept long. The other is the desktop's XBEL bookmark
 * file. load and remember do their file work on a QtConcurrent worker and hand the result back
 * through a coroutine. Both files are replaced through QSaveFile, and any exception on the worker
 * becomes an empty list.
 */
#include "settings/RecentArchives.h"
#include "settings/SupportFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtConcurrent>
#include <qcoro/qcorofuture.h>

namespace vorodorez::recentarchives {

namespace {

const QString bookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString mimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString applicationName = QStringLiteral("VORODOREZ Archive");

QString storedListPath() {
    return supportFolder() + QStringLiteral("/recent-archives.json");
}

// A relative XDG_DATA_HOME is ignored like an empty one, and the home folder's .local/share is
// used instead.
QString desktopListPath() {
    QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/recently-used.xbel");
}

// A missing file, text that is not a JSON array, and entries that are not absolute path strings
// all drop out, so bad content reads as fewer entries.
QStringList readStoredList() {
    QFile file(storedListPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList list;
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array())
        if (value.isString() && QDir::isAbsolutePath(value.toString()))
            list.append(value.toString());
    return list;
}

// Entries that are no longer plain files are removed before the list is trimmed to kept, so a
// vanished archive frees its slot.
QStringList existingOnly(QStringList list) {
    list.removeIf([](const QString &path) { return !QFileInfo(path).isFile(); });
    return list.mid(0, kept);
}

// Written whole to a temporary file and renamed over the old one: a reader sees the old list or the new.
bool writeAtomically(const QString &path, const QByteArray &bytes) {
    // The folder is created first. If this step or the write fails, the old file stays as it was.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The stored list is written back even when nothing changed, and the results of both writes are
// ignored: remember returns the list either way. The desktop list is rewritten only when
// desktopListWith accepted the existing text.
QStringList rememberOnWorker(const QString &archive) try {
    const QStringList list = withArchive(existingOnly(readStoredList()), archive);
    writeAtomically(storedListPath(), QJsonDocument(QJsonArray::fromStringList(list)).toJson());
    QByteArray existing;
    QFile desktop(desktopListPath());
    if (desktop.open(QIODevice::ReadOnly))
        existing = desktop.readAll();
    const QString mimeType = QMimeDatabase().mimeTypeForFile(archive).name();
    const QByteArray updated = desktopListWith(existing, archive, mimeType, QDateTime::currentDateTimeUtc());
    if (!updated.isEmpty())
        writeAtomically(desktopListPath(), updated);
    return list;
} catch (...) {
    // No support folder (HOME unset): the lists are a convenience, never a reason to fail.
    return {};
}

// Writes one XBEL bookmark whose added, modified and visited times all carry the same stamp, with
// a use count of 1, and with the mime type and application inside the freedesktop metadata
// element.
void writeBookmark(QXmlStreamWriter &writer, const QString &href, const QString &mimeType,
                   const QString &stamp) {
    writer.writeStartElement(QStringLiteral("bookmark"));
    writer.writeAttribute(QStringLiteral("href"), href);
    writer.writeAttribute(QStringLiteral("added"), stamp);
    writer.writeAttribute(QStringLiteral("modified"), stamp);
    writer.writeAttribute(QStringLiteral("visited"), stamp);
    writer.writeStartElement(QStringLiteral("info"));
    writer.writeStartElement(QStringLiteral("metadata"));
    writer.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    writer.writeEmptyElement(mimeNamespace, QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), mimeType);
    writer.writeStartElement(bookmarkNamespace, QStringLiteral("applications"));
    writer.writeEmptyElement(bookmarkNamespace, QStringLiteral("application"));
    writer.writeAttribute(QStringLiteral("name"), applicationName);
    writer.writeAttribute(QStringLiteral("exec"), QStringLiteral("'vorodorez-archive %u'"));
    writer.writeAttribute(QStringLiteral("modified"), stamp);
    writer.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    writer.writeEndElement(); // applications
    writer.writeEndElement(); // metadata
    writer.writeEndElement(); // info
    writer.writeEndElement(); // bookmark
}

} // namespace

// removeAll before prepend keeps the archive in the list once. With kept at 10, an archive already
// fifth moves to the front and the list stays ten long; a new archive makes eleven entries, and
// mid drops the last one.
QStringList withArchive(QStringList list, const QString &archive) {
    list.removeAll(archive);
    list.prepend(archive);
    return list.mid(0, kept);
}

QByteArray desktopListWith(const QByteArray &existing, const QString &archive, const QString &mimeType,
                           const QDateTime &now) {
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(archive).toEncoded());
    const QString stamp = now.toUTC().toString(Qt::ISODateWithMs);
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeNamespace(bookmarkNamespace, QStringLiteral("bookmark"));
    writer.writeNamespace(mimeNamespace, QStringLiteral("mime"));
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("xbel"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    // Every other entry goes over unchanged, element by element; the archive's own earlier entry goes.
    if (!existing.trimmed().isEmpty()) {
        QXmlStreamReader reader(existing);
        // depth counts open elements, where 1 is the xbel root and 2 its children. skipping holds
        // the depth at which the archive's old bookmark started, and is 0 when outside it.
        int depth = 0;
        int skipping = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                ++depth;
                // The root itself is never copied, because the writer has already opened its own
                // xbel. A document with any other root gives an empty result.
                if (depth == 1) {
                    if (reader.name() != QLatin1String("xbel"))
                        return {};
                    continue;
                }
                if (skipping == 0 && depth == 2 && reader.name() == QLatin1String("bookmark") &&
                    reader.attributes().value(QStringLiteral("href")) == href)
                    skipping = depth;
            } else if (reader.isEndElement()) {
                --depth;
                if (depth == 0)
                    continue;
                // This is the old bookmark's own end tag: skipping ends here, and the tag is
                // dropped like the rest of that entry.
                if (skipping > 0 && depth + 1 == skipping) {
                    skipping = 0;
                    continue;
                }
            }
            // Tokens outside the root, such as the prolog or comments around it, are left out, and
            // so is everything inside the old bookmark.
            if (depth == 0 || skipping > 0 || reader.isStartDocument() || reader.isEndDocument() ||
                reader.isDTD())
                continue;
            writer.writeCurrentToken(reader);
        }
        // A malformed existing file gives an empty result, so rememberOnWorker leaves that file
        // unwritten.
        if (reader.hasError())
            return {};
    }
    // The archive's fresh bookmark goes last, after every kept entry.
    writeBookmark(writer, href, mimeType, stamp);
    writer.writeEndElement(); // xbel
    writer.writeEndDocument();
    return bytes;
}

namespace {

QStringList loadOnWorker() try { return existingOnly(readStoredList()); } catch (...) {
    return {};
}

} // namespace

QCoro::Task<QStringList> load() {
    QFuture<QStringList> loading = QtConcurrent::run(loadOnWorker);
    co_return co_await loading;
}

QCoro::Task<QStringList> remember(QString archive) {
    QFuture<QStringList> remembering = QtConcurrent::run(rememberOnWorker, archive);
    co_return co_await remembering;
}

} // namespace vorodorez::recentarchives

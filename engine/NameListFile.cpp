/*
 * Writes member names into a temporary file for a child, as 7zz lines or NUL-separated for bsdtar,
 * and returns the switches that name it. Under the line style, names a line would alter go to
 * commandLineNames instead. The file is closed after writing and lives as long as the object, so
 * the object must outlive the child's run.
 */
#include "engine/NameListFile.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace vorodorez {

namespace {

[[noreturn]] void throwUnwritable(const QTemporaryFile &file) {
    throw std::filesystem::filesystem_error(
        file.errorString().toStdString(),
        std::filesystem::path(QFile::encodeName(file.fileName()).toStdString()),
        std::make_error_code(std::errc::io_error));
}

} // namespace

bool NameListFile::fitsArchiverLine(const QString &name) {
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace())
        return false;
    // A line both starting and ending in a quote loses them; a leading byte-order mark is dropped.
    if (name.front() == u'"' || name.back() == u'"' || name.front() == QChar(0xfeff))
        return false;
    return !name.contains(u'\n') && !name.contains(u'\r') && !name.contains(QChar(0));
}

NameListFile::NameListFile(const QStringList &names, Style style) : m_style(style) {
    QByteArray content;
    for (const QString &name : names) {
        // Only the line style filters: a name such as " a" goes to the command line there, but
        // into the file when NUL-separated.
        if (style == Style::ArchiverLines && !fitsArchiverLine(name)) {
            m_commandLineNames.append(name);
            continue;
        }
        content += name.toUtf8();
        content += style == Style::NulSeparated ? '\0' : '\n';
    }
    // With no name written no file is made, so switches and readablePaths return nothing.
    if (content.isEmpty())
        return;
    m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/vorodorez-names-XXXXXX"));
    // A short write or failed flush throws rather than hand the child a partial list.
    if (!m_file->open() || m_file->write(content) != content.size() || !m_file->flush())
        throwUnwritable(*m_file);
    m_file->close();
}

QStringList NameListFile::switches() const {
    if (!m_file)
        return {};
    if (m_style == Style::NulSeparated)
        return {QStringLiteral("--null"), QStringLiteral("-T"), m_file->fileName()};
    return {QStringLiteral("@") + m_file->fileName()};
}

QStringList NameListFile::readablePaths() const {
    if (!m_file)
        return {};
    return {m_file->fileName()};
}

} // namespace vorodorez

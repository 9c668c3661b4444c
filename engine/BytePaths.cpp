/*
 * Converts file names between raw bytes and Qt text without loss. Each byte that is not part of a
 * valid UTF-8 sequence travels as one character U+DC80..U+DCFF, and fromText turns it back into
 * that byte. sequenceLength decides validity for both directions. Qt and child processes lose such
 * characters, so reachable makes a symbolic link with a UTF-8 name in a per-process temporary
 * folder, and original maps such a path back. The Links object keeps both maps under one mutex.
 */
#include "engine/BytePaths.h"

#include <QDir>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace vorodorez::bytepaths {

namespace {

// The length of the well-formed UTF-8 sequence at text[at], or 0 (overlong forms and surrogates excluded).
size_t sequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // The lead fixes the length and the second byte's range: 0xE0 needs 0xA0..0xBF and 0xF0 needs
    // 0x90..0xBF, 0xED stops at 0x9F, and 0xF4 stops at 0x8F so nothing passes U+10FFFF; 0xC0,
    // 0xC1 and 0xF5 up never lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

namespace fs = std::filesystem;

// The links that let Qt and the children reach paths whose names are not UTF-8, in a folder of this
// process that nobody else may write (mkdtemp gives 0700), removed with the process.
class Links {
public:
    ~Links() {
        std::error_code ignored;
        if (!m_folder.empty())
            fs::remove_all(m_folder, ignored);
    }

    // The link to target, made on first need.
    QString linkTo(const fs::path &target, const std::string &linkName) {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Keyed by the target's shown text, so a second request for one path returns the same link
        // and creates nothing.
        if (const auto found = m_links.constFind(toShownText(target.native())); found != m_links.cend())
            return *found;
        if (m_folder.empty())
            m_folder = makeFolder();
        // Each link gets its own numbered subfolder, so the same link name, such as "folder" for
        // many parents, never collides.
        const fs::path holder = m_folder / std::to_string(++m_made);
        fs::create_directory(holder);
        fs::create_symlink(target, holder / linkName);
        const QString link = toShownText((holder / linkName).native());
        m_links.insert(toShownText(target.native()), link);
        m_targets.insert(link, toShownText(target.native()));
        return link;
    }

    QString targetOf(const QString &path) {
        const std::lock_guard<std::mutex> guard(m_lock);
        // Matches a link exactly or as a prefix followed by '/', so ".../3/folder/a.zip" becomes
        // the target folder plus "/a.zip", while ".../3/folderX" does not match.
        for (auto it = m_targets.cbegin(); it != m_targets.cend(); ++it) {
            if (path == it.key())
                return it.value();
            if (path.startsWith(it.key()) && path.at(it.key().size()) == QLatin1Char('/'))
                return it.value() + path.mid(it.key().size());
        }
        return path;
    }

private:
    static fs::path makeFolder() {
        const fs::path temporary(QFile::encodeName(QDir::tempPath()).toStdString());
        removeLeftOvers(temporary);
        std::string name =
            (temporary / ("vorodorez-links-" + std::to_string(::getpid()) + "-XXXXXX")).native();
        if (!::mkdtemp(name.data()))
            throw fs::filesystem_error("mkdtemp", fs::path(name),
                                       std::error_code(errno, std::generic_category()));
        return fs::path(name);
    }

    // A process that was killed could not remove its folder: the next one does, by the number in its name.
    static void removeLeftOvers(const fs::path &temporary) {
        std::error_code error;
        for (const fs::directory_entry &entry : fs::directory_iterator(temporary, error)) {
            const std::string name = entry.path().filename().native();
            const std::string prefix = "vorodorez-links-";
            if (name.rfind(prefix, 0) != 0 || !entry.is_directory(error) || entry.is_symlink(error))
                continue;
            // atol reads the digits after the prefix and stops at the next '-'; a name without
            // digits gives 0 and is skipped.
            const pid_t owner = pid_t(std::atol(name.c_str() + prefix.size()));
            struct stat status {};
            if (owner <= 0 || ::lstat(entry.path().c_str(), &status) != 0 || status.st_uid != ::getuid())
                continue;
            // Signal 0 only probes: ESRCH means no such process, while EPERM means one exists
            // under another user, and the folder stays.
            if (::kill(owner, 0) != 0 && errno == ESRCH)
                fs::remove_all(entry.path(), error);
        }
    }

    std::mutex m_lock;
    fs::path m_folder;
    int m_made = 0;
    QHash<QString, QString> m_links;   // by target
    QHash<QString, QString> m_targets; // by link
};

Links &links() {
    static Links made;
    return made;
}

// A name of UTF-8 alone, its other bytes written as "%XX"; it keeps the endings that tell the format.
std::string linkNameFor(const std::string &name) {
    static const char digits[] = "0123456789ABCDEF";
    std::string linkName;
    for (size_t at = 0; at < name.size();) {
        const size_t length = sequenceLength(name, at);
        if (length > 0) {
            linkName.append(name, at, length);
            at += length;
            continue;
        }
        // Example: a lone byte 0xE9 becomes "%E9", while valid UTF-8 and ASCII are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(name[at++]);
        linkName += '%';
        linkName += digits[byte >> 4];
        linkName += digits[byte & 0xF];
    }
    return linkName;
}

bool isRawByte(QStringView text, qsizetype at) {
    // toShownText never writes U+DC00..U+DC7F, because bytes below 0x80 always decode as
    // themselves.
    const char16_t c = text[at].unicode();
    if (c < 0xDC80 || c > 0xDCFF)
        return false;
    // The second half of a pair is a character of its own, not a byte.
    return at == 0 || !QChar::isHighSurrogate(text[at - 1].unicode());
}

} // namespace

std::filesystem::path fromText(const QString &path) {
    std::string bytes;
    bytes.reserve(size_t(path.size()));
    qsizetype run = 0;
    // run marks where the ordinary text not yet flushed begins; each raw byte flushes it as UTF-8
    // and then appends itself. Example: "a", U+DCE9, "b" gives the bytes 'a', 0xE9, 'b'.
    auto flush = [&](qsizetype end) {
        bytes += QStringView(path).mid(run, end - run).toUtf8().toStdString();
    };
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!isRawByte(path, at))
            continue;
        flush(at);
        bytes += char(path[at].unicode() - 0xDC00);
        run = at + 1;
    }
    flush(path.size());
    return std::filesystem::path(std::move(bytes));
}

bool holdsRawBytes(const QString &text) {
    for (qsizetype at = 0; at < text.size(); ++at)
        if (isRawByte(text, at))
            return true;
    return false;
}

QString toShownText(std::string_view bytes) {
    QString shown;
    shown.reserve(qsizetype(bytes.size()));
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            shown.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        shown.append(QString::fromUtf8(bytes.data() + at, qsizetype(length)));
        at += length;
    }
    return shown;
}

QString rawBytesAs(const QString &text, char16_t base) {
    QString written = text;
    for (qsizetype at = 0; at < written.size(); ++at)
        if (isRawByte(text, at))
            written[at] = QChar(char16_t(base + (text[at].unicode() - 0xDC00)));
    return written;
}

QString toText(const std::filesystem::path &path) {
    return toShownText(path.native());
}

QString reachable(const QString &path) {
    if (!holdsRawBytes(path))
        return path;
    const fs::path bytes = fs::absolute(fromText(path)).lexically_normal();
    const std::string name = bytes.filename().native();
    // When the last name holds raw bytes, the link points at the file itself; otherwise only the
    // folders hold them, so the link goes to the parent, named "folder", and the UTF-8 name is
    // appended.
    if (holdsRawBytes(toShownText(name)))
        return links().linkTo(bytes, linkNameFor(name));
    return links().linkTo(bytes.parent_path(), "folder") + QLatin1Char('/') + toShownText(name);
}

QString original(const QString &path) {
    return links().targetOf(path);
}

} // namespace vorodorez::bytepaths

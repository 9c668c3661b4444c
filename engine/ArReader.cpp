/*
 * Parses Unix ar archives through a ByteSource, reading each 60-byte header and any name bytes but
 * never member contents. readMembers walks the headers from just after the signature. It keeps the
 * GNU name table "//" to resolve later "/n" names, skips symbol tables, and reads BSD "#1/n" names
 * from the start of the member data. BufferSource serves bytes from memory and FileSource from an
 * open file. A malformed field raises ArchiveFailure.
 */
#include "engine/ArReader.h"
#include "engine/ArchiveFailure.h"
#include "engine/EngineTexts.h"

#include <QStringDecoder>

#include <filesystem>
#include <limits>
#include <system_error>

namespace vorodorez::ar {

namespace {

const QByteArrayView signature("!<arch>\n");

// Decimal with an optional sign; none for anything else, including values beyond 64 bits.
std::optional<qint64> parseInteger(QStringView text) {
    bool negative = false;
    // A lone sign leaves empty text, so "+" or "-" alone gives none.
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The bound is checked before multiplying. At value 922337203685477580, digit 7 passes
        // because (max−7)/10 equals the value, while digit 8 fails because (max−8)/10 is one less.
        if (value > (std::numeric_limits<qint64>::max() - (c.unicode() - u'0')) / 10)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

// A byte at or above 0x80 is refused rather than guessed at. ASCII fields are trimmed of ar's
// space padding.
QString asciiField(QByteArrayView bytes) {
    for (char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80)
            throw ArchiveFailure(texts::arEncodingUnsupported);
    return QString::fromLatin1(bytes).trimmed();
}

QString strictUtf8(QByteArrayView bytes) {
    // Stateless decodes each call on its own. ConvertInitialBom keeps a leading byte-order mark in
    // the text as U+FEFF instead of dropping it, and invalid UTF-8 sets the error flag.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw ArchiveFailure(texts::arEncodingUnsupported);
    return text;
}

// Exactly length bytes, which the caller has already checked lie inside the source.
QByteArray readExactly(ByteSource &source, qint64 offset, qint64 length) {
    QByteArray bytes = source.read(offset, length);
    // A short read means the source ended early and is reported as a damaged member.
    if (bytes.size() != length)
        throw ArchiveFailure(texts::damagedArMember);
    return bytes;
}

struct Header {
    QString name;
    qint64 dataStart = 0;
    qint64 size = 0;
};

Header readHeader(ByteSource &source, qint64 position) {
    const QByteArray bytes = source.read(position, headerSize);
    // Bytes 58–59 are every header's fixed terminator. The name is bytes 0–15 and the decimal size
    // is bytes 48–57; the fields between are not read.
    if (bytes.size() < headerSize || bytes[58] != '`' || bytes[59] != '\n')
        throw ArchiveFailure(texts::damagedArHeader);
    Header header;
    header.name = asciiField(QByteArrayView(bytes).sliced(0, 16));
    const QString sizeText = asciiField(QByteArrayView(bytes).sliced(48, 10));
    header.dataStart = position + headerSize;
    const std::optional<qint64> size = parseInteger(sizeText);
    // The size must fit between the data start and the source's end. In a 1000-byte file, a header
    // at 8 has its data at 68, so any size above 932 is damage.
    if (!size || *size < 0 || *size > source.size() - header.dataStart)
        throw ArchiveFailure(texts::damagedArMember);
    header.size = *size;
    return header;
}

bool isSymbolTable(const QString &name) {
    return name == u"/" || name == u"/SYM64/" || name.startsWith(u"__.SYMDEF");
}

ArchiveEntry member(QString name, qint64 size, qint64 dataOffset) {
    // Drops the trailing slash GNU puts on names, so "hello.c/" becomes "hello.c".
    if (name.endsWith(u'/'))
        name.chop(1);
    ArchiveEntry entry;
    entry.path = std::move(name);
    entry.size = size;
    // ar stores members uncompressed, so both sizes are the same.
    entry.packedSize = size;
    entry.dataOffset = dataOffset;
    return entry;
}

// A BSD long name: the first n data bytes hold the name, the rest is the content.
ArchiveEntry bsdMember(ByteSource &source, const Header &header) {
    // sliced(3) skips "#1/". For "#1/20" with size 120, 20 name bytes are read and the 100 content
    // bytes start 20 bytes into the data.
    const std::optional<qint64> length = parseInteger(QStringView(header.name).sliced(3));
    if (!length || *length < 0 || *length > header.size || *length > bsdNameLimit)
        throw ArchiveFailure(texts::memberNameInvalid);
    QString name = strictUtf8(readExactly(source, header.dataStart, *length));
    // Removes the NUL bytes that pad the name to its stored length.
    name.remove(QChar(u'\0'));
    return member(std::move(name), header.size - *length, header.dataStart + *length);
}

// A GNU long name: a reference into the name table, ending at its line feed.
ArchiveEntry gnuMember(const QByteArray &nameTable, const Header &header) {
    // sliced(1) skips the slash. If no name table came first, the table is empty and every start
    // is rejected.
    const std::optional<qint64> start = parseInteger(QStringView(header.name).sliced(1));
    if (!start || *start < 0 || *start >= nameTable.size())
        throw ArchiveFailure(texts::nameTableInvalid);
    qsizetype end = nameTable.indexOf('\n', *start);
    // Without a line feed, the name runs to the end of the table.
    if (end < 0)
        end = nameTable.size();
    const QString name = strictUtf8(QByteArrayView(nameTable).sliced(*start, end - *start));
    return member(name, header.size, header.dataStart);
}

} // namespace

QByteArray BufferSource::read(qint64 offset, qint64 length) {
    // Out-of-range or empty requests give nothing, and a request past the end is cut short.
    if (offset < 0 || length <= 0 || offset >= m_bytes.size())
        return {};
    return m_bytes.sliced(offset, std::min(length, m_bytes.size() - offset)).toByteArray();
}

FileSource::FileSource(const QString &path) : m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly))
        throw std::filesystem::filesystem_error(m_file.errorString().toStdString(), path.toStdString(),
                                                std::make_error_code(std::errc::io_error));
    m_size = m_file.size();
}

QByteArray FileSource::read(qint64 offset, qint64 length) {
    if (offset < 0 || length <= 0 || offset >= m_size)
        return {};
    // The buffer is sized to what the file can still hold, then truncated to the count read
    // actually returned.
    QByteArray bytes(std::min(length, m_size - offset), Qt::Uninitialized);
    const qint64 got = m_file.seek(offset) ? m_file.read(bytes.data(), bytes.size()) : -1;
    if (got < 0)
        throw std::filesystem::filesystem_error(m_file.errorString().toStdString(),
                                                m_file.fileName().toStdString(),
                                                std::make_error_code(std::errc::io_error));
    bytes.truncate(got);
    return bytes;
}

std::optional<QList<ArchiveEntry>> readMembers(ByteSource &source) {
    // This covers a wrong signature or a source shorter than eight bytes. Returning none lets the
    // caller try another reader.
    if (source.read(0, signature.size()) != signature)
        return std::nullopt;
    QList<ArchiveEntry> entries;
    QByteArray nameTable;
    qint64 position = signature.size();
    // Each header follows the previous data plus its padding. A 13-byte member with data at 68
    // puts the next header at 82. A trailing partial header throws in readHeader.
    while (position < source.size()) {
        const Header header = readHeader(source, position);
        const QString &name = header.name;
        // GNU members resolve names against whichever table was read last, so the table must
        // precede them.
        if (name == u"//") {
            if (header.size > nameTableLimit)
                throw ArchiveFailure(texts::nameTableTooLarge);
            nameTable = readExactly(source, header.dataStart, header.size);
        } else if (isSymbolTable(name)) {
            // Symbol tables index the members; they are not members themselves.
        } else if (name.startsWith(u"#1/")) {
            entries.append(bsdMember(source, header));
        } else if (name.startsWith(u'/')) {
            entries.append(gnuMember(nameTable, header));
        } else {
            entries.append(member(name, header.size, header.dataStart));
        }
        // Data is padded to an even length; the BSD name bytes are inside the size.
        position = header.dataStart + header.size + header.size % 2;
    }
    // An archive holding only symbol and name tables has no members to list and fails here.
    if (entries.isEmpty())
        throw ArchiveFailure(texts::emptyListing);
    return entries;
}

std::optional<FileMembers> readFile(const QString &path) {
    FileSource source(path);
    std::optional<QList<ArchiveEntry>> entries = readMembers(source);
    if (!entries)
        return std::nullopt;
    // The file size from the open source is reported alongside the entries.
    return FileMembers{std::move(*entries), source.size()};
}

} // namespace vorodorez::ar

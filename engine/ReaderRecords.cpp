/*
 * Turns the reader's line records into ArchiveEntry values and the outcome of the run while the
 * bytes are still arriving. feed cuts each chunk at line feeds and keeps a partial line in
 * m_pending. takeLine splits a line at spaces and passes it to one take function chosen by its
 * first field. A take function that returns false, or any record after a D or F, sets
 * m_unreadable, and every later line is then ignored. finish must be called once the output ends,
 * so that a leftover partial line is also counted as unreadable.
 */
#include "engine/ReaderRecords.h"

#include <QDateTime>

#include <charconv>

namespace vorodorez {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// from_chars must use up the whole field, so "12x" stops at 'x' and is refused, and so is an empty
// field. A leading minus is accepted here.
std::optional<qint64> signedNumber(QByteArrayView field) {
    qint64 value = 0;
    const char *end = field.constData() + field.size();
    const auto [stop, error] = std::from_chars(field.constData(), end, value);
    if (field.isEmpty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Sizes, percents and counts may not be negative. A lone "-" is refused as well, so callers that
// allow it must test for it first.
std::optional<qint64> number(QByteArrayView field) {
    if (field.startsWith('-'))
        return std::nullopt;
    return signedNumber(field);
}

// A time before 1970 is stored as it is; one past what a date can hold is left unsaid.
std::optional<QDateTime> timeOf(qint64 seconds) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}

// Base 8, so "755" gives 0755. Anything above 07777, such as "10000", is refused, which matches
// the writer's mask.
std::optional<unsigned> octal(QByteArrayView field) {
    unsigned value = 0;
    const char *end = field.constData() + field.size();
    const auto [stop, error] = std::from_chars(field.constData(), end, value, 8);
    if (field.isEmpty() || error != std::errc() || stop != end || value > 07777)
        return std::nullopt;
    return value;
}

bool isFlag(QByteArrayView field) {
    return field == "0" || field == "1";
}

// The mode string the rest of the engine reads members' kinds from ("drwxr-xr-x", "lrwxrwxrwx").
QString modeString(char type, unsigned permissions) {
    // For example, type 'd' with 0755 gives "drwxr-xr-x", and '-' with 04755 gives "-rwsr-xr-x".
    // The setuid, setgid and sticky bits take the execute places 3, 6 and 9: lowercase when that
    // execute bit is set, capital when it is not.
    QString text(10, QLatin1Char('-'));
    text[0] = QLatin1Char(type);
    static constexpr char signs[] = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        if (permissions & (0400u >> bit))
            text[bit + 1] = QLatin1Char(signs[bit]);
    if (permissions & 04000u)
        text[3] = (permissions & 0100u) ? QLatin1Char('s') : QLatin1Char('S');
    if (permissions & 02000u)
        text[6] = (permissions & 0010u) ? QLatin1Char('s') : QLatin1Char('S');
    if (permissions & 01000u)
        text[9] = (permissions & 0001u) ? QLatin1Char('t') : QLatin1Char('T');
    return text;
}

bool isTypeLetter(QByteArrayView field) {
    return field.size() == 1 && QByteArrayView("-dlcbps").contains(field.front());
}

// A folder's record ends in a slash in most formats; members are named without one everywhere else.
QString memberPath(const QByteArray &bytes) {
    QByteArray path = bytes;
    // The size check keeps a lone "/" as it is, while "a//" becomes "a".
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return QString::fromUtf8(path);
}

} // namespace

// Undoes escaped. Only uppercase hex digits are accepted, and a raw byte outside the plain range
// is refused, so a literal space or '%' makes the field invalid. For example, "=a%20b" gives "a
// b".
std::optional<QByteArray> ReaderRecords::unescaped(QByteArrayView field) {
    if (!field.startsWith('='))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype at = 1; at < field.size(); ++at) {
        const char c = field[at];
        if (c != '%') {
            if (!readerrecords::isPlain(static_cast<unsigned char>(c)))
                return std::nullopt;
            bytes.append(c);
            continue;
        }
        // There must be two characters after '%'. For "=%2" (size 3, at 1), 1 + 2 >= 3, so the
        // field is refused.
        if (at + 2 >= field.size())
            return std::nullopt;
        const int high = hexValue(field[at + 1]);
        const int low = hexValue(field[at + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%2F" gives 2 << 4 | 15 = 0x2F.
        bytes.append(char(high << 4 | low));
        at += 2;
    }
    return bytes;
}

void ReaderRecords::feed(QByteArrayView chunk) {
    qsizetype start = 0;
    for (qsizetype end = chunk.indexOf('\n'); end >= 0; end = chunk.indexOf('\n', start)) {
        // An empty m_pending means the line lies entirely in this chunk and is read in place.
        // Otherwise the line began in an earlier chunk and is completed there first.
        if (m_pending.isEmpty()) {
            takeLine(chunk.sliced(start, end - start));
        } else {
            m_pending.append(chunk.sliced(start, end - start));
            takeLine(m_pending);
            m_pending.clear();
        }
        start = end + 1;
    }
    // Whatever follows the last line feed waits for the next chunk; it is empty when the chunk
    // ends with '\n'.
    m_pending.append(chunk.sliced(start));
}

void ReaderRecords::finish() {
    if (!m_pending.isEmpty())
        m_unreadable = true;
    m_pending.clear();
}

void ReaderRecords::takeLine(QByteArrayView line) {
    if (m_unreadable)
        return;
    // The line is split at every single space, so a doubled space makes an empty field and changes
    // the field count, which the take functions then refuse. At least one piece is always added,
    // so fields.front() exists even for an empty line.
    const QList<QByteArrayView> fields = [line] {
        QList<QByteArrayView> parts;
        qsizetype start = 0;
        for (qsizetype space = line.indexOf(' '); space >= 0; space = line.indexOf(' ', start)) {
            parts.append(line.sliced(start, space - start));
            start = space + 1;
        }
        parts.append(line.sliced(start));
        return parts;
    }();
    // Nothing may follow the record that ends a run.
    bool taken = !m_doneCount && !m_failure;
    if (taken) {
        const QByteArrayView kind = fields.front();
        if (kind == "E")
            taken = takeEntry(fields);
        else if (kind == "P")
            taken = takeProgress(fields);
        else if (kind == "F")
            taken = takeFailure(fields);
        else if (kind == "D")
            taken = takeDone(fields);
        else
            taken = false;
    }
    if (!taken)
        m_unreadable = true;
}

bool ReaderRecords::takeEntry(const QList<QByteArrayView> &fields) {
    if (fields.size() != 9 || !isTypeLetter(fields[1]) || !isFlag(fields[5]) || !isFlag(fields[6]))
        return false;
    // An unknown size is carried as -1 so that the check below passes; sizeKnown then becomes
    // false and size becomes 0.
    const std::optional<qint64> size = fields[2] == "-" ? std::optional<qint64>(-1) : number(fields[2]);
    const bool timeKnown = fields[3] != "-";
    // An unknown time is carried as 0 only to pass the check; timeKnown leaves entry.modified
    // unset.
    const std::optional<qint64> modified = timeKnown ? signedNumber(fields[3]) : std::optional<qint64>(0);
    const std::optional<unsigned> permissions = octal(fields[4]);
    const std::optional<QByteArray> path = unescaped(fields[7]);
    const std::optional<QByteArray> target = unescaped(fields[8]);
    // An empty path, written as "=", is refused.
    if (!size || !modified || !permissions || !path || !target || path->isEmpty())
        return false;
    // Counts every accepted entry, including special members; complete() compares this count with
    // the D record.
    ++m_recordCount;
    const char type = fields[1].front();
    ArchiveEntry entry;
    entry.path = memberPath(*path);
    entry.sizeKnown = *size >= 0;
    entry.size = std::max<qint64>(*size, 0);
    entry.isFolder = type == 'd';
    entry.encrypted = fields[5] == "1";
    entry.hardLink = fields[6] == "1";
    entry.linkTarget = QString::fromUtf8(*target);
    if (timeKnown)
        entry.modified = timeOf(*modified);
    entry.attributes = sharedAttributes(modeString(type, *permissions));
    m_entries.append(std::move(entry));
    return true;
}

bool ReaderRecords::takeProgress(const QList<QByteArrayView> &fields) {
    if (fields.size() != 3)
        return false;
    const std::optional<qint64> percent = number(fields[1]);
    const std::optional<QByteArray> member = unescaped(fields[2]);
    // Accepts only percents from 0 to 100; without a handler the record is checked and then
    // dropped.
    if (!percent || *percent > 100 || !member)
        return false;
    if (m_onProgress)
        m_onProgress(int(*percent), QString::fromUtf8(*member));
    return true;
}

bool ReaderRecords::takeFailure(const QList<QByteArrayView> &fields) {
    if (fields.size() != 4)
        return false;
    const std::optional<readerrecords::FailureKind> kind =
        readerrecords::kindFromName(std::string_view(fields[1].constData(), size_t(fields[1].size())));
    const std::optional<QByteArray> member = unescaped(fields[2]);
    const std::optional<QByteArray> message = unescaped(fields[3]);
    if (!kind || !member || !message)
        return false;
    // Once a failure is stored, takeLine refuses any record that follows.
    m_failure = ReaderFailure{*kind, memberPath(*member), QString::fromUtf8(*message)};
    return true;
}

bool ReaderRecords::takeDone(const QList<QByteArrayView> &fields) {
    if (fields.size() != 2)
        return false;
    const std::optional<qint64> count = number(fields[1]);
    if (!count)
        return false;
    m_doneCount = *count;
    return true;
}

// Hands back the stored copy, so equal mode texts share one QString's data; a thousand
// "-rw-r--r--" members hold one.
QString ReaderRecords::sharedAttributes(const QString &attributes) {
    const auto known = m_attributeTexts.constFind(attributes);
    if (known != m_attributeTexts.cend())
        return *known;
    m_attributeTexts.insert(attributes, attributes);
    return attributes;
}

} // namespace vorodorez

#include "app/FolderIndex.h"
#include "engine/SafetyRules.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace vorodorez {

namespace {

struct PlacedRow {
    qint32 folder;
    FolderIndex::Row row;
};

// A folder of the previous member's path: reused while the next member lies in it too.
struct Level {
    qint32 folder;
    qsizetype length;
};

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A row with its sort text, lower-cased, in a buffer shared by the rows of one folder.
struct SortKey {
    FolderIndex::Row row;
    quint32 offset;
    quint32 length;
    bool folder;
};

// Comparing the stored bytes compares the texts code unit by code unit: one byte per unit when every
// text of the folder is ASCII, else two, the high byte first.
class SortTexts {
public:
    SortTexts(size_t units, bool ascii) : m_ascii(ascii) { m_bytes.reserve(units * (ascii ? 1 : 2)); }

    std::pair<quint32, quint32> add(QStringView text) {
        const auto offset = quint32(m_bytes.size());
        if (m_ascii) {
            for (const QChar c : text) {
                const char16_t unit = c.unicode();
                m_bytes.push_back(uchar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit));
            }
        } else {
            for (const QChar c : text.toString().toLower()) {
                m_bytes.push_back(uchar(c.unicode() >> 8));
                m_bytes.push_back(uchar(c.unicode() & 0xff));
            }
        }
        return {offset, quint32(m_bytes.size()) - offset};
    }

    // Natural order: runs of digits compare by their value ("file2" before "file10"), the rest code unit
    // by code unit; texts equal that way are ordered by their units, so no two different texts tie.
    int compare(const SortKey &a, const SortKey &b) const {
        const int natural = naturalCompare(a, b);
        if (natural != 0)
            return natural;
        const int order =
            std::memcmp(m_bytes.data() + a.offset, m_bytes.data() + b.offset, std::min(a.length, b.length));
        return order != 0 ? order : (a.length == b.length ? 0 : (a.length < b.length ? -1 : 1));
    }

private:
    quint32 unitCount(const SortKey &key) const { return m_ascii ? key.length : key.length / 2; }
    char16_t unit(const SortKey &key, quint32 i) const {
        const uchar *at = m_bytes.data() + key.offset;
        return m_ascii ? char16_t(at[i]) : char16_t((at[2 * i] << 8) | at[2 * i + 1]);
    }
    static bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

    int naturalCompare(const SortKey &a, const SortKey &b) const {
        const quint32 lengthA = unitCount(a);
        const quint32 lengthB = unitCount(b);
        quint32 i = 0;
        quint32 j = 0;
        while (i < lengthA && j < lengthB) {
            const char16_t x = unit(a, i);
            const char16_t y = unit(b, j);
            if (!isDigit(x) || !isDigit(y)) {
                if (x != y)
                    return x < y ? -1 : 1;
                ++i;
                ++j;
                continue;
            }
            // Two runs of digits: leading zeros aside, the longer run is the larger number.
            while (i < lengthA && unit(a, i) == u'0')
                ++i;
            while (j < lengthB && unit(b, j) == u'0')
                ++j;
            quint32 endA = i;
            quint32 endB = j;
            while (endA < lengthA && isDigit(unit(a, endA)))
                ++endA;
            while (endB < lengthB && isDigit(unit(b, endB)))
                ++endB;
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            for (; i < endA; ++i, ++j)
                if (unit(a, i) != unit(b, j))
                    return unit(a, i) < unit(b, j) ? -1 : 1;
        }
        return i < lengthA ? 1 : (j < lengthB ? -1 : 0);
    }

    bool m_ascii;
    std::vector<uchar> m_bytes;
};

} // namespace

FolderIndex::FolderIndex(ArchiveScan scan) : m_scan(std::move(scan)) {
    index();
}

std::shared_ptr<const FolderIndex> FolderIndex::build(ArchiveScan scan) {
    return std::make_shared<const FolderIndex>(std::move(scan));
}

bool FolderIndex::describes(const ArchiveScan &scan) const {
    return scan.entries.size() == m_scan.entries.size() &&
           scan.entries.constData() == m_scan.entries.constData();
}

QStringView FolderIndex::separated(qint32 member) const {
    if (m_backslashed[size_t(member)])
        return *m_separatedCopies.constFind(member);
    return m_scan.entries.at(member).path;
}

QStringView FolderIndex::folderPath(qint32 folder) const {
    const Folder &f = m_folders[size_t(folder)];
    return f.source < 0 ? QStringView() : separated(f.source).first(f.length);
}

void FolderIndex::index() {
    const qsizetype count = m_scan.entries.size();
    m_backslashed.assign(size_t(count), false);
    for (qsizetype i = 0; i < count; ++i) {
        const ArchiveEntry &entry = m_scan.entries.at(i);
        m_anyEncrypted = m_anyEncrypted || entry.encrypted;
        if (entry.path.contains(u'\\')) {
            m_backslashed[size_t(i)] = true;
            m_separatedCopies.insert(qint32(i), QString(entry.path).replace(u'\\', u'/'));
        }
    }
    m_unpackedBytes = m_scan.unpackedBytes();
    m_insideLinks = safety::linkReport(m_scan.entries).inside;

    // Every member becomes a row of its folder, and every folder a row of its parent when first seen.
    // Names that occur twice in a folder are settled afterwards, per folder.
    m_folders.push_back({-1, 0, -1});
    std::vector<PlacedRow> placed;
    placed.reserve(size_t(count));
    std::vector<Level> chain{{0, 0}};
    QStringView previous;
    for (qint32 member = 0; member < count; ++member) {
        const QStringView path = separated(member);
        const qsizetype common =
            std::mismatch(path.begin(), path.begin() + std::min(path.size(), previous.size()),
                          previous.begin())
                .first -
            path.begin();
        while (chain.size() > 1 && chain.back().length > common)
            chain.pop_back();
        qint32 folder = chain.back().folder;
        qsizetype start = chain.back().length;
        for (qsizetype slash = path.indexOf(u'/', start); slash >= 0; slash = path.indexOf(u'/', start)) {
            const QStringView folderPath = path.first(slash + 1);
            qint32 child = m_folderByPath.value(folderPath, noFolder);
            if (child == noFolder) {
                child = qint32(m_folders.size());
                m_folders.push_back({member, qint32(slash + 1), folder});
                m_folderByPath.insert(folderPath, child);
                placed.push_back({folder, -1 - child});
            }
            folder = child;
            chain.push_back({folder, slash + 1});
            start = slash + 1;
        }
        // Nothing after the last "/": the entry of the folder itself, not a row of it.
        if (start < path.size())
            placed.push_back({folder, member});
        previous = path;
    }

    std::vector<qint32> offsets(m_folders.size() + 1, 0);
    for (const PlacedRow &row : placed)
        ++offsets[size_t(row.folder) + 1];
    for (size_t f = 1; f < offsets.size(); ++f)
        offsets[f] += offsets[f - 1];
    std::vector<Row> grouped(placed.size());
    {
        std::vector<qint32> next(offsets.begin(), offsets.end() - 1);
        for (const PlacedRow &row : placed)
            grouped[size_t(next[size_t(row.folder)]++)] = row.row;
    }
    placed = {};

    m_offsets.assign(m_folders.size() + 1, 0);
    m_rows.reserve(grouped.size());
    m_nameStarts.reserve(grouped.size() + 1);
    for (qint32 folder = 0; folder < qint32(m_folders.size()); ++folder) {
        const size_t first = m_rows.size();
        m_offsets[size_t(folder)] = qint32(first);
        orderRows(std::span<const Row>(grouped.data() + offsets[size_t(folder)],
                                       size_t(offsets[size_t(folder) + 1] - offsets[size_t(folder)])));
        // While the folder's names are still at hand from sorting them.
        foldNames(first);
    }
    m_offsets.back() = qint32(m_rows.size());
    m_nameStarts.push_back(quint32(m_foldedNames.size()));
    m_rows.shrink_to_fit();
}

void FolderIndex::orderRows(std::span<const Row> rows) {
    if (rows.size() < 2) {
        m_rows.insert(m_rows.end(), rows.begin(), rows.end());
        return;
    }
    // Rows of one folder share its path, so their names decide; only a member listed with "\" where the
    // others have "/" makes the whole paths differ before the names.
    const bool wholePaths = std::any_of(rows.begin(), rows.end(),
                                        [this](Row row) { return row >= 0 && m_backslashed[size_t(row)]; });
    const auto sortText = [this, wholePaths](Row row) -> QStringView {
        if (!wholePaths)
            return name(row);
        if (row >= 0)
            return m_scan.entries.at(row).path;
        return folderPath(-1 - row).chopped(1);
    };
    size_t units = 0;
    bool ascii = true;
    for (const Row row : rows) {
        const QStringView text = sortText(row);
        units += size_t(text.size());
        ascii = ascii && isAscii(text);
    }
    SortTexts texts(units, ascii);
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (const Row row : rows) {
        const auto [offset, length] = texts.add(sortText(row));
        keys.push_back({row, offset, length, isFolder(row)});
    }

    // One row per name: a member takes the place of a made-up folder, and a later member that of an
    // earlier one, as when the rows are collected member by member. A member listed as a file that has
    // members below it (some listings do not mark folders) is a folder all the same.
    const auto chosenOf = [this](auto first, auto last) {
        auto chosen = first;
        bool holdsMembers = false;
        for (auto it = first; it != last; ++it) {
            holdsMembers = holdsMembers || it->row < 0;
            if (it->row >= 0 && (chosen->row < 0 || it->row > chosen->row))
                chosen = it;
        }
        SortKey key = *chosen;
        if (holdsMembers && key.row >= 0 && !key.folder) {
            m_holdingMembers.insert(key.row);
            key.folder = true;
        }
        return key;
    };
    if (wholePaths) {
        QHash<QStringView, std::vector<SortKey>> byName;
        for (const SortKey &key : keys)
            byName[name(key.row)].push_back(key);
        std::vector<SortKey> kept;
        for (auto it = byName.begin(); it != byName.end(); ++it)
            kept.push_back(chosenOf(it->begin(), it->end()));
        std::sort(kept.begin(), kept.end(), [&texts](const SortKey &a, const SortKey &b) {
            return a.folder != b.folder ? a.folder : texts.compare(a, b) < 0;
        });
        for (const SortKey &key : kept)
            m_rows.push_back(key.row);
        return;
    }
    // Lower-cased order with the exact names as tie-break puts the rows of one name side by side.
    std::sort(keys.begin(), keys.end(), [this, &texts](const SortKey &a, const SortKey &b) {
        const int order = texts.compare(a, b);
        return order != 0 ? order < 0 : name(a.row) < name(b.row);
    });
    // Folders first, each kind in that order.
    std::vector<Row> files;
    for (auto first = keys.begin(); first != keys.end();) {
        const QStringView shared = name(first->row);
        const auto last =
            std::find_if(first + 1, keys.end(), [this, &texts, &first, shared](const SortKey &key) {
                return texts.compare(key, *first) != 0 || name(key.row) != shared;
            });
        const SortKey chosen = chosenOf(first, last);
        if (chosen.folder)
            m_rows.push_back(chosen.row);
        else
            files.push_back(chosen.row);
        first = last;
    }
    m_rows.insert(m_rows.end(), files.begin(), files.end());
}

qint32 FolderIndex::folderNamed(const QString &folder) const {
    if (folder.isEmpty())
        return 0;
    return m_folderByPath.value(QStringView(folder), noFolder);
}

std::span<const FolderIndex::Row> FolderIndex::rows(qint32 folder) const {
    if (folder < 0 || folder >= qint32(m_folders.size()))
        return {};
    const qint32 begin = m_offsets[size_t(folder)];
    return {m_rows.data() + begin, size_t(m_offsets[size_t(folder) + 1] - begin)};
}

QString FolderIndex::path(Row row) const {
    if (row >= 0)
        return m_scan.entries.at(row).path;
    return folderPath(-1 - row).chopped(1).toString();
}

QStringView FolderIndex::name(Row row) const {
    if (row >= 0) {
        const QStringView path = separated(row);
        return path.sliced(path.lastIndexOf(u'/') + 1);
    }
    const qint32 folder = -1 - row;
    const qint32 parentLength = m_folders[size_t(m_folders[size_t(folder)].parent)].length;
    return folderPath(folder).sliced(parentLength).chopped(1);
}

bool FolderIndex::isFolder(Row row) const {
    return row < 0 || m_scan.entries.at(row).isFolder || m_holdingMembers.contains(row);
}

const ArchiveEntry *FolderIndex::member(Row row) const {
    return row >= 0 ? &m_scan.entries.at(row) : nullptr;
}

ArchiveEntry FolderIndex::entry(Row row) const {
    if (const ArchiveEntry *found = member(row)) {
        ArchiveEntry shown = *found;
        shown.isFolder = isFolder(row);
        return shown;
    }
    ArchiveEntry made;
    made.path = path(row);
    made.isFolder = true;
    return made;
}

qint64 FolderIndex::bytesOf(const QStringList &paths) const {
    QSet<QStringView> chosen;
    QStringList separatedPaths;
    separatedPaths.reserve(paths.size());
    for (const QString &path : paths)
        separatedPaths.append(QString(path).replace(u'\\', u'/'));
    for (const QString &path : std::as_const(separatedPaths))
        chosen.insert(path);
    qint64 bytes = 0;
    for (qint32 member = 0; member < qint32(m_scan.entries.size()); ++member) {
        const ArchiveEntry &entry = m_scan.entries.at(member);
        if (!entry.sizeKnown)
            continue;
        const QStringView path = separated(member);
        bool taken = chosen.contains(path);
        for (qsizetype slash = path.indexOf(u'/'); slash >= 0 && !taken;
             slash = path.indexOf(u'/', slash + 1))
            taken = chosen.contains(path.first(slash));
        // Sizes come from headers an attacker writes: a sum past the largest shows as the largest.
        if (taken && __builtin_add_overflow(bytes, entry.size, &bytes))
            bytes = entry.size > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return bytes;
}

void FolderIndex::foldNames(size_t first) {
    for (size_t at = first; at < m_rows.size(); ++at) {
        m_nameStarts.push_back(quint32(m_foldedNames.size()));
        const QStringView text = name(m_rows[at]);
        if (isAscii(text)) {
            for (const QChar c : text) {
                const char unit = char(c.unicode());
                m_foldedNames.push_back(unit >= 'A' && unit <= 'Z' ? char(unit + ('a' - 'A')) : unit);
            }
        } else {
            m_foldedNames.append(text.toString().toCaseFolded().toStdString());
        }
    }
}

std::vector<FolderIndex::Row> FolderIndex::find(QStringView text) const {
    std::vector<Row> found;
    const std::string needle = text.toString().toCaseFolded().toStdString();
    if (needle.empty())
        return found;
    const char *const begin = m_foldedNames.data();
    const char *const end = begin + m_foldedNames.size();
    size_t row = 0;
    for (const char *from = begin; from < end;) {
        const auto *hit =
            static_cast<const char *>(::memmem(from, size_t(end - from), needle.data(), needle.size()));
        if (!hit)
            break;
        const auto start = quint32(hit - begin);
        // Hits come in order, so the row whose name the hit starts in is found walking forward.
        while (m_nameStarts[row + 1] <= start)
            ++row;
        // A hit that runs on into the next name is no match, and neither is any later one in that name.
        if (start + needle.size() <= m_nameStarts[row + 1])
            found.push_back(m_rows[row]);
        from = begin + m_nameStarts[row + 1];
    }
    return found;
}

} // namespace vorodorez

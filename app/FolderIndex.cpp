#include "app/FolderIndex.h"

#include <algorithm>

namespace vorodorez {

namespace {

// A name inside one folder; the name is a view into a member's path, which the index keeps alive.
struct ChildKey {
    qint32 folder;
    QStringView name;
    friend bool operator==(const ChildKey &a, const ChildKey &b) {
        return a.folder == b.folder && a.name == b.name;
    }
};

[[maybe_unused]] size_t qHash(const ChildKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.folder, key.name);
}

// What a folder already shows under a name: the row's place in the build list, and the folder of that
// name if members lie inside it.
struct ChildSlot {
    qsizetype placed;
    qint32 folder;
};

struct PlacedRow {
    qint32 folder;
    FolderIndex::Row row;
};

struct SortKey {
    FolderIndex::Row row;
    bool folder;
    // True when text is ASCII and still needs lower-casing; otherwise text is already lower-cased.
    bool ascii;
    QStringView text;
};

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t lowered(char16_t c, bool ascii) {
    return ascii && c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Folders first, then by lower-cased text, code unit by code unit.
bool shownBefore(const SortKey &a, const SortKey &b) {
    if (a.folder != b.folder)
        return a.folder;
    const qsizetype common = std::min(a.text.size(), b.text.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = lowered(a.text[i].unicode(), a.ascii);
        const char16_t y = lowered(b.text[i].unicode(), b.ascii);
        if (x != y)
            return x < y;
    }
    return a.text.size() < b.text.size();
}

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

    m_folders.push_back({-1, 0, -1});
    QHash<ChildKey, ChildSlot> children;
    children.reserve(count);
    std::vector<PlacedRow> placed;
    placed.reserve(size_t(count));
    const auto addFolder = [this](qint32 source, qsizetype length, qint32 parent) {
        const auto folder = qint32(m_folders.size());
        m_folders.push_back({source, qint32(length), parent});
        m_folderByPath.insert(separated(source).first(length), folder);
        return folder;
    };

    for (qint32 member = 0; member < count; ++member) {
        const QStringView path = separated(member);
        qint32 folder = 0;
        qsizetype start = 0;
        for (;;) {
            const qsizetype slash = path.indexOf(u'/', start);
            if (slash < 0) {
                // Nothing after the last "/": the entry of the folder itself, not a row of it.
                if (start == path.size())
                    break;
                const ChildKey key{folder, path.sliced(start)};
                const auto existing = children.constFind(key);
                if (existing != children.cend()) {
                    // A member takes the place of a made-up folder row, and of an earlier member, by name.
                    placed[size_t(existing->placed)].row = member;
                } else {
                    children.insert(key, {qsizetype(placed.size()), noFolder});
                    placed.push_back({folder, member});
                }
                break;
            }
            const ChildKey key{folder, path.sliced(start, slash - start)};
            auto existing = children.find(key);
            if (existing == children.end()) {
                const qint32 child = addFolder(member, slash + 1, folder);
                children.insert(key, {qsizetype(placed.size()), child});
                placed.push_back({folder, -1 - child});
                folder = child;
            } else {
                // A member row of this name stays; the folder is still there to be entered.
                if (existing->folder == noFolder)
                    existing->folder = addFolder(member, slash + 1, folder);
                folder = existing->folder;
            }
            start = slash + 1;
        }
    }
    children = {};

    m_offsets.assign(m_folders.size() + 1, 0);
    for (const PlacedRow &row : placed)
        ++m_offsets[size_t(row.folder) + 1];
    for (size_t f = 1; f < m_offsets.size(); ++f)
        m_offsets[f] += m_offsets[f - 1];
    m_rows.resize(placed.size());
    std::vector<qint32> next(m_offsets.begin(), m_offsets.end() - 1);
    for (const PlacedRow &row : placed)
        m_rows[size_t(next[size_t(row.folder)]++)] = row.row;
    placed = {};
    next = {};

    for (qint32 folder = 0; folder < qint32(m_folders.size()); ++folder)
        sortRows(folder);
}

void FolderIndex::sortRows(qint32 folder) {
    const auto first = m_rows.begin() + m_offsets[size_t(folder)];
    const auto last = m_rows.begin() + m_offsets[size_t(folder) + 1];
    if (last - first < 2)
        return;
    // Rows of one folder share its path, so their names decide; only a member listed with "\" where the
    // others have "/" makes the whole paths differ before the names.
    const bool wholePaths =
        std::any_of(first, last, [this](Row row) { return row >= 0 && m_backslashed[size_t(row)]; });
    std::vector<QString> lowerCopies;
    std::vector<SortKey> keys;
    keys.reserve(size_t(last - first));
    for (auto it = first; it != last; ++it) {
        const Row row = *it;
        QStringView text = name(row);
        if (wholePaths)
            text = row >= 0 ? QStringView(m_scan.entries.at(row).path) : folderPath(-1 - row).chopped(1);
        const bool ascii = isAscii(text);
        if (!ascii) {
            lowerCopies.push_back(text.toString().toLower());
            text = lowerCopies.back();
        }
        keys.push_back({row, isFolder(row), ascii, text});
    }
    std::sort(keys.begin(), keys.end(), shownBefore);
    std::transform(keys.begin(), keys.end(), first, [](const SortKey &key) { return key.row; });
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
    return row < 0 || m_scan.entries.at(row).isFolder;
}

const ArchiveEntry *FolderIndex::member(Row row) const {
    return row >= 0 ? &m_scan.entries.at(row) : nullptr;
}

ArchiveEntry FolderIndex::entry(Row row) const {
    if (const ArchiveEntry *found = member(row))
        return *found;
    ArchiveEntry made;
    made.path = path(row);
    made.isFolder = true;
    return made;
}

} // namespace vorodorez

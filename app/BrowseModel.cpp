/*
 * A flat table model over one folder of a FolderIndex, or over the members a find matched, with
 * name, size, packed size and modified columns. show and showFound reset the model onto a span of
 * index rows, applySort orders that span into the rows the view reads, and sort reorders while
 * moving persistent indexes to the same members by path. Headers, the encrypted note, risk texts
 * and kind texts arrive through setters that report only the roles using them. Member risks are
 * worked out per row on request rather than stored.
 */
#include "app/BrowseModel.h"
#include "app/AppStyle.h"
#include "app/AppTexts.h"
#include "app/DisplayText.h"
#include "app/Symbols.h"
#include "engine/SafetyRules.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace vorodorez {

namespace {

// The member's own risks, worked out from its name and kind only for the rows a view asks for.
RiskSet risksOf(const ArchiveEntry *member) {
    // A folder row with no member has no risks of its own.
    RiskSet risks;
    if (member)
        safety::addMemberRisks(risks, *member);
    return risks;
}

} // namespace

// The header list starts as one empty text per column until setHeaderTexts fills it.
BrowseModel::BrowseModel(QObject *parent)
    : QAbstractTableModel(parent), m_headers(columnCount_),
      m_folderIcon(symbolIcon(Symbol::folder, appstyle::folderColor)),
      m_fileIcon(symbolIcon(Symbol::file, appstyle::fileColor)),
      m_lockedIcon(drawnSymbol(Symbol::privacy, appstyle::amber)),
      m_flaggedIcon(drawnSymbol(Symbol::failure, appstyle::amber)) {}

void BrowseModel::show(std::shared_ptr<const FolderIndex> index, const QString &folder) {
    // The same index and folder outside find mode need no reset; leaving find mode always resets,
    // even onto the same folder.
    if (index == m_index && folder == m_folder && !m_found)
        return;
    beginResetModel();
    m_index = std::move(index);
    m_folder = folder;
    m_found = false;
    m_foundRows = {};
    setRows(m_index ? m_index->rowsOf(folder) : std::span<const FolderIndex::Row>());
    endResetModel();
}

void BrowseModel::showFound(std::shared_ptr<const FolderIndex> index, const QString &text) {
    if (index == m_index && text == m_folder && m_found)
        return;
    beginResetModel();
    m_index = std::move(index);
    // In find mode m_folder holds the find text, which is what the early return compares against.
    m_folder = text;
    m_found = true;
    // The found rows live in m_foundRows because the span handed to setRows points into that
    // vector; it is filled before setRows and left alone until the next reset.
    m_foundRows = m_index ? m_index->find(text) : std::vector<FolderIndex::Row>();
    setRows(m_foundRows);
    endResetModel();
}

void BrowseModel::setRows(std::span<const FolderIndex::Row> rows) {
    m_given = rows;
    applySort();
}

void BrowseModel::sort(int column, Qt::SortOrder order) {
    // An out-of-range column, or the column and order already shown, does nothing and emits no
    // layout change.
    if (column < 0 || column >= columnCount_ || (column == m_sortColumn && order == m_sortOrder))
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Paths of the persistent indexes, such as the selection and current row, are read while their
    // rows still follow the old order.
    const QModelIndexList before = persistentIndexList();
    QStringList paths;
    for (const QModelIndex &index : before)
        paths.append(pathAt(index.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    applySort();
    // The selection and the current row stay on their members.
    QHash<QString, int> rowByPath;
    // The path map is built only when some persistent index needs moving; a path not found maps to
    // -1, which index() turns into an invalid index.
    if (!before.isEmpty())
        for (size_t row = 0; row < m_rows.size(); ++row)
            rowByPath.insert(m_index->path(m_rows[row]), int(row));
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowByPath.value(paths[i], -1), before[i].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The index's order is folders first, names ascending; any other choice is a stable sort of it, so rows
// equal in the chosen column keep their order by name.
void BrowseModel::applySort() {
    // With no index, or with the index's own order asked for, the given span is shown as it is and
    // nothing is copied.
    if (!m_index || (m_sortColumn == nameColumn && m_sortOrder == Qt::AscendingOrder)) {
        m_sorted = {};
        m_rows = m_given;
        return;
    }
    m_sorted.assign(m_given.begin(), m_given.end());
    const FolderIndex &index = *m_index;
    // Folders move ahead of files keeping their relative order, and each group is then ordered on
    // its own, so folders stay first in both directions.
    const auto foldersFirst = std::stable_partition(
        m_sorted.begin(), m_sorted.end(), [&index](FolderIndex::Row row) { return index.isFolder(row); });
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    if (m_sortColumn == nameColumn) {
        // Reversing each group of the name-ascending order gives name descending within folders
        // and within files.
        std::reverse(m_sorted.begin(), foldersFirst);
        std::reverse(foldersFirst, m_sorted.end());
    } else {
        // Rows without a value (no member, unknown size, no time) take the lowest number, so they
        // come first ascending and last descending.
        const auto value = [&index, column = m_sortColumn](FolderIndex::Row row) -> qint64 {
            const ArchiveEntry *member = index.member(row);
            if (!member)
                return std::numeric_limits<qint64>::min();
            if (column == sizeColumn)
                return member->sizeKnown ? member->size : std::numeric_limits<qint64>::min();
            if (column == packedColumn)
                return member->packedSize;
            return member->modified ? member->modified->toMSecsSinceEpoch()
                                    : std::numeric_limits<qint64>::min();
        };
        // Each row's value worked out once: a comparison must not read a time zone.
        const auto sortRange = [&value, descending](auto first, auto last) {
            std::vector<std::pair<qint64, FolderIndex::Row>> keyed;
            keyed.reserve(size_t(last - first));
            for (auto it = first; it != last; ++it)
                keyed.emplace_back(value(*it), *it);
            // Descending swaps the comparison rather than reversing the result, so ties still stay
            // in name-ascending order.
            std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto &a, const auto &b) {
                return descending ? b.first < a.first : a.first < b.first;
            });
            // The sorted rows are written back over the range they came from.
            for (const auto &[key, row] : keyed)
                *first++ = row;
        };
        sortRange(m_sorted.begin(), foldersFirst);
        sortRange(foldersFirst, m_sorted.end());
    }
    m_rows = m_sorted;
}

void BrowseModel::setHeaderTexts(const QStringList &texts) {
    if (texts == m_headers)
        return;
    m_headers = texts;
    // Every column's header is reported changed, not only the ones whose text differs.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
}

void BrowseModel::setEncryptedText(const QString &text) {
    if (text == m_encryptedText)
        return;
    m_encryptedText = text;
    // With no rows there is no cell range to report; otherwise every cell is reported, since the
    // name column's tooltip and each cell's description carry this note.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1),
                           {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

void BrowseModel::setRiskTexts(const QHash<ArchiveRisk, QString> &texts) {
    if (texts == m_riskTexts)
        return;
    m_riskTexts = texts;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1),
                           {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

void BrowseModel::setKindTexts(const QString &folder, const QString &file) {
    if (folder == m_folderText && file == m_fileText)
        return;
    m_folderText = folder;
    m_fileText = file;
    // Kind texts appear only in the accessible description, so only that role is reported.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1),
                           {Qt::AccessibleDescriptionRole});
}

int BrowseModel::rowOfPath(const QString &path) const {
    // A linear search of the shown rows; -1 when the path is not among them, as after a find that
    // left it out.
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_index->path(m_rows[row]) == path)
            return int(row);
    }
    return -1;
}

QString BrowseModel::pathAt(int row) const {
    // Out-of-range rows, -1 included, give an empty path instead of reading past the rows.
    return row >= 0 && size_t(row) < m_rows.size() ? m_index->path(m_rows[size_t(row)]) : QString();
}

bool BrowseModel::isFolderAt(int row) const {
    return row >= 0 && size_t(row) < m_rows.size() && m_index->isFolder(m_rows[size_t(row)]);
}

int BrowseModel::rowCount(const QModelIndex &parent) const {
    // A flat table: no item has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

Qt::ItemFlags BrowseModel::flags(const QModelIndex &index) const {
    // A row is dragged out as the file or folder it names.
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

int BrowseModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant BrowseModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const FolderIndex::Row row = m_rows[size_t(index.row())];
    const bool folder = m_index->isFolder(row);
    const ArchiveEntry *member = m_index->member(row);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case nameColumn:
            // A find lists members from any folder, so its rows show the full path; a folder view
            // shows the name alone.
            return displaytext::visibleName(m_found ? QStringView(m_index->path(row)) : m_index->name(row));
        case sizeColumn:
            // Folders and members of unknown size show the no-value text rather than a byte count.
            return folder || !member->sizeKnown ? apptexts::noValue : displaytext::byteCount(member->size);
        case packedColumn:
            return folder ? apptexts::noValue : displaytext::byteCount(member->packedSize);
        case modifiedColumn:
            // A row with no member passes no time to modifiedTime.
            return displaytext::modifiedTime(member ? member->modified : std::nullopt);
        }
        return {};
    case Qt::ToolTipRole: {
        if (index.column() != nameColumn)
            return {};
        // The tooltip uses the member's own name even in find mode, then adds the encrypted note
        // and one line per risk.
        QString tip = displaytext::visibleName(m_index->name(row));
        if (member && member->encrypted && !m_encryptedText.isEmpty())
            tip += QLatin1Char('\n') + m_encryptedText;
        for (const ArchiveRisk risk : risksOf(member))
            tip += QLatin1Char('\n') + m_riskTexts.value(risk);
        return displaytext::plainToolTip(tip);
    }
    case Qt::AccessibleDescriptionRole: {
        // Each cell of the row says it, whichever the reader lands on.
        QStringList parts{folder ? m_folderText : m_fileText};
        if (member && member->encrypted)
            parts.append(m_encryptedText);
        for (const ArchiveRisk risk : risksOf(member))
            parts.append(m_riskTexts.value(risk));
        // Empty texts, such as ones not yet set, are dropped so the description has no blank
        // lines.
        parts.removeAll(QString());
        return parts.join(QLatin1Char('\n'));
    }
    case Qt::DecorationRole:
        if (index.column() != nameColumn)
            return {};
        // A flagged member shows a warning mark, an encrypted one a lock, in place of the file symbol: the
        // warning outranks the lock, whose reason the tooltip still gives.
        if (!risksOf(member).isEmpty())
            return m_flaggedIcon;
        return folder ? m_folderIcon : member && member->encrypted ? m_lockedIcon : m_fileIcon;
    case Qt::TextAlignmentRole:
        return index.column() == sizeColumn || index.column() == packedColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case pathRole:
        return m_index->path(row);
    case isFolderRole:
        return folder;
    default:
        return {};
    }
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_)
        return {};
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return section == sizeColumn || section == packedColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

} // namespace vorodorez

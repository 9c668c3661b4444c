#include "app/BrowseModel.h"
#include "app/AppStyle.h"
#include "app/AppTexts.h"
#include "app/DisplayText.h"
#include "app/Symbols.h"

namespace vorodorez {

BrowseModel::BrowseModel(QObject *parent)
    : QAbstractTableModel(parent), m_headers(columnCount_),
      m_folderIcon(symbolIcon(Symbol::folder, appstyle::folderColor)),
      m_fileIcon(symbolIcon(Symbol::file, appstyle::fileColor)),
      m_lockedIcon(drawnSymbol(Symbol::privacy, appstyle::amber)) {}

void BrowseModel::show(std::shared_ptr<const FolderIndex> index, const QString &folder) {
    if (index == m_index && folder == m_folder)
        return;
    beginResetModel();
    m_index = std::move(index);
    m_folder = folder;
    m_rows = m_index ? m_index->rowsOf(folder) : std::span<const FolderIndex::Row>();
    endResetModel();
}

void BrowseModel::setHeaderTexts(const QStringList &texts) {
    if (texts == m_headers)
        return;
    m_headers = texts;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
}

void BrowseModel::setEncryptedText(const QString &text) {
    if (text == m_encryptedText)
        return;
    m_encryptedText = text;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, nameColumn), index(int(m_rows.size()) - 1, nameColumn),
                           {Qt::ToolTipRole});
}

int BrowseModel::rowOfPath(const QString &path) const {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_index->path(m_rows[row]) == path)
            return int(row);
    }
    return -1;
}

QString BrowseModel::pathAt(int row) const {
    return row >= 0 && size_t(row) < m_rows.size() ? m_index->path(m_rows[size_t(row)]) : QString();
}

bool BrowseModel::isFolderAt(int row) const {
    return row >= 0 && size_t(row) < m_rows.size() && m_index->isFolder(m_rows[size_t(row)]);
}

int BrowseModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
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
            return displaytext::visibleName(m_index->name(row));
        case sizeColumn:
            return folder || !member->sizeKnown ? apptexts::noValue : displaytext::byteCount(member->size);
        case packedColumn:
            return folder ? apptexts::noValue : displaytext::byteCount(member->packedSize);
        case modifiedColumn:
            return displaytext::modifiedTime(member ? member->modified : std::nullopt);
        }
        return {};
    case Qt::ToolTipRole: {
        if (index.column() != nameColumn)
            return {};
        QString tip = displaytext::visibleName(m_index->name(row));
        if (member && member->encrypted && !m_encryptedText.isEmpty())
            tip += QLatin1Char('\n') + m_encryptedText;
        return displaytext::plainToolTip(tip);
    }
    case Qt::DecorationRole:
        if (index.column() != nameColumn)
            return {};
        // An encrypted member shows a lock in place of its file symbol: it needs the password to come out.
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

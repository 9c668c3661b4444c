#pragma once

#include "app/FolderIndex.h"
#include "vorodorez_export.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <memory>

namespace vorodorez {

// The rows of one folder of the open archive, or the rows of every folder whose names hold a text, in four
// columns: name, size, packed size, modified. Rows come ready from the folder index, in its order (folders
// first, names in natural order) until a column is chosen to sort by; texts are made only for the rows a
// view asks for.
class VORODOREZ_EXPORT BrowseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { nameColumn, sizeColumn, packedColumn, modifiedColumn, columnCount_ };
    enum Role { pathRole = Qt::UserRole + 1, isFolderRole };

    explicit BrowseModel(QObject *parent = nullptr);

    // Shows a folder of an index; showing the same folder of the same index again changes nothing.
    void show(std::shared_ptr<const FolderIndex> index, const QString &folder);
    // Shows the rows of every folder whose name holds the text (case-insensitively), each named by its
    // path, so that its folder shows; the same text on the same index again changes nothing.
    void showFound(std::shared_ptr<const FolderIndex> index, const QString &text);
    bool showsFound() const { return m_found; }
    // Folders stay first whatever the column and order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setHeaderTexts(const QStringList &texts);
    // Said in the tooltip of an encrypted member, after its name.
    void setEncryptedText(const QString &text);
    // Said in the tooltip of a member the safety check flagged, one line per risk it carries.
    void setRiskTexts(const QHash<ArchiveRisk, QString> &texts);
    // What assistive technology reads of a row beside its name: folder or file, then the lock and the
    // risks the symbol shows.
    void setKindTexts(const QString &folder, const QString &file);

    const std::shared_ptr<const FolderIndex> &folderIndex() const { return m_index; }
    const QString &folder() const { return m_folder; }
    // The row showing this path, or -1.
    int rowOfPath(const QString &path) const;
    QString pathAt(int row) const;
    bool isFolderAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void setRows(std::span<const FolderIndex::Row> rows);
    void applySort();

    std::shared_ptr<const FolderIndex> m_index;
    QString m_folder;
    bool m_found = false;
    // The rows as the index gives them, and as shown: sorted into m_sorted when a column was chosen.
    std::span<const FolderIndex::Row> m_given;
    std::vector<FolderIndex::Row> m_foundRows;
    std::vector<FolderIndex::Row> m_sorted;
    std::span<const FolderIndex::Row> m_rows;
    int m_sortColumn = nameColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QStringList m_headers;
    QIcon m_folderIcon;
    QIcon m_fileIcon;
    QIcon m_lockedIcon;
    QIcon m_flaggedIcon;
    QString m_encryptedText;
    QHash<ArchiveRisk, QString> m_riskTexts;
    QString m_folderText;
    QString m_fileText;
};

} // namespace vorodorez

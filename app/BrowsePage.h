#pragma once

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace vorodorez {

class ArchiveAppState;
class BrowseModel;
class BrowseTable;
class ElidedLabel;
class FolderIndex;
class PathBar;

// The open archive: name and totals, the actions, the destination, the safety line, the encoding and
// conflict choices, and the members of one folder.
class BrowsePage : public QWidget {
    Q_OBJECT
public:
    explicit BrowsePage(ArchiveAppState &state, QWidget *parent = nullptr);

    void focusFind();
    void selectAllRows();
    // The selected rows' paths in the archive, one a line, on the clipboard.
    void copySelectedPaths();
    // Sorts the list by a column, as a click on its heading would: the column it is sorted by already
    // turns its order round.
    void sortBy(int column);
    int sortColumn() const;

private:
    QWidget *makeEmptyView();
    QWidget *makeArchiveView();
    void addChangeActions();
    void orderTabStops();
    // The list takes the focus once the page shows: a newly opened archive is read from its first row.
    void focusListSoon();
    void refresh();
    void refreshTexts();
    void refreshSelection();
    void refreshSelectionSummary();
    QWidget *makeFindField(QWidget *parent);
    // Extract, Preview, Open with the default application and Copy path for the selected rows.
    void showRowMenu(const QPoint &position);
    // The selected rows' paths in list order, as the table has them.
    QStringList tableSelection() const;
    void tableSelectionChanged();
    // The selected rows dragged out: their files come out first, through the checks of "Extract
    // selected", and the drag starts with them if the button is still held.
    QCoro::Task<> dragOut();

    // What the selection was last worked out for, so a redraw for progress does not walk the rows.
    struct SelectionState {
        std::shared_ptr<const FolderIndex> index;
        QString folder;
        QStringList paths;
        bool holdsFolder = false;
        qint64 bytes = 0;
    };
    const SelectionState &selectionState();

    QPointer<ArchiveAppState> m_state;
    QStackedWidget *m_views;
    QWidget *m_emptyView;
    QWidget *m_archiveView;
    QLabel *m_emptyText;
    QPushButton *m_emptyOpen;
    ElidedLabel *m_title;
    QLabel *m_totals;
    QWidget *m_backRow;
    QToolButton *m_back;
    PathBar *m_path;
    QPushButton *m_extract;
    QPushButton *m_selected;
    QPushButton *m_preview;
    QPushButton *m_test;
    QPushButton *m_open;
    ElidedLabel *m_destination;
    QPushButton *m_choose;
    QLabel *m_safetySymbol;
    QLabel *m_safetyText;
    QLabel *m_ratio;
    QLabel *m_encodingLabel;
    QComboBox *m_encoding;
    QLabel *m_encodingNote;
    QLabel *m_conflictLabel;
    QComboBox *m_conflict;
    BrowseModel *m_model;
    BrowseTable *m_table;
    QLineEdit *m_find;
    QLabel *m_selectionText;
    QAction *m_deleteAction = nullptr;
    QAction *m_renameAction = nullptr;

    std::optional<SelectionState> m_selection;
    // The listing the page last showed: another one is a newly opened archive.
    std::shared_ptr<const FolderIndex> m_listedIndex;
    // Set while the page puts the controller's selection on the table, so that is not taken back as new.
    bool m_applyingSelection = false;
    // The table's selection as last taken from it or put on it: a redraw compares with this, not the rows.
    QStringList m_tablePaths;
};

} // namespace vorodorez

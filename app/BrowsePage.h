#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace vorodorez {

class ArchiveAppState;
class BrowseModel;
class BrowseTable;
class ElidedLabel;
class FolderIndex;

// The open archive: name and totals, the actions, the destination, the safety line, the encoding and
// conflict choices, and the members of one folder.
class BrowsePage : public QWidget {
    Q_OBJECT
public:
    explicit BrowsePage(ArchiveAppState &state, QWidget *parent = nullptr);

private:
    QWidget *makeEmptyView();
    QWidget *makeArchiveView();
    void addChangeActions();
    void refresh();
    void refreshTexts();
    void refreshSelection();
    bool selectedIsFolder();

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
    ElidedLabel *m_folder;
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
    QAction *m_deleteAction = nullptr;
    QAction *m_renameAction = nullptr;

    // What the selection was last worked out for, so a redraw for progress does not walk the rows.
    struct SelectionState {
        std::shared_ptr<const FolderIndex> index;
        QString folder;
        std::optional<QString> path;
        bool isFolder = false;
        bool operator==(const SelectionState &) const = default;
    };
    std::optional<SelectionState> m_selection;
};

} // namespace vorodorez

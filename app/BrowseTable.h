#pragma once

#include <QTableView>

namespace vorodorez {

// The member list: several rows selected with Shift, Ctrl and Ctrl+A, sorted from the headings, columns
// sharing the width 4:2:2:4 until the user drags one, Enter acting as a double-click on the current row
// and Backspace asking for the parent folder. Selected rows dragged out ask for their files; the table
// itself has none to give.
class BrowseTable : public QTableView {
    Q_OBJECT
public:
    explicit BrowseTable(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // As high as the header and a few rows.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void rowActivated(int row);
    void upRequested();
    void dragRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    int headingWidth(int column) const;
    void shareWidth();
    // Once the user drags a column's edge, the widths are theirs; a resize no longer shares them out.
    bool m_userWidths = false;
    bool m_sharing = false;
};

} // namespace vorodorez

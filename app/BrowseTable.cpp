#include "app/BrowseTable.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>

namespace vorodorez {

namespace {

constexpr int shares[] = {4, 2, 2, 4};
// The list never gets lower than this many rows; the page scrolls instead.
constexpr int leastShownRows = 4;
// What the names keep of their column however narrow the window.
constexpr int leastNameWidth = 120;
// A heading's padding on both sides, as the style sheet has it, and a little air.
constexpr int headingPadding = 2 * 13 + 4;

} // namespace

BrowseTable::BrowseTable(QWidget *parent) : QTableView(parent) {
    setObjectName(QStringLiteral("memberTable"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(18, 18));
    setTabKeyNavigation(false);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(30);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_sharing)
            m_userWidths = true;
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT rowActivated(index.row());
    });
}

void BrowseTable::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentIndex().isValid())
            Q_EMIT rowActivated(currentIndex().row());
        event->accept();
        return;
    case Qt::Key_Backspace:
        Q_EMIT upRequested();
        event->accept();
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

void BrowseTable::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    // A low window scrolls the page: the list that takes the focus comes into view with its heading and the
    // few rows it never gets lower than. Once the page is laid out, as the focus often comes with the change
    // that shows the list.
    QTimer::singleShot(0, this, [this] {
        for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
            auto *page = qobject_cast<QScrollArea *>(up);
            if (!page || !page->widget() || !page->widget()->isAncestorOf(this))
                continue;
            const QPoint top = mapTo(page->widget(), QPoint());
            page->ensureVisible(top.x(), top.y() + std::min(height(), minimumSizeHint().height()) - 1, 0, 0);
            return;
        }
    });
}

void BrowseTable::setModel(QAbstractItemModel *model) {
    QTableView::setModel(model);
    setSortingEnabled(model != nullptr);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &BrowseTable::shareWidth);
        // Headings in another language may need other widths.
        connect(model, &QAbstractItemModel::headerDataChanged, this, &BrowseTable::shareWidth);
    }
    shareWidth();
}

QSize BrowseTable::minimumSizeHint() const {
    const int height = horizontalHeader()->sizeHint().height() +
                       leastShownRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {QTableView::minimumSizeHint().width(), height};
}

bool BrowseTable::viewportEvent(QEvent *event) {
    // The viewport narrows when the scroll bar appears: the columns follow its width, not the table's.
    if (event->type() == QEvent::Resize)
        shareWidth();
    return QTableView::viewportEvent(event);
}

void BrowseTable::startDrag(Qt::DropActions) {
    Q_EMIT dragRequested();
}

int BrowseTable::headingWidth(int column) const {
    // The headings are drawn bold, with the style sheet's padding on both sides.
    QFont bold = horizontalHeader()->font();
    bold.setWeight(QFont::DemiBold);
    const QString heading = model()->headerData(column, Qt::Horizontal).toString();
    return QFontMetrics(bold).horizontalAdvance(heading) + headingPadding;
}

void BrowseTable::shareWidth() {
    if (!model() || m_userWidths)
        return;
    const int width = viewport()->width();
    int total = 0;
    for (const int share : shares)
        total += share;
    int widths[4];
    int used = 0;
    for (int column = 0; column < 4; ++column) {
        // The last column takes what rounding left over.
        widths[column] = column == 3 ? width - used : width * shares[column] / total;
        used += widths[column];
    }
    // In a narrow window the other columns keep room for their headings; the names give it up.
    for (int column = 1; column < 4; ++column) {
        const int missing = std::min(headingWidth(column) - widths[column], widths[0] - leastNameWidth);
        if (missing > 0) {
            widths[column] += missing;
            widths[0] -= missing;
        }
    }
    m_sharing = true;
    for (int column = 0; column < 4; ++column)
        horizontalHeader()->resizeSection(column, widths[column]);
    m_sharing = false;
}

} // namespace vorodorez

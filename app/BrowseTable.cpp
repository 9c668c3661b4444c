#include "app/BrowseTable.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace vorodorez {

namespace {

constexpr int shares[] = {4, 2, 2, 4};
// The list never gets lower than this many rows; the page scrolls instead.
constexpr int leastShownRows = 4;

} // namespace

BrowseTable::BrowseTable(QWidget *parent) : QTableView(parent) {
    setObjectName(QStringLiteral("memberTable"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(18, 18));
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(30);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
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

void BrowseTable::setModel(QAbstractItemModel *model) {
    QTableView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &BrowseTable::shareWidth);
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

void BrowseTable::shareWidth() {
    if (!model())
        return;
    const int width = viewport()->width();
    int total = 0;
    for (const int share : shares)
        total += share;
    int used = 0;
    for (int column = 0; column < 4; ++column) {
        // The last column takes what rounding left over.
        const int columnWidth = column == 3 ? width - used : width * shares[column] / total;
        horizontalHeader()->resizeSection(column, columnWidth);
        used += columnWidth;
    }
}

} // namespace vorodorez

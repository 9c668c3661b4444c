/*
 * Lays out items left to right, wrapping to a new line when the next would pass the width;
 * arrange() positions them for setGeometry and returns the height used. The layout owns its items
 * and deletes them when destroyed.
 */
#include "app/FlowLayout.h"

#include <QWidget>

namespace vorodorez {

FlowLayout::FlowLayout(QWidget *parent, int spacing, Qt::Alignment rowAlignment)
    : QLayout(parent), m_spacing(spacing), m_rowAlignment(rowAlignment) {
    setContentsMargins(0, 0, 0, 0);
}

// takeAt removes each item from m_items before it is deleted, so the list never holds a freed
// pointer.
FlowLayout::~FlowLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item) {
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width() + (width > 0 ? m_spacing : 0);
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int y = area.y();
    int lineHeight = 0;
    QList<QLayoutItem *> line;
    int lineWidth = 0;
    const auto placeLine = [&] {
        int x = area.x();
        if (m_rowAlignment & Qt::AlignHCenter)
            x += std::max(0, (area.width() - lineWidth) / 2);
        for (QLayoutItem *item : line) {
            const QSize hint = item->sizeHint();
            if (apply)
                item->setGeometry(QRect(QPoint(x, y + (lineHeight - hint.height()) / 2), hint));
            x += hint.width() + m_spacing;
        }
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const int needed = lineWidth + (line.isEmpty() ? 0 : m_spacing) + hint.width();
        // An empty line never wraps, so an oversized item gets a line of its own; with width 100
        // and spacing 6, items of 60 and 50 need 116, so the 50 opens a new line.
        if (!line.isEmpty() && needed > area.width()) {
            placeLine();
            y += lineHeight + m_spacing;
            line.clear();
            lineWidth = 0;
            lineHeight = 0;
        }
        lineWidth += (line.isEmpty() ? 0 : m_spacing) + hint.width();
        lineHeight = std::max(lineHeight, hint.height());
        line.append(item);
    }
    if (!line.isEmpty())
        placeLine();
    const QMargins margins = contentsMargins();
    // y began below the top margin, so adding the bottom margin gives the full height.
    return y + lineHeight - rect.y() + margins.bottom();
}

} // namespace vorodorez

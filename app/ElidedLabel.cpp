/*
 * Keeps the whole text apart from what the label shows. elide() rebuilds the shown text from the
 * current width and font after each change of text, size, font or style.
 */
#include "app/ElidedLabel.h"
#include "app/DisplayText.h"

#include <QEvent>

namespace vorodorez {

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent) {
    // An ignored width lets layouts squeeze the label below its text's width; elide() then
    // shortens the shown text to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString &text) {
    if (text == m_fullText)
        return;
    m_fullText = text;
    setToolTip(displaytext::plainToolTip(text));
    updateGeometry();
    elide();
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_fullText) + 2, fontMetrics().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide() {
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
    // Compared first, so a resize that leaves the result the same sets no text.
    if (shown != text())
        setText(shown);
}

} // namespace vorodorez

/*
 * Shows a path as a row of buttons with separators between them, in a FlowLayout that wraps.
 * setSegments reuses the buttons and separators made before; segmentButton and separator make more
 * only when a longer path needs them, and the surplus is hidden when the path is shorter. Each
 * button emits its own fixed index when clicked.
 */
#include "app/PathBar.h"
#include "app/AppStyle.h"
#include "app/AppTexts.h"
#include "app/DisplayText.h"
#include "app/FlowLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace vorodorez {

namespace {

// A long name keeps its start and its ending ("the-long-…-2024.tar.gz"); its tooltip has it whole.
constexpr int widestSegment = 260;

} // namespace

PathBar::PathBar(QWidget *parent) : QWidget(parent), m_layout(new FlowLayout(this, 2)) {
    setObjectName(QStringLiteral("pathBar"));
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QList<QWidget *> PathBar::buttons() const {
    return {m_buttons.cbegin(), m_buttons.cend()};
}

bool PathBar::setSegments(const QStringList &names) {
    // An unchanged list returns false early, so callers can skip further work.
    if (names == m_names)
        return false;
    m_names = names;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Separator i-1 sits between buttons i-1 and i: three names show buttons 0 to 2 and
        // separators 0 and 1.
        if (i > 0)
            separator(i - 1)->show();
        QToolButton *button = segmentButton(i);
        const QString shown = displaytext::visibleName(names.at(i));
        // Elided with the button's own font to at most widestSegment pixels.
        button->setText(button->fontMetrics().elidedText(shown, Qt::ElideMiddle, widestSegment));
        button->setToolTip(displaytext::plainToolTip(shown));
        // Only the last segment is marked current.
        button->setProperty("current", i == names.size() - 1);
        // The style sheet reads the property only when the style is applied again.
        button->style()->unpolish(button);
        button->style()->polish(button);
        button->show();
    }
    for (qsizetype i = names.size(); i < m_buttons.size(); ++i)
        m_buttons.at(i)->hide();
    // With n names the first n-1 separators are in use, so hiding starts at n-1; max keeps the
    // start at 0 for an empty list.
    for (qsizetype i = std::max<qsizetype>(names.size() - 1, 0); i < m_separators.size(); ++i)
        m_separators.at(i)->hide();
    return true;
}

QToolButton *PathBar::segmentButton(qsizetype index) {
    // Made in order, each new button after its separator, so the layout alternates button,
    // separator, button.
    while (m_buttons.size() <= index) {
        const qsizetype made = m_buttons.size();
        if (made > 0)
            separator(made - 1);
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("pathSegment%1").arg(made));
        appstyle::setRole(button, "pathSegment");
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // made is captured by value, so each button keeps its index as the list grows.
        connect(button, &QToolButton::clicked, this, [this, made] { Q_EMIT segmentClicked(made); });
        m_layout->addWidget(button);
        m_buttons.append(button);
    }
    return m_buttons.at(index);
}

QLabel *PathBar::separator(qsizetype index) {
    while (m_separators.size() <= index) {
        auto *label = new QLabel(apptexts::pathSeparator, this);
        appstyle::setRole(label, "muted");
        m_layout->addWidget(label);
        m_separators.append(label);
    }
    return m_separators.at(index);
}

} // namespace vorodorez

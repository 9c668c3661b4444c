#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace vorodorez {

class FlowLayout;

// Where the list is, one clickable segment per archive and folder: "outer.zip › inner.tar.gz › docs".
// A click tells which segment, counted from 0 at the left; the last one names the place shown.
class PathBar : public QWidget {
    Q_OBJECT
public:
    explicit PathBar(QWidget *parent = nullptr);

    // True when the segments changed.
    bool setSegments(const QStringList &names);
    const QStringList &segments() const { return m_names; }
    // The segments' buttons, left to right, hidden ones included.
    QList<QWidget *> buttons() const;

Q_SIGNALS:
    void segmentClicked(qsizetype index);

private:
    QToolButton *segmentButton(qsizetype index);
    QLabel *separator(qsizetype index);

    FlowLayout *m_layout;
    QStringList m_names;
    // Kept and reused: a click that changes the path must not delete the button it came from.
    QList<QToolButton *> m_buttons;
    QList<QLabel *> m_separators;
};

} // namespace vorodorez

#include "app/AppStyle.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace vorodorez::appstyle {

namespace {

// The scroll bar's width and a little air.
constexpr int scrollBarGutter = 14;

} // namespace

const QString &styleSheet() {
    static const QString sheet = QStringLiteral(R"(
QWidget#appWindow, QWidget#contentArea { background: #1e2024; }
QFrame#sidebar { background: #16181b; border-right: 1px solid #2a2e35; }
QLabel[role="brand"] { color: #7d8592; font-size: 10px; font-weight: 600; letter-spacing: 3px; }
QLabel[role="product"] { color: #e6e8eb; font-size: 16px; font-weight: 600; }
QLabel[role="sidebarNote"] { color: #7d8592; font-size: 11px; }
QToolButton[role="nav"] {
    color: #c3c8d0; background: transparent; border: none; border-radius: 8px;
    padding: 8px 10px; text-align: left; font-size: 13px;
}
QToolButton[role="nav"]:hover { background: #22262c; }
QToolButton[role="nav"]:checked { background: #263449; color: #ffffff; }
QLabel[role="title"] { font-size: 22px; font-weight: 600; color: #f1f3f5; }
QLabel[role="heading"] { font-size: 13px; font-weight: 600; color: #c3c8d0; }
QLabel[role="hero"] { font-size: 24px; font-weight: 600; color: #f1f3f5; }
QLabel[role="muted"] { color: #9aa1ac; }
QLabel[role="tile"] { background: #263449; border: 1px solid #33486a; border-radius: 22px; }
QPushButton {
    background: #2a2e35; color: #e6e8eb; border: 1px solid #3a3f47; border-radius: 8px;
    padding: 7px 14px; min-height: 20px;
}
QPushButton:hover { background: #323740; }
QPushButton:pressed { background: #262a30; }
QPushButton:disabled { color: #656c77; background: #24272c; border-color: #2e3238; }
QPushButton[role="primary"] { background: #3d8bfd; border-color: #3d8bfd; color: #ffffff; font-weight: 600; }
QPushButton[role="primary"]:hover { background: #5a9cff; }
QPushButton[role="primary"]:disabled { background: #2b3c57; border-color: #2b3c57; color: #8391a8; }
QPushButton[role="chip"] {
    background: transparent; border: 1px solid #3f4550; border-radius: 15px; padding: 5px 14px;
}
QPushButton[role="chip"]:hover { background: #262a30; }
QPushButton[role="chip"]:checked { background: #263f66; border-color: #3d8bfd; color: #ffffff; }
QPushButton[role="source"] { text-align: left; padding: 10px 14px; }
QPushButton[role="source"][chosen="true"] { border-color: #3d8bfd; }
QPushButton[role="entry"] {
    background: #23262b; border: 1px solid #2e3238; border-radius: 10px; padding: 0; text-align: left;
}
QPushButton[role="entry"]:hover { background: #282c32; border-color: #3a3f47; }
QFrame#banner { background: #1f2f46; border: 1px solid #2f4d78; border-radius: 10px; }
QFrame#banner QLabel { color: #e6eefb; }
QFrame#banner[failure="true"] { background: #3b2024; border: 1px solid #8a3a44; }
QFrame#banner QPushButton { padding: 5px 12px; }
QFrame[role="card"] { background: #23262b; border: 1px solid #2e3238; border-radius: 10px; }
QProgressBar { background: #2a2e35; border: none; border-radius: 3px; max-height: 6px; min-height: 6px; }
QProgressBar::chunk { background: #3d8bfd; border-radius: 3px; }
QTableView {
    background: #191b1f; alternate-background-color: #1c1f23; border: 1px solid #2a2e35;
    border-radius: 8px; selection-background-color: #263f66; selection-color: #ffffff;
}
QTableView::item { padding: 0 10px; border: none; }
QHeaderView::section {
    background: #1e2024; color: #9aa1ac; border: none; border-bottom: 1px solid #2a2e35;
    padding: 6px 13px; font-weight: 600;
}
QLineEdit {
    background: #16181b; border: 1px solid #3a3f47; border-radius: 8px; padding: 7px 10px;
    lineedit-password-character: 8226;
}
QLineEdit:focus { border-color: #3d8bfd; }
QComboBox {
    background: #2a2e35; color: #e6e8eb; border: 1px solid #3a3f47; border-radius: 8px;
    padding: 5px 10px; min-height: 20px;
}
QComboBox:hover { background: #323740; }
QComboBox:disabled { color: #656c77; background: #24272c; border-color: #2e3238; }
QComboBox::drop-down { border: none; width: 26px; }
QComboBox::down-arrow { image: url(:/app/chevron-down.png); width: 12px; height: 8px; }
QComboBox QAbstractItemView {
    background: #23262b; border: 1px solid #3a3f47; selection-background-color: #263f66; outline: none;
}
QToolButton[role="back"] { background: transparent; border: none; border-radius: 6px; padding: 3px; }
QToolButton[role="back"]:hover { background: #2a2e35; }
QToolButton[role="pathSegment"] {
    background: transparent; border: 1px solid transparent; border-radius: 6px; padding: 3px 6px; color: #c3c8d0;
}
QToolButton[role="pathSegment"]:hover { background: #2a2e35; color: #f1f3f5; }
QToolButton[role="pathSegment"][current="true"] { color: #f1f3f5; font-weight: 600; }
QToolButton[role="pathSegment"]:focus { border-color: #9cc2ff; }
QFrame[role="separator"] { background: #2a2e35; max-height: 1px; min-height: 1px; border: none; }
QScrollArea { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: #3a3f47; border-radius: 3px; min-height: 28px; margin: 0 2px; }
QScrollBar::handle:vertical:hover { background: #4a505a; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QScrollArea > QWidget > QWidget { background: transparent; }
QPushButton:focus, QComboBox:focus, QTableView:focus { border-color: #9cc2ff; }
QPushButton[role="chip"]:focus, QPushButton[role="source"]:focus, QPushButton[role="entry"]:focus {
    border-color: #9cc2ff;
}
QPushButton[role="primary"]:focus { border-color: #ffffff; }
QToolButton[role="back"]:focus { border: 1px solid #9cc2ff; padding: 2px; }
)");
    return sheet;
}

void setRole(QWidget *widget, const char *role) {
    widget->setProperty("role", QString::fromLatin1(role));
}

QScrollArea *scrollingPage(QWidget *content, QWidget *parent) {
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // Room for the scroll bar only while it shows, so a page that fits lines up with the banner above it.
    QObject::connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, content,
                     [content](int, int maximum) {
                         QLayout *layout = content->layout();
                         if (!layout)
                             return;
                         QMargins margins = layout->contentsMargins();
                         margins.setRight(maximum > 0 ? scrollBarGutter : 0);
                         if (margins != layout->contentsMargins())
                             layout->setContentsMargins(margins);
                     });
    return scroll;
}

} // namespace vorodorez::appstyle

/*
 * Holds the window's colour scheme and style. One table gives each named colour a dark and a light
 * value. A style-sheet template refers to those colours by name, and styleSheet substitutes them
 * for a chosen scheme. palette maps the same names onto QPalette roles. The scheme in use and the
 * desktop's darkness are kept in function-local statics that the no-argument overloads read. A
 * fixed list of foreground and background pairs is exposed for checking how colours sit on one
 * another.
 */
#include "app/AppStyle.h"

#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace vorodorez::appstyle {

namespace {

// The scroll bar's width and a little air.
constexpr int scrollBarGutter = 14;

// One named colour as 0xRRGGBB integers for each scheme. QColor::fromRgb reads them as fully
// opaque.
struct NamedColour {
    const char *name;
    QRgb dark;
    QRgb light;
};

// Every colour the window draws with, in both schemes. The style sheet refers to them as "@name".
constexpr NamedColour schemeColours[] = {
    {"surface", 0x1e2024, 0xf6f7f9},
    {"sidebar", 0x16181b, 0xeceef1},
    {"sidebarEdge", 0x2a2e35, 0xd5d9df},
    {"raised", 0x23262b, 0xffffff},
    {"button", 0x2a2e35, 0xffffff},
    {"buttonHover", 0x323740, 0xeef1f5},
    {"buttonPressed", 0x262a30, 0xe2e6ec},
    {"field", 0x16181b, 0xffffff},
    {"table", 0x191b1f, 0xffffff},
    {"tableAlt", 0x1c1f23, 0xf3f5f8},
    {"track", 0x16181b, 0xdde1e7},
    {"text", 0xe6e8eb, 0x1d2026},
    {"strongText", 0xf1f3f5, 0x111318},
    {"navText", 0xc3c8d0, 0x2b303a},
    {"navHover", 0x22262c, 0xe0e4ea},
    {"navChecked", 0x263449, 0xd3e2fa},
    {"navCheckedText", 0xffffff, 0x0b1f44},
    {"muted", 0x9aa1ac, 0x545c69},
    {"faint", 0x7d8592, 0x545c69},
    {"placeholder", 0x8e95a0, 0x5f6773},
    {"border", 0x7a808b, 0x7b8494},
    {"focus", 0x9cc2ff, 0x1f5fc4},
    {"accentFill", 0x2f6fd6, 0x2f6fd6},
    {"accentHover", 0x2a64c2, 0x2a64c2},
    {"onAccent", 0xffffff, 0xffffff},
    {"selection", 0x263f66, 0xcfe0fb},
    {"selectionText", 0xffffff, 0x0b1f44},
    {"disabledText", 0x656c77, 0x9aa1ac},
    {"disabledFill", 0x24272c, 0xeef0f3},
    {"disabledEdge", 0x2e3238, 0xd5d9df},
    {"primaryDisabledFill", 0x2b3c57, 0xc9d6ea},
    {"primaryDisabledText", 0x8391a8, 0x6f7c90},
    {"bannerFill", 0x1f2f46, 0xe3edfc},
    {"bannerEdge", 0x2f4d78, 0xa9c3ea},
    {"bannerText", 0xe6eefb, 0x0f2a52},
    {"failureFill", 0x3b2024, 0xfbe5e7},
    {"failureEdge", 0x8a3a44, 0xe3a3aa},
    {"failureText", 0xf6e4e6, 0x5c1620},
    {"cardEdge", 0x2e3238, 0xd5d9df},
    {"scrollHandle", 0x7a808b, 0x7b8494},
    {"scrollHandleHover", 0x9aa1ac, 0x545c69},
    {"safeText", 0x3fb950, 0x1e7a34},
    {"riskText", 0xf0a832, 0x8a5300},
};

// Every @word in this text must be a schemeColours name to be replaced; any other is left as
// written. The [role="…"] selectors match the property set by setRole, and the #name selectors
// match object names.
constexpr const char *sheetTemplate = R"(
QWidget#appWindow, QWidget#contentArea { background: @surface; }
QFrame#sidebar { background: @sidebar; border-right: 1px solid @sidebarEdge; }
QLabel { color: @text; }
QLabel[role="brand"] { color: @faint; font-size: 10px; font-weight: 600; letter-spacing: 3px; }
QLabel[role="product"] { color: @text; font-size: 16px; font-weight: 600; }
QLabel[role="sidebarNote"] { color: @faint; font-size: 11px; }
QToolButton[role="nav"] {
    color: @navText; background: transparent; border: 1px solid transparent; border-radius: 8px;
    padding: 7px 9px; text-align: left; font-size: 13px;
}
QToolButton[role="nav"]:hover { background: @navHover; }
QToolButton[role="nav"]:checked {
    background: @navChecked; color: @navCheckedText; border-left: 3px solid @accentFill; padding-left: 7px;
}
QToolButton[role="nav"]:focus { border-color: @focus; }
QLabel[role="title"] { font-size: 22px; font-weight: 600; color: @strongText; }
QLabel[role="heading"] { font-size: 13px; font-weight: 600; color: @navText; }
QLabel[role="hero"] { font-size: 24px; font-weight: 600; color: @strongText; }
QLabel[role="muted"] { color: @muted; }
QLabel[role="tile"] { background: @navChecked; border: 1px solid @cardEdge; border-radius: 22px; }
QPushButton {
    background: @button; color: @text; border: 1px solid @border; border-radius: 8px;
    padding: 7px 14px; min-height: 20px;
}
QPushButton:hover { background: @buttonHover; }
QPushButton:pressed { background: @buttonPressed; }
QPushButton:disabled { color: @disabledText; background: @disabledFill; border-color: @disabledEdge; }
QPushButton[role="primary"] { background: @accentFill; border-color: @accentFill; color: @onAccent; font-weight: 600; }
QPushButton[role="primary"]:hover { background: @accentHover; }
QPushButton[role="primary"]:disabled {
    background: @primaryDisabledFill; border-color: @primaryDisabledFill; color: @primaryDisabledText;
}
QPushButton[role="chip"] {
    background: transparent; border: 1px solid @border; border-radius: 15px; padding: 5px 14px;
}
QPushButton[role="chip"]:hover { background: @buttonHover; }
QPushButton[role="chip"]:checked { background: @selection; border-color: @accentFill; color: @selectionText; }
QPushButton[role="source"] { text-align: left; padding: 10px 14px; }
QPushButton[role="source"][chosen="true"] { border-color: @accentFill; }
QPushButton[role="entry"] {
    background: @raised; border: 1px solid @border; border-radius: 10px; padding: 0; text-align: left;
}
QPushButton[role="entry"]:hover { background: @buttonHover; }
QCheckBox { color: @text; spacing: 8px; }
QCheckBox::indicator {
    width: 14px; height: 14px; border: 1px solid @border; border-radius: 4px; background: @field;
}
QCheckBox::indicator:checked { background: @accentFill; border-color: @accentFill; }
QCheckBox::indicator:disabled { background: @disabledFill; border-color: @disabledEdge; }
QCheckBox:disabled { color: @disabledText; }
QCheckBox:focus { color: @text; }
QCheckBox::indicator:focus { border: 2px solid @focus; }
QFrame#banner { background: @bannerFill; border: 1px solid @bannerEdge; border-radius: 10px; }
QFrame#banner QLabel { color: @bannerText; }
QFrame#banner[failure="true"] { background: @failureFill; border: 1px solid @failureEdge; }
QFrame#banner[failure="true"] QLabel { color: @failureText; }
QFrame#banner QPushButton { padding: 5px 12px; }
QFrame[role="card"] { background: @raised; border: 1px solid @cardEdge; border-radius: 10px; }
QProgressBar { background: @track; border: none; border-radius: 3px; max-height: 6px; min-height: 6px; }
QProgressBar::chunk { background: @accentFill; border-radius: 3px; }
QTableView {
    background: @table; alternate-background-color: @tableAlt; color: @text; border: 1px solid @border;
    border-radius: 8px; selection-background-color: @selection; selection-color: @selectionText;
}
QTableView::item { padding: 0 10px; border: none; }
QHeaderView::section {
    background: @surface; color: @muted; border: none; border-bottom: 1px solid @cardEdge;
    padding: 6px 13px; font-weight: 600;
}
QLineEdit {
    background: @field; color: @text; border: 1px solid @border; border-radius: 8px; padding: 7px 10px;
    lineedit-password-character: 8226;
}
QLineEdit:disabled { color: @disabledText; background: @disabledFill; border-color: @disabledEdge; }
QLineEdit:focus { border-color: @focus; }
QComboBox {
    background: @button; color: @text; border: 1px solid @border; border-radius: 8px;
    padding: 5px 10px; min-height: 20px;
}
QComboBox:hover { background: @buttonHover; }
QComboBox:disabled { color: @disabledText; background: @disabledFill; border-color: @disabledEdge; }
QComboBox::drop-down { border: none; width: 26px; }
QComboBox::down-arrow { image: url(:/app/chevron-down.png); width: 12px; height: 8px; }
QComboBox QAbstractItemView {
    background: @raised; color: @text; border: 1px solid @border; selection-background-color: @selection;
    selection-color: @selectionText; outline: none;
}
QMenuBar { background: @sidebar; color: @text; }
QMenuBar::item { background: transparent; padding: 4px 10px; }
QMenuBar::item:selected { background: @selection; color: @selectionText; }
QMenu { background: @raised; color: @text; border: 1px solid @border; padding: 4px; }
QMenu::item { padding: 5px 24px 5px 14px; background: transparent; }
QMenu::item:selected { background: @selection; color: @selectionText; }
QMenu::item:disabled { color: @disabledText; background: transparent; }
QMenu::separator { height: 1px; background: @cardEdge; margin: 4px 8px; }
QToolButton[role="back"] { background: transparent; border: 1px solid transparent; border-radius: 6px; padding: 2px; }
QToolButton[role="back"]:hover { background: @buttonHover; }
QToolButton[role="pathSegment"] {
    background: transparent; border: 1px solid transparent; border-radius: 6px; padding: 3px 6px; color: @navText;
}
QToolButton[role="pathSegment"]:hover { background: @buttonHover; color: @strongText; }
QToolButton[role="pathSegment"][current="true"] { color: @strongText; font-weight: 600; }
QToolButton[role="pathSegment"]:focus { border-color: @focus; }
QFrame[role="separator"] { background: @cardEdge; max-height: 1px; min-height: 1px; border: none; }
QScrollArea { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: @scrollHandle; border-radius: 3px; min-height: 28px; margin: 0 2px; }
QScrollBar::handle:vertical:hover { background: @scrollHandleHover; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QScrollArea > QWidget > QWidget { background: transparent; }
QPushButton:focus, QComboBox:focus, QTableView:focus { border-color: @focus; }
QPushButton[role="chip"]:focus, QPushButton[role="source"]:focus, QPushButton[role="entry"]:focus {
    border-color: @focus;
}
QPushButton[role="primary"]:focus { border-color: @focus; }
QToolButton[role="back"]:focus { border: 1px solid @focus; }
QDialog { background: @surface; }
)";

// Which colour is drawn on which, and what it has to reach there.
const QList<ColourPair> &pairs() {
    using K = PairKind;
    // Built once on first use and handed out by reference through colourPairs. Each foreground and
    // background here is a key of schemeColours, so colour() resolves every one of them in either
    // scheme.
    static const QList<ColourPair> list{
        {QStringLiteral("text"), QStringLiteral("text"), QStringLiteral("surface"), K::text},
        {QStringLiteral("text on a card"), QStringLiteral("text"), QStringLiteral("raised"), K::text},
        {QStringLiteral("button text"), QStringLiteral("text"), QStringLiteral("button"), K::text},
        {QStringLiteral("hovered button"), QStringLiteral("text"), QStringLiteral("buttonHover"), K::text},
        {QStringLiteral("pressed button"), QStringLiteral("text"), QStringLiteral("buttonPressed"), K::text},
        {QStringLiteral("typed text"), QStringLiteral("text"), QStringLiteral("field"), K::text},
        {QStringLiteral("placeholder"), QStringLiteral("placeholder"), QStringLiteral("field"), K::text},
        {QStringLiteral("list row"), QStringLiteral("text"), QStringLiteral("table"), K::text},
        {QStringLiteral("alternate row"), QStringLiteral("text"), QStringLiteral("tableAlt"), K::text},
        {QStringLiteral("menu bar"), QStringLiteral("text"), QStringLiteral("sidebar"), K::text},
        {QStringLiteral("titles"), QStringLiteral("strongText"), QStringLiteral("surface"), K::text},
        {QStringLiteral("hovered segment"), QStringLiteral("strongText"), QStringLiteral("buttonHover"),
         K::text},
        {QStringLiteral("headings"), QStringLiteral("navText"), QStringLiteral("surface"), K::text},
        {QStringLiteral("sidebar entry"), QStringLiteral("navText"), QStringLiteral("sidebar"), K::text},
        {QStringLiteral("hovered entry"), QStringLiteral("navText"), QStringLiteral("navHover"), K::text},
        {QStringLiteral("current page"), QStringLiteral("navCheckedText"), QStringLiteral("navChecked"),
         K::text},
        {QStringLiteral("muted text"), QStringLiteral("muted"), QStringLiteral("surface"), K::text},
        {QStringLiteral("muted text on a card"), QStringLiteral("muted"), QStringLiteral("raised"), K::text},
        {QStringLiteral("sidebar note"), QStringLiteral("faint"), QStringLiteral("sidebar"), K::text},
        {QStringLiteral("main button"), QStringLiteral("onAccent"), QStringLiteral("accentFill"), K::text},
        {QStringLiteral("hovered main button"), QStringLiteral("onAccent"), QStringLiteral("accentHover"),
         K::text},
        {QStringLiteral("selection"), QStringLiteral("selectionText"), QStringLiteral("selection"), K::text},
        {QStringLiteral("notice"), QStringLiteral("bannerText"), QStringLiteral("bannerFill"), K::text},
        {QStringLiteral("failure notice"), QStringLiteral("failureText"), QStringLiteral("failureFill"),
         K::text},
        {QStringLiteral("safe archive"), QStringLiteral("safeText"), QStringLiteral("surface"), K::text},
        {QStringLiteral("risky archive"), QStringLiteral("riskText"), QStringLiteral("surface"), K::text},
        {QStringLiteral("control edge"), QStringLiteral("border"), QStringLiteral("surface"), K::control},
        {QStringLiteral("control edge on a card"), QStringLiteral("border"), QStringLiteral("raised"),
         K::control},
        {QStringLiteral("control edge by its fill"), QStringLiteral("border"), QStringLiteral("button"),
         K::control},
        {QStringLiteral("unchecked box"), QStringLiteral("border"), QStringLiteral("field"), K::control},
        {QStringLiteral("focus ring"), QStringLiteral("focus"), QStringLiteral("surface"), K::control},
        {QStringLiteral("focus ring on a card"), QStringLiteral("focus"), QStringLiteral("raised"),
         K::control},
        {QStringLiteral("focus ring in the sidebar"), QStringLiteral("focus"), QStringLiteral("sidebar"),
         K::control},
        {QStringLiteral("main button edge"), QStringLiteral("accentFill"), QStringLiteral("surface"),
         K::control},
        {QStringLiteral("checked box and chip"), QStringLiteral("accentFill"), QStringLiteral("field"),
         K::control},
        {QStringLiteral("progress"), QStringLiteral("accentFill"), QStringLiteral("track"), K::control},
        {QStringLiteral("scroll handle"), QStringLiteral("scrollHandle"), QStringLiteral("surface"),
         K::control},
        {QStringLiteral("hovered scroll handle"), QStringLiteral("scrollHandleHover"),
         QStringLiteral("surface"), K::control},
        {QStringLiteral("current page's mark"), QStringLiteral("accentFill"), QStringLiteral("sidebar"),
         K::control},
        {QStringLiteral("current page's place"), QStringLiteral("navChecked"), QStringLiteral("sidebar"),
         K::decoration},
        {QStringLiteral("disabled button"), QStringLiteral("disabledText"), QStringLiteral("disabledFill"),
         K::disabled},
        {QStringLiteral("disabled main button"), QStringLiteral("primaryDisabledText"),
         QStringLiteral("primaryDisabledFill"), K::disabled},
        {QStringLiteral("disabled menu item"), QStringLiteral("disabledText"), QStringLiteral("raised"),
         K::disabled},
        {QStringLiteral("disabled edge"), QStringLiteral("disabledEdge"), QStringLiteral("surface"),
         K::decoration},
        {QStringLiteral("sidebar edge"), QStringLiteral("sidebarEdge"), QStringLiteral("surface"),
         K::decoration},
        {QStringLiteral("card edge"), QStringLiteral("cardEdge"), QStringLiteral("surface"), K::decoration},
        {QStringLiteral("notice edge"), QStringLiteral("bannerEdge"), QStringLiteral("surface"),
         K::decoration},
        {QStringLiteral("failure edge"), QStringLiteral("failureEdge"), QStringLiteral("surface"),
         K::decoration},
    };
    return list;
}

// A case-sensitive linear search over the table; an unknown name gives null.
const NamedColour *find(const QString &name) {
    for (const NamedColour &entry : schemeColours)
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

// Empty until a palette is first noted. Only noteDesktopPalette sets it, and only while it is
// empty, so the first answer stays for the program's life.
std::optional<bool> &desktopDark() {
    static std::optional<bool> dark;
    return dark;
}

Scheme &current() {
    // Starts dark. setScheme only changes this value; the sheet and palette already applied stay
    // until they are rebuilt.
    static Scheme inUse = Scheme::dark;
    return inUse;
}

} // namespace

// An unknown name gives a default-constructed QColor, which is invalid. A known name gives the
// entry's dark or light value according to the scheme.
QColor colour(Scheme scheme, const QString &name) {
    const NamedColour *entry = find(name);
    if (!entry)
        return {};
    return QColor::fromRgb(scheme == Scheme::dark ? entry->dark : entry->light);
}

// Returned in table order, which styleSheet then re-sorts.
QStringList colourNames() {
    QStringList names;
    for (const NamedColour &entry : schemeColours)
        names.append(QLatin1String(entry.name));
    return names;
}

const QList<ColourPair> &colourPairs() {
    return pairs();
}

// Takes no scheme, so the same colours come back whichever scheme is in use.
QList<QColor> graphicColours() {
    return {mutedText, accent, amber, green, red, folderColor, fileColor};
}

// Names rather than colours: each is a schemeColours key that colour() resolves for either scheme.
QStringList graphicSurfaces() {
    return {QStringLiteral("surface"), QStringLiteral("sidebar"), QStringLiteral("raised"),
            QStringLiteral("table"), QStringLiteral("tableAlt")};
}

Scheme scheme() {
    return current();
}

void setScheme(Scheme scheme) {
    current() = scheme;
}

// Builds a fresh sheet on each call. Each @name becomes colour(scheme, name).name(), a "#rrggbb"
// string.
QString styleSheet(Scheme scheme) {
    QString sheet = QString::fromLatin1(sheetTemplate);
    // Longer names first, so "@text" never eats the start of "@textSomething".
    QStringList names = colourNames();
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // With the sort, @sidebarEdge is replaced before @sidebar. In the other order, @sidebar would
    // turn @sidebarEdge into the sidebar colour followed by "Edge". Names of equal length cannot
    // be prefixes of one another, so ties may fall in any order.
    for (const QString &name : std::as_const(names))
        sheet.replace(QLatin1Char('@') + name, colour(scheme, name).name());
    return sheet;
}

QString styleSheet() {
    return styleSheet(current());
}

// The threshold sits at the middle of QColor's 0–255 lightness scale. A window colour of lightness
// 40 counts as dark, one of 200 as light.
void noteDesktopPalette(const QPalette &palette) {
    if (!desktopDark())
        desktopDark() = palette.color(QPalette::Window).lightness() < 128;
}

// Notes the application palette only if nothing was noted before, so an earlier noteDesktopPalette
// call decides the answer. The optional is always filled before it is dereferenced.
bool desktopPaletteIsDark() {
    noteDesktopPalette(QGuiApplication::palette());
    return *desktopDark();
}

QColor schemeColour(const QString &name) {
    return colour(current(), name);
}

// setColor without a group applies to every colour group. The Disabled calls after it then
// override only the disabled text roles and Light.
QPalette palette(Scheme scheme) {
    const auto c = [scheme](const char *name) { return colour(scheme, QLatin1String(name)); };
    QPalette palette;
    palette.setColor(QPalette::Window, c("surface"));
    palette.setColor(QPalette::WindowText, c("text"));
    palette.setColor(QPalette::Base, c("field"));
    palette.setColor(QPalette::AlternateBase, c("tableAlt"));
    palette.setColor(QPalette::ToolTipBase, c("raised"));
    palette.setColor(QPalette::ToolTipText, c("text"));
    palette.setColor(QPalette::Text, c("text"));
    palette.setColor(QPalette::Button, c("button"));
    palette.setColor(QPalette::ButtonText, c("text"));
    palette.setColor(QPalette::BrightText, c("strongText"));
    palette.setColor(QPalette::Link, c("focus"));
    palette.setColor(QPalette::Highlight, c("selection"));
    palette.setColor(QPalette::HighlightedText, c("selectionText"));
    palette.setColor(QPalette::PlaceholderText, c("placeholder"));
    // The shades Fusion draws edges and etched text with: without them a disabled text is etched in white.
    palette.setColor(QPalette::Light, c("surface"));
    palette.setColor(QPalette::Midlight, c("buttonHover"));
    palette.setColor(QPalette::Mid, c("border"));
    palette.setColor(QPalette::Dark, c("border"));
    palette.setColor(QPalette::Shadow, c("sidebar"));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, c("disabledText"));
    palette.setColor(QPalette::Disabled, QPalette::Light, c("surface"));
    return palette;
}

// Stored as a string property named "role", which the sheet's [role="…"] selectors match. Qt does
// not re-evaluate property selectors on its own after a widget is styled, so the role is best set
// before the sheet applies.
void setRole(QWidget *widget, const char *role) {
    widget->setProperty("role", QString::fromLatin1(role));
}

QScrollArea *scrollingPage(QWidget *content, QWidget *parent) {
    // The content is resized to the viewport's width, so with the horizontal bar off, a page never
    // scrolls sideways.
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area itself is no stop of Tab: its controls are.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    // Room for the scroll bar only while it shows, so a page that fits lines up with the banner above it.
    QObject::connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, content,
                     [content](int, int maximum) {
                         // Connected with content as the context, so the connection ends when the
                         // content is destroyed. A content without a layout is left alone.
                         QLayout *layout = content->layout();
                         if (!layout)
                             return;
                         QMargins margins = layout->contentsMargins();
                         // A range maximum above zero means the page overflows and the bar shows.
                         // For example, a fitting page reports 0 and gets a right margin of 0,
                         // while a taller page gets 14.
                         margins.setRight(maximum > 0 ? scrollBarGutter : 0);
                         // The margins are set only when they differ, so an unchanged range causes
                         // no new layout pass.
                         if (margins != layout->contentsMargins())
                             layout->setContentsMargins(margins);
                     });
    return scroll;
}

} // namespace vorodorez::appstyle

/*
 * Gives a few widget classes their own accessibility interfaces through a factory that Qt consults
 * with each object's class name. Combo boxes are named by their label and report their text as a
 * value. Sidebar entries become selectable page tabs, the sidebar becomes a tab list and the
 * notice banner becomes an alert. Any other class gets null from the factory and so keeps Qt's
 * default reading. install registers the factory, and announce raises an Alert event for a widget.
 */
#include "app/AccessibleWidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace vorodorez::accessibility {

namespace {

// Each "&" found is removed, and the search resumes one past it, where the next character now
// sits. Traced: "Save && &Quit" loses the "&" at 5, skips the kept "&" at 5, then loses the one at
// 7, giving "Save & Quit".
QString withoutMnemonic(QString text) {
    // A lone "&" marks the mnemonic; "&&" is a real ampersand.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size(); at = text.indexOf(u'&', at + 1))
        text.remove(at, 1);
    return text;
}

// Qt names a combo box by its current value on this system; the value is read as its value, and the
// name is the label's.
class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The value always reads the current text. The name falls back to that text only when the base
    // reading yields no name.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->currentText();
        const QString own = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && own.isEmpty() ? box()->currentText() : own;
    }
    // The popup's list view is the only child, so the open list can be reached from the combo box.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    // expanded follows whether the popup view is currently visible.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both the show-menu and the press action open the popup.
    void doAction(const QString &action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

// A sidebar entry: a tab of the page list, selected while its page shows.
class PageTab final : public QAccessibleWidget {
public:
    explicit PageTab(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::PageTab) {}

    // Without an explicit name, the button's visible text is read with its mnemonic marker
    // removed.
    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && own.isEmpty() ? withoutMnemonic(button()->text()) : own;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        // The tab counts as selected exactly while its button is checked.
        state.selected = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override {
        if (action == pressAction())
            button()->click();
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// Changes only the role reported to Qt; every other reading is QAccessibleWidget's.
class Plain final : public QAccessibleWidget {
public:
    Plain(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// The class name is compared as Qt reports it, namespace included. The static casts rely on that
// name identifying the widget's type. Non-widgets and unlisted classes return null.
QAccessibleInterface *reading(const QString &className, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QComboBox"))
        return new NamedComboBox(static_cast<QComboBox *>(widget));
    if (className == QLatin1String("vorodorez::SidebarEntry"))
        return new PageTab(static_cast<QAbstractButton *>(widget));
    if (className == QLatin1String("vorodorez::Sidebar"))
        return new Plain(widget, QAccessible::PageTabList);
    if (className == QLatin1String("vorodorez::NoticeBanner"))
        return new Plain(widget, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void install() {
    // The function-local static runs the registration once, however often install is called.
    static const bool installed = [] {
        QAccessible::installFactory(&reading);
        return true;
    }();
    Q_UNUSED(installed);
}

void announce(QWidget *alert) {
    // Only the widget and the Alert kind are sent; the text itself is read through the widget's
    // interface.
    QAccessibleEvent event(alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace vorodorez::accessibility

/*
 * Makes the window active again after a dialog and puts keyboard focus on the remembered control.
 * Failing that, it uses the window's current focus widget, and failing that, the first control in
 * its tab chain that can take focus.
 */
#include "embedding/FocusReturn.h"

namespace vorodorez::focusreturn {

namespace {

bool canTakeFocus(const QWidget *widget, const QWidget *window) {
    // A control counts only while it belongs to this window and is visible, enabled and reachable
    // by Tab; a null QPointer fails the first test.
    return widget && widget->window() == window && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

QWidget *firstControl(QWidget *window) {
    // Walks the focus chain once round, stopping when it comes back to the window itself.
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if (canTakeFocus(next, window))
            return next;
    }
    return nullptr;
}

} // namespace

void giveBack(QWidget *window, const QPointer<QWidget> &focused) {
    // A null or hidden window is neither raised nor given focus.
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
    QWidget *target = canTakeFocus(focused, window) ? focused.data() : nullptr;
    if (!target) {
        QWidget *now = window->focusWidget();
        target = canTakeFocus(now, window) ? now : firstControl(window);
    }
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vorodorez::focusreturn

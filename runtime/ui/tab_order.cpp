#include "tab_order.h"

#include <QList>
#include <QWidget>

namespace rt {

namespace {

// The places a control takes in its window's focus chain: itself, with the control its focus goes to,
// or, for a control made of others that takes no focus itself, its inner controls.
QList<QWidget*> stopsOf(QWidget* control) {
    if (control->focusProxy() || control->focusPolicy() != Qt::NoFocus) return {control};
    QList<QWidget*> inner;
    for (QWidget* w = control->nextInFocusChain(); w != control; w = w->nextInFocusChain())
        if (control->isAncestorOf(w) && !w->focusProxy() && w->focusPolicy() != Qt::NoFocus) inner << w;
    return inner;
}

} // namespace

void setTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (!control) continue;
        for (QWidget* stop : stopsOf(control)) {
            if (previous) QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

} // namespace rt

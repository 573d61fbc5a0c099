/*
 * Gives a control its container's font and back colour, or its own when it has no container, and
 * keeps the focus through a host's brief disabling: a filter marks a focus lost while disabled and
 * restores it on re-enabling if no widget has the focus.
 */
#include "control.h"

#include <QApplication>
#include <QEvent>

namespace rt {

QFont Control::ambientFont() const {
    return parentWidget() ? parentWidget()->font() : font();
}

QColor Control::ambientBackColor() const {
    return (parentWidget() ? parentWidget()->palette() : palette()).color(QPalette::Window);
}

namespace {

class FocusKeeper : public QObject {
public:
    // Owned by the watched widget, so it is deleted with it.
    explicit FocusKeeper(QWidget* inner) : QObject(inner) { inner->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* inner = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn: lost_ = false; break;
        // Marked only when the widget is disabled at the time; an ordinary focus change clears the
        // mark.
        case QEvent::FocusOut: lost_ = !inner->isEnabled(); break;
        case QEvent::EnabledChange:
            if (lost_ && inner->isEnabled()) {
                lost_ = false;
                if (!QApplication::focusWidget() && inner->isVisible()) inner->setFocus(Qt::OtherFocusReason);
            }
            break;
        default: break;
        }
        return false;
    }

private:
    bool lost_ = false; // to the control's disabling
};

} // namespace

void keepFocusThroughDisabling(QWidget* inner) {
    new FocusKeeper(inner);
}

bool keepsFocusWhileDisabled(const QWidget& control) {
    const QWidget* container = control.parentWidget();
    return !control.isEnabled() && container && container->isEnabled() && control.isVisible();
}

} // namespace rt

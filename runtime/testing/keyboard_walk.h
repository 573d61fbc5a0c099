#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QList>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace rt {

// Whether the user sees `w`: shown, and some of it not covered by another control of its window.
inline bool seen(const QWidget* w) {
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) return false;
    QWidget* window = w->window();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const QPoint p(w->width() * (2 * i + 1) / 10, w->height() * (2 * j + 1) / 10);
            const QWidget* at = window->childAt(w->mapTo(window, p));
            if (at && (at == w || w->isAncestorOf(at))) return true;
        }
    return false;
}

// Where Tab is a character the text takes (or refuses): Ctrl+Tab leaves it.
inline bool tabIsText(const QWidget* w) {
    if (const auto* box = qobject_cast<const QTextEdit*>(w))
        return !box->tabChangesFocus() && !box->isReadOnly();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return !box->tabChangesFocus() && !box->isReadOnly();
    return false;
}

// The controls of `window` that the keyboard must reach: those that take the focus by Tab, enabled and
// seen, in the order they were made. A control whose focus goes to another is reached as that one.
inline QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && seen(w)) stops << w;
    }
    return stops;
}

// A control by its name, an element of a control array by its index too, and the class of those without.
inline QString controlName(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    for (const QWidget* c = w; c; c = c->parentWidget())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"))) {
            QString name = c->objectName();
            if (c->property("Index").isValid())
                name += QStringLiteral("(%1)").arg(c->property("Index").toInt());
            return c == w ? name : name + u'/' + QLatin1String(w->metaObject()->className());
        }
    return QLatin1String(w->metaObject()->className());
}

inline QStringList controlNames(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* w : controls) names << controlName(w);
    return names;
}

// One Tab (Shift+Tab backwards) at the control with the focus, Ctrl+Tab where Tab is text; gives the
// control that has the focus after it.
inline QWidget* pressTab(bool forward = true) {
    QWidget* at = QApplication::focusWidget();
    if (!at) return nullptr;
    Qt::KeyboardModifiers modifiers = forward ? Qt::NoModifier : Qt::ShiftModifier;
    if (tabIsText(at)) modifiers |= Qt::ControlModifier;
    QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// A control that the focus reached: seen and enabled when it had the focus.
struct Visit {
    QWidget* control;
    bool seen;
};

// From `first`, the controls that Tab (Shift+Tab) gives the focus to, one a press, until the focus is
// back at `first` or the presses are twice as many as the window has stops.
inline QList<Visit> walk(QWidget* first, bool forward) {
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QList<Visit> visits{{QApplication::focusWidget(), seen(first)}};
    const qsizetype limit = 2 * tabStops(first->window()).size() + 2;
    while (visits.size() <= limit) {
        QWidget* now = pressTab(forward);
        if (now == visits.first().control) break;
        visits.push_back({now, now && now->isEnabled() && seen(now)});
    }
    return visits;
}

inline QList<QWidget*> controlsOf(const QList<Visit>& visits) {
    QList<QWidget*> controls;
    for (const Visit& v : visits) controls << v.control;
    return controls;
}

// Tab from `first` visits no control twice, none that is not seen or not enabled, and comes back to
// `first`; Shift+Tab goes the same way back, and every control that takes the focus by Tab is reached
// one way or the other. Controls that turn others on or off as they take the focus (the grids and the
// arrows) may make a way round one control longer than the other: the order is compared on the
// controls both reach. A walk before the measured ones lets them do so once. Gives the order of Tab.
inline QStringList expectRoundTrip(QWidget* first) {
    QWidget* window = first->window();
    walk(first, true);
    QList<QWidget*> stops = tabStops(window);
    const QList<Visit> forward = walk(first, true);
    const QList<QWidget*> visited = controlsOf(forward);
    const QStringList order = controlNames(visited);
    EXPECT_EQ(QSet<QWidget*>(visited.begin(), visited.end()).size(), visited.size())
        << "a control had the focus twice, or kept it: " << order.join(u' ').toStdString();
    for (const Visit& v : forward)
        EXPECT_TRUE(v.seen) << controlName(v.control).toStdString() << " had the focus unseen or off, in "
                            << order.join(u' ').toStdString();
    QList<QWidget*> backward = controlsOf(walk(first, false));
    if (backward.size() > 1) std::reverse(backward.begin() + 1, backward.end());
    stops << tabStops(window);
    for (QWidget* stop : stops)
        EXPECT_TRUE(visited.contains(stop) || backward.contains(stop))
            << controlName(stop).toStdString() << " never reached: " << order.join(u' ').toStdString();
    QList<QWidget*> both = visited, back = backward;
    both.removeIf([&](QWidget* w) { return !backward.contains(w); });
    back.removeIf([&](QWidget* w) { return !visited.contains(w); });
    EXPECT_EQ(controlNames(back), controlNames(both))
        << "Shift+Tab does not go the way back: " << controlNames(backward).join(u' ').toStdString();
    return order;
}

} // namespace rt

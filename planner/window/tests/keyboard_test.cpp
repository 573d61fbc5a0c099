#include "planner/window/tests/main_window_fixture.h"
#include "runtime/outside/calendar/calendar_ids.h"
#include "runtime/outside/calendar/month_calendar.h"
#include "runtime/outside/tree/outside_tree.h"
#include "runtime/testing/keyboard_walk.h"
#include "runtime/value/date.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// The main window on a copy of sample1.lkc at Tuesday, January 5, 2027 (a plan of four resources, the
// first without a document; two more of its lesson in the browser, the first with a description and no
// document), shown offscreen and active, so that keys move the focus.
class WindowKeyboardTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        open();
        window->ChangeCurrentDate(rt::day(2027, 1, 5));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(WindowKeyboardTest, TabGoesOnceRoundEachViewAndShiftTabBack) {
    struct Case {
        const char* view;
        std::function<void(PlanX&)> show;
        QStringList order; // empty: not looked at beyond the round trip
    };
    const QList<Case> cases{
        {"day, the browser grid",
         [](PlanX&) {},
         {"opDayView", "cmdPrevDay", "cmdNextDay", "tabLesson", "dbgResources", "cmdNewResource",
          "tabObject/FixedWidthTabBar", "tabObject/rt::RichTextBox", "cmdInsertSpecial", "cmdScheduleLessons",
          "cmdRight", "cmdDown", "tabResource", "dbgAdditional", "cmdDescription"}},
        {"day, the chapter library", [](PlanX& w) { w.tabResource->setCurrentIndex(1); }, {}},
        {"day, the type library",
         [](PlanX& w) {
             w.tabResource->setCurrentIndex(1);
             w.opByType->click();
         },
         {}},
        {"day, the details", [](PlanX& w) { w.tabLesson->setCurrentIndex(1); }, {}},
        {"week", [](PlanX& w) { w.opWeekView->click(); }, {}},
        {"month", [](PlanX& w) { w.opMonthView->click(); }, {}},
        // The month's day boxes stay behind.
        {"day again", [](PlanX& w) { w.opDayView->click(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        c.show(*window);
        QCoreApplication::processEvents();
        const QList<QWidget*> stops = rt::tabStops(window.get());
        ASSERT_FALSE(stops.isEmpty());
        const QStringList order = rt::expectRoundTrip(stops.first());
        if (!c.order.isEmpty()) {
            EXPECT_EQ(order, c.order);
        }
    }
}

// Seen on the screen: a control with the focus looks other than without it, once the keyboard has
// moved the focus (the window then shows where it is).
TEST_F(WindowKeyboardTest, EveryControlWithTheFocusShowsIt) {
    for (QRadioButton* view : {window->opDayView, window->opWeekView, window->opMonthView}) {
        SCOPED_TRACE(view->objectName().toStdString());
        view->click();
        view->setFocus();
        rt::pressTab();
        const QList<QWidget*> stops = rt::tabStops(window.get());
        for (QWidget* w : stops) {
            w->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage focused = w->grab().toImage();
            (w == stops.first() ? stops.last() : stops.first())->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            EXPECT_NE(w->grab().toImage(), focused) << rt::controlName(w).toStdString() << " shows no focus";
        }
    }
}

// Keyboard only, the resource's description is reached from the browser's row.
TEST_F(WindowKeyboardTest, TabFromTheBrowserReachesTheDescriptionOfItsRow) {
    window->tabResource->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rt::pressTab(), window->dbgAdditional);
    EXPECT_EQ(rt::pressTab(), window->cmdDescription);
    EXPECT_EQ(window->LastResourceControl, window->dbgAdditional);
}

// The library shown is the only one the keyboard reaches; the other lies hidden under it.
TEST_F(WindowKeyboardTest, OnlyTheLibraryShownTakesTheFocus) {
    window->tabResource->setCurrentIndex(1);
    for (QRadioButton* library : {window->opChapter, window->opByType, window->opChapter}) {
        SCOPED_TRACE(library->objectName().toStdString());
        library->click();
        rt::OutsideTree* shown = library == window->opChapter ? window->pvChapter : window->pvType;
        rt::OutsideTree* other = shown == window->pvChapter ? window->pvType : window->pvChapter;
        EXPECT_FALSE(other->isVisible());
        window->tabResource->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(rt::pressTab(), shown->view());
        QWidget* next = rt::pressTab();
        EXPECT_TRUE(next == window->opChapter || next == window->opByType)
            << rt::controlName(next).toStdString();
    }
}

// The arrow keys move the date in the week view's cells and on both month calendars; the focus stays
// where the date is shown.
TEST_F(WindowKeyboardTest, ArrowKeysMoveTheDateInTheWeekAndMonthViews) {
    const auto jan = [](int d) { return rt::day(2027, 1, d); };
    struct Step {
        QRadioButton* view;
        std::function<QWidget*()> focus; // where the key goes: the focus is put there when it is not
        bool put;                        // already, or else must have followed there
        Qt::Key key;
        qint32 date;
    };
    PlanX& w = *window;
    const auto cell = [&w](int i) { return [&w, i]() -> QWidget* { return w.cCell[i]; }; };
    const auto calendar = [&w](int i) { return [&w, i]() -> QWidget* { return w.SSMonth1[i]; }; };
    const QList<Step> steps{
        {w.opWeekView, cell(1), true, Qt::Key_Right, jan(6)}, // from Tuesday's cell
        {w.opWeekView, cell(2), false, Qt::Key_Down, jan(7)},
        {w.opWeekView, cell(3), false, Qt::Key_Right, jan(8)},
        {w.opWeekView, cell(4), false, Qt::Key_Right, jan(11)}, // Friday to Monday, the next week shown
        {w.opWeekView, cell(0), false, Qt::Key_Left, jan(8)},
        {w.opWeekView, cell(4), false, Qt::Key_Up, jan(7)},
        {w.opWeekView, calendar(0), true, Qt::Key_Down, jan(14)},
        {w.opWeekView, calendar(0), false, Qt::Key_Right, jan(15)},
        {w.opMonthView, calendar(1), true, Qt::Key_Right, jan(18)},
        {w.opMonthView, calendar(1), false, Qt::Key_Up, jan(11)},
        {w.opMonthView, calendar(1), false, Qt::Key_PageDown, rt::day(2027, 2, 11)},
        {w.opMonthView, calendar(1), false, Qt::Key_Home, rt::day(2027, 2, 1)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(rt::dateFromDays(step.date).toString().toStdString());
        if (!step.view->isChecked()) step.view->click();
        if (step.put) step.focus()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), step.focus())
            << rt::controlName(QApplication::focusWidget()).toStdString();
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(CurrentLesson.LPDate, step.date);
    }
    EXPECT_EQ(rt::get(*window->SSMonth1[1], rt::ssMonthId::Date).toString(), "2/1/2027");
}

} // namespace

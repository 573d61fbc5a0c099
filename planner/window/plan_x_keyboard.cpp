// The window as the keyboard goes through it: the order in which Tab reaches the controls of each view,
// and the keys of the week view's cells.
#include "plan_x.h"

#include "controls/weekcell/WeekViewCellIds.h"
#include "planner/core/school_days.h"
#include "runtime/com/control.h"
#include "runtime/outside/calendar/month_calendar.h"
#include "runtime/outside/richtext/rich_text_box.h"
#include "runtime/outside/tree/outside_tree.h"
#include "runtime/ui/tab_order.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// As the views read: the view options and the day buttons above; then the lesson side from the top
// down, the arrows between, and the browser from the top down. Description comes last, so that
// Shift+Tab from the lesson grid reaches it with the grid as the resource it describes.
void PlanX::orderTabStops() {
    rt::setTabOrder({opDayView, opWeekView, opMonthView, cmdPrevDay, cmdNextDay,
                     // The day view.
                     tabLesson, dbgResources, cmdView[1], cmdNewResource, tabObject, rtbDetails,
                     cmdInsertSpecial, cmdScheduleLessons, cmdLeft, cmdRight, cmdUp, cmdDown, tabResource,
                     dbgAdditional, pvChapter, pvType, opChapter, opByType, cmdView[0], cmdDescription,
                     // The week view.
                     SSMonth1[0], cCell[0], cCell[1], cCell[2], cCell[3], cCell[4], cCell[5],
                     // The month view, its day boxes after it.
                     SSMonth1[1]});
}

// Left and Up go to the school day before the cell's, Right and Down to the one after, as the day
// buttons do; the focus follows to the cell of the new date, the one shown white.
void PlanX::cCell_KeyDown(qint16 index, qint16 keyCode, qint16 shift) {
    constexpr qint16 left = 37, up = 38, right = 39, down = 40;
    if (shift != 0) return;
    int step = 0;
    if (keyCode == left || keyCode == up) step = -1;
    if (keyCode == right || keyCode == down) step = 1;
    if (step == 0) return;
    const qint32 day = rt::get(*cCell[index], WeekViewCellId::CellDate).toDate();
    ChangeCurrentDate(AdjustForWeekend(day + step, step < 0));
    cCell[SelectedCellIndex]->setFocus(Qt::OtherFocusReason);
}

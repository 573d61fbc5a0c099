/*
 * Drives the planner's dialogs with real key presses under GoogleTest and Qt Test. The fixture
 * sets the current lesson day before each test, and afterwards clears the shared BlockedDays and
 * LessonQueue that the wizard writes, so no test leaks into the next. One test walks Tab round
 * every dialog and wizard page and back again; one presses Enter through the wizard; one picks
 * days on the calendars by keys and checks what gets stored.
 */
#include "modal_driver.h"
#include "planner/core/planner.h"
#include "planner/core/school_days.h"
#include "planner/data/course_database.h"
#include "planner/data/lesson_plans.h"
#include "planner/data/testing/course_fixture.h"
#include "planner/dialogs/about.h"
#include "planner/dialogs/class_info.h"
#include "planner/dialogs/delete_lesson.h"
#include "planner/dialogs/language.h"
#include "planner/dialogs/move_day.h"
#include "planner/dialogs/new_class.h"
#include "planner/dialogs/new_resource.h"
#include "planner/dialogs/open_app.h"
#include "planner/dialogs/print_options.h"
#include "planner/dialogs/qt_planner_dialogs.h"
#include "planner/dialogs/resource_details.h"
#include "planner/dialogs/schedule.h"
#include "planner/dialogs/special.h"
#include "runtime/outside/calendar/month_calendar.h"
#include "runtime/outside/tree/outside_tree.h"
#include "runtime/testing/keyboard_walk.h"
#include "runtime/testing/test_dates.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

using rt::day;

// The planner's dialogs on a copy of the worked class of January 2027 (plans on the 4th to the 8th and
// the 11th to the 14th, a special day on the 7th), at Tuesday the 12th; each shown and active, so that
// keys move the focus.
class DialogKeyboardTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        attach();
        ResetLessonRecord(CurrentLesson);
        // The wizard's start calendar opens on this day, because Form_Load reads LPDate.
        CurrentLesson.LPDate = day(2027, 1, 12);
    }
    void TearDown() override {
        // The value cmdOK_Click writes when no day is left out.
        BlockedDays = {0};
        LessonQueue.clear();
        CourseFixture::TearDown();
    }

    void activate(QWidget& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Enter at the control with the focus.
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    // The stacked layout shows one page at a time, so the visible page is the current one; when
    // none is visible, the result is nullptr.
    static QWidget* page(Schedule& wizard) {
        for (const char* name :
             {"picStartDate", "picLessonChoice", "picBrackwell", "picCustom", "picExceptDate"})
            if (auto* w = wizard.findChild<QWidget*>(name); w->isVisible()) return w;
        return nullptr;
    }
    static QPushButton* button(QWidget& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    }

    QtPlannerDialogs plannerDialogs{platform};
};

TEST_F(DialogKeyboardTest, TabGoesOnceRoundEachDialogAndShiftTabBack) {
    struct Case {
        const char* dialog;
        std::function<QWidget*()> make;
        QStringList order;
    };
    // Builds a factory that makes a new wizard and runs steps on it before it is shown, so the
    // wizard starts on a given page.
    const auto wizardOn = [this](std::function<void(Schedule&)> steps) {
        return [this, steps] {
            auto* wizard = new Schedule(msg, loop);
            steps(*wizard);
            return wizard;
        };
    };
    // Clicks Next directly, whatever has the focus.
    const auto next = [](Schedule& w) { button(w, "cmdNext")->click(); };
    // The wizard's button stops on the choice page, where OK is disabled.
    const QStringList wizardButtons{"cmdHelp", "cmdPrev", "cmdNext", "cmdCancel"};
    const QList<Case> cases{
        {"OpenApp", [] { return new OpenApp; }, {"opUseExisting", "cmdOK", "cmdCancel"}},
        {"NewClass",
         [this] { return new NewClass(msg, platform.dialogs); },
         {"txtTeacher", "txtClass", "txtSubject", "txtComments", "cmdOK", "cmdSpecial", "cmdCancel"}},
        {"ClassInfo",
         [] { return new ClassInfo; },
         {"txtTeacher", "txtClass", "txtSubject", "txtComments", "cmdOK", "cmdCancel"}},
        {"Special",
         [this] { return new Special(msg, plannerDialogs); },
         {"SSMonth1", "cboSpecial", "Text1", "cmdAdd", "cmdClose", "cmdHelp"}},
        {"DeleteLesson", [] { return new DeleteLesson; }, {"opClearDay", "cmdOK", "cmdCancel"}},
        {"MoveDay", [] { return new MoveDay; }, {"opReplace", "cmdOK", "cmdCancel"}},
        {"NewResource",
         [this] { return new NewResource(msg); },
         {"txtTitle", "lbTypes", "txtMinutes", "txtDescription", "cmdOK", "cmdCancel"}},
        {"ResourceDetails",
         [] { return new ResourceDetails; },
         {"txtTitle", "txtType", "txtTime", "txtDescription", "cmdOK"}},
        {"PrintOptions",
         [this] { return new PrintOptions(msg, platform.dialogs); },
         {"opPrint(1)", "chkResources(1)", "cmdPrint", "cmdOK", "cmdCancel"}},
        {"Language", [] { return new Language; }, {"Command1(1)", "Command1(2)", "Command1(0)"}},
        {"the wizard's start date", wizardOn([](Schedule&) {}),
         QStringList{"calStart", "cboDays", "cmdHelp", "cmdNext", "cmdCancel"}},
        {"the wizard's choice", wizardOn(next), QStringList{"optLessonChoice(0)"} + wizardButtons},
        {"the wizard's course lessons", wizardOn([next](Schedule& w) { next(w), next(w); }),
         QStringList{"List1", "cmdDel", "pvtBrackwell/QTreeWidget", "cmdHelp", "cmdPrev", "cmdCancel"}},
        {"the wizard's custom lesson", wizardOn([next](Schedule& w) {
             next(w);
             // Chooses the custom lesson option by its Index property, so the second Next goes to
             // page 3.
             for (auto* option : w.findChildren<QRadioButton*>("optLessonChoice"))
                 if (option->property("Index").toInt() == 1) option->click();
             next(w);
         }),
         QStringList{"txtCustTitle", "Check1", "cmdHelp", "cmdPrev", "cmdCancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Each dialog is owned here and deleted at the end of its round; SCOPED_TRACE names any
        // dialog that fails.
        std::unique_ptr<QWidget> dialog(c.make());
        activate(*dialog);
        const QList<QWidget*> stops = rt::tabStops(dialog.get());
        ASSERT_FALSE(stops.isEmpty());
        // The walk starts at the first tab stop, and the names it passes must match the case's
        // list.
        EXPECT_EQ(rt::expectRoundTrip(stops.first()), c.order);
    }
    QWidget owner;
    // The About box comes from its own showAbout with an owner, so it is checked outside the table
    // and deleted by hand.
    QPointer<frmAbout> about = frmAbout::showAbout(&owner);
    activate(*about);
    EXPECT_EQ(rt::expectRoundTrip(rt::tabStops(about).first()), (QStringList{"rtb1", "cmdOK"}));
    delete about;
}

// Enter presses the button in front of Next and OK, page by page, wherever the focus is.
TEST_F(DialogKeyboardTest, EnterGoesOnThroughTheWizard) {
    Schedule wizard(msg, loop);
    activate(wizard);
    wizard.findChild<rt::MonthCalendar*>("calStart")->setFocus(Qt::TabFocusReason);
    // Enter presses Next, which has been in front since Form_Load, even though the calendar has
    // the focus.
    enter();
    EXPECT_EQ(page(wizard)->objectName(), "picLessonChoice");
    // The first option is checked from the start, so Next goes on to the course lesson queue.
    enter();
    EXPECT_EQ(page(wizard)->objectName(), "picBrackwell");
    auto* tree = wizard.findChild<rt::OutsideTree*>("pvtBrackwell")->view();
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentItem(tree->topLevelItem(4)); // a lesson of the course's top level
    // Adding a lesson turns Next on, and Enter then presses it.
    button(wizard, "cmdAdd")->click();
    enter();
    EXPECT_EQ(page(wizard)->objectName(), "picExceptDate");
    button(wizard, "cmdPrev")->setFocus(Qt::TabFocusReason);
    // With the focus on Prev, Enter still presses OK, the default button in front; a result of 0
    // marks a queue.
    enter();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.Result(), 0);
}

// The calendars take the keys: the special day goes on the day chosen by them, and the wizard's
// start day and the days it leaves out are chosen by them too.
TEST_F(DialogKeyboardTest, TheCalendarsChooseTheirDaysByKeys) {
    ModalDriver noDialog; // a day with a plan would ask first: no dialog is to show
    Special special(msg, plannerDialogs);
    activate(special);
    auto* calendar = special.findChild<rt::MonthCalendar*>("SSMonth1");
    calendar->setFocus(Qt::TabFocusReason);
    // One week down and two days right from the current lesson day lands nine days on, which is
    // the day whose plan is checked.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(calendar, key);
    // Adds the special day on the day chosen in the calendar.
    button(special, "cmdAdd")->click();
    LessonPlanRecord rec;
    ASSERT_TRUE(GetLessonPlanForDate(day(2027, 1, 21), rec));
    EXPECT_EQ(rec.TreeID, -666);

    Schedule wizard(msg, loop);
    activate(wizard);
    auto* start = wizard.findChild<rt::MonthCalendar*>("calStart");
    start->setFocus(Qt::TabFocusReason);
    // PageDown moves one month on; End goes to that month's last day that is not a disabled
    // weekend, the date checked next.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End}) QTest::keyClick(start, key);
    EXPECT_EQ(wizard.calStart(), day(2027, 2, 26));
    // Two clicks of Next reach the queue page, which needs a lesson before Next moves on to the
    // days to leave out.
    for (int i = 0; i < 2; ++i) button(wizard, "cmdNext")->click();
    auto* tree = wizard.findChild<rt::OutsideTree*>("pvtBrackwell")->view();
    tree->setCurrentItem(tree->topLevelItem(4));
    button(wizard, "cmdAdd")->click();
    button(wizard, "cmdNext")->click();
    auto* except = wizard.findChild<rt::MonthCalendar*>("calExcept");
    except->setFocus(Qt::TabFocusReason);
    // Space picks the start day the calendar opens on; two presses of Right pass over the disabled
    // weekend to the second weekday after it, which Space adds.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(except, key);
    button(wizard, "cmdOK")->click();
    // BlockedDays holds exactly the two days chosen.
    EXPECT_EQ(BlockedDays, (QList<qint32>{day(2027, 2, 26), day(2027, 3, 2)}));
}

} // namespace

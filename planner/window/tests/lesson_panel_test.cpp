/*
 * Drives the main window's lesson panel on a copied class file, with the window shown and active
 * so that focus changes raise their events, as a user would through grids, buttons, menus, keys
 * and the tab control. Each test picks a day with showDay and then acts by clicking, typing or
 * emitting the grids' signals directly. Results are read back three ways: rows turns a grid's
 * model into strings, buttons gives the seven shared buttons' states, and plan or direct SQL on
 * the class file gives what was stored. Several tests clear the msg or plannerDialogs recorders
 * before acting, so that only their own messages and dialogs are checked.
 */
#include "controls/tab/ctlTabIds.h"
#include "planner/core/class_files.h"
#include "planner/core/testing/scripted_dialogs.h"
#include "planner/data/course_database.h"
#include "planner/data/resource_lookups.h"
#include "planner/data/testing/course_fixture.h"
#include "planner/data/testing/query_rows.h"
#include "planner/dialogs/tests/modal_driver.h"
#include "planner/window/plan_x.h"
#include "planner/window/tests/main_window_fixture.h"
#include "runtime/clock.h"
#include "runtime/com/control.h"
#include "runtime/dao/engine.h"
#include "runtime/outside/grid/grid_model.h"
#include "runtime/outside/richtext/rich_text_box.h"
#include "runtime/testing/test_dates.h"
#include "runtime/testing/typed_keys.h"
#include "shared/course_settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <string_view>

namespace {

// The main window on a copy of sample1.lkc, shown offscreen so that focus moves raise their events.
// January 2027: the 4th holds three resources (one of the teacher's own), the 5th a heading and two
// rows of one sort order, the 6th none, the 11th every resource of its course lesson.
class LessonPanelTest : public MainWindowTest {
protected:
    // The base set-up runs first because it makes the window used below. The class is opened only
    // after the window is active, so the focus-driven rules and LastResourceControl already work
    // while the first day is shown.
    void SetUp() override {
        MainWindowTest::SetUp();
        file = classFixture("sample1.lkc");
        window->show();
        window->activateWindow();
        // Focus-in and focus-out events reach only an active window, and the button rules depend
        // on them, so a window that never becomes active stops the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        openClass();
        // Cleared so that messages raised while opening the class do not count toward any test's
        // message checks.
        msg.shown.clear();
    }

    void openClass() {
        // An ASSERT inside a helper ends only the helper, not the test. The loop tests therefore
        // see a failed open only through their own checks that follow.
        OpenClassFile(planner, file);
        ASSERT_EQ(ClassFilePath, file);
    }
    void TearDown() override {
        // The window goes first, while the course fixture it works against is still alive. The
        // pinned today and the recorded class path are then reset, so the next test starts from
        // neither.
        window.reset();
        rt::setToday(std::nullopt);
        ClassFilePath.clear();
        CourseFixture::TearDown();
    }

    // The day view of a date: its plan in the lesson panel.
    void showDay(int day) { window->ChangeCurrentDate(rt::day(2027, 1, day)); }

    // Each row's visible cells joined by "|", a heading row marked "*".
    static QStringList rows(const rt::BoundGrid* grid) {
        // A hidden column is skipped, so a row reads as its visible cells only.
        QStringList out;
        const QAbstractItemModel& m = *grid->model();
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m.columnCount(); ++c)
                if (!grid->isColumnHidden(c)) cells << m.index(r, c).data().toString();
            // The heading flag is read from column 1. For example, the 5th's heading with no
            // minutes reads "*Wind Warm-Up|" and a plain row reads "Wind Quiz|10".
            out << (m.index(r, 1).data(rt::GridModel::HeaderRowRole).toBool() ? "*" : "") + cells.join('|');
        }
        return out;
    }

    // cmdLeft, cmdRight, cmdUp, cmdDown, cmdView(0), cmdView(1), cmdDescription: "+" on, "-" off.
    QString buttons() const {
        // The buttons read in a fixed order. On the 4th, "-+-+-++" means left off, right on, up
        // off, down on, view(0) off, view(1) on and description on.
        QString s;
        for (const QPushButton* b : {window->cmdLeft, window->cmdRight, window->cmdUp, window->cmdDown,
                                     window->cmdView[0], window->cmdView[1], window->cmdDescription})
            s += b->isEnabledTo(window->picDayView) ? u'+' : u'-';
        return s;
    }

    QStringList plan() const {
        // The ResourceIDs of the current lesson in display order. LessonItemID breaks ties between
        // rows with the same SortOrder, so the order is stable. On the 4th the result is 1, 3, 0,
        // with 0 as the teacher's own resource.
        return QueryRows(QStringLiteral("SELECT ResourceID FROM LessonResources WHERE LessonPlanID=%1 "
                                        "ORDER BY SortOrder, LessonItemID")
                             .arg(CurrentLesson.LessonPlanID));
    }

    void selectRow(rt::BoundGrid* grid, int row, int column = 1) {
        // Focus comes first, and the events are processed so that the grid's focus-in rule runs
        // before the row changes. The row change then applies the rule for that row. Column 1 is
        // the default and column 2 holds the minutes.
        grid->setFocus();
        QCoreApplication::processEvents();
        grid->setCurrentIndex(grid->model()->index(row, column));
    }

    // The first tab's page, found by its text.
    QTextEdit* firstPage() {
        // The pages carry no names, so a marker text is written into tab 1 and the QTextEdit
        // showing it is found by that text.
        rt::call(*window->tabObject, ctlTabId::SetText, {rt::Value::integer(1), QStringLiteral("first")});
        QTextEdit* first = nullptr;
        for (QTextEdit* page : window->tabObject->findChildren<QTextEdit*>())
            if (page->toPlainText() == "first") first = page;
        // The page is emptied and the dirty flag reset, so later typing is the page's whole
        // content and the only cause of ObjectivesDirty. When no page matched, nullptr is returned
        // and the callers' ASSERT stops the test.
        if (first) first->clear();
        window->ObjectivesDirty = false;
        return first;
    }

    // The first objective of the 4th's plan as the class file holds it.
    QString storedObjective1() const {
        // The file is opened apart from the window, so this reads what was committed, not what the
        // window still holds.
        rt::Database classFile = rt::DBEngine::instance().workspace().openDatabase(file);
        return classFile.openSql("SELECT Objective1 FROM LessonPlans WHERE LessonPlanID=1")
            .field(0)
            .toString();
    }

    bool boldAt(const QString& text) const {
        // find returns the first occurrence only. On the 5th, "10 mins." first occurs on Wind
        // Quiz's line, and that occurrence is the one checked.
        const QTextCursor found = window->rtbDetails->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        return found.charFormat().fontWeight() >= QFont::Bold;
    }

    // The path of the per-test copy of sample1.lkc. It is used to reopen the class and to read it
    // directly.
    QString file;
};

// One expected day. lesson and browser hold rows in the format rows() gives, time holds the total
// label, and a null pane skips the details check, as on the 11th.
struct PanelCase {
    int day;
    QStringList lesson, browser;
    QString time, pane;
};

TEST_F(LessonPanelTest, ThePanelShowsThePlanTheBrowserTheTotalAndTheDetails) {
    // Only plan rows count toward the total. On the 4th it is 10+15+10 = 35; on the 5th it is
    // 20+10+05 = 35, because the heading carries no minutes and the browser's 15 is not counted;
    // on the 11th it is 10+15 = 25. The minutes show with two digits, such as "05".
    const PanelCase cases[] = {
        {4,
         {"Air Takes Up Space: Teacher Notes|10", "Cup in a Tub|15", "My balloon worksheet|10"},
         {"Bubbles Video|"},
         "35 minutes",
         "Air Takes Up Space: Teacher Notes\t10 mins.\r\nBackground and set-up for the lesson.\r\n\r\n"
         "Cup in a Tub\t15 mins.\r\n\r\n\r\nMy balloon worksheet\t10 mins.\r\nMade by the teacher.\r\n\r\n"},
        {5,
         {"*Wind Warm-Up|", "  Wind Vane Build  |20", "Wind Quiz|10", "Wind sock video|05"},
         {"Pinwheel Test|00", "Extra: Air Cannon|15"},
         "35 minutes",
         "Wind Warm-Up\r\n  Wind Vane Build  \t20 mins.\r\n   \r\n\r\nWind Quiz\t10 mins.\r\nFive questions "
         "on "
         "wind.\r\n\r\nWind sock video\t05 mins.\r\n\r\n\r\n"},
        {6, {}, {}, "0 minutes", ""},
        {11, {"Cloud Types Guide|10", "Cloud Match-Up|15"}, {}, "25 minutes", {}},
    };
    for (const PanelCase& c : cases) {
        showDay(c.day);
        EXPECT_EQ(rows(window->dbgResources), c.lesson) << c.day;
        EXPECT_EQ(rows(window->dbgAdditional), c.browser) << c.day;
        EXPECT_EQ(window->lblTime->text(), c.time) << c.day;
        if (!c.pane.isNull()) {
            EXPECT_EQ(window->rtbDetails->text(), c.pane) << c.day;
        }
        // With an empty browser, view(0) at index 4 and description at the last index must both be
        // off.
        if (c.browser.isEmpty()) {
            EXPECT_EQ(buttons().mid(4, 1) + buttons().right(1), "--") << c.day;
        }
    }
    showDay(5);
    // Headings and titles are bold in the details, while minutes and descriptions stay plain.
    EXPECT_TRUE(boldAt("Wind Warm-Up"));
    EXPECT_TRUE(boldAt("Wind Quiz"));
    EXPECT_FALSE(boldAt("10 mins."));
    EXPECT_FALSE(boldAt("Five questions"));
    // Removed from the plan, the heading is a bold row without minutes in the browser.
    selectRow(window->dbgResources, 0);
    // cmdRight takes the selected plan row out of the plan and into the browser.
    window->cmdRight->click();
    EXPECT_EQ(rows(window->dbgAdditional),
              (QStringList{"*Wind Warm-Up|", "Pinwheel Test|00", "Extra: Air Cannon|15"}));
}

TEST_F(LessonPanelTest, ANullTitleReadsAsEmpty) {
    showDay(6);
    // The chapter branch "Weather Log Pages" gives a resource whose title is Null.
    window->DragItemID = 120;
    emit window->dbgResources->dragDrop("pvChapter");
    EXPECT_EQ(plan(), QStringList{"40"});
    // The Null title shows as an empty cell, and the details line starts straight with the tab
    // before the minutes.
    EXPECT_EQ(rows(window->dbgResources), QStringList{"|10"});
    EXPECT_EQ(window->rtbDetails->text(), "\t10 mins.\r\nPrintable blank weather log.\r\n\r\n");
    // The empty list shows that the Null title raised no message.
    EXPECT_EQ(texts(), QStringList{});
}

TEST_F(LessonPanelTest, MinutesTypedIntoTheLessonGrid) {
    // Each case gives the keys typed into the minutes cell and the value stored, the value shown,
    // the total and the messages expected.
    struct Case {
        const char* name;
        QList<int> keys;
        QString stored, shown, time;
        QStringList messages;
    };
    const QString refused = "Enter the minutes as a number from 0 to 32767.";
    // Every case starts from 10 minutes, so the total is 35 before typing. A value of 5 gives
    // 5+15+10 = 30, 7 gives 32 and an emptied cell stores 0 for 25. 40000 is above 32767, so it is
    // refused, 10 stays and the total stays 35. The letter and the minus are dropped by the key
    // filter tested below.
    const Case cases[] = {
        {"letter dropped", {'a', '5', Qt::Key_Return}, "5", "05", "30 minutes", {}},
        {"minus dropped", {'-', '7', Qt::Key_Return}, "7", "07", "32 minutes", {}},
        {"emptied", {Qt::Key_Backspace, Qt::Key_Return}, "0", "00", "25 minutes", {}},
        {"too many", {'4', '0', '0', '0', '0', Qt::Key_Return}, "10", "10", "35 minutes", {refused}},
    };
    for (const Case& c : cases) {
        // This resets the row that the previous case changed, so the cases do not depend on one
        // another.
        CourseDB.execute("UPDATE LessonResources SET Duration=10 WHERE LessonItemID=1");
        msg.shown.clear();
        showDay(4);
        selectRow(window->dbgResources, 0, 2);
        rt::typeKeys(c.keys);
        EXPECT_EQ(QueryRows("SELECT Duration FROM LessonResources WHERE LessonItemID=1"),
                  QStringList{c.stored})
            << c.name;
        // The shown value is read from column 2 of the grid model, which holds the minutes.
        EXPECT_EQ(window->dbgResources->model()->index(0, 2).data().toString(), c.shown) << c.name;
        EXPECT_EQ(window->lblTime->text(), c.time) << c.name;
        EXPECT_EQ(texts(), c.messages) << c.name;
    }
    // Ctrl+V pastes nothing into the lesson grid; elsewhere it is noted for the Edit menu.
    clipboard.setText("55");
    selectRow(window->dbgResources, 0, 2);
    // The key goes to the focused editor inside the grid, not to the grid widget itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The Duration is still 10, so the paste changed nothing.
    EXPECT_EQ(QueryRows("SELECT Duration FROM LessonResources WHERE LessonItemID=1"), QStringList{"10"});
    EXPECT_FALSE(window->CtrlVTyped);
    window->rtbDetails->setFocus();
    QTest::keyClick(window->rtbDetails, Qt::Key_V, Qt::ControlModifier);
    // Only outside the lesson grid is Ctrl+V recorded. Any following key, such as this A, clears
    // the record again.
    EXPECT_TRUE(window->CtrlVTyped);
    QTest::keyClick(window->rtbDetails, Qt::Key_A);
    EXPECT_FALSE(window->CtrlVTyped);
}

// Each key as the grid hands it on: a digit of another script would go into the minutes as its
// character.
TEST_F(LessonPanelTest, OnlyTheDigitsZeroToNineReachTheMinutes) {
    // '²', Arabic-Indic 3, Devanagari 0, Thai 3, fullwidth 5.
    const std::pair<int, int> keys[] = {{'0', '0'}, {'9', '9'}, {8, 8},     {27, 27},   {'-', 0},   {'a', 0},
                                        {0xb2, 0},  {0x663, 0}, {0x966, 0}, {0xe53, 0}, {0xff15, 0}};
    for (const auto& [typed, passed] : keys) {
        // Each key goes to the handler in a one-element argument list. The handler replaces the
        // code with 0 to swallow a key, so the value read back afterwards shows what passes:
        // digits and the control codes 8 and 27 pass, everything else becomes 0.
        rt::Args keyAscii{rt::Value::integer(qint16(typed))};
        emit window->dbgResources->keyPress(keyAscii);
        EXPECT_EQ(keyAscii[0].toInt16(), passed) << typed;
    }
}

TEST_F(LessonPanelTest, AddRemoveAndReorderThroughButtonsDoubleClicksAndDrops) {
    showDay(4);
    // The 4th's plan before any change: two course resources and the teacher's own.
    const QStringList start{"1", "3", "0"};
    ASSERT_EQ(plan(), start);

    selectRow(window->dbgAdditional, 0);
    // A double-click on a browser row appends it to the plan. The row is stored without minutes,
    // so it shows "0" and not "00".
    emit window->dbgAdditional->dblClick();
    EXPECT_EQ(plan(), (QStringList{"1", "3", "0", "4"}));
    EXPECT_EQ(rows(window->dbgResources).last(), "Bubbles Video|0"); // stored without minutes
    EXPECT_EQ(rows(window->dbgAdditional), QStringList{});
    EXPECT_TRUE(window->rtbDetails->text().endsWith("Bubbles Video\r\n\r\n\r\n"));
    // After an addition the focus rests on the plan grid.
    EXPECT_EQ(window->dbgResources, QApplication::focusWidget());

    // This moves the data control's current record to resource 4, so the double-click on the plan
    // acts on that row without a selection in the grid.
    window->datResources.findFirst("ResourceID", rt::Value::longInt(4));
    emit window->dbgResources->dblClick();
    EXPECT_EQ(plan(), start);
    EXPECT_EQ(rows(window->dbgAdditional), QStringList{"Bubbles Video|"});
    // With the addition undone, the total is back to the 4th's 35.
    EXPECT_EQ(window->lblTime->text(), "35 minutes");

    // A drop from the browser onto the plan adds the current browser row.
    emit window->dbgResources->dragDrop("dbgAdditional");
    EXPECT_EQ(plan(), (QStringList{"1", "3", "0", "4"}));
    for (const char* other : {"dbgResources", "cmdLeft", "lblTime"}) {
        // A drop from any other source is ignored on either grid: on the plan from itself, cmdLeft
        // or lblTime, and on the browser from pvType, cmdLeft or lblTime.
        emit window->dbgResources->dragDrop(other);
        emit window->dbgAdditional->dragDrop(other == QStringLiteral("dbgResources") ? "pvType" : other);
    }
    EXPECT_EQ(plan(), (QStringList{"1", "3", "0", "4"}));
    window->datResources.findFirst("ResourceID", rt::Value::longInt(4));
    // A drop from the plan onto the browser removes the row again.
    emit window->dbgAdditional->dragDrop("dbgResources");
    EXPECT_EQ(plan(), start);

    selectRow(window->dbgAdditional, 0);
    // cmdLeft acts on the grid named here, so the browser is set as the target outright.
    window->LastResourceControl = window->dbgAdditional;
    window->cmdLeft->click();
    EXPECT_EQ(plan(), (QStringList{"1", "3", "0", "4"}));
    // Row 3 is the resource just appended, and cmdRight takes it back out.
    selectRow(window->dbgResources, 3);
    window->cmdRight->click();
    EXPECT_EQ(plan(), start);

    // Reorder: the first row cannot go up, the last cannot go down; a moved row stays selected.
    selectRow(window->dbgResources, 0);
    // On the first row the up button is off and the down button is on.
    EXPECT_EQ(buttons().mid(2, 2), "-+");
    selectRow(window->dbgResources, 2);
    EXPECT_EQ(buttons().mid(2, 2), "+-");
    selectRow(window->dbgResources, 1);
    // Row 1 moved down swaps with the teacher's own row, so the plan becomes 1, 0, 3, and the
    // selection follows the row to index 2.
    window->cmdDown->click();
    EXPECT_EQ(plan(), (QStringList{"1", "0", "3"}));
    EXPECT_EQ(rows(window->dbgResources).last(), "Cup in a Tub|15");
    EXPECT_EQ(window->dbgResources->currentIndex().row(), 2);
    EXPECT_EQ(buttons().mid(2, 2), "+-"); // now the last row
    // A move disables the window while it runs, and this checks the window is enabled afterwards.
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    window->cmdUp->click();
    EXPECT_EQ(plan(), start);
    EXPECT_EQ(rows(window->dbgResources)[1], "Cup in a Tub|15");
    EXPECT_EQ(window->dbgResources->currentIndex().row(), 1);

    // Removing the last row sends the focus to the browser.
    showDay(11);
    // The 11th has two rows, so removing row 0 twice empties its plan.
    for (int n = 0; n < 2; ++n) {
        selectRow(window->dbgResources, 0);
        window->cmdRight->click();
    }
    EXPECT_EQ(plan(), QStringList{});
    EXPECT_EQ(window->dbgAdditional, QApplication::focusWidget());
}

TEST_F(LessonPanelTest, ButtonRulesFollowTheFocusAndTheSelectedRow) {
    struct Case {
        const char* step;
        // Each act builds on the state the previous case left, such as the day shown, so the order
        // of the table matters.
        std::function<void()> act;
        QString buttons; // left, right, up, down, view(0), view(1), description
    };
    const Case cases[] = {
        // The grid's focus sets the buttons for the row it lands on: this one has a description.
        {"plan, first row", [&] { showDay(4), selectRow(window->dbgResources, 0); }, "-+-+-++"},
        {"plan, PDF row", [&] { selectRow(window->dbgResources, 1); }, "-+++-+-"},
        {"plan, own resource after it", [&] { selectRow(window->dbgResources, 2); },
         "-++---"
         "-"},
        {"browser, no PDF", [&] { selectRow(window->dbgAdditional, 0); }, "+------"},
        {"browser, PDF and description", [&] { showDay(5), selectRow(window->dbgAdditional, 1); }, "+---+-+"},
        {"browser, description only", [&] { selectRow(window->dbgAdditional, 0); }, "+-----+"},
        {"plan with a description", [&] { selectRow(window->dbgResources, 2); }, "-+++-++"},
        {"empty plan",
         [&] {
             // Focus on the browser and then on the empty plan grid turns every button off, the
             // browser's addition rule included.
             showDay(6);
             selectRow(window->dbgAdditional, 0);
             selectRow(window->dbgResources, 0);
         },
         "-------"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(buttons(), c.buttons) << c.step;
    }
    // The resource a shared button acts on is the row of the grid that last lost the focus.
    showDay(4);
    selectRow(window->dbgResources, 1);
    // The details box takes the focus, but LastResourceControl keeps the plan grid that lost it.
    // Text commands such as Paste Text follow LastTextControl instead.
    window->rtbDetails->setFocus();
    EXPECT_EQ(window->LastResourceControl, window->dbgResources);
    EXPECT_EQ(window->LastTextControl, window->rtbDetails);
    EXPECT_TRUE(window->mnuEditPasteText->isEnabled());
}

// The day view shows the plan's objectives on the tabs and takes input only on a day with a plan.
TEST_F(LessonPanelTest, TheDayViewFillsTheTabsAndTakesInputOnlyForADayWithAPlan) {
    rt::Control& tab = *window->tabObject;
    // The second argument is passed as false to every GetText call in this test.
    const auto text = [&tab](qint16 k) {
        return rt::call(tab, ctlTabId::GetText, {rt::Value::integer(k), rt::Value::boolean(false)})
            .toString();
    };
    showDay(4); // SAMPLE1 has two course tabs; the local tab is the third
    // Filling the tabs is nothing typed; what was typed is written before they are filled again.
    EXPECT_FALSE(window->ObjectivesDirty);
    // The flag is set by hand; RefreshView writes and clears it before it fills the tabs again.
    window->ObjectivesDirty = true;
    window->RefreshView();
    EXPECT_FALSE(window->ObjectivesDirty);
    EXPECT_EQ(text(2), "Predict, observe and explain.");
    EXPECT_EQ(text(3), "Use the rain barrel by the school garden.");
    // Tab 4 gathers the objectives under headings, which is why containment is checked rather than
    // equality.
    EXPECT_TRUE(text(4).contains("SKILLS\r\nPredict, observe and explain.")) << text(4).toStdString(); // All
    EXPECT_TRUE(rt::get(tab, ctlTabId::TEnabled).toBool());
    EXPECT_TRUE(window->cmdNewResource->isEnabledTo(window->picDayView));

    // With no plan on the 15th, the tabs and cmdNewResource are disabled and LastResourceControl
    // moves to the browser.
    showDay(15); // no plan
    EXPECT_EQ(text(3), "");
    EXPECT_FALSE(rt::get(tab, ctlTabId::TEnabled).toBool());
    EXPECT_FALSE(window->cmdNewResource->isEnabledTo(window->picDayView));
    EXPECT_EQ(window->LastResourceControl, window->dbgAdditional);
    EXPECT_EQ(rows(window->dbgResources), QStringList{});
    EXPECT_EQ(window->lblTime->text(), "0 minutes");
}

TEST_F(LessonPanelTest, ObjectivesAreReadFromTheTabsTheCourseHas) {
    rt::Control& tab = *window->tabObject;
    for (const qint16 n : {0, 2, 4, 6}) {
        CourseSettings.NumObjectiveTabs = n;
        // The local tab always follows the course tabs, and every tab from 1 to n+1 is given "text
        // k".
        CourseSettings.LocalTabIndex = qint16(n + 1);
        window->InitTabs();
        for (qint16 k = 1; k <= n + 1; ++k)
            rt::call(tab, ctlTabId::SetText, {rt::Value::integer(k), QStringLiteral("text %1").arg(k)});
        LessonPlanRecord rec;
        rec.Objective1 = rec.Objective2 = rec.Objective3 = rec.Objective4 = rec.Objective5 =
            QStringLiteral("kept");
        window->ReadObjectiveTabs(rec);
        const QStringList read{rec.Objective1.toString(), rec.Objective2.toString(),
                               rec.Objective3.toString(), rec.Objective4.toString(),
                               rec.Objective5.toString()};
        // With n course tabs, Objective1 and upward come from tabs 1 to n and Objective5 from the
        // local tab. For n = 2: tabs 1 and 2, then kept, kept, then tab 3. For n = 0 only
        // Objective5 is read. With six tabs the first four reach the record and Objective5 keeps
        // its value.
        const QStringList expected = n == 0   ? QStringList{"kept", "kept", "kept", "kept", "text 1"}
                                     : n == 2 ? QStringList{"text 1", "text 2", "kept", "kept", "text 3"}
                                     : n == 4 ? QStringList{"text 1", "text 2", "text 3", "text 4", "text 5"}
                                              : QStringList{"text 1", "text 2", "text 3", "text 4", "kept"};
        EXPECT_EQ(read, expected) << n;
    }
}

// Every way that shows the plan's objectives again or leaves them writes what was typed first; a menu
// command or a button pressed by code moves no focus, so the tabs' own save on leaving never ran.
TEST_F(LessonPanelTest, ObjectivesTypedIntoATabReachTheClassFileOnEveryWayOnOrAway) {
    plannerDialogs.printOptions.result = 2;
    // Factories that return a deferred press or trigger, so each way can be listed before it runs.
    const auto click = [](QAbstractButton* b) { return [b] { b->click(); }; };
    const auto trigger = [](QAction* a) { return [a] { a->trigger(); }; };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"View > Day View", trigger(window->mnuViewDay)},
        {"View > Week View", trigger(window->mnuViewWeek)},
        {"View > Month View", trigger(window->mnuViewMonth)},
        {"week option", click(window->opWeekView)},
        {"month option", click(window->opMonthView)},
        {"week view, then the day option",
         [&] {
             window->mnuViewWeek->trigger();
             window->opDayView->click();
         }},
        {"week view, then a week cell",
         [&] {
             window->mnuViewWeek->trigger();
             QTest::mouseClick(window->cCell[1], Qt::LeftButton);
         }},
        {"month view, then a day",
         [&] {
             window->mnuViewMonth->trigger();
             QTest::mouseClick(window->txtMV[5]->viewport(), Qt::LeftButton);
         }},
        {"Previous Day", click(window->cmdPrevDay)},
        {"Next Day", click(window->cmdNextDay)},
        {"Insert Special Day", click(window->cmdInsertSpecial)},
        {"Make Lesson Plans, cancelled", click(window->cmdScheduleLessons)},
        {"Edit > Make Lesson Plans, cancelled", trigger(window->mnuEditMakeLesson)},
        {"the first resource viewed, its language asked",
         [&] {
             // Pressing cmdView(1) on that row opens the language question, which the scripted
             // dialogs log.
             window->LastResourceControl = window->dbgResources; // its first row has a Spanish document
             emit window->cmdView[1]->clicked();
             EXPECT_TRUE(plannerDialogs.log.contains("Language"));
         }},
        {"a resource moved down", [&] { emit window->cmdDown->clicked(); }},
        {"File > Print", trigger(window->mnuFilePrint)},
        {"Edit > Copy Lesson Plan", trigger(window->mnuEditCopyLesson)},
        {"Edit > Cut Lesson Plan, then Paste on the emptied day",
         [&] {
             window->mnuEditCutLesson->trigger();
             window->mnuEditPasteLesson->trigger();
         }},
        {"Edit > Paste Lesson Plan, insert",
         [&] {
             // The scripted move-day dialog answers 1, so the paste lands on a day that already
             // has a plan.
             plannerDialogs.moveDayResults = {1};
             window->mnuEditPasteLesson->trigger();
         }},
        {"File > Close", trigger(window->mnuFileClose)},
        {"File > Exit", trigger(window->mnuFileExit)},
        {"close box", [&] { window->close(); }},
        {"a recent file", trigger(window->mnuLRU[0])},
    };
    for (const auto& [way, act] : ways) {
        // A way that closed the class or ended the program leaves the tables detached, so the
        // class is opened again.
        if (!ClassTablesAttached) openClass();
        // Pasting needs a copied plan, so when the Edit menu's paste is disabled, the 5th's plan
        // is copied first.
        if (!window->mnuEditPasteLesson->isEnabled()) {
            showDay(5);
            window->mnuEditCopyLesson->trigger();
        }
        showDay(4);
        window->mnuViewDay->trigger();
        QTextEdit* page = firstPage();
        ASSERT_NE(page, nullptr);
        page->setFocus();
        // Each way types its own name, so its write can be found apart from every other way's
        // write.
        QTest::keyClicks(page, way);
        ASSERT_TRUE(window->ObjectivesDirty) << way;
        // Cleared so that the language check above sees only this way's dialogs.
        plannerDialogs.log.clear();
        act();
        EXPECT_FALSE(window->ObjectivesDirty) << way;
        // A fresh handle on the file reads what was committed. Exactly one LessonPlans row must
        // hold the typed name as its Objective1.
        rt::Database classFile = rt::DBEngine::instance().workspace().openDatabase(file);
        EXPECT_EQ(
            classFile
                .openSql(QStringLiteral("SELECT COUNT(*) FROM LessonPlans WHERE Objective1 = '%1'").arg(way))
                .field(0)
                .toInt32(),
            1)
            << way;
    }
}

// Objectives that cannot be written never hold the teacher in the class: the error is told once, then
// the class closes, or the program ends with the class tables unlinked.
TEST_F(LessonPanelTest, ObjectivesThatCannotBeWrittenAreToldOnceAndTheClassStillCloses) {
    const QString update = "qUpdateLessonObjectives", away = "qUpdateLessonObjectivesAway";
    // This renames a stored query in the course database, so a write through the old name fails
    // with error 3265.
    const auto rename = [](const QString& from, const QString& to) {
        CourseDB.execute(QString("UPDATE _queries SET name = '%1' WHERE name = '%2'").arg(to, from));
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File > Close", [&] { window->mnuFileClose->trigger(); }},
        {"File > Exit", [&] { window->mnuFileExit->trigger(); }},
        {"close box", [&] { window->close(); }},
    };
    const QString course = GetCoursePath(platform, "SAMPLE1");
    for (const auto& [way, act] : ways) {
        if (!ClassTablesAttached) openClass();
        // The update query is restored before the day is shown, so showing the 4th and the
        // previous objectives write without error.
        rename(away, update);
        showDay(4);
        QTextEdit* page = firstPage();
        ASSERT_NE(page, nullptr);
        QTest::keyClicks(page, way);
        ASSERT_TRUE(window->ObjectivesDirty) << way;
        // The query is broken only after the typing, so the failure meets the closing way alone.
        rename(update, away);
        msg.shown.clear();
        ended = false;
        act();
        // Exactly one message is shown, even though the failed write lies on the path of every
        // way.
        ASSERT_EQ(msg.shown.size(), 1) << way;
        EXPECT_TRUE(msg.shown[0].text.startsWith("Run-time error '3265':")) << way;
        EXPECT_FALSE(window->ObjectivesDirty) << way;
        EXPECT_FALSE(ClassTablesAttached) << way;
        const bool closing = way == std::string_view("File > Close");
        // Exit and the close box end the program; File > Close does not, and it clears the class
        // path instead.
        EXPECT_EQ(ended, !closing) << way;
        if (closing) {
            EXPECT_TRUE(ClassFilePath.isEmpty());
        }
        rt::Database courseFile = rt::DBEngine::instance().workspace().openDatabase(course);
        // Whichever way the class closes, the class's LessonPlans table is no longer linked into
        // the course database.
        EXPECT_FALSE(courseFile.tableDefExists("LessonPlans")) << way;
        courseFile.close();
    }
}

// The tab control's focus is that of the whole control: moving between its pages is no focus change;
// leaving it writes the objectives into the plan.
TEST_F(LessonPanelTest, LeavingTheTabsWritesTheObjectives) {
    showDay(4);
    QTextEdit* page = firstPage();
    ASSERT_NE(page, nullptr);
    page->setFocus();
    // LastTextControl becomes the tab control as a whole, not the page that holds the focus.
    EXPECT_EQ(window->LastTextControl, window->tabObject);
    for (QAction* item : {window->mnuEditCopyText, window->mnuEditCutText, window->mnuEditPasteText})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    const QString before = storedObjective1();
    QTest::keyClicks(page, "Wind");
    // This moves between pages inside the control, which is not a change of focus, so nothing is
    // written yet.
    for (QTextEdit* other : window->tabObject->findChildren<QTextEdit*>())
        if (other != page && other->isVisible()) other->setFocus();
    EXPECT_TRUE(window->mnuEditCopyText->isEnabled());
    EXPECT_EQ(storedObjective1(), before);
    window->rtbDetails->setFocus();
    // Leaving for the details box writes the text. firstPage emptied the page, so the stored value
    // is exactly "Wind".
    EXPECT_EQ(storedObjective1(), "Wind");
    EXPECT_FALSE(window->mnuEditCopyText->isEnabled());
    EXPECT_EQ(window->LastTextControl, window->rtbDetails);
}

// Each look-up starts from a fresh record: the teacher's own resource after a row with a document
// shows empty details, not that row's.
TEST_F(LessonPanelTest, TheDetailsDialogShowsTheResourceOfTheLastResourceControl) {
    showDay(5);
    QStringList shown;
    const auto read = [&shown](QWidget& dialog) {
        shown << QStringList{control<QLineEdit>(dialog, "txtTitle")->text(),
                             control<QLineEdit>(dialog, "txtTime")->text(),
                             control<QLineEdit>(dialog, "txtType")->text(),
                             control<QPlainTextEdit>(dialog, "txtDescription")->toPlainText()}
                     .join('|');
        click("cmdOK")(dialog);
    };
    ModalDriver driver;
    // The three handlers answer the three details dialogs in order. Each reads the fields and
    // presses OK.
    driver.then(read).then(read).then(read);
    // Browser row 1 is "Extra: Air Cannon".
    selectRow(window->dbgAdditional, 1);
    window->LastResourceControl = window->dbgAdditional;
    emit window->cmdDescription->clicked();
    // On the 5th, plan row 0 is the heading, so row 2 is "Wind Quiz".
    selectRow(window->dbgResources, 2);
    window->LastResourceControl = window->dbgResources;
    emit window->cmdDescription->clicked();
    // LastResourceControl is still the plan grid from the previous step.
    selectRow(window->dbgResources, 3);
    emit window->cmdDescription->clicked();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown.value(0).section('|', 0, 1), "Extra: Air Cannon|15");
    EXPECT_TRUE(shown.value(0).endsWith("|A box with a hole shoots rings of air."));
    EXPECT_EQ(shown.value(1).section('|', 0, 1), "Wind Quiz|10");
    // Every field is empty and the time reads "00", so nothing carried over from the Wind Quiz
    // record.
    EXPECT_EQ(shown.value(2), "|00||");
}

TEST_F(LessonPanelTest, AnErrorInAMoveIsToldAndTheWindowIsEnabledAgain) {
    showDay(4);
    selectRow(window->dbgResources, 2);
    // The 4th has three rows, so row 2 is the last one.
    emit window->cmdDown->clicked(); // the last row has no next one
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts()[0].startsWith("Run-time error '3021':")) << texts()[0].toStdString();
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    // The failed move is told once, re-enables the window and leaves the plan order as it was.
    EXPECT_EQ(plan(), (QStringList{"1", "3", "0"}));
}

// Without the tab control's library the window is told why and runs without objective tabs.
TEST_F(LessonPanelTest, WithoutTheTabControlTheWindowRunsWithoutTabs) {
    // A separate settings file registers only the cell library, so a window built against it
    // cannot create the tab control.
    rt::registerLibraries(path("cells only.ini"), {CVCELL_OCX});
    rt::IniSettings cellsOnly(path("cells only.ini"));
    rt::ComponentRegistry components(cellsOnly);
    // The constructor reports error 429 and goes on with no tabObject.
    PlanX without(planner, components);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts()[0].startsWith("Run-time error '429':")) << texts()[0].toStdString();
    EXPECT_EQ(without.tabObject, nullptr);
    // With no tab control, InitTabs and CommitObjectives still run, and CommitObjectives clears
    // the dirty flag.
    without.InitTabs();
    without.ObjectivesDirty = true;
    without.CommitObjectives();
    EXPECT_FALSE(without.ObjectivesDirty);
}

TEST_F(LessonPanelTest, ANewResourceWithoutMinutesIsStoredWithZeroAndTypeZero) {
    showDay(6);
    ModalDriver driver;
    // Only a title is typed, so the minutes and the type are left empty.
    driver.then([](QWidget& dialog) {
        control<QLineEdit>(dialog, "txtTitle")->setText("Nature walk");
        click("cmdOK")(dialog);
    });
    window->cmdNewResource->click();
    EXPECT_TRUE(driver.done());
    // The empty minutes and the absent type are both stored as 0.
    EXPECT_EQ(
        QueryRows(QStringLiteral("SELECT Title, Duration, TypeID FROM LessonResources WHERE LessonPlanID=%1")
                      .arg(CurrentLesson.LessonPlanID)),
        QStringList{"Nature walk|0|0"});
    // The minutes are padded to two digits in the grid, so 0 shows as "00".
    EXPECT_EQ(rows(window->dbgResources), QStringList{"Nature walk|00"});
}

// The type list offers the course library's resource types, none chosen at first; the type chosen is
// stored with the resource, by which the printed plan names it as it names a course resource's.
TEST_F(LessonPanelTest, ANewResourceOffersTheCoursesTypesAndStoresTheOneChosen) {
    showDay(6);
    QStringList offered;
    bool noneChosen = false;
    ModalDriver driver;
    driver.then([&](QWidget& dialog) {
        auto* types = control<QListWidget>(dialog, "lbTypes");
        // The list is read before the dialog is touched, so the order and the empty selection are
        // those the dialog opened with.
        for (int row = 0; row < types->count(); ++row) offered << types->item(row)->text();
        noneChosen = types->selectedItems().isEmpty();
        control<QLineEdit>(dialog, "txtTitle")->setText("Cloud film");
        // The type is chosen by its text, so the test holds whatever row Video appears in.
        if (auto found = types->findItems("Video", Qt::MatchExactly); !found.isEmpty())
            found.front()->setSelected(true);
        click("cmdOK")(dialog);
    });
    window->cmdNewResource->click();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(offered, (QStringList{"Teacher Guide", "Activity Sheet", "Video", "Assessment"}));
    EXPECT_TRUE(noneChosen);
    const QStringList stored =
        QueryRows(QStringLiteral("SELECT Title, TypeID FROM LessonResources WHERE LessonPlanID=%1")
                      .arg(CurrentLesson.LessonPlanID));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0], "Cloud film|3");
    // The stored TypeID is the course library's id for Video, and the printed plan names the
    // resource through that id.
    EXPECT_EQ(GetTypeName(3), "Video");
}

} // namespace

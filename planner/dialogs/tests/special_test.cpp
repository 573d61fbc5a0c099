/*
 * Drives the special-day dialog against the fixture class and checks three things: the plan rows
 * it writes to LessonPlans, what it tells through the recorded message box, and how the dialog
 * factory owns and places its windows. SetUp points the current lesson at Tuesday 12 January 2027
 * and builds the dialog only after that, so the dialog opens on that date. Modal windows opened
 * during a test are answered by steps queued with driver.then, in the order those windows appear.
 * Rows are read back with SQL rather than through the dialog, so each check sees what reached the
 * class's tables.
 */
#include "modal_driver.h"
#include "planner/core/planner.h"
#include "planner/core/school_days.h"
#include "planner/data/course_database.h"
#include "planner/data/lesson_plans.h"
#include "planner/data/testing/course_fixture.h"
#include "planner/dialogs/qt_planner_dialogs.h"
#include "planner/dialogs/special.h"
#include "runtime/outside/calendar/month_calendar.h"
#include "runtime/testing/test_dates.h"
#include "runtime/value/date.h"
#include "shared/course_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {

using rt::day;

// The special-day dialog on a copy of the worked class of January 2027: plans on the 4th to the 8th
// and the 11th to the 14th, a special day on the 7th.
class SpecialTest : public CourseFixture {
protected:
    // The order matters here: Special takes the current lesson's date when it is built, so LPDate
    // is set first. AppTitle becomes the title of the refusal and failure messages. The blocked
    // 20th lets tests see whether an insert empties BlockedDays.
    void SetUp() override {
        CourseFixture::SetUp();
        attach();
        ResetLessonRecord(CurrentLesson);
        CurrentLesson.LPDate = day(2027, 1, 12);
        CourseSettings.AppTitle = "Sample Course";
        BlockedDays = {day(2027, 1, 20)};
        special = std::make_unique<Special>(msg, plannerDialogs);
    }
    void TearDown() override {
        // Fails a test that queued a step no modal window used. The dialog is destroyed before the
        // fixture takes the class away, and BlockedDays goes back to {0}.
        EXPECT_TRUE(driver.done());
        special.reset();
        BlockedDays = {0};
        CourseFixture::TearDown();
    }

    // Chooses the day, type and comment and clicks Add.
    void add(qint32 date, const QString& type, const QString& comment) {
        special->findChild<rt::MonthCalendar*>("SSMonth1")->setDate(date);
        special->findChild<QComboBox*>("cboSpecial")->setCurrentText(type);
        special->findChild<QLineEdit*>("Text1")->setText(comment);
        special->findChild<QPushButton*>("cmdAdd")->click();
    }
    // The plans of a date, "TreeID Title" each, in the order of their ids.
    QStringList plansOn(qint32 date) {
        QStringList out;
        // The date goes into the SQL as a #-delimited ISO literal such as #2027-01-15#. Ordering
        // by id keeps the list stable for comparison.
        rt::Recordset rs =
            CourseDB.openSql("SELECT TreeID, Title FROM LessonPlans WHERE LPDate=#" +
                             rt::dateFromDays(date).toString(Qt::ISODate) + "# ORDER BY LessonPlanID");
        for (; !rs.eof(); rs.moveNext())
            out << rs.field("TreeID").toString() + u' ' + rs.field("Title").toString();
        return out;
    }
    // Counts the rows of all dates, so a replace leaves the count unchanged and an insert that
    // moves a plan on adds one.
    int planCount() { return CourseDB.openSql("SELECT * FROM LessonPlans").recordCount(); }

    ModalDriver driver;
    QtPlannerDialogs plannerDialogs{platform};
    std::unique_ptr<Special> special; // loads with the current date
};

TEST_F(SpecialTest, LoadsItsTextsTypesAndTheCurrentDate) {
    EXPECT_EQ(special->windowTitle(), "Insert Special Day");
    EXPECT_FALSE(special->windowIcon().isNull());
    const QStringList labels{"Select the date of the special day:", "Type of special day:", "Comment:"};
    // The three captions share the name Label1 and are told apart by index.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(control<QLabel>(*special, "Label1", i)->text(), labels[i]);
    EXPECT_EQ(control<QPushButton>(*special, "cmdAdd")->text(), "&Add");
    EXPECT_EQ(control<QPushButton>(*special, "cmdClose")->text(), "&Close");
    EXPECT_EQ(control<QPushButton>(*special, "cmdHelp")->text(), "&Help");
    auto* types = special->findChild<QComboBox*>("cboSpecial");
    QStringList items;
    for (int i = 0; i < types->count(); ++i) items << types->itemText(i);
    EXPECT_EQ(items, (QStringList{"Assembly", "Field Trip", "Holiday", "Professional Day", "Vacation",
                                  "Weather Day", "Other"}));
    EXPECT_EQ(types->currentText(), "Assembly");
    auto* calendar = special->findChild<rt::MonthCalendar*>("SSMonth1");
    EXPECT_EQ(calendar->date(), day(2027, 1, 12));
    EXPECT_FALSE(calendar->weekdayEnabled(1));
    EXPECT_FALSE(calendar->weekdayEnabled(7));
    EXPECT_TRUE(calendar->weekdayEnabled(2));
    EXPECT_EQ(special->findChild<QLineEdit*>("Text1")->maxLength(), 100);
}

TEST_F(SpecialTest, AFreeDayTakesTheSpecialDayAndTheDialogStays) {
    special->show();
    // The 15th is a Friday with no plan, so no conflict window opens and no step is queued; the
    // special day is stored as a plan row titled type-comment.
    add(day(2027, 1, 15), "Holiday", "Founders' Day");
    EXPECT_EQ(plansOn(day(2027, 1, 15)), QStringList{"-666 Holiday-Founders' Day"});
    bool scheduled = false, blocked = false;
    // Both flags are filled by reference; the new row must make the day count as blocked.
    IsLessonScheduled(day(2027, 1, 15), scheduled, blocked);
    EXPECT_TRUE(blocked);
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0], (rt::MbRequest{"Special Day has been inserted.", QString("Special Day")}));
    // Add leaves the dialog open so more days can be entered.
    EXPECT_TRUE(special->isVisible());
    EXPECT_EQ(BlockedDays, QList<qint32>{day(2027, 1, 20)}); // only an insert empties it
}

TEST_F(SpecialTest, ASpecialDayOnASpecialDayIsRefusedAndNothingWritten) {
    // The 7th already holds a special day, so Add refuses before writing anything. The message
    // gives the date as weekday, month and two-digit day.
    const int before = planCount();
    add(day(2027, 1, 7), "Assembly", "");
    EXPECT_EQ(planCount(), before);
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0], (rt::MbRequest{"There is already a special day on Thursday, January 07. Please "
                                           "remove it before adding another on the same day.",
                                           QString("Sample Course")}));
}

TEST_F(SpecialTest, ADayWithAPlanAsksFirst) {
    const qint32 tuesday = day(2027, 1, 12);
    struct Case {
        const char* what;
        ModalDriver::Step answer;
        QStringList planOfTheDay;
        int added;
        QStringList messages;
    };
    // Cancel and a frame close keep the Tuesday's plan. Replace swaps that plan for the special
    // day, so the count stays the same. Insert writes the special day and moves the plan on,
    // adding one row.
    const QList<Case> cases = {
        {"Cancel: nothing", click("cmdCancel"), {"32 Steam and Puddles"}, 0, {}},
        {"frame close: nothing", closeByFrame(), {"32 Steam and Puddles"}, 0, {}},
        {"replace",
         steps({choose("opReplace"), click("cmdOK")}),
         {"-666 Weather Day-Snow"},
         0,
         {"Special Day has been inserted."}},
        {"insert",
         steps({choose("opBump"), click("cmdOK")}),
         {"-666 Weather Day-Snow"},
         1,
         {"Special Day has been inserted."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the class as attached; without this, the special day left on the
        // 12th by replace would turn the insert case into a refusal.
        DetachClassTables();
        attach();
        msg.shown.clear();
        const int before = planCount();
        // Add on a date with a plan opens the Schedule Conflict window, and this step checks its
        // title before answering it.
        driver.then([&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), "Schedule Conflict");
            c.answer(w);
        });
        add(tuesday, "Weather Day", "Snow");
        EXPECT_EQ(plansOn(tuesday), c.planOfTheDay);
        EXPECT_EQ(planCount(), before + c.added);
        QStringList texts;
        for (const auto& r : msg.shown) texts << r.text;
        EXPECT_EQ(texts, c.messages);
    }
    // The insert moved the Tuesday's plan on, and emptied the excluded days first.
    EXPECT_TRUE(plansOn(day(2027, 1, 13)).contains("32 Steam and Puddles"));
    EXPECT_EQ(BlockedDays, QList<qint32>{0});
}

TEST_F(SpecialTest, AFailedWriteIsToldAndTheDialogStays) {
    special->show();
    // Without the tables the write fails; the error arrives as a message with the course's title,
    // and the dialog stays open.
    DetachClassTables(); // the class's tables are gone
    add(day(2027, 1, 15), "Holiday", "");
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_TRUE(msg.shown[0].text.startsWith("The special day could not be inserted: "));
    EXPECT_EQ(msg.shown[0].title, "Sample Course");
    EXPECT_TRUE(special->isVisible());
}

} // namespace

namespace {

TEST_F(SpecialTest, HelpOpensTheDocumentBesideTheProgram) {
    // Made through the factory, as the program makes it, so the Help button is wired as in use;
    // the shell only records the open call, and the file must exist beside the program.
    const std::unique_ptr<SpecialDialog> made = plannerDialogs.createSpecial();
    auto* dialog = dynamic_cast<Special*>(made.get());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>("cmdHelp")->click();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].what, "open");
    EXPECT_EQ(shell.calls[0].file, QStringLiteral(LK_PROGRAM_DIR "/makelp.pdf"));
    EXPECT_TRUE(QFile::exists(shell.calls[0].file));
    EXPECT_TRUE(msg.shown.isEmpty());
}

// Every dialog belongs to the window it is shown over, so that a window manager draws it over that
// window and keeps it above: the main window, or the dialog that asks. It is a window of that window's,
// not its Qt child, since its caller owns it.
TEST_F(SpecialTest, EachDialogIsOwnedByTheMainWindowOrByTheDialogThatAsks) {
    QWidget mainWindow;
    // Forces a native window so windowHandle is not null; otherwise a dialog with no transient
    // parent would compare equal to it.
    mainWindow.createWinId();
    plannerDialogs.setOwner(&mainWindow);
    // Counts as owned only a top-level widget that has a window; a Qt child or a widget without a
    // window handle yields nullptr and fails the comparison.
    const auto ownerOf = [](QWidget& made) -> QWindow* {
        const QWindow* window = made.windowHandle();
        return made.parentWidget() || !window ? nullptr : window->transientParent();
    };
    const auto owner = [&](const auto& made) { return ownerOf(dynamic_cast<QWidget&>(*made)); };
    EXPECT_EQ(owner(plannerDialogs.createOpenApp()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createNewClass()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createSpecial()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createDeleteLesson()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createMoveDay()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createLanguage()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createPrintOptions()), mainWindow.windowHandle());
    EXPECT_EQ(owner(plannerDialogs.createSchedule()), mainWindow.windowHandle());

    // A special day on a day with a plan asks through the schedule conflict, over the special-day dialog.
    const std::unique_ptr<SpecialDialog> asking = plannerDialogs.createSpecial();
    auto& specialDay = dynamic_cast<Special&>(*asking);
    QWindow* conflictOwner = nullptr;
    // Runs once the special-day dialog shows modally. Add on the 12th opens the conflict window,
    // whose step below runs inside that click, and Close then ends the outer dialog.
    driver.then([&](QWidget&) {
        specialDay.findChild<rt::MonthCalendar*>("SSMonth1")->setDate(day(2027, 1, 12));
        specialDay.findChild<QPushButton*>("cmdAdd")->click();
        specialDay.findChild<QPushButton*>("cmdClose")->click();
    });
    driver.then([&](QWidget& conflict) {
        conflictOwner = ownerOf(conflict);
        click("cmdCancel")(conflict);
    });
    asking->showModal();
    EXPECT_EQ(conflictOwner, specialDay.windowHandle());
}

// The caller owns its dialog alone: the window that asked for it, going first, does not take it along.
TEST_F(SpecialTest, ADialogOutlivesTheWindowThatAskedAndIsDeletedOnceByItsCaller) {
    // The asking dialog is the active modal widget while the move-day dialog is made.
    auto asking = std::make_unique<QDialog>();
    asking->setWindowModality(Qt::ApplicationModal);
    asking->show();
    ASSERT_EQ(QApplication::activeModalWidget(), asking.get());
    std::unique_ptr<MoveDayDialog> held = plannerDialogs.createMoveDay();
    const QPointer<QWidget> dialog = dynamic_cast<QWidget*>(held.get());
    // Deleting the asking window must leave the held dialog alive; QPointer turns null if it was
    // deleted along with it.
    asking.reset();
    EXPECT_TRUE(dialog) << "the window that asked deleted the dialog its caller holds";
    if (!dialog) (void)held.release(); // gone already: not deleted a second time
}

// Insert Special Day and the wizard, opened and closed again and again: each opening shows the pictures
// drawn for the first, and each closing leaves no window or control behind.
TEST_F(SpecialTest, ADialogOpenedAgainSharesItsPicturesAndLeavesNothingBehind) {
    QWidget mainWindow;
    plannerDialogs.setOwner(&mainWindow);
    // Moves the factory's typed pointer into a QWidget owner so both dialogs go through one loop.
    const auto window = [](auto made) {
        return std::unique_ptr<QWidget>(dynamic_cast<QWidget*>(made.release()));
    };
    const std::pair<std::function<std::unique_ptr<QWidget>()>, const char*> dialogs[] = {
        {[&] { return window(plannerDialogs.createSpecial()); }, "cmdClose"},
        {[&] { return window(plannerDialogs.createSchedule()); }, "cmdCancel"},
    };
    for (const auto& [open, close] : dialogs) {
        qint64 icon = 0;
        qsizetype widgets = 0;
        // Three openings per dialog, each ended by clicking the named button from a queued step.
        for (int opening = 1; opening <= 3; ++opening) {
            {
                const std::unique_ptr<QWidget> dialog = open();
                driver.then(click(close));
                static_cast<QDialog&>(*dialog).exec();
                // An equal cacheKey means the icon shares the first opening's pixmap data instead
                // of being drawn again.
                if (opening == 1) icon = dialog->windowIcon().cacheKey();
                EXPECT_EQ(dialog->windowIcon().cacheKey(), icon) << close << ' ' << opening;
            }
            // Closed widgets may be deleted later; flushing deferred deletions first keeps them
            // from counting as leftovers.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The baseline comes from the second closing, so things the first opening makes once
            // and keeps do not fail the test; the third opening must leave exactly as many
            // widgets.
            if (opening == 2) widgets = QApplication::allWidgets().size();
            if (opening == 3) {
                EXPECT_EQ(QApplication::allWidgets().size(), widgets) << close;
            }
        }
    }
}

} // namespace

// The built program in a process of its own, offscreen, with a settings file of its own; the test reads
// the windows it reports and answers them as a user would.
#include "runtime/com/component_registry.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reported_program.h"

namespace {

// The planner, offscreen.
class Larkspan : public ReportedProgram {
public:
    explicit Larkspan(const QProcessEnvironment& environment)
        : ReportedProgram(QStringLiteral(LK_PROGRAM_DIR "/Larkspan"), environment) {}
};

class LarkspanProgram : public ProgramFixture {
protected:
    LarkspanProgram() : ProgramFixture({CVCELL_OCX, CVTAB_OCX}) {}
};

TEST_F(LarkspanProgram, StartsWithNoClassUnderTheStartUpDialogAndEndsByFileExit) {
    Larkspan program(environment);
    program.start("SAMPLE1");
    EXPECT_EQ(program.nextLine(), "shown\tPlanX\t0\tBrackwell Larkspan\t");
    const QStringList dialog = program.nextLine().split(u'\t');
    ASSERT_EQ(dialog.size(), 5);
    EXPECT_EQ(dialog[1], "OpenApp");
    EXPECT_EQ(dialog[2], "2") << "the start-up dialog is modal over the main window";
    for (const char* option : {"opDayView", "opWeekView", "opMonthView"})
        EXPECT_EQ(program.property(option, "checked"), "false") << option;

    program.send("press Cancel");
    EXPECT_EQ(program.property("PlanX", "windowTitle"), "Brackwell Larkspan");
    EXPECT_EQ(program.property("PlanX", "visible"), "true");
    EXPECT_EQ(program.property("mnuFileClose", "enabled"), "false");
    EXPECT_EQ(program.property("opDayView", "checked"), "false");

    // A second copy hands over to the running one and ends at once, showing nothing.
    {
        Larkspan second(environment);
        second.start("SAMPLE1");
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(second.remainingOutput(), "");
    }

    program.send("trigger mnuFileExit");
    EXPECT_EQ(program.exitCode(), 0);
}

// Commands sent together run one after the other, as a user acts: the recent class chosen at once after
// the start-up dialog's Cancel opens once start-up has finished with that dialog, and shows its day view.
TEST_F(LarkspanProgram, ARecentClassChosenRightAfterTheStartUpDialogShowsItsDayView) {
    const QString worked = dir.filePath("sample1.lkc");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LK_COURSE_DIR "/fixtures/sample1.lkc"), worked));
    {
        rt::IniSettings settings(environment.value("LARKSPAN_SETTINGS"));
        settings.set("Brackwell Larkspan 2.0 Engine", "MRU", "MRU1", "sample1.lkc");
        settings.set("Brackwell Larkspan 2.0 Engine", "MRUFiles", "MRUFile1", worked);
    }
    Larkspan program(environment);
    program.start("SAMPLE1");
    ASSERT_TRUE(program.lineStarting("shown\tOpenApp").size());
    // Sent at once, the question after them too: it is answered once the class is open, not while the
    // open yields to the event loop.
    program.send("press Cancel\ntrigger mnuLRU1\nproperty PlanX windowTitle");
    EXPECT_EQ(program.lineStarting("property\t"),
              "property\tPlanX\twindowTitle\tLarkspan Sample Press - Weather Watchers Planner: sample1.lkc");
    for (const char* shown :
         {"picDayView", "opDayView", "opWeekView", "opMonthView", "cmdInsertSpecial", "cmdScheduleLessons"})
        EXPECT_EQ(program.property(shown, "enabled"), "true") << shown;
    EXPECT_EQ(program.property("opDayView", "checked"), "true");
    program.send("trigger mnuFileExit");
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(LarkspanProgram, ACourseThatIsNotInstalledIsToldAndEndsTheProgram) {
    Larkspan program(environment);
    program.start("NOSUCH");
    const QStringList box = program.nextLine().split(u'\t');
    ASSERT_EQ(box.size(), 5);
    EXPECT_EQ(box[1], "QMessageBox");
    EXPECT_EQ(box[4], "Command line course NOSUCH is not installed.");
    program.send("press OK");
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.remainingOutput(), "") << "no window follows";
}

TEST_F(LarkspanProgram, AWeekCellLibraryThatIsNotRegisteredIsToldAndEndsTheProgram) {
    rt::IniSettings settings(environment.value("LARKSPAN_SETTINGS"));
    rt::ComponentRegistry registry(settings);
    const QUuid cell = registry.classId("CVCell.WeekViewCell");
    registry.withdraw("CVCell.WeekViewCell", cell, registry.library(cell));
    Larkspan program(environment);
    program.start("SAMPLE1");
    const QStringList box = program.nextLine().split(u'\t');
    ASSERT_EQ(box.size(), 5);
    EXPECT_EQ(box[1], "QMessageBox");
    EXPECT_TRUE(box[4].startsWith("Run-time error '429':")) << box[4].toStdString();
    program.send("press OK");
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.remainingOutput(), "") << "no window follows";
}

} // namespace

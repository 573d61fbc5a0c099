/*
 * Tests opening, closing, creating and copying class files, and the start-up flow, against a
 * course fixture whose today is fixed and whose main window and dialogs are recorded or scripted.
 * The class state these functions change is global (ClassFilePath, ClassTablesAttached,
 * CurrentLesson, LoadedCourse), so each test starts and ends from ResetLessonState. The planner is
 * built with an end callback that throws Ended, which lets a test catch a path that ends the
 * program with EXPECT_THROW. Tests check the order of main-window calls, the message boxes shown,
 * the recent-file list in settings and which file is left attached.
 */
#include "planner/core/class_files.h"
#include "planner/core/mru.h"
#include "planner/core/start_up.h"
#include "planner/core/testing/recording_main_window.h"
#include "planner/core/testing/scripted_dialogs.h"
#include "planner/data/course_database.h"
#include "planner/data/lesson_plans.h"
#include "planner/data/testing/course_fixture.h"
#include "runtime/clock.h"
#include "runtime/command_line.h"
#include "runtime/dao/engine.h"
#include "runtime/error.h"
#include "runtime/settings.h"
#include "runtime/testing/test_dates.h"
#include "runtime/value/date.h"
#include "shared/course_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// Thrown by the planner's end callback, so a test can see that the program was ended instead of
// the process stopping.
struct Ended {};

using rt::day;

class ClassHandling : public CourseFixture {
protected:
    // Today is fixed before any class opens, because opening moves the current date from today;
    // the test below expects the Monday after this Saturday.
    void SetUp() override {
        CourseFixture::SetUp();
        rt::setToday(day(2027, 1, 9)); // a Saturday
        // The lesson state is global, so it is cleared here and again in TearDown to keep one
        // test's open class out of the next.
        ResetLessonState();
        // The planner is constructed with no window, and it is pointed at the recorder here so
        // every call it makes lands in window.calls.
        planner.window = &window;
    }
    void TearDown() override {
        // Gives today back to the real clock so later suites do not see the fixed day.
        rt::setToday(std::nullopt);
        ResetLessonState();
        CourseFixture::TearDown();
    }
    // Only the texts of the message boxes shown, in order, for comparisons that ignore title,
    // buttons and icon.
    QStringList texts() const {
        QStringList out;
        for (const auto& r : msg.shown) out << r.text;
        return out;
    }

    RecordingMainWindow window;
    ScriptedDialogs plannerDialogs;
    // The fourth argument is the end callback; it throws Ended so code after an end is never run
    // in a test.
    Planner planner{platform, plannerDialogs, nullptr, [] { throw Ended{}; }};
};

// The whole open sequence: the form is disabled, any open class closed, the class opened, the
// current date moved to the next Monday, the recent-file list reloaded, and the form enabled
// again; the file heads the list, with its name alone as title.
TEST_F(ClassHandling, OpeningAClassFile) {
    const QString file = classFixture("sample1.lkc");
    OpenClassFile(planner, file);
    EXPECT_EQ(ClassFilePath, file);
    EXPECT_TRUE(ClassTablesAttached);
    EXPECT_EQ(window.calls,
              (QStringList{"DisableForm", "UICloseClass", "ShowNoView", "UIOpenClass",
                           QString("ChangeCurrentDate %1").arg(day(2027, 1, 11)), "LoadMRUs", "EnableForm"}));
    EXPECT_EQ(GetMRUFile(settings, 1), file);
    EXPECT_EQ(GetMRUTitle(settings, 1), "sample1.lkc");
}

TEST_F(ClassHandling, AListThatCannotBeSavedIsToldAndTheClassStaysOpen) {
    const QString file = classFixture("sample1.lkc");
    // Every settings write fails, so the recent-file list cannot be saved.
    settings.failWrites = true;
    OpenClassFile(planner, file);
    EXPECT_EQ(ClassFilePath, file);
    EXPECT_TRUE(ClassTablesAttached);
    ASSERT_EQ(msg.shown.size(), 1);
    // The failure is told with the standard description of that error number, and the open still
    // completes: the form ends enabled and the list stays empty.
    EXPECT_EQ(msg.shown[0].text, rt::standardDescription(75));
    EXPECT_TRUE(GetMRUFile(settings, 1).isEmpty());
    EXPECT_TRUE(window.calls.endsWith("EnableForm"));
}

TEST_F(ClassHandling, RefusedClassFileLeavesNoClassOpen) {
    // A good class is opened first to show that a refused file still closes whatever was open.
    OpenClassFile(planner, classFixture("sample1.lkc"));
    const QString bad = classFixture("no_version.lkc");
    window.calls.clear();
    OpenClassFile(planner, bad);
    EXPECT_TRUE(ClassFilePath.isEmpty());
    EXPECT_FALSE(ClassTablesAttached);
    // Neither UIOpenClass nor ChangeCurrentDate appears: the refusal comes after the close, so no
    // class is left open.
    EXPECT_EQ(window.calls,
              (QStringList{"DisableForm", "UICloseClass", "ShowNoView", "LoadMRUs", "EnableForm"}));
    EXPECT_NE(GetMRUFile(settings, 1), bad);
}

TEST_F(ClassHandling, TitleOf64CharactersOpensAnd65IsRefused) {
    // 60 letters plus ".lkc" make 64 characters, and 61 make 65.
    const QString name64 = QString(60, 'a') + ".lkc", name65 = QString(61, 'a') + ".lkc";
    OpenClassFile(planner, classFixture("sample1.lkc", name64));
    EXPECT_EQ(StripPath(ClassFilePath), name64);
    window.calls.clear();
    OpenClassFile(planner, classFixture("sample1.lkc", name65));
    // The length check runs before anything is closed, so the 64-character class stays open.
    EXPECT_TRUE(window.calls.isEmpty()); // nothing closes, nothing opens
    EXPECT_EQ(ClassFilePath, path(name64));
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0].title, "Long Filename Error");
    EXPECT_EQ(msg.shown[0].text,
              "The length of this class file name may cause errors when printing.  Please rename "
              "the file and shorten the name to 64 characters or less.");
}

TEST_F(ClassHandling, OpenDialogRefusesSemicolonsAndEmptyNames) {
    // Three answers are queued; three dialogs shown means the dialog reopens after each refused
    // name until the cancel, and only the semicolon gets a message, while the empty name is asked
    // again silently.
    dialogs.choose(path("a;b.lkc"));
    dialogs.choose("");
    dialogs.cancel();
    OpenClassDialog(planner);
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].request.filter, "Larkspan Class Files (*.lkc)|*.lkc|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs.shown[0].request.flags, 0x201004u);
    EXPECT_EQ(dialogs.shown[0].request.title, "Open");
    EXPECT_EQ(texts(),
              QStringList{"Semi-colons are not allowed in class filenames.\r\nPlease rename the file "
                          "and reopen it."});
    EXPECT_TRUE(window.calls.isEmpty());

    // A good name after the loop ends opens the class and gives the focus to the lesson grid last.
    dialogs.choose(classFixture("sample1.lkc"));
    OpenClassDialog(planner);
    EXPECT_EQ(ClassFilePath, path("sample1.lkc"));
    EXPECT_EQ(window.calls.last(), "FocusLessonGrid");
}

// Linked under ";DATABASE=.../a;b.lkc;", a class file ".../a" beside it would be the one shown and
// edited: no way of opening a class gets past the Open dialog's refusal.
TEST_F(ClassHandling, NoWayInOpensAPathHoldingASemicolon) {
    const QString open = classFixture("sample1.lkc");
    // The class file named "a" is what a link string split at the semicolon would reach.
    classFixture("sample1.lkc", "a");
    const QString semicolon = path("a;b.lkc");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"recent file or start-up", [&] { OpenClassFile(planner, semicolon); }},
        {"Copy Class", [&] { CopyClass(planner, semicolon); }},
    };
    // The semicolon file is missing in the first round and present in the second; both must be
    // refused the same way.
    for (const bool withFile : {false, true}) {
        if (withFile) classFixture("sample1.lkc", "a;b.lkc");
        for (const auto& [way, act] : ways) {
            // Each way starts from the same open class, so a close or open it caused would show in
            // window.calls and ClassFilePath.
            OpenClassFile(planner, open);
            msg.shown.clear();
            window.calls.clear();
            act();
            EXPECT_EQ(msg.shown.value(0),
                      (rt::MbRequest{"Semi-colons are not allowed in class filenames.\r\nPlease rename the "
                                     "file and reopen it.",
                                     CourseSettings.AppTitle, rt::MbButtons::Ok, rt::MbIcon::Information}))
                << way;
            EXPECT_EQ(msg.shown.size(), 1) << way;
            EXPECT_TRUE(window.calls.isEmpty()) << way; // nothing closes, nothing opens
            EXPECT_EQ(ClassFilePath, open) << way;
            EXPECT_TRUE(ClassTablesAttached) << way;
            EXPECT_NE(GetMRUFile(settings, 1), semicolon) << way;
        }
        // In the first round the file must still not exist, so Copy Class created nothing.
        EXPECT_EQ(QFile::exists(semicolon), withFile); // Copy Class wrote nothing
    }
}

TEST_F(ClassHandling, CloseClassTestsTheLoadedCourse) {
    // The clipboard's lesson is reset to -999 by every close, whether or not a course is loaded.
    LessonClipboard.Lesson.TreeID = 12;
    CloseClass(planner);
    EXPECT_EQ(window.calls, (QStringList{"UICloseClass", "ShowNoView"}));
    EXPECT_EQ(LessonClipboard.Lesson.TreeID, -999);
    // With no loaded course the window is not told of the close at all.
    LoadedCourse.clear();
    window.calls.clear();
    LessonClipboard.Lesson.TreeID = 12;
    CloseClass(planner);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(LessonClipboard.Lesson.TreeID, -999);
}

TEST_F(ClassHandling, NewClassIsCreatedAndOpened) {
    // The teacher and period carry outer blanks that the class must not keep; the first two
    // numbers are the answers of the NewClass and GetFileName dialogs, both going on here.
    plannerDialogs.newClass = {1, 2, path("new.lkc"), "  Mr. Lee ", " Science", "2nd  ", ""};
    bool specialShown = false;
    // Records whether the class was attached when the Special dialog came up, proving that dialog
    // follows the open.
    plannerDialogs.onSpecial = [&] { specialShown = ClassTablesAttached; };
    EXPECT_TRUE(NewClassUI(planner));
    EXPECT_TRUE(specialShown); // after the class was opened
    EXPECT_EQ(ClassFilePath, path("new.lkc"));
    EXPECT_EQ(ClassTeacher, "Mr. Lee");
    EXPECT_EQ(ClassPeriod, "2nd");
    EXPECT_EQ(plannerDialogs.log, (QStringList{"NewClass", "GetFileName", "Special"}));
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0].title, "Create a new class");
    EXPECT_EQ(msg.shown[0].text,
              "To begin working with this class, you may:\r\nuse Insert Special Day to set your "
              "school calendar, or\r\nuse Make Lesson Plans to begin scheduling lessons.");
}

TEST_F(ClassHandling, NewClassCancelledCreatesNothing) {
    // A zero from NewClass stops before the file dialog; a zero from GetFileName stops after it,
    // as the log of three entries shows.
    plannerDialogs.newClass = {0, 2, path("new.lkc"), "", "", "", ""};
    EXPECT_FALSE(NewClassUI(planner));
    plannerDialogs.newClass = {2, 0, path("new.lkc"), "", "", "", ""};
    EXPECT_FALSE(NewClassUI(planner));
    EXPECT_FALSE(QFile::exists(path("new.lkc")));
    EXPECT_EQ(plannerDialogs.log, (QStringList{"NewClass", "NewClass", "GetFileName"}));
    EXPECT_TRUE(msg.shown.isEmpty());
}

TEST_F(ClassHandling, CopyOntoTheOpenFileIsRefusedUnderAnySpelling) {
    const QString file = classFixture("sample1.lkc");
    OpenClassFile(planner, file);
    // The sub folder must exist for "sub/.." to resolve back to the class file's folder.
    QDir().mkpath(path("sub"));
    QFile::link(file, path("link.lkc"));
    // The file's bytes before the attempts, to prove none of them wrote to it.
    const QByteArray before = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The same file spelled four ways: as opened, through "./", through "sub/..", and through a
    // symbolic link; each must be refused.
    for (const QString& same :
         {file, dir.path() + "/./sample1.lkc", dir.path() + "/sub/../sample1.lkc", path("link.lkc")}) {
        msg.shown.clear();
        CopyClass(planner, same);
        EXPECT_EQ(texts(), QStringList{"You may not save over the file that is open."}) << same.toStdString();
        EXPECT_EQ(msg.shown.value(0).title, "Copy Class Error");
        EXPECT_EQ(ClassFilePath, file);
    }
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(ClassHandling, CopyLeavesTheCopyOpenOnTheSameDate) {
    OpenClassFile(planner, classFixture("sample1.lkc"));
    // The current date is set to a day with a plan, which the copy must open on.
    CurrentLesson.LPDate = day(2027, 1, 5);
    const QString copy = path("copy.lkc");
    CopyClass(planner, copy);
    EXPECT_EQ(ClassFilePath, copy);
    EXPECT_TRUE(ClassTablesAttached);
    // After the copy, the current lesson is the plan at that date read from the copy, with ID 2.
    EXPECT_EQ(CurrentLesson.LessonPlanID, 2);
    EXPECT_EQ(CurrentLesson.Title.toString(), "Moving Air Is Wind");
    EXPECT_EQ(GetMRUFile(settings, 1), copy);
    EXPECT_TRUE(msg.shown.isEmpty());
}

TEST_F(ClassHandling, FailedCopyLeavesTheClassClosed) {
    OpenClassFile(planner, classFixture("sample1.lkc"));
    // The copy's folder does not exist, so the copy fails.
    CopyClass(planner, path("no-folder/copy.lkc"));
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0].title, "Copy Class");
    EXPECT_TRUE(msg.shown[0].text.startsWith("Error copying class file: "));
    EXPECT_EQ(msg.shown[0].icon, rt::MbIcon::Exclamation);
    // The original was closed before copying, so a failed copy leaves no class open.
    EXPECT_TRUE(ClassFilePath.isEmpty());
    EXPECT_FALSE(ClassTablesAttached);
}

TEST_F(ClassHandling, CommandLineCourse) {
    rt::setCommandLine("SAMPLE0");
    SetCourseFromCommandLine(planner);
    EXPECT_EQ(LoadedCourse, "SAMPLE0");
    EXPECT_FALSE(CourseSettings.AppTitle.isEmpty());

    // Settings are cleared so the message below is shown with an empty title.
    CourseSettings = {};
    // The leading space is kept, so no course of that name is found; the message shows both spaces
    // and the program is ended.
    rt::setCommandLine(" SAMPLE1");
    EXPECT_THROW(SetCourseFromCommandLine(planner), Ended);
    EXPECT_EQ(msg.shown.value(0),
              (rt::MbRequest{"Command line course  SAMPLE1 is not installed.", QString()}));
}

// Every course reads as not installed from a settings file that cannot be read: the message says so.
TEST_F(ClassHandling, ASettingsFileThatCannotBeReadIsNamed) {
    // Settings read from a folder rather than a file, so no course can be found in them.
    rt::IniSettings folder(dir.path());
    rt::Platform unreadable{msg, folder, dialogs, clipboard, shell, pdf, printers, loop, cursor};
    // A planner of its own with the window set, started over the unreadable settings.
    Planner started{unreadable, plannerDialogs, &window, [] { throw Ended{}; }};
    rt::setCommandLine("SAMPLE1");
    EXPECT_THROW(SetCourseFromCommandLine(started), Ended);
    EXPECT_EQ(texts(), QStringList{"The settings file " + dir.path() + " cannot be read: it is a folder."});
}

// The planner reads the course configuration at start-up and again at every class open: a count of
// objective tabs the control cannot hold is told once for a file and its value.
TEST_F(ClassHandling, AnObjectiveTabCountIsToldOncePerFileAndValue) {
    // Writes a configuration with the given tab count and installs SAMPLE1 to read it.
    const auto configure = [&](const QString& name, int tabs) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("LKAPPNAME|Planner\r\nNUMOBJECTIVESTAB|%1\r\n").arg(tabs).toUtf8());
        f.close();
        install("SAMPLE1", "SAMPLE1", path(name));
    };
    // Keeps words 3 and 8 of each tab-count message, which hold the file and its value as the
    // expected list shows, trailing semicolon included.
    const auto told = [&] {
        QStringList out;
        for (const QString& text : texts())
            if (text.contains("NUMOBJECTIVESTAB"))
                out << text.section(' ', 3, 3) + ' ' + text.section(' ', 8, 8);
        return out;
    };
    const QString file = classFixture("sample1.lkc");
    // Start-up and two opens read tabs.cfg with 7: one message. The value -3 in the same file
    // gives a second; other.cfg with 7 gives a third, even after two opens.
    configure("tabs.cfg", 7);
    SetCourseFromCommandLine(planner);
    OpenClassFile(planner, file);
    OpenClassFile(planner, file);
    configure("tabs.cfg", -3);
    OpenClassFile(planner, file);
    configure("other.cfg", 7);
    OpenClassFile(planner, file);
    OpenClassFile(planner, file);
    EXPECT_EQ(told(),
              (QStringList{path("tabs.cfg") + " 7;", path("tabs.cfg") + " -3;", path("other.cfg") + " 7;"}));
}

TEST_F(ClassHandling, GuidedTour) {
    LaunchGuidedTour(planner);
    // The tour program is started from the course's tour folder, and a started tour shows nothing.
    EXPECT_EQ(shell.calls.value(0).file, path("tour") + "/Guided Tour.exe");
    EXPECT_TRUE(msg.shown.isEmpty());
    // A start error of 53, or no start error with a task code of 0, both give the disk message.
    const std::pair<int, int> failures[] = {{53, 0}, {0, 0}};
    for (const auto& [error, task] : failures) {
        msg.shown.clear();
        shell.startError = error;
        shell.codes = {task};
        LaunchGuidedTour(planner);
        EXPECT_EQ(
            msg.shown.value(0),
            (rt::MbRequest{"Please insert the Kitbright Planner disk in the CD-ROM drive "
                           "and try again.",
                           QString("Could not launch tour"), rt::MbButtons::Ok, rt::MbIcon::Information}));
    }
    msg.shown.clear();
    // A start error of 5 is passed over without a message.
    shell.startError = 5;
    LaunchGuidedTour(planner);
    EXPECT_TRUE(msg.shown.isEmpty());
}

class StartUpFlow : public ClassHandling {
protected:
    // Callbacks for whether another copy of the program runs and for the main window, both read
    // from the fixture so each test can set them.
    StartUp startUp{[this] { return anotherCopy; }, [this] { return &window; }};
    bool anotherCopy = false;
};

TEST_F(StartUpFlow, SecondCopyEndsAtOnce) {
    anotherCopy = true;
    // Main returns false before touching the window or any dialog.
    EXPECT_FALSE(Main(planner, startUp));
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_TRUE(plannerDialogs.log.isEmpty());
}

TEST_F(StartUpFlow, CancelShowsNoView) {
    // With nothing scripted the start-up dialog is cancelled: no view is shown, the recent files
    // are loaded, the current lesson is none (-999) on today, and the node font is set.
    EXPECT_TRUE(Main(planner, startUp));
    EXPECT_EQ(window.calls, (QStringList{"ShowNoView", "ShowNoView", "LoadMRUs"}));
    EXPECT_EQ(CurrentLesson.LessonPlanID, -999);
    EXPECT_EQ(CurrentLesson.LPDate, day(2027, 1, 9));
    EXPECT_EQ(BoldNodeFont.name, "MS Sans Serif");
}

TEST_F(StartUpFlow, ExistingClassThroughTheOpenDialog) {
    // Answer 1 of the start-up dialog goes through the Open dialog; the focus goes to the lesson
    // grid before the recent files load.
    plannerDialogs.openAppResult = 1;
    dialogs.choose(classFixture("sample1.lkc"));
    EXPECT_TRUE(Main(planner, startUp));
    EXPECT_EQ(ClassFilePath, path("sample1.lkc"));
    EXPECT_EQ(window.calls.mid(window.calls.size() - 2), (QStringList{"FocusLessonGrid", "LoadMRUs"}));
}

TEST_F(StartUpFlow, NewClassGivesTheFocusToMakeLessonPlans) {
    // Answer 2 creates a new class, and the focus goes to Make Lesson Plans instead.
    plannerDialogs.openAppResult = 2;
    plannerDialogs.newClass = {2, 2, path("new.lkc"), "T", "S", "P", ""};
    EXPECT_TRUE(Main(planner, startUp));
    EXPECT_EQ(window.calls.mid(window.calls.size() - 2), (QStringList{"FocusScheduleLessons", "LoadMRUs"}));
}

TEST_F(StartUpFlow, CourseNotInstalledEndsTheProgram) {
    // A course that is not installed ends the program before the window is used.
    rt::setCommandLine("NOSUCH");
    EXPECT_THROW(Main(planner, startUp), Ended);
    EXPECT_TRUE(window.calls.isEmpty());
}

// A class file is the file its name gives, whatever Linux allows in a name: the file opened, linked, read
// and written is the one named, never the decoy beside it that a reader trimming, unquoting, splitting or
// decoding the name would find instead.
TEST_F(StartUpFlow, EveryWayInOpensExactlyTheNamedFile) {
    // Each name is paired with the decoy that a reader trimming, unquoting, splitting or decoding
    // it would reach.
    const struct {
        const char* named;
        const char* decoy;
    } names[] = {
        {"trail.lkc ", "trail.lkc"},
        {"trail.lkc\t", "trail.lkc"},
        {"trail.lkc\n", "trail.lkc"},
        {" lead.lkc", "lead.lkc"},
        {"\tlead.lkc", "lead.lkc"},
        {"\"quoted.lkc\"", "quoted.lkc"},
        {"it's.lkc", "its.lkc"},
        {"a=b.lkc", "a"},
        {"back\\slash.lkc", "back/slash.lkc"},
        {"a%20b.lkc", "a b.lkc"},
        {"a?mode=ro.lkc", "a"},
        {"a#b.lkc", "a"},
        {"caf\u00e9 \u00fcber.lkc", ""}, // the decoy: its UTF-8 read as Latin-1
    };
    // The class that Copy Class copies from, kept apart from the named files.
    const QString source = classFixture("sample1.lkc", "source.lkc");
    const std::pair<const char*, std::function<void(const QString&)>> ways[] = {
        {"recent file",
         [&](const QString& named) {
             // The named file is made under the test folder by its name relative to it, the
             // folder's path and slash cut off.
             classFixture("sample1.lkc", named.mid(dir.path().size() + 1));
             AddToMRU(settings, named);
             // Opening through what the list gives back checks that saving and reading the list
             // keep the name exactly.
             OpenClassFile(planner, GetMRUFile(settings, 1));
         }},
        {"start-up open",
         [&](const QString& named) {
             classFixture("sample1.lkc", named.mid(dir.path().size() + 1));
             plannerDialogs.openAppResult = 1;
             dialogs.choose(named);
             ASSERT_TRUE(Main(planner, startUp));
         }},
        {"New Class",
         [&](const QString& named) {
             // New Class creates the named file itself, so no fixture is copied for it.
             plannerDialogs.newClass = {2, 2, named, "Named", "S", "P", ""};
             ASSERT_TRUE(NewClassUI(planner));
         }},
        {"Copy Class",
         [&](const QString& named) {
             OpenClassFile(planner, source);
             CopyClass(planner, named);
         }},
    };
    const qint32 edited = day(2027, 3, 1);
    // Each pair of name and way gets a numbered folder, 13 names by 4 ways making 52, so no round
    // finds another round's files.
    int folder = 0;
    for (const auto& [namedText, decoyText] : names) {
        for (const auto& [way, act] : ways) {
            SCOPED_TRACE(std::string(way) + " " + namedText);
            const QString at = QString::number(++folder) + u'/';
            const QString named = path(at + QString::fromUtf8(namedText));
            // An empty decoy stands for the name's UTF-8 bytes read as Latin-1.
            const QString decoy = path(at + (*decoyText ? QString::fromUtf8(decoyText)
                                                        : QString::fromLatin1(QByteArray(namedText))));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(decoy).path()));
            classFixture("sample1.lkc", decoy.mid(dir.path().size() + 1));
            {
                // The decoy's teacher is set to Decoy, so a class read from it shows at once.
                rt::Database db = rt::DBEngine::instance().workspace().openDatabase(decoy, true, false);
                db.execute("UPDATE Class SET Teacher = 'Decoy'");
                db.close();
            }
            // The decoy's bytes are kept to show, after the edit, that it was never written.
            QFile decoyFile(decoy);
            ASSERT_TRUE(decoyFile.open(QIODevice::ReadOnly));
            const QByteArray decoyBytes = decoyFile.readAll();
            decoyFile.close();

            act(named);
            ASSERT_EQ(ClassFilePath, named);
            ASSERT_TRUE(ClassTablesAttached);
            EXPECT_EQ(GetMRUFile(settings, 1), named);
            // The teacher in the attached tables must match the class's, and not be the decoy's.
            rt::Recordset cls = CourseDB.openSql("SELECT Teacher FROM Class");
            EXPECT_EQ(cls.field("Teacher").toString(), ClassTeacher);
            EXPECT_NE(ClassTeacher, "Decoy");
            // A special day is written through the open class and found again in the named file
            // after the close, titled by the way.
            AddSpecialDay(edited, "Holiday", way);
            CloseClass(planner);

            rt::Database db = rt::DBEngine::instance().workspace().openDatabase(named, false, true);
            rt::Recordset plan =
                db.openSql(QString("SELECT Title FROM LessonPlans WHERE Title = 'Holiday-%1'").arg(way));
            EXPECT_FALSE(plan.eof());
            db.close();
            ASSERT_TRUE(decoyFile.open(QIODevice::ReadOnly));
            EXPECT_TRUE(decoyFile.readAll() == decoyBytes); // never written
            // The only message any way may leave is the hint that New Class shows.
            EXPECT_TRUE(msg.shown.isEmpty() || msg.shown.last().title == "Create a new class")
                << msg.shown.value(0).text.toStdString();
            msg.shown.clear();
        }
    }
}

} // namespace

/*
 * Drives the objectives editor window through real widgets, key events and clicks, against a
 * course database that tests also read and change directly with SQL. The EditorWindow fixture
 * starts a course, builds the window and keeps handles to its tree control, tab control and local
 * objective box. Saving adds a selected leaf lesson, and Printing adds a recording report engine
 * and a scripted printer answer. Tests that loop over courses reset the window and stop the editor
 * after each case. The Saving loop instead restores the row, reshows the window and reselects its
 * lesson.
 */
#include "controls/tab/ctlTabIds.h"
#include "controls/tree/ctlTreeIds.h"
#include "editor_fixture.h"
#include "objectives_editor/editor_window.h"
#include "objectives_editor/local_objective_box.h"
#include "runtime/com/control.h"
#include "runtime/testing/keyboard_walk.h"
#include "runtime/testing/recording_report_engine.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

class EditorWindow : public EditorFixture {
public:
    // Starts on `key` and loads the editor window, shown.
    void open(const QString& key = QStringLiteral("SAMPLE1")) {
        // On failure, ASSERT_TRUE returns only from this helper, not from the test that called it.
        ASSERT_TRUE(start(key));
        window = std::make_unique<frmTRD>(editor);
        show();
        // The handles are looked up by object name once the window exists. A test that rebuilds
        // the window must look them up again itself.
        tree = control("treTRD");
        tab = control("tabTRD");
        box = window->findChild<LocalObjectiveBox*>("rtbTRD");
    }
    // Shown and active, so that its controls take the focus.
    void show() {
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    // A control from its library: its classes are that library's copies, which qobject_cast does not
    // take for the program's own.
    rt::Control* control(const char* name) const {
        // If no child has that name this is null. static_cast performs no check, so a wrong name
        // only shows when the pointer is used.
        return static_cast<rt::Control*>(window->findChild<QWidget*>(QLatin1String(name)));
    }
    // Item lookups and clicks go to the QTreeWidget named "tree" inside the tree control, not to
    // the control itself.
    QTreeWidget* view() const { return tree->findChild<QTreeWidget*>("tree"); }
    QTreeWidgetItem* item(const QString& text) const {
        const QList<QTreeWidgetItem*> found = view()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // Exactly one match is expected, since a click by text would otherwise be ambiguous. With
        // no match, value(0) gives null.
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.value(0);
    }
    // A click on the row of the node shown as `text`.
    void click(const QString& text) {
        QTreeWidgetItem* i = item(text);
        // Clicking the centre of the row's visual rectangle on the viewport acts like a user
        // click. Tests expand a node's parents first so its row is shown.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualItemRect(i).center());
    }
    void expand(const QString& text) { item(text)->setExpanded(true); }
    // Each character as the keyboard delivers it, to the focused box.
    void type(const QString& text) {
        box->setFocus();
        for (QChar c : text) {
            const int key = c == u'\t' ? int(Qt::Key_Tab) : c.isLetter() ? int(c.toUpper().unicode()) : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            // sendEvent is synchronous, so the box has handled each character before the next one
            // is sent.
            QApplication::sendEvent(box, &press);
        }
    }
    QString tabText(int n) {
        // GetText takes a 16-bit tab number and a boolean as typed values through the control's
        // call interface. These tests number the tabs from 1.
        return rt::call(*tab, ctlTabId::GetText, {rt::Value::integer(qint16(n)), rt::Value::boolean(false)})
            .toString();
    }
    QString objective5(int treeID) {
        // Reads the stored row directly, so the checks see what was saved rather than what the box
        // shows.
        return courseValue(QStringLiteral("SELECT Objective5 FROM LessonTree WHERE TreeID = %1").arg(treeID));
    }

    // The fixture owns the window. Resetting it destroys the form, which the case loops do before
    // stop().
    std::unique_ptr<frmTRD> window;
    rt::Control* tree = nullptr;
    rt::Control* tab = nullptr;
    LocalObjectiveBox* box = nullptr;
};

TEST_F(EditorWindow, LoadsTheRootsAndTheirChildrenWithTheCoursesNodeTexts) {
    struct Case {
        QString key, outline;
    };
    // The same lesson tree is loaded under three course keys whose configurations build node texts
    // differently. The keys and the nesting of the outline stay the same in every case.
    const Case cases[] = {
        {"SAMPLE1", // formatting code 3 of the configuration
         "K50 - Weather Tools [Filled]\n"
         "  K51 -1 Thermometers\n"
         "    D51 D51\n"
         "K10 -1 Air and Sky [Filled]\n"
         "  K15 1-1 Clouds\n"
         "    D15 D15\n"
         "  K11 1-2 What Is Air?\n"
         "    D11 D11\n"
         "K30 -2 Water on the Move [Filled]\n"
         "  K31 2-1 The Water Cycle\n"
         "    D31 D31\n"
         "K60 -3 Weather Journal Kickoff [Filled]\n"
         "K70 -4 Storm Safety Review [Filled]\n"
         "K80 -5 Seasons [Filled]"},
        {"KTN1", // item number and title; a unit without a number
         "K50  - Weather Tools [Filled]\n"
         "  K51 1 - Thermometers\n"
         "    D51 D51\n"
         "K10 1 - Air and Sky [Filled]\n"
         "  K15 1 - Clouds\n"
         "    D15 D15\n"
         "  K11 2 - What Is Air?\n"
         "    D11 D11\n"
         "K30 2 - Water on the Move [Filled]\n"
         "  K31 1 - The Water Cycle\n"
         "    D31 D31\n"
         "K60 3 - Weather Journal Kickoff [Filled]\n"
         "K70 4 - Storm Safety Review [Filled]\n"
         "K80 5 - Seasons [Filled]"},
        {"RV10", // the title alone
         "K50 Weather Tools [Filled]\n"
         "  K51 Thermometers\n"
         "    D51 D51\n"
         "K10 Air and Sky [Filled]\n"
         "  K15 Clouds\n"
         "    D15 D15\n"
         "  K11 What Is Air?\n"
         "    D11 D11\n"
         "K30 Water on the Move [Filled]\n"
         "  K31 The Water Cycle\n"
         "    D31 D31\n"
         "K60 Weather Journal Kickoff [Filled]\n"
         "K70 Storm Safety Review [Filled]\n"
         "K80 Seasons [Filled]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        open(c.key);
        EXPECT_EQ(treeOutline(*tree), c.outline);
        // Loading must leave the default pointer behind, so any busy cursor shown while filling
        // has to be restored.
        EXPECT_EQ(cursor.pointer(window.get()), rt::Pointer::Default);
        window.reset();
        stop();
    }
}

TEST_F(EditorWindow, LoadsCaptionsTabsAndAnEmptyGreyBox) {
    open();
    EXPECT_EQ(window->windowTitle(), "Tallyreed  Science");
    EXPECT_EQ(window->findChild<QLabel*>("lbl1")->text(), "Lesson Plans");
    EXPECT_EQ(window->findChild<QLabel*>("lbl2")->text(), "Objectives");
    EXPECT_EQ(window->findChild<QLabel*>("lbl3")->text(), "Local Objective");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdOK")->text(), "&Close");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdPrint")->text(), "&Print Local Objectives");
    EXPECT_EQ(rt::get(*tab, ctlTabId::TNumTabs).toInt16(), 2);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(204, 229, 255));
    EXPECT_EQ(window->size(), QSize(518, 363));
    EXPECT_EQ(tree->geometry(), QRect(4, 29, 249, 273));
    EXPECT_FALSE(box->isEnabled());
    // While disabled, the box takes the window's button colour as its background. Selecting a leaf
    // turns it white.
    EXPECT_EQ(box->palette().color(QPalette::Base), window->palette().color(QPalette::Button));
    EXPECT_EQ(box->text(), "");
    // No lesson is being edited until a node is selected.
    EXPECT_EQ(EditingTreeID, "");
}

TEST_F(EditorWindow, ShowsTheSelectedLessonsObjectives) {
    struct Case {
        const char* name;
        std::function<void(EditorWindow&)> select;
        QString editing, tab1, tab2, local;
        bool leaf;
    };
    // Only leaves, marked true in the last field, enable the box. A unit shows its first objective
    // but leaves the box empty and disabled.
    const Case cases[] = {
        {"a leaf",
         [](EditorWindow& t) {
             // The comma operator runs the steps in order: both parents are expanded first so the
             // leaf's row is shown and can be clicked.
             t.expand("-1 Air and Sky"), t.expand("1-2 What Is Air?"), t.click("2-1 Air Takes Up Space");
         },
         "12",
         "Show that air takes up space by pushing a cup straight down into a tub of water and watching the "
         "paper towel inside stay dry.",
         "Predict, observe and explain.", "Use the rain barrel by the school garden.", true},
        {"a unit", [](EditorWindow& t) { t.click("-1 Air and Sky"); }, "10", "Air is all around us.", "", "",
         false},
        {"a lesson at the root", [](EditorWindow& t) { t.click("-3 Weather Journal Kickoff"); }, "60",
         "Start a daily weather journal with date, sky and temperature.", "Record what you see.",
         "Hang the class journal by the window.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.select(*this);
        EXPECT_EQ(EditingTreeID, c.editing);
        // Selecting a node only shows its objectives. Nothing counts as changed until the box is
        // edited.
        EXPECT_FALSE(LocalObjectiveDirty);
        EXPECT_EQ(tabText(1), c.tab1);
        EXPECT_EQ(tabText(2), c.tab2);
        EXPECT_EQ(box->text(), c.local);
        EXPECT_EQ(box->isEnabled(), c.leaf);
        EXPECT_EQ(box->palette().color(QPalette::Base) == Qt::white, c.leaf);
        window.reset();
        stop();
    }
}

TEST_F(EditorWindow, TheBoxRefusesTabAndTheFieldMarkersTypedPastedOrDropped) {
    open();
    click("-3 Weather Journal Kickoff");
    box->clear();
    // Of these seven characters only the four letters stay, and each refused one beeps: Tab and
    // the two markers make three beeps.
    type(QStringLiteral("a\tb\u00fec\u00ffd"));
    EXPECT_EQ(box->text(), "abcd");
    EXPECT_EQ(msg.beeps, 3);
    EXPECT_TRUE(LocalObjectiveDirty);

    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("x\u00fey\u00ffz"));
    // The pasted markers are stripped without a beep, so the count stays at 3.
    box->paste();
    EXPECT_EQ(box->text(), "xyz");
    EXPECT_EQ(msg.beeps, 3);
}

// Keyboard only: Tab goes from the tree through the objectives and the local objective (where Tab is
// refused as text, and Ctrl+Tab leaves) to the buttons and round, Shift+Tab back.
TEST_F(EditorWindow, TabGoesOnceRoundTheWindowAndShiftTabBack) {
    open();
    window->activateWindow();
    // The window must really be active for QTest key clicks to move the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click("-3 Weather Journal Kickoff");
    EXPECT_EQ(rt::expectRoundTrip(view()),
              (QStringList{"tree", "tabTRD/FixedWidthTabBar", "tabTRD/rt::RichTextBox", "rtbTRD", "cmdPrint",
                           "cmdOK"}));
    box->setFocus(Qt::TabFocusReason);
    // A plain Tab in the box stays there as a refused character and beeps once. Ctrl+Shift+Tab
    // leaves backwards.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(msg.beeps, 1);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rt::controlName(QApplication::focusWidget()), "tabTRD/rt::RichTextBox");
}

// The arrow keys move the one selection, and the objectives follow it; opening a node for the first
// time fills it while the tree is disabled, and the focus stays in the tree for the next key.
TEST_F(EditorWindow, TheArrowKeysMoveTheLessonAndTheTreeKeepsTheFocusWhileItFills) {
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click("-1 Air and Sky");
    struct Step {
        Qt::Key key;
        const char* lesson; // the node selected, with the drop highlight, whose objectives show
    };
    const Step steps[] = {
        {Qt::Key_Right, "-1 Air and Sky"}, // opens it: its chapters are read
        {Qt::Key_Down, "1-1 Clouds"},
        {Qt::Key_Down, "1-2 What Is Air?"},
        {Qt::Key_Right, "1-2 What Is Air?"}, // its lessons are read
        {Qt::Key_Down, "2-1 Air Takes Up Space"},
        {Qt::Key_Up, "1-2 What Is Air?"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.lesson);
        // Each key goes to whatever has the focus. The check that the focus is still the tree view
        // is what lets the next step's key reach the tree.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), view());
        ASSERT_EQ(view()->selectedItems().size(), 1);
        EXPECT_EQ(view()->selectedItems().first()->text(0), step.lesson);
        EXPECT_EQ(view()->currentItem()->text(0), step.lesson);
        rt::Dispatch* highlighted = rt::get(*tree, ctlTreeId::DropHighlight).toObject();
        ASSERT_NE(highlighted, nullptr);
        EXPECT_EQ(rt::get(*highlighted, ctlTreeId::Node::Text).toString(), step.lesson);
        // The highlighted node's key without its first letter is the lesson being edited, for
        // example K11 gives "11".
        EXPECT_EQ(EditingTreeID,
                  rt::get(*highlighted, ctlTreeId::Node::Key).toString().mid(1)); // its objectives show
    }
}

// Every Saving test starts with the leaf "2-1 Air Takes Up Space" selected, whose TreeID is 12.
// Its two parents are expanded so the row can be clicked.
class Saving : public EditorWindow {
public:
    void SetUp() override {
        open();
        expand("-1 Air and Sky");
        expand("1-2 What Is Air?");
        click("2-1 Air Takes Up Space");
    }
};

TEST_F(Saving, ThePendingLocalObjectiveIsSavedByWhatEndsItsLesson) {
    struct Case {
        const char* name;
        std::function<void(Saving&)> leave;
        bool closed;
    };
    const Case cases[] = {
        {"another lesson", [](Saving& t) { t.click("2-2 Air Has Weight"); }, false},
        {"an expansion", [](Saving& t) { t.expand("-2 Water on the Move"); }, false},
        {"Close", [](Saving& t) { t.window->findChild<QPushButton*>("cmdOK")->click(); }, true},
        {"the window frame", [](Saving& t) { t.window->close(); }, true},
        {"Esc", [](Saving& t) { QTest::keyClick(t.window.get(), Qt::Key_Escape); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case types the same suffix onto the same original text, so all cases expect one
        // result.
        type(QStringLiteral(" Bring towels."));
        c.leave(*this);
        EXPECT_EQ(objective5(12), "Use the rain barrel by the school garden. Bring towels.");
        EXPECT_FALSE(LocalObjectiveDirty);
        EXPECT_EQ(window->isVisible(), !c.closed);
        if (c.closed) {
            // Only the ways that close the window clear the lesson being edited. The other ways
            // select something else.
            EXPECT_EQ(EditingTreeID, "");
        }
        EXPECT_EQ(messages(), "");
        // The row is restored by SQL, and the window reshown and lesson 12 reselected, so the next
        // case starts from the same text.
        courseSql("UPDATE LessonTree SET Objective5 = 'Use the rain barrel by the school garden.' WHERE "
                  "TreeID = 12");
        show();
        click("2-1 Air Takes Up Space");
    }
}

TEST_F(Saving, TheFocusAloneSavesTheTextAsShown) {
    // Focusing the box alone marks it changed. Leaving then writes the shown text over the value
    // changed in the database meanwhile.
    courseSql("UPDATE LessonTree SET Objective5 = 'Changed elsewhere' WHERE TreeID = 12");
    box->setFocus();
    EXPECT_TRUE(LocalObjectiveDirty);
    click("2-2 Air Has Weight");
    EXPECT_EQ(objective5(12), "Use the rain barrel by the school garden.");
}

// With the lesson's row gone, the save has no row to write and shows no message. The next lesson,
// 13, still becomes the one being edited.
TEST_F(Saving, ALessonNoLongerInTheCourseIsLeftSilently) {
    type(QStringLiteral("Lost"));
    courseSql("DELETE FROM LessonTree WHERE TreeID = 12");
    click("2-2 Air Has Weight");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(EditingTreeID, "13");
    EXPECT_EQ(courseValue("SELECT COUNT(*) FROM LessonTree WHERE Objective5 LIKE '%Lost%'"), "0");
}

TEST_F(Saving, AWriteLockHeldElsewhereIsReportedWithTheLesson) {
    type(QStringLiteral(" Bring towels."));
    sqlite3* planner = nullptr;
    // A second SQLite connection takes the write lock with BEGIN IMMEDIATE, so the save made on
    // leaving lesson 12 cannot write.
    ASSERT_EQ(sqlite3_open(db.toUtf8().constData(), &planner), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(planner, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    click("2-2 Air Has Weight");
    // The lock is released before the checks so that later writes in the run are not blocked.
    sqlite3_exec(planner, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(planner);
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_TRUE(msg.shown[0].text.startsWith("The local objective of lesson 12 could not be saved.\r\n\r\n"));
    EXPECT_EQ(msg.shown[0].title, "Tallyreed");
    EXPECT_EQ(objective5(12), "Use the rain barrel by the school garden.");
    EXPECT_EQ(EditingTreeID, "13"); // the next lesson is shown all the same
}

TEST_F(Saving, AClosedWindowLeavesNoLessonToOverwrite) {
    // Typed, closed by the frame, unloaded (as an import does) and opened again: the first click saves
    // nothing into the lesson typed in before.
    type(QStringLiteral(" Bring towels."));
    window->close();
    // A rebuilt window needs its tree, tab and box handles looked up again, as open() would.
    window = std::make_unique<frmTRD>(editor);
    show();
    tree = control("treTRD");
    tab = control("tabTRD");
    box = window->findChild<LocalObjectiveBox*>("rtbTRD");
    box->setFocus();
    click("-3 Weather Journal Kickoff");
    // Closing by the frame saved the typed text. Clicking in the new window, where no lesson is
    // being edited, writes it nowhere else, so lesson 60 keeps its own text.
    EXPECT_EQ(objective5(12), "Use the rain barrel by the school garden. Bring towels.");
    EXPECT_EQ(objective5(60), "Hang the class journal by the window.");
}

TEST_F(Saving, ASecondExpansionReadsNoChildrenAgain) {
    courseSql("INSERT INTO LessonTree (TreeID, ParentID, SortOrder, ItemNumber, Title, HasChildren) "
              "VALUES (18, 11, 9, '9', 'Added Later', 0)");
    // Collapsing and expanding again shows no new row: a node's children are read only once, on
    // its first expansion.
    item("1-2 What Is Air?")->setExpanded(false);
    expand("1-2 What Is Air?");
    EXPECT_TRUE(view()->findItems("2-9 Added Later", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // Collapsing also selects the collapsed node, so lesson 11 becomes the one being edited.
    EXPECT_EQ(EditingTreeID, "11");
}

// Collapsing the parent of the selected leaf moves both the selection and the drop highlight to
// that parent, K11.
TEST_F(Saving, ACollapsedNodeBecomesTheSelectedOne) {
    item("1-2 What Is Air?")->setExpanded(false);
    rt::Dispatch* selected = rt::get(*tree, ctlTreeId::TSelectedItem).toObject();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(rt::get(*selected, ctlTreeId::Node::Key).toString(), "K11");
    EXPECT_EQ(rt::get(*rt::get(*tree, ctlTreeId::DropHighlight).toObject(), ctlTreeId::Node::Key).toString(),
              "K11");
}

// TreeID 40000 is beyond the signed 16-bit limit of 32767, so an ID stored as a short would break
// both the load and the save.
TEST_F(EditorWindow, TreeIDsBeyondSixteenBitsAreLoadedAndSaved) {
    const QString wide = dir.filePath(QStringLiteral("wide_tree.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LK_COURSE_DIR "/fixtures/wide_tree.mdb"), wide));
    // The copied fixture is made writable by its owner, or the final save could not be checked.
    QFile::setPermissions(wide, QFile::ReadOwner | QFile::WriteOwner);
    db = wide;
    install(QStringLiteral("WIDE"), config(QStringLiteral("WIDE.cfg"), QStringLiteral("UCI|RV99\r\n")));
    open(QStringLiteral("WIDE"));
    expand("Big Numbers");
    click("Counting Past Thirty Thousand");
    EXPECT_EQ(box->text(), "Local note");
    type(QStringLiteral(" and more"));
    click("Big Numbers");
    EXPECT_EQ(objective5(40000), "Local note and more");
    EXPECT_EQ(messages(), "");
}

class Printing : public EditorWindow {
public:
    // The window on `key`, its report control a recording one, the printer dialog answering `answer`.
    rt::RecordingReportEngine& prepare(const QString& key, rt::PrinterSetup answer) {
        open(key);
        auto* recording = new rt::RecordingReportEngine;
        // The window takes ownership of the engine, so the returned reference lasts only as long
        // as this window.
        window->report.reset(recording);
        dialogs.printerAnswers = {answer};
        return *recording;
    }
    void print() { window->findChild<QPushButton*>("cmdPrint")->click(); }
};

TEST_F(Printing, TheReportFileFollowsTheCourseAndTheDataIsTheCourseDatabase) {
    install(QStringLiteral("LOWER"), config(QStringLiteral("LOWER.cfg"), QStringLiteral("UCI|kt07\r\n")));
    // The report file follows the course's configuration. LOWER, installed with the lower-case
    // value "kt07", gets the same file as KTN1.
    const std::pair<QString, QString> cases[] = {{"KTN1", "TRDMath.rpt"},
                                                 {"RV10", "TRDLang.rpt"},
                                                 {"LOWER", "TRDMath.rpt"},
                                                 {"SAMPLE1", "TRDWW01.rpt"}};
    for (const auto& [key, file] : cases) {
        SCOPED_TRACE(key.toStdString());
        dialogs.shown.clear();
        rt::RecordingReportEngine& report = prepare(key, rt::PrinterSetup::Accepted);
        print();
        ASSERT_EQ(report.starts.size(), 1);
        const rt::RecordingReportEngine::Snapshot& job = report.starts[0];
        EXPECT_EQ(job.reportFile, QStringLiteral(LK_PROGRAM_DIR "/") + file);
        // Three data file slots name the course database and the last two stay empty.
        EXPECT_EQ(job.dataFiles, (std::array<QString, 5>{db, db, db, QString(), QString()}));
        EXPECT_EQ(job.destination, rt::report_destination::Printer);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].kind, rt::ScriptedCommonDialog::Shown::Printer);
        EXPECT_EQ(dialogs.shown[0].request.title, "Print Local Objectives");
        EXPECT_EQ(dialogs.shown[0].request.flags, 4u);
        EXPECT_EQ(messages(), "");
        window.reset();
        stop();
    }
}

TEST_F(Printing, ThePendingLocalObjectiveIsSavedFirst) {
    rt::RecordingReportEngine& report = prepare("SAMPLE1", rt::PrinterSetup::Accepted);
    click("-3 Weather Journal Kickoff");
    type(QStringLiteral(" Daily."));
    print();
    // Printing first saves the typed text. It then leaves no lesson being edited, as closing does.
    EXPECT_EQ(objective5(60), "Hang the class journal by the window. Daily.");
    EXPECT_FALSE(LocalObjectiveDirty);
    EXPECT_EQ(EditingTreeID, "");
    EXPECT_EQ(report.starts.size(), 1);
}

TEST_F(Printing, CancelIsQuietAndNoDefaultPrinterIsSaid) {
    rt::RecordingReportEngine& cancelled = prepare("SAMPLE1", rt::PrinterSetup::Cancelled);
    print();
    EXPECT_TRUE(cancelled.starts.isEmpty());
    EXPECT_EQ(messages(), "");

    // Both the cancel and the missing default printer start no report. Only the missing printer
    // shows a message, with an OK button and an exclamation icon.
    rt::RecordingReportEngine& refused = prepare("SAMPLE1", rt::PrinterSetup::NoDefaultPrinter);
    print();
    EXPECT_TRUE(refused.starts.isEmpty());
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0],
              (rt::MbRequest{"You must define a default printer for your system before you can print.",
                             "Brackwell  Tallyreed", rt::MbButtons::Ok, rt::MbIcon::Exclamation}));
}

TEST_F(Printing, TheObjectivesReportReachesThePrinter) {
    // Without the recording engine the window's own report path runs, and the printers object
    // records exactly one printed file.
    open();
    dialogs.printerAnswers = {rt::PrinterSetup::Accepted};
    window->findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_EQ(printers.printedFiles().size(), 1);
    EXPECT_EQ(messages(), "");
}

} // namespace

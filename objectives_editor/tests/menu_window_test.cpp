/*
 * Tests of the editor's menu window, run against the EditorFixture's scripted shell, message
 * boxes, file dialogs, cursor and event loop, with results checked in the course database. Each
 * test first calls start() to open a course and show the menu. A button that opens a modal window
 * does not return from click() until that window closes, so whenModal sets a 5 ms poll that runs a
 * test step from inside the modal loop. loadEditorWindow uses that to leave a hidden, loaded
 * editor window, which the import tests then expect to be kept or unloaded.
 */
#include "editor_fixture.h"
#include "objectives_editor/about_box.h"
#include "objectives_editor/course_database.h"
#include "objectives_editor/editor_window.h"
#include "objectives_editor/menu_window.h"
#include "runtime/outside/richtext/rich_text_box.h"
#include "runtime/testing/keyboard_walk.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class MenuWindow : public EditorFixture {
public:
    // Dereferences the singleton without a check, so this is only usable between a successful
    // start() and Exit unloading the menu.
    frmMenu& menu() { return *frmMenu::instance(); }
    // Searches every descendant of the menu by object name and type; a wrong name or type gives
    // null, and the tests use the result directly.
    template <class W> W* child(const char* name) { return menu().findChild<W*>(QLatin1String(name)); }
    // Runs `inside` on the next modal window once it is shown, from within its modal loop.
    void whenModal(std::function<void(QWidget&)> inside) {
        // Drops the handler of any earlier whenModal, so only the newest step runs; otherwise two
        // steps would fire on the same timer.
        watch.disconnect();
        QObject::connect(&watch, &QTimer::timeout, [this, inside] {
            QWidget* modal = QApplication::activeModalWidget();
            // Ticks before the modal window exists or is shown do nothing, so the step never runs
            // against no window or a half-shown one.
            if (!modal || !modal->isVisible()) return;
            // Stopping before the step runs keeps events processed by the step from re-entering
            // this handler and running it a second time.
            watch.stop();
            inside(*modal);
            // A failed step must not leave the modal loop running.
            if (modal->isVisible()) modal->close();
        });
        // The timer keeps firing while the click that opens the modal window is blocked in that
        // window's loop, which is what lets the step run there.
        watch.start(5);
    }

    // Opens the editor window and closes it again, so that it is loaded and hidden.
    frmTRD* loadEditorWindow() {
        // The close is queued before the click, because the click returns only once the editor
        // window has closed again.
        whenModal([](QWidget& window) { window.close(); });
        child<QPushButton>("cmdEdit")->click();
        // Null when the editor window could not be created; the callers assert on that.
        return menu().editorWindow();
    }
    QString objectives() {
        // One string of every tree row as "TreeID:Objective5" joined by "|", with null shown as
        // "(Null)", so a single comparison catches any change. Example: rows 12 "Text" and 13 null
        // give "12:Text|13:(Null)".
        return courseValue(QStringLiteral(
            "SELECT group_concat(TreeID || ':' || COALESCE(Objective5, '(Null)'), '|') FROM LessonTree"));
    }
    QString writeFile(const QByteArray& bytes) {
        // Always the same name in the fixture's folder, so a second call overwrites the first
        // file.
        const QString path = dir.filePath(QStringLiteral("chosen.lko"));
        QFile f(path);
        // EXPECT rather than ASSERT because ASSERT cannot return from a function that returns a
        // value; a failed open is reported and the path is still returned.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Shared by every whenModal call, so only one modal step can be pending at a time.
    QTimer watch;
};

// The exchange file's dialogs: in the program's folder, long names, the path must exist, another
// extension allowed, read-only hidden, a prompt before overwriting.
rt::FileDialogRequest exchangeDialog(const char* title, const char* fileName, const char* filter) {
    // Export and import differ only in title, default name and filter, so each test builds the
    // expected request here and compares it whole.
    return {QString::fromLatin1(title),
            QString::fromLatin1(filter),
            QStringLiteral(".lko"),
            QStringLiteral(LK_PROGRAM_DIR),
            QString::fromLatin1(fileName),
            1,
            0x200C07};
}

// The label colour, window size and Exit geometry are exact values, so any layout change to the
// window must be matched here.
TEST_F(MenuWindow, LoadsCaptionsAndColour) {
    ASSERT_TRUE(start());
    EXPECT_EQ(menu().windowTitle(), "Tallyreed  Science");
    const std::pair<const char*, const char*> texts[] = {{"cmdEdit", "&Tallyreed"},
                                                         {"cmdImport", "&Import Local Objectives"},
                                                         {"cmdExport", "&Export Local Objectives"},
                                                         {"cmdExit", "E&xit"}};
    // Each failure is labelled with the widget name, because one loop checks all four buttons.
    for (const auto& [name, text] : texts) EXPECT_EQ(child<QPushButton>(name)->text(), text) << name;
    EXPECT_EQ(child<QLabel>("lbl1")->text(), "View, create, or modify local objectives.");
    EXPECT_EQ(child<QLabel>("lbl2")->text(),
              "Update your course objectives with an existing objectives file.");
    EXPECT_EQ(child<QLabel>("lbl3")->text(), "Create a local objectives file that others can import.");
    EXPECT_EQ(child<QAction>("mnuHowTRD")->text(), "How to use the Tallyreed..");
    for (const char* name : {"cmdEdit", "cmdImport", "cmdExport", "lbl2", "lbl3"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    for (const char* name : {"mnuImport", "mnuExport"})
        EXPECT_TRUE(child<QAction>(name)->isEnabled()) << name;
    for (const char* name : {"lbl1", "lbl2", "lbl3"})
        EXPECT_EQ(child<QLabel>(name)->palette().color(QPalette::Window), QColor(204, 229, 255)) << name;
    EXPECT_EQ(menu().size(), QSize(518, 363));
    EXPECT_EQ(child<QPushButton>("cmdExit")->geometry(), QRect(416, 288, 89, 25));
}

// Keyboard only: Tab goes down the window's buttons and round, Shift+Tab back.
TEST_F(MenuWindow, TabGoesOnceRoundTheButtonsAndShiftTabBack) {
    ASSERT_TRUE(start());
    // Tab presses only reach the window once it is active, so the test waits for activation or
    // fails.
    menu().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu()));
    // Compared as a list, so both the set of buttons and the order of the walk from cmdEdit count.
    EXPECT_EQ(rt::expectRoundTrip(child<QPushButton>("cmdEdit")),
              (QStringList{"cmdEdit", "cmdImport", "cmdExport", "cmdExit"}));
}

// Each variant follows a SUBJECT line in a new configuration installed as PLAIN: no value line, an
// empty value, words, and only two numbers. In each one the label must keep a default QWidget's
// window colour, and no message may be shown.
TEST_F(MenuWindow, AColourThatIsNoThreeNumbersKeepsTheDefault) {
    for (const char* line : {"", "COLORVALUE3|\r\n", "COLORVALUE3|sky blue\r\n", "COLORVALUE3|12,40\r\n"}) {
        SCOPED_TRACE(line);
        QFile file(dir.filePath(QStringLiteral("plain.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SUBJECT|Science\r\n") + line);
        file.close();
        install(QStringLiteral("PLAIN"), file.fileName());
        ASSERT_TRUE(start(QStringLiteral("PLAIN")));
        EXPECT_EQ(child<QLabel>("lbl1")->palette().color(QPalette::Window),
                  QWidget().palette().color(QPalette::Window));
        EXPECT_EQ(messages(), "");
        // Ends this run before the next case installs and starts again.
        stop();
    }
}

// The scripted shell code decides the outcome: 42 gives no message, while 31 and 2 both give the
// same launch failure. Every message box shown must use the information icon.
TEST_F(MenuWindow, HelpDocumentsOpenBesideTheProgram) {
    struct Case {
        const char* item;
        QString file;
        int code;
        QString message;
    };
    const Case cases[] = {
        {"mnuLocalHelp", "TRD.PDF", 42, ""},
        {"mnuHowTRD", "HowTRD.pdf", 42, ""},
        {"mnuLocalHelp", "TRD.PDF", 31,
         "Unable to launch the Acrobat Reader for this Help file. | Tallyreed"},
        {"mnuHowTRD", "HowTRD.pdf", 2, "Unable to launch the Acrobat Reader for this Help file. | Tallyreed"},
    };
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The document must really exist beside the program, not just be named in the call.
        EXPECT_TRUE(QFile::exists(QStringLiteral(LK_PROGRAM_DIR "/") + c.file));
        // Calls, messages and scripted codes are reset per case, so each case sees exactly its own
        // single shell call.
        shell.calls.clear();
        msg.shown.clear();
        shell.codes = {c.code};
        child<QAction>(c.item)->trigger();
        ASSERT_EQ(shell.calls.size(), 1);
        // The file goes by bare name, with the program folder as the working directory, so the
        // shell resolves it there.
        EXPECT_EQ(shell.calls[0], (rt::ScriptedShell::Call{"open", c.file, "", LK_PROGRAM_DIR, {}, 1}));
        EXPECT_EQ(messages(), c.message);
        for (const rt::MbRequest& shown : msg.shown) EXPECT_EQ(shown.icon, rt::MbIcon::Information);
    }
}

TEST_F(MenuWindow, TheAboutBoxShowsTheEditorsTitleVersionAndFolder) {
    ASSERT_TRUE(start());
    QString title, info, diagnostics, text;
    // Runs inside the about box's loop and captures by reference, because trigger() returns only
    // after cmdOK has closed the box. The double-click on imgHidden replaces lblInfo's text, which
    // is why it is read twice.
    whenModal([&](QWidget& about) {
        title = about.windowTitle();
        text = about.findChild<rt::RichTextBox*>("rtb1")->text();
        info = about.findChild<QLabel*>("lblInfo")->text();
        QTest::mouseDClick(about.findChild<QLabel*>("imgHidden"), Qt::LeftButton);
        diagnostics = about.findChild<QLabel*>("lblInfo")->text();
        about.findChild<QPushButton*>("cmdOK")->click();
    });
    child<QAction>("mnuAbout")->trigger();
    EXPECT_EQ(title, "Weather Watchers Objectives");
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(
        info,
        "Weather Watchers Objectives v. 2.0\nCopyright \u00a9 2000 Larkspan Sample Press and its licensees. "
        "All rights reserved.");
    EXPECT_EQ(diagnostics, "TRD\nVersion : 2.0.0  \nApplication Path is " LK_PROGRAM_DIR "\n");
    // After OK no modal window may be left running.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MenuWindow, EditOpensTheEditorWindowModallyAndKeepsItBetweenOpenings) {
    ASSERT_TRUE(start());
    QPushButton* cmdEdit = child<QPushButton>("cmdEdit");
    bool disabledMeanwhile = false;
    QString caption;
    whenModal([&](QWidget& window) {
        // Read inside the modal loop, the only time the button should be disabled.
        disabledMeanwhile = !cmdEdit->isEnabled();
        caption = window.windowTitle();
        window.findChild<QPushButton*>("cmdOK")->click();
    });
    cmdEdit->click();
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_EQ(caption, "Tallyreed  Science");
    EXPECT_TRUE(cmdEdit->isEnabled());
    // The window is kept, hidden, after closing, and the menu opening reuses the same object.
    frmTRD* first = menu().editorWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible());

    whenModal([](QWidget& window) { window.close(); });
    child<QAction>("mnuEdit")->trigger();
    EXPECT_EQ(menu().editorWindow(), first);
    EXPECT_EQ(messages(), "");
}

TEST_F(MenuWindow, AnUnregisteredControlIsReportedAndLeavesEditEnabled) {
    ASSERT_TRUE(start());
    // Withdrawing the tree control's registration makes creating the editor window fail. The test
    // then expects one error 429 box with no title, Edit enabled again and no editor window kept.
    const QUuid tree = components.classId(QStringLiteral("CVTree.ctlTree"));
    components.withdraw(QStringLiteral("CVTree.ctlTree"), tree, components.library(tree));
    child<QPushButton>("cmdEdit")->click();
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_TRUE(msg.shown[0].text.startsWith("Run-time error '429':\r\n\r\n"));
    EXPECT_EQ(msg.shown[0].title, std::nullopt);
    EXPECT_TRUE(child<QPushButton>("cmdEdit")->isEnabled());
    EXPECT_EQ(menu().editorWindow(), nullptr);
}

TEST_F(MenuWindow, ExitClosesTheDatabaseUnloadsTheMenuAndEnds) {
    ASSERT_TRUE(start());
    child<QAction>("mnuExit")->trigger();
    // The menu is removed by deferred deletion, so posted deletes are flushed before checking that
    // instance() is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(EditorCourseDB.isOpen());
    EXPECT_EQ(frmMenu::instance(), nullptr);
    EXPECT_EQ(ended, 1);
}

TEST_F(MenuWindow, ExportAsksForTheFileThenWritesItAndCancelWritesNothing) {
    ASSERT_TRUE(start());
    QPushButton* cmdExport = child<QPushButton>("cmdExport");
    const rt::FileDialogRequest request = exchangeDialog(
        "Export Local Objective file...", "MyLocalObjectives.lko", "Larkspan Objective file (*.lko)|*.lko");
    // Each scripted answer serves one dialog: this cancel applies to the button's dialog only.
    dialogs.cancel();
    cmdExport->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, rt::ScriptedCommonDialog::Shown::Save);
    EXPECT_EQ(dialogs.shown[0].request, request);
    EXPECT_TRUE(cmdExport->isEnabled());
    // A cancelled export must not create the default file in the program folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral(LK_PROGRAM_DIR "/MyLocalObjectives.lko")));

    const QString chosen = dir.filePath(QStringLiteral("ours.lko"));
    dialogs.choose(chosen);
    child<QAction>("mnuExport")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, rt::ScriptedCommonDialog::Shown::Save);
    EXPECT_EQ(dialogs.shown[1].request, request);
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Only the leading bytes of the written file are compared, so data after them is not checked
    // here.
    EXPECT_TRUE(written.readAll().startsWith("bwIF\xFFWW01\xFF"
                                             "0110\xFF"
                                             "12\xFF"
                                             "12\xFFUse the rain barrel"));
    EXPECT_TRUE(cmdExport->isEnabled());
    EXPECT_EQ(messages(), "");
}

TEST_F(MenuWindow, ImportAsksForTheFileAndCancelChangesNothing) {
    ASSERT_TRUE(start());
    // Loaded first so the test can show that a cancelled import keeps the editor window.
    frmTRD* editorWindow = loadEditorWindow();
    ASSERT_NE(editorWindow, nullptr);
    const QString before = objectives();
    cursor.history.clear();
    QPushButton* cmdImport = child<QPushButton>("cmdImport");
    dialogs.cancel();
    cmdImport->click();
    // Queued again, because the first cancel was used up by the button's dialog.
    dialogs.cancel();
    child<QAction>("mnuImport")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, rt::ScriptedCommonDialog::Shown::Open);
        EXPECT_EQ(shown.request,
                  exchangeDialog("Import Local Objective file...", "",
                                 "Larkspan Objectives file (*.lko)|*.lko|All files (*.*)|*.*"));
    }
    EXPECT_TRUE(cmdImport->isEnabled());
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(objectives(), before);
    EXPECT_EQ(menu().editorWindow(), editorWindow);
    // An empty cursor history means the busy pointer was never set for a cancelled import.
    EXPECT_TRUE(cursor.history.isEmpty()); // no hourglass
}

TEST_F(MenuWindow, ImportUnloadsTheEditorWindowAndShowsTheOutcome) {
    ASSERT_TRUE(start());
    ASSERT_NE(loadEditorWindow(), nullptr);
    QPushButton* cmdImport = child<QPushButton>("cmdImport");
    dialogs.choose(writeFile("bwIF\xFFWW01\xFF"
                             "0110\xFF"
                             "1\xFF"
                             "12\xFF"
                             "From the menu\xFF"));
    // loop.count counts event-loop yields; its rise shows the import let events run.
    const int yields = loop.count;
    cmdImport->click();
    EXPECT_EQ(messages(), "Your local objectives have been imported successfully. | Tallyreed");
    EXPECT_EQ(courseValue(QStringLiteral("SELECT Objective5 FROM LessonTree WHERE TreeID = 12")),
              "From the menu");
    EXPECT_EQ(menu().editorWindow(), nullptr);
    EXPECT_GT(loop.count, yields);
    EXPECT_TRUE(cmdImport->isEnabled());
    EXPECT_EQ(cursor.screenPointer(), rt::Pointer::Default);

    // A refused file: the message, nothing changed, the pointer and the button back.
    const QString before = objectives();
    msg.shown.clear();
    // A file the import refuses as belonging to another course; the objectives, the button and the
    // pointer must be left as they were.
    dialogs.choose(writeFile("bwIF\xFFKTN1\xFF"
                             "0110\xFF"
                             "1\xFF"
                             "12\xFFOther\xFF"));
    child<QAction>("mnuImport")->trigger();
    EXPECT_EQ(messages(), "The local objectives file selected does not belong to this course.\r\n\r\n"
                          "Press OK to cancel this import. | Tallyreed");
    EXPECT_EQ(objectives(), before);
    EXPECT_TRUE(cmdImport->isEnabled());
    EXPECT_EQ(cursor.screenPointer(), rt::Pointer::Default);
}

} // namespace

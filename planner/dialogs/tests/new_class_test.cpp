/*
 * Drives the NewClass dialog through ModalDriver steps and checks its captions, its answer codes,
 * the required boxes behind OK, and the Save dialog loop behind GetFileName. Each test shows the
 * dialog modally with answered(), runs a step inside it and gets back its qint16 result. Message
 * boxes go to a RecordingMessageBox and Save requests to a ScriptedCommonDialog queue, so their
 * texts and requests can be compared afterward. ClassFilePath is global state that the save check
 * reads, so it is cleared after every test.
 */
#include "modal_driver.h"
#include "planner/core/planner.h"
#include "planner/dialogs/new_class.h"
#include "runtime/testing/recording_message_box.h"
#include "runtime/testing/scripted_common_dialog.h"
#include "runtime/ui/qt_common_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NewClassTest : public ::testing::Test {
protected:
    // The save check refuses the path held in ClassFilePath, so a path left here by one test would
    // make the next test refuse that name too.
    void TearDown() override { ClassFilePath.clear(); }

    // Shows the fixture's dialog modally, runs the step while it is open, and returns the answer
    // the dialog closed with.
    qint16 answer(ModalDriver::Step step) { return answered(dialog, std::move(step)); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(dialog, name); }
    QStringList shown() const {
        QStringList out;
        // Each recorded box becomes "title: text", with an empty title where none was given, so a
        // whole run of messages compares as one list.
        for (const rt::MbRequest& r : msg.shown) out << r.title.value_or("") + ": " + r.text;
        return out;
    }

    rt::RecordingMessageBox msg;
    rt::ScriptedCommonDialog files;
    // Declared after msg and files, so both exist when the dialog is built with them, since
    // members are built in declaration order.
    NewClass dialog{msg, files};
};

TEST_F(NewClassTest, TextsStartAsTheirPrompts) {
    EXPECT_EQ(dialog.windowTitle(), "New Class Information");
    const char* labels[] = {"Label1", "Label2", "Label3", "Label4"};
    const QStringList captions{"Teacher:", "Class Period:", "Subject:", "Comments:"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(control<QLabel>(dialog, labels[i])->text(), captions[i]);
    // The text boxes start out holding prompt words, not empty text.
    EXPECT_EQ(dialog.txtTeacher(), "Teacher's Name");
    EXPECT_EQ(dialog.txtClass(), "Class Period");
    EXPECT_EQ(dialog.txtSubject(), "Subject");
    EXPECT_EQ(dialog.txtComments(), "Comments");
    EXPECT_EQ(control<QPushButton>(dialog, "cmdOK")->text(), "OK");
    EXPECT_EQ(control<QPushButton>(dialog, "cmdSpecial")->text(), "Class Calendar");
    EXPECT_EQ(control<QPushButton>(dialog, "cmdCancel")->text(), "Cancel");
}

TEST_F(NewClassTest, Results) {
    struct Case {
        const char* what;
        ModalDriver::Step step;
        qint16 expected;
    };
    // OK answers 2 and Class Calendar answers 1, while Cancel, the frame and Esc all answer 0.
    // Each case gets a fresh dialog so one answer cannot carry into the next.
    for (const Case& c : QList<Case>{{"OK", click("cmdOK"), 2},
                                     {"Class Calendar", click("cmdSpecial"), 1},
                                     {"Cancel", click("cmdCancel"), 0},
                                     {"frame", closeByFrame(), 0},
                                     {"Esc", pressEscape(), 0}}) {
        SCOPED_TRACE(c.what);
        NewClass d(msg, files);
        EXPECT_EQ(answered(d, c.step), c.expected);
    }
}

TEST_F(NewClassTest, OKWantsTeacherClassAndSubjectAndFocusesTheFirstBlankOne) {
    // A box of blanks counts as empty, like a cleared one. Each refused OK leaves the dialog open
    // with focus on the first required box still blank, and shows no message box. Comments is not
    // required, and once the other three boxes are filled OK answers 2.
    EXPECT_EQ(answer([this](QWidget& w) {
                  box("txtClass")->setText("   ");
                  box("txtSubject")->clear();
                  control<QPlainTextEdit>(w, "txtComments")->clear();
                  click("cmdOK")(w);
                  EXPECT_TRUE(w.isVisible());
                  EXPECT_EQ(w.focusWidget(), box("txtClass"));
                  box("txtClass")->setText("3rd period");
                  click("cmdOK")(w);
                  EXPECT_TRUE(w.isVisible());
                  EXPECT_EQ(w.focusWidget(), box("txtSubject"));
                  box("txtSubject")->setText("History");
                  click("cmdOK")(w);
              }),
              2);
    EXPECT_TRUE(msg.shown.isEmpty());
    EXPECT_EQ(dialog.txtClass(), "3rd period");
    EXPECT_EQ(dialog.txtComments(), ""); // may stay empty
}

TEST_F(NewClassTest, ClassCalendarSkipsTheChecks) {
    EXPECT_EQ(answer([this](QWidget& w) {
                  // Class Calendar answers 1 even with the teacher's box cleared.
                  box("txtTeacher")->clear();
                  click("cmdSpecial")(w);
              }),
              1);
}

TEST_F(NewClassTest, SaveDialogRefusesSemicolonsTheOpenClassAndLongNames) {
    QTemporaryDir dir;
    // The open class exists on disk, so its other spelling below names the same real file.
    ClassFilePath = dir.filePath("open.lkc");
    QFile(ClassFilePath).open(QIODevice::WriteOnly);
    // Sixty a's plus ".lkc" make a name of 64 characters. The one with 61 a's (65 characters) is
    // refused and this one is kept.
    const QString name64 = dir.filePath(QString(60, 'a') + ".lkc");
    // Five answers are queued in order. Each refused name shows a message and the Save dialog
    // again, so all five showings happen and the last name is the one kept.
    files.choose(dir.filePath("a;b.lkc"));
    files.choose(ClassFilePath);
    files.choose(dir.path() + "/./open.lkc"); // the open class under another spelling
    files.choose(dir.filePath(QString(61, 'a') + ".lkc"));
    files.choose(name64);
    // OK is answered first, so Result is 2 before GetFileName runs.
    answer(click("cmdOK"));
    dialog.GetFileName();

    EXPECT_EQ(dialog.Result(), 2);
    EXPECT_EQ(dialog.ClassFileName(), name64);
    ASSERT_EQ(files.shown.size(), 5);
    for (const auto& s : files.shown) {
        EXPECT_EQ(s.kind, rt::ScriptedCommonDialog::Shown::Save);
        EXPECT_EQ(s.request.title, "Save class as");
        EXPECT_EQ(s.request.flags, 0x80806u);
        EXPECT_EQ(s.request.filter, "Larkspan Class Files (*.lkc)|*.lkc|All Files (*.*)|*.*");
    }
    // There are four messages for the four refused names: the semicolon, then the open class under
    // both spellings, then the long name.
    EXPECT_EQ(shown(),
              (QStringList{
                  "Filename Error: Semicolons are not allowed in the class filename.  Please choose another.",
                  "New class error: You can not save over the class you have open.",
                  "New class error: You can not save over the class you have open.",
                  "New Class error: Class file names must be less then 64 characters long.",
              }));
}

TEST_F(NewClassTest, CancelInTheSaveDialogAnswersCancelAtAnyShowing) {
    // Class Calendar sets Result to 1. Cancelling the second showing of Save turns it to 0 and
    // leaves no file name, even though the first showing's name was refused.
    answer(click("cmdSpecial"));
    files.choose("/tmp/a;b.lkc");
    files.cancel();
    dialog.GetFileName();
    EXPECT_EQ(dialog.Result(), 0);
    EXPECT_EQ(dialog.ClassFileName(), "");
    EXPECT_EQ(files.shown.size(), 2);
}

// A name typed without an extension is saved as a class file, with ".lkc" as Copy Class saves it, so that
// the Open dialog lists it.
TEST_F(NewClassTest, ANameTypedWithoutAnExtensionGetsTheClassFilesExtension) {
    QTemporaryDir dir;
    // The real Qt file dialog is used here, filled in by the driver as a user would fill it, so
    // the extension is added to a name typed by hand.
    rt::QtCommonDialog saveDialog;
    NewClass typed(msg, saveDialog);
    ModalDriver driver;
    driver.then([&dir](QWidget& shown) {
        auto& save = dynamic_cast<QFileDialog&>(shown);
        save.setDirectory(dir.path());
        save.findChild<QLineEdit*>("fileNameEdit")->setText("newclass");
        QMetaObject::invokeMethod(&save, "accept");
    });
    typed.GetFileName();
    // done() confirms that the driver's step ran, so the Save dialog was really shown.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(typed.ClassFileName(), dir.filePath("newclass.lkc"));
}

} // namespace

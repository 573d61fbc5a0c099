/*
 * Checks the NewResource dialog: its captions and answer codes, the key filter on the minutes box,
 * how Minutes() turns the typed text into a qint16, the refusal of values past 32767, and the
 * height of the type list. The dialog is answered through ModalDriver steps, and its message boxes
 * are recorded rather than shown.
 */
#include "modal_driver.h"
#include "planner/dialogs/new_resource.h"
#include "runtime/testing/recording_message_box.h"
#include "shared/course_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NewResourceTest : public ::testing::Test {
protected:
    // Shows the fixture's dialog modally, runs the step inside it, and returns its answer.
    qint16 answer(ModalDriver::Step step) { return answered(dialog, std::move(step)); }

    rt::RecordingMessageBox msg;
    NewResource dialog{msg};
};

TEST_F(NewResourceTest, TextsAndResults) {
    EXPECT_EQ(dialog.windowTitle(), "New Resource");
    EXPECT_FALSE(dialog.windowIcon().isNull());
    const QStringList labels{"Enter the information for your new resource.",
                             "Title:", "Type:", "Minutes:", "Description:"};
    // All five captions are one control array named Label1, reached by index.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(control<QLabel>(dialog, "Label1", i)->text(), labels[i]);
    EXPECT_EQ(control<QPushButton>(dialog, "cmdOK")->text(), "OK");
    EXPECT_EQ(control<QPushButton>(dialog, "cmdCancel")->text(), "Cancel");
    EXPECT_EQ(dialog.txtTitle()->text(), "");

    // On showing, focus is in txtTitle. OK answers 1 here, and Cancel, the frame and Esc each
    // answer 2.
    EXPECT_EQ(answer([](QWidget& w) {
                  EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtTitle"));
                  click("cmdOK")(w);
              }),
              1);
    for (const auto& [what, step] : QList<std::pair<const char*, ModalDriver::Step>>{
             {"Cancel", click("cmdCancel")}, {"frame", closeByFrame()}, {"Esc", pressEscape()}}) {
        SCOPED_TRACE(what);
        NewResource d(msg);
        EXPECT_EQ(answered(d, step), 2);
    }
}

TEST_F(NewResourceTest, MinutesTakeOnlyDigitsBackspaceAndAPoint) {
    QLineEdit* minutes = dialog.txtMinutes();
    QTest::keyClick(minutes, Qt::Key_A);
    EXPECT_EQ(minutes->text(), "");
    // Of "4x5-.,2 " only the digits and the point get in, giving "45.2". The letter, minus, comma
    // and space are dropped.
    QTest::keyClicks(minutes, "4x5-.,2 ");
    EXPECT_EQ(minutes->text(), "45.2");
    // Backspace removes the 2, then Left and Delete remove the point, leaving "45".
    QTest::keyClick(minutes, Qt::Key_Backspace);
    QTest::keyClick(minutes, Qt::Key_Left);
    QTest::keyClick(minutes, Qt::Key_Delete);
    EXPECT_EQ(minutes->text(), "45");
    EXPECT_EQ(dialog.Minutes(), 45);
}

TEST_F(NewResourceTest, MinutesAreTheWholeNumberTyped) {
    // Minutes() keeps the whole part before any point and reads an empty box or a lone point as 0.
    // Leading zeros drop, so "007" is 7, and 32767, the top of qint16, survives a fraction.
    for (const auto& [typed, minutes] : QList<std::pair<QString, qint16>>{
             {"", 0}, {".", 0}, {"4.5", 4}, {"007", 7}, {"32767", 32767}, {"32767.9", 32767}}) {
        SCOPED_TRACE(typed.toStdString());
        dialog.txtMinutes()->setText(typed);
        EXPECT_EQ(dialog.Minutes(), minutes);
    }
}

TEST_F(NewResourceTest, MoreMinutesThanAResourceHoldsAreRefused) {
    // The refusal message takes its title from CourseSettings.AppTitle.
    CourseSettings.AppTitle = "Sample Course";
    EXPECT_EQ(answer([this](QWidget& w) {
                  // 32768 is one past the top of qint16. OK then shows one message, keeps the
                  // dialog open and focuses the minutes box. Typing 90 afterward lets OK close it
                  // with 1.
                  dialog.txtMinutes()->setText("32768");
                  click("cmdOK")(w);
                  EXPECT_TRUE(w.isVisible());
                  EXPECT_EQ(w.focusWidget(), dialog.txtMinutes());
                  dialog.txtMinutes()->setText("90");
                  click("cmdOK")(w);
              }),
              1);
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_EQ(msg.shown[0].text, "Please enter from 0 to 32767 minutes.");
    EXPECT_EQ(msg.shown[0].title, "Sample Course");
    EXPECT_EQ(dialog.Minutes(), 90);
}

// The type list shows four types whole, none cut at its foot.
TEST_F(NewResourceTest, TheTypeListShowsFourTypesWhole) {
    // Five types are more than the list shows at once, so the check below sees whether rows 0 to 3
    // each lie wholly inside the viewport.
    for (const char* type : {"Teacher Guide", "Activity Sheet", "Video", "Assessment", "Game"})
        dialog.lbTypes()->addItem(QLatin1String(type));
    EXPECT_EQ(answer([](QWidget& w) {
                  auto* types = w.findChild<QListWidget*>("lbTypes");
                  for (int row = 0; row < 4; ++row)
                      EXPECT_TRUE(types->viewport()->rect().contains(types->visualItemRect(types->item(row))))
                          << row;
                  click("cmdCancel")(w);
              }),
              2);
}

} // namespace

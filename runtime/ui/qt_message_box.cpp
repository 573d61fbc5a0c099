/*
 * Shows a message box with the request's title, text, icon and buttons, and maps the button that
 * was clicked back to an answer. buttonsOf lists each button set's Qt buttons in order, each with
 * its answer. That order both places defaultButton and decides the answer when the box is closed
 * without a button.
 */
#include "qt_message_box.h"

#include "dialog_owner.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace rt {

namespace {

std::vector<std::pair<QMessageBox::StandardButton, MbAnswer>> buttonsOf(MbButtons b) {
    using B = QMessageBox;
    switch (b) {
    case MbButtons::Ok: return {{B::Ok, MbAnswer::Ok}};
    case MbButtons::OkCancel: return {{B::Ok, MbAnswer::Ok}, {B::Cancel, MbAnswer::Cancel}};
    case MbButtons::AbortRetryIgnore:
        return {{B::Abort, MbAnswer::Abort}, {B::Retry, MbAnswer::Retry}, {B::Ignore, MbAnswer::Ignore}};
    case MbButtons::YesNoCancel:
        return {{B::Yes, MbAnswer::Yes}, {B::No, MbAnswer::No}, {B::Cancel, MbAnswer::Cancel}};
    case MbButtons::YesNo: return {{B::Yes, MbAnswer::Yes}, {B::No, MbAnswer::No}};
    case MbButtons::RetryCancel: return {{B::Retry, MbAnswer::Retry}, {B::Cancel, MbAnswer::Cancel}};
    }
    // Reached only for a value outside the listed sets, which then gets the Ok set.
    return {{B::Ok, MbAnswer::Ok}};
}

QMessageBox::Icon iconOf(MbIcon icon) {
    switch (icon) {
    case MbIcon::Critical: return QMessageBox::Critical;
    case MbIcon::Question: return QMessageBox::Question;
    case MbIcon::Exclamation: return QMessageBox::Warning;
    case MbIcon::Information: return QMessageBox::Information;
    case MbIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MbAnswer QtMessageBox::show(const MbRequest& request) {
    QMessageBox box(dialogOwner(mainWindow_));
    const QString title = request.title.value_or(QString());
    // An absent or empty title falls back to the application name.
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    QString text = request.text;
    // Each CRLF pair becomes one LF.
    box.setText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setIcon(iconOf(request.icon));
    const auto buttons = buttonsOf(request.buttons);
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = box.addButton(buttons[i].first);
        // defaultButton is a zero-based index into the set; an index outside it sets no default.
        if (int(i) == request.defaultButton) box.setDefaultButton(b);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // With no button clicked, standardButton gives NoButton, which matches none of the set;
    // YesNoCancel then answers Cancel, and YesNo answers No.
    for (const auto& [standard, answer] : buttons)
        if (standard == clicked) return answer;
    // Closed by the frame or Esc: the box's cancel answer, or its only button.
    return buttons.size() == 1 ? buttons.front().second : buttons.back().second;
}

void QtMessageBox::beep() {
    QApplication::beep();
}

} // namespace rt

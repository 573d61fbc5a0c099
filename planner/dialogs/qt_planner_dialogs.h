#pragma once

#include "planner/core/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace rt {
struct Platform;
}

// The planner's dialogs as its windows: each one created for one showing, with the platform's
// message boxes and common dialogs. Its caller owns it alone; it is a window of the window that asks
// for it (rt::keepOver), centred over it, kept above it and without a taskbar entry of its own.
class QtPlannerDialogs : public PlannerDialogs {
public:
    explicit QtPlannerDialogs(rt::Platform& platform) : platform_(platform) {}

    // The main window, which asks for every dialog that no other dialog asks for.
    void setOwner(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    std::unique_ptr<OpenAppDialog> createOpenApp() override;
    std::unique_ptr<NewClassDialog> createNewClass() override;
    std::unique_ptr<SpecialDialog> createSpecial() override;
    std::unique_ptr<DeleteLessonDialog> createDeleteLesson() override;
    std::unique_ptr<MoveDayDialog> createMoveDay() override;
    std::unique_ptr<LanguageDialog> createLanguage() override;
    std::unique_ptr<PrintOptionsDialog> createPrintOptions() override;
    std::unique_ptr<ScheduleDialog> createSchedule() override;

private:
    // The help document on making lesson plans and special days, beside the program.
    void openHelp();
    // A dialog made with `args`, kept over the window that asks for it.
    template <class Dialog, class... Args> std::unique_ptr<Dialog> over(Args&&... args) const;

    rt::Platform& platform_;
    QPointer<QWidget> mainWindow_;
};

/*
 * Builds each planner dialog the core asks for through over(), which constructs the dialog with
 * the platform services it needs and ties it to the main window given to setOwner. The wizard and
 * the special-days dialog also get a Help handler that opens the help document beside the program.
 * Each call returns a new dialog, and the caller owns it.
 */
#include "qt_planner_dialogs.h"

#include "planner/core/resource_documents.h"
#include "runtime/program_folder.h"

#include "delete_lesson.h"
#include "language.h"
#include "move_day.h"
#include "new_class.h"
#include "open_app.h"
#include "print_options.h"
#include "runtime/platform.h"
#include "runtime/ui/dialog_owner.h"
#include "schedule.h"
#include "special.h"

void QtPlannerDialogs::openHelp() {
    // OpenDocument takes a Planner, so one is made just for this call, carrying the platform and
    // these dialogs.
    Planner planner{platform_, *this, nullptr, {}};
    OpenDocument(planner, rt::programFolder() + QStringLiteral("/makelp.pdf"));
}

// No Qt parent: a parent would delete the dialog when it goes first, under the caller that owns it.
template <class Dialog, class... Args> std::unique_ptr<Dialog> QtPlannerDialogs::over(Args&&... args) const {
    auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    rt::keepOver(*dialog, rt::dialogOwner(mainWindow_));
    return dialog;
}

std::unique_ptr<OpenAppDialog> QtPlannerDialogs::createOpenApp() {
    return over<OpenApp>();
}

std::unique_ptr<NewClassDialog> QtPlannerDialogs::createNewClass() {
    return over<NewClass>(platform_.msg, platform_.dialogs);
}

std::unique_ptr<SpecialDialog> QtPlannerDialogs::createSpecial() {
    auto special = over<Special>(platform_.msg, *this);
    // The handler holds this, so this object has to outlive the dialog for Help to work.
    special->onHelp = [this] { openHelp(); };
    return special;
}

std::unique_ptr<DeleteLessonDialog> QtPlannerDialogs::createDeleteLesson() {
    return over<DeleteLesson>();
}

std::unique_ptr<MoveDayDialog> QtPlannerDialogs::createMoveDay() {
    return over<MoveDay>();
}

std::unique_ptr<LanguageDialog> QtPlannerDialogs::createLanguage() {
    return over<Language>();
}

std::unique_ptr<PrintOptionsDialog> QtPlannerDialogs::createPrintOptions() {
    return over<PrintOptions>(platform_.msg, platform_.dialogs);
}

std::unique_ptr<ScheduleDialog> QtPlannerDialogs::createSchedule() {
    auto schedule = over<Schedule>(platform_.msg, platform_.loop);
    schedule->onHelp = [this] { openHelp(); };
    return schedule;
}

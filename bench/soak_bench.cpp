// A long day of use: the planner on the large course's class through a seeded sequence of ordinary
// operations (the three views, Previous and Next Day, week cells and month days, Copy, Cut and Paste with
// each answer to their questions, Insert Special Day and the wizard opened and closed, a resource removed
// and added again, an objective typed), its resident memory read at the start, after 1,000 operations and
// at the end. The row holds when the memory grows by less than 1 MB per 1,000 operations after the first
// 1,000, by which time every kind of operation has run many times.
//
// The main window runs in this process, on an X server of its own with a window manager, with the
// platform and the dialogs that the program itself makes (real dialogs, message boxes, clipboard and
// pointer; nothing is a double): the code is the teacher's program's, while a driver in the process can
// reach each week cell and day box, which the window report names only as a whole.
#include "large_course.h"
#include "planner/core/class_files.h"
#include "planner/core/planner.h"
#include "planner/data/course_database.h"
#include "planner/dialogs/qt_planner_dialogs.h"
#include "planner/window/plan_x.h"
#include "ratio_reporter.h"
#include "runtime/clock.h"
#include "runtime/com/component_registry.h"
#include "runtime/com/control.h"
#include "runtime/command_line.h"
#include "runtime/event_loop.h"
#include "runtime/pdf/qt_pdf_reader.h"
#include "runtime/program_folder.h"
#include "runtime/settings.h"
#include "runtime/shell/shell.h"
#include "runtime/testing/registered_libraries.h"
#include "runtime/ui/qt_clipboard.h"
#include "runtime/ui/qt_common_dialog.h"
#include "runtime/ui/qt_cursor.h"
#include "runtime/ui/qt_message_box.h"
#include "runtime/ui/qt_printers.h"
#include "runtime/value/date.h"
#include "shared/course_settings.h"
#include "tests/support/virtual_display.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>

namespace {

constexpr int Operations = 6000, Settled = 1000;
constexpr double GoalMbPer1000 = 1.0;

// The process's resident memory in MB.
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Answers each modal window as it shows with the answer the operation queued: a planner dialog's
// buttons are pressed by name. What went wrong is kept in `faults`: a window that no operation expected
// (closed at once), and a dialog that was sure to open and did not.
class ModalAnswers : public QObject {
public:
    ModalAnswers() { qApp->installEventFilter(this); }

    // Choose the option named `option` (none: leave it) and press the button named `button`; `sure`
    // when the operation always asks.
    void expect(const char* button, const char* option = nullptr, bool sure = false) {
        answers_.push_back({option, button, sure});
    }
    // After each operation: the answers that no dialog took.
    void endOperation() {
        for (const Answer& a : answers_)
            if (a.sure) faults << QStringLiteral("no dialog asked for %1").arg(QLatin1String(a.button));
        answers_.clear();
    }
    QStringList faults;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal()) return false;
        QTimer::singleShot(0, window, [this, window] { answer(*window); });
        return false;
    }

private:
    struct Answer {
        const char *option, *button;
        bool sure;
    };
    void answer(QWidget& window) {
        if (!window.isVisible()) return;
        if (answers_.empty()) {
            faults << window.windowTitle() + QStringLiteral(": ") + window.property("text").toString();
            window.close();
            return;
        }
        const Answer a = answers_.front();
        answers_.pop_front();
        if (a.option)
            if (auto* option = window.findChild<QRadioButton*>(QLatin1String(a.option)))
                option->setChecked(true);
        if (auto* button = window.findChild<QPushButton*>(QLatin1String(a.button)))
            button->click();
        else
            window.close();
    }

    std::deque<Answer> answers_;
};

// The program as its main starts it on the large course, the class open on its first school day.
class Program {
public:
    Program() {
        rt::setProgramFolder(QStringLiteral(LK_PROGRAM_DIR));
        rt::setToday(rt::daysFromDate(QDate(2027, 8, 30)));
        CourseSettings = {};
        course.install(settings);
        rt::registerLibraries(settings.file(), {CVCELL_OCX, CVTAB_OCX});
        rt::setCommandLine(QString::fromLatin1(LargeCourse::Key));
        SetCourseFromCommandLine(planner);
        window = std::make_unique<PlanX>(planner, components);
        planner.window = window.get();
        msg.setOwner(window.get());
        dialogs.setOwner(window.get());
        plannerDialogs.setOwner(window.get());
        pdf.setOwner(window.get());
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            throw std::runtime_error("the window was not activated");
        OpenClassFile(planner, course.classFile);
    }
    ~Program() {
        CloseClass(planner);
        window.reset();
        CloseCourseDatabase();
        ResetCourseDataState();
        ResetLessonState();
        rt::setToday(std::nullopt);
        rt::setProgramFolder({});
    }

    LargeCourse course;
    QTemporaryDir dir;
    rt::IniSettings settings{dir.filePath(QStringLiteral("settings.ini"))};
    rt::QtMessageBox msg;
    rt::QtCommonDialog dialogs;
    rt::QtClipboard clipboard;
    rt::QtPdfReader pdf;
    rt::LinuxShell shell{pdf};
    rt::QtPrinters printers;
    rt::QtEventLoop loop;
    rt::QtCursor cursor;
    rt::Platform platform{msg, settings, dialogs, clipboard, shell, pdf, printers, loop, cursor};
    QtPlannerDialogs plannerDialogs{platform};
    rt::ComponentRegistry components{settings};
    Planner planner{platform, plannerDialogs, nullptr, [] {}};
    std::unique_ptr<PlanX> window;
};

// The operations, each as the teacher does it: a menu item chosen, a button, cell, box or row clicked.
class Day {
public:
    explicit Day(Program& p) : w_(*p.window) {}

    void dayView() { w_.mnuViewDay->trigger(); }
    void weekView() { w_.mnuViewWeek->trigger(); }
    void monthView() { w_.mnuViewMonth->trigger(); }
    // Within the school year and the days after it that pasting adds.
    void previousDay() { click(CurrentLesson.LPDate > first_ ? w_.cmdPrevDay : w_.cmdNextDay); }
    void nextDay() { click(CurrentLesson.LPDate < last_ ? w_.cmdNextDay : w_.cmdPrevDay); }
    void weekCell(int weekday) {
        if (!w_.opWeekView->isChecked()) weekView();
        QTest::mouseClick(w_.cCell[size_t(weekday)], Qt::LeftButton);
    }
    // A day of the month shown that has a plan (its box lies over the calendar), the k-th of them.
    void monthDay(int k) {
        if (!w_.opMonthView->isChecked()) monthView();
        QList<QPlainTextEdit*> shown;
        for (int d = 1; d <= 31; ++d)
            if (w_.txtMV[size_t(d)]->isVisible() && !w_.txtMV[size_t(d)]->toPlainText().isEmpty())
                shown << w_.txtMV[size_t(d)];
        if (!shown.isEmpty()) QTest::mouseClick(shown[k % shown.size()]->viewport(), Qt::LeftButton);
    }
    void copy() { w_.mnuEditCopyLesson->trigger(); }
    void cut(ModalAnswers& answers, int choice) {
        // Asked only when the next school day holds a plan.
        answers.expect(choice == 2 ? "cmdCancel" : "cmdOK", choice == 0 ? "opClearDay" : "opSuck");
        w_.mnuEditCutLesson->trigger();
    }
    void paste(ModalAnswers& answers, int choice) {
        if (CurrentLesson.TreeID == -666) return; // a special day takes no plan
        if (CurrentLesson.TreeID != -999)
            answers.expect(choice == 2 ? "cmdCancel" : "cmdOK", choice == 0 ? "opReplace" : "opBump");
        w_.mnuEditPasteLesson->trigger();
    }
    // The buttons of the day view.
    void insertSpecialDay(ModalAnswers& answers) {
        if (!w_.opDayView->isChecked()) dayView();
        answers.expect("cmdClose", nullptr, true);
        click(w_.cmdInsertSpecial);
    }
    void wizard(ModalAnswers& answers) {
        if (!w_.opDayView->isChecked()) dayView();
        answers.expect("cmdCancel", nullptr, true);
        click(w_.cmdScheduleLessons);
    }
    // The row-th resource of the plan taken out of it and put back from the browser.
    void resourceOutAndBack(int row) {
        if (!w_.opDayView->isChecked()) dayView();
        const int rows = w_.dbgResources->model()->rowCount();
        if (rows == 0) return;
        clickRow(w_.dbgResources, row % rows);
        click(w_.cmdRight);
        if (w_.dbgAdditional->model()->rowCount() == 0) return;
        clickRow(w_.dbgAdditional, 0);
        click(w_.cmdLeft);
    }
    void typeObjective(const QString& text) {
        if (!w_.opDayView->isChecked()) dayView();
        for (QTextEdit* page : w_.tabObject->findChildren<QTextEdit*>())
            if (page->isVisible() && page->isEnabled()) {
                QTest::mouseClick(page->viewport(), Qt::LeftButton);
                QTest::keyClicks(page, text);
                return;
            }
    }

private:
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void clickRow(QAbstractItemView* grid, int row) {
        const QModelIndex at = grid->model()->index(row, 1);
        grid->scrollTo(at);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
    }

    PlanX& w_;
    const qint32 first_ = rt::daysFromDate(QDate(2027, 8, 30)), last_ = rt::daysFromDate(QDate(2028, 6, 30));
};

struct Figures {
    double start = 0, settled = 0, end = 0;
    std::string fault; // the first thing that did not go as the operation meant
} figures;

void Soak(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        Day day(program);
        ModalAnswers answers;
        std::mt19937 random(41);
        const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        // Each operation with its weight in the day's mix.
        const std::vector<std::pair<int, std::function<void()>>> mix = {
            {8, [&] { day.dayView(); }},
            {6, [&] { day.weekView(); }},
            {5, [&] { day.monthView(); }},
            {8, [&] { day.previousDay(); }},
            {12, [&] { day.nextDay(); }},
            {8, [&] { day.weekCell(pick(5)); }},
            {6, [&] { day.monthDay(pick(31)); }},
            {4, [&] { day.copy(); }},
            {3, [&] { day.cut(answers, pick(3)); }},
            {4, [&] { day.paste(answers, pick(3)); }},
            {4, [&] { day.insertSpecialDay(answers); }},
            {3, [&] { day.wizard(answers); }},
            {4, [&] { day.resourceOutAndBack(pick(10)); }},
            {5, [&] { day.typeObjective(QStringLiteral("Objective %1").arg(pick(1000))); }},
        };
        int total = 0;
        for (const auto& [weight, op] : mix) total += weight;
        const auto settle = [&program] {
            // What the event loop does between two of the teacher's actions, windows closed for good; and
            // what a window manager does when a dialog closes: the main window is active again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            program.window->activateWindow();
            QCoreApplication::processEvents();
        };
        settle();
        figures.start = residentMb();
        for (int n = 1; n <= Operations; ++n) {
            int chosen = pick(total);
            for (const auto& [weight, op] : mix) {
                if (chosen < weight) {
                    op();
                    break;
                }
                chosen -= weight;
            }
            answers.endOperation();
            settle();
            if (n == Settled) figures.settled = residentMb();
        }
        figures.end = residentMb();
        if (!answers.faults.isEmpty()) {
            figures.fault = answers.faults.first().toStdString();
            state.SkipWithError(figures.fault.c_str());
        }
    }
}
BENCHMARK(Soak)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // On an X server with a window manager, as the teacher's program runs: offscreen, a window's icon goes
    // nowhere, and what showing it costs would not be seen.
    const VirtualDisplay x;
    if (!x.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.error()));
        return 1;
    }
    qputenv("DISPLAY", x.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return runBenchmarks<QApplication>(argc, argv, [](RatioReporter&) {
        if (figures.end <= 0) return;
        const double growth = (figures.end - figures.settled) * 1000 / (Operations - Settled);
        std::printf("resident memory: %.1f MB at the start, %.1f MB after %d operations, %.1f MB after %d\n",
                    figures.start, figures.settled, Settled, figures.end, Operations);
        char median[48], memory[64];
        std::snprintf(median, sizeof median, "%+.2f MB per 1,000", growth);
        std::snprintf(memory, sizeof memory, "RSS %.0f / %.0f / %.0f MB", figures.start, figures.settled,
                      figures.end);
        // A soak that was not driven as meant proves nothing: its row says what went wrong.
        RatioReporter::printRow("Soak: memory growth after 1,000 operations",
                                "large course, " + std::to_string(Operations) + " operations", median,
                                figures.fault.empty() ? memory : figures.fault, "-", "< 1 MB per 1,000",
                                figures.fault.empty() && growth < GoalMbPer1000);
    });
}

// The window's design: its controls with their names, design-time string numbers and places, and the
// menu bar with each item's design-time state.
#include "plan_x.h"
#include "plan_x_design.h"

#include "planner/core/planner.h"
#include "planner/dialogs/dialog_controls.h"
#include "runtime/com/olecolor.h"
#include "runtime/com/twips.h"
#include "runtime/outside/tree/outside_tree.h"
#include "runtime/report/own_report_engine.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// Design places are given in twips; each of the four values goes through toPx on its own, so a
// call such as place(strip, 0, 0, 9510, 420) gives a pixel rectangle at the top left of the
// parent.
void place(QWidget* w, int left, int top, int width, int height) {
    using rt::twips::toPx;
    w->setGeometry(toPx(left), toPx(top), toPx(width), toPx(height));
}

namespace {

// The picture fills its own background, so whichever view is raised over the shared rectangle
// hides the views behind it instead of letting them show through.
QWidget* picture(QWidget* form, const char* name) {
    auto* pic = designed<QWidget>(form, name);
    pic->setAutoFillBackground(true);
    return pic;
}

// Each page's caption names what it shows, so that a teacher finds it.
QTabBar* tabStrip(QWidget* parent, const char* name, const char* first, const char* second) {
    // The strip has exactly two tabs, index 0 and index 1, which tabLesson_Click and
    // tabResource_Click test as the first and the other page.
    auto* tabs = designed<QTabBar>(parent, name);
    tabs->addTab(QLatin1String(first));
    tabs->addTab(QLatin1String(second));
    return tabs;
}

} // namespace

// The makers run in order because each later one uses controls an earlier one created: makeBrowser
// places Label1 on browserPane and hides the trees made by makeFrame, and orderTabStops needs
// every control to exist. Form_Load runs last, on a complete window.
PlanX::PlanX(Planner& planner, rt::ComponentRegistry& components)
    : CrystalReport1(std::make_unique<rt::OwnReportEngine>(planner.platform.printers)), planner_(planner),
      components_(components), formBackColor_(rt::olecolor::buttonFace) {
    setObjectName(QStringLiteral("PlanX"));
    makeFrame();
    makeCalendarViews();
    makeMenus();
    makeLessonPanel();
    makeBrowser();
    orderTabStops();
    Form_Load();
}

void PlanX::makeFrame() {
    // Every view and strip is a child of this central widget, so the twips places below are
    // measured from its top left corner.
    auto* form = new QWidget(this);
    setCentralWidget(form);

    // The strip above the views: the view options and the day-by-day buttons.
    auto* strip = new QWidget(form);
    place(strip, 0, 0, 9510, 420);
    opDayView = designed<QRadioButton>(strip, "opDayView", 1402);
    opWeekView = designed<QRadioButton>(strip, "opWeekView", 1403);
    opMonthView = designed<QRadioButton>(strip, "opMonthView", 1404);
    cmdPrevDay = designed<QPushButton>(strip, "cmdPrevDay", 1408);
    cmdNextDay = designed<QPushButton>(strip, "cmdNextDay", 1409);
    // The layout sets the places of the options and day buttons, so the strip's children need no
    // twips places of their own. The stretch pushes the two day buttons to the right end.
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    for (QWidget* w : {opDayView, opWeekView, opMonthView}) row->addWidget(w);
    row->addStretch();
    for (QWidget* w : {cmdPrevDay, cmdNextDay}) row->addWidget(w);
    onSet(opDayView, &PlanX::opDayView_Click);
    onSet(opWeekView, &PlanX::opWeekView_Click);
    onSet(opMonthView, &PlanX::opMonthView_Click);

    // The four views lie on one rectangle; Form_Load moves them there.
    picNoView = picture(form, "picNoView");
    picDayView = picture(form, "picDayView");
    picWeekView = picture(form, "picWeekView");
    picMonthView = picture(form, "picMonthView");

    // The day view's lesson tabs on the left and the resource browser on the right.
    // From the top of the view, so that tabs as tall as their captions need end above what lies below.
    tabLesson = tabStrip(picDayView, "tabLesson", "Summary", "Details");
    // This width matches kSummaryWidth, the width ShowSummary gives back to the strip after
    // ShowDetails has widened it over the browser.
    place(tabLesson, 45, 0, 4605, 405);
    tabResource = tabStrip(picDayView, "tabResource", "Resources", "Library");
    place(tabResource, 5055, 0, 4410, 405);
    // What the details page covers when it shows: the arrows and the browser below its tab strip, which
    // lie on one pane so that they hide together; its places are those of the view less (4650, 405).
    browserPane = new QWidget(picDayView);
    // The browser's controls take their places from the pane. A tree at 405 inside the pane lies
    // at 4650 + 405 = 5055 in the view, the same left edge as tabResource.
    place(browserPane, 4650, 405, 4860, 5235);
    pvChapter = designed<rt::OutsideTree>(browserPane, "pvChapter");
    pvType = designed<rt::OutsideTree>(browserPane, "pvType");
    // Both trees share one rectangle; browserPageToFront later shows one of them and hides the
    // other along with the grid.
    for (rt::OutsideTree* tree : {pvChapter, pvType}) place(tree, 405, 0, 4410, 4800);
    opChapter = designed<QRadioButton>(browserPane, "opChapter");
    opChapter->setText(QStringLiteral("Chapter"));
    opByType = designed<QRadioButton>(browserPane, "opByType");
    opByType->setText(QStringLiteral("By Type"));
    place(opChapter, 405, 4875, 2160, 360);
    place(opByType, 2655, 4875, 2160, 360);

    // The lesson panel's buttons for the calendar: a special day, the scheduling of course lessons.
    auto* calendarButtons = new QWidget(picDayView);
    place(calendarButtons, 45, 5640, 4605, 420);
    cmdInsertSpecial = designed<QPushButton>(calendarButtons, "cmdInsertSpecial", 1407);
    cmdScheduleLessons = designed<QPushButton>(calendarButtons, "cmdScheduleLessons", 1406);
    auto* buttonRow = new QHBoxLayout(calendarButtons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(cmdInsertSpecial);
    buttonRow->addWidget(cmdScheduleLessons);
    buttonRow->addStretch();
    // Only the scheduling button gets a handler here; it and the other three buttons still start
    // disabled.
    connect(cmdScheduleLessons, &QPushButton::clicked, this,
            [this] { runHandler([this] { cmdScheduleLessons_Click(); }); });
    for (QPushButton* b : {cmdInsertSpecial, cmdScheduleLessons, cmdPrevDay, cmdNextDay})
        b->setEnabled(false);

    // The arrows between the lesson grid and the browser.
    cmdLeft = designed<QPushButton>(browserPane, "cmdLeft");
    cmdRight = designed<QPushButton>(browserPane, "cmdRight");
    cmdUp = designed<QPushButton>(browserPane, "cmdUp");
    cmdDown = designed<QPushButton>(browserPane, "cmdDown");
    // The arrows stack 450 twips apart and are 330 high, which leaves 120 between them. cmdDown
    // starts at 1095 + 3 × 450 = 2445 and ends at 2775, inside the sunken frame that makeBrowser
    // draws from 1050 to 2805.
    int top = 1095;
    for (QPushButton* b : {cmdLeft, cmdRight, cmdUp, cmdDown}) {
        place(b, 45, top, 330, 330);
        top += 450;
    }
}

// A number of zero makes a separator, which is also a QAction and so can be named and hidden like
// an item. Otherwise the caption is the string number written as text. An item without a handler
// stays unconnected here.
QAction* PlanX::menuItem(QMenu* menu, const char* name, int number, void (PlanX::*handler)()) {
    QAction* item = number ? menu->addAction(QString::number(number)) : menu->addSeparator();
    item->setObjectName(QLatin1String(name));
    if (handler) onClick(item, handler);
    return item;
}

void PlanX::makeMenus() {
    // The name goes on the menu's own action, which is the action kept in mnuFile, mnuEdit and the
    // others.
    const auto topMenu = [this](const char* name, int number) {
        QMenu* menu = menuBar()->addMenu(QString::number(number));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu* file = topMenu("mnuFile", 1501);
    mnuFile = file->menuAction();
    mnuFileNewClass = menuItem(file, "mnuFileNewClass", 1502, &PlanX::mnuFileNewClass_Click);
    mnuFileOpen = menuItem(file, "mnuFileOpen", 1503, &PlanX::mnuFileOpen_Click);
    mnuFileClose = menuItem(file, "mnuFileClose", 1504, &PlanX::mnuFileClose_Click);
    mnuFileCopy = menuItem(file, "mnuFileCopy", 1505, &PlanX::mnuFileCopy_Click);
    mnuFileSep1 = menuItem(file, "mnuFileSep1", 0);
    mnuFileClassInfo = menuItem(file, "mnuFileClassInfo", 1506, &PlanX::mnuFileClassInfo_Click);
    mnuFileSep2 = menuItem(file, "mnuFileSep2", 0);
    mnuFilePrint = menuItem(file, "mnuFilePrint", 1507, &PlanX::mnuFilePrint_Click);
    mnuFileSep3 = menuItem(file, "mnuFileSep3", 0);
    // All four recent-file entries share string 1510 and get no handler from menuItem. Each one
    // connects separately and captures its own n, so a click passes 1 to 4 to mnuLRU_Click. The
    // entry is stored at n − 1.
    for (qint16 n = 1; n <= 4; ++n) {
        QAction* entry = menuItem(file, QStringLiteral("mnuLRU%1").arg(n).toLatin1().constData(), 1510);
        connect(entry, &QAction::triggered, this, [this, n] { runHandler([this, n] { mnuLRU_Click(n); }); });
        entry->setEnabled(false);
        entry->setVisible(false);
        mnuLRU[n - 1] = entry;
    }
    mnuFileSep4 = menuItem(file, "mnuFileSep4", 0);
    // The separator starts hidden along with the four hidden recent-file entries it would set
    // apart.
    mnuFileSep4->setVisible(false);
    mnuFileExit = menuItem(file, "mnuFileExit", 1508, &PlanX::mnuFileExit_Click);
    // These items start disabled; Exit and the class-opening items stay enabled.
    for (QAction* item : {mnuFileClose, mnuFileCopy, mnuFileClassInfo, mnuFilePrint}) item->setEnabled(false);

    // The Edit menu's commands work on the lesson panel and the text controls.
    QMenu* edit = topMenu("mnuEdit", 1520);
    mnuEdit = edit->menuAction();
    mnuEditCutText = menuItem(edit, "mnuEditCutText", 1521, &PlanX::mnuEditCutText_Click);
    // The shortcuts belong to the menu actions, so Ctrl+X, Ctrl+C and Ctrl+V run the text handlers
    // on whichever control holds the focus.
    mnuEditCutText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopyText = menuItem(edit, "mnuEditCopyText", 1522, &PlanX::mnuEditCopyText_Click);
    mnuEditCopyText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPasteText = menuItem(edit, "mnuEditPasteText", 1523, &PlanX::mnuEditPasteText_Click);
    mnuEditPasteText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditSep1 = menuItem(edit, "mnuEditSep1", 0);
    mnuEditCutLesson = menuItem(edit, "mnuEditCutLesson", 1524, &PlanX::mnuEditCutLesson_Click);
    mnuEditCopyLesson = menuItem(edit, "mnuEditCopyLesson", 1525, &PlanX::mnuEditCopyLesson_Click);
    mnuEditPasteLesson = menuItem(edit, "mnuEditPasteLesson", 1526, &PlanX::mnuEditPasteLesson_Click);
    mnuEditSep2 = menuItem(edit, "mnuEditSep2", 0);
    mnuEditMakeLesson = menuItem(edit, "mnuEditMakeLesson", 1527, &PlanX::mnuEditMakeLesson_Click);
    // The lesson commands start off. copyLessonPlan enables Paste Lesson only after a plan has
    // been read whole.
    for (QAction* item : {mnuEditCutLesson, mnuEditCopyLesson, mnuEditPasteLesson}) item->setEnabled(false);

    QMenu* view = topMenu("mnuView", 1540);
    mnuView = view->menuAction();
    // Disabling the menu's action turns off the whole View menu, while its three items stay
    // enabled.
    mnuView->setEnabled(false);
    mnuViewDay = menuItem(view, "mnuViewDay", 1541, &PlanX::mnuViewDay_Click);
    mnuViewWeek = menuItem(view, "mnuViewWeek", 1542, &PlanX::mnuViewWeek_Click);
    mnuViewMonth = menuItem(view, "mnuViewMonth", 1543, &PlanX::mnuViewMonth_Click);

    QMenu* help = topMenu("mnuHelp", 1560);
    mnuHelp = help->menuAction();
    mnuHelpTopics = menuItem(help, "mnuHelpTopics", 1561, &PlanX::mnuHelpTopics_Click);
    mnuPacing = menuItem(help, "mnuPacing", 1565, &PlanX::mnuPacing_Click);
    mnuHelpTutorial = menuItem(help, "mnuHelpTutorial", 1562, &PlanX::mnuHelpTutorial_Click);
    mnuHelpWeb = menuItem(help, "mnuHelpWeb", 1563, &PlanX::mnuHelpWeb_Click);
    mnuHelpSep1 = menuItem(help, "mnuHelpSep1", 0);
    mnuHelpAbout = menuItem(help, "mnuHelpAbout", 1564, &PlanX::mnuHelpAbout_Click);
}

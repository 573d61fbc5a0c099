/*
 * Drives ctlTab through dispatch by id (`rt::let`, `rt::get`, `rt::call`), the way hosts do. The
 * fixture holds a host widget, a counting event loop, and lists of raised ObjectiveDirty indices
 * and `propertyChanged` names. Helpers set up tabs in a fixed order, send keys straight to a page
 * or to the strip's inner QTabBar, and read tabs as "key=caption". The tests cover the All page,
 * the six-tab cap, ResetShowAllTab, arrow keys and the focus chain, dropped keys, the dirty rule
 * (parameterised), locking, text, errors, persistence, yields, resizing and tab widths.
 */
#include "controls/tab/ctlTab.h"
#include "controls/tab/ctlTabIds.h"
#include "controls/tab/tab_strip.h"
#include "runtime/com/twips.h"
#include "runtime/outside/richtext/rich_text_box.h"
#include "runtime/testing/counting_event_loop.h"
#include "runtime/testing/error_of.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using rt::Value;
namespace id = ctlTabId;

using rt::errorOf;

// The control is a child of `host`. `loop` is declared before `host`, so it is destroyed after
// `host` deletes the control that refers to it.
class CtlTab : public ::testing::Test {
public:
    void SetUp() override {
        // Sizing comes before any set-up, so tab widths are computed from a real client area.
        tab->resize(600, 400);
        QObject::connect(tab, &rt::Control::raised, [this](int event, rt::Args& a) {
            // The first argument is the page index that changed.
            if (event == id::ObjectiveDirty) dirty << a[0].toInt16();
        });
        QObject::connect(tab, &rt::Control::propertyChanged,
                         [this](const QString& name) { changes << name; });
    }

    // Every member through dispatch by id, as the hosts call them.
    void let(rt::DispId member, Value v) { rt::let(*tab, member, std::move(v)); }
    // `rt::get`, `rt::let` and `rt::call` go through `invoke`, so errors come as the runtime
    // raises them.
    Value get(rt::DispId member) { return rt::get(*tab, member); }
    Value call(rt::DispId member, rt::Args args = {}) { return rt::call(*tab, member, args); }
    // Calls GetText, so reading the All page composes it first.
    QString text(int index, bool rich = false) {
        return call(id::GetText, {Value::integer(qint16(index)), Value::boolean(rich)}).toString();
    }
    void setText(int index, const QString& s) {
        call(id::SetText, {Value::integer(qint16(index)), Value(s)});
    }
    void caption(int index, const QString& s) {
        call(id::SetCaption, {Value::integer(qint16(index)), Value(s)});
    }

    // The planner's set-up: objective tabs with their captions, then the All tab.
    void setUpTabs(const QStringList& captions, bool all, bool editable = true) {
        let(id::TEditable, Value::boolean(editable));
        let(id::TNumTabs, Value::integer(qint16(captions.size())));
        let(id::TShowAllTab, Value::boolean(all));
        for (int i = 0; i < captions.size(); ++i) caption(i + 1, captions[i]);
    }

    // For example {"Tab1=A", "Tab2=B", "Tab3=All"}.
    QStringList tabs() const {
        QStringList out;
        for (int i = 1; i <= tab->Ptab().count(); ++i)
            out << tab->Ptab().key(i) + "=" + tab->Ptab().caption(i);
        return out;
    }

    void type(int page, const QString& s) {
        for (QChar c : s) {
            // A press with key 0 and the character as text, sent to the page itself whatever has
            // the focus.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&tab->rtb(page), &press);
        }
    }

    void stripKey(int key, Qt::KeyboardModifiers modifiers) {
        // Keys go to the inner QTabBar, whose Left and Right become the strip's `keyDown`.
        QTest::keyClick(tab->Ptab().findChild<QTabBar*>(), Qt::Key(key), modifiers);
    }

    // Counts `yield` calls, so tests can check how often the control let messages run.
    rt::CountingEventLoop loop;
    QWidget host;
    ctlTab* tab = new ctlTab(&host, loop);
    QList<int> dirty;
    QStringList changes;
};

// The caption's spaces are trimmed before upper-casing, and the rich text of page 2 adds only its
// plain "y". Turning TShowAllTab off removes the tab captioned "All", and BuildAllTab then
// composes tab 1 into page 2.
TEST_F(CtlTab, AllPageHeadsEachTabInCapitals) {
    setUpTabs({"Goals", "  Local  "}, true);
    setText(1, "x");
    setText(2, "{\\rtf1 {\\b y}}");
    call(id::BuildAllTab);
    EXPECT_EQ(tab->rtb(3).text(), "GOALS\r\nx\r\n\r\nLOCAL\r\ny\r\n\r\n");
    EXPECT_EQ(text(3), "GOALS\r\nx\r\n\r\nLOCAL\r\ny\r\n\r\n");
    EXPECT_EQ(tabs(), (QStringList{"Tab1=Goals", "Tab2=  Local  ", "Tab3=All"}));
    // Without the All tab the composition overwrites the last page.
    let(id::TShowAllTab, Value::boolean(false));
    EXPECT_EQ(tab->Ptab().count(), 2);
    call(id::BuildAllTab);
    EXPECT_EQ(text(2), "GOALS\r\nx\r\n\r\n");
}

// TNumTabs 8 caps at six objective tabs with All at 7. SetText to the All page is ignored, and
// index 8 lies above the count and is ignored too. Loading the same values builds the same seven
// tabs.
TEST_F(CtlTab, CountAboveSixGivesSixObjectiveTabs) {
    let(id::TShowAllTab, Value::boolean(true));
    let(id::TNumTabs, Value::integer(8));
    EXPECT_EQ(tabs(), (QStringList{"Tab1=", "Tab2=", "Tab3=", "Tab4=", "Tab5=", "Tab6=", "Tab7=All"}));
    setText(7, "z");
    EXPECT_EQ(tab->rtb(7).text(), "");
    setText(8, "z");

    rt::MapPropertyBag bag;
    bag.writeProperty("TNumTabs", Value::integer(8), Value::integer(4));
    bag.writeProperty("TShowAllTab", Value::boolean(true), Value::boolean(false));
    ctlTab loaded(&host, loop);
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.Ptab().count(), 7);
    EXPECT_EQ(loaded.Ptab().caption(7), "All");
}

// The second show adds nothing, because the last caption is already All. "all" is not recognised,
// but " All " trims to All and is removed.
TEST_F(CtlTab, ResetShowAllTabAddsOneAllTabAndRemovesOnlyAll) {
    setUpTabs({"A", "B"}, false);
    call(id::ResetShowAllTab, {Value::boolean(true)});
    call(id::ResetShowAllTab, {Value::boolean(true)});
    EXPECT_EQ(tabs(), (QStringList{"Tab1=A", "Tab2=B", "Tab3=All"}));
    caption(3, "all");
    call(id::ResetShowAllTab, {Value::boolean(false)});
    EXPECT_EQ(tab->Ptab().count(), 3);
    caption(3, " All ");
    call(id::ResetShowAllTab, {Value::boolean(false)});
    EXPECT_EQ(tabs(), (QStringList{"Tab1=A", "Tab2=B"}));
    // On a strip without tabs the All tab is the only one.
    ctlTab fresh(&host, loop);
    rt::Args show{Value::boolean(true)};
    rt::call(fresh, id::ResetShowAllTab, show);
    EXPECT_EQ(fresh.Ptab().count(), 1);
}

// Left from 1 goes to TNumTabs_ (4), Right from the All tab 5 wraps to 1, Ctrl+Right is ignored,
// and Tab or Backtab never change the tab.
TEST_F(CtlTab, ArrowKeysMoveBetweenTabs) {
    setUpTabs({"1", "2", "3", "4"}, true);
    const auto index = [&] { return call(id::GetTabIndex).toInt16(); };
    call(id::SetTabIndex, {Value::integer(1)});
    stripKey(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(index(), 4); // the last objective tab, not the All tab
    stripKey(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(index(), 5);
    stripKey(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(index(), 1);
    stripKey(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(index(), 1);
    stripKey(Qt::Key_Tab, Qt::NoModifier);
    stripKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(index(), 1); // Tab never chooses a tab
    stripKey(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(index(), 2);
    EXPECT_TRUE(tab->rtb(2).isVisibleTo(tab));
    EXPECT_FALSE(tab->rtb(1).isVisibleTo(tab));
}

// The control between two boxes of a shown window: the keyboard goes in and on again.
TEST_F(CtlTab, TabGoesThroughTheStripAndThePageAndOn) {
    // A real shown window is needed here because focus moves only in an active window.
    QWidget window;
    auto* before = new QLineEdit(&window);
    before->setObjectName("before");
    ctlTab* control = new ctlTab(&window, loop);
    control->setGeometry(0, 30, 400, 200);
    auto* after = new QLineEdit(&window);
    after->setObjectName("after");
    after->move(0, 240);
    rt::let(*control, id::TEditable, Value::boolean(true));
    rt::let(*control, id::TNumTabs, Value::integer(2));
    rt::let(*control, id::TShowAllTab, Value::boolean(true));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    const auto focus = [&] {
        QWidget* w = QApplication::focusWidget();
        for (int i = 1; i <= 3; ++i)
            if (w == &control->rtb(i)) return QStringLiteral("page %1").arg(i);
        return w == control->Ptab().findChild<QTabBar*>() ? QStringLiteral("strip") : w->objectName();
    };
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focus;
        int tab;
    };
    // Each step is a key, the widget expected to have the focus after it, and the expected tab
    // index.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "strip", 1},
        {Qt::Key_Right, Qt::NoModifier, "strip", 2},
        {Qt::Key_Left, Qt::NoModifier, "strip", 1},
        {Qt::Key_Tab, Qt::NoModifier, "page 1", 1},
        // A page that takes typing keeps Tab (and drops it); Ctrl+Tab leaves.
        {Qt::Key_Tab, Qt::NoModifier, "page 1", 1},
        {Qt::Key_Tab, Qt::ControlModifier, "after", 1},
        {Qt::Key_Backtab, Qt::ShiftModifier, "page 1", 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "strip", 1},
        {Qt::Key_Backtab, Qt::ShiftModifier, "before", 1},
        {Qt::Key_Tab, Qt::NoModifier, "strip", 1},
        {Qt::Key_Right, Qt::NoModifier, "strip", 2},
        {Qt::Key_Right, Qt::NoModifier, "strip", 3},
        // The All page takes no typing: Tab leaves it.
        {Qt::Key_Tab, Qt::NoModifier, "page 3", 3},
        {Qt::Key_Tab, Qt::NoModifier, "after", 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.focus);
        // The key goes to whichever widget has the focus, as a user's key would.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(focus(), step.focus);
        EXPECT_EQ(rt::call(*control, id::GetTabIndex).toInt16(), step.tab);
    }
    // Page 1 kept and dropped the Tab presses, so nothing was typed into it.
    EXPECT_EQ(control->rtb(1).text(), "");
    // A click on a tab gives its page the focus.
    auto* bar = control->Ptab().findChild<QTabBar*>();
    // The bar counts from 0, so tabRect(1) is the control's tab 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(focus(), "page 2");
}

TEST_F(CtlTab, PageDropsTabAndFieldMarkers) {
    setUpTabs({"A", "B"}, false);
    // Besides the tab, the escapes are the characters with codes 254 and 255, which the page's key
    // filter drops; only the letters remain.
    type(1, QString::fromUtf8("a\tb\u00fec\u00ffd"));
    QTest::keyClick(&tab->rtb(1), Qt::Key_Tab);
    EXPECT_EQ(tab->rtb(1).text(), "abcd");
}

TEST_F(CtlTab, AssigningTheSameValueChangesNothing) {
    setUpTabs({"Goals", "Local"}, true);
    changes.clear();
    // The yield count before the repeated assignments, which must cause no rebuild.
    const int yields = loop.count;
    let(id::TNumTabs, Value::integer(2));
    let(id::TShowAllTab, Value::boolean(true));
    let(id::TEditable, Value::boolean(true));
    EXPECT_EQ(tab->Ptab().caption(1), "Goals");
    EXPECT_EQ(loop.count, yields);
    EXPECT_TRUE(changes.isEmpty());

    let(id::TNumTabs, Value::integer(3));
    EXPECT_EQ(changes, QStringList{"TNumTabs"});
    // The rebuild empties the captions and appends All as tab 4, with one yield.
    EXPECT_EQ(tabs(), (QStringList{"Tab1=", "Tab2=", "Tab3=", "Tab4=All"}));
    EXPECT_EQ(loop.count, yields + 1);
    EXPECT_EQ(get(id::TNumTabs).toInt16(), 3);
}

// A case has its name for the test id, whether the All tab shows, an action, and the page indices
// expected to be raised in order.
struct DirtyCase {
    const char* name;
    bool all;
    std::function<void(CtlTab&)> act;
    QList<int> raised;
};

// Three objective tabs; the third is the local one.
class ObjectiveDirty : public CtlTab, public ::testing::WithParamInterface<DirtyCase> {};

TEST_P(ObjectiveDirty, RaisedAsTheChangeRuleSays) {
    // The set-up itself can raise (the All page is composed), so `dirty` is reset after it.
    setUpTabs({"A", "B", "Local"}, GetParam().all);
    // A list of its own, not one emptied in place: Qt 6.4 compares an emptied list with a never-filled
    // one by memcmp on a null pointer, which the sanitizer build reports.
    dirty = {};
    GetParam().act(*this);
    EXPECT_EQ(dirty, GetParam().raised);
}

// SetText swallows only its own change, and page 3 (TNumTabs_) never reports. BuildAllTab and
// GetText on page 4 write the All page unsuppressed, so they report 4. Assigning SelText after
// selecting tab 2 reports 2.
const DirtyCase dirtyCases[] = {
    {"AllOffTyped", false, [](CtlTab& t) { t.type(1, "k"); }, {}},
    {"AllOffLastPage", false, [](CtlTab& t) { t.type(3, "k"); }, {}},
    {"AllOnTypedFirst", true, [](CtlTab& t) { t.type(1, "k"); }, {1}},
    {"AllOnTypedSecond", true, [](CtlTab& t) { t.type(2, "kk"); }, {2, 2}},
    {"AllOnLocalPage", true, [](CtlTab& t) { t.tab->rtb(3).setText("k"); }, {}},
    {"AllOnSetText", true, [](CtlTab& t) { t.setText(1, "k"); }, {}},
    {"AllOnSetTextThenTyped",
     true,
     [](CtlTab& t) { t.setText(1, "k"), t.type(1, "k"), t.type(2, "k"); },
     {1, 2}},
    {"AllOnSetTextOfAllPage", true, [](CtlTab& t) { t.setText(4, "k"), t.type(1, "k"); }, {1}},
    {"AllOnComposition", true, [](CtlTab& t) { t.call(ctlTabId::BuildAllTab); }, {4}},
    {"AllOnReadingAllPage", true, [](CtlTab& t) { t.text(4); }, {4}},
    {"AllOnSelTextAssigned",
     true,
     [](CtlTab& t) {
         t.call(ctlTabId::SetTabIndex, {Value::integer(2)}), t.let(ctlTabId::SelText, Value("p"));
     },
     {2}},
};

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(CtlTab, ObjectiveDirty, ::testing::ValuesIn(dirtyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// TEditable off at set-up locks every page. Turning it on unlocks 1 and 2 but keeps Local (3)
// locked beside All, and page 4 stays locked. Without All, ResetEditable unlocks 3.
TEST_F(CtlTab, EditableRulesKeepTheLocalPageReadOnlyBesideAll) {
    setUpTabs({"A", "B", "Local"}, true, false);
    const auto locked = [&] {
        QList<bool> out;
        for (int i = 1; i <= 4; ++i) out << tab->rtb(i).locked();
        return out;
    };
    EXPECT_EQ(locked(), (QList<bool>{true, true, true, true}));
    let(id::TEditable, Value::boolean(true));
    EXPECT_EQ(locked(), (QList<bool>{false, false, true, true}));
    let(id::TShowAllTab, Value::boolean(false));
    call(id::ResetEditable);
    EXPECT_EQ(locked().mid(0, 3), (QList<bool>{false, false, false}));
    let(id::TEditable, Value::boolean(false));
    EXPECT_EQ(locked().mid(0, 3), (QList<bool>{true, true, true}));
}

TEST_F(CtlTab, TextInAndOut) {
    setUpTabs({"A", "B"}, true);
    // Rich text goes in and reads back as plain text with "\r\n" line breaks, or as rich text with
    // the bold kept.
    setText(1, "{\\rtf1 plain {\\b bold}\\par next}");
    EXPECT_EQ(text(1), "plain bold\r\nnext");
    EXPECT_TRUE(text(1, true).contains("\\b bold")) << text(1, true).toStdString();
    setText(2, "not rtf");
    EXPECT_EQ(text(2), "not rtf");
    // Reads outside 1..count are empty. SetText(0) fails in `rtb` with 340, and SetText(9) is
    // ignored quietly.
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(text(4), "");
    EXPECT_EQ(text(-1), "");
    EXPECT_EQ(errorOf([&] { setText(0, "x"); }), 340);
    setText(9, "x");
}

TEST_F(CtlTab, SelTextOfTheSelectedPage) {
    // Before any tabs exist, there is no selected page.
    EXPECT_EQ(errorOf([&] { get(id::SelText); }), 91);
    EXPECT_EQ(errorOf([&] { call(id::GetTabIndex); }), 91);
    setUpTabs({"A", "B"}, false);
    setText(2, "hello world");
    call(id::SetTabIndex, {Value::integer(2)});
    // Selects from position 6 for 5 characters, which is "world" in "hello world".
    tab->rtb(2).setSelection(6, 5);
    EXPECT_EQ(rt::get(*tab, tab->idOfName(u"seltext")).toString(), "world");
    let(id::SelText, Value("there"));
    EXPECT_EQ(text(2), "hello there");
}

TEST_F(CtlTab, ClickingTheAllTabComposesAndShowsIt) {
    setUpTabs({"A", "B"}, true);
    setText(1, "one");
    call(id::SetTabIndex, {Value::integer(3)});
    // Page B is empty, so its heading is followed by three line breaks.
    EXPECT_EQ(tab->rtb(3).text(), "A\r\none\r\n\r\nB\r\n\r\n\r\n");
    EXPECT_TRUE(tab->rtb(3).isVisibleTo(tab));
    EXPECT_FALSE(tab->rtb(1).isVisibleTo(tab));
    // The All page lies on the strip's client area.
    EXPECT_EQ(tab->rtb(3).geometry(), tab->Ptab().clientArea());
}

TEST_F(CtlTab, MembersFailWithTheInnerControlsErrors) {
    setUpTabs({"A", "B"}, false);
    // The tests expect these error numbers for a caption past the last tab, tab 0, an unknown id,
    // a Set call, a missing argument, a string for an Integer, and a value too large for Integer.
    EXPECT_EQ(errorOf([&] { caption(3, "x"); }), 35600);
    EXPECT_EQ(errorOf([&] { call(id::SetTabIndex, {Value::integer(0)}); }), 35600);
    EXPECT_EQ(errorOf([&] { call(0x60030099); }), 438);
    EXPECT_EQ(errorOf([&] { rt::set(*tab, id::TNumTabs, Value::integer(1)); }), 438);
    EXPECT_EQ(errorOf([&] { call(id::SetCaption, {Value::integer(1)}); }), 449);
    EXPECT_EQ(errorOf([&] { let(id::TNumTabs, Value("many")); }), 13);
    EXPECT_EQ(errorOf([&] { let(id::TNumTabs, Value::longInt(40000)); }), 6);
}

TEST_F(CtlTab, EnabledIsTheWholeControl) {
    let(id::TEnabled, Value::boolean(true));
    // Setting TEnabled to true is recorded as a change here.
    EXPECT_EQ(changes, QStringList{"TEnabled"});
    let(id::TEnabled, Value::boolean(false));
    EXPECT_FALSE(tab->isEnabled());
    EXPECT_FALSE(get(id::TEnabled).toBool());
    // ResetEnabled acts on the widget only.
    call(id::ResetEnabled, {Value::boolean(true)});
    EXPECT_TRUE(tab->isEnabled());
}

TEST_F(CtlTab, PersistsFourKeysInOrder) {
    rt::MapPropertyBag bag;
    bag.writeProperty("TNumTabs", Value::integer(5), Value::integer(4));
    bag.writeProperty("TShowAllTab", Value::boolean(true), Value::boolean(false));
    bag.writeProperty("TEditable", Value::boolean(true), Value::boolean(false));
    bag.writeProperty("TEnabled", Value::boolean(false), Value::boolean(true));
    bag.log.clear();
    // The map bag's log records each read with the default passed to it.
    tab->readProperties(bag);
    QStringList reads;
    for (const auto& a : bag.log) reads << a.key + "=" + a.defaultValue.toString();
    EXPECT_EQ(reads, (QStringList{"TNumTabs=4", "TShowAllTab=False", "TEditable=False", "TEnabled=True"}));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(tabs(), (QStringList{"Tab1=", "Tab2=", "Tab3=", "Tab4=", "Tab5=", "Tab6=All"}));
    EXPECT_FALSE(get(id::TEnabled).toBool());
    // TEnabled is stored at load without disabling the widget.
    EXPECT_TRUE(tab->isEnabled()); // not applied at load
    EXPECT_FALSE(tab->rtb(5).locked());
    // With 5 objectives and All, the load locks page 6 (All) and leaves page 5 unlocked, since
    // TEditable is on.
    EXPECT_TRUE(tab->rtb(6).locked());
    EXPECT_EQ(tab->rtb(6).geometry(), tab->Ptab().clientArea());

    rt::MapPropertyBag saved;
    tab->writeProperties(saved);
    QStringList writes;
    for (const auto& a : saved.log)
        writes << a.key + "=" + a.value.toString() + "/" + a.defaultValue.toString();
    EXPECT_EQ(writes, (QStringList{"TNumTabs=5/4", "TShowAllTab=True/False", "TEditable=True/False",
                                   "TEnabled=False/True"}));
}

TEST_F(CtlTab, LoadingDefaultsAndGoesOnPastBadValues) {
    rt::MapPropertyBag empty;
    // An empty bag yields the defaults: four tabs and TEnabled true.
    tab->readProperties(empty);
    EXPECT_EQ(tab->Ptab().count(), 4);
    EXPECT_TRUE(get(id::TEnabled).toBool());

    rt::MapPropertyBag bad;
    bad.writeProperty("TNumTabs", Value("lots"), Value::integer(4));
    bad.writeProperty("TShowAllTab", Value::boolean(true), Value::boolean(false));
    ctlTab loaded(&host, loop);
    // The bad TNumTabs read is skipped while TShowAllTab still loads, so the strip has only the
    // All tab.
    loaded.readProperties(bad);
    EXPECT_EQ(loaded.Ptab().count(), 1); // no objective tab, and the All tab
    EXPECT_EQ(loaded.Ptab().caption(1), "All");
}

TEST_F(CtlTab, ConstructionLetsMessagesRun) {
    setUpTabs({"A"}, false);
    const int before = loop.count;
    call(id::ResetNumTabs, {Value::integer(2)});
    call(id::ResetShowAllTab, {Value::boolean(true)});
    // One yield for the rebuild and one for adding All.
    EXPECT_EQ(loop.count, before + 2);
}

TEST_F(CtlTab, PagesFollowTheClientAreaWhenResized) {
    setUpTabs({"A", "B"}, true);
    host.show();
    // With the host shown, the resize reaches `resizeEvent`, which refits the strip and every
    // placed page.
    tab->resize(300, 200);
    EXPECT_EQ(tab->Ptab().geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(tab->rtb(1).geometry(), tab->Ptab().clientArea());
    EXPECT_EQ(tab->rtb(3).geometry(), tab->Ptab().clientArea());
}

TEST_F(CtlTab, FixedTabWidthFromTheClientWidth) {
    const auto tabWidth = [&] { return tab->Ptab().findChild<QTabBar*>()->tabRect(0).width(); };
    rt::MapPropertyBag bag;
    bag.writeProperty("TShowAllTab", Value::boolean(true), Value::boolean(false));
    tab->readProperties(bag);
    // Twips computed at 15 per pixel, as the expectation below uses.
    const int clientTwips = tab->Ptab().clientArea().width() * 15;
    // Default load: 4 objectives plus All give 5 tabs, so the width divides by 5 after adding 70
    // twips.
    EXPECT_EQ(tabWidth(), rt::twips::toPx(rt::roundToInt32((clientTwips + 70) / 5.0)));
    // Without the All tab, whose third tab would not fit beside two of half the strip each.
    let(id::TShowAllTab, Value::boolean(false));
    call(id::ResetNumTabs, {Value::integer(2)});
    // Not loading: ResetNumTabs(2) divides by its argument, 2, after adding 65 twips.
    EXPECT_EQ(tabWidth(), rt::twips::toPx(rt::roundToInt32((clientTwips + 65) / 2.0)));
}

// The part of the strip that shows tabs: left of its scroll arrows when they show.
QRect shownPart(QTabBar& bar) {
    QRect part = bar.rect();
    for (auto* arrow : bar.findChildren<QToolButton*>())
        if (arrow->isVisibleTo(&bar)) part.setRight(std::min(part.right(), arrow->x() - 1));
    return part;
}

// Each caption's own width, from a strip that neither shortens nor scrolls.
QList<int> ownWidths(const QTabBar& like, const QStringList& captions) {
    QTabBar plain;
    plain.setFont(like.font());
    plain.setElideMode(Qt::ElideNone);
    plain.setUsesScrollButtons(false);
    plain.setExpanding(false);
    for (const QString& c : captions) plain.addTab(c);
    QList<int> widths;
    for (int i = 0; i < plain.count(); ++i) widths << plain.tabRect(i).width();
    return widths;
}

// The planner's and the editor's tabs at their places' widths: 1 to 6 objective tabs, the last one the
// local tab, then All. Every tab can be chosen by a click (after the arrows have scrolled it into
// sight) and by the Tab key, and each caption is whole when the strip holds them all.
TEST_F(CtlTab, EveryTabIsShownAndReachable) {
    const QStringList courseLabels = {"Science Goals", "Skills", "Vocabulary", "Assessment", "Notes"};
    const struct {
        const char* place;
        int width, height; // twips
    } places[] = {{"day view", 4605, 1500}, {"editor", 3615, 2655}};
    host.show();
    for (const auto& place : places) {
        for (int objectives = 1; objectives <= 6; ++objectives) {
            SCOPED_TRACE(std::string(place.place) + ", objective tabs " + std::to_string(objectives));
            tab->resize(rt::twips::toPx(place.width), rt::twips::toPx(place.height));
            // objectives-1 course labels and then "Local", so the last objective tab is the local
            // one.
            QStringList captions = courseLabels.mid(0, objectives - 1);
            captions << "Local";
            setUpTabs(captions, true);
            captions << "All";
            QTabBar& bar = *tab->Ptab().findChild<QTabBar*>();
            ASSERT_EQ(bar.count(), captions.size());
            const auto index = [&] { return call(id::GetTabIndex).toInt16(); };

            const QList<int> own = ownWidths(bar, captions);
            // Widths are compared only when every caption fits whole across the bar.
            if (std::accumulate(own.begin(), own.end(), 0) <= bar.width()) {
                for (int i = 0; i < bar.count(); ++i) EXPECT_GE(bar.tabRect(i).width(), own[i]) << i;
            }

            for (int i = 0; i < bar.count(); ++i) {
                // Clicks the arrow toward the tab until it lies in the shown part, giving up after
                // 10 clicks.
                for (int scrolls = 0; !shownPart(bar).contains(bar.tabRect(i)) && scrolls < 10; ++scrolls) {
                    const Qt::ArrowType way =
                        bar.tabRect(i).x() < shownPart(bar).x() ? Qt::LeftArrow : Qt::RightArrow;
                    QToolButton* arrow = nullptr;
                    for (auto* b : bar.findChildren<QToolButton*>())
                        if (b->isVisibleTo(&bar) && b->arrowType() == way) arrow = b;
                    ASSERT_NE(arrow, nullptr) << "tab " << i << " lies outside the strip without arrows";
                    QTest::mouseClick(arrow, Qt::LeftButton);
                }
                ASSERT_TRUE(shownPart(bar).contains(bar.tabRect(i))) << i;
                // A click on the tab's centre selects it, and the selection is checked through
                // GetTabIndex.
                QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(i).center());
                EXPECT_EQ(index(), i + 1);
            }

            call(id::SetTabIndex, {Value::integer(1)});
            for (int i = 2; i <= bar.count(); ++i) {
                stripKey(Qt::Key_Right, Qt::NoModifier);
                EXPECT_EQ(index(), i);
                // After each Right, the chosen tab must lie within the shown part.
                EXPECT_TRUE(shownPart(bar).contains(bar.tabRect(i - 1))) << i;
            }
        }
    }
}

TEST(CtlTabFactory, CreatesAControlWithTheMemberTable) {
    QWidget host;
    std::unique_ptr<rt::Control> c(createCtlTab(&host));
    // The factory's control exposes the whole member table.
    EXPECT_EQ(c->members().size(), 16u);
    EXPECT_EQ(c->idOfName(u"TShowAllTab"), id::TShowAllTab);
    EXPECT_EQ(c->idOfName(u"resetenabled"), id::ResetEnabled);
}

} // namespace

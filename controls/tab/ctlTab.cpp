/*
 * Hosts a tab strip over seven rich text pages and shows only the page of the selected tab. Hosts
 * reach it by id through `invoke`, which checks the call against the member table. The four
 * T-properties live in fields. Their setters emit `propertyChanged` and then call the matching
 * Reset method; `readProperties` sets the fields directly and builds the tabs with
 * `constructTabs`. When TShowAllTab is on, an "All" tab follows the objective tabs, and
 * `BuildAllTab` composes its page from the others. Tab and page indices run from 1.
 */
#include "ctlTab.h"

#include "ctlTabIds.h"
#include "runtime/com/twips.h"
#include "runtime/error.h"
#include "runtime/outside/richtext/rich_text_box.h"
#include "runtime/text.h"
#include "tab_strip.h"

#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

using rt::CallKind;
using rt::VarType;
// Properties take Get and Let only; the tests expect a Set on TNumTabs to fail with 438.
constexpr int getLet = int(CallKind::Get) | int(CallKind::Let);
constexpr int method = int(CallKind::Method);

// `idOfName` matches these names regardless of case ("seltext", "resetenabled"); the factory test
// expects exactly these 16 entries.
constexpr rt::Member memberTable[] = {
    {ctlTabId::SelText, "SelText", getLet, VarType::String},
    {ctlTabId::GetTabIndex, "GetTabIndex", method, VarType::Integer},
    {ctlTabId::SetCaption, "SetCaption", method},
    {ctlTabId::SetRichTextBox, "SetRichTextBox", method},
    {ctlTabId::SetTabIndex, "SetTabIndex", method},
    {ctlTabId::TEditable, "TEditable", getLet, VarType::Boolean},
    {ctlTabId::TEnabled, "TEnabled", getLet, VarType::Boolean},
    {ctlTabId::TNumTabs, "TNumTabs", getLet, VarType::Integer},
    {ctlTabId::TShowAllTab, "TShowAllTab", getLet, VarType::Boolean},
    {ctlTabId::SetText, "SetText", method},
    {ctlTabId::ResetNumTabs, "ResetNumTabs", method},
    {ctlTabId::ResetShowAllTab, "ResetShowAllTab", method},
    {ctlTabId::GetText, "GetText", method, VarType::String},
    {ctlTabId::BuildAllTab, "BuildAllTab", method},
    {ctlTabId::ResetEditable, "ResetEditable", method},
    {ctlTabId::ResetEnabled, "ResetEnabled", method},
};

// Six objective tabs plus the All tab need at most seven pages, so each tab has its own page.
constexpr int pageCount = 7;
constexpr int maxObjectiveTabs = 6;
// An existing tab counts as All only if its caption, with spaces trimmed, is exactly this text;
// "all" does not count.
const QString allCaption = QStringLiteral("All");

// For example, tabKey(3) is "Tab3"; the key follows the tab's position when it is added.
QString tabKey(int index) {
    return QStringLiteral("Tab%1").arg(index);
}

// Loading goes on after a failing step; everywhere else the error reaches the caller.
template <typename F> void step(bool loading, F&& f) {
    // Outside loading, `f` runs bare, so its error reaches the caller. When loading, only
    // `rt::RuntimeError` is swallowed.
    if (!loading) return f();
    try {
        f();
    } catch (const rt::RuntimeError&) {
    }
}

} // namespace

// All seven pages exist from the start, hidden and locked; `placed_` records which ones have been
// set to the client area.
ctlTab::ctlTab(QWidget* parent, rt::EventLoop& loop)
    : rt::Control(parent), loop_(loop), strip_(new TabStrip(this)) {
    for (int i = 0; i < pageCount; ++i) {
        auto* page = new rt::RichTextBox(this);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(8.25);
        page->setFont(font);
        page->setLocked(true);
        page->hide();
        // The page's 1-based index goes to `rtb_Change`.
        connect(page, &rt::RichTextBox::changed, this, [this, i] { rtb_Change(i + 1); });
        // The key is dropped by setting the argument's key code to 0 in place. The tests expect
        // "a\tb…" typed into a page to come out as "abcd".
        connect(page, &rt::RichTextBox::keyPress, this, [](rt::Args& keyAscii) {
            // A tab never goes into a page, nor the two characters that mark fields in the exchange file.
            const int code = keyAscii.value(0).toInt16();
            if (code == 9 || code == 254 || code == 255) keyAscii[0] = rt::Value::integer(0);
        });
        rtb_[i] = page;
    }
    // Keeps the strip beneath its sibling pages, so the page placed over its client area is drawn
    // on top of the strip's frame.
    strip_->lower();
    connect(strip_, &TabStrip::clicked, this, [this] {
        try {
            Ptab_Click();
        } catch (const rt::RuntimeError&) {
            // Nothing a click does may fail past the window system.
        }
    });
    connect(strip_, &TabStrip::keyDown, this, &ctlTab::Ptab_KeyDown);
}

// Maps indices 1..7 onto the array. Anything else is error 340, for example SetText(0, …).
rt::RichTextBox& ctlTab::rtb(int index) const {
    if (index < 1 || index > pageCount)
        throw rt::RuntimeError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return *rtb_[index - 1];
}

std::span<const rt::Member> ctlTab::members() const {
    return memberTable;
}

// `rt::argument` reads the argument at the given position. The tests expect a missing argument to
// give 449, a non-number for an Integer to give 13, and 40000 to give 6.
rt::Value ctlTab::invoke(rt::DispId id, rt::CallKind kind, rt::Args& args) {
    checkMember(id, kind);
    const bool get = kind == CallKind::Get;
    const auto arg = [&](qsizetype i) -> const rt::Value& { return rt::argument(args, i); };
    switch (id) {
    case ctlTabId::SelText:
        if (get) return selText();
        setSelText(arg(0).toString());
        return {};
    case ctlTabId::TEditable:
        if (get) return rt::Value::boolean(TEditable_);
        setTEditable(arg(0).toBool());
        return {};
    case ctlTabId::TEnabled:
        if (get) return rt::Value::boolean(TEnabled_);
        setTEnabled(arg(0).toBool());
        return {};
    case ctlTabId::TNumTabs:
        if (get) return rt::Value::integer(TNumTabs_);
        setTNumTabs(arg(0).toInt16());
        return {};
    case ctlTabId::TShowAllTab:
        if (get) return rt::Value::boolean(TShowAllTab_);
        setTShowAllTab(arg(0).toBool());
        return {};
    case ctlTabId::GetTabIndex: return rt::Value::integer(GetTabIndex());
    case ctlTabId::SetCaption: SetCaption(arg(0).toInt16(), arg(1).toString()); return {};
    case ctlTabId::SetRichTextBox: SetRichTextBox(arg(0).toInt16()); return {};
    case ctlTabId::SetTabIndex: SetTabIndex(arg(0).toInt16()); return {};
    case ctlTabId::SetText: SetText(arg(0).toInt16(), arg(1).toString()); return {};
    case ctlTabId::ResetNumTabs: ResetNumTabs(arg(0).toInt16()); return {};
    case ctlTabId::ResetShowAllTab: ResetShowAllTab(arg(0).toBool()); return {};
    case ctlTabId::GetText: return GetText(arg(0).toInt16(), arg(1).toBool());
    case ctlTabId::BuildAllTab: BuildAllTab(); return {};
    case ctlTabId::ResetEditable: ResetEditable(); return {};
    case ctlTabId::ResetEnabled: ResetEnabled(arg(0).toBool()); return {};
    }
    // Reached only for an id the switch lacks that `checkMember` still let through.
    throw rt::RuntimeError(438);
}

// A new control has no tabs yet, so there is no tab width to set.
void ctlTab::initProperties() {}

// The fields are assigned directly, so loading emits no `propertyChanged` and does not apply
// TEnabled to the widget. A value that fails to read leaves its field as it was, and the rest
// still load.
void ctlTab::readProperties(rt::PropertyBag& bag) {
    step(true, [&] { TNumTabs_ = bag.readProperty("TNumTabs", rt::Value::integer(4)).toInt16(); });
    step(true, [&] { TShowAllTab_ = bag.readProperty("TShowAllTab", rt::Value::boolean(false)).toBool(); });
    step(true, [&] { TEditable_ = bag.readProperty("TEditable", rt::Value::boolean(false)).toBool(); });
    step(true, [&] { TEnabled_ = bag.readProperty("TEnabled", rt::Value::boolean(true)).toBool(); });
    constructTabs(TNumTabs_, true);
}

// Writes the same keys with the same defaults, in the same order as `readProperties` reads them.
void ctlTab::writeProperties(rt::PropertyBag& bag) {
    bag.writeProperty("TNumTabs", rt::Value::integer(TNumTabs_), rt::Value::integer(4));
    bag.writeProperty("TShowAllTab", rt::Value::boolean(TShowAllTab_), rt::Value::boolean(false));
    bag.writeProperty("TEditable", rt::Value::boolean(TEditable_), rt::Value::boolean(false));
    bag.writeProperty("TEnabled", rt::Value::boolean(TEnabled_), rt::Value::boolean(true));
}

// Only pages already placed follow the new client area; `clientArea()` also brings the strip to
// the new size first.
void ctlTab::resizeEvent(QResizeEvent* event) {
    rt::Control::resizeEvent(event);
    const QRect area = clientArea();
    for (int i = 1; i <= pageCount; ++i)
        if (placed_[i - 1]) rtb(i).setGeometry(area);
}

// The strip covers the whole control; it is brought to the control's size here too, as a control that
// is not shown yet gets its resize event only when it is.
QRect ctlTab::clientArea() const {
    strip_->setGeometry(rect());
    return strip_->clientArea();
}

// The tabs for `num` objective tabs, as loading and ResetNumTabs build them.
void ctlTab::constructTabs(int num, bool loading) {
    {
        // Clearing and adding tabs would fire `clicked` and run `Ptab_Click` midway. The blocker
        // stops that, and `showSelectedPage` runs once at the end instead.
        const QSignalBlocker quiet(strip_);
        step(loading, [&] { strip_->clear(); });
        step(loading, [&] {
            // Objective tabs get empty captions, so a rebuild loses any captions set before. With
            // num 8, only Tab1..Tab6 are added.
            for (int k = 1; k <= std::min(num, maxObjectiveTabs); ++k) strip_->add(k, tabKey(k), QString());
        });
        step(loading, [&] {
            // Pages are placed up to num (at most 7), even where fewer objective tabs were added.
            for (int i = 1; i <= std::min(num, pageCount); ++i) {
                placePage(i);
                rtb(i).setLocked(!TEditable_);
            }
        });
        step(loading, [&] {
            // The All tab goes after the objective tabs, at position count+1.
            if (TShowAllTab_) addAllTab();
        });
        step(loading, [&] {
            // The tab width in twips, from the client area's width.
            const double clientWidth = rt::twips::fromPx(clientArea().width());
            // When loading, n counts the All tab from the fields; otherwise it is num alone. For
            // example, loading 4 tabs with All gives n = 5 and a width of round((clientTwips + 70)
            // / 5), while ResetNumTabs(2) gives round((clientTwips + 65) / 2).
            const int n = loading ? TNumTabs_ + (TShowAllTab_ ? 1 : 0) : num;
            // With no tabs to share the width (num 0 and no All tab), the strip keeps its width
            // setting.
            if (n <= 0) return;
            const qint32 width = rt::roundToInt32((clientWidth + (loading ? 70 : 65)) / n);
            if (width > 0) strip_->setTabFixedWidth(rt::twips::toPx(width));
        });
        showSelectedPage();
    }
    strip_->update();
    // Each build lets the event loop run once; the tests count these yields.
    loop_.yield();
    if (loading) {
        // Here the count includes the All tab. For example, 5 objectives with All give
        // SetRichTextBox(6): pages 1..6 follow TEditable, then page 6 is locked.
        step(loading, [&] { SetRichTextBox(qint16(strip_->count())); });
    } else if (TShowAllTab_ && num >= 1 && num <= pageCount) {
        rtb(num).setLocked(true); // the last objective page
    }
}

// With three objective tabs, the All tab becomes tab 4 with key "Tab4" and uses page 4. An eighth
// tab would make `placePage` fail with 340.
void ctlTab::addAllTab() {
    const int index = strip_->count() + 1;
    strip_->add(index, tabKey(index), allCaption);
    placePage(index);
}

// Marks the page so `resizeEvent` keeps it on the client area from now on.
void ctlTab::placePage(int index) {
    rtb(index).setGeometry(clientArea());
    placed_[index - 1] = true;
}

// The selected tab's page lies in front: it is the one shown.
void ctlTab::showSelectedPage() {
    // A selected index of 0 (no tabs) matches no page, so every page is hidden.
    const int selected = strip_->selectedIndex();
    for (int i = 1; i <= pageCount; ++i) rtb(i).setVisible(i == selected);
    if (selected >= 1 && selected <= pageCount) rtb(selected).raise();
}

// Applies to the selected page, so with no tab selected it fails with 91, through GetTabIndex.
QString ctlTab::selText() const {
    return rtb(GetTabIndex()).selText();
}

void ctlTab::setSelText(const QString& text) {
    rtb(GetTabIndex()).setSelText(text);
}

qint16 ctlTab::GetTabIndex() const {
    const int selected = strip_->selectedIndex();
    // `selectedIndex` is 0 only when the strip has no tabs.
    if (selected == 0) throw rt::RuntimeError(91);
    return qint16(selected);
}

// The index is checked by the strip: outside 1..count is error 35600.
void ctlTab::SetCaption(qint16 index, const QString& caption) {
    strip_->setCaption(index, caption);
}

// numTabs includes the All tab when it shows, so the last page locked here is the All page.
void ctlTab::SetRichTextBox(qint16 numTabs) {
    for (int i = 1; i <= std::min<int>(numTabs, pageCount); ++i) {
        placePage(i);
        rtb(i).setLocked(!TEditable_);
    }
    if (TShowAllTab_ && numTabs >= 1 && numTabs <= pageCount) rtb(numTabs).setLocked(true);
}

// Selecting a tab emits `clicked` and runs `Ptab_Click`, so selecting the All tab composes its
// page. An index outside 1..count is 35600.
void ctlTab::SetTabIndex(qint16 index) {
    strip_->select(index);
}

// Assigning the current value returns early: no signal and no Reset. Otherwise the field is set
// before Reset runs, because the Reset methods read the fields.
void ctlTab::setTEditable(bool editable) {
    if (editable == TEditable_) return;
    TEditable_ = editable;
    emit propertyChanged(QStringLiteral("TEditable"));
    ResetEditable();
}

void ctlTab::setTEnabled(bool enabled) {
    if (enabled == TEnabled_) return;
    TEnabled_ = enabled;
    emit propertyChanged(QStringLiteral("TEnabled"));
    ResetEnabled(enabled);
}

// The value goes uncapped to ResetNumTabs. constructTabs limits tabs to six and pages to seven.
void ctlTab::setTNumTabs(qint16 num) {
    if (num == TNumTabs_) return;
    TNumTabs_ = num;
    emit propertyChanged(QStringLiteral("TNumTabs"));
    ResetNumTabs(num);
}

void ctlTab::setTShowAllTab(bool show) {
    if (show == TShowAllTab_) return;
    TShowAllTab_ = show;
    emit propertyChanged(QStringLiteral("TShowAllTab"));
    ResetShowAllTab(show);
}

// An index above the tab count is ignored quietly, for example 9. Below 1, `rtb` fails with 340.
void ctlTab::SetText(qint16 index, const QString& richText) {
    const int count = strip_->count();
    if (index > count) return;
    if (index == count && TShowAllTab_) return; // the All page is composed, never set
    rt::RichTextBox& page = rtb(index);
    // Tells `rtb_Change` to skip the change this write raises, so text set by a host never reports
    // ObjectiveDirty; the change from a later keystroke does.
    suppress_ = true;
    page.setTextRtf(richText);
}

// A full rebuild: captions are cleared, and the event loop yields once.
void ctlTab::ResetNumTabs(qint16 num) {
    constructTabs(num, false);
}

void ctlTab::ResetShowAllTab(bool show) {
    {
        const QSignalBlocker quiet(strip_);
        const int last = strip_->count();
        // The decision rests on the last caption, not on TShowAllTab_. Repeating show=true
        // therefore adds no second All tab, and on an empty strip the All tab becomes tab 1.
        const bool hasAll = last > 0 && rt::trimSpaces(strip_->caption(last)) == allCaption;
        if (hasAll && !show) {
            strip_->remove(last);
        } else if (!hasAll && show) {
            addAllTab();
            // The new All page is composed at once from the pages before it.
            BuildAllTab();
        }
        showSelectedPage();
    }
    loop_.yield();
}

// Any index outside 1..count reads as an empty string. Reading the All page composes it first,
// which can raise ObjectiveDirty for it.
QString ctlTab::GetText(qint16 index, bool rich) {
    const int count = strip_->count();
    if (index < 1 || index > count) return QString();
    if (index == count && TShowAllTab_) BuildAllTab();
    return rich ? rtb(index).textRtf() : rtb(index).text();
}

// Each other tab's caption in capitals over its page's plain text, and an empty line.
void ctlTab::BuildAllTab() {
    // Writes into the last tab's page whether or not that tab is All; without the All tab it
    // overwrites the last objective page. For example, "Goals" with "x" and " Local " with "y"
    // compose to "GOALS\r\nx\r\n\r\nLOCAL\r\ny\r\n\r\n". The write is not suppressed, so
    // `rtb_Change` may report it. With one tab, page 1 is emptied.
    const int n = strip_->count();
    if (n == 0) return;
    QString s;
    for (int i = 1; i < n; ++i)
        s += rt::trimSpaces(strip_->caption(i)).toUpper() + QStringLiteral("\r\n") + rtb(i).text() +
             QStringLiteral("\r\n\r\n");
    rtb(n).setText(s);
}

void ctlTab::ResetEditable() {
    // For example, 3 objectives with All and TEditable on leave pages 1 and 2 unlocked and page 3
    // locked. The All page 4 is not touched here.
    for (int i = 1; i <= std::min<int>(TNumTabs_, pageCount); ++i) rtb(i).setLocked(!TEditable_);
    // While the All tab shows, the last objective page is not typed into.
    if (TEditable_ && TShowAllTab_ && TNumTabs_ >= 1 && TNumTabs_ <= pageCount)
        rtb(TNumTabs_).setLocked(true);
}

void ctlTab::ResetEnabled(bool enabled) {
    // Enables or disables the whole widget and leaves TEnabled_ unchanged.
    setEnabled(enabled);
}

// A tab chosen by a key on the strip leaves the focus there, so that the next key chooses on.
void ctlTab::Ptab_Click() {
    // The page is shown first, so that the page given the focus below is visible.
    showSelectedPage();
    const int selected = strip_->selectedIndex();
    if (selected == 0) return;
    if (!strip_->hasKeyboardFocus()) rtb(selected).setFocus();
    // The All page is composed on each visit to the All tab, so it reflects the latest text of the
    // other pages.
    if (selected == strip_->count() && TShowAllTab_) BuildAllTab();
}

// Right chooses the next tab and Left the previous one; Tab and Shift+Tab move the focus on.
void ctlTab::Ptab_KeyDown(int keyCode, int shift) {
    constexpr int left = 37, right = 39;
    // Shifted, Ctrl or Alt arrows are ignored; for example, Ctrl+Right keeps the current tab.
    if ((keyCode != left && keyCode != right) || shift != 0) return;
    const int count = strip_->count(), current = strip_->selectedIndex();
    int target = keyCode == right ? current + 1 : current - 1;
    if (target > count) target = 1;
    // Moving left from tab 1 wraps to the last objective tab, not the All tab. With 4 objectives
    // and All, Left on 1 goes to 4, and Right on 5 goes to 1.
    if (target < 1) target = TNumTabs_;
    try {
        // A successful select emits `clicked`, so `Ptab_Click` shows the page.
        strip_->select(target);
    } catch (const rt::RuntimeError&) {
        // A move to a tab that is not there is ignored.
    }
}

void ctlTab::rtb_Change(int index) {
    // Consumes the one change that SetText announced.
    if (suppress_) {
        suppress_ = false;
        return;
    }
    // Reports only while the All tab shows, and never for page TNumTabs_. Pages past it still
    // report, so composing the All page 4 raises 4.
    if (!TShowAllTab_ || index == TNumTabs_) return;
    rt::Args args{rt::Value::integer(qint16(index))};
    raiseEvent(ctlTabId::ObjectiveDirty, args);
}

rt::Control* createCtlTab(QWidget* parent) {
    // One event loop is shared by every control this factory creates.
    static rt::QtEventLoop loop;
    return new ctlTab(parent, loop);
}

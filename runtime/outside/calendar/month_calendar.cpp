/*
 * A month-calendar control that shows one month as a 6-by-7 grid of days, Sunday first, and
 * exposes its members through the dispatch table for invoke. The state is the current day date_,
 * the set of selected days, a min/max range and the enabled weekdays. Mouse clicks and key presses
 * resolve to a date through cellRect and dateAt, then go through choose or moveTo into setDate.
 * setDate checks the range, updates the selection, repaints and raises InitMonth and SelChanged.
 * Day, weekday and selected-day objects are created on first request and cached.
 */
#include "month_calendar.h"

#include "calendar_ids.h"
#include "runtime/clock.h"
#include "runtime/com/event_args.h"
#include "runtime/error.h"
#include "runtime/ui/qt_cursor.h"
#include "runtime/value/date.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace rt {

namespace {

// Flags of CallKind OR-ed together: a member accepts a call only of the kinds its entry lists, so
// MaxDate and MinDate can be set but not read.
constexpr int getLet = int(CallKind::Get) | int(CallKind::Let);
constexpr int getOnly = int(CallKind::Get);
constexpr int method = int(CallKind::Method);
constexpr Member table[] = {
    {ssMonthId::MousePointer, "MousePointer", getLet},
    {ssMonthId::Date, "Date", getLet},
    {ssMonthId::BooleanOption, "BooleanOption", getLet},
    {ssMonthId::MaxDate, "MaxDate", int(CallKind::Let)},
    {ssMonthId::MinDate, "MinDate", int(CallKind::Let)},
    {ssMonthId::DayTop, "DayTop", getOnly},
    {ssMonthId::DayLeft, "DayLeft", getOnly},
    {ssMonthId::DayWidth, "DayWidth", getOnly},
    {ssMonthId::DayHeight, "DayHeight", getOnly},
    {ssMonthId::Day, "Day", method},
    {ssMonthId::DayOfWeek, "DayOfWeek", method},
    {ssMonthId::MultiSelect, "MultiSelect", getLet},
    {ssMonthId::SelectedDays, "SelectedDays", getOnly},
};

// Six rows fit any month: a 31-day month whose first day falls in the last column needs 6 + 31 =
// 37 cells, within the 42 of the grid.
constexpr int rows = 6;
constexpr int columns = 7;

// Dates are day counts; comparing the first days of two dates tells whether they lie in the same
// month.
QDate firstOfMonth(qint32 date) {
    const QDate d = dateFromDays(date);
    return QDate(d.year(), d.month(), 1);
}

} // namespace

// The range defaults to 1900-01-01 through 2099-12-31, and the selection starts as just today.
MonthCalendar::MonthCalendar(QWidget* parent)
    : Control(parent), DragExtender(this), date_(today()), minDate_(daysFromDate(QDate(1900, 1, 1))),
      maxDate_(daysFromDate(QDate(2099, 12, 31))), selected_{date_} {
    for (int w = 1; w <= columns; ++w) weekdays_[w - 1] = std::make_unique<WeekdayItem>(*this, w);
    setFocusPolicy(Qt::StrongFocus);
}

MonthCalendar::~MonthCalendar() = default;

std::span<const Member> MonthCalendar::members() const {
    return table;
}

// read is true only for Get, so every member that accepts Let sets its value when read is false.
// SelectedDays is the only table member without a case of its own, so it lands in default.
Value MonthCalendar::invoke(DispId id, CallKind kind, Args& args) {
    checkMember(id, kind);
    const bool read = kind == CallKind::Get;
    switch (id) {
    case ssMonthId::MousePointer:
        if (read) return Value::integer(mousePointer_);
        setMousePointer(argument(args, 0).toInt16());
        return {};
    case ssMonthId::Date:
        if (read) return Value(formatDateText(date_));
        setDate(argument(args, 0).toDate());
        return {};
    case ssMonthId::BooleanOption:
        if (read) return Value::boolean(booleanOption_);
        booleanOption_ = argument(args, 0).toBool();
        return {};
    case ssMonthId::MaxDate: setRange(std::nullopt, argument(args, 0).toDate()); return {};
    case ssMonthId::MinDate: setRange(argument(args, 0).toDate(), std::nullopt); return {};
    case ssMonthId::DayTop:
    case ssMonthId::DayLeft:
    case ssMonthId::DayWidth:
    case ssMonthId::DayHeight: return cellMember(id, argument(args, 0));
    case ssMonthId::Day: {
        // Takes a day number 1..days-in-month of the shown month. The item is cached per date, so
        // asking twice for the same day returns the same object.
        const qint32 date = dayOfShownMonth(argument(args, 0).toInt16());
        auto& item = days_[date];
        if (!item) item = std::make_unique<DayItem>(*this, date);
        return Value::object(item.get());
    }
    case ssMonthId::DayOfWeek: {
        const qint16 weekday = argument(args, 0).toInt16();
        if (weekday < 1 || weekday > columns) throw RuntimeError(9);
        return Value::object(weekdays_[weekday - 1].get());
    }
    case ssMonthId::MultiSelect:
        if (read) return Value::boolean(multiSelect_);
        multiSelect_ = argument(args, 0).toBool();
        // Turning multi-select off collapses the selection to the current day.
        if (!multiSelect_) selected_ = {date_};
        update();
        return {};
    default: return Value::object(&selectedDays_);
    }
}

void MonthCalendar::raise(int event, Args args) {
    raiseEvent(event, args);
}

// The range check throws before anything changes. otherMonth is computed before date_ is
// overwritten. The repaint runs even when the date is unchanged, because the selection may have
// been reset. Events fire only on a real change, InitMonth before SelChanged: moving from Mar 31
// to Apr 1 raises both, and moving from Mar 30 to Mar 31 raises only SelChanged.
void MonthCalendar::setDate(qint32 date) {
    if (date < minDate_ || date > maxDate_)
        throw RuntimeError(dateOutOfRange, QStringLiteral("Date is outside the calendar's range"));
    const qint32 old = date_;
    const bool otherMonth = firstOfMonth(date) != firstOfMonth(old);
    date_ = date;
    if (!multiSelect_) selected_ = {date};
    update();
    if (date == old) return;
    if (otherMonth) raise(ssMonthEvent::InitMonth, {Value::integer(index_)});
    raise(ssMonthEvent::SelChanged,
          {Value::integer(index_), Value(formatDateText(date)), Value(formatDateText(old))});
}

void MonthCalendar::setRange(std::optional<qint32> min, std::optional<qint32> max) {
    // A missing bound keeps its old value. Both bounds are checked together before either is
    // stored, so a rejected Let changes nothing.
    const qint32 newMin = min.value_or(minDate_), newMax = max.value_or(maxDate_);
    if (newMin > newMax) throw RuntimeError(380);
    minDate_ = newMin;
    maxDate_ = newMax;
    // Runs after the new bounds are stored, so the clamped date passes setDate's check. For
    // example, with the range set to Jan 1..Jan 31, a current date of Feb 10 becomes Jan 31.
    if (date_ < minDate_ || date_ > maxDate_) setDate(std::clamp(date_, minDate_, maxDate_));
    update();
}

void MonthCalendar::setMousePointer(qint16 pointer) {
    // Only the Default, Arrow and Hourglass pointers are accepted; any other value throws before
    // anything is stored.
    if (pointer != qint16(Pointer::Default) && pointer != qint16(Pointer::Arrow) &&
        pointer != qint16(Pointer::Hourglass))
        throw RuntimeError(380);
    mousePointer_ = pointer;
    QtCursor().setPointer(this, Pointer(pointer));
}

void MonthCalendar::setWeekdayEnabled(int weekday, bool enabled) {
    // weekday counts from 1, so it indexes the flags one lower.
    weekdayEnabled_[weekday - 1] = enabled;
    update();
}

void MonthCalendar::setDayText(qint32 date, const QString& text) {
    // Empty text removes the entry, so dayText has nothing to draw for that day.
    if (text.isEmpty())
        dayTexts_.remove(date);
    else
        dayTexts_.insert(date, text);
    update();
}

void MonthCalendar::unselectAll() {
    selected_.clear();
    update();
}

SelectedDayItem* MonthCalendar::selectedDayItem(qint32 date) {
    // Cached per date, so repeated requests for a selected day return the same object.
    auto& item = selectedItems_[date];
    if (!item) item = std::make_unique<SelectedDayItem>(date);
    return item.get();
}

// For example, with February 2024 shown (29 days), day 29 gives Feb 29 and day 30 throws.
qint32 MonthCalendar::dayOfShownMonth(qint16 day) const {
    const QDate first = firstOfMonth(date_);
    if (day < 1 || day > first.daysInMonth()) throw RuntimeError(9);
    return daysFromDate(first) + day - 1;
}

// The key is "mm/dd/yy" of a day of the month shown; a two-digit year is taken in the century that
// puts it nearest the year shown, so that the keys of 2030 find 2030.
Value MonthCalendar::cellMember(DispId id, const Value& key) const {
    std::optional<qint32> date;
    if (key.type() == VarType::Date) {
        date = key.toDate();
    } else {
        static const QRegularExpression form(
            QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
        // A two-digit year lands within 50 years of the shown year. With 2024 shown, "30" gives
        // 2030, while "80" gives 2080, which is above 2074, so it becomes 1980. A four-digit year
        // is used as written.
        if (const auto m = form.match(key.toString()); m.hasMatch()) {
            const int shown = dateFromDays(date_).year();
            int year = m.captured(3).toInt();
            if (m.captured(3).size() == 2) {
                year += shown - shown % 100;
                if (year > shown + 50) year -= 100;
                if (year <= shown - 50) year += 100;
            }
            // An impossible date such as 02/30 leaves date empty, which then throws below.
            if (const QDate d(year, m.captured(1).toInt(), m.captured(2).toInt()); d.isValid())
                date = daysFromDate(d);
        }
    }
    // A day outside the shown month gets an empty rect from cellRect, so it throws just as an
    // unreadable key does.
    const QRect cell = date ? cellRect(*date) : QRect();
    if (cell.isEmpty()) throw RuntimeError(380);
    // Top and left are measured in the window's coordinates; width and height are the cell's own.
    const QPoint corner = mapTo(window(), cell.topLeft());
    switch (id) {
    case ssMonthId::DayTop: return Value::longInt(corner.y());
    case ssMonthId::DayLeft: return Value::longInt(corner.x());
    case ssMonthId::DayWidth: return Value::longInt(cell.width());
    default: return Value::longInt(cell.height());
    }
}

int MonthCalendar::headerHeight() const {
    // The title row is one text line plus 10 pixels of padding; the step buttons are squares of
    // this size.
    return fontMetrics().height() + 10;
}

// Below the title, a row of weekday names and then six rows of days.
QRect MonthCalendar::gridArea() const {
    const int top = headerHeight() + fontMetrics().height() + 6;
    // The height is at least one pixel per row, so cells never come out empty on a tiny widget.
    return QRect(0, top, width(), std::max(height() - top, rows));
}

QRect MonthCalendar::cellRect(qint32 date) const {
    const QDate first = firstOfMonth(date_);
    const QDate d = dateFromDays(date);
    if (d.year() != first.year() || d.month() != first.month()) return {};
    // Cells are numbered from the top-left, offset by the column of the month's first day. If the
    // first day falls in column 3, day 10 is at position 12, which is row 1, column 5.
    const int position = weekday(daysFromDate(first)) - 1 + d.day() - 1;
    const int row = position / columns, column = position % columns;
    const QRect area = gridArea();
    // Each edge is a proportion of the whole width, so neighbouring cells share edges and the
    // rounding spreads over the row. At width 700, column 5 spans 500 to 600.
    const int left = area.left() + area.width() * column / columns;
    const int right = area.left() + area.width() * (column + 1) / columns;
    const int top = area.top() + area.height() * row / rows;
    const int bottom = area.top() + area.height() * (row + 1) / rows;
    return QRect(left, top, right - left, bottom - top);
}

std::optional<qint32> MonthCalendar::dateAt(QPoint pos) const {
    // Scans the days of the shown month one by one; a point on the header or on an empty cell
    // gives no date.
    const QDate first = firstOfMonth(date_);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const qint32 date = daysFromDate(first) + day - 1;
        if (cellRect(date).contains(pos)) return date;
    }
    return std::nullopt;
}

QRect MonthCalendar::stepButton(int months) const {
    const int h = headerHeight();
    // A negative step is the square at the left end of the title row; any other value is the
    // square at the right end.
    return months < 0 ? QRect(0, 0, h, h) : QRect(width() - h, 0, h, h);
}

bool MonthCalendar::choosable(qint32 date) const {
    // A day is choosable only when it is inside the range and its weekday is enabled.
    return date >= minDate_ && date <= maxDate_ && weekdayEnabled(weekday(date));
}

void MonthCalendar::choose(qint32 date) {
    if (!choosable(date)) return;
    // In multi-select mode the day is toggled: erase returns 0 when the day was absent, and then
    // it is inserted. In single mode setDate replaces the selection.
    if (multiSelect_ && !selected_.erase(date)) selected_.insert(date);
    setDate(date);
}

// The buttons beside the title show the month before or after, on the same day where it has one.
void MonthCalendar::showMonthStep(int months) {
    // QDate::addMonths keeps the day number where the target month has it and otherwise falls back
    // to that month's last day, so Jan 31 becomes Feb 29 in 2024.
    const qint32 target = daysFromDate(dateFromDays(date_).addMonths(months));
    const QDate first = firstOfMonth(target);
    // The step is refused when the whole target month lies outside the range; otherwise the date
    // is clamped into the range.
    if (daysFromDate(first) > maxDate_ || daysFromDate(first) + first.daysInMonth() - 1 < minDate_) return;
    setDate(std::clamp(target, minDate_, maxDate_));
}

std::optional<qint32> MonthCalendar::choosableFrom(qint32 date, int step, bool withinMonth) const {
    const QDate month = firstOfMonth(date);
    // The scan either stays inside the month of the start date or reaches at most six days away,
    // and it returns the first choosable day it finds.
    for (qint32 d = date; withinMonth ? firstOfMonth(d) == month : std::abs(d - date) < 7; d += step)
        if (choosable(d)) return d;
    return std::nullopt;
}

void MonthCalendar::moveTo(qint32 date) {
    // In single mode moving also selects the day. In multi-select mode only the current day moves,
    // and the selection waits for Space or Enter.
    if (!multiSelect_)
        choose(date);
    else
        setDate(date);
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
    const QDate current = dateFromDays(date_);
    const qint32 first = daysFromDate(firstOfMonth(date_));
    std::optional<qint32> target;
    switch (event->key()) {
    // Left and Right skip days that can't be chosen, up to six in a row.
    case Qt::Key_Left: target = choosableFrom(date_ - 1, -1, false); break;
    case Qt::Key_Right: target = choosableFrom(date_ + 1, 1, false); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const qint32 d = date_ + (event->key() == Qt::Key_Up ? -7 : 7);
        // Up and Down move exactly one week, and only when that day can be chosen.
        if (choosable(d)) target = d;
        break;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const qint32 d = daysFromDate(current.addMonths(event->key() == Qt::Key_PageUp ? -1 : 1));
        // Tries the same day of the next or previous month, then the later days of that month,
        // then the earlier ones.
        target = choosableFrom(d, 1, true);
        if (!target) target = choosableFrom(d, -1, true);
        break;
    }
    case Qt::Key_Home: target = choosableFrom(first, 1, true); break;
    case Qt::Key_End: target = choosableFrom(first + current.daysInMonth() - 1, -1, true); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A day chosen already leaves Enter to the window's default button.
        if (!multiSelect_ && event->key() != Qt::Key_Space) return Control::keyPressEvent(event);
        // In single mode Space does nothing here; in multi-select mode both keys toggle the
        // current day.
        if (multiSelect_) choose(date_);
        return;
    default: return Control::keyPressEvent(event);
    }
    // A missing target or the day already shown leaves the calendar unchanged.
    if (target && *target != date_) moveTo(*target);
}

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
    // MouseDown is raised for every button before anything is handled; only the left button steps
    // the month or picks a day.
    raise(ssMonthEvent::MouseDown, {Value::integer(index_), Value::integer(mouseButtons(event->button()))});
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    if (stepButton(-1).contains(pos))
        showMonthStep(-1);
    else if (stepButton(1).contains(pos))
        showMonthStep(1);
    else if (const auto date = dateAt(pos))
        choose(*date);
}

void MonthCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here and not in mousePressEvent, so MouseDown is
    // raised again before DblClick.
    raise(ssMonthEvent::MouseDown, {Value::integer(index_), Value::integer(mouseButtons(event->button()))});
    raise(ssMonthEvent::DblClick, {Value::integer(index_)});
}

void MonthCalendar::focusInEvent(QFocusEvent* event) {
    Control::focusInEvent(event);
    // Repaints to draw or remove the focus frame.
    update();
    raise(ssMonthEvent::GotFocus, {Value::integer(index_)});
}

void MonthCalendar::focusOutEvent(QFocusEvent* event) {
    Control::focusOutEvent(event);
    update();
}

// The host disables the calendar while it lays out the month: the focus stays for the keys that follow.
bool MonthCalendar::focusNextPrevChild(bool next) {
    return keepsFocusWhileDisabled(*this) || Control::focusNextPrevChild(next);
}

QSize MonthCalendar::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // Each column fits two digits plus 16 pixels; each row fits two text lines, the day number and
    // its day text, plus 4.
    return QSize(columns * (fm.horizontalAdvance(QStringLiteral("00")) + 16),
                 headerHeight() + fm.height() + 6 + rows * (fm.height() * 2 + 4));
}

void MonthCalendar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette pal = palette();
    const QFontMetrics fm = fontMetrics();
    const QDate first = firstOfMonth(date_);
    p.fillRect(rect(), pal.base());

    const int h = headerHeight();
    p.fillRect(QRect(0, 0, width(), h), pal.button());
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(QRect(0, 0, width(), h), Qt::AlignCenter,
               QLocale().toString(first, QStringLiteral("MMMM yyyy")));
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(pal.buttonText());
    for (int step : {-1, 1}) {
        // The arrow is inset by 30% of the header height on each side and points left for the
        // earlier month and right for the later one.
        const QRectF b = QRectF(stepButton(step)).adjusted(h * 0.3, h * 0.3, -h * 0.3, -h * 0.3);
        const QPolygonF arrow =
            step < 0 ? QPolygonF{{b.right(), b.top()}, {b.left(), b.center().y()}, b.bottomRight()}
                     : QPolygonF{b.topLeft(), {b.right(), b.center().y()}, b.bottomLeft()};
        p.drawPolygon(arrow);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);

    const QRect area = gridArea();
    for (int column = 0; column < columns; ++column) {
        // Column 0 shows QLocale's day 7; columns 1 to 6 match QLocale's day numbers 1 to 6.
        const int qtDay = column == 0 ? 7 : column; // Sunday first
        const QRect r(area.left() + area.width() * column / columns, h, area.width() / columns,
                      area.top() - h);
        // A disabled weekday's name is drawn in the disabled text colour.
        p.setPen(pal.color(weekdayEnabled_[column] ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        p.drawText(r, Qt::AlignCenter, QLocale().dayName(qtDay, QLocale::ShortFormat));
    }

    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const qint32 date = daysFromDate(first) + day - 1;
        const QRect cell = cellRect(date);
        const bool chosen = selected_.count(date) > 0;
        if (chosen) p.fillRect(cell, pal.highlight());
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        const QPalette::ColorRole role = chosen ? QPalette::HighlightedText : QPalette::Text;
        // Days that can't be chosen are drawn in the disabled colour, in the highlighted-text role
        // when selected.
        p.setPen(pal.color(choosable(date) ? QPalette::Active : QPalette::Disabled, role));
        const QRect inner = cell.adjusted(3, 2, -3, -2);
        p.setFont(font());
        p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(day));
        // The day's text goes under the number in a font at 85% size, cut off with an ellipsis at
        // the cell's width.
        if (const QString text = dayText(date); !text.isEmpty()) {
            p.setFont(small);
            const QRect below = inner.adjusted(0, fm.height(), 0, 0);
            p.drawText(below, Qt::AlignLeft | Qt::AlignTop,
                       QFontMetrics(small).elidedText(text, Qt::ElideRight, below.width()));
        }
        // The current day gets a dotted frame inside its border; when the control has focus, a
        // solid frame is drawn over it.
        if (date == date_) {
            p.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
            p.drawRect(cell.adjusted(1, 1, -2, -2));
        }
    }
    // The focus: a frame round the calendar, and the current day's mark drawn whole.
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (const QRect cell = cellRect(date_); !cell.isEmpty()) {
            p.setPen(QPen(pal.color(QPalette::Text), 1));
            p.drawRect(cell.adjusted(1, 1, -2, -2));
        }
    }
}

} // namespace rt

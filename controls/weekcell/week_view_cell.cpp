/*
 * Shows a date label above a word-wrapping title label and exposes the cell's properties by
 * dispatch id. invoke looks up the member, then reads through read, repaints for Refresh, or
 * assigns through assign and emits propertyChanged. Saved state goes to and from a property bag in
 * persistedKeys order: persisted and defaultOf supply the values, and restore applies them. The
 * background uses two colours: backColor_ is what gets painted, and savedBackColor_ is what
 * setSelected returns to when a selection is cleared. Mouse events on the labels are filtered so
 * that only click and double-click bookkeeping reaches the cell, while the cell's own mouse and
 * key events raise host events directly.
 */
#include "week_view_cell.h"

#include "WeekViewCellIds.h"
#include "runtime/com/event_args.h"
#include "runtime/com/olecolor.h"
#include "runtime/com/twips.h"
#include "runtime/error.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

using namespace WeekViewCellId;
using rt::CallKind;
using rt::Value;
using rt::VarType;

namespace {

// Value properties allow Get and Let; object properties allow Get and Set.
constexpr int getLet = int(CallKind::Get) | int(CallKind::Let);
constexpr int getSet = int(CallKind::Get) | int(CallKind::Set);

// Each entry gives the id, the name emitted with propertyChanged, the allowed call kinds and the
// value type. Appearance is Get only, and Refresh is the one method.
constexpr rt::Member table[] = {
    {Enabled, "Enabled", getLet, VarType::Boolean},
    {CellDate, "CellDate", getLet, VarType::Date},
    {BackColor, "BackColor", getLet, VarType::Long},
    {BackStyle, "BackStyle", getLet, VarType::Integer},
    {BorderStyle, "BorderStyle", getLet, VarType::Integer},
    {DateFont, "DateFont", getSet, VarType::Object},
    {TitleFont, "TitleFont", getSet, VarType::Object},
    {Picture, "Picture", getSet, VarType::Object},
    {DateText, "DateText", getLet, VarType::String},
    {TitleText, "TitleText", getLet, VarType::String},
    {DrawMode, "DrawMode", getLet, VarType::Integer},
    {DrawStyle, "DrawStyle", getLet, VarType::Integer},
    {DrawWidth, "DrawWidth", getLet, VarType::Integer},
    {FillStyle, "FillStyle", getLet, VarType::Integer},
    {Refresh, "Refresh", int(CallKind::Method), VarType::Empty},
    {Appearance, "Appearance", int(CallKind::Get), VarType::Integer},
    {DateBorderStyle, "DateBorderStyle", getLet, VarType::Integer},
    {TitleBorderStyle, "TitleBorderStyle", getLet, VarType::Integer},
    {SelectedColor, "SelectedColor", getLet, VarType::Long},
    {Selected, "Selected", getLet, VarType::Boolean},
};

// The persisted keys, read and written in this order.
struct Key {
    const char* name;
    rt::DispId id;
};
// CellDate and Appearance are absent, so neither is saved or loaded. Each entry is read back
// through restore.
constexpr Key persistedKeys[] = {
    {"Enabled", Enabled},
    {"BackColor", BackColor},
    {"BackStyle", BackStyle},
    {"BorderStyle", BorderStyle},
    {"DateFont", DateFont},
    {"TitleFont", TitleFont},
    {"Picture", Picture},
    {"DateText", DateText},
    {"TitleText", TitleText},
    {"DrawMode", DrawMode},
    {"DrawStyle", DrawStyle},
    {"DrawWidth", DrawWidth},
    {"FillStyle", FillStyle},
    {"DateBorderStyle", DateBorderStyle},
    {"TitleBorderStyle", TitleBorderStyle},
    {"SelectedColor", SelectedColor},
    {"Selected", Selected},
};

// Pixels between a label's text and the cell's left and right edges.
constexpr int cellMargin = 3;
// The surface is always three-dimensional: the property is set at design time only.
constexpr qint16 appearance3D = 1;
// The layout's 16-bit arithmetic holds up to this height; a taller cell keeps this layout.
constexpr double tallestLayout = 43690;

// A style value in the range its setting takes; error 380 outside it.
qint16 ranged(const Value& v, qint16 low, qint16 high) {
    // For example, ranged(v, 0, 1) returns 1 for 1 but throws for 2 or -1.
    const qint16 n = v.toInt16();
    if (n < low || n > high) throw rt::RuntimeError(380);
    return n;
}

quint32 colour(const Value& v) {
    // The signed value is reinterpreted as unsigned, so its bit pattern is kept for the isValid
    // check.
    const auto c = quint32(v.toInt32());
    if (!rt::olecolor::isValid(c)) throw rt::RuntimeError(380);
    return c;
}

Value colourValue(quint32 c) {
    // This is the inverse cast, so a colour read back carries the same bits that were stored.
    return Value::longInt(qint32(c));
}

void setLabelBorder(QLabel* label, qint16 style) {
    // Any nonzero style gives a one-pixel plain box; 0 removes the frame.
    label->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
}

// Each edge and extent is converted from twips to pixels separately.
QRect toPx(const QRectF& twips) {
    return {rt::twips::toPx(twips.left()), rt::twips::toPx(twips.top()), rt::twips::toPx(twips.width()),
            rt::twips::toPx(twips.height())};
}

} // namespace

WeekViewCell::WeekViewCell(QWidget* parent)
    : rt::Control(parent), lblDate(new QLabel(QStringLiteral("Date"), this)),
      lblTitle(new QLabel(QStringLiteral("Label1"), this)), backColor_(rt::olecolor::buttonFace),
      dateFont_([this](const QFont& f) { lblDate->setFont(f); }),
      titleFont_([this](const QFont& f) { lblTitle->setFont(f); }) {
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    for (QLabel* label : {lblDate, lblTitle}) {
        label->setTextFormat(Qt::PlainText);
        // The texts keep clear of the cell's border.
        label->setContentsMargins(cellMargin, 0, cellMargin, 0);
        setLabelBorder(label, 1);
        // Their own mouse events stop at the labels (see eventFilter).
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    lblTitle->setWordWrap(true);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Places the labels for the starting size before any resize event arrives.
    applyLayout();
}

rt::Control* createWeekViewCell(QWidget* parent) {
    return new WeekViewCell(parent);
}

// Works in twips with q as a quarter of the height, capped at tallestLayout. For example, width
// 1500 and height 1200 give q = 300: the date gets (0, 0, 1410, 300) and the title gets (0, 285,
// 1410, 885), overlapping the date by 15. A width under 90 gives both labels zero width. Height 40
// gives q = 10, putting the title at y = -5 with height 0.
WeekViewCell::Layout WeekViewCell::ArrangeLabels(double width, double height) {
    const qint16 q = rt::roundToInt16(std::min(height, tallestLayout) / 4);
    const double labelWidth = std::max(0.0, width - 90);
    return {QRectF(0, 0, labelWidth, q),
            QRectF(0, qint16(q - 15), labelWidth, std::max<int>(0, qint16(3 * q - 15)))};
}

void WeekViewCell::applyLayout() {
    // The widget size in pixels is converted to twips for the arrangement, and each rectangle is
    // converted back for setGeometry.
    const Layout layout = ArrangeLabels(rt::twips::fromPx(width()), rt::twips::fromPx(height()));
    lblDate->setGeometry(toPx(layout.date));
    lblTitle->setGeometry(toPx(layout.title));
}

std::span<const rt::Member> WeekViewCell::members() const {
    return table;
}

Value WeekViewCell::invoke(rt::DispId id, CallKind kind, rt::Args& args) {
    // The member found here supplies the name emitted after an assignment.
    const rt::Member& member = checkMember(id, kind);
    switch (kind) {
    case CallKind::Get: return read(id);
    case CallKind::Method: update(); return {}; // Refresh, the one method
    // Let and Set both land here with argument 0 as the new value. A throw from ranged or colour
    // skips the emit.
    default:
        assign(id, rt::argument(args, 0));
        emit propertyChanged(QLatin1String(member.name));
        return {};
    }
}

Value WeekViewCell::read(rt::DispId id) {
    switch (id) {
    // Only the cell's own setEnabled(false) shows as disabled; a disabled parent does not change
    // this value.
    case Enabled: return Value::boolean(!testAttribute(Qt::WA_ForceDisabled));
    case CellDate: return Value::date(cellDate_);
    case BackColor: return colourValue(backColor_);
    case BackStyle: return Value::integer(backStyle_);
    case BorderStyle: return Value::integer(borderStyle_);
    // The font object is refreshed from the label's current font before being handed out.
    case DateFont: dateFont_.setFont(lblDate->font()); return Value::object(&dateFont_);
    case TitleFont: titleFont_.setFont(lblTitle->font()); return Value::object(&titleFont_);
    case Picture:
        // With no image the property reads as a null object; otherwise the image is copied into
        // pictureObject_.
        if (picture_.isNull()) return Value::object(nullptr);
        pictureObject_.image = picture_;
        return Value::object(&pictureObject_);
    case DateText: return Value(lblDate->text());
    case TitleText: return Value(lblTitle->text());
    case DrawMode: return Value::integer(drawMode_);
    case DrawStyle: return Value::integer(drawStyle_);
    case DrawWidth: return Value::integer(drawWidth_);
    case FillStyle: return Value::integer(fillStyle_);
    case Appearance: return Value::integer(appearance3D);
    case DateBorderStyle: return Value::integer(dateBorderStyle_);
    case TitleBorderStyle: return Value::integer(titleBorderStyle_);
    case SelectedColor: return colourValue(selectedColor_);
    // Selected is the only listed id that reaches this branch.
    default: return Value::boolean(selected_);
    }
}

void WeekViewCell::assign(rt::DispId id, const Value& v) {
    switch (id) {
    case Enabled: setEnabled(v.toBool()); break;
    case CellDate: cellDate_ = v.toDate(); break;
    case BackColor:
        // Setting both fields makes this the colour a deselection returns to.
        backColor_ = savedBackColor_ = colour(v);
        update();
        break;
    case BackStyle:
        backStyle_ = ranged(v, 0, 1);
        update();
        break;
    case BorderStyle:
        borderStyle_ = ranged(v, 0, 1);
        update();
        break;
    case DateFont: lblDate->setFont(rt::fontObjectOf(v).font()); break;
    case TitleFont: lblTitle->setFont(rt::fontObjectOf(v).font()); break;
    case Picture:
        picture_ = rt::pictureOf(v);
        update();
        break;
    case DateText: lblDate->setText(v.toString()); break;
    case TitleText: lblTitle->setText(v.toString()); break;
    // The draw and fill settings are only range-checked and stored; nothing is repainted.
    case DrawMode: drawMode_ = ranged(v, 1, 16); break;
    case DrawStyle: drawStyle_ = ranged(v, 0, 6); break;
    case DrawWidth: drawWidth_ = ranged(v, 1, 32767); break;
    case FillStyle: fillStyle_ = ranged(v, 0, 7); break;
    case DateBorderStyle: setLabelBorder(lblDate, dateBorderStyle_ = ranged(v, 0, 1)); break;
    case TitleBorderStyle: setLabelBorder(lblTitle, titleBorderStyle_ = ranged(v, 0, 1)); break;
    // The surface keeps its colour until Selected is assigned again.
    case SelectedColor: selectedColor_ = colour(v); break;
    default: setSelected(v.toBool()); break;
    }
}

// Selecting paints selectedColor_ with a filled background. Deselecting restores savedBackColor_
// but sets backStyle_ to 0, so no fill is painted even when BackStyle was 1 before.
void WeekViewCell::setSelected(bool selected) {
    selected_ = selected;
    backColor_ = selected ? selectedColor_ : savedBackColor_;
    backStyle_ = selected ? 1 : 0;
    update();
}

// Only the selection colour and flag are reset; every other field keeps its constructed value.
void WeekViewCell::initProperties() {
    selectedColor_ = 0;
    selected_ = false;
}

void WeekViewCell::readProperties(rt::PropertyBag& bag) {
    // Each stored value, or its default when the key is absent, goes through restore.
    for (const Key& key : persistedKeys)
        restore(key.id, bag.readProperty(QLatin1String(key.name), defaultOf(key.id)));
}

void WeekViewCell::writeProperties(rt::PropertyBag& bag) {
    for (const Key& key : persistedKeys)
        bag.writeProperty(QLatin1String(key.name), persisted(key.id), defaultOf(key.id));
}

// Fonts and the picture are saved as values built from the labels and image, not as the live
// objects read hands out.
Value WeekViewCell::persisted(rt::DispId id) {
    switch (id) {
    case DateFont: return rt::fontValue(lblDate->font());
    case TitleFont: return rt::fontValue(lblTitle->font());
    case Picture: return rt::pictureValue(picture_);
    default: return read(id);
    }
}

// The text and colour defaults match what the constructor sets.
Value WeekViewCell::defaultOf(rt::DispId id) const {
    switch (id) {
    case Enabled: return Value::boolean(true);
    case BackColor: return colourValue(rt::olecolor::buttonFace);
    case BackStyle: return Value::integer(1);
    case BorderStyle: return Value::integer(0);
    case DateFont:
    case TitleFont: return rt::fontValue(ambientFont());
    case Picture: return Value::object(nullptr);
    case DateText: return Value("Date");
    case TitleText: return Value("Label1");
    case DrawMode: return Value::integer(13);
    case DrawStyle: return Value::integer(5);
    case DrawWidth: return Value::integer(1);
    case FillStyle: return Value::integer(1);
    case DateBorderStyle:
    case TitleBorderStyle: return Value::integer(1);
    case SelectedColor: return colourValue(0);
    default: return Value::boolean(false); // Selected
    }
}

// Properties not handled here go through assign, so their ranges are still checked, but no
// propertyChanged is emitted.
void WeekViewCell::restore(rt::DispId id, const Value& value) {
    switch (id) {
    // From the bag the colour reaches the surface only: the saved colour stays as it was.
    case BackColor:
        backColor_ = colour(value);
        update();
        break;
    case DateFont: lblDate->setFont(rt::fontFromValue(value)); break;
    case TitleFont: lblTitle->setFont(rt::fontFromValue(value)); break;
    case Picture:
        picture_ = rt::pictureFromValue(value);
        update();
        break;
    // The flag only: the selection colours are not applied at load.
    case Selected: selected_ = value.toBool(); break;
    default: assign(id, value); break;
    }
}

void WeekViewCell::resizeEvent(QResizeEvent*) {
    applyLayout();
}

// Painting order is background fill, the picture unscaled at the top-left, a one-pixel border
// inside the edge, and then the focus frame. The labels, being children, are drawn over all of it.
void WeekViewCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (backStyle_ == 1) p.fillRect(rect(), rt::olecolor::toQColor(backColor_, palette()));
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    if (borderStyle_ == 1) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The focus: a frame inside the border, seen through the labels.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
}

void WeekViewCell::focusInEvent(QFocusEvent* event) {
    // The repaint after each focus change is what makes the focus frame appear and disappear.
    rt::Control::focusInEvent(event);
    update();
}

void WeekViewCell::focusOutEvent(QFocusEvent* event) {
    rt::Control::focusOutEvent(event);
    update();
}

// Click is raised only for a left release inside the widget that does not end a double click. For
// example: press, release gives Click. The second press arrives as a double click and sets the
// flag. Its release then raises nothing and clears the flag.
void WeekViewCell::endClick(Qt::MouseButton button, bool inside) {
    const bool click = button == Qt::LeftButton && inside && !afterDoubleClick_;
    afterDoubleClick_ = false;
    if (click) raiseEvent(Click);
}

void WeekViewCell::doubleClick(Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    afterDoubleClick_ = true;
    raiseEvent(DblClick);
}

void WeekViewCell::mousePressEvent(QMouseEvent* event) {
    rt::Args args = rt::mouseArgs(*event);
    raiseEvent(MouseDown, args);
}

void WeekViewCell::mouseMoveEvent(QMouseEvent* event) {
    rt::Args args = rt::mouseArgs(*event);
    raiseEvent(MouseMove, args);
}

void WeekViewCell::mouseReleaseEvent(QMouseEvent* event) {
    rt::Args args = rt::mouseArgs(*event);
    raiseEvent(MouseUp, args);
    // A release outside the cell still raises MouseUp but no Click.
    endClick(event->button(), rect().contains(event->position().toPoint()));
}

// Qt's double click stands for the second press: it raises DblClick, not MouseDown.
void WeekViewCell::mouseDoubleClickEvent(QMouseEvent* event) {
    doubleClick(event->button());
}

void WeekViewCell::keyPressEvent(QKeyEvent* event) {
    rt::Args args = rt::keyArgs(*event);
    raiseEvent(KeyDown, args);
    // Keys that produce no text raise KeyDown only. Otherwise the first UTF-16 unit of the text
    // becomes KeyPress's argument.
    if (event->text().isEmpty()) return;
    rt::Args ascii{Value::integer(qint16(event->text().at(0).unicode()))};
    raiseEvent(KeyPress, ascii);
}

void WeekViewCell::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeated releases are dropped, although each repeated press still raises KeyDown and
    // KeyPress.
    if (event->isAutoRepeat()) return;
    rt::Args args = rt::keyArgs(*event);
    raiseEvent(KeyUp, args);
}

bool WeekViewCell::eventFilter(QObject* watched, QEvent* event) {
    // Only the two labels are filtered here; every other object goes to the base filter.
    if (watched != lblDate && watched != lblTitle) return rt::Control::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    // Label mouse events are consumed in every case. While the cell is disabled they are dropped
    // with no click bookkeeping.
    if (!isEnabled()) return true;
    // The inside test uses the label's own rectangle in the label's coordinates. Presses and moves
    // over a label raise nothing on the cell.
    if (type == QEvent::MouseButtonRelease)
        endClick(e->button(), static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint()));
    else if (type == QEvent::MouseButtonDblClick)
        doubleClick(e->button());
    return true;
}

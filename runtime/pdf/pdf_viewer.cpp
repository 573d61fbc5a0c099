#include "pdf_viewer.h"

#include "pdf_load.h"
#include "pdf_printing.h"
#include "runtime/ui/session_printer.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <optional>

namespace rt {

namespace {

constexpr qreal zoomStep = 1.25;

// The frame that the window manager put round a window, when it is known.
std::optional<QMargins> frameOf(const QWidget* window) {
    if (!window || !window->isVisible() || window->frameGeometry() == window->geometry()) return {};
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

} // namespace

PdfViewer::PdfViewer(QWidget* owner) : QMainWindow(owner), view_(new QPdfView(this)) {
    setObjectName(QStringLiteral("PdfViewer"));
    view_->setDocument(&document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    setCentralWidget(view_);
    makeToolBar();
}

// Esc closes the reader from wherever the focus is in it, as the keys its controls leave come here.
void PdfViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QMainWindow::keyPressEvent(event);
}

void PdfViewer::makeToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Pages"));
    bar->setMovable(false);
    const auto action = [this, bar](const char* name, const QString& text, QKeySequence::StandardKey key) {
        QAction* a = bar->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setToolTip(text + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + u')');
        return a;
    };
    QPdfPageNavigator* pages = view_->pageNavigator();
    connect(action("previousPage", QStringLiteral("Previous Page"), QKeySequence::MoveToPreviousPage),
            &QAction::triggered, this, [this, pages] { showPage(pages->currentPage() - 1); });
    connect(action("nextPage", QStringLiteral("Next Page"), QKeySequence::MoveToNextPage),
            &QAction::triggered, this, [this, pages] { showPage(pages->currentPage() + 1); });
    pageNumber_ = new QSpinBox(bar);
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));
    pageNumber_->setToolTip(QStringLiteral("Go to page"));
    pageNumber_->setKeyboardTracking(false);
    bar->addWidget(pageNumber_);
    pageCount_ = new QLabel(bar);
    pageCount_->setObjectName(QStringLiteral("pageCount"));
    bar->addWidget(pageCount_);
    connect(pageNumber_, &QSpinBox::valueChanged, this, [this](int number) {
        if (number - 1 != view_->pageNavigator()->currentPage()) showPage(number - 1);
    });
    connect(pages, &QPdfPageNavigator::currentPageChanged, this,
            [this](int page0) { pageNumber_->setValue(page0 + 1); });
    connect(&document_, &QPdfDocument::pageCountChanged, this, [this](int count) {
        pageNumber_->setRange(std::min(count, 1), count);
        pageCount_->setText(QStringLiteral(" of %1 ").arg(count));
    });
    bar->addSeparator();
    QAction* fitWidth = bar->addAction(QStringLiteral("Fit Width"));
    fitWidth->setObjectName(QStringLiteral("fitWidth"));
    connect(fitWidth, &QAction::triggered, this,
            [this] { zoomKeepingPlace([this] { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); }); });
    connect(action("zoomIn", QStringLiteral("Zoom In"), QKeySequence::ZoomIn), &QAction::triggered, this,
            [this] { zoomBy(zoomStep); });
    connect(action("zoomOut", QStringLiteral("Zoom Out"), QKeySequence::ZoomOut), &QAction::triggered, this,
            [this] { zoomBy(1 / zoomStep); });
}

void PdfViewer::show() {
    if (isMinimized()) showNormal();
    if (!fitted_) fitToScreen();
    QMainWindow::show();
    if (!framed_ && frameOf(this)) fitToScreen();
    raise();
    activateWindow();
}

void PdfViewer::fitToScreen() {
    // A window's frame is known once the window manager has framed it, which may come later than its
    // showing: the owner's frame, drawn by the same manager, stands in until then.
    const std::optional<QMargins> own = frameOf(this);
    fitted_ = true;
    framed_ = own.has_value();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QMargins frame = own.value_or(
        frameOf(owner).value_or(QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0)));
    const QRect free = screen()->availableGeometry().marginsRemoved(frame);
    // A page is taller than it is wide: fitted to the width, most of one shows at once.
    const int height = free.height(), width = std::min(free.width(), height * 4 / 5);
    setGeometry(QRect(free.left() + (free.width() - width) / 2, free.top(), width, height));
}

// Once the window manager has framed the window, which is known by the time the window is placed in its
// frame and drawn, the window fits the screen by its own frame.
bool PdfViewer::event(QEvent* event) {
    const QEvent::Type type = event->type();
    const bool placed = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint;
    const bool handled = QMainWindow::event(event);
    if (placed && fitted_ && !framed_ && frameOf(this)) fitToScreen();
    return handled;
}

void PdfViewer::exit() {
    close();
    document_.close();
    path_.clear();
    title_.clear();
}

void PdfViewer::open(const QString& path, const QString& title) {
    path_.clear();
    title_.clear();
    loadPdf(document_, path);
    path_ = path;
    title_ = title;
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(title.isEmpty() ? name : name + QStringLiteral(" - ") + title);
    showPage(0);
}

void PdfViewer::goTo(int page0) {
    showPage(page0);
}

void PdfViewer::showPage(int page0) {
    const int page = std::clamp(page0, 0, std::max(document_.pageCount() - 1, 0));
    view_->pageNavigator()->jump(page, {}, 0);
    pageNumber_->setValue(page + 1);
}

qreal PdfViewer::widthFactor() const {
    const QSizeF page = document_.pagePointSize(view_->pageNavigator()->currentPage());
    if (page.width() <= 0) return 1;
    // The view's own measure: the width it lays a page into, in points at the screen's resolution.
    const int room = view_->viewport()->width() - view_->documentMargins().left() -
                     view_->documentMargins().right() - view_->verticalScrollBar()->width();
    return room / (page.width() * view_->logicalDpiX() / 72.0);
}

qreal PdfViewer::scale() const {
    return view_->zoomMode() == QPdfView::ZoomMode::Custom ? view_->zoomFactor() : widthFactor();
}

void PdfViewer::zoomBy(qreal step) {
    const qreal now = scale();
    zoomKeepingPlace([&] {
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        view_->setZoomFactor(std::clamp(now * step, 0.1, 10.0));
    });
}

// What is shown stays in view when the scale changes: the pages above it grow or shrink with it, and so
// the view scrolls by as much.
void PdfViewer::zoomKeepingPlace(const std::function<void()>& zoom) {
    QScrollBar* bar = view_->verticalScrollBar();
    const qreal before = scale(), at = bar->value();
    zoom();
    bar->setValue(qRound(at * scale() / before));
}

// The printed copy reads the file again, so the view's own rendering is left alone.
void PdfViewer::printPagesSilent(int first0, int last0, int, bool, bool shrinkToFit) {
    printPdfPages(path_, title_, first0, last0, shrinkToFit, sessionPrinter());
}

} // namespace rt

#pragma once

#include "pdf_reader.h"

#include <QMainWindow>
#include <QPdfDocument>
#include <functional>

class QLabel;
class QPdfView;
class QSpinBox;

namespace rt {

// The reader's one window, as a desktop PDF reader: its document in a page view with the page number
// and count, paging (next, previous, go to a page) and zoom (fit width, in, out) on its tool bar; Esc
// closes it; it fits the screen's free area; its caption names the document. It prints on the session
// printer.
class PdfViewer : public QMainWindow, public PdfApp, private PdfDoc {
public:
    explicit PdfViewer(QWidget* owner = nullptr);

    void show() override;
    PdfDoc& activeDoc() override { return *this; }
    void exit() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open(const QString& path, const QString& title) override;
    void goTo(int page0) override;
    void printPagesSilent(int first0, int last0, int psLevel, bool binary, bool shrinkToFit) override;

    void makeToolBar();
    void showPage(int page0);
    // The view scaled by `step` from the scale it shows now.
    void zoomBy(qreal step);
    void zoomKeepingPlace(const std::function<void()>& zoom);
    // The scale the view shows pages at now.
    qreal scale() const;
    // The scale at which a page is shown across the view's width.
    qreal widthFactor() const;
    // Within the screen's free area, frame and all, a page high.
    void fitToScreen();

    QPdfDocument document_;
    QPdfView* view_;
    QSpinBox* pageNumber_;
    QLabel* pageCount_;
    QString path_, title_;
    bool fitted_ = false, framed_ = false;
};

} // namespace rt

#include "document_pages.h"

#include "page_breaks.h"
#include "printed_widths.h"
#include "table_rows.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <memory>
#include <vector>

namespace rt {

namespace {

// The parts of the document that start pages of their own, each as a document of its own laid out for
// the device: a break within one part then moves only what follows it in that part.
std::vector<std::unique_ptr<QTextDocument>> partsOf(const QTextDocument& source, QPaintDevice& device,
                                                    QSizeF page, HeldRows& held) {
    QList<const QTextTable*> tables; // the report's, in order
    for (QTextFrame* frame : source.rootFrame()->childFrames())
        if (auto* table = qobject_cast<const QTextTable*>(frame)) tables << table;
    QList<int> starts{0};
    for (QTextFrame::iterator it = source.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid() && block.position() > 0 && breaksBefore(block.blockFormat()))
            starts << block.position();
    }
    PrintedWidths widths(device, page.width());
    std::vector<std::unique_ptr<QTextDocument>> parts;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] - 1 : source.characterCount() - 1;
        const QTextBlock firstBlock = source.findBlock(starts[i]);
        QTextCursor selection(firstBlock);
        selection.setPosition(end, QTextCursor::KeepAnchor);
        auto part = std::make_unique<QTextDocument>();
        // Laid out once, for the device, when it is whole.
        part->setLayoutEnabled(false);
        part->setUndoRedoEnabled(false);
        part->setDefaultFont(source.defaultFont());
        part->setIndentWidth(source.indentWidth());
        part->setDocumentMargin(source.documentMargin());
        part->setDefaultTextOption(source.defaultTextOption());
        QTextCursor cursor(part.get());
        // A fragment's first block takes the formats of the block it goes into; its break is the part's.
        QTextBlockFormat first = firstBlock.blockFormat();
        first.clearProperty(QTextFormat::PageBreakPolicy);
        cursor.setBlockFormat(first);
        cursor.setBlockCharFormat(firstBlock.charFormat());
        cursor.insertFragment(selection.selection());
        const QList<QTextFrame*> frames = part->rootFrame()->childFrames();
        widths.widenColumnsToHeaders(*part);
        // Where no word is wider than its line, breaking lines at word boundaries only changes none of
        // them; it spares the layout setting a table's columns twice over, again for breaking words
        // anywhere, whenever the columns take the table's whole width.
        if (!frames.isEmpty() && widths.everyWordFits(*part)) {
            QTextOption option = part->defaultTextOption();
            option.setWrapMode(QTextOption::WordWrap);
            part->setDefaultTextOption(option);
        }
        for (QTextFrame* frame : frames)
            if (auto* table = qobject_cast<QTextTable*>(frame)) held.holdBack(*table, *tables.takeFirst());
        part->documentLayout()->setPaintDevice(&device);
        part->setPageSize(page);
        part->setLayoutEnabled(true);
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace

void printDocumentPages(const QTextDocument& source, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const QFont numberFont = source.defaultFont();
    const QFontMetricsF numberMetrics(numberFont, &device);
    const QSizeF body(device.width(), device.height() - numberMetrics.lineSpacing() * 2);
    // The layout keeps the document's margin, given in screen pixels, clear at each page's foot.
    const qreal bottomMargin = source.documentMargin() * device.logicalDpiY() / 96;

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    int number = 0;
    // Rows wait until the pages need them when a table's rows, a line each at the least, reach well past
    // a page.
    HeldRows held(body.height(), QFontMetricsF(source.defaultFont(), &device).lineSpacing(),
                  device.logicalDpiY() / 96.0);
    // Copies laid out for this device, so that the report's own document stays as it was built.
    for (const std::unique_ptr<QTextDocument>& part : partsOf(source, device, body, held)) {
        keepTogether(*part, body.height(), bottomMargin, held);
        QAbstractTextDocumentLayout* layout = part->documentLayout();
        const int pageCount = part->pageCount();
        for (int page = 0; page < pageCount; ++page) {
            if (number++ > 0) device.newPage();
            const QRectF view(0, page * body.height(), body.width(), body.height());
            painter.save();
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            context.clip = view;
            layout->draw(&painter, context);
            painter.restore();
            painter.setFont(numberFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, device.height() - numberMetrics.lineSpacing(), device.width(),
                                    numberMetrics.lineSpacing()),
                             Qt::AlignRight, QString::number(number));
        }
    }
}

} // namespace rt

#include "document_pages.h"

#include "printed_widths.h"
#include "report_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

namespace {

bool breaksBefore(const QTextFormat& format) {
    return format.intProperty(QTextFormat::PageBreakPolicy) & QTextFormat::PageBreak_AlwaysBefore;
}

int headingLevel(const QTextBlock& block) {
    return block.blockFormat().intProperty(report_block::HeadingLevel);
}

// Where a block's first line begins and its last line ends, on the document's pages laid end to end.
struct Extent {
    qreal top, bottom;
};
Extent extentOf(const QTextBlock& block) {
    const QRectF rect = block.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) return {rect.top(), rect.top()};
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return {rect.top() + layout->lineAt(0).y(), rect.top() + last.y() + last.height()};
}

// The height of a block's lines together, wherever the pages cut them. The block is laid out first: the
// layout lays a document out as far as it is asked for.
qreal linesHeight(const QTextBlock& block) {
    block.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    qreal height = 0;
    for (int i = 0; i < layout->lineCount(); ++i) height += layout->lineAt(i).height();
    return height;
}

class Pages {
public:
    // Each page's room ends `margin` above its end.
    Pages(qreal height, qreal margin) : height_(height), margin_(margin) {}
    int of(qreal y) const { return int(std::floor(y / height_ + 1e-6)); }
    // The page of a line's foot, which may touch the page's end.
    int ofFoot(qreal y) const { return int(std::floor(y / height_ - 1e-6)); }
    // Whether what reaches from top to bottom does not fit in the room of the page it starts on.
    bool runsOver(qreal top, qreal bottom) const { return of(top) != ofFoot(bottom + margin_); }
    qreal height() const { return height_; }

private:
    qreal height_, margin_;
};

// What printing places on the pages, in order: the blocks outside tables that hold text, and the rows
// of the tables.
struct Piece {
    QTextBlock block;            // of a block
    QTextTable* table = nullptr; // of a row
    int row = 0;
    bool forcedBreak = false;  // starts a page
    bool keepWithNext = false; // a heading, a table's header row or a row that heads a part of its table
    int level = 0;             // a heading's
    bool sectionStart = false;
};

// Each cell's blocks, cell by cell.
QList<QList<QTextBlock>> cellsOf(const QTextTable& table, int row) {
    QList<QList<QTextBlock>> cells;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.column() != column) continue; // spanned
        QList<QTextBlock> blocks;
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
            if (it.currentBlock().isValid()) blocks << it.currentBlock();
        cells << blocks;
    }
    return cells;
}

// Where the lines of a table's row begin and end.
Extent linesOf(const QTextTable& table, int row) {
    Extent extent{std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::lowest()};
    for (const QList<QTextBlock>& cell : cellsOf(table, row))
        for (const QTextBlock& block : cell) {
            const Extent e = extentOf(block);
            extent = {std::min(extent.top, e.top), std::max(extent.bottom, e.bottom)};
        }
    return extent;
}

// The height that a row's lines take on one page: its tallest cell's.
qreal heightOf(const QTextTable& table, int row) {
    qreal height = 0;
    for (const QList<QTextBlock>& cell : cellsOf(table, row)) {
        qreal cellHeight = 0;
        for (const QTextBlock& block : cell) cellHeight += linesHeight(block);
        height = std::max(height, cellHeight);
    }
    return height;
}

QList<Piece> piecesOf(const QTextDocument& document) {
    QList<Piece> pieces;
    bool forced = false; // a page break on an empty block starts the page of what follows it
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            forced = forced || breaksBefore(table->format());
            const int header = table->format().headerRowCount();
            for (int row = 0; row < table->rows(); ++row) {
                const QTextBlock first = document.findBlock(table->cellAt(row, 0).firstPosition());
                pieces.append({{}, table, row, forced, row < header || headingLevel(first) > 0});
                forced = false;
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!block.isValid()) continue;
        forced = forced || breaksBefore(block.blockFormat());
        if (block.text().isEmpty()) continue;
        const int level = headingLevel(block);
        pieces.append({block, nullptr, 0, forced, level > 0, level,
                       block.blockFormat().boolProperty(report_block::SectionStart)});
        forced = false;
    }
    return pieces;
}

// A section ends before the next one, before a page break and before a heading above its own.
qsizetype sectionEnd(const QList<Piece>& pieces, qsizetype start) {
    qsizetype end = start + 1;
    while (end < pieces.size() && !pieces[end].sectionStart && !pieces[end].forcedBreak &&
           !(pieces[end].level > 0 && pieces[end].level < pieces[start].level))
        ++end;
    return end;
}

// The pieces and where the layout puts them, each looked up once until the document changes.
class Placement {
public:
    explicit Placement(const QTextDocument& document) : document_(document) { changed(true); }

    qsizetype size() const { return pieces_.size(); }
    const Piece& operator[](qsizetype i) const { return pieces_[i]; }
    const QList<Piece>& pieces() const { return pieces_; }

    // A row reaches from its lines' top to its foot border.
    Extent extentOf(qsizetype i) {
        if (!extents_[size_t(i)]) {
            const Piece& piece = pieces_[i];
            if (!piece.table) {
                extents_[size_t(i)] = rt::extentOf(piece.block);
            } else {
                const Extent lines = linesOf(*piece.table, piece.row);
                extents_[size_t(i)] = Extent{lines.top, lines.bottom + belowLines(*piece.table)};
            }
        }
        return *extents_[size_t(i)];
    }

    // The height that the piece's lines take on one page: a row's is its tallest cell's.
    qreal heightOf(qsizetype i) {
        if (!heights_[size_t(i)]) {
            const Piece& piece = pieces_[i];
            heights_[size_t(i)] =
                piece.table ? rt::heightOf(*piece.table, piece.row) : linesHeight(piece.block);
        }
        return *heights_[size_t(i)];
    }

    // The height of a table's header rows, which repeat on each page that the table runs on to.
    qreal headerHeight(const QTextTable* table) {
        const auto known = headers_.constFind(table);
        if (known != headers_.constEnd()) return *known;
        qreal height = 0;
        const qsizetype first = firstRows_.value(table);
        for (int row = 0; row < table->format().headerRowCount(); ++row) height += heightOf(first + row);
        headers_.insert(table, height);
        return height;
    }

    // What was looked up is looked up anew after an edit; the pieces too when the edit split a table.
    void changed(bool split) {
        if (split) {
            pieces_ = piecesOf(document_);
            firstRows_.clear();
            for (qsizetype i = pieces_.size() - 1; i >= 0; --i)
                if (pieces_[i].table) firstRows_.insert(pieces_[i].table, i);
        }
        extents_.assign(size_t(pieces_.size()), std::nullopt);
        heights_.assign(size_t(pieces_.size()), std::nullopt);
        headers_.clear();
        below_.clear();
    }

private:
    // What a row takes below its lines (its padding, its border), as much as the table takes below its
    // last row's lines.
    qreal belowLines(const QTextTable& table) {
        const auto known = below_.constFind(&table);
        if (known != below_.constEnd()) return *known;
        const qreal end =
            document_.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(&table)).bottom();
        const qreal below = std::max<qreal>(0, end - linesOf(table, table.rows() - 1).bottom);
        below_.insert(&table, below);
        return below;
    }

    const QTextDocument& document_;
    QList<Piece> pieces_;
    QHash<const QTextTable*, qsizetype> firstRows_; // each table's first row among the pieces
    std::vector<std::optional<Extent>> extents_;
    std::vector<std::optional<qreal>> heights_;
    QHash<const QTextTable*, qreal> headers_, below_;
};

// Whether the piece stands where printing must not leave it: a heading as the last thing on a page, a
// row cut by a page break although it fits on a page, a section so cut although it fits on one.
bool misplaced(Placement& placed, qsizetype i, const Pages& pages) {
    const Piece& piece = placed[i];
    const Extent extent = placed.extentOf(i);
    if (piece.keepWithNext && i + 1 < placed.size() && !placed[i + 1].forcedBreak &&
        pages.of(placed.extentOf(i + 1).top) != pages.of(extent.top))
        return true;
    if (piece.table && pages.runsOver(extent.top, extent.bottom))
        return placed.heightOf(i) + placed.headerHeight(piece.table) <= pages.height();
    if (piece.sectionStart) {
        const qsizetype end = sectionEnd(placed.pieces(), i);
        qreal height = 0;
        for (qsizetype k = i; k < end; ++k) height += placed.heightOf(k);
        return pages.runsOver(extent.top, placed.extentOf(end - 1).bottom) && height <= pages.height();
    }
    return false;
}

// The first of the headings that must go with the piece.
qsizetype headingsBefore(const QList<Piece>& pieces, qsizetype i) {
    while (i > 0 && !pieces[i].forcedBreak && pieces[i - 1].keepWithNext) --i;
    return i;
}

bool firstOnItsPage(Placement& placed, qsizetype i, const Pages& pages) {
    return i == 0 || placed[i].forcedBreak ||
           pages.ofFoot(placed.extentOf(i - 1).bottom) < pages.of(placed.extentOf(i).top);
}

// Makes the edit one change for the layout, reaching from the edit to the document's end: the layout's own
// update after a change leaves later blocks out of place over many pages, so everything from the change
// on is laid out again, once.
template <typename Edit> void editToTheEnd(QTextDocument& document, Edit edit) {
    QTextCursor end(&document);
    end.beginEditBlock();
    edit();
    end.movePosition(QTextCursor::End);
    end.setBlockFormat(end.blockFormat());
    end.endEditBlock();
}

// Block by block, with their formats.
void copyCell(const QTextTableCell& from, const QTextTableCell& to) {
    QTextCursor target = to.firstCursorPosition();
    bool first = true;
    for (QTextFrame::iterator it = from.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid()) continue;
        if (first) {
            target.setBlockFormat(block.blockFormat());
            target.setBlockCharFormat(block.charFormat());
            first = false;
        } else {
            target.insertBlock(block.blockFormat(), block.charFormat());
        }
        for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f)
            target.insertText(f.fragment().text(), f.fragment().charFormat());
    }
}

// The least height that a row can take: its lines, each at least `line` high, and its cells' padding,
// given in screen pixels.
qreal leastHeight(const QTextTable& table, int row, qreal line, qreal pixel) {
    qreal lines = 0;
    for (const QList<QTextBlock>& cell : cellsOf(table, row)) {
        qreal cellLines = 0;
        for (const QTextBlock& block : cell) cellLines += 1 + block.text().count(QChar::LineSeparator);
        lines = std::max(lines, cellLines);
    }
    return lines * line + 2 * table.format().cellPadding() * pixel;
}

// A long table's rows wait in the report's own table until the pages come near them: each change to a
// table lays all of its rows out again. A part's table holds the rows that the pages from its first row
// on need, at least `reach` high by their lines alone, and the report table's last row, whose foot ends
// the table; the rows between come in before it as the pages reach them.
class HeldRows {
public:
    HeldRows(qreal reach, qreal line, qreal pixel) : reach_(reach), line_(line), pixel_(pixel) {}

    // The part's `table`, a copy of the report's `source`, keeps its rows that reach far enough.
    void holdBack(QTextTable& table, const QTextTable& source) {
        const int last = table.rows() - 1;
        int row = table.format().headerRowCount();
        for (qreal height = 0; row < last && height < reach_; ++row)
            height += leastHeight(table, row, line_, pixel_);
        if (row >= last) return;
        table.removeRows(row, last - row);
        held_.insert(&table, {&source, row});
    }

    // Whether rows of the report's table still wait to come into `table`.
    bool holds(const QTextTable* table) const { return held_.contains(table); }

    // Brings rows in before the table's last row until those from `from` on reach far enough.
    void fetch(QTextTable& table, int from) {
        const auto it = held_.find(&table);
        if (it == held_.end()) return;
        const int columns = table.columns();
        qreal height = 0;
        for (int row = from; row < table.rows() - 1; ++row) height += leastHeight(table, row, line_, pixel_);
        Source& source = *it;
        const int last = source.table->rows() - 1;
        int count = 0;
        for (int row = source.next; row < last && (height < reach_ || count == 0); ++row, ++count)
            height += leastHeight(*source.table, row, line_, pixel_);
        const int at = table.rows() - 1;
        table.insertRows(at, count);
        for (int k = 0; k < count; ++k)
            for (int column = 0; column < columns; ++column)
                copyCell(source.table->cellAt(source.next + k, column), table.cellAt(at + k, column));
        source.next += count;
        if (source.next == last) held_.erase(it);
    }

    // What waits for `table` waits for `rest` now, the table that its last rows moved into.
    void pass(const QTextTable* table, QTextTable* rest) {
        const auto it = held_.find(table);
        if (it == held_.end()) return;
        const Source source = *it;
        held_.erase(it);
        held_.insert(rest, source);
    }

private:
    struct Source {
        const QTextTable* table;
        int next; // its first row that waits
    };
    QHash<const QTextTable*, Source> held_;
    qreal reach_, line_, pixel_;
};

// The rows from `row` on move into a table of their own, under the same header rows, that starts the
// next page; the rows that wait for the table follow them.
void splitTable(QTextDocument& document, QTextTable& table, int row, HeldRows& held) {
    const int header = table.format().headerRowCount(), rows = table.rows(), columns = table.columns();
    QTextCursor after(&document);
    after.setPosition(table.lastPosition() + 1);
    // The block after the table hands its formats to the one that a new table puts before it.
    const QTextBlockFormat followingFormat = after.blockFormat();
    const QTextCharFormat followingCharFormat = after.blockCharFormat();
    QTextTableFormat format = table.format();
    format.clearProperty(QTextFormat::PageBreakPolicy);
    QTextTable* rest = after.insertTable(header + rows - row, columns, format);
    for (int r = 0; r < rows - row + header; ++r)
        for (int column = 0; column < columns; ++column)
            copyCell(table.cellAt(r < header ? r : row + r - header, column), rest->cellAt(r, column));
    table.removeRows(row, rows - row);
    QTextCursor following(document.findBlock(rest->lastPosition() + 1));
    following.setBlockFormat(followingFormat);
    following.setBlockCharFormat(followingCharFormat);
    // Between the tables an empty block, as small as can be, breaks the page.
    QTextCursor between(document.findBlock(table.lastPosition() + 1));
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    between.setBlockFormat(pageBreak);
    QTextCharFormat small;
    small.setFontPointSize(1);
    between.setBlockCharFormat(small);
    held.pass(&table, rest);
    held.fetch(*rest, header);
}

// Starts a page with the piece; whether the pieces have to be read anew.
bool breakBefore(QTextDocument& document, const Piece& piece, HeldRows& held) {
    if (!piece.table) {
        QTextBlockFormat format = piece.block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        editToTheEnd(document, [&] { QTextCursor(piece.block).setBlockFormat(format); });
        return false;
    }
    if (piece.row > 0) {
        editToTheEnd(document, [&] { splitTable(document, *piece.table, piece.row, held); });
        return true;
    }
    QTextTableFormat format = piece.table->format();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    editToTheEnd(document, [&] { piece.table->setFormat(format); });
    return false;
}

// Whether the layout has taken the row on to the next page by itself, leaving its table open at the
// page's foot, its row before stretched down to it.
bool tableRunsOn(Placement& placed, qsizetype i, const Pages& pages) {
    const Piece& piece = placed[i];
    return piece.table && !piece.forcedBreak && piece.row > piece.table->format().headerRowCount() &&
           pages.of(placed.extentOf(i).top) > pages.of(placed.extentOf(i - 1).top);
}

// One pass from the top: each piece is looked at once its place is final, since a break only moves
// what follows it. A misplaced piece starts the next page with the headings that go with it, unless
// they start their page already; a table that runs on to the next page is split there, so that each
// part ends with its border.
void keepTogether(QTextDocument& document, const Pages& pages, HeldRows& held) {
    Placement placed(document);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        // Rows come into a table before the pages reach its last two, the last being the report's last.
        if (QTextTable* table = placed[i].table;
            table && held.holds(table) && placed[i].row >= table->rows() - 2) {
            editToTheEnd(document, [&] { held.fetch(*table, placed[i].row); });
            placed.changed(true);
            --i;
            continue;
        }
        qsizetype first = i;
        if (misplaced(placed, i, pages)) {
            first = headingsBefore(placed.pieces(), i);
            if (firstOnItsPage(placed, first, pages)) continue;
        } else if (!tableRunsOn(placed, i, pages)) {
            continue;
        }
        placed.changed(breakBefore(document, placed[first], held));
        i = first;
    }
}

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
        widenColumnsToHeaders(*part, device, page.width());
        // Where no word is wider than its line, breaking lines at word boundaries only changes none of
        // them; it spares the layout setting a table's columns twice over, again for breaking words
        // anywhere, whenever the columns take the table's whole width.
        if (everyWordFits(*part, device, page.width())) {
            QTextOption option = part->defaultTextOption();
            option.setWrapMode(QTextOption::WordWrap);
            part->setDefaultTextOption(option);
        }
        for (QTextFrame* frame : part->rootFrame()->childFrames())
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
        keepTogether(*part, Pages(body.height(), bottomMargin), held);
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

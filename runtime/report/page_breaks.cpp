#include "page_breaks.h"

#include "report_writer.h"
#include "table_rows.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace rt {

bool breaksBefore(const QTextFormat& format) {
    return format.intProperty(QTextFormat::PageBreakPolicy) & QTextFormat::PageBreak_AlwaysBefore;
}

namespace {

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

} // namespace

void keepTogether(QTextDocument& document, qreal pageHeight, qreal margin, HeldRows& held) {
    const Pages pages(pageHeight, margin);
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

} // namespace rt

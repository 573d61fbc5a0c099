/*
 * Keeps a long report table's rows out of a printed part's copy until pagination reaches them.
 * holdBack trims the copy to its header rows, the body rows that reach reach_, and its final row,
 * then records the source table and its next waiting row in held_. fetch copies further source
 * rows in front of the copy's final row. pass moves the record to the table that takes the copy's
 * last rows. Heights come from leastHeight's line counts, not from a layout.
 */
#include "table_rows.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

namespace rt {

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

void copyCell(const QTextTableCell& from, const QTextTableCell& to) {
    QTextCursor target = to.firstCursorPosition();
    bool first = true;
    for (QTextFrame::iterator it = from.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid()) continue;
        // The target's existing first block is reused and later blocks are inserted, so the cell
        // gets no extra empty block.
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

void HeldRows::holdBack(QTextTable& table, const QTextTable& source) {
    const int last = table.rows() - 1;
    int row = table.format().headerRowCount();
    // With reach 100, one header row and body rows 40 high, rows 1 to 3 reach 120 and row stops at
    // 4. The copy's row indexes still match the source's, so next is 4.
    for (qreal height = 0; row < last && height < reach_; ++row) height += leastHeight(table, row);
    if (row >= last) return;
    table.removeRows(row, last - row);
    held_.insert(&table, {&source, row});
}

void HeldRows::fetch(QTextTable& table, int from) {
    const auto it = held_.find(&table);
    if (it == held_.end()) return;
    qreal height = 0;
    for (int row = from; row < table.rows() - 1; ++row) height += leastHeight(table, row);
    Source& source = *it;
    const int last = source.table->rows() - 1;
    int count = 0;
    // At least one row comes in. The source's last row is never copied, because the copy has it
    // already. Starting at 60 high with rows 30 high, two rows come in, reaching 120.
    for (int row = source.next; row < last && (height < reach_ || count == 0); ++row, ++count)
        height += leastHeight(*source.table, row);
    const int at = table.rows() - 1;
    table.insertRows(at, count);
    for (int k = 0; k < count; ++k)
        for (int column = 0; column < table.columns(); ++column)
            copyCell(source.table->cellAt(source.next + k, column), table.cellAt(at + k, column));
    source.next += count;
    if (source.next == last) held_.erase(it);
}

void HeldRows::pass(const QTextTable* table, QTextTable* rest) {
    const auto it = held_.find(table);
    if (it == held_.end()) return;
    const Source source = *it;
    held_.erase(it);
    held_.insert(rest, source);
}

// The least height that a row can take: its lines, each at least a line high, and its cells' padding,
// which the table gives in screen pixels.
qreal HeldRows::leastHeight(const QTextTable& table, int row) const {
    qreal lines = 0;
    for (const QList<QTextBlock>& cell : cellsOf(table, row)) {
        qreal cellLines = 0;
        for (const QTextBlock& block : cell) cellLines += 1 + block.text().count(QChar::LineSeparator);
        lines = std::max(lines, cellLines);
    }
    return lines * line_ + 2 * table.format().cellPadding() * pixel_;
}

} // namespace rt

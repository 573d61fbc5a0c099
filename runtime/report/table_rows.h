#pragma once

#include <QHash>
#include <QList>
#include <QTextBlock>

class QTextTable;
class QTextTableCell;

namespace rt {

// Each of a row's cells with its blocks, cell by cell; a cell that spans columns once.
QList<QList<QTextBlock>> cellsOf(const QTextTable& table, int row);

// Copies a cell's blocks into an empty cell, block by block, with their formats.
void copyCell(const QTextTableCell& from, const QTextTableCell& to);

// A long table's rows wait in the report's own table until the pages come near them: each change to a
// table lays all of its rows out again. A printed part's table holds the rows that the pages from its
// first row on need, at least `reach` high when each of their lines is a `line` high (`pixel` the device's
// size of a screen pixel), and the report table's last row, whose foot ends the table; the rows between
// come in before it as the pages reach them. (The layouts keep their tables out of kept sections, which
// are measured whole.)
class HeldRows {
public:
    HeldRows(qreal reach, qreal line, qreal pixel) : reach_(reach), line_(line), pixel_(pixel) {}

    // The part's `table`, a copy of the report's `source`, keeps the rows that reach far enough.
    void holdBack(QTextTable& table, const QTextTable& source);
    // Whether rows of the report's table still wait to come into `table`.
    bool holds(const QTextTable* table) const { return held_.contains(table); }
    // Brings rows in before the table's last row, one at least, until those from `from` on reach far
    // enough.
    void fetch(QTextTable& table, int from);
    // What waits for `table` waits for `rest` now, the table that its last rows moved into.
    void pass(const QTextTable* table, QTextTable* rest);

private:
    struct Source {
        const QTextTable* table;
        int next; // its first row that waits
    };

    qreal leastHeight(const QTextTable& table, int row) const;

    QHash<const QTextTable*, Source> held_;
    qreal reach_, line_, pixel_;
};

} // namespace rt

#pragma once

#include <QtGlobal>

class QPaintDevice;
class QTextDocument;

namespace rt {

// The widths that a report's document takes on a device, before it is laid out there `width` wide.

// Widens each table's columns to their header's longest word and their rows' widest number, the widest of
// the other columns giving first what it has beyond its own; a table whose columns cannot all have that
// keeps its widths.
void widenColumnsToHeaders(QTextDocument& document, const QPaintDevice& device, qreal width);

// Whether each word fits on its line, in its table's column or across the page: where none is wider,
// lines broken at word boundaries only are those that the layout breaks by default, which breaks a word
// too wide for its line.
bool everyWordFits(const QTextDocument& document, const QPaintDevice& device, qreal width);

} // namespace rt

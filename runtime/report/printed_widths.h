#pragma once

#include <QHash>
#include <QString>

class QPaintDevice;
class QTextBlock;
class QTextDocument;

namespace rt {

// The widths that a report's documents take on a device, before they are laid out there `width` wide;
// each word is measured once.
class PrintedWidths {
public:
    PrintedWidths(const QPaintDevice& device, qreal width);

    // Widens each table's columns to their header's longest word and their rows' widest number, the
    // widest of the other columns giving first what it has beyond its own; a table whose columns cannot
    // all have that keeps its widths.
    void widenColumnsToHeaders(QTextDocument& document);

    // Whether each word fits on its line, in its table's column or across the page: where none is wider,
    // lines broken at word boundaries only are those that the layout breaks by default, which breaks a
    // word too wide for its line.
    bool everyWordFits(const QTextDocument& document);

private:
    // The widest word of the block, a word running over fragments of different fonts as wide as its
    // pieces together.
    qreal widest(const QTextBlock& block);

    const QPaintDevice& device_;
    qreal width_;
    qreal pixel_; // frame and table measures are given in screen pixels, which the layout scales
    QHash<QString, QHash<QString, qreal>> known_; // words' widths by font, by text
};

} // namespace rt

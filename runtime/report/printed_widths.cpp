/*
 * Measures on a paint device how wide a report's words print, so that table columns can be widened
 * before layout and a document can be checked for any word wider than its line. The private
 * widest() gives a block's widest word and caches each piece's advance in known_, by font key and
 * then by text, so the public methods and repeated calls measure a piece only once per font.
 * Tables are handled only when their width and every column are in percent: sharesOf reads those
 * percentages, and sharedWidth and lineWidth turn them into device widths, with pixel_ scaling the
 * measures given in screen pixels.
 */
#include "printed_widths.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <numeric>
#include <optional>

namespace rt {

namespace {

// Lines are broken after these; a word runs on over any other character.
bool endsWord(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The columns' shares of the table, when the table and each of its columns are given in percent.
std::optional<QList<qreal>> sharesOf(const QTextTable& table) {
    // Empty when the table's width is not in percent, when the constraints do not cover each
    // column once, or when any column is not in percent. The rawValue of each is the percentage
    // itself, and the shares need not add up to 100.
    const QTextTableFormat format = table.format();
    const QList<QTextLength> lengths = format.columnWidthConstraints();
    if (format.width().type() != QTextLength::PercentageLength || lengths.size() != table.columns())
        return {};
    QList<qreal> shares;
    for (const QTextLength& length : lengths) {
        if (length.type() != QTextLength::PercentageLength) return {};
        shares << length.rawValue();
    }
    return shares;
}

// The least width that the columns share on the device: the page within the document's margin less the
// table's margins and, counted over, its borders and padding and a pixel or two of rounding.
qreal sharedWidth(const QTextTable& table, qreal width, qreal pixel) {
    const QTextTableFormat format = table.format();
    // With width 1000, documentMargin 4, pixel 2 and a 100% table of border 1 and no padding or
    // margins, page is 984 and the result is 984 - 8 - 2 = 974.
    const qreal page = width - 2 * table.document()->documentMargin() * pixel;
    return page * format.width().rawValue() / 100 -
           (4 * format.border() + 2 * format.padding() + format.leftMargin() + format.rightMargin()) * pixel -
           2;
}

// The width of a cell's lines: its columns' share less its padding and a pixel of rounding.
qreal lineWidth(const QTextTable& table, const QTextTableCell& cell, const QList<qreal>& shares, qreal shared,
                qreal pixel) {
    // Sums the shares of every column that the cell spans and divides them by the total of all
    // shares. With shares 20, 30, 50, a cell over the last two, shared 974, cellPadding 4 and
    // pixel 2, this gives 974 * 80 / 100 - 16 - 1 = 762.2.
    qreal share = 0;
    for (int column = cell.column(); column < cell.column() + cell.columnSpan(); ++column)
        share += shares[column];
    const qreal total = std::accumulate(shares.begin(), shares.end(), qreal(0));
    return shared * share / total - 2 * table.format().cellPadding() * pixel - 1;
}

// The room that a block's format leaves for its lines.
qreal marginsOf(const QTextBlock& block, qreal pixel) {
    // Only the indent is scaled by pixel. A negative first-line indent counts as none.
    const QTextBlockFormat format = block.blockFormat();
    return format.indent() * block.document()->indentWidth() * pixel + format.leftMargin() +
           format.rightMargin() + std::max<qreal>(0, format.textIndent());
}

QList<QTextBlock> blocksOf(const QTextTableCell& cell) {
    QList<QTextBlock> blocks;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid()) blocks << it.currentBlock();
    return blocks;
}

bool isNumber(const QTextTableCell& cell) {
    QString text;
    for (const QTextBlock& block : blocksOf(cell)) text += block.text();
    text = text.trimmed();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

PrintedWidths::PrintedWidths(const QPaintDevice& device, qreal width)
    : device_(device), width_(width), pixel_(device.logicalDpiY() / 96.0) {}

qreal PrintedWidths::widest(const QTextBlock& block) {
    // word is the width of the word being measured, which may run on from one fragment into the
    // next, so it is not reset between fragments.
    qreal widest = 0, word = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QString text = it.fragment().text();
        const QFont font = it.fragment().charFormat().font();
        QHash<QString, qreal>& known = known_[font.key()];
        qsizetype start = 0;
        // The extra step at i == text.size() adds the fragment's last piece without ending the
        // word, since the next fragment may carry on with it.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !endsWord(text[i])) continue;
            if (i > start) {
                const QString piece = text.sliced(start, i - start);
                auto width = known.constFind(piece);
                if (width == known.constEnd())
                    width = known.insert(piece, QFontMetricsF(font, &device_).horizontalAdvance(piece));
                word += *width;
            }
            if (i < text.size()) {
                widest = std::max(widest, word);
                word = 0;
            }
            start = i + 1;
        }
    }
    // Takes in the block's last word, which no separator ended. For example, a bold "ab" followed
    // by "cd e" gives max(w(ab) + w(cd), w(e)).
    return std::max(widest, word);
}

void PrintedWidths::widenColumnsToHeaders(QTextDocument& document) {
    // Only the document's top-level tables are widened. Tables inside cells or other frames keep
    // their widths.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const std::optional<QList<qreal>> shares = sharesOf(*table);
        if (!shares) continue;
        QTextTableFormat format = table->format();
        const qreal total = std::accumulate(shares->begin(), shares->end(), qreal(0));
        const qreal shared = sharedWidth(*table, width_, pixel_);
        // Both of a cell's paddings in device units, plus two for rounding. With cellPadding 4 and
        // pixel 2 this is 18.
        const qreal padding = 2 * format.cellPadding() * pixel_ + 2;
        // Each column's least share: what its header's longest word and its widest number need.
        QList<qreal> least(shares->size(), 0);
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // A cell that spans from an earlier column, or that spans several, is skipped,
                // because its width cannot be charged to one column.
                if (cell.column() != column || cell.columnSpan() > 1) continue;
                if (row >= format.headerRowCount() && !isNumber(cell)) continue;
                for (const QTextBlock& block : blocksOf(cell))
                    least[column] = std::max(least[column], (widest(block) + padding) / shared * total);
            }
        // The columns that lack width take it from the others, the widest giving first, each as much as
        // it has beyond its own least: a narrow column's text keeps its lines.
        QList<qreal> widths = *shares;
        qreal lacking = 0;
        for (qsizetype c = 0; c < widths.size(); ++c) lacking += std::max<qreal>(0, least[c] - widths[c]);
        if (lacking == 0) continue;
        QList<qsizetype> givers;
        for (qsizetype c = 0; c < widths.size(); ++c)
            if (least[c] < widths[c]) givers << c;
        std::stable_sort(givers.begin(), givers.end(),
                         [&](qsizetype a, qsizetype b) { return widths[a] > widths[b]; });
        qreal owed = lacking;
        for (const qsizetype c : givers) {
            // A giver goes down to its least at most. With shares 50, 25, 25 and least 10, 40, 5,
            // lacking is 15, which column 0 gives alone, leaving 35, 40, 25.
            const qreal given = std::min(owed, widths[c] - least[c]);
            widths[c] -= given;
            owed -= given;
        }
        // The givers together could not cover what lacks. The tolerance absorbs floating-point
        // leftovers.
        if (owed > 1e-9) continue;
        QList<QTextLength> widened;
        for (qsizetype c = 0; c < widths.size(); ++c)
            widened << QTextLength(QTextLength::PercentageLength, std::max(widths[c], least[c]));
        format.setColumnWidthConstraints(widened);
        table->setFormat(format);
    }
}

bool PrintedWidths::everyWordFits(const QTextDocument& document) {
    const qreal page = width_ - 2 * document.documentMargin() * pixel_ - 2;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            const std::optional<QList<qreal>> shares = table ? sharesOf(*table) : std::nullopt;
            // A frame that is not a table, a table not wholly in percent, or a table holding
            // further frames cannot be measured here, so the answer is false.
            if (!shares || !table->childFrames().isEmpty()) return false;
            const qreal shared = sharedWidth(*table, width_, pixel_);
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    // Each cell is measured once, at its top-left position. The positions that a
                    // span covers are skipped.
                    if (cell.row() != row || cell.column() != column) continue;
                    const qreal line = lineWidth(*table, cell, *shares, shared, pixel_);
                    for (const QTextBlock& block : blocksOf(cell))
                        if (widest(block) > line - marginsOf(block, pixel_)) return false;
                }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (block.isValid() && widest(block) > page - marginsOf(block, pixel_)) return false;
    }
    return true;
}

} // namespace rt

#pragma once

#include <QtGlobal>

class QTextDocument;
class QTextFormat;

namespace rt {

class HeldRows;

// Whether the format starts a page.
bool breaksBefore(const QTextFormat& format);

// Breaks a printed part's pages where the report's rules want them, in one pass from the top: each piece
// is looked at once its place is final, since a break only moves what follows it. A misplaced piece (a
// heading as the last thing on a page, a row cut by a page break although it fits on a page, a section so
// cut although it fits on one) starts the next page with the headings that go with it, unless they start
// their page already; a table that runs on to the next page is split there under its header rows, so
// that each part of it ends with its border. Each page's room ends `margin` above its end; the part's
// tables take their waiting rows from `held` as the pages reach them.
void keepTogether(QTextDocument& document, qreal pageHeight, qreal margin, HeldRows& held);

} // namespace rt

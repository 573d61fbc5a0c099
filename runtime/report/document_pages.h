#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace rt {

// Prints a report's document over as many pages as it needs, each numbered at its foot. A heading (a
// captioned table row too) is never the last thing on a page: it goes to the next page with what it
// heads. A table row is cut by a page break only when it alone is taller than a page; a table runs on
// to the next page under its header rows. A section that the report writer marked, which ends before
// the next one, a page break or a heading above its own, starts the next page when it fits on a page
// and would run over.
void printDocumentPages(const QTextDocument& document, QPagedPaintDevice& device);

} // namespace rt

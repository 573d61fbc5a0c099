#pragma once

#include <QString>

class QPrinter;

namespace rt {

// Why the print system did not take the job that the printer has just ended; empty when it took it.
// Qt's printing hands a finished job to a print queue and keeps the queue's answer to itself, so a queue
// that accepts no jobs, a queue or a print server gone since the job was set up would lose it in silence.
// A job to a file is taken when the file is there and not empty.
QString jobRefusal(const QPrinter& printer);

} // namespace rt

#pragma once
// Printing a page list: the pages of a range (normalized: a last page before the first prints
// the first only), the whole run repeated for the copies, in one print job.

#include "platform/report/pagelist.h"

#include <QString>

class QPrinter;

namespace dufo::report {

// Copies 1..999. False with a Czech message when the printer cannot be started.
bool printPages(const PageList& pages, QPrinter& printer, int copies, PageRange range, QString* error = nullptr);

}  // namespace dufo::report

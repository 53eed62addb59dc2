#pragma once
// The workstation's printers as the print dialog lists them, for the program's ReportOutput.

#include "vq_class/print/report_output.h"

namespace dufo::print {

// The installed printers, in the system's order; the port column holds the printer's location.
QList<Printer> installedPrinters();
// The system's default printer; empty when none is set.
QString systemDefaultPrinter();

}  // namespace dufo::print

// The workstation's printers.
#include "vq_class/ui/print/printers.h"

#include <QPrinterInfo>

namespace dufo::print {

QList<Printer> installedPrinters()
{
    QList<Printer> list;
    // The list is filled anew on each call and nothing is kept here, so a caller's copy is a
    // snapshot.
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        list << Printer{p.printerName(), p.location()};
    return list;
}

QString systemDefaultPrinter() { return QPrinterInfo::defaultPrinterName(); }

}  // namespace dufo::print

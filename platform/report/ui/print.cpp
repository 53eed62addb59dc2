// Printing to a QPrinter.

#include "platform/report/ui/print.h"

#include "platform/report/render.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace dufo::report {

bool printPages(const PageList& pages, QPrinter& printer, int copies, PageRange range, QString* error)
{
    // The range counts pages from 1, hence the i - 1 below. An empty one returns true before the
    // printer is touched.
    const PageRange r = range.normalized(pages.pageCount());
    copies = std::clamp(copies, 1, 999);
    if (r.isEmpty())
        return true;
    printer.setFullPage(true);
    // A landscape page goes to the printer as its portrait sheet turned.
    const bool landscape = pages.width > pages.height;
    // A page 11 inches wide and 8.5 high gives a sheet of 8.5 by 11, turned by Landscape.
    const double w = std::min(pages.width, pages.height) / double(kUnitsPerInch);
    const double h = std::max(pages.width, pages.height) / double(kUnitsPerInch);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(w, h), QPageSize::Inch, QString(), QPageSize::FuzzyMatch),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Tiskárnu nelze použít.");
        return false;
    }
    // Page units to device dots: at 600 dpi, kUnitsPerInch units become 600 dots.
    const double sx = printer.resolution() / double(kUnitsPerInch);
    bool first = true;
    for (int c = 0; c < copies; ++c)
        for (int i = r.first; i <= r.last; ++i) {
            // begin has already opened the first sheet. Pages 2 to 3 in two copies print as 2, 3,
            // 2, 3 with three newPage calls.
            if (!first)
                printer.newPage();
            first = false;
            painter.save();
            painter.scale(sx, sx);
            paintPage(painter, pages.pages[size_t(i - 1)]);
            painter.restore();
        }
    painter.end();
    return true;
}

}  // namespace dufo::report

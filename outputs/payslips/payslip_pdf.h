#pragma once
// The payslip PDFs: the company's own folder for them, and one file written so that a stale or
// partial file never goes out. The old file goes first; the new one is made in memory,
// protected by the employee's password (user and owner password alike), checked to open with
// it (and not without it), written to a temporary file beside the target and renamed.

#include "platform/report/pagelist.h"

#include <QString>

#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::outputs {

// "PDF" in the open company's folder, made when missing and kept readable by its owner only
// (0700). nullopt with a Czech reason when it cannot be made or is not private.
std::optional<QString> payslipFolder(const AppState& app, QString* why = nullptr);

struct PdfFile {
    QString path;          // folder + base name + ".PDF"
    bool protectedByPassword = false;
};

// Nanoseconds spent making the PDF and protecting it (encryption and the check).
struct PdfTimes {
    qint64 make = 0;
    qint64 protect = 0;
};

// Writes `pages` as folder/baseName.PDF (mode 0600). nullopt with a Czech reason; nothing is
// left at the target then.
std::optional<PdfFile> writePayslipPdf(const report::PageList& pages, const QString& folder, const QString& baseName,
                                       const QString& password, QString* why = nullptr, PdfTimes* times = nullptr);

}  // namespace dufo::outputs

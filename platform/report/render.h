#pragma once
// Renderers of a page list: PDF (fonts embedded; with a password encrypted by AES-256), HTML
// (one file, the items absolutely positioned), DOC as RTF (texts in positioned frames) and
// images of pages (the preview, tests).
//
// Each export writes the pages of `range` (normalized against the page count), calls
// `progress` after each page (returning false stops the export: nothing is left behind), and
// writes the target through a temporary file, so that a failed export leaves no half file.
// Failures return false with a Czech message.

#include "platform/report/pagelist.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class QPainter;

namespace dufo::report {

using Progress = std::function<bool(const ProgressInfo&)>;

struct ExportOptions {
    PageRange range;
    QString title;
    QString userPassword;   // PDF: both empty means no encryption
    QString ownerPassword;  // PDF: empty takes the user password
    Progress progress;
};

// Draws one page with the painter's coordinates in layout units.
void paintPage(QPainter& painter, const Page& page);

// A page at `dpi` on white.
QImage renderPage(const PageList& pages, int index, double dpi);

// The PDF as bytes (not encrypted); nullopt when stopped by the progress callback.
std::optional<QByteArray> pdfBytes(const PageList& pages, const ExportOptions& options, QString* error = nullptr);
// AES-256 encryption (user and owner password) of a PDF held in memory.
std::optional<QByteArray> encryptPdf(const QByteArray& pdf, const QString& userPassword,
                                     const QString& ownerPassword, QString* error = nullptr);

bool writePdf(const PageList& pages, const QString& path, const ExportOptions& options, QString* error = nullptr);
bool writeHtml(const PageList& pages, const QString& path, const ExportOptions& options, QString* error = nullptr);
bool writeRtf(const PageList& pages, const QString& path, const ExportOptions& options, QString* error = nullptr);

QByteArray htmlBytes(const PageList& pages, const ExportOptions& options);
QByteArray rtfBytes(const PageList& pages, const ExportOptions& options);

// Appends the pages of `more` (a run of several documents into one file).
void appendPages(PageList& target, PageList&& more);

}  // namespace dufo::report

#pragma once
// Renderers of a page list: PDF (fonts embedded; with a password encrypted by AES-256), HTML
// (one file, the items absolutely positioned), DOC as RTF (texts in positioned frames, lines
// and boxes as drawing objects placed on the page) and images of pages (the preview, tests).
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
#include <memory>
#include <optional>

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

// Single lines of text laid out once for the pages of one document: the pages of a list
// repeat their labels and figures, and laying a line out costs more than drawing it.
class ShapedLines;

// Draws one page with the painter's coordinates in layout units; with `lines` the texts are
// laid out through them (one painter, one device and its resolution for all their pages).
void paintPage(QPainter& painter, const Page& page, ShapedLines* lines = nullptr);

// A page at `dpi` on white.
QImage renderPage(const PageList& pages, int index, double dpi);

// The PDF as bytes (not encrypted); nullopt when stopped by the progress callback.
std::optional<QByteArray> pdfBytes(const PageList& pages, const ExportOptions& options, QString* error = nullptr);
// AES-256 encryption (user and owner password) of a PDF held in memory.
std::optional<QByteArray> encryptPdf(const QByteArray& pdf, const QString& userPassword,
                                     const QString& ownerPassword, QString* error = nullptr);

// Whether `pdf` is a whole document with at least one page that opens with `password`; with a
// password it must also be encrypted by it. False with a Czech message.
bool checkPdf(const QByteArray& pdf, const QString& password, QString* error = nullptr);

bool writePdf(const PageList& pages, const QString& path, const ExportOptions& options, QString* error = nullptr);
bool writeHtml(const PageList& pages, const QString& path, const ExportOptions& options, QString* error = nullptr);
bool writeRtf(const PageList& pages, const QString& path, const ExportOptions& options, QString* error = nullptr);

QByteArray htmlBytes(const PageList& pages, const ExportOptions& options);
QByteArray rtfBytes(const PageList& pages, const ExportOptions& options);

// Writes many PDF files at once on a few worker threads (each document is independent): the
// caller runs its reports one after another and hands each page list over; finish() waits
// for the files and tells whether all were written (the first failure in *error).
class PdfBatch {
public:
    explicit PdfBatch(ExportOptions options, int threads = 4);
    ~PdfBatch();  // waits
    PdfBatch(const PdfBatch&) = delete;
    PdfBatch& operator=(const PdfBatch&) = delete;

    void add(PageList pages, const QString& path);
    // With passwords of its own (each a payslip's: the batch's options give the rest).
    void add(PageList pages, const QString& path, const QString& userPassword, const QString& ownerPassword);
    bool finish(QString* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Writes one PDF on a worker thread while the caller is still running its reports: each page
// list handed over is drawn as the next pages of the file; finish() waits for the last page and
// writes the file (encrypted when the options hold a password). The options' range and progress
// are not used: every page is written.
class PdfStream {
public:
    PdfStream(QString path, ExportOptions options);
    ~PdfStream();  // waits; nothing is written unless finish() was called
    PdfStream(const PdfStream&) = delete;
    PdfStream& operator=(const PdfStream&) = delete;

    void add(PageList pages);
    bool finish(QString* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Appends the pages of `more` (a run of several documents into one file).
void appendPages(PageList& target, PageList&& more);

}  // namespace dufo::report

// Painting a page list, and the PDF, HTML and RTF exports.

#include "platform/report/render.h"

#include "platform/report/fonts.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <QThreadPool>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <exception>

namespace dufo::report {

namespace {

int alignFlags(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// The result is false in every case, so a caller can report and fail in one return statement. A
// null error drops the text.
bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// QSaveFile writes to a temporary file that takes the place of the target only in commit(), so a
// failed open, a short write or a failed commit leaves an existing file as it was.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return setError(error, QStringLiteral("Cílový soubor %1 není přístupný.").arg(path));
    return true;
}

// Calls the progress callback after page `done` of the range; false when told to stop.
bool step(const ExportOptions& o, const PageRange& r, int page)
{
    if (!o.progress)
        return true;
    // Counts are relative to the range: for pages 3 to 6, after page 4 the count is 4, done is 2
    // and the percentage 50.
    const int count = r.last - r.first + 1;
    const int done = page - r.first + 1;
    return o.progress({1, page, count, count > 0 ? done * 100 / count : 100});
}

}  // namespace

// Caches shaped text by font and content, so that a string repeated across pages is laid out once.
// It has no lock: each export makes its own instance and uses it on one thread.
class ShapedLines {
public:
    struct Line {
        QList<QGlyphRun> runs;
        qreal advance = 0;
    };

    // The line of `text` in the painter's font, as QPainter::drawText lays out a single line
    // (trailing spaces counted, no wrapping).
    const Line& of(const QPainter& painter, const QString& text)
    {
        const QFont& font = painter.font();
        // The separator keeps the end of the font key from running into the start of the text.
        QString key = font.key();
        key += QChar(0x1f);
        key += text;
        auto it = lines_.find(key);
        if (it != lines_.end())
            return *it;
        // The cache is emptied as a whole once it has grown past the limit. Because of this, and
        // because an insertion may move entries, a returned reference holds only until the next
        // call.
        if (lines_.size() > kMostLines)
            lines_.clear();
        QString single = text;
        // Line breaks become blanks, as Qt::TextSingleLine treats them, so that the text stays on
        // the one line created below.
        for (QChar& c : single)
            if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator)
                c = u' ';
        QTextLayout layout(single, font);
        QTextOption option;
        option.setTextDirection(painter.layoutDirection());
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        // Without the cache QTextLayout drops most of its layout data in endLayout(), and
        // glyphRuns() is read after that.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        Line shaped;
        if (line.isValid()) {
            // In layout units this is over 1,600 inches, far wider than a sheet, so the text does
            // not wrap.
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        // An invalid line is stored too, with no runs and an advance of 0; painting it draws
        // nothing.
        if (line.isValid()) {
            shaped.advance = line.horizontalAdvance();
            shaped.runs = layout.glyphRuns();
        }
        return *lines_.insert(key, std::move(shaped));
    }

private:
    static constexpr qsizetype kMostLines = 200000;
    QHash<QString, Line> lines_;
};

// A page list has one sheet size for all its pages: an empty target takes the size of the added
// list, a target with pages keeps its own. The pages are moved, so `more` is used up.
void appendPages(PageList& target, PageList&& more)
{
    if (target.pages.empty()) {
        target.width = more.width;
        target.height = more.height;
    }
    for (Page& p : more.pages)
        target.pages.push_back(std::move(p));
}

// Expects a painter scaled so that one logical unit is one layout unit. Items are painted in list
// order, later ones over earlier ones. With `lines` the text comes from the cache as glyph runs,
// without it drawText lays it out each time. The pen, brush and font are left changed, so a caller
// that goes on painting wraps the call in save() and restore().
void paintPage(QPainter& painter, const Page& page, ShapedLines* lines)
{
    // Runs of items share a font: it is made and set only when it changes.
    const Font* current = nullptr;
    QFont font;
    for (const Item& it : page.items) {
        switch (it.kind) {
        case Item::Kind::Text:
            // Blanks draw nothing (an empty amount through "@Z" is a run of them).
            if (std::all_of(it.text.cbegin(), it.text.cend(), [](QChar c) { return c == u' '; }))
                break;
            // `current` points into page.items, which does not change during the loop. It starts
            // as null on each page, so the first visible text sets the font whatever the painter
            // had before.
            if (!current || !(*current == it.font)) {
                font = unitFont(it.font);
                current = &it.font;
                painter.setFont(font);
            }
            // Set for each text, since a line or box before it may have left a wide pen.
            painter.setPen(Qt::black);
            if (lines) {
                const ShapedLines::Line& line = lines->of(painter, it.text);
                const QRectF r(it.rect);
                qreal x = r.x();
                // For a rectangle at x 1000, 5000 wide, and an advance of 1200, right alignment
                // starts at 4800 and centring at 2900. Text wider than its rectangle starts left
                // of it and is not cut.
                if (it.align == Align::Right)
                    x += r.width() - line.advance;
                else if (it.align == Align::Center)
                    x += (r.width() - line.advance) / 2;
                // The line was laid out at (0, 0), so its runs already hold the distance from the
                // top of the line to the baseline; the top of the rectangle is the right y to draw
                // at.
                for (const QGlyphRun& run : line.runs)
                    painter.drawGlyphRun(QPointF(x, r.y()), run);
                break;
            }
            painter.drawText(QRectF(it.rect), alignFlags(it.align) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                             it.text);
            break;
        case Item::Kind::Line:
            // The width is in layout units and scales with the painter. At least 1, because Qt
            // draws a pen of width 0 as one device pixel at any scale.
            painter.setPen(QPen(Qt::black, std::max(1, it.pen)));
            painter.drawLine(QPointF(it.rect.x(), it.rect.y()),
                             QPointF(it.rect.x() + it.rect.width(), it.rect.y() + it.rect.height()));
            break;
        case Item::Kind::Box:
            painter.setPen(QPen(Qt::black, std::max(1, it.pen)));
            // Only the outline is drawn, so a box does not cover the items painted before it.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(it.rect));
            break;
        case Item::Kind::Image:
            if (!it.image.isNull())
                painter.drawImage(QRectF(it.rect), it.image);
            break;
        }
    }
}

// The index is 0-based, unlike PageRange. An index outside the list gives a blank white sheet of
// the right size.
QImage renderPage(const PageList& pages, int index, double dpi)
{
    // A4 at 96 dpi gives 793.7 and 1122.5, rounded to 794 x 1123 pixels. The minimum of 1 avoids a
    // null image, which cannot be painted on.
    const int w = std::max(1, int(std::lround(pages.width * dpi / kUnitsPerInch)));
    const int h = std::max(1, int(std::lround(pages.height * dpi / kUnitsPerInch)));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (index < 0 || index >= pages.pageCount())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(dpi / kUnitsPerInch, dpi / kUnitsPerInch);
    paintPage(p, pages.pages[size_t(index)]);
    return image;
}

std::optional<QByteArray> pdfBytes(const PageList& pages, const ExportOptions& options, QString* error)
{
    const PageRange r = options.range.normalized(pages.pageCount());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in an inner block, so nothing can write to the buffer any
        // more when the bytes are returned. The painter is declared after the writer and therefore
        // goes first.
        QPdfWriter writer(&buffer);
        writer.setTitle(options.title);
        writer.setCreator(QString());
        writer.setResolution(1200);
        // ExactMatch keeps the sheet's own measurements; other policies may replace them with
        // those of a standard size close to them.
        writer.setPageSize(QPageSize(QSizeF(pages.width / double(kUnitsPerInch), pages.height / double(kUnitsPerInch)),
                                     QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            setError(error, QStringLiteral("Soubor PDF nelze vytvořit."));
            return std::nullopt;
        }
        // 1200 / 10,000 = 0.12 dots for a layout unit, so half an inch, 5000 units, becomes 600
        // dots.
        const double scale = writer.resolution() / double(kUnitsPerInch);
        ShapedLines lines;
        bool first = true;
        for (int i = r.first; i <= r.last; ++i) {
            // The writer starts out on its first page, so a new one is opened before each later
            // page and not after a finished one, which would leave an empty page at the end.
            if (!first)
                writer.newPage();
            first = false;
            // Without save() and restore() the scale would multiply from page to page: 0.12, then
            // 0.0144.
            painter.save();
            painter.scale(scale, scale);
            paintPage(painter, pages.pages[size_t(i - 1)], &lines);
            painter.restore();
            // When told to stop, the painter is ended before the writer goes away, and the pages
            // made so far are dropped.
            if (!step(options, r, i)) {
                painter.end();
                setError(error, QStringLiteral("Export byl přerušen."));
                return std::nullopt;
            }
        }
        // Ending the painter makes the writer complete the document; before this the bytes are not
        // a whole PDF.
        painter.end();
    }
    return bytes;
}

namespace {

// An encrypted empty document for one pair of passwords. Deriving the AES-256 key from a
// password is deliberately slow; documents protected by the same passwords copy the
// encryption of this template (with its file key) instead of deriving it again. A pair seen
// for the first time has no template: making one costs more than encrypting the document
// directly, so it is made only when the pair comes again.
struct EncryptionTemplate {
    QByteArray user, owner;
    QByteArray bytes;  // what `pdf` reads from
    std::shared_ptr<QPDF> pdf;
};

// For a run of documents with one pair, the first call returns null, the second builds the
// template and later calls return it. Only the last template and the last pair without one are
// remembered, so two new pairs that take turns get null each time.
std::shared_ptr<EncryptionTemplate> encryptionTemplate(const QByteArray& user, const QByteArray& owner)
{
    static QMutex mutex;
    // Kept to the end of the process: never destroyed after the library's own statics.
    static auto* lastHolder = new std::shared_ptr<EncryptionTemplate>;
    static auto* seenHolder = new std::pair<QByteArray, QByteArray>;
    std::shared_ptr<EncryptionTemplate>& last = *lastHolder;
    // Held while the template is built as well: a second thread asking for the same pair waits and
    // then finds it ready instead of deriving the key again.
    QMutexLocker lock(&mutex);
    if (last && last->user == user && last->owner == owner)
        return last;
    if (seenHolder->first != user || seenHolder->second != owner) {
        *seenHolder = {user, owner};
        return nullptr;
    }
    auto t = std::make_shared<EncryptionTemplate>();
    t->user = user;
    t->owner = owner;
    auto empty = QPDF::create();
    empty->emptyPDF();
    QPDFWriter w(*empty);
    w.setOutputMemory();
    // The permissions must stay the same as in encryptPdf(), where documents without a template
    // are encrypted directly; otherwise the first document of a pair would differ from the later
    // ones.
    w.setR6EncryptionParameters(user.constData(), owner.constData(), true, true, true, true, true, true,
                                qpdf_r3p_full, true);
    w.write();
    std::shared_ptr<Buffer> out = w.getBufferSharedPointer();
    t->bytes = QByteArray(reinterpret_cast<const char*>(out->getBuffer()), qsizetype(out->getSize()));
    t->pdf = QPDF::create();
    t->pdf->setSuppressWarnings(true);
    // QPDF reads from the array without copying it, so t->bytes must not change from here on. It
    // is declared before `pdf` and so outlives it on destruction.
    t->pdf->processMemoryFile("template.pdf", t->bytes.constData(), size_t(t->bytes.size()), owner.constData());
    // A thread still using the previous template holds its own shared pointer, so replacing it
    // here does not free it under that thread.
    last = t;
    return t;
}

}  // namespace

// An empty owner password is replaced by the user password. With an owner password alone the user
// password stays empty, and the document opens without asking for one.
std::optional<QByteArray> encryptPdf(const QByteArray& pdf, const QString& userPassword, const QString& ownerPassword,
                                     QString* error)
{
    // qpdf reports failures by throwing. They are all turned into an error text here, since this
    // also runs on pool threads, which an exception must not leave.
    try {
        const QByteArray user = userPassword.toUtf8();
        const QByteArray owner = (ownerPassword.isEmpty() ? userPassword : ownerPassword).toUtf8();
        const auto tmpl = encryptionTemplate(user, owner);
        QPDF q;
        q.setSuppressWarnings(true);
        // The document is read from the caller's array in place, so `pdf` has to stay unchanged
        // until write() is done.
        q.processMemoryFile("report.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFWriter w(q);
        w.setOutputMemory();
        if (tmpl) {
            // The lock ends with this block, before write(), so threads that share a template
            // still encrypt their documents in parallel.
            static QMutex copying;  // the template is read by one writer at a time
            QMutexLocker lock(&copying);
            w.copyEncryptionParameters(*tmpl->pdf);
        } else {
            w.setR6EncryptionParameters(user.constData(), owner.constData(), true, true, true, true, true, true,
                                        qpdf_r3p_full, true);
        }
        w.write();
        std::shared_ptr<Buffer> out = w.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception& e) {
        setError(error, QStringLiteral("Soubor PDF nelze zaheslovat: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        setError(error, QStringLiteral("Soubor PDF nelze zaheslovat."));
    }
    return std::nullopt;
}

// Opening is the main test: qpdf throws on a damaged file or a wrong password, and the catch below
// turns that into false.
bool checkPdf(const QByteArray& pdf, const QString& password, QString* error)
{
    const QByteArray pw = password.toUtf8();
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("check.pdf", pdf.constData(), size_t(pdf.size()), pw.isEmpty() ? nullptr : pw.constData());
        // The root of the page tree holds the total number of pages, so the tree need not be
        // walked.
        if (q.getRoot().getKey("/Pages").getKey("/Count").getIntValueAsInt() < 1)
            return setError(error, QStringLiteral("Soubor PDF nemá žádnou stránku."));
        if (pw.isEmpty())
            return true;
        // An unencrypted document opens whatever password is given, so a successful opening does
        // not prove that it is protected.
        if (!q.isEncrypted())
            return setError(error, QStringLiteral("Soubor PDF není zaheslovaný."));
    } catch (...) {
        return setError(error, QStringLiteral("Soubor PDF nelze otevřít."));
    }
    // Encrypted with a user password, it does not open without one.
    return true;
}

// The document is built and encrypted in memory and saved last, so a stop or an error on the way
// leaves the target file alone. The step that fails sets the error.
bool writePdf(const PageList& pages, const QString& path, const ExportOptions& options, QString* error)
{
    auto bytes = pdfBytes(pages, options, error);
    if (!bytes)
        return false;
    if (!options.userPassword.isEmpty() || !options.ownerPassword.isEmpty()) {
        bytes = encryptPdf(*bytes, options.userPassword, options.ownerPassword, error);
        if (!bytes)
            return false;
    }
    return saveBytes(path, *bytes, error);
}

// The options do not change once the constructor is done, so the jobs read them without a lock;
// the mutex guards only `error`.
struct PdfBatch::Impl {
    ExportOptions options;
    QThreadPool pool;
    QMutex mutex;
    QString error;
};

PdfBatch::PdfBatch(ExportOptions options, int threads) : d_(std::make_unique<Impl>())
{
    d_->options = std::move(options);
    // The callback is dropped because it would be called from several pool threads at once, each
    // counting the pages of its own file.
    d_->options.progress = nullptr;
    d_->pool.setMaxThreadCount(std::max(1, threads));
    (void)unitFont(Font{});  // the faces are registered on the caller's thread
}

// The jobs hold a bare pointer to Impl, so all of them must be over before it is freed.
PdfBatch::~PdfBatch() { d_->pool.waitForDone(); }

void PdfBatch::add(PageList pages, const QString& path)
{
    add(std::move(pages), path, d_->options.userPassword, d_->options.ownerPassword);
}

void PdfBatch::add(PageList pages, const QString& path, const QString& userPassword, const QString& ownerPassword)
{
    Impl* d = d_.get();
    // The job owns its pages and passwords, and takes Impl rather than the batch object, so the
    // caller's arguments may go away at once.
    d->pool.start([d, pages = std::move(pages), path, userPassword, ownerPassword] {
        ExportOptions options = d->options;
        options.userPassword = userPassword;
        options.ownerPassword = ownerPassword;
        QString err;
        if (!writePdf(pages, path, options, &err)) {
            QMutexLocker lock(&d->mutex);
            // The first error to arrive is kept and later ones are dropped. A failure does not
            // stop the other files from being written.
            if (d->error.isEmpty())
                d->error = err;
        }
    });
}

// The error is not cleared, so after a failed file each later call returns false too.
bool PdfBatch::finish(QString* error)
{
    d_->pool.waitForDone();
    QMutexLocker lock(&d_->mutex);
    if (!d_->error.isEmpty() && error)
        *error = d_->error;
    return d_->error.isEmpty();
}

// The mutex guards `queue` and `closing`. The worker alone uses `bytes`, `pages` and `error` while
// it runs; others may read them only after joining it, and then need no lock.
struct PdfStream::Impl {
    QString path;
    ExportOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<PageList> queue;
    bool closing = false;
    int pages = 0;
    QByteArray bytes;
    QString error;
    std::thread worker;

    // The worker's loop: it takes one list at a time and paints its pages into a single document
    // that stays open across lists. The writer is made with the first page, because the sheet size
    // is not known earlier.
    void work()
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        std::unique_ptr<QPdfWriter> writer;
        QPainter painter;
        QSizeF size;
        ShapedLines lines;
        for (;;) {
            PageList next;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The condition is checked before sleeping as well, so a list added before the
                // worker got here is not missed.
                wake.wait(lock, [this] { return closing || !queue.empty(); });
                // Closing alone does not end the loop: the lists still queued are painted first.
                if (queue.empty())
                    break;
                // The list is moved out and painted after the lock is released, so add() does not
                // wait for drawing.
                next = std::move(queue.front());
                queue.pop_front();
            }
            // After an error the remaining lists are still taken off the queue but not painted, so
            // the loop can reach its end and the thread can be joined.
            if (!error.isEmpty())
                continue;
            const QSizeF sheet(next.width / double(kUnitsPerInch), next.height / double(kUnitsPerInch));
            for (const Page& page : next.pages) {
                // A default QSizeF is (-1, -1), so the first page comes in here and creates the
                // writer. Later pages do so only when a list has another sheet size.
                if (sheet != size) {
                    const QPageSize pageSize(sheet, QPageSize::Inch, QString(), QPageSize::ExactMatch);
                    if (!writer) {
                        writer = std::make_unique<QPdfWriter>(&buffer);
                        writer->setTitle(options.title);
                        writer->setCreator(QString());
                        writer->setResolution(1200);
                        writer->setPageSize(pageSize);
                        writer->setPageMargins(QMarginsF(0, 0, 0, 0));
                        if (!painter.begin(writer.get())) {
                            error = QStringLiteral("Soubor PDF nelze vytvořit.");
                            break;
                        }
                    } else {
                        // The size applies from the next page on, so it has to be set before
                        // newPage() below.
                        writer->setPageSize(pageSize);
                    }
                    size = sheet;
                }
                // `pages` counts across all lists, so only the very first page of the document
                // goes without newPage().
                if (pages > 0)
                    writer->newPage();
                ++pages;
                const double scale = writer->resolution() / double(kUnitsPerInch);
                painter.save();
                painter.scale(scale, scale);
                paintPage(painter, page, &lines);
                painter.restore();
            }
        }
        // The painter is active only if some page was reached; ending it completes the document in
        // `bytes`.
        if (painter.isActive())
            painter.end();
    }
};

PdfStream::PdfStream(QString path, ExportOptions options) : d_(std::make_unique<Impl>())
{
    d_->path = std::move(path);
    d_->options = std::move(options);
    (void)unitFont(Font{});  // the faces are registered on the caller's thread
    // Started last, as the worker reads the options from the moment it runs.
    d_->worker = std::thread([d = d_.get()] { d->work(); });
}

// Destroying a std::thread that is still joinable ends the process, so the worker is joined here
// unless finish() has done it. The queued pages are still painted, but no file is saved.
PdfStream::~PdfStream()
{
    {
        std::lock_guard<std::mutex> lock(d_->mutex);
        d_->closing = true;
    }
    d_->wake.notify_one();
    if (d_->worker.joinable())
        d_->worker.join();
}

void PdfStream::add(PageList pages)
{
    {
        std::lock_guard<std::mutex> lock(d_->mutex);
        d_->queue.push_back(std::move(pages));
    }
    d_->wake.notify_one();
}

// Closes the queue, waits for the worker to paint what is left, then encrypts and saves. No add()
// may follow, since nothing would take its pages off the queue.
bool PdfStream::finish(QString* error)
{
    {
        std::lock_guard<std::mutex> lock(d_->mutex);
        // Changed under the lock, so the change cannot fall between the worker's check and its
        // sleep, where the wake-up would be lost.
        d_->closing = true;
    }
    d_->wake.notify_one();
    if (d_->worker.joinable())
        d_->worker.join();
    if (!d_->error.isEmpty())
        return setError(error, d_->error);
    if (d_->pages == 0)
        return setError(error, QStringLiteral("Sestava nemá žádnou stránku."));
    QByteArray out = d_->bytes;
    if (!d_->options.userPassword.isEmpty() || !d_->options.ownerPassword.isEmpty()) {
        auto locked = encryptPdf(out, d_->options.userPassword, d_->options.ownerPassword, error);
        if (!locked)
            return false;
        out = std::move(*locked);
    }
    return saveBytes(d_->path, out, error);
}

namespace {

// Four decimals are exactly one layout unit: 3937 becomes 0.3937in. QString::number writes a
// decimal point in every locale, as CSS needs.
QString inches(int units) { return QString::number(units / double(kUnitsPerInch), 'f', 4) + QStringLiteral("in"); }

QString cssFont(const Font& f)
{
    return QStringLiteral("font-family:'%1';font-size:%2pt;font-weight:%3;font-style:%4")
        .arg(mappedFamily(f.family))
        .arg(f.size)
        .arg(f.bold ? QStringLiteral("bold") : QStringLiteral("normal"),
             f.italic ? QStringLiteral("italic") : QStringLiteral("normal"));
}

// Each page is a box of the sheet's size with its items placed absolutely inside. The result is
// nullopt only when the progress callback asks to stop.
std::optional<QByteArray> html(const PageList& pages, const ExportOptions& options)
{
    const PageRange r = options.range.normalized(pages.pageCount());
    QString s;
    s += QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
             .arg(options.title.toHtmlEscaped());
    // `white-space:pre` keeps runs of blanks, which HTML would otherwise shrink to one.
    s += QStringLiteral("<style>\n.p{position:relative;margin:0.2in auto;background:#fff;border:1px solid #ccc;"
                        "page-break-after:always;overflow:hidden}\n.p>div{position:absolute;white-space:pre}\n"
                        "</style>\n</head>\n<body>\n");
    for (int i = r.first; i <= r.last; ++i) {
        s += QStringLiteral("<div class=\"p\" style=\"width:%1;height:%2\">\n").arg(inches(pages.width), inches(pages.height));
        for (const Item& it : pages.pages[size_t(i - 1)].items) {
            const QString pos = QStringLiteral("left:%1;top:%2;width:%3;height:%4")
                                    .arg(inches(it.rect.x()), inches(it.rect.y()), inches(it.rect.width()),
                                         inches(it.rect.height()));
            switch (it.kind) {
            case Item::Kind::Text: {
                const char* align = it.align == Align::Right ? "right" : it.align == Align::Center ? "center" : "left";
                // The four strings go in with one arg() call, which fills all places in a single
                // pass, so a "%1" in the report's own text is left as it is.
                s += QStringLiteral("<div style=\"%1;%2;text-align:%3\">%4</div>\n")
                         .arg(pos, cssFont(it.font), QLatin1String(align), it.text.toHtmlEscaped());
                break;
            }
            case Item::Kind::Line:
                // The line is one border of an otherwise empty box: the top one when the height is
                // 0, else the left one.
                s += QStringLiteral("<div style=\"%1;border-%2:%3 solid #000\"></div>\n")
                         .arg(pos, it.rect.height() == 0 ? QStringLiteral("top") : QStringLiteral("left"),
                              inches(std::max(1, it.pen)));
                break;
            case Item::Kind::Box:
                // With border-box the border lies inside the rectangle, so the pen width does not
                // enlarge the box.
                s += QStringLiteral("<div style=\"%1;border:%2 solid #000;box-sizing:border-box\"></div>\n")
                         .arg(pos, inches(std::max(1, it.pen)));
                break;
            case Item::Kind::Image: {
                if (it.image.isNull())
                    break;
                // The picture is embedded as base64 PNG, so the page needs no files beside it.
                QByteArray png;
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                it.image.save(&b, "PNG");
                s += QStringLiteral("<img style=\"position:absolute;%1\" alt=\"\" src=\"data:image/png;base64,%2\">\n")
                         .arg(pos, QString::fromLatin1(png.toBase64()));
                break;
            }
            }
        }
        s += QStringLiteral("</div>\n");
        if (!step(options, r, i))
            return std::nullopt;
    }
    s += QStringLiteral("</body>\n</html>\n");
    return s.toUtf8();
}

// A twip is 1/1440 inch: 3937 units are 566.9 twips, rounded to 567.
int twips(int units) { return int(std::lround(units * 1440.0 / kUnitsPerInch)); }

// Backslash and braces are RTF syntax and get a backslash; characters below 0x20 are dropped.
QString rtfText(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += c;
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else if (u >= 0x80) {
            out += QStringLiteral("\\u%1?").arg(int(short(u)));
        }
    }
    return out;
}

// A line or box as an RTF drawing object placed on the page, in twips; a line runs from the
// rectangle's top left to its bottom right corner.
QString rtfDrawing(const Item& it)
{
    const int w = twips(it.rect.width());
    const int h = twips(it.rect.height());
    QString s = QStringLiteral("{\\*\\do\\dobxpage\\dobypage\\dodhgt8192");
    if (it.kind == Item::Kind::Line)
        s += QStringLiteral("\\dpline\\dpptx0\\dppty0\\dpptx%1\\dppty%2").arg(w).arg(h);
    else
        s += QStringLiteral("\\dprect\\dpfillpat0");
    // The inner minimum acts on layout units, the outer one on twips: a pen of 100 gives 14, while
    // a pen of 1 would round to 0 and is raised to 1.
    s += QStringLiteral("\\dpx%1\\dpy%2\\dpxsize%3\\dpysize%4\\dplinew%5\\dplinecor0\\dplinecog0\\dplinecob0\\dplinesolid}\n")
             .arg(twips(it.rect.x()))
             .arg(twips(it.rect.y()))
             .arg(w)
             .arg(h)
             .arg(std::max(1, twips(std::max(1, it.pen))));
    return s;
}

std::optional<QByteArray> rtf(const PageList& pages, const ExportOptions& options)
{
    const PageRange r = options.range.normalized(pages.pageCount());
    // A font's position in this list is its \f number in both the font table and the texts, so the
    // two stay in step.
    const QStringList fonts{QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono"),
                            QStringLiteral("DejaVu Sans")};
    QString s = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i)
        s += QStringLiteral("{\\f%1\\fswiss\\fcharset238 %2;}").arg(i).arg(fonts[i]);
    s += QStringLiteral("}\n\\paperw%1\\paperh%2\\margl0\\margr0\\margt0\\margb0\n").arg(twips(pages.width)).arg(twips(pages.height));
    if (pages.width > pages.height)
        s += QStringLiteral("\\landscape\n");
    for (int i = r.first; i <= r.last; ++i) {
        if (i > r.first)
            s += QStringLiteral("\\page\n");
        for (const Item& it : pages.pages[size_t(i - 1)].items) {
            if (it.kind == Item::Kind::Line || it.kind == Item::Kind::Box) {
                s += rtfDrawing(it);
                continue;
            }
            if (it.kind != Item::Kind::Text || it.text.isEmpty())
                continue;
            const char* align = it.align == Align::Right ? "\\qr" : it.align == Align::Center ? "\\qc" : "\\ql";
            // Each text is a paragraph in a frame placed from the edges of the page, so the order
            // of items does not move it. \fs counts half points: 9 points are written as 18. A
            // family not in the list gives -1 and falls back to font 0. The report's text goes in
            // with the last arg() call, so percent signs in it are not replaced.
            s += QStringLiteral("{\\pard\\pvpg\\phpg\\posx%1\\posy%2\\absw%3%4\\f%5\\fs%6%7%8 %9\\par}\n")
                     .arg(twips(it.rect.x()))
                     .arg(twips(it.rect.y()))
                     .arg(std::max(1, twips(it.rect.width())))
                     .arg(QLatin1String(align))
                     .arg(std::max(0, int(fonts.indexOf(mappedFamily(it.font.family)))))
                     .arg(int(std::lround(it.font.size * 2)))
                     .arg(it.font.bold ? QStringLiteral("\\b") : QString(),
                          it.font.italic ? QStringLiteral("\\i") : QString(), rtfText(it.text));
        }
        if (!step(options, r, i))
            return std::nullopt;
    }
    s += QStringLiteral("}\n");
    // Nothing is lost here, since rtfText() has already written everything outside ASCII as
    // escapes.
    return s.toLatin1();
}

}  // namespace

QByteArray htmlBytes(const PageList& pages, const ExportOptions& options)
{
    // Without a callback step() returns true each time, so html() cannot return nullopt and the
    // result may be dereferenced.
    ExportOptions o = options;
    o.progress = nullptr;
    return *html(pages, o);
}

QByteArray rtfBytes(const PageList& pages, const ExportOptions& options)
{
    // Cleared for the same reason as in htmlBytes(): rtf() then has no way to stop early.
    ExportOptions o = options;
    o.progress = nullptr;
    return *rtf(pages, o);
}

// The file is saved only after the whole text is built, so an interrupted export leaves an earlier
// file in place.
bool writeHtml(const PageList& pages, const QString& path, const ExportOptions& options, QString* error)
{
    auto b = html(pages, options);
    if (!b)
        return setError(error, QStringLiteral("Export byl přerušen."));
    return saveBytes(path, *b, error);
}

bool writeRtf(const PageList& pages, const QString& path, const ExportOptions& options, QString* error)
{
    auto b = rtf(pages, options);
    if (!b)
        return setError(error, QStringLiteral("Export byl přerušen."));
    return saveBytes(path, *b, error);
}

}  // namespace dufo::report

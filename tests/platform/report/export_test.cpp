// Exports of a page list, checked with their peers: qpdf, pdfinfo and pdftotext for PDF.

#include "platform/report/render.h"
#include "platform/report/runner.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::report;

namespace {

// The code stays -1 when the tool could not start, ran past the time limit or crashed. A check for
// exactly 0 or 2 therefore also proves that the tool ran to its end.
struct Result {
    int code = -1;
    QString out;
};

// Blocks for up to 30 seconds. Only standard output is kept, which is why the pdftotext calls pass
// "-" as the output file; messages on standard error do not reach the result.
Result runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

// Two pages with Czech texts, a line and a box.
PageList sample()
{
    PageList pl;
    // Sizes are in units of 1/10000 inch: 82677 x 116929 is 8.27 x 11.69 in, an A4 page, or about
    // 595 x 842 points.
    pl.width = 82677;
    pl.height = 116929;
    // Makes pages 1, 2 and 3. The page counts, ranges and numbers of drawing objects expected in
    // the tests rest on this count.
    for (int n = 1; n <= 3; ++n) {
        Page p;
        Item t;
        t.rect = QRect(5000, 5000, 40000, 1700);
        t.text = QStringLiteral("Výplatní páska – Žluťoučký kůň, strana %1").arg(n);
        // The page takes a copy, so t can be changed and added again below. This text must stay
        // the first item, because other tests change it through items[0].
        p.items.push_back(t);
        t.rect = QRect(5000, 7000, 20000, 1700);
        t.text = QStringLiteral("Částka k výplatě: 18 763,50");
        t.font = {QStringLiteral("Courier New"), 10, true, false};
        t.align = Align::Right;
        p.items.push_back(t);
        Item line;
        line.kind = Item::Kind::Line;
        // Zero height makes the line horizontal.
        line.rect = QRect(5000, 9000, 40000, 0);
        p.items.push_back(line);
        // Copied from the line so that the box keeps its other settings, the pen among them. It
        // encloses both texts and the line.
        Item box = line;
        box.kind = Item::Kind::Box;
        box.rect = QRect(4000, 4000, 42000, 6000);
        p.items.push_back(box);
        pl.pages.push_back(p);
    }
    return pl;
}

// A file that cannot be opened gives an empty array, which then fails the content checks of the
// caller.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ReportExport, PdfWithAndWithoutPassword)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.pdf");
    const QString locked = dir.filePath("locked.pdf");
    QString err;
    ExportOptions o;
    o.title = QStringLiteral("Výplatní pásky");
    ASSERT_TRUE(writePdf(sample(), plain, o, &err)) << err.toStdString();
    // The same options go on to the second file, so it keeps the title and adds the passwords and
    // the range. The user and owner passwords differ so that each can be tried on its own below.
    o.userPassword = QStringLiteral("tajne123");
    o.ownerPassword = QStringLiteral("vlastnik");
    o.range = {2, 3};
    ASSERT_TRUE(writePdf(sample(), locked, o, &err)) << err.toStdString();

    const Result info = runTool("pdfinfo", {plain});
    EXPECT_EQ(info.code, 0);
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+3"))) << info.out.toStdString();
    // A height of 116929 units is 841.9 points, so both 841 and 842 are accepted, with or without
    // decimals.
    EXPECT_TRUE(info.out.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << info.out.toStdString();
    const Result fonts = runTool("pdffonts", {plain});
    // The sample asks for Courier New in its second text, and the file is expected to carry
    // Liberation Mono for it. The test therefore depends on the fonts installed on the machine.
    EXPECT_TRUE(fonts.out.contains("LiberationSans")) << fonts.out.toStdString();
    EXPECT_TRUE(fonts.out.contains("LiberationMono")) << fonts.out.toStdString();
    // pdffonts prints yes or no for embedded, subset and Unicode map in neighbouring columns. A
    // font that is neither embedded nor subset shows two "no" in a row.
    EXPECT_FALSE(fonts.out.contains(QRegularExpression(" no  +no "))) << "every font embedded: " << fonts.out.toStdString();
    const Result text = runTool("pdftotext", {"-enc", "UTF-8", plain, "-"});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Výplatní páska – Žluťoučký kůň, strana 1"))) << text.out.toStdString();

    // With this option the exit code is an answer, not a success flag: 0 means that a password is
    // needed, 2 that the file is not encrypted.
    EXPECT_EQ(runTool("qpdf", {"--requires-password", plain}).code, 2) << "not encrypted";
    EXPECT_EQ(runTool("qpdf", {"--requires-password", locked}).code, 0) << "needs a password";
    EXPECT_NE(runTool("pdftotext", {locked, "-"}).code, 0);
    EXPECT_NE(runTool("pdftotext", {"-upw", "spatne", locked, "-"}).code, 0);
    const Result opened = runTool("pdftotext", {"-enc", "UTF-8", "-upw", "tajne123", locked, "-"});
    EXPECT_EQ(opened.code, 0);
    EXPECT_TRUE(opened.out.contains(QStringLiteral("Částka k výplatě: 18 763,50"))) << opened.out.toStdString();
    EXPECT_TRUE(opened.out.contains(QStringLiteral("strana 2")));
    EXPECT_FALSE(opened.out.contains(QStringLiteral("strana 1"))) << "the range starts at page 2";
    // The owner password must open the file as well. AESv3 is the name qpdf prints for AES with a
    // 256-bit key.
    const Result encryption = runTool("qpdf", {"--password=vlastnik", "--show-encryption", locked});
    EXPECT_TRUE(encryption.out.contains("AESv3")) << encryption.out.toStdString();
}

// The export lays each line of text out once per document; the pages must look as when every
// text is drawn on its own (left, centred and right, a repeated line, trailing blanks).
TEST(ReportExport, LinesLaidOutOnceLookAsDrawnOneByOne)
{
    PageList pages = sample();
    for (Page& p : pages.pages) {
        Item t;
        t.rect = QRect(5000, 12000, 30000, 1700);
        t.text = QStringLiteral("Středisko 12  ");
        t.align = Align::Center;
        p.items.push_back(t);
        // moveTop() shifts the rectangle and keeps its size, so the text stays in the same
        // columns.
        t.rect.moveTop(14000);
        t.text = QStringLiteral("Částka k výplatě: 18 763,50");
        t.align = Align::Right;
        // The sample already holds this string in another font. A layout reused by text alone,
        // without regard to the font, would show up as differing pixels.
        t.font = {QStringLiteral("Arial"), 7, false, true};
        p.items.push_back(t);
    }
    QTemporaryDir dir;
    const QString laidOnce = dir.filePath("once.pdf");
    const QString oneByOne = dir.filePath("each.pdf");
    ASSERT_TRUE(writePdf(pages, laidOnce, {}));
    {
        // The reference file, painted page by page with paintPage(). The block ends the painter
        // before the writer, which completes the file before pdftoppm reads it.
        QPdfWriter writer(oneByOne);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(pages.width / double(kUnitsPerInch), pages.height / double(kUnitsPerInch)),
                                     QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (size_t i = 0; i < pages.pages.size(); ++i) {
            // The writer starts with its first page open, so a new page is asked for only before
            // the second and third.
            if (i > 0)
                writer.newPage();
            // Scaling adds to the painter's current transform. At 1200 dpi the factor is 0.12, and
            // without save and restore the second page would be drawn at 0.12 x 0.12.
            painter.save();
            painter.scale(writer.resolution() / double(kUnitsPerInch), writer.resolution() / double(kUnitsPerInch));
            paintPage(painter, pages.pages[i]);
            painter.restore();
        }
    }
    // The second f is the root of the output names, so page 1 of once.pdf becomes once.pdf-1.pgm.
    for (const QString& f : {laidOnce, oneByOne})
        ASSERT_EQ(runTool("pdftoppm", {"-r", "150", "-gray", f, f}).code, 0);
    for (int page = 1; page <= 3; ++page) {
        const QImage a(laidOnce + QStringLiteral("-%1.pgm").arg(page));
        const QImage b(oneByOne + QStringLiteral("-%1.pgm").arg(page));
        // A null image means that the page was not written or could not be read. The sizes must
        // match before pixels are compared, as the loop uses the bounds of the first image for
        // both.
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(a.size(), b.size());
        // Counts pixels whose grey levels are more than 8 apart. Smaller differences, as from edge
        // smoothing, are let through, but not one pixel may exceed the limit.
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 8;
        EXPECT_EQ(differ, 0) << "page " << page;
    }
    const Result text = runTool("pdftotext", {"-enc", "UTF-8", laidOnce, "-"});
    // Twice on each of three pages: once from the sample and once from the item added above in the
    // other font.
    EXPECT_EQ(text.out.count(QStringLiteral("Částka k výplatě: 18 763,50")), 6) << text.out.toStdString();
}

TEST(ReportExport, HtmlAndRtfCarryTheCzechTexts)
{
    QTemporaryDir dir;
    QString err;
    ExportOptions o;
    o.range = {3, 1};  // reversed: page 3 only
    ASSERT_TRUE(writeHtml(sample(), dir.filePath("x.htm"), o, &err)) << err.toStdString();
    ASSERT_TRUE(writeRtf(sample(), dir.filePath("x.doc"), o, &err)) << err.toStdString();
    const QString html = QString::fromUtf8(readFile(dir.filePath("x.htm")));
    EXPECT_TRUE(html.contains(QStringLiteral("Výplatní páska – Žluťoučký kůň, strana 3")));
    EXPECT_FALSE(html.contains(QStringLiteral("strana 2")));
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\"")));

    const QByteArray rtf = readFile(dir.filePath("x.doc"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // "Částka": Č is U+010C, á U+00E1.
    EXPECT_TRUE(rtf.contains("\\u268?\\u225?stka k v\\u253?plat\\u283?: 18 763,50")) << rtf.toStdString();
    // The break stands between pages, so a single exported page has none.
    EXPECT_EQ(rtf.count("\\page"), 0);
    bool ascii = true;
    // The cast matters where char is signed: a byte such as 0xE1 would be negative there and pass
    // as less than 0x80.
    for (char c : rtf)
        ascii = ascii && uchar(c) < 0x80;
    EXPECT_TRUE(ascii);
    // Default options export all three pages, which gives two breaks.
    const QByteArray all = rtfBytes(sample(), {});
    EXPECT_EQ(all.count("\\page\n"), 2);
}

TEST(ReportExport, RtfPlacesLinesAndBoxesAsDrawingObjectsInTwips)
{
    // Each drawing object's control words with their values, in order.
    struct Drawing {
        // The words keep their order and repeats, while the map holds the first number given for a
        // word. A word that comes twice, such as dpptx, must be checked through the list or the
        // raw text.
        QStringList words;
        QHash<QString, int> value;
    };
    auto drawings = [](const QByteArray& rtf) {
        std::vector<Drawing> out;
        const QString text = QString::fromLatin1(rtf);
        // Matches a drawing group without nested braces and captures what follows its opening
        // word. A drawing written with an inner group would not be found.
        const QRegularExpression group(QStringLiteral(R"(\{\\\*\\do(\\[^{}]*)\})"));
        const QRegularExpression word(QStringLiteral(R"(\\([a-z]+)(-?\d+)?)"));
        for (auto g = group.globalMatch(text); g.hasNext();) {
            Drawing d;
            for (auto w = word.globalMatch(g.next().captured(1)); w.hasNext();) {
                const auto m = w.next();
                d.words << m.captured(1);
                if (!m.captured(2).isEmpty() && !d.value.contains(m.captured(1)))
                    d.value.insert(m.captured(1), m.captured(2).toInt());
            }
            out.push_back(d);
        }
        return out;
    };
    ExportOptions o;
    o.range = {2, 2};
    const auto one = drawings(rtfBytes(sample(), o));
    ASSERT_EQ(one.size(), 2u);
    // The line (5000, 9000)-(45000, 9000), pen 100 units; the box at (4000, 4000), 42000 x 6000.
    const struct {
        const char* shape;
        // A twip is 1/1440 inch, so units are multiplied by 0.144: 5000 gives 720, 9000 gives
        // 1296, 40000 gives 5760 and 42000 gives 6048.
        int x, y, w, h;
    } expected[] = {{"dpline", 720, 1296, 5760, 0}, {"dprect", 576, 576, 6048, 864}};
    for (size_t i = 0; i < 2; ++i) {
        const Drawing& d = one[i];
        SCOPED_TRACE(expected[i].shape);
        EXPECT_TRUE(d.words.contains(QLatin1String(expected[i].shape))) << d.words.join(u' ').toStdString();
        // Both positions must count from the edge of the page, not from a margin or paragraph, for
        // the absolute coordinates below to hold.
        EXPECT_TRUE(d.words.contains(QStringLiteral("dobxpage")) && d.words.contains(QStringLiteral("dobypage")));
        EXPECT_EQ(d.value.value("dpx"), expected[i].x);
        EXPECT_EQ(d.value.value("dpy"), expected[i].y);
        EXPECT_EQ(d.value.value("dpxsize"), expected[i].w);
        EXPECT_EQ(d.value.value("dpysize"), expected[i].h);
        // The pen of 100 units is 14.4 twips, written as the whole number 14.
        EXPECT_EQ(d.value.value("dplinew"), 14);
    }
    // The line's end point is its size from the object's origin.
    EXPECT_EQ(one[0].words.count(QStringLiteral("dpptx")), 2);
    EXPECT_EQ(one[0].words.mid(one[0].words.lastIndexOf(QStringLiteral("dpptx")), 2),
              (QStringList{"dpptx", "dppty"}));
    const QString line = QString::fromLatin1(rtfBytes(sample(), o));
    EXPECT_TRUE(line.contains(QStringLiteral("\\dpptx0\\dppty0\\dpptx5760\\dppty0"))) << line.toStdString();
    // One line and one box on each page, each page's after its page break.
    const QByteArray all = rtfBytes(sample(), {});
    EXPECT_EQ(drawings(all).size(), 6u);
    int at = 0;
    for (int n = 0; n < 3; ++n) {
        // Cuts the text at the page breaks; the third piece runs to the end. Starting one past the
        // found backslash keeps indexOf() from finding the same break again.
        const int next = n < 2 ? int(all.indexOf("\\page\n", at)) : int(all.size());
        EXPECT_EQ(drawings(all.mid(at, next - at)).size(), 2u) << n;
        at = next + 1;
    }
}

TEST(ReportExport, AStreamWritesEveryDocumentHandedOverIntoOneFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vse.pdf");
    ExportOptions o;
    o.userPassword = QStringLiteral("tajne123");
    {
        PdfStream stream(path, o);
        for (int n = 0; n < 3; ++n) {
            PageList one = sample();
            // Marks the pages with the number of their document, so that the nine first lines are
            // all different and their order can be checked.
            for (Page& p : one.pages)
                p.items[0].text += QStringLiteral(" dokladu %1").arg(n + 1);
            stream.add(std::move(one));
        }
        QString err;
        // The file is complete only after finish(), so this comes before the tools read it.
        ASSERT_TRUE(stream.finish(&err)) << err.toStdString();
    }
    EXPECT_EQ(runTool("qpdf", {"--requires-password", path}).code, 0);
    const Result info = runTool("pdfinfo", {"-upw", "tajne123", path});
    // The line end after the 9 keeps a count such as 90 from matching.
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+9\\n")))) << info.out.toStdString();
    const Result text = runTool("pdftotext", {"-enc", "UTF-8", "-upw", "tajne123", path, "-"});
    ASSERT_EQ(text.code, 0);
    // The pages in the order handed over.
    int at = -1;
    for (int n = 1; n <= 3; ++n)
        for (int page = 1; page <= 3; ++page) {
            // A missing text gives -1, which is never greater than the last position, so the check
            // below catches both a lost page and a wrong order.
            const int next = int(text.out.indexOf(
                QStringLiteral("Výplatní páska – Žluťoučký kůň, strana %1 dokladu %2").arg(page).arg(n)));
            EXPECT_GT(next, at) << n << " " << page;
            at = next;
        }

    // Nothing handed over: refused, no file.
    PdfStream empty(dir.filePath("prazdny.pdf"), {});
    QString err;
    EXPECT_FALSE(empty.finish(&err));
    EXPECT_FALSE(QFile::exists(dir.filePath("prazdny.pdf")));
}

TEST(ReportExport, ProgressIsReportedAndCanStopAnExport)
{
    QTemporaryDir dir;
    std::vector<int> percents;
    ExportOptions o;
    o.progress = [&](const ProgressInfo& p) {
        percents.push_back(p.percent);
        return true;
    };
    ASSERT_TRUE(writePdf(sample(), dir.filePath("a.pdf"), o));
    // Whole percents after each of three pages, rounded down: 100 / 3 gives 33 and 200 / 3 gives
    // 66.
    EXPECT_EQ(percents, (std::vector<int>{33, 66, 100}));

    // Returning false asks the export to stop. Page 1 is let through and page 2 refused, so the
    // stop comes in the middle of the document.
    o.progress = [](const ProgressInfo& p) { return p.page < 2; };
    QString err;
    for (const char* name : {"b.pdf", "b.htm", "b.doc"}) {
        const QString path = dir.filePath(name);
        const bool ok = QString(name).endsWith("pdf")   ? writePdf(sample(), path, o, &err)
                        : QString(name).endsWith("htm") ? writeHtml(sample(), path, o, &err)
                                                        : writeRtf(sample(), path, o, &err);
        EXPECT_FALSE(ok) << name;
        EXPECT_FALSE(QFile::exists(path)) << "a stopped export leaves no file: " << name;
    }
    // The default options have no progress callback, so this failure comes from the path and not
    // from a stop.
    EXPECT_FALSE(writePdf(sample(), "/nonexistent/dir/x.pdf", {}, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("není přístupný")));
}

TEST(ReportExport, ImageOfAPageShowsItsItems)
{
    // Pages are counted from 0 here, unlike in the export range. At 72 dpi a pixel is one point,
    // which gives 595 x 842.
    const QImage img = renderPage(sample(), 0, 72);
    ASSERT_EQ(img.size(), QSize(595, 842));
    // The box's left edge at 0.4 in and the text inside it are dark; the margin is white.
    int edge = 255;
    // The edge at 0.4 in falls on 28.8 pixels, so the darkest of the columns around it is taken.
    // The pen is about 0.7 pixel wide and may be blended with white, hence a limit of 160 and not
    // black.
    for (int x = 27; x <= 30; ++x)
        edge = std::min(edge, qGray(img.pixel(x, 40)));
    EXPECT_LT(edge, 160);
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
    int dark = 0;
    // The first text's rectangle starts at 5000 units, or 36 pixels, and is about 12 pixels high.
    // The area searched stays inside the box, so its edges do not add to the count.
    for (int x = 36; x < 320; ++x)
        for (int y = 36; y < 48; ++y)
            dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100) << "the first line of text is drawn";
}

TEST(ReportExport, BatchWritesEachFileWithItsOwnTextAndPassword)
{
    QTemporaryDir dir;
    for (const char* password : {"prvni", "druhe"}) {
        ExportOptions o;
        o.userPassword = QString::fromLatin1(password);
        // The password in these options applies to the files added without one of their own.
        PdfBatch batch(o, 4);
        for (int i = 0; i < 12; ++i) {
            PageList one = sample();
            one.pages.resize(1);
            one.pages[0].items[0].text = QStringLiteral("Zaměstnanec číslo %1").arg(i);
            batch.add(std::move(one), dir.filePath(QStringLiteral("%1_%2.pdf").arg(password).arg(i)));
        }
        QString err;
        ASSERT_TRUE(batch.finish(&err)) << err.toStdString();
    }
    // The first, a middle and the last file stand for the twelve of each batch.
    for (int i : {0, 7, 11}) {
        for (const char* password : {"prvni", "druhe"}) {
            const QString path = dir.filePath(QStringLiteral("%1_%2.pdf").arg(password).arg(i));
            const Result r = runTool("pdftotext", {"-enc", "UTF-8", "-upw", password, path, "-"});
            EXPECT_EQ(r.code, 0) << path.toStdString();
            // The line end after the number keeps a longer number that begins with the same digits
            // from matching.
            EXPECT_TRUE(r.out.contains(QStringLiteral("Zaměstnanec číslo %1\n").arg(i))) << r.out.toStdString();
            const char* other = QByteArray(password) == "prvni" ? "druhe" : "prvni";
            EXPECT_NE(runTool("pdftotext", {"-upw", other, path, "-"}).code, 0) << "another batch's password";
        }
    }
    // Passwords of each file's own, alternating on the batch's threads; an empty one leaves the
    // file open.
    {
        PdfBatch batch({}, 4);
        for (int i = 0; i < 9; ++i) {
            PageList one = sample();
            one.pages.resize(1);
            // Files 2, 5 and 8 get no password. The others get one with their own number, used as
            // both user and owner password.
            const QString pw = i % 3 == 2 ? QString() : QStringLiteral("heslo%1").arg(i);
            batch.add(std::move(one), dir.filePath(QStringLiteral("own_%1.pdf").arg(i)), pw, pw);
        }
        QString err;
        ASSERT_TRUE(batch.finish(&err)) << err.toStdString();
    }
    for (int i = 0; i < 9; ++i) {
        const QString path = dir.filePath(QStringLiteral("own_%1.pdf").arg(i));
        SCOPED_TRACE(path.toStdString());
        if (i % 3 == 2) {
            EXPECT_EQ(runTool("qpdf", {"--requires-password", path}).code, 2);
            continue;
        }
        EXPECT_EQ(runTool("pdftotext", {"-upw", QStringLiteral("heslo%1").arg(i), path, "-"}).code, 0);
        // Tries the next number: own_0.pdf must refuse heslo1, which belongs to own_1.pdf. A
        // password mixed up between files written at the same time would be noticed here.
        EXPECT_NE(runTool("pdftotext", {"-upw", QStringLiteral("heslo%1").arg((i + 1) % 9), path, "-"}).code, 0);
    }
    PdfBatch failing({});
    // The path cannot be written, and the failure of a single file must come out of finish()
    // together with a message.
    failing.add(sample(), "/nonexistent/dir/x.pdf");
    QString err;
    EXPECT_FALSE(failing.finish(&err));
    EXPECT_FALSE(err.isEmpty());
}

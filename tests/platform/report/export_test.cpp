// Exports of a page list, checked with their peers: qpdf, pdfinfo and pdftotext for PDF.

#include "platform/report/render.h"
#include "platform/report/runner.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::report;

namespace {

struct Result {
    int code = -1;
    QString out;
};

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
    pl.width = 82677;
    pl.height = 116929;
    for (int n = 1; n <= 3; ++n) {
        Page p;
        Item t;
        t.rect = QRect(5000, 5000, 40000, 1700);
        t.text = QStringLiteral("Výplatní páska – Žluťoučký kůň, strana %1").arg(n);
        p.items.push_back(t);
        t.rect = QRect(5000, 7000, 20000, 1700);
        t.text = QStringLiteral("Částka k výplatě: 18 763,50");
        t.font = {QStringLiteral("Courier New"), 10, true, false};
        t.align = Align::Right;
        p.items.push_back(t);
        Item line;
        line.kind = Item::Kind::Line;
        line.rect = QRect(5000, 9000, 40000, 0);
        p.items.push_back(line);
        Item box = line;
        box.kind = Item::Kind::Box;
        box.rect = QRect(4000, 4000, 42000, 6000);
        p.items.push_back(box);
        pl.pages.push_back(p);
    }
    return pl;
}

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
    o.userPassword = QStringLiteral("tajne123");
    o.ownerPassword = QStringLiteral("vlastnik");
    o.range = {2, 3};
    ASSERT_TRUE(writePdf(sample(), locked, o, &err)) << err.toStdString();

    const Result info = runTool("pdfinfo", {plain});
    EXPECT_EQ(info.code, 0);
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+3"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << info.out.toStdString();
    const Result fonts = runTool("pdffonts", {plain});
    EXPECT_TRUE(fonts.out.contains("LiberationSans")) << fonts.out.toStdString();
    EXPECT_TRUE(fonts.out.contains("LiberationMono")) << fonts.out.toStdString();
    EXPECT_FALSE(fonts.out.contains(QRegularExpression(" no  +no "))) << "every font embedded: " << fonts.out.toStdString();
    const Result text = runTool("pdftotext", {"-enc", "UTF-8", plain, "-"});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Výplatní páska – Žluťoučký kůň, strana 1"))) << text.out.toStdString();

    EXPECT_EQ(runTool("qpdf", {"--requires-password", plain}).code, 2) << "not encrypted";
    EXPECT_EQ(runTool("qpdf", {"--requires-password", locked}).code, 0) << "needs a password";
    EXPECT_NE(runTool("pdftotext", {locked, "-"}).code, 0);
    EXPECT_NE(runTool("pdftotext", {"-upw", "spatne", locked, "-"}).code, 0);
    const Result opened = runTool("pdftotext", {"-enc", "UTF-8", "-upw", "tajne123", locked, "-"});
    EXPECT_EQ(opened.code, 0);
    EXPECT_TRUE(opened.out.contains(QStringLiteral("Částka k výplatě: 18 763,50"))) << opened.out.toStdString();
    EXPECT_TRUE(opened.out.contains(QStringLiteral("strana 2")));
    EXPECT_FALSE(opened.out.contains(QStringLiteral("strana 1"))) << "the range starts at page 2";
    const Result encryption = runTool("qpdf", {"--password=vlastnik", "--show-encryption", locked});
    EXPECT_TRUE(encryption.out.contains("AESv3")) << encryption.out.toStdString();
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
    EXPECT_EQ(rtf.count("\\page"), 0);
    bool ascii = true;
    for (char c : rtf)
        ascii = ascii && uchar(c) < 0x80;
    EXPECT_TRUE(ascii);
    const QByteArray all = rtfBytes(sample(), {});
    EXPECT_EQ(all.count("\\page\n"), 2);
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
    EXPECT_EQ(percents, (std::vector<int>{33, 66, 100}));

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
    EXPECT_FALSE(writePdf(sample(), "/nonexistent/dir/x.pdf", {}, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("není přístupný")));
}

TEST(ReportExport, ImageOfAPageShowsItsItems)
{
    const QImage img = renderPage(sample(), 0, 72);
    ASSERT_EQ(img.size(), QSize(595, 842));
    // The box's left edge at 0.4 in and the text inside it are dark; the margin is white.
    int edge = 255;
    for (int x = 27; x <= 30; ++x)
        edge = std::min(edge, qGray(img.pixel(x, 40)));
    EXPECT_LT(edge, 160);
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
    int dark = 0;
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
    for (int i : {0, 7, 11}) {
        for (const char* password : {"prvni", "druhe"}) {
            const QString path = dir.filePath(QStringLiteral("%1_%2.pdf").arg(password).arg(i));
            const Result r = runTool("pdftotext", {"-enc", "UTF-8", "-upw", password, path, "-"});
            EXPECT_EQ(r.code, 0) << path.toStdString();
            EXPECT_TRUE(r.out.contains(QStringLiteral("Zaměstnanec číslo %1\n").arg(i))) << r.out.toStdString();
            const char* other = QByteArray(password) == "prvni" ? "druhe" : "prvni";
            EXPECT_NE(runTool("pdftotext", {"-upw", other, path, "-"}).code, 0) << "another batch's password";
        }
    }
    PdfBatch failing({});
    failing.add(sample(), "/nonexistent/dir/x.pdf");
    QString err;
    EXPECT_FALSE(failing.finish(&err));
    EXPECT_FALSE(err.isEmpty());
}

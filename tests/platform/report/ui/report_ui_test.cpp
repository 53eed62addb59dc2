// Printing a page list and the preview window.

#include "platform/report/ui/preview.h"
#include "platform/report/ui/print.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo::report;

namespace {

// Each page carries one text with its own number, counted from 1, so text extracted from the
// output tells which pages were printed and how often. pages(3) gives "Strana číslo 1" to "Strana
// číslo 3".
PageList pages(int count)
{
    PageList pl;
    for (int n = 1; n <= count; ++n) {
        Page p;
        Item t;
        t.rect = QRect(5000, 5000, 40000, 1700);
        t.text = QStringLiteral("Strana číslo %1").arg(n);
        p.items.push_back(t);
        pl.pages.push_back(p);
    }
    return pl;
}

// The caption must match in full; one that no button bears gives nullptr.
QPushButton* button(QWidget& w, const QString& text)
{
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

}  // namespace

TEST(ReportPrint, CopiesAndAReversedRangeInOneJob)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tisk.pdf");
    {
        // The printer lives in an inner block, so it is gone before pdftotext opens the file it
        // wrote.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QString err;
        // Two copies of the range 5 to 3. The checks below want page 5 twice and neither 4 nor 3,
        // so a reversed range comes down to its first page and is not turned into 3 to 5.
        ASSERT_TRUE(printPages(pages(8), printer, 2, {5, 3}, &err)) << err.toStdString();
    }
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", path, "-"});
    // This is also false when pdftotext could not be started, so a machine without the tool fails
    // here and not at the text checks.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(text.count(QStringLiteral("Strana číslo 5")), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Strana číslo 4")));
    EXPECT_FALSE(text.contains(QStringLiteral("Strana číslo 3")));

    // A landscape page list prints on a turned sheet.
    const QString wide = dir.filePath("siroka.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(wide);
        PageList l = pages(1);
        std::swap(l.width, l.height);
        ASSERT_TRUE(printPages(l, printer, 1, {}));
    }
    QProcess info;
    info.start("pdfinfo", {wide});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // A4 is about 595 x 842 points, so a turned sheet is 842 x 595. The pattern also takes 841
    // with decimals, as in 841.89.
    EXPECT_TRUE(out.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595"))) << out.toStdString();
}

TEST(ReportPreview, StepsZoomsAndPrints)
{
    PreviewWindow w(pages(3), QStringLiteral("Náhled tiskové sestavy - r0test"));
    int printed = 0;
    // Adding up page counts checks two things at once: 3 at the end means one call with the whole
    // list, while a second call would make it 6.
    w.setPrintHandler([&](const PageList& pl) { printed += pl.pageCount(); });
    w.show();
    QApplication::processEvents();
    auto* status = [&]() -> QLabel* {
        for (auto* l : w.findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Strana")))
                return l;
        return nullptr;
    }();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QStringLiteral("Strana 1 z 3"));
    EXPECT_FALSE(button(w, QStringLiteral("Předchozí"))->isEnabled());
    QTest::mouseClick(button(w, QStringLiteral("Další")), Qt::LeftButton);
    QTest::mouseClick(button(w, QStringLiteral("Další")), Qt::LeftButton);
    // page() counts from 0 and the label from 1, so two steps from the start give 2 here and
    // "Strana 3 z 3" below.
    EXPECT_EQ(w.page(), 2);
    EXPECT_EQ(status->text(), QStringLiteral("Strana 3 z 3"));
    EXPECT_FALSE(button(w, QStringLiteral("Další"))->isEnabled());
    QTest::mouseClick(button(w, QStringLiteral("První")), Qt::LeftButton);
    EXPECT_EQ(w.page(), 0);
    auto* zoom = w.findChild<QComboBox*>(QStringLiteral("zoom"));
    // Changing the index in code emits the same change signal as a choice by the user. Entry 4 is
    // the one for 200.
    zoom->setCurrentIndex(4);
    EXPECT_EQ(w.zoom(), 200);
    QTest::mouseClick(button(w, QStringLiteral("Tisk")), Qt::LeftButton);
    EXPECT_EQ(printed, 3);
    if (qEnvironmentVariableIsSet("DUFO_SHOT"))
        w.grab().save(qEnvironmentVariable("DUFO_SHOT"));
}

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // It lets the window tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

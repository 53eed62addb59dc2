// bench_report: 1,000 one-page documents from a payslip-sized layout, to one PDF and to 1,000
// separate password-protected PDFs. Prints the times and the time per page.

#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace dufo;
using namespace dufo::report;

namespace {

Layout payslip()
{
    Layout l;
    l.name = QStringLiteral("Výplatní páska");
    l.detail.height = 60000;
    auto add = [&](ObjectKind kind, int x, int y, const QString& text, const QString& picture = {}) {
        Object o;
        o.kind = kind;
        o.x = x;
        o.y = y;
        o.width = kind == ObjectKind::Line ? 70000 : 18000;
        o.height = kind == ObjectKind::Line ? 0 : 1700;
        o.text = text;
        o.picture = picture;
        o.align = picture.isEmpty() ? Align::Left : Align::Right;
        l.detail.objects.push_back(o);
    };
    add(ObjectKind::Text, 5000, 0, QStringLiteral("Výplatní páska za měsíc"));
    add(ObjectKind::Field, 30000, 0, QStringLiteral("M.OBDOBI"));
    add(ObjectKind::Field, 5000, 2000, QStringLiteral("ALLTRIM(CPRI) + ' ' + ALLTRIM(CJME)"));
    add(ObjectKind::Line, 5000, 4000, {});
    const char* labels[] = {"Hrubá mzda", "Sociální pojištění", "Zdravotní pojištění", "Záloha na daň",
                            "Sleva na poplatníka", "Čistá mzda", "Srážky", "K výplatě"};
    for (int i = 0; i < 8; ++i) {
        add(ObjectKind::Text, 5000, 5000 + i * 2000, QString::fromUtf8(labels[i]));
        add(ObjectKind::Field, 40000, 5000 + i * 2000, QStringLiteral("CASTKA * %1 / 8").arg(8 - i),
            QStringLiteral("999 999.99"));
    }
    for (int i = 0; i < 20; ++i) {
        add(ObjectKind::Field, 5000 + (i % 2) * 35000, 23000 + (i / 2) * 2000, QStringLiteral("STR(%1) + ' ' + CPRI").arg(i));
    }
    Object box;
    box.kind = ObjectKind::Box;
    box.x = 4000;
    box.width = 72000;
    box.height = 45000;
    l.detail.objects.push_back(box);
    return l;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = (argc > 1 && QByteArray(argv[1]) == "--quick") ? 50 : 1000;
    DataSessions sessions;
    WorkArea* area = sessions.defaultSession().createCursor(
        "VYPL", {{"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CASTKA", 'N', 10, 2}});
    area->append({{0, Value("Nováková")}, {1, Value("Jana")}, {2, Value(Decimal(31250))}});
    expr::Variables vars;
    vars.set("OBDOBI", Value("03/2025"));
    const Layout layout = payslip();
    RunInput in;
    in.session = &sessions.defaultSession();
    in.driving = area;
    in.scope = &vars;
    QTemporaryDir dir;

    auto runOne = [&](int i) {
        area->goTop();
        area->replace(0, Value(QStringLiteral("Zaměstnanec %1").arg(i)));
        area->replace(2, Value(Decimal(20000 + i)));
        ReportError err;
        auto pages = runReport(layout, in, &err);
        if (!pages) {
            std::fprintf(stderr, "%s\n", qPrintable(err.toString()));
            std::exit(1);
        }
        return std::move(*pages);
    };

    QElapsedTimer t;
    t.start();
    PageList all;
    for (int i = 0; i < count; ++i)
        appendPages(all, runOne(i));
    QString err;
    if (!writePdf(all, dir.filePath("vse.pdf"), {}, &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    const qint64 one = t.elapsed();
    std::printf("%d documents to one PDF: %lld ms (%.2f ms per page)\n", count, one, double(one) / count);

    t.restart();
    ExportOptions o;
    o.userPassword = QStringLiteral("heslo");
    PdfBatch batch(o);
    for (int i = 0; i < count; ++i)
        batch.add(runOne(i), dir.filePath(QStringLiteral("p%1.pdf").arg(i)));
    if (!batch.finish(&err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    const qint64 many = t.elapsed();
    std::printf("%d documents to %d password-protected PDFs: %lld ms (%.2f ms per page)\n", count, count, many,
                double(many) / count);
    return 0;
}

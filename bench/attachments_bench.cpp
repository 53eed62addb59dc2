// The 2025 attachment of a sickness claim as " export do XML" writes it: the document built from
// the record (gen_xml_n25), checked against the administration's schema NEMPRI25.xsd and written
// by the checked write, the save question answered at once. Each round writes the file anew; the
// figures are the median and the worst round of the document alone, of the document and its
// schema check, and of the whole export. The goal is below 50 ms for the whole export.
//   bench_attachments [--quick] [--rounds 100]

#include "sickness/attachments/nem_pril.h"
#include "bench/sample_bench.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/schema_check.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace dufo;

namespace {

struct Figure {
    double median = 0, worst = 0;
};

Figure timed(int rounds, const std::function<bool()>& step, bool& ok)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds && ok; ++i) {
        QElapsedTimer t;
        t.start();
        ok = step();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? Figure{} : Figure{ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    int rounds = 100;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            rounds = 10;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
    }

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    if (!bench::openSampleCompany(app, tmp.path(), 10, 202503, {"NEM_PRIL", "PRAC_CSSZ"}))
        return 1;
    DataSession& s = app.vq->session();
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    dod->replace(u"OSSZ_DEP", Value(Decimal(150)));
    dod->replace(u"DVARS", Value(Decimal(1234567890)));
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    prac->goTop();

    // As the sick-pay item window prepares a sickness claim of the first employee.
    auto pril = sickness::nem_pril::create(app, s);
    if (!pril)
        return 1;
    pril->nova();
    pril->druh = 1;
    pril->ccis = prac->value(u"CCIS")->integer();
    pril->datod = QDate(2025, 3, 3);
    pril->cislo_pn = QStringLiteral("EA1234567");
    pril->pden_ano = true;
    pril->pden_hod = Decimal::parse(u"7.5").value();
    pril->pden_delka = 8;
    pril->pracovnik();
    pril->rod_cislo = QStringLiteral("855101/1234");
    pril->dr_cinnosti = QStringLiteral("1");
    pril->vyp_prum();
    // Twelve months of bases, whatever the generated company has stored.
    WorkArea* zakl = pril->prilZakl();
    zakl->table().zap();
    for (int p : {202403, 202404, 202405, 202406, 202407, 202408, 202409, 202410, 202411, 202412, 202501, 202502}) {
        rec::PRIL_ZAKL z;
        z.obdobi = p;
        z.zaklad = Decimal::parse(u"31250.50").value();
        rec::append(*zakl, z);
    }
    pril->robd_od = QDate(2024, 3, 1);
    pril->robd_do = QDate(2025, 2, 28);
    pril->ucet_h = true;

    const QString target = QDir(tmp.path()).filePath(QStringLiteral("priloha.xml"));
    dialogs.fileNext(target);
    bool ok = pril->gen_xml_n25();
    if (!ok) {
        std::fprintf(stderr, "the attachment was not written: %s\n", qPrintable(dialogs.lastText()));
        return 1;
    }
    const QByteArray document = pril->xml;
    const Figure build = timed(rounds, [&] { return !sickness::nempri25Xml({*pril, *pril, pril->zakladyRows(),
                                                                          CompanySettings::read(*dod), app.uz_datum})
                                                         .bytes.isEmpty(); }, ok);
    const Figure check = timed(rounds, [&] { return authority::checkAgainstSchema(document, QStringLiteral("NEMPRI25.xsd")).valid; }, ok);
    const Figure whole = timed(rounds, [&] {
        dialogs.fileNext(target);
        return pril->gen_xml_n25();
    }, ok);
    if (!ok) {
        std::fprintf(stderr, "a round failed: %s\n", qPrintable(dialogs.lastText()));
        return 1;
    }
    std::printf("NEMPRI25 attachment of a sickness claim, %d rounds (%lld bytes)\n", rounds, qlonglong(document.size()));
    std::printf("  %-40s median %7.2f ms, worst %7.2f ms\n", "document built", build.median, build.worst);
    std::printf("  %-40s median %7.2f ms, worst %7.2f ms\n", "schema check", check.median, check.worst);
    std::printf("  %-40s median %7.2f ms, worst %7.2f ms (goal < 50 ms)\n", "built, checked and written", whole.median,
                whole.worst);
    return 0;
}

// Registration files as their windows write them. onzBatch: a batch of 500 ONZ notices of the
// 2022 layout opened from CSSZP, each notice checked and written by the notice record, the whole
// document checked against the administration's schema ONZ2022 and written by the checked write,
// the save question answered at once. The figures are the median and the worst round; the goal
// is below 1 s for the whole export.
//   bench_registrations [--quick] [--rounds 10] [--notices 500]

#include "cssz/batch/onz_batch.h"
#include "cssz/cssz.h"
#include "payroll/tables/table_rows.h"
#include "records/psc.h"
#include "settings/company_settings.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/schema_check.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace dufo;

namespace {

// A company whose CSSZP holds one batch of `notices` start notices, each valid for the schema.
bool prepare(AppState& app, ui::ScriptedDialogs& dialogs, const QString& root, int notices)
{
    if (!sample::prepareInstallation(app, root))
        return false;
    app.dialogs = &dialogs;
    // The company is made without employees; the one the notices speak of is appended below, so
    // its field values are fixed here.
    sample::CompanyOptions o;
    o.employees = 0;
    o.period = 202503;
    if (!sample::makeCompany(app, o, nullptr, nullptr) || !sample::openCompany(app, nullptr))
        return false;
    for (const char* t : {"PRAC_CSSZ", "CSSZ", "CSSZP"})
        if (!openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}))
            return false;
    DataSession& s = app.vq->session();
    auto area = [&](const char* a) { return s.area(QString::fromLatin1(a)); };
    WorkArea* dod = area("DOD");
    dod->goTop();
    // replace works on the current row, hence the goTop before it. The ampersand and the accented
    // letters mean that the written XML needs escaping and a proper encoding.
    dod->replace({{dod->fieldIndex(u"OSSZ_DEP"), Value(Decimal(601))}, {dod->fieldIndex(u"DVARS"), Value(Decimal(12345678))},
                  {dod->fieldIndex(u"DICO"), Value(QStringLiteral("25596641"))},
                  {dod->fieldIndex(u"DNA1"), Value(QStringLiteral("Novák & syn"))},
                  {dod->fieldIndex(u"DOBE"), Value(QStringLiteral("Hradec Králové"))},
                  {dod->fieldIndex(u"DULIC"), Value(QStringLiteral("12"))},
                  {dod->fieldIndex(u"ZKR_FM"), Value(QStringLiteral("ABC"))}});
    app.uz_datum = QDate(2025, 3, 7);
    // The number 1 ties the rows together: CCIS 1 here and in PRAC_CSSZ is the employee napln(1)
    // asks for, and CPOJ 1 matches JCIS 1 of the POJ row.
    appendRow(*area("PRAC"), FieldRow()
                                 .with(u"CCIS", Value(Decimal(1)))
                                 .with(u"CRODC", Value(QStringLiteral("800101/1238")))
                                 .with(u"CPRI", Value(QStringLiteral("Novák")))
                                 .with(u"CJME", Value(QStringLiteral("Jan")))
                                 .with(u"CRPRI", Value(QStringLiteral("Novák")))
                                 .with(u"CNAR", Value(QDate(1980, 1, 1)))
                                 .with(u"CSTAV", Value(QStringLiteral("ženatý")))
                                 .with(u"CSTATP", Value(QStringLiteral("CZ")))
                                 .with(u"CULI", Value(QStringLiteral("Dlouhá")))
                                 .with(u"CULIC", Value(QStringLiteral("1234")))
                                 .with(u"CPSC", Value(Decimal(50002)))
                                 .with(u"COBE", Value(QStringLiteral("Hradec Králové")))
                                 .with(u"CDATZ", Value(QDate(2025, 2, 1)))
                                 .with(u"CPOJ", Value(Decimal(1))));
    appendRow(*area("PRAC_CSSZ"), FieldRow()
                                      .with(u"CCIS", Value(Decimal(1)))
                                      .with(u"CNARM", Value(QStringLiteral("Jičín")))
                                      .with(u"JB_REL", Value(QStringLiteral("1")))
                                      .with(u"JB_PER", Value(QStringLiteral("CZ"))));
    appendRow(*area("POJ"), FieldRow().with(u"JCIS", Value(Decimal(1))).with(u"JKOD", Value(Decimal(111))));
    area("PRAC")->setOrder(QStringLiteral("CCIS"));
    area("PRAC_CSSZ")->setOrder(QStringLiteral("CCIS"));
    WorkArea* cssz = area("CSSZ");
    WorkArea* csszp = area("CSSZP");
    // Without buffering, the appended rows and what uloz puts into them need no separate write
    // call before onzBatch reads the tables.
    cssz->setBuffering(Buffering::None);
    csszp->setBuffering(Buffering::None);
    // DAVKA 1 and VERZE 3 come back in z.davka and z.verze below; readBatch in onzBatch asks for
    // batch 1 and relies on this row.
    cssz->append({{cssz->fieldIndex(u"DAVKA"), Value(Decimal(1))}, {cssz->fieldIndex(u"VERZE"), Value(Decimal(3))}});
    onz::cssz z(app, s);
    // z is filled once from employee 1 and then stored again for each notice, so the notices
    // differ in prac alone.
    if (!z.napln(1))
        return false;
    z.act = Decimal(1);
    z.davka = Decimal(1);
    z.verze = Decimal(3);
    z.cla_pos = QStringLiteral("Hrade");
    // Counting down leaves CSSZP in falling order of prac: with 500 notices the first row gets 500
    // and the last gets 1. uloz writes into the row just appended, so it runs only after
    // appendBlank has succeeded.
    for (int k = notices; k >= 1; --k) {
        z.prac = Decimal(k);
        if (!csszp->appendBlank() || !z.uloz(*csszp))
            return false;
    }
    dialogs.clear();
    return true;
}

}  // namespace

// The batch opened from CSSZP and exported; false when the file was not written.
static bool onzBatch(AppState& app, ui::ScriptedDialogs& dialogs, onz::cssz& z, const QString& target)
{
    DataSession& s = app.vq->session();
    // The work table is made anew in each round, so a round starts from the batch's rows in CSSZP
    // and not from what the last round left behind.
    WorkArea* pom1 = cssz::createPom1(s);
    if (!pom1 || !cssz::loadBatch(*s.area(QStringLiteral("CSSZP")), 1, *pom1))
        return false;
    // The result is dereferenced at once, so batch 1 must exist in CSSZ; prepare() appended it.
    cssz::Batch b = *cssz::readBatch(*s.area(QStringLiteral("CSSZ")), 1);
    const CompanySettings dod = CompanySettings::read(*s.area(QStringLiteral("DOD")));
    // The answer to the save question has to be queued before exportBatch asks it; one call of
    // onzBatch queues one answer.
    dialogs.fileNext(target);
    return cssz::exportBatch(app, dod, *s.area(QStringLiteral("CSSZ")), *pom1, b, cssz::recordWriter(z));
}

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    int rounds = 10;
    int notices = 500;
    for (int i = 1; i < argc; ++i) {
        // A later option wins over an earlier one: --quick --rounds 5 gives 5 rounds, the reverse
        // order gives 2. Text that is not a number reads as 0 and is raised to 1.
        if (std::strcmp(argv[i], "--quick") == 0)
            rounds = 2;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--notices") == 0 && i + 1 < argc)
            notices = std::max(1, std::atoi(argv[++i]));
    }
    // Declared before app, the folder is destroyed after it, so the tables are let go before their
    // files are deleted.
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    if (!prepare(app, dialogs, dir.path(), notices)) {
        std::fprintf(stderr, "bench_registrations: the company could not be prepared\n");
        return 1;
    }
    if (!authority::shippedSchemas().contains(cssz::kOnzSchema))
        std::fprintf(stderr, "bench_registrations: the program carries no %s, the batch goes unchecked\n",
                     qPrintable(cssz::kOnzSchema));
    onz::cssz z(app, app.vq->session());
    const QString target = dir.filePath(QStringLiteral("onz.XML"));
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        // Without this removal the file of an earlier round would pass the exists check below and
        // hide a round that wrote nothing. It happens before the clock starts.
        QFile::remove(target);
        QElapsedTimer t;
        t.start();
        if (!onzBatch(app, dialogs, z, target) || !QFile::exists(target)) {
            std::fprintf(stderr, "bench_registrations: the batch was not written: %s\n", qPrintable(dialogs.lastText()));
            return 1;
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Sorting puts the worst round last. The median is the element at size / 2: of 10 rounds the
    // sixth, of the 2 rounds of --quick the second, which is also the worst.
    std::sort(ms.begin(), ms.end());
    std::printf("onzBatch: %d notices opened, checked, written, validated against %s and saved: median %.1f ms, worst %.1f ms"
                " (goal < 1000 ms), %lld bytes\n",
                notices, qPrintable(cssz::kOnzSchema), ms[ms.size() / 2], ms.back(), qint64(QFile(target).size()));
    return 0;
}

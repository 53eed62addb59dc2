// The payslip of one employee.
#include "monthly/mesdata/payslip.h"

#include "payroll/run/payroll_run.h"
#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/period.h"
#include "records/prac.h"
#include "records/slm.h"
#include "records/vyplaty.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>

#include <algorithm>

namespace dufo::mesdata {

using VypF = rec::VYPLATY::F;
using SlmF = rec::SLM::F;
using PracF = rec::PRAC::F;

// Produces the payslip of one employee: runs the payroll for him alone, copies the printable
// result rows into the cursor POM with their centre, insurer and group, links that cursor to the
// master tables and prints it. The layout is a user's own one when its file is found, otherwise a
// built-in one chosen by year: without two per page, 2020 gives R0PASKYS, 2021 R0PASKY2021 and
// later years R0PASKY. The steps of tiskPasky depend on each other, and a failure ends it before
// printing.
QString payslipLayout(int period, bool twoPerPage)
{
    const QString prefix = twoPerPage ? QStringLiteral("R2PASKY") : QStringLiteral("R0PASKY");
    // By the year, so that the year's close (month 13) prints as its months do.
    const int year = Period(period).year();
    if (year < 2021)
        return prefix + QLatin1Char('S');
    if (year == 2021)
        return prefix + QStringLiteral("2021");
    return prefix;
}

QString choosePayslipLayout(const AppState& app, int period, bool twoPerPage)
{
    const QString user = twoPerPage ? QStringLiteral("PASKA2") : QStringLiteral("PASKA1");
    // The start folder comes before the search path, and the first folder with a json file of the
    // user's layout name decides. The name is returned without its folder; the file found serves
    // only as proof that the layout exists.
    QStringList folders{app.startFolder};
    folders += app.searchPath;
    for (const QString& f : folders) {
        if (f.isEmpty())
            continue;
        const auto base = paths::resolveExisting(f, app.startFolder);
        if (!base)
            continue;
        if (const auto file = paths::resolveExisting(user, *base, QStringLiteral("json")); file && QFileInfo(*file).isFile())
            return user;
    }
    return payslipLayout(period, twoPerPage);
}

std::shared_ptr<expr::Variables> payslipVariables(int period, std::shared_ptr<expr::Variables> into)
{
    // A given set is extended and returned, so its other variables survive; a new one is made only
    // when none is passed.
    if (!into)
        into = std::make_shared<expr::Variables>();
    into->set(QStringLiteral("obdobiX"), Value(Decimal(period)));
    into->set(QStringLiteral("pocet_dnum"), Value(Decimal(pracdnu(period))));
    return into;
}

// The tests run upward, so each needs only its upper bound. 600 and 900 have groups of their own:
// 599 gives 3, 600 gives 4, 601 to 899 give 5, 900 gives 9, and anything above falls back to 5.
int payslipGroup(int c)
{
    if (c < 400)
        return 1;
    if (c < 500)
        return 2;
    if (c < 600)
        return 3;
    if (c == 600)
        return 4;
    if (c == 900)
        return 9;
    return 5;
}

bool tiskPasky(AppState& app, DataSession& session, qint64 ccis, bool print)
{
    // 1. The run for him alone.
    if (!vyplaty(app, session, app.obdobi, EmployeeRange::one(EmployeeNumber(ccis))))
        return false;
    // 2. The tables of the payslip.
    if (!openTable(app, QStringLiteral("PRAC"), {.alias = QStringLiteral("PRAC0"), .again = true})
        || !openTable(app, QStringLiteral("STR"))
        || !openTable(app, QStringLiteral("POJ")))
        return false;
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    WorkArea* str = session.area(QStringLiteral("STR"));
    WorkArea* poj = session.area(QStringLiteral("POJ"));
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!vyplaty || !prac0 || !str || !poj || !slm)
        return false;
    // The relations set later name only a field of POM and a target area, so they find their
    // records through the orders chosen here.
    prac0->setOrder(QStringLiteral("CCIS"));
    str->setOrder(QStringLiteral("SCIS"));
    poj->setOrder(QStringLiteral("JCIS"));
    slm->setOrder(QStringLiteral("LCIS"));

    // 3.-4. The rows with the employee's centre and insurer, their group, the printed ones only.
    std::vector<FieldRow> rows;
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        FieldRow r = rowOf(*vyplaty);
        const int c = static_cast<int>(r.integer(VypF::dslm));
        if (c <= 0)
            continue;
        // A component that SLM marks as not printed is dropped. One missing from SLM has no such
        // mark and stays in.
        if (seekInTag(*slm, QStringLiteral("LCIS"), Value(Decimal(c)))
            && rec::get(*slm, SlmF::lnetisk))
            continue;
        // When the employee isn't found, the row keeps the centre and insurer it came with.
        if (seekInTag(*prac0, QStringLiteral("CCIS"), Value(Decimal(r.integer(VypF::dprac))))) {
            r.set(VypF::dstr, prac0->value(PracF::cstr).value_or(Value()));
            r.set(VypF::dpoj, prac0->value(PracF::cpoj).value_or(Value()));
        }
        r.with(u"SKUP", Value(Decimal(payslipGroup(c)))).with(u"DTISK", Value(true));
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const FieldRow& a, const FieldRow& b) {
        // The first field that differs decides: centre, then employee, then component. Rows equal
        // in all three keep the order of the run.
        for (const char16_t* f : {u"DSTR", u"DPRAC", u"DSLM"}) {
            const qint64 x = a.integer(f), y = b.integer(f);
            if (x != y)
                return x < y;
        }
        return false;
    });
    // The field list and the rows are copied while VYPLATY is open, since it is closed before POM
    // is created. Its pointer must not be used after that.
    QList<FieldDef> fields = vyplaty->fields();
    fields << FieldDef{QStringLiteral("SKUP"), 'N', 1, 0} << FieldDef{QStringLiteral("DTISK"), 'L', 1, 0};
    if (!app.vq->closeReported(session, QStringLiteral("VYPLATY"), QStringLiteral("TISK_PASKY"))
        || !app.vq->closeReported(session, QStringLiteral("POM"), QStringLiteral("TISK_PASKY")))
        return false;
    WorkArea* pom = session.createCursor(QStringLiteral("POM"), fields);
    if (!pom)
        return false;
    for (const FieldRow& r : rows)
        appendRow(*pom, r);

    // 5.-6. Related and printed.
    pom->setRelation(QStringLiteral("DSTR"), *str);
    pom->setRelation(QStringLiteral("DSLM"), *slm);
    pom->setRelation(QStringLiteral("DPRAC"), *prac0);
    pom->setRelation(QStringLiteral("DPOJ"), *poj);
    pom->goTop();
    session.select(QStringLiteral("POM"));
    bool printed = false;
    // Without printing, POM and PRAC0 stay open with their relations set, and the call returns
    // true.
    if (print) {
        print::PrintContext context;
        context.variables = payslipVariables(app.obdobi.toInt());
        printed = print::tiskw(app, choosePayslipLayout(app, app.obdobi.toInt()), context);
        // The close stands before the test of printed, so both cursors are closed even when
        // printing failed; the other way round, a failed print would skip them.
        printed = app.vq->closeReported(session, QStringLiteral("POM"), QStringLiteral("TISK_PASKY")) && printed;
        printed = app.vq->closeReported(session, QStringLiteral("PRAC0"), QStringLiteral("TISK_PASKY")) && printed;
    }
    return print ? printed : true;
}

}  // namespace dufo::mesdata

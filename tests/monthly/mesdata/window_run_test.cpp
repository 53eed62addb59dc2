// The monthly data window computes an employee's month as the payroll run of the period does:
// for every employee of a generated company, the window's rows (what it shows of the stored rows
// and the whole month of napln_vp) and its figures against the run's rows.
#include "monthly/entry/working_cursors.h"
#include "monthly/mesdata/monthly_data.h"
#include "payroll/run/payroll_run.h"
#include "payroll/tables/one_employee.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

using namespace dufo;

namespace {

// A row as the comparison sees it: component, days, hours, rate, percent, amount.
using Row = std::tuple<int, Decimal, Decimal, Decimal, Decimal, Decimal>;

Row rowOf(int dslm, const Decimal& days, const Decimal& hours, const Decimal& rate, const Decimal& percent,
          const Decimal& amount)
{
    // As VYPLATY keeps them.
    return {dslm, days.round(1), hours.round(2), rate.round(2), percent.round(2), amount.round(2)};
}

std::string text(const std::vector<Row>& rows)
{
    std::string out;
    for (const auto& [c, d, h, r, p, a] : rows)
        out += std::to_string(c) + " " + d.toString().toStdString() + "d " + h.toString().toStdString() + "h "
               + r.toString().toStdString() + " " + p.toString().toStdString() + "% " + a.toString().toStdString()
               + "\n";
    return out;
}

struct RunRows {
    std::vector<Row> rows;     // every row, in VYPLATY's order
    std::vector<Row> monthly;  // the monthly rows (TYP 1), sorted
    Decimal gross, net, toPay;
};

}  // namespace

TEST(WindowAndRun, EveryGeneratedEmployeeAlike)
{
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    o.employees = 60;
    o.period = 202511;
    QString error;
    ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
    ASSERT_TRUE(sample::openCompany(app, &error)) << error.toStdString();

    DataSession& s = app.vq->session();
    ASSERT_TRUE(vyplaty(app, s, app.obdobi, {}, {}, VyplatyOptions{true}));
    std::map<qint64, RunRows> run;
    WorkArea& v = *s.area(QStringLiteral("VYPLATY"));
    for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1)) {
        RunRows& r = run[v.value(u"DPRAC")->integer()];
        const int c = static_cast<int>(v.value(u"DSLM")->integer());
        const Decimal amount = v.value(u"DCASTKA")->number();
        const Row row = rowOf(c, v.value(u"DDNU")->number(), v.value(u"DHOD")->number(), v.value(u"DCENA")->number(),
                              v.value(u"DPROC")->number(), amount);
        r.rows.push_back(row);
        if (v.value(u"TYP")->integer() == 1)
            r.monthly.push_back(row);
        if (c == 400)
            r.gross = amount;
        if (c == 600)
            r.net = amount;
        if (c == 900)
            r.toPay = amount;
    }
    std::vector<qint64> employees;
    WorkArea& prac = *s.area(QStringLiteral("PRAC"));
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1))
        employees.push_back(prac.value(u"CCIS")->integer());
    ASSERT_EQ(employees.size(), 60u);

    DataSession& w = app.sessions->create(SessionSettings::window());
    ASSERT_TRUE(app.vq->nastavds(Value(Decimal(w.id()))));
    mesdata::MonthlyData window(app, w);
    ASSERT_TRUE(window.usefiles());
    int compared = 0;
    for (qint64 ccis : employees) {
        SCOPED_TRACE(ccis);
        const auto r = run.find(ccis);
        ASSERT_TRUE(window.nacti_prac(ccis));
        PracTables& p = window.prac();
        if (r == run.end()) {
            // Out of the month in the run: nothing to pay in the window either.
            EXPECT_EQ(p.S400, Decimal(0));
            EXPECT_EQ(p.k_vyplate, Decimal(0));
            continue;
        }
        ++compared;
        EXPECT_EQ(p.S400, r->second.gross);
        EXPECT_EQ(p.S600, r->second.net);
        EXPECT_EQ(p.k_vyplate, r->second.toPay);

        // The stored rows as the window shows them: the amounts the run counts.
        std::vector<Row> shown;
        WorkArea& rows = *window.rows();
        for (bool more = rows.goTop(); more && !rows.eof(); more = rows.skip(1)) {
            const Decimal amount = rows.value(entry::kDcastkaV)->number();
            if (rows.value(u"DSLM")->integer() != 0 && !(amount.isZero() && rows.value(u"DCASTKA")->number() != 0))
                shown.push_back(rowOf(static_cast<int>(rows.value(u"DSLM")->integer()), rows.value(u"DDNU")->number(),
                                      rows.value(u"DHOD")->number(), rows.value(u"DCENA")->number(),
                                      rows.value(u"DPROC")->number(), amount));
        }
        std::sort(shown.begin(), shown.end());
        std::vector<Row> monthly = r->second.monthly;
        std::sort(monthly.begin(), monthly.end());
        EXPECT_EQ(text(shown), text(monthly));

        // The whole month, row by row.
        std::vector<MonthRow> month;
        napln_vp(p, true, &month);
        std::vector<Row> all;
        for (const MonthRow& m : month)
            all.push_back(rowOf(m.row.dslm, m.row.ddnu, m.row.dhod, m.row.dcena, m.row.dproc, m.row.dcastka));
        EXPECT_EQ(text(all), text(r->second.rows));
    }
    RecordProperty("employees_compared", compared);
    EXPECT_EQ(compared, static_cast<int>(run.size()));
    EXPECT_GT(compared, 50);
}

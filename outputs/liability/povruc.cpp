/*
 * Prints the employer's liability insurance reports from component 495 of closed periods and keeps
 * the insurer, account and rate in DOD. The order is usefiles, which opens the tables, then Init,
 * which fills the members, then ulozit or tisk, which work from those members as they stand. A
 * print can therefore use a rate that was not saved. tisk gathers the bases in memory, groups them
 * by centre or by period into a cursor, prints that and closes it.
 */
#include "outputs/liability/povruc.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <map>
#include <vector>

namespace dufo::outputs {

namespace {

const QString kWhere = QStringLiteral("FMPOVRUC");
const QString kRd1 = QStringLiteral("rd1");
const QString kRd2 = QStringLiteral("RD2");

// One row of component 495: its period, the number it is grouped under in the centre report, and
// its amount.
struct Base {
    int dobd = 0;
    int dnakl = 0;
    Decimal dcastka;
};

}  // namespace

// The rate is per thousand and the result has two decimals: a base of 125000 at 4.2 gives 525.00.
Decimal povrucPremium(const Decimal& base, const Decimal& promile) { return (base * promile).divide(Decimal(1000), 2); }

bool fmpovruc_logic::usefiles()
{
    for (const char* t : {"DOD", "SLM", "STR", "ROKDATA", "OPRAC"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    // Reached only when all the tables were opened, so the area is used without a test.
    app_.vq->session().area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    return true;
}

void fmpovruc_logic::Init()
{
    // Both ends start at the open period, which tisk refuses; obd2 has to be set to an earlier one
    // before printing.
    obd1 = obd2 = app_.obdobi.toInt();
    WorkArea* dod = app_.vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return;
    dod->goTop();
    povruc_po = dod->value(u"POVRUC_PO").value_or(Value()).text().trimmed();
    povruc_uc = dod->value(u"POVRUC_UC").value_or(Value()).text().trimmed();
    povruc_pr = dod->value(u"POVRUC_PR").value_or(Value()).number();
}

bool fmpovruc_logic::ulozit()
{
    if (!app_.vq->question(QStringLiteral("Uložit údaje o pojištění ?")))
        return false;
    WorkArea* dod = app_.vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    dod->goTop();
    const Table& t = dod->table();
    // The insurer and the account are cut to 30 and 23 characters for storing, while the members
    // keep the full text, which a later print still shows.
    const bool written = dod->replace({{t.fieldIndex(u"POVRUC_PO"), Value(povruc_po.left(30))},
                                       {t.fieldIndex(u"POVRUC_UC"), Value(povruc_uc.left(23))},
                                       {t.fieldIndex(u"POVRUC_PR"), Value(povruc_pr)}});
    // The locks are released whether or not the write succeeded.
    dod->unlockAll();
    if (!written)
        app_.vq->chyba(1, dod->lastError(), QStringLiteral("FMPOVRUC.ULOZIT"));
    return written;
}

bool fmpovruc_logic::tisk(int kind)
{
    // The end must lie strictly before the open period: with 202407 open, 202406 passes and 202407
    // is refused.
    if (obd2 >= app_.obdobi.toInt()) {
        app_.vq->stop(QStringLiteral("Sestavu lze tisknout pouze z uzavřeného období !"));
        return false;
    }
    DataSession& s = app_.vq->session();
    WorkArea* rokdata = s.area(QStringLiteral("ROKDATA"));
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    WorkArea* str = s.area(QStringLiteral("STR"));
    if (!rokdata || !oprac || !str)
        return false;

    // The kinds of employment of the interval's snapshots: executives count 0.
    QHash<qint64, int> kinds;  // period * 10^10 + employee
    {
        Table& t = oprac->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"COBDZ", "CCIS", "CPOM"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const int p = int(r.integer(f[0]));
            // Only snapshots of the interval are kept, as no other period is looked up; a second
            // one for the same employee and period would replace the first.
            if (p >= obd1 && p <= obd2)
                kinds.insert(qint64(p) * 10000000000LL + r.integer(f[1]), int(r.integer(f[2])));
        });
    }
    std::vector<Base> rd0;
    {
        Table& t = rokdata->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"DOBD", "DPRAC", "DSLM", "DNAKL", "DCASTKA"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const int p = int(r.integer(f[0]));
            if (p < obd1 || p > obd2 || r.integer(f[2]) != 495)
                return;
            // An employee without a snapshot for the period gets -1 and so counts with the full
            // amount.
            const int cpom = kinds.value(qint64(p) * 10000000000LL + r.integer(f[1]), -1);
            // Kinds 8 and 10 are entered with zero instead of being left out, so their period or
            // centre still gets a row, and an interval holding nobody else is not reported as
            // empty.
            rd0.push_back({p, int(r.integer(f[3])), cpom == 8 || cpom == 10 ? Decimal() : r.num(f[4])});
        });
    }
    if (rd0.empty()) {
        app_.vq->stop(QStringLiteral("V období nejsou žádná data !"));
        return false;
    }

    // `in` of the layouts: the window's interval and the insurer, account and rate as shown
    auto in = std::make_shared<print::NamedValues>();
    in->values = {{QStringLiteral("OBD1"), Value(Decimal(obd1))},       {QStringLiteral("OBD2"), Value(Decimal(obd2))},
                  {QStringLiteral("POVRUC_PO"), Value(povruc_po)},      {QStringLiteral("POVRUC_UC"), Value(povruc_uc)},
                  {QStringLiteral("POVRUC_PR"), Value(povruc_pr)}};
    QString alias;
    if (kind == 2) {
        // Plain subtraction of YYYYMM is enough here: 202401 to 202403 gives 2 and passes, while
        // 202311 to 202401 gives 90 and is refused. An accepted interval thus stays within one
        // year, and the month index below is a simple difference too.
        if (obd2 - obd1 > 2) {
            app_.vq->stop(QStringLiteral("Lze vytisknout za maximálně 3 měsíce roku."));
            return false;
        }
        struct Line {
            Decimal q[3];
        };
        std::map<int, Line> lines;
        for (const Base& b : rd0) {
            Line& l = lines[b.dnakl];
            // The index counts from the start of the interval, not of the year: with obd1 202404,
            // an amount of 202405 goes to the second column.
            const int month = b.dobd - obd1;
            if (month >= 0 && month < 3)
                l.q[month] = l.q[month] + b.dcastka;
        }
        alias = kRd2;
        WorkArea* rd2 = s.createCursor(alias, {{QStringLiteral("STR_CIS"), 'N', 3, 0},
                                               {QStringLiteral("STR_NAZ"), 'C', 30, 0},
                                               {QStringLiteral("Q1"), 'N', 14, 2},
                                               {QStringLiteral("Q2"), 'N', 14, 2},
                                               {QStringLiteral("Q3"), 'N', 14, 2},
                                               {QStringLiteral("DCASTKA"), 'N', 14, 2},
                                               {QStringLiteral("POJ"), 'N', 12, 2}});
        if (!rd2)
            return false;
        // The seek by centre number below needs this order. A number not found in STR leaves the
        // name empty and the row is still written.
        str->setOrder(QStringLiteral("SCIS"));
        for (const auto& [cis, l] : lines) {
            QString naz;
            if (str->seek(Value(Decimal(cis))))
                naz = str->value(u"SNAZ").value_or(Value()).text();
            // The premium is worked out from the row's total, not month by month, so it is rounded
            // once per row.
            const Decimal total = l.q[0] + l.q[1] + l.q[2];
            if (!rd2->append({{0, Value(Decimal(cis))}, {1, Value(naz)}, {2, Value(l.q[0])}, {3, Value(l.q[1])},
                              {4, Value(l.q[2])}, {5, Value(total)}, {6, Value(povrucPremium(total, povruc_pr))}}))
                return false;
        }
        rd2->goTop();
    } else {
        // Any kind other than 2 gives one row per period; the map puts the periods in ascending
        // order.
        std::map<int, Decimal> months;
        for (const Base& b : rd0)
            months[b.dobd] = months[b.dobd] + b.dcastka;
        alias = kRd1;
        WorkArea* rd1 = s.createCursor(alias, {{QStringLiteral("DOBD"), 'N', 6, 0},
                                               {QStringLiteral("DSLM"), 'N', 3, 0},
                                               {QStringLiteral("DCASTKA"), 'N', 14, 2}});
        if (!rd1)
            return false;
        for (const auto& [p, sum] : months)
            if (!rd1->append({{0, Value(Decimal(p))}, {1, Value(Decimal(495))}, {2, Value(sum)}}))
                return false;
        rd1->goTop();
    }
    // The alias chosen by the branch above selects the cursor to print and is the one closed at
    // the end.
    s.select(s.area(alias)->slot());
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obd1"), Value(Decimal(obd1)));
    vars->set(QStringLiteral("obd2"), Value(Decimal(obd2)));
    const bool printed = print::tiskw(app_, kind == 2 ? QStringLiteral("R0POVRUCS") : QStringLiteral("R0POVRUC"), {vars, in});
    // Written before the && so that the cursor is closed after a failed print as well.
    return app_.vq->closeReported(s, alias, kWhere) && printed;
}

}  // namespace dufo::outputs

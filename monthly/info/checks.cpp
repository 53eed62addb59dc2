// The checks of the discount and the guaranteed wage, and the fill to the fund.
#include "monthly/info/checks.h"

#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "records/mesdata.h"
#include "records/slm.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::info {

using MesF = rec::MESDATA::F;
using SlmF = rec::SLM::F;

namespace {

QString fixed2(const Decimal& d, int width)
{
    return d.format(2, false).rightJustified(width);
}

Decimal num(WorkArea& a, QStringView field)
{
    // A field that yields no value is read as an empty Value, so callers need no test of their
    // own.
    return a.value(field).value_or(Value()).number();
}

}  // namespace

Decimal guaranteedDue(const MonthInfo& m)
{
    // Keeps the division below from dividing by zero.
    if (m.hod_pracexxx.isZero())
        return Decimal(0);
    const Decimal worked = m.hod_pracexxx - m.hod_nemocxxx - m.hod_nahradyxxx;
    // Multiplying before dividing keeps the precision until the final rounding up. With a monthly
    // wage of 20000, 168 hours, 8 of them sick and none compensated, 20000 × 160 / 168 is
    // 19047.62, so 19048 is due.
    return (m.m_zarmzda * worked).divide(m.hod_pracexxx, 8).ceil(0);
}

CheckResult kontr_zar(vq_proc& vq, const CheckInput& in, bool& semafor)
{
    CheckResult out;
    static const CompanySettings noSettings;
    static const MonthInfo noMonth;
    // Empty static objects stand in for missing settings or month, so the checks below need no
    // null tests. Without a month guaranteedGroup is false, and the guaranteed-wage part is
    // skipped.
    const CompanySettings& dod = in.dod ? *in.dod : noSettings;
    const MonthInfo& m = in.month ? *in.month : noMonth;
    const rec::PRAC& e = in.prac;

    // The employer's insurance discount.
    if (e.cpzamslsp) {
        const bool groupG = e.sl_okruh.trimmed() == QLatin1String("G");
        // The caller keeps semafor between calls, so the general notice does not return at each
        // load and save. The other warnings do not depend on it and show each time their condition
        // holds.
        if (!in.sleva_sp.isZero() && !semafor) {
            vq.warning(QStringLiteral("Sleva na SP, omezení: ze všech prac. poměru musí být v rozmezí 8-30 hod. "
                                      "týdně, max. 138 hodin/měs. a max. 506 Kč/hod !\n\n"
                                      "Za správnost poskutnutí slevy je zodpovědná mzdová účetní."),
                       QStringLiteral("Informace"));
            semafor = true;
        }
        if (!e.cdatslod.isValid())
            vq.warning(QStringLiteral("Není zadán datum uplat. slevy na SP!"), QStringLiteral("Informace"));
        else if (period::fromDate(e.cdatslod) > in.period)
            vq.warning(QStringLiteral("Datum uplat. slevy na SP je vetší než platné období!"),
                       QStringLiteral("Informace"));
        if (e.cdatsldo.isValid() && period::fromDate(e.cdatsldo) < in.period)
            vq.warning(QStringLiteral("Datum skončení slevy na SP je menší než platné období!"),
                       QStringLiteral("Informace"));
        // Adding 2100 to a YYYYMM number moves it 21 years on: a birth date in May 2003 gives
        // 200305 + 2100 = 202405, so the warning shows from that period onwards. Only group G is
        // tested for age.
        if (groupG && e.cnar.isValid() && period::fromDate(e.cnar) + 2100 <= in.period)
            vq.warning(QStringLiteral("Pracovník v tomto období dosáhne věku 21 let nebo je již překročil!"),
                       QStringLiteral("Informace"));
        // The mantissa 15 with one decimal is 1.5. With an average wage of 40000 the limit is
        // 60000, and exactly 60000 raises no warning.
        if (!in.s400.isZero() && in.s400 > dod.prum_mzda * Decimal::fromMantissa(15, 1))
            vq.warning(QStringLiteral("Úhr vym. základu je vetší nez 1.5 prům. mzdy!"), QStringLiteral("Informace"));
        // The test for positive hours must come first, as it guards the division. The factor is
        // 0.0115, so an average wage of 40000 gives an hourly limit of 460.00.
        if (m.celk_hod > Decimal(0)
            && in.s400.divide(m.celk_hod, 2) > (dod.prum_mzda * Decimal::fromMantissa(115, 4)).round(2))
            vq.warning(QStringLiteral("Hodinová mzda je vetší než 1.15% prům. mzdy!"), QStringLiteral("Informace"));
        // The weekly range is tested on chodt of the employee row, not on the hours entered, and
        // only when the month has both a fund and entered hours. 8 and 30 themselves are allowed,
        // and group G is exempt.
        if (!m.fond_hod.isZero() && !m.celk_hod.isZero() && !groupG
            && (e.chodt < Decimal(8) || e.chodt > Decimal(30)))
            vq.warning(QStringLiteral("odpracovaná doba musí být v rozmezí 8-30 hod. týdně!"),
                       QStringLiteral("Informace"));
        if (m.celk_hod > Decimal(138) && !groupG)
            vq.warning(QStringLiteral("odpracovaná doba musí být max 138 hodin/měsíc!"), QStringLiteral("Informace"));
    }

    // The guaranteed wage: only with a group that gave one.
    const int cpom = e.cpom.toInt();
    // guaranteedGroup is set by texty, so the month must have been computed from the same employee
    // and settings before this check.
    if (dod.a_zarucena && (cpom == 0 || cpom == 1) && m.guaranteedGroup) {
        if (m.pruh < m.m_zarmzdah) {
            const QString text = QStringLiteral("Hodinový průměr") + fixed2(m.pruh, 7)
                                 + QStringLiteral("kč/hod je menší než zaručená \nhodinová mzda ")
                                 + fixed2(m.m_zarmzdah, 7) + QStringLiteral("kč/hod\n\nOpravit průměr na zaručený ?");
            const ui::Answer a = vq.zprava({text, vq.app().msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
            if (a == ui::Answer::Yes) {
                // Nothing is stored here: the new average only goes back in the result, and the
                // caller has to write it to PRAC. Without a Yes, raisedAverage stays empty.
                out.raisedAverage = m.m_zarmzdah;
                vq.warning(QStringLiteral("Průmer byl opraven na zaručený, je potřeba provest opravu položek s náhradami!"),
                           QStringLiteral("Informace"));
            }
        }
        // Computed whatever the answer above was, because it rests on the monthly guaranteed wage
        // and the hours, not on the average.
        out.m_zarmzdavyp = guaranteedDue(m);
        if (out.m_zarmzdavyp > in.dacastka_zar)
            vq.warning(QStringLiteral("Mzda nedosahuje zaručené mzdy o částku: ")
                           + (out.m_zarmzdavyp - in.dacastka_zar).round(0).toString(0)
                           + QStringLiteral("kč, prosím opravte si to!"), QStringLiteral("Informace"));
    }
    return out;
}

bool doplnit(WorkArea& rows, WorkArea* slm, const FillInput& in)
{
    static const MonthInfo noMonth;
    const MonthInfo& m = in.month ? *in.month : noMonth;

    // The rows by position.
    struct Row {
        qint64 recno;
        int dpor, dslm;
    };
    std::vector<Row> all;
    // Record number 0 stands for no current row. It must be taken before the walk below, which
    // moves the pointer.
    const qint64 current = rows.eof() || rows.bof() ? 0 : rows.recno();
    int currentComponent = 0;
    for (bool more = rows.goTop(); more && !rows.eof(); more = rows.skip(1)) {
        all.push_back({rows.recno(), num(rows, u"DPOR").toInt(), num(rows, MesF::dslm).toInt()});
        if (rows.recno() == current)
            currentComponent = all.back().dslm;
    }
    // The walk follows whatever order is active, so the rows are sorted by DPOR here to make
    // "first" mean the topmost position.
    std::sort(all.begin(), all.end(), [](const Row& a, const Row& b) { return a.dpor < b.dpor; });
    auto firstWith = [&](auto&& match) -> qint64 {
        for (const Row& r : all)
            if (match(r.dslm))
                return r.recno;
        return 0;
    };

    // 1. The row.
    qint64 chosen = 0;
    int component = 0;
    // The user's row wins when its component is between 100 and 199. Otherwise the attendance
    // component is looked for, and without one the first row of that range. component matters only
    // when a row has to be inserted.
    if (current != 0 && currentComponent >= 100 && currentComponent <= 199) {
        chosen = current;
    } else if (in.doch_slm != 0) {
        component = in.doch_slm;
        chosen = firstWith([&](int c) { return c == in.doch_slm; });
    } else {
        component = 100;
        chosen = firstWith([](int c) { return c >= 100 && c <= 199; });
    }

    // 2. A new row goes to the top.
    if (chosen == 0) {
        // Each row moves down by one to free position 1. Going by the collected record numbers
        // keeps the loop independent of any reordering that a changed DPOR could cause.
        for (const Row& r : all)
            if (rows.go(r.recno))
                rows.replace(u"DPOR", Value(Decimal(r.dpor + 1)));
        if (!rows.appendBlank())
            return false;
        rows.replace(u"DPOR", Value(Decimal(1)));
        rows.replace(MesF::dslm, Value(Decimal(component)));
        rows.replace(MesF::dcena, Value(in.doch_cast));
        chosen = rows.recno();
    } else if (!rows.go(chosen)) {
        return false;
    }

    // 3. Days and hours to the fund, the amount by the kind.
    const int dslm = num(rows, MesF::dslm).toInt();
    // Without the component in SLM there is no kind to compute by: the row stays chosen, or newly
    // inserted, with its days, hours and amount untouched, and the call still returns true.
    if (!slm || !slm->setOrder(QStringLiteral("LCIS")) || !slm->seek(Value(Decimal(dslm))) || !slm->found())
        return true;
    const Decimal zero(0);
    // The row's own days are already in the entered total, so they are added back. With a fund of
    // 21 and 18 entered, 15 of them in this row, the row becomes 21 - 18 + 15 = 18. Repeating the
    // fill with refreshed totals gives 18 again.
    const Decimal days = std::max(zero, m.fond_dnu - m.celk_dnu + num(rows, MesF::ddnu));
    const Decimal hours = std::max(zero, m.fond_hod - m.celk_hod + num(rows, MesF::dhod));
    rows.replace(MesF::ddnu, Value(days));
    rows.replace(MesF::dhod, Value(hours));
    rows.replace(u"DSLN", Value(rec::get(*slm, SlmF::lnaz).left(25)));
    const QString kind = rec::get(*slm, SlmF::ltyp).trimmed().toUpper();
    rows.replace(u"DTYP", Value(kind));
    rows.replace(u"DSKU", Value(rec::get(*slm, SlmF::lsku)));
    // A zero attendance rate leaves the row's own rate in place. The rate is read back afterwards,
    // so the amounts use whichever one applies.
    if (!in.doch_cast.isZero())
        rows.replace(MesF::dcena, Value(in.doch_cast));
    const Decimal rate = num(rows, MesF::dcena);
    if (kind == QLatin1String("D")) {
        rows.replace(MesF::dproc, Value(zero));
        rows.replace(MesF::dcastka, Value((rate * days).round(0)));
    } else if (kind == QLatin1String("M")) {
        rows.replace(MesF::dproc, Value(zero));
        Decimal amount;
        const Decimal fund = Decimal(in.dnum) * in.chodd;
        // A monthly wage goes by hours when the hours fall short of full days, otherwise by days.
        // With a rate of 30000, 20 days of 8 hours and 156 hours filled, the amount is 30000 × 156
        // / 160 = 29250; with the full 160 hours it is 30000 × 20 / 20 = 30000.
        if ((days.isZero() && !in.chodd.isZero()) || hours < days * in.chodd) {
            if (!fund.isZero())
                amount = (rate * hours).divide(fund, 8).round(0);
        } else if (in.dnum != 0) {
            amount = (rate * days).divide(Decimal(in.dnum), 8).round(0);
        }
        rows.replace(MesF::dcastka, Value(amount));
    } else if (kind == QLatin1String("H")) {
        rows.replace(MesF::dproc, Value(zero));
        rows.replace(MesF::dcastka, Value((rate * hours).round(0)));
    } else {
        // Other kinds have no amount computed here: percentage and rate are cleared, and DCASTKA
        // keeps its value.
        rows.replace(MesF::dproc, Value(zero));
        rows.replace(MesF::dcena, Value(zero));
    }
    return true;
}

}  // namespace dufo::info

/*
 * Computes figures for the notice record and spells out the activity code. vyp_cisty goes from the
 * quarter's hourly average to the monthly gross and lets the payroll turn that into a net amount;
 * nasobek_o checks whether a severance multiple applies and leaves the counting to nasobek. Both
 * position PRAC by employee number through seekEmployee and write their results into the record
 * passed in.
 */
#include "cssz/batch/notice_calc.h"

#include "cssz/cssz.h"
#include "payroll/tables/prac_tables.h"
#include "platform/table/engine/workarea.h"
#include "routines/registration.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <utility>

namespace dufo::cssz {

namespace {

bool seekEmployee(WorkArea& pracArea, qint64 employee)
{
    // The seek compares with the active order's key, so the order must be the employee number. It
    // stays set afterwards, and the area stays on the row found.
    if (pracArea.order() != QStringLiteral("CCIS"))
        pracArea.setOrder(QStringLiteral("CCIS"));
    return pracArea.seek(Value(Decimal(employee)));
}

Decimal num(WorkArea& a, const char* field)
{
    return a.value(QString::fromLatin1(field)).value_or(Value(0)).number();
}

}  // namespace

bool vyp_cisty(onz::cssz& z, PracTables& prac, WorkArea& pracArea, qint64 employee, int dobdz)
{
    if (!seekEmployee(pracArea, employee)) {
        z.un_hprum = Decimal(0);
        z.app().vq->stop(QStringLiteral("Není vypočtený hodinový průměr za dané čtvrtletí!"), z.app().msgcap);
        return false;
    }
    // The end date decides the quarter: 17 May 2022 gives 202205, month 5, quarter (5 - 1) / 3 + 1
    // = 2 and so CPRUH2.
    const int period = z.jb_to.isValid() ? z.jb_to.year() * 100 + z.jb_to.month() : dobdz;
    const int month = period % 100;
    // Months from 13 up count as quarter 1; the formula would give 5 for month 13 and index past
    // the four field names.
    const int quarter = month >= 13 ? 1 : (month - 1) / 3 + 1;
    const char* field[] = {"CPRUH1", "CPRUH2", "CPRUH3", "CPRUH4"};
    z.un_hprum = num(pracArea, field[quarter - 1]);
    z.qvartal = QStringLiteral("za %1Q").arg(quarter);
    // A missing average is reported but does not end the computation. The note is cut to 15
    // characters, so for quarter 2 it reads "za 2Q není prům".
    if (z.un_hprum.isZero()) {
        z.app().vq->stop(QStringLiteral("Není vypočtený hodinový průměr za dané čtvrtletí!"), z.app().msgcap);
        z.qvartal = (z.qvartal + QStringLiteral(" není průměr!")).left(15);
    }
    const Decimal chodd = num(pracArea, "CHODD");
    // Without daily hours of his own the employee is counted at 8 hours a day.
    z.un_qhodd = chodd.isZero() ? Decimal(8) : chodd;
    z.un_hruba = onz::mesicniHruba(z.un_hprum, z.un_qhodd);

    // one month of the employee at that gross, in the current period, nothing stored
    prac.nacti(employee, QStringLiteral("PRAC"));
    // The payroll object is left holding this trial month, so its fields are not the employee's
    // stored wage after the call.
    prac.vypocetPotvrzeni(z.un_hruba);
    // S600 is rounded to whole units before S596 is taken off; rounding the difference could give
    // another result.
    z.un_avgmone = prac.S600.round(0) - prac.S596;
    return true;
}

QString nasobek(const QDate& start, const QDate& end, const QDate& today)
{
    if (!start.isValid())
        return QString();
    const QDate to = end.isValid() ? end : today;
    // An end before the start gives a blank, as does a start after today when there is no end.
    if (to < start)
        return QString();
    // rokdny counts the end day: a year from 1 January is whole on 31 December
    const int years = rokdny(start, to, true, today);
    // From 1 January 2020 to 31 December 2021 two whole years are counted, which gives "3".
    if (years >= 2)
        return QStringLiteral("3");
    if (years == 1)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

void nasobek_o(onz::cssz& z, WorkArea& pracArea, qint64 employee, const QDate& today)
{
    // Cleared first, so a record that fails the conditions below does not keep a multiple from an
    // earlier call.
    z.un_mltzpa.clear();
    if (z.un_typeemp.trimmed() != QStringLiteral("1") || z.un_belong.toInt() != 1)
        return;
    if (!seekEmployee(pracArea, employee))
        return;
    z.un_mltzpa = nasobek(pracArea.value(u"CDATZ").value_or(Value()).date(), pracArea.value(u"CDATK").value_or(Value()).date(),
                          today);
}

QString vrat_cinnost(const QString& code)
{
    static const std::pair<const char*, const char*> texts[] = {
        {"1", "pracovní poměr"},
        {"2", "druhý pracovní poměr u téhož zaměstnavatele"},
        {"3", "třetí pracovní poměr u téhož zaměstnavatele"},
        {"4", "čtvrtý pracovní poměr u téhož zaměstnavatele"},
        {"5", "pátý pracovní poměr u téhož zaměstnavatele"},
        {"6", "šestý pracovní poměr u téhož zaměstnavatele"},
        {"A", "dohoda o pracovní činnosti"},
        {"B", "druhá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"C", "třetí dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"D", "čtvrtá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"E", "pátá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"F", "šestá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"G", "sedmá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"H", "osmá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"I", "devátá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"J", "desátá dohoda o pracovní činnosti u téhož zaměstnavatele"},
        {"K", "dobrovolný pracovník pečovatelské služby"},
        {"L", "domácký zaměstnanec"},
        {"M", "pěstouni ve zvláštních případech ( § 40a zák.č.117/1995 Sb.)"},
        {"N", "smluvní zaměstnanec"},
        {"O", "člen družstva (§ 5 písm. a) bod 4 ZNP)"},
        {"P", "člen družstva (§ 5 odst. 1 písm. x) ZDP)"},
        {"R", "jednatel, komanditista"},
        {"S", "společník"},
    };
    const QString c = code.trimmed();
    // The match is exact and case-sensitive: "A" gets its text, while "a" or "Q" comes back as the
    // bare code.
    for (const auto& [k, text] : texts)
        if (c == QLatin1String(k))
            return c + QStringLiteral(" - ") + QString::fromUtf8(text);
    return c;
}

}  // namespace dufo::cssz

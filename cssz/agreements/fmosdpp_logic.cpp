/*
 * Fills, checks and saves one row of the manual report; the caller holds the DppRow between the
 * steps. nacti_pracovnika copies the worker into it, kontrola_akce judges a box just ticked, and
 * uloz_radek puts the row into POM_DPP. The lookups move the record pointers of the tables they
 * search: je_dohodar can place PRAC on the worker whom nacti_pracovnika then reads from the
 * current row.
 */
#include "cssz/agreements/fmosdpp_logic.h"

#include "payroll/tables/table_rows.h"
#include "platform/table/engine/workarea.h"

namespace dufo::cssz {

namespace {

Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }
QString text(WorkArea& a, QStringView name) { return field(a, name).text().trimmed(); }

// Both ends belong to the period; an empty date is never within it.
bool within(const QDate& d, const QDate& first, const QDate& last)
{
    return d.isValid() && d >= first && d <= last;
}

}  // namespace

BoxCheck kontrola_akce(DppBox box, DppRow& r, const QDate& first, const QDate& last)
{
    BoxCheck c;
    switch (box) {
    case DppBox::Nastup:
        if (!within(r.cdatz, first, last))
            c.messages << QStringLiteral("Je zadána akce nástup s výkazem,ale datum začátku není v obdobi!");
        break;
    case DppBox::Skonceni:
        if (!within(r.cdatk, first, last))
            c.messages << QStringLiteral("Je zadána akce skončení,ale datum ukončení není v obdobi!");
        break;
    case DppBox::Storno:
        if (!r.hruba.isZero()) {
            c.messages << QStringLiteral("Pokud je akce storno musí být příjem 0");
            r.hruba = Decimal(0);
        }
        // Leaves before the common ending, so the message about the income does not untick the
        // box.
        return c;
    case DppBox::PoSkonceni:
        // The employment must have ended before the period. With a period from 1 March an end on
        // 28 February passes, while 1 March itself is refused. A wrong or missing end is reported
        // only when a report or a correction is ticked too.
        if (!r.cdatk.isValid()) {
            if (r.v_dpp)
                c.messages << QStringLiteral("Je zadána akce výkaz příjmů a příjem po skoncení, ale není zadán konec prac.poměru!");
            if (r.o_dpp)
                c.messages << QStringLiteral("Je zadána akce oprava a příjem po skoncení,ale není zadán konec prac.poměru!");
        } else if (r.cdatk >= first) {
            if (r.v_dpp)
                c.messages << QStringLiteral("Je zadána akce výkaz příjmů a příjem po skoncení, ale konec prac.poměru není "
                                             "menší než první den období!");
            if (r.o_dpp)
                c.messages << QStringLiteral("Je zadána akce oprava a příjem po skoncení, ale konec prac.poměru není "
                                             "menší než první den období!");
        }
        // These checks apply whatever the end date is, so one tick can bring several messages.
        if (r.nv_dpp)
            c.messages << QStringLiteral("Je zadána akce nastup - nelze použít!");
        if (r.s_dpp)
            c.messages << QStringLiteral("Je zadána akce storno - nelze použít!");
        break;
    case DppBox::Vykaz:
    case DppBox::Oprava:
        break;
    }
    // Any message collected above takes the tick back; Vykaz and Oprava have no check and always
    // stay.
    c.untick = !c.messages.isEmpty();
    return c;
}

void nacti_pracovnika(DppRow& r, WorkArea& prac, WorkArea* pracCssz, WorkArea* poj)
{
    r.prac = field(prac, u"CCIS").integer();
    r.prijmeni = text(prac, u"CPRI");
    r.jmeno = text(prac, u"CJME");
    r.crodc = text(prac, u"CRODC");
    r.cnar = field(prac, u"CNAR").date();
    r.id_pohlavi = text(prac, u"IS_POHLAVI");
    // Emptied first, so that the birthplace of a worker picked earlier does not stay in the row.
    // The search uses r.prac, which must be set by now.
    r.cnarm.clear();
    if (r.crodc.isEmpty() && pracCssz && seekInTag(*pracCssz, QStringLiteral("CCIS"), Value(Decimal(r.prac))))
        r.cnarm = text(*pracCssz, u"CNARM");
    r.crpri = text(prac, u"CRPRI");
    // Stays 0 when the insurer is not found, and chybne_radky later lists such a row.
    r.cpojz = 0;
    if (poj && seekInTag(*poj, QStringLiteral("JCIS"), Value(Decimal(field(prac, u"CPOJ").integer()))))
        r.cpojz = int(field(*poj, u"JKOD").integer());
    r.cstatp = text(prac, u"CSTATP");
    r.cdatz = field(prac, u"CDATZ").date();
    r.cdatk = field(prac, u"CDATK").date();
    r.ckod_dpp = kod_dpp(int(field(prac, u"CKOD_DPP").integer()));
}

// A true answer needs both the number found and CPOM 3. A worker found with another CPOM gives
// false, although the search has already moved the table.
bool je_dohodar(WorkArea& prac, qint64 ccis)
{
    return ccis > 0 && seekInTag(prac, QStringLiteral("CCIS"), Value(Decimal(ccis))) && field(prac, u"CPOM").integer() == 3;
}

QString uloz_radek(WorkArea& pom, DppRow row)
{
    if (row.prac == 0)
        return QString();
    // `row` is a copy, so these resets do not reach the caller's row.
    row.obdobi = 0;
    row.ozn = row.czmr_dpp = false;
    for (const DppRow& r : radky_pom_dpp(pom))
        if (r.prac == row.prac) {
            // radky_pom_dpp returns the table to its former position, so the record has to be made
            // current again before it is rewritten.
            pom.go(r.recno);
            pom.replace(pomDppValues(row));
            return QStringLiteral("Pracovník byl aktualizován:");
        }
    pom.append(pomDppValues(row));
    return QStringLiteral("Pracovník byl uložen do záznamu:");
}

}  // namespace dufo::cssz

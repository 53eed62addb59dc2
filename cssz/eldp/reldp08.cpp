/*
 * Builds one XML document from a list of ELDP rows and checks the data while writing it. xml
 * drives the run: it writes the company into the root element, then reuses one eldp09 object to
 * load, check and write sheet after sheet. Findings travel through a Kontroly08: errc and errk
 * hold the part in progress, and are moved under a heading into errtxtc and errtxtk before the
 * next part clears them. Findings do not stop the writing; they are shown together at the end, and
 * the bytes are handed out only when hlaseni agrees.
 */
#include "cssz/eldp/reldp08.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_tables.h"
#include "cssz/eldp/reldp_writer.h"

#include "platform/table/engine/session.h"
#include "routines/registration.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace {

const QString CR = QStringLiteral("\r");

// Both bounds count as inside. A missing date on either side gives false, so an incomplete
// interval is not taken for an overlap.
bool within(const QDate& d, const QDate& from, const QDate& to)
{
    return d.isValid() && from.isValid() && to.isValid() && d >= from && d <= to;
}

// A further period of the sheet: its kind and its first and last day. An empty kind means that the
// period is not used.
struct Doba {
    QString druh;
    QDate od, doo;
};

// Any n other than 1 gives the second period; the callers pass 1 or 2.
Doba doba(const eldp09& s, int n) { return n == 1 ? Doba{s.drudo1, s.dpo1, s.dko1} : Doba{s.drudo2, s.dpo2, s.dko2}; }

}  // namespace

int dni_mes(int month, int year) { return eldp09::dny_mes(month, year); }

// Text that is not a number becomes row 0 here, so callers have to pass the plain row number.
int dnioddo(const eldp09& sheet, const QString& row) { return sheet.dny_od_do(row.trimmed().toInt()); }

void k_org(DataSession& session, Kontroly08& k)
{
    const CompanySettings dod = companyOf(session);
    const QString ico = dod.dico.trimmed();
    if (!icoPlatne(ico))
        k.errk += QStringLiteral("Chybné IČO: ") + ico + CR;
    // The symbol is stored as a number, so leading zeros are lost: 1234567 gives seven digits and
    // is reported.
    const QString vs = QString::number(dod.dvars);
    if (vs.size() != 8)
        k.errk += QStringLiteral("Chybný variabilní symbol: ") + vs + CR;
}

// Adds findings to k.errk without clearing it. Before the call, radky must have set the sheet's
// row flags, and k.i4 and k.i5 must be set for this sheet, because they choose which rows and
// periods are looked at.
void k_prac(const eldp09& s, const QString& rodne, const QDate& nastup, int letos, Kontroly08& k)
{
    const int rok = s.rok.toInt();
    const QString typ = s.typ.trimmed();
    // At most one finding about the year. With letos 2010, a sheet of type 01 for 2009 passes and
    // one for 2008 is reported as too old; other types have only the limits 2004 and letos.
    if (rok > letos)
        k.errk += QStringLiteral("Chybný rok: %1 (větší jak aktuální)").arg(rok) + CR;
    else if (rok < 2004)
        k.errk += QStringLiteral("Chybný rok: %1 (menší jak 2004)").arg(rok) + CR;
    else if (typ == QLatin1String("01") && rok < letos - 1)
        k.errk += QStringLiteral("Chybný rok: %1 (starší jenoho roku)").arg(rok) + CR;
    if (typ.size() != 2)
        k.errk += QStringLiteral("Chybný typ ELDP: ") + s.typ + QStringLiteral(" (chybná délka)") + CR;
    // An empty answer means that the birth number passed; otherwise the text says what is wrong
    // and is appended to the number.
    const QString nalez = rodneCisloNalez(rodne);
    if (!nalez.isEmpty())
        k.errk += QStringLiteral("Chybné rodné číslo: ") + rodne + nalez + CR;
    if ((typ == QLatin1String("51") || typ == QLatin1String("52") || typ == QLatin1String("53")) && !s.dre.isValid())
        k.errk += QStringLiteral("Nevyplněné datum opravného RELDP") + CR;

    const bool flags[3] = {s.i1, s.i2, s.i3};
    for (int n = 1; n <= 3; ++n) {
        if (!flags[n - 1])
            continue;
        // The lambda returns at the first finding, so later tests of a row can rely on the earlier
        // ones, and one mistake does not bring a chain of follow-up messages. An empty string
        // means the row passed.
        k.errk += [&]() -> QString {
            const QString kod = s.kod(n).trimmed();
            if (kod.size() != 3)
                return QStringLiteral("Chybný kód: ") + kod + QStringLiteral(" (chybná délka)") + CR;
            const QDate od = s.dod(n), doo = s.ddo(n);
            const int oddo = dnioddo(s, QString::number(n));
            // A letter P anywhere in the code, in either case, marks a row that settles income.
            // Such a row must have no dates, days or ticks, while the others need a full interval.
            if (!kod.contains(QLatin1Char('P'), Qt::CaseInsensitive)) {
                if (!od.isValid() || !doo.isValid())
                    return QStringLiteral("Neúplaně vyplněný interval (Od - Do)") + CR;
                if (od > doo)
                    return QStringLiteral("Chybně vyplněný interval (Od - Do)") + CR;
                // The interval counts both end days: 1.3. to 31.3. is 31 days, so 32 counted days
                // are reported.
                if (s.dni(n) > Decimal(oddo))
                    return QStringLiteral("Počet započtených dnů je vyšší než dnů v intervalu Od - Do") + CR;
                // Days of the ticked months, to be taken off the interval below. Tick 13 stands
                // for the whole year and replaces the single months, which are then not looked at.
                int odecteno = 0;
                QString mimo;
                if (s.tick(n, 13)) {
                    odecteno = dni_mes(13, rok);
                } else {
                    for (int m = 1; m <= 12; ++m) {
                        if (!s.tick(n, m))
                            continue;
                        odecteno += dni_mes(m, rok);
                        // Only month numbers are compared, which relies on both dates lying in the
                        // same year. Months outside are gathered, so this one finding can have
                        // several lines.
                        if (m < od.month() || m > doo.month())
                            mimo += QStringLiteral("Odečtený měsíc %1 mimo časový interval").arg(m) + CR;
                    }
                }
                if (!mimo.isEmpty())
                    return mimo;
                // Example: 1.1. to 30.6.2007 has 181 days; with February and March ticked, 28 + 31
                // = 59 come off and at most 122 counted days are accepted. The limit applies only
                // when excluded or deducted days are filled in.
                if ((!s.vyldob(n).isZero() || !s.dobod(n).isZero()) && s.dni(n) > Decimal(oddo - odecteno))
                    return QStringLiteral("Chybný počet započtených dnů (2)") + CR;
                // Tests whether either end of the later row falls into the earlier one, which must
                // be a flagged row. A shared day is an overlap: a row to 30.6. and one from 30.6.
                // collide, one from 1.7. does not.
                const auto overlaps = [&](int later, int earlier) {
                    return flags[earlier - 1]
                           && (within(s.dod(later), s.dod(earlier), s.ddo(earlier)) || within(s.ddo(later), s.dod(earlier), s.ddo(earlier)));
                };
                // Row 3 is also reported when rows 1 and 2 overlap each other.
                if ((n == 2 && overlaps(2, 1)) || (n == 3 && (overlaps(2, 1) || overlaps(3, 1) || overlaps(3, 2))))
                    return QStringLiteral("Chybně zadaný intervaly - doby se překrývají") + CR;
            } else {
                if (od.isValid() || doo.isValid())
                    return QStringLiteral("Zúčtování příjmů - vyplněný interval Od - Do") + CR;
                if (s.vymzak(n).isZero())
                    return QStringLiteral("Zúčtování příjmů - nevyplněný vyměřovací základ") + CR;
                // The thirteenth box counts here like a month, so a whole-year tick is refused as
                // well.
                bool ticked = false;
                for (int m = 1; m <= 13; ++m)
                    ticked = ticked || s.tick(n, m);
                if (!s.dni(n).isZero() || !s.vyldob(n).isZero() || !s.dobod(n).isZero() || ticked)
                    return QStringLiteral("Zúčtování příjmů - vyplněný povině prázdný údaj") + CR;
            }
            // The second character decides, and only a capital D counts. With it, dobod may be
            // filled only while the counted days stay below the length of the interval; without
            // it, dobod has to be zero and vyldob may not exceed the counted days.
            if (kod.size() > 1 && kod[1] == QLatin1Char('D')) {
                if (s.dni(n) >= Decimal(oddo) && s.dobod(n) > Decimal())
                    return QStringLiteral("Chyba v započtených dnech po dosažení důchodového věku") + CR;
            } else {
                if (s.vyldob(n) > s.dni(n))
                    return QStringLiteral("Počet vyloučených dob je větší než počet započtených dnů") + CR;
                if (!s.dobod(n).isZero())
                    return QStringLiteral("Chyba ve dnech odečtených po důchodovém věku") + CR;
            }
            if (s.dobod(n) > s.vyldob(n))
                return QStringLiteral("Dny odečtené po důchodovém věku jsou větší než vyloučené dny") + CR;
            // Skipped when either date is missing, so an employee without a start date brings no
            // finding here.
            if (od.isValid() && nastup.isValid() && od < nastup)
                return QStringLiteral("Začátek průběhu pojištění před začátkem výdělečné činnosti") + CR;
            return QString();
        }();
    }

    const bool periods[2] = {k.i4, k.i5};
    for (int n = 1; n <= 2; ++n) {
        if (!periods[n - 1])
            continue;
        const Doba d = doba(s, n);
        // A period without a start date gets no finding in this branch; a start without an end, or
        // after it, does. The three tests exclude each other, so a period brings at most one
        // finding.
        if (d.od.isValid() && (!d.doo.isValid() || d.od > d.doo))
            k.errk += QStringLiteral("Chybně vyplněný interval (V,C,M)") + CR;
        else if (d.od.isValid() && nastup.isValid() && d.od < nastup)
            k.errk += QStringLiteral("Začátek průběhu pojištění před začátkem výdělečné činnosti (V,C,M)") + CR;
        else if (n == 2 && k.i4) {
            const Doba p = doba(s, 1);
            if (within(d.od, p.od, p.doo) || within(d.doo, p.od, p.doo))
                k.errk += QStringLiteral("Chybně zadaný intervaly - doby se překrývají (V,C,M)") + CR;
        }
    }
}

// txt is emptied first and filled only at the very end, so after false the caller holds no partial
// document.
bool xml(AppState& app, DataSession& session, const QList<std::uint32_t>& sheets, QByteArray& txt)
{
    txt.clear();
    WorkArea* eldp = session.area(QStringLiteral("ELDP"));
    auto s = eldp09::create(app, session);
    if (!eldp || !s)
        return false;
    // The loop moves ELDP through the sheets, so its row is remembered here and restored after the
    // document is closed.
    const qint64 zpet = eldp->recno();
    const CompanySettings dod = companyOf(session);
    const QString nam = dod.fullName();
    const int letos = QDate::currentDate().year();
    // Declared before the writer, which keeps a pointer to errc, so that it outlives the writer.
    Kontroly08 k;

    ReldpWriter w;
    // From here on, missing items found by the writer land in errc, so clearing errc between
    // sheets also separates the writer's findings.
    w.setMissing(&k.errc);
    w.start(0, QStringLiteral("RELDP"));
    w.attr(QStringLiteral("id"), Value(dod.dico), QStringLiteral("IČO"));
    w.attr(QStringLiteral("vs"), Value(dod.dvars), QStringLiteral("Variabilní symbol"));
    w.attr(QStringLiteral("nam"), Value(nam), QStringLiteral("Jméno"));
    w.attr(QStringLiteral("cit"), Value(dod.dobe), QStringLiteral("Obec"));
    w.attr(QStringLiteral("str"), Value(dod.duli));
    w.attr(QStringLiteral("num"), Value(dod.dulic), QStringLiteral("Číslo ulice"));
    w.attr(QStringLiteral("pnu"), Value(dod.dpsc), QStringLiteral("PSČ"));
    // The company's findings are moved to the reports before the loop, which clears errc and errk
    // for its first sheet.
    k_org(session, k);
    if (!k.errc.isEmpty())
        k.errtxtc += QStringLiteral("     Organizace:") + CR + k.errc;
    if (!k.errk.isEmpty())
        k.errtxtk += QStringLiteral("     Organizace:") + CR + k.errk;

    const QDate dnes = QDate::currentDate();
    for (const std::uint32_t recno : sheets) {
        // A record number that ELDP cannot go to is left out of the document.
        if (!eldp->go(recno))
            continue;
        // The same object serves all the sheets, so the values of the previous one are reset
        // before loading.
        s->nuluj();
        // The qualified call loads the stored values and bypasses the defaults that eldp09::nacti
        // gives to sheets from 2009.
        s->rec::Record<rec::ELDP>::nacti(*eldp);
        const qint64 cislo = s->prac.toInt64();
        const auto pr0 = employee(session, cislo);
        // Without a PRAC row an empty record stands in, so the sheet is still written and checked
        // and the rest of the list goes on.
        const rec::PRAC pr = pr0.value_or(rec::PRAC{});
        const rec::PRAC_CSSZ cs = employeeCssz(session, cislo).value_or(rec::PRAC_CSSZ{});
        const QString posta = postaOf(app, session, pr.cpsc.toInt64());
        k.errc.clear();
        k.errk.clear();

        w.start(1, QStringLiteral("reldp"));
        w.attr(QStringLiteral("yer"), Value(s->rok), QStringLiteral("Rok ELDP"));
        w.attr(QStringLiteral("typ"), Value(s->typ), QStringLiteral("Typ ELDP"));
        w.attr(QStringLiteral("dre"), Value(s->dre));
        // Sets the row count and the flags i1 to i3, which both the count below and k_prac read.
        s->radky();
        k.i4 = !s->drudo1.trimmed().isEmpty();
        k.i5 = !s->drudo2.trimmed().isEmpty();
        // Activity rows and further periods together, written as coun: two rows and one period
        // give 3. With 0, the client and items elements are left out.
        const int it = s->it + int(k.i4) + int(k.i5);
        if (it > 0) {
            const QString rodne = valrc(pr.crodc);
            k_prac(*s, rodne, pr.cdatz, letos, k);
            w.start(2, QStringLiteral("client"));
            w.attr(QStringLiteral("bno"), Value(rodne), QStringLiteral("RČ"));
            w.start(3, QStringLiteral("name"));
            w.attr(QStringLiteral("sur"), Value(pr.cpri), QStringLiteral("Příjmení"));
            w.attr(QStringLiteral("fir"), Value(pr.cjme), QStringLiteral("Jméno"));
            w.attr(QStringLiteral("tit"), Value(pr.ctitl));
            w.end();
            w.start(3, QStringLiteral("adr"));
            w.attr(QStringLiteral("cit"), Value(pr.cobe), QStringLiteral("Obec"));
            w.attr(QStringLiteral("str"), Value(pr.culi));
            w.attr(QStringLiteral("num"), Value(pr.culic), QStringLiteral("Číslo ulice"));
            w.attr(QStringLiteral("pos"), Value(posta));
            w.attr(QStringLiteral("pnu"), Value(pr.cpsc));
            w.end();
            w.start(3, QStringLiteral("birth"));
            w.attr(QStringLiteral("dat"), Value(pr.cnar), QStringLiteral("Datum narození"));
            w.attr(QStringLiteral("nam"), Value(pr.crpri), QStringLiteral("Rodné příjmení"));
            w.attr(QStringLiteral("cit"), Value(cs.cnarm), QStringLiteral("Místo narození"));
            w.end();
            w.end();  // client
            w.start(2, QStringLiteral("items"));
            w.attr(QStringLiteral("coun"), Value(it), QStringLiteral("Počet řádků"));
            w.attr(QStringLiteral("sdex"), Value(s->sdex));
            w.attr(QStringLiteral("sinc"), Value(s->sinc));
            w.attr(QStringLiteral("sdar"), Value(s->sdar));
            // Numbers the written rows, not their places on the sheet: codes in rows 1 and 3 come
            // out as row 1 and row 2.
            int row = 0;
            for (int n = 1; n <= 3; ++n) {
                if (s->kod(n).trimmed().isEmpty())
                    continue;
                w.start(3, QStringLiteral("t1"));
                w.attr(QStringLiteral("row"), Value(++row), QStringLiteral("I-tý řádek"));
                w.attr(QStringLiteral("cod"), Value(s->kod(n)), QStringLiteral("Kód řádku"));
                w.attr(QStringLiteral("fro"), Value(s->dod(n)));
                w.attr(QStringLiteral("to"), Value(s->ddo(n)));
                w.attr(QStringLiteral("din"), Value(s->dni(n)));
                // m1 to m12 are the months, m13 the whole-year box.
                for (int m = 1; m <= 13; ++m)
                    w.attr(QStringLiteral("m%1").arg(m), Value(s->tick(n, m)));
                w.attr(QStringLiteral("inc"), Value(s->vymzak(n)));
                w.attr(QStringLiteral("dex"), Value(s->vyldob(n)));
                w.attr(QStringLiteral("dar"), Value(s->dobod(n)));
                w.end();
            }
            // The periods have a numbering of their own that starts again at 1.
            int itd = 0;
            for (int n = 1; n <= 2; ++n) {
                const Doba d = doba(*s, n);
                if (d.druh.trimmed().isEmpty())
                    continue;
                w.start(3, QStringLiteral("t2"));
                w.attr(QStringLiteral("row"), Value(++itd), QStringLiteral("I-tá doba"));
                w.attr(QStringLiteral("cod"), Value(d.druh), QStringLiteral("Kód doby"));
                w.attr(QStringLiteral("fro"), Value(d.od), QStringLiteral("Datum doby od (V,C,M)"));
                w.attr(QStringLiteral("to"), Value(d.doo), QStringLiteral("Datum doby do (V,C,M)"));
                w.end();
            }
            w.end();  // items
        } else {
            k.errc += QStringLiteral("  Žádný kód činnosti nebyl vyplněn") + CR;
        }
        // Written for an empty sheet too, since it stands after the branch.
        w.start(2, QStringLiteral("comp"));
        w.attr(QStringLiteral("nam"), Value(nam));
        w.attr(QStringLiteral("id"), Value(dod.dico));
        w.attr(QStringLiteral("vs"), Value(dod.dvars));
        w.attr(QStringLiteral("cre"), Value(dnes), QStringLiteral("Datum vyhotovení"));
        // The start of employment is given only when it lies before the sheet year: for 2007,
        // 1.5.2005 is written and 1.5.2007 is not.
        if (pr.cdatz.isValid() && pr.cdatz < QDate(s->rok.toInt(), 1, 1))
            w.attr(QStringLiteral("fro"), Value(pr.cdatz));
        w.start(3, QStringLiteral("adr"));
        w.attr(QStringLiteral("cit"), Value(dod.dobe));
        w.attr(QStringLiteral("str"), Value(dod.duli));
        w.attr(QStringLiteral("num"), Value(dod.dulic));
        w.attr(QStringLiteral("pnu"), Value(dod.dpsc));
        w.end();
        w.end();  // comp
        w.end();  // reldp
        // A sheet whose employee is not in PRAC is reported under the number 0.
        const QString hlavicka = QStringLiteral("     Pracovník č. %1:").arg(pr0 ? cislo : 0) + CR;
        if (!k.errc.isEmpty())
            k.errtxtc += hlavicka + k.errc;
        if (!k.errk.isEmpty())
            k.errtxtk += hlavicka + k.errk;
    }
    w.end();  // RELDP
    // Done before the findings are shown, so ELDP is back on its row whatever the outcome.
    if (zpet > 0)
        eldp->go(zpet);

    // hlaseni works on the texts of the sheet object, so the collected reports of the whole run
    // replace what the last sheet left there.
    s->err = k.err;
    s->errtxtC = k.errtxtc;
    s->errtxtK = k.errtxtk;
    if (!s->hlaseni())
        return false;
    txt = w.bytes();
    return true;
}

}  // namespace dufo::cssz

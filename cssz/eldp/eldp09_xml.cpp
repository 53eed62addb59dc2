// The RELDP document of version "2009.1": the sheets marked for export, checked first, then
// written as attributes (an empty value left out, a missing mandatory one reported by its label).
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

// Message lines end in a bare carriage return, so the texts collected in errtxtC and errtxtK break
// the same way wherever they were built.
const QString CR = QStringLiteral("\r");

QString hlavicka(qint64 cislo) { return QStringLiteral("     Pracovník č. %1:").arg(cislo) + CR; }

}  // namespace

// Works in two passes over the same sheets: the first only checks and collects messages, the
// second writes. txt is emptied at once and filled in the last step, so each false return leaves
// it empty.
bool eldp09::gen_xml(const QList<std::uint32_t>& sheets, QByteArray& txt)
{
    txt.clear();
    WorkArea* eldp = session_.area(QStringLiteral("ELDP"));
    if (!eldp)
        return false;
    // The export moves ELDP from sheet to sheet, so the caller's row is remembered here and put
    // back on the ways out that follow. A number of 0 or less means there is no row to return to.
    const qint64 zpet = eldp->recno();
    const auto restore = [&] {
        if (zpet > 0)
            eldp->go(zpet);
    };
    const CompanySettings org = companyOf(session_);

    // 1. The company.
    err.clear();
    errtxtC.clear();
    errtxtK.clear();
    errC.clear();
    errK.clear();
    // The company is checked once, before the sheets. Its findings get their own heading, and a
    // false from hlaseni() ends the export before a sheet is loaded.
    k_org();
    if (!errC.isEmpty())
        errtxtC += QStringLiteral("     Organizace:") + CR + errC;
    if (!errK.isEmpty())
        errtxtK += QStringLiteral("     Organizace:") + CR + errK;
    if (!hlaseni()) {
        restore();
        return false;
    }

    // The sheet's employee, or the stop that ends the export.
    const auto najdi = [&](qint64 cislo) {
        if (!employee(session_, cislo)) {
            app_.vq->stop(QStringLiteral("Pracovník %1 nebyl nalezen v souboru PRAC.").arg(cislo), app_.msgcap);
            return false;
        }
        if (!employeeCssz(session_, cislo)) {
            app_.vq->stop(QStringLiteral("Pracovník %1 nebyl nalezen v souboru PRAC_CSSZ.").arg(cislo), app_.msgcap);
            return false;
        }
        return true;
    };
    // The sheet of a row loaded, its employee found: 1; a row that is gone: 0; a missing
    // employee (the export stops): -1.
    const auto naList = [&](std::uint32_t recno, qint64& cislo) {
        // A sheet that can no longer be reached is skipped in both passes and does not stop the
        // others.
        if (!eldp->go(recno))
            return 0;
        cislo = rec::get(*eldp, rec::ELDP::F::prac).toInt64();
        if (!najdi(cislo)) {
            // The row is put back here already, which is why the callers return false on -1
            // without calling restore() themselves.
            restore();
            return -1;
        }
        // errC starts empty for each sheet in both passes. errK is not touched here, so the
        // checking pass clears it itself.
        errC.clear();
        nacti();
        return 1;
    };

    // 2. Every sheet.
    err.clear();
    // The company's findings were dealt with by the first hlaseni(), so the texts are emptied and
    // the next call concerns the sheets alone.
    errtxtC.clear();
    errtxtK.clear();
    for (const std::uint32_t recno : sheets) {
        qint64 cislo = 0;
        const int krok = naList(recno, cislo);
        if (krok < 0)
            return false;
        if (krok == 0)
            continue;
        errK.clear();
        // radky() has to follow nacti(), which naList has just called, and come before the test of
        // it. With it at 0, k_prac() is not run and the one finding is the missing activity code.
        radky();
        if (it > 0)
            k_prac();
        else
            errC = QStringLiteral("  Žádný kód činnosti nebyl vyplněn") + CR;
        // The heading with the employee's number is added only when there is a finding, so sheets
        // without one leave no trace in the text.
        if (!errC.isEmpty())
            errtxtC += hlavicka(cislo) + errC;
        if (!errK.isEmpty())
            errtxtK += hlavicka(cislo) + errK;
    }
    // 3.
    if (!hlaseni()) {
        restore();
        return false;
    }

    // 4. The document.
    ReldpWriter w;
    w.start(0, QStringLiteral("RELDP"));
    w.attr(QStringLiteral("version"), kEldp09Version);
    w.attr(QStringLiteral("xmlns"), kEldp09Namespace);
    // Numbers the sheets actually written. Of four sheets with the third gone, the others get 1, 2
    // and 3, without a gap.
    sqnr = 0;
    // Taken once, so that all sheets of a document carry the same date even when the export runs
    // past midnight.
    const QDate dnes = QDate::currentDate();
    for (const std::uint32_t recno : sheets) {
        qint64 cislo = 0;
        const int krok = naList(recno, cislo);
        if (krok < 0)
            return false;
        if (krok == 0)
            continue;
        // naList has just found both records, so the empty fallbacks only satisfy the optional
        // type.
        const rec::PRAC pr = employee(session_, cislo).value_or(rec::PRAC{});
        const rec::PRAC_CSSZ cs = employeeCssz(session_, cislo).value_or(rec::PRAC_CSSZ{});
        ++sqnr;
        radky();
        // From here the writer puts the labels of missing mandatory attributes into errC, which
        // naList emptied for this sheet. Attributes written without a label are not reported.
        w.setMissing(&errC);

        w.start(1, QStringLiteral("eldp09"));
        w.attr(QStringLiteral("sqnr"), Value(sqnr), QStringLiteral("Poř.číslo"));
        w.attr(QStringLiteral("yer"), Value(rok), QStringLiteral("Rok ELDP"));
        w.attr(QStringLiteral("typ"), Value(typ), QStringLiteral("Typ ELDP"));
        w.attr(QStringLiteral("dre"), Value(dre));
        w.attr(QStringLiteral("dep"), Value(org.ossz_dep), QStringLiteral("Okres CSSZ"));
        w.attr(QStringLiteral("nam"), Value(org.dsocm));

        w.start(2, QStringLiteral("client"));
        w.attr(QStringLiteral("bno"), Value(valrc(pr.crodc)), QStringLiteral("RČ"));
        w.start(3, QStringLiteral("name"));
        w.attr(QStringLiteral("sur"), Value(pr.cpri), QStringLiteral("Příjmení"));
        w.attr(QStringLiteral("fir"), Value(pr.cjme), QStringLiteral("Jméno"));
        w.attr(QStringLiteral("tit"), Value(pr.ctitl));
        w.end();
        w.start(3, QStringLiteral("adr"));
        w.attr(QStringLiteral("str"), Value(pr.culi));
        w.attr(QStringLiteral("num"), Value(pr.culic), QStringLiteral("Číslo ulice"));
        w.attr(QStringLiteral("cit"), Value(pr.cobe), QStringLiteral("Obec"));
        // pos is looked up from cpsc taken as a number, while pnu writes cpsc itself.
        w.attr(QStringLiteral("pos"), Value(postaOf(app_, session_, pr.cpsc.toInt64())));
        w.attr(QStringLiteral("pnu"), Value(pr.cpsc));
        w.attr(QStringLiteral("cnt"), Value(QStringLiteral("CZ")));
        w.end();
        w.start(3, QStringLiteral("birth"));
        w.attr(QStringLiteral("dat"), Value(pr.cnar), QStringLiteral("Datum narození"));
        w.attr(QStringLiteral("nam"), Value(pr.crpri), QStringLiteral("Rodné příjmení"));
        w.attr(QStringLiteral("cit"), Value(cs.cnarm), QStringLiteral("Místo narození"));
        w.end();
        w.end();  // client

        w.start(2, QStringLiteral("items"));
        w.attr(QStringLiteral("coun"), Value(it), QStringLiteral("Počet řádků"));
        w.attr(QStringLiteral("sdex"), Value(sdex));
        w.attr(QStringLiteral("sinc"), Value(sinc));
        w.attr(QStringLiteral("sdar"), Value(sdar));
        int row = 0;
        for (int n = 1; n <= 3; ++n) {
            if (kod(n).trimmed().isEmpty())
                continue;
            w.start(3, QStringLiteral("t1"));
            w.attr(QStringLiteral("row"), Value(++row), QStringLiteral("I-tý řádek"));
            w.attr(QStringLiteral("cod"), Value(kod(n)), QStringLiteral("Kód řádku"));
            // This attribute is written for each line, because anything other than A, an empty
            // field included, becomes N.
            w.attr(QStringLiteral("sre"), Value(mr(n).trimmed() == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N")));
            w.attr(QStringLiteral("fro"), Value(dod(n)));
            w.attr(QStringLiteral("to"), Value(ddo(n)));
            w.attr(QStringLiteral("din"), Value(dni(n)));
            for (int m = 1; m <= 13; ++m)
                w.attr(QStringLiteral("m%1").arg(m), Value(tick(n, m)));
            // The first line writes dex before inc and the others the reverse. XML gives attribute
            // order no meaning, so only the bytes differ.
            if (n == 1) {
                w.attr(QStringLiteral("dex"), Value(vyldob(n)));
                w.attr(QStringLiteral("inc"), Value(vymzak(n)));
            } else {
                w.attr(QStringLiteral("inc"), Value(vymzak(n)));
                w.attr(QStringLiteral("dex"), Value(vyldob(n)));
            }
            w.attr(QStringLiteral("dar"), Value(dobod(n)));
            w.end();
        }
        w.end();  // items

        w.start(2, QStringLiteral("comp"));
        w.attr(QStringLiteral("nam"), Value(org.fullName()));
        w.attr(QStringLiteral("id"), Value(org.dico));
        w.attr(QStringLiteral("vs"), Value(org.dvars));
        w.attr(QStringLiteral("cre"), Value(dnes), QStringLiteral("Datum vyhotovení"));
        // Written only for a start before the sheet's year. For 2015, a start on 31 December 2014
        // is written and one on 1 January 2015 is not.
        if (pr.cdatz.isValid() && pr.cdatz < QDate(rok.toInt(), 1, 1))
            w.attr(QStringLiteral("fro"), Value(pr.cdatz));
        w.end();  // comp
        w.end();      // eldp09
        // The writer lets go of errC before the next sheet clears and reuses it. The labels
        // collected so far stay in it for the test below.
        w.setMissing(nullptr);
        if (!errC.isEmpty())
            errtxtC += hlavicka(cislo) + errC;
    }
    w.end();  // RELDP
    restore();
    if (!hlaseni())
        return false;
    // Reached only after the third hlaseni(), which covers the mandatory values found missing
    // while writing. A refused document is never handed over.
    txt = w.bytes();
    return true;
}

}  // namespace dufo::cssz

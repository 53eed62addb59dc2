/*
 * Computes the holiday lines in two passes: employee records give the entitlements, then the
 * stored rows of the window add what was taken or paid out. The balance comes last because it
 * needs the month sums. PRAC0 must be prepared before the employees are selected.
 */
#include "outputs/statistics/holiday_balance.h"

#include "outputs/statistics/stat_rows.h"

namespace dufo::outputs {

bool radkyDovolene(statis& st, JednotkyDovolene jednotky, QMap<qint64, RadekDovolene>& rows)
{
    const Okno12 okno = st.okno12();
    const int ddov = st.dod(QStringLiteral("DDOV")), ddovp = st.dod(QStringLiteral("DDOVP"));
    if (!snimekObdobi(st, okno.L))
        return false;
    const bool zvlast = jednotky == JednotkyDovolene::StaraZvlast;
    for (const Pracovnik& p : vybraniPracovnici(st, okno)) {
        RadekDovolene d;
        d.prac = p.ccis;
        d.jmeno = p.jmeno();
        d.narok = p.cdovol;
        d.vycerp = p.cdovolv;
        d.zminula = p.cdovolz;
        if (zvlast)
            d.vycerps = p.cdovolvs;
        rows.insert(p.ccis, d);
    }
    scanStoredRows(st.session, okno.F, okno.L, [&](const StoredRow& w) {
        if ((w.dslm != ddov && w.dslm != ddovp) || w.dprac < st.prac1 || w.dprac > st.prac2)
            return;
        const auto it = rows.find(w.dprac);
        const int i = okno.index(w.dobd);
        if (it == rows.end() || i == 0)
            return;
        RadekDovolene& d = *it;
        const bool stara = zvlast && w.dovol_s;
        // Old holiday kept apart counts in days even though the new one counts in hours.
        const Decimal v = stara || jednotky == JednotkyDovolene::Dny ? w.ddnu : w.dhod;
        if (w.dslm == ddovp) {
            (stara ? d.proplacs : d.proplac) += v;
            // Already part of proplac; kept separately for the December correction below.
            if (i == 12)
                (stara ? d.m12ps : d.m12p) += v;
        } else {
            (stara ? d.ms : d.m)[size_t(i - 1)] += v;
        }
    });
    const bool leden = okno.F % 100 == 1;
    for (RadekDovolene& d : rows) {
        if (leden && okno.F / 100 == st.obdobi_o / 100) {
            if (zvlast) {
                d.zbytek = d.narok - d.vycerp;
                d.zbyteks = d.zminula - d.vycerps;
            } else {
                d.zbytek = d.zminula + d.narok - d.vycerp;
            }
            // December is not yet in the record's vycerp. Entitlement 20, carried over 5, used 18,
            // December 2 taken and 1 paid out leave 4.
            if (st.obdobi_o % 100 == 12) {
                d.zbytek = d.zbytek - d.m[11] - d.m12p;
                if (zvlast)
                    d.zbyteks = d.zbyteks - d.ms[11] - d.m12ps;
            }
        } else {
            // The record's figures do not fit such a window, so they are cleared and vycerp is
            // summed from the rows.
            d.zminula = d.narok = d.zbytek = d.zbyteks = Decimal();
            d.vycerp = d.celkem() + d.proplac;
            if (zvlast)
                d.vycerps = Radek12::soucet(d.ms) + d.proplacs;
        }
    }
    return true;
}

}  // namespace dufo::outputs

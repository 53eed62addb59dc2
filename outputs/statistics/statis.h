#pragma once
// The statistics over closed periods and what they share: the window's inputs, the employee
// records as of a period (PRAC0, cached by obdobi_o), the export file question, the export step,
// the guard against periods that are not closed, the employee and state filters, the twelve-month
// window with its month labels, the order by name and the wait text.
//
// A statistic takes the `statis` of its window, builds its result sets in `session` inside an
// InSession and ends with tiskni() (the layout) or exportuj() (the result set to `soubor`).
// Typical shape of an exporting statistic over the interval obd1..obd2:
//
//     if (!zacni(st, exportXls)) return false;         // guard (message shown), file question
//     statis::InSession in(st);
//     st.cekej();                                       // "Připravuji data ..."
//     if (!snimekObdobi(st, st.obd2)) return false;     // PRAC0 as of a period, when it reads it
//     ... build the result set in st.session ...
//     st.hotovo();
//     return exportXls ? st.exportuj(QStringLiteral("EXP_XLS")) : st.tiskni(layout, vars);

#include "outputs/panel/tiskv.h"
#include "platform/value/decimal.h"
#include "settings/lists.h"

#include <QHash>
#include <QMap>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;
class vq_proc;

namespace expr {
class Variables;
}

namespace outputs {

// The twelve months of a window that starts with the period F (YYYYMM).
struct Okno12 {
    int F = 0;
    int L = 0;  // F + 11 for a January, else the month before F's month in the next year

    static Okno12 od(int obd3);
    // Column 1..12 of a period P of the window (P - F + 1, less 88 above 12); 0 outside.
    int index(int P) const;
    // The twelve periods from F on (after a December the January of the next year).
    QList<int> obdobi() const;
    // "za rok 2024" for a January, else "za období 2024/05 - 2025/04".
    QString tx_obdobi() const;
    // The twelve month labels: vrat_mesic of each period, in export or print form.
    QStringList popisky(bool forExport) const;
    // tx_m01 .. tx_m12 with the print labels.
    void tiskPopisky(expr::Variables& vars) const;
};

// A line of a twelve-month statistic: the employee, the twelve month columns and their sum.
struct Radek12 {
    qint64 prac = 0;
    QString jmeno;
    std::array<Decimal, 12> m{};
    static Decimal soucet(const std::array<Decimal, 12>& a)
    {
        Decimal s;
        for (const Decimal& v : a)
            s += v;
        return s;
    }
    Decimal celkem() const { return soucet(m); }
};

// The employee fields the statistics read, of PRAC, PRAC0 or an OPRAC row.
struct Pracovnik {
    qint64 ccis = 0;
    QString cpri, cjme, crodc;
    int cstr = 0, cnakl = 0, cpom = 0, druh_zps = 0;
    bool cvyr = false;
    QDate cdatz, cdatk;
    Decimal chodd, cdovol, cdovolv, cdovolvs, cdovolz;
    int cobdz = 0;  // the period of an OPRAC row
    QString jmeno(int width = 30) const;
};

// The rows of an employee table of the session (PRAC, PRAC0, OPRAC) by number; with `from` and
// `to` only the OPRAC rows of those periods, keyed by period * 10^10 + number.
QMap<qint64, Pracovnik> pracovnici(DataSession& session, const QString& alias);
QHash<qint64, Pracovnik> snimky(DataSession& session, int from, int to);
inline qint64 snimekKey(int period, qint64 ccis) { return qint64(period) * 10000000000LL + ccis; }

class statis;
// The employees of PRAC0 in number order that the filters of `st` and its state against the
// window's first period keep.
QMap<qint64, Pracovnik> vybraniPracovnici(statis& st, const Okno12& okno);

// Label of a month column: "LED_2024" for export, "Led 2024" for print; a month outside 1..12
// gives "M13_2024" / "M13 2024".
QString vrat_mesic(int period, bool forExport);

// The employee name of a result set: trimmed surname, a blank, trimmed first name, cut to width.
QString jmeno(const QString& cpri, const QString& cjme, int width = 30);

// Working days from `first` to `last`: Monday to Friday that are not public holidays of the
// calendar (Easter Monday of every year, Good Friday from 2016 on).
int pracovniDny(const QDate& first, const QDate& last);

class statis {
public:
    // The statistics work in `session` (the window's data session); open() opens the tables.
    statis(AppState& app, DataSession& session);
    ~statis();

    // Opens STR, SLM, DOD, ROKDATA, ELDP, PRAC, OPRAC, NAST_SEST, LINKY, MESDATA, NEMDATA,
    // TRVDATA and RIZIKA in this order (those already open in the session are kept); the first
    // one that fails closes the ones opened here and gives false. Orders STR, SLM and PRAC.
    bool open();
    // Closes what open() opened and the statistics' result sets.
    void close();
    // The inputs' starting values from the current period, `sestavy` from NAST_SEST.
    void Init();

    // The current period DOBDZ of DOD.
    int obdobi() const;

    // PRAC0 as of `period`: PRAC again for the current period, else the period's OPRAC rows
    // indexed on CCIS (PRAC and the current period when there are none); kept while obdobi_o
    // stays. Leaves the selected area as it was. False when it could not be made (reported).
    bool prac0(int period);
    // Closes PRAC0 (the next prac0 builds it again).
    void zavri_prac0();

    // The file question of an export: `soubor` is the chosen path, or empty when given up.
    void vyb_soubor();
    // Asks for a file: prompt, confirm button, types ("XLS" or "XLSX;XLS"); empty: given up.
    std::function<QString(const QString& prompt, const QString& button, const QString& types)> chooseFile;

    // The export step: the result set `alias` of the session to `soubor` through copytoxls, then
    // "Data byla uložena do souboru <soubor>." only when the file was written and checked; a
    // failed write names the file. True when saved.
    bool exportuj(const QString& alias);
    // The layout through tiskw in the session with `vars` (start them from variables()), or
    // variables() when null.
    bool tiskni(const QString& layout, std::shared_ptr<expr::Variables> vars = nullptr);

    // The guard of the interval obd1..obd2: false, after "Lze vytisknout pouze za uzavřené
    // období.", when either is the current period or later.
    bool uzavreno();

    // The employee filters: number within prac1..prac2, pay and cost centres (0: all).
    bool vybran(qint64 ccis, int cstr, int cnakl) const
    {
        return ccis >= prac1 && ccis <= prac2 && (vypls == 0 || cstr == vypls) && (nakls == 0 || cnakl == nakls);
    }
    // The state filter of the twelve-month statistics against the window's first period F.
    bool stav(bool cvyr, const QDate& cdatk, int F) const;
    // "Aktivní", "Vyřazení" or "VŠE".
    QString tx_stav() const;
    // The twelve-month window of obd3.
    Okno12 okno12() const { return Okno12::od(obd3); }

    // EXP_XLS from the result set `from`: the listed columns in that order; m01..m12 renamed to
    // the window's export labels; `jmeno` taken from the register PRAC by `prac` (empty when the
    // employee is gone). Rows in the order of `from`'s current order. Null (reported) on failure.
    WorkArea* exp_xls(const QString& from, const QStringList& columns, const Okno12& okno);

    // A_TRIDIT of DOD: the printed outputs go by name.
    bool tridit() const;
    // A component list of DOD (DPRES, DNAHO ...).
    ComponentList seznam(const QString& field) const;
    // A number field of DOD (DDOV, DDOVP, DSVA, DPREN ...); 0 without DOD.
    int dod(const QString& field) const;

    // The wait text "Připravuji data ..." while a statistic prepares its data, and its end.
    void cekej();
    void hotovo();

    // The variables every layout of the statistics gets: prac1, prac2, pstr, pnakl, obdobiX.
    std::shared_ptr<expr::Variables> variables() const;

    // While it lives, the service object's table operations and tiskw work in the session.
    class InSession : public WorkInSession {
    public:
        explicit InSession(statis& st) : WorkInSession(st.app, st.session) {}
    };

    AppState& app;
    DataSession& session;

    // Inputs (the window's controls). Employee numbers are ten digits.
    qint64 prac1 = 1;
    qint64 prac2 = 9999999999LL;
    int vypls = 0;
    int nakls = 0;
    int obd1 = 0;
    int obd2 = 0;
    int obd3 = 0;
    int rok = 0;
    int stav_prac = 1;    // 1 all, 2 active, 3 retired
    int stav_prehl1 = 1;  // 1 all, 2 amount, 3 hours, 4 days
    int stav_prehl3 = 1;  // 1 amount, 2 hours, 3 days
    int cslm1 = 0;
    int cslm3 = 0;
    qint64 id_sestava = 0;
    bool chk_excel = false;
    bool chk_akt = false;
    QString soubor;
    int obdobi_o = 0;
    QList<std::pair<QString, qint64>> sestavy;  // description, NAST_SEST identifier

private:
    QStringList opened_;
};

// The opening of a statistic: the closed-period guard (unless `guard` is false) and, for an
// export, the file question. False: stop, the guard's message already shown.
bool zacni(statis& st, bool exportXls, bool guard = true);
// PRAC0 as of `period`; without it the wait text is cleared and false given.
bool snimekObdobi(statis& st, int period);

}  // namespace outputs
}  // namespace dufo

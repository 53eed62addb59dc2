#pragma once
// The print panel tiskv: the period, the employee range, the pay-centre filter, the sort and the
// print options of every output of one period, and the two result sets every output reads,
// PRAC0 (the employee records as of the period) and VYPLATY (the computed rows), built on demand
// once per period. The host windows fmtiskv (open period) and fmarchiv (a past period) set the
// period; each output routine takes the panel and calls vyplaty() or prac0() first, builds its
// result set in `session` inside an InSession, keeps the employees that vybran() accepts, and
// prints through tiskw with variables() and its own variables added.

#include "platform/ui/dialogs.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace dufo {

struct AppState;
class DataSession;
class vq_proc;

namespace expr {
class Variables;
}

namespace outputs {

// Selects the slot that was current when it was made, once it goes.
class KeepSelection {
public:
    explicit KeepSelection(DataSession& s);
    ~KeepSelection();
    KeepSelection(const KeepSelection&) = delete;
    KeepSelection& operator=(const KeepSelection&) = delete;

private:
    DataSession& s_;
    int slot_;
};

// While it lives, the service object's table operations and tiskw work in `session`.
class WorkInSession {
public:
    WorkInSession(AppState& app, DataSession& session);
    ~WorkInSession();
    WorkInSession(const WorkInSession&) = delete;
    WorkInSession& operator=(const WorkInSession&) = delete;

private:
    vq_proc& vq_;
    int saved_;
};

// The reports of NAST_SEST in the session (text, identifier), after "Žádné údaje" with 0.
QList<std::pair<QString, qint64>> nastaveneSestavy(DataSession& session);

// LNAZ of SLM in the session by component, trimmed (the first row of a component).
QHash<int, QString> nazvySlozek(DataSession& session);

// PRAC0 in `session` (the service object working there), an open PRAC0 replaced: PRAC opened
// again when `current`, else the OPRAC rows of `period` in the layout of PRAC indexed on CCIS,
// and PRAC again when the period has none. Ordered by CCIS, at its top. The period it holds
// (`currentPeriod` when PRAC stands), 0 when it could not be made (reported under `where`).
int buildPrac0(AppState& app, DataSession& session, int period, bool current, int currentPeriod, const QString& where);

// The file question of an export: `choose` asks for a file (empty: given up); an existing file is
// questioned, "Soubor <file>\njiž existuje. Přepsat ?" with Yes, No and Cancel, No the default,
// under `icon`: Yes takes it, No gives up, Cancel asks for a file again.
QString exportFileQuestion(AppState& app, const std::function<QString()>& choose, ui::Icon icon);

class tiskv {
public:
    // The panel works in `session` (its host's data session), where the host has opened DOD,
    // DODM, STR, SLM, POJ, PRAC, OPRAC, NAST_SEST, SLEVY_SP, JPLATBY, PRAC_CSSZ and LINKY, and
    // for the open period MESDATA, TRVDATA and NEMDATA.
    tiskv(AppState& app, DataSession& session);

    // The options after Init, sestavy from NAST_SEST, lcis_9999 set to 1.
    void Init();

    // The period is the company's open one (DOBDZ of DOD in the panel's session).
    bool openPeriod() const;

    // PRAC0 for the panel's period unless already built for it: PRAC opened again for the open
    // period, else a copy of the period's OPRAC rows indexed on CCIS (PRAC when there are none).
    // False (with the message of the routine that failed) when it could not be made.
    bool prac0();
    // prac0(), then VYPLATY for the panel's period unless already loaded for it (the payroll run
    // of the open period, the stored rows of a past one), and `poradi` filled by the sort: the
    // employee's position in Czech order of surname, first name and number (PORADI) for sorts 2
    // and 4, 0 otherwise. Leaves VYPLATY selected; false when the run failed.
    bool vyplaty();
    // The spreadsheet file question of the panel's exports: `soubor` is the chosen file or empty.
    // The file is asked for through chooseFile (prompt, the confirm button's text, type; empty: given up).
    void vyb_soubor();
    std::function<QString(const QString& prompt, const QString& button, const QString& type)> chooseFile;
    // Whether an employee of that pay centre is within the panel's range and pay centre (0: all).
    bool vybran(qint64 ccis, int cstr) const
    {
        return ccis >= prac1 && ccis <= prac2 && (qstr == 0 || cstr == qstr);
    }

    // Weekdays Monday to Friday of the panel's period (holidays not subtracted).
    int dny_v_obdobi() const;

    // The variables every output hands to its layouts: obdobiX, the panel's period.
    std::shared_ptr<expr::Variables> variables() const;

    // While it lives, the service object's table operations and tiskw work in the panel's
    // session (an output opens its tables and prints inside one).
    class InSession : public WorkInSession {
    public:
        explicit InSession(tiskv& panel) : WorkInSession(panel.app, panel.session) {}
    };

    AppState& app;
    DataSession& session;

    int obdobi = 0;
    int obdobi_o = -1;
    int obdobi_v = -1;
    // Employee numbers are ten digits.
    qint64 prac1 = 0;
    qint64 prac2 = 9999999999LL;
    int qstr = 0;
    int trideni = 1;  // 1 number, 2 surname, 3 pay centre and number, 4 pay centre and surname
    bool dve_na_stranu = true;
    bool bez_prazdnych = false;
    bool tisk_jmeno_prijmeni = true;
    bool tisk_bez_eml = false;
    bool chk_nasledne = false;  // the pension-savings report as a subsequent report
    QList<std::pair<QString, qint64>> sestavy;  // text, NAST_SEST identifier
    qint64 id_sestava = 0;
    QString soubor;
};

}  // namespace outputs
}  // namespace dufo

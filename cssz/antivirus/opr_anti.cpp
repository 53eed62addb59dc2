/*
 * Rewrites the statistic rows -1 of ROKDATA from the sums of the components listed in DOD. The
 * data passes through two steps: sectiNahrady reads the table into a hash keyed by period and
 * employee, and prepisRadkyMinus1 looks up each row -1 in that hash and replaces its three
 * figures. opr_anti drives both: it asks, lets vseoprav run over the company tables twice, checks
 * DOD, and only then opens ROKDATA. The sums are complete before the transaction begins, so
 * reading never mixes with writing.
 */
#include "cssz/antivirus/opr_anti.h"

#include "dictionary/repair.h"
#include "payroll/period/period_action.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace {

// Periods are numbers of year and month, so a plain comparison orders them: 202002 is below the
// limit, 202101 above it.
constexpr int kOdObdobi = 202003;

const QString kNeprovedena = QStringLiteral("Oprava nebyla provedena.");

}  // namespace

bool sectiNahrady(Table& rokdata, const ComponentList& dnaho, QHash<QPair<int, qint64>, OstatniNahrady>& out)
{
    const FieldSet f(rokdata, {"DOBD", "DPRAC", "DSLM", "DDNU", "DHOD", "DCASTKA"});
    return scanRows(rokdata, [&](std::uint32_t, const RecordView& row) {
        const int dobd = int(row.integer(f[0]));
        if (dobd < kOdObdobi || !dnaho.contains(int(row.integer(f[2]))))
            return;
        // The first row of a key inserts its entry and later rows add to it: rows of 3 and 2 days
        // of employee 7 in 202004 end as 5 days under (202004, 7).
        OstatniNahrady& s = out[{dobd, row.integer(f[1])}];
        s.ddnu = s.ddnu + row.num(f[3]);
        s.dhod = s.dhod + row.num(f[4]);
        s.dcastka = s.dcastka + row.num(f[5]);
    });
}

int prepisRadkyMinus1(Table& rokdata, const QHash<QPair<int, qint64>, OstatniNahrady>& sums)
{
    const FieldSet f(rokdata, {"DOBD", "DPRAC", "DSLM", "DDNU", "DHOD", "DCASTKA"});
    // The changes are collected first and written after the scan has ended, so no row is replaced
    // while scanRows is still walking the table.
    std::vector<std::pair<std::uint32_t, OstatniNahrady>> changes;
    const bool read = scanRows(rokdata, [&](std::uint32_t recno, const RecordView& row) {
        if (row.integer(f[2]) != -1)
            return;
        const auto s = sums.constFind({int(row.integer(f[0])), row.integer(f[1])});
        // A row -1 without an entry in the sums is left as stored; it is not set to zero.
        if (s != sums.constEnd())
            changes.push_back({recno, *s});
    });
    // A failure is -1 because 0 is a valid result: no row -1 had a sum. The caller therefore tests
    // for less than zero.
    if (!read)
        return -1;
    // The first failed write ends the loop with earlier rows already replaced, so this must run
    // inside a transaction of the caller.
    for (const auto& [recno, s] : changes)
        if (!rokdata.replace(recno, {{f[3], Value(s.ddnu)}, {f[4], Value(s.dhod)}, {f[5], Value(s.dcastka)}}))
            return -1;
    return int(changes.size());
}

bool opr_anti(AppState& app, const RepairShell& shell)
{
    vq_proc& vq = *app.vq;
    PeriodAction act(app, shell, QStringLiteral("Oprava dat pro program Antivirus"));
    if (!act.start())
        return false;
    // It rewrites the stored rows of closed periods: No is preselected, and a backup is asked for.
    if (vq.zprava({QStringLiteral("Opravit slozky mzdy pro program Antivirus ?"), app.msgcap, ui::Icon::Question,
                   ui::Buttons::YesNo, ui::Answer::No})
            != ui::Answer::Yes
        || !vq.ask(QStringLiteral("Oprava přepíše uložená data uzavřených období.\n\n"
                                  "Přejete si pokračovat v opravě (máte vytvořené zálohy)?"))) {
        vq.stop(kNeprovedena);
        return false;
    }
    if (!act.closeTables())
        return false;
    vseoprav(vq, false, COMPANY_TABLES);
    if (!act.closeTables())
        return false;
    vseoprav(vq, true, COMPANY_TABLES);
    if (!act.closeTables())
        return false;

    if (!act.openShared(QStringLiteral("DOD")))
        return false;
    WorkArea* dod = act.area(QStringLiteral("DOD"));
    dod->goTop();
    const int ver = dod->fieldIndex(u"VER_STRU");
    // The version field stands for a repaired structure: if it is missing or not numeric, the run
    // ends before ROKDATA is opened.
    if (ver < 0 || dod->fields()[ver].type != 'N') {
        vq.stop(QStringLiteral("Nejprve proveďte opravu struktur !"));
        return false;
    }
    const CompanySettings cs = CompanySettings::read(*dod);
    // With an empty list no row would match and the run would report success without having
    // changed anything.
    if (cs.dnaho.isEmpty()) {
        vq.stop(QStringLiteral("Není vyplněna položka 'Ostatní náhrady placené' v NASTAVENÍ - Informace o firmě na "
                               "založce Firma!."));
        return false;
    }
    if (!act.open({QStringLiteral("ROKDATA")}))
        return false;
    Table& rokdata = act.area(QStringLiteral("ROKDATA"))->table();
    QHash<QPair<int, qint64>, OstatniNahrady> sums;
    if (!sectiNahrady(rokdata, cs.dnaho, sums)) {
        vq.stop(QStringLiteral("Tabulku ROKDATA se nepodařilo přečíst: ") + rokdata.lastError());
        return false;
    }
    if (!act.begin())
        return false;
    if (prepisRadkyMinus1(rokdata, sums) < 0)
        return act.fail(QStringLiteral("Zápis do ROKDATA se nezdařil: ") + rokdata.lastError());
    // The tables are closed only after a successful commit; the message of success needs both.
    if (!act.commit() || !act.closeTables())
        return false;
    vq.info(QStringLiteral("Oprava byla provedena, zkontrolujte mzdové listy."));
    return true;
}

}  // namespace dufo::cssz

// The payroll entry hub's table work.
#include "monthly/hub/hub_tables.h"

#include "employees/rows/rows.h"
#include "payroll/run/payroll_run.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_window/working_days.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

using employees::fieldOf;

// Turns the Latin-1 alias and file literals into QString pairs, keeping the order in which they
// are written. hubTables() and printTables() each keep the result in a function-local static, so
// the conversion runs once per list.
QList<std::pair<QString, QString>> pairs(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QList<std::pair<QString, QString>> out;
    for (const auto& [alias, file] : list)
        out.append({QString::fromLatin1(alias), QString::fromLatin1(file)});
    return out;
}

}  // namespace

const QList<std::pair<QString, QString>>& hubTables()
{
    // The first name is the alias, the second the file. POJZ and PRACZ are second aliases of POJ
    // and PRAC, giving each of those files two independent record pointers.
    static const auto list = pairs({{"DOD", "DOD"},         {"POJ", "POJ"},         {"POJZ", "POJ"},
                                    {"DETI", "DETI"},       {"PRAC", "PRAC"},       {"OPRAC", "OPRAC"},
                                    {"PRACZ", "PRAC"},      {"STR", "STR"},         {"NAST_SEST", "NAST_SEST"},
                                    {"LINKY", "LINKY"},     {"SLM", "SLM"},         {"MESDATA", "MESDATA"},
                                    {"TRVDATA", "TRVDATA"}, {"NEMDATA", "NEMDATA"}, {"PRAC_CSSZ", "PRAC_CSSZ"}});
    return list;
}

const QList<std::pair<QString, QString>>& printTables()
{
    static const auto list =
        pairs({{"TRVDATA", "TRVDATA"}, {"NEMDATA", "NEMDATA"}, {"DODM", "DODM"}, {"SLEVY_SP", "SLEVY_SP"}, {"JPLATBY", "JPLATBY"}});
    return list;
}

QStringList openMissing(AppState& app, DataSession& session, const QList<std::pair<QString, QString>>& tables, bool* ok)
{
    QStringList opened;
    bool all = true;
    // The service object has one current data session, so the caller's is remembered here and put
    // back after the loop. A failed open leaves the loop by break, not by return, so that the
    // restoring call still runs.
    const int keep = app.vq->vratds();
    app.vq->nastavds(Value(session.id()));
    for (const auto& [alias, file] : tables) {
        // An alias already open is neither reopened nor reported, so the returned list holds just
        // what this call added.
        if (session.area(alias))
            continue;
        // `again`: PRAC and POJ are open twice, and either may be reopened beside the other.
        if (!openTable(app, file, {.alias = alias, .again = true})) {
            all = false;
            break;
        }
        opened << alias;
    }
    app.vq->nastavds(Value(keep));
    if (ok)
        *ok = all;
    return opened;
}

bool refreshWorkingDays(AppState& app, WorkArea& dod)
{
    // Only the first row of DOD is refreshed. An empty table counts as success, since there is
    // nothing to refresh.
    dod.goTop();
    if (dod.eof())
        return true;
    bool ok = nast_dny(dod);
    // An explicit write is needed only when the area buffers and nast_dny really changed
    // something.
    if (ok && dod.buffering() != Buffering::None && dod.hasChanges())
        ok = dod.write(false).ok();
    if (!ok) {
        app.vq->chyba(1, dod.lastError(), QStringLiteral("FMVYPLATY.USEFILES"));
        dod.revert(false);
    }
    // Reached after success and failure alike, so no lock taken on the way outlives the call.
    dod.unlockAll();
    return ok;
}

void setHubFilter(WorkArea& list, bool all)
{
    if (all)
        list.setFilter([](WorkArea& a) { return !fieldOf(a, u"AGENTURA").logical(); });
    else
        list.setFilter([](WorkArea& a) { return !fieldOf(a, u"AGENTURA").logical() && !fieldOf(a, u"CVYR").logical(); });
}

bool isRetired(WorkArea& list)
{
    // At either end of the list there is no row whose CVYR could be read, so the answer is false.
    return !list.eof() && !list.bof() && fieldOf(list, u"CVYR").logical();
}

qint64 skok(WorkArea& list, int direction)
{
    if (direction == 0) {
        // The position is tested before and after the move: a list already at this end is not
        // moved again, and a move that reaches the end has no employee number to read.
        if (list.bof())
            return 0;
        list.skip(-1);
        if (list.bof())
            return 0;
    } else {
        if (list.eof())
            return 0;
        list.skip(1);
        if (list.eof())
            return 0;
    }
    return fieldOf(list, u"CCIS").integer();
}

bool afterPrint(AppState& app, DataSession& session)
{
    bool ok = true;
    for (const auto& t : printTables())
        ok = app.vq->closeReported(session, t.first, QStringLiteral("FMMESDATA")) && ok;
    ok = app.vq->closeReported(session, QStringLiteral("PRAC0"), QStringLiteral("FMMESDATA")) && ok;
    // The reopening must come after the closing: TRVDATA and NEMDATA are in both lists, so they
    // are closed above and opened afresh here, while DODM, SLEVY_SP and JPLATBY stay closed.
    openMissing(app, session, hubTables(), &ok);
    return ok;
}

bool closingRun(AppState& app, DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    dod->goTop();
    // GEN_MES is tested before any table is opened, so a hub with the switch off closes without
    // further table work.
    if (dod->eof() || !fieldOf(*dod, u"GEN_MES").logical())
        return false;
    bool ok = true;
    openMissing(app, session,
                {{QStringLiteral("TRVDATA"), QStringLiteral("TRVDATA")}, {QStringLiteral("NEMDATA"), QStringLiteral("NEMDATA")},
                 {QStringLiteral("DODM"), QStringLiteral("DODM")}, {QStringLiteral("JPLATBY"), QStringLiteral("JPLATBY")}},
                &ok);
    if (!ok)
        return false;
    VyplatyOptions o;
    o.nehlasit_neni = true;
    return vyplaty(app, session, app.obdobi, {}, {}, o);
}

}  // namespace dufo

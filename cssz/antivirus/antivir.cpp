/*
 * Builds, for one period and regime, a list of wage-compensation claims with one line per
 * employee, and prints it. tiskAntivir runs the steps in order: antivirSeznam gathers the stored
 * rows, computes the claims and sorts them; vytvorAntivirC copies the lines into the cursor
 * antivir_c; the regime's layout is printed from that cursor, which is then closed. Failures
 * travel as nullopt or a null pointer, with the message taken from the session. The small
 * functions for periods, insurance costs and claims work on their arguments alone.
 */
#include "cssz/antivirus/antivir.h"

#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace dufo::cssz {

namespace {

// The text must be a valid number, because the parse result is dereferenced without a test. It is
// meant for literals in this code.
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// A component of a regime: its number, whether its lines bear costs, and whether only rows of a
// quarantine sick-pay item count.
struct Slozka {
    // 0 stands for a component that is not set; the searches skip it.
    int cislo = 0;
    bool naklady = true;
    bool jenKarantena = false;
};

// The component numbers come from the company settings. Regime A has two: the first counts only
// quarantine rows and bears no insurance costs, the second takes all its rows and bears them. The
// components of B and A PLUS use the struct's defaults: costs borne, no quarantine test.
std::vector<Slozka> slozkyRezimu(AntivirRezim rezim, const CompanySettings& dod)
{
    switch (rezim) {
    case AntivirRezim::A: return {{dod.a_ant60, false, true}, {dod.a_ant100, true, false}};
    case AntivirRezim::B: return {{dod.b_ant100}, {dod.b_ant80}, {dod.b_ant60}};
    case AntivirRezim::APlus: return {{dod.a_ant100p}};
    }
    return {};
}

// The identifiers of the quarantine items of NEMDATA.
QSet<QString> karanteny(Table& nemdata)
{
    // Collected once up front, so that each stored row needs only a set lookup instead of a search
    // in NEMDATA.
    QSet<QString> out;
    const FieldSet f(nemdata, {"ID", "KARANTENA"});
    scanRows(nemdata, [&](std::uint32_t, const RecordView& row) {
        if (row.logical(f[1]))
            out.insert(row.text(f[0]).trimmed());
    });
    return out;
}

}  // namespace

int antivirObdobi(int dobdz)
{
    return antivirKrok(dobdz, -1);
}

int antivirKrok(int obdobi, int kroky)
{
    // Counts months from zero so that year changes need no special case. 202012 plus 1 is 2020 *
    // 12 + 11 + 1 = 24252, which divides into year 2021 and remainder 0, giving 202101.
    int months = (obdobi / 100) * 12 + (obdobi % 100 - 1) + kroky;
    return (months / 12) * 100 + months % 12 + 1;
}

Decimal antivirSpNaklad(const Decimal& hruba) { return (hruba * dec("0.248")).round(2); }
Decimal antivirZpNaklad(const Decimal& hruba) { return (hruba * dec("0.09")).round(2); }

// For a compensation of 30000 with costs of 2700 and 7440 the base is 40140, and regime A pays 80
// %, 32112. With 40000, 3600 and 9920 the base is 53520, the share 42816, and the cap brings it
// down to 39000.
Decimal antivirNarok(AntivirRezim rezim, const Decimal& hruba, const Decimal& zp, const Decimal& sp)
{
    const Decimal zaklad = hruba + zp + sp;
    Decimal narok, strop;
    switch (rezim) {
    case AntivirRezim::A: narok = (zaklad * dec("0.8")).round(2); strop = Decimal(39000); break;
    case AntivirRezim::B: narok = (zaklad * dec("0.6")).round(2); strop = Decimal(29000); break;
    case AntivirRezim::APlus: narok = zaklad.round(2); strop = Decimal(50000); break;
    }
    return narok >= strop ? strop : narok;
}

std::optional<std::vector<AntivirRadek>> antivirSeznam(DataSession& session, AntivirRezim rezim, int obdobi,
                                                       const CompanySettings& dod)
{
    WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"));
    WorkArea* nemdata = session.area(QStringLiteral("NEMDATA"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    // All three tables must be open, even for a regime that never reads the quarantine items. The
    // first one missing is named in the session's error.
    for (const auto& [alias, area] : {std::pair{"ROKDATA", rokdata}, {"NEMDATA", nemdata}, {"PRAC", prac}})
        if (!area) {
            session.setError(QStringLiteral("Není otevřena tabulka %1.").arg(QString::fromLatin1(alias)));
            return std::nullopt;
        }
    const std::vector<Slozka> slozky = slozkyRezimu(rezim, dod);
    // NEMDATA is scanned only when a quarantine component with a nonzero number belongs to the
    // regime.
    const bool karantenaVRezimu = std::any_of(slozky.begin(), slozky.end(),
                                              [](const Slozka& s) { return s.cislo != 0 && s.jenKarantena; });
    const QSet<QString> karantenni = karantenaVRezimu ? karanteny(nemdata->table()) : QSet<QString>();

    // The lines, gathered per employee in the order of their first line.
    std::vector<AntivirRadek> radky;
    // Maps an employee number to an index in radky. An index stays valid when push_back moves the
    // vector's elements; a pointer would not.
    QHash<qint64, std::size_t> podle;
    Table& t = rokdata->table();
    // The order of these names fixes the indexes f[0] to f[4] used in the callback.
    const FieldSet f(t, {"DOBD", "DPRAC", "DSLM", "DCASTKA", "TRV_ID"});
    const bool read = scanRowsOf(t, u"DOBD", obdobi, [&](std::uint32_t, const RecordView& row) {
        if (row.integer(f[0]) != obdobi)
            return;
        const int dslm = int(row.integer(f[2]));
        // The zero test keeps a stored row with component 0 from matching a component that is not
        // set.
        const auto s = std::find_if(slozky.begin(), slozky.end(),
                                    [dslm](const Slozka& x) { return x.cislo != 0 && x.cislo == dslm; });
        if (s == slozky.end())
            return;
        if (s->jenKarantena && !karantenni.contains(row.text(f[4]).trimmed()))
            return;
        const qint64 ccis = row.integer(f[1]);
        const Decimal hruba = row.num(f[3]);
        auto at = podle.find(ccis);
        if (at == podle.end()) {
            AntivirRadek r;
            r.ccis = ccis;
            r.obdobi = obdobi;
            radky.push_back(r);
            at = podle.insert(ccis, radky.size() - 1);
        }
        // Taken only after a possible push_back, which could invalidate an earlier reference.
        AntivirRadek& r = radky[*at];
        r.hruba_c = r.hruba_c + hruba;
        if (s->naklady) {
            // Costs are rounded row by row and then added. Two rows of 10.02 give 2.48 + 2.48 =
            // 4.96 social insurance, whereas their sum 20.04 would give 4.97.
            r.sp_naklad_c = r.sp_naklad_c + antivirSpNaklad(hruba);
            r.zp_naklad_c = r.zp_naklad_c + antivirZpNaklad(hruba);
        }
        // One quarantine row is enough to mark the employee's whole line.
        r.karantena = r.karantena || s->jenKarantena;
    });
    if (!read) {
        session.setError(t.lastError());
        return std::nullopt;
    }

    // Names and employment types; agreements on work activity and to perform work left out.
    std::vector<AntivirRadek> out;
    out.reserve(radky.size());
    for (AntivirRadek& r : radky) {
        // An employee not found in PRAC stays in the list with empty names, and cpom keeps its 0,
        // which passes the test below.
        if (seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(r.ccis))) && !prac->eof()) {
            const FieldRow p = rowOf(*prac);
            r.cjme = p.text(u"CJME").trimmed();
            r.cpri = p.text(u"CPRI").trimmed();
            r.ctitl = p.text(u"CTITL").trimmed().left(10);
            r.crod = p.text(u"CRODC").trimmed().remove(QLatin1Char('/'));
            r.cpom = int(p.integer(u"CPOM"));
        }
        if (r.cpom == 2 || r.cpom == 3)
            continue;
        r.hruba = r.hruba_c;
        r.sp_naklad = r.sp_naklad_c;
        r.zp_naklad = r.zp_naklad_c;
        r.celkem = antivirNarok(rezim, r.hruba_c, r.zp_naklad_c, r.sp_naklad_c);
        out.push_back(std::move(r));
    }

    Collation& c = Collation::czech();
    // Sort keys are computed once per line and paired with the line's index, so the sort moves
    // small pairs rather than whole lines.
    std::vector<std::pair<QByteArray, std::size_t>> keys;
    keys.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        keys.push_back({c.sortKey(out[i].cpri), i});
    // Lines with the same surname key are ordered without quarantine first. Those still equal keep
    // the order in which their employees first appeared, thanks to the stable sort.
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return !out[a.second].karantena && out[b.second].karantena;
    });
    std::vector<AntivirRadek> sorted;
    sorted.reserve(out.size());
    // Moving has to wait until the sort is finished, since its comparison reads out. Each index
    // occurs once, so no line is moved twice.
    for (const auto& k : keys)
        sorted.push_back(std::move(out[k.second]));
    return sorted;
}

WorkArea* vytvorAntivirC(DataSession& session, const std::vector<AntivirRadek>& radky)
{
    const QString alias = QStringLiteral("antivir_c");
    // An earlier antivir_c is closed first, so that the alias is free for the new cursor.
    if (session.area(alias) && !session.close(alias))
        return nullptr;
    WorkArea* a = session.createCursor(alias, {{"CCIS", 'N', 6, 0},      {"CJME", 'C', 30, 0},
                                               {"CPRI", 'C', 30, 0},     {"CROD", 'C', 20, 0},
                                               {"CTITL", 'C', 10, 0},    {"HRUBA", 'N', 14, 2},
                                               {"SP_NAKLAD", 'N', 14, 2}, {"ZP_NAKLAD", 'N', 14, 2},
                                               {"KARANTENA", 'L', 1, 0}, {"CPOM", 'N', 2, 0},
                                               {"OBDOBI", 'N', 6, 0},    {"CELKEM", 'N', 14, 2},
                                               {"HRUBA_C", 'N', 14, 2},  {"ZP_NAKL_C", 'N', 14, 2},
                                               {"SP_NAKL_C", 'N', 14, 2}});
    if (!a)
        return nullptr;
    for (const AntivirRadek& r : radky) {
        // The numbers are positions in the column list above, so both lists must change together.
        // Social costs precede health costs in columns 6 and 7, but follow them in 13 and 14.
        const bool ok = a->append({{0, Value(Decimal(r.ccis))},
                                   {1, Value(r.cjme)},
                                   {2, Value(r.cpri)},
                                   {3, Value(r.crod)},
                                   {4, Value(r.ctitl)},
                                   {5, Value(r.hruba)},
                                   {6, Value(r.sp_naklad)},
                                   {7, Value(r.zp_naklad)},
                                   {8, Value(r.karantena)},
                                   {9, Value(Decimal(r.cpom))},
                                   {10, Value(Decimal(r.obdobi))},
                                   {11, Value(r.celkem)},
                                   {12, Value(r.hruba_c)},
                                   {13, Value(r.zp_naklad_c)},
                                   {14, Value(r.sp_naklad_c)}});
        if (!ok)
            return nullptr;
    }
    // Appending leaves the cursor away from its first row; the reader of the returned cursor
    // should start at the top.
    a->goTop();
    return a;
}

QString antivirSestava(AntivirRezim rezim)
{
    switch (rezim) {
    case AntivirRezim::A: return QStringLiteral("rantivir_a");
    case AntivirRezim::B: return QStringLiteral("rantivir_b");
    case AntivirRezim::APlus: return QStringLiteral("rantivir_a10");
    }
    return {};
}

bool tiskAntivir(AppState& app, DataSession& session, AntivirRezim rezim, int obdobi, const CompanySettings& dod)
{
    const auto radky = antivirSeznam(session, rezim, obdobi, dod);
    // A failed list and a failed cursor both end as a null pointer and share one error report. An
    // empty list is not a failure: its empty cursor is still printed.
    WorkArea* c = radky ? vytvorAntivirC(session, *radky) : nullptr;
    if (!c) {
        app.vq->chyba(0, session.lastError(), QStringLiteral("FMANTIVIR"), true);
        return false;
    }
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qqqrok"), Value(QString::number(obdobi)));
    // Makes antivir_c the current work area before the layout is run.
    session.select(c->alias());
    print::tiskw(app, antivirSestava(rezim), {vars, nullptr});
    app.vq->closeReported(session, QStringLiteral("antivir_c"), QStringLiteral("FMANTIVIR"));
    return true;
}

}  // namespace dufo::cssz

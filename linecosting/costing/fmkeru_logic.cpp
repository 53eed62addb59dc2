// The line costing run: wage rows per line, the sources' rows, the result per line.
#include "linecosting/costing/fmkeru_logic.h"

#include "linecosting/costing/naklady_sets.h"
#include "linecosting/costing/zir_tables.h"
#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "settings/lists.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <map>
#include <set>

namespace dufo::linecosting {

namespace {

const QString kProgram = QStringLiteral("FMKERU");

// The tables of the window, in the order they are opened.
constexpr const char* kTables[] = {"DOD",     "POJ",     "DETI",    "PRAC", "OPRAC",  "STR",
                                   "NAST_SEST", "LINKY", "SLM",     "MESDATA", "TRVDATA", "NEMDATA",
                                   "DODM",    "JPLATBY", "D_CESTY"};

qint64 whole(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()).integer(); }

// The open period of the window's session (DOBDZ of DOD).
int dobdz(DataSession& s)
{
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    if (!dod)
        return 0;
    // DOD is read at its current row; only a position past either end is moved to the first row.
    // Without an open DOD the month is 0, so Init has to follow the opening of the tables.
    if (dod->eof() || dod->bof())
        dod->goTop();
    return int(rec::get(*dod, rec::DOD::F::dobdz).toInt64());
}

// The line of every employee of a table: ccis -> clinky.
QHash<qint64, qint64> linesOf(WorkArea* area)
{
    QHash<qint64, qint64> out;
    if (!area)
        return out;
    const FieldSet f(area->table(), {"CCIS", "CLINKY"});
    scanRows(area->table(), [&](std::uint32_t, const RecordView& r) {
        const qint64 ccis = r.integer(f[0]);
        if (!out.contains(ccis))
            out.insert(ccis, r.integer(f[1]));
    });
    return out;
}

}  // namespace

// Each ratio is guarded by its own divisor, so a line without pieces still gets the other two.
// Costs 1000, revenue 1250 and 400 pieces give 2.50 per piece, 1.25000 and 80.00 percent.
Pomery pomery(const Decimal& nakl_celk, const Decimal& vynos_kc, const Decimal& kusy)
{
    Pomery p;
    const Decimal zero;
    if (kusy > zero)
        p.nakl_ks = nakl_celk.divide(kusy, 2);
    if (nakl_celk > zero)
        p.fakt_nakl = vynos_kc.divide(nakl_celk, 5);
    if (vynos_kc > zero)
        p.nakl_fakt = (nakl_celk * Decimal(100)).divide(vynos_kc, 2);
    return p;
}

// The sign is dropped before padding. With dpau 2 there are 5 places: 5021 gives "05021" and
// 518100 gives "*****"; with dpau 3 the latter fits.
QString textUctu(qint64 ucet, int dpau)
{
    const int places = 3 + (dpau != 0 ? dpau : 2);
    const QString digits = QString::number(ucet < 0 ? -ucet : ucet);
    if (digits.size() > places)
        return QString(places, u'*');
    return digits.rightJustified(places, u'0');
}

// Reading stops at the first digit above 0, so n stays below 10 and a long prefix cannot overflow
// it. "0602" is accepted at its 6; "00", an empty text and "A6" are refused.
bool platnaPredpona(const QString& prefix)
{
    const QString t = prefix.trimmed();
    qint64 n = 0;
    for (QChar c : t) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        if (n > 0)
            return true;
    }
    return false;
}

fmkeru_logic::fmkeru_logic(AppState& a, DataSession& s) : app(a), session(s), panel_(a, s) {}

// openTable is handed only app and not the session, so the InSession guard is created first and
// lives until the return. The list holds just the tables that did open, and a failure closes those
// alone.
bool fmkeru_logic::otevriTabulky()
{
    outputs::tiskv::InSession in(panel_);
    QStringList opened;
    for (const char* t : kTables) {
        const QString name = QString::fromLatin1(t);
        if (!openTable(app, name)) {
            for (const QString& o : opened)
                app.vq->closeReported(session, o, kProgram);
            return false;
        }
        opened << name;
    }
    for (const auto& [alias, tag] : {std::pair{"STR", "SCIS"}, std::pair{"SLM", "LCIS"}, std::pair{"POJ", "JCIS"}})
        if (WorkArea* a = session.area(QString::fromLatin1(alias)))
            a->setOrder(QString::fromLatin1(tag));
    return true;
}

bool fmkeru_logic::usefiles()
{
    if (!otevriTabulky())
        return false;
    outputs::tiskv::InSession in(panel_);
    // All of kTables is open by now, so a failure here closes the complete list.
    if (!otevriZirTabulky(app)) {
        for (const char* t : kTables)
            app.vq->closeReported(session, QString::fromLatin1(t), kProgram);
        return false;
    }
    obnovZirLinky(app, session);
    return true;
}

void fmkeru_logic::Init()
{
    linka1 = 0;
    linka2 = 999;
    obdobi = dobdz(session);
    // The panel's defaults give the layout list; the print panel's own switch stays as it was.
    const auto lcis = app.lcis_9999;
    panel_.Init();
    app.lcis_9999 = lcis;
    panel_.obdobi_o = panel_.obdobi_v = -1;
    sestavy = panel_.sestavy;
    // Index 1 is the second entry of the panel's list; with fewer than two entries the id is 0.
    id_sestava = sestavy.size() > 1 ? sestavy[1].second : 0;
}

// The panel has its own obdobi, so the month set on this object is copied over before the panel is
// called, here and in vyplaty.
bool fmkeru_logic::prac0()
{
    panel_.obdobi = obdobi;
    return panel_.prac0();
}

bool fmkeru_logic::vyplaty()
{
    panel_.obdobi = obdobi;
    panel_.trideni = 1;
    return panel_.vyplaty();
}

void fmkeru_logic::vyb_soubor()
{
    panel_.chooseFile = chooseFile;
    panel_.vyb_soubor();
    soubor = panel_.soubor;
}

// The input just left wins and the other bound follows: in the range 0 to 300, leaving the first
// input at 500 gives 500 to 500.
void fmkeru_logic::opustLinka1()
{
    if (linka1 > linka2)
        linka2 = linka1;
}

void fmkeru_logic::opustLinka2()
{
    if (linka2 < linka1)
        linka1 = linka2;
}

void fmkeru_logic::pripravCenik()
{
    WorkArea* zir = session.area(QStringLiteral("ZIR_CEN"));
    if (!zir)
        return;
    zir->setOrder(QString());
    const int fLinka = zir->fieldIndex(u"LINKA");
    for (bool more = zir->goTop(); more && !zir->eof(); more = zir->skip(1))
        if (whole(*zir, u"LINKA") == 199)
            zir->replace(fLinka, Value(Decimal(198)));
    zir->setOrder(QStringLiteral("CCIS"));
    zir->goTop();
}

void fmkeru_logic::pripravLinky()
{
    if (WorkArea* zir = session.area(QStringLiteral("ZIR_LINKY"))) {
        zir->setOrder(QStringLiteral("CISLO"));
        zir->goTop();
    }
}

// The indexes in values must be those of NAKLADY0, since they go into the row unchanged after
// CLINKY and PUVOD. The area is looked up by alias, so a source step can append only after vypocet
// has created it.
bool fmkeru_logic::appendNaklady(const QString& puvod, qint64 linka, const FieldValues& values)
{
    WorkArea* n = session.area(QStringLiteral("NAKLADY0"));
    if (!n)
        return false;
    FieldValues row{{n->fieldIndex(u"CLINKY"), Value(Decimal(linka))}, {n->fieldIndex(u"PUVOD"), Value(puvod)}};
    row.insert(row.end(), values.begin(), values.end());
    return n->append(row);
}

bool fmkeru_logic::vypocet(const outputs::SestavaColumns& columns, bool doprava)
{
    // The previous run's sets are closed before anything is computed, and a close that fails ends
    // the run. VYPLATY must already have been built, as vystup does through vyplaty.
    for (const char* a : {"NAKL1", "NAKLADY0", "NAKLS", "C_SUMY"})
        if (!app.vq->closeReported(session, QString::fromLatin1(a), kProgram))
            return false;
    WorkArea* vypl = session.area(QStringLiteral("VYPLATY"));
    if (!vypl)
        return false;

    // NAKL1: every contribution of a pay row on its employee's line.
    const QHash<qint64, qint64> lines0 = linesOf(session.area(QStringLiteral("PRAC0")));
    const QHash<qint64, qint64> lines = linesOf(session.area(QStringLiteral("PRAC")));
    WorkArea* nakl1 = session.createCursor(QStringLiteral("NAKL1"), nakl1Fields());
    if (!nakl1)
        return false;
    if (!fillNakl1(*vypl, *nakl1, columns, [&](qint64 ccis) {
            const qint64 l = lines0.value(ccis, 0);
            return l != 0 ? l : lines.value(ccis, 0);
        }, doprava ? Nakl1Rezim::BezSlevy : Nakl1Rezim::Fmkeru))
        return false;

    // NAKLADY0: NAKL1 per line, source "DUFO"; then the ledger and the bakery.
    WorkArea* n0 = session.createCursor(QStringLiteral("NAKLADY0"), naklady0Fields());
    if (!n0 || !sumNakl1(*nakl1, *n0))
        return false;
    // Both steps append to NAKLADY0, so they must stand between its creation and the summing in
    // sumNaklady0; rows added later would be missing from the result.
    t_ucto();
    t_zirw(doprava);

    // NAKLS: all sources per line, the sum lines, totals and ratios.
    std::map<qint64, LineValues> perLine = sumNaklady0(*n0);
    WorkArea* linky = session.area(QStringLiteral("LINKY"));
    struct Linka {
        QString nazev;
        QList<int> sumaLinek, sumaNakl;
    };
    std::map<qint64, Linka> linkyRows;
    if (linky) {
        const FieldSet f(linky->table(), {"CISLO", "NAZEV", "SUMA_LINEK", "SUMA_NAKL"});
        scanRows(linky->table(), [&](std::uint32_t, const RecordView& r) {
            const qint64 cislo = r.integer(f[0]);
            if (linkyRows.count(cislo))
                return;
            const QString sl = r.text(f[2]).trimmed(), sn = r.text(f[3]).trimmed();
            linkyRows[cislo] = {r.text(f[1]).trimmed(), ComponentList::parse(sl).numbers(),
                                ComponentList::parse(sn).numbers()};
            // A sum line may have no rows of its own in NAKLADY0. The empty entry is needed
            // because the loop below walks only perLine and would otherwise leave the line out of
            // NAKLS.
            if ((!sl.isEmpty() || !sn.isEmpty()) && !perLine.count(cislo))
                perLine[cislo] = LineValues{};
        });
    }
    WorkArea* sumy = session.createCursor(QStringLiteral("C_SUMY"), lineValueFields());
    if (!sumy || !sumy->appendBlank())
        return false;
    std::map<qint64, NaklsRow> result;
    // Lines are taken in ascending number and their sums added in place. A sum line that lists a
    // lower sum line therefore takes in its finished sum, while a higher one still has only its
    // own values.
    for (auto& [linka, v] : perLine) {
        NaklsRow row;
        row.linka = linka;
        if (auto l = linkyRows.find(linka); l != linkyRows.end()) {
            row.nazev = l->second.nazev;
            const auto add = [&](const QList<int>& list, std::initializer_list<Col> cols) {
                if (list.isEmpty())
                    return;
                LineValues s;
                for (int listed : std::set<int>(list.begin(), list.end()))
                    if (auto it = perLine.find(listed); it != perLine.end())
                        for (Col c : cols)
                            s[c] = s[c] + it->second[c];
                writeLineValues(*sumy, s);
                // The sum joins the line's own values and does not replace them: own costs of 100
                // and listed lines with 200 and 300 give 600.
                for (Col c : cols)
                    v[c] = v[c] + s[c];
            };
            // Revenue and costs follow separate lists. Columns named in neither call, such as
            // Hruba or NaklOst, keep the line's own values.
            add(l->second.sumaLinek, {Col::VynosKc, Col::VynosPoc});
            add(l->second.sumaNakl, {Col::Pocet, Col::Hodiny, Col::Cista, Col::Shruba, Col::Kc1, Col::Kc2, Col::Kc3,
                                     Col::Kc4, Col::Nahrady, Col::FaPocet, Col::FaHodiny, Col::FaCastka});
        }
        result[linka] = row;
    }
    for (auto& [linka, row] : result) {
        const LineValues& v = perLine[linka];
        row.values = v;
        row.sum_kc = v[Col::Kc1] + v[Col::Kc2] + v[Col::Kc3] + v[Col::Kc4];
        // Shruba already contains the Hruba, Socpoj and Zdrpoj amounts (see Nakl1Pridej::pridej),
        // so they are not added again. Shruba 1340, FaCastka 200, NaklOst 0, Kc columns 100 and
        // Nahrady 60 give 1700.
        row.nakl_celk = v[Col::Shruba] + v[Col::FaCastka] + v[Col::NaklOst] + row.sum_kc + v[Col::Nahrady];
        row.pomery = pomery(row.nakl_celk, v[Col::VynosKc], v[Col::VynosPoc] + v[Col::VynosPoc1] + v[Col::VynosPoc2]);
        row.msoucet = linka < 99 ? 1 : 2;
    }
    WorkArea* nakls = session.createCursor(QStringLiteral("NAKLS"), naklsFields());
    if (!nakls || !writeNakls(*nakls, result))
        return false;
    nakls->table().createTag(TagDef{QStringLiteral("CLINKY"), QStringLiteral("CLINKY"), {}, false, false});
    nakls->setOrder(QStringLiteral("CLINKY"));
    const int fLinka = nakls->fieldIndex(u"CLINKY");
    nakls->setFilter([fLinka, doprava](WorkArea& a) {
        return jeDopravniLinka(a.value(fLinka).value_or(Value()).integer()) == doprava;
    });
    nakls->goTop();
    return true;
}

bool fmkeru_logic::naklady_linek(bool _export) { return vystup(_export, false, QStringLiteral("rlinky1")); }

bool fmkeru_logic::naklady_linekvos(bool _export) { return vystup(_export, true, QStringLiteral("rlinky1")); }

bool fmkeru_logic::vystup(bool _export, bool doprava, const QString& layout)
{
    outputs::tiskv::InSession in(panel_);
    soubor.clear();
    // Asking first means that a cancelled question ends the run before anything is computed.
    if (_export) {
        vyb_soubor();
        if (soubor.isEmpty())
            return false;
    }
    const outputs::SestavaColumns columns = outputs::sestavaColumns(session, id_sestava);
    if (!vyplaty())
        return false;
    // PRAC0 is kept between runs of the same month, so a filter or order left on it is reset
    // before its lines are read.
    if (WorkArea* p0 = session.area(QStringLiteral("PRAC0"))) {
        p0->clearFilter();
        p0->setOrder(QStringLiteral("CCIS"));
    }
    if (!vypocet(columns, doprava))
        return false;
    return tiskniNakls(_export, columns, layout);
}

bool fmkeru_logic::tiskniNakls(bool _export, const outputs::SestavaColumns& columns, const QString& layout)
{
    outputs::tiskv::InSession in(panel_);
    // Neither copytoxls nor tiskw is given an area, so NAKLS has to be the selected one.
    session.select(QStringLiteral("NAKLS"));
    bool done = false;
    if (_export) {
        done = oznamulozeni(app, copytoxls(app, soubor));
    } else {
        auto v = std::make_shared<expr::Variables>();
        v->set(QStringLiteral("qobd1"), Value(Decimal(obdobi)));
        v->set(QStringLiteral("qobd2"), Value(Decimal(obdobi)));
        v->set(QStringLiteral("lcNADPIS"), Value(outputs::naklNadpis(obdobi, dobdz(session))));
        for (int i = 0; i < 4; ++i) {
            const QString n = QStringLiteral("nazsl") + QString::number(i + 1);
            v->set(n + u'a', Value(columns.nadpisA[size_t(i)]));
            v->set(n + u'b', Value(columns.nadpisB[size_t(i)]));
        }
        done = print::tiskw(app, layout, {v, nullptr});
    }
    // Both sets are closed whether or not the output succeeded, so another output needs a new
    // vypocet. NAKLADY0 and C_SUMY stay open until that call closes them.
    app.vq->closeReported(session, QStringLiteral("NAKL1"), kProgram);
    app.vq->closeReported(session, QStringLiteral("NAKLS"), kProgram);
    return done;
}

}  // namespace dufo::linecosting

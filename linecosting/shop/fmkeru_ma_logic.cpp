// The shop variant of the line costing run.
#include "linecosting/shop/fmkeru_ma_logic.h"

#include "linecosting/costing/foreign.h"
#include "linecosting/costing/naklady_sets.h"
#include "linecosting/costing/zir_tables.h"
#include "linecosting/lines/linky.h"
#include "linecosting/paths/cesty.h"
#include "linecosting/shop/hodiny_ma.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QHash>

#include <map>
#include <set>

namespace dufo::linecosting {

namespace {

const QString kProgram = QStringLiteral("FMKERU_MA");

// The period `k` months before `obdobi` within its year, and back.
int radekObdobi(int obdobi, int obd) { return 1000 + (obdobi - obd); }

// Maps an employee's CCIS to the line in CLINKY. The first row of a repeated CCIS wins, and a
// missing area gives an empty map, so that lookups fall back to 0.
QHash<qint64, qint64> linky(WorkArea* area)
{
    QHash<qint64, qint64> out;
    if (!area)
        return out;
    const FieldSet f(area->table(), {"CCIS", "CLINKY"});
    scanRows(area->table(), [&](std::uint32_t, const RecordView& r) {
        if (!out.contains(r.integer(f[0])))
            out.insert(r.integer(f[0]), r.integer(f[1]));
    });
    return out;
}

// A number list of LINKY; an invalid one names no line.
std::set<qint64> seznam(const QString& text)
{
    const auto l = ciselnySeznam(text);
    return l ? std::set<qint64>(l->begin(), l->end()) : std::set<qint64>{};
}

// The lines of the shops that the line 1000 totals: 1 to 198 and 502.
bool jeProdejna(qint64 linka) { return (linka >= 1 && linka <= 198) || linka == 502; }

// Minutes to hours with one decimal: 90 gives 1.5.
Decimal hodin(qint64 minut) { return Decimal(minut).divide(Decimal(60), 1); }

}  // namespace

// Takes the fields of the common NAKLS and moves HODINY behind the two added hour fields. The
// original HODINY is skipped wherever it stands, as the name would otherwise occur twice. SOUCET
// goes last and marks the sum lines.
QList<FieldDef> naklsMaFields()
{
    QList<FieldDef> out;
    for (const FieldDef& f : naklsFields()) {
        if (f.name == QStringLiteral("HODINY"))
            continue;
        out << f;
        if (f.name == QStringLiteral("POCET"))
            out << FieldDef{QStringLiteral("OT_DOBA"), 'N', 11, 2} << FieldDef{QStringLiteral("PLAN_HOD"), 'N', 11, 2}
                << FieldDef{QStringLiteral("HODINY"), 'N', 11, 2};
    }
    out << FieldDef{QStringLiteral("SOUCET"), 'L', 1, 0};
    return out;
}

// Reverses radekObdobi(): the last two digits of the row number are the months to go back. In a
// run for 202405 the row 1002 gives 202403 and the text "Období: 2024/03"; the row 1000 gives the
// run's own month.
QString nazevObdobi(int obdobi, qint64 linka)
{
    const int p = obdobi - int(linka % 100);
    return QStringLiteral("Období: %1/%2").arg(p / 100, 4, 10, QLatin1Char('0')).arg(p % 100, 2, 10, QLatin1Char('0'));
}

fmkeru_ma_logic::fmkeru_ma_logic(AppState& app, DataSession& session) : zaklad(app, session), app_(app), s_(session) {}

// ZIR_CEN is opened only when the Dufovos folder exists, while ZIR_AGENT from the company folder
// is required. If either fails to open, the whole session is closed, so no half-open set of tables
// remains.
bool fmkeru_ma_logic::usefiles()
{
    if (!zaklad.otevriTabulky())
        return false;
    outputs::tiskv::InSession in(zaklad.panel());
    bool ok = true;
    if (const auto vos = slozka(s_, Cesta::Dufovos, app_.startFolder))
        ok = otevriZir(app_, *vos, QStringLiteral("ZIR_CEN"));
    ok = ok && otevriZir(app_, app_.ccfcis, QStringLiteral("ZIR_AGENT"));
    if (!ok) {
        (void)s_.closeAll();
        return false;
    }
    return true;
}

// After the common start, copies the shop names from DODC.DBF into LINKY: a known number gets the
// new name, an unknown one a new row, and shops marked VYRAZEN are passed over. Without the
// folder, the file or LINKY the names stay as they are.
void fmkeru_ma_logic::Init()
{
    zaklad.Init();
    const auto folder = slozka(s_, Cesta::Torgel, app_.startFolder);
    const auto file = folder ? soubor(*folder, QStringLiteral("DODC.DBF")) : std::nullopt;
    WorkArea* l = s_.area(QStringLiteral("LINKY"));
    if (!file || !l)
        return;
    // The shops are gathered first, so that the foreign table is out of scope before LINKY is
    // changed.
    std::vector<std::pair<qint64, QString>> shops;
    {
        ForeignTable dodc(app_, s_, QStringLiteral("T_DODC"), *file, {"DSKL", "DNA1", "VYRAZEN"});
        if (!dodc.open())
            return;
        dodc.scan([&](const RecordView& r) {
            if (!r.value(dodc.field(2)).logical())
                shops.push_back({wholeNumber(r.value(dodc.field(0))), r.text(dodc.field(1)).trimmed()});
        });
    }
    // seek() needs the order by CISLO; the caller's order is put back afterwards.
    const QString order = l->order();
    l->setOrder(QStringLiteral("CISLO"));
    const int fCislo = l->fieldIndex(u"CISLO"), fNazev = l->fieldIndex(u"NAZEV");
    for (const auto& [cislo, nazev] : shops) {
        if (l->seek(Value(Decimal(cislo))))
            l->replace(fNazev, Value(nazev));
        else
            l->append({{fCislo, Value(Decimal(cislo))}, {fNazev, Value(nazev)}});
    }
    l->setOrder(order);
    l->goTop();
}

// Sets the start of the year and the first and last day of the run's month. For 202402 these are 1
// January, 1 February and 29 February 2024. For 202413 the month is held at 12, so dat0 to dat2
// spans the whole year.
void fmkeru_ma_logic::datumy()
{
    const int obdobi = zaklad.obdobi;
    const int rok = obdobi / 100, mesic = obdobi % 100;
    dat0 = QDate(rok, 1, 1);
    // A month 13 has no days of its own; its shop step reads the whole year.
    dat1 = QDate(rok, qBound(1, mesic, 12), 1);
    dat2 = dat1.addMonths(1).addDays(-1);
}

// Hands the common accounting step the choices of this variant: from which month to read, which
// accounts count and on which row an amount lands.
void fmkeru_ma_logic::t_ucto()
{
    const int obdobi = zaklad.obdobi;
    fmkeru_logic::UctoVolby v;
    v.od = obdobi / 100 * 100 + 1;
    // The accounts beginning with 5 or 6 are taken, whatever their length: dpau 3 means six
    // digits, 4 seven digits and any other value five.
    v.ucty = [](qint64 ucet, int dpau) {
        switch (dpau) {
        case 3:
            return ucet >= 500000 && ucet <= 699999;
        case 4:
            return ucet >= 5000000 && ucet <= 6999999;
        default:
            return ucet >= 50000 && ucet <= 69999;
        }
    };
    // The run's month keeps its line; an earlier month is put on one row for all lines. With a run
    // for 202405, an amount of 202403 goes to the row 1002.
    v.linka = [obdobi](qint64 linka, int obd) { return obd == obdobi ? linka : qint64(radekObdobi(obdobi, obd)); };
    zaklad.t_ucto(v);
}

// Adds the shops' takings and then the agency costs to NAKLADY0, which vypocet() must have created
// before. Takings are gathered by shop and day for TORGEL0, then by month and shop for TORGEL0S
// and NAKLADY0.
void fmkeru_ma_logic::t_torgel()
{
    datumy();
    const int obdobi = zaklad.obdobi;
    const QString stored = ulozenaCesta(s_, Cesta::Torgel);
    const auto shop = slozka(s_, Cesta::Torgel, app_.startFolder);
    // If the folder does not resolve, the path is still built from the stored text; an absolute
    // one is taken unchanged.
    QString folder = shop.value_or(QDir(app_.startFolder).filePath(stored));
    QString file = QDir(folder).filePath(QStringLiteral("DATA_KAS.DBF"));
    if (shop) {
        if (const auto f = soubor(*shop, QStringLiteral("DATA_KAS.DBF")))
            file = *f;
        // The year's archive beside the shop folder, ARCHIV_YYYY, found regardless of case.
        QDir parent(*shop);
        const QString yearName = QStringLiteral("ARCHIV_") + QString::number(dat1.year());
        // The archive replaces the current file only when it holds a DATA_KAS.DBF of its own.
        // Otherwise the file in the shop folder remains the source.
        if (parent.cdUp())
            for (const QString& d : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (d.compare(yearName, Qt::CaseInsensitive) == 0)
                    if (const auto f = soubor(parent.filePath(d), QStringLiteral("DATA_KAS.DBF"))) {
                        folder = parent.filePath(d);
                        file = *f;
                    }
    }
    struct Den {
        Decimal trzba, pocet;
    };
    std::map<std::pair<qint64, QDate>, Den> dny;
    {
        ForeignTable kas(app_, s_, QStringLiteral("T_DATA_KAS"), file, {"SKLAD", "DAT", "KTRZBA", "KTCOUNT"});
        if (!kas.open())
            return;  // no takings and no agency costs
        app_.vq->wait(QStringLiteral("Cesta: ") + QDir::toNativeSeparators(folder), 1000);
        kas.scan([&](const RecordView& r) {
            const QDate d = r.value(kas.field(1)).date();
            if (d < dat0 || d > dat2)
                return;
            // Several rows of one shop and day add up here, so TORGEL0 gets one row per shop and
            // day.
            Den& den = dny[{wholeNumber(r.value(kas.field(0))), d}];
            den.trzba = den.trzba + r.num(kas.field(2));
            den.pocet = den.pocet + r.num(kas.field(3));
        });
    }
    for (const char* a : {"TORGEL0", "TORGEL0S"})
        app_.vq->closeReported(s_, QString::fromLatin1(a), kProgram);
    const QList<FieldDef> cols{{QStringLiteral("SKLAD"), 'N', 6, 0}, {QStringLiteral("DAT"), 'D', 8, 0},
                               {QStringLiteral("OBDOBI"), 'N', 6, 0}, {QStringLiteral("KTRZBA"), 'N', 14, 2},
                               {QStringLiteral("KTCOUNT"), 'N', 10, 0}};
    WorkArea* t0 = s_.createCursor(QStringLiteral("TORGEL0"), cols);
    WorkArea* ts = s_.createCursor(QStringLiteral("TORGEL0S"), {cols[0], cols[2], cols[3], cols[4]});
    WorkArea* n0 = s_.area(QStringLiteral("NAKLADY0"));
    if (!t0 || !ts || !n0)
        return;
    // The month comes first in the key, so the monthly rows are written month by month, with the
    // shops in order within each.
    std::map<std::pair<int, qint64>, Den> mesice;
    for (const auto& [key, den] : dny) {
        const int obd = key.second.year() * 100 + key.second.month();
        t0->append({{0, Value(Decimal(key.first))}, {1, Value(key.second)}, {2, Value(Decimal(obd))},
                    {3, Value(den.trzba)}, {4, Value(den.pocet)}});
        Den& m = mesice[{obd, key.first}];
        m.trzba = m.trzba + den.trzba;
        m.pocet = m.pocet + den.pocet;
    }
    const int fVynos = n0->fieldIndex(u"VYNOS_KC"), fKusy = n0->fieldIndex(u"VYNOS_POC");
    for (const auto& [key, m] : mesice) {
        ts->append({{0, Value(Decimal(key.second))}, {1, Value(Decimal(key.first))}, {2, Value(m.trzba)}, {3, Value(m.pocet)}});
        // The shops of an earlier month share its period row, each with its own entry in NAKLADY0.
        // In a run for month 13 no day carries that period, so even December goes to a period row,
        // 1001.
        zaklad.appendNaklady(QStringLiteral("TORG"), key.first == obdobi ? key.second : radekObdobi(obdobi, key.first),
                             {{fVynos, Value(m.trzba)}, {fKusy, Value(m.pocet)}});
    }

    // Agency costs of the year up to the run's month.
    WorkArea* agent = s_.area(QStringLiteral("ZIR_AGENT"));
    if (!agent)
        return;
    const FieldSet af(agent->table(), {"OBDOBI", "LINKA", "HODINY", "NAKLADY"});
    std::vector<std::tuple<qint64, Decimal, Decimal>> rows;
    const int od = obdobi / 100 * 100 + 1;
    scanRows(agent->table(), [&](std::uint32_t, const RecordView& r) {
        const int obd = int(r.integer(af[0]));
        // A row with neither hours nor costs is skipped; it would otherwise still add 1 to
        // FA_POCET below.
        if (obd < od || obd > obdobi || (r.num(af[2]).isZero() && r.num(af[3]).isZero()))
            return;
        rows.push_back({obd == obdobi ? r.integer(af[1]) : radekObdobi(obdobi, obd), r.num(af[2]), r.num(af[3])});
    });
    const int fPocet = n0->fieldIndex(u"FA_POCET"), fHod = n0->fieldIndex(u"FA_HODINY"), fCastka = n0->fieldIndex(u"FA_CASTKA");
    for (const auto& [linka, h, n] : rows)
        zaklad.appendNaklady(QStringLiteral("ZIRW"), linka, {{fPocet, Value(Decimal(1))}, {fHod, Value(h)}, {fCastka, Value(n)}});
}

// Builds NAKLS in stages: pay rows into NAKL1, their sums into NAKLADY0, accounting, takings and
// agency costs added there, then one row per line in memory with hours, sums and ratios. The
// stages find each other's tables by alias, so their order matters. False means that NAKLS is not
// ready to print.
bool fmkeru_ma_logic::vypocet(const outputs::SestavaColumns& columns)
{
    const int obdobi = zaklad.obdobi;
    // The work tables of an earlier run have to go before the same aliases are created again.
    for (const char* a : {"NAKL1", "NAKLADY0", "NAKLS", "DOCH_PROD1"})
        if (!app_.vq->closeReported(s_, QString::fromLatin1(a), kProgram))
            return false;
    WorkArea* vypl = s_.area(QStringLiteral("VYPLATY"));
    WorkArea* nakl1 = vypl ? s_.createCursor(QStringLiteral("NAKL1"), nakl1Fields()) : nullptr;
    if (!nakl1)
        return false;

    // The pay rows of the month on the employee's line, then the earlier months of the year on
    // their period rows.
    const QHash<qint64, qint64> lines0 = linky(s_.area(QStringLiteral("PRAC0")));
    const QHash<qint64, qint64> lines = linky(s_.area(QStringLiteral("PRAC")));
    {
        Nakl1Pridej add(*nakl1, columns, Nakl1Rezim::Prodejny);
        const FieldSet in(vypl->table(), {"DPRAC", "DSLM", "DHOD", "DCASTKA"});
        scanRows(vypl->table(), [&](std::uint32_t, const RecordView& r) {
            const qint64 ccis = r.integer(in[0]);
            const qint64 l = lines0.value(ccis, 0);
            add.pridej(l != 0 ? l : lines.value(ccis, 0), ccis, int(r.integer(in[1])), r.num(in[3]), r.num(in[2]));
        });
        const int od = obdobi / 100 * 100 + 1;
        // A run for January has no earlier months in its year, so ROKDATA is not opened.
        if (obdobi > od) {
            outputs::tiskv::InSession session(zaklad.panel());
            WorkArea* oprac = s_.area(QStringLiteral("OPRAC"));
            if (oprac && openTable(app_, QStringLiteral("ROKDATA"))) {
                QHash<QPair<int, qint64>, qint64> snimky;
                const FieldSet of(oprac->table(), {"COBDZ", "CCIS", "CLINKY"});
                scanRows(oprac->table(), [&](std::uint32_t, const RecordView& r) {
                    const int obd = int(r.integer(of[0]));
                    // insert() replaces an existing entry, so the last OPRAC row of an employee
                    // and month counts, unlike in linky(), where the first does.
                    if (obd >= od && obd < obdobi)
                        snimky.insert({obd, r.integer(of[1])}, r.integer(of[2]));
                });
                WorkArea* rok = s_.area(QStringLiteral("ROKDATA"));
                const FieldSet rf(rok->table(), {"DOBD", "DPRAC", "DSLM", "DCASTKA"});
                scanRows(rok->table(), [&](std::uint32_t, const RecordView& r) {
                    const int obd = int(r.integer(rf[0]));
                    if (obd < od || obd >= obdobi)
                        return;
                    const qint64 ccis = r.integer(rf[1]);
                    // The line the employee had in that month comes first, the one in PRAC is the
                    // substitute.
                    qint64 l = snimky.value({obd, ccis}, 0);
                    if (l == 0)
                        l = lines.value(ccis, 0);
                    // This has to be decided here: a period row joins all lines under one number,
                    // so the filter on NAKLS at the end could no longer take the transport pay out
                    // of it.
                    if (l == 0 || jeDopravniLinka(l))
                        return;
                    // No hours are passed for earlier months; their row gets its hours from
                    // attendance further down.
                    add.pridej(radekObdobi(obdobi, obd), ccis, int(r.integer(rf[2])), r.num(rf[3]), Decimal());
                });
            }
        }
        if (!add.dokonci())
            return false;
    }

    // Must exist before t_torgel(), which looks it up by alias and returns quietly without it.
    WorkArea* n0 = s_.createCursor(QStringLiteral("NAKLADY0"), naklady0Fields());
    if (!n0 || !sumNakl1(*nakl1, *n0))
        return false;
    t_ucto();
    t_torgel();

    // NAKLS: the sources per line; the hours come from attendance alone.
    std::map<qint64, NaklsRow> rows;
    for (auto& [linka, v] : sumNaklady0(*n0)) {
        rows[linka].linka = linka;
        rows[linka].values = v;
        rows[linka].values[Col::Hodiny] = Decimal();
    }
    struct Linka {
        QString nazev, sumaLinek, sumaNakl;
    };
    std::map<qint64, Linka> linkyRows;
    if (WorkArea* l = s_.area(QStringLiteral("LINKY"))) {
        const FieldSet f(l->table(), {"CISLO", "NAZEV", "SUMA_LINEK", "SUMA_NAKL"});
        scanRows(l->table(), [&](std::uint32_t, const RecordView& r) {
            const qint64 cislo = r.integer(f[0]);
            // The first LINKY row of a number counts; later ones change neither its name nor its
            // lists.
            if (linkyRows.count(cislo))
                return;
            linkyRows[cislo] = {r.text(f[1]).trimmed(), r.text(f[2]).trimmed(), r.text(f[3]).trimmed()};
            if (!linkyRows[cislo].sumaLinek.isEmpty() || !linkyRows[cislo].sumaNakl.isEmpty() || cislo == 1000) {
                rows[cislo].linka = cislo;
                rows[cislo].soucet = true;
            }
        });
    }

    // Attendance of the month per shop, then of each earlier month on its period row.
    if (hodiny_ma(app_, s_, obdobi)) {
        WorkArea* d = s_.area(QStringLiteral("DOCH_PROD1"));
        const FieldSet f(d->table(), {"CISLO", "OTEVRENO", "PLAN", "PLAC_DOBA", "PRIPRAVA", "UKLID"});
        scanRows(d->table(), [&](std::uint32_t, const RecordView& r) {
            // Attendance can create a row for a shop that has no costs or takings.
            NaklsRow& row = rows[r.integer(f[0])];
            row.linka = r.integer(f[0]);
            row.values[Col::Hodiny] = hodin(r.integer(f[3]));
            row.ot_doba = hodin(r.integer(f[1]));
            // The planned time includes preparation and cleaning: 480, 15 and 15 minutes give 8.5
            // hours.
            row.plan_hod = hodin(r.integer(f[2]) + r.integer(f[4]) + r.integer(f[5]));
        });
    }
    for (int obd = obdobi / 100 * 100 + 1; obd < obdobi; ++obd) {
        // DOCH_PROD1 of the month before is closed first; its figures are already in `rows`. A
        // month without attendance is passed over.
        app_.vq->closeReported(s_, QStringLiteral("DOCH_PROD1"), kProgram);
        if (!hodiny_ma(app_, s_, obd))
            continue;
        WorkArea* d = s_.area(QStringLiteral("DOCH_PROD1"));
        const FieldSet f(d->table(), {"OTEVRENO", "PLAN", "PLAC_DOBA", "PRIPRAVA", "UKLID"});
        Decimal hod, ot;
        qint64 plan = 0;
        scanRows(d->table(), [&](std::uint32_t, const RecordView& r) {
            // Paid and open time are turned into hours shop by shop, planned time only once at the
            // end. Three shops with 62 minutes each give 3.0 hours here, but 3.1 when the 186
            // minutes are divided together.
            hod = hod + hodin(r.integer(f[2]));
            ot = ot + hodin(r.integer(f[0]));
            plan += r.integer(f[1]) + r.integer(f[3]) + r.integer(f[4]);
        });
        NaklsRow& row = rows[radekObdobi(obdobi, obd)];
        row.linka = radekObdobi(obdobi, obd);
        row.values[Col::Hodiny] = hod;
        row.ot_doba = ot;
        row.plan_hod = hodin(plan);
    }

    // Names, the sums of the sum lines over the rows that are no sum lines, totals and ratios.
    bool keruMa = false;
    if (WorkArea* dod = s_.area(QStringLiteral("DOD")); dod && !dod->eof())
        keruMa = dod->value(u"KERU_MA").value_or(Value(false)).logical();
    // The sums read this copy, so it does not matter which rows the loop has already changed.
    const std::map<qint64, NaklsRow> vlastni = rows;
    for (auto& [linka, row] : rows) {
        // A period name is only the default: a LINKY row with the same number, such as 1000,
        // replaces it below.
        if (linka >= 1000)
            row.nazev = nazevObdobi(obdobi, linka);
        if (auto l = linkyRows.find(linka); l != linkyRows.end()) {
            row.nazev = l->second.nazev;
            const auto secti = [&](const QString& list, bool vsechnyProdejny, std::initializer_list<Col> cols, bool hodiny) {
                const std::set<qint64> listed = seznam(list);
                for (const auto& [other, o] : vlastni) {
                    // Sum lines are left out of other sums, even when listed, so nothing is
                    // counted twice through them.
                    if (o.soucet || !(vsechnyProdejny ? jeProdejna(other) : listed.count(other) > 0))
                        continue;
                    for (Col c : cols)
                        row.values[c] = row.values[c] + o.values[c];
                    if (hodiny) {
                        row.ot_doba = row.ot_doba + o.ot_doba;
                        row.plan_hod = row.plan_hod + o.plan_hod;
                    }
                }
            };
            if (!l->second.sumaLinek.isEmpty() || linka == 1000)
                secti(l->second.sumaLinek, linka == 1000, {Col::VynosKc, Col::VynosPoc}, false);
            if (!l->second.sumaNakl.isEmpty() || (linka == 1000 && keruMa))
                secti(l->second.sumaNakl, linka == 1000 && keruMa,
                      {Col::Pocet, Col::Hodiny, Col::Cista, Col::Shruba, Col::Kc1, Col::Kc2, Col::Kc3, Col::Kc4,
                       Col::Nahrady, Col::FaPocet, Col::FaHodiny, Col::FaCastka},
                      true);
        }
        // Totals and ratios are worked out after the sums, so a sum line gets the ratio of its
        // summed figures and not a sum of ratios.
        const LineValues& v = row.values;
        row.sum_kc = v[Col::Kc1] + v[Col::Kc2] + v[Col::Kc3] + v[Col::Kc4];
        row.nakl_celk = v[Col::Shruba] + v[Col::FaCastka] + v[Col::NaklOst] + row.sum_kc + v[Col::Nahrady];
        row.pomery = pomery(row.nakl_celk, v[Col::VynosKc], v[Col::VynosPoc] + v[Col::VynosPoc1] + v[Col::VynosPoc2]);
        if (row.soucet)
            row.nazev = (row.nazev + QStringLiteral("(SUMA)")).left(30);
        row.msoucet = linka < 99 ? 1 : 2;
    }
    WorkArea* nakls = s_.createCursor(QStringLiteral("NAKLS"), naklsMaFields());
    if (!nakls || !writeNakls(*nakls, rows))
        return false;
    nakls->table().createTag(TagDef{QStringLiteral("CLINKY"), QStringLiteral("CLINKY"), {}, false, false});
    nakls->setOrder(QStringLiteral("CLINKY"));
    const int fLinka = nakls->fieldIndex(u"CLINKY");
    // Transport lines stay in NAKLS and are only hidden. The field index is captured by value
    // because the filter is used after this method has returned.
    nakls->setFilter([fLinka](WorkArea& a) { return !jeDopravniLinka(a.value(fLinka).value_or(Value()).integer()); });
    nakls->goTop();
    return true;
}

// Runs the whole report: the file for an export, the column setup, the pay data, the calculation
// and finally the print. Each step that fails ends the run before the next one.
bool fmkeru_ma_logic::naklady_linek(bool _export)
{
    outputs::tiskv::InSession in(zaklad.panel());
    // Cleared first, so that an empty name after vyb_soubor() means that no file was chosen, not
    // that an old one is still there.
    zaklad.soubor.clear();
    if (_export) {
        zaklad.vyb_soubor();
        if (zaklad.soubor.isEmpty())
            return false;
    }
    const outputs::SestavaColumns columns = outputs::sestavaColumns(s_, zaklad.id_sestava);
    QString* sl[] = {&sl1, &sl2, &sl3, &sl4};
    // Without this, a setup that is not found would leave the column texts of the previous report.
    for (QString* t : sl)
        t->clear();
    if (WorkArea* n = s_.area(QStringLiteral("NAST_SEST")); n && zaklad.id_sestava != 0) {
        const FieldSet f(n->table(), {"ID", "CSL1", "CSL2", "CSL3", "CSL4"});
        bool found = false;
        scanRows(n->table(), [&](std::uint32_t, const RecordView& r) {
            // Only the first row with the chosen ID is used.
            if (found || r.integer(f[0]) != zaklad.id_sestava)
                return;
            found = true;
            for (int i = 0; i < 4; ++i)
                *sl[i] = r.text(f[i + 1]).trimmed();
        });
    }
    // Must come before vypocet(), which reads VYPLATY and gives up when it is not open.
    if (!zaklad.vyplaty())
        return false;
    if (WorkArea* p0 = s_.area(QStringLiteral("PRAC0"))) {
        p0->clearFilter();
        p0->setOrder(QStringLiteral("CCIS"));
    }
    if (!vypocet(columns))
        return false;
    return zaklad.tiskniNakls(_export, columns, QStringLiteral("rlinky1ma"));
}

// Runs the transport report with the LINKY table of the Dufovos folder under the alias LINKY, in
// place of the company's own. The file is looked up before anything is closed, so a missing one
// leaves the session as it was.
bool fmkeru_ma_logic::naklady_dopravy(bool _export)
{
    outputs::tiskv::InSession in(zaklad.panel());
    const auto vos = slozka(s_, Cesta::Dufovos, app_.startFolder);
    const auto file = vos ? soubor(*vos, QStringLiteral("LINKY.DBF")) : std::nullopt;
    if (!file) {
        app_.vq->info(QStringLiteral("Nenašel jsem soubor (linky.dbf) z DUFO VOS."));
        return false;
    }
    app_.vq->closeReported(s_, QStringLiteral("LINKY"), kProgram);
    // The result is kept instead of returned at once, because the company's LINKY has to come back
    // after a failure too.
    bool done = false;
    if (app_.vq->use(QStringLiteral("LINKY"), *file, false, false, true))
        done = zaklad.naklady_linekvos(_export);
    // The alias has to be free again before the company's table can be opened under it.
    app_.vq->closeReported(s_, QStringLiteral("LINKY"), kProgram);
    openTable(app_, QStringLiteral("LINKY"));
    return done;
}

}  // namespace dufo::linecosting

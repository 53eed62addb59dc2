// The ledger step and the bakery step of the costing run: revenue rows of the accounting
// program ("ORVA"), sales of the bakery program and the agency workers' costs ("ZIRW").
#include "linecosting/costing/fmkeru_logic.h"

#include "linecosting/costing/foreign.h"
#include "linecosting/paths/cesty.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <functional>
#include <map>
#include <tuple>

namespace dufo::linecosting {

namespace {

// Passed to closeReported for the cursors this step closes, so that all of them go under one
// program name.
const QString kProgram = QStringLiteral("FMKERU");
// Both texts are shown with info and not stop: the step returns after them, and the run goes on
// without its rows.
const QString kBezUcto = QStringLiteral("Nenašel jsem soubory z účetnictví. Sestava bude bez dat z účetnictví.");
const QString kBezVyroby = QStringLiteral("Nenašel jsem soubory z výroby. Sestava bude bez dat z výroby.");

// The missing files of a source, named one a line after the source's message.
QString chybi(const QString& message, const QStringList& missing)
{
    // With KNIHA.DBF and DOD.DBF missing the second line reads "Chybí: KNIHA.DBF, DOD.DBF".
    return message + QStringLiteral("\nChybí: ") + missing.join(QStringLiteral(", "));
}

// The files of a source in its folder: every found file by name, or the names not found.
struct Files {
    // Keyed by the bare file name as asked for, such as "DOD.DBF"; the value is what soubor
    // returned for it.
    QHash<QString, QString> found;
    // Texts for the message, not keys: the stored folder stands before the name when there is one.
    // An empty list means that each name asked for is in found.
    QStringList missing;
};
// Never fails as a whole. The caller must look at missing before it takes a value out of found,
// because QHash gives an empty string for a name that is not there.
Files findFiles(DataSession& s, Cesta c, const QString& baseDir, std::initializer_list<const char*> names)
{
    Files f;
    const auto folder = slozka(s, c, baseDir);
    // Used for the message only; the search itself goes through the folder from slozka.
    const QString shown = ulozenaCesta(s, c);
    for (const char* n : names) {
        const QString name = QString::fromLatin1(n);
        // Without a folder soubor is not called at all, so each name ends up in missing.
        const auto file = folder ? soubor(*folder, name) : std::nullopt;
        if (file)
            f.found.insert(name, *file);
        else
            f.missing << (shown.isEmpty() ? name : shown + u'/' + name);
    }
    return f;
}

// One sum of postings. The two sides md and dal stay apart here, and t_ucto subtracts them when it
// writes the revenue.
struct Ucet {
    int obdobi = 0;
    qint64 ucet = 0, str = 0;
    Decimal md, dal;
};

// The rows of one posting table of the periods `od` to `obdobi` whose account `ucty` takes,
// summed per period, account and cost centre.
bool postings(ForeignTable& t, int od, int obdobi, const std::function<bool(qint64)>& ucty, std::vector<Ucet>& out)
{
    // The ordered key also fixes the order of the result: by period, then account, then cost
    // centre.
    std::map<std::tuple<int, qint64, qint64>, Ucet> sums;
    const bool ok = t.scan([&](const RecordView& r) {
        // The field numbers follow the name list the table was constructed with: 0 UCET, 1 STR, 2
        // OBDOBI, 3 MD, 4 DAL. A change to that list in t_ucto must be made here as well.
        const int obd = int(wholeNumber(r.value(t.field(2))));
        // Both ends belong to the range: with od 3 and obdobi 5 the periods 3, 4 and 5 are summed.
        // With od equal to obdobi a single period remains.
        if (obd < od || obd > obdobi)
            return;
        const qint64 ucet = wholeNumber(r.value(t.field(0))), str = wholeNumber(r.value(t.field(1)));
        // An empty function means no choice of accounts, so each account passes.
        if (ucty && !ucty(ucet))
            return;
        // The first row of a key creates its sum and later rows add to it. The three key values
        // are written again each time, which changes nothing.
        Ucet& u = sums[{obd, ucet, str}];
        u.obdobi = obd;
        u.ucet = ucet;
        u.str = str;
        u.md = u.md + r.num(t.field(3));
        u.dal = u.dal + r.num(t.field(4));
    });
    // Appends to out and does not clear it, so the caller passes an empty vector for a fresh
    // result.
    for (auto& [key, u] : sums)
        out.push_back(u);
    return ok;
}

}  // namespace

// Starts the range of periods at the costed month, so that month alone is read. Both functions
// stay empty: no account is refused and each line keeps its own number.
void fmkeru_logic::t_ucto() { t_ucto(UctoVolby{obdobi, {}, {}}); }

// Sums both posting tables in memory, gives each sum to the lines whose account prefix fits,
// writes the result to UCTO1 and copies its revenue to NAKLADY0. The period range ends at the
// member obdobi; volby sets its start, the choice of accounts and a renumbering of lines.
void fmkeru_logic::t_ucto(const UctoVolby& volby)
{
    // Done before the first return, so that a run without the ledger files does not leave the
    // UCTO1 of an earlier run open, and before the cursor of the same name is created.
    app.vq->closeReported(session, QStringLiteral("UCTO1"), kProgram);
    // All three files are required: one missing name ends the step before a cursor is created.
    const Files files = findFiles(session, Cesta::Orva, app.startFolder, {"KNIHA.DBF", "HLAKNIF.DBF", "DOD.DBF"});
    if (!files.missing.isEmpty()) {
        app.vq->info(chybi(kBezUcto, files.missing));
        return;
    }
    // The rows below are filled by position: 0 UCET, 1 STR, 2 LINKA, 3 VYNOS. Keep this order when
    // adding a column. NAKLAD is not filled by this step.
    WorkArea* ucto1 = session.createCursor(QStringLiteral("UCTO1"), {{QStringLiteral("UCET"), 'N', 8, 0},
                                                                     {QStringLiteral("STR"), 'N', 3, 0},
                                                                     {QStringLiteral("LINKA"), 'N', 4, 0},
                                                                     {QStringLiteral("VYNOS"), 'N', 14, 2},
                                                                     {QStringLiteral("NAKLAD"), 'N', 14, 2}});
    if (!ucto1)
        return;

    // Stays 0 when the table does not open or has no row. The value goes to the account choice and
    // to textUctu, so it must be read before the postings.
    int dpau = 0;
    {
        ForeignTable dod(app, session, QStringLiteral("U_DOD"), files.found.value(QStringLiteral("DOD.DBF")), {"DPAU"});
        if (dod.open()) {
            bool first = true;
            dod.scan([&](const RecordView& r) {
                // The first record alone counts. The scan still runs to the end, and the flag
                // keeps later rows from overwriting the value.
                if (first)
                    dpau = int(wholeNumber(r.value(dod.field(0))));
                first = false;
            });
        }
    }
    ForeignTable kniha(app, session, QStringLiteral("U_KNIHA"), files.found.value(QStringLiteral("KNIHA.DBF")),
                       {"UCET", "STR", "OBDOBI", "MD", "DAL"});
    ForeignTable hlaknif(app, session, QStringLiteral("U_HLAKNIF"), files.found.value(QStringLiteral("HLAKNIF.DBF")),
                         {"UCET", "STR", "OBDOBI", "MD", "DAL"});
    // The second table is not tried when the first one fails. UCTO1 then exists already but stays
    // empty.
    const bool kOpen = kniha.open(), hOpen = kOpen && hlaknif.open();
    if (!kOpen || !hOpen) {
        app.vq->stop(QStringLiteral("Nepodařilo se otevřít soubory z účetnictví."));
        return;
    }
    std::vector<Ucet> k1, hkf1;
    // postings hands over just the account, so the wrapper adds dpau. An empty choice must stay an
    // empty function: wrapped, it would pass the test in postings and throw std::bad_function_call
    // at the first row. The wrapper holds references to locals and must not outlive this call.
    const std::function<bool(qint64)> ucty = volby.ucty ? std::function<bool(qint64)>([&](qint64 u) { return volby.ucty(u, dpau); })
                                                         : std::function<bool(qint64)>();
    // The two tables are summed into separate sets. A period, account and cost centre found in
    // both therefore gives two rows in UCTO1, not one.
    postings(kniha, volby.od, obdobi, ucty, k1);
    postings(hlaknif, volby.od, obdobi, ucty, hkf1);
    // From here on the step works from the two vectors, so the accounting program's files are not
    // held during the matching and writing.
    kniha.close();
    hlaknif.close();

    // Without LINKY there are no prefixes, so UCTO1 and the ledger's part of NAKLADY0 stay empty.
    WorkArea* linky = session.area(QStringLiteral("LINKY"));
    std::vector<std::pair<qint64, QString>> prefixes;
    if (linky) {
        const FieldSet f(linky->table(), {"CISLO", "U_VYNOSY"});
        scanRows(linky->table(), [&](std::uint32_t, const RecordView& r) {
            const QString p = r.text(f[1]).trimmed();
            // QString::startsWith is true for an empty prefix, so a line that got in with one
            // would collect each account read. This test decides which lines take part.
            if (platnaPredpona(p))
                prefixes.push_back({r.integer(f[0]), p});
        });
    }
    // An account goes to each line whose prefix fits, not to the best match: account text 602100
    // counts for a line with 602 and for one with 6021. The amount is dal less md, so dal 1000 and
    // md 200 give 800. volby.linka may turn the line into another number, depending on the period.
    for (const auto& [linka, prefix] : prefixes)
        for (const std::vector<Ucet>* set : {&k1, &hkf1})
            for (const Ucet& u : *set)
                if (textUctu(u.ucet, dpau).startsWith(prefix))
                    ucto1->append({{0, Value(Decimal(u.ucet))}, {1, Value(Decimal(u.str))},
                                   {2, Value(Decimal(volby.linka ? volby.linka(linka, u.obdobi) : linka))},
                                   {3, Value(u.dal - u.md)}});
    // Checked last, so UCTO1 is complete even when NAKLADY0 is not open.
    WorkArea* n0 = session.area(QStringLiteral("NAKLADY0"));
    if (!n0)
        return;
    const int fVynos = n0->fieldIndex(u"VYNOS_KC");
    const FieldSet uf(ucto1->table(), {"LINKA", "VYNOS"});
    // The rows are copied out first, so the scan of UCTO1 is over before appendNaklady writes.
    // Each UCTO1 row makes its own call; nothing is summed per line here.
    std::vector<std::pair<qint64, Decimal>> rows;
    scanRows(ucto1->table(), [&](std::uint32_t, const RecordView& r) { rows.push_back({r.integer(uf[0]), r.num(uf[1])}); });
    for (const auto& [linka, vynos] : rows)
        appendNaklady(QStringLiteral("ORVA"), linka, {{fVynos, Value(vynos)}});
}

// Sums the month's sales per product, brings ZIR_CEN up to date, spreads the amounts over the
// lines and writes them to NAKLADY0 with the agency costs. With tiche set, the note on new
// products and the offer of the product list are left out; messages on missing files and on the
// lock still appear.
void fmkeru_logic::t_zirw(bool tiche)
{
    for (const char* a : {"ZIRW0", "ZIRW1S"})
        app.vq->closeReported(session, QString::fromLatin1(a), kProgram);
    // The two files lie in different folders, so they are looked up one after the other. When both
    // are missing, the message names the price list alone.
    const Files data = findFiles(session, Cesta::PData, app.startFolder, {"CENIK.DBF"});
    if (!data.missing.isEmpty()) {
        app.vq->info(chybi(kBezVyroby, data.missing));
        return;
    }
    const Files archive = findFiles(session, Cesta::PDbfs, app.startFolder, {"ARCHMES.DBF"});
    if (!archive.missing.isEmpty()) {
        app.vq->info(chybi(kBezVyroby, archive.missing));
        return;
    }
    // Both tables must be open in the session before this call; otherwise the step ends without a
    // message.
    WorkArea* zir = session.area(QStringLiteral("ZIR_CEN"));
    WorkArea* agent = session.area(QStringLiteral("ZIR_AGENT"));
    if (!zir || !agent)
        return;

    // The price list and the month's sales per product.
    struct Cena {
        QString cnaz, cjme;
    };
    // Filled before the update of ZIR_CEN, so that no foreign table is read while the lock is
    // held.
    QHash<qint64, Cena> cenik;
    struct Prodej {
        Decimal mmno, mcas, mdan, cast_sl, dan_sl;
    };
    // Ordered by product number, which is also the order of the rows in ZIRW0 and of new products
    // in ZIR_CEN.
    std::map<qint64, Prodej> prodeje;
    {
        ForeignTable c(app, session, QStringLiteral("P_CENIK"), data.found.value(QStringLiteral("CENIK.DBF")),
                       {"CCIS", "CNAZ", "CJME"});
        ForeignTable a(app, session, QStringLiteral("P_ARCHMES"), archive.found.value(QStringLiteral("ARCHMES.DBF")),
                       {"MOBD", "MCIS", "MMNO", "MCAS", "MDAN", "CAST_SL", "DAN_SL"});
        if (!c.open() || !a.open())
            return;
        c.scan([&](const RecordView& r) {
            const qint64 ccis = wholeNumber(r.value(c.field(0)));
            // A product number listed twice keeps the name and unit of its first row.
            if (!cenik.contains(ccis))
                cenik.insert(ccis, {r.text(c.field(1)).trimmed(), r.text(c.field(2)).trimmed()});
        });
        a.scan([&](const RecordView& r) {
            const qint64 mcis = wholeNumber(r.value(a.field(1)));
            // Rows of other months and rows with a product number of zero or less are left out.
            if (wholeNumber(r.value(a.field(0))) != obdobi || mcis <= 0)
                return;
            Prodej& p = prodeje[mcis];
            p.mmno = p.mmno + r.num(a.field(2));
            p.mcas = p.mcas + r.num(a.field(3));
            p.mdan = p.mdan + r.num(a.field(4));
            p.cast_sl = p.cast_sl + r.num(a.field(5));
            p.dan_sl = p.dan_sl + r.num(a.field(6));
        });
    }

    // ZIR_CEN brought up to date under a lock of the table, so that two workstations never
    // add the same product twice.
    if (!prodeje.empty() && !zir->lockTable()) {
        // The lock is asked for only when there are sales, as an empty month changes nothing in
        // ZIR_CEN. Nothing has been written at this point, so the step can be run again.
        app.vq->stop(QStringLiteral("Tabulku výrobků ZIR_CEN právě upravuje jiná stanice.\n"
                                    "Sestava bude bez dat z výroby, zkuste to za chvíli."));
        return;
    }
    WorkArea* zirw0 = session.createCursor(QStringLiteral("ZIRW0"), {{QStringLiteral("MCIS"), 'N', 10, 0},
                                                                     {QStringLiteral("MMNO"), 'N', 14, 3},
                                                                     {QStringLiteral("MCAS"), 'N', 14, 2},
                                                                     {QStringLiteral("MDAN"), 'N', 14, 2},
                                                                     {QStringLiteral("CAST_SL"), 'N', 14, 2},
                                                                     {QStringLiteral("DAN_SL"), 'N', 14, 2},
                                                                     {QStringLiteral("LINKA"), 'N', 4, 0},
                                                                     {QStringLiteral("LINKA1"), 'N', 4, 0},
                                                                     {QStringLiteral("LINKA2"), 'N', 4, 0},
                                                                     {QStringLiteral("CASTKA"), 'N', 14, 2},
                                                                     {QStringLiteral("CEN_NAZ"), 'C', 25, 0}});
    if (!zirw0) {
        // The lock is already held here, so this return has to release it; the normal path does so
        // after the loop.
        zir->unlockAll();
        return;
    }
    // The seek below needs the order by product number. The former order is put back after the
    // loop, so the table's other users find it as they left it.
    const QString order = zir->order();
    zir->setOrder(QStringLiteral("CCIS"));
    const int zCcis = zir->fieldIndex(u"CCIS"), zNaz = zir->fieldIndex(u"CNAZ"), zJme = zir->fieldIndex(u"CJME"),
              zLinka = zir->fieldIndex(u"LINKA");
    int novych = 0;
    std::map<qint64, Decimal> vynos, kusy;
    for (const auto& [mcis, p] : prodeje) {
        // 198 is the line of a product that has none assigned. A product new to ZIR_CEN keeps
        // these three starting values.
        qint64 l0 = 198, l1 = 0, l2 = 0;
        QString cenNaz;
        const auto cena = cenik.constFind(mcis);
        if (zir->seek(Value(Decimal(mcis)))) {
            // Read before the replace, so ZIRW0 carries the name ZIR_CEN had until now. For a new
            // product it stays empty.
            cenNaz = zir->value(zNaz).value_or(Value()).text().trimmed();
            FieldValues change;
            // A product no longer in the price list has its name replaced by a marking text, while
            // its unit stays as it was.
            if (cena != cenik.constEnd())
                change = {{zNaz, Value(cena->cnaz)}, {zJme, Value(cena->cjme)}};
            else
                change = {{zNaz, Value(QStringLiteral("Vyřazeno z ceníků !"))}};
            // A zero line goes to 198 in the same replace as the names, so the value read back
            // below is no longer zero.
            if (zir->value(zLinka).value_or(Value()).integer() == 0)
                change.push_back({zLinka, Value(Decimal(198))});
            zir->replace(change);
            // Read after the replace, so that the amounts go to the line now stored in the row.
            l0 = zir->value(zLinka).value_or(Value()).integer();
            l1 = zir->value(u"LINKA1").value_or(Value()).integer();
            l2 = zir->value(u"LINKA2").value_or(Value()).integer();
        } else {
            ++novych;
            // Without a price list entry the row is still added, with a marking text as its name
            // and an empty unit, so the next run finds it by seek.
            zir->append({{zCcis, Value(Decimal(mcis))},
                         {zLinka, Value(Decimal(198))},
                         {zNaz, Value(cena != cenik.constEnd() ? cena->cnaz : QStringLiteral("Nenalezeno v ceníku"))},
                         {zJme, Value(cena != cenik.constEnd() ? cena->cjme : QString())}});
        }
        // Both amounts less both taxes: MCAS 1000, CAST_SL -100, MDAN 120 and DAN_SL -12 give 900
        // - 108 = 792.
        const Decimal castka = p.mcas + p.cast_sl - (p.mdan + p.dan_sl);
        zirw0->append({{0, Value(Decimal(mcis))}, {1, Value(p.mmno)}, {2, Value(p.mcas)}, {3, Value(p.mdan)},
                       {4, Value(p.cast_sl)}, {5, Value(p.dan_sl)}, {6, Value(Decimal(l0))}, {7, Value(Decimal(l1))},
                       {8, Value(Decimal(l2))}, {9, Value(castka)}, {10, Value(cenNaz)}});
        // Rounded per product before the lines are summed: two products of 2.4 pieces count as 2 +
        // 2 = 4, not as 5.
        const Decimal pocet = p.mmno.round(0);
        // The product counts in full on its line and on each further line it names.
        std::vector<qint64> lines{l0};
        for (qint64 further : {l1, l2})
            if (further != 0)
                lines.push_back(further);
        for (qint64 l : lines) {
            vynos[l] = vynos[l] + castka;
            kusy[l] = kusy[l] + pocet;
        }
    }
    // Released before the messages and the print, so other workstations do not wait for this
    // user's answer.
    zir->unlockAll();
    zir->setOrder(order);

    if (novych > 0 && !tiche)
        app.vq->info(QStringLiteral("Přibylo ") + QString::number(novych) + QStringLiteral(" výrobků - doplňte si linky."));
    if (!tiche && app.vq->question(QStringLiteral("Zobrazit seznam výrobků ?"))) {
        // The report needs ZIRW0 selected and at its top; the slot selected before is put back
        // afterwards. The month reaches the report as the variable qobd1.
        const int selected = session.currentSlot();
        session.select(QStringLiteral("ZIRW0"));
        zirw0->goTop();
        auto v = std::make_shared<expr::Variables>();
        v->set(QStringLiteral("qobd1"), Value(Decimal(obdobi)));
        print::tiskw(app, QStringLiteral("zirw_vyr"), {v, nullptr});
        session.select(selected);
        app.vq->info(QStringLiteral("Následuje tisk sestavy."));
    }

    WorkArea* s1 = session.createCursor(QStringLiteral("ZIRW1S"), {{QStringLiteral("LINKA"), 'N', 4, 0},
                                                                   {QStringLiteral("VYNOS"), 'N', 14, 2},
                                                                   {QStringLiteral("POCET"), 'N', 10, 0}});
    WorkArea* n0 = session.area(QStringLiteral("NAKLADY0"));
    // By now ZIR_CEN is already updated; this return skips the writing of the costs and revenues.
    if (!s1 || !n0)
        return;

    // The agency rows of the month, then the revenue of each line.
    const FieldSet af(agent->table(), {"OBDOBI", "LINKA", "HODINY", "NAKLADY"});
    std::vector<std::tuple<qint64, Decimal, Decimal>> agency;
    scanRows(agent->table(), [&](std::uint32_t, const RecordView& r) {
        // A row with hours but no cost, or the reverse, is kept; it is dropped when both are zero.
        if (r.integer(af[0]) != obdobi || (r.num(af[2]).isZero() && r.num(af[3]).isZero()))
            return;
        agency.push_back({r.integer(af[1]), r.num(af[2]), r.num(af[3])});
    });
    const int fPocet = n0->fieldIndex(u"FA_POCET"), fHod = n0->fieldIndex(u"FA_HODINY"),
              fCastka = n0->fieldIndex(u"FA_CASTKA"), fVynos = n0->fieldIndex(u"VYNOS_KC"),
              fKusy = n0->fieldIndex(u"VYNOS_POC");
    // One call for each agency row with FA_POCET 1, so the sum of that column is the number of
    // agency rows.
    for (const auto& [linka, hodiny, naklady] : agency)
        appendNaklady(QStringLiteral("ZIRW"), linka,
                      {{fPocet, Value(Decimal(1))}, {fHod, Value(hodiny)}, {fCastka, Value(naklady)}});
    // vynos and kusy were filled together in the loop over products, so they hold the same lines
    // and kusy[linka] finds an entry.
    for (const auto& [linka, v] : vynos) {
        s1->append({{0, Value(Decimal(linka))}, {1, Value(v)}, {2, Value(kusy[linka])}});
        appendNaklady(QStringLiteral("ZIRW"), linka, {{fVynos, Value(v)}, {fKusy, Value(kusy[linka])}});
    }
    s1->goTop();
    // Closed last because the product list above is printed from it. ZIRW1S stays open, placed on
    // its first row.
    app.vq->closeReported(session, QStringLiteral("ZIRW0"), kProgram);
}

}  // namespace dufo::linecosting

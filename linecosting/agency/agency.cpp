/*
 * Handles the monthly hours of agency workers on production lines. The stored rows of ZIR_AGENT,
 * one for a worker and line, are spread into the cursor ZIR_AGENT1 with a column for each line,
 * and ulozitAgenty turns that grid back into rows. pripravAgenty has to run first, as it creates
 * the grid and the totals cursor CELK_AGENT1; the grid's column names then tell the other
 * functions which lines exist. The two imports sum minutes from attendance tables and overwrite
 * the grid, not the stored table. spocti has to follow a change of hours to keep the totals right.
 */
#include "linecosting/agency/agency.h"

#include "linecosting/attendance/vyr_doch.h"
#include "linecosting/paths/cesty.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/dates.h"
#include "records/linky.h"
#include "settings/codelists/codelist.h"
#include "records/prac.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>

namespace dufo::linecosting {

namespace {

const QString kZirAgent = QStringLiteral("ZIR_AGENT");
const QString kAgent1 = QStringLiteral("ZIR_AGENT1");
const QString kCelk = QStringLiteral("CELK_AGENT1");

// A field that cannot be read or holds no number counts as 0, so callers need no check of their
// own.
Decimal num(WorkArea& a, QStringView field)
{
    const Value v = a.value(field).value_or(Value());
    return v.isNumeric() ? v.number() : Decimal(0);
}

QString sloupec(int linka) { return QStringLiteral("L%1").arg(linka, 3, 10, QLatin1Char('0')); }

bool close(DataSession& s, const QString& alias)
{
    return s.close(alias);
}

// The period is a year and month in one number: 202403 gives 2024 and 3, so 1 March 2024.
QDate prvniDen(int obdobi) { return QDate(obdobi / 100, obdobi % 100, 1); }

}  // namespace

// The order of the fields matters: ulozitAgenty writes them by position, 0 for OBDOBI up to 5 for
// NAKLADY.
QList<FieldDef> zirAgentFields()
{
    return {{QStringLiteral("OBDOBI"), 'N', 6, 0}, {QStringLiteral("LINKA"), 'N', 3, 0},
            {QStringLiteral("CCIS"), 'N', 10, 0},  {QStringLiteral("KC_HOD"), 'N', 10, 2},
            {QStringLiteral("HODINY"), 'N', 12, 2}, {QStringLiteral("NAKLADY"), 'N', 14, 2}};
}

std::vector<TagDef> zirAgentTags()
{
    return {{QStringLiteral("OBDOBI"), QStringLiteral("OBDOBI"), QString()}};
}

// An existing table counts as success and is left as it is; its fields are not compared with
// zirAgentFields.
bool vytvorZirAgent(const QString& companyFolder)
{
    if (paths::resolveExisting(kZirAgent, companyFolder, QStringLiteral("dbf")))
        return true;
    TableCreateOptions o;
    o.tags = zirAgentTags();
    auto t = Table::create(QDir(companyFolder).filePath(QStringLiteral("ZIR_AGENT.dbf")), zirAgentFields(), o);
    return t && t->close();
}

// Takes names of exactly four characters, an L and a number above zero, in the order of the
// columns. L007 gives 7; CCIS is also four characters long but fails on its first letter.
QList<int> agentLinky(WorkArea& zirAgent1)
{
    QList<int> out;
    for (const FieldDef& f : zirAgent1.fields()) {
        if (f.name.size() != 4 || f.name[0].toUpper() != u'L')
            continue;
        bool ok = false;
        const int n = f.name.mid(1).toInt(&ok);
        if (ok && n > 0)
            out << n;
    }
    return out;
}

// Needs LINKY, PRAC and ZIR_AGENT open in the session and returns false without them. On success
// ZIR_AGENT1 is left selected on its first row.
bool pripravAgenty(vq_proc& vq, DataSession& session, int obdobi)
{
    // Cursors from an earlier call have to go first, since the set of flagged lines, and with it
    // their columns, may have changed.
    if (!close(session, kAgent1) || !close(session, kCelk))
        return false;
    const int entry = session.currentSlot();
    WorkArea* linky = session.area(QStringLiteral("LINKY"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    WorkArea* zir = session.area(kZirAgent);
    if (!linky || !prac || !zir)
        return false;

    // The flagged lines in the table's order; a column name holds three digits.
    QList<int> cisla;
    {
        // The area is shared with other users of the session, so its order and record are put back
        // after the walk. PRAC and ZIR_AGENT are treated the same way below.
        const QString order = linky->order();
        const qint64 at = linky->recno();
        linky->setOrder(QString());
        for (linky->goTop(); !linky->eof(); linky->skip(1)) {
            const int n = rec::get(*linky, rec::LINKY::F::cislo).toInt();
            // Numbers outside 1 to 999 would not fit the four-character column name, and a
            // repeated number would give two columns of the same name.
            if (rec::get(*linky, rec::LINKY::F::agentura) && n >= 1 && n <= 999 && !cisla.contains(n))
                cisla << n;
        }
        linky->setOrder(order);
        linky->go(at);
    }
    if (cisla.isEmpty()) {
        vq.stop(QStringLiteral("Vyberte v seznamu linek, kde pracují zaměstnanci agentur."));
        session.select(entry);
        return false;
    }

    // Both cursors get the same line columns, so spocti can use one list of names for the two.
    QList<FieldDef> lines;
    for (int n : cisla)
        lines.push_back({sloupec(n), 'N', 8, 2});
    // The line columns come after these four, so the positions 0 to 3 used by append hold for any
    // number of lines.
    QList<FieldDef> f1{{QStringLiteral("CCIS"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0},
                       {QStringLiteral("AGENT_JM"), 'C', 15, 0}, {QStringLiteral("AGENT_KC"), 'N', 10, 2}};
    f1 += lines;
    f1 += {{QStringLiteral("HODINY"), 'N', 12, 2}, {QStringLiteral("NAKLADY"), 'N', 14, 2}};
    QList<FieldDef> f2{{QStringLiteral("CCIS"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0}};
    f2 += lines;
    f2 += {{QStringLiteral("HODINY"), 'N', 12, 2}, {QStringLiteral("NAKLADY"), 'N', 14, 2}};
    WorkArea* celk = session.createCursor(kCelk, f2);
    WorkArea* a1 = session.createCursor(kAgent1, f1);
    if (!a1 || !celk)
        return false;
    // The seeks by worker number, here and in rozepis, rely on this tag.
    a1->table().createTag({QStringLiteral("CCIS"), QStringLiteral("CCIS"), QString()});
    // spocti finds these rows by their order alone: hours first, costs second.
    celk->append({{0, Value(Decimal(1))}, {1, Value(QStringLiteral("Hodiny celkem"))}});
    celk->append({{0, Value(Decimal(2))}, {1, Value(QStringLiteral("Náklady celkem"))}});

    {
        const QString order = prac->order();
        const qint64 at = prac->recno();
        prac->setOrder(QString());
        for (prac->goTop(); !prac->eof(); prac->skip(1)) {
            rec::PRAC p;
            rec::read(p, *prac);
            if (!p.agentura || p.cvyr)
                continue;
            // Cut to 30 characters, the width of JMENO.
            const QString jmeno = (p.cpri.trimmed() + u' ' + p.cjme).left(30);
            a1->append({{0, Value(p.ccis)}, {1, Value(jmeno)}, {2, Value(p.agent_jm)}, {3, Value(p.agent_kc)}});
        }
        prac->setOrder(order);
        prac->go(at);
    }

    a1->setOrder(QStringLiteral("CCIS"));
    {
        const QString order = zir->order();
        const qint64 at = zir->recno();
        zir->setOrder(QString());
        for (zir->goTop(); !zir->eof(); zir->skip(1)) {
            if (num(*zir, u"OBDOBI").toInt64() != obdobi)
                continue;
            const Decimal hodiny = num(*zir, u"HODINY");
            // Rows with neither hours nor costs are passed over, so they neither add an unknown
            // worker nor raise the message about an unflagged line.
            if (hodiny.isZero() && num(*zir, u"NAKLADY").isZero())
                continue;
            const Decimal ccis = num(*zir, u"CCIS");
            // A stored worker who did not come from PRAC still gets a row, with the rate saved in
            // KC_HOD, so that the hours are kept at the next save. Workers already in the grid
            // keep the rate from PRAC.
            if (!a1->seek(Value(ccis)))
                a1->append({{0, Value(ccis)}, {1, Value(QStringLiteral("Neznámý pracovník"))},
                            {3, Value(num(*zir, u"KC_HOD"))}});
            const int linka = num(*zir, u"LINKA").toInt();
            if (cisla.contains(linka)) {
                const QString col = sloupec(linka);
                // Adds instead of setting, so two stored rows for the same worker and line, say 10
                // and 5.5 hours, show as 15.5.
                a1->replace(col, Value(num(*a1, col) + hodiny));
            } else {
                // There is no column to hold these hours, and a save rewrites the month from the
                // grid, so they would be gone afterwards.
                vq.stop(QStringLiteral("Linka %1 není označená pro zadávání agentur.\n"
                                       "Při uložení budou data této linky vymazána.")
                            .arg(linka));
            }
        }
        zir->setOrder(order);
        zir->go(at);
    }
    a1->goTop();
    spocti(session, true);
    session.select(kAgent1);
    return true;
}

// With vse the totals of every worker's row are computed anew; without it only those of the
// current row, which is enough after a change in one row. The column sums in CELK_AGENT1 are
// rebuilt over all the rows in either case.
void spocti(DataSession& session, bool vse)
{
    WorkArea* a1 = session.area(kAgent1);
    WorkArea* celk = session.area(kCelk);
    if (!a1 || !celk)
        return;
    const QList<int> cisla = agentLinky(*a1);
    QStringList cols;
    for (int n : cisla)
        cols << sloupec(n);
    const auto rowTotals = [&] {
        Decimal h(0);
        for (const QString& c : cols)
            h += num(*a1, c);
        a1->replace(u"HODINY", Value(h));
        a1->replace(u"NAKLADY", Value((h * num(*a1, u"AGENT_KC")).round(2)));
    };
    // Remembered before the walk, both to recognise the current row and to return to it.
    const qint64 at = a1->recno();
    QList<Decimal> hours(cols.size(), Decimal(0)), costs(cols.size(), Decimal(0));
    for (a1->goTop(); !a1->eof(); a1->skip(1)) {
        if (vse || a1->recno() == at)
            rowTotals();
        const Decimal kc = num(*a1, u"AGENT_KC");
        for (int i = 0; i < cols.size(); ++i) {
            const Decimal h = num(*a1, cols[i]);
            hours[i] += h;
            // Rounded for each worker and line, just as ulozitAgenty does, so the sum agrees with
            // the stored costs. For example, 7.25 hours at 151.33 are 1097.1425 and count as
            // 1097.14.
            costs[i] += (h * kc).round(2);
        }
    }
    Decimal allHours(0), allCosts(0);
    celk->goTop();
    for (int i = 0; i < cols.size(); ++i) {
        celk->replace(cols[i], Value(hours[i]));
        allHours += hours[i];
    }
    celk->replace(u"HODINY", Value(allHours));
    // The hours row has no costs total, and the costs row below has no hours total, so the unused
    // cell is set to 0.
    celk->replace(u"NAKLADY", Value(Decimal(0)));
    celk->skip(1);
    for (int i = 0; i < cols.size(); ++i) {
        celk->replace(cols[i], Value(costs[i]));
        allCosts += costs[i];
    }
    celk->replace(u"HODINY", Value(Decimal(0)));
    celk->replace(u"NAKLADY", Value(allCosts));
    celk->goTop();
    if (at > 0)
        a1->go(at);
    // If the area still stands past its last row, it is moved to the first one.
    if (a1->eof())
        a1->goTop();
}

// Rounds to half hours, with a quarter going up: 14 minutes give 0, 15 give 0.5, 464 (7.73 hours)
// give 7.5 and 465 (7.75 hours) give 8.
Decimal hodinyZMinut(qint64 minuty)
{
    const Decimal h = Decimal(minuty).divide(Decimal(60), 8);
    const Decimal whole = h.floor(0);
    const Decimal f = h - whole;
    if (f < *Decimal::parse(u"0.25"))
        return whole;
    if (f < *Decimal::parse(u"0.75"))
        return whole + *Decimal::parse(u"0.5");
    return whole + Decimal(1);
}

// Replaces all rows of the month by the grid's content. A false result means that the cursor or
// table is not open, that another station holds the table, or that a write failed.
bool ulozitAgenty(vq_proc& vq, DataSession& session, int obdobi)
{
    WorkArea* a1 = session.area(kAgent1);
    WorkArea* zir = session.area(kZirAgent);
    if (!a1 || !zir)
        return false;
    // One future row of ZIR_AGENT. The rows are collected before the table is locked, which keeps
    // the lock short.
    struct Sada {
        int linka;
        Decimal ccis, kc, hodiny, naklady;
    };
    std::vector<Sada> sady;
    const QList<int> cisla = agentLinky(*a1);
    const qint64 at = a1->recno();
    for (a1->goTop(); !a1->eof(); a1->skip(1)) {
        const Decimal kc = num(*a1, u"AGENT_KC");
        for (int n : cisla) {
            const Decimal h = num(*a1, sloupec(n));
            // An empty cell makes no row, so clearing the hours in the grid removes the stored row
            // on saving.
            if (!h.isZero())
                sady.push_back({n, num(*a1, u"CCIS"), kc, h, (h * kc).round(2)});
        }
    }
    if (at > 0)
        a1->go(at);

    // Two workstations saving the same month would mix their rows: the month is replaced whole
    // while this one holds the table.
    if (!zir->lockTable()) {
        vq.stop(QStringLiteral("Tabulku ZIR_AGENT právě používá jiná stanice.\nZkuste to za chvíli."));
        return false;
    }
    bool ok = true;
    const QString order = zir->order();
    zir->setOrder(QString());
    // The record numbers are gathered before the first write, so rows appended below cannot be
    // mistaken for old ones.
    std::vector<qint64> rows;
    for (zir->goTop(); !zir->eof(); zir->skip(1))
        if (num(*zir, u"OBDOBI").toInt64() == obdobi)
            rows.push_back(zir->recno());
    size_t i = 0;
    // Old records are used again before new ones are appended. With 3 old rows and 5 new sets, 3
    // are overwritten and 2 appended; the first failure ends the loop, and what was written until
    // then stays.
    for (; i < sady.size() && ok; ++i) {
        const Sada& s = sady[i];
        const FieldValues v{{0, Value(Decimal(obdobi))}, {1, Value(Decimal(s.linka))}, {2, Value(s.ccis)},
                            {3, Value(s.kc)}, {4, Value(s.hodiny)}, {5, Value(s.naklady)}};
        if (i < rows.size())
            ok = zir->go(rows[i]) && zir->replace(v) && codelists::zapis(*zir);
        else
            ok = zir->append(v) && codelists::zapis(*zir);
    }
    // With 5 old rows and 3 new sets, the 2 left over are deleted. After a failed write nothing is
    // deleted.
    for (size_t k = sady.size(); k < rows.size() && ok; ++k)
        ok = zir->go(rows[k]) && zir->deleteRecord() && codelists::zapis(*zir);
    zir->setOrder(order);
    zir->goTop();
    // Reached on failure as well, and before the message, so other stations do not wait until it
    // is read.
    zir->unlockAll();
    if (!ok)
        vq.stop(QStringLiteral("Hodiny pracovníků agentur se nepodařilo uložit.\n") + zir->lastError());
    return ok;
}

namespace {

const QString kOtazka = QStringLiteral("\nDříve provedené ruční úpravy budou přepsány!\n\nP O K R A Č O V A T ?");

// The sums of minutes per worker and payroll line into the line columns of ZIR_AGENT1.
void rozepis(DataSession& session, const QMap<QPair<qint64, int>, qint64>& minuty)
{
    // The grid must be open: pripravImport has checked that for both imports.
    WorkArea* a1 = session.area(kAgent1);
    const QList<int> cisla = agentLinky(*a1);
    // Every cell is cleared first, so workers and lines without imported minutes end at 0 and do
    // not keep older hours. The question in kOtazka warns of this.
    for (a1->goTop(); !a1->eof(); a1->skip(1))
        for (int n : cisla)
            a1->replace(sloupec(n), Value(Decimal(0)));
    for (auto it = minuty.cbegin(); it != minuty.cend(); ++it) {
        // Minutes for a line without a column or a worker without a row are left out.
        if (!cisla.contains(it.key().second) || !a1->seek(Value(Decimal(it.key().first))))
            continue;
        const QString col = sloupec(it.key().second);
        // Rounded once on the month's sum, not day by day: two days of 10 minutes make 20 and
        // count as half an hour, while each alone would give 0.
        a1->replace(col, Value(num(*a1, col) + hodinyZMinut(it.value())));
    }
    a1->goTop();
    spocti(session, true);
}

// A number not found in PRAC counts as not an agency worker. The order and record of PRAC are put
// back, so it can be called inside other loops.
bool agenturni(WorkArea& prac, qint64 ccis)
{
    const QString order = prac.order();
    const qint64 at = prac.recno();
    prac.setOrder(QStringLiteral("CCIS"));
    const bool yes = prac.seek(Value(Decimal(ccis))) && rec::get(prac, rec::PRAC::F::agentura);
    prac.setOrder(order);
    prac.go(at);
    return yes;
}

// The folder of an import and its table: the folder's message when it is not set, the table's
// when it is missing, then the question; nullopt (after "Import z docházky nebyl proveden." on
// No) when the import does not go on.
std::optional<QPair<QString, QString>> pripravImport(vq_proc& vq, DataSession& session, Cesta cesta,
                                                     const QString& baseDir, const QString& table,
                                                     const QString& notSet, const QString& question)
{
    // Without the grid there is nothing to fill, and the import ends without a message.
    if (!session.area(kAgent1))
        return std::nullopt;
    if (ulozenaCesta(session, cesta).isEmpty()) {
        vq.stop(notSet);
        return std::nullopt;
    }
    const auto folder = slozka(session, cesta, baseDir);
    const auto file = folder ? soubor(*folder, table) : std::nullopt;
    // A saved path whose folder cannot be resolved gets the same message as a missing table.
    if (!file) {
        vq.stop(QStringLiteral("Na zadané cestě nebyl nalezen soubor %1.").arg(table));
        return std::nullopt;
    }
    if (!vq.question(question + kOtazka)) {
        vq.stop(QStringLiteral("Import z docházky nebyl proveden."));
        return std::nullopt;
    }
    return QPair<QString, QString>{*folder, *file};
}

// Opens read-only and shared, so others can keep using the attendance tables, and does not change
// the selected area. The result may be null, which callers have to check.
WorkArea* otevri(DataSession& s, const QString& path, const QString& alias)
{
    UseOptions o;
    o.alias = alias;
    o.readOnly = true;
    o.share = ShareMode::Shared;
    o.select = false;
    return s.use(path, o);
}

}  // namespace

// Returns false, with the grid unchanged, when the user declines, a table cannot be opened or the
// month has no rows.
bool import_ma(vq_proc& vq, DataSession& session, int obdobi, const QString& baseDir)
{
    const auto ready = pripravImport(vq, session, Cesta::Dochazka, baseDir, QStringLiteral("DOCHAZKA.DBF"),
                                     QStringLiteral("Nastavte cestu k datům docházky v nabídce SPRÁVA."),
                                     QStringLiteral("Importovat data o odpracovaných hodinách z docházky?"));
    if (!ready)
        return false;
    const QString folder = ready->first;
    const QString dochazka = ready->second;
    const int entry = session.currentSlot();
    const auto pracFile = soubor(folder, QStringLiteral("PRAC"));
    const auto strFile = soubor(folder, QStringLiteral("STR"));
    WorkArea* d = otevri(session, dochazka, QStringLiteral("D_DOCH"));
    // The alias D_PRAC keeps this table apart from the session's own PRAC, which is needed below
    // to tell agency workers.
    WorkArea* p = pracFile ? otevri(session, *pracFile, QStringLiteral("D_PRAC")) : nullptr;
    WorkArea* s = strFile ? otevri(session, *strFile, QStringLiteral("D_STR")) : nullptr;
    // Has to run on every way out once the tables have been opened: it closes them and selects the
    // area that was current at the start.
    const auto done = [&] {
        for (const char* alias : {"D_DOCH", "D_PRAC", "D_STR"})
            (void)session.close(QString::fromLatin1(alias));
        session.select(entry);
    };
    if (!d || !p || !s) {
        vq.stop(QStringLiteral("Nepodařilo se otevřít soubory docházky."));
        done();
        return false;
    }
    // Attendance rows refer to workers and centres by ID. The two maps turn these into the worker
    // number and the line number; the text is trimmed on both sides so that padding does not spoil
    // the match.
    QHash<QString, qint64> workers;
    for (p->goTop(); !p->eof(); p->skip(1))
        workers.insert(p->value(u"ID").value_or(Value()).text().trimmed(), num(*p, u"CCIS").toInt64());
    QHash<QString, int> centres;
    for (s->goTop(); !s->eof(); s->skip(1))
        centres.insert(s->value(u"ID").value_or(Value()).text().trimmed(), num(*s, u"CISLO").toInt());
    const QDate first = prvniDen(obdobi);
    // The last day is a month on and a day back: for 202402 that is 29 February 2024.
    const QDate last = first.addMonths(1).addDays(-1);
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    QMap<QPair<qint64, int>, qint64> minuty;
    bool any = false;
    for (d->goTop(); !d->eof(); d->skip(1)) {
        const QDate datum = d->value(u"DATUM").value_or(Value()).date();
        if (!datum.isValid() || datum < first || datum > last)
            continue;
        // Set before the worker is checked, so the message about no data appears only when the
        // month has no rows at all.
        any = true;
        const auto w = workers.constFind(d->value(u"ID_PRAC").value_or(Value()).text().trimmed());
        const auto c = centres.constFind(d->value(u"ID_STR").value_or(Value()).text().trimmed());
        if (w == workers.cend() || c == centres.cend() || !prac || !agenturni(*prac, *w))
            continue;
        // Whole minutes are added up under the pair of worker and line; rozepis turns the sum into
        // hours.
        minuty[{*w, *c}] += num(*d, u"PLAC_DOBA").round(0).toInt64();
    }
    if (!any) {
        vq.stop(QStringLiteral("Nebyla nalezena žádná data."));
        done();
        return false;
    }
    done();
    rozepis(session, minuty);
    return true;
}

// Works like import_ma, but the minutes come from the reader's result in xDOCH1 and the lines can
// be renumbered through ZIR_LINKY.
bool import_zir(vq_proc& vq, DataSession& session, int obdobi, const QString& baseDir)
{
    const auto ready = pripravImport(vq, session, Cesta::PData, baseDir, QStringLiteral("VYR_DOCH.DBF"),
                                     QStringLiteral("Nastavte cestu k datům pekárny v nabídce SPRÁVA."),
                                     QStringLiteral("Importovat data o odpracovaných hodinách z docházky pekárny?"));
    if (!ready)
        return false;
    const QString folder = ready->first;
    const QString punches = ready->second;
    const int entry = session.currentSlot();
    // Frees the aliases in case an earlier run left them open.
    for (const char* alias : {"xDOCH", "xLINKY", "xDOCH1"})
        (void)session.close(QString::fromLatin1(alias));
    const auto linesFile = soubor(folder, QStringLiteral("VYR_LINKY"));
    WorkArea* d = otevri(session, punches, QStringLiteral("xDOCH"));
    WorkArea* l = linesFile ? otevri(session, *linesFile, QStringLiteral("xLINKY")) : nullptr;
    const auto done = [&] {
        for (const char* alias : {"xDOCH", "xLINKY", "xDOCH1"})
            (void)session.close(QString::fromLatin1(alias));
        session.select(entry);
    };
    if (!d || !l) {
        vq.stop(QStringLiteral("Nepodařilo se otevřít soubory docházky pekárny."));
        done();
        return false;
    }
    {
        // The block ends the reader's life before its result is read and before done closes the
        // tables.
        auto reader = VYR_DOCH::create(vq, session);
        if (!reader) {
            done();
            return false;
        }
        const QDate first = prvniDen(obdobi);
        reader->NactiDochazkuPoDnech(first, first.addMonths(1).addDays(-1), 0, QStringLiteral("xDOCH1"));
    }
    QHash<QString, int> bakeryLines;
    for (l->goTop(); !l->eof(); l->skip(1))
        bakeryLines.insert(l->value(u"ID").value_or(Value()).text().trimmed(), num(*l, u"CISLO").toInt());
    QHash<QString, int> mapped;
    // This table is optional; without it the bakery's own line numbers apply.
    if (WorkArea* zl = session.area(QStringLiteral("ZIR_LINKY"))) {
        const qint64 at = zl->recno();
        for (zl->goTop(); !zl->eof(); zl->skip(1))
            mapped.insert(zl->value(u"ID").value_or(Value()).text().trimmed(), num(*zl, u"LINKA").toInt());
        zl->go(at);
    }
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    QMap<QPair<qint64, int>, qint64> minuty;
    if (WorkArea* rows = session.area(QStringLiteral("xDOCH1")))
        for (rows->goTop(); !rows->eof(); rows->skip(1)) {
            const QString id = rows->value(u"ID_LINKA").value_or(Value()).text().trimmed();
            const auto line = bakeryLines.constFind(id);
            if (line == bakeryLines.cend())
                continue;
            // A mapping wins over the bakery's number: with CISLO 3 and LINKA 12 the minutes go to
            // column L012. A mapping to 0 wins too, and rozepis then drops the minutes, as there
            // is no such column.
            const int linka = mapped.contains(id) ? mapped.value(id) : *line;
            const qint64 ccis = num(*rows, u"CISLO_PR").toInt64();
            if (!prac || !agenturni(*prac, ccis))
                continue;
            minuty[{ccis, linka}] += num(*rows, u"MINUTY").toInt64();
        }
    // The sums are complete in minuty, so the source tables can be closed before the grid is
    // filled.
    done();
    rozepis(session, minuty);
    return true;
}

}  // namespace dufo::linecosting

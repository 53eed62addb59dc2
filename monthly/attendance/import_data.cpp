/*
 * Loads what the attendance import works from out of the open tables and writes back the settings
 * the user may change. loadImportContext copies company, component and employee data into one
 * context, and later steps read that context instead of the tables. Both save functions keep one
 * order: refuse bad components, lock the row, replace, write if the area is buffered, unlock. They
 * do not change the context passed to them, so it shows the settings as loaded until it is loaded
 * again. settingsFromStanding feeds the employee save from the standing components.
 */
#include "monthly/attendance/import_data.h"

#include "monthly/entry/component_rules.h"

#include "employees/rows/rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace dufo::attendance {

using PracF = rec::PRAC::F;

namespace {

// A field the table lacks reads as an empty value, so callers need not test for it first.
Value field(WorkArea& a, const char* name) { return a.value(QString::fromLatin1(name)).value_or(Value()); }
int whole(WorkArea& a, const char* name) { return int(field(a, name).integer()); }

// The fields of an area's current row, with numbers and texts.
class Fields : public employees::RowFields {
public:
    using RowFields::RowFields;
    Decimal number(int i) const { return (*this)[i].number(); }
    int whole(int i) const { return int((*this)[i].integer()); }
    QString text(int i) const { return (*this)[i].text(); }
};

// The current row of an area read as a RecordView reads a record: by field index, null (0,
// false, empty) for an index below 0.
struct AreaRow {
    // Held by reference: each read goes to the row the area stands on at that moment, so one
    // AreaRow serves a whole walk.
    WorkArea& a;
    Value value(int f) const { return f < 0 ? Value() : a.value(f).value_or(Value()); }
    Decimal num(int f) const { return value(f).number(); }
    qint64 integer(int f) const { return value(f).integer(); }
    QDate date(int f) const { return value(f).date(); }
    bool logical(int f) const { return value(f).logical(); }
    QString text(int f) const { return value(f).text(); }
};

// What make(row) gives for every row the area shows, in its order, row being a RecordView or an
// AreaRow. The rows are found by walking the area and read from one scan of the table, or from
// the area itself while it holds buffered changes. The area's position is kept.
template <class Make>
auto shownRows(WorkArea& area, Make&& make)
{
    using Row = decltype(make(std::declval<const AreaRow&>()));
    // make is called with an AreaRow or with a RecordView and must give the same type for both. It
    // must not move the area, because the walk below depends on the area's position.
    std::vector<Row> rows;
    const qint64 at = area.recno();
    if (area.hasChanges()) {
        const AreaRow row{area};
        for (area.goTop(); !area.eof(); area.skip())
            rows.push_back(make(row));
        area.go(at);
        return rows;
    }
    std::vector<std::uint32_t> shown;
    // Only record numbers are collected here, which fixes the order of the result; the values
    // follow in a single pass by record number.
    for (area.goTop(); !area.eof(); area.skip())
        shown.push_back(std::uint32_t(area.recno()));
    area.go(at);
    if (shown.empty())
        return rows;
    // Where each record stands among the rows shown (a record shown twice cannot be).
    std::vector<int> place(*std::max_element(shown.begin(), shown.end()) + 1, -1);
    // With records 5, 2 and 9 shown in that order, place has 10 entries and place[5] = 0, place[2]
    // = 1, place[9] = 2. The scan meets record 2 first but stores it in made[1], so the area's
    // order survives.
    for (std::size_t i = 0; i < shown.size(); ++i)
        place[shown[i]] = int(i);
    std::vector<std::optional<Row>> made(shown.size());
    Table& table = area.table();
    const RecordReader reader(table);
    // The range ends at the highest record shown, which is also the last valid index of place; a
    // longer scan would read past its end.
    table.scan(1, std::uint32_t(place.size() - 1), [&](std::uint32_t recno, QByteArrayView record) {
        // A place of -1 marks a record the area does not show, so make is never called for it.
        if (const int i = place[recno]; i >= 0)
            made[std::size_t(i)] = make(RecordView(reader, record));
        return true;
    });
    rows.reserve(made.size());
    // A shown record that the scan did not hand over has left its slot empty; it is dropped and
    // the others keep their order.
    for (auto& m : made)
        if (m)
            rows.push_back(std::move(*m));
    return rows;
}

// Positions in the name list of pracFields, so the two must be changed together and in the same
// order.
enum PracField { CCIS, CPRI, CJME, CZAR, CDATZ, CDATK, CVYR, CHODD, DOCH_TYPM, DOCH_CAST, DOCH_SLM, DOCH_SLMP, CPRUH1 };

FieldSet pracFields(const Table& prac)
{
    return FieldSet(prac, {"CCIS", "CPRI", "CJME", "CZAR", "CDATZ", "CDATK", "CVYR", "CHODD", "DOCH_TYPM", "DOCH_CAST",
                           "DOCH_SLM", "DOCH_SLMP", "CPRUH1", "CPRUH2", "CPRUH3", "CPRUH4"});
}

// The employee of a PRAC row (a RecordView or an AreaRow).
template <class Row>
ImportEmployee employeeOf(const FieldSet& f, const Row& row)
{
    ImportEmployee e;
    e.ccis = row.integer(f[CCIS]);
    e.cpri = row.text(f[CPRI]).trimmed();
    e.cjme = row.text(f[CJME]).trimmed();
    e.czar = row.text(f[CZAR]).trimmed();
    e.cdatz = row.date(f[CDATZ]);
    e.cdatk = row.date(f[CDATK]);
    e.cvyr = row.logical(f[CVYR]);
    e.chodd = row.num(f[CHODD]);
    // Brought to one form here because the type is compared with upper-case letters later.
    e.doch_typm = row.text(f[DOCH_TYPM]).trimmed().toUpper();
    e.doch_cast = row.num(f[DOCH_CAST]);
    e.doch_slm = int(row.integer(f[DOCH_SLM]));
    e.doch_slmp = int(row.integer(f[DOCH_SLMP]));
    // CPRUH2 to CPRUH4 have no enumerator and are reached by offset, so the four names must stay
    // next to each other in pracFields.
    e.cpruh = {row.num(f[CPRUH1]), row.num(f[CPRUH1 + 1]), row.num(f[CPRUH1 + 2]), row.num(f[CPRUH1 + 3])};
    return e;
}

// Puts PRAC on the employee's row (record order scan: PRAC1 is small next to a seek's setup).
bool findEmployee(WorkArea& prac, qint64 ccis)
{
    const Fields p(prac, {"CCIS"});
    // Leaves the area on the matching row, which saveEmployeeSetting then locks by its record
    // number. Without a match the area stays at its end.
    for (prac.goTop(); !prac.eof(); prac.skip())
        if (p[0].integer() == ccis)
            return true;
    return false;
}

}  // namespace

// Looks up the field positions on each call, which suits a single row; loadImportContext does it
// once for the whole table.
ImportEmployee employeeOf(WorkArea& p)
{
    return employeeOf(pracFields(p.table()), AreaRow{p});
}

std::optional<ImportContext> loadImportContext(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    // These three are required, while MESDATA is tested separately below and may be absent.
    if (!dod || !slm || !prac)
        return std::nullopt;
    ImportContext ctx;
    // Moves DOD to its first row and leaves it there; the import period comes from that same row.
    dod->goTop();
    ctx.dod = CompanySettings::read(*dod);
    ctx.period = ctx.dod.dobdz;
    const qint64 slmAt = slm->recno();
    const Fields s(*slm, {"LNAZ", "LTYP", "LSKU", "LCAS", "LCIS"});
    // The numbers are positions in the list above: LCIS (4) is the key, the others fill the
    // component. The type is kept as SLM holds it, so code that compares it must trim and
    // upper-case it first.
    for (slm->goTop(); !slm->eof(); slm->skip())
        ctx.slm.insert(s.whole(4), Component{s.text(0), s.text(1), s.whole(2), s.number(3)});
    slm->go(slmAt);
    const FieldSet p = pracFields(prac->table());
    for (const ImportEmployee& e : shownRows(*prac, [&](const auto& row) { return employeeOf(p, row); }))
        ctx.employees.insert(e.ccis, e);
    // Without MESDATA the set stays empty, and the DBF mapping then adds no row for the
    // performance component.
    if (WorkArea* mes = session.area(QStringLiteral("MESDATA"))) {
        const Fields m(*mes, {"DPRAC", "DSLM"});
        for (mes->goTop(); !mes->eof(); mes->skip())
            ctx.monthlyPairs.insert({m[0].integer(), m.whole(1)});
    }
    return ctx;
}

QList<ImportEmployee> activeEmployees(const ImportContext& ctx)
{
    QList<ImportEmployee> out;
    for (const ImportEmployee& e : ctx.employees) {
        // Periods are compared, not days, so an employee who starts at any time within the import
        // period is kept.
        if (obdobi(e.cdatz) > ctx.period)
            continue;
        // All three conditions are needed to drop an employee: one marked as retired but without a
        // valid end date stays, and so does one who leaves within the period itself.
        if (e.cvyr && e.cdatk.isValid() && obdobi(e.cdatk) < ctx.period)
            continue;
        out << e;
    }
    // Gives the list a fixed order that does not depend on how the context stores its employees.
    std::sort(out.begin(), out.end(), [](const ImportEmployee& a, const ImportEmployee& b) { return a.ccis < b.ccis; });
    return out;
}

DochRows previewRows(const QList<ImportEmployee>& prac1, const ImportContext& ctx)
{
    DochRows rows;
    for (const ImportEmployee& e : prac1) {
        if (!e.imported())
            continue;
        DochRow r;
        r.ccis = e.ccis;
        r.jmeno = e.jmeno();
        r.dslm = e.doch_slm;
        // A base component that SLM does not hold leaves name and type blank, but the employee
        // still gets his row.
        if (const Component* c = ctx.component(e.doch_slm)) {
            r.slm_naz = c->lnaz.trimmed();
            r.slm_typ = c->ltyp.trimmed().toUpper();
        }
        rows << r;
    }
    return rows;
}

std::optional<SourceError> checkRowWidths(const DochRows& rows)
{
    // The member pointer lets one loop test all five columns; a new column needs only a new line
    // in the table.
    struct W { const char* name; Decimal DochRow::*member; int width, decimals; };
    static const W widths[] = {{"DHOD", &DochRow::dhod, 7, 2},      {"DDNU", &DochRow::ddnu, 6, 1},
                               {"DPROC", &DochRow::dproc, 6, 2},    {"DCENA", &DochRow::dcena, 10, 2},
                               {"DCASTKA", &DochRow::dcastka, 12, 2}};
    for (const DochRow& r : rows) {
        for (const W& w : widths) {
            const Decimal& v = r.*w.member;
            const QString name = QString::fromLatin1(w.name);
            // Only hours and days are refused for their sign; a negative value in the other three
            // columns goes on to the width test.
            if (v.isNegative() && (name == QLatin1String("DHOD") || name == QLatin1String("DDNU")))
                return SourceError{r.source, name,
                                   QStringLiteral("pracovník %1, složka %2: hodnota %3 je záporná").arg(r.ccis).arg(r.dslm).arg(v.toString())};
            if (!fitsField(v, w.width, w.decimals))
                return SourceError{r.source, name,
                                   QStringLiteral("pracovník %1, složka %2: hodnota %3 je pro pole příliš velká")
                                       .arg(r.ccis).arg(r.dslm).arg(v.toString())};
        }
    }
    return std::nullopt;
}

QString componentRefusal(int component, const ImportContext& ctx)
{
    // Zero stands for no component, so it is let through before the two tests that expect a real
    // number.
    if (component == 0)
        return {};
    if (!entry::isEntryComponent(component))
        return QStringLiteral("Složku %1 nelze importovat: povoleny jsou složky 1-399, 402-429, 475-479 a 701-899.").arg(component);
    if (!ctx.component(component))
        return QStringLiteral("Složka %1 není v číselníku mzdových složek.").arg(component);
    return {};
}

bool saveEmployeeSetting(AppState& app, DataSession& session, const ImportContext& ctx, qint64 ccis,
                         const EmployeeSetting& s, QList<ImportEmployee>* prac1)
{
    // All input is tested before PRAC is searched or locked, so a refusal leaves the table as it
    // was.
    for (const int c : {s.doch_slm, s.doch_slmp})
        if (const QString why = componentRefusal(c, ctx); !why.isEmpty()) {
            app.vq->stop(why);
            return false;
        }
    if (s.doch_cast.isNegative() || !fitsField(s.doch_cast, 10, 2)) {
        app.vq->stop(QStringLiteral("Částka %1 není platná.").arg(s.doch_cast.toString()));
        return false;
    }
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac || !findEmployee(*prac, ccis)) {
        app.vq->stop(QStringLiteral("Nebyl nalezen pracovník v souboru PRAC."));
        return false;
    }
    // Only the first letter is stored: a setting of " hod" becomes H.
    const QString typm = s.doch_typm.trimmed().toUpper().left(1);
    const std::uint32_t recno = std::uint32_t(prac->recno());
    bool ok = prac->lockRecord(recno);
    // Each step runs only if the one before it succeeded, so nothing is replaced in a row that
    // could not be locked.
    ok = ok && prac->replace({{prac->fieldIndex(PracF::doch_typm), Value(typm)},
                              {prac->fieldIndex(PracF::doch_cast), Value(s.doch_cast.round(2))},
                              {prac->fieldIndex(PracF::doch_slm), Value(Decimal(s.doch_slm))},
                              {prac->fieldIndex(PracF::doch_slmp), Value(Decimal(s.doch_slmp))}});
    // Under buffering the replaced values still have to be written out, and this must happen
    // before the lock is released.
    if (ok && prac->buffering() != Buffering::None)
        ok = prac->write(false).ok();
    prac->unlockRecord(recno);
    if (!ok) {
        app.vq->stop(QStringLiteral("Nastavení pracovníka se nepodařilo uložit: ") + prac->lastError());
        return false;
    }
    // The list follows the table only after a successful save, and takes the same shortened type
    // and rounded rate, so both hold equal values.
    if (prac1)
        for (ImportEmployee& e : *prac1)
            if (e.ccis == ccis) {
                e.doch_typm = typm;
                e.doch_cast = s.doch_cast.round(2);
                e.doch_slm = s.doch_slm;
                e.doch_slmp = s.doch_slmp;
            }
    return true;
}

const QList<ComponentField>& companyComponentFields()
{
    // saveCompanyComponents checks in this order, so of several refused numbers the one listed
    // first is reported. That check does not use the ranges: it asks only whether the number may
    // be entered and is in SLM.
    static const QList<ComponentField> fields = {
        {"D_ODPOL", "Příplatek - odpolední:", 300, 399},
        {"D_NOCNI", "Příplatek noční:", 300, 399},
        {"D_SO", "Příplatek - sobota:", 300, 399},
        {"D_NE", "Příplatek - neděle:", 300, 399},
        {"D_SV", "Příplatek - svátek:", 300, 399},
        {"D_PRESC", "Příplatek - přesčas:", 300, 399},
        {"D_SO_D", "Dohody o PP - sobota:", 300, 399},
        {"D_NE_D", "Dohody o PP - neděle:", 300, 399},
        {"D_SV_D", "Dohody o PP - svátek:", 300, 399},
        {"D_SV_SO_NE", "svátek na so. nebo  ne.", 300, 399},
        {"D_STRAV", "Cena stravenek:", 701, 799},
        {"D_STRAVZ", "Cena stravenek (zaměstnavatel):", 475, 479},
        {"D_STRAV1", "Cena stravenek 1:", 701, 799},
        {"D_STRAVZ1", "Cena stravenek 1 (zaměstnavatel):", 475, 479},
        {"D_STR_PA", "Strav.  paušál (stravné):", 801, 899},
        {"D_STR_PAZ", "Strav.  paušál (zaměstnavatel):", 475, 479},
        {"D_OBED", "Cena obědů:", 701, 799},
        {"D_LEKAR", "Lékař:", 201, 299},
        {"D_KREV", "Krev dárce", 201, 299},
        {"D_POHREB", "Pohřeb:", 201, 299},
        {"D_JINNA", "Jiné náhrady:", 300, 399},
        {"D_HMVYK", "Hodiná mzda dle výkonu:", 301, 399},
        {"D_PREMIE", "Prémie - odměny:", 300, 399},
        {"D_ODMENA", "Mim. odměny:", 300, 399},
        {"D_ODMEN1", "Výkonnostní odměny:", 300, 399},
        {"D_CESTOVNE", "Cestovné:", 801, 899},
    };
    return fields;
}

QMap<QString, int> readCompanyComponents(WorkArea& dod)
{
    QMap<QString, int> out;
    // A field that DOD lacks still gets an entry, with 0, so the map holds every listed name.
    for (const ComponentField& f : companyComponentFields())
        out.insert(QString::fromLatin1(f.field), whole(dod, f.field));
    return out;
}

bool saveCompanyComponents(AppState& app, DataSession& session, const ImportContext& ctx, const QMap<QString, int>& values)
{
    // A name missing from values reads as 0, which passes as no component and is then stored as 0.
    // The caller must therefore pass all fields, as readCompanyComponents returns them, and not
    // just the changed ones.
    for (const ComponentField& f : companyComponentFields())
        if (const QString why = componentRefusal(values.value(QString::fromLatin1(f.field)), ctx); !why.isEmpty()) {
            app.vq->stop(QString::fromUtf8(f.caption) + QLatin1Char(' ') + why);
            return false;
        }
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    dod->goTop();
    if (dod->eof())
        return false;
    FieldValues row;
    // Fields that DOD lacks are left out, and the rest go into one replace under one lock.
    for (const ComponentField& f : companyComponentFields()) {
        const int i = dod->fieldIndex(QString::fromLatin1(f.field));
        if (i >= 0)
            row.emplace_back(i, Value(Decimal(values.value(QString::fromLatin1(f.field)))));
    }
    const std::uint32_t recno = std::uint32_t(dod->recno());
    bool ok = dod->lockRecord(recno) && dod->replace(row);
    if (ok && dod->buffering() != Buffering::None)
        ok = dod->write(false).ok();
    dod->unlockRecord(recno);
    if (!ok)
        app.vq->stop(QStringLiteral("Nastavení se nepodařilo uložit: ") + dod->lastError());
    return ok;
}

bool settingsFromStanding(AppState& app, DataSession& session, const ImportContext& ctx, QList<ImportEmployee>& prac1)
{
    if (!app.vq->jistota(QStringLiteral("Načíst nastavení pracovníků ze stálých složek ?"), true))
        return false;
    // Remembered so that ZALDATA is closed again only if it was opened here.
    const bool wasOpen = session.area(QStringLiteral("ZALDATA")) != nullptr;
    if (!wasOpen && !openTable(app, QStringLiteral("ZALDATA"), {.inCompanyFolder = true}))
        return false;
    WorkArea* zal = session.area(QStringLiteral("ZALDATA"));
    // The lowest standing component of each employee with its rate.
    QHash<qint64, std::pair<int, Decimal>> lowest;
    const Fields z(*zal, {"DPRAC", "DSLM", "DCENA"});
    for (zal->goTop(); !zal->eof(); zal->skip()) {
        const qint64 who = z[0].integer();
        const int c = z.whole(1);
        const auto it = lowest.find(who);
        // The strict comparison keeps the first row of equal components: rows 305 at 120, 101 at
        // 180 and 101 at 200 leave component 101 with rate 180.
        if (it == lowest.end() || c < it->first)
            lowest.insert(who, {c, z.number(2)});
    }
    // The table is closed before any setting is saved, so a failed close ends the import with PRAC
    // untouched.
    if (!wasOpen && !app.vq->closeReported(session, QStringLiteral("ZALDATA"), QStringLiteral("IMPORT_DOCH")))
        return false;
    // saveEmployeeSetting edits entries of this same list during the loop; it may change them in
    // place but must not add or remove any.
    for (ImportEmployee& e : prac1) {
        const auto it = lowest.constFind(e.ccis);
        if (it == lowest.constEnd() || !ctx.employees.contains(e.ccis))
            continue;
        const Component* c = ctx.component(it->first);
        const QString kind = c ? c->ltyp.trimmed().toUpper() : QString();
        // Only the lowest component counts: if it is of another kind, or not in SLM, the employee
        // is passed over and his next component is not tried.
        if (kind != QLatin1String("H") && kind != QLatin1String("M"))
            continue;
        // The component for hours above the fund is carried over unchanged, since the standing row
        // supplies only type, rate and base component.
        EmployeeSetting s{kind, it->second, it->first, e.doch_slmp};
        // A failed save is reported inside the call and the loop goes on, so the final true means
        // the pass was completed, not that each employee was saved.
        saveEmployeeSetting(app, session, ctx, e.ccis, s, &prac1);
    }
    return true;
}

}  // namespace dufo::attendance

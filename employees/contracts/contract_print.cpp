/*
 * Turns a contract into a printed report and keeps the card's working copy of an employee's
 * contracts. For printing, the chapters become rows of the cursor tisk_sml, the heading data
 * become variables, the employee arrives as a report object, and tiskw receives them with the
 * chosen layout. For the card, smlprac copies one employee's stored contracts into SMLPRAC, and
 * refreshSmlprac later reloads the current copy, finding its source again by ID because the cursor
 * keeps no record numbers.
 */
#include "employees/contracts/contract_print.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::employees {

namespace {

// Gives the empty value in the field's own type, so a layout that calculates or compares still
// gets a number, a date or a logical. Character, memo and remaining types fall to the empty
// string.
Value emptyOf(const FieldDef& f)
{
    switch (f.type) {
    case 'N': case 'F': case 'I': case 'Y': case 'B': return Value(Decimal(0));
    case 'D': return Value(QDate());
    case 'L': return Value(false);
    default: return Value(QString());
    }
}

const QStringList kShared = {QStringLiteral("DAT"), QStringLiteral("CISLO"), QStringLiteral("DRUH"),
                             QStringLiteral("POPIS"), QStringLiteral("NADPIS"), QStringLiteral("TEXT1"),
                             QStringLiteral("TEXT2"), QStringLiteral("PODPIS_NE"), QStringLiteral("DATUM_NE")};

}  // namespace

// The values are copied here, so later moves or edits in the area do not show in the object. Names
// are upper-cased both here and in the lookup, which makes it case-insensitive.
RowObject::RowObject(WorkArea& area, bool loaded)
{
    const bool row = loaded && !area.eof();
    for (const FieldDef& f : area.fields())
        values_[f.name.toUpper()] = row ? area.value(f.name).value_or(emptyOf(f)) : emptyOf(f);
}

// nullopt means the area had no such field; a field that exists but is empty returns its empty
// value.
std::optional<Value> RowObject::property(const QString& name) const
{
    const auto it = values_.find(name.toUpper());
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

// False also covers a tisk_sml that could not be closed after a successful print. A contract
// without any text still prints one row, since chapters() returns at least one.
bool sml_tisk(AppState& app, DataSession& session, const Contract& c, std::shared_ptr<const print::ReportObject> in)
{
    WorkArea* t = session.createCursor(QStringLiteral("tisk_sml"), {{QStringLiteral("STRANA"), 'N', 3},
                                                                   {QStringLiteral("KAPITOLA"), 'N', 3},
                                                                   {QStringLiteral("SML_KAP"), 'C', 100},
                                                                   {QStringLiteral("SML_TEXT"), 'M', 0}});
    if (!t)
        return false;
    // The indexes 0 to 3 follow the column order given to createCursor above; change both
    // together.
    for (const Chapter& ch : chapters(c.text1, c.text2))
        t->append({{0, Value(Decimal(ch.strana))}, {1, Value(Decimal(ch.kapitola))}, {2, Value(ch.nadpis)}, {3, Value(ch.text)}});
    t->goTop();
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("sml_dat"), Value(c.dat));
    vars->set(QStringLiteral("sml_nadpis"), Value(c.nadpis));
    vars->set(QStringLiteral("podpis_ne"), Value(c.podpisNe));
    vars->set(QStringLiteral("datum_ne"), Value(c.datumNe));
    session.select(QStringLiteral("tisk_sml"));
    const bool printed = print::tiskw(app, contractLayout(c.druh), {vars, std::move(in)});
    if (!app.vq->closeReported(session, QStringLiteral("tisk_sml"), QStringLiteral("SML_TISK")))
        return false;
    return printed;
}

WorkArea* smlprac(DataSession& session, Table& smlouvy, qint64 prac)
{
    WorkArea* w = session.createCursor(QStringLiteral("SMLPRAC"), {{QStringLiteral("ID"), 'N', 10},
                                                                  {QStringLiteral("DAT"), 'D', 0},
                                                                  {QStringLiteral("CISLO"), 'N', 3},
                                                                  {QStringLiteral("DRUH"), 'N', 2},
                                                                  {QStringLiteral("POPIS"), 'C', 40},
                                                                  {QStringLiteral("NADPIS"), 'C', 40},
                                                                  {QStringLiteral("TEXT1"), 'M', 0},
                                                                  {QStringLiteral("TEXT2"), 'M', 0},
                                                                  {QStringLiteral("PODPIS_NE"), 'L', 0},
                                                                  {QStringLiteral("DATUM_NE"), 'L', 0}});
    if (!w)
        return nullptr;
    const int pracField = smlouvy.fieldIndex(QStringLiteral("PRAC"));
    // The scan only collects record numbers; the values are read and appended once it has ended,
    // in the same stored order.
    std::vector<std::uint32_t> rows;
    smlouvy.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
        if (!DbfFile::isDeleted(record) && smlouvy.value(record, pracField).value_or(Value(0)).number() == Decimal(prac))
            rows.push_back(recno);
        return true;
    });
    for (std::uint32_t r : rows) {
        FieldValues v;
        // Columns are matched by name, so SMLPRAC need not follow the field order of SMLOUVY.
        for (int i = 0; i < w->fieldCount(); ++i)
            v.push_back({i, smlouvy.value(r, smlouvy.fieldIndex(w->fields().at(i).name)).value_or(Value())});
        w->append(v);
    }
    w->goTop();
    return w;
}

// Zero can stand for "none" because record numbers start at 1. Returning false from the callback
// ends the scan at the first match.
std::uint32_t findContract(Table& smlouvy, qint64 id)
{
    const int f = smlouvy.fieldIndex(QStringLiteral("ID"));
    std::uint32_t found = 0;
    smlouvy.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
        if (!DbfFile::isDeleted(record) && smlouvy.value(record, f).value_or(Value(0)).number() == Decimal(id)) {
            found = recno;
            return false;
        }
        return true;
    });
    return found;
}

void refreshSmlprac(WorkArea& w, Table& smlouvy)
{
    if (w.eof())
        return;
    const std::uint32_t r = findContract(smlouvy, w.value(QStringLiteral("ID")).value_or(Value(0)).number().toInt64());
    if (!r)
        return;
    // CISLO and DRUH keep the values they had when SMLPRAC was built; the other shared fields are
    // overwritten.
    for (const QString& f : kShared)
        if (f != QStringLiteral("CISLO") && f != QStringLiteral("DRUH"))
            w.replace(f, smlouvy.value(r, smlouvy.fieldIndex(f)).value_or(Value()));
}

}  // namespace dufo::employees

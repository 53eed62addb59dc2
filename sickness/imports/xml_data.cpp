/*
 * Describes the two layouts of XML_DATA as lists of columns and derives the rest from them: the
 * field list of the cursor, the values written and the typed row read back. A new field therefore
 * needs a member in the row struct and one entry in the list. Values are matched to fields by
 * position, not by name, which works because the set was created from the same list. A set must be
 * read and written with the row type it was created for.
 */
#include "sickness/imports/xml_data.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"

#include <functional>
#include <vector>

namespace dufo::sickness {

namespace {

// One column of a layout over a member of its row.
template <class R>
struct Column {
    FieldDef def;
    // get turns the member into the value to store and set puts a stored value back. They have to
    // mirror each other, or reading a row and writing it again would change it.
    std::function<Value(const R&)> get;
    std::function<void(R&, const Value&)> set;
};

// The getter cuts to the width and the setter drops the trailing blanks that pad a C field. With
// width 3, "ABCD" comes back as "ABC" and "A" as "A"; leading blanks are kept, but trailing blanks
// of the original text are lost.
template <class R>
Column<R> text(const char* name, int width, QString R::*m)
{
    return {{QString::fromLatin1(name), 'C', width, 0},
            [m, width](const R& r) { return Value(rt::left(r.*m, width)); },
            [m](R& r, const Value& v) { r.*m = rt::rtrimBlanks(v.text()); }};
}

template <class R>
Column<R> date(const char* name, QDate R::*m)
{
    // A missing date is an invalid QDate in the row and goes into the table as an empty date.
    return {{QString::fromLatin1(name), 'D', 8, 0},
            [m](const R& r) { return (r.*m).isValid() ? Value(r.*m) : Value(QDate()); },
            [m](R& r, const Value& v) { r.*m = v.date(); }};
}

template <class R>
Column<R> logical(const char* name, bool R::*m)
{
    return {{QString::fromLatin1(name), 'L', 1, 0},
            [m](const R& r) { return Value(r.*m); },
            [m](R& r, const Value& v) { r.*m = v.logical(); }};
}

// Serves the int and the qint64 members. The setter narrows with a plain cast, so the member type
// must hold whatever the field's width allows: one digit for an int, ten digits for a qint64.
// Unlike text, a number is not cut to the width here.
template <class R, class N>
Column<R> number(const char* name, int width, N R::*m)
{
    return {{QString::fromLatin1(name), 'N', width, 0},
            [m](const R& r) { return Value(Decimal(qint64(r.*m))); },
            [m](R& r, const Value& v) { r.*m = N(v.number().toInt64()); }};
}

const std::vector<Column<SickNoteRow>>& sickNoteColumns()
{
    using R = SickNoteRow;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The order of the entries is the order of the fields in the table.
    static const std::vector<Column<R>> columns = {
        number("TAGG", 1, &R::tagg),
        text("VS", 20, &R::vs),
        text("NOTIFIKACE", 20, &R::notifikace),
        text("CISLO_R", 20, &R::cislo_r),
        text("JMENO", 30, &R::jmeno),
        text("PRIJMENI", 30, &R::prijmeni),
        date("DAT_NAR", &R::dat_nar),
        text("ROD_CISLO", 12, &R::rod_cislo),
        date("NEMOC_OD", &R::nemoc_od),
        date("TRVANI", &R::trvani),
        date("NEMOC_DO", &R::nemoc_do),
        text("KOD_N", 3, &R::kod_n),
        text("POZNAMKA", 60, &R::poznamka),
        text("URAZ", 1, &R::uraz),
        text("URAZ_JO", 1, &R::uraz_jo),
        text("URAZ_ALK", 1, &R::uraz_alk),
        text("POZN", 75, &R::pozn),
        logical("NEZPR", &R::nezpr),
    };
    return columns;
}

const std::vector<Column<BenefitRow>>& benefitColumns()
{
    using R = BenefitRow;
    // TAGG is a text of three characters here but a one-digit number in the sick-note layout,
    // although both sets use the same alias.
    static const std::vector<Column<R>> columns = {
        text("TAGG", 3, &R::tagg),
        text("PODANI", 13, &R::podani),  // "PPM-potvrzeni" has 13 characters
        text("OPRAVA", 1, &R::oprava),
        text("VS", 20, &R::vs),
        text("CISLO_R", 20, &R::cislo_r),
        text("JMENO", 30, &R::jmeno),
        text("PRIJMENI", 30, &R::prijmeni),
        text("ROD_CISLO", 12, &R::rod_cislo),
        date("DAT_NAR", &R::dat_nar),
        number("CCIS", 10, &R::ccis),
        date("DATUM_V", &R::datum_v),
        date("DATUM_T", &R::datum_t),
        date("DATUM_OD", &R::datum_od),
        date("DATUM_DO", &R::datum_do),
        text("OS_JMENO", 30, &R::os_jmeno),
        text("OS_PRIJMEN", 30, &R::os_prijmeni),
        text("OS_RDC", 12, &R::os_rdc),
        date("OS_DAT_NAR", &R::os_dat_nar),
        text("ONEMOCNELA", 1, &R::onemocnela),
        text("KARANTENA", 1, &R::karantena),
        text("NEMUZE", 1, &R::nemuze),
        text("POZNAMKA", 60, &R::poznamka),
        logical("NEZPR", &R::nezpr),
        text("POZN", 75, &R::pozn),
        date("DATUM_P", &R::datum_p),
        date("DATUM_PP", &R::datum_pp),
    };
    return columns;
}

template <class R>
QList<FieldDef> fieldsOf(const std::vector<Column<R>>& columns)
{
    QList<FieldDef> out;
    for (const Column<R>& c : columns)
        out << c.def;
    return out;
}

template <class R>
FieldValues valuesOf(const std::vector<Column<R>>& columns, const R& row)
{
    FieldValues out;
    out.reserve(columns.size());
    // The position in the list serves as the field number, counted from 0.
    for (std::size_t i = 0; i < columns.size(); ++i)
        out.emplace_back(int(i), columns[i].get(row));
    return out;
}

template <class R>
R rowOf(const std::vector<Column<R>>& columns, WorkArea& set)
{
    R row;
    const std::optional<std::vector<Value>> values = set.values();
    // When the set gives no values the row keeps its defaults, so a caller that must tell this
    // from an empty record has to test eof first, as the maternity dialog does.
    if (!values)
        return row;
    // Stops at the shorter of the two lists; members beyond it keep their defaults.
    for (std::size_t i = 0; i < columns.size() && i < values->size(); ++i)
        columns[i].set(row, (*values)[i]);
    return row;
}

}  // namespace

QList<FieldDef> sickNoteFields()
{
    return fieldsOf(sickNoteColumns());
}

QList<FieldDef> benefitFields()
{
    return fieldsOf(benefitColumns());
}

// The tag's key is the surname padded to 30 characters followed by the kind right-aligned in 10,
// so kind 5 adds nine blanks and "5". Notifications of one surname thus stand together, in the
// order of their kinds.
WorkArea* createSickNoteSet(DataSession& session)
{
    WorkArea* set = session.createCursor(kXmlData, sickNoteFields());
    if (!set || !set->setBuffering(Buffering::None))
        return nullptr;
    // Czech collation: text keys of every tag are the collation's sort keys
    if (!set->table().createTag({QStringLiteral("PRIJMENI"), QStringLiteral("PRIJMENI+STR(TAGG,10)"), {}, false, false})
        || !set->setOrder(QStringLiteral("PRIJMENI"))) {
        // createTag fails on the table and setOrder on the work area, so the table's error is
        // taken when the work area has none.
        session.setError(set->lastError().isEmpty() ? set->table().lastError() : set->lastError());
        return nullptr;
    }
    return set;
}

WorkArea* createBenefitSet(DataSession& session)
{
    WorkArea* set = session.createCursor(kXmlData, benefitFields());
    return set && set->setBuffering(Buffering::None) ? set : nullptr;
}

bool appendRow(WorkArea& set, const SickNoteRow& row)
{
    return set.append(valuesOf(sickNoteColumns(), row));
}

bool appendRow(WorkArea& set, const BenefitRow& row)
{
    return set.append(valuesOf(benefitColumns(), row));
}

SickNoteRow readSickNoteRow(WorkArea& set)
{
    return rowOf(sickNoteColumns(), set);
}

BenefitRow readBenefitRow(WorkArea& set)
{
    return rowOf(benefitColumns(), set);
}

bool writeRow(WorkArea& set, const SickNoteRow& row)
{
    // All fields are replaced, including those left at their defaults. To change one field, read
    // the row first, alter the member and write the whole row back.
    return set.replace(valuesOf(sickNoteColumns(), row));
}

bool writeRow(WorkArea& set, const BenefitRow& row)
{
    return set.replace(valuesOf(benefitColumns(), row));
}

}  // namespace dufo::sickness

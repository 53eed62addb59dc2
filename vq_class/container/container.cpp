/*
 * Answers questions about the company's tables from the catalogue behind soubory() and
 * tableKeys(): which tables there are, their fields, and a field's caption, input mask and type.
 * Name lookups go through table(), which applies the filter inContainer; field() builds on it, and
 * qualified(), caption() and property() build on field(). The links between tables come from a
 * fixed list here, which relations() builds once and zjisti_relace() copies into a cursor.
 */
#include "vq_class/container/container.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <algorithm>

namespace dufo::container {
namespace {

// FILTRY and POHLEDY are held back although they lie in the company folder. The comparison is
// case-sensitive, so it relies on the catalogue writing these keys in capitals.
bool inContainer(const TableEntry& e)
{
    return e.folder == Folder::Company && e.key != u"FILTRY" && e.key != u"POHLEDY";
}

// Each line says that a field of the first table holds a value of the related table's field:
// MESDATA.DPRAC refers to PRAC.CCIS. The names are not checked against the catalogue, so a renamed
// table or field must be changed here too.
QList<Relation> makeRelations()
{
    struct Pair {
        const char* table;
        const char* field;
        const char* related;
        const char* relatedField;
    };
    static constexpr Pair pairs[] = {
        {"PRAC", "CSTR", "STR", "SCIS"},
        {"PRAC", "CPOJ", "POJ", "JCIS"},
        {"PRAC", "CLINKY", "LINKY", "CISLO"},
        {"OPRAC", "CSTR", "STR", "SCIS"},
        {"OPRAC", "CPOJ", "POJ", "JCIS"},
        {"PRAC_CSSZ", "CCIS", "PRAC", "CCIS"},
        {"MESDATA", "DPRAC", "PRAC", "CCIS"},
        {"MESDATA", "DSLM", "SLM", "LCIS"},
        {"ZALDATA", "DPRAC", "PRAC", "CCIS"},
        {"ZALDATA", "DSLM", "SLM", "LCIS"},
        {"TRVDATA", "DPRAC", "PRAC", "CCIS"},
        {"TRVDATA", "DSLM", "SLM", "LCIS"},
        {"ROKDATA", "DPRAC", "PRAC", "CCIS"},
        {"ROKDATA", "DSLM", "SLM", "LCIS"},
        {"NEMDATA", "DPRAC", "PRAC", "CCIS"},
        {"NEMDATA", "DSLM", "SLM", "LCIS"},
        {"DETI", "DCIS", "PRAC", "CCIS"},
        {"BENLIM_PR", "BCIS", "PRAC", "CCIS"},
        {"BEN_PRAC", "CISP", "PRAC", "CCIS"},
        {"BEN_PRAC", "ID_BEN", "BENEFITY", "ID"},
    };
    QList<Relation> out;
    for (const Pair& p : pairs)
        out << Relation{QString::fromLatin1(p.table), QString::fromLatin1(p.field),
                        QString::fromLatin1(p.related), QString::fromLatin1(p.relatedField)};
    return out;
}

}  // namespace

QList<TableInfo> tables()
{
    QList<TableInfo> out;
    for (const QString& key : tableKeys()) {
        const TableEntry* e = soubory(key);
        if (e && inContainer(*e))
            out << TableInfo{e->key, e->description};
    }
    std::sort(out.begin(), out.end(), [](const TableInfo& a, const TableInfo& b) { return a.name < b.name; });
    return out;
}

// Null means either an unknown name or a table outside the container; callers cannot tell the two
// apart.
const TableEntry* table(QStringView name)
{
    const TableEntry* e = soubory(name);
    return e && inContainer(*e) ? e : nullptr;
}

std::optional<FieldSpec> field(QStringView tableName, QStringView fieldName)
{
    const TableEntry* e = table(tableName);
    if (!e)
        return std::nullopt;
    const QStringView wanted = fieldName.trimmed();
    for (const FieldSpec& f : e->fields)
        if (QStringView(f.name).compare(wanted, Qt::CaseInsensitive) == 0)
            return f;
    return std::nullopt;
}

std::optional<QualifiedField> qualified(QStringView name)
{
    const QStringView n = name.trimmed();
    const qsizetype dot = n.indexOf(u'.');
    // Exactly one dot is accepted, with something before it: "PRAC.CCIS" passes with dot at 4,
    // while "PRAC" (-1), ".CCIS" (0) and "A.B.C" (first and last dot differ) are refused.
    if (dot <= 0 || dot != n.lastIndexOf(u'.'))
        return std::nullopt;
    const TableEntry* e = table(n.first(dot).trimmed());
    if (!e)
        return std::nullopt;
    const std::optional<FieldSpec> f = field(e->key, n.mid(dot + 1));
    if (!f)
        return std::nullopt;
    // The names are returned as the catalogue spells them, not as the caller typed them.
    return QualifiedField{e->key, f->name, *f};
}

const QList<Relation>& relations()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Relation> all = makeRelations();
    return all;
}

// Gives only the links that start at the table: PRAC yields CSTR, CPOJ and CLINKY, not the many
// tables that refer to PRAC.
QList<Relation> relationsOf(QStringView tableName)
{
    QList<Relation> out;
    for (const Relation& r : relations())
        if (QStringView(r.table).compare(tableName.trimmed(), Qt::CaseInsensitive) == 0)
            out << r;
    return out;
}

WorkArea* zjisti_relace(DataSession& session)
{
    const QString alias = QStringLiteral("RELACE");
    // A RELACE cursor from an earlier call is closed first, so each call starts with an empty one
    // and every POUZITO is false again. If it cannot be closed, the result is null.
    if (session.area(alias) && !session.close(alias))
        return nullptr;
    WorkArea* a = session.createCursor(alias, {{QStringLiteral("TABULKA"), 'C', 20, 0},
                                               {QStringLiteral("POLOZKA"), 'C', 20, 0},
                                               {QStringLiteral("TAB_REL"), 'C', 20, 0},
                                               {QStringLiteral("POL_REL"), 'C', 20, 0},
                                               {QStringLiteral("POUZITO"), 'L', 1, 0}});
    if (!a)
        return nullptr;
    for (const Relation& r : relations())
        if (!a->append({{0, Value(r.table)}, {1, Value(r.field)}, {2, Value(r.relatedTable)}, {3, Value(r.relatedField)},
                        {4, Value(false)}}))
            return nullptr;
    // Leaves the caller on the first relation instead of wherever appending ended.
    a->goTop();
    return a;
}

QString caption(QStringView tableName, QStringView fieldName)
{
    const std::optional<FieldSpec> f = field(tableName, fieldName);
    if (!f)
        return {};
    // A field without a description shows its name, so an empty caption means that the field was
    // not found.
    return f->text.trimmed().isEmpty() ? f->name : f->text.trimmed();
}

QString inputMask(const FieldSpec& f)
{
    switch (f.type) {
    case 'C':
        return QString(f.width, u'X');
    case 'N':
        if (f.decimals <= 0)
            return QString(f.width, u'9');
        // The width includes the decimal point: width 10 with 2 decimals gives 7 nines, the point
        // and 2 nines. The lower bound of 0 covers narrow fields, where width 2 with 2 decimals
        // would give -1.
        return QString(std::max(0, f.width - f.decimals - 1), u'9') + u'.' + QString(f.decimals, u'9');
    case 'D':
        return QStringLiteral("99.99.9999");
    case 'I':
        return QString(12, u'9');
    default:
        return {};
    }
}

// An empty property name means the caption. Unlike the caption, "comment" returns the description
// untrimmed and without falling back to the field name. An unknown property and an unknown field
// both give an empty string.
QString property(QStringView tableName, QStringView fieldName, QStringView name)
{
    const std::optional<FieldSpec> f = field(tableName, fieldName);
    if (!f)
        return {};
    const QString p = name.trimmed().toString().toLower();
    if (p.isEmpty() || p == u"caption")
        return caption(tableName, fieldName);
    if (p == u"inputmask")
        return inputMask(*f);
    if (p == u"type")
        return QString(QChar::fromLatin1(f->type));
    if (p == u"comment")
        return f->text;
    return {};
}

}  // namespace dufo::container

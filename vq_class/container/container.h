#pragma once
// The database container of the generic filter, view and grid windows: the company tables of the
// data dictionary with their descriptions and field captions, and the relations between them as
// explicit field pairs (a table's field holding the key field of the related table).

#include "dictionary/soubory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::container {

struct TableInfo {
    QString name;     // the dictionary's key, capitals
    QString comment;  // the dictionary's description
};

// One persistent relation (a row of RELACE): table.field holds relatedTable.relatedField.
struct Relation {
    QString table;
    QString field;
    QString relatedTable;
    QString relatedField;
};

// The container's tables, sorted by name.
QList<TableInfo> tables();
// The dictionary entry of a table of the container; null for any other name.
const TableEntry* table(QStringView name);
// A field of a table of the container; nullopt when either is unknown.
std::optional<FieldSpec> field(QStringView table, QStringView field);
// A qualified name "TABLE.FIELD" split and checked; nullopt unless it names a field of the
// container.
struct QualifiedField {
    QString table;
    QString field;
    FieldSpec spec;
    QString qualified() const { return table + u'.' + field; }
};
std::optional<QualifiedField> qualified(QStringView name);

// Every relation of the container, and those of one table (table == name).
const QList<Relation>& relations();
QList<Relation> relationsOf(QStringView table);

// zjisti_relace: the temporary result set RELACE in `session` (TABULKA, POLOZKA, TAB_REL,
// POL_REL text 20, POUZITO logical false), one row per relation; replaces an older RELACE.
// Null when it cannot be made.
WorkArea* zjisti_relace(DataSession& session);

// The field's caption: its description, or its name when it has none.
QString caption(QStringView table, QStringView field);
// A property of a field: "" or "caption" the caption, "inputmask" the input mask, "type" the
// type letter, "comment" the description; empty text for anything unknown.
QString property(QStringView table, QStringView field, QStringView name);
// The input mask of a field: C "X" the width; N(w,d) w nines, or w - d - 1 nines, "." and d
// nines; D "99.99.9999"; I twelve nines; other types none.
QString inputMask(const FieldSpec& field);

}  // namespace dufo::container

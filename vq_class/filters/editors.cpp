/*
 * Keeps the editors' lists in memory between loading a stored memo text and handing the edited
 * content back. fieldList supplies the fields that both load methods match stored names against.
 * FilterRows restores the connector rule through normalise after every load, addition, removal or
 * swap, while ViewLists keeps a selected position for each of its two lists and lets its edits act
 * on that position.
 */
#include "vq_class/filters/editors.h"

#include "vq_class/container/container.h"

namespace dufo::filters {
namespace {

const QStringList kLeftOut = {QStringLiteral("ID"), QStringLiteral("UZIVZAL"), QStringLiteral("UZIVAKT"),
                              QStringLiteral("DATZAL"), QStringLiteral("DATAKT")};

// A table the container does not know adds nothing. Names are built from the container's key, not
// from the caller's spelling of the table.
void appendFields(QList<FieldChoice>& out, const QString& table, bool related)
{
    const TableEntry* e = container::table(table);
    if (!e)
        return;
    for (const FieldSpec& f : e->fields) {
        if (related && kLeftOut.contains(f.name))
            continue;
        const QString q = e->key + u'.' + f.name;
        out << FieldChoice{q, q, f.type};
    }
}

// The result follows the order of the memo, not of the field list. Blanks inside a name are
// removed and letters upper-cased before comparing, so " tab . fld" finds "TAB.FLD". Unknown names
// and repetitions drop out, and names beyond kMax are cut off.
QStringList matching(const QString& memo, const QList<FieldChoice>& fields)
{
    QString all = memo;
    all.replace(u'\n', u'\r');
    QStringList out;
    for (const QString& line : all.split(u'\r')) {
        const QString name = line.trimmed().remove(u' ').toUpper();
        for (const FieldChoice& f : fields)
            if (f.qualified == name && !out.contains(name)) {
                out << name;
                break;
            }
    }
    return out.mid(0, ViewLists::kMax);
}

// The selection travels with the entry: selected 2 with delta -1 swaps entries 2 and 1 and leaves
// 1 selected. A step past either end changes nothing.
void move(QStringList& list, int& selected, int delta)
{
    const int to = selected + delta;
    if (selected < 0 || selected >= list.size() || to < 0 || to >= list.size())
        return;
    list.swapItemsAt(selected, to);
    selected = to;
}

}  // namespace

QList<FieldChoice> fieldList(const QString& table)
{
    QList<FieldChoice> out;
    appendFields(out, table, false);
    QStringList seen;
    for (const container::Relation& r : container::relationsOf(table)) {
        // Several relations may lead to the same table; its fields are listed once.
        if (seen.contains(r.relatedTable))
            continue;
        seen << r.relatedTable;
        appendFields(out, r.relatedTable, true);
    }
    return out;
}

// --- FilterRows

void FilterRows::load(const QString& memo, const QList<FieldChoice>& fields)
{
    rows_.clear();
    for (const FilterLine& l : readLines(memo)) {
        ConditionRow r;
        r.spojka = l.spojka;
        r.zavorka1 = l.zavorka1;
        r.pole = l.pole;
        // A field missing from the list keeps its row, shown under its stored name and with type '
        // ', so that lines() still hands it back. Its relation text is then the fallback form,
        // such as " -3" for code 3.
        r.nazev = l.pole;
        for (const FieldChoice& f : fields)
            if (f.qualified == l.pole) {
                r.nazev = f.shown;
                r.typ = f.type;
                break;
            }
        r.relace = relationInRange(l.relace, r.typ);
        r.rel_text = vrat_podminky(r.relace, r.typ);
        r.hodnota1 = l.hodnota1;
        r.hodnota2 = l.hodnota2;
        r.zavorka2 = l.zavorka2;
        rows_ << r;
    }
    normalise();
}

// Needed after each change of row order or count. It numbers nothing, but marks the first row,
// blanks its connector and turns every later connector other than "OR" into "AND".
void FilterRows::normalise()
{
    for (int i = 0; i < rows_.size(); ++i) {
        rows_[i].prvni = i == 0;
        if (i == 0)
            rows_[i].spojka.clear();
        else if (rows_[i].spojka != u"OR")
            rows_[i].spojka = QStringLiteral("AND");
    }
}

void FilterRows::add(const FieldChoice& field)
{
    ConditionRow r;
    r.nazev = field.shown;
    r.pole = field.qualified;
    r.typ = field.type;
    r.relace = 1;
    r.rel_text = vrat_podminky(1, field.type);
    r.spojka = rows_.isEmpty() ? QString() : QStringLiteral("AND");
    rows_ << r;
    normalise();
}

void FilterRows::remove(int i)
{
    if (i < 0 || i >= rows_.size())
        return;
    rows_.removeAt(i);
    normalise();
}

void FilterRows::swapUp(int i)
{
    if (i <= 0 || i >= rows_.size())
        return;
    std::swap(rows_[i], rows_[i - 1]);
    // The swap carried the connectors along, so the former first row now stands second with a
    // blank one. It takes over the connector that came up with the other row, before normalise
    // clears that: A, OR B becomes B, OR A.
    if (i - 1 == 0)
        rows_[i].spojka = rows_[0].spojka.isEmpty() ? QStringLiteral("AND") : rows_[0].spojka;
    normalise();
}

// Moving a row down is the same exchange as moving its lower neighbour up; for the last row i + 1
// is out of range and nothing happens.
void FilterRows::swapDown(int i) { swapUp(i + 1); }

void FilterRows::setRelation(int i, const QString& name)
{
    if (i < 0 || i >= rows_.size())
        return;
    ConditionRow& r = rows_[i];
    // Codes count from 1, so index 2 gives code 3, and a name not in the group gives 0 and is
    // refused.
    const int code = int(relationNames(typeGroup(r.typ)).indexOf(name)) + 1;
    if (code <= 0)
        return;
    r.relace = code;
    r.rel_text = name;
}

QList<FilterLine> FilterRows::lines() const
{
    QList<FilterLine> out;
    for (const ConditionRow& r : rows_)
        out << FilterLine{r.spojka, r.zavorka1, r.pole, r.relace, r.hodnota1, r.hodnota2, r.zavorka2};
    return out;
}

// --- ViewLists

void ViewLists::load(const QList<FieldChoice>& fields, const QString& vyber, const QString& tridit)
{
    fields_ = fields;
    chosen_ = matching(vyber, fields);
    sort_ = matching(tridit, fields);
    por1_ = 0;
    por2_ = 0;
}

ViewLists::Refusal ViewLists::addChosen(const QString& qualified)
{
    // Looked up before the limit is tested, so that a column already present can still be selected
    // in a full list.
    const qsizetype at = chosen_.indexOf(qualified);
    if (at >= 0) {
        por1_ = int(at);
        return Refusal::None;
    }
    if (chosen_.size() >= kMax)
        return Refusal::Full;
    chosen_ << qualified;
    por1_ = int(chosen_.size()) - 1;
    return Refusal::None;
}

ViewLists::Refusal ViewLists::removeChosen()
{
    if (por1_ < 0 || por1_ >= chosen_.size())
        return Refusal::None;
    if (sort_.contains(chosen_[por1_]))
        return Refusal::SortColumn;
    chosen_.removeAt(por1_);
    // Removing the last of three columns moves the selection from 2 to 1. An empty list leaves it
    // at 0, which the range test at the top then rejects.
    por1_ = std::min(por1_, int(chosen_.size()) - 1);
    if (por1_ < 0)
        por1_ = 0;
    return Refusal::None;
}

ViewLists::Refusal ViewLists::addSort()
{
    if (por1_ < 0 || por1_ >= chosen_.size())
        return Refusal::None;
    // Sort columns are taken from the chosen ones, and removeChosen refuses to remove a column
    // while it is sorted by.
    const QString name = chosen_[por1_];
    const qsizetype at = sort_.indexOf(name);
    if (at >= 0) {
        por2_ = int(at);
        return Refusal::None;
    }
    if (sort_.size() >= kMax)
        return Refusal::Full;
    sort_ << name;
    por2_ = int(sort_.size()) - 1;
    return Refusal::None;
}

void ViewLists::removeSort()
{
    if (por2_ < 0 || por2_ >= sort_.size())
        return;
    sort_.removeAt(por2_);
    por2_ = std::max(0, std::min(por2_, int(sort_.size()) - 1));
}

void ViewLists::moveChosen(int delta) { move(chosen_, por1_, delta); }
void ViewLists::moveSort(int delta) { move(sort_, por2_, delta); }

// The last name is ended by a carriage return too; matching ignores the empty piece this leaves
// when the text is loaded again.
QString ViewLists::vyberMemo() const
{
    QString out;
    for (const QString& s : chosen_)
        out += s + u'\r';
    return out;
}

QString ViewLists::triditMemo() const
{
    QString out;
    for (const QString& s : sort_)
        out += s + u'\r';
    return out;
}

}  // namespace dufo::filters

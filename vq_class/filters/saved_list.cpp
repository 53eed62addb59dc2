/*
 * Lists, reads and edits the rows of one of two tables, chosen by the kind given to the
 * constructor. usefiles comes first: it fixes the data session and opens both tables, and area()
 * then looks the list's table up in that session. Single rows are reached through seekRow, which
 * leaves the record pointer on the row that read, write and remove then use. addNew and addCopy
 * fill a Saved after a question and hand it to insert, which picks the number.
 */
#include "vq_class/filters/saved_list.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::filters {
namespace {

const QString kUsers = QStringLiteral("UZIVATEL");

QString textOf(WorkArea& a, const char* field)
{
    const std::optional<Value> v = a.value(QString::fromLatin1(field));
    return v ? v->toText().trimmed() : QString();
}

qint64 numberOf(WorkArea& a, const char* field)
{
    const std::optional<Value> v = a.value(QString::fromLatin1(field));
    return v ? v->integer() : 0;
}

}  // namespace

QString typText(const QString& typ)
{
    return typ.trimmed().toUpper() == u"S" ? QStringLiteral("Soukromý") : QStringLiteral("Veřejný");
}

QString typCode(const QString& shown)
{
    return shown.trimmed() == u"Soukromý" ? QStringLiteral("S") : QStringLiteral("V");
}

SavedList::SavedList(AppState& app, Kind kind) : app_(app), kind_(kind) {}

QString SavedList::alias() const
{
    return kind_ == Kind::Filter ? QStringLiteral("FILTRY") : QStringLiteral("POHLEDY");
}

DataSession* SavedList::session() const
{
    // session_ is 0 until usefiles has run; up to then the service object's current session is
    // used.
    return session_ ? app_.sessions->session(session_) : &app_.vq->session();
}

bool SavedList::usefiles()
{
    // Taken before the tables open, so later calls find them by this id even after the service
    // object has moved to another session.
    session_ = app_.vq->session().id();
    return openTable(app_, kUsers) && openTable(app_, alias(), {.inCompanyFolder = true});
}

WorkArea* SavedList::area() const
{
    DataSession* s = session();
    return s ? s->area(alias()) : nullptr;
}

QList<ListRow> SavedList::rows(const QString& table) const
{
    QList<ListRow> out;
    WorkArea* a = area();
    if (!a)
        return out;
    const qint64 keep = a->recno();
    const QString wanted = table.trimmed().toUpper();
    for (bool more = a->goTop(); more && !a->eof(); more = a->skip()) {
        if (a->isDeleted().value_or(true) || textOf(*a, "TABULKA").toUpper() != wanted)
            continue;
        ListRow r;
        r.id = numberOf(*a, "ID");
        r.vlastnik = numberOf(*a, "VLASTNIK");
        const QString typ = textOf(*a, "TYP");
        // With uz_cislo 7, a private row of owner 3 is skipped, while a public row of owner 3 and
        // a private one of owner 7 are kept.
        if (typ.toUpper() == u"S" && r.vlastnik != app_.uz_cislo)
            continue;
        r.typ = typText(typ);
        r.nazev = textOf(*a, "NAZEV");
        out << r;
    }
    // The walk moved the area's record pointer; it goes back to the row it was on, as the users'
    // pointer does below.
    a->go(keep);
    std::stable_sort(out.begin(), out.end(), [](const ListRow& x, const ListRow& y) { return x.id < y.id; });
    WorkArea* users = session() ? session()->area(kUsers) : nullptr;
    for (ListRow& r : out) {
        // The number stands in until a user with this JM_CISLO is found; the first match gives the
        // name.
        r.owner = QString::number(r.vlastnik);
        if (!users)
            continue;
        const qint64 back = users->recno();
        for (bool more = users->goTop(); more && !users->eof(); more = users->skip())
            if (numberOf(*users, "JM_CISLO") == r.vlastnik) {
                r.owner = textOf(*users, "JM_UZIV");
                break;
            }
        users->go(back);
    }
    return out;
}

// Scans from the top and stops on the first undeleted row with this number. The old pointer
// position is not restored, whatever the outcome.
bool SavedList::seekRow(qint64 id) const
{
    WorkArea* a = area();
    if (!a)
        return false;
    for (bool more = a->goTop(); more && !a->eof(); more = a->skip())
        if (!a->isDeleted().value_or(true) && numberOf(*a, "ID") == id)
            return true;
    return false;
}

std::optional<Saved> SavedList::read(qint64 id) const
{
    // A row without an ID value reads as 0 through numberOf, so a search for 0 could land on it;
    // the first test keeps such numbers out.
    if (id <= 0 || !seekRow(id))
        return std::nullopt;
    WorkArea& a = *area();
    Saved s;
    s.id = id;
    s.vlastnik = numberOf(a, "VLASTNIK");
    s.tabulka = textOf(a, "TABULKA").toUpper();
    s.typ = textOf(a, "TYP").toUpper();
    s.nazev = textOf(a, "NAZEV");
    if (kind_ == Kind::Filter) {
        s.filtr = a.value(QStringLiteral("FILTR")).value_or(Value()).text();
    } else {
        s.vyber = a.value(QStringLiteral("VYBER")).value_or(Value()).text();
        s.tridit = a.value(QStringLiteral("TRIDIT")).value_or(Value()).text();
        s.suma = a.value(QStringLiteral("SUMA")).value_or(Value()).text();
    }
    return s;
}

bool SavedList::write(const Saved& s)
{
    if (!seekRow(s.id))
        return false;
    WorkArea& a = *area();
    FieldValues values;
    const auto put = [&](const char* name, const Value& v) {
        const int f = a.fieldIndex(QString::fromLatin1(name));
        if (f >= 0)
            values.push_back({f, v});
    };
    put("NAZEV", Value(s.nazev));
    put("TYP", Value(s.typ));
    if (kind_ == Kind::Filter) {
        put("FILTR", Value(s.filtr));
    } else {
        put("VYBER", Value(s.vyber));
        put("TRIDIT", Value(s.tridit));
    }
    if (!a.replace(values))
        return false;
    // In a buffered area the replaced values wait in the buffer until write() succeeds; without
    // buffering no further step is needed.
    return a.buffering() == Buffering::None || a.write().ok();
}

std::optional<qint64> SavedList::insert(Saved s)
{
    WorkArea* a = area();
    // The header lock is held from the scan to the append, so no one else who takes it can pick
    // the same number in between.
    if (!a || !a->lockHeader())
        return std::nullopt;
    qint64 top = 0;
    Table& t = a->table();
    const int idField = a->fieldIndex(QStringLiteral("ID"));
    // Reads the table by record number instead of walking the area, so deleted rows count too.
    // With IDs 3, 8 (deleted) and 5 the new number is 9; an empty table gives 1.
    for (std::uint32_t r = 1; r <= t.recordCount(); ++r)
        if (const std::optional<Value> v = t.value(r, idField))
            top = std::max(top, v->integer());
    s.id = top + 1;
    FieldValues values;
    const auto put = [&](const char* name, const Value& v) {
        const int f = a->fieldIndex(QString::fromLatin1(name));
        // Skipping fields the table lacks lets the one list below serve both filters and views.
        if (f >= 0)
            values.push_back({f, v});
    };
    put("ID", Value(Decimal(s.id)));
    put("VLASTNIK", Value(Decimal(s.vlastnik)));
    put("TABULKA", Value(s.tabulka));
    put("TYP", Value(s.typ));
    put("NAZEV", Value(s.nazev));
    put("FILTR", Value(s.filtr));
    put("VYBER", Value(s.vyber));
    put("TRIDIT", Value(s.tridit));
    put("SUMA", Value(s.suma));
    const bool ok = a->append(values) && (a->buffering() == Buffering::None || a->write().ok());
    // Released on success and failure alike, and only after the buffered row has been written.
    a->unlockAll();
    if (!ok)
        return std::nullopt;
    return s.id;
}

std::optional<qint64> SavedList::addNew(const QString& table, const QString& shownTable)
{
    const bool filter = kind_ == Kind::Filter;
    const QString text = (filter ? QStringLiteral("Zavést nový filtr do tabulky: ")
                                 : QStringLiteral("Zavést nový pohled do tabulky: ")) + shownTable;
    if (!app_.vq->question(text, filter ? QStringLiteral("Dotaz ...") : QStringLiteral("Dotaz ... ")))
        return std::nullopt;
    Saved s;
    s.vlastnik = app_.uz_cislo;
    s.tabulka = table.trimmed().toUpper();
    s.typ = QStringLiteral("S");
    s.nazev = filter ? QStringLiteral("Nový filtr") : QStringLiteral("Nový pohled");
    return insert(s);
}

std::optional<qint64> SavedList::addCopy(qint64 id, const QString& table, const QString& shownTable)
{
    // Read before the question, so a source row that is gone ends the call without asking.
    std::optional<Saved> s = read(id);
    if (!s)
        return std::nullopt;
    const QString text = (kind_ == Kind::Filter ? QStringLiteral("Zavést kopii filtru do tabulky: ")
                                                : QStringLiteral("Zavést kopii pohledu do tabulky: ")) + shownTable;
    if (!app_.vq->question(text, QStringLiteral("Dotaz ... ")))
        return std::nullopt;
    // The copy belongs to the current user and starts private, whoever owned the source; insert
    // replaces its number.
    s->vlastnik = app_.uz_cislo;
    s->tabulka = table.trimmed().toUpper();
    s->typ = QStringLiteral("S");
    s->nazev = QStringLiteral("Kopie:") + s->nazev;
    return insert(*s);
}

bool SavedList::remove(qint64 id, const QString& shownTable)
{
    const std::optional<Saved> s = read(id);
    if (!s)
        return false;
    const bool filter = kind_ == Kind::Filter;
    if (s->vlastnik != app_.uz_cislo) {
        app_.vq->zprava({filter ? QStringLiteral("Nemůžete mazat cizí filtry !") : QStringLiteral("Nemůžete mazat cizí výběry !"),
                         filter ? QStringLiteral("Upozornění ...") : QStringLiteral("Upozornění ... "), ui::Icon::Stop,
                         ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    const QString text = (filter ? QStringLiteral("Vymazat filtr do tabulky: ")
                                 : QStringLiteral("Vymazat výběr pohledu do tabulky: ")) + shownTable;
    if (!app_.vq->question(text, QStringLiteral("Dotaz ... ")))
        return false;
    // Looked up again, since the pointer may have moved or the row gone away while the question
    // was open.
    if (!seekRow(id))
        return false;
    WorkArea& a = *area();
    return a.deleteRecord() && (a.buffering() == Buffering::None || a.write().ok());
}

}  // namespace dufo::filters

/*
 * Holds one row of PLAN_DOV in memory as a list of values parallel to the table's fields, and
 * moves it to and from the table by its ID. Init fills the object, get and set change it in
 * memory, and Ulozeni writes it back. The overlap check compares the values in memory, saved or
 * not, with the stored plans of the employee and of colleagues in shared groups. Rows are read by
 * record number through the Table, not by moving a work area.
 */
#include "employees/leave/plandov.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <functional>

namespace dufo::employees {

using PracF = rec::PRAC::F;

namespace {

const QString kPlans = QStringLiteral("PLAN_DOV");

// Dates and times start at the working date rather than null, so a new plan's date fields already
// hold a day. Types not listed fall to the numeric 0.
Value emptyValue(const FieldDef& f, const QDate& workingDate)
{
    switch (f.type) {
    case 'C':
    case 'M':
        return Value(QString());
    case 'D':
        return Value(workingDate);
    case 'T':
        return Value(QDateTime(workingDate, QTime(0, 0)));
    case 'L':
        return Value(false);
    default:
        return Value(Decimal(0));
    }
}

// Calls visit(recno) for every live row of `t`.
void eachStoredRow(Table& t, const std::function<void(std::uint32_t)>& visit)
{
    // Record numbers start at 1. The count is taken once, so rows appended by `visit` are not
    // reached, and a row whose deletion mark cannot be read is passed over as deleted.
    const std::uint32_t n = t.recordCount();
    for (std::uint32_t r = 1; r <= n; ++r)
        if (!t.isDeleted(r).value_or(true))
            visit(r);
}

// A column the table lacks has a negative index and reads as a null value, as does a failed read,
// so callers need no check of their own.
Value at(Table& t, std::uint32_t r, int field)
{
    return field < 0 ? Value() : t.value(r, field).value_or(Value());
}

// A table of the company folder: the session's area, or opened for the check and closed after it.
class Aside {
public:
    Aside(AppState& app, DataSession& s, const QString& name) : session_(s), name_(name)
    {
        area_ = s.area(name);
        if (area_)
            return;
        const auto path = paths::resolveExisting(name + QStringLiteral(".DBF"), app.ccfcis);
        if (!path)
            return;
        // Opened without being selected, so the caller's current area stays current.
        UseOptions o;
        o.alias = name;
        o.select = false;
        area_ = s.use(*path, o);
        opened_ = area_ != nullptr;
    }
    ~Aside()
    {
        // Only a table opened here is closed; one the session already had stays open for its user.
        if (opened_)
            static_cast<void>(session_.close(name_));  // a destructor cannot report; read only here
    }
    // A copy would close the same table a second time.
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
    // Null when the table was not found or not opened. The pointer must not outlive the Aside,
    // which may close the table.
    Table* table() const { return area_ ? &area_->table() : nullptr; }

private:
    DataSession& session_;
    QString name_;
    WorkArea* area_ = nullptr;
    bool opened_ = false;
};

// Both ends belong to the period: 1-5 July and 5-10 July collide on the 5th, 1-5 and 6-10 do not.
// A period with a missing date collides with nothing.
bool overlap(const QDate& a1, const QDate& a2, const QDate& b1, const QDate& b2)
{
    return a1.isValid() && a2.isValid() && b1.isValid() && b2.isValid() && a1 <= b2 && b1 <= a2;
}

}  // namespace

PLANDOV::PLANDOV(AppState& app, DataSession& session, QList<FieldDef> fields)
    : app_(&app), session_(&session), fields_(std::move(fields))
{
    // Keeps the rule that values_[i] belongs to fields_[i]; get, set, Nacti and Ulozeni index both
    // lists with the same number.
    empty();
}

WorkArea* PLANDOV::plans()
{
    WorkArea* p = session_->area(kPlans);
    if (!p)
        app_->vq->zprava(ui::MessageBox{QStringLiteral("Není otevřena tabulka PLAN_DOV.DBF !!!"),
                                        QStringLiteral("Upozornění ... "), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return p;
}

std::optional<PLANDOV> PLANDOV::Init(AppState& app, DataSession& session, qint64 id)
{
    // The probe has no fields and serves only to reach plans() with its message before the field
    // list is known.
    PLANDOV probe(app, session, {});
    WorkArea* p = probe.plans();
    if (!p)
        return std::nullopt;
    PLANDOV plan(app, session, p->fields());
    // The result can be ignored: the table is known to be open, and an unknown ID just leaves the
    // empty values.
    if (id != 0)
        plan.Nacti(id);
    return plan;
}

void PLANDOV::empty()
{
    values_.clear();
    for (const FieldDef& f : fields_)
        values_.push_back(emptyValue(f, app_->uz_datum));
}

Value PLANDOV::get(QStringView field) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return values_[size_t(i)];
    return Value();
}

bool PLANDOV::set(QStringView field, const Value& value)
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(field, Qt::CaseInsensitive) == 0) {
            values_[size_t(i)] = value;
            return true;
        }
    return false;
}

// Needs PLAN_DOV open, so callers go through plans() first. The first live row with the ID wins; a
// deleted one is not found.
std::optional<std::uint32_t> PLANDOV::rowOf(qint64 id)
{
    Table& t = session_->area(kPlans)->table();
    const int f = t.fieldIndex(u"ID");
    std::optional<std::uint32_t> found;
    eachStoredRow(t, [&](std::uint32_t r) {
        if (!found && at(t, r, f).integer() == id)
            found = r;
    });
    return found;
}

bool PLANDOV::Nacti(qint64 id)
{
    WorkArea* p = plans();
    if (!p)
        return false;
    // Emptied before the search, so an unknown ID leaves nothing of the plan held before.
    empty();
    if (const auto r = rowOf(id))
        for (int i = 0; i < fields_.size(); ++i)
            values_[size_t(i)] = at(p->table(), *r, p->table().fieldIndex(fields_[i].name));
    return true;
}

bool PLANDOV::Ulozeni()
{
    WorkArea* p = plans();
    if (!p)
        return false;
    Table& t = p->table();
    // A new plan carries ID 0 and normally finds no row. A plan whose row was deleted meanwhile
    // finds none either and is stored again under a new ID.
    std::optional<std::uint32_t> row = rowOf(get(u"ID").integer());
    if (!row) {
        // A new ID above every one the table has held, deleted rows included.
        const int idField = t.fieldIndex(u"ID");
        qint64 highest = 0;
        const std::uint32_t n = t.recordCount();
        for (std::uint32_t r = 1; r <= n; ++r)
            highest = std::max(highest, at(t, r, idField).integer());
        // The row is first appended with its ID alone and the other values follow in the replace
        // below. The properties change only after the append succeeds, so a refused one leaves the
        // object as it was. With IDs 4 and 7 in the table, 7 deleted, the new one is 8.
        row = t.append({{idField, Value(Decimal(highest + 1))}});
        if (!row)
            return false;
        set(u"ID", Value(Decimal(highest + 1)));
        set(u"UZIVZAL", Value(Decimal(app_->uz_cislo)));
        set(u"DATZAL", Value(QDateTime::currentDateTime()));
    }
    FieldValues out;
    for (int i = 0; i < fields_.size(); ++i) {
        const int f = t.fieldIndex(fields_[i].name);
        if (f >= 0 && fields_[i].name.compare(u"ID", Qt::CaseInsensitive) != 0)
            out.emplace_back(f, values_[size_t(i)]);
    }
    return t.replace(*row, out);
}

// Runs in three steps: find the colleagues, collect the colliding plans, then either return the
// numbers or warn and mark. Writing waits until the scan is over, so idsOnly can leave before
// anything changes.
QString PLANDOV::KontrolaPrekryvu(bool idsOnly)
{
    WorkArea* p = plans();
    if (!p || get(u"VYRAZENO").logical())
        return {};
    const qint64 self = get(u"ID").integer();
    const qint64 employee = get(u"ID_PRAC").integer();
    const QDate from = get(u"DATUM_OD").date(), to = get(u"DATUM_DO").date();

    // The colleagues of the employee's leave groups.
    QSet<qint64> colleagues;
    {
        // The block closes SKDOV_PR as soon as the colleagues are known. If it cannot be opened,
        // only the employee's own plans are compared.
        Aside groups(*app_, *session_, QStringLiteral("SKDOV_PR"));
        if (Table* g = groups.table()) {
            const int who = g->fieldIndex(u"ID_PRAC"), group = g->fieldIndex(u"ID_SKDOV");
            QSet<qint64> mine;
            // Two passes, because all the employee's groups must be known before others are
            // matched. With the employee in groups 1 and 2, someone in group 2 is a colleague and
            // someone only in group 3 is not.
            eachStoredRow(*g, [&](std::uint32_t r) {
                if (at(*g, r, who).integer() == employee)
                    mine.insert(at(*g, r, group).integer());
            });
            eachStoredRow(*g, [&](std::uint32_t r) {
                const qint64 other = at(*g, r, who).integer();
                if (other != employee && mine.contains(at(*g, r, group).integer()))
                    colleagues.insert(other);
            });
        }
    }

    // Own plans and colleagues' plans that share a day with this one (an own plan inside this
    // one collides too).
    struct Hit {
        std::uint32_t row;
        qint64 employee;
        QDate from, to;
    };
    Table& t = p->table();
    const int fId = t.fieldIndex(u"ID"), fWho = t.fieldIndex(u"ID_PRAC"), fFrom = t.fieldIndex(u"DATUM_OD"),
              fTo = t.fieldIndex(u"DATUM_DO"), fOff = t.fieldIndex(u"VYRAZENO"), fPhase = t.fieldIndex(u"FAZE");
    QList<Hit> hits;
    eachStoredRow(t, [&](std::uint32_t r) {
        // The plan's own stored row must not collide with itself. An unsaved plan has ID 0 and no
        // such row, so no row is left out by ID.
        if (at(t, r, fOff).logical() || (self != 0 && at(t, r, fId).integer() == self))
            return;
        const qint64 who = at(t, r, fWho).integer();
        if (who != employee && !colleagues.contains(who))
            return;
        const QDate a = at(t, r, fFrom).date(), b = at(t, r, fTo).date();
        if (overlap(from, to, a, b))
            hits.append({r, who, a, b});
    });

    // Each number appears once however many plans collide, and the employee's own number is among
    // them when an own plan does.
    if (idsOnly) {
        QStringList ids;
        for (const Hit& h : hits)
            if (!ids.contains(QString::number(h.employee)))
                ids << QString::number(h.employee);
        return ids.join(QLatin1Char(','));
    }
    if (hits.isEmpty())
        return {};

    QHash<qint64, QString> names;
    {
        Aside prac(*app_, *session_, QStringLiteral("PRAC"));
        if (Table* e = prac.table()) {
            const int ccis = e->fieldIndex(PracF::ccis), cpri = e->fieldIndex(PracF::cpri),
                      cjme = e->fieldIndex(PracF::cjme);
            eachStoredRow(*e, [&](std::uint32_t r) {
                const qint64 n = at(*e, r, ccis).integer();
                // The first live row of a number gives the name.
                if (!names.contains(n))
                    names.insert(n, QString::number(n) + QLatin1Char(' ') + at(*e, r, cpri).text().trimmed()
                                        + QLatin1Char(' ') + at(*e, r, cjme).text().trimmed());
            });
        }
    }
    const QString day = QStringLiteral("dd.MM.yyyy");
    QString lines;
    for (const Hit& h : hits) {
        // An employee without a live row in PRAC gets no line in the message.
        if (names.contains(h.employee))
            lines += QStringLiteral("Pracovník č. ") + names.value(h.employee) + QStringLiteral(" v období: ")
                     + h.from.toString(day) + QStringLiteral(" - ") + h.to.toString(day) + QStringLiteral("\r\n");
        // FAZE 2 is kept as it is; any other value becomes 1. The test of fPhase skips the marking
        // in a table without that column.
        if (fPhase >= 0 && at(t, h.row, fPhase).integer() != 2)
            t.replace(h.row, {{fPhase, Value(Decimal(1))}});
    }
    if (!lines.isEmpty()) {
        app_->vq->zprava(ui::MessageBox{lines, QStringLiteral("Upozornění ..."), ui::Icon::Exclamation, ui::Buttons::Ok,
                                        ui::Answer::Ok});
        // Changed in memory only; it reaches the table with the next Ulozeni.
        if (get(u"FAZE").integer() != 2)
            set(u"FAZE", Value(Decimal(1)));
    }
    return {};
}

}  // namespace dufo::employees

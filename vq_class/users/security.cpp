/*
 * Loads a user's rights and loads and saves the user's parameters, both kept as two-column arrays
 * in memo fields of the user's UZIVATEL row. Both classes take the same path: check their
 * settings, get the table, find the row by number, read the memo and overlay it on a SavedVars.
 * They part on unreadable data: security writes defaults back, parametrs goes on with .F. values
 * and leaves the memo alone. nacti_prava_a_parametry creates both objects after the sign-in, and
 * uloz_parametry needs the oparametrs it made.
 */
#include "vq_class/users/security.h"

#include "platform/table/engine/session.h"
#include "platform/value/savedvars.h"
#include "vq_class/app_state.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

const QString kAlias = QStringLiteral("UZIVATEL");
constexpr int kShortMessageMs = 3000;

void shortMessage(AppState& app, const QString& text) { app.vq->wait(text, kShortMessageMs); }

// With openWhenClosed false a closed table gives nullptr, which the callers report like an unknown
// user.
WorkArea* openUsers(AppState& app, bool openWhenClosed)
{
    WorkArea* a = app.vq->session().area(kAlias);
    if (!a && openWhenClosed && openTable(app, kAlias))
        a = app.vq->session().area(kAlias);
    return a;
}

QString memoField(const QString& application) { return application.trimmed().toUpper(); }

QString memoOf(WorkArea& users, qint64 recno, const QString& field)
{
    // This moves the current record of the shared area and does not move it back. A failed move or
    // refresh gives an empty text, the same answer as an empty memo.
    if (!users.go(recno) || !users.refresh())
        return QString();
    const auto v = users.value(field);
    return v ? v->text() : QString();
}

// The one array `name` of a memo; nullptr when the memo cannot be read or lacks it.
const SavedVars::Var* arrayOf(SavedVars& vars, const QString& memo, const QString& name)
{
    if (!vars.overlay(memo))
        return nullptr;
    const SavedVars::Var* v = vars.var(name);
    // The two columns are required because the readers find a row's values at r * 2 and r * 2 + 1.
    // The result comes from vars, so the caller keeps vars alive while using it.
    return v && v->isArray() && v->cols == 2 ? v : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ security

security::security(int n) : size(n > 0 ? n : 1) { aPrava = defaults(); }

// Each row starts with level 1 and an empty key; the constructor has made size at least 1.
QList<security::Pravo> security::defaults() const { return QList<Pravo>(size, Pravo{}); }

QString security::memoText(const QList<Pravo>& rights)
{
    QList<Value> items;
    items.reserve(rights.size() * 2);
    // Level and key alternate: the rights {1, ""} and {2, "A"} become 1, "", 2, "A", saved as 2
    // rows by 2 columns.
    for (const Pravo& p : rights)
        items << Value(p.level) << Value(p.key);
    SavedVars vars;
    vars.setArray(QStringLiteral("aPrava"), items, int(rights.size()), 2);
    return vars.serialize();
}

// aPrava is replaced as a whole at the end of a path; the early returns leave the array the object
// already had.
void security::restore_from_memo(AppState& app)
{
    if (cApplication.trimmed().isEmpty()) {
        shortMessage(app, QStringLiteral("Security : není uveden název aplikace, pro kterou chcete práva načíst"));
        return;
    }
    if (user_id == 0)
        shortMessage(app, QStringLiteral("Security : není nastaven uživatel, pro kterého chcete práva uložit"));
    WorkArea* users = openUsers(app, true);
    const auto row = users ? users::findByNumber(*users, user_id) : std::nullopt;
    if (!row) {
        shortMessage(app, QStringLiteral("Security : specifikovaný uživatel nenalezen v tabulce uživatelů"));
        return;
    }
    const QString field = memoField(cApplication);
    const QList<Pravo> fresh = defaults();
    const QString memo = memoOf(*users, row->recno, field);
    if (memo.trimmed().isEmpty()) {
        // The toLatin1 temporary lives until the end of this statement, so the pointer holds
        // during the call. The write's result is not used: the defaults apply in memory either
        // way.
        users::writeUser(*users, row->recno, {{field.toLatin1().constData(), Value(memoText(fresh))}}, nullptr);
        aPrava = fresh;
        return;
    }
    SavedVars vars;
    const SavedVars::Var* saved = arrayOf(vars, memo, QStringLiteral("APRAVA"));
    bool readable = saved != nullptr;
    QList<Pravo> loaded = fresh;
    // Rows past size are checked but not kept: with size 500 and 600 saved rows, a wrong type in
    // row 550 still resets everything. With 100 saved rows the other 400 keep their defaults.
    for (int r = 0; readable && r < saved->rows; ++r) {
        const Value& level = saved->array.at(r * 2);
        const Value& key = saved->array.at(r * 2 + 1);
        if (!level.isNumeric() || key.type() != Value::Type::Text)
            readable = false;
        else if (r < size)
            loaded[r] = Pravo{level.number(), key.text()};
    }
    if (!readable) {
        users::writeUser(*users, row->recno, {{field.toLatin1().constData(), Value(memoText(fresh))}}, nullptr);
        app.vq->zprava({QStringLiteral("Nastavení práv bylo ilegálně změněno !\nBylo obnoveno bezpečné nastavení."),
                        QStringLiteral("Z.O. Zizodo"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        // Rows read before the bad one are already in loaded, so the whole list is replaced, not
        // just the rest.
        loaded = fresh;
    }
    aPrava = loaded;
}

// ------------------------------------------------------------------ parametrs

parametrs::parametrs() : aparametrs(kRows * 2, Value(false)) {}

Value parametrs::slot(int row, int col) const
{
    // Row and column count from 1: (1, 2) is index 1, (100, 2) is index 199, and (101, 1) would be
    // 200, outside the list. The column has its own check because (1, 3) would otherwise land on
    // (2, 1).
    const int i = (row - 1) * 2 + (col - 1);
    return row >= 1 && col >= 1 && col <= 2 && i < aparametrs.size() ? aparametrs.at(i) : Value(false);
}

// A position outside the array is ignored without a message.
void parametrs::setSlot(int row, int col, const Value& v)
{
    const int i = (row - 1) * 2 + (col - 1);
    if (row >= 1 && col >= 1 && col <= 2 && i < aparametrs.size())
        aparametrs[i] = v;
}

QString parametrs::aktiv_f() const
{
    // A slot not yet set holds .F., which is not a text, so it gives an empty name.
    const Value v = slot(1, 1);
    return v.type() == Value::Type::Text ? v.text() : QString();
}

qint64 parametrs::aktiv_p() const
{
    const Value v = slot(1, 2);
    return v.isNumeric() ? v.number().trunc().toInt64() : 0;
}

void parametrs::restore_from_memo(AppState& app)
{
    if (cApplication.trimmed().isEmpty()) {
        shortMessage(app, QStringLiteral("Parametrs : není uveden název pole pro načtení"));
        return;
    }
    if (logged_user == 0) {
        shortMessage(app, QStringLiteral("Parametrs : není nastaven uživatel"));
        return;
    }
    // The table is not opened here; it must be open already.
    WorkArea* users = openUsers(app, false);
    const auto row = users ? users::findByNumber(*users, logged_user) : std::nullopt;
    if (!row) {
        shortMessage(app, QStringLiteral("Parametrs : specifikovaný uživatel nenalezen v tabulce uživatelů"));
        return;
    }
    // The list starts full of .F., so a shorter saved array leaves the rest at .F., and a longer
    // one is cut at 200 values.
    QList<Value> loaded(kRows * 2, Value(false));
    const QString memo = memoOf(*users, row->recno, memoField(cApplication));
    if (!memo.trimmed().isEmpty()) {
        SavedVars vars;
        // The types of the values are not checked here; aktiv_f and aktiv_p check them when they
        // read a slot.
        if (const SavedVars::Var* saved = arrayOf(vars, memo, QStringLiteral("APARAMETRS")))
            for (int i = 0; i < saved->array.size() && i < loaded.size(); ++i)
                loaded[i] = saved->array.at(i);
    }
    aparametrs = loaded;
}

bool parametrs::save_to_mem(AppState& app)
{
    if (cApplication.trimmed().isEmpty()) {
        shortMessage(app, QStringLiteral("Parametrs : není uveden název pole pro uložení"));
        return false;
    }
    if (logged_user == 0) {
        shortMessage(app, QStringLiteral("Parametrs : není nastaven uživatel"));
        return false;
    }
    WorkArea* users = openUsers(app, false);
    const auto row = users ? users::findByNumber(*users, logged_user) : std::nullopt;
    if (!row) {
        shortMessage(app, QStringLiteral("Parametrs : specifikovaný uživatel nenalezen v tabulce uživatelů"));
        return false;
    }
    // aparametrs is public and may have another length, while setArray is told 100 rows by 2. The
    // copy is brought to 200 values and the object's own list stays as it is.
    QList<Value> items = aparametrs;
    items.resize(kRows * 2, Value(false));
    SavedVars vars;
    vars.setArray(QStringLiteral("aparametrs"), items, kRows, 2);
    return users::writeUser(*users, row->recno,
                            {{memoField(cApplication).toLatin1().constData(), Value(vars.serialize())}}, nullptr);
}

}  // namespace dufo

namespace dufo {

void nacti_prava_a_parametry(AppState& app)
{
    app.osecurity = std::make_shared<security>(500);
    // security looks the row up by user_id, parametrs by logged_user; both must be set before the
    // restore calls.
    app.osecurity->logged_user = app.osecurity->user_id = app.uz_cislo;
    app.osecurity->cApplication = QStringLiteral("Dufo");
    // The rights come first: this call opens UZIVATEL if it is closed, which the parameters'
    // restore does not do.
    app.osecurity->restore_from_memo(app);
    app.oparametrs = std::make_shared<parametrs>();
    app.oparametrs->logged_user = app.uz_cislo;
    app.oparametrs->cApplication = QStringLiteral("p_dufo");
    app.oparametrs->restore_from_memo(app);
}

bool uloz_parametry(AppState& app, const QString& aktiv_f, qint64 aktiv_p)
{
    // Opening happens here because save_to_mem works on an open table; without oparametrs the
    // table is not touched.
    if (!app.oparametrs || !openUsers(app, true))
        return false;
    app.oparametrs->setSlot(1, 1, Value(aktiv_f));
    app.oparametrs->setSlot(1, 2, Value(Decimal(aktiv_p)));
    return app.oparametrs->save_to_mem(app);
}

}  // namespace dufo

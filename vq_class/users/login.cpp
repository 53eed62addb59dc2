/*
 * Signs a user in against the UZIVATEL table and keeps the result in the application state and in
 * LOGIN.CFG. login drives the path: it opens the table, repairs an old structure, restores the
 * last name and number, has a first administrator created when there are no users, and hands a
 * SignIn to the window. The uz_ variables first carry the defaults SignIn starts from and take the
 * signed-in user after the window reports success. The table must be open for the lookups and
 * closed around the structure repair. zaloz_prvniho_spravce finds the table by its alias in the
 * same session.
 */
#include "vq_class/users/login.h"

#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/value/runtime.h"
#include "platform/value/savedvars.h"
#include "vq_class/app_state.h"
#include "vq_class/users/password.h"
#include "vq_class/users/signin.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

#include <QDir>

namespace dufo::users {

namespace {

const QString kAlias = QStringLiteral("UZIVATEL");

// Twenty blanks, the width rt::padr gives a restored or signed-in name, so uz_jmeno has one width
// in both cases.
QString blankName() { return QString(20, QLatin1Char(' ')); }

// The area is looked up by alias on each call because login may close and reopen the table in
// between.
WorkArea* usersArea(AppState& app) { return app.vq->session().area(kAlias); }

bool openUsers(AppState& app, const QString& failureText)
{
    if (openTable(app, kAlias))
        return true;
    app.vq->oznam(failureText + QStringLiteral("#Soubor: ") + app.cappuziv);
    return false;
}

}  // namespace

QString loginCfgPath(const AppState& app) { return QDir(app.startFolder).filePath(QStringLiteral("LOGIN.CFG")); }

// A missing or unreadable file leaves both variables as they were, so the caller sets their
// defaults first. The two are checked separately: a bad number does not cost the name.
void restoreLoginCfg(AppState& app)
{
    SavedVars vars;
    if (app.startFolder.isEmpty() || !vars.read(loginCfgPath(app)))
        return;
    if (const auto* v = vars.var(QStringLiteral("UZ_JMENO")); v && !v->isArray() && v->value.type() == Value::Type::Text)
        app.uz_jmeno = rt::padr(v->value.text(), 20);
    if (const auto* v = vars.var(QStringLiteral("UZ_CISLO")); v && !v->isArray() && v->value.isNumeric()) {
        const Decimal n = v->value.number();
        // The range is tested before the fraction is cut: 12.7 gives 12, while 100000 and -1 leave
        // uz_cislo unchanged.
        if (n >= Decimal(0) && n <= Decimal(99999))
            app.uz_cislo = n.trunc().toInt64();
    }
}

bool saveLoginCfg(const AppState& app)
{
    SavedVars vars;
    vars.set(QStringLiteral("UZ_CISLO"), Value(Decimal(app.uz_cislo)));
    vars.set(QStringLiteral("UZ_JMENO"), Value(app.uz_jmeno));
    vars.set(QStringLiteral("UZ_DATUM"), Value(app.uz_datum));
    vars.set(QStringLiteral("UZ_HESLO"), Value(QString(10, QLatin1Char(' '))));
    return vars.write(loginCfgPath(app));
}

bool login(AppState& app, LoginWindows& windows)
{
    // 1-2: the table, repaired when its structure is older than the sign-in needs
    if (!openUsers(app, QStringLiteral("Pravděpodobně nejste správně připojeni na síť (1)")))
        return false;
    if (!users::hasCurrentStructure(*usersArea(app))) {
        // The tables are closed before the repair, and again after it so that openUsers starts on
        // the changed structure. If either closing fails, the sign-in ends.
        if (!app.vq->closeAllReported(app.vq->session(), QStringLiteral("LOGIN")))
            return false;
        oprstru(*app.vq, kAlias);
        if (!app.vq->closeAllReported(app.vq->session(), QStringLiteral("LOGIN")))
            return false;
        if (!openUsers(app, QStringLiteral("Pravděpodobně nejste správně připojeni na síť (2)")))
            return false;
    }
    // The reference is taken after the possible repair, since closing the tables would make an
    // earlier one stale.
    WorkArea& users = *usersArea(app);

    // 3: the last sign-in's name and number
    app.uz_jmeno = blankName();
    app.uz_cislo = 0;
    restoreLoginCfg(app);
    // The date starts as today; the UZ_DATUM that saveLoginCfg writes is not read back.
    app.uz_datum = QDate::currentDate();

    if (hasNoUsers(users)) {
        if (!windows.prvniSpravce(app))
            return false;
        // The new administrator replaces whatever name and number LOGIN.CFG gave, so the window
        // starts with user 1.
        if (auto first = findByNumber(users, 1)) {
            app.uz_jmeno = rt::padr(first->jmeno, 20);
            app.uz_cislo = 1;
        }
    }

    // 4: the first user without a name has no password
    if (app.uz_jmeno.trimmed().isEmpty()) {
        const auto row = findByName(users, QString());
        // The hint to just press ENTER is shown when the row has neither a plain password nor a
        // hash; with either one, ENTER alone would not do.
        if (row && row->heslo.isEmpty() && row->hash.isEmpty())
            app.vq->zprava({QStringLiteral("Jméno ani heslo není vyplněno, jen potvrďte klávesou ENTER.\n\n\n"
                                           "Pokud nechcete, aby se toto hlášení zobrazovalo,\n"
                                           "vyplňte v nastavení uživatelů a právech přístupu jméno\n"
                                           "nebo zadejte heslo v nabídce SPRÁVA / Změna hesla."),
                            QStringLiteral("Upozornění"), ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    }

    // 5-6
    const QString caption = app.vq->fmtext.isEmpty() ? app.msgcap : app.vq->fmtext;
    // SignIn copies the name, number and date in its constructor, so the uz_ variables must be
    // final by now.
    SignIn signIn(app, users, caption);
    if (!windows.fm_login(signIn))
        return false;
    app.uz_jmeno = rt::padr(signIn.name(), 20);
    app.uz_cislo = signIn.number();
    app.uz_datum = signIn.date.isValid() ? signIn.date : QDate::currentDate();
    // The result is not used: a failed write does not undo the sign-in.
    saveLoginCfg(app);
    return true;
}

bool zaloz_prvniho_spravce(AppState& app, const QString& name, const QString& password, const QString& repeat)
{
    auto refuse = [&](const QString& text) {
        app.vq->warning(text, QStringLiteral("První správce"));
        return false;
    };
    WorkArea* users = usersArea(app);
    if (!users)
        return refuse(QStringLiteral("Soubor 'UZIVATEL' není otevřen."));
    // The table is tested here as well as in login, so a direct call cannot add a second user
    // number 1.
    if (!hasNoUsers(*users))
        return refuse(QStringLiteral("V souboru uživatelů už jsou zapsáni uživatelé."));
    const QString jmeno = name.trimmed();
    if (jmeno.isEmpty())
        return refuse(QStringLiteral("Vyplňte jméno správce."));
    // The limit applies to the trimmed name and equals the 20 characters to which login pads
    // uz_jmeno.
    if (jmeno.size() > 20)
        return refuse(QStringLiteral("Jméno správce může mít nejvýše 20 znaků."));
    if (normalPassword(password) != normalPassword(repeat))
        return refuse(QStringLiteral("Heslo nebylo zadáno 2x stejně."));
    const auto record = hashPassword(password);
    // Failure is nullopt; an empty password gives an empty record, which passes this test.
    if (!record)
        return refuse(QStringLiteral("Heslo se nepodařilo zašifrovat."));
    QString error;
    if (!appendUser(*users, 1, jmeno, true, *record, &error))
        return refuse(QStringLiteral("Správce se nepodařilo zapsat: ") + error);
    return true;
}

}  // namespace dufo::users

/*
 * Holds the logic of the sign-in dialog over the open users table: who is selected, whether the
 * password fits and how many attempts remain. select fills selected_ from a number or a name,
 * checkSelected verifies the password for that record, and useAttempt counts failures from the
 * name box, the password box and the button in one counter. A password cannot match until a user
 * is selected.
 */
#include "vq_class/users/signin.h"

#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

namespace dufo::users {

SignIn::SignIn(AppState& app, WorkArea& users, const QString& caption)
    : app_(app), users_(users), caption_(caption), name_(app.uz_jmeno), number_(app.uz_cislo)
{
    date = app.uz_datum.isValid() ? app.uz_datum : QDate::currentDate();
    // A cancelled user is not preselected, though the name still shows.
    if (auto row = findByName(users_, name_); row && !row->zrusen)
        selected_ = row->recno;
}

QString SignIn::numberText() const
{
    return number_ ? rt::padl(QString::number(number_), 5) : QString();
}

bool SignIn::select(const QString& text)
{
    // The selection is cleared first, so a refused text leaves nobody selected while name_ and
    // number_ keep their former values.
    selected_ = 0;
    const Decimal n = rt::val(text);
    // A text with a nonzero numeric value is looked up as a user number, any other as a name.
    if (!n.isZero()) {
        const auto row = findByNumber(users_, n.toInt64());
        if (!row)
            return false;
        selected_ = row->recno;
        name_ = rt::rtrim(row->jmeno);
        number_ = row->cislo;
        return true;
    }
    const auto row = findByName(users_, text);
    if (!row || row->zrusen)
        return false;
    selected_ = row->recno;
    name_ = text;
    number_ = row->cislo;
    return true;
}

bool SignIn::kontrola_hesla(const QString& text) { return select(text); }

bool SignIn::checkSelected(const QString& password)
{
    if (selected_ <= 0)
        return false;
    // The row is read again, so a user cancelled since the selection is refused.
    const auto row = readUser(users_, selected_);
    if (!row || row->zrusen)
        return false;
    QString writeError;
    const bool ok = checkPassword(users_, selected_, password, &writeError);
    // A failed conversion is reported but does not change the result of the password check.
    if (!writeError.isEmpty())
        app_.vq->chyba(0, QStringLiteral("Převod hesla uživatele %1 se nezdařil: %2").arg(row->cislo).arg(writeError));
    return ok;
}

bool SignIn::useAttempt()
{
    if (attempts_ > 0)
        --attempts_;
    // Starting from 5, the fifth failure brings the counter to 0 and returns true.
    return attempts_ <= 0;
}

SignIn::NameAnswer SignIn::leaveName(const QString& text)
{
    if (select(text))
        return {true, false};
    app_.vq->zprava({QStringLiteral("Neznámý uživatel"), caption_, ui::Icon::Exclamation, ui::Buttons::Ok,
                     ui::Answer::Ok});
    return {false, useAttempt()};
}

bool SignIn::leavePassword(const QString& password)
{
    if (checkSelected(password))
        return false;
    return useAttempt();
}

SignIn::Result SignIn::prihlasit(const QString& password)
{
    // The two boxes may have used up the attempts already; then even a correct password closes the
    // dialog.
    if (attempts_ <= 0)
        return Result::Close;
    if (checkSelected(password))
        return Result::SignedIn;
    app_.vq->zprava({QStringLiteral("Chybné jméno uživatele nebo heslo."), caption_, ui::Icon::Stop,
                     ui::Buttons::Ok, ui::Answer::Ok});
    return useAttempt() ? Result::Close : Result::Stay;
}

}  // namespace dufo::users

/*
 * Runs the user administration over the table UZIVATEL: it opens the table, decides which window
 * the signed-in user gets, and carries out the edits made there. pravap owns the outer frame of
 * toolbar, open and close, while uzivatele repeats the administrator check itself because it can
 * also be called directly. UzivateleSprava looks the table up anew in each method and needs it
 * open; its edits reach the row through the locked write of user_table. Loading another user's
 * rights changes the shared osecurity object, so it has to be followed by the call that restores
 * the signed-in user's.
 */
#include "vq_class/users/uzivatele.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/users/security.h"
#include "vq_class/users/sprava.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

const QString kAlias = QStringLiteral("UZIVATEL");

void toolbar(const RepairShell& shell, bool on)
{
    if (shell.enableToolbar)
        shell.enableToolbar(on);
    if (on && shell.refreshToolbar)
        shell.refreshToolbar();
}

void writeFailed(AppState& app, const QString& why)
{
    app.vq->zprava({QStringLiteral("Změnu se nepodařilo zapsat do souboru 'UZIVATEL'.\n") + why,
                    QStringLiteral("Uživatelé"), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
}

}  // namespace

bool pravap(AppState& app, UzivateleWindows& windows, const RepairShell& shell)
{
    // Tested before the toolbar is disabled, so this refusal has nothing to undo.
    if (shell.posledni && shell.posledni() > 0) {
        app.vq->zprava({QStringLiteral("Nejprve uzavřete všechny okna aplikace !"), app.msgcap, ui::Icon::Information,
                        ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    toolbar(shell, false);
    app.vq->datses = 1;
    if (!openTable(app, kAlias)) {
        toolbar(shell, true);
        return false;
    }
    WorkArea* users = app.vq->session().area(kAlias);
    const auto own = users::findByNumber(*users, app.uz_cislo);
    // A dismissed administrator is treated like an ordinary user. The lookup returns dismissed
    // rows, hence the separate test of zrusen.
    if (own && own->admin && !own->zrusen) {
        uzivatele(app, windows);
    } else {
        // frmprava shows the current row, so the area is put on the user's own one. Without such a
        // row it goes one past the last record, for example to 13 in a table of 12, so that nobody
        // else's row is current.
        if (own)
            users->go(own->recno);
        else
            users->go(qint64(users->recordCount()) + 1);
        windows.frmprava(app, false);
    }
    // The result of pravap is that of the close, not of the windows. The toolbar is enabled again
    // before a failed close is reported.
    const bool closed = app.vq->session().close(kAlias);
    toolbar(shell, true);
    if (!closed)
        app.vq->chyba(1105, app.vq->session().lastError(), kAlias);
    return closed;
}

bool uzivatele(AppState& app, UzivateleWindows& windows, const QString& rightsWindow)
{
    if (!smi_spravovat(app, Sprava::Uzivatele))
        return false;
    DataSession& s = app.vq->session();
    const int remembered = s.currentSlot();
    if (!openTable(app, kAlias))
        return false;
    s.area(kAlias)->goTop();
    // A blank name stands for the default rights window. The table stays open after the window
    // closes; pravap closes it, and any other caller has to do so itself.
    windows.fm_uziv(app, rightsWindow.trimmed().isEmpty() ? QStringLiteral("frmprava") : rightsWindow);
    s.select(remembered);
    return true;
}

UzivateleSprava::UzivateleSprava(AppState& app) : app_(app) {}

WorkArea* UzivateleSprava::users() const { return app_.vq->session().area(kAlias); }

std::optional<qint64> UzivateleSprava::vloz()
{
    WorkArea* a = users();
    if (!a)
        return std::nullopt;
    const auto answer = app_.vq->zprava({QStringLiteral("Vložit nového uživatele ?"), QStringLiteral("Vložení uživatele"),
                                         ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
    if (answer != ui::Answer::Yes)
        return std::nullopt;
    // The number is only a proposal and nothing is reserved, which is why pridej tests it again.
    // With 12 as the highest live number it proposes 13.
    return users::highestNumber(*a) + 1;
}

bool UzivateleSprava::pridej(qint64 cislo)
{
    WorkArea* a = users();
    // Accepts 1 to 99999. A number held by a deleted row counts as free, since findByNumber skips
    // such rows.
    if (!a || cislo <= 0 || cislo > 99999 || users::findByNumber(*a, cislo))
        return false;
    QString error;
    if (!users::appendUser(*a, cislo, QString(), false, QString(), &error)) {
        writeFailed(app_, error);
        return false;
    }
    return true;
}

bool UzivateleSprava::zrusHeslo(qint64 recno)
{
    WorkArea* a = users();
    const auto row = a ? users::readUser(*a, recno) : std::nullopt;
    if (!row)
        return false;
    const auto answer = app_.vq->zprava({QStringLiteral("Zrušit heslo u uživatele ") + row->jmeno.trimmed() + QStringLiteral(" ?"),
                                         QStringLiteral("Uživatelé"), ui::Icon::Question, ui::Buttons::YesNo,
                                         ui::Answer::Yes});
    if (answer != ui::Answer::Yes)
        return false;
    QString error;
    // Both fields must be emptied: a JM_HESLO left in place would be turned into a new JM_HASH by
    // the next password check, and the old password would work again.
    if (!users::writeUser(*a, recno, {{"JM_HESLO", Value(QString())}, {"JM_HASH", Value(QString())}}, &error)) {
        writeFailed(app_, error);
        return false;
    }
    return true;
}

bool UzivateleSprava::write(qint64 recno, const char* field, const Value& v)
{
    WorkArea* a = users();
    if (!a)
        return false;
    QString error;
    if (!users::writeUser(*a, recno, {{field, v}}, &error)) {
        writeFailed(app_, error);
        return false;
    }
    return true;
}

bool UzivateleSprava::nastavJmeno(qint64 recno, const QString& jmeno) { return write(recno, "JM_UZIV", Value(jmeno.left(20))); }
bool UzivateleSprava::nastavAdmin(qint64 recno, bool admin) { return write(recno, "ADMIN", Value(admin)); }
bool UzivateleSprava::nastavZrusen(qint64 recno, bool zrusen) { return write(recno, "JM_ZRUSEN", Value(zrusen)); }

void UzivateleSprava::nactiPrava(qint64 recno)
{
    WorkArea* a = users();
    const auto row = a ? users::readUser(*a, recno) : std::nullopt;
    if (!row || !app_.osecurity)
        return;
    // Rights are looked up by the user's number, not by the record number, so the row has to be
    // read first.
    app_.osecurity->user_id = row->cislo;
    app_.osecurity->restore_from_memo(app_);
    // Puts the area back on the edited row, wherever loading the rights has left it.
    a->go(recno);
}

void UzivateleSprava::obnovPravaPrihlaseneho()
{
    if (!app_.osecurity)
        return;
    app_.osecurity->user_id = app_.osecurity->logged_user;
    app_.osecurity->restore_from_memo(app_);
}

}  // namespace dufo

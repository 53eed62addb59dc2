/*
 * Changes the password of the signed-in user. zmenheslo opens the users table, lets the dialog
 * collect three texts, passes them to ulozeni_hesla and shows its result, then restores the table
 * and the selected slot to what they were. ulozeni_hesla works only on a table that is already
 * open and reports through a code and a text, without showing anything itself.
 */
#include "vq_class/users/zheslo.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/users/password.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

namespace dufo::users {

namespace {

const QString kAlias = QStringLiteral("UZIVATEL");
const QString kCaption = QStringLiteral("Změna hesla");

}  // namespace

HesloVysledek ulozeni_hesla(AppState& app, const QString& puvodni, const QString& nove, const QString& znovu)
{
    WorkArea* users = app.vq->session().area(kAlias);
    if (!users)
        return {kNeotevren, QStringLiteral("Soubor 'UZIVATEL' není otevřen.")};
    const QString jmeno = app.uz_jmeno.trimmed();
    std::optional<UserRow> row;
    const qint64 count = users->recordCount();
    // Number and name must both match, so the loop goes on past a row that has the number but
    // another name. The deleted flag is read after readUser because that call makes r the current
    // record.
    for (qint64 r = 1; r <= count && !row; ++r) {
        auto candidate = readUser(*users, r);
        const auto deleted = users->isDeleted();
        if (candidate && !(deleted && *deleted) && candidate->cislo == app.uz_cislo
            && candidate->jmeno.trimmed().compare(jmeno, Qt::CaseInsensitive) == 0)
            row = candidate;
    }
    if (!row)
        return {kNenalezen, QStringLiteral("Aktuální uživatel nebyl nalezen v souboru 'UZIVATEL'.")};
    // This may already write to the row, converting an older record, even if a later step refuses
    // the change.
    if (!checkPassword(*users, row->recno, puvodni))
        return {kSpatnePuvodni, QStringLiteral("Nesprávně zadané původní heslo.")};
    // Compared in the normalized form, so differences that normalPassword removes do not count as
    // a mismatch.
    if (normalPassword(nove) != normalPassword(znovu))
        return {kNeshoda, QStringLiteral("Nové heslo nebylo zadáno 2x stejně.")};
    QString error;
    if (!storePassword(*users, row->recno, nove, &error))
        return {kZapisSelhal, QStringLiteral("Nové heslo se nepodařilo zapsat do souboru 'UZIVATEL'.\n") + error};
    return {kHesloUlozeno, QString()};
}

void ukaz_vysledek_hesla(AppState& app, const HesloVysledek& result)
{
    if (result.code == kHesloUlozeno)
        app.vq->zprava({QStringLiteral("Bylo uloženo nové heslo."), kCaption, ui::Icon::Information, ui::Buttons::Ok,
                        ui::Answer::Ok});
    else
        app.vq->zprava({result.text + QStringLiteral("\n\nHeslo nebylo změněno."), kCaption, ui::Icon::Stop,
                        ui::Buttons::Ok, ui::Answer::Ok});
}

bool zmenheslo(AppState& app, ZmenaHeslaWindow& window)
{
    app.vq->datses = 1;
    DataSession& s = app.vq->session();
    const int remembered = s.currentSlot();
    // Must be asked before openTable, after which the table is open in either case.
    const bool wasOpen = s.area(kAlias) != nullptr;
    if (!openTable(app, kAlias)) {
        app.vq->oznam(QStringLiteral("Pravděpodobně nejste správně připojeni na síť"));
        s.select(remembered);
        return false;
    }
    QString puvodni, nove, znovu;
    if (window.fm_zheslo(app, puvodni, nove, znovu))
        ukaz_vysledek_hesla(app, ulozeni_hesla(app, puvodni, nove, znovu));
    // A table that was open before the call stays open, and this then counts as success. A
    // cancelled dialog comes through here too and gives true if the close succeeds.
    const bool closed = wasOpen || s.close(kAlias);
    s.select(remembered);
    if (!closed)
        app.vq->chyba(1105, s.lastError(), kAlias);
    return closed;
}

}  // namespace dufo::users

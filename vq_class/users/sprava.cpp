/*
 * Decides who may run the administration choices and puts that gate before the two repairs.
 * je_admin reads the flag from the users file, and smi_spravovat adds the message shown on
 * refusal. sprava_opravas and sprava_opravai call smi_spravovat first and start the repair once it
 * agrees. pravo_pristupu gives the answer as a level without a message, and spravaProgramu turns a
 * program name into the choice it belongs to.
 */
#include "vq_class/users/sprava.h"

#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "records/uzivatel.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <utility>

namespace dufo {

using UzivF = rec::UZIVATEL::F;

QString nazevSpravy(Sprava what)
{
    // There is no default branch, so a compiler can warn when a new choice has no name here.
    switch (what) {
    case Sprava::OpravaStruktur: return QStringLiteral("Oprava struktur");
    case Sprava::Reindexace: return QStringLiteral("Reindexace souborů");
    case Sprava::Zaloha: return QStringLiteral("Záloha dat");
    case Sprava::Obnova: return QStringLiteral("Obnova dat ze zálohy");
    case Sprava::Precislovani: return QStringLiteral("Přečíslování pracovníka");
    case Sprava::EditorMzdovehoListu: return QStringLiteral("Úprava mzdového listu");
    case Sprava::NastaveniProgramu: return QStringLiteral("Nastavení programu");
    case Sprava::Uzivatele: return QStringLiteral("Uživatelé");
    case Sprava::RocniHodnoty: return QStringLiteral("Hodnoty pro rok");
    case Sprava::VzdalenaPodpora: return QStringLiteral("Vzdálená podpora");
    case Sprava::KontrolaVerze: return QStringLiteral("Kontrola nové verze");
    case Sprava::DalsiCesty: return QStringLiteral("Nastavení dalších cest");
    case Sprava::OpravaAntivirus: return QStringLiteral("Oprava dat pro program Antivirus");
    }
    return QString();
}

std::optional<Sprava> spravaProgramu(const QString& name)
{
    static const std::pair<const char*, Sprava> gates[] = {
        {"pravap", Sprava::Uzivatele},       {"opravas", Sprava::OpravaStruktur},
        {"opravai", Sprava::Reindexace},     {"zuloz", Sprava::Zaloha},
        {"zobnov", Sprava::Obnova},          {"stahni_tv", Sprava::VzdalenaPodpora},
        {"aktual", Sprava::KontrolaVerze},   {"opr_anti", Sprava::OpravaAntivirus},
        {"pk2025", Sprava::RocniHodnoty},
    };
    // " OPRAVAS " becomes "opravas" and gives OpravaStruktur. The names in the table must be lower
    // case, or they would not match the lowered key.
    const QString key = name.trimmed().toLower();
    for (const auto& [n, what] : gates)
        if (key == QLatin1String(n))
            return what;
    return std::nullopt;
}

// The file is opened separately and read-only, so the check does not depend on UZIVATEL being open
// in the session and does not move its current record. It is read on each call, so a changed flag
// counts without a new sign-in. A file that cannot be opened means no.
bool je_admin(const AppState& app)
{
    // Without a signed-in user the search must not start, as a row with number 0 would match
    // uz_cislo 0.
    if (app.uz_cislo <= 0 || app.cappuziv.isEmpty())
        return false;
    const auto path = paths::resolveExisting(app.cappuziv, app.startFolder, QStringLiteral("dbf"));
    if (!path)
        return false;
    TableOptions options;
    options.readOnly = true;
    auto table = Table::open(*path, options);
    if (!table)
        return false;
    const int cislo = table->fieldIndex(UzivF::jm_cislo);
    const int admin = table->fieldIndex(UzivF::admin);
    const int zrusen = table->fieldIndex(UzivF::jm_zrusen);
    // The number and ADMIN columns are required; a table without the cancelled column is accepted,
    // and its users count as not cancelled.
    if (cislo < 0 || admin < 0)
        return false;
    const std::uint32_t count = table->recordCount();
    // Record numbers run from 1 to count, inclusive.
    for (std::uint32_t r = 1; r <= count; ++r) {
        const auto deleted = table->isDeleted(r);
        // A row whose deletion mark cannot be read is skipped like a deleted one.
        if (!deleted || *deleted)
            continue;
        const auto n = table->value(r, cislo);
        if (!n || !n->isNumeric() || n->number().toInt64() != app.uz_cislo)
            continue;
        // the first live row of the number decides, as in the sign-in
        const auto a = table->value(r, admin);
        const auto z = zrusen >= 0 ? table->value(r, zrusen) : std::optional<Value>();
        // The search ends here even when the answer is no: if two live rows have number 7 and the
        // first lacks ADMIN, the second is not looked at.
        return a && a->logical() && !(z && z->logical());
    }
    return false;
}

bool smi_spravovat(AppState& app, Sprava what)
{
    if (je_admin(app))
        return true;
    app.vq->zprava({QStringLiteral("Volbu „%1“ smí spustit jen správce programu.\n"
                                   "Příznak Správce nastavuje správce v nabídce SPRÁVA / Uživatelé.")
                        .arg(nazevSpravy(what)),
                    app.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return false;
}

// Just the program settings depend on the administrator flag, with 2 for an administrator and 1
// for others; any other right gives 2.
int pravo_pristupu(const AppState& app, int right)
{
    if (right == kPravoNastaveniProgramu)
        return je_admin(app) ? 2 : 1;
    return 2;
}

}  // namespace dufo

namespace dufo {

// nullopt means the user was refused and has seen the message; otherwise the repair's own report
// comes back.
std::optional<RepairReport> sprava_opravas(AppState& app, int kind, const RepairShell& shell)
{
    if (!smi_spravovat(app, Sprava::OpravaStruktur))
        return std::nullopt;
    return opravas(app, kind, shell);
}

std::optional<RepairReport> sprava_opravai(AppState& app, const RepairShell& shell)
{
    // The gate comes before opravai, so a refused user leaves the files untouched by it.
    if (!smi_spravovat(app, Sprava::Reindexace))
        return std::nullopt;
    return opravai(app, shell);
}

}  // namespace dufo

/*
 * Reads the single settings row PRG_NAST at start-up, decides what the start-up sequence must ask
 * or show, and writes back the running version. Each public routine that needs the table opens it,
 * works on the first row and closes it again, so the table is not left open between calls.
 */
#include "shell/startup/program_settings.h"

#include "dictionary/soubory.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

const QString kAlias = QStringLiteral("PRG_NAST");

// PRG_NAST of the settings folder, opened shared when the file exists; null otherwise.
WorkArea* openPrgNast(AppState& app)
{
    // A missing file gives null before any attempt to open it, which callers treat as nothing to
    // check.
    if (!paths::resolveExisting(tableFile(app, kAlias), app.startFolder, QStringLiteral("dbf")))
        return nullptr;
    if (!openTable(app, kAlias))
        return nullptr;
    return app.vq->session().area(kAlias);
}

// A field that cannot be read becomes an empty Value, so an incomplete table structure does not
// stop the checks.
Value field(WorkArea& a, const char* name)
{
    return a.value(QString::fromLatin1(name)).value_or(Value());
}

}  // namespace

QString settingsStructureText()
{
    return QStringLiteral("Proveďte OPRAVU STRUKTUR NASTAVENÍ PROGRAMU\nv nabídce SPRÁVA.");
}

bool updateCheckDue(int aktual, const QDate& lastCheck, const QDate& today)
{
    int limit = 0;
    switch (aktual) {
    case 1: limit = 0; break;
    case 2: limit = 6; break;
    case 3: limit = 29; break;
    default: return false;
    }
    // With aktual 2 and a last check on 1 March, 7 March is 6 days later and not due, 8 March is 7
    // days later and due. A last check after today is not due either.
    return lastCheck.isNull() || lastCheck.daysTo(today) > limit;
}

ProgramSettingsCheck checkProgramSettings(AppState& app, const QDate& today)
{
    ProgramSettingsCheck out;
    WorkArea* a = openPrgNast(app);
    if (!a)
        return out;
    a->goTop();
    // An empty table has nothing to check, but it is open by now and must be closed, as on the
    // later ways out.
    if (a->eof()) {
        app.vq->closeReported(app.vq->session(), kAlias, QStringLiteral("PRG_NAST"));
        return out;
    }
    const QString stored = field(*a, "VERZE").text().trimmed();
    const qint64 storedNumber = trverze(stored);
    const qint64 running = trverze(app.vq_verze);
    if (field(*a, "K_VERZI").logical() && storedNumber > running) {
        const ui::Answer answer = app.vq->zprava(
            {QStringLiteral("SPOUŠTÍTE STARŠÍ VERZI PROGRAMU!\n\nMůže dotít ke ztrátě některých dat.\n"
                            "Dříve spouštěná verze: ")
                 + stored + QStringLiteral("\nPrávě spouštěná verze: ") + app.vq_verze,
             QStringLiteral("POZOR !!!"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
        if (answer != ui::Answer::Yes) {
            app.vq->closeReported(app.vq->session(), kAlias, QStringLiteral("PRG_NAST"));
            out.goOn = false;
            return out;
        }
    }
    // The version is only ever raised. A user who agrees to run an older copy leaves the higher
    // number stored, so with K_VERZI the question returns at the next start.
    if (storedNumber < running)
        a->replace(QStringLiteral("VERZE"), Value(app.vq_verze));
    app.nast_eml_prg = field(*a, "EML_PRG").text().trimmed();
    app.nast_eml_chyby = field(*a, "EML_CHYBY").logical();
    const Value stru = field(*a, "STRU_NAST");
    // A structure version that is not a number counts as outdated.
    out.structureDue = !stru.isNumeric() || stru.number() < Decimal(VERZE_NASTAVENI);
    const Value aktual = field(*a, "AKTUAL");
    if (aktual.isNumeric())
        out.updateDue = updateCheckDue(int(aktual.number().toInt64()), field(*a, "POSL_AKT").date(), today);
    app.vq->closeReported(app.vq->session(), kAlias, QStringLiteral("PRG_NAST"));
    return out;
}

bool recordUpdateCheck(AppState& app, const QDate& today)
{
    WorkArea* a = openPrgNast(app);
    if (!a)
        return false;
    a->goTop();
    const bool ok = !a->eof() && a->replace(QStringLiteral("POSL_AKT"), Value(today));
    // Closing stands before && ok so that it also happens when the write failed.
    return app.vq->closeReported(app.vq->session(), kAlias, QStringLiteral("PRG_NAST")) && ok;
}

}  // namespace dufo

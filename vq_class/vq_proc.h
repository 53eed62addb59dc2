#pragma once
// The service object vq: the one object through which windows and programs open their tables,
// ask questions, show messages and write the error log.

#include "platform/ui/dialogs.h"
#include "platform/value/value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace dufo {

struct AppState;
class DataSession;
namespace search { class Prompt; }

// What stands in for an automation object (a spreadsheet program, a mail client ...): the
// platform layer registers factories under programmatic identifiers.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
};
using AutomationFactory = std::function<std::shared_ptr<AutomationObject>()>;

class vq_proc {
public:
    explicit vq_proc(AppState& app);

    // --- properties
    int datses = 1;
    QString fmtext = QStringLiteral("VQ-Dufo");
    QString fmikona = QStringLiteral("VIROR.ico");
    QString hlpole = QStringLiteral("XX_XX");
    Value hlhodnota;
    // The search (hledej, vq_class/search): its outcome, its options and the dialog that asks
    // for the value (the program's fm_hledej; a scripted one in tests).
    bool hledani_nasel = false;
    bool hledej_dle_pocatku = false;
    bool hledani_bez_diakritiky = false;
    bool Vypni_hlaseni_hledani = false;
    bool Messagebox_Hledani = false;
    search::Prompt* hledejDialog = nullptr;
    QString f_alias, f_path;
    QString f_index[11];
    int f_pocpol = 0;
    int opravtyp = 0;
    // Developer switch: grids offer no column chooser and keep no saved layout.
    bool xx_vyvoj_pr = false;

    // --- tables and data sessions
    // Opens `file` under `alias` in data session datses (see vq_proc.cpp for the rules). The
    // compound index always opens with the table, so `index` changes nothing. True when the alias
    // is open afterwards.
    bool use(const QString& alias, const QString& file, bool index = false, bool exclusive = false,
             bool noupdate = false, bool again = false);
    // A number that names an existing data session makes it the session of the object's table
    // operations; anything else is refused with a message and datses keeps its value.
    bool nastavds(const Value& number);
    int vratds() const { return datses; }
    // The session datses (session 1 when that number does not exist).
    DataSession& session();
    // Closes a work area (every work area) of `session`. A close that fails, a buffered row that
    // could not be written, is shown through chyba under `program`; false then.
    bool closeReported(DataSession& session, const QString& alias, const QString& program);
    bool closeAllReported(DataSession& session, const QString& program);

    // --- automation replacements
    static void registerAutomation(const QString& progid, AutomationFactory factory);
    // The object registered under `progid` (trimmed, any case), or null (the runtime's empty text).
    std::shared_ptr<AutomationObject> exist(const QString& progid);

    // The caption hook: the text itself ("?????" for a null text); switches exact comparison on
    // in the current data session.
    QString tx(const QString& text);

    // --- messages
    // A Yes/No question; true only for Yes. No is the default unless yesDefault.
    // A null text asks "Sdělení nebylo specifikováno". The text goes through tx, then "#" breaks lines.
    bool jistota(const QString& text = QString(), bool yesDefault = false);
    void oznam(const QString& text = QString());
    // A message box of the caller's own (its caption, icon and buttons), as every subsystem shows
    // them; the text is shown as given.
    ui::Answer zprava(const ui::MessageBox& box);
    // The message boxes that most subsystems show: the text as given, under `caption` or, when
    // that is null, the program's caption msgcap; OK the one button. info with the information
    // icon, warning with the exclamation mark, stop with the stop sign, message with `icon`.
    void info(const QString& text, const QString& caption = QString());
    void warning(const QString& text, const QString& caption = QString());
    void stop(const QString& text, const QString& caption = QString());
    void message(const QString& text, ui::Icon icon, const QString& caption = QString());
    // A Yes/No question with the exclamation mark, No the default; true only for Yes.
    bool ask(const QString& text, const QString& caption = QString());
    // A Yes/No question with the question mark, Yes the default; true only for Yes.
    bool question(const QString& text, const QString& caption = QString());
    // The wait window: a text until cleared (empty text) or, with ms > 0, for that long.
    void wait(const QString& text, int ms = 0);
    // The progress window; with cancellable the user may stop the work, which the caller learns
    // from progressCancelled() between its steps.
    void progressStart(const QString& title, bool cancellable = false) { dialogs().progressStart(title, cancellable); }
    void progress(int percent, const QString& text) { dialogs().progress(percent, text); }
    void progressEnd() { dialogs().progressEnd(); }
    bool progressCancelled() { return dialogs().progressCancelled(); }
    // The question for a file to write (the save dialog); empty when the user cancelled.
    QString saveFile(const ui::SaveQuestion& question) { return dialogs().saveFile(question); }

    // --- the error and audit log
    // Appends the event entry to "chyby.!!!" in the start folder and a row to chyby.dbf when that
    // table is found; with show, the error window follows and its answer is logged. Number 1539 is
    // ignored. A null text or program is logged as "Hlášení nepředáno". Texts are logged as
    // given: a caller never puts a secret (a password field's value) into them.
    void chyba(int number, const QString& text = QString(), const QString& program = QString(),
               bool show = false);

    // The clock of the log (tests set it).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    AppState& app() { return app_; }

private:
    ui::Dialogs& dialogs();
    QString prepare(const QString& text);
    void appendLogText(const QString& entry);
    void appendLogRow(const QDateTime& at, int number, const QString& text, const QString& program);

    AppState& app_;
    std::function<QDateTime()> clock_;
};

// The text of one event entry of "chyby.!!!" without its leading CR LF.
QString logEventEntry(const QDateTime& at, int number, const QString& text, const QString& program);
// The 20-character stamp "DD.MM.YYYY-HH:MM:SS ".
QString logStamp(const QDateTime& at);

// The service object's use under a plain name.
bool vquse(AppState& app, const QString& alias, const QString& file, bool index = false,
           bool exclusive = false, bool noupdate = false, bool again = false);

// How openTable opens a table: the modes of vq_proc::use, and where a company table is looked for.
struct TableOpen {
    QString alias{};           // the table's name when empty
    bool exclusive = false;
    bool noupdate = false;     // read-only (exclusive wins)
    bool again = false;        // a second opening of a table already open in the session
    // A company table is looked for by its bare name in the start folder, then along the search
    // path (the work folder, then the company folder); with inCompanyFolder in ccfcis alone.
    bool inCompanyFolder = false;
};

// The file of a system table as vq_proc::use takes it, from the folder the data dictionary gives
// it: FIRMY and PRG_NAST the settings folder (ccfnas + name), UZIVATEL the users path cappuziv,
// every other table the company folder (ccfcis + name, or the bare name along the search path).
QString tableFile(const AppState& app, const QString& table, bool inCompanyFolder = false);

// Opens system table `table` (see tableFile) through the service object's use, in its data
// session; true when the alias is open afterwards (an alias already open answers true at once).
bool openTable(AppState& app, const QString& table, const TableOpen& how = {});

}  // namespace dufo

// The service object vq.
#include "vq_class/vq_proc.h"

#include "dictionary/soubory.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"

#include <QDir>
#include <QFile>

#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace dufo {

namespace {

const QString kNotGiven = QStringLiteral("Hlášení nepředáno");
const QString kNoText = QStringLiteral("Sdělení nebylo specifikováno");
constexpr int kTriggerFailed = 1539;

}  // namespace


QString logStamp(const QDateTime& at)
{
    return rt::padr(at.toString(QStringLiteral("dd.MM.yyyy-HH:mm:ss")), 20);
}

QString logEventEntry(const QDateTime& at, int number, const QString& text, const QString& program)
{
    return logStamp(at) + QStringLiteral("Chyba:") + rt::str(Decimal(number), 5) + QStringLiteral(" - ") + text
        + QStringLiteral(" PROGRAM: ") + program;
}

vq_proc::vq_proc(AppState& app) : app_(app), clock_([] { return QDateTime::currentDateTime(); }) {}

ui::Dialogs& vq_proc::dialogs()
{
    static ui::ScriptedDialogs silent;  // before the program set its dialogs: nothing is shown
    return app_.dialogs ? *app_.dialogs : silent;
}

QString vq_proc::tx(const QString& text)
{
    session().settings().exact = true;
    if (text.isNull())
        return QStringLiteral("?????");
    return text;
}

DataSession& vq_proc::session()
{
    if (datses >= 1)
        if (DataSession* s = app_.sessions->session(datses))
            return *s;
    return app_.sessions->defaultSession();
}

bool vq_proc::nastavds(const Value& number)
{
    const QString caption = QStringLiteral("Chyba v metodě: vq_proc.nastavds");
    if (!number.isNumeric()) {
        dialogs().message({QStringLiteral("Číslo datové seance musí být numerická hodnota"), caption,
                           ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    const Decimal n = number.number();
    const bool whole = n == n.trunc() && n >= Decimal(1) && n <= Decimal(std::numeric_limits<int>::max());
    if (!whole || !app_.sessions->session(int(n.toInt64()))) {
        dialogs().message({QStringLiteral("Datová seance číslo %1 neexistuje").arg(n.toString()), caption,
                           ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    datses = int(n.toInt64());
    return true;
}

namespace {

std::map<QString, AutomationFactory>& automationRegistry()
{
    static std::map<QString, AutomationFactory> registry;
    return registry;
}

bool hasFolder(const QString& file)
{
    return file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'));
}

}  // namespace

void vq_proc::registerAutomation(const QString& progid, AutomationFactory factory)
{
    automationRegistry()[progid.trimmed().toUpper()] = std::move(factory);
}

std::shared_ptr<AutomationObject> vq_proc::exist(const QString& progid)
{
    const auto it = automationRegistry().find(progid.trimmed().toUpper());
    if (it == automationRegistry().end() || !it->second)
        return nullptr;
    return it->second();
}

// use: an alias already open answers true at once, whatever file or modes are asked for. A name
// without a folder is looked for in the start folder, then along the search path; a name with a
// folder is taken from the start folder. The table opens in the lowest free slot, which becomes
// current: exclusive (also with noupdate: exclusive wins); else read-only; else shared (again
// allows a second opening of a table already open in the session). A failure is logged through
// chyba without an error window, the message names the file, and the free slot stays current.
bool vq_proc::use(const QString& alias, const QString& file, bool index, bool exclusive, bool noupdate,
                  bool again)
{
    Q_UNUSED(index);
    DataSession& s = session();
    if (s.area(alias))
        return true;

    QStringList folders;
    if (!app_.startFolder.isEmpty())
        folders << app_.startFolder;
    if (!hasFolder(file))
        folders << app_.searchPath;
    std::optional<QString> path;
    for (const QString& f : folders) {
        if (f.isEmpty())
            continue;
        if ((path = paths::resolveExisting(file, f, QStringLiteral("dbf"))))
            break;
    }
    if (!path && folders.isEmpty())
        path = paths::resolveExisting(file, QString(), QStringLiteral("dbf"));

    WorkArea* area = nullptr;
    if (path) {
        UseOptions o;
        o.alias = alias;
        o.share = exclusive ? ShareMode::Exclusive : ShareMode::Shared;
        o.readOnly = !exclusive && noupdate;
        o.again = again;
        area = s.use(*path, o);
        if (!area)
            chyba(1705, s.lastError());
    } else {
        chyba(1, QStringLiteral("Soubor %1 neexistuje.").arg(file));
    }
    if (!area) {
        s.select(s.lowestFreeSlot());
        dialogs().message({QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  ") + file.toUpper()
                               + QStringLiteral("\nZkuste to za chvíli."),
                           QStringLiteral("Upozornění"), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    return true;
}

bool vquse(AppState& app, const QString& alias, const QString& file, bool index, bool exclusive,
           bool noupdate, bool again)
{
    return app.vq->use(alias, file, index, exclusive, noupdate, again);
}

QString tableFile(const AppState& app, const QString& table, bool inCompanyFolder)
{
    const TableEntry* entry = soubory(table);
    switch (entry ? entry->folder : Folder::Company) {
    case Folder::Settings:
        return settingsFile(app, table);
    case Folder::Users:
        return app.cappuziv;
    case Folder::Company:
        break;
    }
    return inCompanyFolder ? companyFile(app, table) : table;
}

bool openTable(AppState& app, const QString& table, const TableOpen& how)
{
    return app.vq->use(how.alias.isEmpty() ? table : how.alias, tableFile(app, table, how.inCompanyFolder), false,
                       how.exclusive, how.noupdate, how.again);
}

QString vq_proc::prepare(const QString& text)
{
    QString t = tx(text.isNull() ? kNoText : text);
    t.replace(QLatin1Char('#'), QLatin1Char('\n'));
    return t;
}

bool vq_proc::jistota(const QString& text, bool yesDefault)
{
    ui::MessageBox box{prepare(text), fmtext, ui::Icon::Question, ui::Buttons::YesNo,
                       yesDefault ? ui::Answer::Yes : ui::Answer::No};
    return dialogs().message(box) == ui::Answer::Yes;
}

void vq_proc::oznam(const QString& text)
{
    dialogs().message({prepare(text), fmtext, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

ui::Answer vq_proc::zprava(const ui::MessageBox& box)
{
    return dialogs().message(box);
}

void vq_proc::message(const QString& text, ui::Icon icon, const QString& caption)
{
    dialogs().message({text, caption.isNull() ? app_.msgcap : caption, icon, ui::Buttons::Ok, ui::Answer::Ok});
}

void vq_proc::info(const QString& text, const QString& caption)
{
    message(text, ui::Icon::Information, caption);
}

void vq_proc::warning(const QString& text, const QString& caption)
{
    message(text, ui::Icon::Exclamation, caption);
}

void vq_proc::stop(const QString& text, const QString& caption)
{
    message(text, ui::Icon::Stop, caption);
}

bool vq_proc::ask(const QString& text, const QString& caption)
{
    return dialogs().message({text, caption.isNull() ? app_.msgcap : caption, ui::Icon::Exclamation,
                              ui::Buttons::YesNo, ui::Answer::No})
        == ui::Answer::Yes;
}

bool vq_proc::question(const QString& text, const QString& caption)
{
    return dialogs().message({text, caption.isNull() ? app_.msgcap : caption, ui::Icon::Question,
                              ui::Buttons::YesNo, ui::Answer::Yes})
        == ui::Answer::Yes;
}

void vq_proc::wait(const QString& text, int ms)
{
    if (ms > 0)
        dialogs().waitFor(text, ms);
    else
        dialogs().wait(text);
}

void vq_proc::appendLogText(const QString& entry)
{
    if (app_.startFolder.isEmpty())
        return;
    const QString path = QDir(app_.startFolder).filePath(QStringLiteral("chyby.!!!"));
    const QByteArray bytes = QByteArrayLiteral("\r\n") + encode(entry, CodePage::Windows1250);
    // One write with O_APPEND, so that entries of several workstations never interleave.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
}

void vq_proc::appendLogRow(const QDateTime& at, int number, const QString& text, const QString& program)
{
    QStringList folders{app_.startFolder};
    folders << app_.searchPath;
    std::optional<QString> path;
    for (const QString& f : folders) {
        if (f.isEmpty())
            continue;
        path = paths::resolveExisting(QStringLiteral("chyby.dbf"), f);
        if (path)
            break;
    }
    if (!path)
        return;
    TableOptions options;
    options.locks = LockOptions{3, 300};
    auto table = Table::open(*path, options);
    if (!table)
        return;
    FieldValues values;
    auto put = [&](const char* name, const Value& v, char wantType = 0) {
        const int i = table->fieldIndex(QString::fromLatin1(name));
        if (i < 0)
            return;
        if (wantType && table->fields().at(i).type != wantType)
            return;
        values.emplace_back(i, v);
    };
    put("DATUM", at);
    put("CISLO", Decimal(number));
    put("TEXT", text);
    put("PROGRAM", program);
    put("UZIVATEL", Decimal(app_.uz_cislo));
    put("VERZE", app_.vq_verze, 'C');
    if (!table->append(values)) {
        // A value the table cannot hold (a narrow field): keep at least the row with what fits.
        values.erase(std::remove_if(values.begin(), values.end(),
                                    [&](const auto& p) { return table->fields().at(p.first).type == 'N'; }),
                     values.end());
        table->append(values);
    }
    // the log of errors is kept as far as the disk lets it: the error itself was reported
    static_cast<void>(table->close());
}

bool vq_proc::closeReported(DataSession& session, const QString& alias, const QString& program)
{
    if (session.close(alias))
        return true;
    chyba(1105, session.lastError(), program + u'/' + alias, true);
    return false;
}

bool vq_proc::closeAllReported(DataSession& session, const QString& program)
{
    if (session.closeAll())
        return true;
    chyba(1105, session.lastError(), program, true);
    return false;
}

void vq_proc::chyba(int number, const QString& text, const QString& program, bool show)
{
    if (number == kTriggerFailed)
        return;
    const QString t = text.isNull() ? kNotGiven : text;
    const QString p = program.isNull() ? kNotGiven : program;
    const QDateTime at = clock_();
    appendLogText(logEventEntry(at, number, t, p));
    appendLogRow(at, number, t, p);
    if (!show)
        return;
    ui::ErrorReport report;
    report.caption = fmtext;
    report.number = number;
    report.text = t.trimmed();
    report.program = p.trimmed();
    report.mailAddress = app_.nast_eml_prg;
    report.programCode = app_.nast_eml_program;
    report.version = app_.vq_verze;
    report.iconFile = app_.startFolder.isEmpty() ? QString() : app_.startFolder + u'/' + fmikona;
    const ui::ErrorChoice choice = dialogs().errorWindow(report);
    if (choice == ui::ErrorChoice::Quit) {
        appendLogText(logStamp(clock_()) + QStringLiteral("PROGRAM UKONČEN"));
        // every window is asked first; one that refuses keeps the program running
        if (app_.konec && !app_.konec())
            return;
        app_.quitRequested = true;
        for (int id : app_.sessions->ids())
            if (DataSession* s = app_.sessions->session(id))
                static_cast<void>(s->closeAll());  // the error window itself: nothing left to tell
        if (app_.quit)
            app_.quit();
    } else {
        appendLogText(logStamp(clock_()) + QStringLiteral("POKRAČOVÁNÍ V PROGRAMU"));
    }
}

}  // namespace dufo

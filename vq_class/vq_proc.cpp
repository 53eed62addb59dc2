#include "vq_class/vq_proc.h"

#include "platform/codepage/codepage.h"
#include "platform/table/dbf.h"
#include "platform/table/paths.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace dufo {

namespace {

const QString kNotGiven = QStringLiteral("Hlášení nepředáno");
const QString kNoText = QStringLiteral("Sdělení nebylo specifikováno");
constexpr int kTriggerFailed = 1539;

}  // namespace

QString tx(const QString& text)
{
    if (text.isNull())
        return QStringLiteral("?????");
    return text;
}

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

QString vq_proc::prepare(const QString& text) const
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

void vq_proc::registerSecret(const QString& secret)
{
    if (!secret.isEmpty() && !secrets_.contains(secret))
        secrets_ << secret;
}

QString vq_proc::maskSecrets(QString text) const
{
    for (const QString& s : secrets_)
        text.replace(s, QStringLiteral("*****"));
    return text;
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
    OpenMode mode;
    mode.openLock = LockOptions{3, 300};
    auto table = DbfFile::open(*path, mode);
    if (!table)
        return;
    table->setLockOptions(LockOptions{3, 300});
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
    table->close();
}

void vq_proc::chyba(int number, const QString& text, const QString& program, bool show)
{
    if (number == kTriggerFailed)
        return;
    const QString t = maskSecrets(text.isNull() ? kNotGiven : text);
    const QString p = maskSecrets(program.isNull() ? kNotGiven : program);
    const QDateTime at = clock_();
    appendLogText(logEventEntry(at, number, t, p));
    appendLogRow(at, number, t, p);
    if (!show)
        return;
    ui::ErrorReport report{fmtext, number, t.trimmed(), p.trimmed(), app_.nast_eml_prg};
    const ui::ErrorChoice choice = dialogs().errorWindow(report);
    if (choice == ui::ErrorChoice::Quit) {
        appendLogText(logStamp(clock_()) + QStringLiteral("PROGRAM UKONČEN"));
        app_.quitRequested = true;
    } else {
        appendLogText(logStamp(clock_()) + QStringLiteral("POKRAČOVÁNÍ V PROGRAMU"));
    }
}

}  // namespace dufo

#pragma once
// The service object vq: the one object through which windows and programs open their tables,
// ask questions, show messages and write the error log.

#include "platform/ui/dialogs.h"
#include "platform/value/value.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace dufo {

struct AppState;

class vq_proc {
public:
    explicit vq_proc(AppState& app);

    // --- properties
    int datses = 1;
    QString fmtext = QStringLiteral("VQ-Dufo");
    QString fmikona = QStringLiteral("VIROR.ico");
    QString hlpole = QStringLiteral("XX_XX");
    Value hlhodnota;
    QString f_alias, f_path;
    QString f_index[11];
    int f_pocpol = 0;
    int opravtyp = 0;

    // --- messages
    // A Yes/No question; true only for Yes. No is the default unless yesDefault.
    // A null text asks "Sdělení nebylo specifikováno". The text goes through tx, then "#" breaks lines.
    bool jistota(const QString& text = QString(), bool yesDefault = false);
    void oznam(const QString& text = QString());

    // --- the error and audit log
    // Appends the event entry to "chyby.!!!" in the start folder and a row to chyby.dbf when that
    // table is found; with show, the error window follows and its answer is logged. Number 1539 is
    // ignored. A null text or program is logged as "Hlášení nepředáno". Registered secrets are
    // masked in every text that is logged or shown.
    void chyba(int number, const QString& text = QString(), const QString& program = QString(),
               bool show = false);
    // A value that must never reach the log (passwords); empty values are ignored.
    void registerSecret(const QString& secret);
    QString maskSecrets(QString text) const;

    // The clock of the log (tests set it).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    AppState& app() { return app_; }

private:
    ui::Dialogs& dialogs();
    QString prepare(const QString& text) const;
    void appendLogText(const QString& entry);
    void appendLogRow(const QDateTime& at, int number, const QString& text, const QString& program);

    AppState& app_;
    QStringList secrets_;
    std::function<QDateTime()> clock_;
};

// The text of one event entry of "chyby.!!!" without its leading CR LF.
QString logEventEntry(const QDateTime& at, int number, const QString& text, const QString& program);
// The 20-character stamp "DD.MM.YYYY-HH:MM:SS ".
QString logStamp(const QDateTime& at);

// The caption hook: the text itself ("?????" for a non-text, a null QString here).
// Also switches exact comparison on in the current data session (see tx in vq_proc.cpp).
QString tx(const QString& text);

}  // namespace dufo

// The hand-over to the user's mail program.
#include "platform/mail/mail_program.h"

#include <QFileInfo>
#include <QMutex>
#include <QProcess>

namespace dufo::mail {

namespace {

QMutex programLock;
QString& programName()
{
    static QString name = QStringLiteral("xdg-email");
    return name;
}

}  // namespace

QString mailProgram()
{
    QMutexLocker lock(&programLock);
    return programName();
}

void setMailProgram(const QString& program)
{
    QMutexLocker lock(&programLock);
    programName() = program.isEmpty() ? QStringLiteral("xdg-email") : program;
}

std::optional<QStringList> mailProgramArguments(const Message& m, QString* error)
{
    auto fail = [error](const QString& text) -> std::optional<QStringList> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (!headerValueSafe(m.to) || !headerValueSafe(m.cc) || !headerValueSafe(m.subject))
        return fail(QStringLiteral("Hlavička zprávy nesmí obsahovat konec řádku."));
    const auto to = addressList(m.to);
    const auto cc = addressList(m.cc);
    if (!to || !cc)
        return fail(QStringLiteral("Adresa příjemce není platná e-mailová adresa."));
    QStringList args{QStringLiteral("--utf8")};
    for (const QString& a : *cc)
        args << QStringLiteral("--cc") << a;
    if (!m.subject.isEmpty())
        args << QStringLiteral("--subject") << m.subject;
    if (!m.body.isEmpty())
        args << QStringLiteral("--body") << m.body;
    for (const QString& file : m.attachments) {
        const QFileInfo fi(file);
        if (!fi.isFile())
            return fail(QStringLiteral("Příloha %1 nebyla nalezena.").arg(file));
        args << QStringLiteral("--attach") << fi.absoluteFilePath();
    }
    // The addresses come last; none starts with "-", so none reads as an option.
    args += *to;
    return args;
}

bool handOver(const Message& message, QString* error)
{
    const auto args = mailProgramArguments(message, error);
    if (!args)
        return false;
    if (!QProcess::startDetached(mailProgram(), *args)) {
        if (error)
            *error = QStringLiteral("Poštovní program se nepodařilo spustit.");
        return false;
    }
    return true;
}

bool odesli_mail(const QString& address, const QString& subject, const QString& body, bool show)
{
    Q_UNUSED(show);
    Message m;
    m.to = address.trimmed();
    m.subject = subject;
    m.body = body;
    return handOver(m, nullptr);
}

}  // namespace dufo::mail

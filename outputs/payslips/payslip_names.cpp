/*
 * Makes the texts of a mailed payslip from an employee's data: the file name, the checked address
 * and the filled subject. The functions keep no state and do not depend on one another; each takes
 * plain values and returns a result. An address that is not accepted comes back as nullopt with a
 * reason meant to be shown to the user.
 */
#include "outputs/payslips/payslip_names.h"

#include "platform/mail/message.h"
#include "platform/mail/placeholders.h"
#include "routines/texts.h"


namespace dufo::outputs {

QString payslipBaseName(qint64 ccis, const QString& surname, int period)
{
    // Letters outside the table lose their marks as well; whatever is left that no file name
    // should hold is dropped.
    const QString plain = winnic(surname).normalized(QString::NormalizationForm_D);
    QString kept;
    for (const QChar c : plain) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '-')
            kept += c;
    }
    // Trimmed again after the cut, because character 20 can be a blank, which would otherwise
    // stand before the underscore.
    QString name = kept.trimmed().left(20).trimmed();
    return QStringLiteral("P_%1_%2_%3").arg(ccis).arg(name).arg(period);
}

std::optional<QString> singleAddress(const QString& email, QString* why)
{
    auto refuse = [why](const QString& reason) -> std::optional<QString> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString a = email.trimmed();
    if (a.isEmpty())
        return refuse(QStringLiteral("chybí e-mailová adresa"));
    // Tested before the address is parsed, so that a line break gets its own reason and not the
    // general one.
    if (!mail::headerValueSafe(a))
        return refuse(QStringLiteral("e-mailová adresa obsahuje zalomení řádku"));
    if (a.contains(QLatin1Char(',')) || a.contains(QLatin1Char(';')))
        return refuse(QStringLiteral("v poli e-mail je více adres"));
    const auto list = mail::addressList(a);
    // Comparing the parsed address with the whole text refuses anything around it, such as a
    // display name in front.
    if (!list || list->size() != 1 || list->first() != a || a.startsWith(QLatin1Char('-')))
        return refuse(QStringLiteral("e-mailová adresa není platná"));
    return a;
}

QString text_m(const QString& templ, const PomEml& row)
{
    // Returning nullopt for an unknown name leaves that placeholder as written.
    return mail::fillPlaceholders(templ, [&row](const QString& name) -> std::optional<QString> {
        const QString n = name.trimmed().toLower();
        if (n == u"dprac")
            return QString::number(row.dprac);
        if (n == u"email")
            return row.email.trimmed();
        if (n == u"prij")
            return row.prij.trimmed();
        if (n == u"jme")
            return row.jme.trimmed();
        if (n == u"obdobi")
            return QString::number(row.obdobi);
        return std::nullopt;
    });
}

}  // namespace dufo::outputs

/*
 * Splits an account text into prefix, number and bank code, and tells what is wrong with one
 * before it is used. splitAccount is lenient and reports nothing, giving zeros where it finds no
 * digits. accountFault checks characters and lengths first, then splits the text and runs the
 * weighted check on both parts, so its answer names the first fault met.
 */
#include "bank/ucet.h"

namespace dufo::bank {

namespace {

// The value of the leading digits after leading blanks; no digits give 0.
qint64 valueOf(QStringView text)
{
    qint64 v = 0;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    // Eighteen digits always fit a qint64, so a longer run is cut off there instead of
    // overflowing. Reading ends at the first other character: "12a3" gives 12.
    for (int digits = 0; i < text.size() && text[i].isDigit() && digits < 18; ++i, ++digits)
        v = v * 10 + text[i].digitValue();
    return v;
}

QString digitsOnly(QStringView text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

}  // namespace

Account splitAccount(const QString& text)
{
    Account a;
    const QString t = text.trimmed();
    if (t.size() < 9 || t[t.size() - 5] != QLatin1Char('/'))
        return a;
    // "19-2000145399/0800" gives bank code 800 here, as the leading zero is lost in the number;
    // the dash branch then gives prefix 19 and number 2000145399.
    a.kodBanky = static_cast<int>(valueOf(QStringView(t).right(4)));
    const QStringView rest = QStringView(t).left(t.size() - 5);
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        a.predcisli = valueOf(rest.left(dash));
        a.cislo = valueOf(digitsOnly(rest.mid(dash + 1)));
    } else if (rest.size() > 10) {
        // "192000145399/0800" has twelve digits before the slash: the last ten become the number
        // 2000145399 and the first two the prefix 19.
        const QString d = digitsOnly(rest);
        a.cislo = valueOf(QStringView(d).right(10));
        a.predcisli = valueOf(QStringView(d).left(d.size() - 10));
    } else {
        a.cislo = valueOf(rest);
    }
    return a;
}

bool checkDigitsOk(qint64 value, bool prefix)
{
    static const int number[10] = {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
    static const int head[6] = {10, 5, 8, 4, 2, 1};
    const int* w = prefix ? head : number;
    const int n = prefix ? 6 : 10;
    int sum = 0;
    for (int i = n - 1; i >= 0; --i) {
        // Weights are applied from the last digit backwards, so missing leading digits count as
        // zeros. Prefix 19 gives 9*1 + 1*2 = 11 and passes.
        sum += static_cast<int>(value % 10) * w[i];
        value /= 10;
    }
    // A remainder left in value means more digits than weights, which fails. Zero passes, so an
    // absent prefix is accepted and accountFault has to refuse a zero number itself.
    return value == 0 && sum % 11 == 0;
}

std::optional<QString> accountFault(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("chybí číslo účtu");
    for (QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('/'))
            return QStringLiteral("číslo účtu „%1“ obsahuje nepovolený znak").arg(t);
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    if (slash < 0 || t.size() - slash - 1 != 4 || t.count(QLatin1Char('/')) != 1)
        return QStringLiteral("číslo účtu „%1“ nemá kód banky o čtyřech číslicích").arg(t);
    const QStringView rest = QStringView(t).left(slash);
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    const QString prefix = dash >= 0 ? rest.left(dash).toString() : QString();
    const QString number = digitsOnly(dash >= 0 ? rest.mid(dash + 1) : rest);
    // Sixteen is six prefix digits plus ten number digits written without a dash; with a dash the
    // number alone may have ten.
    if (prefix.size() > 6 || number.size() > 16 ||  // without a dash the prefix may stand before the ten digits
        (dash >= 0 && number.size() > 10))
        return QStringLiteral("číslo účtu „%1“ je příliš dlouhé").arg(t);
    // The slash is known to be fifth from the end by now, so the split gives a zero bank code only
    // for a text under nine characters or for the code 0000.
    const Account a = splitAccount(t);
    if (a.kodBanky == 0 || t.size() < 9)
        return QStringLiteral("číslo účtu „%1“ není úplné").arg(t);
    if (a.cislo == 0)
        return QStringLiteral("číslo účtu „%1“ nemá číslo účtu").arg(t);
    if (!checkDigitsOk(a.predcisli, true))
        return QStringLiteral("předčíslí účtu „%1“ neodpovídá kontrole modulo 11").arg(t);
    if (!checkDigitsOk(a.cislo, false))
        return QStringLiteral("číslo účtu „%1“ neodpovídá kontrole modulo 11").arg(t);
    return std::nullopt;
}

}  // namespace dufo::bank

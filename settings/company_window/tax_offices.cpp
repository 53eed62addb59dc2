// The tax offices of the company settings.
#include "settings/company_window/tax_offices.h"

namespace dufo {

TaxOffice f_urad(const QString& name, int code, int regionalNumber)
{
    // Only the first three digits are kept: 2000 becomes "200x" and 2100 becomes "210x". The
    // blanks for 0 keep that hint as wide as the others.
    const QString digits = regionalNumber == 0 ? QStringLiteral("   ")
                                               : QString::number(regionalNumber).left(3);
    return {name, code, digits + QLatin1Char('x')};
}

const QList<TaxOffice>& fin_urady()
{
    // The order of the rows matters: their index is what taxOfficeRow returns and
    // taxOfficeHintText takes. The list is built once, on the first call, and the returned
    // reference stays valid afterwards.
    static const QList<TaxOffice> rows = {
        f_urad(QStringLiteral("Vyberte fin.úřad"), 0, 0),
        f_urad(QStringLiteral("Hlavní město Praha"), 451, 2000),
        f_urad(QStringLiteral("Středočeský kraj"), 452, 2100),
        f_urad(QStringLiteral("Jihočeský kraj"), 453, 2200),
        f_urad(QStringLiteral("Plzeňský kraj"), 454, 2300),
        f_urad(QStringLiteral("Karlovarský kraj"), 455, 2400),
        f_urad(QStringLiteral("Ústecký kraj"), 456, 2500),
        f_urad(QStringLiteral("Liberecký kraj"), 457, 2600),
        f_urad(QStringLiteral("Královéhradecký kraj"), 458, 2700),
        f_urad(QStringLiteral("Pardubický kraj"), 459, 2800),
        f_urad(QStringLiteral("Kraj Vysočina"), 460, 2900),
        f_urad(QStringLiteral("Jihomoravský kraj"), 461, 3000),
        f_urad(QStringLiteral("Olomoucký kraj"), 462, 3100),
        f_urad(QStringLiteral("Moravskoslezský kraj"), 463, 3200),
        f_urad(QStringLiteral("Zlínský kraj"), 464, 3300),
        f_urad(QStringLiteral("Specializovaný finanční úřad"), 13, 4000),
    };
    return rows;
}

int taxOfficeRow(int code)
{
    const QList<TaxOffice>& rows = fin_urady();
    // Code 451 gives row 1 and code 13 gives row 15. Code 0 finds the prompt in row 0, so -1 means
    // an unknown code and not an unset one.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].code == code)
            return i;
    return -1;
}

QString taxOfficeHintText(int row)
{
    const QList<TaxOffice>& rows = fin_urady();
    // A -1 from taxOfficeRow can be passed straight in and gives an empty text.
    if (row < 0 || row >= rows.size())
        return {};
    return QStringLiteral("Číslo územního pracoviště: ") + rows[row].hint;
}

}  // namespace dufo

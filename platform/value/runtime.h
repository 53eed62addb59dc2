#pragma once
// The runtime's text and number functions that stored keys, files and reports depend on.

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QString>
#include <QStringView>

namespace dufo::rt {

// STR(n, width, decimals): right-aligned, rounded half away to `decimals`; a number that does
// not fit shows as `width` asterisks. A value that fits only without its decimals loses them
// (the runtime's rule: STR(12345.67, 6, 2) = " 12346").
QString str(const Decimal& n, int width = 10, int decimals = 0);
// VAL: leading blanks, a sign, digits, one decimal separator ("." or ","), and stops at the first
// other character; blanks between digit groups are skipped ("1 000,50" = 1000.50). "" = 0.
Decimal val(QStringView text);

QString padl(const QString& s, int width, QChar fill = QLatin1Char(' '));  // cuts from the left when longer
QString padr(const QString& s, int width, QChar fill = QLatin1Char(' '));  // cuts from the right when longer
QString padc(const QString& s, int width, QChar fill = QLatin1Char(' '));
QString alltrim(const QString& s);
QString ltrim(const QString& s);
QString rtrim(const QString& s);
QString upper(const QString& s);    // Czech and Slovak letters included
QString lower(const QString& s);
QString replicate(const QString& s, int times);
QString space(int n);
QString substr(const QString& s, int start1, int length = -1);  // 1-based like SUBSTR
QString left(const QString& s, int n);
QString right(const QString& s, int n);
// The text with Czech and Slovak diacritics removed ("Žluťoučký kůň" -> "Zlutoucky kun").
QString withoutDiacritics(const QString& s);

// TRANSFORM with the picture masks the system uses: "999 999.99", "9 999 999", "99 999 999.99",
// "9999/99", "99.99.9999", "!" (upper case), "@Z" (blank when zero, may precede a mask, e.g.
// "@Z 999 999.99"), "@!" . In a numeric mask "9" is a digit, "." the decimal point (shown as a
// comma in the Czech setting when `czech`), blanks and other characters stay; a number too wide
// gives asterisks. Dates format as DD.MM.YYYY.
QString transform(const Value& v, const QString& picture, bool czech = true);

// SYS(2015): "_" and nine characters [0-9A-Z] made from the time; see the implementation
// for how it stays unique between processes and workstations.
QString uniqueName();

}  // namespace dufo::rt

#pragma once
// The one routine that turns data (a company's name, a period, an employee's name) into part of
// a file name: Czech diacritics removed (winnic), blanks become "_", and only ASCII letters,
// digits, "_" and "-" are kept, so that no separator, no ".." and no other character reaches a
// path. A text with nothing left gives "soubor".

#include <QString>

namespace dufo::authority {

QString safeFileName(const QString& text);

}  // namespace dufo::authority

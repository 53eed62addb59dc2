#pragma once
// The folders of the other programs' data, the one row of D_CESTY in the company folder.
// A stored folder may be written with "\" or "/", with or without a closing separator; it is
// read with "/" and found whatever the case of its names. A file of another program is found
// only directly inside its folder.

#include <QString>

#include <optional>

namespace dufo {
class DataSession;
}

namespace dufo::linecosting {

// The fields of D_CESTY, in the order of the table.
enum class Cesta { Orva, Torgel, PDbfs, PData, Volma, Karvelo, Dochazka, Dufovos };

// The field name of a folder ("ORVA", "P_DATA" ...).
QString cestaPole(Cesta c);

// The longest folder the table holds; a longer one is refused, never stored cut.
constexpr int maxDelkaCesty = 60;

// The stored folder of D_CESTY (open in the session under the alias D_CESTY), without
// surrounding blanks and with "/" as the separator; empty when not set, when the table is not
// open or has no row.
QString ulozenaCesta(DataSession& session, Cesta c);

// The existing folder that the stored one names (a relative one starts at `baseDir`); nullopt
// when it is not set or does not exist.
std::optional<QString> slozka(DataSession& session, Cesta c, const QString& baseDir = {});

// A table or file of another program in `folder` by its bare name ("CENIK.DBF", or "CENIK"
// with the suffix "dbf"), found regardless of case and never outside the folder; nullopt when
// the folder or the file is missing.
std::optional<QString> soubor(const QString& folder, const QString& fileName,
                              const QString& defaultSuffix = QStringLiteral("dbf"));

}  // namespace dufo::linecosting

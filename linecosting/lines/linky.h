#pragma once
// The production lines (LINKY): number lists of the sum lines, the marker of the customer
// module, and the save of a line's detail.

#include "platform/value/value.h"

#include <QList>
#include <QString>

#include <optional>

namespace dufo {
class WorkArea;
}

namespace dufo::linecosting {

// A number list: whole numbers separated by commas, blanks around a number allowed, a leading
// minus allowed; a blank text is the empty list. Anything else (an empty item, a trailing comma,
// another separator, a letter, a fraction) is no list: nullopt.
std::optional<QList<qint64>> ciselnySeznam(const QString& text);

// Whether KERU.CFG, the marker of the production-line costing, lies in the start folder.
bool keruCfg(const QString& startFolder);

// The detail of a line as its page lets it be changed (the cost account and the source of other
// revenue are shown only, and keep their stored values).
struct LinkaUdaje {
    QString nazev;
    QString u_vynosy;
    Value p_vynosy{Decimal(0)}, p_naklady{Decimal(0)};
    bool agentura = false;
    QString suma_linek, suma_nakl;
};

enum class UlozeniLinky { Ulozeno, SpatnaSumaLinek, SpatnaSumaNakl, Chyba };

// "Uložit" of a line: the name is written first; with the module the two sum lists are checked
// (the first invalid one stops the save, the name staying written) and then the module's
// fields are written. Without the module the row keeps its stored module fields.
UlozeniLinky ulozLinku(WorkArea& linky, const LinkaUdaje& u, bool keru);

// "Špatně zadaný výčet středisek !"
QString spatnyVycet();

}  // namespace dufo::linecosting

#pragma once
// What the certificate hub runs per certificate and year. Each button of the hub that prints a
// certificate names its kind; the kind's entries give the years they serve and the operation
// that computes the certificate and opens its dialog. A year no entry serves is refused with the
// kind's message. An entry without an operation is one whose certificate is not built into the
// program yet: the hub tells so instead of printing.
//
// The entries themselves live in one table, hubTable() (certificates/hub/ui/hub_table.cpp).

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace dufo::certificates {

class fmpotvrz_logic;

enum class Kind {
    Zdanitelne,  // "Pro daň z příjmů za rok (zálohy na DP ZČ):" by `rok`
    Srazkova,    // "Pro daň z příjmů  - srážková daň z DPP:" by `rok`
    UradPrace,   // "Pro úřad práce - pro dávky PvN:" by `rok`
    Cisty,       // "Hrubý a čistý měsíční výdělek:"
    Prumerny,    // "Průměrný hrubý a čistý měsíční výdělek:"
    Zapocet,     // "Potvrzení o zaměstnání (zápočtový list):"
    ExekuceCssz, // "Potvrzení exekucí pro ČSSZ"
};

// The operation of one entry: works on the hub's state and opens its dialogs over `parent`.
using HubOperation = std::function<void(fmpotvrz_logic& hub, QWidget* parent)>;

struct HubEntry {
    Kind kind;
    int firstYear;  // the years served, both included
    int lastYear;
    QString name;   // the operation's name ("potvrz09", "up_2020" ...)
    HubOperation run;  // empty: not built yet
};

inline constexpr int kAnyYear = 9999;

// The entry of `kind` serving `year`, or null.
const HubEntry* entryFor(const std::vector<HubEntry>& table, Kind kind, int year);

// The message of a year that no entry of `kind` serves.
QString refusal(Kind kind);
// Whether an employee must be chosen before the kind runs (the labour office asks itself).
bool needsEmployee(Kind kind);

// The notice of an entry whose operation is not built yet.
QString notBuilt(const HubEntry& entry);

}  // namespace dufo::certificates

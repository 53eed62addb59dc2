#pragma once
// The rules of the entry forms of the sick-pay items before 2009, without their windows: fmnem08
// (the rules of 2008, record object nemoc2008), fmslozkan (the rules of 2004, nemoc) and
// fmslozkanm (a small organisation: nemoc keeping only dates and days). One family with one set
// of inputs; the small-organisation form has a subset of them. The forms bind their inputs to the
// record object's properties and call these rules from their events.

#include "sickness/list/nemdata_list.h"

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

namespace dufo {
class DataSession;
struct AppState;
}  // namespace dufo

namespace dufo::sickness {

class nemoc;

// What sets the three forms apart.
struct EarlierFormKind {
    EntryForm form = EntryForm::Nem08;
    int lastComponent = 639;  // the components offered: 601 to this one
    QString banner;           // empty: none
    bool small = false;       // fmslozkanm: dates and days only
    bool fixesEnd = true;     // an end before the start: the end set back (fmnem08), else the start moved
    bool furtherBase = false; // the basis viewer's total counts the further base 497 (fmslozkan)
};
// Nem08, Slozkan or Slozkanm.
EarlierFormKind earlierFormKind(EntryForm form);

// The record object of the form: nemoc2008 for fmnem08, nemoc for the others (in
// small-organisation mode for fmslozkanm), a new item of the open period.
std::unique_ptr<nemoc> makeEarlierItem(AppState& app, DataSession& session, EntryForm form);

// A typed component taken without the picker: 601 to the form's last one.
bool inComponentRange(const EarlierFormKind& kind, int n);
// The picker's limit of the components ("601-639").
QString componentLimit(const EarlierFormKind& kind);

// Which inputs can be changed and which buttons work.
struct EarlierEditable {
    bool prac = true, slm = true, datod = true, datdo = true, cislo = true, ukon = true;
    bool pokrac = true, pokrd = true, hodp = true, zaplat = true, datzapl = true, datzod = true, datzdo = true;
    bool prum = true, castka = true;
    bool prepocty = true;  // "Přepočítat průměr", "Přepočítat podle průměru", "?"
    bool ulozit = true;
};
// The enabling rules (nastav) for the item in the open period `dobdz`: an item of another period
// can be looked at but not changed.
EarlierEditable nastav(const EarlierFormKind& kind, const nemoc& item, int dobdz);

// Leaving the first day: a start after the end moves the end to it.
void opustDatod(nemoc& item);
// Leaving the last day: an end before the start is set back to the start (true: the form says
// "Opravil jsem datum !"), or in the 2004 forms the start is moved to the end, silently.
bool opustDatdo(const EarlierFormKind& kind, nemoc& item);
// Entering an empty first or last day to pay: it takes the start, or the end, of the sickness.
void vstupDatzod(nemoc& item);
void vstupDatzdo(nemoc& item);
// Leaving the first day to pay: after "Zaplaceno již do:" it becomes the day after; an end of
// the range before it takes its value.
void opustDatzod(nemoc& item);
// Leaving the last day to pay: the first day to pay takes its value when it lay after it, or when
// "Zaplaceno již do:" reaches it.
void opustDatzdo(nemoc& item);
// Clearing the continuation box clears the days of the earlier sickness.
void zmenPokrac(nemoc& item);
// Hours worked on the first day, no more than the employee's daily hours.
void opustHodp(nemoc& item, const Decimal& dailyHours);

// The first day of the month the calendar shows for a date box limited to one month: the box's
// month, or the open period's when the box is empty.
QDate calendarMonth(const QDate& date, int dobdz);

// "Přepočítat průměr": a sickness begun before the open period that has an average keeps it
// ("Nemoc začala dříve, pokračuje se se stejným průměrem !"); otherwise, without an average or
// on Yes to "Přepočítat nový průměr ?", the average and the benefit are recomputed. True when
// they were.
bool prepocetPrumeru(AppState& app, nemoc& item, int dobdz);

// The employee's months behind an average as the basis viewer shows them, PRUM1 made anew in the
// session: from the month a year before the period of the item's first day (of its period when
// it has none) to the month before it; the days in employment less those of sickness benefit and
// unpaid leave, and the bases 495 (with 497 when the form counts the further base).
struct Basis {
    Decimal dny, castka;
};
Basis podkladyPrumeru(AppState& app, DataSession& session, const EarlierFormKind& kind, const nemoc& item);

// "Uložit": refused for an employee who is not in PRAC ("Neznámý pracovník."), for an agreement
// to perform work ("Pracovní poměr - 'Dohoda o provedení práce' - není nárok na nemocenskou";
// not in the small-organisation form) and without a component ("Nemáte vyplněné číslo položky
// !"); otherwise the item is recomputed from its used average and stored. The record number of
// the row written (recnX), 0 when nothing was stored; `missingComponent` tells the form to focus
// the component.
struct SaveResult {
    std::uint32_t recnX = 0;
    bool missingComponent = false;
};
SaveResult ulozPolozku(AppState& app, DataSession& session, const EarlierFormKind& kind, nemoc& item);

}  // namespace dufo::sickness

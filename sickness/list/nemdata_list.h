#pragma once
// The sick-note list's rows and rules. NEMDATAP is a copy of the sick-pay items (NEMDATA) taken
// when the list opens: every field of NEMDATA and PRECN, the number of the item's row in NEMDATA,
// through which the list edits and deletes. The list changes only where it saves, adds or deletes
// an item itself; what other workstations do shows when it is opened again.

#include <QDate>
#include <QString>
#include <optional>

namespace dufo {
class DataSession;
class WorkArea;
struct AppState;
}  // namespace dufo

namespace dufo::sickness {

inline const QString kNemdatap = QStringLiteral("NEMDATAP");
inline const QString kPrecn = QStringLiteral("PRECN");

// NEMDATAP made anew in the session: the live rows of NEMDATA (of employee `pracX` alone when it
// is not 0), in record order, unsorted; NEMDATA stays where it stood. Null when NEMDATA is not
// open or the copy cannot be made (`error` says why).
WorkArea* naplnNemdatap(DataSession& session, qint64 pracX, QString* error = nullptr);

// The filter "Aktuální" (on): only the items whose period DOBD is not below `obdobi`; off ("Vše"):
// every item. The list stands on its first row shown afterwards.
void filtrujAktualni(WorkArea& list, int obdobi, bool on);

// The entry form of an item, by the rules it falls under.
enum class EntryForm {
    Nem09,     // from 2009 (fmnem09)
    Slozkanm,  // before 2009 in a small organisation (fmslozkanm)
    Nem08,     // the rules of 2008 (fmnem08)
    Slozkan,   // the rules of 2004 (fmslozkan)
};

// A stored item's period and first day.
struct StoredItem {
    int dobd = 0;
    QDate datod;
};

// The form of a new item (no `item`) when the company's current period is `dobdz`, or of a
// stored item; `mala`: the company is a small organisation (DMALA). A stored item keeps the rules
// before 2009 when its period or its first day lies before 2009; an item without a first day goes
// by its period alone.
EntryForm entryFormFor(int dobdz, bool mala, const std::optional<StoredItem>& item = std::nullopt);

// The item that an entry form saved in row `recnX` of NEMDATA into the list: the list's row of
// that PRECN, or a new one, takes DOBD, DPRAC, DJMP, DSLM, DSLN, DATOD, DATDO and UKON of the
// stored row; the list stands on it. False (nothing changed) when `recnX` is 0 or not a row of
// NEMDATA.
bool zrcadli(DataSession& session, WorkArea& list, qint64 recnX);

// Deletes the list's current item (the delete button and Del). Nothing without a current row.
// An item of a period before the company's current one (DOBDZ of DOD) is refused with "Nemůžete
// mazat neschopnosti dřívějších období !"; otherwise "Opravdu chcete odstranit položku " with the
// component asks (No preselected), and Yes marks the item's row of NEMDATA deleted at once and
// takes the row out of the list. Only that period's row goes: the item's rows of other periods
// and its attachments stay. True when the item was deleted.
bool smazPolozku(AppState& app, DataSession& session, WorkArea& list);

}  // namespace dufo::sickness

#pragma once
// The entry forms of the rules of 2004, told by what sets them apart from fmnem08:
//   fmslozkan   the rules of 2004 (record object nemoc): components 601 to 650, the banner
//               "PLATÍ PRO NEMOCI Z ROKU 2007 !", the rate columns 25 %, 69 % and 69 %, an end
//               before the start moving the start, the basis viewer counting the further base;
//   fmslozkanm  a small organisation: the employee, the period, the component, the two dates,
//               "Doklad:", "Ukončeno v tomto období", "Pracovní úraz", "Uložit" and "Storno"; the
//               object keeps only the dates and the days.

#include "sickness/ui/fmnem08.h"

namespace dufo::sickness {

class fmslozkan : public fmnem08 {
    Q_OBJECT
public:
    explicit fmslozkan(AppState& app, QWidget* parent = nullptr);
};

class fmslozkanm : public fmnem08 {
    Q_OBJECT
public:
    explicit fmslozkanm(AppState& app, QWidget* parent = nullptr);
};

// The form of the rules before 2009 for `form` (Nem08, Slozkan or Slozkanm).
std::unique_ptr<fmnem08> makeEarlierForm(AppState& app, EntryForm form, QWidget* parent = nullptr);

}  // namespace dufo::sickness

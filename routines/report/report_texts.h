#pragma once
// The texts and labels routines (routines/texts.h) callable by name from report expressions:
//
//   VYPLTEXT()                       the describing text of the current pay row
//   CSLOVY(amount)                   the amount in words
//   NAZEVSL(n [, recap])             the name of a statistic row
//   NAZEVSL1(n [, recap])            the same in the wording of holidays in hours
//   PSLMP(type, n)                   the unit label of a component type (letter or number)
//   LSKU(base)                       the caption of a percentage's base kind
//   DPOM(cpom [, small])             the label of an employment type
//   DDAN(czdan [, long [, nonres]])  the label of the tax declaration
//   DRUHCIN(cpom)                    the activity code of the old social-insurance overview
//   PODTRH(n)                        the subtotal group of a component
//   VQ(amount [, n])                 a number as text
//   PROCENT(recno)                   shows the progress as the wait text, gives ""
//   WINNIC(value)                    a text without Czech diacritics, any other value unchanged
//   WHELP()                          does nothing, gives .T.
//
// Omitted flags are false. A .NULL. argument gives .NULL. (PROCENT: "" and nothing shown). A
// component or employment number is taken by its whole part.
//
// Two of them read a variable of the evaluation context by name at each call
// (expr::Context::variable): VYPLTEXT the caller's POCET_DNUM (DNUM of DOD when it is not a
// number), PROCENT the record count CCREC that the layout sets.

#include <QString>

namespace dufo {

class vq_proc;
namespace expr { class FunctionRegistry; }

// Adds the functions above to `registry`. VYPLTEXT reads the selected work area of the current
// data session of `vq` (the table a report walks) and SLM and DOD open there; PROCENT shows
// its text through `vq`. `vq` must outlive the registry. False and *error when a name is taken
// (the functions added before it stay).
bool registerReportTexts(expr::FunctionRegistry& registry, vq_proc& vq, QString* error = nullptr);

}  // namespace dufo

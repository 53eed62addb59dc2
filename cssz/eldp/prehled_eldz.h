#pragma once
// The year overview of insured months behind the layout r0eldz: one row per employee of the
// range with pay rows in the year, in the result set POM4 of the caller's data session (PRAC and
// ROKDATA open there, DOD for the order).
//   prac, jmeno ("surname first name"), cpom, dny (days of the employment inside the year),
//   vyldoby (excluded days), vymzakl (the year's assessment bases), m01 ... m12 ("X": the month
//   has no insured income), m13 ("X": no month of the year has).
// Only the employment kinds 0, 1, 2 and 9 are listed, by name when the company sorts by name,
// else by employee number.

#include <QString>

namespace dufo {
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::cssz {

// A component that marks its month as insured: 495, 610 to 630, 641, 642, 643, 645, 646.
bool pojistenyMesic(int component);

// POM4 made anew (an older one closed first) and filled; null when it could not be made.
WorkArea* prehledEldz(DataSession& session, int rok, qint64 prac1, qint64 prac2);

}  // namespace dufo::cssz

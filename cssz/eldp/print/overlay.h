#pragma once
// The overlay eldp10_2: the layout that prints the sheets of eldpt onto the authority's
// pre-printed form. It is made in memory from the shipped form eldp10 at each print: every
// field object of eldp10 is dropped, its texts, lines, boxes and bands stay, and the fields of
// overlayFields() are added with add_repo at the company's printer shifts. No layout file is
// written.

#include "cssz/eldp/print/add_repo.h"
#include "platform/report/layout.h"

#include <QString>
#include <vector>

namespace dufo::cssz::eldp {

// One printed field of the form: millimetres from the top left corner, its length, its
// expression over eldpt (and DOD) and its type ("C" or "N").
struct OverlayField {
    Decimal down;
    Decimal right;
    Decimal length;
    QString expression;
    QChar type = u'C';
};

// The fields in the order they are added: the heading, the insured person, the three activity
// lines (each placed whether filled or not), the sums, the employer and the two dates.
const std::vector<OverlayField>& overlayFields();

// eldp10_2 from eldp10.
report::Layout overlayLayout(const report::Layout& eldp10, const OverlayShift& shift);

}  // namespace dufo::cssz::eldp

#pragma once
// Address labels of the panel's period, three to a row: samolepky() prints them with the user's
// own layout SAMOLEPKY when it is on the search path, else with R1SAMOLEPKY.

#include <QString>

namespace dufo {
struct AppState;
class WorkArea;
}

namespace dufo::outputs {

class tiskv;

// A postcode as printed: five digits with a blank after the third ("110 00"); empty for 0.
QString pscText(qint64 psc);

// Whether the employee on the current row of `prac` takes his payslip by e-mail: PASKY_EML set
// and EMAIL one plain address (an address the mail would refuse gets him a printed payslip).
bool paskyEmailem(WorkArea& prac);

// The label rows POM in the panel's session from its VYPLATY and PRAC0 (both already built):
// one label per employee of the period in the panel's range, pay centre and sort, filled across
// three to a row. An employee of VYPLATY missing from PRAC0 is skipped with a message. False
// when the result sets are not there or the cursor cannot be made.
bool samolepky_pom(tiskv& panel);

// The layout name: "SAMOLEPKY" when the user's own file is found, else "R1SAMOLEPKY".
QString samolepkyLayout(const AppState& app);

// The button "Samolepky": the period through the panel, the rows, the print (dat1, dat2: the
// first and last day of the period). True when printed.
bool samolepky(tiskv& panel);

}  // namespace dufo::outputs

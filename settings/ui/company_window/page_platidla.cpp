// Page 5 "Platidla, text na ZL" of fminfo.
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace dufo::company {

// Builds the fifteen denomination boxes of DODM in a small grid, then the notice memo of DOD and
// two text rows.
QWidget* pagePlatidla(fminfo& w)
{
    Page p(w);
    p.full(new QLabel(QStringLiteral("Hodnoty platidel - vzestupně uspořádáno:")));
    auto* denominations = new QWidget;
    auto* grid = new QGridLayout(denominations);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 15; ++i) {
        // Field numbers start at 01 and the grid at 0: i = 8 gives DMINC09 in row 1, column 0.
        QLineEdit* box = p.f.text(denominations, QStringLiteral("DODM"), QStringLiteral("DMINC%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                  4, Shape::Decimal, 2);
        grid->addWidget(box, i / 8, i % 8);
    }
    // The boxes fill columns 0 to 7, so the empty column 8 takes the spare width and keeps them
    // together at the left.
    grid->setColumnStretch(8, 1);
    p.full(denominations);
    p.full(new QLabel(QStringLiteral("Text na zápočtový list - upozornění zaměstnace:")));
    QPlainTextEdit* notice = p.f.memo(p.page, QStringLiteral("DOD"), QStringLiteral("TX_ZL"));
    notice->setMinimumHeight(110);
    p.full(notice);
    p.row(QStringLiteral("Osoba zastupující společnost:"), {p.text(QStringLiteral("ZASTUPCE"), 50)});
    p.row(QStringLiteral("Zápis do OR:"), {p.text(QStringLiteral("ZAPIS_OR"), 80)});
    return p.done();
}

}  // namespace dufo::company

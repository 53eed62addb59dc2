// Page 7 "Hodnoty" of fminfo.
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace dufo::company {

// Builds the page of limits, minimum wages and child credits, with a small table of guaranteed pay
// at the end. The boxes are bound to DOD, so FieldControls loads them and stores what is typed.
// Two buttons hand over to the window: nastavit sets values by the period, and hodnoty2025 fills
// in the guaranteed pay and reloads the boxes. The table has a grid of its own inside one
// full-width row.
QWidget* pageHodnoty(fminfo& w)
{
    Page p(w);
    p.row(QStringLiteral("Výpočet nezabavitelné částky:"), {"Exekuce:"});
    // Spaced shows digit groups with a blank between them, as in 99 999; the other amounts on this
    // page have no grouping.
    p.row(QStringLiteral("Životní minimum:"), {p.text(QStringLiteral("EX_ZM"), 5, Shape::Spaced), "Normativní náklady na bydlení:",
                                               p.text(QStringLiteral("EX_NNB"), 5, Shape::Spaced)});
    p.row(QStringLiteral("Minimální měsíční mzda:"), {p.text(QStringLiteral("DMZDA"), 5, Shape::Digits), "(zdr.poj.)"});
    p.row(QStringLiteral("Minimální měsíční mzda k 1.1.:"), {p.text(QStringLiteral("DMZDAB"), 5, Shape::Digits), "(bonus)"});
    p.row(QStringLiteral("Min.měs.mzda pro roční zúčtování:"), {p.text(QStringLiteral("DMZDAR"), 5, Shape::Digits)});
    p.row(QStringLiteral("Minimální hodinová mzda:"), {p.text(QStringLiteral("DMZDAH"), 3, Shape::Decimal, 2)});
    p.row(QStringLiteral("Max.vym.zákl. pro pojistné - SP:"), {p.text(QStringLiteral("MAX_VZ"), 7, Shape::Digits)});
    QLineEdit* healthCap = p.text(QStringLiteral("MAX_VZ_ZP"), 7, Shape::Digits);
    // The box stays bound and shows the stored value, but the user cannot change it.
    healthCap->setReadOnly(true);
    p.row(QStringLiteral("Max.vym.zákl. pro pojistné - ZP:"), {healthCap, "(neuplatní se)"});
    p.row(QStringLiteral("Průměrná mzda:"), {p.text(QStringLiteral("PRUM_MZDA"), 7, Shape::Digits),
                                             "(všeob.vym.základ x přepoč.koeficient)"});
    p.row(QStringLiteral("Odečet ze základu ZP:"), {p.text(QStringLiteral("ZP_ODECET"), 7, Shape::Digits),
                                                    "(Pokud zaměstnavatel zaměstnává více než 50%  osob se zdrav.postižením)"});
    auto* set = new vq_commandbutton(QStringLiteral("Nastavit"));
    // Tab skips the button, but a mouse press still gives it the focus. The box being edited is
    // thereby left, and its value is in the buffer before the click is handled.
    set->setFocusPolicy(Qt::ClickFocus);
    set->setObjectName(QStringLiteral("cmdNastavit"));
    QObject::connect(set, &QPushButton::clicked, &w, &fminfo::nastavit);
    p.row(QStringLiteral("Měsíční - daňové zvýhodnění na děti: 1.dítě:"),
          {p.text(QStringLiteral("DZV_DITE1"), 4, Shape::Digits), "2.dítě:", p.text(QStringLiteral("DZV_DITE2"), 4, Shape::Digits),
           "3. a další dítě:", p.text(QStringLiteral("DZV_DITE3"), 4, Shape::Digits), set});
    p.row(QStringLiteral("Redukční hranice pro náhradu za nemoc:"),
          {"90%:", p.text(QStringLiteral("REDHR1"), 4, Shape::Decimal, 2), "60%:", p.text(QStringLiteral("REDHR2"), 4, Shape::Decimal, 2),
           "30%:", p.text(QStringLiteral("REDHR3"), 4, Shape::Decimal, 2)});
    p.full(new QLabel(QStringLiteral("Tabulka zaručeného platu (pouze veřej.sektor):")));
    // Strips made by row() do not line up with each other, so the two pay columns need a common
    // grid.
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    // Without margins the table starts at the same left edge as the rows above it.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("kč/měsíc"), table), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("kč/hod"), table), 0, 2);
    // The group number serves as the grid row, with row 0 taken by the headings, and as the end of
    // the field names. Group 2 goes to row 2 with the fields DMZAR2 and DMZARH2.
    for (int g = 1; g <= 4; ++g) {
        grid->addWidget(new QLabel(QStringLiteral("%1. skupina:").arg(g), table), g, 0);
        // FieldControls is called directly because Page::text would make the box a child of the
        // page instead of the table.
        grid->addWidget(p.f.text(table, QStringLiteral("DOD"), QStringLiteral("DMZAR%1").arg(g), 5, Shape::Digits), g, 1);
        grid->addWidget(p.f.text(table, QStringLiteral("DOD"), QStringLiteral("DMZARH%1").arg(g), 3, Shape::Decimal, 2), g, 2);
    }
    auto* preset = new vq_commandbutton(QStringLiteral("Nastavení hodnot pro rok 2025"), table);
    // Takes the focus on a click for the same reason as the button above, so a value still being
    // typed is stored before the preset runs.
    preset->setFocusPolicy(Qt::ClickFocus);
    preset->setObjectName(QStringLiteral("cmd2025"));
    QObject::connect(preset, &QPushButton::clicked, &w, &fminfo::hodnoty2025);
    grid->addWidget(preset, 1, 3, 1, 1, Qt::AlignLeft);
    // The empty column 4 takes the spare width, which keeps the pay columns and the button
    // together on the left.
    grid->setColumnStretch(4, 1);
    p.full(table);
    return p.done();
}

}  // namespace dufo::company

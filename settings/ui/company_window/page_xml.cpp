// Page 8 "XML" of fminfo.
#include "settings/company_window/tax_offices.h"
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"

#include <QComboBox>
#include <QLineEdit>

namespace dufo::company {

// Builds the rows for the XML reports: the taxpayer, the tax office, the signing person, the
// representative and the municipality. Fixed code lists go through p.f.choice, while the tax
// office list is filled from fin_urady() and stored by code. Picking an office also calls back
// into the window, which is why w is used here beyond the Page helper.
QWidget* pageXml(fminfo& w)
{
    Page p(w);
    const QString dod = QStringLiteral("DOD");
    p.heading(QStringLiteral("Nastavení textů pro hlášení ve tvaru XML na FÚ:"));
    p.row(QStringLiteral("Typ daňového subjektu:"),
          {p.f.choice(p.page, dod, QStringLiteral("XTYP_DS"), {QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("L"), QString()}),
           "P-právnická, F-fyzická, L-plátcova pokladna"});
    // The two lists run in parallel: the name at an index is shown for the code at the same index,
    // so both must be filled in the same pass and neither sorted nor filtered alone.
    QStringList names;
    QList<int> codes;
    for (const TaxOffice& o : fin_urady()) {
        names << o.name;
        codes << o.code;
    }
    QComboBox* office = p.f.codeChoice(p.page, dod, QStringLiteral("XC_UFO"), names, codes);
    // Qt emits activated only when the user picks an entry, not when code changes the selection,
    // so filling the box from stored data does not run taxOfficeChosen. With &w as the receiver,
    // the connection ends when the window is destroyed.
    QObject::connect(office, &QComboBox::activated, &w, &fminfo::taxOfficeChosen);
    p.row(QStringLiteral("Číslo finančního úřadu (kraj):"), {office});
    p.row(QStringLiteral("Č.úz.prac. FÚ:"), {p.text(QStringLiteral("XC_UFO_UP"), 4, Shape::Digits), p.text(QStringLiteral("XC_UFO_UPN"), 30)});
    p.row(QStringLiteral("PO:"), {"Název:", p.text(QStringLiteral("XPO_NAZEV"), 80)});
    p.row(QStringLiteral("FO:"), {"Příjmení:", p.text(QStringLiteral("XFO_PRI"), 30), "Jméno:", p.text(QStringLiteral("XFO_JME"), 20),
                                  "Titul:", p.text(QStringLiteral("XFO_TIT"), 10)});
    p.row(QStringLiteral("Osoba oprávněná k podpisu za daňový subjekt:"), {"(pro PO a zástupce - PO):"});
    p.row(QString(), {"Jméno:", p.text(QStringLiteral("XOPR_JME"), 20), "Přijímení:", p.text(QStringLiteral("XOPR_PRI"), 30)});
    p.row(QString(), {"Postavení:", p.text(QStringLiteral("XOPR_POST"), 40)});
    // Type and code are separate choices; nothing here ties the codes 1 to 7b to the chosen type.
    p.row(QStringLiteral("Zástupce:"),
          {"Typ:", p.f.choice(p.page, dod, QStringLiteral("XZAST_TYP"), {QStringLiteral("P"), QStringLiteral("F"), QString()}),
           "Kód zástupce:",
           p.f.choice(p.page, dod, QStringLiteral("XZAST_KOD"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4a"), QStringLiteral("4b"),
                       QStringLiteral("4c"), QStringLiteral("5a"), QStringLiteral("5b"), QStringLiteral("6a"), QStringLiteral("6b"),
                       QStringLiteral("7a"), QStringLiteral("7b")})});
    p.row(QStringLiteral("PO - název:"), {p.text(QStringLiteral("XZAST_NAZ"), 36), "IČO:", p.text(QStringLiteral("XZAST_IC"), 10)});
    p.row(QStringLiteral("FO - příjm.:"), {p.text(QStringLiteral("XZAST_PRI"), 30), "Jméno:", p.text(QStringLiteral("XZAST_JME"), 20)});
    p.row(QString(), {"Dat.nar.:", p.text(QStringLiteral("XZAST_DAT"), 10, Shape::Date), "Evid.číslo:",
                      p.text(QStringLiteral("XZAST_CIS"), 20)});
    p.row(QStringLiteral("Obec pro přílohu 1. vyúčtování:"), {"Kód:", p.text(QStringLiteral("XKOD_OBCE"), 7, Shape::Digits), "Název:",
                                                               p.text(QStringLiteral("XNAZ_OBCE"), 20)});
    p.row(QStringLiteral("Okres:"), {p.text(QStringLiteral("XNAZ_OKR"), 20)});
    return p.done();
}

}  // namespace dufo::company

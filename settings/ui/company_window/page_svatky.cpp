// Page 3 "Svátky, odbory, ISPV" of fminfo.
#include "settings/company_window/company_checks.h"
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"

#include <QLineEdit>

namespace dufo::company {

// Builds the holiday, union and ISPV rows in display order and attaches a text check to the three
// boxes that hold lists. A box that needs a tooltip or a check is made first, kept in a local and
// then handed to its row; the others are made inside the row call. The page is returned by done().
QWidget* pageSvatky(fminfo& w)
{
    Page p(w);
    QLineEdit* holidays = p.text(QStringLiteral("DSVAT"), 80);
    // The holiday list and the two component lists below share the message of listFormText() but
    // not the test: this box uses isHolidayListText, the others isComponentListText.
    p.f.setCheck(holidays, isHolidayListText, listFormText());
    p.row(QStringLiteral("Svátky v roce:"), {holidays});
    // The sample shows the form to type: groups of four digits parted by commas, with 0101 as the
    // first.
    p.row(QString(), {"( zadávejte ve tvaru - 0101,1303,1403 )"});
    p.row(QStringLiteral("Příspěvek odborové organizaci - složka:"), {p.text(QStringLiteral("ODB_SLM"), 3, Shape::Digits)});
    p.row(QStringLiteral("- procento z čisté mzdy a náhrad:"), {p.text(QStringLiteral("ODB_PROC"), 2, Shape::Decimal, 2)});
    p.row(QStringLiteral("Účet odborové organizace:"), {p.text(QStringLiteral("DUCT_OO"), 23), "Variabilní  s.",
                                                         p.text(QStringLiteral("DVAR_OO"), 10, Shape::Digits), "Konstantní s.",
                                                         p.text(QStringLiteral("DKON_OO"), 4, Shape::Digits)});
    p.heading(QStringLiteral("ÚDAJE PRO ISPV:"));
    QLineEdit* nuts = p.text(QStringLiteral("IS_NUTS4"), 6);
    nuts->setToolTip(QStringLiteral("Území jednotky podle číselníku NUTS"));
    p.row(QStringLiteral("Území-LAU 1:"), {nuts, "(původně území-NUTS4)"});
    QLineEdit* okec = p.text(QStringLiteral("IS_OKEC"), 5);
    okec->setToolTip(QStringLiteral("Klasifikace ekonomických činností"));
    p.row(QStringLiteral("OKEČ:"), {okec});
    // One digit holds the whole answer, and the tooltip names 9 as the code for no agreement.
    QLineEdit* agreement = p.text(QStringLiteral("IS_KSML"), 1, Shape::Digits);
    agreement->setToolTip(QStringLiteral("Typ kolektivní smlouvy (9=neexistuje)"));
    p.row(QStringLiteral("Kolektivní smlouva:"), {agreement});
    QLineEdit* control = p.text(QStringLiteral("IS_FKONT"), 1, Shape::Digits);
    control->setToolTip(QStringLiteral("Plně soukromý = 2"));
    p.row(QStringLiteral("Finanční kontrola:"), {control});
    QLineEdit* regular = p.text(QStringLiteral("DPOPRAV"), 40);
    p.f.setCheck(regular, isComponentListText, listFormText());
    p.row(QStringLiteral("Premie a odměny pravidelné:"), {regular});
    QLineEdit* irregular = p.text(QStringLiteral("DPONEPRAV"), 40);
    p.f.setCheck(irregular, isComponentListText, listFormText());
    p.row(QStringLiteral("Prémie a odměny nepravidelné:"), {irregular});
    return p.done();
}

}  // namespace dufo::company

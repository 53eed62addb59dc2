// Page 2 "Odvody - DP,SOC.P." of fminfo.
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"

#include <QCheckBox>
#include <QLineEdit>

namespace dufo::company {

// Lays the page out from top to bottom through one Page helper and returns the widget that done()
// hands back. Each p.text call makes the box of one named field with its width and, where given, a
// shape such as Digits. p.row puts a caption and its cells on one line, and an empty caption
// continues the line above. The code here neither reads nor checks a value.
QWidget* pageOdvody(fminfo& w)
{
    Page p(w);
    // Only the leading spaces place these titles over the payee boxes, so changing the widths 23,
    // 10 or 4 below calls for new padding.
    p.row(QString(), {"Účet", "                              Variabilní  s.", "            Konstantní s."});
    auto payee = [&p](const QString& caption, const char* account, const char* variable, const char* constant) {
        p.row(caption, {p.text(QString::fromLatin1(account), 23), p.text(QString::fromLatin1(variable), 10, Shape::Digits),
                        p.text(QString::fromLatin1(constant), 4, Shape::Digits)});
    };
    payee(QStringLiteral("Záloha na daň z příjmů ze závislé činnosti:"), "DUCTD", "DVARD", "DKOND");
    payee(QStringLiteral("Srážková daň:"), "DUCTDS", "DVARDS", "DKONDS");
    payee(QStringLiteral("Sociální pojištění:"), "DUCTS", "DVARS", "DKONS");
    payee(QStringLiteral("Důchodové spoření (II.pilíř):"), "DUCT_DUCH", "DVAR_DUCH", "DKON_DUCH");
    p.row(QStringLiteral("Název okresní správy soc. zabezpečení:"), {p.text(QStringLiteral("DSOCM"), 20)});
    p.row(QStringLiteral("Organizace (adresa správy SZ):"), {p.text(QStringLiteral("DSOCV1"), 45)});
    for (const char* line : {"DSOCV2", "DSOCV3", "DSOCV4"})
        p.row(QString(), {p.text(QString::fromLatin1(line), 45)});
    p.row(QStringLiteral("Číslo okresu pro hlášení:"), {p.text(QStringLiteral("OSSZ_DEP"), 3, Shape::Digits)});
    p.row(QStringLiteral("Mzdová účetní - příjmení:"), {p.text(QStringLiteral("DJME"), 20), "jméno:",
                                                         p.text(QStringLiteral("DJME_JM"), 20), "titul:",
                                                         p.text(QStringLiteral("DJME_TIT"), 6)});
    p.row(QStringLiteral("Telefon:"), {p.text(QStringLiteral("DTEL"), 30), "E-mail:", p.text(QStringLiteral("DEMAIL"), 45)});
    // Made through p.f directly, which wants the parent and the table named, while p.text takes
    // the field name alone.
    QCheckBox* bases = p.f.check(p.page, QStringLiteral("DOD"), QStringLiteral("ZADAT_ZAKL"),
                                 QStringLiteral("Umožnit zadání vyměřovacích základů"), true);
    bases->setToolTip(QStringLiteral("Zadat vyměřovací základy pro výpočet nemocenské"));
    p.full(bases);
    return p.done();
}

}  // namespace dufo::company

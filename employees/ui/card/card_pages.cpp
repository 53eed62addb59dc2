/*
 * Holds the one table from which fmpracedit::Init builds the card's tabs, and the placeholder page
 * it uses for an entry whose factory is null. The order of the entries is the order of the tabs,
 * while an entry's number is what fmpracedit::page looks for. The two differ: "Mzda, doprava" is
 * the fourth tab but page 7.
 */
#include "employees/ui/card/card_pages.h"

#include "employees/ui/children/page_deti.h"
#include "employees/ui/tax/page_dane.h"
#include "employees/ui/contracts/page_ispv.h"
#include "employees/ui/contracts/page_smlouvy.h"
#include "employees/ui/registration/page_onz.h"
#include "employees/ui/card/page_hlavni.h"
#include "employees/ui/benefits/page_benefity.h"
#include "employees/ui/transport/page_mzda.h"
#include "employees/ui/transport/page_statistika.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dufo::employees {

// The vector is built on the first call and lives until the program ends, so a caller may keep the
// reference or pointers to its entries.
const std::vector<CardPageEntry>& cardPages()
{
    // one entry per tab, each page's factory on its own line
    static const std::vector<CardPageEntry> pages = {
        // tab 1
        {1, QStringLiteral("Hlavní iniciály"), makePageHlavni},
        // tab 2
        {2, QStringLiteral("Daně, poj."), makePageDane},
        // tab 3
        {3, QStringLiteral("Děti, ..."), makePageDeti},
        // tab 4
        {7, QStringLiteral("Mzda, doprava"), makeMzdaPage},
        // tab 5
        {4, QStringLiteral("Ost. údaje (ONZ)"), makeOnzPage},
        // tab 6
        {5, QStringLiteral("Smlouvy "), makeSmlouvyPage},
        // tab 7
        {6, QStringLiteral("ISPV"), makeIspvPage},
        // tab 8
        {8, QStringLiteral("Statistika"), makeStatistikaPage},
        // tab 9
        {9, QStringLiteral("Benefity"), makeBenefityPage},
    };
    return pages;
}

CardPage* makeMissingPage(CardContext& context, QWidget* parent)
{
    auto* page = new CardPage(context, parent);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("Tato stránka karty zatím není k dispozici."), page);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return page;
}

}  // namespace dufo::employees

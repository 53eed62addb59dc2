/*
 * Pins down the main menu: the pads, their bars, the order of both and the action behind each bar,
 * and then which bars are enabled. The first test turns every pad of mainMenuTree() into one line
 * of text with describe() and compares it with a written list, so a change to the menu has to be
 * made in that list as well. The second walks the same tree and asks isMenuBarEnabled() about
 * every bar in both company modes.
 */
#include "shell/startup/menu_tree.h"

#include "vq_class/app_state.h"

#include <gtest/gtest.h>

using namespace dufo;

namespace {

// A pad as one line: "Caption(K): bar|bar|-|bar"; a bar as caption=kind:name[:argument].
QString describe(const MenuPad& pad)
{
    // The pieces are collected first and joined at the end, so no stray | appears at either side,
    // even for a pad without bars.
    QStringList bars;
    for (const MenuBar& b : pad.bars) {
        // A separator is reduced to its dash; its caption and action are not looked at.
        if (b.separator) {
            bars << QStringLiteral("-");
            continue;
        }
        // A kind outside the three known ones shows as "?", which matches no expected line and so
        // fails the comparison instead of passing unnoticed.
        const char* kind = b.action.kind == MenuAction::Kind::Window ? "W"
                           : b.action.kind == MenuAction::Kind::Program ? "P"
                           : b.action.kind == MenuAction::Kind::Service ? "S" : "?";
        QString s = b.caption + QLatin1Char('=') + QLatin1String(kind) + QLatin1Char(':') + b.action.name;
        // The argument tells apart bars that call the same program: opravas:1 repairs the
        // structures, opravas:0 those of the program settings. Without an argument the second
        // colon is left out too.
        if (!b.action.argument.isEmpty())
            s += QLatin1Char(':') + b.action.argument;
        bars << s;
    }
    return pad.caption + QLatin1Char('(') + pad.hotKey + QStringLiteral("): ") + bars.join(QLatin1Char('|'));
}

TEST(MainMenu, PadsBarsAndActionsInOrder)
{
    // One entry per pad, with adjacent literals joined into one line. Captions are compared
    // character for character, including double blanks and accents, and -| marks the place of a
    // separator.
    const QStringList expected = {
        QStringLiteral("Konec(K): Konec=P:konec"),
        QStringLiteral("Nástroje(N): Výběr firmy=P:nast_fm|Pracovníci=W:fmprac|Výplaty=W:fmvyplaty|"
                       "Neschopenky=W:fmnemdata|Mzdová kalkulačka=W:fmkalkul|-|Import z docházky=W:fmimp_doch"),
        QStringLiteral("Sestavy(S): Mzdové listy=W:FMMZDLIST|Archiv výplat=W:FMARCHIV|Statistiky=W:FMSTATIS|"
                       "Potvrzení - Soc, DP, výdělek=W:FMPOTVRZ|Dočas.prac. neschopnosti=W:FMNEMOC|"
                       "Evidenční listy DP=W:FMELDZ1|Zákonné pojištění=W:FMPOVRUC|"
                       "Příspěvky na penzijní připojištění=W:FMDPP|ONZ - hlášení na ČSSZ=W:FMCSSZ|"
                       "Výkaz DPP ruční - oprava, storno=W:FMOSDPP|-|"
                       "Výpočet daně a daň.zvýhodnění DP FO ZČ=W:FMDANE|Vyúčtování daně z příjmů FO=W:FMVYUC|"
                       "Vyúčtování pojistného na důchod.spoř.=W:FMVYUCT_DS|-|Export dat za období=W:FMEXPOBD|"
                       "Export dat pro ISPV=W:FMISPV|-|Hodinové průměry=W:FMPRUM|-|"
                       "Sestavy - program Antivirus=W:FMANTIVIR"),
        QStringLiteral("Závěrka(Z): Uzavření měsíce=P:puzav|Export do účetnictví=W:FMEXPORT|Deník=W:FMHLAK|-|"
                       "Uzavření roku=P:puzavr|-|Návrat o měsíc zpět=P:pvratm"),
        QStringLiteral("Nastavení(N): Informace o firmě=W:FMINFO|-|Složky mzdy=W:FMSLOZKYM|Pojišťovny=W:FMPOJ|"
                       "Střediska=W:FMSTRED|Výrobní linky=W:FMLINKY|Tiskopisy smluv=W:FMSMLOUVY|"
                       "Rizikové faktory=W:FMRIZIKA|Nastavení sestav=W:FMSEST|Pracovní zařazení=W:FMZARAZENI|-|"
                       "Benefity=W:FMBENEFITY"),
        QStringLiteral("Správa(S): Změna hesla=S:zmenheslo|Uživatelé=P:pravap|-|Oprava struktur=P:opravas:1|"
                       "Reindexace souborů=P:opravai|Globální nastavení programu=W:FMPRG_NAST|"
                       "Nastavení dalších cest=W:FM_DCESTY|Oprava struktur nastavení programu=P:opravas:0|"
                       "Prostředí=S:prostrw|Administrátorské činnosti=W:FMADMIN|-|Záloha dat=P:zuloz|"
                       "Obnovení ze záloh=P:zobnov|Spustit program TeamViewer=P:stahni_tv|-|"
                       "Kontrola nové verze na internetu=P:aktual|-|Oprava  dat pro program Antivirus=P:opr_anti|-|"
                       "Nastavení hodnot roku 2025=P:pk2025"),
    };
    QStringList actual;
    for (const MenuPad& pad : mainMenuTree())
        actual << describe(pad);
    // Has to stop the test on a difference, because the loop below uses one index for both lists
    // and would run past the end of a shorter `actual`.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]);
}

TEST(MainMenu, OnlyTheCompanyChoiceFollowsTheMultiCompanyMode)
{
    AppState app;
    for (bool mode : {false, true}) {
        // icfmul is the one field of the state that changes between the two rounds.
        app.icfmul = mode;
        for (const MenuPad& pad : mainMenuTree())
            for (const MenuBar& bar : pad.bars) {
                // Separators are disabled in both modes. With the mode off "Výběr firmy" is
                // disabled while a bar such as "Konec" stays enabled; with it on both are. The bar
                // is recognised by its caption, so a new caption has to be entered here as well.
                const bool expected = !bar.separator && (bar.caption != QStringLiteral("Výběr firmy") || mode);
                EXPECT_EQ(isMenuBarEnabled(bar, app), expected) << bar.caption.toStdString() << " " << mode;
            }
    }
}

}  // namespace

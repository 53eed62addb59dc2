/*
 * Describes the main menu as plain data, built once and then shared read-only. Small helpers make
 * the bars, build arranges them into pads and marks the restricted ones, and isMenuBarEnabled
 * later weighs those marks against the current mode and user. Nothing here runs a menu choice; a
 * bar carries just the kind, name and argument of its action.
 */
#include "shell/startup/menu_tree.h"

#include "vq_class/app_state.h"

namespace dufo {

namespace {

// Captions hold Czech letters in plain char literals, hence fromUtf8. Bars from these helpers
// start unrestricted; build sets the restriction flags afterwards.
MenuBar window(const char* caption, const char* code)
{
    return {QString::fromUtf8(caption), {MenuAction::Kind::Window, QString::fromUtf8(code), {}}};
}

// The argument lets one program serve several bars: opravas appears with "1" for the company
// tables and with "0" for the settings tables.
MenuBar program(const char* caption, const char* name, const char* argument = "")
{
    return {QString::fromUtf8(caption),
            {MenuAction::Kind::Program, QString::fromUtf8(name), QString::fromUtf8(argument)}};
}

MenuBar service(const char* caption, const char* name)
{
    return {QString::fromUtf8(caption), {MenuAction::Kind::Service, QString::fromUtf8(name), {}}};
}

// The caption stays empty and the action kind None, so code walking the bars has to test the
// separator flag before using the action.
MenuBar separator()
{
    MenuBar b;
    b.separator = true;
    return b;
}

// "Správa" must remain the last pad, because the administrator marks go to the bars of
// pads.last(): a pad added after it would take the marks and leave "Správa" without them. A new
// bar in "Správa" is restricted automatically. The two exceptions are matched by action name, so a
// caption can change freely but renaming zmenheslo or prostrw here would restrict that bar.
QList<MenuPad> build()
{
    MenuBar choice = program("Výběr firmy", "nast_fm");
    choice.multiCompanyOnly = true;
    // N and S each belong to two pads, so a hot key alone does not identify a pad.
    QList<MenuPad> pads{
        {QStringLiteral("Konec"), QLatin1Char('K'), {program("Konec", "konec")}},
        {QStringLiteral("Nástroje"), QLatin1Char('N'),
         {choice, window("Pracovníci", "fmprac"), window("Výplaty", "fmvyplaty"),
          window("Neschopenky", "fmnemdata"), window("Mzdová kalkulačka", "fmkalkul"), separator(),
          window("Import z docházky", "fmimp_doch")}},
        {QStringLiteral("Sestavy"), QLatin1Char('S'),
         {window("Mzdové listy", "FMMZDLIST"), window("Archiv výplat", "FMARCHIV"),
          window("Statistiky", "FMSTATIS"), window("Potvrzení - Soc, DP, výdělek", "FMPOTVRZ"),
          window("Dočas.prac. neschopnosti", "FMNEMOC"), window("Evidenční listy DP", "FMELDZ1"),
          window("Zákonné pojištění", "FMPOVRUC"), window("Příspěvky na penzijní připojištění", "FMDPP"),
          window("ONZ - hlášení na ČSSZ", "FMCSSZ"), window("Výkaz DPP ruční - oprava, storno", "FMOSDPP"),
          separator(), window("Výpočet daně a daň.zvýhodnění DP FO ZČ", "FMDANE"),
          window("Vyúčtování daně z příjmů FO", "FMVYUC"),
          window("Vyúčtování pojistného na důchod.spoř.", "FMVYUCT_DS"), separator(),
          window("Export dat za období", "FMEXPOBD"), window("Export dat pro ISPV", "FMISPV"), separator(),
          window("Hodinové průměry", "FMPRUM"), separator(),
          window("Sestavy - program Antivirus", "FMANTIVIR")}},
        {QStringLiteral("Závěrka"), QLatin1Char('Z'),
         {program("Uzavření měsíce", "puzav"), window("Export do účetnictví", "FMEXPORT"),
          window("Deník", "FMHLAK"), separator(), program("Uzavření roku", "puzavr"), separator(),
          program("Návrat o měsíc zpět", "pvratm")}},
        {QStringLiteral("Nastavení"), QLatin1Char('N'),
         {window("Informace o firmě", "FMINFO"), separator(), window("Složky mzdy", "FMSLOZKYM"),
          window("Pojišťovny", "FMPOJ"), window("Střediska", "FMSTRED"), window("Výrobní linky", "FMLINKY"),
          window("Tiskopisy smluv", "FMSMLOUVY"), window("Rizikové faktory", "FMRIZIKA"),
          window("Nastavení sestav", "FMSEST"), window("Pracovní zařazení", "FMZARAZENI"), separator(),
          window("Benefity", "FMBENEFITY")}},
        {QStringLiteral("Správa"), QLatin1Char('S'),
         {service("Změna hesla", "zmenheslo"), program("Uživatelé", "pravap"), separator(),
          program("Oprava struktur", "opravas", "1"), program("Reindexace souborů", "opravai"),
          window("Globální nastavení programu", "FMPRG_NAST"), window("Nastavení dalších cest", "FM_DCESTY"),
          program("Oprava struktur nastavení programu", "opravas", "0"), service("Prostředí", "prostrw"),
          window("Administrátorské činnosti", "FMADMIN"), separator(), program("Záloha dat", "zuloz"),
          program("Obnovení ze záloh", "zobnov"), program("Spustit program TeamViewer", "stahni_tv"),
          separator(), program("Kontrola nové verze na internetu", "aktual"), separator(),
          program("Oprava  dat pro program Antivirus", "opr_anti"), separator(),
          program("Nastavení hodnot roku 2025", "pk2025")}},
    };
    // Everything of "Správa" but the password change and the environment is the administrator's.
    for (MenuBar& b : pads.last().bars)
        b.adminOnly = !b.separator && b.action.name != QLatin1String("zmenheslo")
                      && b.action.name != QLatin1String("prostrw");
    return pads;
}

}  // namespace

const QList<MenuPad>& mainMenuTree()
{
    // The static is filled at the first call and lives until the program ends, so references to
    // its pads and bars stay valid.
    static const QList<MenuPad> tree = build();
    return tree;
}

// The restrictions add up: a bar carrying both flags would need the administrator and
// multi-company mode. Leaving out admin counts as an administrator, so a caller that knows the
// user's flag has to pass it.
bool isMenuBarEnabled(const MenuBar& bar, const AppState& app, bool admin)
{
    if (bar.separator)
        return false;
    if (bar.adminOnly && !admin)
        return false;
    return !bar.multiCompanyOnly || app.icfmul;
}

}  // namespace dufo

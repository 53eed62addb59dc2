/*
 * Holds what distinguishes the five members of the settlement dialog: the flags for their optional
 * lines and the captions of all lines. The caption tables are derived backwards from 2024: the
 * 2022 table copies it, drops lines and overwrites texts, and the 2021 and 2007 tables do the same
 * to the 2022 one. A changed text therefore reaches every earlier table that does not overwrite
 * it. The finished tables are built once, on the first request, and popisek() reads them by code
 * and field.
 */
#include "tax/settlement/ui/members.h"

#include <QHash>
#include <QStringList>

namespace dufo::tax {

namespace {

using Captions = QHash<QString, QString>;

// The captions of 2024 (and 2025).
const Captions& captions2024()
{
    // Built on the first call and kept, so later calls return the same table. captions2022()
    // starts from a copy and cannot alter it.
    static const Captions c = [] {
        Captions m;
        // The keys are matched with their case, so they must be spelled as the dialog passes them,
        // "DZV_580" and not "dzv_580". The texts are UTF-8.
        const char* const rows[][2] = {
            {"prijmy0", "Úhrn příjmů:"},
            {"prij_celk", "od všech plátců (1.):"},
            {"pojist0", "Úhrn pojistného:"},
            {"poj_celk", "od všech plátců (2.):"},
            {"caszz", "1. Dílčí základ daně od všech plátců:"},
            {"hlava_cas", "Nezdaň.částky:"},
            {"cas7", "2. hodnota bezúplat. plnění:"},
            {"cas8", "3. úroky z úvěru (úvěrů):"},
            {"hlava_prispevky", "4. Příspěvky zaplacené poplatníkem na danově podporované:"},
            {"cas9", "5. penzijní připoj. se statním přispevkem"},
            {"cas10", "6. doplňkové penzijní spoření"},
            {"cas11", "7. penzij. pojištění u instituce penz. pojištění"},
            {"cas12", "8. soukromé životní pojištení"},
            {"cas13", "9. dlouhodobý investiční produkt"},
            {"cas14", "10. pojištění dlouhodobé péče"},
            {"casxx", "11. Nezdan.částky celkem:"},
            {"zaklad", "12. Základ DP - nezd.částky:"},
            {"dan", "13. Vypočtená daň:"},
            {"hlava_slevy", "Slevy na dani:"},
            {"sleva11", "14. Sleva na dani za zastav. exekuci:"},
            {"sleva1", "15. a) základní sleva na poplatníka:"},
            {"sleva2", "16. b) na manžela"},
            {"sleva3", "17. c) na základní sleva na invaliditu "},
            {"sleva4", "18. d) rozšířená sleva na invaliditu"},
            {"sleva5", "19. e) na držitele průkazu ZTP/P"},
            {"slevy_dp", "20. Slevy na dani celkem:"},
            {"dp_sl19", "21. daň po slevě (>0)"},
            {"sdp", "22. Úhrn skutečně sražených záloh"},
            {"preplatek", "23. Přeplatek (+)  Nedoplatek (-) "},
            {"hlava_deti", "Děti/poč.měs.:"},
            {"DZV_580", "24. Daňové zvýhodnění celkem"},
            {"DZV_586", "25. z toho sleva na dani"},
            {"DZV_596", "26. daňový bonus (ř.24-ř.25)"},
            {"dan_po_sl", "27. Daň po slevě (ř.21 - ř.25)"},
            {"rozdil_dp", "28. Rozdíl na dani po slevě (ř.22 - ř.27)"},
            {"bonusy", "29. Vyplac.měs.bonusy od všech plátců:"},
            {"bon_rozdil", "30. Rozdíl na daňovém bonusu (ř.26 - ř.29)"},
            {"kompenzace", "31. Kompenzace rozdílů na d. a na bon. (ř.28 + ř.30):"},
            {"hlava_doplatek", "32. Doplatek ze zúčtování (z ř. 31) činí"},
            {"prepl_dp", "a) přeplatek na dani po slevě"},
            {"dopl_bon", "b) doplatek na daňovém bonusu"},
        };
        for (const auto& r : rows)
            m.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
        return m;
    }();
    return c;
}

// The lines from the credits' total on, the same in 2012 to 2023.
void earlyTail(Captions& m)
{
    // Each number is one lower than in 2024, also inside the formulas: slevy_dp goes from 20 to
    // 19, and "ř.21 - ř.25" becomes "ř.20 - ř.24". A line moved here needs its references moved
    // too. prepl_dp and dopl_bon have no number and keep the 2024 text.
    const char* const rows[][2] = {
        {"slevy_dp", "19. Slevy na dani celkem:"},
        {"dp_sl19", "20. daň po slevě (>0)"},
        {"sdp", "21. Úhrn sražených záloh:"},
        {"preplatek", "22. Přeplatek (+) nedoplatek (-) "},
        {"DZV_580", "23. Daňové zvýhodnění:"},
        {"DZV_586", "24. z toho sleva:"},
        {"DZV_596", "25. bonus:"},
        {"dan_po_sl", "26. Daň po slevě (ř.20 - ř.24):"},
        {"rozdil_dp", "27. Rozdíl na dani po slevě (ř.21  -ř.26):"},
        {"bonusy", "28. Vyplac.měs.bonusy od všech plátců:"},
        {"bon_rozdil", "29. Rozdíl na daňovém bonusu (ř25 - ř.28):"},
        {"kompenzace", "30. Kompenzace rozdílů na d. a na bon. (ř.27 + ř.29):"},
        {"hlava_doplatek", "31. Doplatek ze zúčtování (z ř. 30) činí"},
    };
    // insert() replaces the text of a key that is already there, which is how these rows override
    // the copied ones.
    for (const auto& r : rows)
        m.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
}

Captions captions2022()
{
    // A copy of the 2024 table; caszz, cas7 and cas8 keep their numbers 1 to 3 from it.
    Captions m = captions2024();
    // Members without the products have neither this heading nor cas13 and cas14.
    m.remove(QStringLiteral("hlava_prispevky"));
    m.remove(QStringLiteral("cas13"));
    m.remove(QStringLiteral("cas14"));
    // The same field can mean another deduction here: cas11 is the union fee, in 2024 a pension
    // insurance. As the products' heading with its number 4 is gone, cas9 moves up from 5 to 4 and
    // the rest follows, up to sleva7 as 18.
    const char* const rows[][2] = {
        {"cas9", "4. přísp. na penzijní připoj.:"},
        {"cas10", "5. poj. na soukr.životní poj.:"},
        {"cas11", "6 čl. přísp. člena odbor.org:"},
        {"cas12", "7. úhrady za zkoušky ověř.výsl. dalš.vzděl."},
        {"casxx", "8. Nezdan.částky celkem:"},
        {"zaklad", "9. Základ DP - nezd.částky:"},
        {"dan", "10. Vypočtená daň:"},
        {"sleva11", "11. Sleva na dani za zastav. exekuci:"},
        {"sleva1", "12. a) na poplatníka:"},
        {"sleva2", "13. b) na manžela (manželku):"},
        {"sleva3", "14. c) na invaliditu 1. a 2. stupně:"},
        {"sleva4", "15. d) na invaliditu 3. stupně:"},
        {"sleva5", "16. e) držitel průkazu ZTP/P:"},
        {"sleva6", "17. f) příprava na studenta"},
        {"sleva7", "18. g) za umístění dítěte"},
    };
    for (const auto& r : rows)
        m.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
    // Continues with 19 directly after sleva7.
    earlyTail(m);
    return m;
}

Captions captions2021(bool premiums)
{
    // Starts from the 2022 table, so its tail with the numbers 19 to 31 comes along unchanged.
    Captions m = captions2022();
    // These members have no exekuce flag, so the dialog never asks for this caption.
    m.remove(QStringLiteral("sleva11"));
    // From cas7 on both members share the numbers. sleva6 is 18 and sleva7 gets "18a", so slevy_dp
    // from the common tail can still follow as 19.
    const char* const rows[][2] = {
        {"caszz", "1. Dílčí základ daně od všech plátců:"},
        {"cas7", "4. hodnota darů"},
        {"cas8", "5. úroky z úvěrů:"},
        {"cas9", "6. přísp. na penzijní připoj.:"},
        {"cas10", "7. poj. na soukr.životní poj.:"},
        {"cas11", "8. čl. přísp. člena odbor.org:"},
        {"cas12", "9. úhrady za zkoušky ověř.výsl. dalš.vzděl."},
        {"casxx", "10. Nezdan.částky celkem:"},
        {"zaklad", "11. Základ DP - nezd.částky:"},
        {"dan", "12. Vypočtená daň:"},
        {"sleva1", "13. a) na poplatníka:"},
        {"sleva2", "14. b) na manžela (manželku):"},
        {"sleva3", "15. c) na invaliditu 1. a 2. stupně:"},
        {"sleva4", "16. d) na invaliditu 3. stupně:"},
        {"sleva5", "17. e) držitel průkazu ZTP/P:"},
        {"sleva6", "18. f) příprava na povolání"},
        {"sleva7", "18a. g) za umístění dítěte"},
    };
    for (const auto& r : rows)
        m.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
    // With the premium rows the income total is 1 and the premium total 2, as their captions say,
    // so the partial base becomes 3 instead of 1.
    if (premiums)
        m.insert(QStringLiteral("caszz"), QStringLiteral("3. Dílčí základ daně od všech plátců:"));
    return m;
}

const QHash<QString, Captions>& allCaptions()
{
    // The keys are upper case, as popisek() raises the code before the search. A new member needs
    // an entry here, in danClen(), in danCleny() and in settlementDialogs().
    static const QHash<QString, Captions> all = {
        {QStringLiteral("FMDAN2007"), captions2021(true)},
        {QStringLiteral("FMDAN2021"), captions2021(false)},
        {QStringLiteral("FMDAN2022"), captions2022()},
        {QStringLiteral("FMDAN2024"), captions2024()},
        {QStringLiteral("FMDAN2025"), captions2024()},
    };
    return all;
}

}  // namespace

const DanClen* danClen(const QString& code)
{
    // The flags stand in the order pojisteni, exekuce, produkty, student. The array is static, so
    // the returned pointer stays valid after the call.
    static const DanClen members[] = {
        {QStringLiteral("FMDAN2007"), true, false, false, true},
        {QStringLiteral("FMDAN2021"), false, false, false, true},
        {QStringLiteral("FMDAN2022"), false, true, false, true},
        {QStringLiteral("FMDAN2024"), false, true, true, false},
        {QStringLiteral("FMDAN2025"), false, true, true, false},
    };
    // The case of the code does not matter: "fmdan2024" finds FMDAN2024.
    for (const DanClen& m : members)
        if (m.code.compare(code, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

const QStringList& danCleny()
{
    // Kept by hand beside the array in danClen(), in the same order; the two must name the same
    // codes.
    static const QStringList codes = {QStringLiteral("FMDAN2007"), QStringLiteral("FMDAN2021"), QStringLiteral("FMDAN2022"),
                                      QStringLiteral("FMDAN2024"), QStringLiteral("FMDAN2025")};
    return codes;
}

QString popisek(const QString& code, const QString& field)
{
    // allCaptions() returns the same object each time, so find() and end() belong together. An
    // unknown code and an unknown field both give an empty text, not an error.
    const auto m = allCaptions().find(code.toUpper());
    return m == allCaptions().end() ? QString() : m->value(field);
}

}  // namespace dufo::tax

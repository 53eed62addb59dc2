// The attachment NEMPRI25: a document of every kind and of every branch of its phases, each
// valid against the administration's schema (xmllint) and read back element by element, and the
// documents that are refused with the field named.

#include "tests/sickness/attachments/attachment_doc.h"

#include <functional>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

// Drives nempri25Xml through a table of cases and checks what comes out. For a row of cases() a
// fresh Attachment of its kind is built, setup changes it, and the document is validated against
// the schema and then queried for the texts and absences the row lists. The paths in the table are
// relative to this prefix, which is put before them when they are queried. A separate test pins
// the exact bytes of one document, and a second table lists attachments that must be refused
// together with a part of the message expected.
const QString kV = QStringLiteral("NEMPRI/datovaVeta/");

// One row of the table. The setup starts from what the constructor of Attachment has filled in,
// such as the domestic account, the two months and the first day worked, so a row has to undo
// whatever it does not want. Texts are compared through text(), which reads a missing element as
// empty; an element that must not exist therefore belongs in absent, where it is counted.
struct Case {
    const char* name;
    int druh;
    std::function<void(Attachment&)> setup;
    std::vector<std::pair<const char*, const char*>> values;  // path under datovaVeta, text
    std::vector<const char*> absent;                          // paths under datovaVeta
};

// The start phase with the person cared for, shared by care allowance (kind 2) and long-term care
// (kind 6). The relationship os_vztah is left blank because the two kinds take different codes,
// and a test sets it where it matters.
void careStart(Attachment& a)
{
    a.p.os_vznik = true;
    a.p.os_jmeno = QStringLiteral("Petr");
    a.p.os_prij = QStringLiteral("Šťastný");
    a.p.os_rdc = QStringLiteral("150101/1234");
    a.p.os_datnar = d(1, 1, 2015);
    a.p.os_dat_z = d(3, 3, 2025);
}

// The last day of care was worked 7.5 of 8 hours, which the documents write as 7.50 and 8.00. It
// ticks no phase: the caller sets os_ukon or, for paternity, the fields of that kind.
void lastDay(Attachment& a)
{
    a.p.os_psd_ano = true;
    a.p.os_p_hod = dec("7.5");
    a.p.os_p_del = 8;
}

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Rows share no state, since the test builds a new Attachment for each, and they can be
// added or reordered freely.
const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"sickness, every way of payment", 1,
         [](Attachment& a) {
             a.p.beznh_ano = true;
             // The leave has a start and no end, so volnoBezNahradyOd is written and
             // volnoBezNahradyDo has to be absent.
             a.p.volno_od = d(1, 2, 2025);
             a.p.zak_prazd = true;  // not a student: left out
             // Joins the domestic account ticked by the constructor, so all four ways are chosen
             // at once and their details stand side by side.
             a.p.ucet_adr = a.p.ucet_ci_an = a.p.ucet_h = true;
             a.p.ulice_a = QStringLiteral("Dlouhá");
             a.p.cislo_d_d = QStringLiteral("12");
             a.p.obec_d = QStringLiteral("Brno");
             a.p.psc_d = QStringLiteral("60200");
             // Typed in small letters to show that the country code is written in capitals, "SK".
             a.p.stat_b = QStringLiteral("sk");
             a.p.iban = QStringLiteral("SK3112000000198742637541");
             a.p.sdeleni = QStringLiteral("Nepl. volno:     202406 - 2dnů,");
         },
         {{"dokument/druhDavky", "NEM"},
          {"dokument/cisloRozhodnuti", "EA1234567"},
          {"dokument/zahranicni", "false"},
          {"pojistenec/kontakt/telefon", "+420 602 111 222"},
          {"rozhodneObdobi/seznamObdobi/obdobi/kalendarniMesic", "6"},
          {"rozhodneObdobi/seznamObdobi/obdobi/zapocitatelnyPrijem", "100"},
          {"rozhodneObdobi/zapocitatelnyPrijemCelkem", "201"},
          {"rozhodneObdobi/vylouceneDnyCelkem", "0"},
          {"davka/nem/potvrzeniZamestnavatele/pracoval", "1"},
          {"davka/nem/potvrzeniZamestnavatele/pocetOdpracovanychHodin", "7.50"},
          {"davka/nem/potvrzeniZamestnavatele/pracovniDoba", "8.00"},
          {"davka/nem/potvrzeniZamestnavatele/volnoBezNahradyOd", "2025-02-01"},
          {"dalsiSdeleni", "Nepl. volno:     202406 - 2dnů,"},
          {"kontaktPracovnik/kontaktniPracovnik", "Dvořáková Eva"},
          {"platebniSpojeni/vyplatitHotovost", "1"},
          {"platebniSpojeni/ucetCZ/predcisli", "35"},
          {"platebniSpojeni/ucetCZ/specSymbol", "123"},
          {"platebniSpojeni/ucetZahranicni/stat", "SK"}},
         {"davka/nem/potvrzeniZamestnavatele/volnoBezNahradyDo", "davka/nem/potvrzeniZamestnavatele/spadaDoPrazdnin",
          "platebniSpojeni/adresa/cisloOrient", "platebniSpojeni/adresa/ulice/x", "zamestnani/zamestnanDo",
          "rozhodneObdobi/pravdepodobnaVysePrijmu"}},
        {"compensatory allowance, with leave without pay ticked", 4,
         [](Attachment& a) {
             // The same two fields that put leave without pay into the sickness document above;
             // for this kind they must leave no trace.
             a.p.beznh_ano = true;
             a.p.volno_od = d(1, 2, 2025);
             a.p.duchod_ano = true;
             // The kind of pension is put into capitals, "I3".
             a.p.duchod_dr = QStringLiteral("i3");
             a.p.prij_mr = dec("11500.00");
         },
         {{"dokument/druhDavky", "VPM"},
          {"davka/vpm/potvrzeniZamestnavatele/druhDuchodu", "I3"},
          {"davka/vpm/potvrzeniZamestnavatele/prijemMalyRozsah", "11500"},
          {"platebniSpojeni/vyplatitUcetCR", "1"}},
         {"davka/vpm/potvrzeniZamestnavatele/volnoBezNahrady", "davka/vpm/potvrzeniZamestnavatele/volnoBezNahradyOd"}},
        {"sickness of a new employee: a probable income, no phone, no e-mail", 1,
         [](Attachment& a) {
             // Blank rows leave no month to list, so both the list and its total must be missing
             // and the probable income takes their place. Its fraction is cut off: 20000.50 is
             // written as 20000.
             a.zakl.assign(12, rec::PRIL_ZAKL{});
             a.p.pprijem = dec("20000.50");
             // The hours 7.5 and 8 from the constructor stay in the attachment. With the answer
             // "no" they must not be written.
             a.p.pden_ano = false;
             a.p.telefon.clear();
             a.dod.demail.clear();
             a.u.cislo_pn.clear();
             // An end of employment brings in zamestnanDo, which is absent from the first case,
             // where none is set.
             a.u.cdatk = d(31, 12, 2025);
         },
         {{"rozhodneObdobi/pravdepodobnaVysePrijmu", "20000"},
          {"davka/nem/potvrzeniZamestnavatele/pracoval", "0"},
          {"zamestnani/zamestnanDo", "2025-12-31"}},
         {"rozhodneObdobi/seznamObdobi", "rozhodneObdobi/zapocitatelnyPrijemCelkem", "pojistenec/kontakt/telefon",
          "dokument/cisloRozhodnuti", "kontaktPracovnik/email",
          "davka/nem/potvrzeniZamestnavatele/pocetOdpracovanychHodin"}},
        {"sickness with every base 0", 1,
         [](Attachment& a) {
             a.zakl.clear();
             // A row with a period is not blank even if its base is 0: the month is listed with
             // its 30 excluded days. The total is then 0, and unlike a total of 201 it makes the
             // probable income appear as well, here as 0 because none was entered.
             a.month(202406, "0", 30);
             a.zakl.resize(12);
         },
         {{"rozhodneObdobi/seznamObdobi/obdobi/vylouceneDny", "30"},
          {"rozhodneObdobi/zapocitatelnyPrijemCelkem", "0"},
          {"rozhodneObdobi/vylouceneDnyCelkem", "30"},
          {"rozhodneObdobi/pravdepodobnaVysePrijmu", "0"}},
         {}},
        {"care allowance, start", 2,
         [](Attachment& a) {
             careStart(a);
             a.p.os_kar = true;
             // Mixed case on purpose: the code of the relationship is written as "SO".
             a.p.os_vztah = QStringLiteral("So");
             // With both ticked, the document is expected to answer 1 for spolecnaDomacnost and 0
             // for narokNaRPjinaOsobaNecerpaVolnoNeboOSVC.
             a.p.os_dom_ano = a.p.os_pen_ano = true;
         },
         {{"dokument/druhDavky", "OSE"},
          {"davka/ose/oseVznik", "1"},
          {"davka/ose/potvrzeniZamestnavatele/pocetOdpracovanychHodin", "7.50"},
          {"davka/ose/zadostODavku/odeDne", "2025-03-03"},
          {"davka/ose/zadostODavku/osetrovanaOsoba/rodneCislo", "1501011234"},
          {"davka/ose/zadostODavku/narizenaKarantena", "1"},
          {"davka/ose/zadostODavku/spolecnaDomacnost", "1"},
          {"davka/ose/zadostODavku/narokNaRPjinaOsobaNecerpaVolnoNeboOSVC", "0"},
          {"davka/ose/zadostODavku/kodRodVztah", "SO"},
          {"platebniSpojeni/vyplatitUcetCR", "1"}},
         {"davka/ose/zadostODavku/doDne", "davka/ose/zadostODavku/pecovalOsobne", "davka/ose/podkladyProVyplatDavky"}},
        {"care allowance, continuation only", 2,
         [](Attachment& a) {
             // A continuation does not repeat what belongs to the start: the income, the
             // confirmation of the employer and the payment must be absent, although the
             // constructor has filled in the data for them.
             a.p.os_trvani = true;
             a.p.os_dat_k = d(14, 3, 2025);
             a.p.os_datod1 = d(3, 3, 2025);
             a.p.os_datdo1 = d(5, 3, 2025);
             // The second pair has a start and no end, so it is passed over. The written list
             // closes the gap: the third pair, 10 to 14 March, becomes obdobi[2].
             a.p.os_datod2 = d(6, 3, 2025);
             a.p.os_datod3 = d(10, 3, 2025);
             a.p.os_datdo3 = d(14, 3, 2025);
             a.p.os_cel_ano = true;
         },
         {{"davka/ose/oseTrvani", "1"},
          {"davka/ose/zadostODavku/doDne", "2025-03-14"},
          {"davka/ose/zadostODavku/pecovalOsobne", "1"},
          {"davka/ose/zadostODavku/pecovalVeDnech/obdobi[2]/od", "2025-03-10"},
          {"davka/ose/podkladyProVyplatDavky/planovaneSmeny", "0"}},
         {"rozhodneObdobi", "davka/ose/potvrzeniZamestnavatele", "davka/ose/zadostODavku/odeDne",
          "davka/ose/podkladyProVyplatDavky/pracovalPoslDenPD", "platebniSpojeni"}},
        {"care allowance, end with the last day worked", 2,
         [](Attachment& a) {
             // os_dat_k stays empty, and the end phase is accepted without it; doDne is simply
             // left out.
             a.p.os_ukon = true;
             lastDay(a);
             a.p.os_pra_ano = a.p.os_smeny = true;
             a.p.os_p_od2 = d(4, 3, 2025);  // days worked without their first pair: no list
             a.p.os_p_do2 = d(4, 3, 2025);
         },
         {{"davka/ose/oseUkonceni", "1"},
          {"davka/ose/podkladyProVyplatDavky/pracovalPoslDenPD", "1"},
          {"davka/ose/podkladyProVyplatDavky/pracovniDobaPoslDenPD", "8.00"},
          {"davka/ose/podkladyProVyplatDavky/pocetOdpracHodinPoslDenPD", "7.50"},
          {"davka/ose/podkladyProVyplatDavky/planovaneSmenyOdpracoval", "1"}},
         {"davka/ose/zadostODavku/pecovalVeDnech", "davka/ose/zadostODavku/doDne",
          "davka/ose/podkladyProVyplatDavky/seznamPraceVeDnech"}},
        {"care allowance, no phase", 2, [](Attachment&) {},
         {{"davka/ose/oseVznik", "0"}, {"davka/ose/oseTrvani", "0"}, {"davka/ose/oseUkonceni", "0"}},
         {"davka/ose/zadostODavku/*", "davka/ose/potvrzeniZamestnavatele", "davka/ose/podkladyProVyplatDavky"}},
        {"paternity, the father of a child who died, back at work without hours", 5,
         [](Attachment& a) {
             a.p.ot_otec = a.p.ot_mrtvi = true;
             a.p.ot_dat_z = d(3, 3, 2025);
             // The return to work is set but no hours are. The hours are then written as 0.00 and
             // datumNavratDoPrace is left out, whereas the next case, with lastDay(), has the same
             // date written.
             a.p.ot_datzam = d(17, 3, 2025);
             // The child is entered in the os_ fields that hold the person cared for in kinds 2
             // and 6. Its birth number is left blank, and that element must be missing.
             a.p.os_jmeno = QStringLiteral("Adam");
             a.p.os_prij = QStringLiteral("Šťastný");
             a.p.os_p_od1 = d(10, 3, 2025);
             a.p.os_p_do1 = d(10, 3, 2025);
         },
         {{"dokument/druhDavky", "OPP"},
          {"davka/opp/zadostODavku/duvodOtcovske", "OTC"},
          {"davka/opp/zadostODavku/dite/prijmeni", "Šťastný"},
          {"davka/opp/podkladyProVyplatDavky/pracovniDobaPoslDenPD", "0.00"},
          {"davka/opp/podkladyProVyplatDavky/pocetOdpracHodinPoslDenPD", "0.00"},
          {"davka/opp/podkladyProVyplatDavky/seznamPraceVeDnech/obdobi/do", "2025-03-10"},
          {"platebniSpojeni/vyplatitUcetCR", "1"}},
         {"davka/opp/podkladyProVyplatDavky/datumNavratDoPrace", "davka/opp/zadostODavku/dite/rodneCislo"}},
        {"paternity, a child taken into care, back at work", 5,
         [](Attachment& a) {
             // ot_mrtvi is ticked here as in the case before, so the change of the reason from
             // "OTC" to "PEC" comes from ot_38 standing in place of ot_otec.
             a.p.ot_38 = a.p.ot_mrtvi = true;
             a.p.ot_dat_z = d(3, 3, 2025);
             a.p.ot_datzam = d(17, 3, 2025);
             a.p.os_jmeno = QStringLiteral("Adam");
             a.p.os_prij = QStringLiteral("Novák");
             lastDay(a);
             a.p.os_dom_ano = true;
         },
         {{"davka/opp/zadostODavku/duvodOtcovske", "PEC"},
          {"davka/opp/podkladyProVyplatDavky/pocetOdpracHodinPoslDenPD", "7.50"},
          {"davka/opp/podkladyProVyplatDavky/planovaneSmenyOdpracoval", "1"},
          {"davka/opp/podkladyProVyplatDavky/datumNavratDoPrace", "2025-03-17"}},
         {}},
        {"maternity of a father, the mother seriously ill, two children", 3,
         [](Attachment& a) {
             // With a reason for care given, the number of the decision is left out although
             // cislo_pn is filled in; the mother's own document below does carry it.
             a.p.pp_nem = a.p.pp_zem = true;
             a.p.pp_dat_z = d(3, 3, 2025);
             a.p.os_jmeno = QStringLiteral("Eva");
             a.p.os_prij = QStringLiteral("Šťastná");
             // The first birth number has a slash and the second has none. Both are expected as
             // ten digits, 2551010001 and 2551010002, and the children are numbered from 1 in this
             // order.
             a.p.os_rdc = QStringLiteral("255101/0001");
             a.p.os_datnar = d(1, 1, 2025);
             a.p.os_jmeno1 = QStringLiteral("Ema");
             a.p.os_prij1 = QStringLiteral("Šťastná");
             a.p.os_rdc1 = QStringLiteral("2551010002");
             a.p.os_datnar1 = d(1, 1, 2025);
         },
         {{"dokument/druhDavky", "PPM"},
          {"davka/ppm/zadostODavku/duvodPece", "ONE"},
          {"davka/ppm/zadostODavku/deti/dite[1]/poradoveCisloDitete", "1"},
          {"davka/ppm/zadostODavku/deti/dite[1]/rodneCislo", "2551010001"},
          {"davka/ppm/zadostODavku/deti/dite[2]/poradoveCisloDitete", "2"},
          {"davka/ppm/zadostODavku/deti/dite[2]/jmeno", "Ema"},
          {"davka/ppm/potvrzeniZamestnavatele/exekuce", "0"}},
         {"dokument/cisloRozhodnuti"}},
        {"maternity of the mother", 3,
         [](Attachment& a) {
             a.p.pp_dat_z = d(3, 3, 2025);
             a.p.os_prij = QStringLiteral("Šťastná");  // typed, not written without a reason
             // Ticked without a date: the answer 1 is written and datumNaJinouPraci is left out.
             a.p.ppm_prevod = true;
         },
         {{"dokument/cisloRozhodnuti", "EA1234567"},
          {"davka/ppm/zadostODavku/odeDne", "2025-03-03"},
          {"davka/ppm/potvrzeniZamestnavatele/prevedenaNaJinouPraci", "1"}},
         {"davka/ppm/zadostODavku/duvodPece", "davka/ppm/zadostODavku/deti",
          "davka/ppm/potvrzeniZamestnavatele/datumNaJinouPraci"}},
        {"long-term care, start", 6,
         [](Attachment& a) {
             careStart(a);
             // Long-term care has a start date of its own beside the os_dat_z that careStart()
             // fills in; both are 3 March here.
             a.p.dl_dat_z = d(3, 3, 2025);
             // The field that held "So" for care allowance takes a two-digit code for this kind
             // and goes to kodVztah instead of kodRodVztah.
             a.p.os_vztah = QStringLiteral("12");
             a.p.dl_str_ano = true;
         },
         {{"dokument/druhDavky", "DLO"},
          {"davka/dlo/dloVznik", "1"},
          {"davka/dlo/potvrzeniZamestnavatele/prevedenaNaJinouPraci", "0"},
          {"davka/dlo/potvrzeniZamestnavatele/spadaDoPrazdnin", "0"},
          {"davka/dlo/zadostODavku/kodVztah", "12"},
          {"davka/dlo/zadostODavku/jeStridani", "1"},
          {"platebniSpojeni/vyplatitUcetCR", "1"}},
         {"davka/dlo/potvrzeniZamestnavatele/datumNaJinouPraci", "davka/dlo/podkladyProVyplatDavky"}},
        {"long-term care, end", 6,
         [](Attachment& a) {
             // The end phase alone, without the start: as in care allowance, the income and the
             // payment must be absent.
             a.p.os_ukon = a.p.os_cel_ano = true;
             a.p.dl_dat_k = d(28, 3, 2025);
             a.p.os_datod1 = d(3, 3, 2025);
             a.p.os_datdo1 = d(28, 3, 2025);
             lastDay(a);
             // With the hours of lastDay() set, this date is written as the return to work,
             // 2025-03-31.
             a.p.dl_datzam = d(31, 3, 2025);
             a.p.os_pra_ano = true;
             a.p.dl_rozvod1 = d(3, 3, 2025);  // a schedule pair with its start only: no list
             a.p.dl_volno = true;             // no complete pair of leave: no list
             a.p.dl_volnod1 = d(10, 3, 2025);
         },
         {{"davka/dlo/dloUkonceni", "1"},
          {"davka/dlo/zadostODavku/doDne", "2025-03-28"},
          {"davka/dlo/zadostODavku/pecovalOsobne", "1"},
          {"davka/dlo/zadostODavku/pecovalVeDnech/obdobi/do", "2025-03-28"},
          {"davka/dlo/podkladyProVyplatDavky/pracovniDobaPoslDenPD", "8.00"},
          {"davka/dlo/podkladyProVyplatDavky/pocetOdpracHodinPoslDenPD", "7.50"},
          {"davka/dlo/podkladyProVyplatDavky/datumNavratDoPrace", "2025-03-31"},
          {"davka/dlo/podkladyProVyplatDavky/maVolno", "1"}},
         {"rozhodneObdobi", "platebniSpojeni", "davka/dlo/zadostODavku/pracovalOsobne",
          "davka/dlo/podkladyProVyplatDavky/seznamRozvrhuSmen", "davka/dlo/podkladyProVyplatDavky/pracovniVolno"}},
        {"long-term care continues, with a shift schedule and leave", 6,
         [](Attachment& a) {
             // Slots 1 and 3 of the schedule are complete and slot 2 is blank, so the period from
             // 17 March is the second one in the list. For the leave, slot 2 alone is filled and
             // becomes the single entry. This differs from the days worked in care allowance,
             // where a second pair without the first gives no list.
             a.p.os_trvani = true;
             a.p.os_pra_ano = true;
             a.p.dl_rozvod1 = d(3, 3, 2025);
             a.p.dl_rozvdo1 = d(7, 3, 2025);
             a.p.dl_rozvod3 = d(17, 3, 2025);
             a.p.dl_rozvdo3 = d(21, 3, 2025);
             a.p.dl_volno = true;
             a.p.dl_volnod2 = d(10, 3, 2025);
             a.p.dl_volndo2 = d(14, 3, 2025);
         },
         {{"davka/dlo/podkladyProVyplatDavky/seznamRozvrhuSmen/obdobi[2]/od", "2025-03-17"},
          {"davka/dlo/podkladyProVyplatDavky/pracovniVolno/obdobi/do", "2025-03-14"}},
         {"davka/dlo/podkladyProVyplatDavky/datumNavratDoPrace", "davka/dlo/zadostODavku/pecovalVeDnech"}},
    };
    return all;
}

}  // namespace

// The schema proves the structure and the queries prove the values: a document could be valid and
// still carry the wrong branch. Rows name no expected message, because everything in this table
// has to be accepted.
TEST(Nempri25, EveryKindAndBranchIsValidAgainstTheSchema)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Built anew in each round, so that nothing a setup has changed reaches the next case.
        Attachment a(c.druh);
        c.setup(a);
        const XmlVysledek x = nempri25Xml(a.doc());
        // Leaves the whole test, so a refused case hides the results of those after it; the checks
        // further down let the loop go on.
        ASSERT_TRUE(x.ok()) << x.chyba.toStdString();
        EXPECT_FALSE(x.bytes.contains('\n'));
        // The exact start is compared because a parser would not tell it apart from variants: the
        // lines end in a lone carriage return, and the encoding has to be the declared
        // windows-1250.
        EXPECT_TRUE(x.bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r<NEMPRI xmlns=\""
                                       "http://schemas.cssz.cz/nem/NEMPRI25\" version=\"1.0\" partialAccept=\"A\">\r"));
        Written f(x.bytes);
        // The helper returns an empty string for a valid file and the diagnostics of xmllint
        // otherwise, so a failed comparison prints the reason.
        EXPECT_EQ(schemaValid(f.path), QString());
        for (const auto& [path, value] : c.values)
            EXPECT_EQ(text(f.path, kV + QLatin1String(path)), QString::fromUtf8(value)) << path;
        // Counted rather than read, since an element that is present but empty would also give an
        // empty text.
        for (const char* path : c.absent)
            EXPECT_EQ(count(f.path, kV + QLatin1String(path)), 0) << path;
    }
}

// Pins what the queries cannot see, such as line ends, spacing and the encoded bytes, for the
// attachment just as the constructor fills it.
TEST(Nempri25, LayoutOfTheSicknessDocument)
{
    Attachment a;
    const XmlVysledek x = nempri25Xml(a.doc());
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.bytes, fixture("nempri25_nem.xml"));
}

TEST(Nempri25, MissingOrWrongValuesRefuseTheDocumentNamingTheField)
{
    // A row changes what it needs to make one rule fail. The text in says is a fragment to be
    // found in the message, often the element's name in brackets, so the wording around it may
    // change without breaking the test.
    const struct {
        int druh;
        std::function<void(Attachment&)> setup;
        const char* says;
    } cases[] = {
        {1, [](Attachment& a) { a.p.robd_do = QDate(); }, "Rozhodné období do (rozhodneObdobiDo)"},
        {0, [](Attachment&) {}, "Nevyplněný druh dávky."},
        {1, [](Attachment& a) { a.u.rod_cislo.clear(); }, "rodné číslo zaměstnance (rodneCislo)"},
        {1, [](Attachment& a) { a.p.kod_banky.clear(); }, "(bankaKod)"},
        {1, [](Attachment& a) { a.u.dr_cinnosti.clear(); }, "(druhCinnosti)"},
        {1,
         [](Attachment& a) {
             // The twelve months of 2024 would fit; December 2023 before them makes 13.
             a.zakl.clear();
             a.month(202312, "100");
             for (int m = 202401; m <= 202412; ++m)
                 a.month(m, "100");
         },
         "Rozhodné období má 13 měsíců"},
        {3,
         [](Attachment& a) {
             a.p.pp_dat_z = d(3, 3, 2025);
             // A reason for care is given but no child, and then the child is required. The
             // mother's document in the table above, which has no reason, is accepted without one.
             a.p.pp_sve = true;
         },
         "(dite)"},
        {5,
         [](Attachment& a) {
             // Neither ot_otec nor ot_38 is ticked, so there is no reason for the paternity,
             // although the date and the child are there.
             a.p.ot_dat_z = d(3, 3, 2025);
             a.p.os_jmeno = QStringLiteral("Adam");
             a.p.os_prij = QStringLiteral("Novák");
         },
         "(duvodOtcovske)"},
        {5, [](Attachment& a) { a.p.ot_otec = true; }, "(odeDne)"},
        {2,
         [](Attachment& a) {
             careStart(a);
             // Two reasons for the care at once; the accepted case above ticks os_kar alone.
             a.p.os_osoba = a.p.os_kar = true;
         },
         "důvod ošetřování lze uvést jen jeden"},
        {2,
         [](Attachment& a) {
             careStart(a);
             // A word instead of a code. The message has to quote the value, so that the user can
             // see what was typed.
             a.p.os_vztah = QStringLiteral("sourozenec");
         },
         "(kodRodVztah) „sourozenec“"},
        {6,
         [](Attachment& a) {
             careStart(a);
             a.p.os_jmeno.clear();
         },
         "jméno ošetřované osoby (jmeno)"},
    };
    for (const auto& c : cases) {
        Attachment a(c.druh);
        c.setup(a);
        const XmlVysledek x = nempri25Xml(a.doc());
        // Both halves are checked: no bytes at all, and a message that names the field.
        EXPECT_TRUE(x.bytes.isEmpty()) << c.says;
        // Case is ignored because a label may open the message with a capital letter while the
        // fragment is written in small ones.
        EXPECT_TRUE(x.chyba.contains(QString::fromUtf8(c.says), Qt::CaseInsensitive))
            << c.says << " / " << x.chyba.toStdString();
    }
}

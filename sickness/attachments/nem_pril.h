#pragma once
// The record object of one benefit-claim attachment of a sick-pay item: one row of NEM_PRIL held
// in the properties of rec::NEM_PRIL, the employee's and the item's data beside them, and the two
// result sets the attachment windows show and edit in the caller's data session:
//   PRIL_ZAKL (rec::PRIL_ZAKL)  the bases of the decisive period, one row per month;
//   PRIL_PODP (rec::PRIL_PODP)  the employee's earlier sickness spells (the support period).
//
// The object works on NEM_PRIL, ROKDATA, NEMDATA, PRAC and PRAC_CSSZ open in that session.
// The memo ZAKLADY keeps both result sets as lines, each ended by a carriage return:
//   "Z " period(6) base(14, two decimals, decimal comma) excluded days(4)
//   "P " first day(DD.MM.YYYY) " " last day(DD.MM.YYYY, blank when open) days(4)
// zaklady_text() writes them from the result sets (Z lines, then P lines); nacti_zaklady() reads them
// back (lines split at CR, LF or both; a line of one character or less and any line not starting
// with "Z" or "P" skipped).

#include "records/nem_pril.h"
#include "records/pril_podp.h"
#include "records/pril_zakl.h"
#include "sickness/attachments/priloha_doc.h"
#include "sickness/attachments/priloha_xml.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <utility>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

// The ways a benefit is paid, as the payment page's four boxes offer them.
enum class Platba { UcetCZ, UcetCizina, Adresa, Hotovost };

// An account text as the employee record keeps it (CUCT: "35-1234567/0100" or "1234567/0100"),
// read from the left up to the first "/": every "-" met makes the text before it the prefix and
// starts the number after it; the bank code is all that follows the "/". Without a "/" the
// number runs to the end and the bank code is empty.
struct UcetCZ {
    QString predcisli, cislo, banka;
};
UcetCZ rozdelUcet(const QString& cuct);

class nem_pril : public rec::Record<rec::NEM_PRIL>, public PrilohaUdaje {
public:
    // Init: the object over NEM_PRIL open in `session`, with PRIL_ZAKL and PRIL_PODP made there
    // when they are not open yet, and pole_prop taken from the table. Without NEM_PRIL the
    // message "Třída PRILOHA_NEM.NASTAV_PROP(): není otevřena tabulka NEM_PRIL.DBF." (stop sign)
    // and null.
    static std::unique_ptr<nem_pril> create(AppState& app, DataSession& session);

    // The table's fields as NEM_PRIL had them when the object was made: name and type letter,
    // in field order. Loading and storing go by these names, so a column the dictionary adds is
    // carried as soon as the record knows it.
    QList<std::pair<QString, char>> pole_prop;

    // The last document a writer built (its file's bytes), kept also when it was not saved.
    QByteArray xml;

    // Every NEM_PRIL property empty, then JMENO, ROD_CISLO, TELEFON and EMAIL.
    void nova();
    // The current row of NEM_PRIL into the properties; PRIL_ZAKL and PRIL_PODP emptied. False at
    // end of file.
    bool nacti();
    // Stores the object: an empty ID gets a new identifier, unique in the table (checked under the
    // table's header lock, so that no other workstation takes it meanwhile), and a new row;
    // otherwise its row is sought by ID, and when it is missing "Chyba při uložení přílohy do
    // souboru." is shown and nothing is stored. Every property but ID is written (texts cut to
    // their fields). False when nothing was stored.
    bool uloz();
    // The employee's data from PRAC by CCIS, DR_CINNOSTI from PRAC_CSSZ ("0" without a row);
    // false (the data cleared, DR_CINNOSTI "0") when the employee is not in PRAC.
    bool pracovnik();
    // PRIL_ZAKL filled with the decisive period: without `rucne` the twelve months before the
    // month of DATOD, with it the months of ROBD_OD to ROBD_DO; ROBD_OD and ROBD_DO set to the
    // days of the months found, clipped to the employment; SDELENI to the months of unpaid leave;
    // blank rows up to twelve (a longer range keeps every month; the writers refuse it).
    void vyp_prum(bool rucne = false);
    // PRIL_PODP filled with the employee's earlier sickness spells (641 and, before 2009, 610)
    // that began before DATOD and did not end more than 380 days before it; one blank row when
    // none.
    void podp_doby();

    // The memo text of PRIL_ZAKL and PRIL_PODP (as the windows' "Uložit" writes it into ZAKLADY).
    QString zaklady_text() const;
    // ZAKLADY written from the result sets.
    void uloz_zaklady() { zaklady = zaklady_text(); }
    // PRIL_ZAKL and PRIL_PODP emptied and filled from the memo ZAKLADY.
    void nacti_zaklady();

    // --- the payment of the benefit (the payment page of the dialogs and the change request)
    // The user ticked the box of `ktera` (called after the property is set): the other ways and
    // their fields as the payment page's table says. A foreign account unticks the Czech
    // account, the address and cash and empties PREDCISLI, CISLO_UCTO, KOD_BANKY, SPEC_SYMBO,
    // ULICE_A, CISLO_D_D, OBEC_D, PSC_D; an address unticks the Czech and the foreign account and
    // cash and empties the Czech account's four fields and the foreign account's eleven (IBAN,
    // CISLO_U_CI, NAZEV_PRIJ, NAZEV_U, TYP_ID_B, ID_KOD_B, ULICE_B, CISLO_D_B, OBEC_B, PSC_B,
    // STAT_B); cash unticks the other three and empties all those fields; the Czech account changes
    // nothing else. The orientation numbers are never emptied. `zadost` (the payment-change
    // request): STAT_D is emptied with the address fields.
    void zvol_platbu(Platba ktera, bool zadost = false);
    // "načti bankovní spojení z pracovníka": nothing (false) unless the employee is in PRAC and
    // paid to an account (CVYU); then the Czech account is ticked, PREDCISLI, CISLO_UCTO and
    // KOD_BANKY come from CUCT (rozdelUcet; an account without a prefix, or the prefix "0", empties
    // PREDCISLI), SPEC_SYMBO is CSPE right-aligned in ten characters, and the foreign account, the
    // address and cash are unticked with their fields emptied as zvol_platbu says (`zadost`: with
    // STAT_D).
    bool nacti_ucet(bool zadost = false);

    // --- the documents. Each writes from the properties as they stand, PRIL_ZAKL, the settings
    // row DOD of the session and the user's working date; it changes none of them and keeps the
    // document in `xml`. It asks for the file ("Exportní soubor") in DCESTA_PL or CSSZ, writes it
    // and says "Příloha byla uložena do souboru:" with the path; a refusal is shown (stop sign,
    // caption "Vytváření XML souboru") and asks nothing. False when refused, cancelled or not
    // written. The dialog asks "Vytvořit soubor XML pro odeslání do datové schránky?" first.
    //
    // Before a writer runs the caller has filled: the record's columns (the dialog's inputs),
    // JMENO, PRIJMENI, ROD_CISLO, TITUL, DAT_NAR, CDATZ, CDATK and DR_CINNOSTI (pracovnik),
    // CISLO_PN (the item's DCISLO), and PRIL_ZAKL (vyp_prum or nacti_zaklady).
    //
    // NEMPRI20, file "NEM_PRIL_…", for items that start before 2025 (every kind).
    bool gen_xml();
    // ZZVDPN25, file "ZZVDPN25_…": CISLO_PN, the person and the payment fields.
    bool gen_xml_z();
    // NEMPRI25, validated against NEMPRI25.xsd before the file is offered. Every one of the five
    // writes the branch of the kind DRUH holds at that moment, so a kind changed in a dialog is
    // written by its own branch under its own prefix (gen_xml_25 is the same writer):
    //   1 NEM and 4 VPM (gen_xml_n25): the first day (PDEN_*), PRIJ_MR, the questionnaire and the
    //     payment;
    //   2 OSE (gen_xml_o25): the phase OS_VZNIK / OS_TRVANI / OS_UKON, the cared-for person, one
    //     reason of care at most (OS_OSOBA, OS_KAR, OS_ZAR with OS_NAZZA and OS_IC, OS_NEM), the
    //     relationship code OS_VZTAH (capitals and digits, one to three; written in capitals), the
    //     care days OS_DATOD1..OS_DATDO10, the days worked OS_P_OD1..OS_P_DO4, the last day
    //     OS_PSD_ANO, OS_P_HOD, OS_P_DEL;
    //   3 PPM (gen_xml_pp25): PP_DAT_Z, the reason PP_SVE / PP_DOH / PP_NEM / PP_ZEM and with a
    //     reason at least one child (OS_* and OS_*1);
    //   5 OPP (gen_xml_ot25): OT_DAT_Z, the child (OS_JMENO, OS_PRIJ, OS_RDC, OS_DATNAR), the
    //     reason OT_OTEC / OT_38 / OT_MRTVI (one is required), OT_DATZAM, the work in the support
    //     period;
    //   6 DLO (gen_xml_dl25): as OSE without the reasons, with DL_STR_ANO, DL_DAT_Z, DL_DAT_K, the
    //     shift schedule DL_ROZV*, DL_DATZAM and the leave DL_VOLNO with DL_VOLN*.
    bool gen_xml_25();
    bool gen_xml_n25() { return gen_xml_25(); }
    bool gen_xml_o25() { return gen_xml_25(); }
    bool gen_xml_ot25() { return gen_xml_25(); }
    bool gen_xml_pp25() { return gen_xml_25(); }
    bool gen_xml_dl25() { return gen_xml_25(); }

    // The rows of the result sets in their order.
    std::vector<rec::PRIL_ZAKL> zakladyRows() const;
    std::vector<rec::PRIL_PODP> podpRows() const;
    WorkArea* prilZakl() const;
    WorkArea* prilPodp() const;

    // A property by name, any case: a NEM_PRIL column or a further property; null when unknown.
    Value property(QStringView name) const;

private:
    nem_pril(AppState& app, DataSession& session);
    WorkArea* area(const char* alias) const;
    PrilohaDoc doc() const;
    bool save(const XmlVysledek& built, const QString& prefix, const QString& schema = QString());

    AppState& app_;
    DataSession& session_;
};

}  // namespace dufo::sickness

#pragma once
// The actions of the entry form's buttons over its item (Nem09Item): the benefit-claim
// attachment "Tisk žádosti o dávku" (tisk_prilohy), the end-of-incapacity report "Hlášení  při
// ukončení PN" (tisk_ukonceni), the payment-change request "Změna způsobu výplaty DPN"
// (tisk_zmeny) and the isolation allowance "Výpočet" (izolacka_vyp). They fill or load the
// attachment object, open the window the item calls for through Nem09Windows, and store the
// attachment or the item after it closes.

#include <QString>

namespace dufo::sickness {

class Nem09Item;
class nem_pril;
class nemoc2009;

// The windows the actions open, modal in the form's data session.
class Nem09Windows {
public:
    virtual ~Nem09Windows() = default;
    // The attachment window `code` (fmpriloha_n09 ... fmpriloha_dl25) over the attachment object;
    // true when it was closed with "Uložit" (lbPRILOHA_ANO).
    virtual bool attachment(const QString& code, nem_pril& pril) = 0;
    // fmpriloha_h20 over the item with the foreign-case flag; true when closed with "Ulož"
    // (lbHLASENI_ANO).
    virtual bool endReport(nemoc2009& item, bool zahr_ano) = 0;
    // fmpriloha_z20 over the attachment object.
    virtual void paymentChange(nem_pril& pril) = 0;
    // fmizolacka over the item.
    virtual void isolation(nemoc2009& item) = 0;
};

// The attachment window of the item: by the attachment's kind DRUH (1 to 6), first by the period
// of the item's first day (202501 on: the windows of 2025), then by the item's own period
// (202001 on: fmpriloha_n20, before: fmpriloha_n09); empty for another kind.
QString attachmentWindow(int druh, int startPeriod, int itemPeriod);
// The attachment kind of a component: 641 -> 1 ... 646 -> 6; 0 for another.
int attachmentKind(int dslm);

void tisk_prilohy(Nem09Item& form, Nem09Windows& windows);
void tisk_ukonceni(Nem09Item& form, Nem09Windows& windows);
void tisk_zmeny(Nem09Item& form, Nem09Windows& windows);
void izolacka_vyp(Nem09Item& form, Nem09Windows& windows);

}  // namespace dufo::sickness

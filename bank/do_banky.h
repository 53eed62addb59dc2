#pragma once
// do_banky: one payment-order file in the layout of the company's bank, built from the payments
// of DO_BANKY and written at once, windows-1250 with CR LF after every line:
//   kb_km       the ABO layout (groups of at most 15 payments of one due date); with av_pole the
//               " AV:" message, with zprava_prij a message without diacritics
//   kb_best     the BEST layout of 351-character records
//   citidirect  the CitiDirect import: a field number, then its value, per line
//   csob_mc     MultiCash tagged lines of ČSOB
//   oberbank    MultiCash tagged lines with running numbers and a trailer (UniCredit)
// The writers fill the file's bytes (false with error() when a text cannot be written, such as a
// character outside windows-1250); zapis() then writes them through the checked write.

#include "bank/ucet.h"
#include "platform/value/decimal.h"
#include "vq_class/export/authority/fixed_records.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace dufo {
class WorkArea;
struct FieldDef;
}

namespace dufo::bank {

// One row of DO_BANKY.
struct BankPayment {
    QDate datum;     // due date
    Decimal castka;  // amount in CZK
    QString ucet;    // counter-account text
    qint64 vs = 0;
    int ks = 0;
    qint64 ss = 0;
    QString popis1;  // description, at most 30 characters
};

// The fields of DO_BANKY, and its rows from the first in its order.
QList<FieldDef> doBankyFields();
std::vector<BankPayment> readDoBanky(WorkArea& area);

class do_banky {
public:
    do_banky() { Init(); }

    QString kl_ucet;         // the payer's account
    int uc_soub = 0;         // file number (ABO)
    QString exp_soubor;      // the file's path
    bool av_pole = false;
    bool zprava_prij = false;
    QString dna1, dna2;      // the company's name, for the MultiCash layouts
    QDate dnes = QDate::currentDate();  // the date of writing

    // Set by ucet().
    qint64 uc_predc = 0, uc_nucet = 0;
    int uc_kodbanky = 0;

    void Init();
    void ucet(const QString& text);

    bool kb_km(const std::vector<BankPayment>& payments);
    bool kb_best(const std::vector<BankPayment>& payments);
    bool citidirect(const std::vector<BankPayment>& payments);
    bool csob_mc(const std::vector<BankPayment>& payments);
    bool oberbank(const std::vector<BankPayment>& payments);

    // The file built so far, and as text (hodnota).
    const QByteArray& bytes() const { return file_.bytes(); }
    QString hodnota() const;
    QString error() const { return error_; }

private:
    // One line of fields at positions; false keeps the first refusal in error().
    bool line(const QList<authority::FixedValue>& values);
    // One line of free text (a record of one field as wide as the text).
    bool text(const QString& s);
    bool multicash(const std::vector<BankPayment>& payments, bool unicredit);

    authority::FixedRecordFile file_;
    QString error_;
};

// Amount in hundredths, rounded to a whole number.
qint64 hundredths(const Decimal& amount);

}  // namespace dufo::bank

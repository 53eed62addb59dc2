#pragma once
// z_banky: the bank statement reader. One object reads statement files of the layout the caller
// picks (no layout is guessed from the content) into its rows, Z_BANKY. Its readers take the file
// named by imp_soubor, append rows and return true; they return false when nothing was read, and
// then lastError() tells why in Czech, naming the file and, for a bad record, its line: no file
// name, no such file, a file of another layout, a file cut short, a record that does not read
// (a number with letters in it, an unknown posting code, an invalid date, an amount too large for
// its column). A refused file leaves the rows of earlier calls as they were and adds none.
//
// Statement texts are kept as the program keeps texts: the files of most layouts are
// windows-1250 bytes; the UTF-8 layouts are decoded as UTF-8 and held to the characters of
// windows-1250 (utf8_1250).
//
// The host supplies what some layouts need: the own account for rb_csv (its table UCTYB), the
// address book for gem_rf and rb_ekom (AFM), the first statement number and opening balance for
// kb_xls (the dialog fmibank_xls), and the service object for the messages some readers show.

#include "bank/statements/z_banky_row.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dufo {
class vq_proc;
}

namespace dufo::bank {

// One own account of the host's UCTYB.
struct HostAccount {
    qint64 ucetb1 = 0;     // prefix
    qint64 ucetb2 = 0;     // number
    qint64 kodb = 0;       // bank code
    bool cizmuc = false;   // a foreign-currency account
    QString menauc;        // its currency
};

// The first statement number and opening balance of a spreadsheet statement.
struct SheetStart {
    qint64 lnCisloV = 1;
    Decimal lnPocatek;
};

struct StatementHost {
    vq_proc* vq = nullptr;   // messages; without it they are only kept in messages()
    // UCTYB by its kind-of-account key (tag DRUUC); nullopt when the key is not there.
    std::function<std::optional<HostAccount>(const QString& druuc)> uctyb;
    // AFM: the name (fna1) of the first partner one of whose accounts is the text; empty when
    // none. Unset: the host has no address book open.
    std::function<QString(const QString& account)> afm;
    // fmibank_xls: edits the values in place. Unset: the presets are used.
    std::function<void(SheetStart&)> askSheetStart;
};

class z_banky {
public:
    explicit z_banky(StatementHost host = {});

    // --- properties
    QString imp_soubor;
    QString obsah;              // the file's content as text
    int poc_radku = 0;
    QStringList pole_radku;     // the lines, pole_radku[0] is line 1
    QStringList pole_csv;
    qint64 uct1 = 0, uct2 = 0, kod_banky = 0;
    QDate d_vypisu;
    qint64 c_vypisu = 0;
    // The account text in the dashless form (the host's KONV_UCTB); the dashed form otherwise.
    bool konv_uctb = false;

    // Z_BANKY
    const QList<ZBankyRow>& rows() const { return rows_; }
    QList<ZBankyRow> takeRows() { return std::exchange(rows_, {}); }
    // The texts the readers showed (their information messages), in order.
    const QStringList& messages() const { return messages_; }
    const QString& lastError() const { return error_; }

    // --- readers (one per bank and layout)
    bool kb_km();
    bool csob_abo();
    bool kb_best();
    bool gem_intb();
    bool cs_dat();
    bool ziba();
    bool oberbank_sta();
    bool oberbank_puvodni();
    bool fio_gpc();
    bool cs_csv();
    bool cb_dsk();
    bool csob_xml1();
    bool gem_rf();
    bool ppl_txt();
    bool cposta_txt();
    bool kb_xls();
    bool rb_csv(const QString& lcDruUC);
    bool rb_ekom();
    bool era_postovni();
    bool ge_xml();

    // --- shared routines
    QString ucet() const;
    // Sets uct1 and uct2 from 16 digits in the ABO internal order; false when they are not.
    bool int_format(QStringView account);
    void ucet_tx(const QString& text);
    static QDate rrrrmmdd(QStringView text);
    static QDate ddmmrr(QStringView text);
    static Decimal val(QStringView text);
    void csv(QStringView line);
    void txt(QStringView line, QChar separator = u',');
    static QString tab_string(QStringView text, int n);
    static QString vrat_tag(QStringView text, QStringView start, QStringView end, int k);
    static QString vrat_1tag(QStringView xml, QStringView name, QStringView closing = {});
    static QString zkr_bank(const QString& abbreviation);
    static QString rf_xuct(const QString& digits);
    static QString ob_xsubst(QStringView text, QStringView key);
    void csv_rb(QStringView line);
    static QString utf8_1250(QByteArrayView text);
    QString era_vrat(QStringView label) const;
    static QString vrat_1atrib(QStringView text, QStringView name);

private:
    enum class Load { Lines, Whole };
    // The start of every reader: the file named and there; false with the error.
    bool begin();
    // A layout of one movement a line: `read` for every line that is not blank (its index from 0),
    // then the rows kept; a file without one is of another layout.
    bool eachLine(const QString& layout, const std::function<bool(const QString&, int)>& read);
    // Reads imp_soubor into obsah (and the lines); false with the error when there is nothing.
    bool load(Load how = Load::Lines, bool utf8 = false);
    // The refusal of the current line (line_ > 0) or of the file.
    bool fail(const QString& what);
    bool failFormat(const QString& layout);
    // A row for Z_BANKY: its texts cut, its numbers checked against the columns.
    bool add(ZBankyRow row);
    // The rows read by a call become Z_BANKY's only when the call succeeds.
    bool commit();
    void info(const QString& text);

    bool abo(int ownBank, bool internalOrder, bool ownItemDate, const QString& layout);
    bool mt940(bool variantSta);
    bool rfLines(bool multiCurrency);
    bool rfLine(const QString& line, bool multiCurrency);
    bool cashAdvice(bool ppl);
    // The order of the tag KLIC: own account, its header first, then the movements by date.
    void sortByAccount();

    StatementHost host_;
    QList<ZBankyRow> rows_;
    QList<ZBankyRow> pending_;
    QStringList messages_;
    QString error_;
    QString fileName_;
    int line_ = 0;                  // the line being read, from 1; 0 outside lines
    QStringList era_pole_;
    bool keepAccountOrder_ = false;   // Z_BANKY ordered by KLIC since the postal-account reader
};

}  // namespace dufo::bank

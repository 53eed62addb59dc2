// do_banky: the common steps, the account splitter, and the ABO and BEST layouts.

#include "bank/do_banky.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/workarea.h"
#include "routines/texts.h"

#include <map>

namespace dufo::bank {

using authority::Align;
using authority::FixedField;
using authority::FixedValue;

QList<FieldDef> doBankyFields()
{
    return {{QStringLiteral("DATUM"), 'D', 8, 0},  {QStringLiteral("CASTKA"), 'N', 14, 2},
            {QStringLiteral("MENA"), 'C', 3, 0},   {QStringLiteral("UCET"), 'C', 30, 0},
            {QStringLiteral("VS"), 'N', 10, 0},    {QStringLiteral("KS"), 'N', 4, 0},
            {QStringLiteral("SS"), 'N', 10, 0},    {QStringLiteral("POPIS1"), 'C', 30, 0}};
}

// Copies the rows into plain payments, so the writers need no open table. The area must have the
// fields of doBankyFields() except MENA, which is not read because amounts are taken as CZK. An
// empty table gives an empty vector, and a row that cannot be read ends the loop with the rows
// before it kept.
std::vector<BankPayment> readDoBanky(WorkArea& a)
{
    std::vector<BankPayment> out;
    const int datum = a.fieldIndex(u"DATUM"), castka = a.fieldIndex(u"CASTKA"), ucet = a.fieldIndex(u"UCET"),
              vs = a.fieldIndex(u"VS"), ks = a.fieldIndex(u"KS"), ss = a.fieldIndex(u"SS"), popis = a.fieldIndex(u"POPIS1");
    for (bool on = a.goTop(); on && !a.eof(); on = a.skip()) {
        const auto v = a.values();
        if (!v)
            break;
        BankPayment p;
        p.datum = (*v)[datum].date();
        p.castka = (*v)[castka].number();
        p.ucet = (*v)[ucet].text().trimmed();
        p.vs = (*v)[vs].integer();
        p.ks = static_cast<int>((*v)[ks].integer());
        p.ss = (*v)[ss].integer();
        p.popis1 = (*v)[popis].text();
        out.push_back(p);
    }
    return out;
}

// Multiplies before rounding, so 1234.50 becomes 123450. The writers add up these whole numbers,
// which keeps a total equal to the sum of the amounts printed on its lines.
qint64 hundredths(const Decimal& amount) { return (amount * Decimal(100)).round(0).toInt64(); }

namespace {

QString plain(qint64 n) { return QString::number(n); }
// The width is a minimum: 7 at width 3 gives "007", while 12345 at width 3 stays whole.
QString zeros(qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

// An account in the ABO layout: the number, after the prefix and "-" when there is one.
QString aboAccount(const Account& a)
{
    return a.predcisli != 0 ? plain(a.predcisli) + QLatin1Char('-') + plain(a.cislo) : plain(a.cislo);
}

// Describes one field of a record. Zero padding goes with right alignment for numbers, so 7 in
// five columns is 00007; texts stand left and are filled with blanks.
FixedValue at(const char* name, int position, int width, const QString& text, bool zeroPadded = false)
{
    FixedField f{QString::fromLatin1(name), position, width, zeroPadded ? Align::Right : Align::Left,
                 zeroPadded ? QLatin1Char('0') : QLatin1Char(' ')};
    return {f, text};
}

}  // namespace

// Each writer starts here, so an object can write again without keeping lines or a refusal from
// the run before. The settings, such as kl_ucet and av_pole, are left alone.
void do_banky::Init()
{
    file_ = authority::FixedRecordFile();
    error_.clear();
}

QString do_banky::hodnota() const { return decode(file_.bytes(), CodePage::Windows1250); }

void do_banky::ucet(const QString& text)
{
    const Account a = splitAccount(text);
    uc_predc = a.predcisli;
    uc_nucet = a.cislo;
    uc_kodbanky = a.kodBanky;
}

// After the first refusal further lines are dropped. The writers can therefore ignore this result
// on each call and test error_ once at the end, where it still holds the first cause.
bool do_banky::line(const QList<FixedValue>& values)
{
    if (!error_.isEmpty())
        return false;
    if (!file_.record(values)) {
        error_ = file_.error();
        return false;
    }
    return true;
}

bool do_banky::text(const QString& s)
{
    bool lost = false;
    // The width is counted in windows-1250 bytes, so the field is exactly as long as the line and
    // adds no padding. The lost flag is not examined here; refusing a text is left to record().
    const int width = static_cast<int>(encode(s, CodePage::Windows1250, &lost).size());
    return line({at("radek", 1, width, s)});
}

bool do_banky::kb_km(const std::vector<BankPayment>& payments)
{
    Init();
    const Account payer = splitAccount(kl_ucet);
    const QString today = dnes.toString(QStringLiteral("ddMMyy"));
    text(QStringLiteral("UHL1") + today + QString(30, QLatin1Char(' ')) + QStringLiteral("000999000000000000"));
    // The remainder keeps the file number to three digits: 1234 is written as 234.
    text(QStringLiteral("1 1501 ") + zeros(uc_soub % 1000, 3) + QStringLiteral("000 ") + zeros(payer.kodBanky, 4));

    // The map puts the due dates in ascending order, and payments of one date keep their given
    // order. It holds pointers into payments, which must stay unchanged until the groups are
    // written.
    std::map<QDate, std::vector<const BankPayment*>> byDate;
    for (const BankPayment& p : payments)
        byDate[p.datum].push_back(&p);
    for (const auto& [date, list] : byDate) {
        // A date with 32 payments gives groups of 15, 15 and 2, each with its own total and
        // closing line.
        for (size_t from = 0; from < list.size(); from += 15) {
            const size_t to = std::min(list.size(), from + 15);
            qint64 total = 0;
            // The payment lines are collected first because the group's opening line carries their
            // total, which is known only after the inner loop.
            QStringList skupina;
            for (size_t i = from; i < to; ++i) {
                const BankPayment& p = *list[i];
                const Account a = splitAccount(p.ucet);
                const qint64 amount = hundredths(p.castka);
                total += amount;
                QString ending = QStringLiteral(" ");
                // av_pole wins when both flags are set. Its message is padded to 33 characters but
                // not cut, while the other one loses its diacritics and is cut to 30. With neither
                // flag the line ends in a single blank.
                if (av_pole)
                    ending = QStringLiteral(" AV:") + p.popis1.trimmed().leftJustified(33, QLatin1Char(' '));
                else if (zprava_prij)
                    ending = QLatin1Char(' ') + winnic(p.popis1.trimmed()).left(30);
                // Bank code and constant symbol form one eight-digit block. Account 19-123 at bank
                // 100 with 1234.50, vs 55, ks 308 and ss 0 gives "19-123 123450 55 01000308 0" and
                // then the ending.
                skupina << aboAccount(a) + QLatin1Char(' ') + plain(amount) + QLatin1Char(' ') + plain(p.vs) + QLatin1Char(' ')
                               + zeros(a.kodBanky, 4) + zeros(p.ks, 4) + QLatin1Char(' ') + plain(p.ss) + ending;
            }
            text(QStringLiteral("2 ") + aboAccount(payer) + QLatin1Char(' ') + plain(total) + QLatin1Char(' ')
                 + date.toString(QStringLiteral("ddMMyy")));
            for (const QString& s : skupina)
                text(s);
            text(QStringLiteral("3 +"));
        }
    }
    text(QStringLiteral("5 +"));
    return error_.isEmpty();
}

// Writes a heading, one record per payment and a closing record with count and sum. The blank
// "konec" field brings each kind to column 351: 18+334-1, 313+39-1 and 42+310-1. Moving or
// widening a field means adjusting its neighbours and this filler.
bool do_banky::kb_best(const std::vector<BankPayment>& payments)
{
    Init();
    const Account payer = splitAccount(kl_ucet);
    const QString yymmdd = dnes.toString(QStringLiteral("yyMMdd"));
    line({at("typ", 1, 2, QStringLiteral("HI")), at("datum", 12, 6, yymmdd), at("konec", 18, 334, QString())});
    int n = 0;
    qint64 sum = 0;
    for (const BankPayment& p : payments) {
        const Account a = splitAccount(p.ucet);
        const qint64 amount = hundredths(p.castka);
        sum += amount;
        // Counted before the record is written, so numbering starts at 1 and the final value is
        // also the count in the closing record.
        ++n;
        line({at("typ", 1, 2, QStringLiteral("01")),
              at("poradi", 3, 5, plain(n), true),
              at("vytvoreni", 8, 8, dnes.toString(QStringLiteral("yyyyMMdd"))),
              at("splatnost", 16, 8, p.datum.toString(QStringLiteral("yyyyMMdd"))),
              at("mena", 24, 3, QStringLiteral("CZK")),
              at("castka", 27, 15, plain(amount), true),
              at("druh", 42, 1, QStringLiteral("0")),
              at("mena_protiuctu", 43, 3, QStringLiteral("000")),
              at("konverze", 46, 1, QStringLiteral("0")),
              at("ks", 47, 10, plain(p.ks), true),
              at("zprava", 57, 143, QString()),
              at("banka_platce", 200, 4, plain(payer.kodBanky), true),
              at("predcisli_platce", 204, 6, plain(payer.predcisli), true),
              at("ucet_platce", 210, 10, plain(payer.cislo), true),
              at("vs_platce", 220, 10, plain(p.vs), true),
              at("ss_platce", 230, 10, plain(p.ss), true),
              at("poznamka_platce", 240, 33, QString()),
              at("banka_prijemce", 273, 4, plain(a.kodBanky), true),
              at("predcisli_prijemce", 277, 6, plain(a.predcisli), true),
              at("ucet_prijemce", 283, 10, plain(a.cislo), true),
              at("vs_prijemce", 293, 10, plain(p.vs), true),
              at("ss_prijemce", 303, 10, plain(p.ss), true),
              at("konec", 313, 39, QString())});
    }
    line({at("typ", 1, 2, QStringLiteral("TI")), at("datum", 12, 6, yymmdd), at("pocet", 18, 6, plain(n), true),
          at("soucet", 24, 18, plain(sum), true), at("konec", 42, 310, QString())});
    return error_.isEmpty();
}

}  // namespace dufo::bank

// do_banky: the layouts of one value a line, CitiDirect and the two MultiCash variants.

#include "bank/do_banky.h"

#include "routines/texts.h"

namespace dufo::bank {

namespace {

QString plain(qint64 n) { return QString::number(n); }
QString zeros(qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

// An amount with two decimals and a point: 1234.50.
QString pointAmount(const Decimal& amount)
{
    const qint64 h = hundredths(amount);
    // The sign is taken off first because the remainder of a negative number is negative too. For
    // -1.05, h is -105 and a is 105, which gives "-1.05".
    const qint64 a = h < 0 ? -h : h;
    return (h < 0 ? QStringLiteral("-") : QString()) + plain(a / 100) + QLatin1Char('.') + zeros(a % 100, 2);
}

}  // namespace

// Each payment is a block of its own, closed by "-1"; there is no heading or total. Optional
// fields are left out together with their number, so a block has no fixed count of lines.
bool do_banky::citidirect(const std::vector<BankPayment>& payments)
{
    Init();
    const Account payer = splitAccount(kl_ucet);
    for (const BankPayment& p : payments) {
        const Account a = splitAccount(p.ucet);
        // Number and value take two separate lines. Their results need no check here, because a
        // refusal stays in error_.
        const auto field = [this](int n, const QString& value) {
            text(plain(n));
            text(value);
        };
        field(0, QStringLiteral("CZK"));
        field(1, pointAmount(p.castka));
        field(2, p.datum.toString(QStringLiteral("dd/MM/yy")));
        // Field 3 is always written, so a missing variable symbol becomes "9" here, whereas fields
        // 7 and 14 are then left out.
        field(3, p.vs != 0 ? plain(p.vs) : QStringLiteral("9"));
        field(4, plain(payer.cislo));
        if (p.ss != 0)
            field(6, plain(p.ss));
        if (p.vs != 0)
            field(7, plain(p.vs));
        field(10, zeros(a.kodBanky, 4));
        field(11, plain(a.cislo));
        if (a.predcisli != 0)
            field(12, plain(a.predcisli));
        if (p.ss != 0)
            field(13, plain(p.ss));
        if (p.vs != 0)
            field(14, plain(p.vs));
        field(15, QStringLiteral("PRIKAZ"));
        field(16, QStringLiteral("11"));
        field(17, plain(p.ks));
        text(QStringLiteral("-1"));
    }
    return error_.isEmpty();
}

bool do_banky::csob_mc(const std::vector<BankPayment>& payments) { return multicash(payments, false); }

bool do_banky::oberbank(const std::vector<BankPayment>& payments) { return multicash(payments, true); }

// Builds both MultiCash variants, so a change to a shared line affects ČSOB and UniCredit alike.
// Without unicredit the file ends after the last payment and has no trailer.
bool do_banky::multicash(const std::vector<BankPayment>& payments, bool unicredit)
{
    Init();
    const Account payer = splitAccount(kl_ucet);
    // ČSOB: the number alone, or the prefix, a blank and the number; UniCredit: the number always
    // ten digits, after a blank when there is no prefix.
    const auto account = [unicredit](const Account& a, bool leadingBlank) {
        // Number 123 becomes "0000000123" for UniCredit and stays "123" for ČSOB; with prefix 19
        // the results are "19 0000000123" and "19 123".
        const QString number = unicredit ? zeros(a.cislo, 10) : plain(a.cislo);
        if (a.predcisli != 0)
            return plain(a.predcisli) + QLatin1Char(' ') + number;
        // The recipient's account asks for the blank in both variants, the payer's only for
        // UniCredit.
        return (leadingBlank ? QStringLiteral(" ") : QString()) + number;
    };
    QString name = dna1.trimmed();
    if (unicredit) {
        if (!dna2.trimmed().isEmpty())
            name += QLatin1Char(' ') + dna2.trimmed();
        // Trimmed again after the cut, since the 35th character may be the blank between the two
        // names.
        name = winnic(name.left(35).trimmed());
    }
    int n = 0;
    qint64 sum = 0;
    for (const BankPayment& p : payments) {
        const qint64 amount = hundredths(p.castka);
        // Tested on the rounded amount, so 0.004 is skipped like 0. Skipping before the count
        // rises keeps the running numbers without gaps and in step with the trailer.
        if (amount == 0)
            continue;
        ++n;
        sum += amount;
        const Account a = splitAccount(p.ucet);
        const QString popis = unicredit ? winnic(p.popis1).trimmed() : p.popis1.trimmed();
        // The number between the two bank codes runs through the UniCredit file, but is 1 on every
        // ČSOB payment.
        text(QStringLiteral("HD:11 ") + p.datum.toString(QStringLiteral("yyMMdd")) + QLatin1Char(' ') + zeros(payer.kodBanky, 4)
             + QLatin1Char(' ') + (unicredit ? plain(n) : QStringLiteral("1")) + QLatin1Char(' ') + zeros(a.kodBanky, 4));
        text(QStringLiteral("KC:") + plain(amount) + QStringLiteral(" 000000 CZK"));
        text(QStringLiteral("UD:") + account(payer, unicredit));
        text(QStringLiteral("DI:") + name);
        text(QStringLiteral("UK:") + account(a, true));
        // A missing specific symbol is "0" for UniCredit and nothing after the tag for ČSOB.
        text(QStringLiteral("AK:") + (p.ss != 0 ? plain(p.ss) : unicredit ? QStringLiteral("0") : QString()));
        text(QStringLiteral("KI:") + popis);
        // Symbol 308 is "0308" in both variants; zero is "0" for UniCredit and "0000" for ČSOB.
        text(QStringLiteral("EC:") + (unicredit && p.ks == 0 ? QStringLiteral("0") : zeros(p.ks, 4)));
        text(QStringLiteral("ZK:") + plain(p.vs));
        if (unicredit)
            text(QStringLiteral("AV:") + popis);
    }
    if (unicredit) {
        // Three payments of 150.25 in total give "S1:000000003 15025".
        text(QStringLiteral("S1:") + zeros(n, 9) + QLatin1Char(' ') + plain(sum));
        text(QStringLiteral("S3:000000000 000"));
    }
    return error_.isEmpty();
}

}  // namespace dufo::bank

// Raiffeisenbank: the Gemini file (a fixed part and fields separated by the character of code 4),
// the multi-currency eKomunikátor file in the same layout, and the semicolon-separated statement.

#include "bank/statements/reading.h"
#include "bank/statements/z_banky.h"

#include "platform/codepage/codepage.h"
#include "platform/value/runtime.h"

namespace dufo::bank {

using namespace detail;

// Both fixed-layout readers run through rfLines(), which has rfLine() read each line; the flag
// adds the account currency and leaves out a code page conversion. The semicolon-separated reader
// splits its lines with csv_rb() into pole_csv and takes its own account from the host, not from
// the file. In both layouts uct1, uct2 and kod_banky serve the own account first and the
// counter-account afterwards, so the own account's text must be built before ucet_tx() replaces
// them.
bool z_banky::gem_rf() { return rfLines(false); }
bool z_banky::rb_ekom() { return rfLines(true); }

bool z_banky::rfLines(bool multiCurrency)
{
    return eachLine(QStringLiteral("Gemini Raiffeisenbank"),
                    [&](const QString& line, int) { return rfLine(line, multiCurrency); });
}

bool z_banky::rfLine(const QString& line, bool multiCurrency)
{
    const QStringView code = col(line, 73, 74);
    const bool known = code == u"C " || code == u"D " || code == u"RC" || code == u"RD";
    // With no row pending yet, a line that does not fit means a file of another format; later it
    // is an error of that line. Column 89 is the last one of the amount.
    if (line.size() < 89 || !known) {
        if (pending_.isEmpty())
            return failFormat(QStringLiteral("Gemini Raiffeisenbank"));
        return fail(line.size() < 89 ? QStringLiteral("řádek je zkrácený.")
                                     : QStringLiteral("neznámý kód pohybu „%1“.").arg(code));
    }
    ZBankyRow r;
    const QString own = rt::alltrim(col(line, 1, 35).toString());
    qint64 check = 0;
    // The second test lets a prefix with a separator through: 19-1234567890 is not all digits, but
    // its last ten characters are, and whole() reads "19-" as 19.
    if (!digits(own, &check, false) && !digits(own.right(10), &check, false))
        return fail(QStringLiteral("číslo účtu „%1“ není číslo.").arg(own));
    if (own.size() > 10) {
        r.kl_predc = whole(own.left(own.size() - 10));
        r.kl_nucet = whole(own.right(10));
    } else {
        r.kl_nucet = whole(own);
    }
    r.kl_banka = 5500;
    uct1 = r.kl_predc, uct2 = r.kl_nucet, kod_banky = 5500;
    r.kl_ucet = ucet();
    r.mena = col(line, 36, 38).toString();
    if (multiCurrency)
        r.menauctu = r.mena;
    qint64 number = 0;
    if (!digits(col(line, 44, 48), &number))
        return fail(QStringLiteral("číslo výpisu „%1“ není číslo.").arg(col(line, 44, 48)));
    // Keeps the last three digits, so 24015 gives 15; a blank field reads as 0.
    r.c_vypisu = number % 1000;
    r.d_vypisu = rrrrmmdd(col(line, 49, 56));
    if (!r.d_vypisu.isValid())
        return fail(QStringLiteral("datum „%1“ není platné.").arg(col(line, 49, 56)));
    const bool debit = code == u"D " || code == u"RC";
    r.storno = code == u"RC" || code == u"RD";
    // Column 87 between the two parts is left out: 000000001500 and 50 join to 00000000150050,
    // which is 1500.50.
    if (!hundredths(col(line, 75, 86).toString() + col(line, 88, 89).toString(), &r.castka))
        return fail(QStringLiteral("částka „%1,%2“ není číslo.").arg(col(line, 75, 86), col(line, 88, 89)));
    if (debit)
        r.castka = -r.castka;
    const QString part = col(line, 176, 431).toString();
    auto f = [&](int n) { return tab_string(part, n); };
    QString counter;
    if (col(line, 131, 132) == u"FT") {
        counter = f(28);
        r.text1 = QStringLiteral("převod v ") + f(4) + QStringLiteral(" kurz ") + f(3);
    } else {
        counter = debit ? rf_xuct(f(9)) + u'/' + f(4) : rf_xuct(f(7)) + u'/' + zkr_bank(f(3));
        QString name = debit ? f(10) : f(8);
        if (rt::alltrim(name).isEmpty() && host_.afm)
            name = host_.afm(counter);
        if (rt::alltrim(name).isEmpty()) {
            name = debit ? f(14) : f(13);
            if (!multiCurrency)   // written in code page 852
                name = decode(encode(name, CodePage::Windows1250), CodePage::Cp852);
        }
        r.text1 = name;
        r.vs = whole(debit ? f(16) : f(15));
        r.ks = whole(f(6));
    }
    r.ps_ucet = counter;
    ucet_tx(counter);
    r.ps_predc = uct1, r.ps_nucet = uct2, r.ps_banka = kod_banky;
    return add(r);
}

// Fills pole_csv anew from one line. A semicolon inside quotes belongs to its field and the quotes
// are dropped: a;"b;c"; gives a, then b;c, then an empty last field.
void z_banky::csv_rb(QStringView line)
{
    pole_csv.clear();
    QString current;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            pole_csv << current;
            current.clear();
        } else {
            current += c;
        }
    }
    pole_csv << current;
}

bool z_banky::rb_csv(const QString& lcDruUC)
{
    if (!load())
        return false;
    // Without a lookup function or a match the account keeps the defaults of HostAccount.
    const std::optional<HostAccount> own = host_.uctyb ? host_.uctyb(lcDruUC) : std::nullopt;
    const HostAccount account = own.value_or(HostAccount{});
    ZBankyRow header;
    header.hlavicka = true;
    pending_ << header;
    for (int i = 1; i < poc_radku; ++i) {
        line_ = i + 1;
        if (rt::alltrim(pole_radku[i]).isEmpty())
            continue;
        csv_rb(pole_radku[i]);
        // f() below indexes up to field 14 with no check of its own.
        if (pole_csv.size() < 14)
            return fail(QStringLiteral("řádek má %1 polí místo 14.").arg(pole_csv.size()));
        auto f = [&](int n) { return pole_csv[n - 1]; };
        ZBankyRow r;
        r.kl_predc = account.ucetb1, r.kl_nucet = account.ucetb2, r.kl_banka = account.kodb;
        uct1 = account.ucetb1, uct2 = account.ucetb2, kod_banky = account.kodb;
        r.kl_ucet = ucet();
        r.ps_ucet = f(5);
        ucet_tx(f(5));
        r.ps_predc = uct1, r.ps_nucet = uct2, r.ps_banka = kod_banky;
        r.d_vypisu = QDate::fromString(rt::alltrim(f(1)), QStringLiteral("d.M.yyyy"));
        if (!r.d_vypisu.isValid())
            return fail(QStringLiteral("datum „%1“ není platné.").arg(f(1)));
        r.c_vypisu = r.d_vypisu.month();
        // number() stops at a blank after a digit, so "1 234,50" would read as 1 if the blanks
        // between digit groups stayed.
        const QString a = QString(f(13)).remove(u' ').remove(QChar(0xA0));
        const QString b = QString(f(14)).remove(u' ').remove(QChar(0xA0));
        if ((a.isEmpty() && b.isEmpty()) || (!a.isEmpty() && !isAmount(a)) || (!b.isEmpty() && !isAmount(b)))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(a.isEmpty() ? b : a));
        // An empty field adds 0, so the amount may stand in either one.
        r.castka = number(a) + number(b);
        r.mena = account.cizmuc ? account.menauc : QStringLiteral("CZK");
        r.vs = whole(f(10));
        r.ks = lastDigits(whole(f(11)), 4);
        r.ss = whole(f(12));
        // "PK: 1234XXXX5678" with "Obchod" in field 3 becomes "PK5678 Obchod".
        if (f(4).startsWith(u"PK:")) {
            r.text1 = QStringLiteral("PK") + f(4).right(4) + u' ' + f(3);
        } else {
            r.text1 = f(4);
            r.text2 = f(3);
        }
        if (!add(r))
            return false;
    }
    return commit();
}

}  // namespace dufo::bank

// Statements written in UTF-8: the movement list of the ERA postal account (labelled lines in
// blocks) and the XML statement of GE. Their texts are decoded as UTF-8 and held to the
// characters of windows-1250.

#include "bank/statements/reading.h"
#include "bank/statements/z_banky.h"

#include "platform/codepage/codepage.h"
#include "platform/value/runtime.h"

#include <algorithm>

namespace dufo::bank {

using namespace detail;

// Going to windows-1250 and back leaves only characters that the code page holds, the same
// treatment load gives to a whole UTF-8 file.
QString z_banky::utf8_1250(QByteArrayView text)
{
    // a real decode (a no-break space stays one), then only what windows-1250 holds
    const QString decoded = decode(text, CodePage::Utf8);
    return rt::rtrimBlanks(decode(encode(decoded, CodePage::Windows1250), CodePage::Windows1250));
}

// Searches the lines of the block last collected by era_postovni. The label must open the line and
// include its colon; the first match wins, and a missing label gives an empty string, just as an
// empty value does.
QString z_banky::era_vrat(QStringView label) const
{
    for (const QString& l : era_pole_)
        if (l.startsWith(label))
            return rt::alltrim(l.mid(label.size()));
    return {};
}

// Finds the name in any letter case, directly followed by an equals sign and a double quote, and
// returns the text up to the next quote. From date="20240131" the name date gives 20240131. A
// missing attribute and an unclosed quote both give an empty string; entities are not decoded.
QString z_banky::vrat_1atrib(QStringView text, QStringView name)
{
    const QString key = name.toString() + QStringLiteral("=\"");
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype end = text.indexOf(u'"', at + key.size());
    if (end < 0)
        return {};
    return text.mid(at + key.size(), end - at - key.size()).toString();
}

void z_banky::sortByAccount()
{
    // One string compares all three parts: padding the account to 23 characters keeps the flag in
    // a fixed column, 'A' puts a header before the 'N' of movements, and yyyyMMdd sorts as text in
    // date order. The sort is stable, so movements of the same day keep their file order.
    auto key = [](const ZBankyRow& r) {
        return r.kl_ucet.leftJustified(23) + (r.hlavicka ? u'A' : u'N') + r.d_vypisu.toString(QStringLiteral("yyyyMMdd"));
    };
    std::stable_sort(rows_.begin(), rows_.end(), [&](const ZBankyRow& a, const ZBankyRow& b) { return key(a) < key(b); });
}

// A heading line sets the own account for the blocks after it, and each run of non-blank lines is
// one movement. Both branches advance i themselves, on top of the loop's own step.
bool z_banky::era_postovni()
{
    if (!load(Load::Lines, true))
        return false;
    ZBankyRow own;
    Decimal opening;
    bool heading = false;
    for (int i = 0; i < poc_radku; ++i) {
        const QString line = rt::alltrim(pole_radku[i]);
        line_ = i + 1;
        if (line.isEmpty())
            continue;
        if (line.contains(u"Pohyby na účtu")) {
            const QString raw = pole_radku[i];
            // The account stands between the first colon and the next comma, and the bank code is
            // appended here because the heading is read without one.
            const qsizetype colon = raw.indexOf(u':');
            const qsizetype comma = raw.indexOf(u',', colon + 1);
            if (colon < 0 || comma < 0)
                return fail(QStringLiteral("v záhlaví chybí číslo účtu."));
            own = ZBankyRow{};
            own.kl_ucet = raw.mid(colon + 1, comma - colon - 1) + QStringLiteral("/0300");
            ucet_tx(own.kl_ucet);
            own.kl_predc = uct1, own.kl_nucet = uct2, own.kl_banka = kod_banky;
            ZBankyRow h = own;
            h.hlavicka = true;
            if (!add(h))
                return false;
            heading = true;
            // Together with the loop's step this passes over the line below the heading, which
            // would otherwise be taken as the start of a movement block.
            ++i;   // the line after the heading
            continue;
        }
        era_pole_.clear();
        const int first = i + 1;
        // Stops on the blank line that ends the block, or at the end of the file, so a last block
        // needs no blank line after it.
        for (; i < poc_radku && !rt::alltrim(pole_radku[i]).isEmpty(); ++i)
            era_pole_ << rt::alltrim(pole_radku[i]);
        // Errors in a block are reported at its first line, since the labels are looked up in the
        // block as a whole.
        line_ = first;
        ZBankyRow r = own;
        const QString date = era_vrat(u"datum zaúčtování:");
        r.d_vypisu = QDate::fromString(date, QStringLiteral("d.M.yyyy"));
        // Without a heading or an earlier row, an unreadable date means that the file is of
        // another layout; after one, it is a bad record.
        if (!r.d_vypisu.isValid())
            return heading || !pending_.isEmpty() ? fail(QStringLiteral("datum zaúčtování „%1“ není platné.").arg(date))
                                                  : failFormat(QStringLiteral("ERA"));
        // The statement number is the month of posting: 5.3.2024 gives 3.
        r.c_vypisu = r.d_vypisu.month();
        const QString amount = era_vrat(u"částka:");
        if (!isAmount(amount))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(amount));
        r.castka = val(amount);
        r.mena = era_vrat(u"měna:");
        r.ks = whole(era_vrat(u"konstantní symbol:"));
        r.vs = whole(era_vrat(u"variabilní symbol:"));
        r.ss = whole(era_vrat(u"specifický symbol:"));
        r.text2 = era_vrat(u"označení operace:");
        r.text1 = era_vrat(u"název protiúčtu:");
        r.ps_ucet = era_vrat(u"protiúčet:");
        if (!r.ps_ucet.isEmpty()) {
            ucet_tx(r.ps_ucet);
            r.ps_predc = uct1, r.ps_nucet = uct2, r.ps_banka = kod_banky;
        }
        // The balance before this movement: 1 500.00 after a movement of -200.00 gives 1 700.00.
        // Each block overwrites it, so the message below shows the value from the last block in
        // the file.
        opening = val(era_vrat(u"zůstatek:")) - r.castka;
        if (!add(r))
            return false;
    }
    if (pending_.isEmpty())
        return failFormat(QStringLiteral("ERA"));
    commit();
    // commit sorts only when this flag is already set, hence the explicit sort for this first
    // time. From now on later commits of the same object, whichever reader makes them, sort all
    // rows again.
    keepAccountOrder_ = true;
    sortByAccount();
    info(QStringLiteral("Zůstatek na počátku: ") + rt::alltrim(rt::transform(Value(opening), QStringLiteral("999 999 999.99"))));
    return true;
}

// Scans forward with one index, so the header, account and transactions sections must come in that
// order. Rows stay pending until the last closing tag is found, and a file cut short adds none.
bool z_banky::ge_xml()
{
    if (!load(Load::Lines, true))
        return false;
    auto missing = [&](const char* tag) {
        // The text names the file itself; with line_ left set, fail would put the file and line in
        // front of it again.
        line_ = 0;
        return fail(QStringLiteral("Soubor %1: Tag %2 nebyl nalezen.").arg(fileName_, QString::fromLatin1(tag)));
    };
    int i = 0;
    while (i < poc_radku && !pole_radku[i].contains(u"<header>"))
        ++i;
    if (i == poc_radku)
        return missing("<header>");
    qint64 number = 0;
    QDate date;
    for (++i; i < poc_radku && !pole_radku[i].contains(u"<account number="); ++i) {
        const QString& l = pole_radku[i];
        // A line with a date attribute is read for the date alone; the number is taken from a line
        // without one.
        if (l.contains(u"date="))
            date = rrrrmmdd(vrat_1atrib(l, u"date"));
        else if (l.contains(u"number="))
            number = lastDigits(whole(vrat_1atrib(l, u"number")), 3);
    }
    if (i >= poc_radku)
        return missing("<account number>");
    QString block;
    // Starts with the account line itself, whose attributes are read below. Lines are joined by a
    // blank so that an attribute or element can be found across line breaks.
    for (; i < poc_radku && !pole_radku[i].contains(u"</account>"); ++i)
        block += pole_radku[i] + u' ';
    if (i >= poc_radku)
        return missing("</account>");
    const QString account = vrat_1atrib(block, u"number");
    const QString currency = vrat_1atrib(block, u"currency");
    ZBankyRow h;
    h.hlavicka = true;
    h.kl_nucet = whole(account);
    h.kl_banka = 600;
    h.kl_ucet = account + QStringLiteral("/0600");
    h.c_vypisu = number;
    h.d_vypisu = date;
    h.pocatek = val(vrat_1tag(block, u"stm-bgn-bal"));
    h.konec = val(vrat_1tag(block, u"stm-end-bal"));
    if (!add(h))
        return false;
    while (i < poc_radku && !pole_radku[i].contains(u"<transactions>"))
        ++i;
    if (i >= poc_radku)
        return missing("<transactions>");
    QString collected;
    int start = 0;
    for (++i; i < poc_radku && !pole_radku[i].contains(u"</transactions>"); ++i) {
        const QString& l = pole_radku[i];
        // The closing bracket matters: without it the pattern would also match the end tag of the
        // whole list.
        if (l.contains(u"</transaction>")) {
            collected += l;
            line_ = start;
            // Copies the own account and statement number from the header row; the balances belong
            // to the header only and are cleared.
            ZBankyRow r = h;
            r.hlavicka = false;
            r.pocatek = r.konec = Decimal();
            const QString other = vrat_1atrib(collected, u"other-account-number");
            if (!other.isEmpty()) {
                ucet_tx(other);
                r.ps_predc = uct1, r.ps_nucet = uct2, r.ps_banka = kod_banky;
                r.ps_ucet = ucet();
            }
            r.d_vypisu = rrrrmmdd(vrat_1atrib(collected, u"date-post"));
            if (!r.d_vypisu.isValid())
                return fail(QStringLiteral("datum „%1“ není platné.").arg(vrat_1atrib(collected, u"date-post")));
            const QString amount = vrat_1atrib(collected, u"amount");
            if (!isAmount(amount))
                return fail(QStringLiteral("částka „%1“ není číslo.").arg(amount));
            r.castka = val(amount);
            r.mena = currency;
            r.vs = whole(vrat_1atrib(collected, u"var-sym"));
            r.ks = whole(vrat_1atrib(collected, u"con-sym"));
            r.ss = whole(vrat_1atrib(collected, u"spec-sym"));
            // The opening tag is matched with its attribute, while the closing tag has the bare
            // name and is passed separately.
            r.text1 = vrat_1tag(collected, u"trn-message position=\"2\"", u"trn-message");
            r.text2 = vrat_1tag(collected, u"trn-message position=\"1\"", u"trn-message");
            if (!add(r))
                return false;
            collected.clear();
        } else if (l.contains(u"<transaction>")) {
            collected = l + u' ';
            start = i + 1;
        } else {
            collected += l + u' ';
        }
    }
    if (i >= poc_radku)
        return missing("</transactions>");
    return commit();
}

}  // namespace dufo::bank

// The labelled CSV statement of Česká spořitelna, the comma-separated "01"/"02"/"03" statement,
// the XML statement of ČSOB and the two cash-on-delivery advices read as statements of a notional
// bank.

#include "bank/statements/reading.h"
#include "bank/statements/z_banky.h"

#include "platform/value/runtime.h"
#include "vq_class/vq_proc.h"

namespace dufo::bank {

using namespace detail;

namespace {

// Counts fields from 1 and gives an empty string for a missing one, so short lines can be read
// without a length check.
QString field(const QStringList& f, int n) { return n >= 1 && n <= f.size() ? f[n - 1] : QString(); }
QString amountText(const Decimal& d) { return d.format(2, false); }

}  // namespace

// Reads in two phases: labelled lines fill the header row until the heading "Datum splatnosti",
// and every later line that is not empty is taken as an item. The items copy the own account from
// the header row.
bool z_banky::cs_csv()
{
    if (!load())
        return false;
    ZBankyRow header;
    header.hlavicka = true;
    // The header row is put in before any label is known and completed in place. The code reaches
    // it with pending_.first(), so no other row may stand ahead of it.
    pending_ << header;
    bool inItems = false, labelled = false;
    for (int i = 0; i < poc_radku; ++i) {
        line_ = i + 1;
        csv(pole_radku[i]);
        if (pole_csv.isEmpty())
            continue;
        const QString label = rt::rtrimBlanks(field(pole_csv, 1));
        if (!inItems) {
            ZBankyRow& h = pending_.first();
            if (label == u"Číslo účtu") {
                h.kl_ucet = rt::alltrim(field(pole_csv, 2));
                // Splits the account text into uct1, uct2 and kod_banky, from which the next line
                // fills the row.
                ucet_tx(h.kl_ucet);
                h.kl_predc = uct1, h.kl_nucet = uct2, h.kl_banka = kod_banky;
            } else if (label == u"Počáteční zůstatek") {
                h.pocatek = val(field(pole_csv, 2));
            } else if (label == u"Konečný zůstatek") {
                h.konec = val(field(pole_csv, 2));
            } else if (label == u"Název účtu") {
                h.kl_nazev = rt::alltrim(field(pole_csv, 2));
            } else if (label == u"Datum splatnosti") {
                // This label is the heading of the first item column. Both balances have to stand
                // above it, because they are reported here and labels are no longer looked for
                // afterwards.
                inItems = true;
                info(QStringLiteral("Počáteční stav: %1 Kč\nKonečný stav: %2 Kč\n")
                         .arg(amountText(h.pocatek), amountText(h.konec)));
            } else {
                // Skips the line without setting labelled, so a file in which no known label
                // occurs ends as a format failure.
                continue;
            }
            labelled = true;
            continue;
        }
        // A refused collection is left out before its date and amount are checked, so these cannot
        // stop the import.
        if (rt::rtrimBlanks(field(pole_csv, 2)) == u"Odmítnutí inkasa")
            continue;
        // Fetched anew for each line, since add() appends to pending_ and may move its rows; the
        // reference is not used after that call.
        const ZBankyRow& h = pending_.first();
        ZBankyRow r;
        r.kl_ucet = h.kl_ucet, r.kl_predc = h.kl_predc, r.kl_nucet = h.kl_nucet, r.kl_banka = h.kl_banka;
        r.d_vypisu = rrrrmmdd(rt::alltrim(field(pole_csv, 1)));
        if (!r.d_vypisu.isValid())
            return fail(QStringLiteral("datum „%1“ není platné.").arg(field(pole_csv, 1)));
        // The item's month stands in for a statement number: 5 March gives 3.
        r.c_vypisu = r.d_vypisu.month();
        r.ps_ucet = field(pole_csv, 3);
        ucet_tx(r.ps_ucet);
        r.ps_predc = uct1, r.ps_nucet = uct2, r.ps_banka = kod_banky;
        if (!isAmount(QString(field(pole_csv, 4)).remove(u' ')))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(field(pole_csv, 4)));
        r.castka = val(field(pole_csv, 4));
        r.mena = field(pole_csv, 5);
        r.text2 = rt::alltrim(field(pole_csv, 7));
        // The second field, the one also tested for refused collections, is used as the text when
        // field 7 is empty.
        if (r.text2.isEmpty())
            r.text2 = rt::alltrim(field(pole_csv, 2));
        r.text1 = rt::alltrim(field(pole_csv, 8));
        r.vs = whole(field(pole_csv, 9));
        r.ks = whole(field(pole_csv, 11));
        r.ss = whole(field(pole_csv, 12));
        if (!add(r))
            return false;
    }
    if (!labelled)
        return failFormat(QStringLiteral("CSV České spořitelny"));
    return commit();
}

// Reads "01" headers, "02" items and "03" closing balances. Items take number, date and currency
// from the last header, while the closing balance is written back into a header row already added.
// Fields are indexed directly up to 24, so txt() has to supply at least 25 of them.
bool z_banky::cb_dsk()
{
    if (!load())
        return false;
    qint64 number = 0;
    QDate date;
    QString currency;
    int openHeader = -1;   // the header row waiting for its closing balance
    for (int i = 0; i < poc_radku; ++i) {
        const QString& line = pole_radku[i];
        line_ = i + 1;
        if (rt::alltrim(line).isEmpty())
            continue;
        // Tested on the raw line, ahead of the other types. Only the first "03" after a header
        // sets the closing balance; later ones find openHeader at -1 and are skipped.
        if (line.startsWith(u"03")) {
            txt(line);
            if (openHeader >= 0) {
                if (!isAmount(pole_csv[2]))
                    return fail(QStringLiteral("konečný zůstatek „%1“ není číslo.").arg(pole_csv[2]));
                Decimal k = val(pole_csv[2]);
                // The sign is a field of its own behind the amount, here as well as for the
                // opening balance.
                if (rt::alltrim(pole_csv[3]) == u"-")
                    k = -k;
                pending_[openHeader].konec = k;
                openHeader = -1;
            }
            continue;
        }
        txt(line);
        const QString type = pole_csv[0];
        if (type == u"01") {
            ZBankyRow r;
            r.hlavicka = true;
            if (!digits(pole_csv[1], &r.kl_nucet, false))
                return fail(QStringLiteral("číslo účtu „%1“ není číslo.").arg(pole_csv[1]));
            r.kl_nazev = pole_csv[2];
            const QString d = pole_csv[3];
            // The year has two digits and is placed in the 2000s: "05.03.24" gives 5 March 2024.
            r.d_vypisu = dateOf(2000 + d.mid(6, 2).toInt(), d.mid(3, 2).toInt(), d.mid(0, 2).toInt());
            if (!r.d_vypisu.isValid() || d.size() < 8)
                return fail(QStringLiteral("datum výpisu „%1“ není platné.").arg(d));
            if (!digits(pole_csv[4], &r.c_vypisu, false))
                return fail(QStringLiteral("číslo výpisu „%1“ není číslo.").arg(pole_csv[4]));
            if (!isAmount(pole_csv[5]))
                return fail(QStringLiteral("počáteční zůstatek „%1“ není číslo.").arg(pole_csv[5]));
            r.pocatek = val(pole_csv[5]);
            if (rt::alltrim(pole_csv[6]) == u"-")
                r.pocatek = -r.pocatek;
            const QString cur = rt::alltrim(pole_csv[7]);
            // The home currency is stored as an empty string. The items get the same value as
            // their currency.
            r.menauctu = cur == u"CZK" ? QString() : cur;
            number = r.c_vypisu, date = r.d_vypisu, currency = r.menauctu;
            if (!add(r))
                return false;
            // An index is kept and not a reference, because pending_ grows with every item before
            // the closing balance comes.
            openHeader = int(pending_.size()) - 1;
        } else if (type == u"02") {
            ZBankyRow r;
            r.text1 = rt::alltrim(pole_csv[2]);
            if (!digits(pole_csv[3], &r.kl_nucet, false))
                return fail(QStringLiteral("číslo účtu „%1“ není číslo.").arg(pole_csv[3]));
            ucet_tx(rt::alltrim(pole_csv[4]));
            r.ps_predc = uct1, r.ps_nucet = uct2;
            // The counter bank comes from the first four characters of its own field, not from
            // what ucet_tx() found in the account text.
            if (!digits(pole_csv[5].left(4), &r.ps_banka))
                return fail(QStringLiteral("kód banky „%1“ není číslo.").arg(pole_csv[5]));
            if (!isAmount(pole_csv[7]))
                return fail(QStringLiteral("částka „%1“ není číslo.").arg(pole_csv[7]));
            r.castka = val(pole_csv[7]);
            const QString kind = rt::alltrim(pole_csv[14]);
            // Kinds 01 and 04 make the amount negative; every other kind leaves its sign as read.
            if (kind == u"01" || kind == u"04")
                r.castka = -r.castka;
            r.vs = whole(pole_csv[21]);
            r.ks = whole(pole_csv[22]);
            r.ss = whole(pole_csv[23]);
            r.text2 = rt::alltrim(pole_csv[24]);
            // The prefix and its dash appear only if the prefix is not zero, and the bank is
            // padded to four digits: 19, 123456 and 100 give "19-123456/0100", without the prefix
            // "123456/0100".
            r.ps_ucet = (r.ps_predc ? QString::number(r.ps_predc) + u'-' : QString()) + QString::number(r.ps_nucet) + u'/'
                        + QStringLiteral("%1").arg(r.ps_banka, 4, 10, QLatin1Char('0'));
            r.mena = currency, r.c_vypisu = number, r.d_vypisu = date;
            if (!add(r))
                return false;
        } else if (pending_.isEmpty()) {
            return failFormat(QStringLiteral("DSK"));
        } else {
            return fail(QStringLiteral("neznámý druh záznamu „%1“.").arg(type));
        }
    }
    if (pending_.isEmpty())
        return failFormat(QStringLiteral("DSK"));
    return commit();
}

// Works on the whole text in obsah and not on lines: it reads one FINSTA03 block as the header row
// and then each FINSTA05 block as an item. Either kind alone is enough for the file to be
// accepted.
bool z_banky::csob_xml1()
{
    if (!load(Load::Whole))
        return false;
    const bool hasHeader = obsah.contains(u"<FINSTA03>"), hasItems = obsah.contains(u"<FINSTA05>");
    if (!hasHeader && !hasItems)
        return failFormat(QStringLiteral("XML ČSOB"));
    // Turns an offset in the text into a line number by counting the line ends before it, so that
    // errors can name a line here too.
    auto lineAt = [&](qsizetype offset) { return int(QStringView(obsah).left(offset).count(u'\n')) + 1; };
    if (hasHeader) {
        // The header text ends at the first item, so that tags of the items are not taken for its
        // own; the closing tag is the limit when this gives nothing.
        QString h = vrat_tag(obsah, u"<FINSTA03>", u"<FINSTA05", 1);
        if (h.isEmpty())
            h = vrat_tag(obsah, u"<FINSTA03>", u"</FINSTA03>", 1);
        ZBankyRow r;
        r.hlavicka = true;
        ucet_tx(vrat_1tag(h, u"S25_CISLO_UCTU"));
        r.kl_predc = uct1, r.kl_nucet = uct2, r.kl_banka = kod_banky;
        r.kl_nazev = vrat_1tag(h, u"SHORT_NAME");
        r.c_vypisu = whole(vrat_1tag(h, u"S28_CISLO_VYPISU"));
        const QString d = rt::alltrim(vrat_1tag(h, u"S62_DATUM"));
        r.d_vypisu = QDate::fromString(d, QStringLiteral("dd.MM.yyyy"));
        // An empty date is allowed in the header, but one that is filled in must be valid. Items
        // are stricter: theirs is required.
        if (!d.isEmpty() && !r.d_vypisu.isValid()) {
            line_ = lineAt(obsah.indexOf(u"<FINSTA03>"));
            return fail(QStringLiteral("datum výpisu „%1“ není platné.").arg(d));
        }
        c_vypisu = r.c_vypisu, d_vypisu = r.d_vypisu;
        if (!add(r))
            return false;
    }
    // Copies of the own account, from which every item restores the members before calling ucet().
    // They are set back once more after the loop.
    const qint64 ownPrefix = uct1, ownNumber = uct2, ownBank = kod_banky;
    qsizetype from = 0;
    for (int k = 1;; ++k) {
        const qsizetype at = obsah.indexOf(u"<FINSTA05>", from);
        if (at < 0)
            break;
        line_ = lineAt(at);
        const qsizetype end = obsah.indexOf(u"</FINSTA05>", at);
        // An opening tag without its end means a file cut short, so nothing is committed.
        if (end < 0)
            return fail(QStringLiteral("položka výpisu nemá konec </FINSTA05> (soubor je neúplný)."));
        from = end;
        // Shows progress at items 1, 501, 1001 and so on, if there is an object to show it.
        if (host_.vq && k % 500 == 1)
            host_.vq->wait(QStringLiteral("Položka výpisu: %1").arg(k));
        const QStringView item = QStringView(obsah).mid(at, end - at);
        ZBankyRow r;
        const QString d = rt::alltrim(vrat_1tag(item, u"DPROCD"));
        r.d_vypisu = QDate::fromString(d, QStringLiteral("dd.MM.yyyy"));
        if (!r.d_vypisu.isValid())
            return fail(QStringLiteral("datum položky „%1“ není platné.").arg(d));
        r.c_vypisu = c_vypisu;
        r.kl_predc = ownPrefix, r.kl_nucet = ownNumber, r.kl_banka = ownBank;
        uct1 = ownPrefix, uct2 = ownNumber, kod_banky = ownBank;
        r.kl_ucet = ucet();
        const QString accno = vrat_1tag(item, u"PART_ACCNO");
        // Joined only when an account number is present, so the row does not get a bare slash and
        // bank code.
        if (!accno.isEmpty())
            r.ps_ucet = accno + u'/' + vrat_1tag(item, u"PART_BANK_ID");
        const QString amount = rt::alltrim(vrat_1tag(item, u"S61_CASTKA"));
        if (!isAmount(amount))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(amount));
        // The amount has a decimal point in the file and is passed to number() with a comma:
        // "1234.50" becomes "1234,50".
        r.castka = number(QString(amount).replace(u'.', u','));
        r.mena = vrat_1tag(item, u"S61_MENA");
        r.vs = whole(vrat_1tag(item, u"S86_VARSYMPAR"));
        r.ks = whole(vrat_1tag(item, u"S86_KONSTSYM"));
        r.ss = whole(vrat_1tag(item, u"S86_SPECSYMPAR"));
        r.text1 = vrat_1tag(item, u"PART_ACC_ID");
        r.text2 = vrat_1tag(item, u"S61_POST_NAR");
        if (!add(r))
            return false;
    }
    uct1 = ownPrefix, uct2 = ownNumber, kod_banky = ownBank;
    if (host_.vq)
        host_.vq->wait(QString());
    return commit();
}

// Both advices go through cashAdvice(); the flag selects the line layout, the account prefix and
// the names used in the texts.
bool z_banky::ppl_txt() { return cashAdvice(true); }
bool z_banky::cposta_txt() { return cashAdvice(false); }

// The cash-on-delivery advices: a header, the parcels, and a closing row that takes their sum
// off the notional account.
bool z_banky::cashAdvice(bool ppl)
{
    if (!load())
        return false;
    // The prefix is all that separates the two notional accounts, which share number 999999 and
    // bank 9999.
    const qint64 prefix = ppl ? 0 : 1;
    Decimal sum;
    QString dateText;
    bool any = false;
    // Takes number and date from the members that header() sets, so the header has to be read
    // before rows are built from it.
    auto base = [&] {
        ZBankyRow r;
        r.kl_predc = prefix, r.kl_nucet = 999999, r.kl_banka = 9999;
        r.c_vypisu = c_vypisu, r.d_vypisu = d_vypisu;
        return r;
    };
    auto header = [&](const QString& text) {
        dateText = text;
        d_vypisu = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        // The zero date is the one invalid text let through; the PPL branch uses it when the
        // header line has no date.
        if (!d_vypisu.isValid() && text != u"00.00.0000")
            return fail(QStringLiteral("datum „%1“ není platné.").arg(text));
        // The day of the year becomes the statement number: 5 March 2024 is day 65.
        c_vypisu = dayOfYear(d_vypisu);
        ZBankyRow r = base();
        r.hlavicka = true;
        r.kl_nazev = ppl ? QStringLiteral("IMPORT Z PPL") : QStringLiteral("ČESKÁ POŠTA - DOBÍRKY");
        any = true;
        return add(r);
    };
    auto parcel = [&](const QString& amount, const QString& vs, const QString& text) {
        if (!isAmount(amount))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(amount));
        ZBankyRow r = base();
        r.castka = val(amount);
        if (!digits(vs, &r.vs))
            return fail(QStringLiteral("variabilní symbol „%1“ není číslo.").arg(vs));
        r.ks = 8;
        r.text1 = text;
        // Added up for the closing row, which takes the total off again.
        sum += r.castka;
        any = true;
        return add(r);
    };
    for (int i = 0; i < poc_radku; ++i) {
        const QString& line = pole_radku[i];
        line_ = i + 1;
        if (rt::alltrim(line).isEmpty())
            continue;
        if (ppl) {
            const QStringList f = line.split(u';');
            if (i == 0) {
                if (f.size() < 2)
                    return failFormat(QStringLiteral("PPL"));
                // the ten characters after the sixth ";"
                QString date = QStringLiteral("00.00.0000");
                qsizetype at = -1;
                // Steps from one semicolon to the next and ends with at on the sixth, or at -1 if
                // there are fewer. In "a;b;c;d;e;f;05.03.2024" the sixth is at 11, so the date is
                // read from 12.
                for (int k = 0; k < 6 && (at = line.indexOf(u';', at + 1)) >= 0; ++k) {}
                if (at >= 0 && f.size() > 6)
                    date = line.mid(at + 1, 10);
                if (!header(date))
                    return false;
                continue;
            }
            if (!parcel(field(f, 2), rt::alltrim(field(f, 4)), QStringLiteral("Bal.:") + field(f, 1)))
                return false;
        } else {
            // The line is not blank, so it has a first character.
            const QChar type = line[0];
            if (type == u'1') {
                if (!header(col(line, 2, 11).toString()))
                    return false;
            } else if (type == u'2') {
                // Column 41 ends the amount. The variable symbol in 42 to 51 is not part of the
                // required length.
                if (line.size() < 41)
                    return fail(QStringLiteral("záznam dobírky je zkrácený."));
                if (!parcel(col(line, 31, 41).toString().remove(u' '), col(line, 42, 51).toString(),
                            col(line, 2, 20).toString()))
                    return false;
            } else if (!any || !type.isDigit()) {
                // Other record types that are digits are skipped once a header or parcel was read;
                // before that, any unknown type means a wrong format.
                return any ? fail(QStringLiteral("neznámý druh záznamu „%1“.").arg(type)) : failFormat(QStringLiteral("České pošty"));
            }
        }
    }
    if (!any)
        return failFormat(ppl ? QStringLiteral("PPL") : QStringLiteral("České pošty"));
    // The closing row comes from no line of the file, so an error in it must not name the last one
    // read.
    line_ = 0;
    ZBankyRow closing = base();
    // Brings the items to zero: parcels of 500.00 and 250.00 are followed by -750.00. It is a
    // single row for the whole file, carrying the number and date of the last header.
    closing.castka = -sum;
    closing.vs = 9;
    closing.ks = 8;
    closing.text1 = QStringLiteral("Celkem ") + dateText;
    if (!add(closing))
        return false;
    return commit();
}

}  // namespace dufo::bank

// The fixed-record readers: ABO of the two banks and its GPC variant, BEST, the Gemini file of
// Interbanka, the old .DAT file and the fixed-column file with debit and credit codes.

#include "bank/statements/reading.h"
#include "bank/statements/z_banky.h"

#include "platform/value/runtime.h"

namespace dufo::bank {

using namespace detail;

namespace {

bool blank(const QString& line) { return rt::alltrim(line).isEmpty(); }

}  // namespace

// The three layouts share abo() and differ in the own bank's code, in the account order (internal
// for 100 only) and in the source of the item date (the item itself for 2010 only).
bool z_banky::kb_km() { return abo(100, true, false, QStringLiteral("ABO")); }
bool z_banky::csob_abo() { return abo(300, false, false, QStringLiteral("ABO")); }
bool z_banky::fio_gpc() { return abo(2010, false, true, QStringLiteral("GPC")); }

// ABO statement: "074" header and "075" item records; KB writes accounts in its internal order.
bool z_banky::abo(int ownBank, bool internalOrder, bool ownItemDate, const QString& layout)
{
    if (!load())
        return false;
    // Set by the first 074 or 075 record. Until then an unknown record means that the file has
    // another format; afterwards it is an error within this one.
    bool any = false;
    // The statement being read, for the check that its items add up to its balances.
    struct Open { int line = 0; qint64 number = 0; Decimal opening, closing, sum; int items = 0; };
    std::optional<Open> open;
    // Runs at each new 074 and once after the last line. With an opening balance of 100.00 and
    // items of 50.00 and -30.00, the closing balance must be 120.00. A statement without items is
    // not checked, since its balances have nothing to be compared with. On a mismatch line_ goes
    // back to the header, so the error points at the statement and not at the line where reading
    // stopped.
    auto closeStatement = [&] {
        if (open && open->items > 0 && open->opening + open->sum != open->closing) {
            line_ = open->line;
            return fail(QStringLiteral("položky výpisu č. %1 nesouhlasí s jeho zůstatky (soubor je neúplný).")
                            .arg(open->number));
        }
        open.reset();
        return true;
    };
    // Leaves its result in the members uct1 and uct2, which the next call overwrites, so callers
    // copy them into the row at once. In the plain order six columns of prefix are followed by ten
    // of number: from 4 these are 4 to 9 and 10 to 19.
    auto account = [&](QStringView line, int from) {
        if (internalOrder)
            return int_format(col(line, from, from + 15));
        return digits(col(line, from, from + 5), &uct1, false) && digits(col(line, from + 6, from + 15), &uct2, false);
    };
    for (int i = 0; i < poc_radku; ++i) {
        const QString& line = pole_radku[i];
        line_ = i + 1;
        if (blank(line))
            continue;
        const QStringView type = col(line, 1, 3);
        if (type == u"074") {
            any = true;
            if (!closeStatement())
                return false;
            // Column 114 ends the statement date, the last field read from this record; the check
            // also covers the direct indexing of the sign columns below.
            if (line.size() < 114)
                return fail(QStringLiteral("záznam 074 je zkrácený."));
            ZBankyRow r;
            r.hlavicka = true;
            if (!account(line, 4))
                return fail(QStringLiteral("číslo vlastního účtu není číslo."));
            kod_banky = ownBank;
            r.kl_predc = uct1;
            r.kl_nucet = uct2;
            r.kl_banka = ownBank;
            // Only the internal order sets the account text on the header row; item rows get it in
            // every layout.
            if (internalOrder)
                r.kl_ucet = ucet();
            r.kl_nazev = col(line, 20, 39).toString();
            // col() counts columns from 1 and the index from 0, so line[59] is column 60, the sign
            // right behind the balance in 46 to 59, and line[74] is column 75.
            const QChar s1 = line[59], s2 = line[74];
            if (!hundredths(col(line, 46, 59), &r.pocatek) || !hundredths(col(line, 61, 74), &r.konec)
                || (s1 != u'+' && s1 != u'-') || (s2 != u'+' && s2 != u'-'))
                return fail(QStringLiteral("zůstatek výpisu není částka se znaménkem."));
            if (s1 == u'-')
                r.pocatek = -r.pocatek;
            if (s2 == u'-')
                r.konec = -r.konec;
            if (!digits(col(line, 106, 108), &r.c_vypisu, false))
                return fail(QStringLiteral("číslo výpisu není číslo."));
            r.d_vypisu = ddmmrr(col(line, 109, 114));
            if (!r.d_vypisu.isValid())
                return fail(QStringLiteral("datum výpisu „%1“ není platné.").arg(col(line, 109, 114)));
            // The members carry the statement's number and date to the 075 records that follow,
            // which take them over.
            c_vypisu = r.c_vypisu;
            d_vypisu = r.d_vypisu;
            // Stored after the signs were applied, because closeStatement() compares signed sums.
            open = Open{line_, r.c_vypisu, r.pocatek, r.konec, {}, 0};
            if (!add(r))
                return false;
        } else if (type == u"075") {
            any = true;
            // Column 91 ends the specific symbol and column 128 the item's own date, so the layout
            // that reads this date needs the longer line.
            if (line.size() < (ownItemDate ? 128 : 91))
                return fail(QStringLiteral("záznam 075 je zkrácený."));
            ZBankyRow r;
            if (!account(line, 4))
                return fail(QStringLiteral("číslo vlastního účtu není číslo."));
            // ucet() takes no arguments and works from uct1, uct2 and kod_banky, so the bank has
            // to be set before the call. A previous item has left its counter bank there.
            kod_banky = ownBank;
            r.kl_predc = uct1;
            r.kl_nucet = uct2;
            r.kl_banka = ownBank;
            r.kl_ucet = ucet();
            // Overwrites uct1 and uct2 with the counter account; the own account must already be
            // in the row by now.
            if (!account(line, 20))
                return fail(QStringLiteral("číslo protiúčtu není číslo."));
            r.ps_predc = uct1;
            r.ps_nucet = uct2;
            if (!hundredths(col(line, 49, 60), &r.castka))
                return fail(QStringLiteral("částka „%1“ není číslo.").arg(col(line, 49, 60)));
            // Column 61 gives the sign and the cancellation mark. An amount of 150.00 becomes
            // -150.00 for code 1, 150.00 for code 2, 150.00 marked storno for code 4 and -150.00
            // marked storno for code 5.
            const QChar code = line[60];
            if (code == u'1') {
                r.castka = -r.castka;
            } else if (code == u'4') {
                r.storno = true;
            } else if (code == u'5') {
                r.castka = -r.castka;
                r.storno = true;
            } else if (code != u'2') {
                return fail(QStringLiteral("neznámý kód účtování „%1“.").arg(code));
            }
            if (!digits(col(line, 62, 71), &r.vs) || !digits(col(line, 74, 77), &r.ps_banka)
                || !digits(col(line, 78, 81), &r.ks) || !digits(col(line, 82, 91), &r.ss))
                return fail(QStringLiteral("symbol nebo kód banky není číslo."));
            // uct1 and uct2 still hold the counter account here, so changing the bank alone is
            // enough for ucet() to build its text.
            kod_banky = r.ps_banka;
            r.ps_ucet = ucet();
            r.text1 = col(line, 98, 117).toString();
            r.c_vypisu = c_vypisu;
            r.d_vypisu = d_vypisu;
            // Replaces the date taken from the header; the statement number stays that of the
            // header.
            if (ownItemDate) {
                r.d_vypisu = ddmmrr(col(line, 123, 128));
                if (!r.d_vypisu.isValid())
                    return fail(QStringLiteral("datum položky „%1“ není platné.").arg(col(line, 123, 128)));
            }
            // An item ahead of any 074 record is still added as a row, but belongs to no balance
            // check. Cancelled items count in the sum with their sign like the others.
            if (open) {
                open->sum += r.castka;
                ++open->items;
            }
            if (!add(r))
                return false;
        } else if (type == u"076" || type == u"077" || type == u"078" || type == u"079") {
            continue;   // further records of the layout that the statement does not need
        } else if (!any) {
            return failFormat(layout);
        } else {
            return fail(QStringLiteral("neznámý druh záznamu „%1“.").arg(type));
        }
    }
    // Reached with any unset when the file held nothing but blank lines and records 076 to 079.
    if (!any)
        return failFormat(layout);
    // No further 074 follows the last statement, so its check has to be started here, before the
    // rows are committed.
    if (!closeStatement())
        return false;
    return commit();
}

// BEST: "HO" file header, "51" turnover record, "52" transactions, "TO" file trailer.
bool z_banky::kb_best()
{
    if (!load())
        return false;
    // The trailer ends the loop, so lines behind "TO" are not read. It also proves that the file
    // is complete, which is tested after the loop.
    bool any = false, trailer = false;
    for (int i = 0; i < poc_radku && !trailer; ++i) {
        const QString& line = pole_radku[i];
        line_ = i + 1;
        if (blank(line))
            continue;
        const QStringView type = col(line, 1, 2);
        // The file header does not set any: a file with only "HO" and "TO" is still refused as not
        // being of this format.
        if (type == u"HO") {
            continue;
        } else if (type == u"TO") {
            trailer = true;
        } else if (type == u"51") {
            any = true;
            // Column 74 holds the sign of the closing balance, read below as line[73]. The account
            // name in 107 to 136 lies beyond the required length.
            if (line.size() < 74)
                return fail(QStringLiteral("záznam 51 je zkrácený."));
            ZBankyRow r;
            r.hlavicka = true;
            if (!digits(col(line, 3, 8), &r.kl_predc, false) || !digits(col(line, 9, 18), &r.kl_nucet, false))
                return fail(QStringLiteral("číslo vlastního účtu není číslo."));
            r.kl_banka = 100;
            uct1 = r.kl_predc, uct2 = r.kl_nucet, kod_banky = 100;
            r.kl_ucet = ucet();
            r.d_vypisu = rrrrmmdd(col(line, 19, 26));
            if (!r.d_vypisu.isValid())
                return fail(QStringLiteral("datum výpisu „%1“ není platné.").arg(col(line, 19, 26)));
            if (!digits(col(line, 27, 29), &r.c_vypisu, false))
                return fail(QStringLiteral("číslo výpisu není číslo."));
            if (!hundredths(col(line, 43, 57), &r.pocatek) || !hundredths(col(line, 59, 73), &r.konec))
                return fail(QStringLiteral("zůstatek výpisu není číslo."));
            // The sign stands in the column behind each balance, 58 and 74. Only a minus changes
            // the value; unlike in abo(), any other character there is accepted and leaves it
            // positive.
            if (line[57] == u'-')
                r.pocatek = -r.pocatek;
            if (line[73] == u'-')
                r.konec = -r.konec;
            r.kl_nazev = col(line, 107, 136).toString();
            // Kept for the "52" records, which take the statement's number and date from the last
            // "51" record.
            c_vypisu = r.c_vypisu;
            d_vypisu = r.d_vypisu;
            if (!add(r))
                return false;
        } else if (type == u"52") {
            any = true;
            // Column 167 is the end of the specific symbol; the texts read further on may lie
            // beyond it.
            if (line.size() < 167)
                return fail(QStringLiteral("záznam 52 je zkrácený."));
            ZBankyRow r;
            if (!digits(col(line, 8, 13), &r.kl_predc, false) || !digits(col(line, 14, 23), &r.kl_nucet, false)
                || !digits(col(line, 24, 29), &r.ps_predc) || !digits(col(line, 30, 39), &r.ps_nucet)
                || !digits(col(line, 43, 46), &r.ps_banka))
                return fail(QStringLiteral("číslo účtu není číslo."));
            r.kl_banka = 100;
            // ucet() is called twice from the same three members, first for the own account and
            // then for the counter account, so each call needs its own assignment directly before
            // it.
            uct1 = r.kl_predc, uct2 = r.kl_nucet, kod_banky = 100;
            r.kl_ucet = ucet();
            uct1 = r.ps_predc, uct2 = r.ps_nucet, kod_banky = r.ps_banka;
            r.ps_ucet = ucet();
            const QChar type47 = line[46];
            if (!hundredths(col(line, 51, 65), &r.castka))
                return fail(QStringLiteral("částka „%1“ není číslo.").arg(col(line, 51, 65)));
            // Types 0 and 3 take money off the account, 1 and 2 add to it; 2 and 3 are also marked
            // as cancellations. For 80.00 this gives -80.00, 80.00, 80.00 storno and -80.00 storno
            // for types 0 to 3.
            if (type47 == u'0' || type47 == u'3')
                r.castka = -r.castka;
            else if (type47 != u'1' && type47 != u'2')
                return fail(QStringLiteral("neznámý druh transakce „%1“.").arg(type47));
            r.storno = type47 == u'2' || type47 == u'3';
            r.mena = col(line, 48, 50).toString();
            if (!digits(col(line, 118, 127), &r.vs) || !digits(col(line, 144, 147), &r.ks)
                || !digits(col(line, 158, 167), &r.ss))
                return fail(QStringLiteral("symbol není číslo."));
            // Which columns supply the two texts depends on the type: columns 210 to 229 are the
            // first text for types 0 and 2, but the second for types 1 and 3.
            if (type47 == u'0' || type47 == u'2') {
                r.text1 = col(line, 210, 229).toString();
                r.text2 = col(line, 240, 259).toString();
            } else {
                r.text1 = col(line, 440, 459).toString();
                r.text2 = col(line, 210, 229).toString();
            }
            r.c_vypisu = c_vypisu;
            r.d_vypisu = d_vypisu;
            if (!add(r))
                return false;
        } else if (!any) {
            // This test comes before the one for two digits, so a type such as "53" is skipped
            // only once a "51" or "52" record has been read; before that it means a foreign file.
            return failFormat(QStringLiteral("BEST"));
        } else if (!(type.size() == 2 && type[0].isDigit() && type[1].isDigit())) {
            return fail(QStringLiteral("neznámý druh záznamu „%1“.").arg(type));
        }
    }
    // Tested before the trailer, so that a file without any known record is reported as a wrong
    // format and not as an incomplete one.
    if (!any)
        return failFormat(QStringLiteral("BEST"));
    if (!trailer) {
        // The error concerns the whole file, so it is not tied to the line read last.
        line_ = 0;
        return fail(QStringLiteral("Soubor %1 je neúplný: chybí závěrečný záznam TO.").arg(fileName_));
    }
    return commit();
}

// Gemini file of Interbanka: one movement a line.
bool z_banky::gem_intb()
{
    return eachLine(QStringLiteral("Gemini"), [this](const QString& line, int i) {
        // Column 381 ends the specific symbol. A short line is a format failure only if it is the
        // last line and no row has been read, as in a file of one short line; otherwise it counts
        // as a damaged line.
        if (line.size() < 381) {
            if (pending_.isEmpty() && i + 1 == poc_radku)
                return failFormat(QStringLiteral("Gemini"));
            return fail(QStringLiteral("řádek je zkrácený."));
        }
        ZBankyRow r;
        qint64 number = 0;
        // Unreadable numbers on the first line (i is 0) mean that the file is not of this format;
        // on later lines they are an error of that line.
        if (!digits(col(line, 1, 4), &r.kl_banka, false) || !digits(col(line, 26, 31), &r.kl_predc)
            || !digits(col(line, 33, 42), &r.kl_nucet, false) || !digits(col(line, 50, 54), &number)
            || !digits(col(line, 262, 267), &r.ps_predc) || !digits(col(line, 268, 277), &r.ps_nucet)
            || !digits(col(line, 309, 312), &r.ps_banka))
            return i == 0 ? failFormat(QStringLiteral("Gemini")) : fail(QStringLiteral("číslo účtu nebo výpisu není číslo."));
        uct1 = r.kl_predc, uct2 = r.kl_nucet, kod_banky = r.kl_banka;
        r.kl_ucet = ucet();
        r.mena = col(line, 43, 45).toString();
        // Keeps the last three of the five digits: 24013 gives statement 13.
        r.c_vypisu = number % 1000;
        const QStringView amount = col(line, 159, 177);
        // The letter in column 178, right behind the amount: D makes the movement negative, C
        // leaves it as it stands.
        const QChar dc = line[177];
        if (!isAmount(amount) || (dc != u'D' && dc != u'C'))
            return fail(QStringLiteral("částka „%1%2“ nemá platný tvar ani znaménko.").arg(amount.trimmed()).arg(dc));
        r.castka = dc == u'D' ? -val(amount) : val(amount);
        r.d_vypisu = rrrrmmdd(col(line, 227, 234));
        if (!r.d_vypisu.isValid())
            return fail(QStringLiteral("datum „%1“ není platné.").arg(col(line, 227, 234)));
        // From here the three members describe the counter account; the text of the own account
        // has already been taken.
        uct1 = r.ps_predc, uct2 = r.ps_nucet, kod_banky = r.ps_banka;
        r.ps_ucet = ucet();
        r.text1 = rt::alltrim(col(line, 317, 351).toString());
        if (!digits(col(line, 358, 361), &r.ks) || !digits(col(line, 362, 371), &r.vs)
            || !digits(col(line, 372, 381), &r.ss))
            return fail(QStringLiteral("symbol není číslo."));
        r.text2 = rt::alltrim(col(line, 392, 426).toString());
        return add(r);
    });
}

// Old .DAT file of Česká spořitelna: one movement a line.
bool z_banky::cs_dat()
{
    return eachLine(QStringLiteral("DAT"), [this](const QString& line, int i) {
        // Column 228 ends the statement number, the rightmost field read. As in gem_intb(), only a
        // short last line with no rows before it is reported as a wrong format.
        if (line.size() < 228)
            return pending_.isEmpty() && i + 1 == poc_radku ? failFormat(QStringLiteral("DAT"))
                                                            : fail(QStringLiteral("řádek je zkrácený."));
        ZBankyRow r;
        qint64 crowns = 0, hundredthsPart = 0, number = 0;
        if (!digits(col(line, 1, 6), &r.kl_predc) || !digits(col(line, 7, 16), &r.kl_nucet, false)
            || !digits(col(line, 92, 95), &r.ps_banka) || !digits(col(line, 96, 101), &r.ps_predc)
            || !digits(col(line, 102, 111), &r.ps_nucet) || !digits(col(line, 222, 228), &number))
            return i == 0 ? failFormat(QStringLiteral("DAT")) : fail(QStringLiteral("číslo účtu nebo výpisu není číslo."));
        // Crowns and hundredths are separate whole numbers with one column between them, which is
        // not examined. Crowns of 1234 and hundredths of 50 are joined below to 1234.50.
        if (!digits(col(line, 55, 64), &crowns, false) || !digits(col(line, 66, 67), &hundredthsPart, false))
            return fail(QStringLiteral("částka „%1,%2“ není číslo.").arg(col(line, 55, 64).trimmed(), col(line, 66, 67)));
        const QStringView direction = col(line, 192, 193);
        qint64 directionCode = 0;
        // The code must be numeric, but only "12" makes the amount negative; every other number
        // leaves it positive.
        if (!digits(direction, &directionCode, false))
            return fail(QStringLiteral("směr platby „%1“ není kód.").arg(direction));
        r.kl_banka = 800;
        uct1 = r.kl_predc, uct2 = r.kl_nucet, kod_banky = 800;
        r.kl_ucet = ucet();
        r.text1 = rt::alltrim(col(line, 18, 37).toString());
        r.castka = Decimal(crowns) + Decimal::fromMantissa(hundredthsPart, 2);
        if (direction == u"12")
            r.castka = -r.castka;
        r.d_vypisu = ddmmrr(col(line, 84, 91));
        if (!r.d_vypisu.isValid())
            return fail(QStringLiteral("datum „%1“ není platné.").arg(col(line, 84, 91)));
        uct1 = r.ps_predc, uct2 = r.ps_nucet, kod_banky = r.ps_banka;
        r.ps_ucet = ucet();
        if (!digits(col(line, 112, 121), &r.vs) || !digits(col(line, 128, 131), &r.ks)
            || !digits(col(line, 132, 141), &r.ss))
            return fail(QStringLiteral("symbol není číslo."));
        r.text2 = rt::alltrim(col(line, 142, 161).toString());
        // The last three digits of the seven-digit field: 2024015 gives statement 15.
        r.c_vypisu = number % 1000;
        return add(r);
    });
}

// Fixed-column file with the debit and credit codes "DT" and "CR".
bool z_banky::ziba()
{
    return eachLine(QStringLiteral("ZIBA"), [this](const QString& line, int) {
        const QStringView direction = col(line, 103, 104);
        // The code in 103 and 104 is the only mark of this format, so a line without it is a
        // format failure until a first row exists. The length of 105 is needed for line[104]
        // below.
        if (line.size() < 105 || (direction != u"DT" && direction != u"CR"))
            return pending_.isEmpty() ? failFormat(QStringLiteral("ZIBA"))
                                      : fail(QStringLiteral("řádek nemá kód DT ani CR (je zkrácený?)."));
        ZBankyRow r;
        if (!digits(col(line, 1, 10), &r.kl_nucet, false))
            return fail(QStringLiteral("číslo účtu není číslo."));
        // No prefix or bank code is read for the own account, so both are set to zero; otherwise
        // ucet() would use those left by the previous line or caller.
        uct1 = 0, uct2 = r.kl_nucet, kod_banky = 0;
        r.kl_ucet = ucet();
        r.mena = col(line, 19, 21).toString();
        const QStringView dateText = col(line, 61, 70);
        // Picks the parts by position: "05.03.2024" gives year 2024, month 3 and day 5. The
        // separators are not looked at, but the length must be exactly ten.
        r.d_vypisu = dateOf(dateText.mid(6, 4).toInt(), dateText.mid(3, 2).toInt(), dateText.mid(0, 2).toInt());
        if (!r.d_vypisu.isValid() || dateText.size() != 10)
            return fail(QStringLiteral("datum „%1“ není platné.").arg(dateText));
        // The month serves as the statement number, so all movements dated in March get 3.
        r.c_vypisu = r.d_vypisu.month();
        const QStringView amount = col(line, 82, 101);
        if (!isAmount(amount))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(amount.trimmed()));
        const bool cancelled = line[104] == u'S';
        r.castka = val(amount);
        // An S in column 105 reverses the direction. For 100.00, DT gives -100.00 and CR 100.00,
        // while DT with S gives 100.00 and CR with S -100.00.
        if ((direction == u"DT") != cancelled)
            r.castka = -r.castka;
        const QString counter = rt::alltrim(col(line, 108, 125).toString());
        r.ps_ucet = (counter + u'/' + col(line, 190, 197).toString()).left(23);
        r.text1 = col(line, 154, 173).toString();
        if (!digits(col(line, 226, 229), &r.ks) || !digits(col(line, 237, 246), &r.vs)
            || !digits(col(line, 372, 381), &r.ss))
            return fail(QStringLiteral("symbol není číslo."));
        // Without a variable symbol of its own, the row takes the first ten digits found in
        // columns 248 to 277: "FA 2024/0015" gives 20240015. If there is no digit, the symbol
        // stays 0.
        if (r.vs == 0) {
            QString d;
            for (QChar c : rt::alltrim(col(line, 248, 277).toString()))
                if (c >= u'0' && c <= u'9' && d.size() < 10)
                    d += c;
            r.vs = d.toLongLong();
        }
        return add(r);
    });
}

}  // namespace dufo::bank

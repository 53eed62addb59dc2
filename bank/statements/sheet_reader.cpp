// The spreadsheet statement of Komerční banka: a list of movements on the workbook's first sheet,
// cut into one statement per booking date.

#include "bank/statements/reading.h"
#include "bank/statements/z_banky.h"

#include "platform/sheet/sheet.h"
#include "platform/value/runtime.h"

#include <algorithm>

namespace dufo::bank {

using namespace detail;

namespace {

// Copies the first sheet into rows of text and turns these into movements, with a header row ahead
// of each later booking date. kb_xls() fetches the cells through cellText() until endsTheSheet()
// stops it, and only then interprets them. The statement number, the last date and the balance run
// on from row to row, so the sheet must be in order of booking date for each date to form one
// statement. The host may supply the first number and the opening balance.
constexpr int kAccountWidth = 16;   // a 6-digit prefix and a 10-digit number

bool isAccountColumn(int column) { return column == 1 || column == 47; }

// A cell as the reader keeps it: numbers of the first row and column whole, others with four
// decimals; dates as DD.MM.YYYY; account cells as text of their full width, leading zeros kept.
QString cellText(const sheet::Cell& c, int row, int column)
{
    QString t;
    switch (c.type) {
    case sheet::Cell::Type::Number:
        t = column == 1 || row == 1 || isAccountColumn(column) ? c.number.round().toString(0)
                                                               : c.number.format(4, false);
        break;
    case sheet::Cell::Type::Text:
        t = rt::alltrim(c.text);
        break;
    case sheet::Cell::Type::Date:
        t = c.date.date().toString(QStringLiteral("dd.MM.yyyy"));
        break;
    default:
        return {};
    }
    // An account stored as a number has lost its leading zeros: 191234567890 becomes
    // 0000191234567890, from which kb_xls() cuts prefix 19 and number 1234567890. Text with other
    // characters stays as it is.
    if (isAccountColumn(column) && !t.isEmpty() && t.size() < kAccountWidth
        && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        t = t.rightJustified(kAccountWidth, u'0');
    return t;
}

bool endsTheSheet(const sheet::Cell& c)
{
    switch (c.type) {
    case sheet::Cell::Type::Empty:
        return true;
    case sheet::Cell::Type::Text:
        return rt::alltrim(c.text).isEmpty();
    case sheet::Cell::Type::Number:
    case sheet::Cell::Type::Logical:
        return c.number.isZero();
    default:
        return false;
    }
}

}  // namespace

bool z_banky::kb_xls()
{
    if (!begin())
        return false;
    sheet::ReadOptions options;
    options.firstSheet = true;
    options.dates = true;
    const sheet::ReadResult read = sheet::readSheet(imp_soubor, options);
    if (!read.ok())
        return fail(read.message);

    // every row up to the first whose first cell is empty, zero or false
    QList<QStringList> rows;
    for (int i = 1; i <= read.sheet.rowCount() && !endsTheSheet(read.sheet.cell(i, 1)); ++i) {
        QStringList cells;
        // Sixty entries in every row, empty ones included, keep sl() in range up to column 48, the
        // highest used below.
        for (int c = 1; c <= 60; ++c)
            cells << cellText(read.sheet.cell(i, c), i, c);
        rows << cells;
    }
    poc_radku = int(rows.size());
    if (poc_radku == 0)
        return fail(QStringLiteral("Sešit %1 neobsahuje žádný řádek výpisu.").arg(fileName_));

    SheetStart start;
    if (host_.askSheetStart)
        host_.askSheetStart(start);

    // One less than the first number, since the first header raises n before using it.
    qint64 n = start.lnCisloV - 1;
    // The first movement dated after this day opens a statement; from then on last is the date of
    // the latest header.
    QDate last(2001, 1, 1);
    Decimal balance = start.lnPocatek;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& s = rows[i];
        auto sl = [&](int c) { return s[c - 1]; };
        line_ = i + 1;
        if (number(sl(1)).isZero())
            continue;   // the column titles
        ZBankyRow own;
        const QString account = rt::alltrim(sl(1));
        qint64 check = 0;
        if (!digits(account, &check, false) || account.size() != kAccountWidth)
            return fail(QStringLiteral("číslo účtu „%1“ nemá 16 číslic.").arg(account));
        own.kl_predc = whole(account.left(6));
        own.kl_nucet = whole(account.mid(6, 10));
        own.kl_banka = 100;
        uct1 = own.kl_predc, uct2 = own.kl_nucet, kod_banky = 100;
        own.kl_ucet = ucet();
        // The pattern matches what cellText() writes for a date cell.
        own.d_vypisu = QDate::fromString(sl(4), QStringLiteral("dd.MM.yyyy"));
        if (!own.d_vypisu.isValid())
            return fail(QStringLiteral("datum zaúčtování „%1“ není platné.").arg(sl(4)));
        // With first number 5 and opening balance 1000, movements of +200 and -50 on one day and
        // +30 on the next give header 5 with 1000 and header 6 with 1150.
        if (own.d_vypisu > last) {
            ZBankyRow h = own;
            h.hlavicka = true;
            h.pocatek = balance;
            h.c_vypisu = ++n;
            last = own.d_vypisu;
            if (!add(h))
                return false;
        }
        ZBankyRow r = own;
        r.c_vypisu = n;
        // This is the balance before the movement, whose amount is added further down.
        r.pocatek = balance;
        const QString counter = rt::alltrim(sl(47));
        r.ps_predc = whole(counter.left(6));
        r.ps_nucet = whole(counter.mid(6, 10));
        r.ps_banka = whole(sl(48));
        uct1 = r.ps_predc, uct2 = r.ps_nucet, kod_banky = r.ps_banka;
        r.ps_ucet = ucet();
        if (!isAmount(sl(7)))
            return fail(QStringLiteral("částka „%1“ není číslo.").arg(sl(7)));
        // The sign comes from the direction alone; abs() removes any sign the cell carries.
        const QString direction = rt::alltrim(sl(9));
        if (direction == u"příchozí")
            r.castka = number(sl(7)).abs();
        else if (direction == u"odchozí")
            r.castka = -number(sl(7)).abs();
        else
            return fail(QStringLiteral("směr platby „%1“ není příchozí ani odchozí.").arg(direction));
        balance += r.castka;
        r.mena = sl(10);
        // Number cells arrive with four decimals, which whole() drops before the symbol is cut to
        // its width.
        r.vs = lastDigits(whole(sl(46)), 10);
        r.ks = lastDigits(whole(sl(45)), 4);
        r.ss = lastDigits(whole(sl(25)), 10);
        r.text1 = sl(27);
        r.text2 = sl(31);
        c_vypisu = n, d_vypisu = r.d_vypisu;
        if (!add(r))
            return false;
    }
    return commit();
}

}  // namespace dufo::bank

// The MT940 customer statement: tagged lines, a statement line (:61:) for each movement and its
// details (:86:) in sub-fields opened by a tilde and two digits.

#include "bank/statements/reading.h"
#include "bank/statements/z_banky.h"

#include "platform/value/runtime.h"

#include <algorithm>

namespace dufo::bank {

using namespace detail;

namespace {

// Joins the physical lines of the file into logical ones, then makes a row from each statement
// line and the details after it. mt940() serves both public readers; its flag picks the positions
// and labels looked for in the details. statementLine() reads date, sign and amount, and
// ob_xsubst() cuts single sub-fields out of the details. Account, statement number and currency
// come from earlier tags and hold for the movements after them until the tag comes again. A
// movement that does not read ends the whole reading.
struct Logical {
    QString text;
    int line = 0;   // the physical line it begins on
};

bool opensLine(const QString& l) { return l.startsWith(u":2") || l.startsWith(u":6") || l.startsWith(u":8"); }

// The movement of a statement line after its tag.
struct Movement {
    QDate date;
    Decimal amount;
    bool storno = false;
};

// "YYMMDD[MMDD]" then the mark "C", "D" or the reversals "RC", "RD", an optional funds code and
// the amount with its decimal comma. Empty with the reason in *why when it does not read.
std::optional<Movement> statementLine(QStringView s, QString* why)
{
    Movement m;
    if (s.size() < 6) {
        *why = QStringLiteral("řádek pohybu :61: je zkrácený.");
        return std::nullopt;
    }
    qint64 yymmdd = 0;
    // The year is taken in the 2000s: 240315 splits into 24, 3 and 15, so 15 March 2024. digits()
    // would let 240230 through; the validity test stops it.
    if (!digits(s.left(6), &yymmdd, false)
        || !(m.date = dateOf(2000 + int(yymmdd / 10000), int(yymmdd / 100 % 100), int(yymmdd % 100))).isValid()) {
        *why = QStringLiteral("datum pohybu „%1“ není platné.").arg(s.left(6));
        return std::nullopt;
    }
    // Steps over the date and the optional MMDD in one run, since the mark begins with a letter.
    // In 2403150315C1500,00NTRF ten digits are skipped, C gives the plus sign and the amount is
    // 1500,00.
    qsizetype i = 0;
    while (i < s.size() && s[i].isDigit())
        ++i;
    const QStringView rest = s.mid(i);
    int sign = 0;
    qsizetype at = 0;
    // A reversal turns the sign of what it reverses: a cancelled credit (RC) counts as minus, a
    // cancelled debit (RD) as plus.
    if (rest.startsWith(u"RC")) {
        sign = -1, m.storno = true, at = 2;
    } else if (rest.startsWith(u"RD")) {
        sign = 1, m.storno = true, at = 2;
    } else if (rest.startsWith(u'C')) {
        sign = 1, at = 1;
    } else if (rest.startsWith(u'D')) {
        sign = -1, at = 1;
    } else {
        *why = QStringLiteral("pohyb nemá označení debetu ani kreditu (C, D, RC, RD).");
        return std::nullopt;
    }
    if (at < rest.size() && rest[at].isLetter())
        ++at;   // the funds code
    qsizetype end = at;
    int commas = 0;
    while (end < rest.size() && (rest[end].isDigit() || rest[end] == u',')) {
        commas += rest[end] == u',';
        ++end;
    }
    const QStringView amount = rest.mid(at, end - at);
    // One comma with a digit before it is required: "1500," passes, while "1500" and ",50" are
    // refused, though number() would read both.
    if (commas != 1 || amount.size() < 2 || amount.startsWith(u',')) {
        *why = QStringLiteral("částka pohybu „%1“ nemá platný tvar.").arg(rest.mid(at, 15));
        return std::nullopt;
    }
    m.amount = number(amount);
    if (sign < 0)
        m.amount = -m.amount;
    return m;
}

}  // namespace

// Gives what stands between key and the next tilde, looking at no more than 128 characters after
// the key. Without a tilde there the whole stretch is returned, trimmed; before a tilde blanks
// stay. A missing key gives an empty string, which whole() turns into 0.
QString z_banky::ob_xsubst(QStringView text, QStringView key)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return {};
    const QStringView after = text.mid(at + key.size(), 128);
    const qsizetype tilde = after.indexOf(u'~');
    if (tilde >= 0)
        return after.left(tilde).toString();
    return after.trimmed().toString();
}

bool z_banky::oberbank_sta() { return mt940(true); }
bool z_banky::oberbank_puvodni() { return mt940(false); }

bool z_banky::mt940(bool sta)
{
    if (!load())
        return false;
    QList<Logical> lines;
    // Lines ahead of the first tag and blank lines are dropped. Continuations are appended with
    // nothing between, so a sub-field mark split by a line break is whole again.
    for (int i = 0; i < poc_radku; ++i) {
        const QString& l = pole_radku[i];
        if (opensLine(l))
            lines << Logical{l, i + 1};
        else if (!rt::alltrim(l).isEmpty() && !lines.isEmpty())
            lines.last().text += l;
    }
    // From here pole_radku holds logical lines, so its index no longer tells the place in the
    // file; Logical::line keeps that for line_.
    pole_radku.clear();
    for (const Logical& l : lines)
        pole_radku << l.text;
    poc_radku = int(lines.size());
    const bool tagged = std::any_of(lines.begin(), lines.end(), [](const Logical& l) {
        return l.text.startsWith(u":20:") || l.text.startsWith(u":25:") || l.text.startsWith(u":60");
    });
    if (!tagged)
        return failFormat(QStringLiteral("MT940"));

    qint64 ownBank = 0, ownNumber = 0, statement = 0;
    QString currency;
    bool closed = true;   // the statement's closing balance (:62) came after its last movement
    int lastMovement = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i].text;
        line_ = lines[i].line;
        if (l.startsWith(u":25:")) {
            ownBank = whole(QStringView(l).mid(4, 4));
            ownNumber = whole(QStringView(l).mid(9, 10));
        } else if (l.startsWith(u":28C:")) {
            statement = whole(QStringView(l).mid(5, 5));
        } else if (l.startsWith(u":60")) {
            // In :60F:C240315CZK1000,00 the currency starts at offset 12, after the tag, the mark
            // and the date.
            currency = l.mid(12, 3);
        } else if (l.startsWith(u":62")) {
            closed = true;
        } else if (l.startsWith(u":61:")) {
            QString why;
            const std::optional<Movement> m = statementLine(QStringView(l).mid(4), &why);
            if (!m)
                return fail(why);
            closed = false;
            lastMovement = line_;
            QString details;
            // Taking the details moves i past them, so the loop does not meet them again. A
            // movement without :86: goes on with empty details.
            if (i + 1 < lines.size() && lines[i + 1].text.startsWith(u":86:")) {
                details = lines[++i].text;
                if (sta && i + 1 < lines.size() && i + 1 != lines.size() - 1 && !lines[i + 1].text.startsWith(u":6")
                    && !lines[i + 1].text.startsWith(u":61:")) {
                    // a further details line joins without its tag
                    const QString& more = lines[++i].text;
                    details += more.startsWith(u":86:") ? more.mid(4) : more;
                }
            }
            ZBankyRow r;
            r.kl_banka = ownBank;
            r.kl_nucet = ownNumber;
            // ucet() takes no arguments, so the account's parts go into these members before each
            // call: here the own account, below the counter-account.
            uct1 = 0, uct2 = ownNumber, kod_banky = ownBank;
            r.kl_ucet = ucet();
            r.c_vypisu = statement;
            r.d_vypisu = m->date;
            r.castka = m->amount;
            r.storno = m->storno;
            r.mena = currency;
            const QString bank = ob_xsubst(details, u"~30");
            r.ps_banka = whole(sta ? QStringView(bank).left(4) : QStringView(bank).mid(3, 4));
            const QString counter = rt::alltrim(ob_xsubst(details, u"~31"));
            // Six digits of prefix, a separator, then the number: 000019-1234567890 gives 19 and
            // 1234567890.
            r.ps_predc = whole(QStringView(counter).left(6));
            r.ps_nucet = whole(QStringView(counter).mid(7, 10));
            uct1 = r.ps_predc, uct2 = r.ps_nucet, kod_banky = r.ps_banka;
            r.ps_ucet = ucet();
            r.text1 = ob_xsubst(details, u"~32");
            if (sta && r.text1.isEmpty())
                r.text1 = ob_xsubst(details, u"~21");
            const QString vs1 = sta ? QStringLiteral("~22VS:") : QStringLiteral("~22VARIABLE SYMBOL:");
            const QString vs2 = sta ? QStringLiteral("~21VS:") : QStringLiteral("~21VARIABLE SYMBOL:");
            r.vs = whole(ob_xsubst(details, vs1));
            if (r.vs == 0)
                r.vs = whole(ob_xsubst(details, vs2));
            r.ss = whole(ob_xsubst(details, sta ? QStringLiteral("~21SS:") : QStringLiteral("~21SPECIFIC SYMBOL:")));
            r.ks = whole(ob_xsubst(details, sta ? QStringLiteral("~20KS:") : QStringLiteral("~20KONSTANT SYMBOL:")));
            if (!add(r))
                return false;
        }
    }
    // A movement with no :62 after it means the end is lacking, and the error points at that
    // movement. A file without movements passes, as closed starts true.
    if (!closed) {
        line_ = lastMovement;
        return fail(QStringLiteral("výpis končí bez konečného zůstatku :62: (soubor je neúplný)."));
    }
    commit();
    // The sort is stable, so movements of the same date and statement number keep their order.
    if (sta)
        std::stable_sort(rows_.begin(), rows_.end(), [](const ZBankyRow& a, const ZBankyRow& b) {
            if (a.d_vypisu != b.d_vypisu)
                return a.d_vypisu < b.d_vypisu;
            return a.c_vypisu < b.c_vypisu;
        });
    return true;
}

}  // namespace dufo::bank

/*
 * Holds the common ground of the statement readers: loading and decoding a file, refusing it,
 * collecting rows, and picking accounts, dates, amounts and fields out of text. A reader calls
 * load or eachLine, passes rows to add, which gathers them in pending_, and ends with commit,
 * which hands them to rows_. fail empties pending_, so a refused file contributes nothing. The
 * account parsers leave their result in uct1, uct2 and kod_banky, which must be used before the
 * next parse overwrites them.
 */
#include "bank/statements/z_banky.h"

#include "bank/statements/reading.h"
#include "platform/codepage/codepage.h"
#include "platform/value/runtime.h"
#include "vq_class/vq_proc.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace dufo::bank {

using namespace detail;

namespace {

// 536 870 912 bytes; a file of exactly this size is still read. The limit is checked before
// reading because the bytes, the text and the lines are all held in memory.
constexpr qint64 kMaxFileBytes = 512ll * 1024 * 1024;

// The lines of a text split at CR LF, CR or LF; a break at the very end adds no line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // CR LF is one break. Counted as two, it would add an empty line after each real one and
        // shift the line numbers in errors.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

}  // namespace

z_banky::z_banky(StatementHost host) : host_(std::move(host)) {}

// Resets what belongs to one call; rows_ and messages_ carry over from earlier files.
bool z_banky::begin()
{
    error_.clear();
    pending_.clear();
    line_ = 0;
    fileName_ = QFileInfo(imp_soubor).fileName();
    if (imp_soubor.trimmed().isEmpty())
        return fail(QStringLiteral("Není zadán soubor výpisu."));
    if (!QFileInfo(imp_soubor).isFile())
        return fail(QStringLiteral("Soubor %1 nebyl nalezen.").arg(imp_soubor));
    return true;
}

// read must report its own failure through fail or add, because its false is passed on here
// without an error being set. It gets the index from 0, while line_ counts from 1 for the
// messages.
bool z_banky::eachLine(const QString& layout, const std::function<bool(const QString&, int)>& read)
{
    if (!load())
        return false;
    for (int i = 0; i < poc_radku; ++i) {
        line_ = i + 1;
        if (rt::alltrim(pole_radku[i]).isEmpty())
            continue;
        if (!read(pole_radku[i], i))
            return false;
    }
    // Reached when the file has only blank lines, or when read accepted its lines without adding a
    // row.
    if (pending_.isEmpty())
        return failFormat(layout);
    return commit();
}

bool z_banky::load(Load how, bool utf8)
{
    if (!begin())
        return false;
    QFile file(imp_soubor);
    if (file.size() > kMaxFileBytes)
        return fail(QStringLiteral("Soubor %1 je příliš velký.").arg(fileName_));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Soubor %1 nelze přečíst.").arg(fileName_));
    QByteArray bytes = file.readAll();
    if (utf8) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // Stateless makes a sequence cut off at the end of the file an error instead of a
        // remainder kept for a next call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
            line_ = int(QStringView(text).left(std::max<qsizetype>(bad, 0)).count(u'\n')) + 1;
            return fail(QStringLiteral("text není v kódování UTF-8."));
        }
        // held to what windows-1250 has
        obsah = decode(encode(text, CodePage::Windows1250), CodePage::Windows1250);
    } else {
        obsah = decode(bytes, CodePage::Windows1250);
    }
    // pole_radku and poc_radku are not touched in this mode and may still hold an earlier file.
    if (how == Load::Whole)
        return true;
    pole_radku = splitLines(obsah);
    poc_radku = int(pole_radku.size());
    // Room for one row a line and a header row.
    pending_.reserve(poc_radku + 1);
    if (poc_radku == 0)
        return fail(QStringLiteral("Soubor %1 je prázdný.").arg(fileName_));
    return true;
}

// Returns false in all cases, so that a reader can refuse and leave in one statement. With line_
// at 0 the text is used as it is and has to name the file itself.
bool z_banky::fail(const QString& what)
{
    pending_.clear();
    if (line_ > 0)
        error_ = QStringLiteral("Soubor %1, řádek %2: %3").arg(fileName_).arg(line_).arg(what);
    else
        error_ = what;
    if (host_.vq)
        host_.vq->stop(error_, QStringLiteral("Import z banky"));
    return false;
}

bool z_banky::failFormat(const QString& layout)
{
    line_ = 0;
    return fail(QStringLiteral("Soubor %1 není výpis ve formátu %2.").arg(fileName_, layout));
}

// Takes the row by value because the texts are cut in this copy. One value too wide for its column
// refuses the whole file, as fail also drops the rows added before.
bool z_banky::add(ZBankyRow row)
{
    cutTexts(row);
    const QString narrow = columnTooNarrow(row);
    if (!narrow.isEmpty())
        return fail(QStringLiteral("hodnota sloupce %1 se do výpisu nevejde.").arg(narrow));
    pending_ << row;
    return true;
}

bool z_banky::commit()
{
    if (rows_.isEmpty())
        rows_ = std::move(pending_);
    else
        rows_ += pending_;
    // pending_ may have been moved from above; assigning an empty list gives it a definite state
    // again.
    pending_ = {};
    line_ = 0;
    if (keepAccountOrder_)
        sortByAccount();
    return true;
}

void z_banky::info(const QString& text)
{
    messages_ << text;
    if (host_.vq)
        host_.vq->info(text);
}

// --- shared routines

QString z_banky::ucet() const
{
    // No account is an empty text, not a row of zeros with a bank code.
    if (uct1 == 0 && uct2 == 0)
        return {};
    QString text;
    text.reserve(23);
    if (uct1 != 0)
        text += QString::number(uct1) + u'-';
    auto digitsOf = [&text](int value, int width) {
        char16_t d[4];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            d[i] = char16_t(u'0' + value % 10);
        text.append(reinterpret_cast<const QChar*>(d), width);
    };
    // With uct1 19, uct2 1234567890 and kod_banky 300 the dashless form is 19-1234567890/0300 and
    // the other 19-1234567-890/0300. The last three digits and the bank code keep their leading
    // zeros, which is why digitsOf writes fixed widths.
    if (konv_uctb) {
        text += QString::number(uct2);
    } else {
        text += QString::number(uct2 / 1000) + u'-';
        digitsOf(int(uct2 % 1000), 3);
    }
    text += u'/';
    digitsOf(int(kod_banky % 10000), 4);
    return text;
}

// Positions count from 1 in the lambda. 1234567890000019 gives uct1 19 from the last six digits
// and uct2 5678940231 from the reordered first ten. On false uct1 and uct2 keep their old values,
// and kod_banky is not set in either case.
bool z_banky::int_format(QStringView a)
{
    qint64 check = 0;
    if (a.size() != 16 || !digits(a, &check, false))
        return false;
    auto c = [&](int i) { return a[i - 1]; };
    uct1 = a.mid(10, 6).toLongLong();
    const QString number = QString() + c(5) + c(6) + c(7) + c(8) + c(9) + c(4) + c(10) + c(2) + c(3) + c(1);
    uct2 = number.toLongLong();
    return true;
}

// Accepts prefix-number/bank, or one run of digits. All three fields are zeroed first, so a part
// absent from the text reads as 0 and not as the previous account's.
void z_banky::ucet_tx(const QString& text)
{
    uct1 = uct2 = kod_banky = 0;
    const QString t = rt::alltrim(text);
    QString account = t;
    const qsizetype slash = t.indexOf(u'/');
    if (slash >= 0) {
        kod_banky = whole(QStringView(t).mid(slash + 1, 4));
        account = t.left(slash);
    }
    const qsizetype dash = account.indexOf(u'-');
    if (dash >= 0) {
        uct1 = whole(QStringView(account).left(dash));
        uct2 = whole(QStringView(account).mid(dash + 1, 10));
        return;
    }
    // one number: the last ten digits the number, the rest the prefix
    QString digitsText;
    for (QChar c : rt::alltrim(account)) {
        if (c < u'0' || c > u'9')
            break;
        digitsText += c;
    }
    // 0000192000145399 gives uct2 2000145399 and uct1 19. At most 18 digits of the prefix are
    // converted, which fits qint64.
    uct2 = digitsText.right(10).toLongLong();
    uct1 = digitsText.size() > 10 ? digitsText.left(digitsText.size() - 10).right(18).toLongLong() : 0;
}

// Eight characters are read as yyyymmdd, ten as the same with a separator after year and month;
// which separator it is, is not checked. Other lengths give a null date.
QDate z_banky::rrrrmmdd(QStringView t)
{
    if (t.size() == 8)
        return dateOf(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    if (t.size() == 10)
        return dateOf(t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    return {};
}

// A two-digit year is put in the 2000s: 310124 is 31 January 2024. Eight characters carry the full
// year at the end.
QDate z_banky::ddmmrr(QStringView t)
{
    if (t.size() == 6)
        return dateOf(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
    if (t.size() == 8)
        return dateOf(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
    return {};
}

// Brings both notations to a decimal comma without grouping: "1 234.50" is passed on as "1234,50".
// No-break spaces are removed as well as plain ones.
Decimal z_banky::val(QStringView text)
{
    QString t = text.trimmed().toString();
    t.replace(u'.', u',');
    t.remove(u' ');
    t.remove(QChar(0xA0));
    return number(t);
}

// Keeps only what stands between pairs of quotes. The line "a",5,"b" gives two fields, a and b; an
// unclosed last field is dropped.
void z_banky::csv(QStringView line)
{
    pole_csv.clear();
    qsizetype open = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'"')
            continue;
        if (open < 0) {
            open = i + 1;
        } else {
            pole_csv << line.mid(open, i - open).toString();
            open = -1;
        }
    }
}

void z_banky::txt(QStringView line, QChar sep)
{
    constexpr int kSlots = 50;
    QStringList fields;
    enum class State { Start, Unquoted, Quoted, AfterQuote } state = State::Start;
    QString current;
    auto store = [&] {
        if (fields.size() < kSlots)
            fields << current;
        current.clear();
    };
    for (QChar c : line) {
        switch (state) {
        case State::Start:
        case State::Unquoted:
            if (c == sep) {
                store();
                state = State::Start;
            } else if (c == u'"') {
                current.clear();
                state = State::Quoted;
            } else {
                current += c;
                state = State::Unquoted;
            }
            break;
        case State::Quoted:
            if (c == u'"') {
                store();
                state = State::AfterQuote;
            } else {
                current += c;
            }
            break;
        case State::AfterQuote:
            // The closing quote has already stored the field, so this separator only moves on;
            // storing here would add an empty field.
            if (c == sep) {
                state = State::Start;
            } else if (c == u'"') {
                state = State::Quoted;
            } else {
                current = c;
                state = State::Unquoted;
            }
            break;
        }
    }
    if (state == State::Unquoted || state == State::Quoted)
        store();
    while (fields.size() < kSlots)
        fields << QString();
    pole_csv = fields;
}

// Fields are separated by the character with code 4. The result lies between separators n-1 and n,
// so n must be at least 2, and the closing separator has to come within 100 characters; otherwise
// the result is empty.
QString z_banky::tab_string(QStringView text, int n)
{
    const QChar sep(4);
    qsizetype start = -1;
    for (int k = 0, from = 0; k < n - 1; ++k) {
        start = text.indexOf(sep, from);
        if (start < 0)
            return {};
        from = int(start + 1);
    }
    if (start < 0)
        return {};
    const qsizetype end = text.mid(start + 1, 100).indexOf(sep);
    if (end < 0)
        return {};
    return text.mid(start + 1, end).toString();
}

// Returns the k-th occurrence, counted from 1, with its start mark but without the end mark: in
// "#a;#b;" with marks # and ; and k = 2 it is "#b".
QString z_banky::vrat_tag(QStringView text, QStringView start, QStringView end, int k)
{
    qsizetype at = -1;
    for (int i = 0, from = 0; i < k; ++i) {
        at = text.indexOf(start, from);
        if (at < 0)
            return {};
        from = int(at + 1);
    }
    if (at < 0)
        return {};
    const qsizetype stop = text.indexOf(end, at + 1);
    if (stop < 0)
        return {};
    return text.mid(at, stop - at).toString();
}

// name is the whole inside of the opening tag, attributes included, and must match up to the
// bracket. closing is needed when the end tag differs from it. Letter case is ignored.
QString z_banky::vrat_1tag(QStringView xml, QStringView name, QStringView closing)
{
    const QString open = QStringLiteral("<") + name.toString().toUpper() + u'>';
    const QString close = QStringLiteral("</") + (closing.isEmpty() ? name : closing).toString().toUpper() + u'>';
    const qsizetype a = xml.indexOf(open, 0, Qt::CaseInsensitive);
    if (a < 0)
        return {};
    const qsizetype b = xml.indexOf(close, a, Qt::CaseInsensitive);
    if (b < 0)
        return {};
    return xml.mid(a + open.size(), std::max<qsizetype>(b - a - open.size(), 0)).toString();
}

QString z_banky::zkr_bank(const QString& a)
{
    static const QHash<QString, QString> codes = {
        {"KOMB", "0100"}, {"CEKO", "0300"}, {"ZIBA", "0400"}, {"AGBA", "0600"}, {"CNBA", "0710"},
        {"CSPO", "0800"}, {"SOGE", "1900"}, {"CMHB", "2100"}, {"BHAN", "2200"}, {"EXPA", "2400"},
        {"INPA", "2500"}, {"CITI", "2600"}, {"CABV", "2700"}, {"KOBP", "3300"}, {"UNBO", "3400"},
        {"INGB", "3500"}, {"BVBE", "3800"}, {"BNDB", "4000"}, {"CMZR", "4300"}, {"GIBA", "4400"},
        {"PLBA", "4600"}, {"CRLY", "5000"}, {"INBA", "5100"}, {"ABNA", "5400"}, {"RZBC", "5500"},
        {"POBN", "5800"}, {"PMBA", "6000"}, {"ICBN", "6100"}, {"COBA", "6200"}, {"SUBACA", "6700"},
        {"VBOE", "6800"}, {"DEUT", "7910"}, {"SPWT", "7940"}, {"ARSS", "7950"}, {"CMSS", "7960"},
        {"SSWT", "7970"}, {"VSPO", "7990"}, {"DRBW", "8030"}, {"SMWR", "8040"}, {"CSST", "8060"},
        {"HYPS", "8070"}, {"CEXB", "8090"}, {"MIDL", "8150"},
    };
    // Trailing blanks do not hinder the lookup; an unknown abbreviation comes back unchanged.
    return codes.value(rt::rtrimBlanks(a), a);
}

// Up to ten digits are returned as they stand. 0000000000123456 has a zero prefix and gives
// 123456, while 0000190000123456 gives 190000123456: after a real prefix the number keeps its ten
// digits, or the two parts could no longer be told apart.
QString z_banky::rf_xuct(const QString& d)
{
    if (d.size() <= 10)
        return d;
    const QString prefix = d.left(d.size() - 10);
    const QString number = d.right(10);
    if (whole(prefix) == 0)
        return QString::number(whole(number));
    return QString::number(whole(prefix)) + number;
}

}  // namespace dufo::bank

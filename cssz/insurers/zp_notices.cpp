/*
 * Builds the notice lists for health insurers from PRAC and POJ and turns them into prints and
 * files. On the main path buildZpPrac makes one row per change, a filter narrows the view, and
 * buildZpPrac1 copies the ticked rows into a sorted cursor that zpPrint prints and zpExport writes
 * out. The collective list takes a shorter way: buildPzp or fillPzpRow fills it, and pzpForPrint
 * recasts it in the field layout of the same print cursor. The functions share the areas of one
 * session, so the selected area and the current rows are common state, which several of them put
 * back.
 */
#include "cssz/insurers/zp_notices.h"

#include "platform/codepage/codepage.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/fixed_records.h"
#include "vq_class/export/authority/xml_document.h"
#include "vq_class/folders.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace dufo::cssz {

namespace {

// Ties an insurer's code to its file prefix and print layout.
struct InsurerForm {
    int jkod;
    const char* zkratka;  // the prefix of the Partnerlink file; empty: IČO + ".XML"
    const char* layout;
};

// This table settles the layout and also which insurers can be exported, so a new row turns on
// both. The message in zpExport spells the codes out by hand and has to be changed along with it.
constexpr InsurerForm kForms[] = {
    {111, "", "r0zpvzp"},        {201, "VOZP", "r0zpvozp"}, {205, "CPZP", "r0zpcpzp"}, {207, "OZP", "r0zpozp"},
    {209, "ZPS", "r0zpzps"},     {211, "", "r0zpzpmvcr"},   {213, "RBP", "r0zprbp"},
};

const InsurerForm* formOf(int jkod)
{
    for (const InsurerForm& f : kForms)
        if (f.jkod == jkod)
            return &f;
    return nullptr;
}

// The order is binding, because rows are written by position: 0 is TISK, 1 to 12 the insurer and
// employee data, 13 KOD and 14 DATUMZM. kZpPrac and kZpPrac1 both use this list, which lets
// buildZpPrac1 copy a row value by value. A field inserted in the middle would shift the numbers
// in buildZpPrac and pzpForPrint.
const QList<FieldDef>& zpFields()
{
    static const QList<FieldDef> f = {
        {QStringLiteral("TISK"), 'L', 1, 0},    {QStringLiteral("CPOJ"), 'N', 2, 0},
        {QStringLiteral("NAZPOJ"), 'C', 20, 0}, {QStringLiteral("CRODC"), 'C', 12, 0},
        {QStringLiteral("CCIS"), 'N', 10, 0},   {QStringLiteral("CPRI"), 'C', 30, 0},
        {QStringLiteral("CJME"), 'C', 15, 0},   {QStringLiteral("CULI"), 'C', 30, 0},
        {QStringLiteral("CULIC"), 'C', 15, 0},  {QStringLiteral("COBE"), 'C', 30, 0},
        {QStringLiteral("CPSC"), 'N', 5, 0},    {QStringLiteral("CDATZ"), 'D', 8, 0},
        {QStringLiteral("CDATK"), 'D', 8, 0},   {QStringLiteral("KOD"), 'C', 1, 0},
        {QStringLiteral("DATUMZM"), 'D', 8, 0},
    };
    return f;
}

QString text(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).text(); }
QDate date(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).date(); }
qint64 number(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).number().toInt64(); }
bool logical(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).logical(); }

// The insured's number as the insurers take it: without "/", trimmed.
QString insuredNumber(WorkArea& a) { return text(a, u"CRODC").remove(QLatin1Char('/')).trimmed(); }

// Street and house number: the house number after a blank when there is one.
QString street(WorkArea& a)
{
    const QString num = text(a, u"CULIC").trimmed();
    const QString s = text(a, u"CULI").trimmed();
    return num.isEmpty() ? s : s + QLatin1Char(' ') + num;
}

// A postcode of 0 is no postcode.
QString postcode(WorkArea& a)
{
    const qint64 psc = number(a, u"CPSC");
    return psc > 0 ? QString::number(psc) : QString();
}

// Collects the record numbers before the caller changes anything, so edits that affect the filter
// cannot disturb the walk. The area is left past its last row.
std::vector<std::uint32_t> rowsWhere(WorkArea& a, const std::function<bool(WorkArea&)>& keep)
{
    std::vector<std::uint32_t> out;
    for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
        if (keep(a))
            out.push_back(std::uint32_t(a.recno()));
    return out;
}

}  // namespace

// The insurer's own layout, for example r0zpcpzp for 205, or the general one for a code that
// kForms lacks.
QString zpLayout(int jkod)
{
    const InsurerForm* f = formOf(jkod);
    return f ? QString::fromLatin1(f->layout) : kZpLayout;
}

bool zpExportable(int jkod) { return formOf(jkod) != nullptr; }

// Drops characters that could change the path, such as slashes, dots and colons: "12/34.5" becomes
// "12345". Letters are judged by Unicode, so accented ones stay.
QString zpSafeName(const QString& text)
{
    QString out;
    for (const QChar c : text.trimmed())
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            out += c;
    return out;
}

// With the number 12345678 the name is "12345678.00" without partlink. With it, code 111 gives
// "12345678.XML" and code 205 gives "(CPZP)-{HOZ}-12345678.00". A code without a form gets the
// plain name even with partlink.
QString zpFileName(int jkod, bool partlink, const QString& ico)
{
    const QString i = zpSafeName(ico);
    const InsurerForm* f = formOf(jkod);
    if (!partlink || !f)
        return i + QStringLiteral(".00");
    if (!*f->zkratka)
        return i + QStringLiteral(".XML");
    return QStringLiteral("(%1)-{HOZ}-").arg(QString::fromLatin1(f->zkratka)) + i + QStringLiteral(".00");
}

// Decides which notices an employee needs from the period on; later periods count as well. For
// 202403, a start on 5 March 2024 gives P, and an end on 10 April 2024 with a start years ago
// gives O. A start on 5 March with an end on 31 May gives only P, since the end still counts in a
// later period. Neither date in range gives an empty list.
QList<ZpChange> zpChanges(const QDate& cdatz, const QDate& cdatk, int period)
{
    const bool starts = !cdatz.isNull() && obdobi(cdatz) >= period;
    const bool ends = !cdatk.isNull() && obdobi(cdatk) >= period;
    QList<ZpChange> out;
    if (starts)
        out.append({QStringLiteral("P"), cdatz});
    // one who starts and ends within one period is deregistered as well: next period neither date
    // would count any more
    if (ends && (!starts || obdobi(cdatk) == obdobi(cdatz)))
        out.append({QStringLiteral("O"), cdatk});
    return out;
}

// Lists the insurers by number, without those marked JDPP. The first entry has number 0 in any
// case: an existing first entry with that number is renamed, otherwise one is put in front.
// Without POJ it is the only entry.
QList<std::pair<QString, int>> zpInsurers(DataSession& s)
{
    QList<std::pair<QString, int>> out;
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (poj) {
        // The order of POJ is put back after the walk but its row is not, so a caller that needs a
        // row has to seek it.
        const QString was = poj->order();
        poj->setOrder(QStringLiteral("JCIS"));
        for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
            if (!logical(*poj, u"JDPP"))
                out.append({text(*poj, u"JNAZ").trimmed(), int(number(*poj, u"JCIS"))});
        poj->setOrder(was);
    }
    if (!out.isEmpty() && out.front().second == 0)
        out.front().first = QStringLiteral("Všechny");
    else
        out.prepend({QStringLiteral("Všechny"), 0});
    return out;
}

// Makes the dialog's list from the employees that are not deleted: a row for each change, or a
// single one without a code. A start and an end within the same period thus give two rows. It
// returns null without PRAC, POJ or the new cursor, otherwise the list in CRODC order at its first
// row.
WorkArea* buildZpPrac(DataSession& s, int period)
{
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (!prac || !poj)
        return nullptr;
    const int was = s.currentSlot();
    const qint64 pracRec = prac->recno();
    // the insurers' names by number
    QHash<qint64, QString> names;
    // Read once into a map, so the walk over the employees needs no search in POJ for each of
    // them.
    for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
        names.insert(number(*poj, u"JCIS"), text(*poj, u"JNAZ"));
    WorkArea* zp = s.createCursor(kZpPrac, zpFields());
    if (!zp)
        return nullptr;
    RecordBuilder builder(zp->table());
    // the employee fields by position, looked up once
    const auto pole = [prac](const char* name) { return prac->fieldIndex(QString::fromLatin1(name)); };
    const int iZac = pole("CDATZ"), iKon = pole("CDATK"), iRodcZp = pole("CRODC_ZP"), iPoj = pole("CPOJ"), iRodc = pole("CRODC"),
              iCis = pole("CCIS"), iPri = pole("CPRI"), iJme = pole("CJME"), iUli = pole("CULI"), iUlic = pole("CULIC"),
              iObe = pole("COBE"), iPsc = pole("CPSC");
    // A column that PRAC lacks has a negative index and reads as an empty value, so the list is
    // still built.
    const auto hodnota = [prac](int field) { return field < 0 ? Value() : prac->value(field).value_or(Value()); };
    const auto txt = [&](int field) { return hodnota(field).text(); };
    const auto num = [&](int field) { return hodnota(field).number().toInt64(); };
    // one read batch over the walk: the index read lock taken once, not at every step
    std::optional<TableBatch> cteni(std::in_place, prac->table(), TableBatch::Kind::Read);
    // The batch only saves time. If it cannot be had, the walk goes on without it.
    if (!cteni->ok())
        cteni.reset();
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1)) {
        if (prac->isDeleted().value_or(false))
            continue;
        const QDate cdatz = hodnota(iZac).date(), cdatk = hodnota(iKon).date();
        QList<ZpChange> changes = zpChanges(cdatz, cdatk, period);
        // Employees without a change get a row as well, with no code and no tick, so that they can
        // be shown and ticked by hand.
        if (changes.isEmpty())
            changes.append({QString(), QDate()});
        // A number in CRODC_ZP goes before the one in CRODC; the latter is used only when the
        // first is blank.
        const QString rodcZp = txt(iRodcZp).trimmed();
        const qint64 cpoj = num(iPoj);
        // These twelve values stand in the order of fields 1 to 12 of zpFields, and the loop below
        // writes value i to field i + 1.
        const Value values[] = {Value(Decimal(cpoj)),        Value(names.value(cpoj)), Value(rodcZp.isEmpty() ? txt(iRodc) : rodcZp),
                                Value(Decimal(num(iCis))),  Value(txt(iPri)),         Value(txt(iJme)),
                                Value(txt(iUli)),           Value(txt(iUlic)),        Value(txt(iObe)),
                                Value(Decimal(num(iPsc))),  Value(cdatz),             Value(cdatk)};
        for (const ZpChange& c : changes) {
            // a row with a value its field cannot hold is left out, as an append refuses it
            builder.start();
            // Only rows with a code start out ticked.
            bool fits = builder.set(0, Value(!c.kod.isEmpty()));
            // The set call stands before "&& fits", so the remaining values are still set after
            // one has failed.
            for (int i = 0; i < int(std::size(values)); ++i)
                fits = builder.set(i + 1, values[i]) && fits;
            fits = builder.set(13, Value(c.kod)) && builder.set(14, Value(c.datum)) && fits;
            if (fits)
                builder.append();
        }
    }
    cteni.reset();
    // PRAC belongs to the caller's session too, so it returns to the row it was on.
    if (pracRec > 0)
        prac->go(pracRec);
    // The index is made once, after the rows are in. It keeps the two rows of one employee next to
    // each other.
    zp->table().createTag({QStringLiteral("CRODC"), QStringLiteral("CRODC"), {}, false, false});
    zp->setOrder(QStringLiteral("CRODC"));
    zp->goTop();
    s.select(was);
    return zp;
}

namespace {

// zpShown with the list's fields found once.
struct ZpShown {
    explicit ZpShown(const WorkArea& zp)
        : poj(zp.fieldIndex(u"CPOJ")), kod(zp.fieldIndex(u"KOD")), tisk(zp.fieldIndex(u"TISK"))
    {
    }
    bool operator()(WorkArea& zp, int jcis, bool onlyChanges) const
    {
        const auto v = [&zp](int field) { return field < 0 ? Value() : zp.value(field).value_or(Value()); };
        if (jcis != 0 && v(poj).number().toInt64() != jcis)
            return false;
        // A tick is enough to stay in view, so an employee ticked by hand remains among the
        // changes even without a code.
        return !onlyChanges || !v(kod).text().trimmed().isEmpty() || v(tisk).logical();
    }
    int poj, kod, tisk;
};

}  // namespace

bool zpShown(WorkArea& zp, int jcis, bool onlyChanges) { return ZpShown(zp)(zp, jcis, onlyChanges); }

// The filter holds copies of both settings and of the field positions. A later change of insurer
// or switch has no effect until this is called again.
void setZpFilter(WorkArea& zp, int jcis, bool onlyChanges)
{
    zp.setFilter([shown = ZpShown(zp), jcis, onlyChanges](WorkArea& a) { return shown(a, jcis, onlyChanges); });
    zp.goTop();
}

// Appends the current row with all its values, the tick and the code included. It returns false
// without a current row or when the values cannot be read.
bool copyZpRow(WorkArea& zp)
{
    if (zp.eof() || zp.bof() || zp.recno() <= 0)
        return false;
    const auto values = zp.values();
    if (!values)
        return false;
    FieldValues copy;
    for (int i = 0; i < int(values->size()); ++i)
        copy.push_back({i, (*values)[size_t(i)]});
    return zp.append(copy);
}

void untickShown(WorkArea& zp)
{
    // The current row is remembered because the loop below moves through the list.
    const qint64 at = zp.recno();
    // the filter is the view's: hidden rows keep their tick
    for (const std::uint32_t r : rowsWhere(zp, [](WorkArea&) { return true; })) {
        // Clearing a tick can take the row out of the filter, so the loop goes by record numbers
        // gathered beforehand and not by skipping.
        zp.go(r);
        zp.replace(u"TISK", Value(false));
    }
    if (at > 0)
        zp.go(at);
}

// Copies the ticked rows of the insurer, or of all for 0, into a new cursor sorted by code,
// surname and first name. The source list returns to its row and the selected area is put back at
// the end. The result may be empty; null means that the cursor was not created.
WorkArea* buildZpPrac1(DataSession& s, WorkArea& zp, int jcis, bool onlyChanges, bool padToFour)
{
    const int was = s.currentSlot();
    const qint64 at = zp.recno();
    struct Row {
        QByteArray key;
        std::vector<Value> values;
    };
    std::vector<Row> rows;
    Collation& czech = Collation::czech();
    // every visible row, judged by the insurer and the switch given
    for (bool more = zp.goTop(); more && !zp.eof(); more = zp.skip(1)) {
        if (!logical(zp, u"TISK") || !zpShown(zp, jcis, onlyChanges))
            continue;
        Row r;
        // Each part is padded to its field width, so a short surname does not run into the first
        // name when the joined text is compared. The code comes first, which puts the O rows
        // before the P rows.
        r.key = czech.sortKey(text(zp, u"KOD").leftJustified(1) + text(zp, u"CPRI").leftJustified(30) +
                              text(zp, u"CJME").leftJustified(15));
        r.values = zp.values().value_or(std::vector<Value>());
        rows.push_back(std::move(r));
    }
    if (at > 0)
        zp.go(at);
    // Rows with equal keys keep the order of the walk, which is the list's current order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    WorkArea* sel = s.createCursor(kZpPrac1, zpFields());
    if (!sel)
        return nullptr;
    for (const Row& r : rows) {
        FieldValues v;
        for (int i = 0; i < int(r.values.size()); ++i)
            v.push_back({i, r.values[size_t(i)]});
        sel->append(v);
    }
    // Fills the last group of four with blank rows: 5 rows get 3 more, 4 get none. An empty
    // selection stays empty.
    if (padToFour && !rows.empty())
        for (size_t n = rows.size(); n % 4 != 0; ++n)
            sel->appendBlank();
    sel->goTop();
    s.select(was);
    return sel;
}

// Writes each row as one record of fixed columns in code page 852, with longer texts cut to their
// column. If a record is refused, the result is empty and the reason goes to *error; an empty
// selection sets no error.
QByteArray zpFixedRecords(WorkArea& sel, QString* error)
{
    using authority::FixedField;
    authority::FixedRecordFile file(CodePage::Cp852, QByteArray());
    const auto field = [](const char* name, int position, int width, authority::Align align = authority::Align::Left) {
        return FixedField{QString::fromLatin1(name), position, width, align, QLatin1Char(' ')};
    };
    // Each position is the one before plus its width: 1 + 1 = 2, 2 + 10 = 12, 12 + 30 = 42, and so
    // on up to psc at 134. Widening a field moves all those after it, and the matching left()
    // below has to follow.
    static const FixedField kod = field("kod", 1, 1), rc = field("cislo pojistence", 2, 10),
                            pri = field("prijmeni", 12, 30), jme = field("jmeno", 42, 24),
                            dat = field("datum zmeny", 66, 8), uli = field("ulice", 74, 30),
                            obe = field("obec", 104, 30), psc = field("psc", 134, 5, authority::Align::Right);
    for (bool more = sel.goTop(); more && !sel.eof(); more = sel.skip(1)) {
        const QDate d = date(sel, u"DATUMZM");
        const QString kodText = text(sel, u"KOD").left(1);
        const bool ok = file.record({
            {kod, kodText.isEmpty() ? QStringLiteral(" ") : kodText},
            {rc, insuredNumber(sel).left(10)},
            {pri, text(sel, u"CPRI").trimmed().left(30)},
            {jme, text(sel, u"CJME").trimmed().left(24)},
            {dat, d.isNull() ? QString() : d.toString(QStringLiteral("ddMMyyyy"))},
            {uli, street(sel).left(30)},
            {obe, text(sel, u"COBE").trimmed().left(30)},
            {psc, postcode(sel).left(5)},
        });
        // The error text is what tells the caller of a failure, as empty bytes alone could also
        // come from an empty selection.
        if (!ok) {
            if (error)
                *error = file.error();
            return {};
        }
    }
    return file.bytes();
}

// Builds the message for the insurer's B2B service, with jvar as the employer's id. The text is
// put together as Unicode and turned into bytes at the end.
QByteArray zpB2bXml(WorkArea& sel, qint64 jvar, const QDateTime& now)
{
    QString out;
    // Each line ends with a carriage return alone; no line feed is added here.
    const auto line = [&out](const QString& s) { out += s + QLatin1Char('\r'); };
    // The value is cleaned by xmlSafe and then escaped, so names with "&" or "<" do not break the
    // markup. An empty value still gives the element, with nothing inside.
    const auto leaf = [&](const QString& name, const QString& value, bool tab = false) {
        line((tab ? QStringLiteral("\t") : QString()) + QLatin1Char('<') + name + QLatin1Char('>') +
             authority::xmlEscape(authority::xmlSafe(value)) + QStringLiteral("</") + name + QLatin1Char('>'));
    };
    // The declared encoding comes from the same code page as the final conversion. Changing one
    // without the other would make the header disagree with the bytes.
    line(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(authority::xmlEncodingName(CodePage::Cp852)));
    line(QStringLiteral("<oznameniOPojistencichZamestnavateleB2BPozadavek xmlns=\"%1\">").arg(kB2bNamespace));
    // Ten characters from the fourth on: "05.03.2024 14:07:09" gives "03.2024 14", that is month,
    // year and hour.
    leaf(QStringLiteral("idZpravy"), now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).mid(3, 10));
    leaf(QStringLiteral("idSubjektu"), QString::number(jvar));
    leaf(QStringLiteral("typSubjektu"), QStringLiteral("zam"));
    line(QStringLiteral("<oznameniOPojistencichZamestnavatele>"));
    leaf(QStringLiteral("typVstupu"), QStringLiteral("Z"));
    line(QStringLiteral("<seznamOznameni>"));
    line(QStringLiteral("<oznameniZamestnavatele>"));
    for (bool more = sel.goTop(); more && !sel.eof(); more = sel.skip(1)) {
        const QDate d = date(sel, u"DATUMZM");
        leaf(QStringLiteral("kodZmeny"), text(sel, u"KOD").left(1), true);
        // Dates go out as 2024-03-05 here, whereas the fixed records write 05032024.
        leaf(QStringLiteral("datumZmeny"), d.isNull() ? QString() : d.toString(Qt::ISODate), true);
        leaf(QStringLiteral("cisloPojistence"), insuredNumber(sel), true);
        leaf(QStringLiteral("jmeno"), text(sel, u"CJME").trimmed(), true);
        leaf(QStringLiteral("prijmeni"), text(sel, u"CPRI").trimmed(), true);
        line(QStringLiteral("\t<adresa>"));
        leaf(QStringLiteral("ulice"), street(sel), true);
        leaf(QStringLiteral("obec"), text(sel, u"COBE").trimmed(), true);
        leaf(QStringLiteral("psc"), postcode(sel), true);
        line(QStringLiteral("\t</adresa>"));
    }
    line(QStringLiteral("</oznameniZamestnavatele>"));
    line(QStringLiteral("</seznamOznameni>"));
    line(QStringLiteral("</oznameniOPojistencichZamestnavatele>"));
    line(QStringLiteral("</oznameniOPojistencichZamestnavateleB2BPozadavek>"));
    // A character code page 852 lacks is written as a character reference.
    return authority::xmlBytes(out, CodePage::Cp852);
}

// Moves POJ to the first row with the number, and callers then read that row. When there is none,
// POJ is left past its last row.
bool seekInsurer(WorkArea& poj, int jcis)
{
    for (bool more = poj.goTop(); more && !poj.eof(); more = poj.skip(1))
        if (number(poj, u"JCIS") == jcis)
            return true;
    return false;
}

// Number 0 stands for all insurers and is not sought, so POJ stays where it was. The overload
// above would look for a row numbered 0.
bool seekInsurer(DataSession& s, int jcis)
{
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    return poj && jcis != 0 && seekInsurer(*poj, jcis);
}

// Prints the ticked rows, one insurer's on its own layout and those of all insurers on the general
// one. It returns the result of the print, or false when the selection could not be made.
bool zpPrint(AppState& app, DataSession& s, WorkArea& zp, int jcis, bool onlyChanges, const QDate& tdate,
             const QString& tmesic)
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("tdate"), Value(tdate));
    vars->set(QStringLiteral("tmesic"), Value(tmesic));
    const int was = s.currentSlot();
    WorkArea* sel = buildZpPrac1(s, zp, jcis, onlyChanges, true);
    if (!sel)
        return false;
    const bool found = seekInsurer(s, jcis);
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (!found && poj)
        poj->goBottom(), poj->skip(1);  // no insurer row for all insurers
    // A successful seek implies that POJ is open, so the pointer is used without a further test.
    const int jkod = found ? int(number(*poj, u"JKOD")) : 0;
    sel->goTop();
    s.select(sel->slot());
    const bool printed = print::tiskw(app, found ? zpLayout(jkod) : kZpLayout, {vars, nullptr});
    // Put back whether or not the print succeeded.
    s.select(was);
    return printed;
}

// Checks the insurer, its code and its folder, then makes the bytes and writes them. Each failed
// step returns false, and *written is set only after the file has been stored. The opening message
// about login data appears on every call, before the checks.
bool zpExport(AppState& app, DataSession& s, WorkArea& zp, int jcis, bool onlyChanges, bool partlink, QString* written)
{
    vq_proc& vq = *app.vq;
    vq.stop(QStringLiteral("Přihlašovací údaje na jednotlivé pojištovny je třeba řešit na portálech jednotlivých "
                           "pojišťoven."));
    if (!seekInsurer(s, jcis)) {
        vq.stop(QStringLiteral("Neznámá pojišťovna nebo není nastaven kód."));
        return false;
    }
    WorkArea& poj = *s.area(QStringLiteral("POJ"));
    const int jkod = int(number(poj, u"JKOD"));
    if (!zpExportable(jkod)) {
        vq.stop(QStringLiteral("Export je možný pouze pro pojistovny, které maji vyplněný kód "
                               "111,207,201,211,205,213,209."));
        return false;
    }
    const int was = s.currentSlot();
    WorkArea* sel = buildZpPrac1(s, zp, jcis, onlyChanges, false);
    // POJ is set on the insurer once more because EXSOUB and JVAR are read from its current row
    // below.
    seekInsurer(s, jcis);
    if (!sel)
        return false;
    const QString exsoub = text(poj, u"EXSOUB").trimmed();
    if (exsoub.isEmpty()) {
        vq.stop(QStringLiteral("V nastavení číselníku zdr. pojištoven není nastavena cesta na ukládaní souborů!"));
        s.select(was);
        return false;
    }
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    const QString ico = dod ? text(*dod, u"DICO").trimmed() : QString();
    const QString target = folderOnDisk(app, exsoub) + QLatin1Char('/') + zpFileName(jkod, partlink, ico);
    QByteArray bytes;
    // XML is made only for code 111 with partlink; every other combination gets the fixed records.
    if (partlink && jkod == 111) {
        bytes = zpB2bXml(*sel, number(poj, u"JVAR"), QDateTime::currentDateTime());
    } else {
        QString why;
        bytes = zpFixedRecords(*sel, &why);
        if (!why.isEmpty()) {
            vq.stop(QStringLiteral("Soubor nebyl vytvořen: ") + why);
            s.select(was);
            return false;
        }
    }
    // Put back before the write, so a failed write also leaves the caller's area selected.
    s.select(was);
    // the message only after the file is written and checked
    if (!authority::writeExportFile(app, target, bytes))
        return false;
    if (written)
        *written = target;
    vq.info(QStringLiteral("Hlášení bylo uloženo do souboru \n") + target);
    return true;
}

// --- the collective notice list

namespace {

// Rows are written by position here too: 0 is the employee number, 1 the code, 2 the insured's
// number, 3 the name and 4 the date.
const QList<FieldDef>& pzpFields()
{
    static const QList<FieldDef> f = {
        {QStringLiteral("ZPCIS"), 'N', 5, 0},  {QStringLiteral("KOD"), 'C', 1, 0},
        {QStringLiteral("ZPRC"), 'C', 20, 0},  {QStringLiteral("ZPJME"), 'C', 30, 0},
        {QStringLiteral("DATZ"), 'D', 8, 0},
    };
    return f;
}

QString fullName(WorkArea& prac) { return text(prac, u"CPRI").trimmed() + QLatin1Char(' ') + text(prac, u"CJME").trimmed(); }

}  // namespace

// Putting the slot back keeps the creation of the list from changing the caller's selected area.
WorkArea* emptyPzp(DataSession& s)
{
    const int was = s.currentSlot();
    WorkArea* pzp = s.createCursor(kPzp, pzpFields());
    s.select(was);
    return pzp;
}

// Takes the insurer's employees who start or end exactly in the period, while zpChanges also
// counts later ones. For 202403, a start on 5 March gives a P row and one on 1 April gives
// nothing. Both dates in March give two rows. PRAC is left past its last row.
WorkArea* buildPzp(DataSession& s, int cpoj, int period)
{
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* pzp = emptyPzp(s);
    if (!prac || !pzp)
        return nullptr;
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1)) {
        if (prac->isDeleted().value_or(false) || number(*prac, u"CPOJ") != cpoj)
            continue;
        const auto add = [&](const char* kod, const QDate& d) {
            pzp->append({{0, Value(Decimal(number(*prac, u"CCIS")))},
                         {1, Value(QString::fromLatin1(kod))},
                         {2, Value(text(*prac, u"CRODC"))},
                         {3, Value(fullName(*prac))},
                         {4, Value(d)}});
        };
        const QDate cdatz = date(*prac, u"CDATZ"), cdatk = date(*prac, u"CDATK");
        if (!cdatz.isNull() && obdobi(cdatz) == period)
            add("P", cdatz);
        if (!cdatk.isNull() && obdobi(cdatk) == period)
            add("O", cdatk);
    }
    // The grid needs a row to type into, so an empty result gets a blank one.
    if (pzp->recordCount() == 0)
        pzp->appendBlank();
    pzp->goTop();
    return pzp;
}

// Writes an employee into the current row of the list. Number 0 empties the row and counts as
// success. An unknown or deleted employee returns false with the row untouched, which takeEmployee
// uses as its cue for the picker.
bool fillPzpRow(DataSession& s, WorkArea& pzp, qint64 ccis, const QDate& today)
{
    if (ccis == 0) {
        pzp.replace({{0, Value(Decimal(0))}, {1, Value(QString())}, {2, Value(QString())}, {3, Value(QString())},
                     {4, Value(QDate())}});
        return true;
    }
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    if (!prac)
        return false;
    bool found = false;
    // The loop stops with PRAC on the employee found, and the name below is read from that row.
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1))
        if (!prac->isDeleted().value_or(false) && number(*prac, u"CCIS") == ccis) {
            found = true;
            break;
        }
    if (!found)
        return false;
    FieldValues v{{0, Value(Decimal(ccis))}, {3, Value(fullName(*prac))}};
    if (text(pzp, u"ZPRC").trimmed().isEmpty())
        v.push_back({2, Value(text(*prac, u"CRODC"))});
    // Today's date is only a default, so a date already in the row stays.
    if (date(pzp, u"DATZ").isNull())
        v.push_back({4, Value(today)});
    return pzp.replace(v);
}

// Recasts the list in the fields of zpFields, so the layout for the other notices can print it.
// The full name goes into CPRI and CJME stays empty. Rows without an employee number are copied
// too, but without the tick. The cursor has the same alias as that of buildZpPrac1, and both lists
// end up on their first row.
WorkArea* pzpForPrint(DataSession& s, WorkArea& pzp, const QString& nazpoj)
{
    const int was = s.currentSlot();
    WorkArea* sel = s.createCursor(kZpPrac1, zpFields());
    s.select(was);
    if (!sel)
        return nullptr;
    for (bool more = pzp.goTop(); more && !pzp.eof(); more = pzp.skip(1))
        sel->append({{0, Value(number(pzp, u"ZPCIS") != 0)},
                     {2, Value(nazpoj)},
                     {3, Value(text(pzp, u"ZPRC"))},
                     {4, Value(Decimal(number(pzp, u"ZPCIS")))},
                     {5, Value(text(pzp, u"ZPJME"))},
                     {13, Value(text(pzp, u"KOD"))},
                     {14, Value(date(pzp, u"DATZ"))}});
    pzp.goTop();
    sel->goTop();
    return sel;
}

// Tells whether a rebuild would discard an entered employee; a row with only a date or a code does
// not count. The walk stops at the first hit, and the list returns to its row so that editing can
// go on there.
bool pzpHasEmployee(WorkArea& pzp)
{
    const qint64 at = pzp.recno();
    bool any = false;
    for (bool more = pzp.goTop(); more && !pzp.eof() && !any; more = pzp.skip(1))
        any = number(pzp, u"ZPCIS") != 0;
    if (at > 0)
        pzp.go(at);
    return any;
}

}  // namespace dufo::cssz

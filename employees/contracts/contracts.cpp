/*
 * Creates contracts and templates, reads and writes the fields they share, and splits a contract's
 * text into printable chapters. A Contract value carries the data between tables: it comes from a
 * row, a template or the blank default, and contractValues turns it back into field values for an
 * append. New numbers come from nextNumber under the table's header lock, held until the row is
 * appended. Template number 0 means "no template" throughout and leads to the blank contract.
 */
#include "employees/contracts/contracts.h"

#include "platform/table/file/dbf.h"
#include "records/smlvzory.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::employees {

using VzorF = rec::SMLVZORY::F;

namespace {

QString textOf(WorkArea& a, const char* field)
{
    return a.value(QString::fromLatin1(field)).value_or(Value(QString())).text();
}

// A field the table lacks is skipped without an error, so one list of values can be offered to
// tables with different structures.
void put(FieldValues& out, const Table& t, const char* field, const Value& v)
{
    const int i = t.fieldIndex(QString::fromLatin1(field));
    if (i >= 0)
        out.push_back({i, v});
}

// The lines of a text, its line breaks CR LF or LF; an empty text has none.
QStringList linesOf(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(u'\n');
    // A closing line break ends the last line and does not open another: "A", break, "B", break
    // gives two lines. Just one empty line is dropped, so a blank line deliberately left at the
    // end survives.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

// The search starts from 0, so negative values cannot pull the result below 1; stored 3, 5 and a
// deleted 7 give 8. The number stays unique only while the caller holds the header lock from here
// to its append, as zalozSmlouvu and novyVzor do.
std::optional<qint64> nextNumber(Table& table, const QString& field)
{
    const int f = table.fieldIndex(field);
    if (f < 0)
        return std::nullopt;
    qint64 highest = 0;
    const bool read = table.scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        if (const auto v = table.value(record, f); v && v->isNumeric())
            highest = std::max<qint64>(highest, v->number().toInt64());
        return true;
    });
    if (!read)
        return std::nullopt;
    return highest + 1;
}

// Description and heading lose their padding, whereas both texts are taken as stored, with the
// blanks and line breaks that chapters() works on.
Contract readContract(WorkArea& a)
{
    Contract c;
    c.dat = a.value(QStringLiteral("DAT")).value_or(Value()).date();
    c.cislo = a.value(QStringLiteral("CISLO")).value_or(Value(0)).number().toInt();
    c.druh = a.value(QStringLiteral("DRUH")).value_or(Value(0)).number().toInt();
    c.popis = textOf(a, "POPIS").trimmed();
    c.nadpis = textOf(a, "NADPIS").trimmed();
    c.text1 = textOf(a, "TEXT1");
    c.text2 = textOf(a, "TEXT2");
    c.podpisNe = a.value(QStringLiteral("PODPIS_NE")).value_or(Value(false)).logical();
    c.datumNe = a.value(QStringLiteral("DATUM_NE")).value_or(Value(false)).logical();
    return c;
}

// ID and PRAC are not part of the shared fields; zalozSmlouvu adds them itself.
FieldValues contractValues(const Table& t, const Contract& c)
{
    FieldValues v;
    put(v, t, "DAT", Value(c.dat));
    put(v, t, "CISLO", Value(Decimal(c.cislo)));
    put(v, t, "DRUH", Value(Decimal(c.druh)));
    put(v, t, "POPIS", Value(c.popis));
    put(v, t, "NADPIS", Value(c.nadpis));
    put(v, t, "TEXT1", Value(c.text1));
    put(v, t, "TEXT2", Value(c.text2));
    put(v, t, "PODPIS_NE", Value(c.podpisNe));
    put(v, t, "DATUM_NE", Value(c.datumNe));
    return v;
}

Contract blankContract(const QDate& datum)
{
    Contract c;
    c.dat = datum;
    c.popis = QStringLiteral("Nová smlouva");
    c.nadpis = QStringLiteral("Smlouva");
    return c;
}

Contract contractFromTemplate(Table& vzory, int cislo, const QDate& datum)
{
    if (cislo == 0)
        return blankContract(datum);
    const int f = vzory.fieldIndex(VzorF::cislo);
    std::optional<std::uint32_t> at;
    // The first undeleted row with the number wins and ends the scan.
    vzory.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
        if (DbfFile::isDeleted(record))
            return true;
        const auto v = vzory.value(record, f);
        if (v && v->number() == Decimal(cislo)) {
            at = recno;
            return false;
        }
        return true;
    });
    if (!at)
        return blankContract(datum);
    auto field = [&](QStringView name) { return vzory.value(*at, vzory.fieldIndex(name)).value_or(Value()); };
    Contract c;
    c.dat = field(VzorF::dat).date();
    if (!c.dat.isValid())
        c.dat = datum;
    c.cislo = cislo;
    c.druh = field(VzorF::druh).number().toInt();
    c.popis = field(VzorF::popis).text().trimmed();
    c.nadpis = field(VzorF::nadpis).text().trimmed();
    c.text1 = field(VzorF::text1).text();
    c.text2 = field(VzorF::text2).text();
    c.podpisNe = field(VzorF::podpis_ne).logical();
    c.datumNe = field(VzorF::datum_ne).logical();
    return c;
}

std::optional<qint64> zalozSmlouvu(Table& smlouvy, qint64 prac, const Contract& c)
{
    // the header lock keeps two workstations from taking the same number
    if (!smlouvy.lockHeader(smlouvy.lockOptions()))
        return std::nullopt;
    std::optional<qint64> id = nextNumber(smlouvy, QStringLiteral("ID"));
    // A failed append clears the ID, so the caller never receives the number of a contract that
    // was not stored. Every path from here on reaches the unlock.
    if (id) {
        FieldValues v = contractValues(smlouvy, c);
        put(v, smlouvy, "ID", Value(Decimal(*id)));
        put(v, smlouvy, "PRAC", Value(Decimal(prac)));
        if (!smlouvy.append(v))
            id.reset();
    }
    smlouvy.unlockHeader();
    return id;
}

QList<TemplateChoice> templateChoices(Table& vzory)
{
    QList<TemplateChoice> out;
    const int popis = vzory.fieldIndex(VzorF::popis);
    const int cislo = vzory.fieldIndex(VzorF::cislo);
    std::vector<std::uint32_t> rows;
    // The choices follow the POPIS tag when the table offers it and the stored order otherwise.
    // Deleted rows are filtered afterwards for both ways.
    if (auto order = vzory.order(QStringLiteral("POPIS"))) {
        for (bool on = order->first(); on; on = order->next())
            rows.push_back(order->recno());
    } else
        vzory.scan(1, 0, [&](std::uint32_t recno, QByteArrayView) {
            rows.push_back(recno);
            return true;
        });
    for (std::uint32_t r : rows) {
        // A row whose deletion mark cannot be read is treated as deleted and left out.
        if (vzory.isDeleted(r).value_or(true))
            continue;
        out.push_back({vzory.value(r, popis).value_or(Value(QString())).text().trimmed(),
                       vzory.value(r, cislo).value_or(Value(0)).number().toInt()});
    }
    // The placeholder carries number 0, so choosing it makes contractFromTemplate return the blank
    // contract.
    if (out.isEmpty())
        out.push_back({QStringLiteral("Není zaveden žádný vzor"), 0});
    return out;
}

std::optional<int> novyVzor(vq_proc& vq, const QString& msgcap, WorkArea& vzory)
{
    const ui::Answer a = vq.zprava({QStringLiteral("Přidat nový tiskopis smlouvy ?"), msgcap, ui::Icon::Question,
                                    ui::Buttons::YesNo, ui::Answer::Yes});
    if (a != ui::Answer::Yes)
        return std::nullopt;
    Table& t = vzory.table();
    if (!t.lockHeader(t.lockOptions()))
        return std::nullopt;
    std::optional<qint64> n = nextNumber(t, QStringLiteral("CISLO"));
    // Stays empty both when no number could be read and when the append failed, so one test after
    // the unlock covers both.
    std::optional<std::uint32_t> recno;
    if (n) {
        Contract c;
        c.cislo = int(*n);
        c.druh = 1;
        c.popis = QStringLiteral("Nový tiskopis");
        recno = t.append(contractValues(t, c));
    }
    t.unlockHeader();
    if (!recno)
        return std::nullopt;
    vzory.go(*recno);
    return int(*n);
}

// A chapter's text is complete only when the next heading or the end is reached, so body lines are
// collected and handed to the last chapter at that point. The lines "Intro", "*One", "a", "**Two",
// "b" give page 1 chapter 0 with "Intro", page 1 chapter 1 "One" with "a", and page 2 chapter 2
// "Two" with "b".
std::vector<Chapter> chapters(const QString& text1, const QString& text2)
{
    const QStringList lines = linesOf(text1) + linesOf(text2);
    std::vector<Chapter> out;
    QString body;
    int strana = 1, kapitola = 0;
    for (const QString& line : lines) {
        int start = 0;
        while (start < line.size() && line.at(start).isSpace())
            ++start;
        if (start >= line.size() || line.at(start) != u'*') {
            body += line + u'\n';
            continue;
        }
        const bool page = line.mid(start, 2) == QStringLiteral("**");
        // Text before the first heading becomes chapter 0 without a heading; when there is none,
        // the list starts with chapter 1.
        if (out.empty()) {
            if (!body.isEmpty())
                out.push_back({strana, 0, QString(), body});
        } else {
            out.back().text = body;
        }
        body.clear();
        ++kapitola;
        // The page rises before the chapter is stored, so the heading itself already belongs to
        // the new page. Only "**" raises it; natural page overflow is not counted.
        if (page)
            ++strana;
        // One or two asterisks are removed and the rest is kept, so "***X" gives the heading "*X".
        // The cut to 100 matches the width of SML_KAP in tisk_sml.
        out.push_back({strana, kapitola, line.mid(start + (page ? 2 : 1)).left(100), QString()});
    }
    // Without any heading the whole text, even an empty one, is a single chapter 0.
    if (out.empty())
        out.push_back({strana, 0, QString(), body});
    else
        out.back().text = body;
    return out;
}

QString contractLayout(int druh)
{
    return druh == 2 ? QStringLiteral("rsml_dod") : QStringLiteral("rsml_sml");
}

}  // namespace dufo::employees

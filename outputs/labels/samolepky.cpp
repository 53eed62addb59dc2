// The label rows of the panel's period.
#include "outputs/labels/samolepky.h"

#include "outputs/panel/tiskv.h"
#include "payroll/tables/table_rows.h"
#include "platform/mail/message.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "records/vyplaty.h"
#include "vq_class/app_state.h"
#include "vq_class/print/report_output.h"
#include "vq_class/print/variants.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <map>

namespace dufo::outputs {

using VypF = rec::VYPLATY::F;

namespace {

// When the area yields no value for the name, a default Value stands in, so the callers below need
// not test for one.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }
QString text(WorkArea& a, QStringView name) { return field(a, name).text().trimmed(); }
qint64 whole(WorkArea& a, QStringView name) { return field(a, name).integer(); }

struct Label {
    qint64 cislo = 0;
    int cstr = 0;
    QString jmeno;
    // Filled either from the panel's position or from the Czech collation, the same way for every
    // label of a run, so keys are only compared with their own kind.
    QByteArray key;  // Czech sort key of the name
    QString ulice, psc, mesto;
};

// Five fields for each of three labels, in the order number, name, street, postcode, town.
// samolepky_pom writes by position, so a changed order or an added field must be matched there.
const QList<FieldDef>& labelFields()
{
    static const QList<FieldDef> fields = [] {
        QList<FieldDef> f;
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            // A street with its house number may run past 30 characters: kept whole.
            f << FieldDef{QStringLiteral("CISLO") + n, 'N', 10, 0} << FieldDef{QStringLiteral("JMENO") + n, 'C', 30, 0}
              << FieldDef{QStringLiteral("ULICE") + n, 'C', 46, 0} << FieldDef{QStringLiteral("PSC") + n, 'C', 6, 0}
              << FieldDef{QStringLiteral("MESTO") + n, 'C', 30, 0};
        }
        return f;
    }();
    return fields;
}

// The address of the employee on the current row of PRAC0.
void address(WorkArea& prac0, Label& l)
{
    // The PRECH_ address counts only when the flag is set and its town is filled; otherwise the
    // whole address comes from the other fields, so the two are never mixed.
    if (field(prac0, u"PRECH_ANO").logical() && !text(prac0, u"PRECH_OBE").isEmpty()) {
        l.ulice = text(prac0, u"PRECH_ULI");
        l.psc = pscText(whole(prac0, u"PRECH_PSC"));
        l.mesto = text(prac0, u"PRECH_OBE");
        return;
    }
    // Trimming the joined text drops the blank left over when the street or the number is empty.
    l.ulice = (text(prac0, u"CULI") + u' ' + text(prac0, u"CULIC")).trimmed();
    l.psc = pscText(whole(prac0, u"CPSC"));
    l.mesto = text(prac0, u"COBE");
}

bool sortLess(int trideni, const Label& a, const Label& b)
{
    // Sort 3 compares pay centre then number, 4 pay centre, name key and number, 2 name key and
    // number, any other value the number alone. Ending on the employee number keeps namesakes in a
    // fixed order.
    if ((trideni == 3 || trideni == 4) && a.cstr != b.cstr)
        return a.cstr < b.cstr;
    if ((trideni == 2 || trideni == 4) && a.key != b.key)
        return a.key < b.key;
    return a.cislo < b.cislo;
}

}  // namespace

QString pscText(qint64 psc)
{
    if (psc <= 0)
        return QString();
    // Padding to five digits restores leading zeros: 1234 becomes "01234" and prints as "012 34".
    const QString five = QStringLiteral("%1").arg(psc, 5, 10, QLatin1Char('0'));
    return five.left(3) + u' ' + five.mid(3);
}

bool paskyEmailem(WorkArea& prac)
{
    if (!field(prac, u"PASKY_EML").logical())
        return false;
    const auto to = mail::addressList(field(prac, u"EMAIL").text());
    // An unusable list, an empty one and one with two or more addresses all give false, so such an
    // employee stays among the printed ones.
    return to && to->size() == 1;
}

bool samolepky_pom(tiskv& panel)
{
    DataSession& s = panel.session;
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    if (!vyplaty || !prac0)
        return false;

    // One candidate per employee of the period, with the panel's alphabetical position when it
    // has given one.
    const bool byName = panel.trideni == 2 || panel.trideni == 4;
    // PORADI is read only for the sorts by name and only if VYPLATY has the field; otherwise the
    // key is made from the name itself.
    const bool poradi = byName && vyplaty->fieldIndex(VypF::poradi) >= 0;
    std::map<qint64, qint64> numbers;
    // VYPLATY can hold many rows per employee. The map reduces them to one entry, and try_emplace
    // keeps the position of the first row met.
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1))
        numbers.try_emplace(whole(*vyplaty, u"DPRAC"), poradi ? whole(*vyplaty, u"PORADI") : 0);

    Collation& czech = Collation::czech();
    QList<Label> labels;
    for (const auto& [n, position] : numbers) {
        if (n < panel.prac1 || n > panel.prac2)
            continue;
        // The seek also places PRAC0 on the employee's row, which the reads below depend on. The
        // message appears before the pay centre is tested, since that is known only from the
        // missing row.
        if (!seekInTag(*prac0, QStringLiteral("CCIS"), Value(Decimal(n)))) {
            panel.app.vq->zprava({QStringLiteral("Pracovník číslo ") + QString::number(n)
                                      + QStringLiteral(" nebude vytištěn."),
                                  panel.app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
            continue;
        }
        Label l;
        l.cislo = n;
        l.cstr = static_cast<int>(whole(*prac0, u"CSTR"));
        // A qstr of 0 means no restriction by pay centre.
        if (panel.qstr != 0 && l.cstr != panel.qstr)
            continue;
        if (panel.tisk_bez_eml && paskyEmailem(*prac0))
            continue;
        l.jmeno = text(*prac0, u"CPRI") + u' ' + text(*prac0, u"CJME");
        // Keys are compared as bytes, so the position is padded with zeros to 20 digits; without
        // that, "10" would sort before "9".
        l.key = poradi ? QByteArray::number(position).rightJustified(20, '0') : czech.sortKey(l.jmeno);
        address(*prac0, l);
        labels << l;
    }
    std::stable_sort(labels.begin(), labels.end(),
                     [&](const Label& a, const Label& b) { return sortLess(panel.trideni, a, b); });

    // A POM left from an earlier print has to go before the cursor of the same name is made; if it
    // cannot be closed, nothing is built.
    if (!panel.app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV")))
        return false;
    WorkArea* pom = s.createCursor(QStringLiteral("POM"), labelFields());
    if (!pom)
        return false;
    // Each pass fills one row with up to three labels: seven labels give rows of 3, 3 and 1, and
    // the last row leaves its other columns unset. The third label of a row starts at field 10.
    for (qsizetype i = 0; i < labels.size(); i += 3) {
        FieldValues row;
        for (qsizetype c = 0; c < 3 && i + c < labels.size(); ++c) {
            const Label& l = labels[i + c];
            const int base = int(c) * 5;
            row.push_back({base, Value(Decimal(l.cislo))});
            row.push_back({base + 1, Value(l.jmeno)});
            row.push_back({base + 2, Value(l.ulice)});
            row.push_back({base + 3, Value(l.psc)});
            row.push_back({base + 4, Value(l.mesto)});
        }
        if (!pom->append(row))
            return false;
    }
    pom->goTop();
    return true;
}

QString samolepkyLayout(const AppState& app)
{
    static const QString own = QStringLiteral("SAMOLEPKY");
    if (app.reportOutput) {
        // The user's own layout counts where the program looks for it: the start, work and company folders.
        const print::LayoutFinder finder(app, *app.reportOutput);
        // An empty file name counts as not found, and without a report output no search is made;
        // both lead to the built-in layout name.
        if (const auto file = finder.findBase(own); file && !file->isEmpty())
            return own;
    }
    return QStringLiteral("R1SAMOLEPKY");
}

}  // namespace dufo::outputs

/*
 * Builds one CSSZP row in memory: a map from upper-case field name to value, filled from the
 * current PRAC and PRAC_CSSZ rows of a session and then checked. The keys come from blank() alone;
 * set() drops any other name, so the filling can offer fields that the table lacks. napln has to
 * run before kontrola, which looks at the notice and not at the tables. Nothing here writes to a
 * table, so the caller stores the result.
 */
#include "employees/registration/notice.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"

namespace dufo::employees {

Notice Notice::blank(const Table& csszp, const QDate& uzDatum)
{
    Notice n;
    for (const FieldDef& f : csszp.fields()) {
        Value v;
        // Each field gets a value of its own type, and types not listed become an empty text. A
        // date field that nothing overwrites later keeps uzDatum instead of being blank.
        switch (f.type) {
        case 'N': case 'F': case 'I': case 'Y': case 'B': v = Value(Decimal(0)); break;
        case 'D': v = Value(uzDatum); break;
        case 'L': v = Value(false); break;
        default: v = Value(QString());
        }
        n.values[f.name.toUpper()] = v;
    }
    return n;
}

Value Notice::get(const QString& field) const
{
    const auto it = values.find(field.toUpper());
    return it == values.end() ? Value() : it->second;
}

void Notice::set(const QString& field, const Value& v)
{
    // A name that is not a key is ignored without a sign to the caller; adding it would create a
    // value with no column in CSSZP.
    const auto it = values.find(field.toUpper());
    if (it != values.end())
        it->second = v;
}

std::pair<QString, int> sexAndStatus(const QString& cstav)
{
    static const std::map<QString, std::pair<QString, int>> table = {
        {QStringLiteral("svobodný"), {QStringLiteral("M"), 1}}, {QStringLiteral("svobodná"), {QStringLiteral("Ž"), 1}},
        {QStringLiteral("ženatý"), {QStringLiteral("M"), 2}},   {QStringLiteral("vdaná"), {QStringLiteral("Ž"), 2}},
        {QStringLiteral("rozvedený"), {QStringLiteral("M"), 4}}, {QStringLiteral("rozvedená"), {QStringLiteral("Ž"), 4}},
        {QStringLiteral("vdovec"), {QStringLiteral("M"), 5}},   {QStringLiteral("vdova"), {QStringLiteral("Ž"), 5}},
    };
    // The lookup ignores outer blanks but not case: " vdova " gives "Ž" and 5, while "Vdova" gives
    // blank and 0.
    const auto it = table.find(cstav.trimmed());
    return it == table.end() ? std::pair<QString, int>{QString(), 0} : it->second;
}

namespace {

Value field(WorkArea* a, const char* name)
{
    // A null area is accepted, so napln can read PRAC_CSSZ fields when that table is not open.
    return a ? a->value(QString::fromLatin1(name)).value_or(Value()) : Value();
}

QString text(WorkArea* a, const char* name)
{
    return field(a, name).text().trimmed();
}

}  // namespace

void CardNoticeRules::napln(Notice& n, DataSession& session, qint64 prac)
{
    WorkArea* p = session.area(QStringLiteral("PRAC"));
    WorkArea* c = session.area(QStringLiteral("PRAC_CSSZ"));
    n.set(QStringLiteral("PRAC"), Value(Decimal(prac)));
    // A blank notice has 0 in a numeric ACT, which becomes 1 (start) here; an action set by the
    // caller before napln is kept at this step.
    if (n.get(QStringLiteral("ACT")).number() == Decimal(0))
        n.set(QStringLiteral("ACT"), Value(Decimal(1)));
    // Fields are matched by name. The three excluded names keep the notice's own values. This copy
    // has to come before the PRAC part, whose values replace copied ones of the same name.
    if (c && !c->eof())
        for (const FieldDef& f : c->fields()) {
            const QString name = f.name.toUpper();
            if (name != QStringLiteral("CCIS") && name != QStringLiteral("DATAKT") && name != QStringLiteral("UZIVAKT")
                && n.values.count(name))
                n.set(name, c->value(name).value_or(Value()));
        }
    if (!p || p->eof())
        return;
    // The slash and blanks go, so "123456/7890" is stored as "1234567890".
    n.set(QStringLiteral("CL_BNO"), Value(text(p, "CRODC").remove(u'/').remove(u' ')));
    n.set(QStringLiteral("CLN_SUR"), Value(text(p, "CPRI")));
    n.set(QStringLiteral("CLN_FIR"), Value(text(p, "CJME")));
    n.set(QStringLiteral("CLN_TIT"), Value(text(p, "CTITL")));
    n.set(QStringLiteral("CLB_DAT"), field(p, "CNAR"));
    n.set(QStringLiteral("CLB_NAM"), Value(text(p, "CRPRI")));
    n.set(QStringLiteral("CLB_CIT"), Value(text(c, "CNARM")));
    // Sex is derived from the marital status text alone: "ženatý" gives "M" and 2. A text outside
    // the table leaves the sex blank, and kontrola then refuses a start.
    const auto [sex, status] = sexAndStatus(text(p, "CSTAV"));
    n.set(QStringLiteral("CLS_MAL"), Value(sex));
    n.set(QStringLiteral("CLS_STA"), Value(Decimal(status)));
    n.set(QStringLiteral("CLS_CHL"), field(p, "CVYCHD"));
    // An empty country counts as CZ, and so does "cz" in any case. The foreign address fields
    // copied from PRAC_CSSZ above are then blanked, so this has to stay after the copy. Any other
    // country leaves them as copied.
    const QString cnt = text(c, "CLA_CNT").toUpper();
    if (cnt.isEmpty() || cnt == QStringLiteral("CZ")) {
        n.set(QStringLiteral("CLA_CNT"), Value(QStringLiteral("CZ")));
        for (const char* f : {"CLF_STR", "CLF_NUM", "CLF_PNU", "CLF_CIT", "CLF_POS"})
            n.set(QString::fromLatin1(f), Value(QString()));
    }
}

// All checks run, so chyba lists every failure at once. It is rewritten on each call and ends up
// empty when the notice passes.
bool CardNoticeRules::kontrola(Notice& n)
{
    QStringList errors;
    const int act = n.get(QStringLiteral("ACT")).number().toInt();
    // Accepts 1 to 3 and 5 to 10; 0 and 4 are refused.
    if (act < 1 || act > 10 || act == 4)
        errors << QStringLiteral("Chybný kód akce!");
    // Actions 1, 2, 7 and 8 pass without a valid FRO.
    if ((act == 3 || act == 5 || act == 6 || act == 9 || act == 10) && !n.get(QStringLiteral("FRO")).date().isValid())
        errors << QStringLiteral("Chybné datum platnosti!");
    if (n.get(QStringLiteral("CLN_SUR")).text().trimmed().isEmpty())
        errors << QStringLiteral("Není vyplněno příjmení!");
    if (n.get(QStringLiteral("CLN_FIR")).text().trimmed().isEmpty())
        errors << QStringLiteral("Není vyplněno jméno!");
    if (act == 1) {
        if (n.get(QStringLiteral("CLS_MAL")).text().trimmed().isEmpty())
            errors << QStringLiteral("Není vyplněno pohlaví!");
        if (n.get(QStringLiteral("JB_PER")).text().trimmed().isEmpty())
            errors << QStringLiteral("Není vyplněno místo výkonu činnosti!");
    }
    const QString rel = n.get(QStringLiteral("JB_REL")).text().trimmed().toUpper();
    // Exactly one character: 1 to 6, A to W, or Y. The text was upper-cased first, so "a" passes
    // while "X", "7" and "AB" fail. The size test comes first so that rel[0] is not read from an
    // empty text.
    const bool relOk = rel.size() == 1
                       && ((rel[0] >= u'1' && rel[0] <= u'6') || (rel[0] >= u'A' && rel[0] <= u'W') || rel[0] == u'Y');
    if (!relOk)
        errors << QStringLiteral("Chybně vyplněn druh činnosti!");
    n.chyba = errors.join(u'\n');
    return errors.isEmpty();
}

}  // namespace dufo::employees

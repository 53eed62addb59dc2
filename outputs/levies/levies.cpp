// The levy totals and the tax-advance summary of one period.
#include "outputs/levies/levies.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <map>
#include <vector>

namespace dufo::outputs {

namespace {

// One amount column of POM: components in plus are added to it, those in minus subtracted.
struct Column {
    const char* name;
    std::vector<int> plus, minus;
};

// The position of an entry in its list is the column index used by componentMap and by the sums,
// and the name becomes the field name in POM. Entries can be reordered without touching the
// calculation, but the field names must stay those the layouts use.
const std::vector<Column>& columns(LevySummary kind)
{
    static const std::vector<Column> totals = {
        {"HRUBA", {400}, {}},        {"ZAKLD", {490}, {}},     {"ZAKLS", {497}, {}},
        {"ZAKLZ", {498}, {}},        {"SPN", {500}, {}},       {"ZPN", {510}, {}},
        {"SPM", {550}, {}},          {"ZPM", {560}, {}},       {"SPNO", {790}, {890}},
        {"SPMO", {795}, {895}},      {"ZPNO", {791}, {891}},   {"ZPMO", {796}, {896}},
        {"DP", {590, 592}, {}},      {"DPS", {591}, {}},       {"DPO", {799}, {899}},
        {"DP_BONUS", {596, 897}, {}}, {"DPOS", {798}, {898}},  {"NEZDAN", {459}, {}},
    };
    static const std::vector<Column> advances = {
        {"HRUBA", {400}, {}},        {"ZAKLD", {490}, {}},     {"ZAKLS", {497}, {}},
        {"ZAKLZ", {498}, {}},        {"SPN", {500}, {}},       {"ZPN", {510}, {}},
        {"SPM", {550}, {}},          {"ZPM", {560}, {}},       {"SPNO", {790}, {890}},
        {"SPMO", {795}, {895}},      {"ZPNO", {791}, {891}},   {"ZPMO", {796}, {896}},
        {"DP", {590, 592}, {}},      {"DPS", {591}, {}},       {"DPO", {799}, {899}},
        {"DPOS", {798}, {898}},      {"ND", {610, 611, 620, 621}, {}},
        {"NEZDAN", {579}, {}},       {"AUTO", {401}, {}},      {"DAN_ZV", {580}, {}},
        {"DP_SLEVA", {582, 586}, {}}, {"DP_BONUS", {596, 897}, {}},
    };
    return kind == LevySummary::Totals ? totals : advances;
}

// Component -> (column, sign) of a summary.
std::map<int, std::pair<int, int>> componentMap(LevySummary kind)
{
    // Turns the lists round so that a row of VYPLATY finds its column by one lookup; 890, for
    // example, leads to column 8 (SPNO) with sign -1. A component has room for one column only: if
    // it were listed twice within a summary, the later entry would replace the earlier.
    std::map<int, std::pair<int, int>> map;
    const auto& cols = columns(kind);
    for (int c = 0; c < int(cols.size()); ++c) {
        for (int n : cols[std::size_t(c)].plus)
            map[n] = {c, 1};
        for (int n : cols[std::size_t(c)].minus)
            map[n] = {c, -1};
    }
    return map;
}

}  // namespace

QString levyLayout(LevySummary kind)
{
    return kind == LevySummary::Totals ? QStringLiteral("R0SOUHRN") : QStringLiteral("R1SOUHRN");
}

// Adds up VYPLATY in memory in a single pass and then writes POM from the sorted map, so VYPLATY
// needs no particular order.
WorkArea* buildLevySummary(DataSession& session, LevySummary kind)
{
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    if (!vyplaty) {
        session.setError(QStringLiteral("Není otevřen VYPLATY"));
        return nullptr;
    }
    const auto& cols = columns(kind);
    const auto map = componentMap(kind);

    struct Sums {
        std::vector<Decimal> values;
    };
    // (poradi, employee) -> sums, so the rows come out in the order of the report.
    std::map<std::pair<qint64, qint64>, Sums> employees;
    {
        Table& t = vyplaty->table();
        // The indexes f[0] to f[3] below follow the order of these names.
        const FieldSet f(t, {"PORADI", "DPRAC", "DSLM", "DCASTKA"});
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& r) {
            // Leaving before the employee's entry is touched means that someone with no listed
            // component gets no row at all.
            const auto m = map.find(int(r.integer(f[2])));
            if (m == map.end())
                return;
            Sums& s = employees[{r.integer(f[0]), r.integer(f[1])}];
            // The indexing above creates an empty entry for a new employee; it is sized here once,
            // with a zero for every column, before anything is added.
            if (s.values.empty())
                s.values.assign(cols.size(), Decimal(0));
            const Decimal amount = r.num(f[3]);
            // With 1000 in component 790 and 200 in 890, SPNO ends at 800.
            s.values[std::size_t(m->second.first)] += m->second.second > 0 ? amount : -amount;
        });
        if (!read) {
            session.setError(t.lastError());
            return nullptr;
        }
    }

    // These two fields come first, so summary column c is written to field c + 2 below.
    QList<FieldDef> fields{{QStringLiteral("PORADI"), 'N', 6, 0}, {QStringLiteral("PRAC"), 'N', 10, 0}};
    for (const Column& c : cols)
        fields.push_back({QString::fromLatin1(c.name), 'N', 12, 2});
    WorkArea* pom = session.createCursor(QStringLiteral("POM"), fields);
    if (!pom)
        return nullptr;
    RecordBuilder b(pom->table());
    for (const auto& [key, sums] : employees) {
        b.start();
        b.setNumber(0, Decimal(key.first));
        b.setNumber(1, Decimal(key.second));
        for (std::size_t c = 0; c < sums.values.size(); ++c)
            b.setNumber(int(c) + 2, sums.values[c]);
        if (!b.append()) {
            // The error is taken from POM's table before the close, while that table is still
            // there to ask.
            session.setError(pom->table().lastError());
            static_cast<void>(session.close(QStringLiteral("POM")));  // discarded rows; the error above is the one to tell
            return nullptr;
        }
    }
    if (!pom->table().flush()) {
        session.setError(pom->table().lastError());
        return nullptr;
    }
    // The relation is optional: without PRAC0 or its CCIS order the summary is still returned,
    // only unrelated.
    if (WorkArea* prac0 = session.area(QStringLiteral("PRAC0")); prac0 && prac0->setOrder(QStringLiteral("CCIS")))
        pom->setRelation(QStringLiteral("PRAC"), *prac0);
    pom->goTop();
    // The print works on the selected area, so POM is selected last.
    session.select(pom->slot());
    return pom;
}

}  // namespace dufo::outputs

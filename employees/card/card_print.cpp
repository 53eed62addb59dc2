/*
 * Collects the data for the employee card's printout from areas already open in the session. Codes
 * in the PRAC row are turned into names by scanning POJ and STR, and the names are then handed to
 * the layout as expression variables. The detail rows go into a newly created cursor: family
 * first, then on request the two groups of wage components, each under its own heading row. An
 * area that is not open yields empty names or no rows instead of an error, while failed appends
 * are gathered in one flag that is tested once at the end.
 */
#include "employees/card/card_print.h"

#include "employees/rows/rows.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <optional>

namespace dufo::employees {

namespace {

// The text of `nameField` of the row of `alias` whose `codeField` is `code`, found by reading.
QString lookup(DataSession& s, const QString& alias, QStringView codeField, QStringView nameField, qint64 code)
{
    // The scan follows the area's current order and stops at the first match, so with duplicate
    // codes that order decides which name is returned.
    WorkArea* a = s.area(alias);
    if (!a)
        return {};
    // The area belongs to the session and the scan moves it, so the current row is remembered here
    // and restored before returning.
    const qint64 at = a->recno();
    QString out;
    for (a->goTop(); !a->eof(); a->skip(1))
        if (fieldOf(*a, codeField).integer() == code) {
            out = fieldOf(*a, nameField).text().trimmed();
            break;
        }
    a->go(at);
    return out;
}

template <class F>
void eachOf(DataSession& s, const QString& alias, qint64 ccis, F&& f)
{
    WorkArea* a = s.area(alias);
    if (!a)
        return;
    // DETI holds the employee number in DCIS; the other aliases passed here, TRVDATA and ZALDATA,
    // are matched on DPRAC.
    const QStringView key = alias == QStringLiteral("DETI") ? QStringView(u"DCIS") : QStringView(u"DPRAC");
    eachRow(*a, [&](WorkArea& row) {
        if (fieldOf(row, key).integer() == ccis)
            f(row);
    }, true);
}

// DCASTKA is a character field because heading rows put a caption in it, so amounts are aligned by
// padding: 1500 with two decimals takes 7 characters and gets 5 blanks in front. A text longer
// than 12 characters is not cut.
QString amountText(const Value& v)
{
    return v.number().toString(2).rightJustified(12);
}

}  // namespace

// CPOJ and CDPPPOJ are both resolved in POJ, CSTR and CNAKL both in STR.
CardNames jmenaKarty(DataSession& session, WorkArea& prac)
{
    CardNames n;
    const QString poj = QStringLiteral("POJ"), str = QStringLiteral("STR");
    n.naz_poj = lookup(session, poj, u"JCIS", u"JNAZ", fieldOf(prac, u"CPOJ").integer());
    n.naz_pen_poj = lookup(session, poj, u"JCIS", u"JNAZ", fieldOf(prac, u"CDPPPOJ").integer());
    n.naz_vyp_str = lookup(session, str, u"SCIS", u"SNAZ", fieldOf(prac, u"CSTR").integer());
    n.naz_nak_str = lookup(session, str, u"SCIS", u"SNAZ", fieldOf(prac, u"CNAKL").integer());
    return n;
}

// All four variables are set even when a name is empty, so that a name from a card printed earlier
// does not stay in the scope.
void nastavJmena(expr::Variables& scope, const CardNames& names)
{
    scope.set(QStringLiteral("naz_poj"), Value(names.naz_poj));
    scope.set(QStringLiteral("naz_pen_poj"), Value(names.naz_pen_poj));
    scope.set(QStringLiteral("naz_vyp_str"), Value(names.naz_vyp_str));
    scope.set(QStringLiteral("naz_nak_str"), Value(names.naz_nak_str));
}

// The order of the appends is the order of the print. Two children, a spouse, one TRVDATA row and
// one ZALDATA row give 3 + 2 + 3 = 8 rows with slAno, because the second group also starts with a
// blank row.
WorkArea* naplnTiskPrac1(DataSession& session, qint64 ccis, bool slAno, QString* error)
{
    const QString alias = QStringLiteral("tisk_prac1");
    // A set left from an earlier print is closed first, since the cursor is created again under
    // the same alias.
    if (!session.close(alias)) {
        if (error)
            *error = session.lastError();
        return nullptr;
    }
    WorkArea* t = session.createCursor(alias, {{QStringLiteral("TYP"), 'C', 10},
                                               {QStringLiteral("JMENO"), 'C', 40},
                                               {QStringLiteral("NAR"), 'D', 8},
                                               {QStringLiteral("RC"), 'C', 12},
                                               {QStringLiteral("DOOD"), 'N', 6},
                                               {QStringLiteral("DODO"), 'N', 6},
                                               {QStringLiteral("DSLM"), 'N', 3},
                                               {QStringLiteral("DSLN"), 'C', 20},
                                               {QStringLiteral("DTYP"), 'C', 1},
                                               {QStringLiteral("DCENA"), 'N', 12, 2},
                                               {QStringLiteral("DPROC"), 'N', 5, 2},
                                               {QStringLiteral("DCASTKA"), 'C', 15},
                                               {QStringLiteral("DSRU"), 'C', 30},
                                               {QStringLiteral("DSRS"), 'N', 10},
                                               {QStringLiteral("DSRV"), 'N', 10},
                                               {QStringLiteral("DSRK"), 'N', 4}});
    if (!t) {
        if (error)
            *error = QStringLiteral("tisk_prac1");
        return nullptr;
    }
    bool ok = true;
    // Maps field names to positions, so callers list only the fields they fill. The append stands
    // before `ok` in the condition: later rows are still tried after a failure, and the failure is
    // kept.
    auto add = [&](std::initializer_list<std::pair<const char16_t*, Value>> values) {
        FieldValues row;
        for (const auto& [name, v] : values)
            row.emplace_back(t->fieldIndex(name), v);
        ok = t->append(row) && ok;
    };
    int people = 0;
    // Two passes over DETI put the children before the spouse whatever their stored order.
    for (const bool spouse : {false, true})
        eachOf(session, QStringLiteral("DETI"), ccis, [&](WorkArea& d) {
            if (fieldOf(d, u"DMANZ").logical() != spouse)
                return;
            const QString name = fieldOf(d, u"DJME").text().trimmed();
            const QDate born = fieldOf(d, u"DNAR").date();
            const QString rc = fieldOf(d, u"DRODC").text().trimmed();
            // A row without name, birth date and birth number is left out and does not count as a
            // person.
            if (name.isEmpty() && !born.isValid() && rc.isEmpty())
                return;
            add({{u"TYP", Value(spouse ? QStringLiteral("Manžel(ka)") : QStringLiteral("Dítě"))},
                 {u"JMENO", Value(name)}, {u"NAR", Value(born)}, {u"RC", Value(rc)},
                 {u"DOOD", fieldOf(d, u"DOOD")}, {u"DODO", fieldOf(d, u"DODO")}});
            ++people;
        });
    // Without any person one empty row stands in for the family part.
    if (people == 0)
        add({});

    if (slAno) {
        WorkArea* slm = session.area(QStringLiteral("SLM"));
        // No value means that SLM is not open or lacks the component; a component found with a
        // blank LTYP gives an empty string instead. `name` is written only when the row is found.
        auto kind = [&](qint64 component, QString* name) -> std::optional<QString> {
            if (!slm)
                return std::nullopt;
            const qint64 at = slm->recno();
            std::optional<QString> out;
            for (slm->goTop(); !slm->eof(); slm->skip(1))
                if (fieldOf(*slm, u"LCIS").integer() == component) {
                    out = fieldOf(*slm, u"LTYP").text().trimmed();
                    if (name)
                        *name = fieldOf(*slm, u"LNAZ").text().trimmed();
                    break;
                }
            slm->go(at);
            return out;
        };
        auto heading = [&] {
            add({{u"JMENO", Value(QStringLiteral("popis/složka mzdy"))}, {u"RC", Value(QStringLiteral("Kč/čas"))},
                 {u"DCASTKA", Value(QStringLiteral("Částka"))}});
        };
        // The heading is added with the first matching row, so an employee without such components
        // gets no heading.
        bool first = true;
        eachOf(session, QStringLiteral("TRVDATA"), ccis, [&](WorkArea& r) {
            if (first)
                heading();
            first = false;
            const qint64 component = fieldOf(r, u"DSLM").integer();
            QString name = fieldOf(r, u"POPIS").text().trimmed();
            // The kind follows the row's own POPIS in brackets; for an unknown component the
            // description stands alone.
            if (const auto k = kind(component, nullptr))
                name += QStringLiteral("  (%1)").arg(*k);
            add({{u"TYP", Value(QStringLiteral("TR.SRÁŽKY"))}, {u"JMENO", Value(name)},
                 {u"DSRU", fieldOf(r, u"DSRU")}, {u"DSRV", fieldOf(r, u"DSRV")}, {u"DSRS", fieldOf(r, u"DSRS")},
                 {u"DSLM", fieldOf(r, u"DSLM")}, {u"DPROC", fieldOf(r, u"DPROC")},
                 {u"DCASTKA", Value(amountText(fieldOf(r, u"DCASTKA")))}});
        });
        first = true;
        eachOf(session, QStringLiteral("ZALDATA"), ccis, [&](WorkArea& r) {
            if (first) {
                add({});
                heading();
            }
            first = false;
            const qint64 component = fieldOf(r, u"DSLM").integer();
            QString lnaz;
            const auto k = kind(component, &lnaz);
            // Here the description comes from SLM, so an unknown component leaves JMENO and DTYP
            // empty, but its amounts are still printed.
            add({{u"TYP", Value(QStringLiteral("ST.SRÁŽKY"))}, {u"DSLM", fieldOf(r, u"DSLM")},
                 {u"JMENO", Value(k ? QStringLiteral("%1  (%2)").arg(lnaz, *k) : QString())},
                 {u"DTYP", Value(k ? *k : QString())}, {u"DPROC", fieldOf(r, u"DPROC")},
                 {u"DCENA", fieldOf(r, u"DCENA")}, {u"DCASTKA", Value(amountText(fieldOf(r, u"DCASTKA")))}});
        });
    }
    // A partly filled cursor stays open after a failure; the next call closes it at its start.
    if (!ok) {
        if (error)
            *error = t->lastError();
        return nullptr;
    }
    t->goTop();
    return t;
}

}  // namespace dufo::employees

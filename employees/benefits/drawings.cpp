/*
 * Lists an employee's benefit limits and drawings, checks a drawing and writes it. nastav_benefity
 * reads BENLIM_PR, BEN_PRAC and BENEFITY into memory and builds two cursors from that; drawingAt
 * turns a row of BEN_PRAC or of the drawings cursor into a Drawing. checkDrawing judges a drawing
 * against a remaining amount the caller supplies, and storeDrawing does not repeat that check.
 * Stores and deletes change BEN_PRAC alone, so the cursors show them only after nastav_benefity
 * has run again.
 */
#include "employees/benefits/drawings.h"

#include "employees/benefits/scan.h"
#include "platform/value/runtime.h"
#include "records/ben_prac.h"

#include <algorithm>
#include <map>

namespace dufo::employees::benefits {

using BenPracF = rec::BEN_PRAC::F;

namespace {

const QString kDrawings = QStringLiteral("BEN_PRAC");

// Positions are looked up by name in the given area, so one list serves both BEN_PRAC and
// POM_BENPR. An overwrite passes withId as false, which leaves the stored ID alone.
FieldValues rowValues(WorkArea& a, const Drawing& d, bool withId)
{
    FieldValues v;
    if (withId)
        v.push_back({a.fieldIndex(BenPracF::id), Value(d.id)});
    v.push_back({a.fieldIndex(BenPracF::id_ben), Value(d.idBen)});
    v.push_back({a.fieldIndex(BenPracF::cisp), Value(Decimal(d.cisp))});
    v.push_back({a.fieldIndex(BenPracF::datum), Value(d.datum)});
    v.push_back({a.fieldIndex(BenPracF::castka), Value(d.castka)});
    v.push_back({a.fieldIndex(BenPracF::doklad), Value(d.doklad)});
    return v;
}

// Finds the stored drawing of that ID; the area stays on it.
bool seekId(WorkArea& a, const QString& id)
{
    for (a.goTop(); !a.eof(); a.skip(1))
        if (!a.isDeleted().value_or(false) && txt(a, "ID").trimmed() == id.trimmed())
            return true;
    return false;
}

// Without buffering there is nothing to flush; a buffered area is written at once, so the drawing
// does not wait for a later save.
bool writeNow(WorkArea& a)
{
    return a.buffering() == Buffering::None || a.write(true, true).ok();
}

}  // namespace

std::optional<Drawing> drawingAt(WorkArea& a)
{
    if (a.eof())
        return std::nullopt;
    Drawing d;
    d.id = txt(a, "ID").trimmed();
    d.idBen = txt(a, "ID_BEN").trimmed();
    d.cisp = whole(a, "CISP");
    d.datum = cell(a, "DATUM").date();
    d.castka = num(a, "CASTKA");
    d.doklad = txt(a, "DOKLAD").trimmed();
    // POM_BENPR has this column; for an area without it popis stays empty.
    if (a.fieldIndex(u"BEN_POPIS") >= 0)
        d.popis = txt(a, "BEN_POPIS").trimmed();
    return d;
}

bool nastav_benefity(DataSession& s, qint64 employee)
{
    KeepSelection keep(s);
    struct Limit { int rok; Decimal benefit; };
    std::vector<Limit> limits;
    if (WorkArea* l = s.area(QStringLiteral("BENLIM_PR")))
        eachRow(*l, [&](WorkArea& row) {
            if (whole(row, "BCIS") == employee)
                limits.push_back({static_cast<int>(whole(row, "ROK")), num(row, "BENEFIT")});
        });
    // Stable, so limits of the same year keep their table order; the loop that fills POM_BENLIM
    // depends on it to tell the first one.
    std::stable_sort(limits.begin(), limits.end(), [](const Limit& a, const Limit& b) { return a.rok < b.rok; });

    std::vector<Drawing> drawings;
    std::map<int, Decimal> byYear;
    if (WorkArea* d = s.area(kDrawings))
        eachRow(*d, [&](WorkArea& row) {
            if (whole(row, "CISP") != employee)
                return;
            Drawing x = *drawingAt(row);
            // Drawings without a valid date are gathered under year 0, so they reduce no real
            // year's limit, yet they are still listed.
            byYear[x.datum.isValid() ? x.datum.year() : 0] += x.castka;
            drawings.push_back(x);
        });
    std::map<QString, QString> kinds;
    if (WorkArea* k = s.area(QStringLiteral("BENEFITY")))
        eachRow(*k, [&](WorkArea& row) {
            const QString id = txt(row, "ID").trimmed();
            if (!id.isEmpty() && !kinds.count(id))
                kinds[id] = txt(row, "POPIS").trimmed();
        });
    for (Drawing& x : drawings) {
        const auto it = kinds.find(x.idBen);
        x.popis = it == kinds.end() ? QString() : it->second;
    }
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const Drawing& a, const Drawing& b) { return a.datum > b.datum; });

    QList<FieldDef> lf = {{QStringLiteral("ID"), 'C', 10, 0}, {QStringLiteral("BCIS"), 'N', 10, 0},
                          {QStringLiteral("ROK"), 'N', 4, 0}, {QStringLiteral("BENEFIT"), 'N', 12, 2},
                          {QStringLiteral("ZBYVA"), 'N', 12, 2}};
    WorkArea* pl = s.createCursor(QStringLiteral("POM_BENLIM"), lf);
    if (!pl)
        return false;
    std::map<int, bool> taken;
    for (const Limit& l : limits) {
        Decimal zbyva = l.benefit;
        // The year's drawings come off its first limit row only, so they are not deducted twice.
        // With limits of 5000 and 1000 for 2024 and 1500 drawn, the rows show 3500 and 1000.
        if (!taken[l.rok] && byYear.count(l.rok))
            zbyva = l.benefit - byYear[l.rok];
        taken[l.rok] = true;
        // Positions count from 0, which is ID; it is not filled here.
        pl->append({{1, Value(Decimal(employee))}, {2, Value(l.rok)}, {3, Value(l.benefit)}, {4, Value(zbyva)}});
    }
    pl->goTop();

    QList<FieldDef> df = {{QStringLiteral("ID"), 'C', 10, 0}, {QStringLiteral("ID_BEN"), 'C', 10, 0},
                          {QStringLiteral("CISP"), 'N', 10, 0}, {QStringLiteral("DATUM"), 'D', 8, 0},
                          {QStringLiteral("CASTKA"), 'N', 12, 2}, {QStringLiteral("DOKLAD"), 'C', 20, 0},
                          {QStringLiteral("BEN_POPIS"), 'C', 100, 0}};
    WorkArea* pd = s.createCursor(QStringLiteral("POM_BENPR"), df);
    if (!pd)
        return false;
    for (const Drawing& x : drawings) {
        FieldValues v = rowValues(*pd, x, true);
        // 6 is the position of BEN_POPIS in df and has to follow any change to that list.
        v.push_back({6, Value(x.popis)});
        pd->append(v);
    }
    pd->goTop();
    return true;
}

// The first failing check decides the message. The date is tested before the limit because the
// limit message prints its year.
std::optional<DrawingProblem> checkDrawing(const Drawing& d, const Decimal& remaining)
{
    if (!d.datum.isValid())
        return DrawingProblem{QStringLiteral("Musíte zadat datum čerpání benefitu."), DrawingField::Datum};
    if (d.castka == Decimal(0))
        return DrawingProblem{QStringLiteral("Musíte zadat částku benefitu."), DrawingField::Castka};
    if (d.doklad.trimmed().isEmpty())
        return DrawingProblem{QStringLiteral("Musíte zadat číslo dokladu benefitu."), DrawingField::Doklad};
    // Equal is allowed: 3500 against 3500 remaining passes, 3500,01 does not. For a drawing
    // already stored, remaining has to leave out its old amount (exceptId of remainingLimit), or
    // that amount would count twice.
    if (d.castka > remaining)
        return DrawingProblem{QStringLiteral("Zadaná částka benefitu je vyšší než zbývající částka benefitů na rok ")
                                  + QString::number(d.datum.year()) + QStringLiteral("."),
                              DrawingField::Castka};
    return std::nullopt;
}

// Thousands are grouped here, while accountText prints its amounts ungrouped.
QString remainingText(const Decimal& remaining)
{
    return QStringLiteral("Zbývající limit: ") + remaining.format(2, true) + QStringLiteral(" Kč");
}

bool storeDrawing(DataSession& s, Drawing& d)
{
    KeepSelection keep(s);
    WorkArea* a = s.area(kDrawings);
    if (!a)
        return false;
    if (d.id.trimmed().isEmpty()) {
        // The caller's record receives the new ID, so saving the same record again overwrites its
        // row instead of adding a second one.
        d.id = rt::uniqueName();
        return a->append(rowValues(*a, d, true)) && writeNow(*a);
    }
    // A row that has gone counts as success and is not created again.
    if (!seekId(*a, d.id))
        return true;
    return a->replace(rowValues(*a, d, false)) && writeNow(*a);
}

// Unlike storeDrawing, gives false when no row has the ID.
bool deleteDrawing(DataSession& s, const QString& id)
{
    KeepSelection keep(s);
    WorkArea* a = s.area(kDrawings);
    if (!a || !seekId(*a, id))
        return false;
    return a->deleteRecord() && writeNow(*a);
}

// The description is taken from popis, which BEN_PRAC does not store, so the drawing should come
// from POM_BENPR.
QString deleteQuestion(const Drawing& d)
{
    return QStringLiteral("Opravdu chcete smazat benefit: ") + d.popis.trimmed() + QStringLiteral(" ze dne ")
        + d.datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("?");
}

}  // namespace dufo::employees::benefits

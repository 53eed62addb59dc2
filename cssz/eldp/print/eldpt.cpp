/*
 * Builds the work table ELDPT that the print and the mail of the sheets run over. makeEldpt copies
 * the marked sheets of the range from ELDP, adds to them the employee's name, address and other
 * data from PRAC and PRAC_CSSZ, and orders the result by a tag of its own. ELDP itself is only
 * read, its pointer moving during the copy, and the lookups move the pointers of the other tables
 * without returning them. confirmUnexported is the question to ask before ELDPT goes out.
 */
#include "cssz/eldp/print/eldpt.h"

#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz::eldp {

namespace {

// The row of `area` whose tag `tag` holds `key`, the area's order kept; false when none.
bool seekIn(WorkArea* area, const QString& tag, const Value& key)
{
    if (!area)
        return false;
    const QString before = area->order();
    // The tag must be set before the seek; when it cannot be set the chain ends and the key counts
    // as not found.
    const bool found = area->setOrder(tag) && area->seek(key) && area->found();
    if (before != area->order())
        area->setOrder(before);  // the pointer stays on the row found
    return found;
}

QString text(WorkArea& a, const char16_t* field)
{
    return a.value(QStringView(field)).value_or(Value()).text().trimmed();
}

}  // namespace

QList<FieldDef> eldptExtraFields()
{
    return {{QStringLiteral("POSTA"), 'C', 5, 0},  {QStringLiteral("CPRI"), 'C', 22, 0},
            {QStringLiteral("CJME"), 'C', 15, 0},  {QStringLiteral("CTITL"), 'C', 10, 0},
            {QStringLiteral("CNARM"), 'C', 20, 0}, {QStringLiteral("CRPRI"), 'C', 20, 0},
            {QStringLiteral("CULI"), 'C', 20, 0},  {QStringLiteral("CULIC"), 'C', 15, 0},
            {QStringLiteral("CPSC"), 'N', 5, 0},   {QStringLiteral("COBE"), 'C', 20, 0},
            {QStringLiteral("CNAR"), 'D', 8, 0},   {QStringLiteral("CRODC"), 'C', 20, 0},
            {QStringLiteral("EMAIL"), 'C', 45, 0}, {QStringLiteral("CCIS"), 'N', 10, 0}};
}

// "850101/1234" is reduced to 8501011234 and gives "850 101 1234"; the five digits 85010 give "850
// 10".
QString groupedBirthNumber(const QString& crodc)
{
    QString digits;
    for (const QChar c : crodc)
        if (c.isDigit())
            digits += c;
    if (digits.size() <= 3)
        return digits;
    if (digits.size() <= 6)
        return digits.left(3) + u' ' + digits.mid(3);
    return digits.left(3) + u' ' + digits.mid(3, 3) + u' ' + digits.mid(6);
}

WorkArea* makeEldpt(AppState& app, DataSession& s, const SheetRange& range, EldptUse use, bool byName,
                    const QDate& vyhot)
{
    WorkArea* eldp = s.area(QStringLiteral("ELDP"));
    if (!eldp) {
        app.vq->zprava({QStringLiteral("Není otevřena tabulka ELDP."), QStringLiteral("Upozornění ... "),
                        ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return nullptr;
    }
    // ELDPT starts with the columns of ELDP in their order, so index i means the same column in
    // both and the copy below needs no names. An extra column that ELDP already has is not added
    // twice.
    QList<FieldDef> fields = eldp->fields();
    for (const FieldDef& f : eldptExtraFields())
        if (eldp->fieldIndex(f.name) < 0)
            fields << f;
    // A leftover ELDPT has to be closed before a new one takes its alias.
    if (!app.vq->closeReported(s, kEldpt, QStringLiteral("ELDP")))
        return nullptr;
    WorkArea* t = s.createCursor(kEldpt, fields);
    if (!t) {
        app.vq->zprava({QStringLiteral("Nelze vytvořit pracovní soubor ELDPT."), QStringLiteral("Upozornění ... "),
                        ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return nullptr;
    }
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* prac_cssz = s.area(QStringLiteral("PRAC_CSSZ"));
    WorkArea* psc = s.area(QStringLiteral("PSC"));
    const qint64 keep = eldp->recno();
    const int n = eldp->fieldCount();
    for (bool more = eldp->goTop(); more && !eldp->eof(); more = eldp->skip(1)) {
        const auto row = eldp->values();
        if (!row)
            continue;
        const Value& rok = (*row)[size_t(eldp->fieldIndex(u"ROK"))];
        const qint64 cislo = (*row)[size_t(eldp->fieldIndex(u"PRAC"))].integer();
        if (!(*row)[size_t(eldp->fieldIndex(u"EXP"))].logical() || rok.integer() != range.rok || cislo < range.prac1
            || cislo > range.prac2)
            continue;
        FieldValues v;
        for (int i = 0; i < n; ++i)
            v.push_back({i, (*row)[size_t(i)]});
        // A name missing from ELDPT is passed over. A column that came from ELDP is then in v
        // twice, the copied value first, so the code counts on append applying the pairs in order.
        auto set = [&](QStringView name, const Value& value) {
            const int i = t->fieldIndex(name);
            if (i >= 0)
                v.push_back({i, value});
        };
        // A sheet whose employee is not in PRAC is still copied, without the data taken from
        // there; for the mail it gets its number in CCIS.
        if (seekIn(prac, QStringLiteral("CCIS"), Value(cislo))) {
            set(u"CPRI", Value(text(*prac, u"CPRI").left(22)));
            set(u"CJME", Value(text(*prac, u"CJME")));
            set(u"CTITL", Value(text(*prac, u"CTITL").left(10)));
            set(u"CRPRI", Value(text(*prac, u"CRPRI").left(20)));
            set(u"CULI", Value(text(*prac, u"CULI").left(20)));
            set(u"CULIC", Value(text(*prac, u"CULIC")));
            set(u"COBE", Value(text(*prac, u"COBE").left(20)));
            const Value cpsc = prac->value(u"CPSC").value_or(Value());
            set(u"CPSC", cpsc);
            set(u"CNAR", prac->value(u"CNAR").value_or(Value(QDate())));
            set(u"CRODC", Value(groupedBirthNumber(text(*prac, u"CRODC"))));
            if (use == EldptUse::Mail) {
                set(u"CCIS", Value(cislo));
                set(u"EMAIL", Value(text(*prac, u"EMAIL")));
            }
            // A start before the sheet's year replaces DAT_POC: 1 May 2005 goes onto a sheet of
            // 2012 as it is, while 1 January 2012 or later leaves the sheet's own date.
            const QDate cdatz = prac->value(u"CDATZ").value_or(Value()).date();
            if (cdatz.isValid() && cdatz < QDate(int(rok.integer()), 1, 1))
                set(u"DAT_POC", Value(cdatz));
            if (range.rok < 2009 && use == EldptUse::Print) {
                // the form up to 2008 shows the name with its blanks
                if (seekIn(psc, QStringLiteral("PSC"), Value(cpsc.integer())))
                    set(u"POSTA", Value(psc->value(u"NAZPOST").value_or(Value()).text().trimmed().left(5)));
            } else {
                set(u"POSTA", Value(postaOf(app, s, cpsc.integer())));
            }
        } else if (use == EldptUse::Mail) {
            set(u"CCIS", Value(cislo));
        }
        if (seekIn(prac_cssz, QStringLiteral("CCIS"), Value(cislo)))
            set(u"CNARM", Value(text(*prac_cssz, u"CNARM").left(20)));
        // The default CZ goes into the copy; the row in ELDP stays empty.
        if ((range.rok >= 2009 || use == EldptUse::Mail) && text(*eldp, u"STAT").isEmpty())
            set(u"STAT", Value(QStringLiteral("CZ")));
        if (vyhot.isValid())
            set(u"DAT_VYHOT", Value(vyhot));
        if (!t->append(v)) {
            app.vq->zprava({QStringLiteral("Nelze naplnit pracovní soubor ELDPT."), QStringLiteral("Upozornění ... "),
                            ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
            (void)s.close(kEldpt);
            return nullptr;
        }
    }
    if (keep > 0)
        eldp->go(keep);
    // Both the print and the mail walk ELDPT in this order, by name or by employee number.
    const QString key = byName ? QStringLiteral("CPRI+CJME") : QStringLiteral("PRAC");
    t->table().createTag({QStringLiteral("PORADI"), key, QString(), false, false});
    t->setOrder(QStringLiteral("PORADI"));
    t->goTop();
    return t;
}

bool confirmUnexported(AppState& app, WorkArea& eldpt)
{
    bool unexported = false;
    // An empty EXPD means not exported yet; the scan stops at the first such row.
    for (bool more = eldpt.goTop(); more && !eldpt.eof() && !unexported; more = eldpt.skip(1))
        unexported = !eldpt.value(u"EXPD").value_or(Value()).date().isValid();
    // The caller gets ELDPT back on its first row, whichever way the scan ended. An empty table
    // leaves unexported false and passes without a question.
    eldpt.goTop();
    if (!unexported)
        return true;
    const ui::Answer a = app.vq->zprava(
        {QStringLiteral("Některá položky nebyly dosud exportovány - neprošly kontrolou dat\nPokračovat v tisku ELDP ?"),
         QStringLiteral("Kontrola dat neprovedena"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
    return a == ui::Answer::Yes;
}

}  // namespace dufo::cssz::eldp

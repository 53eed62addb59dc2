/*
 * Builds the groups of rows from which the care and child windows assemble their pages. Each
 * function creates its boxes through the caller's RecordControls, binds them to fields of the
 * caller's attachment and returns one widget ready to be put in a layout. Nothing is loaded or
 * stored here: the window fills the boxes later by showing its RecordControls. The cared-for
 * person and kPrvniDite use the same four fields (os_prij, os_jmeno, os_rdc, os_datnar), so one
 * attachment cannot hold different people in the two.
 */
#include "sickness/attachments/ui/osoby_pece.h"

#include "forms/ui/fields/record_controls.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/priloha_widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace dufo::sickness::pece {

using F = rec::NEM_PRIL::F;
using priloha::caption;
using priloha::continuation;
using priloha::label;
using priloha::strip;

namespace {

// Margins and spacing are zero so that a group adds no gaps of its own when it is nested in a
// page; a caller that wants air between rows sets the spacing afterwards, as praceBehemPece does.
QWidget* column(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return w;
}

// Expects a widget that already has a layout, such as one from column(). Rows appear in the order
// of the calls, and the column becomes the owner of the row.
void add(QWidget* column, QWidget* row)
{
    row->setParent(column);
    column->layout()->addWidget(row);
}

}  // namespace

QWidget* osetrovanaOsoba(RecordControls& c, nem_pril& p, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    // Each person row takes two grid rows, the box on the even one and the small note under its
    // caption on the odd one. Row 2, for example, fills grid rows 4 and 5, so a new entry needs
    // the next free number and not a grid row.
    const auto person = [&](int row, const QString& text, const QString& under, QWidget* box) {
        g->addWidget(caption(text, w), row * 2, 0);
        g->addWidget(box, row * 2, 1);
        auto* note = caption(under, w);
        QFont f = note->font();
        // The size is taken relative to the label's own font, so the note stays one point smaller
        // when the application font changes.
        f.setPointSizeF(f.pointSizeF() - 1);
        note->setFont(f);
        g->addWidget(note, row * 2 + 1, 0);
    };
    const QString under = QStringLiteral("(o kterou je nutné pečovat)");
    // The two name boxes share a minimum width so that they line up under each other; the birth
    // number and the date keep their own widths.
    const auto name = [&](const rec::Field<rec::NEM_PRIL, QString>& f) {
        QWidget* box = c.text(w, p, f);
        box->setMinimumWidth(220);
        return strip(w, {box});
    };
    person(0, QStringLiteral("Příjmení ošt. osoby"), QStringLiteral("( o kterou je nutné pečovat)"), name(F::os_prij));
    person(1, QStringLiteral("Jméno ošt. osoby"), under, name(F::os_jmeno));
    person(2, QStringLiteral("Rodné číslo ošt. osoby**)"), under, strip(w, {c.text(w, p, F::os_rdc)}));
    person(3, QStringLiteral("Datum narození ošt."), under, strip(w, {c.date(w, p, F::os_datnar)}));
    g->setColumnStretch(1, 1);
    return w;
}

// The code box and the legend are independent: the legend is only text, so the list given by the
// window must match the codes its attachment expects. An empty list leaves just the row with the
// code.
QWidget* vztah(RecordControls& c, nem_pril& p, const QStringList& legend, bool upper, QWidget* parent)
{
    QWidget* w = column(parent);
    auto* code = c.text(w, p, F::os_vztah, upper);
    code->setMaximumWidth(120);
    add(w, strip(w, {label(QStringLiteral("Vztah ošet. osoby k zaměstnaci (ošetřujíci osobě)"), w), code}));
    for (const QString& line : legend) {
        auto* l = label(line, w);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() - 1);
        l->setFont(f);
        add(w, l);
    }
    return w;
}

QWidget* domacnost(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return c.check(parent, p, F::os_dom_ano,
                   QStringLiteral("Zaměstnanec (ošetr. osoba) má společnou domácnost s ošetřovanou osobou"));
}

// The pair of fields comes from the caller, so windows that keep the claimed period in different
// columns can share the row. Pass the start first and the end second, since both have the same
// type and a swap would compile.
QWidget* zadanaDoba(RecordControls& c, nem_pril& p, const rec::Field<rec::NEM_PRIL, QDate>& od,
                    const rec::Field<rec::NEM_PRIL, QDate>& do_, QWidget* parent)
{
    return strip(parent, {label(QStringLiteral("Zaměstnanec žádá o výplatu ošetřovného za období od "), parent),
                          c.date(parent, p, od), label(QStringLiteral("do"), parent), c.date(parent, p, do_)});
}

// The start and end dates are two parallel lists of ten: os_datod4 belongs with os_datdo4 because
// both stand fourth. Adding or moving an entry in one list needs the same change in the other.
QWidget* dnyPece(RecordControls& c, nem_pril& p, QWidget* parent)
{
    QWidget* w = column(parent);
    add(w, label(QStringLiteral("Ošetřování/péči zamětnanec osobně poskytoval v techto dnech:"), w));
    add(w, priloha::datePairs(c, w, p,
                              {F::os_datod1, F::os_datod2, F::os_datod3, F::os_datod4, F::os_datod5, F::os_datod6,
                               F::os_datod7, F::os_datod8, F::os_datod9, F::os_datod10},
                              {F::os_datdo1, F::os_datdo2, F::os_datdo3, F::os_datdo4, F::os_datdo5, F::os_datdo6,
                               F::os_datdo7, F::os_datdo8, F::os_datdo9, F::os_datdo10},
                              3));
    return w;
}

// One flag with a sentence too long for a single line. The first part is the text of the tick box
// and the list holds the rest, so a reworded sentence has to be broken again by hand.
QWidget* jinaPenezitaPomoc(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return priloha::checkLines(
        c, parent, p, F::os_pen_ano,
        QStringLiteral("Na ošetřovanou osobu, která je dítětem, je jiné fyzické osobě poskytována peněžitá pomoc v mateřství "),
        {QStringLiteral("nebo má jiná osoba nárok na rodič. příspěvek na ošetr. osobu (dítě)")});
}

// Like jinaPenezitaPomoc, but with two further lines of text; it is still a single answer stored
// in os_jin_ano.
QWidget* jinaOsobaNemocna(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return priloha::checkLines(
        c, parent, p, F::os_jin_ano,
        QStringLiteral("Jiná fyz. osoba, která je posk. peněžitá pomoc v mateřství nebo má nárok na rodič. příspěvek na ošetř. osobu"),
        {QStringLiteral("(dítě) onemocněla, utrpěla úraz, nastaly u ní situace uvedné v 57 odst.1 písm. b nebo c) ZNP, porodila "),
         QStringLiteral("nebo ji byla nařízena karanténa")});
}

QWidget* praceBehemPece(RecordControls& c, nem_pril& p, QWidget* parent)
{
    QWidget* w = column(parent);
    // Replaces the zero spacing set by column(), as these rows are separate questions and not
    // lines of one.
    w->layout()->setSpacing(4);
    add(w, c.check(w, p, F::os_pra_ano,
                   QStringLiteral("Zaměst. (ošetř. osoba) měl v průb. období, ve kterém poskytoval ošetření/péči, vykonával zaměst./napl. směny")));
    add(w, label(QStringLiteral("Zaměstnanec (oštř. osoba) v průběhu období, ve kterém poskytoval/pečí, vykonával zaměstnání ve dnech"), w));
    // Four pairs matched by position, in the same way as the ten in dnyPece.
    add(w, priloha::datePairs(c, w, p, {F::os_p_od1, F::os_p_od2, F::os_p_od3, F::os_p_od4},
                              {F::os_p_do1, F::os_p_do2, F::os_p_do3, F::os_p_do4}, 2));
    // The tick box, the label, the number and the unit read as one sentence, so their order in the
    // list is part of the wording. The flag and the hours are nevertheless separate fields, and
    // this row does not tie one to the other.
    add(w, strip(w, {c.check(w, p, F::os_psd_ano, QStringLiteral("Zaměstnanec poslední den tvání potřeby ošetřování/péče ")),
                     label(QStringLiteral("pracoval a odpracoval"), w), c.number(w, p, F::os_p_hod, QStringLiteral("99.99")),
                     label(QStringLiteral("hodin"), w)}));
    add(w, strip(w, {label(QStringLiteral("Prac. doba, která připadala na poslední den trvání oštř. podle rozvrhu směn činila"), w),
                     c.number(w, p, F::os_p_del, QStringLiteral("99.99")), label(QStringLiteral("hodin"), w)}));
    return w;
}

// The captions are the same for each child; only `f` decides which columns are edited, so showing
// two children takes two calls with different DiteFields. The boxes stand in grid columns 1 and 3,
// which stretch equally and keep both halves the same when the window widens.
QWidget* dite(RecordControls& c, nem_pril& p, const DiteFields& f, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(caption(QStringLiteral("Příjmení dítěte"), w), 0, 0);
    g->addWidget(c.text(w, p, f.prijmeni), 0, 1);
    g->addWidget(caption(QStringLiteral("Jméno dítěte"), w), 0, 2);
    g->addWidget(c.text(w, p, f.jmeno), 0, 3);
    g->addWidget(caption(QStringLiteral("Rodné číslo ditěte**)"), w), 1, 0);
    g->addWidget(strip(w, {c.text(w, p, f.rodneCislo)}), 1, 1);
    g->addWidget(caption(QStringLiteral("Datum narození dítěte"), w), 1, 2);
    g->addWidget(strip(w, {c.date(w, p, f.narozeni)}), 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return w;
}

}  // namespace dufo::sickness::pece

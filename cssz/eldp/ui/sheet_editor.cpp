/*
 * Builds the parts that the sheet editors share: read-only boxes for the employee and the company,
 * the bound boxes of the sheet's head, the save and cancel buttons, and the grid of three activity
 * rows. Bound boxes write into the caller's eldp09 through RecordControls, and the handlers run on
 * leaving a box correct the value, let the sheet recompute, and show the result again. SheetRows
 * holds references to the controls and the sheet, and its handlers capture the object itself, so
 * all three must live as long as the boxes can send events. Its init sets the enabled state and
 * the sums from the sheet's current values.
 */
#include "cssz/eldp/ui/sheet_editor.h"

#include "cssz/eldp/eldp_tables.h"
#include "cssz/eldp/print/sheet_rows.h"

#include "routines/registration.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

using E = rec::ELDP;
using F = rec::ELDP::F;

// These tables let one loop build three like rows: index 0 to 2 stands for row 1 to 3, so kDod[1]
// is dod2. An entry in the wrong place would bind a box to another row's field without any error.
const rec::Field<E, QString>* const kKod[3] = {&F::kod1, &F::kod2, &F::kod3};
const rec::Field<E, QString>* const kMr[3] = {&F::mr1, &F::mr2, &F::mr3};
const rec::Field<E, QDate>* const kDod[3] = {&F::dod1, &F::dod2, &F::dod3};
const rec::Field<E, QDate>* const kDdo[3] = {&F::ddo1, &F::ddo2, &F::ddo3};
const rec::Field<E, Decimal>* const kDni[3] = {&F::dni1, &F::dni2, &F::dni3};
const rec::Field<E, Decimal>* const kVyldob[3] = {&F::vyldob1, &F::vyldob2, &F::vyldob3};
const rec::Field<E, Decimal>* const kVymzak[3] = {&F::vymzak1, &F::vymzak2, &F::vymzak3};
const rec::Field<E, Decimal>* const kDobod[3] = {&F::dobod1, &F::dobod2, &F::dobod3};
// The second index is the month less one; the thirteenth entry is the tick for the whole year, so
// kTick[0][12] is n1_13.
const rec::Field<E, bool>* const kTick[3][13] = {
    {&F::n1_1, &F::n1_2, &F::n1_3, &F::n1_4, &F::n1_5, &F::n1_6, &F::n1_7, &F::n1_8, &F::n1_9, &F::n1_10, &F::n1_11, &F::n1_12,
     &F::n1_13},
    {&F::n2_1, &F::n2_2, &F::n2_3, &F::n2_4, &F::n2_5, &F::n2_6, &F::n2_7, &F::n2_8, &F::n2_9, &F::n2_10, &F::n2_11, &F::n2_12,
     &F::n2_13},
    {&F::n3_1, &F::n3_2, &F::n3_3, &F::n3_4, &F::n3_5, &F::n3_6, &F::n3_7, &F::n3_8, &F::n3_9, &F::n3_10, &F::n3_11, &F::n3_12,
     &F::n3_13},
};

const char* const kMonthTips[12] = {"Leden bez pojištění",   "Únor bez pojištění",     "Březen bez pojištění", "Duben bez pojištění",
                                    "Květen bez pojištění",  "Červen bez pojištění",   "Červenec bez pojištění", "Srpen bez pojištění",
                                    "Září bez pojištění",    "Říjen bez pojištění",    "Listopad bez pojištění", "Prosinec bez pojištění"};

// Returns the widget it was given, as tipped does, so that the calls can be nested around the
// creation of a box.
QWidget* sized(QWidget* w, int width)
{
    w->setFixedWidth(width);
    return w;
}

// Only the first row, index 0, gets the tip; the rows below have the same columns.
QWidget* tipped(QWidget* w, int row, const char* tip)
{
    if (row == 0)
        w->setToolTip(QString::fromUtf8(tip));
    return w;
}

// Watches one control for the loss of focus. The filter is a child of the control and is deleted
// with it, so nobody has to keep a pointer. The event is passed on, not swallowed, and since the
// call is queued on the filter, it is dropped if the control is destroyed before it runs.
class FocusOutFilter : public QObject {
public:
    FocusOutFilter(QWidget* control, std::function<void()> run) : QObject(control), run_(std::move(run))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            QMetaObject::invokeMethod(this, run_, Qt::QueuedConnection);  // after the box took what was typed
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> run_;
};

QLabel* columnCaption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return l;
}

}  // namespace

void sheetHeading(QVBoxLayout* box, QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    box->addSpacing(4);
    box->addWidget(l);
}

QLineEdit* shownBox(QWidget* parent, const QString& text, int width)
{
    auto* b = new vq_tbox(parent);
    b->setText(text);
    b->setReadOnly(true);
    // Taking no focus keeps the box out of the Tab order, so the keyboard moves between the
    // editable boxes only.
    b->setFocusPolicy(Qt::NoFocus);
    // With the cursor at the start, a text longer than the box shows its beginning and not its
    // end.
    b->setCursorPosition(0);
    if (width > 0)
        b->setFixedWidth(width);
    return b;
}

// A pair is two grid columns, caption then box. Pair 2 puts the caption into column 4 and the box
// into column 5. With span 2, pair 0 has its box in columns 1 to 3, covering pair 1 as well, so
// the next free pair in that row is 2.
void captioned(QGridLayout* g, int row, int pair, const QString& caption, QWidget* box, int span)
{
    auto* l = new QLabel(caption, box->parentWidget());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(l, row, pair * 2);
    g->addWidget(box, row, pair * 2 + 1, 1, span * 2 - 1);
}

QGridLayout* identityGrid(QWidget* parent, const rec::PRAC& p, const rec::PRAC_CSSZ& cs, const QString& posta)
{
    auto* g = new QGridLayout;
    captioned(g, 0, 0, QStringLiteral("Příjmení"), shownBox(parent, p.cpri.trimmed()), 2);
    captioned(g, 0, 2, QStringLiteral("Jméno"), shownBox(parent, p.cjme.trimmed()));
    captioned(g, 0, 3, QStringLiteral("Titul"), shownBox(parent, p.ctitl.trimmed(), 70));
    captioned(g, 1, 0, QStringLiteral("Ulice"), shownBox(parent, p.culi.trimmed()));
    captioned(g, 1, 1, QStringLiteral("Číslo domu"), shownBox(parent, p.culic.trimmed(), 80));
    captioned(g, 1, 2, QStringLiteral("Obec"), shownBox(parent, p.cobe.trimmed()));
    auto* psc = new QHBoxLayout;
    // A zero postal code is shown as an empty box, not as 0.
    psc->addWidget(shownBox(parent, p.cpsc.isZero() ? QString() : p.cpsc.toString(0), 56));
    psc->addWidget(new QLabel(QStringLiteral("Pošta"), parent));
    psc->addWidget(shownBox(parent, posta, 56));
    psc->addStretch(1);
    // captioned takes a single widget, so the postal code and the post office are wrapped into one
    // to share a pair.
    auto* pscBox = new QWidget(parent);
    psc->setContentsMargins(0, 0, 0, 0);
    pscBox->setLayout(psc);
    captioned(g, 1, 3, QStringLiteral("PSČ"), pscBox);
    captioned(g, 2, 0, QStringLiteral("Datum narození"),
              shownBox(parent, p.cnar.isValid() ? p.cnar.toString(QStringLiteral("dd.MM.yyyy")) : QString(), 104));
    captioned(g, 2, 1, QStringLiteral("Rodné číslo"), shownBox(parent, valrc(p.crodc), 90));
    captioned(g, 2, 2, QStringLiteral("Rodné příjmení"), shownBox(parent, p.crpri.trimmed()));
    captioned(g, 2, 3, QStringLiteral("Místo narození"), shownBox(parent, cs.cnarm.trimmed()));
    // Columns 1, 5 and 7 are the boxes of pairs 0, 2 and 3 and share the spare width; pair 1 holds
    // only short boxes of fixed width and gets none.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    g->setColumnStretch(7, 1);
    return g;
}

void onFocusOut(QWidget* control, std::function<void()> run) { new FocusOutFilter(control, std::move(run)); }

SheetPeople sheetPeople(DataSession& session, const eldp09& sheet)
{
    // A missing row becomes a default one, so the editors can fill their boxes without testing for
    // it.
    const qint64 cislo = sheet.prac.toInt64();
    SheetPeople p{employee(session, cislo).value_or(rec::PRAC{}), employeeCssz(session, cislo).value_or(rec::PRAC_CSSZ{}),
                  companyOf(session), QString()};
    p.naz = p.dod.dna1.trimmed() + QLatin1Char(' ') + p.dod.dna2.trimmed();
    return p;
}

QGridLayout* sheetHead(QWidget* parent, RecordControls& c, eldp09& sheet, const SheetPeople& people, const QString& posta)
{
    QGridLayout* g = identityGrid(parent, people.prac, people.cssz, posta);
    // The bound controls need the record part of the sheet. This is a reference to it, not a copy,
    // so what is typed lands in the caller's sheet.
    rec::ELDP& e = sheet;
    captioned(g, 3, 0, QStringLiteral("Rok"), shownBox(parent, sheet.rok.toString(0), 56));
    QWidget* typ = c.text(parent, e, rec::ELDP::F::typ);
    typ->setFixedWidth(36);
    typ->setToolTip(QStringLiteral("Typ ELDP zadejte včetně vstupní 0"));
    captioned(g, 3, 1, QStringLiteral("Typ ELDP"), typ);
    QWidget* dre = c.date(parent, e, rec::ELDP::F::dre);
    dre->setFixedWidth(104);
    dre->setToolTip(QStringLiteral("Datum opravného RELDP vyplňujte u typu 51, 52, 53"));
    captioned(g, 3, 2, QStringLiteral("Oprava ELDP ze dne"), dre);
    return g;
}

QGridLayout* companyGrid(QWidget* parent, const SheetPeople& people)
{
    auto* g = new QGridLayout;
    captioned(g, 0, 0, QStringLiteral("Název"), shownBox(parent, people.naz), 3);
    captioned(g, 1, 0, QStringLiteral("Ičo organizace"), shownBox(parent, people.dod.dico.trimmed(), 90));
    // A variable symbol of 0 leaves the box empty.
    captioned(g, 1, 1, QStringLiteral("Var. symbol"),
              shownBox(parent, people.dod.dvars ? QString::number(people.dod.dvars) : QString(), 100));
    g->setColumnStretch(5, 1);
    return g;
}

QPushButton* saveButtons(QDialog& dialog, QVBoxLayout* root, std::function<void()> save)
{
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    auto* ulozit = new vq_commandbutton(QStringLiteral("Uložit"), &dialog);
    auto* storno = new vq_commandbutton(QStringLiteral("Storno"), &dialog);
    for (QPushButton* b : {static_cast<QPushButton*>(ulozit), static_cast<QPushButton*>(storno)}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a box
        // would then click one of them.
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    root->addSpacing(6);
    root->addLayout(bar);
    QObject::connect(ulozit, &QPushButton::clicked, &dialog, [&dialog, save] {
        // Clearing the focus sends the focus-out at once, before save runs. Without it a box that
        // still had the focus could keep its last typed value to itself.
        if (QWidget* f = dialog.focusWidget())
            f->clearFocus();
        save();
    });
    QObject::connect(storno, &QPushButton::clicked, &dialog, &QDialog::reject);
    return ulozit;
}

// Columns are numbered as they are handed out, so the optional MR column moves all that follow.
// From 2009 the ticks take columns 5 to 17 and the amounts 18 to 20; without MR they take 4 to 16
// and 17 to 19. A cMr of -1 means that there is no such column.
SheetRows::SheetRows(QWidget* parent, RecordControls& controls, eldp09& sheet, Options options)
    : grid_(new QGridLayout), c_(controls), sheet_(sheet), options_(options)
{
    grid_->setHorizontalSpacing(3);
    E& e = sheet_;
    int col = 0;
    const int cKod = col++;
    const int cMr = options_.from2009 ? col++ : -1;
    const int cOd = col++, cDo = col++, cDni = col++;
    const int cTick = col;
    col += 13;
    const int cVyl = col++, cZak = col++, cDob = col++;

    grid_->addWidget(columnCaption(parent, QStringLiteral("Kód")), 0, cKod);
    if (cMr >= 0)
        grid_->addWidget(columnCaption(parent, QStringLiteral("MR")), 0, cMr);
    grid_->addWidget(columnCaption(parent, QStringLiteral("Od")), 0, cOd);
    grid_->addWidget(columnCaption(parent, QStringLiteral("Do")), 0, cDo);
    grid_->addWidget(columnCaption(parent, QStringLiteral("Dny")), 0, cDni);
    for (int m = 1; m <= 13; ++m)
        grid_->addWidget(columnCaption(parent, m == 13 ? QStringLiteral("1-12") : QString::number(m)), 0, cTick + m - 1);
    grid_->addWidget(columnCaption(parent, options_.from2009 ? QStringLiteral("Vyl.d.") : QStringLiteral("Vylouč.doby")), 0, cVyl);
    grid_->addWidget(columnCaption(parent, QStringLiteral("Vyměř.základ")), 0, cZak);
    grid_->addWidget(columnCaption(parent, QStringLiteral("Doby odečt.")), 0, cDob);

    for (int r = 0; r < 3; ++r) {
        const int row = r + 1;
        Row& w = rows_[size_t(r)];
        QWidget* kod = tipped(sized(c_.text(parent, e, *kKod[r], true), 44), r, "Kód činnosti musí být z číselníku \"kód činnosti\"");
        grid_->addWidget(kod, row, cKod);
        // The code box is not put into w.controls: valkod disables that list, and a blank row
        // could not be opened again if its code box were in it.
        c_.onLeave(kod, [this, row] { valkod(row); });
        if (cMr >= 0) {
            QWidget* mr = sized(c_.text(parent, e, *kMr[r], true), 28);
            mr->setToolTip(QStringLiteral("PP malého rozsahu (A/N)"));
            grid_->addWidget(mr, row, cMr);
            c_.onLeave(mr, [this, r] {
                rec::ELDP& s = sheet_;
                // The value is replaced by what val_mr makes of it, and show then brings the box
                // into line with the sheet.
                kMr[r]->of(s) = eldp::val_mr(kMr[r]->of(s));
                c_.show();
            });
            w.controls << mr;
        }
        QWidget* od = tipped(sized(c_.date(parent, e, *kDod[r]), 104), r, "Datum počátku činnosti - DD.MM.RRRR");
        QWidget* doo = tipped(sized(c_.date(parent, e, *kDdo[r]), 104), r, "Datum konce činnosti - DD.MM.RRRR");
        grid_->addWidget(od, row, cOd);
        grid_->addWidget(doo, row, cDo);
        dateBox(row, od, kDod[r]->member);
        dateBox(row, doo, kDdo[r]->member);
        QWidget* dni = tipped(sized(c_.number(parent, e, *kDni[r], QStringLiteral("999")), 40), r, "Započtené dny");
        grid_->addWidget(dni, row, cDni);
        w.controls << od << doo << dni;
        for (int m = 1; m <= 13; ++m) {
            QCheckBox* t = c_.check(parent, e, *kTick[r][m - 1], QString());
            // The thirteen ticks of a row take no focus, so Tab goes from the day count straight
            // to the excluded days.
            t->setFocusPolicy(Qt::NoFocus);
            if (r == 0)
                t->setToolTip(m == 13 ? QStringLiteral("Celý rok bez pojištění") : QString::fromUtf8(kMonthTips[m - 1]));
            grid_->addWidget(t, row, cTick + m - 1, Qt::AlignHCenter);
            c_.onLeave(t, [this, row] { valdat(row); });
            w.controls << t;
        }
        QWidget* vyl = tipped(sized(c_.number(parent, e, *kVyldob[r], QStringLiteral("999")), 44), r, "Vyloučené doby - počet dnů");
        QWidget* zak = tipped(sized(c_.number(parent, e, *kVymzak[r], QStringLiteral("9 999 999 999")), 100), r, "Vyměřovací základ");
        QWidget* dob = tipped(sized(c_.number(parent, e, *kDobod[r], QStringLiteral("999")), 44), r,
                              "Doby odečtené po vzniku nároku - počet dní");
        grid_->addWidget(vyl, row, cVyl);
        grid_->addWidget(zak, row, cZak);
        grid_->addWidget(dob, row, cDob);
        if (options_.from2009)
            for (QWidget* amount : {vyl, zak, dob})
                c_.onLeave(amount, [this] { prepocet(); });
        w.controls << vyl << zak << dob;
    }
    // The sums stand in grid row 4, under the three activity rows, with the same widths as the
    // amount boxes above them.
    if (options_.from2009) {
        const int widths[3] = {44, 100, 44};
        const int cols[3] = {cVyl, cZak, cDob};
        for (int i = 0; i < 3; ++i) {
            sums_[size_t(i)] = shownBox(parent, QString(), widths[i]);
            sums_[size_t(i)]->setAlignment(Qt::AlignRight);
            grid_->addWidget(sums_[size_t(i)], 4, cols[i]);
        }
    }
    // col is now one past the last column used; this empty column takes the spare width and keeps
    // the boxes close together.
    grid_->setColumnStretch(col, 1);
}

void SheetRows::dateBox(int row, QWidget* box, QDate rec::ELDP::*field)
{
    // a date box hands its value over only when it changed; a new one goes into the sheet year
    c_.onLeave(box, [this, row, field] {
        rec::ELDP& e = sheet_;
        // The date is stored back before valdat runs, since the sheet works from its own fields;
        // the show at the end of valdat then displays the date moved into the sheet year.
        e.*field = eldp::valrok(e.*field, sheet_.rok.toInt());
        valdat(row);
    });
}

// Rows are numbered from 1 here and from 0 in rows_. A code of blanks counts as empty. Only the
// enabled state changes: the values of a disabled row stay in the sheet.
void SheetRows::valkod(int row)
{
    const bool on = !sheet_.kod(row).trimmed().isEmpty();
    for (QWidget* w : rows_[size_t(row - 1)].controls)
        w->setEnabled(on);
}

void SheetRows::valdat(int row)
{
    // The sheet does the work on its own fields and returns one text for each tick it refused;
    // each is shown in turn.
    for (const QString& text : sheet_.valdat(row))
        sheet_.app().vq->wait(text, 2000);
    if (options_.from2009)
        prepocet();
    // Comes last because the sheet may have changed the days and ticks, which the boxes do not
    // show by themselves.
    c_.show();
}

void SheetRows::prepocet()
{
    if (!options_.from2009)
        return;
    // radky has to run first: it leaves the totals in sdex, sinc and sdar, which the three boxes
    // then show in that order.
    sheet_.radky();
    sums_[0]->setText(shownNumber(sheet_.sdex, QStringLiteral("999")));
    sums_[1]->setText(shownNumber(sheet_.sinc, QStringLiteral("99 999 999")));
    sums_[2]->setText(shownNumber(sheet_.sdar, QStringLiteral("999")));
}

// The constructor leaves every control enabled and the sums empty, so this has to run once the
// sheet holds its values.
void SheetRows::init()
{
    for (int row = 1; row <= 3; ++row)
        valkod(row);
    prepocet();
}

}  // namespace dufo::cssz

/*
 * Builds the four-page dialog for one employee's certificate values and passes them to
 * fmzapoc_logic for calculation and printing. Dialog and logic work on the same ZapocetValues of
 * the caller, so what the logic computes can be read through z_ at once. Data goes in a loop:
 * ukaz() fills the widgets from the values, take() reads them back, and the handlers store what
 * was typed before they call the logic, which sees no widgets. Init() loads the payroll figures
 * and garnishments before the first ukaz(). zapocet() opens the dialog for the hub's employee,
 * fmzapocWindow() for the first one in PRAC.
 */
#include "certificates/hub/ui/fmzapoc.h"

#include "certificates/hub/hub.h"
#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::certificates {

namespace {

QString amount(const Decimal& d) { return d.format(2); }
// Text that does not parse counts as a default Decimal, so an emptied amount field needs no
// handling in take().
Decimal parsed(const QLineEdit* e) { return Decimal::parse(e->text()).value_or(Decimal()); }

// A line edit that reports its leaving.
template <class F>
void onLeave(QLineEdit* e, QObject* owner, F f)
{
    // editingFinished comes when the focus leaves and also on Enter, but not on setText(), so a
    // handler can write its results into line edits without starting itself again. With owner as
    // the context object the connection ends when the dialog does.
    QObject::connect(e, &QLineEdit::editingFinished, owner, f);
}

}  // namespace

// The values are held by reference here and in logic_, so they must outlive the dialog. The
// constructor only builds and connects the widgets; they stay empty until Init() has loaded the
// data.
fmzapoc::fmzapoc(AppState& app, ZapocetValues& values, QWidget* parent)
    : frmmodal(app, parent), z_(values), logic_(app, session(), values)
{
    setWindowTitle(QStringLiteral("Doplňující údaje pro zápočtový list"));
    // The width is counted in digits of the current font and is only a minimum; it does not limit
    // the input. Where the length matters, setMaxLength() is called separately.
    auto edit = [this](int chars, bool right = false) {
        auto* e = new vq_tbox(this);
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
        if (right)
            e->setAlignment(Qt::AlignRight);
        return e;
    };
    // Fields for display only: they cannot be edited or focused, and take() does not read them
    // back. Their figures come from the preparation or the logic.
    auto shown = [&](int chars) {
        QLineEdit* e = edit(chars, true);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Labels and edits start as children of the dialog; the layout of a page moves them under that
    // page when they are added to it.
    auto label = [this](const QString& t) { return new QLabel(t, this); };

    // the head: the employee
    auto* head = new QHBoxLayout;
    auto* who = new QLabel(this);
    who->setObjectName(QStringLiteral("hlavicka"));
    head->addWidget(who, 1);

    pages_ = new QTabWidget(this);
    // I.
    auto* p1 = new QWidget;
    auto* g1 = new QGridLayout(p1);
    pdatod_ = new vq_datum(p1);
    pdatdo_ = new vq_datum(p1);
    proky_ = edit(2, true);
    pdny_ = edit(3, true);
    // Wide enough for the prepared insurer text: a name of 20 characters, two blanks and a
    // bracketed code four wide make 28.
    dzpoj_ = edit(30);
    pduch_ = new vq_checkbox(QStringLiteral("pobírá důchod"), p1);
    // With ClickFocus the Tab key passes over the check box and goes on through the text fields.
    pduch_->setFocusPolicy(Qt::ClickFocus);
    pduchc_ = edit(14, true);
    pvol2_ = new vq_checkbox(QStringLiteral("má změněnou pracovní schopnost (ZPS a TZP)"), p1);
    pvol2_->setFocusPolicy(Qt::ClickFocus);
    ppdatum_ = new vq_datum(p1);
    pp_druh_ = edit(20);
    pp_druh_->setMaxLength(20);
    pp_druh_->setPlaceholderText(QStringLiteral("DPČ / DPP,..."));
    pp_doba_ = edit(20);
    pp_doba_->setMaxLength(20);
    pp_doba_->setPlaceholderText(QStringLiteral("určitá / neurčitá"));
    pp_uvazek_ = edit(30);
    pp_uvazek_->setMaxLength(30);
    pp_uvazek_->setPlaceholderText(QStringLiteral("plná / zkrácená"));
    // Puts the caption in column 0 and the widgets side by side in column 1. The stretch at the
    // end keeps them to the left instead of spreading them over the page.
    auto row = [](QGridLayout* g, int r, QWidget* l, std::initializer_list<QWidget*> ws) {
        g->addWidget(l, r, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, r, 1);
    };
    row(g1, 0, label(QStringLiteral("Zaměstnán od:")), {pdatod_, label(QStringLiteral("do:")), pdatdo_});
    row(g1, 1, label(QStringLiteral("To je:")), {proky_, label(QStringLiteral("roků a ")), pdny_, label(QStringLiteral("dnů"))});
    row(g1, 2, label(QStringLiteral("Zdravotní pojišťovna (kód):")), {dzpoj_});
    row(g1, 3, label(QStringLiteral("Zaměstnanec:")), {pduch_, pduchc_, label(QStringLiteral("Kč/měsíc"))});
    row(g1, 4, label(QString()), {pvol2_});
    row(g1, 5, label(QStringLiteral("Tisk dne:")), {ppdatum_});
    row(g1, 6, label(QStringLiteral("Pracovní poměr:")), {pp_druh_});
    row(g1, 7, label(QStringLiteral("Na dobu:")), {pp_doba_});
    row(g1, 8, label(QStringLiteral("Prac.doba:")), {pp_uvazek_});
    g1->setRowStretch(9, 1);
    pages_->addTab(p1, QStringLiteral("I.  Délka, ukončení, ..."));

    // II.
    auto* p2 = new QWidget;
    auto* g2 = new QGridLayout(p2);
    dalsdel1_ = edit(66);
    dalsdel1_->setMaxLength(66);
    dalsdel2_ = edit(66);
    dalsdel2_->setMaxLength(66);
    podstup_ = edit(10);
    podstup_->setMaxLength(10);
    podchod_ = edit(10);
    podchod_->setMaxLength(10);
    pprumv_ = edit(14, true);
    // The choice travels as a number: ukaz() sets druh_vyd by setValue(), take() reads it by
    // value(), and the logic hands it to the layouts as a decimal.
    druh_vyd_ = new vq_optiongroup(Qt::Horizontal, p2);
    druh_vyd_->addOption(QStringLiteral("Průměrný"));
    druh_vyd_->addOption(QStringLiteral("Pravděpodobný"));
    // The hourly average and the daily hours explain how the gross amount below was first
    // computed. They are not inputs; another gross amount is typed straight into ccastka_.
    hprum_ = shown(9);
    chodd_ = shown(5);
    ccastka_ = edit(14, true);
    s550_ = shown(14);
    s560_ = shown(14);
    s590_ = shown(14);
    druh_prace_ = edit(30);
    kvalifikace_ = edit(30);
    doba_1993_ = edit(30);
    auto* prumer = new vq_commandbutton(QStringLiteral("Potvrz o průměru"), p2);
    // The object name is what button() searches for, so it must stay the same as the name callers
    // pass.
    prumer->setObjectName(QStringLiteral("prumer"));
    // Without this, Enter in a text field of the dialog could press the button and start a print.
    prumer->setAutoDefault(false);
    const QString nasobku = QStringLiteral("násobku prům. hrubého měsíčního platu");
    row(g2, 0, label(QStringLiteral("Další sdělení organizace:")), {dalsdel1_});
    row(g2, 1, label(QString()), {dalsdel2_});
    row(g2, 2, label(QStringLiteral("Zaměstnanec obdržel odstupné:")), {podstup_, label(nasobku)});
    row(g2, 3, label(QStringLiteral("Zaměstnanec obdržel odchodné:")), {podchod_, label(nasobku)});
    row(g2, 4, label(QStringLiteral("Průměrný měsíční čistý výdělek:")), {pprumv_, druh_vyd_});
    row(g2, 5, label(QStringLiteral("Hodinový průměr:")),
        {hprum_, label(QStringLiteral("x")), chodd_, label(QStringLiteral("hodin   x  5 dnů x 4,348 týdne / měsíc"))});
    row(g2, 6, label(QStringLiteral("Hrubý výdělek:")), {ccastka_});
    row(g2, 7, label(QStringLiteral("- SP:")), {s550_});
    row(g2, 8, label(QStringLiteral("- ZP:")), {s560_});
    row(g2, 9, label(QStringLiteral("- DP:")), {s590_});
    row(g2, 10, label(QStringLiteral("Druh konaných prací:")), {druh_prace_});
    row(g2, 11, label(QStringLiteral("Dosažená kvalifikace:")), {kvalifikace_});
    row(g2, 12, label(QStringLiteral("Údaje o započ. době v I. a II. kategorii před 1.1.1993:")), {doba_1993_});
    row(g2, 13, label(QString()), {prumer});
    g2->setRowStretch(14, 1);
    pages_->addTab(p2, QStringLiteral("II. Odstupné, průměr, ..."));

    // III.
    auto* p3 = new QWidget;
    auto* g3 = new QGridLayout(p3);
    g3->addWidget(label(QStringLiteral("Pracovní neschopnosti:")), 0, 0, 1, 5);
    // One grid row per spell, shifted by one because row 0 holds the title. The eight rows match
    // the eight elements of z_.nemoc, which showSickness() and take() walk with the same index.
    for (int i = 0; i < 8; ++i) {
        nemod_[size_t(i)] = new vq_datum(p3);
        nemdo_[size_t(i)] = new vq_datum(p3);
        nemdny_[size_t(i)] = edit(3, true);
        // The mask admits digits only, three at most. The number can still be overtyped by hand,
        // and take() then stores the typed count.
        nemdny_[size_t(i)]->setInputMask(QStringLiteral("999"));
        auto* del = new QToolButton(p3);
        del->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        del->setToolTip(QStringLiteral("Odstranit"));
        // The button takes no focus, so a click on it does not make the date being edited report
        // its leaving. The click handler therefore calls take() itself.
        del->setFocusPolicy(Qt::NoFocus);
        g3->addWidget(label(QStringLiteral("%1.").arg(i + 1)), i + 1, 0);
        g3->addWidget(nemod_[size_t(i)], i + 1, 1);
        g3->addWidget(nemdo_[size_t(i)], i + 1, 2);
        g3->addWidget(nemdny_[size_t(i)], i + 1, 3);
        g3->addWidget(del, i + 1, 4);
        // Stores just this spell's two dates, has the logic count the days and shows the result,
        // so the other rows are left alone. From the 3rd to the 7th of a month gives 5; a missing
        // or reversed date gives 0.
        auto days = [this, i] {
            z_.nemoc[size_t(i)].od = nemod_[size_t(i)]->date();
            z_.nemoc[size_t(i)].doo = nemdo_[size_t(i)]->date();
            logic_.nemdny(i);
            nemdny_[size_t(i)]->setText(QString::number(z_.nemoc[size_t(i)].dny));
        };
        onLeave(nemod_[size_t(i)], this, days);
        onLeave(nemdo_[size_t(i)], this, days);
        // take() has to come first: vym_nemoc() shifts the stored spells, and showSickness() then
        // rewrites all rows, so dates typed but not yet stored would be lost.
        connect(del, &QToolButton::clicked, this, [this, i] {
            take();
            logic_.vym_nemoc(i);
            showSickness();
        });
    }
    g3->setColumnStretch(5, 1);
    g3->setRowStretch(9, 1);
    pages_->addTab(p3, QStringLiteral("III. Neschopnosti"));

    // IV.
    auto* p4 = new QWidget;
    auto* v4 = new QVBoxLayout(p4);
    auto* pohl = label(QStringLiteral("P O H L E D Á V K A"));
    pohl->setAlignment(Qt::AlignCenter);
    v4->addWidget(pohl);
    // The 15 rows match logic_.srazky, and the column order is the one Init() writes and take()
    // reads by number. Moving a column means changing all three places.
    srazky_ = new QTableWidget(15, 7, p4);
    srazky_->setHorizontalHeaderLabels({QStringLiteral("DRUH"), QStringLiteral("Výše *)"), QStringLiteral("Sraženo **)"),
                                        QStringLiteral("Měs. srážka"), QStringLiteral("Rozhodnutí, výměr\n(kdo je vydal)"),
                                        QStringLiteral("Ve prospěch\n(jméno, adresa)"), QStringLiteral("(č.j.)")});
    QStringList rows;
    for (int i = 1; i <= 15; ++i)
        rows << QStringLiteral("%1:").arg(i);
    srazky_->setVerticalHeaderLabels(rows);
    srazky_->horizontalHeader()->setStretchLastSection(true);
    v4->addWidget(srazky_, 1);
    v4->addWidget(label(QStringLiteral("*) Výše pohledávky ke dni skončení pracovního poměru")));
    v4->addWidget(label(QStringLiteral("**) Sraženo v průběhu trvání potvrzovaného pracovního poměru")));
    pages_->addTab(p4, QStringLiteral("IV.  Srážky ze mzdy"));

    auto* tisk = new vq_commandbutton(QStringLiteral("Tisk"), this);
    tisk->setObjectName(QStringLiteral("tisk"));
    auto* konec = new vq_commandbutton(QStringLiteral("Konec"), this);
    konec->setObjectName(QStringLiteral("konec"));
    tisk->setAutoDefault(false);
    konec->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk);
    buttons->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    // Leaving a date recomputes the years and days from the stored dates and overwrites whatever
    // was typed in those two fields. The fields stay editable, so a correction by hand holds until
    // one of the dates is left again.
    auto years = [this] {
        take();
        logic_.rokydny();
        proky_->setText(QString::number(z_.proky));
        pdny_->setText(QString::number(z_.pdny));
    };
    onLeave(pdatod_, this, years);
    onLeave(pdatdo_, this, years);
    onLeave(ppdatum_, this, years);
    // A new gross amount changes the contributions, the tax and the net average, so the whole
    // dialog is refilled. take() before it keeps the other edits; the net average is replaced even
    // if it was typed by hand.
    onLeave(ccastka_, this, [this] {
        take();
        logic_.vypocet();
        ukaz();
    });
    // The amount of the pension can be entered only while the box is ticked; unticking disables
    // the field but leaves its text.
    connect(pduch_, &QCheckBox::toggled, pduchc_, &QWidget::setEnabled);
    connect(tisk, &QPushButton::clicked, this, [this] {
        take();
        logic_.tisk();
    });
    connect(prumer, &QPushButton::clicked, this, [this] {
        take();
        logic_.tiskPrumer();
    });
    // Closing writes nothing back to the tables; the edited values live only in the caller's
    // ZapocetValues.
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
}

// The search goes through the nested pages too, so it finds "prumer" on page II. An unknown name
// gives a null pointer.
QPushButton* fmzapoc::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmzapoc::Init(const QList<Value>&)
{
    // Must precede the filling below: it computes the deductions and the net average, loads the
    // garnishments and leaves PRAC on the employee whose name goes into the head.
    logic_.otevri();
    if (WorkArea* p = session().area(QStringLiteral("PRAC"))) {
        auto t = [p](QStringView f) { return p->value(f).value_or(Value()).text().trimmed(); };
        // The number is put in first and the three texts in one call, so a percent sign inside a
        // name is not taken for a placeholder.
        findChild<QLabel*>(QStringLiteral("hlavicka"))
            ->setText(QStringLiteral("%1   %2 %3 %4").arg(z_.qcislo).arg(t(u"CPRI"), t(u"CJME"), t(u"CTITL")));
    }
    // Every cell gets an item, including those of unused rows. The amounts are written without
    // decimals, and this text is what take() later parses and the print uses.
    for (int r = 0; r < 15; ++r) {
        const Srazka& s = logic_.srazky[size_t(r)];
        const QStringList cells = {s.druh, s.vyse.format(0), s.srazeno.format(0), s.mesicne.format(0), s.vydal, s.veritel, s.cislo_j};
        for (int c = 0; c < 7; ++c)
            srazky_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    srazky_->resizeColumnsToContents();
    ukaz();
    // toggled is sent only when the state changes, so a box that was unticked from the start would
    // leave the field enabled. It is therefore disabled here explicitly.
    pduchc_->setEnabled(false);
    return true;
}

// Rewrites all the inputs from the stored values, so text not yet stored by take() is lost. The
// three deductions come from logic_, as they are not part of ZapocetValues.
void fmzapoc::ukaz()
{
    pdatod_->setDate(z_.pdatod);
    pdatdo_->setDate(z_.pdatdo);
    proky_->setText(QString::number(z_.proky));
    pdny_->setText(QString::number(z_.pdny));
    dzpoj_->setText(z_.dzpoj);
    pduch_->setChecked(z_.pduch);
    pduchc_->setText(amount(z_.pduchc));
    pvol2_->setChecked(z_.pvol2);
    ppdatum_->setDate(z_.ppdatum);
    pp_druh_->setText(z_.pp_druh);
    pp_doba_->setText(z_.pp_doba);
    pp_uvazek_->setText(z_.pp_uvazek);
    dalsdel1_->setText(z_.dalsdel1);
    dalsdel2_->setText(z_.dalsdel2);
    podstup_->setText(z_.podstup);
    podchod_->setText(z_.podchod);
    pprumv_->setText(amount(z_.pprumv));
    druh_vyd_->setValue(z_.druh_vyd);
    hprum_->setText(amount(z_.hprum));
    chodd_->setText(amount(z_.chodd));
    ccastka_->setText(amount(z_.ccastka));
    s550_->setText(amount(logic_.s550));
    s560_->setText(amount(logic_.s560));
    s590_->setText(amount(logic_.s590));
    druh_prace_->setText(z_.druh_prace);
    kvalifikace_->setText(z_.kvalifikace);
    doba_1993_->setText(z_.doba_1993);
    showSickness();
}

void fmzapoc::showSickness()
{
    for (int i = 0; i < 8; ++i) {
        nemod_[size_t(i)]->setDate(z_.nemoc[size_t(i)].od);
        nemdo_[size_t(i)]->setDate(z_.nemoc[size_t(i)].doo);
        nemdny_[size_t(i)]->setText(QString::number(z_.nemoc[size_t(i)].dny));
    }
}

// The counterpart of ukaz(), run before the logic calculates or prints. Fields that are display
// only are skipped, and a count that is not a number becomes 0.
void fmzapoc::take()
{
    z_.pdatod = pdatod_->date();
    z_.pdatdo = pdatdo_->date();
    z_.proky = proky_->text().trimmed().toInt();
    z_.pdny = pdny_->text().trimmed().toInt();
    z_.dzpoj = dzpoj_->text();
    z_.pduch = pduch_->isChecked();
    z_.pduchc = parsed(pduchc_);
    z_.pvol2 = pvol2_->isChecked();
    z_.ppdatum = ppdatum_->date();
    z_.pp_druh = pp_druh_->text();
    z_.pp_doba = pp_doba_->text();
    z_.pp_uvazek = pp_uvazek_->text();
    z_.dalsdel1 = dalsdel1_->text();
    z_.dalsdel2 = dalsdel2_->text();
    z_.podstup = podstup_->text();
    z_.podchod = podchod_->text();
    z_.pprumv = parsed(pprumv_);
    z_.druh_vyd = druh_vyd_->value();
    z_.ccastka = parsed(ccastka_);
    z_.druh_prace = druh_prace_->text();
    z_.kvalifikace = kvalifikace_->text();
    z_.doba_1993 = doba_1993_->text();
    for (int i = 0; i < 8; ++i) {
        z_.nemoc[size_t(i)].od = nemod_[size_t(i)]->date();
        z_.nemoc[size_t(i)].doo = nemdo_[size_t(i)]->date();
        z_.nemoc[size_t(i)].dny = nemdny_[size_t(i)]->text().trimmed().toInt();
    }
    for (int r = 0; r < 15; ++r) {
        Srazka& s = logic_.srazky[size_t(r)];
        // A table cell without an item reads as empty text instead of dereferencing a null
        // pointer.
        auto cell = [&](int c) { return srazky_->item(r, c) ? srazky_->item(r, c)->text() : QString(); };
        s.druh = cell(0);
        s.vyse = Decimal::parse(cell(1)).value_or(Decimal());
        s.srazeno = Decimal::parse(cell(2)).value_or(Decimal());
        s.mesicne = Decimal::parse(cell(3)).value_or(Decimal());
        // The three free texts are cut to 40, 60 and 30 characters here, since the table itself
        // sets no limit.
        s.vydal = cell(4).left(40);
        s.veritel = cell(5).left(60);
        s.cislo_j = cell(6).left(30);
    }
}

// Does nothing when the values cannot be prepared, for example when the employee is not in PRAC.
// The values are declared before the dialog, so they are destroyed after it, as its reference
// requires.
void zapocet(fmpotvrz_logic& hub, QWidget* parent)
{
    ZapocetValues z;
    if (!priprav_zapocet(hub.app(), hub.session(), hub.cprac, z))
        return;
    fmzapoc dialog(hub.app(), z, parent);
    dialog.run();
}

forms::WindowDeclaration fmzapocWindow()
{
    return forms::pictures(QStringLiteral("FMZAPOC"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        // The session is shared before the tables are opened and the logic asks for their work
        // areas by name.
        forms::shareServiceSession(s);
        AppState& app = s.app();
        DataSession& ses = app.vq->session();
        for (const char* t : {"DOD", "POJ", "NEMDATA", "TRVDATA", "PRAC"})
            if (!openTable(app, QString::fromLatin1(t)))
                return nullptr;
        // Static because the window keeps a reference to it after this function has returned.
        // priprav_zapocet() resets it on every call, so nothing remains from an earlier sample.
        static ZapocetValues sample;
        WorkArea* prac = ses.area(QStringLiteral("PRAC"));
        // An empty PRAC has no employee to show, so no window is made.
        if (!prac || !prac->goTop() || prac->eof())
            return nullptr;
        const qint64 ccis = prac->value(u"CCIS").value_or(Value()).integer();
        if (!priprav_zapocet(app, ses, ccis, sample))
            return nullptr;
        return forms::showPrepared(s.own(new fmzapoc(app, sample, &s.mainWindow())));
    });
}

}  // namespace dufo::certificates

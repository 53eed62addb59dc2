/*
 * Builds the certificate window for the year in the caller's PotvrzDpp and prints from it. The
 * constructor lays out the rows, labels and residency options by that year; Init then fills in the
 * worker from the current PRAC row and shows the amounts. "Tisk" stores the chosen residency in
 * the figures and passes them to dpp_tisk. fmpotvrz_dppRunner wraps the window as the dialog
 * function that the certificate code calls, and withholdingWindows declares a sample window for
 * each edition.
 */
#include "certificates/withholding/ui/fmpotvrz_dpp.h"

#include "certificates/withholding/ui/declarations.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::certificates {

namespace {

const QString kAmount = QStringLiteral("9999999.99");
constexpr int kHelpTopic = 290;

// The date falls in the following year: 2024 gives "31.1.2025".
QString row2Text(int year) { return QStringLiteral("2. Z ř.1 vyplacené do 31.1.%1:").arg(year + 1); }

// A missing table or field gives an empty text, so the window can open without a PRAC area.
QString text(WorkArea* a, QStringView field) { return a ? a->value(field).value_or(Value()).text().trimmed() : QString(); }

}  // namespace

// Keeps the pointer, so `values` must outlive the window. It may be null: the window then takes
// the 2025 edition and "Tisk" does nothing.
fmpotvrz_dpp::fmpotvrz_dpp(AppState& app, PotvrzDpp* values, QWidget* parent)
    : frmmodal(app, parent), values_(values)
{
    const int year = values_ ? values_->qrok : 2025;
    setWindowTitle(QStringLiteral("Potvrzení o zdanitelných příjmech - srážková daň z DPP"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("helpContextId", kHelpTopic);
    // The window carries the name of its edition, so years that share an edition share the object
    // name as well.
    setObjectName(dppDialog(year));

    auto* layout = new QVBoxLayout(this);
    QStringList titles = {QStringLiteral("Potvrzení o zdanitelných příjmech ze závislé činnosti"),
                          QStringLiteral("plynoucích na základě dohod o provedení práce podle § 6 odst. 4")};
    if (year >= 2018)
        titles << QStringLiteral("a o sražení dani vybírané srážkou podle zvlastní sazby daně");
    for (const QString& t : titles) {
        auto* l = new QLabel(t, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
    }
    vzor_ = new QLabel(dppVzor(year), this);
    vzor_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(vzor_);

    jmeno_ = new vq_tbox(this);
    cislo_ = new vq_tbox(this);
    // Both boxes only display the worker; without focus the Tab key passes over them to the
    // amounts.
    for (vq_tbox* b : {jmeno_, cislo_}) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    jmeno_->setMinimumWidth(260);
    cislo_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 12);
    auto* who = new QHBoxLayout;
    who->addWidget(new QLabel(QStringLiteral("Pracovník:"), this));
    who->addWidget(jmeno_, 1);
    who->addWidget(cislo_);
    layout->addSpacing(6);
    layout->addLayout(who);

    auto* g = new QGridLayout;
    // Adds one line of the form, a label and an amount box. The object name given to the box is
    // what row() looks it up by; the returned label is kept only for row 2.
    auto amount = [&](const QString& name, Decimal* value, const QString& label) {
        // Read once for both widgets: adding the label makes the count grow, and a second call
        // would put the box one line lower.
        const int r = g->rowCount();
        auto* l = new QLabel(label, this);
        g->addWidget(l, r, 0);
        vq_tbox* b = controls_.number(this, *value, kAmount);
        b->setObjectName(name);
        b->setSelectOnEntry(true);
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999999,999")) + 16);
        g->addWidget(b, r, 1, Qt::AlignTop);
        return l;
    };
    // Without `values` the amount boxes still need figures to work on. The object is static so
    // that it outlasts the constructor, and all windows opened without figures share it.
    static PotvrzDpp empty;
    PotvrzDpp& v = values_ ? *values_ : empty;
    const QString row3two = QStringLiteral("3. Úhrn skutečně sražené daně vybírané srážkou: podle zváštní sazby daně z příjmů\n"
                                           "uvedených na ř. 2");
    // From 2025 row 2 describes the date in words; before that the date is worked out from the
    // year.
    if (year >= 2025) {
        amount(QStringLiteral("pzakl"), &v.pzakl, QStringLiteral("1. Úhrn zúčtovaných příjmů ze závislé činnosti"));
        row2_ = amount(QStringLiteral("pzakl1"), &v.pzakl1,
                       QStringLiteral("2. Z ř.1 vyplacené do 31. ledna roku následujícího po skončení\n"
                                      "zdaňovacího období (§ 5 odst. 4 zákona)"));
    } else {
        amount(QStringLiteral("pzakl"), &v.pzakl, QStringLiteral("1. Úhrn zúčtovaných příjmů ze závislé činnosti (§ 6 odst. 4 zákona)"));
        row2_ = amount(QStringLiteral("pzakl1"), &v.pzakl1, row2Text(year));
    }
    // The insurance row exists only for 2018 to 2020, the years in which spocitej_dpp fills pupoj.
    // There it takes number 3 and moves the tax to row 4; in other years the tax is row 3.
    if (year <= 2017) {
        amount(QStringLiteral("pdp"), &v.pdp, QStringLiteral("3. Úhrn skutečně sražené daně vybírané srážkou:"));
    } else if (year <= 2020) {
        amount(QStringLiteral("pupoj"), &v.pupoj, QStringLiteral("3. Úhrn povinneho pojistného z příjmů uvedených na ř.2:"));
        amount(QStringLiteral("pdp"), &v.pdp, QStringLiteral("4. Úhrn skutečně sražené daně vybírané srážkou:"));
    } else {
        amount(QStringLiteral("pdp"), &v.pdp, row3two);
    }
    g->setColumnStretch(0, 1);
    layout->addSpacing(6);
    layout->addLayout(g);

    rezident_ = new vq_optiongroup(Qt::Vertical, this);
    rezident_->setObjectName(QStringLiteral("qrezident"));
    // The group's value goes into qrezident unchanged, so the order of the options is part of what
    // the layout receives. Up to 2024 there are three options, from 2025 only the first two.
    QStringList options = {QStringLiteral("ČR")};
    if (year >= 2023)
        options << QStringLiteral("Daň. nerezident ČR a žároveň rezident členského státu EU nebo EHP");
    else
        options << QStringLiteral("Členského státu EU nebo EHP");
    if (year < 2025)
        options << QStringLiteral("Jiný");
    for (const QString& o : options)
        rezident_->addOption(o);
    auto* rez = new QGridLayout;
    rez->addWidget(new QLabel(QStringLiteral("Daňový rezident:"), this), 0, 0, Qt::AlignTop);
    rez->addWidget(rezident_, 0, 1);
    // Years up to 2017 share the text of 2017, 2018 to 2022 show their own year, and from 2023
    // there is no note.
    if (year <= 2022)
        rez->addWidget(new QLabel(QStringLiteral("(pro potvrzení za rok %1)").arg(year <= 2017 ? 2017 : year), this), 0, 2,
                       Qt::AlignTop);
    rez->setColumnStretch(3, 1);
    layout->addSpacing(6);
    layout->addLayout(rez);

    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    // In a QDialog push buttons are auto-default, and Enter in an amount box could press one of
    // them and print or close.
    tisk_->setAutoDefault(false);
    konec_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(konec_);
    buttons->addStretch(1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(tisk_, &QPushButton::clicked, this, [this] {
        if (!values_)
            return;
        // The residency is read from the group only here, so the figures hold the new choice from
        // the moment of printing.
        values_->qrezident = rezident_->value();
        // Written with this-> because the constructor's parameter `app` hides the method of the
        // same name.
        dpp_tisk(this->app(), session(), *values_);
    });
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns null for a row the edition lacks, for example "pupoj" in 2023.
vq_tbox* fmpotvrz_dpp::row(const QString& name) const { return findChild<vq_tbox*>(name); }

// Reads the PRAC row that is current in the window's session, so the employee must already be
// loaded there.
bool fmpotvrz_dpp::Init(const QList<Value>&)
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    jmeno_->setText(text(prac, u"CPRI") + QLatin1Char(' ') + text(prac, u"CJME"));
    const qint64 ccis = prac ? prac->value(u"CCIS").value_or(Value()).integer() : 0;
    // A number of 0, which also stands for a missing PRAC area, is shown as an empty box.
    cislo_->setText(ccis ? QString::number(ccis) : QString());
    if (values_)
        rezident_->setValue(values_->qrezident);
    controls_.show();
    // Sized only after the texts and amounts are in; the size hint then becomes the smallest size
    // the user can drag to.
    adjustSize();
    setMinimumSize(sizeHint());
    return true;
}

// The returned function holds `app` by reference and `parent` as a plain pointer, so both must
// still exist when it is called. The session is held by its number.
DppDialog fmpotvrz_dppRunner(AppState& app, int session, QWidget* parent)
{
    return [&app, session, parent](PotvrzDpp& values) {
        // Set before the window is constructed, so that the id is in place when the base class
        // starts.
        app.shared_datasession = session;
        fmpotvrz_dpp dialog(app, &values, parent);
        dialog.run();
    };
}

forms::WindowDeclarations withholdingWindows()
{
    forms::WindowDeclarations out;
    // 2017 stands for all the years up to it, because dppDialog gives them one name. A new edition
    // needs its year added here.
    for (int year : {2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025}) {
        out.push_back(forms::pictures(dppDialog(year), [year](forms::ScreenStage& s) -> QWidget* {
            if (!s.openCompany())
                return nullptr;
            forms::shareServiceSession(s);
            // The window keeps a pointer to its figures after this function returns, so they must
            // be static. A std::map leaves its elements in place when other years are added, so
            // earlier windows keep valid pointers.
            static std::map<int, PotvrzDpp> samples;
            PotvrzDpp& p = samples[year];
            p.qrok = year;
            p.pzakl = Decimal(34500);
            p.pzakl1 = p.pzakl;
            // Filled only for the years whose form has the insurance row.
            p.pupoj = year >= 2018 && year <= 2020 ? Decimal(2150) : Decimal(0);
            p.pdp = Decimal(5175);
            return forms::showPrepared(s.own(new fmpotvrz_dpp(s.app(), &p, &s.mainWindow())));
        }));
    }
    return out;
}

}  // namespace dufo::certificates

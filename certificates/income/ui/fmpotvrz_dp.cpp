/*
 * Builds the two-page income certificate dialog and edits the caller's IncomeFigures directly,
 * with no copy and no undo. The constructor fixes the form family from the year, Init builds the
 * pages, binds the children grid to DETIP and ends with podepsal(), which needs the controls of
 * page1(). Amount and text boxes write to the figures when they are left and register a refresher
 * in shows_; amounts that feed a total also call prepocet(), which recomputes the figures and runs
 * the refreshers. Printing first takes over the box still being edited and then passes the same
 * figures on.
 */
#include "certificates/income/ui/fmpotvrz_dp.h"

#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "settings/ui/codelists/number_box.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dufo::certificates {

namespace {

// Caps only the year shown in the heading: 2027 gives 2025, 2019 stays 2019. The rows of the pages
// are chosen by the uncapped qrok.
int edition(int year) { return std::min(year, 2025); }

// The payment deadline falls in the following year, so 2020 prints 31.1.2021. From 2025 the
// caption names no year.
QString row2Label(int year)
{
    if (year >= 2025)
        return QStringLiteral("2. Z ř.1 vyplacené do 31.ledna roku násled. po skončení");
    return QStringLiteral("2. Z ř.1 vyplacené do 31.1.%1:").arg(year + 1);
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new vq_label(text, parent);
    return l;
}

// A grid of rows: label, box and what follows on the row.
struct Rows {
    // Not owned; the page's layout has to outlive this helper, which lives only while the page is
    // being built.
    QGridLayout* grid;
    int row = 0;
    // Caption goes to column 0, box to column 1, and after spans columns 2 and 3. Either widget
    // may be null, and the row is still used up, which is how caption-only rows are made.
    void add(QWidget* parent, const QString& caption, QWidget* box, QWidget* after = nullptr)
    {
        grid->addWidget(label(caption, parent), row, 0);
        if (box)
            grid->addWidget(box, row, 1, Qt::AlignLeft);
        if (after)
            grid->addWidget(after, row, 2, 1, 2, Qt::AlignLeft);
        ++row;
    }
    // Spans all four columns, so a long text or the grid does not widen the caption column alone.
    void wide(QWidget* w)
    {
        grid->addWidget(w, row, 0, 1, 4);
        ++row;
    }
};

// Several widgets on one row.
QWidget* line(QWidget* parent, std::initializer_list<QWidget*> items)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : items)
        h->addWidget(i);
    h->addStretch(1);
    return w;
}

}  // namespace

// figures is held by reference and must outlive the dialog. The two flags overlap: 2013 sets both,
// 2018 only old_, 2022 neither, so code that tests old_ also covers the oldest form. No control
// exists yet; that waits for Init.
fmpotvrz_dp::fmpotvrz_dp(AppState& app, IncomeFigures& figures, QWidget* parent)
    : frmmodal(app, parent), f_(figures), old_(figures.qrok <= 2020), oldest_(figures.qrok <= 2014)
{
    setWindowTitle(QStringLiteral("Potvrzení o zdanitelných příjmech"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::onEscape(*this, [this] { reject(); });
}

// Searches the children by object name, at any depth, since the layouts move the boxes under their
// pages. Gives null before Init and for a row the year does not have, such as tx_15a in 2025.
QLineEdit* fmpotvrz_dp::box(const QString& name) const { return findChild<QLineEdit*>(name); }

// Binds a number box to one figure both ways. value must be a field that lives as long as the
// dialog, because both lambdas keep referring to it after this call. recomputes is set for amounts
// that enter a total; the totals themselves and the independent rows pass false.
QLineEdit* fmpotvrz_dp::amount(const QString& name, Decimal& value, int digits, int decimals, bool recomputes)
{
    auto* b = new codelists::NumberBox(digits, decimals, this);
    b->setObjectName(name);
    b->setValue(value);
    connect(b, &QLineEdit::editingFinished, this, [this, b, &value, recomputes] {
        // The figure is stored before prepocet() runs; the other way round the totals would be
        // computed from the old amount, and the refresh would put that old amount back in the box.
        value = b->value();
        if (recomputes)
            prepocet();
    });
    // Lets prepocet() show the figure again without knowing which boxes the year has.
    shows_.push_back([b, &value] { b->setValue(value); });
    return b;
}

// The text counterpart of amount(): same two-way binding and same lifetime rule for value, but
// leaving the box never starts a recomputation.
QLineEdit* fmpotvrz_dp::text(const QString& name, QString& value)
{
    auto* b = new vq_tbox(this);
    b->setObjectName(name);
    b->setMaxLength(30);
    b->setMinimumWidth(200);
    b->setText(value);
    connect(b, &QLineEdit::editingFinished, this, [b, &value] { value = b->text(); });
    shows_.push_back([b, &value] { b->setText(value); });
    return b;
}

// Builds the income rows and the taxpayer's declaration. Up to 2020 the base adds the premiums and
// has two rows of back payments; from 2021 it is row 2 plus row 4 only. Sets zaklDp_, zalohaDp_
// and the declaration controls, so podepsal() may run only after it.
QWidget* fmpotvrz_dp::page1()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    Rows r{grid};
    const int year = f_.qrok;
    // Seven digits and two decimals for the amounts of this page; rec says whether leaving the box
    // recomputes the totals.
    const auto a = [this](const char* n, Decimal& v, bool rec) { return amount(QString::fromLatin1(n), v, 7, 2, rec); };
    if (old_) {
        r.add(page, year <= 2018 ? QStringLiteral("1. Úhrn příjmů ze závislé činnosti ...:")
                                 : QStringLiteral("1. Úhrn příjmů ze závislé činnosti  zdanitelných v ČR:"),
              a("pzakl", f_.pzakl, false));
        r.add(page, row2Label(year), a("pzakl1", f_.pzakl1, true));
        // For 2015 to 2020 severance pay stands right under row 2; the oldest form adds the same
        // box at the end of the rows. The two conditions exclude each other, so the name odstupne
        // stays unique for box().
        if (!oldest_)
            r.add(page, QStringLiteral("z toho odstupné:"), a("odstupne", f_.odstupne, true));
        r.add(page, QStringLiteral("3. Zúčtováno v měsících (číselně):"), text(QStringLiteral("tx_mesice"), f_.tx_mesice));
        r.add(page, QStringLiteral("4. Doplatky příjmů zúčt. ve zdaň. obd. 2005-2007"), a("doplatky07", f_.doplatky07, true));
        // The range ends with the year before the certificate: 2018 gives 2008-2017.
        r.add(page, QStringLiteral("5. Doplatky příjmů zúčt. ve zdaň. obd 2008-%1:").arg(year - 1),
              a("doplatky08", f_.doplatky08, true));
        r.add(page, QStringLiteral("6. Úhrn pojistného z příjmů uvedených na ř.2:"), a("pojist_r2", f_.pojist_r2, true));
        r.add(page, QStringLiteral("7. Pojistné zaměstnavatele z příjmů na ř.5:"), a("pojist_r5", f_.pojist_r5, true));
        // Kept in a member because the total is locked further down, in common for both branches.
        zaklDp_ = a("zakl_dp", f_.zakl_dp, false);
        r.add(page, QStringLiteral("8. Základ daně (ř. 2 + ř. 4 + ř. 5 + ř. 6  + ř. 7):"), zaklDp_);
        r.add(page, QStringLiteral("9. Skutečně sražená záloha na daň z příjmů na ř.2:"), a("pdp", f_.pdp, true));
        r.add(page, QStringLiteral("10. Skutečně sražená záloha na daň z příjmů na ř.4:"), a("pdp_r4", f_.pdp_r4, true));
        r.add(page, QStringLiteral("11. Skutečně sražená záloha na daň z příjmů na ř.5:"), a("pdp_r5", f_.pdp_r5, true));
        zalohaDp_ = a("zaloha_dp", f_.zaloha_dp, false);
        r.add(page, QStringLiteral("12 Záloha na daň z příjmů celkem (ř. 9 + ř. 10 + ř. 11):"), zalohaDp_);
        r.add(page, QStringLiteral("13. Daňové zvýhodnění - úhrn vyplac. měsíčních daň. bonusů:"),
              a("dp_bonus", f_.dp_bonus, false));
        if (oldest_)  // up to 2014 the severance pay closes the rows of the income
            r.add(page, QStringLiteral("z toho odstupné:"), a("odstupne", f_.odstupne, true));
    } else {
        r.add(page, QStringLiteral("1. Úhrn příjmů ze závislé činnosti  zdanitelných v ČR:"), a("pzakl", f_.pzakl, false));
        r.add(page, row2Label(year), a("pzakl1", f_.pzakl1, true));
        r.add(page, QStringLiteral("3. Zúčtováno v měsících (číselně):"), text(QStringLiteral("tx_mesice"), f_.tx_mesice));
        // One field for all earlier periods, where the older form splits them into doplatky07 and
        // doplatky08.
        r.add(page, QStringLiteral("4. Doplatky příjmů zúčt. v minulých zdaň. obdobích:"), a("doplatky20", f_.doplatky20, true));
        zaklDp_ = a("zakl_dp", f_.zakl_dp, false);
        r.add(page, QStringLiteral("5. Základ daně (ř. 2 + ř. 4):"), zaklDp_);
        r.add(page, QStringLiteral("6. Skutečně sražená záloha na daň z příjmů na ř.2:"), a("pdp", f_.pdp, true));
        r.add(page, QStringLiteral("7. Skutečně sražená záloha na daň z příjmů na ř.4:"), a("pdp_r4", f_.pdp_r4, true));
        zalohaDp_ = a("zaloha_dp", f_.zaloha_dp, false);
        r.add(page, QStringLiteral("8. Záloha na daň z příjmů celkem (ř. 6 + ř. 7 ):"), zalohaDp_);
        r.add(page, QStringLiteral("9. Úhrn vyplac. měsíčních daň. bonusů:"), a("dp_bonus", f_.dp_bonus, false));
        // Row 10 is a single life insurance amount up to 2023 and a group of products after that.
        // Letter a) appears in 2024 only; from 2025 the group starts with b).
        if (year <= 2023) {
            r.add(page, QStringLiteral("10. Příspěvek zaměstnavatele na soukromé živ.poj. (§6 odst.9 písm.p) bod3.:"),
                  a("tx_zivpoj", f_.tx_zivpoj, false));
        } else {
            r.wide(label(QStringLiteral("10. Příspěvek zaměstnavatele na daňově podporované produkty na staří ")
                             + QStringLiteral(" dle § 6 odst. 9 písm. m) zákona "),
                         page));
            if (year == 2024)
                r.add(page, QStringLiteral(" podle § 15a odst. 1 písm. a) zákona (penzijní připojištění)"),
                      a("tx_15a", f_.tx_15a, false));
            r.add(page, QStringLiteral(" podle § 15a odst. 1 písm. b) zákona (doplňkové penzijní spoření)"),
                  a("tx_15b", f_.tx_15b, false));
            r.add(page, QStringLiteral(" podle § 15a odst. 1 písm. c) zákona (penzijní pojištění)"), a("tx_15c", f_.tx_15c, false));
            r.add(page, QStringLiteral(" podle § 15a odst. 1 písm. d) zákona (životní pojištění)"), a("tx_15d", f_.tx_15d, false));
            r.add(page, QStringLiteral(" podle § 15a odst. 1 písm. e) zákona (dlouhodobý investiční produkt)"),
                  a("tx_15e", f_.tx_15e, false));
            r.wide(label(QStringLiteral("(pouze pro smlovy uzav. od 1.1.2024, u živ. pojistění i před 1.1.2024)"), page));
        }
    }
    // Both totals come from f_.prepocet() and reach the boxes through shows_. Without focus they
    // cannot be typed in, and the Tab key passes them by.
    zaklDp_->setReadOnly(true);
    zaklDp_->setFocusPolicy(Qt::NoFocus);
    zalohaDp_->setReadOnly(true);
    zalohaDp_->setFocusPolicy(Qt::NoFocus);

    // The declaration.
    podepsalGroup_ = new vq_optiongroup(Qt::Vertical, page);
    // The wording changes with 2018: 2017 still says podepsal, 2018 says učinil. The stored value
    // means the same in both.
    const bool signedWords = !old_ || year >= 2018;
    podepsalGroup_->addOption(signedWords ? QStringLiteral("učinil") : QStringLiteral("podepsal"));
    podepsalGroup_->addOption(signedWords ? QStringLiteral("neučinil") : QStringLiteral("nepodepsal"));
    // Set before the signals are connected. A change reported here would call podepsal() while
    // roko_ and mesiceo_ are still null.
    podepsalGroup_->setValue(f_.podepsal);
    celyRok_ = new vq_optiongroup(Qt::Vertical, page);
    celyRok_->addOption(QStringLiteral("na zdaňovací období"));
    celyRok_->addOption(QStringLiteral("na tyto měsíce:"));
    celyRok_->setValue(f_.cely_rok);
    roko_ = new vq_tbox(page);
    roko_->setObjectName(QStringLiteral("tx_roko"));
    // With a mask Qt reports the end of editing only when all four digits are there, so leaving
    // the box with 20 typed keeps the former tx_roko.
    roko_->setInputMask(QStringLiteral("9999"));
    roko_->setFixedWidth(60);
    roko_->setText(f_.tx_roko);
    // This box is bound by hand and has no entry in shows_, so prepocet() does not refresh it.
    connect(roko_, &QLineEdit::editingFinished, this, [this] { f_.tx_roko = roko_->text(); });
    mesiceo_ = text(QStringLiteral("tx_mesiceo"), f_.tx_mesiceo);
    // The figure is stored first, as podepsal() reads the choice from f_ and not from the group.
    connect(podepsalGroup_, &vq_optiongroup::valueChanged, this, [this](int v) {
        f_.podepsal = v;
        podepsal();
    });
    connect(celyRok_, &vq_optiongroup::valueChanged, this, [this](int v) {
        f_.cely_rok = v;
        podepsal();
    });
    // The choice spans two grid rows so that each option has its own box beside it: the year next
    // to the whole period, the months next to the listed months.
    auto* period = new QWidget(page);
    auto* pg = new QGridLayout(period);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(celyRok_, 0, 0, 2, 1);
    pg->addWidget(roko_, 0, 1);
    pg->addWidget(mesiceo_, 1, 1);
    r.wide(line(page, {label(QStringLiteral("Poplatník"), page), podepsalGroup_, label(QStringLiteral("prohlášení"), page),
                       period}));
    // r.row is now the first unused row; giving it the stretch keeps the filled rows together at
    // the top.
    grid->setRowStretch(r.row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Builds the children, the reliefs, the annual settlement and the reductions of the base. Row
// numbers run in n, because the rows present depend on the year. Creates grid_ without columns;
// Init fills them in once this returns.
QWidget* fmpotvrz_dp::page2()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    Rows r{grid};
    const int year = f_.qrok;
    // Whole amounts without decimals. None of them feeds the totals of page 1, so none recomputes.
    const auto whole = [this](const char* n, Decimal& v, int digits = 6) {
        return amount(QString::fromLatin1(n), v, digits, 0, false);
    };
    // Dates are written on every change and not on leaving the box. d must be a field of f_, since
    // the handler refers to it long after this call.
    const auto date = [this, page](const char* name, QDate& d) {
        auto* b = new vq_datum(page);
        b->setObjectName(QString::fromLatin1(name));
        b->setDate(d);
        connect(b, &vq_datum::dateChanged, this, [&d](const QDate& v) { d = v; });
        return b;
    };
    const bool school = old_ || year <= 2023;
    // n is the number of the next row. 2019 has two rows here and goes on 16 children, 17
    // disability, 18 school, 19 settlement, 20 premiums; 2023 runs 11 to 15. 2024 has no school
    // row and ends at 14. The tab captions in Init state these ranges and must change along with
    // the rows.
    int n = old_ ? 14 : 11;
    if (old_) {
        r.add(page, QStringLiteral("14. Solidání zvýšení daně v měsících:"), text(QStringLiteral("tx_solid"), f_.tx_solid));
        // Row 15 has two meanings: the months of the taxpayer's credit up to 2014, the life
        // insurance contribution from 2015 to 2020. From 2021 that contribution is on page 1,
        // under the same name tx_zivpoj.
        if (oldest_)
            r.add(page, QStringLiteral("15. Sleva na poplatníka poskytnuta v měsících:"),
                  text(QStringLiteral("tx_sleva"), f_.tx_sleva));
        else
            r.add(page, QStringLiteral("15. Příspěvek zaměstnavatele na soukromé živ.poj. (§6 odst.9 písm.p) bod3.:"),
                  amount(QStringLiteral("tx_zivpoj"), f_.tx_zivpoj, 7, 2, false));
        n = 16;
    }
    grid_ = new vq_grid(app().vq.get(), page);
    grid_->setMinimumHeight(130);
    if (oldest_) {
        r.add(page, QStringLiteral("16. Děti uplatňované jako vyživované:"), nullptr);
    } else {
        r.add(page, QString::number(n) + (old_ ? QStringLiteral(". Děti uplatňované") : QStringLiteral(". Děti uplatňované¨")),
              nullptr);
        r.add(page, QStringLiteral("jako vyživované:"), nullptr);
    }
    r.wide(grid_);
    // Counts the children row, whose caption used n without raising it.
    ++n;
    r.add(page, QString::number(n++) + QStringLiteral(". Invalidita uplatněná jako sleva na dani:"),
          text(QStringLiteral("obd_ztpp"), f_.obd_ztpp), text(QStringLiteral("pop_ztpp"), f_.pop_ztpp));
    if (school)
        r.add(page, QString::number(n++) + QStringLiteral(". Příprava na povolání - škola:"),
              text(QStringLiteral("obd_sk"), f_.obd_sk), text(QStringLiteral("pop_sk"), f_.pop_sk));
    auto* vol = new vq_optiongroup(Qt::Horizontal, page);
    // Click focus takes the radio buttons out of the Tab order; they are still chosen with the
    // mouse.
    for (QRadioButton* o : {vol->addOption(QStringLiteral("bylo provedeno")), vol->addOption(QStringLiteral("nebylo provedeno"))})
        o->setFocusPolicy(Qt::ClickFocus);
    vol->setValue(f_.vol_zuctovani);
    connect(vol, &vq_optiongroup::valueChanged, this, [this](int v) { f_.vol_zuctovani = v; });
    r.add(page, QString::number(n++) + QStringLiteral(". Zúčtování záloh:"), vol);
    // From 2025 the refund and the bonus have no date. The date boxes are then not created at all,
    // so the figures keep the dates they came with.
    const bool dates = year <= 2024;
    r.add(page, QStringLiteral("Přeplatek na dani:"), whole("preplatek", f_.preplatek),
          dates ? line(page, {label(QStringLiteral("vrácen dne:"), page), date("pr_dne", f_.pr_dne)}) : nullptr);
    r.add(page, QStringLiteral("Doplatek bonusu:"), whole("bonus", f_.bonus),
          dates ? line(page, {label(QStringLiteral("vyplacen dne:"), page), date("bon_dne", f_.bon_dne)}) : nullptr);
    r.add(page, QStringLiteral("z toho přeplatek na DP po slevě:"), whole("prepl_kon", f_.prepl_kon));
    r.add(page, QStringLiteral("z toho doplatek na bonusu:"), whole("dopl_kon", f_.dopl_kon));
    const QString premiums = old_ && year <= 2017
                                 ? QStringLiteral(". Úhrn pojistného podle §38j odst.10, který je povinen platit poplatník "
                                                  "uvedený v §2 odst.3:")
                                 : QStringLiteral(". Úhrn pojistného podle §38j odst.10 zákona, který je povinen platit  "
                                                  "daňový nerezident ČR:");
    r.add(page, QString::number(n++) + premiums, whole("radek18", f_.radek18, 7));

    // The reductions of the base in the annual settlement.
    if (year >= 2020 && year <= 2023) {
        r.wide(label(QStringLiteral("V rámci roč. zúčtování záloh byl základ daně snížen o částku ve výši:"), page));
        r.add(page, QString(), whole("zakl_sn_15_5", f_.zakl_sn_15_5), label(QStringLiteral("podle § 15 odst. 5 zákona"), page));
        r.add(page, QStringLiteral("a částku ve výši:"), whole("zakl_sn_15_6", f_.zakl_sn_15_6),
              label(QStringLiteral("podle § 15 odst. 6 zákona"), page));
    } else if (year == 2024) {
        r.wide(label(QStringLiteral("V rámci roč. zúčtování záloh byl základ daně snížen o částku ve výši:"), page));
        // The pointers lead to fields of f_, so the bindings made in the loop stay valid after
        // this local array is gone.
        const std::pair<const char*, Decimal*> boxes[] = {{"zakl_sn_15_a", &f_.zakl_sn_15_a}, {"zakl_sn_15_b", &f_.zakl_sn_15_b},
                                                          {"zakl_sn_15_c", &f_.zakl_sn_15_c}, {"zakl_sn_15_d", &f_.zakl_sn_15_d},
                                                          {"zakl_sn_15_e", &f_.zakl_sn_15_e}};
        // Runs from a to e in step with the array, so the order of the entries decides which
        // letter a box gets. The first row has no caption, as the line above it already leads in.
        char letter = 'a';
        for (const auto& [name, value] : boxes) {
            r.add(page, letter == 'a' ? QString() : QStringLiteral("a částku ve výši:"), whole(name, *value),
                  label(QStringLiteral("podle § 15a písm. %1) zákona").arg(QLatin1Char(letter)), page));
            ++letter;
        }
        r.wide(label(QStringLiteral("( v souladu s § 15 odst. 5 a 6 zákona)"), page));
    } else if (year >= 2025) {
        r.wide(label(QStringLiteral("V rámci roč. zúčtování záloh byl základ daně snížen  o příspěvek poplatníka na"), page));
        const std::pair<const char*, Decimal*> boxes[] = {{"zakl_sn_15_a", &f_.zakl_sn_15_a}, {"zakl_sn_15_b", &f_.zakl_sn_15_b},
                                                          {"zakl_sn_15_c", &f_.zakl_sn_15_c}, {"zakl_sn_15_d", &f_.zakl_sn_15_d},
                                                          {"zakl_sn_15_e", &f_.zakl_sn_15_e}};
        // Matched to boxes by index: products[3], the life insurance, belongs to zakl_sn_15_d.
        // Both lists need the same order and five entries, which the loop count relies on.
        const char* products[] = {"penzijní připojištění se stat. příspěvkem", "doplňkové penzijní spoření",
                                  "penzijní pojištění u instit. penzijního pojištění", "soukromé životní pojištění",
                                  "dlouhodobý investiční produkt"};
        for (int i = 0; i < 5; ++i)
            r.add(page, QString::fromUtf8(products[i]) + QStringLiteral(" ve výši"), whole(boxes[i].first, *boxes[i].second));
    }
    grid->setRowStretch(r.row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Builds the whole window in a fixed order: head, page1(), page2(), grid columns, buttons,
// layouts, then podepsal(). The columns need the grid from page2(), and podepsal() needs the
// controls from page1(). The parameters are not used.
bool fmpotvrz_dp::Init(const QList<Value>&)
{
    DataSession& s = session();
    QString name, number;
    // With no PRAC area, or with the area at its end, name and number stay empty and the dialog
    // still opens. Otherwise the current record is taken, so the caller has to position it.
    if (WorkArea* prac = s.area(QStringLiteral("PRAC")); prac && !prac->eof()) {
        name = prac->value(u"CPRI").value_or(Value()).text().trimmed() + QLatin1Char(' ')
               + prac->value(u"CJME").value_or(Value()).text().trimmed();
        number = QString::number(prac->value(u"CCIS").value_or(Value()).number().toInt64());
    }
    auto* jmeno = new vq_tbox(this);
    jmeno->setObjectName(QStringLiteral("jmeno"));
    jmeno->setText(name);
    jmeno->setReadOnly(true);
    jmeno->setFocusPolicy(Qt::NoFocus);
    jmeno->setMinimumWidth(260);
    auto* cislo = new vq_tbox(this);
    cislo->setObjectName(QStringLiteral("cislo"));
    cislo->setText(number);
    cislo->setReadOnly(true);
    cislo->setFocusPolicy(Qt::NoFocus);
    cislo->setFixedWidth(110);  // the employee number has ten digits
    const int year = edition(f_.qrok);
    // The form number follows from the year: 2013 gives Vzor 21 and 2025 gives Vzor 33. Later
    // years repeat 33 (2025) because of edition().
    auto* vzor = label(QStringLiteral("Vzor %1 (%2)").arg(year - 1992).arg(year), this);
    QFont bold = vzor->font();
    bold.setBold(true);
    vzor->setFont(bold);

    pages_ = new vq_pageframe(this);
    // page1() runs before page2(), and both before the code below that uses grid_.
    pages_->addTab(page1(), oldest_ ? QStringLiteral("Řádky 1-11")
                                    : (old_ ? QStringLiteral("Řádky 1-13") : QStringLiteral("Řádky 1-10")));
    pages_->addTab(page2(), old_ ? QStringLiteral("Řádky 14-20")
                                 : (f_.qrok <= 2023 ? QStringLiteral("Řádky 11-15") : QStringLiteral("Řádky 11-14")));

    if (WorkArea* d = s.area(QStringLiteral("DETIP"))) {
        d->goTop();
        grid_->setRecordSource(d);
        // Up to 2014 a child is the claim's months and the name with the birth number.
        struct Column {
            const char *source, *caption;
            int width;
        };
        // The captions hold accented letters and are decoded as UTF-8 below; the sources are plain
        // field names. The oldest form puts the name and birth number in one wide column, the
        // later ones split them and add the months by child order.
        const std::vector<Column> cols =
            oldest_ ? std::vector<Column>{{"dobd", "Od-do", 80}, {"djme", "Jméno - rodné číslo", 500}}
                    : std::vector<Column>{{"djme", "Jméno a příjmení", 220}, {"drodc", "Rodné číslo", 100},
                                          {"dobdztp", "ZTP/P", 80},           {"dobd1", "1.dítě", 80},
                                          {"dobd2", "2.dítě", 80},            {"dobd3", "3.dítě", 80}};
        grid_->setColumnCount(int(cols.size()));
        for (size_t i = 0; i < cols.size(); ++i) {
            GridColumn c;
            c.source = QStringLiteral("detip.") + QString::fromLatin1(cols[i].source);
            c.caption = QString::fromUtf8(cols[i].caption);
            c.width = cols[i].width;
            c.alignment = 0;
            // Grid columns count from 1, the list from 0.
            grid_->setColumn(int(i) + 1, c);
        }
    }

    tisk_ = new vq_commandbutton(QStringLiteral(" Tisk"), this);
    konec_ = new vq_commandbutton(QStringLiteral(" Konec"), this);
    // Buttons in a dialog are auto-default in Qt, so Enter in an amount box would otherwise press
    // Tisk.
    for (QPushButton* b : {tisk_, konec_})
        b->setAutoDefault(false);
    connect(tisk_, &QPushButton::clicked, this, [this] { tisk(); });
    // Closing does not take anything back: the figures keep all that was entered, as with Escape.
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);

    auto* head = new QHBoxLayout;
    head->addWidget(jmeno);
    head->addWidget(cislo);
    head->addStretch(1);
    head->addWidget(vzor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(konec_);
    auto* root = new QVBoxLayout(this);
    root->addLayout(head);
    root->addWidget(pages_, 1);
    root->addLayout(buttons);
    // Brings the boxes in line with the loaded figures, since the groups got their values before
    // their signals were connected.
    podepsal();
    // Each dimension takes the larger value: a hint of 900 by 500 opens at 900 by 560.
    resize(sizeHint().expandedTo(QSize(820, 560)));
    return true;
}

// Value 1 of f_.podepsal means the declaration was made. With cely_rok 2 the months can then be
// edited and the year cannot; with podepsal 2 all three controls are off. Switching off clears
// nothing, so the entered year and months come back when the choice is reversed.
void fmpotvrz_dp::podepsal()
{
    const bool made = f_.podepsal == 1;
    celyRok_->setEnabled(made);
    roko_->setEnabled(made && f_.cely_rok == 1);
    mesiceo_->setEnabled(made && f_.cely_rok == 2);
}

// Computes first and shows afterwards, so the boxes get the new totals. All registered boxes are
// refreshed, on both pages, not just the totals.
void fmpotvrz_dp::prepocet()
{
    f_.prepocet();
    for (const auto& show : shows_)
        show();
}

void fmpotvrz_dp::tisk()
{
    // The box being typed in hands its value first (a click on the button leaves it).
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        emit box->editingFinished();
    // By now the last typed amount is in f_ and, if it feeds a total, prepocet() has already run,
    // so the print matches the screen.
    tiskPotvrzeniDp(app(), session(), f_);
    if (grid_)
        grid_->refresh();
}

// The returned function keeps app by reference and parent as a pointer, so both must outlive it.
// Each call builds a fresh dialog on the stack; the result of run() is ignored, and the caller
// finds the edits in figures.
IncomeDialogRunner fmpotvrzDpRunner(AppState& app, QWidget* parent)
{
    return [&app, parent](IncomeFigures& figures) {
        fmpotvrz_dp dialog(app, figures, parent);
        dialog.run();
    };
}

}  // namespace dufo::certificates

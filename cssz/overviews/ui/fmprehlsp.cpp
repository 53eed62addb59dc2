/*
 * Shows the computed values of one SpHodnoty in read-only boxes and lets the user change just the
 * fill date. The constructor picks the layout from h.rok, formats the values into boxes and
 * registers them by name in boxes_, which shown() searches. radekDatumu, shared with the
 * completion dialogs of the older years, adds the date and the buttons and writes a changed date
 * straight into the caller's variable, so h must outlive the dialog. runFmprehlsp sets the shared
 * data session before it builds and runs the dialog; overviewWindows declares both layouts on
 * sample values and appends the older windows.
 */
#include "cssz/overviews/ui/fmprehlsp.h"

#include "cssz/overviews/ui/declarations.h"
#include "cssz/overviews/ui/fmprehlsp_old.h"
#include "forms/ui/screen_stage.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

const QString kCastka = QStringLiteral("99 999 999.99");
const QString kPocet = QStringLiteral("9999");

}  // namespace

fmprehlsp::fmprehlsp(AppState& app, SpHodnoty& h, QWidget* parent) : frmmodal(app, parent), h_(h)
{
    const bool y2025 = h.rok >= 2025;
    setWindowTitle(QStringLiteral("Doplnění údajů pro tisk přehledu..."));
    auto* l = new QVBoxLayout(this);

    // The text is formatted once, while the dialog is being built, so a later change of h does not
    // reach the box. The name is the key for shown(), which returns the first match, so it has to
    // be unique within the dialog.
    const auto value = [this](QWidget* parent, const QString& name, const Decimal& d, const QString& mask) {
        auto* box = new vq_tbox(parent);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        box->setText(rt::transform(Value(d), mask));
        // The count boxes get the width of a full amount too, so that all boxes of a grid line up;
        // equal minimum and maximum widths keep the layout from stretching them.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("99 999 999,99")) + 16);
        box->setMaximumWidth(box->minimumWidth());
        boxes_.push_back({name, box});
        return box;
    };
    // The rows carry pointers to the values, and these are read here at once. r rises only with
    // the second addWidget, so a caption and its box share one row.
    const auto grid = [&](QWidget* parent, const QList<std::tuple<QString, QString, const Decimal*, QString>>& rows) {
        auto* g = new QGridLayout(parent);
        int r = 0;
        for (const auto& [caption, name, d, mask] : rows) {
            g->addWidget(new QLabel(caption, parent), r, 0);
            g->addWidget(value(parent, name, *d, mask), r++, 1, Qt::AlignRight);
        }
        g->setColumnStretch(0, 1);
        return g;
    };
    const auto group = [&](const QString& title, const QList<std::tuple<QString, QString, const Decimal*, QString>>& rows) {
        auto* box = new QGroupBox(title, this);
        grid(box, rows);
        l->addWidget(box);
    };

    auto* top = new QWidget(this);
    if (y2025) {
        grid(top, {{QStringLiteral("A. Úhrn vyměřovacých základů zaměstnavatele 24.8 %"), "sp23_01", &h.sp23_01, kCastka},
                   {QStringLiteral("z toho pojistné za zaměstnavatele"), "sp23_02", &h.sp23_02, kCastka},
                   {QStringLiteral("B. Úhrn vyměřovacých základů zaměstnavatele 28.8 %"), "sp23_03", &h.sp23_03, kCastka},
                   {QStringLiteral("z toho pojistné za zaměstnavatele"), "sp23_04", &h.sp23_04, kCastka},
                   {QStringLiteral("C. Úhrn vyměřovacých základů zaměstnavatele 26.8 %"), "sp25_03", &h.sp25_03, kCastka},
                   {QStringLiteral("z toho pojistné za zaměstnavatele"), "sp25_04", &h.sp25_04, kCastka},
                   {QStringLiteral("Pojistné za zaměstnavatele celkem "), "sp23_05", &h.sp23_05, kCastka},
                   {QStringLiteral("Pojistné za zaměstnance"), "sp23_06", &h.sp23_06, kCastka},
                   {QStringLiteral("Pojistné celkem:"), "sp23_07", &h.sp23_07, kCastka}});
        l->addWidget(top);
        group(QStringLiteral("Slevy na pojistném zaměstnavatel 5%"),
              {{QStringLiteral("Počet zaměstnanců"), "sp23_08", &h.sp23_08, kPocet},
               {QStringLiteral("Úhrn vyměřovacých základů zaměstnavatele"), "sp23_09", &h.sp23_09, kCastka},
               {QStringLiteral("Sleva na pojistném"), "sp23_10", &h.sp23_10, kCastka}});
        group(QStringLiteral("Slevy na pojistném zaměstnanec 6.5%"),
              {{QStringLiteral("Počet zaměstnanců"), "sp25_08", &h.sp25_08, kPocet},
               {QStringLiteral("Úhrn vyměřovacých základů zaměstnanec"), "sp25_09", &h.sp25_09, kCastka},
               {QStringLiteral("Sleva na pojistném"), "sp25_10", &h.sp25_10, kCastka}});
    } else {
        grid(top, {{QStringLiteral("1. Úhrn vyměřovacých základů zam., kteří nejsou zdr. záchranaři nebo čl. HZS"), "sp23_01", &h.sp23_01, kCastka},
                   {QStringLiteral("2. z toho pojistné za zamestnavatele"), "sp23_02", &h.sp23_02, kCastka},
                   {QStringLiteral("3. Úhrn vyměřovacých základů zam., kteří jsou zdr. záchranaři nebo čl. HZS"), "sp23_03", &h.sp23_03, kCastka},
                   {QStringLiteral("4. z toho pojistné za zaměstnavatele"), "sp23_04", &h.sp23_04, kCastka},
                   {QStringLiteral("5. Pojistné za zamestnavatele celkem (řádek 2 + řádek 4)"), "sp23_05", &h.sp23_05, kCastka},
                   {QStringLiteral("6. Pojistné za zaměstnance"), "sp23_06", &h.sp23_06, kCastka},
                   {QStringLiteral("7. Pojistné celkem (řádek 5 + řádek 6)"), "sp23_07", &h.sp23_07, kCastka}});
        l->addWidget(top);
        group(QStringLiteral("Slevy na pojistném"),
              {{QStringLiteral("8. Počet zaměstnanců"), "sp23_08", &h.sp23_08, kPocet},
               {QStringLiteral("9. Úhrn vyměřovacých základů zaměstnanců"), "sp23_09", &h.sp23_09, kCastka},
               {QStringLiteral("10. Sleva na pojistném"), "sp23_10", &h.sp23_10, kCastka}});
    }
    // Common to both layouts, hence after the branch. The difference named in the caption arrives
    // ready in sp23_11 and is not calculated here.
    group(QStringLiteral("Pojistné k úhradě"),
          {{QStringLiteral("11. Rozdíl mezi pojist. celkem a slevou na pojistném (řádek 7 - řádek 10)"), "sp23_11", &h.sp23_11, kCastka}});

    datum_ = radekDatumu(*this, *l, h.sp23_datum, volba_, buttons_);
}

// Hands back the date box as the result and the button pair through `buttons`. The change handler
// keeps a reference to `datum`, so the variable must live as long as the dialog.
vq_datum* radekDatumu(QDialog& dialog, QBoxLayout& layout, QDate& datum, int& volba, ano_ne*& buttons)
{
    auto* dateRow = new QHBoxLayout();
    dateRow->addWidget(new QLabel(QStringLiteral("Datum vyplnění:"), &dialog));
    auto* box = new vq_datum(&dialog);
    // The date is set before the handler is connected, so showing the initial value does not write
    // to `datum`.
    box->setDate(datum);
    dateRow->addWidget(box);
    dateRow->addStretch(1);
    buttons = new ano_ne(volba, &dialog);
    buttons->tisk->setIcon(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton));
    buttons->konec->setIcon(dialog.style()->standardIcon(QStyle::SP_DialogCancelButton));
    dateRow->addWidget(buttons);
    layout.addLayout(dateRow);
    // The date typed stays whichever way the dialog closes.
    QObject::connect(box, &vq_datum::dateChanged, &dialog, [&datum](const QDate& d) { datum = d; });
    return box;
}

// The name must match exactly; an unknown one, or one of the other year's layout, gives a null
// string instead of an error.
QString fmprehlsp::shown(const QString& name) const
{
    for (const auto& [n, box] : boxes_)
        if (n == name)
            return box->text();
    return {};
}

// The result of run() is not passed on, so the caller cannot tell from here which button was
// pressed; what it gets back is the date in h.
void runFmprehlsp(AppState& app, int session, SpHodnoty& h)
{
    app.shared_datasession = session;
    fmprehlsp dialog(app, h);
    dialog.run();
}

namespace {

// The dialog keeps a reference to the values, so they are static. Each layout has its own object,
// which lets both pictures be open together; a further call for the same layout resets its object.
SpHodnoty& sample(int rok)
{
    static SpHodnoty h25, h23;
    SpHodnoty& h = rok >= 2025 ? h25 : h23;
    h = SpHodnoty{};
    h.rok = rok;
    h.sp23_01 = 1254300;
    // 24.8 % of 1 254 300 is 311 066.40, rounded up to 311 067.
    h.sp23_02 = 311067;
    h.sp23_03 = 86000;
    h.sp23_04 = rok >= 2025 ? 24768 : 23048;
    if (rok >= 2025) {
        h.sp25_03 = 42000;
        h.sp25_04 = 11256;
        h.sp25_08 = 3;
        h.sp25_09 = 61500;
        h.sp25_10 = 3998;
    }
    // The totals follow from the lines above: for 2025 it is 311 067 + 24 768 + 11 256 = 347 091.
    // For 2024 sp25_04 was not filled, which leaves 311 067 + 23 048 = 334 115.
    h.sp23_05 = h.sp23_02 + h.sp23_04 + h.sp25_04;
    h.sp23_06 = 96157;
    h.sp23_07 = h.sp23_05 + h.sp23_06;
    h.sp23_08 = 2;
    h.sp23_09 = 20002;
    h.sp23_10 = 1001;
    // For 2025 the total 443 248 less the discounts 1 001 and 3 998 gives 438 249.
    h.sp23_11 = h.sp23_07 - h.sp23_10 - h.sp25_10;
    h.sp23_datum = QDate(2025, 4, 8);
    return h;
}

}  // namespace

forms::WindowDeclarations overviewWindows()
{
    // The inner function copies rok because it runs long after this call has returned; the sample
    // and the dialog are created when a picture is asked for, not when it is declared.
    const auto picture = [](int rok) {
        return [rok](forms::ScreenStage& s) -> QWidget* {
            return forms::showPrepared(s.own(new fmprehlsp(s.app(), sample(rok), &s.mainWindow())));
        };
    };
    forms::WindowDeclarations all{forms::pictures(QStringLiteral("fmprehlsp25"), picture(2025)),
                                  forms::pictures(QStringLiteral("fmprehlsp23"), picture(2024))};
    forms::append(all, oldOverviewWindows());
    return all;
}

}  // namespace dufo::cssz

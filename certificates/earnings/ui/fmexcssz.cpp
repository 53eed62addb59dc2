/*
 * Builds the garnishment dialog and prints from it. Init lays out controls bound to the caller's
 * CsszValues, then naplnSrazky copies rows of POTV_CSSZ into srazky_ and showTable writes that
 * array into the grid. From then on an edit travels the other way, through cellEdited into
 * srazky_, and print lets the layout read the array through srazka. srazky_ is therefore the state
 * that counts, and the grid is its display; loading_ keeps the program's own writes to the grid
 * from coming back as edits.
 */
#include "certificates/earnings/ui/fmexcssz.h"

#include "certificates/earnings/ui/dialog_parts.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dufo::certificates {

namespace {

// The defaults suit the amounts in crowns; a whole number such as the period passes its own width
// and 0 decimals.
rec::Field<CsszValues, Decimal> field(Decimal CsszValues::*member, const char* name, int width = 12, int decimals = 2)
{
    return {member, name, nullptr, 0, 'N', width, decimals, 0};
}

// The columns 2 to 10 of the claim table: heading, the field of POTV_CSSZ, the mask of a number.
struct Column {
    // Entry i describes grid column i and column i + 1 of srazky_, whose column 0 holds the row
    // number. ZBYVA, for example, is entry 1, grid column 1 and srazky_ column 2. Reordering the
    // entries also means changing the column numbers tested in naplnSrazky, showTable and
    // cellEdited.
    const char* heading;
    const char16_t* field;
    const char* mask;
    // Limit in characters for typed text. It is 0 for the two amounts, which cellEdited parses as
    // numbers without consulting it.
    int maxLength;
};
// The last entry has no table field: the clerk types that column, and naplnSrazky stops before it,
// so the null pointer is not read.
const Column kCells[] = {
    {"Typ exekuce\n(přednostní,nepřednostní,\nInsolvenční řízení)", u"TYP_E", "", 20},
    {"Na exekuci\nzbývá srazit:", u"ZBYVA", "9 999 999", 0},
    {"Dosud na exekuci\nsrazěno", u"SRAZENO", "999 999", 0},
    {"Číslo účtu", u"UCET", "", 60},
    {"Oprávněný", u"OPRAV", "", 40},
    {"Doručeno", u"DORUCENO", "99.99.9999", 10},
    {"Číslo jednací", u"CISLO_J", "", 30},
    {"Var.symbol", u"VS", "", 60},
    {"Právní moc\nano - ne\ndatum", nullptr, "99.99.9999", 10},
};

// The value's own type decides the format, not the column. A date ignores the mask and an invalid
// one shows as empty; a number without a mask is shown as a whole number.
QString cellText(const Value& v, const char* mask)
{
    if (v.type() == Value::Type::Date)
        return v.date().isValid() ? v.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    if (v.type() == Value::Type::Number || v.type() == Value::Type::Integer) {
        if (*mask)
            return shownNumber(v.number(), QString::fromLatin1(mask));
        return QString::number(v.number().toInt64());
    }
    return v.text().trimmed();
}

}  // namespace

fmexcssz::fmexcssz(AppState& app, CsszValues& values, QWidget* parent) : frmmodal(app, parent), values_(values)
{
    setWindowTitle(QStringLiteral("Doplňující údaje pro potvrzení exekuce CSSZ"));
    setObjectName(QStringLiteral("fmexcssz"));
}

// Changes only srazky_, not the grid, so showTable has to follow for the new rows to be seen.
// Calling it again discards what the clerk has typed.
int fmexcssz::naplnSrazky()
{
    for (int r = 0; r < kRows; ++r) {
        // All ten rows are reset first, so rows beyond the end of POTV_CSSZ print with their
        // number, zero amounts and empty texts, and nothing stays from an earlier fill.
        srazky_[size_t(r)][0] = Value(r + 1);
        for (int c = 1; c < kColumns; ++c)
            srazky_[size_t(r)][size_t(c)] = (c == 2 || c == 3) ? Value(Decimal(0)) : Value(QString());
    }
    int filled = 0;
    WorkArea* potv = session().area(QStringLiteral("POTV_CSSZ"));
    // The loop ends at the tenth row even when the table has more, which keeps filled a valid
    // index into srazky_. A missing or empty table gives 0 rows.
    for (bool more = potv && potv->goTop(); more && !potv->eof() && filled < kRows; more = potv->skip(1)) {
        auto& row = srazky_[size_t(filled)];
        // The bound is 8: entries 0 to 7 of kCells go to columns 1 to 8, and column 9, the date of
        // legal force, keeps its empty text.
        for (int c = 0; c < kColumns - 2; ++c) {
            Value v = potv->value(QStringView(kCells[c].field)).value_or(Value());
            if (v.type() == Value::Type::Text)
                v = Value(v.text().trimmed());
            row[size_t(c + 1)] = v;
        }
        ++filled;
    }
    // The loop has moved the row pointer, so the table is put back on its first row.
    if (potv)
        potv->goTop();
    if (filled > 0 && announce)
        app().vq->info(QStringLiteral("Pracovníkovi se sráží ze mzdy na základě rozhodnutí (EXEKUCE)\n"
                                      "Prosím zkontrolujte údaje podle trvalých srážek - sestava zobrazuje pouze 10 záznamů"),
                       app().msgcap);
    return filled;
}

Value fmexcssz::srazka(int row, int column) const
{
    // Positions outside the table give a null Value, including the 0 that toInt returns for a part
    // of a property name that is not a number.
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        return Value();
    return srazky_[size_t(row - 1)][size_t(column - 1)];
}

bool fmexcssz::Init(const QList<Value>&)
{
    RecordControls& c = controls_;
    CsszValues& v = values_;
    auto* g = new QGridLayout;
    // Setting the stretch of column 5 widens the still empty grid to six columns. It has to
    // precede employeeBoxes, which spans the columns it finds.
    g->setColumnStretch(5, 1);
    person_ = employeeBoxes(this, g, 0, session());

    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    const auto pracValue = [prac](const char16_t* name) {
        return prac && !prac->eof() ? prac->value(QStringView(name)).value_or(Value()) : Value();
    };
    g->addWidget(rightCaption(QStringLiteral("Období:"), this), 1, 0);
    obdobi_ = c.number(this, v, field(&CsszValues::pom_obd_cssz, "POM_OBD", 6, 0), QStringLiteral("999999"));
    obdobi_->setFixedWidth(70);
    g->addWidget(obdobi_, 1, 1);
    g->addWidget(rightCaption(QStringLiteral("Provedená srážka:"), this), 1, 2);
    QWidget* castka = c.number(this, v, field(&CsszValues::qcastka, "QCASTKA"), QStringLiteral("99 999 999.99"));
    castka->setFixedWidth(110);
    g->addWidget(castka, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Kč"), this), 1, 4);

    g->addWidget(rightCaption(QStringLiteral("Rodinný stav:"), this), 2, 0);
    // This box and the one for the number of persons are filled by hand from PRAC and are not
    // bound to values_, so they are display only.
    auto* stav = new vq_tbox(this);
    stav->setText(pracValue(u"CSTAV").text().trimmed());
    stav->setReadOnly(true);
    stav->setFixedWidth(150);
    g->addWidget(stav, 2, 1, 1, 2, Qt::AlignLeft);
    auto* osoby = new QHBoxLayout;
    osoby->addWidget(new QLabel(QStringLiteral("Další vyživované osoby (počet nezaopatřených dětí, které vyživuje ):"), this));
    auto* poc = new vq_tbox(this);
    poc->setText(QString::number(pracValue(u"POC_OSOB").number().toInt64()));
    poc->setReadOnly(true);
    poc->setAlignment(Qt::AlignRight);
    poc->setFixedWidth(40);
    osoby->addWidget(poc);
    osoby->addStretch(1);
    g->addLayout(osoby, 3, 0, 1, 6);
    g->addWidget(rightCaption(QStringLiteral("Celková nezabavitelná částka:"), this), 4, 0, 1, 2);
    nezabav_ = c.number(this, v, field(&CsszValues::qnezabav, "QNEZABAV"), QStringLiteral("99 999 999.99"));
    // The amount is shown from the hand-over values and cannot be changed here, unlike the amounts
    // on the lines below the claim table.
    c.setReadOnly(nezabav_, true);
    nezabav_->setFixedWidth(110);
    auto* nezabavLine = new QHBoxLayout;
    nezabavLine->addWidget(nezabav_);
    nezabavLine->addWidget(new QLabel(QStringLiteral("Kč"), this));
    nezabavLine->addStretch(1);
    g->addLayout(nezabavLine, 4, 2, 1, 3);

    // the claim table
    g->addWidget(new QLabel(QStringLiteral("Pohledávky:"), this), 5, 0, 1, 6);
    // One column fewer than srazky_, because the row number appears in the vertical header
    // instead.
    table_ = new QTableWidget(kRows, kColumns - 1, this);
    QStringList headings, rows;
    for (const Column& col : kCells)
        headings << QString::fromUtf8(col.heading);
    for (int r = 1; r <= kRows; ++r)
        rows << QStringLiteral("%1:").arg(r);
    table_->setHorizontalHeaderLabels(headings);
    table_->setVerticalHeaderLabels(rows);
    // Room for three lines of text, the most that a heading in kCells has.
    table_->horizontalHeader()->setMinimumHeight(table_->fontMetrics().height() * 3 + 8);
    const int widths[] = {185, 95, 125, 120, 150, 80, 115, 85, 80};
    for (int i = 0; i < kColumns - 1; ++i)
        table_->setColumnWidth(i, widths[i]);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Header plus ten rows at the section size set above, so that the whole table fits without
    // scrolling.
    table_->setMinimumHeight(table_->horizontalHeader()->minimumHeight() + kRows * (table_->fontMetrics().height() + 6) + 6);
    // 1035 is the sum of widths, so a changed column width has to be carried over here.
    table_->setMinimumWidth(1035 + table_->verticalHeader()->sizeHint().width() + 6);
    // Connected before the first showTable, which is why that method needs loading_.
    connect(table_, &QTableWidget::cellChanged, this, &fmexcssz::cellEdited);
    g->addWidget(table_, 6, 0, 1, 6);

    // the use of the non-garnishable amount and the attachments
    auto* mesic = new QHBoxLayout;
    mesic->addWidget(new QLabel(QStringLiteral("V měsíci"), this));
    // The box is bound straight to the text in values_, with a limit of two characters to match
    // its mask.
    vq_tbox* mes = c.text(this, v.pom_mes, 2);
    mes->setInputMask(QStringLiteral("99"));
    mes->setFixedWidth(30);
    mesic->addWidget(mes);
    mesic->addWidget(new QLabel(QStringLiteral("/"), this));
    vq_tbox* rok = c.text(this, v.pom_rok, 4);
    rok->setInputMask(QStringLiteral("9999"));
    rok->setFixedWidth(45);
    mesic->addWidget(rok);
    mesic->addWidget(new QLabel(QStringLiteral("bylo při výpočtu"), this));
    mesic->addWidget(new QLabel(QStringLiteral("uplatněno z nezabavitelné částky"), this));
    QWidget* upl = c.number(this, v, field(&CsszValues::pom_upl, "POM_UPL"), QStringLiteral("99 999 999.99"));
    upl->setFixedWidth(110);
    mesic->addWidget(upl);
    mesic->addWidget(new QLabel(QStringLiteral("Kč"), this));
    mesic->addStretch(1);
    g->addLayout(mesic, 7, 0, 1, 6);
    auto* zbytek = new QHBoxLayout;
    zbytek->addWidget(new QLabel(QStringLiteral("Zbytek (rozdíl) nezabavitelné částky"), this));
    QWidget* zach = c.number(this, v, field(&CsszValues::pom_zach, "POM_ZACH"), QStringLiteral("99 999 999.99"));
    zach->setFixedWidth(110);
    zbytek->addWidget(zach);
    zbytek->addWidget(new QLabel(QStringLiteral("Kč zachová OSSZ."), this));
    zbytek->addStretch(1);
    g->addLayout(zbytek, 8, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Přílohy: (Kopie exekučního příkazu + nab. právní moci - doložená doručenkou nebo "
                                           "ověřená razítkem a podpisem zaměstnavatele):"),
                            this),
                 9, 0, 1, 6);
    vq_tbox* popis = c.text(this, v.pom_popis, 32767);
    g->addWidget(popis, 10, 0, 1, 6);

    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    auto* konec = new vq_commandbutton(QStringLiteral("Konec"), this);
    // Escape is tied to the Konec button, so both leave the dialog through reject.
    forms::escapeClicks(*this, *konec);
    connect(tisk_, &QPushButton::clicked, this, &fmexcssz::print);
    connect(konec, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(konec);

    auto* box = new QVBoxLayout(this);
    box->addLayout(g);
    box->addLayout(buttons);
    // The bound controls exist by now, and so does table_, which showTable needs. The array is
    // filled before it is displayed.
    c.show();
    naplnSrazky();
    showTable();
    return true;
}

void fmexcssz::showTable()
{
    // setItem makes the table emit cellChanged. Without the flag each write would run cellEdited
    // and replace the stored value with one parsed back from its displayed text.
    loading_ = true;
    for (int r = 0; r < kRows; ++r)
        for (int c = 1; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cellText(srazky_[size_t(r)][size_t(c)], kCells[c - 1].mask));
            if (c == 2 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // calls do not pile up items.
            table_->setItem(r, c - 1, item);
        }
    loading_ = false;
}

void fmexcssz::cellEdited(int row, int column)
{
    if (loading_)
        return;
    // Grid columns start at the type of claim, srazky_ at the row number, hence the shift by one.
    const int c = column + 1;
    const QString typed = table_->item(row, column)->text().trimmed();
    Value& cell = srazky_[size_t(row)][size_t(c)];
    const Column& col = kCells[column];
    if (c == 2 || c == 3) {
        // Spaces are dropped and a decimal comma becomes a point, so "1 250,50" is stored as
        // 1250.50. Text that does not parse is stored as 0, which keeps the column numeric.
        cell = Value(Decimal::parse(QString(typed).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'))).value_or(Decimal(0)));
    } else if (c == 6 || c == 9) {
        const QDate d = QDate::fromString(typed, QStringLiteral("dd.MM.yyyy"));
        // Text that is not a full date is kept as text, cut to ten characters, since the last
        // column also takes a plain "ano" or "ne". "05.03.2024" becomes a date value.
        cell = d.isValid() ? Value(d) : Value(typed.left(col.maxLength));
    } else {
        cell = Value(typed.left(col.maxLength));
    }
}

void fmexcssz::print()
{
    // With reuse, an X_TiskZ that is already open is taken with the row it has. If no row can be
    // provided, nothing is printed.
    if (!onePrintRow(session(), QStringLiteral("X_TiskZ"), QStringLiteral("TISK"), 'C', 20, true))
        return;
    // The variables are taken anew at each print, and the same set serves the layout directly and
    // through in.
    auto vars = values_.variables();
    // The lambda reads the live srazky_ through this, so the object must not be used after the
    // dialog is gone. "srazky3_10", for example, gives the legal force of the third claim. Other
    // names return nullopt and are looked up in vars.
    auto in = std::make_shared<HandOverObject>(vars, [this](const QString& name) -> std::optional<Value> {
        // SRAZKY<row>_<column>
        const QString n = name.toUpper();
        if (!n.startsWith(QStringLiteral("SRAZKY")))
            return std::nullopt;
        const QStringList parts = n.mid(6).split(QLatin1Char('_'));
        if (parts.size() != 2)
            return std::nullopt;
        return srazka(parts[0].toInt(), parts[1].toInt());
    });
    print::tiskw(app(), QStringLiteral("r0potv_cssz"), {vars, in});
    // onePrintRow made X_TiskZ the current area; afterwards DOD, if open, is selected and put on
    // its first row.
    if (WorkArea* dod = session().area(QStringLiteral("DOD"))) {
        session().select(dod->slot());
        dod->goTop();
    }
}

}  // namespace dufo::certificates

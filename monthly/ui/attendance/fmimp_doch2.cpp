/*
 * Edits the company's wage component numbers, one box per entry of companyComponentFields(). The
 * constructor creates the boxes from that list and stores them in boxes_ under the field name,
 * then places them in two columns by its own tables of names. Afterwards numbers() and
 * eventFilter() find the boxes through the same map, so the field name ties the list, the tables
 * and the result together.
 */
#include "monthly/ui/attendance/fmimp_doch2.h"

#include "monthly/ui/attendance/declarations.h"

#include "monthly/attendance/import_data.h"
#include "monthly/ui/attendance/fmimp_doch1.h"
#include "forms/ui/screen_stage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::attendance {

namespace {

// Gives nullptr for an unknown name. The layout loops read the caption straight from the result,
// so the first name of each pair there must exist in companyComponentFields().
const ComponentField* fieldOf(const char* name)
{
    for (const ComponentField& f : companyComponentFields())
        if (qstrcmp(f.field, name) == 0)
            return &f;
    return nullptr;
}

}  // namespace

fmimp_doch2::fmimp_doch2(AppState& app, const QMap<QString, int>& numbers, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Oprava nastavení importu z docházky"));
    // A field without a number starts at 0. A field added to the list gets a box here, but it also
    // needs a place in one of the tables below, otherwise the box belongs to no layout.
    for (const ComponentField& f : companyComponentFields()) {
        const QString name = QString::fromLatin1(f.field);
        QLineEdit* b = componentBox(this, numbers.value(name));
        b->setObjectName(name);
        b->installEventFilter(this);
        boxes_.insert(name, b);
    }
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    const auto bold = [this](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    const auto b = [this](const char* field) { return boxes_.value(QString::fromLatin1(field)); };

    // Supplements, with the agreement workers' column beside them.
    auto* left = new QGridLayout;
    left->addWidget(bold("dohody o PP"), 0, 2);
    int row = 1;
    // Each pair is the field with the caption and, where there is one, the field for the third
    // column. D_SO is the third pair, so its box stands in row 3, column 1, with D_SO_D in column
    // 2.
    for (const auto& [field, agreement] : std::initializer_list<std::pair<const char*, const char*>>{
             {"D_ODPOL", nullptr}, {"D_NOCNI", nullptr}, {"D_SO", "D_SO_D"}, {"D_NE", "D_NE_D"}, {"D_SV", "D_SV_D"},
             {"D_SV_SO_NE", nullptr}, {"D_PRESC", nullptr}, {"D_JINNA", nullptr}, {"D_PREMIE", nullptr},
             {"D_ODMENA", nullptr}, {"D_ODMEN1", nullptr}, {"D_HMVYK", nullptr}}) {
        left->addWidget(label(fieldOf(field)->caption), row, 0);
        left->addWidget(b(field), row, 1);
        if (agreement)
            left->addWidget(b(agreement), row, 2, Qt::AlignLeft);
        // The note takes the row under D_HMVYK, which is free because that pair is the last:
        // D_HMVYK is in row 12, the note in row 13. A pair added after it would share the note's
        // row.
        if (qstrcmp(field, "D_HMVYK") == 0)
            left->addWidget(label("* pouze pokud je slm v měsíčních datech"), row + 1, 0, 1, 3);
        ++row;
    }
    // Meals: the employee's and the employer's components; then the compensations.
    auto* right = new QGridLayout;
    right->addWidget(bold("zaměstnanec"), 0, 1);
    right->addWidget(bold("zaměstnavatel"), 0, 2);
    row = 1;
    for (const auto& [field, employer] : std::initializer_list<std::pair<const char*, const char*>>{
             {"D_STRAV", "D_STRAVZ"}, {"D_STRAV1", "D_STRAVZ1"}, {"D_STR_PA", "D_STR_PAZ"}, {"D_OBED", nullptr},
             {"D_LEKAR", nullptr}, {"D_KREV", nullptr}, {"D_POHREB", nullptr}, {"D_CESTOVNE", nullptr}}) {
        right->addWidget(label(fieldOf(field)->caption), row, 0);
        right->addWidget(b(field), row, 1, Qt::AlignLeft);
        if (employer)
            right->addWidget(b(employer), row, 2, Qt::AlignLeft);
        ++row;
    }
    right->setRowStretch(row, 1);
    // Here row still counts the right column: eight pairs leave it at 9, so the left stretch falls
    // on row 14, just below the note in row 13. Changing the number of pairs on either side means
    // checking this offset.
    left->setRowStretch(row + 5, 1);

    ulozit_ = new QPushButton(QStringLiteral(" uložit"), this);
    zpet_ = new QPushButton(QStringLiteral(" zpět"), this);
    ulozit_->setAutoDefault(false);
    zpet_->setAutoDefault(false);
    // Stays empty until one of the two buttons sets its answer, which it does before closing the
    // dialog.
    vysledek = Value(QString());
    connect(ulozit_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QStringLiteral("A"));
        accept();
    });
    connect(zpet_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QStringLiteral("N"));
        reject();
    });

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ulozit_);
    buttons->addWidget(zpet_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(bold("Nastavte čísla mzdových složek (vyberte dvojklikem):"));
    box->addLayout(columns);
    box->addLayout(buttons);
}

// Returns an entry for every box, not just for the numbers passed in; an emptied box comes back as
// 0.
QMap<QString, int> fmimp_doch2::numbers() const
{
    QMap<QString, int> out;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
        out.insert(it.key(), componentOf(it.value()));
    return out;
}

bool fmimp_doch2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The field is found by comparing box pointers, since its low and high limits make up the
        // picker's range: 100 and 199 give "100-199". A match also proves that the watched object
        // is a QLineEdit, which the cast relies on.
        for (const ComponentField& f : companyComponentFields())
            if (watched == boxes_.value(QString::fromLatin1(f.field))) {
                pickComponent(*this, static_cast<QLineEdit*>(watched), QStringLiteral("%1-%2").arg(f.low).arg(f.high));
                return true;
            }
    }
    return frmmodal::eventFilter(watched, event);
}

forms::WindowDeclaration fmimp_doch2Window()
{
    return forms::pictures(QStringLiteral("fmimp_doch2"), [](forms::ScreenStage& s) {
        // Three fields get numbers here; the remaining boxes show 0.
        const QMap<QString, int> columns{
            {QStringLiteral("D_SO"), 302}, {QStringLiteral("D_PRESC"), 304}, {QStringLiteral("D_LEKAR"), 201}};
        return forms::dialogOnCompany<fmimp_doch2>(s, {}, columns);
    });
}

}  // namespace dufo::attendance

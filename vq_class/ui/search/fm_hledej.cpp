// The search dialog.
#include "vq_class/ui/search/fm_hledej.h"

#include "platform/ui/modal.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/standard_icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QValidator>

namespace dufo {

namespace {

// The runtime's mask codes position by position: "9" and "#" digits (and for "#" blanks and
// signs), "A" letters, "N" letters and digits, "X" anything, "!" anything in capitals; other
// characters of the mask stand for themselves. Beyond the mask's end anything goes.
class MaskValidator : public QValidator {
public:
    MaskValidator(QString mask, bool upper, QObject* parent) : QValidator(parent), mask_(std::move(mask)), upper_(upper) {}
    // The answer is Invalid or Acceptable, with no state between them, so a short entry passes as
    // soon as its typed part fits. Mask "99A" takes "12" and "12b" but refuses "1b", because the
    // second position must be a digit. The loop stops at the shorter of input and mask.
    State validate(QString& input, int&) const override
    {
        // Capitals are made before the positions are checked. The input comes by reference, so the
        // box shows the changed text.
        if (upper_)
            input = input.toUpper();
        for (qsizetype i = 0; i < input.size() && i < mask_.size(); ++i) {
            const QChar m = mask_.at(i);
            QChar& c = input[i];
            switch (m.unicode()) {
            case '9': if (!c.isDigit()) return Invalid; break;
            case '#': if (!c.isDigit() && c != u' ' && c != u'-' && c != u'+') return Invalid; break;
            case 'A': case 'a': if (!c.isLetter()) return Invalid; break;
            case 'N': case 'n': if (!c.isLetterOrNumber()) return Invalid; break;
            // This raises the one position it stands at, even when upper_ is off.
            case '!': c = c.toUpper(); break;
            default: break;
            }
        }
        return Acceptable;
    }

private:
    QString mask_;
    bool upper_;
};

// A number as typed: a sign, digits with blanks between groups, one decimal separator.
class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Each part of the pattern is optional because the check runs on every keystroke: an empty box
    // or a lone "-" must pass or typing could not begin. "-1 234,5" matches; "1,2,3" does not,
    // since one separator is the limit.
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression re(QStringLiteral(R"(^\s*[-+]?[0-9 ]*[.,]?[0-9]*\s*$)"));
        return re.match(input).hasMatch() ? Acceptable : Invalid;
    }
};

QIcon closeIcon(QStyle* style)
{
    QIcon icon = ui::standardIcon(style, QStyle::SP_DialogCloseButton);
    if (!icon.isNull())
        return icon;
    // The style may supply no close icon, so a red cross is painted instead. The pixmap has to be
    // filled first, as a new one starts with undefined contents.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(170, 30, 30), 2));
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
    return QIcon(pm);
}

}  // namespace

// The request is copied into request_, because showEvent and answer() still need its format and
// starting value after construction.
fm_hledej::fm_hledej(AppState& app, const search::Request& request, QWidget* parent)
    : frmmodal(app, parent),
      lblNajit(new QLabel(QStringLiteral("Najít:"), this)),
      lblHodnota(new QLabel(QStringLiteral("Hledaná hodnota:"), this)),
      txtHodnota(new QLineEdit(this)),
      cmdOdZacatku(new QPushButton(QStringLiteral("od začátku"), this)),
      cmdDalsi(new QPushButton(QStringLiteral("další"), this)),
      cmdZpet(new QPushButton(QStringLiteral("zpět"), this)),
      cmdKonec(new QPushButton(this)),
      request_(request)
{
    setWindowTitle(QStringLiteral("Hledání podle podmínky"));
    QFont bold = lblNajit->font();
    bold.setBold(true);
    lblNajit->setFont(bold);
    lblHodnota->setText(request.label);
    lblHodnota->setVisible(!request.label.isEmpty());
    lblHodnota->setBuddy(txtHodnota);

    txtHodnota->setToolTip(QStringLiteral("Vložte hledanou hodnotu"));
    cmdOdZacatku->setToolTip(QStringLiteral("Hledání od začátku k souboru směrem dolů"));
    cmdDalsi->setToolTip(QStringLiteral("Hledání od aktuální pozice dolů"));
    cmdZpet->setToolTip(QStringLiteral("Hledání od aktuální pozice směrem nahoru"));
    cmdKonec->setToolTip(QStringLiteral("Konec bez hledání"));
    cmdKonec->setIcon(closeIcon(style()));
    cmdKonec->setIconSize(QSize(16, 16));
    // With auto-default off, the focused button does not take over Enter, which stays with
    // cmdDalsi.
    for (QPushButton* b : {cmdOdZacatku, cmdDalsi, cmdZpet, cmdKonec})
        b->setAutoDefault(false);
    cmdDalsi->setDefault(true);

    const QString text = search::entryText(request.start);
    const bool upper = request.format.contains(QLatin1Char('!'));
    // The type of the starting value decides how typing is checked: dates by an input mask,
    // numbers by NumberValidator, the rest by the request's mask if it has one.
    switch (request.start.type()) {
    case Value::Type::Date:
        txtHodnota->setInputMask(QStringLiteral("00.00.0000"));
        break;
    case Value::Type::Number:
    case Value::Type::Integer:
        txtHodnota->setValidator(new NumberValidator(txtHodnota));
        // The limit is never shorter than the starting text, which setText would otherwise cut: a
        // mask of 5 characters with a text of 8 gives 8. A blank mask sets no limit.
        if (!request.mask.trimmed().isEmpty())
            txtHodnota->setMaxLength(int(std::max(request.mask.size(), text.size())));
        break;
    default:
        if (!request.mask.trimmed().isEmpty()) {
            txtHodnota->setValidator(new MaskValidator(request.mask, upper, txtHodnota));
            txtHodnota->setMaxLength(int(std::max(request.mask.size(), text.size())));
        }
        break;
    }
    txtHodnota->setText(text);
    // The width counts 12 to 40 characters at half a "W" each, plus 24 pixels. A mask of 6 is
    // raised to 12 and gives six "W" widths; one of 60 is held at 40 and gives twenty.
    const int chars = int(std::clamp<qsizetype>(std::max(request.mask.size(), text.size()), 12, 40));
    txtHodnota->setMinimumWidth(txtHodnota->fontMetrics().horizontalAdvance(QLatin1Char('W')) * chars / 2 + 24);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblNajit, 0, 0, 1, 2);
    grid->addWidget(lblHodnota, 1, 0);
    grid->addWidget(txtHodnota, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOdZacatku);
    buttons->addWidget(cmdDalsi);
    buttons->addWidget(cmdZpet);
    buttons->addStretch(1);
    buttons->addWidget(cmdKonec);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(cmdOdZacatku, &QPushButton::clicked, this, [this] { choose(search::Direction::FromTop); });
    connect(cmdDalsi, &QPushButton::clicked, this, [this] { choose(search::Direction::Next); });
    connect(cmdZpet, &QPushButton::clicked, this, [this] { choose(search::Direction::Back); });
    connect(cmdKonec, &QPushButton::clicked, this, &QDialog::reject);
    vq_nastform(*this);
}

// Format "K", in either case, selects the whole value so that typing replaces it. The selection is
// repeated from the event loop, because focus handling that follows the show event can drop the
// first one.
void fm_hledej::showEvent(QShowEvent* e)
{
    frmmodal::showEvent(e);
    txtHodnota->setFocus();
    if (request_.format.contains(QLatin1Char('K'), Qt::CaseInsensitive)) {
        txtHodnota->selectAll();
        QTimer::singleShot(0, txtHodnota, &QLineEdit::selectAll);
    }
}

// The direction is stored before accept() ends the dialog, so it is ready when answer() is asked.
void fm_hledej::choose(search::Direction d)
{
    chosen_ = d;
    accept();
}

// The direction counts only after an accepted close. The text is converted in either case, with
// the starting value passed along to entryValue.
search::Answer fm_hledej::answer() const
{
    return {result() == QDialog::Accepted ? chosen_ : std::nullopt,
            search::entryValue(txtHodnota->text(), request_.start)};
}

search::Answer QtSearchPrompt::ask(AppState& app, const search::Request& request)
{
    fm_hledej dialog(app, request);
    // The answer is read after the modal loop has ended and before the dialog on the stack is
    // destroyed.
    ui::runModal(dialog);
    return dialog.answer();
}

void ensureSearchDialog(vq_proc& vq)
{
    // One static prompt serves every service object and lives until the program ends, so the
    // stored pointer stays valid. Calling this again changes nothing once a prompt is set.
    static QtSearchPrompt prompt;
    if (!vq.hledejDialog)
        vq.hledejDialog = &prompt;
}

}  // namespace dufo

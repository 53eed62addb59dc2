// The mail window fm_mail.
#include "vq_class/ui/mail/fm_mail.h"

#include "platform/ui/modal.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "vq_class/ui/mail/fm_smtp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

// Lays out the mail window and moves the message between its boxes and data_, the object that does
// the sending. fromData() fills the boxes from data_ and toData() reads the typed fields back,
// while the two check boxes write into data_ as soon as they are toggled. run() chooses between
// sending straight from data_ and ukaz(), which shows the window modally and reports the outcome
// through sent_. mailFiles() goes the whole way for a caller: set the fields, add the files,
// run().
fm_mail::fm_mail(AppState& app, QWidget* parent) : frmmodal(app, parent), app_(app), data_(app)
{
    setObjectName(QStringLiteral("fm_mail"));
    setWindowTitle(QStringLiteral("Odeslání souboru e-mailem"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);

    to_ = new QLineEdit;
    to_->setObjectName(QStringLiteral("addr_to"));
    cc_ = new QLineEdit;
    cc_->setObjectName(QStringLiteral("addr_cc"));
    subject_ = new QLineEdit;
    subject_->setObjectName(QStringLiteral("subject"));
    text_ = new QPlainTextEdit;
    text_->setObjectName(QStringLiteral("text"));
    text_->setTabChangesFocus(true);
    text_->setMinimumHeight(90);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Komu:"), to_);
    form->addRow(QStringLiteral("Kopie:"), cc_);
    form->addRow(QStringLiteral("Předmět:"), subject_);
    form->addRow(QStringLiteral("Text:"), text_);

    files_ = new QPlainTextEdit;
    files_->setObjectName(QStringLiteral("zobr_files"));
    files_->setReadOnly(true);
    files_->setTabChangesFocus(true);
    files_->setLineWrapMode(QPlainTextEdit::NoWrap);
    files_->setFixedHeight(70);

    outlook_ = new QCheckBox(QStringLiteral("Odeslat soubory přímo přes poštovní server (SMTP)"));
    outlook_->setObjectName(QStringLiteral("outlook"));
    nezobrazovat_ = new QCheckBox(QStringLiteral("Toto okno dále nezobrazovat"));
    nezobrazovat_->setObjectName(QStringLiteral("nezobrazovat"));
    // The ticks go into data_ at once, so toData() doesn't read them, and uloz_nastaveni() below
    // finds the current choice without a toData() call first.
    connect(outlook_, &QCheckBox::toggled, this, [this](bool on) { data_.outlook = on; });
    connect(nezobrazovat_, &QCheckBox::toggled, this, [this](bool on) { data_.nezobrazovat = on; });

    save_ = new QPushButton(QStringLiteral("Uložit nastavení"));
    save_->setObjectName(QStringLiteral("ulozit"));
    save_->setToolTip(QStringLiteral("Uložení nastavení poštovního klienta"));
    // Click focus keeps the settings buttons out of the Tab order, and with autoDefault off they
    // can't take the Enter key over from send_.
    save_->setFocusPolicy(Qt::ClickFocus);
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, [this] { data_.uloz_nastaveni(); });
    server_ = new QPushButton(QStringLiteral("Poštovní server..."));
    server_->setObjectName(QStringLiteral("server"));
    server_->setToolTip(QStringLiteral("Nastavení serveru, přes který program poštu odesílá"));
    server_->setFocusPolicy(Qt::ClickFocus);
    server_->setAutoDefault(false);
    connect(server_, &QPushButton::clicked, this, [this] {
        fm_smtp settings(app_, this);
        ui::runModal(settings);
    });
    send_ = new QPushButton(QStringLiteral("Odeslat"));
    send_->setObjectName(QStringLiteral("odeslat"));
    send_->setDefault(true);
    // The window closes whether or not the sending worked; sent_ alone carries the result out,
    // since ukaz() ignores the dialog code.
    connect(send_, &QPushButton::clicked, this, [this] {
        sent_ = send();
        accept();
    });
    konec_ = new QPushButton(QStringLiteral("Konec"));
    konec_->setObjectName(QStringLiteral("konec"));
    konec_->setAutoDefault(false);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {save_, server_, send_, konec_})
        b->setMinimumWidth(b->sizeHint().width() + 16);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(server_);
    buttons->addStretch();
    buttons->addWidget(send_);
    buttons->addWidget(konec_);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(14, 12, 14, 12);
    lay->addLayout(form);
    lay->addSpacing(4);
    lay->addWidget(new QLabel(QStringLiteral("Soubory jsou připraveny k odeslání e-mailem:")));
    lay->addWidget(files_);
    lay->addWidget(outlook_);
    lay->addWidget(nezobrazovat_);
    lay->addSpacing(4);
    lay->addLayout(buttons);
    setMinimumWidth(520);
    fromData();
}

// Refills every box from data_, so text typed since the last toData() would be replaced. Files
// therefore have to be added before the window is shown.
void fm_mail::att_add(const QString& file)
{
    data_.att_add(file);
    fromData();
}

void fm_mail::fromData()
{
    to_->setText(data_.addr_to);
    cc_->setText(data_.addr_cc);
    subject_->setText(data_.subject);
    text_->setPlainText(data_.text);
    QString shown = data_.zobr_files;
    // Names separated by carriage returns become lines, and the last separator is dropped so that
    // no blank line follows: "a\rb\r" turns into "a\nb\n" and is shown as "a\nb".
    shown.replace(u'\r', u'\n');
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    files_->setPlainText(shown);
    outlook_->setChecked(data_.outlook);
    nezobrazovat_->setChecked(data_.nezobrazovat);
}

void fm_mail::toData()
{
    // Addresses lose the blanks around them; the subject and the text are kept exactly as typed.
    data_.addr_to = to_->text().trimmed();
    data_.addr_cc = cc_->text().trimmed();
    data_.subject = subject_->text();
    data_.text = text_->toPlainText();
}

// The boxes are read only while the window is visible. Callers write to data() directly, so the
// boxes of a hidden window can be older than data_, and reading them would overwrite the recipient
// or text just set.
bool fm_mail::send()
{
    if (isVisible())
        toData();
    return data_.send();
}

bool fm_mail::ukaz()
{
    // Values set through data() after construction reach the boxes only here.
    fromData();
    // Cleared for each showing; otherwise closing with "Konec" would return the result of an
    // earlier one.
    sent_ = false;
    vq_nastform(*this);
    ui::runModal(*this);
    return sent_;
}

bool fm_mail::run()
{
    return data_.nezobrazovat ? data_.send() : ukaz();
}

bool mailFiles(AppState& app, const QString& to, const QString& subject, const QString& text,
               const QStringList& files, QWidget* parent, const QString& fromName)
{
    fm_mail w(app, parent);
    w.data().from_name = fromName;
    w.data().addr_to = to;
    w.data().subject = subject;
    w.data().text = text;
    for (const QString& f : files)
        w.att_add(f);
    return w.run();
}

}  // namespace dufo

// Page 6 "Cesty" of fminfo.
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace dufo::company {

namespace {

// "Předmět:" and "Text:" of a mail, the boxes aligned.
void mailRows(Page& p, const QString& caption, const char* subject, const char* text)
{
    // Both labels get the wider of the two size hints, since each row packs its items from the
    // left and the boxes would otherwise start at different places. With hints of 52 and 28 both
    // become 52 wide.
    auto* s = new QLabel(QStringLiteral("Předmět:"));
    auto* t = new QLabel(QStringLiteral("Text:"));
    const int width = std::max(s->sizeHint().width(), t->sizeHint().width());
    s->setFixedWidth(width);
    t->setFixedWidth(width);
    p.row(caption, {s, p.text(QString::fromLatin1(subject), 80)});
    // The empty caption leaves the first column blank, so this row reads as a continuation of the
    // one above.
    p.row(QString(), {t, p.text(QString::fromLatin1(text), 80)});
}

}  // namespace

// Most rows are plain bound fields. The passwords come from the window's secretBox, and the FTP
// controls are wired to each other before they are laid out.
QWidget* pageCesty(fminfo& w)
{
    Page p(w);
    const QString dod = QStringLiteral("DOD");
    const QString choose = QStringLiteral("Zvolit");
    auto* xmlCaption = new QLabel(QStringLiteral("Složka pro vytváření souborů XML pro export na FÚ a pojišťovny (např. pro PartnerLink) (vyberte dvojklikem):"));
    // Without wrapping, this long caption would force its full width on the page.
    xmlCaption->setWordWrap(true);
    p.full(xmlCaption);
    p.full(folderBox(p, QStringLiteral("DCESTA_PL"), QStringLiteral("Složka pro export souborů XML"), choose));
    p.row(QString(), {p.f.check(p.page, dod, QStringLiteral("EMLP_HNED"), QStringLiteral("Nezobrazovat okno nové zprávy při odesílání pásek e-mailem")),
                      p.f.check(p.page, dod, QStringLiteral("EMLP_OUTL"), QStringLiteral("Odesílat přes MS Outlook"))});
    p.row(QStringLiteral("Cesta pro zálohu dat:"), {backupFolderBox(p)});
    p.row(QStringLiteral("Název souboru se zálohou (pokud nebude vyplněno, bude DUFO+IČO):"),
          {p.text(QStringLiteral("DZALSOUB"), 12, Shape::Upper),
           p.f.check(p.page, dod, QStringLiteral("DZALCAS"), QStringLiteral("Doplňovat datum a čas"))});
    p.row(QStringLiteral("Nast. tisku ELDP do tiskopisu - posunutí tisku:"),
          {"Doprava o mm:", p.text(QStringLiteral("EL_HPOZ"), 2, Shape::Decimal, 2), "Dolů o mm:",
           p.text(QStringLiteral("EL_VPOZ"), 2, Shape::Decimal, 2),
           p.f.check(p.page, dod, QStringLiteral("EL_TP"), QStringLiteral("Tisknout ELDP na tiskopis"))});
    p.full(p.f.check(p.page, dod, QStringLiteral("GEN_MES"),
                     QStringLiteral("Při ukončení  formuláře pro zadání měsíčních dat přepočítat mzdy")));
    p.row(QStringLiteral("Zkratka firmy:"), {p.text(QStringLiteral("ZKR_FM"), 12)});
    mailRows(p, QStringLiteral("Nastavení tvaru mailu pro odeslaní pásek:"), "DPREDMET_M", "DTEXT_M");
    // Secret 0 is the password for the reports. It bypasses FieldControls because the field holds
    // the protected form, which secretBox converts on the way in and out.
    p.row(QStringLiteral("Zadej heslo pro ochranu sestav v PDF a XLS:"),
          {w.secretBox(p.page, int(0)), "( změny se projeví až po vypnutí programu)"});
    p.full(new QLabel(QStringLiteral("Složka pro import oznámení DPN - pouze nemocenská ČSSZ")));
    p.full(folderBox(p, QStringLiteral("DCESTA_DPN"), QStringLiteral("Složka pro import ozmamení DPN z ČSSZ pomocí souborů XML"), choose));
    // The FTP controls are created ahead of their rows because the connections below need the
    // pointers.
    QCheckBox* tolben = p.f.check(p.page, dod, QStringLiteral("DFTP_TOLBE"), QStringLiteral("Doch. TOLBEN"));
    QLineEdit* server = p.text(QStringLiteral("DFTP_S"), 20);
    QLineEdit* user = p.text(QStringLiteral("DFTP_U"), 20);
    // Secret 1, the FTP password, is enabled and disabled together with the server and user boxes.
    QLineEdit* password = w.secretBox(p.page, int(1));
    QCheckBox* plain = p.f.check(p.page, dod, QStringLiteral("DFTP_NESIF"), QStringLiteral("Povolit nešifrované spojení (nebezpečné)"));
    auto* warning = new QLabel(QStringLiteral("Heslo k FTP serveru i stahovaná data pak mohou jít po síti nešifrovaně."));
    warning->setObjectName(QStringLiteral("varovani_ftp"));
    warning->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Hidden explicitly, so showing the page does not reveal it. The toggled signal comes only on
    // a change, so a stored "off" would send nothing to hide the label.
    warning->setVisible(false);
    // Also reacts when loading ticks the box, so a stored "on" shows the warning as soon as the
    // window is filled.
    QObject::connect(plain, &QCheckBox::toggled, warning, &QWidget::setVisible);
    // DFTP_TOLBE itself is left out of the list; otherwise switching it off would disable the very
    // box needed to switch it on again.
    w.setFtpBoxes({server, user, password, plain});
    // Covers changes made while the window is open; the starting state is set by Init.
    QObject::connect(tolben, &QCheckBox::toggled, &w, &fminfo::enableFtp);
    p.row(QString(), {tolben, "Server ftp:", server, "Uživatel:", user, "Heslo:", password});
    // The warning sits beside the box that controls it, in a row of its own without a caption.
    p.row(QString(), {plain, warning});
    mailRows(p, QStringLiteral("Nastavení tvaru mailu pro odeslaní ELDP:"), "DPREDMET_E", "DTEXT_E");
    p.full(new QLabel(QStringLiteral("Složka pro import oznámení DPN25 ostatní dávky ČSSZ")));
    p.row(QString(), {"(složka musí být rozdílná než pro nemocenskou - jinak riskujete ztrátu dat)"});
    p.full(folderBox(p, QStringLiteral("DCES_DPN25"),
                     QStringLiteral("Složka pro import ozmamení DPN25 pro ostatní dávky z ČSSZ pomocí souborů XML"), choose));
    return p.done();
}

}  // namespace dufo::company

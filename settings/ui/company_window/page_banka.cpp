// Page 4 "Banka,  příkazy" of fminfo.
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/company_window/info_pages.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QLineEdit>

namespace dufo::company {

// Builds the bank page and the two kinds of folder box, of which the page with the paths uses
// both. A folder box is read only and bound to a field of DOD; its text changes through a double
// click, which calls back into the window to run the dialog, store the result and refresh the box.
// The page itself only lays out bound controls, so loading and storing their values is left to
// FieldControls.
QLineEdit* folderBox(Page& p, const QString& field, const QString& title, const QString& button)
{
    QLineEdit* box = p.f.readOnly(p.page, QStringLiteral("DOD"), field, 60);
    fminfo* w = &p.window;
    // The Page is a local of the builder and is gone by the time of a click, so the handler keeps
    // the window pointer and its own copies of the texts.
    onDoubleClick(box, [w, box, field, title, button] { w->pickFolder(box, field, title, button); });
    return box;
}

QLineEdit* backupFolderBox(Page& p)
{
    QLineEdit* box = p.f.readOnly(p.page, QStringLiteral("DOD"), QStringLiteral("DZALDATA"), 60);
    fminfo* w = &p.window;
    // No field or title is passed: pickBackupFolder knows them and also checks the user's access.
    onDoubleClick(box, [w, box] { w->pickBackupFolder(box); });
    return box;
}

QWidget* pageBanka(fminfo& w)
{
    Page p(w);
    const QString dod = QStringLiteral("DOD");
    p.row(QStringLiteral("Formát dat pro export do banky:"),
          {p.f.options(p.page, dod, QStringLiteral("DBANKA"),
                       {QStringLiteral("Komerční banka - ABO (KPC)"), QStringLiteral("KB - formát BEST (IKM)"),
                        QStringLiteral("ČSOB - ABO (KPC)"), QStringLiteral("ČSOB - Multicash (CFD)"),
                        QStringLiteral("Citibank (IMP)"), QStringLiteral("ABO formát + AVpole (KPC)"),
                        QStringLiteral("UniCredit bank")})});
    // Labels made without a parent are given to the page by full().
    p.full(new QLabel(QStringLiteral("Složka pro export dat do banky (vyberte dvojklikem):")));
    // The empty last argument keeps the dialog's own button text.
    p.full(folderBox(p, QStringLiteral("DBSOUB"), QStringLiteral("Exportní adresář do banky"), QString()));
    p.full(new QLabel(QStringLiteral("Složka pro export plateb do účetnictví (vyberte dvojklikem):")));
    p.full(folderBox(p, QStringLiteral("DUSOUB"), QStringLiteral("Exportní adresář do účetnictví"), QString()));
    p.row(QStringLiteral("Číslo účetního souboru:"), {p.text(QStringLiteral("DBUCIS"), 10, Shape::Digits)});
    p.row(QStringLiteral("Variabilní symbol výplat:"),
          {p.f.options(p.page, dod, QStringLiteral("DVYPL_VST"),
                       {QStringLiteral("Podle nastavení u pracovníka"), QStringLiteral("Prefix + rok,měsíc")}),
           "Prefix:", p.text(QStringLiteral("DVYPL_VSP"), 6, Shape::Digits)});
    // Two fields share one row; the plain string between them becomes a label.
    p.row(QStringLiteral("Banka:"), {p.text(QStringLiteral("DBAN"), 20), "Účet:", p.text(QStringLiteral("DUCT"), 23)});
    p.row(QStringLiteral("Místo vystavení příkazu k úhradě:"), {p.text(QStringLiteral("DPRI"), 20)});
    return p.done();
}

}  // namespace dufo::company

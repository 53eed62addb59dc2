#pragma once
// The background window: the open company, its period and working days, and a board of fixed
// texts and links. It lies behind every other window of the MDI area and is never moved or
// closed by the user.

#include <QString>
#include <QWidget>

class QLabel;
class QMdiArea;

namespace dufo {

struct AppState;

// Who made the installation's copy of the program, as the background shows it. Neutral
// placeholders unless the program sets them.
struct SupplierContacts {
    QString name = QStringLiteral("Dodavatel programu");
    QString address = QStringLiteral("Adresa dodavatele");
    QString phone = QStringLiteral("Telefon: viz smlouva");
    QString web = QStringLiteral("https://www.example.org/");
    QString mail = QStringLiteral("podpora@example.org");
    QString updates = QStringLiteral("https://www.example.org/aktualizace.pdf");
    QString dppChanges = QStringLiteral("https://www.example.org/dpp-2024.pdf");
};

// The pairs of the link panel: label and address.
struct WebLink {
    QString label;
    QString address;
};
// The panel's own pairs, then with `background` the five more of the background window (and its
// own text of the tax portal's label).
QList<WebLink> webLinks(bool background);

class fmpozadi : public QWidget {
    Q_OBJECT
public:
    fmpozadi(AppState& app, const SupplierContacts& contacts = {}, QWidget* parent = nullptr);
    ~fmpozadi() override;

    // Places the window behind every sub-window of `area`, filling it less 6 and 8 points.
    void installIn(QMdiArea& area);

    QString xx_firma() const { return firma_; }
    int xx_obdobi() const { return obdobi_; }
    QString xx_dny() const { return dny_; }
    void setXx_firma(const QString& firma);
    // In multi-company mode also stores the period of DOD in the companies list.
    void setXx_obdobi(int obdobi);
    void setXx_dny(const QString& dny);

    QLabel* lbl_FIRMA = nullptr;
    QLabel* lbl_OBDOBI = nullptr;
    QLabel* lbl_dny = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    AppState& app_;
    QString firma_;
    int obdobi_ = 0;
    QString dny_;
    QWidget* host_ = nullptr;
};

}  // namespace dufo

#pragma once
// fmeldp: "Evidenční listy <rok>", the record sheets of one year for a range of employees. On
// opening it builds the missing sheets (and with the refresh flag recomputes the unmarked ones)
// from ROKDATA, then lists them; the user marks them, types a few values in the list, exports the
// marked ones, and reaches the correction, the print and the mail (fmeldp_actions.h) and the
// employee card. The logic is EldpSeznam and sestav (cssz/eldp/eldp_rok.h).
//
// Opened through the registry with the code FMELDP, the year and the refresh flag; the caller puts
// the year, the first and the last employee number into aParam of frm_app first.

#include "forms/ui/frmchild.h"

#include <QList>
#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace dufo {
class vq_grid;
class WorkArea;
}  // namespace dufo

namespace dufo::cssz {

class EldpSeznam;

class fmeldp : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmeldp(forms::Desktop& desktop);
    ~fmeldp() override;

    // --- for the actions of the buttons
    int rok() const;
    qint64 prac1() const;
    qint64 prac2() const;
    // ELDP of the window's data session, on the current sheet of the list.
    WorkArea* eldp() const;
    // The sheets marked for export, print and mail, in the list's order (record numbers of ELDP).
    QList<std::uint32_t> oznacene() const;
    // The list shown again and the counter recounted, the current row kept.
    void obnov();
    EldpSeznam& seznam() { return *seznam_; }

    vq_grid* grid() const { return grid_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* opravaButton() const { return oprava_; }
    QPushButton* tiskButton() const { return tisk_; }
    QPushButton* kartaButton() const { return karta_; }
    QPushButton* oznacButton() const { return oznac_; }
    QPushButton* odznacButton() const { return odznac_; }
    QPushButton* emailButton() const { return email_; }
    QComboBox* filtrBox() const { return filtr_; }
    QLineEdit* pocitadlo() const { return pocet_; }

    // The buttons' work.
    void exportuj();
    void oznacVse();
    void odznacVse();
    void karta();
    void filtr(int index);  // 0 "Aktuální", 1 "Vše"

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void sloupce();

    std::unique_ptr<EldpSeznam> seznam_;
    vq_grid* grid_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* oprava_ = nullptr;
    QPushButton* tisk_ = nullptr;
    QPushButton* karta_ = nullptr;
    QPushButton* oznac_ = nullptr;
    QPushButton* odznac_ = nullptr;
    QPushButton* email_ = nullptr;
    QComboBox* filtr_ = nullptr;
    QLineEdit* pocet_ = nullptr;
};

}  // namespace dufo::cssz

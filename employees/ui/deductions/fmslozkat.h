#pragma once
// fmslozkat: the editor of one permanent deduction "Trvalé srážky - složka mzdy", in the list's
// data session: page 1 the component, account, amount or percent and the marks; page 2 the
// maintenance or claim, the decision and the non-seizable amount. Arguments: the employee
// number and whether the row is new; hands back true when the row was saved.

#include "records/trvdata.h"
#include "forms/ui/frmmodal.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dufo {
class vq_datum;
class vq_pageframe;
}

namespace dufo::deductions {

class fmslozkat : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmslozkat(AppState& app, QWidget* parent = nullptr);

    // The row as edited.
    rec::TRVDATA zaznam;

    vq_pageframe* pages() const { return pages_; }
    QLineEdit* popis() const { return popis_; }
    QLineEdit* dslm() const { return dslm_; }
    QLabel* slozka() const { return nslm_; }
    QLineEdit* dproc() const { return dproc_; }
    QLineEdit* dcastka() const { return dcastka_; }
    QCheckBox* pocitat() const { return pocitat_; }
    QCheckBox* neplat() const { return neplat_; }
    QRadioButton* typ(int option) const { return typ_[option - 1]; }
    QLineEdit* vyzBezne() const { return vyzBezne_; }
    QLineEdit* pohlZbyt() const { return pohlZbyt_; }
    QLabel* nezabavitelna() const { return nezab_; }
    QLabel* trvId() const { return trvId_; }
    QPushButton* ulozitButton() const { return uloz_; }
    QPushButton* stornoButton() const { return storno_; }
    QPushButton* opisButton() const { return opis_; }

    // Choosing the component after leaving the number field or by a double click.
    void vyber(bool doubleClick);
    bool uloz();
    void opis();
    // The non-seizable amount for `dependants`, in whole crowns.
    Decimal vypoc_castku(int dependants);

protected:
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nacti();
    void zobraz_form(int option);
    void ukazSlozku(const QString& name, const QString& kind);
    void letosSrazeno();
    void doZaznamu();

    vq_pageframe* pages_;
    QLabel* pracovnik_;
    QLineEdit *popis_, *dslm_, *dsru_, *dsrs_, *dsrv_, *dsrk_, *dproc_, *dcastka_;
    QLabel *nslm_, *ltyp_;
    QCheckBox *pocitat_, *neplat_, *exekuce_, *rucne_;
    QRadioButton* typ_[4];
    vq_datum* datDor_;
    QLineEdit *titul_, *veritel_, *cisloJ_, *vydal_;
    QLineEdit *vyzBezne_, *vyzNedopl_, *pohlCelk_, *pohlPocr_, *pohlZbyt_;
    QLabel *nedoplPozn_, *srazeno_, *trvId_, *pocOsob_, *nezab_;
    QCheckBox* zaklnez_;
    QPushButton *uloz_, *storno_, *opis_;

    qint64 ccis_ = 0;
    bool isNew_ = false;
    int pocOsobN_ = 0;
    bool zaklnezNe_ = false;
    QString jmeno_;
    QString nazev_;
    int chosen_ = 0;  // the component chosen before
};

}  // namespace dufo::deductions

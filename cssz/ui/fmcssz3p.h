#pragma once
// fmcssz3p: "Oznámení o nástupu do zaměstnání ONZ2022", one notice of a batch of the 2022 layout,
// edited in place: chapters 1 to 8 on three pages and chapter 9 (the unemployment-support data
// of an end of employment from 1 April 2022) on the fourth, with the average net earnings and
// the severance multiple computed. "Uložit" keeps the edits (after the checks, or despite them
// when the user says so), "Konec" and the close box drop them. The 2009 layout (fmcssz2p) is the
// same dialog without chapter 9.

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

#include <QList>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace dufo {
class PracTables;
class vq_datum;
class vq_optiongroup;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

class NoticePage;

class fmcssz3p : public forms::frmmodal {
    Q_OBJECT
public:
    enum class Layout { Onz2022, Onz2009 };
    fmcssz3p(AppState& app, onz::cssz& zaznam, PracTables* prac, QWidget* parent = nullptr,
             Layout layout = Layout::Onz2022);

    // "A" when the user chose to save.
    QString dotaz;

    QTabWidget* pages() const { return pages_; }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* konec() const { return konec_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* aktualizovat() const { return aktualizovat_; }
    QComboBox* akce() const { return akce_; }
    // A control by its field name ("JB_TO", "UN_AVGMONE").
    QWidget* control(const char* field) const;

    void zobraz();
    void vyp_cisty();
    void nasobek_o();
    void uloz();
    void konecBezUlozeni();
    void tiskni();
    void aktualizuj();
    void kapitola9();

protected:
    bool Init(const QList<Value>& params) override;

private:
    void pageChapters123();
    void pageChapters3456();
    void pageChapters78();
    void pageChapter9();
    void redraw();
    int action() const;
    bool endFromApril2022() const;
    void step4(bool rsnBlocks);
    void step5(const QString& kind);
    QList<QWidget*> boxesOf(QWidget* page) const;

    onz::cssz& zaznam_;
    PracTables* prac_;
    Layout layout_;
    RecordControls c_;
    QTabWidget* pages_;
    QComboBox* akce_;
    QPushButton* ulozit_;
    QPushButton* konec_;
    QPushButton* tisk_;
    QPushButton* aktualizovat_;
    QPushButton* vypocet_ = nullptr;
    QWidget* page78_ = nullptr;
    QWidget* page9_ = nullptr;
    QList<QWidget*> step2_;  // disabled for a deregistration
    QList<QWidget*> periods_;
    QList<QWidget*> compute_;  // the three computation boxes
    vq_optiongroup* belong_ = nullptr;
    vq_optiongroup* fullpay_ = nullptr;
    QComboBox* rsnterr_ = nullptr;
    QComboBox* rsnsluz_ = nullptr;
};

}  // namespace dufo::cssz

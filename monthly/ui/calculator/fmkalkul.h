#pragma once
// fmkalkul: the wage calculator "Mzdová kalkulačka" (code FMKALKUL). The month of an employee
// or of a made-up person from the gross wage to the net pay, or from a wanted net back to the
// gross; every box is bound to a field of the computation's working record, nothing is stored.

#include "monthly/calculator/kalkulacka.h"
#include "forms/ui/frmchild.h"
#include "vq_class/ui/controls/base_controls.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace dufo::monthly {

// A number box of the calculator. `left` is sent when the box is left by the keyboard or the
// mouse (not when a dialog takes the focus) and on Enter.
class KalkulBox : public vq_tbox {
    Q_OBJECT
public:
    // digits: the whole digits it takes; decimals: the decimals it shows and takes.
    KalkulBox(int digits, int decimals, QWidget* parent = nullptr);
    Decimal value() const;
    void setValue(const Decimal& v);
    bool lastKeyEscape() const { return escape_; }

signals:
    void left();
    void doubleClicked();

protected:
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int decimals_;
    bool escape_ = false;
};

class fmkalkul : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmkalkul(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmkalkul() override;

    Kalkulacka& kalk() { return *kalk_; }
    void iprac(const Value& employee) override;

    // The controls, by the names the window gives them.
    KalkulBox* box(const QString& name) const;
    QCheckBox* check(const QString& name) const;
    QComboBox* tpom() const { return tpom_; }
    QComboBox* tzdaneni() const { return tzdaneni_; }
    QLabel* tjmeno() const { return tjmeno_; }
    QLabel* txt() const { return txt_; }
    QLabel* tinfo() const { return tinfo_; }
    QPushButton* storno() const { return storno_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Release() override;

private:
    KalkulBox* addBox(const QString& name, int digits, int decimals, const QString& field,
                      const QString& tip = QString());
    KalkulBox* addOutput(const QString& name, int digits, int decimals, const QString& tip = QString());
    QCheckBox* addCheck(const QString& name, const QString& text, const QString& field, const QString& tip,
                        bool inTabOrder);
    QWidget* buildInputs();
    QWidget* buildResults();
    QWidget* buildAllowances();

    // The number box was left / double-clicked.
    void tcisLeft();
    void tcisPicker();
    void pickEmployee(qint64 first);
    void load();
    // The lists, the name and the enabled boxes after a load.
    void showLoaded(const Kalkulacka::Loaded& l);
    // The net box was left with a value: the question, then the recomputation.
    void netLeft();
    // The recomputation; fromLeave: started by leaving a box, whose successor keeps the focus.
    void vypocet(bool fromLeave);
    void texty();
    // Every box and check box from the working record.
    void refresh();
    int shownKind() const;

    std::unique_ptr<Kalkulacka> kalk_;
    bool db_cl_ = false;
    bool closing_ = false;
    struct Binding {
        QWidget* control;
        QString field;  // of the working record; empty: a property of the window
    };
    std::vector<Binding> bindings_;
    QList<KalkulBox*> credits_;
    KalkulBox* tcis_ = nullptr;
    KalkulBox* tzaklad_ = nullptr;
    KalkulBox* tt600_ = nullptr;
    KalkulBox* s400p_ = nullptr;
    KalkulBox* s600p_ = nullptr;
    QCheckBox* mr_ = nullptr;
    QCheckBox* hrubou_ = nullptr;
    QComboBox* tpom_ = nullptr;
    QComboBox* tzdaneni_ = nullptr;
    QLabel* tjmeno_ = nullptr;
    QLabel* txt_ = nullptr;
    QLabel* tinfo_ = nullptr;
    QPushButton* storno_ = nullptr;
};

}  // namespace dufo::monthly

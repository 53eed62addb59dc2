#pragma once
// Page 1 of the employee card, "Hlavní iniciály": identity, address, birth, job, working time,
// the employment type with the boxes it enables, insurer and centres, the dates of the
// employment, retirement, leave and agency work.

#include "employees/ui/card/card_page.h"
#include "platform/value/value.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace dufo {
class FieldControls;
class WorkArea;
class vq_optiongroup;
}

namespace dufo::employees {

class page_hlavni : public CardPage {
    Q_OBJECT
public:
    page_hlavni(CardContext& context, QWidget* parent = nullptr);
    ~page_hlavni() override;

    void load() override;
    void afterSave(bool saved) override;

    vq_optiongroup* typy() const { return typy_; }
    QCheckBox* vyrazen() const { return cvyr_; }
    // Whether the retirement's rows are to be dealt with once the card is saved.
    bool radkyKVyrazeni() const { return retireRows_; }

    // Choosing an employment type by its option (1 to 11); ticking and unticking the agency box
    // and the retirement box as the user does.
    void zvolTyp(int option);
    void agentura(bool on);
    void vyrazeni(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkArea* prac() const;
    Value field(QStringView name) const;
    void put(const QString& field, const Value& value);
    void enableByType(int cpom, bool loading);
    void showNames();
    void codeLeft(QLineEdit* box);
    void pickCode(QLineEdit* box, bool preselect);
    void birthLeft();
    void paintRetired();

    std::unique_ptr<FieldControls> fields_;
    vq_optiongroup* typy_ = nullptr;
    QCheckBox* cvyr_ = nullptr;
    QCheckBox* agent_ = nullptr;
    QLabel* zarLabel_ = nullptr;
    QLineEdit* czisco_ = nullptr;
    QToolButton* zar_ = nullptr;
    QLabel* nazStr_ = nullptr;
    QLabel* nazNakl_ = nullptr;
    QLabel* nazLinky_ = nullptr;
    QLineEdit* pojTx_ = nullptr;
    QPlainTextEdit* zmeny_ = nullptr;
    bool retireRows_ = false;
    bool busy_ = false;
};

CardPage* makePageHlavni(CardContext& context, QWidget* parent);

}  // namespace dufo::employees

#pragma once
// A text box for a number of the code lists: up to `digits` whole digits and `decimals`
// decimals, a decimal comma; its value is a Decimal.

#include "platform/value/decimal.h"
#include "vq_class/ui/controls/base_controls.h"

namespace dufo::codelists {

class NumberBox : public vq_tbox {
    Q_OBJECT
public:
    NumberBox(int digits, int decimals, QWidget* parent = nullptr);
    Decimal value() const;
    void setValue(const Decimal& value);

private:
    int decimals_;
};

}  // namespace dufo::codelists

#pragma once
// The password box: at most 10 ASCII letters and digits, each shown as "*"; every other key is
// swallowed (letters with diacritics, the space, punctuation, Shift+Tab).

#include "vq_class/ui/controls/base_controls.h"

namespace dufo {

class vq_heslo : public vq_tbox {
    Q_OBJECT
public:
    explicit vq_heslo(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
};

}  // namespace dufo

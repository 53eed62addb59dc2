#pragma once
// What the certificate dialogs share: the employee's boxes, the caption beside a box and the
// hand-over values offered to a layout as its `in` object.

#include "vq_class/print/report_output.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace dufo {
class DataSession;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::certificates {

// Number, surname, first name and title of the employee current in PRAC, disabled, in one row of
// the grid. The number box holds the ten digits of an employee number.
std::array<QLineEdit*, 4> employeeBoxes(QWidget* parent, QGridLayout* grid, int row, DataSession& session);

QLabel* rightCaption(const QString& text, QWidget* parent);

// The values by name (case ignored), and further properties of the dialog before them.
class HandOverObject : public print::ReportObject {
public:
    using Extra = std::function<std::optional<Value>(const QString& name)>;
    HandOverObject(std::shared_ptr<const expr::Variables> values, Extra extra = {});
    std::optional<Value> property(const QString& name) const override;

private:
    std::shared_ptr<const expr::Variables> values_;
    Extra extra_;
};

// The one-row print driver `alias` with one field, created anew (or, with `reuse`, taken as it
// is open) and made current on its row.
bool onePrintRow(DataSession& session, const QString& alias, const QString& field, char type, int width, bool reuse);

}  // namespace dufo::certificates

#include "employees/rows/rows.h"

namespace dufo::employees {

KeepPosition::KeepPosition(WorkArea& area, bool recordOrder)
    : a_(area), order_(area.order()), at_(area.recno()), atEnd_(area.eof()), reordered_(recordOrder && !order_.isEmpty())
{
    if (reordered_)
        a_.setOrder(QString());
}

KeepPosition::~KeepPosition()
{
    if (reordered_)
        a_.setOrder(order_);
    if (atEnd_) {
        a_.goBottom();
        a_.skip(1);
    } else if (at_ >= 1 && at_ <= static_cast<qint64>(a_.recordCount())) {
        a_.go(at_);
    } else {
        a_.goTop();
    }
}

}  // namespace dufo::employees

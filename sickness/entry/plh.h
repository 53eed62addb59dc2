#pragma once
// plh(n) of the layouts over sick-pay items: the hours of plan day n of the row (HOD01 ... HOD22)
// by the picture "99.99", trimmed, followed by " P" when the day is paid in this period (PLACnn
// 1) and by two blanks otherwise; "" for a day outside 1 to 22.

#include "records/nemdata.h"

#include <QString>

namespace dufo::sickness {

QString plh(const rec::NEMDATA& row, int n);

}  // namespace dufo::sickness

// The windows of the attendance import library.
#include "monthly/ui/attendance/declarations.h"

namespace dufo::attendance {

forms::WindowDeclarations attendanceWindows()
{
    return {fmimp_dochWindow(), fmimp_doch1Window(), fmimp_doch2Window()};
}

}  // namespace dufo::attendance

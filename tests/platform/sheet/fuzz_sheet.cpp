// libFuzzer target: any bytes give a sheet or a message, never a crash.

#include "platform/sheet/sheet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dufo::sheet;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReadResult r = readSheetBytes(bytes, QStringLiteral("fuzz.xlsx"));
    if (r.ok())
        (void)r.sheet.cell(1, 1);
    else if (r.message.isEmpty())
        __builtin_trap();
    return 0;
}

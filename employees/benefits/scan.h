#pragma once
// Reading a work area through without moving what the caller sees: the current row and the
// selected area come back afterwards (the first row when that row no longer exists).

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

namespace dufo::employees::benefits {

class KeepSelection {
public:
    explicit KeepSelection(DataSession& s) : s_(s), slot_(s.currentSlot()) {}
    ~KeepSelection() { s_.select(slot_); }
    KeepSelection(const KeepSelection&) = delete;
    KeepSelection& operator=(const KeepSelection&) = delete;

private:
    DataSession& s_;
    int slot_;
};

template <class F>
void forEachRow(WorkArea& a, F&& f)
{
    const qint64 at = a.recno();
    const bool atEnd = a.eof();
    for (a.goTop(); !a.eof(); a.skip(1)) {
        if (a.isDeleted().value_or(false))
            continue;
        f(a);
    }
    if (atEnd)
        a.goBottom(), a.skip(1);
    else if (at >= 1 && at <= static_cast<qint64>(a.recordCount()))
        a.go(at);
    else
        a.goTop();
}

inline Value cell(WorkArea& a, const char* field)
{
    return a.value(QString::fromLatin1(field)).value_or(Value());
}
inline Decimal num(WorkArea& a, const char* field) { return cell(a, field).number(); }
inline qint64 whole(WorkArea& a, const char* field) { return cell(a, field).number().toInt64(); }
inline QString txt(WorkArea& a, const char* field) { return cell(a, field).text(); }

}  // namespace dufo::employees::benefits

/*
 * Defines one field layout and creates either of two cursors from it, so that VYPLATC and VYPLATY
 * have the same columns in the same order. A column added to the list therefore appears in both.
 */
#include "payroll/vyplaty_layout.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

namespace dufo {

const QList<FieldDef>& vyplatyFields()
{
    // The lambda runs once, at the first call, and later calls return a reference to the same
    // list, which lives until the program ends.
    static const QList<FieldDef> fields = [] {
        struct F {
            const char* name;
            char type;
            int width, decimals;
        };
        // Each entry is name, type letter, width and decimals; the date (D) and logical (L)
        // entries give 0 for both numbers.
        static const F list[] = {
            {"PORADI", 'N', 5, 0},    {"TYP", 'N', 1, 0},        {"DOBD", 'N', 6, 0},
            {"DPRAC", 'N', 10, 0},    {"DSTR", 'N', 3, 0},       {"DPOJ", 'N', 3, 0},
            {"DNAKL", 'N', 3, 0},     {"DSLM", 'N', 3, 0},       {"DATOD", 'D', 0, 0},
            {"DATDO", 'D', 0, 0},     {"DHOD", 'N', 7, 2},       {"DDNU", 'N', 6, 1},
            {"DOVOL_S", 'L', 0, 0},   {"DPROC", 'N', 6, 2},      {"DCENA", 'N', 10, 2},
            {"DCASTKA", 'N', 12, 2},  {"DSRU", 'C', 23, 0},      {"DSRS", 'N', 10, 0},
            {"DSRV", 'N', 10, 0},     {"DSRK", 'N', 4, 0},       {"DSKU", 'C', 1, 0},
            {"UKON", 'L', 0, 0},      {"UZAV", 'L', 0, 0},       {"DPRUM", 'N', 10, 2},
            {"DZAPLAT", 'L', 0, 0},   {"DATZAPL", 'D', 0, 0},    {"DPOKRAC", 'L', 0, 0},
            {"DPOKRD", 'N', 3, 0},    {"DHODP", 'N', 5, 2},      {"DATZOD", 'D', 0, 0},
            {"DATZDO", 'D', 0, 0},    {"SLEVA_SP", 'N', 10, 2},  {"SLV_65_SP", 'N', 14, 2},
            {"POCITAT", 'L', 0, 0},   {"TRV_TYP", 'N', 1, 0},    {"TRV_ID", 'C', 11, 0},
            {"RUCNE", 'L', 0, 0},
        };
        QList<FieldDef> out;
        for (const F& f : list)
            out << FieldDef{QString::fromLatin1(f.name), f.type, f.width, f.decimals};
        return out;
    }();
    return fields;
}

WorkArea* cre_cur_v(DataSession& session, int kind)
{
    // Kind 1 creates VYPLATC and kind 2 VYPLATY. Any other kind creates nothing and returns
    // nullptr, so a caller with a variable kind has to test the result.
    if (kind != 1 && kind != 2)
        return nullptr;
    return session.createCursor(kind == 1 ? QStringLiteral("VYPLATC") : QStringLiteral("VYPLATY"),
                                vyplatyFields());
}

}  // namespace dufo

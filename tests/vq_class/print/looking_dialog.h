#pragma once
// A print dialog that only looks: the layout it was opened for, and the alias and rows of the
// work area that was current when tiskw was called. Nothing is printed.

#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>

#include <vector>

namespace dufo::test {

struct LookingDialog : print::PrintDialogRunner {
    AppState* app = nullptr;
    QString layout;
    QString alias;
    std::vector<FieldRow> rows;
    void run(print::fm_tiskw_logic& dialog) override
    {
        layout = dialog.report();
        WorkArea* a = app->vq->session().current();
        ASSERT_TRUE(a);
        alias = a->alias();
        rows.clear();
        for (bool more = a->goTop(); more && !a->eof(); more = a->skip(1))
            rows.push_back(rowOf(*a));
    }
};

}  // namespace dufo::test

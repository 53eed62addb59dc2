#pragma once
// A window test on a small company: the company of the run fixture, and a desktop that knows the
// windows under test, shown offscreen. A test adds its rows in SetUp, then shows the desktop.

#include "forms/pickers/new_number.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/window_declaration.h"
#include "payroll/run_fixture.h"
#include "platform/ui/modal.h"

#include "ui_application.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QSize>

#include <memory>

namespace dufo::test {

struct DesktopFixture : RunFixture {
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        application();
        RunFixture::SetUp();
    }
    void TearDown() override { desktop.reset(); }

    // The company's tables closed (the windows open their own), the desktop made with `windows`.
    void showDesktop(const forms::WindowDeclarations& windows, const QSize& size = QSize(900, 600))
    {
        EXPECT_TRUE(s->closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(windows);
        desktop->mainWindow()->resize(size);
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }

    // The window of `code` opened through the registry; null when it did not open.
    template <class W>
    W* open(const QString& code)
    {
        auto* w = dynamic_cast<W*>(forms::frm_reg(*desktop, Value(code)));
        QApplication::processEvents();
        return w;
    }
};

// What the employee picker was answered: how often it showed and where it started.
struct PickedEmployee {
    int shown = 0;
    qint64 startedAt = -1;
};

// A modal hook that answers the employee picker over `alias`: notes where it started and
// chooses the employee `ccis`.
inline ui::ModalHook choosingEmployee(PickedEmployee& seen, const QString& alias, qint64 ccis)
{
    return [&seen, alias, ccis](QDialog& d) {
        ++seen.shown;
        auto& picker = dynamic_cast<fmvyprac&>(d);
        WorkArea* p = picker.session().area(alias);
        ASSERT_TRUE(p);
        seen.startedAt = p->value(u"CCIS")->integer();
        const auto row = pickers::radekCisla(p->table(), ccis);
        ASSERT_TRUE(row.has_value());
        p->go(*row);
        picker.vyber()->click();
    };
}

}  // namespace dufo::test

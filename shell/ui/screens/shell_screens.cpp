// The pictures of the shell's windows.
#include "shell/ui/screens/shell_screens.h"

#include "platform/table/engine/session.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "shell/ui/program/program_table.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/ui/users/fm_login.h"
#include "vq_class/ui/users/fm_uziv.h"
#include "vq_class/ui/users/fm_zheslo.h"
#include "vq_class/users/signin.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <cstdio>
#include <optional>

namespace dufo::screens {

namespace {

// Keeps a value that is no QObject until the picture is taken.
template <class T>
struct Kept : QObject {
    // Empty at first, so the holder can be given to the stage before the value is built in place
    // with emplace.
    std::optional<T> value;
};

// Opens the users table and returns its work area in the application's session, or null with a
// line on stderr. The callers treat null as no picture.
WorkArea* openUsers(forms::ScreenStage& s)
{
    if (!openTable(s.app(), QStringLiteral("UZIVATEL"))) {
        std::fprintf(stderr, "dufo_screens: the users table does not open\n");
        return nullptr;
    }
    return s.app().vq->session().area(QStringLiteral("UZIVATEL"));
}

// A document window with a grid over one of the company's tables.
class ListWindow : public forms::frmchild {
public:
    struct Column {
        QString field, caption;
        int width;
    };
    ListWindow(forms::Desktop& d, QString alias, QList<Column> columns)
        : frmchild(d), alias_(std::move(alias)), columns_(std::move(columns))
    {
        // The grid is a child of the window, so Qt deletes it together with the window.
        grid_ = new vq_grid(app().vq.get(), this);
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(4, 4, 4, 4);
        box->addWidget(grid_);
        // The column widths set the window's width. The employee list has 60, 180 and 130, which
        // make 370, and so it becomes 402 wide.
        int width = 0;
        for (const Column& c : columns_)
            width += c.width;
        resize(width + 32, 300);  // the columns, the scroll bar and the margins
    }

protected:
    // Init looks up the same alias and uses the area at once, so this has to succeed before Init
    // runs.
    bool usefiles() override { return openTable(app(), alias_); }
    bool Init(const QList<Value>&) override
    {
        WorkArea* a = session().area(alias_);
        grid_->setColumnCount(int(columns_.size()));
        grid_->setRecordSource(a);
        icolumn c{grid_};
        // The list counts from 0 and the grid's columns from 1, so the first entry describes
        // column 1. The column count was set above, before a column is addressed by its number.
        for (int i = 0; i < columns_.size(); ++i)
            c.nastav(i + 1, Value(columns_[i].field), Value(columns_[i].caption), Value(columns_[i].width), Value(3),
                     Value(true), Value(true));
        // Moves to the first record before the refresh, so the list is drawn from its beginning.
        a->goTop();
        grid_->refresh();
        return true;
    }

private:
    QString alias_;
    QList<Column> columns_;
    vq_grid* grid_;
};

}  // namespace

QWidget* loginScreen(forms::ScreenStage& s)
{
    WorkArea* users = openUsers(s);
    if (!users)
        return nullptr;
    // The login dialog is handed a reference to the SignIn object, which is no QObject and so
    // cannot go to the stage directly. The holder keeps it alive after this function returns; a
    // local variable would leave the dialog with a dangling reference.
    auto* kept = s.own(new Kept<users::SignIn>);
    kept->value.emplace(s.app(), *users, s.app().vq->fmtext);
    return s.own(new users::fm_login(s.app(), *kept->value, &s.mainWindow()));
}

QWidget* passwordScreen(forms::ScreenStage& s)
{
    return s.own(new users::fm_zheslo(s.app(), &s.mainWindow()));
}

QWidget* firstAdministratorScreen(forms::ScreenStage& s)
{
    return s.own(new users::fm_prvni_spravce(s.app(), &s.mainWindow()));
}

QWidget* usersScreen(forms::ScreenStage& s)
{
    // Called to have the table open. The area itself is not passed on, as fm_uziv gets just the
    // application state.
    if (!openUsers(s))
        return nullptr;
    return s.own(new users::fm_uziv(s.app(), {}, &s.mainWindow()));
}

QWidget* rightsScreen(forms::ScreenStage& s)
{
    WorkArea* users = openUsers(s);
    if (!users)
        return nullptr;
    // The rights window is not told which user to show, so the table is first moved to the record
    // of the signed-in user. If that number is not found, the table stays on its current record.
    if (const auto own = users::findByNumber(*users, s.app().uz_cislo))
        users->go(own->recno);
    return s.own(new users::frmprava(s.app(), true, &s.mainWindow()));
}

// Builds a desktop with the program's windows, then opens two document windows on it by name. If
// either does not open, there is no picture.
QWidget* desktopScreen(forms::ScreenStage& s)
{
    forms::DesktopHooks hooks;
    // Answers true at once, without a question to the user.
    hooks.icfmul = [] { return true; };
    auto* desktop = s.own(new forms::Desktop(s.app(), hooks, &s.mainWindow()));
    // the program's windows, two of them as plain lists
    registerProgramWindows(*desktop);
    // Registered after the program's own windows, since the list is to stand in for the one of the
    // same name. The function given here runs only when the window is opened.
    desktop->registerWindow(QStringLiteral("FMPRAC"), [](forms::Desktop& d) -> forms::frmparent* {
        return new ListWindow(d, QStringLiteral("PRAC"),
                              {{QStringLiteral("CCIS"), QStringLiteral("Číslo"), 60},
                               {QStringLiteral("CPRI"), QStringLiteral("Příjmení"), 180},
                               {QStringLiteral("CJME"), QStringLiteral("Jméno"), 130}});
    });
    desktop->registerWindow(QStringLiteral("FMPOJ"), [](forms::Desktop& d) -> forms::frmparent* {
        return new ListWindow(d, QStringLiteral("POJ"),
                              {{QStringLiteral("JCIS"), QStringLiteral("Kód"), 50},
                               {QStringLiteral("JNAZ"), QStringLiteral("Název"), 200}});
    });
    auto* prac = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRAC"))));
    auto* poj = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPOJ"))));
    if (!prac || !poj)
        return nullptr;
    // The positions overlap on purpose of the picture: the first form is 402 wide and starts at
    // 20, so it reaches past 340, where the second one begins. Both remain partly visible.
    prac->host()->move(20, 20);
    poj->host()->move(340, 160);
    return &s.mainWindow();
}

}  // namespace dufo::screens

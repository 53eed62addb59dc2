#include "vq_class/dochaz/frm_admin.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct VratVlPol : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    int window = 0;  // the caller's data session
    int shared = 0;  // the one handed to the form manager

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        app.dialogs = &dialogs;
        ASSERT_TRUE(DbfFile::create(QDir(dir.path()).filePath(u"prac.dbf"_qs),
                                    {{u"CCIS"_qs, 'N', 10, 0}, {u"CPRI"_qs, 'C', 30, 0}}));
        ASSERT_TRUE(DbfFile::create(QDir(dir.path()).filePath(u"str.dbf"_qs), {{u"SCIS"_qs, 'N', 5, 0}}));
        window = app.sessions->create().id();
        shared = app.sessions->create().id();
        app.shared_datasession = shared;
        ASSERT_TRUE(app.vq->nastavds(Value(shared)));
        ASSERT_TRUE(app.vq->use(u"STR"_qs, u"STR"_qs));
        ASSERT_TRUE(app.vq->nastavds(Value(window)));
    }
    DataSession& session(int id) { return *app.sessions->session(id); }
};

}  // namespace

// The lookup works in shared_datasession and leaves the service object in the caller's session,
// with the shared session's selected area and open tables as they were.
TEST_F(VratVlPol, ReadsTheContainerAndPutsTheSessionBack)
{
    dochaz::frm_admin forms(app);
    EXPECT_EQ(app.frm_app, nullptr);  // not the program's form manager

    EXPECT_EQ(forms.vrat_vl_pol(u"prac"_qs, u"cpri"_qs), u"Příjmení"_qs);
    EXPECT_EQ(forms.vrat_vl_pol(u"PRAC"_qs, u"CCIS"_qs, u"InputMask"_qs), QString(10, u'9'));
    EXPECT_EQ(app.vq->datses, window);
    EXPECT_EQ(session(shared).current()->alias(), u"STR"_qs);
    EXPECT_EQ(session(shared).areas().size(), 1u);
    EXPECT_TRUE(session(window).areas().empty());

    // a table open under its own name is read without a second opening and stays open
    ASSERT_TRUE(app.vq->nastavds(Value(shared)));
    ASSERT_TRUE(app.vq->use(u"PRAC"_qs, u"PRAC"_qs));
    session(shared).select(u"STR"_qs);
    ASSERT_TRUE(app.vq->nastavds(Value(window)));
    EXPECT_EQ(forms.vrat_vl_pol(u"PRAC"_qs, u"CPRI"_qs, u"type"_qs), u"C"_qs);
    EXPECT_EQ(session(shared).areas().size(), 2u);
    EXPECT_EQ(session(shared).current()->alias(), u"STR"_qs);
    EXPECT_EQ(app.vq->datses, window);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(VratVlPol, RefusalsReturnEmptyText)
{
    dochaz::frm_admin forms(app);
    EXPECT_EQ(forms.vrat_vl_pol(QString(), u"CPRI"_qs), QString());
    EXPECT_EQ(forms.vrat_vl_pol(u"PRAC"_qs, u"  "_qs), QString());
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text,
              u"Musíte zadat název tabulky jako první parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!"_qs);
    EXPECT_EQ(dialogs.messages()[1].box.text,
              u"Musíte zadat název položky jako druhý parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!"_qs);
    EXPECT_EQ(dialogs.messages()[0].box.caption, u"Upozornění ... "_qs);
    EXPECT_EQ(dialogs.messages()[0].box.icon, ui::Icon::Stop);
    EXPECT_EQ(session(shared).areas().size(), 1u);

    // a table that cannot be opened (the open shows its own message), a field the container
    // lacks: empty text, and the session as it was
    dialogs.clear();
    EXPECT_EQ(forms.vrat_vl_pol(u"DOD"_qs, u"DICO"_qs), QString());
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(forms.vrat_vl_pol(u"PRAC"_qs, u"NIC"_qs), QString());
    EXPECT_EQ(app.vq->datses, window);
    EXPECT_EQ(session(shared).current()->alias(), u"STR"_qs);
    EXPECT_EQ(session(shared).areas().size(), 1u);

    // the container's relations in the shared session
    WorkArea* relace = forms.zjisti_relace();
    ASSERT_NE(relace, nullptr);
    EXPECT_EQ(&relace->session(), &session(shared));
}

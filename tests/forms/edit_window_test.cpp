// The record edit window over a small PRAC: its save bar, the question before closing, and a
// second workstation (its own process) changing or locking the row the window holds buffered.
#include "forms/edit/edit_fixture.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "forms/ui/frmedit_child.h"

#include "ui_application.h"

#include "table_rows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

using namespace dufo;
using namespace dufo::forms;
using dufo::testing::HookDialogs;
using dufo::testing::PeerLock;

namespace {

using dufo::test::application;

const QDateTime kStamp(QDate(2026, 1, 10), QTime(8, 0, 0));
const QDateTime kNow(QDate(2026, 3, 5), QTime(9, 30, 15));

// Edits the surname of employee 2; the line edit hands its text to the buffer when it is left.
class TestEdit : public frmedit_child {
public:
    explicit TestEdit(Desktop& d) : frmedit_child(d)
    {
        prijmeni = new QLineEdit(this);
        editLayout()->addWidget(prijmeni);
        // The signal comes with Enter or when the box loses focus. The area may not be open then,
        // and an unchanged text is not written, so leaving an untouched box does not touch the
        // buffer.
        connect(prijmeni, &QLineEdit::editingFinished, this, [this] {
            WorkArea* a = session().area(QStringLiteral("PRAC"));
            if (a && a->value(u"CPRI")->text().trimmed() != prijmeni->text())
                a->replace(u"CPRI", Value(prijmeni->text()));
        });
        setClock([] { return kNow; });
        resize(360, 120);
    }

    QLineEdit* prijmeni = nullptr;
    // Read by Init, so it has to be set after construction and before the window is initialised;
    // the factory in SetUp does that.
    bool appendRow = false;
    int deletes = 0;
    QList<bool> saved;  // bylo_ulozeno after each ulozeni_dat, as a card would read it

    // Runs the whole protocol first and then notes its outcome, so the list also shows how often a
    // save was tried.
    void ulozeni_dat(int kind) override
    {
        frmedit_child::ulozeni_dat(kind);
        saved << bylo_ulozeno;
    }

protected:
    bool usefiles() override
    {
        // The table has to be open before its buffering can be set; && keeps that order and skips
        // the second step when the first fails.
        return vquse(app(), QStringLiteral("PRAC"), QStringLiteral("prac")) && useTableBuffering({QStringLiteral("PRAC")});
    }
    // The arguments are ignored: the window edits row 2, or a new row when appendRow is set.
    bool Init(const QList<Value>&) override
    {
        // The flag asks for the stamps, so a saved row gets UZIVAKT 3 and DATAKT kNow.
        aliases = {{QStringLiteral("PRAC"), true}};
        WorkArea* a = session().area(QStringLiteral("PRAC"));
        if (appendRow) {
            // Marks the record as new only if the append worked; discarding such a record is
            // expected to run Delete.
            nova_polozka = a->appendBlank();
        } else if (!a->go(2)) {
            return false;
        }
        // The stored text is padded to the field's 20 characters, so it is trimmed for typing.
        // Filling the box by setText does not emit editingFinished, so nothing goes back to the
        // buffer.
        prijmeni->setText(a->value(u"CPRI")->text().trimmed());
        return true;
    }
    void Delete() override { ++deletes; }
};

// The same kind of tables as the fixture without a window, but the session belongs to the window
// under test, opened on a real desktop. Tests reach the buffer through the window and the file
// through openings of their own.
struct EditWindow : ::testing::Test {
    QTemporaryDir dir;
    HookDialogs dialogs;
    AppState app;
    std::unique_ptr<Desktop> desktop;
    bool appendRow = false;

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    void SetUp() override
    {
        // The application object must exist before the first widget is made.
        application();
        app.startFolder = dir.path();
        // The window opens its table by the bare name prac, so this folder has to be on the search
        // path.
        app.searchPath = {dir.path()};
        app.dialogs = &dialogs;
        app.uz_cislo = 3;
        app.cappuziv = path(QStringLiteral("UZIVATEL"));
        make(QStringLiteral("uzivatel.dbf"),
             {{QStringLiteral("JM_ZRUSEN"), 'L', 1, 0}, {QStringLiteral("JM_CISLO"), 'N', 5, 0},
              {QStringLiteral("JM_UZIV"), 'C', 20, 0}},
             {}, {{false, 3, QStringLiteral("Správce")}, {false, 7, QStringLiteral("Dvořáková")}});
        // Row 2 is employee 2, Bílá, with wage 28000 and the stamp of user 3; the tests below edit
        // this row.
        make(QStringLiteral("prac.dbf"),
             {{QStringLiteral("COBDZ"), 'N', 6, 0}, {QStringLiteral("CCIS"), 'N', 10, 0},
              {QStringLiteral("CPRI"), 'C', 20, 0}, {QStringLiteral("PLAT"), 'N', 10, 2},
              {QStringLiteral("UZIVAKT"), 'N', 10, 0}, {QStringLiteral("DATAKT"), 'T', 8, 0}},
             {{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, true}},
             {{202501, 1, QStringLiteral("Adámek"), 30000, 3, kStamp},
              {202501, 2, QStringLiteral("Bílá"), 28000, 3, kStamp},
              {202501, 5, QStringLiteral("Cibulka"), 25000, 3, kStamp}});

        desktop = std::make_unique<Desktop>(app);
        // Reads appendRow when a window is opened, not when it is declared, so a test may set it
        // at any time before open().
        const auto edit = [this](Desktop& d) -> frmparent* {
            auto* w = new TestEdit(d);
            w->appendRow = appendRow;
            return w;
        };
        desktop->declare(registryWindow({QStringLiteral("FMPRACEDIT"), QStringLiteral("Oprava údajů pracovníka "),
                                         TitleRule::First, PassedOn::First},
                                        edit));
        // A plain window without a buffer, used as the one opened before the edit window.
        desktop->declare(registryWindow<frmchild>({QStringLiteral("FMPOJ"), QStringLiteral("Seznam pojišťoven")}));
        desktop->mainWindow()->resize(900, 600);
        desktop->mainWindow()->show();
        // Focus works only in the active window, and the tests rely on it: type() needs the box
        // focused, and leaving the box moves its text to the buffer.
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    // Destroys the desktop while the app and the dialogs it uses still exist.
    void TearDown() override { desktop.reset(); }

    void make(const QString& name, const QList<FieldDef>& fields, std::vector<TagDef> tags,
              const std::vector<std::vector<Value>>& rows)
    {
        test::makeTable(path(name), fields, std::move(tags), rows);
    }

    // Null when the window did not open or is of another type. The trailing 1 is passed on to the
    // window, whose Init ignores it.
    TestEdit* open()
    {
        return dynamic_cast<TestEdit*>(frm_reg(*desktop, Value(QStringLiteral("FMPRACEDIT")), Value(1)));
    }
    // The user types behind the surname; the text is still in the box, not in the buffer.
    void type(TestEdit* w, const QString& text)
    {
        w->prijmeni->setFocus();
        ASSERT_TRUE(w->prijmeni->hasFocus());
        // Puts the cursor at the end without selecting, so the typed text is added to the surname
        // instead of replacing it.
        w->prijmeni->end(false);
        for (const QChar ch : text) {  // key events with text: QTest's keys are ASCII only
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w->prijmeni, &press);
        }
        ASSERT_TRUE(w->prijmeni->text().endsWith(text));
        // Confirms the starting point of the tests: the change is in the box alone, so a later
        // question shows that the window took the text over before looking for changes.
        ASSERT_FALSE(w->session().area(QStringLiteral("PRAC"))->hasChanges());
    }
    // Lets a closing finish. Objects given to deleteLater are not sure to go with processEvents
    // outside a running event loop, so their deletion is forced in the middle; the last call
    // handles what it posted. A closed window's pointer must not be used after this.
    void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    bool isOpen(TestEdit* w) { return desktop->forms().slotOf(w) > 0; }

    Value stored(std::uint32_t recno, const char* name)
    {
        // An opening of its own sees the file and not the window's buffer, so unsaved text does
        // not show up here.
        auto t = Table::open(path(QStringLiteral("prac.dbf")));
        EXPECT_TRUE(t);
        auto v = t ? t->value(recno, t->fieldIndex(QString::fromLatin1(name))) : std::nullopt;
        return v ? *v : Value();
    }
    QString surname(std::uint32_t recno) { return stored(recno, "CPRI").text().trimmed(); }
    QByteArray bytes()
    {
        QFile f(path(QStringLiteral("prac.dbf")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void peerSet(int recno, const QStringList& assignments)
    {
        QProcess p;
        p.start(QStringLiteral(EDIT_PEER),
                QStringList{QStringLiteral("set"), path(QStringLiteral("prac.dbf")), QString::number(recno)} + assignments);
        // Waits for the peer to finish, so its row is on disk before the window is asked to save.
        ASSERT_TRUE(p.waitForFinished(10000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

// Yes has a different effect in each question: here and in kSaveQuestion it writes the changes, in
// kCancelQuestion it throws them away.
const QString kCloseQuestion = QStringLiteral("Došlo ke změně dat. Přejete si uložit změny ?");
const QString kSaveQuestion = QStringLiteral("Skutečně chcete uložit provedené změny ?");
const QString kCancelQuestion = QStringLiteral("Uzavírám formulář. Chcete zrušit změny?");

}  // namespace

TEST_F(EditWindow, TheBarAndTheCaption)
{
    // Made directly and not through the registry, so it shows the class's own caption and not the
    // one declared for FMPRACEDIT.
    TestEdit w(*desktop);
    EXPECT_EQ(w.caption(), QStringLiteral("Aktualizace položky"));
    EXPECT_EQ(w.Buttons1->Cmdbutton1->toolTip(), QStringLiteral("Uložit změny"));
    EXPECT_EQ(w.Cmdbutton2->toolTip(), QStringLiteral("Zrušit změny"));
    EXPECT_TRUE(w.Buttons1->isAncestorOf(w.Cmdbutton2));
    EXPECT_FALSE(w.Cmdbutton2->icon().isNull());

    TestEdit* opened = open();
    ASSERT_NE(opened, nullptr);
    // The window opened through the registry has run usefiles, which sets the buffering.
    EXPECT_EQ(opened->session().area(QStringLiteral("PRAC"))->buffering(), Buffering::OptimisticTable);
}

TEST_F(EditWindow, WithoutChangesEveryWayClosesWithoutAQuestion)
{
    const QByteArray before = bytes();
    // Each way gets a freshly opened window, because the previous one is gone after settle().
    const std::pair<const char*, std::function<void(TestEdit*)>> ways[] = {
        {"close box", [](TestEdit* w) { w->host()->close(); }},
        {"release_form", [](TestEdit* w) { EXPECT_TRUE(w->release_form()); }},
        {"save button", [](TestEdit* w) { w->Buttons1->Cmdbutton1->click(); }},
        {"cancel button", [](TestEdit* w) { w->Cmdbutton2->click(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        TestEdit* w = open();
        ASSERT_NE(w, nullptr);
        // With the box focused, closing also has to cope with leaving it; the unchanged text must
        // not count as an edit.
        w->prijmeni->setFocus();
        close(w);
        settle();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << qPrintable(texts().join(u'|'));
        // The registry and the MDI area are checked separately, since a window could leave one and
        // stay in the other.
        EXPECT_EQ(desktop->forms().posledni(), 0);
        EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
    }
    EXPECT_EQ(bytes(), before);
}

// The end of the program asks the edit window (the last one) first; Cancel keeps it and every
// window before it open with the typed change, and Yes writes it with the stamps.
TEST_F(EditWindow, ATypedChangeIsAskedAboutAndCancelStopsTheEnd)
{
    // Takes the first slot, so the edit window is the second and last.
    ASSERT_NE(frm_reg(*desktop, Value(QStringLiteral("FMPOJ"))), nullptr);
    TestEdit* w = open();
    ASSERT_NE(w, nullptr);
    type(w, QStringLiteral("-Černá"));

    dialogs.answerNext(ui::Answer::Cancel);
    // The text was still in the box, yet the question comes: the window hands it to the buffer
    // before deciding whether anything changed.
    EXPECT_FALSE(desktop->forms().konec());
    settle();
    ASSERT_EQ(texts(), QStringList{kCloseQuestion});
    EXPECT_EQ(dialogs.messages().first().box.buttons, ui::Buttons::YesNoCancel);
    // Both windows are still registered; the refusal of the last one stopped the end before the
    // first was closed.
    EXPECT_EQ(desktop->forms().posledni(), 2);
    EXPECT_TRUE(w->session().area(QStringLiteral("PRAC"))->hasChanges());

    // the close box, answered Cancel the same way
    dialogs.answerNext(ui::Answer::Cancel);
    w->host()->close();
    settle();
    ASSERT_TRUE(isOpen(w));
    EXPECT_EQ(w->prijmeni->text(), QStringLiteral("Bílá-Černá"));
    // The box shows the new surname while the file still has the old one: neither Cancel wrote
    // anything.
    EXPECT_EQ(surname(2), QStringLiteral("Bílá"));

    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(desktop->forms().konec());
    settle();
    // The messages were not cleared in between: two questions answered Cancel and one answered
    // Yes.
    EXPECT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(desktop->forms().posledni(), 0);
    EXPECT_EQ(surname(2), QStringLiteral("Bílá-Černá"));
    EXPECT_EQ(stored(2, "UZIVAKT").number(), Decimal(3));
    EXPECT_EQ(stored(2, "DATAKT").dateTime(), kNow);
}

TEST_F(EditWindow, TheSaveAndCancelButtonsAskTheirQuestions)
{
    const QByteArray before = bytes();
    TestEdit* w = open();
    ASSERT_NE(w, nullptr);
    type(w, QStringLiteral("ová"));

    // Answers are queued one by one, each just before the click that asks for it.
    dialogs.answerNext(ui::Answer::No);
    w->Buttons1->Cmdbutton1->click();  // not saved, still editing
    dialogs.answerNext(ui::Answer::No);
    // This question asks about discarding, so No keeps the edit; after both refusals the window is
    // open and the change buffered.
    w->Cmdbutton2->click();  // not discarded either
    settle();
    ASSERT_TRUE(isOpen(w));
    EXPECT_TRUE(w->session().area(QStringLiteral("PRAC"))->hasChanges());
    EXPECT_EQ(bytes(), before);

    dialogs.answerNext(ui::Answer::Yes);
    // The same button again, now confirmed: the window closes and the file stays as it was.
    w->Cmdbutton2->click();
    settle();
    EXPECT_EQ(texts(), (QStringList{kSaveQuestion, kCancelQuestion, kCancelQuestion}));
    EXPECT_EQ(desktop->forms().posledni(), 0);
    EXPECT_EQ(bytes(), before);

    dialogs.clear();
    // A new window, since the old one was deleted in settle(). It reads Bílá from the file again,
    // because the discarded text was not stored.
    w = open();
    ASSERT_NE(w, nullptr);
    type(w, QStringLiteral("ová"));
    w->Buttons1->Cmdbutton1->click();  // Yes, the default
    settle();
    EXPECT_EQ(texts(), QStringList{kSaveQuestion});
    EXPECT_EQ(desktop->forms().posledni(), 0);
    // Bílá with ová typed behind it; the discarded first attempt adds nothing.
    EXPECT_EQ(surname(2), QStringLiteral("Bíláová"));
}

TEST_F(EditWindow, AnotherUsersChangeIsNamedAndKeptWhereWeDidNotType)
{
    TestEdit* w = open();
    ASSERT_NE(w, nullptr);
    type(w, QStringLiteral("-Černá"));
    // The surname has to be buffered before the peer writes, so that the other user's change falls
    // between our edit and our save.
    w->Buttons1->setFocus();  // leaving the box puts the surname into the buffer
    ASSERT_TRUE(w->session().area(QStringLiteral("PRAC"))->hasChanges());
    // The peer's stamp is older than the fixture's of 10 January 2026, yet the conflict must be
    // found: any difference counts, not just a later time.
    peerSet(2, {"PLAT=31000.50", "UZIVAKT=7", "DATAKT=2025-11-20T14:05:09"});

    // No answer is scripted, so both questions get their default.
    w->Buttons1->Cmdbutton1->click();  // Yes to the save, Yes to the overwrite
    settle();
    ASSERT_EQ(dialogs.messages().size(), 2) << qPrintable(texts().join(u'|'));
    EXPECT_EQ(dialogs.messages()[1].box.caption, QStringLiteral("Konflikt při ukládání"));
    EXPECT_EQ(dialogs.messages()[1].box.text,
              QStringLiteral("Data byla mezitím změněna uživatelem: Dvořáková\n"
                             "Tato aktualizace byla provedena: 14:05:09\n\nUložit přesto Vaše změny ?\n"));
    EXPECT_EQ(desktop->forms().posledni(), 0);
    EXPECT_EQ(surname(2), QStringLiteral("Bílá-Černá"));
    // The row was opened with wage 28000, but the peer's 31000.50 survives: the overwrite writes
    // the edited surname and our stamps, not the whole buffered row.
    EXPECT_EQ(stored(2, "PLAT").number(), *Decimal::parse(u"31000.50"));
    EXPECT_EQ(stored(2, "UZIVAKT").number(), Decimal(3));
}

TEST_F(EditWindow, AFailedSaveKeepsTheWindowOpenWithItsBuffer)
{
    TestEdit* w = open();
    ASSERT_NE(w, nullptr);
    type(w, QStringLiteral("-Černá"));
    // Taken after typing and before the lock, so the comparison below covers just the failed save.
    const QByteArray before = bytes();
    {
        // The block limits the lock: its end makes the peer let go of row 2, and the later save
        // can succeed.
        PeerLock lock;
        ASSERT_TRUE(lock.take(path(QStringLiteral("prac.dbf")), 2));
        w->Buttons1->Cmdbutton1->click();
        settle();
    }
    // The save question, answered Yes by default, and then the report of the failure.
    ASSERT_EQ(dialogs.messages().size(), 2) << qPrintable(texts().join(u'|'));
    EXPECT_EQ(dialogs.messages()[1].box.icon, ui::Icon::Stop);
    EXPECT_TRUE(dialogs.messages()[1].box.text.contains(QStringLiteral("PRAC")));
    ASSERT_TRUE(isOpen(w));
    EXPECT_EQ(w->failedAlias(), QStringLiteral("PRAC"));
    // A single entry also shows that the click tried to save once and did not repeat it.
    EXPECT_EQ(w->saved, QList<bool>{false});  // what the window reads to save dependent rows
    EXPECT_TRUE(w->session().area(QStringLiteral("PRAC"))->hasChanges());
    EXPECT_EQ(bytes(), before);

    // the lock is gone: closing saves the same buffer
    dialogs.clear();
    // The close box asks the closing question instead of the saving one; the default Yes writes
    // the surname kept from the failed attempt.
    w->host()->close();
    settle();
    EXPECT_EQ(texts(), QStringList{kCloseQuestion});
    EXPECT_EQ(desktop->forms().posledni(), 0);
    EXPECT_EQ(surname(2), QStringLiteral("Bílá-Černá"));
}

TEST_F(EditWindow, AnAppendedRowIsAChangeAndDiscardingItRunsDelete)
{
    // Must be set before open(), which makes the window and copies the value into it.
    appendRow = true;
    TestEdit* w = open();
    ASSERT_NE(w, nullptr);
    // Nothing was typed; the appended row alone brings the question. No discards it and lets the
    // window go.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_TRUE(w->release_form());
    EXPECT_EQ(texts(), QStringList{kCloseQuestion});
    // Read before settle(), which deletes the window and its counter.
    EXPECT_EQ(w->deletes, 1);
    settle();
    EXPECT_EQ(desktop->forms().posledni(), 0);
    auto t = Table::open(path(QStringLiteral("prac.dbf")));
    ASSERT_TRUE(t);
    // The three fixture rows: the appended one was dropped from the buffer without reaching the
    // file.
    EXPECT_EQ(t->recordCount(), 3u);
}

// Renders an edit window with its bar when DUFO_SHOTS names a folder.
TEST_F(EditWindow, Look)
{
    const QString out = qEnvironmentVariable("DUFO_SHOTS");
    // Without the variable the test is reported as skipped, not as passed.
    if (out.isEmpty())
        GTEST_SKIP() << "DUFO_SHOTS not set";
    TestEdit* w = open();
    ASSERT_NE(w, nullptr);
    // Lets pending layout and paint events run before the picture is taken.
    settle();
    // Saving fails, and the test with it, when the named folder does not exist.
    ASSERT_TRUE(w->host()->grab().save(QDir(out).filePath(QStringLiteral("frmedit_child.png"))));
}

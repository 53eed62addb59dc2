// The sheet editors: the counted days of a row from its dates and month ticks, the correction
// from the list's button that writes the sheet back only after "Uložit" (the editor from 2009
// with its checks, the one up to 2008 without, setting NEEDIT), and the list's print and mail
// buttons reaching their work.

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/print/sheet_rows.h"
#include "cssz/eldp/ui/declarations.h"
#include "cssz/eldp/ui/fmeldp.h"
#include "cssz/eldp/ui/fmeldp09.h"
#include "cssz/eldp/ui/fmeldpe.h"

#include "tests/cssz/eldp/eldp_fixture.h"

#include "forms/frm_admin.h"
#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmdatum.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/vq_datum.h"

#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

namespace dufo::test {
namespace {

using namespace dufo::cssz;

// Drives the sheet editors through a real desktop: SetUp creates the application before any
// widget, shows the main window and gives employee 1 one paid month. The tests open the sheet list
// for a year and click its buttons while a modal hook works on the dialog that appears, typing,
// ticking and pressing through the static helpers. What was kept is then read back from the stored
// sheet, and what was said from the recorded dialogs. Two tests skip the windows and call the row
// rules directly.
struct EldpEditors : EldpFixture {
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        application();
        EldpFixture::SetUp();
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(eldpWindows());
        desktop->mainWindow()->resize(1100, 700);
        desktop->mainWindow()->show();
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
        // Employment from 2015 covers the whole of 2024, so the sheet built for that year has the
        // full row 1.1.-31.12.
        addEmployee(1, d(1, 1, 2015));
        pay(1, 202401, 495, "25000");
        // Messages left from the setup are dropped, so a test that compares messages sees just its
        // own.
        dialogs.clear();
    }
    // Takes the windows down while the fixture's app, on which the desktop was built, still
    // exists.
    void TearDown() override { desktop.reset(); }

    // The list of the year, its sheets built; ELDP on employee 1's sheet.
    fmeldp* list(int rok)
    {
        // The list takes its year and employee range from aParam, so this is filled before frm_reg
        // opens the form.
        app.frm_app->aParam = {Value(Decimal(rok)), Value(Decimal(1)), Value(Decimal(99999))};
        // A form that was refused or is of another class gives null here, which the tests check
        // with ASSERT_TRUE before they use the list.
        auto* w = dynamic_cast<fmeldp*>(forms::frm_reg(*desktop, Value(u"FMELDP"_qs), Value(Decimal(rok)), Value(false)));
        QApplication::processEvents();
        if (w)
            w->eldp()->goTop();
        return w;
    }

    template <class W = QLineEdit>
    static void type(QDialog& d, const char* field, const QString& text)
    {
        auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_TRUE(box) << field;
        box->setText(text);
        // setText does not emit editingFinished, so the signal is sent by hand; without it, code
        // that waits for the end of an edit would not run.
        emit box->editingFinished();
    }
    static void setDate(QDialog& d, const char* field, const QDate& date)
    {
        auto* box = d.findChild<vq_datum*>(QString::fromLatin1(field));
        ASSERT_TRUE(box) << field;
        box->setDate(date);
    }
    static void tick(QDialog& d, const char* field)
    {
        auto* box = d.findChild<QCheckBox*>(QString::fromLatin1(field));
        ASSERT_TRUE(box) << field;
        box->setChecked(true);
    }
    static void press(QDialog& d, const char* caption)
    {
        // Buttons are found by their caption. The loop is left right after the first match is
        // clicked, since the click may close the dialog. A caption that is not found fails the
        // test without stopping it.
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(caption)) {
                b->click();
                return;
            }
        ADD_FAILURE() << caption;
    }
};

TEST_F(EldpEditors, CountedDaysLessTheTickedMonths)
{
    struct Case {
        QDate od, doo;
        std::vector<int> ticks;
        int dni;
        QStringList said;
        std::vector<int> left;  // the ticks still set
    };
    // In the second case 366 - 31 - 30 = 305. In the third, March has just 17 days inside the
    // interval, so 292 - 17 = 275. A tick outside the interval is cleared with a message and costs
    // no days. Tick 13 stands for the whole year: it gives 0 and silently clears tick 5, but it is
    // refused when the row starts in February.
    const std::vector<Case> cases = {
        {d(1, 1, 2024), d(31, 12, 2024), {}, 366, {}, {}},
        {d(1, 1, 2024), d(31, 12, 2024), {3, 4}, 305, {}, {3, 4}},
        {d(15, 3, 2024), d(31, 12, 2024), {3}, 275, {}, {3}},
        {d(1, 3, 2024), d(31, 12, 2024), {2}, 306, {u"Měsíc 2 neleží v zadaném intervalu Od - Do"_qs}, {}},
        {d(1, 1, 2024), d(31, 12, 2024), {5, 13}, 0, {}, {13}},
        {d(1, 2, 2024), d(31, 12, 2024), {13}, 335, {u"Měsíc 1-12 neleží v zadaném intervalu Od - Do"_qs}, {}},
        {QDate(), d(31, 12, 2024), {}, 0, {}, {}},
    };
    auto o = eldp09::create(app, *s);
    ASSERT_TRUE(o);
    o->rok = Decimal(2024);
    for (const Case& c : cases) {
        // One object serves all the cases, so the ticks of the previous case are cleared first.
        for (int m = 1; m <= 13; ++m)
            o->setTick(2, m, false);
        o->dod2 = c.od;
        o->ddo2 = c.doo;
        for (int m : c.ticks)
            o->setTick(2, m, true);
        // valdat clears the ticks that do not fit and sets dni2, so it has to run before the days
        // and the ticks are compared.
        EXPECT_EQ(o->valdat(2), c.said) << c.od.toString().toStdString();
        EXPECT_EQ(o->dni2, Decimal(c.dni)) << c.od.toString().toStdString();
        std::vector<int> left;
        for (int m = 1; m <= 13; ++m)
            if (o->tick(2, m))
                left.push_back(m);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(EldpEditors, DatesIntoTheYearExtentAndSums)
{
    EXPECT_EQ(eldp::valrok(d(15, 6, 2023), 2024), d(15, 6, 2024));
    EXPECT_EQ(eldp::valrok(d(15, 6, 2024), 2024), d(15, 6, 2024));
    // 2023 has no 29 February, so the result is an invalid date and not a neighbouring day. A date
    // that is invalid from the start stays so.
    EXPECT_FALSE(eldp::valrok(d(29, 2, 2024), 2023).isValid());
    EXPECT_FALSE(eldp::valrok(QDate(), 2024).isValid());
    for (const char* in : {"A", "N"})
        EXPECT_EQ(eldp::val_mr(QString::fromLatin1(in)), QString::fromLatin1(in));
    EXPECT_EQ(eldp::val_mr(u"X"_qs), u" "_qs);
    EXPECT_EQ(eldp::val_mr(QString()), u" "_qs);

    auto o = eldp09::create(app, *s);
    o->kod1 = u"1++"_qs;
    o->vyldob1 = Decimal(10);
    o->vymzak1 = Decimal(250000);
    o->vyldob2 = Decimal(99);  // a cleared code keeps its values but counts nowhere
    o->vymzak2 = Decimal(1);
    o->kod3 = u"R++"_qs;
    o->dobod3 = Decimal(5);
    o->vymzak3 = Decimal(1000);
    // The sums are read after radky has added them up. Row 2 has no code, so its 99 and 1 are left
    // out: 10 comes from row 1, 250000 + 1000 = 251000 from rows 1 and 3, and 5 from row 3.
    o->radky();
    EXPECT_EQ(o->sdex, Decimal(10));
    EXPECT_EQ(o->sinc, Decimal(251000));
    EXPECT_EQ(o->sdar, Decimal(5));
}

TEST_F(EldpEditors, CorrectionFrom2009WritesTheSheetOnlyOnUlozit)
{
    fmeldp* w = list(2024);
    ASSERT_TRUE(w);
    ASSERT_EQ(sheet(2024, 1).typ.trimmed(), QString()) << "a built sheet has no type yet";
    w->eldp()->goTop();

    // ticks 3 and 4 on the row 1.1.-31.12., then the close box: nothing stored
    int shown = 0;
    QString dni;
    {
        // The hook must be in place before the click that opens the editor. It ends with this
        // block, so the next step can install its own.
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            ++shown;
            auto* e = dynamic_cast<fmeldp09*>(&dlg);
            // ASSERT_TRUE leaves just this lambda and not the test; the checks after the block
            // tell whether the work was done.
            ASSERT_TRUE(e);
            EXPECT_EQ(dlg.windowTitle(), u"Evidenční list důchodového pojištění (verze roku 2009)"_qs);
            tick(dlg, "N1_3");
            tick(dlg, "N1_4");
            // Read while the dialog still exists. With March and April ticked it shows 366 - 31 -
            // 30 = 305, so the days follow the ticks before anything is saved.
            dni = dlg.findChild<QLineEdit*>(u"DNI1"_qs)->text();
            dlg.close();
        });
        w->opravaButton()->click();
    }
    // Without this count a hook that was not called at all could go unnoticed.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dni, u"305"_qs);
    EXPECT_EQ(sheet(2024, 1).typ.trimmed(), QString()) << "the defaults are not saved either";
    EXPECT_FALSE(sheet(2024, 1).n1_3);

    // "Uložit" with a failing check, answered No: the editor stays; then Storno
    w->eldp()->goTop();
    {
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            type<QLineEdit>(dlg, "TYP", u"5"_qs);
            // Both answers are queued before the press because the two messages come up during it,
            // the findings first and the question second.
            dialogs.answerNext(ui::Answer::Ok);  // the findings
            dialogs.answerNext(ui::Answer::No);  // "Chyba. Uložit ?"
            press(dlg, "Uložit");
            EXPECT_TRUE(dlg.isVisible()) << "No goes back to the editor";
            // okX still being false means that the sheet has not been accepted; Storno then ends
            // the editor without storing.
            EXPECT_FALSE(dynamic_cast<fmeldp09&>(dlg).okX);
            press(dlg, "Storno");
        });
        // Cleared ahead of the click, so that exactly the two texts of this attempt are counted
        // below.
        dialogs.clear();
        w->opravaButton()->click();
    }
    const QStringList said = messages();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains(u"Chybný typ: 5"_qs)) << said[0].toStdString();
    EXPECT_EQ(said[1], u"Chyba. Uložit ?"_qs);
    EXPECT_EQ(sheet(2024, 1).typ.trimmed(), QString());

    // "Uložit" of a sound sheet: the edit and the defaults stored
    w->eldp()->goTop();
    {
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            tick(dlg, "N1_3");
            press(dlg, "Uložit");
        });
        dialogs.clear();
        w->opravaButton()->click();
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    const rec::ELDP stored = sheet(2024, 1);
    EXPECT_EQ(stored.typ, u"01"_qs);
    EXPECT_EQ(stored.kod1, u"1++"_qs);
    EXPECT_TRUE(stored.n1_3);
    // 335 and not 305: the April tick from the first editor, which was closed without saving, has
    // left nothing behind.
    EXPECT_EQ(stored.dni1, Decimal(366 - 31));
}

TEST_F(EldpEditors, CorrectionUpTo2008StoresWithoutChecksAndSetsNeedit)
{
    // Employee 1 starts in 2015 and has no sheet for 2008, so a second one is needed. The start in
    // 2000 lies before the sheet's year and is expected in the editor's vydc.
    addEmployee(2, d(1, 1, 2000), u"Dvořák"_qs);
    pay(2, 200801, 495, "1000");
    fmeldp* w = list(2008);
    ASSERT_TRUE(w);
    w->eldp()->goTop();
    {
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), u"Evidenční list důchodového pojištění"_qs);
            auto& e = dynamic_cast<fmeldpe&>(dlg);
            EXPECT_EQ(e.vydc, d(1, 1, 2000)) << "started before the sheet's year";
            // The kind is entered before the date because it is what enables DPO1; DPO2 stays
            // disabled.
            type<QLineEdit>(dlg, "DRUDO1", u"v"_qs);
            EXPECT_TRUE(dlg.findChild<QWidget*>(u"DPO1"_qs)->isEnabled()) << "a kind enables its dates";
            EXPECT_FALSE(dlg.findChild<QWidget*>(u"DPO2"_qs)->isEnabled());
            setDate(dlg, "DPO1", d(1, 3, 2007));
            press(dlg, "Storno");
        });
        w->opravaButton()->click();
    }
    const qint64 first = 2;  // the only sheet of 2008: employee 1 started in 2015
    // Storno leaves the stored sheet as it was, with neither the kind nor NEEDIT set.
    EXPECT_EQ(sheet(2008, first).drudo1.trimmed(), QString());
    EXPECT_FALSE(sheet(2008, first).needit);

    w->eldp()->goTop();
    {
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            // Entered in lower case and expected in the table as V.
            type<QLineEdit>(dlg, "DRUDO1", u"v"_qs);
            setDate(dlg, "DPO1", d(1, 3, 2007));
            type<QLineEdit>(dlg, "KOD1", QString());  // no code at all: stored without a word
            press(dlg, "Uložit");
        });
        dialogs.clear();
        w->opravaButton()->click();
    }
    EXPECT_TRUE(messages().isEmpty());
    const rec::ELDP stored = sheet(2008, first);
    EXPECT_EQ(stored.drudo1.trimmed(), u"V"_qs);
    EXPECT_EQ(stored.dpo1, d(1, 3, 2008)) << "a date of another year moved into the sheet's";
    EXPECT_EQ(stored.stat, u"CZ"_qs);
    // The flag was still false after Storno, so it is the save that sets it.
    EXPECT_TRUE(stored.needit);
}

TEST_F(EldpEditors, PrintAndMailButtonsReachTheirWork)
{
    fmeldp* w = list(2024);
    ASSERT_TRUE(w);
    QString asked;
    {
        ui::ScopedModalHook hook([&](QDialog& dlg) {
            asked = dlg.windowTitle();
            // Rejecting the date dialog breaks off the print; the test checks just that the button
            // got as far as asking.
            dlg.reject();
        });
        w->tiskButton()->click();
    }
    EXPECT_EQ(asked, u"Zadání datumu"_qs) << "the print asks for its date first";
    dialogs.clear();
    // With No, the question is followed by the note that nothing was sent, and both texts are
    // compared in that order.
    dialogs.answerNext(ui::Answer::No);
    w->emailButton()->click();
    EXPECT_EQ(messages(), (QStringList{u"Odeslat všechny ELDPoznačeným pracovníkům do e-mailu ?"_qs, u"ELDP nebyly odeslány."_qs}));
}

}  // namespace
}  // namespace dufo::test

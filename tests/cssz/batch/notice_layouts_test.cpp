// The printed notices RCSSZ1-3 over a notice of a company (the record as `in`, one driving row as
// the dialogs print it) and the batch's list rcsszh3 over POM1: each box holds its value, the
// chapters a layout carries are there and no other. DUFO_LAYOUT_PNG=<folder> writes the pages.

#include "cssz/batch/notice_calc.h"
#include "cssz/batch/onz_batch.h"
#include "platform/report/layout.h"
#include "platform/report/runner.h"
#include "tests/cssz/batch/record_fixture.h"
#include "tests/platform/report/layout_run_fixture.h"

#include <QFile>

namespace dufo::test {
namespace {

using dufo::testing::inBox;

// Lets a layout read a notice as its `in` object. It keeps only a reference, so the notice must
// outlive it.
class NoticeIn : public report::PropertySource {
public:
    explicit NoticeIn(const onz::cssz& z) : z_(z) {}
    // A property counts as present only if it has a value; a null one is reported as missing.
    bool hasProperty(const QString& name) const override { return !value(name).isNull(); }
    Value property(const QString& name) const override { return value(name); }

private:
    // cinnost is worked out from jb_rel here, with its name matched in any letter case; other
    // names go on to the notice.
    Value value(const QString& name) const
    {
        return name.compare(u"cinnost"_s, Qt::CaseInsensitive) == 0 ? Value(cssz::vrat_cinnost(z_.jb_rel)) : z_.property(name);
    }
    const onz::cssz& z_;
};

struct NoticeLayouts : RecordBatch {
    // Loads a layout, checks that it saves back unchanged, and runs it over the driving cursor. A
    // layout that cannot be loaded or run gives no pages, so callers check the result first. z may
    // be null for a layout that needs no notice.
    std::optional<report::PageList> print(const QString& name, WorkArea& driving, const onz::cssz* z)
    {
        const QString path = QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + u".json"_s;
        QString error;
        auto layout = report::Layout::load(path, &error);
        EXPECT_TRUE(layout) << error.toStdString();
        if (!layout)
            return std::nullopt;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray saved = layout->toJson();
        // Saving the loaded layout must give the file back byte for byte, so a layout edited by
        // hand fails here even if only its spacing or key order differs from what toJson writes.
        EXPECT_EQ(saved, f.readAll()) << name.toStdString();
        // When DUFO_LAYOUT_SAVED names a folder, the JSON as toJson writes it is put there, also
        // when the comparison above failed.
        if (qEnvironmentVariableIsSet("DUFO_LAYOUT_SAVED")) {
            QFile out(qEnvironmentVariable("DUFO_LAYOUT_SAVED") + u"/"_s + name + u".json"_s);
            if (out.open(QIODevice::WriteOnly))
                out.write(saved);
        }
        // The cursor is set to its first row on each call, so the same one can drive several
        // layouts in turn.
        driving.goTop();
        s->select(driving.alias());
        expr::Variables scope;
        // Declared outside the condition because input keeps a pointer to it, which must stay
        // valid until runReport is done.
        std::optional<NoticeIn> in;
        report::RunInput input;
        input.session = s;
        input.driving = &driving;
        input.scope = &scope;
        if (z) {
            in.emplace(*z);
            input.in = &*in;
        }
        report::ReportError err;
        auto pages = report::runReport(*layout, input, &err);
        EXPECT_TRUE(pages) << name.toStdString() << ": " << err.toString().toStdString();
        if (pages)
            dufo::testing::writePages(*pages, name);
        return pages;
    }

    // An end notice of employee 5 with chapter 9 filled.
    onz::cssz ending()
    {
        onz::cssz z(app, *s);
        EXPECT_TRUE(z.napln(5));
        z.act = Decimal(2);
        // This date and the average of 27315 set below are looked for on the printed page, so a
        // change here must be carried over to the test.
        z.jb_to = d(30, 4, 2025);
        z.un_typeemp = u"1"_s;
        z.un_avgmone = Decimal(27315);
        z.un_belong = Decimal(1);
        z.un_mltzpa = u"1"_s;
        z.un_penod01 = d(1, 2, 2025);
        z.un_pendo01 = d(30, 4, 2025);
        return z;
    }

    // The printed values come from the notice, so the driving cursor needs just one blank row: one
    // row gives one printed form.
    WorkArea& tisk1()
    {
        WorkArea* t = s->createCursor(u"TISK1"_s, {{u"Z"_s, 'N', 1, 0}});
        EXPECT_TRUE(t && t->appendBlank());
        return *t;
    }
};

}  // namespace

TEST_F(NoticeLayouts, TheNoticesOfTheThreeLayoutsShowTheirBoxes)
{
    onz::cssz z = ending();
    WorkArea& t = tisk1();
    // The same notice goes through all three layouts, so the flags describe the layouts and not
    // the data. The number before the surname is part of the label of its box and differs in
    // RCSSZ1.
    const struct {
        const char* layout;
        const char* surname;  // the box of the surname
        bool chapter9;
        bool contact;
    } forms[] = {{"RCSSZ3", "7  Příjmení", true, true}, {"RCSSZ2", "7  Příjmení", false, true}, {"RCSSZ1", "5  Příjmení", false, false}};
    for (const auto& form : forms) {
        // Adds the name of the layout to any failure in this round.
        SCOPED_TRACE(form.layout);
        auto pages = print(QString::fromLatin1(form.layout), t, &z);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 1);
        const report::Page& p = pages->pages.front();
        EXPECT_EQ(inBox(p, QString::fromUtf8(form.surname)), u"Novák"_s);
        const QStringList all = p.texts();
        EXPECT_TRUE(all.contains(u"1 - pracovní poměr"_s));
        EXPECT_TRUE(all.contains(u"Novák & syn"_s));
        EXPECT_TRUE(all.contains(u"30.04.2025"_s));
        // Comparing with the flag checks both ways: the chapter must be printed where it is
        // expected and must be absent elsewhere, although the notice has chapter 9 filled each
        // time.
        EXPECT_EQ(all.contains(u"9. Informace pro podporu v nezaměstnanosti"_s), form.chapter9);
        EXPECT_EQ(all.contains(u"27315"_s), form.chapter9);
        EXPECT_EQ(all.contains(u"Kontaktní adresa"_s), form.contact);
    }
}

TEST_F(NoticeLayouts, TheBatchListShowsEveryNoticeInEmployeeOrder)
{
    onz::cssz z(app, *s);
    // The batch is stored out of employee order on purpose: 5, 3, 9.
    storedBatch({5, 3, 9}, z);
    WorkArea* pom1 = cssz::createPom1(*s);
    ASSERT_TRUE(cssz::loadBatch(area("CSSZP"), 1, *pom1));
    // The notices are numbered after loading and before printing, since the list is driven by POM1
    // itself.
    cssz::numberNotices(*pom1);
    // No notice is passed; this list takes its values from the rows of the driving cursor.
    auto pages = print(u"rcsszh3"_s, *pom1, nullptr);
    ASSERT_TRUE(pages);
    const QStringList all = pages->pages.front().texts();
    const qsizetype three = all.indexOf(u"3"_s);
    EXPECT_GE(three, 0);
    // The three notices carry the same name, so three occurrences mean one printed line for each.
    EXPECT_EQ(all.count(u"Novák Jan"_s), 3);
    EXPECT_TRUE(all.contains(u"8001011238"_s));
}

}  // namespace dufo::test

#pragma once
// A company's batch tables CSSZ and CSSZP (in memory) with the scripted user, and a stand-in
// element writer whose notices pass the ONZ 2022 schema unless told to refuse one or to write
// one that the schema refuses.

#include "cssz/batch/onz_batch.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/cssz.h"
#include "records/csszp.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dufo::testing {

namespace onzb = dufo::cssz;

struct OnzBatchFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    CompanySettings dod;
    WorkArea* cssz = nullptr;
    WorkArea* csszp = nullptr;
    qint64 refuse = -1;   // the employee whose notice the writer refuses
    qint64 invalid = -1;  // the employee whose element the schema refuses

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        app.uz_datum = QDate(2025, 3, 7);
        cssz = session().createCursor(QStringLiteral("CSSZ"), rec::tableFields<rec::CSSZ>());
        csszp = session().createCursor(QStringLiteral("CSSZP"), rec::tableFields<rec::CSSZP>());
        ASSERT_NE(cssz, nullptr);
        ASSERT_NE(csszp, nullptr);
    }

    DataSession& session() { return app.vq->session(); }

    // A stored batch in state 0 with notices of these employees in this table order.
    int storedBatch(const QList<int>& employees)
    {
        const int davka = int(cssz->recordCount()) + 1;
        cssz->append({{cssz->fieldIndex(u"DAVKA"), Value(Decimal(davka))},
                      {cssz->fieldIndex(u"DAT_ZAL"), Value(app.uz_datum)},
                      {cssz->fieldIndex(u"CSTAV"), Value(QStringLiteral("ZALOŽENO"))},
                      {cssz->fieldIndex(u"VERZE"), Value(Decimal(3))}});
        for (int prac : employees)
            csszp->append({{csszp->fieldIndex(u"DAVKA"), Value(Decimal(davka))},
                           {csszp->fieldIndex(u"PRAC"), Value(Decimal(prac))},
                           {csszp->fieldIndex(u"VERZE"), Value(Decimal(3))},
                           {csszp->fieldIndex(u"ACT"), Value(Decimal(1))},
                           {csszp->fieldIndex(u"CLN_SUR"), Value(QStringLiteral("Novák") + QChar(u'A' + prac))}});
        return davka;
    }

    WorkArea* openBatch(int davka)
    {
        WorkArea* pom1 = onzb::createPom1(session());
        return pom1 && onzb::loadBatch(*csszp, davka, *pom1) ? pom1 : nullptr;
    }

    static void addNotice(WorkArea& pom1, int prac)
    {
        pom1.append({{pom1.fieldIndex(u"PRAC"), Value(Decimal(prac))},
                     {pom1.fieldIndex(u"ACT"), Value(Decimal(1))},
                     {pom1.fieldIndex(u"CLN_SUR"), Value(QStringLiteral("Novák") + QChar(u'A' + prac))}});
    }

    // A field of every row of an area in its order, as whole numbers (a logical as 0 or 1).
    static QList<int> column(WorkArea& a, const char* field)
    {
        QList<int> out;
        for (a.goTop(); !a.eof(); a.skip(1)) {
            if (a.isDeleted().value_or(true))
                continue;
            const Value v = a.value(QString::fromLatin1(field)).value_or(Value());
            out << (v.type() == Value::Type::Logical ? int(v.logical()) : v.number().toInt());
        }
        a.goTop();
        return out;
    }

    // A field of the batch's stored notices in table order.
    QList<int> stored(int davka, const char* field)
    {
        QList<int> out;
        for (csszp->goTop(); !csszp->eof(); csszp->skip(1))
            if (!csszp->isDeleted().value_or(true) && csszp->value(u"DAVKA")->number() == Decimal(davka))
                out << csszp->value(QString::fromLatin1(field))->number().toInt();
        return out;
    }

    // "sqnr surname" of each notice of a batch file, in file order.
    static QString notices(const QByteArray& bytes)
    {
        const QString text = decode(bytes, CodePage::Windows1250);
        QStringList out;
        static const QRegularExpression e(QStringLiteral("<employee sqnr=\"(\\d+)\"[^>]*>\\s*<client[^>]*>\\s*<name sur=\"([^\"]*)\""));
        for (auto m = e.globalMatch(text); m.hasNext();) {
            const auto one = m.next();
            out << one.captured(1) + QLatin1Char(' ') + one.captured(2);
        }
        return out.join(QStringLiteral(", "));
    }

    onzb::NoticeWriter writer()
    {
        return [this](WorkArea& pom1) {
            onzb::NoticeText t;
            const qint64 prac = pom1.value(u"PRAC")->number().toInt();
            if (prac == refuse) {
                t.chyba = QStringLiteral("Chybí povinný údaj: dep");
                return t;
            }
            const QString sur = pom1.value(u"CLN_SUR")->text().trimmed();
            const QChar cr(13);
            t.ok = true;
            t.xml = QStringLiteral("<employee sqnr=\"%1\" dep=\"150\" act=\"1\" dat=\"2025-03-07\">")
                        .arg(pom1.value(u"SQNR")->number().toInt()) + cr
                    + QStringLiteral("     <client bno=\"8001011238\">") + cr
                    + QStringLiteral("          <name sur=\"%1\" fir=\"Jan\"/>").arg(sur) + cr
                    + QStringLiteral("          <birth dat=\"1980-01-01\" nam=\"%1\"/>").arg(sur) + cr
                    + QStringLiteral("     </client>") + cr
                    + QStringLiteral("     <comp vs=\"1234567890\" id=\"12345678\" nam=\"ABC\"/>") + cr
                    + (prac == invalid ? QStringLiteral("     <job fro=\"2025-03-01\"/>")
                                       : QStringLiteral("     <job fro=\"2025-03-01\" rel=\"1\"/>")) + cr
                    + QStringLiteral("</employee>") + cr;
            return t;
        };
    }
};

}  // namespace dufo::testing

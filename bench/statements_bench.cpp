// The bank statement readers on statements of 100,000 movements: a GPC file (ABO records), an
// MT940 statement with a details line for each movement, the labelled CSV of Česká spořitelna and
// a cash-on-delivery advice. Prints the wall time of each reading, from the file to the Z_BANKY
// rows, and the rows put into the result set of a data session.
//   bench_statements [--records 100000] [--repeat 3]

#include "bank/statements/statements.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace dufo;
using namespace dufo::bank;

namespace {

// Pads with zeros on the left: digitsOf(5, 3) is "005". A number longer than width is not cut and
// would push the later columns of a GPC record out of place.
QString digitsOf(qint64 n, int width) { return QString::number(n).rightJustified(width, u'0'); }

QString gpc(int records)
{
    QString out;
    // A record is 128 characters long, and so is the header; the line end makes it 130.
    out.reserve(qsizetype(records + 1) * 130);
    qint64 sum = 0;
    QStringList items;
    for (int i = 0; i < records; ++i) {
        const qint64 amount = 100 + i % 9000;
        const bool debit = i % 3 == 0;
        // One movement in three is a debit: the first three give -100, +101 and +102, so sum is
        // 103 and closing would be 100000103.
        sum += debit ? -amount : amount;
        QString r = "075" + digitsOf(2900123456, 16) + digitsOf(190000000000 + i, 16) + digitsOf(i, 13)
                    + digitsOf(amount, 12) + (debit ? "1" : "2") + digitsOf(i, 10) + "00" + "2010" + "0308"
                    + digitsOf(i % 1000, 10) + "000000" + QString("Platba %1").arg(i).leftJustified(20) + "0" + "0203"
                    + "020425";
        items << r;
    }
    // The header comes first in the file but holds the closing balance, so the records are
    // collected before it is built. The sign has a column of its own, hence std::abs.
    const qint64 opening = 100000000;
    const qint64 closing = opening + sum;
    QString head = "074" + digitsOf(2900123456, 16) + QString("Bench").leftJustified(20) + "010425"
                   + digitsOf(opening, 14) + "+" + digitsOf(std::abs(closing), 14) + (closing < 0 ? "-" : "+")
                   + digitsOf(0, 14) + "0" + digitsOf(0, 14) + "0" + "001" + "020425" + QString(14, u' ');
    out += head + "\r\n";
    for (const QString& r : items)
        out += r + "\r\n";
    return out;
}

QString mt940(int records)
{
    QString out = ":20:BENCH\r\n:25:2010/2900123456\r\n:28C:00001/001\r\n:60F:C150401CZK1000000,00\r\n";
    // Days stop at 28 and months run from 04 to 09, so the dates exist. Movement 0 gives
    // ":61:150401DK100,00NTRFREF0", and the marks cycle through DK, CR, D and RC.
    for (int i = 0; i < records; ++i) {
        out += QString(":61:15%1%2%3%4,%5NTRFREF%6\r\n")
                   .arg(4 + i % 6, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                   .arg(i % 4 == 0 ? "DK" : (i % 4 == 1 ? "CR" : (i % 4 == 2 ? "D" : "RC")))
                   .arg(100 + i % 9000).arg(i % 100, 2, 10, QLatin1Char('0')).arg(i);
        out += QString(":86:~20KS:0308~21VS:%1~22VS:%2~30 0800~31000019-0000000123~32Platba %1\r\n").arg(i).arg(i + 1);
    }
    return out + ":62F:C150930CZK1000,00\r\n";
}

QString csCsv(int records)
{
    QString out = "\"Číslo účtu\";\"19-2000145399/0800\"\r\n\"Datum splatnosti\";\"Text\"\r\n";
    // Movement 3 is dated 2025-03-04 with the amount -3.50. The decimal sign is a point here and a
    // comma in ppl().
    for (int i = 0; i < records; ++i)
        out += QString("\"2025-03-%1\";\"Úhrada\";\"123-456/0100\";\"-%2.50\";\"CZK\";\"\";\"zpráva\";\"Dodavatel\";\"%3\";\"\";\"308\";\"5\"\r\n")
                   .arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(i % 9000).arg(i);
    return out;
}

QString ppl(int records)
{
    QString out = "PPL;1;2;3;4;5;15.03.2025;x\r\n";
    // Movement 3 gives "B3;3,50;x;3": the marker %1 occurs twice and one arg call fills both.
    for (int i = 0; i < records; ++i)
        out += QString("B%1;%2,50;x;%1\r\n").arg(i).arg(i % 9000);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    int records = 100000, repeat = 3;
    const QStringList args = qapp.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--records")
            records = args[i + 1].toInt();
        else if (args[i] == "--repeat")
            repeat = std::max(1, args[i + 1].toInt());
    }
    QTemporaryDir dir;
    struct Case { const char* name; StatementFormat format; QString text; };
    // The texts are built before the clock runs, so making them is not in the figures.
    const Case cases[] = {
        {"fio_gpc (GPC)", StatementFormat::fio_gpc, gpc(records)},
        {"oberbank_sta (MT940)", StatementFormat::oberbank_sta, mt940(records)},
        {"cs_csv (CSV)", StatementFormat::cs_csv, csCsv(records)},
        {"ppl_txt", StatementFormat::ppl_txt, ppl(records)},
    };
    std::printf("Bank statements of %d movements, best of %d\n", records, repeat);
    for (const Case& c : cases) {
        // The part of the name before the first space is the file name: "fio_gpc (GPC)" gives
        // fio_gpc, and the last step opens that file again by this name.
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name).section(u' ', 0, 0));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(encode(c.text, CodePage::Windows1250)) < 0)
            return 1;
        // Closing flushes the file, so that readStatement finds the whole of it.
        f.close();
        // -1 stands for no round yet, since 0 ms is a possible result.
        qint64 best = -1;
        qsizetype rows = 0;
        for (int r = 0; r < repeat; ++r) {
            QElapsedTimer t;
            t.start();
            const StatementResult result = readStatement(c.format, path);
            const qint64 ms = t.elapsed();
            if (!result.ok()) {
                std::printf("  %-22s failed: %s\n", c.name, qPrintable(result.error));
                return 1;
            }
            rows = result.rows.size();
            best = best < 0 ? ms : std::min(best, ms);
        }
        std::printf("  %-22s %8lld rows  %6lld ms\n", c.name, (long long)rows, (long long)best);
    }
    // the rows of the GPC statement into a result set of a data session
    const QString path = QDir(dir.path()).filePath("fio_gpc");
    // Read again because the results of the loop are gone; the clock starts after it, so this
    // reading is not in the time of the result set.
    const StatementResult result = readStatement(StatementFormat::fio_gpc, path);
    DataSessions sessions;
    QElapsedTimer t;
    t.start();
    WorkArea* set = createZBanky(sessions.defaultSession());
    // A null set makes ok false without a call of appendRows; the line is still printed, with
    // "(failed)", and the exit code is 1.
    const bool ok = set && appendRows(*set, result.rows);
    std::printf("  Z_BANKY result set     %8lld rows  %6lld ms%s\n", (long long)result.rows.size(), (long long)t.elapsed(),
                ok ? "" : "  (failed)");
    return ok ? 0 : 1;
}

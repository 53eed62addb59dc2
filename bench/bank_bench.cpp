// bench_bank: the payment file of 10,000 orders in each bank layout, built and written through the
// checked write (bench_bank --quick for a smoke run of 1,000).

#include "bank/bank_formats.h"
#include "bank/do_banky.h"
#include "bank/ucet.h"
#include "vq_class/export/authority/checked_write.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace dufo;
using namespace dufo::bank;

// The layouts run one after another over the same list, each with a fresh do_banky. A layout that
// fails is marked in its row and the loop goes on, so the exit code stays 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const int count = quick ? 1000 : 10000;
    // Accounts that pass the check: numbers found from 2000000000 up.
    QStringList accounts;
    // The 97 accounts are reused in turn: order 97 takes accounts[0] again.
    for (qint64 n = 2000000000; accounts.size() < 97; ++n)
        if (checkDigitsOk(n, false))
            accounts << QStringLiteral("19-%1/0800").arg(n);
    std::vector<BankPayment> list;
    list.reserve(static_cast<size_t>(count));
    // Dates cycle through 15, 16 and 17 December, and each amount is a seventh of 1000 + i kept to
    // 2 places, so most have a fractional part.
    for (int i = 0; i < count; ++i)
        list.push_back({QDate(2025, 12, 15 + i % 3), Decimal(1000 + i).divide(Decimal(7), 2), accounts[i % accounts.size()],
                        1000000 + i, 138, i % 5, QStringLiteral("Výplata Šťastný Karel %1").arg(i)});
    QTemporaryDir dir;
    std::printf("bench_bank: %d orders\n", count);
    for (int banka = 1; banka <= 7; ++banka) {
        const auto f = bankFormat(banka);
        QElapsedTimer t;
        t.start();
        do_banky w;
        w.kl_ucet = QStringLiteral("43-1234567890/0100");
        w.av_pole = f->av_pole;
        w.dna1 = QStringLiteral("Účetní firma s.r.o.");
        // The writer is a pointer to a member function of do_banky, called on w. When it returns
        // false, writeChecked is skipped by the && below.
        const bool built = (w.*(f->writer))(list);
        const bool written = built && authority::writeChecked(dir.filePath(QStringLiteral("PRIKAZ") + f->extension), w.bytes());
        std::printf("  %-26s %8.1f ms  %9lld bytes%s\n", f->caption.toUtf8().constData(), t.nsecsElapsed() / 1e6,
                    static_cast<long long>(w.bytes().size()), written ? "" : "  (not written)");
    }
    return 0;
}

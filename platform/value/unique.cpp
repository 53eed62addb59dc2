// SYS(2015): "_" and nine base-36 characters.
//
// The nine characters are one number, seq * kNodes + node, written in base 36 ([0-9A-Z], so
// names sort in the order they were made by one process):
// - seq is the wall-clock time in 25 ms steps since 2020-01-01 UTC, but never less than the
//   previous seq of this process plus one (a burst of calls runs ahead of the clock; a clock
//   set back does not repeat a name). 36^9 / kNodes steps of 25 ms last until about 2082.
// - node = (FNV-1a hash of the host name + process id) mod kNodes tells processes apart:
//   processes on one host differ whenever their ids differ mod kNodes, processes on different
//   hosts by the hash. Two processes can only clash when their nodes coincide and they make a
//   name in the same 25 ms step (or a burst of one overlaps the other's).
// No table is consulted and no lock taken.

#include "platform/value/runtime.h"

#include <QSysInfo>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace dufo::rt {
namespace {

constexpr std::int64_t kNodes = 36 * 36;
constexpr std::int64_t kSpace = 101'559'956'668'416;  // 36^9
constexpr std::int64_t kStepMs = 25;
constexpr std::int64_t kEpochMs = 1'577'836'800'000;  // 2020-01-01T00:00:00Z

std::uint64_t fnv1a(const QByteArray& bytes)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::int64_t node()
{
    // Computed per call from getpid(), so a forked child gets a node of its own.
    static const std::uint64_t hostHash = fnv1a(QSysInfo::machineHostName().toUtf8());
    const auto pid = static_cast<std::uint64_t>(getpid());
    return static_cast<std::int64_t>((hostHash + pid) % kNodes);
}

std::int64_t clockStep()
{
    using namespace std::chrono;
    const std::int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return (ms - kEpochMs) / kStepMs;
}

std::atomic<std::int64_t> lastSeq{-1};

std::int64_t nextSeq()
{
    const std::int64_t now = clockStep();
    std::int64_t last = lastSeq.load(std::memory_order_relaxed);
    std::int64_t next;
    do {
        next = now > last ? now : last + 1;
    } while (!lastSeq.compare_exchange_weak(last, next, std::memory_order_relaxed));
    return next;
}

}  // namespace

QString uniqueName()
{
    constexpr std::int64_t seqSpace = kSpace / kNodes;
    const std::int64_t seq = ((nextSeq() % seqSpace) + seqSpace) % seqSpace;
    std::int64_t n = seq * kNodes + node();
    QString out(10, Qt::Uninitialized);
    out[0] = u'_';
    for (int i = 9; i >= 1; --i) {
        const int d = static_cast<int>(n % 36);
        out[i] = QChar(d < 10 ? u'0' + d : u'A' + d - 10);
        n /= 36;
    }
    return out;
}

}  // namespace dufo::rt

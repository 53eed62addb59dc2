// Old .xls workbooks (BIFF5 and BIFF8 in a compound file) through libfreexl. The library has
// faults of its own on broken files (it overruns buffers while converting texts), so it runs in
// a child process: the cells come back through a pipe, and a child that crashes, hangs or says
// nothing means a file that cannot be read. A crash in the child ends the child by its signal,
// never by a crash handler inherited from the parent: under a sanitizer or a fuzzer the parent's
// handlers would report the library's fault as ours.

#include "platform/sheet/sheet_impl.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <freexl.h>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define DUFO_XLS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a compiler without __has_feature could not parse the call in a joined
// condition.
#define DUFO_XLS_SANITIZED 1
#endif
#endif
#ifdef DUFO_XLS_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace dufo::sheet::detail {

namespace {

#ifdef DUFO_XLS_SANITIZED
// SIGKILL cannot be caught, so the child ends without an exit code and readXls discards its
// output.
void dieBySignal()
{
    ::signal(SIGKILL, SIG_DFL);
    ::kill(::getpid(), SIGKILL);
}
#endif

// First thing in the child: faults kill it with their own signal.
void crashesEndTheChild()
{
    for (const int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS})
        ::signal(sig, SIG_DFL);
#ifdef DUFO_XLS_SANITIZED
    // A sanitizer's finding in the library: no report, the child is killed.
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull >= 0)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(devNull)));
    __sanitizer_set_death_callback(dieBySignal);
#endif
}

// Closes the workbook on every return from readInChild. A copy would close the same handle twice.
struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

// A binary double as the shortest decimal text that reads back as it (1234.5, not 1234.4999...).
Cell numberCell(double v)
{
    Cell c;
    // Infinity and NaN print as text that parseStoredNumber refuses, as it does a value like 1e40;
    // these become #NUM! errors.
    if (auto d = parseStoredNumber(QString::number(v, 'g', QLocale::FloatingPointShortest))) {
        c.type = Cell::Type::Number;
        c.number = *d;
    } else {
        c.type = Cell::Type::Error;
        c.text = QStringLiteral("#NUM!");
    }
    return c;
}

// The reading itself, in the child.
ReadResult readInChild(const QString& path, const QString& name, const ReadOptions& options)
{
    Handle handle;
    const QByteArray local = QFile::encodeName(path);
    if (freexl_open(local.constData(), &handle.h) != FREEXL_OK || !handle.h)
        return failure(ReadError::Unreadable, name);
    unsigned int sheets = 0;
    if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return failure(ReadError::Unreadable, name);
    int index = -1;
    // The cap keeps i within the unsigned short the library takes. A sheet whose name cannot be
    // read is passed over, also when firstSheet is set.
    for (unsigned int i = 0; i < sheets && i < 65535; ++i) {
        const char* sheetName = nullptr;
        if (freexl_get_worksheet_name(handle.h, (unsigned short)i, &sheetName) != FREEXL_OK || !sheetName)
            continue;
        if (options.firstSheet || QString::fromUtf8(sheetName).compare(options.sheetName, Qt::CaseInsensitive) == 0) {
            index = int(i);
            break;
        }
    }
    if (index < 0)
        return failure(ReadError::NoSheet, name, options.sheetName);
    if (freexl_select_active_worksheet(handle.h, (unsigned short)index) != FREEXL_OK)
        return failure(ReadError::Unreadable, name);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK)
        return failure(ReadError::Unreadable, name);
    unsigned int lastRow = std::min<unsigned int>(rows, kMaxRow);
    if (options.maxRows > 0)
        lastRow = std::min<unsigned int>(lastRow, unsigned(options.maxRows));

    ReadResult result;
    for (unsigned int r = 0; r < lastRow; ++r) {
        for (unsigned short c = 0; c < columns && c < kMaxColumn; ++c) {
            FreeXL_CellValue v;
            // A cell the library cannot give is left out; it does not fail the sheet.
            if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK)
                continue;
            Cell cell;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.type = Cell::Type::Number;
                cell.number = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell = numberCell(v.value.double_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                // The library gives dates as text: 2025-03-05 10:30:00 becomes 2025-03-05T10:30:00
                // for dateOfText. If that fails, or dates are not wanted, the case falls through
                // and the cell is kept as Text.
                if (options.dates && v.value.text_value) {
                    cell.text = QString::fromUtf8(v.value.text_value).left(19).replace(u' ', u'T');
                    cell.date = dateOfText(cell.text);
                    if (cell.date.isValid()) {
                        cell.type = Cell::Type::Date;
                        // Written back in a form dateOfText reads, since only this text crosses
                        // the pipe and deserialise rebuilds the date from it.
                        cell.text = cell.date.toString(Qt::ISODate);
                        break;
                    }
                }
                [[fallthrough]];
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                if (v.value.text_value) {
                    cell.type = Cell::Type::Text;
                    cell.text = QString::fromUtf8(v.value.text_value).left(32767);
                }
                break;
            default:
                break;
            }
            if (cell.isEmpty())
                continue;
            // Tested before the insert, so kMaxCells cells pass and one more fails the whole
            // sheet.
            if (result.sheet.cellCount() >= kMaxCells)
                return failure(ReadError::TooLarge, name);
            // The library counts rows and columns from 0, Sheet from 1.
            result.sheet.set(int(r) + 1, int(c) + 1, std::move(cell));
        }
    }
    return result;
}

// The stream is the error, the message and the bounds, then one record per filled cell led by its
// row. Row 0 closes the list; Sheet::set refuses rows below 1, so no record can start with it.
// Numbers travel as text for parseStoredNumber to read back.
QByteArray serialise(const ReadResult& r)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << quint8(r.error) << r.message << qint32(r.sheet.rowCount()) << qint32(r.sheet.columnCount());
    for (int row = 1; row <= r.sheet.rowCount(); ++row)
        for (int col = 1; col <= r.sheet.columnCount(); ++col) {
            const Cell c = r.sheet.cell(row, col);
            if (c.isEmpty())
                continue;
            s << qint32(row) << qint32(col) << quint8(c.type) << c.number.toString() << c.text;
        }
    s << qint32(0);
    return out;
}

// The library may have damaged the child's memory, so its bytes are checked like a foreign file:
// enum values are range-tested before the cast, and a short stream gives nullopt.
std::optional<ReadResult> deserialise(const QByteArray& bytes)
{
    QDataStream s(bytes);
    quint8 error = 0;
    ReadResult r;
    qint32 rows = 0, columns = 0;
    s >> error >> r.message >> rows >> columns;
    if (s.status() != QDataStream::Ok || error > quint8(ReadError::TooLarge))
        return std::nullopt;
    r.error = ReadError(error);
    for (;;) {
        qint32 row = 0, col = 0;
        s >> row;
        // The status comes first: a failed read leaves row at 0, and a cut stream would pass for a
        // finished one.
        if (s.status() != QDataStream::Ok)
            return std::nullopt;
        if (row == 0)
            break;
        quint8 type = 0;
        QString number, text;
        s >> col >> type >> number >> text;
        if (s.status() != QDataStream::Ok || type > quint8(Cell::Type::Date))
            return std::nullopt;
        Cell c;
        c.type = Cell::Type(type);
        c.number = parseStoredNumber(number).value_or(Decimal());
        c.text = text;
        if (c.type == Cell::Type::Date && !(c.date = dateOfText(text)).isValid())
            return std::nullopt;
        r.sheet.set(row, col, std::move(c));
    }
    return r;
}

// A pipe may take only part of the bytes at a time; the loop goes on from done and retries a call
// that a signal broke off.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

ReadResult readXls(const QString& path, const QString& name, const ReadOptions& options)
{
    constexpr int kTimeoutMs = 30000;
    int fds[2];
    // Close-on-exec keeps the write end out of programs started meanwhile by other threads; one
    // holding it would delay the end of stream.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return failure(ReadError::Unreadable, name);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return failure(ReadError::Unreadable, name);
    }
    if (child == 0) {
        crashesEndTheChild();
        ::close(fds[0]);
        // _exit leaves without running destructors or exit handlers copied from the parent, such
        // as the destructor that would remove readSheetBytes' temporary file.
        const bool ok = writeAll(fds[1], serialise(readInChild(path, name, options)));
        ::_exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    // The pipe is drained before waitpid: a child with more output than the pipe holds would block
    // in write, and waiting for it first would never end. The parent's own write end is closed by
    // now, or read would never return 0.
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    bool complete = false;
    for (;;) {
        // The 30 seconds cover the whole transfer: each poll gets what is left, so a child that
        // trickles bytes cannot stretch it.
        const qint64 left = kTimeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buf[65536];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            complete = n == 0;
            break;
        }
        if (bytes.size() + n > kMaxPartBytes)
            break;
        bytes.append(buf, n);
    }
    ::close(fds[0]);
    int status = 0;
    // Without the kill, waitpid could wait for a hung child for good.
    if (!complete)
        ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A full stream is not enough; the child must also have exited with 0, which it does after
    // writeAll succeeded.
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return failure(ReadError::Unreadable, name);
    // A failure found in the child, such as NoSheet, arrives here as a normal result with its
    // error and message.
    auto r = deserialise(bytes);
    return r ? std::move(*r) : failure(ReadError::Unreadable, name);
}

}  // namespace dufo::sheet::detail

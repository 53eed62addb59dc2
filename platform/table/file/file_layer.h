#pragma once
// The file layer of the table engine: one table file in the dBase format with its memo file,
// opened by one process, and what it stands on.
//
// Offers
//   dbf.h       DbfFile: create, open, read, write, append, lock, pack, zap (in place, or
//               staged), truncate, alter, copy (also one that follows an exclusive open's
//               appends: RowCopy, and one owed by a table held in memory: OwedCopy); the field
//               types and their values; the change stamp in the header.
//   filelock.h  POSIX byte-range locks (open, record, header, table and journal bytes).
//   paths.h     file names as the system stores them ("\" or "/", any case); names from outside
//               input resolved only inside their folder (resolveInside, resolveForCreateInside).
//   Internal to the layer and the layers above: dbf_impl.h (the field codec and its fast readers
//   of field bytes), dbf_io.h (positioned I/O, the write journal), dbf_memo.h, dbf_stage.h.
// Uses nothing of the index or the engine.
//
// Invariants
//   - Records are numbered 1..recordCount(); a read or write outside that range is refused.
//   - A write of a shared open holds the record's lock (or the table lock), an append the header
//     lock; the layer takes them itself for the call when the caller holds none.
//   - The count on disk never covers a record that is not written; a record write is all or
//     nothing (the write journal covers writes that span a page).
//   - Exclusive opens alone cache rows and hold appended rows back (until flush); a private
//     table in memory holds all its rows in the process until they pass its memory limit.
//   - What this process owes to a table file (OwedCopy) is made before this layer opens,
//     creates, copies onto or removes that file.
//   - One DbfFile per thread; a RowCopy is the one object that may work on another thread while
//     its table's owner appends, and it reads only the rows already written; an OwedCopy may be
//     made from any thread.
//   - Files are created with the process's umask applied; a replaced table keeps its mode.
//   - A memo file's header pointer and a memo's length are bounded by the file: a lying header
//     neither grows the file nor reads past a memo.
//   - Malformed files give errors, never a crash.

#include "platform/table/file/dbf.h"
#include "platform/table/file/filelock.h"
#include "platform/table/file/paths.h"

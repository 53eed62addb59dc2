#pragma once
// The engine layer: tables whose tags are kept in step with every write, data sessions of
// aliased work areas, buffering, and the bulk row reader.
//
// Offers
//   table.h      Table: a table file with its compound index; writes that maintain the tags
//                (whole records in bulk too); orders, seeks, collects; read and write batches
//                (TableBatch); temporary result sets.
//   session.h    DataSessions, DataSession: numbered sessions of work areas and their settings.
//   workarea.h   WorkArea: record pointer, order, filter, relations, row and table buffering.
//   record_io.h  RecordReader, RecordView, scanRows, RecordBuilder, FieldCopier: whole tables
//                read and written a record at a time.
//   transaction.h Transaction: writes to several tables of one folder as one, with an undo
//                journal; the rollback of an unfinished one (recover(), or Table::open).
//   Internal: table_impl.h (compiled tags, the index protocol, lock guards, the write hook a
//   transaction sets), workarea_impl.h, transaction_impl.h (journal records, the rollback).
// Stands on the file layer (file/) and the index layer (index/); system code reads rows through
// work areas, the query helpers or the bulk reader, never through DbfFile bytes.
//
// Invariants
//   - The index agrees with its table: its stamp is indexStamp(table stamp, record count); a
//     mismatch, a dirty mark or another collator version rebuilds it.
//   - The compiled tags of a Table are the index's tags once it follows the index's definitions.
//   - Shared opens change the index only under its write lock and read it under its read lock;
//     the set of tags changes only under the table lock too. No lock is held between calls,
//     except by a read or write batch (Table::beginReadBatch) until it ends.
//   - A write of a shared open holds the row's record lock (the header lock for an append).
//   - A table a transaction writes has its state journalled and synced before its first change,
//     a stored row's image before the row is first written over, the kept old files before a
//     whole-table rewrite; Table::open of a table an unfinished journal names rolls it back
//     first (or fails while the journal's writer lives).
//   - A work area's movement that meets a failing filter or relation expression fails with the
//     expression's message.

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/engine/workarea.h"

/*
 * Builds a workbook package in a temporary folder and saves it, encrypted or plain, to its final
 * path. buildWorkbook lets writeSheet create a file, loads it into memory and deletes it;
 * saveWorkbook takes such bytes, checks their form, replaces the target and compares what is on
 * disk.
 */
#include "platform/xlsx/workbook_file.h"

#include "platform/xlsx/office_encryption.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace dufo::xlsx {

namespace {

bool hasWorkbookEntries(zip_t* z)
{
    return zip_name_locate(z, "[Content_Types].xml", 0) >= 0 && zip_name_locate(z, "xl/workbook.xml", 0) >= 0;
}

}  // namespace

std::optional<Workbook> buildWorkbook(WorkArea& area, const SheetOptions& options, SheetResult* failure)
{
    // Declared at function level so that the folder outlives the writing and reading; its
    // destructor then removes it.
    std::optional<QTemporaryDir> own;
    SheetOptions o = options;
    if (o.tmpFolder.isEmpty()) {
        own.emplace(QDir::tempPath() + QStringLiteral("/dufo-xlsx-XXXXXX"));
        if (!own->isValid()) {
            if (failure)
                *failure = {false, 0, own->errorString()};
            return std::nullopt;
        }
        o.tmpFolder = own->path();
    }
    // The name is fixed, so a folder passed by the caller can serve one build at a time.
    const QString path = QDir(o.tmpFolder).filePath(QStringLiteral("sheet.xlsx"));
    Workbook wb;
    wb.sheet = writeSheet(area, path, o);
    if (wb.sheet.ok) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            wb.bytes = f.readAll();
        if (wb.bytes.isEmpty()) {
            wb.sheet.ok = false;
            wb.sheet.error = f.errorString();
        }
    }
    // Needed for a caller's folder, which is not deleted here.
    QFile::remove(path);
    if (!wb.sheet.ok) {
        if (failure)
            *failure = wb.sheet;
        return std::nullopt;
    }
    return wb;
}

bool isWorkbookPackage(const QByteArray& bytes)
{
    zip_error_t err;
    zip_error_init(&err);
    // The 0 tells libzip not to free the buffer; it reads straight from `bytes`, which must
    // outlive z.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &err);
    if (!src) {
        zip_error_fini(&err);
        return false;
    }
    zip_t* z = zip_open_from_source(src, ZIP_CHECKCONS | ZIP_RDONLY, &err);
    bool ok = false;
    if (z) {
        ok = hasWorkbookEntries(z);
        zip_discard(z);
    } else {
        // Opening takes over src only on success, when zip_discard releases it; after a failure it
        // is still ours to free.
        zip_source_free(src);
    }
    zip_error_fini(&err);
    return ok;
}

bool isWorkbookPackage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return isWorkbookPackage(f.readAll());
}

bool saveWorkbook(const QByteArray& package, const QString& path, const QString& password, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QByteArray bytes = package;
    if (!password.isEmpty()) {
        QString why;
        bytes = encryptPackage(package, password, &why);
        if (bytes.isEmpty())
            return fail(why);
    }
    // Runs before the target is touched, so an incomplete package leaves an existing file as it
    // was.
    const bool valid = password.isEmpty() ? isWorkbookPackage(bytes) : isEncryptedPackage(bytes);
    if (!valid)
        return fail(QStringLiteral("not a complete workbook"));
    QSaveFile out(path);
    // Without the fallback, open() fails where no temporary file can be made beside the target,
    // instead of overwriting the target in place.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    if (out.write(bytes) != bytes.size() || !out.commit())
        return fail(out.errorString());

    QFile back(path);
    // By now the old file has been replaced, so a mismatch removes the new one rather than leaving
    // a damaged workbook.
    if (!back.open(QIODevice::ReadOnly) || back.readAll() != bytes) {
        back.close();
        QFile::remove(path);
        return fail(QStringLiteral("the file written does not read back"));
    }
    return true;
}

}  // namespace dufo::xlsx

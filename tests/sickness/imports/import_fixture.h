/*
 * Gives the import tests a company, a window-style data session and a scripted host that records
 * what an import asks of it. SetUp writes the data first, then opens the tables in one session and
 * hands that session to the host, so both work on the same areas. A test puts files in the folder,
 * scripts the host's answers, runs an import and then checks the host's records, the tables, the
 * messages and the folder. XML_DATA is not opened here, yet the host reads its current row, so it
 * must be open and positioned before the host is called.
 */
#pragma once
// A company in the period 2025/11 with the employees the fixture notifications name, the
// sick-note list's tables open in a window's data session, a folder of notification files, and a
// host that stands in for the list: its entry form saves what the notification brings (or drops
// it when told), its picker and dialogs answer as the test says.

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/imports/benefit_dialogs.h"
#include "sickness/imports/import_host.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace dufo::sickness::test {

using dufo::test::num;

// Year times 100 plus month, the form in which DOBD holds a period.
inline constexpr int kPeriod = 202511;

struct FakeHost : ImportHost {
    FakeHost(AppState& app, DataSession& session) : app(app), session(session) {}

    AppState& app;
    DataSession& session;
    // Filled even when the save is refused, so its size counts how often the entry form was
    // opened.
    std::vector<FilingRequest> requests;
    QList<SickNoteRow> sickNotes;   // the XML_DATA row each filing stood on
    QList<BenefitRow> benefits;
    std::deque<bool> saves;         // the clerk's answer in the entry form; saves when empty
    qint64 picked = 0;              // the picker's choice; its first row when 0
    QStringList pickedSurnames;
    std::function<void(WorkArea& set)> onCare;       // fmdavky25
    std::function<void(WorkArea& set)> onMaternity;  // fmdavky25p
    int careDialogs = 0, maternityDialogs = 0, printed = 0, rebuilt = 0;
    QString layout;
    int rowsAtPrint = 0;

    // Dereferences the lookup directly, so the alias must already be open in the session.
    WorkArea& area(const char* alias) { return *session.area(QString::fromLatin1(alias)); }

    // Returns the record number of the filed item, or 0 when nothing was saved.
    qint64 fileItem(const FilingRequest& r) override
    {
        requests.push_back(r);
        WorkArea& set = area("XML_DATA");
        WorkArea& nem = area("NEMDATA");
        // Both imports call their set XML_DATA; the PODANI column is what tells a benefit set from
        // a sick-note set.
        const bool benefit = set.fieldIndex(u"PODANI") >= 0;
        // One answer is used up per call: with {false, true} the first filing returns 0, the
        // second saves, and so does every later one.
        const bool save = saves.empty() || saves.front();
        if (!saves.empty())
            saves.pop_front();
        FieldValues values;
        // Only collects column and value pairs. NEMDATA is untouched until the save is decided, so
        // a refused form leaves no trace in the table.
        const auto put = [&](const char* field, const Value& v) { values.emplace_back(nem.fieldIndex(QString::fromLatin1(field)), v); };
        if (benefit) {
            const BenefitRow b = readBenefitRow(set);
            benefits << b;
            if (r.isNew) {
                put("DSLM", num(b.tagg == QLatin1String("PPM") ? 643 : 642));
                put("DCISLO", Value(b.cislo_r));
            }
            put("DATOD", Value(b.datum_od));
            put("DATDO", Value(b.datum_do));
        } else {
            const SickNoteRow n = readSickNoteRow(set);
            sickNotes << n;
            if (r.isNew) {
                put("DSLM", num(641));
                put("DCISLO", Value(n.cislo_r));
                put("DATOD", Value(n.nemoc_od));
                // A new item begins as a single day. For kind 3 or 4 a second DATDO follows in the
                // list: a start on 3 November and an end on 14 November give both dates, in that
                // order.
                put("DATDO", Value(n.nemoc_od));
                put("KOD_N", Value(n.kod_n));
                put("POZN_CSSZ", Value(n.poznamka));
            }
            if (n.tagg == 3)
                put("DATDO", Value(n.trvani));
            // Kind 4 sets the end unconditionally, while a change (kind 5) without an end date
            // keeps the one the item has.
            if (n.tagg == 4 || (n.tagg == 5 && n.nemoc_do.isValid()))
                put("DATDO", Value(n.nemoc_do));
            if (n.tagg == 5)
                put("DATOD", Value(n.nemoc_od));
        }
        if (!save)
            return 0;
        // An existing item is changed only if NEMDATA already stands on the requested record. The
        // host does not move there itself, so an import that files from the wrong row gets 0
        // rather than altering another item.
        if (r.isNew) {
            put("DOBD", num(kPeriod));
            put("DPRAC", num(r.employee));
            if (!nem.append(values))
                return 0;
        } else if (nem.recno() != r.itemRecno || !nem.replace(values)) {
            return 0;
        }
        // A buffered row has to be written out before its record number is reported; a failed
        // write counts as not saved.
        if (nem.buffering() != Buffering::None && !nem.write(false).ok())
            return 0;
        return nem.recno();
    }

    qint64 pickEmployee(qint64 first, const QString& surname) override
    {
        pickedSurnames << surname;
        return picked ? picked : first;
    }
    void askCareEmployee() override
    {
        ++careDialogs;
        // The callback edits the current XML_DATA row as the clerk would; with none set, the row
        // stays as it was.
        if (onCare)
            onCare(area("XML_DATA"));
    }
    void askMaternityStart() override
    {
        ++maternityDialogs;
        if (onMaternity)
            onMaternity(area("XML_DATA"));
    }
    void printReport(AppState&, const QString& name) override
    {
        ++printed;
        layout = name;
        // Counted at the moment of printing, so a test need not reach the set once the import is
        // over.
        rowsAtPrint = int(area("XML_DATA").recordCount());
    }
    void rebuildList() override { ++rebuilt; }
};

struct ImportCompany : ::testing::Test {
    dufo::test::EmployeeCompany c;
    QTemporaryDir folder;
    DataSession* session = nullptr;
    std::unique_ptr<FakeHost> host;

    void SetUp() override
    {
        c.make(0, kPeriod);
        const auto person = [&](int n, const char* jmeno, const char* prijmeni, QDate born, bool retired = false) {
            // The CRODC values are RC1, RC2 and so on, unlike the digits in the fixture files, so
            // the two never agree on this field.
            c.append("PRAC", {{"CCIS", num(n)}, {"CJME", Value(QString::fromUtf8(jmeno))},
                              {"CPRI", Value(QString::fromUtf8(prijmeni))}, {"CNAR", Value(born)},
                              {"CRODC", Value(QStringLiteral("RC%1").arg(n))}, {"CVYR", Value(retired)}});
        };
        person(1, "Jan", "Novák", QDate(1980, 5, 17));
        person(2, "Eva", "Dvořáková", QDate(1990, 2, 2));
        person(3, "Petr", "Svoboda", QDate(1975, 9, 9));
        person(4, "Karel", "Král", QDate(1970, 1, 1));
        // Employees 6, 7 and 8 share name and birth date, which makes a match on these ambiguous;
        // only 8 has CVYR set.
        person(6, "Tomáš", "Černý", QDate(1985, 3, 3));
        person(7, "Tomáš", "Černý", QDate(1985, 3, 3));
        person(8, "Tomáš", "Černý", QDate(1985, 3, 3), true);
        // The same number the fixture files carry as their VS.
        c.writeElsewhere("DOD", "DOBDZ", kPeriod, {{"DVARS", num(1234567890)}});
        setFolder(folder.path());

        session = &c.app.sessions->create(SessionSettings::window());
        // The current session is switched only while the tables open and is put back afterwards.
        const int before = c.app.vq->vratds();
        c.app.vq->nastavds(Value(qint64(session->id())));
        for (const char* t : {"DOD", "PRAC", "NEMDATA"})
            ASSERT_TRUE(vquse(c.app, QString::fromLatin1(t), QString::fromLatin1(t))) << t;
        c.app.vq->nastavds(Value(qint64(before)));
        host = std::make_unique<FakeHost>(c.app, *session);
    }

    void setFolder(const QString& path, bool benefits = false)
    {
        // Each import has its own folder field. SetUp fills only the sick-note one, so a benefit
        // test must call this again with true.
        c.writeElsewhere("DOD", "DOBDZ", kPeriod, {{benefits ? "DCES_DPN25" : "DCESTA_DPN", Value(path)}});
    }

    // Copies fixture files (tests/fixtures/sickness/<name>) into the import folder.
    void copy(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const QString from = QStringLiteral(DUFO_FIXTURES_DIR "/sickness/") + QString::fromLatin1(name);
            // The subfolder is dropped: dpn/a.xml arrives as a.xml. QFile::copy does not
            // overwrite, so copying the same name twice fails.
            ASSERT_TRUE(QFile::copy(from, folder.filePath(QFileInfo(from).fileName()))) << name;
        }
    }
    void write(const QString& name, const QString& text)
    {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    // The files still waiting for an import.
    QStringList waiting() const
    {
        QStringList out;
        // A file set aside has lost its .xml ending and so no longer counts.
        for (const QString& f : files())
            if (f.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                out << f;
        return out;
    }

    // A sick-pay item written by another workstation.
    void item(qint64 employee, int period, QDate from, const QString& number, int component = 641)
    {
        c.append("NEMDATA", {{"DOBD", num(period)}, {"DPRAC", num(employee)}, {"DSLM", num(component)},
                             {"DATOD", Value(from)}, {"DCISLO", Value(number)}});
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : c.dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace dufo::sickness::test

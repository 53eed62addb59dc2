// A new company of the companies list: the folder checks, the folder filled from the defaults,
// the settings row, the built-in components, the list row; the renaming.
#include "settings/companies/new_company.h"
#include "settings/year/year_values.h"

#include "companies_fixture.h"
#include "dictionary/soubory.h"
#include "payroll/compute/components.h"
#include "platform/table/file/paths.h"


using namespace dufo;
using dufo::test::Installation;

namespace {

// The list starts with one row, so a company that is saved becomes row 2. Tests that need the
// template folder call defaults() themselves; without it DATA_DEF has no tables to copy from.
struct NewCompany : Installation {
    void SetUp() override
    {
        Installation::SetUp();
        companies({{QStringLiteral("Alfa s.r.o."), QStringLiteral("ALFA")}});
    }
    // The defaults: DOD with a row of fields that are copied and fields that are not, SLM with
    // a built-in number of its own and an ordinary component.
    void defaults()
    {
        // DNA1 and DSVAT must be replaced in the new company, the telephone, DICO, DDOV and
        // DNU_DOVOL must be carried over. DNU_DOVOL is 5 here because a company made without
        // defaults gets 4, so the source of the value can be told.
        company(QStringLiteral("DATA_DEF"), {{"DNA1", QStringLiteral("Vzor")}, {"DDOV", 210}, {"DTEL", QStringLiteral("777 123 456")},
                                             {"DSVAT", QStringLiteral("0101")}, {"DICO", QStringLiteral("12345678")},
                                             {"DNU_DOVOL", 5}});
        makeTable(QStringLiteral("DATA_DEF/slm.dbf"), test::layoutFields("SLM"));
        // Number 460 is also built in: its name and type are expected to be overwritten while the
        // rate 12.50 and LUMDA 331000 survive.
        appendRow(QStringLiteral("DATA_DEF/slm.dbf"), {{"LCIS", 460}, {"LNAZ", QStringLiteral("Penzijko")}, {"LTYP", QStringLiteral("P")},
                                                        {"LCAS", Decimal::parse(u"12.50").value()}, {"LUMDA", 331000}});
        // Number 100 is not among the built-in ones, so it has to arrive unchanged and adds one
        // row to their count.
        appendRow(QStringLiteral("DATA_DEF/slm.dbf"), {{"LCIS", 100}, {"LNAZ", QStringLiteral("Časová mzda")}, {"LTYP", QStringLiteral("H")}});
    }
    // Saves with the list opened by the tested code and closes every area afterwards, so the
    // checks read the tables afresh. The result names the input that was refused, or None when the
    // company was saved.
    CompanyField save(const QString& name, const QString& folder, int period)
    {
        const CompanyField f = saveNewCompany(app, {name, folder, period});
        EXPECT_TRUE(app.vq->session().closeAll());
        return f;
    }
    // Written in capitals although company() creates dod.dbf: the lookup finds the table whatever
    // the case of its name.
    QString dod(const QString& folder) const { return folder + QStringLiteral("/DOD.DBF"); }
};

TEST_F(NewCompany, TheFolderIsCheckedInOrderAndProgramFoldersAreRefused)
{
    openList();
    const QString chars = QStringLiteral("Nepřípustný znak: ' '\n\nPole adresář firmy může obsahovat pouze znaky: \n"
                                         " - číslice\n - písmena bez diakritiky\n - podtržítko");
    // DATA_NAST holds the list and so exists on disk, yet it must be reported as belonging to the
    // program. The check for program folders therefore has to come before the one for existing
    // folders. In the message for characters the first one refused is quoted, a blank or a hyphen
    // here.
    const struct {
        const char* folder;
        QString message;
    } refused[] = {
        {"", QStringLiteral("Zadejte prosím adresář firmy !")},
        {"ALFA", QStringLiteral("Adresář: 'ALFA' již existuje !\nZvolte prosím jiný")},
        {"FIRMA 2", chars},
        {"FIRMA-2", QStringLiteral("Nepřípustný znak: '-'\n\nPole adresář firmy může obsahovat pouze znaky: \n"
                                   " - číslice\n - písmena bez diakritiky\n - podtržítko")},
        // the template, the settings, the work and the default company folder
        {"DATA_DEF", QStringLiteral("Adresář: 'DATA_DEF' patří programu !\nZvolte prosím jiný")},
        {"DATA_NAST", QStringLiteral("Adresář: 'DATA_NAST' patří programu !\nZvolte prosím jiný")},
        {"PRAC", QStringLiteral("Adresář: 'PRAC' patří programu !\nZvolte prosím jiný")},
        {"DATA", QStringLiteral("Adresář: 'DATA' patří programu !\nZvolte prosím jiný")},
        {"REP", QStringLiteral("Adresář: 'REP' patří programu !\nZvolte prosím jiný")},
    };
    for (const auto& r : refused) {
        dialogs.clear();
        QString full;
        EXPECT_FALSE(valadr(app, QString::fromUtf8(r.folder), &full)) << r.folder;
        EXPECT_EQ(dialogs.lastText(), r.message) << r.folder;
    }
    // A refused name must not leave a folder behind.
    EXPECT_FALSE(QDir(path(QStringLiteral("FIRMA 2"))).exists());

    dialogs.clear();
    QString full;
    // Blanks around the name are cut off, while the blank inside "FIRMA 2" was refused. A
    // successful check also creates the folder, so calling it is not free of effects.
    EXPECT_TRUE(valadr(app, QStringLiteral(" FIRMA_2 "), &full));
    EXPECT_EQ(full, QStringLiteral("FIRMA_2"));
    EXPECT_TRUE(QDir(path(QStringLiteral("FIRMA_2"))).exists());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(NewCompany, IsFilledFromTheDefaultsWithoutOverwritingAndListed)
{
    defaults();
    // a folder that exists without DOD.DBF: used without a question, its own files stay
    makeTable(QStringLiteral("NOVA/poj.dbf"), test::layoutFields("POJ"));
    // The folder's own row has number 11 and the template's has 22, so the row found at the end
    // tells which table won.
    appendRow(QStringLiteral("NOVA/poj.dbf"), {{"JCIS", 11}, {"JNAZ", QStringLiteral("Vlastní")}});
    makeTable(QStringLiteral("DATA_DEF/poj.dbf"), test::layoutFields("POJ"));
    appendRow(QStringLiteral("DATA_DEF/poj.dbf"), {{"JCIS", 22}, {"JNAZ", QStringLiteral("Ze vzoru")}});
    // Longer than both fields that take it, which cut it at different places: DNA1 keeps 30
    // characters, up to "Nová firma se jménem o čtyřice", and NAZEV keeps 40, up to "pěti zn".
    const QString name = QStringLiteral("Nová firma se jménem o čtyřiceti pěti znacích");  // 45
    ASSERT_EQ(name.size(), 45);
    // Saving fills another folder, but the open company has to be the same afterwards.
    app.ccfcis = QStringLiteral("ALFA\\");

    EXPECT_EQ(save(name, QStringLiteral("NOVA"), 202505), CompanyField::None);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));

    // the settings row: the name, the copied fields, the legal values, the working days
    EXPECT_EQ(valueOf(dod(QStringLiteral("NOVA")), "DNA1").text().trimmed(), name.left(30).trimmed());
    EXPECT_EQ(valueOf(dod(QStringLiteral("NOVA")), "DDOV").number(), Decimal(210));
    EXPECT_EQ(valueOf(dod(QStringLiteral("NOVA")), "DTEL").text().trimmed(), QStringLiteral("777 123 456"));
    EXPECT_EQ(valueOf(dod(QStringLiteral("NOVA")), "DICO").text().trimmed(), QStringLiteral("12345678"));
    // The template's single "0101" gives way to the full list for 2025. The entries are day and
    // month, so 1804 and 2104 are Good Friday and Easter Monday of that year and would be wrong
    // for another one.
    EXPECT_EQ(valueOf(dod(QStringLiteral("NOVA")), "DSVAT").text().trimmed(),
              QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612"));
    // The numbers are kept as text and parsed to Decimal, so amounts such as 124.40 are compared
    // exactly and not through a binary fraction.
    const struct {
        const char* field;
        const char* value;
    } values[] = {{"DOBDZ", "202505"},  {"DNASTAV", "2025"},  {"DBUCIS", "1"},        {"DMZDAB", "20800"},
                  {"DMZDAH", "124.40"}, {"DMZDAR", "18900"},  {"MAX_VZ", "2234736"},  {"MAX_VZ_ZP", "9999999"},
                  {"PRUM_MZDA", "46557"}, {"DZV_DITE1", "1267"}, {"DZV_DITE3", "2320"}, {"REDHR3", "4656"},
                  {"EX_ZM", "4860"},    {"EX_NNB", "14680"},  {"DMZARH4", "199.10"},  {"DNU_DOVOL", "5"},
                  {"VER_STRU", "93"},   {"DNUM", "22"},       {"DNUS", "2"}};
    for (const auto& v : values)
        EXPECT_EQ(valueOf(dod(QStringLiteral("NOVA")), v.field).number(), Decimal::parse(QString::fromLatin1(v.value)).value())
            << v.field;

    // the components: the defaults' own, the built-in ones named over the defaults' rates
    const QString slm = QStringLiteral("NOVA/SLM.DBF");
    // The built-in components plus number 100. Number 460 is in both sources and must not appear
    // twice.
    EXPECT_EQ(rows(slm), builtInComponents(kLastValuesYear).size() + 1);
    ASSERT_TRUE(app.vq->use(QStringLiteral("SLM"), slm));
    WorkArea* a = app.vq->session().area(QStringLiteral("SLM"));
    // Whole rows are copied into the map by LCIS, because the area is closed before the values are
    // checked.
    QMap<int, std::vector<Value>> byNumber;
    for (a->goTop(); !a->eof(); a->skip())
        byNumber[int(a->value(u"LCIS")->number().toInt64())] = *a->values();
    // The field positions have to be taken here as well, while the area is still open.
    const int lnaz = a->fieldIndex(u"LNAZ"), ltyp = a->fieldIndex(u"LTYP"), lcas = a->fieldIndex(u"LCAS"),
              lumda = a->fieldIndex(u"LUMDA"), lnetisk = a->fieldIndex(u"LNETISK");
    EXPECT_TRUE(app.vq->session().close(QStringLiteral("SLM")));
    EXPECT_EQ(byNumber[460][lnaz].text().trimmed(), QStringLiteral("Penzijní připojištění"));
    EXPECT_EQ(byNumber[460][ltyp].text(), QStringLiteral("S"));
    // The rate of the defaults under the built-in name: filling in the built-in components changes
    // the description, not what the template set for the company.
    EXPECT_EQ(byNumber[460][lcas].number(), Decimal::parse(u"12.5").value());
    EXPECT_EQ(byNumber[460][lumda].number(), Decimal(331000));
    EXPECT_EQ(byNumber[100][lnaz].text().trimmed(), QStringLiteral("Časová mzda"));
    // LNETISK differs between built-in components, so one with true and one with false are
    // checked.
    EXPECT_TRUE(byNumber[496][lnetisk].logical());
    EXPECT_FALSE(byNumber[498][lnetisk].logical());
    EXPECT_EQ(byNumber[551][lnaz].text().trimmed(), QStringLiteral("Sleva SP 6.5% star.důch. ze mzdy"));

    // the folder's own insurers untouched; every other company table made by the repair
    EXPECT_EQ(rows(QStringLiteral("NOVA/poj.dbf")), 1);
    EXPECT_EQ(valueOf(QStringLiteral("NOVA/poj.dbf"), "JNAZ").text().trimmed(), QStringLiteral("Vlastní"));
    for (const char* t : {"PRAC.DBF", "MESDATA.DBF", "DODM.DBF", "ROKDATA.DBF"})
        EXPECT_TRUE(paths::resolveExisting(QStringLiteral("NOVA/") + QString::fromLatin1(t), dir.path())) << t;

    // the list row, the name in its 40 characters
    ASSERT_EQ(rows(list), 2);
    EXPECT_EQ(valueOf(list, "NAZEV", 2).text().trimmed(), name.left(40).trimmed());
    EXPECT_EQ(valueOf(list, "CESTA", 2).text().trimmed(), QStringLiteral("NOVA"));
    EXPECT_EQ(valueOf(list, "OBDOBI", 2).number(), Decimal(202505));
}

TEST_F(NewCompany, WorkingDaysOfTheFirstPeriod)
{
    // DNUM counts the days from Monday to Friday with the holidays among them, DNUS those
    // holidays. December 2025 has 23 such days and 24, 25 and 26 December fall on Wednesday to
    // Friday, which gives 23 and 3. In April the two are Good Friday and Easter Monday.
    const struct {
        int period, dnum, dnus;
    } cases[] = {{202501, 23, 1}, {202505, 22, 2}, {202512, 23, 3}, {202504, 22, 2}};
    int i = 0;
    for (const auto& c : cases) {
        // Each period gets a name and folder of its own, since a name already in the list is
        // refused and a folder with settings raises a question.
        const QString folder = QStringLiteral("F%1").arg(++i);
        ASSERT_EQ(save(QStringLiteral("Firma %1").arg(i), folder, c.period), CompanyField::None);
        EXPECT_EQ(valueOf(dod(folder), "DNUM").number(), Decimal(c.dnum)) << c.period;
        EXPECT_EQ(valueOf(dod(folder), "DNUS").number(), Decimal(c.dnus)) << c.period;
        // Without the template's row the value is 4.
        EXPECT_EQ(valueOf(dod(folder), "DNU_DOVOL").number(), Decimal(4)) << c.period;
    }
}

TEST_F(NewCompany, AFirstPeriodPastTheLastYearOfValuesIsRefused)
{
    dialogs.clear();
    // The year 2026 has no legal values to write into the settings row, so the save stops before
    // it creates the folder or adds a row to the list.
    EXPECT_EQ(save(QStringLiteral("Budoucí"), QStringLiteral("BUDOUCI"), 202601), CompanyField::Period);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Program neobsahuje zákonné hodnoty roku 2026.\n"
                                                 "Počáteční období může být nejpozději 2025/12."));
    EXPECT_FALSE(QDir(path(QStringLiteral("BUDOUCI"))).exists());
    EXPECT_EQ(rows(list), 1);
    // Month 13 is also later than 2025/12 but gets the other message, so the period is checked for
    // being a real month first.
    EXPECT_EQ(save(QStringLiteral("Budoucí"), QStringLiteral("BUDOUCI"), 202513), CompanyField::Period);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadejte prosím platné počáteční období !"));
}

TEST_F(NewCompany, NamesAreUniqueInTheList)
{
    const QString taken = QStringLiteral("Firma s názvem 'alfa S.R.O.' již je v seznamu firem !\nZvolte prosím jiný název");
    // The comparison ignores case and outer blanks, so this equals "Alfa s.r.o." in the list. The
    // message quotes the name as typed, without the blanks.
    EXPECT_EQ(save(QStringLiteral(" alfa S.R.O. "), QStringLiteral("DRUHA"), 202505), CompanyField::Name);
    EXPECT_EQ(dialogs.lastText(), taken);
    // The name is checked before the folder is created.
    EXPECT_FALSE(QDir(path(QStringLiteral("DRUHA"))).exists());
    EXPECT_EQ(save(QString(), QStringLiteral("DRUHA"), 202505), CompanyField::Name);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadejte prosím název firmy !"));

    // renaming: another row's name is refused, the row's own name and a new one are taken
    appendRow(list, {{"NAZEV", QStringLiteral("Beta")}, {"CESTA", QStringLiteral("BETA")}});
    // Makes the row to be renamed the active company, so that aktiv_f has to follow the new name;
    // otherwise it would no longer match any row.
    app.aktiv_f = QStringLiteral("Beta");
    WorkArea* l = openList();
    // saveRename works on the record the list stands on.
    l->go(2);
    EXPECT_EQ(saveRename(app, QStringLiteral("alfa s.r.o.")), CompanyField::Name);
    // The search for a duplicate has to leave out the current row, or a name saved without a
    // change would be refused.
    EXPECT_EQ(saveRename(app, QStringLiteral("Beta")), CompanyField::None);
    EXPECT_EQ(saveRename(app, QStringLiteral("Beta a.s.")), CompanyField::None);
    EXPECT_TRUE(app.vq->session().closeAll());
    EXPECT_EQ(valueOf(list, "NAZEV", 2).text().trimmed(), QStringLiteral("Beta a.s."));
    // A renaming leaves the folder alone, so the row still leads to the same data.
    EXPECT_EQ(valueOf(list, "CESTA", 2).text().trimmed(), QStringLiteral("BETA"));
    EXPECT_EQ(app.aktiv_f, QStringLiteral("Beta a.s."));
}

TEST_F(NewCompany, AFolderWithItsOwnSettingsIsUsedOnlyWhenConfirmed)
{
    // The period 202403 differs from the 202505 entered below, which shows where each value ends
    // up.
    company(QStringLiteral("STARA"), {{"DNA1", QStringLiteral("Stará data")}, {"DOBDZ", 202403}});
    const QString question = QStringLiteral("Adresář: 'STARA' již existuje !\nPřejete si jej použít ?");

    dialogs.answerNext(ui::Answer::No);
    // After No the folder is reported as the input to change, and the list has not grown.
    EXPECT_EQ(save(QStringLiteral("Stará"), QStringLiteral("STARA"), 202505), CompanyField::Folder);
    EXPECT_EQ(dialogs.lastText(), question);
    EXPECT_EQ(rows(list), 1);

    dialogs.answerNext(ui::Answer::Yes);
    // After Yes the company is only entered in the list. Its DOD keeps its title and period
    // 202403, and no component table is created.
    EXPECT_EQ(save(QStringLiteral("Stará"), QStringLiteral("STARA"), 202505), CompanyField::None);
    EXPECT_EQ(valueOf(dod(QStringLiteral("STARA")), "DNA1").text().trimmed(), QStringLiteral("Stará data"));
    EXPECT_EQ(valueOf(dod(QStringLiteral("STARA")), "DOBDZ").number(), Decimal(202403));
    EXPECT_FALSE(paths::resolveExisting(QStringLiteral("STARA/SLM.DBF"), dir.path()));
    ASSERT_EQ(rows(list), 2);
    // The list row takes the period that was entered, not the one in the folder's DOD.
    EXPECT_EQ(valueOf(list, "OBDOBI", 2).number(), Decimal(202505));
}

TEST_F(NewCompany, TheRowLandsInTheListVariantOfTheWorkstation)
{
    // ccfcfi selects firmy2.dbf as the list. The member has to change with it, because companies()
    // and rows(list) work on the file it names.
    app.ccfcfi = 2;
    list = QStringLiteral("DATA_NAST/firmy2.dbf");
    companies({});
    EXPECT_EQ(save(QStringLiteral("Gama"), QStringLiteral("GAMA"), 202505), CompanyField::None);
    EXPECT_EQ(rows(list), 1);
    EXPECT_EQ(rows(QStringLiteral("DATA_NAST/firmy.dbf")), 1);  // the Alfa row only
}

TEST_F(NewCompany, MissingDefaultsGiveEmptyTablesAndTheOpenFailureMessage)
{
    // The missing template is reported once but does not stop the save: the tables are created
    // empty and then filled with what the program knows itself.
    EXPECT_EQ(save(QStringLiteral("Bez vzoru"), QStringLiteral("BEZ"), 202505), CompanyField::None);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor"))) << dialogs.lastText().toStdString();
    // No additional row here, unlike with defaults(), as there is no component 100 to take over.
    EXPECT_EQ(rows(QStringLiteral("BEZ/SLM.DBF")), builtInComponents(kLastValuesYear).size());
    EXPECT_EQ(valueOf(dod(QStringLiteral("BEZ")), "DNA1").text().trimmed(), QStringLiteral("Bez vzoru"));
}

}  // namespace

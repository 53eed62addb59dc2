#include "sickness/imports/notification_reader.h"

#include "sickness/imports/tag_reader.h"

#include <array>

namespace dufo::sickness {

namespace {

// The kinds in the order of their table: a later name found in a tag wins.
constexpr std::array<const char16_t*, 6> kSickNoteKinds = {
    u"VznikDpnOznam", u"VznikDpnInfo", u"TrvaniDpnInfo", u"UkonceniDpnInfo", u"ZmenaDpnInfo", u"StornoDpnInfo"};

struct BenefitKind {
    const char16_t* name;
    const char16_t* tagg;
    const char16_t* podani;
};
constexpr std::array<BenefitKind, 4> kBenefitKinds = {{
    {u"PodaniRpop1", u"OSE", u"OSE-Vznik"},
    {u"PodaniRpop2", u"OSE", u"OSE-Ukonceni"},
    {u"PodaniPtNp", u"OSE", u"OSE-Trvani"},
    {u"PodaniPdp", u"PPM", u"PPM-potvrzeni"},
}};

bool contains(QStringView tag, const char16_t* name)
{
    return tag.contains(QStringView(name), Qt::CaseInsensitive);
}

// The bare name, or the name with the default namespace of either schema version.
bool anyVersion(QStringView tag, QStringView name)
{
    return isBare(tag, name) || isInNamespace(tag, name, kIkrMessageTypesV1)
           || isInNamespace(tag, name, kIkrMessageTypesV2);
}

bool eitherVersion(QStringView tag, QStringView name)
{
    return isInNamespace(tag, name, kIkrMessageTypesV1) || isInNamespace(tag, name, kIkrMessageTypesV2);
}

// A closing tag of a kind: bare, or with the prefix the portal writes.
bool closes(QStringView tag, QStringView name, bool prefixed)
{
    if (!isClosing(tag))
        return false;
    const QStringView rest = tag.mid(1);
    if (isBare(rest, name))
        return true;
    return prefixed && rest.size() == name.size() + 6 && rest.startsWith(u"ikrmt:", Qt::CaseInsensitive)
           && rest.mid(6).compare(name, Qt::CaseInsensitive) == 0;
}

// A notification's element opens (not its closing tag): its own values start empty.
bool opens(QStringView tag, QStringView kindName)
{
    return !isClosing(tag) && localName(tag).compare(kindName, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString sickNoteKindName(int tagg)
{
    return tagg >= 1 && tagg <= 6 ? QString::fromUtf16(kSickNoteKinds[std::size_t(tagg - 1)]) : QString();
}

QList<SickNoteRow> readSickNotes(QStringView text)
{
    QList<SickNoteRow> out;
    QString vs;
    int kind = 0;
    SickNoteRow v;  // the values of the notification being read
    QString changed;
    for (const Tag& t : tagsOf(text)) {
        const QStringView tag = t.text;
        for (std::size_t k = 0; k < kSickNoteKinds.size(); ++k) {
            if (opens(tag, kSickNoteKinds[k])) {
                v = SickNoteRow();
                changed.clear();
            }
            if (contains(tag, kSickNoteKinds[k]))
                kind = int(k) + 1;
        }

        if (isBare(tag, u"ns0:VS") || anyVersion(tag, u"VariabilniSymbol"))
            vs = t.content;
        else if (anyVersion(tag, u"CisloRozhodnuti"))
            v.cislo_r = t.content;
        else if (anyVersion(tag, u"Jmeno"))
            v.jmeno = t.content;
        else if (anyVersion(tag, u"Prijmeni"))
            v.prijmeni = t.content;
        else if (anyVersion(tag, u"Poznamka"))
            v.poznamka = t.content;
        else if (anyVersion(tag, u"DatumNarozeni"))
            v.dat_nar = contentDate(t.content);
        else if (anyVersion(tag, u"RodneCislo"))
            v.rod_cislo = t.content;
        else if (anyVersion(tag, u"DatumNeschopenOd"))
            v.nemoc_od = contentDate(t.content);
        else if (anyVersion(tag, u"DatumVystaveniKeDni"))
            v.trvani = contentDate(t.content);
        else if (anyVersion(tag, u"DatumNeschopenDo"))
            v.nemoc_do = contentDate(t.content);
        else if (eitherVersion(tag, u"ZmenaAtributu"))
            changed += u' ' + t.content;
        else if (eitherVersion(tag, u"KodDruhuNemoci"))
            v.kod_n = t.content;
        else if (eitherVersion(tag, u"PracovniUraz"))
            v.uraz = t.content;
        else if (eitherVersion(tag, u"UrazJinaOsoba"))
            v.uraz_jo = t.content;
        else if (eitherVersion(tag, u"AlkoholOmamneLatky"))
            v.uraz_alk = t.content;

        // a row for each closing tag of a kind: the common values and those of its kind
        int closed = 0;
        for (std::size_t k = 0; k < kSickNoteKinds.size() && !closed; ++k)
            if (closes(tag, kSickNoteKinds[k], k > 0))
                closed = int(k) + 1;
        if (!closed)
            continue;
        SickNoteRow row;
        row.tagg = kind;
        row.notifikace = sickNoteKindName(kind);
        row.vs = vs;
        row.cislo_r = v.cislo_r;
        row.jmeno = v.jmeno;
        row.prijmeni = v.prijmeni;
        row.dat_nar = v.dat_nar;
        row.poznamka = v.poznamka;
        if (closed != 1)
            row.rod_cislo = v.rod_cislo;
        if (closed != 6)
            row.nemoc_od = v.nemoc_od;
        switch (closed) {
        case 2:
            row.kod_n = v.kod_n;
            row.uraz = v.uraz;
            row.uraz_jo = v.uraz_jo;
            row.uraz_alk = v.uraz_alk;
            break;
        case 3:
            row.trvani = v.trvani;
            break;
        case 4:
            row.nemoc_do = v.nemoc_do;
            break;
        case 5:
            row.nemoc_do = v.nemoc_do;
            row.pozn = changed;
            break;
        default:
            break;
        }
        out << row;
    }
    return out;
}

QList<BenefitRow> readBenefits(QStringView text)
{
    QList<BenefitRow> out;
    QString vs;
    const BenefitKind* kind = nullptr;
    BenefitRow v;  // the values of the notification being read; the person in the OS_ fields
    for (const Tag& t : tagsOf(text)) {
        const QStringView tag = t.text;
        for (const BenefitKind& k : kBenefitKinds) {
            if (opens(tag, k.name))
                v = BenefitRow();
            if (contains(tag, k.name))
                kind = &k;
        }

        if (isBare(tag, u"n1:VS") || isBare(tag, u"ns0:VS"))
            vs = t.content;
        else if (isBare(tag, u"CisloRozhodnuti"))
            v.cislo_r = t.content;
        else if (isBare(tag, u"OpravnePodani"))
            v.oprava = t.content.left(1);
        else if (isBare(tag, u"Jmeno"))
            v.os_jmeno = t.content;
        else if (isBare(tag, u"Prijmeni"))
            v.os_prijmeni = t.content;
        else if (isBare(tag, u"RodneCislo"))
            v.os_rdc = t.content;
        else if (isBare(tag, u"DatumNarozeni"))
            v.os_dat_nar = contentDate(t.content);
        else if (isBare(tag, u"DatumOd"))
            v.datum_od = contentDate(t.content);
        else if (isBare(tag, u"DatumDo"))
            v.datum_do = contentDate(t.content);
        else if (isBare(tag, u"DatumKeDni"))
            v.datum_t = contentDate(t.content);
        else if (isBare(tag, u"DatumPorodu"))
            v.datum_p = contentDate(t.content);
        else if (isBare(tag, u"DatumOcekavanehoPorodu"))
            v.datum_pp = contentDate(t.content);
        else if (isBare(tag, u"DatumVystaveni"))
            v.datum_v = contentDate(t.content);
        else if (isInNamespace(tag, u"Onemocnela", kIkreNpMessagesV1))
            v.onemocnela = t.content;
        else if (isInNamespace(tag, u"NarizenaKarantena", kIkreNpMessagesV1))
            v.karantena = t.content;
        else if (isInNamespace(tag, u"NemuzePecovatODite", kIkreNpMessagesV1))
            v.nemuze = t.content;

        const BenefitKind* closed = nullptr;
        for (const BenefitKind& k : kBenefitKinds)
            if (closes(tag, k.name, false))
                closed = &k;
        if (!closed || !kind)
            continue;
        BenefitRow row;
        row.tagg = QString::fromUtf16(kind->tagg);
        row.podani = QString::fromUtf16(kind->podani);
        row.oprava = v.oprava;
        row.vs = vs;
        row.cislo_r = v.cislo_r;
        row.datum_v = v.datum_v;
        row.poznamka = u'/' + QString::fromUtf16(closed->name);
        const bool maternity = closed == &kBenefitKinds[3];
        const bool continuation = closed == &kBenefitKinds[2];
        if (maternity) {
            row.datum_od = v.datum_od;
            row.jmeno = v.os_jmeno;
            row.prijmeni = v.os_prijmeni;
            row.rod_cislo = v.os_rdc;
            row.dat_nar = v.os_dat_nar;
            row.datum_p = v.datum_p;
            row.datum_pp = v.datum_pp;
        } else {
            row.os_jmeno = v.os_jmeno;
            row.os_prijmeni = v.os_prijmeni;
            row.os_rdc = v.os_rdc;
            row.os_dat_nar = v.os_dat_nar;
            if (continuation) {
                row.datum_t = v.datum_t;
            } else {
                row.datum_od = v.datum_od;
                row.onemocnela = v.onemocnela;
                row.karantena = v.karantena;
                row.nemuze = v.nemuze;
                if (closed == &kBenefitKinds[1])
                    row.datum_do = v.datum_do;
            }
        }
        out << row;
    }
    return out;
}

}  // namespace dufo::sickness

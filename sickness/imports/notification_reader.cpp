/*
 * Turns the text of one notification file into rows, through two parallel readers driven by
 * tables. Each reader walks the tags in order: an opening tag of a known kind clears the collected
 * values, a tag listed in the element table stores its content, and a closing tag of a kind copies
 * the values that belong to it into a new row. The order of these steps within one tag matters,
 * because the state is carried from tag to tag. Positions in the kind tables also select which
 * fields a row receives.
 */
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
// The order is relied on: readBenefits recognises the kinds by their address in this table, [1] as
// the end, [2] as the continuation and [3] as the maternity benefit. A new kind belongs after
// these, or those indexes must change too.
constexpr std::array<BenefitKind, 4> kBenefitKinds = {{
    {u"PodaniRpop1", u"OSE", u"OSE-Vznik"},
    {u"PodaniRpop2", u"OSE", u"OSE-Ukonceni"},
    {u"PodaniPtNp", u"OSE", u"OSE-Trvani"},
    {u"PodaniPdp", u"PPM", u"PPM-potvrzeni"},
}};

bool contains(QStringView tag, const char16_t* name)
{
    // Searches the whole tag text, attributes included, so it matches more than opens and closes
    // do.
    return tag.contains(QStringView(name), Qt::CaseInsensitive);
}

// The forms an element's tag may take.
enum class Form {
    Bare,        // exactly the text given: the name alone, or a prefixed name ("ns0:VS")
    AnyVersion,  // bare, or with the default namespace of either version of the e-sick-notes
    Versioned,   // with the default namespace of either version of the e-sick-notes
    Benefit,     // with the default namespace of the benefit messages
};

bool takes(QStringView tag, QStringView name, Form form)
{
    switch (form) {
    case Form::Bare:
        return isBare(tag, name);
    case Form::AnyVersion:
        if (isBare(tag, name))
            return true;
        // What is left of AnyVersion is exactly Versioned, so the namespace test is shared.
        [[fallthrough]];
    case Form::Versioned:
        return isInNamespace(tag, name, kIkrMessageTypesV1) || isInNamespace(tag, name, kIkrMessageTypesV2);
    case Form::Benefit:
        return isInNamespace(tag, name, kIkreNpMessagesV1);
    }
    return false;
}

// An element that is read, and where its content goes.
template <class Values>
struct Element {
    const char16_t* name;
    Form form;
    void (*store)(Values&, const QString& content);
};

// Stores the content of the first element whose form the tag has; false when none.
template <class Values, std::size_t N>
bool storeElement(const Tag& t, const std::array<Element<Values>, N>& elements, Values& values)
{
    // At most one entry stores per tag, so an earlier entry wins over a later one. Closing tags
    // match nothing here: their text starts with "/", which keeps the white space after "</Jmeno>"
    // from overwriting the name just read.
    for (const Element<Values>& e : elements)
        if (takes(t.text, QStringView(e.name), e.form)) {
            e.store(values, t.content);
            return true;
        }
    return false;
}

// What an e-sick-note file gives: the envelope's symbol and the values of the notification read.
struct SickNoteValues {
    QString vs;
    SickNoteRow v;
    // Grows with each ZmenaAtributu element while the other values are overwritten: contents "A"
    // and "B" give " A B", leading blank included.
    QString changed;  // the changed attributes, each after a blank
};

// The form decides how strict the match is. An AnyVersion element is read with or without the
// namespace declaration; a Versioned one written bare is left unread. Both symbol entries write
// the same field, so the later one in the file wins.
const std::array<Element<SickNoteValues>, 16> kSickNoteElements = {{
    {u"ns0:VS", Form::Bare, [](SickNoteValues& s, const QString& c) { s.vs = c; }},
    {u"VariabilniSymbol", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.vs = c; }},
    {u"CisloRozhodnuti", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.cislo_r = c; }},
    {u"Jmeno", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.jmeno = c; }},
    {u"Prijmeni", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.prijmeni = c; }},
    {u"Poznamka", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.poznamka = c; }},
    {u"DatumNarozeni", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.dat_nar = contentDate(c); }},
    {u"RodneCislo", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.rod_cislo = c; }},
    {u"DatumNeschopenOd", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.nemoc_od = contentDate(c); }},
    {u"DatumVystaveniKeDni", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.trvani = contentDate(c); }},
    {u"DatumNeschopenDo", Form::AnyVersion, [](SickNoteValues& s, const QString& c) { s.v.nemoc_do = contentDate(c); }},
    {u"ZmenaAtributu", Form::Versioned, [](SickNoteValues& s, const QString& c) { s.changed += u' ' + c; }},
    {u"KodDruhuNemoci", Form::Versioned, [](SickNoteValues& s, const QString& c) { s.v.kod_n = c; }},
    {u"PracovniUraz", Form::Versioned, [](SickNoteValues& s, const QString& c) { s.v.uraz = c; }},
    {u"UrazJinaOsoba", Form::Versioned, [](SickNoteValues& s, const QString& c) { s.v.uraz_jo = c; }},
    {u"AlkoholOmamneLatky", Form::Versioned, [](SickNoteValues& s, const QString& c) { s.v.uraz_alk = c; }},
}};

// What a benefit file gives; the person (cared for, or the insured woman) in the OS_ fields.
struct BenefitValues {
    QString vs;
    BenefitRow v;
};

// Most entries accept the bare name alone, while the last three need the namespace of the benefit
// messages. The person's elements go to the os_ fields whatever the kind; readBenefits moves them
// for the maternity benefit. OpravnePodani keeps its first character only.
const std::array<Element<BenefitValues>, 17> kBenefitElements = {{
    {u"n1:VS", Form::Bare, [](BenefitValues& s, const QString& c) { s.vs = c; }},
    {u"ns0:VS", Form::Bare, [](BenefitValues& s, const QString& c) { s.vs = c; }},
    {u"CisloRozhodnuti", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.cislo_r = c; }},
    {u"OpravnePodani", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.oprava = c.left(1); }},
    {u"Jmeno", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.os_jmeno = c; }},
    {u"Prijmeni", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.os_prijmeni = c; }},
    {u"RodneCislo", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.os_rdc = c; }},
    {u"DatumNarozeni", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.os_dat_nar = contentDate(c); }},
    {u"DatumOd", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.datum_od = contentDate(c); }},
    {u"DatumDo", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.datum_do = contentDate(c); }},
    {u"DatumKeDni", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.datum_t = contentDate(c); }},
    {u"DatumPorodu", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.datum_p = contentDate(c); }},
    {u"DatumOcekavanehoPorodu", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.datum_pp = contentDate(c); }},
    {u"DatumVystaveni", Form::Bare, [](BenefitValues& s, const QString& c) { s.v.datum_v = contentDate(c); }},
    {u"Onemocnela", Form::Benefit, [](BenefitValues& s, const QString& c) { s.v.onemocnela = c; }},
    {u"NarizenaKarantena", Form::Benefit, [](BenefitValues& s, const QString& c) { s.v.karantena = c; }},
    {u"NemuzePecovatODite", Form::Benefit, [](BenefitValues& s, const QString& c) { s.v.nemuze = c; }},
}};

// A closing tag of a kind: bare, or with the prefix the portal writes.
bool closes(QStringView tag, QStringView name, bool prefixed)
{
    if (!isClosing(tag))
        return false;
    const QStringView rest = tag.mid(1);
    if (isBare(rest, name))
        return true;
    // The 6 is the length of "ikrmt:". For StornoDpnInfo, 13 characters, the rest must be 19 long,
    // so nothing may follow the name.
    return prefixed && rest.size() == name.size() + 6 && rest.startsWith(u"ikrmt:", Qt::CaseInsensitive)
           && rest.mid(6).compare(name, Qt::CaseInsensitive) == 0;
}

// A notification's element opens (not its closing tag): its own values start empty.
bool opens(QStringView tag, QStringView kindName)
{
    // Accepts any prefix and any attributes, since localName removes both: "ns0:VznikDpnInfo a=1"
    // opens VznikDpnInfo.
    return !isClosing(tag) && localName(tag).compare(kindName, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString sickNoteKindName(int tagg)
{
    // Kinds count from 1 and the table from 0, so the range is checked before the subtraction:
    // kind 6 reads entry 5, kind 0 gives an empty string.
    return tagg >= 1 && tagg <= 6 ? QString::fromUtf16(kSickNoteKinds[std::size_t(tagg - 1)]) : QString();
}

QList<SickNoteRow> readSickNotes(QStringView text)
{
    QList<SickNoteRow> out;
    int kind = 0;
    // Lives for the whole file. Its vs is not cleared when a notification opens, which lets the
    // envelope's symbol reach every later row.
    SickNoteValues values;
    // Stays valid across the clearing below, because values.v is assigned in place and not
    // replaced by another object.
    const SickNoteRow& v = values.v;
    for (const Tag& t : tagsOf(text)) {
        const QStringView tag = t.text;
        for (std::size_t k = 0; k < kSickNoteKinds.size(); ++k) {
            // Clearing comes before storeElement and happens only on the opening tag, so the
            // values collected inside the element last until its closing tag.
            if (opens(tag, kSickNoteKinds[k])) {
                values.v = SickNoteRow();
                values.changed.clear();
            }
            // No break here: with two names in one tag the later table entry stays. A closing tag
            // holds its own name too, so "/ikrmt:VznikDpnInfo" sets kind to 2 just before its row
            // is made.
            if (contains(tag, kSickNoteKinds[k]))
                kind = int(k) + 1;
        }
        storeElement(t, kSickNoteElements, values);

        // a row for each closing tag of a kind: the common values and those of its kind
        int closed = 0;
        // The first kind is accepted only with a bare closing tag; the other five may also carry
        // the prefix. Zero means that no kind closes here.
        for (std::size_t k = 0; k < kSickNoteKinds.size() && !closed; ++k)
            if (closes(tag, kSickNoteKinds[k], k > 0))
                closed = int(k) + 1;
        if (!closed)
            continue;
        // Starts empty and receives only the fields of its kind, so a value the file gives but the
        // kind does not use is dropped. Kind 1 gets no rod_cislo, kind 6 no nemoc_od.
        SickNoteRow row;
        row.tagg = kind;
        row.notifikace = sickNoteKindName(kind);
        row.vs = values.vs;
        row.cislo_r = v.cislo_r;
        row.jmeno = v.jmeno;
        row.prijmeni = v.prijmeni;
        row.dat_nar = v.dat_nar;
        row.poznamka = v.poznamka;
        if (closed != 1)
            row.rod_cislo = v.rod_cislo;
        if (closed != 6)
            row.nemoc_od = v.nemoc_od;
        // Kinds 1 and 6 add nothing to the common fields. Kind 5 shares nemoc_do with kind 4 and
        // puts the collected attribute list into pozn.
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
            row.pozn = values.changed;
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
    const BenefitKind* kind = nullptr;
    BenefitValues values;
    const BenefitRow& v = values.v;
    for (const Tag& t : tagsOf(text)) {
        const QStringView tag = t.text;
        for (const BenefitKind& k : kBenefitKinds) {
            if (opens(tag, k.name))
                values.v = BenefitRow();
            if (contains(tag, k.name))
                kind = &k;
        }
        storeElement(t, kBenefitElements, values);

        const BenefitKind* closed = nullptr;
        // Benefit closing tags must be bare: "/PodaniPdp" ends a notification, a prefixed one does
        // not and yields no row.
        for (const BenefitKind& k : kBenefitKinds)
            if (closes(tag, k.name, false))
                closed = &k;
        if (!closed || !kind)
            continue;
        BenefitRow row;
        row.tagg = QString::fromUtf16(kind->tagg);
        row.podani = QString::fromUtf16(kind->podani);
        row.oprava = v.oprava;
        row.vs = values.vs;
        row.cislo_r = v.cislo_r;
        row.datum_v = v.datum_v;
        // Uses the table's spelling, so the text is "/PodaniRpop1" whatever letter case the file
        // used.
        row.poznamka = u'/' + QString::fromUtf16(closed->name);
        // Comparing addresses works because closed points into kBenefitKinds itself, not to a
        // copy.
        const bool maternity = closed == &kBenefitKinds[3];
        const bool continuation = closed == &kBenefitKinds[2];
        // For the maternity benefit the person read into the os_ fields is the insured woman, so
        // she goes to jmeno, prijmeni, rod_cislo and dat_nar, and the row's os_ fields stay empty.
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
            // A continuation carries only its "as of" date. Start and end share datum_od and the
            // three reasons, and only the end also takes datum_do.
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

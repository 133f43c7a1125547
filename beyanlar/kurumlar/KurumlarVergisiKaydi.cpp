/*
 * Moves the corporate-tax worksheet between its database row and a record keyed by box, and
 * gathers the figures the return takes from elsewhere. One field list pairs each box key with a
 * column; the reader and the writer both walk it, so a box added there is loaded and stored
 * without further code. The other functions fetch the year's rates, the rounding step, the address
 * change, the taxpayer's identity, the branch counts and the partners. The reads open their own
 * transaction and commit it before returning, while the two writes go through TekIslemdeYaz.
 */
#include "beyanlar/kurumlar/KurumlarVergisiKaydi.h"

#include "common/Cevirmeler_Adres.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "declarations/beyanname/CalismaKaydi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kTablo = u"PEL_BYN_KURUMLAR"_s;

// An explicit column name wins; otherwise the column is looked up from the field number within
// kTablo. Entries with field number 0 therefore have to carry a name.
QString sutun(const TKurumlarAlani &a)
{
    return a.Sutun ? QString::fromLatin1(a.Sutun) : AlanNoSutunu(kTablo, a.AlanNo);
}

// A null column reads as the default amount, so callers need no null check of their own.
Currency para(const QVariant &v)
{
    return v.isNull() ? Currency() : DegeriParayaCevir(v);
}

// The entries are filled by position: key, field number, column name, text flag, mark flag. An
// entry with neither flag is an amount.
QList<TKurumlarAlani> alanlariKur()
{
    QList<TKurumlarAlani> a;
    const auto satir = [&a](int ilk, std::initializer_list<int> alanlar) {
        int s = ilk;
        for (int no : alanlar)
            a.append({QString::number(s++), no});
    };
    // The four runs join without a gap: 18-32, 33-55, 56-90 and 91-107. A change in the length of
    // one run makes it overlap the next or leave a hole.
    satir(18, {3, 4, 5, 91, 6, 88, 7, 95, 114, 134, 8, 9, 10, 11, 12});
    satir(33, {13, 14, 15, 16, 17, 18, 19, 92, 93, 94, 99, 100, 143, 144, 145, 20, 21, 22, 23, 89, 90, 24, 25});
    satir(56, {26, 27, 28, 29, 30, 102, 103, 104, 105, 135, 146, 31, 32, 34, 35, 36, 38, 147, 37, 148, 149, 150,
               151, 152, 33, 39, 40, 43, 44, 45, 46, 47, 48, 49, 50});
    satir(91, {115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 136, 137});
    // stamp duty: counts and amounts of lines 108-111, their total
    for (int i = 0; i < 4; ++i) {
        // Counts and amounts alternate in the field numbers: i = 0 gives S108 field 55 and 108
        // field 56, i = 3 gives S111 field 61 and 111 field 62, which leaves 63 for the total.
        a.append({u"S%1"_s.arg(108 + i), 55 + 2 * i});
        a.append({QString::number(108 + i), 56 + 2 * i});
    }
    a.append({u"112"_s, 63});
    // the non-deductible page and the additional information
    for (int no = 155; no <= 168; ++no)
        a.append({u"K%1"_s.arg(no), no});
    a.append({u"K180"_s, 180});
    a.append({u"K182"_s, 182});
    for (int no = 169; no <= 174; ++no)
        a.append({u"E%1"_s.arg(no), no});
    a.append({u"D"_s, 0, "HESAPLANAN_VERGI_INDIRIMI"});
    a.append({u"ISK"_s, 0, "VERGI_IND_MAH_SONRASI_OD"});
    a.append({u"KVI"_s, 0, "KALAN_VERGI_INDIRIMI"});
    a.append({u"A47"_s, 153, nullptr, true});
    a.append({u"A66"_s, 154, nullptr, true});
    a.append({u"A167"_s, 0, "KKEG_DIGER_ACIKLAMA", true});
    a.append({u"A182"_s, 0, "KKEG_DOGER2_ACIKLAMA", true});
    // table 2 (the representative of a limited taxpayer) and table 10 (the certifying sworn accountant)
    for (int no : {76, 77, 78, 79, 106, 107, 80, 81, 108, 109, 82, 110, 111, 96, 83, 84, 85, 86, 112, 113, 64, 97, 65,
                   130, 131, 132, 133, 66, 98})
        a.append({u"T%1"_s.arg(no), no, nullptr, true});
    // table 11: the counts of the attached documents
    for (int no : {67, 68, 69, 70, 71, 72, 74})
        a.append({u"B%1"_s.arg(no), no});
    // The text flag is passed as false only to reach the mark flag behind it.
    for (int no = 175; no <= 179; ++no)
        a.append({u"M%1"_s.arg(no), no, nullptr, false, true});
    return a;
}

} // namespace

const QList<TKurumlarAlani> &KurumlarAlanlari()
{
    // Built once, on the first call, and then shared, so the reference stays valid and the order
    // is the same for each caller.
    static const QList<TKurumlarAlani> a = alanlariKur();
    return a;
}

// A year without a row gives a record with nothing filled in from the database.
TKurumlarKaydi KurumlarKaydiniOku(const QString &firma, int yil)
{
    TKurumlarKaydi k;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    QStringList sutunlar;
    // The columns are requested in field-list order; the loop below matches values to fields by
    // that position alone.
    for (const TKurumlarAlani &a : KurumlarAlanlari())
        sutunlar << TirnakliAd(sutun(a));
    const QList<QVariant> satir = FirmaYiliIlkSatiri(s, kTablo, sutunlar, firma, yil);
    if (!satir.isEmpty()) {
        int i = 0;
        for (const TKurumlarAlani &a : KurumlarAlanlari()) {
            const QVariant &v = satir.at(i++);
            // Texts and marks are entered even when empty or unset, but an amount equal to zero
            // gets no entry. A missing key in Tutarlar thus stands for zero.
            if (a.Metin)
                k.Metinler[a.Anahtar] = v.toString().trimmed();
            else if (a.Isaret)
                k.Isaretler[a.Anahtar] = !v.isNull() && v.toInt() != 0;
            else if (const Currency c = para(v); c != Currency())
                k.Tutarlar[a.Anahtar] = c;
        }
    }
    t.Commit();
    return k;
}

// Writes the column of each listed field, whatever the record holds: a key absent from it is
// stored as an empty text, a 0 mark or a default amount. A partly filled record therefore clears
// the other boxes, so pass a complete one.
void KurumlarKaydiniYaz(const QString &firma, int yil, const TKurumlarKaydi &k)
{
    TSutunDegerleri d;
    for (const TKurumlarAlani &a : KurumlarAlanlari())
        d << qMakePair(TirnakliAd(sutun(a)), a.Metin    ? QVariant(k.Metinler.value(a.Anahtar))
                                             : a.Isaret ? QVariant(k.Isaretler.value(a.Anahtar) ? 1 : 0)
                                                        : QVariant::fromValue(k.Tutarlar.value(a.Anahtar)));
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        // The firm and the year identify the row, so a second save of the same year updates it.
        SatiriGuncelleVeyaEkle(s, kTablo, {{u"FIRMA_KODU"_s, firma}, {u"YIL"_s, yil}}, d);
    });
}

TKurumlarOranlari KurumlarOranlariniOku(int yil)
{
    TKurumlarOranlari o;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    // Should a year have several rows, the one with the lowest ID is used.
    s.SetSQL(u"SELECT FIRST 1 GV_ORANI, DV_1, DV_2, DV_3, DV_4 FROM PEL_BYN_KURUMLAR_ORANLAR WHERE YIL=:YIL "
             "ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ExecQuery();
    if (!s.Eof()) {
        // Set only when a row was found, which lets the caller tell missing rates from rates that
        // are zero.
        o.Var = true;
        // the rate is stored as a floating number: read to the kuruş
        o.Oran = KuruslaYuvarla(para(s.Value(0)));
        for (int i = 0; i < 4; ++i)
            o.Damga[i] = para(s.Value(1 + i));
    }
    s.Close();
    t.Commit();
    return o;
}

void KurumlarOranlariniYaz(int yil, const TKurumlarOranlari &o)
{
    TSutunDegerleri d{{u"GV_ORANI"_s, QVariant::fromValue(o.Oran)}};
    for (int i = 0; i < 4; ++i)
        d << qMakePair(u"DV_%1"_s.arg(i + 1), QVariant::fromValue(o.Damga[i]));
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        SatiriGuncelleVeyaEkle(s, u"PEL_BYN_KURUMLAR_ORANLAR"_s, {{u"YIL"_s, yil}}, d);
    });
}

// The result is never below 1: a missing row, a null, zero or negative setting all give 1.
qint64 KurumlarYuvarlamaAdimi(const QString &firma, int yil)
{
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    const QList<QVariant> satir = FirmaYiliIlkSatiri(s, u"PEL_FIRMA_BILGILERI"_s, {u"KDV_YUVARLA"_s}, firma, yil);
    qint64 adim = 1;
    if (!satir.isEmpty() && !satir.at(0).isNull()) {
        const Currency c = para(satir.at(0));
        // Ham() is the amount scaled by Olcek, so adding half of Olcek before dividing rounds to
        // the nearest whole number: 9.50 gives 10, while 0.40 gives 0 and is raised to 1.
        adim = std::max<qint64>(1, (c.Ham() + Currency::Olcek / 2) / Currency::Olcek);
    }
    t.Commit();
    return adim;
}

// Compares the address columns of the previous year with those of the given year, trimmed but
// otherwise exactly, so a difference in letter case counts as a change.
bool KurumlarAdresiDegisti(const QString &firma, int yil)
{
    const QStringList sutunlar = {u"IS_MAHALLE"_s, u"IS_CADDE_SOKAK"_s, u"IS_KAPI_NO"_s,    u"IS_DAIRE_NO"_s,
                                  u"IS_ILCE"_s,    u"IS_IL"_s,          u"IS_POSTA_KODU"_s, u"ULKE"_s};
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    QList<QStringList> yillar;
    // The previous year comes first. A year without a row counts as eight empty texts: a filled
    // address after a missing year is a change, two missing years are not.
    for (int y : {yil - 1, yil}) {
        const QList<QVariant> satir = FirmaYiliIlkSatiri(s, u"PEL_FIRMA_BILGILERI"_s, sutunlar, firma, y);
        QStringList degerler;
        for (int i = 0; i < sutunlar.size(); ++i)
            degerler << (satir.isEmpty() ? QString() : satir.at(i).toString().trimmed());
        yillar << degerler;
    }
    t.Commit();
    return yillar[0] != yillar[1];
}

TKurumlarKimligi KurumlarKimligi(const QString &firma, int yil)
{
    // Values are found by column name, so the order here is free, but each name used below must be
    // in this list: indexOf would give -1 for an absent one, which is no valid index into the row.
    const QStringList sutunlar = {u"VERGI_DAIRESI"_s,
                                  u"VD_IL_ILCE"_s,
                                  u"VERGI_DAIRESI_KODU"_s,
                                  u"MUKELLEFIYET_TURU"_s,
                                  u"VERGI_KIMLIK_NO"_s,
                                  u"TIC_SIC_NO"_s,
                                  u"ISE_BASLAMA_TARIHI"_s,
                                  u"ISI_TERK_TARIHI"_s,
                                  u"ADI"_s,
                                  u"SOYADI"_s,
                                  u"HUKUKI_YAPISI"_s,
                                  u"FAALIYET_KODU"_s,
                                  u"E_POSTA"_s,
                                  u"IS_TELEFONU1"_s,
                                  u"IS_FAKS"_s,
                                  u"CEP_TELEFONU1"_s,
                                  u"SMMM_VERGI_KIMLIK_NO"_s,
                                  u"SMMM_TC_KIMLIK_NO"_s,
                                  u"SMMM_KASE_NO"_s,
                                  u"SMMM_TELEFON"_s,
                                  u"SMMM_ADI_SOYADI"_s,
                                  u"SMMM_EPOSTA"_s,
                                  u"BEYANNAME_SIFATI"_s};
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    const QList<QVariant> satir = FirmaYiliIlkSatiri(s, u"PEL_FIRMA_BILGILERI"_s, sutunlar, firma, yil);
    t.Commit();
    TKurumlarKimligi k;
    if (satir.isEmpty())
        return k;
    const auto m = [&](const char *sutun) {
        return satir.at(sutunlar.indexOf(QLatin1String(sutun))).toString().trimmed();
    };
    // A null, an invalid date and the zero date all come back as an invalid QDate, so the callers
    // test isValid() alone.
    const auto tarih = [&](const char *sutun) {
        const QVariant v = satir.at(sutunlar.indexOf(QLatin1String(sutun)));
        const QDate d = v.isNull() ? QDate() : v.toDate();
        return d.isValid() && d != SifirTarih() ? d : QDate();
    };
    // The prefix split off the number is dropped; only the area code and the number are kept.
    const auto telefon = [](const QString &metin, QString &alan, QString &numara) {
        QString onEk;
        TelefonNoAlanVeNumarayaBol(metin, onEk, alan, numara);
    };
    k.VergiDairesi = m("VERGI_DAIRESI");
    k.VergiDairesiIlIlce = m("VD_IL_ILCE");
    k.VergiDairesiKodu = m("VERGI_DAIRESI_KODU");
    const QVariant tur = satir.at(sutunlar.indexOf(u"MUKELLEFIYET_TURU"_s));
    // The null check comes first because toInt() turns null into 0, which would mark the taxpayer
    // as Tam. Values other than 0 and 1 leave both boxes empty.
    if (!tur.isNull() && tur.toInt() == 0)
        k.Tam = u"X"_s;
    else if (!tur.isNull() && tur.toInt() == 1)
        k.Dar = u"X"_s;
    k.VergiNo = m("VERGI_KIMLIK_NO");
    k.TicaretSicilNo = m("TIC_SIC_NO").remove(u' ');
    // The period starts as the whole calendar year and is only ever narrowed: for 2024, a start of
    // 15 March 2024 moves the beginning to that day, while a start in 2020 leaves 1 January.
    k.Baslangic = QDate(yil, 1, 1);
    k.Bitis = QDate(yil, 12, 31);
    if (const QDate d = tarih("ISE_BASLAMA_TARIHI"); d.isValid() && d > k.Baslangic)
        k.Baslangic = d;
    if (const QDate d = tarih("ISI_TERK_TARIHI"); d.isValid() && d < k.Bitis)
        k.Bitis = d;
    k.Unvan1 = m("ADI");
    k.Unvan2 = m("SOYADI");
    k.HukukiYapi = m("HUKUKI_YAPISI");
    k.FaaliyetKodu = m("FAALIYET_KODU");
    k.EPosta = m("E_POSTA");
    telefon(m("IS_TELEFONU1"), k.TelefonAlan, k.Telefon);
    telefon(m("IS_FAKS"), k.FaksAlan, k.Faks);
    telefon(m("CEP_TELEFONU1"), k.CepAlan, k.Cep);
    k.SmmmVergiNo = m("SMMM_VERGI_KIMLIK_NO");
    k.SmmmTCKimlikNo = m("SMMM_TC_KIMLIK_NO");
    k.SmmmKaseNo = m("SMMM_KASE_NO");
    telefon(m("SMMM_TELEFON"), k.SmmmTelefonAlan, k.SmmmTelefon);
    k.SmmmAdi = m("SMMM_ADI_SOYADI");
    k.SmmmEPosta = m("SMMM_EPOSTA");
    const QVariant sifat = satir.at(sutunlar.indexOf(u"BEYANNAME_SIFATI"_s));
    // As above, null must not pass for 0. Values other than 0 and 2 mark neither box.
    if (!sifat.isNull() && sifat.toInt() == 0)
        k.Mukellef = u"X"_s;
    else if (!sifat.isNull() && sifat.toInt() == 2)
        k.KanuniTemsilci = u"X"_s;
    return k;
}

// Elements 0 to 5 count the branches of each type, element 6 is their total.
std::array<int, 7> KurumlarSubeSayilari(const QString &firma, int yil)
{
    std::array<int, 7> n{};
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    // The condition on the type also drops rows where it is null, since a comparison with null is
    // not true in SQL; they would otherwise be counted as type 0.
    s.SetSQL(u"SELECT ISYERI_TURU, ACILIS_TARIHI, KAPANIS_TARIHI FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA AND "
             "YIL=:YIL AND ISYERI_TURU <> 6"_s);
    FirmaYiliBagla(s, firma, yil);
    const auto bos = [](const QVariant &v) { return v.isNull() || !v.toDate().isValid() || v.toDate() == SifirTarih(); };
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const int tur = s.Value(0).toInt();
        const QVariant acilis = s.Value(1), kapanis = s.Value(2);
        // A branch counts if it was open on at least one day of the year, and a blank date sets no
        // limit. For 2024, one opened on 1 January 2025 or closed on 31 December 2023 is skipped,
        // one closed on 1 January 2024 is counted.
        if (!bos(acilis) && acilis.toDate() > QDate(yil, 12, 31))
            continue;
        if (!bos(kapanis) && kapanis.toDate() < QDate(yil, 1, 1))
            continue;
        // The bounds protect the array index; a type outside them is left out of the total as
        // well.
        if (tur >= 0 && tur <= 5) {
            ++n[size_t(tur)];
            ++n[6];
        }
    }
    s.Close();
    t.Commit();
    return n;
}

QList<TKurumlarOrtagi> KurumlarOrtaklari(const QString &firma, int yil)
{
    QList<TKurumlarOrtagi> l;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    s.SetSQL(u"SELECT ADI, SOYADI, VERGI_KIMLIK_NO, HISSE_ORANI, ORTAK_TURU_MUDUR, ORTAK_TURU_YON_KURUL_UYE, "
             "ORTAK_TURU_ORTAK, ORTAK_TURU_KANUNI_TEM, IKAMETGAH_ADRESI1, IKAMETGAH_ADRESI2, IKAMETGAH_ADRESI3, "
             "ORTAKLIK_TERK_TARIHI FROM PEL_ORTAKLAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s);
    FirmaYiliBagla(s, firma, yil);
    const auto isaret = [](const QVariant &v) { return !v.isNull() && v.toInt() != 0; };
    // The limit of ten applies to the partners kept, in ID order, so skipped rows do not use up
    // places.
    for (s.ExecQuery(); !s.Eof() && l.size() < 10; s.Next()) {
        const QVariant terk = s.Value(11);
        // A leaving date on the last day itself keeps the partner: for 2024, 30 December drops the
        // row and 31 December does not. A null or zero date means no departure.
        const QDate d = terk.isNull() ? QDate() : terk.toDate();
        // left before the year's end: not a partner of the return
        if (d.isValid() && d != SifirTarih() && d < QDate(yil, 12, 31))
            continue;
        TKurumlarOrtagi o;
        o.Adi = s.Value(0).toString().trimmed();
        o.Soyadi = s.Value(1).toString().trimmed();
        o.VergiNo = s.Value(2).toString().trimmed();
        o.Hisse = KuruslaYuvarla(para(s.Value(3)));
        o.Mudur = isaret(s.Value(4));
        o.YonetimKurulu = isaret(s.Value(5));
        o.Ortak = isaret(s.Value(6));
        o.KanuniTemsilci = isaret(s.Value(7));
        QStringList adres;
        // Empty address parts are skipped so that the join leaves no double or trailing spaces.
        for (int i = 8; i <= 10; ++i)
            if (const QString a = s.Value(i).toString().trimmed(); !a.isEmpty())
                adres << a;
        o.Adres = adres.join(u' ');
        l << o;
    }
    s.Close();
    t.Commit();
    return l;
}

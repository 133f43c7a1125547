#include "EBeyanTesti.h"

#include "beyanlar/ebeyan/BeyanListesi.h"

#include <QUuid>

namespace {

// Every declaration but VAT exempted (bits 1-6), so a firm owes one row a month.
constexpr quint32 kYalnizKdv = 0x7e;

class BeyanListesiTesti : public EBeyanTesti
{
protected:
    void SetUp() override
    {
        EBeyanTesti::SetUp();
        FirmaSec(u"MUH"_s, 2024);
    }

    TTestFirmasi kdvFirmasi(const QString &kod, const QString &vkn, const QString &tckn = {})
    {
        TTestFirmasi f{kod, u"Firma "_s + kod};
        f.Mukellefiyetler = kYalnizKdv;
        f.VKN = vkn;
        f.TCKN = tckn;
        f.Sirket = tckn.isEmpty();
        return f;
    }

    // A tax-office row of one month's period; its id grows with each call.
    qint32 gibSatiri(const QString &tcvn, const QString &kod, int subeNo, int durum, int ay, int yil,
                     const QString &oid, const QUuid &paket = {})
    {
        Yaz(u"INSERT INTO PEL_BYN_GIB_EBEYAN (TC_VERGI_NO, BEYANNAME_KODU, SUBE_NO, DURUM, UNVAN, DONEM, BEYAN_OID, "
            "TAHAKKUK_OID, DONEM_BASLANGIC_AY, DONEM_BASLANGIC_YIL, DONEM_BITIS_AY, DONEM_BITIS_YIL, PAKET_GUID) "
            "VALUES (:TC, :KOD, :SUBE, :DURUM, :UNVAN, :DONEM, :OID, '', :AY, :YIL, :AY, :YIL, :PAKET)"_s,
            {{u"TC"_s, tcvn},
             {u"KOD"_s, kod},
             {u"SUBE"_s, subeNo},
             {u"DURUM"_s, durum},
             {u"UNVAN"_s, u"GİB ÜNVANI "_s + oid},
             {u"DONEM"_s, QDate(yil, ay, 1).toString(u"yyyyMMyyyyMM"_s)},
             {u"OID"_s, oid},
             {u"AY"_s, ay},
             {u"YIL"_s, yil},
             {u"PAKET"_s, paket.isNull() ? QVariant() : QVariant::fromValue(paket)}});
        return Tek(u"SELECT MAX(ID) FROM PEL_BYN_GIB_EBEYAN"_s).toInt();
    }

    void kayitSatiri(const QString &firma, int beyanTipi, int donemTipi, int donem, int dilim, int yil = 2024)
    {
        Yaz(u"INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, SUBE_KODU, BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, DILIM, "
            "YIL) VALUES (:F, 'MERKEZ', :T, :DT, :D, :DL, :Y)"_s,
            {{u"F"_s, firma},
             {u"T"_s, beyanTipi},
             {u"DT"_s, donemTipi},
             {u"D"_s, donem},
             {u"DL"_s, dilim},
             {u"Y"_s, yil}});
    }

    static TBeyanListesiKriterleri mayis(const QString &kod = {})
    {
        TBeyanListesiKriterleri k;
        k.DonemBaslangic = QDate(2024, 5, 1);
        k.DonemBitis = QDate(2024, 5, 31);
        k.BeyanKodu = kod;
        return k;
    }

    static QString ozet(const TBeyan &b)
    {
        return u"%1 %2 %3 %4 %5"_s.arg(b.FirmaKodu, b.BeyanKodu, b.SubeKodu, b.Donem).arg(b.Durum);
    }
};

// The due rows of the firms' obligations, head office and branches, with the periods they cover.
TEST_F(BeyanListesiTesti, ExpectedRowsWithBranches)
{
    TTestFirmasi f = kdvFirmasi(u"F1"_s, u"1111111111"_s, u"22222222222"_s);
    f.Mukellefiyetler = 0x7c; // VAT and withholding
    FirmaEkle(f);
    SubeEkle(u"F1"_s, 2024, u"S1"_s, 3, 2, {}, {}, u"3333333333"_s);
    SubeEkle(u"F1"_s, 2024, u"S2"_s, 4, 0);
    TBeyanListesi l;
    TDonenDonemListesi donemler;
    BeyanListesiHazirla(l, mayis(), {}, &donemler);
    QStringList satirlar;
    for (const TBeyan &b : l)
        satirlar << ozet(b);
    EXPECT_EQ(satirlar, QStringList({u"F1 KDV1 MERKEZ 04/2024-04/2024 -2"_s, u"F1 MUH MERKEZ 04/2024-04/2024 -2"_s,
                                     u"F1 MUH S1 04/2024-04/2024 -2"_s}));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].SubeAdi, u"MERKEZ"_s);
    EXPECT_EQ(l[0].TCKN, u"22222222222"_s);
    EXPECT_EQ(l[0].VKN, u"1111111111"_s);
    EXPECT_EQ(l[0].Unvan, u"Firma F1"_s);
    EXPECT_EQ(l[2].SubeNo, 3);
    EXPECT_EQ(l[2].VKN, u"3333333333"_s);
    EXPECT_TRUE(l[2].TCKN.isEmpty());
    EXPECT_EQ(donemler, TDonenDonemListesi({{4, 2024, 4, 2024}}));

    BeyanListesiHazirla(l, mayis(u"MUH"_s));
    EXPECT_EQ(l.size(), 2);
    // nothing due: no periods, so no tax-office rows either
    gibSatiri(u"1111111111"_s, u"KDV1"_s, 0, 2, 4, 2024, u"X"_s);
    BeyanListesiHazirla(l, mayis(u"GELIR"_s), {}, &donemler);
    EXPECT_TRUE(l.isEmpty());
    EXPECT_TRUE(donemler.isEmpty());
}

// The register marks a due row as ready to send: same firm (by code or identity), branch, kind, slice and end
// month. A quarter stored by its first month matches its quarter; a blank identity matches nobody.
TEST_F(BeyanListesiTesti, RegisterRowsMarkExpectedRows)
{
    FirmaEkle(kdvFirmasi(u"F1"_s, u"1111111111"_s));
    FirmaEkle(kdvFirmasi(u"F2"_s, u"2222222222"_s));
    FirmaEkle(kdvFirmasi(u"F3"_s, u"3333333333"_s));
    TTestFirmasi ceyrek = kdvFirmasi(u"F4"_s, u"4444444444"_s);
    ceyrek.KdvUcAylik = 1;
    FirmaEkle(ceyrek);
    kayitSatiri(u"F1"_s, btKDV1, bdtAylik, 4, 0);
    kayitSatiri(u"F2"_s, btKDV1, bdtAylik, 4, 1); // slice 1 is not the due declaration
    kayitSatiri(u"F3"_s, btKDV1, bdtAylik, 3, 0); // another month
    kayitSatiri(u"F4"_s, btKDV1, bdt3Aylik, 1, 0);
    // a register row of a firm outside the list whose firm record has no TC number, like the companies listed
    TTestFirmasi disarida = kdvFirmasi(u"F9"_s, u"9999999999"_s);
    disarida.Grup = u"G2"_s;
    FirmaEkle(disarida);
    kayitSatiri(u"F9"_s, btKDV1, bdtAylik, 4, 0);

    TBeyanListesi l;
    BeyanListesiHazirla(l, mayis());
    QStringList satirlar;
    for (const TBeyan &b : l)
        satirlar << ozet(b) + u" dilim %1"_s.arg(b.Dilim) + (b.BEYANID ? u" kayitli"_s : QString());
    EXPECT_EQ(satirlar, QStringList({u"F1 KDV1 MERKEZ 04/2024-04/2024 -1 dilim 0 kayitli"_s,
                                     u"F2 KDV1 MERKEZ 04/2024-04/2024 -2 dilim 0"_s,
                                     u"F3 KDV1 MERKEZ 04/2024-04/2024 -2 dilim 0"_s}));

    TBeyanListesiKriterleri nisan;
    nisan.DonemBaslangic = QDate(2024, 4, 1);
    nisan.DonemBitis = QDate(2024, 4, 30);
    nisan.BeyanKodu = u"KDV1"_s;
    BeyanListesiHazirla(l, nisan);
    satirlar.clear();
    for (const TBeyan &b : l)
        satirlar << ozet(b);
    EXPECT_EQ(satirlar, QStringList({u"F1 KDV1 MERKEZ 03/2024-03/2024 -2"_s, u"F2 KDV1 MERKEZ 03/2024-03/2024 -2"_s,
                                     u"F3 KDV1 MERKEZ 03/2024-03/2024 -1"_s, u"F4 KDV1 MERKEZ 01/2024-03/2024 -1"_s}));
}

// The tax office's rows: newest first, an awaiting or approved row fills the first due row of its firm, code and
// branch number (65535 is the head office); a cancelled or faulty row, and one whose row is taken, is appended.
TEST_F(BeyanListesiTesti, TaxOfficeRowsMerge)
{
    FirmaEkle(kdvFirmasi(u"F1"_s, u"1111111111"_s));
    FirmaEkle(kdvFirmasi(u"F2"_s, u"2222222222"_s));
    FirmaEkle(kdvFirmasi(u"F3"_s, u"3333333333"_s));
    const qint32 iptal = gibSatiri(u"1111111111"_s, u"KDV1"_s, 0, 3, 4, 2024, u"IPTAL"_s);
    const qint32 eski = gibSatiri(u"1111111111"_s, u"KDV1"_s, 0, 1, 4, 2024, u"ESKI"_s);
    const qint32 yeni = gibSatiri(u"1111111111"_s, u"KDV1"_s, 0, 1, 4, 2024, u"YENI"_s);
    const qint32 onayli = gibSatiri(u"2222222222"_s, u"KDV1"_s, 65535, 2, 4, 2024, u"ONAYLI"_s);
    const qint32 hatali = gibSatiri(u"3333333333"_s, u"KDV1"_s, 0, 0, 4, 2024, u"HATALI"_s);
    gibSatiri(u"3333333333"_s, u"KDV1"_s, 0, 2, 3, 2024, u"BASKA_DONEM"_s);

    TBeyanListesi l;
    int adimlar = 0;
    BeyanListesiHazirla(l, mayis(), [&] { ++adimlar; });
    QStringList satirlar;
    for (const TBeyan &b : l)
        satirlar << u"%1 %2 %3 %4"_s.arg(b.FirmaKodu).arg(b.EBYNID).arg(b.Durum).arg(b.BeyannameOID);
    EXPECT_EQ(satirlar, QStringList({
                            u"F1 %1 1 YENI"_s.arg(yeni),
                            u"F2 %1 2 ONAYLI"_s.arg(onayli),
                            u"F3 0 -2 "_s,
                            u"F3 %1 0 HATALI"_s.arg(hatali),
                            u"F1 %1 1 ESKI"_s.arg(eski),
                            u"F1 %1 3 IPTAL"_s.arg(iptal),
                        }));
    EXPECT_EQ(adimlar, 5);
    ASSERT_EQ(l.size(), 6);
    const TBeyan &f1 = l[0];
    EXPECT_TRUE(f1.Eslesti);
    EXPECT_EQ(f1.Unvan, u"Firma F1"_s) << "the firm's name stays";
    EXPECT_EQ(f1.Donem, u"04/2024-04/2024"_s);
    EXPECT_TRUE(f1.Byn);
    EXPECT_FALSE(f1.Thk);
    EXPECT_EQ(f1.BeyanGonderimYili, 2024);
    EXPECT_EQ(f1.BeyanGonderimAyi, 5);
    EXPECT_FALSE(QUuid::fromString(f1.BeyanGUID).isNull());
    EXPECT_EQ(l[1].SubeNo, 65535);
    EXPECT_TRUE(l[1].Thk) << "approved: an accrual exists";
    EXPECT_EQ(l[3].Unvan, u"GİB ÜNVANI HATALI"_s) << "an appended row takes the office's title";
    EXPECT_EQ(l[4].Unvan, u"GİB ÜNVANI ESKI"_s);
    EXPECT_EQ(l[4].SubeKodu, QString());

    // the current firm alone: its rows only
    FirmaSec(u"F1"_s, 2024);
    TBeyanListesiKriterleri k = mayis();
    k.CalisilanFirma = true;
    BeyanListesiHazirla(l, k);
    satirlar.clear();
    for (const TBeyan &b : l)
        satirlar << b.FirmaKodu + u' ' + b.BeyannameOID;
    EXPECT_EQ(satirlar, QStringList({u"F1 YENI"_s, u"F1 ESKI"_s, u"F1 IPTAL"_s}));
}

// A tax-office row belongs to the firm record of its period's end year with either number; a number no firm has
// leaves the row without a firm.
TEST_F(BeyanListesiTesti, TaxOfficeRowsFirmByEitherNumber)
{
    FirmaEkle(kdvFirmasi(u"F1"_s, u"1111111111"_s, u"22222222222"_s));
    TTestFirmasi eski = kdvFirmasi(u"F2"_s, u"3333333333"_s, u"22222222222"_s);
    eski.Yil = 2023; // the same number in another year is another record
    FirmaEkle(eski);
    gibSatiri(u"22222222222"_s, u"KDV1"_s, 0, 1, 4, 2024, u"TC"_s);
    gibSatiri(u"5555555555"_s, u"KDV1"_s, 0, 1, 4, 2024, u"YABANCI"_s);
    TBeyanListesi l;
    BeyanListesiHazirla(l, mayis());
    QStringList satirlar;
    for (const TBeyan &b : l)
        satirlar << u"[%1] %2 %3"_s.arg(b.FirmaKodu, b.BeyannameOID, b.VKN);
    // F2 comes from the year before with its due row; the 2024 row with its number is F1's
    EXPECT_EQ(satirlar, QStringList({u"[F1] TC 22222222222"_s, u"[F2]  3333333333"_s, u"[] YABANCI 5555555555"_s}));
}

// A packet's rows alone, by its GUID text of ten characters or more; stored documents set their flags.
TEST_F(BeyanListesiTesti, PacketModeAndStoredDocuments)
{
    FirmaEkle(kdvFirmasi(u"F1"_s, u"1111111111"_s));
    const QUuid paket = QUuid::createUuid();
    const qint32 a = gibSatiri(u"1111111111"_s, u"KDV1"_s, 0, 1, 4, 2024, u"A"_s, paket);
    gibSatiri(u"1111111111"_s, u"MUH"_s, 0, 2, 4, 2024, u"B"_s, paket);
    gibSatiri(u"1111111111"_s, u"KDV1"_s, 0, 2, 3, 2024, u"C"_s);
    const QUuid guid = Tek(u"SELECT BEYAN_GUID FROM PEL_BYN_GIB_EBEYAN WHERE ID = %1"_s.arg(a)).toUuid();
    ASSERT_FALSE(guid.isNull());
    Yaz(u"INSERT INTO GNL_DOSYALAR (DOSYA_GUID, TIP, DOSYA_TURU) VALUES (:G, 1, 'Tahakkuk')"_s,
        {{u"G"_s, QVariant::fromValue(guid)}});
    Yaz(u"INSERT INTO GNL_DOSYALAR (DOSYA_GUID, TIP, DOSYA_TURU) VALUES (:G, 2, 'Beyanname')"_s,
        {{u"G"_s, QVariant::fromValue(guid)}});

    TBeyanListesi l;
    TBeyanListesiKriterleri k = mayis();
    k.PaketGUID = paket.toString();
    BeyanListesiHazirla(l, k);
    QStringList satirlar;
    for (const TBeyan &b : l)
        satirlar << b.BeyannameOID + (b.BynIndirilmis ? u" B"_s : QString()) + (b.ThkIndirilmis ? u" T"_s : QString());
    EXPECT_EQ(satirlar, QStringList({u"B"_s, u"A T"_s}));

    k.PaketGUID = u"123456789"_s;
    BeyanListesiHazirla(l, k);
    satirlar.clear();
    for (const TBeyan &b : l)
        satirlar << b.BeyanKodu + u' ' + QString::number(b.Durum) + u' ' + b.BeyannameOID;
    EXPECT_EQ(satirlar, QStringList({u"KDV1 1 A"_s, u"MUH 2 B"_s})) << "nine characters: no packet";
}

// Counters over the rows shown: distinct code and number per state, faulty rows one by one.
TEST(BeyanSayaclari, CountsAndTexts)
{
    const auto satir = [](const char *kod, const char *vkn, const char *tckn, qint32 durum) {
        TBeyan b;
        b.BeyanKodu = QString::fromLatin1(kod);
        b.VKN = QString::fromLatin1(vkn);
        b.TCKN = QString::fromLatin1(tckn);
        b.Durum = durum;
        return b;
    };
    const TBeyanListesi l = {
        satir("KDV1", "111", "", bdHazirlanacak), satir("KDV1 ", " 111", "", bdOnayBekliyor),
        satir("KDV1", "111", "", bdOnayBekliyor), satir("MUH", "", "555", bdGonderilecek),
        satir("MUH", "", "556", bdGonderilecek),  satir("KDV1", "222", "", bdHatali),
        satir("KDV1", "222", "", bdHatali),       satir("KDV1", "333", "", bdOnaylandi),
    };
    EXPECT_EQ(DurumAdedi(l, bdOnayBekliyor, false), 2);
    EXPECT_EQ(DurumAdedi(l, bdOnayBekliyor, true), 1);
    EXPECT_EQ(DurumAdedi(l, bdTumu, true), 5) << "KDV1 111 once across its expected and two office rows";
    const TAdetler a = AdetleriHesapla(l);
    EXPECT_EQ(QStringList({a.HazirlanacakMetni(), a.GonderilecekMetni(), a.OnayBekleyenMetni(), a.OnayliMetni(),
                           a.HataliMetni(), a.ToplamMetni()}),
              QStringList({u"1 Hazırlanacak"_s, u"2 Gönderilecek"_s, u"1 Onay Bekleyen"_s, u"1 Onaylı"_s, u"2 Hatalı"_s,
                           u"TOPLAM 5"_s}));
    EXPECT_EQ(AdetleriHesapla({}).ToplamMetni(), u"TOPLAM 0"_s);
    EXPECT_EQ(BeyanDurumuMetni(bdIptal), u"İptal"_s);
    EXPECT_EQ(BeyanDurumuMetni(bdTumu), u"Tümü"_s);
    EXPECT_EQ(BeyanDurumuMetni(bdGonderilecek), u"Gönderilecek"_s);
}

} // namespace

#pragma once

// The export and import files of one firm year, the fixture of the export lists' engine and screen tests: firm E1
// in 2024 exporting in March. Files: D-001 (manufacturing export, exit 08.03, 1,000.00 USD at 32.5000) and D-004
// (the same declaration, exit 25.03, 500.00 USD at 33.0000), D-002 (normal export by express declaration, exit
// 20.03 but invoiced in February, 200.50 EUR at 35.1234), D-003 (export-registered sale invoiced 15.03, exit in
// April); another firm's D-001 beside them. Lines: the sale of D-001 on a 301 account, two purchases of one
// document and a freight bill of a seller without a title tied to D-001, a line on 799 tied to it, the sale of
// D-002 and a home sale tied to it, the export-registered sale of D-003, product lines without a number (one long
// before March, one in March on an account without a VAT account, one after March) and one carrying a number no
// file has.

#include <QString>

#include <functional>

namespace ihracat_yili {

using namespace Qt::StringLiterals;

struct TIhracatFisSatiri
{
    int FisNo;
    const char *Tarih, *Hesap, *Borc, *Alacak, *TcNo, *BelgeTarihi, *BelgeNo, *BelgeAciklama, *Urun;
    const char *Miktar, *MiktarBorc, *MiktarAlacak, *DovizMiktar, *DovizKodu, *DovizKuru;
    // null: no number at all; "": an empty one
    const char *Gcb;
};

inline const TIhracatFisSatiri kSatirlar[] = {
    {1, "2024-03-05", "601 01", "0", "32500", "1111111111", "2024-03-05", "A101", "", "U1", "950", "0", "950", "1000",
     "USD", "32.5", "D-001"},
    {1, "2024-03-05", "120 01", "32500", "0", "1111111111", "2024-03-05", "A101", "", nullptr, "0", "0", "0", "0",
     nullptr, "0", nullptr},
    {2, "2024-03-02", "153 01", "10000", "0", "2222222222", "2024-03-02", "TD5", "", "U2", "500", "500", "0", "0",
     nullptr, "0", "D-001"},
    {2, "2024-03-02", "191 01", "1800", "0", "2222222222", "2024-03-02", "TD5", "", nullptr, "0", "0", "0", "0",
     nullptr, "0", nullptr},
    {3, "2024-03-10", "770 01", "250", "0", "3333333333", "2024-03-10", "N77", "Nakliye Faturası", nullptr, "0", "0",
     "0", "0", nullptr, "0", "D-001"},
    {4, "2024-03-12", "153 01", "2000", "0", "2222222222", "2024-03-02", "TD5", "", "U1", "100", "100", "0", "0",
     nullptr, "0", "D-001"},
    {5, "2024-03-21", "601 01", "0", "7042.24", "1111111111", "2024-03-21", "B202", "", "U1", "40", "0", "40", "200.5",
     "EUR", "35.1234", "D-002"},
    {6, "2024-03-15", "601 02", "0", "5000", "4444444444", "2024-03-15", "C303", "", "U2", "200", "0", "200", "0",
     nullptr, "0", "D-003"},
    {7, "2024-03-22", "600 01", "0", "300", "1111111111", "2024-03-22", "E9", "", "U1", "10", "0", "10", "0", nullptr,
     "0", "D-002"},
    {8, "2024-03-25", "799 01", "100", "0", "", "2024-03-25", "M1", "", nullptr, "0", "0", "0", "0", nullptr, "0",
     "D-001"},
    {9, "2024-01-15", "153 01", "400", "0", "2222222222", "2024-01-15", "TD1", "", "U2", "20", "20", "0", "0", nullptr,
     "0", nullptr},
    {10, "2024-04-05", "153 01", "600", "0", "2222222222", "2024-04-05", "TD9", "", "U2", "30", "30", "0", "0", nullptr,
     "0", ""},
    {11, "2024-03-18", "153 01", "700", "0", "2222222222", "2024-03-18", "TD7", "", "U1", "35", "35", "0", "0", nullptr,
     "0", "D-999"},
    {12, "2024-03-19", "760 01", "1000", "0", "2222222222", "2024-03-19", "TD8", "", "U2", "5", "5", "0", "0", nullptr,
     "0", ""},
};

inline QString IhracatSatiriSql(const QString &firma, const TIhracatFisSatiri &s)
{
    const auto m = [](const char *t) { return t ? u"'%1'"_s.arg(QString::fromUtf8(t)) : u"NULL"_s; };
    return u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
           "VERGI_TC_NO, BELGE_TARIHI, BELGE_NO, BELGE_ACIKLAMA, URUN_KODU, MIKTAR, MIKTAR_BORC, MIKTAR_ALACAK, "
           "DOVIZ_MIKTAR, DOVIZ_KODU, DOVIZ_KURU, GCB_TESCIL_NO, FIS_TIPI) VALUES (2024, '%1', %2, %2, '%3', '%4', "
           "%5, %6, %7, '%8', '%9', %10, %11, %12, %13, %14, %15, %16, %17, %18, 1)"_s.arg(firma)
               .arg(s.FisNo)
               .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                    QString::fromLatin1(s.Alacak), m(s.TcNo), QString::fromLatin1(s.BelgeTarihi),
                    QString::fromLatin1(s.BelgeNo), m(s.BelgeAciklama))
               .arg(m(s.Urun), QString::fromLatin1(s.Miktar), QString::fromLatin1(s.MiktarBorc),
                    QString::fromLatin1(s.MiktarAlacak), QString::fromLatin1(s.DovizMiktar), m(s.DovizKodu),
                    QString::fromLatin1(s.DovizKuru), m(s.Gcb));
}

// The chart, the current accounts, the products, the files, the lines and the central bank's rates, through
// calistir.
inline void IhracatYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    struct THesap
    {
        const char *Kod, *Ad, *Kdv, *KdvHesabi, *TurKodu;
    };
    const THesap hesaplar[] = {
        {"120 01", "ALICILAR", "0", "", ""},
        {"153 01", "TİCARİ MALLAR", "0", "191 01", ""},
        {"191 01", "İNDİRİLECEK KDV", "18", "", ""},
        {"391 01", "HESAPLANAN KDV", "18", "", ""},
        {"600 01", "YURTİÇİ SATIŞLAR", "0", "391 01", ""},
        {"601 01", "YURTDIŞI SATIŞLAR", "0", "391 01", "301"},
        {"601 02", "İHRAÇ KAYITLI SATIŞLAR", "0", "391 01", "701"},
        {"760 01", "PAZARLAMA GİDERLERİ", "0", "", ""},
        {"770 01", "GENEL YÖNETİM GİDERLERİ", "0", "191 01", ""},
        {"799 01", "ÜRETİM MALİYETİ", "0", "191 01", ""},
    };
    for (const THesap &h : hesaplar)
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV, "
                 "KDV_HESAP_KODU, KDV_TUR_KODU) VALUES (2024, 'E1', '%1', '%2', 1, %3, '%4', '%5')"_s.arg(
                     QString::fromUtf8(h.Kod), QString::fromUtf8(h.Ad), QString::fromLatin1(h.Kdv),
                     QString::fromLatin1(h.KdvHesabi), QString::fromLatin1(h.TurKodu)));
    for (const auto &[no, unvan] : {std::pair{"1111111111", "Alıcı GmbH"}, std::pair{"2222222222", "Tedarikçi A.Ş."},
                                    std::pair{"3333333333", " "}, std::pair{"4444444444", "Dış Ticaret Ltd."}})
        calistir(
            u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2024, 'E1', '%1', '%2')"_s.arg(
                QString::fromLatin1(no), QString::fromUtf8(unvan)));
    calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI, GTIP_NO, GUMRUK_OLCU) VALUES "
             "(2024, 'E1', 'U1', 'Pamuklu Kumaş', '5208.11', 'KGM')"_s);
    calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI, GTIP_NO, GUMRUK_OLCU) VALUES "
             "(2024, 'E1', 'U2', 'İplik', '5205.12', 'KGM')"_s);
    const auto dosya = [&](const QString &firma, const char *no, const char *tescil, const char *aciklama,
                           const char *beyan, int tur, const char *faturaTarihi, const char *seri, int faturaNo,
                           const char *beyanTarihi, const char *cikis, const char *doviz, const char *kur,
                           const char *bedel, const char *islem, const char *ihracKaydi) {
        calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, BEYAN_TESCIL_NO, ACIKLAMA, "
                 "BEYAN_TURU, DOSYA_TURU, FATURA_TARIHI, FATURA_SERI, FATURA_NO, BEYAN_TARIHI, CIKIS_TARIHI, "
                 "DOVIZ_CINSI, DOVIZ_KURU, FATURA_BEDELI, YUKLENILEN_DURUMU, ISLEM_TURU, DURUMU, "
                 "IHRACKAYDI_FATURA_TARIHI, IHRACKAYDI_FATURA_NO, NET_AGIRLIK, BRUT_AGIRLIK) VALUES ('%1', 2024, "
                 "'%2', '%3', '%4', '%5', %6, '%7', '%8', %9, '%10', '%11', '%12', %13, %14, 1, '%15', 0, %16, "
                 "NULL, 950, 1000)"_s
                     .arg(firma, QString::fromLatin1(no), QString::fromLatin1(tescil), QString::fromUtf8(aciklama),
                          QString::fromUtf8(beyan))
                     .arg(tur)
                     .arg(QString::fromLatin1(faturaTarihi), QString::fromLatin1(seri))
                     .arg(faturaNo)
                     .arg(QString::fromLatin1(beyanTarihi), QString::fromLatin1(cikis), QString::fromLatin1(doviz),
                          QString::fromLatin1(kur), QString::fromLatin1(bedel), QString::fromLatin1(islem),
                          ihracKaydi ? u"'%1'"_s.arg(QString::fromLatin1(ihracKaydi)) : u"NULL"_s));
    };
    dosya(u"E1"_s, "D-001", "24340100EX000001", "Kumaş", "GÇB", 1, "2024-03-05", "A", 101, "2024-03-06", "2024-03-08",
          "USD", "32.5", "1000", "301", nullptr);
    dosya(u"E1"_s, "D-002", "24340100EX000002", "", "ETGB", 7, "2024-02-25", "B", 202, "2024-03-19", "2024-03-20",
          "EUR", "35.1234", "200.5", "301", nullptr);
    dosya(u"E1"_s, "D-003", "24340100EX000003", "", "GÇB", 3, "2024-03-15", "C", 303, "2024-04-08", "2024-04-10", "TL",
          "1", "5000", "701", "2024-03-16");
    dosya(u"E1"_s, "D-004", "24340100EX000001", "", "GÇB", 1, "2024-03-24", "A", 104, "2024-03-24", "2024-03-25", "USD",
          "33", "500", "301", nullptr);
    dosya(u"XX"_s, "D-001", "99999999EX000001", "", "GÇB", 1, "2024-03-05", "X", 1, "2024-03-06", "2024-03-08", "USD",
          "30", "9000", "301", nullptr);
    for (const TIhracatFisSatiri &s : kSatirlar)
        calistir(IhracatSatiriSql(u"E1"_s, s));
    calistir(IhracatSatiriSql(u"XX"_s, kSatirlar[2]));
    for (const auto &[gun, doviz, kur] :
         {std::tuple{"2024-03-25", "USD", "32.1"}, std::tuple{"2024-03-20", "EUR", "34.9"}})
        calistir(
            u"INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('%1', '%1', "
            "2024, '%2', %3)"_s.arg(QString::fromLatin1(gun), QString::fromLatin1(doviz), QString::fromLatin1(kur)));
}

} // namespace ihracat_yili

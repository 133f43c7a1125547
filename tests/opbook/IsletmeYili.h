#pragma once

// One firm year of the operating book, the fixture of its engine and screen tests: a chart with a goods group
// carrying its margin and stock, and five vouchers written through the posting service.

#include "database/Firma.h"
#include "ledger/Entegrasyon.h"

#include <QDate>
#include <QString>

#include <functional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace isletme_yili {

using namespace Qt::StringLiterals;

inline Currency tl(double d)
{
    return Currency::Ondalikli(d);
}

struct THesap
{
    const char *Kod, *Ad;
    TIslHesapGrubu Grup;
    int GiderTuru;
    double KarHaddi, DonemBasi, DonemBasiMiktar, DonemSonu, DonemSonuMiktar;
};

// 153 carries the goods' margin and stock; 1530 is a purchase account of its own that 153 must not take in.
inline const THesap kHesaplar[] = {
    {"1", "GİDERLER", ihgGIDERGRUBU, 0, 0, 0, 0, 0, 0},
    {"1 01", "KİRA", ihgGider, 0, 0, 0, 0, 0, 0},
    {"1 02", "AMORTİSMAN", ihgGider, 1, 0, 0, 0, 0, 0},
    {"1 03", "KKEG", ihgGider, 2, 0, 0, 0, 0, 0},
    {"153", "TİCARİ MALLAR", ihgMALGRUBU, 0, 25, 500, 5, 800, 10},
    {"153 01", "MAL ALIŞ", ihgAlis, 0, 0, 0, 0, 0, 0},
    {"153 02", "MAL SATIŞ", ihgSatis, 0, 25, 0, 0, 0, 0},
    {"153 03", "SATIŞTAN İADE", ihgSatisIade, 0, 25, 0, 0, 0, 0},
    {"153 04", "ALIŞTAN İADE", ihgAlisIade, 0, 0, 0, 0, 0, 0},
    {"1530", "DİĞER ALIŞ", ihgAlis, 0, 0, 0, 0, 0, 0},
    {"2", "GELİRLER", ihgGELIRGRUBU, 0, 0, 0, 0, 0, 0},
    {"2 01", "SERBEST MESLEK", ihgGelir, 0, 0, 0, 0, 0, 0},
};

struct TSatir
{
    const char *Hesap;
    double Net, KDV, Stopaj, Kredili, Miktar;
    const char *Evrak;
};

struct TFis
{
    TEntegrasyonFisTipi Tip;
    QDate Tarih;
    std::vector<TSatir> Satirlar;
};

inline const TFis kFisler[] = {
    {eftGider,
     QDate(2024, 1, 15),
     {{"153 01", 1000, 200, 0, 300, 10, "A-1"}, {"1 01", 500, 100, 100, 0, 0, "K-1"}, {"1 03", 50, 0, 0, 0, 0, "C-1"}}},
    {eftGelir, QDate(2024, 2, 20), {{"153 02", 1250, 250, 0, 0, 6, "S-1"}, {"2 01", 2000, 400, 400, 0, 0, "M-1"}}},
    {eftGider,
     QDate(2024, 3, 10),
     {{"153 01", 400, 80, 0, 0, 4, "A-2"}, {"1 02", 120, 0, 0, 0, 0, "D-1"}, {"1530", 70, 0, 0, 0, 0, "A-3"}}},
    {eftGider, QDate(2024, 4, 10), {{"153 03", 125, 25, 0, 0, 1, "I-1"}}},
    {eftGelir, QDate(2024, 6, 5), {{"153 04", 100, 0, 0, 0, 1, "I-2"}}},
};

// The vouchers of the firm's year through the posting service on the database the program's defaults name,
// numbered from 1 under the special code 4, a line described by its document number. Stops the calling test on a
// fatal failure.
inline void IsletmeFisleriniYaz(const QString &firma, int yil, std::span<const TFis> fisler)
{
    int no = 0;
    for (const TFis &f : fisler) {
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
        e.DefterTipi = edtIsletme;
        e.FisTipi = f.Tip;
        e.EntegreNo = Currency::Tamsayi(++no);
        e.OzelFisKodu = 4;
        e.HataUyarisi = false;
        e.FisTarihi = f.Tarih;
        e.FisAciklamasi = u"FİŞ %1"_s.arg(no);
        for (const TSatir &s : f.Satirlar)
            e.FisMaddeleri
                .SatirEkle(QString::fromLatin1(s.Hesap), QString(), tl(s.Net), tl(s.KDV), QString(), tl(s.Kredili),
                           tl(s.Stopaj), u"SATIR %1"_s.arg(QString::fromLatin1(s.Evrak)), QString(),
                           QString::fromLatin1(s.Evrak), f.Tarih)
                .Miktar = s.Miktar;
        ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
    }
}

// The year of firm I1 in 2024: the chart through calistir, the vouchers through the posting service. Stops the
// calling test on a fatal failure.
inline void IsletmeYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    for (const THesap &h : kHesaplar)
        calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, GIDER_TURU, "
                 "ORTALAMA_KAR_HADDI, DONEM_BASI_MEVCUDU, DONEM_BASI_MIKTARI, DONEM_SONU_MEVCUDU, "
                 "DONEM_SONU_MIKTARI) VALUES (2024, 'I1', '%1', '%2', %3, %4, %5, %6, %7, %8, %9)"_s
                     .arg(QString::fromUtf8(h.Kod), QString::fromUtf8(h.Ad))
                     .arg(int(h.Grup))
                     .arg(h.GiderTuru)
                     .arg(h.KarHaddi)
                     .arg(h.DonemBasi)
                     .arg(h.DonemBasiMiktar)
                     .arg(h.DonemSonu)
                     .arg(h.DonemSonuMiktar));
    IsletmeFisleriniYaz(u"I1"_s, 2024, kFisler);
}

} // namespace isletme_yili

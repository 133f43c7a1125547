#include "ledger/SatilanMalinMaliyetiMotoru.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/Entegrasyon.h"
#include "ledger/KayitHesaplari.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>

namespace {
const qint16 kSMMOzelKodu = 9;

QString anaHesapKodu(const QString &kod)
{
    return UstHesapKodlari(kod).value(0, kod);
}

bool kapsamDenetle(const QString &firma, qint32 yil, const QDate &tarih, QString &hata)
{
    if (firma.isEmpty() || yil < 1900) {
        hata = QStringLiteral("Firma ve yıl seçilmeden satılan malın maliyeti fişi oluşturulamaz.");
        return false;
    }
    if (tarih.year() != yil) {
        hata = QStringLiteral("Fişin tarihi çalışma yılı (%1) içinde olmalıdır.").arg(yil);
        return false;
    }
    return true;
}

} // namespace

Currency TSatilanMalinMaliyeti::Toplam() const
{
    Currency t;
    for (const TSMMStokHesabi &h : Hesaplar)
        t += h.Maliyet();
    return t;
}

bool YilSonuKilidiDenetle(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, QString &Hata)
{
    const QDate kilit = DonemKilitTarihi(FirmaKodu, Yil);
    if (kilit.isValid() && Tarih <= kilit) {
        Hata = DonemKilidiMesaji(kilit);
        return false;
    }
    return true;
}

bool YilSonuYedeginiAl(const QString &FirmaKodu, qint32 Yil, QString &Hata, QString *Dosya)
{
    const QString ad = FirmaYedegiVarsayilanAdi(FirmaKodu, Yil);
    const QString govde = ad.left(ad.size() - 4) + QDateTime::currentDateTime().toString(u"_yyyyMMdd_HHmmss");
    const QDir klasor(FirmaYedekKlasoru());
    QString dosya = klasor.filePath(govde + QStringLiteral(".FYD"));
    for (int i = 2; QFile::exists(dosya); ++i)
        dosya = klasor.filePath(QStringLiteral("%1_%2.FYD").arg(govde).arg(i));
    const TFirmaYedekSonucu sonuc = FirmaYiliniYedekle(FirmaKodu, Yil, dosya);
    if (!sonuc) {
        Hata = QStringLiteral("Fiş oluşturulmadan önce firmanın yıl yedeği alınamadı : %1").arg(sonuc.Hata);
        return false;
    }
    if (Dosya)
        *Dosya = dosya;
    return true;
}

Currency YilSonuFisiEntegreNo(const QString &FirmaKodu, qint32 Yil, qint16 OzelFisKodu, const QDate &Tarih)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL AND OZEL_FIS_KODU=:OZEL AND ENTEGRE_KODU IS NOT NULL AND ENTEGRE_KODU<>0") +
           (Tarih.isValid() ? QStringLiteral(" AND TARIH=:TARIH") : QString()));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.ParamByName(QStringLiteral("OZEL")).SetValue(int(OzelFisKodu));
    if (Tarih.isValid())
        r.ParamByName(QStringLiteral("TARIH")).SetValue(Tarih);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? DegeriParayaCevir(q->Value(0)) : Currency();
}

void YilSonuGunlugunuYaz(const QString &FirmaKodu, qint32 Yil, const QString &Islem, const QDate &Tarih, Currency Tutar)
{
    TKayitGunluguBilgisi k;
    k.FirmaKodu = FirmaKodu;
    k.Yil = Yil;
    k.Operasyon = kgiEkleme;
    k.IslemTuru = Islem;
    k.Aciklama = Islem;
    k.IslemTarihi = Tarih;
    k.IslemTutari = Tutar;
    KayitGunlugunuYaz(k);
}

bool SatilanMalinMaliyetiHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, TSatilanMalinMaliyeti &S,
                                 QString &Hata)
{
    Hata.clear();
    S = TSatilanMalinMaliyeti();
    const QString firma = FirmaKodu.trimmed();
    const QDate tarih = Tarih.isValid() ? Tarih : QDate(Yil, 12, 31);
    if (!kapsamDenetle(firma, Yil, tarih, Hata))
        return false;
    try {
        TMuhasebeHesapPlani plan;
        plan.Hazirla(mhaHesapAdi, {QStringLiteral("153"), QStringLiteral("621")}, Yil, firma);
        const TKayitHesaplari kayit(plan);
        if (const TMuhasebeHesapKodu *m = kayit.IlkKayitHesabi(QStringLiteral("621"))) {
            S.MaliyetHesabi = m->fHesapKodu;
            S.MaliyetHesapAdi = m->fHesapAdi;
        }
        // the opening voucher (kind 3) gives the opening stock; closing vouchers (kind 4) and the earlier
        // cost-of-goods-sold voucher are left out
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral(
            "SELECT F.HESAP_KODU, SUM(CASE WHEN F.FIS_TIPI=3 THEN F.BORC-F.ALACAK ELSE 0 END), "
            "SUM(CASE WHEN F.FIS_TIPI=3 THEN 0 ELSE F.BORC END), SUM(CASE WHEN F.FIS_TIPI=3 THEN 0 ELSE F.ALACAK END) "
            "FROM PEL_MUH_FIS F LEFT JOIN PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
            "L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.HESAP_KODU STARTING WITH '153' "
            "AND F.TARIH<=:TARIH AND COALESCE(F.FIS_TIPI,0)<>4 AND COALESCE(L.OZEL_FIS_KODU,0)<>:OZEL "
            "GROUP BY F.HESAP_KODU"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firma);
        r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        r.ParamByName(QStringLiteral("TARIH")).SetValue(tarih);
        r.ParamByName(QStringLiteral("OZEL")).SetValue(int(kSMMOzelKodu));
        r.Execute();
        QMap<QString, TSMMStokHesabi> hesaplar;
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString kod = q->Value(0).toString().trimmed();
            if (anaHesapKodu(kod) != u"153")
                continue;
            TSMMStokHesabi &h = hesaplar[kod];
            h.HesapKodu = kod;
            if (const TMuhasebeHesapKodu *p = plan.HesapBul(kod))
                h.HesapAdi = p->fHesapAdi;
            h.DonemBasi += DegeriParayaCevir(q->Value(1));
            h.Alislar += DegeriParayaCevir(q->Value(2));
            h.Cikislar += DegeriParayaCevir(q->Value(3));
        }
        // every stock account of the chart has its row, so that a count can be typed for one without postings
        for (int i = 0; i < plan.Count(); ++i) {
            const TMuhasebeHesapKodu *h = plan.GetItem(i);
            if (!kayit.AltHesabiVar(h->fHesapKodu) && anaHesapKodu(h->fHesapKodu) == u"153" &&
                !hesaplar.contains(h->fHesapKodu)) {
                TSMMStokHesabi &y = hesaplar[h->fHesapKodu];
                y.HesapKodu = h->fHesapKodu;
                y.HesapAdi = h->fHesapAdi;
            }
        }
        S.Hesaplar = hesaplar.values();
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Satılan malın maliyeti hesaplanamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

bool SatilanMalinMaliyetiFisiKaydet(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih,
                                    const TSatilanMalinMaliyeti &S, QString &Hata)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    const QDate tarih = Tarih.isValid() ? Tarih : QDate(Yil, 12, 31);
    if (!kapsamDenetle(firma, Yil, tarih, Hata))
        return false;
    if (S.MaliyetHesabi.isEmpty()) {
        Hata = EksikHesapMesaji({QStringLiteral("621")}) + QStringLiteral(" Satılan malın maliyeti fişi yapılamaz.");
        return false;
    }
    for (const TSMMStokHesabi &h : S.Hesaplar)
        if (h.DonemSonu < Currency() || h.Maliyet() < Currency()) {
            Hata = QStringLiteral("%1 hesabının dönem sonu stoku, dönem başı stok ile alışların kalanını (%2) "
                                  "aşamaz.")
                       .arg(h.HesapKodu, ParaMetni(h.DonemBasi + h.Alislar - h.Cikislar, Yil));
            return false;
        }
    const Currency toplam = S.Toplam();
    if (toplam == Currency()) {
        Hata = QStringLiteral("Satılan malın maliyeti sıfır; oluşturulacak fiş yok.");
        return false;
    }
    try {
        if (!YilSonuKilidiDenetle(firma, Yil, tarih, Hata) || !YilSonuYedeginiAl(firma, Yil, Hata))
            return false;
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, Yil));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.OzelFisKodu = kSMMOzelKodu;
        // one cost-of-goods-sold voucher per firm and year, replaced when made again
        e.EntegreNo = YilSonuFisiEntegreNo(firma, Yil, kSMMOzelKodu);
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.BelgeTarihi = tarih;
        e.FisAciklamasi = QStringLiteral("SATILAN MALIN MALİYETİ");
        const QString aciklama = e.FisAciklamasi;
        e.FisMaddeleri.SatirEkle(S.MaliyetHesabi, S.MaliyetHesapAdi, tarih, QString(), QString(), aciklama, toplam,
                                 Currency());
        for (const TSMMStokHesabi &h : S.Hesaplar)
            if (h.Maliyet() != Currency())
                e.FisMaddeleri.SatirEkle(h.HesapKodu, h.HesapAdi, tarih, QString(), QString(), aciklama, Currency(),
                                         h.Maliyet());
        if (!e.Kaydet()) {
            Hata = e.HataMesaji();
            return false;
        }
        YilSonuGunlugunuYaz(firma, Yil, QStringLiteral("Satılan Malın Maliyeti"), tarih, toplam);
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Satılan malın maliyeti fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

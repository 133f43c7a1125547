#include "ledger/BelgeTurleriMotoru.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QVariant>

#include <algorithm>
#include <array>

namespace {

// The standard kinds by their number; a row's BELGE_TURU is one of them.
const std::array<const char16_t *, kStandartBelgeTuruSayisi> kStandartlar = {
    u"Fatura",
    u"Çek",
    u"Senet",
    u"Makbuz",
    u"Gider Pusulası",
    u"Serbest Meslek Makbuzu",
    u"Müstahsil Makbuzu",
    u"Y.Kasa Fişi",
    u"Z.Raporu",
    u"Navlun",
    u"Verilen Sipariş",
    u"Alınan Sipariş",
    u"Sigorta Poliçesi",
    u"Bilet",
    u"Dekont",
    u"Ücret Bordrosu",
    u"Kira Kontratı",
    u"Tahakkuk",
    u"Gümrük Beyannamesi",
    u"Perakende Satış Fişi",
    u"Diğer",
    u"E-Fatura",
    u"E-Arşiv Fatura",
    u"E-Bilet",
    u"İrsaliyeli Fatura",
    u"Özel Fatura",
    u"Dip Koçanlı Yolcu Taşıma Bileti",
    u"Kıymetli Maden Satım Belgesi",
    u"Döviz ve Maden Satım Belgesi",
    u"Döviz ve Kıymetli Maden Satım Belgesi",
    u"Noter Makbuzu",
    u"Döner Sermaye Alındı Belgesi",
    u"Dip Koçanlı Olmayan Yolcu Taşıma Biletleri",
    u"Tahsilat Alındı Belgesi"};

TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

void kapsam(TSorgu &s, const QString &firma, qint32 yil)
{
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma.trimmed());
    s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
}

void geriAl(TTransaction &t)
{
    try {
        if (t.Active())
            t.Rollback();
    } catch (const TVeritabaniHatasi &) {
    }
}

const QString kAlanlar =
    QStringLiteral("BELGE_KODU, BELGE_ADI, BELGE_TURU, KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU");

TBelgeTuru satirdan(const TSorgu &s)
{
    TBelgeTuru b;
    b.Kod = s.Value(0).toInt();
    b.Ad = s.Value(1).toString().trimmed();
    b.Tur = s.Value(2).toInt();
    b.KdvBelgeTuru = s.Value(3).toInt();
    b.DbsGiderBelgeTuru = s.Value(4).toString().trimmed();
    b.DbsGelirBelgeTuru = s.Value(5).toString().trimmed();
    return b;
}

} // namespace

QString StandartBelgeTuruAdi(int Kod)
{
    return Kod >= 1 && Kod <= kStandartBelgeTuruSayisi ? QString::fromUtf16(kStandartlar[size_t(Kod - 1)]) : QString();
}

QList<TBelgeTuru> BelgeTurleriniOku(const QString &FirmaKodu, qint32 Yil)
{
    QList<TBelgeTuru> turler;
    TVeritabani *vt = veritabani();
    if (!vt)
        return turler;
    TTransaction t(vt, KisaOkumaParametreleri());
    try {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("SELECT %1 FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY "
                                "BELGE_KODU, ID")
                     .arg(kAlanlar));
        kapsam(s, FirmaKodu, Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            turler.append(satirdan(s));
    } catch (const TVeritabaniHatasi &) {
        geriAl(t);
        throw;
    }
    t.Commit();
    return turler;
}

bool BelgeTuruOku(const QString &FirmaKodu, qint32 Yil, int Kod, TBelgeTuru &Tur)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TTransaction t(vt, KisaOkumaParametreleri());
    bool bulundu = false;
    {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND "
                                "YIL=:YIL AND BELGE_KODU=:KOD ORDER BY ID")
                     .arg(kAlanlar));
        kapsam(s, FirmaKodu, Yil);
        s.ParamByName(QStringLiteral("KOD")).SetValue(Kod);
        s.ExecQuery();
        if (!s.Eof()) {
            bulundu = true;
            Tur = satirdan(s);
        }
    }
    t.Commit();
    return bulundu;
}

int YeniBelgeTuruKodu(const QString &FirmaKodu, qint32 Yil)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return 100;
    TTransaction t(vt, KisaOkumaParametreleri());
    int enBuyuk = 0;
    {
        TSorgu s(vt, &t);
        s.SetSQL(
            QStringLiteral("SELECT MAX(BELGE_KODU) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"));
        kapsam(s, FirmaKodu, Yil);
        s.ExecQuery();
        enBuyuk = s.Eof() ? 0 : s.Value(0).toInt();
    }
    t.Commit();
    return std::max(enBuyuk + 1, 100);
}

bool BelgeTuruKaydet(const QString &FirmaKodu, qint32 Yil, const TBelgeTuru &Tur, bool Yeni, QString &Hata,
                     TBelgeTuruAlani &Alan)
{
    Hata.clear();
    Alan = btaYok;
    TVeritabani *vt = veritabani();
    if (!vt) {
        Hata = QStringLiteral("Veritabanı bağlantısı yok; belge türü kaydedilemedi.");
        return false;
    }
    const int kod = Tur.Kod;
    const QString ad = Tur.Ad.trimmed();
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        bool kodVar = false, adVar = false;
        {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT BELGE_KODU, BELGE_ADI FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA "
                                    "AND YIL=:YIL"));
            kapsam(s, FirmaKodu, Yil);
            for (s.ExecQuery(); !s.Eof(); s.Next()) {
                const bool buKod = s.Value(0).toInt() == kod;
                kodVar = kodVar || buKod;
                adVar = adVar || (!buKod && s.Value(1).toString().trimmed().compare(ad, Qt::CaseInsensitive) == 0);
            }
        }
        if (Yeni && kodVar) {
            geriAl(t);
            Hata = QStringLiteral("%1 kodlu belge türü zaten tanımlı.").arg(kod);
            Alan = btaKod;
            return false;
        }
        if (!Yeni && !kodVar) {
            geriAl(t);
            Hata = QStringLiteral("%1 kodlu belge türü bulunamadı; başka bir kullanıcı silmiş olabilir.").arg(kod);
            return false;
        }
        // two kinds of one name would make an imported document's kind ambiguous
        if (adVar) {
            geriAl(t);
            Hata = QStringLiteral("\"%1\" adlı başka bir belge türü zaten tanımlı.").arg(ad);
            Alan = btaAd;
            return false;
        }
        TSorgu s(vt, &t);
        s.SetSQL(Yeni ? QStringLiteral("INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_ADI, "
                                       "BELGE_TURU, KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU) "
                                       "VALUES (:FIRMA, :YIL, :KOD, :AD, :TUR, :KDV, :GIDER, :GELIR)")
                      : QStringLiteral("UPDATE PEL_MUH_BELGE_TURLERI SET BELGE_ADI=:AD, BELGE_TURU=:TUR, "
                                       "KDV_BELGE_TURU=:KDV, DBS_GIDER_BELGE_TURU=:GIDER, "
                                       "DBS_GELIR_BELGE_TURU=:GELIR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                       "BELGE_KODU=:KOD"));
        kapsam(s, FirmaKodu, Yil);
        const auto bosIseNull = [](const QString &m) { return m.isEmpty() ? QVariant() : QVariant(m); };
        s.ParamByName(QStringLiteral("KOD")).SetValue(qint32(kod));
        s.ParamByName(QStringLiteral("AD")).SetValue(ad);
        s.ParamByName(QStringLiteral("TUR")).SetValue(Tur.Tur);
        s.ParamByName(QStringLiteral("KDV")).SetValue(Tur.KdvBelgeTuru);
        s.ParamByName(QStringLiteral("GIDER")).SetValue(bosIseNull(Tur.DbsGiderBelgeTuru.trimmed()));
        s.ParamByName(QStringLiteral("GELIR")).SetValue(bosIseNull(Tur.DbsGelirBelgeTuru.trimmed()));
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        Hata = QStringLiteral("Belge türü kaydedilemedi : %1\n%2").arg(kod).arg(e.Mesaj());
        return false;
    }
    return true;
}

bool BelgeTurunuSil(const QString &FirmaKodu, qint32 Yil, int Kod, QString &Hata)
{
    Hata.clear();
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        // both books' voucher lines name the kind by its code
        int kullanan = 0;
        for (const char *tablo : {"PEL_MUH_FIS", "PEL_ISL_FIS"}) {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND BELGE_TURU=:KOD")
                         .arg(QString::fromLatin1(tablo)));
            kapsam(s, FirmaKodu, Yil);
            s.ParamByName(QStringLiteral("KOD")).SetValue(Kod);
            s.ExecQuery();
            kullanan += s.Eof() ? 0 : s.Value(0).toInt();
        }
        if (kullanan > 0) {
            geriAl(t);
            Hata = QStringLiteral("%1 kodlu belge türü %2 fiş satırında kullanıldığından silinemez. Önce bu "
                                  "satırların belge türünü değiştiriniz.")
                       .arg(Kod)
                       .arg(kullanan);
            return false;
        }
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral(
            "DELETE FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND BELGE_KODU=:KOD"));
        kapsam(s, FirmaKodu, Yil);
        s.ParamByName(QStringLiteral("KOD")).SetValue(Kod);
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        Hata = QStringLiteral("%1 kodlu belge türü silinemedi : %2").arg(Kod).arg(e.Mesaj());
        return false;
    }
    return true;
}

QMap<int, QString> FisBelgeTurleri(const QString &FirmaKodu, qint32 Yil)
{
    QMap<int, QString> turler;
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT BELGE_KODU, BELGE_ADI, FIRMA_KODU FROM PEL_MUH_BELGE_TURLERI WHERE (FIRMA_KODU=:FIRMA AND "
           "YIL=:YIL) OR FIRMA_KODU IS NULL ORDER BY BELGE_KODU");
    r.ParamByName("FIRMA").SetValue(FirmaKodu);
    r.ParamByName("YIL").SetValue(int(Yil));
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        const int kod = r.FieldByName("BELGE_KODU").toInt();
        if (kod > 0 && (!turler.contains(kod) || !r.FieldByName("FIRMA_KODU").isNull()))
            turler.insert(kod, r.FieldByName("BELGE_ADI").toString().trimmed());
    }
    r.Close();
    return turler;
}

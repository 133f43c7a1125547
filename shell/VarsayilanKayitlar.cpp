#include "shell/VarsayilanKayitlar.h"

#include "common/MD5.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"

#include <QSettings>

namespace {

struct TBelgeTuru
{
    int Kod;
    const char *Adi;
    int KdvBelgeTuru;
    const char *DbsGider;
    const char *DbsGelir;
};

const TBelgeTuru kStandartBelgeTurleri[] = {
    {1, "Fatura", 1, "1", "1"},
    {2, "Çek", 0, nullptr, nullptr},
    {3, "Senet", 0, nullptr, nullptr},
    {4, "Makbuz", 0, nullptr, nullptr},
    {5, "Gider Pusulası", 0, "5", nullptr},
    {6, "Serbest Meslek Makbuzu", 6, "4", "4"},
    {7, "Müstahsil Makbuzu", 0, "6", nullptr},
    {8, "Y.Kasa Fişi", 0, "2", nullptr},
    {9, "Z.Raporu", 0, nullptr, "2"},
    {10, "Navlun", 0, nullptr, nullptr},
    {11, "Verilen Sipariş", 0, nullptr, nullptr},
    {12, "Alınan Sipariş", 0, nullptr, nullptr},
    {13, "Sigorta Poliçesi", 0, nullptr, nullptr},
    {14, "Bilet", 0, nullptr, nullptr},
    {15, "Dekont", 0, nullptr, nullptr},
    {16, "Ücret Bordrosu", 0, "8", nullptr},
    {17, "Kira Kontratı", 0, "8", nullptr},
    {18, "Tahakkuk", 0, nullptr, nullptr},
    {19, "Gümrük Beyannamesi", 0, nullptr, nullptr},
    {20, "Perakende Satış Fişi", 5, "3", "3"},
    {21, "Diğer", 0, "8", "6"},
    {22, "E-Fatura", 2, "9", "7"},
    {23, "E-Arşiv Fatura", 3, "10", "8"},
    {24, "E-Bilet", 4, "18", nullptr},
    {25, "İrsaliyeli Fatura", 7, nullptr, nullptr},
    {26, "Özel Fatura", 8, nullptr, nullptr},
    {27, "Dip Koçanlı Yolcu Taşıma Bileti", 9, nullptr, nullptr},
    {28, "Kıymetli Maden Satım Belgesi", 10, nullptr, nullptr},
    {29, "Döviz ve Maden Satım Belgesi", 11, nullptr, nullptr},
    {30, "Döviz ve Kıymetli Maden Satım Belgesi", 12, nullptr, nullptr},
    {31, "Noter Makbuzu", 13, nullptr, nullptr},
    {32, "Döner Sermaye Alındı Belgesi", 14, nullptr, nullptr},
    {33, "Dip Koçanlı Olmayan Yolcu Taşıma Biletleri", 15, nullptr, nullptr},
    {34, "Tahsilat Alındı Belgesi", 16, nullptr, nullptr},
};

QVariant metinYaDaBos(const char *m)
{
    return m ? QVariant(QString::fromUtf8(m)) : QVariant();
}

bool belgeKoduVar(TVeritabani &vt, TTransaction &tr, const QString &firmaKodu, int yil, int kod)
{
    TSorgu s(&vt, &tr);
    s.SetSQL("SELECT FIRST 1 ID FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK AND YIL = :YIL "
             "AND BELGE_KODU = :KOD");
    s.ParamByName("FK").SetValue(firmaKodu);
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("KOD").SetValue(kod);
    s.ExecQuery();
    return !s.Eof();
}

void belgeTuruEkle(TVeritabani &vt, TTransaction &tr, const QString &firmaKodu, int yil, int kod, const QString &adi,
                   int belgeTuru, int kdvBelgeTuru, const QVariant &gider, const QVariant &gelir)
{
    TSorgu s(&vt, &tr);
    s.SetSQL("INSERT INTO PEL_MUH_BELGE_TURLERI (BELGE_KODU, YIL, FIRMA_KODU, BELGE_ADI, BELGE_TURU, KDV_BELGE_TURU, "
             "DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU) VALUES (:KOD, :YIL, :FK, :ADI, :TUR, :KDV, :GIDER, :GELIR)");
    s.ParamByName("KOD").SetValue(kod);
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FK").SetValue(firmaKodu);
    s.ParamByName("ADI").SetValue(adi.left(50));
    s.ParamByName("TUR").SetValue(belgeTuru);
    s.ParamByName("KDV").SetValue(kdvBelgeTuru);
    s.ParamByName("GIDER").SetValue(gider);
    s.ParamByName("GELIR").SetValue(gelir);
    s.ExecQuery();
}

} // namespace

void BelgeTurleriniOlustur(TVeritabani &vt, const QString &FirmaKodu, int Yil, int Mod)
{
    TTransaction tr(&vt, {"write", "nowait", "rec_version", "read_committed"});
    tr.StartTransaction();
    const bool temelVar = belgeKoduVar(vt, tr, FirmaKodu, Yil, 1);
    const bool elektronikVar = belgeKoduVar(vt, tr, FirmaKodu, Yil, 22);
    if (temelVar && elektronikVar) {
        tr.Commit();
        return;
    }
    for (const TBelgeTuru &b : kStandartBelgeTurleri) {
        if ((b.Kod < 22 && temelVar) || (b.Kod >= 22 && elektronikVar))
            continue;
        belgeTuruEkle(vt, tr, FirmaKodu, Yil, b.Kod, QString::fromUtf8(b.Adi), b.Kod, b.KdvBelgeTuru,
                      metinYaDaBos(b.DbsGider), metinYaDaBos(b.DbsGelir));
    }

    if (!temelVar) {
        // Names typed as "Diğer" in voucher lines become kinds of their own.
        QList<QVariant> metinler;
        {
            TSorgu s(&vt, &tr);
            s.SetSQL("SELECT BELGE_TURU_DIGER_ACIKLAMA FROM PEL_MUH_FIS WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK "
                     "AND YIL = :YIL AND BELGE_TURU = 21 GROUP BY BELGE_TURU_DIGER_ACIKLAMA");
            s.ParamByName("FK").SetValue(FirmaKodu);
            s.ParamByName("YIL").SetValue(Yil);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                metinler << s.Value(0);
        }
        for (const QVariant &m : metinler) {
            int kod = 1;
            {
                TSorgu s(&vt, &tr);
                s.SetSQL("SELECT COALESCE(MAX(BELGE_KODU), 0) + 1 FROM PEL_MUH_BELGE_TURLERI "
                         "WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK AND YIL = :YIL");
                s.ParamByName("FK").SetValue(FirmaKodu);
                s.ParamByName("YIL").SetValue(Yil);
                s.ExecQuery();
                kod = s.Value(0).toInt();
            }
            if (kod < 100)
                kod += 99;
            const QString metin = m.toString();
            belgeTuruEkle(vt, tr, FirmaKodu, Yil, kod, metin.trimmed().isEmpty() ? "Diğer" : metin.trimmed(), 21, 0,
                          QVariant(), QVariant());
            TSorgu u(&vt, &tr);
            u.SetSQL("UPDATE PEL_MUH_FIS SET BELGE_TURU = :KOD WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK AND "
                     "YIL = :YIL AND BELGE_TURU = 21 AND COALESCE(BELGE_TURU_DIGER_ACIKLAMA, '') = :METIN");
            u.ParamByName("KOD").SetValue(kod);
            u.ParamByName("FK").SetValue(FirmaKodu);
            u.ParamByName("YIL").SetValue(Yil);
            u.ParamByName("METIN").SetValue(metin);
            u.ExecQuery();
        }
    }

    if (Mod == 164) {
        for (const int kod : {1, 6, 20}) {
            TSorgu u(&vt, &tr);
            u.SetSQL("UPDATE PEL_MUH_BELGE_TURLERI SET KDV_BELGE_TURU = :KDV WHERE BELGE_KODU = :KOD");
            u.ParamByName("KDV").SetValue(kod == 20 ? 5 : kod);
            u.ParamByName("KOD").SetValue(kod);
            u.ExecQuery();
        }
    }
    tr.Commit();
}

void SabitBelgeTurleriniEkle(TVeritabani &vt, int Mod, const std::function<void(const QString &)> &durum)
{
    const QString baslik = QStringLiteral("Sabit Belge Türleri Ekleniyor...");
    if (durum)
        durum(baslik);
    QList<QPair<QString, int>> firmalar;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL("SELECT FIRMA_KODU, YIL FROM GNL_FIRMA_LISTESI");
        for (s.ExecQuery(); !s.Eof(); s.Next())
            firmalar << qMakePair(s.Value(0).toString(), s.Value(1).toInt());
    }
    for (int i = 0; i < firmalar.size(); ++i) {
        if (durum)
            durum(baslik + '\n' + QStringLiteral("%1/%2").arg(i + 1).arg(firmalar.size()));
        BelgeTurleriniOlustur(vt, firmalar[i].first, firmalar[i].second, Mod);
    }
}

QString VarsayilanYoneticiParolasi()
{
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
    return ayarlar.value("Veritabani/VarsayilanYoneticiParolasi").toString();
}

void VarsayilanYoneticiOlustur()
{
    const QString parola = VarsayilanYoneticiParolasi();
    TKullaniciBilgisi kullanici;
    TSonCalisilanBilgisi sonCalisilan;
    YoneticiKullanicisiEkle(kullanici, sonCalisilan, QStringLiteral("yönetici"), true,
                            parola.isEmpty() ? QString() : MetninMD5Ozeti(parola));
}

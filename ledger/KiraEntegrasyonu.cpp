#include "ledger/KiraEntegrasyonu.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/Araclar.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapSihirbazi.h"

#include <QStringList>

namespace {

constexpr qint32 kKiraAlanNo = 1514;
const QString kKontrat = QStringLiteral("KONTRAT");
const QString kKiraGideri = QStringLiteral("Kira Gideri");

// The rent lines: what the line says, the title of an account the wizard opens for it and its definition.
struct TKiraSatiri
{
    QString Tanim;     // the definition's caption in the error report
    QString HesapAdi;  // the suffix of a derived account's title
    QString SatirAdi;  // the account title on the line
    QString TanimKodu; // the code as defined
    Currency Borc, Alacak;
    QString HesapKodu; // derived
};

void hatalariGoster(const QStringList &hatalar)
{
    VeritabaniMesajiGoster(QStringLiteral("Fiş kaydedilemedi."), QStringLiteral("DİKKAT !"), TVtMesajTuru::Hata,
                           hatalar);
}

// Every row of the firm, year and number marked posted, on a transaction of its own.
void kiraKayitlariniIsaretle(const QString &firma, qint32 yil, Currency entegreNo)
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu s(vt, &t);
        s.SetSQL("UPDATE PEL_MUHTASAR SET OZEL_KESINTI_1=:ISARET WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                 "ENTEGRE_KODU=:ENT");
        s.ParamByName("ISARET").SetValue(QVariant::fromValue(Currency::Tamsayi(1)));
        s.ParamByName("FIRMA").SetValue(firma);
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("ENT").SetValue(QVariant::fromValue(entegreNo));
        s.ExecQuery();
        t.Commit();
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

} // namespace

bool KiraFisiniHazirla(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                       bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                       const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                       const QDate &tarih, TEntegrasyon &e)
{
    hata.clear();
    QStringList hatalar;
    auto basarisiz = [&] {
        hata = hatalar.join(QLatin1Char('\n'));
        if (hataGoster)
            hatalariGoster(hatalar);
        return false;
    };

    const QString firma = firmaKodu.trimmed().isEmpty() ? Firma.GercekKod : firmaKodu.trimmed();
    const QString sube = subeKodu.trimmed().isEmpty() ? QStringLiteral("MERKEZ") : subeKodu.trimmed();
    const QString subeMetni = subeAdi.trimmed().isEmpty() ? sube : subeAdi.trimmed();
    if (!tarih.isValid())
        hatalar << QStringLiteral("-> Kira kaydının tarihi yok.");
    // A new number would leave the row unbound to its voucher, and the mark would hit every unposted row.
    if (entegreNo <= Currency())
        hatalar << QStringLiteral("-> Kira kaydının entegrasyon numarası yok.");
    if (!hatalar.isEmpty())
        return basarisiz();
    const qint32 yil = tarih.year();

    const QString aciklama =
        TurkceBasHarfleriBuyut(QStringLiteral("%1 AYI %2 KİRASI").arg(AyAdi(tarih.month()), subeMetni));
    const QString satirMetni = aciklama + QStringLiteral(" - ") + adiSoyadi.trimmed();

    try {
        TMuhtasarTanimlari tanimlar;
        MuhtasarTanimlariOku(kKiraAlanNo, sube, yil, firma, tanimlar);
        QList<TKiraSatiri> satirlar;
        satirlar << TKiraSatiri{QStringLiteral("kira gideri (brüt)"),
                                kKiraGideri,
                                QStringLiteral("Brüt Kira"),
                                tanimlar.HesapKodlari.Brut,
                                brut,
                                Currency(),
                                QString()};
        if (muhasebeDefteri) {
            satirlar << TKiraSatiri{QStringLiteral("net kira"),
                                    QString(),
                                    QStringLiteral("Net Tutar"),
                                    tanimlar.HesapKodlari.Net,
                                    Currency(),
                                    net,
                                    QString()};
            satirlar << TKiraSatiri{QStringLiteral("stopaj"),
                                    QStringLiteral("Stopaj Vergisi"),
                                    QStringLiteral("Stopaj"),
                                    tanimlar.HesapKodlari.Stopaj,
                                    Currency(),
                                    stopaj,
                                    QString()};
        }
        // An amount of 0 needs no account: the posting leaves its line out.
        QStringList eksikler;
        for (const auto &s : satirlar)
            if (s.TanimKodu.trimmed().isEmpty() && (s.Borc != Currency() || s.Alacak != Currency()))
                eksikler << QStringLiteral("%1 hesap kodu tanımlanmamış.").arg(s.Tanim);
        if (!eksikler.isEmpty()) {
            hatalar << QStringLiteral("-> Kira Entegrasyon Tanımları Eksik")
                    << QStringLiteral("%1 şubesinin %2 yılı kira tanımlarında:").arg(sube).arg(yil) << eksikler;
            return basarisiz();
        }

        if (!vergiNo.trimmed().isEmpty())
            CariVergiDairesiBul(firma, yil, vergiNo.trimmed(), adiSoyadi.trimmed(), vergiDairesi.trimmed());

        // The accounts are opened in the posting firm's own chart of the voucher's year: the voucher is checked
        // against that chart.
        QStringList sihirbazHatalari;
        TFirmaHesapSihirbazi sihirbaz(firma, yil, muhasebeDefteri);
        for (auto &s : satirlar) {
            if (s.Borc == Currency() && s.Alacak == Currency())
                continue;
            s.HesapKodu = sihirbaz.HesapKodu(s.TanimKodu, s.HesapAdi, vergiNo.trimmed(), adiSoyadi.trimmed(), tarih);
            if (!sihirbaz.HataMesaji().isEmpty())
                sihirbazHatalari << sihirbaz.HataMesaji();
        }
        if (!sihirbazHatalari.isEmpty()) {
            hatalar << QStringLiteral("-> Hesap Açılamadı") << sihirbazHatalari;
            return basarisiz();
        }

        e = TEntegrasyon(e.Baglami().Firmasi(firma, yil));
        e.EntegreNo = entegreNo;
        e.HataUyarisi = hataGoster;
        e.FisTarihi = tarih;
        e.BelgeTarihi = tarih;
        e.SetBelgeTuru(btKiraKontrati);
        e.BelgeNo = kKontrat;
        e.TCVergiNo = vergiNo.trimmed();
        e.FisAciklamasi = aciklama;
        if (muhasebeDefteri) {
            e.DefterTipi = edtMuhasebe;
            e.FisTipi = eftMahsup;
            for (const auto &s : satirlar)
                e.FisMaddeleri.SatirEkle(s.HesapKodu, s.SatirAdi, tarih, kKontrat, vergiNo.trimmed(), satirMetni,
                                         s.Borc, s.Alacak);
        } else {
            e.DefterTipi = edtIsletme;
            e.FisTipi = eftGider;
            e.FisMaddeleri.SatirEkle(satirlar.first().HesapKodu, kKiraGideri, QString(), 0, stopaj, QString(), 0,
                                     Currency(), Currency(), brut, aciklama, vergiNo.trimmed(), kKontrat, tarih);
        }
        return true;
    } catch (const TVeritabaniHatasi &ex) {
        hatalar << QStringLiteral("-> Veritabanı Hatası") << ex.Mesaj();
        return basarisiz();
    }
}

bool KiraFisiniKaydet(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                      bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                      const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                      const QDate &tarih)
{
    TEntegrasyon e(GecerliCalismaBaglami());
    if (!KiraFisiniHazirla(firmaKodu, subeKodu, subeAdi, hata, hataGoster, muhasebeDefteri, vergiDairesi, adiSoyadi,
                           vergiNo, stopaj, net, brut, entegreNo, tarih, e))
        return false;
    if (!e.Kaydet()) {
        // the posting object has shown its own list already
        hata = e.HataMesaji();
        return false;
    }
    try {
        kiraKayitlariniIsaretle(e.Baglami().FirmaKodu, e.Baglami().Yil, entegreNo);
    } catch (const TVeritabaniHatasi &ex) {
        const QStringList hatalar = {QStringLiteral("-> Fiş kaydedildi, kira kaydı entegre edildi olarak işaretlenemedi."),
                                     ex.Mesaj()};
        hata = hatalar.join(QLatin1Char('\n'));
        if (hataGoster)
            hatalariGoster(hatalar);
        return false;
    }
    return true;
}

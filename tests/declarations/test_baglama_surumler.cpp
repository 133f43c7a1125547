// The shipped bindings with bound editors: the record check of the bound fields looks at the fields of the
// document's version only, and at none under a block the version leaves out; the editors' limits come from the
// types' facets.
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/baglama/BeyanBaglayici.h"

#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The message of the bound fields' check in the version, empty when they pass.
QString bagliKontrol(TVelnaXML &belge, TBeyanBaglayici &baglayici, const QString &sema)
{
    belge.SetXSDSemasi(sema);
    QString mesaj;
    baglayici.BagliAlanlariDenetle(mesaj);
    return mesaj;
}

const QString kZorunlu = u"alanının doldurulması zorunludur."_s;

TEST(GelirSurumleri, KayitKontroluSurumunAlanlarina)
{
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    TBeyanBaglayici baglayici(*belge);
    QLineEdit kar, ticariKar, hesaplananInd, matrah4325;
    kar.setObjectName(u"Kâr"_s);
    hesaplananInd.setObjectName(u"Hesaplanan Vergi İndirimi"_s);
    matrah4325.setObjectName(u"4325 Matrah"_s);
    baglayici.Bagla(u"ozel/gelirBildirimi/kar"_s, &kar);
    baglayici.Bagla(u"ozel/gelirBildirimi/ticariKazancKar"_s, &ticariKar);
    baglayici.Bagla(u"ozel/vergiBildirimi/hesaplananVergiInd"_s, &hesaplananInd);
    baglayici.Bagla(u"ozel/ekler/kanun4325Kapsami/matrah"_s, &matrah4325);
    auto kontrol = [&](int surum) { return bagliKontrol(*belge, baglayici, u"GELIR_%1"_s.arg(surum)); };
    EXPECT_EQ(kontrol(16), u"\"Kâr\" "_s + kZorunlu);
    kar.setText(u"0"_s);
    // the optional commercial profit may stay empty; the version 16 deduction may not
    EXPECT_EQ(kontrol(16), u"\"Hesaplanan Vergi İndirimi\" "_s + kZorunlu);
    EXPECT_EQ(kontrol(15), u""_s);
    EXPECT_EQ(kontrol(6), u"\"4325 Matrah\" "_s + kZorunlu);
    // versions 7 to 11 name the amount, but the block itself is not in them
    for (int surum : {7, 11})
        EXPECT_EQ(kontrol(surum), u""_s) << surum;
    // the whole check goes on to what nothing is bound to, and names none of the bound fields
    belge->SetXSDSemasi(u"GELIR_15"_s);
    bool onay = true;
    belge->KayitKontrol(onay, false);
    EXPECT_FALSE(onay);
    EXPECT_TRUE(belge->SonKontrolMesaji().startsWith(u"\"genel/"_s)) << belge->SonKontrolMesaji().toStdString();
    EXPECT_FALSE(belge->SonKontrolMesaji().contains(u"gelirBildirimi/kar\""_s));
}

TEST(GmsiSurumleri, KayitKontroluSurumunAlanlarina)
{
    auto belge = TVelnaXML::Olustur(u"GMSI_1"_s);
    TBeyanBaglayici baglayici(*belge);
    QLineEdit sayi, kalan;
    sayi.setObjectName(u"Gayrimenkul Sayısı"_s);
    kalan.setObjectName(u"Kalan"_s);
    baglayici.Bagla(u"ozel/gmsiBildirimi/gayriMenkulSayisi"_s, &sayi);
    baglayici.Bagla(u"ozel/gmsiBilgileri/kalan"_s, &kalan);
    auto kontrol = [&](int surum) { return bagliKontrol(*belge, baglayici, u"GMSI_%1"_s.arg(surum)); };
    EXPECT_EQ(kontrol(9), u"\"Gayrimenkul Sayısı\" "_s + kZorunlu);
    EXPECT_EQ(kontrol(10), u""_s);
    EXPECT_EQ(kontrol(11), u"\"Kalan\" "_s + kZorunlu);
    kalan.setText(u"0"_s);
    EXPECT_EQ(kontrol(13), u""_s);
}

// In walk order: the part-period block stands before the method of determining the earnings.
TEST(KurumlarSurumleri, KayitKontroluSurumunAlanlarina)
{
    auto belge = TVelnaXML::Olustur(u"KURUMLAR_1"_s);
    TBeyanBaglayici baglayici(*belge);
    QLineEdit yontem, tarih;
    yontem.setObjectName(u"Kazancın Tespit Yöntemi"_s);
    tarih.setObjectName(u"Neden Tarihi"_s);
    baglayici.Bagla(u"ozel/kazancinTespitYontemi"_s, &yontem);
    baglayici.Bagla(u"ozel/kistDonemBilgileri/nedenTarih"_s, &tarih);
    QStringList mesajlar;
    const auto kontrol = [&](const QString &sema) {
        const QString m = bagliKontrol(*belge, baglayici, sema);
        if (!m.isEmpty())
            mesajlar << m;
        return m.isEmpty();
    };
    EXPECT_FALSE(kontrol(u"KURUMLAR_19"_s));
    tarih.setText(u"3112"_s);
    EXPECT_FALSE(kontrol(u"KURUMLAR_19"_s));
    tarih.setText(u"31122024"_s);
    EXPECT_FALSE(kontrol(u"KURUMLAR_19"_s));
    yontem.setText(u"1"_s);
    EXPECT_TRUE(kontrol(u"KURUMLAR_19"_s));
    EXPECT_EQ(mesajlar,
              (QStringList{u"\"Neden Tarihi\" "_s + kZorunlu, u"\"Neden Tarihi\" alanı 8 karakter olmalıdır."_s,
                           u"\"Kazancın Tespit Yöntemi\" "_s + kZorunlu}));
    tarih.setText(u"3112"_s);
    // the part-period block exists in the newest version only
    EXPECT_TRUE(kontrol(u"KURUMLAR_18"_s));
    EXPECT_FALSE(kontrol(u"KURUMLAR_19"_s));
}

// The editor set-up gives bound editors their limits from the types' facets (list rows are bound through grids,
// so the rows' types stand here as documents of their own).
TEST(KgeciciSurumleri, EditorSinirlari)
{
    const auto birim = TBildirimKatalogu::Genel().Yukle(u"KGECICI_1"_s);
    TVelnaXML faizBelgesi(birim->Olustur(u"TnakdiSermayeArtisKaynakliFaizIndirimi_type"_s),
                          u"nakdiSermayeArtisKaynakliFaizIndirimi"_s, birim->TumSurumler());
    TVelnaXML raporBelgesi(birim->Olustur(u"TonDegerlemeRaporu_type"_s), u"onDegerlemeRaporu"_s, birim->TumSurumler());
    TBeyanBaglayici faiz(faizBelgesi), rapor(raporBelgesi);
    QSpinBox oran;
    oran.setMaximum(100000);
    QLineEdit patent;
    faiz.Bagla(u"topIndirimOrani"_s, &oran);
    rapor.Bagla(u"patentNo"_s, &patent);
    faiz.KontrolleriAyarla();
    rapor.KontrolleriAyarla();
    EXPECT_EQ(oran.maximum(), 999);
    EXPECT_EQ(oran.minimum(), 0);
    EXPECT_EQ(patent.maxLength(), 30);
}

} // namespace

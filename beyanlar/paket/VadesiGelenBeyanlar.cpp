#include "beyanlar/paket/VadesiGelenBeyanlar.h"

#include "common/Cevirmeler_Harf.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "declarations/beyanname/BeyannameHataListesi.h"
#include "beyanlar/paket/BeyannamePaketi.h"
#include "beyanlar/vergi/FormBBeyan.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "beyanlar/vergi/KVBeyan.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "firms/firma/Araclar.h"
#include "vat/KDV1Yazici.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool ceyrekSonu(int ay)
{
    return ay == 3 || ay == 6 || ay == 9 || ay == 12;
}

// The filing facts of every firm record of the year, by firm code.
QHash<QString, TBeyanYukumlulugu> yukumlulukler(int yil)
{
    QHash<QString, TBeyanYukumlulugu> sonuc;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT FIRMA_KODU, BEYANNAME_MUKELLEFIYETLER, ISE_BASLAMA_TARIHI, ISI_TERK_TARIHI, KDV_BEYANNAMESI, "
           "MUHTASAR_BEYANNAME FROM PEL_FIRMA_BILGILERI WHERE YIL = :YIL"_s);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        TBeyanYukumlulugu y;
        y.Mukellefiyetler = quint32(DegeriTamsayiyaCevir(r.FieldByName(u"BEYANNAME_MUKELLEFIYETLER"_s)));
        y.KDVUcAylik = DegeriTamsayiyaCevir(r.FieldByName(u"KDV_BEYANNAMESI"_s)) != 0;
        y.MuhtasarAylik = DegeriTamsayiyaCevir(r.FieldByName(u"MUHTASAR_BEYANNAME"_s)) == 1;
        sonuc.insert(r.FieldByName(u"FIRMA_KODU"_s).toString().trimmed(), y);
    }
    r.Close();
    return sonuc;
}

bool yaziciCalistir(int Tur, const QString &FirmaKodu, int Ay, int Yil)
{
    switch (Tur) {
    case mbtKDV:
        return KDV1XmlOlustur(FirmaKodu, Ay, Yil, nullptr, true);
    case mbtMuhtasar:
        return MuhtasarBeyan::MuhtasarXmlOlustur(FirmaKodu, Ay, Yil, nullptr, true);
    case mbtGecici: {
        GeciciBeyan::TKontrolBilgisi_GeciciVergi kontrol;
        return GeciciBeyan::GeciciXmlOlustur(FirmaKodu, Yil, Ay, true, kontrol, nullptr);
    }
    case mbtGelir:
        return YGVBeyan::GelirXmlOlustur(FirmaKodu, Yil, true, nullptr);
    case mbtKurumlar:
        return KVBeyan::KurumlarXmlOlustur(FirmaKodu, Yil, true, nullptr);
    case mbtFormBa:
        return FormBaXmlOlustur(FirmaKodu, Ay, Yil, nullptr, true);
    case mbtFormBs:
        return FormBsXmlOlustur(FirmaKodu, Ay, Yil, nullptr, true);
    default:
        BeyannameHataListesi().clear();
        return false;
    }
}

// A refusal without a word is a firm whose record could not be read: the row must say so rather than stay blank.
TBeyanCalismaSonucu sonuc(bool basarili)
{
    TBeyanCalismaSonucu s;
    s.Basarili = basarili;
    s.Mesajlar = BeyannameHataListesi();
    if (!basarili && s.Mesajlar.isEmpty())
        s.Mesajlar << QString::fromUtf8(kFirmaBilgileriYuklenemedi);
    return s;
}

} // namespace

bool BeyanVadesiGeldiMi(int Tur, int Ay, const TBeyanYukumlulugu &Yukumluluk)
{
    if (Tur < mbtKDV || Tur > mbtFormBs || Ay < 1 || Ay > 12)
        return false;
    if (Yukumluluk.Mukellefiyetler & (1u << Tur))
        return false;
    switch (Tur) {
    case mbtKDV:
        return !Yukumluluk.KDVUcAylik || ceyrekSonu(Ay);
    case mbtMuhtasar:
        return Yukumluluk.MuhtasarAylik || ceyrekSonu(Ay);
    case mbtGecici:
        return ceyrekSonu(Ay);
    case mbtGelir:
    case mbtKurumlar:
        return Ay == 12;
    default:
        return true;
    }
}

QList<TVadesiGelenFirma> VadesiGelenFirmalar(int Tur, int Ay, int Yil,
                                             const std::function<void(int Sira, int Sayi)> &Ilerleme)
{
    struct TSatir
    {
        TVadesiGelenFirma Firma;
        TBeyanYukumlulugu Yukumluluk;
        bool Defterli = false;
    };
    const QHash<QString, TBeyanYukumlulugu> kayitlar = yukumlulukler(Yil);
    QList<TSatir> satirlar;
    {
        std::unique_ptr<TSorguCalistir> r = FirmaListesiniAc(Yil, 0);
        for (r->First(); !r->Eof(); r->Next()) {
            TSatir s;
            s.Firma.FirmaKodu = r->FieldByName(u"FIRMA_KODU"_s).toString().trimmed();
            s.Firma.ListeAdi = r->FieldByName(u"LISTE_ADI"_s).toString();
            s.Defterli = DegeriTamsayiyaCevir(r->FieldByName(u"MODUL_MUHASEBE"_s)) != 0 ||
                         DegeriTamsayiyaCevir(r->FieldByName(u"MODUL_ISLETME"_s)) != 0 ||
                         DegeriTamsayiyaCevir(r->FieldByName(u"MODUL_SERBEST_MESLEK"_s)) != 0;
            s.Yukumluluk = kayitlar.value(s.Firma.FirmaKodu);
            satirlar << s;
        }
    }
    // the database orders by its own collation; the list follows the Turkish alphabet
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const TSatir &a, const TSatir &b) {
        return TurkceSiralamaAnahtari(TurkceBuyukHarfeCevir(a.Firma.ListeAdi)) <
               TurkceSiralamaAnahtari(TurkceBuyukHarfeCevir(b.Firma.ListeAdi));
    });
    QList<TVadesiGelenFirma> sonuc;
    for (int i = 0; i < satirlar.size(); ++i) {
        if (Ilerleme)
            Ilerleme(i + 1, int(satirlar.size()));
        const TSatir &s = satirlar.at(i);
        if (s.Defterli && BeyanVadesiGeldiMi(Tur, Ay, s.Yukumluluk))
            sonuc << s.Firma;
    }
    return sonuc;
}

TBeyanCalismaSonucu BeyannameKontrolEt(int Tur, const QString &FirmaKodu, int Ay, int Yil)
{
    BeyannameHataListesi().clear();
    return sonuc(yaziciCalistir(Tur, FirmaKodu, Ay, Yil));
}

TBeyanCalismaSonucu BeyannameDosyasiYaz(int Tur, const QString &FirmaKodu, int Ay, int Yil)
{
    BeyannameHataListesi().clear();
    return sonuc(BeyannameXmlOlustur(Tur, FirmaKodu, Ay, Yil));
}

#include "beyanlar/vergi/FormBBeyan.h"

#include "BaglamaYollari.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "firms/firma/FirmaBilgileri.h"

#include <QDir>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr bool ayni(std::string_view a, std::string_view b)
{
    return a == b;
}

// Whole lira, the fraction dropped (the type would round it).
Currency tamLira(Currency c)
{
    return Currency::Tamsayi(c.Ham() / Currency::Olcek);
}

// The counterparty's name as the notification carries it: 60 characters, runs of blanks narrowed.
QString unvanMetni(const QString &unvan)
{
    QString u = unvan.left(60);
    u.replace(u"  "_s, u" "_s);
    u.replace(u"   "_s, u" "_s);
    return u;
}

// The first day of the period the version's day counts from; a yearly notification's is its December.
QDate formBDonemBasi(int yil, const TXMLBeyannameDonemi &donem, bool yillik)
{
    return QDate(yil, yillik ? 12 : qBound(1, donem.GercekDonem, 12), 1);
}

bool formBXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol,
                     TFormBBildirimTuru Tur)
{
    BeyannameHataListesi().clear();
    const bool yillik = Yil <= 2007;
    if (!yillik && (Ay < 1 || Ay > 12))
        return false;
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(Ay, Yil, false, yillik, false);
    if (donem.GercekDonem < 1)
        return false;
    const TFormBBeyannamesi beyan(FirmaKodu, Yil, yillik ? 0 : Ay, Tur);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return Tur == fbtAlislar ? FormBaXmlYaz(klasor, beyan, donem, Stream, SadeceKontrol, FirmaKodu, Yil)
                             : FormBsXmlYaz(klasor, beyan, donem, Stream, SadeceKontrol, FirmaKodu, Yil);
}

bool formBXmlYaz(const QString &Klasor, const TFormBBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                 QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKodu, int Yil, TFormBBildirimTuru Tur)
{
    const bool alis = Tur == fbtAlislar;
    const QString kod = alis ? u"FORMBA"_s : u"FORMBS"_s;
    if (Beyan.LimitTanimsiz) {
        BeyannameHataListesi() << FormBLimitiYokMesaji(Yil);
        if (!Stream)
            return false;
    }
    if (Beyan.BeyannameHesaplanmamis) {
        BeyannameHataListesi() << u"\"B Formu\" hesaplatılmamış veya kayıt edilmemiş."_s;
        if (!Stream)
            return false;
    }
    if (Beyan.LimittenDusukDegerVar)
        BeyannameHataListesi() << u"Limiti aşmayan değer tespit edildi."_s;
    const bool beyanYok = Beyan.FaturaListesi.Count() == 0 && Beyan.ToplamTutar == Currency();

    const TFirmaBilgileri firma(VergiFirmaKlasoru(FirmaKodu, Yil));
    if (!firma.Yuklendi())
        return false;
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    TBeyanDolgusu dolgu(kod, BeyanSurumGunu(kod, formBDonemBasi(Yil, Donem, Yil <= 2007)));
    if (!dolgu.Hazir()) {
        BeyannameHataListesi() << dolgu.Hata();
        return false;
    }
    dolgu.BaslikDoldur(firma, Yil <= 2007 ? u"yillik"_s : u"aylik"_s, Donem, true);
    TXmlOge *kok = dolgu.Kok();
    // both notifications share the header, the answer of none and the block of the list
    static_assert(ayni(formba::genel::hsv::sifat, formbs::genel::hsv::sifat) &&
                  ayni(formba::beyanimYok, formbs::beyanimYok) && ayni(formba::ozel::yol, formbs::ozel::yol));
    // the notifications name the taxpayer, an heir or a representative, and no other capacity
    if (firma.BeyannameSifati.Sifat < 0 || firma.BeyannameSifati.Sifat > 2)
        kok->Yol(formba::genel::hsv::sifat)->Secenekler |= xosKayitEdilmeyecek;
    kok->Yol(beyanYok ? formba::ozel::yol : formba::beyanimYok)->Secenekler |= xosKayitEdilmeyecek;

    if (!beyanYok) {
        TXmlOge *ozel = kok->Oge(formba::ozel::yol);
        TXmlOgeler *bildirim = kok->Liste(alis ? formba::ozel::alisBildirimi::yol : formbs::ozel::satisBildirimi::yol);
        const QString yerTutucu = alis ? u"11111111111"_s : u"22222222222"_s;
        // the purchases' and the sales' rows have the same members
        namespace ba = formba::ozel::alisBildirimi;
        namespace bs = formbs::ozel::satisBildirimi;
        static_assert(ayni(ba::siraNo, bs::siraNo) && ayni(ba::unvan, bs::unvan) && ayni(ba::ulke, bs::ulke) &&
                      ayni(ba::vkno, bs::vkno) && ayni(ba::tckimlikno, bs::tckimlikno) &&
                      ayni(ba::belgeSayisi, bs::belgeSayisi) && ayni(ba::malHizmetBedeli, bs::malHizmetBedeli));
        for (int i = 0; i < Beyan.FaturaListesi.Count(); ++i) {
            const TFormBFaturaBilgisi &f = *Beyan.FaturaListesi.Items(i);
            TXmlOge *s = bildirim->Add();
            SayiAta(s, bs::siraNo, f.SiraNo);
            MetinAta(s, bs::unvan, unvanMetni(f.Unvan));
            MetinAta(s, bs::ulke, f.Ulke);
            if (f.VergiNo.size() < 11) {
                MetinAta(s, bs::vkno, f.VergiNo);
            } else {
                // a foreign counterparty's placeholder stands for a tax number too
                if (f.VergiNo == yerTutucu)
                    MetinAta(s, bs::vkno, yerTutucu.left(10));
                MetinAta(s, bs::tckimlikno, f.VergiNo);
            }
            SayiAta(s, bs::belgeSayisi, f.BelgeSayisi);
            TutarAta(s, bs::malHizmetBedeli, tamLira(f.Tutar), true);
        }
        TutarAta(ozel, alis ? formba::ozel::uye::toplamAlimBedeli : formbs::ozel::uye::toplamSatisBedeli,
                 tamLira(Beyan.ToplamTutar), true);
    }

    if (!SadeceKontrol) {
        if (Stream)
            return dolgu.Yaz(Stream);
        return dolgu.Kaydet(dolgu.DosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, Donem.XMLDonem));
    }
    return true;
}

} // namespace

QString FormBLimitiYokMesaji(int Yil)
{
    return u"%1 yılı için Form B limiti tanımlanmamış. Limiti \"FORM Ba-Bs Limiti\" ekranından giriniz."_s.arg(Yil);
}

bool FormBLimitiOku(int Yil, Currency &Limit)
{
    Limit = Currency();
    const QList<QVariantMap> satirlar = VergiYilSatirlari(u"PEL_BYN_GECICI_ORANLAR"_s, Yil);
    if (satirlar.isEmpty())
        return false;
    Limit = SatirTutari(satirlar.first(), u"FORM_B_LIMITI"_s);
    return true;
}

TFormBBeyannamesi::TFormBBeyannamesi(const QString &FirmaKodu, int Yil, int Ay, TFormBBildirimTuru Tur)
{
    oku(VergiTablosuSatirlari(u"PEL_BYN_FORMB"_s, FirmaKodu, Yil), Yil, Ay, Tur);
}

TFormBBeyannamesi::TFormBBeyannamesi(const QList<QVariantMap> &Satirlar, int Yil, int Ay, TFormBBildirimTuru Tur)
{
    oku(Satirlar, Yil, Ay, Tur);
}

void TFormBBeyannamesi::oku(const QList<QVariantMap> &Satirlar, int Yil, int Ay, TFormBBildirimTuru Tur)
{
    if (Ay > 12)
        Ay = 0;
    LimitTanimsiz = !FormBLimitiOku(Yil, Limit);
    int sira = 0;
    for (const QVariantMap &r : Satirlar) {
        if (SatirTamsayisi(r, u"DONEM"_s) != Ay)
            continue;
        BeyannameHesaplanmamis = false;
        if (SatirTamsayisi(r, u"BEYAN_KODU"_s) != int(Tur))
            continue;
        const Currency tutar = SatirTutari(r, u"TUTAR"_s);
        if (tutar <= Currency())
            continue;
        const int alan = SatirTamsayisi(r, u"ALAN_KODU"_s);
        if (alan == 0 && tutar < Limit) {
            LimittenDusukDegerVar = true;
            continue;
        }
        if (alan == 1) {
            DigerToplam = tutar;
            continue;
        }
        if (alan != 0)
            continue;
        TFormBFaturaBilgisi *f = FaturaListesi.Add();
        f->SiraNo = ++sira;
        f->Unvan = SatirMetni(r, u"FIRMA_ADI"_s);
        const int ulke = SatirTamsayisi(r, u"ULKE_KODU"_s);
        f->Ulke = QString::number(ulke < 1 ? 52 : ulke).rightJustified(3, u'0');
        f->VergiNo = SatirMetni(r, u"TC_KIMLIK_VERGI"_s).trimmed();
        f->BelgeSayisi = SatirTamsayisi(r, u"BELGE_ADEDI"_s);
        f->Tutar = tutar;
        ToplamTutar += tutar;
    }
    GenelToplam = ToplamTutar + DigerToplam;
}

bool FormBaXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol)
{
    return formBXmlOlustur(FirmaKodu, Ay, Yil, Stream, SadeceKontrol, fbtAlislar);
}

bool FormBsXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol)
{
    return formBXmlOlustur(FirmaKodu, Ay, Yil, Stream, SadeceKontrol, fbtSatislar);
}

bool FormBaXmlYaz(const QString &Klasor, const TFormBBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKodu, int Yil)
{
    return formBXmlYaz(Klasor, Beyan, Donem, Stream, SadeceKontrol, FirmaKodu, Yil, fbtAlislar);
}

bool FormBsXmlYaz(const QString &Klasor, const TFormBBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKodu, int Yil)
{
    return formBXmlYaz(Klasor, Beyan, Donem, Stream, SadeceKontrol, FirmaKodu, Yil, fbtSatislar);
}

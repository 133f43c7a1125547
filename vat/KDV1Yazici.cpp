#include "vat/KDV1Yazici.h"

#include "BaglamaYollari.h"
#include "common/ProgramKlasorleri.h"
#include "database/FirmaListesi.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaBilgileri.h"
#include "vat/KDVBeyan.h"
#include "vat/KDVOranlari.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace kdvbeyan;
namespace fsb = FirmaSubeBilgileri;

namespace {

qint64 oranSayisi(Currency oran)
{
    const qint64 h = oran.Ham();
    return (h >= 0 ? h + Currency::Olcek / 2 : h - Currency::Olcek / 2) / Currency::Olcek;
}

bool sifir(std::initializer_list<Currency> l)
{
    Currency t;
    for (Currency c : l)
        t += c;
    return t == Currency();
}

QDate aySonu(int yil, int ay)
{
    const QDate d(yil, ay, 1);
    return d.addDays(d.daysInMonth() - 1);
}

// Each row of the table with an amount in one of the columns, as a new item of the list. The items' amounts are
// required by the schema, so a zero among them is written as "0" rather than left out.
template <typename F>
void satirlar(TXmlOge *ozel, const QString &liste, TMatris &m, std::initializer_list<int> sutunlar, F doldur)
{
    TXmlOgeler *l = ozel->Liste(liste);
    for (int r = 0; r < m.Satir(); ++r)
        for (int s : sutunlar)
            if (m.GetCurrCells(s, r) != Currency()) {
                doldur(l->Add(), r);
                break;
            }
}

// A text of a list item; a blank one is left out, as the text path left it, also where the schema requires it.
void metinAta(TXmlOge *ust, const QString &yol, const QString &deger)
{
    if (deger.trimmed().isEmpty())
        ust->Yol(yol)->Secenekler |= xosKayitEdilmeyecek;
    else
        MetinAta(ust, yol, deger);
}

void sifirli(TXmlOge *ust, const QString &yol, Currency c)
{
    TutarAta(ust, yol, c, true);
}

void ozelDoldur(TXmlOge *kok, TKDVAyi &a)
{
    namespace oz = kdv1::ozel;
    TXmlOge *ozel = kok->Oge(oz::yol);
    TutarAta(ozel, oz::uye::yuklenilenKDV, a.YuklenilenKDVToplami());
    if (a.Tablo1_ToplamTutar != Currency() || a.Tablo1_ToplamKDV != Currency()) {
        TMatris &m = a.TevkifatUygulanmayanIslemler;
        satirlar(ozel, oz::uye::tevkifatUygulanmayanlar, m, {1, 2}, [&m](TXmlOge *s, int r) {
            sifirli(s, oz::tevkifatUygulanmayanlar::matrah, m.GetCurrCells(1, r));
            SayiAta(s, oz::tevkifatUygulanmayanlar::oran, oranSayisi(m.GetCurrCells(0, r)));
            sifirli(s, oz::tevkifatUygulanmayanlar::vergi, m.GetCurrCells(2, r));
        });
        TutarAta(ozel, oz::uye::vergiToplami, a.Tablo1_ToplamKDV);
    }
    if (a.Tablo2_ToplamTutar != Currency() || a.Tablo2_ToplamKDV != Currency()) {
        TMatris &m = a.KismiTevkifatUygulananIslemler;
        satirlar(ozel, oz::uye::kismiTevkifatUygulananlar, m, {1, 2}, [&m](TXmlOge *s, int r) {
            metinAta(s, oz::kismiTevkifatUygulananlar::kismiTevkifatUygulananIslemTuru, m.GetCells(6, r).toString());
            sifirli(s, oz::kismiTevkifatUygulananlar::matrah, m.GetCurrCells(1, r));
            SayiAta(s, oz::kismiTevkifatUygulananlar::oran, oranSayisi(m.GetCurrCells(0, r)));
            metinAta(s, oz::kismiTevkifatUygulananlar::tevkifatOrani, m.GetCells(3, r).toString());
            sifirli(s, oz::kismiTevkifatUygulananlar::vergi, m.GetCurrCells(2, r));
        });
        TutarAta(ozel, oz::uye::kismiVergiToplami, a.Tablo2_ToplamKDV);
    }
    if (a.Tablo3_MatrahToplami != Currency() || a.Tablo3_ToplamKDV != Currency()) {
        TMatris &m = a.DigerIslemler;
        satirlar(ozel, oz::uye::digerIslemler, m, {1, 2}, [&m](TXmlOge *s, int r) {
            metinAta(s, oz::digerIslemler::islemTuru, m.GetCells(0, r).toString());
            sifirli(s, oz::digerIslemler::matrah, m.GetCurrCells(1, r));
            sifirli(s, oz::digerIslemler::vergi, m.GetCurrCells(2, r));
        });
        TutarAta(ozel, oz::uye::digerVergiToplami, a.Tablo3_ToplamKDV);
    }
    sifirli(ozel, oz::uye::toplamMatrah, a.Tablo3_MatrahToplami);
    sifirli(ozel, oz::uye::hesaplananKDV, a.Tablo3_HesaplananKDVToplami);
    sifirli(ozel, oz::uye::ilaveEdilecekKDV, a.Tablo3_IlaveEdilecekKDV);
    sifirli(ozel, oz::uye::toplamKDV, a.Tablo3_KDVToplami);
    if (a.Tablo4_IndirimlerToplami != Currency()) {
        TMatris &m = a.Indirimler;
        satirlar(ozel, oz::uye::indirimler, m, {1}, [&m](TXmlOge *s, int r) {
            metinAta(s, oz::indirimler::indirimTuru, m.GetCells(0, r).toString());
            sifirli(s, oz::indirimler::vergi, m.GetCurrCells(1, r));
        });
        TutarAta(ozel, oz::uye::indirimlerToplami, a.Tablo4_IndirimlerToplami);
    }
    if (a.IndKDVDOToplami != Currency()) {
        TMatris &m = a.IndKDVDO;
        satirlar(ozel, oz::uye::indirilecekKDVODler, m, {2}, [&m](TXmlOge *s, int r) {
            SayiAta(s, oz::indirilecekKDVODler::oran, oranSayisi(m.GetCurrCells(0, r)));
            sifirli(s, oz::indirilecekKDVODler::bedel, m.GetCurrCells(1, r));
            sifirli(s, oz::indirilecekKDVODler::KDVTutari, m.GetCurrCells(2, r));
        });
        TutarAta(ozel, oz::uye::indirilecekKDVODToplamKDV, a.IndKDVDOToplami);
    }
    if (a.Tablo10_ToplamTutar != Currency() || a.Tablo10_ToplamKDV != Currency() ||
        a.Tablo10_ToplamYuklenen != Currency()) {
        TMatris &m = a.IhracKaydiylaTeslimler;
        satirlar(ozel, oz::uye::ihracKaydiylaTeslimler, m, {1, 2, 3}, [&m](TXmlOge *s, int r) {
            metinAta(s, oz::ihracKaydiylaTeslimler::ihracKayitliTeslimlerIslemTuru, m.GetCells(5, r).toString());
            sifirli(s, oz::ihracKaydiylaTeslimler::teslimBedeli, m.GetCurrCells(1, r));
            SayiAta(s, oz::ihracKaydiylaTeslimler::oran, oranSayisi(m.GetCurrCells(0, r)));
            sifirli(s, oz::ihracKaydiylaTeslimler::hesaplananKDV, m.GetCurrCells(2, r));
        });
    }
    TutarAta(ozel, oz::uye::ihracKaydiylaTeslimBedelToplam, a.Tablo10_ToplamTutar);
    TutarAta(ozel, oz::uye::tecilEdilebilirKDV, a.Tablo10_TeciledilebilirKDV);
    sifirli(ozel, oz::uye::ihracGerceklesmeyenTecilEdilemeyenKDV, a.Tablo10_IadeEdilecekTecilEdilemeyenKDV);
    sifirli(ozel, oz::uye::kdvsizTeminEdilenlerIcinOdenmeyenKDV, Currency());
    sifirli(ozel, oz::uye::ihracatDonemindeIadeEdilecekKDV, a.Tablo10_IadeEdilecekTecilEdilemeyenKDV);
    TutarAta(ozel, oz::uye::ihracVergiFark, a.Tablo10_IadeEdilecekYuklenilenVergiFarki);

    const auto istisnalar = [&](TMatris &m, const QString &liste, const QString &kodAdi, const QString &tutarAdi,
                                const QString &kdvAdi) {
        satirlar(ozel, liste, m, {1, 2}, [&](TXmlOge *s, int r) {
            metinAta(s, kodAdi, m.GetCells(0, r).toString());
            sifirli(s, tutarAdi, m.GetCurrCells(1, r));
            sifirli(s, kdvAdi, m.GetCurrCells(2, r));
        });
    };
    if (a.Tablo7_ToplamTutar != Currency() || a.Tablo7_ToplamKDV != Currency()) {
        istisnalar(a.KismiIstisnaIslemleri, oz::uye::kismiIstisnalar, oz::kismiIstisnalar::kod,
                   oz::kismiIstisnalar::teslimVeHizmetTutari, oz::kismiIstisnalar::yuklenilenKDV);
        sifirli(ozel, oz::uye::toplamKismiTeslimVeHizmetTutari, a.Tablo7_ToplamTutar);
        sifirli(ozel, oz::uye::toplamKismiYuklenilenKDV, a.Tablo7_ToplamKDV);
    }
    if (a.Tablo8_ToplamTutar != Currency() || a.Tablo8_ToplamKDV != Currency()) {
        istisnalar(a.TamIstisnaIslemleri, oz::uye::tamIstisnalar, oz::tamIstisnalar::islemTuru,
                   oz::tamIstisnalar::teslimVeHizmetTutari, oz::tamIstisnalar::yuklenilenKDV);
        sifirli(ozel, oz::uye::toplamTamTeslimVeHizmetTutari, a.Tablo8_ToplamTutar);
        sifirli(ozel, oz::uye::toplamTamYuklenilenKDV, a.Tablo8_ToplamKDV);
    }
    TutarAta(ozel, oz::uye::istisnaKapsamiTeslimVeHizmet, a.Tablo7_ToplamTutar + a.Tablo8_ToplamTutar);
    if ((a.Tablo9_ToplamTutar != Currency() || a.Tablo9_ToplamKDV != Currency()) && !a.IadeIstemiyorum) {
        istisnalar(a.DigerIadeHakkiDoguranIslemler, oz::uye::digerIadeler, oz::digerIadeler::islemTuru,
                   oz::digerIadeler::teslimVeHizmetTutari, oz::digerIadeler::iadeyeKonuOlanKDV);
        TutarAta(ozel, oz::uye::toplamDigerTeslimVeHizmetTutari, a.Tablo9_ToplamTutar);
        TutarAta(ozel, oz::uye::toplamDigerYuklenilenKDV, a.Tablo9_ToplamKDV);
        TutarAta(ozel, oz::uye::toplamIadeEdilebilirKDV, a.Tablo9_ToplamKDV + a.Tablo8_ToplamKDV);
    }
    sifirli(ozel, oz::uye::tecilEdilecekKDV, a.Tablo5_TeciedilecekKDV);
    sifirli(ozel, oz::uye::odenmesiGerekenKDV, a.Tablo5_OdenecekKDV);
    sifirli(ozel, oz::uye::iadeEdilmesiGerekenKDV, a.Tablo5_IadesiGerekenKDV);
    sifirli(ozel, oz::uye::sonrakiDonemeDevredenKDV, a.Tablo5_DevredenKDV);
    TutarAta(ozel, oz::uye::matrahaDahilOlmayanBedel, a.Tablo6_OzelMatrahTutari);
    sifirli(ozel, oz::uye::teslimVeHizmetleriTeskilEdenBedelAylik, a.Tablo6_ToplamHizmetTutari);
    sifirli(ozel, oz::uye::teslimVeHizmetleriTeskilEdenBedelKumulatif, a.Tablo6_ToplamHizmetKumulatif);
    sifirli(ozel, oz::uye::krediKarti, a.Tablo6_KrediKartiTutari);

    // the annexes are written even when no list of them is
    TXmlOge *ekler = kok->Oge(oz::ekler::yol);
    ekler->Ozellikler.MinTekrar.clear();
    TMatris &l = a.KismiTevkifatListesi;
    TXmlOgeler *ek = kok->Liste(oz::ekler::kismiTevkifatUygulananlarEk::yol);
    for (int r = 0; r < l.Satir(); ++r) {
        if (l.GetCells(6, r).toString().isEmpty())
            continue;
        TXmlOge *s = ek->Add();
        const QString no = l.GetCells(0, r).toString();
        metinAta(s,
                 no.size() == 11 ? oz::ekler::kismiTevkifatUygulananlarEk::tckn
                                 : oz::ekler::kismiTevkifatUygulananlarEk::vkn,
                 no);
        metinAta(s, oz::ekler::kismiTevkifatUygulananlarEk::unvan, l.GetCells(1, r).toString());
        s->Oge(oz::ekler::kismiTevkifatUygulananlarEk::faturaBelgeTarihi)
            ->SetDeger(QDate::fromString(l.GetCells(2, r).toString(), Qt::ISODate));
        metinAta(s, oz::ekler::kismiTevkifatUygulananlarEk::seriNo, l.GetCells(3, r).toString());
        metinAta(s, oz::ekler::kismiTevkifatUygulananlarEk::siraNo, l.GetCells(4, r).toString());
        metinAta(s, oz::ekler::kismiTevkifatUygulananlarEk::kismiTevkifatUygulananIslemTuru,
                 l.GetCells(5, r).toString());
        sifirli(s, oz::ekler::kismiTevkifatUygulananlarEk::matrah, l.GetCurrCells(6, r));
        metinAta(s, oz::ekler::kismiTevkifatUygulananlarEk::oran, l.GetCells(7, r).toString());
        sifirli(s, oz::ekler::kismiTevkifatUygulananlarEk::hesaplananKDV, l.GetCurrCells(8, r));
        metinAta(s, oz::ekler::kismiTevkifatUygulananlarEk::tevkifatOrani, l.GetCells(9, r).toString());
        sifirli(s, oz::ekler::kismiTevkifatUygulananlarEk::vergi, l.GetCurrCells(10, r));
    }
}

} // namespace

bool KDV1XmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol)
{
    BeyannameHataListesi().clear();
    const QString firmaKlasoru = QDir(VeriKlasoru()).filePath(QString::number(Yil) + u'/' + FirmaKodu) + u'/';
    const TFirmaBilgileri firma(firmaKlasoru);
    const bool ucAylik = firma.BeyannameDonemleri.KDV == fsb::bdUcAylik;
    if (ucAylik && Ay % 3 != 0) {
        BeyannameHataListesi() << u"Beyanname dönemi geçerli değil."_s;
        if (!Stream)
            return false;
    }
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(Ay, Yil, ucAylik, false, false);
    if (donem.GercekDonem < 1)
        return false;
    TKDVBeyannamesi model(Yil, FirmaKodu, FirmaDefterTuru(Yil, FirmaKodu) == 1);
    const QString calisma = BeyanCalismaKlasoru();
    const QString xmlKlasoru = XmlBeyanKlasoru(calisma);
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(xmlKlasoru);
    return KDV1XmlYaz(xmlKlasoru, model, donem, Stream, SadeceKontrol, firmaKlasoru);
}

bool KDV1XmlYaz(const QString &XmlBeyanKlasoru, TKDVBeyannamesi &Beyanname, const TXMLBeyannameDonemi &Donem,
                QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKlasoru)
{
    const TFirmaBilgileri firma(FirmaKlasoru);
    if (!firma.Yuklendi())
        return false;
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;
    const bool ucAylik = firma.BeyannameDonemleri.KDV == fsb::bdUcAylik;
    const int p = Donem.GercekDonem;
    if (p < 1 || p > (ucAylik ? 4 : 12))
        return false;
    TKDVAyi &a = ucAylik ? Beyanname.UcAylik(p) : Beyanname.Aylik(p);

    // the deductible VAT rates must be rates in force in the period
    const int ilkAy = ucAylik ? 3 * p - 2 : p;
    const int sonAy = ucAylik ? 3 * p : p;
    const QList<int> gecerli =
        YururluktekiKDVOranlari(QDate(Beyanname.Yil(), ilkAy, 1), aySonu(Beyanname.Yil(), sonAy));
    bool oranHatasi = false;
    for (int r = 0; r < a.IndKDVDO.Satir(); ++r) {
        const Currency o = a.IndKDVDO.GetCurrCells(0, r);
        if (o != Currency() && (o.Ham() % Currency::Olcek != 0 || !gecerli.contains(int(o.Ham() / Currency::Olcek))))
            oranHatasi = true;
    }
    if (oranHatasi)
        BeyannameHataListesi() << u"Kayıtlarda, geçersiz İndirilecek K.D.V. oranı kullanılmış."_s;
    // a withholding ratio without a divisor would declare almost no VAT
    for (const QString &kod : std::as_const(a.GecersizTevkifatHesaplari))
        BeyannameHataListesi() << kod + u" hesabının K.D.V. tevkifat oranı geçersiz."_s;
    if ((oranHatasi || !a.GecersizTevkifatHesaplari.isEmpty()) && !Stream)
        return false;

    const bool beyanYok =
        sifir({a.Tablo1_ToplamTutar, a.Tablo1_ToplamKDV}) && sifir({a.Tablo2_ToplamTutar, a.Tablo2_ToplamKDV}) &&
        sifir({a.Tablo3_ToplamTutar, a.Tablo3_ToplamKDV}) && sifir({a.Tablo4_ToplamIndirim}) &&
        sifir({a.Tablo5_TeciedilecekKDV, a.Tablo5_OdenecekKDV, a.Tablo5_IadesiGerekenKDV, a.Tablo5_DevredenKDV}) &&
        sifir({a.KrediKartiTutari}) && sifir({a.OzelMatrahTutari}) &&
        sifir({a.Tablo7_ToplamTutar, a.Tablo7_ToplamKDV}) && sifir({a.Tablo8_ToplamTutar, a.Tablo8_ToplamKDV}) &&
        sifir({a.Tablo9_ToplamTutar, a.Tablo9_ToplamKDV}) && sifir({a.Tablo9_IhraclaIlgiliTecilEdilemeyenKDV}) &&
        sifir({a.Tablo10_ToplamTutar, a.Tablo10_ToplamKDV, a.Tablo10_ToplamYuklenen}) &&
        sifir({a.Tablo10_TeciledilebilirKDV, a.Tablo10_IadeEdilecekTecilEdilemeyenKDV,
               a.Tablo10_IadeEdilecekYuklenilenVergiFarki});

    TBeyanDolgusu dolgu(u"KDV1"_s, BeyanSurumGunu(u"KDV1"_s, QDate(Beyanname.Yil(), ilkAy, 1)));
    if (!dolgu.Hazir()) {
        BeyannameHataListesi() << dolgu.Hata();
        return false;
    }
    dolgu.BaslikDoldur(firma, ucAylik ? u"3aylik"_s : u"aylik"_s, Donem, false);
    TXmlOge *kok = dolgu.Kok();
    // the document holds both; the one that does not apply is not written
    kok->Yol(beyanYok ? kdv1::ozel::yol : kdv1::beyanimYok)->Secenekler |= xosKayitEdilmeyecek;
    if (!beyanYok)
        ozelDoldur(kok, a);
    if (!SadeceKontrol) {
        if (Stream)
            dolgu.Yaz(Stream);
        else if (!dolgu.Kaydet(dolgu.DosyaAdi(XmlBeyanKlasoru, firma, Donem.XMLDonem)))
            return false;
    }
    return true;
}

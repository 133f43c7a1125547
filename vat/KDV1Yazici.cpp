#include "vat/KDV1Yazici.h"

#include "common/ProgramKlasorleri.h"
#include "database/FirmaListesi.h"
#include "declarations/beyanname/BasitXml.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaBilgileri.h"
#include "vat/KDVBeyan.h"
#include "vat/KDVOranlari.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace kdvbeyan;
namespace fsb = FirmaSubeBilgileri;

namespace {

// The declarations' number text: at most two decimals with a point, no grouping, nothing for 0.
QString tutar(Currency c)
{
    const QString s = c.OndalikMetni(2, u'.', 0);
    return s == u"0"_s ? QString() : s;
}

QString sifirli(Currency c)
{
    return BossaSifirYaz(tutar(c));
}

QString oranMetni(Currency oran)
{
    return oran.OndalikMetni(0);
}

bool sifir(std::initializer_list<Currency> l)
{
    Currency t;
    for (Currency c : l)
        t += c;
    return t == Currency();
}

void veri(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Veriler.HizliEkle(ad, deger);
}

// A value element of "ozel" (written after its group, not inside it).
void deger(TXMLBolumu *ozel, const QString &ad, const QString &d)
{
    ozel->Bolumler->VeriEkle(ad, d);
}

QDate aySonu(int yil, int ay)
{
    const QDate d(yil, ay, 1);
    return d.addDays(d.daysInMonth() - 1);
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

    TXMLBelge belge(u"1.0"_s, u"ISO-8859-9"_s);
    belge.DosyaAdi = BeyannameXmlDosyaAdi(XmlBeyanKlasoru, firma, u"KDV1"_s, kKDV1Versiyonu, Donem.XMLDonem);
    TXMLBolumu *kok = BeyannameBasligiEkle(belge.Bolumler, firma, u"KDV1"_s, kKDV1Versiyonu,
                                           ucAylik ? u"3aylik"_s : u"aylik"_s, Donem, false);
    if (beyanYok)
        kok->Bolumler->MetinEkle(u"<beyanimYok />"_s);
    else {
        TXMLBolumu *ozel = kok->Bolumler->HizliEkle(u"ozel"_s);
        const Currency yuklenilen = a.YuklenilenKDVToplami();
        if (yuklenilen != Currency())
            veri(ozel, u"yuklenilenKDV"_s, tutar(yuklenilen));

        if (a.Tablo1_ToplamTutar != Currency() || a.Tablo1_ToplamKDV != Currency()) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(u"tevkifatUygulanmayanlar"_s);
            TMatris &m = a.TevkifatUygulanmayanIslemler;
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(1, r) != Currency() || m.GetCurrCells(2, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(u"tevkifatUygulanmayan"_s);
                    veri(s, u"matrah"_s, sifirli(m.GetCurrCells(1, r)));
                    veri(s, u"oran"_s, oranMetni(m.GetCurrCells(0, r)));
                    veri(s, u"vergi"_s, sifirli(m.GetCurrCells(2, r)));
                }
            deger(ozel, u"vergiToplami"_s, tutar(a.Tablo1_ToplamKDV));
        }
        if (a.Tablo2_ToplamTutar != Currency() || a.Tablo2_ToplamKDV != Currency()) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(u"kismiTevkifatUygulananlar"_s);
            TMatris &m = a.KismiTevkifatUygulananIslemler;
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(1, r) != Currency() || m.GetCurrCells(2, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(u"kismiTevkifatUygulanan"_s);
                    veri(s, u"kismiTevkifatUygulananIslemTuru"_s, m.GetCells(6, r).toString());
                    veri(s, u"matrah"_s, tutar(m.GetCurrCells(1, r)));
                    veri(s, u"oran"_s, oranMetni(m.GetCurrCells(0, r)));
                    veri(s, u"tevkifatOrani"_s, m.GetCells(3, r).toString());
                    veri(s, u"vergi"_s, tutar(m.GetCurrCells(2, r)));
                }
            deger(ozel, u"kismiVergiToplami"_s, tutar(a.Tablo2_ToplamKDV));
        }
        if (a.Tablo3_MatrahToplami != Currency() || a.Tablo3_ToplamKDV != Currency()) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(u"digerIslemler"_s);
            TMatris &m = a.DigerIslemler;
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(1, r) != Currency() || m.GetCurrCells(2, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(u"digerIslem"_s);
                    veri(s, u"islemTuru"_s, m.GetCells(0, r).toString());
                    veri(s, u"matrah"_s, tutar(m.GetCurrCells(1, r)));
                    veri(s, u"vergi"_s, tutar(m.GetCurrCells(2, r)));
                }
            deger(ozel, u"digerVergiToplami"_s, tutar(a.Tablo3_ToplamKDV));
        }
        deger(ozel, u"toplamMatrah"_s, sifirli(a.Tablo3_MatrahToplami));
        deger(ozel, u"hesaplananKDV"_s, sifirli(a.Tablo3_HesaplananKDVToplami));
        deger(ozel, u"ilaveEdilecekKDV"_s, sifirli(a.Tablo3_IlaveEdilecekKDV));
        deger(ozel, u"toplamKDV"_s, sifirli(a.Tablo3_KDVToplami));
        if (a.Tablo4_IndirimlerToplami != Currency()) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(u"indirimler"_s);
            TMatris &m = a.Indirimler;
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(1, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(u"indirim"_s);
                    veri(s, u"indirimTuru"_s, m.GetCells(0, r).toString());
                    veri(s, u"vergi"_s, tutar(m.GetCurrCells(1, r)));
                }
            deger(ozel, u"indirimlerToplami"_s, tutar(a.Tablo4_IndirimlerToplami));
        }
        if (a.IndKDVDOToplami != Currency()) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(u"indirilecekKDVODler"_s);
            TMatris &m = a.IndKDVDO;
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(2, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(u"indirilecekKDVOD"_s);
                    veri(s, u"oran"_s, oranMetni(m.GetCurrCells(0, r)));
                    veri(s, u"bedel"_s, tutar(m.GetCurrCells(1, r)));
                    veri(s, u"KDVTutari"_s, tutar(m.GetCurrCells(2, r)));
                }
            deger(ozel, u"indirilecekKDVODToplamKDV"_s, tutar(a.IndKDVDOToplami));
        }
        if (a.Tablo10_ToplamTutar != Currency() || a.Tablo10_ToplamKDV != Currency() ||
            a.Tablo10_ToplamYuklenen != Currency()) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(u"ihracKaydiylaTeslimler"_s);
            TMatris &m = a.IhracKaydiylaTeslimler;
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(1, r) != Currency() || m.GetCurrCells(2, r) != Currency() ||
                    m.GetCurrCells(3, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(u"ihracKaydiylaTeslim"_s);
                    veri(s, u"ihracKayitliTeslimlerIslemTuru"_s, m.GetCells(5, r).toString());
                    veri(s, u"teslimBedeli"_s, tutar(m.GetCurrCells(1, r)));
                    veri(s, u"oran"_s, oranMetni(m.GetCurrCells(0, r)));
                    veri(s, u"hesaplananKDV"_s, tutar(m.GetCurrCells(2, r)));
                }
        }
        deger(ozel, u"ihracKaydiylaTeslimBedelToplam"_s, tutar(a.Tablo10_ToplamTutar));
        deger(ozel, u"tecilEdilebilirKDV"_s, tutar(a.Tablo10_TeciledilebilirKDV));
        deger(ozel, u"ihracGerceklesmeyenTecilEdilemeyenKDV"_s, sifirli(a.Tablo10_IadeEdilecekTecilEdilemeyenKDV));
        deger(ozel, u"kdvsizTeminEdilenlerIcinOdenmeyenKDV"_s, u"0"_s);
        deger(ozel, u"ihracatDonemindeIadeEdilecekKDV"_s, sifirli(a.Tablo10_IadeEdilecekTecilEdilemeyenKDV));
        deger(ozel, u"ihracVergiFark"_s, tutar(a.Tablo10_IadeEdilecekYuklenilenVergiFarki));

        auto istisnalar = [&](TMatris &m, const QString &grup, const QString &satir, const QString &kodAdi,
                              const QString &kdvAdi, bool sifirliKdv) {
            TXMLBolumu *g = ozel->Bolumler->HizliEkle(grup);
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(1, r) != Currency() || m.GetCurrCells(2, r) != Currency()) {
                    TXMLBolumu *s = g->Bolumler->HizliEkle(satir);
                    veri(s, kodAdi, m.GetCells(0, r).toString());
                    veri(s, u"teslimVeHizmetTutari"_s, tutar(m.GetCurrCells(1, r)));
                    veri(s, kdvAdi, sifirliKdv ? sifirli(m.GetCurrCells(2, r)) : tutar(m.GetCurrCells(2, r)));
                }
        };
        if (a.Tablo7_ToplamTutar != Currency() || a.Tablo7_ToplamKDV != Currency()) {
            istisnalar(a.KismiIstisnaIslemleri, u"kismiIstisnalar"_s, u"kismiIstisna"_s, u"kod"_s, u"yuklenilenKDV"_s,
                       true);
            deger(ozel, u"toplamKismiTeslimVeHizmetTutari"_s, sifirli(a.Tablo7_ToplamTutar));
            deger(ozel, u"toplamKismiYuklenilenKDV"_s, sifirli(a.Tablo7_ToplamKDV));
        }
        if (a.Tablo8_ToplamTutar != Currency() || a.Tablo8_ToplamKDV != Currency()) {
            istisnalar(a.TamIstisnaIslemleri, u"tamIstisnalar"_s, u"tamIstisna"_s, u"islemTuru"_s, u"yuklenilenKDV"_s,
                       true);
            deger(ozel, u"toplamTamTeslimVeHizmetTutari"_s, sifirli(a.Tablo8_ToplamTutar));
            deger(ozel, u"toplamTamYuklenilenKDV"_s, sifirli(a.Tablo8_ToplamKDV));
        }
        deger(ozel, u"istisnaKapsamiTeslimVeHizmet"_s, tutar(a.Tablo7_ToplamTutar + a.Tablo8_ToplamTutar));
        if ((a.Tablo9_ToplamTutar != Currency() || a.Tablo9_ToplamKDV != Currency()) && !a.IadeIstemiyorum) {
            istisnalar(a.DigerIadeHakkiDoguranIslemler, u"digerIadeler"_s, u"digerIade"_s, u"islemTuru"_s,
                       u"iadeyeKonuOlanKDV"_s, false);
            deger(ozel, u"toplamDigerTeslimVeHizmetTutari"_s, tutar(a.Tablo9_ToplamTutar));
            deger(ozel, u"toplamDigerYuklenilenKDV"_s, tutar(a.Tablo9_ToplamKDV));
            deger(ozel, u"toplamIadeEdilebilirKDV"_s, tutar(a.Tablo9_ToplamKDV + a.Tablo8_ToplamKDV));
        }
        deger(ozel, u"tecilEdilecekKDV"_s, sifirli(a.Tablo5_TeciedilecekKDV));
        deger(ozel, u"odenmesiGerekenKDV"_s, sifirli(a.Tablo5_OdenecekKDV));
        deger(ozel, u"iadeEdilmesiGerekenKDV"_s, sifirli(a.Tablo5_IadesiGerekenKDV));
        deger(ozel, u"sonrakiDonemeDevredenKDV"_s, sifirli(a.Tablo5_DevredenKDV));
        deger(ozel, u"matrahaDahilOlmayanBedel"_s, tutar(a.Tablo6_OzelMatrahTutari));
        deger(ozel, u"teslimVeHizmetleriTeskilEdenBedelAylik"_s, sifirli(a.Tablo6_ToplamHizmetTutari));
        deger(ozel, u"teslimVeHizmetleriTeskilEdenBedelKumulatif"_s, sifirli(a.Tablo6_ToplamHizmetKumulatif));
        deger(ozel, u"krediKarti"_s, sifirli(a.Tablo6_KrediKartiTutari));

        TXMLBolumu *ekler = ozel->Bolumler->HizliEkle(u"ekler"_s);
        TMatris &l = a.KismiTevkifatListesi;
        // an empty annex group is not written, but "ekler" holding it is
        TXMLBolumu *ek = ekler->Bolumler->HizliEkle(u"kismiTevkifatUygulananlarEk"_s);
        for (int r = 0; r < l.Satir(); ++r) {
            if (l.GetCells(6, r).toString().isEmpty())
                continue;
            TXMLBolumu *s = ek->Bolumler->HizliEkle(u"kismiTevkifatUygulananEk"_s);
            const QString no = l.GetCells(0, r).toString();
            veri(s, no.size() == 11 ? u"tckn"_s : u"vkn"_s, no);
            veri(s, u"unvan"_s, l.GetCells(1, r).toString());
            veri(s, u"faturaBelgeTarihi"_s, TarihXmlMetni(QDate::fromString(l.GetCells(2, r).toString(), Qt::ISODate)));
            veri(s, u"seriNo"_s, l.GetCells(3, r).toString());
            veri(s, u"siraNo"_s, l.GetCells(4, r).toString());
            veri(s, u"kismiTevkifatUygulananIslemTuru"_s, l.GetCells(5, r).toString());
            veri(s, u"matrah"_s, sifirli(l.GetCurrCells(6, r)));
            veri(s, u"oran"_s, l.GetCells(7, r).toString());
            veri(s, u"hesaplananKDV"_s, sifirli(l.GetCurrCells(8, r)));
            veri(s, u"tevkifatOrani"_s, l.GetCells(9, r).toString());
            veri(s, u"vergi"_s, sifirli(l.GetCurrCells(10, r)));
        }
    }
    if (!SadeceKontrol) {
        if (Stream)
            belge.YiginKaydet(Stream, false);
        else if (!belge.Kaydet())
            return false;
    }
    return true;
}

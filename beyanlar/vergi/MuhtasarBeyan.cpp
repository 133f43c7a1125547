#include "beyanlar/vergi/MuhtasarBeyan.h"

#include "BaglamaYollari.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "firms/firma/FirmaBilgileri.h"
#include "firms/firma/FirmaYukle.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace MuhtasarBeyan {

namespace {

const QString kCR = u"\r"_s;

QString turKodu(int tur)
{
    return QString::number(tur).rightJustified(3, u'0');
}

// The document kind word of a record: by its kind and number, unless the record names its kind.
QString belgeTuruMetni(int tur, const QString &belgeNo, int belgeTuru)
{
    static const char *const adlar[] = {"", "S.Makbuzu", "M.Makbuzu", "G.Makbuzu", "Fatura", "Diğer"};
    if (belgeTuru >= 1 && belgeTuru <= 5)
        return QString::fromUtf8(adlar[belgeTuru]);
    const QString no = belgeNo.trimmed();
    if (tur == 21 || tur == 22 || tur == 231 || tur == 232 || tur == 1513)
        return u"S.Makbuzu"_s;
    if (tur == 41 || tur == 42 || tur == 1514)
        return (no.isEmpty() || no == u"KONTRAT"_s) ? u"Yok"_s : u"Diğer"_s;
    if (tur >= 91 && tur <= 96)
        return u"M.Makbuzu"_s;
    if (tur == 145 || tur == 146)
        return u"G.Makbuzu"_s;
    return no.isEmpty() ? QString() : u"Diğer"_s;
}

// A payee of the firm record (landlord, accountant) for a row the current accounts left without one.
void kisiyiDoldur(TMuhtasarOdemeSatiri &s, const QString &adi, const QString &adres1, const QString &adres2,
                  const QString &vd, const QString &vergiNo)
{
    if (SatirSayisi(s.AdiAdresi) <= 1)
        s.AdiAdresi = adi + kCR + adres1 + kCR + adres2;
    if (s.VergiDairesiNo.trimmed().isEmpty())
        s.VergiDairesiNo = vd + kCR + vergiNo;
    if (s.AdiSoyadi.trimmed().isEmpty())
        s.AdiSoyadi = adi.trimmed();
    if (s.VergiNo.trimmed().isEmpty())
        s.VergiNo = vergiNo;
    if (s.Adres.trimmed().isEmpty())
        s.Adres = adres1 + u" "_s + adres2;
}

// The first day of the period, from which the version's day counts.
QDate muhDonemBasi(int yil, const TXMLBeyannameDonemi &donem, bool ucAylik)
{
    const int ilkAy = ucAylik ? 3 * donem.GercekDonem - 2 : donem.GercekDonem;
    return QDate(yil, qBound(1, ilkAy, 12), 1);
}

// A text of a list item; a blank one is left out, as the text path left it, also where the schema requires it.
void metinAta(TXmlOge *ust, const QString &yol, const QString &deger)
{
    if (deger.trimmed().isEmpty())
        ust->Yol(yol)->Secenekler |= xosKayitEdilmeyecek;
    else
        MetinAta(ust, yol, deger);
}

// "Stop": the message, and false without a stream.
bool dur(const QString &mesaj, QIODevice *Stream)
{
    BeyannameHataListesi() << mesaj;
    return Stream != nullptr;
}

} // namespace

QString BelgeTuruKodu(const QString &BelgeTuru)
{
    static const char *const adlar[] = {"Yok", "S.Makbuzu", "M.Makbuzu", "G.Makbuzu", "Fatura", "Diğer"};
    for (int i = 0; i < 6; ++i)
        if (BelgeTuru == QString::fromUtf8(adlar[i]))
            return QString::number(i);
    return u"0"_s;
}

QList<TMuhtasarOdemeSatiri> MuhtasarOdemeListesi(const QString &FirmaKodu, int Yil, const QDate &bas,
                                                 const QDate &bit)
{
    QList<TMuhtasarOdemeSatiri> liste;
    if (!bas.isValid() || !bit.isValid())
        return liste;
    const QString klasor = VergiFirmaKlasoru(FirmaKodu, Yil);
    for (const QVariantMap &k : VergiTablosuSatirlari(u"PEL_MUHTASAR"_s, FirmaKodu, Yil)) {
        const QDate tarih = k.value(u"TARIH"_s).toDate();
        if (!tarih.isValid() || tarih < bas || tarih > bit)
            continue;
        const int kayitliTur = SatirTamsayisi(k, u"ALAN_NO"_s);
        const int tur = kayitliTur == 1513 ? 22 : kayitliTur == 1514 ? 41 : kayitliTur;
        if (tur > 213)
            continue;
        const QString kod = turKodu(tur);
        const QString sahibi = SatirMetni(k, u"STOPAJ_SAHIBI_KODU"_s).trimmed();
        const QString sube = SatirMetni(k, u"SUBE_KODU"_s).trimmed();
        TMuhtasarOdemeSatiri *s = nullptr;
        // interest and repo payments come as one row per payee and branch
        if (tur == 101 || tur == 102 || tur == 103 || tur == 111 || tur == 121)
            for (TMuhtasarOdemeSatiri &o : liste)
                if (o.TurKodu == kod && o.StopajSahibiKodu == sahibi && o.SubeKodu == sube) {
                    s = &o;
                    break;
                }
        if (!s) {
            liste.append(TMuhtasarOdemeSatiri());
            s = &liste.last();
            s->TurKodu = kod;
            s->StopajSahibiKodu = sahibi;
            s->SubeKodu = sube;
        }
        s->Brut += SatirTutari(k, u"BRUT"_s);
        s->Stopaj += SatirTutari(k, u"STOPAJ"_s);
        s->Fon += SatirTutari(k, u"FON"_s);
        const QString belgeNo = SatirMetni(k, u"BELGE_NO"_s);
        s->BelgeTuru = belgeTuruMetni(tur, belgeNo, SatirTamsayisi(k, u"BELGE_TURU"_s));
        s->BelgeTarihi = tarih;
        s->BelgeNo = belgeNo;
        s->KDVTevkifati = QString::number(SatirTamsayisi(k, u"KDV_TEVKIFATI"_s));
        if (kayitliTur == 1514) {
            QString no;
            AdresNumarasiAl(klasor, sube, no);
            s->AdresNo = no;
        } else {
            s->AdresNo = SatirMetni(k, u"ADRES_NO"_s).trimmed();
        }
    }
    liste.removeIf([](const TMuhtasarOdemeSatiri &s) {
        return s.TurKodu != u"041"_s && s.TurKodu != u"022"_s && s.StopajSahibiKodu.isEmpty();
    });
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TMuhtasarOdemeSatiri &a, const TMuhtasarOdemeSatiri &b) { return a.TurKodu < b.TurKodu; });

    QHash<QString, QVariantMap> cariler;
    for (const QVariantMap &c : VergiTablosuSatirlari(u"PEL_CARILER"_s, FirmaKodu, Yil)) {
        const QString no = SatirMetni(c, u"VERGI_TC_NO"_s).trimmed();
        if (!no.isEmpty())
            cariler.insert(no, c);
    }
    for (TMuhtasarOdemeSatiri &s : liste) {
        const auto c = cariler.constFind(s.StopajSahibiKodu);
        if (s.StopajSahibiKodu.isEmpty() || c == cariler.cend())
            continue;
        const QString unvan = SatirMetni(*c, u"UNVANI"_s);
        QString adres = SatirMetni(*c, u"IS_TAM_ADRES"_s);
        if (adres.trimmed().isEmpty())
            adres = SatirMetni(*c, u"IKAMET_TAM_ADRES"_s);
        const QString no = SatirMetni(*c, u"VERGI_TC_NO"_s).trimmed();
        s.AdiAdresi = unvan + kCR + adres;
        s.VergiDairesiNo = SatirMetni(*c, u"VERGI_DAIRESI"_s) + kCR + no;
        s.AdiSoyadi = unvan;
        s.VergiNo = no;
        s.Adres = adres;
    }

    // rent of the head office from the firm's landlord, self-employment without a payee from its accountant
    const QList<QVariantMap> firma = VergiTablosuSatirlari(u"PEL_FIRMA_BILGILERI"_s, FirmaKodu, Yil);
    if (!firma.isEmpty()) {
        const QVariantMap &f = firma.first();
        const auto m = [&f](const char *s) { return SatirMetni(f, QString::fromLatin1(s)); };
        for (TMuhtasarOdemeSatiri &s : liste) {
            if (s.TurKodu == u"041"_s && s.AdiSoyadi.trimmed().isEmpty()) {
                if (s.SubeKodu.isEmpty() || s.SubeKodu == u"MERKEZ"_s) {
                    kisiyiDoldur(s, m("KIRA_MAL_SAH_ADI_SOYADI"), m("KIRA_MAL_SAH_ADRES_1"),
                                 m("KIRA_MAL_SAH_ADRES_2"), m("KIRA_MAL_SAH_VD"), m("KIRA_MAL_SAH_VERGI_NO"));
                } else {
                    const TSubeBilgileri sube(klasor, s.SubeKodu);
                    if (sube.Yuklendi())
                        kisiyiDoldur(s, sube.Kira.MalSahibiAdiSoyadi, sube.Kira.MalSahibiAdres1,
                                     sube.Kira.MalSahibiAdres2, sube.Kira.MalSahibiVergiDairesi,
                                     sube.Kira.MalSahibiVergiNo);
                }
            } else if (s.TurKodu == u"022"_s && s.StopajSahibiKodu.isEmpty())
                kisiyiDoldur(s, m("SMMM_ADI_SOYADI"), m("SMMM_ADRES1"), m("SMMM_ADRES2"), m("SMMM_VERGI_DAIRESI"),
                             m("SMMM_VERGI_KIMLIK_NO"));
        }
    }
    return liste;
}

bool MuhtasarXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol)
{
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    const bool ucAylik = TFirmaBilgileri(FirmaYolu).BeyannameDonemleri.Muhtasar == FirmaSubeBilgileri::bdUcAylik;
    if (ucAylik && Ay != 3 && Ay != 6 && Ay != 9 && Ay != 12) {
        BeyannameHataListesi() << u"Beyanname dönemi geçerli değil."_s;
        if (!Stream)
            return false;
    }
    if (Ay < 1 || Ay > 12)
        return false;
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(Ay, Yil, ucAylik, false, false);
    if (donem.GercekDonem < 1)
        return false;
    QDate bas, bit;
    MuhtasarDonemi(donem.GercekDonem, Yil, ucAylik, bas, bit);
    TMuhtasarVerisi ozet;
    MuhtasarBilgileriniHazirla(QDir::cleanPath(FirmaYolu), bas, bit, u"MERKEZ"_s, false, ozet);
    const QList<TMuhtasarOdemeSatiri> odemeler = MuhtasarOdemeListesi(FirmaKodu, Yil, bas, bit);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return MuhtasarXmlYaz(klasor, ozet, odemeler, Stream, ucAylik, SadeceKontrol, FirmaKodu, Yil, donem);
}

bool MuhtasarXmlYaz(const QString &Klasor, const TMuhtasarVerisi &Ozet, const QList<TMuhtasarOdemeSatiri> &Odemeler,
                    QIODevice *Stream, bool UcAylik, bool SadeceKontrol, const QString &FirmaKodu, int Yil,
                    const TXMLBeyannameDonemi &Donem)
{
    // a payment, even one without tax, names its payee
    for (const TMuhtasarOdemeSatiri &s : Odemeler) {
        if (s.Brut + s.Stopaj == Currency())
            continue;
        if (s.AdiSoyadi.trimmed().isEmpty() &&
            !dur(u"Ödeme Bildirimleri listesinde \"Adı-Soyadı\" bilgisi eksik."_s, Stream))
            return false;
        if (s.VergiNo.trimmed().isEmpty() &&
            !dur(u"Ödeme Bildirimleri listesinde \"T.C.Kimlik veya Vergi numarası\" eksik."_s, Stream))
            return false;
        if (s.Adres.trimmed().isEmpty() && !dur(u"Ödeme Bildirimleri listesinde \"Adres\" bilgisi eksik."_s, Stream))
            return false;
    }

    QList<QVariantMap> calisanlar, isyerleri;
    for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_MUHTASAR_EK_CALISAN"_s, FirmaKodu, Yil))
        if (SatirTamsayisi(r, u"DONEM"_s) == Donem.XMLAy)
            calisanlar << r;
    for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_MUHTASAR_EK_ISYERI"_s, FirmaKodu, Yil))
        if (SatirTamsayisi(r, u"DONEM"_s) == Donem.XMLAy)
            isyerleri << r;

    bool ucretVar = false;
    for (int i = 0; i < 11; ++i) {
        const int tur = Ozet.OdemeTurleri[size_t(i)].trimmed().toInt();
        ucretVar = ucretVar || (tur >= 11 && tur <= 16);
    }
    if (ucretVar && calisanlar.isEmpty() &&
        !dur(u"SGK Eki'nin doldurulup kayıt edilmesi gerekmektedir."_s, Stream))
        return false;

    const TFirmaBilgileri firma(VergiFirmaKlasoru(FirmaKodu, Yil));
    if (!firma.Yuklendi())
        return false;
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    const bool ucAylikBeyan = firma.BeyannameDonemleri.Muhtasar == FirmaSubeBilgileri::bdUcAylik;
    TBeyanDolgusu dolgu(u"MUH"_s, BeyanSurumGunu(u"MUH"_s, muhDonemBasi(Yil, Donem, ucAylikBeyan)));
    if (!dolgu.Hazir()) {
        BeyannameHataListesi() << dolgu.Hata();
        return false;
    }
    dolgu.BaslikDoldur(firma, ucAylikBeyan ? u"3aylik"_s : u"aylik"_s, Donem, false);
    TXmlOge *kok = dolgu.Kok();
    // this declaration knows the declarant only as the taxpayer or another person
    kok->Oge(muh::genel::hsv::sifat)->SetDeger(firma.BeyannameSifati.Sifat == 0 ? u"kendisi"_s : u"diger"_s);

    const Currency toplamBrut = Ozet.Matrahlar[11];
    const Currency toplamKesinti = Ozet.Vergiler[11];
    const Currency damga = Ozet.Tutar(2);

    TXmlOge *ozel = kok->Oge(muh::ozel::yol);
    SayiAta(ozel, muh::ozel::uye::beyanimVarYok, 1);
    TXmlOgeler *matrahlar = kok->Liste(muh::ozel::matrahBildirimleri::yol);
    if (toplamBrut > Currency()) {
        for (size_t i = 0; i < 11; ++i) {
            const Currency brut = Ozet.Matrahlar[i], kesinti = Ozet.Vergiler[i];
            if (Ozet.OdemeTurleri[i].trimmed().isEmpty() && brut <= Currency() && kesinti <= Currency())
                continue;
            TXmlOge *m = matrahlar->Add();
            MetinAta(m, muh::ozel::matrahBildirimleri::turKodu, Ozet.OdemeTurleri[i]);
            TutarAta(m, muh::ozel::matrahBildirimleri::gayrisafiTutar, brut, true);
            TutarAta(m, muh::ozel::matrahBildirimleri::kesintiTutari, kesinti, true);
        }
    } else {
        TXmlOge *m = matrahlar->Add();
        MetinAta(m, muh::ozel::matrahBildirimleri::turKodu, u"151"_s);
        TutarAta(m, muh::ozel::matrahBildirimleri::gayrisafiTutar, Currency(), true);
        TutarAta(m, muh::ozel::matrahBildirimleri::kesintiTutari, Currency(), true);
    }
    TutarAta(ozel, muh::ozel::uye::toplamGayrisafiTutar, toplamBrut, true);
    TutarAta(ozel, muh::ozel::uye::toplamKesintiTutari, toplamKesinti, true);
    TutarAta(ozel, muh::ozel::uye::terkinSonrasiTutar, Ozet.Tutar(19), true);
    TutarAta(kok, muh::ozel::mahsuplar::tevkifatTutari, Ozet.Tutar(8), true);
    TutarAta(kok, muh::ozel::mahsuplar::gelirVergisi, Ozet.Tutar(1), true);
    TutarAta(kok, muh::ozel::mahsuplar::mahsupToplami, Ozet.Tutar(9), true);
    if (damga > Currency())
        TutarAta(kok, muh::ozel::damgaVergileri::tevkifatDamgaVergisi, damga, true);

    TXmlOgeler *odemeler = kok->Liste(muh::ozel::odemeBildirimleri::yol);
    for (const TMuhtasarOdemeSatiri &s : Odemeler) {
        if (s.Stopaj + s.Fon == Currency())
            continue;
        TXmlOge *o = odemeler->Add();
        TAdiSOyadi ad;
        AdSoyadAyir(s.AdiSoyadi, 30, ad);
        MetinAta(o, muh::ozel::odemeBildirimleri::soyadi, ad.Soyadi);
        MetinAta(o, muh::ozel::odemeBildirimleri::adi, ad.Adi);
        MetinAta(o, muh::ozel::odemeBildirimleri::adres, s.Adres);
        const QString no = s.VergiNo.trimmed();
        MetinAta(o, no.size() < 11 ? muh::ozel::odemeBildirimleri::vkno : muh::ozel::odemeBildirimleri::tcKimlikNo, no);
        MetinAta(o, muh::ozel::odemeBildirimleri::turKodu, s.TurKodu);
        TutarAta(o, muh::ozel::odemeBildirimleri::gayrisafiTutar, s.Brut, true);
        const QString belgeTuru = BelgeTuruKodu(s.BelgeTuru);
        MetinAta(o, muh::ozel::odemeBildirimleri::odemeTur, belgeTuru);
        if (belgeTuru != u"0"_s) {
            o->Oge(muh::ozel::odemeBildirimleri::odemeTarih)->SetDeger(s.BelgeTarihi);
            MetinAta(o, muh::ozel::odemeBildirimleri::odemeSeriSiraNo, s.BelgeNo);
        }
        TutarAta(o, muh::ozel::odemeBildirimleri::kesintiTutari, s.Stopaj, true);
        if (s.TurKodu == u"021"_s && s.KDVTevkifati.trimmed() != u"0"_s)
            MetinAta(o, muh::ozel::odemeBildirimleri::kdvTevkifati, s.KDVTevkifati);
        MetinAta(o, muh::ozel::odemeBildirimleri::adresNo, s.AdresNo);
    }

    bool calisanYazildi = false;
    {
        struct TSayilar
        {
            int Asgari = 0, Diger = 0, GVMuaf = 0, Tesvik = 0, Toplam = 0;
        };
        std::array<TSayilar, 4> sayilar{};
        for (const QVariantMap &r : calisanlar) {
            const int tip = SatirTamsayisi(r, u"DONEM_TIPI"_s);
            if (tip < 0 || tip > 3)
                continue;
            const auto t = [&r](const char *a, const char *b) {
                return SatirTamsayisi(r, QString::fromLatin1(a)) + SatirTamsayisi(r, QString::fromLatin1(b));
            };
            TSayilar &s = sayilar[size_t(tip)];
            s.Asgari += t("ASGARI_KADIN", "ASGARI_ERKEK");
            s.Diger += t("DIGER_KADIN", "DIGER_ERKEK");
            s.GVMuaf += t("GVMUAF_KADIN", "GVMUAF_ERKEK");
            s.Tesvik += t("SGKMUAF_KADIN", "SGKMUAF_ERKEK");
            calisanYazildi = true;
        }
        if (calisanYazildi) {
            for (TSayilar &s : sayilar)
                s.Toplam = s.Asgari + s.Diger;
            TXmlOge *c = kok->Oge(muh::ozel::calisanIsciler::yol);
            if (UcAylik) {
                namespace ci = muh::ozel::calisanIsciler::uye;
                // each month of the quarter by its own members
                static constexpr const char *aylar[3][5] = {
                    {ci::asgariUcAylikAy1, ci::digerUcAylikAy1, ci::istisnaVeTesvikKapsamiUcAylikAy1,
                     ci::toplamUcAylikAy1, ci::gvMuafUcAylikAy1},
                    {ci::asgariUcAylikAy2, ci::digerUcAylikAy2, ci::istisnaVeTesvikKapsamiUcAylikAy2,
                     ci::toplamUcAylikAy2, ci::gvMuafUcAylikAy2},
                    {ci::asgariUcAylikAy3, ci::digerUcAylikAy3, ci::istisnaVeTesvikKapsamiUcAylikAy3,
                     ci::toplamUcAylikAy3, ci::gvMuafUcAylikAy3}};
                for (int n = 1; n <= 3; ++n) {
                    const TSayilar &s = sayilar[size_t(n)];
                    const char *const *u = aylar[n - 1];
                    SayiAta(c, u[0], s.Asgari);
                    SayiAta(c, u[1], s.Diger);
                    SayiAta(c, u[2], s.Tesvik);
                    SayiAta(c, u[3], s.Toplam);
                    SayiAta(c, u[4], s.GVMuaf);
                }
            } else {
                const TSayilar &s = sayilar[0];
                SayiAta(c, muh::ozel::calisanIsciler::uye::asgariUcretli, s.Asgari);
                SayiAta(c, muh::ozel::calisanIsciler::uye::digerUcretli, s.Diger);
                SayiAta(c, muh::ozel::calisanIsciler::uye::istisnaVeTesvikKapsamindakiUcretli, s.Tesvik);
                SayiAta(c, muh::ozel::calisanIsciler::uye::toplam, s.Toplam);
                SayiAta(c, muh::ozel::calisanIsciler::uye::gvMuaf, s.GVMuaf);
            }
        }
    }

    TutarAta(ozel, muh::ozel::uye::matrah, toplamBrut, true);
    TutarAta(ozel, muh::ozel::uye::tahakkukEden, Ozet.Tutar(11), true);
    TutarAta(ozel, muh::ozel::uye::mahsup, Ozet.Tutar(9), true);
    TutarAta(ozel, muh::ozel::uye::odenecek, Ozet.Tutar(13), true);
    TutarAta(ozel, muh::ozel::uye::iadeEdilecek, Ozet.Tutar(20), true);
    if (Ozet.Tutar(5) > Currency())
        TutarAta(ozel, muh::ozel::uye::odenecekDamgaVergisi, Ozet.Tutar(5), true);

    // the annexes come with the employee counts, written even when no workplace is
    TXmlOge *ekler = kok->Oge(muh::ozel::ekler::yol);
    if (!calisanYazildi)
        ekler->Secenekler |= xosKayitEdilmeyecek;
    ekler->Ozellikler.MinTekrar.clear();
    TXmlOge *sgk = kok->Oge(muh::ozel::ekler::isyeriCalisanSGKBilgileri::yol);
    if (isyerleri.isEmpty())
        sgk->Secenekler |= xosKayitEdilmeyecek;
    TXmlOgeler *liste = kok->Liste(muh::ozel::ekler::isyeriCalisanSGKBilgileri::calisanlarinIsyeriBilgileri::yol);
    for (const QVariantMap &r : isyerleri) {
        TXmlOge *i = liste->Add();
        const auto m = [&](const char *ad, const char *sutun) {
            metinAta(i, QString::fromLatin1(ad), SatirMetni(r, QString::fromLatin1(sutun)).trimmed());
        };
        const auto n = [&](const char *ad, const char *sutun) {
            SayiAta(i, QString::fromLatin1(ad), SatirTamsayisi(r, QString::fromLatin1(sutun)));
        };
        const auto t = [&](const char *ad, const char *sutun) {
            TutarAta(i, QString::fromLatin1(ad), SatirTutari(r, QString::fromLatin1(sutun)), true);
        };
        n("isyeriTur", "ISYERI_TURU");
        m("isyeriKod", "ISYERI_KODU");
        m("yeniUnite", "SGK_ISYERI_YENI_UNITE");
        m("eskiUnite", "SGK_ISYERI_ESKI_UNITE");
        m("isyeriSiraNo", "SGK_ISYERI_SIRA_NO");
        metinAta(i, muh::ozel::ekler::isyeriCalisanSGKBilgileri::calisanlarinIsyeriBilgileri::ilIlce,
                 SatirMetni(r, u"SGK_ISYERI_ILKODU"_s).trimmed() + SatirMetni(r, u"SGK_ISYERI_ILCEKODU"_s).trimmed());
        m("altIsveren", "SGK_ISYERI_ALTISVERENKODU");
        n("toplamIsci", "TOPLAM_ISCI_SAYISI");
        m("ticaretSicilNo", "TIC_SIC_NO");
        n("ticaretSicilMudurluk", "TICARET_SICIL_MEMURLUGU");
        m("isyeriFaaliyetKod", "FAALIYET_KODU");
        m("isyeriAdi", "ISYERI_ADI");
        m("isyeriAdresNo", "ADRES_NUMARASI");
        n("isyeriMulkiyetDurum", "MULKIYET_DURUMU");
        t("gvMatrah", "GELIR_VERGISI_MATRAHI");
        t("gvKesinti", "GELIR_VERGISI");
        t("agi", "ASGARI_GECIM_INDIRIMI");
    }

    if (!SadeceKontrol) {
        if (Stream)
            return dolgu.Yaz(Stream);
        return dolgu.Kaydet(dolgu.DosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, Donem.XMLDonem));
    }
    return true;
}

} // namespace MuhtasarBeyan

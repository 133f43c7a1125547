#include "firms/firma/FirmaBilgileri.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "database/DBYardimci.h"
#include "database/FirebirdVDB.h"
#include "database/FirmaListesi.h"
#include "database/VOZTablo.h"

using namespace Qt::StringLiterals;

namespace FirmaSubeBilgileri {

namespace {

// A date as the record screens show it: empty for no date or the empty date.
QString tarihMetni(const QDate &tarih)
{
    return !tarih.isValid() || tarih == SifirTarih() ? QString() : TarihiKisaMetneCevir(tarih);
}

// Reads the current record of a record file by old field number.
struct TOkuyucu
{
    TFirebirdVDB &f;
    QVariant v(int no) const { return f.VeriAl(QString(), no); }
    QString s(int no) const { return KayitMetni(v(no)); }
    QDate t(int no) const { return VariantTariheCevir(v(no)); }
    QString tMetin(int no) const { return tarihMetni(t(no)); }
    qint32 i(int no) const { return DegeriTamsayiyaCevir(v(no)); }
    bool b(int no) const { return DegeriMantiksalaCevir(v(no)); }
    TTelefonNo tel(int no) const
    {
        TTelefonNo t;
        TelefonNoAyir(s(no), t);
        return t;
    }
    TFBAdres adres(int ilk) const
    {
        TFBAdres a;
        QString *const parcalar[] = {&a.Mahalle, &a.CaddeSokak, &a.KapiNo,    &a.DaireNo,
                                     &a.Ilce,    &a.Il,         &a.PostaKodu, &a.Ulke};
        for (int k = 0; k < 8; ++k)
            *parcalar[k] = s(ilk + k);
        return a;
    }
};

QString dosyaYolu(const QString &klasor, const QString &ad)
{
    return KlasorSonunaBoluEkle(klasor) + ad;
}

} // namespace

TFirmaBilgileri::TFirmaBilgileri(const QString &FirmaKlasoru)
{
    TFirebirdVDB f;
    f.DosyaModu = 66;
    f.Ac2(0, dosyaYolu(FirmaKlasoru, u"Firma.Vvd"_s));
    const qint32 yil = f.TabloBilgisi().Yil;
    if (FirmaKayitSayisi(f) < 1) {
        f.Kapat();
        return;
    }
    f.SetKayitNo(1);
    const TOkuyucu o{f};

    Genel.Unvani = o.s(1);
    Genel.Adi = o.s(2);
    Genel.Soyadi = o.s(3);
    Genel.HukukiYapisi = o.s(4);
    Telefon.Is1 = o.tel(6);
    Telefon.Is2 = o.tel(7);
    Telefon.IsFaks = o.tel(8);
    Telefon.Cep1 = o.tel(9);
    IsAdresi = o.adres(10);
    Genel.VergiDairesi = o.s(18);
    Genel.VergiDairesiIlceIl = o.s(19);
    Genel.VergiNo = o.s(20);
    Genel.VergiDairesiKodu = DegeriTamsayiyaCevir(f.FieldByName(u"VERGI_DAIRESI_KODU"_s));
    Genel.IseBaslamaTarihi = o.t(21);
    Genel.IsiTerkTarihi = o.t(22);
    Genel.TCKimlikNo = o.s(154);
    Genel.TicaretSicilNo = o.s(85);
    Genel.EsnafTicSicilNo = o.s(90);

    Muhasebeci = DuzenleyenBilgileriniOku(f.TabloBilgisi().FirmaKodu, yil);

    BeyannameSifati.Sifat = o.i(26);
    BeyannameSifati.AdiSoyadi = o.s(27);
    BeyannameSifati.VergiDairesi = o.s(28);
    BeyannameSifati.VergiNo = o.s(29);
    BeyannameSifati.TCKimlikNo = o.s(161);
    BeyannameSifati.TelefonNo = MetniKirp(o.s(174)).isEmpty() ? o.tel(6) : o.tel(174);

    Kimlik.SeriNo = o.s(31);
    Kimlik.TCKimlikNo = o.s(154);
    Kimlik.Adi = o.s(32);
    Kimlik.Soyadi = o.s(33);
    Kimlik.BabaAdi = o.s(34);
    Kimlik.AnaAdi = o.s(35);
    Kimlik.DogumYeri = o.s(36);
    Kimlik.DagumTarihi = o.tMetin(37);
    Kimlik.MedeniHali = o.s(38);
    Kimlik.Dini = o.s(39);
    Kimlik.Uyrugu = o.s(40);
    Kimlik.KanGrubu = o.s(41);
    Kimlik.Il = o.s(42);
    Kimlik.Ilce = o.s(43);
    Kimlik.MahalleKoy = o.s(44);
    Kimlik.CiltNo = o.s(45);
    Kimlik.AileSiraNo = o.s(46);
    Kimlik.SiraNo = o.s(47);
    Kimlik.VerildigiYer = o.s(48);
    Kimlik.VerilisNedeni = o.s(49);
    Kimlik.KayitNo = o.s(50);
    Kimlik.VerilisTarihi = o.tMetin(51);
    Kimlik.OncekiSoyadi = o.s(52);

    EvAdresi = o.adres(53);
    EvAdresi.Ulke = o.s(162);
    Telefon.Ev1 = o.tel(60);
    Telefon.Ev2 = o.tel(61);
    Telefon.EvFaks = o.tel(62);
    Telefon.Cep2 = o.tel(63);

    Genel.Sirket = o.b(104);
    Genel.KiraVar = o.b(126);
    Genel.FaaliyetKodu = o.s(159);
    Genel.FaaliyetAdi = o.s(160);
    Genel.FaaliyetSektorKodu = o.i(163);
    EPosta = o.s(157);

    // The two columns code the opposite choice: KDV_BEYANNAMESI 1 (any non-zero) is the quarterly VAT filer,
    // MUHTASAR_BEYANNAME 1 the monthly withholding filer, as the firm screen and every other reader take them.
    BeyannameDonemleri.KDV = o.i(147) != 0 ? bdUcAylik : bdAylik;
    BeyannameDonemleri.Muhtasar = o.i(146) == 1 ? bdAylik : bdUcAylik;

    fYuklendi = true;
    if (Genel.Sirket)
        Genel.TCVergiNo = Genel.VergiNo;
    else
        Genel.TCVergiNo = MetniKirp(Genel.TCKimlikNo).isEmpty() ? Genel.VergiNo : Genel.TCKimlikNo;
    f.Kapat();
}

TSubeBilgileri::TSubeBilgileri(const QString &FirmaKlasoru, const QString &SubeKodu)
{
    TFirebirdVDB f;
    f.DosyaModu = 66;
    f.Ac2(0, dosyaYolu(FirmaKlasoru, u"Subeler.Vvd"_s));
    const int r = FirmaKayitSayisi(f) > 0 ? f.KayitBul({1}, {SubeKodu}) : 0;
    if (r > 0) {
        f.SetKayitNo(r);
        const TOkuyucu o{f};
        Genel.SubeAdi = o.s(1);
        Genel.SubeYetkilisi = o.s(2);
        Genel.IsyeriTuru = o.i(3);
        Genel.VergiDairesi = o.s(4);
        Genel.VergiDairesiIlIlce = o.s(5);
        Genel.VergiNo = o.s(6);
        Genel.AcilisTarihi = o.t(7);
        Genel.KapanisTarihi = o.t(8);
        Adres = o.adres(9);
        Telefon.IsTel = o.tel(17);
        Telefon.Faks = o.tel(18);
        Telefon.Cep = o.tel(19);
        Kira.BaslangicTarihi = o.t(20);
        Kira.KontratSuresi = o.i(21);
        Kira.BitisTarihi = o.t(22);
        Kira.BrutKira = DegeriReelSayiyaCevir(o.v(23));
        Kira.NetKira = DegeriReelSayiyaCevir(o.v(24));
        Kira.MalSahibiAdiSoyadi = o.s(25);
        Kira.MalSahibiAdres1 = o.s(26);
        Kira.MalSahibiAdres2 = o.s(27);
        Kira.MalSahibiVergiDairesi = o.s(28);
        Kira.MalSahibiVergiNo = o.s(29);
        Genel.KiraVar = o.b(30);
        fYuklendi = true;
    }
    f.Kapat();
}

void MuhasebeciBilgileriniOku(TFBMuhasebeci &m, const QString &FirmaKodu, qint32 Yil,
                              const QString &MuhasebeciFirmaKodu)
{
    m = TFBMuhasebeci();
    QString kod = MuhasebeciFirmaKodu;
    bool biliniyor = !kod.isEmpty();
    if (!biliniyor) {
        VOZTablo t;
        // "The first row" is the first one added, not whatever order the engine happens to return.
        t.IlaveSQL() << u"ORDER BY ID"_s;
        SorguTablosuAc(t, u"PEL_FIRMA_BILGILERI"_s, {u"ID"_s, u"MUHASEBECI_FIRMA_KODU"_s}, {}, FirmaKodu, Yil);
        if (!t.IsEmpty()) {
            t.First();
            kod = KayitMetni(t.FieldByName(u"MUHASEBECI_FIRMA_KODU"_s));
            biliniyor = true;
        }
    }
    if (!biliniyor)
        return;
    m.FirmaKodu = kod;
    if (MetniKirp(kod).isEmpty())
        return;

    VOZTablo t;
    SorguTablosuAc(t, u"PEL_FIRMA_BILGILERI"_s, {}, {}, kod, Yil);
    if (t.IsEmpty())
        return;
    t.First();
    auto s = [&](const char *alan) { return KayitMetni(t.FieldByName(QString::fromLatin1(alan))); };
    m.AdiSoyadi = s("ADI") + u' ' + s("SOYADI");
    m.VergiDairesi = s("VERGI_DAIRESI");
    m.VergiNo = s("VERGI_KIMLIK_NO");
    m.BuroTescilNo = s("SMMM_BURO_TESCIL_NO");
    m.OdaNo = s("ESNAF_ODA_SIC_NO");
    m.KaseNo = s("SMMM_KASE_NO");
    m.TCKimlikNo = s("KIMLIK_TC_KIMLIK_NO");
    m.ePosta = s("E_POSTA");
    m.Tur = DegeriTamsayiyaCevir(t.FieldByName(u"SMMM_MUHASEBECI_TURU"_s));
    TelefonNoAlanVeNumarayaBol(s("IS_TELEFONU1"), m.TelefonNo.Ulke, m.TelefonNo.Alan, m.TelefonNo.No);
    m.Kaynak = TFBMuhasebeci::kyMuhasebeciFirma;
}

TFBMuhasebeci DuzenleyenBilgileriniOku(const QString &FirmaKodu, qint32 Yil)
{
    TFBMuhasebeci m;
    // without a code the table would not be scoped to one firm
    if (MetniKirp(FirmaKodu).isEmpty())
        return m;
    VOZTablo t;
    t.IlaveSQL() << u"ORDER BY ID"_s;
    SorguTablosuAc(t, u"PEL_FIRMA_BILGILERI"_s,
                   {u"ID"_s, u"MUHASEBECI_FIRMA_KODU"_s, u"SMMM_MUHASEBECI_TURU"_s, u"SMMM_ADI_SOYADI"_s,
                    u"SMMM_VERGI_DAIRESI"_s, u"SMMM_VERGI_KIMLIK_NO"_s, u"SMMM_TC_KIMLIK_NO"_s, u"SMMM_ODA_SIC_NO"_s,
                    u"SMMM_BURO_TESCIL_NO"_s, u"SMMM_KASE_NO"_s, u"SMMM_EPOSTA"_s, u"SMMM_TELEFON"_s},
                   {}, FirmaKodu, Yil);
    if (t.IsEmpty())
        return m;
    t.First();
    auto s = [&](const char *alan) { return MetniKirp(KayitMetni(t.FieldByName(QString::fromLatin1(alan)))); };
    const QString kod = KayitMetni(t.FieldByName(u"MUHASEBECI_FIRMA_KODU"_s));
    if (!MetniKirp(kod).isEmpty()) {
        MuhasebeciBilgileriniOku(m, FirmaKodu, Yil, kod);
        if (!MetniKirp(m.AdiSoyadi).isEmpty())
            return m;
    }
    // the firm's own accountant section, as the firm record's screen keeps it
    if (!s("SMMM_ADI_SOYADI").isEmpty() || !s("SMMM_VERGI_KIMLIK_NO").isEmpty() || !s("SMMM_TC_KIMLIK_NO").isEmpty()) {
        m = TFBMuhasebeci();
        m.FirmaKodu = kod;
        m.Tur = DegeriTamsayiyaCevir(t.FieldByName(u"SMMM_MUHASEBECI_TURU"_s));
        m.AdiSoyadi = s("SMMM_ADI_SOYADI");
        m.VergiDairesi = s("SMMM_VERGI_DAIRESI");
        m.VergiNo = s("SMMM_VERGI_KIMLIK_NO");
        m.TCKimlikNo = s("SMMM_TC_KIMLIK_NO");
        m.OdaNo = s("SMMM_ODA_SIC_NO");
        m.BuroTescilNo = s("SMMM_BURO_TESCIL_NO");
        m.KaseNo = s("SMMM_KASE_NO");
        m.ePosta = s("SMMM_EPOSTA");
        TelefonNoAlanVeNumarayaBol(s("SMMM_TELEFON"), m.TelefonNo.Ulke, m.TelefonNo.Alan, m.TelefonNo.No);
        m.Kaynak = TFBMuhasebeci::kySMMMBolumu;
        return m;
    }
    if (kod.isEmpty())
        MuhasebeciBilgileriniOku(m, QString(), Yil, QString());
    else
        m.FirmaKodu = kod;
    return m;
}

} // namespace FirmaSubeBilgileri

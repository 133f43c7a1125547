#include "components/rapor/merkez/RaporMerkeziVerileri.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/Sifreleme.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/merkez/Servisler.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "firms/firma/Araclar.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

enum TKaynak { kDeger, kTarihMetni, kMetin, kMuhasebeci, kHesaplanan, kParolaGib, kParolaEBildirge };

struct TAlan
{
    const char *Ad;
    TFieldType Tur;
    int Boy;
    const char *Sutun;
    TKaynak Kaynak;
};

const TAlan kFirmaAlanlari[] = {
#include "components/rapor/merkez/FirmaBilgiAlanlari.inc"
};

const TAlan kOrtakAlanlari[] = {
#include "components/rapor/merkez/OrtakAlanlari.inc"
};

const char *const kFirmaBilgileri = "Firma_Bilgileri";

// A manager's group of five fields; the second to fourth carry "_2".."_4".
QString yetkiliAlani(const char *ad, int no)
{
    return no == 1 ? QString::fromLatin1(ad) : QString::fromLatin1(ad) + u'_' + QString::number(no);
}

TAlanTanimlari tanimlar(const TAlan *alanlar, size_t adet)
{
    TAlanTanimlari t;
    for (size_t i = 0; i < adet; ++i)
        t.push_back({QString::fromLatin1(alanlar[i].Ad), alanlar[i].Tur, alanlar[i].Boy});
    return t;
}

TAlanTanimlari yapilar(const QString &ad)
{
    const auto s = [](const char *a, int boy) { return TAlanTanimi{QString::fromLatin1(a), ftString, boy}; };
    const auto t = [](const char *a, TFieldType tur) { return TAlanTanimi{QString::fromLatin1(a), tur, 0}; };
    if (ad == u"Firma_Listesi"_s)
        return {s("Kod", 8),
                s("Firma_Adi", 70),
                t("Modul_Muhasebe", ftBoolean),
                t("Modul_Isletme", ftBoolean),
                t("Modul_SMeslek", ftBoolean),
                t("Modul_Personel", ftBoolean),
                t("Modul_SabitKiymet", ftBoolean),
                t("Modul_YazarKasa", ftBoolean),
                t("Modul_VergiTakibi", ftBoolean),
                t("Modul_MuhUcret", ftBoolean),
                t("Calisma_Yili", ftInteger)};
    if (ad == u"Muh_Fis_Listesi"_s)
        return {s("Kod", 8),       t("Tarih", ftDate), t("Fis_No", ftFloat),
                s("Fis_Tipi", 10), s("Aciklama", 35),  t("Toplam", ftCurrency)};
    if (ad == u"Muh_Fis_Kayitlari"_s)
        return {s("Kod", 8),
                t("Fis_Tarihi", ftDate),
                t("Fis_No", ftFloat),
                t("Fis_Tipi", ftSmallint),
                s("Hesap_Kodu", 20),
                t("Tarih", ftDate),
                s("Belge_No", 11),
                s("Vergi_TC_No", 11),
                s("Aciklama", 50),
                t("Uzun_Aciklama", ftMemo),
                s("Urun_Doviz_Kodu", 20),
                t("Miktar", ftFloat),
                t("Borc", ftCurrency),
                t("Alacak", ftCurrency),
                t("Orjinal_Sira", ftInteger),
                s("Hesap_Yonu", 1),
                t("Gurup", ftBoolean)};
    if (ad == QLatin1String(kFirmaBilgileri))
        return tanimlar(kFirmaAlanlari, std::size(kFirmaAlanlari));
    if (ad == u"Muh_Hesap_Plani"_s)
        return {s("Kod", 8), s("Hesap_Kodu", 20), t("Hesap_Adi", ftMemo), t("Hesap_Turu", ftSmallint),
                t("Seviye", ftSmallint)};
    if (ad == u"DefterBilgileri"_s)
        return {s("DefterCinsi", 50), s("TasdikMakami", 100), t("TasdikTarihi", ftDate), s("YevmiyeNo", 20),
                t("Yil", ftInteger)};
    if (ad == u"IslHesapOzeti"_s)
        return {s("Kod", 8),
                t("Kar", ftCurrency),
                t("Zarar", ftCurrency),
                s("Firma_Adi", 150),
                s("Tabela_Adi", 150),
                s("Vergi_Dairesi", 40),
                s("Vergi_TC_No", 11),
                t("Ise_Baslama_Tarihi", ftDate),
                t("Isi_Birakma_Tarihi", ftDate)};
    if (ad == u"Ortaklar"_s)
        return tanimlar(kOrtakAlanlari, std::size(kOrtakAlanlari));
    // FirmaYetkili: four managers of five fields each.
    TAlanTanimlari y;
    for (int no = 1; no <= 4; ++no) {
        y.push_back({yetkiliAlani("Adi_Soyadi", no), ftString, 100});
        y.push_back({yetkiliAlani("VergiTcNo", no), ftString, 11});
        y.push_back({yetkiliAlani("CepTelefonu", no), ftString, no == 1 ? 20 : 11});
        y.push_back({yetkiliAlani("EvTelefonu", no), ftString, 20});
        y.push_back({yetkiliAlani("IkametgahAdresi", no), ftString, 150});
    }
    return y;
}

// The rows of a firm's table for the year, every column.
void tabloAc(VOZTablo &t, const QString &tablo, const QString &firmaKodu, int yil)
{
    SorguTablosuAc(t, tablo, {}, {}, firmaKodu, yil);
}

QVariant sutun(const VOZTablo &t, const char *ad)
{
    const QString s = QString::fromLatin1(ad);
    return t.FieldIndex(s) >= 0 ? t.FieldByName(s) : QVariant();
}

QString metin(const VOZTablo &t, const char *ad)
{
    return DegerdenMetin(sutun(t, ad));
}

// A date column as the text of the short date format; an unset date as empty text.
QString tarihMetni(const QVariant &v)
{
    const QDate d = v.toDate();
    if (v.isNull() || !d.isValid() || d == SifirTarih())
        return QString();
    return d.toString(u"dd.MM.yyyy"_s);
}

QString ikiParca(const QString &a, const QString &b)
{
    return a.trimmed() + u' ' + b.trimmed();
}

// The value fitted to the field: a text cut to the field's size, a number or date as it is.
void ata(TBellekTablosu &t, const QString &alan, const QVariant &deger)
{
    if (deger.isNull())
        return;
    t.SetFieldValue(alan, deger);
}

} // namespace

bool RaporYetkisiVar(const QString &YetkiAdi)
{
    const auto &yetkiDegeri = RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi;
    if (!yetkiDegeri)
        return false;
    const QVariant d = yetkiDegeri(YetkiAdi);
    if (d.isNull())
        return false;
    if (d.typeId() == QMetaType::Bool)
        return d.toBool();
    const QString s = d.toString().trimmed();
    return s.startsWith(u'1') || s.compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

QString MukellefKunye(bool Sirket, const QString &VergiKimlikNo, const QString &TCKimlikNo)
{
    if (Sirket)
        return u"Dairenizin "_s + VergiKimlikNo + u" Vergi Kimlik Numaralı Kurumlar Vergisi Mükellefiyiz."_s;
    return u"Dairenizin "_s + TCKimlikNo + u" T.C. Kimlik Numaralı Gelir Vergisi Mükellefiyim."_s;
}

QString VergiTCNo(bool Sirket, const QString &VergiKimlikNo, const QString &TCKimlikNo)
{
    if (Sirket)
        return VergiKimlikNo;
    return TCKimlikNo.size() >= 6 ? TCKimlikNo : VergiKimlikNo;
}

bool TasarimVeriSetiKullaniyor(const Rapor::TRaporTasarimi &Tasarim, const QString &KullaniciAdi)
{
    const QString alanOneki = KullaniciAdi + u'.';
    for (const Rapor::TTasarimSayfasi &sayfa : Tasarim.Sayfalar)
        for (const Rapor::TBant &bant : sayfa.Bantlar) {
            if (bant.VeriSeti.compare(KullaniciAdi, Qt::CaseInsensitive) == 0)
                return true;
            for (const Rapor::TTasarimNesnesi &n : bant.Nesneler)
                if (n.Metin.contains(alanOneki, Qt::CaseInsensitive))
                    return true;
        }
    return false;
}

TRaporMerkeziVerileri::TRaporMerkeziVerileri(QObject *parent) : QObject(parent)
{
    for (const QString &ad : VeriSetiAdlari()) {
        TVeriSetiKaydi k;
        k.Ad = ad;
        k.Tablo = std::make_unique<TBellekTablosu>();
        k.Tablo->setObjectName(ad);
        k.Tablo->SetFieldDefs(yapilar(ad));
        if (ad == u"Muh_Fis_Kayitlari"_s)
            k.Tablo->SetIndexFieldNames(u"Fis_Tarihi;Fis_No;Hesap_Yonu;Hesap_Kodu;Orjinal_Sira"_s);
        k.Tablo->Open();
        k.VeriSeti = std::make_unique<Rapor::TBellekVeriSeti>(k.Tablo.get(), ad);
        fVeriSetleri.push_back(std::move(k));
    }
}

TRaporMerkeziVerileri::~TRaporMerkeziVerileri() = default;

const QStringList &TRaporMerkeziVerileri::VeriSetiAdlari()
{
    static const QStringList adlar{u"Muh_Fis_Listesi"_s, u"Muh_Fis_Kayitlari"_s, u"DefterBilgileri"_s,
                                   u"Muh_Hesap_Plani"_s, u"Firma_Listesi"_s,     QString::fromLatin1(kFirmaBilgileri),
                                   u"Ortaklar"_s,        u"FirmaYetkili"_s,      u"IslHesapOzeti"_s};
    return adlar;
}

TBellekTablosu *TRaporMerkeziVerileri::Tablo(const QString &KullaniciAdi) const
{
    for (const TVeriSetiKaydi &k : fVeriSetleri)
        if (k.Ad == KullaniciAdi)
            return k.Tablo.get();
    return nullptr;
}

Rapor::TBellekVeriSeti *TRaporMerkeziVerileri::VeriSeti(const QString &KullaniciAdi) const
{
    for (const TVeriSetiKaydi &k : fVeriSetleri)
        if (k.Ad == KullaniciAdi)
            return k.VeriSeti.get();
    return nullptr;
}

void TRaporMerkeziVerileri::DataSetleriBagla(Rapor::TfrxcxReport &Rapor)
{
    Rapor.BagliDataSetleriKaldir();
    for (const TVeriSetiKaydi &k : fVeriSetleri) {
        k.VeriSeti->SetEnabled(true);
        Rapor.DataSetBagla(k.VeriSeti.get());
    }
}

void TRaporMerkeziVerileri::Bosalt()
{
    for (const TVeriSetiKaydi &k : fVeriSetleri) {
        if (!k.Tablo->Active())
            k.Tablo->Open();
        k.Tablo->KayitlariSil();
    }
}

bool TRaporMerkeziVerileri::FirmaVerileriniHazirla(const Rapor::TRaporTasarimi &Tasarim, const QString &FirmaKodu,
                                                   int Yil, const QDate &DonemSonu)
{
    firmaVerileriniDoldur(Tasarim, FirmaKodu, Yil, DonemSonu);
    // The body of a page is its master bands; a text's field is a look-up beside it (the firm's title over a
    // chart the firm does not keep is not a report of the firm).
    bool bantVar = false, satirVar = false;
    for (const Rapor::TTasarimSayfasi &sayfa : Tasarim.Sayfalar)
        for (const Rapor::TBant &bant : sayfa.Bantlar)
            for (const TVeriSetiKaydi &k : fVeriSetleri)
                if (bant.Tur == Rapor::TBantTuru::AnaVeri &&
                    bant.VeriSeti.compare(k.Ad, Qt::CaseInsensitive) == 0) {
                    bantVar = true;
                    satirVar = satirVar || k.Tablo->RecordCount() > 0;
                }
    if (bantVar)
        return satirVar;
    bool kullanilan = false;
    for (const TVeriSetiKaydi &k : fVeriSetleri)
        if (TasarimVeriSetiKullaniyor(Tasarim, k.Ad)) {
            kullanilan = true;
            if (k.Tablo->RecordCount() > 0)
                return true;
        }
    return !kullanilan;
}

void TRaporMerkeziVerileri::firmaVerileriniDoldur(const Rapor::TRaporTasarimi &Tasarim, const QString &FirmaKodu,
                                                  int Yil, const QDate &DonemSonu)
{
    // Each run sees only the rows of its own firm: the tables are emptied before they are filled again.
    Bosalt();
    const auto kullanir = [&Tasarim](const char *ad) {
        return TasarimVeriSetiKullaniyor(Tasarim, QString::fromLatin1(ad));
    };
    // The firm list is that of the working year, whichever year the firms are printed for.
    if (kullanir("Firma_Listesi"))
        FirmaListesiDataSetiniDoldur(Firma.Yil > 0 ? int(Firma.Yil) : Yil);
    const QString kod = FirmaKodu.trimmed();
    if (kod.isEmpty())
        return;
    if (kullanir(kFirmaBilgileri)) {
        FirmaBilgileriniDoldur(kod, Yil);
        OrtaklariDoldur(kod, Yil);
    }
    if (kullanir("Muh_Hesap_Plani"))
        HesapPlaniniDoldur(kod, Yil);
    if (kullanir("DefterBilgileri"))
        DefterBilgileriniDoldur(kod, Yil);
    if (kullanir("Muh_Fis_Listesi"))
        FisListesiniDoldur(kod, Yil);
    if (kullanir("Muh_Fis_Kayitlari"))
        FisKayitlariniDoldur(kod, Yil);
    if (kullanir("IslHesapOzeti"))
        IsletmeHesapOzetiniDoldur(kod, Yil, DonemSonu);
}

void TRaporMerkeziVerileri::FirmaListesiDataSetiniDoldur(int Yil)
{
    TBellekTablosu &t = *Tablo(u"Firma_Listesi"_s);
    t.DisableControls();
    auto r = FirmaListesiSorgusu(Yil, 0);
    for (r->First(); !r->Eof(); r->Next()) {
        const auto bayrak = [&r](const char *ad) { return MantiksalDegerOku(r->FieldByName(QString::fromLatin1(ad))); };
        t.Append();
        t.SetFieldValue(u"Kod"_s, DegerdenMetin(r->FieldByName(u"FIRMA_KODU"_s)));
        t.SetFieldValue(u"Firma_Adi"_s, DegerdenMetin(r->FieldByName(u"LISTE_ADI"_s)));
        t.SetFieldValue(u"Calisma_Yili"_s, Yil);
        t.SetFieldValue(u"Modul_Muhasebe"_s, bayrak("MODUL_MUHASEBE"));
        t.SetFieldValue(u"Modul_Isletme"_s, bayrak("MODUL_ISLETME"));
        t.SetFieldValue(u"Modul_SMeslek"_s, bayrak("MODUL_SERBEST_MESLEK"));
        t.SetFieldValue(u"Modul_SabitKiymet"_s, bayrak("MODUL_SABIT_KIYMET"));
        t.SetFieldValue(u"Modul_Personel"_s, bayrak("MODUL_PERSONEL"));
        t.SetFieldValue(u"Modul_YazarKasa"_s, bayrak("MODUL_YAZARKASA"));
        t.SetFieldValue(u"Modul_VergiTakibi"_s, bayrak("MODUL_VERGITAKIBI"));
        t.SetFieldValue(u"Modul_MuhUcret"_s, true);
        t.Post();
    }
    t.EnableControls();
}

void TRaporMerkeziVerileri::FirmaBilgileriniDoldur(const QString &FirmaKodu, int Yil)
{
    TBellekTablosu &t = *Tablo(QString::fromLatin1(kFirmaBilgileri));
    if (!t.Active())
        t.Open();
    t.DisableControls();
    VOZTablo f;
    tabloAc(f, u"PEL_FIRMA_BILGILERI"_s, FirmaKodu, Yil);
    const bool gib = RaporYetkisiVar(u"Parola_Gib"_s);
    const bool eBildirge = RaporYetkisiVar(u"Parola_EBildirge"_s);
    for (f.First(); !f.Eof(); f.Next()) {
        // The accountant's own firm record of the same year, when the client names one.
        const QString muhasebeciKodu = metin(f, "MUHASEBECI_FIRMA_KODU");
        VOZTablo m;
        bool muhasebeciVar = false;
        if (!muhasebeciKodu.trimmed().isEmpty()) {
            tabloAc(m, u"PEL_FIRMA_BILGILERI"_s, muhasebeciKodu.trimmed(), Yil);
            muhasebeciVar = !m.IsEmpty();
            if (muhasebeciVar)
                m.First();
        }
        const bool sirket = MantiksalDegerOku(sutun(f, "SIRKET"));
        const QString vkn = metin(f, "VERGI_KIMLIK_NO"), tckn = metin(f, "KIMLIK_TC_KIMLIK_NO");
        const QString adSoyad = ikiParca(metin(f, "ADI"), metin(f, "SOYADI"));
        t.Append();
        for (const TAlan &a : kFirmaAlanlari) {
            const QString ad = QString::fromLatin1(a.Ad);
            switch (a.Kaynak) {
            case kDeger:
                ata(t, ad, sutun(f, a.Sutun));
                break;
            case kTarihMetni:
                ata(t, ad, tarihMetni(sutun(f, a.Sutun)));
                break;
            case kMetin:
                ata(t, ad,
                    sutun(f, a.Sutun).typeId() == QMetaType::QDate ? tarihMetni(sutun(f, a.Sutun)) : metin(f, a.Sutun));
                break;
            case kMuhasebeci:
                if (muhasebeciVar)
                    ata(t, ad, sutun(m, a.Sutun));
                break;
            case kParolaGib:
            case kParolaEBildirge:
                // Stored sealed; opened only here, for a user who may see it, and only for the printout.
                if (a.Kaynak == kParolaGib ? gib : eBildirge)
                    ata(t, ad, GizliMetinCoz(metin(f, a.Sutun)));
                break;
            case kHesaplanan:
                break;
            }
        }
        t.SetFieldValue(u"Kod"_s, FirmaKodu);
        t.SetFieldValue(u"FirmaKodu"_s, FirmaKodu);
        t.SetFieldValue(u"Tam_Adi"_s, adSoyad);
        t.SetFieldValue(u"AdiSoyadiUnvani"_s, adSoyad.trimmed());
        t.SetFieldValue(u"FirmaKisaAdi"_s, IlkUcKelime(adSoyad));
        t.SetFieldValue(u"MukellefKunye"_s, MukellefKunye(sirket, vkn, tckn));
        t.SetFieldValue(u"Vergi_TC_No"_s, VergiTCNo(sirket, vkn, tckn));
        t.SetFieldValue(u"IsyeriTamAdresi"_s,
                        AdresBirlestir(metin(f, "IS_MAHALLE"), metin(f, "IS_CADDE_SOKAK"), metin(f, "IS_KAPI_NO"),
                                       metin(f, "IS_DAIRE_NO"), metin(f, "IS_ILCE"), metin(f, "IS_IL"),
                                       metin(f, "IS_POSTA_KODU")));
        t.SetFieldValue(u"IkametgahTamAdresi"_s,
                        AdresBirlestir(metin(f, "IKAMETGAH_MAHALLE"), metin(f, "IKAMETGAH_CADDE_SOKAK"),
                                       metin(f, "IKAMETGAH_KAPI_NO"), metin(f, "IKAMETGAH_DAIRE_NO"),
                                       metin(f, "IKAMETGAH_ILCE"), metin(f, "IKAMETGAH_IL"),
                                       metin(f, "IKAMETGAH_POSTA_KODU")));
        t.SetFieldValue(u"SMMMFirmaKodu"_s, muhasebeciKodu);
        if (muhasebeciVar) {
            t.SetFieldValue(u"SMMMUnvani"_s, UnvanKisaltmasi(sutun(m, "SMMM_MUHASEBECI_TURU").toInt()));
            t.SetFieldValue(u"SMMMAdiSoyadi"_s, metin(m, "ADI") + u' ' + metin(m, "SOYADI"));
            t.SetFieldValue(u"SMMMAdres1"_s, metin(m, "IS_MAHALLE") + u' ' + metin(m, "IS_CADDE_SOKAK"));
            t.SetFieldValue(u"SMMMAdres2"_s, QStringList{metin(m, "IS_KAPI_NO"), metin(m, "IS_DAIRE_NO"),
                                                         metin(m, "IS_ILCE"), metin(m, "IS_IL")}
                                                 .join(u' '));
        }
        t.Post();
    }
    t.EnableControls();
}

void TRaporMerkeziVerileri::OrtaklariDoldur(const QString &FirmaKodu, int Yil)
{
    TBellekTablosu &o = *Tablo(u"Ortaklar"_s);
    TBellekTablosu &y = *Tablo(u"FirmaYetkili"_s);
    o.Close();
    o.Open();
    y.Close();
    y.Open();
    o.DisableControls();
    VOZTablo f;
    tabloAc(f, u"PEL_ORTAKLAR"_s, FirmaKodu, Yil);
    for (f.First(); !f.Eof(); f.Next()) {
        o.Append();
        for (const TAlan &a : kOrtakAlanlari) {
            const QVariant v = sutun(f, a.Sutun);
            ata(o, QString::fromLatin1(a.Ad), a.Kaynak == kTarihMetni ? QVariant(tarihMetni(v)) : v);
        }
        o.Post();
    }
    o.EnableControls();
    if (o.IsEmpty())
        return;
    y.Append();
    int no = 0;
    for (int i = 0; i < o.RecordCount() && no < 4; ++i) {
        const auto deger = [&o, i](const char *ad) { return o.Kayit(i).at(o.FieldIndex(QString::fromLatin1(ad))); };
        if (!deger("Mudur").toBool())
            continue;
        ++no;
        const auto m = [&deger](const char *ad) { return DegerdenMetin(deger(ad)); };
        y.SetFieldValue(yetkiliAlani("Adi_Soyadi", no), m("Adi") + u' ' + m("Soyadi"));
        y.SetFieldValue(yetkiliAlani("VergiTcNo", no), m("Kimlik_Tc_No"));
        y.SetFieldValue(yetkiliAlani("CepTelefonu", no), m("Cep_Telefonu"));
        y.SetFieldValue(yetkiliAlani("EvTelefonu", no), m("Ev_Telefonu"));
        y.SetFieldValue(yetkiliAlani("IkametgahAdresi", no),
                        m("Ikametgah_1") + u' ' + m("Ikametgah_2") + u' ' + m("Ikametgah_3"));
    }
    y.Post();
}

void TRaporMerkeziVerileri::HesapPlaniniDoldur(const QString &FirmaKodu, int Yil)
{
    TBellekTablosu &t = *Tablo(u"Muh_Hesap_Plani"_s);
    t.DisableControls();
    VOZTablo f;
    tabloAc(f, u"PEL_MUH_HESAP_PLANI"_s, FirmaKodu, Yil);
    const int ilk = t.RecordCount();
    for (f.First(); !f.Eof(); f.Next()) {
        const QString kod = metin(f, "HESAP_KODU");
        int seviye = 0;
        for (const QString &p : kod.split(u' '))
            seviye += p.trimmed().isEmpty() ? 0 : 1;
        t.AppendRecord({FirmaKodu, kod, metin(f, "HESAP_ADI"), QVariant(), seviye});
    }
    // An account followed by one of its sub-accounts is a group account.
    QString sonraki;
    for (int i = t.RecordCount() - 1; i >= ilk; --i) {
        t.SetRecNo(i + 1);
        const QString kod = t.FieldByName(u"Hesap_Kodu"_s).toString();
        const QString onek = kod + u' ';
        if (sonraki.left(onek.size()) == onek) {
            t.Edit();
            t.SetFieldValue(u"Hesap_Turu"_s, kod.size() > 4 ? 2 : 1);
            t.Post();
        }
        sonraki = kod;
    }
    t.EnableControls();
}

void TRaporMerkeziVerileri::DefterBilgileriniDoldur(const QString &FirmaKodu, int Yil)
{
    TBellekTablosu &t = *Tablo(u"DefterBilgileri"_s);
    t.DisableControls();
    VOZTablo f;
    tabloAc(f, u"PEL_ONAYLI_DEFTERLER"_s, FirmaKodu, Yil);
    for (f.First(); !f.Eof(); f.Next())
        t.AppendRecord(
            {metin(f, "CINSI"), metin(f, "TASDIK_MAKAMI"), sutun(f, "TASDIK_TARIHI"), metin(f, "YEVMIYE_NO"), Yil});
    t.EnableControls();
}

void TRaporMerkeziVerileri::FisListesiniDoldur(const QString &FirmaKodu, int Yil)
{
    static const char *const kTurler[] = {"MAHSUP", "TAHSİL", "TEDİYE", "AÇILIŞ", "KAPANIŞ", "TANIMSIZ"};
    TBellekTablosu &t = *Tablo(u"Muh_Fis_Listesi"_s);
    t.DisableControls();
    VOZTablo f;
    tabloAc(f, u"PEL_MUH_FIS_LISTESI"_s, FirmaKodu, Yil);
    for (f.First(); !f.Eof(); f.Next()) {
        // Kinds beyond the table's are undefined ones.
        const int tur = std::clamp(sutun(f, "FIS_TURU").toInt(), 0, 5);
        t.AppendRecord({FirmaKodu, sutun(f, "TARIH"), sutun(f, "FIS_NO"),
                        TurkceBasHarfleriBuyut(QString::fromUtf8(kTurler[tur])), metin(f, "ACIKLAMA"),
                        sutun(f, "FIS_TOPLAMI")});
    }
    t.EnableControls();
}

void TRaporMerkeziVerileri::FisKayitlariniDoldur(const QString &FirmaKodu, int Yil)
{
    TBellekTablosu &t = *Tablo(u"Muh_Fis_Kayitlari"_s);
    t.DisableControls();
    VOZTablo f;
    tabloAc(f, u"PEL_MUH_FIS"_s, FirmaKodu, Yil);
    for (f.First(); !f.Eof(); f.Next()) {
        const QString aciklama = metin(f, "ACIKLAMA");
        TGelismisAciklama g;
        GelismisAciklamaAyristir(aciklama, g);
        const QVariant borc = sutun(f, "BORC");
        t.AppendRecord({FirmaKodu, sutun(f, "TARIH"), sutun(f, "FIS_NO"), sutun(f, "FIS_TIPI"), metin(f, "HESAP_KODU"),
                        g.Tarih.isValid() ? QVariant(g.Tarih) : QVariant(), g.EvrakNo, metin(f, "VERGI_TC_NO"),
                        g.Aciklama, aciklama, metin(f, "URUN_KODU"), sutun(f, "MIKTAR"), borc, sutun(f, "ALACAK"), 0,
                        VariantReeleCevir(borc) > 0 ? u"0"_s : u"1"_s, false});
    }
    t.EnableControls();
}

void TRaporMerkeziVerileri::IsletmeHesapOzetiniDoldur(const QString &FirmaKodu, int Yil, const QDate &DonemSonu)
{
    TBellekTablosu &t = *Tablo(u"IslHesapOzeti"_s);
    Currency kar, zarar;
    if (const auto &ozet = RaporMerkeziServisleri().IsletmeHesapOzetiKancasi)
        ozet(FirmaKodu, Yil, DonemSonu, kar, zarar);
    VOZTablo f;
    tabloAc(f, u"PEL_FIRMA_BILGILERI"_s, FirmaKodu, Yil);
    t.Append();
    t.SetFieldValue(u"Kod"_s, FirmaKodu);
    t.SetFieldValue(u"Kar"_s, QVariant::fromValue(kar));
    t.SetFieldValue(u"Zarar"_s, QVariant::fromValue(zarar));
    if (!f.IsEmpty()) {
        f.First();
        const bool sirket = MantiksalDegerOku(sutun(f, "SIRKET"));
        t.SetFieldValue(u"Firma_Adi"_s, ikiParca(metin(f, "ADI"), metin(f, "SOYADI")));
        t.SetFieldValue(u"Tabela_Adi"_s, metin(f, "UNVANI"));
        t.SetFieldValue(u"Vergi_Dairesi"_s, metin(f, "VERGI_DAIRESI"));
        t.SetFieldValue(u"Vergi_TC_No"_s,
                        VergiTCNo(sirket, metin(f, "VERGI_KIMLIK_NO"), metin(f, "KIMLIK_TC_KIMLIK_NO")));
        ata(t, u"Ise_Baslama_Tarihi"_s, sutun(f, "SSK_ISE_BAS_TARIHI"));
        ata(t, u"Isi_Birakma_Tarihi"_s, sutun(f, "SSK_ISI_TERK_TARIHI"));
    }
    t.Post();
}

QString TRaporMerkeziVerileri::MuhHesapAdiBul(const QString &HesapKodu) const
{
    const TBellekTablosu *t = Tablo(u"Muh_Hesap_Plani"_s);
    if (!t || !t->Active())
        return QString();
    return DegerdenMetin(t->Lookup(u"Hesap_Kodu"_s, HesapKodu.trimmed(), u"Hesap_Adi"_s));
}

QString TRaporMerkeziVerileri::HesapKoduGirintisi(const QString &HesapKodu, const QString &Girinti)
{
    return Girinti.repeated(HesapKodu.trimmed().count(u' '));
}

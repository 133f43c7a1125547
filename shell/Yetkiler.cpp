#include "shell/Yetkiler.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include <QAction>
#include <QSet>

#include <functional>

namespace Yetki {

std::unique_ptr<TYetkiler> GlobalYetkiler;
quint64 KullanilabilirModuller = 0;

namespace {

const QString kGenelYetki = QStringLiteral("Program_Genel_Yetkisi");

// Only A-Z are folded, so "GÜV" never meets "güv".
QString adAnahtari(const QString &ad)
{
    QString s = ad;
    for (QChar &c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return s;
}

// "&&" stays one "&", a single "&" is dropped.
QString hizlandiricisiz(const QString &metin)
{
    QString s;
    for (int i = 0; i < metin.size(); ++i) {
        if (metin[i] == u'&') {
            if (i + 1 < metin.size() && metin[i + 1] == u'&') {
                s += u'&';
                ++i;
            }
            continue;
        }
        s += metin[i];
    }
    return s;
}

TYetkiOgesi *listedeBul(const TYetkiListesi &liste, const QString &anahtar)
{
    for (int i = 0; i < liste.Count(); ++i) {
        TYetkiOgesi *o = liste.Items(i);
        if (adAnahtari(o->YetkiAdi()) == anahtar)
            return o;
        if (TYetkiOgesi *alt = listedeBul(o->AltOgeler(), anahtar))
            return alt;
    }
    return nullptr;
}

// The five fields of a screen-right text; a missing or unreadable character is eydYok.
TEkranYetkiDegerleri metindenDegerler(const QVariant &deger)
{
    TEkranYetkiDegerleri d;
    const QString metin = DegerdenMetin(deger);
    for (int i = 0; i < 5; ++i) {
        const qint32 v = i < metin.size() ? MetniTamsayiyaCevir(metin.mid(i, 1)) : 0;
        d.Alan(i) = (v == 1 || v == 2) ? TEkranYetkisiDegeri(v) : eydYok;
    }
    return d;
}

TEkranYetkiDegerleri kendiDegerleri(const TYetkiOgesi &o)
{
    return o.YetkiTipi() == yetEkranYetkisi ? metindenDegerler(o.Deger()) : TEkranYetkiDegerleri{};
}

bool altErisimAcar(const TYetkiOgesi &o)
{
    const TYetkiListesi &alt = o.AltOgeler();
    for (int i = 0; i < alt.Count(); ++i) {
        const TYetkiOgesi &c = *alt.Items(i);
        if (c.YetkiTipi() != yetEkranYetkisi)
            continue;
        if (kendiDegerleri(c).Erisim == eydVar || altErisimAcar(c))
            return true;
    }
    return false;
}

void listeDegerleriniSifirla(TYetkiListesi &liste)
{
    for (int i = 0; i < liste.Count(); ++i) {
        TYetkiOgesi *o = liste.Items(i);
        o->DegeriSil();
        listeDegerleriniSifirla(o->AltOgeler());
    }
}

// Screen rights and yes/no rights (headings that hold a yes included) become no; the other value rights have no
// "no" value and stay unset.
void listeYetkileriniKaldir(TYetkiListesi &liste)
{
    for (int i = 0; i < liste.Count(); ++i) {
        TYetkiOgesi *o = liste.Items(i);
        if (o->YetkiTipi() == yetEkranYetkisi)
            o->setDeger(QStringLiteral("00000"));
        else if (o->YetkiTipi() == yetCheckBox || (o->YetkiTipi() == yetKategori && !o->DefaultDeger().isNull()))
            o->setDeger(false);
        listeYetkileriniKaldir(o->AltOgeler());
    }
}

enum TVarsayilan : quint8 { vNull, vTam, vDevral, vDogru };

struct TKatalogSatiri
{
    int Seviye;
    const char *Ad;
    const char *Aciklama;
    TYetkiEditorTipi Tip;
    TVarsayilan Varsayilan;
    int Modul; // navigator module whose screens come below it; -1 none
};

// The catalogue in tree order; the level gives the parent (the nearest row above of one level less). The last
// column is the navigator module whose screen commands become the row's children: the module numbers of the
// usable-module table below, 611 for the tax office's screens and 191 for those of the home screen.
const TKatalogSatiri kKatalog[] = {
    {0, "Program_Genel_Yetkisi", "GENEL YETKİLENDİRME", yetEkranYetkisi, vTam, -1},
    {1, "Parolalar", "PAROLALAR", yetKategori, vDogru, -1},
    {2, "Parola_Gib", "Gelir İdaresi Parolasını Görsün", yetCheckBox, vDevral, -1},
    {2, "Parola_EBildirge", "E-Bildirge Parolasını Görsün", yetCheckBox, vDevral, -1},
    {2, "Parola_ENoter", "Noterler Birliği Parolasını Görsün", yetCheckBox, vDevral, -1},
    {2, "Parola_EBeyanname", "E-Beyanname Parolasını Görsün", yetCheckBox, vDevral, -1},
    {2, "Parola_SMMMOda", "SMMM Odası Parolasını Görsün", yetCheckBox, vDevral, -1},
    {1, "Bur", "FİRMA YÖNETİMİ", yetEkranYetkisi, vTam, 42},
    {1, "Muh", "MUHASEBE", yetEkranYetkisi, vTam, 43},
    {2, "Muh_FisYetkileri", "Fiş Yetkileri", yetKategori, vNull, -1},
    {3, "Muh_EnYuksekFisTutari", "İşlenebilecek En Yüksek Fiş Tutarı", yetCurrency, vNull, -1},
    {1, "Isl", "İŞLETME/S.MESLEK", yetEkranYetkisi, vTam, 27},
    {1, "Yaz", "YAZAR KASA Z.RAPORLARI", yetEkranYetkisi, vTam, 48},
    {1, "Sab", "SABİT KIYMETLER", yetEkranYetkisi, vTam, 50},
    {1, "Per", "PERSONEL", yetEkranYetkisi, vTam, 49},
    {1, "Ofs", "OFİS YÖNETİMİ", yetEkranYetkisi, vTam, 51},
    {1, "Bey", "BEYANNAMELER", yetEkranYetkisi, vTam, 52},
    {1, "Gib", "GİB", yetEkranYetkisi, vTam, 611},
    {1, "Rap", "RAPOR MERKEZİ", yetEkranYetkisi, vTam, -1},
    {1, "Mik", "MİKTAR TAKİBİ", yetEkranYetkisi, vTam, 54},
    {1, "Ihr", "İHRACAT", yetEkranYetkisi, vTam, 57},
    {1, "Mta", "EK MALİ TABLOLAR VE ANALİZ", yetEkranYetkisi, vTam, 59},
    {1, "Ana", "ANA SAYFA", yetEkranYetkisi, vTam, 191},
    {1, "Güv", "GÜVENLİK YETKİLERİ", yetKategori, vNull, -1},
    {2, "Donem_Kilitleme", "Dönem Kilitleme Ayarına Erişim", yetCheckBox, vDogru, -1},
};

QVariant varsayilanDeger(TVarsayilan v)
{
    switch (v) {
    case vTam:
        return QStringLiteral("11111");
    case vDevral:
        return QStringLiteral("22222");
    case vDogru:
        return true;
    case vNull:
        break;
    }
    return QVariant();
}

using TFirmaModulKosulu = bool (*)(const TFBModuller &);

struct TModulSatiri
{
    int No;
    const char *Yetki;
    TFirmaModulKosulu Kullanir; // null: every firm
};

const TModulSatiri kModuller[] = {
    {42, "Bur", nullptr},
    {43, "Muh", [](const TFBModuller &m) { return m.Muhasebe; }},
    {27, "Isl", [](const TFBModuller &m) { return m.Isletme || m.SMeslek || m.BasitUsul; }},
    {48, "Yaz", [](const TFBModuller &m) { return m.YazarKasa; }},
    {50, "Sab", [](const TFBModuller &m) { return m.SabitKiymet; }},
    {49, "Per", [](const TFBModuller &m) { return m.Personel; }},
    {51, "Ofs", [](const TFBModuller &m) { return m.OfisYonetimi; }},
    {52, "Bey", [](const TFBModuller &m) { return m.Beyannameler; }},
    {53, "Rap", [](const TFBModuller &m) { return m.RaporMerkezi; }},
    {54, "Mik", [](const TFBModuller &m) { return m.Miktarli; }},
    {55, "Dov", [](const TFBModuller &m) { return m.Dovizli; }},
    {56, "Ith", [](const TFBModuller &m) { return m.Ithalat; }},
    {57, "Ihr", [](const TFBModuller &m) { return m.Ihracat; }},
    {58, "Dbs", [](const TFBModuller &m) { return m.DefterBeyan_; }},
    {59, "Mta", [](const TFBModuller &m) { return m.MaliAnaliz; }},
};

// The right of a link's command: its action's name, else the stored action name.
QString baglantiKomutAdi(const TVelnaFormBaglantisi &b)
{
    if (const QAction *a = b.Aksiyon(); a && !a->objectName().isEmpty())
        return a->objectName();
    return b.AksiyonAdi;
}

} // namespace

std::optional<bool> IsaretOku(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.isNull())
        return std::nullopt;
    const QString s = DegerdenMetin(v).trimmed().toLower();
    if (s == u"1" || s == u"true" || s == u"-1")
        return true;
    if (s == u"0" || s == u"false")
        return false;
    return std::nullopt;
}

TEkranYetkisiDegeri &TEkranYetkiDegerleri::Alan(int i)
{
    switch (i) {
    case 0:
        return Erisim;
    case 1:
        return Yeni;
    case 2:
        return Duzenle;
    case 3:
        return Sil;
    default:
        return Yazdir;
    }
}

// ---- TYetkiListesi ----

TYetkiOgesi *TYetkiListesi::Ekle(const QString &YetkiAdi, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                                 const QVariant &DefaultDeger, const QString &)
{
    auto oge = std::make_unique<TYetkiOgesi>(this);
    oge->fYetkiAdi = YetkiAdi;
    oge->fAciklama = Aciklama;
    oge->fYetkiTipi = YetkiTipi;
    oge->fDefaultDeger = DefaultDeger;
    oge->fComboIcerigi.clear();
    fOgeler.push_back(std::move(oge));
    return fOgeler.back().get();
}

TYetkiOgesi *TYetkiListesi::Ekle(const QAction *Action, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                                 const QVariant &DefaultDeger, const QString &ComboIcerigi)
{
    return Ekle(Action ? Action->objectName() : QString(), Aciklama, YetkiTipi, DefaultDeger, ComboIcerigi);
}

// ---- TYetkiOgesi ----

TYetkiOgesi::TYetkiOgesi(TYetkiListesi *liste) : fListe(liste)
{
    if (TYetkiOgesi *ust = UstYetki())
        fUstYetkiAdi = ust->YetkiAdi();
}

TYetkiOgesi *TYetkiOgesi::Ekle(const QString &YetkiAdi, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                               const QVariant &DefaultDeger, const QString &ComboIcerigi)
{
    return fAltOgeler.Ekle(YetkiAdi, Aciklama, YetkiTipi, DefaultDeger, ComboIcerigi);
}

TYetkiOgesi *TYetkiOgesi::Ekle(const QAction *Action, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                               const QVariant &DefaultDeger, const QString &ComboIcerigi)
{
    return fAltOgeler.Ekle(Action, Aciklama, YetkiTipi, DefaultDeger, ComboIcerigi);
}

TYetkiOgesi *TYetkiOgesi::Ekle(const QAction *Action, TYetkiEditorTipi YetkiTipi, const QVariant &DefaultDeger,
                               const QString &ComboIcerigi)
{
    return Ekle(Action, Action ? hizlandiricisiz(Action->text()) : QString(), YetkiTipi, DefaultDeger, ComboIcerigi);
}

void TYetkiOgesi::Assign(const TYetkiOgesi &Source)
{
    if (&Source == this)
        return;
    fYetkiAdi = Source.fYetkiAdi;
    fYetkiTipi = Source.fYetkiTipi;
    fDefaultDeger = Source.fDefaultDeger;
    fDeger = Source.Deger();
    fAciklama = Source.fAciklama;
    fComboIcerigi = Source.fComboIcerigi;
    fAltOgeler.Temizle();
    for (int i = 0; i < Source.fAltOgeler.Count(); ++i) {
        const TYetkiOgesi &k = *Source.fAltOgeler.Items(i);
        TYetkiOgesi *yeni = fAltOgeler.Ekle(k.fYetkiAdi, k.fAciklama, k.fYetkiTipi, k.fDefaultDeger);
        yeni->Assign(k);
        yeni->fDegerAtandi = k.fDegerAtandi;
    }
}

TEkranYetkiDegerleri TYetkiOgesi::EkranYetkiDegerleri(bool UstYetkileriKontrolEt) const
{
    TEkranYetkiDegerleri d = kendiDegerleri(*this);
    if (!UstYetkileriKontrolEt)
        return d;
    if (d.Erisim == eydYok && altErisimAcar(*this))
        d.Erisim = eydVar;
    for (int i = 0; i < 5; ++i) {
        TEkranYetkisiDegeri &alan = d.Alan(i);
        for (const TYetkiOgesi *ust = UstYetki(); alan == eydDevral && ust; ust = ust->UstYetki())
            alan = kendiDegerleri(*ust).Alan(i);
        if (alan == eydDevral)
            alan = eydVar;
    }
    return d;
}

// ---- TYetkiler ----

TYetkiOgesi *TYetkiler::YetkiBul(const QString &YetkiAdi) const
{
    return listedeBul(fYetkiListesi, adAnahtari(YetkiAdi));
}

QString TYetkiler::UstYetkiAdi(const QString &YetkiAdi) const
{
    const TYetkiOgesi *o = YetkiBul(YetkiAdi);
    return o ? o->UstYetkiAdi() : QString();
}

QVariant TYetkiler::YetkiDegeri(const QString &YetkiAdi) const
{
    const TYetkiOgesi *o = YetkiBul(YetkiAdi);
    const bool degerYetkisi = o && o->YetkiTipi() != yetEkranYetkisi;
    while (o) {
        const QVariant d = o->Deger();
        if (!d.isNull())
            return d;
        o = o->UstYetkiAdi().isEmpty() ? nullptr : YetkiBul(o->UstYetkiAdi());
        if (o && degerYetkisi && o->YetkiTipi() == yetEkranYetkisi)
            return QVariant();
    }
    return QVariant();
}

bool TYetkiler::YetkiVar(const QString &YetkiAdi) const
{
    for (const TYetkiOgesi *o = YetkiBul(YetkiAdi); o && o->YetkiTipi() != yetEkranYetkisi; o = o->UstYetki())
        if (const std::optional<bool> e = IsaretOku(o->Deger()))
            return *e;
    return false;
}

std::optional<double> TYetkiler::YetkiTutari(const QString &YetkiAdi) const
{
    const QVariant d = YetkiDegeri(YetkiAdi);
    if (d.isNull())
        return std::nullopt;
    if (d.typeId() == QMetaType::QString) {
        const QString s = d.toString().trimmed();
        if (s.isEmpty())
            return std::nullopt;
        return MetniReeleCevir(s);
    }
    return d.toDouble();
}

void TYetkiler::DegerleriSifirla()
{
    listeDegerleriniSifirla(fYetkiListesi);
}

void TYetkiler::YetkileriKaldir()
{
    listeYetkileriniKaldir(fYetkiListesi);
}

void TYetkiler::GrupDegerleriniYukle(const QString &YetkiGrubu)
{
    if (YetkiGrubu.trimmed().isEmpty())
        return;
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT YETKI_KODU, DEGER FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = :GRUP"));
    r.ParamByName(QStringLiteral("GRUP")).SetValue(YetkiGrubu);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        if (TYetkiOgesi *o = YetkiBul(DegerdenMetin(q->Value(0))))
            o->setDeger(q->Value(1));
}

// ---- The process-wide tree ----

void YetkileriOlustur()
{
    if (!GlobalYetkiler)
        GlobalYetkiler = std::make_unique<TYetkiler>();
}

TYetkiOgesi *YetkiOgesiBul(const QString &YetkiAdi)
{
    return GlobalYetkiler ? GlobalYetkiler->YetkiBul(YetkiAdi) : nullptr;
}

QString KullaniciKoduKatla(const QString &KullaniciKodu)
{
    return TurkceKucukHarfeCevir(KullaniciKodu.trimmed());
}

bool YerlesikYoneticiMi(const QString &KullaniciKodu)
{
    return KullaniciKoduKatla(KullaniciKodu) == QStringLiteral("yönetici");
}

void KullaniciYetkileriniYukle(TYetkiler &Yetkiler, const QString &KullaniciKodu, const QString &YetkiGrubu)
{
    Yetkiler.DegerleriSifirla();
    if (YerlesikYoneticiMi(KullaniciKodu))
        return;
    if (YetkiGrubu.trimmed().isEmpty())
        Yetkiler.YetkileriKaldir();
    else
        Yetkiler.GrupDegerleriniYukle(YetkiGrubu);
}

bool ModulYetkisiVar(const QString &YetkiAdi)
{
    const TYetkiOgesi *o = YetkiOgesiBul(YetkiAdi);
    return !o || o->EkranYetkiDegerleri(true).Erisim == eydVar;
}

void YetkiKatalogunuOlustur(TVelnaProje *Proje, TYetkiler &Yetkiler)
{
    // The names the tree holds, as YetkiBul compares them: a walk of the whole tree for every link of every
    // module would make the login form slow to come up.
    QSet<QString> adlar;
    const std::function<void(const TYetkiListesi &)> topla = [&](const TYetkiListesi &liste) {
        for (int i = 0; i < liste.Count(); ++i) {
            adlar.insert(adAnahtari(liste.Items(i)->YetkiAdi()));
            topla(liste.Items(i)->AltOgeler());
        }
    };
    topla(Yetkiler.YetkiListesi());
    std::vector<TYetkiOgesi *> yol; // the last item of each level
    for (const TKatalogSatiri &s : kKatalog) {
        yol.resize(size_t(s.Seviye));
        const QString ad = QString::fromUtf8(s.Ad), aciklama = QString::fromUtf8(s.Aciklama);
        const QVariant varsayilan = varsayilanDeger(s.Varsayilan);
        TYetkiOgesi *o = yol.empty() ? Yetkiler.YetkiListesi().Ekle(ad, aciklama, s.Tip, varsayilan)
                                     : yol.back()->Ekle(ad, aciklama, s.Tip, varsayilan);
        adlar.insert(adAnahtari(ad));
        yol.push_back(o);
        if (s.Modul < 0 || !Proje)
            continue;
        for (int i = 0; i < Proje->Formlar.Count(); ++i) {
            const TVelnaFormBaglantisi &b = *Proje->Formlar.Items(i);
            if (b.ModulID != s.Modul)
                continue;
            // the link's action is looked up once: baglantiKomutAdi's rule with it
            const QAction *a = b.Aksiyon();
            const QString komut = a && !a->objectName().isEmpty() ? a->objectName() : b.AksiyonAdi;
            // names are unique in the catalogue: a command opened by two links gets one right
            if (komut.isEmpty() || adlar.contains(adAnahtari(komut)))
                continue;
            o->Ekle(komut, hizlandiricisiz(a ? a->text() : b.FormBasligi), yetEkranYetkisi, QStringLiteral("11111"));
            adlar.insert(adAnahtari(komut));
        }
    }
}

void YetkiKatalogunuOlustur()
{
    YetkileriOlustur();
    YetkiKatalogunuOlustur(GlobalVelnaProje, *GlobalYetkiler);
}

bool ModulKullanilabilir(int ModulNo)
{
    return ModulNo >= 0 && ModulNo < 64 && (KullanilabilirModuller >> ModulNo) & 1u;
}

void KullanilabilirModulleriBelirle(TVelnaProje *Proje)
{
    KullanilabilirModuller = 0;
    const bool firmaSecili = !Firma.GercekKod.isEmpty();
    for (const TModulSatiri &m : kModuller) {
        if (!ModulYetkisiVar(QString::fromUtf8(m.Yetki)))
            continue;
        if (firmaSecili && m.Kullanir && !m.Kullanir(Firma.Moduller))
            continue;
        KullanilabilirModuller |= quint64(1) << m.No;
    }
    if (!Proje)
        return;
    for (int i = 0; i < Proje->Formlar.Count(); ++i) {
        QAction *a = Proje->Formlar.Items(i)->Aksiyon();
        if (!a)
            continue;
        const TYetkiOgesi *o = YetkiOgesiBul(a->objectName());
        a->setVisible(!o || o->EkranYetkiDegerleri(true).Erisim == eydVar);
    }
}

void KullanilabilirModulleriBelirle()
{
    KullanilabilirModulleriBelirle(GlobalVelnaProje);
}

bool YetkiliModulVar()
{
    for (const TModulSatiri &m : kModuller)
        if (ModulKullanilabilir(m.No) && YetkiOgesiBul(QString::fromUtf8(m.Yetki)))
            return true;
    return false;
}

// ---- The command hook ----

TYetkiOgesi *FormunYetkisi(TVelnaForm *form)
{
    TVelnaProje *proje = GlobalVelnaProje;
    if (proje && form && form->Form()) {
        if (const TVelnaFormBaglantisi *b = proje->Formlar.Bul(form->Form()->objectName())) {
            const QString komut = baglantiKomutAdi(*b);
            if (!komut.isEmpty())
                if (TYetkiOgesi *o = YetkiOgesiBul(komut))
                    return o;
        }
    }
    return YetkiOgesiBul(kGenelYetki);
}

bool KomutIzinli(const TEkranYetkiDegerleri &d, TKullanilanKomut komut)
{
    switch (komut) {
    case kkYeni:
    case kkEkle:
        return d.Yeni == eydVar;
    case kkHazirla:
    case kkDuzenle:
        return d.Erisim == eydVar;
    case kkKayit:
    case kkFarkliKayit:
    case kkEntegre:
        return d.Yeni == eydVar || d.Duzenle == eydVar;
    case kkSil:
    case kkTumunuSil:
        return d.Sil == eydVar;
    case kkYazdir:
    case kkInterneteGonder:
    case kkGonder:
    case kkOnIzleme:
        return d.Yazdir == eydVar;
    default:
        return true;
    }
}

bool KomutYetkisi(TVelnaForm *form, TKullanilanKomut komut)
{
    const TYetkiOgesi *o = FormunYetkisi(form);
    if (!o || KomutIzinli(o->EkranYetkiDegerleri(true), komut))
        return true;
    MesajKutusuGoster(QStringLiteral("Bu işlem için yetkiniz bulunmamaktadır."), QStringLiteral("DİKKAT !"), mrDikkat1,
                      Dugmeler({dgTamam}));
    return false;
}

} // namespace Yetki

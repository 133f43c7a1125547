#include "shell/Merkez.h"

#include "authority/DefterBeyan.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/kontroller/Ayar.h"
#include "components/rapor/onizleme/RaporData.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"
#include "components/ribbon/Ribbon.h"
#include "database/DBYardimci.h"
#include "database/FbVeritabani.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/Kriterler.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "firms/FirmaListesi.h"
#include "firms/Servisler.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "framework/vxHesapKoduArama.h"
#include "ledger/IsletmeHesapPlani.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/referans/memData.h"
#include "shell/Data.h"
#include "shell/Kancalar.h"
#include "shell/Merkez_Aramalar.h"
#include "shell/Proje.h"
#include "shell/Yetkiler.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

const char *const AyAdlari[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

QString ayAdi(int ay)
{
    return ay >= 1 && ay <= 12 ? QString::fromUtf8(AyAdlari[ay - 1]) : QString();
}

// Field of the firm record telling a company, the corporate taxpayer; unset in records that never said.
constexpr size_t kSirketAlani = 104;

const QString kMerkezSube = QStringLiteral("MERKEZ");
const QString kPersonelSecin = QStringLiteral("Personel seçmek için tıklayın..");
const QString kYazarKasaSecin = QStringLiteral("Y.Kasa seçmek için tıklayın..");
const QString kFirmaSecin = QStringLiteral("Firma seçmek için tıklayın..");

constexpr int mIsletme = 27, mMuhasebe = 43, mYazarKasa = 48, mPersonel = 49, mSabitKiymet = 50, mOfisYonetimi = 51,
              mBeyannameler = 52, mRaporMerkezi = 53, mMiktarli = 54, mDovizli = 55, mIthalat = 56, mIhracat = 57,
              mDefterBeyan = 58, mMaliAnaliz = 59;

bool defterTutuyor(const TFBModuller &m)
{
    return m.Isletme || m.SMeslek || m.BasitUsul;
}

// Whether the firm keeps the module of that number; modules outside the table always fit.
bool firmaModuluVar(int modul, const TFBModuller &m)
{
    switch (modul) {
    case mIsletme:
        return defterTutuyor(m);
    case mMuhasebe:
        return m.Muhasebe;
    case mYazarKasa:
        return m.YazarKasa;
    case mPersonel:
        return m.Personel;
    case mSabitKiymet:
        return m.SabitKiymet;
    case mOfisYonetimi:
        return m.OfisYonetimi;
    case mBeyannameler:
        return m.Beyannameler;
    case mMiktarli:
        return m.Miktarli;
    case mDovizli:
        return m.Dovizli;
    case mIthalat:
        return m.Ithalat;
    case mIhracat:
        return m.Ihracat;
    case mDefterBeyan:
        return m.DefterBeyan_;
    case mMaliAnaliz:
        return m.MaliAnaliz;
    default:
        return true;
    }
}

// The class of the widget or one of its ancestors has one of the names.
bool siniflardanBiri(const QWidget *w, std::initializer_list<const char *> adlar, bool turetilmisDahil)
{
    for (const QMetaObject *m = w ? w->metaObject() : nullptr; m; m = turetilmisDahil ? m->superClass() : nullptr)
        for (const char *ad : adlar)
            if (qstrcmp(m->className(), ad) == 0)
                return true;
    return false;
}

int aktifModulNo()
{
    TVelnaProje *p = GlobalVelnaProje;
    return p && p->AktifModul ? p->AktifModul->ModulID : -1;
}

QDate ayinSonGunu(int yil, int ay)
{
    const QDate ilk(yil, ay, 1);
    return ilk.isValid() ? ilk.addMonths(1).addDays(-1) : QDate();
}

// The firm folder under the data folder: "<data>/<year>/<firm code>".
QString firmaKlasoru()
{
    return KlasorSonunaBoluEkle(VeriKlasoru()) + QString::number(Firma.Yil) + u'/' + Firma.GercekKod;
}

// The book of an account-code lookup: 1 ledger, 2 operating book, 0 none.
int hesapDefteri(const TvxFilterHesapKoduProperties *p)
{
    const TFilterHesapKoduDefterTuru tur = p ? p->DefterTuru() : fhdfOtomatik;
    if (tur == fhdfMuhasebe)
        return 1;
    if (tur == fhdfIsletme)
        return 2;
    if (tur == fhdfOzel)
        return 0;
    switch (CalisilanDefterTuru) {
    case 1:
    case 2:
        return CalisilanDefterTuru;
    case 0:
        return FirmaDefterTuru(Firma.Yil, Firma.GercekKod) == 2 ? 2 : 1;
    default:
        return 0;
    }
}

} // namespace

// The lookups' new-account hook: the typed code is opened in the chart of the lookup's book.
bool HesapKoduYeniHesapKancasi(TvxFilterHesapKodu *Sender, QString &Kod)
{
    TMerkez *m = Merkez();
    if (!m || Kod.trimmed().isEmpty())
        return false;
    TvxFilterHesapKoduProperties *ozellik = Sender ? Sender->Properties() : nullptr;
    switch (hesapDefteri(ozellik)) {
    case 1: {
        const QString ad = ozellik ? ozellik->YeniHesapAdi : QString();
        bool oldu = false;
        if (!ad.isEmpty())
            oldu = MuhasebeHesabiEkle(Kod, ad);
        else if (m->Servisler.MuhasebeYeniHesapAcKancasi)
            oldu = m->Servisler.MuhasebeYeniHesapAcKancasi(Kod, ad);
        if (oldu)
            m->MuhasebeHesapPlaniniYenile();
        return oldu;
    }
    case 2: {
        const bool oldu = m->Servisler.IsletmeYeniHesapAcKancasi && m->Servisler.IsletmeYeniHesapAcKancasi(Kod);
        if (oldu)
            m->IsletmeHesapPlaniniYenile();
        return oldu;
    }
    default:
        return false;
    }
}

// The edit/new button of an account-code field: an existing code opens the account dialog of its book, a missing
// or empty one the new-account dialog; other buttons are left to the field.
void HesapKoduDugmeKancasi(TvxFilterHesapKodu *Sender, int ButtonIndex, int)
{
    TMerkez *m = Merkez();
    TvxFilterHesapKoduProperties *p = Sender ? Sender->Properties() : nullptr;
    if (!m || !p || ButtonIndex < 0 || ButtonIndex >= p->Buttons.size() ||
        p->Buttons.at(ButtonIndex).Tag != HesapAcmaDugmesiTag)
        return;
    const int defter = hesapDefteri(p);
    if (defter == 0)
        return;
    const QString metin = Sender->EditingText();
    if (!metin.isEmpty() && p->MetinleKayitBul(metin) >= 0) {
        const auto &duzelt =
            defter == 1 ? m->Servisler.MuhasebeHesapDuzeltKancasi : m->Servisler.IsletmeHesapDuzeltKancasi;
        if (duzelt && duzelt(metin)) {
            Sender->setEditValue(metin);
            Sender->AciklamayiGuncelle(QStringLiteral("vxHesapKoduFilterDuzenleDugmesiBasildi (Duzenle)"));
        }
        // The dialog may have changed the code: a field left on a code the chart no longer has is emptied.
        Sender->ListeyiDoldur(true);
        if (p->MetinleKayitBul(Sender->EditingText()) < 0)
            Sender->Temizle();
        return;
    }
    QString kod = metin;
    const bool oldu =
        defter == 1 ? m->Servisler.MuhasebeYeniHesapAcKancasi && m->Servisler.MuhasebeYeniHesapAcKancasi(kod, QString())
                    : m->Servisler.IsletmeYeniHesapAcKancasi && m->Servisler.IsletmeYeniHesapAcKancasi(kod);
    if (!oldu)
        return;
    Sender->ListeyiDoldur(true);
    Sender->setEditValue(kod);
    Sender->AciklamayiGuncelle(QStringLiteral("vxHesapKoduFilterDuzenleDugmesiBasildi (Yeni)"));
}

// The edit/new button of an identity-number field: the current account of the number, or a new one.
void KimlikNoDugmeKancasi(TvxFilterKimlikNo *Sender, int ButtonIndex, int)
{
    TMerkez *m = Merkez();
    TvxFilterKimlikNoProperties *p = Sender ? Sender->Properties() : nullptr;
    if (!m || !p || ButtonIndex < 0 || ButtonIndex >= p->Buttons.size() ||
        p->Buttons.at(ButtonIndex).Tag != HesapAcmaDugmesiTag)
        return;
    const QString metin = Sender->EditingText();
    if (!metin.isEmpty() && p->MetinleKayitBul(metin) >= 0) {
        VxKimlikNoBilgisi bilgi;
        if (memData)
            memData->vxKimlikNoFunction(metin, bilgi);
        if (bilgi.Bulundu && m->Servisler.CariHesapDuzenleKancasi && m->Servisler.CariHesapDuzenleKancasi(bilgi.ID))
            Sender->AciklamayiGuncelle(QStringLiteral("Merkez.vxTCKimlikFilterDuzenleDugmesiBasildi (Duzenle)"));
        Sender->ListeyiDoldur(true);
        if (p->MetinleKayitBul(Sender->EditingText()) < 0)
            Sender->Temizle();
        return;
    }
    if (m->Servisler.CariHesapEkleKancasi && m->Servisler.CariHesapEkleKancasi(metin)) {
        Sender->ListeyiDoldur(true);
        Sender->setEditValue(metin);
        Sender->AciklamayiGuncelle(QStringLiteral("Merkez.vxTCKimlikFilterDuzenleDugmesiBasildi (Yeni)"));
    }
}

// The identity lookups' new-record hook: the current-account pop-up of the module, with the number prefilled.
bool KimlikNoYeniKayitKancasi(QObject *, const QString &KimlikNo)
{
    TMerkez *m = Merkez();
    return m && m->Servisler.CariHesapEkleKancasi && m->Servisler.CariHesapEkleKancasi(KimlikNo);
}


// ---- Creation ----

void TMerkez::BaglamiHazirla()
{
    Proje = new TProje(this);
    if (VarsayilanBaslik.isEmpty())
        VarsayilanBaslik = windowTitle();

    Servisler.ParaAlaniHesapMakinesiKancasi = [this](QWidget *Editor, const QString &Metin) {
        ParaAlaniHesapla(Metin, Editor);
    };

    // Framework hooks: firm information for the duplicate checks, the lookups' new-account and new-record
    // openings, the screen commands' rights; the commands' ways into the working context.
    MerkezinBaglamKancalariniBagla(*this);
    Servisler.FirmaSecimKancasi = [](int ListeTipi, QString &FirmaKodu) {
        TFirmaListesi_Sanal *liste = FirmaListesiFormunuAl();
        if (!liste)
            return false;
        if (!liste->ModulDegismesin)
            liste->ListeTipi = quint8(ListeTipi);
        if (!liste->Execute())
            return false;
        FirmaKodu = liste->OdakliSatir().FirmaKodu;
        return true;
    };
    // The year and branch come with the picker's focused row.
    Servisler.FirmaSecKancasi = [this](const QString &) { FirmaSec(QString(), 0, QString(), true); };
    Servisler.CalismaDonemiSecKancasi = [this] { CalismaDonemiSec(false, -1); };
    Servisler.YazarKasaSecKancasi = [this](const QString &Kod) { YazarKasaSec(Kod); };
    Servisler.OncekiFirmayaGecKancasi = [this] { OncekiFirmayaGec(); };
    Servisler.SonrakiFirmayaGecKancasi = [this] { SonrakiFirmayaGec(); };
    Servisler.OncekiPersoneleGecKancasi = [this] { OncekiPersoneleGec(); };
    Servisler.SonrakiPersoneleGecKancasi = [this] { SonrakiPersoneleGec(); };
    Servisler.CalisilanFirmaKoduKancasi = [] { return Firma.GercekKod; };
    Servisler.CalisilanSubeKoduKancasi = [] { return Firma.SubeKodu; };
    Servisler.SeciliPersonelIDKancasi = [] { return int(Firma.PersonelID); };
    Servisler.PersonelSecildiKancasi = [this](int PersonelID, int, bool SonCalisilanaYaz) {
        PersoneliAyarla(PersonelID);
        for (const char *ad : {"actOncekiPersoneleGec", "actSonrakiPersoneleGec"})
            if (QAction *a = baglamAksiyonu(QString::fromLatin1(ad)))
                a->setEnabled(true);
        if (SonCalisilanaYaz) {
            SonCalisilan.SonCalisilanPersonelID = Firma.PersonelID;
            sonCalisilaniKaydet();
        }
    };

    if (lblPersonel)
        lblPersonel->setText(kPersonelSecin);
    if (lblYazarKasa)
        lblYazarKasa->setText(kYazarKasaSecin);
    if (lblFirmaBilgisi)
        lblFirmaBilgisi->setText(kFirmaSecin);
}

QAction *TMerkez::baglamAksiyonu(const QString &Adi) const
{
    if (QAction *a = Aksiyon(Adi))
        return a;
    return Proje ? Proje->MenuAksiyonu(Adi) : nullptr;
}

void TMerkez::aksiyonGorunur(const QString &Adi, bool Gorunur, bool EtkinDeAyarla)
{
    if (QAction *a = baglamAksiyonu(Adi)) {
        a->setVisible(Gorunur);
        if (EtkinDeAyarla)
            a->setEnabled(Gorunur);
    }
}

void TMerkez::sonCalisilaniKaydet()
{
    if (AktifKullanici.KullaniciID < 0)
        return;
    SonCalisilanBilgileriKaydet(AktifKullanici, SonCalisilan);
}

// ---- Firm selection ----

void TMerkez::FirmaSec(const QString &FirmaKodu, int Yil, const QString &SubeKodu, bool FirmaListesindenSecim)
{
    // A closed firm is listed for the administrator but worked in by nobody: the working firm stays.
    {
        QString kod = FirmaKodu;
        int yil = Yil;
        if (FirmaListesindenSecim) {
            TFirmaListesi_Sanal *liste = FirmaListesiFormunuAl();
            const TFirmaListesi_Sanal::TSatir s = liste ? liste->OdakliSatir() : TFirmaListesi_Sanal::TSatir();
            kod = s.FirmaKodu;
            yil = s.Yil;
        }
        if (!kod.trimmed().isEmpty() && yil >= 1900 && FirmaKapandiMi(kod, yil)) {
            MesajKutusuGoster(QStringLiteral("%1 kodlu firma kapanmış; kapanmış bir firmada çalışılamaz.").arg(kod),
                              QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
            return;
        }
    }
    // Whatever way the selection ends, an exception included, the flag is cleared and the ribbon update this
    // call began is ended: a half-done selection must not leave the window frozen or every command blocked.
    TRibbonArayuzu *ribbon = Proje ? Proje->VelnaProje1->Ribbon() : nullptr;
    const bool guncellemeBizde = ribbon && !fRibbonGuncellemesiBizde;
    if (guncellemeBizde) {
        ribbon->GuncellemeBaslat();
        fRibbonGuncellemesiBizde = true;
    }
    FirmaSecimSuruyor = true;
    struct TBitis
    {
        TMerkez *m;
        TRibbonArayuzu *ribbon;
        bool bizde;
        ~TBitis()
        {
            FirmaSecimSuruyor = false;
            if (bizde) {
                m->fRibbonGuncellemesiBizde = false;
                ribbon->GuncellemeBitir();
            }
        }
    } bitis{this, ribbon, guncellemeBizde};

    firmaSecimiUygula(FirmaKodu, Yil, SubeKodu, FirmaListesindenSecim);
}

void TMerkez::firmaSecimiUygula(const QString &FirmaKodu, int Yil, const QString &SubeKodu, bool FirmaListesindenSecim)
{
    if (lblPersonel)
        lblPersonel->setText(kPersonelSecin);
    if (lblYazarKasa)
        lblYazarKasa->setText(kYazarKasaSecin);

    const int eskiYil = Firma.Yil;
    const int ay = Firma.Ay;
    const QDate d1 = Firma.Donem1, d2 = Firma.Donem2;
    Firma.Temizle();
    Firma.Ay = ay;
    Firma.Donem1 = d1;
    Firma.Donem2 = d2;
    Firma.PersonelID = -1;

    if (FirmaListesindenSecim) {
        TFirmaListesi_Sanal *liste = FirmaListesiFormunuAl();
        const TFirmaListesi_Sanal::TSatir s = liste ? liste->OdakliSatir() : TFirmaListesi_Sanal::TSatir();
        Firma.Yil = s.Yil;
        Firma.GercekKod = s.FirmaKodu;
        Firma.SubeKodu = s.SubeKodu;
        Firma.SubeTamAdi = s.SubeTamAdi;
    } else {
        Firma.Yil = Yil;
        Firma.GercekKod = FirmaKodu;
        Firma.SubeKodu = SubeKodu;
    }
    Firma.Kod = QString::number(Firma.Yil) + u'\\' + Firma.GercekKod;
    if (Firma.SubeKodu.isEmpty())
        Firma.SubeKodu = kMerkezSube;

    TFBModuller &m = Firma.Moduller;
    if (Firma.Yil >= 1900 && Firma.Yil <= 2050 && !Firma.GercekKod.isEmpty()) {
        // The master record is loaded first: it rewrites the named parts of the firm record, the list row's
        // flags and names then stand.
        FirmaBilgileriniYukle(firmaKlasoru());
        DBSFirmaSecildi(Firma.Sifre.DefterBeyan.BaglantiYontemi, Firma.Sifre.DefterBeyan.DefterID,
                        Firma.Muhasebeci.DBS_ApiKey, Firma.Muhasebeci.DBS_ApiSecret, Firma.Sifre.DefterBeyan.ApiKey,
                        Firma.Sifre.DefterBeyan.ApiSecret);
        if (Firma.SubeKodu != kMerkezSube)
            SubeBilgileriniYukle(firmaKlasoru(), Firma.SubeKodu);

        // The firm-list row's module flags; with a row the simplified-book declaration and the analysis screens
        // serve every firm, the report centre follows the user's rights.
        FirmaModulleriniOku(Firma.GercekKod, Firma.Yil, m);
        VOZTablo t;
        SorguTablosuAc(t, QStringLiteral("GNL_FIRMA_LISTESI"), {"LISTE_ADI"},
                       {Kriter(QStringLiteral("FIRMA_KODU"), Firma.GercekKod)}, QString(), Firma.Yil);
        if (!t.IsEmpty()) {
            t.First();
            Firma.ListeAdi = DegerdenMetin(t.FieldByName(QStringLiteral("LISTE_ADI")));
            Firma.ListeAdi_Kisa = Firma.ListeAdi.split(u' ', Qt::SkipEmptyParts).mid(0, 3).join(u' ');
            m.RaporMerkezi = Yetki::ModulKullanilabilir(mRaporMerkezi);
            m.DefterBeyan_ = true;
            m.MaliAnaliz = true;
        } else {
            m = TFBModuller();
        }
        m.Firma = true;

        // A user who never chose a month works in the one the bar shows, January, from the first firm on.
        calismaAyiniAta(Firma.Ay);
        aksiyonGorunur(QStringLiteral("actModul_CalismaDonemi"), true);
    } else {
        // Deselected: a code kept with an impossible year would still read as the working firm everywhere.
        Firma.GercekKod.clear();
        Firma.Kod.clear();
        Firma.Yil = QDate::currentDate().year();
        calismaAyiniAta(Firma.Ay);
        for (const char *ad : {"actModul_Muhasebe", "actModul_Isletme", "actModul_YazarKasa", "actModul_Personel",
                               "actModul_SabitKiymet", "actModul_OfisYonetimi", "actModul_Beyannameler",
                               "actModul_RaporMerkezi", "actModul_CalismaDonemi"})
            aksiyonGorunur(QString::fromLatin1(ad), false);
        TumPencereleriKapat();
    }

    aksiyonGorunur(QStringLiteral("actModul_PersonelSec"), m.Personel, true);
    aksiyonGorunur(QStringLiteral("actModul_YazarKasaSec"), m.YazarKasa, true);

    if (Proje) {
        Yetki::KullanilabilirModulleriBelirle(Proje->VelnaProje1);
        // The rights show every permitted link's command; those the menu keeps hidden stay so.
        Proje->GizliAksiyonlariGizle();
    }

    QString modulBasligi = QStringLiteral("İŞLETME"), defterBasligi = QStringLiteral("&İşletme Defteri");
    if (m.SMeslek) {
        modulBasligi = QStringLiteral("SERBEST MESLEK");
        defterBasligi = QStringLiteral("S.Meslek Defteri");
    } else if (m.BasitUsul) {
        modulBasligi = QStringLiteral("BASİT USUL");
        defterBasligi = QStringLiteral("Defter");
    }
    if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_Isletme")))
        a->setText(modulBasligi);
    if (QAction *a = baglamAksiyonu(QStringLiteral("actIsletme_IsletmeDefteri")))
        a->setText(defterBasligi);

    ModulKomutlariniAyarla();
    FirmayaBagliKomutlariAyarla();

    AktifCalismaYili = qint16(Firma.Yil);

    if (memData)
        memData->FirmaSecildi();
    // the shared charts belong to the firm and year they were prepared for
    HesapPlanlariFirmaDegisti();
    CalisilanDefterTurunuDegistir(m.Muhasebe ? 1 : 2);

    MizandanMuavineGecildi = false;
    FistenMuavineGecildi = false;
    if (QAction *a = baglamAksiyonu(QStringLiteral("actArsivKlasorunuAc")))
        a->setEnabled(true);

    if (Proje) {
        Proje->FirmaDegisti();
        if (Firma.Yil != eskiYil) {
            Proje->YilDegisti();
            MuhasebeciListesiniHazirla();
        }
    }

    FirmaAdiYaz();
    FirmaSecimSuruyor = false;

    if (!fIlkFirmaSecimi)
        sonCalisilaniKaydet();

    // Screens the new firm cannot use are closed.
    QWidget *aktif = Proje ? Proje->AktifForm() : nullptr;
    bool kapat = m.Personel && !PersonelDonemiDogrulandi();
    const int modul = aktifModulNo();
    if (modul >= 0 && !firmaModuluVar(modul, m))
        kapat = true;
    if (aktif && (m.Muhasebe || defterTutuyor(m)) &&
        siniflardanBiri(aktif,
                        {"TKDVBeyanname", "TGeciciVergi", "TGelirVergisiBeyannamesi", "TIndirilecekKDVListesi",
                         "THesaplananKDVListesi", "TFaturaKayitlari"},
                        true))
        kapat = false;
    if (!m.SMeslek && aktif &&
        siniflardanBiri(aktif,
                        {"TTopluSMMMMakbuzu", "TOfis_FisListesi", "TOfis_HesapPlani_liste",
                         "TOfis_OdemeTurleri_Listesi", "TOfis_TopluTahakuk", "TOfis_OdemelerSMS_Liste"},
                        false))
        kapat = true;
    if (kapat) {
        if (aktif)
            SonKapatilanEkranAdi = aktif->objectName();
        TumPencereleriKapat();
    } else if (aktif && siniflardanBiri(aktif, {"TAnaSayfa"}, true) && !SonKapatilanEkranAdi.isEmpty()) {
        Proje->FormAc(SonKapatilanEkranAdi);
    }

    for (const char *ad : {"actOncekiPersoneleGec", "actSonrakiPersoneleGec"})
        if (QAction *a = baglamAksiyonu(QString::fromLatin1(ad)))
            a->setEnabled(false);
    // Designs that print firm data read the new firm and year's row.
    if (VarsayilanVeriTasarimi && VarsayilanVeriTasarimi->DefaultDatabase &&
        VarsayilanVeriTasarimi->DefaultDatabase->Connected())
        Rapor::RaporData().FirmaBilgileriDataAc();
    BekleyenGorevleriSay();
}

void TMerkez::FirmaAdiYaz()
{
    if (VarsayilanBaslik.isEmpty())
        VarsayilanBaslik = windowTitle();
    const bool firmaVar = !Firma.GercekKod.trimmed().isEmpty();
    QString etiket = TurkceBuyukHarfeCevir(Firma.GercekKod.trimmed());
    if (!Firma.ListeAdi.isEmpty() && !etiket.isEmpty())
        etiket += QStringLiteral(" - ") + TurkceBuyukHarfeCevir(Firma.ListeAdi.trimmed());
    const QString sube = Firma.SubeKodu.trimmed();
    if (!sube.isEmpty() && sube != kMerkezSube)
        etiket += QStringLiteral(" (") + TurkceBuyukHarfeCevir(Firma.SubeTamAdi) + u')';
    if (etiket.trimmed().isEmpty())
        etiket = kFirmaSecin;
    if (lblFirmaBilgisi)
        lblFirmaBilgisi->setText(etiket);

    // The bar never names a month that is not the working one.
    if (Firma.Ay < 1 || Firma.Ay > 12)
        calismaAyiniAta(1);
    // Ayar1: the working year and month of the drawn controls, after every firm or period change.
    if (Ayar1) {
        Ayar1->CalisilanYil = Firma.Yil;
        Ayar1->CalisilanAy = Firma.Ay;
    }
    QString ay = ayAdi(Firma.Ay);
    if (ay.trimmed().isEmpty())
        ay = QStringLiteral(" [Seçilmemiş] ");
    QString yil = Firma.Yil ? QString::number(Firma.Yil) : QString();
    if (yil.trimmed().isEmpty())
        yil = QStringLiteral(" - ");

    if (firmaVar)
        setWindowTitle(Firma.ListeAdi + QStringLiteral(" (") + yil + u' ' + ay + u')');
    else
        setWindowTitle(VarsayilanBaslik);

    if (lblDonemAy)
        lblDonemAy->setText(TurkceBuyukHarfeCevir(ay));
    if (lblDonemYil)
        lblDonemYil->setText(yil);
    if (lyDonem)
        lyDonem->setVisible(true);

    FirmaIpucu2 = Firma.VergiDairesi.VergiDairesi;
    if (!Firma.Genel.TCKimlikVergiNo.trimmed().isEmpty())
        FirmaIpucu2 += QStringLiteral(" - ") + Firma.Genel.TCKimlikVergiNo;

    QStringList iletisim;
    const TFBIletisim_Is &is = Firma.Iletisim.IsIletisim;
    const std::pair<const TTelefonNo *, const char *> telefonlar[] = {
        {&is.Telefon1, "İş"},      {&is.Telefon2, "İş"},      {&is.Faks, "Faks"},
        {&is.CepTelefonu1, "GSM"}, {&is.CepTelefonu2, "GSM"}, {&Firma.Iletisim.Ev.Telefon1, "Ev"}};
    for (const auto &[tel, etiketi] : telefonlar) {
        const QString numara = TelefonNoBicimle(tel->Ulke + tel->Alan + tel->No);
        if (!numara.trimmed().isEmpty())
            iletisim << numara + QStringLiteral(" (") + QString::fromUtf8(etiketi) + u')';
    }
    QString adres = Firma.Adres.IsAdresi.TamAdres;
    if (adres.trimmed().isEmpty())
        adres = QStringLiteral("Adres bilgisi girilmemiş !");
    FirmaIpucu1 = adres + u'\n' + iletisim.join(u'\n');
    if (lblFirmaBilgisi)
        lblFirmaBilgisi->setToolTip(FirmaIpucu1 + (FirmaIpucu2.isEmpty() ? QString() : u'\n' + FirmaIpucu2));
}

void TMerkez::ModulKomutlariniAyarla()
{
    const bool firmaVar = !Firma.GercekKod.trimmed().isEmpty();
    const TFBModuller &m = Firma.Moduller;
    auto k = [](int n) { return Yetki::ModulKullanilabilir(n); };
    const bool defter = defterTutuyor(m);
    const std::pair<const char *, bool> komutlar[] = {
        {"actModul_FirmaYonetimi", true},
        {"actModul_Muhasebe", m.Muhasebe && k(mMuhasebe)},
        {"actModul_Isletme", defter && k(mIsletme)},
        {"actModul_YazarKasa", m.YazarKasa && k(mYazarKasa)},
        {"actModul_Personel", m.Personel && k(mPersonel)},
        {"actModul_SabitKiymet", m.SabitKiymet && k(mSabitKiymet)},
        {"actModul_OfisYonetimi", m.OfisYonetimi && k(mOfisYonetimi)},
        {"actModul_Beyannameler", m.Beyannameler && k(mBeyannameler)},
        {"actModul_RaporMerkezi", m.RaporMerkezi && k(mRaporMerkezi)},
        {"actModul_Miktarli", m.Miktarli && m.Muhasebe && k(mMiktarli)},
        {"actModul_Dovizli", m.Dovizli && m.Muhasebe && k(mDovizli)},
        {"actModul_Ithalat", m.Ithalat && m.Muhasebe && k(mIthalat)},
        {"actModul_Ihracat", m.Ihracat && m.Muhasebe && k(mIhracat)},
        {"actModul_MaliAnaliz", m.MaliAnaliz && m.Muhasebe && k(mMaliAnaliz)},
        {"actModul_DefterBeyan", m.DefterBeyan_ && defter && k(mDefterBeyan)},
    };
    bool defterBeyan = false;
    for (const auto &[ad, kosul] : komutlar) {
        const bool gorunur = firmaVar && kosul;
        aksiyonGorunur(QString::fromLatin1(ad), gorunur);
        if (qstrcmp(ad, "actModul_DefterBeyan") == 0)
            defterBeyan = gorunur;
    }
    for (const char *ad : {"actIsletme_DefterBeyan", "actIsletme_DefterBeyan_Online",
                           "actIsletme_DefterBeyanSistemVarliklariniGuncelle"})
        aksiyonGorunur(QString::fromLatin1(ad), defterBeyan);
    if (!GelistiriciModuMu())
        for (const char *ad : {"ActBeyanname_KDV2", "ActMuhasebe_KarsitIncelemeTutanagi", "actMaliTablo_FonAkim"})
            aksiyonGorunur(QString::fromLatin1(ad), false);
}

void TMerkez::FirmayaBagliKomutlariAyarla()
{
    if (!Proje)
        return;
    const TFBModuller &m = Firma.Moduller;
    const QDateTime baslangic = Firma.Mukellefiyetler.MUHSGKBaslangicTarihi;
    const bool muhsgkBos = !baslangic.isValid() || baslangic.date() == SifirTarih();
    auto izinli = [](const QString &ad) {
        const Yetki::TYetkiOgesi *o = Yetki::YetkiOgesiBul(ad);
        return !o || o->EkranYetkiDegerleri(true).Erisim == Yetki::eydVar;
    };
    auto ayarla = [&](const char *ad, bool kosul) {
        const QString adi = QString::fromLatin1(ad);
        aksiyonGorunur(adi, kosul && izinli(adi));
    };
    for (const char *ad :
         {"actMuhasebe_UrunDovizTanimlari", "actMuhasebe_EnvanterRaporu", "actMuhasebe_StokHareketleri"})
        ayarla(ad, Firma.Genel.Miktarli);
    for (const char *ad :
         {"actBuro_SMMMKesintiListesi", "actBuro_SerbestMeslekRaporu", "actBuro_TopluSMMMMakbuzu",
          "actBuro_SMMMSozlesmeListesi", "actOfisYonetimi_OdemeTurleri", "actOfisYonetimi_TopluTahakkuk",
          "actOfisYonetimi_OdemelerSMSListe", "actOfisYonetimi_EmanetlerListesi", "actOfisYonetimi_AdinaYatanlar",
          "actOfisYonetimi_MuhasebeAlacaklari"})
        ayarla(ad, m.SMeslek);
    ayarla("ActBeyanname_MUHTASAR", muhsgkBos || baslangic.date().year() >= Firma.Yil);
    ayarla("actBeyanname_MUHSGK", !muhsgkBos && Firma.Yil >= baslangic.date().year());
    aksiyonGorunur(QStringLiteral("btnOfisMuhasebeModulu"), m.SMeslek);
}

void TMerkez::calismaAyiniAta(int Ay)
{
    Firma.Ay = Ay >= 1 && Ay <= 12 ? Ay : 1;
    const QDate ilk(Firma.Yil, Firma.Ay, 1);
    Firma.Donem1 = ilk.isValid() ? ilk : SifirTarih();
    Firma.Donem2 = ilk.isValid() ? ayinSonGunu(Firma.Yil, Firma.Ay) : SifirTarih();
    AktifCalismaYili = qint16(Firma.Yil);
    AktifCalismaAyi = qint16(Firma.Ay);
}

void TMerkez::DonemDegisti(bool)
{
    AktifCalismaYili = qint16(Firma.Yil);
    AktifCalismaAyi = qint16(Firma.Ay);
    if (Proje)
        Proje->DonemDegisti();
    if (memData && memData->memSubeListesi)
        memData->memSubeListesi->Doldur(true);
    FirmaAdiYaz();
}

QString TMerkez::YazarKasaAciklamasi(const QString &Kod)
{
    VOZTablo t;
    SorguTablosuAc(
        t, QStringLiteral("PEL_YAZARKASA_TANIMLARI"), {QStringLiteral("ACIKLAMA")},
        {Kriter(QStringLiteral("YAZAR_KASA_KODU"), Kod), Kriter(QStringLiteral("FIRMA_KODU"), Firma.GercekKod)},
        QString(), Firma.Yil);
    if (t.IsEmpty())
        return QString();
    t.First();
    return DegerdenMetin(t.FieldByName(QStringLiteral("ACIKLAMA")));
}

void TMerkez::YazarkasaDegisti(const QMetaObject *AtlanacakFormSinifi)
{
    const QString aciklama = YazarKasaAciklamasi(Firma.YazarKasaKodu);
    if (lblYazarKasa)
        lblYazarKasa->setText(Firma.YazarKasaKodu + QStringLiteral(" / ") + aciklama);
    if (Proje)
        Proje->YazarKasaDegisti(AtlanacakFormSinifi);
}

void TMerkez::SonrakiFirmayaGec()
{
    firmayaGec(true);
}

void TMerkez::OncekiFirmayaGec()
{
    firmayaGec(false);
}

void TMerkez::firmayaGec(bool Sonraki)
{
    if (FirmaSecimSuruyor || Firma.Kod.isEmpty())
        return;
    TFirmaListesi_Sanal *liste = FirmaListesiFormunuAl();
    if (!liste)
        return;
    // A picker never shown yet lists the working year, focused on the working firm.
    if (liste->SatirSayisi() == 0 || liste->OdakliSatir().FirmaKodu != Firma.GercekKod) {
        liste->Hazirla(Firma.Yil);
        liste->FirmayaGit(Firma.GercekKod, Firma.SubeKodu);
    }
    if (liste->SonrakiFirma(Sonraki)) {
        QCoreApplication::processEvents();
        FirmaSec(QString(), 0, QString(), true);
    }
}

void TMerkez::SonrakiPersoneleGec()
{
    if (Servisler.PersonelGezKancasi && Servisler.PersonelGezKancasi(true)) {
        QCoreApplication::processEvents();
        PersonelSecildi(Firma.PersonelID);
    }
}

void TMerkez::OncekiPersoneleGec()
{
    if (Servisler.PersonelGezKancasi && Servisler.PersonelGezKancasi(false)) {
        QCoreApplication::processEvents();
        PersonelSecildi(Firma.PersonelID);
    }
}

bool TMerkez::PersonelDonemiDogrulandi()
{
    if (aktifModulNo() != mPersonel)
        return true;
    const QDate donem(Firma.Yil, Firma.Ay < 1 ? 1 : Firma.Ay, 1);
    VOZTablo t;
    SorguTablosuAc(t, QStringLiteral("PEL_PERSONEL_DONEMLER"), {QStringLiteral("ID")},
                   {Kriter(QStringLiteral("DONEM"), donem)}, QString(), -1);
    if (!t.IsEmpty())
        return true;
    return CalismaDonemiSec(true, -1);
}

bool TMerkez::FirmaKontrol()
{
    if (!Firma.GercekKod.trimmed().isEmpty())
        return true;
    if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_FirmaListesi")))
        a->trigger();
    return !Firma.GercekKod.trimmed().isEmpty();
}

void TMerkez::VeriYoneticiBaglaminiAta()
{
    if (QWidget *w = EkranFormu(QStringLiteral("VeriYonetici_Sanal"))) {
        w->setProperty("FirmaKodu", Firma.GercekKod);
        w->setProperty("FirmaYil", Firma.Yil);
        w->setProperty("FirmaDonem", Firma.Ay);
        w->setProperty("FirmaSubeKodu", Firma.SubeKodu);
    }
}

bool TMerkez::FirmaListesiGoster(QString &FirmaKodu, int &Yil, QString &SubeKodu)
{
    TFirmaListesi_Sanal *liste = FirmaListesiFormunuAl();
    if (!liste)
        return false;
    if (!liste->ModulDegismesin) {
        const int modul = aktifModulNo();
        liste->ListeTipi = quint8(modul > 0 ? modul : 0);
    }
    if (!liste->Execute())
        return false;
    const TFirmaListesi_Sanal::TSatir s = liste->OdakliSatir();
    FirmaKodu = s.FirmaKodu;
    Yil = s.Yil;
    SubeKodu = s.SubeKodu;
    return true;
}

bool TMerkez::FirmaListesiGoster(QString &FirmaKodu, int &Yil)
{
    QString sube;
    return FirmaListesiGoster(FirmaKodu, Yil, sube);
}

void TMerkez::lblFirmaBilgisiClick()
{
    if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_FirmaListesi")))
        a->trigger();
}

void TMerkez::lblPersonelClick()
{
    if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_PersonelSec")))
        a->trigger();
}

void TMerkez::lblYazarKasaClick()
{
    if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_YazarKasaSec")))
        a->trigger();
}

void TMerkez::lblDonemAyClick()
{
    if (AktifCalismaYili <= 1989) {
        MesajKutusuGoster(QStringLiteral("Henüz firma seçilmemiş."), QStringLiteral("DİKKAT !"), mrDikkat1,
                          Dugmeler({dgTamam}));
        return;
    }
    const bool bordro = aktifModulNo() == mPersonel;
    QMenu menu(this);
    if (!bordro) {
        for (int ay = 1; ay <= 12; ++ay)
            menu.addAction(TurkceBuyukHarfeCevir(ayAdi(ay)))->setData(ay);
    } else {
        TSorguCalistir r(dtDataSet);
        r.Ekle("SELECT FIRST 12 DISTINCT EXTRACT(MONTH FROM DONEM) AS DONEM FROM PEL_PERSONEL_DONEMLER");
        r.Ekle("WHERE EXTRACT(YEAR FROM DONEM)=:YIL ORDER BY DONEM");
        r.ParamByName("YIL").SetValue(int(AktifCalismaYili));
        r.Execute();
        int satir = 0;
        for (r.First(); !r.Eof(); r.Next(), ++satir) {
            const int ay = r.FieldByName("DONEM").toInt();
            menu.addAction(TurkceBuyukHarfeCevir(ayAdi(ay)))->setData(ay);
        }
        r.Close();
        if (satir < 12) {
            menu.addSeparator();
            menu.addAction(QStringLiteral("Dönem Ekle/Sil"))->setData(0);
        }
    }
    QAction *secilen = menu.exec(QCursor::pos());
    if (!secilen)
        return;
    const int etiket = secilen->data().toInt();
    if (etiket == Firma.Ay)
        return;
    if (etiket > 0) {
        CalismaDonemiSec(bordro, etiket);
    } else if (Servisler.PersonelDonemiSecimKancasi) {
        QDate d1, d2;
        Servisler.PersonelDonemiSecimKancasi(d1, d2);
    }
}

void TMerkez::lblDonemYilClick()
{
    if (AktifCalismaYili <= 1989) {
        MesajKutusuGoster(QStringLiteral("Henüz firma seçilmemiş."), QStringLiteral("DİKKAT !"), mrDikkat1,
                          Dugmeler({dgTamam}));
        return;
    }
    QMenu menu(this);
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT FIRST 16 DISTINCT YIL FROM GNL_FIRMA_LISTESI");
    r.Ekle("WHERE (FIRMA_KODU=:FIRMA_KODU) ORDER BY YIL DESC");
    r.ParamByName("FIRMA_KODU").SetValue(Firma.GercekKod);
    r.Execute();
    for (r.First(); !r.Eof(); r.Next())
        menu.addAction(DegerdenMetin(r.FieldByName("YIL")));
    r.Close();
    QAction *secilen = menu.exec(QCursor::pos());
    if (!secilen)
        return;
    bool sayi = false;
    const int yil = secilen->text().toInt(&sayi);
    if ((sayi ? yil : 0) != Firma.Yil)
        FirmaSec(Firma.GercekKod, sayi ? yil : 0, Firma.SubeKodu);
}

// ---- Screen opening ----

void TMerkez::VelnaProje1FormAc(const QString &FormAdi, TVelnaFormBaglantisi *FormTanimi, bool &Onay)
{
    if (IslemDevamEdiyor())
        return;
    if (FormTanimi) {
        // Letters a-z only are raised: "ç" must not become a firm requirement "Ç".
        QString kod1 = FormTanimi->OzelKod1;
        for (QChar &c : kod1)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 'a' + 'A');
        if (kod1.contains(u'F'))
            Onay = FirmaKontrol();
        if (Onay && kod1.contains(u'P'))
            Onay = PersonelSecilmis();
        if (Onay && kod1.contains(u'Y'))
            Onay = YazarKasaKontrol();
        if (FormTanimi->OzelKod2 == QStringLiteral("ÇAL"))
            QApplication::beep();
    }
    if (Onay)
        Onay = PersonelDonemiDogrulandi();
    if (Onay && FormTanimi) {
        const std::optional<bool> kurumlar = Yetki::IsaretOku(Firma.FirmaBilgileri[kSirketAlani]);
        if (FormTanimi->AksiyonAdi == QLatin1String("actMuhasebe_YillikGelirVergisiBeyannamesi") && kurumlar &&
            *kurumlar) {
            Onay = false;
            MesajKutusuGoster(QStringLiteral("Üzgünüm, Çalıştığınız firma Gelir Vergisi mükellefi olmadığından bu "
                                             "bölümü kullanamazsınız."),
                              QStringLiteral("UYARI"), mrDikkat1, Dugmeler({dgTamam}));
        } else if (FormTanimi->AksiyonAdi == QLatin1String("actMuhasebe_KurumlarVergisiBeyannamesi") && kurumlar &&
                   !*kurumlar) {
            Onay = false;
            MesajKutusuGoster(QStringLiteral("Üzgünüm, Çalıştığınız firma Kurumlar Vergisi mükellefi olmadığından bu "
                                             "bölümü kullanamazsınız."),
                              QStringLiteral("UYARI"), mrDikkat1, Dugmeler({dgTamam}));
        }
    }
    if (!Onay)
        return;

    static const QStringList navBarsizEkranlar = {QStringLiteral("Internet"),        QStringLiteral("Belgelerim"),
                                                  QStringLiteral("YazicilariYonet"), QStringLiteral("EBeyanname"),
                                                  QStringLiteral("AdresDefteriFrm"), QStringLiteral("Ajanda")};
    if (dxNavBar1 && !navBarsizEkranlar.contains(FormAdi) && !FormAdi.startsWith(QLatin1String("Menu_")))
        dxNavBar1->setEnabled(true);
    if (FormTanimi) {
        if (BaslikPaneli)
            BaslikPaneli->setText(FormTanimi->FormBasligi);
        const int modul = FormTanimi->ModulID;
        const bool personel = modul == mPersonel, yazarKasa = modul == mYazarKasa;
        if (QWidget *grup = lyPersonel ? lyPersonel : lblPersonel)
            grup->setVisible(personel);
        if (QWidget *grup = lyYazarKasa ? lyYazarKasa : lblYazarKasa)
            grup->setVisible(yazarKasa);
        aksiyonGorunur(QStringLiteral("actModul_PersonelSec"), personel, true);
        aksiyonGorunur(QStringLiteral("actModul_YazarKasaSec"), yazarKasa, true);
        if (QWidget *acik = FormTanimi->Form())
            acik->setFocus();
    }
    if (Proje && Proje->VelnaProje1->IpucuBileseni)
        Proje->VelnaProje1->IpucuBileseni->clear();
    if (!fIlkFirmaSecimi) {
        SonCalisilan.SonCalisilanEkranAdi = FormAdi;
        sonCalisilaniKaydet();
    }
}

void TMerkez::VelnaProje1IslemDugmeleri(quint64 Islemler)
{
    if (!Proje)
        return;
    TVelnaProje *p = Proje->VelnaProje1;
    if (BaslikPaneli && p->AktifForm) {
        TVelnaForm *d = p->AktifVelnaForm;
        BaslikPaneli->setText(d ? d->FormBasligi() : p->AktifForm->windowTitle());
    }

    // Without a rights catalogue nothing is forbidden.
    Yetki::TEkranYetkiDegerleri haklar{Yetki::eydVar, Yetki::eydVar, Yetki::eydVar, Yetki::eydVar, Yetki::eydVar};
    if (const Yetki::TYetkiOgesi *o = Yetki::FormunYetkisi(p->AktifVelnaForm))
        haklar = o->EkranYetkiDegerleri(true);
    for (int k = 0; k < KomutSayisi; ++k) {
        const auto komut = TKullanilanKomut(k);
        // These keep their state: their screens show and hide them themselves.
        if (komut == kkTaksitlendir || komut == kkOturumAc || komut == kkOturumKapat || komut == kkSorgula)
            continue;
        if (QAction *a = p->IslemAksiyonlari.Aksiyon(komut))
            a->setVisible(((Islemler >> k) & 1u) && Yetki::KomutIzinli(haklar, komut));
    }

    QAction *hazirla = p->IslemAksiyonlari.Aksiyon(kkHazirla);
    QAction *yeni = p->IslemAksiyonlari.Aksiyon(kkYeni);
    const bool h = hazirla && hazirla->isVisible(), y = yeni && yeni->isVisible();
    if (h && y) {
        hazirla->setShortcut(QKeySequence(Qt::Key_F1));
        yeni->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    } else if (h) {
        hazirla->setShortcut(QKeySequence(Qt::Key_F1));
        if (yeni)
            yeni->setShortcut(QKeySequence());
    } else if (y) {
        yeni->setShortcut(QKeySequence(Qt::Key_F1));
        if (hazirla)
            hazirla->setShortcut(QKeySequence());
    }

    // A screen's own operations are links of the bar too: a screen that has only those shows them, not an empty
    // side column.
    bool islemVar = Islemler != 0;
    if (!islemVar && p->AktifForm)
        for (const TOzelIslem *islem : p->AktifForm->findChildren<TOzelIslem *>())
            islemVar = islemVar || islem->Aksiyon;
    if (dxNavBar1)
        dxNavBar1->setEnabled(islemVar);
    if (pageSolKenar)
        pageSolKenar->setVisible(islemVar);
}

// ---- Services ----

void TMerkez::UsteFormAc(QWidget *Form)
{
    if (!Form)
        return;
    if (auto *d = qobject_cast<QDialog *>(Form)) {
        ModalGoster(d);
        return;
    }
    Form->setWindowModality(Qt::ApplicationModal);
    Form->show();
}

bool TMerkez::CalismaDonemiSec(bool PersonelIcin, int SecilecekDonem)
{
    if (FirmaSecimSuruyor || !FirmaKontrol())
        return false;
    const bool bordro = PersonelIcin || aktifModulNo() == mPersonel;
    if (SecilecekDonem >= 0) {
        // Only a month number makes a period; anything else would give no dates.
        if (SecilecekDonem < 1 || SecilecekDonem > 12)
            return false;
        calismaAyiniAta(SecilecekDonem);
    } else if (bordro) {
        QDate d1, d2;
        if (!Servisler.PersonelDonemiSecimKancasi || !Servisler.PersonelDonemiSecimKancasi(d1, d2) || !d1.isValid())
            return false;
        Firma.Ay = d1.month();
        Firma.Donem1 = d1;
        Firma.Donem2 = d2;
    } else {
        int ay = 0;
        if (!Servisler.AySecimKancasi || !Servisler.AySecimKancasi(ay))
            return false;
        calismaAyiniAta(ay >= 1 && ay <= 12 ? ay : Firma.Ay);
    }
    AktifCalismaAyi = qint16(Firma.Ay);
    DonemDegisti();
    if (!fIlkFirmaSecimi)
        sonCalisilaniKaydet();
    return true;
}

void TMerkez::PersonelSecildi(int EskiPersonelID)
{
    if (EskiPersonelID != -2) {
        TSecilenPersonel s;
        if (Servisler.SecilenPersonelKancasi && Servisler.SecilenPersonelKancasi(s)) {
            Firma.PersonelAdi = s.AdiSoyadi;
            Firma.PersonelID = s.PersonelID;
            Firma.PersonelCinsiyeti = s.Cinsiyet.isEmpty() ? QChar(u'0') : TurkceBuyukHarf(s.Cinsiyet.at(0));
            Firma.PersonelGiris = s.GirisTarihi;
            Firma.PersonelCikis = s.CikisTarihi;
        }
    } else {
        Firma.PersonelAdi.clear();
        Firma.PersonelID = -1;
    }
    if (lblPersonel)
        lblPersonel->setText(Firma.PersonelAdi.trimmed().isEmpty() ? kPersonelSecin
                                                                   : TurkceBuyukHarfeCevir(Firma.PersonelAdi));
    if (Firma.PersonelID != EskiPersonelID && Proje)
        Proje->PersonelDegisti();
}

void TMerkez::PersoneliAyarla(int PersonelID)
{
    VOZTablo t;
    SorguTablosuAc(
        t, QStringLiteral("PEL_PERSONEL_LISTESI"),
        {QStringLiteral("ADI_SOYADI"), QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("ISTEN_CIKIS_TARIHI")},
        {Kriter(QStringLiteral("PERSONEL_ID"), PersonelID), Kriter(QStringLiteral("FIRMA_KODU"), Firma.GercekKod)},
        QString(), Firma.Yil);
    if (t.IsEmpty())
        return;
    t.First();
    Firma.PersonelAdi = DegerdenMetin(t.FieldByName(QStringLiteral("ADI_SOYADI")));
    Firma.PersonelID = PersonelID;
    Firma.PersonelGiris = VariantTariheCevir(t.FieldByName(QStringLiteral("ISE_GIRIS_TARIHI")));
    Firma.PersonelCikis = VariantTariheCevir(t.FieldByName(QStringLiteral("ISTEN_CIKIS_TARIHI")));
    if (lblPersonel)
        lblPersonel->setText(TurkceBuyukHarfeCevir(Firma.PersonelAdi));
    if (Proje)
        Proje->PersonelDegisti();
}

bool TMerkez::PersonelSecilmis()
{
    if (Firma.PersonelID < 1)
        if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_PersonelSec")))
            a->trigger();
    return Firma.PersonelID > 0;
}

void TMerkez::YazarKasaSec(const QString &YazarKasaKodu)
{
    Firma.YazarKasaKodu = YazarKasaKodu;
    YazarkasaDegisti();
    if (!fIlkFirmaSecimi) {
        SonCalisilan.SonCalisilanYazarKasaKodu = YazarKasaKodu;
        sonCalisilaniKaydet();
    }
}

bool TMerkez::YazarKasaKontrol()
{
    if (Firma.YazarKasaKodu.trimmed().isEmpty())
        if (QAction *a = baglamAksiyonu(QStringLiteral("actModul_YazarKasaSec")))
            a->trigger();
    return !Firma.YazarKasaKodu.trimmed().isEmpty();
}

QWidget *TMerkez::EkranFormu(const QString &FormAdi)
{
    const QMetaObject *sinif = FormSinifiBul(QStringLiteral("T") + FormAdi);
    if (!sinif || !Proje)
        return nullptr;
    return Proje->FormBul(sinif, true);
}

void TMerkez::MuhasebeciListesiniHazirla()
{
    MuhasebeciFirmaKodlari(Firma.Yil, MuhasebeciListesi);
}

void TMerkez::UrunTanimlariniYenile(const QString &Kod)
{
    DegisiklikKaydet(2);
    if (memData && memData->memMuhUrunler)
        memData->memMuhUrunler->Doldur(true);
    if (Servisler.UrunTanimlariYenilendiKancasi)
        Servisler.UrunTanimlariYenilendiKancasi(Kod);
}

void TMerkez::MuhasebeHesapPlaniniYenile(const QString &Kod)
{
    DegisiklikKaydet(0);
    if (memData && memData->memMuhasebeHesapPlani)
        memData->memMuhasebeHesapPlani->Doldur(true);
    if (Servisler.MuhasebeHesapPlaniYenilendiKancasi)
        Servisler.MuhasebeHesapPlaniYenilendiKancasi(Kod);
}

void TMerkez::IsletmeHesapPlaniniYenile(const QString &Kod)
{
    DegisiklikKaydet(4);
    if (memData && memData->memIsletmeHesapPlani)
        memData->memIsletmeHesapPlani->Doldur(true);
    if (Servisler.IsletmeHesapPlaniYenilendiKancasi)
        Servisler.IsletmeHesapPlaniYenilendiKancasi(Kod);
}

double TMerkez::ParaAlaniHesapla(const QString &Deger, QWidget *Editor)
{
    auto *para = qobject_cast<TvxCurrencyEdit *>(Editor);
    if (!para || !Servisler.HesapMakinesiSonucKancasi ||
        (Servisler.HesapMakinesiAcikKancasi && Servisler.HesapMakinesiAcikKancasi()))
        return 0;
    double sonuc = 0;
    if (!Servisler.HesapMakinesiSonucKancasi(Deger, sonuc))
        return 0;
    {
        // The value arrives without a change notice; the field is marked changed afterwards.
        const QSignalBlocker kilit(para);
        para->setValue(sonuc);
    }
    para->selectAll();
    if (para->parent())
        para->setModified(true);
    return sonuc;
}

bool TMerkez::MuhasebeFisiniAc(int ArananID, qint64 FisNo)
{
    if (FisNo <= 0 || !Proje)
        return false;
    Proje->FormAc(QStringLiteral("Muhasebe_Fis"));
    QWidget *ekran = EkranFormu(QStringLiteral("Muhasebe_Fis"));
    return ekran && QMetaObject::invokeMethod(ekran, "FisAc", Q_ARG(int, ArananID), Q_ARG(qint64, FisNo));
}

int TMerkez::IsletmeFisiniAc(qint64 FNo, int FisTuru, int ArananID)
{
    if (!Proje)
        return 0;
    Proje->FormAc(QStringLiteral("IslFisEkrani"));
    if (QWidget *ekran = EkranFormu(QStringLiteral("IslFisEkrani"))) {
        ekran->setProperty("FisTuru", FisTuru);
        QMetaObject::invokeMethod(ekran, "Yukle", Q_ARG(int, ArananID), Q_ARG(qint64, FNo));
    }
    return 0;
}

void TMerkez::StokHareketleriniAc(const QString &Kod)
{
    if (!Proje)
        return;
    Proje->FormAc(QStringLiteral("IhracatIthalat_StokHareketleri"));
    if (QWidget *ekran = EkranFormu(QStringLiteral("IhracatIthalat_StokHareketleri")))
        QMetaObject::invokeMethod(ekran, "Ac", Q_ARG(QString, Kod));
}

void TMerkez::MuhasebeMizanDuzelt()
{
    if (!FirmaKontrol())
        return;
    auto sagKirp = [](QString metin) {
        while (!metin.isEmpty() && metin.back().isSpace())
            metin.chop(1);
        return metin;
    };
    const QString klasor = KlasorSonunaBoluEkle(firmaKlasoru());

    // Every account gets its place in the chart as its access number.
    QStringList kodlar;
    {
        const TKumSaatiKorumasi kum(QStringLiteral("Mizan Düzelt : İndeks oluşturuluyor ..."));
        TFirebirdVDB plan;
        plan.Ac2(0, klasor + QStringLiteral("HesPlani.Vvd"), 66);
        const int n = FirmaKayitSayisi(plan);
        for (int i = 1; i <= n; ++i) {
            plan.SetKayitNo(i);
            plan.VeriKoy(QString(), 12, i);
            kodlar << sagKirp(DegerdenMetin(plan.VeriAl(QString(), 1)));
            plan.Kaydet();
        }
        plan.Kapat();
    }

    // Every voucher line points at the place of its account again, and its code loses its blanks.
    {
        const TKumSaatiKorumasi kum(QStringLiteral("Mizan Düzelt : Fiş kayıtları düzeltiliyor ..."));
        for (int ay = 1; ay <= 12; ++ay) {
            TFirebirdVDB fis;
            fis.Ac2(0, klasor + QString::number(ay) + QStringLiteral(".Vvd"), 66);
            const int n = FirmaKayitSayisi(fis);
            for (int i = 1; i <= n; ++i) {
                fis.SetKayitNo(i);
                const QString kod = DegerdenMetin(fis.VeriAl(QString(), 3));
                const int yer = int(kodlar.indexOf(sagKirp(kod))) + 1;
                if (yer > 0 && DegeriTamsayiyaCevir(fis.VeriAl(QString(), 10)) != yer)
                    fis.VeriKoy(QString(), 10, yer);
                fis.VeriKoy(QString(), 3, kod.trimmed());
                fis.Kaydet();
            }
            fis.Kapat();
        }
    }
    MuhasebeHesapPlaniniYenile();
}

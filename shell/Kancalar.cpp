#include "shell/Kancalar.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/HttpIstemcisi.h"
#include "rates/DovizKurlari.h"
#include "firms/firma/Araclar.h"
#include "records/kayitlar/BuroTahakkuklari.h"
#include "records/kayitlar/VergiTakip.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/referans/memData.h"
#include "components/rapor/merkez/RaporMerkeziVerileri.h"
#include "components/rapor/onizleme/Resimler.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"
#include "database/Ayarlar.h"
#include "database/Firma.h"
#include "database/FisIslemleri.h"
#include "database/KullaniciBilgisi.h"
#include "shell/konsol/VeriYoneticiIslemleri.h"
#include "firms/Ayarlar.h"
#include "firms/FirmaBilgileri.h"
#include "framework/MesajKutusu.h"
#include "framework/PelorinForm.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "ledger/CariHesaplar.h"
#include "ledger/CariKayitlardaAra.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisEkrani.h"
#include "ledger/HesapDialog.h"
#include "ledger/HesapPlaniEkrani.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/KiraEntegrasyonu.h"
#include "ledger/Muavin.h"
#include "ledger/UrunTanimlari.h"
// operating book: chart, account dialogs, vouchers
#include "opbook/IslFisListesi.h"
#include "opbook/IslHesapPlani.h"
#include "opbook/IsletmeHesapDialog.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_DonemSecimi.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/GenelAyarlar.h"
#include "shell/HesapMakinesi.h"
#include "shell/HizliErisim.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "shell/SurumKontrol.h"
#include "shell/Tema.h"
#include "shell/VeriGocleri.h"
#include "shell/Yetkiler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QNetworkInformation>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStackedWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

const QString BolumHazirDegilMesaji = QStringLiteral("Bu bölüm henüz hazır değil.");

void BolumHazirDegil()
{
    MesajKutusuGoster(BolumHazirDegilMesaji, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

namespace {

// The right whose holder manages users and rights, and so may open the database console as well: whoever can
// give himself every right gains nothing more by it.
const QString kYetkiYonetimiHakki = QStringLiteral("actAnaSayfa_KullaniciveYetkiYonetimi");

// The agenda view that the agenda writer brackets its writes with; the program has no agenda view yet, so there
// is nothing to repaint, and the rows are written all the same.
class TAjandaGorunumuYok : public TAjandaDepolamasi
{
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
};

QColor renkOrtalamasi(std::initializer_list<std::pair<QColor, int>> renkler)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (const auto &[renk, agirlik] : renkler) {
        r += renk.red() * agirlik;
        g += renk.green() * agirlik;
        b += renk.blue() * agirlik;
        n += agirlik;
    }
    return n > 0 ? QColor(r / n, g / n, b / n) : QColor();
}

// The grid look every new screen's views get: even rows in the content colour, odd rows a touch of the accent,
// the selection half accent, half content.
QString varsayilanGridStili(QAbstractItemView *gorunum)
{
    const QPalette p = gorunum ? gorunum->palette() : QApplication::palette();
    const QColor cift = p.color(QPalette::Active, QPalette::Base);
    const QColor vurgu = p.color(QPalette::Active, QPalette::Highlight);
    const QColor tek = renkOrtalamasi({{vurgu, 1}, {cift, 10}});
    const QColor secim = renkOrtalamasi({{vurgu, 1}, {cift, 1}});
    const QColor pasif = renkOrtalamasi({{tek, 1}, {cift, 3}, {vurgu, 1}});
    // Named view classes: a header is an item view too and keeps its own look.
    return QStringLiteral("QTableView, QTreeView, QListView { background: %1; alternate-background-color: %2; "
                          "selection-background-color: %3; selection-color: %4; } "
                          "QTableView:!active, QTreeView:!active, QListView:!active { "
                          "selection-background-color: %5; selection-color: %6; }")
        .arg(cift.name(), tek.name(), secim.name(), p.color(QPalette::Active, QPalette::HighlightedText).name(),
             pasif.name(), p.color(QPalette::Inactive, QPalette::Text).name());
}

// A file printed on the printer the user picks, through the system's print spooler.
bool dosyayiYazdir(const QString &dosya)
{
    QPrinter yazici;
    QPrintDialog diyalog(&yazici, QApplication::activeWindow());
    diyalog.setWindowTitle(QStringLiteral("Yazdır"));
    diyalog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (ModalGoster(&diyalog) != QDialog::Accepted)
        return false;
    QStringList argumanlar;
    if (!yazici.printerName().isEmpty())
        argumanlar << QStringLiteral("-d") << yazici.printerName();
    argumanlar << QStringLiteral("-n") << QString::number(qMax(1, yazici.copyCount())) << QStringLiteral("--") << dosya;
    return QProcess::startDetached(QStringLiteral("lp"), argumanlar);
}

// The operating system's view of the network; when it cannot tell, the answer is yes, so that a download is
// tried and reports its own failure.
bool internetBaglantisiVar()
{
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation *bilgi = QNetworkInformation::instance();
    return !bilgi || bilgi->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

void ProgramKancalariniBagla()
{
    // Network time-outs are general settings of the database.
    HttpAyarOku = [](const QString &kod) { return AyarOku(atGenel, kod); };
    AyarlarYetkiDegeriKancasi = [](const QString &ad) {
        return Yetki::GlobalYetkiler ? Yetki::GlobalYetkiler->YetkiDegeri(ad) : QVariant();
    };
    InternetBaglantisiKancasiniAyarla(internetBaglantisiVar);
    DosyaAcmaKancasiniAyarla([](const QString &dosyaVeyaAdres) {
        return QDesktopServices::openUrl(
            QUrl::fromUserInput(dosyaVeyaAdres, QDir::currentPath(), QUrl::AssumeLocalFile));
    });
    DosyaYazdirmaKancasiniAyarla(dosyayiYazdir);
    // hızlı yardım: the help links' balloons are the control library's
    IpucuBalonunuBagla();
    SureOlcerKancasiniAyarla([](const QString &baslik, const QString &metin) {
        MesajKutusuGoster(metin, baslik, mrTamam1, Dugmeler({dgTamam}));
    });

    // Every year-dependent routine works in the current firm's year; before a firm is chosen, in this year.
    CalismaYiliKancasiniAyarla([] { return Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year(); });
    // The main window takes these notices and does nothing with them: the busy stack's push and pop, and a
    // base form shown or hidden (its commands reach the window through the navigator).
    BeklemeBildirimKancasiniAyarla([](int) {});
    TemelFormGorunurlukOlayi = [](TPelorinForm *, bool) {};
    VarsayilanGridStili = varsayilanGridStili;

    // An amount converted with a missing rate would read as 0 unnoticed.
    // The currency pictures are the shared picture list's, by currency number.
    DovizResimleri = [] {
        QList<QIcon> simgeler;
        const Rapor::TResimler &r = Rapor::Resimler();
        for (int i = 0; i < r.Sayi(QStringLiteral("ImageParalar16")); ++i)
            simgeler << QIcon(r.Resim(QStringLiteral("ImageParalar16"), i));
        return simgeler;
    };
    DovizKuruEksikOlayi = [](const QString &mesaj) {
        MesajKutusuGoster(mesaj, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
    };
    GorevDurumuSimgeSayisi = [] { return Rapor::Resimler().Sayi(QStringLiteral("Resimler_GorevDurumlari")); };
    static TAjandaGorunumuYok ajanda;
    AjandaDepolamasi = &ajanda;

    MuhasebeHesabiEkleKancasiAta(MuhasebeHesabiEkle_Kanca);
    IsletmeHesabiKopyalaKancasiAta(IsletmeHesabiKopyala_Kanca);
    KiraFisiniKaydetKancasi = KiraFisiniKaydet;
    // The database layer's voucher deletions are the posting service's, the one writer of the books.
    MuhasebeFisiSilKancasi = MuhasebeFisiniNumarasiylaSil;
    IsletmeFisiSilKancasi = IsletmeFisiniNumarasiylaSil;

    // A firm whose record names its accountant becomes an account of the accountant's own firm.
    MuhasebeciCarisineEkleKancasi = [](const QString &muhasebeci, int yil, const QString &firma) {
        return Data && FirmayiMuhasebeciCarisineEkle(Data->dbData, muhasebeci, yil, firma);
    };

    VeriYoneticisiYetkiKancasi = [] {
        return Yetki::YetkiOgesiBul(kYetkiYonetimiHakki) && Yetki::ModulYetkisiVar(kYetkiYonetimiHakki);
    };
    // Ledger vouchers: the highest voucher amount is a value right of the user's group.
    MuhasebeFisTutarYetkisi = []() -> std::optional<double> {
        return Yetki::GlobalYetkiler ? Yetki::GlobalYetkiler->YetkiTutari(u"Muh_EnYuksekFisTutari"_s) : std::nullopt;
    };
    // The logged-in user's groups decide what the agenda and the tasks show; a saved membership is read again.
    TKullaniciGruplariDetay_Sanal::AktifKullaniciGruplariniYenile = [] { KullaniciGruplariAl(AktifKullanici); };

    // Business records: the tax and payroll amounts of the office accruals, reached through the tools facade.
    // The VAT returns and the payroll are not part of this program yet: a reader that needs them says so rather
    // than report no VAT or no premiums.
    BeyanTahakkuklariniHesapla = BuroTahakkuk::BeyanTahakkuklariniHesapla;
    BordroToplamlariniHesapla = BuroTahakkuk::BordroToplamlariniHesapla;
    KDVOdenecekKancasi = [](qint32, const QString &, const QString &, bool, bool, int) -> std::optional<Currency> {
        throw std::runtime_error("KDV beyannamesi verileri okunamadı: KDV beyannameleri bölümü henüz hazır değil.");
    };
    AylikPrimToplamlariKancasi = [](const QString &, qint32,
                                    const QDate &) -> std::optional<TAylikPrimBelgeleriToplamlari> {
        throw std::runtime_error("Bordro prim toplamları okunamadı: personel bordrosu bölümü henüz hazır değil.");
    };

    // Report centre: the password fields follow the user's rights, the operating-book summary comes from its book.
    // A right left to inherit ("22222") takes its parent's answer.
    RaporMerkeziYetkiDegeriKancasi = [](const QString &ad) {
        if (!Yetki::GlobalYetkiler)
            return QVariant();
        const QVariant d = Yetki::GlobalYetkiler->YetkiDegeri(ad);
        if (d.typeId() == QMetaType::QString && d.toString().startsWith(u'2'))
            return QVariant(Yetki::GlobalYetkiler->YetkiVar(ad));
        return d;
    };
    IsletmeHesapOzetiKancasi = [](const QString &kod, int yil, const QDate &bitis, Currency &kar, Currency &zarar) {
        TIsletmeOzetTutarlari ozet;
        if (!IsletmeHesapOzetiHazirla(kod, yil, hotMali, ozet, bitis, QDate(yil, 1, 1)))
            return false;
        kar = ozet[ioKar];
        zarar = ozet[ioZarar];
        return true;
    };
}

void MerkezKancalariniBagla(TMerkez *Merkez)
{
    if (!Merkez)
        return;
    TMerkez &m = *Merkez;

    // Ledger vouchers: the list opens a voucher the way every module does, through the main window.
    MuhasebeFisiAcKancasi = [pencere = QPointer<TMerkez>(Merkez)](int ArananID, qint64 FisNo) {
        return pencere && pencere->MuhasebeFisiniAc(ArananID, FisNo);
    };
    // The trial balance and the subsidiary ledger: the drill-down leaves its mark on the main window.
    MizandanMuavineGecildiKancasi = [pencere = QPointer<TMerkez>(Merkez)] {
        if (pencere)
            pencere->MizandanMuavineGecildi = true;
    };
    m.AySecimKancasi = [](int &Ay) {
        int ay = Firma.Ay;
        if (!DonemSecimiFormu()->AySec(ay))
            return false;
        Ay = ay;
        return true;
    };
    m.HizliErisimKapatKancasi = [Merkez] {
        if (auto *arama = Merkez->findChild<QLineEdit *>(QStringLiteral("aHizliErisim")))
            arama->clear();
        if (Merkez->pageSolKenar) {
            Merkez->pageSolKenar->setVisible(!Merkez->dxNavBar1 || Merkez->dxNavBar1->isEnabled());
            Merkez->pageSolKenar->setCurrentIndex(0);
        }
        if (Merkez->lyOzelPanel)
            Merkez->lyOzelPanel->show();
        if (GlobalVelnaProje && GlobalVelnaProje->AktifForm)
            KontroleOdaklan(GlobalVelnaProje->AktifForm);
    };

    // Pickers and screens of the payroll, cash-register, books, office and settings parts, not built yet.
    const auto hazirDegil = [] {
        BolumHazirDegil();
        return false;
    };
    m.PersonelDonemiSecimKancasi = [hazirDegil](QDate &, QDate &) { return hazirDegil(); };
    m.SecilenPersonelKancasi = [hazirDegil](TMerkez::TSecilenPersonel &) { return hazirDegil(); };
    m.PersonelGezKancasi = [hazirDegil](bool) { return hazirDegil(); };
    m.PersonelSecimKancasi = [hazirDegil](int &) { return hazirDegil(); };
    m.YazarKasaSecimKancasi = [hazirDegil](QString &) { return hazirDegil(); };
    m.ArsivKlasoruAcKancasi = [] { BolumHazirDegil(); };
    m.GorevListesiKancasi = [](const QString &) { BolumHazirDegil(); };
    m.IsTakibiGirisKancasi = [](const QString &, int, int, const QString &, int) { BolumHazirDegil(); };
    // Current accounts: the detail pop-up, the pick list and the search in the ledger records.
    m.CariHesapEkleKancasi = [](const QString &KimlikNo) { return CariHesapEkle(KimlikNo); };
    m.CariHesapDuzenleKancasi = [](int ID) { return CariHesapDuzenle(ID); };
    if (m.Proje) {
        m.Proje->CariHesaplarKancasi = [Merkez] {
            if (Merkez->FirmaKontrol())
                CariHesaplariDuzenle();
        };
        m.Proje->KayitlardaAraKancasi = [Merkez] {
            TKayitlardaAraSecimi secilen;
            if (Merkez->FirmaKontrol() && KayitlardaAra(0, secilen))
                Merkez->MuhasebeFisiniAc(secilen.ID, secilen.FisNo.Ham());
        };
    }
    // The settings screen fills the backstage page "Seçenekler"; the update page says it is not ready.
    m.AyarlarSekmesiKancasi = [Merkez] { AyarlarFormunuAl()->Execute(true, aySekmeYok, Merkez->ritabSecenekler); };
    m.AyarlarSayfasiSecKancasi = [] { AyarlarFormunuAl()->SayfaSec(); };
    m.AyarlarKapatKancasi = [] { AyarlarFormunuAl()->Kapat(); };
    m.AksiyonIsleyicisiAta(m.Proje ? m.Proje->MenuAksiyonu(u"actAnaSayfa_Ayarlar"_s) : nullptr,
                           [] { AyarlarFormunuAl()->Execute(false); });
    // What the window keeps of the settings follows a save.
    AyarlarKaydedildiKancasi = [pencere = QPointer<TMerkez>(Merkez)](quint8 AyarTuru) {
        if (AyarTuru == atGenel) {
            KimlikNoOtomatikSorgula = VariantMantiksalaCevir(AyarOku(atGenel, u"ayrKimlikNoOtomatikSorgula"_s));
            if (pencere)
                pencere->KlavyeHarfTipi = VariantTamsayiyaCevir(AyarOku(atGenel, u"ayrKlavyeHarfTipi"_s));
        } else if (AyarTuru == atKullanici && pencere) {
            const int esc = VariantTamsayiyaCevir(AyarOku(atKullanici, u"ayrESCDavranisi"_s));
            pencere->ESCDavranisSekli =
                esc >= escNormal && esc <= escGerialveOncekiEkranaDon ? TESCDavranisSekli(esc) : escNormal;
        }
    };
    // General settings and data folders, version check and update: the "Genel Ayarlar" command, the update page
    // of the backstage, its command and the start-up check.
    GenelAyarlarKomutunuBagla(Merkez);
    SurumKontroluBagla(Merkez);
    // The commands of those stand-ins are disabled with the same words; the ones of unregistered screens too.
    m.HazirOlmayanKancaKomutlari = {
        u"actArsivKlasorunuAc"_s,   u"actGenel_GorevEkle"_s,    u"actGenel_IsTakibiGiris"_s, u"actModul_PersonelSec"_s,
        u"actModul_YazarKasaSec"_s, u"actOncekiPersoneleGec"_s, u"actSonrakiPersoneleGec"_s,
    };

    // Without those parts there is nothing to tell, ask or close: no print job of the program is pending.
    m.YazdirmaSuruyorKancasi = [] { return false; };

    // While the login form lives it shows the progress notices; before and after it, the status bar does.
    const auto durum = [pencere = QPointer<TMerkez>(Merkez)](const QString &Metin) {
        if (pencere)
            pencere->DurumMetniAta(Metin);
    };
    DurumBildirOlayi = durum;
    GocDurumuBildir = durum;
    // A repair run from the main window shows the busy cursor while its long statement runs.
    GocMesguliyetiBildir = [](bool mesgul) {
        if (mesgul)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };

    // tema: a saved personal setting applies the user's theme again, after what the window keeps of the settings.
    AyarlarKaydedildiKancasi = [onceki = AyarlarKaydedildiKancasi, pencere = QPointer<TMerkez>(Merkez)](quint8 Tur) {
        if (onceki)
            onceki(Tur);
        if (Tur == atKullanici && pencere)
            TemayiUygula(*pencere);
    };

    // The chart-of-accounts screen, the ledger account dialogs and the products: a save tells the main window,
    // which refreshes its caches and then the open chart or product list.
    m.MuhasebeYeniHesapAcKancasi = [](QString &Kod, const QString &Adi) { return MuhasebeYeniHesapAc(Kod, Adi); };
    m.MuhasebeHesapDuzeltKancasi = [](const QString &Kod) { return MuhasebeHesapDuzelt(Kod); };
    m.MuhasebeHesapPlaniYenilendiKancasi = [](const QString &Kod) { MuhasebeHesapPlaniEkraniniYenile(Kod); };
    m.UrunTanimlariYenilendiKancasi = [](const QString &Kod) { UrunTanimlariEkraniniYenile(Kod); };
    MuhasebeHesapPlaniDegistiKancasi = [pencere = QPointer<TMerkez>(Merkez)](const QString &Kod) {
        if (pencere)
            pencere->MuhasebeHesapPlaniniYenile(Kod);
        else
            MuhasebeHesapPlaniEkraniniYenile(Kod);
    };
    UrunTanimlariDegistiKancasi = [pencere = QPointer<TMerkez>(Merkez)](const QString &Kod) {
        if (pencere)
            pencere->UrunTanimlariniYenile(Kod);
        else
            UrunTanimlariEkraniniYenile(Kod);
    };

    // Operating book (chart, account dialogs, vouchers): the dialogs' save refreshes the caches and the open chart,
    // the voucher list opens a voucher the way every module does.
    m.IsletmeYeniHesapAcKancasi = [](QString &Kod) { return IsletmeYeniHesapAc(Kod); };
    m.IsletmeHesapDuzeltKancasi = [](const QString &Kod) { return IsletmeHesapDuzelt(Kod); };
    m.IsletmeHesapPlaniYenilendiKancasi = [](const QString &Kod) { IsletmeHesapPlaniEkraniniYenile(Kod); };
    IsletmeHesapPlaniDegistiKancasi = [pencere = QPointer<TMerkez>(Merkez)](const QString &Kod) {
        if (pencere)
            pencere->IsletmeHesapPlaniniYenile(Kod);
        else
            IsletmeHesapPlaniEkraniniYenile(Kod);
    };
    IsletmeFisiAcKancasi = [pencere = QPointer<TMerkez>(Merkez)](qint64 FNo, int FisTuru, int ArananID) {
        return pencere ? pencere->IsletmeFisiniAc(FNo, FisTuru, ArananID) : 0;
    };

    // The small tools: the calculator of the command, of F9 in dialogs and of an operator typed into a money field.
    m.HesapMakinesiKancasi = [] { HesapMakinesi()->Execute(QString(), false); };
    m.HesapMakinesiAcikKancasi = [] { return HesapMakinesiAcik(); };
    m.HesapMakinesiSonucKancasi = [](const QString &Baslangic, double &Sonuc) {
        THesapMak_Sanal *hesap = HesapMakinesi();
        if (!hesap->Execute(Baslangic, true))
            return false;
        Sonuc = hesap->Sonuc();
        return true;
    };
    // (end of the small tools)

    m.HazirOlmayanKomutlariAyarla();
}

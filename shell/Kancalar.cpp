#include "shell/Kancalar.h"

#include "assets/ekran/SabitKiymetEkranlari.h"
#include "authority/ENoter.h"
#include "authority/Servisler.h"
#include "authority/ekran/GibBaglan.h"
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Servisler.h"
#include "common/ag/HttpIstemcisi.h"
#include "common/ag/Servisler.h"
#include "components/rapor/merkez/RaporMerkeziVerileri.h"
#include "components/rapor/merkez/Servisler.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Resimler.h"
#include "components/rapor/onizleme/Servisler.h"
#include "components/ribbon/Backstage.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"
#include "database/Ayarlar.h"
#include "assets/ekran/YazarKasaEkranlari.h"
#include "assets/ekran/YazarKasaServisleri.h"
#include "database/Firma.h"
#include "database/FirebirdVDB.h"
#include "database/FisIslemleri.h"
#include "database/KullaniciBilgisi.h"
#include "database/Log.h"
#include "database/OlayDinleyicisi.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "beyanlar/gelir/Servisler.h"
#include "beyanlar/muhsgk/Bordro.h"
#include "beyanlar/paket/BeyannamePaketi.h"
#include "beyanlar/portal/EBeyanname.h"
#include "firms/Ayarlar.h"
#include "firms/EskiVersiyonAktarim.h"
#include "firms/FirmaBilgileri.h"
#include "firms/Servisler.h"
#include "firms/firma/TabloBilgisi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/Servisler.h"
#include "framework/DosyaKontrolleri.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/PelorinForm.h"
#include "framework/Servisler.h"
#include "framework/TemelFormlar.h"
#include "framework/arayuz/Servisler.h"
#include "framework/vxHesapKoduArama.h"
#include "framework/Velna.h"
#include "framework/VeriBaglantisi.h"
#include "framework/VelnaProje.h"
#include "beyanlar/portal/EBeyanname.h"
#include "ledger/ekran/BilancoKapanisi.h"
#include "ledger/ekran/CariHesaplar.h"
#include "ledger/ekran/CariKayitlardaAra.h"
#include "ledger/Entegrasyon.h"
#include "ledger/EskiFisAktarimi.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/HesapDialog.h"
#include "ledger/ekran/HesapPlaniEkrani.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/KiraEntegrasyonu.h"
#include "ledger/ekran/Muavin.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/UrunTanimlari.h"
#include "office/ucret/Servisler.h"
#include "office/smm/Servisler.h"
#include "beyanlar/muhtasar/SMMakbuzu.h"
#include "office/isler/AjandaDeposu.h"
#include "office/isler/ekran/AjandaEkranlari.h"
#include "office/isler/ekran/GorevEkranlari.h"
#include "office/isler/ekran/IsTakibiEkranlari.h"
#include "office/isler/ekran/Servisler.h"
#include "opbook/Servisler.h"
#include "payroll/ekran/BordroServisi.h"
#include "payroll/ekran/DonemSecimi.h"
#include "payroll/ekran/PersonelListesi.h"
#include "payroll/ekran/PersonelKartiServisleri.h"
#include "rates/DovizKurlari.h"
#include "rates/Servisler.h"
#include "records/kayitlar/BuroTahakkuklari.h"
#include "records/kayitlar/Servisler.h"
#include "records/kayitlar/VergiTakip.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/kodlar/Servisler.h"
#include "records/referans/Servisler.h"
#include "records/referans/ekran/SecimListeleri.h"
#include "records/referans/memData.h"
#include "shell/Servisler.h"
#include "shell/konsol/Servisler.h"
#include "shell/konsol/VeriYoneticiIslemleri.h"
// operating book: chart, account dialogs, vouchers
#include "opbook/ekran/IslFisListesi.h"
#include "opbook/ekran/IslHesapPlani.h"
#include "opbook/ekran/IsletmeHesapDialog.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_DonemSecimi.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_YetkiPaneli.h"
#include "shell/GenelAyarlar.h"
#include "shell/GizliDepo.h"
#include "shell/HataPenceresi.h"
#include "shell/HesapMakinesi.h"
#include "shell/HizliErisim.h"
#include "shell/Merkez.h"
#include "shell/Merkez_Aramalar.h"
#include "shell/Merkez_Tuslar.h"
#include "shell/Proje.h"
#include "shell/SurumKontrol.h"
#include "shell/Tema.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"
#include "shell/Yetkiler.h"
#include "vat/KDVBeyan.h"
#include "office/belge/ekran/Servisler.h"
#include "office/vergi/ekran/VergiTanimlariEkrani.h"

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
#include <QTimer>
#include <QUrl>

#include <exception>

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

// The agenda the main window keeps after the login: the rows every screen shows, the listener of the database's
// event on an attachment of its own, and the counter's check on the window's timer. It goes with the window.
class TAjandaTutucu : public QObject
{
public:
    explicit TAjandaTutucu(QObject *sahip) : QObject(sahip) {}
    ~TAjandaTutucu() override
    {
        // the listener's thread is joined first: no call of it is queued after this
        Dinleyici.reset();
        delete Hatirlatma.data();
        if (ReferansServisleri().AjandaDepolamasi == Depo.get())
            ReferansServisleri().AjandaDepolamasi = nullptr;
        if (AjandaDeposu() == Depo.get())
            AjandaDeposuAta(nullptr);
    }
    std::unique_ptr<TAjandaDeposu> Depo;
    std::unique_ptr<TOlayDinleyicisi> Dinleyici;
    QPointer<TAjandaHatirlatmaFormu> Hatirlatma;
};
// The window's one holder; a new login replaces it.
QPointer<TAjandaTutucu> gAjandaTutucu;

void ajandaYenile(TAjandaDeposu &depo, bool sayacla)
{
    try {
        if (sayacla)
            depo.SayacDegistiyseYenile();
        else
            depo.Yenile();
    } catch (const std::exception &e) {
        // the next event or check reloads; the rows held stay
        qCWarning(lcDatabase) << "the agenda could not be reloaded:" << e.what();
    }
}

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

void CerceveKancalariniBagla()
{
    OrtakServisler().BeklemeImleciKancasi = BeklemeImleciniUygula;
    VeritabaniServisleri().VeritabaniMesajKancasi = VeritabaniMesajiniGoster;
    VeritabaniServisleri().DosyaKontrolleriniBul = DosyaKontrolleriniBul;
    BilesenServisleri().GridAktarimMesajKancasi = [](const QString &metin, const QString &baslik) {
        MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
    };
}

void SMMServisleriniBagla()
{
    const auto tutar = [](const TSMMakbuzTutari &t) {
        return TSMMTutar{t.Brut, t.Stopaj, t.Fon, t.Kesinti, t.KDV, t.Net, t.Toplam};
    };
    SMMServisleri().BruttenHesapla = [tutar](Currency brut, int yil, const TMuhtasarTanimOranlar &o) {
        return tutar(SMMakbuzHesapla(brut, yil, o));
    };
    SMMServisleri().SozlesmeAySayisi = [](const QDate &bas, const QDate &bit, int yil) {
        return SozlesmeAySayisi(bas, bit, yil);
    };
    // the single receipt's save, in the program's connection, its messages given back instead of shown
    SMMServisleri().MakbuzKaydet = [](const TCalismaBaglami &b, const QString &musteri, TSMMKayit &k) {
        TSMMakbuzu m;
        m.Tarih = k.Tarih;
        m.BelgeNo = k.BelgeNo;
        m.SubeKodu = QStringLiteral("MERKEZ");
        m.Tutar = {k.Tutar.Brut, k.Tutar.Stopaj, k.Tutar.Fon, k.Tutar.Kesinti, k.Tutar.KDV, k.Tutar.Net,
                   k.Tutar.Toplam};
        m.Kredi = k.Kredi;
        m.EntegreNo = k.EntegreNo;
        m.Entegre2 = k.Entegre2;
        const TSMMakbuzSonucu s = SMMakbuzuKaydet(musteri, b.Yil, m, false);
        k.EntegreNo = m.EntegreNo;
        k.Entegre2 = m.Entegre2;
        return TSMMKayitSonucu{s.Kaydedildi, s.MusteriFisi, s.MuhasebeciFisi, s.Uyarilar, s.Hata};
    };
    SMMServisleri().MakbuzNoOner = [](const QString &muhasebeci, int yil) { return SMMakbuzNoOner(muhasebeci, yil); };
}

void ProgramKancalariniBagla()
{
    SMMServisleriniBagla();
    // ---- common: the working year, the busy stack's notice, the desktop, the stopwatch ----
    // (the busy cursor is the framework's, CerceveKancalariniBagla)
    TOrtakServisler &ortak = OrtakServisler();
    // Every year-dependent routine works in the current firm's year; before a firm is chosen, in this year.
    ortak.CalismaYiliKancasi = [] { return Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year(); };
    // The main window takes the busy stack's push and pop and does nothing with them.
    ortak.BeklemeBildirimKancasi = [](int) {};
    ortak.DosyaAcmaKancasi = [](const QString &dosyaVeyaAdres) {
        return QDesktopServices::openUrl(
            QUrl::fromUserInput(dosyaVeyaAdres, QDir::currentPath(), QUrl::AssumeLocalFile));
    };
    ortak.DosyaYazdirmaKancasi = dosyayiYazdir;
    ortak.InternetBaglantisiKancasi = internetBaglantisiVar;
    ortak.SureOlcerKancasi = [](const QString &baslik, const QString &metin) {
        MesajKutusuGoster(metin, baslik, mrTamam1, Dugmeler({dgTamam}));
    };

    // ---- common/ag: network time-outs are general settings of the database ----
    AgServisleri().HttpAyarOku = [](const QString &kod) { return AyarOku(atGenel, kod); };
    AgServisleri().KurulumSirriOku = [](const QString &anahtar) { return KurulumSirriOku(anahtar); };
    // The status bar's cancel button of the running operation stops the call it waits on.
    AgServisleri().IptalIstendi = [] {
        return AktifIslem && AktifIslem->AktifEvent() == ieGerceklestir && !AktifIslem->DevamEdiyor();
    };

    // ---- database: the voucher deletions are the posting service's, the one writer of the books ----
    // (the message box is the framework's, the control finder too; the record files' tables the data
    // module's, the reference look-ups the reference module's, the error filter the data module's)
    TVeritabaniServisleri &veritabani = VeritabaniServisleri();
    veritabani.MuhasebeFisiSilKancasi = [](const QString &firma, qint32 yil, Currency fisNo) {
        return MuhasebeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(firma, yil), fisNo);
    };
    veritabani.IsletmeFisiSilKancasi = [](const QString &firma, qint32 yil, int fisTuru, Currency fisNo) {
        return IsletmeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(firma, yil), fisTuru, fisNo);
    };

    // ---- firms: a carried year's opening is the books' ----
    // a year whose end cannot be read is carried without the offer
    FirmaEkranlariServisleri().YeniYilAcilisiVarKancasi = [](const QString &kod, int yil) {
        try {
            return YeniYilAcilisiYapilabilir(kod, yil);
        } catch (const std::exception &) {
            return false;
        }
    };
    FirmaEkranlariServisleri().YeniYilAcilisKancasi = [](const QString &kod, int yil) {
        QString hata;
        YeniYilAcilisiniYap(kod, yil, hata);
        return hata;
    };
    // the previous version's vouchers go through the posting service like every other
    FirmaEkranlariServisleri().EskiFisleriKaydetKancasi = [](const QList<TEskiFis> &fisler) {
        return EskiFisleriKaydet(GecerliCalismaBaglami(), fisler);
    };

    // ---- the basic controls: the help links' balloons are the control library's ----
    // (the grid export's notice is the framework's)
    BilesenServisleri().IpucuBalonuKancasi = IpucuBalonuGoster;

    // ---- framework: a base form shown or hidden reaches the window through the navigator, so its notice does
    // nothing; the grid look of new screens ----
    // (the operation hooks, the firm information, the look-ups' openings and buttons are the main window's, the
    // command rights the rights tree's, the error dialogs the error window's, the print entry the preview's, the
    // look-ups' account and identity services the reference module's, the dimming and the editor check the
    // framework's own)
    TFrameworkServisleri &framework = FrameworkServisleri();
    framework.TemelFormGorunurlukOlayi = [](TPelorinForm *, bool) {};
    framework.VarsayilanGridStili = varsayilanGridStili;

    // ---- records: the charts of accounts; the task-state pictures and the agenda view ----
    // (the stamp-tax and tariff tables are the reference module's)
    KodlarServisleri().MuhasebeHesabiEkleKancasi = MuhasebeHesabiEkle_Kanca;
    KodlarServisleri().IsletmeHesabiKopyalaKancasi = IsletmeHesabiKopyala_Kanca;
    KodlarServisleri().IsletmeFisHesabiDegistirKancasi = [](const QString &eski, const QString &yeni) {
        IsletmeFisHesapKodunuDegistir(GecerliCalismaBaglami(), eski, yeni);
    };
    ReferansServisleri().GorevDurumuSimgeSayisi = [] {
        return Rapor::Resimler().Sayi(QStringLiteral("Resimler_GorevDurumlari"));
    };
    // the agenda's storage exists from the login on (AjandaBaslatKancasi): before it the writer skips its row
    ReferansServisleri().AramalariBaglaOlayi = ReferansAramalariniBagla;
    // The VAT payable from the VAT return data of the firm's year.
    KayitlarServisleri().KDVOdenecekKancasi = [](qint32 yil, const QString &firmaKodu, const QString &, bool bilanco,
                                                 bool ucAylik, int donem) -> std::optional<Currency> {
        return kdvbeyan::KDVOdenecekOku(GecerliCalismaBaglami().Firmasi(firmaKodu, yil), bilanco, ucAylik, donem);
    };
    // The office accruals' premium totals and the withholding returns' payroll: the payroll engine, read once per
    // call in the program's working context.
    KayitlarServisleri().AylikPrimToplamlariKancasi = [](const QString &firmaKodu, qint32 yil, const QDate &donem) {
        return Bordro::AylikPrimToplamlariniOku(GecerliCalismaBaglami().Firmasi(firmaKodu, yil), donem);
    };
    // The office fees' default codes come through the shell's default-row loader.
    OfisUcretServisleri().KaynakDosyasiKancasi = [](const QString &ad) { return VarsayilanKaynakDosyasi(ad); };
    OfisUcretServisleri().XmlKayitlariniAktarKancasi = [](TVeritabani &vt, TTransaction &t, const QString &dosya,
                                                          const QString &firma, int yil) {
        return XmlKayitlariniAktar(vt, t, dosya, firma, yil, false);
    };
    BordroServisleri().BordroDonemleri = [](const TBordroSecimi &secim) {
        return Bordro::BeyanBordroDonemleri(GecerliCalismaBaglami(), secim);
    };
    BordroServisleri().BordroToplamlari = [](const TBordroSecimi &secim, int tur, const QDate &bas, const QDate &bit) {
        return Bordro::BeyanBordroToplamlari(GecerliCalismaBaglami(), secim, tur, bas, bit);
    };

    // ---- the tools facade: the office accruals' tax and payroll amounts, the rent posting, the currency
    // pictures (the shared picture list's, by currency number), the record-file copy's warnings ----
    TFirmaServisleri &firma = FirmaServisleri();
    // The identity query through the notaries' union services; their clients are made on first use, from the
    // settings of the data folder then open.
    firma.ENoterKimlikSorgusu = ENoterKimlikSorgusu;
    firma.BeyanTahakkuklariniHesapla = BuroTahakkuk::BeyanTahakkuklariniHesapla;
    firma.BordroToplamlariniHesapla = BuroTahakkuk::BordroToplamlariniHesapla;
    firma.KiraFisiniKaydetKancasi = KiraFisiniKaydet;
    firma.DovizResimleri = [] {
        QList<QIcon> simgeler;
        const Rapor::TResimler &r = Rapor::Resimler();
        for (int i = 0; i < r.Sayi(QStringLiteral("ImageParalar16")); ++i)
            simgeler << QIcon(r.Resim(QStringLiteral("ImageParalar16"), i));
        return simgeler;
    };
    firma.UyariKancasi = [](const QString &metin, const QString &baslik) {
        MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
    };

    // ---- exchange rates: an amount converted with a missing rate would read as 0 unnoticed ----
    DovizServisleri().DovizKuruEksikOlayi = [](const QString &mesaj) {
        MesajKutusuGoster(mesaj, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
    };

    // ---- report centre: the password fields follow the user's rights, the operating-book summary comes from
    // its book ----
    // A right left to inherit ("22222") takes its parent's answer.
    RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi = [](const QString &ad) {
        if (!Yetki::GlobalYetkiler)
            return QVariant();
        const QVariant d = Yetki::GlobalYetkiler->YetkiDegeri(ad);
        if (d.typeId() == QMetaType::QString && d.toString().startsWith(u'2'))
            return QVariant(Yetki::GlobalYetkiler->YetkiVar(ad));
        return d;
    };
    RaporMerkeziServisleri().IsletmeHesapOzetiKancasi = [](const QString &kod, int yil, const QDate &bitis,
                                                           Currency &kar, Currency &zarar) {
        TIsletmeOzetTutarlari ozet;
        if (!IsletmeHesapOzetiHazirla(kod, yil, hotMali, ozet, bitis, QDate(yil, 1, 1)))
            return false;
        kar = ozet[ioKar];
        zarar = ozet[ioZarar];
        return true;
    };

    // ---- the firm screens: the settings screen's rights; a firm whose record names its accountant becomes an
    // account of the accountant's own firm ----
    // (the settings' notice and the firm picker's ways are the main window's)
    FirmaEkranlariServisleri().AyarlarYetkiDegeriKancasi = [](const QString &ad) {
        return Yetki::GlobalYetkiler ? Yetki::GlobalYetkiler->YetkiDegeri(ad) : QVariant();
    };
    FirmaEkranlariServisleri().MuhasebeciCarisineEkleKancasi = [](const QString &muhasebeci, int yil,
                                                                  const QString &firma) {
        return Data && FirmayiMuhasebeciCarisineEkle(Data->dbData, muhasebeci, yil, firma);
    };
    // a new double-entry firm's chart starts in the same transaction as the firm, through the chart's writer
    // a new firm's vouchers offer the standard document kinds from the start
    FirmaEkranlariServisleri().YeniFirmaVarsayilanKayitlariKancasi = [](TTransaction &islem, const QString &firma,
                                                                        int yil) {
        BelgeTurleriniOlustur(*islem.Veritabani(), islem, firma, yil, 0);
    };
    FirmaEkranlariServisleri().YeniFirmaHesapPlaniKancasi = [](TTransaction &islem, const QString &firma, int yil,
                                                               const QString &kaynak, int kaynakYil) {
        return YeniFirmaHesapPlaniniYaz(islem, firma, yil, kaynak, kaynakYil);
    };

    // ---- ledger: the highest voucher amount is a value right of the user's group ----
    // (the voucher opening and the notices are the main window's)
    // The loaded rights are the logged-in user's; another user's are not known here, so nothing above 0 passes.
    MuhasebeServisleri().MuhasebeFisTutarYetkisi = [](const QString &kullanici) -> std::optional<double> {
        if (Yetki::KullaniciKoduKatla(kullanici) != Yetki::KullaniciKoduKatla(AktifKullanici.KullaniciKodu))
            return 0.0;
        return Yetki::GlobalYetkiler ? Yetki::GlobalYetkiler->YetkiTutari(u"Muh_EnYuksekFisTutari"_s) : std::nullopt;
    };

    // ---- the database console: whoever may manage users and rights may open it ----
    KonsolServisleri().VeriYoneticisiYetkiKancasi = [] {
        return Yetki::YetkiOgesiBul(kYetkiYonetimiHakki) && Yetki::ModulYetkisiVar(kYetkiYonetimiHakki);
    };

    // ---- the office's own work: the articles' permissions panel and who sees every article (the holder of the
    // users-and-rights right, as for the console) ----
    OfisIsleriServisleri().MakaleYetkiPaneliKancasi = [](QWidget *Sahip, int MakaleID) -> QWidget * {
        auto *panel = new TYetkiPaneli(Sahip);
        panel->Tanimlar.AsilTablo = {u"GNL_MAKALE"_s, u"ID"_s, u"UST_MAKALE_ID"_s, MakaleID, 1};
        panel->Tanimlar.YetkiTablosu = {u"GNL_MAKALE_YETKI"_s, u"MAKALE_ID"_s, u"KULLANICI_GRUBU_ID"_s,
                                        u"KULLANICI_ID"_s};
        panel->Ac(MakaleID);
        return panel;
    };
    OfisIsleriServisleri().TumMakaleleriGorurKancasi = [] {
        return Yetki::YetkiOgesiBul(kYetkiYonetimiHakki) && Yetki::ModulYetkisiVar(kYetkiYonetimiHakki);
    };

    // ---- the shell's own: the logged-in user's groups decide what the agenda and the tasks show; a saved
    // membership is read again ----
    // (the migrations' notices are the login form's and the main window's, the lost connection's answers the
    // shell's own)
    KabukServisleri().AktifKullaniciGruplariniYenile = [] { KullaniciGruplariAl(AktifKullanici); };

    // ---- authority: a firm made from a tax-office contract starts with the default fixed-asset groups and
    // document kinds of its year ----
    GibServisleri().YeniFirmaVarsayilanKayitlariKancasi = [](TVeritabani &vt, TTransaction &t, const QString &FirmaKodu,
                                                             int Yil) {
        XmlKayitlariniAktar(vt, t, VarsayilanKaynakDosyasi(u"SabitKiymetGruplari.xml"_s), FirmaKodu, Yil, false);
        BelgeTurleriniOlustur(vt, t, FirmaKodu, Yil, 0);
    };
    // the session's captcha login is a screen of its own
    GibServisleri().GirisPenceresi = GibGirisiniGoster;
    // ---- the documents' folder browser: the general settings' two documents folders ----
    BelgeServisleri().OrtakBelgelerKlasoru = [] { return OrtakBelgelerimKlasoru; };
    BelgeServisleri().KisiselBelgelerKlasoru = [] { return KisiselBelgelerimKlasoru; };
}

void OnizlemeKancalariniBagla(TMerkez &Pencere)
{
    // A prepared report shows in the backstage print tab, which is visible only while it is open.
    Rapor::OnizlemeServisleri().OnizlemeSekmesiniGoster = [] {
        TMerkez *m = Merkez();
        if (!m || !m->UygulamaMenusu || !m->ritabYazdir)
            return;
        m->UygulamaMenusu->SekmeGorunurAta(m->UygulamaMenusu->SekmeAdi(m->ritabYazdir), true);
        m->UygulamaMenusu->AktifSayfaAta(m->ritabYazdir);
        m->UygulamaMenusuAc();
    };
    Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat = [] {
        if (TMerkez *m = Merkez(); m && m->UygulamaMenusu)
            m->UygulamaMenusu->Kapat();
    };
    // The framework's print entry (the list screens' "Yazdır") prepares its report in this preview.
    FrameworkServisleri().RaporYazdirmaOlayi = [](const TRaporYazdirmaIstegi &Istek) {
        auto doldur = [degiskenler = Istek.Degiskenler, ekran = Istek.DegiskenDoldur] {
            if (Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl())
                for (const auto &[ad, deger] : degiskenler)
                    rapor->Degisken(ad, deger);
            if (ekran)
                ekran();
        };
        Rapor::RaporuYazdir(doldur, Rapor::TRaporPaylasimTuru(Istek.PaylasimTuru), Istek.RaporDosyasi, Istek.RaporAdi,
                            qobject_cast<QAbstractItemView *>(Istek.Grid),
                            qobject_cast<Rapor::TOnizleme *>(Istek.OnIzleme), Istek.FirmaKodu, Istek.KullaniciKodu,
                            Istek.SonRaporuTemizle);
    };
    // "Yazdır" while the print tab shows prints the prepared report, not the screen.
    Pencere.Servisler.OnizlemeYazdirKancasi = [] {
        if (Rapor::TBaskiOnIzleme *onizleme = Rapor::BaskiOnIzleme(); onizleme && onizleme->btnYazdir)
            onizleme->btnYazdir->click();
    };
}

void MerkezKancalariniBagla(TMerkez *Merkez)
{
    if (!Merkez)
        return;
    TMerkez &m = *Merkez;
    const QPointer<TMerkez> pencere(Merkez);
    OnizlemeKancalariniBagla(m);

    // ---- the reference module and the shell's migrations: while the login form lives it shows the progress
    // notices; before and after it, the status bar does ----
    const auto durum = [pencere](const QString &Metin) {
        if (pencere)
            pencere->DurumMetniAta(Metin);
    };
    ReferansServisleri().DurumBildirOlayi = durum;
    KabukServisleri().GocDurumuBildir = durum;
    // A repair run from the main window shows the busy cursor while its long statement runs.
    KabukServisleri().GocMesguliyetiBildir = [](bool mesgul) {
        if (mesgul)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };

    // ---- the firm screens: what the window keeps of the settings follows a save, and a saved personal setting
    // applies the user's theme again after it ----
    FirmaEkranlariServisleri().AyarlarKaydedildiKancasi = [pencere](quint8 AyarTuru) {
        if (AyarTuru == atGenel) {
            KimlikNoOtomatikSorgula = VariantMantiksalaCevir(AyarOku(atGenel, u"ayrKimlikNoOtomatikSorgula"_s));
            if (pencere)
                pencere->KlavyeHarfTipi = VariantTamsayiyaCevir(AyarOku(atGenel, u"ayrKlavyeHarfTipi"_s));
        } else if (AyarTuru == atKullanici && pencere) {
            const int esc = VariantTamsayiyaCevir(AyarOku(atKullanici, u"ayrESCDavranisi"_s));
            pencere->ESCDavranisSekli =
                esc >= escNormal && esc <= escGerialveOncekiEkranaDon ? TESCDavranisSekli(esc) : escNormal;
            TemayiUygula(*pencere);
        }
    };

    // ---- ledger: the list opens a voucher the way every module does, through the main window; the trial
    // balance's drill-down leaves its mark on it; a save of an account or a product tells the window, which
    // refreshes its caches and then the open chart or product list ----
    TMuhasebeServisleri &muhasebe = MuhasebeServisleri();
    muhasebe.MuhasebeFisiAcKancasi = [pencere](int ArananID, qint64 FisNo) {
        return pencere && pencere->MuhasebeFisiniAc(ArananID, FisNo);
    };
    muhasebe.MizandanMuavineGecildiKancasi = [pencere] {
        if (pencere)
            pencere->MizandanMuavineGecildi = true;
    };
    muhasebe.MuhasebeHesapPlaniDegistiKancasi = [pencere](const QString &Kod) {
        if (pencere)
            pencere->MuhasebeHesapPlaniniYenile(Kod);
        else
            MuhasebeHesapPlaniEkraniniYenile(Kod);
    };
    muhasebe.UrunTanimlariDegistiKancasi = [pencere](const QString &Kod) {
        if (pencere)
            pencere->UrunTanimlariniYenile(Kod);
        else
            UrunTanimlariEkraniniYenile(Kod);
    };

    // ---- operating book: the account dialogs' save refreshes the caches and the open chart, the voucher list
    // opens a voucher the way every module does ----
    IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi = [pencere](const QString &Kod) {
        if (pencere)
            pencere->IsletmeHesapPlaniniYenile(Kod);
        else
            IsletmeHesapPlaniEkraniniYenile(Kod);
    };
    IsletmeServisleri().IsletmeFisiAcKancasi = [pencere](qint64 FNo, int FisTuru, int ArananID) {
        return pencere ? pencere->IsletmeFisiniAc(FNo, FisTuru, ArananID) : 0;
    };

    // ---- declarations: the income-tax worksheet's send builds its packet through the packets above it ----
    GelirBeyanServisleri().BeyannamePaketiHazirlaKancasi = [](int Tur, int Ay, const QString &FirmaKodu,
                                                              bool EBeyanname) {
        return BeyannamePaketiHazirla(Tur, Ay, FirmaKodu, EBeyanname);
    };

    // ---- the main window's own ----
    // (the working context's services are the window's own set-up's, the update page and the version check the
    // update screen's)
    TMerkez::TServisler &s = m.Servisler;
    s.AySecimKancasi = [](int &Ay) {
        int ay = Firma.Ay;
        if (!DonemSecimiFormu()->AySec(ay))
            return false;
        Ay = ay;
        return true;
    };
    s.HizliErisimKapatKancasi = [Merkez] {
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
    // the working period of payroll work: the period list of the working year
    s.PersonelDonemiSecimKancasi = [](QDate &d1, QDate &d2) {
        return PersonelDonemiSec(GecerliCalismaBaglami(), d1, d2);
    };
    // the working person: the personnel list's choice, and its walk to the previous or next person
    s.SecilenPersonelKancasi = [](TMerkez::TSecilenPersonel &p) {
        const TPersonelListesi_Sanal *l = TPersonelListesi_Sanal::Ornek();
        if (l->PersonelID < 1)
            return false;
        p.PersonelID = int(l->PersonelID);
        p.AdiSoyadi = l->AdiSoyadi;
        p.Cinsiyet = l->Cinsiyet;
        p.GirisTarihi = l->GirisTarihi;
        p.CikisTarihi = l->CikisTarihi;
        return true;
    };
    s.PersonelGezKancasi = [](bool Sonraki) {
        TPersonelListesi_Sanal *l = TPersonelListesi_Sanal::Ornek();
        return Sonraki ? l->SonrakiPersoneleGec() : l->OncekiPersoneleGec();
    };
    s.PersonelSecimKancasi = [](int &PersonelID) {
        TPersonelListesi_Sanal *l = TPersonelListesi_Sanal::Ornek();
        if (l->Execute() != -1 || l->PersonelID < 1)
            return false;
        PersonelID = int(l->PersonelID);
        return true;
    };
    // the person the personnel card saved (or cleared) becomes the window's
    PersonelKartiServisleri().PersonelAyarlaKancasi = [pencere](int PersonelID) {
        if (!pencere)
            return;
        if (PersonelID > 0)
            pencere->PersoneliAyarla(PersonelID);
        else
            pencere->PersonelSecildi(-2);
    };
    // the register pick list of the window's register command (Ctrl+F10) and of the "FY" commands
    s.YazarKasaSecimKancasi = [](QString &Kod) { return YazarKasaSec(Kod); };
    // asked inside a screen's running operation, where the window's command would not run: the pick list itself
    YazarKasaServisleri().YazarKasaKontrolKancasi = [pencere] {
        QString kod;
        if (Firma.YazarKasaKodu.trimmed().isEmpty() && pencere && YazarKasaSec(kod))
            pencere->YazarKasaSec(kod);
        return !Firma.YazarKasaKodu.trimmed().isEmpty();
    };
    s.ArsivKlasoruAcKancasi = [] { EBeyanArsivKlasorunuAc(); };
    s.GorevListesiKancasi = [](const QString &FirmaKodu) { TGorevEkleHizli::Ac(FirmaKodu); };
    s.AjandaBaslatKancasi = [Merkez] {
        delete gAjandaTutucu.data();
        auto *t = new TAjandaTutucu(Merkez);
        gAjandaTutucu = t;
        t->Depo = std::make_unique<TAjandaDeposu>(GecerliCalismaBaglami(), AktifKullanici.UyeOlduguTakvimGruplari());
        t->Depo->GecerliGrup = [] { return AjandaSayfasiSecimi(); };
        AjandaDeposuAta(t->Depo.get());
        ReferansServisleri().AjandaDepolamasi = t->Depo.get();
        ajandaYenile(*t->Depo, false);
        ajandaYenile(*t->Depo, true);
        if (Data && Data->dbData.Connected())
            t->Dinleyici = std::make_unique<TOlayDinleyicisi>(
                Data->dbData, QStringList{u"AJANDA_DEGISTI"_s}, [t, Merkez](const QString &, unsigned) {
                    QMetaObject::invokeMethod(t, [Merkez] { Merkez->Ajanda_Guncelle(); }, Qt::QueuedConnection);
                });
        if (t->Dinleyici && !t->Dinleyici->Dinliyor())
            qCWarning(lcDatabase) << "the agenda hears no database event, the counter's check stays:"
                                  << t->Dinleyici->Hata();
        if (Merkez->Timer_Ajanda) {
            QObject::connect(Merkez->Timer_Ajanda, &QTimer::timeout, t, [t, Merkez] {
                if (!Data || !Data->dbData.Connected())
                    return;
                ajandaYenile(*t->Depo, true);
                // the reminders come due on the same beat; one window holds them all
                const QDateTime simdi = QDateTime::currentDateTime();
                if (!t->Hatirlatma && !DolanHatirlatmalar(*t->Depo, simdi).isEmpty()) {
                    t->Hatirlatma = new TAjandaHatirlatmaFormu(*t->Depo, Merkez);
                    t->Hatirlatma->setAttribute(Qt::WA_DeleteOnClose);
                }
                if (t->Hatirlatma) {
                    t->Hatirlatma->Doldur(simdi);
                    if (t->Hatirlatma->Sayi() > 0)
                        t->Hatirlatma->show();
                    else
                        t->Hatirlatma->close();
                }
            });
            Merkez->Timer_Ajanda->start();
        }
    };
    s.AjandaGuncelleKancasi = [] {
        if (TAjandaTutucu *t = gAjandaTutucu.data())
            ajandaYenile(*t->Depo, false);
    };
    s.IsTakibiGirisKancasi = [](const QString &FirmaKodu, int Yil, int KonuID, const QString &SubeKodu, int Donem) {
        TIsTakibi_Giris::Ac(FirmaKodu, Yil, KonuID, SubeKodu, Donem);
    };
    // Commands of stand-ins not built yet would be listed here; the ones of unregistered screens are disabled too.
    m.HazirOlmayanKancaKomutlari = {};
    // Without those parts there is nothing to tell, ask or close: no print job of the program is pending.
    s.YazdirmaSuruyorKancasi = [] { return false; };
    // Current accounts: the detail pop-up and the pick list.
    s.CariHesapEkleKancasi = [](const QString &KimlikNo) { return CariHesapEkle(KimlikNo); };
    s.CariHesapDuzenleKancasi = [](int ID) { return CariHesapDuzenle(ID); };
    // The charts of accounts and the products: their dialogs and the refresh of their open screens.
    s.MuhasebeYeniHesapAcKancasi = [](QString &Kod, const QString &Adi) { return MuhasebeYeniHesapAc(Kod, Adi); };
    s.MuhasebeHesapDuzeltKancasi = [](const QString &Kod) { return MuhasebeHesapDuzelt(Kod); };
    s.MuhasebeHesapPlaniYenilendiKancasi = [](const QString &Kod) { MuhasebeHesapPlaniEkraniniYenile(Kod); };
    s.UrunTanimlariYenilendiKancasi = [](const QString &Kod) { UrunTanimlariEkraniniYenile(Kod); };
    s.IsletmeYeniHesapAcKancasi = [](QString &Kod) { return IsletmeYeniHesapAc(Kod); };
    s.IsletmeHesapDuzeltKancasi = [](const QString &Kod) { return IsletmeHesapDuzelt(Kod); };
    s.IsletmeHesapPlaniYenilendiKancasi = [](const QString &Kod) { IsletmeHesapPlaniEkraniniYenile(Kod); };
    // The settings screen fills the backstage page "Seçenekler".
    s.AyarlarSekmesiKancasi = [Merkez] { AyarlarFormunuAl()->Execute(true, aySekmeYok, Merkez->ritabSecenekler); };
    s.AyarlarSayfasiSecKancasi = [] { AyarlarFormunuAl()->SayfaSec(); };
    s.AyarlarKapatKancasi = [] { AyarlarFormunuAl()->Kapat(); };
    // The small tools: the calculator of the command, of F9 in dialogs and of an operator typed into a money field.
    s.HesapMakinesiKancasi = [] { HesapMakinesi()->Execute(QString(), false); };
    s.HesapMakinesiAcikKancasi = [] { return HesapMakinesiAcik(); };
    s.HesapMakinesiSonucKancasi = [](const QString &Baslangic, double &Sonuc) {
        THesapMak_Sanal *hesap = HesapMakinesi();
        if (!hesap->Execute(Baslangic, true))
            return false;
        Sonuc = hesap->Sonuc();
        return true;
    };

    // ---- the action data module's current-account commands: the pick list and the search in the ledger
    // records ----
    if (m.Proje) {
        m.Proje->CariHesaplarKancasi = [Merkez] {
            if (Merkez->FirmaKontrol())
                CariHesaplariDuzenle();
        };
        m.Proje->SabitKiymetGruplariKancasi = [Merkez] {
            if (Merkez->FirmaKontrol())
                SabitKiymetGruplariniAc();
        };
        // the tax codes' pick list over the work area
        m.Proje->VergiKodlariKancasi = [Merkez] { Merkez->UsteFormAc(VerVergiKodlariListesiFormunuAl()); };
        m.Proje->KayitlardaAraKancasi = [Merkez] {
            TKayitlardaAraSecimi secilen;
            if (Merkez->FirmaKontrol() && KayitlardaAra(0, secilen))
                Merkez->MuhasebeFisiniAc(secilen.ID, secilen.FisNo.Ham());
        };
    }
    m.AksiyonIsleyicisiAta(m.Proje ? m.Proje->MenuAksiyonu(u"actAnaSayfa_Ayarlar"_s) : nullptr,
                           [] { AyarlarFormunuAl()->Execute(false); });
    // General settings and data folders, version check and update: the "Genel Ayarlar" command, the update page
    // of the backstage, its command and the start-up check.
    GenelAyarlarKomutunuBagla(Merkez);
    SurumKontroluBagla(Merkez);
    // The commands of what is not ready yet are disabled when the working window that shows them is built.
}

void MerkezinIslemKancalariniBagla(TMerkez &Merkez)
{
    TMerkez *m = &Merkez;
    TFrameworkServisleri &f = FrameworkServisleri();
    f.IslemBasladiOlayi = [m](TIslem *Islem) { m->IslemBasladi(Islem); };
    f.IslemBittiOlayi = [m](TIslem *Islem) { m->IslemSonlandi(Islem); };
    f.IslemIlerlemeOlayi = [m](TIslem *Islem, const QString &Aciklama, double Pozisyon) {
        m->IslemIlerledi(Islem, Aciklama, Pozisyon);
    };
    f.IslemIlerlemeSayisiOlayi = [m](TIslem *, double Deger) { m->IlerlemeEnBuyuguAyarla(Deger); };
    f.KayitGunluguOlayi = [m](TKayitGunluguBilgisi &KayitBilgisi) { m->KayitGunluguYaz(KayitBilgisi); };
}

void MerkezinIslemKancalariniCoz()
{
    TFrameworkServisleri &f = FrameworkServisleri();
    f.IslemBasladiOlayi = nullptr;
    f.IslemBittiOlayi = nullptr;
    f.IslemIlerlemeOlayi = nullptr;
    f.IslemIlerlemeSayisiOlayi = nullptr;
    f.KayitGunluguOlayi = nullptr;
}

void MerkezinKomutKancalariniBagla()
{
    FrameworkServisleri().DugmeIslemiKisayolu = [](TvxDugmeIslem islem) {
        return Merkez() ? DugmeIslemiToShortCut(*Merkez(), islem) : QKeySequence();
    };
}

void MerkezinBaglamKancalariniBagla(TMerkez &Merkez)
{
    TMerkez *m = &Merkez;
    TFrameworkServisleri &f = FrameworkServisleri();
    f.FirmaBilgisiAl = [](TvxFirmaBilgisi &Bilgi) {
        Bilgi.FirmaKodu = Firma.GercekKod;
        Bilgi.Yil = Firma.Yil;
    };
    f.YeniHesapAcOlayi = HesapKoduYeniHesapKancasi;
    f.KimlikNoKartiAcOlayi = KimlikNoYeniKayitKancasi;
    f.HesapKoduDugmeOlayi = HesapKoduDugmeKancasi;
    f.KimlikNoDugmeOlayi = KimlikNoDugmeKancasi;
    KomutYetkisiKancasiniBagla();

    // the picker exists only once the login is confirmed
    TFirmaEkranlariServisleri &firmalar = FirmaEkranlariServisleri();
    firmalar.FirmaListesiOturumKancasi = [] { return OturumAcik; };
    firmalar.FirmaListesiYeniFirmaKancasi = [m] {
        QAction *a = m->Aksiyon(QStringLiteral("actBuro_YeniFirma"));
        if (!a && m->Proje)
            a = m->Proje->MenuAksiyonu(QStringLiteral("actBuro_YeniFirma"));
        if (a)
            m->AksiyonTetiklendi(a);
    };
    firmalar.CalisilanFirmaYapKancasi = [m](const QString &FirmaKodu, int Yil, const QString &SubeKodu) {
        m->FirmaSec(FirmaKodu, Yil, SubeKodu);
    };
    // a module ticked or cleared for the working firm shows or hides its commands and tab at once
    firmalar.FirmaModulleriDegistiKancasi = [m] {
        // the modules a user may use follow the firm's modules, as a firm selection sets them
        if (m->Proje) {
            Yetki::KullanilabilirModulleriBelirle(m->Proje->VelnaProje1);
            m->Proje->GizliAksiyonlariGizle();
        }
        m->ModulKomutlariniAyarla();
        m->FirmayaBagliKomutlariAyarla();
    };
}

void TabloBilgisiKancalariniBagla(const QString &veriKlasoru, const TVeriTAsarimi *tasarim)
{
    VeritabaniServisleri().TabloBilgisiBul = [veriKlasoru](const QString &dosyaAdi, TFDBTabloBilgisi &bilgi) {
        TabloBilgisiniBul(veriKlasoru, dosyaAdi, bilgi);
    };
    VeritabaniServisleri().AlanIndeksiDoldur = [tasarim](const QString &tabloAdi, TFDBAlanIndeksi &indeks) {
        AlanIndeksiniDoldur(tasarim ? tasarim : VarsayilanVeriTasarimi, tabloAdi, indeks);
    };
}

namespace {

void referansVerisiKancalariniCoz()
{
    VeritabaniServisleri().ReferansTablosu = nullptr;
    VeritabaniServisleri().VergiDairesiAdindanBul = nullptr;
    VeritabaniServisleri().TCVergiListesiniYenile = nullptr;
    KodlarServisleri().GelirVergisiTarifesiKancasi = {};
    KodlarServisleri().DamgaVergisiKancasi = {};
    ReferansAramalariniBagla(nullptr);
}

} // namespace

void ReferansVerisiKancalariniBagla(TmemData &Modul)
{
    TmemData *m = &Modul;
    // the module that bound the hooks last; only its end takes them away
    static QObject *baglayan = nullptr;
    baglayan = m;
    QObject::connect(m, &QObject::destroyed, [](QObject *giden) {
        if (giden == baglayan) {
            baglayan = nullptr;
            referansVerisiKancalariniCoz();
        }
    });

    VeritabaniServisleri().ReferansTablosu = [m](const QString &ad) { return m->ReferansTablosuSatirlari(ad); };
    VeritabaniServisleri().VergiDairesiAdindanBul = TmemData::VergiDairesiAdindanBul;
    VeritabaniServisleri().TCVergiListesiniYenile = [m] { m->TCVergiListesiniYenile(); };
    KodlarServisleri().GelirVergisiTarifesiKancasi = [m] { return m->GelirVergisiTarifesi(); };
    KodlarServisleri().DamgaVergisiKancasi = [m] { return m->DamgaVergisiSatirlari(); };
    // and the screens' look-ups: a module made before the program bound its services has them too
    ReferansAramalariniBagla(m);
}

void ReferansAramalariniBagla(TmemData *Modul)
{
    TFrameworkServisleri &s = FrameworkServisleri();
    if (!Modul) {
        s.MuhasebeHesapBilgisiOlayi = nullptr;
        s.IsletmeHesapBilgisiOlayi = nullptr;
        s.MuhasebeHesapPlaniBaglaOlayi = nullptr;
        s.IsletmeHesapPlaniBaglaOlayi = nullptr;
        s.KimlikNoBilgisiOlayi = nullptr;
        s.KimlikNoListesiBaglaOlayi = nullptr;
        return;
    }
    s.MuhasebeHesapBilgisiOlayi = [Modul](const QString &k, const QString &f, int y, VxHesapPlaniHesapBilgisi &b) {
        Modul->MuhasebeHesapKoduBilgisi(k, f, y, b);
    };
    s.IsletmeHesapBilgisiOlayi = [Modul](const QString &k, const QString &f, int y, VxHesapPlaniHesapBilgisi &b) {
        Modul->IsletmeHesapKoduBilgisi(k, f, y, b);
    };
    s.MuhasebeHesapPlaniBaglaOlayi = [Modul](TvxFilterHesapKoduProperties *p) { MuhasebeHesapLookupAyarla(*Modul, p); };
    s.IsletmeHesapPlaniBaglaOlayi = [Modul](TvxFilterHesapKoduProperties *p) { IsletmeHesapLookupAyarla(*Modul, p); };
    s.KimlikNoBilgisiOlayi = [Modul](const QString &no, VxKimlikNoBilgisi &b) { Modul->vxKimlikNoFunction(no, b); };
    s.KimlikNoListesiBaglaOlayi = [Modul](TvxFilterKimlikNoProperties *p) { KimlikNoLookupAyarla(*Modul, p); };
}

void VeriModuluKancalariniBagla(TData &)
{
    VeritabaniServisleri().VeritabaniHataFiltresi = &TData::pFibErrorHandler1FIBErrorEvent;
}

void VeriModuluKancalariniCoz(TData &)
{
    // only the module's own filter: a test's or a later module's stays
    using TFiltre = void (*)(TVeritabaniHatasi &);
    if (const TFiltre *f = VeritabaniServisleri().VeritabaniHataFiltresi.target<TFiltre>();
        f && *f == &TData::pFibErrorHandler1FIBErrorEvent)
        VeritabaniServisleri().VeritabaniHataFiltresi = nullptr;
}

namespace {

// What the recoverable-error hook held before the error window took it.
struct THataBaglantisi
{
    std::function<void(const std::exception &)> Onceki;
    bool Bagli = false;
};

THataBaglantisi &hataBaglantisi()
{
    static THataBaglantisi b;
    return b;
}

} // namespace

void HataPenceresiniBagla()
{
    THataBaglantisi &b = hataBaglantisi();
    if (!b.Bagli) {
        b.Onceki = FrameworkServisleri().DevamEdilebilirHataOlayi;
        b.Bagli = true;
    }
    FrameworkServisleri().UygulamaHatasiOlayi = HataYakalayici;
    FrameworkServisleri().DevamEdilebilirHataOlayi = HataYakalayici;
}

void HataPenceresiBaglantisiniKaldir()
{
    FrameworkServisleri().UygulamaHatasiOlayi = nullptr;
    THataBaglantisi &b = hataBaglantisi();
    if (b.Bagli) {
        FrameworkServisleri().DevamEdilebilirHataOlayi = b.Onceki;
        b.Bagli = false;
    }
}

void KomutYetkisiKancasiniBagla()
{
    FrameworkServisleri().KomutYetkisiVarMi = Yetki::KomutYetkisi;
}

#include "components/ribbon/Simgeler.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>

#include <utility>
#include <vector>

namespace {

// A component name and its theme name. An entry whose name starts with '*' is a fragment: it fits every name that
// holds it (the menu commands of the modules follow a few words of their names, so these need no entry each).
// Exact entries are looked up first; fragments in the order they stand here, so the more telling come first.
struct TSimgeTanimi
{
    const char *Ad;
    const char *Simge;
};

const TSimgeTanimi kSimgeler[] = {
    // ---- Operation commands of the active screen (navigation bar, quick-access toolbar) ----
    {"actIslemler_OturumAc", "object-unlocked"},
    {"actIslemler_OturumKapat", "system-log-out"},
    {"actIslemler_Yeni", "document-new"},
    {"actIslemler_Hazirla", "view-refresh"},
    {"actIslemler_Sorgula", "system-search"},
    {"actIslemler_Ac", "document-open"},
    {"actIslemler_Ekle", "list-add"},
    {"actIslemler_Duzenle", "document-edit"},
    {"actIslemler_Cikart", "list-remove"},
    {"actIslemler_Baslat", "media-playback-start"},
    {"actIslemler_Kaydet", "document-save"},
    {"actIslemler_FarkliKaydet", "document-duplicate"},
    {"actIslemler_Sil", "edit-delete"},
    {"actIslemler_TumunuSil", "edit-clear-all"},
    {"actIslemler_Bul", "edit-find"},
    {"actIslemler_SonrakiniBul", "go-down-search"},
    {"actIslemler_Kes", "edit-cut"},
    {"actIslemler_Kopyala", "edit-copy"},
    {"actIslemler_Yapistir", "edit-paste"},
    {"actIslemler_Yazdir", "document-print"},
    {"actIslemler_OnIzleme", "document-print-preview"},
    {"actIslemler_Gonder", "mail-send"},
    {"actIslemler_InterneteGonder", "cloud-upload"},
    {"actIslemler_DisaAktar", "document-export"},
    {"actIslemler_IceAktar", "document-import"},
    {"actIslemler_Detaylar", "documentinfo"},
    {"actIslemler_Entegre", "merge"},
    {"actIslemler_EntegreTanimlari", "configure"},
    {"actIslemler_OranTanimlari", "format-number-percent"},
    {"actIslemler_Guvenlik", "security-high"},
    {"actIslemler_Dosyalar", "mail-attachment"},
    {"actIslemler_DovizKuruAl", "view-currency-list"},
    {"actIslemler_Kapat", "window-close"},
    {"actIslemler_Taksitlendir", "view-calendar-list"},

    // ---- Ribbon: modules and the general group ----
    {"actModul_FirmaYonetimi", "institution"},
    {"actModul_Muhasebe", "financial-account"},
    {"actModul_Isletme", "financial-list"},
    {"actModul_YazarKasa", "view-financial-account-cash"},
    {"actModul_Personel", "system-users"},
    {"actModul_SabitKiymet", "view-financial-account-investment"},
    {"actModul_OfisYonetimi", "applications-office"},
    {"actModul_Beyannameler", "taxes-finances"},
    {"actModul_Gib", "globe"},
    {"actModul_DefterBeyan", "folder-book"},
    {"actModul_Dovizli", "view-currency-list"},
    {"actModul_Ithalat", "document-import"},
    {"actModul_Ihracat", "document-export"},
    {"actModul_MaliAnaliz", "office-chart-pie"},
    {"actModul_Miktarli", "package"},
    {"actModul_RaporMerkezi", "office-report"},
    {"actModul_EBeyanname", "document-send"},
    {"actModul_FirmaListesi", "x-office-address-book"},
    {"actModul_CalismaDonemi", "view-calendar-month"},
    {"actModul_PersonelSec", "user-identity"},
    {"actModul_YazarKasaSec", "view-financial-account-cash"},
    {"actOncekiFirmayaGec", "go-previous"},
    {"actSonrakiFirmayaGec", "go-next"},
    {"actOncekiPersoneleGec", "go-previous"},
    {"actSonrakiPersoneleGec", "go-next"},
    {"actOncekiYazarKasayaGec", "go-previous"},
    {"actSonrakiYazarKasayaGec", "go-next"},
    {"actOncekiDonemeGec", "go-previous"},
    {"actSonrakiDonemeGec", "go-next"},
    {"actHesapMakinesi", "accessories-calculator"},
    {"actArsivKlasorunuAc", "document-open-folder"},
    {"actGenel_GorevEkle", "view-pim-tasks"},
    {"actGenel_IsTakibiGiris", "view-time-schedule"},
    {"actGenel_YazilimGuncelleme", "system-software-update"},
    {"actMenu", "application-menu"},
    {"actIsTakibi_IsTanimi", "view-task"},
    {"actIsTakibi_IsTakibi", "view-time-schedule"},
    {"actIsTakibi_YeniGorev", "view-task-add"},
    {"actIsTakibi_GoverListesi", "view-pim-tasks"},
    {"actIsTakibi_YeniNot", "view-pim-notes"},
    {"actIsTakibi_YeniHatirlatma", "appointment-new"},
    {"actIsTakibi_Ajanda", "view-calendar-agenda"},
    {"actHizliErisimFirma", "institution"},
    {"actHizliErisimPersonel", "user-identity"},
    {"actHizliErisimYazarKasa", "view-financial-account-cash"},

    // ---- Ribbon: the backup group of the tools tab ----
    {"actFirmaYedekle", "backup"},
    {"actFirmaGeriYukle", "document-revert"},
    {"actFisleriYedekle", "archive-insert"},
    {"actFisleriGeriYukle", "archive-extract"},
    {"actGenel_FisKurtar", "edit-undo"},

    // ---- Ribbon: header row and tab-area toolbar ----
    {"UygulamaDugmesi", "application-menu"},
    {"YardimDugmesi", "help-contextual"},
    {"btnKullanici", "user-identity"},

    // ---- Backstage ----
    {"BackstageGeri", "go-previous"},
    {"ritabHesap", "user-identity"},
    {"ritabYazdir", "document-print"},
    {"ritabSecenekler", "configure"},
    {"riTabGuncelle", "system-software-update"},
    {"ritabBakim", "tools"},
    {"biCikis", "application-exit"},

    // ---- Menu commands with a glyph of their own ----
    {"actAnaSayfa_AnaSayfa", "go-home"},
    {"actAnaSayfa_KullaniciveYetkiYonetimi", "user-group-properties"},
    {"actAnaSayfa_Ajanda", "view-calendar-agenda"},
    {"actAnaSayfa_Yazicilar", "printer"},
    {"actAnaSayfa_AdresDefteri", "x-office-address-book"},
    {"actAnaSayfa_Belgelerim", "folder-documents"},
    {"actAnaSayfa_Ayarlar", "configure"},
    {"actAnaSayfa_Internet", "internet-web-browser"},
    {"actAnaSayfa_UzaktanYardim", "preferences-system-network-remote"},
    {"actAnaSayfa_Ebeyanname", "document-send"},
    {"actBuro_YeniFirma", "document-new"},
    {"actBuro_FirmaSil", "edit-delete"},
    {"actBuro_CalisilacakModulleriBelirle", "games-config-options"},
    {"actBuro_CariHesaplar", "view-pim-contacts"},
    {"actMuhasebe_KayitlardaAra", "edit-find"},
    {"actMuhasebe_OtomatikVirman", "transform-move"},
    {"actMuhasebe_SatilanMalinMaliyeti", "accessories-calculator"},
    {"actMuhasebe_Yansitma7A7B", "transform-move"},
    {"actGIB_InternetVDYeni", "internet-web-browser"},
    {"Action1", "checkmark"},

    // ---- Fragments of the menu commands' names: what is done first, then the books and lists, then subjects ----
    {"*EBeyan", "document-send"},
    {"*DefterBeyan", "folder-book"},
    {"*KoduDegistir", "edit-rename"},
    {"*KoduNakli", "edit-rename"},
    {"*KodDegisikligi", "edit-rename"},
    {"*Transfer", "transform-move"},
    {"*Numaralandir", "format-list-ordered"},
    {"*Kapanis", "object-locked"},
    {"*YeniYila", "go-jump"},
    {"*Mutabakat", "view-financial-transfer-reconcile"},
    {"*Karsilastirma", "view-split-left-right"},
    {"*Kontrol", "checkmark"},
    {"*Entegrasyon", "merge"},
    {"*Excel", "x-office-spreadsheet"},
    {"*Aktar", "document-import"},
    {"*Sorgu", "system-search"},
    {"*Tasdi", "document-sign"},
    {"*Noter", "document-sign"},
    {"*Sozlesme", "document-edit-sign"},
    {"*Ibraname", "document-edit-sign"},
    {"*Bildir", "document-send"},
    {"*Dosya", "folder-documents"},
    {"*Liste", "view-list-details"},
    {"*Hesapla", "accessories-calculator"},
    {"*KidemIhbar", "accessories-calculator"},
    {"*Beyan", "taxes-finances"},
    {"*Mizan", "view-financial-list"},
    {"*Bilanco", "office-chart-bar"},
    {"*GelirTablosu", "office-chart-line"},
    {"*KarZarar", "office-chart-line"},
    {"*FonAkim", "office-chart-area"},
    {"*Oran", "format-number-percent"},
    {"*Defter", "folder-book"},
    {"*Amortisman", "view-statistics"},
    {"*Analiz", "view-statistics"},
    {"*Kumulatif", "view-statistics"},
    {"*Rapor", "office-report"},
    {"*Tutanag", "x-office-document"},
    {"*Makbuz", "x-office-document"},
    {"*Fatura", "x-office-document"},
    {"*Belge", "x-office-document"},
    {"*HesapPlani", "view-list-tree"},
    {"*Fis", "document-edit"},
    {"*Kayit", "view-list-text"},
    {"*Ozet", "view-list-text"},
    {"*Ekstre", "view-list-text"},
    {"*Duzenle", "document-edit"},
    {"*Izin", "view-calendar-holiday"},
    {"*Vizite", "view-calendar-day"},
    {"*Cizelge", "view-calendar-week"},
    {"*Bordro", "financial-payees"},
    {"*Ucret", "financial-payees"},
    {"*Banka", "view-bank"},
    {"*CekTakibi", "view-financial-account-checking"},
    {"*CekveSenet", "view-financial-account-checking"},
    {"*Doviz", "view-currency-list"},
    {"*Stok", "package"},
    {"*Envanter", "package"},
    {"*Emanet", "package"},
    {"*Ihrac", "document-export"},
    {"*Tahakkuk", "view-financial-category"},
    {"*Tahsilat", "view-financial-account-cash"},
    {"*Odeme", "view-financial-account-cash"},
    {"*AdinaYatan", "view-financial-account-savings"},
    {"*Alacak", "view-financial-account"},
    {"*Hesap", "view-financial-account"},
    {"*Vergi", "taxes-finances"},
    {"*Kira", "go-home"},
    {"*Sube", "network-workgroup"},
    {"*Ortak", "system-users"},
    {"*Firma", "institution"},
    {"*Personel", "user-identity"},
    {"*Sosyal", "security-high"},
    {"*SabitKiymet", "view-financial-account-investment"},
    {"*YazarKasa", "view-financial-account-cash"},
    {"*Gorev", "view-pim-tasks"},
    {"*IsTakibi", "view-time-schedule"},
    {"*Makale", "documentation"},
    {"*Eylem", "system-run"},
    {"*Durum", "flag"},
    {"*Tanim", "document-properties"},
    {"*Turleri", "document-properties"},
    {"*Yeni", "document-new"},
};

// A command the table does not know opens a screen: the glyph of a form.
const char *const kGenelSimge = "view-form";

// The copies built into the program: a small (16 px design) and a large one (32 px design) per name. The SVG
// engine holds one file per icon, so this engine picks the design by the size asked. A design is read only when
// it is first drawn: reading one parses the whole SVG, and most glyphs of the window (the module menus, the
// backstage) are not drawn before the user opens them.
class TYedekSimgeMotoru final : public QIconEngine
{
public:
    TYedekSimgeMotoru(const QString &SimgeAdi, bool KucukVar, bool BuyukVar)
        : fAd(SimgeAdi), fKucukVar(KucukVar), fBuyukVar(BuyukVar)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal oran = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        Sec(rect.size() * oran).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is in device pixels already.
        return Sec(size).pixmap(size, 1.0, mode, state);
    }
    QIconEngine *clone() const override { return new TYedekSimgeMotoru(fAd, fKucukVar, fBuyukVar); }
    QString key() const override { return QStringLiteral("TYedekSimgeMotoru"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> boyutlar;
        if (fKucukVar)
            boyutlar << QSize(16, 16);
        if (fBuyukVar)
            boyutlar << QSize(32, 32);
        return boyutlar;
    }
    bool isNull() override { return !fKucukVar && !fBuyukVar; }

    static QString Yol(const char *Boyut, const QString &SimgeAdi)
    {
        return QStringLiteral(":/simgeler/%1/%2.svg").arg(QLatin1String(Boyut), SimgeAdi);
    }

private:
    const QIcon &Sec(const QSize &Boyut)
    {
        const bool kucukYeter = qMax(Boyut.width(), Boyut.height()) <= 22;
        const bool kucuk = !fBuyukVar || (kucukYeter && fKucukVar);
        QIcon &simge = kucuk ? fKucuk : fBuyuk;
        if (simge.isNull() && (kucuk ? fKucukVar : fBuyukVar))
            simge = QIcon(Yol(kucuk ? "16" : "32", fAd));
        return simge;
    }
    QString fAd;
    bool fKucukVar, fBuyukVar;
    QIcon fKucuk, fBuyuk;
};

QIcon YedekSimge(const QString &SimgeAdi)
{
    // One icon per name: its copies share the engine, so each design is read once in the process. The icons go
    // with the application, before the GUI is torn down.
    static QHash<QString, QIcon> onbellek;
    if (const auto bulunan = onbellek.constFind(SimgeAdi); bulunan != onbellek.constEnd())
        return *bulunan;
    if (onbellek.isEmpty())
        qAddPostRoutine([] { onbellek.clear(); });
    const bool kucuk = QFile::exists(TYedekSimgeMotoru::Yol("16", SimgeAdi));
    const bool buyuk = QFile::exists(TYedekSimgeMotoru::Yol("32", SimgeAdi));
    const QIcon simge = kucuk || buyuk ? QIcon(new TYedekSimgeMotoru(SimgeAdi, kucuk, buyuk)) : QIcon();
    onbellek.insert(SimgeAdi, simge);
    return simge;
}

// The desktop's theme may lack many of the table's names (or draw them in another style), so the program's
// glyphs come from Breeze wherever it is installed; a Breeze variant the desktop already uses stays.
void TemayiSec()
{
    if (QIcon::themeName().startsWith(QLatin1String(kSimgeTemasi)))
        return;
    for (const QString &yol : QIcon::themeSearchPaths())
        if (QFileInfo::exists(yol + QLatin1Char('/') + QLatin1String(kSimgeTemasi) + QStringLiteral("/index.theme"))) {
            QIcon::setThemeName(QLatin1String(kSimgeTemasi));
            return;
        }
}

// The part of a name after its category prefix ("actMuhasebe_Mizan" gives "Mizan"), so that a module's name in
// the prefix does not outweigh the command's own words.
QString KategorisizAd(const QString &Ad)
{
    const qsizetype alt = Ad.indexOf(QLatin1Char('_'));
    return alt >= 0 ? Ad.mid(alt + 1) : Ad;
}

} // namespace

QIcon TemaSimgesi(const QString &SimgeAdi)
{
    if (SimgeAdi.isEmpty())
        return QIcon();
    TemayiSec();
    if (QIcon::hasThemeIcon(SimgeAdi))
        return QIcon::fromTheme(SimgeAdi);
    return YedekSimge(SimgeAdi);
}

// The table read once into look-up form: every menu command of the window asks for its glyph while the window
// is built.
struct TSimgeTablosu
{
    QHash<QString, QString> Tam;
    std::vector<std::pair<QString, QString>> Parcalar; // fragment in lower case, theme name; in table order
    TSimgeTablosu()
    {
        for (const TSimgeTanimi &t : kSimgeler) {
            if (t.Ad[0] != '*') {
                // the first entry of a name holds
                if (const QString ad = QLatin1String(t.Ad); !Tam.contains(ad))
                    Tam.insert(ad, QLatin1String(t.Simge));
            } else {
                Parcalar.emplace_back(QString(QLatin1String(t.Ad + 1)).toLower(), QLatin1String(t.Simge));
            }
        }
    }
};

const TSimgeTablosu &simgeTablosu()
{
    static const TSimgeTablosu tablo;
    return tablo;
}

QString SimgeAdi(const QString &BilesenAdi, const QString &Varsayilan)
{
    if (BilesenAdi.isEmpty())
        return Varsayilan;
    const TSimgeTablosu &tablo = simgeTablosu();
    if (const auto tam = tablo.Tam.constFind(BilesenAdi); tam != tablo.Tam.constEnd())
        return *tam;
    // The command's own words first; only when they tell nothing does its category prefix ("ActBeyanname_KDV2").
    for (const QString &ad : {KategorisizAd(BilesenAdi).toLower(), BilesenAdi.toLower()})
        for (const auto &[parca, simge] : tablo.Parcalar)
            if (ad.contains(parca))
                return simge;
    return Varsayilan;
}

QIcon Simge(const QString &BilesenAdi)
{
    return TemaSimgesi(SimgeAdi(BilesenAdi));
}

void SimgeyiTamamla(QAction *Aksiyon)
{
    if (!Aksiyon || !Aksiyon->icon().isNull())
        return;
    Aksiyon->setIcon(TemaSimgesi(SimgeAdi(Aksiyon->objectName(), QLatin1String(kGenelSimge))));
}

QStringList TablodakiSimgeler()
{
    QStringList adlar;
    QSet<QString> gorulen;
    auto ekle = [&](const char *ad) {
        const QString s = QLatin1String(ad);
        if (!gorulen.contains(s)) {
            gorulen.insert(s);
            adlar << s;
        }
    };
    for (const TSimgeTanimi &t : kSimgeler)
        ekle(t.Simge);
    ekle(kGenelSimge);
    return adlar;
}

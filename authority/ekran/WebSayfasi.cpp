#include "authority/ekran/WebSayfasi.h"

#include "authority/WebSiteleri.h"
#include "authority/ekran/InternetUsteAcilan.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/Cevirmeler_Harf.h"
#include "components/kontroller/Kod1254.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ui_WebSayfasi.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonValue>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The default header of a navigation: the form content type, its line ended by LF then CR.
const QString kVarsayilanBaslik = u"Content-Type: application/x-www-form-urlencoded\n\r"_s;
// How long a page must have been idle after loading before a wait ends.
const int kSakinlikMs = 401;

QString kucukHarf(const QString &s)
{
    return s.toLower();
}

} // namespace

QByteArray FormKodla1254(const QString &Metin)
{
    // The bytes the form encoding keeps as they are; a space becomes "+".
    const auto korunur = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*' || c == '-' ||
               c == '.' || c == '_';
    };
    QByteArray baytlar;
    for (const char32_t kod : Metin.toUcs4()) {
        const QString karakter = QString::fromUcs4(&kod, 1);
        if (kod <= 0xFFFF && Kod1254deVarMi(QChar(char16_t(kod))))
            baytlar += Kod1254Kodla(karakter);
        else
            baytlar += "&#" + QByteArray::number(quint32(kod)) + ';';
    }
    QByteArray sonuc;
    for (const char c : std::as_const(baytlar)) {
        if (c == ' ')
            sonuc += '+';
        else if (korunur(c))
            sonuc += c;
        else
            sonuc += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
    }
    return sonuc;
}

QByteArray NavParamGovdesi(const TNavParamlar &Alanlar)
{
    QByteArray govde;
    for (const TNavParam &p : Alanlar) {
        if (!govde.isEmpty())
            govde += '&';
        // The name is encoded too, so that no name can add a field of its own.
        govde += FormKodla1254(p.Anahtar) + '=' + FormKodla1254(p.Deger);
    }
    return govde;
}

// ---- The screen ----

TWebSayfasi::TWebSayfasi(QWidget *sahip) : QWidget(sahip), ui(std::make_unique<Ui::TWebSayfasi>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"İnternet"_s, u"İnternet"_s);

    fBrowser = new TTarayiciSayfasi(ui->BrowserAlani);
    fBrowser->setObjectName(u"Browser"_s);
    ui->BrowserDuzeni->addWidget(fBrowser->Gorunum());
    // A handler may navigate, installing another in its place while it runs: it runs from a copy.
    connect(fBrowser, &TTarayiciSayfasi::AdresDegisti, this, [this](const QUrl &u) {
        olaylariBirak(u);
        if (const TSayfaOlayi olay = fNavEvent)
            olay(u);
        else
            BrowserNavigateComplete2(u);
    });
    connect(fBrowser, &TTarayiciSayfasi::YuklemeBitti, this, [this] {
        const QUrl u = fBrowser->Adres();
        // The end of a load the navigation stopped may still tell of the page before: the page's own handler then.
        const bool sitede = fOlayKaynagi.isEmpty() || SiteKaynagi(u) == fOlayKaynagi;
        if (const TSayfaOlayi olay = sitede ? fDocEvent : TSayfaOlayi())
            olay(u);
        else
            BrowserDocumentComplete(u);
    });
    // A page's script may not close the program's browser.
    connect(fBrowser, &TTarayiciSayfasi::KapatmaIstendi, this, [] {});
    fBrowser->YeniPencereKarari = [this](const QUrl &u) { return yeniPencereKarari(u); };

    eylemleriKur();
    // Enter moves on to the next control across the program, so a typed address is taken when the editor is left
    // (by Enter or otherwise) with a text the user changed; the page's own addresses are set unmodified.
    connect(ui->eInternetAdresCubugu_NM, &QLineEdit::editingFinished, this, [this] {
        QLineEdit *cubuk = ui->eInternetAdresCubugu_NM;
        if (!cubuk->isModified())
            return;
        cubuk->setModified(false);
        AdresCubugunaGit(cubuk->text());
    });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { FirmaDegisti(); };
    VelnaForm1->setOzelPanel(ui->dxLayoutControl1);
}

TWebSayfasi::~TWebSayfasi()
{
    fNavEvent = nullptr;
    fDocEvent = nullptr;
    if (fBrowser)
        fBrowser->YeniPencereKarari = nullptr;
}

QUrl TWebSayfasi::Adres() const
{
    return fBrowser->Adres();
}

void TWebSayfasi::eylemleriKur()
{
    const auto eylem = [this](const char *ad, const QString &baslik, auto isle) {
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(ad));
        connect(a, &QAction::triggered, this, isle);
        return a;
    };
    const auto bagla = [](QWidget *grup, QAction *a, const QString &baglanti = QString()) {
        auto *d = new QToolButton(grup);
        d->setObjectName(u"lnk"_s + a->objectName());
        d->setDefaultAction(a);
        if (!baglanti.isEmpty()) {
            // The button takes the action's caption again on every change of the action (its mark among them).
            d->setText(baglanti);
            QObject::connect(a, &QAction::changed, d, [d, baglanti] { d->setText(baglanti); });
        }
        d->setAutoRaise(true);
        d->setToolButtonStyle(Qt::ToolButtonTextOnly);
        d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grup->layout()->addWidget(d);
    };
    // Hosts are read when a link runs, so that a changed setting holds at once.
    const auto git = [this](const TWebSitesiAyari &site, const QString &yol = QString()) {
        return
            [this, site, yol] { Navigasyon(yol.isEmpty() ? WebSitesiAdresi(site, true) : WebSitesiYolu(site, yol)); };
    };

    actWebGeri = eylem("actWebGeri", u"Geri"_s, [this] { fBrowser->Geri(); });
    actWebIleri = eylem("actWebIleri", u"İleri"_s, [this] { fBrowser->Ileri(); });
    actWebTazele = eylem("actWebTazele", u"Yenile"_s, [this] { fBrowser->Yenile(); });
    actWebDurdur = eylem("actWebDurdur", u"Durdur"_s, [this] { fBrowser->Durdur(); });
    actWebGeri->setEnabled(false);
    actWebIleri->setEnabled(false);
    connect(fBrowser, &TTarayiciSayfasi::GeriDurumuDegisti, actWebGeri, &QAction::setEnabled);
    connect(fBrowser, &TTarayiciSayfasi::IleriDurumuDegisti, actWebIleri, &QAction::setEnabled);
    auto *menu = new QMenu(ui->btnWebIslem);
    menu->addAction(actWebTazele);
    menu->addAction(actWebDurdur);
    menu->addAction(actWebGeri);
    menu->addAction(actWebIleri);
    ui->btnWebIslem->setMenu(menu);
    ui->btnWebIslem->setDefaultAction(actWebDurdur);

    // Tax offices: the two logins, one of them marked.
    auto *vergi = new QActionGroup(this);
    QAction *interaktif =
        eylem("actVergiDairesiInteraktif", u"İnteraktif Vergi Dairesi"_s, [this] { InteraktifVergiDairesineBaglan(); });
    QAction *eski = eylem("actVergiDairesiEski", u"Ana Sayfa"_s, [this] { InternetVergiDairesineBaglan(); });
    for (QAction *a : {interaktif, eski}) {
        a->setCheckable(true);
        vergi->addAction(a);
    }
    bagla(ui->grpVergiDairesi, interaktif);
    bagla(ui->grpVergiDairesi, eski, u"Eski Vergi Dairesi"_s);

    struct TBaglanti
    {
        const char *Ad;
        QString Baslik;
    };
    const TBaglanti sgk[] = {
        {"actSGKIsyeriTescil", u"İşyeri Tescil Başvurusu"_s}, {"actSGKAnaSayfa", u"e-Bildirge"_s},
        {"actSGKIseGirisCikis", u"İşe Giriş/Çıkış"_s},        {"actSGKVizeteGiris", u"Vizete Giriş"_s},
        {"actSGKIsKazasi", u"İş Kazası Bildirimi"_s},         {"actSGK4aEmeklilik", u"4a Emeklilik Hesabı"_s},
        {"actSGK4bEmeklilik", u"4b Emeklilik Hesabı"_s},      {"actSGK4cEmeklilik", u"4c Emeklilik Hesabı"_s},
        {"actSGKGecikmeZammi", u"Geçikme Zammı Hesaplama"_s}, {"actSGKeBorcuYoktur", u"e-Borcu Yoktur"_s},
    };
    for (const TBaglanti &b : sgk) {
        const QString ad = QString::fromLatin1(b.Ad);
        bagla(ui->grpSGK, eylem(b.Ad, b.Baslik, [this, ad] { SgkEylemiCalistir(ad); }));
    }

    bagla(ui->grpSorgulamalar, eylem("actSorgulamaAdresNoSorgula", u"Adres No. Sorgulama"_s, git(wsAdresNoSorgulama)));
    bagla(ui->grpSorgulamalar,
          eylem("actSorgulamaTCKimlik", u"T.C. Kimlik Sorgulama"_s, git(wsTCKimlikSorgulama, u"/Web"_s)));
    bagla(ui->grpSorgulamalar, eylem("actSorgulamaVergiNoSorgula", u"Vergi Numarası Sorgulama"_s,
                                     git(wsInternetVergiDairesi, u"/internetvd/index.jsp?page=IVD_VKNO"_s)));
    bagla(ui->grpSorgulamalar, eylem("actSorgulamaVergiLevhasiSorgula", u"Vergi Levhası Sorgulama"_s,
                                     git(wsInternetVergiDairesi, u"/internetvd/index.jsp?page=IVD_VRG_LVH"_s)));
    bagla(ui->grpSorgulamalar,
          eylem("actSorgulamaGecikmeZammiHes", u"Gecikme Zammı/Faizi Hesaplama"_s,
                git(wsInternetVergiDairesi, u"/internetvd/index.jsp?page=IVD_HSP_GECIKMEZAMMI"_s)));

    bagla(ui->grpFavoriler, eylem("actKordivan", WebSitesiAdresi(wsUrunSitesiBasligi, true), git(wsUrunSitesi)));
    const struct
    {
        const char *Ad;
        QString Baslik;
        TWebSitesiAyari Site;
        QString Yol;
    } favoriler[] = {
        {"actFavorilerGib", u"Gelir İdaresi Başkanlığı"_s, wsGib, QString()},
        {"actFavorilerSGK", u"Sosyal Güvenlik Kurumu"_s, wsSgk, QString()},
        {"actFavorilerCalismaBak", u"Çalışma Sosyal Güvenlik Bakanlığı"_s, wsCalismaBakanligi, QString()},
        {"actFavorilerIsKur", u"İş-Kur"_s, wsIsKur, QString()},
        {"actFavorilerNoterlerBirligi", u"Türkiye Noterler Birliği"_s, wsNoterlerBirligi, QString()},
        {"actFavorilerMerkezBankasi", u"Merkez Bankası"_s, wsMerkezBankasi, QString()},
        {"actFavorilerResmiGazete", u"Resmi Gazete"_s, wsResmiGazete, u"/default.aspx"_s},
        {"actFavorilerTurmob", u"Türmob"_s, wsTurmob, QString()},
    };
    for (const auto &f : favoriler)
        bagla(ui->grpFavoriler, eylem(f.Ad, f.Baslik, git(f.Site, f.Yol)));

    fSmmmoMenusu = new QMenu(this);
    fSmmmoMenusu->setObjectName(u"popSMMMO"_s);
    const struct
    {
        QString Baslik;
        TWebSitesiAyari Site;
    } odalar[] = {{u"İstanbul"_s, wsSmmmoIstanbul},
                  {u"Ankara"_s, wsSmmmoAnkara},
                  {u"İzmir"_s, wsSmmmoIzmir},
                  {u"Antalya"_s, wsSmmmoAntalya}};
    for (const auto &o : odalar)
        connect(fSmmmoMenusu->addAction(o.Baslik), &QAction::triggered, this, git(o.Site));
    bagla(ui->grpFavoriler,
          eylem("actFavorilerSMMMO", u"S.M.M.M.O."_s, [this] { fSmmmoMenusu->popup(QCursor::pos()); }));

    for (QWidget *g : {ui->grpVergiDairesi, ui->grpSGK, ui->grpSorgulamalar, ui->grpFavoriler})
        static_cast<QVBoxLayout *>(g->layout())->addStretch();
    ui->dxNavBar1->setCurrentWidget(ui->grpFavoriler);
}

QAction *TWebSayfasi::Eylem(const QString &Ad) const
{
    for (QAction *a : findChildren<QAction *>(Ad, Qt::FindDirectChildrenOnly))
        return a;
    return nullptr;
}

// ---- Navigation ----

TNavParam TWebSayfasi::NavParam(const QString &Anahtar, const QString &Deger)
{
    return TNavParam{Anahtar, Deger};
}

void TWebSayfasi::gezin(const QString &url, const QByteArray &govde, TYeniInternetPenceresiYontemi yeniPencere,
                        const QString &baslik, bool bekle)
{
    YeniPencereYontemi = yeniPencere;
    fZamanAsimi = false;
    fBrowser->Git(QUrl::fromUserInput(url), govde, baslik.isEmpty() ? kVarsayilanBaslik : baslik);
    if (bekle)
        NavigasyonuBekle();
}

void TWebSayfasi::Navigasyon(const QString &URL, const QByteArray &PostData, TYeniInternetPenceresiYontemi YeniPencere,
                             const QString &Header, bool Wait, const QString &, int)
{
    fNavEvent = nullptr;
    fDocEvent = nullptr;
    fOlayKaynagi.clear();
    gezin(URL, PostData, YeniPencere, Header, Wait);
}

void TWebSayfasi::Navigasyon(const QString &URL, const TNavParamlar &PostData,
                             TYeniInternetPenceresiYontemi YeniPencere, const QString &Header, bool Wait,
                             const QString &TargetFrame, int Flags)
{
    Navigasyon(URL, NavParamGovdesi(PostData), YeniPencere, Header, Wait, TargetFrame, Flags);
}

void TWebSayfasi::NavigasyonE(const QString &URL, const QByteArray &PostData, TYeniInternetPenceresiYontemi YeniPencere,
                              TSayfaOlayi NavEvent, TSayfaOlayi DocEvent, const QString &Header, bool Wait,
                              const QString &, int)
{
    fNavEvent = std::move(NavEvent);
    fDocEvent = std::move(DocEvent);
    // The handlers belong to the site they were installed for: its scheme, host and port.
    fOlayKaynagi = SiteKaynagi(QUrl::fromUserInput(URL));
    gezin(URL, PostData, YeniPencere, Header, Wait);
}

void TWebSayfasi::NavigasyonE(const QString &URL, const TNavParamlar &PostData,
                              TYeniInternetPenceresiYontemi YeniPencere, TSayfaOlayi NavEvent, TSayfaOlayi DocEvent,
                              const QString &Header, bool Wait, const QString &TargetFrame, int Flags)
{
    NavigasyonE(URL, NavParamGovdesi(PostData), YeniPencere, std::move(NavEvent), std::move(DocEvent), Header, Wait,
                TargetFrame, Flags);
}

void TWebSayfasi::NavigasyonExt(const QString &URL, const QByteArray &PostData,
                                TYeniInternetPenceresiYontemi YeniPencere, const QString &Header, bool Wait,
                                const QString &, int)
{
    gezin(URL, PostData, YeniPencere, Header, Wait);
}

void TWebSayfasi::NavigasyonExt(const QString &URL, const TNavParamlar &PostData,
                                TYeniInternetPenceresiYontemi YeniPencere, const QString &Header, bool Wait,
                                const QString &TargetFrame, int Flags)
{
    NavigasyonExt(URL, NavParamGovdesi(PostData), YeniPencere, Header, Wait, TargetFrame, Flags);
}

void TWebSayfasi::MesajIsleyerekBekle(int Milisaniye)
{
    QEventLoop dongu;
    QTimer::singleShot(qMax(0, Milisaniye), &dongu, &QEventLoop::quit);
    dongu.exec();
}

void TWebSayfasi::NavigasyonuBekle()
{
    fZamanAsimi = false;
    QPointer<TWebSayfasi> bu(this);
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        while (fBrowser->Yukleniyor()) {
            if (sure.elapsed() >= ZamanAsimiSuresi) {
                const TMesajDugmesi cevap = MesajKutusuGoster(
                    u"Bağlanmak istediğiniz site yoğunluk veya farklı nedenler ile zaman aşımına uğramıştır. "
                    u"Beklemeye devam etmek istiyor musunuz ?"_s,
                    u"ZAMAN AŞIMI"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir);
                if (!bu)
                    return;
                if (cevap != dgEvet) {
                    fZamanAsimi = true;
                    fBrowser->Durdur();
                    return;
                }
                sure.restart();
            }
            MesajIsleyerekBekle(5);
            if (!bu)
                return;
        }
        // Scripts of a loaded page often load the next one at once: the page must stay idle a moment.
        QElapsedTimer sakin;
        sakin.start();
        while (!fBrowser->Yukleniyor() && sakin.elapsed() < kSakinlikMs) {
            MesajIsleyerekBekle(5);
            if (!bu)
                return;
        }
        if (!fBrowser->Yukleniyor())
            return;
    }
}

void TWebSayfasi::BrowserNavigateComplete2(const QUrl &URL)
{
    const QSignalBlocker sus(ui->eInternetAdresCubugu_NM);
    ui->eInternetAdresCubugu_NM->setText(URL.toString());
}

void TWebSayfasi::BrowserDocumentComplete(const QUrl &)
{
}

void TWebSayfasi::AdresCubugunaGit(const QString &Metin)
{
    const QString bas = kucukHarf(Metin.left(4));
    if (bas == u"http"_s || bas == u"ftp."_s || bas == u"www."_s)
        Navigasyon(Metin);
    else
        WebdeAra(Metin);
}

void TWebSayfasi::WebdeAra(const QString &Metin)
{
    Navigasyon(WebSitesiYolu(wsAramaServisi, u"/search?hl=tr&q="_s) +
               QString::fromLatin1(QUrl::toPercentEncoding(Metin)));
}

QString SiteKaynagi(const QUrl &Adres)
{
    if (!Adres.isValid() || Adres.host().isEmpty())
        return QString();
    const QString sema = Adres.scheme().toLower();
    const int varsayilan = sema == u"https"_s ? 443 : sema == u"http"_s ? 80 : -1;
    const int port = Adres.port(varsayilan);
    QString host = Adres.host(QUrl::FullyEncoded).toLower();
    if (host.contains(u':'))
        host = u'[' + host + u']';
    QString kaynak = sema + u"://"_s + host;
    if (port != varsayilan)
        kaynak += u':' + QString::number(port);
    return kaynak;
}

void TWebSayfasi::olaylariBirak(const QUrl &adres)
{
    // A link or a redirect to another site ends the login: that site gets the page's own handlers and the
    // program's handling of new windows, never the login's fills.
    if (fOlayKaynagi.isEmpty() || SiteKaynagi(adres) == fOlayKaynagi)
        return;
    fNavEvent = nullptr;
    fDocEvent = nullptr;
    fOlayKaynagi.clear();
    YeniPencereYontemi = ypyNormal;
}

QString TWebSayfasi::OlaylarinKaynagi() const
{
    return fOlayKaynagi;
}

TInternetUsteAcilan *TWebSayfasi::AcikUsteAcilanPencere() const
{
    return fUsteAcilan;
}

TTarayiciSayfasi::TYeniPencere TWebSayfasi::yeniPencereKarari(const QUrl &adres)
{
    using Y = TTarayiciSayfasi::TYeniPencere;
    switch (YeniPencereYontemi) {
    case ypyUsteAcilanForm: {
        const QString metin = adres.toString(QUrl::FullyEncoded);
        const QUrl tahakkuk(WebSitesiYolu(wsEBildirge, u"/WPEB/TahakkukFisi.pdf?rapor=TahakkukFisi&n=0&d=1"_s));
        if (kucukHarf(metin).contains(kucukHarf(WebSitesiYolu(wsEBildirge, u"/ebildirgev2"_s))) ||
            metin == tahakkuk.toString(QUrl::FullyEncoded))
            return Y{Y::BuSayfada, nullptr};
        auto *p = new TInternetUsteAcilan();
        p->setObjectName(u"AcikUsteAcilanPencere"_s);
        fUsteAcilan = p;
        // Shown once Chromium has handed the page over.
        QTimer::singleShot(100, this, [this] {
            if (fUsteAcilan) {
                fUsteAcilan->open();
                fUsteAcilan->raise();
                fUsteAcilan->activateWindow();
            }
        });
        return Y{Y::BaskaSayfada, p->Browser()};
    }
    case ypyKendiUzerineAc:
        return Y{Y::BuSayfada, nullptr};
    case ypyNormal:
        break;
    }
    return Y{Y::Masaustunde, nullptr};
}

void TWebSayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    if (AnaSayfayaGir && !fBrowser->Yukleniyor())
        Navigasyon(WebSitesiAdresi(wsUrunSitesi, true));
    AnaSayfayaGir = false;
}

void TWebSayfasi::FirmaDegisti()
{
    const QString adres = kucukHarf(fBrowser->Adres().toString());
    const auto icinde = [&adres](const QString &parca) { return adres.contains(kucukHarf(parca)); };
    if (icinde(WebSitesiYolu(wsEBildirge, u"/wpeb/amp/"_s)))
        EBildirgeSitesineBaglan();
    else if (icinde(WebSitesiYolu(wsInternetVergiDairesi, u"/internetvd/"_s)))
        InternetVergiDairesineBaglan();
    // The host with the "/" after it: not a host whose name or port only begins alike.
    else if (icinde(WebSitesiAdresi(wsInteraktifVergiDairesi) + u'/'))
        InteraktifVergiDairesineBaglan();
    else if (icinde(WebSitesiYolu(wsSgkUygulamalari, u"/vizite/"_s)))
        SgkEylemiCalistir(u"actSGKVizeteGiris"_s);
    else if (icinde(WebSitesiYolu(wsSgkUygulamalari, u"/isvbildirimformu/"_s)))
        SgkEylemiCalistir(u"actSGKIsKazasi"_s);
    else if (icinde(WebSitesiYolu(wsSgkUygulamalari, u"/SigortaliTescil/amp"_s)))
        SgkEylemiCalistir(u"actSGKIseGirisCikis"_s);
}

// ---- Elements ----

bool TWebSayfasi::ID_Mevcut(const QString &ID)
{
    return fBrowser->OgeVar(ID);
}

void TWebSayfasi::ID_Doldur(const QString &ID, const QVariant &Value)
{
    fBrowser->OgeDegeriniYaz(ID, QJsonValue::fromVariant(Value));
}

void TWebSayfasi::ID_InnerTextDoldur(const QString &ID, const QString &Value)
{
    fBrowser->OgeMetniniYaz(ID, Value);
}

void TWebSayfasi::ID_SetAttribute(const QString &ID, const QString &Attr, const QVariant &Value, int)
{
    fBrowser->OgeOzelliginiYaz(ID, Attr, QJsonValue::fromVariant(Value));
}

void TWebSayfasi::ID_UzerineGit(const QString &ID)
{
    fBrowser->OgeyeOdaklan(ID);
}

void TWebSayfasi::ID_Click(const QString &ID)
{
    fBrowser->OgeyeTikla(ID);
}

QVariant TWebSayfasi::ID_OptionValueBul(const QString &ID, const QString &Metin)
{
    const QJsonValue secenekler = fBrowser->SecenekleriOku(ID);
    const QString buyuk = TurkceBuyukHarfeCevir(Metin);
    const QString kucuk = kucukHarf(Metin);
    for (const QJsonValue &s : secenekler.toArray()) {
        const QString metin = s.toArray().at(0).toString();
        if (TurkceBuyukHarfeCevir(metin) == buyuk || kucukHarf(metin) == kucuk)
            return s.toArray().at(1).toString();
    }
    return QVariant(-1);
}

void TWebSayfasi::ID_ComboTextDoldur(const QString &ID, const QString &Metin)
{
    ID_Doldur(ID, ID_OptionValueBul(ID, Metin));
}

QVariant TWebSayfasi::RunScript(const QString &Fonksiyon, const QJsonArray &Argumanlar)
{
    QVariant sonuc;
    if (fBrowser->HtmlBelgesiVar()) {
        const QJsonValue v = fBrowser->Cagir(Fonksiyon, Argumanlar);
        if (!v.isUndefined())
            sonuc = v.toVariant();
    }
    NavigasyonuBekle();
    MesajIsleyerekBekle(200);
    return sonuc;
}

QString TWebSayfasi::SayfaKaynagi()
{
    return fBrowser->GovdeHTML();
}

TSayfaOgesi TWebSayfasi::ElemanBul(const QString &Ad)
{
    if (!fBrowser->HtmlBelgesiVar())
        throw std::runtime_error("Geçersiz HTML dokümanı.");
    if (fBrowser->OgeVar(Ad))
        return TSayfaOgesi{true, false, Ad};
    if (fBrowser->AdliOgeVar(Ad))
        return TSayfaOgesi{true, true, Ad};
    return TSayfaOgesi{};
}

void TWebSayfasi::ElemanaTikla(const TSayfaOgesi &Oge)
{
    if (!Oge.Var)
        return;
    if (Oge.AdIle)
        fBrowser->AdliOgeyeTikla(Oge.Ad);
    else
        fBrowser->OgeyeTikla(Oge.Ad);
}

// ---- Through the navigator ----

TWebSayfasi *WebSayfasiFormu()
{
    return qobject_cast<TWebSayfasi *>(ProjeFormuAlVeyaAc(u"WebSayfasi"_s, &TWebSayfasi::staticMetaObject));
}

void WebSayfasiSinifiniKaydet()
{
    FormSinifiKaydet(TWebSayfasi::staticMetaObject, [](QWidget *sahip) { return new TWebSayfasi(sahip); });
}

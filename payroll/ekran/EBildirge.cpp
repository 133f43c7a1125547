#include "payroll/ekran/EBildirge.h"
#include "ui_EBildirge.h"

#include "authority/WebSiteleri.h"
#include "authority/ekran/WebSayfasi.h"
#include "common/Bilgiler.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "payroll/PersonelBordro.h"
#include "payroll/ekran/IseGirisCikisOrtak.h"
#include "records/kodlar/BilgilerHesap.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QStringList kBasliklar = {u"Sn."_s,
                                u"Adı Soyadı"_s,
                                u"Belge Türü"_s,
                                u"Kanun No."_s,
                                u"SİCİL NO."_s,
                                u"T.C. Kimlik No."_s,
                                u"ADI"_s,
                                u"SOYADI"_s,
                                u"İLK SOYADI"_s,
                                u"Prime Esas Ücret"_s,
                                u"İkramiye Vb. Ek Ödemeler"_s,
                                u"Prime Esas Toplam Ücret"_s,
                                u"Prim Ödeme Günü"_s,
                                u"İşe Giriş Tarihi"_s,
                                u"İşten Çıkış Tarihi"_s,
                                u"ÜCRETLİ İZİN GÜN SAYISI"_s,
                                u"ÜCRETLİ İZİN PEK"_s,
                                u"Eksik Gün Sayısı"_s,
                                u"Eksik Gün Nedeni"_s,
                                u"İşten Çıkış Nedeni"_s};
enum { gcPEK = 11 };

QString para(Currency c)
{
    return ParaMetni(c, int(Firma.Yil));
}

} // namespace

TSgkEBildirge::TSgkEBildirge(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkEBildirge>())
{
    ui->setupUi(this);
    setWindowTitle(u"E-BİLDİRGE"_s);
    ui->grListe->setColumnCount(int(kBasliklar.size()));
    ui->grListe->setHorizontalHeaderLabels(kBasliklar);
    ui->grListe->verticalHeader()->hide();
    ui->grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setFormBasligi(u"E-BİLDİRGE"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"E-BİLDİRGE"_s);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { HazirlaGerceklestir(); };
    is->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { firmaDegisti(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { ListeyiTemizle(); };
    connect(ui->sMahiyeti, &QComboBox::currentIndexChanged, this, [this] { ListeyiTemizle(); });
    ui->sMahiyeti->setCurrentIndex(0);
    BelgeMahiyeti = 0;
    firmaDegisti();
}

TSgkEBildirge::~TSgkEBildirge() = default;

void TSgkEBildirge::firmaDegisti()
{
    ListeyiTemizle();
    ui->sMahiyeti->setCurrentIndex(0);
    ui->a5510->setChecked(true);
}

void TSgkEBildirge::ListeyiTemizle()
{
    if (Bordro)
        Bordro->Clear();
    Donem = nullptr;
    for (QLabel *l : {ui->lSicilNo, ui->lUnvani, ui->lAdresi, ui->lVergiNo})
        l->clear();
    Hesaplandi = false;
    Satirlar.clear();
    ui->grListe->setRowCount(0);
    ui->lToplamlar->clear();
}

void TSgkEBildirge::HazirlaGerceklestir()
{
    TSSKBilgileri s;
    IsyeriBilgileriniAl(s);
    ui->lSicilNo->setText(s.Sicil_M + s.Sicil_IsKolu + s.Sicil_UniteKodu_Yeni + s.Sicil_UniteKodu_Eski +
                          s.Sicil_SiraNo + s.Sicil_IlKodu + s.Sicil_IlceKodu);
    ui->lUnvani->setText(s.FirmaAdi);
    ui->lAdresi->setText(AdresMetniOlustur(s.Adres_Mahalle, s.Adres_CaddeSokak, s.Adres_KapiNo, s.Adres_DaireNo,
                                           s.Adres_Ilce, s.Adres_Il, s.Adres_PostaKodu));
    ui->lVergiNo->setText(s.VergiNo);

    TBeklemeMesaji bekle{QString()};
    BelgeMahiyeti = ui->sMahiyeti->currentIndex();
    auto b = std::make_unique<Bordro::TPersonelBordro>(GecerliCalismaBaglami());
    b->FirmaKodu = Firma.GercekKod;
    b->Yil = Firma.Yil;
    b->SubeKodu = Firma.SubeKodu;
    b->BelgeMahiyeti = BelgeMahiyeti;
    bool okundu = false;
    try {
        okundu = b->Oku();
    } catch (const std::exception &hata) {
        BildirimUyarisi(QString::fromUtf8(hata.what()), u"DİKKAT !"_s);
    }
    // A failed read leaves the list as it was.
    if (!okundu)
        return;
    Bordro = std::move(b);
    Donem = Bordro->Donem.FindID(Firma.Donem1);
    Satirlar = Donem ? Bordro::EBildirgeSatirlari(*Donem) : QList<Bordro::TEBildirgeSatiri>();
    QTableWidget *g = ui->grListe;
    g->setRowCount(int(Satirlar.size()));
    Currency pek, peu, pei;
    qint64 gun = 0;
    for (int r = 0; r < Satirlar.size(); ++r) {
        const Bordro::TEBildirgeSatiri &k = Satirlar[r];
        const QStringList h = {QString::number(r + 1) + u'.',
                               k.AdiSoyadi,
                               k.BelgeTuru,
                               k.KanunNo,
                               k.SicilNo,
                               k.TCKimlik,
                               k.Adi,
                               k.Soyadi,
                               k.IlkSoyadi,
                               para(k.PEU),
                               para(k.PEI),
                               para(k.PEK),
                               QString::number(k.CalisilanGun),
                               k.Giris,
                               k.Cikis,
                               QString::number(k.UcretliIzinGun),
                               para(k.UcretliIzinPEK),
                               QString::number(k.EksikGunSayisi),
                               k.EksikGunNedeni,
                               k.IstenCikisNedeni};
        for (int c = 0; c < h.size(); ++c) {
            auto *i = new QTableWidgetItem(h[c]);
            if (c == gcPEK) {
                i->setBackground(QColor(255 - 24, 255 - 24, 255 - 24));
                i->setForeground(QColor(0x80, 0, 0));
            }
            g->setItem(r, c, i);
        }
        pek += k.PEK;
        peu += k.PEU;
        pei += k.PEI;
        gun += k.CalisilanGun;
    }
    ui->lToplamlar->setText(u"%1 kişi    Prime Esas Toplam Ücret: %2    Prime Esas Ücret: %3    İkramiye: %4    "
                            u"Prim Ödeme Günü: %5"_s.arg(Satirlar.size())
                                .arg(para(pek), para(peu), para(pei))
                                .arg(gun));
    Hesaplandi = true;
}

void TSgkEBildirge::YazdirGerceklestir()
{
    if (!Hesaplandi)
        HazirlaGerceklestir();
    if (!Donem)
        return;
    GondermeTamam = false;
    TWebSayfasi *s = WebSayfasiFormu();
    if (!s)
        return;
    const QPointer<TWebSayfasi> sayfa(s);
    const QPointer<TSgkEBildirge> bu(this);
    const TSayfaOlayi adim = [sayfa, bu](const QUrl &u) {
        if (!sayfa)
            return;
        if (bu)
            bu->SayfaYuklendi(*sayfa, u);
        else
            sayfa->BrowserDocumentComplete(u);
    };
    s->Browser()->OnbellegiTemizle();
    s->NavigasyonE(
        WebSitesiYolu(wsEBildirge, u"/EBildirgeV2/logout.jsp"_s), QByteArray(), ypyNormal,
        [sayfa](const QUrl &u) {
            if (sayfa)
                sayfa->BrowserNavigateComplete2(u);
        },
        adim, QString(), true, u"_self"_s, 0);
    if (!sayfa || s->fZamanAsimi)
        return;
    // The portal's own logout and login, with this screen's steps as the document handler.
    s->EBildirgeSitesineBaglan(adim);
}

void TSgkEBildirge::SayfaYuklendi(TWebSayfasi &s, const QUrl &URL)
{
    const QString site = SiteKaynagi(QUrl(WebSitesiAdresi(wsEBildirge)));
    if (site.isEmpty() || SiteKaynagi(s.Adres()) != site || s.OlaylarinKaynagi() != site) {
        s.BrowserDocumentComplete(URL);
        return;
    }
    const bool giris = s.ID_Mevcut(u"j_username"_s) && s.ID_Mevcut(u"j_password"_s) && s.ID_Mevcut(u"isyeri_sifre"_s);
    const bool ilkGiris = s.ID_Mevcut(u"kullaniciIlkKontrollerGiris_username"_s) &&
                          s.ID_Mevcut(u"kullaniciIlkKontrollerGiris_isyeri_kod"_s);
    if (giris || ilkGiris) {
        // The browser screen's fill: the credentials only into a page of the portal's own origin.
        s.EBildirgeGirisiniDoldur(URL);
        return;
    }
    const QString html = s.SayfaKaynagi().toLower();
    if (!GondermeTamam && html.contains(u"/wpeb/jsp/anamenu_ap.jsp"_s) &&
        html.contains(u"/wpeb/jsp/anamenu_ku.jsp"_s)) {
        GondermeTamam = true;
        const QPointer<TWebSayfasi> sayfa(&s);
        const QPointer<TSgkEBildirge> bu(this);
        s.NavigasyonE(
            WebSitesiYolu(wsEBildirge, u"/WPEB/amp/gecBildGoruntule"_s),
            TNavParamlar{TWebSayfasi::NavParam(u"donemyil"_s, QString::number(Firma.Donem1.year())),
                         TWebSayfasi::NavParam(u"donemay"_s, QString::number(Firma.Donem1.month()))},
            ypyUsteAcilanForm,
            [sayfa](const QUrl &u) {
                if (sayfa)
                    sayfa->BrowserNavigateComplete2(u);
            },
            [sayfa, bu](const QUrl &u) {
                if (sayfa && bu)
                    bu->SayfaYuklendi(*sayfa, u);
                else if (sayfa)
                    sayfa->BrowserDocumentComplete(u);
            },
            QString(), false, u"_self"_s, 0);
        return;
    }
    s.BrowserDocumentComplete(URL);
}

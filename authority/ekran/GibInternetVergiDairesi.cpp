#include "authority/ekran/GibInternetVergiDairesi.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/sayfa/SayfaBaskisi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ui_GibInternetVergiDairesi.h"

#include <QAction>
#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace {

const QString kIslemAciklamasi = u"İnternet Vergi Dairesine Bağlan"_s;

} // namespace

TGib_Internet_Vergi_Dairesi::TGib_Internet_Vergi_Dairesi(QWidget *parent)
    : TPelorinForm(parent), fGib(std::make_unique<TGib>()), ui(std::make_unique<Ui::TGib_Internet_Vergi_Dairesi>())
{
    ui->setupUi(this);
    setObjectName(u"Gib_Internet_Vergi_Dairesi"_s);
    setWindowTitle(u"İNTERNET VERGİ DAİRESİ (YENİ)"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"İNTERNET VERGİ DAİRESİ (YENİ)"_s, u"VergiBorcuSorgulama"_s);

    fSayfa = new TTarayiciSayfasi(this);
    ui->duzen->addWidget(fSayfa->Gorunum());

    TIslemler *is = VelnaForm1->Islemler();
    is->OturumAc->OnBasla = [this](bool &Onay) { Onay = Onay && OturumAcBasla(); };
    is->OturumAc->OnGerceklestir = [this] { OturumAcGerceklestir(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    is->Hazirla->Ozellikler = IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);

    IslemTarayicidaOturumAc = new TOzelIslem(this);
    IslemTarayicidaOturumAc->setObjectName(u"IslemTarayicidaOturumAc"_s);
    IslemTarayicidaOturumAc->setAciklama(u"Tarayıcıda Oturum Aç"_s);
    IslemTarayicidaOturumAc->OnBasla = [this](bool &) { TarayicidaOturumAc(); };
    actTarayicidaOturumAc = new QAction(u"Tarayıcıda Oturum Aç"_s, this);
    actTarayicidaOturumAc->setObjectName(u"actTarayicidaOturumAc"_s);
    actTarayicidaOturumAc->setProperty(AksiyonKategorisi, u"İşlemler"_s);
    connect(actTarayicidaOturumAc, &QAction::triggered, IslemTarayicidaOturumAc,
            [this] { IslemTarayicidaOturumAc->Baslat(); });
    IslemTarayicidaOturumAc->Aksiyon = actTarayicidaOturumAc;
    addAction(actTarayicidaOturumAc);

    fSayfa->Yukle(BaslangicAdresi());
}

TGib_Internet_Vergi_Dairesi::~TGib_Internet_Vergi_Dairesi()
{
    if (fGib && fGib->fBaglandi)
        try {
            fGib->GuvenliCikis();
        } catch (...) {
            // A logout that cannot be sent changes nothing here; the session ends with the object.
        }
}

QUrl TGib_Internet_Vergi_Dairesi::BaslangicAdresi()
{
    return QUrl(GibSunucuAdresi() + u"/"_s);
}

QUrl TGib_Internet_Vergi_Dairesi::AnaSayfaAdresi(const QString &Token)
{
    return QUrl(GibSunucuAdresi() + u"/intvrg_side/main.jsp?token="_s +
                    QString::fromLatin1(QUrl::toPercentEncoding(Token)),
                QUrl::StrictMode);
}

bool TGib_Internet_Vergi_Dairesi::OturumAcBasla()
{
    if (!GibFirmaBilgileriTamam())
        return false;
    return fGib->Baglan(Firma.GercekKod, Firma.Yil, false, kIslemAciklamasi) && fGib->fBaglandi;
}

void TGib_Internet_Vergi_Dairesi::OturumAcGerceklestir()
{
    fSayfa->Yukle(AnaSayfaAdresi(fGib->fToken));
}

void TGib_Internet_Vergi_Dairesi::TarayicidaOturumAc()
{
    // The object goes without a logout, so the token stays valid for the desktop's browser; it goes there in a
    // posted form, never in an address the browser's history keeps.
    TGib gib;
    if (!gib.Baglan(Firma.GercekKod, Firma.Yil, false, kIslemAciklamasi) || !gib.fBaglandi)
        return;
    const QUrl sayfa = GibTarayiciGirisSayfasi(GibSunucuAdresi() + u"/intvrg_side/main.jsp"_s, gib.fToken);
    if (sayfa.isEmpty())
        MesajKutusuGoster(u"Tarayıcıya verilecek giriş sayfası geçici klasöre yazılamadı."_s, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    else
        QDesktopServices::openUrl(sayfa);
}

void TGib_Internet_Vergi_Dairesi::Yazdir()
{
    SayfaBaskiOnizlemesi(*fSayfa, this);
}

void GibInternetVergiDairesiSinifiniKaydet()
{
    FormSinifiKaydet(TGib_Internet_Vergi_Dairesi::staticMetaObject,
                     [](QWidget *sahip) { return new TGib_Internet_Vergi_Dairesi(sahip); });
}

/*
 * Shows the declaration portal in an embedded browser and prints the page on display. The base
 * address comes from the setting or, failing that, from the service's own host, and the login path
 * is joined to it when the form is built. The registration at the end lets the framework create
 * the form from its meta-object.
 */
#include "opbook/ekran/DefterBeyanOnline.h"

#include "authority/DefterBeyan.h"
#include "authority/sayfa/SayfaBaskisi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "database/Ayarlar.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ui_DefterBeyanOnline.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDefterBeyanOnline, "pelorin.opbook")

QString DBSPortalAdresi()
{
    QString adres;
    try {
        adres = AyarOku(atGenel, QString::fromLatin1(kDbsPortalAdresiAyari)).toString().trimmed();
    } catch (const std::exception &hata) {
        // A setting that cannot be read is only logged; the address stays empty and the fallback
        // below supplies it.
        qCWarning(lcDefterBeyanOnline) << "Ayar okunamadı:" << kDbsPortalAdresiAyari << hata.what();
    }
    if (adres.isEmpty())
        adres = QUrl(DBSTabanAdresi()).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    // GirisAdresi joins "/auth/login" to this, so closing slashes go first: "portal//" becomes
    // "portal".
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return adres;
}

TDefterBeyan_Online::TDefterBeyan_Online(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TDefterBeyan_Online>())
{
    ui->setupUi(this);
    setObjectName(u"DefterBeyan_Online"_s);
    setWindowTitle(u"DEFTER BEYAN SİSTEMİ İNTERNET SİTESİ"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"DEFTER BEYAN SİSTEMİ İNTERNET SİTESİ"_s);

    fSayfa = new TTarayiciSayfasi(this);
    ui->duzen->addWidget(fSayfa->Gorunum());
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };

    fSayfa->Yukle(GirisAdresi());
}

// Defined here, where the generated Ui class is complete, since unique_ptr needs the full type to
// delete it.
TDefterBeyan_Online::~TDefterBeyan_Online() = default;

QUrl TDefterBeyan_Online::GirisAdresi()
{
    return QUrl(DBSPortalAdresi() + u"/auth/login"_s);
}

void TDefterBeyan_Online::Yazdir()
{
    SayfaBaskiOnizlemesi(*fSayfa, this);
}

void DefterBeyanOnlineEkraniniKaydet()
{
    FormSinifiKaydet(TDefterBeyan_Online::staticMetaObject,
                     [](QWidget *sahip) { return new TDefterBeyan_Online(sahip); });
}

/*
 * Prints the hire notice of the selected person and fills it into the registration pages on the
 * web. Both commands begin with PersoneliOku, which loads the workplace into SSK and the person
 * into Per; the report filler and the page handler then work from these two members without
 * reading again. The date editors only drive the warning and do not reach the notice.
 */
#include "payroll/ekran/IseGirisBildirimi.h"
#include "ui_IseGirisBildirimi.h"

#include "authority/ekran/WebSayfasi.h"
#include "components/kontroller/CerceveliBaslik.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "payroll/IseGirisCikisBildirimi.h"
#include "payroll/ekran/IseGirisCikisOrtak.h"
#include "payroll/ekran/IseGirisCikisSayfasi.h"

using namespace Qt::StringLiterals;
using namespace Bordro;

TSgkIseGirisBildirimi::TSgkIseGirisBildirimi(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkIseGirisBildirimi>())
{
    ui->setupUi(this);
    setWindowTitle(u"İŞE GİRİŞ BİLDİRİMİ"_s);
    BildirimIkaziniKur(ui->aIkaz, u"DİKKAT GERİYE DÖNÜK GİRİŞ YAPIYORSUNUZ"_s);
    ui->dxIkaz->hide();
    // -1 marks that no person has been read; both commands and the report filler test for it.
    Per.PersonelId = -1;
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setFormBasligi(u"İŞE GİRİŞ BİLDİRİMİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"İŞE GİRİŞ BİLDİRİMİ"_s);
    TIslemler *is = VelnaForm1->Islemler();
    is->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    is->InterneteGonder->OnGerceklestir = [this] { InterneteGonderGerceklestir(); };
    // A change of firm is passed on as a change of person, so that the name and hire date do not
    // stay those of the old firm.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { VelnaForm1->PersonelDegisti(); };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] { personelDegisti(); };
    // Two signals are needed: one for a changed value, the other for each keystroke, so the
    // warning also follows half-typed text.
    connect(ui->aIseGirisTarihi, &TvxDateEdit::DegerDegisti, this, [this] { IkaziGuncelle(); });
    connect(ui->aIseGirisTarihi, &QLineEdit::textChanged, this, [this] { IkaziGuncelle(); });
    personelDegisti();
}

// Defined here because unique_ptr needs the full Ui type to delete it, and the header only
// declares that type.
TSgkIseGirisBildirimi::~TSgkIseGirisBildirimi() = default;

void TSgkIseGirisBildirimi::personelDegisti()
{
    ui->aAdiSoyadi->setText(Firma.PersonelAdi);
    ui->aIseGirisTarihi->setDate(Firma.PersonelGiris);
    ui->aBugun->setDate(QDate::currentDate());
    IkaziGuncelle();
}

void TSgkIseGirisBildirimi::IkaziGuncelle()
{
    // The text and the date must both be filled, and today must be strictly later. With today the
    // 10th, a hire date of the 9th warns while the 10th and the 11th do not.
    const bool ikaz = !ui->aIseGirisTarihi->text().trimmed().isEmpty() && BildirimTarihiDolu(ui->aIseGirisTarihi) &&
                      ui->aBugun->Date() > ui->aIseGirisTarihi->Date();
    ui->dxIkaz->setVisible(ikaz);
    ui->aIkaz->SetIkaz(ikaz);
}

// True means that the read was carried out, not that the person was found. Callers must also check
// Per.PersonelId.
bool TSgkIseGirisBildirimi::PersoneliOku()
{
    if (!BildirimPersoneliSecili())
        return false;
    // Reset before the read, so that a failed read or a person missing from the period does not
    // leave the previous one to be printed.
    Per.PersonelId = -1;
    IsyeriBilgileriniAl(SSK);
    QString mesaj;
    if (!BildirimOkumasiYap([&](const TBildirimOkumasi &o) { IseGirisPersoneliOku(o, Per, mesaj); }, Firma.Donem1))
        return false;
    // A message from the read is shown but does not stop the command; the person ID decides that.
    if (!mesaj.isEmpty())
        BildirimUyarisi(mesaj, u"DİKKAT !"_s);
    return true;
}

void TSgkIseGirisBildirimi::YazdirGerceklestir()
{
    if (!PersoneliOku() || Per.PersonelId <= -1)
        return;
    BildirimiYazdir(u"Sgk_IseGiris.fr3"_s, u"İŞE GİRİŞ BİLDİRGESİ - "_s + Firma.ListeAdi,
                    [this] { RaporDegiskenleriniDoldur(); });
}

void TSgkIseGirisBildirimi::RaporDegiskenleriniDoldur()
{
    // The person of this print's read: read again here, its messages would show twice.
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    // The workplace block is filled even when no person was read; the person's variables need a
    // valid ID.
    for (const auto &[ad, deger] : IsyeriDegiskenleri(SSK, FirmaBildirimBilgisi()))
        r->Degisken(ad, deger);
    if (Per.PersonelId > -1)
        for (const auto &[ad, deger] : PersonelDegiskenleri(Per, BildirimMeslekAdi(Per)))
            r->Degisken(ad, deger);
}

void TSgkIseGirisBildirimi::InterneteGonderGerceklestir()
{
    if (!PersoneliOku() || Per.PersonelId <= -1)
        return;
    // The handler runs later, as pages load, and takes its values from Per and SSK as they are
    // then.
    SgkBildirimSayfasi::Ac(this, u"/SigortaliTescil/jsp/anamenu.jsp"_s,
                           [this](TWebSayfasi &s) { return SayfaYuklendi(s); });
}

// Tells the pages apart by the element IDs they contain, not by address. True means the page was
// one of the notice's own; false leaves it to the caller.
bool TSgkIseGirisBildirimi::SayfaYuklendi(TWebSayfasi &s)
{
    const bool uyruk = s.ID_Mevcut(u"cmb_uyruk"_s), tckno = s.ID_Mevcut(u"tckno"_s),
               button1 = s.ID_Mevcut(u"button1"_s), button3 = s.ID_Mevcut(u"button3"_s);
    // The query page has the nationality, number and first button but no button3. Once button3 is
    // there too, the page is the confirmation step, so its absence must be tested here or the
    // query would be sent again.
    if (uyruk && tckno && button1 && !button3) {
        SgkBildirimSayfasi::AlanlariDoldur(s, {{u"tckno"_s, Per.TCKimlikNo}});
        // The number is typed first, then the query is sent, but only for a nationality that is
        // queried and on a page of the application. Otherwise the field stays filled and the user
        // goes on by hand.
        if (KimlikSorgusuYapilir(Per.Uyrugu) && SgkBildirimSayfasi::UygulamaSayfasinda(s))
            s.ID_Click(u"button1"_s);
        return true;
    }
    if (uyruk && tckno && button1 && button3) {
        if (SgkBildirimSayfasi::UygulamaSayfasinda(s))
            s.ID_Click(u"button3"_s);
        return true;
    }
    // Both fields must exist before the page counts as the hire form.
    if (!s.ID_Mevcut(u"tx_TekIsGirTarGG"_s) || !s.ID_Mevcut(u"cbgorev"_s))
        return false;
    SgkBildirimSayfasi::AlanlariDoldur(s, IseGirisFormAlanlari(Per, SSK.CalBak_SektorKodu));
    return true;
}

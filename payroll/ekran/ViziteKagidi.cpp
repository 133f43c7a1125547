/*
 * Builds the two sick-visit paper screens, one for the employee and one for a spouse or child, and
 * feeds their printed reports. Both follow one path: Yazdir checks that a person is chosen and
 * hands RaporuYazdir a request whose callback, RaporuHazirla, binds tbBordro to the active report
 * and writes the editors' contents as report variables. A change of firm is passed on as a change
 * of person, which clears the fields. The premium status is derived from the person's exit date
 * and the document date, both after editing and again just before printing.
 */
#include "payroll/ekran/ViziteKagidi.h"
#include "ui_ViziteKagidi.h"
#include "ui_ViziteKagidiEs.h"

#include "common/BicimAyarlari.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/CalismaBaglami.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "payroll/PersonelBordro.h"
#include "payroll/ekran/BelgeDegiskenEkrani.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

// Ended when the person left before the document date; the end date is then the exit.
void primOdemeHali(QComboBox *hal, TvxDateEdit *bitis, const QDate &belgeTarihi)
{
    // The indexes rely on the order of the combo's items, where 1 has to be the ended status. With
    // an exit on 10 March and a paper dated 15 March, the status becomes ended and the end date 10
    // March.
    if (PrimOdemesiSonaErdi(Firma.PersonelCikis, belgeTarihi)) {
        hal->setCurrentIndex(1);
        bitis->setDate(Firma.PersonelCikis);
    } else {
        hal->setCurrentIndex(0);
    }
}

QString spinMetni(const QSpinBox *s)
{
    // The text rather than the number is taken, so a prefix or suffix of the spin box is printed
    // as the user sees it.
    return s->text();
}

} // namespace

// ---- The employee's paper ----

TSgkViziteKagidi::TSgkViziteKagidi(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkViziteKagidi>())
{
    // VelnaForm1 has to exist before the handlers further down are attached to it.
    VelnaForm1 =
        BelgeEkraniKur(this, u"SgkViziteKagidi"_s, u"VİZİTE KAĞIDI (Personel)"_s, u"VİZİTE KAĞIDI (Personel)"_s);
    ui->setupUi(this);
    aBelgeTarihi = ui->aBelgeTarihi;
    aAyrildigiTarih = ui->aAyrildigiTarih;
    aTarihi = ui->aTarihi;
    aSoneErdigiTarih = ui->aSoneErdigiTarih;
    aAyrildigiSaat = ui->aAyrildigiSaat;
    aIsinMahiyeti = ui->aIsinMahiyeti;
    aOlusSekli = ui->aOlusSekli;
    aYeri = ui->aYeri;
    aSaati = ui->aSaati;
    aIsbasi = ui->aIsbasi;
    aTanik1 = ui->aTanik1;
    aTanik2 = ui->aTanik2;
    aIzinSayisi = ui->aIzinSayisi;
    aToplamIsci = ui->aToplamIsci;
    aPrimOdemeHali = ui->aPrimOdemeHali;
    // The data set name is the one the report template refers to. Being a child of the form, the
    // data set is deleted with it.
    tbBordro = new Rapor::TListeVeriSeti(u"tbVizite"_s, PrimGunuAlanlari(true), this);
    connect(aBelgeTarihi, &QLineEdit::editingFinished, this, [this] { PrimOdemeHaliniAyarla(); });

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    // Firm change, person change and creation meet in the OnPersonelDegisti handler, so the fields
    // are reset in one place.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { VelnaForm1->PersonelDegisti(); };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] {
        FormAlanlariniTemizle(this);
        // Selected explicitly after the clearing, so the form starts with the first status until a
        // document date decides otherwise.
        aPrimOdemeHali->setCurrentIndex(0);
    };
    VelnaForm1->OnCreate = [this] { VelnaForm1->PersonelDegisti(); };
}

TSgkViziteKagidi::~TSgkViziteKagidi() = default;

void TSgkViziteKagidi::PrimOdemeHaliniAyarla()
{
    primOdemeHali(aPrimOdemeHali, aSoneErdigiTarih, aBelgeTarihi->Date());
}

void TSgkViziteKagidi::Yazdir()
{
    // Without a person there is nothing to print, so the report is not even requested.
    if (Firma.PersonelID <= 0) {
        DikkatMesaji(u"Vizite Kağıdı için lütfen personel seçiniz."_s);
        return;
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Sgk_Vizite_Kagidi.fr3"_s;
    istek.RaporAdi = u"PERSONEL VİZİTE KAĞIDI- "_s + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = GecerliCalismaBaglami().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    // The variables are filled through this callback and not here, because RaporuHazirla needs the
    // active report. It captures the form, which therefore has to outlive the call.
    istek.DegiskenDoldur = [this] { RaporuHazirla(); };
    RaporuYazdir(istek);
}

void TSgkViziteKagidi::RaporuHazirla()
{
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (!rapor)
        return;
    // what the user left empty becomes today and now, and stays so in the editors
    const QDateTime simdi = QDateTime::currentDateTime();
    // The document date is completed before the status is worked out below; otherwise an empty
    // date would be compared with the exit date.
    if (aBelgeTarihi->text().trimmed().isEmpty())
        aBelgeTarihi->setDate(simdi.date());
    if (aAyrildigiTarih->text().trimmed().isEmpty())
        aAyrildigiTarih->setDate(simdi.date());
    if (aAyrildigiSaat->text().trimmed().isEmpty())
        aAyrildigiSaat->setText(simdi.time().toString(u"hh'%1'mm"_s.arg(BicimAyarlari().SaatAyraci)));
    // Repeated here because setting the date from code does not emit editingFinished, so the
    // connected handler has not seen today's date.
    PrimOdemeHaliniAyarla();
    rapor->DataSetBagla(tbBordro);
    TBelgeDegiskenleri d(*rapor);
    // Uses the document date as completed above; 90 is the limit of premium days that are gathered
    // into tbBordro.
    BelgeninPersoneliniVePrimGunleriniYaz(d, *tbBordro, aBelgeTarihi->Date(), 90, true, {false, true}, false);

    // The left column holds the variable names the template uses, so renaming one here requires
    // the same change there. The values are read after the empty fields were completed, so the
    // paper shows what the editors show.
    const std::pair<const char *, QString> degiskenler[] = {
        {"BelgeTarihi", aBelgeTarihi->text()},
        {"AyrildigiTarih", aAyrildigiTarih->text()},
        {"AyrildigiSaat", aAyrildigiSaat->text()},
        {"IzinGunSayisi", spinMetni(aIzinSayisi)},
        {"ToplamIsci", spinMetni(aToplamIsci)},
        {"IsinMahiyeti", aIsinMahiyeti->text()},
        {"OlusSekli", aOlusSekli->text()},
        {"OlusYeri", aYeri->text()},
        {"OlusTarihi", aTarihi->text()},
        {"OlusSaati", aSaati->text()},
        {"OlduguGunIsbasiSaati", aIsbasi->text()},
        {"Tanik1", aTanik1->text()},
        {"Tanik2", aTanik2->text()},
        {"PrimOdemeHali", aPrimOdemeHali->currentText()},
        {"SonaErdigiTarih", aSoneErdigiTarih->text()},
    };
    for (const auto &[ad, deger] : degiskenler)
        d.Metin(QString::fromLatin1(ad), deger);
}

// ---- The spouse's or child's paper ----

TSgkViziteKagidiEs::TSgkViziteKagidiEs(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkViziteKagidiEs>())
{
    VelnaForm1 =
        BelgeEkraniKur(this, u"SgkViziteKagidiEs"_s, u"VİZİTE KAĞIDI (Eş-Çocuk)"_s, u"VİZİTE KAĞIDI (Eş-Çocuk)"_s);
    ui->setupUi(this);
    aBelgeTarihi = ui->aBelgeTarihi;
    aSoneErdigiTarih = ui->aSoneErdigiTarih;
    aPrimOdemeHali = ui->aPrimOdemeHali;
    // No status is selected until PrimOdemeHaliniAyarla has run for a document date or for
    // printing.
    aPrimOdemeHali->setCurrentIndex(-1);
    lyVizeteKagiti = ui->lyVizeteKagiti;
    grListe = ui->grListe;
    mdListe = AileListesiModeli(this);
    // The model must be set before the connection to selectionModel below, since QTableView
    // creates a new selection model with each setModel and a connection to an earlier one would
    // not follow it.
    grListe->setModel(mdListe);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbBordro = new Rapor::TListeVeriSeti(u"tbVizite"_s, PrimGunuAlanlari(false), this);
    // Moving to another row puts that family member's name into the group box title.
    connect(grListe->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { baslikAyarla(); });
    connect(aBelgeTarihi, &QLineEdit::editingFinished, this, [this] { PrimOdemeHaliniAyarla(); });

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { VelnaForm1->PersonelDegisti(); };
    // The list belongs to the previous person, so it is filled again after the fields are cleared.
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] {
        FormAlanlariniTemizle(this);
        AileListesiniDoldur(mdListe, grListe);
    };
    VelnaForm1->OnCreate = [this] { VelnaForm1->PersonelDegisti(); };
    // The list is also refilled each time the form is shown, not just when the person changes.
    VelnaForm1->OnShow = [this] { AileListesiniDoldur(mdListe, grListe); };
}

TSgkViziteKagidiEs::~TSgkViziteKagidiEs() = default;

void TSgkViziteKagidiEs::baslikAyarla()
{
    // A selected name goes in front of the fixed title; with no selection or a blank name the
    // fixed title stands alone.
    const QString ad = SeciliBireyAdi(mdListe, grListe).trimmed();
    lyVizeteKagiti->setTitle(ad.isEmpty() ? u"VİZİTE KAĞIDI (Eş-Çocuk)"_s : ad + u" VİZİTE KAĞIDI (Eş-Çocuk)"_s);
}

void TSgkViziteKagidiEs::PrimOdemeHaliniAyarla()
{
    primOdemeHali(aPrimOdemeHali, aSoneErdigiTarih, aBelgeTarihi->Date());
}

void TSgkViziteKagidiEs::Yazdir()
{
    if (Firma.PersonelID <= 0) {
        DikkatMesaji(u"Eş ve Çocuk Vizite Kağıdı için lütfen personel ve Aile bireyi seçiniz."_s);
        return;
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Sgk_Vizite_Es.fr3"_s;
    istek.RaporAdi = u"PERSONEL EŞ VE ÇOCUK VİZİTE KAĞIDI- "_s + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = GecerliCalismaBaglami().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    // Runs RaporuHazirla of this form, so the family member printed is the one selected at that
    // moment.
    istek.DegiskenDoldur = [this] { RaporuHazirla(); };
    RaporuYazdir(istek);
}

void TSgkViziteKagidiEs::RaporuHazirla()
{
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (!rapor)
        return;
    rapor->DataSetBagla(tbBordro);
    // Must precede the variables below, because it may change both the status and the end date
    // they read. Unlike on the employee's paper, an empty document date is not replaced by
    // today's.
    PrimOdemeHaliniAyarla();
    TBelgeDegiskenleri d(*rapor);
    BelgeninPersoneliniVePrimGunleriniYaz(d, *tbBordro, aBelgeTarihi->Date(), 90, false, {false, true}, true);

    d.Metin(u"BelgeTarihi"_s, aBelgeTarihi->text());
    d.Metin(u"PrimOdemeHali"_s, aPrimOdemeHali->currentText());
    d.Metin(u"SonaErdigiTarih"_s, aSoneErdigiTarih->text());
    BireyDegiskenleriniYaz(d, GecerliCalismaBaglami(), SeciliBirey(mdListe, grListe), yiEs | yiCocuk);
}

void ViziteKagidiEkranlariniKaydet()
{
    // Registers a factory under each class's meta object, so the screens can be created without
    // their types being known. The given owner becomes the Qt parent and deletes the form with
    // itself.
    FormSinifiKaydet(TSgkViziteKagidi::staticMetaObject, [](QWidget *sahip) { return new TSgkViziteKagidi(sahip); });
    FormSinifiKaydet(TSgkViziteKagidiEs::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkViziteKagidiEs(sahip); });
}

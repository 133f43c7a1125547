/*
 * Prepares and prints a health certificate for one family member of the current person. A change
 * of firm or person refills the member list, sets the document date and works out the premium
 * status from the person's exit date. Yazdir checks that a person and a member are chosen and
 * sends a print request; the engine's callback, RaporuHazirla, then writes the premium day rows
 * and the variables. The date, status and selected member are read from the widgets at that later
 * moment, so the screen itself holds the state of the document.
 */
#include "payroll/ekran/SaglikBelgesi.h"
#include "ui_SaglikBelgesi.h"

#include "common/Cevirmeler_Tarih.h"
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
#include <QGroupBox>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace Bordro;

TSgkSaglikBelgesi::TSgkSaglikBelgesi(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkSaglikBelgesi>())
{
    VelnaForm1 = BelgeEkraniKur(this, u"SgkSaglikBelgesi"_s, u"SAĞLIK BELGESİ"_s, u"SAĞLIK BELGESİ"_s);
    ui->setupUi(this);
    aBelgeTarihi = ui->aBelgeTarihi;
    aSoneErdigiTarih = ui->aSoneErdigiTarih;
    aPrimOdemeHali = ui->aPrimOdemeHali;
    lySaglikBelgesi = ui->lySaglikBelgesi;
    grListe = ui->grListe;
    mdListe = AileListesiModeli(this);
    grListe->setModel(mdListe);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbSaglik = new Rapor::TListeVeriSeti(u"tbSaglik"_s, PrimGunuAlanlari(false), this);
    // This must follow setModel: a view gets a new selection model with each model, and a
    // connection made earlier would stay on the old one.
    connect(grListe->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { baslikAyarla(); });
    connect(aBelgeTarihi, &QLineEdit::editingFinished, this, [this] { PrimOdemeHaliniAyarla(); });

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    // A new firm is passed on as a change of person, so personelDegisti does the refresh in both
    // cases.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { VelnaForm1->PersonelDegisti(); };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] { personelDegisti(); };
    VelnaForm1->OnCreate = [this] { VelnaForm1->PersonelDegisti(); };
    VelnaForm1->OnShow = [this] { AileListesiniDoldur(mdListe, grListe); };
}

// Defined here and not in the header because unique_ptr needs the full Ui type to delete it, and
// the header only declares that type.
TSgkSaglikBelgesi::~TSgkSaglikBelgesi() = default;

void TSgkSaglikBelgesi::personelDegisti()
{
    // Clearing comes first; the date and the status set below would otherwise be lost again.
    FormAlanlariniTemizle(this);
    AileListesiniDoldur(mdListe, grListe);
    aBelgeTarihi->setDate(Firma.PersonelCikis);
    PrimOdemeHaliniAyarla();
}

void TSgkSaglikBelgesi::baslikAyarla()
{
    const QString ad = SeciliBireyAdi(mdListe, grListe).trimmed();
    // The box title carries the selected member's name in front. With an empty list or a blank
    // name the plain title is used.
    lySaglikBelgesi->setTitle(mdListe->rowCount() == 0 || ad.isEmpty() ? u"SAĞLIK BELGESİ"_s
                                                                       : ad + u" SAĞLIK BELGESİ"_s);
}

void TSgkSaglikBelgesi::PrimOdemeHaliniAyarla()
{
    // The exit date is compared with the document date by PrimOdemesiSonaErdi. When it says the
    // payments have ended, entry 1 is chosen and the exit date becomes the end date; otherwise
    // entry 0 is chosen.
    const QDate cikis = Firma.PersonelCikis;
    if (PrimOdemesiSonaErdi(cikis, aBelgeTarihi->Date())) {
        aPrimOdemeHali->setCurrentIndex(1);
        aSoneErdigiTarih->setDate(cikis);
    } else {
        aPrimOdemeHali->setCurrentIndex(0);
    }
}

void TSgkSaglikBelgesi::Yazdir()
{
    // The person is checked before the member, because the member list depends on the person; each
    // case has its own message.
    if (Firma.PersonelID <= 0) {
        DikkatMesaji(u"Sağlık Belgesi için lütfen personel ve Aile bireyi seçiniz."_s);
        return;
    }
    if (SeciliBirey(mdListe, grListe) <= 0) {
        DikkatMesaji(u"Sağlık Belgesi için lütfen Aile bireyi seçiniz."_s);
        return;
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Sgk_Saglik.fr3"_s;
    istek.RaporAdi = u"SAĞLIK BELGESİ - "_s + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = GecerliCalismaBaglami().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    istek.DegiskenDoldur = [this] { RaporuHazirla(); };
    RaporuYazdir(istek);
}

void TSgkSaglikBelgesi::RaporuHazirla()
{
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (!rapor)
        return;
    rapor->DataSetBagla(tbSaglik);
    // Worked out again before the texts are read, so the printed status fits the document date as
    // it stands now.
    PrimOdemeHaliniAyarla();
    TBelgeDegiskenleri d(*rapor);
    BelgeninPersoneliniVePrimGunleriniYaz(d, *tbSaglik, aBelgeTarihi->Date(), 120, false, {false, false}, true);

    d.Metin(u"BelgeTarihi"_s, aBelgeTarihi->text());
    d.Metin(u"PrimOdemeHali"_s, aPrimOdemeHali->currentText());
    d.Metin(u"SonaErdigiTarih"_s, aSoneErdigiTarih->text());
    const QString son = aSoneErdigiTarih->text().trimmed();
    // The validity is counted from the end date when one is filled in, otherwise from the document
    // date: with a blank end date and a document date of 10/03/2024, the text 10/03/2024 is passed
    // on.
    d.Metin(u"GecerlilikTarihi"_s, AltiAySonrasi(son.isEmpty() ? aBelgeTarihi->text() : son));
    BireyDegiskenleriniYaz(d, GecerliCalismaBaglami(), SeciliBirey(mdListe, grListe), yiTumu);
}

void SaglikBelgesiEkraniniKaydet()
{
    // The form is registered by its meta object with a function that builds it. The owner becomes
    // the Qt parent, which deletes the form.
    FormSinifiKaydet(TSgkSaglikBelgesi::staticMetaObject, [](QWidget *sahip) { return new TSgkSaglikBelgesi(sahip); });
}

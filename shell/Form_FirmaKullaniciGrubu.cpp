/*
 * Edits the user group of one GNL_FIRMA_LISTESI row, whose key the caller puts into
 * Veri->AnahtarDegeri. The group combo is bound to the data link and saved by Tamam, while year
 * and title come from a separate query on each show. The group list is refilled both when the link
 * starts to open and when the form is shown.
 */
#include "shell/Form_FirmaKullaniciGrubu.h"

#include "ui_Form_FirmaKullaniciGrubu.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"

TYetkiAtamaDetay_Sanal::TYetkiAtamaDetay_Sanal(QWidget *parent)
    : QDialog(parent), fUi(std::make_unique<Ui::TYetkiAtamaDetay_Sanal>())
{
    fUi->setupUi(this);
    VelnaForm = new TVelnaForm(this);
    VelnaForm->setFormTipi(tftUsteAcilanEkran);

    Veri = new TvxVeriBaglantisi(this);
    Veri->TabloAdi = QStringLiteral("GNL_FIRMA_LISTESI");
    Veri->AnahtarAlan = QStringLiteral("ID");
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    VelnaForm->VeriBaglantisi = Veri;
    // only the group is written; year and title are read for the eye in EkraniHazirla
    fUi->cbKullaniciGrubu->Baglanti().AlanAdi = QStringLiteral("KULLANICI_GRUBU");
    fUi->cbKullaniciGrubu->Baglanti().setVeriBaglantisi(Veri);
    // the loaded group must find its item
    Veri->OnAcBasladi = [this](TvxVeriBaglantisi *, bool &) { gruplariDoldur(); };

    connect(fUi->btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(fUi->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    VelnaForm->OnShow = [this] { EkraniHazirla(); };
    VelnaForm->FormOlustur();
}

TYetkiAtamaDetay_Sanal::~TYetkiAtamaDetay_Sanal() = default;

// Clearing the combo loses its selection, so the value is kept first and set again once the items
// are back. That lets the list be rebuilt after a group has been loaded.
void TYetkiAtamaDetay_Sanal::gruplariDoldur()
{
    TvxImageComboBox *cb = fUi->cbKullaniciGrubu;
    const QVariant secili = cb->EditValue();
    cb->clear();
    cb->OgeEkle(QString(), QStringLiteral("Tüm Kullanıcılar"));
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT * FROM YON_KULLANICI_GRUPLARI ORDER BY GRUP_ADI"));
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString ad = DegerdenMetin(q->FieldByName(QStringLiteral("GRUP_ADI")));
        // The group's name is both the value and the caption, so a group is matched by name, not
        // by an ID.
        cb->OgeEkle(ad, ad);
    }
    cb->setEditValue(secili);
    if (cb->currentIndex() < 0)
        cb->setCurrentIndex(0); // an empty group is every user
}

void TYetkiAtamaDetay_Sanal::EkraniHazirla()
{
    gruplariDoldur();
    fUi->edYil->clear();
    fUi->edUnvani->clear();
    // Without a key there is no row to read; year and title stay empty, as cleared above.
    if (Veri->AnahtarDegeri.isNull())
        return;
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT YIL, LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE ID = :ID"));
    r.ParamByName(QStringLiteral("ID")).SetValue(Veri->AnahtarDegeri);
    r.Execute();
    TSorgu *q = r.Query();
    if (q->Open() && !q->Eof()) {
        // Values are read by position, in the order of the SELECT: 0 is YIL, 1 is LISTE_ADI.
        fUi->edYil->setText(DegerdenMetin(q->Value(0)));
        fUi->edUnvani->setText(DegerdenMetin(q->Value(1)));
    }
}

bool TYetkiAtamaDetay_Sanal::Tamam()
{
    // A failed save leaves the dialog open with the chosen group still in it; the dialog is
    // accepted only after the row is saved.
    if (!Veri->Kaydet())
        return false;
    accept();
    return true;
}

void YetkiAtamaDetayiniKaydet()
{
    FormSinifiKaydet(TYetkiAtamaDetay_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TYetkiAtamaDetay_Sanal(sahip); });
}

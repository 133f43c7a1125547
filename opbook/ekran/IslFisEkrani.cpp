/*
 * Builds the operating book's voucher screen on the shared voucher base, which works on the
 * widgets set here and on fFis, the voucher being edited. The kind, expense or income, lives in
 * fFis.FisTipi and is mirrored by the combo box; FisTuru and SetFisTuru expose it as 0 or 1. A
 * stored voucher, one with a KayitID above 0, can't change its kind, so asking for the other kind
 * loads a fresh voucher instead.
 */
#include "opbook/ekran/IslFisEkrani.h"

#include "ui_IslFisEkrani.h"

#include "records/kodlar/GenelYordamlar.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "ledger/FisOrtak.h"
#include "ledger/HesapSihirbazi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/ekran/IslFisListesi.h"
#include "opbook/ekran/IslHesapPlani.h"

#include <QComboBox>
#include <QLabel>

using namespace FisOrtak;

namespace {

// Gives 1 for income and 0 for anything else; the same numbers are the positions of the two kinds
// in the combo box.
int turu(const TEntegrasyon &f)
{
    return f.FisTipi == eftGelir ? 1 : 0;
}

} // namespace

TIslFisEkrani::TIslFisEkrani(QWidget *sahip)
    : TFisEkraniTemeli(QStringLiteral("IslFisEkrani"), QStringLiteral("İşletme Fişi"), sahip),
      ui(std::make_unique<Ui::TIslFisEkrani>())
{
    ui->setupUi(this);
    edTarih = ui->edTarih;
    cbFisTuru = ui->cbFisTuru;
    edAciklama = ui->edAciklama;
    lblFisNo = ui->lblFisNo;
    lblSiraNo = ui->lblSiraNo;
    grFis = ui->grFis;
    lblNet = ui->lblNet;
    lblKDV = ui->lblKDV;
    lblStopaj = ui->lblStopaj;
    lblKredili = ui->lblKredili;
    lblToplam = ui->lblToplam;
    // Expense must stay the first entry, as SetFisTuru selects by position. The handler is
    // connected further down, so filling the list doesn't reach it.
    cbFisTuru->addItem(QStringLiteral("Gider"), int(eftGider));
    cbFisTuru->addItem(QStringLiteral("Gelir"), int(eftGelir));
    fFis = ekranFisi();
    Kur(IsletmeFisSutunlari(), FisHesapPlaniBagla<TIsletmeHesapPlaniHesapSihirbazi>(IsletmeHesapPlani), lblSiraNo,
        QStringLiteral("siraNo"),
        {{lblNet, ftNet}, {lblKDV, ftKDV}, {lblStopaj, ftStopaj}, {lblKredili, ftKredili}, {lblToplam, ftToplam}});
    // a new voucher keeps the kind chosen
    connect(cbFisTuru, &QComboBox::currentIndexChanged, this, [this] {
        if (!fYukleniyor)
            fFis.FisTipi = TEntegrasyonFisTipi(cbFisTuru->currentData().toInt());
    });
}

TIslFisEkrani::~TIslFisEkrani()
{
    // Done in this destructor because virtual calls from the base destructor would no longer reach
    // this class's overrides, such as kurtarmaDosyasi.
    KurtarmaDosyasiniYaz();
}

QString TIslFisEkrani::KurtarmaDosyasi()
{
    return FisKurtarmaKlasoru() + QStringLiteral("IsletmeFisi.json");
}

QString TIslFisEkrani::kurtarmaSorusu() const
{
    return QStringLiteral("Kaydedilmemiş bir işletme fişi bulundu. Fiş geri yüklensin mi ?");
}

int TIslFisEkrani::FisTuru() const
{
    return turu(fFis);
}

void TIslFisEkrani::SetFisTuru(int tur)
{
    tur = tur == 1 ? 1 : 0;
    if (tur == turu(fFis))
        return;
    // a stored voucher stays in the kind it was numbered in: the screen turns to a new voucher of the other kind
    if (fFis.KayitID > 0) {
        // ekranFisi carries over the current kind, so the requested one is set over it before
        // loading.
        TEntegrasyon bos = ekranFisi();
        bos.FisTipi = tur == 1 ? eftGelir : eftGider;
        yeniFisYukle(bos);
    } else {
        // The index change triggers the handler connected in the constructor, and that handler
        // writes the kind into fFis.
        cbFisTuru->setCurrentIndex(tur);
    }
}

TEntegrasyon TIslFisEkrani::ekranFisi() const
{
    TEntegrasyon f(GecerliCalismaBaglami());
    f.DefterTipi = edtIsletme;
    f.FisTipi = fFis.FisTipi == eftGelir ? eftGelir : eftGider;
    f.Kaynak = ekFisEkrani;
    f.HataUyarisi = false;
    return f;
}

void TIslFisEkrani::durumGoster()
{
    // a stored voucher is numbered in its kind
    cbFisTuru->setEnabled(fFis.KayitID <= 0);
}

void IsletmeFisEkranlariniKaydet()
{
    FormSinifiKaydet(TIslFisEkrani::staticMetaObject, [](QWidget *sahip) { return new TIslFisEkrani(sahip); });
    FormSinifiKaydet(TIslFisListesi::staticMetaObject, [](QWidget *sahip) { return new TIslFisListesi(sahip); });
    FormSinifiKaydet(TIslHesapPlani::staticMetaObject, [](QWidget *sahip) { return new TIslHesapPlani(sahip); });
}

/*
 * Prepares the operating book for the preview and the PDF file. The shared base is given the date
 * editors, the file box and the preview; defterHazirla collects the options from the screen and
 * has IsletmeDefteriHazirla build the report.
 */
#include "opbook/ekran/IsletmeDefteri.h"
#include "ui_IsletmeDefteri.h"

#include "components/rapor/RaporModeli.h"
#include "framework/Velna.h"
#include "framework/vxTarih.h"

#include <QComboBox>

TIsletme_IsletmeDefteri::TIsletme_IsletmeDefteri(QWidget *parent)
    : TDefterEkrani(QStringLiteral("Isletme_IsletmeDefteri"), QStringLiteral("İşletme Defteri"), parent),
      ui(std::make_unique<Ui::TIsletme_IsletmeDefteri>())
{
    ui->setupUi(this);
    edBaslangic = ui->edBaslangic;
    edBitis = ui->edBitis;
    cbTip = ui->cbTip;
    araligiBagla(edBaslangic, edBitis, QStringLiteral("Isletme"));
    defteriBagla(ui->edDosya_NM, ui->Onizleme);
}

TIsletme_IsletmeDefteri::~TIsletme_IsletmeDefteri() = default;

bool TIsletme_IsletmeDefteri::defterHazirla(Rapor::THazirRapor &Defter, QString &Hata)
{
    TIsletmeDefteriSecenekleri s;
    // The base fills in the options of the range; the summary type is this screen's own and is
    // added after it.
    aralikSecenekleri(s);
    s.OzetTipi = THesapOzetiTipi(cbTip->currentIndex());
    return IsletmeDefteriHazirla(s, Defter, &Hata);
}

void IsletmeDefteriEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_IsletmeDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_IsletmeDefteri(sahip); });
}

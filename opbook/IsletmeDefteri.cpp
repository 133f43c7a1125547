#include "opbook/IsletmeDefteri.h"
#include "ui_IsletmeDefteri.h"

#include "components/rapor/RaporModeli.h"
#include "database/Firma.h"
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
    defteriBagla(ui->edDosya_NM, ui->Onizleme);
}

TIsletme_IsletmeDefteri::~TIsletme_IsletmeDefteri() = default;

void TIsletme_IsletmeDefteri::varsayilanlar()
{
    edBaslangic->setDate(calismaDonemiBasi());
    edBitis->setDate(calismaDonemiSonu());
    edDosya_NM->setText(
        BelgelerDosyasi(QStringLiteral("Isletme_%1_%2.pdf")
                            .arg(Firma.GercekKod.trimmed(), edBaslangic->Date().toString(QStringLiteral("yyyy_MM")))));
}

bool TIsletme_IsletmeDefteri::defterHazirla(Rapor::THazirRapor &Defter, QString &Hata)
{
    TIsletmeDefteriSecenekleri s;
    s.FirmaKodu = Firma.GercekKod.trimmed();
    s.Yil = qint32(Firma.Yil);
    s.FirmaUnvani = Firma.ListeAdi;
    s.BaslangicTarihi = edBaslangic->Date();
    s.BitisTarihi = edBitis->Date();
    s.OzetTipi = THesapOzetiTipi(cbTip->currentIndex());
    return IsletmeDefteriHazirla(s, Defter, &Hata);
}

void IsletmeDefteriEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_IsletmeDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_IsletmeDefteri(sahip); });
}

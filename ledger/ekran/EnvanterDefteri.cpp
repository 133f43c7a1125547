#include "ledger/ekran/EnvanterDefteri.h"
#include "ui_EnvanterDefteri.h"

#include "components/rapor/RaporModeli.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/vxTarih.h"

TMuhasebe_EnvanterDefteri::TMuhasebe_EnvanterDefteri(QWidget *parent)
    : TDefterEkrani(QStringLiteral("Muhasebe_EnvanterDefteri"), QStringLiteral("Envanter Defteri"), parent),
      ui(std::make_unique<Ui::TMuhasebe_EnvanterDefteri>())
{
    ui->setupUi(this);
    edTarih = ui->edTarih;
    defteriBagla(ui->edDosya_NM, ui->Onizleme);
    yaziciBagla([this](Rapor::TSayfaHedefi &Hedef, QString &Hata) { return yaz(Hedef, Hata); });
}

TMuhasebe_EnvanterDefteri::~TMuhasebe_EnvanterDefteri() = default;

void TMuhasebe_EnvanterDefteri::varsayilanlar()
{
    edTarih->setDate(QDate(Firma.Yil, 12, 31));
    edDosya_NM->setText(
        BelgelerDosyasi(QStringLiteral("Envanter_%1_%2.pdf").arg(Firma.GercekKod.trimmed()).arg(Firma.Yil)));
}

bool TMuhasebe_EnvanterDefteri::defterHazirla(Rapor::THazirRapor &Defter, QString &Hata)
{
    Rapor::TRaporaTopla hedef(Defter);
    return yaz(hedef, Hata);
}

bool TMuhasebe_EnvanterDefteri::yaz(Rapor::TSayfaHedefi &Hedef, QString &Hata)
{
    TEnvanterSecenekleri s;
    s.FirmaKodu = Firma.GercekKod.trimmed();
    s.Yil = qint32(Firma.Yil);
    s.FirmaUnvani = Firma.ListeAdi;
    s.Tarih = edTarih->Date();
    return EnvanterDefteriYaz(s, Hedef, &Hata);
}

void EnvanterDefteriEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_EnvanterDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_EnvanterDefteri(sahip); });
}

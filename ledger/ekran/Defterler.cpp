#include "ledger/ekran/Defterler.h"
#include "ui_Defterler.h"

#include "components/rapor/RaporModeli.h"
#include "framework/Velna.h"
#include "framework/vxTarih.h"

namespace {

QString baslik(TMuhasebe_Defter::TDefterTuru tur)
{
    return tur == TMuhasebe_Defter::dtYevmiye ? QStringLiteral("Yevmiye Defteri") : QStringLiteral("Kebir Defteri");
}

} // namespace

TMuhasebe_Defter::TMuhasebe_Defter(TDefterTuru Tur, QWidget *parent)
    : TDefterEkrani(Tur == dtYevmiye ? QStringLiteral("Muhasebe_YevmiyeDefteri")
                                     : QStringLiteral("Muhasebe_KebirDefteri"),
                    baslik(Tur), parent),
      fTur(Tur), ui(std::make_unique<Ui::TMuhasebe_Defter>())
{
    ui->setupUi(this);
    edBaslangic = ui->edBaslangic;
    edBitis = ui->edBitis;
    araligiBagla(edBaslangic, edBitis, Tur == dtYevmiye ? QStringLiteral("Yevmiye") : QStringLiteral("Kebir"));
    defteriBagla(ui->edDosya_NM, ui->Onizleme);
    yaziciBagla([this](Rapor::TSayfaHedefi &Hedef, QString &Hata) { return yaz(Hedef, Hata); });
}

TMuhasebe_Defter::~TMuhasebe_Defter() = default;

bool TMuhasebe_Defter::defterHazirla(Rapor::THazirRapor &Defter, QString &Hata)
{
    Rapor::TRaporaTopla hedef(Defter);
    return yaz(hedef, Hata);
}

bool TMuhasebe_Defter::yaz(Rapor::TSayfaHedefi &Hedef, QString &Hata)
{
    TDefterSecenekleri s;
    aralikSecenekleri(s);
    return fTur == dtYevmiye ? YevmiyeDefteriYaz(s, Hedef, &Hata) : KebirDefteriYaz(s, Hedef, &Hata);
}

void DefterEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_YevmiyeDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_YevmiyeDefteri(sahip); });
    FormSinifiKaydet(TMuhasebe_KebirDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_KebirDefteri(sahip); });
}

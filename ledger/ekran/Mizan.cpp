#include "ledger/ekran/Mizan.h"
#include "ui_Mizan.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/ekran/Muavin.h"
#include "ledger/Servisler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <optional>

namespace {

// The period last chosen on the trial balance in this run of the program: a screen opened again starts on it.
std::optional<TvxTarihAraligiDegeri> &sonDonem()
{
    static std::optional<TvxTarihAraligiDegeri> d;
    return d;
}

// A range typed for another working year would list nothing: such a screen starts on the working year instead.
bool calismaYilinda(const TvxTarihAraligiDegeri &d)
{
    const auto yilda = [](const QDateTime &t) {
        return !DonemSiniriVar(t.date()) || t.date().year() == int(Firma.Yil);
    };
    return d.Donemi != 24 || (yilda(d.Baslangic) && yilda(d.Bitis));
}

} // namespace

TMuhasebe_Mizan::TMuhasebe_Mizan(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Muhasebe_Mizan"), QStringLiteral("Mizan"), QString(),
                          QStringLiteral("Mizan.fr3"), parent),
      ui(std::make_unique<Ui::TMuhasebe_Mizan>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    cbSeviye = ui->cbSeviye;
    chkKapanisHaric = ui->chkKapanisHaric;
    gvMizan = ui->gvMizan;
    mdMizan = new TMizanModeli(this);
    listeyiBagla(gvMizan, mdMizan, sAd, sKod);
    BasliklariSigdir(gvMizan);
    donemiBagla(aDonem);
    fisleriIzle(edtMuhasebe);
    if (const auto &d = sonDonem(); d && calismaYilinda(*d))
        aDonem->setTarihAraligi(*d);
}

TMuhasebe_Mizan::~TMuhasebe_Mizan()
{
    sonDonem() = aDonem->TarihAraligi();
}

bool TMuhasebe_Mizan::Listele()
{
    TMizanSecenekleri s;
    s.Baslangic = baslangic();
    s.Bitis = bitis();
    s.Seviye = TMizanSeviyesi(qBound(0, cbSeviye->currentIndex(), int(msMuavin)));
    s.KapanisFisleriHaric = chkKapanisHaric->isChecked();
    TMizan mizan;
    QString hata;
    if (!MizanHazirla(GecerliCalismaBaglami(), s, mizan, &hata)) {
        uyar(hata);
        return false;
    }
    mdMizan->MizanAta(std::move(mizan), int(Firma.Yil));
    return true;
}

bool TMuhasebe_Mizan::MuavineGec()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty())
        return false;
    if (MuhasebeServisleri().MizandanMuavineGecildiKancasi)
        MuhasebeServisleri().MizandanMuavineGecildiKancasi();
    // brought to front through the navigator like any opening, then filled
    ProjeFormuAc(QStringLiteral("Muhasebe_Muavin"), TMuhasebe_Muavin::staticMetaObject);
    TMuhasebe_Muavin *muavin = MuhasebeMuavinFormu();
    if (!muavin)
        return false;
    muavin->aTarihAraligi->setTarihAraligi(aDonem->TarihAraligi());
    muavin->aHesapKodu1->setText(kod);
    muavin->aHesapKodu2->setText(kod);
    return muavin->Liste();
}

void MizanEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_Mizan::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Mizan(sahip); });
}

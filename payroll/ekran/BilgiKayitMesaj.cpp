/*
 * Asks which sections of a correction are to be carried into later periods, using one dialog
 * object that is reused for each question. Execute clears the ticks, shows the dialog modally and
 * returns the code left in fSonuc by the button handlers. The boxes still hold their ticks
 * afterwards, which is why SonrakiDonemlereDevirSor can read them through Bolumler once the dialog
 * has closed. Isaret5 is the master switch: without it the other boxes are disabled and an
 * accepted dialog yields no sections.
 */
#include "payroll/ekran/BilgiKayitMesaj.h"

#include "framework/Velna.h"
#include "ui_BilgiKayitMesaj.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// Becomes null by itself when the dialog is destroyed, so BilgiKayitMesajFormunuAl creates a new
// one instead of returning a dangling pointer.
QPointer<TBilgiKayitMesajFormu_Sanal> gBilgiKayitMesaj;
constexpr int kTamam = 2, kIptal = 16;
} // namespace

// The window hints ask for a title bar without the usual close button, leaving the two buttons and
// Escape as the normal ways out.
TBilgiKayitMesajFormu_Sanal::TBilgiKayitMesajFormu_Sanal(QWidget *sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TBilgiKayitMesajFormu_Sanal>())
{
    ui->setupUi(this);
    Isaret5 = ui->Isaret5, Isaret1 = ui->Isaret1, Puantaj = ui->Puantaj, Genel = ui->Genel;
    GirisCikis = ui->GirisCikis, Ucret = ui->Ucret, IndirimveKesintiler = ui->IndirimveKesintiler;
    Diger = ui->Diger, Kimlik = ui->Kimlik, Ikametgah = ui->Ikametgah, OncekiIsyeri = ui->OncekiIsyeri;
    SGKGecenSureler = ui->SGKGecenSureler;
    mdTamam = ui->mdTamam, mdIptal = ui->mdIptal;
    ui->metin->setText(u"Geriye dönük düzeltme yapıyorsunuz. Yaptığınız değişikliklerin sonraki dönemlere de kayıt "
                       "edilmesini istiyorsanız aşağıdaki seçenekleri dikkatle okuyup işaretleyin.\n\nEğer herhangi "
                       "bir işaretleme yapmazsanız değişiklikleriniz sadece çalışılan dönem'e kayıt edilecektir."_s);
    connect(Isaret5, &QCheckBox::toggled, this, &TBilgiKayitMesajFormu_Sanal::Isaret5Degisti);
    connect(Isaret1, &QCheckBox::toggled, this, &TBilgiKayitMesajFormu_Sanal::Isaret1Degisti);
    connect(mdTamam, &QPushButton::clicked, this, &TBilgiKayitMesajFormu_Sanal::mdTamamBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TBilgiKayitMesajFormu_Sanal::mdIptalBasildi);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // toggled is raised only on a change, so the initial enabled state has to be set by hand.
    Isaret5Degisti();
}

TBilgiKayitMesajFormu_Sanal::~TBilgiKayitMesajFormu_Sanal() = default;

// Holds the select-all box and the section boxes. Isaret5 must stay out: Isaret5Degisti would
// otherwise disable the switch itself, and it could not be turned on again.
QList<QCheckBox *> TBilgiKayitMesajFormu_Sanal::bolumKutulari() const
{
    return {Isaret1, Puantaj, Genel,     GirisCikis,   Ucret,          IndirimveKesintiler,
            Diger,   Kimlik,  Ikametgah, OncekiIsyeri, SGKGecenSureler};
}

// The dialog is reused, so the ticks of the previous question are removed before it is shown; the
// caller must read Bolumler before the next call.
int TBilgiKayitMesajFormu_Sanal::Execute(int resim)
{
    Isaret5->setChecked(false);
    for (QCheckBox *k : bolumKutulari())
        k->setChecked(false);
    Isaret5Degisti();
    fResim = resim;
    fSonuc = 0;
    ModalGoster(this);
    return fSonuc;
}

// Reads the ticks alone and does not look at Isaret5; it relies on mdTamamBasildi having cleared
// them when the switch is off.
Bordro::TKayitBolumleri TBilgiKayitMesajFormu_Sanal::Bolumler() const
{
    using namespace Bordro;
    const std::pair<QCheckBox *, TKayitBolumu> l[] = {{Puantaj, kbPuantaj},
                                                      {Genel, kbGenel},
                                                      {GirisCikis, kbGirisCikis},
                                                      {Ucret, kbUcret},
                                                      {Diger, kbDiger},
                                                      {IndirimveKesintiler, kbIndirimveKesintiler},
                                                      {Kimlik, kbKimlik},
                                                      {Ikametgah, kbIkametgah},
                                                      {OncekiIsyeri, kbOncekiIsyeri},
                                                      {SGKGecenSureler, kbSGKGecensureler}};
    TKayitBolumleri b;
    for (const auto &[k, bolum] : l)
        if (k->isChecked())
            b.Ekle(bolum);
    return b;
}

void TBilgiKayitMesajFormu_Sanal::Isaret5Degisti()
{
    // the select-all box is among the ten the switch enables
    for (QCheckBox *k : bolumKutulari())
        k->setEnabled(Isaret5->isChecked());
}

void TBilgiKayitMesajFormu_Sanal::Isaret1Degisti()
{
    // Puantaj is not in this list, so select-all leaves it as it is and it has to be ticked
    // separately. Clearing select-all also clears sections that were ticked one by one.
    for (QCheckBox *k :
         {Genel, GirisCikis, Ucret, IndirimveKesintiler, Kimlik, Ikametgah, OncekiIsyeri, SGKGecenSureler, Diger})
        k->setChecked(Isaret1->isChecked());
}

void TBilgiKayitMesajFormu_Sanal::mdTamamBasildi()
{
    // Disabling a box does not untick it. If the user turns the switch on, ticks Ucret and turns
    // the switch off again, Ucret is grey but still checked, and Bolumler would report it without
    // this step.
    if (!Isaret5->isChecked())
        for (QCheckBox *k : bolumKutulari())
            k->setChecked(false);
    fSonuc = kTamam;
    accept();
}

void TBilgiKayitMesajFormu_Sanal::mdIptalBasildi()
{
    fSonuc = kIptal;
    // The base class is named explicitly because the overridden reject() calls this handler; a
    // plain reject() here would recurse without end.
    QDialog::reject();
}

void TBilgiKayitMesajFormu_Sanal::reject()
{
    // Escape acts as İptal
    mdIptalBasildi();
}

void TBilgiKayitMesajFormu_Sanal::showEvent(QShowEvent *e)
{
    // the result of a close by other means; the card leaves the sounds off
    fSonuc = 0;
    QDialog::showEvent(e);
}

TBilgiKayitMesajFormu_Sanal *TBilgiKayitMesajFormu_Sanal::BilgiKayitMesajFormunuAl()
{
    if (!gBilgiKayitMesaj)
        gBilgiKayitMesaj = new TBilgiKayitMesajFormu_Sanal();
    return gBilgiKayitMesaj;
}

// Sections are added to what bolumler already holds, and it stays untouched unless the answer is
// Tamam. Only values from kbGenel to kbDiger are passed on, so a section placed outside that range
// of the enum would be ignored even if ticked.
int SonrakiDonemlereDevirSor(Bordro::TKayitBolumleri &bolumler)
{
    TBilgiKayitMesajFormu_Sanal *f = TBilgiKayitMesajFormu_Sanal::BilgiKayitMesajFormunuAl();
    const int sonuc = f->Execute(4);
    if (sonuc == kTamam) {
        const Bordro::TKayitBolumleri b = f->Bolumler();
        for (int i = Bordro::kbGenel; i <= Bordro::kbDiger; ++i)
            if (b.Var(Bordro::TKayitBolumu(i)))
                bolumler.Ekle(Bordro::TKayitBolumu(i));
    }
    return sonuc;
}

/*
 * Runs the modal pop-up in which the working year's allowance rates are seen and edited. Ornek
 * hands out one shared instance, and Execute lets Yukle check the period's rule and fill the five
 * editors before the dialog is shown. Saving writes the editors back and sets Tag to 1, which
 * Execute turns into its result. Because the instance is reused, Yukle resets Tag and the
 * read-only state at each opening.
 */
#include "payroll/ekran/VergiIndirimiOranlari.h"

#include "ui_VergiIndirimiOranlari.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/vxEditorler.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/Tanimlar.h"

#include <QKeyEvent>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

// A QPointer turns null when the dialog is deleted, for instance together with its parent window,
// so Ornek then builds a new one instead of returning a dangling pointer.
QPointer<TSGKVergiIndirimiOranlari_Sanal> gOranlar;

void OranYaz(TvxCurrencyEdit *e, float f)
{
    e->setTutar(Currency::Ondalikli(double(f)));
}

float Oran(const TvxCurrencyEdit *e)
{
    return float(e->Tutar().Ondalik());
}

// The rule's day: the working period, else the first day of the working year.
QDate KuralGunu()
{
    // A date up to 30.12.1899, day zero of Delphi dates, counts as no period. Without a period,
    // year 2021 gives 01.01.2021, and year 0 gives an invalid date.
    if (Firma.Donem1.isValid() && Firma.Donem1 > QDate(1899, 12, 30))
        return Firma.Donem1;
    return Firma.Yil > 0 ? QDate(Firma.Yil, 1, 1) : QDate();
}

} // namespace

TSGKVergiIndirimiOranlari_Sanal::TSGKVergiIndirimiOranlari_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"SGKVergiIndirimiOranlari_Sanal"_s);
    // The Ui object may be local: setupUi makes the widgets children of the dialog, and the
    // members keep the pointers.
    Ui::TSGKVergiIndirimiOranlari_Sanal ui;
    ui.setupUi(this);
    aOranKendisi = ui.aOranKendisi;
    aOranEs = ui.aOranEs;
    aOranIlkIkiCocuk = ui.aOranIlkIkiCocuk;
    aOranDigerCocuklar = ui.aOranDigerCocuklar;
    aOranUcuncuCocuk = ui.aOranUcuncuCocuk;
    lblNot = ui.lblNot;
    mdTamam = ui.mdTamam;
    mdIptal = ui.mdIptal;
    mdTamam->setDefault(true);
    lblNot->hide();
    connect(mdTamam, &QPushButton::clicked, this, &TSGKVergiIndirimiOranlari_Sanal::mdTamamBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TSGKVergiIndirimiOranlari_Sanal::mdIptalBasildi);
    FormListesineEkle(this);
}

TSGKVergiIndirimiOranlari_Sanal::~TSGKVergiIndirimiOranlari_Sanal() = default;

TSGKVergiIndirimiOranlari_Sanal *TSGKVergiIndirimiOranlari_Sanal::Ornek()
{
    if (!gOranlar)
        gOranlar =
            new TSGKVergiIndirimiOranlari_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return gOranlar;
}

bool TSGKVergiIndirimiOranlari_Sanal::Yukle()
{
    Tag = 0;
    const QDate gun = KuralGunu();
    const TAgiKurali kural = AgiKuralDurumu(TBordroParametreleri::Yuklu(), gun);
    if (kural == TAgiKurali::Yok) {
        MesajKutusuGoster(u"%1 dönemi için asgari geçim indirimi kuralı bulunmadığından oranlar "
                          "tanımlanamaz."_s.arg(gun.isValid() ? gun.toString(u"MM/yyyy"_s) : u"Çalışılan"_s),
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // Yok has already returned, so Bitti locks the editors and any other state leaves them
    // editable.
    fSaltOkunur = kural == TAgiKurali::Bitti;
    TAgiOranlari o;
    try {
        TKumSaatiKorumasi kum;
        // A year without stored rates starts from a default TAgiOranlari.
        o = AgiOranlariniOku(GecerliCalismaBaglami(), Firma.Yil).value_or(TAgiOranlari());
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(u"Asgari geçim indirimi oranları okunamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s, mrHata,
                          Dugmeler({dgTamam}));
        return false;
    }
    {
        OranYaz(aOranKendisi, o.Kendisi);
        OranYaz(aOranEs, o.Es);
        OranYaz(aOranIlkIkiCocuk, o.IlkIkiCocuk);
        OranYaz(aOranDigerCocuklar, o.DigerCocuklar);
        OranYaz(aOranUcuncuCocuk, o.UcuncuCocuk);
    }
    // Set in both directions, since an earlier opening may have left the other state behind.
    for (TvxCurrencyEdit *e : {aOranKendisi, aOranEs, aOranIlkIkiCocuk, aOranDigerCocuklar, aOranUcuncuCocuk})
        e->setReadOnly(fSaltOkunur);
    mdTamam->setEnabled(!fSaltOkunur);
    lblNot->setVisible(fSaltOkunur);
    lblNot->setText(fSaltOkunur ? u"Asgari geçim indirimi bu dönemde uygulanmadığından oranlar yalnızca "
                                  "görüntülenir."_s
                                : QString());
    return true;
}

bool TSGKVergiIndirimiOranlari_Sanal::Execute()
{
    if (!Yukle())
        return false;
    ModalGoster(this);
    return Tag == 1;
}

void TSGKVergiIndirimiOranlari_Sanal::mdTamamBasildi()
{
    // The method is public, so the disabled button alone would not keep a read-only year from
    // being written.
    if (fSaltOkunur)
        return;
    try {
        TKumSaatiKorumasi kum;
        // The five values are positional, so their order must follow the fields of the rates
        // structure.
        AgiOranlariniKaydet(GecerliCalismaBaglami(), Firma.Yil,
                            {Oran(aOranKendisi), Oran(aOranEs), Oran(aOranIlkIkiCocuk), Oran(aOranDigerCocuklar),
                             Oran(aOranUcuncuCocuk)});
    } catch (const TVeritabaniHatasi &e) {
        // the pop-up stays open with what was typed
        MesajKutusuGoster(u"Kayıt Yapılamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    // Reached after a successful save; a failed one returns above with Tag still 0.
    Tag = 1;
    accept();
}

void TSGKVergiIndirimiOranlari_Sanal::mdIptalBasildi()
{
    Tag = 0;
    reject();
}

void TSGKVergiIndirimiOranlari_Sanal::keyPressEvent(QKeyEvent *e)
{
    // Escape takes the cancel button's path so that Tag is cleared too; other keys keep QDialog's
    // handling, such as Enter pressing the default button.
    if (e->key() == Qt::Key_Escape) {
        mdIptalBasildi();
        return;
    }
    QDialog::keyPressEvent(e);
}

/*
 * Shows the persons found for a typed name in a grid and lets the user pick one. The constructor
 * lays out the columns and registers the fields under which a caller reads the chosen row. Execute
 * refills the grid from the database on each call and then leaves the choice to the base class.
 * Ornek hands out one shared form, so rows from an earlier search are removed before new ones are
 * added.
 */
#include "payroll/ekran/PersonelSecim.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "payroll/Tanimlar.h"

#include <QLabel>
#include <QPointer>
#include <QTableView>

using namespace Qt::StringLiterals;

TPersonel_HizliSecim::TPersonel_HizliSecim(QWidget *ebeveyn) : TUsteAcilanSecimFormu(ebeveyn)
{
    setObjectName(u"Personel_HizliSecim"_s);
    setWindowTitle(u"PERSONEL HIZLI SEÇ"_s);
    lblBaslik->setText(u"PERSONEL HIZLI SEÇ"_s);
    lblAciklama->setText(u"İlgili Kayıtı Listeden Seçiniz."_s);
    // a choice changes no data
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    TvxGridModeli *model = GridModeli(grListe);
    // The order here must follow TSutun, because Execute writes cells by the enum's number:
    // ISE_GIRIS_TARIHI is at index 4, which is sGiris. A column inserted in one list alone would
    // shift the values under the wrong headings.
    const std::pair<const char *, QString> sutunlar[] = {
        {"PERSONEL_ID", u"PERSONEL_ID"_s},
        {"ADI_SOYADI", u"Adı Soyadı"_s},
        {"FIRMA_KODU", u"Firma Kodu"_s},
        {"LISTE_ADI", u"Firma Ünvanı"_s},
        {"ISE_GIRIS_TARIHI", u"Giriş Tarihi"_s},
        {"ISTEN_CIKIS_TARIHI", u"Çıkış Tarihi"_s},
        {"YIL", u"YIL"_s},
        {"SUBE_KODU", u"Şubesi"_s},
    };
    for (const auto &[ad, baslik] : sutunlar) {
        TvxGridSutunu s;
        s.Ad = u"grListe"_s + QString::fromLatin1(ad);
        s.Baslik = baslik;
        model->SutunEkle(s);
    }
    // These names are the keys callers pass to read the chosen row, so renaming one breaks its
    // readers. The enum value ties each name to its column.
    AlanlariTemizle();
    AlanEkle(u"FirmaKodu"_s, sFirmaKodu, true);
    AlanEkle(u"FirmaAdı"_s, sFirmaAdi, false);
    AlanEkle(u"PersonelID"_s, sPersonelID, false);
    AlanEkle(u"Yıl"_s, sYil, false);
    AlanEkle(u"ŞubeKodu"_s, sSube, false);
    Yerlestir(true);
}

TPersonel_HizliSecim *TPersonel_HizliSecim::Ornek()
{
    // QPointer turns null by itself when the form is destroyed, for example together with its
    // parent window. The next call then builds a new form instead of returning a dead pointer.
    static QPointer<TPersonel_HizliSecim> form;
    if (!form)
        form = new TPersonel_HizliSecim(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

bool TPersonel_HizliSecim::Execute(const QString &Aranan)
{
    TvxGridModeli *model = GridModeli(grListe);
    // Each BeginUpdate needs its EndUpdate, so both the error path and the normal path below call
    // it.
    model->BeginUpdate();
    model->setKayitSayisi(0);
    try {
        // An invalid date is stored as an empty QVariant, which leaves the cell without a value,
        // as for a person with no exit date.
        const auto tarih = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
        for (const Bordro::THizliSecimSatiri &r : Bordro::PersonelAdiylaAra(GecerliCalismaBaglami(), Aranan)) {
            const int k = model->KayitEkle();
            model->setDeger(k, sPersonelID, r.PersonelId);
            model->setDeger(k, sAdiSoyadi, r.AdiSoyadi);
            model->setDeger(k, sFirmaKodu, r.FirmaKodu);
            model->setDeger(k, sFirmaAdi, r.FirmaAdi);
            model->setDeger(k, sGiris, tarih(r.GirisTarihi));
            model->setDeger(k, sCikis, tarih(r.CikisTarihi));
            model->setDeger(k, sYil, r.Yil);
            model->setDeger(k, sSube, r.SubeKodu);
        }
    } catch (const TVeritabaniHatasi &e) {
        // The update is closed before the message box opens. The method then returns false without
        // offering a list that may be half filled.
        model->EndUpdate();
        MesajKutusuGoster(u"Personel listesi okunamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        return false;
    }
    model->EndUpdate();
    // The first match is made current, on the name column. An empty result skips this but still
    // goes on to the base class.
    if (model->KayitSayisi() > 0)
        grListe->setCurrentIndex(model->index(0, sAdiSoyadi));
    return TUsteAcilanSecimTemeli::Execute(Aranan);
}

/*
 * Runs a modal form for one receipt, from filling its fields to saving it. Yeni starts from
 * cleared fields and Yukle from a stored record; both end in goster, which adds the branches and
 * contract details and shows the form. Editing the gross, net, withholding, fund share or VAT runs
 * one of three calculations, and tutarlariYaz writes the whole set of amounts back. Kaydet builds
 * a TSMMakbuzu from the fields and accepts the form only once the row is written.
 */
#include "beyanlar/muhtasar/SMMakbuzuDialogu.h"

#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/SMMakbuzu.h"
#include "firms/firma/Araclar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/vxTarih.h"
#include "ui_SMMakbuzuDialogu.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace MuhtasarEkran;

TSMMakbuzu_Sanal::TSMMakbuzu_Sanal(QWidget *parent) : QDialog(parent)
{
    // The Ui object lives only during the constructor; the widgets belong to the dialog, so the
    // pointers copied here stay valid after it is gone.
    Ui::TSMMakbuzu_Sanal ui;
    ui.setupUi(this);
    aSube = ui.aSube;
    aBelgeNo = ui.aBelgeNo;
    aTarih = ui.aTarih;
    aBrut = ui.aBrut;
    aStopaj = ui.aStopaj;
    aFon = ui.aFon;
    aKesinti = ui.aKesinti;
    aNet = ui.aNet;
    aKDV = ui.aKDV;
    aToplam = ui.aToplam;
    aKredi = ui.aKredi;
    lbSozlesmeBaslangic = ui.lbSozlesmeBaslangic;
    lbSozlesmeBitis = ui.lbSozlesmeBitis;
    lbSozlesmeNo = ui.lbSozlesmeNo;
    lbYillikUcret = ui.lbYillikUcret;
    aYillikUcret = ui.aYillikUcret;
    aAylikUcret = ui.aAylikUcret;
    btnTamam = ui.btnTamam;
    btnIptal = ui.btnIptal;
    // Kaydet's result is dropped here: it calls accept() itself on success, so a refused save
    // leaves the form open with the typed values.
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    yazilincaCalistir(this, aBrut,
                      [this] { tutarlariYaz(SMMakbuzHesapla(tutarOku(aBrut), int(Firma.Yil), oranlar())); });
    yazilincaCalistir(this, aNet,
                      [this] { tutarlariYaz(SMMakbuzNettenHesapla(tutarOku(aNet), int(Firma.Yil), oranlar())); });
    // A hand-typed withholding, fund share or VAT must not be overwritten from the rates, so these
    // three fields use the calculation that keeps them and derives the rest.
    for (QLineEdit *e : {aStopaj, aFon, aKDV})
        yazilincaCalistir(this, e, [this] {
            tutarlariYaz(SMMakbuzElleHesapla(tutarOku(aBrut), tutarOku(aStopaj), tutarOku(aFon), tutarOku(aKDV),
                                             int(Firma.Yil)));
        });
}

// Reads the rates afresh on each call, for the branch selected at that moment.
TMuhtasarTanimOranlar TSMMakbuzu_Sanal::oranlar() const
{
    TMuhtasarTanimlari t;
    MuhtasarTanimlariAl(kSMMakbuzuAlanNo, aSube->currentText().trimmed(), -1, QString(), t);
    return t.Oranlar;
}

void TSMMakbuzu_Sanal::tutarlariYaz(const TSMMakbuzTutari &t)
{
    tutarYaz(aBrut, t.Brut);
    tutarYaz(aStopaj, t.Stopaj);
    tutarYaz(aFon, t.Fon);
    tutarYaz(aKesinti, t.Kesinti);
    tutarYaz(aNet, t.Net);
    tutarYaz(aKDV, t.KDV);
    tutarYaz(aToplam, t.Toplam);
}

int TSMMakbuzu_Sanal::goster(const QStringList &subeler, const QString &sube)
{
    {
        // Refilling the box would otherwise emit selection signals for branches the user never
        // chose.
        const QSignalBlocker k(aSube);
        aSube->clear();
        aSube->addItems(subeler);
        // findText gives -1 for a branch that is not in the list; qMax turns that into 0, the
        // first branch.
        aSube->setCurrentIndex(qMax(0, aSube->findText(sube)));
    }
    TSMMSozlesme z;
    try {
        z = SMMSozlesmeOku(QString(), -1);
    } catch (const TVeritabaniHatasi &) {
    }
    const int yil = int(Firma.Yil);
    const int n = SozlesmeAySayisi(z.Baslangic, z.Bitis, yil);
    lbSozlesmeBaslangic->setText(z.Baslangic.isValid() ? z.Baslangic.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    const QDate bitis = z.Bitis.isValid() ? z.Bitis : QDate(yil, 12, 31);
    lbSozlesmeBitis->setText(bitis.toString(QStringLiteral("dd.MM.yyyy")));
    lbSozlesmeNo->setText(z.No);
    lbYillikUcret->setText(QStringLiteral("Yıllık Ücret (%1 ay) :").arg(n));
    aYillikUcret->setText(ParaHucresi(z.YillikUcret));
    // information only: the annual fee over the contract's months of the year
    aAylikUcret->setText(n > 0 ? ParaHucresi(Currency::HamDegerden(z.YillikUcret.Ham() / n)) : QString());
    // Depends on YeniKayit, so the callers set it first. For 2003 both rows show; for 2010 the
    // fund row is hidden and the deductions row shows only for a new receipt.
    if (auto *f = aFon->parentWidget()->findChild<QFormLayout *>()) {
        f->setRowVisible(aFon, yil < 2004);
        f->setRowVisible(aKesinti, yil < 2004 || YeniKayit);
    }
    aTarih->setFocus();
    return ModalGoster(this);
}

int TSMMakbuzu_Sanal::Yeni(const QStringList &subeler, const QString &sube)
{
    YeniKayit = true;
    EntegreNo = Currency();
    for (QLineEdit *e : {aBrut, aStopaj, aFon, aKesinti, aNet, aKDV, aToplam, aKredi, aBelgeNo})
        e->clear();
    aTarih->setDate(QDate());
    try {
        const TMuhasebeci m = MuhasebeciBilgisi(QString(), -1);
        // Without an accountant's firm code there is no series to number from: the user is warned,
        // the receipt number stays empty and the form still opens.
        if (m.FirmaKodu.isEmpty())
            uyar(QStringLiteral("Muhasebeci firma kodu tanımlanmamış lütfen firma bilgilerinden firmanın muhasebeci "
                                "firmasının tanımını yapınız."));
        else
            aBelgeNo->setText(SMMakbuzNoOner(m.FirmaKodu, -1));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhasebeci bilgileri okunamadı : %1").arg(e.Mesaj()));
    }
    return goster(subeler, sube);
}

// The caller sets EntegreNo first, as the record is looked up by it. If none is found, the form is
// not shown and Rejected is returned.
int TSMMakbuzu_Sanal::Yukle(const QStringList &subeler, const QString &sube)
{
    YeniKayit = false;
    TMuhtasarKaydi k;
    bool var = false;
    try {
        var = MuhtasarKaydiOku(QString(), -1, EntegreNo, k);
    } catch (const TVeritabaniHatasi &) {
    }
    if (!var) {
        MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt dosyada bulunamadı."), QStringLiteral("HATA"), mrHata,
                          Dugmeler({dgTamam}));
        return QDialog::Rejected;
    }
    aTarih->setDate(k.Tarih);
    aBelgeNo->setText(k.BelgeNo);
    // Stored amounts are shown as they were saved, not recalculated at the current rates. Only the
    // payment is derived: net 800 and VAT 200 give 1000.
    TSMMakbuzTutari t;
    t.Brut = k.Tutarlar.Brut;
    t.Stopaj = k.Tutarlar.GelirVergisi;
    t.Fon = k.Tutarlar.Fon;
    t.KDV = k.Tutarlar.KDV;
    t.Kesinti = k.Tutarlar.KesintiToplami;
    t.Net = k.Tutarlar.Net;
    t.Toplam = t.KDV + t.Net;
    tutarlariYaz(t);
    tutarYaz(aKredi, k.Kredi);
    // The receipt's own branch takes precedence over the one selected in the list, which serves
    // only for a record without a branch.
    return goster(subeler, k.SubeKodu.isEmpty() ? sube : k.SubeKodu);
}

bool TSMMakbuzu_Sanal::Kaydet()
{
    if (aTarih->EditValue().isNull()) {
        MesajKutusuGoster(QStringLiteral("\"TARİH\"\n\nYukarıdaki alan boş bırakılmış.\nLütfen eksik bölümleri "
                                         "tamamlayın."),
                          QStringLiteral("KAYIT YAPILMADI !"), mrDikkat1, Dugmeler({dgTamam}));
        aTarih->selectAll();
        aTarih->setFocus();
        return false;
    }
    if (!DonemKilitliMi(true, aTarih->Date()))
        return false;
    // the gross as typed is evaluated again before the save
    TSMMakbuzu m;
    m.Tarih = aTarih->Date();
    m.BelgeNo = aBelgeNo->text();
    m.SubeKodu = aSube->currentText();
    // Deductions, net and payment are derived again from the four typed amounts; their own fields
    // are not read.
    m.Tutar = SMMakbuzElleHesapla(tutarOku(aBrut), tutarOku(aStopaj), tutarOku(aFon), tutarOku(aKDV), int(Firma.Yil));
    m.Kredi = tutarOku(aKredi);
    // Zero marks the receipt as new, which makes SMMakbuzuKaydet draw its integration numbers.
    m.EntegreNo = YeniKayit ? Currency() : EntegreNo;
    const auto s = SMMakbuzuKaydet(QString(), -1, m, true);
    if (!s.Kaydedildi) {
        if (!s.Hata.isEmpty())
            MesajKutusuGoster(s.Hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    // Takes over the number drawn during the save and leaves the new state, so a further Kaydet
    // would address this same receipt.
    EntegreNo = m.EntegreNo;
    YeniKayit = false;
    accept();
    return true;
}

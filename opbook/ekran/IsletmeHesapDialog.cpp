/*
 * Edits one account of the operating book in a modal dialog, opened by IsletmeYeniHesapAc for a
 * new account and by IsletmeHesapDuzelt for an existing one. The constructor loads the values;
 * Onayla checks them, collects them in a TIsletmeHesapKodu, writes it and closes the dialog only
 * when that succeeded. fYeni decides between inserting and updating. After a save the
 * chart-changed hook is called or, without one, the shared chart is emptied.
 */
#include "opbook/ekran/IsletmeHesapDialog.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/ekran/DialogDugmeleri.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "opbook/IsletmeHesaplari.h"
#include "opbook/Servisler.h"
#include "ui_IsletmeHesapDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");

// A quantity as an editor shows it: up to four decimals, none when whole, empty for 0.
QString miktarMetni(Currency c)
{
    // With a comma as the separator, 2.5 gives 2,5 and 3 gives 3.
    return c == Currency() ? QString() : c.OndalikMetni(4, BicimAyarlari().OndalikAyraci, 0);
}

} // namespace

TIsletmeHesapDialog::TIsletmeHesapDialog(bool Yeni, const QString &Kod, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TIsletmeHesapDialog>()), fYeni(Yeni)
{
    ui->setupUi(this);
    setWindowTitle(Yeni ? QStringLiteral("YENİ HESAP") : QStringLiteral("HESAP DÜZELT"));
    edHesapKodu = ui->edHesapKodu;
    edHesapAdi = ui->edHesapAdi;
    cbHesapGrubu = ui->cbHesapGrubu;
    edKDV = ui->edKDV;
    cbGiderTuru = ui->cbGiderTuru;
    grpStok = ui->grpStok;
    edKarHaddi = ui->edKarHaddi;
    edDonemBasiMevcudu = ui->edDonemBasiMevcudu;
    edDonemBasiMiktari = ui->edDonemBasiMiktari;
    edDonemSonuMevcudu = ui->edDonemSonuMevcudu;
    edDonemSonuMiktari = ui->edDonemSonuMiktari;
    // Each entry carries its group number as data and also sits at that position, because the
    // groups are added in order from 0 to 14. The setCurrentIndex calls below rely on this when
    // they pass a group number as the index.
    for (int g = 0; g < 15; ++g)
        cbHesapGrubu->addItem(IslHesapGrubuAdi(g), g);
    cbHesapGrubu->setCurrentIndex(ihgGider);
    // The position of an entry is the value stored in fGiderTuru: 0, 1 or 2 in this order.
    cbGiderTuru->addItems(
        {QStringLiteral("Normal"), QStringLiteral("Amortisman"), QStringLiteral("Kanunen Kabul Edilmeyen")});
    TamamIptalDugmeleriEkle(this, ui->duzen, btnTamam, btnIptal, [this] { Onayla(); });
    connect(cbHesapGrubu, &QComboBox::currentIndexChanged, this, [this] { grubaGoreAc(); });

    edHesapKodu->setText(Kod.trimmed());
    if (!Yeni) {
        // The code identifies the account when it is updated, so it can't be edited here.
        edHesapKodu->setReadOnly(true);
        // A local chart is used for loading, so the shared one behind the open screens stays as it
        // is.
        TIsletmeHesapPlani plan;
        plan.Hazirla(0, Firma.GercekKod, qint32(Firma.Yil));
        const TIsletmeHesapKodu *h = plan.HesapBul(Kod);
        // For an unknown code the fields stay unfilled, and IsletmeHesapDuzelt gives its message
        // instead of showing the dialog.
        fYuklendi = h != nullptr;
        if (h) {
            const int yil = int(Firma.Yil);
            edHesapKodu->setText(h->fHesapKodu);
            edHesapAdi->setText(h->fHesapAdi);
            // Kept for Onayla, which compares the chosen group with it before updating.
            fEskiGrup = int(h->fHesapGrubu);
            cbHesapGrubu->setCurrentIndex(fEskiGrup);
            // A rate of 0 is shown as an empty box, and Onayla reads an empty box back as 0, so
            // opening and saving doesn't change it.
            edKDV->setText(h->fKDVOrani == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.##"), h->fKDVOrani));
            // A stored value without an entry, such as 5, is shown as the first one.
            cbGiderTuru->setCurrentIndex(h->fGiderTuru >= 0 && h->fGiderTuru <= 2 ? h->fGiderTuru : 0);
            edKarHaddi->setText(h->fOrtalamaKarHaddiOrani == 0
                                    ? QString()
                                    : SayiyiBicimleYaz(QStringLiteral("0.####"), h->fOrtalamaKarHaddiOrani));
            edDonemBasiMevcudu->setText(ParaMetni(h->fDonemBasiMevcudu, yil, {true, false}));
            edDonemBasiMiktari->setText(miktarMetni(h->fDonemBasiMiktari));
            edDonemSonuMevcudu->setText(ParaMetni(h->fDonemSonuMevcudu, yil, {true, false}));
            edDonemSonuMiktari->setText(miktarMetni(h->fDonemSonuMiktari));
        }
    }
    // Called directly because the signal doesn't fire when the group stays at expense, which was
    // selected before the connection was made.
    grubaGoreAc();
}

TIsletmeHesapDialog::~TIsletmeHesapDialog() = default;

// Opens the expense type for the expense group only and the stock box for goods accounts only. A
// closed field keeps its text, but Onayla doesn't read it and stores zero in its place.
void TIsletmeHesapDialog::grubaGoreAc()
{
    const auto g = TIslHesapGrubu(cbHesapGrubu->currentData().toInt());
    cbGiderTuru->setEnabled(g == ihgGider);
    grpStok->setEnabled(IslMalHesabiMi(g));
}

// Shows the message and always returns false, so that a check in Onayla can tell the user and
// leave in one statement. odak may be null when no single field is the cause.
bool TIsletmeHesapDialog::hata(const QString &metin, QWidget *odak)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
    if (odak)
        odak->setFocus();
    return false;
}

// The checks run from top to bottom and the first failure ends them with the focus on its field,
// so the user is told one problem at a time. Nothing is written before they have all passed.
bool TIsletmeHesapDialog::Onayla()
{
    const QString kod = edHesapKodu->text().trimmed();
    const QString ad = edHesapAdi->text().trimmed();
    if (kod.isEmpty())
        return hata(QStringLiteral("Hesap kodu boş olamaz."), edHesapKodu);
    if (ad.isEmpty())
        return hata(QStringLiteral("Hesap adı boş olamaz."), edHesapAdi);
    double kdv = 0;
    // An empty box leaves the rate at 0. Both limits are allowed: 0 and 100 pass, while -1 and
    // 100.5 are refused.
    if (!edKDV->text().trimmed().isEmpty() && (!KatiReelOku(edKDV->text().trimmed(), kdv) || kdv < 0 || kdv > 100))
        return hata(QStringLiteral("KDV oranı 0 ile 100 arasında bir sayı olmalıdır."), edKDV);
    const int grup = cbHesapGrubu->currentData().toInt();
    const bool mal = IslMalHesabiMi(TIslHesapGrubu(grup));
    double karHaddi = 0;
    Currency basMevcut, basMiktar, sonMevcut, sonMiktar;
    // For other groups this block is skipped, so text left in the closed stock box can't block the
    // save.
    if (mal) {
        // a margin of -100 % would divide the cost of the sales by zero
        if (!edKarHaddi->text().trimmed().isEmpty() &&
            (!KatiReelOku(edKarHaddi->text().trimmed(), karHaddi) || karHaddi < 0))
            return hata(QStringLiteral("Ortalama kâr haddi sıfır ya da pozitif bir sayı olmalıdır."), edKarHaddi);
        // Each row ties an editor to the variable it fills and to its name in the message, so one
        // loop checks all four amounts. The names contain Turkish letters in plain char literals,
        // hence the fromUtf8 below.
        const struct
        {
            QLineEdit *Ed;
            Currency *Deger;
            const char *Ad;
        } tutarlar[] = {{edDonemBasiMevcudu, &basMevcut, "Dönem başı mevcudu"},
                        {edDonemBasiMiktari, &basMiktar, "Dönem başı miktarı"},
                        {edDonemSonuMevcudu, &sonMevcut, "Dönem sonu sayım mevcudu"},
                        {edDonemSonuMiktari, &sonMiktar, "Dönem sonu sayım miktarı"}};
        for (const auto &t : tutarlar)
            if (!ParaMetniOku(t.Ed->text().trimmed(), *t.Deger) || *t.Deger < Currency())
                return hata(QStringLiteral("%1 sıfır ya da pozitif bir tutar olmalıdır.").arg(QString::fromUtf8(t.Ad)),
                            t.Ed);
        // The two stock values are money and are rounded for the working year; the quantities are
        // left as entered.
        basMevcut = ParaYuvarla(basMevcut, int(Firma.Yil));
        sonMevcut = ParaYuvarla(sonMevcut, int(Firma.Yil));
    }
    // The expense type counts only within the expense group, so an account moved from there to
    // another group is stored with 0.
    const int giderTuru = grup == ihgGider ? cbGiderTuru->currentIndex() : 0;
    TIsletmeHesapKodu h;
    h.fHesapKodu = kod;
    h.fHesapAdi = ad;
    h.fHesapGrubu = TIslHesapGrubu(grup);
    h.fKDVOrani = kdv;
    h.fGiderTuru = qint16(giderTuru);
    h.fOrtalamaKarHaddiOrani = karHaddi;
    h.fDonemBasiMevcudu = basMevcut;
    h.fDonemBasiMiktari = basMiktar;
    h.fDonemSonuMevcudu = sonMevcut;
    h.fDonemSonuMiktari = sonMiktar;
    const QString firma = Firma.GercekKod;
    const qint32 yil = qint32(Firma.Yil);
    // A database error is told to the user and the dialog stays open with the entries in place.
    try {
        if (fYeni) {
            // the account tells its own refusal
            if (!h.Kaydet(firma, yil))
                return false;
        } else {
            // postings must not change the side of the book they stand on
            if (grup != fEskiGrup && IslHesapTarafi(grup) != IslHesapTarafi(fEskiGrup) &&
                IsletmeHesapHareketSayisi(firma, yil, kod) > 0)
                return hata(QStringLiteral("Hareket görmüş hesabın grubu, defterin diğer tarafına ya da bir grup "
                                           "hesabına değiştirilemez."),
                            cbHesapGrubu);
            // Reached when the group is unchanged, when the old and new groups lie on the same
            // side, or when the account has no postings. The postings are counted only if the side
            // would change.
            IsletmeHesabiGuncelle(firma, yil, h);
        }
    } catch (const TVeritabaniHatasi &e) {
        return hata(QStringLiteral("Hesap kaydedilemedi.\n") + e.Mesaj(), nullptr);
    }
    // Set before the dialog closes, since IsletmeYeniHesapAc reads it once the dialog has
    // returned.
    fKaydedilenKod = kod;
    // The modal call returns only after this method has ended, so the chart is refreshed or
    // emptied before the caller goes on.
    accept();
    if (IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi)
        IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi(kod);
    else
        IsletmeHesapPlaniniBosalt();
    return true;
}

bool IsletmeHesapDuzelt(const QString &Kod)
{
    // Without a firm or a code there is nothing to edit, and false is returned without a message.
    if (Firma.GercekKod.trimmed().isEmpty() || Kod.trimmed().isEmpty())
        return false;
    TIsletmeHesapDialog d(false, Kod);
    if (!d.Yuklendi()) {
        MesajKutusuGoster(QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(Kod.trimmed()), kDikkat, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    return ModalGoster(&d) == QDialog::Accepted;
}

// Kod works both ways: it goes in as the suggested code and is replaced by the saved one. When the
// dialog is cancelled or no firm is chosen, it keeps its value and the result is false.
bool IsletmeYeniHesapAc(QString &Kod)
{
    if (Firma.GercekKod.trimmed().isEmpty())
        return false;
    TIsletmeHesapDialog d(true, Kod);
    if (ModalGoster(&d) != QDialog::Accepted)
        return false;
    Kod = d.KaydedilenKod();
    return true;
}

#include "office/belge/ekran/DosyaEkleDuzenle.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ui_DosyaEkleDuzenle.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

QString altTurBasligi(int tip)
{
    switch (tip) {
    case 1:
        return u"Beyan Kodu"_s;
    case 3:
        return u"Şube Adı"_s;
    case 4:
        return u"Ortak Adı"_s;
    case 5:
        return u"Personel Adı"_s;
    case 6:
        return u"Hesap Kodu"_s;
    case 8:
    case 9:
        return u"Alt Tür"_s;
    default:
        return QString();
    }
}

QDate tarihi(const QDateEdit *d)
{
    return d->date() == d->minimumDate() ? QDate() : d->date();
}

} // namespace

TDosyaEkleDuzenle_Sanal::TDosyaEkleDuzenle_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TDosyaEkleDuzenle_Sanal ui;
    ui.setupUi(this);
    setObjectName(u"DosyaEkleDuzenle"_s);
    cbTipi = ui.cbTipi;
    cbDosyaTuru = ui.cbDosyaTuru;
    lblAltTuru = ui.lblAltTuru;
    edAltTuru = ui.edAltTuru;
    lblGonderimYil = ui.lblGonderimYil;
    lblGonderimAy = ui.lblGonderimAy;
    edGonderimYil = ui.edGonderimYil;
    edGonderimAy = ui.edGonderimAy;
    edBaslangic = ui.edBaslangic;
    edBitis = ui.edBitis;
    edEklemeZamani = ui.edEklemeZamani;
    edBoyut = ui.edBoyut;
    edUzanti = ui.edUzanti;
    lblDosyaAdi = ui.lblDosyaAdi;
    edDosyaAdi = ui.edDosyaAdi;
    btnDosyaSec = ui.btnDosyaSec;
    edDosyaAciklamasi = ui.edDosyaAciklamasi;
    cbDurum = ui.cbDurum;
    edAciklama = ui.edAciklama;
    btnKaydet = ui.btnKaydet;
    btnKapat = ui.btnKapat;
    // the lowest date stands for "no date"
    // (a blank special text does not survive the Designer file)
    for (QDateEdit *d : {edBaslangic, edBitis}) {
        d->setSpecialValueText(u" "_s);
        d->setDate(d->minimumDate());
    }
    edGonderimYil->setSpecialValueText(u" "_s);
    edGonderimAy->setSpecialValueText(u" "_s);
    QList<TDosyaKategorisiOgesi> kategoriler;
    DosyaKategorileriniDoldur(kategoriler, false);
    for (const TDosyaKategorisiOgesi &k : std::as_const(kategoriler))
        cbTipi->addItem(k.Baslik, k.Deger);

    connect(cbTipi, &QComboBox::currentIndexChanged, this, [this] {
        cbDosyaTuru->setEditText(QString());
        tipDegisti();
    });
    connect(btnDosyaSec, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, u"Eklenecek Dosyayı Seçiniz"_s);
        d.setObjectName(u"EklenecekDosya"_s);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilter(u"Tüm Dosyalar (*)"_s);
        if (ModalGoster(&d) == QDialog::Accepted && !d.selectedFiles().isEmpty())
            DosyaSec(d.selectedFiles().constFirst());
    });
    connect(btnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

void TDosyaEkleDuzenle_Sanal::tipDegisti()
{
    const int tip = cbTipi->currentData().toInt();
    const QString baslik = altTurBasligi(tip);
    lblAltTuru->setText(baslik);
    lblAltTuru->setVisible(!baslik.isEmpty());
    edAltTuru->setVisible(!baslik.isEmpty());
    for (QWidget *w : {static_cast<QWidget *>(lblGonderimYil), static_cast<QWidget *>(edGonderimYil),
                       static_cast<QWidget *>(lblGonderimAy), static_cast<QWidget *>(edGonderimAy)})
        w->setVisible(tip == 1);
    turleriDoldur();
}

void TDosyaEkleDuzenle_Sanal::turleriDoldur()
{
    const QString metin = cbDosyaTuru->currentText();
    cbDosyaTuru->clear();
    try {
        cbDosyaTuru->addItems(BelgeTurleri(GecerliCalismaBaglami(), cbTipi->currentData().toInt()));
    } catch (const TVeritabaniHatasi &) {
        // the list only offers earlier values; a new one is typed
    }
    cbDosyaTuru->setEditText(metin);
}

bool TDosyaEkleDuzenle_Sanal::Execute(qint64 ID)
{
    fBelge = TFirmaBelgesi();
    fDosya.clear();
    if (ID > 0) {
        try {
            if (!FirmaBelgesiOku(GecerliCalismaBaglami(), ID, fBelge))
                return false;
        } catch (const TVeritabaniHatasi &e) {
            MesajKutusuGoster(u"Dosya okunamadı.\n"_s + e.Mesaj(), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
    }
    const bool yeni = ID <= 0;
    lblDosyaAdi->setVisible(yeni);
    edDosyaAdi->setVisible(yeni);
    btnDosyaSec->setVisible(yeni);
    edDosyaAdi->clear();
    const int sira = cbTipi->findData(fBelge.Tip);
    {
        const QSignalBlocker b(cbTipi);
        cbTipi->setCurrentIndex(sira < 0 ? cbTipi->findData(0) : sira);
    }
    tipDegisti();
    cbDosyaTuru->setEditText(fBelge.DosyaTuru);
    edAltTuru->setText(fBelge.DosyaAltTuru);
    edGonderimYil->setValue(fBelge.GonderimYil);
    edGonderimAy->setValue(fBelge.GonderimAy);
    edBaslangic->setDate(fBelge.DonemBaslangic.isValid() ? fBelge.DonemBaslangic : edBaslangic->minimumDate());
    edBitis->setDate(fBelge.DonemBitis.isValid() ? fBelge.DonemBitis : edBitis->minimumDate());
    edEklemeZamani->setText(
        fBelge.EklemeTarihi.isValid() ? QLocale().toString(fBelge.EklemeTarihi, QLocale::ShortFormat) : QString());
    edBoyut->setText(fBelge.DosyaBoyutu > 0 ? QLocale().toString(qint64(fBelge.DosyaBoyutu)) : QString());
    edUzanti->setText(fBelge.DosyaUzantisi);
    edDosyaAciklamasi->setText(fBelge.DosyaAciklamasi);
    cbDurum->setCurrentIndex(std::clamp(fBelge.Oznitelik, 0, 2));
    edAciklama->setHtml(fBelge.Aciklama);
    return ModalGoster(this) == QDialog::Accepted;
}

void TDosyaEkleDuzenle_Sanal::DosyaSec(const QString &Yol)
{
    const QFileInfo bilgi(Yol);
    fDosya = Yol;
    edDosyaAdi->setText(Yol);
    edUzanti->setText(bilgi.suffix());
    edBoyut->setText(QLocale().toString(bilgi.size()));
    QString ad = bilgi.completeBaseName();
    if (!ad.isEmpty())
        ad[0] = ad.at(0).toUpper();
    edDosyaAciklamasi->setText(ad.left(100));
}

bool TDosyaEkleDuzenle_Sanal::Kaydet()
{
    TFirmaBelgesi b = fBelge;
    b.Tip = cbTipi->currentData().toInt();
    b.DosyaTuru = cbDosyaTuru->currentText().trimmed();
    // a category without sub-types keeps none
    b.DosyaAltTuru = altTurBasligi(b.Tip).isEmpty() ? QString() : edAltTuru->text().trimmed();
    b.GonderimYil = edGonderimYil->value();
    b.GonderimAy = edGonderimAy->value();
    b.DonemBaslangic = tarihi(edBaslangic);
    b.DonemBitis = tarihi(edBitis);
    b.Oznitelik = cbDurum->currentIndex();
    b.DosyaAciklamasi = edDosyaAciklamasi->text().trimmed();
    if (!b.DosyaAciklamasi.isEmpty())
        b.DosyaAciklamasi[0] = b.DosyaAciklamasi.at(0).toUpper();
    b.Aciklama = edAciklama->toPlainText().trimmed().isEmpty() ? QString() : edAciklama->toHtml();
    QString hata;
    const QString kimlik = Firma.Genel.TCKimlikVergiNo;
    const qint64 id = FirmaBelgesiKaydet(GecerliCalismaBaglami(), b, fDosya, kimlik, &hata);
    if (id <= 0) {
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    b.ID = id;
    fBelge = b;
    return true;
}

TDosyaEkleDuzenle_Sanal *DosyaEkleDuzenleFormu(QWidget *Sahip)
{
    static QPointer<TDosyaEkleDuzenle_Sanal> form;
    if (!form)
        form = new TDosyaEkleDuzenle_Sanal(Sahip ? Sahip->window() : nullptr);
    return form;
}

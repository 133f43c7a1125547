#include "office/belge/ekran/DosyaEkleDuzenle.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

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

// A date edit whose lowest value stands for "no date".
QDateEdit *tarihKutusu(QWidget *sahip, const QString &ad)
{
    auto *d = new QDateEdit(sahip);
    d->setObjectName(ad);
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setSpecialValueText(u" "_s);
    d->setDate(d->minimumDate());
    return d;
}

QDate tarihi(const QDateEdit *d)
{
    return d->date() == d->minimumDate() ? QDate() : d->date();
}

} // namespace

TDosyaEkleDuzenle_Sanal::TDosyaEkleDuzenle_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"DosyaEkleDuzenle"_s);
    setWindowTitle(u"DOSYA"_s);
    auto *dikey = new QVBoxLayout(this);
    auto *bilgi = new QLabel(u"Bu form ile dosya arşivine yeni dosya ekleyebilir veya düzenleyebilirsiniz"_s, this);
    bilgi->setWordWrap(true);
    dikey->addWidget(bilgi);

    auto *ust = new QGroupBox(u"Dosya"_s, this);
    auto *uf = new QFormLayout(ust);
    edDosyaAdi = new QLineEdit(ust);
    edDosyaAdi->setObjectName(u"edDosyaAdi"_s);
    edDosyaAdi->setReadOnly(true);
    btnDosyaSec = new QPushButton(u"..."_s, ust);
    btnDosyaSec->setObjectName(u"btnDosyaSec"_s);
    auto *dosyaSatiri = new QHBoxLayout;
    dosyaSatiri->addWidget(edDosyaAdi, 1);
    dosyaSatiri->addWidget(btnDosyaSec);
    lblDosyaAdi = new QLabel(u"Dosya Adı"_s, ust);
    uf->addRow(lblDosyaAdi, dosyaSatiri);
    edDosyaAciklamasi = new QLineEdit(ust);
    edDosyaAciklamasi->setObjectName(u"edDosyaAciklamasi"_s);
    edDosyaAciklamasi->setMaxLength(100);
    uf->addRow(u"Dosya Açıklaması"_s, edDosyaAciklamasi);
    cbDurum = new QComboBox(ust);
    cbDurum->setObjectName(u"cbDurum"_s);
    cbDurum->addItems({u"Aktif"_s, u"Süresi Bitti"_s, u"Kaldırıldı"_s});
    uf->addRow(u"Dosya Durumu"_s, cbDurum);
    dikey->addWidget(ust);

    auto *bilgiGrubu = new QGroupBox(u"Dosya Bilgisi"_s, this);
    auto *bf = new QFormLayout(bilgiGrubu);
    cbTipi = new QComboBox(bilgiGrubu);
    cbTipi->setObjectName(u"cbTipi"_s);
    QList<TDosyaKategorisiOgesi> kategoriler;
    DosyaKategorileriniDoldur(kategoriler, false);
    for (const TDosyaKategorisiOgesi &k : std::as_const(kategoriler))
        cbTipi->addItem(k.Baslik, k.Deger);
    bf->addRow(u"Tipi"_s, cbTipi);
    cbDosyaTuru = new QComboBox(bilgiGrubu);
    cbDosyaTuru->setObjectName(u"cbDosyaTuru"_s);
    cbDosyaTuru->setEditable(true);
    bf->addRow(u"Dosya Türü"_s, cbDosyaTuru);
    lblAltTuru = new QLabel(bilgiGrubu);
    edAltTuru = new QLineEdit(bilgiGrubu);
    edAltTuru->setObjectName(u"edAltTuru"_s);
    edAltTuru->setMaxLength(50);
    bf->addRow(lblAltTuru, edAltTuru);
    lblGonderimYil = new QLabel(u"Beyan Gönderim Yıl"_s, bilgiGrubu);
    edGonderimYil = new QSpinBox(bilgiGrubu);
    edGonderimYil->setObjectName(u"edGonderimYil"_s);
    edGonderimYil->setRange(0, 9999);
    edGonderimYil->setSpecialValueText(u" "_s);
    bf->addRow(lblGonderimYil, edGonderimYil);
    lblGonderimAy = new QLabel(u"Beyan Gönderim Ay"_s, bilgiGrubu);
    edGonderimAy = new QSpinBox(bilgiGrubu);
    edGonderimAy->setObjectName(u"edGonderimAy"_s);
    edGonderimAy->setRange(0, 12);
    edGonderimAy->setSpecialValueText(u" "_s);
    bf->addRow(lblGonderimAy, edGonderimAy);
    dikey->addWidget(bilgiGrubu);

    auto *tarihler = new QGroupBox(u"Tarihler"_s, this);
    auto *tf = new QFormLayout(tarihler);
    edBaslangic = tarihKutusu(tarihler, u"edBaslangic"_s);
    edBitis = tarihKutusu(tarihler, u"edBitis"_s);
    tf->addRow(u"Başlangıç Dönemi"_s, edBaslangic);
    tf->addRow(u"Bitiş Dönemi"_s, edBitis);
    dikey->addWidget(tarihler);

    auto *teknik = new QGroupBox(u"Teknik Detaylar"_s, this);
    auto *kf = new QFormLayout(teknik);
    edEklemeZamani = new QLineEdit(teknik);
    edEklemeZamani->setReadOnly(true);
    kf->addRow(u"Ekleme Zamanı"_s, edEklemeZamani);
    edBoyut = new QLineEdit(teknik);
    edBoyut->setReadOnly(true);
    kf->addRow(u"Dosya Boyutu"_s, edBoyut);
    edUzanti = new QLineEdit(teknik);
    edUzanti->setReadOnly(true);
    kf->addRow(u"Dosya Uzantısı"_s, edUzanti);
    dikey->addWidget(teknik);

    auto *aciklama = new QGroupBox(u"Açıklama"_s, this);
    auto *ad = new QVBoxLayout(aciklama);
    edAciklama = new QTextEdit(aciklama);
    edAciklama->setObjectName(u"edAciklama"_s);
    ad->addWidget(edAciklama);
    dikey->addWidget(aciklama, 1);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnKaydet = new QPushButton(u"Kaydet"_s, this);
    btnKaydet->setObjectName(u"btnKaydet"_s);
    btnKapat = new QPushButton(u"Kapat"_s, this);
    btnKapat->setObjectName(u"btnKapat"_s);
    dugmeler->addWidget(btnKaydet);
    dugmeler->addWidget(btnKapat);
    dikey->addLayout(dugmeler);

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
    edEklemeZamani->setText(fBelge.EklemeTarihi.isValid() ? QLocale().toString(fBelge.EklemeTarihi, QLocale::ShortFormat)
                                                          : QString());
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

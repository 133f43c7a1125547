#include "office/belge/ekran/DosyaYonetimi.h"

#include "common/Cevirmeler_Dosya.h"
#include "components/pdf/PDFGoster.h"
#include "database/FbHata.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ui_DosyaYonetimi.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

enum TSutun { sDosyaAdi, sBoyut, sEklemeTarihi, sDosyaTuru };

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

// A copy that could not be written: the viewer's words, the cause among the details.
void kayitEdilemedi(const QString &neden)
{
    const QStringList ayrinti{neden};
    MesajKutusuGoster(u"Dosya kayıt edilemedi."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTanimsiz,
                      neden.isEmpty() ? nullptr : &ayrinti);
}

} // namespace

void BelgeDosyasiniAc(const QString &Yol, const QString &GorunenAd)
{
    if (Yol.isEmpty() || !QFileInfo(Yol).isFile())
        return;
    const QString ad = GorunenAd.isEmpty() ? QFileInfo(Yol).fileName() : GorunenAd;
    if (QFileInfo(Yol).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) == 0) {
        QFile f(Yol);
        if (f.open(QIODevice::ReadOnly)) {
            PDFGoster(f.readAll(), ad);
            return;
        }
    }
    if (CalistirilabilirDosyaMi(Yol) &&
        MesajKutusuGoster(u"\"%1\" bir program ya da betik olabilir; açıldığında bilgisayarınızda çalışır. Yalnızca "
                          "güvendiğiniz dosyaları açınız. Dosya açılsın mı?"_s.arg(ad),
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (!DosyaAc(Yol))
        uyar(u"\"%1\" dosyası açılamadı."_s.arg(ad));
}

TDosyaYonetimi::TDosyaYonetimi(QWidget *parent) : QWidget(parent), fVeriler(GecerliCalismaBaglami())
{
    Ui::TDosyaYonetimi ui;
    ui.setupUi(this);
    setObjectName(u"DosyaYonetimi"_s);
    btnEkle = ui.btnEkle;
    btnSil = ui.btnSil;
    btnBul = ui.btnBul;
    btnAc = ui.btnAc;
    btnFarkliKaydet = ui.btnFarkliKaydet;
    edBul = ui.edBul;
    grDosyalar = ui.grDosyalar;
    lblAdet = ui.lblAdet;

    connect(btnEkle, &QPushButton::clicked, this, &TDosyaYonetimi::Ekle);
    connect(btnSil, &QPushButton::clicked, this, &TDosyaYonetimi::Sil);
    connect(btnBul, &QPushButton::clicked, this, &TDosyaYonetimi::Bul);
    connect(btnAc, &QPushButton::clicked, this, &TDosyaYonetimi::SeciliyiAc);
    connect(btnFarkliKaydet, &QPushButton::clicked, this, &TDosyaYonetimi::FarkliKaydet);
    connect(grDosyalar, &QTreeWidget::currentItemChanged, this, &TDosyaYonetimi::dugmeleriGuncelle);
    connect(grDosyalar, &QTreeWidget::itemActivated, this, [this] {
        if (!btnAc->isHidden())
            SeciliyiAc();
    });
    connect(edBul, &QLineEdit::textChanged, this, [this](const QString &metin) {
        for (int i = 0; i < grDosyalar->topLevelItemCount(); ++i) {
            QTreeWidgetItem *o = grDosyalar->topLevelItem(i);
            o->setHidden(!metin.trimmed().isEmpty() &&
                         !o->text(sDosyaAdi).contains(metin.trimmed(), Qt::CaseInsensitive));
        }
    });
    listele();
}

TDosyaYonetimi::~TDosyaYonetimi() = default;

void TDosyaYonetimi::Ac(const QUuid &GUID, int Tur)
{
    try {
        fVeriler = TEkDosyalari(GecerliCalismaBaglami());
        fVeriler.Ac(GUID, Tur);
    } catch (const TVeritabaniHatasi &e) {
        uyar(u"Dosyalar okunamadı.\n"_s + e.Mesaj());
    }
    listele();
}

QString TDosyaYonetimi::KaydetmeEngeli() const
{
    return fVeriler.KaydetmeEngeli();
}

bool TDosyaYonetimi::Kaydet(const QUuid &GUID)
{
    QString hata;
    const int sira = OdaktakiSira();
    const bool tamam = fVeriler.Kaydet(GUID, &hata);
    listele();
    SatiriSec(sira);
    if (!tamam)
        uyar(hata);
    return tamam;
}

int TDosyaYonetimi::DosyalariEkle(const QStringList &Yollar)
{
    const int n = fVeriler.Ekle(Yollar);
    if (n > 0) {
        listele();
        SatiriSec(fVeriler.Count() - 1);
        Q_EMIT Degisti();
    }
    return n;
}

void TDosyaYonetimi::Ekle()
{
    QFileDialog d(this, u"Dosya Ekle"_s);
    d.setObjectName(u"DosyaEkle"_s);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFiles);
    // No filter for programs: a program is no document to offer.
    d.setNameFilters({u"Tüm Dosyalar (*)"_s, u"Microsoft Office Dosyaları (*.xls *.xlsx *.doc *.docx *.ppt *.pptx)"_s,
                      u"Resim Dosyaları (*.jpg *.jpeg *.gif *.png *.bmp *.ico *.tif *.wmf *.emf)"_s,
                      u"Acrobat Reader (PDF) (*.pdf)"_s, u"Metin Dosyaları (*.txt *.csv)"_s});
    if (ModalGoster(&d) != QDialog::Accepted)
        return;
    DosyalariEkle(d.selectedFiles());
}

void TDosyaYonetimi::Sil()
{
    const int sira = OdaktakiSira();
    if (sira < 0)
        return;
    fVeriler.Sil(sira);
    listele();
    SatiriSec(std::min(sira, fVeriler.Count() - 1));
    Q_EMIT Degisti();
}

void TDosyaYonetimi::Bul()
{
    edBul->setVisible(!edBul->isVisible());
    if (edBul->isVisible())
        edBul->setFocus();
    else
        edBul->clear();
}

void TDosyaYonetimi::SeciliyiAc()
{
    const int sira = OdaktakiSira();
    if (sira < 0)
        return;
    QString hata;
    QString yol;
    try {
        yol = fVeriler.AcilacakDosya(sira, &hata);
    } catch (const TVeritabaniHatasi &e) {
        hata = e.Mesaj();
    }
    if (yol.isEmpty()) {
        if (!hata.isEmpty())
            uyar(hata);
        return;
    }
    BelgeDosyasiniAc(yol, fVeriler.Satirlar().at(sira).Ad());
}

void TDosyaYonetimi::FarkliKaydet()
{
    const int sira = OdaktakiSira();
    if (sira < 0)
        return;
    const TEkDosya &d = fVeriler.Satirlar().at(sira);
    QFileDialog f(this, u"Farklı Kaydet"_s);
    f.setObjectName(u"FarkliKaydet"_s);
    f.setAcceptMode(QFileDialog::AcceptSave);
    f.setNameFilter(u"Tüm Dosyalar (*)"_s);
    f.setDefaultSuffix(d.Uzanti);
    f.selectFile(GuvenliDosyaAdi(d.DosyaAdi));
    if (ModalGoster(&f) != QDialog::Accepted || f.selectedFiles().isEmpty())
        return;
    QString hata;
    try {
        if (!fVeriler.FarkliKaydet(sira, f.selectedFiles().constFirst(), &hata))
            kayitEdilemedi(hata);
    } catch (const TVeritabaniHatasi &e) {
        kayitEdilemedi(e.Mesaj());
    }
}

int TDosyaYonetimi::OdaktakiSira() const
{
    QTreeWidgetItem *o = grDosyalar->currentItem();
    return o ? grDosyalar->indexOfTopLevelItem(o) : -1;
}

void TDosyaYonetimi::SatiriSec(int Sira)
{
    grDosyalar->setCurrentItem(Sira >= 0 ? grDosyalar->topLevelItem(Sira) : nullptr);
    dugmeleriGuncelle();
}

void TDosyaYonetimi::listele()
{
    grDosyalar->clear();
    QFileIconProvider simgeler;
    QMimeDatabase turler;
    for (const TEkDosya &d : fVeriler.Satirlar()) {
        auto *o = new QTreeWidgetItem(grDosyalar);
        o->setText(sDosyaAdi, d.Ad());
        o->setToolTip(sDosyaAdi, d.DosyaAdi);
        o->setText(sBoyut, DosyaBoyutuMetni(d.Boyut));
        o->setTextAlignment(sBoyut, Qt::AlignRight | Qt::AlignVCenter);
        o->setText(sEklemeTarihi, QLocale().toString(d.EklemeTarihi.date(), QLocale::ShortFormat));
        // the type by the name alone: a stored file is not on the disk
        const QMimeType tur = turler.mimeTypeForFile(d.Ad(), QMimeDatabase::MatchExtension);
        o->setText(sDosyaTuru, tur.isDefault() ? d.Uzanti : tur.comment());
        o->setIcon(sDosyaTuru, QIcon::fromTheme(tur.iconName(), simgeler.icon(QFileIconProvider::File)));
    }
    for (int i = 0; i < grDosyalar->columnCount(); ++i)
        grDosyalar->resizeColumnToContents(i);
    lblAdet->setText(u"%1 Adet"_s.arg(fVeriler.Count()));
    dugmeleriGuncelle();
}

void TDosyaYonetimi::dugmeleriGuncelle()
{
    const bool satir = grDosyalar->currentItem() != nullptr;
    btnAc->setVisible(satir);
    btnSil->setVisible(satir);
    btnFarkliKaydet->setVisible(satir);
}

void TDosyaYonetimi::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TDosyaYonetimi::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TDosyaYonetimi::dropEvent(QDropEvent *event)
{
    QStringList yollar;
    BirakilanDosyalariAl(event->mimeData()->urls(), yollar, false);
    QStringList dosyalar;
    for (const QString &y : std::as_const(yollar))
        if (QFileInfo(y).isFile())
            dosyalar << y;
    if (!dosyalar.isEmpty()) {
        DosyalariEkle(dosyalar);
        event->acceptProposedAction();
    }
}

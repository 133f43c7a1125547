#include "firms/FirmaListesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "firms/FirmaModulleri.h"
#include "firms/Servisler.h"
#include "firms/YeniFirma.h"
#include "firms/YeniYil.h"
#include "framework/AnaPencere.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "ui_FirmaListesi.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

enum TRol { rolFirmaKodu = Qt::UserRole + 1, rolYil, rolSubeKodu, rolSubeTamAdi, rolListeAdi, rolArama };

// Searches the folded text of a row's code, name and branch.
class TFirmaSuzgeci : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void AramaAta(const QString &Metin)
    {
        fArama = TurkceKucukHarfeCevir(Metin.trimmed());
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int satir, const QModelIndex &ust) const override
    {
        if (fArama.isEmpty())
            return true;
        const QModelIndex i = sourceModel()->index(satir, 0, ust);
        return i.data(rolArama).toString().contains(fArama);
    }

private:
    QString fArama;
};

QPointer<TFirmaListesi_Sanal> tekFirmaListesi;

} // namespace

TFirmaListesi_Sanal::TFirmaListesi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui::TFirmaListesi_Sanal)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("FirmaListesi_Sanal"));
    fModel = new QStandardItemModel(0, 3, this);
    fModel->setHorizontalHeaderLabels(
        {QStringLiteral("Firma Kodu"), QStringLiteral("Firma Adı"), QStringLiteral("Şube")});
    auto *suzgec = new TFirmaSuzgeci(this);
    fSuzgec = suzgec;
    fSuzgec->setSourceModel(fModel);
    ui->gridFirmalar->setModel(fSuzgec);
    connect(ui->edAra_GY, &QLineEdit::textChanged, this, [this, suzgec](const QString &metin) {
        suzgec->AramaAta(metin);
        if (!ui->gridFirmalar->currentIndex().isValid() && fSuzgec->rowCount() > 0)
            ui->gridFirmalar->setCurrentIndex(fSuzgec->index(0, 0));
    });
    connect(ui->cbYil, &QComboBox::activated, this, [this](int) {
        fYil = ui->cbYil->currentData().toInt();
        listeyiDoldur();
    });
    connect(ui->gridFirmalar, &QAbstractItemView::doubleClicked, this, [this] {
        if (!OdakliSatir().FirmaKodu.isEmpty())
            accept();
    });
    connect(ui->dugmeler, &QDialogButtonBox::accepted, this, [this] {
        if (!OdakliSatir().FirmaKodu.isEmpty())
            accept();
    });
    connect(ui->dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The search text's name keeps the program's Enter from moving on to the list, which made a firm take two.
    ui->edAra_GY->installEventFilter(this);
    ui->gridFirmalar->installEventFilter(this);
    seciliSatirRenkleriniAta();
    QPushButton *yazdir = ui->dugmeler->addButton(QStringLiteral("Yazdır"), QDialogButtonBox::ActionRole);
    yazdir->setObjectName(QStringLiteral("btnYazdir"));
    connect(yazdir, &QPushButton::clicked, this, [this] { done(YazdirSonucu); });
    QPushButton *yeni = ui->dugmeler->addButton(QStringLiteral("Yeni Firma"), QDialogButtonBox::ActionRole);
    yeni->setObjectName(QStringLiteral("btnYeniFirma"));
    connect(yeni, &QPushButton::clicked, this, [this] { done(YeniFirmaSonucu); });
}

TFirmaListesi_Sanal::~TFirmaListesi_Sanal() = default;

void TFirmaListesi_Sanal::seciliSatirRenkleriniAta()
{
    // The search box holds the focus while the user picks, so the list is seldom the active view: its selected
    // row takes the palette's highlight colours in either state instead of the dim ones of an inactive view.
    QPalette p = ui->gridFirmalar->palette();
    const QPalette uygulama = QApplication::palette();
    bool degisti = false;
    for (QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
        for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive})
            if (p.color(grup, rol) != uygulama.color(QPalette::Active, rol)) {
                p.setColor(grup, rol, uygulama.color(QPalette::Active, rol));
                degisti = true;
            }
    // setting the palette sends a palette change again: only a real change is set
    if (degisti)
        ui->gridFirmalar->setPalette(p);
}

bool TFirmaListesi_Sanal::eventFilter(QObject *Nesne, QEvent *Olay)
{
    // a theme applied while the list lives gives its colours again
    if ((Olay->type() == QEvent::ApplicationPaletteChange || Olay->type() == QEvent::PaletteChange) &&
        Nesne == ui->gridFirmalar)
        seciliSatirRenkleriniAta();
    if (Olay->type() == QEvent::KeyPress && (Nesne == ui->edAra_GY || Nesne == ui->gridFirmalar)) {
        const int tus = static_cast<QKeyEvent *>(Olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (!OdakliSatir().FirmaKodu.isEmpty())
                accept();
            return true;
        }
    }
    return QDialog::eventFilter(Nesne, Olay);
}

void TFirmaListesi_Sanal::yillariDoldur(int Yil)
{
    ui->cbYil->clear();
    QList<int> yillar;
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT DISTINCT YIL FROM GNL_FIRMA_LISTESI ORDER BY YIL DESC");
    r.Execute();
    for (r.First(); !r.Eof(); r.Next())
        yillar << r.FieldByName("YIL").toInt();
    r.Close();
    if (!yillar.contains(Yil))
        yillar.prepend(Yil);
    for (int y : std::as_const(yillar))
        ui->cbYil->addItem(QString::number(y), y);
    ui->cbYil->setCurrentIndex(ui->cbYil->findData(Yil));
}

void TFirmaListesi_Sanal::listeyiDoldur()
{
    fModel->removeRows(0, fModel->rowCount());
    auto r = FirmaListesiSorgusu(fYil, ListeTipi);
    for (r->First(); !r->Eof(); r->Next()) {
        const QString kod = DegerdenMetin(r->FieldByName("FIRMA_KODU"));
        const QString subeFirma = DegerdenMetin(r->FieldByName("SUBE_FIRMA_KODU"));
        const QString firmaKodu = kod.isEmpty() ? subeFirma : kod;
        const QString ad = DegerdenMetin(r->FieldByName("LISTE_ADI"));
        const QString sube = DegerdenMetin(r->FieldByName("SUBE_KODU"));
        const QString subeAdi = DegerdenMetin(r->FieldByName("SUBE_ADI"));
        QList<QStandardItem *> satir{new QStandardItem(firmaKodu), new QStandardItem(ad),
                                     new QStandardItem(subeAdi.isEmpty() ? sube : subeAdi)};
        QStandardItem *ilk = satir.first();
        ilk->setData(firmaKodu, rolFirmaKodu);
        ilk->setData(fYil, rolYil);
        ilk->setData(sube, rolSubeKodu);
        ilk->setData(subeAdi, rolSubeTamAdi);
        ilk->setData(ad, rolListeAdi);
        ilk->setData(TurkceKucukHarfeCevir(firmaKodu + u' ' + ad + u' ' + sube + u' ' + subeAdi), rolArama);
        fModel->appendRow(satir);
    }
    r->Close();
    if (fSuzgec->rowCount() > 0)
        ui->gridFirmalar->setCurrentIndex(fSuzgec->index(0, 0));
}

void TFirmaListesi_Sanal::Hazirla(int Yil)
{
    fYil = Yil;
    listeyiDoldur();
}

bool TFirmaListesi_Sanal::Execute(const QString &Aranan)
{
    const int yil = Firma.Yil > 0 ? Firma.Yil : QDate::currentDate().year();
    yillariDoldur(yil);
    fYil = yil;
    ModulDegismesin = false;
    listeyiDoldur();
    ui->edAra_GY->setText(Aranan);
    if (!Firma.GercekKod.trimmed().isEmpty())
        FirmayaGit(Firma.GercekKod, Firma.SubeKodu);
    ui->edAra_GY->setFocus();
    const int sonuc = ModalGoster(this);
    if (sonuc == YazdirSonucu) {
        listeyiYazdir();
        return false;
    }
    if (sonuc == YeniFirmaSonucu) {
        if (const auto &yeniFirma = FirmaEkranlariServisleri().FirmaListesiYeniFirmaKancasi)
            yeniFirma();
        return false;
    }
    return sonuc == QDialog::Accepted && !OdakliSatir().FirmaKodu.isEmpty();
}

void TFirmaListesi_Sanal::listeyiYazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("Firma Seçim Listesi.fr3");
    istek.RaporAdi = QStringLiteral("Firma Seçim Listesi");
    istek.SonRaporuTemizle = true;
    istek.Grid = ui->gridFirmalar;
    RaporuYazdir(istek);
}

TFirmaListesi_Sanal::TSatir TFirmaListesi_Sanal::OdakliSatir() const
{
    TSatir s;
    const QModelIndex i = ui->gridFirmalar->currentIndex();
    if (!i.isValid())
        return s;
    const QModelIndex ilk = i.siblingAtColumn(0);
    s.FirmaKodu = ilk.data(rolFirmaKodu).toString();
    s.Yil = ilk.data(rolYil).toInt();
    s.SubeKodu = ilk.data(rolSubeKodu).toString();
    s.SubeTamAdi = ilk.data(rolSubeTamAdi).toString();
    s.ListeAdi = ilk.data(rolListeAdi).toString();
    return s;
}

bool TFirmaListesi_Sanal::FirmayaGit(const QString &FirmaKodu, const QString &SubeKodu)
{
    const QString sube = SubeKodu == QLatin1String("MERKEZ") ? QString() : SubeKodu;
    for (int i = 0; i < fSuzgec->rowCount(); ++i) {
        const QModelIndex x = fSuzgec->index(i, 0);
        if (x.data(rolFirmaKodu).toString() == FirmaKodu && x.data(rolSubeKodu).toString() == sube) {
            ui->gridFirmalar->setCurrentIndex(x);
            return true;
        }
    }
    return false;
}

bool TFirmaListesi_Sanal::SonrakiFirma(bool Sonraki)
{
    const int n = fSuzgec->rowCount();
    if (n == 0)
        return false;
    const QModelIndex i = ui->gridFirmalar->currentIndex();
    const int hedef = i.isValid() ? i.row() + (Sonraki ? 1 : -1) : 0;
    if (hedef < 0 || hedef >= n)
        return false;
    ui->gridFirmalar->setCurrentIndex(fSuzgec->index(hedef, 0));
    return true;
}

int TFirmaListesi_Sanal::SatirSayisi() const
{
    return fSuzgec->rowCount();
}

TFirmaListesi_Sanal *FirmaListesiFormunuAl()
{
    const auto &oturum = FirmaEkranlariServisleri().FirmaListesiOturumKancasi;
    if (!oturum || !oturum())
        return nullptr;
    if (!tekFirmaListesi)
        tekFirmaListesi = new TFirmaListesi_Sanal(UygulamaAnaFormu());
    return tekFirmaListesi;
}

void FirmaListesiSiniflariniKaydet()
{
    YeniFirmaSinifiniKaydet();
    FirmaModulleriSinifiniKaydet();
    YeniYilSinifiniKaydet();
}

#include "components/rapor/merkez/RaporMerkezi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporIfadesi.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/RaporTasarimlari.h"
#include "components/rapor/onizleme/TasarimDuzenleyici.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"Rapor Merkezi"_s;
const QString kPanoBasligi = u"RaporArsivi_RaporTasarimi"_s;

QString bolulu(const QString &klasor)
{
    return klasor.endsWith(u'/') ? klasor : klasor + u'/';
}

// The path check of the designs, relative to the archive root: a name may hold sub-folders, never leave it.
bool arsivYolu(const QString &klasor, const QString &ad, QString &yol, QString *hata)
{
    const QString kok = QDir::cleanPath(TRaporMerkezi::ArsivKlasoru());
    const QString goreli = QDir(kok).relativeFilePath(QDir::cleanPath(klasor));
    const QString tam = goreli.isEmpty() || goreli == u"."_s ? ad : goreli + u'/' + ad;
    return Rapor::TasarimYolu(kok, tam, true, yol, hata);
}

QString tasarimDosyasi(const QString &ad)
{
    // A dot in the name starts the extension that is replaced.
    const qsizetype nokta = ad.lastIndexOf(u'.');
    return (nokta >= 0 ? ad.left(nokta) : ad) + QLatin1String(Rapor::RaporTasarimUzantisi);
}

// A new archive starts with the designs the program ships, so that a first look finds a design to open and print;
// an archive that is there is the user's and is left as it is.
void arsiviHazirla()
{
    const QString kok = TRaporMerkezi::ArsivKlasoru();
    // The archive had a name without Turkish letters before; a user's archive under it moves to the shown name.
    const QString eski = QDir(Rapor::KullaniciVeriKlasoru()).filePath(u"Rapor Arsivi"_s);
    if (!QFileInfo::exists(kok) && QFileInfo(eski).isDir())
        QDir().rename(eski, kok);
    if (QFileInfo::exists(kok))
        return;
    QDir().mkpath(kok);
    const QString hazir = QDir(ProgramVeriKlasoru()).filePath(u"Rapor Arsivi"_s);
    QDirIterator it(hazir, {u"*"_s + QLatin1String(Rapor::RaporTasarimUzantisi)}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString kaynak = it.next();
        const QString hedef = QDir(kok).filePath(QDir(hazir).relativeFilePath(kaynak));
        QDir().mkpath(QFileInfo(hedef).absolutePath());
        // an installed copy is read-only; the user's is his to change
        if (QFile::copy(kaynak, hedef))
            QFile::setPermissions(hedef, QFile::permissions(hedef) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
}

const char *const kModuller[] = {"Büro Yönetimi", "Muhasebe",        "İşletme / S.Meslek", "Yazar Kasa",
                                 "Personel",      "Sabit Kıymetler", "Muhase Ücretleri",   "Vergi Takibi"};

} // namespace

// The tree shows the archive and its sub-folders only, not the other folders beside it.
class TArsivKlasorFiltresi : public QSortFilterProxyModel
{
public:
    TArsivKlasorFiltresi(const QString &Kok, QObject *parent) : QSortFilterProxyModel(parent), fKok(Kok) {}

protected:
    bool filterAcceptsRow(int satir, const QModelIndex &ust) const override
    {
        const auto *m = static_cast<const QFileSystemModel *>(sourceModel());
        const QString yol = QDir::cleanPath(m->filePath(m->index(satir, 0, ust)));
        return yol == fKok || yol.startsWith(fKok + u'/') || fKok.startsWith(bolulu(yol));
    }

private:
    QString fKok;
};

QString TRaporMerkezi::ArsivKlasoru()
{
    return QDir(Rapor::KullaniciVeriKlasoru()).filePath(u"Rapor Arşivi"_s);
}

TRaporMerkezi::TRaporMerkezi(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"RaporMerkezi"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, kBaslik, u"RaporMerkezi"_s);

    arsiviHazirla();
    auto *duzen = new QHBoxLayout(this);
    auto *bolme = new QSplitter(this);
    duzen->addWidget(bolme);

    // Folders.
    auto *klasorler = new QGroupBox(u"KLASÖRLER"_s, bolme);
    auto *kd = new QVBoxLayout(klasorler);
    mdKlasorler = new QFileSystemModel(this);
    mdKlasorler->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    mdKlasorler->setReadOnly(true);
    mdKlasorler->setRootPath(QFileInfo(ArsivKlasoru()).absolutePath());
    fKlasorFiltresi = new TArsivKlasorFiltresi(QDir::cleanPath(ArsivKlasoru()), this);
    fKlasorFiltresi->setSourceModel(mdKlasorler);
    KlasorAgaci_GY = new QTreeView(klasorler);
    KlasorAgaci_GY->setObjectName(u"KlasorAgaci_GY"_s);
    KlasorAgaci_GY->setModel(fKlasorFiltresi);
    KlasorAgaci_GY->setRootIndex(
        fKlasorFiltresi->mapFromSource(mdKlasorler->index(QFileInfo(ArsivKlasoru()).absolutePath())));
    for (int i = 1; i < mdKlasorler->columnCount(); ++i)
        KlasorAgaci_GY->hideColumn(i);
    KlasorAgaci_GY->setHeaderHidden(true);
    KlasorAgaci_GY->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KlasorAgaci_GY->setDragEnabled(false);
    kd->addWidget(KlasorAgaci_GY);
    auto *kdug = new QHBoxLayout;
    btnKlasorEkle = new QPushButton(u"Ekle"_s, klasorler);
    btnKlasorAdiDegistir = new QPushButton(u"Adını Değiştir"_s, klasorler);
    btnKlasorSil = new QPushButton(u"Sil"_s, klasorler);
    for (QPushButton *d : {btnKlasorEkle, btnKlasorAdiDegistir, btnKlasorSil})
        kdug->addWidget(d);
    kd->addLayout(kdug);

    // Reports.
    auto *raporlar = new QGroupBox(u"RAPORLAR"_s, bolme);
    auto *rd = new QVBoxLayout(raporlar);
    grListe = new QTableWidget(0, 3, raporlar);
    grListe->setObjectName(u"grListe"_s);
    grListe->setHorizontalHeaderLabels({u"Rapor Adı"_s, u"Klasör"_s, u"Dosya Adı"_s});
    grListe->setColumnHidden(sGercekDosyaAdi, true);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->horizontalHeader()->setSectionResizeMode(sRaporAdi, QHeaderView::Stretch);
    grListe->verticalHeader()->hide();
    rd->addWidget(grListe);
    auto *rdug = new QGridLayout;
    btnRaporEkle = new QPushButton(u"Ekle"_s, raporlar);
    btnRaporDuzenle = new QPushButton(u"Düzenle"_s, raporlar);
    btnRaporSil = new QPushButton(u"Sil"_s, raporlar);
    btnRaporAdiDegistir = new QPushButton(u"Adını Değiştir"_s, raporlar);
    btnRaporKopyala = new QPushButton(u"Kopyala"_s, raporlar);
    btnRaporYapistir = new QPushButton(u"Yapıştır"_s, raporlar);
    int sira = 0;
    for (QPushButton *d :
         {btnRaporEkle, btnRaporDuzenle, btnRaporSil, btnRaporAdiDegistir, btnRaporKopyala, btnRaporYapistir}) {
        rdug->addWidget(d, sira / 3, sira % 3);
        ++sira;
    }
    rd->addLayout(rdug);

    // Print options.
    auto *sag = new QWidget(bolme);
    auto *sd = new QVBoxLayout(sag);
    auto *secenekler = new QGroupBox(u"YAZDIRMA SEÇENEKLERİ"_s, sag);
    auto *yd = new QVBoxLayout(secenekler);
    cxRadioButton1 = new QRadioButton(u"Çalışılan Firma"_s, secenekler);
    cxRadioButton2 = new QRadioButton(u"Birden Çok Firma"_s, secenekler);
    cxRadioButton1->setChecked(true);
    yd->addWidget(cxRadioButton1);
    yd->addWidget(cxRadioButton2);
    sd->addWidget(secenekler);
    lyFirmaListesi = new QGroupBox(u"FİRMA LİSTESİ"_s, sag);
    auto *fd = new QVBoxLayout(lyFirmaListesi);
    auto *yil = new QHBoxLayout;
    yil->addWidget(new QLabel(u"Çalışma Yılı :"_s, lyFirmaListesi));
    AcilirListe1 = new QComboBox(lyFirmaListesi);
    yil->addWidget(AcilirListe1);
    yil->addWidget(new QLabel(u"Modül :"_s, lyFirmaListesi));
    ModulSec = new QComboBox(lyFirmaListesi);
    for (const char *m : kModuller)
        ModulSec->addItem(QString::fromUtf8(m));
    yil->addWidget(ModulSec);
    fd->addLayout(yil);
    FirmaSecimi = new QTreeWidget(lyFirmaListesi);
    FirmaSecimi->setObjectName(u"FirmaSecimi"_s);
    FirmaSecimi->setHeaderLabels({u"KOD"_s, u"FİRMA LİSTESİ"_s});
    FirmaSecimi->setRootIsDecorated(false);
    FirmaSecimi->setContextMenuPolicy(Qt::CustomContextMenu);
    fd->addWidget(FirmaSecimi);
    lyFirmaListesi->setVisible(false);
    sd->addWidget(lyFirmaListesi);
    sd->addStretch();
    bolme->setStretchFactor(1, 2);

    connect(KlasorAgaci_GY->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { RaporlariListele(); });
    connect(KlasorAgaci_GY, &QTreeView::collapsed, this, [this](const QModelIndex &i) {
        // The root folder stays open.
        if (i.parent() == KlasorAgaci_GY->rootIndex() && i.row() == 0)
            KlasorAgaci_GY->expand(i);
    });
    connect(grListe, &QTableWidget::currentCellChanged, this, [this] { odakDegisti(); });
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { VelnaForm1->Islemler()->Yazdir->Baslat(); });
    for (const QKeySequence &tus : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(tus, grListe, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, this,
                [this] { VelnaForm1->Islemler()->Yazdir->Baslat(); });
    for (QRadioButton *r : {cxRadioButton1, cxRadioButton2})
        connect(r, &QRadioButton::toggled, this, [this] { lyFirmaListesi->setVisible(cxRadioButton2->isChecked()); });
    connect(AcilirListe1, &QComboBox::currentIndexChanged, this, [this] { FirmaListesiniDoldur(); });
    connect(ModulSec, &QComboBox::currentIndexChanged, this, [this] { FirmaListesiniDoldur(); });
    connect(FirmaSecimi, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu menu(this);
        menu.addAction(u"Tümünü İşaretle"_s, this, [this] { TumunuIsaretle(true); });
        menu.addAction(u"Tüm İşareti Kaldır"_s, this, [this] { TumunuIsaretle(false); });
        menu.exec(FirmaSecimi->viewport()->mapToGlobal(p));
    });

    connect(btnRaporEkle, &QPushButton::clicked, this, [this] {
        QString ad;
        if (adSor(u"Rapor Ekle"_s, u"Rapor Adı "_s, u"Yeni Rapor"_s, ad))
            RaporEkle(ad);
    });
    connect(btnRaporDuzenle, &QPushButton::clicked, this, [this] { RaporuTasarla(); });
    connect(btnRaporSil, &QPushButton::clicked, this, [this] { RaporSil(); });
    connect(btnRaporAdiDegistir, &QPushButton::clicked, this, [this] {
        const QString dosya = OdaktakiRapor();
        QString ad;
        if (!dosya.isEmpty() &&
            adSor(u"Rapor Adını Değiştir"_s, u"Rapor Adı "_s, QFileInfo(dosya).completeBaseName(), ad))
            RaporAdiDegistir(ad);
    });
    connect(btnRaporKopyala, &QPushButton::clicked, this, [this] { RaporKopyala(); });
    connect(btnRaporYapistir, &QPushButton::clicked, this, [this] { RaporYapistir(); });
    connect(btnKlasorEkle, &QPushButton::clicked, this, [this] {
        QString ad;
        if (adSor(u"Klasör Ekle"_s, u"Klasör Adı "_s, QString(), ad))
            KlasorEkle(ad);
    });
    connect(btnKlasorAdiDegistir, &QPushButton::clicked, this, [this] {
        QString ad;
        if (adSor(u"Klasör Adını Değiştir"_s, u"Klasör Adı "_s, QFileInfo(SeciliKlasor()).fileName(), ad))
            KlasorAdiDegistir(ad);
    });
    connect(btnKlasorSil, &QPushButton::clicked, this, [this] { KlasorSil(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Yazdir->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal);
    is->Yazdir->OnGerceklestir = [this] { RaporYazdir(); };
    is->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(grListe); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { firmaDegisti(); };

    firmaDegisti();
    YillariDoldur();
    olusturuluyor = false;
    FirmaListesiniDoldur();
    RaporlariListele();
}

TRaporMerkezi::~TRaporMerkezi() = default;

void TRaporMerkezi::firmaDegisti()
{
    cxRadioButton1->setText(Firma.GercekKod + u" - "_s + Firma.ListeAdi);
}

void TRaporMerkezi::odakDegisti()
{
    const bool var = !OdaktakiRapor().isEmpty();
    for (QPushButton *d : {btnRaporDuzenle, btnRaporSil, btnRaporKopyala})
        d->setVisible(var);
}

bool TRaporMerkezi::adSor(const QString &Baslik, const QString &Etiket, const QString &Varsayilan, QString &Ad)
{
    QInputDialog d(this);
    d.setObjectName(u"AdSorusu"_s);
    d.setWindowTitle(Baslik);
    d.setLabelText(Etiket);
    d.setTextValue(Varsayilan);
    if (ModalGoster(&d) != QDialog::Accepted)
        return false;
    Ad = d.textValue();
    return true;
}

void TRaporMerkezi::uyar(const QString &Metin, const QString &Baslik)
{
    MesajKutusuGoster(Metin, Baslik.isEmpty() ? u"DİKKAT !"_s : Baslik, mrDikkat1, Dugmeler({dgTamam}));
}

QString TRaporMerkezi::SeciliKlasor() const
{
    const QModelIndex i = fKlasorFiltresi->mapToSource(KlasorAgaci_GY->currentIndex());
    const QString kok = QDir::cleanPath(ArsivKlasoru());
    const QString yol = i.isValid() ? QDir::cleanPath(mdKlasorler->filePath(i)) : QString();
    return yol.startsWith(kok + u'/') ? yol : kok;
}

bool TRaporMerkezi::KlasorSec(const QString &Klasor)
{
    const QModelIndex i = fKlasorFiltresi->mapFromSource(mdKlasorler->index(QDir::cleanPath(Klasor)));
    if (!i.isValid())
        return false;
    KlasorAgaci_GY->setCurrentIndex(i);
    RaporlariListele();
    return true;
}

void TRaporMerkezi::RaporlariListele()
{
    // A listing again (the folder watcher's as well) keeps the report in focus while it is listed.
    const QString odak = OdaktakiRapor();
    const QString klasor = SeciliKlasor();
    QDir().mkpath(klasor);
    const QString kok = bolulu(QDir::cleanPath(ArsivKlasoru()));
    grListe->setUpdatesEnabled(false);
    grListe->setRowCount(0);
    QDirIterator it(klasor, {u"*"_s + QLatin1String(Rapor::RaporTasarimUzantisi)}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const int satir = grListe->rowCount();
        grListe->insertRow(satir);
        QString alt = bolulu(fi.absolutePath());
        alt.replace(alt.indexOf(kok), kok.size(), QString());
        if (alt.endsWith(u'/'))
            alt.chop(1);
        grListe->setItem(satir, sRaporAdi, new QTableWidgetItem(fi.completeBaseName()));
        grListe->setItem(satir, sKlasor, new QTableWidgetItem(TurkceBuyukHarfeCevir(alt)));
        grListe->setItem(satir, sGercekDosyaAdi, new QTableWidgetItem(fi.absoluteFilePath()));
    }
    grListe->setColumnHidden(sKlasor, bolulu(klasor) != kok);
    for (int i = 0; !odak.isEmpty() && i < grListe->rowCount(); ++i)
        if (grListe->item(i, sGercekDosyaAdi)->text() == odak) {
            grListe->setCurrentCell(i, sRaporAdi);
            break;
        }
    grListe->setUpdatesEnabled(true);
    odakDegisti();
}

QString TRaporMerkezi::OdaktakiRapor() const
{
    const int satir = grListe->currentRow();
    const QTableWidgetItem *o = satir >= 0 ? grListe->item(satir, sGercekDosyaAdi) : nullptr;
    return o ? o->text() : QString();
}

bool TRaporMerkezi::RaporSec(const QString &RaporAdi)
{
    for (int i = 0; i < grListe->rowCount(); ++i)
        if (grListe->item(i, sRaporAdi)->text() == RaporAdi) {
            grListe->setCurrentCell(i, sRaporAdi);
            return true;
        }
    return false;
}

bool TRaporMerkezi::RaporEkle(const QString &Ad)
{
    const QString ad = Ad.trimmed();
    if (ad.isEmpty()) {
        uyar(u"Rapor adı boş olamaz."_s);
        return false;
    }
    QString yol, hata;
    if (!arsivYolu(SeciliKlasor(), tasarimDosyasi(ad), yol, &hata)) {
        uyar(hata);
        return false;
    }
    if (QFileInfo::exists(yol)) {
        uyar(u"Üzgünüm, Aynı rapor adı daha önceden kullanılmış. Farklı bir isim deneyin."_s);
        return false;
    }
    try {
        Rapor::TasarimKaydet(Rapor::TRaporTasarimi::Bos(), yol);
    } catch (const Rapor::TRaporTasarimHatasi &e) {
        uyar(e.Metin(), u"HATA"_s);
        return false;
    }
    RaporlariListele();
    RaporSec(QFileInfo(yol).completeBaseName());
    return true;
}

bool TRaporMerkezi::RaporSil()
{
    const QString dosya = OdaktakiRapor();
    if (dosya.isEmpty()) {
        uyar(u"Lütfen silmek istediğiniz dosyayı seçiniz."_s);
        return false;
    }
    const QString ad = QFileInfo(dosya).completeBaseName();
    if (MesajKutusuGoster(ad + u" isimli rapor silinecektir, onaylıyor musunuz ?"_s, u"RAPOR SİL"_s, mrSoru,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (!QFile::remove(dosya))
        return false;
    RaporlariListele();
    return true;
}

bool TRaporMerkezi::RaporAdiDegistir(const QString &YeniAd)
{
    const QString dosya = OdaktakiRapor();
    if (dosya.isEmpty())
        return false;
    QString yol, hata;
    if (!arsivYolu(QFileInfo(dosya).absolutePath(), tasarimDosyasi(YeniAd), yol, &hata)) {
        uyar(hata);
        return false;
    }
    if (QFileInfo::exists(yol)) {
        uyar(u"Aynı isimde farklı bir rapor mevcut. Lütfen farklı bir isim deneyiniz."_s);
        return false;
    }
    if (!QFile::rename(dosya, yol))
        return false;
    RaporlariListele();
    RaporSec(QFileInfo(yol).completeBaseName());
    return true;
}

void TRaporMerkezi::RaporKopyala()
{
    const QString dosya = OdaktakiRapor();
    if (!dosya.isEmpty())
        QApplication::clipboard()->setText(kPanoBasligi + u"\r\n"_s + dosya + u"\r\n"_s);
}

bool TRaporMerkezi::RaporYapistir()
{
    const QStringList satirlar = QApplication::clipboard()->text().split(u'\n');
    const auto satir = [&satirlar](int i) { return satirlar.value(i).remove(u'\r'); };
    if (satirlar.size() < 2 || satir(0) != kPanoBasligi) {
        uyar(u"Yapıştırılacak dosya bulunamadı. Lütfen öncelikle kopyalama işlemi yapınız."_s);
        return false;
    }
    // Only a design file of the archive is pasted: the clipboard may hold any text.
    const QString kaynakAdi = satir(1);
    const QString kok = QDir::cleanPath(ArsivKlasoru());
    QString kaynak, hata;
    const bool arsivde = QFileInfo(kaynakAdi).isAbsolute() &&
                         Rapor::TasarimYolu(kok, QDir(kok).relativeFilePath(kaynakAdi), true, kaynak, &hata) &&
                         kaynak.endsWith(QLatin1String(Rapor::RaporTasarimUzantisi), Qt::CaseInsensitive);
    if (!arsivde || !QFileInfo(kaynak).isFile()) {
        uyar(u"Kaynak dosya konumunda bulunamadı."_s, u"YAPIŞTIRMA BAŞARISIZ"_s);
        return false;
    }
    const QFileInfo kfi(kaynak);
    QString hedef;
    if (!arsivYolu(SeciliKlasor(), kfi.fileName(), hedef, &hata)) {
        uyar(hata, u"YAPIŞTIRMA BAŞARISIZ"_s);
        return false;
    }
    if (QFileInfo::exists(hedef)) {
        const QFileInfo h(hedef);
        hedef = h.absolutePath() + u'/' + h.completeBaseName() + u"_Kopya."_s + h.suffix();
        if (QFileInfo::exists(hedef)) {
            uyar(u"Hedef klasörde aynı isme sahip başka bir dosya mevcut."_s, u"YAPIŞTIRMA BAŞARISIZ"_s);
            return false;
        }
    }
    if (!QFile::copy(kaynak, hedef))
        return false;
    RaporlariListele();
    return true;
}

bool TRaporMerkezi::KlasorEkle(const QString &Ad)
{
    const QString ad = Ad.trimmed();
    if (ad.isEmpty()) {
        uyar(u"Klasör adı boş olamaz."_s);
        return false;
    }
    QString yol, hata;
    if (!arsivYolu(SeciliKlasor(), ad, yol, &hata)) {
        uyar(hata);
        return false;
    }
    if (QFileInfo::exists(yol)) {
        uyar(u"Üzgünüm, Aynı klasör adı daha önceden kullanılmış. Farklı bir isim deneyin."_s);
        return false;
    }
    if (!QDir().mkpath(yol))
        return false;
    KlasorAgaci_GY->expand(fKlasorFiltresi->mapFromSource(mdKlasorler->index(SeciliKlasor())));
    return true;
}

bool TRaporMerkezi::KlasorAdiDegistir(const QString &YeniAd)
{
    const QString klasor = SeciliKlasor();
    if (klasor == QDir::cleanPath(ArsivKlasoru()))
        return false;
    QString yol, hata;
    if (!arsivYolu(QFileInfo(klasor).absolutePath(), YeniAd, yol, &hata)) {
        // An empty name gives the parent folder, which exists.
        uyar(YeniAd.trimmed().isEmpty() ? u"Aynı isimde başka bir klasör var. Lütfen farklı bir isim deneyiniz."_s
                                        : hata);
        return false;
    }
    if (QFileInfo::exists(yol)) {
        uyar(u"Aynı isimde başka bir klasör var. Lütfen farklı bir isim deneyiniz."_s);
        return false;
    }
    if (!QDir().rename(klasor, yol))
        return false;
    KlasorSec(yol);
    return true;
}

bool TRaporMerkezi::KlasorSil()
{
    const QString klasor = SeciliKlasor();
    if (klasor == QDir::cleanPath(ArsivKlasoru()))
        return false;
    if (!QDir(klasor).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
        uyar(u"Öncelikle alt klasörlerini silmelisiniz."_s, u"Silme Başarısız"_s);
        return false;
    }
    RaporlariListele();
    if (grListe->rowCount() > 0) {
        uyar(u"Rapor içeren klasörü silemezsiniz. Öncelikle içerdiği raporları siliniz."_s);
        return false;
    }
    if (MesajKutusuGoster(QFileInfo(klasor).fileName() + u" isimli Klasör silinecektir, onaylıyor musunuz ?"_s,
                          u"RAPOR SİL"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (!QDir().rmdir(klasor))
        return false;
    KlasorAgaci_GY->setCurrentIndex(QModelIndex());
    RaporlariListele();
    return true;
}

void TRaporMerkezi::RaporuTasarla()
{
    const QString dosya = OdaktakiRapor();
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (dosya.isEmpty() || !rapor)
        return;
    rapor->Clear();
    rapor->LoadFromFile(dosya);
    Veriler.DataSetleriBagla(*rapor);
    IslevleriBagla(*rapor);
    Rapor::TasarimDuzenle(*rapor, this);
}

void TRaporMerkezi::YillariDoldur()
{
    const QSignalBlocker b(AcilirListe1);
    AcilirListe1->clear();
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        return;
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT YIL FROM GNL_FIRMA_LISTESI GROUP BY YIL ORDER BY YIL"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        AcilirListe1->addItem(s.Value(0).toString());
    const int i = AcilirListe1->findText(QString::number(Firma.Yil));
    AcilirListe1->setCurrentIndex(i >= 0 ? i : AcilirListe1->count() - 1);
}

void TRaporMerkezi::FirmaListesiniDoldur()
{
    if (olusturuluyor)
        return;
    FirmaSecimi->clear();
    const int yil = AcilirListe1->currentText().toInt();
    if (yil <= 0)
        return;
    const int modul = std::max(0, ModulSec->currentIndex());
    auto r = FirmaListesiSorgusu(yil, 0);
    for (r->First(); !r->Eof(); r->Next()) {
        const auto bayrak = [&r](const char *ad) { return MantiksalDegerOku(r->FieldByName(QString::fromLatin1(ad))); };
        bool ekle = true;
        switch (modul) {
        case 1:
            ekle = bayrak("MODUL_MUHASEBE");
            break;
        case 2:
            ekle = bayrak("MODUL_ISLETME") || bayrak("MODUL_SERBEST_MESLEK");
            break;
        case 3:
            ekle = bayrak("MODUL_YAZARKASA");
            break;
        case 4:
            ekle = bayrak("MODUL_PERSONEL");
            break;
        case 5:
            ekle = bayrak("MODUL_SABIT_KIYMET");
            break;
        case 7:
            ekle = bayrak("MODUL_VERGITAKIBI");
            break;
        default:
            break;
        }
        if (!ekle)
            continue;
        auto *o = new QTreeWidgetItem(FirmaSecimi, {DegerdenMetin(r->FieldByName(u"FIRMA_KODU"_s)),
                                                    DegerdenMetin(r->FieldByName(u"LISTE_ADI"_s))});
        o->setCheckState(0, Qt::Unchecked);
    }
    if (modul != 4)
        return;
    // Payroll: the branches still open in the period come below their firm (a row prints the firm of its code).
    QDate donemBasi(yil, 1, 1);
    if (yil == Firma.Yil && Firma.Ay > 0)
        donemBasi = QDate(yil, Firma.Ay, 1);
    for (int i = FirmaSecimi->topLevelItemCount() - 1; i >= 0; --i) {
        const QString kod = FirmaSecimi->topLevelItem(i)->text(0);
        VOZTablo t;
        SorguTablosuAc(t, u"PEL_SUBELER"_s, {u"SUBE_KODU"_s, u"SSK_ISI_TERK_TARIHI"_s}, {}, kod, yil);
        for (t.First(); !t.Eof(); t.Next()) {
            const QString sube = DegerdenMetin(t.FieldByName(u"SUBE_KODU"_s)).trimmed();
            QDate kapanis = t.FieldByName(u"SSK_ISI_TERK_TARIHI"_s).toDate();
            if (!kapanis.isValid() || kapanis == SifirTarih())
                kapanis = QDate(2070, 12, 31);
            if (kapanis < donemBasi)
                continue;
            auto *o = new QTreeWidgetItem({kod, u"    - "_s + (sube.isEmpty() ? u"MERKEZ"_s : sube)});
            o->setCheckState(0, Qt::Unchecked);
            FirmaSecimi->insertTopLevelItem(i + 1, o);
        }
    }
}

void TRaporMerkezi::TumunuIsaretle(bool Isaretli)
{
    for (int i = 0; i < FirmaSecimi->topLevelItemCount(); ++i)
        FirmaSecimi->topLevelItem(i)->setCheckState(0, Isaretli ? Qt::Checked : Qt::Unchecked);
}

void TRaporMerkezi::IslevleriBagla(Rapor::TfrxcxReport &Hedef)
{
    // The report object is the program's and may outlive the screen.
    const QPointer<TRaporMerkezi> ekran(this);
    Hedef.KullaniciIslevleri().Ekle(u"MuhHesapAdiBul"_s, 1, 1, [ekran](const QVariantList &a) {
        return QVariant(ekran ? ekran->MuhHesapAdiBul(Rapor::DegeriBicimle(a.at(0), {})) : QString());
    });
    Hedef.KullaniciIslevleri().Ekle(u"HesapKoduGirintisi"_s, 2, 2, [](const QVariantList &a) {
        return QVariant(TRaporMerkeziVerileri::HesapKoduGirintisi(Rapor::DegeriBicimle(a.at(0), {}),
                                                                  Rapor::DegeriBicimle(a.at(1), {})));
    });
}

bool TRaporMerkezi::RaporYazdir()
{
    const QString dosya = OdaktakiRapor();
    Rapor::TBaskiOnIzleme *onizleme = Rapor::BaskiOnIzleme();
    if (dosya.isEmpty() || !onizleme)
        return false;
    // The preview is the program's: what an earlier screen asked of it (its list, its design, its pages) goes.
    Rapor::TfrxcxReport *rapor = onizleme->KendiSayfalariIcinHazirla(QFileInfo(dosya).completeBaseName());
    if (!rapor->LoadFromFile(dosya))
        return false;
    Veriler.DataSetleriBagla(*rapor);
    IslevleriBagla(*rapor);
    onizleme->SabitDegiskenleriHazirla();
    const auto degiskenler = rapor->Degiskenler();
    // The end of the working month in the year printed.
    const auto donemSonu = [](int yil) {
        return QDate(yil, std::clamp(int(Firma.Ay), 1, 12), 1).addMonths(1).addDays(-1);
    };
    TIslem *islem = VelnaForm1->Islemler()->Yazdir;
    const bool islemle = islem->DevamEdiyor();
    // Every firm starts from the preview's fixed variables alone; a firm with nothing for the design gives no page.
    bool ilk = true;
    const auto firmaIcin = [&](const QString &kod, int yil) {
        rapor->DegiskenleriSil();
        for (const auto &[ad, deger] : degiskenler)
            rapor->Degisken(ad, deger);
        if (!Veriler.FirmaVerileriniHazirla(rapor->Tasarim(), kod, yil, donemSonu(yil)))
            return;
        rapor->PrepareReport(ilk);
        ilk = false;
    };
    rapor->Hazir().Temizle();
    int firmalar = 0;
    if (cxRadioButton1->isChecked()) {
        islem->setIlerlemeSayisi(1);
        islem->Ilerle(Firma.GercekKod + u" - "_s + Firma.ListeAdi);
        firmaIcin(Firma.GercekKod, Firma.Yil);
        firmalar = 1;
    } else {
        const int yil = AcilirListe1->currentText().toInt();
        islem->setIlerlemeSayisi(std::max(1, FirmaSecimi->topLevelItemCount() - 1));
        for (int i = 0; i < FirmaSecimi->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *o = FirmaSecimi->topLevelItem(i);
            if (o->checkState(0) != Qt::Checked)
                continue;
            // A cancel stops before the next firm; the pages made so far are shown.
            if (islemle && !islem->DevamEdiyor())
                break;
            islem->Ilerle(o->text(0) + u" - "_s + o->text(1));
            firmaIcin(o->text(0), yil);
            ++firmalar;
        }
    }
    if (firmalar > 0 && rapor->Hazir().Bos()) {
        // Nothing of the firms to show, and no design left for the preview to prepare again.
        rapor->Clear();
        uyar(firmalar == 1 ? u"Seçilen firmanın bu raporda gösterilecek bilgisi yok."_s
                           : u"Seçilen firmaların bu raporda gösterilecek bilgisi yok."_s);
    }
    onizleme->HazirSayfalariGoster();
    return !rapor->Hazir().Bos();
}

void RaporMerkeziniKaydet()
{
    FormSinifiKaydet(TRaporMerkezi::staticMetaObject, [](QWidget *sahip) { return new TRaporMerkezi(sahip); });
}

#include "office/belge/ekran/Belgelerim.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "common/araclar/DosyaAra.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "office/belge/BelgeArama.h"
#include "office/belge/ekran/DosyaYonetimi.h"
#include "office/belge/ekran/Servisler.h"
#include "ui_Belgelerim.h"

#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

struct TYeniBelgeProgrami
{
    const char *Anahtar;
    const char *Varsayilan;
};
const TYeniBelgeProgrami kProgramlar[] = {{"Word", "libreoffice --writer"},
                                          {"Excel", "libreoffice --calc"},
                                          {"PowerPoint", "libreoffice --impress"},
                                          {"Access", "libreoffice --base"}};

QString klasorMetni(QString k)
{
    k = QDir::cleanPath(k.trimmed());
    return k == u"."_s ? QString() : k;
}

} // namespace

TBelgelerim::TBelgelerim(QWidget *parent) : TPelorinForm(parent), fArama(std::make_unique<TDosyaAra>())
{
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"BELGELERİM"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Belgelerim"_s);

    Ui::TBelgelerim ui;
    ui.setupUi(this);
    setObjectName(u"Belgelerim"_s);
    aCalismaKlasoru = ui.aCalismaKlasoru;
    aGorunum = ui.aGorunum;
    btnWord = ui.btnWord;
    btnExcel = ui.btnExcel;
    btnPowerPoint = ui.btnPowerPoint;
    btnAccess = ui.btnAccess;
    edAra = ui.edAra;
    btnBaslat = ui.btnBaslat;
    btnIptal = ui.btnIptal;
    sayfalar = ui.sayfalar;
    KlasorAgaci = ui.KlasorAgaci;
    DosyaListesi = ui.DosyaListesi;
    lvSonuclar = ui.lvSonuclar;
    ui.ayirici->setStretchFactor(1, 1);
    lvSonuclar->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    mdKlasorler = new QFileSystemModel(this);
    mdKlasorler->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    mdDosyalar = new QFileSystemModel(this);
    mdDosyalar->setFilter(QDir::Files);
    KlasorAgaci->setModel(mdKlasorler);
    for (int i = 1; i < mdKlasorler->columnCount(); ++i)
        KlasorAgaci->hideColumn(i);
    DosyaListesi->setModel(mdDosyalar);

    connect(aCalismaKlasoru, &QComboBox::currentIndexChanged, this, &TBelgelerim::CalismaKlasoruUygula);
    connect(aGorunum, &QComboBox::currentIndexChanged, this, &TBelgelerim::GorunumUygula);
    connect(KlasorAgaci->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
        if (i.isValid())
            DosyaListesi->setRootIndex(mdDosyalar->setRootPath(mdKlasorler->filePath(i)));
    });
    connect(DosyaListesi, &QListView::activated, this,
            [this](const QModelIndex &i) { BelgeDosyasiniAc(mdDosyalar->filePath(i)); });
    connect(btnWord, &QPushButton::clicked, this, [this] { YeniBelge(0); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { YeniBelge(1); });
    connect(btnPowerPoint, &QPushButton::clicked, this, [this] { YeniBelge(2); });
    connect(btnAccess, &QPushButton::clicked, this, [this] { YeniBelge(3); });
    connect(btnBaslat, &QPushButton::clicked, this, &TBelgelerim::Ara);
    connect(edAra, &QLineEdit::returnPressed, this, [this] {
        if (!fArama->Ariyor())
            Ara();
    });
    connect(btnIptal, &QPushButton::clicked, this, &TBelgelerim::AramayiDurdur);
    connect(lvSonuclar, &QTreeWidget::itemActivated, this, &TBelgelerim::SonucuAc);
    connect(lvSonuclar, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (!lvSonuclar->currentItem())
            return;
        QMenu m(this);
        m.addAction(u"Aç"_s, this, &TBelgelerim::SonucuAc);
        m.addSeparator();
        m.addAction(u"Klasöre Git"_s, this, &TBelgelerim::KlasoreGit);
        m.exec(lvSonuclar->viewport()->mapToGlobal(p));
    });

    fArama->AltKlasorler = true;
    fArama->Basladi = [this] {
        sayfalar->setCurrentWidget(lvSonuclar);
        lvSonuclar->clear();
        btnBaslat->hide();
        btnIptal->show();
    };
    fArama->Dosya = [this](const QString &Klasor, const TDosyaListesiOgesi &Oge) {
        sonucEkle(Klasor, Oge.DosyaAdi, Oge.Boyut, Oge.Tarih);
    };
    fArama->Bitti = [this] {
        btnIptal->hide();
        btnBaslat->show();
        lvSonuclar->setFocus();
    };
    GorunumUygula(aGorunum->currentIndex());
    // The shown choice applies at once: the shared folder.
    CalismaKlasoruUygula();
}

TBelgelerim::~TBelgelerim()
{
    fArama->Bitir();
}

QString TBelgelerim::SeciliCalismaKlasoru() const
{
    const auto &s = BelgeServisleri();
    QString k;
    if (aCalismaKlasoru->currentIndex() == 1)
        k = s.KisiselBelgelerKlasoru ? s.KisiselBelgelerKlasoru() : QString();
    else
        k = s.OrtakBelgelerKlasoru ? s.OrtakBelgelerKlasoru() : QString();
    k = klasorMetni(k);
    return k.isEmpty() ? klasorMetni(BelgelerKlasoru()) : k;
}

void TBelgelerim::CalismaKlasoruUygula()
{
    const QString k = SeciliCalismaKlasoru();
    if (k == fKok)
        return;
    fKok = k;
    const QModelIndex kok = mdKlasorler->setRootPath(k);
    KlasorAgaci->setRootIndex(kok);
    DosyaListesi->setRootIndex(mdDosyalar->setRootPath(k));
    KlasorAgaci->setCurrentIndex(QModelIndex());
}

QString TBelgelerim::GecerliKlasor() const
{
    const QString k = mdDosyalar->rootPath();
    return k.isEmpty() ? fKok : k;
}

void TBelgelerim::KlasorSec(const QString &Klasor)
{
    const QModelIndex i = mdKlasorler->index(Klasor);
    if (i.isValid())
        KlasorAgaci->setCurrentIndex(i);
    DosyaListesi->setRootIndex(mdDosyalar->setRootPath(Klasor));
}

void TBelgelerim::GorunumUygula(int Gorunum)
{
    DosyaListesi->setViewMode(Gorunum == 0 ? QListView::IconMode : QListView::ListMode);
    DosyaListesi->setIconSize(Gorunum == 0 ? QSize(48, 48) : QSize(16, 16));
    DosyaListesi->setFlow(Gorunum == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    DosyaListesi->setWrapping(Gorunum != 3);
    lvSonuclar->setHeaderHidden(Gorunum != 3);
    lvSonuclar->setIconSize(Gorunum == 0 ? QSize(48, 48) : QSize(16, 16));
    for (int i = ssBoyut; i <= ssKonum; ++i)
        lvSonuclar->setColumnHidden(i, Gorunum != 3);
}

void TBelgelerim::Ara()
{
    const QStringList maskeler = AramaMaskeleri(edAra->text());
    if (maskeler.isEmpty() || fArama->Ariyor())
        return;
    fArama->DosyaTuru = maskeler;
    fArama->BaslamaYeri = GecerliKlasor();
    fArama->Basla();
}

void TBelgelerim::AramayiDurdur()
{
    fArama->Bitir();
}

void TBelgelerim::sonucEkle(const QString &Klasor, const QString &DosyaAdi, qint64 Boyut, const QDateTime &Tarih)
{
    static QMimeDatabase turler;
    static QFileIconProvider simgeler;
    const QString konum = Klasor.endsWith(u'/') ? Klasor : Klasor + u'/';
    const QFileInfo bilgi(konum + DosyaAdi);
    auto *o = new QTreeWidgetItem(lvSonuclar);
    o->setText(ssDosyaAdi, DosyaAdi);
    o->setText(ssBoyut, AramaBoyutuMetni(Boyut));
    o->setTextAlignment(ssBoyut, Qt::AlignRight | Qt::AlignVCenter);
    o->setText(ssDosyaTuru, turler.mimeTypeForFile(bilgi).comment());
    const QLocale yer;
    o->setText(ssDegistirmeTarihi, Tarih.time() == QTime(0, 0)
                                       ? yer.toString(Tarih.date(), QLocale::ShortFormat)
                                       : yer.toString(Tarih.date(), QLocale::ShortFormat) + u' ' +
                                             yer.toString(Tarih.time(), QLocale::LongFormat));
    o->setText(ssKonum, konum);
    o->setIcon(ssDosyaAdi, simgeler.icon(bilgi));
}

void TBelgelerim::SonucuAc()
{
    QTreeWidgetItem *o = lvSonuclar->currentItem();
    if (!o)
        return;
    QString konum = o->text(ssKonum);
    if (!konum.endsWith(u'/'))
        konum += u'/';
    BelgeDosyasiniAc(konum + o->text(ssDosyaAdi));
}

void TBelgelerim::KlasoreGit()
{
    if (QTreeWidgetItem *o = lvSonuclar->currentItem())
        DosyaAc(o->text(ssKonum));
}

QString TBelgelerim::YeniBelgeKomutu(int Tur)
{
    if (Tur < 0 || Tur > 3)
        return QString();
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
    ayarlar.beginGroup(u"Yeni Belge Programları"_s);
    const QString komut = ayarlar.value(QLatin1String(kProgramlar[Tur].Anahtar)).toString().trimmed();
    return komut.isEmpty() ? QLatin1String(kProgramlar[Tur].Varsayilan) : komut;
}

bool TBelgelerim::YeniBelge(int Tur)
{
    const QString komut = YeniBelgeKomutu(Tur);
    QStringList parcalar = QProcess::splitCommand(komut);
    const QString program = parcalar.isEmpty() ? QString() : parcalar.takeFirst();
    if (!program.isEmpty() && QProcess::startDetached(program, parcalar, GecerliKlasor()))
        return true;
    MesajKutusuGoster(u"\"%1\" programı başlatılamadı. Programın kurulu olduğunu ya da ayarlardaki komutu kontrol "
                      "ediniz."_s.arg(komut),
                      u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    return false;
}

void BelgelerimSinifiniKaydet()
{
    FormSinifiKaydet(TBelgelerim::staticMetaObject, [](QWidget *sahip) { return new TBelgelerim(sahip); });
}

void BelgelerimKlasorunuYenile()
{
    if (auto *b = qobject_cast<TBelgelerim *>(ProjeFormBul(&TBelgelerim::staticMetaObject, false)))
        b->CalismaKlasoruUygula();
}

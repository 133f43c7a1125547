#include "declarations/ekran/BeyanKitiEkrani.h"

#include "ui_BeyanKitiEkrani.h"

#include "authority/BeyanKitiIndirme.h"
#include "common/Bilgiler.h"
#include "common/ProgramKlasorleri.h"
#include "common/ag/HttpIstemcisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBeyanname_DosyalariGuncelle::TBeyanname_DosyalariGuncelle(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TBeyanname_DosyalariGuncelle>())
{
    ui->setupUi(this);
    setObjectName(u"Beyanname_DosyalariGuncelle"_s);
    setWindowTitle(u"BEYANNAME DOSYALARINI GÜNCELLE"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(windowTitle());
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(windowTitle());
    ui->grDosyalar->horizontalHeader()->setStretchLastSection(true);
    ui->lblVeriKlasoru->setText(u"Veri klasörü: "_s + QDir::toNativeSeparators(ProgramVeriKlasoru()));
    ui->edAdres_NM->setText(BeyanKitiAdresi());
    connect(ui->btnZipSec, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, windowTitle(), Kit(),
                                                       u"Zip dosyaları (*.zip *.ZIP);;Bütün dosyalar (*)"_s);
        if (!d.isEmpty())
            KitAta(d);
    });
    connect(ui->btnKlasorSec, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, windowTitle(), Kit());
        if (!d.isEmpty())
            KitAta(d);
    });
    connect(ui->btnGuncelle, &QPushButton::clicked, this, [this] { Guncelle(); });
    connect(ui->btnIndir, &QPushButton::clicked, this, [this] { InternettenAl(); });
}

TBeyanname_DosyalariGuncelle::~TBeyanname_DosyalariGuncelle() = default;

QString TBeyanname_DosyalariGuncelle::Kit() const
{
    return QDir::fromNativeSeparators(ui->edKit_NM->text().trimmed());
}

void TBeyanname_DosyalariGuncelle::KitAta(const QString &kit)
{
    ui->edKit_NM->setText(QDir::toNativeSeparators(kit));
}

bool TBeyanname_DosyalariGuncelle::Guncelle()
{
    if (Kit().isEmpty()) {
        MesajKutusuGoster(u"Önce idarenin e-beyanname dosyalarını (zip dosyası ya da klasör) seçiniz."_s, u"DİKKAT !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        ui->edKit_NM->setFocus();
        return false;
    }
    // the data folder is read again: a setting may have moved it since the screen opened
    const QString veri = ProgramVeriKlasoru();
    ui->lblVeriKlasoru->setText(u"Veri klasörü: "_s + QDir::toNativeSeparators(veri));
    fSonuc = BeyanKitiniAl(Kit(), veri);
    return sonucuGoster();
}

bool TBeyanname_DosyalariGuncelle::InternettenAl()
{
    const QString veri = ProgramVeriKlasoru();
    ui->lblVeriKlasoru->setText(u"Veri klasörü: "_s + QDir::toNativeSeparators(veri));
    const QString adres = ui->edAdres_NM->text().trimmed();
    std::unique_ptr<THttpIstemcisi> istemci(HttpIstemcisiOlustur(u"UTF-8"_s));
    {
        TBeklemeMesaji bekleme(u"Beyanname kiti indiriliyor..."_s);
        fSonuc = BeyanKitiniIndir(QUrl(adres), veri, *istemci);
    }
    // the address a kit came from is offered the next time
    if (fSonuc.Alindi)
        BeyanKitiAdresiAta(adres);
    return sonucuGoster();
}

bool TBeyanname_DosyalariGuncelle::sonucuGoster()
{
    listele();
    if (!fSonuc.Alindi) {
        ui->lblSonuc->setText(fSonuc.Hata);
        MesajKutusuGoster(fSonuc.Hata, u"HATA"_s, mrProblem, Dugmeler({dgTamam}));
        return false;
    }
    QString metin = u"%1 dosya veri klasörüne alındı."_s.arg(fSonuc.Dosyalar.size());
    if (!fSonuc.YedekKlasoru.isEmpty())
        metin += u" Önceki dosyalar \"%1\" klasöründe saklandı."_s.arg(QDir::toNativeSeparators(fSonuc.YedekKlasoru));
    ui->lblSonuc->setText(metin);
    MesajKutusuGoster(metin, u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

void TBeyanname_DosyalariGuncelle::listele()
{
    QTableWidget *t = ui->grDosyalar;
    t->setRowCount(int(fSonuc.Dosyalar.size()));
    for (int r = 0; r < fSonuc.Dosyalar.size(); ++r) {
        const TKitDosyasi &d = fSonuc.Dosyalar.at(r);
        const QString hucreler[] = {d.Klasor, d.Ad, KitDosyaTuruAdi(d.Tur), d.Surum.isEmpty() ? u"-"_s : d.Surum,
                                    d.Degisti ? u"Güncellendi"_s : u"Yeni"_s};
        for (int s = 0; s < int(std::size(hucreler)); ++s)
            t->setItem(r, s, new QTableWidgetItem(hucreler[s]));
    }
    // an empty list keeps the columns as the layout gives them, so its heads stay readable
    if (t->rowCount() > 0)
        t->resizeColumnsToContents();
}

void BeyanKitiEkraniniKaydet()
{
    FormSinifiKaydet(TBeyanname_DosyalariGuncelle::staticMetaObject,
                     [](QWidget *s) { return new TBeyanname_DosyalariGuncelle(s); });
}

#include "assets/ekran/SabitKiymetGrupDialoglari.h"
#include "ui_SabitKiymetGrubuDuzenle.h"
#include "ui_SabitKiymetGrupDialoglari.h"

#include "assets/SabitKiymetGruplari.h"
#include "common/Cevirmeler_Harf.h"
#include "database/CalismaBaglami.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QPointer<TSabSabitKiymetGuruplari_Sanal> gListe;
QPointer<TSabSabitKiymetGrubuDuzenle_Sanal> gDuzenle;

} // namespace

TSabSabitKiymetGuruplari_Sanal *SabitKiymetGuruplariFormu()
{
    if (!gListe)
        gListe = new TSabSabitKiymetGuruplari_Sanal(QApplication::activeWindow());
    return gListe;
}

TSabSabitKiymetGrubuDuzenle_Sanal *SabitKiymetGrubuDuzenleFormu()
{
    if (!gDuzenle)
        gDuzenle = new TSabSabitKiymetGrubuDuzenle_Sanal(QApplication::activeWindow());
    return gDuzenle;
}

TSabSabitKiymetGrubuDuzenle_Sanal::TSabSabitKiymetGrubuDuzenle_Sanal(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TSabSabitKiymetGrubuDuzenle_Sanal>())
{
    ui->setupUi(this);
    connect(ui->btTamam, &QPushButton::clicked, this, [this] {
        if (GrupKaydet())
            accept();
    });
    connect(ui->btIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TSabSabitKiymetGrubuDuzenle_Sanal::~TSabSabitKiymetGrubuDuzenle_Sanal() = default;

bool TSabSabitKiymetGrubuDuzenle_Sanal::Execute(bool YeniGrup, const QString &MevcutKod)
{
    Yeni = YeniGrup;
    TSabitKiymetGrubu g;
    if (!Yeni && SabitKiymetGrubuOku(GecerliCalismaBaglami(), MevcutKod, g)) {
        setWindowTitle(u"Sabit Kıymet Grubu Düzenle"_s);
        GrupKodu = g.Kod;
        GrupAdi = g.Ad;
        ui->edGrupKodu->setEnabled(false);
    } else {
        Yeni = true;
        setWindowTitle(u"Yeni Sabit Kıymet Grubu"_s);
        GrupKodu.clear();
        GrupAdi.clear();
        ui->edGrupKodu->setEnabled(true);
    }
    ui->edGrupKodu->setText(GrupKodu);
    ui->edGrupAdi->setText(GrupAdi);
    ui->edGrupKodu->setFocus();
    return ModalGoster(this) == QDialog::Accepted;
}

bool TSabSabitKiymetGrubuDuzenle_Sanal::GrupKaydet()
{
    TSabitKiymetGrubu g{TurkceBuyukHarfeCevir(ui->edGrupKodu->text().trimmed()), ui->edGrupAdi->text().trimmed()};
    if (!g.Ad.isEmpty())
        g.Ad = TurkceBuyukHarfeCevir(g.Ad.left(1)) + g.Ad.mid(1);
    const QStringList red = SabitKiymetGrubuKaydet(GecerliCalismaBaglami(), g, Yeni);
    for (const QString &m : red)
        MesajKutusuGoster(m, u"KAYIT YAPILMADI !"_s, mrProblem, Dugmeler({dgTamam}));
    if (!red.isEmpty()) {
        ui->edGrupKodu->setFocus();
        return false;
    }
    GrupKodu = g.Kod;
    GrupAdi = g.Ad;
    return true;
}

TSabSabitKiymetGuruplari_Sanal::TSabSabitKiymetGuruplari_Sanal(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TSabSabitKiymetGuruplari_Sanal>())
{
    ui->setupUi(this);
    ui->grGruplar->setColumnCount(3);
    ui->grGruplar->setHorizontalHeaderLabels({u"Sabit Kıymet Grupları"_s, u"KOD"_s, u"AD"_s});
    ui->grGruplar->setColumnHidden(1, true);
    ui->grGruplar->setColumnHidden(2, true);
    ui->grGruplar->horizontalHeader()->setStretchLastSection(false);
    ui->grGruplar->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->grGruplar->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->grGruplar->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->grGruplar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->grGruplar->verticalHeader()->hide();
    connect(ui->btTamam, &QPushButton::clicked, this, [this] { Sec(); });
    connect(ui->grGruplar, &QTableWidget::cellDoubleClicked, this, [this] { Sec(); });
    connect(ui->btEkle, &QPushButton::clicked, this, [this] { Ekle(); });
    connect(ui->btDuzelt, &QPushButton::clicked, this, [this] { Duzelt(); });
    connect(ui->btSil, &QPushButton::clicked, this, [this] { Sil(); });
    connect(ui->btIptal, &QPushButton::clicked, this, [this] {
        GurupKodu.clear();
        reject();
    });
}

TSabSabitKiymetGuruplari_Sanal::~TSabSabitKiymetGuruplari_Sanal() = default;

void TSabSabitKiymetGuruplari_Sanal::Liste()
{
    ui->grGruplar->setRowCount(0);
    for (const TSabitKiymetGrubu &g : SabitKiymetGruplari(GecerliCalismaBaglami())) {
        const int r = ui->grGruplar->rowCount();
        ui->grGruplar->insertRow(r);
        ui->grGruplar->setItem(r, 0, new QTableWidgetItem(GrupGirintiliMetni(g)));
        ui->grGruplar->setItem(r, 1, new QTableWidgetItem(g.Kod));
        ui->grGruplar->setItem(r, 2, new QTableWidgetItem(g.Ad));
        if (g.Kod == GurupKodu)
            ui->grGruplar->setCurrentCell(r, 0);
    }
}

QString TSabSabitKiymetGuruplari_Sanal::OdaktakiKod() const
{
    const int r = ui->grGruplar->currentRow();
    return r >= 0 && ui->grGruplar->item(r, 1) ? ui->grGruplar->item(r, 1)->text() : QString();
}

bool TSabSabitKiymetGuruplari_Sanal::Execute(bool, const QString &GrpKodu)
{
    GurupKodu = GrpKodu.trimmed();
    Liste();
    return ModalGoster(this) == QDialog::Accepted;
}

bool TSabSabitKiymetGuruplari_Sanal::Sec()
{
    const QString kod = OdaktakiKod();
    if (kod.isEmpty())
        return false;
    if (!GrupSecilebilirMi(GecerliCalismaBaglami(), kod)) {
        MesajKutusuGoster(u"Sadece muavin hesap seviyesinde bir kod seçebilirsiniz"_s, u"DİKKAT"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    GurupKodu = kod;
    accept();
    return true;
}

void TSabSabitKiymetGuruplari_Sanal::Ekle()
{
    TSabSabitKiymetGrubuDuzenle_Sanal *d = SabitKiymetGrubuDuzenleFormu();
    if (d->Execute(true, QString())) {
        GurupKodu = d->GrupKodu;
        Liste();
    }
}

void TSabSabitKiymetGuruplari_Sanal::Duzelt()
{
    const QString kod = OdaktakiKod();
    if (kod.isEmpty())
        return;
    TSabSabitKiymetGrubuDuzenle_Sanal *d = SabitKiymetGrubuDuzenleFormu();
    if (d->Execute(false, kod)) {
        GurupKodu = d->GrupKodu;
        Liste();
    }
}

bool TSabSabitKiymetGuruplari_Sanal::Sil()
{
    const QString kod = OdaktakiKod();
    if (kod.isEmpty()) {
        MesajKutusuGoster(u"Listeden Silinecek kaydı seçiniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (const QString engel = GrupSilmeEngeli(b, kod); !engel.isEmpty()) {
        MesajKutusuGoster(engel, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (MesajKutusuGoster(u"\"%1\" kodlu sabit kıymet grubu silinecektir.\nDevam etmek istiyor musunuz ?"_s.arg(kod),
                          u"SİL"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (const QString hata = SabitKiymetGrubuSil(b, kod); !hata.isEmpty()) {
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    Liste();
    return true;
}

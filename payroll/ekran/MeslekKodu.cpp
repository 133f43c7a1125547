#include "payroll/ekran/MeslekKodu.h"

#include "common/Cevirmeler_Harf.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "records/kodlar/KodTablosu.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "ui_MeslekKodu.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {
QPointer<TSgkMeslekKoduSec_Sanal> gMeslekKoduSec;
} // namespace

bool MeslekSatiriniAyristir(const QString &satir, QString &kod, QString &ad)
{
    const qsizetype sekme = satir.left(qMax<qsizetype>(0, satir.size() - 1)).indexOf(u'\t');
    if (sekme < 0)
        return false;
    kod = satir.left(sekme).trimmed();
    ad = TurkceBuyukHarfeCevir(satir.mid(sekme + 1).trimmed());
    return !kod.isEmpty();
}

TSgkMeslekKoduSec_Sanal::TSgkMeslekKoduSec_Sanal(QWidget *sahip)
    : QDialog(sahip), ui(std::make_unique<Ui::TSgkMeslekKoduSec_Sanal>())
{
    ui->setupUi(this);
    gvListe = ui->gvListe, kod = ui->kod, ad = ui->ad;
    mdTamam = ui->mdTamam, mdIptal = ui->mdIptal, mdBul = ui->mdBul;
    gvListe->horizontalHeader()->setStretchLastSection(true);
    gvListe->verticalHeader()->hide();
    connect(kod, &QLineEdit::textEdited, this, &TSgkMeslekKoduSec_Sanal::kodChange);
    connect(ad, &QLineEdit::textEdited, this, [this] {
        // the name is typed in capitals
        const int imlec = ad->cursorPosition();
        ad->setText(TurkceBuyukHarfeCevir(ad->text()));
        ad->setCursorPosition(imlec);
        adChange();
    });
    connect(mdBul, &QPushButton::clicked, this, &TSgkMeslekKoduSec_Sanal::mdBulBasildi);
    connect(mdTamam, &QPushButton::clicked, this, &TSgkMeslekKoduSec_Sanal::mdTamamBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TSgkMeslekKoduSec_Sanal::mdIptalBasildi);
    connect(gvListe, &QTableWidget::cellDoubleClicked, this, &TSgkMeslekKoduSec_Sanal::mdTamamBasildi);
    connect(gvListe, &QTableWidget::cellActivated, this, &TSgkMeslekKoduSec_Sanal::mdTamamBasildi);
}

TSgkMeslekKoduSec_Sanal::~TSgkMeslekKoduSec_Sanal() = default;

TSgkMeslekKoduSec_Sanal *TSgkMeslekKoduSec_Sanal::MeslekKoduSecFormunuAl()
{
    if (!gMeslekKoduSec)
        gMeslekKoduSec = new TSgkMeslekKoduSec_Sanal();
    return gMeslekKoduSec;
}

void TSgkMeslekKoduSec_Sanal::ListeyiDoldur()
{
    gvListe->setRowCount(0);
    const QString yol = QDir(KaynaklarKlasoru()).filePath(u"cbMeslek.txt"_s);
    if (!QFileInfo::exists(yol)) {
        MesajKutusuGoster(u"Meslek kodları listesi bulunamadı: %1"_s.arg(QDir::toNativeSeparators(yol)),
                          u"MESLEK KODLARI"_s, mrProblem, Dugmeler({dgTamam}));
        return;
    }
    QStringList satirlar;
    try {
        satirlar = MetinDosyasiSatirlari(yol);
    } catch (const std::exception &) {
        MesajKutusuGoster(u"Meslek kodları listesi okunamadı: %1"_s.arg(QDir::toNativeSeparators(yol)),
                          u"MESLEK KODLARI"_s, mrProblem, Dugmeler({dgTamam}));
        return;
    }
    gvListe->setUpdatesEnabled(false);
    for (const QString &s : satirlar) {
        QString k, a;
        if (!MeslekSatiriniAyristir(s, k, a))
            continue;
        const int r = gvListe->rowCount();
        gvListe->insertRow(r);
        gvListe->setItem(r, 0, new QTableWidgetItem(k));
        gvListe->setItem(r, 1, new QTableWidgetItem(a));
    }
    gvListe->setUpdatesEnabled(true);
}

bool TSgkMeslekKoduSec_Sanal::Execute()
{
    MeslekKodu.clear();
    MeslekAdi.clear();
    fSecildi = false;
    ListeyiDoldur();
    kod->clear();
    ad->clear();
    ModalGoster(this);
    return fSecildi;
}

void TSgkMeslekKoduSec_Sanal::satiraGit(int satir)
{
    gvListe->setCurrentCell(satir, 0);
    gvListe->selectRow(satir);
}

void TSgkMeslekKoduSec_Sanal::kodChange()
{
    const QString aranan = TurkceBuyukHarfeCevir(kod->text());
    for (int r = 0; r < gvListe->rowCount(); ++r) {
        if (gvListe->isRowHidden(r))
            continue;
        if (aranan.isEmpty() || TurkceBuyukHarfeCevir(gvListe->item(r, 0)->text()).startsWith(aranan)) {
            satiraGit(r);
            return;
        }
    }
}

void TSgkMeslekKoduSec_Sanal::adChange()
{
    const QString aranan = TurkceBuyukHarfeCevir(ad->text());
    if (aranan.isEmpty())
        return;
    for (int r = 0; r < gvListe->rowCount(); ++r)
        if (!gvListe->isRowHidden(r) && gvListe->item(r, 1)->text().contains(aranan)) {
            satiraGit(r);
            return;
        }
}

void TSgkMeslekKoduSec_Sanal::mdBulBasildi()
{
    const QString aranan = TurkceBuyukHarfeCevir(ad->text().trimmed());
    int ilk = -1;
    for (int r = 0; r < gvListe->rowCount(); ++r) {
        const bool uyar = aranan.isEmpty() || gvListe->item(r, 1)->text().contains(aranan);
        gvListe->setRowHidden(r, !uyar);
        if (uyar && ilk < 0)
            ilk = r;
    }
    if (ilk >= 0)
        satiraGit(ilk);
    else
        gvListe->setCurrentCell(-1, -1);
    ad->setFocus();
}

void TSgkMeslekKoduSec_Sanal::mdTamamBasildi()
{
    const int r = gvListe->currentRow();
    if (r < 0 || gvListe->isRowHidden(r))
        return;
    MeslekKodu = gvListe->item(r, 0)->text();
    MeslekAdi = gvListe->item(r, 1)->text();
    fSecildi = true;
    accept();
}

void TSgkMeslekKoduSec_Sanal::mdIptalBasildi()
{
    fSecildi = false;
    QDialog::reject();
}

void TSgkMeslekKoduSec_Sanal::reject()
{
    mdIptalBasildi();
}

void TSgkMeslekKoduSec_Sanal::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    ad->setFocus();
}

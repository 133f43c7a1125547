#include "payroll/ekran/DonemSecimi.h"

#include "ui_DonemSecimi.h"
#include "ui_YeniDonem.h"

#include "common/Cevirmeler_Harf.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "payroll/Donemler.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// "01 OCAK  -  31 OCAK"
QString DonemYazisi(const QDate &bas, const QDate &bit)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return TurkceBuyukHarfeCevir(tr.toString(bas, u"dd MMMM"_s)) + u"  -  "_s +
           TurkceBuyukHarfeCevir(tr.toString(bit, u"dd MMMM"_s));
}

// Enter on the number field, swallowed.
class TEnterFiltresi : public QObject
{
public:
    TEnterFiltresi(QObject *sahip, std::function<void()> f) : QObject(sahip), fF(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                fF();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> fF;
};

QPointer<TSgkDonemSec_Sanal> gDonemSecimi;

} // namespace

// ---- YENİ DÖNEM ----

TYeniDonem_Sanal::TYeniDonem_Sanal(int yil, QWidget *sahip)
    : QDialog(sahip), ui(std::make_unique<Ui::TYeniDonem_Sanal>()), fYil(yil)
{
    ui->setupUi(this);
    DonemListesi = ui->DonemListesi;
    mdTamam = ui->mdTamam;
    mdIptal = ui->mdIptal;
    connect(mdTamam, &QPushButton::clicked, this, &TYeniDonem_Sanal::mdTamamBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TYeniDonem_Sanal::mdIptalBasildi);
}

TYeniDonem_Sanal::~TYeniDonem_Sanal() = default;

bool TYeniDonem_Sanal::Execute(int ay)
{
    DonemListesi->setCurrentIndex(ay < 1 ? 0 : std::min(ay, 12) - 1);
    Donem = QDate();
    return ModalGoster(this) == QDialog::Accepted && Donem.isValid();
}

void TYeniDonem_Sanal::mdTamamBasildi()
{
    // without a month the dialog stays open
    if (DonemListesi->currentIndex() < 0)
        return;
    Donem = QDate(fYil, DonemListesi->currentIndex() + 1, 1);
    accept();
}

void TYeniDonem_Sanal::mdIptalBasildi()
{
    Donem = QDate();
    reject();
}

// ---- DÖNEM ----

TSgkDonemSec_Sanal::TSgkDonemSec_Sanal(TCalismaBaglami baglam, QWidget *sahip)
    : QDialog(sahip), ui(std::make_unique<Ui::TSgkDonemSec_Sanal>()), fBaglam(std::move(baglam))
{
    ui->setupUi(this);
    grListe = ui->grListe;
    aSecim = ui->aSecim;
    ProgressBar1 = ui->ProgressBar1;
    mdTamam = ui->mdTamam;
    mdEkle = ui->mdEkle;
    mdSil = ui->mdSil;
    mdIptal = ui->mdIptal;
    ProgressBar1->hide();
    connect(mdTamam, &QPushButton::clicked, this, &TSgkDonemSec_Sanal::mdTamamBasildi);
    connect(mdEkle, &QPushButton::clicked, this, &TSgkDonemSec_Sanal::mdEkleBasildi);
    connect(mdSil, &QPushButton::clicked, this, &TSgkDonemSec_Sanal::mdSilBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TSgkDonemSec_Sanal::mdIptalBasildi);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { mdTamamBasildi(); });
    aSecim->installEventFilter(new TEnterFiltresi(this, [this] { aSecimOnaylandi(); }));
}

TSgkDonemSec_Sanal::~TSgkDonemSec_Sanal() = default;

TSgkDonemSec_Sanal *TSgkDonemSec_Sanal::Ornek(TCalismaBaglami baglam)
{
    if (!gDonemSecimi) {
        gDonemSecimi = new TSgkDonemSec_Sanal(std::move(baglam));
        gDonemSecimi->setAttribute(Qt::WA_DeleteOnClose, false);
    } else {
        gDonemSecimi->fBaglam = std::move(baglam);
    }
    return gDonemSecimi;
}

bool TSgkDonemSec_Sanal::Execute()
{
    Donem1 = Donem2 = QDate();
    ListeyiDoldur();
    ProgressBar1->hide();
    aSecim->setFocus();
    aSecim->selectAll();
    return ModalGoster(this) == QDialog::Accepted && Donem1.isValid();
}

void TSgkDonemSec_Sanal::ListeyiDoldur()
{
    grListe->setUpdatesEnabled(false);
    grListe->setRowCount(0);
    const QList<QDate> donemler = Bordro::YilinDonemleri(fBaglam, fBaglam.Yil);
    grListe->setRowCount(int(donemler.size()));
    for (int i = 0; i < donemler.size(); ++i) {
        const QDate bas = donemler[i];
        const QDate bit(bas.year(), bas.month(), bas.daysInMonth());
        auto *no = new QTableWidgetItem(QString::number(i + 1));
        grListe->setItem(i, 0, no);
        grListe->setItem(i, 1, new QTableWidgetItem(DonemYazisi(bas, bit)));
        auto *d1 = new QTableWidgetItem(bas.toString(u"dd.MM.yyyy"_s));
        d1->setData(Qt::UserRole, bas);
        grListe->setItem(i, 2, d1);
        auto *d2 = new QTableWidgetItem(bit.toString(u"dd.MM.yyyy"_s));
        d2->setData(Qt::UserRole, bit);
        grListe->setItem(i, 3, d2);
    }
    grListe->setUpdatesEnabled(true);
}

void TSgkDonemSec_Sanal::mdTamamBasildi()
{
    const int satir = grListe->currentRow();
    if (satir < 0 || !grListe->item(satir, 2))
        return;
    Donem1 = grListe->item(satir, 2)->data(Qt::UserRole).toDate();
    Donem2 = grListe->item(satir, 3)->data(Qt::UserRole).toDate();
    accept();
}

void TSgkDonemSec_Sanal::aSecimOnaylandi()
{
    aSecim->interpretText();
    const int n = aSecim->value();
    if (n < 1 || n > grListe->rowCount())
        return;
    grListe->setCurrentCell(n - 1, 0);
    mdTamamBasildi();
}

void TSgkDonemSec_Sanal::mdEkleBasildi()
{
    fIslemYapiliyor = true;
    DonemEkle();
    fIslemYapiliyor = false;
}

void TSgkDonemSec_Sanal::mdSilBasildi()
{
    DonemSil();
}

void TSgkDonemSec_Sanal::mdIptalBasildi()
{
    reject();
}

void TSgkDonemSec_Sanal::DonemEkle()
{
    TYeniDonem_Sanal yeni(fBaglam.Yil, this);
    if (!yeni.Execute(Bordro::OnerilenYeniAy(Bordro::YilinDonemleri(fBaglam, fBaglam.Yil))))
        return;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const Bordro::TDonemEklemeSonucu s = Bordro::DonemEkle(fBaglam, yeni.Donem, [this](int sira, int toplam) {
        ProgressBar1->setMaximum(toplam);
        ProgressBar1->setValue(sira);
        QCoreApplication::processEvents();
    });
    ProgressBar1->hide();
    using S = Bordro::TDonemEklemeSonucu;
    if (s.Durum == S::VarOlan)
        MesajKutusuGoster(u"Bu dönem daha önceden oluşturulmuş."_s, u"KAYIT YAPILMADI"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    else if (s.Durum == S::Mesgul)
        MesajKutusuGoster(u"Dönem listesine şu anda başka bir iş istasyonu yazıyor; dönem eklenmedi. Biraz sonra "
                          "yeniden deneyin."_s,
                          u"KAYIT YAPILMADI"_s, mrDikkat1, Dugmeler({dgTamam}));
    else if (s.Durum == S::Hata && s.HataliFirma.isEmpty())
        MesajKutusuGoster(u"Firmaların dönem bilgileri kaydedilemedi: %1\nAktarılan firmalar: yok"_s.arg(s.HataMesaji),
                          u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    else if (s.Durum == S::Hata)
        MesajKutusuGoster(u"\"%1\" firmasının dönem bilgileri aktarılamadı: %2\nAktarılan firmalar: %3"_s.arg(
                              s.HataliFirma, s.HataMesaji,
                              s.TamamlananFirmalar.isEmpty() ? u"yok"_s : s.TamamlananFirmalar.join(u", "_s)),
                          u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    if (s.AtlananUcretSatiri > 0)
        MesajKutusuGoster(u"%1 ücret satırı yazılamadığı için yeni döneme aktarılmadı."_s.arg(s.AtlananUcretSatiri),
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    ListeyiDoldur();
}

void TSgkDonemSec_Sanal::DonemSil()
{
    const int satir = grListe->currentRow();
    if (satir < 0 || !grListe->item(satir, 2))
        return;
    const QDate donem = grListe->item(satir, 2)->data(Qt::UserRole).toDate();
    if (!donem.isValid())
        return;
    if (MesajKutusuGoster(u"\"%1\" dönemine ait, tüm firmaların personel bilgileri silinecektir.\rDevam etmek "
                          "istiyor musunuz ?"_s.arg(grListe->item(satir, 2)->text()),
                          u"SİL"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    fIslemYapiliyor = true;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const Bordro::TDonemSilmeSonucu s = Bordro::DonemSil(fBaglam, donem, [this](int sira, int toplam) {
        ProgressBar1->setMaximum(toplam);
        ProgressBar1->setValue(sira);
        QCoreApplication::processEvents();
    });
    ProgressBar1->hide();
    fIslemYapiliyor = false;
    if (!s.Tamam()) {
        MesajKutusuGoster(u"\"%1\" firmasının dönem bilgileri silinemedi: %2\nSilinen firmalar: %3"_s.arg(
                              s.HataliFirma, s.HataMesaji,
                              s.TamamlananFirmalar.isEmpty() ? u"yok"_s : s.TamamlananFirmalar.join(u", "_s)),
                          u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        ListeyiDoldur();
        return;
    }
    grListe->removeRow(satir);
}

bool TSgkDonemSec_Sanal::kapanabilir()
{
    if (!fIslemYapiliyor)
        return true;
    MesajKutusuGoster(u"Bu işlem yapılırken beklemeniz gerekmektedir. Programı sonlandırırsanız tüm personel "
                      "verileriniz bozulacaktır."_s,
                      u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    return false;
}

void TSgkDonemSec_Sanal::closeEvent(QCloseEvent *e)
{
    if (!kapanabilir()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TSgkDonemSec_Sanal::reject()
{
    if (kapanabilir())
        QDialog::reject();
}

bool PersonelDonemiSec(TCalismaBaglami baglam, QDate &donem1, QDate &donem2)
{
    TSgkDonemSec_Sanal *f = TSgkDonemSec_Sanal::Ornek(std::move(baglam));
    if (!f->Execute())
        return false;
    donem1 = f->Donem1;
    donem2 = f->Donem2;
    return true;
}

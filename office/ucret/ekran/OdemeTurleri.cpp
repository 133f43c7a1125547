#include "office/ucret/ekran/OdemeTurleri.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/YardimVideosu.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_OdemeTurleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

using namespace OfisEkran;

namespace {

const char *const kAylar[12] = {"01. OCAK",    "02. ŞUBAT", "03. MART",   "04. NİSAN", "05. MAYIS",  "06. HAZİRAN",
                                "07. TEMMUZ", "08. AĞUSTOS", "09. EYLÜL", "10. EKİM",  "11. KASIM", "12. ARALIK"};

} // namespace

TOfis_OdemeTurleri_Listesi::TOfis_OdemeTurleri_Listesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Ofis_OdemeTurleri_Listesi"), QStringLiteral("ÖDEME TÜRLERİ"));
    Ui::TOfis_OdemeTurleri_Listesi ui;
    ui.setupUi(this);
    trKodlar = ui.trKodlar;
    lbBaslik = ui.lbBaslik;
    aOdemeAdi = ui.aOdemeAdi;
    aGelirTuru = ui.aGelirTuru;
    aMukellef = ui.aMukellef;
    grGenel = ui.grGenel;
    grMusteri = ui.grMusteri;
    QFont f = lbBaslik->font();
    f.setPointSize(14);
    lbBaslik->setFont(f);
    gridHazirla(grGenel);
    gridHazirla(grMusteri);
    connect(ui.btnOcak, &QPushButton::clicked, this, [this] { OcakDegeriniTumAylaraYaz(); });
    connect(trKodlar, &QTreeWidget::itemDoubleClicked, this, [this] { KodAc(); });
    connect(aMukellef, &QComboBox::currentIndexChanged, this, [this] { musteriDegisti(); });
    ui.grpMusteri->setEnabled(false);

    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->OnGerceklestir = [this] { YeniKod(); };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Duzenle->OnGerceklestir = [this] { KodAc(); };
    is->Sil->OnGerceklestir = [this] { KodSil(); };
    is->Hazirla->OnGerceklestir = [this] { AgaciYukle(); };
    OzelIslem(this, QStringLiteral("YeniAltOdemeTanimi"), QStringLiteral("Yeni Alt Ödeme Tanımı"),
              QStringLiteral("Diğer"), [this] { YeniAltKod(); });
    OzelIslem(this, QStringLiteral("OdemeListesiniYenile"), QStringLiteral("Ödeme Listesini Yenile"),
              QStringLiteral("Diğer"), [this] { AgaciYukle(); });
    oiVarsayilan = OzelIslem(this, QStringLiteral("VarsayilanTanimlariEkle"), QStringLiteral("Varsayılan Tanımları Ekle"),
                             QStringLiteral("Diğer"), [this] { VarsayilanlariEkle(); });
    YardimVideosuIslemi(this, "ayrOfisOdemeTurleriYardimVideosu");
    const auto ac = [this] {
        MusterileriDoldur(aMukellef, Firma.GercekKod, true);
        YeniKod();
        AgaciYukle();
    };
    VelnaForm1->OnCreate = ac;
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { YeniKod(); };
}

void TOfis_OdemeTurleri_Listesi::gridHazirla(QTableWidget *grid)
{
    grid->setColumnCount(1);
    grid->setRowCount(tsSatirSayisi);
    QStringList basliklar{QStringLiteral("Bağlantı"), QStringLiteral("Entegre Kodu"), QStringLiteral("Vade Günü")};
    for (const char *ay : kAylar)
        basliklar << QString::fromUtf8(ay);
    grid->setVerticalHeaderLabels(basliklar);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setMinimumWidth(120);
    // the link codes' texts, 0 (none) the empty first item
    auto *baglanti = new QComboBox(grid);
    baglanti->setObjectName(QStringLiteral("aBaglanti"));
    baglanti->addItem(QString());
    baglanti->addItems(BaglantiKoduMetinleri());
    grid->setCellWidget(tsBaglanti, 0, baglanti);
    // January left with a value fills the empty later months of the same grid
    connect(grid, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem *h) {
        if (h->row() != tsOcak)
            return;
        TOdemeTanimi t = tanimOku(grid);
        OcakDegeriniYay(t);
        const QSignalBlocker b(grid);
        for (int ay = 1; ay < 12; ++ay)
            HucreYaz(grid, tsOcak + ay, 0, TutarMetni(t.Sabit[size_t(ay)]), true);
    });
}

void TOfis_OdemeTurleri_Listesi::AgaciYukle()
{
    trKodlar->clear();
    try {
        fKodlar = OdemeKodlariniOku(Baglam());
    } catch (const std::exception &e) {
        Uyar(QStringLiteral("Ödeme türleri okunamadı : %1").arg(QString::fromUtf8(e.what())));
        fKodlar.clear();
    }
    QHash<qint32, QTreeWidgetItem *> anaKodlar;
    for (const TOdemeKodu &k : std::as_const(fKodlar))
        if (k.UstRefNo <= 0) {
            auto *d = new QTreeWidgetItem(trKodlar, {k.OdemeAdi});
            d->setData(0, Qt::UserRole, k.RefNo);
            anaKodlar.insert(k.RefNo, d);
        }
    for (const TOdemeKodu &k : std::as_const(fKodlar))
        if (k.UstRefNo > 0) {
            QTreeWidgetItem *ust = anaKodlar.value(k.UstRefNo);
            auto *d = ust ? new QTreeWidgetItem(ust, {k.OdemeAdi}) : new QTreeWidgetItem(trKodlar, {k.OdemeAdi});
            d->setData(0, Qt::UserRole, k.RefNo);
        }
    trKodlar->collapseAll();
    trKodlar->headerItem()->setText(0, QStringLiteral("Ödeme Tanımları - Ödeme Adı"));
    trKodlar->setStatusTip(QStringLiteral("%1 Adet ana kod mevcuttur").arg(fKodlar.size()));
    if (oiVarsayilan && oiVarsayilan->Aksiyon)
        oiVarsayilan->Aksiyon->setVisible(fKodlar.isEmpty());
}

qint32 TOfis_OdemeTurleri_Listesi::odakRefNo() const
{
    const QTreeWidgetItem *d = trKodlar->currentItem();
    return d ? d->data(0, Qt::UserRole).toInt() : 0;
}

void TOfis_OdemeTurleri_Listesi::tanimYaz(QTableWidget *grid, const std::optional<TOdemeTanimi> &tanim)
{
    const QSignalBlocker b(grid);
    const TOdemeTanimi t = tanim.value_or(TOdemeTanimi());
    if (auto *baglanti = qobject_cast<QComboBox *>(grid->cellWidget(tsBaglanti, 0)))
        baglanti->setCurrentIndex(t.BaglantiKodu >= 0 && t.BaglantiKodu <= 14 ? t.BaglantiKodu : 0);
    HucreYaz(grid, tsEntegreKodu, 0, t.EntegreKodu, true);
    HucreYaz(grid, tsVadeGunu, 0, QString::number(tanim ? t.VadeGunu : 1), true);
    for (int ay = 0; ay < 12; ++ay)
        HucreYaz(grid, tsOcak + ay, 0, TutarMetni(t.Sabit[size_t(ay)]), true);
}

TOdemeTanimi TOfis_OdemeTurleri_Listesi::tanimOku(const QTableWidget *grid) const
{
    const auto metin = [grid](int r) { return grid->item(r, 0) ? grid->item(r, 0)->text().trimmed() : QString(); };
    TOdemeTanimi t;
    if (const auto *baglanti = qobject_cast<const QComboBox *>(grid->cellWidget(tsBaglanti, 0)))
        t.BaglantiKodu = std::max(0, baglanti->currentIndex());
    t.EntegreKodu = metin(tsEntegreKodu);
    t.VadeGunu = qint16(metin(tsVadeGunu).toInt());
    for (int ay = 0; ay < 12; ++ay)
        t.Sabit[size_t(ay)] = TutarOku(metin(tsOcak + ay));
    return t;
}

void TOfis_OdemeTurleri_Listesi::YeniKod()
{
    UstRefNo = 0;
    RefNo = -1;
    aOdemeAdi->clear();
    aGelirTuru->setChecked(false);
    aGelirTuru->setEnabled(true);
    lbBaslik->setText(QStringLiteral("Yeni Ödeme Tanımı"));
    tanimYaz(grGenel, std::nullopt);
    tanimYaz(grMusteri, std::nullopt);
}

void TOfis_OdemeTurleri_Listesi::YeniAltKod()
{
    // a focused sub-code gives its main code: the new one is its sibling
    const qint32 odak = odakRefNo();
    qint32 ust = 0;
    QString ustAdi;
    for (const TOdemeKodu &k : std::as_const(fKodlar))
        if (k.RefNo == odak) {
            ust = k.UstRefNo > 0 ? k.UstRefNo : k.RefNo;
            if (k.UstRefNo > 0)
                for (const TOdemeKodu &a : std::as_const(fKodlar))
                    if (a.RefNo == k.UstRefNo)
                        ustAdi = a.OdemeAdi;
        }
    YeniKod();
    UstRefNo = ust;
    if (ust > 0) {
        lbBaslik->setText(ustAdi.isEmpty() ? QStringLiteral("Yeni Alt Ödeme Tanımı")
                                           : ustAdi + QStringLiteral(" (Yeni Alt Ödeme Tanımı)"));
        // the income flag is the main code's
        for (const TOdemeKodu &a : std::as_const(fKodlar))
            if (a.RefNo == ust)
                aGelirTuru->setChecked(a.GelirTurudur);
        aGelirTuru->setEnabled(false);
    }
}

void TOfis_OdemeTurleri_Listesi::KodAc()
{
    const qint32 odak = odakRefNo();
    for (const TOdemeKodu &k : std::as_const(fKodlar))
        if (k.RefNo == odak) {
            RefNo = k.RefNo;
            UstRefNo = k.UstRefNo;
            aOdemeAdi->setText(k.OdemeAdi);
            aGelirTuru->setChecked(k.GelirTurudur);
            aGelirTuru->setEnabled(k.UstRefNo <= 0);
            lbBaslik->setText(k.OdemeAdi);
            try {
                tanimYaz(grGenel, OdemeTanimiOku(Baglam(), RefNo));
                const QString m = SeciliKod(aMukellef);
                tanimYaz(grMusteri, m.isEmpty() ? std::nullopt : OdemeTanimiOku(Baglam(), RefNo, m));
            } catch (const std::exception &e) {
                Uyar(QString::fromUtf8(e.what()));
            }
            return;
        }
}

void TOfis_OdemeTurleri_Listesi::musteriDegisti()
{
    const QString m = SeciliKod(aMukellef);
    if (QWidget *grup = grMusteri->parentWidget()) {
        grup->setEnabled(!m.isEmpty());
        if (auto *g = qobject_cast<QGroupBox *>(grup))
            g->setTitle(m.isEmpty() ? QStringLiteral("Firmaya Özel Tanımlar")
                                    : aMukellef->currentText().left(40) + QStringLiteral(" Tanımları"));
    }
    try {
        tanimYaz(grMusteri, m.isEmpty() || RefNo <= 0 ? std::nullopt : OdemeTanimiOku(Baglam(), RefNo, m));
    } catch (const std::exception &) {
        tanimYaz(grMusteri, std::nullopt);
    }
}

bool TOfis_OdemeTurleri_Listesi::Kaydet()
{
    TOdemeKoduKaydi k;
    k.Kod.RefNo = RefNo > 0 ? RefNo : 0;
    k.Kod.UstRefNo = UstRefNo;
    k.Kod.OdemeAdi = aOdemeAdi->text();
    k.Kod.GelirTurudur = aGelirTuru->isChecked();
    k.Genel = tanimOku(grGenel);
    k.MusteriKodu = SeciliKod(aMukellef);
    k.Musteri = tanimOku(grMusteri);
    const TOfisSonuc s = OdemeKoduKaydet(Baglam(), k);
    if (!s.Basarili) {
        Uyar(s.Hata);
        return false;
    }
    RefNo = k.Kod.RefNo;
    lbBaslik->setText(k.Kod.OdemeAdi);
    AgaciYukle();
    return true;
}

bool TOfis_OdemeTurleri_Listesi::KodSil()
{
    const QTreeWidgetItem *d = trKodlar->currentItem();
    if (!d)
        return false;
    if (d->childCount() > 0) {
        MesajKutusuGoster(d->text(0) + QStringLiteral(" ödeme türünün alt detayı vardır. Öncelikle detayları siliniz."),
                          QStringLiteral("SİL BAŞARISIZ"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (!Onayla(d->text(0) + QStringLiteral(" silinecektir, onaylıyor musunuz ?"), QStringLiteral("SİL")))
        return false;
    const qint32 refNo = d->data(0, Qt::UserRole).toInt();
    qint32 id = 0;
    for (const TOdemeKodu &k : std::as_const(fKodlar))
        if (k.RefNo == refNo)
            id = k.ID;
    const TOfisSonuc s = OdemeKoduSil(Baglam(), id);
    if (!s.Basarili) {
        MesajKutusuGoster(s.Hata, QStringLiteral("SİL BAŞARISIZ"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (refNo == RefNo)
        YeniKod();
    AgaciYukle();
    return true;
}

void TOfis_OdemeTurleri_Listesi::VarsayilanlariEkle()
{
    if (!fKodlar.isEmpty()) {
        Uyar(QStringLiteral("Varsayılan tanımlar için hiçbir tanım yapılmamış olması gerekmektedir."));
        return;
    }
    const TOfisSonuc s = VarsayilanOdemeTanimlariniYukle(Baglam());
    if (!s.Basarili)
        Uyar(s.Hata);
    AgaciYukle();
}

void TOfis_OdemeTurleri_Listesi::OcakDegeriniTumAylaraYaz()
{
    const QTableWidgetItem *ocak = grMusteri->item(tsOcak, 0);
    if (!ocak || ocak->text().trimmed().isEmpty())
        return;
    const QSignalBlocker b(grMusteri);
    for (int ay = 1; ay < 12; ++ay)
        HucreYaz(grMusteri, tsOcak + ay, 0, ocak->text(), true);
}

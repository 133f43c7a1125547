/*
 * Shows the central bank's exchange rates for a chosen day in a grid. Goster decides whether a
 * query is needed and Yenile runs it; one query fills both the forex and the banknote model, so a
 * change of level only swaps the model behind the grid. fGosterilen keeps the day last asked for
 * and fBulten the date of the bulletin it gave, and an invalid fBulten makes the next Goster ask
 * again.
 */
#include "shell/DovizTakvimi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "shell/Merkez.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>

Q_LOGGING_CATEGORY(lcDovizTakvimi, "pelorin.shell.doviztakvimi", QtInfoMsg)

namespace {

QStandardItemModel *kurModeli(QObject *sahip)
{
    auto *model = new QStandardItemModel(0, 3, sahip);
    model->setHorizontalHeaderLabels({QStringLiteral("DÖVİZ"), QStringLiteral("ALIŞ"), QStringLiteral("SATIŞ")});
    return model;
}

} // namespace

// The models belong to this object and this object to sahip; the labels and the grid are only
// pointed to. TarihEtiketi and Grid may be null, but DurumEtiketi is used unchecked by Yenile.
TDovizTakvimi::TDovizTakvimi(QLabel *TarihEtiketi, QLabel *DurumEtiketi, QTableView *Grid, QObject *sahip)
    : QObject(sahip), fTarih(TarihEtiketi), fDurum(DurumEtiketi), fGrid(Grid), fDoviz(kurModeli(this)),
      fEfektif(kurModeli(this))
{
    setObjectName(QStringLiteral("DovizTakvimi"));
}

QString TDovizTakvimi::SonucMetni(TMerkezBankasiSorguSonucu Sonuc)
{
    switch (Sonuc) {
    case dssBasarili:
        return QString();
    case dssInternetYok:
        return QStringLiteral("İnternet bağlantısı bulunamadı.");
    case dssSayfaBulunamadi:
        return QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı.");
    case dssDigerHata:
        break;
    }
    return QStringLiteral("Döviz kuru sorgulanırken hata oluştu.");
}

void TDovizTakvimi::seviyeSec(int Seviye)
{
    // A level other than 1 means forex.
    QStandardItemModel *model = Seviye == 1 ? fEfektif : fDoviz;
    if (fGrid && fGrid->model() != model) {
        fGrid->setModel(model);
        fGrid->horizontalHeader()->setStretchLastSection(true);
    }
}

void TDovizTakvimi::satirEkle(QStandardItemModel *Model, const QString &Kod, const QString &Ad, double Alis,
                              double Satis)
{
    // The currency names in a colour between the cell and the header.
    const QPalette renkler = fGrid ? fGrid->palette() : QApplication::palette();
    const QColor zemin = renkler.color(QPalette::Base);
    const QColor baslik = renkler.color(QPalette::Button);
    // Each header channel is lightened by 64, capped at 255, then averaged with the cell's: header
    // 160 and cell 255 give 224, then (255 + 224) / 2 = 239.
    const QColor aciBaslik(qMin(255, baslik.red() + 64), qMin(255, baslik.green() + 64), qMin(255, baslik.blue() + 64));
    const QColor adRengi((zemin.red() + aciBaslik.red()) / 2, (zemin.green() + aciBaslik.green()) / 2,
                         (zemin.blue() + aciBaslik.blue()) / 2);
    auto *hucre = new QStandardItem(Kod);
    hucre->setToolTip(Ad);
    hucre->setBackground(adRengi);
    QList<QStandardItem *> satir{hucre};
    for (const double deger : {Alis, Satis}) {
        // A rate of 0 leaves the cell empty instead of showing zeros.
        auto *h = new QStandardItem(deger != 0 ? SayiyiBicimleYaz(QStringLiteral("#,##0.0000"), deger) : QString());
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        satir << h;
    }
    Model->appendRow(satir);
}

void TDovizTakvimi::Goster(const QDate &Tarih, int Seviye)
{
    // A day whose query failed is asked again.
    if (Tarih != fGosterilen || !fBulten.isValid())
        Yenile(Tarih, Seviye);
    seviyeSec(Seviye);
}

void TDovizTakvimi::Yenile(const QDate &Tarih, int Seviye)
{
    fGosterilen = Tarih;
    // Cleared before the query, so a failure leaves it invalid.
    fBulten = QDate();
    seviyeSec(Seviye);
    if (fTarih)
        fTarih->setText(DovizTarihiMetni(Tarih));
    fDurum->setText(QStringLiteral("T.C.Merkez Bankasına bağlanılıyor.."));
    fDurum->setVisible(true);
    fDoviz->removeRows(0, fDoviz->rowCount());
    fEfektif->removeRows(0, fEfektif->rowCount());
    // Paints the message and the emptied grid before the query starts. User input waits, so a
    // click on another day can't start a second query from inside this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    TMerkezBankasiDovizKurlari kurlar;
    const TMerkezBankasiSorguSonucu sonuc = kurlar.Al(Tarih, GeriDonulecekGun);
    fDurum->setText(SonucMetni(sonuc));
    if (sonuc == dssBasarili) {
        // Set before the rows are filled: a bad rate further on still leaves the day counted as
        // shown, and only Yenile fetches it again.
        fBulten = kurlar.Tarih();
        try {
            for (int i = 0; i < kurlar.DovizSayisi(); ++i) {
                const TMerkezBankasiDovizBilgisi d = kurlar.Doviz(i);
                satirEkle(fDoviz, d.Kod, d.DovizAdi, d.Alis.Ondalik(), d.Satis.Ondalik());
                satirEkle(fEfektif, d.Kod, d.DovizAdi, d.EfektifAlis.Ondalik(), d.EfektifSatis.Ondalik());
            }
        } catch (const std::exception &hata) {
            // A bad rate ends the filling; what was read stays.
            qCInfo(lcDovizTakvimi) << "Kur dosyası okunurken hata:" << hata.what();
        }
    } else {
        qCInfo(lcDovizTakvimi).noquote() << "Kurlar alınamadı:" << kurlar.HataMetni();
    }
    // Success has an empty text, which hides the label.
    fDurum->setVisible(!fDurum->text().isEmpty());
}

QString DovizTarihiMetni(const QDate &Gun, const QDate &Bugun)
{
    return Gun.toString(QStringLiteral("dd.MM.yyyy")) + (Gun == Bugun ? QStringLiteral(" (Bugün)") : QString());
}

TDovizTakvimi *MerkezDovizTakvimi(TMerkez *Merkez)
{
    if (!Merkez || !Merkez->dockDovizKurlari)
        return nullptr;
    // The dock owns the calendar and the object name set in the constructor finds it again, so
    // later calls return the same one.
    if (auto *takvim = Merkez->dockDovizKurlari->findChild<TDovizTakvimi *>(QStringLiteral("DovizTakvimi")))
        return takvim;
    return new TDovizTakvimi(Merkez->lbDovizTarihi, Merkez->GuncelStatus, Merkez->cxGrid1, Merkez->dockDovizKurlari);
}

#include "opbook/IslHesapPlani.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IsletmeHesapDialog.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString tutar(const Currency &c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

} // namespace

TIslHesapPlani::TIslHesapPlani(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("IslHesapPlani"), QStringLiteral("Hesap Planı"));
    auto *duzen = new QVBoxLayout(this);
    mdHesaplar = new QStandardItemModel(0, sSutunSayisi, this);
    mdHesaplar->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                           QStringLiteral("Hesap Grubu"), QStringLiteral("KDV Oranı"),
                                           QStringLiteral("Net Tutar"), QStringLiteral("KDV"), QStringLiteral("Stopaj"),
                                           QStringLiteral("Toplam")});
    grHesaplar = ListeGridiKur(this, QStringLiteral("grHesaplar"), mdHesaplar, sAd);
    duzen->addWidget(grHesaplar);
    connect(grHesaplar, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [this] { YeniHesap(); };
    is->Duzenle->OnGerceklestir = [this] { HesapDuzenle(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
}

QString TIslHesapPlani::OdaktakiHesapKodu() const
{
    const QModelIndex i = grHesaplar->currentIndex();
    return i.isValid() ? mdHesaplar->item(i.row(), sKod)->text() : QString();
}

void TIslHesapPlani::Hazirla(const QString &UzerineGidilecekHesapKodu)
{
    const QString hedef =
        UzerineGidilecekHesapKodu.trimmed().isEmpty() ? OdaktakiHesapKodu() : UzerineGidilecekHesapKodu.trimmed();
    mdHesaplar->removeRows(0, mdHesaplar->rowCount());
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return;
    TIsletmeHesapPlani &plan = IsletmeHesapPlani();
    plan.Hazirla(ihaTumAlanlar, Firma.GercekKod, qint32(Firma.Yil));
    mdHesaplar->setRowCount(plan.Count());
    for (int r = 0; r < plan.Count(); ++r) {
        const TIsletmeHesapKodu *h = plan.GetItem(r);
        const QStringList degerler = {h->fHesapKodu,
                                      h->fHesapAdi,
                                      IslHesapGrubuAdi(int(h->fHesapGrubu)),
                                      h->fKDVOrani == 0 ? QString()
                                                        : SayiyiBicimleYaz(QStringLiteral("0.##"), h->fKDVOrani),
                                      tutar(h->fTutar),
                                      tutar(h->fKDV),
                                      tutar(h->fStopaj),
                                      tutar(h->fTutar + h->fKDV - h->fStopaj)};
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(degerler.at(c));
            if (c >= sKDVOrani)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mdHesaplar->setItem(r, c, oge);
        }
    }
    konumlan(hedef);
}

void TIslHesapPlani::konumlan(const QString &kod)
{
    if (mdHesaplar->rowCount() == 0)
        return;
    int satir = 0;
    if (!kod.isEmpty()) {
        satir = mdHesaplar->rowCount() - 1;
        for (int r = 0; r < mdHesaplar->rowCount(); ++r)
            if (mdHesaplar->item(r, sKod)->text() >= kod) {
                satir = r;
                break;
            }
    }
    const QModelIndex i = mdHesaplar->index(satir, sKod);
    grHesaplar->setCurrentIndex(i);
    grHesaplar->scrollTo(i);
}

bool TIslHesapPlani::YeniHesap()
{
    // beside the focused account: its code as the start of the new one
    QString kod = OdaktakiHesapKodu();
    if (!IsletmeYeniHesapAc(kod))
        return false;
    if (!IsletmeHesapPlaniDegistiKancasi)
        Hazirla(kod);
    return true;
}

bool TIslHesapPlani::HesapDuzenle()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty() || !IsletmeHesapDuzelt(kod))
        return false;
    if (!IsletmeHesapPlaniDegistiKancasi)
        Hazirla(kod);
    return true;
}

void IsletmeHesapPlaniEkraniniYenile(const QString &Kod)
{
    bool acik = false;
    for (QWidget *form : UygulamaFormlari())
        if (auto *ekran = qobject_cast<TIslHesapPlani *>(form)) {
            ekran->Hazirla(Kod);
            acik = true;
        }
    if (!acik)
        IsletmeHesapPlaniniBosalt();
}

#include "ledger/HesapPlaniEkrani.h"
#include "ledger/CalismaEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/HesapDialog.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/UrunTanimlari.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString kBaslik = QStringLiteral("Hesap Planı");

QString turAdi(const TMuhasebeHesapKodu &h)
{
    if (h.Muavin())
        return QStringLiteral("Muavin");
    if (h.fHesapTuru & HesapTuru(hptKebir))
        return QStringLiteral("Ana Hesap");
    return QStringLiteral("Grup");
}

QString tutar(const Currency &c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

// A new account's proposal: under a group or main account its code and the blank that separates the levels, beside
// a detail account the same prefix.
QString yeniKodOnerisi(const TMuhasebeHesapKodu *h)
{
    if (!h)
        return QString();
    const QString kod = h->fHesapKodu.trimmed();
    if (!h->Muavin())
        return kod + u' ';
    const QStringList ustler = UstHesapKodlari(kod);
    return ustler.isEmpty() ? QString() : kod.left(ustler.last().size() + 1);
}

} // namespace

TMuhasebe_HesapPlani::TMuhasebe_HesapPlani(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_HesapPlani"), kBaslik);

    auto *duzen = new QVBoxLayout(this);
    mdHesaplar = new QStandardItemModel(0, sSutunSayisi, this);
    mdHesaplar->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                           QStringLiteral("Türü"), QStringLiteral("Borç"), QStringLiteral("Alacak"),
                                           QStringLiteral("Borç Bakiye"), QStringLiteral("Alacak Bakiye")});
    grHesaplar = ListeGridiKur(this, QStringLiteral("grHesaplar"), mdHesaplar, sAd);
    duzen->addWidget(grHesaplar);
    connect(grHesaplar, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [this] { YeniHesap(); };
    is->Duzenle->OnGerceklestir = [this] { HesapDuzenle(); };
    is->Sil->OnGerceklestir = [this] { HesapSil(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
}

QString TMuhasebe_HesapPlani::OdaktakiHesapKodu() const
{
    const QModelIndex i = grHesaplar->currentIndex();
    return i.isValid() ? mdHesaplar->item(i.row(), sKod)->text() : QString();
}

void TMuhasebe_HesapPlani::Hazirla(const QString &UzerineGidilecekHesapKodu)
{
    const QString hedef =
        UzerineGidilecekHesapKodu.trimmed().isEmpty() ? OdaktakiHesapKodu() : UzerineGidilecekHesapKodu.trimmed();
    mdHesaplar->removeRows(0, mdHesaplar->rowCount());
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return;
    TMuhasebeHesapPlani &plan = MuhasebeHesapPlani();
    plan.Hazirla(mhaTumAlanlar);
    mdHesaplar->setRowCount(plan.Count());
    for (int r = 0; r < plan.Count(); ++r) {
        const TMuhasebeHesapKodu *h = plan.GetItem(r);
        const QStringList degerler = {h->fHesapKodu,           h->fHesapAdi,      turAdi(*h),
                                      tutar(h->fBorc),         tutar(h->fAlacak), tutar(h->BorcBakiye()),
                                      tutar(h->AlacakBakiye())};
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(degerler.at(c));
            if (c >= sBorc)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mdHesaplar->setItem(r, c, oge);
        }
    }
    konumlan(hedef);
}

void TMuhasebe_HesapPlani::konumlan(const QString &kod)
{
    if (mdHesaplar->rowCount() == 0)
        return;
    int satir = 0;
    if (!kod.isEmpty()) {
        // the code itself, else the first one after it (a deleted account leaves its neighbour focused)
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

bool TMuhasebe_HesapPlani::YeniHesap()
{
    QString kod = yeniKodOnerisi(MuhasebeHesapPlani().HesapBul(OdaktakiHesapKodu()));
    if (!MuhasebeYeniHesapAc(kod))
        return false;
    // the dialog's notice refreshed the screen already when the program binds it; a screen alone does it here
    if (!MuhasebeHesapPlaniDegistiKancasi)
        Hazirla(kod);
    return true;
}

bool TMuhasebe_HesapPlani::HesapDuzenle()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty())
        return false;
    if (!MuhasebeHesapDuzelt(kod))
        return false;
    if (!MuhasebeHesapPlaniDegistiKancasi)
        Hazirla(kod);
    return true;
}

bool TMuhasebe_HesapPlani::HesapSil()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty())
        return false;
    const TMuhasebeHesapKodu *h = MuhasebeHesapPlani().HesapBul(kod);
    const QString ad = h ? h->fHesapAdi : QString();
    if (MesajKutusuGoster((ad.isEmpty() ? QStringLiteral("%1 hesabı silinecek. Onaylıyor musunuz ?").arg(kod)
                                        : QStringLiteral("%1 - %2 hesabı silinecek. Onaylıyor musunuz ?").arg(kod, ad)),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const QString neden = MuhasebeHesabiSil(Firma.GercekKod.trimmed(), Firma.Yil, kod);
    if (!neden.isEmpty()) {
        MesajKutusuGoster(neden, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (MuhasebeHesapPlaniDegistiKancasi)
        MuhasebeHesapPlaniDegistiKancasi(kod);
    else
        Hazirla(kod);
    return true;
}

void MuhasebeHesapPlaniEkraniniYenile(const QString &Kod)
{
    bool acik = false;
    for (QWidget *form : UygulamaFormlari())
        if (auto *ekran = qobject_cast<TMuhasebe_HesapPlani *>(form)) {
            ekran->Hazirla(Kod);
            acik = true;
        }
    if (!acik)
        MuhasebeHesapPlaniniBosalt();
}

void HesapPlaniEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_HesapPlani::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HesapPlani(sahip); });
    UrunEkranlariniKaydet();
}

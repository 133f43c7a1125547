#include "ledger/ekran/ListeEkrani.h"
#include "ledger/ekran/CalismaEkrani.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/FisBildirici.h"
#include "ledger/ListeModeli.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

void ProjeFormuAc(const QString &Ad, const QMetaObject &Sinif)
{
    ProjeFormAc(Ad, nullptr, false, false, &Sinif);
}

// ---- TListeEkrani ----

TListeEkrani::TListeEkrani(const QString &Ad, const QString &Baslik, const QString &GunlukCinsi, QWidget *parent)
    : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, Ad, Baslik, GunlukCinsi);
}

void TListeEkrani::listeyiBagla(QTableView *Grid, TListeModeli *Model, int Uzayan, int KodSutunu)
{
    fGrid = Grid;
    fModel = Model;
    fKodSutunu = KodSutunu;
    ListeGridiniHazirla(Grid, Model, Uzayan);
    connect(Grid, &QTableView::doubleClicked, this, [this] { ciftTiklandi(); });
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { hazirla(); };
}

QString TListeEkrani::OdaktakiHesapKodu() const
{
    const QModelIndex i = fGrid->currentIndex();
    return i.isValid() ? fModel->Deger(i.row(), fKodSutunu).toString() : QString();
}

void TListeEkrani::koduOdakla(const QString &Kod)
{
    const int n = fModel->rowCount();
    if (n == 0)
        return;
    int satir = 0;
    if (!Kod.isEmpty()) {
        // the code itself, else the first one after it (a deleted account leaves its neighbour focused)
        satir = n - 1;
        for (int r = 0; r < n; ++r)
            if (fModel->Deger(r, fKodSutunu).toString() >= Kod) {
                satir = r;
                break;
            }
    }
    const QModelIndex i = fModel->index(satir, fKodSutunu);
    fGrid->setCurrentIndex(i);
    fGrid->scrollTo(i);
}

void TListeEkrani::uyar(const QString &Metin)
{
    MesajKutusuGoster(Metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

// ---- TDonemliListeEkrani ----

TDonemliListeEkrani::TDonemliListeEkrani(const QString &Ad, const QString &Baslik, const QString &GunlukCinsi,
                                         const QString &RaporDosyasi, QWidget *parent)
    : TListeEkrani(Ad, Baslik, GunlukCinsi, parent), fRaporDosyasi(RaporDosyasi)
{
}

void TDonemliListeEkrani::donemiBagla(TvxTarihAraligi *Donem)
{
    fDonem = Donem;
    Donem->setDonem(tadCalisilanYil);
    if (!fRaporDosyasi.isEmpty())
        VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { yazdir(); };
    const auto bosalt = [this] {
        fDonem->CalismaDoneminiGuncelle();
        fModel->Temizle();
        fYil = 0;
        eskimisGoster(false);
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnYilDegisti = bosalt;
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { fDonem->CalismaDoneminiGuncelle(); };
}

void TDonemliListeEkrani::fisleriIzle(TEntegrasyonDefterTipi Defter)
{
    fDefter = Defter;
    lblEskimis = new QLabel(QStringLiteral("Bu liste hazırlandıktan sonra fişler değişti; güncel hali için "
                                           "yeniden hazırlayın."),
                            this);
    lblEskimis->setObjectName(QStringLiteral("lblEskimis"));
    lblEskimis->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblEskimis->hide();
    if (auto *duzen = qobject_cast<QBoxLayout *>(layout()))
        duzen->insertWidget(qMax(0, duzen->indexOf(fGrid)), lblEskimis);
    // every new set of rows is built for the current firm and year
    connect(fModel, &QAbstractItemModel::modelReset, this, [this] {
        fFirma = Firma.GercekKod.trimmed();
        fYil = qint32(Firma.Yil);
        eskimisGoster(false);
    });
    connect(&TFisBildirici::Nesne(), &TFisBildirici::FisDegisti, this,
            [this](TEntegrasyonDefterTipi defter, const QString &firmaKodu, qint32 yil) {
                if (defter == fDefter && fYil != 0 && yil == fYil && firmaKodu == fFirma)
                    eskimisGoster(true);
            });
}

void TDonemliListeEkrani::eskimisGoster(bool Eskimis)
{
    fEskimis = Eskimis;
    if (lblEskimis)
        lblEskimis->setVisible(Eskimis);
}

QDate TDonemliListeEkrani::baslangic() const
{
    return fDonem->Baslangic().date();
}

QDate TDonemliListeEkrani::bitis() const
{
    return fDonem->Bitis().date();
}

void TDonemliListeEkrani::yazdir()
{
    ListeyiYazdir(fGrid, fRaporDosyasi, VelnaForm1->FormBasligi(), baslangic(), bitis());
}

#include "ledger/ekran/CekTakibi.h"
#include "ui_CekTakibi.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/DonemDenetimi.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>

TCekTakipEkrani::TCekTakipEkrani(const QString &Ad, const QString &Baslik, const QString &RaporDosyasi, bool Senetler,
                                 QWidget *parent)
    : TListeEkrani(Ad, Baslik, QString(), parent), ui(std::make_unique<Ui::TCekTakipEkrani>()),
      fRaporDosyasi(RaporDosyasi), fSenetler(Senetler)
{
    ui->setupUi(this);
    aVade = ui->aVade;
    cbEvrak = ui->cbEvrak;
    cbYon = ui->cbYon;
    cbDurum = ui->cbDurum;
    gvCekler = ui->gvCekler;
    gvHareketler = ui->gvHareketler;
    cbEvrak->setVisible(Senetler);
    // due dates run past the working year: every due date until the user narrows it
    aVade->setDonem(tadTumKayitlar);

    mdCekler = new TCekListesiModeli(Senetler ? QStringLiteral("Çek/Senet No") : QStringLiteral("Çek No"), this);
    listeyiBagla(gvCekler, mdCekler, sFirmaAdi, sCekNo);
    mdHareketler = new TCekHareketModeli(this);
    ListeGridiniHazirla(gvHareketler, mdHareketler, TCekHareketModeli::sAciklama);
    connect(gvCekler->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { hareketleriGoster(); });
    connect(mdCekler, &QAbstractItemModel::modelReset, this, [this] { hareketleriGoster(); });

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { CekleriYazdir(); };
    const auto bosalt = [this] {
        aVade->CalismaDoneminiGuncelle();
        mdCekler->Temizle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnYilDegisti = bosalt;
}

TCekTakipEkrani::~TCekTakipEkrani() = default;

TCekEvrakTurleri TCekTakipEkrani::Turler() const
{
    TCekEvrakTurleri t = kTumCekler;
    if (fSenetler)
        t = cbEvrak->currentIndex() == 1   ? kTumCekler
            : cbEvrak->currentIndex() == 2 ? kTumSenetler
                                           : TCekEvrakTurleri(kTumCekler | kTumSenetler);
    const TCekEvrakTurleri alinan = CekEvrakTuru(cetAlinanCek) | CekEvrakTuru(cetAlacakSenedi);
    if (cbYon->currentIndex() == 1)
        t &= alinan;
    else if (cbYon->currentIndex() == 2)
        t &= TCekEvrakTurleri(~alinan);
    return t;
}

bool TCekTakipEkrani::Listele()
{
    TCekTakipSecenekleri s;
    s.Turler = Turler();
    s.Durum = TCekDurumSuzgeci(qBound(0, cbDurum->currentIndex(), int(cdsKapananlar)));
    s.VadeBaslangic = aVade->Baslangic().date();
    s.VadeBitis = aVade->Bitis().date();
    std::vector<TCekSatiri> satirlar;
    QString hata;
    if (!CekListesiHazirla(s, satirlar, &hata)) {
        uyar(hata);
        return false;
    }
    mdCekler->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    if (mdCekler->rowCount() > 0)
        gvCekler->setCurrentIndex(mdCekler->index(0, sCekNo));
    return true;
}

void TCekTakipEkrani::hareketleriGoster()
{
    const QModelIndex i = gvCekler->currentIndex();
    std::vector<TCekHareketSatiri> hareketler;
    if (i.isValid() && i.row() < mdCekler->rowCount())
        hareketler = mdCekler->Satir(i.row()).Hareketler;
    mdHareketler->SatirlariAta(std::move(hareketler), mdCekler->Yil());
}

void TCekTakipEkrani::CekleriYazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = fRaporDosyasi;
    istek.RaporAdi = VelnaForm1->FormBasligi();
    istek.SonRaporuTemizle = true;
    istek.Grid = gvCekler;
    // the due range the list was asked for; none when every due date is listed
    const QDate bas = aVade->Baslangic().date(), bit = aVade->Bitis().date();
    const auto metin = [](const QDate &t) { return DonemSiniriVar(t) ? TarihiKisaMetneCevir(t) : QString(); };
    const QString tarih = DonemSiniriVar(bas) || DonemSiniriVar(bit)
                              ? QStringLiteral("Vade: %1 - %2").arg(metin(bas), metin(bit))
                              : QString();
    istek.Degiskenler = {{QStringLiteral("RaporTarihi"), tarih}};
    RaporuYazdir(istek);
}

TMuhasebe_CekTakibi::TMuhasebe_CekTakibi(QWidget *parent)
    : TCekTakipEkrani(QStringLiteral("Muhasebe_CekTakibi"), QStringLiteral("Çek Takibi"),
                      QStringLiteral("Çek Takibi.fr3"), false, parent)
{
}

TMuhasebe_CekveSenetTakibi::TMuhasebe_CekveSenetTakibi(QWidget *parent)
    : TCekTakipEkrani(QStringLiteral("Muhasebe_CekveSenetTakibi"), QStringLiteral("Çek ve Senet Takibi"),
                      QStringLiteral("Çek ve Senet Takibi.fr3"), true, parent)
{
}

void CekTakibiEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_CekTakibi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_CekTakibi(sahip); });
    FormSinifiKaydet(TMuhasebe_CekveSenetTakibi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_CekveSenetTakibi(sahip); });
}

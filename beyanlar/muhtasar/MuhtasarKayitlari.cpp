#include "beyanlar/muhtasar/MuhtasarKayitlari.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/MuhtasarKaydiDialogu.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/bellek/vxMemData.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/referans/memData.h"
#include "ui_MuhtasarKayitlari.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

using namespace MuhtasarEkran;

TBeyanname_MuhtasarKayitlari::TBeyanname_MuhtasarKayitlari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Beyanname_MuhtasarKayitlari"), QStringLiteral("MUHTASAR KAYITLARI"),
                                  QStringLiteral("Muhtasar Kaydı"));
    Ui::TBeyanname_MuhtasarKayitlari ui;
    ui.setupUi(this);
    aMuhtasarAlani = ui.aMuhtasarAlani;
    aMuhtasarAlaniAciklama = ui.aMuhtasarAlaniAciklama;
    SubeListesi = ui.SubeListesi;
    grListe = ui.grListe;

    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("TARİH"), QStringLiteral("BELGE NO"),
                                        QStringLiteral("STOPAJ SAHİBİ"), QStringLiteral("İŞÇİ"), QStringLiteral("GÜN"),
                                        QStringLiteral("BRUT"), QStringLiteral("VERGİ"), QStringLiteral("FON"),
                                        QStringLiteral("KDV"), QStringLiteral("DAMGA"), QStringLiteral("İŞVEREN HİS."),
                                        QStringLiteral("TOPLAM PRİM"), QStringLiteral("KES. TOPLAMI"),
                                        QStringLiteral("NET"), QStringLiteral("KAYIT NO"),
                                        QStringLiteral("ENTEGRE NO")});
    ListeGridiniHazirla(grListe, mdListe, sBelgeNo);
    fRaporListesi = new Rapor::TModelVeriSeti(QStringLiteral("Liste"), this);
    fRaporListesi->setObjectName(QStringLiteral("frxListe"));
    connect(grListe, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    // the kinds offered come from the reference list of the withholding return's fields
    if (memData && memData->memMuhtasarAlanlari) {
        TvxMemData *t = memData->memMuhtasarAlanlari;
        try {
            t->Doldur(false);
        } catch (const std::exception &e) {
            // the fixed kinds stay; the others can still be typed
            uyar(QStringLiteral("Muhtasar alanları listesi okunamadı : %1").arg(QString::fromUtf8(e.what())));
        }
        for (t->First(); !t->Eof(); t->Next())
            aMuhtasarAlani->addItem(t->FieldByName(QStringLiteral("ALANNO")).toString().trimmed(),
                                    t->FieldByName(QStringLiteral("ACIKLAMA")).toString().trimmed());
    }
    aMuhtasarAlani->setCurrentIndex(-1);
    connect(aMuhtasarAlani, &QComboBox::currentTextChanged, this, [this] {
        const int i = aMuhtasarAlani->findText(aMuhtasarAlani->currentText());
        aMuhtasarAlaniAciklama->setText(i >= 0 ? aMuhtasarAlani->itemData(i).toString() : QString());
        Liste();
    });
    connect(SubeListesi, &QComboBox::currentTextChanged, this, [this] { Liste(); });

    TIslemler *is = VelnaForm1->Islemler();
    listeIslemleriniBagla(is, this);
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    firmaVeYildaYenile(VelnaForm1, [this] { subeleriDoldur(); });
}

void TBeyanname_MuhtasarKayitlari::subeleriDoldur()
{
    const QSignalBlocker kilit(SubeListesi);
    SubeListesi->clear();
    try {
        if (!firmaYok())
            SubeListesi->addItems(MuhtasarSubeleri(QString(), -1, Firma.Donem1));
    } catch (const TVeritabaniHatasi &) {
        SubeListesi->addItem(kMerkez);
    }
    SubeListesi->setCurrentIndex(SubeListesi->findText(kMerkez));
    Liste();
}

qint32 TBeyanname_MuhtasarKayitlari::AlanNo() const
{
    const QString m = aMuhtasarAlani->currentText().trimmed();
    int n = 0;
    while (n < m.size() && m.at(n).isDigit())
        ++n;
    return m.left(n).toInt();
}

QString TBeyanname_MuhtasarKayitlari::Sube() const
{
    return SubeListesi->currentText().trimmed();
}

void TBeyanname_MuhtasarKayitlari::Liste()
{
    mdListe->removeRows(0, mdListe->rowCount());
    const qint32 alan = AlanNo();
    const bool ucret = alan == 11 || alan == 12;
    const std::pair<int, bool> gorunurluk[] = {
        {sStopajSahibi, !ucret}, {sIsci, ucret},           {sGun, ucret},
        {sFon, !ucret && Firma.Yil <= 2003}, {sKDV, !ucret}, {sDamga, ucret},
        {sIsverenHisse, ucret},  {sToplamPrim, ucret},     {sKesintiToplami, !ucret},
        {sKayitNo, false},       {sEntegreNo, false},
    };
    for (const auto &[sutun, gorunur] : gorunurluk)
        grListe->setColumnHidden(sutun, !gorunur);
    if (firmaYok() || alan < 1)
        return;
    QList<TMuhtasarKaydi> kayitlar;
    try {
        const int yil = int(Firma.Yil);
        kayitlar = MuhtasarKayitlari(QString(), -1, alan, Sube().isEmpty() ? kMerkez : Sube(), QDate(yil, 1, 1),
                                     QDate(yil, 12, 31));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhtasar kayıtları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    int no = 0;
    for (const TMuhtasarKaydi &k : kayitlar) {
        const auto &t = k.Tutarlar;
        const auto sayi = [](qint32 n) { return new QStandardItem(n ? QString::number(n) : QString()); };
        QList<QStandardItem *> satir = {new QStandardItem(k.Tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                                        new QStandardItem(k.BelgeNo),
                                        new QStandardItem(k.StopajSahibiKodu),
                                        sayi(k.IsciSayisi),
                                        sayi(k.GunSayisi),
                                        paraOgesi(t.Brut),
                                        paraOgesi(t.GelirVergisi),
                                        paraOgesi(t.Fon),
                                        paraOgesi(t.KDV),
                                        paraOgesi(t.Damga),
                                        paraOgesi(t.SGKIsveren),
                                        paraOgesi(t.ToplamSGK),
                                        paraOgesi(t.KesintiToplami),
                                        paraOgesi(t.Net),
                                        sayi(++no),
                                        new QStandardItem(QString::number(k.EntegreKodu.Ham() / Currency::Olcek))};
        satir[sEntegreNo]->setData(QVariant::fromValue(k.EntegreKodu), Qt::UserRole);
        mdListe->appendRow(satir);
    }
}

bool TBeyanname_MuhtasarKayitlari::Ekle()
{
    if (AlanNo() < 1) {
        MesajKutusuGoster(QStringLiteral("Yeni bir giriş yapmak için önce Beyanname Alan Kodunu seçmelisiniz."),
                          QStringLiteral("UYARI"), mrDikkat1, Dugmeler({dgTamam}));
        aMuhtasarAlani->setFocus();
        return false;
    }
    const bool oldu = kayitDialogu(AlanNo(), Sube())->Goster() == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TBeyanname_MuhtasarKayitlari::Duzenle()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return false;
    const bool oldu =
        kayitDialogu(AlanNo(), Sube(), satirEntegreNo(mdListe, i.row(), sEntegreNo))->Goster() == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TBeyanname_MuhtasarKayitlari::KayitSil()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid()) {
        uyar(QStringLiteral("Silme işlemi için listeden kayıt seçiniz"));
        return false;
    }
    const QDate tarih = satirTarihi(mdListe, i.row(), sTarih);
    if (!DonemKilitliMi(true, tarih))
        return false;
    if (MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt Beyanname Alanlarından ve Defter Kayıtlarından "
                                         "silinecektir emin misiniz ?"),
                          QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    const bool oldu = MuhtasarKaydiSil(QString(), -1, satirEntegreNo(mdListe, i.row(), sEntegreNo), &hata);
    if (!oldu)
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
    Liste();
    return oldu;
}

bool TBeyanname_MuhtasarKayitlari::OranTanimi()
{
    if (AlanNo() < 1) {
        uyar(QStringLiteral("Oran tanımı yapmak için alan kodu seçmeniz gerekmektedir."));
        aMuhtasarAlani->setFocus();
        return false;
    }
    if (Sube().isEmpty()) {
        uyar(QStringLiteral("Oran tanımı yapmak için şube seçmeniz gerekmektedir."));
        SubeListesi->setFocus();
        return false;
    }
    return oranTanimiAc(AlanNo(), Sube());
}

bool TBeyanname_MuhtasarKayitlari::EntegreTanimi()
{
    return entegreAyariAc(AlanNo(), Sube());
}

QStringList MuhtasarKayitlariRaporAlanlari()
{
    static const QStringList a = {
        QStringLiteral("Tarih"),          QStringLiteral("BelgeNo"),      QStringLiteral("StopajSahibi"),
        QStringLiteral("Isci"),           QStringLiteral("Gun"),          QStringLiteral("Brut"),
        QStringLiteral("Stopaj"),         QStringLiteral("Fon"),          QStringLiteral("KDV"),
        QStringLiteral("Damga"),          QStringLiteral("IsverenHisse"), QStringLiteral("ToplamPrim"),
        QStringLiteral("KesintiToplami"), QStringLiteral("Net"),          QStringLiteral("KayitNo"),
        QStringLiteral("EntegreNo")};
    return a;
}

void TBeyanname_MuhtasarKayitlari::ListeYazdir()
{
    const int yil = int(Firma.Yil);
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("Muhtasar Kayıtları.fr3");
    istek.RaporAdi = QStringLiteral("MUHTASAR KAYITLARI");
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = {
        {QStringLiteral("RaporAdi"), QStringLiteral("MUHTASAR KAYITLARI")},
        {QStringLiteral("Donem"), QString::number(yil)},
        {QStringLiteral("Alan"), aMuhtasarAlaniAciklama->text()},
        {QStringLiteral("RaporTarihi"), QStringLiteral("%1 - %2").arg(TarihiKisaMetneCevir(QDate(yil, 1, 1)),
                                                                      TarihiKisaMetneCevir(QDate(yil, 12, 31)))}};
    // The design lays out the listed records by field, not the grid's drawing.
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fRaporListesi->SetModel(mdListe, MuhtasarKayitlariRaporAlanlari());
            r->DataSetBagla(fRaporListesi, QStringLiteral("MasterData1"));
        }
    };
    RaporuYazdir(istek);
}

#include "beyanlar/muhtasar/MuhtasarOzeti.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "framework/Islem.h"
#include "framework/bellek/vxMemData.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/referans/memData.h"
#include "ui_MuhtasarOzeti.h"

#include <QComboBox>
#include <QFont>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>

using namespace MuhtasarEkran;

namespace {

// Twelve months (values 1 to 12) or four quarters (values 1, 4, 7, 10).
void donemDoldur(QComboBox *liste, bool ucAylik)
{
    const QSignalBlocker k(liste);
    liste->clear();
    if (ucAylik) {
        for (int ay = 1; ay <= 10; ay += 3)
            liste->addItem(QStringLiteral("%1 - %2").arg(TurkceBasHarfleriBuyut(AyAdi(ay)),
                                                         TurkceBasHarfleriBuyut(AyAdi(ay + 2))),
                           ay);
    } else {
        for (int ay = 1; ay <= 12; ++ay)
            liste->addItem(TurkceBasHarfleriBuyut(AyAdi(ay)), ay);
    }
}

} // namespace

TBeyanname_MuhtasarOzeti::TBeyanname_MuhtasarOzeti(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Beyanname_MuhtasarOzeti"),
                                  QStringLiteral("MUHTASAR BEYANNAME ÖZETİ (İCMAL)"),
                                  QStringLiteral("Muhtasar Beyanname Özeti"));
    Ui::TBeyanname_MuhtasarOzeti ui;
    ui.setupUi(this);
    aDonemTuru = ui.aDonemTuru;
    aDonem = ui.aDonem;
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("DÖNEM"), QStringLiteral("BRÜT"), QStringLiteral("STOPAJ"),
                                        QStringLiteral("K.D.V."), QStringLiteral("KES. TOPLAMI"), QStringLiteral("NET"),
                                        QStringLiteral("DAMGA VER."), QStringLiteral("İŞÇİ SAY."),
                                        QStringLiteral("GÜN SAY."), QStringLiteral("İŞLEM ADEDİ")});
    ListeGridiniHazirla(grListe, mdListe, sDonem);
    fRaporListesi = new Rapor::TModelVeriSeti(QStringLiteral("Liste"), this);
    fRaporListesi->setObjectName(QStringLiteral("frxListe"));
    connect(aDonemTuru, &QComboBox::currentIndexChanged, this, [this] {
        donemDoldur(aDonem, aDonemTuru->currentIndex() == 1);
        mdListe->removeRows(0, mdListe->rowCount());
    });
    connect(aDonem, &QComboBox::currentIndexChanged, this, [this] { mdListe->removeRows(0, mdListe->rowCount()); });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    firmaVeYildaYenile(VelnaForm1, [this] { donemleriKur(); });
}

void TBeyanname_MuhtasarOzeti::donemleriKur()
{
    // a firm filing monthly (MUHTASAR_BEYANNAME not 0) chooses months, the others quarters
    const QVariant aylik = Firma.FirmaBilgileri[146];
    const bool ucAylik = !aylik.isNull() && aylik.toInt() == 0;
    const int onceki = aDonem->currentData().toInt();
    {
        const QSignalBlocker k(aDonemTuru);
        aDonemTuru->setCurrentIndex(ucAylik ? 1 : 0);
    }
    donemDoldur(aDonem, ucAylik);
    const int ay = Firma.Ay >= 1 && Firma.Ay <= 12 ? int(Firma.Ay) : 1;
    int hedef = aDonem->findData(ucAylik ? ((ay - 1) / 3) * 3 + 1 : ay);
    if (onceki > 0 && aDonem->findData(onceki) >= 0)
        hedef = aDonem->findData(onceki);
    if (hedef >= 0)
        aDonem->setCurrentIndex(hedef);
    mdListe->removeRows(0, mdListe->rowCount());
}

void TBeyanname_MuhtasarOzeti::DonemAl(QDate &bas, QDate &son) const
{
    const int ay = aDonem->currentData().toInt();
    if (ay < 1 || Firma.Yil < 1900) {
        bas = son = QDate();
        return;
    }
    bas = QDate(int(Firma.Yil), ay, 1);
    son = bas.addMonths(aDonemTuru->currentIndex() == 1 ? 3 : 1).addDays(-1);
}

namespace {

QString alanAdi(qint32 alan)
{
    if (memData && memData->memMuhtasarAlanlari) {
        try {
            for (const QString &anahtar : {QString::number(alan), QStringLiteral("%1").arg(alan, 3, 10, QLatin1Char('0'))}) {
                const QVariant v = memData->memMuhtasarAlanlari->DegerBul({QStringLiteral("ALANNO")}, {anahtar},
                                                                          QStringLiteral("ACIKLAMA"));
                if (!v.isNull())
                    return v.toString().trimmed();
            }
        } catch (const std::exception &) {
        }
    }
    return QString();
}

} // namespace

void TBeyanname_MuhtasarOzeti::Hazirla()
{
    mdListe->removeRows(0, mdListe->rowCount());
    QDate bas, son;
    DonemAl(bas, son);
    if (firmaYok() || !bas.isValid())
        return;
    QList<TMuhtasarOzetSatiri> satirlar;
    try {
        satirlar = MuhtasarOzeti(QString(), -1, bas, son);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhtasar kayıtları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    // grouped by kind: a heading row, the months, the group's sums; the grand total last
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const TMuhtasarOzetSatiri &a, const TMuhtasarOzetSatiri &b) { return a.AlanNo < b.AlanNo; });
    const auto sayi = [](qint64 n) {
        auto *h = new QStandardItem(n ? QString::number(n) : QString());
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return h;
    };
    const auto satirYaz = [&](const QString &donem, const TMuhtasarOzetSatiri &r) {
        mdListe->appendRow({new QStandardItem(donem), paraOgesi(r.Brut), paraOgesi(r.Stopaj), paraOgesi(r.KDV),
                            paraOgesi(r.KesintiToplami), paraOgesi(r.Net), paraOgesi(r.DamgaVergisi),
                            sayi(r.IsciSayisi), sayi(r.GunSayisi), sayi(r.Adet)});
    };
    const auto ekle = [](TMuhtasarOzetSatiri &t, const TMuhtasarOzetSatiri &r, bool isciEnBuyuk) {
        t.Brut += r.Brut;
        t.Stopaj += r.Stopaj;
        t.KDV += r.KDV;
        t.KesintiToplami += r.KesintiToplami;
        t.Net += r.Net;
        t.DamgaVergisi += r.DamgaVergisi;
        t.IsciSayisi = isciEnBuyuk ? std::max(t.IsciSayisi, r.IsciSayisi) : t.IsciSayisi;
        t.GunSayisi += r.GunSayisi;
        t.Adet += r.Adet;
    };
    TMuhtasarOzetSatiri genel;
    for (int i = 0; i < satirlar.size();) {
        const qint32 alan = satirlar.at(i).AlanNo;
        auto *baslik = new QStandardItem(QStringLiteral("%1 (%2)").arg(TurkceBuyukHarfeCevir(alanAdi(alan))).arg(alan));
        QFont kalin = baslik->font();
        kalin.setBold(true);
        baslik->setFont(kalin);
        mdListe->appendRow(baslik);
        TMuhtasarOzetSatiri grup;
        for (; i < satirlar.size() && satirlar.at(i).AlanNo == alan; ++i) {
            const auto &r = satirlar.at(i);
            satirYaz(QStringLiteral("%1 - %2").arg(r.Donem, 2, 10, QLatin1Char('0')).arg(TurkceBasHarfleriBuyut(AyAdi(r.Donem))),
                     r);
            ekle(grup, r, true);
        }
        satirYaz(QString(), grup);
        ekle(genel, grup, false);
    }
    genel.IsciSayisi = 0;
    satirYaz(QStringLiteral("TOPLAM"), genel);
}

QStringList MuhtasarOzetiRaporAlanlari()
{
    static const QStringList a = {QStringLiteral("Donem"), QStringLiteral("Brut"),    QStringLiteral("Stopaj"),
                                  QStringLiteral("KDV"),   QStringLiteral("Kesinti"), QStringLiteral("Net"),
                                  QStringLiteral("Damga"), QStringLiteral("Isci"),    QStringLiteral("Gun"),
                                  QStringLiteral("Adet")};
    return a;
}

void TBeyanname_MuhtasarOzeti::ListeYazdir()
{
    QDate bas, son;
    DonemAl(bas, son);
    const QString donem = QStringLiteral("%1 - %2").arg(TarihiKisaMetneCevir(bas), TarihiKisaMetneCevir(son));
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("Muhtasar Beyanname Özeti.fr3");
    istek.RaporAdi = QStringLiteral("Muhtasar Beyanname Özeti");
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = {{QStringLiteral("RaporAdi"), QStringLiteral("MUHTASAR BEYANNAME ÖZETİ")},
                         {QStringLiteral("Donem"), donem},
                         {QStringLiteral("RaporTarihi"), donem}};
    // The design lays out the summary's lines by field, not the grid's drawing.
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fRaporListesi->SetModel(mdListe, MuhtasarOzetiRaporAlanlari());
            r->DataSetBagla(fRaporListesi, QStringLiteral("MasterData1"));
        }
    };
    RaporuYazdir(istek);
}

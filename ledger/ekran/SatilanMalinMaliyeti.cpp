#include "ledger/ekran/SatilanMalinMaliyeti.h"
#include "ledger/SatilanMalinMaliyetiMotoru.h"
#include "ui_SatilanMalinMaliyeti.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/EksikHesapSorusu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

// ---- The screen ----

namespace {
enum { sKod, sAd, sDonemBasi, sAlislar, sCikislar, sDonemSonu, sMaliyet, sSutunSayisi };

QString tarihMetni(const QDate &d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}
} // namespace

TMuhasebe_SatilanMalinMaliyeti::TMuhasebe_SatilanMalinMaliyeti(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TMuhasebe_SatilanMalinMaliyeti>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_SatilanMalinMaliyeti"),
                                  QStringLiteral("Satılan Malın Maliyeti"));
    aTarih = ui->aTarih;
    gvStoklar = ui->gvStoklar;
    lblToplam = ui->lblToplam;
    lblSonuc = ui->lblSonuc;
    mdStoklar = new QStandardItemModel(0, sSutunSayisi, this);
    mdStoklar->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                          QStringLiteral("Dönem Başı Stok"), QStringLiteral("Dönem İçi Alışlar"),
                                          QStringLiteral("İadeler ve Çıkışlar"), QStringLiteral("Dönem Sonu Stok"),
                                          QStringLiteral("Satılan Malın Maliyeti")});
    gvStoklar->setModel(mdStoklar);
    gvStoklar->horizontalHeader()->setStretchLastSection(true);
    BasliklariSigdir(gvStoklar);
    const auto tarihAyarla = [this] {
        aTarih->setDate(QDate(CalismaYili(), 12, 31));
        mdStoklar->setRowCount(0);
        toplamiGoster();
    };
    tarihAyarla();
    connect(ui->btnHazirla, &QPushButton::clicked, this, [this] { TutarlariHazirla(); });
    connect(ui->btnFisOlustur, &QPushButton::clicked, this, [this] { FisOlustur(); });
    connect(mdStoklar, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (fDolduruluyor || i->column() != sDonemSonu)
            return;
        // a typed count is shown as every other amount, grouped; one with more decimals than the year's stays as
        // typed, so that the text still reads back to the exact amount
        Currency tutar;
        if (ParaMetniOku(i->text().trimmed(), tutar) && ParaYuvarla(tutar, int(Firma.Yil)) == tutar) {
            const QString metin = i->text().trimmed().isEmpty() ? QString() : ParaMetni(tutar, int(Firma.Yil));
            if (metin != i->text()) {
                fDolduruluyor = true;
                i->setText(metin);
                fDolduruluyor = false;
            }
        }
        toplamiGoster();
    });
    VelnaForm1->Olaylar()->OnFirmaDegisti = tarihAyarla;
    VelnaForm1->Olaylar()->OnYilDegisti = tarihAyarla;
}

TMuhasebe_SatilanMalinMaliyeti::~TMuhasebe_SatilanMalinMaliyeti() = default;

QDate TMuhasebe_SatilanMalinMaliyeti::tarih() const
{
    return TarihDoluMu(aTarih->Date()) ? aTarih->Date() : QDate(int(Firma.Yil), 12, 31);
}

bool TMuhasebe_SatilanMalinMaliyeti::TutarlariHazirla()
{
    lblSonuc->clear();
    QString hata;
    if (!SatilanMalinMaliyetiHazirla(Firma.GercekKod, qint32(Firma.Yil), tarih(), fVeri, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    fHazirTarih = tarih();
    const int yil = int(Firma.Yil);
    fDolduruluyor = true;
    mdStoklar->setRowCount(0);
    for (const TSMMStokHesabi &h : std::as_const(fVeri.Hesaplar)) {
        QList<QStandardItem *> satir;
        for (const QString &m :
             {h.HesapKodu, h.HesapAdi, ParaMetni(h.DonemBasi, yil), ParaMetni(h.Alislar, yil),
              ParaMetni(h.Cikislar, yil), ParaMetni(h.DonemSonu, yil), ParaMetni(h.Maliyet(), yil)}) {
            auto *i = new QStandardItem(m);
            i->setEditable(false);
            satir << i;
        }
        satir[sDonemSonu]->setEditable(true);
        for (int c = sDonemBasi; c < sSutunSayisi; ++c)
            satir[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mdStoklar->appendRow(satir);
    }
    fDolduruluyor = false;
    toplamiGoster();
    return true;
}

bool TMuhasebe_SatilanMalinMaliyeti::gridOku(TSatilanMalinMaliyeti &s)
{
    s = fVeri;
    for (int r = 0; r < mdStoklar->rowCount() && r < s.Hesaplar.size(); ++r) {
        const QString metin = mdStoklar->item(r, sDonemSonu)->text().trimmed();
        Currency tutar;
        if (!metin.isEmpty() && !ParaMetniOku(metin, tutar)) {
            MesajKutusuGoster(
                QStringLiteral("%1 hesabının dönem sonu stoku geçerli bir tutar değil.").arg(s.Hesaplar[r].HesapKodu),
                QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        s.Hesaplar[r].DonemSonu = tutar;
    }
    return true;
}

void TMuhasebe_SatilanMalinMaliyeti::toplamiGoster()
{
    TSatilanMalinMaliyeti s = fVeri;
    for (int r = 0; r < mdStoklar->rowCount() && r < s.Hesaplar.size(); ++r) {
        Currency tutar;
        if (ParaMetniOku(mdStoklar->item(r, sDonemSonu)->text().trimmed(), tutar))
            s.Hesaplar[r].DonemSonu = tutar;
        fDolduruluyor = true;
        mdStoklar->item(r, sMaliyet)->setText(ParaMetni(s.Hesaplar[r].Maliyet(), int(Firma.Yil)));
        fDolduruluyor = false;
    }
    lblToplam->setText(QStringLiteral("Satılan Malın Maliyeti : %1").arg(ParaMetni(s.Toplam(), int(Firma.Yil))));
}

bool TMuhasebe_SatilanMalinMaliyeti::FisOlustur()
{
    lblSonuc->clear();
    if (mdStoklar->rowCount() == 0 || tarih() != fHazirTarih) {
        // the figures were read up to another date: read them again, keeping the counts typed per account
        QMap<QString, QString> sayim;
        for (int r = 0; r < mdStoklar->rowCount(); ++r)
            sayim.insert(mdStoklar->item(r, sKod)->text(), mdStoklar->item(r, sDonemSonu)->text());
        if (!TutarlariHazirla())
            return false;
        for (int r = 0; r < mdStoklar->rowCount(); ++r)
            if (const auto i = sayim.constFind(mdStoklar->item(r, sKod)->text()); i != sayim.cend())
                mdStoklar->item(r, sDonemSonu)->setText(*i);
    }
    TSatilanMalinMaliyeti s;
    if (!gridOku(s))
        return false;
    const int yil = int(Firma.Yil);
    if (s.MaliyetHesabi.isEmpty()) {
        // a chart without 621: opened on the user's yes, it takes the voucher's line itself
        if (!EksikHesaplariAc(Firma.GercekKod, qint32(yil), {QStringLiteral("621")}))
            return false;
        s.MaliyetHesabi = QStringLiteral("621");
        s.MaliyetHesapAdi = TekDuzenHesapAdi(s.MaliyetHesabi);
    }
    Currency basi, alis, cikis, sonu;
    for (const TSMMStokHesabi &h : std::as_const(s.Hesaplar)) {
        basi += h.DonemBasi;
        alis += h.Alislar;
        cikis += h.Cikislar;
        sonu += h.DonemSonu;
    }
    const QString ozet = QStringLiteral("Dönem Başı Stok : %1\nDönem İçi Alışlar : %2\nİadeler ve Çıkışlar : %3\n"
                                        "Dönem Sonu Stok : %4\nSatılan Malın Maliyeti : %5\n\n"
                                        "%6 tarihli fişle %7 hesabına kaydedilecek. Onaylıyor musunuz ?")
                             .arg(ParaMetni(basi, yil), ParaMetni(alis, yil), ParaMetni(cikis, yil),
                                  ParaMetni(sonu, yil), ParaMetni(s.Toplam(), yil), tarihMetni(tarih()),
                                  s.MaliyetHesabi.isEmpty() ? QStringLiteral("621") : s.MaliyetHesabi);
    if (MesajKutusuGoster(ozet, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!SatilanMalinMaliyetiFisiKaydet(Firma.GercekKod, qint32(Firma.Yil), tarih(), s, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    lblSonuc->setText(QStringLiteral("Satılan malın maliyeti fişi oluşturuldu."));
    return true;
}

void SatilanMalinMaliyetiEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_SatilanMalinMaliyeti::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_SatilanMalinMaliyeti(sahip); });
}

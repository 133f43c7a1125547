#include "ledger/ekran/MaliTabloEkranlari.h"
#include "ledger/MaliTablolar.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/EksikHesapSorusu.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/DipNotSayfasi.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// ---- The screens ----

TMaliTabloEkrani::TMaliTabloEkrani(QWidget *parent, const QString &ad, const QString &baslik, bool bilanco)
    : TPelorinForm(parent), fBilanco(bilanco), fBaslik(baslik)
{
    VelnaForm1 = CalismaEkraniKur(this, ad, baslik);

    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    aBaslangic = new TvxDateEdit(this);
    aBaslangic->setObjectName(QStringLiteral("aBaslangic"));
    aBitis = new TvxDateEdit(this);
    aBitis->setObjectName(QStringLiteral("aBitis"));
    cbKarsilastirmali = new QCheckBox(QStringLiteral("Önceki dönemle karşılaştırmalı"), this);
    cbKarsilastirmali->setObjectName(QStringLiteral("cbKarsilastirmali"));
    cbKarsilastirmali->setChecked(true);
    ust->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), this));
    ust->addWidget(aBaslangic);
    ust->addWidget(aBitis);
    ust->addWidget(cbKarsilastirmali);
    ust->addStretch();
    duzen->addLayout(ust);

    mdSatirlar = new QStandardItemModel(0, sSutunSayisi, this);
    mdSatirlar->setHorizontalHeaderLabels({QStringLiteral("Kod"), QStringLiteral("Açıklama"),
                                           QStringLiteral("Cari Dönem"), QStringLiteral("Önceki Dönem")});
    grSatirlar = new QTableView(this);
    grSatirlar->setObjectName(QStringLiteral("grSatirlar"));
    grSatirlar->setModel(mdSatirlar);
    grSatirlar->setSelectionBehavior(QAbstractItemView::SelectRows);
    grSatirlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grSatirlar->horizontalHeader()->setSectionResizeMode(sBaslik, QHeaderView::Stretch);
    grSatirlar->verticalHeader()->hide();
    lblFark = new QLabel(this);
    lblFark->setObjectName(QStringLiteral("lblFark"));
    lblFark->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    lblFark->hide();
    pcSayfalar = new QTabWidget(this);
    pcSayfalar->setObjectName(QStringLiteral("pcSayfalar"));
    auto *tablo = new QWidget(pcSayfalar);
    auto *tabloDuzeni = new QVBoxLayout(tablo);
    tabloDuzeni->addWidget(grSatirlar);
    tabloDuzeni->addWidget(lblFark);
    pcSayfalar->addTab(tablo, baslik);
    tsDipnotlar = new TDipNotSayfasi(pcSayfalar, bilanco);
    pcSayfalar->addTab(tsDipnotlar, QStringLiteral("Dipnotlar"));
    duzen->addWidget(pcSayfalar);

    YillikCalismaEkraniBagla(
        VelnaForm1, aBaslangic, aBitis, [this] { TabloHazirla(); }, [this] { TabloYazdir(); });
    // another firm or year brings its own notes
    for (TOlayProc *olay : {&VelnaForm1->Olaylar()->OnFirmaDegisti, &VelnaForm1->Olaylar()->OnYilDegisti})
        *olay = [onceki = *olay, this] {
            onceki();
            tsDipnotlar->Yukle();
        };
}

void TMaliTabloEkrani::TabloYazdir()
{
    ListeyiYazdir(grSatirlar, fBilanco ? QStringLiteral("Bilanco.fr3") : QStringLiteral("Gelir Tablosu.fr3"), fBaslik,
                  aBaslangic->Date(), aBitis->Date());
}

bool TMaliTabloEkrani::TabloHazirla()
{
    mdSatirlar->removeRows(0, mdSatirlar->rowCount());
    lblFark->hide();
    Plan.reset();
    const auto uyar = [](const QString &metin) {
        MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return false;
    const QDate bas = aBaslangic->Date(), bit = aBitis->Date();
    if (bas > bit)
        return uyar(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
    if (bas.year() != int(Firma.Yil) || bit.year() != int(Firma.Yil))
        return uyar(QStringLiteral("Tarih aralığı çalışma yılı (%1) içinde olmalıdır.").arg(Firma.Yil));
    const bool karsilastirmali = cbKarsilastirmali->isChecked();
    const int yil = int(Firma.Yil);
    Plan = fBilanco ? BilancoHesapPlaniHazirla(Firma.GercekKod, qint32(Firma.Yil), bas, bit)
                    : GelirTablosuHesapPlaniHazirla(Firma.GercekKod, qint32(Firma.Yil), karsilastirmali, bas, bit);
    const QList<TMaliTabloSatiri> &yerlesim = fBilanco ? BilancoSatirlari() : GelirTablosuSatirlari();
    grSatirlar->setColumnHidden(sOnceki, !karsilastirmali);
    const auto satirEkle = [this](const QStringList &degerler, bool kalin, bool uyari) {
        QList<QStandardItem *> ogeler;
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(degerler.value(c));
            if (c >= sCari)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (kalin) {
                QFont f = oge->font();
                f.setBold(true);
                oge->setFont(f);
            }
            if (uyari)
                oge->setForeground(QColor(0xb0, 0, 0));
            ogeler << oge;
        }
        mdSatirlar->appendRow(ogeler);
    };
    // costs the figures leave out stand above them, so that the print carries them too
    const TYansitilmamisMaliyetler maliyet = YansitilmamisMaliyetler(Plan.get());
    if (maliyet.Var()) {
        satirEkle({QString(), QStringLiteral("Yansıtma kaydı yapılmamış maliyet hesapları (tablodaki rakamlara dahil "
                                             "değildir):")},
                  true, true);
        for (const TYansitilmamisMaliyetHesabi &h : maliyet.Hesaplar)
            satirEkle({h.Kod, QStringLiteral("    ") + h.Ad, ParaHucresi(h.Bakiye, yil)}, false, true);
        satirEkle({QString(), QStringLiteral("Yansıtılmamış maliyet toplamı"), ParaMetni(maliyet.Toplam, yil)}, true,
                  true);
    }
    for (const TMaliTabloSatiri &s : yerlesim) {
        const TMuhasebeHesapKodu *h = Plan->HesapBul(s.Kod);
        // both columns are amounts of the statement's year
        satirEkle({s.Kod, s.AraToplam ? s.Baslik : QStringLiteral("    ") + s.Baslik,
                   h ? ParaHucresi(h->TabloDegeri, yil) : QString(),
                   h && karsilastirmali ? ParaHucresi(h->TabloDegeri_OncekiYil, yil) : QString()},
                  s.AraToplam, false);
    }
    if (fBilanco) {
        // the accounts the sheet moved stand below it, so that the print names them too
        const QList<TTersBakiyeHesabi> tersler = TersBakiyeliHesaplar(Plan.get());
        if (!tersler.isEmpty()) {
            QHash<QString, QString> basliklar;
            for (const TMaliTabloSatiri &s : yerlesim)
                basliklar.insert(s.Kod, s.Baslik);
            satirEkle({QString(), QStringLiteral("Ters bakiyeli olduğu için bilançonun diğer tarafında gösterilen "
                                                 "hesaplar:")},
                      true, false);
            for (const TTersBakiyeHesabi &h : tersler)
                satirEkle({h.Kod,
                           QStringLiteral("    %1 (%2 yerine %3)")
                               .arg(h.Ad, basliklar.value(h.Satir), basliklar.value(h.HedefSatir)),
                           ParaHucresi(h.Tutar, yil)},
                          false, false);
        }
        QStringList farklar;
        if (const Currency f = BilancoFarki(Plan.get()); f != Currency())
            farklar << QStringLiteral("Cari dönemde aktif toplamı ile pasif toplamı arasında %1 TL fark var.")
                           .arg(ParaMetni(f, yil));
        if (const Currency f = BilancoFarki(Plan.get(), true); karsilastirmali && f != Currency())
            farklar << QStringLiteral("Önceki dönemde aktif toplamı ile pasif toplamı arasında %1 TL fark var.")
                           .arg(ParaMetni(f, yil));
        lblFark->setText(farklar.join(u'\n'));
        lblFark->setVisible(!farklar.isEmpty());
    }
    return true;
}

QString TMaliTabloEkrani::Hucre(const QString &Kod, int Sutun) const
{
    for (int r = 0; r < mdSatirlar->rowCount(); ++r)
        if (mdSatirlar->item(r, sKod)->text() == Kod)
            return mdSatirlar->item(r, Sutun)->text();
    return QString();
}

TMuhasebe_Bilanco::TMuhasebe_Bilanco(QWidget *parent)
    : TMaliTabloEkrani(parent, QStringLiteral("Muhasebe_Bilanco"), QStringLiteral("Bilanço"), true)
{
}

TMuhasebe_GelirTablosu::TMuhasebe_GelirTablosu(QWidget *parent)
    : TMaliTabloEkrani(parent, QStringLiteral("Muhasebe_GelirTablosu"), QStringLiteral("Gelir Tablosu"), false)
{
}

TMuhasebe_GelirHesaplarininKapanisi::TMuhasebe_GelirHesaplarininKapanisi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_GelirHesaplarininKapanisi"),
                                  QStringLiteral("Gelir Hesaplarının Kapanışı"));
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    aTarih = new TvxDateEdit(this);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    auto *btn = new QPushButton(QStringLiteral("Kapanış Fişini Oluştur"), this);
    btn->setObjectName(QStringLiteral("btnKapanis"));
    ust->addWidget(new QLabel(QStringLiteral("Kapanış Tarihi"), this));
    ust->addWidget(aTarih);
    ust->addWidget(btn);
    ust->addStretch();
    duzen->addLayout(ust);
    lblSonuc = new QLabel(this);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    duzen->addWidget(lblSonuc);
    duzen->addStretch();
    const auto tarihAyarla = [this] {
        aTarih->setDate(QDate(Firma.Yil >= 1900 ? int(Firma.Yil) : QDate::currentDate().year(), 12, 31));
    };
    tarihAyarla();
    connect(btn, &QPushButton::clicked, this, [this] { KapanisYap(); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = tarihAyarla;
    VelnaForm1->Olaylar()->OnYilDegisti = tarihAyarla;
}

bool TMuhasebe_GelirHesaplarininKapanisi::KapanisYap()
{
    lblSonuc->clear();
    // an emptied field closes on the year's last day
    const QDate tarih = TarihDoluMu(aTarih->Date()) ? aTarih->Date() : QDate(int(Firma.Yil), 12, 31);
    if (!MuhasebeHesabiTanimli(Firma.GercekKod, qint32(Firma.Yil), QStringLiteral("690")) &&
        !EksikHesaplariAc(Firma.GercekKod, qint32(Firma.Yil), {QStringLiteral("690")}))
        return false;
    if (MesajKutusuGoster(QStringLiteral("Gelir tablosu hesapları %1 tarihli kapanış fişiyle 690 hesabına "
                                         "kapatılacak. Onaylıyor musunuz ?")
                              .arg(tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!GelirHesaplariniKapat(Firma.GercekKod, qint32(Firma.Yil), tarih, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    lblSonuc->setText(QStringLiteral("Kapanış fişi oluşturuldu."));
    return true;
}

void MaliTabloEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_GelirHesaplarininKapanisi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_GelirHesaplarininKapanisi(sahip); });
    FormSinifiKaydet(TMuhasebe_Bilanco::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Bilanco(sahip); });
    FormSinifiKaydet(TMuhasebe_GelirTablosu::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_GelirTablosu(sahip); });
}

#include "office/ucret/ekran/IslemlerListesi.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/ucret/ekran/MusteriIslemi.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_IslemlerListesi.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

using namespace OfisEkran;

TOfis_IslemlerListesi::TOfis_IslemlerListesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 =
        CalismaEkraniKur(this, QStringLiteral("Ofis_IslemlerListesi"), QStringLiteral("OFİS İŞLEMLER LİSTESİ"));
    Ui::TOfis_IslemlerListesi ui;
    ui.setupUi(this);
    aMukellef = ui.aMukellef;
    aTarih1 = ui.aTarih1;
    aTarih2 = ui.aTarih2;
    grListe = ui.grListe;
    grListe->setColumnCount(sSutunSayisi);
    grListe->setHorizontalHeaderLabels({QStringLiteral("İŞLEM TÜRÜ"), QStringLiteral("TARİH"),
                                        QStringLiteral("BELGE NO"), QStringLiteral("MÜŞTERİ"),
                                        QStringLiteral("AÇIKLAMA"), QStringLiteral("TUTAR")});
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    BasliklariSigdir(grListe);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this](int r) { IslemAc(r); });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { ListeyiHazirla(); };
    const auto firma = [this] {
        MusterileriDoldur(aMukellef, Muhasebeci(), true);
        // the free-lance module lists every client; otherwise the current firm's own transactions
        aMukellef->setEnabled(Firma.Moduller.SMeslek);
        aMukellef->setCurrentIndex(0);
        if (!Firma.Moduller.SMeslek)
            KoduSec(aMukellef, Firma.GercekKod);
        aTarih1->setDate(Firma.Donem1);
        aTarih2->setDate(Firma.Donem2);
    };
    VelnaForm1->OnCreate = [this, firma] {
        firma();
        ListeyiHazirla();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = firma;
    VelnaForm1->Olaylar()->OnYilDegisti = firma;
}

void TOfis_IslemlerListesi::ListeyiHazirla()
{
    grListe->setRowCount(0);
    try {
        const QDate b = aTarih1->EditValue().isNull() ? QDate() : aTarih1->Date();
        const QDate s = aTarih2->EditValue().isNull() ? QDate() : aTarih2->Date();
        fSatirlar = OfisIslemleriListesi(Baglam(), SeciliKod(aMukellef), b, s);
    } catch (const std::exception &e) {
        Uyar(QStringLiteral("İşlemler okunamadı : %1").arg(QString::fromUtf8(e.what())));
        fSatirlar.clear();
    }
    grListe->setRowCount(int(fSatirlar.size()));
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TOfisIslemSatiri &r = fSatirlar.at(i);
        HucreYaz(grListe, i, sIslemTuru, IslemTuruAdi(TOfisIslemKodlari(r.IslemTuru)));
        HucreYaz(grListe, i, sTarih, r.Tarih.toString(QStringLiteral("dd.MM.yyyy")));
        HucreYaz(grListe, i, sBelgeNo, r.BelgeNo);
        HucreYaz(grListe, i, sMusteri, r.Musteri);
        HucreYaz(grListe, i, sAciklama, r.Aciklama);
        HucreYaz(grListe, i, sTutar, TutarMetni(r.Tutar));
    }
    grListe->resizeRowsToContents();
}

void TOfis_IslemlerListesi::IslemAc(int satir)
{
    if (satir < 0 || satir >= fSatirlar.size())
        return;
    const TOfisIslemSatiri &r = fSatirlar.at(satir);
    TOfis_Musteri_Islemi_Sanal *d = MusteriIslemiFormunuAl();
    d->Ac(r.IslemID, r.Tarih.year(), r.ThkRefNo, r.IslemTuru, r.HesapKodu);
    if (d->Tag == 1)
        ListeyiHazirla();
}

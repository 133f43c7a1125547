#include "vat/ekran/IncelemeKdvListesiEkrani.h"
#include "ui_IncelemeKdvListesi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "vat/IncelemeKdvListesi.h"
#include "vat/ekran/KdvListeHucreleri.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

struct TIncelemeKDVListesi::Ui : ::Ui::TIncelemeKDVListesi
{
};

TIncelemeKDVListesi::TIncelemeKDVListesi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"IncelemeKDVListesi"_s, u"İNDİRİLECEK K.D.V. LİSTESİ (İNCELEME)"_s,
                                  u"İndirilecek KDV (İnceleme)"_s);
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    aRaporTuru = ui->aRaporTuru;
    aRaporTuru->setCurrentIndex(irtDetayliTarih);
    grListe = ui->grListe;
    lblToplam = ui->lblToplam;
    mdListe = new QStandardItemModel(0, 10, this);
    mdListe->setHorizontalHeaderLabels({u"Tarih"_s, u"Firma Adı"_s, u"Belge No."_s, u"Cinsi"_s, u"Miktar"_s, u"Birim"_s,
                                        u"Tutar"_s, u"KDV"_s, u"Toplam"_s, u"Ödeme Şekli"_s});
    ListeGridiniHazirla(grListe, mdListe, 1);
    YillikCalismaEkraniBagla(
        VelnaForm1, aBaslangic, aBitis, [this] { Hazirla(); }, [this] { Yazdir(); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        CalismaYilinaAralikAta(aBaslangic, aBitis);
        bosalt();
    };
    connect(aRaporTuru, &QComboBox::currentIndexChanged, this, [this] { bosalt(); });
}

TIncelemeKDVListesi::~TIncelemeKDVListesi()
{
    delete ui;
}

void TIncelemeKDVListesi::bosalt()
{
    mdListe->setRowCount(0);
    lblToplam->clear();
}

void TIncelemeKDVListesi::Hazirla()
{
    bosalt();
    if (Firma.GercekKod.trimmed().isEmpty())
        return;
    const int yil = CalismaYili();
    const auto [bas, bit] = KdvListeAraligi(aBaslangic, aBitis, yil);
    const auto metin = KdvMetinHucresi;
    const auto para = [yil](Currency c) { return KdvParaHucresi(c, yil); };
    Currency tutar, kdv, toplam;
    for (const TIncelemeKDVSatiri &s :
         IncelemeKDVListesiHazirla(Firma.GercekKod, yil, bas, bit, TIncelemeRaporTuru(aRaporTuru->currentIndex()))) {
        mdListe->appendRow({metin(s.Tarih.isValid() ? TarihiKisaMetneCevir(s.Tarih) : QString()), metin(s.Firma_Adi),
                            metin(s.Belge_No), metin(s.Cinsi),
                            metin(s.Miktar != 0 ? QString::number(s.Miktar) : QString()), metin(s.Birim), para(s.Tutar),
                            para(s.KDV), para(s.Toplam), metin(s.Odeme_Sekli)});
        tutar += s.Tutar;
        kdv += s.KDV;
        toplam += s.Toplam;
    }
    lblToplam->setText(
        u"Toplam : %1 / %2 / %3"_s.arg(ParaMetni(tutar, yil), ParaMetni(kdv, yil), ParaMetni(toplam, yil)));
}

void TIncelemeKDVListesi::Yazdir()
{
    const bool ozet = aRaporTuru->currentIndex() == irtOzet;
    ListeyiYazdir(grListe, ozet ? u"MuhFaturaList.fr3"_s : u"MuhFaturaDList.fr3"_s,
                  (ozet ? u"İND. KDV LİSTESİ ÖZET (İnceleme)- "_s : u"İND. KDV LİSTESİ Detaylı (İnceleme)- "_s) +
                      Firma.ListeAdi,
                  aBaslangic->Date(), aBitis->Date());
}

void IncelemeKdvListesiEkraniniKaydet()
{
    FormSinifiKaydet(TIncelemeKDVListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIncelemeKDVListesi(sahip); });
}

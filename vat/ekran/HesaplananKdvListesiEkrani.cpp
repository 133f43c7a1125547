#include "vat/ekran/HesaplananKdvListesiEkrani.h"
#include "ui_HesaplananKdvListesi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "vat/HesaplananKdvListesi.h"
#include "vat/ekran/KdvListeHucreleri.h"

#include <QLabel>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

struct THesaplananKDVListesi::Ui : ::Ui::THesaplananKDVListesi
{
};

THesaplananKDVListesi::THesaplananKDVListesi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 =
        CalismaEkraniKur(this, u"HesaplananKDVListesi"_s, u"HESAPLANAN K.D.V. LİSTESİ"_s, u"Hesaplanan KDV Listesi"_s);
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    grListe = ui->grListe;
    lblToplam = ui->lblToplam;
    mdListe = new QStandardItemModel(0, 12, this);
    mdListe->setHorizontalHeaderLabels(
        {u"SIRA"_s, u"Satış Faturasının Tarihi"_s, u"Satış Faturasının Serisi"_s, u"Satış Faturasının Sıra No'su"_s,
         u"Alıcının Adı-Soyadı / Ünvanı"_s, u"Açıklama"_s, u"Alıcının Vergi Kimlik Numarası / TC Kimlik Numarası"_s,
         u"Satılan Mal ve/veya Hizmetin Cinsi"_s, u"Satılan Mal ve/veya Hizmetin Miktarı"_s,
         u"Satılan Mal ve/veya Hizmetin KDV Hariç Tutarı"_s, u"KDV'si"_s, u"Toplam Tutarı"_s});
    ListeGridiniHazirla(grListe, mdListe, 4);
    YillikCalismaEkraniBagla(
        VelnaForm1, aBaslangic, aBitis, [this] { Hazirla(); }, [this] { Yazdir(); });
    // the list is rebuilt only by Hazırla
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        CalismaYilinaAralikAta(aBaslangic, aBitis);
        mdListe->setRowCount(0);
        lblToplam->clear();
    };
}

THesaplananKDVListesi::~THesaplananKDVListesi()
{
    delete ui;
}

void THesaplananKDVListesi::Hazirla()
{
    mdListe->setRowCount(0);
    lblToplam->clear();
    const int yil = CalismaYili();
    const auto [bas, bit] = KdvListeAraligi(aBaslangic, aBitis, yil);
    if (Firma.GercekKod.trimmed().isEmpty())
        return;
    Currency tutar, kdv, toplam;
    int sira = 0;
    for (const THesaplananKDVSatiri &s : HesaplananKDVListesiHazirla(Firma.GercekKod, yil, bas, bit)) {
        QList<QStandardItem *> satir;
        const auto metin = KdvMetinHucresi;
        const auto tutarHucresi = [yil](Currency c) { return KdvParaHucresi(c, yil); };
        satir << metin(u"%1."_s.arg(++sira)) << metin(TarihiKisaMetneCevir(s.Tarih)) << metin(s.Seri) << metin(s.SiraNo)
              << metin(s.Unvan) << metin(s.Aciklama) << metin(s.TCVNo) << metin(s.Cinsi) << metin(s.Miktar)
              << tutarHucresi(s.Tutar) << tutarHucresi(s.KDV) << tutarHucresi(s.Toplam);
        mdListe->appendRow(satir);
        tutar += s.Tutar;
        kdv += s.KDV;
        toplam += s.Toplam;
    }
    lblToplam->setText(
        u"Toplam : %1 / %2 / %3"_s.arg(ParaMetni(tutar, yil), ParaMetni(kdv, yil), ParaMetni(toplam, yil)));
    grListe->resizeColumnsToContents();
}

void THesaplananKDVListesi::Yazdir()
{
    ListeyiYazdir(grListe, u"HesaplananKDVListesi.fr3"_s, u"HESAPLANAN K.D.V. LİSTESİ - "_s + Firma.ListeAdi,
                  aBaslangic->Date(), aBitis->Date());
}

void HesaplananKdvListesiEkraniniKaydet()
{
    FormSinifiKaydet(THesaplananKDVListesi::staticMetaObject,
                     [](QWidget *sahip) { return new THesaplananKDVListesi(sahip); });
}

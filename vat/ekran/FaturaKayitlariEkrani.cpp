#include "vat/ekran/FaturaKayitlariEkrani.h"
#include "ui_FaturaKayitlari.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "vat/FaturaKayitlari.h"
#include "vat/ekran/KdvListeHucreleri.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

struct TFaturaKayitlari::Ui : ::Ui::TFaturaKayitlari
{
};

TFaturaKayitlari::TFaturaKayitlari(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"FaturaKayitlari"_s, u"FATURA LİSTESİ"_s);
    aIslem = ui->aIslem;
    VergiNo = ui->VergiNo;
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    grListe = ui->grListe;
    lblToplam = ui->lblToplam;
    mdListe = new QStandardItemModel(0, 10, this);
    mdListe->setHorizontalHeaderLabels({u"Sn."_s, u"Yev. No"_s, u"Fiş No"_s, u"Tarih"_s, u"Belge No"_s,
                                        u"T.C./Vergi No."_s, u"AÇIKLAMA"_s, u"TUTAR"_s, u"K.D.V."_s, u"TOPLAM"_s});
    ListeGridiniHazirla(grListe, mdListe, 6);
    YillikCalismaEkraniBagla(
        VelnaForm1, aBaslangic, aBitis, [this] { Hazirla(); }, [this] { Yazdir(); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        VergiNo->clear();
        CalismaYilinaAralikAta(aBaslangic, aBitis);
        bosalt();
    };
    connect(aIslem, &QComboBox::currentIndexChanged, this, [this] { bosalt(); });
    connect(VergiNo, &QLineEdit::textEdited, this, [this] { bosalt(); });
}

TFaturaKayitlari::~TFaturaKayitlari()
{
    delete ui;
}

void TFaturaKayitlari::bosalt()
{
    mdListe->setRowCount(0);
    lblToplam->clear();
}

void TFaturaKayitlari::Hazirla()
{
    bosalt();
    if (Firma.GercekKod.trimmed().isEmpty())
        return;
    const int yil = CalismaYili();
    const auto [bas, bit] = KdvListeAraligi(aBaslangic, aBitis, yil);
    Currency tutar, kdv, toplam;
    int sira = 0;
    const auto metin = KdvMetinHucresi;
    const auto para = [yil](Currency c) { return KdvParaHucresi(c, yil); };
    for (const TFaturaKaydi &f :
         FaturaKayitlariHazirla(Firma.GercekKod, yil, aIslem->currentIndex() == 1, bas, bit, VergiNo->text())) {
        mdListe->appendRow({metin(u"%1."_s.arg(++sira)), metin(QString::number(f.Yevmiye)),
                            metin(f.FisNo > 0 ? QString::number(f.FisNo) : QString()), metin(f.Tarih), metin(f.BelgeNo),
                            metin(f.TCVergiNo), metin(f.Aciklama), para(f.Tutar), para(f.KDV), para(f.Toplam)});
        tutar += f.Tutar;
        kdv += f.KDV;
        toplam += f.Toplam;
    }
    lblToplam->setText(u"%1 Adet fatura   %2 / %3 / %4"_s.arg(sira).arg(ParaMetni(tutar, yil), ParaMetni(kdv, yil),
                                                                        ParaMetni(toplam, yil)));
}

void TFaturaKayitlari::Yazdir()
{
    ListeyiYazdir(grListe, u"Fatura Kayıtları.fr3"_s, u"Fatura Kayıtlar - "_s + Firma.ListeAdi, aBaslangic->Date(),
                  aBitis->Date());
}

void TFaturaKayitlari::Ac(const QString &TC, int Ay, bool BS)
{
    if (TC.trimmed().isEmpty() || Ay < 1 || Ay > 12)
        return;
    ProjeFormAc(u"FaturaKayitlari"_s, nullptr, false, false, &TFaturaKayitlari::staticMetaObject);
    auto *ekran = qobject_cast<TFaturaKayitlari *>(ProjeFormBul(&TFaturaKayitlari::staticMetaObject, false));
    if (!ekran)
        return;
    const int yil = CalismaYili();
    ekran->VergiNo->setText(TC.trimmed());
    ekran->aBaslangic->setDate(QDate(yil, Ay, 1));
    ekran->aBitis->setDate(QDate(yil, Ay, 1).addMonths(1).addDays(-1));
    ekran->aIslem->setCurrentIndex(BS ? 1 : 0);
    ekran->Hazirla();
}

void FaturaKayitlariEkraniniKaydet()
{
    FormSinifiKaydet(TFaturaKayitlari::staticMetaObject, [](QWidget *sahip) { return new TFaturaKayitlari(sahip); });
}

/*
 * Builds one year's allowance payroll for the working branch and keeps it in two parallel forms,
 * the grid's model and the report's data set, both filled in a single pass so that the printed
 * rows match those on screen. Preparation empties both first and sets Hazir only when the payroll
 * was produced; printing does nothing without it. The report's variables come partly from the
 * prepared Bordro and partly from the global Firma, and are filled through a callback when a
 * report is made. The rates window is opened by its registered class name, so this screen does not
 * depend on its type.
 */
#include "payroll/ekran/AsgariGecimEkrani.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "payroll/BordroParametreleri.h"
#include "ui_AsgariGecimEkrani.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

// The order here is a contract with BordroyuHazirla: each record is passed to SatirEkle as a plain
// list of values, the five fixed ones first and then the months. A name added or moved here needs
// the same change in that list.
QStringList TSgkAsgariGecimIndirimi::AlanAdlari()
{
    QStringList a{u"Sira_No"_s, u"Adi_Soyadi"_s, u"Indirim_Orani"_s, u"Indirime_Esas_Tutar"_s, u"Indirim_Tutari"_s};
    for (const char *ay : Bordro::AgiAyAlanlari)
        a << QString::fromLatin1(ay);
    return a;
}

TSgkAsgariGecimIndirimi::TSgkAsgariGecimIndirimi(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"SgkAsgariGecimIndirimi"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"ASGARİ GECİM İNDİRİMİ BORDROSU"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"ASGARİ GECİM İNDİRİMİ BORDROSU"_s);
    // Only the pointers needed later are copied out of this local object; the widgets themselves
    // belong to the form and outlive it.
    Ui::TSgkAsgariGecimIndirimi ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    lblDurum = ui.lblDurum;
    lblToplamlar = ui.lblToplamlar;
    mdListe = new QStandardItemModel(0, 0, this);
    mdListe->setHorizontalHeaderLabels({u"No."_s, u"Adı Soyadı"_s, u"İndirim Oranı"_s, u"İndirime Esas Tutar"_s,
                                        u"İndirim Tutarı"_s, u"Ocak"_s, u"Şubat"_s, u"Mart"_s, u"Nisan"_s, u"Mayıs"_s,
                                        u"Haziran"_s, u"Temmuz"_s, u"Ağustos"_s, u"Eylül"_s, u"Ekim"_s, u"Kasım"_s,
                                        u"Aralık"_s});
    grListe->setModel(mdListe);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbAsgariGecimIndirimi = new Rapor::TListeVeriSeti(u"tbAsgariGecimIndirimi"_s, AlanAdlari(), this);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { BordroyuHazirla(); };
    is->Yazdir->OnGerceklestir = [this] { BordroyuYazdir(); };
    is->Oranlar->OnGerceklestir = [this] { OranlariGoster(); };
    TOlaylar *o = VelnaForm1->Olaylar();
    // The rows belong to the former firm while the report's title and year are read from Firma at
    // print time, so the old rows are dropped and Hazir blocks printing until the next
    // preparation.
    o->OnFirmaDegisti = [this] {
        mdListe->removeRows(0, mdListe->rowCount());
        tbAsgariGecimIndirimi->Temizle();
        Hazir = false;
    };
    o->OnRaporuHazirla = [this] { RaporDegiskenleriniDoldur(); };
    connect(ui.btnOranlar, &QPushButton::clicked, this, [this] { OranlariGoster(); });
}

// Everything is emptied before the first check, so each early return leaves an empty list and
// Hazir false. An invalid working period ends silently; a TBordroHatasi is shown both in the
// status label, where it stays, and in a message box.
void TSgkAsgariGecimIndirimi::BordroyuHazirla()
{
    mdListe->removeRows(0, mdListe->rowCount());
    tbAsgariGecimIndirimi->Temizle();
    lblDurum->clear();
    lblToplamlar->clear();
    Hazir = false;
    if (!Firma.Donem1.isValid())
        return;
    try {
        Bordro = Bordro::TAsgariGecimBordrosu::Hazirla(GecerliCalismaBaglami(), Firma.SubeKodu, Firma.Donem1);
    } catch (const Bordro::TBordroHatasi &e) {
        lblDurum->setText(e.Mesaj());
        MesajKutusuGoster(e.Mesaj(), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    Hazir = true;
    // An amount without a value becomes an empty cell, which keeps "no allowance" apart from an
    // amount of zero. Plain Currency values are accepted too, as they convert to the optional.
    const auto para = [](const std::optional<Currency> &t) {
        auto *o = new QStandardItem(t ? ParaMetni(*t) : QString());
        o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return o;
    };
    Currency esas, indirim, yil;
    for (const Bordro::TAgiKaydi &k : std::as_const(Bordro.Kayitlar)) {
        esas += k.IndirimeEsasTutar;
        indirim += k.IndirimTutari;
        QList<QStandardItem *> satir{new QStandardItem(QString::number(k.SiraNo)), new QStandardItem(k.AdiSoyadi),
                                     new QStandardItem(QString::number(k.IndirimOrani)), para(k.IndirimeEsasTutar),
                                     para(k.IndirimTutari)};
        QVariantList kayit{k.SiraNo, k.AdiSoyadi, k.IndirimOrani, QVariant::fromValue(k.IndirimeEsasTutar),
                           QVariant::fromValue(k.IndirimTutari)};
        // Cell and record value are added together to keep grid and data set in step. A missing
        // month gives a blank cell and a null QVariant and adds nothing to the sum: a person with
        // 100 in three months and no value in the rest raises the yearly total by 300.
        for (const auto &ay : k.Aylar) {
            satir << para(ay);
            kayit << (ay ? QVariant::fromValue(*ay) : QVariant());
            if (ay)
                yil += *ay;
        }
        mdListe->appendRow(satir);
        tbAsgariGecimIndirimi->SatirEkle(kayit);
    }
    lblToplamlar->setText(u"İndirime Esas Tutar: %1   İndirim Tutarı: %2   Yıllık: %3"_s.arg(
        ParaMetni(esas), ParaMetni(indirim), ParaMetni(yil)));
}

void TSgkAsgariGecimIndirimi::OranlariGoster()
{
    // One window is shared by all instances of this screen. The QPointer turns null when the
    // window is destroyed, so the next call creates it again; if the class name is not registered,
    // nothing opens.
    static QPointer<QWidget> oranlar;
    if (!oranlar)
        if (const QMetaObject *s = FormSinifiBul(u"TSGKVergiIndirimiOranlari_Sanal"_s))
            oranlar = FormSinifiOlustur(*s, nullptr);
    // A dialog runs modally and blocks here until it is closed; another kind of window is just
    // shown.
    if (auto *d = qobject_cast<QDialog *>(oranlar.data()))
        d->exec();
    else if (oranlar)
        oranlar->show();
}

void TSgkAsgariGecimIndirimi::RaporDegiskenleriniDoldur()
{
    // Without an active report there is nothing to fill, so the call is harmless outside a print
    // run.
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    r->DataSetBagla(tbAsgariGecimIndirimi);
    const QString yil = QString::number(Firma.Yil);
    const std::pair<const char16_t *, QString> degiskenler[] = {
        {u"RaporBasligi", TurkceBuyukHarfeCevir(Firma.ListeAdi)},
        {u"Donem", yil},
        {u"Yili", yil},
        {u"YillikAsgariUcret", Bordro.YillikAsgariUcret},
        {u"BirinciDilimOrani", Bordro.BirinciDilimOrani},
        {u"OranKendisi", Bordro.OranKendisi},
        {u"OranEsi", Bordro.OranEsi},
        {u"OranIlkIkiCocuk", Bordro.OranIlkIkiCocuk},
        {u"OranDigerCocuklar", Bordro.OranDigerCocuklar},
    };
    for (const auto &[ad, deger] : degiskenler)
        r->Degisken(QString::fromUtf16(ad), deger);
}

void TSgkAsgariGecimIndirimi::BordroyuYazdir()
{
    if (!Hazir)
        return;
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"AsgariGecimBrd.fr3"_s;
    istek.RaporAdi = u"ASGARİ GEÇİM İNDİRİM BORDROSU- "_s + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = GecerliCalismaBaglami().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    // The variables are filled when the print run calls back, not here, because they are written
    // into the report that is active at that moment.
    istek.DegiskenDoldur = [this] { RaporDegiskenleriniDoldur(); };
    RaporuYazdir(istek);
}

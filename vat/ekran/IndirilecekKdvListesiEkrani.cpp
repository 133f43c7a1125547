#include "vat/ekran/IndirilecekKdvListesiEkrani.h"
#include "ui_IndirilecekKdvListesi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "vat/IndirilecekKdvListesi.h"
#include "vat/ekran/KdvListeHucreleri.h"

#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// The grid's columns; the three of the VAT borne list are hidden for the deductible list.
enum TSutun {
    sSira,
    sTarih,
    sSeri,
    sSiraNo,
    sUnvan,
    sAciklama,
    sTCVNo,
    sCinsi,
    sMiktar,
    sTutar,
    sKDV,
    sYuklenilen,
    sGGB,
    sIadeIslem,
    sYuklenim,
    sDonem,
    sAracilik,
    sSutunSayisi
};
} // namespace

struct TIndirilecekKDVListesi::Ui : ::Ui::TIndirilecekKDVListesi
{
};

TIndirilecekKDVListesi::TIndirilecekKDVListesi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"IndirilecekKDVListesi"_s, u"İNDİRİLECEK K.D.V. LİSTESİ"_s);
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    aListeTuru = ui->aListeTuru;
    btnVDFormati = ui->btnVDFormati;
    grListe = ui->grListe;
    lblToplam = ui->lblToplam;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    QStringList b = IndirilecekKDVBasliklari(2);
    b.insert(sAciklama, u"AÇIKLAMA"_s);
    mdListe->setHorizontalHeaderLabels(b);
    ListeGridiniHazirla(grListe, mdListe, sUnvan);
    grListe->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DosyaAc = [](const QString &dosya) { QDesktopServices::openUrl(QUrl::fromLocalFile(dosya)); };
    YillikCalismaEkraniBagla(
        VelnaForm1, aBaslangic, aBitis, [this] { Hazirla(); }, [this] { Yazdir(); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        CalismaYilinaAralikAta(aBaslangic, aBitis);
        bosalt();
    };
    connect(aListeTuru, &QComboBox::currentIndexChanged, this, [this] { kolonlariGoster(); });
    connect(btnVDFormati, &QPushButton::clicked, this, [this] { VDFormatindaGonder(); });
    kolonlariGoster();
}

TIndirilecekKDVListesi::~TIndirilecekKDVListesi()
{
    delete ui;
}

void TIndirilecekKDVListesi::kolonlariGoster()
{
    const bool yuklenilen = aListeTuru->currentIndex() == 1;
    for (int s : {sYuklenilen, sIadeIslem, sYuklenim})
        grListe->setColumnHidden(s, !yuklenilen);
    grListe->setColumnHidden(sAciklama, true);
}

void TIndirilecekKDVListesi::bosalt()
{
    mdListe->setRowCount(0);
    lblToplam->clear();
}

void TIndirilecekKDVListesi::Hazirla()
{
    bosalt();
    if (Firma.GercekKod.trimmed().isEmpty())
        return;
    const int yil = CalismaYili();
    const auto [bas, bit] = KdvListeAraligi(aBaslangic, aBitis, yil);
    const auto metin = KdvMetinHucresi;
    const auto para = [yil](Currency c) { return KdvParaHucresi(c, yil, {false, true}); };
    Currency tutar, kdv;
    int sira = 0;
    for (const TIndirilecekKDVSatiri &s : IndirilecekKDVListesiHazirla(Firma.GercekKod, yil, bas, bit)) {
        QStandardItem *no = metin(u"%1."_s.arg(++sira));
        no->setEditable(false);
        QStandardItem *tarih = metin(s.Tarih.isValid() ? TarihiKisaMetneCevir(s.Tarih) : QString());
        tarih->setData(s.Tarih, Qt::UserRole);
        mdListe->appendRow({no, tarih, metin(s.Seri), metin(s.SiraNo), metin(s.Unvan), metin(s.Aciklama),
                            metin(s.TCVNo), metin(s.Cinsi), metin(s.Miktar), para(s.Tutar), para(s.KDV),
                            para(s.Yuklenilen), metin(s.GGBTescilNo), metin(s.IadeIslemTuru), metin(s.YuklenimTuru),
                            metin(s.IndirimDonemi), metin(s.AracilikVergiNo)});
        tutar += s.Tutar;
        kdv += s.KDV;
    }
    lblToplam->setText(u"Toplam : %1 / %2"_s.arg(ParaMetni(tutar, yil), ParaMetni(kdv, yil)));
    grListe->resizeColumnsToContents();
}

QList<TIndirilecekKDVSatiri> TIndirilecekKDVListesi::Satirlar() const
{
    QList<TIndirilecekKDVSatiri> l;
    const auto m = [this](int r, int c) {
        return mdListe->item(r, c) ? mdListe->item(r, c)->text().trimmed() : QString();
    };
    const auto para = [&](int r, int c) {
        Currency t;
        ParaMetniOku(m(r, c), t); // an unreadable amount stays 0
        return t;
    };
    for (int r = 0; r < mdListe->rowCount(); ++r) {
        TIndirilecekKDVSatiri s;
        // the date as prepared unless the user typed another
        const QDate hazir = mdListe->item(r, sTarih) ? mdListe->item(r, sTarih)->data(Qt::UserRole).toDate() : QDate();
        s.Tarih = hazir.isValid() && m(r, sTarih) == TarihiKisaMetneCevir(hazir)
                      ? hazir
                      : QDate::fromString(QString(m(r, sTarih)).replace(u'/', u'.'), u"dd.MM.yyyy"_s);
        s.Seri = m(r, sSeri);
        s.SiraNo = m(r, sSiraNo);
        s.Unvan = m(r, sUnvan);
        s.Aciklama = m(r, sAciklama);
        s.TCVNo = m(r, sTCVNo);
        s.Cinsi = m(r, sCinsi);
        s.Miktar = m(r, sMiktar);
        s.Tutar = para(r, sTutar);
        s.KDV = para(r, sKDV);
        s.Yuklenilen = para(r, sYuklenilen);
        s.GGBTescilNo = m(r, sGGB);
        s.IadeIslemTuru = m(r, sIadeIslem);
        s.YuklenimTuru = m(r, sYuklenim);
        s.IndirimDonemi = m(r, sDonem);
        s.AracilikVergiNo = m(r, sAracilik);
        l << s;
    }
    return l;
}

bool TIndirilecekKDVListesi::VDFormatindaGonder()
{
    const QList<TIndirilecekKDVSatiri> l = Satirlar();
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString dosya = QDir(klasor).filePath(u"IndirilecekKDV_%1_%2.xlsx"_s.arg(
        Firma.GercekKod, QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s)));
    QString hata;
    int hatali = -1;
    if (!IndirilecekKDVExceliYaz(dosya, l, aListeTuru->currentIndex() + 1, hata, &hatali)) {
        if (hatali >= 0)
            grListe->setCurrentIndex(mdListe->index(hatali, sTCVNo));
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (DosyaAc)
        DosyaAc(dosya);
    return true;
}

void TIndirilecekKDVListesi::Yazdir()
{
    ListeyiYazdir(grListe, u"IndirilecekKDVListesi.fr3"_s, u"İNDİRİLECEK K.D.V. LİSTESİ - "_s + Firma.ListeAdi,
                  aBaslangic->Date(), aBitis->Date());
}

void IndirilecekKdvListesiEkraniniKaydet()
{
    FormSinifiKaydet(TIndirilecekKDVListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIndirilecekKDVListesi(sahip); });
}

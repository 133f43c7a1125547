#include "assets/ekran/YazFisGiris.h"

#include "assets/ekran/YazarKasaEkranlari.h"
#include "assets/ekran/YazarKasaKurtarma.h"
#include "assets/ekran/YazarKasaListesi.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/kontroller/GridYardimcilari.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Ayarlar.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/kodlar/GenelYordamlar.h"
#include "ui_YazFisGiris.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kKayitYapilmadi = u"KAYIT YAPILMADI"_s;

QDate tarihOku(const QString &metin)
{
    const QString m = metin.trimmed();
    if (m.isEmpty())
        return {};
    for (const QString &b : {u"dd/MM/yyyy"_s, u"d/M/yyyy"_s, u"dd.MM.yyyy"_s, u"d.M.yyyy"_s, u"yyyy-MM-dd"_s}) {
        const QDate t = QDate::fromString(m, b);
        if (t.isValid())
            return t;
    }
    return {};
}

QString tarihMetni(const QDate &t)
{
    return t.isValid() ? t.toString(u"dd/MM/yyyy"_s) : QString();
}

Currency tutarOku(const QString &metin)
{
    Currency c;
    return ParaMetniOku(metin.trimmed(), c) ? c : Currency();
}

QString tutarMetni(Currency c)
{
    return ParaHucresi(c, int(Firma.Yil));
}

// The cell editors' keys: "*" over the whole text copies the line above, "+" and "-" in the Z number give the line
// above's number plus or minus one, Shift with an arrow leaves for the cell before or after; the wheel is ignored.
class TYazFisDuzenleyicisi : public QStyledItemDelegate
{
public:
    TYazFisDuzenleyicisi(QStandardItemModel *model, QObject *sahip) : QStyledItemDelegate(sahip), fModel(model) {}

    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &secenek, const QModelIndex &hucre) const override
    {
        QWidget *e = QStyledItemDelegate::createEditor(ust, secenek, hucre);
        if (e) {
            e->setProperty("yazSatir", hucre.row());
            e->setProperty("yazSutun", hucre.column());
            e->installEventFilter(const_cast<TYazFisDuzenleyicisi *>(this));
        }
        return e;
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Wheel)
            return true;
        auto *e = qobject_cast<QLineEdit *>(nesne);
        if (!e || olay->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(nesne, olay);
        const auto *t = static_cast<QKeyEvent *>(olay);
        const int r = e->property("yazSatir").toInt(), s = e->property("yazSutun").toInt();
        const auto ust = [this, r](int sutun) {
            const QStandardItem *i = r > 0 ? fModel->item(r - 1, sutun) : nullptr;
            return i ? i->text() : QString();
        };
        const bool tumu = e->text().isEmpty() || e->selectedText() == e->text();
        if (t->text() == u"*"_s && tumu) {
            e->setText(ust(s));
            Q_EMIT commitData(e);
            Q_EMIT closeEditor(e, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (s == TYazFisGiris::sZNo && (t->text() == u"+"_s || t->text() == u"-"_s)) {
            const int onceki = ust(TYazFisGiris::sZNo).toInt();
            e->setText(QString::number(qMax(0, onceki + (t->text() == u"+"_s ? 1 : -1))));
            return true;
        }
        if ((t->modifiers() & Qt::ShiftModifier) && (t->key() == Qt::Key_Left || t->key() == Qt::Key_Right)) {
            Q_EMIT commitData(e);
            Q_EMIT closeEditor(e, t->key() == Qt::Key_Left ? QAbstractItemDelegate::EditPreviousItem
                                                           : QAbstractItemDelegate::EditNextItem);
            return true;
        }
        return QStyledItemDelegate::eventFilter(nesne, olay);
    }

private:
    QStandardItemModel *fModel;
};

} // namespace

const QStringList &TYazFisGiris::KolonAdlari()
{
    static const QStringList a{u"grFisSn"_s,       u"grFisTARIH"_s,     u"grFisBELGENO"_s, u"grFisHESAPKODU"_s,
                               u"grFisACIKLAMA"_s, u"grFisBRUTTUTAR"_s, u"grFisKDV"_s,     u"grFisTOPLAM"_s,
                               u"grFisKREDILI"_s,  u"grFisMIKTAR"_s,    u"ozlHATA"_s,      u"grFisFisTarihi"_s};
    return a;
}

TYazFisGiris::TYazFisGiris(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"YazFisGiris"_s, u"YAZAR KASA ENTEGRASYON FİŞİ"_s, u"Yazar Kasa Fişi"_s);
    Ui::TYazFisGiris ui;
    ui.setupUi(this);
    grFis = ui.grFis;
    GruplamaTuru = ui.GruplamaTuru;
    grpZRaporu = ui.grpZRaporu;
    lblZToplam = ui.lblZToplam;
    lblZKredi = ui.lblZKredi;
    lblZNet = ui.lblZNet;
    lblZKDV = ui.lblZKDV;
    lblDipToplam = ui.lblDipToplam;
    lblIsik = ui.lblIsik;
    lblMesaj = ui.lblMesaj;
    lblAyToplami = ui.lblAyToplami;
    lblAyKDV = ui.lblAyKDV;

    mdFis = new QStandardItemModel(0, sSutunSayisi, this);
    mdFis->setHorizontalHeaderLabels({u"No"_s, u"TARİH"_s, u"Z NO"_s, u"KOD"_s, u"AÇIKLAMA"_s, u"TUTAR"_s, u"KDV"_s,
                                      u"TOPLAM"_s, u"KREDİ"_s, u"MİKTAR"_s, u"Hata"_s, u"Fiş Tarihi"_s});
    grFis->setModel(mdFis);
    grFis->verticalHeader()->hide();
    grFis->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    grFis->setColumnHidden(sHata, true);
    grFis->setColumnHidden(sFisTarihi, true);
    grFis->setItemDelegate(new TYazFisDuzenleyicisi(mdFis, grFis));
    grFis->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto menu = [this](const char *ad, const QString &baslik, void (TYazFisGiris::*is)()) {
        auto *a = new QAction(baslik, grFis);
        a->setObjectName(QString::fromLatin1(ad));
        connect(a, &QAction::triggered, this, is);
        grFis->addAction(a);
    };
    menu("actSatirEkle", u"Satır Ekle"_s, &TYazFisGiris::SatirEkle);
    menu("actSatirSil", u"Satır Sil"_s, &TYazFisGiris::SatirSil);
    mdYazKasa = new QStandardItemModel(this);
    mdToplamlar = new QStandardItemModel(this);
    connect(mdFis, &QStandardItemModel::itemChanged, this, &TYazFisGiris::hucreDegisti);
    connect(grFis->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { zPaneli(i.row()); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->setAciklama(u"Yazar Kasa Fişleri Kayıt Ediliyor.."_s);
    is->Kayit->OnBasla = [this](bool &Onay) { Onay = KayitBasla(); };
    is->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.IslemKod = Firma.YazarKasaKodu;
        k.Aciklama = u"%1 Ayına Ait Yazar Kasa Fişi Kayıt Edildi."_s.arg(ay());
    };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Kayit->OnSonlandir = [this] { KayitBitti(); };
    is->Entegre->setAciklama(u"Deftere Entegre"_s);
    is->Entegre->OnBasla = [](bool &Onay) { Onay = !Firma.YazarKasaKodu.trimmed().isEmpty(); };
    is->Entegre->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.Operasyon = kgiEkleme;
        k.IslemKod = Firma.YazarKasaKodu;
        k.Aciklama = u"%1 Ayına Ait Yazar Kasa Fişi Entegre Edildi."_s.arg(ay());
    };
    is->Entegre->OnGerceklestir = [this] { EntegreEt(); };
    is->Yazdir->OnGerceklestir = [this] { IcmalYazdir(); };

    oiRaporaKodEkle = new TOzelIslem(this);
    oiRaporaKodEkle->setObjectName(u"oiRaporaKodEkle"_s);
    oiRaporaKodEkle->setAciklama(u"Aynı Rapora Başka Kod Gir"_s);
    oiRaporaKodEkle->OnGerceklestir = [this] { AyniRaporaBaskaKodGir(); };
    auto *a = new QAction(u"Rapora Kod Ekle"_s, this);
    a->setObjectName(u"actRaporaKodEkle"_s);
    a->setToolTip(u"Girilmiş olan Z Raporuna yeni bir satır ekleyerek Kod bölümüne konumlanır"_s);
    a->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(a, &QAction::triggered, oiRaporaKodEkle, [this] { oiRaporaKodEkle->Baslat(); });
    oiRaporaKodEkle->Aksiyon = a;
    addAction(a);

    VelnaForm1->OnCreate = [this] { FisleriYukle(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { FisleriYukle(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { FisleriYukle(); };
    VelnaForm1->Olaylar()->OnYazarKasaDegisti = [this] { FisleriYukle(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { FisleriYukle(); };
}

void TYazFisGiris::Ac()
{
    ProjeFormAc(u"YazFisGiris"_s, nullptr, false, false, &TYazFisGiris::staticMetaObject);
}

int TYazFisGiris::ay() const
{
    return Firma.Ay >= 1 && Firma.Ay <= 12 ? int(Firma.Ay) : Firma.Donem1.month();
}

TYazarKasaGruplama TYazFisGiris::Gruplama() const
{
    return TYazarKasaGruplama(qBound(0, GruplamaTuru->currentIndex(), 2));
}

QString TYazFisGiris::Donemi() const
{
    return u"%1 %2"_s.arg(Firma.Yil).arg(AyAdi(ay()));
}

QString TYazFisGiris::RaporDosyasi() const
{
    return Gruplama() == ygGunluk ? u"Yazar Kasa Z Rap İcmali Günlük.fr3"_s : u"Yazar Kasa Z Rap İcmali.fr3"_s;
}

TYazarKasaKodTanimi TYazFisGiris::KodBilgisiAl(const QString &Kod) const
{
    return ::KodBilgisiAl(Kodlar, Kod);
}

// ---- Lines ----

bool TYazFisGiris::satirBos(int r) const
{
    for (int s = sTarih; s <= sMiktar; ++s)
        if (const QStandardItem *i = mdFis->item(r, s); i && !i->text().trimmed().isEmpty())
            return false;
    return true;
}

TYazFisSatiri TYazFisGiris::satir(int r) const
{
    const auto metin = [this, r](int s) {
        const QStandardItem *i = mdFis->item(r, s);
        return i ? i->text() : QString();
    };
    TYazFisSatiri l;
    l.Tarih = tarihOku(metin(sTarih));
    l.ZNo = metin(sZNo).trimmed().toInt();
    l.Kod = metin(sKod).trimmed();
    l.Aciklama = metin(sAciklama).trimmed();
    l.Toplam = tutarOku(metin(sToplam));
    l.KDV = tutarOku(metin(sKDV));
    l.Kredi = tutarOku(metin(sKredi));
    bool tamam = false;
    const double m = QString(metin(sMiktar)).replace(u',', u'.').toDouble(&tamam);
    l.Miktar = tamam ? m : 0;
    return l;
}

QList<TYazFisSatiri> TYazFisGiris::Satirlar() const
{
    QList<TYazFisSatiri> l;
    for (int r = 0; r < mdFis->rowCount(); ++r)
        if (!satirBos(r))
            l << satir(r);
    return l;
}

void TYazFisGiris::satirNumaralari()
{
    for (int r = 0; r < mdFis->rowCount(); ++r)
        if (QStandardItem *i = mdFis->item(r, sSn))
            i->setText(QString::number(r + 1));
}

void TYazFisGiris::bosSatirEkle()
{
    QList<QStandardItem *> hucreler;
    for (int s = 0; s < sSutunSayisi; ++s) {
        auto *i = new QStandardItem;
        if (s == sSn || s == sTutar || s == sFisTarihi || s == sHata)
            i->setEditable(false);
        if (s >= sTutar && s <= sMiktar)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (s == sKod && !OtomatikKodSecimi.isEmpty())
            i->setEditable(false);
        hucreler << i;
    }
    mdFis->appendRow(hucreler);
}

void TYazFisGiris::SatirlariGoster(const QList<TYazFisSatiri> &satirlar)
{
    fGuncelleniyor = true;
    mdFis->removeRows(0, mdFis->rowCount());
    for (const TYazFisSatiri &l : satirlar) {
        bosSatirEkle();
        const int r = mdFis->rowCount() - 1;
        mdFis->item(r, sTarih)->setText(tarihMetni(l.Tarih));
        mdFis->item(r, sZNo)->setText(l.ZNo ? QString::number(l.ZNo) : QString());
        mdFis->item(r, sKod)->setText(l.Kod);
        mdFis->item(r, sAciklama)->setText(l.Aciklama);
        mdFis->item(r, sToplam)->setText(tutarMetni(l.Toplam));
        mdFis->item(r, sKDV)->setText(tutarMetni(l.KDV));
        mdFis->item(r, sTutar)->setText(tutarMetni(l.Tutar()));
        mdFis->item(r, sKredi)->setText(tutarMetni(l.Kredi));
    }
    bosSatirEkle();
    satirNumaralari();
    fGuncelleniyor = false;
}

void TYazFisGiris::hucreDegisti(QStandardItem *hucre)
{
    if (fGuncelleniyor || !hucre)
        return;
    fGuncelleniyor = true;
    const int r = hucre->row();
    const auto yaz = [this, r](int s, const QString &m) { mdFis->item(r, s)->setText(m); };
    switch (hucre->column()) {
    case sTarih:
        if (const QDate t = tarihOku(hucre->text()); t.isValid())
            hucre->setText(tarihMetni(t));
        break;
    case sZNo: {
        const int z = hucre->text().trimmed().toInt();
        hucre->setText(z > 0 ? QString::number(z) : QString());
        break;
    }
    case sKod: {
        hucre->setText(TurkceBuyukHarfeCevir(hucre->text().trimmed()));
        const TYazarKasaKodTanimi k = KodBilgisiAl(hucre->text());
        if (!k.Kod.isEmpty())
            yaz(sAciklama, k.Aciklama);
        break;
    }
    case sToplam: {
        const Currency toplam = tutarOku(hucre->text());
        const TYazFisTutari t = YazFisToplamdanAyir(toplam, KodBilgisiAl(mdFis->item(r, sKod)->text()), Firma.Yil);
        hucre->setText(tutarMetni(toplam));
        yaz(sTutar, tutarMetni(t.Net));
        yaz(sKDV, tutarMetni(t.KDV));
        break;
    }
    case sKDV: {
        const Currency kdv = tutarOku(hucre->text());
        hucre->setText(tutarMetni(kdv));
        yaz(sTutar, tutarMetni(tutarOku(mdFis->item(r, sToplam)->text()) - kdv));
        break;
    }
    case sKredi: {
        QList<TYazFisSatiri> hepsi;
        for (int i = 0; i < mdFis->rowCount(); ++i)
            hepsi << satir(i);
        const qint32 z = hepsi.at(r).ZNo;
        if (z > 0) {
            YazFisKredisiniDagit(hepsi, z, tutarOku(hucre->text()));
            for (int i = 0; i < hepsi.size(); ++i)
                if (hepsi.at(i).ZNo == z)
                    mdFis->item(i, sKredi)->setText(tutarMetni(hepsi.at(i).Kredi));
        } else {
            hucre->setText(tutarMetni(tutarOku(hucre->text())));
        }
        break;
    }
    default:
        break;
    }
    // the last line once it holds something is a line of its own: the register's only code, a new empty line below
    if (r == mdFis->rowCount() - 1 && !satirBos(r)) {
        if (!OtomatikKodSecimi.isEmpty() && mdFis->item(r, sKod)->text().trimmed().isEmpty()) {
            yaz(sKod, OtomatikKodSecimi);
            yaz(sAciklama, OtomatikAciklama);
        }
        bosSatirEkle();
        satirNumaralari();
    }
    fGuncelleniyor = false;
    // every change, not only a new line, so that a crash loses no typed amount
    KurtarmaDosyasiniYaz();
    zPaneli(r);
    DipToplam();
}

void TYazFisGiris::zPaneli(int r)
{
    if (r < 0 || r >= mdFis->rowCount())
        return;
    const qint32 z = satir(r).ZNo;
    Currency toplam, kdv, net, kredi;
    for (int i = 0; i < mdFis->rowCount(); ++i) {
        const TYazFisSatiri l = satir(i);
        if (z == 0 || l.ZNo != z)
            continue;
        toplam += l.Toplam;
        kdv += l.KDV;
        net += l.Tutar();
        kredi += l.Kredi;
    }
    grpZRaporu->setTitle((z ? QString::number(z) : QString()) + u" Nolu Z Raporu"_s);
    lblZToplam->setText(tutarMetni(toplam));
    lblZKredi->setText(tutarMetni(kredi));
    lblZNet->setText(tutarMetni(net));
    lblZKDV->setText(tutarMetni(kdv));
}

void TYazFisGiris::DipToplam()
{
    const int yil = int(Firma.Yil);
    Currency toplam, kdv, net, kredi;
    for (const TYazFisSatiri &l : Satirlar()) {
        toplam += l.Toplam;
        kdv += l.KDV;
        net += l.Tutar();
        kredi += l.Kredi;
    }
    lblDipToplam->setText(u"TUTAR : %1    KDV : %2    TOPLAM : %3    KREDİ : %4"_s.arg(
        tutarMetni(net), tutarMetni(kdv), tutarMetni(toplam), tutarMetni(kredi)));
    TYazarKasaKumulatifi k;
    const QString kasa = Firma.YazarKasaKodu.trimmed();
    if (!kasa.isEmpty() && yil > 0) {
        try {
            k = YazarKasaAyKumulatifi(YazarKasaBaglami(), kasa, ay());
        } catch (const TVeritabaniHatasi &e) {
            YazarKasaHatasi(u"YAZAR KASA ENTEGRASYON FİŞİ"_s, e.Mesaj());
        }
    }
    lblAyToplami->setText(k.Brut.OndalikMetni(4, u',', 2));
    lblAyKDV->setText(k.KDV.OndalikMetni(4, u',', 2));
    const TYazarKasaKarsilastirma c = YazarKasaKumulatifleKarsilastir(toplam, kdv, k, yil);
    Farkli = c.Farkli;
    lblMesaj->setText(c.Mesaj);
    lblIsik->setStyleSheet(Farkli ? u"background-color: rgb(255, 0, 0); border-radius: 9px;"_s
                                  : u"background-color: rgb(0, 255, 0); border-radius: 9px;"_s);
}

// ---- Loading ----

void TYazFisGiris::KodlariYukle()
{
    const QString kasa = Firma.YazarKasaKodu.trimmed();
    Kodlar.clear();
    OtomatikKodSecimi.clear();
    OtomatikAciklama.clear();
    if (!kasa.isEmpty() && Firma.Yil > 0) {
        try {
            Kodlar = YazarKasaKodlari(YazarKasaBaglami(), kasa);
        } catch (const TVeritabaniHatasi &e) {
            YazarKasaHatasi(u"YAZAR KASA ENTEGRASYON FİŞİ"_s, e.Mesaj());
        }
    }
    if (Kodlar.size() == 1) {
        OtomatikKodSecimi = Kodlar.first().Kod;
        OtomatikAciklama = Kodlar.first().Aciklama;
    }
    // the code column of the lines to come follows
    const bool onceki = fGuncelleniyor;
    fGuncelleniyor = true;
    for (int r = 0; r < mdFis->rowCount(); ++r)
        if (satirBos(r))
            mdFis->item(r, sKod)->setEditable(OtomatikKodSecimi.isEmpty());
    fGuncelleniyor = onceki;
}

void TYazFisGiris::FisleriYukle()
{
    const QString kasa = Firma.YazarKasaKodu.trimmed();
    fKurtarmaFisi_DosyaAdi = YazarKasaKurtarmaDosyaAdi(kasa, int(Firma.Yil), ay(), QDateTime::currentDateTime());
    KodlariYukle();
    QList<TYazFisSatiri> satirlar;
    if (!kasa.isEmpty() && Firma.Yil > 0) {
        try {
            satirlar = YazFisleriniOku(YazarKasaBaglami(), kasa, ay());
        } catch (const TVeritabaniHatasi &e) {
            YazarKasaHatasi(u"YAZAR KASA ENTEGRASYON FİŞİ"_s, e.Mesaj());
        }
    }
    SatirlariGoster(satirlar);

    bool sabit = false;
    int bolme = 1;
    if (Firma.Yil > 0 && !Firma.GercekKod.isEmpty()) {
        try {
            bolme = FirmaAyariOku(Firma.GercekKod, Firma.Yil, u"ayrMuhasebeFisBolme"_s).toInt();
        } catch (const TVeritabaniHatasi &) {
            bolme = 1;
        }
    }
    GruplamaTuru->setCurrentIndex(
        YazarKasaGruplamasi(Firma.Mukellefiyetler.EDefter, Firma.Moduller.Muhasebe, int(Firma.Yil), bolme, &sabit));
    GruplamaTuru->setEnabled(!sabit);
    DipToplam();
    zPaneli(0);

    // unsaved lines of this register and month left by an earlier session
    if (!kasa.isEmpty()) {
        const QStringList dosyalar = YazarKasaKurtarmaDosyalari(FisKurtarmaKlasoru(), kasa, int(Firma.Yil), ay());
        if (!dosyalar.isEmpty() &&
            MesajKutusuGoster(u"Bu yazar kasa ve ay için kaydedilmemiş bir fiş bulundu. Yüklemek ister misiniz ?"_s,
                              u"KURTARMA FİŞİ"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
            KurtarmaFisi_Yukle(dosyalar.first());
    }
}

bool TYazFisGiris::AyniRaporaBaskaKodGir()
{
    Grid_DuzenlemeyiKaydet(grFis);
    const QModelIndex odak = grFis->currentIndex();
    if (!odak.isValid())
        return false;
    const int r = odak.row();
    const QString z = mdFis->item(r, sZNo)->text().trimmed(), tarih = mdFis->item(r, sTarih)->text();
    if (z.isEmpty())
        return false;
    fGuncelleniyor = true;
    bosSatirEkle();
    // the new line is the last one but the empty line below: after the focused line
    const QList<QStandardItem *> yeni = mdFis->takeRow(mdFis->rowCount() - 1);
    mdFis->insertRow(r + 1, yeni);
    mdFis->item(r + 1, sZNo)->setText(z);
    mdFis->item(r + 1, sTarih)->setText(tarih);
    if (!OtomatikKodSecimi.isEmpty()) {
        mdFis->item(r + 1, sKod)->setText(OtomatikKodSecimi);
        mdFis->item(r + 1, sAciklama)->setText(OtomatikAciklama);
    }
    if (satirBos(mdFis->rowCount() - 1) == false)
        bosSatirEkle();
    satirNumaralari();
    fGuncelleniyor = false;
    const QModelIndex kod = mdFis->index(r + 1, sKod);
    grFis->setCurrentIndex(kod);
    if (mdFis->item(r + 1, sKod)->isEditable())
        grFis->edit(kod);
    KurtarmaDosyasiniYaz();
    DipToplam();
    return true;
}

namespace {

QList<int> seciliSatirlar(QTableView *grid)
{
    QList<int> satirlar;
    for (const QModelIndex &i : grid->selectionModel()->selectedIndexes())
        if (!satirlar.contains(i.row()))
            satirlar << i.row();
    if (satirlar.isEmpty() && grid->currentIndex().isValid())
        satirlar << grid->currentIndex().row();
    std::sort(satirlar.begin(), satirlar.end());
    return satirlar;
}

} // namespace

void TYazFisGiris::SatirEkle()
{
    const QList<int> secili = seciliSatirlar(grFis);
    const int ilk = secili.isEmpty() ? mdFis->rowCount() - 1 : secili.first();
    fGuncelleniyor = true;
    for (int i = 0; i < qMax(1, int(secili.size())); ++i) {
        bosSatirEkle();
        mdFis->insertRow(ilk, mdFis->takeRow(mdFis->rowCount() - 1));
    }
    satirNumaralari();
    fGuncelleniyor = false;
    grFis->setCurrentIndex(mdFis->index(ilk, sTarih));
}

void TYazFisGiris::SatirSil()
{
    const QList<int> secili = seciliSatirlar(grFis);
    fGuncelleniyor = true;
    for (qsizetype i = secili.size() - 1; i >= 0; --i)
        mdFis->removeRow(secili.at(i));
    // an empty line always waits at the end
    if (mdFis->rowCount() == 0 || !satirBos(mdFis->rowCount() - 1))
        bosSatirEkle();
    satirNumaralari();
    fGuncelleniyor = false;
    KurtarmaDosyasiniYaz();
    DipToplam();
}

// ---- Recovery file ----

QString TYazFisGiris::KurtarmaDosyasi() const
{
    return FisKurtarmaKlasoru() + fKurtarmaFisi_DosyaAdi;
}

void TYazFisGiris::KurtarmaDosyasiniYaz()
{
    if (Firma.YazarKasaKodu.trimmed().isEmpty() || fKurtarmaFisi_DosyaAdi.isEmpty())
        return;
    // nothing left to recover: no file of this load
    if (Satirlar().isEmpty()) {
        QFile::remove(KurtarmaDosyasi());
        return;
    }
    QList<QStringList> kayitlar;
    for (int r = 0; r < mdFis->rowCount(); ++r) {
        QStringList hucreler;
        for (int s = 0; s < sSutunSayisi; ++s)
            hucreler << (mdFis->item(r, s) ? mdFis->item(r, s)->text() : QString());
        kayitlar << hucreler;
    }
    YazarKasaKurtarmaDosyasiYaz(KurtarmaDosyasi(), KolonAdlari(), kayitlar, Firma.Donem1, Firma.YazarKasaKodu);
}

bool TYazFisGiris::KurtarmaFisi_Yukle(const QString &Dosya)
{
    // the file belongs to the register and month its name gives; its key lines only confirm them
    const TYazarKasaKurtarmaAdi ad = YazarKasaKurtarmaAdiniCoz(Dosya);
    if (!ad.Gecerli || ad.Kasa != Firma.YazarKasaKodu.trimmed() || ad.Yil != int(Firma.Yil) || ad.Ay != ay())
        return false;
    const TYazarKasaKurtarmaIcerigi c = YazarKasaKurtarmaDosyasiOku(Dosya);
    if (!c.Gecerli || (!c.Kasa.isEmpty() && c.Kasa != ad.Kasa) ||
        (c.Donem.isValid() && (c.Donem.year() != ad.Yil || c.Donem.month() != ad.Ay)))
        return false;
    fGuncelleniyor = true;
    mdFis->removeRows(0, mdFis->rowCount());
    for (const QStringList &kayit : c.Kayitlar) {
        bosSatirEkle();
        const int r = mdFis->rowCount() - 1;
        for (int k = 0; k < c.Kolonlar.size(); ++k) {
            for (int s = 0; s < sSutunSayisi; ++s)
                if (KolonAdlari().at(s).compare(c.Kolonlar.at(k), Qt::CaseInsensitive) == 0)
                    mdFis->item(r, s)->setText(kayit.value(k));
        }
    }
    // the file's trailing empty line, or one of ours
    if (mdFis->rowCount() == 0 || !satirBos(mdFis->rowCount() - 1))
        bosSatirEkle();
    satirNumaralari();
    fGuncelleniyor = false;
    DipToplam();
    zPaneli(0);
    return true;
}

// ---- Save ----

void TYazFisGiris::hataGoster(const TYazFisHatasi &h, const QString &baslik)
{
    MesajKutusuGoster(h.Mesaj, baslik, mrProblem, Dugmeler({dgTamam}));
    int sutun = sTarih;
    switch (h.Alan) {
    case yfaTarih:
        sutun = sTarih;
        break;
    case yfaZNo:
        sutun = sZNo;
        break;
    case yfaKod:
        sutun = sKod;
        break;
    case yfaKredi:
        sutun = sKredi;
        break;
    }
    // the checked lines are the grid's lines that hold something, in order
    int say = -1;
    for (int r = 0; r < mdFis->rowCount(); ++r)
        if (!satirBos(r) && ++say == h.Satir) {
            grFis->setCurrentIndex(mdFis->index(r, sutun));
            if (mdFis->item(r, sutun)->isEditable())
                grFis->edit(mdFis->index(r, sutun));
            break;
        }
}

bool TYazFisGiris::KayitBasla()
{
    fKayitOnaylandi = false;
    if (Firma.YazarKasaKodu.trimmed().isEmpty())
        return false;
    fGuncelleniyor = true;
    for (int r = mdFis->rowCount() - 1; r >= 0; --r)
        if (satirBos(r))
            mdFis->removeRow(r);
    bosSatirEkle();
    satirNumaralari();
    fGuncelleniyor = false;
    const TYazFisHatasi h = YazFisSatirlariniDenetle(Satirlar(), int(Firma.Yil), ay(), Kodlar);
    if (h.Var()) {
        hataGoster(h, kKayitYapilmadi);
        return false;
    }
    fKayitOnaylandi = true;
    return true;
}

bool TYazFisGiris::Kaydet()
{
    TYazFisHatasi h;
    if (!YazFisleriniKaydet(YazarKasaBaglami(), Firma.YazarKasaKodu, ay(), Satirlar(), &h)) {
        fKayitOnaylandi = false;
        hataGoster(h, kKayitYapilmadi);
        return false;
    }
    return true;
}

void TYazFisGiris::KayitBitti()
{
    if (fKayitOnaylandi)
        YazarKasaKurtarmaDosyalariniSil(FisKurtarmaKlasoru(), Firma.YazarKasaKodu, int(Firma.Yil), ay());
    fKayitOnaylandi = false;
}

// ---- Posting ----

bool TYazFisGiris::EntegreEt()
{
    SonEntegre = YazarKasaAyiniEntegreEt(YazarKasaBaglami(), Firma.YazarKasaKodu, ay(), Gruplama(), Satirlar(),
                                         Firma.Moduller.Muhasebe, true);
    if (SonEntegre.Denetim.Var()) {
        hataGoster(SonEntegre.Denetim, u"DEFTERE ENTEGRE"_s);
        return false;
    }
    if (!SonEntegre.Tamam) {
        MesajKutusuGoster(SonEntegre.Hata, u"DEFTERE ENTEGRE"_s, mrHata, Dugmeler({dgTamam}));
        return false;
    }
    return SonEntegre.Reddedilenler.isEmpty();
}

// ---- Print ----

void TYazFisGiris::YazdirmaTablolariniDoldur()
{
    const QStringList alanlar{u"TARIH"_s, u"ZNO"_s,   u"KOD"_s, u"ORAN"_s,   u"ACIKLAMA"_s,
                              u"TUTAR"_s, u"KREDI"_s, u"KDV"_s, u"TOPLAM"_s, u"FIS_TARIH"_s};
    struct TBaski
    {
        TYazFisSatiri l;
        QDate fis;
    };
    QList<TBaski> satirlar;
    for (int r = 0; r < mdFis->rowCount(); ++r) {
        if (satirBos(r))
            continue;
        const TYazFisSatiri l = satir(r);
        const QDate fis = FisTarihiBul(l.Tarih, Gruplama(), int(Firma.Yil), ay());
        mdFis->item(r, sFisTarihi)->setText(tarihMetni(fis));
        satirlar << TBaski{l, fis};
    }
    const auto doldur = [this, &alanlar](QStandardItemModel *m, const QList<TBaski> &liste) {
        m->clear();
        m->setColumnCount(int(alanlar.size()));
        m->setHorizontalHeaderLabels(alanlar);
        for (const TBaski &b : liste) {
            const TYazarKasaKodTanimi k = KodBilgisiAl(b.l.Kod);
            QList<QStandardItem *> h;
            h << new QStandardItem(TarihiKisaMetneCevir(b.l.Tarih))
              << new QStandardItem(b.l.ZNo ? QString::number(b.l.ZNo) : QString()) << new QStandardItem(b.l.Kod)
              << new QStandardItem(QString::number(k.Kod.isEmpty() ? 0 : k.KDVOrani)) << new QStandardItem(b.l.Aciklama)
              << new QStandardItem(tutarMetni(b.l.Tutar())) << new QStandardItem(tutarMetni(b.l.Kredi))
              << new QStandardItem(tutarMetni(b.l.KDV)) << new QStandardItem(tutarMetni(b.l.Toplam))
              << new QStandardItem(TarihiKisaMetneCevir(b.fis));
            m->appendRow(h);
        }
    };
    QList<TBaski> tarihSirali = satirlar, fisSirali = satirlar;
    std::stable_sort(tarihSirali.begin(), tarihSirali.end(),
                     [](const TBaski &a, const TBaski &b) { return a.l.Tarih < b.l.Tarih; });
    std::stable_sort(fisSirali.begin(), fisSirali.end(), [](const TBaski &a, const TBaski &b) {
        return a.fis != b.fis ? a.fis < b.fis : a.l.Kod < b.l.Kod;
    });
    // the totals table: one record per voucher date and code, the lines' amounts summed
    QList<TBaski> toplamlar;
    for (const TBaski &b : std::as_const(fisSirali)) {
        if (!toplamlar.isEmpty() && toplamlar.last().fis == b.fis && toplamlar.last().l.Kod == b.l.Kod) {
            TYazFisSatiri &t = toplamlar.last().l;
            t.Toplam += b.l.Toplam;
            t.KDV += b.l.KDV;
            t.Kredi += b.l.Kredi;
            if (b.l.ZNo > t.ZNo)
                t.ZNo = b.l.ZNo;
            continue;
        }
        TBaski t = b;
        t.l.Tarih = b.fis;
        t.l.Aciklama = KodBilgisiAl(b.l.Kod).Aciklama;
        toplamlar << t;
    }
    doldur(mdYazKasa, tarihSirali);
    doldur(mdToplamlar, toplamlar);
}

void TYazFisGiris::IcmalYazdir()
{
    YazdirmaTablolariniDoldur();
    QString aciklama;
    if (TYazarKasaListesi_Sanal *l = YazarKasaListesiFormu(); l && l->YazarKasaKodu == Firma.YazarKasaKodu)
        aciklama = l->YazarKasaAciklamasi;
    if (aciklama.isEmpty()) {
        try {
            if (const auto t = YazarKasaTanimiBul(YazarKasaBaglami(), Firma.YazarKasaKodu))
                aciklama = t->Aciklama;
        } catch (const TVeritabaniHatasi &) {
        }
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = RaporDosyasi();
    istek.RaporAdi = u"YAZAR KASA Z RAPORU İCMALİ"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = {{u"KasaKodu"_s, Firma.YazarKasaKodu},
                         {u"KasaAciklama"_s, aciklama},
                         {u"Donemi"_s, Donemi()},
                         {u"RaporAdi"_s, u"YAZAR KASA Z RAPORLARI TOPLAMI"_s}};
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            auto *yazKasa = findChild<Rapor::TModelVeriSeti *>(u"frxYazKasa"_s);
            if (!yazKasa) {
                yazKasa = new Rapor::TModelVeriSeti(u"YazKasa"_s, this);
                yazKasa->setObjectName(u"frxYazKasa"_s);
            }
            auto *toplamlar = findChild<Rapor::TModelVeriSeti *>(u"frxToplamlar"_s);
            if (!toplamlar) {
                toplamlar = new Rapor::TModelVeriSeti(u"Toplamlar"_s, this);
                toplamlar->setObjectName(u"frxToplamlar"_s);
            }
            const QStringList alanlar{u"TARIH"_s, u"ZNO"_s,   u"KOD"_s, u"ORAN"_s,   u"ACIKLAMA"_s,
                                      u"TUTAR"_s, u"KREDI"_s, u"KDV"_s, u"TOPLAM"_s, u"FIS_TARIH"_s};
            yazKasa->SetModel(mdYazKasa, alanlar);
            toplamlar->SetModel(mdToplamlar, alanlar);
            r->DataSetBagla(yazKasa, u"MasterData1"_s);
            r->DataSetBagla(toplamlar, u"MasterData2"_s);
        }
    };
    RaporuYazdir(istek);
}

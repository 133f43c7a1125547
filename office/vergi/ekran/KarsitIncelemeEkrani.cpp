#include "office/vergi/ekran/KarsitIncelemeEkrani.h"
#include "ui_KarsitIncelemeTutanagi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/ReferansSorgulari.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/kodlar/BilgilerHesap.h"

#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace vergitakip;

namespace {

const QString kHazirDegil = QStringLiteral("Bu bölüm henüz hazır değil.");

QStandardItem *hucre(const QVariant &deger, const QString &metin)
{
    auto *i = new QStandardItem(metin);
    i->setData(deger, Qt::EditRole);
    i->setData(metin, Qt::DisplayRole);
    i->setEditable(false);
    return i;
}

QStandardItem *yazi(const QString &m)
{
    return hucre(m, m);
}

QStandardItem *para(Currency c)
{
    auto *i = hucre(QVariant::fromValue(c), ParaHucresi(c, 2005));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QStandardItem *tarih(const QDate &d)
{
    return hucre(d.isValid() ? QVariant(d) : QVariant(), d.isValid() ? TarihiKisaMetneCevir(d) : QString());
}

QStandardItem *sayi(qint64 n, bool bos)
{
    return hucre(bos ? QVariant() : QVariant(n), bos ? QString() : QString::number(n));
}

QStandardItem *evet(bool b)
{
    auto *i = hucre(b, QString());
    i->setCheckable(true);
    i->setCheckState(b ? Qt::Checked : Qt::Unchecked);
    i->setFlags(i->flags() & ~Qt::ItemIsUserCheckable);
    return i;
}

// The fields of each table, the names the report reads.
const QList<QStringList> &alanlar()
{
    static const QList<QStringList> a = {
        {u"DefterCinsi"_s, u"OnayMakami"_s, u"OnayTarihi"_s, u"OnayNumarasi"_s},
        {u"Unvan"_s, u"HisseOrani"_s, u"TCVergiKimlikNo"_s, u"Ortak"_s, u"Mudur"_s, u"YonKurUyesi"_s,
         u"KanuniTemsilci"_s},
        {u"Tarih"_s, u"FaturaNo"_s, u"Matrah"_s, u"KDV"_s, u"Toplam"_s, u"MalHizmetCinsi"_s, u"YevmiyeTarihi"_s,
         u"YevmiyeNo"_s, u"OdemeSekli"_s},
        {u"Donem"_s, u"TeslimveHizmetTutari"_s, u"IstisnaTutari"_s, u"KDVMatrahi"_s, u"HesaplananKDV"_s,
         u"IlaveEdilecekKDV"_s, u"ToplamHesaplananKDV"_s, u"OncekiDonemDevredenKDV"_s, u"BuDonemIndKDV"_s,
         u"MalIadeleriDuzeltmeKDV"_s, u"ToplamIndKDV"_s, u"OdenmesiGerekenKDV"_s, u"IadeEdilebilirKDV"_s,
         u"SonrakiDonemeDevredenKDV"_s, u"TahakukTarihi"_s, u"TahakukNo"_s},
        {u"Donem"_s, u"Unvani"_s, u"TCVergiNo"_s, u"Matrah"_s, u"FaturaAdet"_s},
        {u"Donem"_s, u"CalisanSayisi"_s, u"VergiDairesi"_s, u"TahakukTarihi"_s, u"TahakukNo"_s},
    };
    return a;
}

const QList<QStringList> &basliklar()
{
    static const QList<QStringList> b = {
        {u"Defter'in Cinsi"_s, u"Onay Makamı"_s, u"Onay Tarihi"_s, u"Onay Numarası"_s},
        {u"Adı - Soyadı / Ünvanı"_s, u"Hisse Oranı"_s, u"T.C. Vergi Kimlik No."_s, u"Ortak"_s, u"Müdür"_s,
         u"Yön. Kur. Üyesi"_s, u"Kan. Temsilci"_s},
        {u"Tarih"_s, u"Fatura No"_s, u"Matrah"_s, u"KDV"_s, u"Toplam"_s, u"Mal / Hizmet Cinsi"_s, u"Yevmiye Tarihi"_s,
         u"Yevmiye No"_s, u"Ödeme Şekli"_s},
        {u"Dönem"_s, u"Teslim ve Hizmet Tutarı"_s, u"İstisna Tutarı"_s, u"KDV Matrahı"_s, u"Hesaplanan KDV"_s,
         u"İlave Edilecek KDV"_s, u"Toplam Hesaplanan KDV"_s, u"Önceki Dön. Devreden KDV"_s, u"Bu Dönem Devreden KDV"_s,
         u"Mal İadeleri Düzeltme KDV"_s, u"Toplam İndirilecek KDV"_s, u"Ödenmesi Gereken KDV"_s,
         u"İade Edilebilir KDV"_s, u"Sonraki Döneme Devreden KDV"_s, u"Tahakkuk Tarihi"_s, u"Tahakkuk No."_s},
        {u"DÖNEM"_s, u"ADI SOYADI/ÜNVANI"_s, u"T.C. VERGİ KİMLİK NO"_s, u"KDV HARİÇ TOPLAM TUTAR"_s, u"FATURA ADET"_s},
        {u"Dönem"_s, u"Çalışan Sayısı"_s, u"Muhtasar Beyannamesinin Verildiği Vergi Dairesi"_s, u"Tahakkuk Tarihi"_s,
         u"Tahakkuk Numarası"_s},
    };
    return b;
}

} // namespace

QStringList TKarsit_Inceleme_Tutanagi::TabloAdlari()
{
    return {u"Defter"_s, u"Ortaklar"_s, u"Satışlar"_s, u"KDVBeyan"_s, u"Alışlar"_s, u"Çalışan"_s};
}

struct TKarsit_Inceleme_Tutanagi::Ui : ::Ui::TKarsit_Inceleme_Tutanagi
{
};

TKarsit_Inceleme_Tutanagi::TKarsit_Inceleme_Tutanagi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"Karsit_Inceleme_Tutanagi"_s, u"KARŞIT İNCELEME TUTANAĞI"_s);
    sayfalar = ui->sayfalar;
    edYMMVergiNo = ui->edYMMVergiNo;
    edYMMAdi = ui->edYMMAdi;
    edYMMAdres = ui->edYMMAdres;
    edYMMTel = ui->edYMMTel;
    edYMMFaks = ui->edYMMFaks;
    edYMMVergiDairesi = ui->edYMMVergiDairesi;
    edYMMOda = ui->edYMMOda;
    edYMMMuhurNo = ui->edYMMMuhurNo;
    edYMMOdaSicilNo = ui->edYMMOdaSicilNo;
    edFirmaVergiNo = ui->edFirmaVergiNo;
    edFirmaAdi = ui->edFirmaAdi;
    edFirmaAdres = ui->edFirmaAdres;
    edFirmaIstigal = ui->edFirmaIstigal;
    edFirmaTelefon = ui->edFirmaTelefon;
    edFirmaFaks = ui->edFirmaFaks;
    edBaslangic = ui->edBaslangic;
    edBitis = ui->edBitis;
    edFirmaVergiDairesi = ui->edFirmaVergiDairesi;
    edSozlesmeTarihi = ui->edSozlesmeTarihi;
    edSozlesmeNo = ui->edSozlesmeNo;
    cbSozlesmeTuru = ui->cbSozlesmeTuru;
    edMukellefAdi = ui->edMukellefAdi;
    edMukellefAdres = ui->edMukellefAdres;
    edMukellefTelefon = ui->edMukellefTelefon;
    edMukellefFaks = ui->edMukellefFaks;
    cbIsletmeTuru = ui->cbIsletmeTuru;
    edMukellefVergiDairesi = ui->edMukellefVergiDairesi;
    edMukellefVergiNo = ui->edMukellefVergiNo;
    edMukellefTicOda = ui->edMukellefTicOda;
    edMukellefSanOdaAdi = ui->edMukellefSanOdaAdi;
    edMukellefSanOdaNo = ui->edMukellefSanOdaNo;
    for (QComboBox *c : {edYMMVergiDairesi, edFirmaVergiDairesi, edMukellefVergiDairesi})
        c->setEditable(true);
    cbSozlesmeTuru->addItems({QString(), u"KDV İADESİ"_s, u"Tam Tasdik"_s});
    cbIsletmeTuru->addItems({QString(), u"İmalatçı"_s, u"Tedarikçi"_s, u"Fason"_s, u"İthalatçı"_s, u"Hizmet"_s});
    // the range starts on the working period
    edBaslangic->setDate(Firma.Donem1);
    edBitis->setDate(Firma.Donem2);

    QTableView *gridler[] = {ui->grDefter, ui->grOrtaklar, ui->grSatislar, ui->grKDVBeyan, nullptr, ui->grCalisan};
    for (size_t t = 0; t < Tablolar.size(); ++t) {
        Tablolar[t] = new QStandardItemModel(0, int(alanlar().at(int(t)).size()), this);
        Tablolar[t]->setHorizontalHeaderLabels(basliklar().at(int(t)));
        if (gridler[t])
            ListeGridiniHazirla(gridler[t], Tablolar[t], 0);
        fVeriSetleri[t] = new Rapor::TModelVeriSeti(TabloAdlari().at(int(t)), this);
    }
    ui->grAlislar->setModel(Tablolar[4]);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    // no format of the stored record is defined yet
    is->Kayit->OnGerceklestir = [] { MesajKutusuGoster(kHazirDegil, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam})); };
    is->Yeni->OnGerceklestir = [this] { Yeni(); };
    is->Ac->setAciklama(u"Eski Tutanak Yükle"_s);
    is->Ac->OnGerceklestir = [] { MesajKutusuGoster(kHazirDegil, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam})); };
    connect(edYMMVergiNo, &QLineEdit::editingFinished, this, [this] { YMMVergiNoDegisti(); });
    connect(edFirmaVergiNo, &QLineEdit::editingFinished, this, [this] { FirmaVergiNoDegisti(); });
    sayfalar->setCurrentIndex(0);
}

TKarsit_Inceleme_Tutanagi::~TKarsit_Inceleme_Tutanagi()
{
    delete ui;
}

namespace {

QString adres(const TAdres &a)
{
    return a.TamAdres.trimmed().isEmpty()
               ? AdresMetniOlustur(a.MahalleSemt, a.CaddeSokak, a.KapiNo, a.DaireNo, a.Ilce, a.Il, a.PostaKodu)
               : a.TamAdres;
}

// The company's tax number, else the identity number (the tax number when that is empty).
QString firmaVergiNo()
{
    const QString vergi = Firma.VergiDairesi.VergiKimlikNo.trimmed();
    const QString tc = Firma.Kimlik.TCKimlikNo.trimmed();
    if (Firma.Genel.Sirket)
        return vergi;
    return tc.isEmpty() ? vergi : tc;
}

} // namespace

void TKarsit_Inceleme_Tutanagi::YMMVergiNoDegisti()
{
    TCariBilgisi c;
    CariBilgileriniBul(edYMMVergiNo->text().trimmed(), c);
    if (!c.Bulundu)
        return;
    edYMMAdi->setText(c.AdiSoyadiUnvani);
    edYMMAdres->setPlainText(adres(c.IsAdresi));
    edYMMTel->setText(c.Telefon1);
    edYMMFaks->setText(c.Faks);
    edYMMVergiDairesi->setEditText(c.VergiDairesi);
    edYMMOda->setText(c.OdaAdi);
    edYMMOdaSicilNo->setText(c.OdaSicilno);
    edYMMMuhurNo->setText(c.MuhurNo);
}

void TKarsit_Inceleme_Tutanagi::FirmaVergiNoDegisti()
{
    TCariBilgisi c;
    CariBilgileriniBul(edFirmaVergiNo->text().trimmed(), c);
    if (!c.Bulundu)
        return;
    edFirmaAdi->setText(c.AdiSoyadiUnvani);
    edFirmaAdres->setPlainText(adres(c.IsAdresi));
    edFirmaIstigal->setText(c.FaaliyetAdi);
    edFirmaTelefon->setText(c.Telefon1);
    edFirmaFaks->setText(c.Faks);
    edFirmaVergiDairesi->setEditText(c.VergiDairesi);
}

void TKarsit_Inceleme_Tutanagi::tablolariDoldur(const TKarsitIncelemeVerisi &v)
{
    for (QStandardItemModel *m : Tablolar)
        m->setRowCount(0);
    for (const TKarsitDefter &d : v.Defter)
        Tablolar[0]->appendRow({yazi(d.DefterCinsi), yazi(d.OnayMakami), tarih(d.OnayTarihi), yazi(d.OnayNumarasi)});
    for (const TKarsitOrtak &o : v.Ortaklar) {
        const bool bos = o.Unvan.trimmed().isEmpty() && o.TCVergiKimlikNo.isEmpty();
        Tablolar[1]->appendRow(
            {yazi(o.Unvan.trimmed()),
             hucre(bos ? QVariant() : QVariant(o.HisseOrani), bos ? QString() : QString::number(o.HisseOrani)),
             yazi(o.TCVergiKimlikNo), evet(o.Ortak), evet(o.Mudur), evet(o.YonKurUyesi), evet(o.KanuniTemsilci)});
    }
    for (const TKarsitSatis &s : v.Satislar) {
        const bool bos = s.FaturaNo.isEmpty() && !s.Tarih.isValid();
        Tablolar[2]->appendRow({tarih(s.Tarih), yazi(s.FaturaNo), para(s.Matrah), para(s.KDV), para(s.Toplam),
                                yazi(s.MalHizmetCinsi), tarih(s.YevmiyeTarihi), sayi(s.YevmiyeNo, bos),
                                yazi(s.OdemeSekli)});
    }
    for (const TKarsitKDVBeyan &k : v.KDVBeyan) {
        QList<QStandardItem *> r{yazi(k.Donem)};
        for (Currency c : {k.TeslimveHizmetTutari, k.IstisnaTutari, k.KDVMatrahi, k.HesaplananKDV, k.IlaveEdilecekKDV,
                           k.ToplamHesaplananKDV, k.OncekiDonemDevredenKDV, k.BuDonemIndKDV, k.MalIadeleriDuzeltmeKDV,
                           k.ToplamIndKDV, k.OdenmesiGerekenKDV, k.IadeEdilebilirKDV, k.SonrakiDonemeDevredenKDV})
            r << para(c);
        r << tarih(k.TahakukTarihi) << yazi(k.TahakukNo);
        Tablolar[3]->appendRow(r);
    }
    // the purchases grouped by their month
    QHash<QString, QStandardItem *> gruplar;
    for (const TKarsitAlis &a : v.Alislar) {
        QStandardItem *&grup = gruplar[a.Donem];
        if (!grup) {
            grup = yazi(a.Donem);
            QList<QStandardItem *> r{grup};
            for (int i = 1; i < alanlar().at(4).size(); ++i)
                r << yazi(QString());
            Tablolar[4]->appendRow(r);
        }
        grup->appendRow(
            {yazi(a.Donem), yazi(a.Unvani), yazi(a.TCVergiNo), para(a.Matrah), sayi(a.FaturaAdet, a.FaturaAdet == 0)});
    }
    for (const TKarsitCalisan &c : v.Calisan)
        Tablolar[5]->appendRow({yazi(c.Donem), sayi(c.CalisanSayisi, true), yazi(c.VergiDairesi),
                                tarih(c.TahakukTarihi), yazi(c.TahakukNo)});
}

void TKarsit_Inceleme_Tutanagi::Yeni()
{
    MesajKutusuGoster(u"Yeni Giriş için ekran temizlenecektir."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<TvxDateEdit *>(e) && !qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    for (QPlainTextEdit *e : findChildren<QPlainTextEdit *>())
        e->clear();
    for (QComboBox *c : {edYMMVergiDairesi, edFirmaVergiDairesi, edMukellefVergiDairesi})
        c->setEditText(QString());
    cbSozlesmeTuru->setCurrentIndex(0);
    cbIsletmeTuru->setCurrentIndex(0);
    edSozlesmeTarihi->setDate(QDate());
    edBaslangic->setDate(Firma.Donem1);
    edBitis->setDate(Firma.Donem2);
    for (QStandardItemModel *m : Tablolar)
        m->setRowCount(0);
}

void TKarsit_Inceleme_Tutanagi::Hazirla()
{
    // the current firm's group, the business kind left as typed
    QString unvan = Firma.Unvani.trimmed();
    if (unvan.isEmpty())
        unvan = (Firma.Adi + u' ' + Firma.Soyadi).trimmed();
    if (unvan.isEmpty())
        unvan = Firma.ListeAdi.trimmed();
    edMukellefAdi->setText(unvan);
    const TFBAdres_Is &a = Firma.Adres.IsAdresi;
    edMukellefAdres->setPlainText(
        a.TamAdres.trimmed().isEmpty()
            ? AdresMetniOlustur(a.Mahalle, a.CaddeSokak, a.KapiNo, a.DaireNo, a.Ilce, a.Il, a.PostaKodu)
            : a.TamAdres);
    const TFBIletisim_Is &i = Firma.Iletisim.IsIletisim;
    edMukellefTelefon->setText((i.Telefon1.Alan + u' ' + i.Telefon1.No).trimmed());
    edMukellefFaks->setText((i.Faks.Alan + u' ' + i.Faks.No).trimmed());
    edMukellefVergiDairesi->setEditText(Firma.VergiDairesi.VergiDairesi);
    edMukellefVergiNo->setText(firmaVergiNo());
    edMukellefTicOda->setText(Firma.Oda.TicaretOdasi.TicaretSicilNo);
    edMukellefSanOdaAdi->setText(Firma.Oda.SanayiOdasi.Adi);
    edMukellefSanOdaNo->setText(Firma.Oda.SanayiOdasi.OdaSicilNo);
    try {
        const QDate bas = edBaslangic->Date() == SifirTarih() ? QDate() : edBaslangic->Date();
        const QDate bit = edBitis->Date() == SifirTarih() ? QDate() : edBitis->Date();
        tablolariDoldur(KarsitIncelemeHazirla(GecerliCalismaBaglami(), bas, bit, edFirmaVergiNo->text()));
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"KARŞIT İNCELEME TUTANAĞI"_s, mrHata, Dugmeler({dgTamam}));
    }
}

QList<QPair<QString, QVariant>> TKarsit_Inceleme_Tutanagi::RaporDegiskenleri() const
{
    const auto tarihMetni = [](const TvxDateEdit *e) {
        return e->Date() == SifirTarih() ? QString() : TarihiKisaMetneCevir(e->Date());
    };
    return {{u"RaporAdi"_s, u"KARŞIT İNCELEME RAPORU"_s},
            {u"YMMTCVergiNo"_s, edYMMVergiNo->text()},
            {u"YMMAdiSoyadi"_s, edYMMAdi->text()},
            {u"YMMAdresi"_s, edYMMAdres->toPlainText()},
            {u"YMMTel"_s, edYMMTel->text()},
            {u"YMMFaks"_s, edYMMFaks->text()},
            {u"YMMVergiDairesi"_s, edYMMVergiDairesi->currentText()},
            {u"YMMBagliOlduguOda"_s, edYMMOda->text()},
            {u"YMMMuhurNo"_s, edYMMMuhurNo->text()},
            {u"YMMOdaSicilNo"_s, edYMMOdaSicilNo->text()},
            {u"FirmaTCVergiNo"_s, edFirmaVergiNo->text()},
            {u"FirmaAdiSoyadiUnvani"_s, edFirmaAdi->text()},
            {u"FirmaAdres"_s, edFirmaAdres->toPlainText()},
            {u"FirmaIstigalKonusu"_s, edFirmaIstigal->text()},
            {u"FirmaTelefon"_s, edFirmaTelefon->text()},
            {u"FirmaFaks"_s, edFirmaFaks->text()},
            {u"TarihAraligi"_s, tarihMetni(edBaslangic) + u" - "_s + tarihMetni(edBitis)},
            {u"FirmaVergiDairesi"_s, edFirmaVergiDairesi->currentText()},
            {u"FirmaSozlesmeTarihi"_s, edSozlesmeTarihi->text()},
            {u"FirmaSozlesmeNo"_s, edSozlesmeNo->text()},
            {u"FirmaSozlesmeTuru"_s, cbSozlesmeTuru->currentText()},
            {u"MukellefAdiSoyadiUnvani"_s, edMukellefAdi->text()},
            {u"MukellefAdres"_s, edMukellefAdres->toPlainText()},
            {u"MukellefTelefon"_s, edMukellefTelefon->text()},
            {u"MukellefFaks"_s, edMukellefFaks->text()},
            {u"MukellefIsletmeTuru"_s, cbIsletmeTuru->currentText()},
            {u"MukellefVergiDairesi"_s, edMukellefVergiDairesi->currentText()},
            {u"MukellefVergiNumarasi"_s, edMukellefVergiNo->text()},
            {u"MukellefTicaretOdasi"_s, edMukellefTicOda->text()},
            {u"MukellefSanayiOdasiAdi"_s, edMukellefSanOdaAdi->text()},
            {u"MukellefSanayiSicilNo"_s, edMukellefSanOdaNo->text()}};
}

void TKarsit_Inceleme_Tutanagi::Yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Karşıt İnceleme Raporu.fr3"_s;
    istek.RaporAdi = u"KARŞIT İNCELEME RAPORU"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = RaporDegiskenleri();
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
            for (size_t t = 0; t < fVeriSetleri.size(); ++t) {
                fVeriSetleri[t]->SetModel(Tablolar[t], alanlar().at(int(t)));
                r->DataSetBagla(fVeriSetleri[t], u"MasterData1"_s);
            }
    };
    RaporuYazdir(istek);
}

void KarsitIncelemeEkraniniKaydet()
{
    FormSinifiKaydet(TKarsit_Inceleme_Tutanagi::staticMetaObject,
                     [](QWidget *sahip) { return new TKarsit_Inceleme_Tutanagi(sahip); });
}

/*
 * Runs the list of handover records and the dialog that edits one of them. Hazirla reads the
 * records of the chosen tab into fSatirlar and writes one grid row per entry in the same order, so
 * a grid row number is also an index into fSatirlar. SeciliKayit relies on this, and editing,
 * deleting and printing start from it. Ekle and Duzenle hand a record to one reused dialog, whose
 * Ac loads it, runs modally and tells whether it was saved; the list is then read again. A pointer
 * from SeciliKayit lasts only until the next Hazirla, which replaces the list.
 */
#include "office/liste/ekran/TeslimTutanagiEkranlari.h"

#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/KullaniciBilgisi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/YardimVideosu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/liste/ekran/OfisListeEkranlari.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_TeslimTutanagiDetay.h"
#include "ui_TeslimTutanaklari.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace OfisEkran;

namespace {

// Stored codes start at 1 and follow the order of the combo's items, so code 2 selects index 1. A
// code outside the list, such as 0, clears the selection.
void kodKoy(QComboBox *k, int kod)
{
    k->setCurrentIndex(kod >= 1 && kod <= k->count() ? kod - 1 : -1);
}

// The inverse of kodKoy: index 1 gives code 2, and no selection (index -1) gives 0.
int kodAl(const QComboBox *k)
{
    return k->currentIndex() + 1;
}

QDate tarihAl(const TvxDateEdit *e)
{
    return e->EditValue().isNull() ? QDate() : e->Date();
}

// An invalid date empties the editor, and tarihAl turns the empty editor back into an invalid
// date.
void tarihKoy(TvxDateEdit *e, const QDate &d)
{
    e->setEditValue(d.isValid() ? QVariant(d) : QVariant());
}

QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace

// ---- The pop-up ----

TDevir_Teslim_Tutanaklari_Detay_Sanal::TDevir_Teslim_Tutanaklari_Detay_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TDevir_Teslim_Tutanaklari_Detay_Sanal ui;
    ui.setupUi(this);
    aTeslimNo = ui.aTeslimNo;
    aTeslimTipi = ui.aTeslimTipi;
    aTarih = ui.aTarih;
    aTeslimNedeni = ui.aTeslimNedeni;
    aTeslimEdilenler = ui.aTeslimEdilenler;
    aDurum = ui.aDurum;
    aTeslimTarihi = ui.aTeslimTarihi;
    aTeslimEden = ui.aTeslimEden;
    aTeslimAlan = ui.aTeslimAlan;
    grpDevirAlan = ui.grpDevirAlan;
    aTcNo = ui.aTcNo;
    btnSorgula = ui.btnSorgula;
    aDaAdiSoyadi = ui.aDaAdiSoyadi;
    aDaUnvani = ui.aDaUnvani;
    aDaOda = ui.aDaOda;
    aDaOdaSicilNo = ui.aDaOdaSicilNo;
    aDaAdres = ui.aDaAdres;
    aDaTelefon = ui.aDaTelefon;
    aDaEPosta = ui.aDaEPosta;
    aDaVergiDairesi = ui.aDaVergiDairesi;
    aDaVergiNo = ui.aDaVergiNo;
    // Names and places are typed with capital initials; the e-mail address as it is, the list of what is
    // handed over as written.
    for (TvxTextEdit *e : {ui.aTeslimNo, ui.aTeslimNedeni, ui.aTeslimEden, ui.aTeslimAlan, ui.aTcNo, ui.aDaAdiSoyadi,
                           ui.aDaOda, ui.aDaOdaSicilNo, ui.aDaAdres, ui.aDaTelefon, ui.aDaVergiDairesi, ui.aDaVergiNo})
        e->KarakterTipi = ktIlkHarfBuyuk;
    // The items are added before currentIndexChanged is connected, since filling an empty combo
    // already moves its index to 0 and would call TipDegisti. The order of each list gives the
    // codes that kodKoy and kodAl translate.
    aTeslimTipi->addItems(TeslimTipleri());
    aDurum->addItems(TeslimDurumlari());
    aDaUnvani->addItems(DevirAlanUnvanlari());
    connect(aTeslimTipi, &QComboBox::currentIndexChanged, this, [this] { TipDegisti(); });
    connect(btnSorgula, &QPushButton::clicked, this, [this] { Sorgula(); });
    connect(ui.dugmeler, &QDialogButtonBox::accepted, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(ui.dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TDevir_Teslim_Tutanaklari_Detay_Sanal::Yukle(const TTeslimTutanagi &t)
{
    // The whole record is kept, not just what has an editor: Kayit starts from this copy, so the
    // ID and other members without a field come back unchanged.
    fKayit = t;
    aTeslimNo->setText(t.TeslimNo);
    // A stored record keeps its number.
    aTeslimNo->setEnabled(t.ID <= 0);
    kodKoy(aTeslimTipi, t.TeslimTipi);
    tarihKoy(aTarih, t.Tarih);
    aTeslimNedeni->setText(t.TeslimNedeni);
    aTeslimEdilenler->setPlainText(t.TeslimEdilenler);
    kodKoy(aDurum, t.Durum);
    tarihKoy(aTeslimTarihi, t.TeslimTarihi);
    aTeslimEden->setText(t.TeslimEden);
    aTeslimAlan->setText(t.TeslimAlan);
    aTcNo->setText(t.DaTcNo);
    aDaAdiSoyadi->setText(t.DaAdiSoyadi);
    kodKoy(aDaUnvani, t.DaUnvani);
    aDaOda->setText(t.DaBagliOdaAdi);
    aDaOdaSicilNo->setText(t.DaOdaSicilNo);
    aDaAdres->setText(t.DaAdresi);
    aDaTelefon->setText(t.DaTelefon);
    aDaEPosta->setText(t.DaEPosta);
    aDaVergiDairesi->setText(t.DaVergiDaire);
    aDaVergiNo->setText(t.DaVergiNo);
    // Called directly because setCurrentIndex sends no signal when the index stays the same, as
    // when the reused dialog shows two records of one type in a row.
    TipDegisti();
    (t.ID <= 0 ? static_cast<QWidget *>(aTeslimNo) : aTeslimTipi)->setFocus();
}

TTeslimTutanagi TDevir_Teslim_Tutanaklari_Detay_Sanal::Kayit() const
{
    TTeslimTutanagi t = fKayit;
    t.TeslimNo = aTeslimNo->text().trimmed();
    t.TeslimTipi = kodAl(aTeslimTipi);
    t.Tarih = tarihAl(aTarih);
    t.TeslimNedeni = aTeslimNedeni->text();
    t.TeslimEdilenler = aTeslimEdilenler->toPlainText();
    t.Durum = kodAl(aDurum);
    t.TeslimTarihi = tarihAl(aTeslimTarihi);
    t.TeslimEden = aTeslimEden->text();
    t.TeslimAlan = aTeslimAlan->text();
    t.DaTcNo = aTcNo->text().trimmed();
    t.DaAdiSoyadi = aDaAdiSoyadi->text();
    t.DaUnvani = aDaUnvani->currentIndex() < 0 ? 0 : kodAl(aDaUnvani);
    t.DaBagliOdaAdi = aDaOda->text();
    t.DaOdaSicilNo = aDaOdaSicilNo->text();
    t.DaAdresi = aDaAdres->text();
    t.DaTelefon = aDaTelefon->text();
    t.DaEPosta = aDaEPosta->text();
    t.DaVergiDaire = aDaVergiDairesi->text();
    t.DaVergiNo = aDaVergiNo->text();
    return t;
}

bool TDevir_Teslim_Tutanaklari_Detay_Sanal::Kaydet()
{
    TTeslimTutanagi t = Kayit();
    QString uyari;
    // The warning is separate from the result and is shown even when the record was saved. A
    // refusal also moves the focus to the date if that is missing.
    const TOfisSonuc s = TeslimTutanagiKaydet(Baglam(), t, &uyari);
    if (!uyari.isEmpty())
        Uyar(uyari);
    if (!s.Basarili) {
        Uyar(s.Hata);
        if (!t.Tarih.isValid())
            aTarih->setFocus();
        return false;
    }
    // The activity log; a record saved stays saved when the log cannot be written.
    TKayitGunluguBilgisi k;
    // fKayit still holds the record as loaded, so its ID tells a change from an addition. For this
    // reason fKayit takes over t only at the end.
    k.Operasyon = fKayit.ID > 0 ? kgiDegisiklik : kgiEkleme;
    k.IslemKod = t.TeslimNo.left(20);
    k.IslemTarihi = t.Tarih;
    k.IslemTuru = KodMetni(TeslimTipleri(), t.TeslimTipi).left(25);
    k.Aciklama = (KodMetni(TeslimDurumlari(), t.Durum) + u" Teslim Alan:"_s + t.TeslimAlan + u" Teslim Tarihi:"_s +
                  tarihMetni(t.TeslimTarihi) + u" Devir Alan SMMM:"_s + t.DaAdiSoyadi)
                     .left(100);
    try {
        KayitGunlugunuYaz(k);
    } catch (const std::exception &e) {
        Uyar(u"Kayıt günlüğü yazılamadı : %1"_s.arg(QString::fromUtf8(e.what())));
    }
    fKayit = t;
    return true;
}

void TDevir_Teslim_Tutanaklari_Detay_Sanal::Sorgula()
{
    const QString no = aTcNo->text().trimmed();
    if (no.isEmpty())
        return;
    TTCKimlikBilgisi b;
    try {
        KimlikNoSorgula(no, true, b);
    } catch (const std::exception &e) {
        Uyar(u"Kimlik sorgulanamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        return;
    }
    // The answer is merged into a copy made from the editors, so values typed but not yet saved
    // take part. When KimlikBilgisiniAl returns false, no field is touched.
    TTeslimTutanagi t = Kayit();
    if (!KimlikBilgisiniAl(t, b))
        return;
    // Only these four values go back to the editors; the title, chamber, telephone and e-mail stay
    // as typed.
    aDaAdiSoyadi->setText(t.DaAdiSoyadi);
    aDaAdres->setText(t.DaAdresi);
    aDaVergiDairesi->setText(t.DaVergiDaire);
    aDaVergiNo->setText(t.DaVergiNo);
}

// Code 2 is the book handover, the kind with a receiving accountant; code 1 and an empty choice
// close the group.
void TDevir_Teslim_Tutanaklari_Detay_Sanal::TipDegisti()
{
    // The fields keep their values while the group is closed.
    grpDevirAlan->setEnabled(kodAl(aTeslimTipi) == 2);
}

bool TDevir_Teslim_Tutanaklari_Detay_Sanal::Ac(const TTeslimTutanagi &t)
{
    Yukle(t);
    return exec() == QDialog::Accepted;
}

// ---- The list ----

TDevir_Teslim_Tutanaklari::TDevir_Teslim_Tutanaklari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"Devir_Teslim_Tutanaklari"_s, u"DEVİR TESLİM VE BELGE TESLİM TUTANAKLARI"_s,
                                  u"Devir Teslim"_s);
    Ui::TDevir_Teslim_Tutanaklari ui;
    ui.setupUi(this);
    Sekmeler = ui.Sekmeler;
    grListe = ui.grListe;
    // The tab order carries meaning: Hazirla passes the tab index to TeslimTutanaklari as the
    // choice of records, so 0 is the firm's own, 1 the pending ones and 2 those of all firms.
    for (const QString &s : {u"Firma Tutanakları"_s, u"Bekleyenler"_s, u"Tüm Firmaların Tutanakları"_s})
        Sekmeler->addTab(s);
    // sSutunSayisi stands last in TSutun and so equals the number of columns, 10. The headings
    // must keep the order of that enum, because Hazirla writes the cells by its values.
    grListe->setColumnCount(sSutunSayisi);
    grListe->setHorizontalHeaderLabels({u"Firma Ünvanı"_s, u"Teslim No"_s, u"Teslim Tipi"_s, u"Durum"_s,
                                        u"Teslim Nedeni"_s, u"Tarih"_s, u"Teslim Alan"_s, u"Teslim Tarihi"_s,
                                        u"Adı Soyadı"_s, u"Telefon"_s});
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sTeslimNedeni, QHeaderView::Stretch);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    // Connected after the tabs are added, since the first addTab already changes the current index
    // and would start a read before the grid has its columns.
    connect(Sekmeler, &QTabBar::currentChanged, this, [this] { Hazirla(); });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    // The activity log of "Devir Teslim": a printed record by its reference number, its kind and its receiver.
    is->Yazdir->OnBasla = [this](bool &onay) {
        if (!SeciliKayit()) {
            Uyar(u"Listeden Yazdırılacak Kayıt'ı Seçeniz."_s);
            onay = false;
        }
    };
    is->Yazdir->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        if (const TTeslimTutanagi *t = SeciliKayit()) {
            k.IslemTarihi = t->Tarih;
            k.IslemKod = QString::number(t->RefNo).left(20);
            k.Aciklama = ((t->TeslimTipi == 1 ? u"Evrak Teslimi"_s : u"Defter Deviri"_s) + u" Teslim Alan:"_s +
                          t->TeslimAlan)
                             .left(100);
        }
    };
    is->Yazdir->OnGerceklestir = [this] { TutanakYazdir(); };
    OzelIslem(this, u"ListeyiYazdir"_s, u"Listeyi Yazdır"_s, u"Diğer İşlemler"_s, [this] { ListeyiYazdir(); })
        ->Aksiyon->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    YardimVideosuIslemi(this, "ayrDevirTeslimTutanaklariYardimVideosu");
    // The first read waits for OnCreate instead of running in the constructor. A change of firm or
    // year reads again, because the records shown depend on the working context.
    VelnaForm1->OnCreate = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
}

// Built at first use and then kept, so one dialog serves new and existing records; Yukle
// overwrites its editors at each opening. The form is its parent and deletes it.
TDevir_Teslim_Tutanaklari_Detay_Sanal *TDevir_Teslim_Tutanaklari::Detay()
{
    if (!fDetay)
        fDetay = new TDevir_Teslim_Tutanaklari_Detay_Sanal(this);
    return fDetay;
}

const TTeslimTutanagi *TDevir_Teslim_Tutanaklari::SeciliKayit() const
{
    const int r = grListe->currentRow();
    return r >= 0 && r < fSatirlar.size() ? &fSatirlar.at(r) : nullptr;
}

void TDevir_Teslim_Tutanaklari::Hazirla()
{
    // The ID is taken before fSatirlar is replaced, because row numbers can shift when records
    // come or go. The loop below uses it to focus the same record at its new place; 0 stands for
    // no selection.
    const qint32 secili = SeciliKayit() ? SeciliKayit()->ID : 0;
    try {
        // With no current tab the index is -1, which max turns into the first tab's list.
        fSatirlar = TeslimTutanaklari(Baglam(), std::max(0, Sekmeler->currentIndex()));
    } catch (const std::exception &e) {
        Uyar(u"Tutanaklar okunamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        // After a failed read the list is empty, and the code below then empties the grid too,
        // which keeps rows and records in step.
        fSatirlar.clear();
    }
    // Names are looked up once per firm code: 40 records of 3 firms call MusteriAdi 3 times.
    QHash<QString, QString> adlar;
    grListe->setRowCount(int(fSatirlar.size()));
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TTeslimTutanagi &t = fSatirlar.at(i);
        if (!adlar.contains(t.FirmaKodu))
            adlar.insert(t.FirmaKodu, MusteriAdi(Baglam(), t.FirmaKodu));
        HucreYaz(grListe, i, sFirma, adlar.value(t.FirmaKodu));
        HucreYaz(grListe, i, sTeslimNo, t.TeslimNo);
        HucreYaz(grListe, i, sTeslimTipi, KodMetni(TeslimTipleri(), t.TeslimTipi));
        HucreYaz(grListe, i, sDurum, KodMetni(TeslimDurumlari(), t.Durum));
        HucreYaz(grListe, i, sTeslimNedeni, t.TeslimNedeni);
        HucreYaz(grListe, i, sTarih, tarihMetni(t.Tarih));
        HucreYaz(grListe, i, sTeslimAlan, t.TeslimAlan);
        HucreYaz(grListe, i, sTeslimTarihi, tarihMetni(t.TeslimTarihi));
        HucreYaz(grListe, i, sDaAdiSoyadi, t.DaAdiSoyadi);
        HucreYaz(grListe, i, sDaTelefon, t.DaTelefon);
        if (t.ID == secili)
            grListe->setCurrentCell(i, 0);
    }
}

void TDevir_Teslim_Tutanaklari::Ekle()
{
    // The new record starts from the active user's name, the firm's title and today's date. A
    // cancelled dialog skips the reload.
    const TTeslimTutanagi t =
        YeniTeslimTutanagi(Baglam(), AktifKullanici.AdiSoyadi, Firma.Genel.AdiSoyadiUnvani, QDate::currentDate());
    if (Detay()->Ac(t))
        Hazirla();
}

void TDevir_Teslim_Tutanaklari::Duzenle()
{
    const TTeslimTutanagi *t = SeciliKayit();
    if (!t)
        return;
    if (Detay()->Ac(*t))
        Hazirla();
}

void TDevir_Teslim_Tutanaklari::Sil()
{
    const TTeslimTutanagi *t = SeciliKayit();
    if (!t)
        return;
    if (!Onayla(u"\"%1\" numaralı tutanak silinsin mi?"_s.arg(t->TeslimNo), u"DİKKAT !"_s))
        return;
    // A copy, because Hazirla below replaces fSatirlar and leaves t dangling, while the log entry
    // still needs the number and the date.
    const TTeslimTutanagi silinen = *t;
    const TOfisSonuc s = TeslimTutanagiSil(Baglam(), t->ID);
    if (!s.Basarili)
        Uyar(s.Hata);
    // The list is read again even after a refusal, so the grid shows what is stored now; the log
    // entry below is written only for a real deletion.
    Hazirla();
    if (!s.Basarili)
        return;
    TKayitGunluguBilgisi k;
    k.Operasyon = kgiSilme;
    k.IslemTarihi = silinen.Tarih;
    // Number 15 gives "15 - 05.03.2024"; without a number the separator is dropped and the date
    // stands alone.
    k.Aciklama = (silinen.TeslimNo.trimmed() + (silinen.TeslimNo.trimmed().isEmpty() ? QString() : u" - "_s) +
                  tarihMetni(silinen.Tarih))
                     .left(100);
    try {
        KayitGunlugunuYaz(k);
    } catch (const std::exception &e) {
        Uyar(u"Kayıt günlüğü yazılamadı : %1"_s.arg(QString::fromUtf8(e.what())));
    }
}

bool TDevir_Teslim_Tutanaklari::TutanakYazdir()
{
    const TTeslimTutanagi *t = SeciliKayit();
    if (!t) {
        Uyar(u"Listeden Yazdırılacak Kayıt'ı Seçeniz."_s);
        return false;
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = TeslimRaporSablonu(t->TeslimTipi);
    istek.RaporAdi = TeslimRaporAdi(t->TeslimTipi);
    istek.SonRaporuTemizle = true;
    try {
        istek.Degiskenler = TeslimRaporDegiskenleri(Baglam(), *t, Firma.Muhasebeci);
    } catch (const std::exception &e) {
        Uyar(u"Tutanak yazdırılamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        return false;
    }
    RaporuYazdir(istek);
    return true;
}

void TDevir_Teslim_Tutanaklari::ListeyiYazdir()
{
    // No totals are passed and the default of one repeated column applies, so the first shown
    // column names the rows on continuation pages.
    OfisListeEkran::GridYazdir(this, grListe, u"Devir Teslim Tutanakları Listesi.fr3"_s,
                               u"Devir Teslim Tutanakları Listesi"_s,
                               {{u"RaporAdi"_s, u"DEVİR TESLİM TUTANAKLARI LİSTESİ"_s}});
}

// Registers each form class with a function that builds it; the widget passed in becomes the
// parent and so the owner.
void TeslimTutanagiEkranlariniKaydet()
{
    FormSinifiKaydet(TDevir_Teslim_Tutanaklari::staticMetaObject,
                     [](QWidget *sahip) { return new TDevir_Teslim_Tutanaklari(sahip); });
    FormSinifiKaydet(TDevir_Teslim_Tutanaklari_Detay_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TDevir_Teslim_Tutanaklari_Detay_Sanal(sahip); });
}

/*
 * Shows the personnel list as a modal dialog that is kept and reused, turning the chosen row into
 * public result fields that callers read after it closes. Execute clears those fields, refills the
 * model from the database for the current tab and the global Firma, shows the dialog and returns
 * Tag, which the buttons set. Stepping to the previous or next person takes the same confirming
 * path without showing the window, so it depends on rows loaded earlier. Printing binds the same
 * model to the report, and a free function asks for a person when Firma has none.
 */
#include "payroll/ekran/PersonelListesi.h"

#include "ui_PersonelListesi.h"

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "payroll/Tanimlar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

// Falls back to null when the dialog is destroyed, for instance along with its parent window, so
// Ornek builds a new one instead of returning a dangling pointer.
QPointer<TPersonelListesi_Sanal> gListe;

// An invalid date gives empty text, so a person with no leaving date gets a blank cell; 5 March
// 2024 gives "05/03/2024".
QString TarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

} // namespace

TPersonelListesi_Sanal::TPersonelListesi_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"PersonelListesi_Sanal"_s);
    // Can be local: setupUi makes the widgets children of the dialog, and the members below keep
    // the pointers needed later.
    Ui::TPersonelListesi_Sanal ui;
    ui.setupUi(this);
    sekmeler = ui.sekmeler;
    grListe = ui.grListe;
    lblToplam = ui.lblToplam;
    mdTamam = ui.mdTamam;
    mdYazdir = ui.mdYazdir;
    mdIptal = ui.mdIptal;
    mdTamam->setDefault(true);
    // ListeyiDoldur casts the tab index to TPersonelSekmesi, so the order here must match that
    // enum. The two blank captions carry the period and are filled by sekmeBasliklari.
    for (const QString &s :
         {u"Çalışan &Personeller"_s, QString(), QString(), u"Tüm Çıka&nlar"_s, u"Tü&m Personeller"_s})
        sekmeler->addTab(s);
    sekmeBasliklari();
    mdListe = new QStandardItemModel(0, sSayi, this);
    fRaporVerisi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    fRaporVerisi->setObjectName(u"frxListe"_s);
    // Labels stand in TSutun order, as do the items of each appended row and the field names given
    // to the report; a new column has to be added in all of them.
    mdListe->setHorizontalHeaderLabels({u"Personel ID"_s, u"Sicil No"_s, u"Adı Soyadı"_s, u"İşe Giriş Tarihi"_s,
                                        u"İşten Çıkış Tarihi"_s, u"Bölümü"_s, u"Görevi"_s, u"Cinsiyeti"_s,
                                        u"T.C. Kimlik No"_s});
    grListe->setModel(mdListe);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sAdiSoyadi, QHeaderView::Stretch);
    grListe->installEventFilter(this);
    connect(grListe, &QTableView::doubleClicked, this, [this] { mdTamamBasildi(); });
    // Connected only after the tabs and the model exist: adding the first tab already emits
    // currentChanged, which would fill a model not yet created.
    connect(sekmeler, &QTabBar::currentChanged, this, [this] { ListeyiDoldur(true); });
    connect(mdTamam, &QPushButton::clicked, this, &TPersonelListesi_Sanal::mdTamamBasildi);
    connect(mdYazdir, &QPushButton::clicked, this, &TPersonelListesi_Sanal::mdYazdirBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TPersonelListesi_Sanal::mdIptalBasildi);
    FormListesineEkle(this);
}

TPersonelListesi_Sanal::~TPersonelListesi_Sanal() = default;

TPersonelListesi_Sanal *TPersonelListesi_Sanal::Ornek()
{
    if (!gListe)
        gListe = new TPersonelListesi_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return gListe;
}

void TPersonelListesi_Sanal::sekmeBasliklari()
{
    // The month comes from the period's start when that is valid, otherwise from Firma.Ay; the
    // year is Firma.Yil either way. A start in March with Yil 2024 gives "(3/2024)".
    const int ay = Firma.Donem1.isValid() ? Firma.Donem1.month() : Firma.Ay;
    sekmeler->setTabText(psGirenler, u"Dönem İçinde &Girenler (%1/%2)"_s.arg(ay).arg(Firma.Yil));
    sekmeler->setTabText(psCikanlar, u"Dönem İçinde Çı&kanlar (%1/%2)"_s.arg(ay).arg(Firma.Yil));
}

void TPersonelListesi_Sanal::ListeyiDoldur(bool odakKorunsun)
{
    QString onceki;
    const int odak = grListe->currentIndex().row();
    // Read before the rows are cleared, since clearing deletes the items. The id is kept rather
    // than the row number, because the same person may land on another row or be absent from the
    // new tab.
    if (odakKorunsun && odak >= 0)
        onceki = mdListe->item(odak, sPersonelID)->text();
    grListe->setUpdatesEnabled(false);
    mdListe->setRowCount(0);
    QList<TPersonelListeSatiri> satirlar;
    try {
        // currentIndex is -1 when no tab is current; max turns that into the first tab.
        satirlar =
            PersonelListesiniOku(GecerliCalismaBaglami(), Firma.SubeKodu,
                                 TPersonelSekmesi(std::max(0, sekmeler->currentIndex())), Firma.Donem1, Firma.Donem2);
    } catch (const TVeritabaniHatasi &e) {
        // After a failed read satirlar stays empty, so the code below leaves an empty list and a
        // total of 0.
        MesajKutusuGoster(u"Personel listesi okunamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
    for (const TPersonelListeSatiri &r : satirlar) {
        auto *giris = new QStandardItem(TarihMetni(r.GirisTarihi));
        // The date itself travels beside its text, so mdTamamBasildi gets it back without parsing
        // the display format.
        giris->setData(r.GirisTarihi, Qt::UserRole);
        auto *cikis = new QStandardItem(TarihMetni(r.CikisTarihi));
        cikis->setData(r.CikisTarihi, Qt::UserRole);
        mdListe->appendRow({new QStandardItem(QString::number(r.PersonelId)), new QStandardItem(r.SicilNo),
                            new QStandardItem(r.AdiSoyadi), giris, cikis, new QStandardItem(r.Bolum),
                            new QStandardItem(r.Gorev), new QStandardItem(r.Cinsiyet == 1 ? u"Kadın"_s : u"Erkek"_s),
                            new QStandardItem(r.TcKimlikNo)});
    }
    grListe->setUpdatesEnabled(true);
    lblToplam->setText(u"%1 personel"_s.arg(satirlar.size()));
    if (!onceki.isEmpty())
        for (int i = 0; i < mdListe->rowCount(); ++i)
            if (mdListe->item(i, sPersonelID)->text() == onceki) {
                grListe->setCurrentIndex(mdListe->index(i, sAdiSoyadi));
                break;
            }
}

int TPersonelListesi_Sanal::Execute()
{
    PersonelID = -1;
    SicilNo.clear();
    AdiSoyadi.clear();
    Cinsiyet.clear();
    Bolum.clear();
    Gorev.clear();
    GirisTarihi = CikisTarihi = QDate();
    // Closing the window by its frame sets no Tag, so this zero is what makes that count as a
    // cancel.
    Tag = 0;
    sekmeBasliklari();
    ListeyiDoldur(false);
    ModalGoster(this);
    // Printing waits until the dialog has closed; PersonelID is still -1 then, as the print button
    // picks no row.
    if (Tag == 3)
        Yazdir();
    return Tag;
}

// Without a current row nothing changes and the dialog stays open. The fields are copied out of
// the model, so they outlive the next refill.
void TPersonelListesi_Sanal::mdTamamBasildi()
{
    const int satir = grListe->currentIndex().row();
    if (satir < 0 || satir >= mdListe->rowCount())
        return;
    PersonelID = mdListe->item(satir, sPersonelID)->text().toDouble();
    SicilNo = mdListe->item(satir, sSicilNo)->text();
    AdiSoyadi = mdListe->item(satir, sAdiSoyadi)->text();
    GirisTarihi = mdListe->item(satir, sGiris)->data(Qt::UserRole).toDate();
    CikisTarihi = mdListe->item(satir, sCikis)->data(Qt::UserRole).toDate();
    Bolum = mdListe->item(satir, sBolum)->text();
    Gorev = mdListe->item(satir, sGorev)->text();
    Cinsiyet = mdListe->item(satir, sCinsiyet)->text();
    Tag = -1;
    // gec also comes here while the dialog is hidden, when there is nothing to close.
    if (isVisible())
        accept();
}

// Moves within the rows already loaded and does not refill. An empty list returns false and leaves
// the earlier result fields as they were.
bool TPersonelListesi_Sanal::gec(int adim)
{
    const int n = mdListe->rowCount();
    if (n == 0)
        return false;
    const int simdiki = grListe->currentIndex().row();
    // Adding n keeps the remainder from going negative: with 5 rows, row 0 and step -1 give
    // (0-1+5)%5 = 4, and row 4 with step 1 gives 10%5 = 0. With no current row, forward starts at
    // the first and backward at the last.
    int yeni = simdiki < 0 ? (adim > 0 ? 0 : n - 1) : (simdiki + adim + n) % n;
    grListe->setCurrentIndex(mdListe->index(yeni, sAdiSoyadi));
    mdTamamBasildi();
    return true;
}

bool TPersonelListesi_Sanal::OncekiPersoneleGec()
{
    return gec(-1);
}

bool TPersonelListesi_Sanal::SonrakiPersoneleGec()
{
    return gec(1);
}

void TPersonelListesi_Sanal::mdYazdirBasildi()
{
    Tag = 3;
    if (isVisible())
        accept();
}

void TPersonelListesi_Sanal::mdIptalBasildi()
{
    Tag = 0;
    reject();
}

void TPersonelListesi_Sanal::Yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Personel Listesi.fr3"_s;
    istek.RaporAdi = u"Personel Listesi- "_s + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.FirmaKodu = Firma.GercekKod;
    istek.KullaniciKodu = GecerliCalismaBaglami().KullaniciKodu;
    QString tur = sekmeler->tabText(sekmeler->currentIndex());
    // Drops the shortcut marker from the caption: "Tüm Çıka&nlar" prints as "Tüm Çıkanlar".
    tur.remove(u'&');
    istek.Degiskenler = {{u"RaporAdi"_s, u"PERSONEL LİSTESİ"_s}, {u"RaporTuru"_s, tur}, {u"SubeAdi"_s, Firma.SubeKodu}};
    // the design lays out the rows by their fields
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fRaporVerisi->SetModel(mdListe,
                                   {u"PERSONEL_ID"_s, u"SICIL_NO"_s, u"ADI_SOYADI"_s, u"GIRIS_TARIHI"_s,
                                    u"CIKIS_TARIHI"_s, u"BOLUMU"_s, u"GOREVI"_s, u"CINSIYETI"_s, u"TC_KIMLIK_NO"_s});
            r->DataSetBagla(fRaporVerisi, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
}

void TPersonelListesi_Sanal::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    sekmeBasliklari();
    grListe->setFocus();
}

void TPersonelListesi_Sanal::keyPressEvent(QKeyEvent *e)
{
    // QDialog's own Escape handling calls reject directly and would leave Tag at its last value;
    // this path sets it to 0 first.
    if (e->key() == Qt::Key_Escape) {
        mdIptalBasildi();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TPersonelListesi_Sanal::eventFilter(QObject *o, QEvent *e)
{
    if (o == grListe && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Returning true stops the key here, so it does not travel on to the dialog's default
        // button after the row is confirmed.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            mdTamamBasildi();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool CalisilacakPersoneliSec()
{
    // With a person already set, nothing is asked. A missing or disabled action also skips the
    // question, and the result is then false.
    if (Firma.PersonelID < 1 && GlobalVelnaProje)
        if (QAction *a = GlobalVelnaProje->AksiyonBul(u"actModul_PersonelSec"_s); a && a->isEnabled()) {
            // Lives until the end of this block, so it covers the whole trigger call.
            const TIslemIciSecim islemdenIstendi;
            a->trigger();
        }
    // trigger returns nothing, so success is judged by whether Firma now holds a person.
    return Firma.PersonelID >= 1;
}

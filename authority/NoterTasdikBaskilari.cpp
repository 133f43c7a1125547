/*
 * Drives three print screens: a ledger's cover page, a document approval page and a run of
 * numbered pages. The first two share a base that fills a grid of notaries, hooks up the New and
 * Print operations and sends a report whose variables come from the selected notary, the global
 * Firma record and the screen's own fields. Printing passes through a check that can refuse it,
 * then through a request whose callback fills the active report. A derived constructor must set up
 * its grid before it binds the operations, because binding already loads the notary list. The
 * numbering screen stands outside that base and feeds its report from a table of page numbers
 * instead.
 */
#include "authority/NoterTasdikBaskilari.h"

#include "authority/NoterlikTanimlari.h"
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Ayarlar.h"
#include "database/Firma.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ui_NoterDefterTasdigiEski.h"
#include "ui_NoterFaturaTasdigi.h"
#include "ui_SayfaNumaralandir.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Column positions of the notary grid. The header labels and the cell list in NoterListesi follow
// the same order, so a column added or moved here must be changed in both.
enum { nKayitNo, nNoterlikAdi, nUnvani, nAdiSoyadi, nLogo };

// Title of the message boxes that refuse a print.
const QString kYazdirilmadi = u"YAZDIRILMADI"_s;

// An editable list whose typing is turned to upper case.
void buyukHarfliListe(QComboBox *c, const QStringList &secenekler)
{
    // The box must be editable, since lineEdit() gives null otherwise. Adding items to an empty
    // box selects the first one, so the index goes back to -1 to start the field blank. NoInsert
    // keeps typed text out of the drop-down list.
    c->addItems(secenekler);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCurrentIndex(-1);
    QLineEdit *e = c->lineEdit();
    // textEdited fires for the user's typing only, not for setText, so the handler does not call
    // itself. Entries picked from the list therefore keep their own case, such as "Tek".
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &m) {
        // setText moves the cursor to the end; without putting it back, typing in the middle of a
        // word would jump after the first letter.
        const int imlec = e->cursorPosition();
        e->setText(TurkceUpperCase(m));
        e->setCursorPosition(imlec);
    });
}

QString metin(const QComboBox *c)
{
    return c->currentText();
}

// Typed text need not belong to any row, so the edit text is emptied as well as the selection.
void bosalt(QComboBox *c)
{
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

// For year 2024 and code 0015 this gives the data folder followed by 2024/0015, with no slash at
// the end.
QString firmaKlasoru()
{
    return KlasorSonunaBoluEkle(VeriKlasoru()) + QString::number(Firma.Yil) + u'/' + Firma.GercekKod;
}

} // namespace

// Both spellings are compared because the list offers "Kapanış" while typing yields upper case.
// With "Kapanış" and "100" the text reads "İşbu defter 100. sayfada kapatıldığı GÖRÜLMÜŞTÜR."; for
// other types Sayfa is not used.
QString OnayMetni(const QString &OnayTipi, const QString &Sayfa)
{
    if (OnayTipi == u"KAPANIŞ"_s || OnayTipi == u"Kapanış"_s)
        return u"İşbu defter "_s + Sayfa + u". sayfada kapatıldığı GÖRÜLMÜŞTÜR."_s;
    return u"Sahibi ve nitelikleri yukarıda yazılı defter ilgili mevzuatlar gereğince bütün sayfaları mühürlenerek "
           u"onaylandı."_s;
}

// Both ends are included: 3 and 5 give 3, 4, 5. An end below the start gives an empty list.
QList<int> SayfaNumaralari(int Baslangic, int Bitis)
{
    QList<int> l;
    for (int n = Baslangic; n <= Bitis; ++n)
        l << n;
    return l;
}

// ---- the notary list of the cover and document pages ----

TNoterBaskiEkrani::TNoterBaskiEkrani(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    // The list is read again whenever the form raises OnShow, which needs fGrid to be set by then.
    VelnaForm1->OnShow = [this] { NoterListesi(); };
    oiYardimVideosu = YardimVideosuIslemi(this, kNoterYardimVideosuAyari);
}

// Keeps the grid for the base's other methods, so it has to run before islemleriBagla. Single
// selection of whole rows makes the current row the chosen notary.
void TNoterBaskiEkrani::gridiKur(QTableWidget *g)
{
    fGrid = g;
    g->setColumnCount(5);
    g->setHorizontalHeaderLabels({u"KAYIT NO"_s, u"NOTERLİK ADI"_s, u"UNVANI"_s, u"ADI SOYADI"_s, u"LOGO"_s});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Reads the notaries and rebuilds the grid from them. If reading throws, the user gets a message
// and the list stays empty, so the grid is cleared rather than left with old rows.
void TNoterBaskiEkrani::NoterListesi()
{
    QList<TNoterlik> l;
    {
        // The inner block ends the waiting message before the grid is filled.
        TBeklemeMesaji bekle(u"Noter listesi hazırlanıyor..."_s);
        try {
            l = NoterlikListesi();
        } catch (const std::exception &h) {
            MesajKutusuGoster(u"Noter listesi okunamadı: "_s + QString::fromUtf8(h.what()), u"DİKKAT !"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
        }
    }
    fGrid->setRowCount(int(l.size()));
    for (int r = 0; r < l.size(); ++r) {
        const QStringList hucreler{QString::number(l[r].KayitNo), l[r].NoterlikAdi, l[r].Unvani, l[r].AdiSoyadi,
                                   l[r].Logo};
        for (int s = 0; s < hucreler.size(); ++s)
            fGrid->setItem(r, s, new QTableWidgetItem(hucreler[s]));
    }
    // Selects the first notary, or no cell at all for an empty list. The current row is then -1,
    // which noterHucresi and the document page's print check both test for.
    fGrid->setCurrentCell(l.isEmpty() ? -1 : 0, l.isEmpty() ? -1 : nNoterlikAdi);
}

// Gives the text of the chosen notary's cell, or an empty text when no row is current or the cell
// has no item.
QString TNoterBaskiEkrani::noterHucresi(int sutun) const
{
    const int r = fGrid->currentRow();
    const QTableWidgetItem *i = r >= 0 ? fGrid->item(r, sutun) : nullptr;
    return i ? i->text() : QString();
}

// The result is false in every case, so that a print check can warn and refuse in one return
// statement. Focus moves only on a visible screen.
bool TNoterBaskiEkrani::bosAlanUyarisi(const QString &Metin, QWidget *alan) const
{
    MesajKutusuGoster(Metin, kYazdirilmadi, mrProblem, Dugmeler({dgTamam}));
    if (isVisible())
        KontroleOdaklan(alan);
    return false;
}

// Called last in the derived constructors, since it loads the notary list into the grid that
// gridiKur has set.
void TNoterBaskiEkrani::islemleriBagla(std::function<void()> yeni, std::function<bool()> yazdirBasla,
                                       std::function<void()> yazdir)
{
    TIslemler *i = VelnaForm1->Islemler();
    i->Yeni->OnGerceklestir = std::move(yeni);
    // An approval already refused stays refused, and the short circuit then skips the screen's
    // check along with its message.
    i->Yazdir->OnBasla = [basla = std::move(yazdirBasla)](bool &Onay) { Onay = Onay && basla(); };
    i->Yazdir->OnGerceklestir = std::move(yazdir);
    NoterListesi();
    VelnaForm1->FirmaDegisti();
}

// The variables arrive as a function, so the fields and the selected notary are read when the
// report asks for them, not when the request is built. The callers' functions capture the screen,
// which must still exist at that moment.
void TNoterBaskiEkrani::sayfayiYazdir(const QString &raporDosyasi, const QString &raporAdi,
                                      std::function<QList<QPair<QString, QVariant>>()> degiskenler)
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = raporDosyasi;
    istek.RaporAdi = raporAdi;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [degiskenler = std::move(degiskenler)] {
        // With no active report nothing is filled in.
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
            for (const auto &[ad, deger] : degiskenler())
                r->Degisken(ad, deger);
    };
    RaporuYazdir(istek);
}

// The names are the keys under which the report receives the values, so they must match the report
// file to the letter, Turkish letters included.
QList<QPair<QString, QVariant>> TNoterBaskiEkrani::OrtakDegiskenler() const
{
    return {{u"Noter_Logo"_s, noterHucresi(nLogo)},
            {u"Noter_NoterlikAdi"_s, noterHucresi(nNoterlikAdi)},
            {u"Noter_AdiSoyadi"_s, noterHucresi(nAdiSoyadi)},
            {u"Firma_AdiSoyadi"_s, Firma.Genel.Adi + u' ' + Firma.Genel.Soyadi},
            {u"Firma_Adresi"_s, Firma.Adres.IsAdresi.TamAdres},
            {u"Firma_İsi"_s, Firma.Genel.FaaliyetAdi},
            {u"Firma_VergiDairesi"_s, Firma.VergiDairesi.VergiDairesi},
            {u"Firma_VergiNo"_s, Firma.VergiDairesi.VergiKimlikNo},
            {u"Firma_TcKimlikNo"_s, Firma.Kimlik.TCKimlikNo},
            {u"Firma_TCVergiNo"_s, Firma.Genel.TCKimlikVergiNo}};
}

// ---- cover page ----

TNoterDefterTasdigiEski::TNoterDefterTasdigiEski(QWidget *parent)
    : TNoterBaskiEkrani(parent), ui(std::make_unique<Ui::TNoterDefterTasdigiEski>())
{
    ui->setupUi(this);
    setObjectName(u"NoterDefterTasdigiEski"_s);
    setWindowTitle(u"NOTER DEFTER TASDİĞİ"_s);
    VelnaForm1->setFormBasligi(u"NOTER DEFTER TASDİĞİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Noter Defter Kapak"_s);
    // Has to come before islemleriBagla below, which already writes to the grid.
    gridiKur(ui->grNoterler);

    buyukHarfliListe(ui->aDefterNevi,
                     {u"DEFTER-İ KEBİR"_s, u"DEMİRBAŞ VE AMORTİSMAN DEFTERİ"_s, u"ENVANTER DEFTERİ"_s,
                      u"GÜN.PER.SATIŞ VE HASILAT DEFTERİ"_s, u"İŞLETME DEFTERİ"_s, u"KAMBİYO SENETLERİ DEFTERİ"_s,
                      u"KARAR DEFTERİ"_s, u"KASA DEFTERİ"_s, u"ORTAKLAR PAY DEFTERİ"_s, u"SERBEST MESLEK DEFTERİ"_s,
                      u"YEVMİYE DEFTERİ"_s, u"YÖNETİM KURULU KARAR DEFTERİ"_s, u"MÜDÜRLER KURULU KARAR DEFTERİ"_s,
                      u"GENEL KURUL TOPLANTI VE MÜZAKERE DEFTERİ"_s, u"PAY DEFTERİ"_s});
    buyukHarfliListe(ui->aSayfaAdeti,
                     {u"19"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s, u"150"_s, u"200"_s, u"250"_s, u"300"_s, u"400"_s,
                      u"500"_s, u"600"_s, u"700"_s, u"800"_s, u"900"_s, u"1000"_s, u"1500"_s});
    buyukHarfliListe(ui->aSayfaTipi, {u"Tek"_s, u"Çift"_s, u"Müteharrik Tek"_s});
    // The period list is worked out once, when the screen is built: in 2025 it offers 2025, 2026
    // and 2027.
    const int yil = QDate::currentDate().year();
    buyukHarfliListe(ui->aHesapDonemi, {QString::number(yil), QString::number(yil + 1), QString::number(yil + 2)});
    buyukHarfliListe(ui->aOnayTipi, {u"Kapanış"_s, u"Ara Tasdik"_s, u"Yeni Mali Dönem"_s, u"İlk İşe Başlama"_s});
    // buyukHarfliListe leaves each list without a selection; the approval type alone starts on its
    // first entry, "Kapanış".
    ui->aOnayTipi->setCurrentIndex(0);

    islemleriBagla([this] { YeniGerceklestir(); }, [this] { return YazdirBasla(); }, [this] { YazdirGerceklestir(); });
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which the included
// ui_ header supplies.
TNoterDefterTasdigiEski::~TNoterDefterTasdigiEski() = default;

void TNoterDefterTasdigiEski::YeniGerceklestir()
{
    // With no company code the path would end at the year's folder, so the company data is
    // reloaded only when a code is present.
    if (!Firma.GercekKod.isEmpty())
        FirmaBilgileriniYukle(firmaKlasoru());
    for (QComboBox *c : {ui->aDefterNevi, ui->aSayfaAdeti, ui->aSayfaTipi, ui->aHesapDonemi})
        bosalt(c);
    ui->aOnayTipi->setCurrentIndex(0);
    if (isVisible())
        KontroleOdaklan(ui->aDefterNevi);
}

// Stops at the first empty field, so one message appears at a time. Text made of spaces counts as
// empty. Page type and approval type may be left blank, and no notary is required here.
bool TNoterDefterTasdigiEski::YazdirBasla()
{
    const std::pair<QComboBox *, QString> alanlar[] = {
        {ui->aDefterNevi, u"\"Defterin Nev'i\" alanını boş bıraktınız. Lütfen tamamlayın."_s},
        {ui->aSayfaAdeti, u"\"Sayfa Adedi\" alanını boş bıraktınız. Lütfen tamamlayın."_s},
        {ui->aHesapDonemi, u"\"Hesap Dönemi\" alanını boş bıraktınız. Lütfen tamamlayın."_s}};
    for (const auto &[alan, mesaj] : alanlar)
        if (metin(alan).trimmed().isEmpty())
            return bosAlanUyarisi(mesaj, alan);
    return true;
}

QList<QPair<QString, QVariant>> TNoterDefterTasdigiEski::RaporDegiskenleri() const
{
    QList<QPair<QString, QVariant>> d = OrtakDegiskenler();
    // The trade registry number comes first; the tradesmen's registry number stands in when it is
    // empty.
    const QString sicil =
        Firma.Genel.TicaretSicilNo.isEmpty() ? Firma.Genel.EsnafTicSicilNo : Firma.Genel.TicaretSicilNo;
    // The page count also serves as the closing page in the approval text, so a 200-page ledger is
    // certified as closed on page 200.
    d << QPair<QString, QVariant>{u"Firma_SicilNo"_s, sicil}
      << QPair<QString, QVariant>{u"Defter_Cinsi"_s, metin(ui->aDefterNevi)}
      << QPair<QString, QVariant>{u"Defter_Sayfa"_s, metin(ui->aSayfaAdeti)}
      << QPair<QString, QVariant>{u"Defter_SayfaTipi"_s, metin(ui->aSayfaTipi)}
      << QPair<QString, QVariant>{u"Defter_Donemi"_s, metin(ui->aHesapDonemi)}
      << QPair<QString, QVariant>{u"Onay_Tipi"_s, metin(ui->aOnayTipi)}
      << QPair<QString, QVariant>{u"OnayMetni"_s, OnayMetni(metin(ui->aOnayTipi), metin(ui->aSayfaAdeti))};
    return d;
}

void TNoterDefterTasdigiEski::YazdirGerceklestir()
{
    sayfayiYazdir(u"Defter Tasdik Kapak Sayfasi.fr3"_s, u"DEFTER TASTİK KAPAK SAYFASI"_s,
                  [this] { return RaporDegiskenleri(); });
}

// ---- document page ----

TNoterFaturaTasdigi::TNoterFaturaTasdigi(QWidget *parent)
    : TNoterBaskiEkrani(parent), ui(std::make_unique<Ui::TNoterFaturaTasdigi>())
{
    ui->setupUi(this);
    setObjectName(u"NoterFaturaTasdigi"_s);
    setWindowTitle(u"NOTER BELGE TASDİĞİ"_s);
    VelnaForm1->setFormBasligi(u"NOTER BELGE TASDİĞİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Noter Belge Kapak"_s);
    gridiKur(ui->grNoterler);

    buyukHarfliListe(ui->aBelgeCinsi, {u"FATURA"_s, u"GİDER PUSULASI"_s, u"İRSALİYE"_s, u"İRSALİYELİ FATURA"_s,
                                       u"PERAKENDE SATIŞ VE HASILAT FİŞİ"_s, u"SERBEST MESLEK MAKBUZU"_s});
    buyukHarfliListe(ui->aSeriNo, {u"A"_s, u"B"_s});
    // The two lists have twelve entries each and pair up row by row: 01 with 50, 51 with 100, and
    // so on to 551 with 600. The boxes are still independent, so choosing a start does not set the
    // end.
    QStringList ilk{u"01"_s}, son;
    for (int n = 51; n <= 551; n += 50)
        ilk << QString::number(n);
    for (int n = 50; n <= 600; n += 50)
        son << QString::number(n);
    buyukHarfliListe(ui->aBaslangicNo, ilk);
    buyukHarfliListe(ui->aBitisNo, son);

    islemleriBagla([this] { YeniGerceklestir(); }, [this] { return YazdirBasla(); }, [this] { YazdirGerceklestir(); });
}

TNoterFaturaTasdigi::~TNoterFaturaTasdigi() = default;

void TNoterFaturaTasdigi::YeniGerceklestir()
{
    for (QComboBox *c : {ui->aBelgeCinsi, ui->aSeriNo, ui->aBaslangicNo, ui->aBitisNo})
        bosalt(c);
    if (isVisible())
        KontroleOdaklan(ui->aBelgeCinsi);
}

// Unlike the cover page, this one also demands a selected notary. The start and end numbers are
// not checked.
bool TNoterFaturaTasdigi::YazdirBasla()
{
    if (metin(ui->aBelgeCinsi).trimmed().isEmpty())
        return bosAlanUyarisi(u"\"Belgenin Cinsi\" alanını boş bıraktınız. Lütfen tamamlayın."_s, ui->aBelgeCinsi);
    if (metin(ui->aSeriNo).trimmed().isEmpty())
        return bosAlanUyarisi(u"\"Seri ve Sıra No.\" alanını boş bıraktınız. Lütfen tamamlayın."_s, ui->aSeriNo);
    if (fGrid->currentRow() < 0) {
        MesajKutusuGoster(u"Lütfen listeden bir noterlik seçiniz."_s, kYazdirilmadi, mrProblem, Dugmeler({dgTamam}));
        // Moves to the first notary if there is one, yet the print is still refused, so the user
        // sees the choice before printing again.
        if (isVisible() && fGrid->rowCount() > 0)
            fGrid->setCurrentCell(0, nNoterlikAdi);
        return false;
    }
    return true;
}

QList<QPair<QString, QVariant>> TNoterFaturaTasdigi::RaporDegiskenleri() const
{
    QList<QPair<QString, QVariant>> d = OrtakDegiskenler();
    d << QPair<QString, QVariant>{u"Belge_Cinsi"_s, metin(ui->aBelgeCinsi)}
      << QPair<QString, QVariant>{u"Belge_SeriNo"_s, metin(ui->aSeriNo)}
      << QPair<QString, QVariant>{u"Belge_BasNo"_s, metin(ui->aBaslangicNo)}
      << QPair<QString, QVariant>{u"Belge_Bitis"_s, metin(ui->aBitisNo)};
    return d;
}

void TNoterFaturaTasdigi::YazdirGerceklestir()
{
    sayfayiYazdir(u"Belge Noter Tasdiki.fr3"_s, u"BELGE NOTER TASDİKİ"_s, [this] { return RaporDegiskenleri(); });
}

// ---- page numbering ----

TSayfaNumaralandir::TSayfaNumaralandir(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSayfaNumaralandir>())
{
    ui->setupUi(this);
    setObjectName(u"SayfaNumaralandir"_s);
    setWindowTitle(u"SAYFA NUMARALANDIRMA"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"SAYFA NUMARALANDIRMA"_s, u"Sayfa Numaralandırma"_s);
    oiYardimVideosu = YardimVideosuIslemi(this, kSayfaNumaralandirmaYardimVideosuAyari);
    // The page table stays with the screen, so that the preview can lay the pages out again.
    fSayfalar = new Rapor::TListeVeriSeti(u"Sayfa"_s, {u"SayfaNo"_s}, this);
    for (QSpinBox *s : {ui->aBaslangic, ui->aAdet, ui->aBitis}) {
        s->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
        s->setGroupSeparatorShown(true);
    }

    // The end follows the count: start 5 and count 3 give 5 + 3 - 1 = 7. A count of 0 would give
    // 4, so the end is held at the start. The blocker keeps this change from setting off the
    // handler below.
    connect(ui->aAdet, &QSpinBox::valueChanged, this, [this](int adet) {
        const int bas = ui->aBaslangic->value();
        const QSignalBlocker tut(ui->aBitis);
        ui->aBitis->setValue(std::max(bas, bas + adet - 1));
    });
    // The reverse direction: start 5 and end 7 give a count of 3, and an end below the start gives
    // 0. Without the blocker, typing 3 as the end with start 5 would set the count to 0, and the
    // handler above would then overwrite the 3 with 5.
    connect(ui->aBitis, &QSpinBox::valueChanged, this, [this](int son) {
        const QSignalBlocker tut(ui->aAdet);
        ui->aAdet->setValue(std::max(0, son - ui->aBaslangic->value() + 1));
    });

    TIslemler *i = VelnaForm1->Islemler();
    i->Yeni->OnGerceklestir = [this] { YeniGerceklestir(); };
    // The log entry takes the boxes' displayed text, so numbers carry the Turkish group separator
    // (1000 appears as 1.000), and it is cut to 100 characters.
    i->Yazdir->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.Aciklama = (u"Başlangıç:"_s + ui->aBaslangic->text() + u" Bitiş:"_s + ui->aBitis->text()).left(100);
    };
    i->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    // The screen is not visible yet, so this sets the values without moving the focus; the next
    // line does that.
    YeniGerceklestir();
    ui->aBaslangic->setFocus();
}

TSayfaNumaralandir::~TSayfaNumaralandir() = default;

void TSayfaNumaralandir::YeniGerceklestir()
{
    ui->aBaslangic->setValue(1);
    ui->aAdet->setValue(1);
    if (isVisible())
        KontroleOdaklan(ui->aBaslangic);
}

void TSayfaNumaralandir::YazdirGerceklestir()
{
    // The table lives on between prints, so rows of the previous run must go first or their
    // numbers would be printed again.
    fSayfalar->Temizle();
    // The range comes from the start and end boxes; the count matters only through the end it has
    // set. An end below the start leaves the table without rows.
    for (int n : SayfaNumaralari(ui->aBaslangic->value(), ui->aBitis->value()))
        fSayfalar->SatirEkle({n});
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Sayfa Numaralama.fr3"_s;
    istek.RaporAdi = u"Sayfa Numaralama"_s;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            // Ties the page table to the report's MasterData1 band, which is repeated for each
            // row; the name must match the band in the report file.
            r->DataSetBagla(fSayfalar, u"MasterData1"_s);
            r->Degisken(u"FirmaUnvani"_s, Firma.ListeAdi);
        }
    };
    RaporuYazdir(istek);
}

// Registers each screen's meta-object with a function that builds it, so that a screen can be
// created from its class. The widget passed in becomes the new screen's parent and thereby its
// owner.
void NoterBaskiEkranlariniKaydet()
{
    FormSinifiKaydet(TNoterDefterTasdigiEski::staticMetaObject,
                     [](QWidget *sahip) { return new TNoterDefterTasdigiEski(sahip); });
    FormSinifiKaydet(TNoterFaturaTasdigi::staticMetaObject,
                     [](QWidget *sahip) { return new TNoterFaturaTasdigi(sahip); });
    FormSinifiKaydet(TSayfaNumaralandir::staticMetaObject,
                     [](QWidget *sahip) { return new TSayfaNumaralandir(sahip); });
}

/*
 * Shows the withholding return for the selected firm, year and period, lets the user edit the two
 * annex grids, and saves or prints what the grids hold. A change of firm or year refills the
 * period list and the heading and clears the grids. Choosing a period prepares the return and then
 * loads the stored annex, which replaces the workplace and employee rows. The grid models are the
 * form's only copy of the rows: saving rebuilds the annex lists from the cells, and printing reads
 * the same cells. fKilit keeps the period combo from starting this chain while its items are being
 * refilled.
 */
#include "beyanlar/muhsgk/MuhtasarBeyannamesiEkrani.h"
#include "ui_MuhtasarBeyanname.h"

#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/kayitlar/MuhtasarVerisi.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Column positions of the workplace grid. They must follow the order of the headings given to
// mdIsyeri in the constructor, because filling, reading back and printing all address cells
// through them.
enum TIsyeriSutunu {
    iTur, iKod, iAd, iAdres, iMulkiyet, iTicSicNo, iFaaliyet, iMudurluk, iYeniUnite, iEskiUnite, iSiraNo, iIlIlce,
    iAltIsveren, iMatrah, iVergi, iAgi, iIsci, iSutunSayisi
};

// The model belongs to sahip, since a view does not take ownership of its model. It starts without
// rows; hucre makes it grow. With duzenlenir false the user cannot open an editor, but code can
// still write the cells.
QStandardItemModel *model(QObject *sahip, QTableView *v, const QStringList &basliklar, bool duzenlenir)
{
    auto *m = new QStandardItemModel(0, int(basliklar.size()), sahip);
    m->setHorizontalHeaderLabels(basliklar);
    v->setModel(m);
    v->verticalHeader()->hide();
    v->setEditTriggers(duzenlenir ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    return m;
}

// A cell never written has no item, and reads as empty text just like a blank one.
QString metin(const QStandardItemModel *m, int r, int c)
{
    const QStandardItem *i = m->item(r, c);
    return i ? i->text().trimmed() : QString();
}

// The visible text is tried first so that an edit by the user counts. If it cannot be read as an
// amount, the value that hucre stored behind the cell is used, and zero if there is none.
Currency tutar(const QStandardItemModel *m, int r, int c)
{
    Currency t;
    if (!ParaMetniOku(metin(m, r, c), t)) {
        const QStandardItem *i = m->item(r, c);
        t = i ? i->data(Qt::UserRole).value<Currency>() : Currency();
    }
    return t;
}

// Replaces the item in the cell, and with it the amount stored behind it; the model extends itself
// when r is past its last row and owns the new item.
void hucre(QStandardItemModel *m, int r, int c, const QString &s, const QVariant &deger = QVariant())
{
    auto *i = new QStandardItem(s);
    if (deger.isValid())
        i->setData(deger, Qt::UserRole);
    m->setItem(r, c, i);
}

// The positions in these three lists are the numbers stored in the annex tables. Workplace types
// start at 1, so the first caption is empty to keep "Merkez" at 1.
const char *const kIsyeriTurleri[] = {"", "Merkez", "Mükellefiyetsiz Şube"};
const char *const kMulkiyetler[] = {"Kira", "Mal Sahibi", "Diğer"};
const char *const kDonemTipleri[] = {"Aylık", "1.Ay", "2.Ay", "3.Ay"};

// Turns a caption back into its number. The cells can be edited freely, so a typed number is
// accepted too: with the period captions both "2.Ay" and "2" give 2, and a text such as "abc"
// gives varsayilan. A typed number is not limited to the list.
int indeksi(const QString &s, const char *const *liste, int n, int varsayilan)
{
    for (int i = 0; i < n; ++i)
        if (s == QString::fromUtf8(liste[i]))
            return i;
    bool sayi = false;
    const int v = s.toInt(&sayi);
    return sayi ? v : varsayilan;
}

// Any code other than 1 to 3, including the 0 that a non-numeric text converts to, leaves the cell
// empty.
QString kdvTevkifati(int durum)
{
    switch (durum) {
    case 1:
        return u"KDV Tabi Değil"_s;
    case 2:
        return u"Kendisi Ödeyecek"_s;
    case 3:
        return u"Tevkifat Yapıldı"_s;
    default:
        return {};
    }
}

// The employee grid's workplace-code column: a list of the codes the workplace grid holds.
class TIsyeriKoduSecici : public QStyledItemDelegate
{
public:
    // Keeps a pointer to the form's list instead of a copy, so an editor opened later offers the
    // codes as they stand at that moment. The list must outlive the use of the delegate.
    TIsyeriKoduSecici(const QStringList *kodlar, QObject *sahip) : QStyledItemDelegate(sahip), fKodlar(kodlar) {}
    QWidget *createEditor(QWidget *ebeveyn, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The combo is not editable, so the user can choose only a code present in the workplace
        // grid.
        auto *c = new QComboBox(ebeveyn);
        c->addItems(*fKodlar);
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        // A code no longer in the list gives index -1, which shows the combo without a selection.
        c->setCurrentIndex(c->findText(i.data(Qt::EditRole).toString()));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *m, const QModelIndex &i) const override
    {
        m->setData(i, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }

private:
    const QStringList *fKodlar;
};

} // namespace

// Builds the page, the models and the action handlers. The period combo is connected last, so
// filling the controls here cannot start a calculation before the models exist.
TMuhtasarBeyanname::TMuhtasarBeyanname(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TMuhtasarBeyanname)
{
    VelnaForm1 = CalismaEkraniKur(this, u"MuhtasarBeyanname"_s, u"MUHTASAR BEYANNAME"_s, u"MUHTASAR BEYANNAME"_s);
    ui->setupUi(this);
    ui->Sayfalar->setCurrentIndex(0);
    // Position 0 must stay the quarterly type, because Donem and donemTipleriniDoldur test the
    // index and not the text. The combo is disabled as the type comes from the firm record and is
    // not the user's choice.
    ui->donemtipi->addItems({u"Üç Aylık"_s, u"Aylık"_s});
    ui->donemtipi->setEnabled(false);

    mdMatrah = model(this, ui->tbMatrah,
                     {u""_s, u"ÖD.LERİN TÜR KODU"_s, u"ÖDEMELERİN GAYRİSAFİ TUTARI"_s, u"VERGİSİ KESİNTİSİ TUTARI"_s},
                     false);
    mdMahsup = model(this, ui->tbMahsup, {u""_s, u"AÇIKLAMA"_s, u"TUTAR"_s}, false);
    mdIsciSayisi = model(this, ui->tbIsciSayisi, {u""_s, u"AYLIK"_s, u"1.Ay"_s, u"2.Ay"_s, u"3.Ay"_s}, false);
    mdIcmal = model(this, ui->tbIcmal, {u""_s, u"AÇIKLAMA"_s, u"TUTAR"_s}, false);
    mdOdemeListesi = model(this, ui->grOdemeListesi,
                           {u"ADI SOYADI VE ADRESİ"_s, u"VERGİ DAİRESİ VE T.C./V.NO."_s, u"TÜR KODU"_s,
                            u"GAYRİ SAFİ TUTARI"_s, u"KESİLEN G.V."_s, u"BELGE TÜRÜ"_s, u"TARİHİ"_s, u"BELGE No."_s,
                            u"K.D.V. Tevkifatı"_s},
                           false);
    mdIsyeri = model(this, ui->grIsyeri,
                     {u"İŞYERİ TÜRÜ"_s, u"İŞYERİ KODU"_s, u"İŞYERİ ADI"_s, u"ADRES NO."_s, u"MÜLKİYET DURUMU"_s,
                      u"TİC. SİC. NO."_s, u"FAAL. KODU"_s, u"TİC. SİC. MÜD."_s, u"ÜNİTE NO (Yeni)"_s,
                      u"ÜNİTE NO (Eski)"_s, u"İŞYERİ SIRA NO"_s, u"İL/İLÇE KODU"_s, u"ALT İŞVEREN KODU"_s,
                      u"GELİR VERGİSİ MATRAHI"_s, u"GELİR VERGİSİ"_s, u"AGİ"_s, u"TOPLAM İŞÇİ SAYISI"_s},
                     true);
    // Gives 3 + 4*3 = 15 columns. The bands must keep the order of TCalisanSayilari::Sinif,
    // because column 3 + k shows count k: "DİĞER ÜCRETLİ Erkek" is column 7 and count 4.
    QStringList calisanBasliklari{u"DÖNEM"_s, u"İŞYERİ KODU"_s, u"SGK İŞYERİ NO."_s};
    for (const char *bant : {"ASGARİ ÜCRETLİ", "DİĞER ÜCRETLİ", "G.V. MUAF", "SGK MUAF"})
        for (const char *s : {"Kadın", "Erkek", "Engelli"})
            calisanBasliklari << QString::fromUtf8(bant) + u' ' + QString::fromUtf8(s);
    mdCalisanlar = model(this, ui->grCalisanlar, calisanBasliklari, true);
    ui->grCalisanlar->setItemDelegateForColumn(1, new TIsyeriKoduSecici(&fIsyeriKodlari, this));
    // Keeps the offered codes in step with edits in the code column. Removing rows does not raise
    // itemChanged, which is why the methods that clear or refill the grid refresh the list
    // themselves.
    connect(mdIsyeri, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (i->column() == iKod)
            IsyeriKodlariniYenile();
    });
    basligiKur();

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Yazdir->OnGerceklestir = [this] { CalismaBaskisiniYazdir(this, Baskisi()); };
    // Shared by opening the screen and by changes of firm and year. The period list is refilled
    // with its signal suppressed, so the grids have to be cleared here explicitly, or they would
    // go on showing the previous firm's figures.
    const auto firmaDegisti = [this] {
        donemTipleriniDoldur();
        basligiDoldur();
        EkranTemizle();
    };
    VelnaForm1->OnCreate = firmaDegisti;
    VelnaForm1->Olaylar()->OnFirmaDegisti = firmaDegisti;
    VelnaForm1->Olaylar()->OnYilDegisti = firmaDegisti;
    // donemTipleriniDoldur sets fKilit while it empties and refills the combo; without the check
    // each of its steps that moves the index would start a calculation.
    connect(ui->donem, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemSecimDegisti();
    });
}

TMuhtasarBeyanname::~TMuhtasarBeyanname() = default;

// Creates the read-only heading boxes in code and files them in fBaslik under their keys.
// basligiDoldur and Baskisi use the found pointer without a null check, so a key removed here must
// be removed there too.
void TMuhtasarBeyanname::basligiKur()
{
    auto *grup = new QGroupBox(u"MÜKELLEFİN"_s);
    grup->setObjectName(u"grpBaslik"_s);
    auto *g = new QGridLayout(grup);
    const struct
    {
        const char *anahtar, *baslik;
    } kutular[] = {{"1", "1 Vergi Dairesi"},
                   {"2", "2 İli / İlçesi"},
                   {"3", "3 Vergi Kimlik No"},
                   {"4", "4 T.C. Kimlik No"},
                   {"5", "5 E-Posta Adresi"},
                   {"6", "6 Soyadı (Unvanı)"},
                   {"7", "7 Adı"},
                   {"VDKODU", "V.D. KODU"},
                   {"TEL", "Telefon No."},
                   {"IMZA", "Adı ve Soyadı"},
                   {"MUHVKN", "Düzenleyenin Vergi Kimlik No"},
                   {"MUHTCK", "Düzenleyenin T.C. Kimlik No"},
                   {"MUHADI", "Düzenleyenin Adı Soyadı"},
                   {"TARIH", "Tarih"}};
    int i = 0;
    for (const auto &k : kutular) {
        auto *e = new QLineEdit;
        e->setReadOnly(true);
        e->setObjectName(u"aBaslik"_s + QString::fromLatin1(k.anahtar));
        // Two label and box pairs share a row: the sixth entry (i = 5) goes to row 2, with its
        // label in column 2 and its box in column 3.
        g->addWidget(new QLabel(QString::fromUtf8(k.baslik)), i / 2, (i % 2) * 2);
        g->addWidget(e, i / 2, (i % 2) * 2 + 1);
        fBaslik.insert(QString::fromLatin1(k.anahtar), e);
        ++i;
    }
    ui->duzen->insertWidget(1, grup);
}

// Copies the heading from the firm record held in memory, so it must run again after each change
// of firm or year. The numbers given to alan are positions in FirmaBilgileri.
void TMuhtasarBeyanname::basligiDoldur()
{
    const auto alan = [](int no) { return Firma.FirmaBilgileri.at(size_t(no)).toString().trimmed(); };
    const auto yaz = [this](const char *k, const QString &m) { fBaslik.value(QString::fromLatin1(k))->setText(m); };
    yaz("1", TurkceBuyukHarfeCevir(alan(18)));
    yaz("2", TurkceBuyukHarfeCevir(alan(19)));
    yaz("3", alan(20));
    // a company's title is held in the name field
    const bool sirket = VariantMantiksalaCevir(Firma.FirmaBilgileri.at(104));
    // The two name positions swap places with the kind of taxpayer: for a company box 6 takes
    // position 2 and box 7 position 3, for a person box 6 takes position 3 and box 7 position 2.
    yaz("6", TurkceBuyukHarfeCevir(alan(sirket ? 2 : 3)));
    yaz("7", TurkceBuyukHarfeCevir(alan(sirket ? 3 : 2)));
    yaz("4", alan(154));
    yaz("5", TurkceBuyukHarfeCevir(alan(157)));
    QString onEk, alanKodu, numara;
    TelefonNoAlanVeNumarayaBol(alan(6), onEk, alanKodu, numara);
    // Trimming removes the joining blank when the area code or the number is missing.
    yaz("TEL", (alanKodu + u' ' + numara).trimmed());
    const int vd = Firma.VergiDairesi.VergiDairesiKodu;
    // A tax office code of zero or less means none is set, and the box stays empty instead of
    // showing 0.
    yaz("VDKODU", vd > 0 ? QString::number(vd) : QString());
    yaz("IMZA", TurkceBuyukHarfeCevir(alan(27)));
    yaz("MUHVKN", Firma.Muhasebeci.VergiNo);
    yaz("MUHTCK", Firma.Muhasebeci.TCKimlikNo);
    yaz("MUHADI", TurkceBuyukHarfeCevir(Firma.Muhasebeci.AdiSoyadi));
    // The date is the day the heading was filled, with the Turkish day name, and does not depend
    // on the selected period.
    yaz("TARIH", QLocale(QLocale::Turkish).toString(QDate::currentDate(), u"dd.MM.yyyy dddd"_s));
}

// Rebuilds the list in row order without blanks or repeats. The same list object is refilled,
// since the employee grid's delegate points to it. Employee rows that already carry an old code
// are not changed.
void TMuhtasarBeyanname::IsyeriKodlariniYenile()
{
    fIsyeriKodlari.clear();
    for (int r = 0; r < mdIsyeri->rowCount(); ++r) {
        const QString k = metin(mdIsyeri, r, iKod);
        if (!k.isEmpty() && !fIsyeriKodlari.contains(k))
            fIsyeriKodlari << k;
    }
}

// Takes the return type from the firm record: null or 0 at position 146 means quarterly, any other
// number monthly. The names depend on type and year, so the list is built anew, with fKilit set
// throughout because clearing, adding and selecting all change the combo's index.
void TMuhtasarBeyanname::donemTipleriniDoldur()
{
    const int oncekiTip = ui->donemtipi->currentIndex();
    const int oncekiDonem = ui->donem->currentIndex();
    const QVariant aylik = Firma.FirmaBilgileri[146];
    const int tip = !aylik.isNull() && aylik.toInt() != 0 ? 1 : 0;
    fKilit = true;
    ui->donemtipi->setCurrentIndex(tip);
    ui->donem->clear();
    ui->donem->addItems(MuhtasarDonemAdlari(tip == 0, qint32(Firma.Yil)));
    // The previous choice is kept only if the type is unchanged and the index still exists. The
    // transition period of 2003 has index 4; moving to 2004 leaves four items, so the selection
    // drops to -1.
    ui->donem->setCurrentIndex(tip == oncekiTip && oncekiDonem < ui->donem->count() ? oncekiDonem : -1);
    fKilit = false;
}

// Worked out from the combos at each call, so it follows the selection as it is now. Without a
// selection it gives an invalid period whose months are 0, which callers test with Gecerli or
// DepolamaAyi.
TMuhtasarBeyanDonemi TMuhtasarBeyanname::Donem() const
{
    if (ui->donemtipi->currentIndex() < 0 || ui->donem->currentIndex() < 0)
        return {};
    return MuhtasarBeyanDonemi(ui->donemtipi->currentIndex() == 0, ui->donem->currentIndex(), qint32(Firma.Yil));
}

QString TMuhtasarBeyanname::para(Currency t) const
{
    // whole lira up to 2004, except its last quarter's and December's return
    const TMuhtasarBeyanDonemi d = Donem();
    // The year passed on only chooses between the two formats. In 2004 the monthly index 10 has
    // FormatAyi 11 and passes 2004, while index 11, like the fourth quarter, has 12 and passes
    // 2005.
    const int yil = Firma.Yil > 2004 || (Firma.Yil == 2004 && d.FormatAyi == 12) ? 2005 : 2004;
    return ParaHucresi(t, yil);
}

// Only the rows go; the column headings, the taxpayer heading and the selected period remain. The
// code list is refreshed at the end, so that codes of removed workplaces are no longer offered.
void TMuhtasarBeyanname::EkranTemizle()
{
    ui->aYili->clear();
    ui->aDonemIsareti->clear();
    ui->aAyIsaretleri->clear();
    for (QStandardItemModel *m : {mdMatrah, mdMahsup, mdIsciSayisi, mdIcmal, mdOdemeListesi, mdIsyeri, mdCalisanlar})
        m->removeRows(0, m->rowCount());
    IsyeriKodlariniYenile();
}

// The order matters: the preparation fills the annex grids from the payroll, and the stored rows
// are read after it so that the user's saved edits are what remains on view. The other way round
// the calculated rows would cover them.
void TMuhtasarBeyanname::donemSecimDegisti()
{
    EkranTemizle();
    if (!Donem().Gecerli())
        return;
    VelnaForm1->Hazirla();
    EkBilgileriOku();
}

// Recalculates every grid from the records, so unsaved edits in the workplace and employee grids
// are lost. The screen is cleared before the period is checked, so a missing selection leaves
// empty grids and not those of an earlier period.
void TMuhtasarBeyanname::Hazirla()
{
    EkranTemizle();
    ui->aYili->setText(QString::number(Firma.Yil));
    const TMuhtasarBeyanDonemi d = Donem();
    if (!d.Gecerli()) {
        MesajKutusuGoster(u"Muhtasar beyanname için dönem seçmelisiniz."_s, u"BEYANNAME HESAPLANAMADI !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        ui->donem->setFocus();
        return;
    }
    ui->aDonemIsareti->setText(d.UcAylik ? u"ÜÇ AYLIK: X"_s : u"AYLIK: X"_s);
    QStringList aylar;
    for (int ay : d.Aylar)
        aylar << QLocale(QLocale::Turkish).monthName(ay).toUpper() + u": X"_s;
    ui->aAyIsaretleri->setText(aylar.join(u"  "_s));

    TMuhtasarVerisi v;
    MuhtasarBilgileriniHazirla(VergiFirmaKlasoru(Firma.GercekKod, int(Firma.Yil)), d.Baslangic, d.Bitis, u"MERKEZ"_s, true, v);
    // The nine payment kinds fill boxes 8 to 16, so row i carries box number 8 + i.
    for (int i = 0; i < 9; ++i) {
        hucre(mdMatrah, i, 0, QString::number(8 + i));
        hucre(mdMatrah, i, 1, v.OdemeTurleri[size_t(i)]);
        hucre(mdMatrah, i, 2, para(v.Matrahlar[size_t(i)]));
        hucre(mdMatrah, i, 3, para(v.Vergiler[size_t(i)]));
    }
    // The total comes ready from index 11 of both arrays and is not added up here. Baskisi
    // recognizes this row by the text "TOPLAM" in the kind column, so the caption must change in
    // both places.
    hucre(mdMatrah, 9, 0, u"17"_s);
    hucre(mdMatrah, 9, 1, u"TOPLAM"_s);
    hucre(mdMatrah, 9, 2, para(v.Matrahlar[11]));
    hucre(mdMatrah, 9, 3, para(v.Vergiler[11]));

    // The numbers given to Tutar are not the box numbers: box 20 shows Tutar(8) and box 22 shows
    // Tutar(9). The box number is only the printed label.
    const struct
    {
        const char *kutu, *baslik;
        Currency tutar;
    } mahsuplar[] = {
        {"18", "5084 Sayılı Kanun Gereğince Terkin Edilecek Tutar", v.Tutar(18)},
        {"19", "Terkin Sonrası Kalan Gelir Vergisi Tutarı (17b-18)", v.Tutar(19)},
        {"20", "K.V.K. 8/4 Uyarınca Mahsup Edilecek Tutar", v.Tutar(8)},
        {"21", "Vergi İndiriminden Doğan Mahsup Edilecek Gelir Vergisi", v.Tutar(1)},
        {"22", "Mahsup Edilecek Gelir Vergisi (18+19)", v.Tutar(9)},
    };
    for (int i = 0; i < 5; ++i) {
        hucre(mdMahsup, i, 0, QString::fromLatin1(mahsuplar[i].kutu));
        hucre(mdMahsup, i, 1, QString::fromUtf8(mahsuplar[i].baslik));
        hucre(mdMahsup, i, 2, para(mahsuplar[i].tutar));
    }

    // A count of zero is shown as a blank cell.
    const auto sayi = [](int n) { return n ? QString::number(n) : QString(); };
    const char *const isciSatirlari[] = {"Asgari Ücretli", "Diğer Ücretli", "TOPLAM", "GV.İst.veya Teş. Kap.Ücretli"};
    for (int r = 0; r < 4; ++r) {
        hucre(mdIsciSayisi, r, 0, QString::fromUtf8(isciSatirlari[r]));
        const auto &dizi = r == 0 ? v.AsgariUcretliler : r == 1 ? v.DigerUcretliler : r == 2 ? v.UcretliToplami
                                                                                              : v.TumUcretliler;
        // A quarterly return puts the first three counts under the month columns and leaves the
        // monthly column blank; a monthly one shows only the first count, under AYLIK. All cells
        // are written in both cases, so each row is complete.
        if (d.UcAylik) {
            hucre(mdIsciSayisi, r, 1, QString());
            for (int k = 0; k < 3; ++k)
                hucre(mdIsciSayisi, r, 2 + k, sayi(dizi[size_t(k)]));
        } else {
            hucre(mdIsciSayisi, r, 1, sayi(dizi[0]));
            hucre(mdIsciSayisi, r, 2, QString());
            hucre(mdIsciSayisi, r, 3, QString());
            hucre(mdIsciSayisi, r, 4, QString());
        }
    }

    const struct
    {
        const char *satir, *baslik;
        Currency tutar;
    } icmal[] = {
        {"1", "Vergi Tevkifatı (0003 / 0011) Matrah (17/a)", v.Tutar(10)},
        {"2", "Tahakkuk Eden (19)", v.Tutar(11)},
        {"3", "Mahsup (22)", v.Tutar(12)},
        {"4", "Ödenecek  (2-3)", v.Tutar(13)},
        {"5", "İade edilecek (3-2)", v.Tutar(20)},
        {"6", "Tevkifata İlişkin Damga Vergisi (1047) Ödenecek", v.Tutar(5)},
        {"7", "Beyannameye Ait Damga Vergisi (1048) Ödenecek", v.Tutar(3)},
    };
    for (int i = 0; i < 7; ++i) {
        hucre(mdIcmal, i, 0, QString::fromLatin1(icmal[i].satir));
        hucre(mdIcmal, i, 1, QString::fromUtf8(icmal[i].baslik));
        hucre(mdIcmal, i, 2, para(icmal[i].tutar));
    }

    // The payments are read with the same start and end dates as the totals above, so the list and
    // the boxes cover the same period.
    const QList<MuhtasarBeyan::TMuhtasarOdemeSatiri> odemeler =
        MuhtasarBeyan::MuhtasarOdemeListesi(Firma.GercekKod, int(Firma.Yil), d.Baslangic, d.Bitis);
    for (int r = 0; r < odemeler.size(); ++r) {
        const auto &o = odemeler[r];
        hucre(mdOdemeListesi, r, 0, o.AdiAdresi);
        hucre(mdOdemeListesi, r, 1, o.VergiDairesiNo);
        hucre(mdOdemeListesi, r, 2, o.TurKodu);
        // The amount itself is kept behind the formatted text, because the text may leave out the
        // fraction.
        hucre(mdOdemeListesi, r, 3, para(o.Brut), QVariant::fromValue(o.Brut));
        hucre(mdOdemeListesi, r, 4, para(o.Stopaj), QVariant::fromValue(o.Stopaj));
        hucre(mdOdemeListesi, r, 5, o.BelgeTuru);
        // An invalid document date leaves the cell empty.
        hucre(mdOdemeListesi, r, 6, o.BelgeTarihi.isValid() ? o.BelgeTarihi.toString(u"dd.MM.yyyy"_s) : QString());
        hucre(mdOdemeListesi, r, 7, o.BelgeNo);
        hucre(mdOdemeListesi, r, 8, kdvTevkifati(o.KDVTevkifati.toInt()));
    }

    // Calculated from the payroll and the tax records and not from the stored annex. Workplaces
    // without employees in the period are already left out, so the grids may stay empty for a
    // valid period.
    const TMuhtasarIsyerleri i = MuhtasarIsyerleriniHazirla(Firma.GercekKod, qint32(Firma.Yil), d);
    // the head office's empty subcontractor code is "000" in the firm record held in memory too
    for (const TMuhtasarEkIsyeri &y : i.Isyerleri)
        if (y.IsyeriTuru == 1 && Firma.SGK.SSK.Sicil_Araci.trimmed().isEmpty())
            Firma.SGK.SSK.Sicil_Araci = y.AltIsverenKodu;
    // The grids are filled before any payroll error is reported, so the workplaces that could be
    // read are on the screen when the message opens.
    isyerleriniGoster(i.Isyerleri, i.Calisanlar);
    if (!i.Hatalar.isEmpty())
        MesajKutusuGoster(u"Bordro bilgileri okunurken hata oluştu:\n"_s + i.Hatalar.join(u'\n'), u"DİKKAT !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
}

// Replaces the contents of both annex grids, whether the rows were calculated or loaded. The rows
// are removed first, as a shorter list would otherwise leave old ones at the end.
void TMuhtasarBeyanname::isyerleriniGoster(const QList<TMuhtasarEkIsyeri> &isyerleri,
                                           const QList<TMuhtasarEkCalisan> &calisanlar)
{
    mdIsyeri->removeRows(0, mdIsyeri->rowCount());
    mdCalisanlar->removeRows(0, mdCalisanlar->rowCount());
    for (int r = 0; r < isyerleri.size(); ++r) {
        const TMuhtasarEkIsyeri &i = isyerleri[r];
        // The number is limited to the caption list, so a stored value outside it cannot read past
        // the array. A type of 5 appears as "Mükellefiyetsiz Şube" and is read back as 2 on the
        // next save.
        hucre(mdIsyeri, r, iTur, QString::fromUtf8(kIsyeriTurleri[qBound(0, i.IsyeriTuru, 2)]));
        hucre(mdIsyeri, r, iKod, i.IsyeriKodu);
        hucre(mdIsyeri, r, iAd, i.IsyeriAdi);
        hucre(mdIsyeri, r, iAdres, i.AdresNumarasi);
        hucre(mdIsyeri, r, iMulkiyet, QString::fromUtf8(kMulkiyetler[qBound(0, i.MulkiyetDurumu, 2)]));
        hucre(mdIsyeri, r, iTicSicNo, i.TicSicNo);
        hucre(mdIsyeri, r, iFaaliyet, i.FaaliyetKodu);
        hucre(mdIsyeri, r, iMudurluk, QString::number(i.TicaretSicilMemurlugu));
        hucre(mdIsyeri, r, iYeniUnite, i.YeniUnite);
        hucre(mdIsyeri, r, iEskiUnite, i.EskiUnite);
        hucre(mdIsyeri, r, iSiraNo, i.SiraNo);
        hucre(mdIsyeri, r, iIlIlce, i.IlIlceKodu);
        hucre(mdIsyeri, r, iAltIsveren, i.AltIsverenKodu);
        hucre(mdIsyeri, r, iMatrah, para(i.GelirVergisiMatrahi), QVariant::fromValue(i.GelirVergisiMatrahi));
        hucre(mdIsyeri, r, iVergi, para(i.GelirVergisi), QVariant::fromValue(i.GelirVergisi));
        hucre(mdIsyeri, r, iAgi, para(i.AsgariGecimIndirimi), QVariant::fromValue(i.AsgariGecimIndirimi));
        hucre(mdIsyeri, r, iIsci, QString::number(i.ToplamIsciSayisi));
    }
    for (int r = 0; r < calisanlar.size(); ++r) {
        const TMuhtasarEkCalisan &c = calisanlar[r];
        hucre(mdCalisanlar, r, 0, QString::fromUtf8(kDonemTipleri[qBound(0, c.DonemTipi, 3)]));
        hucre(mdCalisanlar, r, 1, c.IsyeriKodu);
        hucre(mdCalisanlar, r, 2, c.IsyeriSgkNo);
        // Zero is written as "0" here, unlike the worker count grid, so the user sees a figure to
        // edit in each cell.
        for (int k = 0; k < 12; ++k)
            hucre(mdCalisanlar, r, 3 + k, QString::number(c.Sayilar.Sayilar[size_t(k)]));
    }
    // Needed after the refill so that the employee grid's combo offers the codes of the new rows.
    IsyeriKodlariniYenile();
}

// The reverse of isyerleriniGoster: one record for each grid row, in grid order, built from the
// cell texts and so including the user's edits. A field added to the annex has to be handled in
// both methods, or it is lost between showing and saving.
QList<TMuhtasarEkIsyeri> TMuhtasarBeyanname::Isyerleri() const
{
    QList<TMuhtasarEkIsyeri> l;
    for (int r = 0; r < mdIsyeri->rowCount(); ++r) {
        TMuhtasarEkIsyeri i;
        // A text that is neither a caption nor a number counts as the head office; for ownership
        // below, the fallback is 0, "Kira".
        i.IsyeriTuru = indeksi(metin(mdIsyeri, r, iTur), kIsyeriTurleri, 3, 1);
        i.IsyeriKodu = metin(mdIsyeri, r, iKod);
        i.IsyeriAdi = metin(mdIsyeri, r, iAd);
        i.AdresNumarasi = metin(mdIsyeri, r, iAdres);
        i.MulkiyetDurumu = indeksi(metin(mdIsyeri, r, iMulkiyet), kMulkiyetler, 3, 0);
        i.TicSicNo = metin(mdIsyeri, r, iTicSicNo);
        i.FaaliyetKodu = metin(mdIsyeri, r, iFaaliyet);
        // A text that is not a whole number becomes 0; the worker total below behaves the same
        // way.
        i.TicaretSicilMemurlugu = metin(mdIsyeri, r, iMudurluk).toInt();
        i.YeniUnite = metin(mdIsyeri, r, iYeniUnite);
        i.EskiUnite = metin(mdIsyeri, r, iEskiUnite);
        i.SiraNo = metin(mdIsyeri, r, iSiraNo);
        i.IlIlceKodu = metin(mdIsyeri, r, iIlIlce);
        i.AltIsverenKodu = metin(mdIsyeri, r, iAltIsveren);
        i.GelirVergisiMatrahi = tutar(mdIsyeri, r, iMatrah);
        i.GelirVergisi = tutar(mdIsyeri, r, iVergi);
        i.AsgariGecimIndirimi = tutar(mdIsyeri, r, iAgi);
        i.ToplamIsciSayisi = metin(mdIsyeri, r, iIsci).toLongLong();
        l << i;
    }
    return l;
}

// The reverse of the second half of isyerleriniGoster. A blank or non-numeric count is saved as 0,
// and an unknown period caption as 0, "Aylık".
QList<TMuhtasarEkCalisan> TMuhtasarBeyanname::Calisanlar() const
{
    QList<TMuhtasarEkCalisan> l;
    for (int r = 0; r < mdCalisanlar->rowCount(); ++r) {
        TMuhtasarEkCalisan c;
        c.DonemTipi = indeksi(metin(mdCalisanlar, r, 0), kDonemTipleri, 4, 0);
        c.IsyeriKodu = metin(mdCalisanlar, r, 1);
        c.IsyeriSgkNo = metin(mdCalisanlar, r, 2);
        for (int k = 0; k < 12; ++k)
            c.Sayilar.Sayilar[size_t(k)] = metin(mdCalisanlar, r, 3 + k).toInt();
        l << c;
    }
    return l;
}

// Puts the stored rows of the period into the annex grids; a month with nothing stored empties
// them.
void TMuhtasarBeyanname::EkBilgileriOku()
{
    const TMuhtasarBeyanDonemi d = Donem();
    // The return has to come before the call: for month 0 the reading function leaves the lists
    // empty, and showing them would wipe the rows now in the grids.
    if (d.DepolamaAyi == 0)
        return;
    QList<TMuhtasarEkIsyeri> isyerleri;
    QList<TMuhtasarEkCalisan> calisanlar;
    ::EkBilgileriOku(Firma.GercekKod, qint32(Firma.Yil), d.DepolamaAyi, isyerleri, calisanlar);
    isyerleriniGoster(isyerleri, calisanlar);
}

// Saves the annex as the grids show it, without recalculating, under the period selected at this
// moment. A database error ends the save with a message; other exceptions pass on to the caller.
void TMuhtasarBeyanname::Kaydet()
{
    TMuhtasarKayitSonucu s;
    try {
        // The annex lists come from the grids, but the declaration's XML is asked for by firm,
        // month and year only, so edited cells are not handed to it directly.
        s = MuhtasarBeyannamesiniKaydet(Firma.GercekKod, qint32(Firma.Yil), Donem(), Isyerleri(), Calisanlar(),
                                        XsdKlasoru());
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(u"Muhtasar beyanname ekleri kaydedilemedi; kayıtlı bilgiler değiştirilmedi.\n"_s +
                              QString::fromUtf8(e.what()),
                          u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    // With no messages the save ends silently. EkKaydedildi chooses the title: once the annex is
    // stored the messages are warnings, otherwise the title says that nothing was saved.
    if (!s.Mesajlar.isEmpty())
        MesajKutusuGoster(s.Mesajlar.join(u'\n'), s.EkKaydedildi ? u"DİKKAT !"_s : u"KAYIT YAPILMADI !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
}

// Builds the printout from the boxes and grids as they stand, so unsaved edits are printed, and
// before a preparation the tables have headings but no rows.
TCalismaBaskisi TMuhtasarBeyanname::Baskisi() const
{
    TCalismaBaskisi b;
    b.Tasarim = u"Muhtasar Beyanname.prx"_s;
    b.RaporAdi = u"MUHTASAR BEYANNAME"_s;
    const auto kutu = [this](const char *k) { return fBaslik.value(QString::fromLatin1(k))->text(); };
    // Gives for example "ÜÇ AYLIK: OCAK - MART", and an empty text without a selection, so that no
    // type stands there without its period.
    const QString donem = ui->donem->currentIndex() < 0
                              ? QString()
                              : TurkceBuyukHarfeCevir(ui->donemtipi->currentText()) + u": "_s + ui->donem->currentText();
    for (const auto &[ad, deger] : {std::pair{u"Yili"_s, ui->aYili->text()},
                                    {u"Donemi"_s, donem},
                                    {u"VergiDairesi"_s, kutu("1")},
                                    {u"VergiDairesiIl"_s, kutu("2")},
                                    {u"VergiKimlikNo"_s, kutu("3")},
                                    {u"TCKimlikNo"_s, kutu("4")},
                                    {u"EPosta"_s, kutu("5")},
                                    {u"SoyadiUnvani"_s, kutu("6")},
                                    {u"Adi"_s, kutu("7")},
                                    {u"VergiDairesiKodu"_s, kutu("VDKODU")},
                                    {u"Telefon"_s, kutu("TEL")},
                                    {u"ImzaAdi"_s, kutu("IMZA")},
                                    {u"DuzenleyenAdi"_s, kutu("MUHADI")},
                                    {u"DuzenleyenNo"_s, QStringList{kutu("MUHVKN"), kutu("MUHTCK")}.join(u" / "_s)},
                                    {u"Tarih"_s, kutu("TARIH")}})
        b.Degisken(ad, deger);

    // Collects the cells in the order of the given columns; a cell without an item becomes an
    // empty text, so the number of values stays equal to the number of columns asked for.
    const auto hucreler = [](const QStandardItemModel *m, int r, std::initializer_list<int> sutunlar) {
        QStringList l;
        for (int c : sutunlar)
            l << metin(m, r, c);
        return l;
    };
    // Here and in the tables below, the rows follow the Tablo call they belong to, and each row
    // passes as many values as there are headings. Adding a heading means adding a value in the
    // loop after it.
    b.Tablo(u"MATRAH VE VERGİ BİLDİRİMİ"_s,
            {u"ÖD.LERİN TÜR KODU"_s, u"ÖDEMELERİN GAYRİSAFİ TUTARI"_s, u"VERGİSİ KESİNTİSİ TUTARI"_s});
    for (int r = 0; r < mdMatrah->rowCount(); ++r) {
        // the total's caption stands in the kind column of the grid
        const bool toplam = metin(mdMatrah, r, 1) == u"TOPLAM"_s;
        // On the total row the caption moves to the row title and the kind cell is left empty: box
        // 17 prints as "TOPLAM", an empty kind, then the two sums.
        b.Satir(metin(mdMatrah, r, 0), toplam ? u"TOPLAM"_s : QString(),
                {toplam ? QString() : metin(mdMatrah, r, 1), metin(mdMatrah, r, 2), metin(mdMatrah, r, 3)});
    }
    b.Tablo(u"TERKİN VE MAHSUPLAR"_s, {u"TUTAR"_s});
    for (int r = 0; r < mdMahsup->rowCount(); ++r)
        b.Satir(metin(mdMahsup, r, 0), metin(mdMahsup, r, 1), {metin(mdMahsup, r, 2)});
    b.Tablo(u"ÇALIŞTIRILAN İŞÇİ SAYISI"_s, {u"AYLIK"_s, u"1.Ay"_s, u"2.Ay"_s, u"3.Ay"_s});
    for (int r = 0; r < mdIsciSayisi->rowCount(); ++r)
        b.Satir(QString(), metin(mdIsciSayisi, r, 0), hucreler(mdIsciSayisi, r, {1, 2, 3, 4}));
    b.Tablo(u"TAHAKKUKA ESAS İCMAL CETVELİ"_s, {u"TUTAR"_s});
    for (int r = 0; r < mdIcmal->rowCount(); ++r)
        b.Satir(metin(mdIcmal, r, 0), metin(mdIcmal, r, 1), {metin(mdIcmal, r, 2)});
    b.Tablo(u"TABLO III - ÜC. VE ÜC. SAYILAN ÖDEMELER İLE MEN.SER.İRATLARI DIŞINDA KALAN ÖDEMELERE AİT BİLDİRİM"_s,
            {u"TÜR KODU"_s, u"GAYRİ SAFİ TUTARI"_s, u"KESİLEN G.V."_s, u"BELGE TÜRÜ / TARİHİ"_s, u"BELGE No."_s});
    for (int r = 0; r < mdOdemeListesi->rowCount(); ++r) {
        // Document type and date share one printed column. When one is missing the joining blank
        // is left at an end, and the trimming below removes it.
        const QString belge = QStringList{metin(mdOdemeListesi, r, 5), metin(mdOdemeListesi, r, 6)}.join(u' ');
        // the payee's name and address on one line, as the form's narrow cell has room for
        b.Satir(QString(), (metin(mdOdemeListesi, r, 0) + u" - "_s + metin(mdOdemeListesi, r, 1)).simplified(),
                {metin(mdOdemeListesi, r, 2), metin(mdOdemeListesi, r, 3), metin(mdOdemeListesi, r, 4), belge.trimmed(),
                 metin(mdOdemeListesi, r, 7)});
    }
    // Only five of the seventeen grid columns are printed, with the workplace name as row title.
    // The column constants keep this right if the grid's order changes.
    b.Tablo(u"SGK İŞYERİ BİLDİRİMİ"_s,
            {u"İŞYERİ KODU"_s, u"GELİR VERGİSİ MATRAHI"_s, u"GELİR VERGİSİ"_s, u"AGİ"_s, u"TOPLAM İŞÇİ SAYISI"_s});
    for (int r = 0; r < mdIsyeri->rowCount(); ++r)
        b.Satir(QString(), metin(mdIsyeri, r, iAd), hucreler(mdIsyeri, r, {iKod, iMatrah, iVergi, iAgi, iIsci}));
    return b;
}

// Registers the form's class together with a function that creates it, so the screen can be opened
// without its class being known to the opener; it has to run before the first such request.
void MuhtasarBeyannamesiEkraniniKaydet()
{
    FormSinifiKaydet(TMuhtasarBeyanname::staticMetaObject, [](QWidget *s) { return new TMuhtasarBeyanname(s); });
}

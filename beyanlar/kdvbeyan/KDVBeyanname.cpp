/*
 * Builds the VAT return screen at run time as boxes addressed by string keys, then fills, prints
 * and saves them. A change of company or year drops the prepared return, Yeni prepares a new one,
 * and donemChange pours the chosen period of it into the boxes. Baskisi takes its values back from
 * the widgets, so the print follows what the screen holds. Kaydet stores the typed figures first,
 * then the register row with its XML, and finally prepares the return again. The two dialogs at
 * the end load and save their own settings, apart from the boxes.
 */
#include "beyanlar/kdvbeyan/KDVBeyanname.h"
#include "ui_KDVBeyanname.h"

#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"
#include "components/izgara/SutunluIzgara.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "components/kontroller/CerceveliBaslik.h"
#include "database/Firma.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/ekran/CalismaBeyanKaydi.h"
#include "beyanlar/kdvbeyan/KDVBeyanKaydi.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/kodlar/KDVIslemTurleri.h"
#include "vat/KDV1Yazici.h"
#include "vat/KDVOranlari.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// the "Oran" column of the partial-withholding list, counted from its first column
constexpr int kKismiTevkifatOranSutunu = 9;

// One text with three uses: the screen's title, the report name in Baskisi and the title handed
// over with the register row in Kaydet.
const QString kBaslik = u"KATMA DEĞER VERGİSİ BEYANNAMESİ"_s;

// The position is the month number less one. The period list, the month captions and the choice
// made in donemtipiChange all count on this order.
const QStringList &aylar()
{
    static const QStringList s = {u"OCAK"_s,   u"ŞUBAT"_s,   u"MART"_s,  u"NİSAN"_s, u"MAYIS"_s, u"HAZİRAN"_s,
                                  u"TEMMUZ"_s, u"AĞUSTOS"_s, u"EYLÜL"_s, u"EKİM"_s,  u"KASIM"_s, u"ARALIK"_s};
    return s;
}

// Entry q stands for months 3q+1 to 3q+3, so entry 1 covers months 4 to 6. donemtipiChange works
// out the position by arithmetic, so the order must stay.
const QStringList &ceyrekler()
{
    static const QStringList s = {u"OCAK - ŞUBAT - MART"_s, u"NİSAN - MAYIS - HAZİRAN"_s, u"TEMMUZ - AĞUSTOS -EYLÜL"_s,
                                  u"EKİM - KASIM - ARALIK"_s};
    return s;
}

// Row captions of the document grid. The order must match belgeSayisi, entry by entry, or a count
// would stand beside the wrong document type. The list must also reach kKDVBelgeTuruSayisi
// entries, because the grid's rows are filled with at().
const QStringList &belgeTurleri()
{
    static const QStringList s = {u"Fatura"_s,
                                  u"E-Fatura"_s,
                                  u"E-Arşiv"_s,
                                  u"E-Bilet"_s,
                                  u"Perakende Satış Fişi"_s,
                                  u"Serbest Meslek Makbuzu"_s,
                                  u"İrsaliyeli Fatura"_s,
                                  u"Özel Fatura"_s,
                                  u"Dip Koçanlı Yolcu Tış. Bileti"_s,
                                  u"Kıymetli Maden Satım Belgesi"_s,
                                  u"Döviz ve Kıymetli Maden Satım Belgesi"_s,
                                  u"Noter Makbuzu"_s,
                                  u"Döner Sermaye Alındı Belgesi"_s};
    return s;
}

// Turns a grid row into the matching count. The row is not range-checked, so it must lie between 0
// and 12; a new document type needs an entry here and in belgeTurleri at the same position.
int belgeSayisi(const kdvbeyan::TKDVBelgeAdetleriTipi &t, int i)
{
    const int s[] = {t.Fatura,
                     t.EFatura,
                     t.EArsiv,
                     t.EBilet,
                     t.PerakendeSatisFisi,
                     t.SerbestMeslekMakbuzu,
                     t.IrsaliyeliFatura,
                     t.OzelFatura,
                     t.DipKocanliYolcuTasimaBileti,
                     t.KiymetliMadenSatimBelgesi,
                     t.DovizveKiymetliMadenSatimBelgesi,
                     t.NoterMakbuzu,
                     t.DonerSermayeAlindiBelgesi};
    return s[i];
}

// columns of the document grid
enum { bbTur, bbOtomatik, bbKullanici, bbBeyan };

// A zero count becomes an empty cell, so rows without documents stay blank instead of showing 0.
QString adetMetni(int n)
{
    return n == 0 ? QString() : TamsayiyiGrupluYaz(n);
}

// The decimal separator follows the default locale. decimalPoint() gives a string, of which the
// first character is taken.
QString oranMetni(Currency oran)
{
    // at most four decimals, no trailing zeros: "1", "8", "0,5"
    return oran.OndalikMetni(4, QLocale().decimalPoint().front(), 0);
}

// A cell that was not given an item yields a null pointer in Qt; it reads as empty text here.
QString hucre(const QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *i = t->item(r, c);
    return i ? i->text().trimmed() : QString();
}

// Puts a new item in the cell. The table takes ownership and deletes the item that was there, so a
// font or colour set on the old one is lost and has to be set again after the write. Cells are
// read-only unless the caller asks otherwise.
void hucreYaz(QTableWidget *t, int r, int c, const QString &metin, bool duzenlenir = false)
{
    auto *i = new QTableWidgetItem(metin);
    if (!duzenlenir)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    t->setItem(r, c, i);
}

} // namespace

// The order matters: the pages are built before the first fill, and the combo signals are
// connected only after the type list has its entries, so adding them does not start a fill on a
// half-built form.
TKDVBeyanname::TKDVBeyanname(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TKDVBeyanname)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"KDVBeyanname"_s, kBaslik);
    VelnaForm1->EkranDegisiklikKontrolu = false;
    // The positions carry meaning: 0 is monthly and 1 is quarterly. UcAylik tests for 1, and the
    // type taken from the company's data is set as an index.
    ui->donemtipi->addItems({u"Aylık"_s, u"Üç Aylık"_s});
    // Must come before firmaDegisti, which clears and hides boxes through pointers that are
    // created here.
    sayfalariKur();

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(u"KDV Beyannamesi Hazırlanıyor"_s);
    is->Hazirla->OnGerceklestir = [this] { Yeni(); };
    is->Kayit->setAciklama(u"Kayıt"_s);
    // nothing to save before the worksheet was prepared: refused without a message
    is->Kayit->OnBasla = [this](bool &onay) { onay = KDVHazirlandi; };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    // The print is put together at the moment of the click, from the boxes as they stand then.
    is->Yazdir->OnGerceklestir = [this] { CalismaBaskisiniYazdir(this, Baskisi()); };
    // The dialog reads its value when constructed and saves it on its own, so the result of exec()
    // is not needed here.
    is->Detaylar->OnGerceklestir = [this] {
        TOYilKDV_Sanal d(this);
        d.exec();
    };
    // Opened through Execute and not exec(), because Execute loads the stored codes into the
    // fields first.
    is->EntegreAyarlari->OnGerceklestir = [this] {
        TKDVHesapKodlari_Sanal d(this);
        d.Execute();
    };
    // Company and year share one handler, since a prepared return belongs to both.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { firmaDegisti(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { firmaDegisti(); };
    connect(ui->donemtipi, &QComboBox::currentIndexChanged, this, [this] { donemtipiChange(); });
    connect(ui->donem, &QComboBox::currentIndexChanged, this, [this] { donemChange(); });

    // the page is filled and saved, never shown
    ui->Sayfalar->setTabVisible(ui->Sayfalar->indexOf(ui->sayfaBelgeBilgileri), false);
    ui->Sayfalar->setCurrentIndex(0);
    // First fill. The period list is still empty here, so firmaDegisti goes through
    // donemtipiChange even when the type stays at its initial value. The form is not visible yet,
    // which keeps the automatic preparation from running inside the constructor.
    firmaDegisti();
}

TKDVBeyanname::~TKDVBeyanname()
{
    delete ui;
}

// Collects the print data from captions and line edits by key, not from the prepared return. A key
// changed in sayfalariKur has to be changed here too; otherwise the printed value silently turns
// empty.
TCalismaBaskisi TKDVBeyanname::Baskisi() const
{
    // An unknown key gives empty text instead of failing. Table 10 relies on this kind of absence,
    // as some of its rows have no T10RY box.
    const auto kutu = [this](const QString &anahtar) {
        const TCerceveBaslik *k = fKutular.value(anahtar);
        return k ? k->Caption().trimmed() : QString();
    };
    // The counterpart of kutu for the typed fields, which are line edits and therefore not found
    // in the box map.
    const auto metin = [](const QLineEdit *e) { return e ? e->text().trimmed() : QString(); };
    TCalismaBaskisi b;
    b.Tasarim = u"KDV Beyannamesi.prx"_s;
    b.RaporAdi = kBaslik;
    // The office code sits on screen as one digit per box and is joined again here: boxes 0, 0, 1,
    // 2, 3, 4 give "001234".
    QString vd;
    for (int i = 1; i <= 6; ++i)
        vd += kutu(u"VD%1"_s.arg(i));
    // The first marked box decides. basligiDoldur marks one of the three at most, and when none is
    // marked the capacity is printed empty.
    const QString sifat = !kutu(u"MUKELLEF"_s).isEmpty()  ? u"Mükellef"_s
                          : !kutu(u"MIRASCI"_s).isEmpty() ? u"Mirascı"_s
                          : !kutu(u"KANUNI"_s).isEmpty()  ? u"Kanuni Temsilci"_s
                                                          : QString();
    // Only the first entry spells out std::pair; the braces after it take their type from that
    // one, so it must stay a pair of two QStrings.
    for (const auto &[ad, deger] :
         {std::pair{u"Yili"_s, kutu(u"YIL"_s)},
          {u"Donemi"_s, (UcAylik() ? u"ÜÇ AYLIK: "_s : u"AYLIK: "_s) + ui->donem->currentText()},
          {u"VergiDairesiKodu"_s, vd},
          {u"VergiDairesi"_s, kutu(u"VDADI"_s)},
          {u"VergiDairesiIl"_s, kutu(u"VDIL"_s)},
          {u"VergiKimlikNo"_s, kutu(u"VKN"_s)},
          {u"TCKimlikNo"_s, kutu(u"TCK"_s)},
          {u"SoyadiUnvani"_s, kutu(u"SOYADI"_s)},
          {u"Adi"_s, kutu(u"ADI"_s)},
          {u"EPosta"_s, kutu(u"EPOSTA"_s)},
          {u"Telefon"_s, (kutu(u"TELALAN"_s) + u' ' + kutu(u"TELNO"_s)).trimmed()},
          {u"Sifati"_s, sifat},
          {u"SifatVergiNo"_s, kutu(u"SIFATVKN"_s)},
          {u"SifatAdi"_s, kutu(u"SIFATADI"_s)},
          {u"DuzenleyenAdi"_s, kutu(u"MUHADI"_s)},
          {u"DuzenleyenNo"_s, QStringList{kutu(u"MUHVKN"_s), kutu(u"MUHTCK"_s)}.join(u" / "_s)},
          {u"DuzenleyenEPosta"_s, kutu(u"MUHEPOSTA"_s)},
          {u"Tarih"_s, kutu(u"TARIH1"_s)}})
        b.Degisken(ad, deger);

    // The boxes are numbered as the form numbers them: the totals that the form's own captions add up
    // ("TOPLAM KDV (29+30)", "(69+81)", "(84+86+88)") fall on their numbers.
    b.Tablo(u"TABLO-1 MATRAHIN VERGİ ORANLARINA GÖRE DAĞILIMI"_s,
            {u"TESLİM VE HİZMET BEDELİ"_s, u"KDV ORANI (%)"_s, u"HESAPLANAN KDV"_s, u"BEYAN - MİZAN FARKI"_s});
    // Four rows are printed whether filled or not, matching the four rows of boxes built for
    // tables 1 and 2.
    for (int r = 0; r < 4; ++r)
        b.Satir(QString(), {},
                {kutu(u"T1M%1"_s.arg(r)), kutu(u"T1O%1"_s.arg(r)), kutu(u"T1K%1"_s.arg(r)), kutu(u"T1F%1"_s.arg(r))});
    b.Tablo(u"TABLO-2 KISMİ TEVKİFAT UYGULANAN İŞLEMLER"_s,
            {u"TESLİM VE HİZMET BEDELİ"_s, u"KDV ORANI (%)"_s, u"HESAPLANAN KDV"_s, u"TEVKİFAT ORANI"_s,
             u"BEYAN - MİZAN FARKI"_s});
    for (int r = 0; r < 4; ++r)
        b.Satir(QString(), {},
                {kutu(u"T2M%1"_s.arg(r)), kutu(u"T2O%1"_s.arg(r)), kutu(u"T2K%1"_s.arg(r)), kutu(u"T2T%1"_s.arg(r)),
                 kutu(u"T2F%1"_s.arg(r))});
    b.Tablo(u"TABLO-3 DİĞER İŞLEMLER"_s, {u"MATRAH"_s, u"KDV"_s});
    // Each of the five rows uses up two numbers, base and VAT: 18/19, 20/21, 22/23, 24/25 and
    // 26/27. That leaves 28 for the first total below, so adding a row here would shift the form's
    // numbering.
    int no = 18;
    for (const auto &[kod, y] : {std::pair{"501", "43 No.lu KDV Genel Tebliği Kapsamındaki İşlemler"},
                                 {"502", "61 No.lu KDV Genel Tebliği Kapsamındaki İşlemler"},
                                 {"503", "Amortismana Tabi Sabit Kıymet Satışları"},
                                 {"504", "Alınan Malların İadesi, Gerçekleşmeyen İşlemler"},
                                 {"550", "Diğerleri"}}) {
        b.Satir(u"%1/%2"_s.arg(no).arg(no + 1), QString::fromUtf8(y),
                {kutu(u"D%1M"_s.arg(QLatin1String(kod))), kutu(u"D%1K"_s.arg(QLatin1String(kod)))});
        no += 2;
    }
    // The base total stands in the first column. The three lines after it start with an empty cell
    // so that their amounts fall under the VAT column.
    b.Satir(u"28"_s, u"MATRAH TOPLAMI"_s, {kutu(u"T3MT"_s)});
    b.Satir(u"29"_s, u"HESAPLANAN KDV TOPLAMI"_s, {QString(), kutu(u"T3KT"_s)});
    b.Satir(u"30"_s, u"İLAVE EDİLECEK KDV"_s, {QString(), kutu(u"T3IL"_s)});
    b.Satir(u"31"_s, u"TOPLAM KDV (29+30)"_s, {QString(), kutu(u"T3TK"_s)});

    b.Tablo(u"TABLO-4 İNDİRİMLER"_s, {u"TUTAR"_s});
    // The same limit as in firmaDegisti, so the print lists the deduction rows that the screen
    // shows.
    const bool yeni = Firma.Yil >= 2019;
    const struct
    {
        const char *no, *kod;
    } indirimler[] = {
        {"32", "101"}, {"33", yeni ? "108" : "102"}, {"", "109"}, {"", "110"}, {"34", "103"}, {"35", "104"},
        {"36", "105"}};
    for (const auto &i : indirimler) {
        const QString k = u"I"_s + QLatin1String(i.kod);
        // Before 2019 number 33 is the single row 102 and these two are left out, which gives five
        // rows. From 2019 on, 108 carries number 33 and 109 and 110 follow without a number, which
        // gives seven.
        if (!yeni && (k == u"I109"_s || k == u"I110"_s))
            continue;
        // The wording comes from the screen's label, so it is kept in one place. That is why table
        // 4 registers its labels under a key.
        const QLabel *e = fEtiketler.value(k);
        b.Satir(QString::fromLatin1(i.no), e ? e->text() : QString(), {kutu(k)});
    }
    b.Satir(u"37"_s, u"İNDİRİMLER TOPLAMI (32+33+34+35+36)"_s, {kutu(u"T4T"_s)});
    b.Tablo(u"İndirilecek KDV'nin Oranlara Göre Dağılımı"_s, {u"MATRAH"_s, u"KDV ORANI (%)"_s, u"İNDİRİLECEK KDV"_s});
    for (int r = 0; r < 3; ++r)
        b.Satir(QString(), {}, {kutu(u"IDOM%1"_s.arg(r)), kutu(u"IDOO%1"_s.arg(r)), kutu(u"IDOK%1"_s.arg(r))});

    b.Tablo(u"TABLO-5 SONUÇ HESAPLARI"_s, {u"TUTAR"_s});
    b.Satir(u"38"_s, u"Tecil Edilecek KDV"_s, {kutu(u"T5TEC"_s)});
    b.Satir(u"39"_s, u"Ödenmesi Gereken KDV (31-37-38)"_s, {kutu(u"T5OD"_s)});
    b.Satir(u"40"_s, u"İade Edilmesi Gereken KDV"_s, {kutu(u"T5IA"_s)});
    b.Satir(u"41"_s, u"Sonraki Dönemlere Devreden KDV (37+83-31-40)"_s, {kutu(u"T5DEV"_s)});
    b.Tablo(u"TABLO-6 DİĞER BİLGİLER"_s, {u"TUTAR"_s});
    b.Satir(u"42"_s, u"Özel Matrah Şekline Tabi İşlemlerde Matrahtan Hariç Tutulan Bedel"_s, {kutu(u"T6OM"_s)});
    b.Satir(u"43"_s, u"Dönem İçinde Gerçekleştirilen Teslim ve Hizmetlerin Toplam Bedeli"_s, {kutu(u"T6TH"_s)});
    b.Satir(u"44"_s, u"Kümülatif Toplam Bedel"_s, {kutu(u"T6THK"_s)});
    b.Satir(u"45"_s, u"Kredi Kartı İle Tahsil Edilen Teslim ve Hizmet Bedeli"_s, {kutu(u"T6KK"_s)});

    no = 46;
    // Holds the running number by reference, so the calls must stay in the order 7, 8, 9; swapping
    // them would number the tables wrongly.
    const auto istisna = [&](int t, const QString &baslik, const QString &kdvBasligi) {
        b.Tablo(baslik, {u"KOD NO."_s, u"KDVK MD.NO."_s, u"TESLİM VE HİZMET BEDELİ"_s, kdvBasligi});
        for (int r = 0; r < 5; ++r, no += 2) {
            // Table 9 shows its VAT in boxes, while tables 7 and 8 have typed fields for it. The
            // source differs, the printed column is the same.
            const QString kdv = t == 9 ? kutu(u"T9KDV%1"_s.arg(r)) : metin((t == 7 ? Tablo7Kdv : Tablo8Kdv)[size_t(r)]);
            b.Satir(u"%1/%2"_s.arg(no).arg(no + 1), {},
                    {kutu(u"T%1KOD%2"_s.arg(t).arg(r)), kutu(u"T%1MD%2"_s.arg(t).arg(r)),
                     kutu(u"T%1TUT%2"_s.arg(t).arg(r)), kdv});
        }
        b.Satir(u"%1/%2"_s.arg(no).arg(no + 1), u"TOPLAM"_s,
                {QString(), QString(), kutu(u"T%1TT"_s.arg(t)), kutu(u"T%1TK"_s.arg(t))});
        no += 2;
    };
    istisna(7, u"TABLO-7 KISMİ İSTİSNA KAPSAMINA GİREN İŞLEMLER"_s, u"YÜKLENİLEN KDV"_s);
    istisna(8, u"TABLO-8 TAM İSTİSNA KAPSAMINA GİREN İŞLEMLER"_s, u"YÜKLENİLEN KDV"_s);
    istisna(9, u"TABLO-9 DİĞER İADE HAKKI DOĞURAN İŞLEMLER"_s, u"İADEYE KONU OLAN KDV"_s);
    b.Satir(u"82"_s, u"İADE EDİLEBİLİR KDV (69+81)"_s, {QString(), QString(), QString(), kutu(u"T9IE"_s)});
    b.Satir(u"83"_s, u"İhraç Kaydıyla Teslimlerle İlgili Tecil edilemeyen KDV"_s,
            {QString(), QString(), QString(), kutu(u"T9TE"_s)});

    b.Tablo(u"TABLO-10 İHRAÇ KAYDIYLA TESLİMLER"_s,
            {u"KDV ORANI (%)"_s, u"TESLİM VE HİZMET BEDELİ"_s, u"HESAPLANAN KDV"_s, u"YÜKLENİLEN KDV"_s});
    for (int r = 0; r < fTablo10Oranlari.size(); ++r) {
        // A row without a T10RY box has the typed field instead; the test mirrors how tablo10Kur
        // laid out the row. The limit of two protects the array, which holds two fields.
        const bool yazilan = !fKutular.contains(u"T10RY%1"_s.arg(r)) && r < 2;
        const QString yuklenen = yazilan ? metin(Tablo10YuklenenKdv[size_t(r)]) : kutu(u"T10RY%1"_s.arg(r));
        const int k = 84 + 2 * r;
        b.Satir(yazilan ? u"%1/%2"_s.arg(k).arg(k + 1) : QString::number(k), {},
                {QString::number(fTablo10Oranlari[r]), kutu(u"T10RM%1"_s.arg(r)), kutu(u"T10RK%1"_s.arg(r)), yuklenen});
    }
    // Three empty cells push the amount of the closing lines into the fourth column.
    const QStringList bos{QString(), QString(), QString()};
    b.Satir(u"89"_s, u"Tecil Edilebilir KDV (84+86+88)"_s, bos + QStringList{kutu(u"T10TEC"_s)});
    b.Satir(u"90"_s, u"İhracatın Gerçekleştiği Dönemde İade Edilecek Tecil edilemeyen KDV (89-38)"_s,
            bos + QStringList{kutu(u"T10IAT"_s)});
    b.Satir(u"91"_s, u"İhracatın Gerçekleştiği Dönemde İade Edilecek Yüklenilen Vergi Farkı (85+87)-(84+86)"_s,
            bos + QStringList{kutu(u"T10IAF"_s)});
    b.Satir(QString(), u"İADE İSTEMİYORUM"_s, {aIadeIstemiyorum->isChecked() ? u"X"_s : QString()});
    return b;
}

// No selection, index -1, counts as monthly too. donemChange replaces that state before it fills
// anything.
bool TKDVBeyanname::UcAylik() const
{
    return ui->donemtipi->currentIndex() == 1;
}

// Creates a box and registers it under its key, through which the fill, the clearing and the print
// reach it. Keys must be unique: a second insert replaces the pointer, and the earlier box would
// stay on screen but no longer be written. The box is returned so that tablo10Kur can keep track
// of what it has to delete.
TCerceveBaslik *TKDVBeyanname::kutuEkle(QGridLayout *g, const QString &anahtar, int satir, int sutun, int en)
{
    auto *k = new TCerceveBaslik;
    k->setObjectName(anahtar);
    k->SetKenarliklar(ckSol | ckUst | ckSag | ckAlt);
    k->SetAlignment(Qt::AlignRight);
    k->setMinimumWidth(90);
    k->setMinimumHeight(20);
    fKutular.insert(anahtar, k);
    g->addWidget(k, satir, sutun, 1, en);
    return k;
}

// With a key the label is also kept in fEtiketler, so that it can be hidden or printed later.
// Plain captions pass an empty key and are not tracked.
void TKDVBeyanname::etiketEkle(QGridLayout *g, const QString &anahtar, const QString &yazi, int satir, int sutun,
                               int en)
{
    auto *l = new QLabel(yazi);
    l->setWordWrap(true);
    if (!anahtar.isEmpty()) {
        l->setObjectName(u"lbl"_s + anahtar);
        fEtiketler.insert(anahtar, l);
    }
    g->addWidget(l, satir, sutun, 1, en);
}

// Runs once, from the constructor. The first page gets the header and tables 1 to 6, the second
// tables 7 to 10; the withholding list and the document grid follow. Keys must be spelled as in
// donemChange and Baskisi. A mismatch raises no error, the box just stays empty.
void TKDVBeyanname::sayfalariKur()
{
    // The grid layout is created with its group box as parent, so widgets added to it belong to
    // that box and go away with the form.
    const auto grup = [](QVBoxLayout *sayfa, const QString &baslik) {
        auto *k = new QGroupBox(baslik);
        auto *g = new QGridLayout(k);
        sayfa->addWidget(k);
        return g;
    };
    QVBoxLayout *s1 = ui->sayfa1IcerikDuzen;
    QVBoxLayout *s2 = ui->sayfa2IcerikDuzen;

    // header
    {
        QGridLayout *g = grup(s1, u"KATMA DEĞER VERGİSİ BEYANNAMESİ"_s);
        int r = 0;
        etiketEkle(g, {}, u"Yılı"_s, r, 0);
        kutuEkle(g, u"YIL"_s, r, 1);
        etiketEkle(g, {}, u"Vergi Dairesi Kodu"_s, r, 2);
        // The six digits take columns 3 to 8. The wide boxes below start at column 2 and span
        // seven, so they end at column 8 as well and the right edges line up.
        for (int i = 1; i <= 6; ++i)
            kutuEkle(g, u"VD%1"_s.arg(i), r, 2 + i);
        ++r;
        const struct
        {
            const char *k, *y;
        } alanlar[] = {{"VDADI", "Vergi Dairesi"},
                       {"VDIL", "İl / İlçe"},
                       {"VKN", "Vergi Kimlik Numarası"},
                       {"TCK", "T.C. Kimlik No"},
                       {"SOYADI", "Soyadı (Unvanı)"},
                       {"ADI", "Adı"},
                       {"EPOSTA", "E-Posta Adresi"},
                       {"TELALAN", "Telefon (Alan Kodu)"},
                       {"TELNO", "Telefon (Numara)"},
                       {"MUKELLEF", "Mükellef"},
                       {"MIRASCI", "Mirascı"},
                       {"KANUNI", "Kanuni Temsilci (Veli,Vasi,Kayyım)"},
                       {"SIFATVKN", "Sıfat Sahibinin Vergi Kimlik Numarası"},
                       {"SIFATADI", "Sıfat Sahibinin Adı Soyadı (Unvanı)"},
                       {"MUHVKN", "Düzenleyenin Vergi Kimlik Numarası"},
                       {"MUHTCK", "Düzenleyenin T.C. Kimlik No"},
                       {"MUHEPOSTA", "Düzenleyenin E-Posta Adresi"},
                       {"MUHADI", "Düzenleyenin Adı Soyadı (Unvanı)"},
                       {"TARIH1", "Mükellef: Tarih"},
                       {"TARIH2", "Düzenleyen: Tarih"}};
        for (const auto &a : alanlar) {
            etiketEkle(g, {}, QString::fromUtf8(a.y), r, 0, 2);
            kutuEkle(g, QString::fromLatin1(a.k), r, 2, 7);
            ++r;
        }
    }
    // period
    {
        QGridLayout *g = grup(s1, u"VERGİLENDİRME DÖNEMİ"_s);
        etiketEkle(g, {}, u"AYLIK"_s, 0, 0);
        kutuEkle(g, u"AYLIK"_s, 0, 1);
        etiketEkle(g, {}, u"ÜÇ AYLIK"_s, 0, 2);
        kutuEkle(g, u"UCAYLIK"_s, 0, 3);
        // Two blocks of six months, each with a caption row above its box row. For a = 7 the
        // caption goes to row 3 and the box AY8 to row 4, both in column 1. The key counts from 1
        // so that it equals the month number.
        for (int a = 0; a < 12; ++a) {
            etiketEkle(g, {}, aylar().at(a), 1 + a / 6 * 2, a % 6);
            kutuEkle(g, u"AY%1"_s.arg(a + 1), 2 + a / 6 * 2, a % 6);
        }
    }
    // table 1
    {
        QGridLayout *g = grup(s1, u"TABLO-1 MATRAHIN VERGİ ORANLARINA GÖRE DAĞILIMI"_s);
        const QStringList b = {u"TESLİM VE HİZMET BEDELİ"_s, u"KDV ORANI (%)"_s, u"HESAPLANAN KDV"_s,
                               u"BEYAN - MİZAN FARKI"_s};
        for (int c = 0; c < b.size(); ++c)
            etiketEkle(g, {}, b[c], 0, c);
        // The key is a prefix plus the row number from zero: T1K2 is the computed VAT of the third
        // row. Table 2 is built the same way, and the difference warnings at the end of
        // donemChange look boxes up by this form.
        for (int r = 0; r < 4; ++r)
            for (const auto &[c, ad] : {std::pair{0, "T1M"}, {1, "T1O"}, {2, "T1K"}, {3, "T1F"}})
                kutuEkle(g, u"%1%2"_s.arg(QString::fromLatin1(ad)).arg(r), r + 1, c);
    }
    // table 2
    {
        QGridLayout *g = grup(s1, u"TABLO-2 KISMİ TEVKİFAT UYGULANAN İŞLEMLER"_s);
        const QStringList b = {u"TESLİM VE HİZMET BEDELİ"_s, u"KDV ORANI (%)"_s, u"HESAPLANAN KDV"_s,
                               u"TEVKİFAT ORANI"_s, u"BEYAN - MİZAN FARKI"_s};
        for (int c = 0; c < b.size(); ++c)
            etiketEkle(g, {}, b[c], 0, c);
        for (int r = 0; r < 4; ++r)
            for (const auto &[c, ad] : {std::pair{0, "T2M"}, {1, "T2O"}, {2, "T2K"}, {3, "T2T"}, {4, "T2F"}})
                kutuEkle(g, u"%1%2"_s.arg(QString::fromLatin1(ad)).arg(r), r + 1, c);
    }
    // table 3
    {
        QGridLayout *g = grup(s1, u"TABLO-3 DİĞER İŞLEMLER"_s);
        etiketEkle(g, {}, u"MATRAH"_s, 0, 1);
        etiketEkle(g, {}, u"KDV"_s, 0, 2);
        const struct
        {
            const char *kod, *y;
        } satirlar[] = {{"501", "43 No.lu KDV Genel Tebliği Kapsamındaki İşlemler"},
                        {"502", "61 No.lu KDV Genel Tebliği Kapsamındaki İşlemler"},
                        {"503", "Amortismana Tabi Sabit Kıymet Satışları"},
                        {"504", "Alınan Malların İadesi, Gerçekleşmeyen İşlemler"},
                        {"550", "Diğerleri"}};
        int r = 1;
        // Keyed by the row's code and not its position, such as D503M and D503K, because
        // donemChange also finds the data rows by code.
        for (const auto &s : satirlar) {
            etiketEkle(g, {}, QString::fromUtf8(s.y), r, 0);
            kutuEkle(g, u"D%1M"_s.arg(QLatin1String(s.kod)), r, 1);
            kutuEkle(g, u"D%1K"_s.arg(QLatin1String(s.kod)), r, 2);
            ++r;
        }
        for (const auto &[ad, y] : {std::pair{"T3MT", "MATRAH TOPLAMI"},
                                    {"T3KT", "HESAPLANAN KDV TOPLAMI"},
                                    {"T3IL", "İLAVE EDİLECEK KDV"},
                                    {"T3TK", "TOPLAM KDV (29+30)"}}) {
            etiketEkle(g, {}, QString::fromUtf8(y), r, 0);
            kutuEkle(g, QString::fromLatin1(ad), r, 2);
            ++r;
        }
    }
    // table 4
    {
        QGridLayout *g = grup(s1, u"TABLO-4 İNDİRİMLER"_s);
        // Both variants of the current-period deduction are built, 102 as well as 108, 109 and
        // 110. firmaDegisti then shows the one that fits the year, so no rebuild is needed when
        // the year changes.
        const struct
        {
            const char *kod, *y;
        } satirlar[] = {{"101", "Önceki Dönemden Devreden KDV"},
                        {"102", "Bu Döneme Ait İndirilecek KDV"},
                        {"108", "Yurtiçi Alımlara İlişkin KDV"},
                        {"109", "Sorumlu Sıfatıyla Beyan Edilen KDV"},
                        {"110", "İthalde Ödenen KDV"},
                        {"103", "Mal İadeleri veya Gerçekleşmeyen İşlemler Nedeniyle Düzeltilecek KDV"},
                        {"104", "43 No.lu KDV Genel Tebliği Kapsamındaki Teslimlerle İlgili Düzeltilecek KDV"},
                        {"105", "61 No.lu KDV Genel Tebliği Kapsamındaki Teslimlerle İlgili Düzeltilecek KDV"}};
        int r = 0;
        for (const auto &s : satirlar) {
            const QString k = u"I"_s + QLatin1String(s.kod);
            // Label and box share a key here, so both can be shown or hidden together.
            etiketEkle(g, k, QString::fromUtf8(s.y), r, 0, 2);
            kutuEkle(g, k, r, 2);
            ++r;
        }
        etiketEkle(g, {}, u"İNDİRİMLER TOPLAMI (32+33+34+35+36)"_s, r, 0, 2);
        kutuEkle(g, u"T4T"_s, r, 2);
        ++r;
        etiketEkle(g, {}, u"MATRAH"_s, r, 0);
        etiketEkle(g, {}, u"KDV ORANI (%)"_s, r, 1);
        etiketEkle(g, {}, u"İNDİRİLECEK KDV"_s, r, 2);
        ++r;
        for (int i = 0; i < 3; ++i, ++r) {
            kutuEkle(g, u"IDOM%1"_s.arg(i), r, 0);
            kutuEkle(g, u"IDOO%1"_s.arg(i), r, 1);
            kutuEkle(g, u"IDOK%1"_s.arg(i), r, 2);
        }
    }
    // table 5, 6
    {
        QGridLayout *g = grup(s1, u"TABLO-5 SONUÇ HESAPLARI"_s);
        int r = 0;
        for (const auto &[ad, y] : {std::pair{"T5TEC", "Tecil Edilecek KDV"},
                                    {"T5OD", "Ödenmesi Gereken KDV (31-37-38)"},
                                    {"T5IA", "İade Edilmesi Gereken KDV"},
                                    {"T5DEV", "Sonraki Dönemlere Devreden KDV (37+83-31-40)"}}) {
            etiketEkle(g, {}, QString::fromUtf8(y), r, 0);
            kutuEkle(g, QString::fromLatin1(ad), r++, 1);
        }
        QGridLayout *g6 = grup(s1, u"TABLO-6 DİĞER BİLGİLER"_s);
        r = 0;
        for (const auto &[ad, y] :
             {std::pair{"T6OM", "Özel Matrah Şekline Tabi İşlemlerde Matrahtan Hariç Tutulan Bedel"},
              {"T6TH", "Dönem İçinde Gerçekleştirilen Teslim ve Hizmetlerin Toplam Bedeli"},
              {"T6THK", "Kümülatif Toplam Bedel"},
              {"T6KK", "Kredi Kartı İle Tahsil Edilen Teslim ve Hizmet Bedeli"}}) {
            etiketEkle(g6, {}, QString::fromUtf8(y), r, 0);
            kutuEkle(g6, QString::fromLatin1(ad), r++, 1);
        }
    }
    // tables 7-9
    const auto istisnaTablosu = [&](int no, const QString &baslik, const QString &kdvBasligi) {
        QGridLayout *g = grup(s2, baslik);
        const QStringList b = {u"KOD NO."_s, u"KDVK MD.NO."_s, u"TESLİM VE HİZMET BEDELİ"_s, kdvBasligi};
        for (int c = 0; c < b.size(); ++c)
            etiketEkle(g, {}, b[c], 0, c);
        for (int r = 0; r < 5; ++r) {
            kutuEkle(g, u"T%1KOD%2"_s.arg(no).arg(r), r + 1, 0);
            kutuEkle(g, u"T%1MD%2"_s.arg(no).arg(r), r + 1, 1);
            kutuEkle(g, u"T%1TUT%2"_s.arg(no).arg(r), r + 1, 2);
            if (no == 9) {
                kutuEkle(g, u"T9KDV%1"_s.arg(r), r + 1, 3);
                continue;
            }
            auto *e = new QLineEdit;
            // Object names count from 1 while the arrays count from 0: Tablo7Kdv1 is entry 0.
            e->setObjectName(u"Tablo%1Kdv%2"_s.arg(no).arg(r + 1));
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (no == 7 ? Tablo7Kdv : Tablo8Kdv)[r] = e;
            g->addWidget(e, r + 1, 3);
        }
        // Row 6 follows the caption row and the five data rows; the two extra lines of table 9
        // then take rows 7 and 8.
        etiketEkle(g, {}, u"TOPLAM"_s, 6, 0, 2);
        kutuEkle(g, u"T%1TT"_s.arg(no), 6, 2);
        kutuEkle(g, u"T%1TK"_s.arg(no), 6, 3);
        return g;
    };
    istisnaTablosu(7, u"TABLO-7 KISMİ İSTİSNA KAPSAMINA GİREN İŞLEMLER"_s, u"YÜKLENİLEN KDV"_s);
    istisnaTablosu(8, u"TABLO-8 TAM İSTİSNA KAPSAMINA GİREN İŞLEMLER"_s, u"YÜKLENİLEN KDV"_s);
    QGridLayout *g9 = istisnaTablosu(9, u"TABLO-9 DİĞER İADE HAKKI DOĞURAN İŞLEMLER"_s, u"İADEYE KONU OLAN KDV"_s);
    etiketEkle(g9, {}, u" İADE EDİLEBİLİR KDV (69+81)"_s, 7, 0, 3);
    kutuEkle(g9, u"T9IE"_s, 7, 3);
    etiketEkle(g9, {}, u" İhraç Kaydıyla Teslimlerle İlgili Tecil edilemeyen KDV"_s, 8, 0, 3);
    kutuEkle(g9, u"T9TE"_s, 8, 3);
    // table 10: its rows follow the period's rates
    {
        QGridLayout *g = grup(s2, u"TABLO-10 İHRAÇ KAYDIYLA TESLİMLER"_s);
        const QStringList b = {u"KDV ORANI (%)"_s, u"TESLİM VE HİZMET BEDELİ"_s, u"HESAPLANAN KDV"_s,
                               u"YÜKLENİLEN KDV"_s};
        for (int c = 0; c < b.size(); ++c)
            etiketEkle(g, {}, b[c], 0, c);
        // These two fields live as long as the form uses them and are moved about by tablo10Kur.
        // They have no parent and no place yet, which the first rebuild gives them.
        for (int i = 0; i < 2; ++i) {
            auto *e = new QLineEdit;
            e->setObjectName(u"Tablo10YuklenenKdv%1"_s.arg(i + 1));
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tablo10YuklenenKdv[i] = e;
        }
        // The rate rows get a layout of their own inside the table. A rebuild can then replace
        // them without touching the captions above and the totals below.
        fTablo10 = new QGridLayout;
        g->addLayout(fTablo10, 1, 0, 1, 4);
        int r = 2;
        for (const auto &[ad, y] :
             {std::pair{"T10TEC", " Tecil Edilebilir KDV (84+86+88)"},
              {"T10IAT", " İhracatın Gerçekleştiği Dönemde İade Edilecek Tecil edilemeyen KDV (89-38)"},
              {"T10IAF", " İhracatın Gerçekleştiği Dönemde İade Edilecek Yüklenilen Vergi Farkı "
                         "(85+87)-(84+86)"}}) {
            etiketEkle(g, {}, QString::fromUtf8(y), r, 0, 3);
            kutuEkle(g, QString::fromLatin1(ad), r++, 3);
        }
        aIadeIstemiyorum = new QCheckBox(u"İADE İSTEMİYORUM"_s);
        aIadeIstemiyorum->setObjectName(u"aIadeIstemiyorum"_s);
        g->addWidget(aIadeIstemiyorum, r, 0, 1, 4);
    }

    // partial-withholding list
    {
        const QString tutarMesaji = u"'%1' geçerli bir tutar değil."_s;
        const auto tutar = [&](const QString &baslik) {
            return TIzgaraSutunu{baslik, TSutunTuru::Tutar, 0, {}, 0, 0, tutarMesaji, 100};
        };
        // HucreYaz and Sutun count these columns from 1, so "Oran" is the ninth, as the constant
        // at the top says. Inserting or moving a column means changing that constant and the
        // column numbers in donemChange.
        KismiTevkifat = new TSutunluIzgara(
            ui->yer_grKismiTevListe, u"grKismiTevListe"_s, QString(),
            {{u"T.C.K. No."_s, TSutunTuru::Metin, 11, {}, 0, 0, {}, 90},
             {u"Vergi No."_s, TSutunTuru::Metin, 10, {}, 0, 0, {}, 90},
             {u"Unvan"_s, TSutunTuru::Metin, 0, {}, 0, 0, {}, 180},
             {u"Belge Tarihi"_s, TSutunTuru::Tarih, 10, {}, 0, 0, u"'%1' geçerli bir tarih değil."_s, 85},
             {u"Seri No."_s, TSutunTuru::Metin, 0, {}, 0, 0, {}, 60},
             {u"Sıra No."_s, TSutunTuru::Metin, 0, {}, 0, 0, {}, 70},
             {u"İşlem Türü"_s, TSutunTuru::Sayi, 0, {}, 0, 0, u"'%1' geçerli bir sayı değil."_s, 70},
             tutar(u"Matrah"_s),
             // its choices are the period's rates, set with the period
             {u"Oran"_s, TSutunTuru::Liste, 0, {}, 0, 0, {}, 50},
             tutar(u"Hes. KDV."_s),
             {u"Tevkifat Oranı"_s, TSutunTuru::Metin, 0, {}, 0, 0, {}, 80},
             tutar(u"Vergi"_s)});
        // The year is read when an amount is formatted, not when the list is built, so a change of
        // year needs no new callback.
        KismiTevkifat->TutarMetni = [](Currency c) { return ParaHucresi(c, Firma.Yil); };
    }
    // document grid: thirteen fixed rows
    QTableWidget *bb = ui->grBelgeBilgileri;
    // Four columns, in the order of the bb constants.
    bb->setColumnCount(4);
    bb->setHorizontalHeaderLabels(
        {u"Belge Türü"_s, u"Otomatik Belirlenen Adet"_s, u"Kullanıcı Tanımlı Adet"_s, u"Beyan Edilecek Adet"_s});
    bb->setRowCount(kKDVBelgeTuruSayisi);
    // The type names are written once here; Temizle and donemChange replace the other three
    // columns and leave this one alone.
    for (int r = 0; r < kKDVBelgeTuruSayisi; ++r)
        hucreYaz(bb, r, bbTur, belgeTurleri().at(r));
    bb->horizontalHeader()->setSectionResizeMode(bbTur, QHeaderView::Stretch);
    ui->aBelgeHatalari->setVisible(false);
}

// Lays out table 10 again for the rates of the selected period. Old labels and boxes are deleted,
// the two typed fields are kept and moved, and the new boxes are registered under T10R keys. It
// leaves fTablo10Oranlari behind, whose positions are the row numbers for the fill and the print.
void TKDVBeyanname::tablo10Kur()
{
    qDeleteAll(fTablo10Parcalari);
    fTablo10Parcalari.clear();
    // Taking away the parent also takes the fields out of the layout, but the objects and their
    // pointers remain. A field that the new period has no row for is then simply not placed.
    for (QLineEdit *e : Tablo10YuklenenKdv)
        e->setParent(nullptr);
    // The boxes behind these keys were deleted above, so the entries must go before the map is
    // read again; Temizle would otherwise follow dead pointers. The prefix covers T10RM, T10RK and
    // T10RY but not T10TEC, T10IAT and T10IAF, whose boxes stay. erase() returns the next
    // position, so the loop advances by hand only when it keeps an entry.
    for (auto it = fKutular.begin(); it != fKutular.end();)
        it = it.key().startsWith(u"T10R"_s) ? fKutular.erase(it) : std::next(it);
    const int yil = Firma.Yil;
    // The last month of the period. A missing selection is treated as the first entry.
    const int son = KDVBeyanModelDonemi(UcAylik(), std::max(0, ui->donem->currentIndex()));
    // A quarter starts two months before its last one: with 6 as the last month the range begins
    // on 1 April.
    const QDate bas(yil, UcAylik() ? son - 2 : son, 1);
    // The last day is found by going one month on and one day back, which handles month lengths,
    // leap years and December: 1 June becomes 1 July, then 30 June.
    const QDate bit = QDate(yil, son, 1).addMonths(1).addDays(-1);
    // A year or month that makes no valid date gives an empty list, and table 10 is then left
    // without rate rows.
    fTablo10Oranlari = bas.isValid() ? YururluktekiKDVOranlari(bas, bit) : QList<int>();
    for (int r = 0; r < fTablo10Oranlari.size(); ++r) {
        auto *o = new QLabel(QString::number(fTablo10Oranlari[r]));
        o->setObjectName(u"lblT10O%1"_s.arg(r));
        fTablo10->addWidget(o, r, 0);
        fTablo10Parcalari << o;
        // With three rates, rows 0 and 1 get the typed fields and row 2 a T10RY2 box. With two
        // rates only row 0 is typed, and a single rate has no typed field at all. Whether the
        // T10RY key exists is what later code tests to tell the cases apart.
        for (const auto &[c, ad] : {std::pair{1, "M"}, {2, "K"}, {3, "Y"}}) {
            // the general rate's VAT borne is shown, the reduced rates' typed
            if (c == 3 && r < 2 && r < fTablo10Oranlari.size() - 1) {
                fTablo10->addWidget(Tablo10YuklenenKdv[r], r, 3);
                continue;
            }
            // Noted for deletion at the next rebuild. The typed fields are deliberately kept off
            // this list, as they must survive it.
            fTablo10Parcalari << kutuEkle(fTablo10, u"T10R%1%2"_s.arg(QLatin1String(ad)).arg(r), r, c);
        }
    }
}

// An unknown key is ignored without a word. The fill depends on that, for instance when it marks
// months for a period key of 0.
void TKDVBeyanname::kutuYaz(const QString &anahtar, const QString &metin)
{
    if (TCerceveBaslik *k = fKutular.value(anahtar))
        k->SetCaption(metin);
}

// The text depends on year and period as well as on the amount, so the period must be settled
// before the first call; donemChange sees to that.
void TKDVBeyanname::tutarYaz(const QString &anahtar, Currency tutar)
{
    kutuYaz(anahtar, KDVDonemTutari(tutar, Firma.Yil, KDVBeyanModelDonemi(UcAylik(), ui->donem->currentIndex())));
}

// Empties the boxes, warnings, typed fields, list and counts, header included, but leaves the
// prepared return as it is. It goes through the box map, so the map must hold no deleted boxes
// when it runs.
void TKDVBeyanname::Temizle()
{
    for (TCerceveBaslik *k : std::as_const(fKutular)) {
        k->SetCaption(QString());
        k->SetIkaz(false);
    }
    for (QLineEdit *e : Tablo7Kdv)
        e->clear();
    for (QLineEdit *e : Tablo8Kdv)
        e->clear();
    for (QLineEdit *e : Tablo10YuklenenKdv)
        e->clear();
    aIadeIstemiyorum->setChecked(false);
    KismiTevkifat->Bosalt();
    // Writing an empty text puts a fresh item in the cell, and the user's column has to be made
    // editable again each time.
    for (int r = 0; r < kKDVBelgeTuruSayisi; ++r)
        for (int c : {bbOtomatik, bbKullanici, bbBeyan})
            hucreYaz(ui->grBelgeBilgileri, r, c, QString(), c == bbKullanici);
    ui->aBelgeHatalari->clear();
    ui->aBelgeHatalari->setVisible(false);
}

// Writes the header from the loaded company data and needs no prepared return, so the header can
// be shown before Yeni has run.
void TKDVBeyanname::basligiDoldur()
{
    const auto alan = [](int no) { return Firma.FirmaBilgileri.at(no).toString().trimmed(); };
    kutuYaz(u"YIL"_s, QString::number(Firma.Yil));
    // the office's code as the authority writes it, six digits with its leading zeros
    const int vdKodu = Firma.VergiDairesi.VergiDairesiKodu;
    const QString vd = vdKodu > 0 ? u"%1"_s.arg(vdKodu, 6, 10, QLatin1Char('0')) : QString();
    // One digit per box: code 1234 is padded to "001234" and spread over VD1 to VD6. A code of
    // zero or below leaves the six boxes empty.
    for (int i = 0; i < 6; ++i)
        kutuYaz(u"VD%1"_s.arg(i + 1), i < vd.size() ? QString(vd.at(i)) : QString());
    kutuYaz(u"VDADI"_s, TurkceBuyukHarfeCevir(alan(18)));
    kutuYaz(u"VDIL"_s, TurkceBuyukHarfeCevir(alan(19)));
    kutuYaz(u"VKN"_s, alan(20));
    kutuYaz(u"TCK"_s, alan(154));
    kutuYaz(u"EPOSTA"_s, alan(157));
    QString onEk, alanKodu, numara;
    // Splits the phone into three parts; the prefix is received but has no box on this form.
    TelefonNoAlanVeNumarayaBol(alan(6), onEk, alanKodu, numara);
    kutuYaz(u"TELALAN"_s, alanKodu);
    kutuYaz(u"TELNO"_s, numara);
    // The flag swaps the two name fields. When it is set, field 2 goes to the surname or title box
    // and field 3 to the first name; otherwise the other way round.
    const bool sirket = VariantMantiksalaCevir(Firma.FirmaBilgileri.at(104));
    kutuYaz(u"SOYADI"_s, TurkceBuyukHarfeCevir(alan(sirket ? 2 : 3)));
    kutuYaz(u"ADI"_s, TurkceBuyukHarfeCevir(alan(sirket ? 3 : 2)));
    // A value other than 0, 1 or 2 marks none of the three boxes, and the print then has no
    // capacity text.
    const int sifat = VariantTamsayiyaCevir(Firma.FirmaBilgileri.at(26));
    kutuYaz(u"MUKELLEF"_s, sifat == 0 ? u"X"_s : QString());
    kutuYaz(u"MIRASCI"_s, sifat == 1 ? u"X"_s : QString());
    kutuYaz(u"KANUNI"_s, sifat == 2 ? u"X"_s : QString());
    kutuYaz(u"SIFATVKN"_s, alan(29));
    kutuYaz(u"SIFATADI"_s, TurkceBuyukHarfeCevir(alan(27)));
    kutuYaz(u"MUHVKN"_s, Firma.Muhasebeci.VergiNo);
    kutuYaz(u"MUHTCK"_s, Firma.Muhasebeci.TCKimlikNo);
    kutuYaz(u"MUHEPOSTA"_s, Firma.Muhasebeci.ePosta);
    kutuYaz(u"MUHADI"_s, TurkceBuyukHarfeCevir(Firma.Muhasebeci.AdiSoyadi));
    // The locale is fixed to Turkish so that the weekday name does not follow the computer's
    // language. The date is the day of filling, not one from the period.
    const QString bugun = QLocale(QLocale::Turkish).toString(QDate::currentDate(), u"dd.MM.yyyy dddd"_s);
    kutuYaz(u"TARIH1"_s, bugun);
    kutuYaz(u"TARIH2"_s, bugun);
}

// Rebuilds the period list for the chosen type, preselects the entry that fits the company's month
// and then fills the screen once.
void TKDVBeyanname::donemtipiChange()
{
    {
        // Without the block, clear(), addItems() and setCurrentIndex() could each start
        // donemChange on a half-built list. The inner scope ends the block before the one wanted
        // call below.
        const QSignalBlocker kilit(ui->donem);
        ui->donem->clear();
        if (UcAylik()) {
            ui->donem->addItems(ceyrekler());
            // A quarter is preselected only when the month closes one: month 9 gives 9 / 3 - 1 =
            // 2, the third quarter. For month 8 nothing is selected, and donemChange falls back to
            // the first entry.
            if (Firma.Ay >= 3 && Firma.Ay <= 12 && Firma.Ay % 3 == 0)
                ui->donem->setCurrentIndex(Firma.Ay / 3 - 1);
            else
                ui->donem->setCurrentIndex(-1);
        } else {
            ui->donem->addItems(aylar());
            // Month 5 selects entry 4. A month outside 1 to 12 selects nothing.
            ui->donem->setCurrentIndex(Firma.Ay >= 1 && Firma.Ay <= 12 ? Firma.Ay - 1 : -1);
        }
    }
    donemChange();
}

// Fills the screen for the selected period. The order is fixed: clear, write the header, settle
// the selection, rebuild table 10, then write the figures and judge the differences last. Without
// a prepared return it stops after the header, the period marks and the empty table 10.
void TKDVBeyanname::donemChange()
{
    // Several steps below skip rows that have no data, so the boxes must be empty first or figures
    // of the previous period would remain.
    Temizle();
    basligiDoldur();
    if (ui->donemtipi->currentIndex() < 0) {
        ui->donemtipi->setCurrentIndex(1); // rebuilds the list and fills
        // The line above has already run this method again through the signal and donemtipiChange;
        // going on would fill the screen twice.
        return;
    }
    if (ui->donem->currentIndex() < 0 && ui->donem->count() > 0) {
        // The signal is held back because this run goes on with the new selection itself.
        const QSignalBlocker kilit(ui->donem);
        ui->donem->setCurrentIndex(0);
    }
    const bool ucAylik = UcAylik();
    const int kalem = ui->donem->currentIndex();
    const int anahtar = KDVBeyanKayitAnahtari(ucAylik, kalem);
    // Needs the settled selection. It must also come before the rate choices and the table 10
    // figures, which both read the list of rates it sets.
    tablo10Kur();
    // the partial-withholding list offers the rates in force in the period, as table 10 shows them
    if (KismiTevkifat) {
        QStringList oranlar;
        for (int o : std::as_const(fTablo10Oranlari))
            oranlar << QString::number(o);
        KismiTevkifat->Sutun(kKismiTevkifatOranSutunu).Liste = oranlar;
    }
    kutuYaz(ucAylik ? u"UCAYLIK"_s : u"AYLIK"_s, u"X"_s);
    // Quarter 2 marks months 4 to 6. A key of 0 would lead to AY-2, AY-1 and AY0, which do not
    // exist and are ignored by kutuYaz.
    if (ucAylik)
        for (int a = anahtar * 3 - 2; a <= anahtar * 3; ++a)
            kutuYaz(u"AY%1"_s.arg(a), u"X"_s);
    else
        kutuYaz(u"AY%1"_s.arg(anahtar), u"X"_s);
    if (!KDVBeyannamesi || anahtar == 0)
        return;

    // A reference into the prepared return, valid until the return is reset. Nothing below may
    // prepare a new one while it is in use.
    kdvbeyan::TKDVAyi &a = ucAylik ? KDVBeyannamesi->UcAylik(anahtar) : KDVBeyannamesi->Aylik(anahtar);
    const int yil = Firma.Yil;
    // Column comes before row in these calls, the reverse of the table helpers at the top.
    const auto para = [&](TMatris &m, int c, int r) { return m.GetCurrCells(c, r); };

    // The matrix holds rate, base, VAT and difference in columns 0 to 3, while the screen shows
    // the base first. Rows past the fourth have no boxes and are left out.
    for (int r = 0; r < std::min(4, a.TevkifatUygulanmayanIslemler.Satir()); ++r) {
        TMatris &m = a.TevkifatUygulanmayanIslemler;
        tutarYaz(u"T1M%1"_s.arg(r), para(m, 1, r));
        kutuYaz(u"T1O%1"_s.arg(r), oranMetni(para(m, 0, r)));
        tutarYaz(u"T1K%1"_s.arg(r), para(m, 2, r));
        tutarYaz(u"T1F%1"_s.arg(r), para(m, 3, r));
    }
    for (int r = 0; r < std::min(4, a.KismiTevkifatUygulananIslemler.Satir()); ++r) {
        TMatris &m = a.KismiTevkifatUygulananIslemler;
        tutarYaz(u"T2M%1"_s.arg(r), para(m, 1, r));
        kutuYaz(u"T2O%1"_s.arg(r), oranMetni(para(m, 0, r)));
        tutarYaz(u"T2K%1"_s.arg(r), para(m, 2, r));
        // This column is text and is written as it stands. It is also why the difference sits one
        // column further on than in table 1.
        kutuYaz(u"T2T%1"_s.arg(r), m.GetCells(3, r).toString());
        tutarYaz(u"T2F%1"_s.arg(r), para(m, 4, r));
    }
    // Rows are looked up by code, so their order in the data does not matter. A code without a row
    // leaves its two boxes empty.
    for (const char *kod : {"501", "502", "503", "504", "550"}) {
        const int r = a.DigerIslemBul(QString::fromLatin1(kod));
        if (r < 0)
            continue;
        tutarYaz(u"D%1M"_s.arg(QLatin1String(kod)), para(a.DigerIslemler, 1, r));
        tutarYaz(u"D%1K"_s.arg(QLatin1String(kod)), para(a.DigerIslemler, 2, r));
    }
    tutarYaz(u"T3MT"_s, a.Tablo3_MatrahToplami);
    tutarYaz(u"T3KT"_s, a.Tablo3_HesaplananKDVToplami);
    tutarYaz(u"T3IL"_s, a.Tablo3_IlaveEdilecekKDV);
    tutarYaz(u"T3TK"_s, a.Tablo3_KDVToplami);
    // The codes of both year variants are tried. A value for a hidden box does no harm, since the
    // print picks its rows by year.
    for (const char *kod : {"101", "102", "108", "109", "110", "103", "104", "105"}) {
        const int r = a.IndirimBul(QString::fromLatin1(kod));
        if (r >= 0)
            tutarYaz(u"I"_s + QLatin1String(kod), para(a.Indirimler, 1, r));
    }
    tutarYaz(u"T4T"_s, a.Tablo4_IndirimlerToplami);
    for (int r = 0; r < std::min(3, a.IndKDVDO.Satir()); ++r) {
        // a row without deductible VAT stays empty
        if (para(a.IndKDVDO, 2, r) <= Currency())
            continue;
        kutuYaz(u"IDOM%1"_s.arg(r), ParaMetni(para(a.IndKDVDO, 1, r), yil, {true, true}));
        kutuYaz(u"IDOO%1"_s.arg(r), oranMetni(para(a.IndKDVDO, 0, r)));
        kutuYaz(u"IDOK%1"_s.arg(r), ParaMetni(para(a.IndKDVDO, 2, r), yil, {true, true}));
    }
    tutarYaz(u"T5TEC"_s, a.Tablo5_TeciedilecekKDV);
    tutarYaz(u"T5OD"_s, a.Tablo5_OdenecekKDV);
    tutarYaz(u"T5IA"_s, a.Tablo5_IadesiGerekenKDV);
    tutarYaz(u"T5DEV"_s, a.Tablo5_DevredenKDV);
    tutarYaz(u"T6OM"_s, a.Tablo6_OzelMatrahTutari);
    tutarYaz(u"T6TH"_s, a.Tablo6_ToplamHizmetTutari);
    tutarYaz(u"T6THK"_s, a.Tablo6_ToplamHizmetKumulatif);
    tutarYaz(u"T6KK"_s, a.Tablo6_KrediKartiTutari);

    // Fills one of tables 7 to 9, at most five rows. The totals come from the return and are not
    // added up here, so they stay right even if the data has more rows than the form shows.
    const auto istisna = [&](int no, TMatris &m, Currency tutar, Currency kdv) {
        for (int r = 0; r < std::min(5, m.Satir()); ++r) {
            const QString kod = m.GetCells(0, r).toString();
            kutuYaz(u"T%1KOD%2"_s.arg(no).arg(r), kod);
            QString madde, metin, uzun, tevkifat;
            bool alici = false;
            // Of what the lookup returns only the law article is shown. A code it does not find
            // leaves the article box empty, but the amounts are still written.
            if (KDVIslemTuruBul(kod, madde, metin, uzun, alici, tevkifat))
                kutuYaz(u"T%1MD%2"_s.arg(no).arg(r), madde);
            tutarYaz(u"T%1TUT%2"_s.arg(no).arg(r), para(m, 1, r));
            if (no == 9)
                tutarYaz(u"T9KDV%1"_s.arg(r), para(m, 2, r));
            else
                (no == 7 ? Tablo7Kdv : Tablo8Kdv)[r]->setText(
                    KDVDonemTutari(para(m, 2, r), yil, KDVBeyanModelDonemi(ucAylik, kalem)));
        }
        tutarYaz(u"T%1TT"_s.arg(no), tutar);
        tutarYaz(u"T%1TK"_s.arg(no), kdv);
    };
    istisna(7, a.KismiIstisnaIslemleri, a.Tablo7_ToplamTutar, a.Tablo7_ToplamKDV);
    istisna(8, a.TamIstisnaIslemleri, a.Tablo8_ToplamTutar, a.Tablo8_ToplamKDV);
    istisna(9, a.DigerIadeHakkiDoguranIslemler, a.Tablo9_ToplamTutar, a.Tablo9_ToplamKDV);
    tutarYaz(u"T9IE"_s, a.Tablo9_IadeEdilebilirKDV);
    tutarYaz(u"T9TE"_s, a.Tablo9_IhraclaIlgiliTecilEdilemeyenKDV);
    // The row number is the position of the rate in the list tablo10Kur built, and the data is
    // fetched by rate. A rate without export deliveries keeps its row with blank amounts.
    for (int r = 0; r < fTablo10Oranlari.size(); ++r) {
        const kdvbeyan::TKDVBeyannamesiIhracSatiriBilgisi b = a.IhracBilgisi(Currency::Tamsayi(fTablo10Oranlari[r]));
        if (!b.Bulundu)
            continue;
        tutarYaz(u"T10RM%1"_s.arg(r), b.Tutar);
        tutarYaz(u"T10RK%1"_s.arg(r), b.KDV);
        // The key tells a shown value from a typed one. The other branch is reached for rows 0 and
        // 1 at most, because tablo10Kur gives a box to every later row, so the two-field array is
        // not overrun.
        if (fKutular.contains(u"T10RY%1"_s.arg(r)))
            tutarYaz(u"T10RY%1"_s.arg(r), b.Yuklenilen);
        else
            Tablo10YuklenenKdv[r]->setText(KDVDonemTutari(b.Yuklenilen, yil, KDVBeyanModelDonemi(ucAylik, kalem)));
    }
    tutarYaz(u"T10TEC"_s, a.Tablo10_TeciledilebilirKDV);
    tutarYaz(u"T10IAT"_s, a.Tablo10_IadeEdilecekTecilEdilemeyenKDV);
    tutarYaz(u"T10IAF"_s, a.Tablo10_IadeEdilecekYuklenilenVergiFarki);
    aIadeIstemiyorum->setChecked(a.IadeIstemiyorum);

    // partial-withholding list
    TSutunluIzgara *kt = KismiTevkifat;
    TMatris &l = a.KismiTevkifatListesi;
    kt->Bosalt(l.Satir());
    for (int r = 0; r < l.Satir(); ++r) {
        const QString kimlik = l.GetCells(0, r).toString();
        // An identity of 11 characters goes to the T.C.K. column, anything else to the tax number
        // column. The other of the two stays empty.
        kt->HucreYaz(r, kimlik.size() == 11 ? 1 : 2, kimlik);
        kt->HucreYaz(r, 3, l.GetCells(1, r).toString());
        // The date is held as year-month-day text; it is parsed and written back in the list's own
        // date form.
        kt->HucreYaz(r, 4, kt->TarihMetni(QDate::fromString(l.GetCells(2, r).toString(), u"yyyy-MM-dd"_s)));
        // Data columns 3 to 5 land in list columns 5 to 7: series, number and transaction type.
        for (int c = 3; c <= 5; ++c)
            kt->HucreYaz(r, c + 2, l.GetCells(c, r).toString());
        kt->HucreYaz(r, 8, ParaHucresi(para(l, 6, r), yil));
        // Written as a whole number, just like the choices of this column, so that the text
        // matches one of them.
        kt->HucreYaz(r, 9, QString::number(VariantTamsayiyaCevir(l.GetCells(7, r))));
        kt->HucreYaz(r, 10, ParaHucresi(para(l, 8, r), yil));
        kt->HucreYaz(r, 11, l.GetCells(9, r).toString());
        kt->HucreYaz(r, 12, ParaHucresi(para(l, 10, r), yil));
    }

    // document counts
    QTableWidget *bb = ui->grBelgeBilgileri;
    // Painting is paused while the cells are replaced, and must be switched on again after the
    // loop.
    bb->setUpdatesEnabled(false);
    for (int r = 0; r < kKDVBelgeTuruSayisi; ++r) {
        const int o = belgeSayisi(a.BelgeAdetleri.Otomatik, r);
        const int k = belgeSayisi(a.BelgeAdetleri.Kullanici, r);
        hucreYaz(bb, r, bbOtomatik, adetMetni(o));
        hucreYaz(bb, r, bbKullanici, adetMetni(k), true);
        hucreYaz(bb, r, bbBeyan, KDVBeyanEdilecekAdetMetni(o, k));
        // hucreYaz has just put a new item here, so the bold font and the colour have to be
        // applied on each fill.
        QTableWidgetItem *i = bb->item(r, bbBeyan);
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
        const QColor yazi = bb->palette().color(QPalette::Text);
        // One part text colour and two parts blue. Black text becomes (0, 0, 170) and white text
        // (85, 85, 255), so the column stands out on light and dark palettes.
        i->setForeground(QColor((yazi.red() + 0 + 0) / 3, (yazi.green() + 0 + 0) / 3, (yazi.blue() + 255 * 2) / 3));
    }
    bb->setUpdatesEnabled(true);
    const int belge = ui->Sayfalar->indexOf(ui->sayfaBelgeBilgileri);
    // The count in the message is Diger, which has no row of its own in the grid. The other branch
    // removes the icon, so that a warning from an earlier period does not remain.
    if (!a.HataliBelgeNumaralari.isEmpty()) {
        QStringList m{u"LÜTFEN KONTROL EDİNİZ: Satışlara ait serisi tanıtılmamış %1 adet belge tespit edildi."_s.arg(
                          a.BelgeAdetleri.Otomatik.Diger),
                      QString()};
        m << a.HataliBelgeNumaralari;
        ui->aBelgeHatalari->setPlainText(m.join(u'\n'));
        ui->aBelgeHatalari->setVisible(true);
        ui->Sayfalar->setTabIcon(belge, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    } else {
        ui->Sayfalar->setTabIcon(belge, QIcon());
    }

    // difference warnings of tables 1 and 2
    for (const char *ad : {"T1F", "T2F"})
        for (int r = 0; r < 4; ++r) {
            TCerceveBaslik *k = fKutular.value(QString::fromLatin1(ad) + QString::number(r));
            // Judges the caption text, not the amount, so it has to run after the difference boxes
            // are written. The colour is set before the warning is switched on. Both tables have
            // four rows of these boxes from sayfalariKur, hence no null test.
            switch (KDVFarkUyarisi(k->Caption())) {
            case TKDVFarkUyarisi::Mavi:
                k->IkazRengi = Qt::blue;
                k->SetIkaz(true);
                break;
            case TKDVFarkUyarisi::Kirmizi:
                k->IkazRengi = Qt::red;
                k->SetIkaz(true);
                break;
            case TKDVFarkUyarisi::Sessiz:
                k->IkazRengi = Qt::red;
                k->SetIkaz(false);
                break;
            }
        }
}

// Prepares the return anew and shows it. On an exception the user gets a message and the method
// leaves before it touches the period controls.
void TKDVBeyanname::Yeni()
{
    // Comes first because the header and the period type below are read from the company data.
    FirmaBilgileriniYukle(Firma.Kod);
    // The old return is released before the new one is built, so a failure leaves no outdated
    // return behind.
    KDVBeyannamesi.reset();
    try {
        KDVBeyannamesi =
            std::make_unique<kdvbeyan::TKDVBeyannamesi>(GecerliCalismaBaglami(), Firma.Moduller.Muhasebe);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Beyanname hazırlanamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return;
    }
    // A stored value of 1 means quarterly, anything else monthly; firmaDegisti applies the same
    // rule.
    const int tip = VariantTamsayiyaCevir(Firma.FirmaBilgileri.at(147)) == 1 ? 1 : 0;
    KDVHazirlandi = true;
    ui->donem->setEnabled(true);
    if (ui->donemtipi->currentIndex() != tip)
        ui->donemtipi->setCurrentIndex(tip); // rebuilds and fills
    else
        donemChange();
}

// Puts the screen back to the unprepared state for another company or year. The period list is
// locked and saving is refused until Yeni has succeeded.
void TKDVBeyanname::firmaDegisti()
{
    ui->donem->setEnabled(false);
    KDVHazirlandi = false;
    KDVBeyannamesi.reset();
    Temizle();
    const int tip = VariantTamsayiyaCevir(Firma.FirmaBilgileri.at(147)) == 1 ? 1 : 0;
    bool degisti = false;
    {
        // The signal is held back so that donemtipiChange runs at most once, from the call below.
        const QSignalBlocker kilit(ui->donemtipi);
        degisti = ui->donemtipi->currentIndex() != tip;
        ui->donemtipi->setCurrentIndex(tip);
    }
    if (degisti || ui->donem->count() == 0)
        donemtipiChange();
    // the current-period deduction: one box before 2019, three from 2019 on
    const bool yeni = Firma.Yil >= 2019;
    for (const char *k : {"I108", "I109", "I110"}) {
        // The pointers are used without a null test, so these keys and the one for I102 must exist
        // for both box and label in sayfalariKur.
        fKutular.value(QString::fromLatin1(k))->setVisible(yeni);
        fEtiketler.value(QString::fromLatin1(k))->setVisible(yeni);
    }
    fKutular.value(u"I102"_s)->setVisible(!yeni);
    fEtiketler.value(u"I102"_s)->setVisible(!yeni);
    // the user's automatic preparation, for a screen that is showing
    if (OtomatikHazirlaAcik && isVisible())
        Yeni();
}

// Stores the user's input for the selected period, then the register row, and prepares the return
// again. True means that both writes went through.
bool TKDVBeyanname::Kaydet()
{
    if (!KDVHazirlandi)
        return false;
    const bool ucAylik = UcAylik();
    const int kalem = std::max(0, ui->donem->currentIndex());
    TKDVBeyanKaydi k;
    k.Donem = KDVBeyanKayitAnahtari(ucAylik, kalem);
    // No valid period key means there is nothing the record could be filed under.
    if (k.Donem < 1)
        return false;
    k.IadeIstemiyorum = aIadeIstemiyorum->isChecked();
    // Only what the user can enter goes into the record: the typed VAT of tables 7, 8 and 10, the
    // refund refusal and the document counts. Computed figures are left out.
    for (int i = 0; i < 5; ++i) {
        k.Tablo7[i] = KDVKutuTutari(Tablo7Kdv[i]->text());
        k.Tablo8[i] = KDVKutuTutari(Tablo8Kdv[i]->text());
    }
    for (int i = 0; i < 2; ++i)
        k.Tablo10[i] = KDVKutuTutari(Tablo10YuklenenKdv[i]->text());
    for (int r = 0; r < kKDVBelgeTuruSayisi; ++r) {
        QString t = hucre(ui->grBelgeBilgileri, r, bbKullanici);
        // hucre trims the ends only, so spaces between digit groups are removed here: "1 250" is
        // read as 1250.
        t.remove(u' ');
        k.Adetler[r] = MetniTamsayiyaCevir(t);
    }
    // Taken once, so that the record, the register row and the XML are written for the same
    // company and year.
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    try {
        KDVBeyanKaydiniYaz(firma, yil, k);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_BYN_KDV\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        // Leaves before the register is touched, so a failed record does not get a register row.
        return false;
    }
    // the register row only once the worksheet's record landed
    const bool sonuc =
        CalismaBeyanKaydiniYaz(firma, yil, KDVBeyanRegisterAnahtari(ucAylik, kalem), kBaslik, [&](QIODevice *akis) {
            // The register function supplies the device and this callback writes the XML into it.
            // The same selection leads to three different numbers, one each for the record, the
            // register and the XML, and they must not be mixed up.
            return KDV1XmlOlustur(firma, KDVBeyanModelDonemi(ucAylik, kalem), yil, akis, false);
        });
    // The position is noted because Yeni may move the selection. The return is prepared again even
    // when the register row failed, since the record with the typed figures is already stored by
    // then.
    const int secili = ui->donem->currentIndex();
    Yeni();
    // Restores the position if the list still has it; this fills the screen once more through the
    // signal.
    if (ui->donem->currentIndex() != secili && secili >= 0 && secili < ui->donem->count())
        ui->donem->setCurrentIndex(secili);
    return sonuc;
}

// ---- the two dialogs ----

TOYilKDV_Sanal::TOYilKDV_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"OYilKDV_Sanal"_s);
    setWindowTitle(u"ÖNCEKİ YILDAN DEVREDEN K.D.V."_s);
    auto *f = new QFormLayout(this);
    alan002 = new QLineEdit;
    alan002->setObjectName(u"alan002"_s);
    alan002->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->addRow(u"Önceki Yıldan Devreden KDV Tutarı"_s, alan002);
    auto *d = new QDialogButtonBox;
    auto *tamam = d->addButton(u"&Tamam"_s, QDialogButtonBox::AcceptRole);
    tamam->setObjectName(u"mdTamam"_s);
    d->addButton(u"&İptal"_s, QDialogButtonBox::RejectRole)->setObjectName(u"mdIptal"_s);
    f->addRow(d);
    // The dialog closes only after a successful save. On a wrong amount or a write error it stays
    // open with the text as typed.
    connect(d, &QDialogButtonBox::accepted, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(d, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The stored amount is loaded here, so a plain exec() is enough to use the dialog. If reading
    // fails, the message appears and the dialog still opens with an empty field.
    try {
        alan002->setText(ParaHucresi(KDVOncekiYilDevredenOku(Firma.GercekKod, Firma.Yil), Firma.Yil));
    } catch (const std::exception &h) {
        MesajKutusuGoster(QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
    alan002->setFocus();
}

// Checks the amount and stores it for the current company and year. False keeps the dialog open.
bool TOYilKDV_Sanal::Kaydet()
{
    QString t = alan002->text().trimmed();
    // trimmed() handles the ends; inner spaces go here, so "1 250" is parsed as "1250".
    t.remove(u' ');
    Currency c;
    if (!ParaMetniOku(t, c)) {
        MesajKutusuGoster(u"Geçerli bir tutar giriniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    try {
        KDVOncekiYilDevredenYaz(Firma.GercekKod, Firma.Yil, c);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_FIRMA_BILGILERI\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

// Builds the two fields but loads nothing. Execute does the loading, so calling exec() directly
// would show them empty.
TKDVHesapKodlari_Sanal::TKDVHesapKodlari_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"KDVHesapKodlari_Sanal"_s);
    setWindowTitle(u"K.D.V. BEY.HESAP KODU TANIMLARI"_s);
    auto *v = new QVBoxLayout(this);
    auto *g = new QGroupBox(u"Kredi Kartı Slipleri  (108 .. )"_s);
    auto *f = new QFormLayout(g);
    Kredili1 = new QLineEdit;
    Kredili1->setObjectName(u"Kredili1"_s);
    Kredili2 = new QLineEdit;
    Kredili2->setObjectName(u"Kredili2"_s);
    for (QLineEdit *e : {Kredili1, Kredili2}) {
        e->setMaxLength(20);
        // textEdited reports typing only, not setText(), so changing the text here does not call
        // the handler again. setText() moves the cursor to the end, which would disturb typing in
        // the middle of a code; the position is therefore saved and put back.
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            const int p = e->cursorPosition();
            e->setText(TurkceBuyukHarfeCevir(t));
            e->setCursorPosition(p);
        });
    }
    f->addRow(u"1."_s, Kredili1);
    f->addRow(u"2."_s, Kredili2);
    v->addWidget(g);
    auto *d = new QDialogButtonBox;
    d->addButton(u"&Tamam"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"mdTamam"_s);
    d->addButton(u"&İptal"_s, QDialogButtonBox::RejectRole)->setObjectName(u"mdIptal"_s);
    v->addWidget(d);
    connect(d, &QDialogButtonBox::accepted, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(d, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Loads the codes, then shows the dialog. Unlike the other dialog, this one does not open when
// reading fails, so empty fields cannot be saved over stored codes. True means that the user
// confirmed and the save succeeded.
bool TKDVHesapKodlari_Sanal::Execute()
{
    try {
        const std::array<QString, 2> k = KDVKrediliHesapKodlariOku(Firma.GercekKod, Firma.Yil);
        Kredili1->setText(k[0]);
        Kredili2->setText(k[1]);
    } catch (const std::exception &h) {
        MesajKutusuGoster(QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return exec() == QDialog::Accepted;
}

// Stores both codes together as they stand in the fields, without a check of its own. On an error
// it returns false, and the dialog stays open.
bool TKDVHesapKodlari_Sanal::Kaydet()
{
    try {
        KDVKrediliHesapKodlariYaz(Firma.GercekKod, Firma.Yil, {Kredili1->text(), Kredili2->text()});
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_FIRMA_BILGILERI\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

// Registers a factory under the form's class, so the framework can create the screen without
// knowing its type. The new form gets the given widget as parent, which then owns it.
void KDVBeyannameEkraniniKaydet()
{
    FormSinifiKaydet(TKDVBeyanname::staticMetaObject, [](QWidget *sahip) { return new TKDVBeyanname(sahip); });
}

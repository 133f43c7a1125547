/*
 * Builds the yearly income tax return worksheet as a set of boxes found by short text keys, and
 * moves figures between the books, those boxes, the stored record and the declaration. A change of
 * firm or year loads rates and record; each finished edit collects the boxes, passes them to the
 * computation and writes the results back. Preparing a new return fills boxes from the ledger or
 * the operating-account summary, while printing takes what is on the screen. Saving stores the
 * record first and then writes the declaration from firm and year, so that order matters. The key
 * map, the set of text keys and the book kind are shared by nearly every step.
 */
#include "beyanlar/gelir/GelirVergisiBeyannamesi.h"
#include "ui_GelirVergisiBeyannamesi.h"

#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"
#include "components/izgara/SutunluIzgara.h"

#include "beyanlar/gelir/Servisler.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "common/Bilgiler.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "database/BeyanTurleri.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "declarations/Paket.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/ekran/CalismaBeyanKaydi.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "records/kodlar/KodTablosu.h"
#include "records/kodlar/KodluListeDosyalari.h"

#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"YILLIK GELİR VERGİSİ BEYANNAMESİ"_s;
const QString kIlIlceDosyasi = u"il_ilceler.txt"_s;

// The boxes the computation writes: shown, not typed.
const QSet<QString> &hesaplananlar()
{
    static const QSet<QString> s = [] {
        QSet<QString> h;
        for (const char *k :
             {"E13K", "E13Z", "E13V", "T3T",  "E16",  "E17",  "E18K", "E18Z", "E21K", "E21Z", "E21V", "E24",
              "E25K", "E25Z", "E28K", "E28Z", "E28V", "E31H", "E31G", "E31K", "E31Z", "E31V", "E33K", "E33Z",
              "E33V", "E37B", "E37I", "E37M", "E37V", "E43B", "E43V", "E45",  "E48",  "E49A", "E49B", "M53B",
              "M53G", "M53N", "M53V", "E59B", "E59I", "E59N", "E59V", "E65",  "17K",  "17Z",  "18K",  "18Z",
              "19K",  "19Z",  "20",   "21K",  "21Z",  "22K",  "22Z",  "23",   "24K",  "24Z",  "25",   "26",
              "27",   "36",   "37",   "38",   "39",   "41",   "43",   "44",   "ISK",  "KVI",  "45",   "46",
              "47",   "48",   "D66",  "D67",  "D68",  "D69",  "D70",  "D71",  "59",   "60"})
            h.insert(QString::fromLatin1(k));
        // The difference column of the operating-account table, T5_1_F to T5_4_F. The four rows
        // must agree with the row loop in sayfalariKur.
        for (int r = 1; r <= 4; ++r)
            h.insert(u"T5_%1_F"_s.arg(r));
        return h;
    }();
    return s;
}

// The money text of a box: grouped, kuruş from 2004 on, empty for 0.
QString kutuMetni(Currency c)
{
    // Zero and "not filled in" look the same on the screen, and kutulariOku leaves zeros out too,
    // so no part of the form can tell the two apart.
    if (c == Currency())
        return {};
    // The formatter is given one of two fixed years, not the firm's own: 2004 and every later year
    // format as 2005, everything earlier as 2003.
    return ParaMetni(c, Firma.Yil >= 2004 ? 2005 : 2003, {true, true});
}

// A typed amount, leniently: blanks between groups dropped; what is no amount reads as 0.
Currency metinTutari(const QString &metin)
{
    // Text that cannot be read as an amount gives 0 without a message. When kutuEkle's handler
    // reformats the box, such an entry therefore disappears: typing "abc" leaves the box empty,
    // while "1 500" is read as 1500 once the blank is removed.
    QString t = metin.trimmed();
    t.remove(u' ');
    Currency c;
    if (t.isEmpty() || !ParaMetniOku(t, c))
        return {};
    return c;
}

// columns of the real-estate list
enum { gmNo, gmTur, gmAdres, gmIlIlce, gmVergiDegeri, gmSure, gmPay, gmGayrisafi, gmVergi, gmSutunSayisi };
// columns of the withholding list
enum { ksNo, ksAdi, ksVergiNo, ksTur, ksBaslangic, ksBitis, ksOdenen, ksVergi, ksSutunSayisi };

// An invalid date gives empty text, so an unset date leaves nothing behind in the period line.
QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace

TGelirVergisiBeyannamesi::TGelirVergisiBeyannamesi(QWidget *parent)
    : TPelorinForm(parent), ui(new Ui::TGelirVergisiBeyannamesi)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"GelirVergisiBeyannamesi"_s, kBaslik);
    // The three builders must all have run before firmaDegisti at the end. TutarlariHesapla uses
    // the expense-method combo and the stamp duty labels made here, the lists made by listeleriKur
    // and the rate boxes made by oranSayfasiniKur, and it uses them without checking for null.
    sayfalariKur();
    listeleriKur();
    oranSayfasiniKur();
    ui->Sayfalar->setCurrentIndex(0);

    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->setAciklama(u"Yeni"_s);
    is->Yeni->OnGerceklestir = [this] { Yeni(); };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Yazdir->OnGerceklestir = [this] { CalismaBaskisiniYazdir(this, Baskisi()); };
    // BeyannameyiGonder shows its own message; here a false result only marks the action as
    // failed.
    is->InterneteGonder->OnGerceklestir = [this] {
        if (!BeyannameyiGonder())
            VelnaForm1->Islemler()->InterneteGonder->Hata = true;
    };
    // Both events take the same path because the rates depend on the year, the record on firm and
    // year, and the book kind on the firm's modules. Reloading everything keeps the three
    // consistent.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { firmaDegisti(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { firmaDegisti(); };
    connect(ui->SpeedButton1, &QPushButton::clicked, this, [this] { OranlariKaydet(); });
    // The tab positions equal the values of fDefterTuru: 0 for the balance sheet, 1 for the
    // operating account, 2 for self-employment. The titles must keep that order. The range check
    // covers the -1 Qt sends when no tab is current.
    connect(ui->PerformansVerileri, &QTabWidget::currentChanged, this, [this](int sayfa) {
        static const char *const basliklar[] = {"(BİLANÇO ESASINA TABİ MÜKELLEFLER İÇİN)",
                                                "(İŞLETME HESABI ESASINA GÖRE DEFTER TUTAN MÜKELLEFLER İÇİN)",
                                                "(SERBEST MESLEK KAZANÇ DEFTERİ TUTAN MÜKELLEFLER İÇİN)"};
        if (sayfa >= 0 && sayfa < 3)
            ui->lblPerformansBasligi->setText(QString::fromUtf8(basliklar[sayfa]));
    });

    // the province and district pick list of the real-estate list
    const QString ilIlce = QDir(KaynaklarKlasoru()).filePath(kIlIlceDosyasi);
    if (QFileInfo::exists(ilIlce)) {
        for (const QString &s : MetinDosyasiSatirlari(ilIlce))
            if (!s.trimmed().isEmpty())
                fIlIlceler << s.trimmed();
        // A comparison by code point would put names starting with Ç, İ or Ş after Z; the
        // locale-aware one follows the alphabet of the user's locale.
        std::sort(fIlIlceler.begin(), fIlIlceler.end(),
                  [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
        // listeleriKur created this column as plain text. It becomes a pick list only when the
        // file was found, so without the file the column stays a text column.
        GMenkuller->Sutun(gmIlIlce).Tur = TSutunTuru::Liste;
        GMenkuller->Sutun(gmIlIlce).Liste = fIlIlceler;
    } else {
        MesajKutusuGoster(u"\"%1\" dosyası bulunamadı; İl / İlçe sütununun seçim listesi boş kalacak."_s.arg(
                              QDir::toNativeSeparators(ilIlce)),
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
    firmaDegisti();
}

TGelirVergisiBeyannamesi::~TGelirVergisiBeyannamesi()
{
    // This frees just the structure of pointers made for the form. The widgets of the form are its
    // children and are deleted by Qt with it.
    delete ui;
}

// Gives null for an unknown key, so the caller has to check the result before using it.
QLineEdit *TGelirVergisiBeyannamesi::Kutu(const QString &anahtar) const
{
    return fKutular.value(anahtar);
}

// An unknown key reads as 0, exactly like an empty box. A misspelt key therefore shows up as a
// zero amount and not as an error.
Currency TGelirVergisiBeyannamesi::Tutar(const QString &anahtar) const
{
    const QLineEdit *k = fKutular.value(anahtar);
    return k ? metinTutari(k->text()) : Currency();
}

// Creates the box for a key and registers it in fKutular, the map through which loading,
// computing, saving and printing reach it. Keys must be unique, since a second box under the same
// key would replace the first in the map while both stayed visible. The box has no parent until
// the caller puts it into a layout.
QLineEdit *TGelirVergisiBeyannamesi::kutuEkle(const QString &anahtar)
{
    auto *e = new QLineEdit;
    e->setObjectName(u"kutu_"_s + anahtar);
    const bool metin = fMetinler.contains(anahtar);
    if (!metin)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Computed boxes are read-only and take no focus, so the Tab key passes from one typed box to
    // the next.
    if (hesaplananlar().contains(anahtar)) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(u"background-color: #eef2f7;"_s);
    }
    fKutular.insert(anahtar, e);
    // Reacts when editing ends and not on each keystroke, so a half-typed amount is neither
    // reformatted nor computed. Amount boxes are rewritten in the common format with their signals
    // blocked; text boxes keep what was typed. Either kind then starts a recalculation.
    connect(e, &QLineEdit::editingFinished, this, [this, e, metin] {
        if (!metin && !e->isReadOnly()) {
            const QSignalBlocker kilit(e);
            e->setText(kutuMetni(metinTutari(e->text())));
        }
        TutarlariHesapla();
    });
    return e;
}

// Lays out one titled table and also records its description in fTablolar. Baskisi walks that
// list, so the order of the calls is the order of the printed tables, and a group laid out without
// this method does not enter the list.
void TGelirVergisiBeyannamesi::tabloEkle(QVBoxLayout *sayfa, const QString &baslik, const QStringList &sutunlar,
                                         const QList<QPair<QString, QStringList>> &satirlar)
{
    fTablolar.append({baslik, sutunlar, satirlar});
    auto *kutu = new QGroupBox(baslik);
    auto *izgara = new QGridLayout(kutu);
    for (int c = 0; c < sutunlar.size(); ++c) {
        auto *l = new QLabel(sutunlar[c]);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        izgara->addWidget(l, 0, c + 1);
    }
    int r = 1;
    // Row 0 holds the column titles and column 0 the row labels, so key c lands in grid column c +
    // 1. An empty key creates no box but still uses up its column, which keeps the following boxes
    // under their titles.
    for (const auto &[yazi, anahtarlar] : satirlar) {
        izgara->addWidget(new QLabel(yazi), r, 0);
        for (int c = 0; c < anahtarlar.size(); ++c)
            if (!anahtarlar[c].isEmpty())
                izgara->addWidget(kutuEkle(anahtarlar[c]), r, c + 1);
        ++r;
    }
    izgara->setColumnStretch(0, 3);
    sayfa->addWidget(kutu);
}

void TGelirVergisiBeyannamesi::sayfalariKur()
{
    // The text keys must be known before the first box is made. kutuEkle looks a key up once, when
    // it creates the box, and fixes alignment and reformatting by it; a text key added later would
    // have its content turned into an amount.
    for (const TGelirAlani &a : GelirAlanlari())
        if (a.Metin)
            fMetinler.insert(a.Anahtar);
    using S = QList<QPair<QString, QStringList>>;
    const auto satir = [](const QString &yazi, const QStringList &k) { return qMakePair(yazi, k); };

    // return, page 1
    auto *s1 = ui->sayfa1IcerikDuzen;
    {
        auto *kimlik = new QGroupBox(u"Form 1001A"_s);
        auto *f = new QGridLayout(kimlik);
        // These are labels, not boxes: they are filled from the firm's data by
        // kimlikBilgileriniDoldur, read again for the print, and do not become part of the stored
        // record. The keys in the first column must match the ones used there.
        const struct
        {
            const char *ad, *yazi;
        } alanlar[] = {{"VD", "Vergi Dairesi"},  {"VKN", "Vergi Kimlik No"}, {"TCK", "T.C. Kimlik No"},
                       {"ADI", "Adı Soyadı"},    {"DONEM", "Dönem"},         {"FAAL", "Faaliyet Kodu"},
                       {"SURE", "Faaliyet Yılı"}};
        int r = 0;
        for (const auto &a : alanlar) {
            f->addWidget(new QLabel(QString::fromUtf8(a.yazi)), r, 0);
            auto *l = new QLabel;
            l->setObjectName(u"lbl"_s + QString::fromLatin1(a.ad));
            fKimlik.insert(QString::fromLatin1(a.ad), l);
            f->addWidget(l, r++, 1);
        }
        s1->addWidget(kimlik);
    }
    // The loss column stands before the profit column here, the reverse of the appendix tables, so
    // the Z key comes first in each pair. Row 25 gives a single key and falls under the loss; row
    // 26 needs an empty key first to reach the profit.
    tabloEkle(
        s1, u"BEYAN EDİLEN GELİRLER"_s, {u"ZARAR"_s, u"KAR"_s},
        S{satir(u"17 Ticari Kazançlar"_s, {u"17Z"_s, u"17K"_s}), satir(u"18 Zirai Kazançlar"_s, {u"18Z"_s, u"18K"_s}),
          satir(u"19 Serbest Meslek Kazançları"_s, {u"19Z"_s, u"19K"_s}), satir(u"20 Ücretler"_s, {QString(), u"20"_s}),
          satir(u"21 Gayrimenkul Sermaye İratları"_s, {u"21Z"_s, u"21K"_s}),
          satir(u"22 Menkul Sermaye İratları"_s, {u"22Z"_s, u"22K"_s}),
          satir(u"23 Diğer Kazanç ve İratlar"_s, {QString(), u"23"_s}), satir(u"24 TOPLAM"_s, {u"24Z"_s, u"24K"_s}),
          satir(u"25 ZARAR"_s, {u"25"_s}), satir(u"26 KAR"_s, {QString(), u"26"_s})});
    tabloEkle(s1, u"İNDİRİMLER"_s, {u"TUTAR"_s},
              S{satir(u"27 Geçmiş Yıl Zararları"_s, {u"27"_s}), satir(u"Bireysel Emeklilik Katkı Payı"_s, {u"BEK"_s}),
                satir(u"28 Şahıs Sigorta Primleri"_s, {u"28"_s}),
                satir(u"29 Eğitim ve Sağlık Harcamaları"_s, {u"29"_s}),
                satir(u"30 Eğitim ve Sağlık Tesisleri Bağış ve Yardımları"_s, {u"30"_s}),
                satir(u"31 Gıda Bankacılığı Kapsamındaki Bağış ve Yardımlar"_s, {u"31"_s}),
                satir(u"32 Kültür ve Sanat Faaliyetleri Bağış ve Yardımları"_s, {u"32"_s}),
                satir(u"33 Sponsorluk Harcamaları"_s, {u"33"_s}), satir(u"34 Ar-Ge İndirimi"_s, {u"34"_s}),
                satir(u"35 Diğer Bağış ve İndirimler"_s, {u"35"_s}), satir(u"36 İndirimler Toplamı"_s, {u"36"_s}),
                satir(u"37 İndirimler Sonrası Kalan Tutar"_s, {u"37"_s})});
    s1->addStretch();

    // return, page 2
    auto *s2 = ui->sayfa2IcerikDuzen;
    tabloEkle(
        s2, u"VERGİ HESAPLANMASI"_s, {u"TUTAR"_s},
        S{satir(u"38 Vergiye Tabi Gelir (Matrah)"_s, {u"38"_s}), satir(u"39 Hesaplanan Gelir Vergisi"_s, {u"39"_s}),
          satir(u"Hesaplanan Vergi İndirim Tutarı (GVK Mükerrer 121)"_s, {u"VI"_s}),
          satir(u"40 Yabancı Ülkelerde Ödenen Vergiler"_s, {u"40"_s}),
          satir(u"41 Kesinti Yoluyla Ödenen Vergiler"_s, {u"41"_s}), satir(u"42 Geçici Vergiler"_s, {u"42"_s}),
          satir(u"43 Mahsup Edilecek Vergiler Toplamı"_s, {u"43"_s}),
          satir(u"44 Ödenmesi Gereken Gelir Vergisi"_s, {u"44"_s}),
          satir(u"Vergi İndiriminin Mahsubundan Sonra Kalan Tutar"_s, {u"ISK"_s}),
          satir(u"Kalan Vergi İndirimi Tutarı"_s, {u"KVI"_s}),
          satir(u"45 İadesi Gereken Gelir ve/veya Geçici Vergi"_s, {u"45"_s}),
          satir(u"46 İadesi Gereken Gelir Vergisi"_s, {u"46"_s}), satir(u"47 İadesi Gereken Geçici Vergi"_s, {u"47"_s}),
          satir(u"48 Ödenecek Damga Vergisi"_s, {u"48"_s})});
    tabloEkle(s2, u"BİLANÇO ESASINA GÖRE DEFTER TUTANLARIN PERFORMANS BİLGİLERİ"_s, {u"TUTAR"_s},
              S{satir(u"49 Net Satışlar"_s, {u"P49"_s}), satir(u"50 Satışların Maliyeti"_s, {u"P50"_s}),
                satir(u"51 Faaliyet Giderleri"_s, {u"P51"_s}), satir(u"52 Finansman Giderleri"_s, {u"P52"_s}),
                satir(u"53 Amortisman Giderleri"_s, {u"P53"_s}), satir(u"54 Yatırım İndirimi"_s, {u"P54"_s}),
                satir(u"55 Aktif Toplamı"_s, {u"P55"_s}), satir(u"56 Ödenmiş Sermaye"_s, {u"P56"_s}),
                satir(u"57 Maddi Duran Varlıklar"_s, {u"P57"_s}), satir(u"58 Mali Duran Varlıklar"_s, {u"P58"_s})});
    tabloEkle(s2, u"İŞLETME HESABI VE SERBEST MESLEK KAZANÇ DEFTERİ TUTANLARIN PERFORMANS BİLGİLERİ"_s, {u"TUTAR"_s},
              S{satir(u"59 Gayrisafi Hasılat"_s, {u"59"_s}), satir(u"60 İndirilecek Giderler"_s, {u"60"_s}),
                satir(u"61 Finansman Giderleri"_s, {u"P61"_s}), satir(u"62 Amortisman Giderleri"_s, {u"P62"_s})});
    tabloEkle(s2, u"65 TASDİK EDEN YEMİNLİ MALİ MÜŞAVİR"_s, {u"Vergi Kimlik No"_s, u"Mühür No"_s, u"Adı Soyadı"_s},
              S{satir(QString(), {u"YMMVKN"_s, u"YMMMUHUR"_s, u"YMMADI"_s})});
    s2->addStretch();

    // appendix, page 1: commercial earnings, other exemptions, the simple method
    auto *e1 = ui->ek1IcerikDuzen;
    const QStringList ortaklik = {u"Sıra"_s, u"Unvanı"_s, u"Faaliyet Kodu"_s,        u"Pay (%)"_s,
                                  u"Kar"_s,  u"Zarar"_s,  u"Kesilen Gelir Vergisi"_s};
    const auto ortaklikSatiri = [](int s, const QString &yazi) {
        const QString k = u"E%1"_s.arg(s);
        return qMakePair(
            yazi, QStringList{k + u"NO"_s, k + u"U"_s, k + u"F"_s, k + u"P"_s, k + u"K"_s, k + u"Z"_s, k + u"V"_s});
    };
    // The total and deduction rows begin with four empty keys, which brings their first box to the
    // fifth column, the profit.
    tabloEkle(e1, u"2 - TİCARİ KAZANÇLARA İLİŞKİN BİLDİRİM"_s, ortaklik,
              S{ortaklikSatiri(10, u"10"_s), ortaklikSatiri(11, u"11"_s), ortaklikSatiri(12, u"12"_s),
                satir(u"13 Toplam"_s, {{}, {}, {}, {}, u"E13K"_s, u"E13Z"_s, u"E13V"_s}),
                satir(u"14 Bağ-Kur Primi"_s, {{}, {}, {}, {}, u"E14"_s}),
                satir(u"15 Yatırım İndirimi"_s, {{}, {}, {}, {}, u"E15"_s}),
                satir(u"16 Diğer İstisna ve İndirimler"_s, {{}, {}, {}, {}, u"E16"_s}),
                satir(u"17 İndirimler Toplamı"_s, {{}, {}, {}, {}, u"E17"_s}),
                satir(u"18 Beyan Edilen Ticari Kazanç"_s, {{}, {}, {}, {}, u"E18K"_s, u"E18Z"_s})});
    tabloEkle(e1, u"3 - DİĞER İSTİSNA VE İNDİRİMLER"_s, {u"Açıklama"_s, u"Tutar"_s},
              S{satir(u"Eğitim ve öğretim işletmeleri"_s, {{}, u"T3_1"_s}), satir(u"Serbest bölge"_s, {{}, u"T3_2"_s}),
                satir(u"4325 sayılı kanun"_s, {{}, u"T3_3"_s}), satir(u"4691 sayılı kanun"_s, {u"T3_4A"_s, u"T3_4"_s}),
                satir(u"Diğer"_s, {u"T3_5A"_s, u"T3_5"_s}), satir(u"Toplam"_s, {{}, u"T3T"_s})});
    tabloEkle(e1, u"4 - BASİT USULDE TESPİT EDİLEN TİCARİ KAZANÇLAR"_s, ortaklik,
              S{ortaklikSatiri(19, u"19"_s), ortaklikSatiri(20, u"20"_s),
                satir(u"21 Toplam"_s, {{}, {}, {}, {}, u"E21K"_s, u"E21Z"_s, u"E21V"_s}),
                satir(u"22 Bağ-Kur Primi"_s, {{}, {}, {}, {}, u"E22"_s}),
                satir(u"23 Sakatlık İndirimi"_s, {{}, {}, {}, {}, u"E23"_s}),
                satir(u"24 İndirimler Toplamı"_s, {{}, {}, {}, {}, u"E24"_s}),
                satir(u"25 Beyan Edilen Kazanç"_s, {{}, {}, {}, {}, u"E25K"_s, u"E25Z"_s})});
    e1->addStretch();

    // appendix, page 2: the operating-account summary, agricultural and self-employment earnings
    auto *e2 = ui->ek2IcerikDuzen;
    // Keys are row and column: T5_1_6 is the closing stock of the first row and T5_1_F its
    // difference. Yeni fills just the first row from the books; the other three are for typing.
    S isletme;
    for (int r = 1; r <= 4; ++r) {
        QStringList k;
        for (int c = 1; c <= 6; ++c)
            k << u"T5_%1_%2"_s.arg(r).arg(c);
        k << u"T5_%1_F"_s.arg(r);
        isletme << satir(QString::number(r), k);
    }
    tabloEkle(e2, u"5 - İŞLETME HESABI ÖZETİ"_s,
              {u"(1) Dönem Başı Emtia"_s, u"(2) Alışlar"_s, u"(3) Giderler"_s, u"(4) Hasılat"_s,
               u"(5) Diğer Gelirler"_s, u"(6) Dönem Sonu Emtia"_s, u"Fark (4+5+6)-(1+2+3)"_s},
              isletme);
    tabloEkle(e2, u"6 - ZİRAİ KAZANÇLAR"_s, {u"Kar"_s, u"Zarar"_s, u"Kesilen Gelir Vergisi"_s},
              S{satir(u"26 Zirai Kazanç"_s, {u"E26K"_s, u"E26Z"_s, u"E26V"_s}),
                satir(u"27 Bağ-Kur Primi ve Yatırım İndirimi"_s, {u"E27K"_s, u"E27Z"_s, u"E27V"_s}),
                satir(u"28 Beyan Edilen Zirai Kazanç"_s, {u"E28K"_s, u"E28Z"_s, u"E28V"_s})});
    const auto smSatiri = [](int s) {
        const QString k = u"E%1"_s.arg(s);
        return qMakePair(QString::number(s),
                         QStringList{k + u"F"_s, k + u"H"_s, k + u"G"_s, k + u"K"_s, k + u"Z"_s, k + u"V"_s});
    };
    tabloEkle(e2, u"7 - SERBEST MESLEK KAZANÇLARI"_s,
              {u"Faaliyet Kodu"_s, u"Gayrisafi Hasılat"_s, u"İndirilecek Giderler"_s, u"Kar"_s, u"Zarar"_s,
               u"Kesilen Gelir Vergisi"_s},
              S{smSatiri(29), smSatiri(30),
                satir(u"31 Toplam"_s, {{}, u"E31H"_s, u"E31G"_s, u"E31K"_s, u"E31Z"_s, u"E31V"_s}),
                satir(u"32 Bağ-Kur Primi ve Sakatlık İndirimi"_s, {{}, {}, {}, u"E32K"_s, u"E32Z"_s, u"E32V"_s}),
                satir(u"33 Beyan Edilen Kazanç"_s, {{}, {}, {}, u"E33K"_s, u"E33Z"_s, u"E33V"_s})});
    e2->addStretch();

    // appendix, page 3: wages, real-estate and movable capital income
    auto *e3 = ui->ek3IcerikDuzen;
    const auto ucretSatiri = [](int s) {
        const QString k = u"E%1"_s.arg(s);
        return qMakePair(QString::number(s),
                         QStringList{k + u"U"_s, k + u"D"_s, k + u"B"_s, k + u"I"_s, k + u"M"_s, k + u"V"_s});
    };
    tabloEkle(e3, u"8 - ÜCRETLER"_s,
              {u"İşverenin Unvanı"_s, u"Dönem"_s, u"Gayrisafi Tutar"_s, u"İndirimler"_s, u"Vergiye Tabi Tutar"_s,
               u"Kesilen Gelir Vergisi"_s},
              S{ucretSatiri(34), ucretSatiri(35), ucretSatiri(36),
                satir(u"37 Toplam"_s, {{}, {}, u"E37B"_s, u"E37I"_s, u"E37M"_s, u"E37V"_s})});
    {
        auto *kutu = new QGroupBox(u"9 - GAYRİMENKUL SERMAYE İRATLARI"_s);
        auto *d = new QVBoxLayout(kutu);
        auto *git = new QPushButton(u"Gayrimenkul Sermaye İratlarını Tanımlamak İçin Buraya Tıklayın ..."_s);
        git->setObjectName(u"CerceveBaslik47"_s);
        git->setFlat(true);
        // The real-estate income is entered in a list on another page, so this button switches to
        // it. The list's totals reach the computation through TutarlariHesapla and not through
        // boxes of this section.
        connect(git, &QPushButton::clicked, this, [this] { ui->Sayfalar->setCurrentWidget(ui->gmsi); });
        d->addWidget(git);
        auto *yontem = new QHBoxLayout;
        yontem->addWidget(new QLabel(u"Gider Yöntemi"_s));
        // The combo is not in fKutular, so it has its own field in the record. Its shown text is
        // what the computation receives, what is stored, and what kaydiGoster looks up on loading;
        // changing the wording would leave stored choices unrecognised.
        EditN310 = new QComboBox;
        EditN310->setObjectName(u"EditN310"_s);
        EditN310->addItems({QString(), u"Gerçek"_s, u"Götürü"_s});
        // Connected after the items are added. Filling an empty combo moves its index from -1 to 0
        // and sends this signal, which would start a computation before the lists and rate boxes
        // exist.
        connect(EditN310, &QComboBox::currentIndexChanged, this, [this] { TutarlariHesapla(); });
        yontem->addWidget(EditN310);
        yontem->addStretch();
        d->addLayout(yontem);
        tabloEkle(d, QString(), {u"Gayrisafi İrat"_s, u"Kesilen Gelir Vergisi"_s},
                  S{satir(u"42 Geçmiş Yıllarda Tahsil Edilen"_s, {u"E42B"_s, u"E42V"_s}),
                    satir(u"43 Toplam"_s, {u"E43B"_s, u"E43V"_s}), satir(u"44 İstisna Tutarı"_s, {u"E44"_s}),
                    satir(u"45 Kalan"_s, {u"E45"_s}), satir(u"46 Meskenlere Ait Giderler"_s, {u"E46"_s}),
                    satir(u"47 Mesken Dışındaki Gayrimenkullere Ait Giderler"_s, {u"E47"_s}),
                    satir(u"48 Giderler"_s, {u"E48"_s}), satir(u"49 Safi İrat / Zarar"_s, {u"E49A"_s, u"E49B"_s})});
        e3->addWidget(kutu);
    }
    const auto menkulSatiri = [](int s) {
        const QString k = u"M%1"_s.arg(s);
        return qMakePair(QString::number(s), QStringList{k + u"U"_s, k + u"B"_s, k + u"G"_s, k + u"N"_s, k + u"V"_s});
    };
    tabloEkle(e3, u"10 - MENKUL SERMAYE İRATLARI"_s,
              {u"Ödeyen"_s, u"Gayrisafi İrat"_s, u"İndirilecek Giderler"_s, u"Safi İrat"_s, u"Kesilen Gelir Vergisi"_s},
              S{menkulSatiri(48), menkulSatiri(49), menkulSatiri(50), menkulSatiri(51), menkulSatiri(52),
                satir(u"53 Toplam"_s, {{}, u"M53B"_s, u"M53G"_s, u"M53N"_s, u"M53V"_s})});
    e3->addStretch();

    // appendix, page 4: other earnings, losses of previous years, stamp duty, the previous return, documents
    auto *e4 = ui->ek4IcerikDuzen;
    const auto digerSatiri = [](int s) {
        const QString k = u"E%1"_s.arg(s);
        return qMakePair(QString::number(s), QStringList{k + u"U"_s, k + u"B"_s, k + u"I"_s, k + u"N"_s, k + u"V"_s});
    };
    tabloEkle(e4, u"11 - DİĞER KAZANÇ VE İRATLAR"_s,
              {u"Türü"_s, u"Gayrisafi Tutar"_s, u"İstisnalar"_s, u"Safi Tutar"_s, u"Kesilen Gelir Vergisi"_s},
              S{digerSatiri(54), digerSatiri(55), digerSatiri(56), digerSatiri(57), digerSatiri(58),
                satir(u"59 Toplam"_s, {{}, u"E59B"_s, u"E59I"_s, u"E59N"_s, u"E59V"_s})});
    S zararlar;
    for (int s = 60; s <= 64; ++s)
        zararlar << satir(QString::number(s), {u"E%1Y"_s.arg(s), u"E%1"_s.arg(s)});
    zararlar << satir(u"65 Toplam"_s, {{}, u"E65"_s});
    tabloEkle(e4, u"12 - MAHSUP EDİLEMEYEN GEÇMİŞ YIL ZARARLARI"_s, {u"Yılı"_s, u"Zarar Tutarı"_s}, zararlar);
    {
        auto *kutu = new QGroupBox(u"13 - DAMGA VERGİSİ"_s);
        auto *g = new QGridLayout(kutu);
        const char *const belgeler[] = {"66 Yıllık Gelir Vergisi Beyannamesi", "67 Ayrıntılı Bilanço",
                                        "68 Ayrıntılı Gelir Tablosu", "69 İşletme Hesabı Özeti",
                                        "70 Serbest Meslek Kazanç Defteri Özeti"};
        g->addWidget(new QLabel(u"Adet"_s), 0, 1);
        g->addWidget(new QLabel(u"Birim Tutar"_s), 0, 2);
        g->addWidget(new QLabel(u"Tutar"_s), 0, 3);
        // Line i uses count box S66 + i and amount box D66 + i; for i = 2 these are S68 and D68.
        // The unit labels are appended in the same order because TutarlariHesapla fills them by
        // position from the stamp duty rates, whose boxes are DV1 to DV5.
        for (int i = 0; i < 5; ++i) {
            g->addWidget(new QLabel(QString::fromUtf8(belgeler[i])), i + 1, 0);
            g->addWidget(kutuEkle(u"S%1"_s.arg(66 + i)), i + 1, 1);
            auto *birim = new QLabel;
            birim->setObjectName(u"lblDamgaBirim%1"_s.arg(66 + i));
            birim->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fDamgaBirimleri << birim;
            g->addWidget(birim, i + 1, 2);
            g->addWidget(kutuEkle(u"D%1"_s.arg(66 + i)), i + 1, 3);
        }
        g->addWidget(new QLabel(u"71 Toplam"_s), 6, 0);
        g->addWidget(kutuEkle(u"D71"_s), 6, 3);
        e4->addWidget(kutu);
    }
    tabloEkle(
        e4, u"72 - GEÇEN YILA AİT BEYANNAME"_s, {u"Bilgi"_s},
        S{satir(u"Vergi Dairesi ve Vergi Kimlik No"_s, {u"O72V"_s}), satir(u"Verilmediyse Sebebi"_s, {u"O72S"_s})});
    S belgeler;
    // Documents 9 to 11 also get a name box, such as B9A; for the first eight the second key is
    // empty and no box appears.
    for (int b = 1; b <= 11; ++b)
        belgeler << satir(u"Belge %1"_s.arg(b), {u"B%1"_s.arg(b), b >= 9 ? u"B%1A"_s.arg(b) : QString()});
    tabloEkle(e4, u"BEYANNAMEYE EKLENEN BELGELER"_s, {u"Adet"_s, u"Belgenin Adı"_s}, belgeler);
    e4->addStretch();

    // the performance statement's figures
    const auto perf = [this](QFormLayout *f, const QString &on, const QStringList &adlar) {
        // The label key is the book letter followed by a running letter: BA to BD for the balance
        // sheet, IA and IB for the operating account, SA and SB for self-employment. Yeni and
        // PerformansHesapla build the same keys, so the order of the captions decides which figure
        // stands beside which text.
        for (int i = 0; i < adlar.size(); ++i) {
            auto *l = new QLabel;
            l->setObjectName(u"lblPerf"_s + on + QChar(u'A' + i));
            fPerformans.insert(on + QChar(u'A' + i), l);
            f->addRow(adlar[i], l);
        }
    };
    perf(ui->perfBilancoDuzen, u"B"_s,
         {u"A - Net Satışlar"_s, u"B - Satışların Maliyeti"_s, u"C - Faaliyet Giderleri"_s,
          u"D - Dönem Kârı veya Zararı"_s});
    perf(ui->perfIsletmeDuzen, u"I"_s, {u"A - Hasılat"_s, u"B - Giderler"_s});
    perf(ui->perfSerbestDuzen, u"S"_s, {u"A - Gayrisafi Hasılat"_s, u"B - İndirilecek Giderler"_s});
}

void TGelirVergisiBeyannamesi::listeleriKur()
{
    const QString tutarMesaji = u"Geçerli bir tutar giriniz."_s;
    const QString tarihMesaji = u"Geçerli bir tarih giriniz."_s;
    const auto tutar = [&](const QString &baslik) {
        return TIzgaraSutunu{baslik, TSutunTuru::Tutar, 0, {}, 0, 0, tutarMesaji, 110};
    };
    const auto metin = [](const QString &baslik, int n) {
        return TIzgaraSutunu{baslik, TSutunTuru::Metin, n, {}, 0, 0, {}, 150};
    };
    // The number column is named separately, so the first entry here is column 1 and the order
    // must follow the gm constants. Exchanging two entries without exchanging the constants would
    // read and store values under the wrong field. The months are limited to 1 to 12 and the share
    // to 1 to 100.
    GMenkuller = new TSutunluIzgara(
        ui->yer_grGMenkuller, u"grGMenkuller"_s, u"No."_s,
        {{u"Türü"_s, TSutunTuru::Liste, 15, {u"Mesken"_s, u"İşyeri"_s, u"Diğer"_s, u"Hak"_s}, 0, 0, {}, 70},
         metin(u"Bulunduğu Adres"_s, 150),
         metin(u"İl / İlçe"_s, 150),
         tutar(u"Vergi Değeri (Hisseye İsabet Eden)"_s),
         {u"İradın Elde Edildiği Süre"_s,
          TSutunTuru::Sayi,
          2,
          {},
          1,
          12,
          u"Girdiğiniz değer 1'den küçük 12'den büyük olamaz."_s,
          70},
         {u"Pay Oranı (%)"_s,
          TSutunTuru::Sayi,
          3,
          {},
          1,
          100,
          u"Girdiğiniz Değer 1'den küçük 100'den büyük olamaz."_s,
          70},
         tutar(u"Gayrisafi İrat (Hisseye İsabet Eden)"_s),
         tutar(u"Kesilen Gelir VErgisi (Hisseye İsabet Eden)"_s)});
    const auto tarihSutunu = [&](const QString &baslik) {
        return TIzgaraSutunu{baslik, TSutunTuru::Tarih, 10, {}, 0, 0, tarihMesaji, 85};
    };
    // The order follows the ks constants in the same way. The 75 and 13 of the name and number
    // columns are also the lengths to which Yeni cuts the clients it brings in.
    KesintiListesi =
        new TSutunluIzgara(ui->yer_grKesintiListesi, u"grKesintiListesi"_s, u"No."_s,
                           {metin(u"ADI SOYADI (UNVANI)"_s, 75),
                            metin(u"T.C. Vergi Kimlik No"_s, 13),
                            {u"Kesinti Türü"_s,
                             TSutunTuru::Liste,
                             6,
                             {u"TK"_s, u"BUTK"_s, u"ZK"_s, u"ÜCR"_s, u"SMK"_s, u"GMSİ"_s, u"MS"_s, u"'DKİ"_s},
                             0,
                             0,
                             {},
                             70},
                            tarihSutunu(u"Dönem (Başlangıç)"_s),
                            tarihSutunu(u"Dönem (Bitiş)"_s),
                            tutar(u"Ödenen Tutar"_s),
                            tutar(u"Vergi Tutarı"_s)});
    grGMenkuller = GMenkuller->Izgara();
    grKesintiListesi = KesintiListesi->Izgara();
    // Both lists show amounts through kutuMetni, so a cell and a box format the same value alike.
    // The list pointer is captured by value, which lets one handler serve both and still know
    // which list changed.
    for (TSutunluIzgara *l : {GMenkuller, KesintiListesi}) {
        l->SiraNo = true;
        l->TutarMetni = kutuMetni;
        l->OnDegisti = [this, l](int, int) { listeDegisti(l); };
        l->SonSatiriHazirla();
    }
}

void TGelirVergisiBeyannamesi::oranSayfasiniKur()
{
    auto *g = ui->tanimlarIzgara;
    // The rate boxes have no handler that starts a calculation. TutarlariHesapla reads them afresh
    // each time, so a changed rate takes effect at the next calculation, whether or not it has
    // been stored by then.
    const auto edit = [this](const QString &ad) {
        auto *e = new QLineEdit;
        e->setObjectName(u"oran_"_s + ad);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fOranKutulari.insert(ad, e);
        return e;
    };
    g->addWidget(new QLabel(u"Gelir Vergisi Dilimleri"_s), 0, 0);
    g->addWidget(new QLabel(u"Oran (%)"_s), 0, 3);
    // L1 to L6 take the bracket limits and R1 to R6 their rates. The first five limits are upper
    // bounds, while the sixth line is labelled as the part above.
    for (int i = 1; i <= 6; ++i) {
        g->addWidget(new QLabel(u"%1. Dilim"_s.arg(i)), i, 0);
        g->addWidget(edit(u"L%1"_s.arg(i)), i, 1);
        g->addWidget(new QLabel(i < 6 ? u"TL.'na kadar"_s : u"TL.'nın üstü"_s), i, 2);
        g->addWidget(edit(u"R%1"_s.arg(i)), i, 3);
    }
    // Kept hidden but not left out: the loaded value is put here and oranlariOku reads it back, so
    // storing the rates writes it again. Without the box there would be nowhere on the form to
    // carry it.
    auto *fon = edit(u"FON"_s);
    fon->hide();
    const char *const damgalar[] = {"Yıllık Gelir Vergisi Beyannamesi", "Ayrıntılı Bilanço", "Ayrıntılı Gelir Tablosu",
                                    "İşletme Hesabı Özeti", "Serbest Meslek Kazanç Defteri Özeti"};
    g->addWidget(new QLabel(u"Damga Vergisi (Belge Başına)"_s), 7, 0);
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(damgalar[i])), 8 + i, 0);
        g->addWidget(edit(u"DV%1"_s.arg(i + 1)), 8 + i, 1);
    }
}

Currency TGelirVergisiBeyannamesi::sutunToplami(TSutunluIzgara *liste, int sutun) const
{
    Currency t;
    for (int r = 0; r < liste->SatirSayisi(); ++r)
        t += liste->Tutar(r, sutun);
    return t;
}

void TGelirVergisiBeyannamesi::listeDegisti(TSutunluIzgara *liste)
{
    // kaydiGoster sets the lock while it fills cells one by one. Otherwise every cell would add up
    // the columns and recompute the whole return from a half-filled list.
    if (fListeKilidi)
        return;
    liste->SonSatiriHazirla();
    if (liste == GMenkuller) {
        ui->lblGmsiToplam->setText(u"Toplam Vergi Değeri: %1   Gayrisafi İrat: %2   Kesilen Gelir Vergisi: %3"_s.arg(
            kutuMetni(sutunToplami(liste, gmVergiDegeri)), kutuMetni(sutunToplami(liste, gmGayrisafi)),
            kutuMetni(sutunToplami(liste, gmVergi))));
        TutarlariHesapla();
    } else {
        ui->lblKesintiToplam->setText(u"Toplam Ödenen Tutar: %1   Vergi Tutarı: %2"_s.arg(
            kutuMetni(sutunToplami(liste, ksOdenen)), kutuMetni(sutunToplami(liste, ksVergi))));
    }
}

// Reads the grid into records and drops rows that are empty by the record's own test, so record
// positions can differ from grid rows. Months and share that are empty or no number become 0,
// which kaydiGoster shows as an empty cell again.
QList<TGmsiSatiri> TGelirVergisiBeyannamesi::gmsiSatirlari() const
{
    const TSutunluIzgara *l = GMenkuller;
    QList<TGmsiSatiri> s;
    for (int r = 0; r < l->SatirSayisi(); ++r) {
        TGmsiSatiri g;
        g.Tur = l->Hucre(r, gmTur);
        g.Adres = l->Hucre(r, gmAdres);
        g.IlIlce = l->Hucre(r, gmIlIlce);
        g.VergiDegeri = l->Tutar(r, gmVergiDegeri);
        g.Sure = l->Hucre(r, gmSure).toInt();
        g.PayOrani = l->Hucre(r, gmPay).toInt();
        g.GayriSafi = l->Tutar(r, gmGayrisafi);
        g.Vergi = l->Tutar(r, gmVergi);
        if (!g.Bos())
            s << g;
    }
    return s;
}

// Works as gmsiSatirlari does, empty rows dropped. Both Kaydet's check and the stored record take
// their rows from here, so what is checked is what is stored.
QList<TKesintiSatiri> TGelirVergisiBeyannamesi::kesintiSatirlari() const
{
    const TSutunluIzgara *l = KesintiListesi;
    QList<TKesintiSatiri> s;
    for (int r = 0; r < l->SatirSayisi(); ++r) {
        TKesintiSatiri k;
        k.AdiSoyadi = l->Hucre(r, ksAdi);
        k.VergiNo = l->Hucre(r, ksVergiNo);
        k.Tur = l->Hucre(r, ksTur);
        k.Baslangic = l->Tarih(r, ksBaslangic);
        k.Bitis = l->Tarih(r, ksBitis);
        k.Odenen = l->Tutar(r, ksOdenen);
        k.Vergi = l->Tutar(r, ksVergi);
        if (!k.Bos())
            s << k;
    }
    return s;
}

// Writes with the box's signals blocked and starts no calculation; a caller that changes input
// boxes has to call TutarlariHesapla afterwards. A zero clears the box and an unknown key is
// passed over silently.
void TGelirVergisiBeyannamesi::tutarYaz(const QString &anahtar, Currency deger)
{
    if (QLineEdit *k = fKutular.value(anahtar)) {
        const QSignalBlocker kilit(k);
        k->setText(kutuMetni(deger));
    }
}

// The result holds only amounts other than 0, so a key not found in it means 0. Text boxes are
// skipped, because a document name or tax number would otherwise be read as an amount. Computed
// boxes are included, so the results of the last calculation are stored along with the typed
// values.
TGelirKutulari TGelirVergisiBeyannamesi::kutulariOku() const
{
    TGelirKutulari k;
    for (auto i = fKutular.cbegin(); i != fKutular.cend(); ++i)
        if (!fMetinler.contains(i.key()))
            if (const Currency c = metinTutari(i.value()->text()); c != Currency())
                k.insert(i.key(), c);
    return k;
}

// Limits, rates and stamp duties are all parsed like typed amounts; rates are then turned into
// decimal numbers. An emptied box counts as 0. The boxes are used without a null check, so
// oranSayfasiniKur must have run.
TGelirOranlari TGelirVergisiBeyannamesi::oranlariOku() const
{
    TGelirOranlari o;
    for (int i = 0; i < 6; ++i) {
        o.Dilim[size_t(i)] = metinTutari(fOranKutulari.value(u"L%1"_s.arg(i + 1))->text());
        o.Oran[size_t(i)] = metinTutari(fOranKutulari.value(u"R%1"_s.arg(i + 1))->text()).Ondalik();
    }
    o.Fon = metinTutari(fOranKutulari.value(u"FON"_s)->text()).Ondalik();
    for (int i = 0; i < 5; ++i)
        o.Damga[size_t(i)] = metinTutari(fOranKutulari.value(u"DV%1"_s.arg(i + 1))->text());
    return o;
}

void TGelirVergisiBeyannamesi::oranlariGoster(const TGelirOranlari &o)
{
    // a whole rate shows as a whole number ("40"), any other with its decimals
    const auto oranMetni = [](double d) {
        const Currency c = Currency::Ondalikli(d);
        if (c == Currency())
            return QString();
        // The raw value is the amount times the scale, so a remainder of 0 means there are no
        // decimals: 40 leaves none and shows as "40", while 27.5 leaves half the scale and goes on
        // to the formatter.
        if (c.Ham() % Currency::Olcek == 0)
            return QString::number(c.Ham() / Currency::Olcek);
        // The year is fixed at 2005 instead of going through kutuMetni. For a firm year before
        // 2004 the amount format has no kuruş, and a rate such as 27.5 would lose its fraction.
        return ParaMetni(c, 2005, {true, false});
    };
    for (int i = 0; i < 6; ++i) {
        fOranKutulari.value(u"L%1"_s.arg(i + 1))->setText(kutuMetni(o.Dilim[size_t(i)]));
        fOranKutulari.value(u"R%1"_s.arg(i + 1))->setText(oranMetni(o.Oran[size_t(i)]));
    }
    fOranKutulari.value(u"FON"_s)->setText(oranMetni(o.Fon));
    for (int i = 0; i < 5; ++i)
        fOranKutulari.value(u"DV%1"_s.arg(i + 1))->setText(kutuMetni(o.Damga[size_t(i)]));
}

void TGelirVergisiBeyannamesi::TutarlariHesapla()
{
    // A call arriving while a calculation is running returns at once, so writing results cannot
    // start another round.
    if (fHesapta)
        return;
    fHesapta = true;
    TGelirHesapAyari a;
    a.Yil = Firma.Yil;
    // The division by the scale turns the stored setting into a whole step; a fraction in the
    // setting is cut off, not rounded.
    a.YuvarlamaAdimi = Firma.Beyanname.KdvYuvarla.Ham() / Currency::Olcek;
    a.GiderYontemi = EditN310->currentText();
    a.DefterTuru = fDefterTuru;
    const TGelirOranlari o = oranlariOku();
    a.Dilim = o.Dilim;
    a.Oran = o.Oran;
    a.DamgaBirim = o.Damga;
    a.GmsiGayrisafi = sutunToplami(GMenkuller, gmGayrisafi);
    a.GmsiVergi = sutunToplami(GMenkuller, gmVergi);
    for (int i = 0; i < 5; ++i)
        fDamgaBirimleri[i]->setText(kutuMetni(o.Damga[size_t(i)]) + u' ');

    // The map goes in with the typed values and comes back with the results added. Every computed
    // key is then written, also when the map does not hold it: value then gives 0 and the box is
    // cleared, so no result of an earlier calculation remains.
    TGelirKutulari k = kutulariOku();
    GelirTutarlariHesapla(k, a);
    for (const QString &h : hesaplananlar())
        tutarYaz(h, k.value(h));
    // the rounded lines 40 and 42 are shown as the computation read them
    for (const QString &s : {u"40"_s, u"42"_s})
        tutarYaz(s, k.value(s));
    PerformansHesapla();
    fHesapta = false;
}

void TGelirVergisiBeyannamesi::PerformansHesapla()
{
    const QString on = fDefterTuru == 1 ? u"I"_s : fDefterTuru == 2 ? u"S"_s : QString();
    if (on.isEmpty())
        return;
    fPerformans.value(on + u'A')->setText(kutuMetni(Tutar(u"59"_s)));
    fPerformans.value(on + u'B')->setText(kutuMetni(Tutar(u"60"_s)));
}

void TGelirVergisiBeyannamesi::kimlikBilgileriniDoldur()
{
    const TFBGenel &g = Firma.Genel;
    fKimlik.value(u"VD"_s)->setText(g.VergiDairesi);
    fKimlik.value(u"VKN"_s)->setText(g.VergiNo);
    fKimlik.value(u"TCK"_s)->setText(g.TCKimlikNo);
    // The outer trim removes the joining blank when either the name or the surname is empty.
    fKimlik.value(u"ADI"_s)->setText(
        (Firma.FirmaBilgileri[2].toString().trimmed() + u' ' + Firma.FirmaBilgileri[3].toString().trimmed()).trimmed());
    fKimlik.value(u"FAAL"_s)->setText(g.FaaliyetKodu);
    const QDate yilBasi(Firma.Yil, 1, 1), yilSonu(Firma.Yil, 12, 31);
    // A date in 1899 or earlier counts as not given, the same as an invalid one.
    const bool baslamaVar = g.IseBaslamaTarihi.isValid() && g.IseBaslamaTarihi.year() > 1899;
    const bool terkVar = g.IsiTerkTarihi.isValid() && g.IsiTerkTarihi.year() > 1899;
    // The period is the calendar year narrowed by the start and the end of the business. A start
    // on 15.03.2006 gives 15.03.2006 - 31.12.2006 for 2006 and the full year for 2007.
    const QDate bas = baslamaVar && g.IseBaslamaTarihi > yilBasi ? g.IseBaslamaTarihi : yilBasi;
    const QDate bit = terkVar && g.IsiTerkTarihi < yilSonu ? g.IsiTerkTarihi : yilSonu;
    fKimlik.value(u"DONEM"_s)->setText(tarihMetni(bas) + u" - "_s + tarihMetni(bit));
    // Counts the difference of calendar years, not full years: a start in December 2001 gives 5
    // for 2006. In the starting year, or without a start date, the label stays empty.
    const int sure = baslamaVar ? Firma.Yil - g.IseBaslamaTarihi.year() : 0;
    fKimlik.value(u"SURE"_s)->setText(sure > 0 ? QString::number(sure) : QString());
    // The previous return's office and number are offered only to a business that existed before 1
    // January or has no start date; one that began on 1 January itself gets an empty text. Yeni
    // writes the value to O72V.
    fOncekiYil = !baslamaVar || g.IseBaslamaTarihi < yilBasi ? g.VergiDairesi + u" - "_s + g.VergiNo : QString();
}

// Takes the texts from the labels and boxes as they stand on the screen, so a print also shows
// edits that have not been saved.
TCalismaBaskisi TGelirVergisiBeyannamesi::Baskisi() const
{
    TCalismaBaskisi b;
    b.Tasarim = u"Gelir Vergisi Beyannamesi.prx"_s;
    b.RaporAdi = kBaslik;
    const auto kimlik = [this](const char *ad) {
        const QLabel *l = fKimlik.value(QString::fromLatin1(ad));
        return l ? l->text() : QString();
    };
    for (const auto &[ad, deger] : {std::pair{u"Yili"_s, QString::number(Firma.Yil)},
                                    {u"VergiDairesi"_s, kimlik("VD")},
                                    {u"VergiKimlikNo"_s, kimlik("VKN")},
                                    {u"TCKimlikNo"_s, kimlik("TCK")},
                                    {u"Adi"_s, kimlik("ADI")},
                                    {u"Donemi"_s, kimlik("DONEM")},
                                    {u"FaaliyetKodu"_s, kimlik("FAAL")},
                                    {u"FaaliyetYili"_s, kimlik("SURE")},
                                    {u"DuzenleyenAdi"_s, Firma.Muhasebeci.AdiSoyadi},
                                    {u"DuzenleyenNo"_s, Firma.Muhasebeci.VergiNo},
                                    {u"Tarih"_s, QDate::currentDate().toString(u"dd.MM.yyyy"_s)}})
        b.Degisken(ad, deger);
    for (const TTabloDuzeni &t : fTablolar) {
        b.Tablo(t.Baslik, t.Sutunlar);
        for (const auto &[yazi, anahtarlar] : t.Satirlar) {
            QStringList degerler;
            // An empty key still adds an empty value. Leaving it out would move the remaining
            // values of the row one column to the left.
            for (const QString &a : anahtarlar) {
                const QLineEdit *e = a.isEmpty() ? nullptr : fKutular.value(a);
                degerler << (e ? e->text().trimmed() : QString());
            }
            b.NumaraliSatir(yazi, degerler);
        }
    }
    return b;
}

void TGelirVergisiBeyannamesi::firmaDegisti()
{
    // The worksheet is not for companies, so it closes without loading anything. This also applies
    // when the constructor makes the first call.
    if (Firma.Genel.Sirket) {
        close();
        return;
    }
    fOncekiYil.clear();
    Yukle();
}

void TGelirVergisiBeyannamesi::kaydiGoster(const TGelirKaydi &k)
{
    // Goes over the boxes and not over the record, so a box the record has no entry for is
    // emptied. Going over the record would leave the values of the previously shown firm in such
    // boxes.
    for (auto i = fKutular.cbegin(); i != fKutular.cend(); ++i) {
        const QSignalBlocker kilit(i.value());
        if (fMetinler.contains(i.key()))
            i.value()->setText(k.Metinler.value(i.key()));
        else
            i.value()->setText(kutuMetni(k.Tutarlar.value(i.key())));
    }
    {
        const QSignalBlocker kilit(EditN310);
        // A stored method that is not among the items gives -1, which is raised to 0, the empty
        // choice.
        EditN310->setCurrentIndex(std::max(0, EditN310->findText(k.GiderYontemi)));
    }
    fListeKilidi = true;
    {
        TSutunluIzgara *l = GMenkuller;
        l->Bosalt(int(k.Gmsi.size()));
        for (int r = 0; r < k.Gmsi.size(); ++r) {
            const TGmsiSatiri &g = k.Gmsi[r];
            l->HucreYaz(r, gmTur, g.Tur);
            l->HucreYaz(r, gmAdres, g.Adres);
            l->HucreYaz(r, gmIlIlce, g.IlIlce);
            l->HucreYaz(r, gmVergiDegeri, kutuMetni(g.VergiDegeri));
            l->HucreYaz(r, gmSure, g.Sure ? QString::number(g.Sure) : QString());
            l->HucreYaz(r, gmPay, g.PayOrani ? QString::number(g.PayOrani) : QString());
            l->HucreYaz(r, gmGayrisafi, kutuMetni(g.GayriSafi));
            l->HucreYaz(r, gmVergi, kutuMetni(g.Vergi));
        }
        TSutunluIzgara *kl = KesintiListesi;
        kl->Bosalt(int(k.Kesintiler.size()));
        for (int r = 0; r < k.Kesintiler.size(); ++r) {
            const TKesintiSatiri &s = k.Kesintiler[r];
            kl->HucreYaz(r, ksAdi, s.AdiSoyadi);
            kl->HucreYaz(r, ksVergiNo, s.VergiNo);
            kl->HucreYaz(r, ksTur, s.Tur);
            kl->HucreYaz(r, ksBaslangic, kl->TarihMetni(s.Baslangic));
            kl->HucreYaz(r, ksBitis, kl->TarihMetni(s.Bitis));
            kl->HucreYaz(r, ksOdenen, kutuMetni(s.Odenen));
            kl->HucreYaz(r, ksVergi, kutuMetni(s.Vergi));
        }
    }
    // The lock has to be released first, or both calls below would return at once. The real-estate
    // list comes last because its change also recomputes the return, so the results shown come
    // from the current rates and not from the stored record.
    fListeKilidi = false;
    listeDegisti(KesintiListesi);
    listeDegisti(GMenkuller);
}

// Gathers the whole screen as one record, the exact counterpart of kaydiGoster. Kaydet stores it,
// and Yeni uses it to replace one list while everything else typed is kept.
TGelirKaydi TGelirVergisiBeyannamesi::kaydiTopla() const
{
    TGelirKaydi k;
    k.Tutarlar = kutulariOku();
    for (const QString &m : fMetinler)
        if (const QLineEdit *e = fKutular.value(m))
            k.Metinler.insert(m, e->text().trimmed());
    k.GiderYontemi = EditN310->currentText();
    k.Gmsi = gmsiSatirlari();
    k.Kesintiler = kesintiSatirlari();
    return k;
}

void TGelirVergisiBeyannamesi::Yukle()
{
    const TFBModuller &m = Firma.Moduller;
    // The ledger module comes first, then self-employment, then the operating account or the
    // simple method; a firm with none of them counts as 0. A firm with both the self-employment
    // and the operating-account module therefore gets 2.
    fDefterTuru = m.Muhasebe ? 0 : m.SMeslek ? 2 : (m.Isletme || m.BasitUsul) ? 1 : 0;
    {
        const QSignalBlocker kilit(ui->PerformansVerileri);
        ui->PerformansVerileri->setCurrentIndex(fDefterTuru);
    }
    // Qt sends this signal only when the tab really changes, so a firm of the same book kind would
    // get no update. Blocking the signal above and sending it here sets the caption exactly once
    // in either case.
    ui->PerformansVerileri->currentChanged(fDefterTuru);
    // the financing and depreciation boxes of the other book kinds' table are not stored
    for (const QString &s : {u"P52"_s, u"P53"_s, u"P61"_s, u"P62"_s})
        fKutular.value(s)->setEnabled(fDefterTuru == 0 ? s.startsWith(u"P5"_s) : s.startsWith(u"P6"_s));
    // The balance sheet figures come only from Yeni, so without clearing them the previous firm's
    // figures would stay beside the new one's name.
    for (QLabel *l : fPerformans)
        l->clear();
    kimlikBilgileriniDoldur();
    try {
        // The rates go first: kaydiGoster ends with a calculation, which reads them from their
        // boxes. In the opposite order it would run with the rates of the previous year.
        oranlariGoster(GelirOranlariniOku(Firma.Yil));
        kaydiGoster(GelirKaydiniOku(Firma.GercekKod, Firma.Yil, fDefterTuru));
    } catch (const TVeritabaniHatasi &h) {
        MesajKutusuGoster(u"Beyanname okunamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    }
    TutarlariHesapla();
}

void TGelirVergisiBeyannamesi::Yeni()
{
    if (Firma.Muhasebeci.FirmaKodu.trimmed().isEmpty())
        MesajKutusuGoster(u"Muhasebeci firma kodu tanımlanmamış lütfen firma bilgilerinden firmanın muhasebeci "
                          "firmasının tanımını yapınız."_s,
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    const QDate bas(yil, 1, 1), bit(yil, 12, 31);
    // the firm row's title (field 1), else its name and surname (fields 2 and 3)
    QString unvan = Firma.FirmaBilgileri[1].toString().trimmed();
    if (unvan.isEmpty())
        unvan = (Firma.FirmaBilgileri[2].toString().trimmed() + u' ' + Firma.FirmaBilgileri[3].toString().trimmed())
                    .trimmed();
    const QString faaliyet = Firma.Genel.FaaliyetKodu.trimmed();
    const auto pozitif = [](Currency c) { return c > Currency() ? c : Currency(); };

    const TBeklemeMesaji bekleme(u"Yıllık Gelir Vergisi Beyannamesi hazırlanıyor .."_s);
    try {
        if (fDefterTuru != 2) {
            tutarYaz(u"E10NO"_s, Currency::Tamsayi(1));
            fKutular.value(u"E10U"_s)->setText(unvan.left(35));
            fKutular.value(u"E10F"_s)->setText(faaliyet.left(35));
            tutarYaz(u"E10P"_s, Currency::Tamsayi(100));
        }
        if (fDefterTuru == 0) {
            const auto gelir = GelirTablosuHesapPlaniHazirla(firma, yil, false, bas, bit);
            const auto bilanco = BilancoHesapPlaniHazirla(firma, yil, bas, bit);
            // the period profit before the tax provision (68B)
            const Currency donem = TabloDegeriBul(gelir.get(), u"68A"_s);
            // a period profit goes to the profit box, a loss to the loss box; the other keeps its value
            if (donem > Currency())
                tutarYaz(u"E10K"_s, donem);
            else if (donem < Currency())
                tutarYaz(u"E10Z"_s, -donem);
            // Each pair gives the box and the table code it is read from, the first group from the
            // balance sheet and the second from the income statement. They are written without a
            // condition, so a value of 0 clears what was typed.
            const struct
            {
                const char *kutu, *kod;
            } bilancodan[] = {{"P55", "2B"}, {"P56", "50"}, {"P57", "25"}, {"P58", "24"}},
              gelirden[] = {{"P49", "61A"}, {"P50", "62"}, {"P51", "63"}};
            for (const auto &b : bilancodan)
                tutarYaz(QString::fromLatin1(b.kutu), TabloDegeriBul(bilanco.get(), QString::fromLatin1(b.kod)));
            for (const auto &g : gelirden)
                tutarYaz(QString::fromLatin1(g.kutu), TabloDegeriBul(gelir.get(), QString::fromLatin1(g.kod)));
            // The position decides the label: the fourth code, 69, goes to BD. That figure is read
            // separately from the 68A used for the profit or loss box above.
            const char *const perf[] = {"61A", "62", "63", "69"};
            for (int i = 0; i < 4; ++i)
                fPerformans.value(u"B"_s + QChar(u'A' + i))
                    ->setText(kutuMetni(TabloDegeriBul(gelir.get(), QString::fromLatin1(perf[i]))));
        } else {
            TIsletmeOzetTutarlari o{};
            QString hata;
            if (!IsletmeHesapOzetiHazirla(firma, yil, hotMali, o, bit, bas, &hata)) {
                MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
                return;
            }
            // Each side is held at 0 from below and both boxes are written afterwards. Unlike in
            // the ledger branch, a profit here also clears the loss box left from an earlier
            // preparation.
            const Currency kar = pozitif(o[ioKar]), zarar = pozitif(o[ioZarar]);
            if (fDefterTuru == 1) {
                tutarYaz(u"E10K"_s, kar);
                tutarYaz(u"E10Z"_s, zarar);
                tutarYaz(u"T5_1_1"_s, o[ioDonemBasi]);
                // Purchases and sales are entered net of returns: purchases of 10000 with returns
                // of 500 give 9500 in the second column.
                tutarYaz(u"T5_1_2"_s, o[ioMalAlis] - o[ioMalAlisIade]);
                tutarYaz(u"T5_1_3"_s, o[ioGiderler]);
                tutarYaz(u"T5_1_4"_s, o[ioMalSatis] - o[ioMalSatisIade]);
                tutarYaz(u"T5_1_5"_s, o[ioGelirler]);
                tutarYaz(u"T5_1_6"_s, o[ioDonemSonuStok]);
            } else {
                fKutular.value(u"E29F"_s)->setText(faaliyet.left(35));
                tutarYaz(u"E29H"_s, o[ioGelirler] + o[ioMalSatis]);
                tutarYaz(u"E29G"_s, o[ioGiderler] + o[ioMalAlis]);
                tutarYaz(u"E29K"_s, kar);
                tutarYaz(u"E29Z"_s, zarar);
                // the accountant's own firm: the withholdings on its receipts, one row per paying client
                if (Firma.Muhasebeci.FirmaKodu.trimmed() == firma.trimmed())
                    tutarYaz(u"E29V"_s, o[ioGVTevkifat]);
                QList<TSMMKesintisi> kesintiler;
                SMMKesintileriniAl(firma, false, kesintiler, bas, bit);
                // The list is filled by way of a record: the screen is read, including the boxes
                // just written, the withholding rows are replaced and the whole is shown again.
                // Rows typed into that list earlier are lost; the rest of the form survives.
                TGelirKaydi k = kaydiTopla();
                k.Kesintiler.clear();
                for (const TSMMKesintisi &s : kesintiler) {
                    // Only a client with neither payment nor withholding is left out. One who paid
                    // without withholding still gets a row.
                    if (s.Tutar == Currency() && s.Stopaj == Currency())
                        continue;
                    TKesintiSatiri r;
                    r.AdiSoyadi = s.Unvani.left(75);
                    r.VergiNo = s.Vergi_TC_No.left(13);
                    r.Tur = u"SMK"_s;
                    // Each row covers the whole calendar year, because the amounts are totals per
                    // client and not single receipts.
                    r.Baslangic = bas;
                    r.Bitis = bit;
                    r.Odenen = s.Tutar;
                    r.Vergi = s.Stopaj;
                    k.Kesintiler << r;
                }
                k.Gmsi = gmsiSatirlari();
                kaydiGoster(k);
            }
        }
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Beyanname hazırlanamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    }
    // Written also after an exception has been reported above, and over anything typed there; a
    // new business gets an empty text.
    fKutular.value(u"O72V"_s)->setText(fOncekiYil);
    // The amounts above were written with signals blocked and setting a text does not count as
    // finished editing, so nothing has recomputed the return for them yet.
    TutarlariHesapla();
}

bool TGelirVergisiBeyannamesi::Kaydet()
{
    // A cell still being edited has not given its text to the list. Ending the edit first makes
    // sure the check and the record see the last entry.
    GMenkuller->DuzenlemeyiBitir();
    KesintiListesi->DuzenlemeyiBitir();
    TutarlariHesapla();
    const QList<TKesintiSatiri> kesintiler = kesintiSatirlari();
    if (const std::optional<QString> ret = KesintiKontrolu(Tutar(u"41"_s), kesintiler, Firma.Yil)) {
        MesajKutusuGoster(*ret, u"KAYIT YAPILMADI"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    try {
        GelirKaydiniYaz(firma, yil, fDefterTuru, kaydiTopla());
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :"_s + kBaslik + u"\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // the lists show what was stored: their empty rows dropped
    kaydiGoster(GelirKaydiniOku(firma, yil, fDefterTuru));
    TutarlariHesapla();

    // The declaration is produced from firm and year and not from the screen, which is why the
    // record is written first. When this step fails Kaydet returns false, although the worksheet
    // itself is already stored.
    return CalismaBeyanKaydiniYaz(firma, yil, BeyannameAnahtari(btGELIR, bdtYillik, 12, TDonemBicimi::Ay), kBaslik,
                                  [&](QIODevice *akis) { return YGVBeyan::GelirXmlOlustur(firma, yil, false, akis); });
}

bool TGelirVergisiBeyannamesi::BeyannameyiGonder()
{
    // the packet is written from the stored worksheet: what is on the screen unsaved does not travel
    QStringList mesajlar;
    try {
        // A result that is not empty means the packet was prepared. An empty one means failure,
        // and the reasons are then fetched from the error list.
        if (!GelirBeyanServisleri().BeyannamePaketiHazirlaKancasi(3, 0, Firma.GercekKod, true).isEmpty())
            return true;
        mesajlar = BeyannameHataListesi();
    } catch (const TPaketHatasi &h) {
        mesajlar << h.Mesaj;
        if (!h.Ayrinti.isEmpty())
            mesajlar << h.Ayrinti;
    }
    // Neither the error list nor an exception is certain to bring a text, so a general one stands
    // in and the user does not see an empty message box.
    if (mesajlar.isEmpty())
        mesajlar << u"Firma bilgileri yüklenemedi."_s;
    MesajKutusuGoster(mesajlar.join(u'\n'), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    return false;
}

void TGelirVergisiBeyannamesi::OranlariKaydet()
{
    try {
        // The rates are stored by year, with no firm code in the call, and Yukle reads them the
        // same way. The values come straight from the boxes, the hidden one included.
        GelirOranlariniYaz(Firma.Yil, oranlariOku());
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_BYN_GELIR_ORANLAR\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
    }
}

void GelirVergisiEkraniniKaydet()
{
    // Registers a function that creates the screen for its class, with the given owner as the
    // parent.
    FormSinifiKaydet(TGelirVergisiBeyannamesi::staticMetaObject,
                     [](QWidget *sahip) { return new TGelirVergisiBeyannamesi(sahip); });
}

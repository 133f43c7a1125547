/*
 * Runs the corporate-tax return screen: builds its pages in code, fills them from the firm's
 * record, the stored return or the ledger, recomputes, prints and saves. Boxes are registered
 * under string keys in one map, and the field list from KurumlarAlanlari uses the same keys to
 * load, collect and store values, so its keys have to exist here. A change of firm or year clears
 * the form, fills the identity boxes, loads the record and recomputes. An edited amount recomputes
 * all the lines, with the rates read again. Saving writes the row first, then the declaration with
 * its XML.
 */
#include "beyanlar/kurumlar/KurumlarVergisi.h"
#include "ui_KurumlarVergisi.h"

#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"
#include "components/izgara/SutunluIzgara.h"

#include "beyanlar/kurumlar/KazancKutusu.h"
#include "beyanlar/vergi/KVBeyan.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "database/AlanNumaralari.h"
#include "database/BeyanTurleri.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/ekran/CalismaBeyanKaydi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// the withholding list's amount columns
enum { kesBrut = 5, kesVergi = 6 };

const QString kBaslik = u"KURUMLAR VERGİSİ BEYANNAMESİ"_s;

struct TSatir
{
    // A line of the form in the page tables, where it becomes the box key, but a database field
    // number in the text tables, where the key is T plus this number.
    int No;
    const char *Baslik;
};

const TSatir kSayfa2[] = {
    {29, "Ticari Bilanço Karı"},
    {30, "Ticari Bilanço Zararı"},
    {31, "Kanunen Kabul Edilmeyen Giderler"},
    {32, "Geçmiş Yılda Ayrılan Finansman Fonu"},
    {33, "İştirak Kazançları İstisnası"},
    {34, "Yurtdışı İştirak Kazançları İstisnası"},
    {35, "Yurtdışı İştirak Hisseleri Satış Kazancı İstisnası"},
    {36, "Emisyon Primi Kazancı İstisnası"},
    {37, "Yatırım Fon ve Ortaklıkları Kazançları"},
    {38, "Taşınmaz ve İştirak Hissesi Satış Kazancı İstisnası"},
    {39, "Bankalara Borçlu Kurumların Satış Kazancı"},
    {40, "Yurtdışı Şube Kazançları"},
    {41, "Yurtdışı İnşaat, Onarma, Montaj ve Teknik Hizmet Kazançları"},
    {42, "Eğitim, Öğretim ve Rehabilitasyon Kazançları"},
    {43, "Serbest Bölge Kazançları"},
    {44, "Teknoloji Geliştirme Bölgesi Kazançları"},
    {45, "Türk Uluslararası Gemi Sicili Kazançları"},
    {46, "5811 Sayılı Kanun Kapsamındaki İstisna"},
    {47, "Diğer İndirim ve İstisnalar"},
    {48, "Kar ve İlaveler Toplamı"},
    {49, "Cari Yıl Zararı ve İndirimler Toplamı"},
    {50, "Zarar"},
    {51, "Kar"},
    {52, "Diğer Geçmiş Yıl Zararı"},
    {53, "İstisnadan Kaynaklanan Geçmiş Yıl Zararı"},
    {54, "Mahsup Edilecek Geçmiş Yıl Zararları"},
    {55, "İndirimlere Esas Tutar"},
    {56, "Risturnlar"},
    {57, "Ar-Ge İndirimi"},
    {58, "Ar-Ge İndirimi (5746)"},
    {59, "Sponsorluk Harcamaları"},
    {60, "Bağış ve Yardımlar"},
    {61, "Eğitim ve Sağlık Tesisleri"},
    {62, "Kültür ve Turizm Amaçlı Bağışlar"},
    {63, "Kamu Kanalıyla Yapılan Bağışlar"},
    {64, "Kızılay Bağışları"},
    {65, "Kültür Ajansı (2010)"},
    {66, "Diğer İndirimler"},
    {67, "İndirimler Toplamı"},
};

const TSatir kSayfa3[] = {
    {68, "Dönem Safi Kurum Kazancı"},
    {69, "Gelecek Yıla Devreden Cari Yıl Zararı"},
    {70, "Safi Kurum Kazancının Türkiye Dışında Elde Edilen Kısmı"},
    {71, "İşletmeden Çekilen Enflasyon Düzeltmesi Farkları"},
    {72, "71 Numaralı Satıra İsabet Eden Kurumlar Vergisi"},
    {73, "İndirimli Orana Tabi Matrah (32/A)"},
    {74, "İndirimli Oran (%)"},
    {75, "İndirimli Orana Göre Vergi"},
    {76, "İndirimli Orana Tabi Matrah (Geçici 4 ve 5)"},
    {77, "İndirimli Oran (%)"},
    {78, "İndirimli Orana Göre Vergi"},
    {79, "Genel Orana Tabi Matrah"},
    {80, "Kurumlar Vergisi"},
    {81, "Kurumlar Vergisi Matrahı"},
    {82, "Hesaplanan Kurumlar Vergisi"},
    {83, "Yabancı Ülkelerde Ödenen Vergiler"},
    {84, "Yıl İçinde Kesinti Yoluyla Ödenen Vergiler"},
    {85, "Geçici Vergi"},
    {86, "Mahsup Edilecek Vergiler Toplamı"},
    {87, "Ödenmesi Gereken Kurumlar Vergisi"},
    {88, "İadesi Gereken Kurumlar ve/veya Geçici Vergi"},
    {89, "İadesi Gereken Kurumlar Vergisi"},
    {90, "İadesi Gereken Geçici Vergi"},
    {91, "Aktif Toplamı"},
    {92, "Ödenmiş Sermaye"},
    {93, "Maddi Duran Varlıklar"},
    {94, "Mali Duran Varlıklar"},
    {95, "Stoklar"},
    {96, "Kısa Vadeli Alacaklar"},
    {97, "Kısa Vadeli Borçlar"},
    {98, "Uzun Vadeli Alacaklar"},
    {99, "Uzun Vadeli Borçlar"},
    {100, "Net Satışlar"},
    {101, "Satışların Maliyeti"},
    {102, "Faaliyet Giderleri"},
    {103, "Finansman Giderleri"},
    {104, "Amortisman Giderleri"},
    {105, "Olağan Dışı Gider ve Zararlar"},
    {106, "Gelecek Yıla Devreden Ar-Ge İndirimi"},
    {107, "Gelecek Yıla Devreden Ar-Ge İndirimi (5746)"},
};

// the boxes the recomputation writes, and table 7 of the preparation: shown, not typed
// "#.####": up to four places without trailing zeros, 0 as an empty text.
QString dortOndalik(Currency c)
{
    return c == Currency() ? QString() : c.OndalikMetni(4, u',', 0);
}

const QSet<QString> &hesaplananlar()
{
    static const QSet<QString> s = [] {
        QSet<QString> h{u"28"_s, u"K168"_s, u"E171"_s, u"E174"_s, u"ISK"_s, u"KVI"_s};
        for (int n : {31, 48, 49, 50, 51, 52, 53, 54, 55, 67, 68, 69,  72,  75,  78,  79,  80,  81,  82,  86,  87, 88,
                      89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 105, 108, 109, 110, 111, 112})
            h.insert(QString::number(n));
        return h;
    }();
    return s;
}

// Table 7 by statement codes: balance sheet first, then the income statement.
const struct
{
    int Satir;
    const char *Kodlar;
    // True looks the codes up in the balance sheet, false in the income statement.
    bool Bilanco;
} kTablo7[] = {{91, "2B", true},    {92, "50", true},   {93, "25", true},    {94, "24", true},  {95, "15", true},
               {96, "12 13", true}, {97, "3", true},    {98, "22 23", true}, {99, "4", true},   {100, "61A", false},
               {101, "62", false},  {102, "63", false}, {103, "66", false},  {105, "65", false}};

} // namespace

// The pages are built before firmaDegisti runs, because that call clears and fills boxes through
// the map and reaches the deduction grid. The menu and the change events are tied to the form's
// own methods, and a change of year is handled just like a change of firm.
TKurumlarVergisi::TKurumlarVergisi(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TKurumlarVergisi)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"KurumlarVergisi"_s, kBaslik);
    sayfalariKur();
    ui->Sayfalar->setCurrentIndex(0);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(u"Hazırla"_s);
    is->Hazirla->OnGerceklestir = [this] { Yeni(); };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Oranlar->OnGerceklestir = [this] { OranlariAc(); };
    is->Yazdir->OnGerceklestir = [this] { CalismaBaskisiniYazdir(this, Baskisi()); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { firmaDegisti(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { firmaDegisti(); };
    connect(ui->btnOranlar, &QPushButton::clicked, this, [this] { OranlariAc(); });
    firmaDegisti();
}

TKurumlarVergisi::~TKurumlarVergisi()
{
    delete ui;
}

Currency TKurumlarVergisi::Tutar(const QString &anahtar) const
{
    return KutuTutari(fKutular.value(anahtar));
}

// Puts the caption in the given column and the box in the next one, then registers the box under
// its key. The grid position matters later: kimlikBilgileriniDoldur finds the loss captions by row
// and Baskisi prints row by row. A key used twice would replace the first box in the map while
// both stay on the page.
QLineEdit *TKurumlarVergisi::kutuEkle(QGridLayout *izgara, int satir, int sutun, const QString &anahtar,
                                      const QString &baslik, bool metin)
{
    QLineEdit *e = KazancKutusuOlustur(metin);
    e->setObjectName(u"kutu_"_s + anahtar);
    if (hesaplananlar().contains(anahtar)) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(u"background-color: #eef2f7;"_s);
    }
    // A null caption adds no label, while an empty one adds a blank label, as for the second title
    // line.
    if (!baslik.isNull())
        izgara->addWidget(new QLabel(baslik), satir, sutun);
    izgara->addWidget(e, satir, sutun + 1);
    fKutular.insert(anahtar, e);
    // The read-only state is tested here, at creation; only amount boxes open to typing start a
    // recomputation, when editing ends and not at each key.
    if (!metin && !e->isReadOnly())
        connect(e, &QLineEdit::editingFinished, this, [this] { TutarlariHesapla(); });
    return e;
}

namespace {
// A box of the head, table 1, table 9 or line 125: shown from the firm's record, not stored.
struct TKimlikKutusu
{
    const char *Anahtar;
    const char *Baslik;
    bool Yazilir = false;
};
} // namespace

// Creates the boxes and grids of the screen and has to run once, before anything reads the maps.
// Other methods follow pointers from the map without testing them, so leaving out a key they ask
// for would be a null access. Rows are fixed by the numbers written here, and some are relied on
// elsewhere.
void TKurumlarVergisi::sayfalariKur()
{
    // page 1: the address-change markers, the workplaces, the losses of the five years
    QGridLayout *g = ui->sayfa1Izgara;
    // beside them the head and table 1 as the firm's record gives them
    const auto gosterge = [this](QGridLayout *izgara, int ilkSatir,
                                 const std::initializer_list<TKimlikKutusu> &kutular) {
        int r = ilkSatir;
        for (const TKimlikKutusu &k : kutular) {
            QLineEdit *e = kutuEkle(izgara, r++, 2, QString::fromLatin1(k.Anahtar), QString::fromUtf8(k.Baslik), true);
            e->setReadOnly(!k.Yazilir);
        }
    };
    gosterge(g, 0,
             {{"VD", "1 Vergi Dairesi"},
              {"VDIL", "2 İli / İlçesi"},
              {"VDKODU", "Vergi Dairesi Kodu"},
              {"TAM", "3 Mükellefiyet: Tam"},
              {"DAR", "Dar"},
              {"DBAS_G", "4 Dönem Başı: Gün"},
              {"DBAS_A", "Ay"},
              {"DBAS_Y", "Yıl"},
              {"DSON_G", "Dönem Sonu: Gün"},
              {"DSON_A", "Ay"},
              {"DSON_Y", "Yıl"},
              {"VKN", "5 Vergi Kimlik No"},
              {"TSN", "6 Ticaret Sicil No"},
              {"UNVAN1", "1 Unvanı"},
              {"UNVAN2", ""},
              {"HUKUKI", "2 Hukuki Yapısı"},
              {"FAALIYET", "3 Faaliyet Kodu"},
              {"EPOSTA", "7 E-Posta"},
              {"TEL_ALAN", "8 Telefon Alan Kodu"},
              {"TEL", "Telefon"},
              {"FAKS_ALAN", "Faks Alan Kodu"},
              {"FAKS", "Faks"},
              {"CEP_ALAN", "Cep Alan Kodu"},
              {"CEP", "Cep Telefonu"}});
    for (const char *k : {"VAR", "YOK"}) {
        QLineEdit *e = kutuEkle(g, k[0] == 'V' ? 0 : 1, 0, QString::fromLatin1(k),
                                k[0] == 'V' ? u"4 Adres Değişikliği: Var"_s : u"Yok"_s, true);
        e->setReadOnly(true);
        e->setMaxLength(1);
    }
    kutuEkle(g, 2, 0, u"ADRES"_s, u"5 İş Yeri Adresi"_s, true)->setReadOnly(true);
    kutuEkle(g, 3, 0, u"ULKE"_s, u"6 Ülke"_s, true)->setReadOnly(true);
    const char *const turler[] = {"Şube", "İmalat Yeri", "Çıkış Yeri", "Satış Yeri", "Ajanlık", "Sair", "TOPLAM"};
    for (int i = 0; i < 7; ++i)
        kutuEkle(g, 4 + i, 0, i < 6 ? u"SUBE%1"_s.arg(i) : u"SUBET"_s, u"17 "_s + QString::fromUtf8(turler[i]), true)
            ->setReadOnly(true);
    for (int n = 18; n <= 28; ++n)
        kutuEkle(g, 11 + n - 18, 0, QString::number(n), n == 28 ? u"28 Toplam"_s : QString::number(n));
    // table 2: the representative of a limited taxpayer
    const auto metinKutulari = [this](QGridLayout *izgara, int ilkSatir, const std::initializer_list<TSatir> &alanlar) {
        int r = ilkSatir;
        for (const TSatir &s : alanlar) {
            QLineEdit *e = kutuEkle(izgara, r++, 0, u"T%1"_s.arg(s.No), QString::fromUtf8(s.Baslik), true);
            // The field size in the database design limits the text, so an entry can't outgrow its
            // field; a size of 0 or less sets no limit.
            if (const int n = AlanNoBilgisi(VarsayilanVeriTasarimi, u"PEL_BYN_KURUMLAR"_s, s.No).Size; n > 0)
                e->setMaxLength(n);
        }
    };
    metinKutulari(g, 22,
                  {{76, "9 Soyadı / Unvanı"},
                   {77, "10 Adı"},
                   {78, "11 Vergi Dairesi"},
                   {79, "12 Vergi Kimlik No"},
                   {106, "13 Adres Değişikliği: Var"},
                   {107, "Yok"},
                   {80, "14 Mahalle / Cadde"},
                   {81, "Sokak"},
                   {108, "Kapı No"},
                   {109, "Daire No"},
                   {82, "Posta Kodu"},
                   {110, "İlçe"},
                   {111, "İl Kodu"},
                   {96, "15 E-Posta"},
                   {83, "16 Telefon Alan Kodu"},
                   {84, "Telefon"},
                   {85, "Faks Alan Kodu"},
                   {86, "Faks"},
                   {112, "Cep Alan Kodu"},
                   {113, "Cep Telefonu"}});
    // a limited taxpayer's door and flat numbers are not typed
    fKutular.value(u"T108"_s)->setReadOnly(true);
    fKutular.value(u"T109"_s)->setReadOnly(true);

    g = ui->sayfa2Izgara;
    int r = 0;
    for (const TSatir &s : kSayfa2) {
        kutuEkle(g, r, 0, QString::number(s.No), u"%1 %2"_s.arg(s.No).arg(QString::fromUtf8(s.Baslik)));
        if (s.No == 47 || s.No == 66)
            kutuEkle(g, r, 2, s.No == 47 ? u"A47"_s : u"A66"_s, u"Açıklama"_s, true)->setMaxLength(90);
        ++r;
    }
    g = ui->sayfa3Izgara;
    r = 0;
    for (const TSatir &s : kSayfa3) {
        kutuEkle(g, r++, 0, QString::number(s.No), u"%1 %2"_s.arg(s.No).arg(QString::fromUtf8(s.Baslik)));
        if (s.No == 82) {
            kutuEkle(g, r, 0, u"D"_s, u"HESAPLANAN VERGİ İNDİRİM TUTARI (HES.KURUMLAR VER. ÜZERİNDEN %5)"_s);
            auto *b = new QPushButton(u"Hesapla"_s);
            g->addWidget(b, r++, 2);
            connect(b, &QPushButton::clicked, this, [this] { VergiIndirimiHesapla(); });
        }
        if (s.No == 87) {
            kutuEkle(g, r++, 0, u"ISK"_s, u"VERGİ İNDİRİMİ MAHSUBUNDAN SONRA ÖDENMESİ GEREKEN KURUMLAR VERGİSİ"_s);
            kutuEkle(g, r++, 0, u"KVI"_s, u"KALAN VERGİ İNDİRİMİ"_s);
        }
    }
    // page 4: stamp duty, count times the year's unit amount
    g = ui->sayfa4Izgara;
    const char *const damga[] = {"Beyanname", "Ayrıntılı Bilanço", "Ayrıntılı Gelir Tablosu", "İşletme Hesabı Özeti"};
    // The count gets the key S108 to S111 and the amount the plain line number. The S prefix is
    // what TutarlariHesapla tests in order to leave the counts alone.
    for (int i = 0; i < 4; ++i) {
        const int n = 108 + i;
        kutuEkle(g, i, 0, u"S%1"_s.arg(n), u"%1 %2 (adet)"_s.arg(n).arg(QString::fromUtf8(damga[i])));
        kutuEkle(g, i, 2, QString::number(n), u"Tutar"_s);
    }
    kutuEkle(g, 4, 0, u"112"_s, u"112 Toplam"_s);
    // table 10: the certifying sworn accountant; table 11: the attached documents
    metinKutulari(g, 5,
                  {{64, "119 Vergi Kimlik No"},
                   {97, "120 T.C. Kimlik No"},
                   {65, "121 Mühür No"},
                   {130, "122 Telefon Alan Kodu"},
                   {131, "Telefon"},
                   {132, "123 Cep Alan Kodu"},
                   {133, "Cep Telefonu"},
                   {66, "124 Adı Soyadı"},
                   {98, "E-Posta"}});
    const char *const ekler[] = {"Mali Tablolar",
                                 "Kesinti Yoluyla Ödenen Vergilere İlişkin Belgeler",
                                 "Yabancı Ülkelerde Ödenen Vergilere İlişkin Belgeler",
                                 "Dar Mükellef Ortaklara Ait Liste",
                                 "Diğer Ekler",
                                 "Ek 1",
                                 "Ek 2"};
    const int ekAlanlari[] = {67, 68, 69, 70, 71, 72, 74};
    for (int i = 0; i < 7; ++i)
        kutuEkle(g, 14 + i, 0, u"B%1"_s.arg(ekAlanlari[i]), QString::fromUtf8(ekler[i]));
    // table 9, the accountant who signs, whose mobile alone is typed; line 125, the capacity and today's date
    gosterge(g, 5,
             {{"Y113", "113 Vergi Kimlik No"},
              {"Y114", "114 T.C. Kimlik No"},
              {"Y115", "115 Kaşe No"},
              {"Y116A", "116 Telefon Alan Kodu"},
              {"Y116", "Telefon"},
              {"Y116CA", "Cep Alan Kodu", true},
              {"Y116C", "Cep Telefonu", true},
              {"Y117", "117 Adı Soyadı"},
              {"Y118", "118 E-Posta"},
              {"L125M", "125 Mükellef"},
              {"L125K", "Kanuni Temsilci"},
              {"L125G", "Tarih: Gün"},
              {"L125A", "Ay"},
              {"L125Y", "Yıl"}});

    // the partners as the firm's record holds them; shown, not typed
    auto *ortakYeri = new QWidget;
    ui->sayfaEkIzgara->addWidget(ortakYeri, 0, 0);
    const auto gosterilen = [](const QString &baslik, int genislik) {
        TIzgaraSutunu s{baslik, TSutunTuru::Metin, 0, {}, 0, 0, {}, genislik};
        s.SaltOkunur = true;
        return s;
    };
    // The order of the columns has to match the cells that kimlikBilgileriniDoldur lists for a
    // partner.
    Ortaklar = new TSutunluIzgara(ortakYeri, u"grOrtaklar"_s, QString(),
                                  {gosterilen(u"Soyadı ( Unvanı )"_s, 150), gosterilen(u"Adı"_s, 100),
                                   gosterilen(u"Vergi Kimlik No."_s, 100), gosterilen(u"Hisse Oranı ( % )"_s, 80),
                                   gosterilen(u"İkametgah Adresi"_s, 200), gosterilen(u"Genel Md. / Müdür"_s, 80),
                                   gosterilen(u"Y.Kurulu Üyesi"_s, 80), gosterilen(u"Ortak"_s, 60),
                                   gosterilen(u"Kanuni Temsilci"_s, 80)});
    // ten partner blocks, as the return has
    Ortaklar->SatirSayisiniAyarla(10);
    grOrtaklar = Ortaklar->Izgara();

    auto *kesintiYeri = new QWidget;
    ui->sayfaKesIzgara->addWidget(kesintiYeri, 0, 0);
    const QString tutarMesaji = u"'%1' geçerli bir tutar değil."_s;
    // The amount columns are the fifth and sixth, which kesBrut and kesVergi name; a column put in
    // front of them would make the totals read the wrong cells.
    KesintiEki =
        new TSutunluIzgara(kesintiYeri, u"gvKesintiEki"_s, QString(),
                           {{u"Kesinti Yapanın Adı Soyadı / Unvanı"_s, TSutunTuru::Metin, 0, {}, 0, 0, {}, 220},
                            {u"T.C. Kimlik Numarası"_s, TSutunTuru::Metin, 13, {}, 0, 0, {}, 110},
                            {u"Vergi Kimlik Numarası"_s, TSutunTuru::Metin, 12, {}, 0, 0, {}, 110},
                            {u"Kesilen Vergi Dönemi"_s, TSutunTuru::Metin, 15, {}, 0, 0, {}, 120},
                            {u"Ödemenin Brüt Tutarı"_s, TSutunTuru::Tutar, 0, {}, 0, 0, tutarMesaji, 120},
                            {u"Vergi Tutarı"_s, TSutunTuru::Tutar, 0, {}, 0, 0, tutarMesaji, 120}});
    KesintiEki->OnDegisti = [this](int, int) { kesintiToplaminiYaz(); };
    KesintiEki->EnterIleSonrakiSatir = true;
    gvKesintiEki = KesintiEki->Izgara();
    lblKesintiToplami = new QLabel;
    lblKesintiToplami->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->sayfaKesIzgara->addWidget(lblKesintiToplami, 1, 0);
    // Shows the zero totals at once. It has to come after the label is created, since the method
    // writes into it.
    kesintiToplaminiYaz();

    g = ui->sayfaKkegIzgara;
    const char *const kkeg[] = {"KVK m.11 hükümlerine göre kabul edilmeyen giderler",
                                "VUK hükümlerine aykırı olarak ayrılan karşılıklar",
                                "VUK hükümlerine aykırı olarak ayrılan reeskontlar",
                                "VUK hükümlerine aykırı olarak ayrılan amortismanlar",
                                "5510 sayılı Kanun m.88 kapsamındaki kanunen kabul edilmeyen giderler",
                                "6111 sayılı Kanun (Özel Kanunlar uyarınca) yazılan kanunen kabul edilmeyen giderler",
                                "Bağış ve Yardımlar",
                                "GVK m.75 uyarınca yönetim kurulu üyelerine ödenen kar payları",
                                "KDVK m. 30/d uyarınca indirilemeyen KDV tutarı",
                                "6802 sayılı Kanun uyarınca gider yazılan ÖİV",
                                "MTV Kanunu m.14 uyarınca gider kaydedilen MTV'ler",
                                "İstisna faaliyetlerden doğan zararlar"};
    // Position decides the key: the twelve captions become K155 to K166, and the sixth, K160, is
    // the one hidden from 2017 on. A caption inserted in the middle would shift the stored fields
    // behind it.
    for (int i = 0; i < 12; ++i)
        kutuEkle(g, i, 0, u"K%1"_s.arg(155 + i), QString::fromUtf8(kkeg[i]));
    kutuEkle(g, 12, 0, u"K180"_s, u"6736 s. Kanun kapsamında oluşan KKEG"_s);
    kutuEkle(g, 13, 0, u"K168"_s, u"TOPLAM"_s);
    kutuEkle(g, 14, 0, u"K167"_s, u"Diğer"_s);
    kutuEkle(g, 14, 2, u"A167"_s, u"Açıklama"_s, true)->setMaxLength(50);
    kutuEkle(g, 15, 0, u"K182"_s, u"Diğer"_s);
    kutuEkle(g, 15, 2, u"A182"_s, u"Açıklama"_s, true)->setMaxLength(50);

    g = ui->sayfaBilgiIzgara;
    const char *const bilgi[] = {"Devreden Ar-Ge İndirimi",   "Devreden Ar-Ge İndirimi (5746)",    "Toplam",
                                 "Devreden Yatırım İndirimi", "Devreden Yatırım İndirimi (Diğer)", "Toplam"};
    for (int i = 0; i < 6; ++i)
        kutuEkle(g, i, 0, u"E%1"_s.arg(169 + i), QString::fromUtf8(bilgi[i]));
    const char *const isaretler[] = {"Kısmi Bölünme", "Tam Bölünme", "Devir", "Hisse Değişimi",
                                     "GVK 40. Madde Götürü Gider"};
    // The marks go into their own map under M175 to M179, so code that walks the map of boxes
    // doesn't meet them.
    for (int i = 0; i < 5; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(isaretler[i]));
        c->setObjectName(u"isaret_M%1"_s.arg(175 + i));
        g->addWidget(c, 6 + i, 0, 1, 2);
        fIsaretler.insert(u"M%1"_s.arg(175 + i), c);
    }
}

void TKurumlarVergisi::kesintiToplaminiYaz()
{
    // Column numbers count from 1 here. The label is only a display; the sums aren't passed on to
    // the tax lines.
    Currency brut, vergi;
    for (int r = 0; r < KesintiEki->SatirSayisi(); ++r) {
        brut += KesintiEki->Tutar(r, kesBrut);
        vergi += KesintiEki->Tutar(r, kesVergi);
    }
    lblKesintiToplami->setText(u"Ödemenin Brüt Tutarı: %1    Vergi Tutarı: %2"_s.arg(
        ParaMetni(brut, 2005, {true, true}), ParaMetni(vergi, 2005, {true, true})));
}

// Gathers the amounts as they stand in the boxes and leaves zeros out, since a missing key counts
// as 0. Text and mark fields are passed over. TutarlariHesapla computes from this map and Kaydet
// stores it, so calculated lines are included too.
TKurumlarKutulari TKurumlarVergisi::kutulariOku() const
{
    TKurumlarKutulari k;
    for (const TKurumlarAlani &a : KurumlarAlanlari())
        if (!a.Metin && !a.Isaret)
            if (const Currency c = Tutar(a.Anahtar); c != Currency())
                k[a.Anahtar] = c;
    return k;
}

// Collects the boxes, runs the calculation on the map and writes the results back. Calling it
// again without a change gives the same result, as the totals are worked out anew from their
// parts.
void TKurumlarVergisi::TutarlariHesapla()
{
    // Stops a nested call while the boxes are half written, which would compute from a mix of old
    // and new amounts.
    if (fHesapta)
        return;
    fHesapta = true;
    TKurumlarKutulari k = kutulariOku();
    TKurumlarHesapAyari a;
    a.Yil = Firma.Yil;
    try {
        // the firm's step counts only before 2004
        if (Firma.Yil < 2004)
            a.YuvarlamaAdimi = KurumlarYuvarlamaAdimi(Firma.GercekKod, Firma.Yil);
        // Read at each recomputation, so rates changed in the dialog count without reopening the
        // screen. If reading the step before this fails, the rates are left at 0 too, because both
        // reads share the one try block.
        const TKurumlarOranlari o = KurumlarOranlariniOku(Firma.Yil);
        a.Oran = o.Oran;
        for (int i = 0; i < 4; ++i)
            a.Damga[i] = o.Damga[i];
    } catch (const std::exception &) {
        // no rate record: the rate and the unit amounts count as 0
    }
    KurumlarTutarlariHesapla(k, a);
    for (const TKurumlarAlani &al : KurumlarAlanlari())
        if (!al.Metin && !al.Isaret && al.Anahtar != u"D"_s && !al.Anahtar.startsWith(u'S'))
            KutuyaYaz(fKutular.value(al.Anahtar), k.value(al.Anahtar));
    fHesapta = false;
}

void TKurumlarVergisi::VergiIndirimiHesapla()
{
    TutarlariHesapla();
    KutuyaYaz(fKutular.value(u"D"_s), KurumlarVergiIndirimi(kutulariOku()));
    TutarlariHesapla();
}

// Prints what the boxes show at the moment, saved or not. The head goes in as named variables
// taken from the firm, the pages as one table each, read straight from the layout grids, so a new
// row on a page reaches the print without a change here.
TCalismaBaskisi TKurumlarVergisi::Baskisi() const
{
    TCalismaBaskisi b;
    b.Tasarim = u"Kurumlar Vergisi Beyannamesi.prx"_s;
    b.RaporAdi = kBaslik;
    const TFBGenel &g = Firma.Genel;
    const int vd = Firma.VergiDairesi.VergiDairesiKodu;
    const int sifat = Firma.FirmaBilgileri.at(26).toInt();
    // the year, or the part of it the company worked
    const QDate yilBasi(Firma.Yil, 1, 1), yilSonu(Firma.Yil, 12, 31);
    // The later of 1 January and the start of business opens the period, and the earlier of 31
    // December and the closing date ends it. A firm that started in mid-March prints from that day
    // to 31 December. An empty date leaves the bound of the year.
    const QDate bas = TarihDoluMu(g.IseBaslamaTarihi) && g.IseBaslamaTarihi > yilBasi ? g.IseBaslamaTarihi : yilBasi;
    const QDate bit = TarihDoluMu(g.IsiTerkTarihi) && g.IsiTerkTarihi < yilSonu ? g.IsiTerkTarihi : yilSonu;
    for (const auto &[ad, deger] : {std::pair{u"Yili"_s, QString::number(Firma.Yil)},
                                    {u"Donemi"_s, bas.toString(u"dd.MM.yyyy"_s) + u" - "_s + bit.toString(u"dd.MM.yyyy"_s)},
                                    {u"VergiDairesiKodu"_s, vd > 0 ? QString::number(vd) : QString()},
                                    {u"VergiDairesi"_s, g.VergiDairesi},
                                    {u"VergiKimlikNo"_s, g.VergiNo},
                                    {u"SoyadiUnvani"_s, g.AdiSoyadiUnvani},
                                    {u"TicSicNo"_s, g.TicaretSicilNo},
                                    {u"HukukiYapi"_s, g.HukukiYapisi},
                                    {u"FaaliyetKodu"_s, g.FaaliyetKodu},
                                    {u"EPosta"_s, Firma.Iletisim.IsIletisim.ePosta},
                                    {u"DuzenleyenAdi"_s, Firma.FirmaBilgileri.at(27).toString().trimmed()},
                                    {u"Sifati"_s, sifat == 0   ? u"Mükellef"_s
                                                  : sifat == 2 ? u"Kanuni Temsilci"_s
                                                               : QString()},
                                    {u"Tarih"_s, QDate::currentDate().toString(u"dd.MM.yyyy"_s)}})
        b.Degisken(ad, deger);
    // each page's grid row by row: the row's first caption, then its boxes left to right
    const QList<QPair<QWidget *, QGridLayout *>> sayfalar = {
        {ui->sayfa1, ui->sayfa1Izgara}, {ui->sayfa2, ui->sayfa2Izgara},       {ui->sayfa3, ui->sayfa3Izgara},
        {ui->sayfa4, ui->sayfa4Izgara}, {ui->sayfaKkeg, ui->sayfaKkegIzgara}, {ui->sayfaBilgi, ui->sayfaBilgiIzgara}};
    for (const auto &[sayfa, g] : sayfalar) {
        b.Tablo(ui->Sayfalar->tabText(ui->Sayfalar->indexOf(sayfa)).trimmed().toUpper());
        for (int r = 0; r < g->rowCount(); ++r) {
            QString baslik;
            QStringList degerler;
            for (int c = 0; c < g->columnCount(); ++c) {
                const QLayoutItem *i = g->itemAtPosition(r, c);
                QWidget *w = i ? i->widget() : nullptr;
                if (const auto *l = qobject_cast<QLabel *>(w); l && baslik.isEmpty())
                    baslik = l->text();
                else if (const auto *e = qobject_cast<QLineEdit *>(w))
                    degerler << e->text().trimmed();
            }
            // A row without a box, such as one holding only a check mark, adds no line.
            if (!degerler.isEmpty())
                b.NumaraliSatir(baslik, degerler);
        }
    }
    return b;
}

// Fills the boxes that come from the firm and not from the stored return: loss captions, address
// change, head, accountant, workplaces and partners. Yukle calls it before reading the record, so
// a stored text under the same key would win. A failure is reported and the caller goes on; boxes
// filled up to then keep their values.
void TKurumlarVergisi::kimlikBilgileriniDoldur()
{
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    ui->lblYil->setText(QString::number(yil));
    ui->lblFirma->setText(
        u"%1  -  %2 V.D.  -  %3"_s.arg(Firma.Genel.AdiSoyadiUnvani, Firma.Genel.VergiDairesi, Firma.Genel.VergiNo));
    // the loss lines name their years, oldest first
    for (int i = 0; i < 10; ++i) {
        const int y = yil - 5 + i / 2;
        if (auto *l = qobject_cast<QLabel *>(ui->sayfa1Izgara->itemAtPosition(11 + i, 0)
                                                 ? ui->sayfa1Izgara->itemAtPosition(11 + i, 0)->widget()
                                                 : nullptr))
            l->setText(
                u"%1 %2%3"_s.arg(18 + i).arg(y).arg(i % 2 ? u" Yılı Diğer Zararlar"_s : u" Yılı İst.Kay.Zararlar"_s));
    }
    try {
        const bool degisti = KurumlarAdresiDegisti(firma, yil);
        // Exactly one of the two markers carries the X. Address and country stay empty unless the
        // address changed.
        fKutular.value(u"VAR"_s)->setText(degisti ? u"X"_s : QString());
        fKutular.value(u"YOK"_s)->setText(degisti ? QString() : u"X"_s);
        const TFBAdres_Is &is = Firma.Adres.IsAdresi;
        fKutular.value(u"ADRES"_s)
            ->setText(degisti ? u"%1 %2 No:%3/%4 %5 %6 / %7"_s
                                    .arg(is.Mahalle, is.CaddeSokak, is.KapiNo, is.DaireNo, is.PostaKodu, is.Ilce, is.Il)
                                    .simplified()
                              : QString());
        fKutular.value(u"ULKE"_s)->setText(degisti ? is.Ulke : QString());
        const TKurumlarKimligi k = KurumlarKimligi(firma, yil);
        const auto goster = [this](const char *anahtar, const QString &metin) {
            fKutular.value(QString::fromLatin1(anahtar))->setText(metin);
        };
        // A date goes into three boxes; an invalid one empties them all, so no part of an older
        // date is left.
        const auto gun = [&](const char *g, const char *a, const char *y, const QDate &d) {
            goster(g, d.isValid() ? d.toString(u"dd"_s) : QString());
            goster(a, d.isValid() ? d.toString(u"MM"_s) : QString());
            goster(y, d.isValid() ? d.toString(u"yyyy"_s) : QString());
        };
        goster("VD", k.VergiDairesi);
        goster("VDIL", k.VergiDairesiIlIlce);
        goster("VDKODU", k.VergiDairesiKodu);
        goster("TAM", k.Tam);
        goster("DAR", k.Dar);
        gun("DBAS_G", "DBAS_A", "DBAS_Y", k.Baslangic);
        gun("DSON_G", "DSON_A", "DSON_Y", k.Bitis);
        goster("VKN", k.VergiNo);
        goster("TSN", k.TicaretSicilNo);
        goster("UNVAN1", k.Unvan1);
        goster("UNVAN2", k.Unvan2);
        goster("HUKUKI", k.HukukiYapi);
        goster("FAALIYET", k.FaaliyetKodu);
        goster("EPOSTA", k.EPosta);
        goster("TEL_ALAN", k.TelefonAlan);
        goster("TEL", k.Telefon);
        goster("FAKS_ALAN", k.FaksAlan);
        goster("FAKS", k.Faks);
        goster("CEP_ALAN", k.CepAlan);
        goster("CEP", k.Cep);
        goster("Y113", k.SmmmVergiNo);
        goster("Y114", k.SmmmTCKimlikNo);
        goster("Y115", k.SmmmKaseNo);
        goster("Y116A", k.SmmmTelefonAlan);
        goster("Y116", k.SmmmTelefon);
        goster("Y117", k.SmmmAdi);
        goster("Y118", k.SmmmEPosta);
        goster("L125M", k.Mukellef);
        goster("L125K", k.KanuniTemsilci);
        gun("L125G", "L125A", "L125Y", QDate::currentDate());
        const std::array<int, 7> subeler = KurumlarSubeSayilari(firma, yil);
        for (int i = 0; i < 7; ++i)
            fKutular.value(i < 6 ? u"SUBE%1"_s.arg(i) : u"SUBET"_s)
                ->setText(subeler[size_t(i)] ? QString::number(subeler[size_t(i)]) : QString());
        Ortaklar->SatirSayisiniAyarla(10);
        const QList<TKurumlarOrtagi> ortaklar = KurumlarOrtaklari(firma, yil);
        // Partners beyond the grid's ten rows aren't shown.
        for (int r = 0; r < ortaklar.size() && r < Ortaklar->SatirSayisi(); ++r) {
            const TKurumlarOrtagi &o = ortaklar[r];
            const auto x = [](bool b) { return b ? u"X"_s : QString(); };
            // Listed in column order. The share goes through dortOndalik, so 33.3300 appears as
            // 33,33 and 0 as blank.
            const QString hucreler[] = {
                o.Soyadi,           o.Adi,      o.VergiNo,          dortOndalik(o.Hisse), o.Adres, x(o.Mudur),
                x(o.YonetimKurulu), x(o.Ortak), x(o.KanuniTemsilci)};
            for (int c = 0; c < 9; ++c)
                Ortaklar->HucreYaz(r, c + 1, hucreler[c]);
        }
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Firma bilgileri okunamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    }
}

// Clears boxes, marks and the deduction grid before anything is loaded, so that nothing of the
// former firm or year remains if a read fails later. It runs at the end of the constructor and at
// each change of firm or year.
void TKurumlarVergisi::firmaDegisti()
{
    for (QLineEdit *e : std::as_const(fKutular))
        e->clear();
    for (QCheckBox *c : std::as_const(fIsaretler))
        c->setChecked(false);
    KesintiEki->Bosalt();
    // a firm that is not a company never sees the worksheet
    if (!Firma.Genel.Sirket) {
        // Queued because this can run inside the constructor or an event of the frame; the close
        // happens once control is back in the event loop. Returning here keeps the stored return
        // of such a firm from being read.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    Yukle();
}

// Shows the stored return of the selected firm and year. The recomputation at the end runs even
// after a failed read, so calculated lines follow the current rates and not the stored totals.
void TKurumlarVergisi::Yukle()
{
    kimlikBilgileriniDoldur();
    try {
        const TKurumlarKaydi k = KurumlarKaydiniOku(Firma.GercekKod, Firma.Yil);
        for (const TKurumlarAlani &a : KurumlarAlanlari()) {
            if (a.Metin)
                fKutular.value(a.Anahtar)->setText(k.Metinler.value(a.Anahtar));
            else if (a.Isaret)
                fIsaretler.value(a.Anahtar)->setChecked(k.Isaretler.value(a.Anahtar));
            else
                KutuyaYaz(fKutular.value(a.Anahtar), k.Tutarlar.value(a.Anahtar));
        }
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kurumlar vergisi beyannamesi okunamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
    }
    // the 6111 line is gone from 2017 on
    if (Firma.Yil >= 2017)
        KutuyaYaz(fKutular.value(u"K160"_s), {});
    // Hiding isn't enough: a hidden box still counts in K168 and is saved, which is why it is
    // emptied first. The box is shown again when an earlier year is chosen.
    fKutular.value(u"K160"_s)->setVisible(Firma.Yil < 2017);
    TutarlariHesapla();
}

void TKurumlarVergisi::Yeni()
{
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    try {
        const auto gelir = GelirTablosuHesapPlaniHazirla(firma, yil, false, QDate(yil, 1, 1), QDate(yil, 12, 31));
        const auto bilanco = BilancoHesapPlaniHazirla(firma, yil, QDate(yil, 1, 1), QDate(yil, 12, 31));
        // the commercial profit is the one before the tax provision (68B), which the return itself works out
        const Currency sonuc = TabloDegeriBul(gelir.get(), u"68A"_s);
        KutuyaYaz(fKutular.value(u"29"_s), sonuc > Currency() ? sonuc : Currency());
        KutuyaYaz(fKutular.value(u"30"_s), sonuc < Currency() ? -sonuc : Currency());
        for (const auto &t : kTablo7) {
            Currency toplam;
            for (const QString &kod : QString::fromLatin1(t.Kodlar).split(u' '))
                toplam += TabloDegeriBul(t.Bilanco ? bilanco.get() : gelir.get(), kod);
            KutuyaYaz(fKutular.value(QString::number(t.Satir)), toplam);
        }
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kurumlar vergisi beyannamesi hazırlanamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        // Without a return here the marks and the deduction would be cleared although the figures
        // had not come in.
        return;
    }
    for (const char *k : {"D", "ISK", "KVI"})
        KutuyaYaz(fKutular.value(QString::fromLatin1(k)), {});
    for (QCheckBox *c : std::as_const(fIsaretler))
        c->setChecked(false);
    fKutular.value(u"A167"_s)->clear();
    fKutular.value(u"A182"_s)->clear();
    TutarlariHesapla();
}

// Saves in two steps: the return's own row, then the declaration record with its XML. The result
// is false if the first step fails, and otherwise whatever the second step reports; the row is not
// taken back here when the second one fails.
bool TKurumlarVergisi::Kaydet()
{
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    TKurumlarKaydi k;
    // the boxes are stored as shown
    k.Tutarlar = kutulariOku();
    for (const TKurumlarAlani &a : KurumlarAlanlari())
        if (a.Metin)
            k.Metinler[a.Anahtar] = fKutular.value(a.Anahtar)->text().trimmed();
        else if (a.Isaret)
            k.Isaretler[a.Anahtar] = fIsaretler.value(a.Anahtar)->isChecked();
    try {
        KurumlarKaydiniYaz(firma, yil, k);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_BYN_KURUMLAR\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    // The XML builder gets only the firm and the year, not the boxes, so the row has to be written
    // before it is called.
    return CalismaBeyanKaydiniYaz(
        firma, yil, BeyannameAnahtari(btKURUMLAR, bdtYillik, 12, TDonemBicimi::Ay), kBaslik,
        [&](QIODevice *akis) { return KVBeyan::KurumlarXmlOlustur(firma, yil, false, akis); });
}

// Accepting means the rates were written, so the lines are worked out again; a cancelled dialog
// leaves them alone.
void TKurumlarVergisi::OranlariAc()
{
    TKVOranlari_Sanal d(this);
    if (d.exec() == QDialog::Accepted)
        TutarlariHesapla();
}

TKVOranlari_Sanal::TKVOranlari_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"KVOranlari_Sanal"_s);
    setWindowTitle(u"KURUMLAR VERGİSİ ORANLARI"_s);
    auto *duzen = new QFormLayout(this);
    duzen->addRow(new QLabel(u"KURUMLAR VERGİ ORANLARI"_s));
    Oran = KazancKutusuOlustur(false);
    duzen->addRow(u"Kurumlar Vergisi Oranı (%) :"_s, Oran);
    duzen->addRow(new QLabel(u"DAMGA VERGİSİ TUTARLARI"_s));
    const char *const basliklar[] = {
        "Beyanname :", "Ayrıntılı Bilanço :", "Ayrıntılı Gelir Tablosu :", "İşletme Hesabı Özeti :"};
    for (int i = 0; i < 4; ++i) {
        Damga[i] = KazancKutusuOlustur(false);
        duzen->addRow(QString::fromUtf8(basliklar[i]), Damga[i]);
    }
    auto *dugmeler = new QDialogButtonBox;
    dugmeler->addButton(u"&Tamam"_s, QDialogButtonBox::AcceptRole);
    dugmeler->addButton(u"&İptal"_s, QDialogButtonBox::RejectRole);
    duzen->addRow(dugmeler);
    // The dialog is accepted only after a successful write, so that on an error it stays open with
    // the typed values.
    connect(dugmeler, &QDialogButtonBox::accepted, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    try {
        const TKurumlarOranlari o = KurumlarOranlariniOku(Firma.Yil);
        KutuyaYaz(Oran, o.Oran);
        for (int i = 0; i < 4; ++i)
            KutuyaYaz(Damga[i], o.Damga[i]);
    } catch (const std::exception &) {
        // a new row starts empty
    }
}

bool TKVOranlari_Sanal::Kaydet()
{
    TKurumlarOranlari o;
    o.Oran = KutuTutari(Oran);
    for (int i = 0; i < 4; ++i)
        o.Damga[i] = KutuTutari(Damga[i]);
    try {
        KurumlarOranlariniYaz(Firma.Yil, o);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_BYN_KURUMLAR_ORANLAR\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

// Ties the class to a factory, so the form is built with its owner when the factory is called, not
// at registration.
void KurumlarVergisiEkraniniKaydet()
{
    FormSinifiKaydet(TKurumlarVergisi::staticMetaObject, [](QWidget *sahip) { return new TKurumlarVergisi(sahip); });
}

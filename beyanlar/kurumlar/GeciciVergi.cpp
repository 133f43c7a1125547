/*
 * Runs the worksheet of the quarterly provisional tax return: numbered boxes, an invoice grid, and
 * two dialogs for the tax rates and the account codes. The boxes hold the working figures; they
 * are read into a map keyed by box number, calculated there and written back. Choosing a quarter,
 * or a change of firm or year, loads the stored record. Preparing fills the boxes from the books
 * and the earlier quarters without storing anything. Saving recalculates, writes the record and
 * then puts the return's XML into the register, in that order.
 */
#include "beyanlar/kurumlar/GeciciVergi.h"
#include "beyanlar/kurumlar/KazancKutusu.h"
#include "ui_GeciciVergi.h"

#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "components/izgara/SutunluIzgara.h"
#include "database/BeyanTurleri.h"
#include "database/Firma.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/ekran/CalismaBeyanKaydi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/MaliTablolar.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"GEÇİCİ VERGİ BEYANNAMESİ"_s;

// One line of page 1. Alan is the box number that keys fKutular, the stored amounts and the
// calculation, so it must not be renumbered to follow the printed line number in Baslik.
// Hesaplanan makes the box read-only.
struct TKutuTanimi
{
    int Alan;
    const char *Baslik;
    bool Hesaplanan;
};

// Page 1 in the order of the return.
const TKutuTanimi kSayfa1[] = {
    {2, "7 Ticari Kazanç (Kâr)", false},
    {1, "7 Ticari Kazanç (Zarar)", false},
    {5, "8 Kanunen Kabul Edilmeyen Giderler", false},
    {28, "9 Yatırım İndirimi", false},
    {34, "10 Kalan Ticari Kazanç", true},
    {6, "11 Zarar Olsa Dahi İndirilecek İstisna ve İndirimler", true},
    {4, "12 Serbest Meslek Kazancı (Kâr)", false},
    {3, "12 Serbest Meslek Kazancı (Zarar)", false},
    {7, "13 Kâr ve İlaveler Toplamı", true},
    {8, "14 Zarar ve İndirimler Toplamı", true},
    {9, "15 Zarar", true},
    {10, "16 Kâr", true},
    {11, "17 Mahsup Edilecek Geçmiş Yıl Zararları", false},
    {12, "18 İndirimlere Esas Tutar", true},
    {13, "19 Risturnlar", false},
    {15, "20 Bağış ve Yardımlar", false},
    {14, "21 Yatırım İndirimi", false},
    {29, "22 Şahıs Sigorta Primleri", false},
    {30, "23 Eğitim ve Sağlık Harcamaları", false},
    {31, "24 Ar-Ge İndirimi", false},
    {16, "25 Diğer İndirimler", false},
    {17, "26 İndirimler Toplamı", true},
    {18, "27 Dönem Zararı", true},
    {42, "28 İşletmeden Çekilen Enflasyon Düzeltmesi Farkları", false},
    {19, "29 Geçici Vergi Matrahı", true},
    {20, "30 Geçici Vergi Matrahı", true},
    {21, "31 Hesaplanan Geçici Vergi", true},
    {32, "32 4325 Sayılı Kanun Kapsamında İndirilecek Geçici Vergi", true},
    {33, "33 İndirim Sonrası Hesaplanan Geçici Vergi", true},
    {22, "34 Önceki Dönemlerde Hesaplanan Geçici Vergi", false},
    {23, "35 Ödenmesi Gereken Geçici Vergi", true},
    {24, "36 Mahsup Edilecek Tevkifat Tutarı", false},
    {25, "37 Mahsup Edilecek Geçici Vergi ve Tevkifat Tutarı Toplamı", true},
    {26, "38 Ödenecek Geçici Vergi", true},
    {27, "39 Sonraki Döneme Devreden Tevkifat Tutarı", true},
};

// The position sets the box: entry i belongs to box 43 + i, so the 13 captions cover boxes 43 to
// 55. The sixth one, on law 6111, is box 48, which Yukle() hides by that number. Inserting or
// reordering a caption would put stored amounts under the wrong heading.
const char *const kKkegBasliklari[] = {
    "KVK m.11 hükümlerine göre kabul edilmeyen giderler",
    "VUK hükümlerine ayrıkı olarak ayrılan karşılıklar",
    "VUK hükümlerine aykırı olarak ayrılan reeskontlar",
    "VUK hükümlerine aykırı olarak ayrılan amortismanlar",
    "5510 sayılı Kanun m.88 kapsamındaki kanunen kabul edilmeyen giderler",
    "6111 sayılı Kanun (Özel Kanunlar uyarınca) yazılan kanunen KKEG",
    "Bağış ve Yardımlar",
    "GVK m.75 uyarınca yönetim kurulu üyelerine ödenen kar payları",
    "KDVK Kanunu m. 30/d uyarınca indirilemeyen KDV tutarı",
    "6802 sayılı Gider Vergileri Kanunu uyarınca gider yazılan özel iletişim vergisi",
    "MTV Kanunu m.14 uyarınca gider kaydedilen MTV'ler",
    "İstisna faaliyetlerden / işlemlerden doğan zararlar",
    "Diğer",
};

// Entry i belongs to box 57 + i, so the 22 captions cover boxes 57 to 78. Both kutulariKur() and
// Baskisi() count on this order and length.
const char *const kZodiBasliklari[] = {
    "İştirak Kazançları İstisnası (KVK Mad. 5/1-a) / (KVK Mad. 12'den kaynaklanan)",
    "İştirak Kazançları İstisnası (KVK Mad. 5/1-a) / (KVK Mad. 13'ten kaynaklanan)",
    "İştirak Kazançları (KVK Mad. 5/1-a) / (Diğer)",
    "Yurtdışı İştirak Kazançları (KVK Mad. 5/1b)",
    "Tam Mük. A.Ş. Yurtdışı İştirak Hisseleri Satış Kazançları (KVK Mad. 5/1-c)",
    "Emisyon Primi Kazancı (KVK Mad. 5/1-ç)",
    "Yatırım Fon ve Ortaklığı Portföy İşletmeciliği Kazancı (KVK Mad. 5/1-d)",
    "Taşınmaz Satış Kazancı İstisnası (KVK Mad. 5/1-e)",
    "İştirak Hissesi Satış Kazancı İstisnası (KVK Mad. 5/1-e)",
    "Kurucu Senetleri, İntifa Senetleri ve Rüçhan Hakları Satış Kaz.İst. (KVK Mad. 5/1-e)",
    "Taşınmaz Satış Kazancı İstisnası (Varlık Kiralama Şirketleri) (KVK Mad 5/1-e parantez içi hüküm)",
    "Taşınmaz Satış Kazancı İstisnası (Finansal Kiralama Şirketleri) (KVK Mad 5/1-e parantez içi hüküm)",
    "Bankl. veya TMSF'ye Borçlu Dur.Olan Kurumların Taş. ve  İşt His. İle Kurulan... (KVK Mad. 5/1-f)",
    "Yurtdışı Şube Kazançları (KVK Mad. 5/1-g)",
    "Yurtdışı İnşaat Onarma, Montaj ve Teknik Hiz.Sağlanan Kazançlar (KVK Mad. 5/1-h)",
    "Eğitim ve Öğretim Kur. ile Rehabilitasyon Mrk. Kazançları (KVK Mad. 5/1-ı)",
    "Serbest Bölgelerde Elde Edilen Kazançlar",
    "Teknoloji Geliştirme Bölgelerinde Elde Edilen Kazançlar",
    "Türk Uluslararası Gemi Siciline Kayıtlı Gemilerin İşletmesinden ve Devrinden Sağlanan Kazançlar",
    "Yabancı Fon Kazançlarının Vergilendirilmesinde yönetici şirketlere ilişkin istisna (KVD Mad. 5/A/3)",
    "Sınai mülkiyet haklarında istisna (KVK Mad. 5/B)",
    "Diğer İndirimler ve İstisnalar",
};

// The invoice grid's columns after its fixed one.
enum { fsTip = 1, fsSube, fsMatbaa, fsTarih, fsBelge, fsAlici, fsTutar, fsSon };
// The record stores the position in this list and in the next one, not the text. Add new entries
// at the end, or invoices already saved change their type.
const QStringList kFaturaTipleri = {u"Kağıt Fatura"_s, u"E-Fatura"_s, u"E-Arşiv"_s};
const QStringList kMerkezSube = {u"MERKEZ"_s, u"ŞUBE"_s};
const QString kTarihBicimi = u"dd/MM/yyyy"_s;

} // namespace

// The order matters: the boxes and the grid must exist before firmaDegisti(), which enables boxes
// through their pointers and then loads into them.
TGeciciVergi::TGeciciVergi(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TGeciciVergi)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"GeciciVergi"_s, kBaslik);
    Aylar = ui->Aylar;
    Aylar->addItems({u"1. OCAK - MART"_s, u"2. OCAK - HAZİRAN"_s, u"3. OCAK - EYLÜL"_s, u"4. OCAK - ARALIK"_s});
    // A combo box selects its first item when items are added to an empty one. Going back to -1
    // makes Ceyrek() return 0, so the user has to choose a quarter. The signal is connected
    // further down, so this causes no load.
    Aylar->setCurrentIndex(-1);
    kutulariKur();
    faturaIzgarasiniKur();
    ui->Sayfalar->setCurrentIndex(0);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(u"Hazırla"_s);
    is->Hazirla->OnGerceklestir = [this] { Yeni(); };
    // Runs before the save and can refuse it by clearing onay. Kaydet() repeats the check for
    // callers that do not come through this button.
    is->Kayit->OnBasla = [this](bool &onay) {
        if (Ceyrek() == 0) {
            onay = false;
            MesajKutusuGoster(u"Dönem seçiniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        }
    };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Yazdir->OnGerceklestir = [this] { CalismaBaskisiniYazdir(this, Baskisi()); };
    // New rates change the calculated tax, so the boxes are worked out again once the dialog has
    // saved.
    is->Oranlar->OnGerceklestir = [this] {
        TGeciciVergiOrani_Sanal d(this);
        if (d.exec() == QDialog::Accepted)
            Hesapla();
    };
    // No recalculation follows here: the account codes are used only when Yeni() gathers figures
    // from the books.
    is->EntegreAyarlari->OnGerceklestir = [this] {
        TGeciciVergiHesapKodlari_Sanal d(this);
        d.exec();
    };
    // Records, rates and account codes are all read by year, so a change of year needs the same
    // reload as a change of firm.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { firmaDegisti(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { firmaDegisti(); };
    connect(Aylar, &QComboBox::currentIndexChanged, this, [this] { Yukle(); });
    firmaDegisti();
}

TGeciciVergi::~TGeciciVergi()
{
    // Frees only the generated holder of pointers; the widgets themselves are deleted by their Qt
    // parents.
    delete ui;
}

// Gives 1 to 4, or 0 while nothing is chosen, because the index is then -1. The methods that need
// a period test for 0 first.
int TGeciciVergi::Ceyrek() const
{
    return Aylar->currentIndex() + 1;
}

Currency TGeciciVergi::Tutar(int alanNo) const
{
    return KutuTutari(fKutular.value(alanNo));
}

// Puts the caption in the given column and the box in the next one, then enters the box in
// fKutular. That entry is what brings the box into loading, saving and calculating, so a new box
// needs a number of its own.
QLineEdit *TGeciciVergi::kutuEkle(QGridLayout *izgara, int satir, int sutun, int alanNo, const QString &baslik,
                                  bool metin, bool hesaplanan)
{
    QLineEdit *e = KazancKutusuOlustur(metin);
    e->setObjectName(u"alan_%1"_s.arg(alanNo));
    // A calculated box takes neither typing nor focus, so the Tab key goes on to the next box that
    // can be filled in.
    if (hesaplanan) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(u"background-color: #eef2f7;"_s);
    }
    izgara->addWidget(new QLabel(baslik), satir, sutun);
    izgara->addWidget(e, satir, sutun + 1);
    fKutular.insert(alanNo, e);
    // editingFinished comes on Enter or when the focus leaves, not when code sets the text. Boxes
    // can thus be filled by the program without starting a calculation for each one. Text boxes
    // take no part in the sums and are not connected.
    if (!metin)
        connect(e, &QLineEdit::editingFinished, this, [this] { Hesapla(); });
    return e;
}

void TGeciciVergi::kutulariKur()
{
    int r = 0;
    for (const TKutuTanimi &t : kSayfa1)
        kutuEkle(ui->izgara1, r++, 0, t.Alan, QString::fromUtf8(t.Baslik), false, t.Hesaplanan);
    // box 32 is never typed
    fKutular.value(32)->setEnabled(false);

    // activity codes and their gross earnings
    for (int i = 0; i < 4; ++i) {
        // Codes and earnings alternate: i = 0 gives boxes 79 and 80, i = 3 gives 85 and 86. The
        // odd number is the text box, the even one the amount.
        const int kod = 79 + 2 * i;
        QLineEdit *e = kutuEkle(ui->izgara2, i, 0, kod,
                                i < 3 ? u"Faaliyet Kodu (%1)"_s.arg(i + 1) : u"Diğer Faaliyet Kodu"_s, true);
        e->setMaxLength(6);
        // The last row gathers the other activities under one fixed code. kutulariTemizle() and
        // kaydiGoster() both treat box 85 specially to keep this text.
        if (i == 3) {
            e->setReadOnly(true);
            e->setText(u"999999"_s);
        }
        kutuEkle(ui->izgara2, i, 2, kod + 1, u"Brüt Kazanç"_s);
    }

    r = 0;
    for (int i = 0; i < 13; ++i)
        kutuEkle(ui->izgaraKkeg, r++, 0, 43 + i, QString::fromUtf8(kKkegBasliklari[i]));
    // The explanation goes into columns 2 and 3 of row 12, beside the "Diğer" amount in box 55.
    // Box 90 does the same for box 89 one row below.
    kutuEkle(ui->izgaraKkeg, 12, 2, 88, u"Açıklama"_s, true)->setMaxLength(50);
    kutuEkle(ui->izgaraKkeg, r++, 0, 89, u"Diğer (2)"_s);
    kutuEkle(ui->izgaraKkeg, 13, 2, 90, u"Açıklama"_s, true)->setMaxLength(50);
    kutuEkle(ui->izgaraKkeg, r++, 0, 87, u"6736 s. kanun kapsamında oluşan KKEG"_s);
    // Box 56 is the total of the page; Hesapla() writes it, so it is disabled as well as
    // read-only.
    kutuEkle(ui->izgaraKkeg, r++, 0, 56, u"TOPLAM"_s, false, true)->setEnabled(false);

    for (int i = 0; i < 22; ++i)
        kutuEkle(ui->izgaraKurum, i, 0, 57 + i, QString::fromUtf8(kZodiBasliklari[i]));
    ui->izgaraDiger->addWidget(new QLabel(u"KAR"_s), 0, 1);
    ui->izgaraDiger->addWidget(new QLabel(u"ZARAR"_s), 0, 3);
    const char *const diger[] = {"Eğitim ve Öğretim İşletmelerinde Kazanç İstisnası",
                                 "Serbest Bölgelerden Elde Edilen Kazanç İstisnası",
                                 "4691 Sayılı Kanun Kapsamındaki İstisnalar"};
    // Each exemption has a pair of boxes, profit then loss: 35 and 36, 37 and 38, 39 and 40. The
    // loss box needs no caption because the column heading in row 0 names it.
    for (int i = 0; i < 3; ++i) {
        kutuEkle(ui->izgaraDiger, i + 1, 0, 35 + 2 * i, QString::fromUtf8(diger[i]));
        kutuEkle(ui->izgaraDiger, i + 1, 2, 36 + 2 * i, QString());
    }
}

void TGeciciVergi::faturaIzgarasiniKur()
{
    const QString tarihMesaji = u"'%1' geçerli bir tarih değil."_s;
    const QString tutarMesaji = u"'%1' geçerli bir tutar değil."_s;
    // The columns must stay in the order of the fs constants, which start at 1 because column 0 is
    // the grid's fixed one. The lengths 11 and 20 are the same as the cuts made in faturalar().
    Faturalar = new TSutunluIzgara(ui->yer_grFaturalar, u"grFaturalar"_s, QString(),
                                   {{u"Fatura Tipi"_s, TSutunTuru::Liste, 0, kFaturaTipleri, 0, 0, {}, 90},
                                    {u"Merkez/Şube"_s, TSutunTuru::Liste, 0, kMerkezSube, 0, 0, {}, 80},
                                    {u"Matbaa TC.K./V.no."_s, TSutunTuru::Metin, 11, {}, 0, 0, {}, 110},
                                    {u"Fatura Tarihi"_s, TSutunTuru::Tarih, 0, {}, 0, 0, tarihMesaji, 85},
                                    {u"Seri-Sıra No."_s, TSutunTuru::Metin, 20, {}, 0, 0, {}, 100},
                                    {u"Alıcı T.C.K./V.No."_s, TSutunTuru::Metin, 11, {}, 0, 0, {}, 110},
                                    {u"KDV Dahil Tutar"_s, TSutunTuru::Tutar, 0, {}, 0, 0, tutarMesaji, 110}});
    Faturalar->TarihBicimi = kTarihBicimi;
    grFaturalar = Faturalar->Izgara();
}

void TGeciciVergi::tutarYaz(int alanNo, Currency c)
{
    KutuyaYaz(fKutular.value(alanNo), c);
}

// Zero amounts are left out, so a missing key means zero and readers use value(), which gives zero
// for it. Text boxes are skipped. Hidden and disabled boxes are read like the others.
TGeciciKutulari TGeciciVergi::kutulariOku() const
{
    TGeciciKutulari k;
    for (auto i = fKutular.cbegin(); i != fKutular.cend(); ++i)
        if (!GeciciMetinAlani(i.key()))
            if (const Currency c = Tutar(i.key()); c != Currency())
                k[i.key()] = c;
    return k;
}

// Reads the boxes into a map, lets GeciciVergiHesapla() work on the map and writes the results
// back. Without a quarter it does nothing, since the rate depends on it.
void TGeciciVergi::Hesapla()
{
    const int q = Ceyrek();
    // fHesapta stops a second calculation from starting while this one is still writing its
    // results into the boxes.
    if (q == 0 || fHesapta)
        return;
    fHesapta = true;
    TGeciciKutulari k = kutulariOku();
    TGeciciHesapAyari a{Firma.Yil, q, Kurum, {}};
    try {
        a.Oran = GeciciOrani(GeciciOranlariniOku(Firma.Yil), q, Kurum);
    } catch (const std::exception &) {
        // no rate: the tax is 0, as for a year without a rate row
    }
    GeciciVergiHesapla(k, a);
    // Some boxes that can be typed into, such as 5, 22 and 24, are written back too, because the
    // calculation may have changed them. Any other box keeps what the user typed, even if the map
    // now differs.
    for (int alan : {56, 5, 34, 6, 7, 8, 9, 10, 12, 17, 18, 19, 20, 21, 33, 22, 23, 24, 25, 26, 27})
        tutarYaz(alan, k.value(alan));
    fHesapta = false;
}

void TGeciciVergi::kutulariTemizle()
{
    // boxes 7-39, the exemption fields and the activity codes; the disallowed-expense and corporate lines stay
    for (int alan = 1; alan <= 42; ++alan)
        tutarYaz(alan, {});
    // Covers codes and earnings alike. Box 85 is passed over because its fixed code has to survive
    // the clearing.
    for (int alan = 79; alan <= 86; ++alan)
        if (QLineEdit *e = fKutular.value(alan); e && alan != 85)
            e->clear();
}

QList<TGeciciFatura> TGeciciVergi::faturalar() const
{
    QList<TGeciciFatura> l;
    // the empty row to type into is no invoice
    for (int r : Faturalar->DoluSatirlar()) {
        TGeciciFatura f;
        // indexOf() gives -1 for an empty or unknown text, and max() turns that into 0. A row
        // without a chosen type is therefore stored as "Kağıt Fatura", and one without a place as
        // "MERKEZ".
        f.FaturaTipi = std::max<int>(0, kFaturaTipleri.indexOf(Faturalar->Hucre(r, fsTip)));
        f.MerkezSube = std::max<int>(0, kMerkezSube.indexOf(Faturalar->Hucre(r, fsSube)));
        f.MatbaaNo = Faturalar->Hucre(r, fsMatbaa).left(11);
        f.Tarih = Faturalar->Tarih(r, fsTarih);
        f.BelgeNo = Faturalar->Hucre(r, fsBelge).left(20);
        f.AliciNo = Faturalar->Hucre(r, fsAlici).left(11);
        f.Tutar = Faturalar->Tutar(r, fsTutar);
        l << f;
    }
    return l;
}

// Gathers what GeciciKaydiniYaz() stores: the amounts that are not zero, the texts and the
// invoices. It does not calculate, so Kaydet() calls Hesapla() before it.
TGeciciKaydi TGeciciVergi::kaydiTopla() const
{
    TGeciciKaydi k;
    k.Tutarlar = kutulariOku();
    for (int alan : kGeciciMetinAlanlari)
        if (const QLineEdit *e = fKutular.value(alan))
            k.Metinler[alan] = e->text().trimmed();
    // A cell still being typed in has not reached the grid yet; ending the edit first keeps that
    // last entry in the record.
    Faturalar->DuzenlemeyiBitir();
    k.Faturalar = faturalar();
    return k;
}

// Goes over every box, not over the record's entries, so a box without a stored amount is emptied
// instead of keeping the figure of the period shown before.
void TGeciciVergi::kaydiGoster(const TGeciciKaydi &k)
{
    for (auto i = fKutular.cbegin(); i != fKutular.cend(); ++i) {
        if (GeciciMetinAlani(i.key())) {
            const QString m = k.Metinler.value(i.key());
            // A record without this text, as for a period never saved, still shows the fixed code.
            i.value()->setText(i.key() == 85 && m.isEmpty() ? u"999999"_s : m);
        } else
            tutarYaz(i.key(), k.Tutarlar.value(i.key()));
    }
    Faturalar->Bosalt(int(k.Faturalar.size()));
    for (int r = 0; r < k.Faturalar.size(); ++r) {
        const TGeciciFatura &f = k.Faturalar[r];
        // The order is that of the fs constants; c - fsTip turns column 1 into element 0. A type
        // index outside its list gives an empty cell, and a zero amount is shown as blank.
        const QString hucreler[] = {kFaturaTipleri.value(f.FaturaTipi),
                                    kMerkezSube.value(f.MerkezSube),
                                    f.MatbaaNo,
                                    Faturalar->TarihMetni(f.Tarih),
                                    f.BelgeNo,
                                    f.AliciNo,
                                    f.Tutar == Currency() ? QString() : ParaMetni(f.Tutar, 2005, {true, true})};
        for (int c = fsTip; c < fsSon; ++c)
            Faturalar->HucreYaz(r, c, hucreler[c - fsTip]);
    }
}

// Prints the text the boxes show at the moment, saved or not. The captions and box numbers are the
// same ones the screen is built from.
TCalismaBaskisi TGeciciVergi::Baskisi() const
{
    const auto kutu = [this](int alan) {
        const QLineEdit *e = fKutular.value(alan);
        return e ? e->text().trimmed() : QString();
    };
    TCalismaBaskisi b;
    b.Tasarim = u"Gecici Vergi Beyannamesi.prx"_s;
    b.RaporAdi = kBaslik;
    const TFBGenel &g = Firma.Genel;
    const int vd = Firma.VergiDairesi.VergiDairesiKodu;
    // A company's full title goes into the surname field and its first name stays empty; a
    // person's name is split over the two.
    const QString soyadi = g.Sirket ? g.AdiSoyadiUnvani : g.Soyadi;
    for (const auto &[ad, deger] :
         {std::pair{u"Yili"_s, QString::number(Firma.Yil)},
          {u"Donemi"_s, Aylar->currentText()},
          {u"VergiDairesiKodu"_s, vd > 0 ? QString::number(vd) : QString()},
          {u"VergiDairesi"_s, g.VergiDairesi},
          {u"VergiKimlikNo"_s, g.VergiNo},
          {u"MukellefTuru"_s, Kurum ? u"Kurumlar Vergisi Mükellefi"_s : u"Gelir Vergisi Mükellefi"_s},
          {u"SoyadiUnvani"_s, soyadi},
          {u"Adi"_s, g.Sirket ? QString() : g.Adi},
          {u"FaaliyetKodu"_s, kutu(79)},
          {u"Telefon"_s,
           (Firma.Iletisim.IsIletisim.Telefon1.Alan + u' ' + Firma.Iletisim.IsIletisim.Telefon1.No).trimmed()},
          {u"DuzenleyenAdi"_s, Firma.Muhasebeci.AdiSoyadi},
          {u"DuzenleyenNo"_s, Firma.Muhasebeci.VergiNo},
          {u"Tarih"_s, QDate::currentDate().toString(u"dd.MM.yyyy"_s)}})
        b.Degisken(ad, deger);

    // a profit and its loss share one line of the form, in two columns
    b.Tablo(u"MATRAHIN TESPİTİ"_s, {u"ZARAR"_s, u"KAR / TUTAR"_s});
    for (const TKutuTanimi &t : kSayfa1) {
        // The loss boxes 1 and 3 get no line of their own; they are printed in the left column
        // beside their profits in boxes 2 and 4.
        if (t.Alan == 1 || t.Alan == 3)
            continue;
        // The shared line carries both results, so "7 Ticari Kazanç (Kâr)" becomes "7 Ticari
        // Kazanç", with box 1 and then box 2 after it.
        const QString baslik = QString::fromUtf8(t.Baslik).remove(u" (Kâr)"_s);
        if (t.Alan == 2 || t.Alan == 4)
            b.NumaraliSatir(baslik, {kutu(t.Alan - 1), kutu(t.Alan)});
        else
            b.NumaraliSatir(baslik, {QString(), kutu(t.Alan)});
    }
    b.Tablo(u"FAALİYET KODLARI VE BRÜT KAZANÇLAR"_s, {u"FAALİYET KODU"_s, u"BRÜT KAZANÇ"_s});
    for (int i = 0; i < 4; ++i)
        b.Satir(QString(), i < 3 ? u"Faaliyet Kodu (%1)"_s.arg(i + 1) : u"Diğer Faaliyet Kodu"_s,
                {kutu(79 + 2 * i), kutu(80 + 2 * i)});
    // A corporation gets its disallowed expenses and its own exemption list; any other taxpayer
    // gets the three exemptions with profit and loss.
    if (Kurum) {
        b.Tablo(u"KANUNEN KABUL EDİLMEYEN GİDERLER"_s, {u"TUTAR"_s, u"AÇIKLAMA"_s});
        for (int i = 0; i < 13; ++i)
            b.Satir(QString(), QString::fromUtf8(kKkegBasliklari[i]), {kutu(43 + i), i == 12 ? kutu(88) : QString()});
        b.Satir(QString(), u"Diğer (2)"_s, {kutu(89), kutu(90)});
        b.Satir(QString(), u"6736 s. kanun kapsamında oluşan KKEG"_s, {kutu(87)});
        b.Satir(QString(), u"TOPLAM"_s, {kutu(56)});
        b.Tablo(u"ZARAR OLSA DAHİ İNDİRİLECEK İSTİSNA VE İNDİRİMLER"_s, {u"TUTAR"_s});
        for (int i = 0; i < 22; ++i)
            b.Satir(QString(), QString::fromUtf8(kZodiBasliklari[i]), {kutu(57 + i)});
    } else {
        b.Tablo(u"ZARAR OLSA DAHİ İNDİRİLECEK İSTİSNA VE İNDİRİMLER"_s, {u"KAR"_s, u"ZARAR"_s});
        const char *const diger[] = {"Eğitim ve Öğretim İşletmelerinde Kazanç İstisnası",
                                     "Serbest Bölgelerden Elde Edilen Kazanç İstisnası",
                                     "4691 Sayılı Kanun Kapsamındaki İstisnalar"};
        for (int i = 0; i < 3; ++i)
            b.Satir(QString(), QString::fromUtf8(diger[i]), {kutu(35 + 2 * i), kutu(36 + 2 * i)});
    }
    return b;
}

void TGeciciVergi::firmaDegisti()
{
    // Set first because the visibility rules below, the calculation and the printout all go by it.
    Kurum = Firma.Genel.Sirket;
    ui->lblFirma->setText(
        u"%1  -  %2 V.D.  -  %3"_s.arg(Firma.Genel.AdiSoyadiUnvani, Firma.Genel.VergiDairesi, Firma.Genel.VergiNo));
    // the disallowed-expense page is a corporation's from 2014 on; each taxpayer sees its own exemption group
    ui->Sayfalar->setTabVisible(ui->Sayfalar->indexOf(ui->sayfaKkeg), Kurum && Firma.Yil > 2013);
    ui->grpKurum->setVisible(Kurum);
    ui->grpDiger->setVisible(!Kurum);
    // Boxes 13, 14, 33 and 42 are open only to a corporation, boxes 28, 29 and 30 only to other
    // taxpayers. Both lists are set on each change, so nothing is left over from the previous
    // firm.
    for (int alan : {13, 14, 33, 42})
        fKutular.value(alan)->setEnabled(Kurum);
    for (int alan : {28, 29, 30})
        fKutular.value(alan)->setEnabled(!Kurum);
    // Comes last: the chosen quarter stays as it is, and its record is now read for the new firm
    // or year.
    Yukle();
}

// Clears first, so that a failed read does not leave the figures of the previous period in the
// main boxes. With no quarter chosen it stops after the clearing.
void TGeciciVergi::Yukle()
{
    const int q = Ceyrek();
    kutulariTemizle();
    Faturalar->Bosalt();
    // the 6111 line is gone from the second quarter of 2018 on
    const bool kkeg6111 = Firma.Yil < 2018 || (Firma.Yil == 2018 && q <= 1);
    if (q == 0)
        return;
    try {
        kaydiGoster(GeciciKaydiniOku(Firma.GercekKod, Firma.Yil, q));
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Geçici vergi beyannamesi okunamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
    }
    // kutulariOku() also reads hidden boxes, so an amount stored in box 48 would still enter the
    // calculation and the next save. It is emptied here before the box is hidden.
    if (!kkeg6111)
        tutarYaz(48, {});
    fKutular.value(48)->setVisible(kkeg6111);
}

// Collects the input figures in k, writes them into the boxes and leaves the rest to Hesapla().
// The invoices, the disallowed-expense lines and the corporate exemption lines stay as they are.
// Nothing is stored until Kaydet().
void TGeciciVergi::Yeni()
{
    const int q = Ceyrek();
    if (q == 0)
        return;
    kutulariTemizle();
    const int yil = Firma.Yil;
    const QDate yilBasi(yil, 1, 1);
    // For q = 2 the quarter starts in month 3 * 2 - 2 = 4. The end is 1 June plus a month less a
    // day, 30 June, which gives the right last day for months of any length.
    const QDate donemBasi(yil, 3 * q - 2, 1);
    const QDate donemSonu = QDate(yil, 3 * q, 1).addMonths(1).addDays(-1);
    const QString firma = Firma.GercekKod;
    const bool eski = GeciciEskiLiraDonemi(yil, q);
    // Applied to the amounts of the operating book only; outside the old lira periods it returns
    // them unchanged.
    const auto eskiLira = [eski](Currency c) { return eski ? EskiLiradanYeniye(c) : c; };
    TGeciciKutulari k;
    // The rate is left unset here. Hesapla() reads it at the end, when the tax itself is worked
    // out.
    const TGeciciHesapAyari a{yil, q, Kurum, {}};
    try {
        const TGeciciHesapKodlari kodlar = GeciciHesapKodlariniOku(firma, yil);
        // With the accounting module the result comes from the income statement and the account
        // balances; otherwise it comes from the summary of the operating book.
        if (Firma.Moduller.Muhasebe) {
            const auto gelir = GelirTablosuHesapPlaniHazirla(firma, yil, false, yilBasi, donemSonu);
            // the profit before the tax provision (68B)
            const Currency sonuc = TabloDegeriBul(gelir.get(), u"68A"_s);
            fKutular.value(79)->setText(Firma.Genel.FaaliyetKodu.left(6));
            // Written straight into its box, not into k, because the closing loop copies only a
            // few boxes from k.
            tutarYaz(80, TabloDegeriBul(gelir.get(), u"60"_s));
            // account totals of the year so far, the withholding of the quarter alone
            const auto toplamlar = [&](const QDate &bas, const QString *kodlar, int adet, bool borcOnly) {
                TMuhStdHesapPlaniSecenekleri s;
                s.fAlanlar = mhaBakiyeler;
                s.fFirmaKodu = firma;
                s.fYil = yil;
                s.fBaslangicTarihi = bas;
                s.fBitisTarihi = donemSonu;
                TMuhasebeHesapPlani plan(s);
                plan.Hazirla(mhaBakiyeler);
                Currency t;
                // Empty codes and codes missing from the plan add nothing. With borcOnly the debit
                // total counts, otherwise debit less credit: debit 500 and credit 200 give 500 or
                // 300.
                for (int i = 0; i < adet; ++i)
                    if (!kodlar[i].isEmpty())
                        if (const TMuhasebeHesapKodu *h = plan.HesapBul(kodlar[i]))
                            t += borcOnly ? h->fBorc : h->fBorc - h->fAlacak;
                return t;
            };
            // Disallowed expenses and past losses run from 1 January, while the withholding starts
            // at donemBasi. In the third quarter that means July to September only.
            GeciciDefterSonucunuYaz(k, sonuc, toplamlar(yilBasi, kodlar.Kkeg, 5, true),
                                    toplamlar(yilBasi, kodlar.GecmisZarar, 5, false),
                                    toplamlar(donemBasi, kodlar.Tevkifat, 2, false));
        } else {
            TIsletmeOzetTutarlari kum{}, ceyrek{};
            QString hata;
            // Two summaries with the same end date: kum from 1 January for profit, loss and
            // income, ceyrek from the start of the quarter for the withholding. If either fails,
            // the message is shown and the boxes stay cleared.
            if (!IsletmeHesapOzetiHazirla(firma, yil, hotMali, kum, donemSonu, yilBasi, &hata) ||
                !IsletmeHesapOzetiHazirla(firma, yil, hotMali, ceyrek, donemSonu, donemBasi, &hata)) {
                MesajKutusuGoster(hata, kBaslik, mrDikkat1, Dugmeler({dgTamam}));
                return;
            }
            fKutular.value(79)->setText(Firma.Genel.FaaliyetKodu.left(6));
            tutarYaz(80, eskiLira(kum[ioGelirler] + kum[ioMalSatis]));
            const Currency kar = eskiLira(kum[ioKar]);
            // Counts as self-employment only when that module is on and the operating book is off.
            // The result then goes to box 4 or 3 instead of 2 or 1. A profit of exactly zero takes
            // the loss branch.
            const bool sMeslek = Firma.Moduller.SMeslek && !Firma.Moduller.Isletme;
            if (kar > Currency())
                k[sMeslek ? 4 : 2] = kar;
            else
                k[sMeslek ? 3 : 1] = eskiLira(kum[ioZarar]);
            k[24] = eskiLira(ceyrek[ioGVTevkifat]);
            // box 8 from the book's expense lines under the firm's disallowed-expense accounts
            const QStringList kkeg(std::begin(kodlar.Kkeg), std::end(kodlar.Kkeg));
            // A negative total is raised to zero, so the box never reduces the profit.
            k[5] = std::max(Currency(), eskiLira(GeciciIsletmeGiderleri(firma, yil, yilBasi, donemSonu, kkeg)));
        }
        const QList<TGeciciOncekiCeyrek> onceki = GeciciOncekiCeyrekler(firma, yil, q);
        // Without the accounting module the past loss cannot come from account balances, so it is
        // taken over from the last of the earlier quarters, if there is one with a loss.
        if (!Firma.Moduller.Muhasebe && !onceki.isEmpty() && onceki.last().GecmisYilZarari > Currency())
            k[11] = onceki.last().GecmisYilZarari;
        // Must follow the filling of k from the books, because it works on those figures together
        // with the earlier quarters.
        GeciciOncekiCeyrekleriUygula(k, onceki, a);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Geçici vergi beyannamesi hazırlanamadı :\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    // Only the input boxes are copied. The calculated ones follow from them in Hesapla(), which
    // reads the boxes and not this map.
    for (int alan : {1, 2, 3, 4, 11, 22, 24})
        tutarYaz(alan, k.value(alan));
    // A corporation has the line-by-line expense page from 2014 on, so the total from the books is
    // not put into box 5 for it; Hesapla() sets that box.
    if (!(Kurum && yil > 2013))
        tutarYaz(5, k.value(5));
    Hesapla();
}

// Returns true only when both the record and the register entry were written. If the second step
// fails, the record written by the first one remains.
bool TGeciciVergi::Kaydet()
{
    const int q = Ceyrek();
    if (q == 0) {
        MesajKutusuGoster(u"Dönem seçiniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // The edit is ended and the boxes recalculated before they are gathered, so the stored totals
    // match the last figures typed.
    Faturalar->DuzenlemeyiBitir();
    Hesapla();
    const QString firma = Firma.GercekKod;
    const int yil = Firma.Yil;
    try {
        GeciciKaydiniYaz(firma, yil, q, kaydiTopla());
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_BYN_GECICI\n"_s + QString::fromUtf8(h.what()), u"Hata"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    // The XML builder receives the firm, the year and the month but no box values, which is why
    // the record has to be written before it. The period is named by its last month: quarter 3
    // gives month 9.
    return CalismaBeyanKaydiniYaz(
        firma, yil,
        BeyannameAnahtari(Firma.Genel.Sirket ? btKGECICI : btGGECICI, bdt3Aylik, 3 * q, TDonemBicimi::CeyrekSonAyi),
        kBaslik, [&](QIODevice *akis) {
            GeciciBeyan::TKontrolBilgisi_GeciciVergi kontrol;
            return GeciciBeyan::GeciciXmlOlustur(firma, yil, 3 * q, false, kontrol, akis);
        });
}

namespace {

// "&Tamam" saves and closes when the save succeeded, "&İptal" closes.
void dugmeleriEkle(QDialog *d, QVBoxLayout *duzen, const std::function<bool()> &kaydet)
{
    auto *dugmeler = new QDialogButtonBox;
    dugmeler->addButton(u"&Tamam"_s, QDialogButtonBox::AcceptRole);
    dugmeler->addButton(u"&İptal"_s, QDialogButtonBox::RejectRole);
    duzen->addWidget(dugmeler);
    // kaydet is captured by value because the click comes long after this function has returned.
    // When it gives false the dialog stays open with the typed values, so the user can correct
    // them and try again.
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, d, [d, kaydet] {
        if (kaydet())
            d->accept();
    });
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, d, &QDialog::reject);
}

// Adds a titled group with a form layout inside and returns the layout for the rows. The group
// itself is handed out through kutu only for callers that want to hide it later.
QFormLayout *grup(QVBoxLayout *duzen, const QString &baslik, QGroupBox **kutu = nullptr)
{
    auto *g = new QGroupBox(baslik);
    auto *f = new QFormLayout(g);
    duzen->addWidget(g);
    if (kutu)
        *kutu = g;
    return f;
}

} // namespace

// The rates and stamp duty amounts are kept by year, not by firm, so a change here counts for
// every firm in that year.
TGeciciVergiOrani_Sanal::TGeciciVergiOrani_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"GeciciVergiOrani_Sanal"_s);
    setWindowTitle(u"GEÇİCİ VERGİ ORANLARI"_s);
    auto *duzen = new QVBoxLayout(this);
    const char *const ceyrekler[] = {"Ocak - Mart ", "Nisan - Haziran ", "Temmuz - Eylül ", "Ekim - Aralık "};
    // The caption order fixes the meaning of Damga[0] to Damga[3]; the loading below and Kaydet()
    // assign the four fields in the same order.
    const char *const damga[] = {"Beyanname ", "Gelir Tablosu ", "İşletme Özeti ", "S.Meslek Özeti "};
    QFormLayout *k = grup(duzen, u"Kurumlar İçin G.V.Oranı"_s);
    QFormLayout *g = grup(duzen, u"Gelir Mükellefleri İçin G.V."_s);
    QFormLayout *d = grup(duzen, u"Damga Vergisi Tutarları"_s);
    for (int i = 0; i < 4; ++i) {
        k->addRow(QString::fromUtf8(ceyrekler[i]), Kurumlar[i] = KazancKutusuOlustur(false));
        g->addRow(QString::fromUtf8(ceyrekler[i]), Gelir[i] = KazancKutusuOlustur(false));
        d->addRow(QString::fromUtf8(damga[i]), Damga[i] = KazancKutusuOlustur(false));
    }
    dugmeleriEkle(this, duzen, [this] { return Kaydet(); });
    try {
        const TGeciciOranlari o = GeciciOranlariniOku(Firma.Yil);
        for (int i = 0; i < 4; ++i) {
            KutuyaYaz(Kurumlar[i], o.Kurumlar[i]);
            KutuyaYaz(Gelir[i], o.Gelir[i]);
        }
        KutuyaYaz(Damga[0], o.DamgaBeyanname);
        KutuyaYaz(Damga[1], o.DamgaGelirTablosu);
        KutuyaYaz(Damga[2], o.DamgaIsletmeOzeti);
        KutuyaYaz(Damga[3], o.DamgaSMeslekOzeti);
    } catch (const std::exception &) {
        // a year without a row starts empty
    }
    Kurumlar[0]->setFocus();
}

// Builds a new set from the boxes alone and writes it for the whole year. A false result keeps the
// dialog open.
bool TGeciciVergiOrani_Sanal::Kaydet()
{
    TGeciciOranlari o;
    for (int i = 0; i < 4; ++i) {
        o.Kurumlar[i] = KutuTutari(Kurumlar[i]);
        o.Gelir[i] = KutuTutari(Gelir[i]);
    }
    o.DamgaBeyanname = KutuTutari(Damga[0]);
    o.DamgaGelirTablosu = KutuTutari(Damga[1]);
    o.DamgaIsletmeOzeti = KutuTutari(Damga[2]);
    o.DamgaSMeslekOzeti = KutuTutari(Damga[3]);
    try {
        GeciciOranlariniYaz(Firma.Yil, o);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_BYN_GECICI_ORANLAR\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

// The codes are read before the boxes are made, since each box starts with its code. They belong
// to one firm and one year.
TGeciciVergiHesapKodlari_Sanal::TGeciciVergiHesapKodlari_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"GeciciVergiHesapKodlari_Sanal"_s);
    setWindowTitle(u"GEÇİCİ VERGİ HESAP KODU TANIMLARI"_s);
    try {
        fKodlar = GeciciHesapKodlariniOku(Firma.GercekKod, Firma.Yil);
    } catch (const std::exception &) {
        // no firm row: the codes start empty
    }
    auto *duzen = new QVBoxLayout(this);
    const auto kod = [](const QString &deger) {
        auto *e = new QLineEdit(deger);
        e->setMaxLength(20);
        return e;
    };
    QFormLayout *k = grup(duzen, u"K.K.Edilmeyen Giderler"_s);
    QGroupBox *zararGrubu = nullptr, *tevkifatGrubu = nullptr;
    QFormLayout *z = grup(duzen, u"Mah.Ed.Geçmiş Yıl Zararları"_s, &zararGrubu);
    QFormLayout *t = grup(duzen, u"Mah.Edilecek Tevkifat Tutarı"_s, &tevkifatGrubu);
    for (int i = 0; i < 5; ++i) {
        k->addRow(u"%1."_s.arg(i + 1), Kkeg[i] = kod(fKodlar.Kkeg[i]));
        z->addRow(u"%1."_s.arg(i + 1), GecmisZarar[i] = kod(fKodlar.GecmisZarar[i]));
    }
    for (int i = 0; i < 2; ++i)
        t->addRow(u"%1."_s.arg(i + 1), Tevkifat[i] = kod(fKodlar.Tevkifat[i]));
    // Yeni() uses these two groups only with the accounting module. Their boxes exist even when
    // hidden, so Kaydet() writes the loaded codes back unchanged instead of losing them.
    zararGrubu->setVisible(Firma.Moduller.Muhasebe);
    tevkifatGrubu->setVisible(Firma.Moduller.Muhasebe);
    dugmeleriEkle(this, duzen, [this] { return Kaydet(); });
}

// Copies the trimmed boxes into fKodlar and writes the whole set. A box left empty is stored as an
// empty code, which the account totals in Yeni() skip.
bool TGeciciVergiHesapKodlari_Sanal::Kaydet()
{
    for (int i = 0; i < 5; ++i) {
        fKodlar.Kkeg[i] = Kkeg[i]->text().trimmed();
        fKodlar.GecmisZarar[i] = GecmisZarar[i]->text().trimmed();
    }
    for (int i = 0; i < 2; ++i)
        fKodlar.Tevkifat[i] = Tevkifat[i]->text().trimmed();
    try {
        GeciciHesapKodlariniYaz(Firma.GercekKod, Firma.Yil, fKodlar);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Kayıt Yapılamadı :PEL_FIRMA_BILGILERI\n"_s + QString::fromUtf8(h.what()), u"Hata"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

// Hands over a function that creates the form for a given owner, so the screen is built only when
// that function is called. This has to run before the screen can be opened by its class.
void GeciciVergiEkraniniKaydet()
{
    FormSinifiKaydet(TGeciciVergi::staticMetaObject, [](QWidget *sahip) { return new TGeciciVergi(sahip); });
}

/*
 * Shows, edits, saves, deletes and prints the exchange rates of one day from the table KURLAR, and
 * downloads them for a day, a month or a year. A new date reaches KurlariYukle through the
 * editor's signal; it lists the fixed currencies, reads the stored rows into them and downloads
 * when the day has none. Downloads never go straight into the grid: the table is read again
 * afterwards. YayimlamaTarihi and KayitliKurBulundu describe the last read and decide whether a
 * download follows, while fSonIndirmeHatasi carries the reason of a failed one to the note's
 * tooltip or to an exception.
 */
#include "rates/ekran/Form_DovizKurlari.h"

#include "ui_Form_DovizKurlari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/Kriterler.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/ekran/AraclarEkrani.h"
#include "components/kontroller/ResimliKomboKolonu.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "rates/DovizKurlari.h"

#include <QAction>
#include <QHeaderView>
#include <QLoggingCategory>

#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcDoviz)

namespace {

const QString kTablo = QStringLiteral("KURLAR");
// Grouped, with four decimals, for display; the editor gets the same number without grouping.
const QString kKurBicimi = QStringLiteral(",0.0000;-,0.0000");

// Indexed by the dkk column constants, so the order must follow theirs. A new column needs its
// title here at the same position, or headerData meets a null or shifted entry.
const char *const kKolonBasliklari[dkkKolonSayisi] = {"ID",
                                                      "Döviz Cinsi",
                                                      "AÇIKLAMA",
                                                      "Tarih",
                                                      "Yil",
                                                      "TCMB Döviz Alış",
                                                      "TCMB Döviz Satış",
                                                      "TCMB Efektif Alış",
                                                      "TCMB Efektif Satış",
                                                      "Özel 1 Alış",
                                                      "Özel 1 Satış",
                                                      "Özel 2 Alış",
                                                      "Özel 2 Satış",
                                                      "Özel 3 Alış",
                                                      "Özel 3 Satış",
                                                      "Yayımlama Tarihi"};

// The rate columns are contiguous: a column minus dkkIlkKur is the index into a row's Kurlar.
bool kurKolonuMu(int kolon)
{
    return kolon >= dkkIlkKur && kolon <= dkkSonKur;
}

// Ends the busy entry and unlocks the grid and the date however the load ends. The date stays shut while a
// download waits, so that a second date cannot start a load inside the first.
struct TYuklemeKilidi
{
    QWidget *Izgara;
    QWidget *Tarih;
    bool TarihAcikti;
    // Remembers whether the date was enabled, so that an editor already shut before the load stays
    // shut after it.
    TYuklemeKilidi(QWidget *izgara, QWidget *tarih) : Izgara(izgara), Tarih(tarih), TarihAcikti(tarih->isEnabled())
    {
        KumSaatiAc(QStringLiteral("Dövizler Yükleniyor.."));
        Izgara->setUpdatesEnabled(false);
        Tarih->setEnabled(false);
    }
    ~TYuklemeKilidi()
    {
        Tarih->setEnabled(TarihAcikti);
        Izgara->setUpdatesEnabled(true);
        KumSaatiKapat();
    }
};

// Turns a failed open into an exception, so callers can go on with the table without testing it.
void kurTablosunuAc(VOZTablo &t, const QList<TTabloKriteri> &kriterler)
{
    t.HataMesajiVerme = true;
    if (!t.Open(kTablo, {}, kriterler))
        throw TVeritabaniHatasi(t.HataMesaji);
}

QDate bugun()
{
    return QDate::currentDate();
}

// Registers the form class as a side effect of static initialisation, which normally runs before
// main: the registration must not create widgets or rely on a running application.
const bool kSinifKayitli = (DovizKurlariSinifiniKaydet(), true);

} // namespace

// ---- The grid's model ----

int TDovizKurlariModeli::rowCount(const QModelIndex &ust) const
{
    // A flat table: rows have no children, so a valid parent gives 0.
    return ust.isValid() ? 0 : int(fSatirlar.size());
}

int TDovizKurlariModeli::columnCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : dkkKolonSayisi;
}

// Columns without a case here, among them the hidden dkkID and dkkYil, give an empty value.
QVariant TDovizKurlariModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid() || indeks.row() >= fSatirlar.size())
        return QVariant();
    const TDovizKuruSatiri &s = fSatirlar.at(indeks.row());
    const int kolon = indeks.column();
    if (rol == Qt::TextAlignmentRole)
        return kurKolonuMu(kolon) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return QVariant();
    switch (kolon) {
    case dkkDovizCinsi:
        return s.Kod;
    case dkkAciklama:
        return s.Aciklama;
    case dkkTarih:
        return TarihBosMu(s.Tarih) ? QString() : TarihiKisaMetneCevir(s.Tarih);
    case dkkYayimlamaTarihi:
        return TarihBosMu(s.YayimTarihi) ? QString() : TarihiKisaMetneCevir(s.YayimTarihi);
    default:
        break;
    }
    if (kurKolonuMu(kolon)) {
        // No value and zero are different things: a rate that is not there shows as a blank cell,
        // a stored 0 as a number with four decimals.
        const std::optional<Currency> &kur = s.Kurlar[size_t(kolon - dkkIlkKur)];
        if (!kur)
            return QString();
        return rol == Qt::EditRole ? SayiyiBicimleYaz(QStringLiteral("0.0000"), kur->Ondalik())
                                   : SayiyiBicimleYaz(kKurBicimi, kur->Ondalik());
    }
    return QVariant();
}

// Changes the model only; nothing reaches the table until KurlariKaydet runs. Other columns, other
// roles and rows out of range are refused with false.
bool TDovizKurlariModeli::setData(const QModelIndex &indeks, const QVariant &deger, int rol)
{
    if (rol != Qt::EditRole || !indeks.isValid() || !kurKolonuMu(indeks.column()) || indeks.row() >= fSatirlar.size())
        return false;
    std::optional<Currency> &kur = fSatirlar[indeks.row()].Kurlar[size_t(indeks.column() - dkkIlkKur)];
    const QString metin = deger.toString().trimmed();
    // Emptying the cell removes the rate instead of setting it to 0.
    if (metin.isEmpty())
        kur.reset();
    else
        kur = TutarOku(metin);
    Q_EMIT dataChanged(indeks, indeks);
    return true;
}

Qt::ItemFlags TDovizKurlariModeli::flags(const QModelIndex &indeks) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indeks);
    if (indeks.isValid() && kurKolonuMu(indeks.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TDovizKurlariModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    // The titles are narrow literals with Turkish letters, so they are converted as UTF-8.
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum >= 0 && bolum < dkkKolonSayisi)
        return QString::fromUtf8(kKolonBasliklari[bolum]);
    return QAbstractTableModel::headerData(bolum, yon, rol);
}

void TDovizKurlariModeli::Temizle()
{
    beginResetModel();
    fSatirlar.clear();
    endResetModel();
}

void TDovizKurlariModeli::SatirEkle(const QString &kod, const QString &aciklama)
{
    const int n = int(fSatirlar.size());
    // The view must be told before the list grows. First and last are both n, since one row is
    // added at the end: with 18 rows present, row 18 is announced.
    beginInsertRows(QModelIndex(), n, n);
    TDovizKuruSatiri s;
    s.Kod = kod;
    s.Aciklama = aciklama;
    fSatirlar.append(s);
    endInsertRows();
}

// Takes over the dates and rates only; code and description stay as SatirEkle set them, so the
// caller can leave them empty. A row out of range is ignored.
void TDovizKurlariModeli::SatiriGuncelle(int satir, const TDovizKuruSatiri &deger)
{
    if (satir < 0 || satir >= fSatirlar.size())
        return;
    TDovizKuruSatiri &s = fSatirlar[satir];
    s.Tarih = deger.Tarih;
    s.Kurlar = deger.Kurlar;
    s.YayimTarihi = deger.YayimTarihi;
    Q_EMIT dataChanged(index(satir, 0), index(satir, dkkKolonSayisi - 1));
}

// ---- The screen ----

const QList<QPair<QString, QString>> &TDovizKurlari::DovizListesi()
{
    // The order here is the order of the rows in the grid. The descriptions carry the quoted unit,
    // 100 for JPY and IRR and 1 for the others. A stored currency missing from this list is not
    // shown.
    static const QList<QPair<QString, QString>> liste = {
        {QStringLiteral("USD"), QStringLiteral("1 ABD DOLARI")},
        {QStringLiteral("EUR"), QStringLiteral("1 EURO")},
        {QStringLiteral("AUD"), QStringLiteral("1 AVUSTRALYA DOLARI")},
        {QStringLiteral("DKK"), QStringLiteral("1 DANİMARKA KRONU")},
        {QStringLiteral("GBP"), QStringLiteral("1 İNGİLİZ STERLİNİ")},
        {QStringLiteral("CHF"), QStringLiteral("1 İSVİÇRE FRANGI")},
        {QStringLiteral("SEK"), QStringLiteral("1 İSVEÇ KRONU")},
        {QStringLiteral("CAD"), QStringLiteral("1 KANADA DOLARI")},
        {QStringLiteral("KWD"), QStringLiteral("1 KUVEYT DİNARI")},
        {QStringLiteral("NOK"), QStringLiteral("1 NORVEÇ KRONU")},
        {QStringLiteral("SAR"), QStringLiteral("1 SUUDİ ARABİSTAN RİYALİ")},
        {QStringLiteral("JPY"), QStringLiteral("100 JAPON YENİ")},
        {QStringLiteral("BGN"), QStringLiteral("1 BULGAR LEVASI")},
        {QStringLiteral("RON"), QStringLiteral("1 RUMEN LEYİ")},
        {QStringLiteral("RUB"), QStringLiteral("1 RUS RUBLESİ")},
        {QStringLiteral("IRR"), QStringLiteral("100 İRAN RİYALİ")},
        {QStringLiteral("CNY"), QStringLiteral("1 ÇİN YUANI")},
        {QStringLiteral("PKR"), QStringLiteral("1 PAKİSTAN RUPİSİ")},
    };
    return liste;
}

// Wires the model, the form's standard operations and two download operations of its own.
// FormCreate comes last because setting the first date there starts a load at once, which needs
// the model and the currency column.
TDovizKurlari::TDovizKurlari(QWidget *sahip) : QWidget(sahip), ui(std::make_unique<Ui::TDovizKurlari>())
{
    ui->setupUi(this);
    fModel = new TDovizKurlariModeli(this);
    ui->cxGrid1->setModel(fModel);
    fDovizKolonu = new TResimliKomboKolonu(ui->cxGrid1);
    ui->cxGrid1->setItemDelegateForColumn(dkkDovizCinsi, fDovizKolonu);
    // The two hidden columns keep their place, so the column constants still match the model.
    ui->cxGrid1->setColumnHidden(dkkID, true);
    ui->cxGrid1->setColumnHidden(dkkYil, true);
    ui->cxGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The note takes the tooltip colours from the palette in use, so it stands out in any colour
    // scheme.
    QPalette renkler = ui->aKurTarihBilgiNotu->palette();
    renkler.setColor(QPalette::Window, renkler.color(QPalette::ToolTipBase));
    renkler.setColor(QPalette::WindowText, renkler.color(QPalette::ToolTipText));
    ui->aKurTarihBilgiNotu->setPalette(renkler);

    VelnaForm1 = CalismaEkraniDenetcisi(this, QStringLiteral("Döviz Kurları"), QStringLiteral("Döviz Kurları"));
    TIslemler *islemler = VelnaForm1->Islemler();
    islemler->Kayit->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    islemler->Kayit->OnGerceklestir = [this] { VelnaForm1IslemlerKayitGerceklestir(); };
    islemler->Sil->OnGerceklestir = [this] { VelnaForm1IslemlerSilGerceklestir(); };
    islemler->Bul->OnGerceklestir = [this] { VelnaForm1IslemlerBulGerceklestir(); };
    islemler->Yazdir->OnGerceklestir = [this] { VelnaForm1IslemlerYazdirGerceklestir(); };
    VelnaForm1->Olaylar()->OnAyarlarDegisti = [] {};

    Islem_DovizTopluIndir = new TOzelIslem(this);
    Islem_DovizTopluIndir->setObjectName(QStringLiteral("Islem_DovizTopluIndir"));
    Islem_DovizTopluIndir->setAciklama(QStringLiteral("Toplu İndir Kaydet"));
    Islem_DovizTopluIndir->Ozellikler =
        IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    Islem_DovizTopluIndir->OnGerceklestir = [this] { Islem_DovizTopluIndirGerceklestir(); };
    // The screen is shut while a download runs: its cancel is the operation's, not a new date.
    Islem_DovizTopluIndir->FormuKilitle = true;
    Islem_YenidenIndir = new TOzelIslem(this);
    Islem_YenidenIndir->setObjectName(QStringLiteral("Islem_YenidenIndir"));
    Islem_YenidenIndir->setAciklama(QStringLiteral("Seçili Günü Güncelle"));
    Islem_YenidenIndir->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    Islem_YenidenIndir->OnGerceklestir = [this] { Islem_YenidenIndirGerceklestir(); };
    Islem_YenidenIndir->FormuKilitle = true;

    // Builds the menu action for an operation and ties the two together. The operation is the
    // context object of the connection, so the connection ends when the operation is destroyed.
    auto aksiyon = [this](const char *ad, const QString &baslik, TOzelIslem *islem) {
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(ad));
        a->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
        // The action only starts its operation; the work is the operation's.
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
        islem->Aksiyon = a;
        addAction(a);
        return a;
    };
    actDoviz_TopluIndir = aksiyon("actDoviz_TopluIndir", QStringLiteral("Toplu İndir Kaydet"), Islem_DovizTopluIndir);
    actDoviz_YenidenIndir =
        aksiyon("actDoviz_YenidenIndir", QStringLiteral("Seçili Günü Güncelle"), Islem_YenidenIndir);

    FormCreate();
}

// Defined here, where ui_Form_DovizKurlari.h makes the type held by ui complete; its unique_ptr
// needs that to delete it.
TDovizKurlari::~TDovizKurlari() = default;

void TDovizKurlari::FormCreate()
{
    // Sixteen years, newest first: in the middle of 2025 the list runs from 2026 down to 2011. On
    // 1 January of a leap year 365 days ahead is still the same year, so the current year is
    // looked up by its text and not taken from a fixed position.
    const int gelecekYil = bugun().addDays(365).year();
    for (int i = 0; i < 16; ++i)
        ui->aYil->addItem(QString::number(gelecekYil - i));
    ui->aYil->setCurrentIndex(ui->aYil->findText(QString::number(bugun().year())));
    // The position is the month minus 1; the thirteenth entry, index 12, means the whole year and
    // is tested by number in Islem_DovizTopluIndirGerceklestir. Keep it last.
    ui->aAy->addItems({QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"), QStringLiteral("Nisan"),
                       QStringLiteral("Mayıs"), QStringLiteral("Haziran"), QStringLiteral("Temmuz"),
                       QStringLiteral("Ağustos"), QStringLiteral("Eylül"), QStringLiteral("Ekim"),
                       QStringLiteral("Kasım"), QStringLiteral("Aralık"), QStringLiteral("Tüm Yılı")});
    ui->aAy->setCurrentIndex(bugun().month() - 1);
    DovizKoduKolonuDoldur(fDovizKolonu, false);

    TvxDateEditProperties &p = ui->aTarih->Properties();
    p.SistemBiciminiKullan = false;
    p.EditFormat = QStringLiteral("dd/mm/yyyy");
    p.DisplayFormat = QStringLiteral("dd/mm/yyyy");
    // Connected before the first setDate below, since that change is what loads the opening day.
    connect(ui->aTarih, &TvxDateEdit::DegerDegisti, this, [this] { aTarihPropertiesEditValueChanged(); });
    // The first date fills the grid at once: the screen opens on today's rates.
    ui->aTarih->setDate(bugun());
}

QDate TDovizKurlari::SeciliTarih() const
{
    return ui->aTarih->Date();
}

// Only sets the editor; the load follows from its change signal.
void TDovizKurlari::TarihSec(const QDate &tarih)
{
    ui->aTarih->setDate(tarih);
}

QString TDovizKurlari::BilgiNotu() const
{
    return ui->aKurTarihBilgiNotu->text();
}

void TDovizKurlari::aTarihPropertiesEditValueChanged()
{
    // Called from the editor's signal: nothing may leave it, so a failure is told here.
    try {
        if (TarihDoluMu(SeciliTarih())) {
            KurlariYukle();
        } else {
            // A blank date shows the currencies without rates and puts the state of the last read
            // back to nothing found, so no publication date of an earlier day remains.
            fModel->Temizle();
            DovizListesiniDoldur();
            YayimlamaTarihi = SifirTarih();
            KayitliKurBulundu = false;
            ui->aKurTarihBilgiNotu->clear();
        }
    } catch (const std::exception &hata) {
        MesajKutusuGoster(QString::fromUtf8(hata.what()), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
    }
}

// Appends without looking at what is there: the model must be cleared first, or each currency
// appears twice.
void TDovizKurlari::DovizListesiniDoldur()
{
    for (const auto &[kod, aciklama] : DovizListesi())
        fModel->SatirEkle(kod, aciklama);
}

// Blanks around a code are ignored on both sides, so "USD " from the table matches "USD"; case is
// not folded. Gives -1 when the code is not listed.
int TDovizKurlari::SatirBul(const QString &kod) const
{
    const QString aranan = kod.trimmed();
    const QList<TDovizKuruSatiri> &satirlar = fModel->Satirlar();
    for (int i = 0; i < satirlar.size(); ++i)
        if (satirlar.at(i).Kod.trimmed() == aranan)
            return i;
    return -1;
}

// Fills rows that are already in the model and adds none, so DovizListesiniDoldur must have run
// before. It also sets YayimlamaTarihi, KayitliKurBulundu and the note under the date, but never
// downloads.
void TDovizKurlari::kayitliKurlariOku()
{
    YayimlamaTarihi = SifirTarih();
    KayitliKurBulundu = false;
    const QDate tarih = SeciliTarih();
    VOZTablo t;
    kurTablosunuAc(t, {Kriter(QStringLiteral("TARIH"), tarih, kkEsit, sopAND, QStringLiteral("pTarih"))});
    // True for any row of the day, even one whose currency is not in the list and is skipped
    // below.
    KayitliKurBulundu = !t.IsEmpty();
    for (t.First(); !t.Eof(); t.Next()) {
        const int satir = SatirBul(t.FieldByName2(QStringLiteral("DOVIZ_CINSI")).AsString());
        if (satir < 0)
            continue;
        TDovizKuruSatiri s;
        s.Tarih = VariantTariheCevir(t.FieldByName(QStringLiteral("TARIH")));
        s.YayimTarihi = VariantTariheCevir(t.FieldByName(QStringLiteral("YAYIM_TARIHI")));
        // The ten rate kinds share one order: k picks the table column through KurKolonu and the
        // place in Kurlar, and with it the grid column. A NULL is left without a value, so its
        // cell stays blank.
        for (int k = 0; k < 10; ++k) {
            const QString kolon = KurKolonu(TKurCinsleri(k));
            if (!t.FieldByName(kolon).isNull())
                s.Kurlar[size_t(k)] = t.FieldByName2(kolon).AsCurrency();
        }
        fModel->SatiriGuncelle(satir, s);
        // Each matched row overwrites the date, so the note shows that of the last one read.
        YayimlamaTarihi = s.YayimTarihi;
    }
    t.Close();

    if (TarihDoluMu(YayimlamaTarihi)) {
        ui->aKurTarihBilgiNotu->setText(TarihiKisaMetneCevir(YayimlamaTarihi) +
                                        QStringLiteral(" Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki "
                                                       "Türkiye Cumhuriyet Merkez Bankası Kurları"));
        ui->aKurTarihBilgiNotu->setToolTip(QString());
    } else {
        ui->aKurTarihBilgiNotu->setText(QStringLiteral("Seçilen tarihe ait yayımlanmış kur bilgisi bulunamadı"));
        // The tooltip tells why the last download failed; it is blank when no failure was
        // recorded.
        ui->aKurTarihBilgiNotu->setToolTip(fSonIndirmeHatasi);
    }
}

void TDovizKurlari::KayitliKurlariGoster()
{
    // The second read below calls kayitliKurlariOku and not this method again: a day whose rows
    // still have no publication date afterwards costs one download here, not an endless chain.
    kayitliKurlariOku();
    // Rows without a publication date (typed in and saved): one download fills those without central-bank rates.
    if (TarihBosMu(YayimlamaTarihi) && KayitliKurBulundu) {
        indir(SeciliTarih());
        kayitliKurlariOku();
    }
}

// Order matters: the old rows go first, the lock is taken before anything slow starts, and the
// currencies are listed before the stored rates are read into them. The lock is released when the
// method is left, by an exception too.
void TDovizKurlari::KurlariYukle()
{
    fModel->Temizle();
    fSonIndirmeHatasi.clear();
    TYuklemeKilidi kilit(ui->cxGrid1, ui->aTarih);
    DovizListesiniDoldur();
    KayitliKurlariGoster();
    // Only a day without any stored row is fetched here, and never one in the future. Errors of
    // this download are caught below; those of the first read go on to
    // aTarihPropertiesEditValueChanged, which shows them.
    if (!KayitliKurBulundu && SeciliTarih() <= bugun()) {
        try {
            indir(SeciliTarih());
            KayitliKurlariGoster();
        } catch (const std::exception &hata) {
            // The fixed list without rates and the not-found note stay.
            fSonIndirmeHatasi = QString::fromUtf8(hata.what());
            ui->aKurTarihBilgiNotu->setToolTip(fSonIndirmeHatasi);
            qCInfo(lcDoviz) << "Kurlar yüklenemedi:" << hata.what();
        }
    }
}

// All downloads of the screen pass through here, so fSonIndirmeHatasi is where the text of a
// failure is found. The day is handed over as midnight.
bool TDovizKurlari::indir(const QDate &tarih, const std::function<bool()> &iptal, TMerkezBankasiSorguSonucu *sonuc)
{
    return MerkezBankasiKurlariniKaydet(QDateTime(tarih, QTime(0, 0)), &fSonIndirmeHatasi, iptal, sonuc);
}

void TDovizKurlari::VelnaForm1IslemlerKayitGerceklestir()
{
    const QDate tarih = SeciliTarih();
    // With a blank or future date saving does nothing, and no message is given.
    if (TarihBosMu(tarih) || tarih > bugun())
        return;
    KurlariKaydet();
}

// Writes each row of the grid under its date and currency, updating the record if there is one and
// adding it otherwise. YAYIM_TARIHI is not set, so a newly added record has no date from here,
// which is the case KayitliKurlariGoster answers with a download.
void TDovizKurlari::KurlariKaydet()
{
    const QDate tarih = SeciliTarih();
    for (const TDovizKuruSatiri &s : fModel->Satirlar()) {
        VOZTablo t;
        kurTablosunuAc(t, {Kriter(QStringLiteral("TARIH"), tarih, kkEsit, sopAND, QStringLiteral("pTarih")),
                           Kriter(QStringLiteral("DOVIZ_CINSI"), s.Kod, kkEsit, sopAND, QStringLiteral("pCinsi"))});
        t.First();
        if (t.IsEmpty())
            t.Append();
        else
            t.Edit();
        t.FieldByName2(QStringLiteral("DOVIZ_CINSI")).SetAsString(s.Kod);
        t.FieldByName2(QStringLiteral("TARIH")).SetAsDateTime(QDateTime(tarih, QTime(0, 0)));
        t.FieldByName2(QStringLiteral("YIL")).SetAsInteger(tarih.year());
        // The fixed descriptions run longer than the column ("1 SUUDİ ARABİSTAN RİYALİ"): cut, never refused.
        t.FieldByName2(QStringLiteral("DOVIZ_CINSI_ACIKLAMA")).SetAsString(s.Aciklama.left(kDovizAciklamaUzunlugu));
        // A rate without a value is stored as a default Currency and not as NULL, so the cell is
        // no longer blank after the next read.
        for (int k = 0; k < 10; ++k)
            t.FieldByName2(KurKolonu(TKurCinsleri(k))).SetAsCurrency(s.Kurlar[size_t(k)].value_or(Currency()));
        t.Post();
        // Every currency is committed by itself: if a later one fails, the earlier ones stay
        // saved.
        t.CommitRetaining();
        t.Close();
    }
}

void TDovizKurlari::VelnaForm1IslemlerSilGerceklestir()
{
    const QDate tarih = SeciliTarih();
    if (MesajKutusuGoster(TarihiKisaMetneCevir(tarih) +
                              QStringLiteral(" Tarihindeki Sisteme kayıtlı kurları silmek istediğinizden eminmisiniz?"),
                          QStringLiteral("ONAY"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet)
        return;
    QString hata;
    if (!DB_KayitSil(kTablo, {Kriter(QStringLiteral("TARIH"), tarih, kkEsit, sopAND, QStringLiteral("pTarih"))},
                     QString(), -1, nullptr, &hata))
        throw std::runtime_error(hata.toStdString());
    // The date is blanked because staying on the deleted day would invite a reload, and
    // KurlariYukle would download a past day without rows again. The blank date lists the bare
    // currencies through the signal; the clear after it leaves the grid empty.
    TarihSec(SifirTarih());
    fModel->Temizle();
}

// The day's table goes to the program's print preview; without a design of its own the grid prints itself.
void TDovizKurlari::VelnaForm1IslemlerYazdirGerceklestir()
{
    TRaporYazdirmaIstegi istek;
    istek.PaylasimTuru = 0;
    istek.RaporDosyasi = QStringLiteral("TCMB Kurlar Listesi.fr3");
    istek.RaporAdi = QStringLiteral("TCMB Kurlar Listesi");
    istek.SonRaporuTemizle = true;
    istek.Grid = ui->cxGrid1;
    // YayimlamaTarihi is the value left by the last read, so it belongs to the rows being printed.
    istek.Degiskenler = {{QStringLiteral("Tarih"), TarihiKisaMetneCevir(SeciliTarih())},
                         {QStringLiteral("YayimlamaTarihi"), TarihiKisaMetneCevir(YayimlamaTarihi)},
                         {QStringLiteral("RaporAdi"), QStringLiteral("TCMB KURLAR TABLOSU")}};
    RaporuYazdir(istek);
}

void TDovizKurlari::VelnaForm1IslemlerBulGerceklestir()
{
    GridAramaPaneliniAc(ui->cxGrid1);
}

// Goes through the chosen month or year day by day after a confirmation. A cancel ends the loop
// quietly, while a lost connection ends it with an exception; days already fetched are not undone
// in either case.
void TDovizKurlari::Islem_DovizTopluIndirGerceklestir()
{
    const QString yilMetni = ui->aYil->currentText();
    const QString ayMetni = ui->aAy->currentText();
    if (MesajKutusuGoster(yilMetni + u'/' + ayMetni +
                              QStringLiteral(" Dönemine ait TCMB kurları toplu olarak indirilecektir. "
                                             "Onaylıyormusunuz ?"),
                          QStringLiteral("DİKKAT"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet)
        return;

    const int yil = TamSayiOku(yilMetni);
    const int ay = ui->aAy->currentIndex();
    const bool tumYil = ay == 12;
    // For 2024 and list position 1 this is 1 February and the loop covers 29 days; position 12
    // starts on 1 January and covers 366. Nothing selected is position -1, which gives month 0, an
    // invalid date, and so the error below.
    const QDate ilkGun(yil, tumYil ? 1 : ay + 1, 1);
    if (!ilkGun.isValid() || ay < 0)
        throw TarihDonusumHatasi(QStringLiteral("'%1' geçerli bir yıl değil.").arg(yilMetni).toStdString());
    // The whole year is every day of it, 31 December of a leap year too.
    const int gunSayisi = tumYil ? ilkGun.daysInYear() : AyGunSayisi(ay + 1, yil);
    Islem_DovizTopluIndir->setIlerlemeSayisi(gunSayisi);

    TOzelIslem *islem = Islem_DovizTopluIndir;
    // The same test is handed to the download, so a cancel can also be noticed while a day is
    // being fetched.
    const auto iptalEdildi = [islem] { return !islem->DevamEdiyor(); };
    for (int i = 0; i < gunSayisi; ++i) {
        if (iptalEdildi())
            break;
        const QDate gun = ilkGun.addDays(i);
        islem->Ilerle(TarihiKisaMetneCevir(gun) + QStringLiteral(" Tarihi Sorgulanıyor..."), true, i);
        // The progress report pumps the events: a cancel pressed there is seen before the day is fetched.
        if (iptalEdildi())
            break;
        // Days to come are passed over but still counted, so the progress runs to the end of the
        // period.
        if (gun > bugun())
            continue;
        // Starts as dssDigerHata so that a failure which reports no result does not stop the loop.
        // Days without a file, such as weekends, fail as well and are simply passed over.
        TMerkezBankasiSorguSonucu sonuc = dssDigerHata;
        // Without a connection every further day would fail the same way: stop and say so.
        if (!indir(gun, iptalEdildi, &sonuc) && sonuc == dssInternetYok)
            throw std::runtime_error(fSonIndirmeHatasi.toStdString());
    }
}

void TDovizKurlari::Islem_YenidenIndirGerceklestir()
{
    const QDate tarih = SeciliTarih();
    if (TarihBosMu(tarih))
        return;
    // The outcome is kept until the stored rates have been shown again; only then is a failure
    // raised, so the grid is up to date behind the message.
    const bool indirildi = indir(tarih);
    KayitliKurlariGoster();
    if (!indirildi)
        throw std::runtime_error(fSonIndirmeHatasi.toStdString());
}

// Hands the form registry a factory, so the screen can be created from its meta object; the owner
// passed in becomes the parent that deletes it.
void DovizKurlariSinifiniKaydet()
{
    FormSinifiKaydet(TDovizKurlari::staticMetaObject, [](QWidget *sahip) { return new TDovizKurlari(sahip); });
}

/*
 * Turns a numeric period code into a start and an end bound, and shows both in a combo and two
 * date editors laid out in one of four styles. One table gives the texts and kinds of the codes,
 * and TarihAraligiSinirlari calculates the bounds from the working year and month and the clock. A
 * choice in the combo runs Secildi, which writes or empties the editors, locks or frees them, and
 * lets CalismaDoneminiGuncelle fill the remaining periods. The editors are the sole store of the
 * bounds, so Baslangic and Bitis read them back. While fKilit is above zero the control is writing
 * the editors itself, and their change signals are not passed on.
 */
#include "framework/vxTarihAraligi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

// PelorinForm.h needs the controller's class complete.
#include "framework/PelorinForm.h"

#include <cmath>

namespace {

// One period code with its combo text and its kind. Several codes can share a kind, as the twelve
// months share tadAylar.
struct TDonemKodu
{
    int Kod;
    const char16_t *Metin;
    TvxTarihAraligiDonemi Donem;
};

// A new code also needs a place in ListeSirasi, a branch in TarihAraligiSinirlari if it has
// bounds, and a look at the number ranges tested in DegerliDonem and Secildi. The order here does
// not set the order of the combo, but setDonem takes the first entry of a kind.
const TDonemKodu DonemKodlari[] = {
    {20, u"Tüm Kayıtlar", tadTumKayitlar},
    {21, u"Bugün'e Kadar", tadBuguneKadar},
    {22, u"Çalışılan Ay'a Kadar", tadCalisilanAyaKadar},
    {23, u"Çalışılan Yıl", tadCalisilanYil},
    {24, u"Özel Tarih Aralığı", tadOzelTarih},
    {1, u"Ocak", tadAylar},
    {2, u"Şubat", tadAylar},
    {3, u"Mart", tadAylar},
    {4, u"Nisan", tadAylar},
    {5, u"Mayıs", tadAylar},
    {6, u"Haziran", tadAylar},
    {7, u"Temmuz", tadAylar},
    {8, u"Ağustos", tadAylar},
    {9, u"Eylül", tadAylar},
    {10, u"Ekim", tadAylar},
    {11, u"Kasım", tadAylar},
    {12, u"Aralık", tadAylar},
    {31, u"Ocak-Mart", tadUcAylar},
    {32, u"Nisan-Haziran", tadUcAylar},
    {33, u"Temmuz-Eylül", tadUcAylar},
    {34, u"Ekim-Aralık", tadUcAylar},
    {48, u"1.Dönem (Ocak-Mart)", tadUcAylarYilBasindan},
    {49, u"2.Dönem (Ocak-Haziran)", tadUcAylarYilBasindan},
    {50, u"3.Dönem (Ocak-Eylül)", tadUcAylarYilBasindan},
    {51, u"4.Dönem (Ocak-Aralık)", tadUcAylarYilBasindan},
    {35, u"Çalışma Dönemi", tadCalismaDonemi},
    {36, u"Geçen Yıl", tadGecenYil},
    {37, u"Gelecek Yıl", tadGelecekYil},
    {38, u"Son İki Yıl", tadSonIkiYil},
    {39, u"Çalışılan Yıl ve Sonrası", tadCalisilanYilveSonrasi},
    {40, u"Bugün", tadBugun},
    {41, u"Son 7 Gün", tadSon7Gun},
    {42, u"Son 15 Gün", tadSon15Gun},
    {43, u"Son 30 Gün", tadSon30Gun},
    {44, u"Son Üç Ay", tadSonUcAy},
    {45, u"Son Altı Ay", tadSonAltiAy},
    {46, u"Bulunduğumuz Ay", tadBulundugumuzAy},
    {47, u"Sistem Tarihi", tadSistemTarihi},
};

// The result points into the static table, so it stays valid and must not be deleted; null for an
// unknown code.
const TDonemKodu *KodBul(int kod)
{
    for (const TDonemKodu &k : DonemKodlari)
        if (k.Kod == kod)
            return &k;
    return nullptr;
}

// The order of the period list.
const int ListeSirasi[] = {20, 23, 22, 35, 21, 46, 47, 24, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                           12, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 48, 49, 50, 51};

// The last millisecond of the day, so that a comparison with <= takes in records with a time on
// that day.
QDateTime GunSonu(const QDate &gun)
{
    return QDateTime(gun, QTime(23, 59, 59, 999));
}

QDateTime GunBasi(const QDate &gun)
{
    return QDateTime(gun, QTime(0, 0));
}

// The month must already be 1 to 12; the year matters for February, which ends on the 29th in
// 2024.
QDate AySonu(int yil, int ay)
{
    return QDate(yil, ay, AyGunSayisi(ay, yil));
}

// A working year of 1899 or less counts as not set, and the clock's year is used.
int CalismaYili()
{
    return AktifCalismaYili > 1899 ? AktifCalismaYili : QDate::currentDate().year();
}

// Only 0 counts as not set. Other values pass unchecked, which is why the periods built on the
// month clamp it to 1 to 12.
int CalismaAyi()
{
    return AktifCalismaAyi != 0 ? AktifCalismaAyi : QDate::currentDate().month();
}

// The codes whose bounds CalismaDoneminiGuncelle recalculates. 20 and 24 have none to calculate;
// 21, 46 and 47 get their dates in Secildi alone and keep them until the period is selected again.
bool DegerliDonem(int kod)
{
    return (kod >= 1 && kod <= 12) || kod == 22 || kod == 23 || (kod >= 31 && kod <= 45) || (kod >= 48 && kod <= 51);
}

} // namespace

TvxTarihAraligiDonemi TarihAraligiDonemi(int kod)
{
    const TDonemKodu *k = KodBul(kod);
    return k ? k->Donem : tadTumKayitlar;
}

QString TarihAraligiMetni(int kod)
{
    const TDonemKodu *k = KodBul(kod);
    return k ? QString::fromUtf16(k->Metin) : QString();
}

// On false both output bounds are left as the caller passed them. The end's time of day depends on
// the code: months, quarters, the spans from the start of the year, 21 and 47 end at 00:00 of the
// last day, 22, 23, 35 to 38, 44 to 46 at 23:59:59.999, and 40 to 43 at the time of simdi.
bool TarihAraligiSinirlari(int kod, int yil, int ay, const QDateTime &simdi, QDateTime &baslangic, QDateTime &bitis)
{
    const QDate bugun = simdi.date();
    const QDate yilBasi(yil, 1, 1);
    if (kod >= 1 && kod <= 12) {
        baslangic = GunBasi(QDate(yil, kod, 1));
        bitis = GunBasi(AySonu(yil, kod));
    } else if (kod >= 31 && kod <= 34) {
        // 31 to 34 map to the first months 1, 4, 7 and 10: code 33 gives (33 - 31) * 3 + 1 = 7, so
        // July to September.
        const int ilkAy = (kod - 31) * 3 + 1;
        baslangic = GunBasi(QDate(yil, ilkAy, 1));
        bitis = GunBasi(AySonu(yil, ilkAy + 2));
    } else if (kod >= 48 && kod <= 51) {
        baslangic = GunBasi(yilBasi);
        // 48 to 51 end in months 3, 6, 9 and 12: code 49 gives (49 - 47) * 3 = 6, so January to
        // June.
        bitis = GunBasi(AySonu(yil, (kod - 47) * 3));
    } else {
        switch (kod) {
        case 21:
            // The start follows the working year but the end follows the clock, so with working
            // year 2023 and a clock in 2024 the range runs across both years.
            baslangic = GunBasi(yilBasi);
            bitis = GunBasi(bugun);
            break;
        case 22:
            baslangic = GunBasi(yilBasi);
            // The clamp keeps QDate valid for a month outside the calendar: 13 is read as
            // December.
            bitis = GunSonu(AySonu(yil, qBound(1, ay, 12)));
            break;
        case 23:
            baslangic = GunBasi(yilBasi);
            bitis = GunSonu(QDate(yil, 12, 31));
            break;
        case 35:
            baslangic = GunBasi(QDate(yil, qBound(1, ay, 12), 1));
            bitis = GunSonu(AySonu(yil, qBound(1, ay, 12)));
            break;
        case 36:
            baslangic = GunBasi(QDate(yil - 1, 1, 1));
            bitis = GunSonu(QDate(yil - 1, 12, 31));
            break;
        case 37:
            baslangic = GunBasi(QDate(yil + 1, 1, 1));
            bitis = GunSonu(QDate(yil + 1, 12, 31));
            break;
        case 38:
            baslangic = GunBasi(QDate(yil - 1, 1, 1));
            bitis = GunSonu(QDate(yil, 12, 31));
            break;
        case 39:
            baslangic = GunBasi(yilBasi);
            // An invalid end means the range is open; CalismaDoneminiGuncelle turns it into the
            // zero date and the editor is emptied.
            bitis = QDateTime();
            break;
        case 40:
            // Both bounds are the moment itself with its time, whereas 47 puts both at midnight.
            baslangic = simdi;
            bitis = simdi;
            break;
        case 41:
        case 42:
        case 43: {
            // The hours are one day short of the name because today counts too: 144 hours are 6
            // days, so 10 March 15:00 goes back to 4 March 15:00, seven calendar days. 336 and 696
            // hours are 14 and 29 days.
            const int saat = kod == 41 ? 144 : kod == 42 ? 336 : 696;
            baslangic = simdi.addSecs(-qint64(saat) * 3600);
            bitis = simdi;
            break;
        }
        case 44:
        case 45: {
            // The current month is one of the three or six. On 15 March 2024 code 44 starts on 1
            // January 2024 and code 45 on 1 October 2023. Stepping from the first of the month
            // means addMonths never has to lower the day.
            const QDate ilk = QDate(bugun.year(), bugun.month(), 1).addMonths(kod == 44 ? -2 : -5);
            baslangic = GunBasi(ilk);
            bitis = GunSonu(AySonu(bugun.year(), bugun.month()));
            break;
        }
        case 46:
            baslangic = GunBasi(QDate(bugun.year(), bugun.month(), 1));
            bitis = GunSonu(AySonu(bugun.year(), bugun.month()));
            break;
        case 47:
            baslangic = GunBasi(bugun);
            bitis = GunBasi(bugun);
            break;
        default:
            return false;
        }
    }
    return true;
}

// ---- TvxTarihAraligi ----

TvxTarihAraligi::TvxTarihAraligi(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);

    fTarihTipi = new TvxImageComboBox(this);
    fTarihTipi->setMaxVisibleItems(20);
    connect(fTarihTipi, &TvxImageComboBox::DegerDegisti, this, &TvxTarihAraligi::Secildi);
    // activated fires for a choice by the user and not for setEditValue or setCurrentIndex, so
    // values set by the program do not mark the control as modified. textEdited below makes the
    // same distinction for the dates.
    connect(fTarihTipi, &QComboBox::activated, this, [this] { fDegisti[0] = true; });

    fTarih1 = new TvxDateEdit(this);
    fTarih2 = new TvxDateEdit(this);
    for (int i = 0; i < 2; ++i) {
        TvxDateEdit *t = i == 0 ? fTarih1 : fTarih2;
        connect(t, &TvxDateEdit::DegerDegisti, this, &TvxTarihAraligi::TarihDegisti);
        connect(t, &QLineEdit::textEdited, this, [this, i] { fDegisti[i + 1] = true; });
        t->hide();
    }
    fEditor = {fTarih1, fTarih2};

    // Needs the combo and both editors, and shows the editors hidden above when the style has
    // them. The list comes last because building it runs Secildi, which writes to the editors.
    DuzeniKur();
    DonemListesiniKur();
}

TvxTarihAraligi::~TvxTarihAraligi()
{
    // The children go with the widget; their signals must not reach a half-destroyed control.
    fTarihTipi->disconnect(this);
    fTarih1->disconnect(this);
    fTarih2->disconnect(this);
}

int TvxTarihAraligi::Kod() const
{
    return DegerdenTamsayiMetinle(fTarihTipi->EditValue());
}

void TvxTarihAraligi::DonemListesiniKur()
{
    // Clearing and filling the combo may change its value several times; the flag makes Secildi
    // ignore those steps.
    fListeKuruluyor = true;
    fTarihTipi->clear();
    for (int kod : ListeSirasi)
        if (fDonemler & (1u << TarihAraligiDonemi(kod)))
            fTarihTipi->OgeEkle(kod, TarihAraligiMetni(kod));
    if (fTarihTipi->count() > 0)
        fTarihTipi->setCurrentIndex(0);
    fListeKuruluyor = false;
    // Once for the rebuilt list, whatever the items it passed through.
    Secildi();
}

void TvxTarihAraligi::Secildi()
{
    // The list is half built here; DonemListesiniKur calls again when it is done.
    if (fListeKuruluyor)
        return;
    // A counter and not a flag, because CalismaDoneminiGuncelle below locks and unlocks again
    // inside this lock. It silences TarihDegisti only; direct calls of DegisiklikBildir still
    // report.
    ++fKilit;
    const int kod = Kod();
    const int yil = CalismaYili();
    const QDateTime simdi = QDateTime::currentDateTime();
    QDateTime bas, bit;
    switch (kod) {
    case 20:
        EditoreYaz(fTarih1, {});
        EditoreYaz(fTarih2, {});
        break;
    case 21:
        EditoreYaz(fTarih1, GunBasi(QDate(yil, 1, 1)));
        EditoreYaz(fTarih2, GunBasi(simdi.date()));
        break;
    case 46:
    case 47:
        TarihAraligiSinirlari(kod, yil, CalismaAyi(), simdi, bas, bit);
        EditoreYaz(fTarih1, bas);
        EditoreYaz(fTarih2, bit);
        break;
    // The custom range starts empty and open for typing. 24 lies outside the ranges tested below,
    // so the editors stay enabled.
    case 24:
        EditoreYaz(fTarih1, {});
        EditoreYaz(fTarih2, {});
        fTarih1->setEnabled(true);
        fTarih2->setEnabled(true);
        break;
    default:
        break;
    }
    // Code 0, no period, only locks the editors and leaves their dates. For 22, 23 and 35 to 45
    // the dates are written by CalismaDoneminiGuncelle below.
    if (kod == 0 || (kod >= 20 && kod <= 23) || (kod >= 35 && kod <= 47)) {
        fTarih1->setEnabled(false);
        fTarih2->setEnabled(false);
    } else if ((kod >= 1 && kod <= 12) || (kod >= 31 && kod <= 34) || (kod >= 48 && kod <= 51)) {
        TarihAraligiSinirlari(kod, yil, CalismaAyi(), simdi, bas, bit);
        EditoreYaz(fTarih1, bas);
        EditoreYaz(fTarih2, bit);
        fTarih1->setEnabled(false);
        fTarih2->setEnabled(false);
    }
    CalismaDoneminiGuncelle();
    --fKilit;
    DegisiklikBildir();
}

void TvxTarihAraligi::CalismaDoneminiGuncelle()
{
    // An empty editor reads as the zero date at midnight, so both sides can be compared as plain
    // values. For codes outside DegerliDonem the copies stay equal and the method ends without a
    // report.
    const QDateTime simdikiBas = fTarih1->DateTime(), simdikiBit = fTarih2->DateTime();
    QDateTime bas = simdikiBas, bit = simdikiBit;
    const int kod = Kod();
    if (DegerliDonem(kod)) {
        TarihAraligiSinirlari(kod, CalismaYili(), CalismaAyi(), QDateTime::currentDateTime(), bas, bit);
        // No bound reads as the empty editor does.
        const QDateTime bos(SifirTarih(), QTime(0, 0));
        if (!bas.isValid())
            bas = bos;
        if (!bit.isValid())
            bit = bos;
    }
    if (bas == simdikiBas && bit == simdikiBit)
        return;
    ++fKilit;
    if (bas != simdikiBas)
        EditoreYaz(fTarih1, bas);
    if (bit != simdikiBit)
        EditoreYaz(fTarih2, bit);
    --fKilit;
    DegisiklikBildir();
}

// Both forms of "no bound", an invalid value and the zero date, end up as an empty editor.
void TvxTarihAraligi::EditoreYaz(TvxDateEdit *editor, const QDateTime &deger)
{
    if (!deger.isValid() || TarihBosMu(deger.date()))
        editor->setDate(QDate());
    else
        editor->setDateTime(deger);
}

void TvxTarihAraligi::DegisiklikBildir()
{
    if (OnChange)
        OnChange(this);
    Q_EMIT Degisti();
}

// Reached with the lock open when the user changes a date or setTarihAraligi writes one.
void TvxTarihAraligi::TarihDegisti()
{
    if (fKilit == 0)
        DegisiklikBildir();
}

TvxTarihAraligiDonemi TvxTarihAraligi::Donem() const
{
    return TarihAraligiDonemi(Kod());
}

// The groups get their first code directly; for the other kinds the table is searched, and 20
// remains when nothing matches.
void TvxTarihAraligi::setDonem(TvxTarihAraligiDonemi deger)
{
    int kod = 20;
    switch (deger) {
    case tadAylar:
        kod = 1;
        break;
    case tadUcAylar:
        kod = 31;
        break;
    case tadUcAylarYilBasindan:
        kod = 48;
        break;
    default:
        for (const TDonemKodu &k : DonemKodlari)
            if (k.Donem == deger) {
                kod = k.Kod;
                break;
            }
    }
    fTarihTipi->setEditValue(kod);
}

QDateTime TvxTarihAraligi::Baslangic() const
{
    return fTarih1->DateTime();
}

QDateTime TvxTarihAraligi::Bitis() const
{
    return fTarih2->DateTime();
}

void TvxTarihAraligi::setBaslangic(const QDateTime &deger)
{
    if (Donem() != tadOzelTarih)
        return;
    // The lock keeps the editor's signal from reaching OnChange, so a screen can set a bound from
    // its own handler without being called again.
    ++fKilit;
    EditoreYaz(fTarih1, deger);
    --fKilit;
}

void TvxTarihAraligi::setBitis(const QDateTime &deger)
{
    if (Donem() != tadOzelTarih)
        return;
    ++fKilit;
    EditoreYaz(fTarih2, deger);
    --fKilit;
}

TvxTarihAraligiDegeri TvxTarihAraligi::TarihAraligi() const
{
    return {Kod(), Baslangic(), Bitis()};
}

void TvxTarihAraligi::setTarihAraligi(const TvxTarihAraligiDegeri &deger)
{
    // The period must go in first: selecting 24 empties both editors and would wipe dates written
    // before it. The dates are written without the lock, so a changed one is reported.
    fTarihTipi->setEditValue(deger.Donemi);
    if (deger.Donemi == 24) {
        EditoreYaz(fTarih1, deger.Baslangic);
        EditoreYaz(fTarih2, deger.Bitis);
    }
}

bool TvxTarihAraligi::Modified() const
{
    // Index 0 is the combo, 1 the start and 2 the end editor.
    return fDegisti[0] || fDegisti[1] || fDegisti[2];
}

void TvxTarihAraligi::setModified(bool deger)
{
    for (bool &d : fDegisti)
        d = deger;
    fTarih1->setModified(deger);
    fTarih2->setModified(deger);
}

// A position in the filtered list, not a period code: with the default kinds index 3 is code 21
// and index 5 is January. It shifts when Donemler changes.
int TvxTarihAraligi::ItemIndex() const
{
    return fTarihTipi->currentIndex();
}

void TvxTarihAraligi::setItemIndex(int deger)
{
    fTarihTipi->setCurrentIndex(deger);
}

// The period code alone; the dates of a custom range travel only through TarihAraligi.
QVariant TvxTarihAraligi::EditValue() const
{
    return fTarihTipi->EditValue();
}

void TvxTarihAraligi::setEditValue(const QVariant &deger)
{
    fTarihTipi->setEditValue(deger);
}

QString TvxTarihAraligi::DisplayText() const
{
    // No period is shown with the text for all records.
    return TarihAraligiMetni(Kod() == 0 ? 20 : Kod());
}

void TvxTarihAraligi::setStil(TvxTarihAraligiStili deger)
{
    if (deger == fStil)
        return;
    fStil = deger;
    DuzeniKur();
}

void TvxTarihAraligi::setDonemler(TvxTarihAraligiDonemleri deger)
{
    fDonemler = deger;
    DonemListesiniKur();
}

void TvxTarihAraligi::setTarihGenisligi(int deger)
{
    fTarihGenisligi = deger;
    DuzeniKur();
}

void TvxTarihAraligi::setBosluk(int deger)
{
    fBosluk = deger;
    DuzeniKur();
}

void TvxTarihAraligi::ChangeScale(int m, int d)
{
    if (d == 0)
        return;
    // The product is formed in 64 bits before the division so that it cannot overflow int. The
    // result is cut to a whole number and stored, so repeated calls add up their rounding.
    fTarihGenisligi = int(qint64(fTarihGenisligi) * m / d);
    fItemOffset = int(qint64(fItemOffset) * m / d);
    // qMax keeps the divisor above zero while the offset is 0.
    fItemOffsetOran = double(qMax(fItemOffset, 1)) / double(qMax(fIlkItemOffset, 1));
    DuzeniKur();
}

void TvxTarihAraligi::DuzeniKur()
{
    // The flag stops a nested run while the geometry is being set.
    if (fBoyutlandiriliyor || !fTarihTipi)
        return;
    fBoyutlandiriliyor = true;
    const int c = int(std::trunc(fBosluk * fItemOffsetOran));
    // The gap is fBosluk plus 45 percent, each cut to a whole number: 4 gives 4 + 1 = 5. With w =
    // 85 the normal style is then 2 * 85 + 5 = 175 wide and the second date starts at 90.
    const int s = c + int(std::trunc(c * 45 / 100.0));
    const int w = EkranOlcegiUygula(fTarihGenisligi);
    const int hx = fTarihTipi->sizeHint().height();
    const int ha = fTarih1->sizeHint().height();
    const int hb = fTarih2->sizeHint().height();
    int genislik = 0, yukseklik = 0;
    switch (fStil) {
    case tasNormal:
        fTarihTipi->setGeometry(0, 0, 2 * w + s, hx);
        fTarih1->setGeometry(0, hx + s, w, ha);
        fTarih2->setGeometry(w + s, hx + s, w, hb);
        genislik = 2 * w + s;
        yukseklik = hx + s + hb;
        break;
    case tasDikey: {
        const int xw = int(std::trunc(1.5 * w));
        fTarihTipi->setGeometry(0, 0, xw, hx);
        fTarih1->setGeometry(0, hx + s, xw, ha);
        fTarih2->setGeometry(0, hx + s + ha + s, xw, hb);
        genislik = xw;
        yukseklik = hx + s + ha + s + hb;
        break;
    }
    case tasYatay: {
        // With w = 85 and a gap of 5 the combo is 5 + 127 = 132 wide and the whole row 132 + 5 +
        // 85 + 5 + 85 = 312.
        const int xw = s + int(std::trunc(1.5 * w));
        fTarihTipi->setGeometry(0, 0, xw, hx);
        fTarih1->setGeometry(xw + s, 0, w, ha);
        fTarih2->setGeometry(xw + s + w + s, 0, w, hb);
        genislik = xw + s + w + s + w;
        yukseklik = hx;
        break;
    }
    case tasDonem:
        fTarihTipi->setGeometry(0, 0, w, hx);
        genislik = w;
        yukseklik = hx;
        break;
    }
    // Hidden editors still hold the bounds, so Baslangic and Bitis work in the period-only style
    // too.
    fTarih1->setVisible(fStil != tasDonem);
    fTarih2->setVisible(fStil != tasDonem);
    setFixedSize(genislik, yukseklik);
    fBoyutlandiriliyor = false;
}

/*
 * Holds the voucher's lines behind an editable grid that always ends in a blank line to type into,
 * and keeps running totals beside them. A typed text goes from setData through MetniOku to
 * degerYaz, while a value set by the program enters at DegerAta; degerYaz alone changes a single
 * cell, and with it the totals, the revision and the signals. Doldur replaces all lines at once.
 * The recovery readers only decode into a separate list and leave the model alone, so their result
 * has to be given to Doldur.
 */
#include "ledger/FisSatirModeli.h"

#include "common/ParaBicimi.h"
#include "ledger/FisOrtak.h"

#include <QJsonObject>
#include <QJsonValue>

#include <stdexcept>

namespace {

constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;

// The field of a value on a line, const or not; null when the value is of another kind.
template <class S> auto paraAlani(S &s, TFisAlani alan) -> decltype(&s.Borc)
{
    // A stored value is found by just one of paraAlani, metinAlani and sayiAlani; faTarih and
    // faToplam give null in all three, so callers handle them apart. For a const line the return
    // type becomes a pointer to const, which lets the same function serve reading and writing.
    switch (alan) {
    case faBorc:
        return &s.Borc;
    case faAlacak:
        return &s.Alacak;
    case faNet:
        return &s.Net;
    case faKDV:
        return &s.KDV;
    case faStopaj:
        return &s.Stopaj;
    case faKredili:
        return &s.Kredili;
    default:
        return nullptr;
    }
}

template <class S> auto metinAlani(S &s, TFisAlani alan) -> decltype(&s.HesapKodu)
{
    switch (alan) {
    case faHesapKodu:
        return &s.HesapKodu;
    case faHesapAdi:
        // The name can be written through here although its column is not editable, so DegerAta
        // can set it for an account code.
        return &s.HesapTanimi;
    case faAciklama:
        return &s.Aciklama;
    case faEvrakNo:
        return &s.EvrakNo;
    case faVergiNo:
        return &s.VergiNo;
    case faDovizKodu:
        return &s.DovizKodu;
    case faUrunKodu:
        return &s.UrunKodu;
    case faGcbTescilNo:
        return &s.GcbTescilNo;
    case faGgbTescilNo:
        return &s.GgbTescilNo;
    default:
        return nullptr;
    }
}

template <class S> auto sayiAlani(S &s, TFisAlani alan) -> decltype(&s.Miktar)
{
    return alan == faMiktar ? &s.Miktar : alan == faDovizMiktar ? &s.DovizMiktar : nullptr;
}

// The recovery file's name of each value; the computed ones are not written.
const char *kurtarmaAdi(TFisAlani alan)
{
    // Indexed by the TFisAlani value, so the order must follow that enum. An entry left out at the
    // end becomes null and its value is silently missing from the file. Renaming a key makes files
    // already written lose that value, as the reader skips names it does not find.
    static const char *const adlar[faAlanSayisi] = {"hesap",     nullptr,    "aciklama",    "evrakNo",    "tarih",
                                                    "vergiNo",   "borc",     "alacak",      "net",        "kdv",
                                                    "stopaj",    "kredili",  nullptr,       "miktar",     "dovizMiktar",
                                                    "dovizKodu", "urunKodu", "gcbTescilNo", "ggbTescilNo"};
    return adlar[alan];
}

} // namespace

// The order is more than looks: recovery lines of version 1 are matched to these columns by
// position and count, so adding or moving one changes how such a file is read. Only amounts,
// numbers and dates can be refused when typed, so only they carry a name for the message.
QList<TFisSutunTanimi> MuhasebeFisSutunlari()
{
    // The customs declaration numbers are plain text until their pick list exists.
    return {
        {faHesapKodu, fstHesapKodu, QStringLiteral("Hesap Kodu"), true, Qt::AlignLeft | Qt::AlignVCenter, 20, {}},
        {faHesapAdi, fstMetin, QStringLiteral("Hesap Adı"), false},
        {faAciklama, fstMetin, QStringLiteral("Açıklama")},
        {faEvrakNo, fstMetin, QStringLiteral("Belge No")},
        {faTarih, fstTarih, QStringLiteral("Belge Tarihi"), true, Qt::AlignLeft | Qt::AlignVCenter, 0,
         QStringLiteral("Belge tarihi")},
        {faVergiNo, fstMetin, QStringLiteral("T.C./Vergi No")},
        {faBorc, fstTutar, QStringLiteral("Borç"), true, kSag, 0, QStringLiteral("Borç tutarı")},
        {faAlacak, fstTutar, QStringLiteral("Alacak"), true, kSag, 0, QStringLiteral("Alacak tutarı")},
        {faMiktar, fstSayi, QStringLiteral("Miktar"), true, kSag, 0, QStringLiteral("Miktar")},
        {faDovizMiktar, fstSayi, QStringLiteral("Döviz Tutarı"), true, kSag, 0, QStringLiteral("Döviz tutarı")},
        {faDovizKodu, fstMetin, QStringLiteral("Döviz Kodu")},
        {faUrunKodu, fstMetin, QStringLiteral("Ürün Kodu")},
        {faGcbTescilNo, fstMetin, QStringLiteral("GÇB No")},
        {faGgbTescilNo, fstMetin, QStringLiteral("GGB No")},
    };
}

QList<TFisSutunTanimi> IsletmeFisSutunlari()
{
    // The document date stands before the document number here, the reverse of the ledger's order,
    // so a version 1 line of one book does not fit the other. The total is computed and therefore
    // not editable.
    return {
        {faHesapKodu, fstHesapKodu, QStringLiteral("Hesap Kodu"), true, Qt::AlignLeft | Qt::AlignVCenter, 20, {}},
        {faHesapAdi, fstMetin, QStringLiteral("Hesap Adı"), false},
        {faAciklama, fstMetin, QStringLiteral("Açıklama")},
        {faTarih, fstTarih, QStringLiteral("Belge Tarihi"), true, Qt::AlignLeft | Qt::AlignVCenter, 0,
         QStringLiteral("Belge tarihi")},
        {faEvrakNo, fstMetin, QStringLiteral("Evrak No")},
        {faVergiNo, fstMetin, QStringLiteral("T.C./Vergi No")},
        {faNet, fstTutar, QStringLiteral("Net Tutar"), true, kSag, 0, QStringLiteral("Net tutar")},
        {faKDV, fstTutar, QStringLiteral("KDV"), true, kSag, 0, QStringLiteral("KDV tutarı")},
        {faStopaj, fstTutar, QStringLiteral("Stopaj"), true, kSag, 0, QStringLiteral("Stopaj tutarı")},
        {faKredili, fstTutar, QStringLiteral("Kredili"), true, kSag, 0, QStringLiteral("Kredili tutar")},
        {faToplam, fstTutar, QStringLiteral("Toplam"), false, kSag},
    };
}

TFisSatirModeli::TFisSatirModeli(const QList<TFisSutunTanimi> &sutunlar, QObject *sahip)
    : QAbstractTableModel(sahip), fSutunlar(sutunlar)
{
    // Maps each value to its column; -1 marks one this book does not show, such as faNet in the
    // ledger, and degerYaz then sends no change for it.
    std::fill(std::begin(fSutunu), std::end(fSutunu), -1);
    for (int c = 0; c < fSutunlar.size(); ++c)
        fSutunu[fSutunlar.at(c).Alan] = c;
    fSatirlar.append(TEntegrasyonFisMaddesi());
}

void TFisSatirModeli::SetYil(int yil)
{
    if (yil == fYil)
        return;
    fYil = yil;
    // The year only affects how amounts are written as text. The amounts and totals keep their
    // values, so neither the revision nor the totals are signalled.
    if (!fSatirlar.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

int TFisSatirModeli::rowCount(const QModelIndex &ust) const
{
    // A table has no rows below a cell, so a valid parent gives 0.
    return ust.isValid() ? 0 : int(fSatirlar.size());
}

int TFisSatirModeli::columnCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(fSutunlar.size());
}

QVariant TFisSatirModeli::deger(const TEntegrasyonFisMaddesi &s, TFisAlani alan) const
{
    // The total is worked out from the line on each call and has no field of its own.
    if (alan == faToplam)
        return QVariant::fromValue(s.Toplam());
    if (alan == faTarih)
        return s.Tarih;
    if (const Currency *c = paraAlani(s, alan))
        return QVariant::fromValue(*c);
    if (const double *n = sayiAlani(s, alan))
        return *n;
    if (const QString *m = metinAlani(s, alan))
        return *m;
    return {};
}

QString TFisSatirModeli::Metin(int satir, int sutun, bool duzenleme) const
{
    const TFisSutunTanimi &t = fSutunlar.at(sutun);
    const QVariant v = deger(fSatirlar.at(satir), t.Alan);
    switch (t.Tur) {
    case fstTutar:
        // Shown and edited texts differ for amounts alone: the last format flag is on for display
        // and off in the editor.
        return ParaMetni(v.value<Currency>(), fYil, {true, !duzenleme});
    case fstSayi:
        return FisOrtak::SayiYaz(v.toDouble());
    case fstTarih:
        return FisOrtak::TarihYaz(v.toDate());
    case fstMetin:
    case fstHesapKodu:
        break;
    }
    return v.toString();
}

QVariant TFisSatirModeli::data(const QModelIndex &hucre, int rol) const
{
    if (!hucre.isValid() || hucre.row() >= fSatirlar.size() || hucre.column() >= fSutunlar.size())
        return {};
    const TFisSutunTanimi &t = fSutunlar.at(hucre.column());
    switch (rol) {
    case Qt::DisplayRole:
        return Metin(hucre.row(), hucre.column(), false);
    case Qt::EditRole:
        return Metin(hucre.row(), hucre.column(), true);
    case Qt::TextAlignmentRole:
        return int(t.Hiza.toInt());
    case DegerRolu:
        // Gives the value itself rather than its text, so a quantity with more than four decimals
        // arrives whole.
        return deger(fSatirlar.at(hucre.row()), t.Alan);
    case SutunTuruRolu:
        return int(t.Tur);
    case EnFazlaRolu:
        return t.EnFazla;
    default:
        return {};
    }
}

QVariant TFisSatirModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum >= 0 && bolum < fSutunlar.size())
        return fSutunlar.at(bolum).Baslik;
    // Counted from 1, like the line number in the messages of MetniOku.
    if (yon == Qt::Vertical && rol == Qt::DisplayRole)
        return bolum + 1;
    return {};
}

Qt::ItemFlags TFisSatirModeli::flags(const QModelIndex &hucre) const
{
    if (!hucre.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (fSutunlar.at(hucre.column()).Duzenlenir)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TFisSatirModeli::MetniOku(int sutun, int satir, const QString &metin, QVariant &deger, QString &hata) const
{
    const TFisSutunTanimi &t = fSutunlar.at(sutun);
    const QString yazi = metin.trimmed();
    // The message counts lines from 1: "abc" typed as the debit of the line at index 2 gives "3.
    // satır : Borç tutarı geçersiz (abc)." The line index serves this text only; nothing is read
    // from the model's lines, which lets MetinSatirlariniCoz use the method for lines not in the
    // grid.
    const auto reddet = [&] {
        hata = QStringLiteral("%1. satır : %2 geçersiz (%3).").arg(satir + 1).arg(t.HataAdi, yazi);
        return false;
    };
    switch (t.Tur) {
    case fstTutar: {
        Currency c;
        if (!ParaMetniOku(yazi, c))
            return reddet();
        // Rounding for the year can overflow; caught here, it becomes an ordinary refusal instead
        // of an exception passing through the view's event handling.
        try {
            deger = QVariant::fromValue(ParaYuvarla(c, fYil));
        } catch (const std::overflow_error &) {
            return reddet();
        }
        return true;
    }
    case fstSayi: {
        double d = 0;
        if (!FisOrtak::SayiMetniOku(yazi, d))
            return reddet();
        deger = d;
        return true;
    }
    case fstTarih: {
        QDate d;
        // A blank text is accepted and gives an invalid date, which degerYaz stores as no date.
        if (!FisOrtak::TarihMetniOku(yazi, d))
            return reddet();
        deger = d;
        return true;
    }
    case fstMetin:
    case fstHesapKodu:
        break;
    }
    // Texts and account codes are trimmed and taken as they are; whether the account exists is not
    // asked here.
    deger = yazi;
    return true;
}

bool TFisSatirModeli::setData(const QModelIndex &hucre, const QVariant &deger, int rol)
{
    // Columns that are not editable are refused here, so the account name can change only through
    // DegerAta or Doldur.
    if (!hucre.isValid() || hucre.row() >= fSatirlar.size() || !(flags(hucre) & Qt::ItemIsEditable))
        return false;
    const int satir = hucre.row();
    const TFisAlani alan = fSutunlar.at(hucre.column()).Alan;
    QVariant yeni;
    if (rol == DegerRolu) {
        // A value given under DegerRolu skips MetniOku, so it is neither parsed nor rounded; the
        // caller has to hand over the right type.
        yeni = deger;
    } else if (rol == Qt::EditRole || rol == Qt::DisplayRole) {
        QString hata;
        if (!MetniOku(hucre.column(), satir, deger.toString(), yeni, hata)) {
            // The cell keeps its old value when a text is refused.
            Q_EMIT MetinReddedildi(satir, hucre.column(), hata);
            return false;
        }
    } else {
        return false;
    }
    // HucreDegisti is sent from here and not from DegerAta, so a handler can fill other cells
    // through DegerAta without calling itself again. An unchanged value still returns true, since
    // the input was accepted.
    if (degerYaz(satir, alan, yeni))
        Q_EMIT HucreDegisti(satir, alan);
    return true;
}

void TFisSatirModeli::DegerAta(int satir, TFisAlani alan, const QVariant &deger)
{
    // A line outside the range is ignored without a sign to the caller.
    if (satir >= 0 && satir < fSatirlar.size())
        degerYaz(satir, alan, deger);
}

bool TFisSatirModeli::degerYaz(int satir, TFisAlani alan, const QVariant &yeni)
{
    // The reference is good only until bosSatirEkle below: appending may move the list's storage,
    // so s must not be used after that call.
    TEntegrasyonFisMaddesi &s = fSatirlar[satir];
    bool para = false;
    if (Currency *c = paraAlani(s, alan)) {
        const Currency d = yeni.value<Currency>();
        if (d == *c)
            return false;
        // The line is taken out of the totals with its old amount and put back with the new one.
        // With a debit total of 500 and a line going from 100 to 150, fBorc goes to 400 and then
        // to 550. Assigning before the first call would take out the wrong amount.
        toplamaEkle(s, -1);
        *c = d;
        toplamaEkle(s, 1);
        para = true;
    } else if (double *n = sayiAlani(s, alan)) {
        if (yeni.toDouble() == *n)
            return false;
        *n = yeni.toDouble();
    } else if (QString *m = metinAlani(s, alan)) {
        if (yeni.toString() == *m)
            return false;
        *m = yeni.toString();
    } else if (alan == faTarih) {
        // Anything that holds no valid date becomes the same empty date, so clearing a date that
        // is already empty counts as no change.
        const QDate d = yeni.toDate().isValid() ? yeni.toDate() : QDate();
        if (d == s.Tarih)
            return false;
        s.Tarih = d;
    } else {
        // faToplam ends here, as it has nothing to store.
        return false;
    }
    // Reached only after a real change, as equal values have returned above; an unchanged revision
    // thus means unchanged lines.
    ++fRevizyon;
    if (const int c = Sutun(alan); c >= 0)
        Q_EMIT dataChanged(index(satir, c), index(satir, c));
    // The total cell follows from these values and has to be repainted too. Kredili is not part of
    // it.
    if (const int c = Sutun(faToplam); c >= 0 && (alan == faNet || alan == faKDV || alan == faStopaj))
        Q_EMIT dataChanged(index(satir, c), index(satir, c));
    // Only filling the last line adds a new one. Clearing a line does not remove it, so blank
    // lines can stand in the middle until FisMaddeleriniDoldur leaves them out.
    if (satir == fSatirlar.size() - 1 && !SatirBos(s))
        bosSatirEkle();
    // Sent after the line, the totals and the new blank line are in place, so a handler reads a
    // finished state.
    Q_EMIT RevizyonDegisti();
    if (para)
        Q_EMIT ToplamlarDegisti();
    return true;
}

void TFisSatirModeli::toplamaEkle(const TEntegrasyonFisMaddesi &s, int isaret)
{
    // Only the sign of isaret counts: above zero adds, anything else subtracts.
    const auto ekle = [isaret](Currency &toplam, Currency c) { toplam += isaret > 0 ? c : -c; };
    ekle(fBorc, s.Borc);
    ekle(fAlacak, s.Alacak);
    ekle(fNet, s.Net);
    ekle(fKDV, s.KDV);
    ekle(fStopaj, s.Stopaj);
    ekle(fKredili, s.Kredili);
}

void TFisSatirModeli::bosSatirEkle()
{
    const int n = int(fSatirlar.size());
    // Announced as an insert and not a reset, so the view keeps its selection and current cell
    // while the user types.
    beginInsertRows(QModelIndex(), n, n);
    fSatirlar.append(TEntegrasyonFisMaddesi());
    endInsertRows();
}

bool TFisSatirModeli::SatirBos(const TEntegrasyonFisMaddesi &s)
{
    const Currency sifir;
    // The account name is left out, since it only follows from the code: a line with nothing but a
    // name is blank. Any other value, even a lone description, makes the line count.
    return s.HesapKodu.isEmpty() && s.Aciklama.isEmpty() && s.EvrakNo.isEmpty() && !s.Tarih.isValid() &&
           s.VergiNo.isEmpty() && s.Borc == sifir && s.Alacak == sifir && s.Net == sifir && s.KDV == sifir &&
           s.Stopaj == sifir && s.Kredili == sifir && s.Miktar == 0 && s.DovizMiktar == 0 && s.DovizKodu.isEmpty() &&
           s.UrunKodu.isEmpty() && s.GcbTescilNo.isEmpty() && s.GgbTescilNo.isEmpty();
}

Currency TFisSatirModeli::Toplam(TFisToplami toplam) const
{
    switch (toplam) {
    case ftBorc:
        return fBorc;
    case ftAlacak:
        return fAlacak;
    case ftFark:
        // Positive when the debit is larger: 1500 against 1200 gives 300, and the reverse gives
        // -300. Zero means the voucher balances.
        return fBorc - fAlacak;
    case ftNet:
        return fNet;
    case ftKDV:
        return fKDV;
    case ftStopaj:
        return fStopaj;
    case ftKredili:
        return fKredili;
    case ftToplam:
        // Net 1000, KDV 200 and Stopaj 50 give 1150; Kredili stays outside.
        return fNet + fKDV - fStopaj;
    }
    return {};
}

void TFisSatirModeli::Doldur(const TEntegrasyonFisMaddeleri &maddeler,
                             const std::function<QString(const QString &hesapKodu)> &hesapAdi)
{
    beginResetModel();
    fSatirlar = maddeler.Satirlar();
    // toplamaEkle only adds to what is there, so the totals of the former lines have to go first.
    fBorc = fAlacak = fNet = fKDV = fStopaj = fKredili = Currency();
    for (TEntegrasyonFisMaddesi &s : fSatirlar) {
        // Without a lookup the lines keep the names they came with.
        if (hesapAdi)
            s.HesapTanimi = hesapAdi(s.HesapKodu);
        toplamaEkle(s, 1);
    }
    // Added after the loop, so hesapAdi is not asked for the name of an empty account code.
    fSatirlar.append(TEntegrasyonFisMaddesi());
    // Raised and not set back to zero, so loading counts as a change as well; a caller that wants
    // to know of later edits has to note the revision after this.
    ++fRevizyon;
    endResetModel();
    // Both wait for endResetModel, so that handlers can read the new rows.
    Q_EMIT RevizyonDegisti();
    Q_EMIT ToplamlarDegisti();
}

void TFisSatirModeli::FisMaddeleriniDoldur(TEntegrasyonFisMaddeleri &maddeler) const
{
    maddeler.Clear();
    // Positions shift when blank lines are dropped: with the second grid row blank, the third
    // becomes the second entry of maddeler.
    for (const TEntegrasyonFisMaddesi &s : fSatirlar)
        if (!SatirBos(s))
            maddeler.Add() = s;
}

// ---- Recovery ----

QJsonArray TFisSatirModeli::KurtarmaSatirlari() const
{
    QJsonArray satirlar;
    for (const TEntegrasyonFisMaddesi &s : fSatirlar) {
        if (SatirBos(s))
            continue;
        QJsonObject o;
        // Only values that differ from an empty line are written, which the reader relies on when
        // it takes a missing name as zero or blank.
        for (int a = 0; a < faAlanSayisi; ++a) {
            const auto alan = TFisAlani(a);
            const char *ad = kurtarmaAdi(alan);
            if (!ad)
                continue;
            const QString anahtar = QString::fromLatin1(ad);
            if (const Currency *c = paraAlani(s, alan)) {
                // Text, because a JSON number is a double and would lose digits of raw values
                // above 2^53. Quantities are doubles already and go in as numbers.
                if (*c != Currency())
                    o.insert(anahtar, QString::number(c->Ham()));
            } else if (const double *n = sayiAlani(s, alan)) {
                if (*n != 0)
                    o.insert(anahtar, *n);
            } else if (const QString *m = metinAlani(s, alan)) {
                if (!m->isEmpty())
                    o.insert(anahtar, *m);
            } else if (alan == faTarih && s.Tarih.isValid()) {
                o.insert(anahtar, s.Tarih.toString(Qt::ISODate));
            }
        }
        satirlar.append(o);
    }
    return satirlar;
}

bool TFisSatirModeli::KurtarmaSatirlariniCoz(const QJsonArray &satirlar, TEntegrasyonFisMaddeleri &maddeler) const
{
    // Lines gather here and reach maddeler only at the end, so one bad value refuses the whole
    // array and leaves the caller's list as it was.
    TEntegrasyonFisMaddeleri okunan;
    for (const QJsonValue &v : satirlar) {
        if (!v.isObject())
            return false;
        const QJsonObject o = v.toObject();
        TEntegrasyonFisMaddesi s;
        for (int a = 0; a < faAlanSayisi; ++a) {
            const auto alan = TFisAlani(a);
            const char *ad = kurtarmaAdi(alan);
            // A missing name leaves the field at its default, and names that are not known are
            // passed over.
            if (!ad || !o.contains(QLatin1String(ad)))
                continue;
            const QJsonValue h = o.value(QLatin1String(ad));
            if (Currency *c = paraAlani(s, alan)) {
                bool tamam = false;
                const qint64 ham = h.toString().toLongLong(&tamam);
                // The raw value is taken over exactly as it was held, without the rounding that
                // typed amounts get. A JSON number in its place is refused.
                if (!h.isString() || !tamam)
                    return false;
                *c = Currency::HamDegerden(ham);
            } else if (double *n = sayiAlani(s, alan)) {
                if (!h.isDouble())
                    return false;
                *n = h.toDouble();
            } else if (QString *m = metinAlani(s, alan)) {
                if (!h.isString())
                    return false;
                *m = h.toString();
            } else if (alan == faTarih) {
                s.Tarih = QDate::fromString(h.toString(), Qt::ISODate);
                if (!h.isString() || !s.Tarih.isValid())
                    return false;
            }
        }
        if (!SatirBos(s))
            okunan.Add() = s;
    }
    maddeler = okunan;
    return true;
}

bool TFisSatirModeli::MetinSatirlariniCoz(const QJsonArray &satirlar, TEntegrasyonFisMaddeleri &maddeler,
                                          QStringList &reddedilenler) const
{
    // the form first, so that a file of the wrong shape gives nothing
    for (const QJsonValue &v : satirlar) {
        // The count includes the columns that cannot be edited, as a version 1 line holds the text
        // of every cell.
        if (!v.isArray() || v.toArray().size() != fSutunlar.size())
            return false;
        for (const QJsonValue &h : v.toArray())
            if (!h.isString())
                return false;
    }
    TEntegrasyonFisMaddeleri okunan;
    QStringList reddedilen;
    for (int satir = 0; satir < satirlar.size(); ++satir) {
        const QJsonArray hucreler = satirlar.at(satir).toArray();
        TEntegrasyonFisMaddesi s;
        for (int c = 0; c < fSutunlar.size(); ++c) {
            const TFisSutunTanimi &t = fSutunlar.at(c);
            // The account name and the total are not taken from the file: Doldur can look the name
            // up, and the total follows from the other amounts.
            if (!t.Duzenlenir)
                continue;
            QVariant deger;
            QString hata;
            // An unreadable cell costs only itself: with a bad debit the line keeps its account
            // and text, and the debit stays 0. The method still returns true, so the caller has to
            // look at reddedilenler to learn what was lost. The line number in the message is that
            // of the file, which can differ from the grid's once blank lines are dropped.
            if (!MetniOku(c, satir, hucreler.at(c).toString(), deger, hata)) {
                reddedilen << hata;
                continue;
            }
            // Written straight into the loose line and not through degerYaz, as the line is not in
            // the model yet and no totals or signals belong to it.
            if (Currency *p = paraAlani(s, t.Alan))
                *p = deger.value<Currency>();
            else if (double *n = sayiAlani(s, t.Alan))
                *n = deger.toDouble();
            else if (QString *m = metinAlani(s, t.Alan))
                *m = deger.toString();
            else if (t.Alan == faTarih)
                s.Tarih = deger.toDate();
        }
        if (!SatirBos(s))
            okunan.Add() = s;
    }
    // Both results are handed over together at the end, so the early returns above leave the
    // caller's lists untouched.
    maddeler = okunan;
    reddedilenler = reddedilen;
    return true;
}

/*
 * Serves a Firebird table through numbered fields and 1-based record numbers, the way a ".vdb"
 * file was used. Open turns the file name into a table with its year, company and period, fills
 * the field-number index, and runs the filtered, ordered query. After that sutun translates a
 * field number into a result column for reading, writing, searching and key building. Form
 * controls are filled and read back by NesneleriBagla, which SetKayitNo, Oku, Ekle and Kaydet call
 * while NesneKontrolu is on. Writes gather in the record being edited until Post stamps the year,
 * period and company on it and commits.
 */
#include "database/FirebirdVDB.h"

#include "common/Cevirmeler.h"
#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/Servisler.h"
#include "database/VeritabaniMesaj.h"

#include <QDateTime>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// SQL type codes the data set reports, without the nullable bit.
constexpr unsigned sqlVarchar = 448, sqlChar = 452, sqlDouble = 480, sqlFloat = 482, sqlLong = 496, sqlShort = 500,
                   sqlTimestamp = 510, sqlTime = 560, sqlDate = 570, sqlInt64 = 580, sqlBoolean = 32764;

// Default orders of the tables whose older files were kept sorted.
const struct
{
    // Must be in upper case: Open compares it with the upper-cased table name.
    const char *tablo;
    // Goes unchanged behind "ORDER BY", so it has to be a column of that table.
    const char *sira;
} varsayilanSiralar[] = {
    {"GNL_FIRMA_LISTESI", "LISTE_ADI"},
    {"GNL_ADRES_DEFTERI", "FIRMA_ADI"},
    {"PEL_PERSONEL_DONEMLER", "DONEM"},
    {"DIGER_FAALIYET_KODLARI", "FAALIYET_ADI"},
    {"DIGER_KOD9", "ID2"},
    {"DIGER_KULLANICI", "KULLANICI_NO"},
    {"GNL_NOTERLER", "NOTERLIK_ADI"},
    {"PEL_UCRET_TANIMLARI", "UCRET_ADI"},
    {"PEL_VERGI_KODLARI", "KOD"},
    {"PEL_VERGI_TANIMLARI", "KOD"},
    {"PEL_YAZARKASA_KODLAR", "KOD"},
    {"PEL_VERGI_KAYITLARI", "DONEMI"},
    {"PEL_SABIT_KIYMET", "ALIS_TARIHI"},
    {"PEL_MUH_FIS_LISTESI", "TARIH"},
    {"PEL_ISL_FIS_LISTESI", "TARIH"},
    {"PEL_MUHTASAR", "TARIH"},
    {"PEL_MUHASEBE_UCRET_ISLEM", "TARIH"},
    {"PEL_MUH_HESAP_PLANI", "HESAP_KODU"},
    {"PEL_ISL_HESAP_PLANI", "HESAP_KODU"},
    {"PEL_PERSONEL_AILE_BIREY", "YAKINLIK_DERECESI"},
    {"PEL_PERSONEL_LISTESI", "ADI_SOYADI"},
    {"PEL_PERSONEL", "DONEM"},
    {"PEL_SABIT_KIYMET_GRUPLARI", "SABIT_KIYMET_GRUP_KODU"},
    {"PEL_CARILER", "UNVANI"},
    {"PEL_ODEME_YAPILANLAR", "LISTE_ADI"},
    {"PEL_YANSITMA_TANIMLARI", "GIDER_MUAVIN_HES_KODU"},
    {"PEL_YAZARKASA_TANIMLARI", "ACIKLAMA"},
};

// Takes both kinds of separator. Without one both searches give -1, so mid(0) returns the whole
// name.
QString klasorsuz(const QString &ad)
{
    const int i = std::max(ad.lastIndexOf(u'/'), ad.lastIndexOf(u'\\'));
    return ad.mid(i + 1);
}

// Replaces the extension or adds one. A dot counts only behind the last separator: "X/ABC.DAT"
// becomes "X/ABC.vdb", while in "a.b/DOSYA" the dot belongs to the folder and the result is
// "a.b/DOSYA.vdb".
QString vdbUzantili(const QString &ad)
{
    const int ayirici = std::max(ad.lastIndexOf(u'/'), ad.lastIndexOf(u'\\'));
    const int nokta = ad.lastIndexOf(u'.');
    return (nokta > ayirici ? ad.left(nokta) : ad) + u".vdb"_s;
}

// A date the older files accept: Null or blank is the empty date, dates stay, texts are read.
QDateTime tariheCevir(const QVariant &v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return QDateTime(SifirTarih(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    return QDateTime(TarihMetniniCevir(v.toString()), QTime(0, 0));
}

// A value that cannot be converted counts as false, so no exception leaves this function.
bool mantiksal(const QVariant &v)
{
    try {
        return DegeriMantiksalaCevir(v);
    } catch (...) {
        return false;
    }
}

// Null and unreadable values both come out as 0. A caller that has to tell them from a real zero
// must test for null first, as KayitBul does.
double sayiya(const QVariant &v)
{
    if (v.isNull())
        return 0;
    try {
        return DegeriReelSayiyaCevir(v);
    } catch (...) {
        return 0;
    }
}

// "dd/mm/yyyy" as yyyymmdd; other texts unchanged.
QString tarihAnahtari(const QString &s, bool *tarihMi = nullptr)
{
    // Only the length and the two slashes are tested, not the digits. "05/03/2024" gives "2024" +
    // "03" + "05" = "20240305", which sorts by date as plain text.
    const bool t = s.size() == 10 && s.at(2) == u'/' && s.at(5) == u'/';
    if (tarihMi)
        *tarihMi = t;
    return t ? s.mid(6, 4) + s.mid(3, 2) + s.left(2) : s;
}

// anahtar and IndekstenBul both end with this, so the blank behind the last part, or trailing
// blanks in a value, cannot keep two keys from matching.
QString sagKirp(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

// ---- TDosya2Alanlar -----------------------------------------------------------------------------------------

int TDosya2Alanlar::AlanSayisi() const
{
    // A closed data set reports 0 fields.
    return fDosya2->Active() ? fDosya2->FieldCount() : 0;
}

// index is the 1-based position of the column in the result, not a field number of
// fAlanAdiIndeksi. It must lie between 1 and AlanSayisi(), as nothing here checks it.
int TDosya2Alanlar::GetAlanUzunlugu(int index) const
{
    const TAlanBilgisi &a = fDosya2->TVeriKumesi::Alanlar().at(index - 1);
    // Text columns come in the connection's character set: the size in characters, not bytes.
    if (a.Tip == sqlVarchar || a.Tip == sqlChar) {
        // UTF8 reserves four bytes a character, so a VARCHAR(20) arrives with length 80 and is
        // reported as 20.
        if (a.KarakterSeti == 4) // UTF8
            return int(a.Uzunluk / 4);
        if (a.KarakterSeti == 3) // UNICODE_FSS
            return int(a.Uzunluk / 3);
    }
    return int(a.Uzunluk);
}

QString TDosya2Alanlar::GetAlanAdi(int index) const
{
    return fDosya2->TVeriKumesi::Alanlar().at(index - 1).Ad;
}

// The schema is asked first, because an auto-increment key looks like an ordinary integer in the
// result; otherwise the SQL type, its scale and its character set decide.
TVeriTipi TDosya2Alanlar::GetAlanTipi(int index) const
{
    // The data set's own design comes before the default one. The lookup uses the column's table
    // name for the field and falls back to the result name when that is empty.
    const TAlanBilgisi &a = fDosya2->TVeriKumesi::Alanlar().at(index - 1);
    // The table's auto-increment key: the schema knows it, the result column does not.
    if (const TVeriTAsarimi *t = fDosya2->Tasarim() ? fDosya2->Tasarim() : VarsayilanVeriTasarimi)
        if (const TFirebirdFieldDef *f = t->AlanBul(fDosya2->TabloAdi(), a.AlanAdi.isEmpty() ? a.Ad : a.AlanAdi))
            if (f->DataType == fbtAutoInc)
                return vtOtomatikArtan;
    switch (a.Tip) {
    case sqlVarchar:
    case sqlChar:
        // CHAR(n) OCTETS is a byte array; one byte is an older byte field, longer ones have no older kind.
        if (a.KarakterSeti == 1)
            return a.Uzunluk == 1 ? vtByte : vtTanimsiz;
        return vtMetin;
    case sqlShort:
        return a.Olcek == 0 ? vtSayi : vtHassasSayi;
    case sqlLong:
        return a.Olcek == 0 ? vtBuyukSayi : vtHassasSayi;
    case sqlInt64:
        // The scale is the negative number of decimals. Four decimals (-4) are money, matching the
        // four places of Currency; 0 is a whole number, and another scale such as -2 is a plain
        // decimal.
        return a.Olcek == -4 ? vtPara : (a.Olcek == 0 ? vtBuyukSayi : vtHassasSayi);
    case sqlBoolean:
        return vtIsaret;
    case sqlFloat:
    case sqlDouble:
        return vtHassasSayi;
    case sqlDate:
    case sqlTime:
    case sqlTimestamp:
        return vtZaman;
    default:
        return vtTanimsiz;
    }
}

// ---- TFirebirdVDB -------------------------------------------------------------------------------------------

TFirebirdVDB::TFirebirdVDB(QObject *owner, TVeriTAsarimi *tasarim)
    : VOZTablo(owner, tasarim), fAlanAdiIndeksi(FDBAlanIndeksiBoyu)
{
}

TFirebirdVDB::~TFirebirdVDB() = default;

// Gives -1 for a closed table, a number outside the index, or a number with no column name behind
// it. Callers must test for that before using the result. Slot 0 of the index stays unused since
// field numbers start at 1.
int TFirebirdVDB::sutun(int alanNo) const
{
    if (alanNo < 1 || alanNo >= int(fAlanAdiIndeksi.size()) || !Active())
        return -1;
    const QString &ad = fAlanAdiIndeksi[size_t(alanNo)].AlanAdi;
    return ad.isEmpty() ? -1 : FieldIndex(ad);
}

// Can be called again on an open table: it closes, resolves the name afresh and rereads
// everything. Failure to resolve or to open is raised as TVeritabaniHatasi.
void TFirebirdVDB::Open()
{
    if (Active())
        Close();
    const QString ad = vdbUzantili(fTableName);
    // Reset before the lookup, so a name that is not resolved leaves TabloAdi empty and ends in
    // the error below instead of reusing the previous table.
    fTabloBilgisi = TFDBTabloBilgisi();
    const TVeritabaniServisleri &servisler = VeritabaniServisleri();
    if (servisler.TabloBilgisiBul)
        servisler.TabloBilgisiBul(ad, fTabloBilgisi);
    if (fTabloBilgisi.TabloAdi.isEmpty())
        throw TVeritabaniHatasi(klasorsuz(fTableName) + u" isimli dosya açılamadı."_s);
    // Every slot is blanked first; otherwise numbers the new table does not use would keep column
    // names of the previous one.
    fAlanAdiIndeksi.assign(FDBAlanIndeksiBoyu, TFDBAlanBilgisi());
    if (servisler.AlanIndeksiDoldur)
        servisler.AlanIndeksiDoldur(fTabloBilgisi.TabloAdi, fAlanAdiIndeksi);
    // The service gets the vector by reference and may leave it shorter; the full size is restored
    // so that field numbers can index it directly.
    if (int(fAlanAdiIndeksi.size()) < FDBAlanIndeksiBoyu)
        fAlanAdiIndeksi.resize(FDBAlanIndeksiBoyu);

    const QString tablo = fTabloBilgisi.TabloAdi.toUpper();
    QList<TTabloKriteri> kriterler;
    // The year, company and period found from the file name narrow the shared table to the rows
    // that file stands for. Post writes the same values into saved records, so they are found
    // again at the next Open.
    if (fTabloBilgisi.Yil > 0)
        kriterler << Kriter(u"YIL"_s, fTabloBilgisi.Yil);
    if (!fTabloBilgisi.FirmaKodu.isEmpty())
        kriterler << Kriter(u"FIRMA_KODU"_s, fTabloBilgisi.FirmaKodu);
    // The period filters just these two tables. Vouchers have no period column, so the month is
    // taken from TARIH: period 3 selects the rows dated in March.
    if (fTabloBilgisi.Donem > 0) {
        if (tablo == u"PEL_MUH_FIS"_s)
            kriterler << Kriter(u"EXTRACT(MONTH FROM TARIH)"_s, fTabloBilgisi.Donem, kkEsit, sopAND, u"DONEM"_s);
        else if (tablo == u"PEL_BYN_GECICI_FATURALAR"_s)
            kriterler << Kriter(u"DONEM"_s, fTabloBilgisi.Donem);
    }

    // Takes out the order line the previous Open added. Without this a second Open would send two
    // ORDER BY clauses. Lines the caller put into IlaveSQL stay.
    if (!fEklenenSira.isEmpty())
        IlaveSQL().removeOne(fEklenenSira);
    fEklenenSira.clear();
    if (!IndexFieldNames.trimmed().isEmpty()) {
        // The field list uses semicolons: "FIS_NO;TARIH" becomes "ORDER BY FIS_NO,TARIH". Dots are
        // dropped.
        fEklenenSira = u"ORDER BY "_s + QString(IndexFieldNames).replace(u';', u',').remove(u'.');
    } else if (!IlaveSQL().join(u'\n').toUpper().contains(u"ORDER BY"_s)) {
        // Reached only when neither IndexFieldNames nor the caller's own SQL sets an order. A
        // table that is not in the list is read unsorted.
        for (const auto &s : varsayilanSiralar)
            if (tablo == QLatin1String(s.tablo)) {
                fEklenenSira = u"ORDER BY "_s + QLatin1String(s.sira);
                break;
            }
    }
    if (!fEklenenSira.isEmpty())
        IlaveSQL() << fEklenenSira;

    // The caller's setting is kept aside for the base Open and put back afterwards; a false result
    // is passed on as an exception carrying HataMesaji.
    const bool sessiz = HataMesajiVerme;
    HataMesajiVerme = true;
    const bool acildi = VOZTablo::Open(fTabloBilgisi.TabloAdi, {}, kriterler, QString(), -1);
    HataMesajiVerme = sessiz;
    if (!acildi)
        throw TVeritabaniHatasi(HataMesaji);
    // Everything is fetched at once, since the methods below work with record counts and jump to
    // records by number.
    FetchAll();
}

// The argument is unused; opening depends on fTableName and the properties alone.
void TFirebirdVDB::Ac(int)
{
    Open();
}

// The name is stored before Ac runs, because Open reads fTableName. Both numbers have no effect
// here.
void TFirebirdVDB::Ac2(int terminalNo, const QString &dosyaAdi, int)
{
    fTableName = dosyaAdi;
    Ac(terminalNo);
}

// Unlike the Close inside Open, this also discards the SQL lines added by the caller. fEklenenSira
// is emptied with them, as it names a line of that list.
void TFirebirdVDB::Kapat()
{
    if (Active())
        Close();
    IlaveSQL().clear();
    fEklenenSira.clear();
}

// Moves to a record and shows it. The controls are cleared first, so a number outside
// 1..KayitSayisi() leaves them empty. For a valid number an edit still open is cancelled, so
// unsaved changes are lost.
void TFirebirdVDB::SetKayitNo(int n)
{
    if (!Active())
        return;
    SetRecNo(n);
    if (NesneKontrolu)
        NesneleriBagla(parent(), nbmTemizle);
    if (n >= 1 && n <= KayitSayisi()) {
        if (State() == dsEdit || State() == dsInsert)
            Cancel();
        if (NesneKontrolu)
            NesneleriBagla(parent(), nbmGidileniGoster);
    }
}

// Goes back to the stored values: an open edit or insert is dropped and the controls are filled
// again from the current record.
void TFirebirdVDB::Oku()
{
    if (!Active())
        return;
    if (State() == dsEdit || State() == dsInsert)
        Cancel();
    if (NesneKontrolu)
        NesneleriBagla(parent(), nbmOkunaniGoster);
}

// Clears the controls but not the new record, so a key it already holds stays. Nothing is stored
// until Kaydet or Post.
int TFirebirdVDB::Ekle()
{
    Append();
    if (NesneKontrolu)
        NesneleriBagla(parent(), nbmTemizle);
    return RecNo();
}

namespace {

// "dd.mm.yyyy" or "dd.mm.yy", then optionally a blank and "hh:mm" or "hh:mm:ss", with the separators of the
// format settings; an invalid QDateTime when the text is not of that form.
QDateTime tarihSaatOku(const QString &metin)
{
    const QString t = metin.trimmed();
    const qsizetype bosluk = t.indexOf(u' ');
    const QString tarih = bosluk < 0 ? t : t.left(bosluk);
    const QString saat = bosluk < 0 ? QString() : t.mid(bosluk + 1).trimmed();
    int gun = 0, ay = 0, yil = 0;
    const QChar ta = BicimAyarlari().TarihAyraci;
    // Exactly two separators are demanded before the text is split, so a partial date such as
    // "05.03" is refused.
    if (tarih.count(ta) != 2 || !TarihMetniniParcala(tarih, gun, ay, yil))
        return QDateTime();
    const QDate d(yil, ay, gun);
    // Refuses days the calendar lacks, such as 30 February.
    if (!d.isValid())
        return QDateTime();
    QTime z(0, 0);
    if (!saat.isEmpty()) {
        const QString sa = BicimAyarlari().SaatAyraci;
        // Seconds are tried first, then the short form: with ":" as separator "9:30" fails the
        // first pattern and is read by the second. Text behind the blank that fits neither makes
        // the whole value invalid, date included. Without a time the result is midnight.
        z = QTime::fromString(saat, u"H"_s + sa + u"mm"_s + sa + u"ss"_s);
        if (!z.isValid())
            z = QTime::fromString(saat, u"H"_s + sa + u"mm"_s);
        if (!z.isValid())
            return QDateTime();
    }
    return QDateTime(d, z);
}

} // namespace

// Moves data between the controls of sahip and the current record; mod gives the direction. When
// writing back, a value that cannot be read raises an exception and the remaining controls are not
// visited; Kaydet turns that into a message.
void TFirebirdVDB::NesneleriBagla(QObject *sahip, int mod)
{
    const auto &kontrolleriBul = VeritabaniServisleri().DosyaKontrolleriniBul;
    if (!sahip || !kontrolleriBul)
        return;
    const QList<TDosyaKontrolu> kontroller = kontrolleriBul(sahip, this);
    for (const TDosyaKontrolu &k : kontroller) {
        // Controls without a field number are skipped here. The two write-back helpers rely on it,
        // as they check only the upper bound.
        if (k.AlanNo < 1)
            continue;
        // A control with typed access is handled completely in this branch, so it is not written a
        // second time as text.
        if (k.Deger && k.DegeriYaz) {
            if (mod == nbmTemizle)
                k.DegeriYaz(QVariant());
            else if (mod == nbmOkunaniGoster || mod == nbmGidileniGoster)
                k.DegeriYaz(kontrolDegeri(k.AlanNo, k.Gosterim));
            else if (mod == nbmGeriYaz)
                kontrolDegeriniYaz(k.AlanNo, k.Deger());
            continue;
        }
        if (!k.Metin || !k.MetniYaz)
            continue;
        switch (mod) {
        case nbmTemizle:
            k.MetniYaz(QString());
            break;
        case nbmOkunaniGoster:
        case nbmGidileniGoster: {
            const QVariant v = VeriAl({}, k.AlanNo);
            QString metin;
            if (k.Gosterim == dkgSayi)
                metin = v.isNull() ? QString() : ReeliSifirsizYaz(sayiya(v));
            else {
                metin = DegerdenMetin(v);
                // An optical box shows a stored "0" as empty.
                if (k.Gosterim == dkgOptik && metin == u"0"_s)
                    metin.clear();
            }
            k.MetniYaz(metin);
            break;
        }
        case nbmGeriYaz:
            kontrolMetniniYaz(k.AlanNo, k.Metin());
            break;
        default:
            break;
        }
    }
}

namespace {

// The decimal text a typed control gives for a number ("-1234.5"): digits, an optional point and up to four
// places.
bool kanonikTutar(const QString &metin, Currency &c)
{
    // Splits off the sign and the fraction; c is left untouched when the text is refused.
    const QString t = metin.trimmed();
    const bool eksi = t.startsWith(u'-');
    const QString govde = eksi ? t.mid(1) : t;
    const qsizetype nokta = govde.indexOf(u'.');
    const QString tam = nokta < 0 ? govde : govde.left(nokta);
    const QString kesir = nokta < 0 ? QString() : govde.mid(nokta + 1);
    // At most 14 whole digits keep the scaled number below 10^18, within 64 bits; a 15th digit
    // could overflow.
    if (tam.isEmpty() || tam.size() > 14 || kesir.size() > 4)
        return false;
    for (const QString &parca : {tam, kesir})
        for (QChar ch : parca)
            if (!ch.isDigit() || ch.unicode() > 127)
                return false;
    // The fraction is padded to four places before it is added: "-1234.5" gives 1234 * 10000 +
    // 5000 = 12345000, then the sign makes it -12345000.
    const qint64 ham = tam.toLongLong() * Currency::Olcek + kesir.leftJustified(4, u'0').toLongLong();
    c = Currency::HamDegerden(eksi ? -ham : ham);
    return true;
}

} // namespace

// Returns the typed value for a control, where an invalid QVariant means an empty control. Null, a
// field without a column and a value that fails to convert all end that way.
QVariant TFirebirdVDB::kontrolDegeri(int alanNo, TDosyaKontrolGosterimi gosterim) const
{
    const int i = sutun(alanNo);
    if (i < 0)
        return QVariant();
    const QVariant v = Value(i);
    if (v.isNull())
        return QVariant();
    // A number shown as a number and an optical box keep their old rule: 0 is an empty control.
    const bool sifirBos = gosterim != dkgMetin;
    try {
        switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
        case vtPara:
        case vtHassasSayi: {
            const Currency c = DegeriParayaCevir(v);
            return sifirBos && c == Currency() ? QVariant() : QVariant::fromValue(c);
        }
        case vtSayi:
        case vtBuyukSayi:
        case vtByte:
        case vtOtomatikArtan:
        case vtRenk: {
            const qlonglong n = v.toLongLong();
            return sifirBos && n == 0 ? QVariant() : QVariant(n);
        }
        // The empty date the table stores is shown as an empty control; kontrolDegeriniYaz turns
        // an empty control back into that date.
        case vtTarih: {
            const QDate d = tariheCevir(v).date();
            return !d.isValid() || d == SifirTarih() ? QVariant() : QVariant(d);
        }
        case vtIsaret:
            return mantiksal(v);
        case vtMetin: {
            const QString metin = v.toString();
            return gosterim == dkgOptik && metin == u"0"_s ? QString() : metin;
        }
        default:
            return v;
        }
    } catch (const std::exception &) {
        return QVariant();
    }
}

// Counterpart of kontrolDegeri: converts by the field's type and hands the result to VeriKoy,
// which starts the edit if needed. Unreadable amounts, numbers and dates raise an error, so Kaydet
// stores nothing.
void TFirebirdVDB::kontrolDegeriniYaz(int alanNo, const QVariant &deger)
{
    if (alanNo >= int(fAlanAdiIndeksi.size()))
        return;
    // Invalid, null and blank text all count as empty. Depending on the type, empty is then stored
    // as 0, the empty date, false or an empty text, or leaves the field alone.
    const bool bos = !deger.isValid() || deger.isNull() ||
                     (deger.typeId() == QMetaType::QString && deger.toString().trimmed().isEmpty());
    switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
    case vtPara:
    case vtHassasSayi: {
        Currency c;
        // a text is the decimal text of a typed field or, from a text control, an amount as the user types it
        const bool metin = deger.typeId() == QMetaType::QString;
        // The order matters: the plain decimal form is tried first so that the point in "1234.5"
        // is a decimal point, then the form a user types, and last the general conversion. An
        // empty value skips all three and stores 0.
        if (!bos && !(metin && (kanonikTutar(deger.toString(), c) || ParaMetniOku(deger.toString().trimmed(), c)))) {
            try {
                c = DegeriParayaCevir(deger);
            } catch (const std::exception &) {
                throw TVeritabaniHatasi(u"'%1' geçerli bir tutar değil."_s.arg(deger.toString().trimmed()));
            }
        }
        VeriKoy({}, alanNo, QVariant::fromValue(c));
        break;
    }
    case vtOtomatikArtan:
        // An empty control must not overwrite the key the new record got from its generator.
        if (bos || deger.toLongLong() == 0)
            break;
        [[fallthrough]];
    case vtSayi:
    case vtBuyukSayi:
    case vtByte:
    case vtRenk: {
        qlonglong n = 0;
        if (!bos && deger.typeId() == qMetaTypeId<Currency>()) {
            const qint64 ham = deger.value<Currency>().Ham();
            // Rounds halves away from zero. Division truncates towards zero, so the half is added
            // or subtracted by sign: 2.5 is 25000, plus 5000 and divided by 10000 gives 3; -2.5
            // gives -3.
            n = (ham >= 0 ? ham + Currency::Olcek / 2 : ham - Currency::Olcek / 2) / Currency::Olcek;
        } else if (!bos) {
            bool tamam = false;
            n = deger.toLongLong(&tamam);
            if (!tamam)
                throw TVeritabaniHatasi(u"'%1' geçerli bir sayı değil."_s.arg(deger.toString().trimmed()));
        }
        VeriKoy({}, alanNo, n);
        break;
    }
    case vtTarih: {
        if (bos) {
            VeriKoy({}, alanNo, QVariant(QDate(SifirTarih())));
            break;
        }
        // The time of day is dropped; text has to be in the form tarihSaatOku reads.
        const QDate d = deger.typeId() == QMetaType::QDateTime ? deger.toDateTime().date()
                        : deger.typeId() == QMetaType::QString ? tarihSaatOku(deger.toString()).date()
                                                               : deger.toDate();
        if (!d.isValid())
            throw TVeritabaniHatasi(u"'%1' geçerli bir tarih değil."_s.arg(deger.toString().trimmed()));
        VeriKoy({}, alanNo, d);
        break;
    }
    case vtIsaret:
        VeriKoy({}, alanNo, !bos && mantiksal(deger));
        break;
    case vtMetin:
    case vtResim:
        VeriKoy({}, alanNo, bos ? QString() : deger.toString());
        break;
    // An empty or unreadable time leaves the field as it was, unlike a date, which raises an
    // error.
    case vtZaman:
        if (!bos && deger.toDateTime().isValid())
            VeriKoy({}, alanNo, deger.toDateTime());
        break;
    default:
        break;
    }
}

// Text version of kontrolDegeriniYaz, for controls that offer only their text. As there, alanNo
// must be at least 1.
void TFirebirdVDB::kontrolMetniniYaz(int alanNo, const QString &metin)
{
    if (alanNo >= int(fAlanAdiIndeksi.size()))
        return;
    switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
    case vtTarih:
        // An empty control is the empty date; a text that is no date stops the save rather than storing
        // another day.
        if (metin.trimmed().isEmpty())
            VeriKoy({}, alanNo, QVariant(QDate(SifirTarih())));
        else {
            const QDateTime t = tarihSaatOku(metin);
            if (!t.isValid())
                throw TVeritabaniHatasi(u"'%1' geçerli bir tarih değil."_s.arg(metin.trimmed()));
            VeriKoy({}, alanNo, t.date());
        }
        break;
    case vtMetin:
    case vtResim:
        VeriKoy({}, alanNo, metin);
        break;
    case vtHassasSayi:
    case vtPara:
        VeriKoy({}, alanNo, MetniReeleCevir(metin));
        break;
    case vtOtomatikArtan:
        // An empty control must not overwrite the key the new record got from its generator.
        if (MetniReeleCevir(metin) == 0)
            break;
        [[fallthrough]];
    case vtSayi:
    case vtBuyukSayi:
    case vtByte:
    case vtRenk:
        // Whole-number fields take the rounded value of the text, so decimals typed by the user
        // are not refused.
        VeriKoy({}, alanNo, YuvarlayipTamsayiyaCevir(MetniReeleCevir(metin)));
        break;
    case vtZaman:
        if (const QDateTime t = tarihSaatOku(metin); t.isValid())
            VeriKoy({}, alanNo, t);
        break;
    default:
        break;
    }
}

// Gives callers a value of the field's kind even for null: an empty text, 0 or false. Types left
// to the default, and dates, can still return null, and a field without a column gives an invalid
// QVariant. The text argument is unused.
QVariant TFirebirdVDB::VeriAl(const QString &, int alanNo) const
{
    const int i = sutun(alanNo);
    if (i < 0)
        return QVariant();
    const QVariant v = Value(i);
    switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
    case vtMetin:
        return v.isNull() ? QString() : v.toString();
    case vtTarih:
        // A plain date becomes midnight of that day, so callers get a QDateTime.
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        return v;
    case vtPara:
    case vtHassasSayi:
        return sayiya(v);
    case vtSayi:
    case vtBuyukSayi:
    case vtByte:
        return v.isNull() ? 0 : TamsayiyaCevir(v.toString());
    case vtIsaret:
        return !v.isNull() && v.toInt() != 0;
    default:
        return v;
    }
}

// Starts an edit by itself when none is open; the change stays in the record buffer until Post. A
// number without a column is ignored.
void TFirebirdVDB::VeriKoy(const QString &, int alanNo, const QVariant &value)
{
    if (State() != dsEdit && State() != dsInsert)
        Edit();
    const int i = sutun(alanNo);
    if (i < 0)
        return;
    switch (fAlanAdiIndeksi[size_t(alanNo)].Dosya2AlanTipi) {
    case vtTarih:
        // Blank values become the empty date here, so null is not written to a date field by this
        // path.
        SetValue(i, tariheCevir(value));
        break;
    case vtIsaret:
        // Flags are stored as 1 or 0, which VeriAl reads back with its test for non-zero.
        SetValue(i, mantiksal(value) ? 1 : 0);
        break;
    default:
        SetValue(i, value);
    }
}

// 0 stands for a missing column, null and an unreadable value alike.
double TFirebirdVDB::GetPara(int index) const
{
    const int i = sutun(index);
    return i < 0 ? 0 : sayiya(Value(i));
}

void TFirebirdVDB::SetPara(int index, double value)
{
    const int i = sutun(index);
    if (i < 0)
        return;
    if (State() != dsEdit && State() != dsInsert)
        Edit();
    // Rounds to four decimals before building the exact amount: 12.34567 * 10000 is 123456.7,
    // rounded to 123457, stored as 12.3457.
    SetValue(i, QVariant::fromValue(Currency::HamDegerden(qint64(std::llround(value * 10000.0)))));
}

// The year, period and company of the open file overwrite what the record holds, so a record
// cannot be saved into another file's rows. The commit runs even when no edit is open; being a
// retaining one, it keeps the transaction context.
void TFirebirdVDB::Post()
{
    if (State() == dsEdit || State() == dsInsert) {
        // Only columns the table has: the month files of vouchers resolve a period, but their table keeps the
        // month in TARIH and has no DONEM.
        if (fTabloBilgisi.Yil > 0 && FieldIndex(u"YIL"_s) >= 0)
            SetFieldValue(u"YIL"_s, fTabloBilgisi.Yil);
        if (fTabloBilgisi.Donem > 0 && FieldIndex(u"DONEM"_s) >= 0)
            SetFieldValue(u"DONEM"_s, fTabloBilgisi.Donem);
        if (!fTabloBilgisi.FirmaKodu.isEmpty() && FieldIndex(u"FIRMA_KODU"_s) >= 0)
            SetFieldValue(u"FIRMA_KODU"_s, fTabloBilgisi.FirmaKodu);
        VOZTablo::Post();
    }
    CommitRetaining();
}

// Returns the record number, or 0 when closed or when saving failed; numbers start at 1, so 0 is
// unambiguous. The controls must be read before Post, which ends the edit. On failure a message is
// shown and nothing is cancelled here.
int TFirebirdVDB::Kaydet()
{
    if (!Active())
        return 0;
    try {
        if (NesneKontrolu)
            NesneleriBagla(parent(), nbmGeriYaz);
        Post();
        return RecNo();
    } catch (const std::exception &) {
        VeritabaniMesajiGoster(u"Kayıt Yapılamadı :"_s + fTableName, u"Hata"_s, TVtMesajTuru::Hata);
        return 0;
    }
}

// Deletes the current record and commits at once, so no later rollback brings it back.
void TFirebirdVDB::Sil()
{
    if (!Active())
        return;
    Delete();
    CommitRetaining();
}

void TFirebirdVDB::TopluSil()
{
    if (!Active())
        return;
    // Runs backwards because a deletion moves the following numbers down. With "2" and "5", 5 goes
    // first and 2 still means the same record; forwards, 5 would by then be the former 6. This
    // needs fSilList in ascending order without repeats.
    for (int k = fSilList.size() - 1; k >= 0; --k) {
        const QString s = fSilList.at(k).trimmed();
        if (s.isEmpty())
            continue;
        bool sayi = false;
        const int n = s.toInt(&sayi);
        // Entries that are no number or lie out of range are passed over. RecordCount() is asked
        // anew each time, as it shrinks with the deletions.
        if (sayi && n >= 1 && n <= RecordCount() && SetRecNo(n))
            Delete();
    }
    CommitRetaining();
    fSilList.clear();
}

// Searches record by record and returns the first match, or 0. It moves the current record through
// SetKayitNo: a match stays current, otherwise the last record does, and an open edit is cancelled
// on the way. Two empty lists match the first record.
int TFirebirdVDB::KayitBul(const QList<quint8> &alanNumaralari, const QList<QVariant> &alanDegerleri)
{
    if (alanNumaralari.size() != alanDegerleri.size()) {
        VeritabaniMesajiGoster(u"Alan numaraları ile Alan Değerleri aynı saydı değil."_s, u"HATA"_s,
                               TVtMesajTuru::Hata);
        return 0;
    }
    if (!Active()) {
        VeritabaniMesajiGoster(u"Dosya kapalıyken kayit bulma işlemi yapılamaz."_s, u"HATA"_s, TVtMesajTuru::Hata);
        return 0;
    }
    const int sayi = KayitSayisi();
    for (int r = 1; r <= sayi; ++r) {
        SetKayitNo(r);
        bool hepsi = true;
        for (int k = 0; k < alanNumaralari.size() && hepsi; ++k) {
            const int i = sutun(alanNumaralari.at(k));
            if (i < 0)
                throw TVeritabaniHatasi(u"Field number %1 not found"_s.arg(alanNumaralari.at(k)));
            const TAlanBilgisi &a = TVeriKumesi::Alanlar().at(i);
            const QVariant v = Value(i);
            const QVariant &d = alanDegerleri.at(k);
            // Text must match exactly, case included; a null column equals an empty search text.
            if ((a.Tip == sqlVarchar || a.Tip == sqlChar) && a.KarakterSeti != 1)
                hepsi = v.toString() == d.toString();
            else if (a.Tip == sqlInt64 && a.Olcek == -4)
                hepsi = !v.isNull() && std::llround(sayiya(v) * 10000.0) == std::llround(sayiya(d) * 10000.0);
            else if (a.Tip == sqlDate)
                hepsi = v.toDate() == tariheCevir(d).date();
            else if (a.Tip == sqlTimestamp)
                hepsi = v.toDateTime() == d.toDateTime();
            else
                hepsi = v == d;
        }
        if (hepsi)
            return r;
    }
    return 0;
}

// With -1 the field number comes from SiraliAlanlar(). The result is false when the field has no
// column.
bool TFirebirdVDB::Git(int alanNo, const QVariant &arananDeger)
{
    if (alanNo == -1)
        alanNo = SiraliAlanlar();
    const int i = sutun(alanNo);
    return i >= 0 && Locate(TVeriKumesi::Alanlar().at(i).Ad, arananDeger);
}

// Sorts by reopening the table with a temporary IndexFieldNames. The old value returns on success
// and on failure, so the order lasts until the next Open. Record numbers change with it, and those
// kept in fIndex still refer to the former order.
void TFirebirdVDB::Sirala(int alanNo)
{
    const int i = sutun(alanNo);
    if (i < 0)
        return;
    const QString eski = IndexFieldNames;
    IndexFieldNames = TVeriKumesi::Alanlar().at(i).Ad;
    try {
        Open();
    } catch (...) {
        IndexFieldNames = eski;
        throw;
    }
    IndexFieldNames = eski;
}

// Builds the search key of the current record: one part per field, joined by blanks. Dates become
// yyyymmdd so they compare as text. With metinHepSiraAnahtari, text that looks like a date gets
// the Turkish sort key as well, instead of the date form.
QString TFirebirdVDB::anahtar(const QList<quint8> &alanNumaralari, bool metinHepSiraAnahtari) const
{
    QString k;
    for (quint8 no : alanNumaralari) {
        const int i = sutun(no);
        // A field without a column adds neither text nor blank, so the key just gets shorter.
        if (i < 0)
            continue;
        const TAlanBilgisi &a = TVeriKumesi::Alanlar().at(i);
        const QVariant v = Value(i);
        QString parca;
        if ((a.Tip == sqlVarchar || a.Tip == sqlChar) && a.KarakterSeti != 1) {
            bool tarihMi = false;
            const QString t = tarihAnahtari(v.toString(), &tarihMi);
            parca = tarihMi && !metinHepSiraAnahtari ? t : TurkceSiralamaAnahtari(v.toString());
        } else if (a.Tip == sqlDate) {
            parca = v.toDate().toString(u"yyyyMMdd"_s);
        } else if (a.Tip == sqlTimestamp) {
            parca = v.toDateTime().toString(u"yyyyMMddhhmmss"_s);
        } else {
            parca = DegerdenMetin(v);
        }
        k += parca + u' ';
    }
    return sagKirp(k);
}

// Rebuilds the index from nothing, in record order and unsorted. It walks the table with
// SetKayitNo, so an open edit is cancelled and the last record ends up current.
void TFirebirdVDB::IndeksOlustur(const QList<quint8> &alanNumaralari)
{
    fIndex.clear();
    const int sayi = KayitSayisi();
    for (int r = 1; r <= sayi; ++r) {
        SetKayitNo(r);
        fIndex.append({anahtar(alanNumaralari, false), r});
    }
}

// Without tekrarOku the key is taken from whatever record is current, so the caller must already
// stand on kayitNo. An existing entry for that record is not replaced.
void TFirebirdVDB::IndekseEkle(int kayitNo, const QList<quint8> &alanNumaralari, bool tekrarOku)
{
    if (tekrarOku)
        SetKayitNo(kayitNo);
    fIndex.append({anahtar(alanNumaralari, true), kayitNo});
}

// Compares whole keys, so the values must come in the field order the index was built with.
// "05/03/2024" is searched as "20240305", the form anahtar gives a date column; other texts are
// compared as passed.
int TFirebirdVDB::IndekstenBul(const QList<QVariant> &alanDegerleri) const
{
    QString k;
    for (const QVariant &d : alanDegerleri)
        k += tarihAnahtari(d.toString()) + u' ';
    k = sagKirp(k);
    // Entries are tried in the order they were added, so among equal keys the earliest wins. No
    // match gives -1, not the 0 of KayitBul.
    for (const auto &e : fIndex)
        if (e.first == k)
            return e.second;
    return -1;
}

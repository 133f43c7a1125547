/*
 * Loads, checks, saves and deletes the handover records and gathers the values for their printed
 * form. Both record queries select the same column list and pass their rows through one positional
 * mapper, so the list and the mapper have to change together. A save runs the checks first, then
 * settles the record's firm, year and reference number, and writes inside one transaction. The
 * caller's record is updated only after the commit. Database errors raised while writing come back
 * as a message in TOfisSonuc; the reading functions have no handler of their own.
 */
#include "office/liste/TeslimTutanaklari.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/Numaralar.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"

#include <QVector>

using namespace Qt::StringLiterals;

namespace {

using TParametreler = QList<QPair<QString, QVariant>>;

// The order is a contract with tutanak(), which takes the values by position: ID is value 0, TARIH
// value 7, DA_TC_NO value 22. A new column has to go in at the same place in both, or the fields
// after it shift by one.
const QString kAlanlar =
    u"ID, YIL, FIRMA_KODU, REF_NO, TESLIM_NO, TESLIM_TIPI, TESLIM_NEDENI, TARIH, TESLIM_EDILENLER, TESLIM_ALAN, "
    "DURUM, TESLIM_TARIHI, TESLIM_EDEN, DA_ADI_SOYADI, DA_UNVANI, DA_BAGLI_ODA_ADI, DA_ODA_SICIL_NO, DA_ADRESI, "
    "DA_TELEFON, DA_EPOSTA, DA_VERGI_DAIRE, DA_VERGI_NO, DA_TC_NO"_s;

QList<QVector<QVariant>> oku(const TCalismaBaglami &b, const QString &sql, const TParametreler &p)
{
    return KisaOkumaSatirlari(b.Veritabani, sql, p);
}

// Each helper reads the value at i and moves i on, so the order of the assignments below is the
// order of kAlanlar. QVector::value gives an empty QVariant past the end of the row, which turns
// into an empty text, 0 or an invalid date. A NULL kind or state therefore loads as 0, not as the
// struct's default 1, and TeslimTutanagiDenetle refuses it until one is chosen.
TTeslimTutanagi tutanak(const QVector<QVariant> &r)
{
    TTeslimTutanagi t;
    int i = 0;
    const auto m = [&]() { return r.value(i++).toString().trimmed(); };
    const auto n = [&]() { return r.value(i++).toInt(); };
    const auto d = [&]() { return r.value(i++).toDate(); };
    t.ID = n();
    t.Yil = n();
    t.FirmaKodu = m();
    t.RefNo = n();
    t.TeslimNo = m();
    t.TeslimTipi = n();
    t.TeslimNedeni = m();
    t.Tarih = d();
    // Taken without trimming, unlike the other texts, so leading and trailing spaces or line
    // breaks of the list stay as stored.
    t.TeslimEdilenler = r.value(i++).toString();
    t.TeslimAlan = m();
    t.Durum = n();
    t.TeslimTarihi = d();
    t.TeslimEden = m();
    t.DaAdiSoyadi = m();
    t.DaUnvani = n();
    t.DaBagliOdaAdi = m();
    t.DaOdaSicilNo = m();
    t.DaAdresi = m();
    t.DaTelefon = m();
    t.DaEPosta = m();
    t.DaVergiDaire = m();
    t.DaVergiNo = m();
    t.DaTcNo = m();
    return t;
}

// An invalid date becomes a null value that still carries the date type, so a record not yet
// handed over has no delivery date instead of a made-up one.
QVariant tarih(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// A text cut to the column's size: the screen's editors limit typing, the engine the stored value.
QVariant metin(const QString &s, int boy)
{
    return s.left(boy);
}

} // namespace

// Position is meaning here: the stored code is the index plus 1. Reordering the texts or inserting
// one before the end would change what existing records say. The same holds for the two lists
// below. Each list is built once, on the first call, and returned by reference.
const QStringList &TeslimTipleri()
{
    static const QStringList l{u"Belge Teslimi"_s, u"Devir Tutanağı"_s};
    return l;
}

const QStringList &TeslimDurumlari()
{
    static const QStringList l{u"Beklemede"_s, u"Teslim Edildi"_s};
    return l;
}

// A record starts with title code 0, which lies outside this list, so KodMetni shows no title
// until one is picked.
const QStringList &DevirAlanUnvanlari()
{
    static const QStringList l{u"Serbest Muhasebeci Mali Müşavir"_s, u"Serbest Muhasebeci"_s,
                               u"Yeminli Mali Müşavir"_s};
    return l;
}

// Codes count from 1 and the list from 0. With the two states, code 2 gives at(1), "Teslim
// Edildi", while 0 and 3 fail the range test and give an empty text.
QString KodMetni(const QStringList &liste, int kod)
{
    return kod >= 1 && kod <= liste.size() ? liste.at(kod - 1) : QString();
}

// ID and RefNo stay 0; the 0 in ID is what makes TeslimTutanagiKaydet insert the record and draw a
// number for it.
TTeslimTutanagi YeniTeslimTutanagi(const TCalismaBaglami &baglam, const QString &kullaniciAdi,
                                   const QString &firmaAdi, const QDate &bugun)
{
    TTeslimTutanagi t;
    t.Yil = baglam.Yil;
    t.FirmaKodu = baglam.FirmaKodu;
    t.Durum = 1;
    t.TeslimTipi = 1;
    t.Tarih = bugun;
    // 30 is also the length the save cuts these two fields to, so the user sees from the start
    // what will be stored.
    t.TeslimEden = kullaniciAdi.left(30);
    t.TeslimAlan = firmaAdi.left(30);
    // With the working year 2025 the text begins "2024 YILI;".
    t.TeslimEdilenler = QString::number(baglam.Yil - 1) + u" YILI; Defter, Fatura, Belge ve Sair Evraklar"_s;
    return t;
}

// Tab 1 gets both conditions, tab 0 only the firm's, and any other value only the year's. Each SQL
// piece ends in a space because the next one is joined straight on.
QList<TTeslimTutanagi> TeslimTutanaklari(const TCalismaBaglami &baglam, int sekme)
{
    QString sql = u"SELECT "_s + kAlanlar + u" FROM GNL_TESLIM_TUTANAK WHERE YIL = :YIL "_s;
    TParametreler p{{u"YIL"_s, baglam.Yil}};
    if (sekme == 0 || sekme == 1) {
        sql += u"AND FIRMA_KODU = :FIRMAKODU "_s;
        // Bound only together with its condition, so the parameter list matches the placeholders
        // in the text.
        p << qMakePair(u"FIRMAKODU"_s, QVariant(baglam.FirmaKodu));
    }
    if (sekme == 1)
        sql += u"AND DURUM = 1 "_s;
    QList<TTeslimTutanagi> l;
    // ID settles the order of records with the same date, which keeps the list stable between
    // readings.
    for (const auto &r : oku(baglam, sql + u"ORDER BY TARIH, ID"_s, p))
        l << tutanak(r);
    return l;
}

// Looks the record up by ID alone, without year or firm, so that one opened from the all-firms tab
// is found too. No row gives nullopt, which the save takes to mean that the record has been
// deleted.
std::optional<TTeslimTutanagi> TeslimTutanagiOku(const TCalismaBaglami &baglam, qint32 id)
{
    const auto l = oku(baglam, u"SELECT "_s + kAlanlar + u" FROM GNL_TESLIM_TUTANAK WHERE ID = :ID"_s,
                       {{u"ID"_s, id}});
    if (l.isEmpty())
        return std::nullopt;
    return tutanak(l.first());
}

// Only the record's date, kind and state are required. The delivery date may stay empty, even in
// state 2, and over-long texts are no error because the save cuts them.
QString TeslimTutanagiDenetle(const TTeslimTutanagi &t)
{
    if (!t.Tarih.isValid())
        return u"Tutanak Tarihi boş olamaz."_s;
    if (t.TeslimTipi < 1 || t.TeslimTipi > 2)
        return u"Teslim Tipi seçiniz."_s;
    if (t.Durum < 1 || t.Durum > 2)
        return u"Durum seçiniz."_s;
    return {};
}

// Works on the copy yeni, so a refusal or an error leaves the caller's t as it was, still with ID
// 0 if it was new, and the save can be tried again.
TOfisSonuc TeslimTutanagiKaydet(const TCalismaBaglami &baglam, TTeslimTutanagi &t, QString *uyari)
{
    if (const QString h = TeslimTutanagiDenetle(t); !h.isEmpty())
        return {false, h};
    if (!baglam.Veritabani)
        return {false, u"Veritabanı bağlantısı yok."_s};
    // The caller's text is cleared first, so a notice from an earlier save doesn't linger. A firm
    // without a details row for the year and one whose accountant code is blank both lead to the
    // notice.
    if (uyari) {
        uyari->clear();
        const auto m = oku(baglam,
                           u"SELECT MUHASEBECI_FIRMA_KODU FROM PEL_FIRMA_BILGILERI WHERE YIL = :YIL AND "
                           "FIRMA_KODU = :FIRMAKODU"_s,
                           {{u"YIL"_s, baglam.Yil}, {u"FIRMAKODU"_s, baglam.FirmaKodu}});
        if (m.isEmpty() || m.first().value(0).toString().trimmed().isEmpty())
            *uyari = u"Muhasebeci firma kodu tanımlanmamış lütfen firma bilgilerinden firmanın muhasebeci firmasının "
                     "tanımını yapınız."_s;
    }
    TTeslimTutanagi yeni = t;
    try {
        if (yeni.ID <= 0) {
            // The number is taken before the write transaction below is opened; a negative result
            // ends the save with no record written.
            yeni.RefNo = YeniNumaraAl(baglam.Veritabani, u"REF_NO_GENEL"_s, 0, baglam.FirmaKodu);
            if (yeni.RefNo < 0)
                return {false, u"Firma referans numarası alınamadı."_s};
            yeni.Yil = baglam.Yil;
            yeni.FirmaKodu = baglam.FirmaKodu;
        } else {
            // A stored record keeps its firm, year and reference number whatever the caller holds.
            const auto eski = TeslimTutanagiOku(baglam, yeni.ID);
            if (!eski)
                return {false, u"Tutanak bulunamadı; başka bir kullanıcı silmiş olabilir."_s};
            yeni.Yil = eski->Yil;
            yeni.FirmaKodu = eski->FirmaKodu;
            yeni.RefNo = eski->RefNo;
        }
        TTransaction tr(baglam.Veritabani, KisaYazmaParametreleri());
        try {
            TSorgu s(baglam.Veritabani, &tr);
            if (yeni.ID <= 0)
                s.SetSQL(u"INSERT INTO GNL_TESLIM_TUTANAK (YIL, FIRMA_KODU, REF_NO, TESLIM_NO, TESLIM_TIPI, "
                         "TESLIM_NEDENI, TARIH, TESLIM_EDILENLER, TESLIM_ALAN, DURUM, TESLIM_TARIHI, TESLIM_EDEN, "
                         "DA_ADI_SOYADI, DA_UNVANI, DA_BAGLI_ODA_ADI, DA_ODA_SICIL_NO, DA_ADRESI, DA_TELEFON, "
                         "DA_EPOSTA, DA_VERGI_DAIRE, DA_VERGI_NO, DA_TC_NO) VALUES (:YIL, :FIRMA_KODU, :REF_NO, "
                         ":TESLIM_NO, :TESLIM_TIPI, :TESLIM_NEDENI, :TARIH, :TESLIM_EDILENLER, :TESLIM_ALAN, :DURUM, "
                         ":TESLIM_TARIHI, :TESLIM_EDEN, :DA_ADI_SOYADI, :DA_UNVANI, :DA_BAGLI_ODA_ADI, "
                         ":DA_ODA_SICIL_NO, :DA_ADRESI, :DA_TELEFON, :DA_EPOSTA, :DA_VERGI_DAIRE, :DA_VERGI_NO, "
                         ":DA_TC_NO) RETURNING ID"_s);
            else
                s.SetSQL(u"UPDATE GNL_TESLIM_TUTANAK SET YIL = :YIL, FIRMA_KODU = :FIRMA_KODU, REF_NO = :REF_NO, "
                         "TESLIM_NO = :TESLIM_NO, TESLIM_TIPI = :TESLIM_TIPI, TESLIM_NEDENI = :TESLIM_NEDENI, "
                         "TARIH = :TARIH, TESLIM_EDILENLER = :TESLIM_EDILENLER, TESLIM_ALAN = :TESLIM_ALAN, "
                         "DURUM = :DURUM, TESLIM_TARIHI = :TESLIM_TARIHI, TESLIM_EDEN = :TESLIM_EDEN, "
                         "DA_ADI_SOYADI = :DA_ADI_SOYADI, DA_UNVANI = :DA_UNVANI, DA_BAGLI_ODA_ADI = "
                         ":DA_BAGLI_ODA_ADI, DA_ODA_SICIL_NO = :DA_ODA_SICIL_NO, DA_ADRESI = :DA_ADRESI, "
                         "DA_TELEFON = :DA_TELEFON, DA_EPOSTA = :DA_EPOSTA, DA_VERGI_DAIRE = :DA_VERGI_DAIRE, "
                         "DA_VERGI_NO = :DA_VERGI_NO, DA_TC_NO = :DA_TC_NO WHERE ID = :ID"_s);
            // The INSERT and the UPDATE use the same 22 parameter names, so one list serves both.
            // A new column has to be added to both statements, here, to kAlanlar and to tutanak().
            // TESLIM_EDILENLER is the one free text stored uncut.
            const TParametreler p{
                {u"YIL"_s, yeni.Yil},
                {u"FIRMA_KODU"_s, yeni.FirmaKodu},
                {u"REF_NO"_s, yeni.RefNo},
                {u"TESLIM_NO"_s, metin(yeni.TeslimNo.trimmed(), 40)},
                {u"TESLIM_TIPI"_s, yeni.TeslimTipi},
                {u"TESLIM_NEDENI"_s, metin(yeni.TeslimNedeni, 200)},
                {u"TARIH"_s, tarih(yeni.Tarih)},
                {u"TESLIM_EDILENLER"_s, yeni.TeslimEdilenler},
                {u"TESLIM_ALAN"_s, metin(yeni.TeslimAlan, 30)},
                {u"DURUM"_s, yeni.Durum},
                {u"TESLIM_TARIHI"_s, tarih(yeni.TeslimTarihi)},
                {u"TESLIM_EDEN"_s, metin(yeni.TeslimEden, 30)},
                {u"DA_ADI_SOYADI"_s, metin(yeni.DaAdiSoyadi, 50)},
                {u"DA_UNVANI"_s, yeni.DaUnvani},
                {u"DA_BAGLI_ODA_ADI"_s, metin(yeni.DaBagliOdaAdi, 30)},
                {u"DA_ODA_SICIL_NO"_s, metin(yeni.DaOdaSicilNo, 15)},
                {u"DA_ADRESI"_s, metin(yeni.DaAdresi, 200)},
                {u"DA_TELEFON"_s, metin(yeni.DaTelefon, 15)},
                {u"DA_EPOSTA"_s, metin(yeni.DaEPosta, 60)},
                {u"DA_VERGI_DAIRE"_s, metin(yeni.DaVergiDaire, 40)},
                {u"DA_VERGI_NO"_s, metin(yeni.DaVergiNo, 10)},
                {u"DA_TC_NO"_s, metin(yeni.DaTcNo, 11)},
            };
            for (const auto &[ad, deger] : p)
                s.ParamByName(ad).SetValue(deger);
            // Only the UPDATE has an :ID placeholder; the INSERT gets its ID from the database.
            if (yeni.ID > 0)
                s.ParamByName(u"ID"_s).SetValue(yeni.ID);
            s.ExecQuery();
            // The ID delivered by RETURNING has to be read before the query is closed. From here
            // on yeni.ID is no longer 0, so a test for a new record must come earlier.
            if (yeni.ID <= 0)
                yeni.ID = s.Open() ? s.Value(0).toInt() : 0;
            s.Close();
            tr.Commit();
        } catch (...) {
            // Undoes the write whatever was thrown, then passes it on. The outer handler turns a
            // database error into a message; any other exception goes on to the caller.
            tr.SessizGeriAl();
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        return {false, u"Tutanak kaydedilemedi: "_s + e.Mesaj()};
    }
    t = yeni;
    return {true, {}};
}

// The number of deleted rows isn't looked at, so an id that another user has already removed also
// ends in success.
TOfisSonuc TeslimTutanagiSil(const TCalismaBaglami &baglam, qint32 id)
{
    if (!baglam.Veritabani)
        return {false, u"Veritabanı bağlantısı yok."_s};
    TTransaction tr(baglam.Veritabani, KisaYazmaParametreleri());
    try {
        TSorgu s(baglam.Veritabani, &tr);
        s.SetSQL(u"DELETE FROM GNL_TESLIM_TUTANAK WHERE ID = :ID"_s);
        s.ParamByName(u"ID"_s).SetValue(id);
        s.ExecQuery();
        s.Close();
        tr.Commit();
        return {true, {}};
    } catch (const TVeritabaniHatasi &e) {
        tr.SessizGeriAl();
        return {false, u"Tutanak silinemedi: "_s + e.Mesaj()};
    }
}

// Overwrites the fields in the caller's record only and stores nothing; that is left to
// TeslimTutanagiKaydet.
bool KimlikBilgisiniAl(TTeslimTutanagi &t, const TTCKimlikBilgisi &bilgi)
{
    if (!bilgi.Basarili)
        return false;
    // The title stands in only when both name parts are blank. With just one part present the
    // joining space ends up at an edge, and the trim after the cut removes it.
    const QString ad = (bilgi.Adi + bilgi.Soyadi).trimmed().isEmpty()
                           ? bilgi.Unvani
                           : bilgi.Adi.trimmed() + u' ' + bilgi.Soyadi.trimmed();
    t.DaAdiSoyadi = ad.left(50).trimmed();
    const TAdres &a = bilgi.IsAdresi;
    QString adres;
    AdresDuzenle(a.MahalleSemt, a.CaddeSokak, a.KapiNo, adres, a.PostaKodu, FormBAUlkeAdi(a.Ulke), a.Il, a.Ilce,
                 a.DaireNo);
    t.DaAdresi = adres.left(200).trimmed();
    t.DaVergiDaire = bilgi.VergiDairesiAdi;
    t.DaVergiNo = bilgi.TCVergiNo;
    return true;
}

// Kind 1 is tested and everything else falls to the handover of books, here and in TeslimRaporAdi,
// so template and report name always belong together.
QString TeslimRaporSablonu(int teslimTipi)
{
    return teslimTipi == 1 ? u"Teslim Tutanağı Evrak.prx"_s : u"Teslim Tutanağı Devir.prx"_s;
}

QString TeslimRaporAdi(int teslimTipi)
{
    return teslimTipi == 1 ? u"Evrak Teslim Tutanağı"_s : u"Devir Teslim Tutanağı"_s;
}

QList<QPair<QString, QVariant>> TeslimRaporDegiskenleri(const TCalismaBaglami &baglam, const TTeslimTutanagi &t,
                                                        const TFBMuhasebeci &m)
{
    QString listeAdi, vergiDairesi, vergiNo, odaAdi, odaSicil;
    // The LEFT JOIN keeps a firm that has no details row for that year: its list name is still
    // printed and the tax and chamber values stay empty. If the firm isn't in that year's list at
    // all, all five texts stay empty.
    const auto f = oku(baglam,
                       u"SELECT L.LISTE_ADI, B.VERGI_DAIRESI, B.KIMLIK_TC_KIMLIK_NO, B.VERGI_KIMLIK_NO, "
                       "B.TIC_ODA_ADI, B.TIC_ODA_SIC_NO FROM GNL_FIRMA_LISTESI L LEFT JOIN PEL_FIRMA_BILGILERI B "
                       "ON B.YIL = L.YIL AND B.FIRMA_KODU = L.FIRMA_KODU WHERE L.YIL = :YIL AND L.FIRMA_KODU = :KOD"_s,
                       {{u"YIL"_s, t.Yil}, {u"KOD"_s, t.FirmaKodu}});
    if (!f.isEmpty()) {
        const auto &r = f.first();
        listeAdi = r.value(0).toString().trimmed();
        vergiDairesi = r.value(1).toString().trimmed();
        const QString tc = r.value(2).toString().trimmed();
        // The identity number goes first, and the tax number is printed only when there is none.
        vergiNo = tc.isEmpty() ? r.value(3).toString().trimmed() : tc;
        odaAdi = r.value(4).toString().trimmed();
        odaSicil = r.value(5).toString().trimmed();
    }
    const auto sayi = [](int n) { return QString::number(n); };
    // Kind, state and title go out as digits, such as "2", not as their item texts. The record's
    // date is passed as a date, the delivery date as finished text so that a missing one prints as
    // nothing.
    return {
        {u"Muhasebeci_AdiSoyadi"_s, m.AdiSoyadi},
        {u"Muhasebeci_Unvani"_s, m.Unvani},
        {u"Muhasebeci_OdaAdi"_s, m.OdaAdi},
        {u"Muhasebeci_BuroSicilNo"_s, m.BuroTescilNo},
        {u"Muhasebeci_Telefon"_s, (m.TelefonNo.Alan + u' ' + m.TelefonNo.No).trimmed()},
        {u"Muhasebeci_Adres"_s, (m.Adres1 + u' ' + m.Adres2).trimmed()},
        {u"Muhasebeci_VergiDairesi"_s, m.VergiDairesi},
        {u"Muhasebeci_TCNo"_s, m.TCKimlikNo},
        {u"Muhasebeci_VergiNo"_s, m.VergiNo},
        {u"Yil"_s, sayi(t.Yil)},
        {u"FirmaKodu"_s, t.FirmaKodu},
        {u"FirmaninUnvani"_s, listeAdi},
        {u"FirmaVergiDairesi"_s, vergiDairesi},
        {u"FirmaVergiNumarasi"_s, vergiNo},
        {u"FirmaTicaretOdasi"_s, odaAdi},
        {u"FirmaTicaretOdasiSicilNo"_s, odaSicil},
        {u"RefNo"_s, sayi(t.RefNo)},
        {u"TeslimNo"_s, t.TeslimNo},
        {u"TeslimTipi"_s, sayi(t.TeslimTipi)},
        {u"TeslimNedeni"_s, t.TeslimNedeni},
        {u"TutanakTarihi"_s, t.Tarih},
        {u"TeslimEdilenler"_s, t.TeslimEdilenler},
        {u"TeslimAlan"_s, t.TeslimAlan},
        {u"Durum"_s, sayi(t.Durum)},
        {u"TeslimTarihi"_s, t.TeslimTarihi.isValid() ? t.TeslimTarihi.toString(u"dd.MM.yyyy"_s) : QString()},
        {u"TeslimEden"_s, t.TeslimEden},
        {u"DevirAlan_AdiSoyadi"_s, t.DaAdiSoyadi},
        {u"DevirAlan_Unvani"_s, sayi(t.DaUnvani)},
        {u"DevirAlan_Oda"_s, t.DaBagliOdaAdi},
        {u"DevirAlan_OdaSicilNo"_s, t.DaOdaSicilNo},
        {u"DevirAlan_Adres"_s, t.DaAdresi},
        {u"DevirAlan_Telefon"_s, t.DaTelefon},
        {u"DevirAlan_EPosta"_s, t.DaEPosta},
        {u"DevirAlan_VergiDairesi"_s, t.DaVergiDaire},
        {u"DevirAlan_VergiNo"_s, t.DaVergiNo},
        {u"DevirAlan_TcNo"_s, t.DaTcNo},
    };
}

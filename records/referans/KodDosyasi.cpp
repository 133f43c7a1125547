/*
 * Fills in-memory tables from XML code files. XmlKodTablosuDoldur prepares the table and passes
 * one file or a whole group to dosyaOku, which follows the node path and makes rows from the
 * children of the last node, through the caller's reader or field by field with alanDegeri.
 * GelirVergisiKodTablosuDoldur hands the found node to its reader once instead. They differ on
 * failure: the first passes over files and rows that cannot be read, the second lets the error
 * reach its caller. KayitTekillestir can then drop rows with a repeated key.
 */
#include "records/referans/KodDosyasi.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "framework/bellek/vxMemData.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The shipped files come from a system whose file names ignore letter case; the exact name is tried first.
QString dosyaYolu(const QString &ad)
{
    const QString klasor = KodDosyalariKlasoru();
    const QString tam = klasor + ad;
    if (QFileInfo::exists(tam))
        return tam;
    // QDir compares name filters without regard to letter case by default, so the wanted name
    // itself serves as the filter. With no match the exact path is returned, and the caller meets
    // the missing file under the name it asked for.
    const QStringList adaylar = QDir(klasor).entryList({ad}, QDir::Files | QDir::Hidden);
    return adaylar.isEmpty() ? tam : klasor + adaylar.first();
}

// The last node of the path: the first name among the document's top-level elements, every further one among
// the children of the node found so far. None when a name is missing.
TXmlDugum yoluIzle(const TXmlBelge &belge, const QStringList &yol)
{
    if (yol.isEmpty())
        return {};
    TXmlDugum dugum;
    for (const TXmlDugum &d : belge.ChildNodes())
        if (d.NodeName() == yol.first()) {
            dugum = d;
            break;
        }
    // A missing name makes the node empty, which ends the loop, so a partly matching path gives no
    // node rather than the last one found.
    for (int i = 1; i < yol.size() && dugum; ++i)
        dugum = dugum.FindNode(yol.at(i));
    return dugum;
}

// The text of a row's child as the field takes it; null for an absent child and, outside texts, an empty one.
QVariant alanDegeri(const TAlanTanimi &alan, const QVariant &metin)
{
    // An absent child stays null for every field type; an empty child of a text field becomes an
    // empty text below.
    if (metin.isNull())
        return QVariant();
    const QString s = metin.toString();
    switch (alan.Tur) {
    case ftString:
    case ftMemo:
    case ftWideString:
        return s;
    case ftDate:
        try {
            return MetniTariheCevir(s);
        } catch (const TarihDonusumHatasi &) {
            // A date that cannot be read becomes the zero date, so the rest of the row is kept.
            return SifirTarih();
        }
    case ftCurrency:
        // A malformed amount throws here, and dosyaOku then passes over the whole row.
        return QVariant::fromValue(XmlTutarCevir(s));
    case ftFloat: {
        // Code files write fractions with "."; a file written with our own separator is read too.
        double d = 0;
        // When the strict reading with "." fails, the text itself goes on to the last line and is
        // left for the table to convert.
        if (KatiReelOku(s.trimmed(), d, u'.'))
            return d;
        break;
    }
    default:
        break;
    }
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s);
}

void alanAlanOku(TvxMemData *tablo, const TXmlDugum &satir)
{
    tablo->Append();
    try {
        for (int i = 0; i < tablo->FieldCount(); ++i) {
            const TAlanTanimi &alan = tablo->Alan(i);
            tablo->SetValue(i, alanDegeri(alan, satir.GetChildValue(alan.Ad)));
        }
        tablo->Post();
    } catch (...) {
        // The appended row must be withdrawn before the error leaves, or the table would stay in
        // insert state.
        tablo->Cancel();
        throw;
    }
}

void dosyaOku(TvxMemData *tablo, const QString &yol, const QStringList &dugumYolu, const TKodSatirOkuyucu &okuyucu)
{
    if (!QFileInfo::exists(yol))
        return;
    TXmlBelge belge;
    try {
        belge.LoadFromFile(yol);
    } catch (const TXmlHatasi &) {
        // A file that is missing or is not readable XML adds no rows and raises no error, so with
        // several files the others are still read.
        return;
    }
    const TXmlDugum son = yoluIzle(belge, dugumYolu);
    if (!son)
        return;
    for (const TXmlDugum &satir : son.ChildNodes()) {
        // A row that does not convert is passed over; the next one is read.
        try {
            if (okuyucu)
                okuyucu(tablo, satir);
            else
                alanAlanOku(tablo, satir);
        } catch (const std::exception &) {
            // A caller's reader may throw between Append and Post; the open row is dropped so that
            // the next one starts from a clean state.
            if (tablo->State() == dsInsert || tablo->State() == dsEdit)
                tablo->Cancel();
        }
    }
}

// Holds the table's controls disabled for the life of the object, so they are enabled again on
// every way out, an exception included. The table must outlive it.
class KontrolKilidi
{
public:
    explicit KontrolKilidi(TvxMemData *t) : fTablo(t) { fTablo->DisableControls(); }
    ~KontrolKilidi() { fTablo->EnableControls(); }

private:
    TvxMemData *fTablo;
};

} // namespace

QString KodDosyalariKlasoru()
{
    return KlasorSonunaBoluEkle(KlasorSonunaBoluEkle(ProgramVeriKlasoru()) + u"ebyn"_s);
}

void XmlKodTablosuDoldur(TvxMemData *Tablo, const QString &DosyaAdi, int Versiyon, const QStringList &Yol,
                         bool TumDosyalar, bool Ekle, bool Tekillestir, const QString &TekilAlan, bool BosKayitEkle,
                         const TKodSatirOkuyucu &SatirOkuyucu)
{
    if (!Tablo)
        return;
    if (!Ekle && Tablo->Active())
        Tablo->Close();
    KontrolKilidi kilit(Tablo);
    if (!Tablo->Active())
        Tablo->Open();

    // The blank row comes before any file is read. Its text fields get an empty text, and fields
    // of other types are left as Append made them.
    if (BosKayitEkle) {
        Tablo->Append();
        for (int i = 0; i < Tablo->FieldCount(); ++i) {
            const TFieldType tur = Tablo->Alan(i).Tur;
            if (tur == ftString || tur == ftMemo || tur == ftWideString)
                Tablo->SetValue(i, QString());
        }
        Tablo->Post();
    }

    if (TumDosyalar) {
        for (const QString &ad : DosyalariListele(KodDosyalariKlasoru() + DosyaAdi + u"*.xml"_s))
            dosyaOku(Tablo, KodDosyalariKlasoru() + ad, Yol, SatirOkuyucu);
    } else {
        // A negative version means a file without a version in its name: "X" gives "X.xml", while
        // "X" with version 3 gives "X_3_kodlar.xml".
        const QString ad = Versiyon < 0 ? DosyaAdi + u".xml"_s : u"%1_%2_kodlar.xml"_s.arg(DosyaAdi).arg(Versiyon);
        dosyaOku(Tablo, dosyaYolu(ad), Yol, SatirOkuyucu);
    }

    if (Tekillestir && Tablo->Active())
        KayitTekillestir(Tablo, TekilAlan);
}

void GelirVergisiKodTablosuDoldur(TvxMemData *Tablo, const QString &DosyaAdi, const QStringList &Yol,
                                  const TKodSatirOkuyucu &SatirOkuyucu)
{
    // The lock sits in a pointer because the table may be null, in which case the reader works
    // without one. Declared at function level, it lasts until the reading and any clean-up are
    // over.
    std::unique_ptr<KontrolKilidi> kilit;
    if (Tablo) {
        if (Tablo->Active())
            Tablo->Close();
        kilit = std::make_unique<KontrolKilidi>(Tablo);
        Tablo->Open();
    }
    TXmlBelge belge;
    belge.LoadFromFile(dosyaYolu(DosyaAdi));
    const TXmlDugum son = yoluIzle(belge, Yol);
    if (son && SatirOkuyucu) {
        try {
            SatirOkuyucu(Tablo, son);
        } catch (...) {
            // No half-read tariff: a table that failed stays empty.
            if (Tablo) {
                if (Tablo->State() == dsInsert || Tablo->State() == dsEdit)
                    Tablo->Cancel();
                // Withdrawing the open row is not enough, since the reader may already have posted
                // others; all rows go before the error is passed on.
                Tablo->KayitlariSil();
            }
            throw;
        }
    }
}

Currency XmlTutarCevir(const QVariant &Deger)
{
    QString s = DegerdenMetin(Deger);
    s.remove(u' ');
    // Commas are taken as thousands separators and "." as the decimal sign: "1,234.50" is read as
    // 1234.50. An empty text counts as 0, anything else unreadable throws.
    s.remove(u',');
    if (s.isEmpty())
        s = u"0"_s;
    Currency c;
    if (!KatiParaBirimiOku(s, c, u'.'))
        throw VariantDonusumHatasi(u"\"%1\" geçerli bir tutar değil."_s.arg(DegerdenMetin(Deger)).toStdString());
    return c;
}

void KayitTekillestir(TvxMemData *Tablo, const QString &Alan)
{
    const int alan = Tablo->FieldIndex(Alan);
    if (alan < 0)
        throw TBellekTablosuHatasi(u"%1: %2 alanı bulunamadı."_s.arg(Tablo->objectName(), Alan));
    const QString eskiSira = Tablo->IndexFieldNames();
    KontrolKilidi kilit(Tablo);
    // Sorting by the key puts equal keys next to each other, so comparing neighbours is enough.
    Tablo->SetIndexFieldNames(Alan);
    // Runs from the end so that a deletion does not shift rows still to be compared. Of equal keys
    // the first in sorted order stays: with A, A, B the row at index 1 goes.
    for (int c = Tablo->RecordCount() - 1; c >= 0; --c) {
        const QString anahtar = DegerdenMetin(Tablo->Kayit(c).at(alan));
        const QString onceki = c > 0 ? DegerdenMetin(Tablo->Kayit(c - 1).at(alan)) : QString();
        if (anahtar == onceki) {
            // Kayit counts from 0 and record numbers from 1, hence the added one.
            Tablo->SetRecNo(c + 1);
            Tablo->Delete();
        }
    }
    Tablo->SetIndexFieldNames(eskiSira);
    Tablo->First();
}

/*
 * Turns social-security and labour codes into texts and fills pick lists with them. Apart from
 * occupations, the texts come from tables that TKodTablosu serves by file name: the name lookups
 * go through MetinAta, while most fillers walk the rows in file order through tabloyuDoldur. The
 * entries of the lists take their shape from kodluMetin. Occupations go another way: MeslekAdiBul
 * reads their file line by line and lets MeslekSatiriAyir split each line into code and name.
 */
#include "records/kodlar/SgkKodlari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "database/Firma.h"
#include "records/kodlar/KodTablosu.h"
#include "records/kodlar/KodluListeDosyalari.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Zeros go in front and the last hane characters are kept, so code 7 with two digits goes from
// "007" to "07". A code longer than hane would lose its leading digits.
QString kodluMetin(int kod, int hane, const QString &metin)
{
    return SagdanAl(QString(hane, u'0') + QString::number(kod), hane) + u" - "_s + metin;
}

// Every row of the table in file order, with the text of one column, through a filter on the code.
template <typename Suzgec>
void tabloyuDoldur(const QString &tablo, int sutun, int hane, QStringList &liste, Suzgec alinsinMi)
{
    liste.clear();
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(tablo).Satirlar()) {
        const int kod = s.Kod.toInt();
        if (alinsinMi(kod))
            liste << kodluMetin(kod, hane, s.Metinler.value(sutun));
    }
}

void tabloyuDoldur(const QString &tablo, int hane, QStringList &liste)
{
    tabloyuDoldur(tablo, 0, hane, liste, [](int) { return true; });
}

} // namespace

void SgkBelgeTuruAdi(int kod, int kisaForm, QString &metin)
{
    // The short text is column 0 of the table and the long one column 1, the reverse of the
    // kisaForm values.
    if (kisaForm == 0 || kisaForm == 1)
        TKodTablosu::Al(u"SgkBelgeTurleri.txt"_s).MetinAta(kod, kisaForm == 1 ? 0 : 1, metin);
}

void SgkBelgeTurleriniDoldur(QStringList &liste, int kisaForm)
{
    liste.clear();
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(u"SgkBelgeTurleri.txt"_s).Satirlar()) {
        // A fresh text for each row: the lookup leaves it alone when it finds nothing, so a shared
        // variable would carry the previous row's text into this entry.
        QString metin;
        SgkBelgeTuruAdi(s.Kod.toInt(), kisaForm, metin);
        liste << kodluMetin(s.Kod.toInt(), 2, metin);
    }
}

void SgkKanunNoAdi(int kanunNo, QString &metin)
{
    TKodTablosu::Al(u"SgkKanunNolari.txt"_s).MetinAta(kanunNo, 0, metin);
}

void SgkKanunNolariniDoldur(QStringList &liste)
{
    tabloyuDoldur(u"SgkKanunNolari.txt"_s, 5, liste);
}

void EksikGunNedeniAdi(int kod, QString &metin)
{
    TKodTablosu::Al(u"EksikGunNedenleri.txt"_s).MetinAta(kod, 0, metin);
}

void EksikGunNedenleriniDoldur(QStringList &liste)
{
    tabloyuDoldur(u"EksikGunNedenleri.txt"_s, 2, liste);
}

void IstenCikisNedeniAdi(int kod, QString &metin)
{
    TKodTablosu::Al(u"IstenCikisNedenleri.txt"_s).MetinAta(kod, 0, metin);
}

void IstenCikisNedenleriniDoldur(QStringList &liste)
{
    // the two reasons of the justified termination left the notice after 2014
    const bool eskiYil = Firma.Yil <= 2014;
    // Up to 2014 every row passes; from 2015 on the codes 6 and 7 are held back.
    // IstenCikisNedeniAdi has no such filter, so older records still get their text.
    tabloyuDoldur(u"IstenCikisNedenleri.txt"_s, 0, 2, liste,
                  [eskiYil](int kod) { return eskiYil || (kod != 6 && kod != 7); });
}

void FesihNedeniAdi(int kod, QString &metin)
{
    TKodTablosu::Al(u"FesihNedenleri.txt"_s).MetinAta(kod, 0, metin);
}

void FesihNedenleriniDoldur(QStringList &liste)
{
    tabloyuDoldur(u"FesihNedenleri.txt"_s, 2, liste);
}

void SgkGorevKoduAdi(int kod, QString &metin)
{
    TKodTablosu::Al(u"SgkGorevKodlari.txt"_s).MetinAta(kod, 0, metin);
}

void SgkGorevKoduEkle(int kod, QStringList &liste)
{
    QString metin;
    SgkGorevKoduAdi(kod, metin);
    liste << kodluMetin(kod, 2, metin);
}

void SgkGorevKodlariniDoldur(QStringList &liste)
{
    liste.clear();
    // The order here is the order of the pick list, which is why 4 stands last and the table is
    // not simply walked.
    for (const int kod : {1, 5, 6, 7, 8, 4})
        SgkGorevKoduEkle(kod, liste);
}

void IsKoluAdi(int kod, QString &metin)
{
    TKodTablosu::Al(u"IsKollari.txt"_s).MetinAta(kod, 0, metin);
}

int IsKoluKoduBul(const QString &metin)
{
    // Only the searched text is trimmed and capitalised; the table's text is compared as it
    // stands, so a row can match only if the file holds it in Turkish capitals.
    const QString aranan = TurkceBuyukHarfeCevir(MetniKirp(metin));
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(u"IsKollari.txt"_s).Satirlar()) {
        // 0 shares its text with 28, and the text stands for 28
        const int kod = s.Kod.toInt();
        if (kod != 0 && s.Metinler.value(0) == aranan)
            return kod;
    }
    return 0;
}

void IsKollariniDoldur(QStringList &liste)
{
    tabloyuDoldur(u"IsKollari.txt"_s, 0, 2, liste, [](int kod) { return kod >= 1 && kod <= 28; });
}

void MeslekSatiriAyir(const QString &satir, TMeslek &meslek)
{
    meslek = TMeslek();
    // the shipped file is code, tab, name; older files used a blank
    const QString bas = satir.left(qMax<qsizetype>(0, satir.size() - 1));
    // The search runs on the line without its last character, so a separator standing at the very
    // end does not count. The tab is tried first because a name may itself contain blanks.
    qsizetype bosluk = bas.indexOf(u'\t');
    if (bosluk < 0)
        bosluk = bas.indexOf(u' ');
    if (bosluk < 0)
        return;
    meslek.MeslekKodu = MetniKirp(satir.left(bosluk));
    meslek.MeslekAdi = TurkceBuyukHarfeCevir(satir.mid(bosluk + 1));
}

void MeslekAdiBul(const QString &meslekKodu, QString &meslekAdi)
{
    const QString yol = QDir(KaynaklarKlasoru()).filePath(u"cbMeslek.txt"_s);
    for (const QString &satir : MetinDosyasiSatirlari(yol)) {
        TMeslek m;
        MeslekSatiriAyir(satir, m);
        // Lines that gave no code are passed over, so an empty meslekKodu matches nothing and the
        // name stays as it was.
        if (!m.MeslekKodu.isEmpty() && m.MeslekKodu == meslekKodu) {
            meslekAdi = m.MeslekAdi;
            return;
        }
    }
}

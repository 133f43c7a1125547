/*
 * Turns free-text document numbers into sorted fixed-width keys and finds the numbers missing
 * between neighbouring keys. EksikBelgeNolariniBul runs the two stages in order: BelgeNolariniAc
 * parses a text into series and range and expands the range into keys, then BelgeSerileriniBul
 * walks the keys once, opening, extending and closing blocks. The walk compares a key just with
 * its predecessor, so it depends on the sort made in the first stage. The functions share no state
 * and hand results over through return values and reference parameters.
 */
#include "vat/BelgeNoIslemleri.h"

#include "common/Cevirmeler_Sayi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Araclar_BelgeNoIslemleri {

namespace {

bool Rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool SeriHarfi(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return true;
    switch (c.unicode()) {
    case u'Ç':
    case u'Ğ':
    case u'İ':
    case u'Ö':
    case u'Ş':
    case u'Ü':
        return true;
    default:
        return false;
    }
}

bool Ayirac(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'/':
    case u'\\':
    case u',':
    case u';':
    case u'_':
    case u'.':
    case u':':
    case u'-':
        return true;
    default:
        return false;
    }
}

// Upper case in Turkish: i and ı have their own capitals.
QString TurkceBuyuk(const QString &metin)
{
    QString s = metin;
    // QString::toUpper ignores the locale and would turn i into a capital without a dot, so i is
    // replaced before the call.
    for (QChar &c : s) {
        if (c == u'i')
            c = u'İ';
        else if (c == u'ı')
            c = u'I';
    }
    return s.toUpper();
}

} // namespace

TSeriNo SeriVeSiraAyir(const QString &belgeNo)
{
    TSeriNo sonuc;
    const auto ilk = std::find_if(belgeNo.cbegin(), belgeNo.cend(), Rakam);
    if (ilk == belgeNo.cend())
        return sonuc;
    const qsizetype konum = ilk - belgeNo.cbegin();
    sonuc.Sira = belgeNo.mid(konum);
    // Signs before the first digit are dropped: 'A-123' gives 'A' and '123'. Small letters are
    // dropped as well, which is why BelgeNoCoz converts to capitals first.
    for (qsizetype i = 0; i < konum; ++i)
        if (SeriHarfi(belgeNo.at(i)))
            sonuc.Seri.append(belgeNo.at(i));
    return sonuc;
}

void SiraAraligiAyir(const QString &sira, qint32 &baslangic, qint32 &bitis)
{
    baslangic = 0;
    bitis = 0;
    if (sira.isEmpty())
        return;
    QStringList parcalar;
    QString parca;
    for (const QChar c : sira) {
        if (Ayirac(c)) {
            if (!parca.trimmed().isEmpty())
                parcalar.append(parca.trimmed());
            parca.clear();
        } else {
            parca.append(c);
        }
    }
    if (!parca.trimmed().isEmpty())
        parcalar.append(parca.trimmed());
    // A text made of separators alone leaves no parts; the text itself is then added, so that
    // first() and last() have an element to return.
    if (parcalar.isEmpty())
        parcalar.append(sira.trimmed());
    QString ilk = parcalar.first();
    QString son = parcalar.last();
    // The missing leading digits are taken from the first part: '1298-305' lacks one digit, so '1'
    // + '305' gives 1305. Parts between the first and last are ignored.
    if (parcalar.size() >= 2 && son.size() < ilk.size())
        son = ilk.left(ilk.size() - son.size()) + son;
    baslangic = MetniTamsayiyaCevir(ilk);
    bitis = parcalar.size() >= 2 ? MetniTamsayiyaCevir(son) : baslangic;
}

TBelgeNo BelgeNoCoz(const QString &belgeNo)
{
    TBelgeNo sonuc;
    const QString metin = TurkceBuyuk(belgeNo.trimmed());
    if (metin.isEmpty())
        return sonuc;
    // A text that begins with a digit has no series, and letters further on are not searched for
    // one.
    if (Rakam(metin.at(0))) {
        SiraAraligiAyir(metin, sonuc.SiraBaslangic, sonuc.SiraBitis);
        return sonuc;
    }
    const TSeriNo s = SeriVeSiraAyir(metin);
    SiraAraligiAyir(s.Sira, sonuc.SiraBaslangic, sonuc.SiraBitis);
    sonuc.Seri = s.Seri;
    return sonuc;
}

QString BelgeNoAnahtari(const QString &seri, qint32 sira)
{
    // The minus sign takes one of the 13 places, so negative keys are as wide as the others. The
    // widening matters for the lowest qint32, which has no positive counterpart in that type.
    const QString numara = sira < 0 ? u"-%1"_s.arg(-qint64(sira), 12, 10, QChar(u'0'))
                                    : u"%1"_s.arg(sira, 13, 10, QChar(u'0'));
    return (seri + u' ' + numara).trimmed();
}

void BelgeNolariniAc(const QStringList &kaynak, QStringList &hedef)
{
    hedef.clear();
    for (const QString &satir : kaynak) {
        const TBelgeNo b = BelgeNoCoz(satir);
        // A number 0 is dropped just when there is no series; 'A-0' still gives a key.
        if (b.Seri.isEmpty() && b.SiraBaslangic <= 0)
            continue;
        // A falling range such as '20-15' gives no keys.
        if (b.SiraBitis < b.SiraBaslangic)
            continue;
        // Counted in 64 bits, because 0 to 2147483647 is one number more than qint32 can hold.
        const qint64 adet = qint64(b.SiraBitis) - b.SiraBaslangic + 1;
        const qint32 son = adet > EnFazlaBelgeNoAraligi ? b.SiraBaslangic : b.SiraBitis;
        // The counter is wider than the numbers so that it can step past 2147483647 and end the
        // loop.
        for (qint64 n = b.SiraBaslangic; n <= son; ++n)
            hedef.append(BelgeNoAnahtari(b.Seri, qint32(n)));
    }
    // The zero padding makes text order equal to number order within a series, and the blank after
    // the series puts 'A' before 'AB'.
    std::sort(hedef.begin(), hedef.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

void BelgeSerileriniBul(const QStringList &anahtarlar, int aralikSiniri, TBelgeSerileri &seriler)
{
    // The open block is kept as an index, since appending to seriler may move its elements in
    // memory.
    qsizetype gecerli = -1;
    QString oncekiSeri;
    qint32 oncekiNo = 0;
    const auto ac = [&](const QString &seri, qint32 no) {
        TBelgeserisi s;
        s.SeriNo = seri;
        s.SiraBaslangic = no;
        seriler.append(s);
        gecerli = seriler.size() - 1;
        oncekiSeri = seri;
        oncekiNo = no;
    };
    for (const QString &anahtar : anahtarlar) {
        const QStringList parcalar = anahtar.split(u' ', Qt::SkipEmptyParts);
        QString seri;
        qint32 no = 0;
        if (parcalar.size() >= 2) {
            seri = parcalar.at(0);
            no = MetniTamsayiyaCevir(parcalar.at(1));
        } else if (parcalar.size() == 1) {
            no = MetniTamsayiyaCevir(parcalar.at(0));
        }
        // oncekiNo is 0 before the first key, which therefore opens the first block; ac also sets
        // the previous values, so the tests below then find no step.
        if (oncekiNo == 0)
            ac(seri, no);
        // With a limit of 10, 'A 6' after 'A 3' lists 'A 4' and 'A 5', while 'A 20' after 'A 6'
        // ends the block at 6 and opens another. A repeated key matches neither branch.
        if (seri != oncekiSeri || qint64(no) > qint64(oncekiNo) + aralikSiniri) {
            if (gecerli >= 0)
                seriler[gecerli].SiraBitis = oncekiNo;
            ac(seri, no);
        } else if (oncekiNo > 0 && qint64(no) > qint64(oncekiNo) + 1) {
            for (qint64 eksik = qint64(oncekiNo) + 1; eksik < no; ++eksik)
                seriler[gecerli].EksikNo.append((seri + u' ' + QString::number(eksik)).trimmed());
        }
        oncekiSeri = seri;
        oncekiNo = no;
    }
    // The last block has no following key to close it, so it gets its end here. Without keys
    // gecerli is still -1 and nothing is touched.
    if (gecerli >= 0 && seriler.at(gecerli).SiraBitis == 0)
        seriler[gecerli].SiraBitis = oncekiNo;
}

void EksikBelgeNolariniBul(const QStringList &belgeNolari, int aralikSiniri, TBelgeSerileri &seriler)
{
    QStringList anahtarlar;
    BelgeNolariniAc(belgeNolari, anahtarlar);
    BelgeSerileriniBul(anahtarlar, aralikSiniri, seriler);
}

} // namespace Araclar_BelgeNoIslemleri

// Document-number series: the free-text document numbers of vouchers ('A-123', 'ABC 1234-56', '2023/17') read as
// a series (its capital letters) and a number or range, expanded into sortable keys, and the blocks of consecutive
// numbers of each series with the numbers missing inside them. No state, no database, no widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Araclar_BelgeNoIslemleri {

// A document number read: its series letters (possibly empty) and the first and last number of its range. All
// empty or 0 means the text held no usable number.
struct TBelgeNo
{
    QString Seri;
    qint32 SiraBaslangic = 0;
    qint32 SiraBitis = 0;
};

// One block of consecutive numbers of a series and the numbers missing inside it ('A 3', or '3' without series).
struct TBelgeserisi
{
    QString SeriNo;
    qint32 SiraBaslangic = 0;
    qint32 SiraBitis = 0;
    QStringList EksikNo;
};
using TBelgeSerileri = QList<TBelgeserisi>;

// A number of more than this many numbers is not expanded: it counts as its first number alone, so that a typing
// slip such as '1-2000000000' cannot fill the memory.
inline constexpr qint64 EnFazlaBelgeNoAraligi = 10000;

// The series letters before the first digit (capitals only, Turkish ones included) and the text from that digit
// on; a text without digits gives both empty.
struct TSeriNo
{
    QString Seri;
    QString Sira;
};
TSeriNo SeriVeSiraAyir(const QString &belgeNo);
// The first and last number of a sequence text: its first and last part, the last completed from the front of
// the first when shorter ('1234-56' 1234 to 1256).
void SiraAraligiAyir(const QString &sira, qint32 &baslangic, qint32 &bitis);
TBelgeNo BelgeNoCoz(const QString &belgeNo);
// The key of one number: series, a blank and the number in 13 digits, trimmed ('ABC 0000000000123').
QString BelgeNoAnahtari(const QString &seri, qint32 sira);
// Every number of the given document numbers as a key, sorted; duplicates stay.
void BelgeNolariniAc(const QStringList &kaynak, QStringList &hedef);
// The blocks of sorted keys: a step above the gap limit (or a new series) starts a new block, smaller steps list
// the numbers between as missing. Blocks are appended to seriler.
void BelgeSerileriniBul(const QStringList &anahtarlar, int aralikSiniri, TBelgeSerileri &seriler);
void EksikBelgeNolariniBul(const QStringList &belgeNolari, int aralikSiniri, TBelgeSerileri &seriler);

} // namespace Araclar_BelgeNoIslemleri

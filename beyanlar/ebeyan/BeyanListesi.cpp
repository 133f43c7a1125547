#include "beyanlar/ebeyan/BeyanListesi.h"

#include "authority/GibOturumu.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "beyanlar/ebeyan/Araclar_FirmaListesi.h"

#include <QHash>
#include <QSet>
#include <QUuid>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kGibTablosu = "PEL_BYN_GIB_EBEYAN";

// The value of column i, not copied: the merge reads every column of tens of thousands of rows.
const QVariant &deger(const TSorgu &q, int i)
{
    static const QVariant bos;
    const QVector<QVariant> &satir = q.Satir();
    return i < satir.size() ? satir.at(i) : bos;
}

QString metin(const TSorgu &q, int i)
{
    const QVariant &v = deger(q, i);
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QUuid)
        return v.toUuid().toString();
    return v.toString();
}

qint64 sayi(const TSorgu &q, int i)
{
    const QVariant &v = deger(q, i);
    // the integer columns come as such (a null one reads 0); anything else through the general rule
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::LongLong:
        return v.toLongLong();
    default:
        return v.isNull() ? 0 : DegerdenInt64(v);
    }
}

bool mantiksal(const TSorgu &q, int i)
{
    return DegerdenMantiksal(deger(q, i));
}

// The tax office's branch number 65535 stands for the head office, as 0 does.
quint16 subeNoDuzelt(quint64 n)
{
    return n == 65535 ? 0 : quint16(n);
}

QString donemMetni(const QDate &bas, const QDate &bit)
{
    return bas.toString(u"MM/yyyy"_s) + u'-' + bit.toString(u"MM/yyyy"_s);
}

struct TBeklenen
{
    const char *Kod;
    const firmalistesi::TBazMukellefiyet &(*Al)(const firmalistesi::TFirmaMukellefiyetBilgisi &);
};

using Mk = firmalistesi::TFirmaMukellefiyetBilgisi;
using Baz = firmalistesi::TBazMukellefiyet;

// The codes in the order the builder walks them, with the obligation of each.
const TBeklenen kBeklenenler[] = {
    {"KDV1", [](const Mk &m) -> const Baz & { return m.KDV; }},
    {"FORMBA", [](const Mk &m) -> const Baz & { return m.FormBA; }},
    {"FORMBS", [](const Mk &m) -> const Baz & { return m.FormBS; }},
    {"MUH", [](const Mk &m) -> const Baz & { return m.Muhtasar; }},
    {"MUHSGK", [](const Mk &m) -> const Baz & { return m.MUHSGK; }},
    {"GELIR", [](const Mk &m) -> const Baz & { return m.Gelir; }},
    {"KURUMLAR", [](const Mk &m) -> const Baz & { return m.Kurumlar; }},
    {"KDV2", [](const Mk &m) -> const Baz & { return m.KDV2; }},
    {"GMSI", [](const Mk &m) -> const Baz & { return m.GMSI; }},
    {"OTV1", [](const Mk &m) -> const Baz & { return m.OTV1; }},
    {"OTV2B", [](const Mk &m) -> const Baz & { return m.OTV2B; }},
    {"OTV3A", [](const Mk &m) -> const Baz & { return m.OTV3A; }},
    {"OTV3B", [](const Mk &m) -> const Baz & { return m.OTV3B; }},
    {"OTV3C", [](const Mk &m) -> const Baz & { return m.OTV3C; }},
    {"OTV4", [](const Mk &m) -> const Baz & { return m.OTV4; }},
    {"OTV6", [](const Mk &m) -> const Baz & { return m.OTV6; }},
    {"KGECICI", [](const Mk &m) -> const Baz & { return m.Gecici; }},
    {"GGECICI", [](const Mk &m) -> const Baz & { return m.Gecici; }},
};

// The text of each period, made once: thousands of firms share a handful of periods.
class TDonemMetinleri
{
public:
    const QString &al(const QDate &bas, const QDate &bit)
    {
        const qint64 anahtar = bas.toJulianDay() * 100000000 + bit.toJulianDay();
        auto it = fMetinler.find(anahtar);
        if (it == fMetinler.end())
            it = fMetinler.insert(anahtar, donemMetni(bas, bit));
        return *it;
    }

private:
    QHash<qint64, QString> fMetinler;
};

TBeyan beklenenSatir(const QString &kod, const QString &firmaKodu, const QString &unvan, const Baz &m,
                     TDonemMetinleri &metinler)
{
    TBeyan b;
    b.BeyanKodu = kod;
    b.FirmaKodu = firmaKodu;
    b.Unvan = unvan;
    const QDate bas = m.Donem.Baslangic.date(), bit = m.Donem.Bitis.date();
    b.Donem = metinler.al(bas, bit);
    b.DonemBaslangicAy = quint16(bas.month());
    b.DonemBaslangicYil = quint16(bas.year());
    b.DonemBitisAy = quint16(bit.month());
    b.DonemBitisYil = quint16(bit.year());
    b.Durum = bdHazirlanacak;
    return b;
}

TDonenDonem donemi(const TBeyan &b)
{
    return {b.DonemBaslangicAy, b.DonemBaslangicYil, b.DonemBitisAy, b.DonemBitisYil};
}

// One identity of a row: its code, branch number and firm code (F) or a number (N), its tax or TC number: the
// tax office's number is looked for among both at once.
struct TSatirAnahtari
{
    QString Kod;
    quint16 SubeNo = 0;
    char Tur = 0;
    QString Deger;
    bool operator==(const TSatirAnahtari &) const = default;
};

// The rows of the list by their identities, each key with the rows that carry it in list order, so that the first
// row of the three keys is the first row the rule would find walking the list.
class TSatirDizini
{
public:
    explicit TSatirDizini(TBeyanListesi &liste) : fListe(liste)
    {
        fDizin.reserve(liste.size() * 2);
        for (int i = 0; i < liste.size(); ++i)
            ekle(i);
    }

    using TAnahtarlar = QVarLengthArray<TSatirAnahtari, 3>;

    void ekle(int i)
    {
        for (const TSatirAnahtari &a : anahtarlar(fListe.at(i)))
            ekle(a, i);
    }
    // Row i was rewritten: the keys it lost and gained, the rest untouched.
    void degisti(int i, const TAnahtarlar &eski)
    {
        const TAnahtarlar yeni = anahtarlar(fListe.at(i));
        for (const TSatirAnahtari &a : eski)
            if (!yeni.contains(a))
                cikar(a, i);
        for (const TSatirAnahtari &a : yeni)
            if (!eski.contains(a))
                ekle(a, i);
    }
    // A blank identity names nobody: two firms without a TC number are not one firm.
    static TAnahtarlar anahtarlar(const TBeyan &b)
    {
        TAnahtarlar s;
        const quint16 no = subeNoDuzelt(b.SubeNo);
        if (!b.FirmaKodu.isEmpty())
            s.append(TSatirAnahtari{b.BeyanKodu, no, 'F', b.FirmaKodu});
        if (!b.VKN.isEmpty())
            s.append(TSatirAnahtari{b.BeyanKodu, no, 'N', b.VKN});
        if (!b.TCKN.isEmpty() && b.TCKN != b.VKN)
            s.append(TSatirAnahtari{b.BeyanKodu, no, 'N', b.TCKN});
        return s;
    }
    // The first row of that firm code, or whose VKN or TCKN is the number, with the code and branch number.
    int bul(const QString &kod, quint16 subeNo, const QString &firmaKodu, const QString &tcVergiNo) const
    {
        int ilk = -1;
        const quint32 kodNo = fKodlar.value(kod, kYok);
        if (kodNo == kYok)
            return ilk;
        const auto dene = [&](char tur, const QString &deger) {
            const quint32 degerNo = deger.isEmpty() ? kYok : fDegerler.value(deger, kYok);
            if (degerNo == kYok)
                return;
            const auto it = fDizin.constFind(TSayiAnahtari{kodNo, degerNo, subeTur(subeNo, tur)});
            if (it != fDizin.cend() && !it->empty() && (ilk < 0 || it->front() < ilk))
                ilk = it->front();
        };
        dene('F', firmaKodu);
        dene('N', tcVergiNo);
        return ilk;
    }

private:
    // most keys name one row: kept inline, without an allocation of their own
    using TSiralar = QVarLengthArray<int, 2>;

    // A key by the numbers of its texts, each text kept once: the index then follows no text when it compares,
    // and tens of thousands of keys share a few thousand texts.
    struct TSayiAnahtari
    {
        quint32 Kod, Deger, SubeTur;
        bool operator==(const TSayiAnahtari &) const = default;
        friend size_t qHash(const TSayiAnahtari &a, size_t tohum = 0)
        {
            return qHashMulti(tohum, a.Kod, a.Deger, a.SubeTur);
        }
    };
    static constexpr quint32 kYok = ~quint32(0);
    static quint32 subeTur(quint16 subeNo, char tur) { return quint32(subeNo) << 8 | quint8(tur); }
    static quint32 numara(QHash<QString, quint32> &metinler, const QString &m)
    {
        const auto it = metinler.constFind(m);
        return it != metinler.cend() ? *it : metinler.insert(m, quint32(metinler.size())).value();
    }

    void ekle(const TSatirAnahtari &a, int i)
    {
        TSiralar &v = fDizin[{numara(fKodlar, a.Kod), numara(fDegerler, a.Deger), subeTur(a.SubeNo, a.Tur)}];
        v.insert(std::lower_bound(v.begin(), v.end(), i), i);
    }
    void cikar(const TSatirAnahtari &a, int i)
    {
        const quint32 kodNo = fKodlar.value(a.Kod, kYok), degerNo = fDegerler.value(a.Deger, kYok);
        if (kodNo == kYok || degerNo == kYok)
            return;
        auto it = fDizin.find({kodNo, degerNo, subeTur(a.SubeNo, a.Tur)});
        if (it == fDizin.end())
            return;
        const auto yer = std::lower_bound(it->begin(), it->end(), i);
        if (yer != it->end() && *yer == i)
            it->erase(yer);
        if (it->empty())
            fDizin.erase(it);
    }

    TBeyanListesi &fListe;
    QHash<QString, quint32> fKodlar, fDegerler;
    QHash<TSayiAnahtari, TSiralar> fDizin;
};

// The columns of the tax office's rows the merge reads, in this order.
const QString kGibSutunlari =
    u"E.ID, E.DURUM, E.UNVAN, E.BEYANNAME_KODU, E.BEYAN_OID, E.BEYAN_GUID, E.BEYANNAME_TURU, E.DONEM, "
    "E.IHBARNAME_KESILDI, E.MESAJ_VAR, E.ONAYLANABILIR, E.TAHAKKUK_OID, E.VERGI_DAIRESI_KODU, E.TC_VERGI_NO, "
    "E.DONEM_BASLANGIC_AY, E.DONEM_BASLANGIC_YIL, E.DONEM_BITIS_AY, E.DONEM_BITIS_YIL, E.SUBE_NO "
    "FROM PEL_BYN_GIB_EBEYAN E"_s;

QString sagdanKirp(const QString &m)
{
    qsizetype n = m.size();
    while (n > 0 && m.at(n - 1) == u' ')
        --n;
    return m.left(n);
}

// The firms of a year by tax number and by TC identity number, read once per year: the firm of a tax-office row is
// the firm record of its period's end year whose either number is the row's. Looked up here rather than joined in
// the statement, which would compare every row with every firm of the year.
class TFirmaKimlikleri
{
public:
    explicit TFirmaKimlikleri(TVeritabani *vt) : fVt(vt) {}

    // The firms' codes; none for a blank number.
    QStringList bul(int yil, const QString &numara)
    {
        const QString n = sagdanKirp(numara);
        if (n.isEmpty())
            return {};
        auto it = fYillar.find(yil);
        if (it == fYillar.end())
            it = fYillar.insert(yil, oku(yil));
        return it->value(n);
    }

private:
    QHash<QString, QStringList> oku(int yil) const
    {
        QHash<QString, QStringList> h;
        TSorgu q(fVt, fVt->DefaultTransaction());
        q.SetSQL(u"SELECT FIRMA_KODU, VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO FROM PEL_FIRMA_BILGILERI "
                 "WHERE YIL = :YIL ORDER BY FIRMA_KODU"_s);
        q.ParamByName(u"YIL"_s).SetValue(yil);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString kod = metin(q, 0);
            const QString vkn = sagdanKirp(metin(q, 1)), tckn = sagdanKirp(metin(q, 2));
            if (!vkn.isEmpty())
                h[vkn].append(kod);
            if (!tckn.isEmpty() && tckn != vkn)
                h[tckn].append(kod);
        }
        q.Close();
        return h;
    }

    TVeritabani *fVt;
    QHash<int, QHash<QString, QStringList>> fYillar;
};

// The period texts of the tax office's rows, each made once: the rows of one query share a few.
class TGibDonemleri
{
public:
    const QString &al(const QString &ham)
    {
        auto it = fMetinler.constFind(ham);
        if (it == fMetinler.cend())
            it = fMetinler.insert(ham, DonemMetniDuzenle(ham));
        return *it;
    }

private:
    QHash<QString, QString> fMetinler;
};

void satiriDoldur(TBeyan &b, const TSorgu &q, const QString &firmaKodu, const QDate &donemBitis,
                  TGibDonemleri &donemler)
{
    b.EBYNID = qint32(sayi(q, 0));
    b.Durum = qint32(sayi(q, 1));
    if (QStringView(b.Unvan).trimmed().isEmpty())
        b.Unvan = metin(q, 2);
    b.BeyanKodu = metin(q, 3);
    b.BeyannameOID = metin(q, 4);
    b.BeyanGUID = metin(q, 5);
    b.Byn = !QStringView(b.BeyannameOID).trimmed().isEmpty();
    b.BeyannameTuru = metin(q, 6);
    b.Donem = donemler.al(metin(q, 7));
    b.IhbarnameKesildi = mantiksal(q, 8);
    b.MesajVar = mantiksal(q, 9);
    b.Onaylanabilir = mantiksal(q, 10);
    b.TahakkukOID = metin(q, 11);
    b.Thk = !QStringView(b.TahakkukOID).trimmed().isEmpty() || b.Durum == bdOnaylandi;
    b.VergiDairesiKodu = metin(q, 12);
    b.VKN = metin(q, 13);
    b.DonemBaslangicAy = quint16(sayi(q, 14));
    b.DonemBaslangicYil = quint16(sayi(q, 15));
    b.DonemBitisAy = quint16(sayi(q, 16));
    b.DonemBitisYil = quint16(sayi(q, 17));
    b.SubeNo = quint16(sayi(q, 18));
    b.Eslesti = true;
    b.BeyanGonderimYili = quint16(donemBitis.year());
    b.BeyanGonderimAyi = quint16(donemBitis.month());
    b.FirmaKodu = firmaKodu;
}

// The tax office's rows of one query, newest first, each once for every firm it belongs to (once without a firm):
// a row awaiting approval or approved fills the first row of its firm, code and branch that has no tax-office
// record yet; any other row is appended. With a firm code only that firm's rows are taken.
void gibSatirlariniBirlestir(TBeyanListesi &liste, TSorgu &q, TFirmaKimlikleri &kimlikler, const QString &firmaFiltresi,
                             const QDate &donemBitis, const TBeyanIlerlemesi &ilerle)
{
    TSatirDizini dizin(liste);
    TGibDonemleri donemler;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString tcVergiNo = metin(q, 13);
        QStringList firmalar = kimlikler.bul(int(sayi(q, 17)), tcVergiNo);
        if (!firmaFiltresi.isEmpty()) {
            if (!firmalar.contains(firmaFiltresi))
                continue;
            firmalar = {firmaFiltresi};
        } else if (firmalar.isEmpty()) {
            firmalar = {QString()};
        }
        const qint32 durum = qint32(sayi(q, 1));
        const bool doldurur = durum == bdOnayBekliyor || durum == bdOnaylandi;
        const QString kod = doldurur ? metin(q, 3) : QString();
        const quint16 subeNo = subeNoDuzelt(quint64(sayi(q, 18)));
        for (const QString &firma : std::as_const(firmalar)) {
            int i = -1;
            if (doldurur)
                i = dizin.bul(kod, subeNo, firma, tcVergiNo);
            if (ilerle)
                ilerle();
            if (i >= 0 && !liste.at(i).Eslesti) {
                const TSatirDizini::TAnahtarlar eski = TSatirDizini::anahtarlar(liste.at(i));
                satiriDoldur(liste[i], q, firma, donemBitis, donemler);
                dizin.degisti(i, eski);
                continue;
            }
            TBeyan yeni;
            satiriDoldur(yeni, q, firma, donemBitis, donemler);
            liste.append(std::move(yeni));
            dizin.ekle(int(liste.size()) - 1);
        }
    }
    q.Close();
}

// The end month of a register row: a quarter is stored by its first month.
int kayitBitisAyi(int donemTipi, int beyanDonemi)
{
    return donemTipi == bdt3Aylik ? beyanDonemi + 2 : beyanDonemi;
}

QString subeKoduDuzelt(const QString &kod)
{
    const QString k = kod.trimmed();
    return k.isEmpty() ? QString::fromLatin1(kMerkezSubeKodu) : k;
}

// Register rows of the period's end month: a matching row due to be prepared is ready to be sent. The firm's
// record is found by its code alone (see V_FIRMA_LISTESI): with the year's index too, each row would walk the year.
void kayitlariEslestir(TBeyanListesi &liste, TVeritabani *vt, quint16 bitisAy, quint16 bitisYil,
                       const QString &beyanKodu)
{
    const auto bitenler = [&](const TBeyan &b) { return b.DonemBitisAy == bitisAy && b.DonemBitisYil == bitisYil; };
    if (std::none_of(liste.cbegin(), liste.cend(), bitenler))
        return;
    // the rows by code, gathered when the first register row comes: many periods have none yet
    QHash<QString, QList<int>> dizin;
    bool toplandi = false;
    const auto topla = [&] {
        toplandi = true;
        for (int i = 0; i < liste.size(); ++i)
            if (bitenler(liste.at(i)))
                dizin[liste.at(i).BeyanKodu].append(i);
    };
    TSorgu q(vt, vt->DefaultTransaction());
    QString sql = u"SELECT R.ID, R.FIRMA_KODU, R.SUBE_KODU, R.BEYAN_TIPI, R.DONEM_TIPI, R.BEYAN_DONEMI, R.DILIM, "
                  "B.KIMLIK_TC_KIMLIK_NO, B.VERGI_KIMLIK_NO FROM PEL_BYN_BEYANNAMELER R "
                  "LEFT JOIN PEL_FIRMA_BILGILERI B ON B.YIL + 0 = R.YIL AND B.FIRMA_KODU = R.FIRMA_KODU "
                  "WHERE R.YIL = :YIL AND R.BEYAN_DONEMI IN (:BEYANDONEMI, :CEYREKAYI)"_s;
    if (!beyanKodu.isEmpty())
        sql += u" AND R.BEYAN_TIPI = :BEYANTIPI"_s;
    q.SetSQL(sql);
    q.ParamByName(u"YIL"_s).SetValue(int(bitisYil));
    q.ParamByName(u"BEYANDONEMI"_s).SetValue(int(bitisAy));
    q.ParamByName(u"CEYREKAYI"_s).SetValue(int((bitisAy - 1) / 3 * 3 + 1));
    if (!beyanKodu.isEmpty())
        q.ParamByName(u"BEYANTIPI"_s).SetValue(int(BeyannameTuruBul(beyanKodu)));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        if (kayitBitisAyi(int(sayi(q, 4)), int(sayi(q, 5))) != bitisAy)
            continue;
        if (!toplandi)
            topla();
        const auto it = dizin.constFind(BeyannameKoduSiradan(int(sayi(q, 3))));
        if (it == dizin.cend())
            continue;
        const qint32 id = qint32(sayi(q, 0));
        const QString firma = metin(q, 1), sube = subeKoduDuzelt(metin(q, 2)), tckn = metin(q, 7), vkn = metin(q, 8);
        const qint32 dilim = qint32(sayi(q, 6));
        for (int i : *it) {
            TBeyan &b = liste[i];
            const bool ayniFirma = (!firma.isEmpty() && b.FirmaKodu == firma) || (!tckn.isEmpty() && b.TCKN == tckn) ||
                                   (!vkn.isEmpty() && b.VKN == vkn);
            if (!ayniFirma || subeKoduDuzelt(b.SubeKodu) != sube || b.Dilim != dilim)
                continue;
            if (b.Durum == bdHazirlanacak)
                b.Durum = bdGonderilecek;
            b.BEYANID = id;
            b.Dilim = dilim;
        }
    }
    q.Close();
}

// The condition of a query of the tax office's rows (alias E) and the binding of its values.
struct TGibKosulu
{
    QString Sql;
    std::function<void(TSorgu &)> Bagla;
};

// The stored documents of the tax office's rows that the conditions chose, joined by their GUID; the flags of the
// rows that carry it. The rows by GUID are gathered when the first document comes: most lists have none.
void belgeBayraklariniOku(TBeyanListesi &liste, TVeritabani *vt, const QList<TGibKosulu> &kosullar)
{
    if (std::none_of(liste.cbegin(), liste.cend(), [](const TBeyan &b) { return !b.BeyanGUID.isEmpty(); }))
        return;
    // without any stored declaration document there is nothing to join the rows with: the join would read every
    // row of the conditions again (the documents' type is indexed, the rows' GUID is not)
    {
        TSorgu q(vt, vt->DefaultTransaction());
        q.SetSQL(u"SELECT FIRST 1 1 FROM GNL_DOSYALAR D WHERE D.TIP = 1"_s);
        q.ExecQuery();
        const bool var = !q.Eof();
        q.Close();
        if (!var)
            return;
    }
    QHash<QUuid, QVarLengthArray<int, 2>> satirlar;
    bool toplandi = false;
    const auto topla = [&] {
        toplandi = true;
        for (int i = 0; i < liste.size(); ++i) {
            const QString &guid = liste.at(i).BeyanGUID;
            if (guid.isEmpty())
                continue;
            const QUuid g = QUuid::fromString(QStringView(guid).trimmed());
            if (!g.isNull())
                satirlar[g].append(i);
        }
    };
    TSorgu q(vt, vt->DefaultTransaction());
    for (const TGibKosulu &k : kosullar) {
        q.SetSQL(u"SELECT D.DOSYA_GUID, D.DOSYA_TURU FROM PEL_BYN_GIB_EBEYAN E "
                 "JOIN GNL_DOSYALAR D ON D.DOSYA_GUID = E.BEYAN_GUID"_s +
                 k.Sql + u" AND D.TIP = 1"_s);
        k.Bagla(q);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            if (!toplandi)
                topla();
            const QVariant gv = q.Value(0);
            const QUuid g = gv.metaType().id() == QMetaType::QUuid ? gv.toUuid() : QUuid::fromString(gv.toString());
            const QString tur = metin(q, 1).trimmed();
            const auto it = satirlar.constFind(g);
            if (it == satirlar.cend())
                continue;
            for (int i : *it) {
                if (tur == u"Beyanname"_s)
                    liste[i].BynIndirilmis = true;
                else if (tur == u"Tahakkuk"_s)
                    liste[i].ThkIndirilmis = true;
            }
        }
        q.Close();
    }
}

} // namespace

QString BeyanDurumuMetni(qint32 Durum)
{
    switch (Durum) {
    case bdTumu:
        return u"Tümü"_s;
    case bdHazirlanacak:
        return u"Hazırlanacak"_s;
    case bdGonderilecek:
        return u"Gönderilecek"_s;
    case bdHatali:
        return u"Hatalı"_s;
    case bdOnayBekliyor:
        return u"Onay Bekliyor"_s;
    case bdOnaylandi:
        return u"Onaylandı"_s;
    case bdIptal:
        return u"İptal"_s;
    default:
        return {};
    }
}

void BeyanListesiHazirla(TBeyanListesi &Liste, const TBeyanListesiKriterleri &Kriterler,
                         const TBeyanIlerlemesi &Ilerleme, TDonenDonemListesi *Donemler)
{
    Liste.clear();
    TDonenDonemListesi donemler;
    TVeritabani *vt = BagliVeritabani();
    const QString kodFiltresi = Kriterler.BeyanKodu.trimmed();
    const QDate bitis = Kriterler.DonemBitis;
    TFirmaKimlikleri kimlikler(vt);
    QList<TGibKosulu> kosullar;
    // The tax office's rows of one condition, newest first, merged into the list.
    const auto gibSatirlari = [&](const TGibKosulu &k, const QString &firmaFiltresi) {
        TSorgu q(vt, vt->DefaultTransaction());
        q.SetSQL(u"SELECT "_s + kGibSutunlari + k.Sql + u" ORDER BY E.ID DESC"_s);
        k.Bagla(q);
        gibSatirlariniBirlestir(Liste, q, kimlikler, firmaFiltresi, bitis, Ilerleme);
        kosullar.append(k);
    };

    if (Kriterler.PaketGUID.size() >= 10) {
        const QUuid paket = QUuid::fromString(Kriterler.PaketGUID.trimmed());
        gibSatirlari(
            {u" WHERE E.PAKET_GUID = :PAKETGUID"_s,
             [paket](TSorgu &q) {
                 q.ParamByName(u"PAKETGUID"_s).SetValue(paket.isNull() ? QVariant() : QVariant::fromValue(paket));
             }},
            QString());
        belgeBayraklariniOku(Liste, vt, kosullar);
        if (Donemler)
            *Donemler = donemler;
        return;
    }

    firmalistesi::TFirmaListesi firmalar;
    firmalistesi::TFirmaListesiSecenekleri &s = firmalar.Secenekler();
    s.Alanlar.Mukellefiyetler = true;
    s.Subeler = true;
    s.GecenYildanDevredilmeyenFirmalar = true;
    s.BeyanKontrolAyiAta(qint16(bitis.month()));
    s.MuhasebeciFirmaKodu = Firma.Muhasebeci.FirmaKodu;
    s.FirmaKodu = Kriterler.CalisilanFirma ? Firma.GercekKod : QString();
    firmalar.Hazirla();

    TDonemMetinleri metinler;
    const auto satirEkle = [&](TBeyan &&b) {
        const TDonenDonem d = donemi(b);
        if (!donemler.contains(d))
            donemler.append(d);
        Liste.append(std::move(b));
    };
    const QString merkez = QString::fromLatin1(kMerkezSubeKodu);
    // the codes' texts made once, shared by every firm's rows
    QStringList kodlar;
    for (const TBeklenen &k : kBeklenenler)
        kodlar << QString::fromLatin1(k.Kod);
    for (int f = 0; f < firmalar.Count(); ++f) {
        const firmalistesi::TFirmaListesiKaydi &firma = *firmalar.Items(f);
        const auto &mk = firma.Mukellefiyet();
        for (size_t ki = 0; ki < std::size(kBeklenenler); ++ki) {
            const TBeklenen &k = kBeklenenler[ki];
            const QString &kod = kodlar[ki];
            if (!kodFiltresi.isEmpty() && kod != kodFiltresi)
                continue;
            if ((kod == u"KGECICI"_s && !mk.KurumlarVergisiMukellefi) ||
                (kod == u"GGECICI"_s && mk.KurumlarVergisiMukellefi))
                continue;
            const Baz &m = k.Al(mk);
            if (m.BeyanVar) {
                TBeyan b = beklenenSatir(kod, firma.FirmaKodu, firma.FirmaAdi, m, metinler);
                b.SubeKodu = b.SubeAdi = merkez;
                b.SubeNo = firma.MaliBilgiler().GibSubeNo;
                b.TCKN = firma.MaliBilgiler().TCKimlikNo;
                b.VKN = firma.MaliBilgiler().VergiNo;
                b.VergiDairesiKodu = firma.MaliBilgiler().VergiDairesiKodu;
                satirEkle(std::move(b));
            }
            if (kod != u"MUH"_s && kod != u"MUHSGK"_s)
                continue;
            for (int i = 0; i < firma.Sube().Count(); ++i) {
                const firmalistesi::TSubeListesiKaydi &sube = *firma.Sube().Items(i);
                const Baz &sm = kod == u"MUH"_s ? static_cast<const Baz &>(sube.Mukellefiyet().Muhtasar)
                                                : static_cast<const Baz &>(sube.Mukellefiyet().MUHSGK);
                if (!sm.BeyanVar)
                    continue;
                TBeyan b = beklenenSatir(kod, firma.FirmaKodu, firma.FirmaAdi, sm, metinler);
                b.SubeKodu = sube.SubeKodu;
                b.SubeAdi = sube.SubeAdi;
                b.SubeNo = sube.MaliBilgiler().GibSubeNo;
                b.VKN = sube.MaliBilgiler().VergiNo;
                b.VergiDairesiKodu = sube.MaliBilgiler().VergiDairesiKodu;
                satirEkle(std::move(b));
            }
        }
    }

    QSet<quint32> bitisler;
    const QString firmaFiltresi = Kriterler.CalisilanFirma ? Firma.GercekKod : QString();
    for (const TDonenDonem &d : std::as_const(donemler)) {
        QString sql = u" WHERE E.DONEM_BASLANGIC_AY = :BASLANGICAY AND E.DONEM_BASLANGIC_YIL = :BASLANGICYIL"
                      " AND E.DONEM_BITIS_AY = :BITISAY AND E.DONEM_BITIS_YIL = :BITISYIL"_s;
        if (!kodFiltresi.isEmpty())
            sql += u" AND E.BEYANNAME_KODU = :BEYANKODU"_s;
        gibSatirlari({sql,
                      [d, kodFiltresi](TSorgu &q) {
                          q.ParamByName(u"BASLANGICAY"_s).SetValue(int(d.BaslangicAy));
                          q.ParamByName(u"BASLANGICYIL"_s).SetValue(int(d.BaslangicYil));
                          q.ParamByName(u"BITISAY"_s).SetValue(int(d.BitisAy));
                          q.ParamByName(u"BITISYIL"_s).SetValue(int(d.BitisYil));
                          if (!kodFiltresi.isEmpty())
                              q.ParamByName(u"BEYANKODU"_s).SetValue(kodFiltresi);
                      }},
                     firmaFiltresi);

        // periods of one end month share their register rows
        const quint32 bitisAnahtari = quint32(d.BitisYil) << 8 | d.BitisAy;
        if (!bitisler.contains(bitisAnahtari)) {
            bitisler.insert(bitisAnahtari);
            kayitlariEslestir(Liste, vt, d.BitisAy, d.BitisYil, kodFiltresi);
        }
    }
    belgeBayraklariniOku(Liste, vt, kosullar);
    if (Donemler)
        *Donemler = donemler;
}

namespace {

// Cut to the column's width in the schema; the text as it is when the schema has no such column.
QString sutunaSigdir(const char *sutun, const QString &deger)
{
    if (!VarsayilanVeriTasarimi)
        return deger;
    const TFirebirdFieldDef *a =
        VarsayilanVeriTasarimi->AlanBul(QString::fromLatin1(kGibTablosu), QString::fromLatin1(sutun));
    return a && a->Size > 0 && deger.size() > a->Size ? deger.left(a->Size) : deger;
}

void sonucuBagla(TSorgu &q, const TGibBeyannameAraSonucu &s, const QDate &yukleme, const QString &muhasebeci)
{
    const auto yazi = [&](const char *sutun, const QString &deger) {
        q.ParamByName(QString::fromLatin1(sutun)).SetValue(sutunaSigdir(sutun, deger));
    };
    yazi("TC_VERGI_NO", s.VergiNo.left(11));
    yazi("BEYANNAME_KODU", s.BeyannameKodu);
    yazi("BEYAN_OID", s.BeyanOID);
    yazi("TAHAKKUK_OID", s.TahakkukOID);
    yazi("BEYANNAME_TURU", s.BeyannameTuru);
    yazi("DONEM", DonemMetniDuzenle(s.Donem));
    q.ParamByName(u"DURUM"_s).SetValue(s.Durum);
    q.ParamByName(u"IHBARNAME_KESILDI"_s).SetValue(int(s.IhbarKesildi));
    q.ParamByName(u"MESAJ_VAR"_s).SetValue(int(s.MesajVar));
    q.ParamByName(u"ONAYLANABILIR"_s).SetValue(int(s.Onaylanabilir));
    yazi("UNVAN", s.Unvan);
    yazi("VERGI_DAIRESI_KODU", s.VergiDairesiKodu);
    q.ParamByName(u"DONEM_BASLANGIC_AY"_s).SetValue(int(s.DonemBaslangicAy));
    q.ParamByName(u"DONEM_BASLANGIC_YIL"_s).SetValue(int(s.DonemBaslangicYil));
    q.ParamByName(u"DONEM_BITIS_AY"_s).SetValue(int(s.DonemBitisAy));
    q.ParamByName(u"DONEM_BITIS_YIL"_s).SetValue(int(s.DonemBitisYil));
    q.ParamByName(u"YUKLEME_TARIHI"_s).SetValue(yukleme);
    yazi("MUH_FIRMA_KODU", muhasebeci);
    q.ParamByName(u"SUBE_NO"_s).SetValue(int(s.SubeNo));
}

const QString kYazilanSutunlar[] = {u"TC_VERGI_NO"_s,
                                    u"BEYANNAME_KODU"_s,
                                    u"BEYAN_OID"_s,
                                    u"TAHAKKUK_OID"_s,
                                    u"BEYANNAME_TURU"_s,
                                    u"DONEM"_s,
                                    u"DURUM"_s,
                                    u"IHBARNAME_KESILDI"_s,
                                    u"MESAJ_VAR"_s,
                                    u"ONAYLANABILIR"_s,
                                    u"UNVAN"_s,
                                    u"VERGI_DAIRESI_KODU"_s,
                                    u"DONEM_BASLANGIC_AY"_s,
                                    u"DONEM_BASLANGIC_YIL"_s,
                                    u"DONEM_BITIS_AY"_s,
                                    u"DONEM_BITIS_YIL"_s,
                                    u"YUKLEME_TARIHI"_s,
                                    u"MUH_FIRMA_KODU"_s,
                                    u"SUBE_NO"_s};

QString guncellemeSQL()
{
    QStringList s;
    for (const QString &c : kYazilanSutunlar)
        s << c + u" = :"_s + c;
    return u"UPDATE PEL_BYN_GIB_EBEYAN SET "_s + s.join(u", "_s) + u" WHERE ID = :ID"_s;
}

QString eklemeSQL()
{
    QStringList c, p;
    for (const QString &a : kYazilanSutunlar) {
        c << a;
        p << u':' + a;
    }
    return u"INSERT INTO PEL_BYN_GIB_EBEYAN ("_s + c.join(u", "_s) + u") VALUES ("_s + p.join(u", "_s) + u')';
}

QString atlananSatir(const TGibBeyannameAraSonucu &s, const QString &hata)
{
    return u"%1 %2 %3 kaydedilemedi: %4"_s.arg(s.VergiNo.trimmed(), s.BeyannameKodu.trimmed(),
                                               DonemMetniDuzenle(s.Donem), hata);
}

} // namespace

TGibGuncellemeSonucu GibBeyanlariniGuncelle(TGib *Gib, const QDate &DonemBaslangic, const QDate &DonemBitis,
                                            const QString &BeyanKodu, const TBeyanIlerlemesi &Ilerleme,
                                            const std::function<void(TGib *)> &Sonrasinda)
{
    TGibGuncellemeSonucu sonuc;
    std::unique_ptr<TGib> kendi;
    if (!Gib) {
        kendi = std::make_unique<TGib>();
        Gib = kendi.get();
        Gib->Baglan(Firma.Muhasebeci.FirmaKodu, Firma.Yil, true, u"E-Beyan Yönetimi"_s);
    }
    const QString kod = BeyanKodu.trimmed();
    const QString muhasebeci = Firma.Muhasebeci.FirmaKodu;

    TGibBeyannameSonuclari sonuclar;
    if (Gib->fBaglandi) {
        sonuc.Baglandi = true;
        const bool muhasebeciFirma =
            TurkceBuyukHarfeCevir(Firma.GercekKod.trimmed()) == TurkceBuyukHarfeCevir(muhasebeci.trimmed());
        const QString kimlik = muhasebeciFirma ? QString() : Firma.Genel.TCKimlikVergiNo;
        if (!Gib->BeyannameAra(sonuclar, kod, kimlik, 0, 0, 0, 0, DonemBaslangic, DonemBitis, false))
            sonuclar.clear();
        sonuc.Bulunan = int(sonuclar.size());
    }

    if (!sonuclar.isEmpty()) {
        TVeritabani *vt = BagliVeritabani();
        TTransaction *yazma = vt->DefaultUpdateTransaction();
        // the stored rows of the filing period by declaration id
        QHash<QString, QList<qint32>> kayitli;
        {
            TSorgu q(vt, vt->DefaultTransaction());
            QString sql = u"SELECT ID, BEYAN_OID FROM PEL_BYN_GIB_EBEYAN WHERE YUKLEME_TARIHI >= :BAS "
                          "AND YUKLEME_TARIHI <= :BIT"_s;
            if (!kod.isEmpty())
                sql += u" AND BEYANNAME_KODU = :KOD"_s;
            q.SetSQL(sql + u" ORDER BY ID"_s);
            q.ParamByName(u"BAS"_s).SetValue(DonemBaslangic);
            q.ParamByName(u"BIT"_s).SetValue(DonemBitis);
            if (!kod.isEmpty())
                q.ParamByName(u"KOD"_s).SetValue(sutunaSigdir("BEYANNAME_KODU", kod));
            for (q.ExecQuery(); !q.Eof(); q.Next())
                kayitli[metin(q, 1)].append(qint32(sayi(q, 0)));
            q.Close();
        }
        const QString guncelle = guncellemeSQL(), ekle = eklemeSQL();
        // A row the database refuses is reported and left out; the others are still written.
        const auto yaz = [&](const TGibBeyannameAraSonucu &s, qint32 id) {
            try {
                TSorgu q(vt, yazma);
                q.SetSQL(id ? guncelle : ekle);
                sonucuBagla(q, s, DonemBaslangic, muhasebeci);
                if (id)
                    q.ParamByName(u"ID"_s).SetValue(id);
                q.ExecQuery();
                yazma->CommitRetaining();
                ++(id ? sonuc.Guncellenen : sonuc.Eklenen);
            } catch (const TVeritabaniHatasi &e) {
                sonuc.Atlananlar << atlananSatir(s, e.Mesaj());
            }
            if (Ilerleme)
                Ilerleme();
        };
        QSet<int> eslesen;
        for (int i = 0; i < sonuclar.size(); ++i) {
            const auto it = kayitli.constFind(sutunaSigdir("BEYAN_OID", sonuclar.at(i).BeyanOID));
            if (it == kayitli.cend())
                continue;
            eslesen.insert(i);
            for (qint32 id : *it)
                yaz(sonuclar.at(i), id);
        }
        for (int i = 0; i < sonuclar.size(); ++i)
            if (!eslesen.contains(i))
                yaz(sonuclar.at(i), 0);
    }

    if (Sonrasinda)
        Sonrasinda(Gib);
    if (kendi && kendi->fBaglandi)
        kendi->GuvenliCikis();
    return sonuc;
}

QString TAdetler::HazirlanacakMetni() const
{
    return u"%1 Hazırlanacak"_s.arg(Hazirlanacak);
}
QString TAdetler::GonderilecekMetni() const
{
    return u"%1 Gönderilecek"_s.arg(Gonderilecek);
}
QString TAdetler::OnayBekleyenMetni() const
{
    return u"%1 Onay Bekleyen"_s.arg(OnayBekleyen);
}
QString TAdetler::OnayliMetni() const
{
    return u"%1 Onaylı"_s.arg(Onayli);
}
QString TAdetler::HataliMetni() const
{
    return u"%1 Hatalı"_s.arg(Hatali);
}
QString TAdetler::ToplamMetni() const
{
    return u"TOPLAM %1"_s.arg(Toplam);
}

qint32 DurumAdedi(const TBeyanListesi &Satirlar, qint32 Durum, bool Farkli)
{
    qint32 adet = 0;
    QSet<QString> anahtarlar;
    for (const TBeyan &b : Satirlar) {
        if (Durum != bdTumu && b.Durum != Durum)
            continue;
        if (!Farkli) {
            ++adet;
            continue;
        }
        const QString vkn = b.VKN.trimmed(), tckn = b.TCKN.trimmed();
        anahtarlar.insert(vkn.isEmpty() && tckn.isEmpty() ? QString()
                                                          : b.BeyanKodu.trimmed() + (vkn.isEmpty() ? tckn : vkn));
    }
    return Farkli ? qint32(anahtarlar.size()) : adet;
}

TAdetler AdetleriHesapla(const TBeyanListesi &Satirlar)
{
    TAdetler a;
    a.Hazirlanacak = DurumAdedi(Satirlar, bdHazirlanacak, true);
    a.Gonderilecek = DurumAdedi(Satirlar, bdGonderilecek, true);
    a.OnayBekleyen = DurumAdedi(Satirlar, bdOnayBekliyor, true);
    a.Onayli = DurumAdedi(Satirlar, bdOnaylandi, true);
    a.Hatali = DurumAdedi(Satirlar, bdHatali, false);
    a.Toplam = DurumAdedi(Satirlar, bdTumu, true);
    if (a.Toplam < 1)
        a.Toplam = a.Hazirlanacak + a.Gonderilecek + a.OnayBekleyen + a.Onayli + a.Hatali;
    return a;
}

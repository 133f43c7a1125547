#include "office/isler/IsTakibi.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "firms/firma/Araclar_FirmaMukellefiyetleri.h"
#include "records/kodlar/KodTablosu.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QString metin(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

template <typename F> void yazarak(TVeritabani *db, F &&f)
{
    TTransaction *ta = db->DefaultUpdateTransaction();
    try {
        f(ta);
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
}

} // namespace

QString IsDurumuAdi(int durum)
{
    switch (durum) {
    case 0:
        return u"Bekliyor"_s;
    case 1:
        return u"Devam Ediyor"_s;
    case 2:
        return u"Tamamlandı"_s;
    case 3:
        return u"Problem"_s;
    case 4:
        return u"Yok"_s;
    default:
        return QString();
    }
}

QList<std::pair<int, QString>> IsTakibiKonulari()
{
    QList<std::pair<int, QString>> l;
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(u"IsTakibiKonulari.txt"_s).Satirlar())
        l.append({s.Kod.toInt(), s.Metinler.value(0)});
    return l;
}

QString IsTakibiKonuAdi(int konu)
{
    for (const auto &[kod, ad] : IsTakibiKonulari())
        if (kod == konu)
            return ad;
    return QString();
}

bool KonuVadeli(const TFirmaMukellefiyetBilgisi &f, int konu)
{
    using T = TMukBeyanname (TFirmaMukellefiyetBilgisi::*)() const;
    static const T testler[] = {nullptr,
                                &TFirmaMukellefiyetBilgisi::KDV,
                                &TFirmaMukellefiyetBilgisi::Muhtasar,
                                &TFirmaMukellefiyetBilgisi::Gecici,
                                &TFirmaMukellefiyetBilgisi::Gelir,
                                &TFirmaMukellefiyetBilgisi::Kurumlar,
                                &TFirmaMukellefiyetBilgisi::EBildirge,
                                &TFirmaMukellefiyetBilgisi::EDefter,
                                &TFirmaMukellefiyetBilgisi::FormBA,
                                &TFirmaMukellefiyetBilgisi::FormBS,
                                &TFirmaMukellefiyetBilgisi::KDV2,
                                &TFirmaMukellefiyetBilgisi::GMSI,
                                &TFirmaMukellefiyetBilgisi::OTV1,
                                &TFirmaMukellefiyetBilgisi::OTV2B,
                                &TFirmaMukellefiyetBilgisi::OTV3A,
                                &TFirmaMukellefiyetBilgisi::OTV3B,
                                &TFirmaMukellefiyetBilgisi::OTV3C,
                                &TFirmaMukellefiyetBilgisi::OTV4,
                                &TFirmaMukellefiyetBilgisi::OTV6};
    if (konu < 1 || konu > 18)
        return false;
    return (f.*testler[konu])().BeyanVar;
}

TIsTakibi::TIsTakibi(TCalismaBaglami baglam) : fBaglam(std::move(baglam)) {}

QList<TIsTanimi> TIsTakibi::Tanimlar() const
{
    QList<TIsTanimi> l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT ID, KONU_ID, ACIKLAMA, OZET_RAPORDA_GOSTER FROM PEL_OFS_ISTAKIP_TANIMLAR ORDER BY KONU_ID, ID"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        l.append({s.Value(0).toInt(), s.Value(1).toInt(), metin(s.Value(2)),
                  s.Value(3).toBool() || s.Value(3).toString() == u"T"_s});
    return l;
}

QString TIsTakibi::TanimKaydet(TIsTanimi &t)
{
    if (t.Aciklama.trimmed().isEmpty())
        return u"\"Açıklama\" alanına bir değer girilmelidir."_s;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        if (t.ID <= 0)
            s.SetSQL(u"INSERT INTO PEL_OFS_ISTAKIP_TANIMLAR (KONU_ID, ACIKLAMA, OZET_RAPORDA_GOSTER) VALUES (:K, :A, "
                     u":O) RETURNING ID"_s);
        else
            s.SetSQL(u"UPDATE PEL_OFS_ISTAKIP_TANIMLAR SET KONU_ID = :K, ACIKLAMA = :A, OZET_RAPORDA_GOSTER = :O "
                     u"WHERE ID = :ID RETURNING ID"_s);
        s.ParamByName(u"K"_s).SetValue(t.KonuID);
        s.ParamByName(u"A"_s).SetValue(t.Aciklama.trimmed().left(40));
        s.ParamByName(u"O"_s).SetValue(t.OzetRapor);
        if (t.ID > 0)
            s.ParamByName(u"ID"_s).SetValue(t.ID);
        s.ExecQuery();
        t.ID = s.Value(0).toInt();
    });
    return QString();
}

void TIsTakibi::TanimSil(qint32 id)
{
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"DELETE FROM PEL_OFS_ISTAKIP_TANIMLAR WHERE ID = :ID"_s);
        s.ParamByName(u"ID"_s).SetValue(id);
        s.ExecQuery();
    });
}

QList<TIsTakibiSatiri> TIsTakibi::Giris(const QString &firmaKodu, int yil, int konuID, const QString &subeKodu,
                                        int donem) const
{
    QStringList kosul{u"I.TANIM_ID = T.ID"_s, u"I.DONEM = :DONEM"_s};
    if (!firmaKodu.trimmed().isEmpty())
        kosul << u"I.FIRMA_KODU = :FIRMA"_s;
    if (yil >= 0)
        kosul << u"I.YIL = :YIL"_s;
    if (!subeKodu.trimmed().isEmpty())
        kosul << u"I.SUBE_KODU = :SUBE"_s;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT T.ID, T.ACIKLAMA, T.KONU_ID, I.ID, I.DURUM, I.ACIKLAMA, I.SUBE_KODU, I.SON_KAYITEDEN FROM "
             u"PEL_OFS_ISTAKIP_TANIMLAR T LEFT JOIN PEL_OFS_ISTAKIP_ISLEMLER I ON "_s +
             kosul.join(u" AND "_s) + (konuID >= 0 ? u" WHERE T.KONU_ID = :KONU"_s : QString()) +
             u" ORDER BY T.KONU_ID, T.ID, I.ID"_s);
    s.ParamByName(u"DONEM"_s).SetValue(donem);
    if (!firmaKodu.trimmed().isEmpty())
        s.ParamByName(u"FIRMA"_s).SetValue(firmaKodu.trimmed());
    if (yil >= 0)
        s.ParamByName(u"YIL"_s).SetValue(yil);
    if (!subeKodu.trimmed().isEmpty())
        s.ParamByName(u"SUBE"_s).SetValue(subeKodu.trimmed());
    if (konuID >= 0)
        s.ParamByName(u"KONU"_s).SetValue(konuID);
    QList<TIsTakibiSatiri> l;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TIsTakibiSatiri r;
        r.TanimID = s.Value(0).toInt();
        r.Is = metin(s.Value(1));
        r.KonuID = s.Value(2).toInt();
        r.ID = s.Value(3).toInt();
        r.Durum = s.Value(4).toInt();
        r.Aciklama = metin(s.Value(5));
        r.SubeKodu = metin(s.Value(6));
        r.SonKayitEden = metin(s.Value(7));
        l << r;
    }
    if (firmaKodu.trimmed().isEmpty() || yil < 0)
        return l;
    TFirmaMukellefiyetleri m(yil, donem, firmaKodu.trimmed(), true);
    const TFirmaMukellefiyetBilgisi *f = m.Firma(firmaKodu.trimmed(), subeKodu.trimmed());
    if (!f)
        return l;
    for (qsizetype i = l.size() - 1; i >= 0; --i)
        if (l[i].KonuID >= 1 && l[i].KonuID <= 18 && !KonuVadeli(*f, l[i].KonuID))
            l.removeAt(i);
    return l;
}

void TIsTakibi::Yaz(TIsTakibiSatiri &r, const QString &firmaKodu, int yil, int donem, const QString &subeKodu,
                    const QString &kullaniciAdi)
{
    if (r.Durum != kIsDurumuProblem)
        r.Aciklama.clear();
    r.SonKayitEden = kullaniciAdi.left(35);
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        if (r.ID <= 0) {
            s.SetSQL(u"INSERT INTO PEL_OFS_ISTAKIP_ISLEMLER (YIL, DONEM, FIRMA_KODU, SUBE_KODU, TANIM_ID, DURUM, "
                     u"SON_KAYITEDEN, ACIKLAMA) VALUES (:Y, :D, :F, :S, :T, :DR, :K, :A) RETURNING ID"_s);
            s.ParamByName(u"Y"_s).SetValue(yil);
            s.ParamByName(u"D"_s).SetValue(donem);
            s.ParamByName(u"F"_s).SetValue(firmaKodu.left(8));
            s.ParamByName(u"S"_s).SetValue(subeKodu.trimmed().isEmpty() ? QVariant() : QVariant(subeKodu.left(16)));
            s.ParamByName(u"T"_s).SetValue(r.TanimID);
        } else {
            s.SetSQL(u"UPDATE PEL_OFS_ISTAKIP_ISLEMLER SET DURUM = :DR, SON_KAYITEDEN = :K, ACIKLAMA = :A WHERE ID = "
                     u":ID RETURNING ID"_s);
            s.ParamByName(u"ID"_s).SetValue(r.ID);
        }
        s.ParamByName(u"DR"_s).SetValue(r.Durum);
        s.ParamByName(u"K"_s).SetValue(r.SonKayitEden);
        s.ParamByName(u"A"_s).SetValue(r.Aciklama.isEmpty() ? QVariant() : QVariant(r.Aciklama));
        s.ExecQuery();
        r.ID = s.Value(0).toInt();
    });
}

TIsTakibiMatrisi TIsTakibi::Matris(int yil, int donem, int konuID, bool ozet) const
{
    TIsTakibiMatrisi mx;
    struct TFirma
    {
        QString Kod, Ad;
    };
    QList<TFirma> firmalar;
    {
        TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
        s.SetSQL(u"SELECT FIRMA_KODU, LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE YIL = :YIL ORDER BY LISTE_ADI"_s);
        s.ParamByName(u"YIL"_s).SetValue(yil);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            firmalar.append({metin(s.Value(0)).trimmed(), metin(s.Value(1))});
    }
    TFirmaMukellefiyetleri muk(yil, donem, QString(), true);
    // each firm's head-office entry looked up once; what is due for it asked once per subject, when first needed
    struct TVade
    {
        const TFirmaMukellefiyetBilgisi *Bilgi = nullptr;
        qint8 Cevap[19];
    };
    // the head-office entries by code in Turkish capitals, the first of a code as TFirmaMukellefiyetleri::Firma
    // finds it: asking Firma once per firm compares every entry each time
    QHash<QString, const TFirmaMukellefiyetBilgisi *> merkezler;
    for (int i = 0; i < muk.Count(); ++i) {
        const TFirmaMukellefiyetBilgisi *m = muk.Items(i);
        if (TurkceBuyukHarfeCevir(m->SubeKodu()).isEmpty()) {
            const QString kod = TurkceBuyukHarfeCevir(m->FirmaKodu());
            if (!merkezler.contains(kod))
                merkezler.insert(kod, m);
        }
    }
    QHash<QString, TVade> vadeler;
    for (const TFirma &f : firmalar)
        if (!vadeler.contains(f.Kod)) {
            TVade v;
            v.Bilgi = merkezler.value(TurkceBuyukHarfeCevir(f.Kod));
            std::fill(std::begin(v.Cevap), std::end(v.Cevap), qint8(-1));
            vadeler.insert(f.Kod, v);
        }
    const auto vadeli = [&](const QString &kod, int konu) {
        auto it = vadeler.find(kod);
        if (it == vadeler.end() || !it->Bilgi || konu < 0 || konu > 18)
            return false;
        if (it->Cevap[konu] < 0)
            it->Cevap[konu] = KonuVadeli(*it->Bilgi, konu) ? 1 : 0;
        return it->Cevap[konu] == 1;
    };
    if (konuID >= 0) {
        mx.Bantlar.append({konuID, IsTakibiKonuAdi(konuID), {}});
    } else {
        for (const auto &[kod, ad] : IsTakibiKonulari()) {
            bool var = false;
            for (qsizetype i = 0; i < firmalar.size() && !var; ++i)
                var = vadeli(firmalar[i].Kod, kod);
            if (var)
                mx.Bantlar.append({kod, ad, {}});
        }
    }
    for (const TIsTanimi &t : Tanimlar()) {
        if (ozet && !t.OzetRapor)
            continue;
        for (auto &b : mx.Bantlar)
            if (b.KonuID == t.KonuID)
                b.Isler << t;
    }
    // every job of the bands with its band, by job ID
    QList<std::pair<qint32, qsizetype>> isSirasi;
    for (qsizetype b = 0; b < mx.Bantlar.size(); ++b)
        for (const TIsTanimi &t : mx.Bantlar[b].Isler)
            isSirasi.append({t.ID, b});
    std::sort(isSirasi.begin(), isSirasi.end());
    // a job under two bands keeps the later band's state, as an insert over the first would
    for (qsizetype i = isSirasi.size() - 1; i > 0; --i)
        if (isSirasi[i - 1].first == isSirasi[i].first)
            isSirasi.removeAt(i - 1);
    for (const TFirma &f : firmalar) {
        bool satir = false;
        for (const auto &b : mx.Bantlar)
            satir = satir || vadeli(f.Kod, b.KonuID);
        if (!satir)
            continue;
        TIsTakibiMatrisi::TSatir r;
        r.FirmaKodu = TurkceBuyukHarfeCevir(f.Kod);
        r.FirmaAdi = f.Ad;
        QVarLengthArray<bool, 32> vadeliBant(mx.Bantlar.size());
        for (qsizetype b = 0; b < mx.Bantlar.size(); ++b)
            vadeliBant[b] = vadeli(f.Kod, mx.Bantlar[b].KonuID);
        // in the order of the job IDs, each state placed at the map's end
        for (const auto &[id, bant] : isSirasi)
            r.Durumlar.insert(r.Durumlar.cend(), id, vadeliBant[bant] ? 0 : kIsDurumuYok);
        mx.Satirlar << std::move(r);
    }
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT FIRMA_KODU, TANIM_ID, DURUM, ACIKLAMA FROM PEL_OFS_ISTAKIP_ISLEMLER WHERE YIL = :YIL AND "
             u"DONEM = :DONEM ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ParamByName(u"DONEM"_s).SetValue(donem);
    QHash<QString, qsizetype> satirlar;
    for (qsizetype i = mx.Satirlar.size() - 1; i >= 0; --i)
        satirlar.insert(mx.Satirlar[i].FirmaKodu, i);
    // a firm's rows come many times: its code is upper-cased once
    QHash<QString, qsizetype> kodlar;
    // the firm of the row before is asked again first: a period's states come mostly grouped by firm
    QString oncekiKod;
    qsizetype onceki = -1;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QVector<QVariant> &v = s.Satir();
        const QString ham = v.at(0).toString();
        if (ham != oncekiKod || oncekiKod.isNull()) {
            auto k = kodlar.constFind(ham);
            if (k == kodlar.constEnd())
                k = kodlar.insert(ham, satirlar.value(TurkceBuyukHarfeCevir(ham.trimmed()), -1));
            oncekiKod = ham;
            onceki = *k;
        }
        if (onceki < 0)
            continue;
        TIsTakibiMatrisi::TSatir &r = mx.Satirlar[onceki];
        const qint32 tanim = v.at(1).toInt();
        if (auto d = r.Durumlar.find(tanim); d != r.Durumlar.end()) {
            *d = v.at(2).toInt();
            if (const QVariant &a = v.at(3); !a.isNull())
                r.Aciklamalar[tanim] = metin(a);
        }
    }
    return mx;
}

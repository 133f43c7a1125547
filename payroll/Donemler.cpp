#include "payroll/Donemler.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KayitNoktasi.h"
#include "payroll/BordroParametreleri.h"

#include <QHash>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

QDate Tarih(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// The missing-day kinds: the column of this period's days and the column of the days carried on.
struct TGunTuru
{
    const char *BuDonem, *Sonraki;
};
constexpr TGunTuru GunTurleri[] = {
    {"UCRETSIZ_IZIN_GUN_SAYISI", "U_IZIN2_UCRETSIZ_IZIN"},
    {"U_IZIN_ISTIRHATLI", "U_IZIN2_ISTIRHATLI"},
    {"U_IZIN_DISIPLIN_CEZASI", "U_IZIN2_DISIPLIN_CEZASI"},
    {"U_IZIN_GOZALTINA_ALINMA", "U_IZIN2_GOZALTINA_ALINMA"},
    {"U_IZIN_TUTUKLULUK", "U_IZIN2_TUTUKLULUK"},
    {"U_IZIN_KISMI_ISTIHDAM", "U_IZIN2_KISMI_ISTIHDAM"},
    {"U_IZIN_GREV", "U_IZIN2_GREV"},
    {"U_IZIN_LOKAVT", "U_IZIN2_LOKAVT"},
    {"U_IZIN_GHE_OLAYLAR", "U_IZIN2_GHE_OLAYLAR"},
    {"U_IZIN_DOGAL_AFET", "U_IZIN2_DOGAL_AFET"},
    {"U_IZIN_DIGER", "U_IZIN2_DIGER"},
    {"U_IZIN_PUANTAJ_KAY", "U_IZIN2_PUANTAJ_KAY"},
};

using TSatir = QHash<QString, QVariant>;

// Copies the rows a query selects into the table as new rows (every column but ID), each changed by degistir
// first. A row that cannot be written is counted in atlanan when given, else its error goes up.
int SatirlariKopyala(TVeritabani *vt, TTransaction &tr, const QString &tablo, const QString &secim,
                     const std::function<void(TSorgu &)> &parametreler, const std::function<void(TSatir &)> &degistir,
                     int *atlanan = nullptr)
{
    TSorgu s(vt, &tr);
    s.SetSQL(secim);
    parametreler(s);
    QList<TSatir> satirlar;
    QStringList alanlar;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        if (alanlar.isEmpty())
            for (int i = 0; i < s.FieldCount(); ++i)
                alanlar << s.Alan(i).AlanAdi;
        TSatir r;
        for (int i = 0; i < alanlar.size(); ++i)
            r.insert(alanlar[i], s.Value(i));
        satirlar << r;
    }
    s.Close();
    alanlar.removeAll(u"ID"_s);
    if (satirlar.isEmpty())
        return 0;
    QStringList yerler;
    for (int i = 0; i < alanlar.size(); ++i)
        yerler << u":P%1"_s.arg(i);
    TSorgu ekle(vt, &tr);
    ekle.SetSQL(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, alanlar.join(u", "_s), yerler.join(u", "_s)));
    int yazilan = 0;
    for (TSatir &r : satirlar) {
        degistir(r);
        for (int i = 0; i < alanlar.size(); ++i)
            ekle.ParamByName(u"P%1"_s.arg(i)).SetValue(r.value(alanlar[i]));
        if (!atlanan) {
            ekle.ExecQuery();
            ++yazilan;
            continue;
        }
        try {
            ekle.ExecQuery();
            ++yazilan;
        } catch (const TVeritabaniHatasi &) {
            ++*atlanan;
        }
    }
    return yazilan;
}

void Calistir(TVeritabani *vt, TTransaction &tr, const QString &sql, const std::function<void(TSorgu &)> &p)
{
    TSorgu s(vt, &tr);
    s.SetSQL(sql);
    p(s);
    s.ExecQuery();
    s.Close();
}

QStringList YilinFirmalari(TVeritabani *vt, int yil)
{
    QStringList l;
    TTransaction tr(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &tr);
    s.SetSQL(u"SELECT FIRMA_KODU FROM GNL_FIRMA_LISTESI WHERE YIL=:YIL ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = s.Value(0).toString().trimmed();
        if (!kod.isEmpty() && !l.contains(kod))
            l << kod;
    }
    s.Close();
    tr.Commit();
    return l;
}

// The table's columns but ID, in their order, as a statement over it describes them.
QStringList Sutunlar(TVeritabani *vt, const QString &tablo)
{
    QStringList l;
    TTransaction tr(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &tr);
    s.SetSQL(u"SELECT * FROM %1 WHERE 1=0"_s.arg(tablo));
    s.ExecQuery();
    for (int i = 0; i < s.FieldCount(); ++i)
        if (s.Alan(i).AlanAdi != u"ID"_s)
            l << s.Alan(i).AlanAdi;
    s.Close();
    tr.Commit();
    return l;
}

// The columns of the copied tables and the statements that copy one firm's rows of a period on the server: the
// firm, year and period of the new rows and the personnel row's values changed for the new month.
struct TKopyaKomutlari
{
    QString Tanim, Personel, Ucret;
    QStringList UcretSutunlari;

    TKopyaKomutlari(TVeritabani *vt, int ayinGunleri)
    {
        const auto komut = [](const QString &tablo, const QStringList &sutunlar, const QHash<QString, QString> &ifade,
                              const QString &kosul) {
            QStringList secim;
            for (const QString &c : sutunlar)
                secim << ifade.value(c, c);
            return u"INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4%5"_s.arg(tablo, sutunlar.join(u", "_s),
                                                                             secim.join(u", "_s), FirmaKosulu, kosul);
        };
        QHash<QString, QString> hedef{{u"YIL"_s, u"CAST(:YY AS INTEGER)"_s}, {u"DONEM"_s, u"CAST(:YD AS DATE)"_s}};
        Tanim = komut(u"PEL_PERSONEL_PRIM_TANIM"_s, Sutunlar(vt, u"PEL_PERSONEL_PRIM_TANIM"_s), hedef, QString());
        QHash<QString, QString> p = hedef;
        for (const char *c : {"OZEL_GIDER_OISY_GV_MATRAH", "UCRETLI_IZIN_GUN_SAYISI", "EKSIK_GUN_SEBEBI",
                              "BILDIRIM_MAHIYETI"})
            p.insert(QString::fromLatin1(c), u"0"_s);
        for (const char *c : {"IZIN_NEDENI_1", "IZIN_NEDENI_2", "IZIN_NEDENI_3"})
            p.insert(QString::fromLatin1(c), u"''"_s);
        // as DevirGunleri: at most the month's days now, the rest carried on, never below 0
        const QString gun = QString::number(ayinGunleri);
        for (const TGunTuru &t : GunTurleri) {
            const QString devir = u"COALESCE(%1, 0)"_s.arg(QString::fromLatin1(t.Sonraki));
            const QString bu = u"MAXVALUE(0, MINVALUE(%1, %2))"_s.arg(devir, gun);
            p.insert(QString::fromLatin1(t.BuDonem), bu);
            p.insert(QString::fromLatin1(t.Sonraki), u"MAXVALUE(0, %1 - %2)"_s.arg(devir, bu));
        }
        Personel = komut(u"PEL_PERSONEL"_s, Sutunlar(vt, u"PEL_PERSONEL"_s), p, QString());
        UcretSutunlari = Sutunlar(vt, u"PEL_PERSONEL_UCRETLERI"_s);
        Ucret = komut(u"PEL_PERSONEL_UCRETLERI"_s, UcretSutunlari, hedef, UcretKosulu);
    }

    // YIL+0 keeps the year's index out of the plan: every firm's rows of the year share one key there, so reading
    // it for each firm would read the whole year each time, firm by firm.
    static inline const QString FirmaKosulu = u"FIRMA_KODU=:F AND YIL+0=:Y AND DONEM=:D"_s;
    static inline const QString UcretKosulu = u" AND (UCRET_ID=1 OR UCRET_ID IN (SELECT UCRET_ID FROM "
                                              "PEL_UCRET_TANIMLARI WHERE SONRAKI_DONEME_DEVIR=1))"_s;
};

// The copy's statements, prepared once for every firm: each firm's transaction runs them in turn.
struct THazirKopya
{
    TSorgu Sil, Tanim, Personel, Ucret;
    THazirKopya(TVeritabani *vt, const TKopyaKomutlari &k) : Sil(vt), Tanim(vt), Personel(vt), Ucret(vt)
    {
        Sil.SetSQL(u"DELETE FROM PEL_PERSONEL_PRIM_TANIM WHERE "_s + TKopyaKomutlari::FirmaKosulu);
        Tanim.SetSQL(k.Tanim);
        Personel.SetSQL(k.Personel);
        Ucret.SetSQL(k.Ucret);
    }
};

void hazirCalistir(TSorgu &s, TTransaction &tr, const std::function<void(TSorgu &)> &p)
{
    s.Transaction = &tr;
    p(s);
    s.ExecQuery();
    s.Close();
}

// One firm's period definitions, personnel rows and carried wage lines from kaynak into yeni, under a savepoint of
// tr: all of them or, on an error, none.
void FirmayiKopyala(TVeritabani *vt, TTransaction &tr, THazirKopya &k, const QString &firma, const QDate &kaynak,
                    const QDate &yeni, int &atlanan)
{
    TvxKayitNoktasi birim(&tr);
    const auto param = [&](TSorgu &s) {
        s.ParamByName(u"F"_s).SetValue(firma);
        s.ParamByName(u"Y"_s).SetValue(kaynak.year());
        s.ParamByName(u"D"_s).SetValue(kaynak);
        s.ParamByName(u"YY"_s).SetValue(yeni.year());
        s.ParamByName(u"YD"_s).SetValue(yeni);
    };
    hazirCalistir(k.Sil, tr, [&](TSorgu &s) {
        s.ParamByName(u"F"_s).SetValue(firma);
        s.ParamByName(u"Y"_s).SetValue(yeni.year());
        s.ParamByName(u"D"_s).SetValue(yeni);
    });
    hazirCalistir(k.Tanim, tr, param);
    hazirCalistir(k.Personel, tr, param);
    try {
        hazirCalistir(k.Ucret, tr, param);
    } catch (const TVeritabaniHatasi &) {
        // a line that cannot be written: line by line, leaving out and counting the ones that fail
        SatirlariKopyala(
            vt, tr, u"PEL_PERSONEL_UCRETLERI"_s,
            u"SELECT * FROM PEL_PERSONEL_UCRETLERI WHERE "_s + TKopyaKomutlari::FirmaKosulu +
                TKopyaKomutlari::UcretKosulu + u" ORDER BY ID"_s,
            [&](TSorgu &s) {
                s.ParamByName(u"F"_s).SetValue(firma);
                s.ParamByName(u"Y"_s).SetValue(kaynak.year());
                s.ParamByName(u"D"_s).SetValue(kaynak);
            },
            [&](TSatir &r) {
                r[u"YIL"_s] = yeni.year();
                r[u"DONEM"_s] = yeni;
            },
            &atlanan);
    }
    birim.Bitir();
}

} // namespace

QList<QDate> YilinDonemleri(TCalismaBaglami baglam, int yil)
{
    QList<QDate> l;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(u"SELECT DONEM FROM PEL_PERSONEL_DONEMLER WHERE DONEM>=:BAS AND DONEM<=:BIT ORDER BY DONEM"_s);
    s.ParamByName(u"BAS"_s).SetValue(QDate(yil, 1, 1));
    s.ParamByName(u"BIT"_s).SetValue(QDate(yil, 12, 31));
    for (s.ExecQuery(); !s.Eof(); s.Next())
        l << Tarih(s.Value(0));
    s.Close();
    tr.Commit();
    return l;
}

int OnerilenYeniAy(const QList<QDate> &yilinDonemleri)
{
    if (yilinDonemleri.isEmpty())
        return 1;
    const QDate son = *std::max_element(yilinDonemleri.begin(), yilinDonemleri.end());
    return std::min(son.month() + 1, 12);
}

TDevirGunleri DevirGunleri(int kaynakDevreden, int yeniAyinGunleri)
{
    TDevirGunleri g;
    g.BuDonem = std::clamp(kaynakDevreden, 0, yeniAyinGunleri);
    g.Sonraki = std::max(0, kaynakDevreden - g.BuDonem);
    return g;
}

TDonemEklemeSonucu DonemEkle(TCalismaBaglami baglam, const QDate &yeni, const TIlerleme &ilerleme)
{
    TVeritabani *vt = baglam.Veritabani;
    if (!vt)
        throw TBordroHatasi(u"Veritabanı bağlantısı yok."_s);
    TDonemEklemeSonucu sonuc;

    // The period row first. Read without record versions, a row another workstation has written and not yet
    // committed is a conflict, not nothing; counting again after the insert leaves at most one of two
    // workstations adding the same period at the same time with its row.
    try {
        TTransaction tr(vt, {u"write"_s, u"nowait"_s, u"no_rec_version"_s, u"read_committed"_s});
        const auto say = [&] {
            TSorgu s(vt, &tr);
            s.SetSQL(u"SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE DONEM=:D"_s);
            s.ParamByName(u"D"_s).SetValue(yeni);
            s.ExecQuery();
            const int n = s.Value(0).toInt();
            s.Close();
            return n;
        };
        if (say() > 0) {
            tr.Rollback();
            sonuc.Durum = TDonemEklemeSonucu::VarOlan;
            return sonuc;
        }
        Calistir(vt, tr, u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (:D)"_s,
                 [&](TSorgu &q) { q.ParamByName(u"D"_s).SetValue(yeni); });
        if (say() > 1) {
            tr.Rollback();
            sonuc.Durum = TDonemEklemeSonucu::VarOlan;
            return sonuc;
        }
        tr.Commit();
    } catch (const TVeritabaniHatasi &h) {
        if (!h.KilitCakismasi())
            throw;
        sonuc.Durum = TDonemEklemeSonucu::Mesgul;
        return sonuc;
    }

    // the parameters of the latest earlier period that has them
    {
        TTransaction tr(vt, KisaYazmaParametreleri());
        const auto d = [&](TSorgu &q) { q.ParamByName(u"D"_s).SetValue(yeni); };
        Calistir(vt, tr, u"DELETE FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM=:D"_s, d);
        TSorgu s(vt, &tr);
        s.SetSQL(u"SELECT FIRST 1 DONEM FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM<:D ORDER BY DONEM DESC"_s);
        d(s);
        s.ExecQuery();
        if (!s.Eof())
            sonuc.Kaynak = Tarih(s.Value(0));
        s.Close();
        if (sonuc.Kaynak.isValid())
            SatirlariKopyala(vt, tr, u"PEL_PERSONEL_SGK_TANIM"_s,
                             u"SELECT FIRST 1 * FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM=:K ORDER BY ID DESC"_s,
                             [&](TSorgu &q) { q.ParamByName(u"K"_s).SetValue(sonuc.Kaynak); },
                             [&](TSatir &r) { r[u"DONEM"_s] = yeni; });
        tr.Commit();
    }
    if (!sonuc.Kaynak.isValid())
        return sonuc;

    {
        TTransaction tr(vt, KisaYazmaParametreleri());
        const auto d = [&](TSorgu &q) { q.ParamByName(u"D"_s).SetValue(yeni); };
        Calistir(vt, tr, u"DELETE FROM PEL_PERSONEL WHERE DONEM=:D"_s, d);
        Calistir(vt, tr, u"DELETE FROM PEL_PERSONEL_UCRETLERI WHERE DONEM=:D"_s, d);
        tr.Commit();
    }
    const QStringList firmalar = YilinFirmalari(vt, yeni.year());
    const TKopyaKomutlari komutlar(vt, yeni.daysInMonth());
    THazirKopya hazir(vt, komutlar);
    // Every firm in one transaction, each under a savepoint: a commit a firm cost three times the copies. A firm
    // that fails leaves nothing of its own, and the ones before it are committed.
    TTransaction tr(vt, KisaYazmaParametreleri());
    for (int i = 0; i < firmalar.size(); ++i) {
        try {
            FirmayiKopyala(vt, tr, hazir, firmalar[i], sonuc.Kaynak, yeni, sonuc.AtlananUcretSatiri);
        } catch (const std::exception &e) {
            sonuc.Durum = TDonemEklemeSonucu::Hata;
            sonuc.HataliFirma = firmalar[i];
            sonuc.HataMesaji = QString::fromUtf8(e.what());
            break;
        }
        sonuc.TamamlananFirmalar << firmalar[i];
        if (ilerleme)
            ilerleme(i + 1, int(firmalar.size()));
    }
    try {
        tr.Commit();
    } catch (const std::exception &e) {
        // nothing of the firms stayed, and no one firm is to blame
        sonuc.Durum = TDonemEklemeSonucu::Hata;
        sonuc.HataliFirma.clear();
        sonuc.TamamlananFirmalar.clear();
        sonuc.HataMesaji = QString::fromUtf8(e.what());
    }
    return sonuc;
}

TDonemSilmeSonucu DonemSil(TCalismaBaglami baglam, const QDate &donem, const TIlerleme &ilerleme)
{
    TVeritabani *vt = baglam.Veritabani;
    if (!vt)
        throw TBordroHatasi(u"Veritabanı bağlantısı yok."_s);
    TDonemSilmeSonucu sonuc;
    const QStringList firmalar = YilinFirmalari(vt, donem.year());
    for (int i = 0; i < firmalar.size(); ++i) {
        try {
            TTransaction tr(vt, KisaYazmaParametreleri());
            for (const char *tablo : {"PEL_PERSONEL", "PEL_PERSONEL_UCRETLERI", "PEL_PERSONEL_PRIM_TANIM"})
                Calistir(vt, tr,
                         u"DELETE FROM %1 WHERE FIRMA_KODU=:F AND YIL=:Y AND (DONEM=:D OR DONEM IS NULL)"_s.arg(
                             QString::fromLatin1(tablo)),
                         [&](TSorgu &q) {
                             q.ParamByName(u"F"_s).SetValue(firmalar[i]);
                             q.ParamByName(u"Y"_s).SetValue(donem.year());
                             q.ParamByName(u"D"_s).SetValue(donem);
                         });
            tr.Commit();
        } catch (const std::exception &e) {
            sonuc.HataliFirma = firmalar[i];
            sonuc.HataMesaji = QString::fromUtf8(e.what());
            return sonuc;
        }
        sonuc.TamamlananFirmalar << firmalar[i];
        if (ilerleme)
            ilerleme(i + 1, int(firmalar.size()));
    }
    TTransaction tr(vt, KisaYazmaParametreleri());
    const auto d = [&](TSorgu &q) { q.ParamByName(u"D"_s).SetValue(donem); };
    Calistir(vt, tr, u"DELETE FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM=:D OR DONEM IS NULL"_s, d);
    Calistir(vt, tr, u"DELETE FROM PEL_PERSONEL_DONEMLER WHERE DONEM=:D"_s, d);
    tr.Commit();
    return sonuc;
}

} // namespace Bordro

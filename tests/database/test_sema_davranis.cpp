// The schema's triggers, procedures and view at work in a database created from the carried schema: what they
// write and return for the cases the program relies on.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QDate>
#include <QUuid>
#include <chrono>
#include <condition_variable>
#include <firebird/Interface.h>
#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Degerler = QList<std::pair<QString, QVariant>>;
using SatirListesi = QList<QVector<QVariant>>;

// A value as a test compares it: null as "null", amounts as plain numbers.
QString metin(const QVariant &v)
{
    if (v.isNull())
        return u"null"_s;
    if (v.metaType().id() == qMetaTypeId<Currency>())
        return QString::number(v.value<Currency>().Ondalik(), 'f', 2);
    return v.toString();
}

QString satirMetni(const QVector<QVariant> &satir)
{
    QStringList l;
    for (const QVariant &v : satir)
        l << metin(v);
    return l.join(u' ');
}

class SemaDavranisi : public TamVeritabaniTesti
{
protected:
    TTransaction *yazma() { return Baglanti()->DefaultUpdateTransaction(); }

    void baglaVeCalistir(TSorgu &s, const QString &sql, const Degerler &degerler)
    {
        s.SetSQL(sql);
        for (const auto &[ad, deger] : degerler)
            s.ParamByName(ad).SetValue(deger);
        s.ExecQuery();
    }

    // Every row a statement gives, in the write transaction (so uncommitted work is seen).
    SatirListesi satirlar(const QString &sql, const Degerler &degerler = {})
    {
        TSorgu s(Baglanti(), yazma());
        baglaVeCalistir(s, sql, degerler);
        SatirListesi sonuc;
        for (; s.Open() && !s.Eof(); s.Next())
            sonuc << s.Satir();
        return sonuc;
    }

    QVariant deger(const QString &sql, const Degerler &degerler = {})
    {
        const SatirListesi s = satirlar(sql, degerler);
        return s.isEmpty() ? QVariant() : s.first().value(0);
    }

    void calistir(const QString &sql, const Degerler &degerler = {})
    {
        TSorgu s(Baglanti(), yazma());
        baglaVeCalistir(s, sql, degerler);
    }

    // Inserts one row and answers its ID.
    int ekle(const QString &tablo, const Degerler &degerler)
    {
        QStringList adlar, yerler;
        for (const auto &d : degerler) {
            adlar << d.first;
            yerler << u':' + d.first;
        }
        TSorgu s(Baglanti(), yazma());
        baglaVeCalistir(
            s, u"INSERT INTO %1 (%2) VALUES (%3) RETURNING ID"_s.arg(tablo, adlar.join(u", "_s), yerler.join(u", "_s)),
            degerler);
        return s.Value(0).toInt();
    }

    // Every row as one text of its values separated by blanks.
    QStringList metinler(const QString &sql, const Degerler &degerler = {})
    {
        QStringList l;
        for (const auto &s : satirlar(sql, degerler))
            l << satirMetni(s);
        return l;
    }

    void commit() { yazma()->CommitRetaining(); }
};

// --- the agenda's event ----------------------------------------------------------------------------------------

// Listens for one database event on its own attachment; the engine calls back on a thread of its own.
class OlayDinleyici final : public Firebird::IEventCallbackImpl<OlayDinleyici, Firebird::CheckStatusWrapper>
{
public:
    OlayDinleyici(Firebird::IAttachment *baglanti, const QByteArray &olay) : fBaglanti(baglanti)
    {
        // event parameter block: version, then per event its name's length, the name and a 4-byte count
        fTampon = QByteArray(1, char(1)) + char(olay.size()) + olay + QByteArray(4, '\0');
        kuyrugaAl();
    }
    ~OlayDinleyici() override
    {
        if (fOlaylar) {
            Firebird::IStatus *st = Firebird::fb_get_master_interface()->getStatus();
            Firebird::CheckStatusWrapper d(st);
            fOlaylar->cancel(&d);
            st->dispose();
        }
    }

    // The posts heard since the last call; waits up to `sure` for the first one.
    unsigned duyulan(std::chrono::milliseconds sure)
    {
        {
            std::unique_lock k(fKilit);
            fSinyal.wait_for(k, sure, [this] { return fGeldi; });
            if (!fGeldi)
                return 0;
            fGeldi = false;
        }
        fOlaylar->release();
        fOlaylar = nullptr;
        kuyrugaAl();
        std::lock_guard k(fKilit);
        const unsigned n = fSayi;
        fSayi = 0;
        return n;
    }

    void addRef() override {}
    int release() override { return 1; }
    void eventCallbackFunction(unsigned uzunluk, const ISC_UCHAR *olaylar) override
    {
        // through a server, the release of an answered request calls back once more with nothing: not an answer
        if (uzunluk == 0)
            return;
        std::lock_guard k(fKilit);
        const QByteArray yeni(reinterpret_cast<const char *>(olaylar), int(uzunluk));
        if (yeni.size() == fTampon.size()) {
            fSayi += sayac(yeni) - sayac(fTampon);
            fTampon = yeni;
        }
        fGeldi = true;
        fSinyal.notify_all();
    }

private:
    static unsigned sayac(const QByteArray &t)
    {
        const auto *p = reinterpret_cast<const unsigned char *>(t.constData() + t.size() - 4);
        return p[0] | p[1] << 8 | p[2] << 16 | unsigned(p[3]) << 24;
    }
    void kuyrugaAl()
    {
        Firebird::IStatus *st = Firebird::fb_get_master_interface()->getStatus();
        Firebird::CheckStatusWrapper d(st);
        QByteArray tampon;
        {
            std::lock_guard k(fKilit);
            tampon = fTampon;
        }
        fOlaylar = fBaglanti->queEvents(&d, this, unsigned(tampon.size()),
                                        reinterpret_cast<const unsigned char *>(tampon.constData()));
        const bool hata = d.getState() & Firebird::IStatus::STATE_ERRORS;
        st->dispose();
        if (hata)
            throw std::runtime_error("the event could not be queued");
    }

    Firebird::IAttachment *fBaglanti;
    Firebird::IEvents *fOlaylar = nullptr;
    std::mutex fKilit;
    std::condition_variable fSinyal;
    QByteArray fTampon;
    unsigned fSayi = 0;
    bool fGeldi = false;
};

TEST_F(SemaDavranisi, EveryChangeOfAnAgendaRowPostsTheEventAtCommit)
{
    auto dinleyenBaglanti = YeniBaglanti();
    OlayDinleyici dinleyici(dinleyenBaglanti->Attachment(), "AJANDA_DEGISTI");
    dinleyici.duyulan(300ms); // the engine may answer the first request at once with the present count

    const int id = ekle(u"GNL_AJANDA"_s, {{u"KONU"_s, u"Toplantı"_s}});
    EXPECT_EQ(dinleyici.duyulan(300ms), 0u) << "heard before the commit";
    commit();
    EXPECT_EQ(dinleyici.duyulan(5s), 1u) << "insert";

    calistir(u"UPDATE GNL_AJANDA SET KONU = 'Ertelendi' WHERE ID = :ID"_s, {{u"ID"_s, id}});
    commit();
    EXPECT_EQ(dinleyici.duyulan(5s), 1u) << "update";

    calistir(u"DELETE FROM GNL_AJANDA WHERE ID = :ID"_s, {{u"ID"_s, id}});
    commit();
    EXPECT_EQ(dinleyici.duyulan(5s), 1u) << "delete";

    // a change that is rolled back is never heard
    ekle(u"GNL_AJANDA"_s, {{u"KONU"_s, u"Vazgeçildi"_s}});
    yazma()->RollbackRetaining();
    EXPECT_EQ(dinleyici.duyulan(300ms), 0u) << "rollback";
}

// --- articles and content rights -------------------------------------------------------------------------------

class IcerikYetkileri : public SemaDavranisi
{
protected:
    void SetUp() override
    {
        SemaDavranisi::SetUp();
        if (HasFatalFailure())
            return;
        ali = ekle(u"YON_KULLANICILAR"_s, {{u"KULLANICI_KODU"_s, u"ali"_s}});
        ayse = ekle(u"YON_KULLANICILAR"_s, {{u"KULLANICI_KODU"_s, u"ayse"_s}});
        muhasebe = ekle(u"YON_KULLANICI_GRUPLARI"_s, {{u"GRUP_ADI"_s, u"MUHASEBE"_s}});
    }

    int makale(const QVariant &ust, const QString &baslik = u"Makale"_s)
    {
        return ekle(u"GNL_MAKALE"_s, {{u"MAKALE_BASLIK"_s, baslik}, {u"UST_MAKALE_ID"_s, ust}});
    }

    // The rights rows of a content: "u<user> g<group> <4 settings>/<4 values>", users and groups by id.
    QStringList haklar(int icerik, int kod = 1)
    {
        QStringList l;
        for (const auto &r :
             satirlar(u"SELECT COALESCE(KULLANICI_ID, 0), COALESCE(KULLANICI_GRUBU_ID, 0), YETKI_ERISIM, "
                      u"YETKI_DEGISTIR, YETKI_SIL, YETKI_YAZDIR, DEGER_ERISIM, DEGER_DEGISTIR, DEGER_SIL, "
                      u"DEGER_YAZDIR FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = :K AND ICERIK_ID = :I "
                      u"ORDER BY 1, 2, ID"_s,
                      {{u"K"_s, kod}, {u"I"_s, icerik}}))
            l << u"u%1 g%2 %3%4%5%6/%7%8%9%10"_s.arg(r[0].toInt())
                     .arg(r[1].toInt())
                     .arg(metin(r[2]), metin(r[3]), metin(r[4]), metin(r[5]), metin(r[6]), metin(r[7]), metin(r[8]),
                          metin(r[9]));
        return l;
    }
    QString u(int kullanici, const QString &haklar) const { return u"u%1 g0 "_s.arg(kullanici) + haklar; }
    QString g(int grup, const QString &haklar) const { return u"u0 g%1 "_s.arg(grup) + haklar; }

    void degerleriYaz(int icerik, int kullanici, const QString &degerler)
    {
        calistir(u"UPDATE YON_ICERIK_YETKILERI SET DEGER_ERISIM = :A, DEGER_DEGISTIR = :B, DEGER_SIL = :C, "
                 u"DEGER_YAZDIR = :D WHERE ICERIK_KODU = 1 AND ICERIK_ID = :I AND KULLANICI_ID = :U"_s,
                 {{u"A"_s, degerler.mid(0, 1).toInt()},
                  {u"B"_s, degerler.mid(1, 1).toInt()},
                  {u"C"_s, degerler.mid(2, 1).toInt()},
                  {u"D"_s, degerler.mid(3, 1).toInt()},
                  {u"I"_s, icerik},
                  {u"U"_s, kullanici}});
    }

    void guncelle(int icerik, const QVariant &kullanici, const QVariant &grup, const QString &ayarlar,
                  const QString &ustDegerler = {}, int kod = 1)
    {
        Degerler d{{u"K"_s, kod}, {u"I"_s, icerik}, {u"U"_s, kullanici}, {u"G"_s, grup}};
        for (int i = 0; i < 4; ++i) {
            d << std::pair(u"Y%1"_s.arg(i), QVariant(ayarlar.mid(i, 1).toInt()));
            d << std::pair(u"D%1"_s.arg(i),
                           ustDegerler.isEmpty() ? QVariant() : QVariant(ustDegerler.mid(i, 1).toInt()));
        }
        calistir(u"EXECUTE PROCEDURE ICERIK_YETKI_GUNCELLE(:K, :I, :U, :G, :Y0, :Y1, :Y2, :Y3, :D0, :D1, :D2, :D3)"_s,
                 d);
    }

    int ali = 0, ayse = 0, muhasebe = 0;
};

TEST_F(IcerikYetkileri, ANewArticleTakesOverItsParentsRightsOrIsOpenToEveryone)
{
    // Without a parent: one row per user and per group, taking over, nothing denied.
    const int kok = makale(QVariant());
    EXPECT_EQ(haklar(kok), QStringList({g(muhasebe, u"2222/0000"_s), u(ali, u"2222/0000"_s), u(ayse, u"2222/0000"_s)}));

    // A parent whose rights name two users: the child gets those two, with the parent's values.
    calistir(u"DELETE FROM YON_ICERIK_YETKILERI WHERE ICERIK_ID = :I AND KULLANICI_GRUBU_ID IS NOT NULL"_s,
             {{u"I"_s, kok}});
    degerleriYaz(kok, ali, u"1010"_s);
    degerleriYaz(kok, ayse, u"0001"_s);
    const int alt = makale(kok);
    EXPECT_EQ(haklar(alt), QStringList({u(ali, u"2222/1010"_s), u(ayse, u"2222/0001"_s)}));

    // A parent without any rights: the child is open to every user and group.
    calistir(u"DELETE FROM YON_ICERIK_YETKILERI WHERE ICERIK_ID = :I"_s, {{u"I"_s, alt}});
    EXPECT_EQ(haklar(makale(alt)),
              QStringList({g(muhasebe, u"2222/0000"_s), u(ali, u"2222/0000"_s), u(ayse, u"2222/0000"_s)}));
}

TEST_F(IcerikYetkileri, DeletingAnArticleRemovesOnlyItsOwnArticleRights)
{
    const int kok = makale(QVariant());
    const int alt = makale(kok);
    const int torun = makale(alt);
    // a right of another content kind on the same id
    ekle(u"YON_ICERIK_YETKILERI"_s, {{u"ICERIK_KODU"_s, 2}, {u"ICERIK_ID"_s, alt}, {u"KULLANICI_ID"_s, ali}});

    calistir(u"DELETE FROM GNL_MAKALE WHERE ID = :I"_s, {{u"I"_s, alt}});
    EXPECT_TRUE(haklar(alt).isEmpty());
    EXPECT_EQ(haklar(alt, 2).size(), 1);
    EXPECT_EQ(haklar(torun).size(), 3);
    EXPECT_EQ(haklar(kok).size(), 3);
}

TEST_F(IcerikYetkileri, ADenialAboveIsADenialEverywhereBelow)
{
    const int a = makale(QVariant());
    const int b = makale(a);
    const int c = makale(b);
    // c allows access to ali by its own setting
    calistir(u"UPDATE YON_ICERIK_YETKILERI SET YETKI_ERISIM = 0 WHERE ICERIK_ID = :I AND KULLANICI_ID = :U"_s,
             {{u"I"_s, c}, {u"U"_s, ali}});

    guncelle(a, ali, QVariant(), u"1000"_s);
    EXPECT_EQ(haklar(a).value(1), u(ali, u"2222/1000"_s)) << "the given settings decide, the row's stay";
    EXPECT_EQ(haklar(b).value(1), u(ali, u"2222/1000"_s));
    EXPECT_EQ(haklar(c).value(1), u(ali, u"0222/1000"_s)) << "denied above, whatever its own setting";
    EXPECT_EQ(haklar(c).value(2), u(ayse, u"2222/0000"_s)) << "another user is not touched";
    EXPECT_EQ(haklar(c).value(0), g(muhasebe, u"2222/0000"_s)) << "nor a group";

    // Allowing again: below, each row's own setting decides once nothing is denied above.
    calistir(u"UPDATE YON_ICERIK_YETKILERI SET YETKI_SIL = 1 WHERE ICERIK_ID = :I AND KULLANICI_ID = :U"_s,
             {{u"I"_s, c}, {u"U"_s, ali}});
    guncelle(a, ali, QVariant(), u"0000"_s);
    EXPECT_EQ(haklar(a).value(1), u(ali, u"2222/0000"_s));
    EXPECT_EQ(haklar(b).value(1), u(ali, u"2222/0000"_s));
    EXPECT_EQ(haklar(c).value(1), u(ali, u"0212/0010"_s));

    // A group without rows gets them on the content and everything below.
    const int yonetim = ekle(u"YON_KULLANICI_GRUPLARI"_s, {{u"GRUP_ADI"_s, u"YÖNETİM"_s}});
    guncelle(b, QVariant(), yonetim, u"2122"_s);
    EXPECT_FALSE(haklar(a).contains(g(yonetim, u"2122/0100"_s)));
    EXPECT_TRUE(haklar(b).contains(g(yonetim, u"2122/0100"_s)));
    EXPECT_TRUE(haklar(c).contains(g(yonetim, u"2222/0100"_s)));
}

TEST_F(IcerikYetkileri, TheFirstCallWorksTheValuesOutFromTheParentsRow)
{
    struct Durum
    {
        const char *ad;
        QString ustDegerler; // of the parent's row for the user; empty: the parent has no row for him
        QString ayarlar;
        QString beklenen;
    };
    const QList<Durum> durumlar = {
        {"take over gives the parent's value", u"1010"_s, u"2222"_s, u"1010"_s},
        {"an allowance cannot lift a denial above", u"1100"_s, u"0000"_s, u"1100"_s},
        {"a setting of its own where nothing is denied above", u"0000"_s, u"1201"_s, u"1001"_s},
        {"without a parent row take over is an allowance", QString(), u"2120"_s, u"0100"_s},
    };
    for (const Durum &d : durumlar) {
        const int ust = makale(QVariant());
        const int icerik = makale(ust);
        if (d.ustDegerler.isEmpty())
            calistir(u"DELETE FROM YON_ICERIK_YETKILERI WHERE ICERIK_ID = :I AND KULLANICI_ID = :U"_s,
                     {{u"I"_s, ust}, {u"U"_s, ali}});
        else
            degerleriYaz(ust, ali, d.ustDegerler);
        guncelle(icerik, ali, QVariant(), d.ayarlar);
        EXPECT_EQ(haklar(icerik).value(1), u(ali, u"2222/"_s + d.beklenen)) << d.ad;
    }
}

TEST_F(IcerikYetkileri, RemovingAUsersRightsGoesDownTheTree)
{
    const int a = makale(QVariant());
    const int b = makale(a);
    const int c = makale(b);
    const int digerKok = makale(QVariant());
    calistir(u"EXECUTE PROCEDURE ICERIK_YETKI_SIL(1, :I, :U, NULL)"_s, {{u"I"_s, b}, {u"U"_s, ali}});
    EXPECT_EQ(haklar(a).size(), 3);
    for (int i : {b, c})
        EXPECT_EQ(haklar(i), QStringList({g(muhasebe, u"2222/0000"_s), u(ayse, u"2222/0000"_s)}));
    EXPECT_EQ(haklar(digerKok).size(), 3);

    // a group's row is matched by the group, the user's by the user
    calistir(u"EXECUTE PROCEDURE ICERIK_YETKI_SIL(1, :I, NULL, :G)"_s, {{u"I"_s, a}, {u"G"_s, muhasebe}});
    EXPECT_EQ(haklar(a), QStringList({u(ali, u"2222/0000"_s), u(ayse, u"2222/0000"_s)}));
}

TEST_F(IcerikYetkileri, ATreeThatLoopsOrAKindWithoutATreeDoesNotRecurseForever)
{
    const int a = makale(QVariant());
    makale(a);
    const int kendi = makale(QVariant());
    calistir(u"UPDATE GNL_MAKALE SET UST_MAKALE_ID = ID WHERE ID = :I"_s, {{u"I"_s, kendi}});
    EXPECT_NO_THROW(guncelle(kendi, ali, QVariant(), u"1111"_s));
    EXPECT_EQ(haklar(kendi).value(1), u(ali, u"2222/1111"_s));
    EXPECT_NO_THROW(
        calistir(u"EXECUTE PROCEDURE ICERIK_YETKI_SIL(1, :I, :U, NULL)"_s, {{u"I"_s, kendi}, {u"U"_s, ali}}));
    // kind 2 lists every article whatever the parent asked for
    EXPECT_NO_THROW(guncelle(a, ali, QVariant(), u"1000"_s, QString(), 2));
    EXPECT_NO_THROW(calistir(u"EXECUTE PROCEDURE ICERIK_YETKI_SIL(2, :I, :U, NULL)"_s, {{u"I"_s, a}, {u"U"_s, ali}}));
}

TEST_F(IcerikYetkileri, ContentTablesListTheArticleTreeByKind)
{
    const int a = makale(QVariant());
    const int b = makale(a);
    const int c = makale(a);
    const int d = makale(b);
    struct Durum
    {
        int kod;
        QVariant ust, id;
        QList<int> beklenen;
    };
    const QList<Durum> durumlar = {
        {1, a, QVariant(), {b, c}},
        {1, QVariant(), b, {b}},
        {1, QVariant(), QVariant(), {a, b, c, d}},
        {1, a, d, {b, c}}, // the parent wins
        {2, a, QVariant(), {a, b, c, d}},
        {3, QVariant(), QVariant(), {}},
    };
    for (const Durum &x : durumlar) {
        QList<int> ids;
        for (const auto &r : satirlar(u"SELECT ID, UST_ID FROM ICERIK_TABLOSU(:K, :U, :I) ORDER BY ID"_s,
                                      {{u"K"_s, x.kod}, {u"U"_s, x.ust}, {u"I"_s, x.id}}))
            ids << r[0].toInt();
        EXPECT_EQ(ids, x.beklenen) << "kind " << x.kod << " parent " << metin(x.ust).toStdString() << " id "
                                   << metin(x.id).toStdString();
    }
    EXPECT_EQ(metinler(u"SELECT ID, UST_ID FROM ICERIK_TABLOSU(1, NULL, :I)"_s, {{u"I"_s, d}}),
              QStringList({u"%1 %2"_s.arg(d).arg(b)}));
}

TEST_F(IcerikYetkileri, AddingArticlesCopiesTheParentsAccessToEveryGroupAndTheUser)
{
    const int ust = makale(QVariant(), u"Üst"_s);
    ekle(u"GNL_MAKALE_YETKI"_s, {{u"MAKALE_ID"_s, ust}, {u"KULLANICI_ID"_s, ayse}, {u"DEGER_ERISIM"_s, 1}});
    ekle(u"GNL_MAKALE_YETKI"_s, {{u"MAKALE_ID"_s, ust}, {u"KULLANICI_ID"_s, ali}, {u"DEGER_ERISIM"_s, 0}});
    const int ikinciGrup = ekle(u"YON_KULLANICI_GRUPLARI"_s, {{u"GRUP_ADI"_s, u"PERSONEL"_s}});

    const int yeni =
        deger(u"SELECT MAKALE_ID FROM MAKALE_EKLE(:U, 'Bordro', :K)"_s, {{u"U"_s, ust}, {u"K"_s, ali}}).toInt();
    EXPECT_EQ(metinler(u"SELECT MAKALE_BASLIK, UST_MAKALE_ID FROM GNL_MAKALE WHERE ID = :I"_s, {{u"I"_s, yeni}}),
              QStringList({u"Bordro %1"_s.arg(ust)}));
    const QString yetkiler = u"SELECT COALESCE(KULLANICI_ID, 0), COALESCE(KULLANICI_GRUBU_ID, 0), DEGER_ERISIM "
                             u"FROM GNL_MAKALE_YETKI WHERE MAKALE_ID = :I ORDER BY 1, 2"_s;
    EXPECT_EQ(metinler(yetkiler, {{u"I"_s, yeni}}),
              QStringList({u"0 %1 1"_s.arg(muhasebe), u"0 %1 1"_s.arg(ikinciGrup), u"%1 0 1"_s.arg(ali)}))
        << "the first access value of the parent's rows";
    // the new article also took over the content rights through its trigger
    EXPECT_EQ(haklar(yeni).size(), 3);

    // Defaults: the title "Yeni Makale", no parent, no user; nothing to copy leaves access open.
    const int varsayilan = deger(u"SELECT MAKALE_ID FROM MAKALE_EKLE"_s).toInt();
    EXPECT_EQ(metinler(u"SELECT MAKALE_BASLIK, UST_MAKALE_ID FROM GNL_MAKALE WHERE ID = :I"_s, {{u"I"_s, varsayilan}}),
              QStringList({u"Yeni Makale -1"_s}));
    EXPECT_EQ(metinler(yetkiler, {{u"I"_s, varsayilan}}),
              QStringList({u"0 %1 0"_s.arg(muhasebe), u"0 %1 0"_s.arg(ikinciGrup)}));

    calistir(u"EXECUTE PROCEDURE ORNEK_MAKALE_EKLE(:U, 3, :K)"_s, {{u"U"_s, ust}, {u"K"_s, ayse}});
    EXPECT_EQ(deger(u"SELECT COUNT(*) FROM GNL_MAKALE WHERE UST_MAKALE_ID = :U AND MAKALE_BASLIK = 'Yeni Makale'"_s,
                    {{u"U"_s, ust}})
                  .toInt(),
              3);
}

TEST_F(IcerikYetkileri, TheArticleListGivesEachArticleWithEachRightsRowByTitle)
{
    const int b = makale(QVariant(), u"Beta"_s);
    const int a = makale(QVariant(), u"Alfa"_s);
    ekle(u"GNL_MAKALE_YETKI"_s, {{u"MAKALE_ID"_s, b},
                                 {u"KULLANICI_ID"_s, ali},
                                 {u"YETKI_ERISIM"_s, 1},
                                 {u"DEGER_ERISIM"_s, 1},
                                 {u"DEGER_YAZDIR"_s, 1}});
    ekle(u"GNL_MAKALE_YETKI"_s, {{u"MAKALE_ID"_s, b}, {u"KULLANICI_ID"_s, ayse}});
    EXPECT_EQ(metinler(u"SELECT * FROM MAKALE_LISTESI(5, :K)"_s, {{u"K"_s, ali}}),
              QStringList({u"%1 null Alfa null null null null null"_s.arg(a), u"%1 null Beta 1 1 0 0 1"_s.arg(b),
                           u"%1 null Beta 0 0 0 0 0"_s.arg(b)}));
}

// --- account identifiers -----------------------------------------------------------------------------------------

TEST_F(SemaDavranisi, RowsWithoutAnIdentifierGetANewOneAndKeepIt)
{
    const QList<std::pair<QString, QString>> tablolar = {
        {u"PEL_MUH_HESAP_PLANI"_s, u"HESAP_GUID"_s}, {u"PEL_ISL_HESAP_PLANI"_s, u"HESAP_GUID"_s},
        {u"PEL_BYN_GIB_EBEYAN"_s, u"BEYAN_GUID"_s},  {u"PEL_OFS_GOREVLER"_s, u"GOREV_GUID"_s},
        {u"GNL_MAKALE"_s, u"MAKALE_GUID"_s},
    };
    for (const auto &[tablo, alan] : tablolar) {
        SCOPED_TRACE(tablo.toStdString());
        const auto oku = [&](int id) {
            return deger(u"SELECT %1 FROM %2 WHERE ID = :I"_s.arg(alan, tablo), {{u"I"_s, id}}).toUuid();
        };
        const int a = ekle(tablo, {{alan, QVariant()}});
        const int b = ekle(tablo, {{alan, QVariant()}});
        const QUuid verilen = QUuid::createUuid();
        const int c = ekle(tablo, {{alan, verilen}});
        const QUuid ilk = oku(a);
        EXPECT_FALSE(ilk.isNull());
        EXPECT_NE(ilk, oku(b));
        EXPECT_EQ(oku(c), verilen);

        calistir(u"UPDATE %1 SET ID = ID WHERE ID = :I"_s.arg(tablo), {{u"I"_s, a}});
        EXPECT_EQ(oku(a), ilk) << "a change keeps it";
        calistir(u"UPDATE %1 SET %2 = NULL WHERE ID = :I"_s.arg(tablo, alan), {{u"I"_s, a}});
        EXPECT_FALSE(oku(a).isNull()) << "clearing it gives a new one";
        EXPECT_NE(oku(a), ilk);
    }
}

TEST_F(SemaDavranisi, VoucherLinesTakeTheIdentifierOfTheirAccountInTheSameFirmAndYear)
{
    struct Tablo
    {
        QString satirlar, kodAlani, kimlikAlani, plan;
    };
    const QList<Tablo> tablolar = {
        {u"PEL_MUH_FIS"_s, u"HESAP_KODU"_s, u"HESAP_GUID"_s, u"PEL_MUH_HESAP_PLANI"_s},
        {u"PEL_MUH_FIS_LISTESI"_s, u"KASA_KODU"_s, u"KASA_GUID"_s, u"PEL_MUH_HESAP_PLANI"_s},
        {u"PEL_ISL_FIS"_s, u"HESAP_KODU"_s, u"HESAP_GUID"_s, u"PEL_ISL_HESAP_PLANI"_s},
    };
    for (const Tablo &t : tablolar) {
        SCOPED_TRACE(t.satirlar.toStdString());
        calistir(u"DELETE FROM "_s + t.plan);
        const auto hesap = [&](int yil, const QString &firma, const QString &kod) {
            const int id = ekle(t.plan, {{u"YIL"_s, yil}, {u"FIRMA_KODU"_s, firma}, {u"HESAP_KODU"_s, kod}});
            return deger(u"SELECT HESAP_GUID FROM %1 WHERE ID = :I"_s.arg(t.plan), {{u"I"_s, id}}).toUuid();
        };
        const QUuid kasa = hesap(2024, u"F1"_s, u"100.01"_s);
        hesap(2024, u"F2"_s, u"100.02"_s);
        hesap(2023, u"F1"_s, u"100.03"_s);
        const QUuid banka = hesap(2024, u"F1"_s, u"102.01"_s);

        const auto satir = [&](const QVariant &kod, const QVariant &kimlik) {
            return ekle(t.satirlar,
                        {{u"YIL"_s, 2024}, {u"FIRMA_KODU"_s, u"F1"_s}, {t.kodAlani, kod}, {t.kimlikAlani, kimlik}});
        };
        const auto oku = [&](int id) {
            return deger(u"SELECT %1 FROM %2 WHERE ID = :I"_s.arg(t.kimlikAlani, t.satirlar), {{u"I"_s, id}});
        };
        const QUuid eski = QUuid::createUuid();
        const int bulunan = satir(u"100.01"_s, eski);
        EXPECT_EQ(oku(bulunan).toUuid(), kasa);
        EXPECT_TRUE(oku(satir(u"100.02"_s, eski)).isNull()) << "the account of another firm";
        EXPECT_TRUE(oku(satir(u"100.03"_s, eski)).isNull()) << "the account of another year";
        EXPECT_EQ(oku(satir(u""_s, eski)).toUuid(), eski) << "an empty code leaves it";
        EXPECT_EQ(oku(satir(QVariant(), eski)).toUuid(), eski) << "no code leaves it";

        calistir(u"UPDATE %1 SET %2 = '102.01' WHERE ID = :I"_s.arg(t.satirlar, t.kodAlani), {{u"I"_s, bulunan}});
        EXPECT_EQ(oku(bulunan).toUuid(), banka) << "a changed code follows";
        calistir(u"UPDATE %1 SET %2 = '999' WHERE ID = :I"_s.arg(t.satirlar, t.kodAlani), {{u"I"_s, bulunan}});
        EXPECT_TRUE(oku(bulunan).isNull()) << "a code missing from the chart";
    }
}

TEST_F(SemaDavranisi, RenewingTheIdentifiersGivesOneToEachCodeAndRelinksTheLines)
{
    const auto hesap = [&](const QString &plan, int yil, const QString &firma, const QString &kod) {
        return ekle(plan, {{u"YIL"_s, yil}, {u"FIRMA_KODU"_s, firma}, {u"HESAP_KODU"_s, kod}});
    };
    const QString muh = u"PEL_MUH_HESAP_PLANI"_s, isl = u"PEL_ISL_HESAP_PLANI"_s;
    const QList<int> kasalar = {hesap(muh, 2024, u"F1"_s, u"100.01"_s), hesap(muh, 2024, u"F2"_s, u"100.01"_s),
                                hesap(muh, 2023, u"F1"_s, u"100.01"_s)};
    const int satici = hesap(muh, 2024, u"F1"_s, u"320.01"_s);
    const int islKasa = hesap(isl, 2024, u"F1"_s, u"100.01"_s);
    const auto oku = [&](const QString &tablo, const QString &alan, int id) {
        return deger(u"SELECT %1 FROM %2 WHERE ID = :I"_s.arg(alan, tablo), {{u"I"_s, id}}).toUuid();
    };
    const QUuid eskiKasa = oku(muh, u"HESAP_GUID"_s, kasalar[0]);
    const auto satir = [&](const QString &tablo, const QString &alan, const QString &kod) {
        return ekle(tablo, {{u"YIL"_s, 2024}, {u"FIRMA_KODU"_s, u"F1"_s}, {alan, kod}});
    };
    const int fisKasa = satir(u"PEL_MUH_FIS"_s, u"HESAP_KODU"_s, u"100.01"_s);
    const int fisSatici = satir(u"PEL_MUH_FIS"_s, u"HESAP_KODU"_s, u"320.01"_s);
    const int liste = satir(u"PEL_MUH_FIS_LISTESI"_s, u"KASA_KODU"_s, u"100.01"_s);
    const int islFis = satir(u"PEL_ISL_FIS"_s, u"HESAP_KODU"_s, u"100.01"_s);

    calistir(u"EXECUTE PROCEDURE PEL_HESAP_GUID_GUNCELLE"_s);

    const QUuid kasa = oku(muh, u"HESAP_GUID"_s, kasalar[0]);
    EXPECT_NE(kasa, eskiKasa);
    for (int id : kasalar)
        EXPECT_EQ(oku(muh, u"HESAP_GUID"_s, id), kasa) << "one identifier for the code in every firm and year";
    const QUuid saticiKimligi = oku(muh, u"HESAP_GUID"_s, satici);
    const QUuid islKimligi = oku(isl, u"HESAP_GUID"_s, islKasa);
    EXPECT_NE(saticiKimligi, kasa);
    EXPECT_NE(islKimligi, kasa) << "each chart has its own";
    EXPECT_EQ(oku(u"PEL_MUH_FIS"_s, u"HESAP_GUID"_s, fisKasa), kasa);
    EXPECT_EQ(oku(u"PEL_MUH_FIS"_s, u"HESAP_GUID"_s, fisSatici), saticiKimligi);
    EXPECT_EQ(oku(u"PEL_MUH_FIS_LISTESI"_s, u"KASA_GUID"_s, liste), kasa);
    EXPECT_EQ(oku(u"PEL_ISL_FIS"_s, u"HESAP_GUID"_s, islFis), islKimligi);
}

// --- documents of the vouchers -----------------------------------------------------------------------------------

class Evraklar : public SemaDavranisi
{
protected:
    struct Satir
    {
        QString kimlik, belgeNo;
        QDate tarih;
        QString hesap;
        double borc = 0, alacak = 0;
        int fisTipi = 0;
        QString vergiNo = {}, aciklama = {};
    };
    void satirlar(const QString &firma, int yil, const QList<Satir> &liste)
    {
        for (const Satir &s : liste)
            ekle(u"PEL_MUH_FIS"_s, {{u"YIL"_s, yil},
                                    {u"FIRMA_KODU"_s, firma},
                                    {u"TARIH"_s, s.tarih},
                                    {u"BELGE_KIMLIK_NO"_s, s.kimlik},
                                    {u"BELGE_NO"_s, s.belgeNo},
                                    {u"HESAP_KODU"_s, s.hesap},
                                    {u"BORC"_s, QVariant::fromValue(Currency::Ondalikli(s.borc))},
                                    {u"ALACAK"_s, QVariant::fromValue(Currency::Ondalikli(s.alacak))},
                                    {u"FIS_TIPI"_s, s.fisTipi},
                                    {u"VERGI_TC_NO"_s, s.vergiNo},
                                    {u"BELGE_ACIKLAMA"_s, s.aciklama}});
    }
    using SemaDavranisi::satirlar;
};

TEST_F(Evraklar, TheDocumentListSumsConsecutiveLinesOfADocument)
{
    const QDate g5(2024, 1, 5), g6(2024, 1, 6), g7(2024, 1, 7), g8(2024, 1, 8);
    satirlar(u"F1"_s, 2024,
             {
                 {u"A"_s, u"N1"_s, g5, u"770"_s, 100, 0},
                 {u"A"_s, u"N1"_s, g5, u"770"_s, 50, 0, 0, u"111"_s, u"Kirtasiye"_s},
                 {u"B"_s, u"N2"_s, g6, u"770"_s, 80, 0},
                 {u"Z"_s, u"N9"_s, g6, u"100"_s, 0, 40},    // sums to 0: no document
                 {u"T"_s, u"N3"_s, g7, u"120"_s, 0, 70, 1}, // a receipt voucher counts its credits
                 {u""_s, u"N4"_s, g7, u"770"_s, 999, 0},    // no identity number: no document
                 {u"A"_s, u"N1"_s, g8, u"770"_s, 10, 0},    // not next to the other lines of A
             });
    satirlar(u"F2"_s, 2024, {{u"A"_s, u"N1"_s, g5, u"770"_s, 500, 0}});
    satirlar(u"F1"_s, 2023, {{u"A"_s, u"N1"_s, g5, u"770"_s, 500, 0}});

    const QString sorgu = u"SELECT BELGE_KIMLIK_NO, BELGE_NO, TUTAR, TARIH FROM PEL_MUH_EVRAK_LISTESI('F1', 2024%1)"_s;
    EXPECT_EQ(metinler(sorgu.arg(QString())), QStringList({u"A N1 150.00 2024-01-05"_s, u"B N2 80.00 2024-01-06"_s,
                                                           u"T N3 70.00 2024-01-07"_s, u"A N1 10.00 2024-01-08"_s}));
    // 1899-12-30 is no bound
    EXPECT_EQ(metinler(sorgu.arg(u", '2024-01-06'"_s)),
              QStringList({u"B N2 80.00 2024-01-06"_s, u"T N3 70.00 2024-01-07"_s, u"A N1 10.00 2024-01-08"_s}));
    EXPECT_EQ(metinler(sorgu.arg(u", '1899-12-30', '2024-01-06'"_s)),
              QStringList({u"A N1 150.00 2024-01-05"_s, u"B N2 80.00 2024-01-06"_s}));
    EXPECT_EQ(metinler(sorgu.arg(u", '2024-01-06', '2024-01-06'"_s)), QStringList({u"B N2 80.00 2024-01-06"_s}));

    // A row carries its last line; the key is number, amount and the server's digest of the document.
    const auto ilk =
        satirlar(u"SELECT VERGI_TC_NO, BELGE_ACIKLAMA, ANAHTAR, ID FROM PEL_MUH_EVRAK_LISTESI('F1', 2024)"_s).first();
    EXPECT_EQ(ilk[0].toString(), u"111"_s);
    EXPECT_EQ(ilk[1].toString(), u"Kirtasiye"_s);
    EXPECT_EQ(ilk[2].toString(),
              deger(u"SELECT 'N1|150.0000' || HASH('N1|111 Kirtasiye|150.0000') FROM RDB$DATABASE"_s).toString());
    EXPECT_EQ(ilk[3].toInt(), deger(u"SELECT MAX(ID) FROM PEL_MUH_FIS WHERE BELGE_KIMLIK_NO = 'A' AND TARIH = "
                                    u"'2024-01-05' AND FIRMA_KODU = 'F1' AND YIL = 2024"_s)
                                  .toInt());
}

TEST_F(Evraklar, DocumentsRecordedTwiceComeSecondFirstThenTheOthers)
{
    const auto belge = [](const QString &kimlik, const QString &no, QDate tarih, double tutar) {
        return Satir{kimlik, no, tarih, u"770"_s, tutar, 0, 0, u"222"_s, u"Kira"_s};
    };
    satirlar(u"F3"_s, 2024,
             {
                 belge(u"D1"_s, u"N5"_s, QDate(2024, 3, 2), 100),
                 belge(u"D2"_s, u"N5"_s, QDate(2024, 3, 1), 100),
                 belge(u"E"_s, u"N5"_s, QDate(2024, 3, 1), 101), // another amount, another key
                 belge(u"K1"_s, u"N6"_s, QDate(2024, 4, 1), 50),
                 belge(u"D3"_s, u"N5"_s, QDate(2024, 3, 3), 100),
                 belge(u"K2"_s, u"N6"_s, QDate(2024, 4, 2), 50),
                 belge(u"Y"_s, u"N7"_s, QDate(2024, 4, 2), 50),
             });
    const QString sorgu = u"SELECT BELGE_KIMLIK_NO FROM PEL_MUH_MUKERRER_EVRAK('F3', 2024%1)"_s;
    EXPECT_EQ(metinler(sorgu.arg(QString())), QStringList({u"D1"_s, u"D2"_s, u"D3"_s, u"K2"_s, u"K1"_s}));
    // the dates bound the documents compared: from March 2nd D2 is out
    EXPECT_EQ(metinler(sorgu.arg(u", '2024-03-02'"_s)), QStringList({u"D3"_s, u"D1"_s, u"K2"_s, u"K1"_s}));
}

TEST_F(Evraklar, TheDetailedListClassifiesEachDocumentByItsAccounts)
{
    const auto hesap = [&](const QString &kod, double kdv, const QString &kdvHesabi = {}) {
        ekle(u"PEL_MUH_HESAP_PLANI"_s, {{u"YIL"_s, 2024},
                                        {u"FIRMA_KODU"_s, u"F4"_s},
                                        {u"HESAP_KODU"_s, kod},
                                        {u"KDV"_s, kdv},
                                        {u"KDV_HESAP_KODU"_s, kdvHesabi}});
    };
    hesap(u"153.01"_s, 0, u"191.18"_s); // the rate of its VAT account
    hesap(u"191.18"_s, 18);
    hesap(u"600.01"_s, 18);
    hesap(u"391.18"_s, 18);
    hesap(u"770.01"_s, 8); // its own rate
    for (const QString &kod : {u"320.01"_s, u"102.01"_s, u"120.01"_s, u"100.01"_s, u"360.01"_s, u"361.01"_s})
        hesap(kod, 0);
    const QDate t(2024, 2, 1);
    satirlar(u"F4"_s, 2024,
             {
                 {u"ALIS"_s, u"A1"_s, t, u"153.01"_s, 1000, 0},
                 {u"ALIS"_s, u"A1"_s, t, u"191.18"_s, 180, 0},
                 {u"ALIS"_s, u"A1"_s, t, u"320.01"_s, 0, 1180},
                 {u"SATIS"_s, u"S1"_s, t, u"120.01"_s, 1180, 0},
                 {u"SATIS"_s, u"S1"_s, t, u"600.01"_s, 0, 1000},
                 {u"SATIS"_s, u"S1"_s, t, u"391.18"_s, 0, 180},
                 {u"GIDER"_s, u"G1"_s, t, u"770.01"_s, 100, 0},
                 {u"GIDER"_s, u"G1"_s, t, u"100.01"_s, 0, 100},
                 {u"BANKA"_s, u"B1"_s, t, u"320.01"_s, 500, 0},
                 {u"BANKA"_s, u"B1"_s, t, u"102.01"_s, 0, 500},
                 {u"BORDRO"_s, u"P1"_s, t, u"770.01"_s, 1000, 0},
                 {u"BORDRO"_s, u"P1"_s, t, u"360.01"_s, 0, 150},
                 {u"BORDRO"_s, u"P1"_s, t, u"361.01"_s, 0, 850},
                 {u"ACILIS"_s, u"O1"_s, t, u"100.01"_s, 10, 0, 3},
                 {u"ACILIS"_s, u"O1"_s, t, u"320.01"_s, 0, 10, 3},
                 {u"TAHSIL"_s, u"R1"_s, t, u"X01"_s, 0, 250, 1},
             });

    const QString sutunlar = u"BELGE_KIMLIK_NO, TUTAR, BELGE, BELGE_AD, MATRAH00, MATRAH08, MATRAH18, KDV18, ODEME, "
                             u"VERGIVEFON, ADET_ODEME_BORC"_s;
    EXPECT_EQ(
        metinler(u"SELECT %1 FROM MUH_DETAYLI_EVRAK_LISTESI('F4', 2024, '2024-01-01', '2024-12-31')"_s.arg(sutunlar)),
        QStringList({
            u"ALIS 1180.00 3 Alis 0.00 0.00 1000.00 180.00 1180.00 0.00 0"_s,
            u"SATIS 1180.00 5 Satis 0.00 0.00 1000.00 180.00 1180.00 0.00 1"_s,
            u"GIDER 100.00 1 Gider 0.00 100.00 0.00 0.00 100.00 0.00 0"_s,
            u"BANKA 500.00 8 Banka Cikis (Cari) 0.00 0.00 0.00 0.00 1000.00 0.00 0"_s,
            u"BORDRO 1000.00 7 Tahakkuk 0.00 1000.00 0.00 0.00 0.00 1000.00 0"_s,
            u"ACILIS 10.00 29 Acilis Fisi 0.00 0.00 0.00 0.00 20.00 0.00 1"_s,
            u"TAHSIL 250.00 0  0.00 0.00 0.00 0.00 0.00 0.00 1"_s, // the cash side of a receipt voucher
        }));

    // The maps mark the main accounts of each side.
    const auto haritalar = satirlar(u"SELECT HESAPLAR_BORC, HESAPLAR_ALACAK, ADET_ALIS, ADET_INDIRILECEK_KDV, "
                                    u"ADET_ODEME_ALACAK FROM MUH_DETAYLI_EVRAK_LISTESI('F4', 2024, '2024-02-01', "
                                    u"'2024-02-01')"_s)
                               .first();
    const auto isaretli = [](const QString &harita) {
        QList<int> l;
        for (int i = 0; i < harita.size(); ++i)
            if (harita[i] == u'1')
                l << i + 1;
        return l;
    };
    EXPECT_EQ(haritalar[0].toString().size(), 999);
    EXPECT_EQ(isaretli(haritalar[0].toString()), QList<int>({153, 191}));
    EXPECT_EQ(isaretli(haritalar[1].toString()), QList<int>({320}));
    EXPECT_EQ(satirMetni({haritalar[2], haritalar[3], haritalar[4]}), u"1 1 1"_s);

    // Both dates are plain bounds here: without them nothing is listed.
    EXPECT_TRUE(satirlar(u"SELECT * FROM MUH_DETAYLI_EVRAK_LISTESI('F4', 2024)"_s).isEmpty());
}

// --- the office's accruals ---------------------------------------------------------------------------------------

TEST_F(SemaDavranisi, AnAccrualsBalancesFollowItsTransactions)
{
    const int kendiOdemesi = 10, geliri = 20;
    ekle(u"PEL_OFS_ODEME_KODLARI"_s, {{u"REF_NO"_s, kendiOdemesi}, {u"GELIR_TURUDUR"_s, 0}});
    ekle(u"PEL_OFS_ODEME_KODLARI"_s, {{u"REF_NO"_s, geliri}, {u"GELIR_TURUDUR"_s, 1}});
    struct Islem
    {
        int kod;
        double borc, alacak;
        int baslik = 1;
    };
    struct Durum
    {
        const char *ad;
        int odemeKodu;
        QList<Islem> islemler;
        QString yeniTutar; // empty: the procedure's default
        // collected, to be collected, paid, self-paid, paid on behalf, held
        QString beklenen;
    };
    const QList<Durum> durumlar = {
        {"a collection of a part", kendiOdemesi, {{11, 0, 600}}, {}, u"600.00 400.00 0.00 0.00 0.00 600.00"_s},
        {"then paid in full for the client",
         kendiOdemesi,
         {{11, 0, 600}, {12, 1000, 0}},
         {},
         u"600.00 400.00 1000.00 0.00 400.00 0.00"_s},
        {"the office's income holds nothing for the client",
         geliri,
         {{11, 0, 600}, {12, 200, 0}},
         {},
         u"600.00 400.00 200.00 0.00 0.00 0.00"_s},
        {"a new amount counts the code as not income",
         geliri,
         {{11, 0, 600}},
         u"500"_s,
         u"600.00 0.00 0.00 0.00 0.00 600.00"_s},
        {"the client's own payment, and rows that do not count",
         kendiOdemesi,
         {{13, 300, 0}, {11, 0, 200}, {14, 999, 0}, {11, 0, 5000, 0}},
         u"-1"_s,
         u"200.00 500.00 0.00 300.00 0.00 200.00"_s},
        {"collected more than accrued", kendiOdemesi, {{11, 0, 1200}}, {}, u"1200.00 0.00 0.00 0.00 0.00 1200.00"_s},
    };
    int refNo = 100;
    for (const Durum &d : durumlar) {
        ++refNo;
        const auto tutar = [](double x) { return QVariant::fromValue(Currency::Ondalikli(x)); };
        ekle(u"PEL_OFS_TAHAKKUK"_s,
             {{u"REF_NO"_s, refNo}, {u"ODEME_KODU_REF_NO"_s, d.odemeKodu}, {u"TAHAKKUK_TUTARI"_s, tutar(1000)}});
        const int detay =
            ekle(u"PEL_OFS_TAHAKKUK"_s, {{u"REF_NO"_s, refNo}, {u"DETAY"_s, 1}, {u"TAHAKKUK_TUTARI"_s, tutar(1000)}});
        for (const Islem &i : d.islemler)
            ekle(u"PEL_OFS_ISLEMLER"_s, {{u"TAHAKKUK_REF_NO"_s, refNo},
                                         {u"ISLEM_KODU"_s, i.kod},
                                         {u"BORC"_s, tutar(i.borc)},
                                         {u"ALACAK"_s, tutar(i.alacak)},
                                         {u"BASLIK"_s, i.baslik}});
        // another accrual's transaction
        ekle(u"PEL_OFS_ISLEMLER"_s,
             {{u"TAHAKKUK_REF_NO"_s, refNo + 1000}, {u"ISLEM_KODU"_s, 11}, {u"ALACAK"_s, tutar(77)}, {u"BASLIK"_s, 1}});

        if (d.yeniTutar.isEmpty())
            calistir(u"EXECUTE PROCEDURE OFS_TAHAKKUK_GUNCELLE(:R)"_s, {{u"R"_s, refNo}});
        else
            calistir(u"EXECUTE PROCEDURE OFS_TAHAKKUK_GUNCELLE(:R, :T)"_s,
                     {{u"R"_s, refNo}, {u"T"_s, tutar(d.yeniTutar.toDouble())}});
        EXPECT_EQ(metinler(u"SELECT TAHSIL_EDILEN, TAHSIL_EDILECEK, ODENEN, ODENEN_KENDI, ADINA_YATAN, EMANET_ALINAN "
                           u"FROM PEL_OFS_TAHAKKUK WHERE REF_NO = :R AND DETAY IS NULL"_s,
                           {{u"R"_s, refNo}}),
                  QStringList({d.beklenen}))
            << d.ad;
        EXPECT_EQ(
            metinler(u"SELECT TAHSIL_EDILEN, EMANET_ALINAN FROM PEL_OFS_TAHAKKUK WHERE ID = :I"_s, {{u"I"_s, detay}}),
            QStringList({u"null null"_s}))
            << d.ad << ": the detail rows are left alone";
    }
}

// --- the firm list ---------------------------------------------------------------------------------------------

TEST_F(SemaDavranisi, TheFirmListGivesEachFirmAndBranchOncePerUserWhoMaySeeIt)
{
    for (const auto &[grup, kullanici] : QList<std::pair<QString, QString>>{{u"MUHASEBE"_s, u"ali"_s},
                                                                            {u"MUHASEBE"_s, u"ayse"_s},
                                                                            {u"PERSONEL"_s, u"ayse"_s},
                                                                            {u"PERSONEL"_s, u"veli"_s}})
        ekle(u"YON_KULLANICI_DETAYLARI"_s, {{u"KULLANICI_GRUP_ADI"_s, grup}, {u"KULLANICI_KODU"_s, kullanici}});
    const auto firma = [&](const QString &kod, const QVariant &grup, int sirket, const QString &tcKimlik) {
        ekle(u"GNL_FIRMA_LISTESI"_s, {{u"YIL"_s, 2024},
                                      {u"FIRMA_KODU"_s, kod},
                                      {u"LISTE_ADI"_s, kod + u" Ltd."_s},
                                      {u"KULLANICI_GRUBU"_s, grup},
                                      {u"MODUL_YAZARKASA"_s, 1}});
        ekle(u"PEL_FIRMA_BILGILERI"_s, {{u"YIL"_s, 2024},
                                        {u"FIRMA_KODU"_s, kod},
                                        {u"SIRKET"_s, sirket},
                                        {u"VERGI_KIMLIK_NO"_s, u"1234567890"_s},
                                        {u"KIMLIK_TC_KIMLIK_NO"_s, tcKimlik},
                                        {u"VERGI_DAIRESI"_s, u"Beyoğlu"_s},
                                        {u"MUHTASAR_BEYANNAME"_s, 1},
                                        {u"KDV2_BEYANNAMESI"_s, 1}});
    };
    firma(u"F1"_s, u"PERSONEL"_s, 1, u"11111111111"_s);
    firma(u"F2"_s, QVariant(), 0, u"22222222222"_s);
    firma(u"F3"_s, u""_s, 0, u"333"_s);
    firma(u"F4"_s, u"BOŞ"_s, 0, QString()); // a group without members: nobody sees it
    ekle(u"GNL_FIRMA_LISTESI"_s, {{u"YIL"_s, 2023}, {u"FIRMA_KODU"_s, u"F1"_s}, {u"KULLANICI_GRUBU"_s, u"PERSONEL"_s}});

    const auto sube = [&](const QString &kod, const QVariant &tur, const QVariant &no, const QVariant &muhtasar) {
        ekle(u"PEL_SUBELER"_s, {{u"YIL"_s, 2024},
                                {u"FIRMA_KODU"_s, u"F1"_s},
                                {u"SUBE_KODU"_s, kod},
                                {u"SUBE_ADI"_s, kod + u" Şubesi"_s},
                                {u"ISYERI_TURU"_s, tur},
                                {u"SUBE_NO"_s, no},
                                {u"MUHTASAR_DONEM"_s, muhtasar},
                                {u"VERGI_DAIRESI"_s, u"Kadıköy"_s},
                                {u"VERGI_DAIRESI_KODU"_s, 34},
                                {u"VERGI_KIMLIK_NO"_s, u"555"_s}});
    };
    sube(u"S1"_s, 1, 3, 1);
    sube(u"S0"_s, QVariant(), QVariant(), QVariant());
    sube(u"S6"_s, 6, 4, 1); // workplace kind 6 is not listed

    EXPECT_EQ(metinler(u"SELECT FIRMA_KODU, SUBE, SUBE_KODU, KULLANICI_KODU FROM V_FIRMA_LISTESI WHERE YIL = 2024 "
                       u"ORDER BY FIRMA_KODU, SUBE, SUBE_KODU, KULLANICI_KODU"_s),
              QStringList({u"F1 0  ayse"_s, u"F1 0  veli"_s, u"F1 1 S0 ayse"_s, u"F1 1 S0 veli"_s, u"F1 1 S1 ayse"_s,
                           u"F1 1 S1 veli"_s, u"F2 0  ali"_s, u"F2 0  ayse"_s, u"F2 0  veli"_s, u"F3 0  ali"_s,
                           u"F3 0  ayse"_s, u"F3 0  veli"_s}));

    const QString sutunlar = u"FIRMA_ADI, KULLANICI_GRUBU, MODUL_YAZAR_KASA, TC_VERGI_NO, VERGI_DAIRESI, "
                             u"SUBE_VERGI_DAIRESI, SUBE_VERGI_DAIRESI_KODU, SUBE_VERGI_KIMLIK_NO, KDV_UC_AYLIK, "
                             u"KDV2_UC_AYLIK, MUHTASAR_UC_AYLIK, GIB_SUBE_NO, SUBE_ADI"_s;
    const QString sorgu = u"SELECT %1 FROM V_FIRMA_LISTESI WHERE YIL = 2024 AND KULLANICI_KODU = 'ayse' AND "
                          u"FIRMA_KODU = :F AND SUBE_KODU = :S"_s.arg(sutunlar);
    struct Durum
    {
        QString firma, sube, beklenen;
    };
    const QList<Durum> durumlar = {
        // a company's tax number
        {u"F1"_s, u""_s, u"F1 Ltd. PERSONEL 1 1234567890 Beyoğlu  null  0 1 0 0 "_s},
        {u"F1"_s, u"S1"_s, u"F1 Ltd. PERSONEL 1 1234567890 Beyoğlu Kadıköy 34 555 0 1 0 3 S1 Şubesi"_s},
        {u"F1"_s, u"S0"_s, u"F1 Ltd. PERSONEL 1 1234567890 Beyoğlu Kadıköy 34 555 0 1 1 0 S0 Şubesi"_s},
        // a person's identity number when it is complete, else the tax number
        {u"F2"_s, u""_s, u"F2 Ltd. null 1 22222222222 Beyoğlu  null  0 1 0 0 "_s},
        {u"F3"_s, u""_s, u"F3 Ltd.  1 1234567890 Beyoğlu  null  0 1 0 0 "_s},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(metinler(sorgu, {{u"F"_s, d.firma}, {u"S"_s, d.sube}}), QStringList({d.beklenen}))
            << d.firma.toStdString() << ' ' << d.sube.toStdString();
}

// A user listed twice in a group, or in several groups, still sees each firm and branch once: the rows are not
// made distinct by the union any more, so each membership must not give a row of its own.
TEST_F(SemaDavranisi, TheFirmListGivesAUserListedSeveralTimesOneRow)
{
    for (const auto &[grup, kullanici] : QList<std::pair<QString, QString>>{
             {u"MUHASEBE"_s, u"ali"_s}, {u"MUHASEBE"_s, u"ali"_s}, {u"PERSONEL"_s, u"ali"_s}, {u"PERSONEL"_s, u"veli"_s}})
        ekle(u"YON_KULLANICI_DETAYLARI"_s, {{u"KULLANICI_GRUP_ADI"_s, grup}, {u"KULLANICI_KODU"_s, kullanici}});
    for (const auto &[kod, grup] : QList<std::pair<QString, QVariant>>{
             {u"F1"_s, u"MUHASEBE"_s}, {u"F2"_s, QVariant()}, {u"F3"_s, u"PERSONEL"_s}}) {
        ekle(u"GNL_FIRMA_LISTESI"_s,
             {{u"YIL"_s, 2024}, {u"FIRMA_KODU"_s, kod}, {u"LISTE_ADI"_s, kod}, {u"KULLANICI_GRUBU"_s, grup}});
        ekle(u"PEL_FIRMA_BILGILERI"_s, {{u"YIL"_s, 2024}, {u"FIRMA_KODU"_s, kod}});
        ekle(u"PEL_SUBELER"_s, {{u"YIL"_s, 2024}, {u"FIRMA_KODU"_s, kod}, {u"SUBE_KODU"_s, u"S1"_s}});
    }
    EXPECT_EQ(metinler(u"SELECT FIRMA_KODU, SUBE, KULLANICI_KODU FROM V_FIRMA_LISTESI WHERE YIL = 2024 "
                       u"ORDER BY FIRMA_KODU, SUBE, KULLANICI_KODU"_s),
              QStringList({u"F1 0 ali"_s, u"F1 1 ali"_s, u"F2 0 ali"_s, u"F2 0 veli"_s, u"F2 1 ali"_s,
                           u"F2 1 veli"_s, u"F3 0 ali"_s, u"F3 0 veli"_s, u"F3 1 ali"_s, u"F3 1 veli"_s}));
}

// --- switching indexes and triggers ------------------------------------------------------------------------------

TEST_F(SemaDavranisi, AllIndexesCanBeSwitchedOffAndOnAgain)
{
    // a user's table with a foreign key, a unique index and a check: those indexes cannot be switched
    Baglanti()->Calistir(u"CREATE TABLE USR_NOTLAR (ID INTEGER NOT NULL PRIMARY KEY, MAKALE_ID INTEGER "
                         u"REFERENCES GNL_MAKALE (ID), KOD VARCHAR(10) UNIQUE, SIRA INTEGER CHECK (SIRA > 0))"_s,
                         yazma());
    Baglanti()->Calistir(u"CREATE INDEX USR_NOTLAR_SIRA ON USR_NOTLAR (SIRA)"_s, yazma());
    commit();
    const QString pasifler = u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1"_s;
    const int degistirilebilir =
        deger(
            u"SELECT COUNT(*) FROM RDB$INDICES I WHERE I.RDB$SYSTEM_FLAG = 0 AND I.RDB$UNIQUE_FLAG = 0 AND NOT EXISTS "
            u"(SELECT 1 FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"_s)
            .toInt();
    EXPECT_GT(degistirilebilir, 300);

    calistir(u"EXECUTE PROCEDURE TUM_INDEKSLERI_KAPAT"_s);
    commit();
    EXPECT_EQ(deger(pasifler).toInt(), degistirilebilir);
    EXPECT_EQ(deger(u"SELECT RDB$INDEX_INACTIVE FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'USR_NOTLAR_SIRA'"_s).toInt(),
              1);
    EXPECT_EQ(
        deger(u"SELECT ID FROM GNL_MAKALE WHERE ID = :I"_s, {{u"I"_s, ekle(u"GNL_MAKALE"_s, {{u"ID"_s, 7}})}}).toInt(),
        7)
        << "the tables work without their indexes";

    calistir(u"EXECUTE PROCEDURE TUM_INDEKSLERI_AC"_s);
    commit();
    EXPECT_EQ(deger(pasifler).toInt(), 0);

    calistir(u"EXECUTE PROCEDURE INDEKSLERI_DUZELT"_s);
    commit();
    EXPECT_EQ(deger(pasifler).toInt(), 0);
}

TEST_F(SemaDavranisi, AllTriggersCanBeSwitchedOffAndOnAgain)
{
    Baglanti()->Calistir(u"CREATE TABLE USR_KONTROL (ID INTEGER, SIRA INTEGER CHECK (SIRA > 0))"_s, yazma());
    commit();
    const QString etkinler = u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                             u"COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"_s;
    EXPECT_GT(deger(etkinler).toInt(), 120);

    calistir(u"EXECUTE PROCEDURE TUM_TETIKLEYICILERI_KAPAT"_s);
    commit();
    EXPECT_EQ(deger(etkinler).toInt(), 0);
    calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (ID, HESAP_KODU) VALUES (1000, '100')"_s);
    EXPECT_TRUE(deger(u"SELECT HESAP_GUID FROM PEL_MUH_HESAP_PLANI WHERE ID = 1000"_s).isNull());
    EXPECT_ANY_THROW(calistir(u"INSERT INTO USR_KONTROL VALUES (1, 0)"_s)) << "checks stay";

    calistir(u"EXECUTE PROCEDURE TUM_TETIKLEYICILERI_AC"_s);
    commit();
    const int id = ekle(u"PEL_MUH_HESAP_PLANI"_s, {{u"HESAP_KODU"_s, u"100"_s}});
    EXPECT_GT(id, 0);
    EXPECT_FALSE(deger(u"SELECT HESAP_GUID FROM PEL_MUH_HESAP_PLANI WHERE ID = :I"_s, {{u"I"_s, id}}).isNull());
}

} // namespace

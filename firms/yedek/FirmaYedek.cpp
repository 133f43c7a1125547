#include "firms/yedek/FirmaYedek.h"

#include "common/GeciciKlasor.h"
#include "common/ProgramKlasorleri.h"
#include "database/BosVeritabani.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/IletiAktarimi.h"
#include "database/SorguCalistir.h"
#include "database/TabloAciklamalari.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "database/ZorunluYazma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFirmaYedek, "pelorin.firms", QtInfoMsg)

namespace {

const QString kBaslikTablosu = u"FIRMA_YEDEGI"_s;
const QString kTabloListesi = u"FIRMA_YEDEGI_TABLOLARI"_s;
// Tables with FIRMA_KODU and YIL that are not the firm's data of the year.
const QStringList kYilVerisiOlmayanlar{u"YON_KAYIT_GUNLUGU"_s};

// The engine's codes of a key already taken (isc_unique_key_violation, isc_no_dup).
constexpr qint64 kBenzersizAnahtarIhlali = 335544665;
constexpr qint64 kTekrarliAnahtar = 335544349;

// The rows of a table from which a copy into a fresh file builds its indexes after the rows rather than with them.
constexpr int kTopluSatir = 500;

const QString kYedekDegil = u"Seçilen dosya bir firma / yıl yedeği değil ya da bozuk."_s;
const QString kDegismedi = u"Firmanın kayıtları değiştirilmedi."_s;

// A run stopped by the user.
struct TIptal
{
};

struct TYedekHatasi
{
    QString Mesaj;
    QString Ayrinti;
};

// A file that is not a whole backup, and what gives it away.
TYedekHatasi bozuk(const QString &neden)
{
    return {kYedekDegil + u"\n"_s + neden, {}};
}

void canliBaglantiGerekir()
{
    const TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt || !vt->Connected())
        throw TYedekHatasi{u"Veritabanı bağlantısı açık değil."_s, {}};
}

TVeritabani *canliVeritabani()
{
    canliBaglantiGerekir();
    return VarsayilanVeriTasarimi->DefaultDatabase;
}

void ilerle(const TFirmaYedekIlerleme &ilerleme, const QString &metin, double konum)
{
    if (ilerleme && !ilerleme(metin, konum))
        throw TIptal{};
}

QVariant tekDeger(TVeritabani *vt, TTransaction *t, const QString &sql, const QVariantList &degerler = {})
{
    TSorgu s(vt, t);
    s.SetSQL(sql);
    for (int i = 0; i < degerler.size(); ++i)
        s.Params()[i].SetValue(degerler.at(i));
    s.ExecQuery();
    return s.Eof() ? QVariant() : s.Value(0);
}

// The columns of a table as the database holds them, in their order.
QStringList tabloAlanlari(TVeritabani *vt, TTransaction *t, const QString &tablo)
{
    TSorgu s(vt, t);
    s.SetSQL(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABLO "
             u"ORDER BY RDB$FIELD_POSITION"_s);
    s.ParamByName(u"TABLO"_s).SetValue(tablo);
    QStringList alanlar;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        alanlar << s.Value(0).toString();
    return alanlar;
}

QString secimMetni(const QString &tablo, const QStringList &alanlar)
{
    return u"SELECT %1 FROM %2 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL ORDER BY ID"_s.arg(alanlar.join(u", "_s),
                                                                                                tablo);
}

QString eklemeMetni(const QString &tablo, const QStringList &alanlar)
{
    QStringList yerler;
    for (int i = 0; i < alanlar.size(); ++i)
        yerler << u":P%1"_s.arg(i);
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, alanlar.join(u", "_s), yerler.join(u", "_s));
}

// Copies the rows of the firm's year of a table from one attachment to the other, value for value; the number
// copied.
qint64 satirlariAktar(TVeritabani *kaynak, TTransaction *okuma, TVeritabani *hedef, TTransaction *yazma,
                      const QString &tablo, const QStringList &alanlar, const QString &firmaKodu, int yil,
                      const std::function<void(qint64)> &her)
{
    TSorgu oku(kaynak, okuma);
    // CHAR values go back as they were read, blanks and all.
    oku.KarakterAlanlariKirp = false;
    oku.SetSQL(secimMetni(tablo, alanlar));
    oku.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    oku.ParamByName(u"YIL"_s).SetValue(yil);
    TSorgu yaz(hedef, yazma);
    yaz.SetSQL(eklemeMetni(tablo, alanlar));
    yaz.Prepare();
    qint64 adet = 0;
    for (oku.ExecQuery(); !oku.Eof(); oku.Next()) {
        QList<TParametre> &p = yaz.Params();
        for (int i = 0; i < p.size(); ++i)
            p[i].SetValue(oku.Value(i));
        yaz.ExecQuery();
        ++adet;
        if (her && adet % 500 == 0)
            her(adet);
    }
    return adet;
}

// A text as an SQL string literal.
QString dizgi(const QString &metin)
{
    QString m = metin;
    return u"'"_s + m.replace(u"'"_s, u"''"_s) + u"'"_s;
}

// Where the rows of a copy in the engine come from: another database, reached from inside the statement.
struct TDisKaynak
{
    QString Yol;
    QString Kullanici;
    QString Sifre;
    QString Rol;
};

TDisKaynak disKaynak(const TVeritabani &vt)
{
    return {vt.DatabaseName, vt.KullaniciAdi, vt.Sifre, vt.Rol};
}

// A statement of the firm's year in the other database, secim an SQL string with F and Y for its :F and :Y, run in
// the other database's transaction tied to the local one.
QString disIfade(const QString &secim, const TDisKaynak &kaynak)
{
    QString ifade = u"EXECUTE STATEMENT (%1) (F := :F, Y := :Y) ON EXTERNAL %2 AS USER %3"_s.arg(
        secim, dizgi(kaynak.Yol), dizgi(kaynak.Kullanici));
    if (!kaynak.Sifre.isEmpty())
        ifade += u" PASSWORD "_s + dizgi(kaynak.Sifre);
    if (!kaynak.Rol.isEmpty())
        ifade += u" ROLE "_s + dizgi(kaynak.Rol);
    return ifade + u" WITH COMMON TRANSACTION"_s;
}

// A block of the firm's year: F and Y, for its external statements, hold the firm's code and the year.
QString yilBlogu(const QString &donenler, const QString &bildirimler, const QString &govde, const QString &firmaKodu,
                 int yil)
{
    return u"EXECUTE BLOCK RETURNS (%1) AS\nDECLARE F VARCHAR(255) = %2;\nDECLARE Y INTEGER = %3;\n%4\nBEGIN\n%5END"_s
        .arg(donenler, dizgi(firmaKodu), QString::number(yil), bildirimler, govde);
}

// The one value each of these SELECTs of the firm's year (:F and :Y) gives in the other database, read in the
// transaction of it tied to yazma: the snapshot the copies of that transaction read, whoever writes meanwhile.
QStringList distanOku(TVeritabani *hedef, TTransaction *yazma, const TDisKaynak &kaynak, const QStringList &secimler,
                      const QString &firmaKodu, int yil)
{
    QStringList degerler;
    constexpr int kParca = 16; // statements per block, well inside the engine's bound on a statement's text
    for (qsizetype bas = 0; bas < secimler.size(); bas += kParca) {
        QString govde;
        for (const QString &secim : secimler.mid(bas, kParca))
            govde += u"  "_s + disIfade(dizgi(secim), kaynak) + u" INTO :D;\n  SUSPEND;\n"_s;
        TSorgu s(hedef, yazma);
        s.ParamCheck = false;
        s.SetSQL(yilBlogu(u"D VARCHAR(8000)"_s, {}, govde, firmaKodu, yil));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            degerler << s.Value(0).toString();
    }
    if (degerler.size() != secimler.size())
        throw TYedekHatasi{u"Canlı veritabanı okunamadı."_s, {}};
    return degerler;
}

// The loop of a block over these columns of the firm's year of a table in the other database, in ID order, each
// row into degiskenler.
QString yilDongusu(const QString &tablo, const QStringList &alanlar, const TDisKaynak &kaynak,
                   const QStringList &degiskenler)
{
    const QString secim =
        u"SELECT %1 FROM %2 WHERE FIRMA_KODU = :F AND YIL = :Y ORDER BY ID"_s.arg(alanlar.join(u", "_s), tablo);
    return u"  FOR "_s + disIfade(dizgi(secim), kaynak) + u"\n    INTO "_s + degiskenler.join(u", "_s) + u" DO\n"_s;
}

// Copies the rows of the firm's year of a table from the other database into hedef inside the engine, in one
// statement: no row crosses to the program, values (blobs, CHAR blanks) go as they are. The external statement
// runs in a transaction of the other database tied to yazma, so that every table of one run reads the same
// snapshot. With yerinde, a row whose ID the table holds for the same firm and year is updated to the copied
// values instead of inserted (see yerindeGuncellenir). The number copied.
qint64 motordaAktar(TVeritabani *hedef, TTransaction *yazma, const TDisKaynak &kaynak, const QString &tablo,
                    const QStringList &alanlar, const QString &firmaKodu, int yil, bool yerinde = false)
{
    QStringList bildirimler, degiskenler, atamalar;
    for (int i = 0; i < alanlar.size(); ++i) {
        bildirimler << u"DECLARE V%1 TYPE OF COLUMN %2.%3;"_s.arg(i).arg(tablo, alanlar.at(i));
        degiskenler << u":V%1"_s.arg(i);
        if (alanlar.at(i) != u"ID"_s)
            atamalar << u"%1 = :V%2"_s.arg(alanlar.at(i)).arg(i);
    }
    const QString ekleme =
        u"INSERT INTO %1 (%2) VALUES (%3);"_s.arg(tablo, alanlar.join(u", "_s), degiskenler.join(u", "_s));
    const QString satir = yerinde ? u"UPDATE %1 SET %2 WHERE ID = :V%3 AND FIRMA_KODU = :F AND YIL = :Y;\n"
                                    u"    IF (ROW_COUNT = 0) THEN\n      %4"_s.arg(tablo, atamalar.join(u", "_s))
                                        .arg(alanlar.indexOf(u"ID"_s))
                                        .arg(ekleme)
                                  : ekleme;
    TSorgu s(hedef, yazma);
    s.ParamCheck = false;
    s.SetSQL(yilBlogu(u"ADET BIGINT"_s, bildirimler.join(u"\n"_s),
                      u"  ADET = 0;\n"_s + yilDongusu(tablo, alanlar, kaynak, degiskenler) + u"  BEGIN\n    "_s +
                          satir + u"\n    ADET = ADET + 1;\n  END\n  SUSPEND;\n"_s,
                      firmaKodu, yil));
    s.ExecQuery();
    return s.Eof() ? 0 : s.Value(0).toLongLong();
}

// The copy of motordaAktar for a table of many rows into a fresh file, in two: the rows are read as there, in
// yazma's transaction of the other database, and written on a second attachment of the file, ikinci's, by another
// thread, so that reading and writing overlap. std::nullopt when a column is a blob (SatirlariIletiyleAktar
// cannot carry one): motordaAktar copies that table.
std::optional<qint64> ikiYoldanAktar(TTransaction *yazma, TTransaction *ikinci, const TDisKaynak &kaynak,
                                     const QString &tablo, const QStringList &alanlar, const QString &firmaKodu,
                                     int yil)
{
    QStringList donenler, degiskenler, sorular;
    for (int i = 0; i < alanlar.size(); ++i) {
        donenler << u"V%1 TYPE OF COLUMN %2.%3"_s.arg(i).arg(tablo, alanlar.at(i));
        degiskenler << u":V%1"_s.arg(i);
        sorular << u"?"_s;
    }
    const QString okuma =
        yilBlogu(donenler.join(u", "_s), {}, yilDongusu(tablo, alanlar, kaynak, degiskenler) + u"    SUSPEND;\n"_s,
                 firmaKodu, yil);
    return SatirlariIletiyleAktar(
        *yazma, okuma, *ikinci,
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, alanlar.join(u", "_s), sorular.join(u", "_s)));
}

// The statements that turn off the triggers of these tables of a fresh file and the indexes (those no constraint
// holds) of those of them named in indeksliler, and those that turn them on again, indexes rebuilt once.
struct TKapatma
{
    QStringList Kapat;
    QStringList TetikleyiciAc;
    QStringList IndeksAc;
};

TKapatma tetikleyiciVeIndeksler(TVeritabani *vt, TTransaction *t, const QStringList &tablolar,
                                const QStringList &indeksliler)
{
    TKapatma k;
    TSorgu s(vt, t);
    s.SetSQL(u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = :TABLO "
             u"AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"_s);
    TSorgu i(vt, t);
    i.SetSQL(u"SELECT TRIM(I.RDB$INDEX_NAME) FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :TABLO "
             u"AND COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
             u"AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"_s);
    for (const QString &tablo : tablolar) {
        s.ParamByName(u"TABLO"_s).SetValue(tablo);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            k.Kapat << u"ALTER TRIGGER %1 INACTIVE"_s.arg(s.Value(0).toString());
            k.TetikleyiciAc << u"ALTER TRIGGER %1 ACTIVE"_s.arg(s.Value(0).toString());
        }
        s.Close();
        if (!indeksliler.contains(tablo))
            continue;
        i.ParamByName(u"TABLO"_s).SetValue(tablo);
        for (i.ExecQuery(); !i.Eof(); i.Next()) {
            k.Kapat << u"ALTER INDEX %1 INACTIVE"_s.arg(i.Value(0).toString());
            k.IndeksAc << u"ALTER INDEX %1 ACTIVE"_s.arg(i.Value(0).toString());
        }
        i.Close();
    }
    return k;
}

// Each index build reads its whole table and sorts the keys; the engine runs a few of them side by side, each on
// an attachment of its own, in less time than one after another. Each index is built in its own transaction; the
// first error leaves once every build stopped.
void indeksleriKur(const TVeritabani &vt, const QStringList &komutlar)
{
    constexpr int kKurucu = 3;
    const int n = std::min<int>(kKurucu, komutlar.size());
    std::vector<std::unique_ptr<TVeritabani>> baglantilar;
    for (int k = 0; k < n; ++k) {
        baglantilar.push_back(std::make_unique<TVeritabani>());
        baglantilar.back()->BaglantiBilgileriniAl(vt);
        baglantilar.back()->Connect();
    }
    std::atomic<int> sira{0};
    // a future of std::async waits for its thread when it goes, an error or not
    std::vector<std::future<void>> kurucular;
    for (int k = 0; k < n; ++k)
        kurucular.push_back(std::async(std::launch::async, [&, k] {
            TVeritabani &b = *baglantilar[k];
            try {
                for (int i = sira++; i < komutlar.size(); i = sira++) {
                    TTransaction t(&b, {u"write"_s, u"wait"_s, u"concurrency"_s});
                    b.Calistir(komutlar.at(i), &t);
                    t.Commit();
                }
            } catch (...) {
                sira = int(komutlar.size());
                throw;
            }
        }));
    for (std::future<void> &k : kurucular)
        k.wait();
    for (auto &b : baglantilar)
        b->Disconnect();
    for (std::future<void> &k : kurucular)
        k.get();
}

// The columns of a table worth copying into a fresh file for the firm's year: a column no row of the year gives a
// value leaves the copy when the file's column has no default either, as it reads NULL all the same. Each column
// left out is a value less carried across and stored per row; many of the wide tables' are unused.
QStringList dolanAlanlar(TVeritabani *hedef, TTransaction *yazma, const TDisKaynak &kaynak, const QString &tablo,
                         const QStringList &alanlar, const QString &firmaKodu, int yil)
{
    TSorgu varsayilan(hedef, yazma);
    varsayilan.SetSQL(u"SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R "
                      u"JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TABLO "
                      u"AND (R.RDB$DEFAULT_VALUE IS NOT NULL OR F.RDB$DEFAULT_VALUE IS NOT NULL)"_s);
    varsayilan.ParamByName(u"TABLO"_s).SetValue(tablo);
    QSet<QString> kalir;
    for (varsayilan.ExecQuery(); !varsayilan.Eof(); varsayilan.Next())
        kalir << varsayilan.Value(0).toString();
    // one mark per column, read in the copy's own snapshot: a row written since another snapshot may fill one
    QStringList isaretler;
    for (const QString &alan : alanlar)
        isaretler << u"IIF(COUNT(%1) > 0, '1', '0')"_s.arg(alan);
    const QString dolu =
        distanOku(hedef, yazma, kaynak,
                  {u"SELECT %1 FROM %2 WHERE FIRMA_KODU = :F AND YIL = :Y"_s.arg(isaretler.join(u" || "_s), tablo)},
                  firmaKodu, yil)
            .constFirst();
    QStringList secilen;
    for (int i = 0; i < alanlar.size(); ++i)
        if (dolu.size() != alanlar.size() || dolu.at(i) != u'0' || kalir.contains(alanlar.at(i)))
            secilen << alanlar.at(i);
    return secilen;
}

QStringList alanAdlari(const TFirebirdTableCreator &tablo)
{
    QStringList adlar;
    for (const auto &alan : tablo.FieldDefs)
        adlar << alan->Name.toUpper();
    return adlar;
}

QString motorMetni(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The user's text of an engine error: its Turkish explanation when it has one, else the given text.
TYedekHatasi veritabaniHatasi(const TVeritabaniHatasi &e, const QString &mesaj)
{
    const QString kullanici = e.KullaniciMesaji();
    return {kullanici.isEmpty() ? mesaj : mesaj + u"\n"_s + kullanici, e.Mesaj()};
}

// A backup opened for reading: a copy of the file in a folder of its own, attached, its header read and checked.
// The user's file itself is never attached (an attachment writes to it).
struct TAcikYedek
{
    QTemporaryDir Klasor{GeciciKlasorSablonu()};
    TVeritabani Vt;
    TFirmaYedekBilgisi Bilgi;
};

void yedegiAc(const QString &dosya, TAcikYedek &y, const TFirmaYedekIlerleme &ilerleme)
{
    if (!QFileInfo(dosya).isFile())
        throw TYedekHatasi{u"Yedek dosyası bulunamadı: %1"_s.arg(QDir::toNativeSeparators(dosya)), {}};
    if (!y.Klasor.isValid())
        throw TYedekHatasi{u"Geçici klasör açılamadı."_s, y.Klasor.errorString()};
    const QString kopya = y.Klasor.filePath(u"YEDEK.FDB"_s);
    QFile::remove(kopya);
    if (!QFile::copy(dosya, kopya))
        throw TYedekHatasi{u"Yedek dosyası okunamadı: %1"_s.arg(QDir::toNativeSeparators(dosya)), {}};
    QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
    ilerle(ilerleme, u"Yedek dosyası denetleniyor.."_s, 0);

    canliBaglantiGerekir(); // its schema names the tables of a year
    // The file may come from anywhere: its triggers stay off, which the embedded engine grants SYSDBA whoever made
    // the file, and nothing of it is read, not even its header, before its code is known to be the program's own.
    y.Vt.DatabaseName = kopya;
    y.Vt.KullaniciAdi = u"SYSDBA"_s;
    y.Vt.TetikleyicilerKapali = true;
    try {
        y.Vt.Connect();
        if (const QString yabanci = YabanciKodBul(y.Vt, FirmaYedekSablonu()); !yabanci.isEmpty())
            throw TYedekHatasi{yabanci, {}};
        const QStringList tablolar = y.Vt.TabloAdlari();
        if (!tablolar.contains(kBaslikTablosu) || !tablolar.contains(kTabloListesi))
            throw bozuk(u"Yedeğin başlık tabloları yok."_s);
        TTransaction t(&y.Vt, {u"read"_s, u"nowait"_s, u"concurrency"_s});
        TFirmaYedekBilgisi &b = y.Bilgi;
        {
            TSorgu s(&y.Vt, &t);
            s.SetSQL(u"SELECT FIRMA_KODU, YIL, VERI_SURUMU, PROGRAM_SURUMU, TARIH FROM "_s + kBaslikTablosu);
            s.ExecQuery();
            if (s.Eof())
                throw bozuk(u"Yedeğin başlığı boş."_s);
            b.FirmaKodu = s.Value(0).toString();
            b.Yil = s.Value(1).toInt();
            b.VeriSurumu = s.Value(2).toInt();
            b.ProgramSurumu = s.Value(3).toString();
            b.Tarih = s.Value(4).toDateTime();
            if (s.Next())
                throw bozuk(u"Yedeğin başlığında birden çok satır var."_s);
        }
        {
            TSorgu s(&y.Vt, &t);
            s.SetSQL(u"SELECT TABLO_ADI, KAYIT_SAYISI FROM "_s + kTabloListesi + u" ORDER BY SIRA"_s);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                b.Tablolar.append({s.Value(0).toString(), s.Value(1).toLongLong()});
        }
        if (b.FirmaKodu.isEmpty() || b.Yil < 1900 || b.Tablolar.isEmpty())
            throw bozuk(u"Yedeğin başlığı eksik."_s);
        if (b.VeriSurumu > PELORIN_DATA_VERSION)
            throw TYedekHatasi{u"Bu yedek programın daha yeni bir sürümüyle alınmış (veri sürümü %1, programınki %2). "
                               u"Geri yüklemek için programı güncelleyin."_s.arg(b.VeriSurumu)
                                   .arg(PELORIN_DATA_VERSION),
                               {}};
        if (DBVersionOku(&y.Vt).Version != b.VeriSurumu)
            throw bozuk(u"Yedeğin veri sürümü başlığındakiyle aynı değil."_s);
        // A restore empties every table of the year and fills those the list names: one left out would lose its
        // rows. Only a backup of an older data version lacks a table that its own database lacks too (a later one).
        {
            QSet<QString> listede;
            for (const TFirmaYedekTablosu &tb : std::as_const(b.Tablolar))
                listede.insert(tb.TabloAdi);
            for (const QString &tablo : FirmaYiliTablolari(*VarsayilanVeriTasarimi))
                if (!listede.contains(tablo) && (b.VeriSurumu == PELORIN_DATA_VERSION || tablolar.contains(tablo)))
                    throw bozuk(u"Yedeğin tablo listesinde %1 tablosu yok; yedek eksik."_s.arg(tablo));
        }

        // Every table holds exactly the rows the header counts, and all of them of the header's firm and year.
        for (int i = 0; i < b.Tablolar.size(); ++i) {
            const TFirmaYedekTablosu &tb = b.Tablolar.at(i);
            ilerle(ilerleme, u"Yedek dosyası denetleniyor.. %1"_s.arg(TabloAciklamasi(tb.TabloAdi)),
                   100.0 * i / b.Tablolar.size());
            if (!tablolar.contains(tb.TabloAdi))
                throw bozuk(u"Yedekte %1 tablosu yok."_s.arg(tb.TabloAdi));
            TSorgu s(&y.Vt, &t);
            s.SetSQL(u"SELECT COUNT(*), COALESCE(SUM(IIF(FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL, 1, 0)), 0) FROM "_s +
                     tb.TabloAdi);
            s.ParamByName(u"FIRMA_KODU"_s).SetValue(b.FirmaKodu);
            s.ParamByName(u"YIL"_s).SetValue(b.Yil);
            s.ExecQuery();
            const qint64 toplam = s.Value(0).toLongLong();
            const qint64 firmanin = s.Value(1).toLongLong();
            if (toplam != tb.KayitSayisi)
                throw bozuk(
                    u"%1 tablosunda %2 kayıt olmalı, %3 kayıt var."_s.arg(tb.TabloAdi).arg(tb.KayitSayisi).arg(toplam));
            if (firmanin != toplam)
                throw bozuk(u"%1 tablosunda başka bir firmanın ya da yılın kayıtları var."_s.arg(tb.TabloAdi));
        }
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        throw TYedekHatasi{kYedekDegil, e.Mesaj()};
    }
}

TFirmaYedekSonucu hataSonucu(const TYedekHatasi &h)
{
    TFirmaYedekSonucu s;
    s.Hata = h.Mesaj;
    s.Ayrinti = h.Ayrinti;
    return s;
}

// Moves the generator of a table's ID past the highest ID, so that a new row never takes one of the restored.
void sayaciIlerlet(TVeritabani *vt, TTransaction *t, const QString &tablo)
{
    const QString sayac = tablo + u"_ID_AI"_s;
    if (tekDeger(vt, t, u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :AD"_s, {sayac}).toInt() == 0)
        return;
    const qint64 enBuyuk = tekDeger(vt, t, u"SELECT COALESCE(MAX(ID), 0) FROM "_s + tablo).toLongLong();
    const qint64 simdiki = tekDeger(vt, t, u"SELECT GEN_ID(%1, 0) FROM RDB$DATABASE"_s.arg(sayac)).toLongLong();
    if (enBuyuk > simdiki)
        tekDeger(vt, t, u"SELECT GEN_ID(%1, %2) FROM RDB$DATABASE"_s.arg(sayac).arg(enBuyuk - simdiki));
}

// Whether a table's rows of the year can be brought to the backup's in place: a row of the same ID, firm and year
// updated to the backup's values rather than deleted and inserted again. An update leaves the index entries of
// unchanged keys where they are, where an insert after a delete adds every one of them again beside the deleted
// row's. The end must be the same rows: ID is the table's only unique key, so that no other key can meet a row of
// the year not yet deleted, and every trigger of the table fires alike on insert and update (BEFORE or AFTER
// INSERT OR UPDATE) and does not tell them apart (no OLD, INSERTING or UPDATING in its code). The numbering trigger
// of the ID (an ID only where none is given) does nothing here: every copied row brings its ID.
bool yerindeGuncellenir(TVeritabani *vt, TTransaction *t, const QString &tablo)
{
    TSorgu s(vt, t);
    s.SetSQL(u"SELECT COUNT(DISTINCT I.RDB$INDEX_NAME), COUNT(DISTINCT IIF(I.RDB$SEGMENT_COUNT = 1 AND "
             u"TRIM(G.RDB$FIELD_NAME) = 'ID', I.RDB$INDEX_NAME, NULL)), "
             u"(SELECT COUNT(*) FROM RDB$TRIGGERS R WHERE R.RDB$RELATION_NAME = :TABLO AND "
             u"COALESCE(R.RDB$TRIGGER_INACTIVE, 0) = 0 AND R.RDB$TRIGGER_NAME <> :NUMARALAMA AND "
             u"(R.RDB$TRIGGER_TYPE NOT IN (17, 18) OR "
             u"R.RDB$TRIGGER_SOURCE CONTAINING 'OLD.' OR R.RDB$TRIGGER_SOURCE CONTAINING 'INSERTING' OR "
             u"R.RDB$TRIGGER_SOURCE CONTAINING 'UPDATING')) "
             u"FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS G ON G.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
             u"WHERE I.RDB$RELATION_NAME = :TABLO AND I.RDB$UNIQUE_FLAG = 1"_s);
    s.ParamByName(u"TABLO"_s).SetValue(tablo);
    s.ParamByName(u"NUMARALAMA"_s).SetValue(NumaralamaTetikleyicisiAdi(tablo, u"ID"_s));
    s.ExecQuery();
    return !s.Eof() && s.Value(0).toInt() == 1 && s.Value(1).toInt() == 1 && s.Value(2).toInt() == 0;
}

// Deletes a table's rows of the firm's year; with yazilmayanlar only those the transaction has not written.
void yilinSatirlariniSil(TVeritabani *vt, TTransaction *t, const QString &tablo, const QString &firmaKodu, int yil,
                         bool yazilmayanlar = false)
{
    TSorgu s(vt, t);
    s.SetSQL(u"DELETE FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL%2"_s.arg(
        tablo, yazilmayanlar ? u" AND RDB$RECORD_VERSION <> CURRENT_TRANSACTION"_s : QString()));
    s.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ExecQuery();
}

} // namespace

qint64 TFirmaYedekBilgisi::ToplamKayit() const
{
    qint64 n = 0;
    for (const TFirmaYedekTablosu &t : Tablolar)
        n += t.KayitSayisi;
    return n;
}

QStringList FirmaYiliTablolari(const TVeriTAsarimi &tasarim)
{
    QStringList tablolar = tasarim.AlaniIcerenTabloListesi({u"FIRMA_KODU"_s, u"YIL"_s});
    for (const QString &t : kYilVerisiOlmayanlar)
        tablolar.removeAll(t);
    return tablolar;
}

QString FirmaYedegiVarsayilanAdi(const QString &firmaKodu, int yil)
{
    QString kod = firmaKodu.trimmed();
    kod.replace(u'/', u'_').replace(u'\\', u'_');
    return u"%1_%2.FYD"_s.arg(kod).arg(yil);
}

QString FirmaYedekKlasoru()
{
    const QString klasor =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"Yedekler"_s);
    QDir().mkpath(klasor);
    return klasor;
}

QString FirmaYedekSablonu()
{
    // The same template a first start copies DATA.FDB from.
    const QString kurulan = QDir(ProgramVeriKlasoru()).filePath(u"BosVeritabani.FDB"_s);
    return QFileInfo::exists(kurulan) ? kurulan : QStringLiteral(PELORIN_BOS_VERITABANI);
}

TFirmaYedekSonucu FirmaYiliniYedekle(const QString &firmaKodu, int yil, const QString &dosya, const QString &sablon,
                                     const TFirmaYedekIlerleme &ilerleme)
{
    TFirmaYedekSonucu sonuc;
    if (firmaKodu.trimmed().isEmpty() || yil < 1900)
        return hataSonucu({u"Yedeklenecek firma ve yıl seçilmemiş."_s, {}});
    if (dosya.trimmed().isEmpty())
        return hataSonucu({u"Yedek dosyasının adı boş."_s, {}});
    const QString gecici = dosya + u".tmp"_s;
    bool geciciYazildi = false;
    try {
        TVeritabani *canli = canliVeritabani();
        TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
        // One snapshot of the live database: the tables agree with each other whatever others write meanwhile.
        TTransaction okuma(canli, {u"read"_s, u"nowait"_s, u"concurrency"_s});
        if (tekDeger(canli, &okuma,
                     u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL"_s,
                     {firmaKodu, yil})
                .toInt() == 0)
            throw TYedekHatasi{
                u"%1 firmasının %2 yılı firma listesinde yok; yedeklenecek bir şey bulunamadı."_s.arg(firmaKodu).arg(
                    yil),
                {}};
        ilerle(ilerleme, u"Yedek dosyası hazırlanıyor.."_s, 0);
        QFile::remove(gecici);
        QString neden;
        if (!BosVeritabaniKopyala(sablon, gecici, tasarim->XML(), PELORIN_DATA_VERSION, canli->KullaniciAdi,
                                  canli->Sifre, &neden))
            throw TYedekHatasi{u"Yedek dosyası hazırlanamadı: %1"_s.arg(QDir::toNativeSeparators(dosya)), neden};
        geciciYazildi = true;

        TVeritabani yedek;
        yedek.DatabaseName = gecici;
        yedek.KullaniciAdi = canli->KullaniciAdi;
        yedek.Sifre = canli->Sifre;
        // Nobody uses the file before it takes its name: it is written without waiting for the disk page by page,
        // and forced to it once at the end.
        ZorunluYazmaAyarla(gecici, canli->KullaniciAdi, canli->Sifre, false);
        yedek.Connect();
        {
            TTransaction ddl(&yedek, {u"write"_s, u"wait"_s, u"concurrency"_s});
            yedek.Calistir(u"CREATE TABLE %1 (FIRMA_KODU VARCHAR(32), YIL INTEGER, VERI_SURUMU INTEGER, "
                           u"PROGRAM_SURUMU VARCHAR(32), TARIH TIMESTAMP)"_s.arg(kBaslikTablosu),
                           &ddl);
            yedek.Calistir(
                u"CREATE TABLE %1 (SIRA INTEGER, TABLO_ADI VARCHAR(63), KAYIT_SAYISI BIGINT)"_s.arg(kTabloListesi),
                &ddl);
            ddl.Commit();
        }
        const QStringList tablolar = FirmaYiliTablolari(*tasarim);
        // Every read of the year goes through the live database's transaction tied to yazma, so all of them see
        // one snapshot. First how many rows each table has, up to kTopluSatir.
        TTransaction yazma(&yedek, {u"write"_s, u"wait"_s, u"concurrency"_s});
        const TDisKaynak kaynak = disKaynak(*canli);
        QStringList sayimlar;
        for (const QString &tablo : tablolar)
            sayimlar << u"SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS X FROM %2 WHERE FIRMA_KODU = :F AND YIL = :Y)"_s
                            .arg(kTopluSatir)
                            .arg(tablo);
        const QStringList adetler = distanOku(&yedek, &yazma, kaynak, sayimlar, firmaKodu, yil);
        QStringList dolular, buyukler;
        for (int i = 0; i < tablolar.size(); ++i) {
            const int adet = adetler.at(i).toInt();
            if (adet > 0)
                dolular << tablolar.at(i);
            if (adet >= kTopluSatir)
                buyukler << tablolar.at(i);
        }
        // The file is new and nobody else's: the triggers of the tables that take rows and the indexes of those of
        // many rows wait until every row is in, then those indexes are built once. The copied rows carry what the
        // triggers would have set. A table of a few rows keeps its indexes: building one again costs more than
        // keeping it.
        TKapatma kapatma;
        {
            TTransaction ddl(&yedek, {u"write"_s, u"wait"_s, u"concurrency"_s});
            kapatma = tetikleyiciVeIndeksler(&yedek, &ddl, dolular, buyukler);
            for (const QString &komut : std::as_const(kapatma.Kapat))
                yedek.Calistir(komut, &ddl);
            ddl.Commit();
        }

        // The tables of many rows are written on an attachment of their own while yazma's reads them.
        TVeritabani ikinciVt;
        ikinciVt.BaglantiBilgileriniAl(yedek);
        if (!buyukler.isEmpty())
            ikinciVt.Connect();
        TTransaction ikinci(&ikinciVt, {u"write"_s, u"wait"_s, u"concurrency"_s});

        QList<TFirmaYedekTablosu> sayilar;
        for (int i = 0; i < tablolar.size(); ++i) {
            const QString &tablo = tablolar.at(i);
            if (!dolular.contains(tablo)) {
                sayilar.append({tablo, 0});
                continue;
            }
            const double konum = 100.0 * i / tablolar.size();
            const QString metin = u"%1 yedekleniyor.."_s.arg(TabloAciklamasi(tablo));
            ilerle(ilerleme, metin, konum);
            QStringList alanlar = alanAdlari(*tasarim->TabloBul(tablo));
            std::optional<qint64> ikiYoldan;
            if (buyukler.contains(tablo)) {
                alanlar = dolanAlanlar(&yedek, &yazma, kaynak, tablo, alanlar, firmaKodu, yil);
                ikiYoldan = ikiYoldanAktar(&yazma, &ikinci, kaynak, tablo, alanlar, firmaKodu, yil);
            }
            const qint64 adet =
                ikiYoldan ? *ikiYoldan : motordaAktar(&yedek, &yazma, kaynak, tablo, alanlar, firmaKodu, yil);
            sayilar.append({tablo, adet});
            sonuc.KayitSayisi += adet;
        }
        okuma.Commit();

        ilerle(ilerleme, u"Yedek dosyası tamamlanıyor.."_s, 100);
        {
            TSorgu s(&yedek, &yazma);
            s.SetSQL(u"INSERT INTO %1 (FIRMA_KODU, YIL, VERI_SURUMU, PROGRAM_SURUMU, TARIH) VALUES (:FIRMA_KODU, "
                     u":YIL, :VERI_SURUMU, :PROGRAM_SURUMU, :TARIH)"_s.arg(kBaslikTablosu));
            s.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
            s.ParamByName(u"YIL"_s).SetValue(yil);
            s.ParamByName(u"VERI_SURUMU"_s).SetValue(int(PELORIN_DATA_VERSION));
            s.ParamByName(u"PROGRAM_SURUMU"_s).SetValue(QStringLiteral(PELORIN_VERSION));
            s.ParamByName(u"TARIH"_s).SetValue(QDateTime::currentDateTime());
            s.ExecQuery();
        }
        {
            TSorgu s(&yedek, &yazma);
            s.SetSQL(u"INSERT INTO %1 (SIRA, TABLO_ADI, KAYIT_SAYISI) VALUES (:SIRA, :TABLO_ADI, :KAYIT_SAYISI)"_s.arg(
                kTabloListesi));
            for (int i = 0; i < sayilar.size(); ++i) {
                s.ParamByName(u"SIRA"_s).SetValue(i + 1);
                s.ParamByName(u"TABLO_ADI"_s).SetValue(sayilar.at(i).TabloAdi);
                s.ParamByName(u"KAYIT_SAYISI"_s).SetValue(sayilar.at(i).KayitSayisi);
                s.ExecQuery();
            }
        }
        if (ikinci.Active())
            ikinci.Commit();
        yazma.Commit();
        ikinciVt.Disconnect();
        {
            TTransaction ddl(&yedek, {u"write"_s, u"wait"_s, u"concurrency"_s});
            for (const QString &komut : std::as_const(kapatma.TetikleyiciAc))
                yedek.Calistir(komut, &ddl);
            ddl.Commit();
        }
        indeksleriKur(yedek, kapatma.IndeksAc);
        yedek.Disconnect();
        ZorunluYazmaAyarla(gecici, canli->KullaniciAdi, canli->Sifre, true);
        {
            QFile f(gecici);
            if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0)
                throw TYedekHatasi{u"Yedek dosyası yazılamadı: %1"_s.arg(QDir::toNativeSeparators(dosya)),
                                   f.errorString()};
        }

        // Only a whole backup takes the name; one already there is replaced in the same step.
        std::error_code hata;
        std::filesystem::rename(QFile::encodeName(gecici).toStdString(), QFile::encodeName(dosya).toStdString(), hata);
        if (hata)
            throw TYedekHatasi{u"Yedek dosyası yazılamadı: %1"_s.arg(QDir::toNativeSeparators(dosya)),
                               QString::fromStdString(hata.message())};
        geciciYazildi = false;
        sonuc.Tamam = true;
        qCInfo(lcFirmaYedek) << "backup of" << firmaKodu << yil << "written:" << sonuc.KayitSayisi << "rows";
    } catch (const TIptal &) {
        sonuc = hataSonucu({u"Yedekleme iptal edildi; yedek dosyası yazılmadı."_s, {}});
    } catch (const TYedekHatasi &h) {
        sonuc = hataSonucu(h);
    } catch (const TVeritabaniHatasi &e) {
        sonuc = hataSonucu(veritabaniHatasi(e, u"Firma yedeklenemedi."_s));
    } catch (const std::exception &e) {
        sonuc = hataSonucu({u"Firma yedeklenemedi."_s, motorMetni(e)});
    }
    if (geciciYazildi)
        QFile::remove(gecici);
    return sonuc;
}

TFirmaYedekSonucu FirmaYedeginiOku(const QString &dosya, TFirmaYedekBilgisi *bilgi)
{
    TFirmaYedekSonucu sonuc;
    try {
        TAcikYedek y;
        yedegiAc(dosya, y, {});
        y.Vt.Disconnect();
        if (bilgi)
            *bilgi = y.Bilgi;
        sonuc.KayitSayisi = y.Bilgi.ToplamKayit();
        sonuc.Tamam = true;
    } catch (const TIptal &) {
    } catch (const TYedekHatasi &h) {
        sonuc = hataSonucu(h);
    } catch (const std::exception &e) {
        sonuc = hataSonucu({kYedekDegil, motorMetni(e)});
    }
    return sonuc;
}

TFirmaYedekSonucu FirmaYiliniGeriYukle(const QString &dosya, const QString &firmaKodu, int yil,
                                       const TFirmaYedekIlerleme &ilerleme)
{
    TFirmaYedekSonucu sonuc;
    if (firmaKodu.trimmed().isEmpty() || yil < 1900)
        return hataSonucu({u"Geri yüklenecek firma ve yıl seçilmemiş."_s, {}});
    try {
        TAcikYedek y;
        yedegiAc(dosya, y, ilerleme);
        const TFirmaYedekBilgisi &b = y.Bilgi;
        if (b.FirmaKodu != firmaKodu || b.Yil != yil)
            throw TYedekHatasi{u"Bu yedek %1 firmasının %2 yılına ait; %3 firmasının %4 yılına geri yüklenemez. "
                               u"Başka bir firmanın yedeği geri yüklenmez."_s.arg(b.FirmaKodu)
                                   .arg(b.Yil)
                                   .arg(firmaKodu)
                                   .arg(yil),
                               {}};

        TVeritabani *canli = canliVeritabani();
        TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
        const QStringList tablolar = FirmaYiliTablolari(*tasarim);
        QHash<QString, qint64> beklenen;
        for (const TFirmaYedekTablosu &t : b.Tablolar)
            beklenen.insert(t.TabloAdi, t.KayitSayisi);

        TTransaction okuma(&y.Vt, {u"read"_s, u"nowait"_s, u"concurrency"_s});
        // A database file of this machine takes the rows inside the engine, on an attachment of the restore's
        // own (its link to the backup closes with it); one on a server, which cannot open the backup's copy
        // here, takes them row by row.
        const bool motorda = QFileInfo::exists(canli->DatabaseName);
        TVeritabani kendi;
        TVeritabani *hedef = canli;
        if (motorda) {
            kendi.BaglantiBilgileriniAl(*canli);
            kendi.Connect();
            hedef = &kendi;
        }
        const TDisKaynak kaynak{y.Vt.DatabaseName, y.Vt.KullaniciAdi, y.Vt.Sifre, {}};
        // The whole year is replaced in this one transaction: it lands whole or not at all.
        TTransaction yazma(hedef, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
        try {
            // What each table takes from the backup: an older backup brings the columns both versions have, the
            // others keep their defaults.
            QHash<QString, QStringList> alanlari;
            QSet<QString> yerinde;
            for (const QString &tablo : tablolar) {
                if (!beklenen.contains(tablo))
                    continue;
                const QStringList l = tabloAlanlari(&y.Vt, &okuma, tablo);
                const QSet<QString> yedektekiler(l.cbegin(), l.cend());
                const QStringList tasarimda = alanAdlari(*tasarim->TabloBul(tablo));
                QStringList alanlar;
                for (const QString &alan : tasarimda)
                    if (yedektekiler.contains(alan))
                        alanlar << alan;
                if (motorda && alanlar.size() == tasarimda.size() && yerindeGuncellenir(hedef, &yazma, tablo))
                    yerinde << tablo;
                alanlari.insert(tablo, alanlar);
            }
            for (int i = 0; i < tablolar.size(); ++i) {
                const QString &tablo = tablolar.at(i);
                if (yerinde.contains(tablo))
                    continue;
                ilerle(ilerleme, u"%1 siliniyor.."_s.arg(TabloAciklamasi(tablo)), 10.0 * i / tablolar.size());
                yilinSatirlariniSil(hedef, &yazma, tablo, firmaKodu, yil);
            }
            for (int i = 0; i < tablolar.size(); ++i) {
                const QString &tablo = tablolar.at(i);
                if (!beklenen.contains(tablo))
                    continue;
                const double konum = 10.0 + 90.0 * i / tablolar.size();
                const QString metin = u"%1 geri yükleniyor.."_s.arg(TabloAciklamasi(tablo));
                ilerle(ilerleme, metin, konum);
                const QStringList &alanlar = alanlari[tablo];
                const bool guncelle = yerinde.contains(tablo);
                const qint64 adet = motorda
                                        ? motordaAktar(hedef, &yazma, kaynak, tablo, alanlar, firmaKodu, yil, guncelle)
                                        : satirlariAktar(&y.Vt, &okuma, canli, &yazma, tablo, alanlar, firmaKodu, yil,
                                                         [&](qint64) { ilerle(ilerleme, metin, konum); });
                if (adet != beklenen.value(tablo))
                    throw bozuk(u"%1 tablosundan %2 kayıt okundu, %3 olmalıydı."_s.arg(tablo).arg(adet).arg(
                        beklenen.value(tablo)));
                // The rows of the year the backup does not hold are the ones this transaction did not write. They
                // go before the next table, whose triggers may read this one.
                if (guncelle)
                    yilinSatirlariniSil(hedef, &yazma, tablo, firmaKodu, yil, true);
                sayaciIlerlet(hedef, &yazma, tablo);
                sonuc.KayitSayisi += adet;
            }
            ilerle(ilerleme, u"Geri yükleme tamamlanıyor.."_s, 100);
            yazma.Commit();
        } catch (...) {
            if (yazma.Active())
                yazma.SessizGeriAl();
            throw;
        }
        if (motorda)
            kendi.Disconnect();
        okuma.Commit();
        y.Vt.Disconnect();
        sonuc.Tamam = true;
        qCInfo(lcFirmaYedek) << "backup of" << firmaKodu << yil << "restored:" << sonuc.KayitSayisi << "rows";
    } catch (const TIptal &) {
        return hataSonucu({u"Geri yükleme iptal edildi. "_s + kDegismedi, {}});
    } catch (const TYedekHatasi &h) {
        return hataSonucu({h.Mesaj + u"\n"_s + kDegismedi, h.Ayrinti});
    } catch (const TVeritabaniHatasi &e) {
        // The IDs are kept so that references stay: a backup of another database may meet them taken.
        if (e.GdsIcerir(kBenzersizAnahtarIhlali) || e.GdsIcerir(kTekrarliAnahtar))
            return hataSonucu({u"Yedekteki kayıtların numaraları bu veritabanında başka kayıtlarda kullanılıyor; "
                               u"yedek başka bir veritabanından alınmış olabilir. "_s +
                                   kDegismedi,
                               e.Mesaj()});
        return hataSonucu(veritabaniHatasi(e, u"Yedek geri yüklenemedi. "_s + kDegismedi));
    } catch (const std::exception &e) {
        return hataSonucu({u"Yedek geri yüklenemedi. "_s + kDegismedi, motorMetni(e)});
    }

    // The optimiser's numbers of the indexes, on an attachment of its own: the shared update transaction may
    // hold a screen's pending work, which this must neither commit nor roll back.
    try {
        TVeritabani *canli = canliVeritabani();
        TVeritabani vt;
        vt.BaglantiBilgileriniAl(*canli);
        vt.Connect();
        IndeksIstatistikleriniYenile(vt);
        vt.Disconnect();
    } catch (const std::exception &e) {
        qCWarning(lcFirmaYedek) << "index statistics not refreshed after a restore:" << e.what();
    } catch (const TYedekHatasi &) {
    }
    return sonuc;
}

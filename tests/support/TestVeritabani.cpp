#include "tests/support/TestVeritabani.h"

#include "database/BosVeritabani.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

QString TestSunucusu()
{
    return qEnvironmentVariable("PELORIN_TEST_SUNUCUSU").trimmed();
}

QString TestSunucuParolasi()
{
    return qEnvironmentVariable("PELORIN_TEST_SUNUCU_PAROLASI");
}

QString TestBaglantiAdi(const QString &yol)
{
    const QString sunucu = TestSunucusu();
    return sunucu.isEmpty() ? yol : sunucu + ':' + yol;
}

namespace {
// The server runs as a user of its own: in server mode a test folder is open to it, and so are the files the
// tests copy there.
bool SunucuyaAc(const QString &yol, bool klasor)
{
    if (TestSunucusu().isEmpty())
        return true;
    QFileDevice::Permissions izin = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                    QFile::ReadOther | QFile::WriteOther;
    if (klasor)
        izin |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return QFile::setPermissions(yol, izin);
}

QTemporaryDir &sablonKlasoru()
{
    static QTemporaryDir k;
    static const bool acik = SunucuyaAc(k.path(), true);
    (void)acik;
    return k;
}
} // namespace

QString VeritabaniTesti::BosVeritabaniSablonu()
{
    static QString yol;
    if (yol.isEmpty()) {
        const QString y = sablonKlasoru().path() + "/BOS.FDB";
        TVeritabani::VeritabaniOlustur(TestBaglantiAdi(y), "SYSDBA", TestSunucuParolasi(), 4096, "WIN1254", 3);
        yol = y;
    }
    return yol;
}

void VeritabaniTesti::SetUp()
{
    fKlasor = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(fKlasor->isValid());
    SunucuyaAc(fKlasor->path(), true);
    const QString sablon = Sablon();
    ASSERT_FALSE(sablon.isEmpty()) << "the template database could not be made";
    ASSERT_TRUE(QFile::copy(sablon, VeritabaniYolu()));
    QFile::setPermissions(VeritabaniYolu(), QFile::ReadOwner | QFile::WriteOwner);
    SunucuyaAc(VeritabaniYolu(), false);
}

void VeritabaniTesti::TearDown()
{
    fBaglanti.reset();
    fKlasor.reset();
}

std::unique_ptr<TVeritabani> VeritabaniTesti::YeniBaglanti()
{
    auto v = std::make_unique<TVeritabani>();
    v->DatabaseName = BaglantiAdi();
    v->Sifre = TestSunucuParolasi();
    v->Connect();
    return v;
}

TVeritabani *VeritabaniTesti::Baglanti()
{
    if (!fBaglanti)
        fBaglanti = YeniBaglanti();
    return fBaglanti.get();
}

QStringList ProgramSemasi()
{
    static const QStringList satirlar = SemaDosyasi(":/veritasarimi/VeriTasarimi.xml");
    return satirlar;
}

namespace {
struct TSablon
{
    QString Yol;
    QStringList Hatalar;
};

// One template per document and version, made on first use.
const TSablon &semaSablonu(const QStringList &satirlar, int surum)
{
    static QMap<QByteArray, TSablon> sablonlar;
    const QByteArray anahtar =
        QCryptographicHash::hash((satirlar.join('\n') + QString::number(surum)).toUtf8(), QCryptographicHash::Md5);
    auto i = sablonlar.find(anahtar);
    if (i != sablonlar.end())
        return *i;
    TSablon s;
    const QString y = sablonKlasoru().path() + QString("/SEMA%1.FDB").arg(sablonlar.size());
#ifdef PELORIN_BOS_VERITABANI
    // The program's schema at its version: the build's empty database is that file already.
    if (surum == PELORIN_DATA_VERSION && satirlar == ProgramSemasi() &&
        BosVeritabaniKopyala(PELORIN_BOS_VERITABANI, y, satirlar, surum, "SYSDBA", QString(), nullptr)) {
        s.Yol = y;
        return *sablonlar.insert(anahtar, s);
    }
#endif
    TVeriTAsarimi tasarim;
    bool tamam = false;
    try {
        tasarim.SetXML(satirlar);
        tamam = CreateDataBase(tasarim.Tablolar, TestBaglantiAdi(y), false, surum, false, false, false, "SYSDBA",
                               TestSunucuParolasi());
    } catch (const std::exception &e) {
        tasarim.Tablolar.VeritabaniBaglantiHatalari << QString::fromUtf8(e.what());
    }
    s.Hatalar = tasarim.Tablolar.VeritabaniBaglantiHatalari;
    if (tamam)
        s.Yol = y;
    return *sablonlar.insert(anahtar, s);
}
} // namespace

QStringList SemaDosyasi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
}

QString SemaliVeritabaniTesti::Sablon() const
{
    return semaSablonu(SemaSatirlari(), SemaSurumu()).Yol;
}

QStringList SemaliVeritabaniTesti::SablonHatalari() const
{
    return semaSablonu(SemaSatirlari(), SemaSurumu()).Hatalar;
}

void SemaliVeritabaniTesti::SetUp()
{
    if (Sablon().isEmpty())
        FAIL() << "the test database could not be created:\n" << SablonHatalari().join('\n').toStdString();
    VeritabaniTesti::SetUp();
    if (HasFatalFailure())
        return;
    fTasarim = std::make_unique<TVeriTAsarimi>();
    fTasarim->SetXML(SemaSatirlari());
    fTasarim->DefaultDatabase = Baglanti();
    VarsayilanVeriTasarimi = fTasarim.get();
    SQLThreadSayaci = 0;
    AktifKullanici.Temizle();
    Firma.Temizle();
}

void SemaliVeritabaniTesti::FirmaSec(const QString &kod, int yil, const QDate &donem1, const QDate &donem2)
{
    Firma.Temizle();
    Firma.GercekKod = kod;
    Firma.Yil = yil;
    Firma.Donem1 = donem1;
    Firma.Donem2 = donem2;
}

void SemaliVeritabaniTesti::TearDown()
{
    if (VarsayilanVeriTasarimi == fTasarim.get())
        VarsayilanVeriTasarimi = nullptr;
    fTasarim.reset();
    AktifKullanici.Temizle();
    Firma.Temizle();
    SQLThreadSayaci = 0;
    VeritabaniTesti::TearDown();
}

void SemaliVeritabaniTesti::Calistir(const QString &sql)
{
    TVeritabani *v = Baglanti();
    v->Calistir(sql, v->DefaultUpdateTransaction());
    v->DefaultUpdateTransaction()->CommitRetaining();
}

QList<QVector<QVariant>> SemaliVeritabaniTesti::Satirlar(const QString &sql, bool ayriBaglanti)
{
    std::unique_ptr<TVeritabani> ayri;
    TVeritabani *v = Baglanti();
    if (ayriBaglanti) {
        ayri = YeniBaglanti();
        v = ayri.get();
    }
    QList<QVector<QVariant>> sonuc;
    TSorgu s(v, v->DefaultTransaction());
    s.SetSQL(sql);
    s.ExecQuery();
    for (; !s.Eof(); s.Next())
        sonuc << s.Satir();
    return sonuc;
}

QVariant SemaliVeritabaniTesti::Tek(const QString &sql, bool ayriBaglanti)
{
    const auto satirlar = Satirlar(sql, ayriBaglanti);
    return satirlar.isEmpty() ? QVariant() : satirlar.first().value(0);
}

MesajKaydedici::MesajKaydedici(int cevap) : fCevap(cevap)
{
    VeritabaniServisleri().VeritabaniMesajKancasi = [this](const TVtMesaj &m) {
        Mesajlar << m;
        return fCevap;
    };
}

MesajKaydedici::~MesajKaydedici()
{
    VeritabaniServisleri().VeritabaniMesajKancasi = nullptr;
}

QStringList MesajKaydedici::Metinler() const
{
    QStringList l;
    for (const TVtMesaj &m : Mesajlar)
        l << m.Metin;
    return l;
}

QVariant DosyadanTek(const QString &veritabani, const QString &sql)
{
    TVeritabani v;
    v.DatabaseName = veritabani;
    v.KullaniciAdi = "SYSDBA";
    v.Sifre = TestSunucuParolasi();
    v.Connect();
    TSorgu s(&v, v.DefaultTransaction());
    s.SetSQL(sql);
    s.ExecQuery();
    return s.Eof() ? QVariant() : s.Value(0);
}

bool YalnizSahibininMi(const QString &dosya)
{
    const QFileInfo f(dosya);
    const auto haklar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return f.isFile() && (f.permissions() & haklar) == (QFile::ReadOwner | QFile::WriteOwner);
}

void KlasorKopyala(const QString &kaynak, const QString &hedef)
{
    QDir().mkpath(hedef);
    for (const QFileInfo &f : QDir(kaynak).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString yeni = QDir(hedef).filePath(f.fileName());
        if (f.isDir())
            KlasorKopyala(f.filePath(), yeni);
        else
            QFile::copy(f.filePath(), yeni);
    }
}

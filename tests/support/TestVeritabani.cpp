#include "tests/support/TestVeritabani.h"

#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"

#include <QDir>
#include <QFile>

namespace {
QTemporaryDir &sablonKlasoru()
{
    static QTemporaryDir k;
    return k;
}

QStringList &tamSablonHatalari()
{
    static QStringList h;
    return h;
}
} // namespace

QString VeritabaniTesti::BosVeritabaniSablonu()
{
    static QString yol;
    if (yol.isEmpty()) {
        const QString y = sablonKlasoru().path() + "/BOS.FDB";
        TVeritabani::VeritabaniOlustur(y, "SYSDBA", QString(), 4096, "WIN1254", 3);
        yol = y;
    }
    return yol;
}

void VeritabaniTesti::SetUp()
{
    fKlasor = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(fKlasor->isValid());
    const QString sablon = Sablon();
    ASSERT_FALSE(sablon.isEmpty()) << "the template database could not be made";
    ASSERT_TRUE(QFile::copy(sablon, VeritabaniYolu()));
    QFile::setPermissions(VeritabaniYolu(), QFile::ReadOwner | QFile::WriteOwner);
}

void VeritabaniTesti::TearDown()
{
    fBaglanti.reset();
    fKlasor.reset();
}

std::unique_ptr<TVeritabani> VeritabaniTesti::YeniBaglanti()
{
    auto v = std::make_unique<TVeritabani>();
    v->DatabaseName = VeritabaniYolu();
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
    static const QStringList satirlar = [] {
        QFile f(":/veritasarimi/VeriTasarimi.xml");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
    }();
    return satirlar;
}

QStringList TamVeritabaniTesti::TamSablonHatalari()
{
    return tamSablonHatalari();
}

QString TamVeritabaniTesti::TamVeritabaniSablonu()
{
    static const QString yol = [] {
        const QString y = sablonKlasoru().path() + "/TAM.FDB";
        TVeriTAsarimi tasarim;
        bool tamam = false;
        try {
            tasarim.SetXML(ProgramSemasi());
            tamam = CreateDataBase(tasarim.Tablolar, y, false, PELORIN_DATA_VERSION, false, false, false, "SYSDBA",
                                   QString());
        } catch (const std::exception &e) {
            tasarim.Tablolar.VeritabaniBaglantiHatalari << QString::fromUtf8(e.what());
        }
        tamSablonHatalari() = tasarim.Tablolar.VeritabaniBaglantiHatalari;
        return tamam ? y : QString();
    }();
    return yol;
}

void TamVeritabaniTesti::SetUp()
{
    if (TamVeritabaniSablonu().isEmpty())
        FAIL() << "the full-schema database could not be created:\n" << TamSablonHatalari().join('\n').toStdString();
    VeritabaniTesti::SetUp();
    if (HasFatalFailure())
        return;
    fTasarim = std::make_unique<TVeriTAsarimi>();
    fTasarim->SetXML(ProgramSemasi());
    fTasarim->DefaultDatabase = Baglanti();
    VarsayilanVeriTasarimi = fTasarim.get();
}

void TamVeritabaniTesti::TearDown()
{
    if (VarsayilanVeriTasarimi == fTasarim.get())
        VarsayilanVeriTasarimi = nullptr;
    fTasarim.reset();
    VeritabaniTesti::TearDown();
}

MesajKaydedici::MesajKaydedici(int cevap) : fCevap(cevap)
{
    VeritabaniMesajKancasiAta([this](const TVtMesaj &m) {
        Mesajlar << m;
        return fCevap;
    });
}

MesajKaydedici::~MesajKaydedici()
{
    VeritabaniMesajKancasiAta(nullptr);
}

QStringList MesajKaydedici::Metinler() const
{
    QStringList l;
    for (const TVtMesaj &m : Mesajlar)
        l << m.Metin;
    return l;
}

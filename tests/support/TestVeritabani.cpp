#include "tests/support/TestVeritabani.h"

#include "database/FbVeritabani.h"

#include <QDir>
#include <QFile>

namespace {
QTemporaryDir &sablonKlasoru()
{
    static QTemporaryDir k;
    return k;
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
    ASSERT_TRUE(QFile::copy(BosVeritabaniSablonu(), VeritabaniYolu()));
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

#include "authority/NoterSoap.h"
#include "database/Ayarlar.h"
#include "database/FbVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QEventLoop>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

struct TCevap
{
    int Durum = 0;
    QByteArray Govde;
};

TCevap iste(QNetworkAccessManager &ag, const QByteArray &yontem, const QUrl &adres, const QByteArray &govde,
            const QList<QPair<QByteArray, QByteArray>> &basliklar)
{
    QNetworkRequest istek(adres);
    for (const auto &[ad, deger] : basliklar)
        istek.setRawHeader(ad, deger);
    QNetworkReply *yanit = ag.sendCustomRequest(istek, yontem, govde);
    QEventLoop dongu;
    QObject::connect(yanit, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    if (!yanit->isFinished())
        dongu.exec();
    TCevap c{yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), yanit->readAll()};
    yanit->deleteLater();
    return c;
}

// The program's output up to its "HAZIR" line (read whole, untrimmed): the settings it printed, by key.
QMap<QString, QString> hazirOlanaKadarOku(QProcess &program, QStringList &satirlar)
{
    QMap<QString, QString> ayarlar;
    while (true) {
        while (!program.canReadLine())
            if (!program.waitForReadyRead(-1))
                return ayarlar;
        QString satir = QString::fromUtf8(program.readLine());
        satir.chop(1);
        satirlar << satir;
        if (satir == u"HAZIR"_s)
            return ayarlar;
        const QStringList p = satir.split(u'\t');
        if (p.size() == 3 && p[0] == u"AYAR"_s)
            ayarlar.insert(p[1], p[2]);
    }
}

// The lines from "EXECUTE BLOCK" to its "END", as one statement.
QString blok(const QStringList &satirlar)
{
    const qsizetype bas = satirlar.indexOf(u"EXECUTE BLOCK AS BEGIN"_s);
    const qsizetype son = satirlar.indexOf(u"END"_s, bas);
    if (bas < 0 || son < 0)
        return {};
    return satirlar.mid(bas, son - bas + 1).join(u'\n');
}

class DenemeSunuculari : public TamVeritabaniTesti
{
};

TEST_F(DenemeSunuculari, HerSunucuYerelAdrestenCevapVeriyorVeDuzgunDuruyor)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(PELORIN_DENEME_SUNUCULARI), {});
    ASSERT_TRUE(program.waitForStarted(-1));
    QStringList satirlar;
    const QMap<QString, QString> ayarlar = hazirOlanaKadarOku(program, satirlar);
    ASSERT_EQ(satirlar.value(satirlar.size() - 1), u"HAZIR"_s)
        << satirlar.join(u'\n').toStdString() << program.readAllStandardError().toStdString();

    // Every address is on the loopback, and the printed block, run on a database of the program, gives the program
    // these very settings.
    const QString komut = blok(satirlar);
    ASSERT_FALSE(komut.isEmpty()) << satirlar.join(u'\n').toStdString();
    Calistir(komut);
    for (const QString &anahtar :
         {u"ayrGibSunucuAdresi"_s, u"ayrDbsSunucuAdresi"_s, u"ayrENoterSunucuAdresi"_s, u"ayrEBeyannameSunucuAdresi"_s,
          u"ayrInternetVergiDairesiAdresi"_s, u"ayrInteraktifVergiDairesiAdresi"_s, u"ayrEBildirgeAdresi"_s,
          u"ayrSgkUygulamalariAdresi"_s, u"ayrUrunSitesiAdresi"_s}) {
        SCOPED_TRACE(anahtar.toStdString());
        const QUrl adres(ayarlar.value(anahtar));
        EXPECT_EQ(adres.scheme(), u"http"_s);
        EXPECT_EQ(adres.host(), u"127.0.0.1"_s);
        EXPECT_GT(adres.port(), 0);
        EXPECT_EQ(AyarOku(atGenel, anahtar).toString(), ayarlar.value(anahtar));
    }
    EXPECT_EQ(AyarOku(atGenel, u"ayrENoterKimlikIsimAlani"_s).toString(), u"http://kimlik.test/"_s);

    const QString kimlikYolu = NoterServisYolu(nsKimlik);
    struct TDurum
    {
        QString Anahtar;
        QByteArray Yontem;
        QString Yol;
        QByteArray Govde;
        QList<QPair<QByteArray, QByteArray>> Basliklar;
        QByteArray Beklenen;
    };
    const TDurum durumlar[] = {
        {u"ayrGibSunucuAdresi"_s, "GET", u"/captcha/jcaptcha?imageID=1"_s, {}, {}, "\x89PNG"},
        {u"ayrDbsSunucuAdresi"_s, "POST", u"/rs/auth/login"_s, "{}", {{"Content-Type", "application/json"}}, "{"},
        {u"ayrENoterSunucuAdresi"_s,
         "POST",
         kimlikYolu,
         "<x/>",
         {{"Content-Type", "text/xml"}, {"SOAPAction", "\"http://kimlik.test/DisKullaniciKimlikDogrula2\""}},
         "700123"},
        {u"ayrEBeyannameSunucuAdresi"_s, "GET", u"/"_s, {}, {}, "<html"},
        {u"ayrUrunSitesiAdresi"_s, "GET", u"/"_s, {}, {}, "Kordivan"},
    };
    QNetworkAccessManager ag;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Anahtar.toStdString());
        const TCevap c = iste(ag, d.Yontem, QUrl(ayarlar.value(d.Anahtar) + d.Yol), d.Govde, d.Basliklar);
        EXPECT_EQ(c.Durum, 200);
        EXPECT_TRUE(c.Govde.contains(d.Beklenen)) << c.Govde.left(200).toStdString();
    }

    // Ctrl+C's signal stops every host and ends the program normally.
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGINT), 0);
    ASSERT_TRUE(program.waitForFinished(-1));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("DURDURULDU"));
    const TCevap kapali = iste(ag, "GET", QUrl(ayarlar.value(u"ayrUrunSitesiAdresi"_s) + u"/"_s), {}, {});
    EXPECT_EQ(kapali.Durum, 0);
}

} // namespace

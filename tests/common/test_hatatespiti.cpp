#include "common/HataTespiti.h"

#include "common/Currency.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

struct TYakalanan
{
    QtMsgType tip;
    QString metin;
};

std::vector<TYakalanan> &Yakalananlar()
{
    static std::vector<TYakalanan> liste;
    return liste;
}

void Yakala(QtMsgType tip, const QMessageLogContext &baglam, const QString &metin)
{
    if (baglam.category && QByteArray(baglam.category) == "pelorin.trace")
        Yakalananlar().push_back({tip, metin});
}

// Catches what reaches the trace category; the rules given are in force for the test and reset after it.
class IzYakalayici
{
public:
    explicit IzYakalayici(const QString &kurallar)
    {
        Yakalananlar().clear();
        QLoggingCategory::setFilterRules(kurallar);
        fOnceki = qInstallMessageHandler(Yakala);
    }
    ~IzYakalayici()
    {
        qInstallMessageHandler(fOnceki);
        QLoggingCategory::setFilterRules(QString());
    }

private:
    QtMessageHandler fOnceki;
};

using TCagri = std::function<void(TLog &)>;

} // namespace

// Code written against the facade runs without any sink: by default nothing is written and the state queries
// give their fixed answers.
TEST(HataTespiti, SilentByDefault)
{
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        GTEST_SKIP() << "logging rules come from the environment";
    IzYakalayici yakalayici{QString()};
    TLog &log = HataTespitiLog();
    QObject nesne;
    log.Send(hisNormal, QStringLiteral("mesaj"));
    log.Send(hisCokDetayli, QStringLiteral("nesne"), &nesne);
    log.SendError(hisNormal, QStringLiteral("hata"));
    log.SendWarning(hisNormal, QStringLiteral("uyarı"));
    log.EnterMethod(hisDetayli, QStringLiteral("Yontem"));
    log.ExitMethod(hisDetayli, QStringLiteral("Yontem"), QVariant(5));
    log.Assert(false, QStringLiteral("olmadı"));
    log.AddCheckPoint(hisNormal);
    log.ConnectUsingTcp(QStringLiteral("127.0.0.1"), 4444);
    log.Clear();
    EXPECT_TRUE(Yakalananlar().empty());

    EXPECT_FALSE(log.Installed());
    EXPECT_EQ(log.CheckPointCounter(), 0);
    EXPECT_FALSE(log.Enabled());
    log.SetEnabled(true);
    EXPECT_FALSE(log.Enabled());
}

// With the category turned on, each call writes one line at the level that matches its kind.
TEST(HataTespiti, WritesThroughTheCategoryWhenEnabled)
{
    IzYakalayici yakalayici{QStringLiteral("pelorin.trace.debug=true\npelorin.trace.info=true\n"
                                           "pelorin.trace.warning=true")};
    struct Ornek
    {
        const char *ad;
        TCagri cagri;
        QtMsgType tip;
        QString metin;
    };
    const std::vector<Ornek> ornekler = {
        {"normal is info", [](TLog &l) { l.Send(hisNormal, QStringLiteral("a")); }, QtInfoMsg, QStringLiteral("a")},
        {"detailed is debug", [](TLog &l) { l.Send(hisCokDetayli, QStringLiteral("b")); }, QtDebugMsg,
         QStringLiteral("b")},
        {"boolean", [](TLog &l) { l.Send(hisDetayli, QStringLiteral("x"), true); }, QtDebugMsg,
         QStringLiteral("x = True")},
        {"hexadecimal", [](TLog &l) { l.Send(hisNormal, QStringLiteral("n"), 255, true); }, QtInfoMsg,
         QStringLiteral("n = $FF")},
        {"literal is a text, not a pointer", [](TLog &l) { l.Send(hisNormal, QStringLiteral("s"), "t"); }, QtInfoMsg,
         QStringLiteral("s = 't'")},
        {"64-bit", [](TLog &l) { l.Send(hisNormal, QStringLiteral("v"), qint64(1) << 40); }, QtInfoMsg,
         QStringLiteral("v = 1099511627776")},
        {"money exactly",
         [](TLog &l) { l.SendCurrency(hisNormal, QStringLiteral("c"), Currency::HamDegerden(-12345)); }, QtInfoMsg,
         QStringLiteral("c = -1.2345")},
        {"formatted",
         [](TLog &l) {
             l.SendFmtMsg(hisNormal, QStringLiteral("%1 / %2"), {1, QStringLiteral("b")});
         },
         QtInfoMsg, QStringLiteral("1 / b")},
        {"error", [](TLog &l) { l.SendError(hisCokDetayli, QStringLiteral("e")); }, QtWarningMsg,
         QStringLiteral("Hata: e")},
        {"exception", [](TLog &l) { l.SendException(hisNormal, QStringLiteral("okuma"), std::runtime_error("bozuk")); },
         QtWarningMsg, QStringLiteral("Hata: okuma: bozuk")},
        {"failed assertion", [](TLog &l) { l.Assert(false, QStringLiteral("k")); }, QtWarningMsg,
         QStringLiteral("Doğrulama başarısız: k")},
    };
    for (const Ornek &o : ornekler) {
        SCOPED_TRACE(o.ad);
        Yakalananlar().clear();
        o.cagri(HataTespitiLog());
        ASSERT_EQ(Yakalananlar().size(), 1u);
        EXPECT_EQ(Yakalananlar().front().tip, o.tip);
        EXPECT_EQ(Yakalananlar().front().metin, o.metin);
    }

    Yakalananlar().clear();
    HataTespitiLog().Assert(true, QStringLiteral("sessiz"));
    EXPECT_TRUE(Yakalananlar().empty());
    EXPECT_TRUE(HataTespitiLog().Enabled());
}

#include "authority/GibSorgusu.h"

#include "authority/GibOturumu.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ag/HttpIstemcisi.h"
#include "framework/DegerYordamlari.h"
#include "framework/MesajKutusu.h"

#include <nlohmann/json.hpp>

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

Q_LOGGING_CATEGORY(lcGib, "pelorin.authority", QtInfoMsg)

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

const QString GibBeklenmeyenYanitMesaji = u"İnternet vergi dairesinden beklenmeyen bir yanıt alındı."_s;

namespace {

QString jsonMetni(const QString &metin)
{
    return QString::fromStdString(ordered_json(metin.toStdString()).dump());
}

// Parameter names whose values are identity numbers.
bool kimlikParametresi(const QString &ad)
{
    static const QSet<QString> adlar = {u"vergino"_s,       u"tckimlikno"_s, u"tckn"_s,     u"vkn"_s,
                                        u"vergikimlikno"_s, u"tcvkn"_s,      u"kimlikno"_s, u"tcno"_s};
    return adlar.contains(ad.toLower());
}

bool kimlikNumarasinaBenzer(const QString &deger)
{
    static const QRegularExpression desen(u"^\\s*\\d{10,11}\\s*$"_s);
    return desen.match(deger).hasMatch();
}

QString parametreMetni(const QList<TJasonParametresi> &parametreler, bool gizli)
{
    QStringList parcalar;
    for (const TJasonParametresi &p : parametreler) {
        QString deger;
        if (p.Nesne)
            deger = p.Deger;
        else if (gizli && !p.Deger.isEmpty() && (kimlikParametresi(p.ParametreAdi) || kimlikNumarasinaBenzer(p.Deger)))
            deger = jsonMetni(u"***"_s);
        else
            deger = jsonMetni(p.Deger);
        parcalar << jsonMetni(p.ParametreAdi) + u':' + deger;
    }
    return u'{' + parcalar.join(u',') + u'}';
}

} // namespace

TGibSorgusu::TGibSorgusu(TGib *AOwner) : fSonuc(std::make_unique<ordered_json>(ordered_json::object())), fOwner(AOwner)
{
}

TGibSorgusu::~TGibSorgusu() = default;

void TGibSorgusu::Parametre(const QString &ParamAdi, const QString &Deger)
{
    fParametreler.append({ParamAdi, Deger, false});
}

void TGibSorgusu::NesneParametresi(const QString &ParamAdi, const ordered_json &Deger)
{
    fParametreler.append({ParamAdi, QString::fromStdString(Deger.dump()), true});
}

TGibSorgusuSonucu TGibSorgusu::Calistir(TGibSorguTuru SorguTuru, const QString &URL, bool ParametreGonder,
                                        bool MesajGoster)
{
    Q_UNUSED(ParametreGonder)
    TGibSorgusuSonucu sonuc;
    if (!fOwner || fOwner->fToken.isEmpty()) {
        MesajKutusuGoster(u"Oturum açılamadığı için sorgu çalıştırılamıyor."_s, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}), dgTamam);
        return sonuc;
    }
    const QString parametreler = JsonParametreMetni(fParametreler);
    const QString gizliParametreler = JsonParametreMetniGizli(fParametreler);
    const QString kodlu = QString::fromLatin1(QUrl::toPercentEncoding(parametreler));
    std::unique_ptr<ordered_json> yanit;
    for (;;) {
        sonuc.URL =
            URL + u"&token="_s + QString::fromLatin1(QUrl::toPercentEncoding(fOwner->fToken)) + u"&jp="_s + kodlu;
        THttpSonucu cevap = fOwner->fHTTP->Gonder(SorguTuru == gstPost ? "POST" : "GET",
                                                  QUrl::fromEncoded(sonuc.URL.toLatin1()), QByteArray());
        if (!cevap.Basarili()) {
            cevap.HataMetni = AdresSorgusuz(cevap.HataMetni);
            throw THttpHatasi(cevap);
        }
        yanit = GibYanitiCoz(cevap.Govde);
        if (!yanit) {
            // A page of the web site (a maintenance notice, a proxy's page) is not an answer of the service.
            sonuc.Basarili = false;
            sonuc.Hata.Msg = GibBeklenmeyenYanitMesaji;
            qCInfo(lcGib) << "Sorgu yanıtı bir JSON nesnesi değil.";
            if (MesajGoster)
                MesajKutusuGoster(GibBeklenmeyenYanitMesaji, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
            break;
        }
        GibHataBilgisiOku(yanit.get(), gizliParametreler, MesajGoster, sonuc.Hata);
        sonuc.Basarili = sonuc.Hata.Err.isEmpty();
        if (sonuc.Hata.Err == u"1" && sonuc.Hata.Typ == u"4" && fOwner->SonOturumaBaglan())
            continue;
        break;
    }
    fSonuc = std::move(yanit);
    return sonuc;
}

QString JsonParametreMetni(const QList<TJasonParametresi> &Parametreler)
{
    return parametreMetni(Parametreler, false);
}

QString JsonParametreMetniGizli(const QList<TJasonParametresi> &Parametreler)
{
    return parametreMetni(Parametreler, true);
}

void GibHataBilgisiOku(const ordered_json *Yanit, const QString &ParametreMetni, bool Goster, TGibHataBilgisi &Hata)
{
    Hata = {};
    if (!Yanit)
        return;
    Hata.Err = JsonDegerMetni(JsonUye(Yanit, "error"));
    const ordered_json *mesajlar = JsonUye(Yanit, "messages");
    if (mesajlar && mesajlar->is_array() && !mesajlar->empty()) {
        const ordered_json *ilk = &(*mesajlar)[0];
        Hata.Typ = JsonDegerMetni(JsonUye(ilk, "type"));
        Hata.Msg = JsonDegerMetni(JsonUye(ilk, "text"));
    }
    if (Hata.Err != u"1")
        return;
    static const QRegularExpression satirSonu(u"\r\n|\r|\n"_s);
    QStringList satirlar = QUrl::fromPercentEncoding(Hata.Msg.toUtf8()).split(satirSonu);
    if (Hata.Typ == u"1")
        satirlar << u"Sorgu Parametreleri:"_s << ParametreMetni;
    qCInfo(lcGib).noquote() << "İnternet vergi dairesi hata bildirdi, tür" << Hata.Typ;
    if (Goster)
        MesajKutusuGoster(u"İnternet sorgusu sırasında aşağıdaki hata oluştu. (Kod:"_s + Hata.Typ + u')', u"HATA"_s,
                          mrDikkat1, Dugmeler({dgTamam}), dgTamam, &satirlar);
}

std::unique_ptr<ordered_json> GibYanitiCoz(const QByteArray &Metin)
{
    ordered_json j = ordered_json::parse(Metin.constData(), Metin.constData() + Metin.size(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return nullptr;
    return std::make_unique<ordered_json>(std::move(j));
}

QString JsonDegerMetni(const ordered_json *Deger)
{
    if (!Deger || Deger->is_null())
        return QString();
    if (Deger->is_string())
        return QString::fromStdString(Deger->get<std::string>());
    return QString::fromStdString(Deger->dump());
}

qint64 JsonDegerTamsayi(const ordered_json *Deger)
{
    if (!Deger)
        return 0;
    if (Deger->is_number_integer())
        return Deger->get<qint64>();
    if (Deger->is_number_float())
        return qint64(Deger->get<double>());
    if (Deger->is_string())
        try {
            return BuyukTamSayiOku(JsonDegerMetni(Deger));
        } catch (const std::exception &) {
            return 0;
        }
    return 0;
}

const ordered_json *JsonUye(const ordered_json *Nesne, const char *Ad)
{
    if (!Nesne || !Nesne->is_object())
        return nullptr;
    const auto it = Nesne->find(Ad);
    return it == Nesne->end() ? nullptr : &*it;
}

Currency TutarMetniniSayiyaCevir(const QString &Metin)
{
    QString duz;
    for (const QChar c : Metin)
        if (!c.isSpace() && c != u'.')
            duz += c;
    Currency sonuc;
    if (duz.isEmpty() || !KatiParaBirimiOku(duz, sonuc, u','))
        throw VariantDonusumHatasi(u"'%1' geçerli bir tutar değil."_s.arg(Metin).toStdString());
    return sonuc;
}

Currency JsonDegerTutar(const ordered_json *Deger)
{
    if (!Deger)
        return Currency();
    return TutarMetniniSayiyaCevir(JsonDegerMetni(Deger));
}

Currency JsonUyeParaDegeri(const ordered_json *Nesne, const char *Ad)
{
    if (!Nesne)
        return Currency();
    QString metin = JsonDegerMetni(JsonUye(Nesne, Ad));
    const qsizetype nokta = metin.indexOf(u'.');
    if (nokta >= 0)
        metin[nokta] = u',';
    Currency sonuc;
    if (metin.trimmed().isEmpty() || !KatiParaBirimiOku(metin.trimmed(), sonuc, u','))
        throw VariantDonusumHatasi(u"'%1' geçerli bir tutar değil."_s.arg(metin).toStdString());
    return sonuc;
}

QString DonemMetniDuzenle(const QString &Donem)
{
    if (!Donem.contains(u'-') && Donem.size() == 12)
        return Donem.mid(4, 2) + u'/' + Donem.mid(0, 4) + u'-' + Donem.mid(10, 2) + u'/' + Donem.mid(6, 4);
    if (Donem.size() == 15 && Donem.at(7) == u'-')
        return Donem.mid(0, 2) + u'/' + Donem.mid(3, 4) + u'-' + Donem.mid(8, 2) + u'/' + Donem.mid(11, 4);
    return Donem;
}

int GevsekTamsayi(const QString &Metin)
{
    try {
        return TamSayiOku(Metin);
    } catch (const std::exception &) {
        return 0;
    }
}

int DonemParcasiAl(const QString &Donem, int Parca)
{
    const QString d = Donem.trimmed();
    switch (Parca) {
    case 0:
        return GevsekTamsayi(d.mid(0, 2));
    case 1:
        return GevsekTamsayi(d.mid(3, 4));
    case 2:
        return GevsekTamsayi(d.mid(8, 2));
    case 3:
        return GevsekTamsayi(d.mid(11, 4));
    default:
        return 0;
    }
}

QString AdresSorgusuz(const QString &Metin)
{
    static const QRegularExpression adres(u"([A-Za-z][A-Za-z0-9+.-]*://[^\\s?#]*)[?#]\\S*"_s);
    QString sonuc = Metin;
    sonuc.replace(adres, u"\\1"_s);
    return sonuc;
}

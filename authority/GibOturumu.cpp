#include "authority/GibOturumu.h"

#include "authority/Servisler.h"
#include "common/ag/HttpIstemcisi.h"
#include "database/Ayarlar.h"
#include "database/FbHata.h"
#include "database/Kriterler.h"
#include "database/VOZTablo.h"
#include "firms/firma/FirmaKayitYardimcilari.h"

#include "common/DosyaYazici.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcGib)

using namespace Qt::StringLiterals;

namespace {

QString genelAyar(const char *kod)
{
    try {
        return AyarOku(atGenel, QString::fromLatin1(kod)).toString().trimmed();
    } catch (const std::exception &hata) {
        qCWarning(lcGib) << "Ayar okunamadı:" << kod << hata.what();
        return QString();
    }
}

struct TFirmaKimligi
{
    QString Ad;
    QString KullaniciAdi, Parola, Sifre;
    QString MuhasebeciFirmaKodu;
};

// The row of a firm and year; an empty name when there is none.
TFirmaKimligi firmaKimligi(const QString &firmaKodu, int yil)
{
    TFirmaKimligi k;
    if (firmaKodu.trimmed().isEmpty())
        return k;
    VOZTablo t;
    t.HataMesajiVerme = true;
    if (!t.Open(u"PEL_FIRMA_BILGILERI"_s,
                {u"ADI"_s, u"SOYADI"_s, u"MALIYE_KULLANICI_ADI"_s, u"MALIYE_PAROLA"_s, u"MALIYE_SIFRE"_s,
                 u"MUHASEBECI_FIRMA_KODU"_s},
                {}, firmaKodu.trimmed(), yil))
        throw TVeritabaniHatasi(t.HataMesaji);
    t.First();
    if (t.IsEmpty())
        return k;
    k.Ad = (KayitMetni(t.FieldByName(u"ADI"_s)).trimmed() + u' ' + KayitMetni(t.FieldByName(u"SOYADI"_s)).trimmed())
               .trimmed();
    k.KullaniciAdi = KayitMetni(t.FieldByName(u"MALIYE_KULLANICI_ADI"_s));
    k.Parola = GizliKayitMetni(t.FieldByName(u"MALIYE_PAROLA"_s));
    k.Sifre = GizliKayitMetni(t.FieldByName(u"MALIYE_SIFRE"_s));
    k.MuhasebeciFirmaKodu = KayitMetni(t.FieldByName(u"MUHASEBECI_FIRMA_KODU"_s)).trimmed();
    return k;
}

} // namespace

QString GibSunucuAdresi()
{
    QString adres = genelAyar(kGibSunucuAdresiAyari);
    if (adres.isEmpty())
        adres = QString::fromLatin1(kGibVarsayilanSunucuAdresi);
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return adres;
}

QByteArray GibKullaniciAraci()
{
    const QString ua = genelAyar(kGibKullaniciAraciAyari);
    return ua.isEmpty() ? HttpTarayiciKullaniciAraci : ua.toUtf8();
}

std::unique_ptr<THttpIstemcisi> GibHttpIstemcisi()
{
    std::unique_ptr<THttpIstemcisi> istemci(HttpIstemcisiOlustur(u"utf-8"_s));
    istemci->KullaniciAraci = GibKullaniciAraci();
    return istemci;
}

QUrl GibTarayiciGirisSayfasi(const QString &AnaSayfaAdresi, const QString &Token)
{
    // Made with mode 0700; its pages go with the program.
    static QTemporaryDir klasor(QDir::tempPath() + u"/pelorin-tarayici-XXXXXX"_s);
    if (!klasor.isValid())
        return QUrl();
    const QString dosya = klasor.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".html"_s);
    const QString sayfa =
        u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Gelir İdaresi</title></head>\n"
        "<body onload=\"document.forms[0].submit()\">\n<form method=\"post\" action=\"%1\">\n"
        "<input type=\"hidden\" name=\"token\" value=\"%2\">\n"
        "<noscript><button type=\"submit\">İnternet Vergi Dairesine git</button></noscript>\n</form>\n</body></html>\n"_s
            .arg(AnaSayfaAdresi.toHtmlEscaped(), Token.toHtmlEscaped());
    if (!DosyayaYaz(dosya, sayfa.toUtf8(), nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QUrl();
    return QUrl::fromLocalFile(dosya);
}

TGib::TGib() : fHTTP(GibHttpIstemcisi()), fSunucu(GibSunucuAdresi())
{
}

TGib::~TGib() = default;

QString TGib::Adres(const QString &Yol) const
{
    return fSunucu + Yol;
}

TGibSorgusu *TGib::SorguOlustur()
{
    return new TGibSorgusu(this);
}

bool TGib::Baglan(const QString &KullaniciAdi, const QString &Parola, const QString &Sifre, const QString &FirmaAdi,
                  const QString &IslemAciklamasi)
{
    fBaglandi = false;
    if (!fSonOturumBilgisi.KullaniciAdi.isEmpty() && fSonOturumBilgisi.KullaniciAdi != KullaniciAdi)
        GuvenliCikis();
    bool sonuc = false;
    if (!GibServisleri().GirisPenceresi)
        throw std::logic_error("İnternet vergi dairesi girişi bu kurulumda yapılamıyor (giriş penceresi bağlı değil).");
    fToken = GibServisleri().GirisPenceresi(*this, KullaniciAdi, Parola, Sifre, FirmaAdi, IslemAciklamasi);
    fBaglandi = !fToken.isEmpty();
    sonuc = fBaglandi;
    fSonOturumBilgisi = {KullaniciAdi, Parola, Sifre, FirmaAdi, IslemAciklamasi, fToken};
    return sonuc;
}

bool TGib::Baglan(const QString &FirmaKodu, int Yil, bool MuhasebeciSifresi, const QString &IslemAciklamasi)
{
    TFirmaKimligi k = firmaKimligi(FirmaKodu, Yil);
    if (MuhasebeciSifresi)
        k = firmaKimligi(k.MuhasebeciFirmaKodu, Yil);
    if (k.Ad.isEmpty())
        return false;
    return Baglan(k.KullaniciAdi, k.Parola, k.Sifre, k.Ad, IslemAciklamasi);
}

bool TGib::SonOturumaBaglan()
{
    if (fSonOturumBilgisi.Token.isEmpty())
        return false;
    const TGibSonOturumBilgisi s = fSonOturumBilgisi;
    return Baglan(s.KullaniciAdi, s.Parola, s.Sifre, s.FirmaADi, s.IslemAciklamasi);
}

bool TGib::GuvenliCikis()
{
    const QString adres = Adres(u"/intvrg_server/assos-login?assoscmd=logout&rtype=json&token="_s) +
                          QString::fromLatin1(QUrl::toPercentEncoding(fToken));
    const THttpSonucu cevap = fHTTP->Gonder("POST", QUrl::fromEncoded(adres.toLatin1()), QByteArray());
    if (!cevap.Basarili())
        return false;
    fBaglandi = false;
    return true;
}

QString TGib::IDOlustur(int KarakterSayisi)
{
    static const QString harfler = u"abcdefghijklmnopqrstuvwxyz0123456789"_s;
    QString id;
    for (int i = 0; i < KarakterSayisi; ++i)
        id += harfler.at(int(QRandomGenerator::global()->bounded(quint32(harfler.size()))));
    return id;
}

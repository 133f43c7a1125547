#include "database/FbServis.h"

#include "database/FbIc.h"
#include "database/VeritabaniOlusturucu.h"

#include <QRegularExpression>

using namespace Firebird;
using namespace Qt::StringLiterals;

QString ServisYoneticisi(const QString &veritabani)
{
    const QString ad = veritabani.trimmed();
    if (!UzakVeritabaniMi(ad))
        return u"service_mgr"_s;
    return ad.left(ad.indexOf(u':')) + u":service_mgr"_s;
}

QString SunucudakiYol(const QString &veritabani)
{
    const QString ad = veritabani.trimmed();
    return UzakVeritabaniMi(ad) ? ad.mid(ad.indexOf(u':') + 1) : ad;
}

namespace {

// Reads the service's output until it ends. A line item with no text means the service is done; the engine
// raises the failure of the action from this query once the action has ended.
void ciktiyiOku(IService *servis, const std::function<void(const QString &)> &satirGeldi)
{
    const unsigned char istek[] = {isc_info_svc_line};
    QByteArray tampon(16384, '\0');
    for (;;) {
        auto *b = reinterpret_cast<unsigned char *>(tampon.data());
        fbic::cagir([&](ThrowStatusWrapper *st) {
            servis->query(st, 0, nullptr, sizeof(istek), istek, unsigned(tampon.size()), b);
        });
        bool satirVar = false;
        for (const unsigned char *p = b, *son = b + tampon.size(); p < son && *p != isc_info_end;) {
            const unsigned char oge = *p++;
            if (oge == isc_info_truncated || oge == isc_info_data_not_ready) {
                satirVar = true;
                continue;
            }
            if (p + 2 > son)
                break;
            const int uzunluk = p[0] | (p[1] << 8);
            p += 2;
            if (oge == isc_info_svc_line && uzunluk > 0) {
                satirGeldi(QString::fromUtf8(reinterpret_cast<const char *>(p), qMin<int>(uzunluk, int(son - p))));
                satirVar = true;
            }
            p += uzunluk;
        }
        if (!satirVar)
            return;
    }
}

} // namespace

bool ServisHataSatiriMi(const QString &satir)
{
    static const QRegularExpression hata(u"^\\s*(\\w+:\\s*)?ERROR:"_s);
    return hata.match(satir).hasMatch();
}

QStringList ServisCalistir(const QString &servisYoneticisi, const QString &kullanici, const QString &sifre,
                           const TServisIstegi &istek)
{
    QStringList satirlar;
    ServisCalistir(servisYoneticisi, kullanici, sifre, istek, [&](const QString &satir) { satirlar << satir; });
    return satirlar;
}

void ServisCalistir(const QString &servisYoneticisi, const QString &kullanici, const QString &sifre,
                    const TServisIstegi &istek, const std::function<void(const QString &satir)> &satirGeldi)
{
    IService *servis = fbic::cagir([&](ThrowStatusWrapper *st) {
        IXpbBuilder *spb = fbic::util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        try {
            spb->insertString(st, isc_spb_user_name, kullanici.toUtf8().constData());
            if (!sifre.isEmpty())
                spb->insertString(st, isc_spb_password, sifre.toUtf8().constData());
            const QByteArray ad = servisYoneticisi.toUtf8();
            IService *s = fbic::provider()->attachServiceManager(st, ad.constData(), spb->getBufferLength(st),
                                                                 spb->getBuffer(st));
            spb->dispose();
            return s;
        } catch (...) {
            spb->dispose();
            throw;
        }
    });
    QStringList hatalar;
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) {
            IXpbBuilder *spb = fbic::util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0);
            try {
                spb->insertTag(st, istek.Eylem);
                for (const auto &[etiket, metin] : istek.Metinler)
                    spb->insertString(st, etiket, metin.toUtf8().constData());
                for (const auto &[etiket, sayi] : istek.Sayilar)
                    spb->insertInt(st, etiket, int(sayi));
                for (const unsigned char bayrak : istek.Bayraklar)
                    spb->insertTag(st, bayrak);
                servis->start(st, spb->getBufferLength(st), spb->getBuffer(st));
                spb->dispose();
            } catch (...) {
                spb->dispose();
                throw;
            }
        });
        ciktiyiOku(servis, [&](const QString &satir) {
            for (const QString &parca : satir.split(u'\n'))
                if (ServisHataSatiriMi(parca))
                    hatalar << parca.trimmed();
            satirGeldi(satir);
        });
        fbic::cagir([&](ThrowStatusWrapper *st) { servis->detach(st); });
    } catch (...) {
        servis->release();
        throw;
    }
    if (!hatalar.isEmpty())
        throw TVeritabaniHatasi(hatalar.join(u'\n'));
}

#include "database/OlayDinleyicisi.h"

#include "database/FbIc.h"
#include "database/FbVeritabani.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// The counts of an event parameter block, in the order of its events: version byte, then per event its name's
// length, the name and a 4-byte little-endian count.
QList<quint32> sayaclar(const QByteArray &tampon)
{
    QList<quint32> l;
    const auto *p = reinterpret_cast<const unsigned char *>(tampon.constData());
    qsizetype i = 1;
    while (i < tampon.size()) {
        i += 1 + p[i];
        if (i + 4 > tampon.size())
            break;
        l << (quint32(p[i]) | quint32(p[i + 1]) << 8 | quint32(p[i + 2]) << 16 | quint32(p[i + 3]) << 24);
        i += 4;
    }
    return l;
}

QString durumMetni(Firebird::IStatus *st)
{
    return fbic::hata(st).what();
}

} // namespace

struct TOlayDinleyicisi::TIc final : Firebird::IEventCallbackImpl<TIc, Firebird::CheckStatusWrapper>
{
    QString Ad, Kullanici, Sifre, Rol;
    QStringList Olaylar;
    TKanca Kanca;

    std::thread Is;
    mutable std::mutex Kilit;
    std::condition_variable Sinyal;
    bool Dur = false, Geldi = false, Hazir = false, Dinliyor = false;
    QString Hata;
    QByteArray Gelen;

    // the engine holds no reference of its own that we must count: the object lives as long as the listener
    void addRef() override {}
    int release() override { return 1; }
    void eventCallbackFunction(unsigned uzunluk, const ISC_UCHAR *olaylar) override
    {
        // a cancelled request is answered with nothing
        if (uzunluk == 0 || !olaylar)
            return;
        std::lock_guard k(Kilit);
        Gelen = QByteArray(reinterpret_cast<const char *>(olaylar), qsizetype(uzunluk));
        Geldi = true;
        Sinyal.notify_all();
    }

    void bitir(const QString &hata)
    {
        std::lock_guard k(Kilit);
        Hata = hata;
        Dinliyor = false;
        Hazir = true;
        Sinyal.notify_all();
    }

    void calis()
    {
        TVeritabani db;
        db.DatabaseName = Ad;
        db.KullaniciAdi = Kullanici;
        db.Sifre = Sifre;
        db.Rol = Rol;
        try {
            db.Connect();
        } catch (const std::exception &e) {
            bitir(QString::fromUtf8(e.what()));
            return;
        }
        QByteArray tampon(1, char(1));
        for (const QString &olay : Olaylar) {
            const QByteArray ad = olay.toUtf8().left(255);
            tampon += char(ad.size()) + ad + QByteArray(4, '\0');
        }
        Firebird::IEvents *istek = nullptr;
        Firebird::IStatus *st = fbic::master()->getStatus();
        Firebird::CheckStatusWrapper durum(st);
        const auto kuyrugaAl = [&]() -> bool {
            durum.init();
            istek = db.Attachment()->queEvents(&durum, this, unsigned(tampon.size()),
                                               reinterpret_cast<const unsigned char *>(tampon.constData()));
            return !(durum.getState() & Firebird::IStatus::STATE_ERRORS);
        };
        if (!kuyrugaAl()) {
            const QString h = durumMetni(st);
            st->dispose();
            bitir(h);
            return;
        }
        {
            std::lock_guard k(Kilit);
            Dinliyor = true;
            Hazir = true;
            Sinyal.notify_all();
        }
        QString hata;
        for (;;) {
            QByteArray yeni;
            {
                std::unique_lock k(Kilit);
                Sinyal.wait(k, [this] { return Dur || Geldi; });
                if (Dur)
                    break;
                Geldi = false;
                yeni = Gelen;
            }
            istek->release();
            istek = nullptr;
            if (yeni.size() == tampon.size()) {
                const QList<quint32> eski = sayaclar(tampon), simdi = sayaclar(yeni);
                tampon = yeni;
                for (qsizetype i = 0; i < simdi.size() && i < eski.size() && i < Olaylar.size(); ++i)
                    if (simdi[i] != eski[i])
                        Kanca(Olaylar[i], simdi[i] - eski[i]);
            }
            if (!kuyrugaAl()) {
                hata = durumMetni(st);
                break;
            }
        }
        if (istek) {
            durum.init();
            istek->cancel(&durum);
            istek->release();
        }
        st->dispose();
        try {
            db.Disconnect();
        } catch (const std::exception &) {
            // the attachment may be gone with the server; nothing is left to release
        }
        std::lock_guard k(Kilit);
        Dinliyor = false;
        if (!hata.isEmpty())
            Hata = hata;
    }
};

TOlayDinleyicisi::TOlayDinleyicisi(const TVeritabani &ornek, const QStringList &olaylar, TKanca kanca)
    : d(std::make_unique<TIc>())
{
    d->Ad = ornek.DatabaseName;
    d->Kullanici = ornek.KullaniciAdi;
    d->Sifre = ornek.Sifre;
    d->Rol = ornek.Rol;
    d->Olaylar = olaylar;
    d->Kanca = std::move(kanca);
    d->Is = std::thread([ic = d.get()] { ic->calis(); });
    std::unique_lock k(d->Kilit);
    d->Sinyal.wait(k, [this] { return d->Hazir; });
}

TOlayDinleyicisi::~TOlayDinleyicisi()
{
    {
        std::lock_guard k(d->Kilit);
        d->Dur = true;
        d->Sinyal.notify_all();
    }
    d->Is.join();
}

bool TOlayDinleyicisi::Dinliyor() const
{
    std::lock_guard k(d->Kilit);
    return d->Dinliyor;
}

QString TOlayDinleyicisi::Hata() const
{
    std::lock_guard k(d->Kilit);
    return d->Hata;
}

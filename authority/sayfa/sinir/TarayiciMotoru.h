#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

class QObject;
class QPageLayout;
class QWidget;
class ITarayiciMotoru;

// The boundary between the page library and the browser behind a page. Qt WebEngine and Chromium live in a library
// of their own that the page library loads when the first page is made, so a program that opens no page never maps
// them (nor the graphics stack they bring) at its start.

// What the browser tells the page it serves.
class ITarayiciOlaylari
{
public:
    enum TYer : quint8 { Acma, BuSayfada, BaskaSayfada, Masaustunde };
    struct TPencereKarari
    {
        TYer Yer = Acma;
        // the browser of the other page (BaskaSayfada), null when it has none
        ITarayiciMotoru *Motor = nullptr;
    };

    virtual void YuklemeBitti(bool Basarili) = 0;
    virtual void AdresDegisti(const QUrl &Adres) = 0;
    virtual void GeriDurumuDegisti(bool Acik) = 0;
    virtual void IleriDurumuDegisti(bool Acik) = 0;
    virtual void KapatmaIstendi() = 0;
    // where a window that the page opens goes; PencereReddedildi when it went nowhere
    virtual TPencereKarari YeniPencere(const QUrl &Adres) = 0;
    virtual void PencereReddedildi() = 0;

protected:
    ~ITarayiciOlaylari() = default;
};

// The browser of one page, as TTarayiciSayfasi describes its calls.
class ITarayiciMotoru
{
public:
    virtual ~ITarayiciMotoru() = default;

    virtual QWidget *Gorunum() const = 0;
    virtual void Yukle(const QUrl &Adres) = 0;
    virtual void Gonder(const QUrl &Adres, const QByteArray &Govde, const QByteArray &IcerikTuru) = 0;
    virtual void Git(const QUrl &Adres, const QByteArray &Govde, const QString &Basliklar) = 0;
    virtual bool Yukleniyor() const = 0;
    virtual bool SonYuklemeBasarili() const = 0;
    virtual void Durdur() = 0;
    virtual void Yenile() = 0;
    virtual void Geri() = 0;
    virtual void Ileri() = 0;
    virtual bool GeriGidilebilir() const = 0;
    virtual bool IleriGidilebilir() const = 0;
    virtual bool Bekle(int ZamanAsimiMs) = 0;
    virtual QUrl Adres() const = 0;
    virtual QString Baslik() const = 0;
    // The script's result as text, in the page's own script world or in one apart from it; nullopt when it never
    // answered.
    virtual std::optional<QString> BetikCalistir(const QString &Betik, bool SayfaninDunyasi) = 0;
    virtual QString Kaynak() = 0;
    virtual void OnbellegiTemizle() = 0;
    // Chromium's PDF of the page laid out on that layout, waiting for it; empty when none came.
    virtual QByteArray Pdf(const QPageLayout &Duzen) = 0;
};

// The one function the browser's library exports, by the name below: the browser of a page owned by Sahip, its view
// made with the parent Ebeveyn.
using TTarayiciMotoruYapici = ITarayiciMotoru *(ITarayiciOlaylari &Olaylar, QObject *Sahip, QWidget *Ebeveyn);
#define PELORIN_TARAYICI_MOTORU_YAPICI "PelorinTarayiciMotoruYap"

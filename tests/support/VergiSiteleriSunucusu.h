#pragma once

#include "tests/support/TestSunucu.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Stand-ins of the authority web applications that the in-program browser logs in to, each a host of its own on
// 127.0.0.1: the internet tax office's web host (its login and logout at "/internetvd/eyeks", the start page of the
// dispatcher with the menu link "dm0m0i0tdT" and the page's logout script), the interactive tax office (its
// program login and logout over TLS with the test CA, its start page), the e-notification portal and the
// social-security applications (login pages with the portals' field ids, pages that open windows) and the product
// site (its home page and "/sifreeksik.html"). Every request is in the host's Istekler.
class TVergiSiteleriSunucusu
{
public:
    TVergiSiteleriSunucusu();
    // All five; the interactive host over TLS.
    bool Baslat();

    // ---- Internet tax office ----
    // The body the login answers with, whatever the credentials.
    QByteArray GirisYaniti = "TOKEN1</div><div>Giriş başarılı</div>";
    // The login never answers; the start page comes as plain text, not as an HTML document.
    bool GirisSessiz = false;
    bool BaslangicDuzMetin = false;
    // Form bodies as sent: of the logins and logouts at eyeks, of the dispatcher's start requests.
    QList<QByteArray> Girisler, Cikislar, Baslangiclar;
    // How often the start page's menu link was followed.
    int MenuTiklamalari = 0;

    // ---- Interactive tax office ----
    enum TInteraktifCevap { icToken, icTokenYok, icHata500 };
    TInteraktifCevap InteraktifGirisCevabi = icToken;
    bool InteraktifCikisHatasi = false;
    // Tokens handed out ("ITK-1", "ITK-2" ...).
    QStringList InteraktifTokenlari;
    // Targets (path and query as sent) of the logins and logouts; bodies of the start page's requests.
    QList<QByteArray> InteraktifGirisleri, InteraktifCikislari, InteraktifBaslangiclari;

    // What reached the two tax office hosts, in order: "giriş", "çıkış", "başlangıç" of the web host, "interaktif
    // giriş", "interaktif çıkış", "interaktif başlangıç".
    QStringList Olaylar;
    // Called as each of those requests arrives (while the program waits for it).
    std::function<void()> IstekGeldi;

    // ---- Social-security sites ----
    // The paths of the pages asked of the e-notification and social-security hosts, in order.
    QList<QByteArray> EBildirgeSayfalari, SgkSayfalari;

    TTestSunucu Web;
    TTestSunucu Interaktif;
    TTestSunucu EBildirge;
    TTestSunucu Sgk;
    TTestSunucu Urun;

    // The e-notification host's accrual-slip address (path and query).
    static const QByteArray TahakkukFisiYolu;

private:
    void olay(const QString &ad);
    void vergiDairesiYollari();
    void interaktifYollari();
    void sgkYollari();
};

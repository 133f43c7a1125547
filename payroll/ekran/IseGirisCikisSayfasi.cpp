#include "payroll/ekran/IseGirisCikisSayfasi.h"

#include "authority/WebSiteleri.h"
#include "authority/ekran/WebSayfasi.h"
#include "framework/Velna.h"
#include "payroll/ekran/EBildirge.h"
#include "payroll/ekran/IseGirisBildirimi.h"
#include "payroll/ekran/IstenCikisBildirimi.h"

#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace SgkBildirimSayfasi {

namespace {

struct TAkis : std::enable_shared_from_this<TAkis>
{
    QPointer<QWidget> Ekran;
    QPointer<TWebSayfasi> Sayfa;
    QString BildirimYolu;
    TBildirimAdimi Adim;

    TSayfaOlayi Olay()
    {
        return [self = shared_from_this()](const QUrl &u) { self->sayfaYuklendi(u); };
    }

    void sayfaYuklendi(const QUrl &u)
    {
        TWebSayfasi &s = *Sayfa;
        if (!Ekran || !UygulamaSayfasinda(s)) {
            s.BrowserDocumentComplete(u);
            return;
        }
        if (s.ID_Mevcut(u"j_username"_s) && s.ID_Mevcut(u"j_password"_s) && s.ID_Mevcut(u"isyeri_sifre"_s)) {
            // The browser screen's fill: the credentials checked against the page's own origin as they are typed.
            s.EBildirgeGirisiniDoldur(u);
            return;
        }
        const QString html = s.SayfaKaynagi().toLower();
        if (html.contains(u"/sigortalitescil/jsp/anamenu.jsp"_s) &&
            html.contains(u"/sigortalitescil/jsp/istenayrilis.jsp"_s)) {
            const QPointer<TWebSayfasi> bu(Sayfa);
            s.NavigasyonE(
                WebSitesiYolu(wsSgkUygulamalari, BildirimYolu), QByteArray(), ypyKendiUzerineAc,
                [bu](const QUrl &a) {
                    if (bu)
                        bu->BrowserNavigateComplete2(a);
                },
                Olay(), QString(), false, u"_self"_s, 0);
            return;
        }
        if (Adim && Adim(s))
            return;
        s.BrowserDocumentComplete(u);
    }
};

} // namespace

bool UygulamaSayfasinda(TWebSayfasi &Sayfa)
{
    const QString site = SiteKaynagi(QUrl(WebSitesiAdresi(wsSgkUygulamalari)));
    return !site.isEmpty() && SiteKaynagi(Sayfa.Adres()) == site && Sayfa.OlaylarinKaynagi() == site;
}

void AlanlariDoldur(TWebSayfasi &Sayfa, const QList<QPair<QString, QString>> &Alanlar)
{
    for (const auto &[id, deger] : Alanlar) {
        if (!UygulamaSayfasinda(Sayfa))
            return;
        Sayfa.ID_Doldur(id, deger);
    }
}

void Ac(QWidget *Ekran, const QString &BildirimYolu, TBildirimAdimi Adim)
{
    TWebSayfasi *s = WebSayfasiFormu();
    if (!s)
        return;
    auto akis = std::make_shared<TAkis>();
    akis->Ekran = Ekran;
    akis->Sayfa = s;
    akis->BildirimYolu = BildirimYolu;
    akis->Adim = std::move(Adim);
    s->EBildirgeSGKIseGirisCikis(akis->Olay());
}

} // namespace SgkBildirimSayfasi

void BildirimEkranlariniKaydet()
{
    FormSinifiKaydet(TSgkIseGirisBildirimi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkIseGirisBildirimi(sahip); });
    FormSinifiKaydet(TSgkIstenCikisBildirimi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkIstenCikisBildirimi(sahip); });
    FormSinifiKaydet(TSgkEBildirge::staticMetaObject, [](QWidget *sahip) { return new TSgkEBildirge(sahip); });
}

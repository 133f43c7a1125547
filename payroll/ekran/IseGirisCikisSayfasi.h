#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QUrl;
class TWebSayfasi;

// The insured-registration application's flow both notices share: the browser opened, the application's logout
// and login (the browser screen's own), then every page the browser completes goes through the page step: the
// login filled with the branch's or firm's credentials, the start page leads to the notice page, then the
// notice's own steps; any other page, and every page of another site, goes to the browser screen's handler.
// The steps stay on the browser after the flow, as long as its pages stay on the application's site.
namespace SgkBildirimSayfasi {

// A notice's own steps for the loaded page: true when the page was one of them.
using TBildirimAdimi = std::function<bool(TWebSayfasi &Sayfa)>;

// Opens the flow; the steps end with the screen (Ekran) they belong to.
void Ac(QWidget *Ekran, const QString &BildirimYolu, TBildirimAdimi Adim);

// True while the page shown is of the insured-registration site of the setting (scheme, host and port).
bool UygulamaSayfasinda(TWebSayfasi &Sayfa);

// Types the values into the elements of those ids, only while the page is of that site.
void AlanlariDoldur(TWebSayfasi &Sayfa, const QList<QPair<QString, QString>> &Alanlar);

} // namespace SgkBildirimSayfasi

// Registers the hire and termination notices and the e-notification assistant by their class names.
void BildirimEkranlariniKaydet();

#pragma once

#include "payroll/IseGirisCikisBildirimi.h"

#include <QDate>
#include <QString>

#include <functional>

class TCerceveBaslik;
class TvxDateEdit;

// What the hire and termination notice screens share beside the web flow: the warning caption, the person check,
// the engine read in the working context, the print request and the firm's own values of the workplace block.

// The framed warning: red when blinking, bold maroon text between dotted grey rules.
void BildirimIkaziniKur(TCerceveBaslik *Ikaz, const QString &Metin);
bool BildirimTarihiDolu(const TvxDateEdit *Editor);
// A person is selected, else the main window's picker is offered; false (with "İşlem yapılacak personeli
// seçiniz.") when still none is.
bool BildirimPersoneliSecili();
// Runs the read for the selected person, the current branch and that date in the working context; a database
// error is told and gives false.
bool BildirimOkumasiYap(const std::function<void(const Bordro::TBildirimOkumasi &)> &Oku, const QDate &Tarih);
void BildirimUyarisi(const QString &Mesaj, const QString &Baslik);
// Prints the design with the variables the filler sets (preview through the print entry).
void BildirimiYazdir(const QString &RaporDosyasi, const QString &RaporAdi, std::function<void()> Doldur);
// The firm's stored tax office, tax number, regional office and identity number.
Bordro::TFirmaBildirimBilgisi FirmaBildirimBilgisi();
QString BildirimMeslekAdi(const Bordro::TPersonelBilgisi &Per);

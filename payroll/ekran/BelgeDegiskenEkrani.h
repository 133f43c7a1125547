#pragma once

// What the personnel documents' screens share around the engine's variables: the working context and workplace
// of the main window, the family list of its person, the engines of the working and the previous year, and the
// "DİKKAT !" box.

#include "payroll/BelgeDegiskenleri.h"

#include <QString>

#include <memory>

class QStandardItemModel;
class QTableView;
class QWidget;
class TVelnaForm;

namespace Bordro {

// The workplace block of the firm or branch loaded in the main window.
TBelgeIsyeri GecerliBelgeIsyeri();
// The engine of the working year (every branch) and the maker of the previous year's.
std::unique_ptr<TPersonelBordro> CalismaYiliMotoru(bool girisCikisTarihleriniDikkateAlma);
std::function<std::unique_ptr<TPersonelBordro>()> OncekiYilMotoru();

// The family list columns: Birey ID, Yakınlığı (the stored number), Adı Soyadı.
enum { aiBireyID, aiYakinligi, aiAdiSoyadi };
QStandardItemModel *AileListesiModeli(QObject *sahip);
// The members of the main window's person in the working firm and year, in stored order; an empty list gets one
// empty record. The first record is focused.
void AileListesiniDoldur(QStandardItemModel *model, QTableView *liste);
// The focused record's member; 0 for none.
qint32 SeciliBirey(const QStandardItemModel *model, const QTableView *liste);
QString SeciliBireyAdi(const QStandardItemModel *model, const QTableView *liste);

// The controller of a work screen: its name, caption and journal text.
TVelnaForm *BelgeEkraniKur(QWidget *form, const QString &ad, const QString &baslik, const QString &gunlukCinsi);

void DikkatMesaji(const QString &metin);

// What a personnel document fills first: the workplace, the person of the working period (in the given date form)
// and the premium days before the document date, up to gunSiniri days with or without wages. A person missing from
// the working period leaves the person's variables empty, with PersonelBulunamadiMesaji when bulunamadiUyarisi.
void BelgeninPersoneliniVePrimGunleriniYaz(TBelgeDegiskenleri &d, Rapor::TListeVeriSeti &primGunleri,
                                           const QDate &belgeTarihi, int gunSiniri, bool ucretli,
                                           TPersonelTarihBicimi bicim, bool bulunamadiUyarisi);
// "Personel ait bilgi bulunamadı. …": the person is not in the working period.
QString PersonelBulunamadiMesaji();

} // namespace Bordro

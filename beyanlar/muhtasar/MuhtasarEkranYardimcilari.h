#pragma once

// What the withholding screens share: the messages, the rate and amount texts of their fields, the list cells and
// their print, the refresh on a firm or year change, the list operations, the one dialog of a class, and the
// record, rates and posting-account dialogs opened for a kind and branch.

#include "common/Currency.h"
#include "framework/Islem.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QObject;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QWidget;
class TVelnaForm;
class Tmuhtasaralani_Sanal;

namespace MuhtasarEkran {

inline const QString kDikkat = QStringLiteral("DİKKAT !");
inline const QString kMerkez = QStringLiteral("MERKEZ");

QWidget *anaPencere();
void uyar(const QString &metin, const QString &baslik = kDikkat);

// Rates keep up to four decimals: a rate shown shorter would be written back changed.
QString oranMetni(double oran);
Currency tutarOku(const QLineEdit *e);
void tutarYaz(QLineEdit *e, Currency c);

// A money cell of a list, right aligned.
QStandardItem *paraOgesi(Currency c);
// The date a list row shows in its date column.
QDate satirTarihi(const QStandardItemModel *model, int satir, int sutun);
// The record number a list row keeps behind its number column.
Currency satirEntegreNo(const QStandardItemModel *model, int satir, int sutun);
// The list printed for the firm's whole year.
void yilListesiniYazdir(QTableView *grid, const QString &raporDosyasi, const QString &raporAdi);

// The screen fills itself when it opens and again when the firm or the year changes.
void firmaVeYildaYenile(TVelnaForm *form, const std::function<void()> &doldur);
// degisti runs when the user leaves the field after typing in it; the screen's own writes (setText) do not count,
// as textEdited tells the user's typing apart.
void yazilincaCalistir(QObject *sahip, QLineEdit *e, std::function<void()> degisti);
// What is typed into the field turns to Turkish capitals, the cursor staying where it was.
void buyukHarfleYazdir(QLineEdit *e);

// The operations every withholding list offers: prepare, new / add, delete, print, rates and posting accounts.
template <typename Ekran> void listeIslemleriniBagla(TIslemler *is, Ekran *e)
{
    is->Hazirla->OnGerceklestir = [e] { e->Liste(); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [e] { e->Ekle(); };
    is->Ekle->OnGerceklestir = [e] { e->Ekle(); };
    is->Sil->OnGerceklestir = [e] { e->KayitSil(); };
    is->Yazdir->OnGerceklestir = [e] { e->ListeYazdir(); };
    is->Oranlar->OnGerceklestir = [e] { e->OranTanimi(); };
    is->EntegreAyarlari->OnGerceklestir = [e] { e->EntegreTanimi(); };
}

// The one dialog of its class, made on the main window when first asked for and again once it is gone.
template <typename Dialog> Dialog *tekDialog()
{
    static QPointer<Dialog> form;
    if (!form)
        form = new Dialog(anaPencere());
    return form;
}

bool firmaYok();

// The record dialog set for a new record of the kind, or for the record of the number when one is given.
Tmuhtasaralani_Sanal *kayitDialogu(qint32 alanNo, const QString &sube, std::optional<Currency> entegreNo = {});
bool oranTanimiAc(qint32 alanNo, const QString &sube);
bool entegreAyariAc(qint32 alanNo, const QString &sube);
// The firm's branches of the current period, the first chosen; a list that cannot be read stays empty.
void subeListesiniDoldur(QComboBox *liste);

} // namespace MuhtasarEkran

/*
 * Turns the values of the withholding screens into field and cell text and back, and prepares
 * their fields, lists and dialogs. The working firm and year are read from the global Firma at
 * each call, so a helper run after a switch works for the newly chosen firm. The dialog helpers
 * set the kind and branch before the dialog is shown.
 */
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/EntegreAyari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/MuhtasarKaydiDialogu.h"
#include "beyanlar/muhtasar/MuhtasarOranlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

namespace MuhtasarEkran {

QWidget *anaPencere()
{
    return TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr;
}

void uyar(const QString &metin, const QString &baslik)
{
    MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
}

QString oranMetni(double oran)
{
    // A zero rate leaves the field blank; without this line the text would be "0".
    if (oran == 0)
        return QString();
    QString m = QString::number(oran, 'f', 4);
    // Zeros go only down to the decimal point: 20 is "20.0000", then "20.", then "20", and 0.75
    // ends as "0,75".
    while (m.endsWith(QLatin1Char('0')))
        m.chop(1);
    if (m.endsWith(QLatin1Char('.')))
        m.chop(1);
    return m.replace(QLatin1Char('.'), QLatin1Char(','));
}

Currency tutarOku(const QLineEdit *e)
{
    Currency c;
    // Text that cannot be read counts as zero.
    return ParaMetniOku(e->text(), c) ? c : Currency();
}

void tutarYaz(QLineEdit *e, Currency c)
{
    e->setText(ParaMetni(c, 0, {true, true, QChar()}));
}

QStandardItem *paraOgesi(Currency c)
{
    auto *h = new QStandardItem(ParaHucresi(c));
    h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return h;
}

QDate satirTarihi(const QStandardItemModel *model, int satir, int sutun)
{
    return QDate::fromString(model->item(satir, sutun)->text(), QStringLiteral("dd.MM.yyyy"));
}

Currency satirEntegreNo(const QStandardItemModel *model, int satir, int sutun)
{
    return model->item(satir, sutun)->data(Qt::UserRole).value<Currency>();
}

void yilListesiniYazdir(QTableView *grid, const QString &raporDosyasi, const QString &raporAdi)
{
    const int yil = int(Firma.Yil);
    ListeyiYazdir(grid, raporDosyasi, raporAdi, QDate(yil, 1, 1), QDate(yil, 12, 31));
}

void firmaVeYildaYenile(TVelnaForm *form, const std::function<void()> &doldur)
{
    form->OnCreate = doldur;
    form->Olaylar()->OnFirmaDegisti = doldur;
    form->Olaylar()->OnYilDegisti = doldur;
}

void yazilincaCalistir(QObject *sahip, QLineEdit *e, std::function<void()> degisti)
{
    auto *isaret = new bool(false);
    QObject::connect(e, &QObject::destroyed, sahip, [isaret] { delete isaret; });
    QObject::connect(e, &QLineEdit::textEdited, sahip, [isaret] { *isaret = true; });
    QObject::connect(e, &QLineEdit::editingFinished, sahip, [isaret, degisti = std::move(degisti)] {
        // The mark is cleared before degisti runs, so an editingFinished raised meanwhile, say by
        // a message box taking the focus, does not run it twice.
        const bool yazildi = *isaret;
        *isaret = false;
        if (yazildi)
            degisti();
    });
}

void buyukHarfleYazdir(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &m) {
        const QString b = TurkceBuyukHarfeCevir(m);
        // setText does not raise textEdited, so this handler does not call itself. It does move
        // the cursor to the end, which is why the position is kept and put back.
        if (b != m) {
            const int konum = e->cursorPosition();
            e->setText(b);
            e->setCursorPosition(konum);
        }
    });
}

bool firmaYok()
{
    return Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900;
}

Tmuhtasaralani_Sanal *kayitDialogu(qint32 alanNo, const QString &sube, std::optional<Currency> entegreNo)
{
    Tmuhtasaralani_Sanal *d = muhtasaralani_Sanal();
    // Whether a number was given decides, not its value: a given 0 still opens as an existing
    // record.
    d->yeni = !entegreNo;
    d->Tag = alanNo;
    d->SubeSec(sube);
    if (entegreNo)
        d->EntegreNo = *entegreNo;
    return d;
}

bool oranTanimiAc(qint32 alanNo, const QString &sube)
{
    TMuhtasarOranlari_Sanal *d = MuhtasarOranlari_Sanal();
    d->Tag = alanNo;
    d->SubeKodu = sube;
    return d->Goster() == QDialog::Accepted;
}

bool entegreAyariAc(qint32 alanNo, const QString &sube)
{
    return EntegreAyari_Sanal()->Execute(alanNo, Firma.GercekKod, qint32(Firma.Yil), sube) == QDialog::Accepted;
}

void subeListesiniDoldur(QComboBox *liste)
{
    // The list's signals are held back while it is refilled, so handlers tied to it do not run
    // here; a screen that depends on the chosen branch must refresh itself afterwards.
    const QSignalBlocker kilit(liste);
    liste->clear();
    try {
        if (!firmaYok())
            liste->addItems(MuhtasarSubeleri(QString(), -1, Firma.Donem1));
    } catch (const TVeritabaniHatasi &) {
    }
    liste->setCurrentIndex(liste->count() > 0 ? 0 : -1);
}

} // namespace MuhtasarEkran

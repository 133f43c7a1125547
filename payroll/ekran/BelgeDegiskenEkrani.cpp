/*
 * Gathers what several document screens need from the main window's state: the workplace, payroll
 * engines for the working and the previous year, the family list and the common opening steps of a
 * document. The functions keep no state of their own; they read the global Firma and the current
 * working context at each call. The family list is handled by a filler and two readers that share
 * the column order of the ai constants. BelgeninPersoneliniVePrimGunleriniYaz ties the engine
 * functions together and copes with an engine that could not be made.
 */
#include "payroll/ekran/BelgeDegiskenEkrani.h"

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "payroll/PersonelBordro.h"

#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace Bordro {

TBelgeIsyeri GecerliBelgeIsyeri()
{
    TSSKBilgileri k;
    IsyeriBilgileriniAl(k);
    return BelgeIsyeriOlustur(k, Firma.FirmaBilgileri);
}

std::unique_ptr<TPersonelBordro> CalismaYiliMotoru(bool girisCikisTarihleriniDikkateAlma)
{
    return BelgeMotoru(GecerliCalismaBaglami(), Firma.SubeKodu, girisCikisTarihleriniDikkateAlma);
}

// Returns a maker, so the previous year's engine is built only if the caller runs it. The context
// is copied now: with a working year of 2024 the maker opens 2023 even if the context changes in
// between. The branch code, however, is read from Firma when the maker runs.
std::function<std::unique_ptr<TPersonelBordro>()> OncekiYilMotoru()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    return [b] { return BelgeMotoru(b.Firmasi(b.FirmaKodu, b.Yil - 1), Firma.SubeKodu, false); };
}

QStandardItemModel *AileListesiModeli(QObject *sahip)
{
    auto *m = new QStandardItemModel(0, 3, sahip);
    m->setHorizontalHeaderLabels({u"Birey ID"_s, u"Yakınlığı"_s, u"Adı Soyadı"_s});
    return m;
}

void AileListesiniDoldur(QStandardItemModel *model, QTableView *liste)
{
    model->removeRows(0, model->rowCount());
    const TCalismaBaglami b = GecerliCalismaBaglami();
    // Without a database or a selected person the query is skipped, and the list ends up with just
    // the blank record below.
    if (b.Veritabani && Firma.PersonelID >= 1) {
        TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
        TSorgu s(b.Veritabani, &tr);
        s.SetSQL(u"SELECT YAKINLIK_DERECESI, BIREY_ID, ADI, SOYADI FROM PEL_PERSONEL_AILE_BIREY WHERE "
                 "YIL=:YIL AND FIRMA_KODU=:FIRMAKODU AND PERSONEL_ID=:PERID ORDER BY ID"_s);
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
        s.ParamByName(u"FIRMAKODU"_s).SetValue(b.FirmaKodu);
        s.ParamByName(u"PERID"_s).SetValue(Firma.PersonelID);
        // The query's column order differs from the list's: BIREY_ID is value 1 but goes into the
        // first column, YAKINLIK_DERECESI is value 0 and goes into the second. Changing the SELECT
        // means changing these indexes.
        for (s.ExecQuery(); !s.Eof(); s.Next())
            model->appendRow({new QStandardItem(s.Value(1).toString()), new QStandardItem(s.Value(0).toString()),
                              new QStandardItem(s.Value(2).toString() + u' ' + s.Value(3).toString())});
        tr.Commit();
    }
    // The blank record guarantees that row 0 exists for the focus set next. SeciliBirey reads its
    // empty text as 0, the same answer as for no selection.
    if (model->rowCount() == 0)
        model->appendRow({new QStandardItem, new QStandardItem, new QStandardItem});
    if (liste)
        liste->setCurrentIndex(model->index(0, aiAdiSoyadi));
}

qint32 SeciliBirey(const QStandardItemModel *model, const QTableView *liste)
{
    const QModelIndex i = liste ? liste->currentIndex() : QModelIndex();
    // A null view, no focus and a row beyond the model's end all count as no selection; the row
    // check also keeps item() from returning null below.
    if (!i.isValid() || i.row() >= model->rowCount())
        return 0;
    return model->item(i.row(), aiBireyID)->text().toInt();
}

QString SeciliBireyAdi(const QStandardItemModel *model, const QTableView *liste)
{
    const QModelIndex i = liste ? liste->currentIndex() : QModelIndex();
    if (!i.isValid() || i.row() >= model->rowCount())
        return QString();
    return model->item(i.row(), aiAdiSoyadi)->text();
}

TVelnaForm *BelgeEkraniKur(QWidget *form, const QString &ad, const QString &baslik, const QString &gunlukCinsi)
{
    form->setObjectName(ad);
    auto *kontrol = new TVelnaForm(form);
    kontrol->setObjectName(u"VelnaForm1"_s);
    kontrol->setFormBasligi(baslik);
    kontrol->setFormTipi(tftCalismaEkrani);
    kontrol->setKayitGunluguIslemCinsi(gunlukCinsi);
    return kontrol;
}

void DikkatMesaji(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

QString PersonelBulunamadiMesaji()
{
    return u"Personel ait bilgi bulunamadı. Lütfen çalışma dönemi olarak personelin çıkış tarihini seçiniz."_s;
}

// The workplace variables are written before the engine is checked, so a document still shows them
// when no engine is available; the premium days are then written from an empty list.
void BelgeninPersoneliniVePrimGunleriniYaz(TBelgeDegiskenleri &d, Rapor::TListeVeriSeti &primGunleri,
                                           const QDate &belgeTarihi, int gunSiniri, bool ucretli,
                                           TPersonelTarihBicimi bicim, bool bulunamadiUyarisi)
{
    auto motor = CalismaYiliMotoru(false);
    IsyeriDegiskenleriniYaz(d, GecerliBelgeIsyeri());
    if (!motor) {
        PrimGunleriniYaz({}, primGunleri, ucretli);
        return;
    }
    const TDonemPersoneli dp = DonemPersoneliniBul(*motor, Firma.Donem1, Firma.PersonelID);
    if (dp.Donem && dp.Personel) {
        PersonelDegiskenleriniYaz(d, *dp.Personel, Firma.PersonelCinsiyeti, bicim);
    } else if (dp.Donem && bulunamadiUyarisi) {
        DikkatMesaji(PersonelBulunamadiMesaji());
        PersonelDegiskenleriniTemizle(d);
    }
    // Premium days are collected by person number over the time before the document date, so this
    // step runs even if the person was not found in the working period.
    PrimGunleriniYaz(
        PrimGunleriniTopla(*motor, Firma.PersonelID, belgeTarihi, gunSiniri, ucretli, Firma.Yil, OncekiYilMotoru()),
        primGunleri, ucretli);
}

} // namespace Bordro

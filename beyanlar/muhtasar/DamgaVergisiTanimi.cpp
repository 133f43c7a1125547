/*
 * Shows a fixed twelve-row grid, one row per month, and moves its amount column between the screen
 * and the stored stamp-duty amounts. The constructor writes the month numbers and names once;
 * after that Yukle rewrites only the amounts, while Kaydet parses them, stores all twelve together
 * and reloads. Row r stands for month r + 1 throughout, so the row order must not change. With a
 * working year below 1900 nothing is read or stored.
 */
#include "beyanlar/muhtasar/DamgaVergisiTanimi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_DamgaVergisiTanimi.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <array>

using namespace MuhtasarEkran;

TBeyanname_DamgaVergisiTanimi::TBeyanname_DamgaVergisiTanimi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Beyanname_DamgaVergisiTanimi"),
                                  QStringLiteral("MUHTASAR BEY. DAMGA VER.TANIMLARI"));
    // The ui struct is only a local holder of pointers; setupUi makes the widgets children of this
    // form, so grListe stays valid after it is gone.
    Ui::TBeyanname_DamgaVergisiTanimi ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(12, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("AyNo"), QStringLiteral("Ay"), QStringLiteral("Tutar")});
    for (int ay = 1; ay <= 12; ++ay) {
        auto *no = new QStandardItem(QString::number(ay));
        no->setEditable(false);
        auto *ad = new QStandardItem(TurkceBasHarfleriBuyut(AyAdi(ay)));
        ad->setEditable(false);
        // Even an empty amount cell needs its own item, because Yukle and Kaydet use item(r,
        // sTutar) without testing for null.
        auto *tutar = new QStandardItem;
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mdListe->setItem(ay - 1, sAyNo, no);
        mdListe->setItem(ay - 1, sAy, ad);
        mdListe->setItem(ay - 1, sTutar, tutar);
    }
    grListe->setModel(mdListe);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sAy, QHeaderView::Stretch);
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    firmaVeYildaYenile(VelnaForm1, [this] { Yukle(); });
}

void TBeyanname_DamgaVergisiTanimi::Yukle()
{
    // Clearing comes before the year test and the read, so an unset year or a database error
    // leaves blanks instead of the amounts shown earlier.
    for (int r = 0; r < 12; ++r)
        mdListe->item(r, sTutar)->setText(QString());
    if (Firma.Yil < 1900)
        return;
    try {
        const auto tutarlar = DamgaVergisiTutarlari(-1);
        for (int r = 0; r < 12; ++r)
            mdListe->item(r, sTutar)->setText(ParaHucresi(tutarlar[size_t(r)]));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Damga vergisi tutarları okunamadı : %1").arg(e.Mesaj()));
    }
}

bool TBeyanname_DamgaVergisiTanimi::Kaydet()
{
    if (Firma.Yil < 1900)
        return false;
    std::array<Currency, 12> tutarlar{};
    // All twelve texts are parsed before anything is written. A bad text at r = 2 names month 3,
    // selects that cell and returns with nothing stored.
    for (int r = 0; r < 12; ++r) {
        const QString metin = mdListe->item(r, sTutar)->text();
        if (!ParaMetniOku(metin, tutarlar[size_t(r)])) {
            uyar(QStringLiteral("%1 ayının tutarı geçersiz : %2").arg(TurkceBasHarfleriBuyut(AyAdi(r + 1)), metin));
            grListe->setCurrentIndex(mdListe->index(r, sTutar));
            return false;
        }
    }
    QString hata;
    if (!DamgaVergisiTutarlariniKaydet(-1, tutarlar, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    // Reloading replaces the typed texts with the stored amounts in ParaHucresi's format.
    Yukle();
    return true;
}

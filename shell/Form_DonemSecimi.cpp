/*
 * Fills a pop-up list with the twelve months and returns the number of the chosen one. The
 * constructor builds the rows once, and AySec focuses a row, runs the form and reads the field
 * "Ay". DonemSecimiFormu keeps one form for all its callers, so the focus from an earlier call can
 * remain.
 */
#include "shell/Form_DonemSecimi.h"

#include "common/Cevirmeler_Tarih.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "shell/Merkez.h"

#include <QLabel>
#include <QPointer>
#include <QTableView>

namespace {
// Column positions in the grid model; they must follow the order of the SutunEkle calls.
enum { sNo, sDonem };
} // namespace

TDonem_Secimi_Sanal::TDonem_Secimi_Sanal(QWidget *ebeveyn) : TUsteAcilanSecimFormu(ebeveyn)
{
    setObjectName(QStringLiteral("Donem_Secimi_Sanal"));
    setWindowTitle(QStringLiteral("DÖNEM"));
    lblBaslik->setText(QStringLiteral("DÖNEM"));
    lblAciklama->setText(QStringLiteral("Çalışılacak Dönemi Seçiniz"));
    // Typing moves to the matching month; the twelve rows are never filtered away.
    setAramaTipi(sfatBul);

    TvxGridModeli *model = GridModeli(grListe);
    TvxGridSutunu no;
    no.Ad = QStringLiteral("grListeNO");
    no.Baslik = QStringLiteral("No");
    no.DegerTipi = QStringLiteral("Integer");
    model->SutunEkle(no);
    TvxGridSutunu donem;
    donem.Ad = QStringLiteral("grListeDONEM");
    donem.Baslik = QStringLiteral("Dönem");
    model->SutunEkle(donem);
    model->BeginUpdate();
    for (int ay = 1; ay <= 12; ++ay) {
        const int kayit = model->KayitEkle();
        model->setDeger(kayit, sNo, ay);
        model->setDeger(kayit, sDonem, AyAdi(ay));
    }
    model->EndUpdate();
    AlanEkle(QStringLiteral("Ay"), sNo, true);

    // Choosing a month is no change of data: nothing goes into the activity log.
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    Yerlestir(true);
}

bool TDonem_Secimi_Sanal::AySec(int &Ay)
{
    // Rows start at 0 and months at 1: month 3 focuses row 2. A number outside the list leaves the
    // focus as it is.
    if (TvxGridModeli *model = GridModeli(grListe); model && Ay >= 1 && Ay <= model->KayitSayisi())
        grListe->setCurrentIndex(model->index(Ay - 1, sDonem));
    if (!Execute())
        return false;
    const QVariant secilen = Secilen(QStringLiteral("Ay"));
    // Without a value Ay keeps what the caller passed in.
    if (!secilen.isValid() || secilen.isNull())
        return false;
    Ay = secilen.toInt();
    return true;
}

TDonem_Secimi_Sanal *DonemSecimiFormu()
{
    // QPointer turns null when the main window deletes the form as its child, so the next call
    // makes a new one instead of returning a dangling pointer.
    static QPointer<TDonem_Secimi_Sanal> form;
    if (!form)
        form = new TDonem_Secimi_Sanal(Merkez());
    return form;
}

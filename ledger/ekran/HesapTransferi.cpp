/*
 * Runs one form for two tools on two books: the constructor's defter and kodNakli pick the book
 * and whether postings are moved to another account or an account code is renamed. Uygula gathers
 * the fields into a request, asks for confirmation, hands the request to the engine and shows how
 * many rows changed. The four small classes at the end fix those two choices together with the
 * screen name and title, and the last function registers a factory for each.
 */
#include "ledger/ekran/HesapTransferi.h"
#include "ledger/HesapTransferiMotoru.h"
#include "ui_HesapTransferi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/HesapKodu.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/Entegrasyon.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

THesapTransferiEkrani::THesapTransferiEkrani(QWidget *parent, THesapDefteri defter, bool kodNakli, const QString &ad,
                                             const QString &baslik)
    : TPelorinForm(parent), ui(std::make_unique<Ui::THesapTransferiEkrani>()), fDefter(defter), fKodNakli(kodNakli)
{
    ui->setupUi(this);
    edKaynak = ui->edKaynak;
    edHedef = ui->edHedef;
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    btnUygula = ui->btnUygula;
    lblSonuc = ui->lblSonuc;
    VelnaForm1 = CalismaEkraniKur(this, ad, baslik);
    // the code move renames the whole year
    for (QWidget *w : {static_cast<QWidget *>(ui->lblBaslangic), static_cast<QWidget *>(ui->aBaslangic),
                       static_cast<QWidget *>(ui->lblBitis), static_cast<QWidget *>(ui->aBitis)})
        w->setVisible(!kodNakli);
    ui->lblHedef->setText(kodNakli ? u"Yeni Hesap Kodu"_s : u"Hedef Hesap"_s);
    ui->lblKaynak->setText(kodNakli ? u"Hesap Kodu"_s : u"Kaynak Hesap"_s);
    // The range is filled even where its editors are hidden; for a code move Uygula leaves it out
    // of the request.
    yilaGoreAralik();
    connect(ui->btnUygula, &QPushButton::clicked, this, [this] { Uygula(); });
    // A change of firm or year sets both dates again, so a range typed before the change is lost.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { yilaGoreAralik(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { yilaGoreAralik(); };
}

THesapTransferiEkrani::~THesapTransferiEkrani() = default;

void THesapTransferiEkrani::yilaGoreAralik()
{
    CalismaYilinaAralikAta(ui->aBaslangic, ui->aBitis);
}

bool THesapTransferiEkrani::Uygula()
{
    // Cleared first, so that a refused or failed run does not leave the count of the run before it
    // on the screen.
    ui->lblSonuc->clear();
    THesapTransferiIstegi istek;
    istek.Defter = fDefter;
    istek.FirmaKodu = Firma.GercekKod;
    istek.Yil = qint32(Firma.Yil);
    istek.KaynakHesap = ui->edKaynak->text().trimmed();
    istek.HedefHesap = ui->edHedef->text().trimmed();
    if (!fKodNakli) {
        // An editor that holds no real date is passed on as a null QDate, not as the value the
        // editor shows.
        istek.Baslangic = TarihDoluMu(ui->aBaslangic->Date()) ? ui->aBaslangic->Date() : QDate();
        istek.Bitis = TarihDoluMu(ui->aBitis->Date()) ? ui->aBitis->Date() : QDate();
    }
    // Both codes are trimmed above, so a field of blanks counts as empty and is refused before the
    // question is asked.
    if (istek.KaynakHesap.isEmpty() || istek.HedefHesap.isEmpty()) {
        MesajKutusuGoster(u"Kaynak ve hedef hesap kodlarını giriniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const QString soru = fKodNakli ? u"%1 hesabı ve alt hesapları %2 koduna nakledilecek. Onaylıyor musunuz ?"_s.arg(
                                         istek.KaynakHesap, istek.HedefHesap)
                                   : u"%1 hesabının kayıtları %2 hesabına aktarılacak. Onaylıyor musunuz ?"_s.arg(
                                         istek.KaynakHesap, istek.HedefHesap);
    // Any answer but dgEvet ends here, before the engine is called.
    if (MesajKutusuGoster(soru, u"DİKKAT !"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    // Both engine calls take the same request and give the same result type; it tests false on
    // failure and then carries the reason in Hata.
    const THesapTransferiSonucu s = fKodNakli ? HesapKoduNakliYap(istek) : HesapTransferiYap(istek);
    if (!s) {
        MesajKutusuGoster(s.Hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // Only runs on hdMuhasebe tell this hook, and it may be unset, so it is tested first. A code
    // move passes the new code, for example "121" after moving 120 to 121; a transfer passes an
    // empty string, as no code changed.
    if (fDefter == hdMuhasebe && MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi)
        MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi(fKodNakli ? istek.HedefHesap : QString());
    ui->lblSonuc->setText(u"İşlem tamamlandı: %1 kayıt değiştirildi."_s.arg(s.SatirSayisi));
    return true;
}

TMuhasebe_HesapTransferi::TMuhasebe_HesapTransferi(QWidget *parent)
    : THesapTransferiEkrani(parent, hdMuhasebe, false, u"Muhasebe_HesapTransferi"_s, u"Hesap Transferi"_s)
{
}

TMuhasebe_HesapKoduNakli::TMuhasebe_HesapKoduNakli(QWidget *parent)
    : THesapTransferiEkrani(parent, hdMuhasebe, true, u"Muhasebe_HesapKoduNakli"_s, u"Hesap Kodu Nakli"_s)
{
}

TIsletme_HesapTransferi::TIsletme_HesapTransferi(QWidget *parent)
    : THesapTransferiEkrani(parent, hdIsletme, false, u"Isletme_HesapTransferi"_s, u"Hesap Transferi"_s)
{
}

TIsletme_HesapKoduNakli::TIsletme_HesapKoduNakli(QWidget *parent)
    : THesapTransferiEkrani(parent, hdIsletme, true, u"Isletme_HesapKoduNakli"_s, u"Hesap Kodu Nakli"_s)
{
}

void HesapTransferiEkranlariniKaydet()
{
    // The factory passes sahip on as the Qt parent, which then owns the new screen.
    FormSinifiKaydet(TMuhasebe_HesapTransferi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HesapTransferi(sahip); });
    FormSinifiKaydet(TMuhasebe_HesapKoduNakli::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HesapKoduNakli(sahip); });
    FormSinifiKaydet(TIsletme_HesapTransferi::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_HesapTransferi(sahip); });
    FormSinifiKaydet(TIsletme_HesapKoduNakli::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_HesapKoduNakli(sahip); });
}

/*
 * Runs a modal dialog that edits the account codes of one payment kind for a firm, year and
 * branch. Execute settles these keys in the Form_ fields, shows the boxes that suit the firm's
 * book and the kind, loads the codes and opens the dialog. Kaydet writes under the same keys, so
 * it relies on Execute having run first. Showing, loading and saving all walk one table that pairs
 * each box with its member of the code record.
 */
#include "beyanlar/muhtasar/EntegreAyari.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "firms/firma/Araclar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ui_EntegreAyari.h"

#include <QFormLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <array>

using namespace MuhtasarEkran;

namespace {

using THesapKoduAlani = QString TMuhtasarTanimHesapKodlari::*;

// The dialog's account-code fields in form order, each with the code of the row it shows.
std::array<std::pair<QLineEdit *, THesapKoduAlani>, 11> hesapKoduAlanlari(const TEntegreAyari_Sanal &d)
{
    using K = TMuhtasarTanimHesapKodlari;
    // The member pointers let one loop read t.HesapKodlari.*alan and another write k.*alan. A new
    // code needs a pair here and a larger array size, or it is neither shown, loaded nor saved.
    return {{{d.aBrutUcret, &K::Brut},
             {d.aKDV, &K::KDV},
             {d.aSSKIsveren, &K::SGK_Isveren},
             {d.aAsgariGecIndirimi, &K::SGK_Agi},
             {d.aNETUcret, &K::Net},
             {d.aGelirStopaji, &K::Stopaj},
             {d.aFonPayi, &K::Fon},
             {d.aDamgaVergisi, &K::DV},
             {d.aSSKPrimi, &K::SGK_Primi},
             {d.aIssizlikIsveren, &K::SGK_IssizlikIsveren},
             {d.aBESKesintisi, &K::BES_Kesintisi}}};
}

} // namespace

TEntegreAyari_Sanal::TEntegreAyari_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TEntegreAyari_Sanal ui;
    ui.setupUi(this);
    btnTamam = ui.btnTamam;
    btnIptal = ui.btnIptal;
    // The member is taken by reference, so one call both stores the pointer and sets up capital
    // input for that box.
    const auto kod = [](QLineEdit *&e, QLineEdit *alan) {
        e = alan;
        // account codes are typed in capitals
        buyukHarfleYazdir(e);
    };
    kod(aBrutUcret, ui.aBrutUcret);
    kod(aKDV, ui.aKDV);
    kod(aSSKIsveren, ui.aSSKIsveren);
    kod(aAsgariGecIndirimi, ui.aAsgariGecIndirimi);
    kod(aNETUcret, ui.aNETUcret);
    kod(aGelirStopaji, ui.aGelirStopaji);
    kod(aFonPayi, ui.aFonPayi);
    kod(aDamgaVergisi, ui.aDamgaVergisi);
    kod(aSSKPrimi, ui.aSSKPrimi);
    kod(aIssizlikIsveren, ui.aIssizlikIsveren);
    kod(aBESKesintisi, ui.aBESKesintisi);
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

int TEntegreAyari_Sanal::Execute(qint32 Alanno, const QString &FirmaKodu, qint32 Yil, const QString &SubeKod)
{
    Form_AlanNo = Alanno;
    // Blank or non-positive arguments fall back to the working context: Execute(11, " ", 0, "")
    // edits kind 11 of the current firm and year under kMerkez. Kaydet reuses these resolved
    // values, not the raw arguments.
    Form_FirmaKodu = FirmaKodu.trimmed().isEmpty() ? Firma.GercekKod.trimmed() : FirmaKodu.trimmed();
    Form_Yil = Yil > 0 ? Yil : qint32(Firma.Yil);
    Form_SubeKodu = SubeKod.trimmed().isEmpty() ? kMerkez : SubeKod.trimmed();
    static const QHash<qint32, QString> basliklar = {
        {11, QStringLiteral("ASGARİ ÜCRETLİLER İÇİN ENTEGRASYON KODLARI")},
        {12, QStringLiteral("DİĞER ÜCRETLİLER İÇİN ENTEGRASYON KODLARI")},
        {13, QStringLiteral("KIDEM TAZMİNATI İÇİN ENTEGRASYON KODLARI")},
        {14, QStringLiteral("HUZUR HAKKI İÇİN ENTEGRASYON KODLARI")},
        {15, QStringLiteral("İHBAR TAZMİNATI İÇİN ENTEGRASYON KODLARI")},
        {16, QStringLiteral("YERALTI İŞÇİLERİ İÇİN ENTEGRASYON KODLARI")},
        {17, QStringLiteral("4657 KANUN İÇİN ENTEGRASYON KODLARI")},
        {19, QStringLiteral("GEMİ ÇALIŞANI/KAPICI Vb..")},
        {kSMMakbuzuAlanNo, QStringLiteral("S.MESLEK MAK. ENTEGRE KODLARI")},
        {kKiraAlanNo, QStringLiteral("KİRA ENTEGRE KODLARI")},
    };
    // A kind without an entry in the table gets the general title with its number in brackets.
    setWindowTitle(basliklar.value(Alanno, QStringLiteral("ENTEGRE AYARLARI (%1)").arg(Alanno)));

    // which codes the firm's book and the kind post
    TFBModuller m;
    try {
        FirmaModulleriAl(Form_FirmaKodu, Form_Yil, m);
    } catch (const TVeritabaniHatasi &) {
    }
    // The layout is looked up by object name because the constructor's ui struct no longer exists.
    // Renaming it in the form would make this null, and setRowVisible below needs it.
    auto *form = findChild<QFormLayout *>(QStringLiteral("form"));
    QSet<QLineEdit *> gorunen;
    // Kinds 13, 14 and 15 are left out here and get their own sets of boxes below.
    const bool ucretli = Alanno == 11 || Alanno == 12 || (Alanno >= 16 && Alanno <= 20);
    // The set starts general and is then adjusted by kind, so the order of these steps matters.
    // Kind 11 in 2024 starts with four boxes, loses aKDV and gains six, which leaves nine: only
    // aKDV and aFonPayi stay hidden.
    if (m.Muhasebe) {
        gorunen << aBrutUcret << aKDV << aNETUcret << aGelirStopaji;
        if (Form_Yil <= 2003)
            gorunen << aFonPayi;
        if (Alanno >= 11 && Alanno <= 20)
            gorunen.remove(aKDV);
        if (ucretli)
            gorunen << aDamgaVergisi << aSSKIsveren << aAsgariGecIndirimi << aSSKPrimi << aIssizlikIsveren
                    << aBESKesintisi;
        // As ucretli is false for kind 14, the only removal that can take effect is aFonPayi,
        // added above for years up to 2003. Five boxes remain.
        if (Alanno == 14) {
            gorunen << aDamgaVergisi << aAsgariGecIndirimi;
            for (QLineEdit *e : {aSSKIsveren, aIssizlikIsveren, aFonPayi, aSSKPrimi, aBESKesintisi})
                gorunen.remove(e);
        }
        if (Alanno == 13 || Alanno == 15) {
            gorunen << aDamgaVergisi;
            for (QLineEdit *e : {aSSKIsveren, aIssizlikIsveren, aAsgariGecIndirimi, aFonPayi, aSSKPrimi, aBESKesintisi})
                gorunen.remove(e);
        }
        // Kinds 135 and 145 lie outside the 11 to 20 range handled above, so aKDV has to be taken
        // out here.
        if (Alanno == kKiraAlanNo || Alanno == 135 || Alanno == 145)
            gorunen.remove(aKDV);
    } else if (m.Isletme || m.SMeslek || m.BasitUsul) {
        // Without Muhasebe only the gross code is offered, plus the two employer codes for wage
        // kinds. If none of the flags is set, every row is hidden.
        gorunen << aBrutUcret;
        if (ucretli)
            gorunen << aSSKIsveren << aIssizlikIsveren;
    }
    // Rows are set both ways, shown or hidden, so a later Execute for another kind undoes the
    // previous layout.
    for (const auto &[e, alan] : hesapKoduAlanlari(*this))
        form->setRowVisible(e, gorunen.contains(e));

    TMuhtasarTanimlari t;
    try {
        MuhtasarTanimlariAl(Alanno, Form_SubeKodu, Form_Yil, Form_FirmaKodu, t);
    } catch (const TVeritabaniHatasi &e) {
        // Returning before the dialog opens keeps codes that were never loaded from being saved
        // over the stored ones.
        uyar(QStringLiteral("Entegrasyon kodları okunamadı : %1").arg(e.Mesaj()));
        return QDialog::Rejected;
    }
    // Hidden boxes are filled too, because Kaydet collects all eleven; skipping them would send
    // stale or empty text for codes the user cannot see.
    for (const auto &[e, alan] : hesapKoduAlanlari(*this))
        e->setText(t.HesapKodlari.*alan);
    aBrutUcret->setFocus();
    return ModalGoster(this);
}

bool TEntegreAyari_Sanal::Kaydet()
{
    TMuhtasarTanimHesapKodlari k;
    for (const auto &[e, alan] : hesapKoduAlanlari(*this))
        k.*alan = e->text();
    QString hata;
    if (!MuhtasarHesapKodlariniKaydet(Form_FirmaKodu, Form_Yil, Form_AlanNo, Form_SubeKodu, k, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    // The dialog is accepted only once the write has succeeded; after a failure it stays open with
    // the typed codes.
    accept();
    return true;
}

TEntegreAyari_Sanal *EntegreAyari_Sanal()
{
    return tekDialog<TEntegreAyari_Sanal>();
}

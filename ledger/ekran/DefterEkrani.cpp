#include "ledger/ekran/DefterEkrani.h"
#include "ledger/ekran/CalismaEkrani.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaDeposu.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/YevmiyeDefteri.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

TDefterEkrani::TDefterEkrani(const QString &Ad, const QString &Baslik, QWidget *parent)
    : TPelorinForm(parent), fBaslik(Baslik)
{
    VelnaForm1 = CalismaEkraniKur(this, Ad, Baslik);
}

TDefterEkrani::~TDefterEkrani()
{
    // the preview points at the pages: it lets go of them first
    if (Onizleme)
        Onizleme->RaporAta(nullptr);
}

void TDefterEkrani::defteriBagla(QLineEdit *dosya, Rapor::TOnizleme *onizleme)
{
    edDosya_NM = dosya;
    Onizleme = onizleme;
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { DefterHazirla(); };
    is->Yazdir->OnGerceklestir = [this] { PdfKaydet(); };
    const auto ilkDegerler = [this] {
        defteriBirak();
        varsayilanlar();
    };
    VelnaForm1->OnCreate = ilkDegerler;
    VelnaForm1->Olaylar()->OnFirmaDegisti = ilkDegerler;
    VelnaForm1->Olaylar()->OnYilDegisti = ilkDegerler;
}

void TDefterEkrani::defteriBirak()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    fSayfaDeposu.reset();
}

bool TDefterEkrani::DefterHazirla()
{
    defteriBirak();
    QString hata;
    const auto uyar = [&hata] {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    if (fYazici) {
        // a long range's pages would not fit in memory: they wait in a file, the preview reads those it shows
        auto depo = std::make_unique<Rapor::TSayfaDeposu>();
        if (!fYazici(*depo, hata)) {
            if (!depo->Hata().isEmpty())
                hata = depo->Hata();
            return uyar();
        }
        fSayfaDeposu = std::move(depo);
        Onizleme->KaynakAta(fSayfaDeposu.get());
        return true;
    }
    auto defter = std::make_unique<Rapor::THazirRapor>();
    if (!defterHazirla(*defter, hata))
        return uyar();
    fDefter = std::move(defter);
    Onizleme->RaporAta(fDefter.get());
    return true;
}

const Rapor::TSayfaKaynagi *TDefterEkrani::Sayfalar() const
{
    return Onizleme ? Onizleme->Kaynak() : nullptr;
}

bool TDefterEkrani::PdfKaydet()
{
    const QString dosya = edDosya_NM->text().trimmed();
    const auto uyar = [](const QString &metin) {
        MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    if (dosya.isEmpty())
        return uyar(QStringLiteral("PDF dosyasının adını giriniz."));
    if (!fDefter && !fSayfaDeposu && !fYazici && !DefterHazirla())
        return false;
    // The default place, the documents folder, may have gone since the screen named it.
    if (QFileInfo(dosya).absolutePath() ==
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath())
        BelgelerKlasoru();
    QString hata;
    if (fDefter) {
        if (!Rapor::DosyayaAktar(*fDefter, dosya, QString(), false, &hata))
            return uyar(QStringLiteral("%1 yazılamadı.\n%2").arg(dosya, hata));
    } else if (fSayfaDeposu) {
        // the book shown, from its file of pages
        Rapor::TPdfSayfaYazici yazici(dosya);
        yazici.Baslat(fSayfaDeposu->Baslik());
        for (int i = 0; i < fSayfaDeposu->SayfaSayisi(); ++i) {
            const auto sayfa = fSayfaDeposu->Sayfa(i);
            if (!sayfa)
                return uyar(QStringLiteral("%1 yazılamadı.\nDefterin %2. sayfası geçici dosyasından okunamadı.")
                                .arg(dosya)
                                .arg(i + 1));
            if (!yazici.SayfaYaz(*sayfa))
                break;
        }
        if (!yazici.Bitir(&hata))
            return uyar(QStringLiteral("%1 yazılamadı.\n%2").arg(dosya, hata));
    } else {
        // a long range would not fit in memory as prepared pages: each goes to the file as it is finished
        Rapor::TPdfSayfaYazici yazici(dosya);
        if (!fYazici(yazici, hata))
            return uyar(hata);
        if (!yazici.Bitir(&hata))
            return uyar(QStringLiteral("%1 yazılamadı.\n%2").arg(dosya, hata));
    }
    MesajKutusuGoster(QStringLiteral("%1 kaydedildi.").arg(dosya), fBaslik, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

void TDefterEkrani::araligiBagla(TvxDateEdit *Bas, TvxDateEdit *Bit, const QString &DosyaOneki)
{
    fBaslangic = Bas;
    fBitis = Bit;
    fDosyaOneki = DosyaOneki;
}

void TDefterEkrani::varsayilanlar()
{
    if (!fBaslangic)
        return;
    fBaslangic->setDate(TarihDoluMu(Firma.Donem1) ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
    fBitis->setDate(TarihDoluMu(Firma.Donem2) ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
    edDosya_NM->setText(BelgelerDosyasi(
        QStringLiteral("%1_%2_%3.pdf")
            .arg(fDosyaOneki, Firma.GercekKod.trimmed(), fBaslangic->Date().toString(QStringLiteral("yyyy_MM")))));
}

void TDefterEkrani::aralikSecenekleri(TDefterSecenekleri &Secenekler) const
{
    Secenekler.FirmaKodu = Firma.GercekKod.trimmed();
    Secenekler.Yil = qint32(Firma.Yil);
    Secenekler.FirmaUnvani = Firma.ListeAdi;
    Secenekler.BaslangicTarihi = fBaslangic->Date();
    Secenekler.BitisTarihi = fBitis->Date();
}

QString BelgelerDosyasi(const QString &ad)
{
    return QDir(BelgelerKlasoru()).filePath(ad);
}

/*
 * Runs the journal and ledger screens: the date fields go into a TDefterSecenekleri, the book's
 * builder fills a THazirRapor, and the preview shows it until the PDF is written from the same
 * object. The screen owns the report in fDefter while the preview holds a bare pointer to it, so
 * the preview is detached before the report is replaced or freed. The free functions carry the
 * parts a book screen shares: wiring, default path and saving.
 */
#include "ledger/Defterler.h"
#include "ledger/CalismaEkrani.h"

#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/YevmiyeDefteri.h"

#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QString baslik(TMuhasebe_Defter::TDefterTuru tur)
{
    return tur == TMuhasebe_Defter::dtYevmiye ? QStringLiteral("Yevmiye Defteri") : QStringLiteral("Kebir Defteri");
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

// VelnaForm1 has to exist before DefterEkraniKur, which hangs the actions on it and fills
// edDosya_NM and Onizleme by reference. The date fields stay unset here; varsayilanlar fills them
// when OnCreate fires.
TMuhasebe_Defter::TMuhasebe_Defter(TDefterTuru Tur, QWidget *parent) : TPelorinForm(parent), fTur(Tur)
{
    VelnaForm1 = CalismaEkraniKur(
        this, Tur == dtYevmiye ? QStringLiteral("Muhasebe_YevmiyeDefteri") : QStringLiteral("Muhasebe_KebirDefteri"),
        baslik(Tur));

    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edBaslangic = new TvxDateEdit(this);
    edBaslangic->setObjectName(QStringLiteral("edBaslangic"));
    edBitis = new TvxDateEdit(this);
    edBitis->setObjectName(QStringLiteral("edBitis"));
    form->addRow(QStringLiteral("Başlangıç Tarihi"), edBaslangic);
    form->addRow(QStringLiteral("Bitiş Tarihi"), edBitis);
    DefterEkraniKur(
        this, VelnaForm1, duzen, form, edDosya_NM, Onizleme, [this] { DefterHazirla(); }, [this] { PdfKaydet(); },
        [this] { varsayilanlar(); });
}

// fDefter is freed right after this body, but the preview is a child widget that the QWidget base
// deletes later, so without the detaching it would outlive its pages.
TMuhasebe_Defter::~TMuhasebe_Defter()
{
    // the preview points at the pages: it lets go of them first
    Onizleme->RaporAta(nullptr);
}

// The working period and a file named after the firm in the user's documents; a shown book is dropped.
void TMuhasebe_Defter::varsayilanlar()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    edBaslangic->setDate(Firma.Donem1.isValid() ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
    edBitis->setDate(Firma.Donem2.isValid() ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
    // Read back from the field just set, so the dates must come first: a journal of firm 001
    // starting in March 2024 gives "Yevmiye_001_2024_03.pdf".
    edDosya_NM->setText(
        BelgelerDosyasi(QStringLiteral("%1_%2_%3.pdf")
                            .arg(fTur == dtYevmiye ? QStringLiteral("Yevmiye") : QStringLiteral("Kebir"),
                                 Firma.GercekKod.trimmed(), edBaslangic->Date().toString(QStringLiteral("yyyy_MM")))));
}

// The old book goes first, so after a failure the preview is empty and PdfKaydet prepares again
// instead of writing a stale book. The new one is built in a local and reaches fDefter only when
// complete.
bool TMuhasebe_Defter::DefterHazirla()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    TDefterSecenekleri s;
    s.FirmaKodu = Firma.GercekKod.trimmed();
    s.Yil = qint32(Firma.Yil);
    s.FirmaUnvani = Firma.ListeAdi;
    // An empty field is passed on as an invalid date, whatever Date() would answer for it.
    s.BaslangicTarihi = edBaslangic->EditValue().isNull() ? QDate() : edBaslangic->Date();
    s.BitisTarihi = edBitis->EditValue().isNull() ? QDate() : edBitis->Date();
    auto defter = std::make_unique<Rapor::THazirRapor>();
    QString hata;
    const bool tamam =
        fTur == dtYevmiye ? YevmiyeDefteriHazirla(s, *defter, &hata) : KebirDefteriHazirla(s, *defter, &hata);
    if (!tamam) {
        uyar(hata);
        return false;
    }
    fDefter = std::move(defter);
    Onizleme->RaporAta(fDefter.get());
    return true;
}

// A book already prepared is written as it stands; dates edited since then count only after the
// next DefterHazirla.
bool TMuhasebe_Defter::PdfKaydet()
{
    return DefterPdfKaydet(edDosya_NM->text().trimmed(), baslik(fTur), [this]() -> const Rapor::THazirRapor * {
        return fDefter || DefterHazirla() ? fDefter.get() : nullptr;
    });
}

// The callbacks are stored in kontrol and run later, so whatever they capture must live as long as
// they can be called.
void DefterEkraniKur(QWidget *ekran, TVelnaForm *kontrol, QVBoxLayout *duzen, QFormLayout *alanlar, QLineEdit *&dosya,
                     Rapor::TOnizleme *&onizleme, const std::function<void()> &hazirla,
                     const std::function<void()> &kaydet, const std::function<void()> &varsayilanlar)
{
    dosya = new QLineEdit(ekran);
    dosya->setObjectName(QStringLiteral("edDosya_NM"));
    alanlar->addRow(QStringLiteral("PDF Dosyası"), dosya);
    duzen->addLayout(alanlar);
    onizleme = new Rapor::TOnizleme(ekran);
    onizleme->setObjectName(QStringLiteral("Onizleme"));
    duzen->addWidget(onizleme, 1);

    TIslemler *is = kontrol->Islemler();
    is->Hazirla->OnGerceklestir = hazirla;
    is->Yazdir->OnGerceklestir = kaydet;
    // One function serves opening, firm change and year change, so a book of the previous firm or
    // year does not stay on show.
    kontrol->OnCreate = varsayilanlar;
    kontrol->Olaylar()->OnFirmaDegisti = varsayilanlar;
    kontrol->Olaylar()->OnYilDegisti = varsayilanlar;
}

// Only joins the path; no file or folder is created.
QString BelgelerDosyasi(const QString &ad)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(ad);
}

bool DefterPdfKaydet(const QString &dosya, const QString &baslik,
                     const std::function<const Rapor::THazirRapor *()> &defter)
{
    if (dosya.isEmpty()) {
        uyar(QStringLiteral("PDF dosyasının adını giriniz."));
        return false;
    }
    // Asked for only once the name is known, as this may prepare a whole book. On null there is no
    // message here, because DefterHazirla has already shown its own.
    const Rapor::THazirRapor *d = defter();
    if (!d)
        return false;
    QString hata;
    if (!Rapor::DosyayaAktar(*d, dosya, QString(), false, &hata)) {
        uyar(QStringLiteral("%1 yazılamadı.\n%2").arg(dosya, hata));
        return false;
    }
    MesajKutusuGoster(QStringLiteral("%1 kaydedildi.").arg(dosya), baslik, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

// Each book has its own subclass because registration goes by meta-object: TMuhasebe_Defter alone
// would give both screens the same one.
void DefterEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_YevmiyeDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_YevmiyeDefteri(sahip); });
    FormSinifiKaydet(TMuhasebe_KebirDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_KebirDefteri(sahip); });
}

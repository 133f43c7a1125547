/*
 * Starts the transfer of payroll data into the tax return and the ledgers, for the working firm or
 * for all firms, and opens the definition screens it depends on. Two mutually exclusive boxes
 * choose the scope. The operation's OnBasla asks for confirmation, then OnGerceklestir runs the
 * engine; both read the boxes again, so they hold no state between them. The definition entries
 * are built by one helper and differ only in names and the type number handed to EA.
 */
#include "payroll/ekran/BordroEntegrasyon.h"

#include "beyanlar/muhtasar/EntegreAyari.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "payroll/entegre/BordroEntegrasyonu.h"
#include "ui_BordroEntegrasyon.h"

#include <QAction>
#include <QCheckBox>

TSgkEntegrasyon::TSgkEntegrasyon(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("SgkEntegrasyon"), QStringLiteral("BORDRO ENTEGRASYONU"));
    Ui::TSgkEntegrasyon ui;
    ui.setupUi(this);
    aCalisilanFirma = ui.aCalisilanFirma;
    aTumFirmalar = ui.aTumFirmalar;
    // ticking one unticks the other; both may stay unticked, and then the run does nothing
    connect(aCalisilanFirma, &QCheckBox::toggled, this, [this](bool a) {
        if (a)
            aTumFirmalar->setChecked(false);
    });
    connect(aTumFirmalar, &QCheckBox::toggled, this, [this](bool a) {
        if (a)
            aCalisilanFirma->setChecked(false);
    });
    TIslem *entegre = VelnaForm1->Islemler()->Entegre;
    entegre->setAciklama(QStringLiteral("Entegre yapılıyor.."));
    // The io constants are bit positions, not masks, so each is shifted before being combined.
    // Progress and cancel are included because the run over all firms uses both.
    entegre->Ozellikler = TIslemOzellikleri(1u << ioDurum | 1u << ioIlerleme | 1u << ioIptal | 1u << ioKumSaati |
                                            1u << ioSonuc);
    entegre->OnBasla = [this](bool &onay) { entegreBasla(onay); };
    entegre->OnGerceklestir = [this] { entegreGerceklestir(); };
    islemEntegreTanimlari_AsgariUcretli =
        tanimIslemi("islemEntegreTanimlari_AsgariUcretli", "actEntegreTanimlari_AsgariUcretli",
                    QStringLiteral("Asgari Ücretli Entegrasyon Tanımları"), QStringLiteral("11 - Entegre Tanımları"), 11);
    islemEntegreTanimlari_DigerUcretli =
        tanimIslemi("islemEntegreTanimlari_DigerUcretli", "actEntegreTanimlari_DigerUcretli",
                    QStringLiteral("Diğer Ücretli Entegrasyon Tanımları"), QStringLiteral("12 - Entegre Tanımları"), 12);
    islemEntegreTanimlari_14_HuzurHakki =
        tanimIslemi("islemEntegreTanimlari_14_HuzurHakki", "actEntegreTanimlari_14_HuzurHakki",
                    QStringLiteral("14 - Entegrasyon Tanımları"), QStringLiteral("14 - Entegre Tanımları"), 14);
    islemEntegreTanimlari_19_GemiKapici =
        tanimIslemi("islemEntegreTanimlari_19_GemiKapici", "actEntegreTanimlari_19_GemiKapici",
                    QStringLiteral("19 - Entegrasyon Tanımları"), QStringLiteral("19 - Entegre Tanımları"), 19);
}

// Creates an operation and its menu action as a linked pair: the action triggers Baslat, and the
// operation then reaches EA with the type number captured by value. With 12, for example, EA opens
// the definitions of type 12. Both objects are children of the form and go with it.
TOzelIslem *TSgkEntegrasyon::tanimIslemi(const char *islem, const char *aksiyon, const QString &baslik,
                                         const QString &aksiyonBasligi, int tur)
{
    auto *is = new TOzelIslem(this);
    is->setObjectName(QString::fromLatin1(islem));
    is->setAciklama(baslik);
    is->OnGerceklestir = [this, tur] { EA(tur); };
    auto *a = new QAction(aksiyonBasligi, this);
    a->setObjectName(QString::fromLatin1(aksiyon));
    a->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    // The operation is the connection's context object, so the link ends with it and the captured
    // pointer is not used after its deletion.
    connect(a, &QAction::triggered, is, [is] { is->Baslat(); });
    is->Aksiyon = a;
    addAction(a);
    return is;
}

// Firm, year and branch are read at the moment of the click, so the definitions opened are those
// of the current selection.
void TSgkEntegrasyon::EA(int ucretliTuru)
{
    EntegreAyari_Sanal()->Execute(ucretliTuru, Firma.GercekKod, Firma.Yil, Firma.SubeKodu);
}

// The question names the scope that will run. With neither box ticked no question is asked and
// onay keeps the value it came with; entegreGerceklestir makes the same check and ends without
// work.
void TSgkEntegrasyon::entegreBasla(bool &onay)
{
    QString soru;
    if (aCalisilanFirma->isChecked())
        soru = QStringLiteral("Çalışılan firmaya ait Bordro bilgileri Muhtasar beyannameye ve Muhasebe defterlerine "
                              "entegre edilecektir. İşleme devam etmek istiyor musunuz ?");
    else if (aTumFirmalar->isChecked())
        soru = QStringLiteral("Tüm firmalara ait Bordro bilgileri Muhtasar beyannameye ve Muhasebe defterlerine "
                              "entegre edilecektir. İşleme devam etmek istiyor musunuz ?");
    else
        return;
    onay = MesajKutusuGoster(soru, QStringLiteral("DİKKAT"), mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) ==
           dgEvet;
}

void TSgkEntegrasyon::entegreGerceklestir()
{
    if (!aCalisilanFirma->isChecked() && !aTumFirmalar->isChecked())
        return;
    Bordro::TBordroEntegrasyonu e(GecerliCalismaBaglami());
    e.Bildir = [](const QString &baslik, const QString &mesaj) {
        // The engine reports only a title and a text, so the icon is chosen by exact comparison
        // with the title: "DİKKAT !" gives the attention icon, any other title the problem icon.
        // Rewording that title in the engine would change the icon here.
        MesajKutusuGoster(mesaj, baslik, baslik == QStringLiteral("DİKKAT !") ? mrDikkat1 : mrProblem,
                          Dugmeler({dgTamam}));
    };
    // The single firm is run for the working period without a progress callback; the code below
    // concerns the run over all firms.
    if (aCalisilanFirma->isChecked()) {
        e.BordroyuEntegreEt(Firma.GercekKod, Firma.Yil, Firma.Donem1);
        return;
    }
    TIslem *islem = VelnaForm1->Islemler()->Entegre;
    // Shared by reference between the two callbacks: the progress callback sets it and the cancel
    // query returns it. It lives on this stack frame, so the callbacks must not be kept beyond the
    // call.
    bool iptal = false;
    e.TumFirmalariEntegreEt(
        Firma.Yil, Firma.Donem1, [&iptal] { return iptal; },
        [islem, &iptal](const QString &ad, int sira, int toplam) {
            // The total is set before the step so that the position has its scale: for firm 3 of
            // 10 the range becomes 10, then the display moves to 3 with the firm's name. The
            // cancel state is read after that, so a cancel is taken up at the next progress
            // report.
            islem->setIlerlemeSayisi(toplam);
            islem->Ilerle(ad, true, sira);
            iptal = !islem->DevamEdiyor();
        });
}

// Registers the screen under its class so that it can be created by name; the given owner becomes
// the parent and thereby responsible for deleting it.
void BordroEntegrasyonEkraniniKaydet()
{
    FormSinifiKaydet(TSgkEntegrasyon::staticMetaObject, [](QWidget *sahip) { return new TSgkEntegrasyon(sahip); });
}

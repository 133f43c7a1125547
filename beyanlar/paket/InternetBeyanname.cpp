/*
 * Lists the firms with a due declaration of the chosen kind and month, and lets the user check the
 * ticked ones, write their XML files or send them as one packet. hazirla fills the grid;
 * hataKontroluYap and olustur then walk its ticked rows and put each firm's outcome back through
 * satirSonucu. The form's actions start operations, whose handlers call these methods and whose
 * state tells the loops when to stop. A new choice of kind, period or year empties the grid, so
 * the rows fit the current selection.
 */
#include "beyanlar/paket/InternetBeyanname.h"
#include "ui_InternetBeyanname.h"

#include "common/ProgramKlasorleri.h"
#include "components/kontroller/GridYardimcilari.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/Paket.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/paket/BeyannamePaketi.h"
#include "beyanlar/paket/VadesiGelenBeyanlar.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"E-BEYANNAME PAKETLE"_s;
const QString kHataDurumu = u" ! HATA !"_s;

} // namespace

TInternetBeyanname::TInternetBeyanname(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TInternetBeyanname>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"InternetBeyanname"_s, kBaslik);
    aBeyan = ui->aBeyan;
    aDonem = ui->aDonem;
    aAltDonem = ui->aAltDonem;
    grListe = ui->grListe;

    mdListe = new TGridGorunumu(this);
    mdListe->Ad = u"grListe"_s;
    const auto sutun = [this](const QString &alan, const QString &baslik, const QString &tip) {
        TGridSutunu s;
        s.Ad = mdListe->Ad + alan;
        s.Baslik = baslik;
        s.DegerTipi = tip;
        mdListe->SutunEkle(s);
    };
    // The grid is addressed by the grListe column constants, so the columns must be added in the
    // order of those numbers.
    sutun(u"SEC"_s, u"Seç"_s, u"Boolean"_s);
    sutun(u"DURUM"_s, u"Durum"_s, u"String"_s);
    sutun(u"FIRMA_KODU"_s, u"Firma Kodu"_s, u"String"_s);
    sutun(u"FIRMA_ADI"_s, u"Firma Adı"_s, u"String"_s);
    sutun(u"HATA"_s, u"HATA"_s, u"String"_s);
    GridGorunumunuBagla(grListe, mdListe);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(grListeFirmaAdi, QHeaderView::Stretch);
    grListe->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The error column stays hidden until a run reports a failing firm.
    hataSutunuGoster(false);
    connect(mdListe, &QAbstractItemModel::modelReset, this,
            [this] { ui->lbKayitSayisi->setText(u"%1 firma"_s.arg(mdListe->KayitSayisi())); });

    // A working month outside 1 to 12 falls back to January. The combo counts from 0, so March is
    // index 2, and the runs add the 1 back.
    const int ay = Firma.Ay >= 1 && Firma.Ay <= 12 ? int(Firma.Ay) : 1;
    aDonem->setCurrentIndex(ay - 1);
    // Connected after the month is preselected, so that step does not trigger the handler. The
    // listed firms belong to one choice of kind and period, hence a new choice empties them.
    for (QComboBox *c : {aBeyan, aDonem, aAltDonem})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { listeyiBosalt(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(u"Hazırla"_s);
    is->Hazirla->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioKumSaati);
    // The grid is held in update mode for the whole fill and released in OnSonlandir. When the
    // start is not approved nothing is begun, which is why the end handler first asks whether an
    // update is open.
    is->Hazirla->OnBasla = [this](bool &Onay) {
        if (Onay) {
            mdListe->BeginUpdate();
            mdListe->setKayitSayisi(0);
        }
    };
    is->Hazirla->OnGerceklestir = [this] { hazirla(); };
    is->Hazirla->OnSonlandir = [this] {
        if (mdListe->Guncelleniyor())
            mdListe->EndUpdate();
    };
    // The runs take the year from Firma.Yil when they work, so firms listed for the old year must
    // go.
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { listeyiBosalt(); };

    Islem_HataKontroluYap = islemEkle("Islem_HataKontroluYap", u"Kontrol Ediliyor"_s,
                                      IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) |
                                          IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc));
    Islem_HataKontroluYap->OnGerceklestir = [this] { hataKontroluYap(); };
    // Writing for BDP and sending share olustur; its flag decides whether a packet follows the
    // files.
    Islem_BDP_Gonder = islemEkle("Islem_BDP_Gonder", u"BDP için XML Oluştur"_s,
                                 IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc));
    Islem_BDP_Gonder->OnGerceklestir = [this] { olustur(false); };
    Islem_InterneteGonder = islemEkle("Islem_InterneteGonder", u"İnternete Gönderiliyor"_s,
                                      IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) |
                                          IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc));
    Islem_InterneteGonder->OnGerceklestir = [this] { olustur(true); };

    const QString diger = u"Diğer İşlemler"_s;
    act_HataKontroluYap = aksiyonEkle("act_HataKontroluYap", u"Hata Kontrolü Yap"_s, diger, Islem_HataKontroluYap);
    act_HataKontroluYap->setShortcut(QKeySequence(u"Ctrl+F5"_s));
    act_BDPGonder = aksiyonEkle("act_BDPGonder", u"BDP'ye Gönder"_s, diger, Islem_BDP_Gonder);
    act_BDPGonder->setToolTip(u"XMLBeyan klasörüne yazılan XML dosyalarını Beyanname Düzenleme Programında "
                              "\"Dosya Aç\" komutu ile açabilirsiniz."_s);
    act_InterneteGonder = aksiyonEkle("act_InterneteGonder", u"İnternete Gönder"_s, diger, Islem_InterneteGonder);
    act_InterneteGonder->setShortcut(QKeySequence(u"Ctrl+F2"_s));

    const QString isaret = u"İşaretleme Seçenekleri"_s;
    const TGridKolonu sec{grListe, grListeSec};
    // Each entry describes one marking command: its operation, its action, the member that keeps
    // the action and the grid function that does the work. A further command needs just another
    // entry and its member.
    const struct
    {
        const char *Islem;
        QString IslemBasligi;
        const char *Aksiyon;
        QString AksiyonBasligi;
        QAction *TInternetBeyanname::*Uye;
        void (*Isaretle)(QAbstractItemView *, const TGridKolonu &);
    } isaretlemeler[] = {
        {"islemSecilenleriIsaretle", u"Seçilenleri İşaretle"_s, "actSecilenleriIsaretle", u"S&eçilenleri İşaretle"_s,
         &TInternetBeyanname::actSecilenleriIsaretle, Grid_SecilenleriTersSec},
        {"islemTumunuIsaretle", u"Tümünü İşaretle"_s, "actTumunuIsaretle", u"&Tümünü İşaretle"_s,
         &TInternetBeyanname::actTumunuIsaretle, Grid_TumunuSec},
        {"islemSecimiTersineCevir", u"Diğerlerini İşaretle"_s, "actSecimiTersineCevir", u"Seçimi &Tersine Çevir"_s,
         &TInternetBeyanname::actSecimiTersineCevir, Grid_TumunuTersSec},
        {"islemTumIsaretleriKaldir", u"Tüm İşaretleri Kaldır"_s, "actTumIsaretleriKaldir", u"Tüm İşaretleri &Kaldır"_s,
         &TInternetBeyanname::actTumIsaretleriKaldir, Grid_TumSecimiKaldir},
    };
    for (const auto &i : isaretlemeler) {
        auto *islem = islemEkle(i.Islem, i.IslemBasligi, 0);
        // The grid function and the column are captured as copies, because the table is gone once
        // the constructor returns.
        islem->OnGerceklestir = [this, sec, isle = i.Isaretle] { isle(grListe, sec); };
        this->*i.Uye = aksiyonEkle(i.Aksiyon, i.AksiyonBasligi, isaret, islem);
    }
    listeyiBosalt();
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
TInternetBeyanname::~TInternetBeyanname() = default;

// The operation becomes a child of the form, which deletes it. It does nothing useful until the
// caller sets its OnGerceklestir.
TOzelIslem *TInternetBeyanname::islemEkle(const char *ad, const QString &baslik, quint8 ozellikler)
{
    auto *islem = new TOzelIslem(this);
    islem->setObjectName(QString::fromLatin1(ad));
    islem->setAciklama(baslik);
    islem->Ozellikler = ozellikler;
    return islem;
}

QAction *TInternetBeyanname::aksiyonEkle(const char *ad, const QString &baslik, const QString &kategori,
                                         TOzelIslem *islem)
{
    auto *a = new QAction(baslik, this);
    a->setObjectName(QString::fromLatin1(ad));
    a->setProperty(AksiyonKategorisi, kategori);
    // With the operation as context object the connection ends when it is destroyed, so the
    // captured pointer is not used after that.
    connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = a;
    // Adding the action to the form is what lets its shortcut work there without a menu or button.
    addAction(a);
    return a;
}

void TInternetBeyanname::hataSutunuGoster(bool Goster)
{
    // the grid's own flag, which a refill of the rows applies again
    mdListe->Sutun(grListeHata).Gorunur = Goster;
    grListe->setColumnHidden(grListeHata, !Goster);
}

void TInternetBeyanname::listeyiBosalt()
{
    mdListe->setKayitSayisi(0);
    // Written directly, so the label is right even if the change of the row count raises no model
    // reset.
    ui->lbKayitSayisi->setText(u"%1 firma"_s.arg(mdListe->KayitSayisi()));
}

void TInternetBeyanname::hazirla()
{
    TIslem *islem = VelnaForm1->Islemler()->Hazirla;
    // The index itself serves as the declaration kind, so the combo's items must keep the order of
    // TMetinBeyanTuru: index 2 is mbtGecici and puts "Gecici" into the packet name.
    const int tur = aBeyan->currentIndex();
    const int ay = aDonem->currentIndex() + 1;
    hataSutunuGoster(false);
    const QList<TVadesiGelenFirma> firmalar = VadesiGelenFirmalar(tur, ay, int(Firma.Yil), [islem](int sira, int sayi) {
        islem->setIlerlemeSayisi(sayi);
        islem->Ilerle(QString(), false, sira);
    });
    for (const TVadesiGelenFirma &f : firmalar) {
        const int k = mdListe->KayitEkle();
        // Firms start unticked, so a check or a writing run skips them until the user marks some.
        mdListe->setDeger(k, grListeSec, false);
        mdListe->setDeger(k, grListeFirmaKodu, f.FirmaKodu);
        mdListe->setDeger(k, grListeFirmaAdi, f.ListeAdi);
        mdListe->setDeger(k, grListeDurum, QString());
    }
}

// A success clears the text of an earlier failure. A failure also reveals the error column, which
// then stays visible for the rest of the run, since a later success does not hide it.
void TInternetBeyanname::satirSonucu(int kayit, bool basarili, const QStringList &mesajlar, const QString &basariMetni)
{
    if (basarili) {
        mdListe->setDeger(kayit, grListeDurum, basariMetni);
        mdListe->setDeger(kayit, grListeHata, QString());
        return;
    }
    mdListe->setDeger(kayit, grListeDurum, kHataDurumu);
    mdListe->setDeger(kayit, grListeHata, mesajlar.join(u'\n'));
    hataSutunuGoster(true);
}

void TInternetBeyanname::hataKontroluYap()
{
    TIslem *islem = Islem_HataKontroluYap;
    const int tur = aBeyan->currentIndex();
    const int ay = aDonem->currentIndex() + 1;
    hataSutunuGoster(false);
    // Only ticked firms count as progress steps; with three of them the loop reports 0, 1 and 2.
    const int isaretli = Grid_SeciliSayisi(grListe, TGridKolonu{grListe, grListeSec});
    islem->setIlerlemeSayisi(isaretli);
    int yapilan = 0;
    // Cancelling is noticed between two firms, not within one. Firms that were not reached keep
    // their former status, as do the unticked ones.
    for (int k = 0; k < mdListe->KayitSayisi() && islem->DevamEdiyor(); ++k) {
        if (!mdListe->Deger(k, grListeSec).toBool())
            continue;
        islem->Ilerle(mdListe->Deger(k, grListeFirmaAdi).toString(), true, yapilan++);
        const TBeyanCalismaSonucu s =
            BeyannameKontrolEt(tur, mdListe->Deger(k, grListeFirmaKodu).toString(), ay, int(Firma.Yil));
        satirSonucu(k, s.Basarili, s.Mesajlar, u"Onaylandı"_s);
    }
}

void TInternetBeyanname::olustur(bool Gonder)
{
    TIslem *islem = Gonder ? Islem_InterneteGonder : Islem_BDP_Gonder;
    const int tur = aBeyan->currentIndex();
    const int ay = aDonem->currentIndex() + 1;
    // Forgotten first, so a run that ends early does not leave the path of an older packet behind.
    fSonPaket.clear();
    hataSutunuGoster(false);
    BeyannameHataListesi().clear();
    // The folder is emptied once for the whole run because the packet is made from what lies in
    // it: emptying it per firm would leave only the last firm's file, and not emptying it would
    // mix in files of an earlier run.
    if (!XmlBeyanKlasorunuBosalt(BeyanCalismaKlasoru())) {
        MesajKutusuGoster(BeyannameHataListesi().join(u'\n'), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        islem->Iptal();
        return;
    }
    islem->setIlerlemeSayisi(Grid_SeciliSayisi(grListe, TGridKolonu{grListe, grListeSec}));
    int yapilan = 0;
    int basarili = 0;
    // a folder that cannot be made or a packet that cannot be written ends the run with its reason
    try {
        for (int k = 0; k < mdListe->KayitSayisi() && islem->DevamEdiyor(); ++k) {
            if (!mdListe->Deger(k, grListeSec).toBool())
                continue;
            islem->Ilerle(mdListe->Deger(k, grListeFirmaAdi).toString(), true, yapilan++);
            const TBeyanCalismaSonucu s =
                BeyannameDosyasiYaz(tur, mdListe->Deger(k, grListeFirmaKodu).toString(), ay, int(Firma.Yil));
            // A failing firm is noted in its row and the loop goes on; only a thrown TPaketHatasi
            // ends the run for the remaining firms.
            satirSonucu(k, s.Basarili, s.Mesajlar, Gonder ? u"Onaylandı"_s : u"Oluşturuldu"_s);
            if (s.Basarili)
                ++basarili;
        }
        // The BDP run ends here with its files left in the folder. A cancelled sending also stops
        // here, so a partly written set is not packed.
        if (!Gonder || !islem->DevamEdiyor())
            return;
        // With no success there is nothing to send, and the reasons stand in the rows. One success
        // is enough to go on: with two failures among five firms the packet is still built.
        if (basarili == 0) {
            islem->Iptal();
            return;
        }
        // BeyannamePaketiHazirla would not do here, as it empties the folder that the loop has
        // just filled.
        fSonPaket = BeyannamePaketle(tur, true);
    } catch (const TPaketHatasi &h) {
        MesajKutusuGoster(h.Ayrinti.isEmpty() ? h.Mesaj : h.Mesaj + u'\n' + h.Ayrinti, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        islem->Hata = true;
        islem->Iptal();
    }
}

// Registers the form class together with a function that creates it under a given parent, so the
// screen can be opened through the registry. It has to run before the first such opening.
void InternetBeyannameEkraniniKaydet()
{
    FormSinifiKaydet(TInternetBeyanname::staticMetaObject,
                     [](QWidget *sahip) { return new TInternetBeyanname(sahip); });
}

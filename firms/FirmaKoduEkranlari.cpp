/*
 * Provides the two screens that change a firm's code and delete a firm, on top of the operations
 * in FirmaKoduIslemleri. Both follow one path: a check that may give a reason for refusal, a
 * question to the user, the operation itself, then a refreshed screen and a message with the
 * backup folder. Degistir and FirmayiSil hand a refusal back as text and the button handlers show
 * it; an empty text means done or declined. The code change works on the global Firma, the
 * deletion on the firm and year picked in the boxes.
 */
#include "firms/FirmaKoduEkranlari.h"

#include "common/Cevirmeler_Harf.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "firms/FirmaKoduIslemleri.h"
#include "firms/yedek/FirmaYedek.h"
#include "firms/Servisler.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ui_FirmaKoduDegistir.h"
#include "ui_FirmaSil.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

void dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

void bilgi(const QString &metin)
{
    MesajKutusuGoster(metin, u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
}

// Only dgEvet counts as consent; any other result of the box leaves the records as they are.
bool onayla(const QString &metin)
{
    return MesajKutusuGoster(metin, u"ONAY"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

// The backups of one operation share a folder, so the path of the first file names the place of
// them all.
QString yedekMetni(const TFirmaIslemSonucu &s)
{
    if (s.Yedekler.isEmpty())
        return QString();
    return u"\nYedekler: %1"_s.arg(QDir::toNativeSeparators(QFileInfo(s.Yedekler.first()).path()));
}

} // namespace

TBuro_FirmaKoduDegistir::TBuro_FirmaKoduDegistir(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TBuro_FirmaKoduDegistir>())
{
    ui->setupUi(this);
    setObjectName(u"Buro_FirmaKoduDegistir"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"Firma Kodu Değiştir"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->OnShow = [this] { EkraniHazirla(); };
    // The label and the button depend on the working firm, so they are set again when it changes
    // while the screen is open.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { EkraniHazirla(); };
    connect(ui->btnDegistir, &QPushButton::clicked, this, [this] {
        if (const QString hata = Degistir(); !hata.isEmpty())
            dikkat(hata);
    });
}

TBuro_FirmaKoduDegistir::~TBuro_FirmaKoduDegistir() = default;

void TBuro_FirmaKoduDegistir::EkraniHazirla()
{
    const QString kod = Firma.GercekKod.trimmed();
    ui->lblFirma->setText(kod.isEmpty() ? u"Önce kodu değiştirilecek firmayı seçiniz."_s
                                        : u"%1 - %2"_s.arg(kod, Firma.ListeAdi));
    ui->btnDegistir->setEnabled(!kod.isEmpty());
}

QString TBuro_FirmaKoduDegistir::Degistir()
{
    const QString eski = Firma.GercekKod.trimmed();
    const QString yeni = ui->edYeniKod->text();
    // Checked before the question so that the user is not asked to confirm a change that would be
    // refused. FirmaKoduDegistir repeats the check itself.
    if (const QString hata = FirmaKoduDegisimiHatasi(eski, yeni); !hata.isEmpty())
        return hata;
    // The same folding as the operation applies, so the question, the message and the hook name
    // the code as it is stored: " ab1 " becomes "AB1".
    const QString yeniKod = TurkceBuyukHarfeCevir(yeni.trimmed());
    if (!onayla(u"%1 kodlu firmanın kodu bütün yıllarında %2 olarak değiştirilecek. Önce firmanın her yılı "
                u"yedeklenecek. Devam edilsin mi?"_s.arg(eski, yeniKod)))
        return QString();
    // Year and branch are read before the change and handed to the hook afterwards, so the user
    // stays in the same place. The head office, MERKEZ, is passed on as an empty branch.
    const int yil = int(Firma.Yil);
    const QString sube = Firma.SubeKodu == u"MERKEZ"_s ? QString() : Firma.SubeKodu;
    const TFirmaIslemSonucu sonuc = FirmaKoduDegistir(eski, yeniKod);
    // The typed code stays in its box after a failure and can be corrected there.
    if (!sonuc)
        return sonuc.Hata;
    // The firm worked on is the same firm under its new code.
    if (const auto &calisilanYap = FirmaEkranlariServisleri().CalisilanFirmaYapKancasi)
        calisilanYap(yeniKod, yil, sube);
    ui->edYeniKod->clear();
    EkraniHazirla();
    bilgi(u"Firma kodu %1 olarak değiştirildi.%2"_s.arg(yeniKod, yedekMetni(sonuc)));
    return QString();
}

TBuro_FirmaSil::TBuro_FirmaSil(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TBuro_FirmaSil>())
{
    ui->setupUi(this);
    setObjectName(u"Buro_FirmaSil"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"Firma Sil"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->OnShow = [this] { FirmalariListele(); };
    connect(ui->cbFirma, &QComboBox::currentIndexChanged, this, [this](int) { YillariListele(); });
    connect(ui->btnSil, &QPushButton::clicked, this, [this] {
        if (const QString hata = FirmayiSil(); !hata.isEmpty())
            dikkat(hata);
    });
}

TBuro_FirmaSil::~TBuro_FirmaSil() = default;

// Refills the firm box while keeping the selected firm when it is still in the list; FirmayiSil
// also calls it after a deletion.
void TBuro_FirmaSil::FirmalariListele()
{
    const QString secili = ui->cbFirma->currentData().toString();
    // Clearing and filling would raise currentIndexChanged and read the years along the way. With
    // the signals held back, the call at the end reads them once for the final choice.
    const QSignalBlocker kilit(ui->cbFirma);
    ui->cbFirma->clear();
    TSorguCalistir r(dtDataSet);
    // Grouping gives one line for each firm however many years it has. If the name differs between
    // years, MAX takes the last one in sort order.
    r.Ekle(u"SELECT FIRMA_KODU, MAX(LISTE_ADI) AS LISTE_ADI FROM GNL_FIRMA_LISTESI GROUP BY FIRMA_KODU"_s);
    // as in the firm list: a hidden or closed firm for the administrator alone
    if (!YoneticiKullaniciMi(AktifKullanici))
        r.Ekle(u"HAVING MAX(COALESCE(GIZLI, 0)) = 0 AND MAX(COALESCE(FIRMA_KAPANDI, 0)) = 0"_s);
    r.Ekle(u"ORDER BY FIRMA_KODU"_s);
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        const QString kod = r.FieldByName(u"FIRMA_KODU"_s).toString().trimmed();
        ui->cbFirma->addItem(u"%1 - %2"_s.arg(kod, r.FieldByName(u"LISTE_ADI"_s).toString().trimmed()), kod);
    }
    r.Close();
    const int i = ui->cbFirma->findData(secili);
    // A firm just deleted completely is no longer found, and the choice falls to the first one, or
    // to none when the list is empty.
    ui->cbFirma->setCurrentIndex(i >= 0 ? i : (ui->cbFirma->count() > 0 ? 0 : -1));
    YillariListele();
}

void TBuro_FirmaSil::YillariListele()
{
    ui->cbYil->clear();
    const QString kod = ui->cbFirma->currentData().toString();
    if (kod.isEmpty())
        return;
    // The item data 0 is what FirmaSilmeHatasi and FirmaSil take as every year of the firm.
    ui->cbYil->addItem(u"Tüm Yıllar"_s, 0);
    for (int yil : FirmaYillari(kod))
        ui->cbYil->addItem(QString::number(yil), yil);
}

QString TBuro_FirmaSil::FirmayiSil()
{
    const QString kod = ui->cbFirma->currentData().toString();
    // An empty year box would read as 0 too, but it is empty only while no firm is chosen, and the
    // check refuses an empty code.
    const int yil = ui->cbYil->currentData().toInt();
    if (const QString hata = FirmaSilmeHatasi(kod, yil, ui->edOnay->text()); !hata.isEmpty())
        return hata;
    const QString ne = yil == 0 ? u"bütün yılları"_s : u"%1 yılı"_s.arg(yil);
    if (!onayla(
            u"%1 kodlu firmanın %2 silinecek. Silinecek her yıl önce yedeklenecek. Devam edilsin mi?"_s.arg(kod, ne)))
        return QString();
    // The typed confirmation goes along because FirmaSil runs the whole check again before it
    // writes.
    const TFirmaIslemSonucu sonuc = FirmaSil(kod, yil, ui->edOnay->text());
    if (!sonuc)
        return sonuc.Hata;
    // Emptied so that the next deletion needs its code typed anew.
    ui->edOnay->clear();
    FirmalariListele();
    bilgi(u"%1 kodlu firmanın %2 silindi.%3"_s.arg(kod, ne, yedekMetni(sonuc)));
    return QString();
}

void FirmaKoduEkranlariniKaydet()
{
    FormSinifiKaydet(TBuro_FirmaKoduDegistir::staticMetaObject,
                     [](QWidget *sahip) { return new TBuro_FirmaKoduDegistir(sahip); });
    FormSinifiKaydet(TBuro_FirmaSil::staticMetaObject, [](QWidget *sahip) { return new TBuro_FirmaSil(sahip); });
}

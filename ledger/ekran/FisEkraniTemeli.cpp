#include "ledger/ekran/FisEkraniTemeli.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "firms/firma/ekran/KimlikNoOnayi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/FisHesapSecimi.h"
#include "ledger/ekran/FisHucreDelegesi.h"
#include "ledger/ekran/FisListesiTemeli.h"
#include "ledger/ekran/FisOrtakEkrani.h"
#include "ledger/ListeModeli.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <stdexcept>

using namespace FisOrtak;

namespace {
const QString kGecersizDeger = QStringLiteral("-> Geçersiz Değer\n");
// Milliseconds from the last change to the recovery file's write: long enough to span a word being typed.
constexpr int kKurtarmaGecikmesi = 1500;
} // namespace

TFisEkraniTemeli::TFisEkraniTemeli(const QString &ad, const QString &gunlukCinsi, QWidget *sahip) : TPelorinForm(sahip)
{
    VelnaForm1 = CalismaEkraniKur(this, ad, QStringLiteral("Fiş Giriş Ekranı"), gunlukCinsi);
    VelnaForm1->EkranDegisiklikKontrolu = true;
    fKurtarmaZamanlayici = new QTimer(this);
    fKurtarmaZamanlayici->setSingleShot(true);
    connect(fKurtarmaZamanlayici, &QTimer::timeout, this, [this] { KurtarmaDosyasiniYaz(); });
    // a program that closes writes what is still waiting
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { KurtarmaDosyasiniYaz(); });
}

// The recovery file stays: a screen that goes away unsaved is what it is for. A screen's own destructor writes
// what is still waiting, while its header fields are there.
TFisEkraniTemeli::~TFisEkraniTemeli() = default;

void TFisEkraniTemeli::Kur(const QList<TFisSutunTanimi> &sutunlar, const TFisHesapPlani &plan, QLabel *ikinciNo,
                           const QString &ikinciNoAnahtari, const QList<TToplamEtiketi> &toplamlar)
{
    fPlan = plan;
    fIkinciNo = ikinciNo;
    fIkinciNoAnahtari = ikinciNoAnahtari;
    fToplamlar = toplamlar;

    Satirlar = new TFisSatirModeli(sutunlar, this);
    Satirlar->setObjectName(QStringLiteral("Satirlar"));
    Delege = new TFisHucreDelegesi(this);
    Delege->HesapSec = [this](int satir, const QString &kod) { return hesapSec(satir, kod); };
    grFis->setModel(Satirlar);
    grFis->setItemDelegate(Delege);
    grFis->setSelectionBehavior(QAbstractItemView::SelectItems);
    if (const int c = Satirlar->Sutun(faAciklama); c >= 0)
        grFis->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    if (const int c = Satirlar->Sutun(faHesapKodu); c >= 0)
        grFis->setColumnWidth(c, 140);
    if (const int c = Satirlar->Sutun(faHesapAdi); c >= 0)
        grFis->setColumnWidth(c, 160);

    // The grid is watched through the model's change mark, not cell by cell.
    fSatirOzeti = new QLineEdit(this);
    fSatirOzeti->setObjectName(QStringLiteral("edSatirOzeti"));
    fSatirOzeti->hide();
    VelnaForm1->DegisiklikKontrolundeIstisnalar << grFis << lblFisNo;
    if (fIkinciNo)
        VelnaForm1->DegisiklikKontrolundeIstisnalar << fIkinciNo;
    for (const TToplamEtiketi &t : std::as_const(fToplamlar))
        VelnaForm1->DegisiklikKontrolundeIstisnalar << t.Etiket;

    connect(Satirlar, &TFisSatirModeli::HucreDegisti, this, &TFisEkraniTemeli::hucreDegisti);
    connect(Satirlar, &TFisSatirModeli::ToplamlarDegisti, this, &TFisEkraniTemeli::toplamlariGoster);
    connect(Satirlar, &TFisSatirModeli::RevizyonDegisti, this, [this] {
        satirOzetiniYaz();
        if (!fYukleniyor)
            kurtarmaPlanla();
    });
    connect(Satirlar, &TFisSatirModeli::MetinReddedildi, this,
            [this](int, int, const QString &mesaj) { hucreUyarisi(kGecersizDeger + mesaj); });
    connect(edTarih, &TvxDateEdit::DegerDegisti, this, [this] { degisiklikOldu(); });
    connect(edAciklama, &QLineEdit::textChanged, this, [this] { degisiklikOldu(); });
    connect(cbFisTuru, &QComboBox::currentIndexChanged, this, [this] { degisiklikOldu(); });

    TIslemler *i = VelnaForm1->Islemler();
    i->Kayit->Ozellikler = IslemOzelligi(ioIlerleme) | IslemOzelligi(ioDurum);
    i->Kayit->ProcessMessages = true;
    i->Kayit->FormuKilitle = true;
    i->Kayit->OnBasla = [this](bool &onay) { kaydetBasla(onay); };
    i->Kayit->OnGerceklestir = [this] { kaydet(); };
    i->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        k.IslemKod = NumaraMetni(fFis.FisNo());
        k.IslemTarihi = fFis.FisTarihi;
        k.Aciklama = fFis.FisAciklamasi;
        k.IslemTutari = fFis.FisToplami();
    };
    i->Yeni->OnGerceklestir = [this] { YeniFis(); };
    i->Sil->OnGerceklestir = [this] { sil(); };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        k.IslemKod = NumaraMetni(fFis.FisNo());
        k.IslemTarihi = fFis.FisTarihi;
        k.Aciklama = fFis.FisAciklamasi;
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { baglamDegisti(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { baglamDegisti(); };
    VelnaForm1->OnCreate = [this] { baglamDegisti(); };
}

void TFisEkraniTemeli::hideEvent(QHideEvent *olay)
{
    KurtarmaDosyasiniYaz();
    TPelorinForm::hideEvent(olay);
}

void TFisEkraniTemeli::baglamDegisti()
{
    // what waits belongs to the voucher of the firm and year it was typed in: written as the screen turns
    yeniFisYukle(ekranFisi());
    KurtarmaDosyasiniDenetle();
}

// ---- The voucher on the screen ----

void TFisEkraniTemeli::fisGoster(const TEntegrasyon &fis)
{
    // written before the pick lists are filled again, while the fields still hold the voucher that waits
    KurtarmaDosyasiniYaz();
    hazirla();
    doldur(fis);
}

void TFisEkraniTemeli::yeniFisYukle(TEntegrasyon bos, const QDate &Tarih)
{
    bos.FisTarihi = Tarih.isValid() && Tarih.year() == Firma.Yil                ? Tarih
                    : Firma.Donem1.isValid() && Firma.Donem1.year() == Firma.Yil ? Firma.Donem1
                    : Firma.Yil > 0                                             ? QDate(Firma.Yil, 1, 1)
                                                                                : QDate::currentDate();
    fisGoster(bos);
}

void TFisEkraniTemeli::YeniFis()
{
    // the user leaves the voucher: nothing of it is kept but the date of a stored one, where the next one
    // usually follows
    fKurtarmaBekliyor = false;
    yeniFisYukle(ekranFisi(), fFis.KayitID > 0 ? fFis.FisTarihi : QDate());
    if (!fKurtarmaDosyasi.isEmpty())
        QFile::remove(fKurtarmaDosyasi);
}

bool TFisEkraniTemeli::fisAc(int ArananID, qint64 FisNo)
{
    if (!FirmaSecili())
        return false;
    TEntegrasyon fis = ekranFisi();
    if ((ArananID <= 0 && FisNo <= 0) || !fis.FisOku(ArananID, Currency::HamDegerden(FisNo))) {
        Uyar(QStringLiteral("Aranan fiş bulunamadı."));
        return false;
    }
    fisGoster(fis);
    return true;
}

void TFisEkraniTemeli::doldur(const TEntegrasyon &fis)
{
    fYukleniyor = true;
    fFis = fis;
    const bool secili = FirmaSecili();
    fKurtarmaFirmasi = Firma.GercekKod;
    fKurtarmaYili = Firma.Yil;
    fKurtarmaDosyasi = secili ? kurtarmaDosyasi() : QString();
    {
        const QSignalBlocker k1(edTarih), k2(cbFisTuru), k3(edAciklama);
        edTarih->setDate(fis.FisTarihi.isValid() ? fis.FisTarihi : QDate::currentDate());
        cbFisTuru->setCurrentIndex(qMax(0, cbFisTuru->findData(int(fis.FisTipi))));
        edAciklama->setText(fis.FisAciklamasi);
        baslikGoster(fis);
    }
    Satirlar->SetYil(Firma.Yil);
    Satirlar->Doldur(fis.FisMaddeleri, [this, secili](const QString &kod) {
        return secili && !kod.isEmpty() ? fPlan.HesapAdi(kod) : QString();
    });
    Satirlar->DegismediSay();
    fKDVOnerileri.clear();
    fOnaylananKimlikNolari.clear();
    numaralariGoster();
    durumGoster();
    fYukleniyor = false;
    fKurtarmaBekliyor = false;
    fKurtarmaZamanlayici->stop();
    satirOzetiniYaz();
    VelnaForm1->setDegistirildi(false);
}

TEntegrasyon TFisEkraniTemeli::EkrandakiFis() const
{
    TEntegrasyon fis = fFis;
    // an empty date field is no date, not the zero date
    fis.FisTarihi = TarihBosMu(edTarih->Date()) ? QDate() : edTarih->Date();
    fis.FisTipi = TEntegrasyonFisTipi(cbFisTuru->currentData().toInt());
    fis.FisAciklamasi = edAciklama->text().trimmed();
    baslikAl(fis);
    Satirlar->FisMaddeleriniDoldur(fis.FisMaddeleri);
    return fis;
}

void TFisEkraniTemeli::numaralariGoster()
{
    lblFisNo->setText(fFis.FisNo() > Currency() ? NumaraMetni(fFis.FisNo()) : QStringLiteral("(Yeni)"));
    if (fIkinciNo)
        fIkinciNo->setText(fFis.YevmiyeNo() > 0 ? QString::number(fFis.YevmiyeNo()) : QString());
}

void TFisEkraniTemeli::toplamlariGoster()
{
    for (const TToplamEtiketi &t : std::as_const(fToplamlar))
        t.Etiket->setText(ParaMetni(Satirlar->Toplam(t.Toplam), Satirlar->Yil()));
}

void TFisEkraniTemeli::satirOzetiniYaz()
{
    if (fSatirOzeti)
        fSatirOzeti->setText(QString::number(Satirlar->Revizyon()));
}

void TFisEkraniTemeli::degisiklikOldu()
{
    if (!fYukleniyor)
        kurtarmaPlanla();
}

// ---- The lines ----

void TFisEkraniTemeli::hucreDegisti(int satir, int alan)
{
    if (fYukleniyor)
        return;
    // the tax number completes a formula code: the account may change with it
    if (alan == faHesapKodu || alan == faVergiNo)
        hesapCoz(satir);
    if (alan == faHesapKodu || alan == faVergiNo || alan == faNet)
        kdvDoldur(satir);
    if (alan == faHesapKodu || alan == faVergiNo || alan == faBorc || alan == faAlacak)
        kdvSatiriOner(satir);
}

void TFisEkraniTemeli::hesapCoz(int satir)
{
    // copies: a value set below may grow the grid
    const TEntegrasyonFisMaddesi s = Satirlar->Satir(satir);
    QString kod = s.HesapKodu.trimmed();
    const QString vergiNo = s.VergiNo.trimmed();
    const bool kimlikliFormul = kod.contains(QLatin1String("@TC"), Qt::CaseInsensitive);
    // A formula code gives the counterparty's sub-account, opened in the chart when missing; one named by a number
    // whose check digits fail is opened only when the user agrees.
    bool turet = kod.contains(u'@') && FirmaSecili() && (!kimlikliFormul || !vergiNo.isEmpty());
    if (turet && kimlikliFormul && !kimlikNoOnaylandi(vergiNo)) {
        turet = false;
        if (Delege && Delege->Yaziyor()) {
            // the question waits for the editor, as a message does; the line is worked out again after it
            QTimer::singleShot(0, this, [this, satir, kod, vergiNo] {
                if (satir >= Satirlar->rowCount())
                    return;
                const TEntegrasyonFisMaddesi simdi = Satirlar->Satir(satir);
                if (simdi.HesapKodu.trimmed() == kod && simdi.VergiNo.trimmed() == vergiNo && kimlikNoSor(satir))
                    hesapCoz(satir);
            });
        } else {
            turet = kimlikNoSor(satir);
        }
    }
    if (turet) {
        QString hata;
        const QString turetilen = fPlan.HesapSihirbazi(kod, vergiNo, s.Aciklama.trimmed(),
                                                       s.Tarih.isValid() ? s.Tarih : edTarih->Date(), hata);
        if (!hata.isEmpty())
            hucreUyarisi(hata);
        else if (!turetilen.isEmpty())
            kod = turetilen;
    }
    if (kod != s.HesapKodu)
        Satirlar->DegerAta(satir, faHesapKodu, kod);
    Satirlar->DegerAta(satir, faHesapAdi, FirmaSecili() && !kod.isEmpty() ? fPlan.HesapAdi(kod) : QString());
}

void TFisEkraniTemeli::SatirlariEkle(const QList<TEntegrasyonFisMaddesi> &maddeler)
{
    int satir = Satirlar->rowCount();
    while (satir > 0 && Satirlar->SatirBos(satir - 1))
        --satir;
    // each write into the empty last row grows the next one
    for (const TEntegrasyonFisMaddesi &m : maddeler) {
        Satirlar->DegerAta(satir, faHesapKodu, m.HesapKodu);
        hesapCoz(satir);
        Satirlar->DegerAta(satir, faBorc, QVariant::fromValue(m.Borc));
        Satirlar->DegerAta(satir, faAlacak, QVariant::fromValue(m.Alacak));
        ++satir;
    }
}

void TFisEkraniTemeli::kdvDoldur(int satir)
{
    if (Satirlar->Sutun(faKDV) < 0)
        return;
    const TEntegrasyonFisMaddesi s = Satirlar->Satir(satir);
    if (s.KDV != Currency() || s.Net == Currency() || !FirmaSecili())
        return;
    const double oran = fPlan.KDVOrani(s.HesapKodu.trimmed());
    if (oran <= 0)
        return;
    try {
        Satirlar->DegerAta(satir, faKDV, QVariant::fromValue(ParaYuzdesi(s.Net, oran, Satirlar->Yil())));
    } catch (const std::overflow_error &) {
        // a VAT outside the money type is left for the user to type
    }
}

void TFisEkraniTemeli::kdvSatiriOner(int satir)
{
    if (!fPlan.KDVHesabi || Satirlar->Sutun(faBorc) < 0 || Satirlar->Sutun(faAlacak) < 0 || !FirmaSecili())
        return;
    // a line the user typed into is no longer a proposal
    fKDVOnerileri.remove(satir);
    const TEntegrasyonFisMaddesi s = Satirlar->Satir(satir);
    const QString kod = s.HesapKodu.trimmed();
    const bool borc = s.Borc != Currency();
    if (kod.isEmpty() || borc == (s.Alacak != Currency()) || satir + 1 >= Satirlar->rowCount())
        return;
    const QString kdvHesabi = fPlan.KDVHesabi(kod).trimmed();
    if (kdvHesabi.isEmpty() || kdvHesabi == kod || fPlan.HesapAdi(kdvHesabi).isEmpty())
        return;
    // the rate of the VAT account, else the account's own
    double oran = fPlan.KDVOrani(kdvHesabi);
    if (oran <= 0)
        oran = fPlan.KDVOrani(kod);
    if (oran <= 0)
        return;
    const int alt = satir + 1;
    const TEntegrasyonFisMaddesi a = Satirlar->Satir(alt);
    const auto oneri = fKDVOnerileri.constFind(alt);
    // the row below is empty, or holds the proposal of before on the same side, unchanged
    const bool bos = TFisSatirModeli::SatirBos(a);
    const bool onceki =
        oneri != fKDVOnerileri.constEnd() && a.HesapKodu == kdvHesabi &&
        (borc ? a.Borc == *oneri && a.Alacak == Currency() : a.Alacak == *oneri && a.Borc == Currency());
    if (!bos && !onceki)
        return;
    Currency kdv;
    try {
        kdv = ParaYuzdesi(borc ? s.Borc : s.Alacak, oran, Satirlar->Yil());
    } catch (const std::overflow_error &) {
        return;
    }
    if (kdv == Currency())
        return;
    if (bos) {
        // the VAT belongs to the line's document
        Satirlar->DegerAta(alt, faHesapKodu, kdvHesabi);
        Satirlar->DegerAta(alt, faHesapAdi, fPlan.HesapAdi(kdvHesabi));
        Satirlar->DegerAta(alt, faAciklama, s.Aciklama);
        Satirlar->DegerAta(alt, faEvrakNo, s.EvrakNo);
        Satirlar->DegerAta(alt, faTarih, s.Tarih);
        Satirlar->DegerAta(alt, faVergiNo, s.VergiNo);
    }
    Satirlar->DegerAta(alt, borc ? faBorc : faAlacak, QVariant::fromValue(kdv));
    fKDVOnerileri.insert(alt, kdv);
}

void TFisEkraniTemeli::hucreUyarisi(const QString &metin)
{
    // A message box inside the editor's commit would take its focus and commit it again: it waits for the editor.
    if (Delege && Delege->Yaziyor())
        QTimer::singleShot(0, this, [metin] { Uyar(metin); });
    else
        Uyar(metin);
}

QString TFisEkraniTemeli::hesapSec(int satir, const QString &kod)
{
    if (!FirmaSecili() || satir < 0 || satir >= Satirlar->rowCount())
        return QString();
    TFisHesapSecimi d(fPlan.Hesaplar(), kod.isEmpty() ? Satirlar->Satir(satir).HesapKodu : kod, this);
    if (ModalGoster(&d) != QDialog::Accepted)
        return QString();
    return d.SecilenKod();
}

// ---- Tax and identity numbers ----

bool TFisEkraniTemeli::kimlikNoOnaylandi(const QString &no) const
{
    return KimlikNoDenetle(no, knaVergiNo).Sonuc == knsGecerli || fOnaylananKimlikNolari.contains(no);
}

bool TFisEkraniTemeli::kimlikNoSor(int satir)
{
    const QString no = Satirlar->Satir(satir).VergiNo.trimmed();
    if (kimlikNoOnaylandi(no))
        return true;
    const QString alan =
        QStringLiteral("%1. satır, %2")
            .arg(satir + 1)
            .arg(Satirlar->headerData(Satirlar->Sutun(faVergiNo), Qt::Horizontal, Qt::DisplayRole).toString());
    if (KimlikNoKaydedilsinMi(no, knaVergiNo, alan)) {
        // asked once for the voucher: the lines that repeat it, and the save after the wizard, go on
        fOnaylananKimlikNolari.insert(no);
        return true;
    }
    const QModelIndex hucre = Satirlar->index(satir, Satirlar->Sutun(faVergiNo));
    grFis->setCurrentIndex(hucre);
    grFis->scrollTo(hucre);
    KontroleOdaklan(grFis);
    return false;
}

bool TFisEkraniTemeli::kimlikNolariKaydedilsinMi()
{
    if (Satirlar->Sutun(faVergiNo) < 0)
        return true;
    for (int satir = 0; satir < Satirlar->rowCount(); ++satir)
        if (!Satirlar->SatirBos(satir) && !kimlikNoSor(satir))
            return false;
    return true;
}

// ---- Save and delete ----

void TFisEkraniTemeli::kaydetBasla(bool &onay)
{
    fKaydedildi = false;
    fBekliyor = false;
    if (!FirmaSecili()) {
        onay = false;
        return;
    }
    // a cell still being typed into is part of the voucher
    Delege->AcikEditoruYaz();
    TEntegrasyon fis = EkrandakiFis();
    fis.HataUyarisi = false;
    if (!fis.Denetle()) {
        Uyar(fis.HataMesaji());
        onay = false;
        return;
    }
    if (!kimlikNolariKaydedilsinMi()) {
        onay = false;
        return;
    }
    fBekleyen = fis;
    fBekliyor = true;
}

void TFisEkraniTemeli::kaydet()
{
    if (!fBekliyor)
        return;
    TEntegrasyon fis = fBekleyen;
    fBekliyor = false;
    IslemIlerlemeSayisiAta(fis.FisMaddeleri.Count());
    fis.Ilerleme = [](int yazilan, int) { IslemIlerlet(QStringLiteral("Fiş satırları yazılıyor..."), 50, yazilan); };
    if (!fis.Kaydet()) {
        // nothing was written: the screen stays unsaved, with no log row
        VelnaForm1->Islemler()->Kayit->Hata = true;
        Uyar(fis.HataMesaji());
        return;
    }
    fis.Ilerleme = nullptr;
    fKaydedildi = true;
    fKurtarmaBekliyor = false;
    fKurtarmaZamanlayici->stop();
    if (!fKurtarmaDosyasi.isEmpty())
        QFile::remove(fKurtarmaDosyasi);
    const QList<TKaydedilenFis> parcalar = fis.Kaydedilenler();
    if (parcalar.size() == 1) {
        // The lines on the screen are the lines stored: only the numbers are new.
        fFis = fis;
        fFis.KayitID = parcalar.first().KayitID;
        numaralariGoster();
        durumGoster();
        Satirlar->DegismediSay();
    } else {
        // The screen stays on the voucher that kept the record (the first part for a new one).
        TEntegrasyon okunan = ekranFisi();
        if (okunan.FisOku(parcalar.first().KayitID))
            doldur(okunan);
    }
    if (parcalar.size() > 1)
        Uyar(QStringLiteral("Fiş, bölme ayarına göre %1 fişe bölünerek kaydedildi.").arg(parcalar.size()));
}

void TFisEkraniTemeli::sil()
{
    fKaydedildi = false;
    if (fFis.KayitID <= 0 || !FirmaSecili())
        return;
    if (MesajKutusuGoster(QStringLiteral("Fiş silinecektir, onaylıyor musunuz ?"), QStringLiteral("SİL"), mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    TEntegrasyon e = ekranFisi();
    fKaydedildi = e.KayitliFisiSil(fFis.KayitID);
    if (!fKaydedildi) {
        Uyar(e.HataMesaji());
        return;
    }
    const TEntegrasyon silinen = fFis;
    YeniFis();
    // the log row tells which voucher went
    fFis.SetNumaralar(silinen.FisNo(), silinen.YevmiyeNo());
    fFis.FisTarihi = silinen.FisTarihi;
    fFis.FisAciklamasi = silinen.FisAciklamasi;
}

// ---- Crash recovery ----

void TFisEkraniTemeli::kurtarmaPlanla()
{
    if (fKurtarmaDosyasi.isEmpty())
        return;
    fKurtarmaBekliyor = true;
    fKurtarmaZamanlayici->start(kKurtarmaGecikmesi);
}

void TFisEkraniTemeli::KurtarmaDosyasiniYaz()
{
    if (!fKurtarmaBekliyor)
        return;
    fKurtarmaBekliyor = false;
    fKurtarmaZamanlayici->stop();
    if (fKurtarmaDosyasi.isEmpty())
        return;
    QJsonObject baslik{
        {QStringLiteral("id"), fFis.KayitID},
        {QStringLiteral("fisNo"), QString::number(fFis.FisNo().Ham())},
        {QStringLiteral("tarih"), edTarih->Date().toString(Qt::ISODate)},
        {QStringLiteral("fisTuru"), cbFisTuru->currentIndex()},
        {QStringLiteral("aciklama"), edAciklama->text()},
    };
    if (!fIkinciNoAnahtari.isEmpty())
        baslik.insert(fIkinciNoAnahtari, fFis.YevmiyeNo());
    kurtarmaBasligiYaz(baslik);
    QString hata;
    const bool yazildi =
        KurtarmaYaz(fKurtarmaDosyasi, fKurtarmaFirmasi, fKurtarmaYili, baslik, Satirlar->KurtarmaSatirlari(), &hata);
    if (!yazildi && !fKurtarmaYazilamadi)
        Uyar(QStringLiteral("Kaydedilmemiş fiş kurtarma dosyasına yazılamadı: program beklenmedik biçimde kapanırsa "
                            "fiş geri yüklenemez. Fişi kaydedin ya da diskte yer açın.\n%1")
                 .arg(hata));
    fKurtarmaYazilamadi = !yazildi;
}

bool TFisEkraniTemeli::kurtarmaYukle(const QByteArray &veri, QString &neden)
{
    TKurtarmaIcerigi k;
    if (!KurtarmaOku(veri, Firma.GercekKod, Firma.Yil, k, &neden))
        return false;
    Satirlar->SetYil(Firma.Yil);
    TEntegrasyonFisMaddeleri maddeler;
    QStringList reddedilenler;
    const bool okundu = k.Surum == 1 ? Satirlar->MetinSatirlariniCoz(k.Satirlar, maddeler, reddedilenler)
                                     : Satirlar->KurtarmaSatirlariniCoz(k.Satirlar, maddeler);
    if (!okundu)
        return false;
    // Everything read: only now does the screen change.
    TEntegrasyon fis = ekranFisi();
    fis.KayitID = k.Baslik.value(u"id").toInt();
    fis.FisTarihi = k.Tarih;
    fis.FisTipi = TEntegrasyonFisTipi(
        cbFisTuru->itemData(qBound(0, k.Baslik.value(u"fisTuru").toInt(), cbFisTuru->count() - 1)).toInt());
    fis.FisAciklamasi = k.Baslik.value(u"aciklama").toString();
    fis.SetNumaralar(Currency::HamDegerden(k.FisNo), k.Baslik.value(fIkinciNoAnahtari).toInt());
    kurtarmaBasligiOku(k.Baslik, fis);
    fis.FisMaddeleri = maddeler;
    hazirla();
    doldur(fis);
    // unsaved: the change watch and the file both stay
    fSatirOzeti->setText(QStringLiteral("kurtarildi"));
    if (!reddedilenler.isEmpty())
        Uyar(kGecersizDeger + reddedilenler.join(u'\n'));
    return true;
}

void TFisEkraniTemeli::KurtarmaDosyasiniDenetle()
{
    if (!FirmaSecili())
        return;
    FisOrtak::KurtarmaDosyasiniDenetle(
        kurtarmaDosyasi(), kurtarmaSorusu(),
        [this](const QByteArray &veri, QString &neden) { return kurtarmaYukle(veri, neden); });
}

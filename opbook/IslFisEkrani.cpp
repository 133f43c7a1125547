/*
 * Builds the voucher entry grid and carries a voucher between screen, posting service and recovery
 * file. fFis holds the loaded or last stored voucher, while unsaved edits live in the widgets
 * until EkrandakiFis reads them into a fresh voucher. Loading, whether of a new, stored or
 * recovered voucher, goes through satirlariDoldur, which sets fYukleniyor so that its own writes
 * are not taken for edits. User edits run through hucreDegisti to the totals and then to
 * degisiklikOldu, which refreshes a digest and the recovery file. Saving has two steps:
 * kaydetBasla checks and parks the voucher in fBekleyen, and kaydet stores that copy.
 */
#include "opbook/IslFisEkrani.h"
#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/firma/Araclar.h"
#include "common/kodlar/GenelYordamlar.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IslFisListesi.h"
#include "opbook/IslHesapPlani.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace FisOrtak;

namespace {

// An operating-book voucher of the side as the screen edits it.
TEntegrasyon ekranFisi(int tur)
{
    // Messages of the voucher are shown by the screen itself, which reads HataMesaji after a
    // failed check, save or delete.
    TEntegrasyon f;
    f.DefterTipi = edtIsletme;
    f.FisTipi = tur == 1 ? eftGelir : eftGider;
    f.Kaynak = ekFisEkrani;
    f.HataUyarisi = false;
    return f;
}

// Income is 1; whatever else the voucher type holds counts as expense, 0. The combo box indexes
// follow the same numbers.
int turu(const TEntegrasyon &f)
{
    return f.FisTipi == eftGelir ? 1 : 0;
}

} // namespace

// ---- The voucher screen ----

TIslFisEkrani::TIslFisEkrani(QWidget *sahip) : TPelorinForm(sahip)
{
    // This has to come first: the exemptions, operations and events set further down all hang on
    // VelnaForm1.
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("IslFisEkrani"), QStringLiteral("Fiş Giriş Ekranı"),
                                  QStringLiteral("İşletme Fişi"));
    VelnaForm1->EkranDegisiklikKontrolu = true;

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    auto *baslik = new QHBoxLayout;
    auto *sol = new QFormLayout;
    cbFisTuru = new QComboBox(this);
    cbFisTuru->setObjectName(QStringLiteral("cbFisTuru"));
    cbFisTuru->addItem(QStringLiteral("Gider"), 0);
    cbFisTuru->addItem(QStringLiteral("Gelir"), 1);
    sol->addRow(QStringLiteral("Fiş Türü"), cbFisTuru);
    edTarih = new QDateEdit(this);
    edTarih->setObjectName(QStringLiteral("edTarih"));
    edTarih->setCalendarPopup(true);
    edTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sol->addRow(QStringLiteral("Fiş Tarihi"), edTarih);
    edAciklama = new QLineEdit(this);
    edAciklama->setObjectName(QStringLiteral("edAciklama"));
    edAciklama->setMaxLength(100);
    sol->addRow(QStringLiteral("Açıklama"), edAciklama);
    baslik->addLayout(sol, 3);
    auto *sag = new QFormLayout;
    lblFisNo = new QLabel(this);
    lblFisNo->setObjectName(QStringLiteral("lblFisNo"));
    sag->addRow(QStringLiteral("Fiş No"), lblFisNo);
    lblSiraNo = new QLabel(this);
    lblSiraNo->setObjectName(QStringLiteral("lblSiraNo"));
    sag->addRow(QStringLiteral("Sıra No"), lblSiraNo);
    baslik->addLayout(sag, 1);
    kok->addLayout(baslik);

    Satirlar = new QStandardItemModel(0, ifsSutunSayisi, this);
    Satirlar->setObjectName(QStringLiteral("Satirlar"));
    Satirlar->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                         QStringLiteral("Açıklama"), QStringLiteral("Belge Tarihi"),
                                         QStringLiteral("Evrak No"), QStringLiteral("T.C./Vergi No"),
                                         QStringLiteral("Net Tutar"), QStringLiteral("KDV"), QStringLiteral("Stopaj"),
                                         QStringLiteral("Kredili"), QStringLiteral("Toplam")});
    grFis = new QTableView(this);
    grFis->setObjectName(QStringLiteral("grFis"));
    grFis->setModel(Satirlar);
    grFis->horizontalHeader()->setSectionResizeMode(ifsAciklama, QHeaderView::Stretch);
    grFis->setColumnWidth(ifsHesapAdi, 160);
    kok->addWidget(grFis, 1);
    // The grid is exempt from the form's change watch. Its edits show instead through the text of
    // the hidden fSatirOzeti, which is not on the exemption list and receives a new digest when
    // cells change.
    VelnaForm1->DegisiklikKontrolundeIstisnalar << grFis;
    fSatirOzeti = new QLineEdit(this);
    fSatirOzeti->setObjectName(QStringLiteral("edSatirOzeti"));
    fSatirOzeti->hide();

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    const auto toplamEtiketi = [this, alt](const QString &ad, const QString &yazi) {
        alt->addWidget(new QLabel(yazi, this));
        auto *l = new QLabel(this);
        l->setObjectName(ad);
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        alt->addWidget(l);
        return l;
    };
    lblNet = toplamEtiketi(QStringLiteral("lblNet"), QStringLiteral("Net"));
    lblKDV = toplamEtiketi(QStringLiteral("lblKDV"), QStringLiteral("KDV"));
    lblStopaj = toplamEtiketi(QStringLiteral("lblStopaj"), QStringLiteral("Stopaj"));
    lblKredili = toplamEtiketi(QStringLiteral("lblKredili"), QStringLiteral("Kredili"));
    lblToplam = toplamEtiketi(QStringLiteral("lblToplam"), QStringLiteral("Toplam"));
    // These labels are derived from the grid or the stored numbers, so a recalculation must not
    // count as an edit by the user.
    VelnaForm1->DegisiklikKontrolundeIstisnalar << lblNet << lblKDV << lblStopaj << lblKredili << lblToplam << lblFisNo
                                                << lblSiraNo;
    kok->addLayout(alt);

    connect(Satirlar, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem *oge) { hucreDegisti(oge->row(), oge->column()); });
    connect(edTarih, &QDateEdit::dateChanged, this, [this] { degisiklikOldu(); });
    connect(edAciklama, &QLineEdit::textChanged, this, [this] { degisiklikOldu(); });
    connect(cbFisTuru, &QComboBox::currentIndexChanged, this, [this] {
        if (fYukleniyor)
            return;
        // FisTuru answers from fFis, not from the combo box, so the type is copied here at once.
        // The pass over the rows then looks the account names up again.
        fFis.FisTipi = cbFisTuru->currentData().toInt() == 1 ? eftGelir : eftGider;
        for (int r = 0; r < Satirlar->rowCount(); ++r)
            hucreDegisti(r, ifsHesapKodu);
        degisiklikOldu();
    });

    TIslemler *i = VelnaForm1->Islemler();
    i->Kayit->Ozellikler = IslemOzelligi(ioDurum);
    i->Kayit->FormuKilitle = true;
    i->Kayit->OnBasla = [this](bool &onay) { kaydetBasla(onay); };
    i->Kayit->OnGerceklestir = [this] { kaydet(); };
    // An entry is approved only when kaydet succeeded. The values come from fFis, which by then
    // holds the stored voucher with its new number.
    i->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        k.IslemKod = SayiYaz(fFis.FisNo().Ondalik());
        k.IslemTarihi = fFis.FisTarihi;
        k.Aciklama = fFis.FisAciklamasi;
        k.IslemTutari = fFis.FisToplami();
    };
    i->Yeni->OnGerceklestir = [this] { YeniFis(); };
    i->Sil->OnGerceklestir = [this] { sil(); };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        k.IslemKod = SayiYaz(fFis.FisNo().Ondalik());
        k.IslemTarihi = fFis.FisTarihi;
        k.Aciklama = fFis.FisAciklamasi;
    };
    // Uses YeniFisYukle and not YeniFis, which would delete the recovery file just before it is
    // looked for. The blank voucher comes first, so a declined recovery leaves the screen ready
    // for entry.
    const auto baglamDegisti = [this] {
        YeniFisYukle(FisTuru());
        KurtarmaDosyasiniDenetle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = baglamDegisti;
    VelnaForm1->Olaylar()->OnYilDegisti = baglamDegisti;
    VelnaForm1->OnCreate = baglamDegisti;
}

// The recovery file stays: a screen that goes away unsaved is what it is for.
TIslFisEkrani::~TIslFisEkrani() = default;

QString TIslFisEkrani::KurtarmaDosyasi()
{
    return FisKurtarmaKlasoru() + QStringLiteral("IsletmeFisi.json");
}

int TIslFisEkrani::FisTuru() const
{
    return turu(fFis);
}

void TIslFisEkrani::SetFisTuru(int tur)
{
    // Values other than 1 become 0. For an unsaved voucher the combo box is set and its change
    // handler updates fFis, so the lines already typed stay in the grid.
    tur = tur == 1 ? 1 : 0;
    if (tur == turu(fFis))
        return;
    // a stored voucher stays in the kind it was numbered in: the screen turns to a new voucher of the other kind
    if (fFis.KayitID > 0)
        YeniFisYukle(tur);
    else
        cbFisTuru->setCurrentIndex(tur);
}

void TIslFisEkrani::YeniFisYukle(int tur)
{
    // The date is the start of the firm's period if that lies in the working year, else 1 January
    // of that year, else today. With year 2024 and a period starting on 1 July 2023, the voucher
    // opens on 1 January 2024.
    TEntegrasyon bos = ekranFisi(tur);
    bos.FisTarihi = Firma.Donem1.isValid() && Firma.Donem1.year() == Firma.Yil ? Firma.Donem1
                    : Firma.Yil > 0                                            ? QDate(Firma.Yil, 1, 1)
                                                                               : QDate::currentDate();
    satirlariDoldur(bos);
}

void TIslFisEkrani::YeniFis()
{
    // Loading does not write the recovery file, so removing it afterwards leaves none until the
    // next edit.
    YeniFisYukle(FisTuru());
    if (FirmaSecili())
        QFile::remove(KurtarmaDosyasi());
}

bool TIslFisEkrani::Yukle(int ArananID, qint64 FNo)
{
    if (!FirmaSecili())
        return false;
    TEntegrasyon fis = ekranFisi(FisTuru());
    // FNo is the raw fixed-point value, so voucher 12 arrives as 120000. The voucher is read into
    // a local, and a failed search leaves the screen as it was.
    if ((ArananID <= 0 && FNo <= 0) || !fis.FisOku(ArananID, Currency::HamDegerden(FNo))) {
        Uyar(QStringLiteral("Aranan fiş bulunamadı."));
        return false;
    }
    satirlariDoldur(fis);
    return true;
}

void TIslFisEkrani::satirEkle(const QStringList &hucreler)
{
    QList<QStandardItem *> ogeler;
    for (int c = 0; c < ifsSutunSayisi; ++c) {
        auto *oge = new QStandardItem(hucreler.value(c));
        if (c == ifsHesapAdi || c == ifsToplam)
            oge->setEditable(false);
        if (c >= ifsNet)
            oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ogeler << oge;
    }
    // The flag is restored, not cleared, because this runs both inside a load, where it must stay
    // set, and from hucreDegisti after it was cleared.
    const bool eski = fYukleniyor;
    fYukleniyor = true;
    Satirlar->appendRow(ogeler);
    fYukleniyor = eski;
}

void TIslFisEkrani::satirlariDoldur(const TEntegrasyon &fis)
{
    fYukleniyor = true;
    fFis = fis;
    {
        // Blocked signals keep the combo box handler and the edit watchers from running while fFis
        // and the widgets are only partly in step.
        const QSignalBlocker k1(edTarih), k2(cbFisTuru), k3(edAciklama);
        cbFisTuru->setCurrentIndex(turu(fis));
        // a stored voucher is numbered in its kind
        cbFisTuru->setEnabled(fis.KayitID <= 0);
        edTarih->setDate(fis.FisTarihi.isValid() ? fis.FisTarihi : QDate::currentDate());
        edAciklama->setText(fis.FisAciklamasi);
    }
    Satirlar->removeRows(0, Satirlar->rowCount());
    // Without a selected firm there is no chart to search, and the account names stay blank. The
    // same happens for a code the chart does not know.
    const TIsletmeHesapPlani *plan = FirmaSecili() ? &IsletmeHesapPlani() : nullptr;
    // Zero amounts are shown as empty cells, but the line total below is written even when it is
    // zero.
    const auto tutar = [](Currency c) { return c == Currency() ? QString() : TutarYaz(c); };
    for (const TEntegrasyonFisMaddesi &s : fis.FisMaddeleri.Satirlar()) {
        const TIsletmeHesapKodu *h = plan ? plan->HesapBul(s.HesapKodu) : nullptr;
        QStringList hucreler(ifsSutunSayisi);
        hucreler[ifsHesapKodu] = s.HesapKodu;
        hucreler[ifsHesapAdi] = h ? h->fHesapAdi : QString();
        hucreler[ifsAciklama] = s.Aciklama;
        hucreler[ifsBelgeTarihi] = TarihYaz(s.Tarih);
        hucreler[ifsEvrakNo] = s.EvrakNo;
        hucreler[ifsVergiNo] = s.VergiNo;
        hucreler[ifsNet] = tutar(s.Net);
        hucreler[ifsKDV] = tutar(s.KDV);
        hucreler[ifsStopaj] = tutar(s.Stopaj);
        hucreler[ifsKredili] = tutar(s.Kredili);
        hucreler[ifsToplam] = TutarYaz(s.Toplam());
        satirEkle(hucreler);
    }
    // The grid ends with an empty line for entry; hucreDegisti adds the next one once this is
    // filled.
    satirEkle({});
    numaralariGoster();
    toplamlariGuncelle();
    fYukleniyor = false;
    // An empty digest makes the following degisiklikOldu store the loaded state as its starting
    // point and return before the recovery file is written. The change mark is cleared last, since
    // writing the digest also changes a widget.
    fSatirOzeti->setText(QString());
    degisiklikOldu();
    VelnaForm1->setDegistirildi(false);
}

void TIslFisEkrani::numaralariGoster()
{
    // A number of zero means that the voucher has not been numbered yet.
    lblFisNo->setText(fFis.FisNo() > Currency() ? SayiYaz(fFis.FisNo().Ondalik()) : QStringLiteral("(Yeni)"));
    lblSiraNo->setText(fFis.YevmiyeNo() > 0 ? QString::number(fFis.YevmiyeNo()) : QString());
}

void TIslFisEkrani::satirToplaminiYaz(int satir)
{
    Currency net, kdv, stopaj;
    const auto oku = [this, satir](int c, Currency &deger) {
        return TutarMetniOku(Satirlar->item(satir, c)->text(), deger);
    };
    // The total is net plus VAT minus withholding: 100, 20 and 15 give 105. It is left blank when
    // one of the three cells cannot be read or when all three are empty. The credit amount has no
    // part in it.
    const bool okundu = oku(ifsNet, net) & oku(ifsKDV, kdv) & oku(ifsStopaj, stopaj);
    bool bos = true;
    for (int c : {ifsNet, ifsKDV, ifsStopaj})
        bos = bos && Satirlar->item(satir, c)->text().trimmed().isEmpty();
    Satirlar->item(satir, ifsToplam)->setText(!okundu || bos ? QString() : TutarYaz(net + kdv - stopaj));
}

void TIslFisEkrani::hucreDegisti(int satir, int sutun)
{
    if (fYukleniyor)
        return;
    // The writes below raise itemChanged again; the flag makes those nested calls return at once
    // instead of recursing.
    fYukleniyor = true;
    const auto yazi = [this, satir](int c) { return Satirlar->item(satir, c)->text(); };
    if (sutun == ifsHesapKodu) {
        const QString kod = yazi(ifsHesapKodu).trimmed();
        const TIsletmeHesapKodu *h = FirmaSecili() && !kod.isEmpty() ? IsletmeHesapPlani().HesapBul(kod) : nullptr;
        Satirlar->item(satir, ifsHesapAdi)->setText(h ? h->fHesapAdi : QString());
    } else if (sutun >= ifsNet && sutun <= ifsKredili) {
        Currency c;
        // A readable amount is rewritten in the standard format, and zero becomes an empty cell.
        // Unreadable text stays as typed, so that EkrandakiFis can quote it in its message.
        if (!yazi(sutun).trimmed().isEmpty() && TutarMetniOku(yazi(sutun), c))
            Satirlar->item(satir, sutun)->setText(c == Currency() ? QString() : TutarYaz(c));
    }
    satirToplaminiYaz(satir);
    fYukleniyor = false;
    // Only input in the last line adds a new one. The name and total columns are left out of the
    // test because the code fills them, not the user.
    if (satir == Satirlar->rowCount() - 1) {
        bool dolu = false;
        for (int c = 0; c < ifsSutunSayisi && !dolu; ++c)
            dolu = c != ifsHesapAdi && c != ifsToplam && !yazi(c).trimmed().isEmpty();
        if (dolu)
            satirEkle({});
    }
    toplamlariGuncelle();
    degisiklikOldu();
}

void TIslFisEkrani::toplamlariGuncelle()
{
    Currency t[4];
    const int sutunlar[4] = {ifsNet, ifsKDV, ifsStopaj, ifsKredili};
    for (int r = 0; r < Satirlar->rowCount(); ++r)
        for (int k = 0; k < 4; ++k) {
            Currency c;
            // Cells that cannot be read are left out of the sums, so the totals keep working while
            // a line is half typed. Credit amounts are summed for their own label and do not enter
            // the grand total.
            if (TutarMetniOku(Satirlar->item(r, sutunlar[k])->text(), c))
                t[k] += c;
        }
    lblNet->setText(TutarYaz(t[0]));
    lblKDV->setText(TutarYaz(t[1]));
    lblStopaj->setText(TutarYaz(t[2]));
    lblKredili->setText(TutarYaz(t[3]));
    lblToplam->setText(TutarYaz(t[0] + t[1] - t[2]));
}

void TIslFisEkrani::degisiklikOldu()
{
    if (fYukleniyor)
        return;
    // The separator after each cell keeps the cell borders in the digest: without it "1" beside
    // "2" would hash like "12" beside an empty cell. Date and description are not included, yet
    // their edits still reach the recovery file, because past the starting point the file is
    // written without comparing digests.
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    ozet.addData(QByteArray::number(cbFisTuru->currentIndex()));
    for (int r = 0; r < Satirlar->rowCount(); ++r)
        for (int c = 0; c < ifsSutunSayisi; ++c) {
            ozet.addData(Satirlar->item(r, c)->text().toUtf8());
            ozet.addData("\x1f");
        }
    const QString yeni = QString::fromLatin1(ozet.result().toHex());
    if (fSatirOzeti->text().isEmpty()) {
        // the loaded state
        fSatirOzeti->setText(yeni);
        return;
    }
    fSatirOzeti->setText(yeni);
    kurtarmaYaz();
}

bool TIslFisEkrani::EkrandakiFis(TEntegrasyon &fis, QStringList &hatalar) const
{
    // Starting from fFis keeps the record id and numbers, so a stored voucher remains the same
    // record when saved again. Header and lines are then replaced from the widgets.
    fis = fFis;
    fis.FisTipi = cbFisTuru->currentData().toInt() == 1 ? eftGelir : eftGider;
    fis.FisTarihi = edTarih->date();
    fis.FisAciklamasi = edAciklama->text().trimmed();
    fis.FisMaddeleri.Clear();
    for (int r = 0; r < Satirlar->rowCount(); ++r) {
        const auto yazi = [this, r](int c) { return Satirlar->item(r, c)->text().trimmed(); };
        bool bos = true;
        for (int c = 0; c < ifsSutunSayisi && bos; ++c)
            bos = c == ifsHesapAdi || c == ifsToplam || yazi(c).isEmpty();
        if (bos)
            continue;
        TEntegrasyonFisMaddesi &s = fis.FisMaddeleri.Add();
        const QString yer = QStringLiteral("%1. satır : ").arg(r + 1);
        s.HesapKodu = yazi(ifsHesapKodu);
        s.Aciklama = yazi(ifsAciklama);
        s.EvrakNo = yazi(ifsEvrakNo);
        s.VergiNo = yazi(ifsVergiNo);
        if (!TarihMetniOku(yazi(ifsBelgeTarihi), s.Tarih))
            hatalar << yer + QStringLiteral("Belge tarihi geçersiz (%1).").arg(yazi(ifsBelgeTarihi));
        const struct
        {
            int Sutun;
            Currency *Deger;
            const char *Ad;
        } tutarlar[] = {{ifsNet, &s.Net, "Net tutar"},
                        {ifsKDV, &s.KDV, "KDV tutarı"},
                        {ifsStopaj, &s.Stopaj, "Stopaj tutarı"},
                        {ifsKredili, &s.Kredili, "Kredili tutar"}};
        for (const auto &t : tutarlar)
            if (!TutarMetniOku(yazi(t.Sutun), *t.Deger))
                hatalar << yer + QStringLiteral("%1 geçersiz (%2).").arg(QString::fromUtf8(t.Ad), yazi(t.Sutun));
    }
    return hatalar.isEmpty();
}

void TIslFisEkrani::kaydetBasla(bool &onay)
{
    // Both flags are reset before the first exit. Otherwise a refused save could be logged because
    // of an earlier success, or kaydet could store a voucher left over from before.
    fKaydedildi = false;
    fBekliyor = false;
    if (!FirmaSecili()) {
        onay = false;
        return;
    }
    TEntegrasyon fis;
    QStringList hatalar;
    if (!EkrandakiFis(fis, hatalar)) {
        Uyar(QStringLiteral("-> Geçersiz Değer\n") + hatalar.join(u'\n'));
        onay = false;
        return;
    }
    fis.HataUyarisi = false;
    if (!fis.Denetle()) {
        Uyar(fis.HataMesaji());
        onay = false;
        return;
    }
    // What kaydet stores is this checked copy, not a second reading of the widgets.
    fBekleyen = fis;
    fBekliyor = true;
}

void TIslFisEkrani::kaydet()
{
    if (!fBekliyor)
        return;
    // The parked voucher is used once: with the flag cleared, a repeated call does nothing, and
    // after a failure the save has to pass kaydetBasla again.
    TEntegrasyon fis = fBekleyen;
    fBekliyor = false;
    if (!fis.Kaydet()) {
        Uyar(fis.HataMesaji());
        return;
    }
    fKaydedildi = true;
    QFile::remove(KurtarmaDosyasi());
    // the lines on the screen are the lines stored: only the numbers are new
    fFis = fis;
    // Taking the first entry relies on a successful Kaydet having listed at least one stored
    // record. The id makes later saves and deletes address that record, and the type is locked
    // from here on.
    fFis.KayitID = fis.Kaydedilenler().first().KayitID;
    cbFisTuru->setEnabled(false);
    numaralariGoster();
    // Emptying the digest makes the saved lines the new starting point. With the old digest in
    // place, degisiklikOldu would write the recovery file that was just removed.
    fSatirOzeti->setText(QString());
    degisiklikOldu();
    IsletmeFisListeleriniYenile();
}

void TIslFisEkrani::sil()
{
    // Cleared first so that a cancelled or failed delete is not approved for the log.
    fKaydedildi = false;
    if (fFis.KayitID <= 0 || !FirmaSecili())
        return;
    if (MesajKutusuGoster(QStringLiteral("Fiş silinecektir, onaylıyor musunuz ?"), QStringLiteral("SİL"), mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    TEntegrasyon e = ekranFisi(FisTuru());
    fKaydedildi = e.KayitliFisiSil(fFis.KayitID);
    if (!fKaydedildi) {
        Uyar(e.HataMesaji());
        return;
    }
    // The log entry for the delete reads number, date and description from fFis, which YeniFis
    // replaces with a blank voucher. They are kept here and put back afterwards; the record id is
    // not, so the screen no longer points at the deleted record.
    const TEntegrasyon silinen = fFis;
    YeniFis();
    fFis.SetNumaralar(silinen.FisNo(), silinen.YevmiyeNo());
    fFis.FisTarihi = silinen.FisTarihi;
    fFis.FisAciklamasi = silinen.FisAciklamasi;
    IsletmeFisListeleriniYenile();
}

// ---- Crash recovery ----

void TIslFisEkrani::kurtarmaYaz()
{
    if (!FirmaSecili())
        return;
    // Type, date and description come from the widgets, since fFis does not follow those edits in
    // full. The voucher number is written as text of its raw integer, and kurtarmaYukle turns it
    // back with HamDegerden.
    const QJsonObject baslik{
        {QStringLiteral("id"), fFis.KayitID},
        {QStringLiteral("fisNo"), QString::number(fFis.FisNo().Ham())},
        {QStringLiteral("siraNo"), fFis.YevmiyeNo()},
        {QStringLiteral("fisTuru"), cbFisTuru->currentData().toInt()},
        {QStringLiteral("tarih"), edTarih->date().toString(Qt::ISODate)},
        {QStringLiteral("aciklama"), edAciklama->text()},
    };
    // Cell texts are saved as typed, so amounts that cannot be read yet are kept too. The filter
    // leaves out the name and total columns, which are derived.
    const QJsonArray satirlar = KurtarmaSatirlari(
        Satirlar->rowCount(), ifsSutunSayisi, [this](int r, int c) { return Satirlar->item(r, c)->text(); },
        [](int c) { return c != ifsHesapAdi && c != ifsToplam; });
    KurtarmaYaz(KurtarmaDosyasi(), baslik, satirlar);
}

bool TIslFisEkrani::kurtarmaYukle(const QByteArray &veri)
{
    QJsonObject b;
    QDate tarih;
    qint64 fisNo = 0;
    QList<QStringList> satirlar;
    if (!KurtarmaOku(veri, ifsSutunSayisi, b, tarih, fisNo, satirlar))
        return false;
    // Everything read: only now does the screen change.
    TEntegrasyon fis = ekranFisi(b.value(u"fisTuru").toInt() == 1 ? 1 : 0);
    fis.KayitID = b.value(u"id").toInt();
    fis.SetNumaralar(Currency::HamDegerden(fisNo), b.value(u"siraNo").toInt());
    fis.FisTarihi = tarih;
    fis.FisAciklamasi = b.value(u"aciklama").toString();
    // This voucher has no lines; the call sets the header, the numbers and the type lock. The grid
    // is then refilled from the saved texts, because a voucher line could not hold an unreadable
    // amount or date.
    satirlariDoldur(fis);
    fYukleniyor = true;
    Satirlar->removeRows(0, Satirlar->rowCount());
    for (const QStringList &hucreler : std::as_const(satirlar))
        satirEkle(hucreler);
    satirEkle({});
    fYukleniyor = false;
    toplamlariGuncelle();
    // unsaved: the change watch and the file both stay
    VelnaForm1->setDegistirildi(false);
    // The text is not empty and cannot equal a hexadecimal digest. The next edit is therefore
    // treated as a change and writes the file, and setting it after the mark was cleared leaves
    // the form changed.
    fSatirOzeti->setText(QStringLiteral("kurtarildi"));
    return true;
}

void TIslFisEkrani::KurtarmaDosyasiniDenetle()
{
    // The namespace must be named here: a plain call would find this method itself, which hides
    // the shared function of the same name.
    FisOrtak::KurtarmaDosyasiniDenetle(
        KurtarmaDosyasi(), QStringLiteral("Kaydedilmemiş bir işletme fişi bulundu. Fiş geri yüklensin mi ?"),
        [this](const QByteArray &veri) { return kurtarmaYukle(veri); });
}

void IsletmeFisEkranlariniKaydet()
{
    FormSinifiKaydet(TIslFisEkrani::staticMetaObject, [](QWidget *sahip) { return new TIslFisEkrani(sahip); });
    FormSinifiKaydet(TIslFisListesi::staticMetaObject, [](QWidget *sahip) { return new TIslFisListesi(sahip); });
    FormSinifiKaydet(TIslHesapPlani::staticMetaObject, [](QWidget *sahip) { return new TIslHesapPlani(sahip); });
}

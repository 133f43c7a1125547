/*
 * Works out the cost of goods sold from the stock accounts under 153 and posts it to a detail
 * account under 621. SatilanMalinMaliyetiHazirla reads the opening stock, purchases and outgoings;
 * the user types the counted closing stock into the grid; SatilanMalinMaliyetiFisiKaydet checks
 * the figures, takes a backup and writes the voucher. The screen keeps the figures as read in
 * fVeri, while typed counts live only in the grid and are merged into a copy when needed. The
 * YilSonu functions hold the lock check, backup, voucher lookup and log entry that the posting
 * goes through.
 */
#include "ledger/SatilanMalinMaliyeti.h"
#include "ui_SatilanMalinMaliyeti.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "firms/FirmaYedek.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {
// Marks the voucher this code writes. The same value leaves that voucher out of the figures and
// finds it again for replacement, so a change would cut the link to vouchers already saved.
const qint16 kSMMOzelKodu = 9;

// Takes the first of the parent codes, or the code itself when there are none, so that a bare
// "153" still belongs to group 153.
QString anaHesapKodu(const QString &kod)
{
    return UstHesapKodlari(kod).value(0, kod);
}

QString tarihMetni(const QDate &d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Shared by preparing and posting, so both refuse the same input. An invalid date has the year 0
// in Qt and therefore fails the year comparison as well.
bool kapsamDenetle(const QString &firma, qint32 yil, const QDate &tarih, QString &hata)
{
    if (firma.isEmpty() || yil < 1900) {
        hata = QStringLiteral("Firma ve yıl seçilmeden satılan malın maliyeti fişi oluşturulamaz.");
        return false;
    }
    if (tarih.year() != yil) {
        hata = QStringLiteral("Fişin tarihi çalışma yılı (%1) içinde olmalıdır.").arg(yil);
        return false;
    }
    return true;
}

// The first match in the chart's own order wins when the group has several detail accounts. The
// pointer belongs to the plan and is null when there is no match.
const TMuhasebeHesapKodu *ilkMuavin(const TMuhasebeHesapPlani &plan, const QString &ana)
{
    for (int i = 0; i < plan.Count(); ++i)
        if (plan.GetItem(i)->Muavin() && anaHesapKodu(plan.GetItem(i)->fHesapKodu) == ana)
            return plan.GetItem(i);
    return nullptr;
}
} // namespace

Currency TSatilanMalinMaliyeti::Toplam() const
{
    Currency t;
    for (const TSMMStokHesabi &h : Hesaplar)
        t += h.Maliyet();
    return t;
}

// An invalid lock date means that nothing is locked. The lock day itself is closed: with a lock on
// 30 June, a voucher of 30 June is refused and one of 1 July passes.
bool YilSonuKilidiDenetle(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, QString &Hata)
{
    const QDate kilit = DonemKilitTarihi(FirmaKodu, Yil);
    if (kilit.isValid() && Tarih <= kilit) {
        Hata = DonemKilidiMesaji(kilit);
        return false;
    }
    return true;
}

bool YilSonuYedeginiAl(const QString &FirmaKodu, qint32 Yil, QString &Hata, QString *Dosya)
{
    const QString ad = FirmaYedegiVarsayilanAdi(FirmaKodu, Yil);
    // The last four characters of the default name are cut off to put the time before the
    // extension, so that name has to end in a dot and three letters.
    const QString govde = ad.left(ad.size() - 4) + QDateTime::currentDateTime().toString(u"_yyyyMMdd_HHmmss");
    const QDir klasor(FirmaYedekKlasoru());
    QString dosya = klasor.filePath(govde + QStringLiteral(".FYD"));
    // A second backup within the same second gets _2, then _3 and so on, so an existing file is
    // not chosen as the destination.
    for (int i = 2; QFile::exists(dosya); ++i)
        dosya = klasor.filePath(QStringLiteral("%1_%2.FYD").arg(govde).arg(i));
    const TFirmaYedekSonucu sonuc = FirmaYiliniYedekle(FirmaKodu, Yil, dosya);
    if (!sonuc) {
        Hata = QStringLiteral("Fiş oluşturulmadan önce firmanın yıl yedeği alınamadı : %1").arg(sonuc.Hata);
        return false;
    }
    if (Dosya)
        *Dosya = dosya;
    return true;
}

// Returns zero when no such voucher exists, which is why rows with a null or zero number are
// filtered out. An invalid Tarih searches the whole year; the date condition and its parameter
// must be added under the same test, or the query and its bindings would not agree.
Currency YilSonuFisiEntegreNo(const QString &FirmaKodu, qint32 Yil, qint16 OzelFisKodu, const QDate &Tarih)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL AND OZEL_FIS_KODU=:OZEL AND ENTEGRE_KODU IS NOT NULL AND ENTEGRE_KODU<>0") +
           (Tarih.isValid() ? QStringLiteral(" AND TARIH=:TARIH") : QString()));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.ParamByName(QStringLiteral("OZEL")).SetValue(int(OzelFisKodu));
    if (Tarih.isValid())
        r.ParamByName(QStringLiteral("TARIH")).SetValue(Tarih);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? DegeriParayaCevir(q->Value(0)) : Currency();
}

void YilSonuGunlugunuYaz(const QString &FirmaKodu, qint32 Yil, const QString &Islem, const QDate &Tarih, Currency Tutar)
{
    TKayitGunluguBilgisi k;
    k.FirmaKodu = FirmaKodu;
    k.Yil = Yil;
    k.Operasyon = kgiEkleme;
    k.IslemTuru = Islem;
    k.Aciklama = Islem;
    k.IslemTarihi = Tarih;
    k.IslemTutari = Tutar;
    KayitGunlugunuYaz(k);
}

bool SatilanMalinMaliyetiHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, TSatilanMalinMaliyeti &S,
                                 QString &Hata)
{
    Hata.clear();
    S = TSatilanMalinMaliyeti();
    const QString firma = FirmaKodu.trimmed();
    // Without a date the last day of the year is taken, as in SatilanMalinMaliyetiFisiKaydet, so
    // both steps work to the same day.
    const QDate tarih = Tarih.isValid() ? Tarih : QDate(Yil, 12, 31);
    if (!kapsamDenetle(firma, Yil, tarih, Hata))
        return false;
    try {
        TMuhasebeHesapPlani plan;
        plan.Hazirla(mhaHesapAdi, {QStringLiteral("153"), QStringLiteral("621")}, Yil, firma);
        // A missing 621 detail account is no error at this point: the figures can still be viewed,
        // and posting refuses the empty MaliyetHesabi later.
        if (const TMuhasebeHesapKodu *m = ilkMuavin(plan, QStringLiteral("621"))) {
            S.MaliyetHesabi = m->fHesapKodu;
            S.MaliyetHesapAdi = m->fHesapAdi;
        }
        // the opening voucher (kind 3) gives the opening stock; closing vouchers (kind 4) and the earlier
        // cost-of-goods-sold voucher are left out
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        // Opening postings are netted into one figure, while the other debits and credits stay
        // apart as purchases and outgoings. An opening debit of 1000, later debits of 500 and
        // credits of 200 give 1000, 500 and 200. The left join keeps postings without a row in the
        // voucher list, and COALESCE turns their null code into 0 so that the comparison does not
        // drop them.
        r.Ekle(QStringLiteral(
            "SELECT F.HESAP_KODU, SUM(CASE WHEN F.FIS_TIPI=3 THEN F.BORC-F.ALACAK ELSE 0 END), "
            "SUM(CASE WHEN F.FIS_TIPI=3 THEN 0 ELSE F.BORC END), SUM(CASE WHEN F.FIS_TIPI=3 THEN 0 ELSE F.ALACAK END) "
            "FROM PEL_MUH_FIS F LEFT JOIN PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
            "L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.HESAP_KODU STARTING WITH '153' "
            "AND F.TARIH<=:TARIH AND COALESCE(F.FIS_TIPI,0)<>4 AND COALESCE(L.OZEL_FIS_KODU,0)<>:OZEL "
            "GROUP BY F.HESAP_KODU"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firma);
        r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        r.ParamByName(QStringLiteral("TARIH")).SetValue(tarih);
        r.ParamByName(QStringLiteral("OZEL")).SetValue(int(kSMMOzelKodu));
        r.Execute();
        QMap<QString, TSMMStokHesabi> hesaplar;
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString kod = q->Value(0).toString().trimmed();
            // STARTING WITH compares only characters and would also let in a code such as "1530",
            // so the main account is checked again here.
            if (anaHesapKodu(kod) != u"153")
                continue;
            // The map creates the entry at first use and the amounts are added, so rows whose
            // codes become equal after trimming end up in one account.
            TSMMStokHesabi &h = hesaplar[kod];
            h.HesapKodu = kod;
            if (const TMuhasebeHesapKodu *p = plan.HesapBul(kod))
                h.HesapAdi = p->fHesapAdi;
            h.DonemBasi += DegeriParayaCevir(q->Value(1));
            h.Alislar += DegeriParayaCevir(q->Value(2));
            h.Cikislar += DegeriParayaCevir(q->Value(3));
        }
        // every stock account of the chart has its row, so that a count can be typed for one without postings
        for (int i = 0; i < plan.Count(); ++i) {
            const TMuhasebeHesapKodu *h = plan.GetItem(i);
            if (h->Muavin() && anaHesapKodu(h->fHesapKodu) == u"153" && !hesaplar.contains(h->fHesapKodu)) {
                TSMMStokHesabi &y = hesaplar[h->fHesapKodu];
                y.HesapKodu = h->fHesapKodu;
                y.HesapAdi = h->fHesapAdi;
            }
        }
        // The map yields the accounts in code order. The grid is filled in this same order, and
        // the screen later pairs rows with accounts by index.
        S.Hesaplar = hesaplar.values();
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Satılan malın maliyeti hesaplanamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

// Posts the figures in S as they are given, without reading the postings again; the caller has to
// have filled in DonemSonu.
bool SatilanMalinMaliyetiFisiKaydet(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih,
                                    const TSatilanMalinMaliyeti &S, QString &Hata)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    const QDate tarih = Tarih.isValid() ? Tarih : QDate(Yil, 12, 31);
    if (!kapsamDenetle(firma, Yil, tarih, Hata))
        return false;
    if (S.MaliyetHesabi.isEmpty()) {
        Hata = QStringLiteral("Satılan malın maliyeti için 621 hesabının bir muavin hesabı tanımlı olmalıdır.");
        return false;
    }
    // Each account is checked on its own, because a negative cost in one could otherwise hide
    // behind a positive one in another. It also means that a zero total further down can only come
    // from every cost being zero.
    for (const TSMMStokHesabi &h : S.Hesaplar)
        if (h.DonemSonu < Currency() || h.Maliyet() < Currency()) {
            Hata = QStringLiteral("%1 hesabının dönem sonu stoku, dönem başı stok ile alışların kalanını (%2) "
                                  "aşamaz.")
                       .arg(h.HesapKodu, ParaMetni(h.DonemBasi + h.Alislar - h.Cikislar, Yil));
            return false;
        }
    const Currency toplam = S.Toplam();
    if (toplam == Currency()) {
        Hata = QStringLiteral("Satılan malın maliyeti sıfır; oluşturulacak fiş yok.");
        return false;
    }
    try {
        // The lock is tested first, so a closed period is refused before any time is spent on a
        // backup. No voucher is written unless the backup succeeded.
        if (!YilSonuKilidiDenetle(firma, Yil, tarih, Hata) || !YilSonuYedeginiAl(firma, Yil, Hata))
            return false;
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, Yil));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.OzelFisKodu = kSMMOzelKodu;
        // one cost-of-goods-sold voucher per firm and year, replaced when made again
        e.EntegreNo = YilSonuFisiEntegreNo(firma, Yil, kSMMOzelKodu);
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.BelgeTarihi = tarih;
        e.FisAciklamasi = QStringLiteral("SATILAN MALIN MALİYETİ");
        const QString aciklama = e.FisAciklamasi;
        // One debit for the total faces one credit per stock account, so the voucher balances by
        // construction: costs of 300 and 200 give a debit of 500 and credits of 300 and 200.
        // Accounts without a cost are skipped, which does not change the sum.
        e.FisMaddeleri.SatirEkle(S.MaliyetHesabi, S.MaliyetHesapAdi, tarih, QString(), QString(), aciklama, toplam,
                                 Currency());
        for (const TSMMStokHesabi &h : S.Hesaplar)
            if (h.Maliyet() != Currency())
                e.FisMaddeleri.SatirEkle(h.HesapKodu, h.HesapAdi, tarih, QString(), QString(), aciklama, Currency(),
                                         h.Maliyet());
        if (!e.Kaydet()) {
            Hata = e.HataMesaji();
            return false;
        }
        // Logged only after the voucher has been saved, so refused attempts leave no entry from
        // here.
        YilSonuGunlugunuYaz(firma, Yil, QStringLiteral("Satılan Malın Maliyeti"), tarih, toplam);
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Satılan malın maliyeti fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

// ---- The screen ----

namespace {
// The order must match both the header labels and the list of texts in TutarlariHazirla;
// sSutunSayisi stays last because it serves as the column count.
enum { sKod, sAd, sDonemBasi, sAlislar, sCikislar, sDonemSonu, sMaliyet, sSutunSayisi };
}

TMuhasebe_SatilanMalinMaliyeti::TMuhasebe_SatilanMalinMaliyeti(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TMuhasebe_SatilanMalinMaliyeti>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_SatilanMalinMaliyeti"),
                                  QStringLiteral("Satılan Malın Maliyeti"));
    aTarih = ui->aTarih;
    gvStoklar = ui->gvStoklar;
    lblToplam = ui->lblToplam;
    lblSonuc = ui->lblSonuc;
    mdStoklar = new QStandardItemModel(0, sSutunSayisi, this);
    mdStoklar->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                          QStringLiteral("Dönem Başı Stok"), QStringLiteral("Dönem İçi Alışlar"),
                                          QStringLiteral("İadeler ve Çıkışlar"), QStringLiteral("Dönem Sonu Stok"),
                                          QStringLiteral("Satılan Malın Maliyeti")});
    gvStoklar->setModel(mdStoklar);
    gvStoklar->horizontalHeader()->setStretchLastSection(true);
    // Runs once during construction and again whenever the firm or year changes. Removing the rows
    // matters beyond the display: FisOlustur takes an empty grid as the sign that the figures must
    // be read again.
    const auto tarihAyarla = [this] {
        aTarih->setDate(QDate(CalismaYili(), 12, 31));
        mdStoklar->setRowCount(0);
        toplamiGoster();
    };
    tarihAyarla();
    connect(ui->btnHazirla, &QPushButton::clicked, this, [this] { TutarlariHazirla(); });
    connect(ui->btnFisOlustur, &QPushButton::clicked, this, [this] { FisOlustur(); });
    // Only an edit of the closing stock recalculates. The flag silences the handler while the code
    // itself writes cells.
    connect(mdStoklar, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (!fDolduruluyor && i->column() == sDonemSonu)
            toplamiGoster();
    });
    VelnaForm1->Olaylar()->OnFirmaDegisti = tarihAyarla;
    VelnaForm1->Olaylar()->OnYilDegisti = tarihAyarla;
}

// Defined here, where the generated Ui class is complete, since unique_ptr needs the full type to
// delete it.
TMuhasebe_SatilanMalinMaliyeti::~TMuhasebe_SatilanMalinMaliyeti() = default;

// An empty date field stands for the last day of the working year.
QDate TMuhasebe_SatilanMalinMaliyeti::tarih() const
{
    return TarihDoluMu(aTarih->Date()) ? aTarih->Date() : QDate(int(Firma.Yil), 12, 31);
}

bool TMuhasebe_SatilanMalinMaliyeti::TutarlariHazirla()
{
    lblSonuc->clear();
    QString hata;
    if (!SatilanMalinMaliyetiHazirla(Firma.GercekKod, qint32(Firma.Yil), tarih(), fVeri, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // Set only after a successful reading; FisOlustur compares it with the date field to notice
    // figures read up to another day.
    fHazirTarih = tarih();
    const int yil = int(Firma.Yil);
    fDolduruluyor = true;
    mdStoklar->setRowCount(0);
    for (const TSMMStokHesabi &h : std::as_const(fVeri.Hesaplar)) {
        QList<QStandardItem *> satir;
        for (const QString &m :
             {h.HesapKodu, h.HesapAdi, ParaMetni(h.DonemBasi, yil), ParaMetni(h.Alislar, yil),
              ParaMetni(h.Cikislar, yil), ParaMetni(h.DonemSonu, yil), ParaMetni(h.Maliyet(), yil)}) {
            auto *i = new QStandardItem(m);
            i->setEditable(false);
            satir << i;
        }
        // The closing stock is the one column the user may type into; the others were made
        // read-only as the items were created.
        satir[sDonemSonu]->setEditable(true);
        for (int c = sDonemBasi; c < sSutunSayisi; ++c)
            satir[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mdStoklar->appendRow(satir);
    }
    fDolduruluyor = false;
    toplamiGoster();
    return true;
}

// Strict counterpart of toplamiGoster, used before posting: an empty cell counts as a stock of
// zero, but a text that is no amount stops with a message. It fills a copy, so fVeri keeps the
// figures as read.
bool TMuhasebe_SatilanMalinMaliyeti::gridOku(TSatilanMalinMaliyeti &s)
{
    s = fVeri;
    // Bounded by both counts because they can differ: a failed reading empties fVeri but leaves
    // the old rows in the grid.
    for (int r = 0; r < mdStoklar->rowCount() && r < s.Hesaplar.size(); ++r) {
        const QString metin = mdStoklar->item(r, sDonemSonu)->text().trimmed();
        Currency tutar;
        if (!metin.isEmpty() && !ParaMetniOku(metin, tutar)) {
            MesajKutusuGoster(
                QStringLiteral("%1 hesabının dönem sonu stoku geçerli bir tutar değil.").arg(s.Hesaplar[r].HesapKodu),
                QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        s.Hesaplar[r].DonemSonu = tutar;
    }
    return true;
}

// Recalculates the cost column and the total while the user types. A text that cannot be read
// raises no message here; the account simply keeps the closing stock from fVeri.
void TMuhasebe_SatilanMalinMaliyeti::toplamiGoster()
{
    TSatilanMalinMaliyeti s = fVeri;
    for (int r = 0; r < mdStoklar->rowCount() && r < s.Hesaplar.size(); ++r) {
        Currency tutar;
        if (ParaMetniOku(mdStoklar->item(r, sDonemSonu)->text().trimmed(), tutar))
            s.Hesaplar[r].DonemSonu = tutar;
        // Writing the cost cell raises itemChanged again, and the flag keeps the handler from
        // reacting to it.
        fDolduruluyor = true;
        mdStoklar->item(r, sMaliyet)->setText(ParaMetni(s.Hesaplar[r].Maliyet(), int(Firma.Yil)));
        fDolduruluyor = false;
    }
    lblToplam->setText(QStringLiteral("Satılan Malın Maliyeti : %1").arg(ParaMetni(s.Toplam(), int(Firma.Yil))));
}

bool TMuhasebe_SatilanMalinMaliyeti::FisOlustur()
{
    lblSonuc->clear();
    if (mdStoklar->rowCount() == 0 || tarih() != fHazirTarih) {
        // the figures were read up to another date: read them again, keeping the counts typed per account
        QMap<QString, QString> sayim;
        // The counts must be saved before TutarlariHazirla, which removes the rows. They are keyed
        // by account code because another date can bring other accounts and shift the rows.
        for (int r = 0; r < mdStoklar->rowCount(); ++r)
            sayim.insert(mdStoklar->item(r, sKod)->text(), mdStoklar->item(r, sDonemSonu)->text());
        if (!TutarlariHazirla())
            return false;
        // An account that appears only in the new reading keeps its own text, and a count whose
        // account is gone is dropped.
        for (int r = 0; r < mdStoklar->rowCount(); ++r)
            if (const auto i = sayim.constFind(mdStoklar->item(r, sKod)->text()); i != sayim.cend())
                mdStoklar->item(r, sDonemSonu)->setText(*i);
    }
    // The summary and the voucher both use this one copy, so the amounts confirmed are the amounts
    // posted.
    TSatilanMalinMaliyeti s;
    if (!gridOku(s))
        return false;
    const int yil = int(Firma.Yil);
    Currency basi, alis, cikis, sonu;
    for (const TSMMStokHesabi &h : std::as_const(s.Hesaplar)) {
        basi += h.DonemBasi;
        alis += h.Alislar;
        cikis += h.Cikislar;
        sonu += h.DonemSonu;
    }
    const QString ozet = QStringLiteral("Dönem Başı Stok : %1\nDönem İçi Alışlar : %2\nİadeler ve Çıkışlar : %3\n"
                                        "Dönem Sonu Stok : %4\nSatılan Malın Maliyeti : %5\n\n"
                                        "%6 tarihli fişle %7 hesabına kaydedilecek. Onaylıyor musunuz ?")
                             .arg(ParaMetni(basi, yil), ParaMetni(alis, yil), ParaMetni(cikis, yil),
                                  ParaMetni(sonu, yil), ParaMetni(s.Toplam(), yil), tarihMetni(tarih()),
                                  s.MaliyetHesabi.isEmpty() ? QStringLiteral("621") : s.MaliyetHesabi);
    // Any answer other than yes ends here with false and no further message, before anything is
    // backed up or written.
    if (MesajKutusuGoster(ozet, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!SatilanMalinMaliyetiFisiKaydet(Firma.GercekKod, qint32(Firma.Yil), tarih(), s, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    lblSonuc->setText(QStringLiteral("Satılan malın maliyeti fişi oluşturuldu."));
    return true;
}

// Registers the form under its meta object together with a function that creates it, so that it
// can be opened without the caller knowing the class.
void SatilanMalinMaliyetiEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_SatilanMalinMaliyeti::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_SatilanMalinMaliyeti(sahip); });
}

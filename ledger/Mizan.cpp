/*
 * Builds a trial balance from the chart of accounts and shows it on a screen with period, level
 * and closing-voucher filters. MizanHazirla sets the chart's options, lets it compute names and
 * totals and copies the accounts that carry amounts into a TMizan. Listele checks the filters,
 * runs this over the shared chart, keeps the result in Mizan and writes it to the grid in the same
 * order, with the total last. Mizan and mdMizan have to change together, because a grid row number
 * serves as an index into Mizan.Satirlar.
 */
#include "ledger/Mizan.h"
#include "ledger/CalismaEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/Muavin.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kBaslik = QStringLiteral("Mizan");

QString tutar(const Currency &c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

// An invalid date and a date on or before SifirTarih() both mean that this end of the period is
// not set.
bool sifirTarihMi(const QDate &t)
{
    return !t.isValid() || t <= SifirTarih();
}

TMizanSeviyesi seviye(const TMuhasebeHesapKodu &h)
{
    if (h.fHesapTuru & HesapTuru(hptKebir))
        return msKebir;
    return h.Muavin() ? msMuavin : msGrup;
}

} // namespace

TMizan MizanHazirla(TMuhasebeHesapPlani &Plan, const TMizanSecenekleri &Secenekler)
{
    TMuhStdHesapPlaniSecenekleri &s = Plan.Secenekler();
    s.fBaslangicTarihi = sifirTarihMi(Secenekler.Baslangic) ? QDate() : Secenekler.Baslangic;
    s.fBitisTarihi = sifirTarihMi(Secenekler.Bitis) ? QDate() : Secenekler.Bitis;
    // A range left in the options by an earlier use of the chart would cut accounts out of the
    // list and the total.
    s.fBaslangicHesabi.clear();
    s.fBitisHesabi.clear();
    // parents missing from the stored chart still carry their sub-accounts' totals
    s.fSistemHesaplariniEkle = true;
    s.OlmayanKebirHesaplariniEkle = true;
    s.GosterilmeyecekFisTipleri = TMuhStdHesapPlaniGosterilmeyecekFisTipleri();
    s.GosterilmeyecekFisTipleri.KapanisFisi = Secenekler.KapanisFisleriHaric;
    Plan.Hazirla(mhaHesapAdi | mhaBakiyeler);

    TMizan m;
    m.Toplam.HesapAdi = QStringLiteral("TOPLAM");
    for (int i = 0; i < Plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = Plan.GetItem(i);
        // Accounts without movement are left out, but equal totals are not: debit 100 and credit
        // 100 give a zero balance and still a row.
        if (h->fBorc == Currency() && h->fAlacak == Currency())
            continue;
        TMizanSatiri r;
        r.HesapKodu = h->fHesapKodu;
        r.HesapAdi = h->fHesapAdi;
        r.Seviye = seviye(*h);
        r.Borc = h->fBorc;
        r.Alacak = h->fAlacak;
        r.BorcBakiye = h->BorcBakiye();
        r.AlacakBakiye = h->AlacakBakiye();
        // Only main accounts feed the total, because their amounts already contain those of their
        // sub-accounts. With 500 on a main account and the same 500 on its detail account, the
        // total is 500, not 1000.
        if (r.Seviye == msKebir) {
            m.Toplam.Borc += r.Borc;
            m.Toplam.Alacak += r.Alacak;
            m.Toplam.BorcBakiye += r.BorcBakiye;
            m.Toplam.AlacakBakiye += r.AlacakBakiye;
        }
        // Relies on the enum order msKebir, msGrup, msMuavin (0, 1, 2): a chosen level of msGrup
        // keeps 0 and 1 and drops the detail accounts.
        if (r.Seviye <= Secenekler.Seviye)
            m.Satirlar.push_back(r);
    }
    return m;
}

TMuhasebe_Mizan::TMuhasebe_Mizan(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_Mizan"), kBaslik);

    auto *duzen = new QVBoxLayout(this);
    auto *kriter = new QHBoxLayout;
    aDonem = new TvxTarihAraligi(this);
    aDonem->setObjectName(QStringLiteral("aDonem"));
    aDonem->setDonem(tadCalisilanYil);
    cbSeviye = new QComboBox(this);
    cbSeviye->setObjectName(QStringLiteral("cbSeviye"));
    // The entries follow the order of TMizanSeviyesi, since Listele turns the index straight into
    // a level.
    cbSeviye->addItems(
        {QStringLiteral("Ana Hesaplar"), QStringLiteral("Grup Hesaplar"), QStringLiteral("Muavin Hesaplar")});
    cbSeviye->setCurrentIndex(msMuavin);
    chkKapanisHaric = new QCheckBox(QStringLiteral("Kapanış fişleri hariç"), this);
    chkKapanisHaric->setObjectName(QStringLiteral("chkKapanisHaric"));
    kriter->addWidget(aDonem);
    kriter->addWidget(cbSeviye);
    kriter->addWidget(chkKapanisHaric);
    kriter->addStretch();
    duzen->addLayout(kriter);

    mdMizan = new QStandardItemModel(0, sSutunSayisi, this);
    mdMizan->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                        QStringLiteral("BORÇ TOPLAM"), QStringLiteral("ALACAK TOPLAM"),
                                        QStringLiteral("BORÇ BAKİYE"), QStringLiteral("ALACAK BAKİYE")});
    gvMizan = ListeGridiKur(this, QStringLiteral("gvMizan"), mdMizan, sAd);
    duzen->addWidget(gvMizan);
    connect(gvMizan, &QTableView::doubleClicked, this, [this] { MuavineGec(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Listele(); };
    is->Yazdir->OnGerceklestir = [this] { MizaniYazdir(); };
    // After a change of firm or year the listed rows belong to other books, so both the result and
    // the grid rows are emptied; a change of period alone only refreshes aDonem.
    const auto temizle = [this] {
        aDonem->CalismaDoneminiGuncelle();
        Mizan = TMizan();
        mdMizan->removeRows(0, mdMizan->rowCount());
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
}

// A failed check returns before anything is touched, so the previous list stays on the screen.
bool TMuhasebe_Mizan::Listele()
{
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900) {
        MesajKutusuGoster(QStringLiteral("Henüz firma seçilmemiş."), QStringLiteral("DİKKAT !"), mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    TMizanSecenekleri s;
    s.Baslangic = aDonem->Baslangic().date();
    s.Bitis = aDonem->Bitis().date();
    if (!sifirTarihMi(s.Baslangic) && !sifirTarihMi(s.Bitis) && s.Baslangic > s.Bitis) {
        MesajKutusuGoster(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."), QStringLiteral("DİKKAT !"),
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // With nothing selected the index is -1, which the clamp turns into 0, msKebir.
    s.Seviye = TMizanSeviyesi(qBound(0, cbSeviye->currentIndex(), int(msMuavin)));
    s.KapanisFisleriHaric = chkKapanisHaric->isChecked();
    {
        TMuhasebeHesapPlani &plan = MuhasebeHesapPlani();
        // whatever happens, the shared chart goes back to the whole year for its other users
        struct TGeriAl
        {
            ~TGeriAl() { MuhasebeHesapPlaniniBosalt(); }
        } geriAl;
        // Rows are copies of the chart's values, so they outlive geriAl, whose destructor empties
        // the chart at the end of this block, also when an exception leaves it.
        Mizan = MizanHazirla(plan, s);
        plan.fSecenekler = TMuhStdHesapPlaniSecenekleri();
    }

    mdMizan->removeRows(0, mdMizan->rowCount());
    const int n = int(Mizan.Satirlar.size());
    // One row more than the accounts, for the total: with 3 accounts, rows 0 to 2 hold them and
    // row 3 holds Toplam.
    mdMizan->setRowCount(n + 1);
    QFont kalin = gvMizan->font();
    kalin.setBold(true);
    for (int r = 0; r <= n; ++r) {
        const TMizanSatiri &m = r < n ? Mizan.Satirlar[size_t(r)] : Mizan.Toplam;
        const QStringList degerler = {m.HesapKodu,     m.HesapAdi,          tutar(m.Borc),
                                      tutar(m.Alacak), tutar(m.BorcBakiye), tutar(m.AlacakBakiye)};
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(degerler.at(c));
            if (c >= sBorc)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The total is recognised by its position, because Toplam.Seviye keeps its default
            // msMuavin.
            if (r == n || m.Seviye == msKebir)
                oge->setFont(kalin);
            mdMizan->setItem(r, c, oge);
        }
    }
    return true;
}

// Empty when no cell is current or when the total row is, whose index equals the size of Satirlar.
QString TMuhasebe_Mizan::OdaktakiHesapKodu() const
{
    const QModelIndex i = gvMizan->currentIndex();
    return i.isValid() && i.row() < int(Mizan.Satirlar.size()) ? Mizan.Satirlar[size_t(i.row())].HesapKodu : QString();
}

bool TMuhasebe_Mizan::MuavineGec()
{
    const QString kod = OdaktakiHesapKodu();
    if (kod.isEmpty())
        return false;
    // The hook is optional; calling an empty std::function would throw.
    if (MizandanMuavineGecildiKancasi)
        MizandanMuavineGecildiKancasi();
    // brought to front through the navigator like any opening, then filled
    ProjeFormAc(QStringLiteral("Muhasebe_Muavin"), nullptr, false, false, &TMuhasebe_Muavin::staticMetaObject);
    TMuhasebe_Muavin *muavin = MuhasebeMuavinFormu();
    if (!muavin)
        return false;
    muavin->aTarihAraligi->setTarihAraligi(aDonem->TarihAraligi());
    // The same code at both ends limits the ledger to the focused account and its sub-accounts.
    muavin->aHesapKodu1->setText(kod);
    muavin->aHesapKodu2->setText(kod);
    return muavin->Liste();
}

void TMuhasebe_Mizan::MizaniYazdir()
{
    ListeyiYazdir(gvMizan, QStringLiteral("Mizan.fr3"), kBaslik, aDonem->Baslangic().date(), aDonem->Bitis().date());
}

void MizanEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_Mizan::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Mizan(sahip); });
}

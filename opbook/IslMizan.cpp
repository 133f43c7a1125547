/*
 * Computes the trial balance and shows it on a screen. IsletmeMizanSatirlari prepares a local
 * chart object for the date range and turns its accounts into rows, with group rows summing the
 * accounts below them. Liste takes the criteria from the controls and, after a successful read,
 * replaces Satirlar and the grid model, which keep the same row order. A change of firm or year
 * empties both, because the rows belong to the earlier selection.
 */
#include "opbook/IslMizan.h"
#include "ledger/CalismaEkrani.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/IsletmeHesapPlani.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Zero gives an empty text, so an account without withholding shows a blank cell and not 0.00.
QString tutar(const Currency &c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

// An invalid date and any date up to and including SifirTarih both count as no bound.
bool sifirTarihMi(const QDate &t)
{
    return !t.isValid() || t <= SifirTarih();
}

} // namespace

// Satirlar is cleared only once the chart has been read, so after a false return the caller still
// holds its earlier rows.
bool IsletmeMizanSatirlari(const QDate &Bas, const QDate &Bit, bool SifirBakiyeler,
                           std::vector<TIslMizanSatiri> &Satirlar, QString *Hata)
{
    // Returns false in every case, so a failed check can store its message and leave in one
    // statement; without Hata the message is dropped.
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return false;
    };
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return hata(QStringLiteral("Henüz firma seçilmemiş."));
    // The order is compared only when both bounds are set; otherwise an unset end date would make
    // a range with just a start look reversed.
    if (!sifirTarihMi(Bas) && !sifirTarihMi(Bit) && Bas > Bit)
        return hata(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    TIsletmeHesapPlani plan;
    // The bounds are fields of the chart and have to be in place before Hazirla runs; an unset one
    // goes in as a null date.
    plan.fBaslangicTarihi = sifirTarihMi(Bas) ? QDate() : Bas;
    plan.fBitisTarihi = sifirTarihMi(Bit) ? QDate() : Bit;
    try {
        plan.Hazirla(ihaTumAlanlar, Firma.GercekKod.trimmed(), qint32(Firma.Yil));
    } catch (const std::exception &e) {
        return hata(QStringLiteral("İşletme hesap planı okunamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    Satirlar.clear();
    for (int i = 0; i < plan.Count(); ++i) {
        const TIsletmeHesapKodu &h = *plan.GetItem(i);
        TIslMizanSatiri s;
        s.HesapKodu = h.fHesapKodu;
        s.HesapAdi = h.fHesapAdi;
        s.Grup = h.GrupHesabi();
        // A group's own totals are not read. Its amounts come from a second pass over the whole
        // chart, so the work grows with groups times accounts.
        if (s.Grup) {
            const QString onek = TurkceBuyukHarfeCevir(h.fHesapKodu.trimmed());
            for (int k = 0; k < plan.Count(); ++k) {
                const TIsletmeHesapKodu &alt = *plan.GetItem(k);
                const QString kod = TurkceBuyukHarfeCevir(alt.fHesapKodu.trimmed());
                // "153 01" and "153.01" belong to 153, "1530" does not
                if (alt.GrupHesabi() || !(kod.startsWith(onek + u' ') || kod.startsWith(onek + u'.')))
                    continue;
                // Sub-groups are skipped above because their accounts already match the prefix.
                // With groups 153 and 153.01 and an account 153.01.001 holding 500, row 153 gets
                // 500 once and not a second time through 153.01.
                s.Tutar += alt.fTutar;
                s.KDV += alt.fKDV;
                s.Stopaj += alt.fStopaj;
                s.Kredili += alt.fKredili;
            }
        } else {
            s.Tutar = h.fTutar;
            s.KDV = h.fKDV;
            s.Stopaj = h.fStopaj;
            s.Kredili = h.fKredili;
        }
        // The four amounts are tested one by one because a total can cancel out: 100 net plus 20
        // VAT less 120 withholding is 0 although the account has movement.
        const bool bos =
            s.Tutar == Currency() && s.KDV == Currency() && s.Stopaj == Currency() && s.Kredili == Currency();
        if (!bos || SifirBakiyeler)
            Satirlar.push_back(s);
    }
    return true;
}

// The controls and the model get this form as their parent, so Qt deletes them together with it.
TIsletme_Mizan::TIsletme_Mizan(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Isletme_Mizan"), QStringLiteral("Mizan"),
                                  QStringLiteral("İşletme Mizanı"));
    auto *duzen = new QVBoxLayout(this);
    auto *kriter = new QHBoxLayout;
    aTarihAraligi = new TvxTarihAraligi(this);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->setDonem(tadCalisilanYil);
    cbSifirBakiyeler = new QCheckBox(QStringLiteral("Hareketsiz hesapları da göster"), this);
    cbSifirBakiyeler->setObjectName(QStringLiteral("cbSifirBakiyeler"));
    kriter->addWidget(aTarihAraligi);
    kriter->addWidget(cbSifirBakiyeler);
    kriter->addStretch();
    duzen->addLayout(kriter);
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                        QStringLiteral("Tutar"), QStringLiteral("KDV"), QStringLiteral("Stopaj"),
                                        QStringLiteral("Toplam"), QStringLiteral("Kredili")});
    grListe = new QTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->setModel(mdListe);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->horizontalHeader()->setSectionResizeMode(sHesapAdi, QHeaderView::Stretch);
    grListe->verticalHeader()->hide();
    duzen->addWidget(grListe);

    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { Liste(); };
    // Runs on a change of firm or year: the date range follows the new period and the list stays
    // empty until it is prepared again.
    const auto temizle = [this] {
        aTarihAraligi->CalismaDoneminiGuncelle();
        Satirlar.clear();
        mdListe->removeRows(0, mdListe->rowCount());
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
}

bool TIsletme_Mizan::Liste()
{
    std::vector<TIslMizanSatiri> yeni;
    QString hata;
    // The rows are read into a local vector, so after a failure the grid and Satirlar still show
    // the earlier list.
    if (!IsletmeMizanSatirlari(aTarihAraligi->Baslangic().date(), aTarihAraligi->Bitis().date(),
                               cbSifirBakiyeler->isChecked(), yeni, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    Satirlar = std::move(yeni);
    mdListe->removeRows(0, mdListe->rowCount());
    mdListe->setRowCount(int(Satirlar.size()));
    for (int r = 0; r < int(Satirlar.size()); ++r) {
        const TIslMizanSatiri &s = Satirlar[size_t(r)];
        // The texts stand in column order, because c picks both the text and the model column. A
        // new column needs an entry here as well as a header label.
        const QStringList d = {s.HesapKodu,     s.HesapAdi,        tutar(s.Tutar),  tutar(s.KDV),
                               tutar(s.Stopaj), tutar(s.Toplam()), tutar(s.Kredili)};
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(d.at(c));
            if (c >= sTutar)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (s.Grup) {
                QFont f = oge->font();
                f.setBold(true);
                oge->setFont(f);
            }
            // The model takes ownership of the item, so it is not deleted here.
            mdListe->setItem(r, c, oge);
        }
    }
    return true;
}

void IsletmeMizanEkraniniKaydet()
{
    // Pairs the class's meta-object with a factory that creates the screen under the owner it is
    // given.
    FormSinifiKaydet(TIsletme_Mizan::staticMetaObject, [](QWidget *sahip) { return new TIsletme_Mizan(sahip); });
}

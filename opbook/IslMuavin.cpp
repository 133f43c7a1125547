/*
 * Builds the account ledger of the operating book and shows, prints and registers its screen.
 * IsletmeMuavinSatirlari gathers two reads in one map keyed by account code: the sums before the
 * start date and the single postings inside the range. It then walks the map in code order and
 * writes, for each account, a carried-forward row where there is one and the postings with a
 * running balance. Liste puts the result into Satirlar and the grid, and printing works from that
 * grid.
 */
#include "opbook/IslMuavin.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/Muavin.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IslMizan.h"
#include "opbook/IsletmeDefteri.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kBaslik = QStringLiteral("Muavin Defter");

// Also serves the Bakiye column, so a running balance that returns to zero shows as a blank cell.
QString tutar(const Currency &c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

// SifirTarih itself counts as unset, hence the comparison with <= and not <.
bool sifirTarihMi(const QDate &t)
{
    return !t.isValid() || t <= SifirTarih();
}

} // namespace

// The checks come before the first query, and Satirlar is cleared only when both reads have
// succeeded, so a false return leaves the caller's rows as they were. An unset date leaves its
// side of the range open.
bool IsletmeMuavinSatirlari(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                            std::vector<TIslMuavinSatiri> &Satirlar, QString *Hata)
{
    const QString kod1 = Kod1.trimmed(), kod2 = Kod2.trimmed();
    const bool basVar = !sifirTarihMi(Bas), bitVar = !sifirTarihMi(Bit);
    // Gives false each time, so a check can report and return in one step; the caller may pass no
    // Hata.
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return false;
    };
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return hata(QStringLiteral("Henüz firma seçilmemiş."));
    // Codes are compared as text, so 20 to 153 is refused because "20" sorts after "153". A start
    // code that begins with the end code is let through although it sorts later: 153.05 to 153
    // passes, 154 to 153 does not.
    if (!kod1.isEmpty() && !kod2.isEmpty() && kod1 > kod2 && !kod1.startsWith(kod2))
        return hata(QStringLiteral("Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."));
    if (basVar && bitVar && Bas > Bit)
        return hata(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));

    // What one account collects: the sums before the range and its postings within it, in the
    // order the query returns them.
    struct THesap
    {
        Currency Tutar, KDV, Stopaj;
        std::vector<TIslMuavinSatiri> Hareketler;
    };
    // QMap keeps its keys sorted, which gives the account order of the result. operator[] adds an
    // account with zero sums when its code is first met, so an account with only earlier sums or
    // only postings in the range still appears.
    QMap<QString, THesap> hesaplar;
    try {
        // Without a start date nothing lies before the range and no sums are carried. The query
        // stays within the working year: with 1 April as the start it sums that year's postings up
        // to 31 March.
        if (basVar) {
            TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
            r.Ekle(QStringLiteral("SELECT F.HESAP_KODU, SUM(F.TUTAR), SUM(F.KDV), SUM(F.STOPAJ) FROM PEL_ISL_FIS F "
                                  "WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:BAS_TARIH"));
            // The account condition belongs to the WHERE part and must be added before GROUP BY;
            // the parameters are set once the text is complete.
            MuavinHesapAraligiEkle(r, kod1, kod2);
            r.Ekle(QStringLiteral("GROUP BY F.HESAP_KODU"));
            MuavinParametreleriAta(r, kod1, kod2);
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
            r.Execute();
            for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
                THesap &h = hesaplar[q->Value(0).toString().trimmed()];
                // Adds and does not assign, because codes that differ only in surrounding blanks
                // meet under one key after trimming.
                h.Tutar += DegeriParayaCevir(q->Value(1));
                h.KDV += DegeriParayaCevir(q->Value(2));
                h.Stopaj += DegeriParayaCevir(q->Value(3));
            }
            r.Close();
        }
        TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.FIS_TURU, F.EVRAK_NO, F.ACIKLAMA, "
                              "F.TUTAR, F.KDV, F.STOPAJ FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND "
                              "F.YIL=:YIL"));
        // The start date is included here and excluded from the sums above, so a posting on that
        // very day is counted once.
        if (basVar)
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        MuavinHesapAraligiEkle(r, kod1, kod2);
        // The rows come by date across all accounts, and each account's list keeps that order when
        // they are handed out. The running balance depends on it; ID settles the remaining ties.
        r.Ekle(QStringLiteral("ORDER BY F.TARIH, F.FIS_TURU, F.FIS_NO, F.ID"));
        MuavinParametreleriAta(r, kod1, kod2);
        // Bound under the same conditions as the clauses were added, so a parameter is set only
        // when the text contains it.
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TIslMuavinSatiri s;
            s.ID = q->Value(0).toInt();
            s.HesapKodu = q->Value(1).toString().trimmed();
            s.Tarih = DegeriTariheCevir(q->Value(2)).date();
            s.FisNo = DegeriParayaCevir(q->Value(3)).Ondalik();
            s.FisTuru = q->Value(4).toInt();
            s.EvrakNo = q->Value(5).toString().trimmed();
            s.Aciklama = q->Value(6).toString().trimmed();
            s.Tutar = DegeriParayaCevir(q->Value(7));
            s.KDV = DegeriParayaCevir(q->Value(8));
            s.Stopaj = DegeriParayaCevir(q->Value(9));
            hesaplar[s.HesapKodu].Hareketler.push_back(s);
        }
        r.Close();
    } catch (const std::exception &e) {
        return hata(QStringLiteral("Muavin defter hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }

    TIsletmeHesapPlani &plan = IsletmeHesapPlani();
    Satirlar.clear();
    for (auto i = hesaplar.cbegin(); i != hesaplar.cend(); ++i) {
        // An account missing from the chart still gets its rows, with a text saying so in place of
        // the name, so its postings do not vanish from the ledger.
        const TIsletmeHesapKodu *h = plan.HesapBul(i.key());
        const QString ad =
            h ? h->fHesapAdi : QStringLiteral("     Geçersiz Hesap %1 Hesap planında bulunamadı").arg(i.key());
        // The balance follows the net amount alone, without VAT or withholding. With 1000 carried
        // forward and postings of 250 and -100, the column shows 1000, 1250 and 1150.
        Currency bakiye = i->Tutar;
        // One non-zero sum is enough for a carried-forward row. If all three cancel out, the row
        // is left out and the balance starts from 0.
        if (i->Tutar != Currency() || i->KDV != Currency() || i->Stopaj != Currency()) {
            TIslMuavinSatiri d;
            d.Devir = true;
            d.HesapKodu = i.key();
            d.HesapAdi = ad;
            // The row bears the start date, though its sums end the day before. Sums exist only
            // when a start date was given, so Bas is a real date here.
            d.Tarih = Bas;
            d.Aciklama = QStringLiteral("NAKLİ YEKÜN");
            d.EvrakNo = QStringLiteral("DEVİR");
            d.Tutar = i->Tutar;
            d.KDV = i->KDV;
            d.Stopaj = i->Stopaj;
            d.Bakiye = bakiye;
            Satirlar.push_back(d);
        }
        // Each posting is copied because the map is walked through a const iterator, while the row
        // still needs its account name and balance.
        for (TIslMuavinSatiri s : i->Hareketler) {
            bakiye += s.Tutar;
            s.Bakiye = bakiye;
            s.HesapAdi = ad;
            Satirlar.push_back(s);
        }
    }
    return true;
}

tIslMuavin::tIslMuavin(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Isletme_MuavinDefter"), kBaslik,
                                  QStringLiteral("İşletme Muavin Defter"));
    auto *duzen = new QVBoxLayout(this);
    auto *kriter = new QHBoxLayout;
    aTarihAraligi = new TvxTarihAraligi(this);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->setDonem(tadCalisilanYil);
    aHesapKodu1 = new QLineEdit(this);
    aHesapKodu1->setObjectName(QStringLiteral("aHesapKodu1"));
    aHesapKodu2 = new QLineEdit(this);
    aHesapKodu2->setObjectName(QStringLiteral("aHesapKodu2"));
    kriter->addWidget(aTarihAraligi);
    kriter->addWidget(new QLabel(QStringLiteral("Hesap Kodu"), this));
    kriter->addWidget(aHesapKodu1);
    kriter->addWidget(new QLabel(QStringLiteral("-"), this));
    kriter->addWidget(aHesapKodu2);
    kriter->addStretch();
    duzen->addLayout(kriter);

    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    // The labels must stay in the same order as the texts Liste writes for each row.
    mdListe->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                        QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Evrak No"),
                                        QStringLiteral("Açıklama"), QStringLiteral("Tutar"), QStringLiteral("KDV"),
                                        QStringLiteral("Stopaj"), QStringLiteral("Toplam"), QStringLiteral("Bakiye")});
    grListe = ListeGridiKur(this, QStringLiteral("grListe"), mdListe, sAciklama);
    duzen->addWidget(grListe);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Liste(); };
    is->Yazdir->OnGerceklestir = [this] { MuavinYazdir(); };
    const auto temizle = [this] {
        aTarihAraligi->CalismaDoneminiGuncelle();
        Satirlar.clear();
        mdListe->removeRows(0, mdListe->rowCount());
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
    // A change of period only updates the date range; the rows stay until the list is prepared
    // again, unlike a change of firm or year, which empties them.
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { aTarihAraligi->CalismaDoneminiGuncelle(); };
}

bool tIslMuavin::Liste()
{
    std::vector<TIslMuavinSatiri> yeni;
    QString hata;
    // The rows arrive in a local vector and are taken over only on success, so the earlier list
    // remains in view behind the message.
    if (!IsletmeMuavinSatirlari(aHesapKodu1->text(), aHesapKodu2->text(), aTarihAraligi->Baslangic().date(),
                                aTarihAraligi->Bitis().date(), yeni, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    Satirlar = std::move(yeni);
    mdListe->removeRows(0, mdListe->rowCount());
    mdListe->setRowCount(int(Satirlar.size()));
    for (int r = 0; r < int(Satirlar.size()); ++r) {
        const TIslMuavinSatiri &s = Satirlar[size_t(r)];
        // The order must follow TSutun, as c picks both the text and the column. A whole voucher
        // number is written without decimals and any other with four, so 12 shows as 12 and 12.5
        // as 12.5000. A carried-forward row has no voucher and leaves the cell blank.
        const QStringList degerler = {s.HesapKodu,
                                      s.HesapAdi,
                                      s.Tarih.isValid() ? s.Tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                                      s.Devir ? QString()
                                              : QString::number(s.FisNo, 'f', s.FisNo == qint64(s.FisNo) ? 0 : 4),
                                      s.EvrakNo,
                                      s.Aciklama,
                                      tutar(s.Tutar),
                                      tutar(s.KDV),
                                      tutar(s.Stopaj),
                                      tutar(s.Toplam()),
                                      tutar(s.Bakiye)};
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(degerler.at(c));
            // The amount columns run from sTutar to the last one, so a text column added after
            // sTutar would be right-aligned too.
            if (c >= sTutar)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // setItem hands the item over to the model, which deletes it when the rows are
            // removed.
            mdListe->setItem(r, c, oge);
        }
    }
    return true;
}

void tIslMuavin::MuavinYazdir()
{
    // Passes the grid as it stands and reads nothing from the database, so the list has to be
    // prepared first for the printout to have rows.
    ListeyiYazdir(grListe, QStringLiteral("İşletme Muavin Defter.fr3"), kBaslik, aTarihAraligi->Baslangic().date(),
                  aTarihAraligi->Bitis().date());
}

// An open ledger screen is reused, and a new one is opened only when none is found. The forms are
// then searched a second time to get the typed pointer; the result is null if no such form came
// up, so callers must check it.
tIslMuavin *IsletmeMuavinFormu()
{
    for (QWidget *form : UygulamaFormlari())
        if (auto *m = qobject_cast<tIslMuavin *>(form))
            return m;
    ProjeFormAc(QStringLiteral("Isletme_MuavinDefter"), nullptr, false, false,
                &TIsletme_MuavinDefter::staticMetaObject);
    for (QWidget *form : UygulamaFormlari())
        if (auto *m = qobject_cast<tIslMuavin *>(form))
            return m;
    return nullptr;
}

// One call covers the ledger screen and, through their own functions, the summary, trial balance
// and book screens.
void IsletmeDefterEkranlariniKaydet()
{
    FormSinifiKaydet(TIsletme_MuavinDefter::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_MuavinDefter(sahip); });
    IsletmeHesapOzetiEkranlariniKaydet();
    IsletmeMizanEkraniniKaydet();
    IsletmeDefteriEkraniniKaydet();
}

#include "ledger/Muavin.h"
#include "ledger/CalismaEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/Mizan.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

std::function<void()> MizandanMuavineGecildiKancasi;

namespace {

const QString kBaslik = QStringLiteral("Muavin Defter");

QString tutar(const Currency &c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

Currency mutlak(const Currency &c)
{
    return c < Currency() ? -c : c;
}

bool sifirTarihMi(const QDate &t)
{
    return !t.isValid() || t <= SifirTarih();
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

// The account range of both statements: from the first code, up to the last one with its sub-accounts.

} // namespace

void MuavinHesapAraligiEkle(TSorguCalistir &r, const QString &kod1, const QString &kod2)
{
    if (!kod1.isEmpty())
        r.Ekle(QStringLiteral("AND F.HESAP_KODU>=:KOD1"));
    if (!kod2.isEmpty())
        r.Ekle(QStringLiteral("AND (F.HESAP_KODU<=:KOD2 OR F.HESAP_KODU STARTING WITH :KOD2)"));
}

void MuavinParametreleriAta(TSorguCalistir &r, const QString &kod1, const QString &kod2)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
    r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
    if (!kod1.isEmpty())
        r.ParamByName(QStringLiteral("KOD1")).SetValue(kod1);
    if (!kod2.isEmpty())
        r.ParamByName(QStringLiteral("KOD2")).SetValue(kod2);
}

QString TMuavinSatiri::BakiyeTipi() const
{
    return Bakiye > Currency() ? QStringLiteral("B") : Bakiye < Currency() ? QStringLiteral("A") : QStringLiteral(" ");
}

TMuhasebe_Muavin::TMuhasebe_Muavin(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_Muavin"), kBaslik);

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
    mdListe->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                        QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Yevmiye No"),
                                        QStringLiteral("Açıklama"), QStringLiteral("Belge Türü"),
                                        QStringLiteral("Belge No"), QStringLiteral("Miktar"), QStringLiteral("Borç"),
                                        QStringLiteral("Alacak"), QStringLiteral("Bakiye"), QStringLiteral("B/A")});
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
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { aTarihAraligi->CalismaDoneminiGuncelle(); };
}

bool TMuhasebe_Muavin::Liste()
{
    const QString kod1 = aHesapKodu1->text().trimmed(), kod2 = aHesapKodu2->text().trimmed();
    const QDate bas = aTarihAraligi->Baslangic().date(), bit = aTarihAraligi->Bitis().date();
    const bool basVar = !sifirTarihMi(bas), bitVar = !sifirTarihMi(bit);
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900) {
        uyar(QStringLiteral("Henüz firma seçilmemiş."));
        return false;
    }
    if (!kod1.isEmpty() && !kod2.isEmpty() && kod1 > kod2 && !kod1.startsWith(kod2)) {
        uyar(QStringLiteral("Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."));
        return false;
    }
    if (basVar && bitVar && bas > bit) {
        uyar(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
        return false;
    }

    struct THesap
    {
        Currency Devir;
        std::vector<TMuavinSatiri> Hareketler;
    };
    // codes are trimmed: older lines may carry blanks after the code
    QMap<QString, THesap> hesaplar;
    if (basVar) {
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F "
                              "WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:BAS_TARIH"));
        MuavinHesapAraligiEkle(r, kod1, kod2);
        r.Ekle(QStringLiteral("GROUP BY F.HESAP_KODU"));
        MuavinParametreleriAta(r, kod1, kod2);
        r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(bas);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            hesaplar[q->Value(0).toString().trimmed()].Devir +=
                DegeriParayaCevir(q->Value(1)) - DegeriParayaCevir(q->Value(2));
        r.Close();
    }
    {
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(
            QStringLiteral("SELECT F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.BELGE_ACIKLAMA, "
                           "F.ACIKLAMA, F.BELGE_NO, F.BORC, F.ALACAK, F.MIKTAR, "
                           // the kinds table has no unique key on the code: one name per line all the same
                           "(SELECT FIRST 1 B.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI B WHERE B.FIRMA_KODU=F.FIRMA_KODU "
                           "AND B.YIL=F.YIL AND B.BELGE_KODU=F.BELGE_TURU ORDER BY B.ID) "
                           "FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL"));
        if (basVar)
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        MuavinHesapAraligiEkle(r, kod1, kod2);
        r.Ekle(QStringLiteral("ORDER BY F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"));
        MuavinParametreleriAta(r, kod1, kod2);
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TMuavinSatiri s;
            s.ID = q->Value(0).toInt();
            s.HesapKodu = q->Value(1).toString().trimmed();
            s.Tarih = DegeriTariheCevir(q->Value(2)).date();
            s.FisNo = DegeriParayaCevir(q->Value(3)).Ondalik();
            s.YevmiyeNo = q->Value(4).toInt();
            s.Aciklama = q->Value(5).toString().trimmed();
            if (s.Aciklama.isEmpty())
                s.Aciklama = q->Value(6).toString().trimmed();
            s.BelgeNo = q->Value(7).toString().trimmed();
            s.Borc = DegeriParayaCevir(q->Value(8));
            s.Alacak = DegeriParayaCevir(q->Value(9));
            s.Miktar = q->Value(10).toDouble();
            s.BelgeTuru = q->Value(11).toString().trimmed();
            hesaplar[s.HesapKodu].Hareketler.push_back(s);
        }
        r.Close();
    }

    TMuhasebeHesapPlani &plan = MuhasebeHesapPlani();
    Satirlar.clear();
    for (auto i = hesaplar.cbegin(); i != hesaplar.cend(); ++i) {
        const TMuhasebeHesapKodu *h = plan.HesapBul(i.key());
        // a line whose account the chart lacks keeps its row and counts in the balances
        const QString ad =
            h ? h->fHesapAdi : QStringLiteral("     Geçersiz Hesap %1 Hesap planında bulunamadı").arg(i.key());
        Currency bakiye = i->Devir;
        if (i->Devir != Currency()) {
            TMuavinSatiri d;
            d.Devir = true;
            d.HesapKodu = i.key();
            d.Tarih = bas;
            d.Aciklama = QStringLiteral("NAKLİ YEKÜN");
            d.BelgeNo = QStringLiteral("DEVİR");
            (i->Devir > Currency() ? d.Borc : d.Alacak) = mutlak(i->Devir);
            d.Bakiye = bakiye;
            d.HesapAdi = ad;
            Satirlar.push_back(d);
        }
        for (TMuavinSatiri s : i->Hareketler) {
            bakiye += s.Borc - s.Alacak;
            s.Bakiye = bakiye;
            s.HesapAdi = ad;
            Satirlar.push_back(s);
        }
    }

    mdListe->removeRows(0, mdListe->rowCount());
    mdListe->setRowCount(int(Satirlar.size()));
    for (int r = 0; r < int(Satirlar.size()); ++r) {
        const TMuavinSatiri &s = Satirlar[size_t(r)];
        const QStringList degerler = {
            s.HesapKodu,
            s.HesapAdi,
            s.Tarih.isValid() ? s.Tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            s.Devir ? QString() : QString::number(s.FisNo, 'f', s.FisNo == qint64(s.FisNo) ? 0 : 4),
            s.Devir || s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo),
            s.Aciklama,
            s.BelgeTuru,
            s.BelgeNo,
            s.Miktar == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.###"), s.Miktar),
            tutar(s.Borc),
            tutar(s.Alacak),
            tutar(mutlak(s.Bakiye)),
            s.BakiyeTipi()};
        for (int c = 0; c < sSutunSayisi; ++c) {
            auto *oge = new QStandardItem(degerler.at(c));
            if (c >= sMiktar && c <= sBakiye)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mdListe->setItem(r, c, oge);
        }
    }
    return true;
}

void TMuhasebe_Muavin::MuavinYazdir()
{
    ListeyiYazdir(grListe, QStringLiteral("Muavin Defter.fr3"), kBaslik, aTarihAraligi->Baslangic().date(),
                  aTarihAraligi->Bitis().date());
}

TMuhasebe_Muavin *MuhasebeMuavinFormu()
{
    for (QWidget *form : UygulamaFormlari())
        if (auto *m = qobject_cast<TMuhasebe_Muavin *>(form))
            return m;
    ProjeFormAc(QStringLiteral("Muhasebe_Muavin"), nullptr, false, false, &TMuhasebe_Muavin::staticMetaObject);
    for (QWidget *form : UygulamaFormlari())
        if (auto *m = qobject_cast<TMuhasebe_Muavin *>(form))
            return m;
    return nullptr;
}

void MuavinMizanEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_Muavin::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Muavin(sahip); });
    MizanEkraniniKaydet();
}

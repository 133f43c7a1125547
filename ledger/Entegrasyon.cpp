#include "ledger/Entegrasyon.h"

#include "common/Cevirmeler_Harf.h"
#include "common/kodlar/GenelYordamlar.h"
#include "common/referans/memData.h"
#include "database/Ayarlar.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/KullaniciBilgisi.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/SorguOnbellegi.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <map>
#include <tuple>

namespace {

const QString kHesapKoduHatasi = QStringLiteral("-> Hesap Kodu Hatası");
const QString kToplamHatasi = QStringLiteral("-> Fiş Toplamı Hatalı");
const QString kNegatif = QStringLiteral("-> Negatif Değer İçeriyor");
const QString kTanimsizHesap = QStringLiteral("Tanımlanmamış hesap kodu var.");

TVeritabani *varsayilanVeritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

QString kes(const QString &s, int n)
{
    return s.left(n);
}

QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

QVariant tarih(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

Currency paraOku(const QVariant &v)
{
    return v.isNull() ? Currency() : v.value<Currency>();
}

bool muhasebeTipi(TEntegrasyonFisTipi t)
{
    return t >= eftMahsup && t <= eftKapanis;
}

bool isletmeTipi(TEntegrasyonFisTipi t)
{
    return t == eftGider || t == eftGelir;
}

// The accounts a voucher may post to. One place for the rule, so that the chart's own look-up can take over.
// Ledger: the account is in the firm and year's chart and has no sub-accounts (a detail account). Single-entry
// book: the account is in the chart, codes compared in Turkish upper case.
class THesapDenetimi
{
public:
    THesapDenetimi(TSorguOnbellegi &onbellek, TVeritabani *vt, TTransaction *t, TEntegrasyonDefterTipi defter,
                   const QString &firma, qint32 yil)
        : fOnbellek(onbellek), fVt(vt), fT(t), fDefter(defter), fFirma(firma), fYil(yil)
    {
    }

    bool Tanimli(const QString &kod)
    {
        const QString k = kod.trimmed();
        auto it = fSonuclar.constFind(k);
        if (it != fSonuclar.constEnd())
            return *it;
        const bool var = fDefter == edtMuhasebe ? muavinVar(k) : isletmeHesabiVar(k);
        fSonuclar.insert(k, var);
        return var;
    }

private:
    // The account and its sub-accounts come through the index on HESAP_KODU; the trimmed codes decide.
    bool muavinVar(const QString &kod)
    {
        TSorgu *fMuhasebe = &fOnbellek.Al(fVt, *fT,
                                          "SELECT HESAP_KODU FROM PEL_MUH_HESAP_PLANI WHERE YIL=:YIL AND "
                                          "FIRMA_KODU=:FIRMA AND HESAP_KODU STARTING WITH :KOD");
        fMuhasebe->ParamByName("YIL").SetValue(fYil);
        fMuhasebe->ParamByName("FIRMA").SetValue(fFirma);
        fMuhasebe->ParamByName("KOD").SetValue(kod);
        fMuhasebe->ExecQuery();
        bool var = false, altHesap = false;
        for (; !fMuhasebe->Eof() && !altHesap; fMuhasebe->Next()) {
            if (fMuhasebe->Value(0).toString().trimmed() == kod)
                var = true;
            else
                altHesap = true;
        }
        fMuhasebe->Close();
        return var && !altHesap;
    }

    bool isletmeHesabiVar(const QString &kod)
    {
        if (!fIsletmeYuklendi) {
            TSorgu &s = fOnbellek.Al(fVt, *fT,
                                     "SELECT HESAP_KODU FROM PEL_ISL_HESAP_PLANI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA");
            s.ParamByName("YIL").SetValue(fYil);
            s.ParamByName("FIRMA").SetValue(fFirma);
            s.ExecQuery();
            for (; !s.Eof(); s.Next())
                fIsletme.insert(TurkceBuyukHarfeCevir(s.Value(0).toString().trimmed()));
            s.Close();
            fIsletmeYuklendi = true;
        }
        return fIsletme.contains(TurkceBuyukHarfeCevir(kod));
    }

    TSorguOnbellegi &fOnbellek;
    TVeritabani *fVt;
    TTransaction *fT;
    TEntegrasyonDefterTipi fDefter;
    QString fFirma;
    qint32 fYil;
    QHash<QString, bool> fSonuclar;
    QSet<QString> fIsletme;
    bool fIsletmeYuklendi = false;
};

// The book a firm keeps, from its module switches; edtOtomatik when it keeps neither.
TEntegrasyonDefterTipi firmaDefteri(const QString &firma, qint32 yil)
{
    switch (FirmaDefterTuru(yil, firma)) {
    case 1:
        return edtMuhasebe;
    case 2:
        return edtIsletme;
    default:
        return edtOtomatik;
    }
}

// Joins lines of one account, product, tax number, date, document and description on the same side.
QList<TEntegrasyonFisMaddesi> birlestir(const QList<TEntegrasyonFisMaddesi> &satirlar, bool muhasebe)
{
    QList<TEntegrasyonFisMaddesi> sonuc;
    QHash<QString, int> yer;
    for (const auto &m : satirlar) {
        const QString anahtar = QStringList{m.HesapKodu.trimmed(),
                                            m.UrunKodu,
                                            m.VergiNo,
                                            m.Tarih.toString(Qt::ISODate),
                                            m.EvrakNo,
                                            m.Aciklama,
                                            muhasebe ? (m.Borc != Currency() ? "B" : "A") : QString()}
                                    .join(QChar(0x1f));
        auto it = yer.constFind(anahtar);
        if (it == yer.constEnd()) {
            yer.insert(anahtar, int(sonuc.size()));
            sonuc << m;
            continue;
        }
        auto &h = sonuc[*it];
        h.Borc += m.Borc;
        h.Alacak += m.Alacak;
        h.Net += m.Net;
        h.KDV += m.KDV;
        h.Stopaj += m.Stopaj;
        h.Kredili += m.Kredili;
        h.Miktar += m.Miktar;
        h.DovizMiktar += m.DovizMiktar;
    }
    return sonuc;
}

bool bosSatir(const TEntegrasyonFisMaddesi &m, bool muhasebe)
{
    const Currency sifir;
    if (muhasebe)
        return m.Borc == sifir && m.Alacak == sifir;
    return m.Net == sifir && m.KDV == sifir && m.Stopaj == sifir && m.Kredili == sifir;
}

} // namespace

// ---- Lines ----

TEntegrasyonFisMaddesi &TEntegrasyonFisMaddeleri::Add()
{
    fSatirlar.append(TEntegrasyonFisMaddesi());
    return fSatirlar.last();
}

int TEntegrasyonFisMaddeleri::IndexOf(const QString &hesapKodu) const
{
    const QString k = hesapKodu.trimmed();
    for (int i = 0; i < fSatirlar.size(); ++i)
        if (fSatirlar.at(i).HesapKodu.trimmed() == k)
            return i;
    return -1;
}

TEntegrasyonFisMaddesi &TEntegrasyonFisMaddeleri::SatirEkle(const QString &hesapKodu, const QString &hesapAdi,
                                                            const QDate &tarih, const QString &evrakNo,
                                                            const QString &vergiNo, const QString &aciklama,
                                                            Currency borc, Currency alacak, double miktar,
                                                            const QString &urunKodu, double dovizMiktar,
                                                            const QString &dovizKodu)
{
    auto &m = Add();
    m.HesapKodu = hesapKodu;
    m.HesapTanimi = hesapAdi;
    m.Tarih = tarih;
    m.EvrakNo = evrakNo;
    m.VergiNo = vergiNo;
    m.Aciklama = aciklama;
    m.Borc = borc;
    m.Alacak = alacak;
    m.Miktar = miktar;
    m.UrunKodu = urunKodu;
    m.DovizMiktar = dovizMiktar;
    m.DovizKodu = dovizKodu;
    return m;
}

TEntegrasyonFisMaddesi &TEntegrasyonFisMaddeleri::SatirEkle(const QString &hesapKodu, const QString &hesapAdi,
                                                            Currency borc, Currency alacak, double miktar,
                                                            const QString &urunKodu, double dovizMiktar,
                                                            const QString &dovizKodu)
{
    return SatirEkle(hesapKodu, hesapAdi, QDate(), QString(), QString(), QString(), borc, alacak, miktar, urunKodu,
                     dovizMiktar, dovizKodu);
}

TEntegrasyonFisMaddesi &TEntegrasyonFisMaddeleri::SatirEkle(const QString &hesapKodu, const QString &hesapAdi,
                                                            const QString &dovizKodu, double dovizMiktar,
                                                            const QString &urunKodu, double miktar, Currency alacak,
                                                            Currency borc, const QString &aciklama,
                                                            const QString &vergiNo, const QString &evrakNo,
                                                            const QDate &tarih)
{
    return SatirEkle(hesapKodu, hesapAdi, tarih, evrakNo, vergiNo, aciklama, borc, alacak, miktar, urunKodu,
                     dovizMiktar, dovizKodu);
}

TEntegrasyonFisMaddesi &TEntegrasyonFisMaddeleri::SatirEkle(const QString &hesapKodu, const QString &hesapAdi,
                                                            Currency net, Currency kdv, const QString &toplamMetni,
                                                            Currency kredili, Currency stopaj, const QString &aciklama,
                                                            const QString &vergiNo, const QString &evrakNo,
                                                            const QDate &tarih)
{
    auto &m = Add();
    m.HesapKodu = hesapKodu;
    m.HesapTanimi = hesapAdi;
    m.Net = net;
    m.KDV = kdv;
    m.ToplamMetni = toplamMetni;
    m.Kredili = kredili;
    m.Stopaj = stopaj;
    m.Aciklama = aciklama;
    m.VergiNo = vergiNo;
    m.EvrakNo = evrakNo;
    m.Tarih = tarih;
    return m;
}

TEntegrasyonFisMaddesi &TEntegrasyonFisMaddeleri::SatirEkle(const QString &hesapKodu, const QString &hesapAdi,
                                                            const QString &dovizKodu, double dovizMiktar,
                                                            Currency stopaj, const QString &urunKodu, double miktar,
                                                            Currency kredili, Currency kdv, Currency net,
                                                            const QString &aciklama, const QString &vergiNo,
                                                            const QString &evrakNo, const QDate &tarih)
{
    auto &m = SatirEkle(hesapKodu, hesapAdi, net, kdv, QString(), kredili, stopaj, aciklama, vergiNo, evrakNo, tarih);
    m.DovizKodu = dovizKodu;
    m.DovizMiktar = dovizMiktar;
    m.UrunKodu = urunKodu;
    m.Miktar = miktar;
    return m;
}

// ---- The posting object ----

struct TEntegrasyon::SorguOnbellegi : TSorguOnbellegi
{
    // Whether a firm and year keep the e-ledger, by "firm/year".
    QHash<QString, bool> EDefter;
};

struct TEntegrasyon::Baglam
{
    TSorguOnbellegi *Onbellek = nullptr;
    TVeritabani *Vt = nullptr;
    QString Firma;
    qint32 Yil = 0;
    TEntegrasyonDefterTipi Defter = edtOtomatik;
    bool Muhasebe = true;
    int IslTuru = 0; // FIS_TURU of the single-entry book
    bool EDefter = false;

    QString Liste() const
    {
        return Muhasebe ? QStringLiteral("PEL_MUH_FIS_LISTESI") : QStringLiteral("PEL_ISL_FIS_LISTESI");
    }
    QString SatirTablosu() const { return Muhasebe ? QStringLiteral("PEL_MUH_FIS") : QStringLiteral("PEL_ISL_FIS"); }
    QString TurKosulu() const { return Muhasebe ? QString() : QStringLiteral(" AND FIS_TURU=:TUR"); }
    void Ortak(TSorgu &s) const
    {
        s.ParamByName("YIL").SetValue(Yil);
        s.ParamByName("FIRMA").SetValue(Firma);
        if (!Muhasebe)
            s.ParamByName("TUR").SetValue(IslTuru);
    }

    struct TEskiFis
    {
        Currency FisNo;
        qint32 SiraNo = 0;
    };
    // The vouchers of this book and side posted under the number and special code.
    QList<TEskiFis> Fisler(TTransaction &t, Currency entegreNo, qint16 ozelFisKodu) const
    {
        TSorgu &s = Onbellek->Al(
            Vt, t,
            "SELECT FIS_NO, " + QString(Muhasebe ? "YEVMIYE_NO" : "SIRALI_FIS_NO") + " FROM " + Liste() +
                " WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND ENTEGRE_KODU=:ENT AND COALESCE(OZEL_FIS_KODU,0)=:OZEL" +
                TurKosulu());
        Ortak(s);
        s.ParamByName("ENT").SetValue(para(entegreNo));
        s.ParamByName("OZEL").SetValue(int(ozelFisKodu));
        s.ExecQuery();
        QList<TEskiFis> sonuc;
        for (; !s.Eof(); s.Next())
            sonuc << TEskiFis{paraOku(s.Value(0)), s.Value(1).toInt()};
        s.Close();
        return sonuc;
    }
    // Lines first, then the header.
    void FisiSil(TTransaction &t, Currency fisNo) const
    {
        for (const QString &tablo : {SatirTablosu(), Liste()}) {
            TSorgu &d = Onbellek->Al(Vt, t,
                                     "DELETE FROM " + tablo +
                                         " WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO" + TurKosulu());
            Ortak(d);
            d.ParamByName("FISNO").SetValue(para(fisNo));
            d.ExecQuery();
        }
    }
};

void TEntegrasyon::Yeni()
{
    FirmaKodu.clear();
    Yil = 0;
    DefterTipi = edtOtomatik;
    EDefterDurumu = eddOtomatik;
    FisTipi = eftTanimsiz;
    HataUyarisi = true;
    HesaplariBirlestir = false;
    EntegreNo = Currency();
    OzelFisKodu = 0;
    EskiEntegreyiSilme = false;
    FisTarihi = QDate();
    FisAciklamasi.clear();
    BelgeAdi.clear();
    BelgeNo.clear();
    BelgeTarihi = QDate();
    TCVergiNo.clear();
    OdemeHesaplari.clear();
    HesapKoduListesi.clear();
    SabitKiymetKodu.clear();
    FisMaddeleri.Clear();
    fBelgeTuru = btYok;
    fBelgeTuruDegeri = 0;
    fOdemeSekli.clear();
    fHatalar.clear();
    fFisNo = Currency();
}

void TEntegrasyon::SetBelgeTuru(TFisBelgeTuru tur)
{
    fBelgeTuru = tur;
    fBelgeTuruDegeri = qint16(tur);
}

void TEntegrasyon::SetOdemeSekli(const QString &s)
{
    fOdemeSekli = s;
    if (!s.trimmed().isEmpty())
        OdemeHesaplari.clear();
}

Currency TEntegrasyon::FisToplami() const
{
    Currency borc, alacak, isletme;
    bool isletmeSatiri = false;
    for (int i = 0; i < FisMaddeleri.Count(); ++i) {
        const auto &m = FisMaddeleri.GetItem(i);
        borc += m.Borc;
        alacak += m.Alacak;
        isletme += m.Toplam();
        isletmeSatiri = isletmeSatiri || m.Net != Currency() || m.KDV != Currency() || m.Stopaj != Currency();
    }
    if (isletmeSatiri && borc == Currency() && alacak == Currency())
        return isletme;
    return qMax(borc, alacak);
}

bool TEntegrasyon::baglamHazirla(Baglam &b)
{
    b.Vt = varsayilanVeritabani();
    if (!fOnbellek)
        fOnbellek = std::make_shared<SorguOnbellegi>();
    b.Onbellek = fOnbellek.get();
    b.Firma = FirmaKodu.trimmed().isEmpty() ? Firma.GercekKod : FirmaKodu.trimmed();
    b.Yil = Yil < 1 ? Firma.Yil : Yil;
    if (!b.Vt) {
        fHatalar << QStringLiteral("-> Veritabanı Bağlantısı Yok");
        return false;
    }
    if (b.Firma.isEmpty()) {
        fHatalar << QStringLiteral("-> Firma Bulunamadı");
        return false;
    }
    if (b.Yil < 1) {
        fHatalar << QStringLiteral("-> Yıl Tanımsız");
        return false;
    }
    b.Defter = DefterTipi;
    if (b.Defter == edtOtomatik) {
        try {
            b.Defter = firmaDefteri(b.Firma, b.Yil);
        } catch (const TVeritabaniHatasi &e) {
            fHatalar << QStringLiteral("-> Firma Bulunamadı") << e.Mesaj();
            return false;
        }
        if (b.Defter == edtOtomatik) {
            fHatalar << QStringLiteral("-> Defter Tipi Tanımsız");
            return false;
        }
    }
    b.Muhasebe = b.Defter == edtMuhasebe;
    if (b.Muhasebe ? !muhasebeTipi(FisTipi) : !isletmeTipi(FisTipi)) {
        fHatalar << QStringLiteral("-> Fiş Tipi Tanımsız");
        return false;
    }
    b.IslTuru = FisTipi == eftGelir ? 1 : 0;
    if (b.Muhasebe && EDefterDurumu == eddOtomatik) {
        const QString anahtar = b.Firma + u'/' + QString::number(b.Yil);
        auto it = fOnbellek->EDefter.constFind(anahtar);
        if (it == fOnbellek->EDefter.constEnd())
            it = fOnbellek->EDefter.insert(anahtar, FirmaEDefterTabiMi(b.Firma, b.Yil));
        b.EDefter = *it;
    } else if (b.Muhasebe) {
        b.EDefter = EDefterDurumu == eddTabi;
    }
    return true;
}

void TEntegrasyon::hatalariGoster()
{
    if (HataUyarisi && !fHatalar.isEmpty())
        VeritabaniMesajiGoster(QStringLiteral("Fiş kaydedilemedi."), QStringLiteral("DİKKAT !"), TVtMesajTuru::Hata,
                               fHatalar);
}

bool TEntegrasyon::Kaydet()
{
    fHatalar.clear();
    Baglam b;
    if (!baglamHazirla(b)) {
        hatalariGoster();
        return false;
    }
    if (!FisTarihi.isValid())
        fHatalar << QStringLiteral("-> Fiş Tarihi Tanımsız");

    QList<TEntegrasyonFisMaddesi> satirlar;
    for (int i = 0; i < FisMaddeleri.Count(); ++i)
        if (!bosSatir(FisMaddeleri.GetItem(i), b.Muhasebe))
            satirlar << FisMaddeleri.GetItem(i);
    if (HesaplariBirlestir)
        satirlar = birlestir(satirlar, b.Muhasebe);
    if (satirlar.isEmpty())
        fHatalar << QStringLiteral("-> Fiş Satırı Yok");

    // The whole voucher is checked before anything is written.
    QStringList hesapHatalari;
    bool negatif = false;
    Currency borc, alacak, toplam;
    try {
        THesapDenetimi denetim(*b.Onbellek, b.Vt, b.Vt->DefaultTransaction(), b.Defter, b.Firma, b.Yil);
        auto hesapDenetle = [&](const QString &kod) {
            const QString k = kod.trimmed();
            if (k.isEmpty()) {
                if (!hesapHatalari.contains(kTanimsizHesap))
                    hesapHatalari << kTanimsizHesap;
            } else if (k.size() > 20 || !denetim.Tanimli(k)) {
                const QString satir = QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(k);
                if (!hesapHatalari.contains(satir))
                    hesapHatalari << satir;
            }
        };
        for (const auto &m : satirlar) {
            hesapDenetle(m.HesapKodu);
            const Currency sifir;
            if (m.Borc < sifir || m.Alacak < sifir || m.Net < sifir || m.KDV < sifir || m.Stopaj < sifir ||
                m.Kredili < sifir || m.Miktar < 0)
                negatif = true;
            borc += m.Borc;
            alacak += m.Alacak;
            toplam += m.Toplam();
        }
        for (const auto &k : HesapKoduListesi)
            hesapDenetle(k);
    } catch (const TVeritabaniHatasi &e) {
        hesapHatalari << e.Mesaj();
    }
    if (!hesapHatalari.isEmpty())
        fHatalar << kHesapKoduHatasi << hesapHatalari;
    if (negatif)
        fHatalar << kNegatif;
    if (!satirlar.isEmpty() && (b.Muhasebe ? (borc != alacak || borc == Currency()) : toplam <= Currency()))
        fHatalar << kToplamHatasi;
    if (!fHatalar.isEmpty()) {
        hatalariGoster();
        return false;
    }

    Currency entegreNo = EntegreNo;
    if (entegreNo == Currency()) {
        entegreNo = BuroEntegreNumarasiAl(b.Vt, b.Firma, b.Yil);
        if (entegreNo < Currency()) {
            fHatalar << QStringLiteral("-> Entegrasyon Numarası Verilemedi");
            hatalariGoster();
            return false;
        }
    }

    // A counter row another workstation holds is waited for: the whole write is tried again.
    QElapsedTimer sure;
    sure.start();
    for (int deneme = 0;; ++deneme) {
        TTransaction t(b.Vt, KisaYazmaParametreleri());
        try {
            // The voucher posted earlier under the number: its number and journal number are kept when there is one.
            const QList<Baglam::TEskiFis> eskiler =
                EskiEntegreyiSilme ? QList<Baglam::TEskiFis>() : b.Fisler(t, entegreNo, OzelFisKodu);

            Currency fisNo;
            qint32 siraNo = 0;
            if (eskiler.size() == 1) {
                fisNo = eskiler.first().FisNo;
                siraNo = eskiler.first().SiraNo;
            } else {
                const TFisNumarasiTuru tur = b.Muhasebe       ? TFisNumarasiTuru::Muhasebe
                                             : b.IslTuru == 1 ? TFisNumarasiTuru::Gelir
                                                              : TFisNumarasiTuru::Gider;
                const TYeniFisNumarasi n = IslemdeFisNumarasiAl(t, tur, qint16(b.Yil), b.Firma, b.Onbellek);
                fisNo = n.FisNo;
                siraNo = n.SiraNo;
            }

            for (const auto &eski : eskiler)
                b.FisiSil(t, eski.FisNo);

            const QString kullanici = kes(AktifKullanici.KullaniciKodu, 35);
            const QString odemeSekli =
                kes(fOdemeSekli.trimmed().isEmpty() ? OdemeSekilleriniBul(OdemeHesaplari) : fOdemeSekli, 25);
            const QDateTime simdi = QDateTime::currentDateTime();
            const QString aciklama = FisAciklamasi.trimmed();
            if (b.Muhasebe) {
                // An e-ledger firm's lines carry the e-ledger kind of the document and, for "other" kinds, its name.
                QVariant eDefterTuru, eDefterAciklama;
                if (b.EDefter) {
                    const TEDefterBelgeTuru ed = EDefterBelgeTuruBul(fBelgeTuruDegeri);
                    eDefterTuru = int(ed.BelgeTuru);
                    const QString ad = ed.BelgeAdi.isEmpty() ? BelgeAdi.trimmed() : ed.BelgeAdi;
                    if (!ad.isEmpty())
                        eDefterAciklama = kes(ad, 30);
                }
                TSorgu &h = b.Onbellek->Al(
                    b.Vt, t,
                    "INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TURU, "
                    "FIS_TOPLAMI, ENTEGRE_KODU, OZEL_FIS_KODU, FISI_OLUSTURAN, OLUSTURMA_ZAMANI, BELGE_TIPI, "
                    "BELGE_TIPI_ACIKLAMA, BELGE_NO, ODEME_SEKLI, VERGI_TC_NO, BELGE_TARIHI, SABIT_KIYMET_KODU, "
                    "BELGE_TURU_EDEFTER) VALUES (:YIL, :FIRMA, :TARIH, :FISNO, :SIRA, :ACIKLAMA, :FISTURU, :TOPLAM, "
                    ":ENT, :OZEL, :KUL, :ZAMAN, :BTIP, :BADI, :BNO, :ODEME, :VNO, :BTARIH, :SKK, :EDEFTER)");
                h.ParamByName("YIL").SetValue(b.Yil);
                h.ParamByName("FIRMA").SetValue(b.Firma);
                h.ParamByName("TARIH").SetValue(FisTarihi);
                h.ParamByName("FISNO").SetValue(para(fisNo));
                h.ParamByName("SIRA").SetValue(siraNo);
                h.ParamByName("ACIKLAMA").SetValue(kes(aciklama, 50));
                h.ParamByName("FISTURU").SetValue(int(FisTipi) - int(eftMahsup));
                h.ParamByName("TOPLAM").SetValue(para(borc));
                h.ParamByName("ENT").SetValue(para(entegreNo));
                h.ParamByName("OZEL").SetValue(int(OzelFisKodu));
                h.ParamByName("KUL").SetValue(kullanici);
                h.ParamByName("ZAMAN").SetValue(simdi);
                h.ParamByName("BTIP").SetValue(int(fBelgeTuruDegeri));
                h.ParamByName("BADI").SetValue(kes(BelgeAdi, 30));
                h.ParamByName("BNO").SetValue(kes(BelgeNo, 20));
                h.ParamByName("ODEME").SetValue(odemeSekli);
                h.ParamByName("VNO").SetValue(kes(TCVergiNo, 11));
                h.ParamByName("BTARIH").SetValue(tarih(BelgeTarihi));
                h.ParamByName("SKK").SetValue(kes(SabitKiymetKodu, 20));
                h.ParamByName("EDEFTER").SetValue(eDefterTuru);
                h.ExecQuery();

                TSorgu &s = b.Onbellek->Al(
                    b.Vt, t,
                    "INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BELGE_TURU, "
                    "BELGE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK, VERGI_TC_NO, ENTEGRE_KODU, FIS_TIPI, MIKTAR, "
                    "DOVIZ_KODU, DOVIZ_MIKTAR, URUN_KODU, ODEME_SEKLI, BELGE_TURU_EDEFTER, BELGE_TURU_DIGER_ACIKLAMA) "
                    "VALUES (:YIL, :FIRMA, :TARIH, :FISNO, :SIRA, :HESAP, :BTUR, :BTARIH, :BNO, :ACIKLAMA, :BORC, "
                    ":ALACAK, :VNO, :ENT, :FISTIPI, :MIKTAR, :DKOD, :DMIKTAR, :URUN, :ODEME, :EDEFTER, :EDIGER)");
                for (const auto &m : satirlar) {
                    s.ParamByName("YIL").SetValue(b.Yil);
                    s.ParamByName("FIRMA").SetValue(b.Firma);
                    s.ParamByName("TARIH").SetValue(FisTarihi);
                    s.ParamByName("FISNO").SetValue(para(fisNo));
                    s.ParamByName("SIRA").SetValue(siraNo);
                    s.ParamByName("HESAP").SetValue(m.HesapKodu.trimmed());
                    s.ParamByName("BTUR").SetValue(int(fBelgeTuruDegeri));
                    s.ParamByName("BTARIH").SetValue(tarih(m.Tarih.isValid() ? m.Tarih : BelgeTarihi));
                    s.ParamByName("BNO").SetValue(kes(m.EvrakNo.isEmpty() ? BelgeNo : m.EvrakNo, 20));
                    s.ParamByName("ACIKLAMA").SetValue(kes(m.Aciklama.isEmpty() ? aciklama : m.Aciklama, 62));
                    s.ParamByName("BORC").SetValue(para(m.Borc));
                    s.ParamByName("ALACAK").SetValue(para(m.Alacak));
                    s.ParamByName("VNO").SetValue(kes(m.VergiNo.isEmpty() ? TCVergiNo : m.VergiNo, 11));
                    s.ParamByName("ENT").SetValue(para(entegreNo));
                    s.ParamByName("FISTIPI").SetValue(int(FisTipi) - int(eftMahsup));
                    s.ParamByName("MIKTAR").SetValue(m.Miktar);
                    s.ParamByName("DKOD").SetValue(kes(m.DovizKodu, 4));
                    s.ParamByName("DMIKTAR").SetValue(m.DovizMiktar);
                    s.ParamByName("URUN").SetValue(kes(m.UrunKodu, 20));
                    s.ParamByName("ODEME").SetValue(odemeSekli);
                    s.ParamByName("EDEFTER").SetValue(eDefterTuru);
                    s.ParamByName("EDIGER").SetValue(eDefterAciklama);
                    s.ExecQuery();
                }
            } else {
                Currency net, kdv, stopaj;
                for (const auto &m : satirlar) {
                    net += m.Net;
                    kdv += m.KDV;
                    stopaj += m.Stopaj;
                }
                TSorgu &h = b.Onbellek->Al(
                    b.Vt, t,
                    "INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_TURU, FIS_NO, SIRALI_FIS_NO, TUTAR, "
                    "KDV, STOPAJ, BRUT, ENTEGRE_KODU, FIS_ACIKLAMASI, OZEL_FIS_KODU, FISI_OLUSTURAN, "
                    "OLUSTURMA_ZAMANI, DBS_SABIT_KIYMET_KODU) VALUES (:YIL, :FIRMA, :TARIH, :TUR, :FISNO, :SIRA, "
                    ":TUTAR, :KDV, :STOPAJ, :BRUT, :ENT, :ACIKLAMA, :OZEL, :KUL, :ZAMAN, :SKK)");
                b.Ortak(h);
                h.ParamByName("TARIH").SetValue(FisTarihi);
                h.ParamByName("FISNO").SetValue(para(fisNo));
                h.ParamByName("SIRA").SetValue(siraNo);
                h.ParamByName("TUTAR").SetValue(para(net));
                h.ParamByName("KDV").SetValue(para(kdv));
                h.ParamByName("STOPAJ").SetValue(para(stopaj));
                h.ParamByName("BRUT").SetValue(para(net + kdv));
                h.ParamByName("ENT").SetValue(para(entegreNo));
                h.ParamByName("ACIKLAMA").SetValue(kes(aciklama, 100));
                h.ParamByName("OZEL").SetValue(int(OzelFisKodu));
                h.ParamByName("KUL").SetValue(kullanici);
                h.ParamByName("ZAMAN").SetValue(simdi);
                h.ParamByName("SKK").SetValue(kes(SabitKiymetKodu, 20));
                h.ExecQuery();

                TSorgu &s = b.Onbellek->Al(
                    b.Vt, t,
                    "INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, BELGE_TARIHI, FIS_NO, SIRALI_FIS_NO, FIS_TURU, "
                    "HESAP_KODU, ACIKLAMA, TUTAR, KDV, BRUT, EVRAK_NO, VERGI_TC_NO, MIKTAR, ENTEGRE_KODU, KREDILI, "
                    "STOPAJ, BELGE_TURU) VALUES (:YIL, :FIRMA, :TARIH, :BTARIH, :FISNO, :SIRA, :TUR, :HESAP, "
                    ":ACIKLAMA, :TUTAR, :KDV, :BRUT, :ENO, :VNO, :MIKTAR, :ENT, :KREDILI, :STOPAJ, :BTUR)");
                for (const auto &m : satirlar) {
                    b.Ortak(s);
                    s.ParamByName("TARIH").SetValue(FisTarihi);
                    s.ParamByName("BTARIH").SetValue(tarih(m.Tarih.isValid() ? m.Tarih : BelgeTarihi));
                    s.ParamByName("FISNO").SetValue(para(fisNo));
                    s.ParamByName("SIRA").SetValue(siraNo);
                    s.ParamByName("HESAP").SetValue(m.HesapKodu.trimmed());
                    s.ParamByName("ACIKLAMA").SetValue(kes(m.Aciklama.isEmpty() ? aciklama : m.Aciklama, 35));
                    s.ParamByName("TUTAR").SetValue(para(m.Net));
                    s.ParamByName("KDV").SetValue(para(m.KDV));
                    s.ParamByName("BRUT").SetValue(para(m.Net + m.KDV));
                    s.ParamByName("ENO").SetValue(kes(m.EvrakNo.isEmpty() ? BelgeNo : m.EvrakNo, 16));
                    s.ParamByName("VNO").SetValue(kes(m.VergiNo.isEmpty() ? TCVergiNo : m.VergiNo, 11));
                    s.ParamByName("MIKTAR").SetValue(para(Currency::Ondalikli(m.Miktar)));
                    s.ParamByName("ENT").SetValue(para(entegreNo));
                    s.ParamByName("KREDILI").SetValue(para(m.Kredili));
                    s.ParamByName("STOPAJ").SetValue(para(m.Stopaj));
                    s.ParamByName("BTUR").SetValue(int(fBelgeTuruDegeri));
                    s.ExecQuery();
                }
            }
            t.Commit();
            EntegreNo = entegreNo;
            fFisNo = fisNo;
            return true;
        } catch (const TVeritabaniHatasi &e) {
            t.SessizGeriAl();
            const bool kilitli = NumaraKilitCakismasi(e);
            if (kilitli && sure.elapsed() < NumaraAlmaAzamiBekleme) {
                NumaraIcinBekle(deneme);
                continue;
            }
            fHatalar << QStringLiteral("-> Fiş Yazılamadı");
            if (kilitli)
                fHatalar << QStringLiteral("Fiş numarası kaydı başka bir kullanıcı tarafından kilitli.");
            fHatalar << e.Mesaj();
            hatalariGoster();
            return false;
        }
    }
}

bool TEntegrasyon::FisSil()
{
    fHatalar.clear();
    if (EntegreNo == Currency())
        return true;
    Baglam b;
    if (!baglamHazirla(b)) {
        hatalariGoster();
        return false;
    }
    TTransaction t(b.Vt, KisaYazmaParametreleri());
    try {
        const QList<Baglam::TEskiFis> fisler = b.Fisler(t, EntegreNo, OzelFisKodu);
        if (fisler.isEmpty()) {
            t.Rollback();
            return true;
        }
        if (fisler.size() > 1) {
            t.Rollback();
            fHatalar << QStringLiteral("-> Entegrasyon numarası birden fazla fişte kayıtlı; fişler silinmedi.");
            hatalariGoster();
            return false;
        }
        b.FisiSil(t, fisler.first().FisNo);
        t.Commit();
        return true;
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        fHatalar << QStringLiteral("-> Fiş Silinemedi") << e.Mesaj();
        hatalariGoster();
        return false;
    }
}

// ---- Free functions ----

Currency BuroEntegreNumarasiAl(TVeritabani *veritabani, const QString &firmaKodu, qint32 yil)
{
    const Currency yok = Currency::Tamsayi(-1);
    if (!veritabani)
        return yok;
    const QString firma = firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu;
    const qint32 y = yil < 1 ? Firma.Yil : yil;
    // The counter is never inserted by the take: without the firm's row two workstations would both get 1.
    try {
        TSorgu s(veritabani, veritabani->DefaultTransaction());
        s.SetSQL("SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA");
        s.ParamByName("YIL").SetValue(y);
        s.ParamByName("FIRMA").SetValue(firma);
        s.ExecQuery();
        const bool var = s.Value(0).toInt() > 0;
        s.Close();
        if (!var)
            return yok;
    } catch (const TVeritabaniHatasi &) {
        return yok;
    }
    const QVariant v = TablodanYeniNumaraAl(veritabani, QStringLiteral("PEL_FIRMA_BILGILERI"),
                                            QStringLiteral("BURO_ENTEGRE_NO"), qint16(y), firma);
    const Currency n = paraOku(v);
    if (n < Currency())
        return yok;
    return n + Currency::Tamsayi(qint64(y - 1000) * 10000000000LL);
}

Currency BuroEntegreNumarasiAl(const QString &firmaKodu, qint32 yil)
{
    return BuroEntegreNumarasiAl(varsayilanVeritabani(), firmaKodu, yil);
}

bool EntegrasyonFisiniSil(const QString &firmaKodu, qint32 yil, qint16 ozelFisKodu, TEntegrasyonFisTipi fisTipi,
                          TEntegrasyonDefterTipi defterTipi, Currency entegreNo)
{
    TEntegrasyon e;
    e.FirmaKodu = firmaKodu;
    e.Yil = yil;
    e.OzelFisKodu = ozelFisKodu;
    e.FisTipi = fisTipi;
    e.DefterTipi = defterTipi;
    e.EntegreNo = entegreNo;
    return e.FisSil();
}

int MuhasebeFisBolmeAyari()
{
    return AyarOku(atFirma, QStringLiteral("ayrMuhasebeFisBolme")).toInt();
}

#include "ledger/Entegrasyon.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/Ayarlar.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/KayitGunlugu.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/SorguOnbellegi.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "database/VeritabaniOlusturucu.h"
#include "ledger/FisBildirici.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/Servisler.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/referans/memData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

const QString kHesapKoduHatasi = QStringLiteral("-> Hesap Kodu Hatası");
const QString kToplamHatasi = QStringLiteral("-> Fiş Toplamı Hatalı");
const QString kNegatif = QStringLiteral("-> Negatif Değer İçeriyor");
const QString kTanimsizHesap = QStringLiteral("Tanımlanmamış hesap kodu var.");
const QString kSilinmis = QStringLiteral("Fiş bu arada başka bir kullanıcı tarafından silinmiş. Fiş yazılmadı.");
// A posting object refreshes them when the lines it wrote since the last refresh reach this, then at every
// doubling: the first bulk load of a year leaves the optimiser with an empty table's numbers otherwise.
constexpr qint64 kIstatistikEsigi = 2000;

// Why a context cannot be worked on; empty when it can.
QStringList baglamEksigi(const TCalismaBaglami &b)
{
    if (!b.Veritabani)
        return {QStringLiteral("-> Veritabanı Bağlantısı Yok")};
    if (b.FirmaKodu.trimmed().isEmpty())
        return {QStringLiteral("-> Firma Bulunamadı")};
    if (b.Yil < 1)
        return {QStringLiteral("-> Yıl Tanımsız")};
    return {};
}

// For the free functions whose faults reach the caller as database errors.
void baglamiDenetle(const TCalismaBaglami &b)
{
    const QStringList eksik = baglamEksigi(b);
    if (!eksik.isEmpty())
        throw TVeritabaniHatasi(eksik.join(u'\n'));
}

QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

QVariant tarih(const QDate &d)
{
    return d.isValid() && !TarihBosMu(d) ? QVariant(d) : QVariant();
}

// An empty or zero date reads as none.
QDate tarihOku(const QVariant &v)
{
    const QDate d = VariantTariheCevir(v);
    return TarihBosMu(d) ? QDate() : d;
}

QVariant istegeBagli(const std::optional<qint16> &v)
{
    return v ? QVariant(int(*v)) : QVariant();
}

QVariant bosIseNull(const QString &s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

QString metin(const QVariant &v)
{
    return v.toString().trimmed();
}

QString fisNoMetni(Currency fisNo)
{
    return QString::number(fisNo.Ham() / Currency::Olcek);
}

bool muhasebeTipi(TEntegrasyonFisTipi t)
{
    return t >= eftMahsup && t <= eftKapanis;
}

bool isletmeTipi(TEntegrasyonFisTipi t)
{
    return t == eftGider || t == eftGelir;
}

// The accounts a voucher may post to, looked up once per save. Ledger: the account is in the firm and year's chart
// and has no sub-accounts (a detail account). Single-entry book: the account is in the chart (codes compared in
// Turkish upper case) and is no group account.
class THesapDenetimi
{
public:
    enum TSonuc { hdTanimsiz, hdUstHesap, hdTanimli };

    // tanimlilar: the ledger detail accounts of the firm and year found earlier by the same posting object, which
    // this check adds to; a code found otherwise (missing, a parent account) is looked up again on the next save.
    THesapDenetimi(TSorguOnbellegi &onbellek, TVeritabani *vt, TTransaction *t, bool muhasebe, const QString &firma,
                   qint32 yil, QSet<QString> &tanimlilar)
        : fOnbellek(onbellek), fVt(vt), fT(t), fMuhasebe(muhasebe), fFirma(firma), fYil(yil), fTanimlilar(tanimlilar)
    {
    }

    // Looks up every ledger code of the voucher not known yet in one statement: the accounts and their sub-accounts
    // come through the index on HESAP_KODU, the trimmed codes decide.
    void MuhasebeOnYukle(const QStringList &kodlar)
    {
        QStringList yeni;
        for (const QString &k : kodlar)
            if (!k.isEmpty() && k.size() <= 20 && !fSonuclar.contains(k) && !fTanimlilar.contains(k) &&
                !yeni.contains(k))
                yeni << k;
        // a statement per count of codes, prepared once; a long voucher is looked up in slices
        constexpr int kDilim = 16;
        for (qsizetype bas = 0; bas < yeni.size(); bas += kDilim) {
            const QStringList dilim = yeni.mid(bas, kDilim);
            QString kosul;
            for (int i = 0; i < dilim.size(); ++i)
                kosul +=
                    (i ? QStringLiteral(" OR ") : QString()) + QStringLiteral("HESAP_KODU STARTING WITH :K%1").arg(i);
            TSorgu &s = fOnbellek.Al(fVt, *fT,
                                     "SELECT HESAP_KODU FROM PEL_MUH_HESAP_PLANI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA "
                                     "AND (" +
                                         kosul + ")");
            s.ParamByName("YIL").SetValue(fYil);
            s.ParamByName("FIRMA").SetValue(fFirma);
            for (int i = 0; i < dilim.size(); ++i)
                s.ParamByName(QStringLiteral("K%1").arg(i)).SetValue(dilim.at(i));
            QSet<QString> var, alt;
            for (s.ExecQuery(); !s.Eof(); s.Next()) {
                const QString kod = s.Value(0).toString().trimmed();
                for (const QString &k : dilim) {
                    if (kod == k)
                        var.insert(k);
                    else if (HesapAilesinde(kod, k))
                        alt.insert(k);
                }
            }
            s.Close();
            for (const QString &k : dilim) {
                const TSonuc sonuc = !var.contains(k) ? hdTanimsiz : alt.contains(k) ? hdUstHesap : hdTanimli;
                if (sonuc == hdTanimli)
                    fTanimlilar.insert(k);
                else
                    fSonuclar.insert(k, sonuc);
            }
        }
    }

    TSonuc Muhasebe(const QString &kod)
    {
        if (fTanimlilar.contains(kod))
            return hdTanimli;
        if (!fSonuclar.contains(kod))
            MuhasebeOnYukle({kod});
        return fSonuclar.value(kod, hdTanimsiz);
    }

    // The group of a single-entry account; empty when it is not in the chart.
    std::optional<int> IsletmeGrubu(const QString &kod)
    {
        if (!fIsletmeYuklendi) {
            TSorgu &s = fOnbellek.Al(
                fVt, *fT,
                "SELECT HESAP_KODU, HESAP_TURU FROM PEL_ISL_HESAP_PLANI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA");
            s.ParamByName("YIL").SetValue(fYil);
            s.ParamByName("FIRMA").SetValue(fFirma);
            s.ExecQuery();
            for (; !s.Eof(); s.Next())
                fIsletme.insert(TurkceBuyukHarfeCevir(s.Value(0).toString().trimmed()), s.Value(1).toInt());
            s.Close();
            fIsletmeYuklendi = true;
        }
        auto it = fIsletme.constFind(TurkceBuyukHarfeCevir(kod));
        return it == fIsletme.constEnd() ? std::nullopt : std::optional<int>(*it);
    }

    // What refuses the code; empty when a line may post to it. tur: the single-entry side (0 expense, 1 income);
    // below 0 for an account that is only checked to be there.
    QString Hata(const QString &kod, int tur)
    {
        if (kod.isEmpty())
            return kTanimsizHesap;
        // made only for a refusal: most lines pass
        const auto tanimsiz = [&kod] { return QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(kod); };
        if (kod.size() > 20)
            return tanimsiz();
        if (fMuhasebe) {
            switch (Muhasebe(kod)) {
            case hdTanimsiz:
                return tanimsiz();
            case hdUstHesap:
                return QStringLiteral("%1 : Alt hesabı olan hesaba kayıt yapılamaz.").arg(kod);
            case hdTanimli:
                return QString();
            }
        }
        const std::optional<int> grup = IsletmeGrubu(kod);
        if (!grup)
            return tanimsiz();
        const int taraf = IslHesapTarafi(*grup);
        if (tur < 0)
            return QString();
        if (taraf < 0)
            return QStringLiteral("%1 : Grup hesabına kayıt yapılamaz.").arg(kod);
        if (taraf != tur)
            return QStringLiteral("%1 : %2 hesabı %3 fişine işlenemez.")
                .arg(kod, IsletmeFisTuruAdi(1 - tur), IsletmeFisTuruAdi(tur).toLower());
        return QString();
    }

private:
    TSorguOnbellegi &fOnbellek;
    TVeritabani *fVt;
    TTransaction *fT;
    bool fMuhasebe;
    QString fFirma;
    qint32 fYil;
    QHash<QString, TSonuc> fSonuclar;
    QSet<QString> &fTanimlilar;
    QHash<QString, int> fIsletme;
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

// A line without an amount is not written.
bool bosSatir(const TEntegrasyonFisMaddesi &m, bool muhasebe)
{
    const Currency sifir;
    if (muhasebe)
        return m.Borc == sifir && m.Alacak == sifir;
    return m.Net == sifir && m.KDV == sifir && m.Stopaj == sifir && m.Kredili == sifir;
}

// Lines first, then the header (unless only the lines go), of the vouchers of that number in one book (and side).
void numarayaGoreSil(TSorguOnbellegi &onbellek, TVeritabani *vt, TTransaction &t, bool muhasebe, const QString &firma,
                     qint32 yil, int tur, Currency fisNo, bool yalnizSatirlar = false)
{
    // only the number's index is to serve, as in the look-up by integration number
    const QString turKosulu = muhasebe ? QString() : QStringLiteral(" AND FIS_TURU+0=:TUR");
    QStringList tablolar{muhasebe ? QStringLiteral("PEL_MUH_FIS") : QStringLiteral("PEL_ISL_FIS")};
    if (!yalnizSatirlar)
        tablolar << (muhasebe ? QStringLiteral("PEL_MUH_FIS_LISTESI") : QStringLiteral("PEL_ISL_FIS_LISTESI"));
    for (const QString &tablo : std::as_const(tablolar)) {
        TSorgu &d = onbellek.Al(
            vt, t, "DELETE FROM " + tablo + " WHERE YIL+0=:YIL AND FIRMA_KODU||''=:FIRMA AND FIS_NO=:FISNO" + turKosulu);
        d.ParamByName("YIL").SetValue(yil);
        d.ParamByName("FIRMA").SetValue(firma);
        d.ParamByName("FISNO").SetValue(para(fisNo));
        if (!muhasebe)
            d.ParamByName("TUR").SetValue(tur);
        d.ExecQuery();
    }
}

// The key of the period a line dated d belongs to under a split mode, with the line's document number for mode 4.
// No period crosses a month.
QString FisBolmeDonemi(const QDate &d, const QString &belgeNo, int bolmeAyari)
{
    if (!d.isValid())
        return QString();
    const QString ay = d.toString(QStringLiteral("yyyyMM"));
    switch (bolmeAyari) {
    case 1:
        return ay + QString::number(d.day() <= 10 ? 1 : d.day() <= 20 ? 2 : 3);
    case 2:
        // Monday to Sunday, cut at the month's end
        return ay + u'-' + d.addDays(1 - d.dayOfWeek()).toString(QStringLiteral("yyyyMMdd"));
    case 3:
        return d.toString(QStringLiteral("yyyyMMdd"));
    case 4:
        return ay + u'-' + belgeNo.trimmed();
    default:
        return QString();
    }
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
    // Whether a firm and year keep the e-ledger, and their lock dates, by "firm/year": a batch reads them once.
    QHash<QString, bool> EDefter;
    QHash<QString, QDate> KilitTarihi;
    QDate Kilit(const QString &firma, qint32 yil)
    {
        const QString anahtar = firma + u'/' + QString::number(yil);
        auto it = KilitTarihi.constFind(anahtar);
        if (it == KilitTarihi.constEnd())
            it = KilitTarihi.insert(anahtar, DonemKilitTarihi(firma, yil));
        return *it;
    }
    // The ledger detail accounts the checks found, by "firm/year": a batch looks each account up once.
    QHash<QString, QSet<QString>> DetayHesaplar;
    // Lines written through this object, and at which count the statistics were refreshed last.
    qint64 YazilanSatir = 0;
    qint64 IstatistikSatiri = 0;

    // The saves' write transaction, committed retaining after each save and kept while saves follow each other
    // without the event loop running (a batch): a commit that ends the transaction lets the engine collect the
    // counter row's old version at every save. It is ended once the event loop runs again (an interactive save
    // leaves nothing open behind it), when the object goes, and by any fault (a full rollback).
    std::unique_ptr<TTransaction> Yazma;
    // A save is writing on it: ending it now would cut that save in two.
    bool Yaziliyor = false;
    bool BitisBekleniyor = false;
    void YazmayiBitir() noexcept
    {
        if (!Yazma || !Yazma->Active())
            return;
        try {
            Yazma->Commit();
        } catch (const TVeritabaniHatasi &) {
            Yazma->SessizGeriAl();
        }
    }
    ~SorguOnbellegi() { YazmayiBitir(); }
};

// What one save works with: where the voucher goes and, for a voucher replaced under its record id, what is stored.
struct TEntegrasyon::Baglam
{
    TSorguOnbellegi *Onbellek = nullptr;
    TVeritabani *Vt = nullptr;
    QString Firma;
    qint32 Yil = 0;
    QString KullaniciKodu;
    TEntegrasyonDefterTipi Defter = edtOtomatik;
    bool Muhasebe = true;
    int IslTuru = 0; // FIS_TURU of the single-entry book
    bool EDefter = false;
    Currency EntegreNo;

    struct TKayitli
    {
        qint32 ID = 0;
        Currency FisNo;
        qint32 SiraNo = 0;
        QDate Tarih;
        int Tur = 0;
        QVariant EntegreKodu;
    };
    // The stored voucher of the record id; empty ID when there is none.
    TKayitli Kayitli;

    QString Liste() const
    {
        return Muhasebe ? QStringLiteral("PEL_MUH_FIS_LISTESI") : QStringLiteral("PEL_ISL_FIS_LISTESI");
    }
    QString SiraAlani() const { return Muhasebe ? QStringLiteral("YEVMIYE_NO") : QStringLiteral("SIRALI_FIS_NO"); }
    TFisNumarasiTuru NumaraTuru() const
    {
        return Muhasebe ? TFisNumarasiTuru::Muhasebe : IslTuru == 1 ? TFisNumarasiTuru::Gelir : TFisNumarasiTuru::Gider;
    }

    TKayitli KayitliOku(TTransaction &t, qint32 id) const
    {
        TSorgu &s =
            Onbellek->Al(Vt, t,
                         "SELECT ID, FIS_NO, " + SiraAlani() + ", TARIH, " +
                             (Muhasebe ? QStringLiteral("0") : QStringLiteral("FIS_TURU")) + ", ENTEGRE_KODU FROM " +
                             Liste() + " WHERE ID=:ID AND YIL=:YIL AND FIRMA_KODU=:FIRMA");
        s.ParamByName("ID").SetValue(id);
        s.ParamByName("YIL").SetValue(Yil);
        s.ParamByName("FIRMA").SetValue(Firma);
        s.ExecQuery();
        TKayitli k;
        if (!s.Eof()) {
            k.ID = s.Value(0).toInt();
            k.FisNo = DegeriParayaCevir(s.Value(1));
            k.SiraNo = s.Value(2).toInt();
            k.Tarih = tarihOku(s.Value(3));
            k.Tur = s.Value(4).toInt() == 1 ? 1 : 0;
            k.EntegreKodu = s.Value(5);
        }
        s.Close();
        return k;
    }

    // The vouchers of this book and side posted under the number and special code. Only the index on the number
    // is to serve: joined with the one on (YIL, FIRMA_KODU, ...) it would walk every voucher of the year each time.
    QList<TKayitli> Entegreler(TTransaction &t, Currency entegreNo, qint16 ozelFisKodu) const
    {
        TSorgu &s = Onbellek->Al(Vt, t,
                                 "SELECT ID, FIS_NO, " + SiraAlani() + " FROM " + Liste() +
                                     " WHERE YIL+0=:YIL AND FIRMA_KODU||''=:FIRMA AND ENTEGRE_KODU=:ENT AND "
                                     "COALESCE(OZEL_FIS_KODU,0)=:OZEL" +
                                     (Muhasebe ? QString() : QStringLiteral(" AND FIS_TURU+0=:TUR")));
        s.ParamByName("YIL").SetValue(Yil);
        s.ParamByName("FIRMA").SetValue(Firma);
        if (!Muhasebe)
            s.ParamByName("TUR").SetValue(IslTuru);
        s.ParamByName("ENT").SetValue(para(entegreNo));
        s.ParamByName("OZEL").SetValue(int(ozelFisKodu));
        s.ExecQuery();
        QList<TKayitli> sonuc;
        for (; !s.Eof(); s.Next()) {
            TKayitli k;
            k.ID = s.Value(0).toInt();
            k.FisNo = DegeriParayaCevir(s.Value(1));
            k.SiraNo = s.Value(2).toInt();
            sonuc << k;
        }
        s.Close();
        return sonuc;
    }

    // Whether the book (and side) holds a voucher of that number. Again only the number's index: the one on (YIL,
    // FIRMA_KODU, ...) beside it would walk the year's vouchers for each look-up.
    bool NumaraVar(TTransaction &t, Currency fisNo) const
    {
        TSorgu &s = Onbellek->Al(Vt, t,
                                 "SELECT COUNT(*) FROM " + Liste() +
                                     " WHERE YIL+0=:YIL AND FIRMA_KODU||''=:FIRMA AND "
                                     "FIS_NO=:FISNO" +
                                     (Muhasebe ? QString() : QStringLiteral(" AND FIS_TURU+0=:TUR")));
        s.ParamByName("YIL").SetValue(Yil);
        s.ParamByName("FIRMA").SetValue(Firma);
        s.ParamByName("FISNO").SetValue(para(fisNo));
        if (!Muhasebe)
            s.ParamByName("TUR").SetValue(IslTuru);
        s.ExecQuery();
        const bool var = !s.Eof() && s.Value(0).toInt() > 0;
        s.Close();
        return var;
    }

    void Sil(TTransaction &t, Currency fisNo, bool yalnizSatirlar = false) const
    {
        numarayaGoreSil(*Onbellek, Vt, t, Muhasebe, Firma, Yil, IslTuru, fisNo, yalnizSatirlar);
    }
};

// One voucher of the save: the whole voucher, or one period of its split.
struct TEntegrasyon::Parca
{
    QDate Tarih;
    QList<TEntegrasyonFisMaddesi> Satirlar;
    // The record id it replaces (its numbers kept); 0 for a new voucher.
    qint32 KayitID = 0;
    Currency FisNo;
    qint32 SiraNo = 0;
    Currency Borc, Alacak, Net, KDV, Stopaj;

    void Topla()
    {
        Borc = Alacak = Net = KDV = Stopaj = Currency();
        for (const auto &m : std::as_const(Satirlar)) {
            Borc += m.Borc;
            Alacak += m.Alacak;
            Net += m.Net;
            KDV += m.KDV;
            Stopaj += m.Stopaj;
        }
    }
};

TEntegrasyon::~TEntegrasyon() = default;

void TEntegrasyon::SetBaglami(const TCalismaBaglami &baglam)
{
    // the prepared statements belong to the database they were prepared on
    if (baglam.Veritabani != fBaglam.Veritabani)
        fOnbellek.p.reset();
    fBaglam = baglam;
}

void TEntegrasyon::OnbellegiPaylas(TEntegrasyon &kaynak)
{
    if (&kaynak == this)
        return;
    auto &o = kaynak.fOnbellek.p;
    if (!o)
        o = std::make_shared<SorguOnbellegi>();
    fOnbellek.p = o;
}

void TEntegrasyon::Yeni()
{
    DefterTipi = edtOtomatik;
    EDefterDurumu = eddOtomatik;
    FisTipi = eftTanimsiz;
    Kaynak = ekModul;
    HataUyarisi = true;
    HesaplariBirlestir = false;
    EntegreNo = Currency();
    OzelFisKodu = 0;
    EskiEntegreyiSilme = false;
    KayitID = 0;
    BolmeAyari = 0;
    VerilenNumaralar = false;
    AktarimKaydi = false;
    Olusturan.clear();
    Duzenleyen.clear();
    OlusturmaZamani = QDateTime();
    DuzenlemeZamani = QDateTime();
    EDefterBelgeTuru.reset();
    KasaKodu.clear();
    TicariEntegreKodu = Currency();
    VadeTarihi = QDate();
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
    ModulYazimi = nullptr;
    fBelgeTuru = btYok;
    fBelgeTuruDegeri = 0;
    fOdemeSekli.clear();
    fHatalar.clear();
    fFisNo = Currency();
    fYevmiyeNo = 0;
    fKaydedilenler.clear();
    fHazirlik.p.reset();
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

void TEntegrasyon::hatalariGoster()
{
    if (HataUyarisi && !fHatalar.isEmpty())
        VeritabaniMesajiGoster(QStringLiteral("Fiş kaydedilemedi."), QStringLiteral("DİKKAT !"), TVtMesajTuru::Hata,
                               fHatalar);
}

// Begin: where the voucher goes and, for a record id, what is stored under it. Refuses without a database, firm,
// year, book or (unless told otherwise) a kind of that book.
bool TEntegrasyon::basla(Baglam &b, qint32 kayitID, bool turDenetle)
{
    if (const QStringList eksik = baglamEksigi(fBaglam); !eksik.isEmpty()) {
        fHatalar << eksik;
        return false;
    }
    if (!fOnbellek.p)
        fOnbellek.p = std::make_shared<SorguOnbellegi>();
    b.Onbellek = fOnbellek.p.get();
    b.Vt = fBaglam.Veritabani;
    b.Firma = fBaglam.FirmaKodu.trimmed();
    b.Yil = fBaglam.Yil;
    b.KullaniciKodu = fBaglam.KullaniciKodu;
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
    if (turDenetle && (b.Muhasebe ? !muhasebeTipi(FisTipi) : !isletmeTipi(FisTipi))) {
        fHatalar << QStringLiteral("-> Fiş Tipi Tanımsız");
        return false;
    }
    b.IslTuru = FisTipi == eftGelir ? 1 : 0;
    b.EntegreNo = EntegreNo;
    try {
        if (b.Muhasebe && EDefterDurumu == eddOtomatik) {
            const QString anahtar = b.Firma + u'/' + QString::number(b.Yil);
            auto it = fOnbellek.p->EDefter.constFind(anahtar);
            if (it == fOnbellek.p->EDefter.constEnd())
                it = fOnbellek.p->EDefter.insert(anahtar, FirmaEDefterTabiMi(b.Firma, b.Yil));
            b.EDefter = *it;
        } else if (b.Muhasebe) {
            b.EDefter = EDefterDurumu == eddTabi;
        }
        if (kayitID > 0) {
            b.Kayitli = b.KayitliOku(*b.Vt->DefaultTransaction(), kayitID);
            if (b.Kayitli.ID == 0) {
                fHatalar << QStringLiteral("-> Fiş Bulunamadı") << kSilinmis;
                return false;
            }
            // a stored voucher stays on the side it was numbered in
            b.IslTuru = b.Kayitli.Tur;
        }
    } catch (const TVeritabaniHatasi &e) {
        fHatalar << QStringLiteral("-> Veritabanı Hatası") << e.Mesaj();
        return false;
    }
    return true;
}

// Validate: the voucher cut into its parts and every rule checked before anything is written. Amounts are rounded
// as they will be stored first, so what is checked is what lands.
bool TEntegrasyon::denetle(Baglam &b, QList<Parca> &parcalar)
{
    parcalar.clear();
    if (!FisTarihi.isValid())
        fHatalar << QStringLiteral("-> Fiş Tarihi Tanımsız");
    else if (FisTarihi.year() != b.Yil)
        fHatalar << QStringLiteral("-> Fiş Tarihi Çalışılan Yıl Dışında");

    QList<TEntegrasyonFisMaddesi> satirlar;
    QStringList hesapHatalari, tutarHatalari;
    bool negatif = false;
    try {
        for (int i = 0; i < FisMaddeleri.Count(); ++i) {
            TEntegrasyonFisMaddesi m = FisMaddeleri.GetItem(i);
            for (Currency *c : {&m.Borc, &m.Alacak, &m.Net, &m.KDV, &m.Stopaj, &m.Kredili})
                *c = ParaYuvarla(*c, b.Yil);
            if (bosSatir(m, b.Muhasebe))
                continue;
            m.HesapKodu = m.HesapKodu.trimmed();
            satirlar << m;
        }
        if (HesaplariBirlestir)
            satirlar = birlestir(satirlar, b.Muhasebe);
        if (satirlar.isEmpty())
            fHatalar << QStringLiteral("-> Fiş Satırı Yok");

        THesapDenetimi denetim(*b.Onbellek, b.Vt, b.Vt->DefaultTransaction(), b.Muhasebe, b.Firma, b.Yil,
                               fOnbellek.p->DetayHesaplar[b.Firma + u'/' + QString::number(b.Yil)]);
        if (b.Muhasebe) {
            QStringList kodlar;
            for (const auto &m : std::as_const(satirlar))
                kodlar << m.HesapKodu;
            for (const auto &k : std::as_const(HesapKoduListesi))
                kodlar << k.trimmed();
            denetim.MuhasebeOnYukle(kodlar);
        }
        const auto hesapDenetle = [&](const QString &kod, int tur) {
            const QString hata = denetim.Hata(kod.trimmed(), tur);
            if (!hata.isEmpty() && !hesapHatalari.contains(hata))
                hesapHatalari << hata;
        };
        bool borcVar = false, alacakVar = false;
        for (int i = 0; i < satirlar.size(); ++i) {
            const TEntegrasyonFisMaddesi &m = satirlar.at(i);
            hesapDenetle(m.HesapKodu, b.IslTuru);
            const Currency sifir;
            borcVar = borcVar || (m.Borc > sifir && m.Alacak == sifir);
            alacakVar = alacakVar || (m.Alacak > sifir && m.Borc == sifir);
            if (m.Borc < sifir || m.Alacak < sifir || m.Net < sifir || m.KDV < sifir || m.Stopaj < sifir ||
                m.Kredili < sifir || m.Miktar < 0)
                negatif = true;
            else if (b.Muhasebe && m.Borc != sifir && m.Alacak != sifir)
                tutarHatalari << QStringLiteral("%1. satır : Bir satır ya borç ya alacak tutarı taşır, ikisini "
                                                "birden taşıyamaz.")
                                     .arg(i + 1);
            else if (!b.Muhasebe && m.Stopaj > m.Net)
                tutarHatalari << QStringLiteral("%1. satır : Stopaj net tutardan büyük olamaz.").arg(i + 1);
            else if (!b.Muhasebe && m.Kredili > m.Toplam())
                tutarHatalari << QStringLiteral("%1. satır : Kredili tutar satır toplamından büyük olamaz.").arg(i + 1);
        }
        // a voucher moves an amount from one side to the other: each side has a line of its own
        if (b.Muhasebe && !satirlar.isEmpty() && !negatif && (!borcVar || !alacakVar))
            tutarHatalari << QStringLiteral("Fişte borç ve alacak tarafında en az birer satır olmalı.");
        for (const auto &k : std::as_const(HesapKoduListesi))
            hesapDenetle(k, -1);
    } catch (const TVeritabaniHatasi &e) {
        hesapHatalari << e.Mesaj();
    } catch (const std::overflow_error &) {
        tutarHatalari << QStringLiteral("Tutar, para türünün sınırlarının dışında.");
    }
    if (!hesapHatalari.isEmpty())
        fHatalar << kHesapKoduHatasi << hesapHatalari;
    if (negatif)
        fHatalar << kNegatif;
    if (!tutarHatalari.isEmpty())
        fHatalar << QStringLiteral("-> Tutar Hatası") << tutarHatalari;

    // The parts: one per period of the split mode, in date order; the part of the voucher's own date (the first
    // one for a split by document) keeps the stored record and numbers.
    int bolme = b.Muhasebe ? BolmeAyari : 0;
    if (bolme < 0) {
        try {
            bolme = FirmaAyariOku(b.Firma, b.Yil, QStringLiteral("ayrMuhasebeFisBolme")).toInt();
        } catch (const TVeritabaniHatasi &) {
            bolme = 0;
        }
    }
    if (bolme < 1 || bolme > 4) {
        Parca p;
        p.Tarih = FisTarihi;
        p.Satirlar = satirlar;
        parcalar << p;
    } else {
        QList<QString> sira;
        QHash<QString, int> yer;
        for (const auto &m : std::as_const(satirlar)) {
            const QDate d = m.Tarih.isValid() ? m.Tarih : FisTarihi;
            const QString donem = FisBolmeDonemi(d, m.EvrakNo, bolme);
            auto it = yer.constFind(donem);
            if (it == yer.constEnd()) {
                Parca p;
                p.Tarih = d;
                it = yer.insert(donem, int(parcalar.size()));
                parcalar << p;
                sira << donem;
            }
            Parca &p = parcalar[*it];
            p.Satirlar << m;
            if (d.isValid() && (!p.Tarih.isValid() || d < p.Tarih))
                p.Tarih = d;
        }
        if (parcalar.isEmpty()) {
            Parca p;
            p.Tarih = FisTarihi;
            parcalar << p;
        } else {
            const int kendiYeri = yer.value(FisBolmeDonemi(FisTarihi, QString(), bolme), -1);
            const int sahip = kendiYeri >= 0 && bolme != 4 ? kendiYeri : 0;
            if (sahip == kendiYeri && FisTarihi.isValid())
                parcalar[sahip].Tarih = FisTarihi;
            std::swap(parcalar[0], parcalar[sahip]);
            // the owner first, the others by date
            std::stable_sort(parcalar.begin() + 1, parcalar.end(),
                             [](const Parca &x, const Parca &y) { return x.Tarih < y.Tarih; });
        }
    }
    parcalar[0].KayitID = b.Kayitli.ID;
    if (VerilenNumaralar) {
        if (fFisNo < Currency::Tamsayi(1))
            fHatalar << QStringLiteral("-> Fiş Numarası Tanımsız");
        else if (parcalar.size() > 1 || b.Kayitli.ID > 0)
            fHatalar << QStringLiteral("-> Verilen Numaralı Fiş Bölünemez ve Kayıtlı Fişin Yerine Geçemez");
        else {
            parcalar[0].FisNo = fFisNo;
            parcalar[0].SiraNo = std::max(fYevmiyeNo, 0);
            try {
                if (b.NumaraVar(*b.Vt->DefaultTransaction(), fFisNo))
                    fHatalar << QStringLiteral("-> Fiş Numarası Kullanılmış")
                             << QStringLiteral("%1 numaralı fiş zaten kayıtlı.").arg(fisNoMetni(fFisNo));
            } catch (const TVeritabaniHatasi &e) {
                fHatalar << QStringLiteral("-> Veritabanı Hatası") << e.Mesaj();
            }
        }
    }

    bool dengesiz = false;
    Currency enYuksek;
    bool yilDisi = false;
    try {
        for (Parca &p : parcalar) {
            p.Topla();
            if (p.Satirlar.isEmpty())
                continue;
            if (p.Tarih.isValid() && p.Tarih.year() != b.Yil)
                yilDisi = true;
            if (b.Muhasebe ? (p.Borc != p.Alacak || p.Borc == Currency()) : p.Net + p.KDV - p.Stopaj <= Currency())
                dengesiz = true;
            enYuksek = std::max(enYuksek, b.Muhasebe ? std::max(p.Borc, p.Alacak) : p.Net + p.KDV);
        }
    } catch (const std::overflow_error &) {
        dengesiz = true;
    }
    if (yilDisi && !fHatalar.contains(QStringLiteral("-> Fiş Tarihi Çalışılan Yıl Dışında")))
        fHatalar << QStringLiteral("-> Fiş Tarihi Çalışılan Yıl Dışında");
    if (dengesiz) {
        fHatalar << kToplamHatasi;
        if (parcalar.size() > 1)
            for (const Parca &p : std::as_const(parcalar))
                if (p.Borc != p.Alacak)
                    fHatalar << QStringLiteral("%1 tarihli bölüm : Borç %2, Alacak %3")
                                    .arg(TarihiKisaMetneCevir(p.Tarih), ParaMetni(p.Borc, b.Yil),
                                         ParaMetni(p.Alacak, b.Yil));
    }

    // The lock date of the firm's year: no part may land on or before it, and a stored voucher may not be moved
    // out of a locked period either.
    try {
        const QDate kilit = fOnbellek.p->Kilit(b.Firma, b.Yil);
        if (kilit.isValid()) {
            bool kilitli = b.Kayitli.ID > 0 && b.Kayitli.Tarih.isValid() && b.Kayitli.Tarih <= kilit;
            for (const Parca &p : std::as_const(parcalar))
                kilitli = kilitli || (p.Tarih.isValid() && p.Tarih <= kilit);
            if (kilitli)
                fHatalar << QStringLiteral("-> Dönem Kilitli") << DonemKilidiMesaji(kilit);
        }
    } catch (const TVeritabaniHatasi &e) {
        fHatalar << QStringLiteral("-> Veritabanı Hatası") << e.Mesaj();
    }
    if (MuhasebeServisleri().MuhasebeFisTutarYetkisi) {
        const std::optional<double> sinir = MuhasebeServisleri().MuhasebeFisTutarYetkisi(b.KullaniciKodu);
        if (sinir) {
            const Currency s = Currency::Ondalikli(*sinir);
            if (enYuksek > s)
                fHatalar << QStringLiteral("-> Fiş Tutarı Yetkinizi Aşıyor")
                         << QStringLiteral("İşlenebilecek En Yüksek Fiş Tutarı : %1").arg(ParaMetni(s, b.Yil));
        }
    }
    return fHatalar.isEmpty();
}

// What a passed Denetle found, for DenetlenenleriKaydet.
struct TEntegrasyon::Hazirlik
{
    Baglam B;
    QList<Parca> Parcalar;
};

TEntegrasyon::THazirlikTutucu &TEntegrasyon::THazirlikTutucu::operator=(const THazirlikTutucu &)
{
    p.reset();
    return *this;
}

TEntegrasyon::THazirlikTutucu::THazirlikTutucu() = default;
TEntegrasyon::THazirlikTutucu::THazirlikTutucu(const THazirlikTutucu &) {}
TEntegrasyon::THazirlikTutucu::~THazirlikTutucu() = default;

bool TEntegrasyon::Denetle()
{
    fHatalar.clear();
    fHazirlik.p.reset();
    Baglam b;
    QList<Parca> parcalar;
    if (!basla(b, KayitID) || !denetle(b, parcalar)) {
        hatalariGoster();
        return false;
    }
    fHazirlik.p = std::make_unique<Hazirlik>(Hazirlik{b, parcalar});
    return true;
}

// Number: the part that replaces a stored voucher keeps the numbers stored now (read inside the write, so a
// concurrent delete is noticed), the owner of an earlier integration voucher keeps that one's, every other part
// takes the next numbers of the book and side under the counter row's lock.
void TEntegrasyon::numarala(Baglam &b, TTransaction &t, Parca &p)
{
    if (p.KayitID > 0) {
        const Baglam::TKayitli k = b.KayitliOku(t, p.KayitID);
        if (k.ID == 0)
            throw TVeritabaniHatasi(kSilinmis);
        p.FisNo = k.FisNo;
        p.SiraNo = k.SiraNo;
        b.Kayitli.EntegreKodu = k.EntegreKodu;
        return;
    }
    if (VerilenNumaralar) {
        // checked again inside the write: an earlier voucher of the same batch may hold the number now
        if (b.NumaraVar(t, p.FisNo))
            throw TVeritabaniHatasi(QStringLiteral("%1 numaralı fiş zaten kayıtlı.").arg(fisNoMetni(p.FisNo)));
        return;
    }
    if (p.FisNo > Currency())
        return;
    const TYeniFisNumarasi n = IslemdeFisNumarasiAl(t, b.NumaraTuru(), qint16(b.Yil), b.Firma, b.Onbellek);
    if (n.FisNo <= Currency())
        throw TVeritabaniHatasi(QStringLiteral("Fiş numarası alınamadı."));
    p.FisNo = n.FisNo;
    p.SiraNo = n.SiraNo;
}

// Write: the header (updated in place for a replaced voucher, which loses its old lines) and the lines.
void TEntegrasyon::yaz(Baglam &b, TTransaction &t, Parca &p)
{
    const bool modul = Kaynak == ekModul;
    const QString kullanici = b.KullaniciKodu.left(35);
    const QString odemeSekli =
        (fOdemeSekli.trimmed().isEmpty() ? OdemeSekilleriniBul(OdemeHesaplari) : fOdemeSekli).left(25);
    const QDateTime simdi = QDateTime::currentDateTime();
    // an import keeps who made and last changed the voucher, and when, where the other books knew it
    const bool aktarim = AktarimKaydi;
    const auto kimi = [&](const QString &verilen) {
        return aktarim && !verilen.trimmed().isEmpty() ? verilen.trimmed().left(35) : kullanici;
    };
    const auto neZaman = [&](const QDateTime &verilen) { return aktarim && verilen.isValid() ? verilen : simdi; };
    const QVariant duzenleyen = aktarim && !Duzenleyen.trimmed().isEmpty() ? QVariant(kimi(Duzenleyen)) : QVariant();
    const QVariant duzenlemeZamani = aktarim && DuzenlemeZamani.isValid() ? QVariant(DuzenlemeZamani) : QVariant();
    const QString aciklama = FisAciklamasi.trimmed();
    // a replaced voucher keeps its integration number; a screen's new voucher has none
    // (an import's keeps the number it was given)
    const QVariant entegre = p.KayitID > 0                                              ? b.Kayitli.EntegreKodu
                             : modul || (VerilenNumaralar && b.EntegreNo != Currency()) ? para(b.EntegreNo)
                                                                                        : QVariant();
    const QVariant siraNo = p.SiraNo > 0 ? QVariant(p.SiraNo) : QVariant();
    // a line's own text, else the header's
    const auto yaDaUst = [](const QString &kendi, const QString &ust) {
        const QString k = kendi.trimmed();
        return k.isEmpty() ? ust.trimmed() : k;
    };
    // a module's line without a description takes the voucher's; a screen's stays as typed
    const auto satirMetni = [&](const QString &kendi, const QString &ust) {
        return modul ? yaDaUst(kendi, ust) : kendi.trimmed();
    };
    // a replaced voucher keeps its header row and loses its old lines
    if (p.KayitID > 0)
        b.Sil(t, p.FisNo, true);
    // The header: a replaced one is rewritten in place (its ID, creator and numbers stay), a new one inserted; both
    // answer the record id.
    const auto baslik = [&](const QString &tablo, const QString &alanlar, const QString &ekAlanlar,
                            const QString &ekDegerler) -> TSorgu & {
        TSorgu &h = b.Onbellek->Al(
            b.Vt, t,
            p.KayitID > 0 ? "UPDATE " + tablo + " SET " + alanlar +
                                ", SON_DUZENLEYEN=:KUL, SON_DUZENLEME_ZAMANI=:ZAMAN WHERE ID=:ID RETURNING ID"
                          : "INSERT INTO " + tablo + " (YIL, FIRMA_KODU, FIS_NO, " + b.SiraAlani() +
                                ", ENTEGRE_KODU, OZEL_FIS_KODU, FISI_OLUSTURAN, OLUSTURMA_ZAMANI, SON_DUZENLEYEN, "
                                "SON_DUZENLEME_ZAMANI, " +
                                ekAlanlar +
                                ") VALUES (:YIL, :FIRMA, :FISNO, :SIRA, :ENT, :OZEL, :KUL, :ZAMAN, :DUZ, "
                                ":DZAMAN, " +
                                ekDegerler + ") RETURNING ID");
        if (p.KayitID > 0) {
            h.ParamByName("ID").SetValue(p.KayitID);
            h.ParamByName("KUL").SetValue(kimi(Duzenleyen));
            h.ParamByName("ZAMAN").SetValue(neZaman(DuzenlemeZamani));
        } else {
            h.ParamByName("YIL").SetValue(b.Yil);
            h.ParamByName("FIRMA").SetValue(b.Firma);
            h.ParamByName("FISNO").SetValue(para(p.FisNo));
            h.ParamByName("SIRA").SetValue(siraNo);
            h.ParamByName("ENT").SetValue(entegre);
            h.ParamByName("OZEL").SetValue(int(OzelFisKodu));
            h.ParamByName("KUL").SetValue(kimi(Olusturan));
            h.ParamByName("ZAMAN").SetValue(neZaman(OlusturmaZamani));
            h.ParamByName("DUZ").SetValue(duzenleyen);
            h.ParamByName("DZAMAN").SetValue(duzenlemeZamani);
        }
        return h;
    };
    // What every line of the part shares, and what it takes from the header where it has none of its own.
    const auto satirOrtak = [&](TSorgu &s, const TEntegrasyonFisMaddesi &m, const char *evrakAlani, int evrakUzunlugu) {
        s.ParamByName("YIL").SetValue(b.Yil);
        s.ParamByName("FIRMA").SetValue(b.Firma);
        s.ParamByName("TARIH").SetValue(aktarim && m.SatirTarihi.isValid() ? m.SatirTarihi : p.Tarih);
        s.ParamByName("FISNO").SetValue(para(p.FisNo));
        s.ParamByName("SIRA").SetValue(siraNo);
        s.ParamByName("HESAP").SetValue(m.HesapKodu);
        s.ParamByName("ENT").SetValue(entegre);
        s.ParamByName(evrakAlani)
            .SetValue((aktarim ? m.EvrakNo.trimmed() : yaDaUst(m.EvrakNo, BelgeNo)).left(evrakUzunlugu));
        s.ParamByName("VNO").SetValue((aktarim ? m.VergiNo.trimmed() : yaDaUst(m.VergiNo, TCVergiNo)).left(11));
    };
    const auto baslikYaz = [&](TSorgu &h) {
        h.ExecQuery();
        // an update that found no row still answers one row of nulls
        if (h.Eof() || h.Value(0).isNull())
            throw TVeritabaniHatasi(kSilinmis);
        p.KayitID = h.Value(0).toInt();
        h.Close();
    };

    if (b.Muhasebe) {
        // An e-ledger firm's lines carry the e-ledger kind of the document and, for "other" kinds, its name.
        QVariant eDefterTuru, eDefterAciklama;
        if (b.EDefter) {
            const TEDefterBelgeTuru ed = EDefterBelgeTuruBul(fBelgeTuruDegeri);
            eDefterTuru = int(ed.BelgeTuru);
            const QString ad = ed.BelgeAdi.isEmpty() ? BelgeAdi.trimmed() : ed.BelgeAdi;
            if (!ad.isEmpty())
                eDefterAciklama = ad.left(30);
        }
        const QVariant belgeAdi = BelgeAdi.trimmed().isEmpty() ? QVariant() : QVariant(BelgeAdi.trimmed().left(30));
        TSorgu &h = baslik(QStringLiteral("PEL_MUH_FIS_LISTESI"),
                           QStringLiteral("TARIH=:TARIH, ACIKLAMA=:ACIKLAMA, FIS_TURU=:FISTURU, FIS_TOPLAMI=:TOPLAM, "
                                          "BELGE_TIPI=:BTIP, BELGE_TIPI_ACIKLAMA=:BADI, BELGE_NO=:BNO, "
                                          "ODEME_SEKLI=:ODEME, VERGI_TC_NO=:VNO, BELGE_TARIHI=:BTARIH, "
                                          "SABIT_KIYMET_KODU=:SKK, BELGE_TURU_EDEFTER=:EDEFTER, "
                                          "KASA_KODU=COALESCE(:KASA, KASA_KODU), "
                                          "TICARI_ENTEGRE_KODU=COALESCE(:TICARI, TICARI_ENTEGRE_KODU), "
                                          "VADE_TARIHI=COALESCE(:VADE, VADE_TARIHI)"),
                           QStringLiteral("TARIH, ACIKLAMA, FIS_TURU, FIS_TOPLAMI, BELGE_TIPI, BELGE_TIPI_ACIKLAMA, "
                                          "BELGE_NO, ODEME_SEKLI, VERGI_TC_NO, BELGE_TARIHI, SABIT_KIYMET_KODU, "
                                          "BELGE_TURU_EDEFTER, KASA_KODU, TICARI_ENTEGRE_KODU, VADE_TARIHI"),
                           QStringLiteral(":TARIH, :ACIKLAMA, :FISTURU, :TOPLAM, :BTIP, :BADI, :BNO, :ODEME, :VNO, "
                                          ":BTARIH, :SKK, :EDEFTER, :KASA, :TICARI, :VADE"));
        h.ParamByName("TARIH").SetValue(p.Tarih);
        h.ParamByName("ACIKLAMA").SetValue(aciklama.left(50));
        h.ParamByName("FISTURU").SetValue(int(FisTipi) - int(eftMahsup));
        h.ParamByName("TOPLAM").SetValue(para(p.Borc));
        h.ParamByName("BTIP").SetValue(int(fBelgeTuruDegeri));
        h.ParamByName("BADI").SetValue(belgeAdi);
        h.ParamByName("BNO").SetValue(BelgeNo.trimmed().left(20));
        h.ParamByName("ODEME").SetValue(odemeSekli);
        h.ParamByName("VNO").SetValue(TCVergiNo.trimmed().left(11));
        h.ParamByName("BTARIH").SetValue(tarih(BelgeTarihi));
        h.ParamByName("SKK").SetValue(SabitKiymetKodu.left(20));
        h.ParamByName("EDEFTER").SetValue(aktarim ? istegeBagli(EDefterBelgeTuru) : eDefterTuru);
        h.ParamByName("KASA").SetValue(KasaKodu.trimmed().isEmpty() ? QVariant()
                                                                    : QVariant(KasaKodu.trimmed().left(20)));
        h.ParamByName("TICARI").SetValue(TicariEntegreKodu == Currency() ? QVariant() : para(TicariEntegreKodu));
        h.ParamByName("VADE").SetValue(tarih(VadeTarihi));
        baslikYaz(h);

        // The lines' values first; the statement names only the columns some line of the part gives a value, the
        // rest stay empty as a null would leave them (no column of the table has a default). A module's lines
        // leave most of the further columns empty: the engine is spared binding them line after line.
        static const char *const kSutunlar[] = {
            "YIL",          "FIRMA_KODU",         "TARIH",
            "FIS_NO",       "YEVMIYE_NO",         "HESAP_KODU",
            "BELGE_TURU",   "BELGE_TARIHI",       "BELGE_NO",
            "ACIKLAMA",     "BORC",               "ALACAK",
            "VERGI_TC_NO",  "ENTEGRE_KODU",       "FIS_TIPI",
            "MIKTAR",       "DOVIZ_KODU",         "DOVIZ_MIKTAR",
            "URUN_KODU",    "ODEME_SEKLI",        "BELGE_TURU_EDEFTER",
            "BELGE_TURU_DIGER_ACIKLAMA", "GCB_TESCIL_NO", "GGB_TESCIL_NO",
            "BELGE_ACIKLAMA", "DOVIZ_KURU",       "VADE_TARIHI",
            "KONTROL_NO",   "ISLEM_ID",           "HESAP_ERISIM_NO"};
        constexpr int kSutun = int(std::size(kSutunlar));
        std::vector<std::array<QVariant, kSutun>> degerler(size_t(p.Satirlar.size()));
        quint32 dolu = 0;
        for (qsizetype i = 0; i < p.Satirlar.size(); ++i) {
            const TEntegrasyonFisMaddesi &m = p.Satirlar.at(i);
            std::array<QVariant, kSutun> &d = degerler[size_t(i)];
            d = {QVariant(b.Yil),
                 QVariant(b.Firma),
                 QVariant(aktarim && m.SatirTarihi.isValid() ? m.SatirTarihi : p.Tarih),
                 para(p.FisNo),
                 siraNo,
                 QVariant(m.HesapKodu),
                 aktarim ? istegeBagli(m.BelgeTuru) : QVariant(int(fBelgeTuruDegeri)),
                 tarih(m.Tarih.isValid() || aktarim ? m.Tarih : BelgeTarihi),
                 QVariant((aktarim ? m.EvrakNo.trimmed() : yaDaUst(m.EvrakNo, BelgeNo)).left(20)),
                 QVariant(satirMetni(m.Aciklama, aciklama).left(62)),
                 para(m.Borc),
                 para(m.Alacak),
                 QVariant((aktarim ? m.VergiNo.trimmed() : yaDaUst(m.VergiNo, TCVergiNo)).left(11)),
                 entegre,
                 QVariant(int(FisTipi) - int(eftMahsup)),
                 QVariant(m.Miktar),
                 QVariant(m.DovizKodu.trimmed().left(4)),
                 QVariant(m.DovizMiktar),
                 QVariant(m.UrunKodu.trimmed().left(20)),
                 QVariant(aktarim ? m.OdemeSekli.trimmed().left(25) : odemeSekli),
                 aktarim ? istegeBagli(m.EDefterBelgeTuru) : eDefterTuru,
                 aktarim ? bosIseNull(m.EDefterAciklama.trimmed().left(30)) : eDefterAciklama,
                 QVariant(m.GcbTescilNo.trimmed().left(20)),
                 QVariant(m.GgbTescilNo.trimmed().left(20)),
                 bosIseNull(m.BelgeAciklama.trimmed().left(80)),
                 m.DovizKuru == 0 ? QVariant() : QVariant(m.DovizKuru),
                 tarih(m.VadeTarihi),
                 m.KontrolNo == Currency() ? QVariant() : para(m.KontrolNo),
                 m.IslemID == 0 ? QVariant() : QVariant(m.IslemID),
                 m.HesapErisimNo == 0 ? QVariant() : QVariant(m.HesapErisimNo)};
            for (int k = 0; k < kSutun; ++k)
                if (!d[size_t(k)].isNull())
                    dolu |= 1u << k;
        }
        if (!p.Satirlar.isEmpty()) {
            QString sutunlar, yerler;
            std::vector<int> sira;
            for (int k = 0; k < kSutun; ++k)
                if (dolu & (1u << k)) {
                    if (!sira.empty()) {
                        sutunlar += u", ";
                        yerler += u", ";
                    }
                    sutunlar += QLatin1StringView(kSutunlar[k]);
                    yerler += QStringLiteral(":P") + QString::number(k);
                    sira.push_back(k);
                }
            TSorgu &s =
                b.Onbellek->Al(b.Vt, t, "INSERT INTO PEL_MUH_FIS (" + sutunlar + ") VALUES (" + yerler + ")");
            std::vector<TParametre *> parametreler;
            for (int k : sira)
                parametreler.push_back(&s.ParamByName(QStringLiteral("P") + QString::number(k)));
            for (const auto &d : degerler) {
                for (size_t j = 0; j < sira.size(); ++j)
                    parametreler[j]->SetValue(d[size_t(sira[j])]);
                s.ExecQuery();
            }
        }
    } else {
        TSorgu &h = baslik(QStringLiteral("PEL_ISL_FIS_LISTESI"),
                           QStringLiteral("TARIH=:TARIH, TUTAR=:TUTAR, KDV=:KDV, STOPAJ=:STOPAJ, BRUT=:BRUT, "
                                          "FIS_ACIKLAMASI=:ACIKLAMA, DBS_SABIT_KIYMET_KODU=:SKK"),
                           QStringLiteral("FIS_TURU, TARIH, TUTAR, KDV, STOPAJ, BRUT, FIS_ACIKLAMASI, "
                                          "DBS_SABIT_KIYMET_KODU"),
                           QStringLiteral(":TUR, :TARIH, :TUTAR, :KDV, :STOPAJ, :BRUT, :ACIKLAMA, :SKK"));
        if (p.KayitID <= 0)
            h.ParamByName("TUR").SetValue(b.IslTuru);
        h.ParamByName("TARIH").SetValue(p.Tarih);
        h.ParamByName("TUTAR").SetValue(para(p.Net));
        h.ParamByName("KDV").SetValue(para(p.KDV));
        h.ParamByName("STOPAJ").SetValue(para(p.Stopaj));
        h.ParamByName("BRUT").SetValue(para(p.Net + p.KDV));
        h.ParamByName("ACIKLAMA").SetValue(aciklama.left(100));
        h.ParamByName("SKK").SetValue(SabitKiymetKodu.left(20));
        baslikYaz(h);

        // a screen's voucher without a document kind leaves the column empty, as before
        const QVariant belgeTuru = fBelgeTuruDegeri == 0 && !modul ? QVariant() : QVariant(int(fBelgeTuruDegeri));
        TSorgu &s = b.Onbellek->Al(
            b.Vt, t,
            "INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, BELGE_TARIHI, FIS_NO, SIRALI_FIS_NO, FIS_TURU, "
            "HESAP_KODU, ACIKLAMA, TUTAR, KDV, BRUT, EVRAK_NO, VERGI_TC_NO, MIKTAR, ENTEGRE_KODU, KREDILI, "
            "STOPAJ, BELGE_TURU) VALUES (:YIL, :FIRMA, :TARIH, :BTARIH, :FISNO, :SIRA, :TUR, :HESAP, "
            ":ACIKLAMA, :TUTAR, :KDV, :BRUT, :ENO, :VNO, :MIKTAR, :ENT, :KREDILI, :STOPAJ, :BTUR)");
        for (const auto &m : std::as_const(p.Satirlar)) {
            satirOrtak(s, m, "ENO", 16);
            s.ParamByName("TUR").SetValue(b.IslTuru);
            // the book prints the document date: the line's, else the header's, else the voucher's
            s.ParamByName("BTARIH").SetValue(tarih(m.Tarih.isValid()                    ? m.Tarih
                                                   : BelgeTarihi.isValid()              ? BelgeTarihi
                                                   : aktarim && m.SatirTarihi.isValid() ? m.SatirTarihi
                                                                                        : p.Tarih));
            s.ParamByName("ACIKLAMA").SetValue(satirMetni(m.Aciklama, aciklama).left(35));
            s.ParamByName("TUTAR").SetValue(para(m.Net));
            s.ParamByName("KDV").SetValue(para(m.KDV));
            s.ParamByName("BRUT").SetValue(para(m.Net + m.KDV));
            s.ParamByName("MIKTAR").SetValue(para(Currency::Ondalikli(m.Miktar)));
            s.ParamByName("KREDILI").SetValue(para(m.Kredili));
            s.ParamByName("STOPAJ").SetValue(para(m.Stopaj));
            s.ParamByName("BTUR").SetValue(aktarim ? istegeBagli(m.BelgeTuru) : belgeTuru);
            s.ExecQuery();
        }
    }
}

bool TEntegrasyon::Kaydet()
{
    return BirlikteKaydet({this});
}

bool TEntegrasyon::BirlikteKaydet(const QList<TEntegrasyon *> &Fisler)
{
    return birlikteKaydet(Fisler, false);
}

bool TEntegrasyon::DenetlenenleriKaydet(const QList<TEntegrasyon *> &Fisler)
{
    return birlikteKaydet(Fisler, true);
}

bool TEntegrasyon::birlikteKaydet(const QList<TEntegrasyon *> &Fisler, bool denetlenenler)
{
    struct THazir
    {
        TEntegrasyon *Fis;
        Baglam B;
        QList<Parca> Parcalar;
    };
    QList<THazir> hazir;
    for (TEntegrasyon *f : Fisler) {
        f->fHatalar.clear();
        f->fKaydedilenler.clear();
    }
    for (TEntegrasyon *f : Fisler) {
        THazir h{f, {}, {}};
        // a passed Denetle's findings serve while they belong to the object's database and statements still
        const Hazirlik *onceki = denetlenenler ? f->fHazirlik.p.get() : nullptr;
        if (onceki && onceki->B.Vt == f->fBaglam.Veritabani && onceki->B.Onbellek == f->fOnbellek.p.get()) {
            h.B = onceki->B;
            h.Parcalar = onceki->Parcalar;
        } else if (!f->basla(h.B, f->KayitID) || !f->denetle(h.B, h.Parcalar)) {
            f->hatalariGoster();
            return false;
        }
        hazir << h;
    }
    if (hazir.isEmpty())
        return true;
    // A module's voucher without a number draws one now that every voucher passed its checks.
    for (THazir &h : hazir) {
        if (h.Fis->Kaynak == ekModul && h.B.EntegreNo == Currency()) {
            h.B.EntegreNo = BuroEntegreNumarasiAl(h.B.Vt, h.B.Firma, h.B.Yil);
            if (h.B.EntegreNo < Currency()) {
                h.Fis->fHatalar << QStringLiteral("-> Entegrasyon Numarası Verilemedi");
                h.Fis->hatalariGoster();
                return false;
            }
        }
    }

    const auto kaydedilenler = [](const THazir &h, const QList<Parca> &yazilan) {
        QList<TKaydedilenFis> l;
        const Currency ent = h.Fis->Kaynak == ekModul ? h.B.EntegreNo : Currency();
        for (const Parca &p : yazilan)
            l << TKaydedilenFis{p.KayitID, p.FisNo, p.SiraNo, p.Tarih, int(p.Satirlar.size()), ent};
        return l;
    };

    // The write transaction the object keeps between saves (a save started inside another one writes on a
    // transaction of its own).
    const std::shared_ptr<SorguOnbellegi> ortak = hazir.first().Fis->fOnbellek.p;
    TVeritabani *const vt = hazir.first().B.Vt;
    std::optional<TTransaction> kendi;
    if (ortak->Yaziliyor) {
        kendi.emplace(vt, KisaYazmaParametreleri());
    } else if (!ortak->Yazma || ortak->Yazma->Veritabani() != vt) {
        ortak->YazmayiBitir();
        ortak->Yazma = std::make_unique<TTransaction>(vt, KisaYazmaParametreleri());
    }
    TTransaction &t = kendi ? *kendi : *ortak->Yazma;
    struct TYazimKapsami
    {
        SorguOnbellegi *o;
        bool onceki;
        ~TYazimKapsami() { o->Yaziliyor = onceki; }
    } kapsam{ortak.get(), ortak->Yaziliyor};
    ortak->Yaziliyor = true;

    // A counter row another workstation holds is waited for: the whole write is tried again, the module's rows
    // with it.
    QElapsedTimer sure;
    sure.start();
    for (int deneme = 0;; ++deneme) {
        QList<QList<Parca>> yazilanlar;
        TEntegrasyon *yazan = hazir.first().Fis;
        bool modulde = false;
        try {
            for (THazir &h : hazir) {
                yazan = h.Fis;
                Baglam &b = h.B;
                QList<Parca> yazilan = h.Parcalar;
                // A module's voucher posted earlier under the number goes; the first part keeps its numbers when
                // there was exactly one.
                bool eskiAranir = h.Fis->Kaynak == ekModul && !h.Fis->EskiEntegreyiSilme && b.Kayitli.ID == 0;
                // Mostly there is none: the first part's numbers are drawn on that condition in one statement,
                // and only a refused draw looks the earlier vouchers up.
                if (eskiAranir && !h.Fis->VerilenNumaralar && yazilan[0].KayitID <= 0 &&
                    yazilan[0].FisNo <= Currency()) {
                    const TBosEntegre bos{b.EntegreNo, h.Fis->OzelFisKodu};
                    const TYeniFisNumarasi n =
                        IslemdeFisNumarasiAl(t, b.NumaraTuru(), qint16(b.Yil), b.Firma, b.Onbellek, &bos);
                    if (n.FisNo > Currency()) {
                        yazilan[0].FisNo = n.FisNo;
                        yazilan[0].SiraNo = n.SiraNo;
                        eskiAranir = false;
                    }
                }
                const QList<Baglam::TKayitli> eskiler = eskiAranir
                                                            ? b.Entegreler(t, b.EntegreNo, h.Fis->OzelFisKodu)
                                                            : QList<Baglam::TKayitli>();
                for (const auto &eski : eskiler)
                    b.Sil(t, eski.FisNo);
                if (eskiler.size() == 1) {
                    yazilan[0].FisNo = eskiler.first().FisNo;
                    yazilan[0].SiraNo = eskiler.first().SiraNo;
                }
                int toplam = 0, yazildi = 0;
                for (const Parca &p : std::as_const(yazilan))
                    toplam += int(p.Satirlar.size());
                for (int i = 0; i < yazilan.size(); ++i) {
                    h.Fis->numarala(b, t, yazilan[i]);
                    h.Fis->yaz(b, t, yazilan[i]);
                    yazildi += int(yazilan[i].Satirlar.size());
                    if (h.Fis->Ilerleme)
                        h.Fis->Ilerleme(yazildi, toplam);
                }
                if (h.Fis->ModulYazimi) {
                    modulde = true;
                    if (!h.Fis->ModulYazimi(*b.Vt, t, kaydedilenler(h, yazilan)))
                        throw std::runtime_error("Modülün kayıtları yazılamadı; fiş yazılmadı.");
                    modulde = false;
                }
                yazilanlar << yazilan;
            }
            if (kendi)
                t.Commit();
            else
                t.CommitRetaining();
            for (int i = 0; i < hazir.size(); ++i) {
                TEntegrasyon *f = hazir[i].Fis;
                const QList<Parca> &yazilan = yazilanlar.at(i);
                f->fKaydedilenler = kaydedilenler(hazir[i], yazilan);
                for (const Parca &p : yazilan)
                    f->fOnbellek.p->YazilanSatir += p.Satirlar.size();
                f->EntegreNo = f->Kaynak == ekModul ? hazir[i].B.EntegreNo : f->EntegreNo;
                f->fFisNo = yazilan.first().FisNo;
                f->fYevmiyeNo = yazilan.first().SiraNo;
            }
            break;
        } catch (const TVeritabaniHatasi &e) {
            t.SessizGeriAl();
            const bool kilitli = NumaraKilitCakismasi(e);
            if (kilitli && sure.elapsed() < NumaraAlmaAzamiBekleme) {
                NumaraIcinBekle(deneme);
                continue;
            }
            yazan->fHatalar << (modulde ? QStringLiteral("-> Kayıt Yazılamadı") : QStringLiteral("-> Fiş Yazılamadı"));
            if (kilitli)
                yazan->fHatalar << QStringLiteral("Fiş numarası kaydı başka bir kullanıcı tarafından kilitli. Fiş "
                                                  "yazılmadı, biraz sonra yeniden deneyin.");
            yazan->fHatalar << e.Mesaj();
            yazan->hatalariGoster();
            return false;
        } catch (const std::exception &e) {
            // a module's own fault (an amount out of range, a refused row): the voucher goes back with it
            t.SessizGeriAl();
            yazan->fHatalar << (modulde ? QStringLiteral("-> Kayıt Yazılamadı") : QStringLiteral("-> Fiş Yazılamadı"))
                            << QString::fromUtf8(e.what());
            yazan->hatalariGoster();
            return false;
        }
    }

    // The kept transaction ends when the event loop runs again; no loop of this thread, no end before the object's.
    QCoreApplication *uygulama = QCoreApplication::instance();
    if (!kendi && !ortak->BitisBekleniyor && uygulama && QThread::currentThread() == uygulama->thread()) {
        ortak->BitisBekleniyor = true;
        QTimer::singleShot(0, uygulama, [zayif = std::weak_ptr<SorguOnbellegi>(ortak)] {
            if (const auto o = zayif.lock()) {
                o->BitisBekleniyor = false;
                if (!o->Yaziliyor)
                    o->YazmayiBitir();
            }
        });
    }

    // Told once per book, firm and year the commit wrote, however many vouchers of it.
    QSet<QString> bildirilen;
    for (const THazir &h : std::as_const(hazir))
        if (const QString k = QStringLiteral("%1/%2/%3").arg(int(h.B.Defter)).arg(h.B.Firma).arg(h.B.Yil);
            !bildirilen.contains(k)) {
            bildirilen.insert(k);
            TFisBildirici::Nesne().Bildir(h.B.Defter, h.B.Firma, h.B.Yil);
        }

    // After a bulk posting the optimiser gets the tables' real numbers; a failure here costs only speed.
    for (const THazir &h : std::as_const(hazir)) {
        SorguOnbellegi &o = *h.Fis->fOnbellek.p;
        if (o.YazilanSatir - o.IstatistikSatiri >= std::max(kIstatistikEsigi, o.IstatistikSatiri)) {
            o.IstatistikSatiri = o.YazilanSatir;
            TTransaction ist(h.B.Vt, KisaYazmaParametreleri());
            try {
                IndeksIstatistikleriniYenile(*h.B.Vt, FisTablolari(), ist);
                ist.Commit();
            } catch (const TVeritabaniHatasi &) {
                ist.SessizGeriAl();
            }
        }
    }
    return true;
}

bool TEntegrasyon::FisSil()
{
    fHatalar.clear();
    if (EntegreNo == Currency())
        return true;
    Baglam b;
    if (!basla(b, 0)) {
        hatalariGoster();
        return false;
    }
    TTransaction t(b.Vt, KisaYazmaParametreleri());
    try {
        const QList<Baglam::TKayitli> fisler = b.Entegreler(t, EntegreNo, OzelFisKodu);
        if (fisler.isEmpty() && !ModulYazimi) {
            t.Rollback();
            return true;
        }
        if (fisler.size() > 1) {
            t.Rollback();
            fHatalar << QStringLiteral("-> Entegrasyon numarası birden fazla fişte kayıtlı; fişler silinmedi.");
            hatalariGoster();
            return false;
        }
        QList<TKaydedilenFis> silinen;
        if (!fisler.isEmpty()) {
            const Baglam::TKayitli &k = fisler.first();
            b.Sil(t, k.FisNo);
            silinen << TKaydedilenFis{k.ID, k.FisNo, k.SiraNo, k.Tarih, 0, EntegreNo};
        }
        if (ModulYazimi && !ModulYazimi(*b.Vt, t, silinen))
            throw std::runtime_error("Modülün kayıtları silinemedi; fiş silinmedi.");
        t.Commit();
        TFisBildirici::Nesne().Bildir(b.Defter, b.Firma, b.Yil);
        return true;
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        fHatalar << QStringLiteral("-> Fiş Silinemedi") << e.Mesaj();
        hatalariGoster();
        return false;
    } catch (const std::exception &e) {
        t.SessizGeriAl();
        fHatalar << QStringLiteral("-> Fiş Silinemedi") << QString::fromUtf8(e.what());
        hatalariGoster();
        return false;
    }
}

bool TEntegrasyon::KayitliFisiSil(qint32 kayitID)
{
    fHatalar.clear();
    Baglam b;
    // the kind need not be set: the stored voucher's side decides
    if (!basla(b, kayitID, false)) {
        hatalariGoster();
        return false;
    }
    try {
        const QDate kilit = fOnbellek.p->Kilit(b.Firma, b.Yil);
        if (kilit.isValid() && b.Kayitli.Tarih.isValid() && b.Kayitli.Tarih <= kilit) {
            fHatalar << QStringLiteral("-> Dönem Kilitli") << DonemKilidiMesaji(kilit);
            hatalariGoster();
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        fHatalar << QStringLiteral("-> Veritabanı Hatası") << e.Mesaj();
        hatalariGoster();
        return false;
    }
    TTransaction t(b.Vt, KisaYazmaParametreleri());
    try {
        const Baglam::TKayitli k = b.KayitliOku(t, kayitID);
        if (k.ID == 0) {
            t.Rollback();
            fHatalar << QStringLiteral("-> Fiş Bulunamadı");
            hatalariGoster();
            return false;
        }
        b.Sil(t, k.FisNo);
        if (ModulYazimi &&
            !ModulYazimi(*b.Vt, t,
                         {TKaydedilenFis{k.ID, k.FisNo, k.SiraNo, k.Tarih, 0, DegeriParayaCevir(k.EntegreKodu)}}))
            throw std::runtime_error("Modülün kayıtları silinemedi; fiş silinmedi.");
        t.Commit();
        TFisBildirici::Nesne().Bildir(b.Defter, b.Firma, b.Yil);
        fFisNo = k.FisNo;
        fYevmiyeNo = k.SiraNo;
        return true;
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        fHatalar << QStringLiteral("-> Fiş Silinemedi") << e.Mesaj();
        hatalariGoster();
        return false;
    } catch (const std::exception &e) {
        t.SessizGeriAl();
        fHatalar << QStringLiteral("-> Fiş Silinemedi") << QString::fromUtf8(e.what());
        hatalariGoster();
        return false;
    }
}

bool TEntegrasyon::FisOku(qint32 kayitID, Currency fisNo)
{
    baglamiDenetle(fBaglam);
    TVeritabani *vt = fBaglam.Veritabani;
    const QString firma = fBaglam.FirmaKodu.trimmed();
    const qint32 yil = fBaglam.Yil;
    TEntegrasyonDefterTipi defter = DefterTipi == edtOtomatik ? firmaDefteri(firma, yil) : DefterTipi;
    const bool muhasebe = defter != edtIsletme;
    const int istenenTur = FisTipi == eftGelir ? 1 : 0;

    TSorgu h(vt, vt->DefaultTransaction());
    h.SetSQL(
        muhasebe
            ? QStringLiteral("SELECT ID, FIS_NO, YEVMIYE_NO, TARIH, FIS_TURU, ACIKLAMA, BELGE_TIPI, "
                             "BELGE_TIPI_ACIKLAMA, ENTEGRE_KODU, OZEL_FIS_KODU, BELGE_NO, BELGE_TARIHI, "
                             "VERGI_TC_NO, SABIT_KIYMET_KODU, ODEME_SEKLI FROM PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND "
                             "FIRMA_KODU=:FIRMA AND ") +
                  (kayitID > 0 ? QStringLiteral("ID=:ID") : QStringLiteral("FIS_NO=:FISNO"))
            : QStringLiteral("SELECT ID, FIS_NO, SIRALI_FIS_NO, TARIH, FIS_TURU, FIS_ACIKLAMASI, 0, NULL, "
                             "ENTEGRE_KODU, OZEL_FIS_KODU, NULL, NULL, NULL, DBS_SABIT_KIYMET_KODU, NULL FROM "
                             "PEL_ISL_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND ") +
                  (kayitID > 0 ? QStringLiteral("ID=:ID") : QStringLiteral("FIS_NO=:FISNO AND FIS_TURU=:TUR")));
    h.ParamByName("YIL").SetValue(yil);
    h.ParamByName("FIRMA").SetValue(firma);
    if (kayitID > 0) {
        h.ParamByName("ID").SetValue(kayitID);
    } else {
        h.ParamByName("FISNO").SetValue(para(fisNo));
        if (!muhasebe)
            h.ParamByName("TUR").SetValue(istenenTur);
    }
    h.ExecQuery();
    if (h.Eof())
        return false;
    const qint32 id = h.Value(0).toInt();
    const Currency no = DegeriParayaCevir(h.Value(1));
    const qint32 sira = h.Value(2).toInt();
    const QDate fisTarihi = tarihOku(h.Value(3));
    const int tur = h.Value(4).toInt();
    const QString aciklama = metin(h.Value(5));
    const int belgeTipi = h.Value(6).toInt();
    const QString belgeAdi = metin(h.Value(7));
    const Currency entegre = DegeriParayaCevir(h.Value(8));
    const int ozel = h.Value(9).toInt();
    const QString belgeNo = metin(h.Value(10));
    const QDate belgeTarihi = tarihOku(h.Value(11));
    const QString vergiNo = metin(h.Value(12));
    const QString sabitKiymet = metin(h.Value(13));
    const QString odemeSekli = metin(h.Value(14));
    h.Close();

    TEntegrasyonFisMaddeleri satirlar;
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(muhasebe
                 ? "SELECT HESAP_KODU, ACIKLAMA, BELGE_NO, BELGE_TARIHI, VERGI_TC_NO, BORC, ALACAK, MIKTAR, "
                   "DOVIZ_MIKTAR, DOVIZ_KODU, URUN_KODU, GCB_TESCIL_NO, GGB_TESCIL_NO, BELGE_ACIKLAMA, DOVIZ_KURU, "
                   "VADE_TARIHI, KONTROL_NO, ISLEM_ID, HESAP_ERISIM_NO FROM PEL_MUH_FIS WHERE "
                   "YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO ORDER BY ID"
                 : "SELECT HESAP_KODU, ACIKLAMA, EVRAK_NO, BELGE_TARIHI, VERGI_TC_NO, TUTAR, KDV, STOPAJ, KREDILI, "
                   "MIKTAR FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO AND "
                   "FIS_TURU=:TUR ORDER BY ID");
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firma);
    s.ParamByName("FISNO").SetValue(para(no));
    if (!muhasebe)
        s.ParamByName("TUR").SetValue(tur == 1 ? 1 : 0);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TEntegrasyonFisMaddesi &m = satirlar.Add();
        m.HesapKodu = metin(s.Value(0));
        m.Aciklama = metin(s.Value(1));
        m.EvrakNo = metin(s.Value(2));
        m.Tarih = tarihOku(s.Value(3));
        m.VergiNo = metin(s.Value(4));
        if (muhasebe) {
            m.Borc = DegeriParayaCevir(s.Value(5));
            m.Alacak = DegeriParayaCevir(s.Value(6));
            m.Miktar = s.Value(7).toDouble();
            m.DovizMiktar = s.Value(8).toDouble();
            m.DovizKodu = metin(s.Value(9));
            m.UrunKodu = metin(s.Value(10));
            m.GcbTescilNo = metin(s.Value(11));
            m.GgbTescilNo = metin(s.Value(12));
            // the columns no screen edits ride along, so a voucher read and saved again keeps them
            m.BelgeAciklama = metin(s.Value(13));
            m.DovizKuru = s.Value(14).toDouble();
            m.VadeTarihi = tarihOku(s.Value(15));
            m.KontrolNo = DegeriParayaCevir(s.Value(16));
            m.IslemID = s.Value(17).toInt();
            m.HesapErisimNo = s.Value(18).toInt();
        } else {
            m.Net = DegeriParayaCevir(s.Value(5));
            m.KDV = DegeriParayaCevir(s.Value(6));
            m.Stopaj = DegeriParayaCevir(s.Value(7));
            m.Kredili = DegeriParayaCevir(s.Value(8));
            m.Miktar = DegeriParayaCevir(s.Value(9)).Ondalik();
        }
    }
    s.Close();

    // Everything read: only now does the object change.
    const TEntegrasyonKaynagi kaynak = Kaynak;
    const bool uyari = HataUyarisi;
    const int bolme = BolmeAyari;
    const auto ilerleme = Ilerleme;
    Yeni();
    Kaynak = kaynak;
    HataUyarisi = uyari;
    BolmeAyari = bolme;
    Ilerleme = ilerleme;
    DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
    FisTipi = muhasebe ? TEntegrasyonFisTipi(int(eftMahsup) + qBound(0, tur, 4)) : tur == 1 ? eftGelir : eftGider;
    KayitID = id;
    fFisNo = no;
    fYevmiyeNo = sira;
    EntegreNo = entegre;
    OzelFisKodu = qint16(ozel);
    FisTarihi = fisTarihi;
    FisAciklamasi = aciklama;
    fBelgeTuruDegeri = qint16(belgeTipi);
    BelgeAdi = belgeAdi;
    BelgeNo = belgeNo;
    BelgeTarihi = belgeTarihi;
    TCVergiNo = vergiNo;
    SabitKiymetKodu = sabitKiymet;
    fOdemeSekli = odemeSekli;
    FisMaddeleri = satirlar;
    return true;
}

// ---- Free functions ----

const QStringList &FisTablolari()
{
    static const QStringList tablolar = {QStringLiteral("PEL_MUH_FIS_LISTESI"), QStringLiteral("PEL_MUH_FIS"),
                                         QStringLiteral("PEL_ISL_FIS_LISTESI"), QStringLiteral("PEL_ISL_FIS")};
    return tablolar;
}

Currency BuroEntegreNumarasiAl(TVeritabani *veritabani, const QString &firmaKodu, qint32 yil)
{
    const Currency yok = Currency::Tamsayi(-1);
    const QString firma = firmaKodu.trimmed();
    const qint32 y = yil;
    if (!veritabani || firma.isEmpty() || y < 1)
        return yok;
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
    const Currency n = DegeriParayaCevir(v);
    if (n < Currency())
        return yok;
    return n + Currency::Tamsayi(qint64(y - 1000) * 10000000000LL);
}

Currency BuroEntegreNumarasiAl(const TCalismaBaglami &baglam)
{
    return BuroEntegreNumarasiAl(baglam.Veritabani, baglam.FirmaKodu, baglam.Yil);
}

bool EntegrasyonFisiniSil(const TCalismaBaglami &baglam, qint16 ozelFisKodu, TEntegrasyonFisTipi fisTipi,
                          TEntegrasyonDefterTipi defterTipi, Currency entegreNo)
{
    TEntegrasyon e(baglam);
    e.OzelFisKodu = ozelFisKodu;
    e.FisTipi = fisTipi;
    e.DefterTipi = defterTipi;
    e.EntegreNo = entegreNo;
    return e.FisSil();
}

namespace {

bool numarasiylaSil(const TCalismaBaglami &baglam, bool muhasebe, int tur, Currency fisNo)
{
    if (!baglamEksigi(baglam).isEmpty())
        return false;
    TVeritabani *vt = baglam.Veritabani;
    const QString firma = baglam.FirmaKodu.trimmed();
    const qint32 y = baglam.Yil;
    TSorguOnbellegi onbellek;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        numarayaGoreSil(onbellek, vt, t, muhasebe, firma, y, tur, fisNo);
        t.Commit();
        TFisBildirici::Nesne().Bildir(muhasebe ? edtMuhasebe : edtIsletme, firma, y);
        return true;
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        return false;
    }
}

} // namespace

bool MuhasebeFisiniNumarasiylaSil(const TCalismaBaglami &baglam, Currency fisNo)
{
    return numarasiylaSil(baglam, true, 0, fisNo);
}

bool IsletmeFisiniNumarasiylaSil(const TCalismaBaglami &baglam, int fisTuru, Currency fisNo)
{
    return numarasiylaSil(baglam, false, fisTuru == 1 ? 1 : 0, fisNo);
}

void OzelKodluMuhasebeFisleriniSil(const TCalismaBaglami &baglam, qint16 ozelFisKodu, const QDate &bas,
                                   const QDate &son)
{
    baglamiDenetle(baglam);
    TVeritabani *vt = baglam.Veritabani;
    const QString firmaKodu = baglam.FirmaKodu.trimmed();
    const qint32 yil = baglam.Yil;
    // All of the batch goes, or none of it.
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        // the lines first, then their headers
        for (const char *sql : {"DELETE FROM PEL_MUH_FIS F WHERE F.YIL=:YIL AND F.FIRMA_KODU=:FIRMA AND EXISTS (SELECT "
                                "1 FROM PEL_MUH_FIS_LISTESI L WHERE L.YIL=F.YIL AND L.FIRMA_KODU=F.FIRMA_KODU AND "
                                "L.FIS_NO=F.FIS_NO AND L.OZEL_FIS_KODU=:OZEL AND L.TARIH>=:BAS AND L.TARIH<=:SON)",
                                "DELETE FROM PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND "
                                "OZEL_FIS_KODU=:OZEL AND TARIH>=:BAS AND TARIH<=:SON"}) {
            TSorgu s(vt, &t);
            s.SetSQL(QString::fromUtf8(sql));
            s.ParamByName("YIL").SetValue(yil);
            s.ParamByName("FIRMA").SetValue(firmaKodu);
            s.ParamByName("OZEL").SetValue(int(ozelFisKodu));
            s.ParamByName("BAS").SetValue(bas);
            s.ParamByName("SON").SetValue(son);
            s.ExecQuery();
        }
        t.Commit();
        TFisBildirici::Nesne().Bildir(edtMuhasebe, firmaKodu, yil);
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

void IsletmeFisHesapKodunuDegistir(const TCalismaBaglami &baglam, const QString &eskiKod, const QString &yeniKod)
{
    baglamiDenetle(baglam);
    TVeritabani *vt = baglam.Veritabani;
    const QString firmaKodu = baglam.FirmaKodu.trimmed();
    const qint32 yil = baglam.Yil;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("UPDATE PEL_ISL_FIS SET HESAP_KODU = :YENI WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL "
                                "AND HESAP_KODU = :ESKI"));
        s.ParamByName("YENI").SetValue(yeniKod);
        s.ParamByName("FIRMA").SetValue(firmaKodu);
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("ESKI").SetValue(eskiKod);
        s.ExecQuery();
        t.Commit();
        TFisBildirici::Nesne().Bildir(edtIsletme, firmaKodu, yil);
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

void IsletmeFisBelgeTurunuDegistir(TVeritabani *vt, const QString &firmaKodu, qint32 yil, int fisTuru, Currency fisNo,
                                   int belgeTuru)
{
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("UPDATE PEL_ISL_FIS SET BELGE_TURU = :BELGE_TURU WHERE FIRMA_KODU = :FIRMA AND "
                                "YIL = :YIL AND FIS_NO = :FIS_NO AND FIS_TURU = :FIS_TURU"));
        s.ParamByName("BELGE_TURU").SetValue(belgeTuru);
        s.ParamByName("FIRMA").SetValue(firmaKodu);
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("FIS_NO").SetValue(QVariant::fromValue(fisNo));
        s.ParamByName("FIS_TURU").SetValue(fisTuru);
        s.ExecQuery();
        t.Commit();
        TFisBildirici::Nesne().Bildir(edtIsletme, firmaKodu, yil);
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

int IsletmeFisDbsKimliginiDegistir(const TCalismaBaglami &baglam, int fisTuru, const QList<Currency> &fisNolari,
                                   const QString &dbsId)
{
    int bulunan = 0;
    baglamiDenetle(baglam);
    TVeritabani *vt = baglam.Veritabani;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        for (const Currency &no : fisNolari) {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("UPDATE PEL_ISL_FIS_LISTESI SET DBS_ID = :DBS_ID WHERE FIRMA_KODU = :FIRMA AND "
                                    "YIL = :YIL AND FIS_TURU = :FIS_TURU AND FIS_NO = :FIS_NO"));
            s.ParamByName("DBS_ID").SetValue(dbsId.isEmpty() ? QVariant() : QVariant(dbsId));
            s.ParamByName("FIRMA").SetValue(baglam.FirmaKodu.trimmed());
            s.ParamByName("YIL").SetValue(baglam.Yil);
            s.ParamByName("FIS_TURU").SetValue(fisTuru);
            s.ParamByName("FIS_NO").SetValue(QVariant::fromValue(no));
            s.ExecQuery();
            bulunan += s.RowsAffected() > 0;
        }
        t.Commit();
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
    return bulunan;
}

int FisSatirlarininHesabiniDegistir(TVeritabani &vt, TTransaction &t, TEntegrasyonDefterTipi defter,
                                    const QString &firmaKodu, qint32 yil, const QString &eskiKod,
                                    const QString &yeniKod, const QDate &bas, const QDate &son, bool kasaHesabi)
{
    const bool muhasebe = defter != edtIsletme;
    const bool aralik = bas.isValid() && son.isValid();
    const auto calistir = [&](const QString &sql) {
        TSorgu s(&vt, &t);
        s.SetSQL(sql);
        s.ParamByName("YENI").SetValue(yeniKod);
        s.ParamByName("FIRMA").SetValue(firmaKodu);
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("ESKI").SetValue(eskiKod);
        if (aralik) {
            s.ParamByName("BAS").SetValue(bas);
            s.ParamByName("SON").SetValue(son);
        }
        s.ExecQuery();
        return s.RowsAffected();
    };
    const QString kosul = aralik ? QStringLiteral(" AND TARIH >= :BAS AND TARIH <= :SON") : QString();
    const int degisen =
        calistir(QStringLiteral("UPDATE %1 SET HESAP_KODU = :YENI WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL AND "
                                "HESAP_KODU = :ESKI")
                     .arg(QLatin1String(muhasebe ? "PEL_MUH_FIS" : "PEL_ISL_FIS")) +
                 kosul);
    if (muhasebe && kasaHesabi)
        calistir(QStringLiteral("UPDATE PEL_MUH_FIS_LISTESI SET KASA_KODU = :YENI WHERE FIRMA_KODU = :FIRMA AND "
                                "YIL = :YIL AND KASA_KODU = :ESKI") +
                 kosul);
    return degisen;
}

int YilOncesiTarihliFisleriSil(TVeritabani &vt, TTransaction &t, int yil)
{
    int silinen = 0;
    for (const char *tablo : {"PEL_MUH_FIS", "PEL_MUH_FIS_LISTESI", "PEL_ISL_FIS", "PEL_ISL_FIS_LISTESI"}) {
        TSorgu s(&vt, &t);
        s.SetSQL(QStringLiteral("DELETE FROM %1 WHERE YIL = :YIL AND TARIH < :BAS").arg(QString::fromLatin1(tablo)));
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("BAS").SetValue(QDate(yil, 1, 1));
        s.ExecQuery();
        silinen += s.RowsAffected();
    }
    return silinen;
}

int IsletmeStopajlariniOnar(const TCalismaBaglami &baglam, bool muhasebeciMusterileri)
{
    baglamiDenetle(baglam);
    TVeritabani *vt = baglam.Veritabani;
    const QString firmaKodu = baglam.FirmaKodu.trimmed();
    const qint32 yil = baglam.Yil;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        // The withholding record is looked for in the same firm too: integration numbers are counted per firm.
        // A line already at 0 without a record to take from has nothing to change and is not counted.
        // An accountant's receipts are his clients' records: another accountant's numbers may coincide, so only
        // the clients naming this firm count.
        const QString firmaKosulu =
            muhasebeciMusterileri
                ? QStringLiteral("M.FIRMA_KODU IN (SELECT B.FIRMA_KODU FROM PEL_FIRMA_BILGILERI B WHERE B.YIL=F.YIL "
                                 "AND TRIM(B.MUHASEBECI_FIRMA_KODU)=F.FIRMA_KODU)")
                : QStringLiteral("M.FIRMA_KODU=F.FIRMA_KODU");
        const QString kayit = "FROM PEL_MUHTASAR M WHERE M.YIL=F.YIL AND " + firmaKosulu +
                              " AND M.ALAN_NO=1513 AND M.ENTEGRE_2=F.ENTEGRE_KODU";
        TSorgu u(vt, &t);
        u.SetSQL("UPDATE PEL_ISL_FIS F SET F.STOPAJ=COALESCE((SELECT FIRST 1 M.STOPAJ " + kayit +
                 " ORDER BY M.ID), 0) WHERE F.YIL=:YIL AND F.FIRMA_KODU=:FIRMA AND F.FIS_TURU=1 AND F.ENTEGRE_KODU>0 AND "
                 "COALESCE(F.STOPAJ,0)=0 AND (F.STOPAJ IS NULL OR EXISTS (SELECT 1 " +
                 kayit + " AND COALESCE(M.STOPAJ,0)<>0))");
        u.ParamByName("YIL").SetValue(yil);
        u.ParamByName("FIRMA").SetValue(firmaKodu);
        u.ExecQuery();
        const int degisen = u.RowsAffected();
        // the headers' withholding totals follow their lines
        TSorgu b(vt, &t);
        b.SetSQL("UPDATE PEL_ISL_FIS_LISTESI L SET L.STOPAJ=(SELECT COALESCE(SUM(F.STOPAJ),0) FROM PEL_ISL_FIS F "
                 "WHERE F.YIL=L.YIL AND F.FIRMA_KODU=L.FIRMA_KODU AND F.FIS_TURU=L.FIS_TURU AND F.FIS_NO=L.FIS_NO) "
                 "WHERE L.YIL=:YIL AND L.FIRMA_KODU=:FIRMA AND L.FIS_TURU=1 AND L.ENTEGRE_KODU>0");
        b.ParamByName("YIL").SetValue(yil);
        b.ParamByName("FIRMA").SetValue(firmaKodu);
        b.ExecQuery();
        t.Commit();
        TFisBildirici::Nesne().Bildir(edtIsletme, firmaKodu, yil);
        return degisen;
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

void FisSiraNumaralariniYaz(TVeritabani &vt, TTransaction &t, TEntegrasyonDefterTipi defter, const QString &firmaKodu,
                            qint32 yil, int fisTuru, const QList<TFisSiraNumarasi> &numaralar)
{
    const bool muhasebe = defter != edtIsletme;
    const QString kosul = QStringLiteral(" WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND TARIH=:TARIH AND FIS_NO=:FISNO") +
                          (muhasebe ? QString() : QStringLiteral(" AND FIS_TURU=:TUR"));
    const QStringList sorgular =
        muhasebe ? QStringList{QStringLiteral("UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=:YENI_NO") + kosul,
                               QStringLiteral("UPDATE PEL_MUH_FIS SET YEVMIYE_NO=:YENI_NO") + kosul}
                 : QStringList{QStringLiteral("UPDATE PEL_ISL_FIS_LISTESI SET SIRALI_FIS_NO=:YENI_NO") + kosul,
                               QStringLiteral("UPDATE PEL_ISL_FIS SET SIRALI_FIS_NO=:YENI_NO") + kosul};
    for (const QString &sql : sorgular) {
        TSorgu s(&vt, &t);
        s.SetSQL(sql);
        for (const TFisSiraNumarasi &n : numaralar) {
            s.ParamByName("YENI_NO").SetValue(n.SiraNo);
            s.ParamByName("FIRMA").SetValue(firmaKodu);
            s.ParamByName("YIL").SetValue(yil);
            s.ParamByName("TARIH").SetValue(n.Tarih);
            s.ParamByName("FISNO").SetValue(para(n.FisNo));
            if (!muhasebe)
                s.ParamByName("TUR").SetValue(fisTuru);
            s.ExecQuery();
            s.Close();
        }
    }
}

bool MuhasebeYevmiyeNumaralariniDuzelt(const TCalismaBaglami &baglam, qint32 ilkNo, int *degisen, QString *hata)
{
    if (ilkNo < 1)
        ilkNo = 1;
    if (degisen)
        *degisen = 0;
    const auto reddet = [hata](const QString &m) {
        if (hata)
            *hata = m;
        return false;
    };
    if (const QStringList eksik = baglamEksigi(baglam); !eksik.isEmpty())
        return reddet(eksik.join(u'\n'));
    TVeritabani *vt = baglam.Veritabani;
    const QString firmaKodu = baglam.FirmaKodu.trimmed();
    const qint32 yil = baglam.Yil;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu c(vt, &t);
        c.SetSQL("SELECT FIRST 1 FIS_NO FROM PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA GROUP BY FIS_NO "
                 "HAVING COUNT(*)>1");
        c.ParamByName("YIL").SetValue(yil);
        c.ParamByName("FIRMA").SetValue(firmaKodu);
        c.ExecQuery();
        if (!c.Eof()) {
            const Currency fisNo = DegeriParayaCevir(c.Value(0));
            c.Close();
            t.SessizGeriAl();
            return reddet(QStringLiteral("%1 numaralı birden fazla fiş olduğu için yevmiye numaraları düzeltilemez. "
                                         "Önce bu fişleri düzeltiniz.")
                              .arg(fisNo.Ham() / Currency::Olcek));
        }
        c.Close();

        struct TFis
        {
            qint32 ID;
            Currency FisNo;
            qint32 YevmiyeNo;
            QDate Tarih;
        };
        QList<TFis> fisler;
        TSorgu s(vt, &t);
        s.SetSQL("SELECT ID, FIS_NO, YEVMIYE_NO, TARIH FROM PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA "
                 "ORDER BY TARIH, YEVMIYE_NO, FIS_NO, ID");
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("FIRMA").SetValue(firmaKodu);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            fisler << TFis{s.Value(0).toInt(), DegeriParayaCevir(s.Value(1)), s.Value(2).toInt(), tarihOku(s.Value(3))};
        s.Close();

        qsizetype ilk = 0;
        while (ilk < fisler.size() && fisler.at(ilk).YevmiyeNo == ilkNo + ilk)
            ++ilk;
        if (ilk == fisler.size()) {
            t.Commit();
            return true;
        }
        // an undated voucher sorts first: every voucher whose number changes is held against the lock
        const QDate kilit = DonemKilitTarihi(firmaKodu, yil);
        for (qsizetype i = ilk; kilit.isValid() && i < fisler.size(); ++i) {
            const TFis &f = fisler.at(i);
            if (f.YevmiyeNo != ilkNo + qint32(i) && f.Tarih.isValid() && f.Tarih <= kilit) {
                t.SessizGeriAl();
                return reddet(DonemKilidiMesaji(kilit));
            }
        }

        TSorgu b(vt, &t);
        b.SetSQL("UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=:NO WHERE ID=:ID");
        TSorgu m(vt, &t);
        m.SetSQL("UPDATE PEL_MUH_FIS SET YEVMIYE_NO=:NO WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO");
        int sayi = 0;
        for (qsizetype i = ilk; i < fisler.size(); ++i) {
            const TFis &f = fisler.at(i);
            const qint32 no = ilkNo + qint32(i);
            if (f.YevmiyeNo == no)
                continue;
            b.ParamByName("NO").SetValue(no);
            b.ParamByName("ID").SetValue(f.ID);
            b.ExecQuery();
            m.ParamByName("NO").SetValue(no);
            m.ParamByName("YIL").SetValue(yil);
            m.ParamByName("FIRMA").SetValue(firmaKodu);
            m.ParamByName("FISNO").SetValue(para(f.FisNo));
            m.ExecQuery();
            ++sayi;
        }
        t.Commit();
        TFisBildirici::Nesne().Bildir(edtMuhasebe, firmaKodu, yil);
        if (degisen)
            *degisen = sayi;
        return true;
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        return reddet(e.Mesaj());
    }
}

int FisDosyaNumaralariniGuncelle(TVeritabani &vt, TTransaction &t, const QString &firmaKodu, qint32 yil,
                                 const QString &eskiNo, const QString &yeniNo)
{
    int degisen = 0;
    for (const char *sutun : {"GCB_TESCIL_NO", "GGB_TESCIL_NO"}) {
        TSorgu s(&vt, &t);
        s.SetSQL(QStringLiteral("UPDATE PEL_MUH_FIS SET %1 = :YENI WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL AND "
                                "TRIM(%1) = :ESKI")
                     .arg(QLatin1String(sutun)));
        s.ParamByName("YENI").SetValue(yeniNo);
        s.ParamByName("FIRMA").SetValue(firmaKodu);
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("ESKI").SetValue(eskiNo);
        s.ExecQuery();
        degisen += s.RowsAffected();
    }
    return degisen;
}

#include "records/kayitlar/Demirbaslar.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "records/kayitlar/VergiTakip.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/CalismaBaglami.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"

#include <QByteArray>
#include <QHash>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void sinirDisi()
{
    throw std::out_of_range("Sınırlar dışında bir indeks kullanılamaz.");
}

[[noreturn]] void negatifIndeks()
{
    throw std::out_of_range("Indeks 0'dan küçük olamaz.");
}

template <class T> T *oku(const std::vector<std::unique_ptr<T>> &liste, int Index)
{
    if (Index < 0 || Index >= int(liste.size()))
        sinirDisi();
    return liste[size_t(Index)].get();
}

template <class T, class... A> T *duzenle(std::vector<std::unique_ptr<T>> &liste, int Index, A... a)
{
    if (Index < 0)
        negatifIndeks();
    while (int(liste.size()) <= Index)
        liste.push_back(std::make_unique<T>(a...));
    return liste[size_t(Index)].get();
}

template <class T> void sil(std::vector<std::unique_ptr<T>> &liste, int Index)
{
    if (Index < 0 || Index >= int(liste.size()))
        sinirDisi();
    liste.erase(liste.begin() + Index);
}

// A statement's columns by name, looked up once per statement rather than once per row and column.
class TAlanlar
{
public:
    explicit TAlanlar(const TSorgu &s) : fSorgu(s)
    {
        for (int i = 0; i < s.FieldCount(); ++i)
            fIndeks.insert(s.Alan(i).Ad.trimmed().toUpper().toLatin1(), i);
    }
    QVariant operator()(const char *alan) const
    {
        const auto it = fIndeks.constFind(QByteArray(alan));
        if (it == fIndeks.constEnd())
            throw TVeritabaniHatasi(QStringLiteral("%1 isimli alan bulunamadı.").arg(QString::fromLatin1(alan)));
        return fSorgu.Value(*it);
    }

private:
    const TSorgu &fSorgu;
    QHash<QByteArray, int> fIndeks;
};

QString metin(const TAlanlar &r, const char *alan)
{
    const QVariant v = r(alan);
    return v.isNull() ? QString() : v.toString().trimmed();
}

Currency tutar(const TAlanlar &r, const char *alan)
{
    return DegeriParayaCevir(r(alan));
}

double oran(const TAlanlar &r, const char *alan)
{
    const QVariant v = r(alan);
    return v.isNull() ? 0.0 : v.toDouble();
}

void donemOku(const TAlanlar &r, TDemirbasDonemBilgisi &p, qint32 calisilanYil)
{
    p.ID = r("ID").toInt();
    p.Tarih = VariantTariheCevir(r("TARIH"));
    p.EnvanterDegeri = tutar(r, "ENVANTER_DEGERI");
    p.BirikmisAmortisman = tutar(r, "BIRIKMIS_AMORTISMAN");
    p.DBasYDArtisi = tutar(r, "D_BAS_Y_DEGER_ARTIS_FONU");
    p.BAYDARtisi = tutar(r, "B_A_Y_DEGER_ARTIS_FONU");
    p.DonemAmortismani = tutar(r, "DONEM_AMORTISMANI");
    p.DonemDBasYDArtisi = tutar(r, "DONEM_D_BAS_Y_DEG_ARTISI");
    p.DonemBAYDArtisi = tutar(r, "DONEM_B_A_Y_DEGER_ARTISI");
    p.DonemDBasEnfArtisi = tutar(r, "DONEM_D_BAS_ENF_ARTISI");
    p.DonemBAEnfArtisi = tutar(r, "DONEM_B_A_ENF_ARTISI");
    p.YeniDemirbasDegeri = tutar(r, "YENI_DEMIRBAS_DEGERI");
    p.YeniBirikmisAmortisman = tutar(r, "YENI_B_AMORTISMAN_TUTARI");
    p.YeniDBasYDArtisi = tutar(r, "YENI_D_BAS_Y_DEGER_FONU");
    p.YeniBAYDArtisi = tutar(r, "YENI_B_A_Y_DEGERLEME_FONU");
    p.YeniYenidenDegerlemeFonu = tutar(r, "YENI_Y_DEGERLEME_ARTISI");
    p.YeniDBasEnfArtisi = tutar(r, "YENI_D_BAS_ENF_ARTIS_FONU");
    p.YeniBAEnfArtisi = tutar(r, "YENI_B_A_ENF_ARTIS_FONU");
    p.OCA_MAR_Amortisman = tutar(r, "BA_OCAK_MART");
    p.NIS_HAZ_Amortisman = tutar(r, "BA_NISAN_HAZIRAN");
    p.TEM_EYL_Amortisman = tutar(r, "BA_TEMMUZ_EYLUL");
    p.EKI_ARA_Amortisman = tutar(r, "BA_EKIM_ARALIK");
    p.OCA_MAR_Entegre = tutar(r, "BA_ENTEGRE_OCAK_MART");
    p.NIS_HAZ_Entegre = tutar(r, "BA_ENTEGRE_NISAN_HAZIRAN");
    p.TEM_EYL_Entegre = tutar(r, "BA_ENTEGRE_TEMMUZ_EYLUL");
    p.EKI_ARA_Entegre = tutar(r, "BA_ENTEGRE_EKIM_ARALIK");
    p.EntegreKodu = tutar(r, "ENTEGRE_KODU");
    p.OzelKod = tutar(r, "OZEL_KOD");
    // A record of the old-lira years read for a later year; the codes and the quarters stay as stored.
    if (calisilanYil > 2004 && p.Tarih.isValid() && p.Tarih.year() <= 2004) {
        for (Currency *a : {&p.EnvanterDegeri, &p.BirikmisAmortisman, &p.DBasYDArtisi, &p.BAYDARtisi,
                            &p.DonemAmortismani, &p.DonemDBasYDArtisi, &p.DonemBAYDArtisi, &p.DonemDBasEnfArtisi,
                            &p.DonemBAEnfArtisi, &p.YeniDemirbasDegeri, &p.YeniBirikmisAmortisman,
                            &p.YeniDBasYDArtisi, &p.YeniBAYDArtisi, &p.YeniYenidenDegerlemeFonu,
                            &p.YeniDBasEnfArtisi, &p.YeniBAEnfArtisi})
            *a = EskiTLdenYeniTLye(*a);
    }
    p.YenidenDegerlemeFonu = p.DBasYDArtisi - p.BAYDARtisi;
    p.DonemYDFonu = p.DonemDBasYDArtisi - p.DonemBAYDArtisi;
    p.DonemEnfYDArtisi = p.DonemDBasEnfArtisi - p.DonemBAEnfArtisi;
}

} // namespace

Currency TDemirbasDonemBilgisi::Ceyrek(int q) const
{
    switch (q) {
    case 1:
        return OCA_MAR_Amortisman;
    case 2:
        return NIS_HAZ_Amortisman;
    case 3:
        return TEM_EYL_Amortisman;
    case 4:
        return EKI_ARA_Amortisman;
    default:
        return Currency();
    }
}

Currency TDemirbasDonemBilgisi::CeyrekEntegre(int q) const
{
    switch (q) {
    case 1:
        return OCA_MAR_Entegre;
    case 2:
        return NIS_HAZ_Entegre;
    case 3:
        return TEM_EYL_Entegre;
    case 4:
        return EKI_ARA_Entegre;
    default:
        return Currency();
    }
}

void TDemirbasBilgisi::Clear()
{
    DonemListesi.clear();
    DemirbasOzeti = TDemirbasOzeti();
}

TDemirbasDonemBilgisi *TDemirbasBilgisi::DonemEkle()
{
    DonemListesi.push_back(std::make_unique<TDemirbasDonemBilgisi>());
    return DonemListesi.back().get();
}

TDemirbasDonemBilgisi *TDemirbasBilgisi::DonemDuzenle(int Index)
{
    return duzenle(DonemListesi, Index);
}

TDemirbasDonemBilgisi *TDemirbasBilgisi::DonemBul(const QDate &Tarih) const
{
    for (const auto &d : DonemListesi)
        if (d->Tarih == Tarih)
            return d.get();
    return nullptr;
}

void TDemirbasBilgisi::DonemSil(int Index)
{
    sil(DonemListesi, Index);
}

TDemirbasDonemBilgisi *TDemirbasBilgisi::Donemler(int Index) const
{
    return oku(DonemListesi, Index);
}

void TDemirbasBilgisi::SetDonemler(int Index, std::unique_ptr<TDemirbasDonemBilgisi> Donem)
{
    duzenle(DonemListesi, Index);
    DonemListesi[size_t(Index)] = std::move(Donem);
}

TDemirbasBilgisi *TDemirbaslar::DemirbasEkle()
{
    DemirbasListesi.push_back(std::make_unique<TDemirbasBilgisi>(this));
    return DemirbasListesi.back().get();
}

TDemirbasBilgisi *TDemirbaslar::DemirbasDuzenle(int Index)
{
    return duzenle(DemirbasListesi, Index, this);
}

TDemirbasBilgisi *TDemirbaslar::DemirbasBul(const QString &DemirbasKodu) const
{
    for (const auto &d : DemirbasListesi)
        if (d->DemirbasKodu == DemirbasKodu)
            return d.get();
    return nullptr;
}

void TDemirbaslar::DemirbasSil(int Index)
{
    sil(DemirbasListesi, Index);
}

TDemirbasBilgisi *TDemirbaslar::Demirbas(int Index) const
{
    return oku(DemirbasListesi, Index);
}

void TDemirbaslar::SetDemirbas(int Index, std::unique_ptr<TDemirbasBilgisi> Demirbas)
{
    duzenle(DemirbasListesi, Index, this);
    if (Demirbas)
        Demirbas->Owner = this;
    DemirbasListesi[size_t(Index)] = std::move(Demirbas);
}

void TDemirbaslar::Oku(const TCalismaBaglami &Baglam, const QString &IstenenDemirbasKodu)
{
    FirmaKodu = Baglam.FirmaKodu.trimmed();
    CalisilanYil = Baglam.Yil;
    Veritabani = Baglam.Veritabani;
    Oku(IstenenDemirbasKodu);
}

void TDemirbaslar::Oku(const QString &IstenenDemirbasKodu)
{
    if (FirmaKodu.isEmpty())
        throw std::invalid_argument("Demirbas kayıtlarına ulasmak için Firma Kodu gerekli");
    if (CalisilanYil == 0)
        throw std::invalid_argument("Demirbas kayıtlarına ulasmak için Çalışılan Yılın tanımlanması gerekli");
    Clear();
    TVeritabani *vt = Veritabani ? Veritabani : BagliVeritabani();
    const QString istenen = IstenenDemirbasKodu.trimmed();

    TTransaction t(vt, KisaOkumaParametreleri());
    TSorgu r(vt, &t);
    r.SetSQL(u"SELECT S.*, G.SABIT_KIYMET_GRUP_ADI AS GRUP_ADI FROM PEL_SABIT_KIYMET S "
             "LEFT JOIN PEL_SABIT_KIYMET_GRUPLARI G ON G.SABIT_KIYMET_GRUP_KODU = S.DEMIRBAS_GRUBU "
             "AND G.YIL = :YIL AND G.FIRMA_KODU = :FIRMAKODU "
             "WHERE S.FIRMA_KODU = :FIRMAKODU"_s +
             (istenen.isEmpty() ? QString() : u" AND S.DEMIRBAS_KODU = :KOD"_s) + u" ORDER BY S.ID"_s);
    r.ParamByName(u"YIL"_s).SetValue(CalisilanYil);
    r.ParamByName(u"FIRMAKODU"_s).SetValue(FirmaKodu);
    if (!istenen.isEmpty())
        r.ParamByName(u"KOD"_s).SetValue(istenen);
    QHash<QString, TDemirbasBilgisi *> kodlar;
    r.ExecQuery();
    const TAlanlar ra(r);
    for (; !r.Eof(); r.Next()) {
        const QString kod = metin(ra, "DEMIRBAS_KODU");
        const QDate alis = VariantTariheCevir(ra("ALIS_TARIHI"));
        const int A = alis.isValid() ? alis.year() : 0;
        if (A > CalisilanYil)
            continue;
        TDemirbasBilgisi &d = *DemirbasEkle();
        kodlar.insert(kod, &d);
        d.DemirbasKodu = kod;
        d.SubeKodu = metin(ra, "SUBE_KODU");
        d.GrupKodu = metin(ra, "DEMIRBAS_GRUBU");
        d.GrupAdi = metin(ra, "GRUP_ADI"); // a group not defined for the year leaves it empty
        d.AmortismanYontemi = DegeriTamsayiyaCevir(ra("AMORTISMAN_YONTEMI"));
        d.Yontem = d.AmortismanYontemi != 0 ? ayHizlandirilmis : ayNormal;
        d.DemirbasAdi = metin(ra, "DEMIRBAS_ADI_CINSI");
        d.AlisTarihi = alis;
        d.AmortismanSuresi = DegeriTamsayiyaCevir(ra("AMORTISMAN_FAYDALI_OMUR"));
        d.AmortismanOrani1 = oran(ra, "AMORTISMAN_ORANI");
        d.AmortismanOrani2 = oran(ra, "AMORTISMAN_ORANI_2");
        d.CikisTarihi = VariantTariheCevir(ra("SATIS_HURDA_TARIHI"));
        d.SatisTarihi = d.CikisTarihi;
        d.BirikmisAmortismanHesapKodu = metin(ra, "B_AMORTISMAN_HESAP_KODU");
        d.AmordismanGideriHesapKodu = metin(ra, "AMORTISMAN_GID_HESAP_KODU");
        d.KKEdilmeyenKisim = oran(ra, "K_K_EDILMEYEN_KISIM");
        // An asset of the old-lira years worked on in the new lira.
        const bool cevir = CalisilanYil >= 2005 && A <= 2004;
        const auto tl = [cevir](Currency a) { return cevir ? EskiTLdenYeniTLye(a) : a; };
        d.AlisTutari = tl(tutar(ra, "ALIS_TUTARI_NET"));
        d.AlisKDV = tl(tutar(ra, "KDV"));
        d.SatisTutari = tl(tutar(ra, "SATIS_TUTARI_NET"));
        d.CikisTutari = d.SatisTutari;
        d.SatisKDV = tl(tutar(ra, "SATIS_K_D_V"));
        d.SonYil = std::max(A, A + d.AmortismanSuresi - 1);
        d.KistDonem = DegeriMantiksalaCevir(ra("KIST_DONEM_UYGULAMASI"));
        d.SatisTuru = DegeriTamsayiyaCevir(ra("SATIS_TURU"));
        d.Satildi = d.SatisTuru == 1;
        d.HurdayaAyrildi = d.SatisTuru == 2;
        d.AmortismanAyrilmasin = DegeriMantiksalaCevir(ra("AMORTISMAN_AYRILMASIN"));
    }
    r.Close();
    if (DemirbasListesi.empty()) {
        t.Commit();
        return;
    }

    // every record of the firm in one pass, each to its asset in stored order
    TSorgu a(vt, &t);
    a.SetSQL(u"SELECT * FROM PEL_SABIT_KIYMET_AMORTIS WHERE FIRMA_KODU = :FIRMAKODU"_s +
             (istenen.isEmpty() ? QString() : u" AND DEMIRBAS_KODU = :KOD"_s) + u" ORDER BY ID"_s);
    a.ParamByName(u"FIRMAKODU"_s).SetValue(FirmaKodu);
    if (!istenen.isEmpty())
        a.ParamByName(u"KOD"_s).SetValue(istenen);
    a.ExecQuery();
    const TAlanlar aa(a);
    for (; !a.Eof(); a.Next()) {
        TDemirbasBilgisi *d = kodlar.value(metin(aa, "DEMIRBAS_KODU"));
        if (d)
            donemOku(aa, *d->DonemEkle(), CalisilanYil);
    }
    a.Close();
    t.Commit();
}

#include "beyanlar/ebeyan/Araclar_FirmaListesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "firms/firma/FirmaKayitYardimcilari.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace firmalistesi {

namespace {

QDateTime gunBasi(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QDate ayinIlkGunu(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

QDate ayinSonGunu(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// The columns of the field groups, one a line, the three that every pass reads last.
QStringList sutunlar(const TFirmaListesiSecenekleri &s)
{
    const TFirmaListesiAlanSecenekleri &a = s.Alanlar;
    QStringList c;
    if (s.Subeler) {
        c << u"SUBE_KODU"_s << u"SUBE_ADI"_s << u"SUBE"_s;
        if (a.MaliTemelBilgiler)
            c << u"SUBE_VERGI_DAIRESI"_s << u"SUBE_VERGI_DAIRESI_KODU"_s << u"SUBE_VERGI_KIMLIK_NO"_s;
    }
    if (a.KullaniciBilgisi)
        c << u"KULLANICI_KODU"_s << u"KULLANICI_GRUBU"_s;
    if (a.MaliTemelBilgiler)
        c << u"ACILIS_TARIHI"_s << u"KAPANIS_TARIHI"_s << u"VERGI_DAIRESI"_s << u"VERGI_DAIRESI_KODU"_s
          << u"VERGI_KIMLIK_NO"_s << u"KIMLIK_TC_KIMLIK_NO"_s << u"TC_VERGI_NO"_s << u"GIB_ISYERI_KODU"_s
          << u"GIB_SUBE_NO"_s;
    if (a.SGKTemelBilgiler)
        c << u"SSK_ACILIS_TARIHI"_s << u"SSK_KAPANIS_TARIHI"_s;
    if (a.Parolalar)
        c << u"GIB_KULLANICI_ADI"_s << u"GIB_PAROLA"_s << u"GIB_SIFRE"_s << u"EBILDIRGE_KULLANICI_ADI"_s
          << u"EBILDIRGE_KULLANICI_KODU"_s << u"EBILDIRGE_SISTEM_SIFRESI"_s << u"EBILDIRGE_ISYERI_SIFRESI"_s;
    if (a.Mukellefiyetler)
        c << u"BEYANNAME_MUKELLEFIYETLER"_s << u"EDEFTER_TABI"_s << u"KDV_UC_AYLIK"_s << u"KDV2_UC_AYLIK"_s
          << u"MUHTASAR_UC_AYLIK"_s << u"MUHSGK_BASLANGIC_TARIHI"_s;
    if (a.Moduller || a.MaliTemelBilgiler)
        c << u"MODUL_MUHASEBE"_s << u"SIRKET"_s;
    if (a.Moduller)
        c << u"MODUL_PERSONEL"_s << u"MODUL_ISLETME"_s << u"MODUL_BASIT_USUL"_s << u"MODUL_SERBEST_MESLEK"_s
          << u"MODUL_SABIT_KIYMET"_s << u"MODUL_YAZAR_KASA"_s << u"MODUL_OFIS_YONETIMI"_s << u"MODUL_BEYANNAMELER"_s;
    c << u"FIRMA_ADI"_s << u"MUHASEBECI_FIRMA_KODU"_s << u"FIRMA_KODU"_s;
    return c;
}

// The row of the pass, read by column name; each name is looked up in the statement's columns once. The names
// are literals: their text's address finds them again without hashing the text for every value of every row.
class TSatir
{
public:
    explicit TSatir(const TSorgu &q) : fQ(q) {}
    QString metin(const QString &ad) const { return KayitMetni(deger(ad)); }
    QString gizli(const QString &ad) const { return GizliKayitMetni(deger(ad)); }
    QDate tarih(const QString &ad) const { return DegerdenTarih(deger(ad)); }
    bool mantiksal(const QString &ad) const { return DegerdenMantiksal(deger(ad)); }
    qint64 sayi(const QString &ad) const
    {
        const QVariant v = deger(ad);
        return v.isNull() ? 0 : DegerdenInt64(v);
    }

private:
    // A column the statement does not select is the query layer's error, as a missing field would be.
    QVariant deger(const QString &ad) const
    {
        const std::pair<const void *, qsizetype> anahtar{ad.constData(), ad.size()};
        auto it = fSira.constFind(anahtar);
        // a name whose text went and whose address came back with another text is looked up again
        if (it == fSira.cend() || it->first != ad) {
            const int i = fQ.FieldIndex(ad);
            if (i < 0)
                return fQ.FieldByName(ad);
            it = fSira.insert(anahtar, {ad, i});
        }
        return fQ.Value(it->second);
    }

    const TSorgu &fQ;
    mutable QHash<std::pair<const void *, qsizetype>, std::pair<QString, int>> fSira;
};

// The periods of one control date by (back, length): a pass asks for the same few thousands of times.
class TDonemler
{
public:
    explicit TDonemler(const QDateTime &kontrol) : Kontrol(kontrol) {}
    const TMukellefiyetDonemi &al(int geri, int uzunluk)
    {
        const int anahtar = geri * 100 + uzunluk;
        auto it = fDonemler.find(anahtar);
        if (it == fDonemler.end())
            it = fDonemler.insert(anahtar, MukellefiyetDonemiHesapla(geri, uzunluk, Kontrol));
        return *it;
    }
    const QDateTime Kontrol;

private:
    QHash<int, TMukellefiyetDonemi> fDonemler;
};

// The obligation of one kind by rule: subject, due in this control month, period by (back, length), the record
// in business during that period.
void mukellefiyetHesapla(TBazMukellefiyet &m, bool mukellef, bool ayUygun, int geri, int uzunluk, TDonemler &donemler,
                         const TBazListeKaydi &kayit, bool sgk = false)
{
    m.Mukellef = mukellef;
    m.BeyanVar = mukellef && ayUygun;
    m.Donem = {};
    if (!m.BeyanVar)
        return;
    m.Donem = donemler.al(geri, uzunluk);
    m.BeyanVar = kayit.MukellefiyetDonemiUygun(m.Donem, donemler.Kontrol, sgk);
}

bool ceyrekBasi(int ay)
{
    return ay == 1 || ay == 4 || ay == 7 || ay == 10;
}

void ucAylikHesapla(TUcAylikMukellefiyet &m, bool mukellef, bool ucAylik, TDonemler &donemler,
                    const TBazListeKaydi &kayit)
{
    m.UcAylik = ucAylik;
    const int ay = donemler.Kontrol.date().month();
    mukellefiyetHesapla(m, mukellef, !ucAylik || ceyrekBasi(ay), ucAylik ? 3 : 1, ucAylik ? 3 : 1, donemler, kayit);
}

// Both withholding kinds: the same quarter flag and start date; the withholding return is due up to the start of
// the combined return, the combined one after it (strictly).
void muhtasarHesapla(TFirmaMukellefiyetBilgisi &mk, bool mukellef, bool ucAylik, const QDate &muhsgkBaslangic,
                     TDonemler &donemler, const TBazListeKaydi &kayit)
{
    // D later than the start day's first moment
    const QDate d = donemler.Kontrol.date();
    const bool sonrasi = !TarihBosMu(muhsgkBaslangic) &&
                         (d > muhsgkBaslangic || (d == muhsgkBaslangic && donemler.Kontrol.time() > QTime(0, 0)));
    for (TMukellefiyetMuhtasar *m : {&mk.Muhtasar, &mk.MUHSGK}) {
        m->MUHSGK_Baslangic_Tarihi = muhsgkBaslangic;
        ucAylikHesapla(*m, mukellef, ucAylik, donemler, kayit);
    }
    if (mk.Muhtasar.BeyanVar && sonrasi)
        mk.Muhtasar.BeyanVar = false;
    if (mk.MUHSGK.BeyanVar && !sonrasi)
        mk.MUHSGK.BeyanVar = false;
}

void ebildirgeHesapla(TBazMukellefiyet &m, const TBazSgkBilgileri &sgk, TDonemler &donemler,
                      const TBazListeKaydi &kayit)
{
    const bool mukellef = !TarihBosMu(sgk.AcilisTarihi) || !TarihBosMu(sgk.KapanisTarihi);
    mukellefiyetHesapla(m, mukellef, true, 1, 1, donemler, kayit, true);
}

bool subeTarihteAcik(const QDate &acilis, const QDate &kapanis, const QDate &kontrol)
{
    if (TarihBosMu(kontrol))
        return true;
    if (!TarihBosMu(kapanis) && kapanis < ayinIlkGunu(kontrol))
        return false;
    if (!TarihBosMu(acilis) && acilis > ayinSonGunu(kontrol))
        return false;
    return true;
}

} // namespace

TMukellefiyetDonemi MukellefiyetDonemiHesapla(int Geri, int Uzunluk, const QDateTime &KontrolTarihi)
{
    TMukellefiyetDonemi d;
    const QDate bas = ayinIlkGunu(KontrolTarihi.date()).addMonths(-Geri);
    const QDate son = bas.addMonths(Uzunluk - 1);
    d.Baslangic = gunBasi(bas);
    d.Bitis = QDateTime(ayinSonGunu(son), QTime(23, 59, 59, 999));
    return d;
}

bool TBazListeKaydi::MukellefiyetDonemiUygun(const TMukellefiyetDonemi &Donem, const QDateTime &,
                                             bool SGKTarihleri) const
{
    const QDate a = SGKTarihleri ? sgkTarihleri().AcilisTarihi : isTarihleri().AcilisTarihi;
    const QDate k = SGKTarihleri ? sgkTarihleri().KapanisTarihi : isTarihleri().KapanisTarihi;
    // the period starts at a day's first moment and ends at a day's last, so whole days compare alike
    return (TarihBosMu(a) || a <= Donem.Bitis.date()) && (TarihBosMu(k) || k >= Donem.Baslangic.date());
}

TSubeListesiKaydi *TSubeListesi::Add()
{
    fItems.push_back(std::make_unique<TSubeListesiKaydi>());
    return fItems.back().get();
}

TFirmaListesiAlanSecenekleri::TFirmaListesiAlanSecenekleri()
    : MaliTemelBilgiler(true), SGKTemelBilgiler(true), Moduller(true)
{
}

void TFirmaListesiAlanSecenekleri::TumAlanlariEkle()
{
    KullaniciBilgisi = Parolalar = Mukellefiyetler = MaliTemelBilgiler = MaliDetayBilgiler = SGKTemelBilgiler =
        SGKDetayBilgiler = Moduller = true;
}

TFirmaListesiSecenekleri::TFirmaListesiSecenekleri()
{
    Temizle();
}

void TFirmaListesiSecenekleri::Temizle()
{
    Yil = Firma.Yil;
    KullaniciKodu = AktifKullanici.KullaniciKodu;
    Subeler = false;
    SubeKontrolTarihi = QDate();
    SubeSGKKontrolTarihi = QDate();
    GecenYildanDevredilmeyenFirmalar = false;
    MuhasebeciFirmaKodu.clear();
    FirmaKodu.clear();
    Alanlar = TFirmaListesiAlanSecenekleri();
    fBeyanKontrolAyi = -1;
    fKontrolTarihi = gunBasi(SifirTarih());
}

void TFirmaListesiSecenekleri::BeyanKontrolAyiAta(qint16 Ay)
{
    fBeyanKontrolAyi = Ay;
    if (Ay >= 1 && Ay <= 12 && QDate(Yil, Ay, 1).isValid())
        fKontrolTarihi = gunBasi(QDate(Yil, Ay, 1));
    else
        fKontrolTarihi = QDateTime::currentDateTime();
}

TFirmaListesi::TFirmaListesi() = default;
TFirmaListesi::~TFirmaListesi() = default;

TFirmaListesiKaydi *TFirmaListesi::Add()
{
    fItems.push_back(std::make_unique<TFirmaListesiKaydi>());
    return fItems.back().get();
}

TFirmaListesiKaydi *TFirmaListesi::Bul(const QString &FirmaKodu) const
{
    const QString kod = TurkceBuyukHarfeCevir(FirmaKodu);
    for (const auto &k : fItems)
        if (k->FirmaKodu == kod)
            return k.get();
    return nullptr;
}

void TFirmaListesi::Hazirla()
{
    fOzet = {};
    fDizin.clear();
    for (const auto &k : fItems)
        fDizin.insert(k->FirmaKodu, k.get());
    gecisYap(fSecenekler.Yil, false);
    if (fSecenekler.GecenYildanDevredilmeyenFirmalar)
        gecisYap(fSecenekler.Yil - 1, true);
    fDizin.clear();

    // Case-insensitive in Turkish letter order; equal names keep the order of the query.
    std::vector<std::pair<QString, std::unique_ptr<TFirmaListesiKaydi>>> sirali;
    sirali.reserve(fItems.size());
    for (auto &k : fItems)
        sirali.emplace_back(TurkceSiralamaAnahtari(TurkceBuyukHarfeCevir(k->FirmaAdi)), std::move(k));
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    fItems.clear();
    for (auto &p : sirali)
        fItems.push_back(std::move(p.second));

    for (const auto &k : fItems) {
        if (k->Sube().isEmpty())
            ++fOzet.SubesiOlmayanFirmaSayisi;
        else
            ++fOzet.SubesiOlanFirmaSayisi;
    }
}

void TFirmaListesi::gecisYap(qint32 yil, bool ikinciGecis)
{
    const TFirmaListesiSecenekleri &s = fSecenekler;
    const TFirmaListesiAlanSecenekleri &a = s.Alanlar;
    TDonemler kontrol(s.KontrolTarihi());

    TSorguCalistir r(dtQuery);
    r.Ekle(u"SELECT"_s);
    const QStringList c = sutunlar(s);
    for (int i = 0; i < c.size(); ++i)
        r.Ekle(i + 1 < c.size() ? c.at(i) + u',' : c.at(i));
    r.Ekle(u"FROM V_FIRMA_LISTESI"_s);
    r.Ekle(u"WHERE YIL = :yil AND KULLANICI_KODU = :kkodu"_s);
    if (!s.Subeler)
        r.Ekle(u"AND SUBE = 0"_s);
    if (!s.MuhasebeciFirmaKodu.isEmpty())
        r.Ekle(u"AND MUHASEBECI_FIRMA_KODU = :mkodu"_s);
    if (!s.FirmaKodu.isEmpty())
        r.Ekle(u"AND FIRMA_KODU = :fkodu"_s);
    r.Ekle(u"ORDER BY FIRMA_ADI, FIRMA_KODU, SUBE, SUBE_KODU"_s);
    r.ParamByName(u"yil"_s).SetValue(yil);
    r.ParamByName(u"kkodu"_s).SetValue(s.KullaniciKodu);
    if (!s.MuhasebeciFirmaKodu.isEmpty())
        r.ParamByName(u"mkodu"_s).SetValue(s.MuhasebeciFirmaKodu);
    if (!s.FirmaKodu.isEmpty())
        r.ParamByName(u"fkodu"_s).SetValue(s.FirmaKodu);
    r.Execute();
    TSorgu &q = *r.Query();
    const TSatir v(q);
    // Firms this pass added: in the second pass only their branches are taken.
    QSet<QString> eklenenler;
    for (; q.Open() && !q.Eof(); q.Next()) {
        const QString kod = TurkceBuyukHarfeCevir(v.metin(u"FIRMA_KODU"_s));
        if (s.Subeler && v.mantiksal(u"SUBE"_s)) {
            TFirmaListesiKaydi *firma = fDizin.value(kod);
            if (!firma || (ikinciGecis && !eklenenler.contains(kod)))
                continue;
            if (!subeTarihteAcik(v.tarih(u"ACILIS_TARIHI"_s), v.tarih(u"KAPANIS_TARIHI"_s), s.SubeKontrolTarihi) ||
                !subeTarihteAcik(v.tarih(u"SSK_ACILIS_TARIHI"_s), v.tarih(u"SSK_KAPANIS_TARIHI"_s),
                                 s.SubeSGKKontrolTarihi))
                continue;
            TSubeListesiKaydi *sube = firma->Sube().Add();
            sube->SubeKodu = v.metin(u"SUBE_KODU"_s);
            sube->SubeAdi = v.metin(u"SUBE_ADI"_s);
            if (a.MaliTemelBilgiler) {
                TSubeMaliBilgileri &m = sube->MaliBilgiler();
                m.VergiDairesi = v.metin(u"SUBE_VERGI_DAIRESI"_s);
                m.VergiDairesiKodu = v.metin(u"SUBE_VERGI_DAIRESI_KODU"_s);
                m.VergiNo = v.metin(u"SUBE_VERGI_KIMLIK_NO"_s);
                m.AcilisTarihi = v.tarih(u"ACILIS_TARIHI"_s);
                m.KapanisTarihi = v.tarih(u"KAPANIS_TARIHI"_s);
                m.GibIsyeriKodu = v.metin(u"GIB_ISYERI_KODU"_s);
                m.GibSubeNo = quint16(v.sayi(u"GIB_SUBE_NO"_s));
            }
            if (a.SGKTemelBilgiler) {
                sube->SGK().AcilisTarihi = v.tarih(u"SSK_ACILIS_TARIHI"_s);
                sube->SGK().KapanisTarihi = v.tarih(u"SSK_KAPANIS_TARIHI"_s);
            }
            if (a.Parolalar) {
                TEbildirgeParolasi &p = sube->Parolalar.EBildirge;
                p.Kullanici_Adi = v.metin(u"EBILDIRGE_KULLANICI_ADI"_s);
                p.Kullanici_Kodu = v.metin(u"EBILDIRGE_KULLANICI_KODU"_s);
                p.Sistem_Sifresi = v.gizli(u"EBILDIRGE_SISTEM_SIFRESI"_s);
                p.Isyeri_Sifresi = v.gizli(u"EBILDIRGE_ISYERI_SIFRESI"_s);
            }
            if (a.Mukellefiyetler) {
                TFirmaMukellefiyetBilgisi &mk = sube->Mukellefiyet();
                mk.Beyan_Mukellefiyetleri = TBeyannameMukellefiyetleri(quint32(v.sayi(u"BEYANNAME_MUKELLEFIYETLER"_s)));
                // a branch's bit 1 means it files the withholding return itself
                muhtasarHesapla(mk, mk.Beyan_Mukellefiyetleri.Iceriyor(bmMuhtasar), v.mantiksal(u"MUHTASAR_UC_AYLIK"_s),
                                v.tarih(u"MUHSGK_BASLANGIC_TARIHI"_s), kontrol, *sube);
                ebildirgeHesapla(mk.EBildirge, sube->SGK(), kontrol, *sube);
            }
            continue;
        }
        if (ikinciGecis && fDizin.contains(kod))
            continue;

        TFirmaListesiKaydi *f = Add();
        f->FirmaKodu = kod;
        f->FirmaAdi = v.metin(u"FIRMA_ADI"_s);
        f->Muhasebeci.FirmaKodu = v.metin(u"MUHASEBECI_FIRMA_KODU"_s);
        if (!fDizin.contains(kod))
            fDizin.insert(kod, f);
        eklenenler.insert(kod);
        if (a.Moduller) {
            TFirmaModulleri &m = f->Moduller;
            m.Muhasebe = v.mantiksal(u"MODUL_MUHASEBE"_s);
            m.Isletme = v.mantiksal(u"MODUL_ISLETME"_s);
            m.BasitUsul = v.mantiksal(u"MODUL_BASIT_USUL"_s);
            m.SerbestMeslek = v.mantiksal(u"MODUL_SERBEST_MESLEK"_s);
            m.Personel = v.mantiksal(u"MODUL_PERSONEL"_s);
            m.YazarKasa = v.mantiksal(u"MODUL_YAZAR_KASA"_s);
            m.SabitKiymetler = v.mantiksal(u"MODUL_SABIT_KIYMET"_s);
            m.OfisYonetimi = v.mantiksal(u"MODUL_OFIS_YONETIMI"_s);
            m.Beyannameler = v.mantiksal(u"MODUL_BEYANNAMELER"_s);
        }
        if (a.KullaniciBilgisi) {
            f->Kullanici.Kullanici_Kodu = v.metin(u"KULLANICI_KODU"_s);
            f->Kullanici.Kullanici_Grubu = v.metin(u"KULLANICI_GRUBU"_s);
        }
        if (a.MaliTemelBilgiler) {
            TFirmaMaliBilgileri &m = f->MaliBilgiler();
            m.AcilisTarihi = v.tarih(u"ACILIS_TARIHI"_s);
            m.KapanisTarihi = v.tarih(u"KAPANIS_TARIHI"_s);
            m.VergiDairesi = v.metin(u"VERGI_DAIRESI"_s);
            m.VergiDairesiKodu = v.metin(u"VERGI_DAIRESI_KODU"_s);
            m.VergiNo = v.metin(u"VERGI_KIMLIK_NO"_s);
            m.TCKimlikNo = v.metin(u"KIMLIK_TC_KIMLIK_NO"_s);
            m.TCVergiNo = v.metin(u"TC_VERGI_NO"_s);
            m.Sirket = v.mantiksal(u"SIRKET"_s);
            m.GibIsyeriKodu = v.metin(u"GIB_ISYERI_KODU"_s);
            m.GibSubeNo = quint16(v.sayi(u"GIB_SUBE_NO"_s));
        }
        if (a.SGKTemelBilgiler) {
            f->SGK().AcilisTarihi = v.tarih(u"SSK_ACILIS_TARIHI"_s);
            f->SGK().KapanisTarihi = v.tarih(u"SSK_KAPANIS_TARIHI"_s);
        }
        if (a.Parolalar) {
            TGibParolasi &g = f->Parolalar.Gib;
            g.Kullanici_Adi = v.metin(u"GIB_KULLANICI_ADI"_s);
            g.Parola = v.gizli(u"GIB_PAROLA"_s);
            g.Sifre = v.gizli(u"GIB_SIFRE"_s);
            TEbildirgeParolasi &p = f->Parolalar.EBildirge;
            p.Kullanici_Adi = v.metin(u"EBILDIRGE_KULLANICI_ADI"_s);
            p.Kullanici_Kodu = v.metin(u"EBILDIRGE_KULLANICI_KODU"_s);
            p.Sistem_Sifresi = v.gizli(u"EBILDIRGE_SISTEM_SIFRESI"_s);
            p.Isyeri_Sifresi = v.gizli(u"EBILDIRGE_ISYERI_SIFRESI"_s);
        }
        if (a.Mukellefiyetler) {
            TFirmaMukellefiyetBilgisi &mk = f->Mukellefiyet();
            const TBeyannameMukellefiyetleri b(quint32(v.sayi(u"BEYANNAME_MUKELLEFIYETLER"_s)));
            mk.Beyan_Mukellefiyetleri = b;
            mk.KurumlarVergisiMukellefi = v.mantiksal(u"MODUL_MUHASEBE"_s) && v.mantiksal(u"SIRKET"_s);
            const int ay = kontrol.Kontrol.date().month();
            ucAylikHesapla(mk.KDV, !b.Iceriyor(bmKDV), v.mantiksal(u"KDV_UC_AYLIK"_s), kontrol, *f);
            ucAylikHesapla(mk.KDV2, b.Iceriyor(bmKDV2), v.mantiksal(u"KDV2_UC_AYLIK"_s), kontrol, *f);
            muhtasarHesapla(mk, !b.Iceriyor(bmMuhtasar), v.mantiksal(u"MUHTASAR_UC_AYLIK"_s),
                            v.tarih(u"MUHSGK_BASLANGIC_TARIHI"_s), kontrol, *f);
            const std::pair<TBazMukellefiyet *, TByn> otv[] = {
                {&mk.OTV1, bmOTV1},   {&mk.OTV2B, bmOTV2B}, {&mk.OTV3A, bmOTV3A}, {&mk.OTV3B, bmOTV3B},
                {&mk.OTV3C, bmOTV3C}, {&mk.OTV4, bmOTV4},   {&mk.OTV6, bmOTV6}};
            for (const auto &[m, bit] : otv)
                mukellefiyetHesapla(*m, b.Iceriyor(bit), true, 1, 1, kontrol, *f);
            mukellefiyetHesapla(mk.Gecici, !b.Iceriyor(bmGecici), ay == 2 || ay == 5 || ay == 8 || ay == 11, 4, 3,
                                kontrol, *f);
            mukellefiyetHesapla(mk.FormBA, !b.Iceriyor(bmFormBa), true, 1, 1, kontrol, *f);
            mukellefiyetHesapla(mk.FormBS, !b.Iceriyor(bmFormBs), true, 1, 1, kontrol, *f);
            mukellefiyetHesapla(mk.Gelir, !b.Iceriyor(bmYGV), ay == 3, 14, 12, kontrol, *f);
            mukellefiyetHesapla(mk.GMSI, b.Iceriyor(bmGMSI), ay == 3, 14, 12, kontrol, *f);
            mukellefiyetHesapla(mk.Kurumlar, !b.Iceriyor(bmYKV), ay == 4, 15, 12, kontrol, *f);
            mukellefiyetHesapla(mk.EDefter, v.mantiksal(u"EDEFTER_TABI"_s), true, 3, 1, kontrol, *f);
            ebildirgeHesapla(mk.EBildirge, f->SGK(), kontrol, *f);
        }
    }
}

} // namespace firmalistesi

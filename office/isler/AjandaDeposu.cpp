#include "office/isler/AjandaDeposu.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"

#include <algorithm>
#include <climits>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

TAjandaDeposu *gDepo = nullptr;

const QStringList kSutunlar = {
    u"REF_NO"_s,        u"UST_ID"_s,          u"OLAY_TIPI"_s,          u"BASLANGIC"_s,          u"BITIS"_s,
    u"SECENEKLER"_s,    u"KONU"_s,            u"TEKRARLAMA_INDEKSI"_s, u"TEKRARLAMA_BILGISI"_s, u"KAYNAK_ID"_s,
    u"KONUM"_s,         u"MESAJ"_s,           u"HATIRLATMA_TARIHI"_s,  u"HATIRLATMA_DAKIKASI"_s, u"HATIRLATMA_DURUMU"_s,
    u"ETIKET_RENGI"_s,  u"KULLANICI_KODU"_s,  u"KULLANICI_GRUBU"_s};

QString metin(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

QVariant tarih(const QDateTime &z)
{
    return z.isValid() ? QVariant(z) : QVariant();
}

QList<QVariant> degerler(const TAjandaEtkinligi &e)
{
    return {e.RefNo,
            e.UstID ? QVariant(e.UstID) : QVariant(),
            e.OlayTipi,
            tarih(e.Baslangic),
            tarih(e.Bitis),
            e.Secenekler,
            e.Konu.left(255),
            e.TekrarlamaIndeksi,
            e.TekrarlamaBilgisi.isEmpty() ? QVariant() : QVariant(e.TekrarlamaBilgisi),
            e.KaynakID ? QVariant(e.KaynakID) : QVariant(),
            e.Konum.left(255),
            e.Mesaj,
            tarih(e.HatirlatmaTarihi),
            e.HatirlatmaDakikasi,
            e.Durum,
            e.EtiketRengi,
            e.KullaniciKodu.left(30),
            e.KullaniciGrubu.left(30)};
}

} // namespace

TAjandaDeposu *AjandaDeposu()
{
    return gDepo;
}

void AjandaDeposuAta(TAjandaDeposu *depo)
{
    gDepo = depo;
}

TAjandaDeposu::TAjandaDeposu(TCalismaBaglami baglam, QStringList takvimGruplari)
    : fBaglam(std::move(baglam)), fTakvimGruplari(std::move(takvimGruplari))
{
}

void TAjandaDeposu::BeginUpdate()
{
    ++fGuncelleme;
}

void TAjandaDeposu::EndUpdate()
{
    if (fGuncelleme > 0 && --fGuncelleme == 0) {
        // the writer ends its bracket from a destructor: a failed reload keeps the rows held, the next one mends it
        try {
            Yenile();
        } catch (const std::exception &) {
        }
    }
}

void TAjandaDeposu::Yenile()
{
    if (fYukleniyor || !fBaglam.Veritabani)
        return;
    fYukleniyor = true;
    try {
        TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
        s.SetSQL(u"SELECT ID, "_s + kSutunlar.join(u", "_s) + u" FROM GNL_AJANDA ORDER BY BASLANGIC, ID"_s);
        QList<TAjandaEtkinligi> yeni;
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TAjandaEtkinligi e;
            int i = 0;
            e.ID = s.Value(i++).toInt();
            e.RefNo = s.Value(i++).toInt();
            e.UstID = s.Value(i++).toInt();
            e.OlayTipi = s.Value(i++).toInt();
            e.Baslangic = s.Value(i++).toDateTime();
            e.Bitis = s.Value(i++).toDateTime();
            e.Secenekler = s.Value(i++).toInt();
            e.Konu = metin(s.Value(i++));
            const QVariant indeks = s.Value(i++);
            e.TekrarlamaIndeksi = indeks.isNull() ? -1 : indeks.toInt();
            e.TekrarlamaBilgisi = metin(s.Value(i++));
            e.KaynakID = s.Value(i++).toInt();
            e.Konum = metin(s.Value(i++));
            e.Mesaj = metin(s.Value(i++));
            e.HatirlatmaTarihi = s.Value(i++).toDateTime();
            e.HatirlatmaDakikasi = s.Value(i++).toInt();
            e.Durum = s.Value(i++).toInt();
            const QVariant renk = s.Value(i++);
            e.EtiketRengi = renk.isNull() ? kVarsayilanEtiketRengi : renk.toInt();
            e.KullaniciKodu = metin(s.Value(i++));
            e.KullaniciGrubu = metin(s.Value(i++));
            yeni << e;
        }
        QList<qsizetype> tekrarlananlar;
        QList<TFiltreBilgisi> filtre;
        filtre.reserve(yeni.size());
        qint64 enUzun = 0;
        for (qsizetype i = 0; i < yeni.size(); ++i) {
            const TAjandaEtkinligi &e = yeni[i];
            if (e.Tekrarlaniyor())
                tekrarlananlar << i;
            else if (e.Baslangic.isValid() && e.Bitis.isValid())
                enUzun = std::max(enUzun, e.Baslangic.secsTo(e.Bitis));
            filtre.append({KisiselTakvimMi(e.KullaniciGrubu), TurkceBuyukHarfeCevir(e.KullaniciGrubu.trimmed()),
                           TurkceBuyukHarfeCevir(e.KullaniciKodu.trimmed()),
                           e.Baslangic.isValid() ? e.Baslangic.toMSecsSinceEpoch() : LLONG_MIN,
                           e.Bitis.isValid() ? e.Bitis.toMSecsSinceEpoch() : LLONG_MIN});
        }
        fEtkinlikler = std::move(yeni);
        fFiltre = std::move(filtre);
        fTekrarlananlar = std::move(tekrarlananlar);
        fEnUzunSure = enUzun;
        ++fYuklemeSayisi;
    } catch (...) {
        fYukleniyor = false;
        throw;
    }
    fYukleniyor = false;
    bildir();
}

bool TAjandaDeposu::SayacDegistiyseYenile()
{
    if (fYukleniyor || !DegisiklikVarMi(5))
        return false;
    Yenile();
    return true;
}

const TAjandaEtkinligi *TAjandaDeposu::Bul(qint32 id) const
{
    for (const TAjandaEtkinligi &e : fEtkinlikler)
        if (e.ID == id)
            return &e;
    return nullptr;
}

bool TAjandaDeposu::Gorunur(const TAjandaEtkinligi &e) const
{
    return AjandadaGorunur(e, fBaglam.KullaniciKodu, fTakvimGruplari, GecerliGrup ? GecerliGrup() : QString());
}

QList<TAjandaOlayi> TAjandaDeposu::Aralik(const QDateTime &bas, const QDateTime &bit) const
{
    QList<TAjandaOlayi> sonuc;
    // the filter's sides in Turkish capitals once for the range
    const QString kullanici = TurkceBuyukHarfeCevir(fBaglam.KullaniciKodu.trimmed());
    QStringList gruplar;
    for (const QString &g : fTakvimGruplari)
        gruplar << TurkceBuyukHarfeCevir(g.trimmed());
    const QString secim = TurkceBuyukHarfeCevir((GecerliGrup ? GecerliGrup() : QString()).trimmed());
    static const QString tum = TurkceBuyukHarfeCevir(kTumEtkinlikler), kisisel = TurkceBuyukHarfeCevir(kKisiselTakvim);
    const auto gorunur = [&](qsizetype i) {
        const TFiltreBilgisi &f = fFiltre[i];
        const bool kendi = f.Kisisel && f.Kullanici == kullanici;
        const bool grupta = !f.Kisisel && gruplar.contains(f.Takvim);
        if (secim.isEmpty() || secim == tum)
            return kendi || grupta;
        if (secim == kisisel)
            return kendi;
        return grupta && f.Takvim == secim;
    };
    const auto ekle = [&](qsizetype i) {
        if (!gorunur(i))
            return;
        const TAjandaEtkinligi &e = fEtkinlikler[i];
        const qint64 sure = std::max<qint64>(0, e.Baslangic.secsTo(e.Bitis));
        for (const QDateTime &b : TekrarBaslangiclari(e, bas, bit))
            sonuc << TAjandaOlayi{&e, b, b.addSecs(sure)};
    };
    // the rows are by start: from the first that can still reach the range up to the range's end; the recurring
    // ones are taken apart, once each
    const qint64 b0 = bas.toMSecsSinceEpoch(), b1 = bit.toMSecsSinceEpoch();
    const qint64 enErken = b0 - (fEnUzunSure + 1) * 1000;
    const auto ilk = std::lower_bound(fFiltre.cbegin(), fFiltre.cend(), enErken,
                                      [](const TFiltreBilgisi &f, qint64 z) { return f.Bas < z; });
    qsizetype t = 0;
    for (qsizetype i = ilk - fFiltre.cbegin(); i < fFiltre.size() && fFiltre[i].Bas < b1; ++i) {
        while (t < fTekrarlananlar.size() && fTekrarlananlar[t] < i)
            ++t;
        if (t < fTekrarlananlar.size() && fTekrarlananlar[t] == i)
            continue;
        const TFiltreBilgisi &f = fFiltre[i];
        // an event shows where it overlaps the range (one of no length at its start)
        if (std::max(f.Bit, f.Bas + 1000) <= b0 || !gorunur(i))
            continue;
        const TAjandaEtkinligi &e = fEtkinlikler[i];
        sonuc << TAjandaOlayi{&e, e.Baslangic, e.Bitis.isValid() && e.Bitis > e.Baslangic ? e.Bitis : e.Baslangic};
    }
    for (qsizetype i : fTekrarlananlar)
        ekle(i);
    std::stable_sort(sonuc.begin(), sonuc.end(),
                     [](const TAjandaOlayi &a, const TAjandaOlayi &b) { return a.Baslangic < b.Baslangic; });
    return sonuc;
}

void TAjandaDeposu::Kaydet(TAjandaEtkinligi &e)
{
    TTransaction *ta = fBaglam.Veritabani->DefaultUpdateTransaction();
    try {
        TSorgu s(fBaglam.Veritabani, ta);
        // a task reminder changed in the agenda is the user's own event from now on
        e.RefNo = 0;
        QStringList parametreler;
        for (const QString &c : kSutunlar)
            parametreler << u':' + c;
        if (e.ID <= 0) {
            s.SetSQL(u"INSERT INTO GNL_AJANDA ("_s + kSutunlar.join(u", "_s) + u") VALUES ("_s +
                     parametreler.join(u", "_s) + u") RETURNING ID"_s);
        } else {
            QStringList atamalar;
            for (const QString &c : kSutunlar)
                atamalar << c + u" = :"_s + c;
            s.SetSQL(u"UPDATE GNL_AJANDA SET "_s + atamalar.join(u", "_s) + u" WHERE ID = :ID"_s);
            s.ParamByName(u"ID"_s).SetValue(e.ID);
        }
        const QList<QVariant> d = degerler(e);
        for (qsizetype i = 0; i < kSutunlar.size(); ++i)
            s.ParamByName(kSutunlar[i]).SetValue(d[i]);
        s.ExecQuery();
        if (e.ID <= 0)
            e.ID = s.Value(0).toInt();
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
    DegisiklikSayaciArtir(5);
    Yenile();
}

void TAjandaDeposu::Sil(const QList<qint32> &idler)
{
    if (idler.isEmpty())
        return;
    TTransaction *ta = fBaglam.Veritabani->DefaultUpdateTransaction();
    try {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"DELETE FROM GNL_AJANDA WHERE ID = :ID"_s);
        for (qint32 id : idler) {
            s.ParamByName(u"ID"_s).SetValue(id);
            s.ExecQuery();
        }
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
    DegisiklikSayaciArtir(5);
    Yenile();
}

int TAjandaDeposu::DinleyiciEkle(std::function<void()> f)
{
    fDinleyiciler.insert(++fSonDinleyici, std::move(f));
    return fSonDinleyici;
}

void TAjandaDeposu::DinleyiciCikar(int no)
{
    fDinleyiciler.remove(no);
}

void TAjandaDeposu::bildir()
{
    const auto kopya = fDinleyiciler;
    for (const auto &f : kopya)
        f();
}

void EditordenKaydedilecek(TAjandaEtkinligi &e, const QString &takvim, const QString &kullaniciKodu)
{
    e.KullaniciKodu = kullaniciKodu;
    e.KullaniciGrubu = KisiselTakvimMi(takvim) ? QString() : takvim.trimmed();
    if (e.Hatirlatma())
        e.HatirlatmaTarihi = e.Baslangic.addSecs(-60LL * e.HatirlatmaDakikasi);
    else
        e.HatirlatmaTarihi = e.Baslangic;
}

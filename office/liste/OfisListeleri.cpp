#include "office/liste/OfisListeleri.h"

#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "firms/firma/Araclar.h" // IlkUcKelime

#include <QHash>
#include <QPair>
#include <QVector>

using namespace Qt::StringLiterals;

namespace {

using TParametreler = QList<QPair<QString, QVariant>>;
using TSatirlar = QList<QVector<QVariant>>;

Currency para(const QVariant &v)
{
    return DegeriParayaCevir(v);
}

TSatirlar oku(const TCalismaBaglami &b, const QString &sql, const TParametreler &p = {})
{
    return KisaOkumaSatirlari(b.Veritabani, sql, p);
}

// "2024-3": the year and the month without a leading zero.
QString donemMetni(const QDate &d)
{
    return d.isValid() ? u"%1-%2"_s.arg(d.year()).arg(d.month()) : QString();
}

// The head rows with their main code, its income mark and the client's list name of the working year; a client
// missing from that year's list keeps its rows, named by its code.
const QString kListeSorgusu =
    u"SELECT T.REF_NO, T.ODEME_ANA_REF_NO, T.FIRMA_KODU, COALESCE(L.LISTE_ADI, T.FIRMA_KODU), K.ODEME_ADI, "
    "COALESCE(K.GELIR_TURUDUR, 0), T.TARIH, T.VADE, T.TAHAKKUK_BELGE_NO, COALESCE(T.TAHAKKUK_TUTARI, 0), "
    "COALESCE(T.TAHSIL_EDILEN, 0), COALESCE(T.ODENEN_KENDI, 0), COALESCE(T.ODENEN, 0), "
    "COALESCE(T.TAHSIL_EDILECEK, 0), COALESCE(T.EMANET_ALINAN, 0), COALESCE(T.ADINA_YATAN, 0) "
    "FROM PEL_OFS_TAHAKKUK T "
    "LEFT JOIN PEL_OFS_ODEME_KODLARI K ON K.REF_NO = T.ODEME_ANA_REF_NO "
    "LEFT JOIN GNL_FIRMA_LISTESI L ON L.FIRMA_KODU = T.FIRMA_KODU AND L.YIL = :YIL "
    "WHERE COALESCE(T.DETAY, 0) = 0 "_s;

TOfisListeSatiri listeSatiri(const QVector<QVariant> &r)
{
    TOfisListeSatiri s;
    s.RefNo = r.value(0).toInt();
    s.AnaRefNo = r.value(1).toInt();
    s.FirmaKodu = r.value(2).toString().trimmed();
    s.FirmaAdi = r.value(3).toString().trimmed();
    s.OdemeAdi = r.value(4).toString().trimmed();
    s.Gelir = r.value(5).toInt() == 1;
    s.Tarih = r.value(6).toDate();
    s.Vade = r.value(7).toDate();
    s.TahakkukNo = r.value(8).toString().trimmed();
    s.TahakkukTutari = para(r.value(9));
    s.TahsilEdilen = para(r.value(10));
    s.OdenenKendi = para(r.value(11));
    s.Odenen = para(r.value(12));
    s.TahsilEdilecek = para(r.value(13));
    s.Emanet = para(r.value(14));
    s.AdinaYatan = para(r.value(15));
    s.Donem = donemMetni(s.Vade);
    return s;
}

} // namespace

QString OfisAyAdi(int ay)
{
    static const QStringList adlar{u"Ocak"_s,    u"Şubat"_s,   u"Mart"_s,  u"Nisan"_s,   u"Mayıs"_s, u"Haziran"_s,
                                   u"Temmuz"_s,  u"Ağustos"_s, u"Eylül"_s, u"Ekim"_s,    u"Kasım"_s, u"Aralık"_s};
    return ay >= 1 && ay <= 12 ? adlar.at(ay - 1) : QString();
}

QList<TOdemeKodu> AnaOdemeKodlari(const TCalismaBaglami &baglam, bool sadeceGelir)
{
    QList<TOdemeKodu> l;
    for (const auto &r : oku(baglam,
                             u"SELECT ID, REF_NO, ODEME_ADI, COALESCE(GELIR_TURUDUR, 0) FROM PEL_OFS_ODEME_KODLARI "
                             "WHERE COALESCE(UST_REF_NO, 0) = 0 "_s +
                                 (sadeceGelir ? u"AND COALESCE(GELIR_TURUDUR, 0) = 1 "_s : QString()) +
                                 u"ORDER BY REF_NO"_s)) {
        TOdemeKodu k;
        k.ID = r.value(0).toInt();
        k.RefNo = r.value(1).toInt();
        k.OdemeAdi = r.value(2).toString().trimmed();
        k.GelirTurudur = r.value(3).toInt() == 1;
        l << k;
    }
    return l;
}

Currency TamLirayaYukari(Currency tutar)
{
    const qint64 ham = tutar.Ham();
    qint64 tam = ham / Currency::Olcek * Currency::Olcek;
    if (ham > 0 && tam != ham)
        tam += Currency::Olcek;
    return Currency::HamDegerden(tam);
}

TBildirimListesi OdemeBildirimListesi(const TCalismaBaglami &baglam, int yil, int ay, bool yuvarla)
{
    TBildirimListesi liste;
    QHash<qint32, int> sutunu;
    for (const TOdemeKodu &k : AnaOdemeKodlari(baglam, false)) {
        sutunu.insert(k.RefNo, int(liste.OdemeAdlari.size()));
        liste.OdemeAdlari << k.OdemeAdi;
        liste.OdemeRefNolari << k.RefNo;
    }
    const int n = int(liste.OdemeAdlari.size());
    const QString donem = u"%1-%2"_s.arg(yil).arg(ay);
    const auto topla = [yuvarla](Currency a, Currency b) { return yuvarla ? TamLirayaYukari(a + b) : a + b; };

    QHash<QString, int> satiri;
    for (const auto &r :
         oku(baglam,
             u"SELECT T.FIRMA_KODU, T.ODEME_ANA_REF_NO, COALESCE(K.GELIR_TURUDUR, 0), T.VADE, "
             "COALESCE(T.TAHSIL_EDILECEK, 0), TRIM(COALESCE(B.ADI, '') || ' ' || COALESCE(B.SOYADI, '')), B.UNVANI, "
             "B.CEP_TELEFONU1, B.E_POSTA FROM PEL_OFS_TAHAKKUK T "
             "LEFT JOIN PEL_OFS_ODEME_KODLARI K ON K.REF_NO = T.ODEME_ANA_REF_NO "
             "LEFT JOIN PEL_FIRMA_BILGILERI B ON B.FIRMA_KODU = T.FIRMA_KODU AND B.YIL = :YIL "
             "WHERE COALESCE(T.DETAY, 0) = 0 AND T.TAHSIL_EDILECEK > 0 ORDER BY T.FIRMA_KODU, T.ID"_s,
             {{u"YIL"_s, yil}})) {
        const QString kod = r.value(0).toString().trimmed();
        const bool gelir = r.value(2).toInt() == 1;
        const Currency kalan = para(r.value(4));
        const bool buDonem = donemMetni(r.value(3).toDate()) == donem;
        const Currency tutar = gelir || buDonem ? kalan : Currency();
        const Currency gecmis = !gelir && !buDonem ? kalan : Currency();

        int i = satiri.value(kod, -1);
        if (i < 0) {
            i = int(liste.Satirlar.size());
            satiri.insert(kod, i);
            TBildirimSatiri s;
            s.FirmaKodu = kod;
            // A company has a title and no first and last name.
            QString unvan = r.value(5).toString().trimmed();
            if (unvan.isEmpty())
                unvan = r.value(6).toString().trimmed();
            s.Unvan = IlkUcKelime(unvan);
            s.CepTelefonu = r.value(7).toString().trimmed();
            s.EPosta = r.value(8).toString().trimmed();
            for (int k = 0; k < n; ++k)
                s.Odemeler << Currency();
            liste.Satirlar << s;
        }
        TBildirimSatiri &s = liste.Satirlar[i];
        // An accrual of a code no longer in the list still counts in the total and the overdue sum.
        const int sutun = sutunu.value(r.value(1).toInt(), -1);
        if (sutun >= 0)
            s.Odemeler[sutun] = topla(s.Odemeler[sutun], tutar);
        s.VadesiGecmis = topla(s.VadesiGecmis, gecmis);
        s.Toplam = topla(s.Toplam, tutar + gecmis);
    }

    for (int k = 0; k < n + 2; ++k)
        liste.Toplamlar << Currency();
    for (TBildirimSatiri &s : liste.Satirlar) {
        QString m = u"Sayın "_s + s.Unvan.left(30) + u' ' + OfisAyAdi(ay) + u' ' +
                    u"%1"_s.arg(yil, 4, 10, QChar(u'0')) + u" Hesabınız: "_s;
        const auto parca = [&](const QString &ad, Currency t) {
            if (t > Currency())
                m += u' ' + ad + u' ' + ParaMetni(t, yil) + u'-';
        };
        for (int k = 0; k < n; ++k) {
            parca(liste.OdemeAdlari.at(k), s.Odemeler.at(k));
            liste.Toplamlar[k] += s.Odemeler.at(k);
        }
        parca(u"VADESİ GEÇMİŞ"_s, s.VadesiGecmis);
        parca(u"TOPLAM"_s, s.Toplam);
        liste.Toplamlar[n] += s.VadesiGecmis;
        liste.Toplamlar[n + 1] += s.Toplam;
        s.Metin = m + u" TL'dir. Bilginize."_s;
    }
    return liste;
}

QList<TOfisListeSatiri> OfisListesi(const TCalismaBaglami &baglam, TOfisListeTuru tur, qint32 anaRefNo)
{
    QString kosul;
    switch (tur) {
    case TOfisListeTuru::Emanetler:
        kosul = u"AND COALESCE(K.GELIR_TURUDUR, 0) <> 1 AND T.EMANET_ALINAN > 0 "_s;
        break;
    case TOfisListeTuru::AdinaYatanlar:
        kosul = u"AND COALESCE(K.GELIR_TURUDUR, 0) <> 1 AND T.ADINA_YATAN > 0 "_s;
        break;
    case TOfisListeTuru::MuhasebeAlacaklari:
        kosul = u"AND COALESCE(K.GELIR_TURUDUR, 0) = 1 AND T.TAHSIL_EDILECEK > 0 "_s;
        break;
    }
    TParametreler p{{u"YIL"_s, baglam.Yil}};
    if (anaRefNo > 0) {
        kosul += u"AND T.ODEME_ANA_REF_NO = :ANAREFNO "_s;
        p << qMakePair(u"ANAREFNO"_s, QVariant(anaRefNo));
    }
    QList<TOfisListeSatiri> l;
    for (const auto &r : oku(baglam, kListeSorgusu + kosul + u"ORDER BY T.TARIH, T.ID"_s, p))
        l << listeSatiri(r);
    return l;
}

QList<TOfisListeSatiri> MuhasebeAlacaklariOzeti(const TCalismaBaglami &baglam, qint32 anaRefNo)
{
    QList<TOfisListeSatiri> l;
    for (const TOfisListeSatiri &r : OfisListesi(baglam, TOfisListeTuru::MuhasebeAlacaklari, anaRefNo)) {
        auto it = std::find_if(l.begin(), l.end(), [&](const TOfisListeSatiri &o) {
            return o.FirmaKodu == r.FirmaKodu && o.FirmaAdi == r.FirmaAdi;
        });
        if (it == l.end()) {
            TOfisListeSatiri o;
            o.FirmaKodu = r.FirmaKodu;
            o.FirmaAdi = r.FirmaAdi;
            o.Gelir = true;
            l << o;
            it = l.end() - 1;
        }
        it->TahakkukTutari += r.TahakkukTutari;
        it->TahsilEdilen += r.TahsilEdilen;
        it->TahsilEdilecek += r.TahsilEdilecek;
    }
    std::stable_sort(l.begin(), l.end(),
                     [](const TOfisListeSatiri &a, const TOfisListeSatiri &b) { return a.FirmaKodu < b.FirmaKodu; });
    return l;
}

TOdemeIslemiKarari OdemeIslemiDenetle(const TOfisListeSatiri *satir)
{
    TOdemeIslemiKarari k;
    if (satir && satir->Gelir) {
        k.Hata = u"Ödeme türü gelir olarak seçilmiştir. Bu tahakkuk için sadece tahsilat işlemi yapılabilir."_s;
        return k;
    }
    if (!satir || satir->FirmaKodu.trimmed().isEmpty()) {
        k.Hata = u"Öncelikle listeden bir kayıt seçiniz."_s;
        return k;
    }
    if (satir->TahakkukTutari - satir->Odenen - satir->OdenenKendi <= Currency()) {
        k.Hata = u"Seçilen tahakkukun tamamı ödenmiştir."_s;
        return k;
    }
    k.TahakkukYili = satir->Tarih.year();
    k.TahakkukRefNo = satir->RefNo;
    k.FirmaKodu = satir->FirmaKodu;
    return k;
}

// The accountant's bulk receipts, contracts and fee reports on the real schema: the proposed rows and their
// numbers, the post through the single receipt's save (the same record and vouchers as a single receipt), the
// print rows, the contract list's rates and months, the general report's balances, the withholding list and its
// repair.

#include "beyanlar/muhtasar/SMMakbuzu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "declarations/TuikCevaplari.h"
#include "office/smm/SMMRaporlari.h"
#include "office/smm/SMMSozlesme.h"
#include "office/smm/SozlesmeBelgesi.h"
#include "office/smm/TopluMakbuz.h"
#include "shell/Kancalar.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

// M1 is the accountant (free-lance book, income account "SM GELİR"); his clients C1 (ledger, contract for the
// year, 12,000), C2 (single-entry, contract for the year, 6,000) and C3 (no contract dates, 6,000); D1 has
// another accountant. M1's 1513 rates: withholding 20, VAT 18.
class SMMTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        SMMServisleriniBagla();
        FirmaSec("M1", 2024);
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
        AktifKullanici.KullaniciKodu = u"ALI"_s;
        const struct
        {
            const char *kod, *ad, *modul;
        } firmalar[] = {{"M1", "Mali Müşavir", "MODUL_SERBEST_MESLEK"},
                        {"C1", "Bir", "MODUL_MUHASEBE"},
                        {"C2", "Can", "MODUL_ISLETME"},
                        {"C3", "Dal", "MODUL_ISLETME"},
                        {"D1", "Dört", "MODUL_ISLETME"}};
        for (const auto &f : firmalar)
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %3) VALUES (2024, '%1', '%2', 1)"_s
                         .arg(QString::fromUtf8(f.kod), QString::fromUtf8(f.ad), QString::fromUtf8(f.modul)));
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, BURO_ENTEGRE_NO, MUHASEBECI_GEL_HESAP_KODU) "
                 "VALUES (2024, 'M1', 'Mali Müşavir', 0, 'SM GELİR')"_s);
        const struct
        {
            const char *kod, *adi, *soyadi, *muh, *vkn, *bas, *bit;
            int ucret;
        } musteriler[] = {{"C1", "Bir", "Ltd", "M1", "1111111111", "'2024-01-01'", "'2024-12-31'", 12000},
                          {"C2", "Can", "Şahıs", "M1", "2222222222", "'2024-01-01'", "'2024-12-31'", 6000},
                          {"C3", "Dal", "Esnaf", "M1", "3333333333", "NULL", "NULL", 6000},
                          {"D1", "Dört", "Başka", "X9", "4444444444", "'2024-01-01'", "'2024-12-31'", 9000}};
        for (const auto &m : musteriler)
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, BURO_ENTEGRE_NO, "
                     "MUHASEBECI_FIRMA_KODU, SMMM_ADI_SOYADI, SMMM_TC_KIMLIK_NO, MUHASEBECI_GEL_HESAP_KODU, "
                     "VERGI_KIMLIK_NO, SIRKET, SMMM_SOZLESME_TARIHI, SMMM_SOZLESME_BIT_TARIHI, SMMM_YILLIK_UCRET, "
                     "SMMM_SOZLESME_NO) VALUES (2024, '%1', '%2', '%3', 0, '%4', 'Mehmet Müşavir', '33333333333', "
                     "'SM GELİR', '%5', 1, %6, %7, %8, 'S-%1')"_s.arg(QString::fromUtf8(m.kod), QString::fromUtf8(m.adi),
                                                             QString::fromUtf8(m.soyadi), QString::fromUtf8(m.muh),
                                                             QString::fromUtf8(m.vkn), QString::fromUtf8(m.bas),
                                                             QString::fromUtf8(m.bit))
                         .arg(m.ucret));
        for (const char *kod : {"770", "770.01", "191", "191.01", "320", "320.01", "360", "360.01"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'C1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) VALUES "
                 "(2024, 'M1', 'SM GELİR', 'SERBEST MESLEK GELİRİ', %1, 18)"_s.arg(int(ihgGelir)));
        for (const char *f : {"C2", "C3"})
            Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) "
                     "VALUES (2024, '%1', 'MÜŞAVİRLİK', 'MÜŞAVİRLİK GİDERİ', %2, 18)"_s.arg(QString::fromLatin1(f))
                         .arg(int(ihgGider)));
        for (const char *f : {"C1", "C2", "C3", "M1"})
            Calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
                     "HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ, ORAN_KDV) VALUES (2024, "
                     "'%1', 1513, 'MERKEZ', '%2', '191.01', '320.01', '360.01', 20, 18)"_s.arg(
                         QString::fromLatin1(f), QString::fromLatin1(f) == u"C1"_s ? u"770.01"_s : u"MÜŞAVİRLİK"_s));
        b = GecerliCalismaBaglami();
        b.FirmaKodu = u"M1"_s;
        b.Yil = 2024;
    }

    TTopluMakbuzSecenekleri secenek(int tip = 0) const
    {
        TTopluMakbuzSecenekleri s;
        s.Baslangic = QDate(2024, 3, 1);
        s.GoruntulemeTipi = tip;
        s.BaslangicNo = u"SM001"_s;
        s.DevamEdenSozlesmeler = false;
        return s;
    }

    static QStringList ozet(const QList<TTopluMakbuzSatiri> &l)
    {
        QStringList s;
        for (const auto &r : l)
            s << u"%1 %2 %3 %4 %5 %6 %7 %8"_s.arg(r.FirmaKodu, r.BelgeNo, r.Tarih.toString(u"dd"_s),
                                                  r.Tutar.Brut.OndalikMetni(0), r.Tutar.Stopaj.OndalikMetni(0),
                                                  r.Tutar.Net.OndalikMetni(0), r.Tutar.KDV.OndalikMetni(0),
                                                  r.Tutar.Toplam.OndalikMetni(0));
        return s;
    }

    int Say(const QString &sql) { return Tek(sql, true).toInt(); }

    // What a receipt wrote, without its integration numbers: the 1513 row and the lines of both vouchers.
    QStringList yazilanlar()
    {
        QStringList l;
        for (const auto &r : Satirlar(u"SELECT FIRMA_KODU, TARIH, BELGE_NO, STOPAJ_SAHIBI_KODU, BRUT, STOPAJ, KDV, "
                                      "KESINTILER_TOPLAMI, NET, SUBE_KODU, KREDI FROM PEL_MUHTASAR ORDER BY FIRMA_KODU"_s,
                                      true))
            l << u"MUHTASAR"_s + [&] {
                QString s;
                for (const auto &v : r)
                    s += u" "_s + v.toString().trimmed();
                return s;
            }();
        for (const auto &r : Satirlar(u"SELECT FIRMA_KODU, TRIM(HESAP_KODU), BORC, ALACAK, ACIKLAMA, BELGE_NO FROM "
                                      "PEL_MUH_FIS ORDER BY FIRMA_KODU, HESAP_KODU"_s,
                                      true))
            l << u"MUH %1 %2 %3 %4 %5 %6"_s.arg(r[0].toString().trimmed(), r[1].toString(),
                                                r[2].value<Currency>().OndalikMetni(2),
                                                r[3].value<Currency>().OndalikMetni(2), r[4].toString().trimmed(),
                                                r[5].toString().trimmed());
        for (const auto &r : Satirlar(u"SELECT FIRMA_KODU, FIS_TURU, TRIM(HESAP_KODU), TUTAR, KDV, STOPAJ, VERGI_TC_NO, "
                                      "EVRAK_NO FROM PEL_ISL_FIS ORDER BY FIRMA_KODU, FIS_TURU, EVRAK_NO"_s,
                                      true))
            l << u"ISL %1 %2 %3 %4 %5 %6 %7 %8"_s.arg(r[0].toString().trimmed(), r[1].toString(), r[2].toString(),
                                                      r[3].value<Currency>().OndalikMetni(2),
                                                      r[4].value<Currency>().OndalikMetni(2),
                                                      r[5].value<Currency>().OndalikMetni(2),
                                                      r[6].toString().trimmed(), r[7].toString().trimmed());
        return l;
    }

    TCalismaBaglami b;
};

TEST_F(SMMTesti, HazirlikDenetimleri)
{
    const struct
    {
        const char *firma;
        QDate tarih;
        const char *no, *mesaj;
    } durumlar[] = {
        {"C1", QDate(2024, 3, 1), "1", "Toplu makbuz sadece muhasebeci firması seçiliyken düzenlenebilir."},
        {"M1", QDate(), "1", "Başlangıç tarihi boş olamaz"},
        {"M1", QDate(2024, 3, 1), " ", "Makbuz başlangıç numarası boş olamaz."},
    };
    for (const auto &d : durumlar) {
        TTopluMakbuzSecenekleri s = secenek();
        s.Baslangic = d.tarih;
        s.BaslangicNo = QString::fromLatin1(d.no);
        const TTopluMakbuzHazirligi h = TopluMakbuzHazirla(b.Firmasi(QString::fromLatin1(d.firma), 2024), s);
        EXPECT_EQ(h.Hata, QString::fromUtf8(d.mesaj));
        EXPECT_TRUE(h.Satirlar.isEmpty());
    }
}

TEST_F(SMMTesti, YeniMakbuzlarTutarlarVeNumaralar)
{
    // 12,000 over 12 months at 20 and 18; the contract without dates has no whole month: no amounts, no number
    TTopluMakbuzHazirligi h = TopluMakbuzHazirla(b, secenek());
    ASSERT_TRUE(h.Hata.isEmpty()) << h.Hata.toStdString();
    EXPECT_EQ(ozet(h.Satirlar), (QStringList{u"C1 SM001 01 1000 200 800 180 980"_s,
                                             u"C2 SM002 01 500 100 400 90 490"_s, u"C3  01 0 0 0 0 0"_s}));
    EXPECT_EQ(h.Satirlar[0].VergiNo, u"1111111111"_s);
    EXPECT_TRUE(h.Satirlar[0].Bilanco);
    EXPECT_FALSE(h.Satirlar[1].Bilanco);
    // 980 to collect gives the gross back
    EXPECT_EQ(OdemedenHesapla(TL(980), 2024, h.Oranlar).Brut, TL(1000));
    EXPECT_EQ(OdemedenHesapla(TL(490), 2024, h.Oranlar).Stopaj, TL(100));

    // "Devam Edenler" drops the contract without an end date
    TTopluMakbuzSecenekleri s = secenek();
    s.DevamEdenSozlesmeler = true;
    EXPECT_EQ(TopluMakbuzHazirla(b, s).Satirlar.size(), 2);

    // "Tutarlar Sıfır": no amounts, no numbers
    s = secenek();
    s.TutarlarSifir = true;
    for (const auto &r : TopluMakbuzHazirla(b, s).Satirlar) {
        EXPECT_EQ(r.Tutar.Toplam, Currency());
        EXPECT_TRUE(r.BelgeNo.isEmpty());
    }

    // random dates stay in the month, even where the generator overshoots, and the numbers follow the dates
    s = secenek();
    s.Baslangic = QDate(2024, 2, 10);
    s.TarihlerRastgele = true;
    int cagri = 0;
    h = TopluMakbuzHazirla(b, s, [&cagri](int enFazla) {
        EXPECT_EQ(enFazla, 19); // 10 to 29 February
        return ++cagri == 1 ? 500 : -3 + cagri;
    });
    EXPECT_EQ(ozet(h.Satirlar).join(u'|'), u"C2 SM001 10 500 100 400 90 490|C3  10 0 0 0 0 0|"
                                            "C1 SM002 29 1000 200 800 180 980"_s);
}

TEST_F(SMMTesti, NumaralamaEntegreliSatirinNumarasiniKorur)
{
    QList<TTopluMakbuzSatiri> l(3);
    const char *adlar[] = {"B", "A", "C"};
    for (int i = 0; i < 3; ++i) {
        l[i].FirmaAdi = QString::fromLatin1(adlar[i]);
        l[i].Tarih = QDate(2024, 3, 1);
        l[i].Tutar.Toplam = TL(10);
    }
    l[2].EntegreNo = TL(7);
    l[2].BelgeNo = u"X9"_s;
    l[2].Tarih = QDate(2024, 3, 2);
    MakbuzNumaralariniOlustur(l, u"A 0008"_s);
    QStringList s;
    for (const auto &r : l)
        s << r.FirmaAdi + u" "_s + r.BelgeNo;
    EXPECT_EQ(s, (QStringList{u"A A 0008"_s, u"B A 0009"_s, u"C X9"_s}));
    KayitSirasinaGoreNumaralandir(l, u"1"_s);
    EXPECT_EQ(l[2].BelgeNo, u"3"_s);
}

TEST_F(SMMTesti, EntegreTekMakbuzlaAyniKayitVeFisler)
{
    TTopluMakbuzHazirligi h = TopluMakbuzHazirla(b, secenek());
    ASSERT_EQ(h.Satirlar.size(), 3);

    // the row without an amount goes first, and this run is refused
    TTopluMakbuzEntegreSonucu e = TopluMakbuzEntegre(b, h.Satirlar, u"SM001"_s);
    EXPECT_TRUE(e.Hata.startsWith(u"Tutar girmediğiniz firmalar listenizden çıkartıldı."_s));
    ASSERT_EQ(h.Satirlar.size(), 2);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUHTASAR"_s), 0);

    // no income account of the accountant refuses the post
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_GEL_HESAP_KODU=NULL WHERE FIRMA_KODU='M1'"_s);
    e = TopluMakbuzEntegre(b, h.Satirlar, u"SM001"_s);
    EXPECT_EQ(e.Hata, u"Muhasebeci firmasının gelir hesap kodu tanımlı değildir. Lütfen firma bilgilerinden "
                      "tanımlamasını yapınız."_s);
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_GEL_HESAP_KODU='SM GELİR' WHERE FIRMA_KODU='M1'"_s);

    // printing before the post marks nothing
    EXPECT_TRUE(MakbuzBaskiKayitlari(h.Satirlar).isEmpty());
    EXPECT_FALSE(h.Satirlar[0].Yazdir);

    e = TopluMakbuzEntegre(b, h.Satirlar, u"SM001"_s);
    ASSERT_TRUE(e.Hata.isEmpty()) << e.Hata.toStdString();
    EXPECT_EQ(e.Yazilan, 2) << e.Uyarilar.join(u'\n').toStdString();
    EXPECT_TRUE(e.Uyarilar.isEmpty()) << e.Uyarilar.join(u'\n').toStdString();
    EXPECT_EQ(e.SonrakiNo, u"SM003"_s);
    for (const auto &r : h.Satirlar) {
        EXPECT_TRUE(r.Entegreli());
        EXPECT_GT(r.Entegre2, Currency());
        EXPECT_TRUE(r.Yazdir);
    }
    const QStringList toplu = yazilanlar();
    EXPECT_EQ(toplu.size(), 2 + 4 + 1 + 2) << toplu.join(u'\n').toStdString();

    // posting again edits the same rows and replaces both vouchers
    const Currency ent = h.Satirlar[0].EntegreNo, ent2 = h.Satirlar[0].Entegre2;
    h.Satirlar[0].Tutar = BruttenHesapla(TL(1000), 2024, h.Oranlar);
    e = TopluMakbuzEntegre(b, h.Satirlar, u"SM001"_s);
    EXPECT_EQ(e.Yazilan, 2);
    EXPECT_EQ(h.Satirlar[0].EntegreNo, ent);
    EXPECT_EQ(h.Satirlar[0].Entegre2, ent2);
    EXPECT_EQ(yazilanlar(), toplu);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='M1'"_s), 2);

    // the print rows: the posted ones with their amount in words
    h.Satirlar[1].Yazdir = false;
    const QList<TMakbuzBaskiKaydi> baski = MakbuzBaskiKayitlari(h.Satirlar);
    ASSERT_EQ(baski.size(), 1);
    EXPECT_EQ(baski[0].FirmaKodu, u"C1"_s);
    EXPECT_EQ(baski[0].TahsilEdilen, TL(980));
    EXPECT_FALSE(baski[0].Yaziyla.isEmpty());
    EXPECT_TRUE(baski[0].KrediAciklama.isEmpty());

    // the single receipt of the same client and amounts writes the same
    for (const auto &r : h.Satirlar) {
        QString hata;
        ASSERT_TRUE(SMMakbuzuSil(r.FirmaKodu, 2024, r.EntegreNo, &hata)) << hata.toStdString();
    }
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUHTASAR"_s), 0);
    for (const auto &r : h.Satirlar) {
        TSMMakbuzu m;
        m.Tarih = r.Tarih;
        m.BelgeNo = r.BelgeNo;
        m.Tutar = SMMakbuzHesapla(r.Tutar.Brut, 2024, h.Oranlar);
        const TSMMakbuzSonucu s = SMMakbuzuKaydet(r.FirmaKodu, 2024, m, false);
        EXPECT_TRUE(s.MusteriFisi && s.MuhasebeciFisi) << s.Uyarilar.join(u'\n').toStdString();
    }
    EXPECT_EQ(yazilanlar(), toplu);

    // the receipts already written come back in the viewing kinds that show them, and in the client's list
    EXPECT_EQ(TopluMakbuzHazirla(b, secenek(2)).Satirlar.size(), 2);
    EXPECT_EQ(TopluMakbuzHazirla(b, secenek(1)).Satirlar.size(), 5);
    const QList<TMakbuzListesiSatiri> liste = MusteriMakbuzListesi(b, u"C1"_s);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].Donem, u"2024 01-03"_s);
    EXPECT_EQ(liste[0].Odeme, TL(980));
}

TEST_F(SMMTesti, MuhasebeFirmasiTanimlanmamislaraYazilir)
{
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU) VALUES (2024, 'E1')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU) VALUES (2023, 'E2')"_s);
    EXPECT_EQ(MuhasebeFirmasiSorusu(b), u"2024 Yılında MUHASEBECİ firması tanıtılmamış firmalara Mali Müşavir   (M1) "
                                        "tanımlanacaktır. Onaylıyor musunuz?"_s);
    // M1's own row names none either
    EXPECT_EQ(MuhasebeFirmasiTanimla(b), 2);
    EXPECT_EQ(Tek(u"SELECT MUHASEBECI_FIRMA_KODU FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='E1'"_s).toString().trimmed(),
              u"M1"_s);
    EXPECT_TRUE(Tek(u"SELECT MUHASEBECI_FIRMA_KODU FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='E2'"_s).isNull());
    EXPECT_EQ(Tek(u"SELECT MUHASEBECI_FIRMA_KODU FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='D1'"_s).toString().trimmed(),
              u"X9"_s);
}

TEST_F(SMMTesti, SozlesmeListesiOranlarVeAylar)
{
    EXPECT_EQ(SozlesmeAyFarki(QDate(2024, 1, 1), QDate(2024, 12, 31)), 12);
    EXPECT_EQ(SozlesmeAyFarki(QDate(2024, 1, 1), QDate()), 0);
    EXPECT_EQ(SozlesmeAylikTutar(TL(12000), 12), TL(1000));
    EXPECT_EQ(SozlesmeAylikTutar(TL(6000), 0), TL(6000));
    EXPECT_EQ(SozlesmeYillikTutar(TL(500), 12), TL(6000));

    // M1's definition gives 18 % VAT and 20 % withholding
    QList<TSozlesmeSatiri> l = SozlesmeListesi(b);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].FirmaKodu, u"C1"_s);
    EXPECT_EQ(l[0].Unvani, u"Bir Ltd"_s);
    EXPECT_EQ(l[0].Ay, 12);
    EXPECT_EQ(l[0].YillikKdv, TL(2160));
    EXPECT_EQ(l[0].YillikStopaj, TL(2400));
    EXPECT_EQ(l[0].YillikTahsilEdilecek, TL(11760));
    EXPECT_EQ(l[0].AylikKdvHaric, TL(1000));
    EXPECT_EQ(l[0].AylikSozlesmeTutari, TL(1180));
    // no dates: no whole month, no monthly amounts
    EXPECT_EQ(l[2].Ay, 0);
    EXPECT_FALSE(l[2].AylikVar);
    EXPECT_EQ(l[2].AylikKdvHaric, Currency());

    // a definition of 20 % VAT shows 2,400 on 12,000; without a definition 18 and 20
    Calistir(u"UPDATE PEL_MUHTASAR_TANIMLARI SET ORAN_KDV=20 WHERE FIRMA_KODU='M1'"_s);
    EXPECT_EQ(SozlesmeListesi(b)[0].YillikKdv, TL(2400));
    Calistir(u"DELETE FROM PEL_MUHTASAR_TANIMLARI WHERE FIRMA_KODU='M1'"_s);
    EXPECT_FALSE(SozlesmeOranlari(b).Tanimli);
    EXPECT_EQ(SozlesmeListesi(b)[0].YillikKdv, TL(2160));

    // the record read, edited and saved; an end before the start refused
    TSozlesmeKaydi k;
    ASSERT_TRUE(SozlesmeOku(b, l[2].ID, k));
    EXPECT_EQ(k.FirmaKodu, u"C3"_s);
    k.Baslangic = QDate(2024, 4, 1);
    k.Bitis = QDate(2024, 3, 31);
    EXPECT_FALSE(SozlesmeKaydet(b, k).isEmpty());
    k.Bitis = QDate(2024, 12, 31);
    k.YillikUcret = SozlesmeYillikTutar(TL(500), SozlesmeAyFarki(k.Baslangic, k.Bitis));
    EXPECT_EQ(SozlesmeKaydet(b, k), QString());
    TSozlesmeKaydi okunan;
    ASSERT_TRUE(SozlesmeOku(b, k.ID, okunan));
    EXPECT_EQ(okunan.YillikUcret, TL(4500));
    EXPECT_EQ(okunan.Baslangic, QDate(2024, 4, 1));
}

TEST_F(SMMTesti, GenelRaporKesintiListesiVeOnarim)
{
    // M1's income lines: C1 pays 7,000 in two receipts, an unknown payer 100; C2 pays nothing
    const struct
    {
        const char *tarih, *vkn;
        int tutar, stopaj, entegre;
    } fisler[] = {{"2024-01-10", "1111111111", 4000, 800, 0},
                  {"2024-02-10", "1111111111", 3000, 600, 0},
                  {"2024-02-15", "5555555555", 100, 20, 0}};
    for (const auto &f : fisler)
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_TURU, TARIH, TUTAR, STOPAJ, VERGI_TC_NO, "
                 "ENTEGRE_KODU, ACIKLAMA) VALUES (2024, 'M1', 1, '%1', %3, %4, '%2', %5, 'GELİR')"_s
                     .arg(QString::fromLatin1(f.tarih), QString::fromLatin1(f.vkn))
                     .arg(f.tutar)
                     .arg(f.stopaj)
                     .arg(f.entegre));
    const QList<TSMMKesintisi> genel = SMMGenelRaporu(b, QDate(2024, 1, 1), QDate(2024, 12, 31));
    QStringList g;
    for (const auto &k : genel)
        g << u"%1 %2 %3 %4 %5"_s.arg(k.KOD, k.Yillik_Ucret.OndalikMetni(0), k.Tutar.OndalikMetni(0),
                                     k.Bakiye.OndalikMetni(0), k.Subat.OndalikMetni(0));
    EXPECT_TRUE(g.contains(u"C1 12000 7000 5000 3000"_s)) << g.join(u'|').toStdString();
    EXPECT_TRUE(g.contains(u"C2 6000 0 6000 0"_s)) << g.join(u'|').toStdString();
    EXPECT_TRUE(g.contains(u"5555555555 0 100 0 100"_s)) << g.join(u'|').toStdString();

    // the withholding list: payers only
    TKesintiListesi k = SMMKesintiListesi(b, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_TRUE(k.Hata.isEmpty());
    QStringList kodlar;
    for (const auto &s : k.Satirlar)
        kodlar << s.KOD;
    kodlar.sort();
    EXPECT_EQ(kodlar, (QStringList{u"5555555555"_s, u"C1"_s}));

    // receipts above the annual fee leave no balance
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET SMMM_YILLIK_UCRET=5000 WHERE FIRMA_KODU='C1'"_s);
    for (const auto &s : SMMGenelRaporu(b, QDate(2024, 1, 1), QDate(2024, 12, 31))) {
        if (s.KOD == u"C1"_s) {
            EXPECT_EQ(s.Bakiye, Currency());
        }
    }

    // a firm without an accountant outside the free-lance module is refused
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU=NULL WHERE FIRMA_KODU='C3'"_s);
    k = SMMKesintiListesi(b.Firmasi(u"C3"_s, 2024), QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(k.Hata, u"Çalışılan Firmanın Muhasebeci Tanımı Yapılmamıştır. Firma Bilgilerinden Muhasebeci Bilgisi "
                      "Tanımlayınız."_s);
    EXPECT_TRUE(k.Satirlar.isEmpty());
}

TEST_F(SMMTesti, KayitlariOnarYalnizStopajsizSatirlariDoldurur)
{
    // 1513 records: C1's under accountant voucher 11, D1's (another accountant) under 12
    Calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, ENTEGRE_KODU, ENTEGRE_2) "
             "VALUES (2024, 'C1', '2024-01-10', 1513, 1000, 200, 1, 11)"_s);
    Calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, ENTEGRE_KODU, ENTEGRE_2) "
             "VALUES (2024, 'D1', '2024-01-10', 1513, 1000, 300, 1, 12)"_s);
    const struct
    {
        int fisTuru, entegre;
        const char *stopaj;
        int sonra;
    } satirlar[] = {
        {1, 11, "NULL", 200}, // filled from C1's record
        {1, 11, "50", 50},    // already has one: kept
        {1, 12, "0", 0},      // only another accountant's record: 0
        {1, 13, "NULL", 0},   // no record: 0
        {0, 11, "NULL", -1},  // an expense line: untouched
        {1, 0, "NULL", -1},   // not posted: untouched
    };
    for (const auto &s : satirlar)
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_TURU, TARIH, TUTAR, STOPAJ, ENTEGRE_KODU, ACIKLAMA) "
                 "VALUES (2024, 'M1', %1, '2024-01-10', 1000, %3, %2, 'S')"_s.arg(s.fisTuru)
                     .arg(s.entegre)
                     .arg(QString::fromLatin1(s.stopaj)));
    QString hata;
    // the lines that change: the two without a withholding (a 0 with nothing to take stays as it was)
    EXPECT_EQ(KesintiKayitlariniOnar(b, &hata), 2) << hata.toStdString();
    const auto sonuc = Satirlar(u"SELECT STOPAJ FROM PEL_ISL_FIS ORDER BY ID"_s, true);
    ASSERT_EQ(sonuc.size(), 6);
    for (int i = 0; i < 6; ++i) {
        if (satirlar[i].sonra < 0) {
            EXPECT_TRUE(sonuc[i][0].isNull()) << i;
        } else {
            EXPECT_EQ(sonuc[i][0].value<Currency>(), TL(satirlar[i].sonra)) << i;
        }
    }
}

// "Makbuz Başlangıç No" on opening follows the accountant's series over his clients: none before his first receipt,
// the one after the last posted; a receipt of another accountant's client does not count.
TEST_F(SMMTesti, OnerilenMakbuzNoMuhasebecininSerisiniIzler)
{
    EXPECT_EQ(OnerilenMakbuzNo(b), QString());
    TTopluMakbuzHazirligi h = TopluMakbuzHazirla(b, secenek());
    h.Satirlar.removeLast(); // the contract without a whole month
    ASSERT_TRUE(TopluMakbuzEntegre(b, h.Satirlar, u"SM001"_s).Hata.isEmpty());
    Calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, ALAN_NO, TARIH, BELGE_NO, BRUT, SUBE_KODU) VALUES (2024, "
             "'D1', 1513, '2024-03-05', 'Z900', 10, 'MERKEZ')"_s);
    EXPECT_EQ(OnerilenMakbuzNo(b), u"SM003"_s);
    // D1's accountant follows his own
    EXPECT_EQ(OnerilenMakbuzNo(b.Firmasi(u"X9"_s, 2024)), u"Z901"_s);
}

// The contract document's variables: the client's own data, its accountant's firm row (address, chamber) with the
// preparer's name and numbers, the contract of the client's record and the typed texts; a client whose accountant
// has no firm row takes its own accountant section.
TEST_F(SMMTesti, SozlesmeBelgesiDegiskenleri)
{
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET SOYADI='Kaya', SMMM_MUHASEBECI_TURU=1, IS_MAHALLE='Moda Mah.', "
             "IS_CADDE_SOKAK='Bahariye Cad.', IS_KAPI_NO='5', IS_DAIRE_NO='2', IS_ILCE='Kadıköy', IS_IL='İstanbul', "
             "ESNAF_ODA_ADI='İSMMMO', ESNAF_ODA_SIC_NO='12345', SMMM_BURO_TESCIL_NO='B-77', IS_TELEFONU1='02164440000', "
             "VERGI_DAIRESI='Kadıköy', KIMLIK_TC_KIMLIK_NO='11111111110' WHERE FIRMA_KODU='M1'"_s);
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET IS_MAHALLE='Alsancak', IS_CADDE_SOKAK='Kıbrıs Şehitleri Cad.', "
             "IS_KAPI_NO='10', IS_ILCE='Konak', IS_IL='İzmir', IS_TELEFONU1='02324440000', VERGI_DAIRESI='Konak ', "
             "KIMLIK_TC_KIMLIK_NO='22222222220' WHERE FIRMA_KODU='C1'"_s);
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET SMMM_MUHASEBECI_TURU=2, SMMM_ADRES1='Atatürk Cad. 1', "
             "SMMM_ADRES2='Çankaya Ankara', SMMM_VERGI_DAIRESI='Çankaya', SIRKET=0, KIMLIK_TC_KIMLIK_NO=NULL "
             "WHERE FIRMA_KODU='D1'"_s);
    const auto degiskenler = [this](const char *firma, const TSozlesmeMetinleri *m = nullptr) {
        const TSozlesmeBelgesiBilgileri bilgi = SozlesmeBelgesiBilgileri(b, QString::fromLatin1(firma));
        EXPECT_TRUE(bilgi.Bulundu) << firma;
        QMap<QString, QString> d;
        for (const auto &[ad, deger] : SozlesmeBelgesiDegiskenleri(bilgi, m ? *m : SozlesmeMetinleriVarsayilan(bilgi), 2024))
            d.insert(ad, deger.toString());
        return d;
    };

    QMap<QString, QString> d = degiskenler("C1");
    const QMap<QString, QString> c1{
        {u"Firma_AdiSoyadi"_s, u"BİR"_s},
        {u"SMMM_Unvani"_s, u"Serbest Muhasebeci Mali Müşavir"_s},
        {u"Firma_VergiDairesi"_s, u"Konak"_s},
        // a company: its tax number, though it has an identity number
        {u"Firma_TCVergiNo"_s, u"1111111111"_s},
        {u"SMMM_AdiSoyadi"_s, u"MALİ MÜŞAVİR KAYA"_s},
        {u"SMMM_Adresi"_s, u"Moda Mah. Bahariye Cad. 5 2 Kadıköy İstanbul"_s},
        {u"SMMM_Telefon"_s, u"0(216) 4440000"_s},
        {u"SMMM_VergiDairesi"_s, u"KADIKÖY"_s},
        {u"SMMM_TCVergiNo"_s, u"11111111110"_s},
        {u"SMMM_OdaAdi"_s, u"İSMMMO"_s},
        {u"SMMM_OdaNo"_s, u"12345"_s},
        {u"SMMM_BuroSicilNo"_s, u"B-77"_s},
        {u"SMMM_SozlesmeNo"_s, u"S-C1"_s},
        {u"SMMM_SozlesmeBaslangicTarihi"_s, u"01.01.2024"_s},
        {u"SMMM_SozlesmeBitisTarihi"_s, u"31.12.2024"_s},
        // 12,000 over 12 months
        {u"SMMM_AylikUcret"_s, u"1.000,00"_s},
        {u"Is_Konusu_1"_s, u"İlgili firmanın kayıtlarını tutmak"_s},
        {u"Is_Konusu_2"_s, u"V.U.K. Mükerrer 227. Maddesine istinaden beyannameleri tanzim etmek"_s},
        {u"Is_Konusu_3"_s, u"Mali konularda danışmanlık yapmak"_s},
        {u"Is_Konusu_4"_s, QString()},
        {u"Ucrete_KDV_Dahil"_s, u"dahildir"_s},
        {u"Yetkili_Mahkeme"_s, u"İzmir"_s},
        {u"Ozel_Hukumler"_s, QString()},
    };
    for (auto it = c1.cbegin(); it != c1.cend(); ++it)
        EXPECT_EQ(d.value(it.key(), u"<yok>"_s), it.value()) << it.key().toStdString();
    EXPECT_TRUE(d.value(u"Firma_Telefon"_s).contains(u"(232) 444 00 00"_s)) << d.value(u"Firma_Telefon"_s).toStdString();
    EXPECT_TRUE(d.value(u"Firma_Adresi"_s).contains(u"Kıbrıs Şehitleri"_s)) << d.value(u"Firma_Adresi"_s).toStdString();
    EXPECT_TRUE(d.value(u"Firma_Adresi"_s).contains(u"İzmir"_s)) << d.value(u"Firma_Adresi"_s).toStdString();
    EXPECT_TRUE(d.value(u"SMMM_AylikUcretYaziyla"_s).contains(u"TL"_s)) << d.value(u"SMMM_AylikUcretYaziyla"_s).toStdString();
    EXPECT_EQ(d.size(), 28);

    // the typed texts go as typed, trimmed
    TSozlesmeMetinleri m;
    m.IsKonulari[3] = u"  Bordro işleri "_s;
    m.UcreteKDV = UcreteKDVSecenekleri().at(1);
    m.YetkiliMahkeme = u"Ankara"_s;
    m.OzelHukumler = u"Ücret her ayın 5'inde ödenir.\n"_s;
    d = degiskenler("C1", &m);
    EXPECT_EQ(d[u"Is_Konusu_1"_s], QString());
    EXPECT_EQ(d[u"Is_Konusu_4"_s], u"Bordro işleri"_s);
    EXPECT_EQ(d[u"Ucrete_KDV_Dahil"_s], u"dahil değildir"_s);
    EXPECT_EQ(d[u"Yetkili_Mahkeme"_s], u"Ankara"_s);
    EXPECT_EQ(d[u"Ozel_Hukumler"_s], u"Ücret her ayın 5'inde ödenir."_s);

    // no contract dates: no whole month, the annual fee is the monthly one
    d = degiskenler("C3");
    EXPECT_EQ(d[u"SMMM_AylikUcret"_s], u"6.000,00"_s);
    EXPECT_EQ(d[u"SMMM_SozlesmeBaslangicTarihi"_s], QString());

    // D1's accountant X9 has no firm row: the firm's own accountant section, its address included
    d = degiskenler("D1");
    EXPECT_EQ(d[u"SMMM_Unvani"_s], u"Yeminli Mali Müşavir"_s);
    EXPECT_EQ(d[u"SMMM_AdiSoyadi"_s], u"MEHMET MÜŞAVİR"_s);
    EXPECT_EQ(d[u"SMMM_Adresi"_s], u"Atatürk Cad. 1 Çankaya Ankara"_s);
    EXPECT_EQ(d[u"SMMM_VergiDairesi"_s], u"ÇANKAYA"_s);
    EXPECT_EQ(d[u"SMMM_TCVergiNo"_s], u"33333333333"_s);
    // no company, no identity number: the tax number
    EXPECT_EQ(d[u"Firma_TCVergiNo"_s], u"4444444444"_s);
    EXPECT_EQ(d[u"Yetkili_Mahkeme"_s], QString());

    EXPECT_FALSE(SozlesmeBelgesiBilgileri(b, u"YOK"_s).Bulundu);
    // the kinds the title knows; any other prints none
    const std::pair<int, const char *> unvanlar[] = {{0, "Serbest Muhasebeci"},
                                                     {1, "Serbest Muhasebeci Mali Müşavir"},
                                                     {2, "Yeminli Mali Müşavir"},
                                                     {3, ""},
                                                     {-1, ""}};
    for (const auto &[tur, unvan] : unvanlar)
        EXPECT_EQ(MuhasebeciUnvaniBul(tur), QString::fromUtf8(unvan)) << tur;
}

} // namespace

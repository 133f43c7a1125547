#include "assets/YazarKasaEntegrasyon.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ZRaporuFisi.h"
#include "records/kayitlar/Ucret.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The matrix columns of a part's code row.
enum { mKod = 0, mBrut = 1, mKDV = 2, mSatis = 3, mKDVHesabi = 4, mKasa = 5, mKredi = 9, mKrediHesabi = 10 };

const QStringList &numaraSutunlari()
{
    static const QStringList s = [] {
        QStringList l{u"ENTEGRE_NO_10"_s, u"ENTEGRE_NO_20"_s, u"ENTEGRE_NO_30"_s, u"ENTEGRE_NO_31"_s};
        for (int g = 1; g <= 31; ++g)
            l << u"ENTEGRE_%1"_s.arg(g);
        for (int h = 1; h <= 5; ++h)
            l << u"ENTEGRE_HF_%1"_s.arg(h);
        return l;
    }();
    return s;
}

QString parcaSutunu(TYazarKasaGruplama g, int sira, const TYazarKasaParcasi &p)
{
    switch (g) {
    case ygGunluk:
        return u"ENTEGRE_%1"_s.arg(p.IlkGun);
    case ygYediGunluk:
        return u"ENTEGRE_HF_%1"_s.arg(sira + 1);
    case ygOnGunluk:
        break;
    }
    static const char *const onGunluk[] = {"ENTEGRE_NO_10", "ENTEGRE_NO_20", "ENTEGRE_NO_30", "ENTEGRE_NO_31"};
    return QString::fromLatin1(onGunluk[qBound(0, sira, 3)]);
}

QList<QVector<QVariant>> calistir(TVeritabani *vt, TTransaction *t, const TCalismaBaglami &b, const QString &sql,
                                  const QList<QPair<QString, QVariant>> &p)
{
    TSorgu s(vt, t);
    s.SetSQL(sql);
    if (s.ParametreVar(u"FIRMA"_s))
        s.ParamByName(u"FIRMA"_s).SetValue(b.FirmaKodu.trimmed());
    if (s.ParametreVar(u"YIL"_s))
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
    QList<QVector<QVariant>> satirlar;
    if (s.Open())
        for (; !s.Eof(); s.Next())
            satirlar << s.Satir();
    s.Close();
    return satirlar;
}

const QString kSatirAra = u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_ENTEGRE_NUM WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                          u"YAZAR_KASA_KODU=:KASA AND AY=:AY ORDER BY ID"_s;

// The register and month's row found or added, then every number written.
void numaralariYaz(TVeritabani *vt, TTransaction *t, const TCalismaBaglami &b, const QString &kasa, int ay,
                   const QHash<QString, Currency> &numaralar)
{
    const QList<QPair<QString, QVariant>> anahtar{{u"KASA"_s, kasa.trimmed()}, {u"AY"_s, ay}};
    if (calistir(vt, t, b, kSatirAra, anahtar).isEmpty())
        calistir(vt, t, b,
                 u"INSERT INTO PEL_YAZARKASA_ENTEGRE_NUM (FIRMA_KODU, YIL, YAZAR_KASA_KODU, AY) VALUES (:FIRMA, "
                 u":YIL, :KASA, :AY)"_s,
                 anahtar);
    const QVariant id = calistir(vt, t, b, kSatirAra, anahtar).at(0).at(0);
    QStringList atamalar;
    QList<QPair<QString, QVariant>> p{{u"ID"_s, id}};
    for (const QString &s : numaraSutunlari()) {
        atamalar << s + u"=:"_s + s;
        p << qMakePair(s, QVariant::fromValue(numaralar.value(s)));
    }
    calistir(vt, t, b, u"UPDATE PEL_YAZARKASA_ENTEGRE_NUM SET "_s + atamalar.join(u", "_s) + u" WHERE ID=:ID"_s, p);
}

Currency topla(TMatris &m, int sutun, int yil)
{
    Currency t;
    for (int r = 0; r < m.Satir(); ++r)
        t += m.GetCurrCells(sutun, r);
    return ParaYuvarla(t, yil);
}

void ekle(TMatris &m, int sutun, int satir, Currency tutar, int yil)
{
    m.SetCurrCells(sutun, satir, ParaYuvarla(m.GetCurrCells(sutun, satir) + tutar, yil));
}

} // namespace

TYazarKasaGruplama YazarKasaGruplamasi(bool eDefter, bool muhasebe, int yil, int bolmeAyari, bool *degistirilemez)
{
    const bool sabit = eDefter || (!muhasebe && yil >= 2019);
    if (degistirilemez)
        *degistirilemez = sabit;
    if (sabit)
        return ygGunluk;
    switch (bolmeAyari) {
    case 2:
        return ygYediGunluk;
    case 3:
        return ygGunluk;
    default:
        return ygOnGunluk;
    }
}

QList<TYazarKasaParcasi> YazarKasaParcalari(int yil, int ay, TYazarKasaGruplama gruplama)
{
    const int n = QDate(yil, ay, 1).daysInMonth();
    QList<TYazarKasaParcasi> p;
    switch (gruplama) {
    case ygOnGunluk:
        p << TYazarKasaParcasi{1, 10} << TYazarKasaParcasi{11, 20} << TYazarKasaParcasi{21, qMin(n, 30)};
        if (n == 31)
            p << TYazarKasaParcasi{31, 31};
        break;
    case ygGunluk:
        for (int g = 1; g <= n; ++g)
            p << TYazarKasaParcasi{g, g};
        break;
    case ygYediGunluk:
        for (int h = 0; h < 4; ++h)
            p << TYazarKasaParcasi{7 * h + 1, 7 * h + 7};
        if (n > 28)
            p << TYazarKasaParcasi{29, n};
        break;
    }
    return p;
}

QDate FisTarihiBul(const QDate &tarih, TYazarKasaGruplama gruplama, int yil, int ay)
{
    if (!tarih.isValid())
        return {};
    if (gruplama == ygGunluk)
        return tarih;
    const int gun = tarih.day();
    for (const TYazarKasaParcasi &p : YazarKasaParcalari(yil, ay, gruplama))
        if (gun >= p.IlkGun && gun <= p.SonGun)
            return QDate(yil, ay, p.SonGun);
    // a day the working month lacks (a line of another month)
    return QDate(tarih.year(), tarih.month(), 1).addMonths(1).addDays(-1);
}

QString YazarKasaFisAciklamasi(qint32 ilkZNo, qint32 sonZNo, const QString &kasa)
{
    const QString k = TurkceBuyukHarfeCevir(kasa.trimmed());
    const QString metin = ZRaporuFisMetni();
    if (ilkZNo == sonZNo)
        return u"%1 %2 (%3)"_s.arg(ilkZNo).arg(metin, k);
    return u"%1-%2 %3 (%4)"_s.arg(ilkZNo).arg(sonZNo).arg(metin, k);
}

QList<QPair<QString, Currency>> YazarKasaEntegreNumaralari(const TCalismaBaglami &b, const QString &kasa, int ay)
{
    QList<QPair<QString, Currency>> sonuc;
    if (!b.Tam())
        return sonuc;
    TTransaction t(b.Veritabani, KisaOkumaParametreleri());
    try {
        const auto r = calistir(b.Veritabani, &t, b,
                                u"SELECT FIRST 1 "_s + numaraSutunlari().join(u", "_s) +
                                    u" FROM PEL_YAZARKASA_ENTEGRE_NUM WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                    u"YAZAR_KASA_KODU=:KASA AND AY=:AY ORDER BY ID"_s,
                                {{u"KASA"_s, kasa.trimmed()}, {u"AY"_s, ay}});
        t.Commit();
        if (!r.isEmpty())
            for (int i = 0; i < numaraSutunlari().size(); ++i) {
                const QVariant &v = r[0][i];
                sonuc << qMakePair(numaraSutunlari().at(i),
                                   v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>() : Currency());
            }
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    return sonuc;
}

TYazarKasaEntegreSonucu YazarKasaAyiniEntegreEt(const TCalismaBaglami &b, const QString &kasa, int ay,
                                                TYazarKasaGruplama gruplama, const QList<TYazFisSatiri> &satirlar,
                                                bool muhasebe, bool hataUyarisi)
{
    TYazarKasaEntegreSonucu sonuc;
    if (!b.Tam() || kasa.trimmed().isEmpty() || ay < 1 || ay > 12) {
        sonuc.Hata = u"Firma, yıl, yazar kasa ya da ay belirtilmemiş."_s;
        return sonuc;
    }
    const int yil = b.Yil;
    const QString kasaKodu = kasa.trimmed();
    try {
        const QList<TYazarKasaKodu> kodlar = YazarKasaKodlari(b, kasaKodu);
        // no line of another month, of an unknown code or beyond its gross enters the vouchers
        sonuc.Denetim = YazFisSatirlariniDenetle(satirlar, yil, ay, kodlar);
        if (sonuc.Denetim.Var()) {
            sonuc.Hata = sonuc.Denetim.Mesaj;
            return sonuc;
        }

        const QList<TYazarKasaParcasi> parcalar = YazarKasaParcalari(yil, ay, gruplama);
        std::vector<TYazarKasaDonemi> donemler(size_t(parcalar.size()));
        for (int k = 0; k < parcalar.size(); ++k) {
            TYazarKasaDonemi &d = donemler[size_t(k)];
            d.IlkGun = quint8(parcalar[k].IlkGun);
            d.SonGun = quint8(parcalar[k].SonGun);
            d.Liste->SetSatir(int(kodlar.size()));
            for (int r = 0; r < kodlar.size(); ++r) {
                const TYazarKasaKodu &c = kodlar[r];
                d.Liste->SetCells(mKod, r, c.Kod);
                d.Liste->SetCells(mSatis, r, c.NetEntegreKodu);
                d.Liste->SetCells(mKDVHesabi, r, c.KDVEntegreKodu);
                d.Liste->SetCells(mKasa, r, c.KasaEntegreKodu);
                d.Liste->SetCells(mKrediHesabi, r, c.KrediEntegreKodu);
            }
        }
        for (const TYazFisSatiri &s : satirlar) {
            if (s.Bos())
                continue;
            const QString kod = TurkceBuyukHarfeCevir(s.Kod.trimmed());
            int satir = -1;
            for (int r = 0; r < kodlar.size() && satir < 0; ++r)
                if (TurkceBuyukHarfeCevir(kodlar[r].Kod) == kod)
                    satir = r;
            for (TYazarKasaDonemi &d : donemler) {
                const int gun = s.Tarih.day();
                if (gun < d.IlkGun || gun > d.SonGun)
                    continue;
                d.SonZNo = qMax(d.SonZNo, s.ZNo);
                d.IlkZNo = qMin(d.IlkZNo, s.ZNo);
                if (satir < 0)
                    continue;
                ekle(*d.Liste, mBrut, satir, s.Toplam, yil);
                ekle(*d.Liste, mKDV, satir, s.KDV, yil);
                ekle(*d.Liste, mKredi, satir, s.Kredi, yil);
            }
        }

        QHash<QString, Currency> eski;
        for (const auto &[sutun, no] : YazarKasaEntegreNumaralari(b, kasaKodu, ay))
            eski.insert(sutun, no);

        QHash<QString, Currency> yeni;
        std::vector<std::unique_ptr<TEntegrasyon>> fisler;
        for (int k = 0; k < parcalar.size(); ++k) {
            TYazarKasaDonemi &d = donemler[size_t(k)];
            TMatris &m = *d.Liste;
            d.KasaToplami = topla(m, mBrut, yil);
            d.KrediToplami = topla(m, mKredi, yil);
            d.KDVToplami = topla(m, mKDV, yil);
            const QString sutun = parcaSutunu(gruplama, k, parcalar[k]);
            d.EntegreNo = eski.value(sutun);

            auto e = std::make_unique<TEntegrasyon>(b);
            e->FisTarihi = QDate(yil, ay, d.SonGun);
            e->SetBelgeTuru(btZRaporu);
            e->BelgeTarihi = e->FisTarihi;
            e->HataUyarisi = hataUyarisi;
            e->OzelFisKodu = kYazarKasaOzelFisKodu;
            // the service replaces the voucher posted earlier under the reused number, inside its own write
            e->EskiEntegreyiSilme = false;
            e->BelgeNo = muhasebe || yil < 2019 ? u"%1-%2"_s.arg(d.IlkZNo).arg(d.SonZNo) : QString::number(d.SonZNo);
            e->FisAciklamasi = YazarKasaFisAciklamasi(d.IlkZNo, d.SonZNo, kasaKodu);
            if (muhasebe) {
                e->DefterTipi = edtMuhasebe;
                e->FisTipi = eftMahsup;
                if (d.KasaToplami + d.KrediToplami > Currency())
                    for (int r = 0; r < m.Satir(); ++r) {
                        const Currency g = m.GetCurrCells(mBrut, r), v = m.GetCurrCells(mKDV, r),
                                       kr = m.GetCurrCells(mKredi, r);
                        if (g + v + kr <= Currency())
                            continue;
                        const auto satir = [&](int hesap, const QString &ad, Currency borc, Currency alacak) {
                            e->FisMaddeleri.SatirEkle(m.GetCells(hesap, r).toString().trimmed(), ad, e->BelgeTarihi,
                                                      e->BelgeNo, QString(), e->FisAciklamasi, borc, alacak);
                        };
                        if (g - kr > Currency())
                            satir(mKasa, u"KASA"_s, g - kr, Currency());
                        if (kr > Currency())
                            satir(mKrediHesabi, u"KREDİ"_s, kr, Currency());
                        satir(mSatis, u"SATIŞ"_s, Currency(), g - v);
                        if (!m.GetCells(mKDVHesabi, r).toString().trimmed().isEmpty() && v != Currency())
                            satir(mKDVHesabi, u"KDV"_s, Currency(), v);
                    }
            } else {
                e->DefterTipi = edtIsletme;
                e->FisTipi = eftGelir;
                if (d.KasaToplami > Currency())
                    for (int r = 0; r < m.Satir(); ++r) {
                        const Currency g = m.GetCurrCells(mBrut, r), v = m.GetCurrCells(mKDV, r),
                                       kr = m.GetCurrCells(mKredi, r);
                        if (g + v <= Currency())
                            continue;
                        TEntegrasyonFisMaddesi &s = e->FisMaddeleri.Add();
                        s.HesapKodu = m.GetCells(mSatis, r).toString().trimmed();
                        s.HesapTanimi = u"SATIŞ"_s;
                        s.Net = g - v;
                        s.KDV = v;
                        s.Kredili = kr;
                    }
            }
            if (e->FisToplami() == Currency()) {
                yeni.insert(sutun, Currency());
                continue;
            }
            if (!e->Denetle()) {
                // the refused part keeps its earlier voucher and its number
                sonuc.Reddedilenler << e->HataMesaji();
                yeni.insert(sutun, d.EntegreNo);
                continue;
            }
            if (d.EntegreNo <= Currency()) {
                d.EntegreNo = BuroEntegreNumarasiAl(b);
                if (d.EntegreNo < Currency()) {
                    sonuc.Reddedilenler << u"-> Entegrasyon Numarası Verilemedi"_s;
                    yeni.insert(sutun, Currency());
                    continue;
                }
            }
            e->EntegreNo = d.EntegreNo;
            yeni.insert(sutun, d.EntegreNo);
            fisler.push_back(std::move(e));
        }

        // numbers stored before that no part holds now: their vouchers go after the new ones are in
        QSet<qint64> tutulan;
        for (auto i = yeni.cbegin(); i != yeni.cend(); ++i)
            if (i.value() > Currency())
                tutulan.insert(i.value().Ham());
        QList<QPair<QString, Currency>> eskimis;
        QHash<QString, Currency> yazilacak;
        for (const QString &s : numaraSutunlari()) {
            const Currency e = eski.value(s);
            if (e > Currency() && !tutulan.contains(e.Ham())) {
                eskimis << qMakePair(s, e);
                yazilacak.insert(s, e);
            } else {
                yazilacak.insert(s, yeni.value(s));
            }
        }

        if (fisler.empty()) {
            TTransaction t(b.Veritabani, KisaYazmaParametreleri());
            try {
                numaralariYaz(b.Veritabani, &t, b, kasaKodu, ay, yazilacak);
                t.Commit();
            } catch (...) {
                t.SessizGeriAl();
                throw;
            }
        } else {
            fisler.back()->ModulYazimi = [&b, &kasaKodu, ay, yazilacak](TVeritabani &vt, TTransaction &t,
                                                                        const QList<TKaydedilenFis> &) {
                numaralariYaz(&vt, &t, b, kasaKodu, ay, yazilacak);
                return true;
            };
            QList<TEntegrasyon *> liste;
            for (auto &f : fisler)
                liste << f.get();
            if (!TEntegrasyon::BirlikteKaydet(liste)) {
                for (TEntegrasyon *f : liste)
                    if (!f->HataMesaji().isEmpty())
                        sonuc.Hata += (sonuc.Hata.isEmpty() ? QString() : u"\n"_s) + f->HataMesaji();
                if (sonuc.Hata.isEmpty())
                    sonuc.Hata = u"Yazar kasa fişleri entegre edilemedi."_s;
                return sonuc;
            }
            sonuc.Yazilan = int(fisler.size());
        }

        for (const auto &[sutun, no] : eskimis) {
            TEntegrasyon s(b);
            s.DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
            s.FisTipi = muhasebe ? eftMahsup : eftGelir;
            s.OzelFisKodu = kYazarKasaOzelFisKodu;
            s.EntegreNo = no;
            s.HataUyarisi = hataUyarisi;
            const QString sutunAdi = sutun;
            s.ModulYazimi = [&b, &kasaKodu, ay, sutunAdi, no](TVeritabani &vt, TTransaction &t,
                                                              const QList<TKaydedilenFis> &) {
                calistir(&vt, &t, b,
                         u"UPDATE PEL_YAZARKASA_ENTEGRE_NUM SET "_s + sutunAdi +
                             u"=0 WHERE FIRMA_KODU=:FIRMA AND "
                             u"YIL=:YIL AND YAZAR_KASA_KODU=:KASA AND "
                             u"AY=:AY AND "_s +
                             sutunAdi + u"=:NO"_s,
                         {{u"KASA"_s, kasaKodu}, {u"AY"_s, ay}, {u"NO"_s, QVariant::fromValue(no)}});
                return true;
            };
            if (s.FisSil())
                ++sonuc.Silinen;
            else
                sonuc.Reddedilenler << s.HataMesaji();
        }
        sonuc.Tamam = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = u"Yazar kasa fişleri entegre edilemedi.\n"_s + e.Mesaj();
        sonuc.Tamam = false;
    }
    return sonuc;
}

#include "assets/SabitKiymetListesi.h"

#include "assets/SabitKiymetOrtak.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "ledger/Entegrasyon.h"

#include <QHash>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

int SabitKiymetSonYili(const QDate &alis, int faydaliOmur)
{
    const int A = alis.isValid() ? alis.year() : 0;
    return std::max(A, A + faydaliOmur - 1);
}

int SabitKiymetDurumu(int satisTuru, int sonYil, int yil)
{
    if (satisTuru == 1)
        return 3;
    if (satisTuru == 2)
        return 4;
    return sonYil >= yil ? 1 : 2;
}

QString DurumMetni(int durum)
{
    switch (durum) {
    case 1:
        return u"Aktif"_s;
    case 2:
        return u"Faydalı Ömrü Bitmiş"_s;
    case 3:
        return u"Satıldı"_s;
    case 4:
        return u"Hurdaya Ayrıldı"_s;
    default:
        return QString();
    }
}

QList<TSabitKiymetSatiri> SabitKiymetListesi(const TCalismaBaglami &Baglam, const QSet<int> &durumlar)
{
    QHash<QString, QString> gruplar;
    TVeritabani *vt = SabVeritabani(Baglam);
    {
        TTransaction t(vt, KisaOkumaParametreleri());
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI FROM PEL_SABIT_KIYMET_GRUPLARI WHERE "
                 "FIRMA_KODU=:FIRMA AND YIL=:YIL"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed().left(8));
        s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            gruplar.insert(s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed());
        s.Close();
        t.Commit();
    }
    QList<TSabitKiymetSatiri> l;
    QList<TSabitKiymet> kartlar = SabitKiymetleriOku(Baglam);
    for (TSabitKiymet &k : kartlar) {
        TSabitKiymetSatiri r;
        r.AlisYili = k.AlisTarihi.isValid() ? k.AlisTarihi.year() : 0;
        r.SonYil = SabitKiymetSonYili(k.AlisTarihi, k.FaydaliOmur);
        r.Durum = SabitKiymetDurumu(k.SatisTuru, r.SonYil, Baglam.Yil);
        if (!durumlar.contains(r.Durum))
            continue;
        if (Baglam.Yil > 2004 && r.AlisYili <= 2004) {
            for (Currency *a : {&k.AlisTutari, &k.AlisKDV, &k.SatisTutari, &k.SatisKDV, &k.OdemeTutarlari[0],
                                &k.OdemeTutarlari[1], &k.OdemeTutarlari[2], &k.TahsilTutarlari[0],
                                &k.TahsilTutarlari[1], &k.TahsilTutarlari[2]})
                *a = EskiTLdenYeniTLye(*a);
        }
        r.AlisToplami = k.AlisTutari + k.AlisKDV;
        r.GrupMetni = k.DemirbasGrubu.isEmpty() ? QString() : k.DemirbasGrubu + u' ' + gruplar.value(k.DemirbasGrubu);
        r.Kart = k;
        l << r;
    }
    return l;
}

TSabitKiymetIslemi SabitKiymetSil(const TCalismaBaglami &Baglam, const QString &kod_)
{
    TSabitKiymetIslemi sonuc;
    const QString kod = kod_.trimmed();
    try {
        TSabitKiymet k;
        if (!SabitKiymetOku(Baglam, kod, k)) {
            sonuc.Mesaj = u"Aradığınız bilgi demirbaş kayıtları içerisinde bulunamadı."_s;
            sonuc.Baslik = u"HATA"_s;
            return sonuc;
        }
        const bool muhasebe = SabitKiymetDefterTuru(Baglam) != 2;
        const int Y = Baglam.Yil;
        // the vouchers of the year; those of other years and the quarterly ones stay
        std::vector<std::unique_ptr<TEntegrasyon>> fisler;
        const auto ekle = [&](Currency no, qint16 ozel, TEntegrasyonFisTipi tip) {
            auto e = std::make_unique<TEntegrasyon>(Baglam);
            e->HataUyarisi = false;
            e->DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
            e->FisTipi = tip;
            e->EntegreNo = no;
            e->OzelFisKodu = ozel;
            fisler.push_back(std::move(e));
        };
        if (k.AlisTarihi.isValid() && k.AlisEntegreKodu != Currency() && k.AlisTarihi.year() == Y)
            ekle(k.AlisEntegreKodu, 17, muhasebe ? eftMahsup : eftGider);
        if (k.SatisTarihi.isValid() && k.SatisEntegreKodu != Currency() && k.SatisTarihi.year() == Y) {
            ekle(k.SatisEntegreKodu, 19, muhasebe ? eftMahsup : eftGider);
            if (!muhasebe)
                ekle(k.SatisEntegreKodu, 19, eftGelir);
        }
        const QString firma = Baglam.FirmaKodu.trimmed().left(8);
        const auto satirlariSil = [&](TVeritabani &vt, TTransaction &t) {
            for (const char *tablo : {"PEL_SABIT_KIYMET", "PEL_SABIT_KIYMET_AMORTIS"}) {
                TSorgu s(&vt, &t);
                s.SetSQL(u"DELETE FROM "_s + QString::fromLatin1(tablo) +
                         u" WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_KODU=:KOD"_s);
                s.ParamByName(u"FIRMA"_s).SetValue(firma);
                s.ParamByName(u"KOD"_s).SetValue(kod);
                s.ExecQuery();
            }
        };
        if (fisler.empty()) {
            TVeritabani *vt = SabVeritabani(Baglam);
            TTransaction t(vt, KisaYazmaParametreleri());
            try {
                satirlariSil(*vt, t);
                t.Commit();
            } catch (...) {
                t.SessizGeriAl();
                throw;
            }
        } else {
            // the card and its records go with the last voucher; a voucher that stays keeps the card
            fisler.back()->ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
                satirlariSil(vt, t);
                return true;
            };
            for (auto &e : fisler)
                if (!e->FisSil()) {
                    sonuc.Mesaj = u"Sabit kıymetin muhasebe kaydı silinemedi; sabit kıymet silinmedi.\n"_s +
                                  e->HataMesaji();
                    sonuc.Baslik = u"HATA"_s;
                    return sonuc;
                }
        }
        sonuc.Basarili = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Mesaj = u"Kayıt silinemedi : "_s + e.Mesaj();
        sonuc.Baslik = u"HATA"_s;
    }
    return sonuc;
}

TSabitKiymetIslemi SabitKiymetKodDegistir(const TCalismaBaglami &Baglam, QString eskiKod, QString yeniKod)
{
    TSabitKiymetIslemi sonuc;
    eskiKod = eskiKod.trimmed();
    yeniKod = yeniKod.trimmed();
    sonuc.Baslik = u"UYARI"_s;
    if (yeniKod.isEmpty()) {
        sonuc.Mesaj = u"Lütfen \"YENİ SABİT KIYMET KODU\" bölümünü doldurunuz."_s;
        sonuc.Baslik = u"EKSİK BİLGİ !"_s;
        return sonuc;
    }
    try {
        if (!SabitKiymetVarMi(Baglam, eskiKod)) {
            sonuc.Mesaj = u"\"%1\" kodlu herhangi bir sabit kıymet bulunamamıştır. Bu nedenle işleme devam "
                          "edilemez."_s.arg(eskiKod);
            return sonuc;
        }
        if (SabitKiymetVarMi(Baglam, yeniKod)) {
            sonuc.Mesaj = u"\"%1\" kodu başka bir sabit kıymette kullanılmıştır. Bu nedenle işleme devam "
                          "edilemez."_s.arg(yeniKod);
            return sonuc;
        }
        TVeritabani *vt = SabVeritabani(Baglam);
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            for (const char *tablo : {"PEL_SABIT_KIYMET", "PEL_SABIT_KIYMET_AMORTIS"}) {
                TSorgu s(vt, &t);
                s.SetSQL(u"UPDATE "_s + QString::fromLatin1(tablo) +
                         u" SET DEMIRBAS_KODU=:YENI WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_KODU=:ESKI"_s);
                s.ParamByName(u"YENI"_s).SetValue(yeniKod.left(20));
                s.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed().left(8));
                s.ParamByName(u"ESKI"_s).SetValue(eskiKod);
                s.ExecQuery();
            }
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Mesaj = u"Kayıt Yapılamadı : "_s + e.Mesaj();
        sonuc.Baslik = u"HATA"_s;
        return sonuc;
    }
    sonuc.Basarili = true;
    sonuc.Mesaj = u"\"%1\" kodu başarıyla \"%2\" olarak değiştirilmiştir."_s.arg(eskiKod, yeniKod);
    sonuc.Baslik = u"İŞLEM TAMAM"_s;
    return sonuc;
}

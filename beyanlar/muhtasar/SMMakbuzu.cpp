#include "beyanlar/muhtasar/SMMakbuzu.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/MuhtasarVeri.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/FirmaBilgileri.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapSihirbazi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"

using namespace MuhtasarVeri;

namespace {

const QString kMuhasebeciYok = QStringLiteral("Muhasebeci firma kodu tanımlanmamış lütfen firma bilgilerinden "
                                              "firmanın muhasebeci firmasının tanımını yapınız.");

void uyar(TSMMakbuzSonucu &s, const QString &metin, bool goster)
{
    s.Uyarilar << metin;
    if (goster)
        VeritabaniMesajiGoster(metin, QStringLiteral("DİKKAT !"), TVtMesajTuru::Uyari);
}

// The client's tax or identity number and list name.
void musteriBilgisi(const QString &firma, qint32 yil, QString &vergiNo, QString &ad)
{
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT FIRST 1 B.VERGI_KIMLIK_NO, B.KIMLIK_TC_KIMLIK_NO, L.LISTE_ADI FROM "
                                "GNL_FIRMA_LISTESI L LEFT JOIN PEL_FIRMA_BILGILERI B ON B.FIRMA_KODU=L.FIRMA_KODU AND "
                                "B.YIL=L.YIL WHERE L.FIRMA_KODU=:FIRMA AND L.YIL=:YIL"));
        kapsam(s, firma, yil);
        s.ExecQuery();
        if (!s.Eof()) {
            vergiNo = OnHaneliyseSec(s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed());
            if (vergiNo.isEmpty())
                vergiNo = s.Value(1).toString().trimmed();
            ad = s.Value(2).toString().trimmed();
        }
    });
}

// The accountant's firm in the year, among the firms the user may see.
bool gorulenFirmaMi(const QString &firma, qint32 yil)
{
    auto r = FirmaListesiSorgusu(yil, 0);
    for (r->First(); !r->Eof(); r->Next())
        if (DegerdenMetin(r->FieldByName(QStringLiteral("FIRMA_KODU"))).trimmed() == firma &&
            DegerdenMetin(r->FieldByName(QStringLiteral("SUBE_KODU"))).trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

TSMMakbuzTutari SMMakbuzHesapla(Currency brut, int yil, const TMuhtasarTanimOranlar &o)
{
    TSMMakbuzTutari t;
    t.Brut = brut;
    const Currency s = YuzdesiDortHane(brut, o.Stopaj);
    const Currency f = YuzdesiDortHane(s, fonOrani(yil, o));
    const Currency v = YuzdesiDortHane(brut, o.KDV);
    const Currency n = brut - (s + f);
    t.Stopaj = ParaYuvarla(s, yil);
    t.Fon = ParaYuvarla(f, yil);
    t.Kesinti = ParaYuvarla(s + f, yil);
    t.KDV = ParaYuvarla(v, yil);
    t.Net = ParaYuvarla(n, yil);
    t.Toplam = ParaYuvarla(v + n, yil);
    return t;
}

TSMMakbuzTutari SMMakbuzNettenHesapla(Currency net, int yil, const TMuhtasarTanimOranlar &o)
{
    return SMMakbuzHesapla(stopajliNettenBrut(kSMMakbuzuAlanNo, net, yil, o), yil, o);
}

TSMMakbuzTutari SMMakbuzElleHesapla(Currency brut, Currency stopaj, Currency fon, Currency kdv, int yil)
{
    TSMMakbuzTutari t;
    t.Brut = brut;
    t.Stopaj = ParaYuvarla(stopaj, yil);
    t.Fon = yil >= 2004 ? Currency() : ParaYuvarla(fon, yil);
    t.Kesinti = t.Stopaj + t.Fon;
    t.KDV = ParaYuvarla(kdv, yil);
    t.Net = ParaYuvarla(brut - t.Kesinti, yil);
    t.Toplam = t.KDV + t.Net;
    return t;
}

int SozlesmeAySayisi(const QDate &baslangic, const QDate &bitis_, int yil)
{
    const QDate bitis = bitis_.isValid() ? bitis_ : QDate(yil, 12, 31);
    if (!baslangic.isValid())
        return 0;
    const int ilk = baslangic.year() < yil ? 1 : baslangic.year() > yil ? 13 : baslangic.month();
    const int son = bitis.year() > yil ? 12 : bitis.year() < yil ? 0 : bitis.month();
    return son - ilk + 1;
}

TMuhasebeci MuhasebeciBilgisi(const QString &firmaKodu_, qint32 yil_)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    TMuhasebeci m;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT FIRST 1 MUHASEBECI_FIRMA_KODU, MUHASEBECI_GEL_HESAP_KODU, "
                                "SMMM_MAKBUZ_BELGE_TURU FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL "
                                "ORDER BY ID"));
        kapsam(s, firma, yil);
        s.ExecQuery();
        if (!s.Eof()) {
            m.FirmaKodu = s.Value(0).toString().trimmed();
            m.GelirHesapKodu = s.Value(1).toString().trimmed();
            m.GelirBelgeTuru = s.Value(2).toInt();
        }
    });
    // the receipt's accountant is the declarations' preparer, but only the one this firm's own row names: the
    // vouchers go to that firm's books
    const FirmaSubeBilgileri::TFBMuhasebeci d = DuzenleyenBilgileriniOku(firma, yil);
    if (d.FirmaKodu.trimmed() == m.FirmaKodu) {
        m.AdiSoyadi = d.AdiSoyadi.trimmed();
        m.VergiNo = OnHaneliyseSec(d.VergiNo.trimmed(), d.TCKimlikNo.trimmed());
        if (m.VergiNo.isEmpty())
            m.VergiNo = d.VergiNo.trimmed();
    }
    return m;
}

TSMMSozlesme SMMSozlesmeOku(const QString &firmaKodu_, qint32 yil_)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    TSMMSozlesme z;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT FIRST 1 SMMM_SOZLESME_TARIHI, SMMM_SOZLESME_BIT_TARIHI, SMMM_SOZLESME_NO, "
                                "SMMM_YILLIK_UCRET FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER "
                                "BY ID"));
        kapsam(s, firma, yil);
        s.ExecQuery();
        if (!s.Eof()) {
            z.Baslangic = s.Value(0).toDate();
            z.Bitis = s.Value(1).toDate();
            z.No = s.Value(2).toString().trimmed();
            z.YillikUcret = para(s.Value(3));
        }
    });
    return z;
}

QString SMMakbuzNoOner(const QString &muhasebeciFirmaKodu, qint32 yil_)
{
    const qint32 yil = yilAl(yil_);
    if (muhasebeciFirmaKodu.trimmed().isEmpty())
        return QString();
    QString son;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT FIRST 1 M.BELGE_NO FROM PEL_MUHTASAR M WHERE M.YIL=:YIL AND M.ALAN_NO=1513 AND "
                                "TRIM(COALESCE(M.BELGE_NO, ''))<>'' AND M.FIRMA_KODU IN (SELECT B.FIRMA_KODU FROM "
                                "PEL_FIRMA_BILGILERI B WHERE B.YIL=:YIL AND TRIM(B.MUHASEBECI_FIRMA_KODU)=:MUH) "
                                "ORDER BY M.ID DESC"));
        s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        s.ParamByName(QStringLiteral("MUH")).SetValue(muhasebeciFirmaKodu.trimmed());
        s.ExecQuery();
        if (!s.Eof())
            son = s.Value(0).toString().trimmed();
    });
    return son.isEmpty() ? QString() : BelgeNoArttir(son, 1).trimmed();
}

TSMMakbuzSonucu SMMakbuzuKaydet(const QString &firmaKodu_, qint32 yil_, TSMMakbuzu &mk, bool hataUyarisi)
{
    TSMMakbuzSonucu sonuc;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    if (!mk.Tarih.isValid()) {
        sonuc.Hata = QStringLiteral("TARİH");
        return sonuc;
    }
    if (!DonemKilidiKontrol(true, mk.Tarih, DonemKilitTarihi(firma, yil))) {
        sonuc.Hata = DonemKilidiMesaji(DonemKilitTarihi(firma, yil));
        return sonuc;
    }
    const QString sube = mk.SubeKodu.trimmed().isEmpty() ? QStringLiteral("MERKEZ") : mk.SubeKodu.trimmed();
    try {
        const TMuhasebeci muh = MuhasebeciBilgisi(firma, yil);
        if (muh.FirmaKodu.isEmpty())
            uyar(sonuc, kMuhasebeciYok, hataUyarisi);
        TMuhtasarTanimlari tanim;
        MuhtasarTanimlariAl(kSMMakbuzuAlanNo, sube, yil, firma, tanim);

        TMuhtasarKaydi eski;
        const bool bulundu = mk.EntegreNo > Currency() && MuhtasarKaydiOku(firma, yil, mk.EntegreNo, eski);
        if (!bulundu) {
            mk.EntegreNo = BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi(firma, yil));
            mk.Entegre2 = muh.FirmaKodu.isEmpty()
                              ? Currency()
                              : BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi(muh.FirmaKodu, yil));
            if (mk.EntegreNo <= Currency()) {
                sonuc.Hata = QStringLiteral("Entegrasyon numarası alınamadı; firmanın %1 yılı kaydı yok.").arg(yil);
                return sonuc;
            }
            if (mk.Entegre2 < Currency())
                mk.Entegre2 = Currency();
        } else
            mk.Entegre2 = eski.Entegre2;

        const auto R = [yil](Currency c) { return deger(ParaYuvarla(c, yil)); };
        sorguIslemi(KisaYazmaParametreleri(), [&](TSorgu &s) {
            s.SetSQL(bulundu ? QStringLiteral("UPDATE PEL_MUHTASAR SET TARIH=:TARIH, BELGE_NO=:BELGE, "
                                              "STOPAJ_SAHIBI_KODU=:TC, BRUT=:BRUT, STOPAJ=:STOPAJ, FON=:FON, KDV=:KDV, "
                                              "KESINTILER_TOPLAMI=:KESINTI, NET=:NET, SUBE_KODU=:SUBE, ENTEGRE_2=:ENT2, "
                                              "KREDI=:KREDI WHERE ID=:ID")
                             : QStringLiteral("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, "
                                              "STOPAJ_SAHIBI_KODU, BRUT, STOPAJ, FON, KDV, SSK_ISVEREN_HISSESI, "
                                              "SSK_ISCI_PAYI, OZEL_KESINTI_1, OZEL_KESINTI_2, OZEL_KESINTI_3, "
                                              "KESINTILER_TOPLAMI, NET, ENTEGRE_KODU, SUBE_KODU, DAMGA_VERGISI, "
                                              "CALISAN_ISCI_SAYISI, CALISAN_ISCI_GUN_SAYISI, ENTEGRE_2, KREDI) VALUES "
                                              "(:YIL, :FIRMA, :TARIH, 1513, :BELGE, :TC, :BRUT, :STOPAJ, :FON, :KDV, 0, "
                                              "0, 0, 0, 0, :KESINTI, :NET, :ENT, :SUBE, 0, 0, 0, :ENT2, :KREDI)"));
            if (bulundu)
                s.ParamByName(QStringLiteral("ID")).SetValue(eski.ID);
            else {
                s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
                s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
                s.ParamByName(QStringLiteral("ENT")).SetValue(deger(mk.EntegreNo));
            }
            s.ParamByName(QStringLiteral("TARIH")).SetValue(mk.Tarih);
            s.ParamByName(QStringLiteral("BELGE")).SetValue(TurkceBuyukHarfeCevir(mk.BelgeNo.trimmed()).left(20));
            s.ParamByName(QStringLiteral("TC")).SetValue(muh.VergiNo.left(11));
            s.ParamByName(QStringLiteral("BRUT")).SetValue(R(mk.Tutar.Brut));
            s.ParamByName(QStringLiteral("STOPAJ")).SetValue(R(mk.Tutar.Stopaj));
            s.ParamByName(QStringLiteral("FON")).SetValue(R(mk.Tutar.Fon));
            s.ParamByName(QStringLiteral("KDV")).SetValue(R(mk.Tutar.KDV));
            s.ParamByName(QStringLiteral("KESINTI")).SetValue(R(mk.Tutar.Kesinti));
            s.ParamByName(QStringLiteral("NET")).SetValue(R(mk.Tutar.Net));
            s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
            s.ParamByName(QStringLiteral("ENT2")).SetValue(deger(mk.Entegre2));
            s.ParamByName(QStringLiteral("KREDI")).SetValue(R(mk.Kredi));
            s.ExecQuery();
        });
        sonuc.Kaydedildi = true;

        // the client's voucher
        TFBModuller m;
        FirmaModulleriAl(firma, yil, m);
        const auto &kod = tanim.HesapKodlari;
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
        e.EntegreNo = mk.EntegreNo;
        e.FisTarihi = e.BelgeTarihi = mk.Tarih;
        e.BelgeNo = mk.BelgeNo.trimmed();
        e.SetBelgeTuru(btSerbestMeslekMakbuzu);
        e.TCVergiNo = muh.VergiNo;
        e.HataUyarisi = hataUyarisi;
        e.FisAciklamasi = QStringLiteral("SERBEST MESLEK MAKBUZU");
        bool musteriYaz = false;
        if (m.Muhasebe) {
            TMuhasebeHesapPlani plan;
            plan.fSecenekler.fFirmaKodu = firma;
            plan.fSecenekler.fYil = yil;
            plan.fSecenekler.fAlanlar = mhaHesapAdi;
            plan.Hazirla();
            TMuhasebeHesapPlaniHesapSihirbazi sh(plan);
            const auto hesap = [&](const QString &ana, const QString &ad) {
                return sh.HesapKodu(ana, ad, muh.VergiNo, muh.AdiSoyadi, mk.Tarih);
            };
            e.DefterTipi = edtMuhasebe;
            e.FisTipi = eftMahsup;
            const auto satir = [&](const QString &h, const QString &baslik, Currency borc, Currency alacak) {
                e.FisMaddeleri.SatirEkle(h, baslik, mk.Tarih, mk.BelgeNo.trimmed(), muh.VergiNo, muh.AdiSoyadi, borc,
                                         alacak);
            };
            satir(hesap(kod.Brut, QStringLiteral("Mali Müşavirlik Hizmet Gideri")), QStringLiteral("Brüt Ücret"),
                  mk.Tutar.Brut, Currency());
            satir(hesap(kod.KDV, QStringLiteral("İndirilecek KDV")), QStringLiteral("KDV"), mk.Tutar.KDV, Currency());
            satir(hesap(kod.Net, muh.AdiSoyadi), QStringLiteral("Net Ücret"), Currency(), mk.Tutar.Net + mk.Tutar.KDV);
            satir(hesap(kod.Stopaj, QStringLiteral("Stopaj Vergisi")), QStringLiteral("Stopaj"), Currency(),
                  mk.Tutar.Stopaj);
            musteriYaz = true;
        } else if (m.Isletme || m.SMeslek || m.BasitUsul) {
            if (muh.FirmaKodu.isEmpty()) {
                uyar(sonuc, QStringLiteral("Muhasebeci firma kodu tanımlanmadığından firmanın gider fişi yazılmadı."),
                     hataUyarisi);
            } else {
                // the expense account of the client's own chart, where the voucher is checked
                TIsletmeHesapPlani plan;
                plan.Hazirla(0, firma, yil);
                TIsletmeHesapPlaniHesapSihirbazi sh(plan);
                const QString h =
                    sh.HesapKodu(kod.Brut, QStringLiteral("Mali Müşavirlik Hizmet Gideri"), muh.VergiNo,
                                 muh.AdiSoyadi, mk.Tarih);
                e.DefterTipi = edtIsletme;
                e.FisTipi = eftGider;
                e.FisMaddeleri.SatirEkle(h, muh.AdiSoyadi.isEmpty() ? QStringLiteral("S.M.Ücreti") : muh.AdiSoyadi,
                                         mk.Tutar.Brut, mk.Tutar.KDV, QString(), Currency(), mk.Tutar.Stopaj,
                                         muh.AdiSoyadi, muh.VergiNo, mk.BelgeNo.trimmed(), mk.Tarih);
                musteriYaz = true;
            }
        }
        if (musteriYaz)
            sonuc.MusteriFisi = e.Kaydet();
        if (musteriYaz && !sonuc.MusteriFisi)
            sonuc.Uyarilar << e.HataMesaji();

        // the accountant's income voucher, in his own firm when it is one of the year the user may see
        if (!muh.FirmaKodu.isEmpty()) {
            if (!gorulenFirmaMi(muh.FirmaKodu, yil)) {
                uyar(sonuc,
                     QStringLiteral("%1 kodlu muhasebeci firması %2 yılında bulunamadı; gelir fişi yazılmadı.")
                         .arg(muh.FirmaKodu)
                         .arg(yil),
                     hataUyarisi);
            } else {
                QString musteriNo, musteriAdi;
                musteriBilgisi(firma, yil, musteriNo, musteriAdi);
                TEntegrasyon g(GecerliCalismaBaglami().Firmasi(muh.FirmaKodu, yil));
                g.EntegreNo = mk.Entegre2;
                g.FisTarihi = g.BelgeTarihi = mk.Tarih;
                g.BelgeNo = mk.BelgeNo.trimmed();
                g.SetBelgeTuru(btSerbestMeslekMakbuzu);
                if (muh.GelirBelgeTuru > 0)
                    g.SetBelgeTuruDegeri(qint16(muh.GelirBelgeTuru));
                g.HataUyarisi = hataUyarisi;
                g.TCVergiNo = musteriNo;
                g.FisAciklamasi = musteriAdi.left(30);
                g.DefterTipi = edtIsletme;
                g.FisTipi = eftGelir;
                g.FisMaddeleri.SatirEkle(muh.GelirHesapKodu, QStringLiteral("S.Meslek Gelir"), mk.Tutar.Brut,
                                         mk.Tutar.KDV, QString(), mk.Kredi, mk.Tutar.Stopaj, g.FisAciklamasi,
                                         musteriNo, mk.BelgeNo.trimmed(), mk.Tarih);
                sonuc.MuhasebeciFisi = g.Kaydet();
                if (!sonuc.MuhasebeciFisi)
                    sonuc.Uyarilar << g.HataMesaji();
                // a new receipt keeps the number the accountant's voucher was written under
                if (sonuc.MuhasebeciFisi && g.EntegreNo != mk.Entegre2) {
                    mk.Entegre2 = g.EntegreNo;
                    sorguIslemi(KisaYazmaParametreleri(), [&](TSorgu &s) {
                        s.SetSQL(QStringLiteral("UPDATE PEL_MUHTASAR SET ENTEGRE_2=:ENT2 WHERE FIRMA_KODU=:FIRMA AND "
                                                "YIL=:YIL AND ENTEGRE_KODU=:ENT"));
                        s.ParamByName(QStringLiteral("ENT2")).SetValue(deger(mk.Entegre2));
                        kapsam(s, firma, yil);
                        s.ParamByName(QStringLiteral("ENT")).SetValue(deger(mk.EntegreNo));
                        s.ExecQuery();
                    });
                }
            }
        }
    } catch (const TVeritabaniHatasi &e) {
        if (!sonuc.Kaydedildi)
            sonuc.Hata = QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR\n%1").arg(e.Mesaj());
        else
            sonuc.Uyarilar << e.Mesaj();
    }
    return sonuc;
}

bool SMMakbuzuSil(const QString &firmaKodu_, qint32 yil_, Currency entegreNo, QString *hata)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    try {
        TMuhtasarKaydi k;
        if (!MuhtasarKaydiOku(firma, yil, entegreNo, k)) {
            if (hata)
                *hata = QStringLiteral("Seçtiğiniz kayıt dosyada bulunamadı.");
            return false;
        }
        const TMuhasebeci muh = MuhasebeciBilgisi(firma, yil);
        // the accountant's income voucher first: the client's record and voucher go with MuhtasarKaydiSil
        if (!muh.FirmaKodu.isEmpty() && k.Entegre2 > Currency()) {
            qint32 adet = 0;
            const Currency fisNo = IslFisiBul(1, adet, muh.FirmaKodu, k.Entegre2.Ondalik(), yil);
            if (fisNo > Currency() &&
                !IsletmeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(muh.FirmaKodu, yil), 1, fisNo)) {
                if (hata)
                    *hata = QStringLiteral("Muhasebecinin gelir fişi silinemedi; makbuz silinmedi.");
                return false;
            }
        }
        return MuhtasarKaydiSil(firma, yil, entegreNo, hata);
    } catch (const TVeritabaniHatasi &e) {
        if (hata)
            *hata = e.Mesaj();
        return false;
    }
}

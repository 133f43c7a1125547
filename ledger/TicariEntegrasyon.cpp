#include "ledger/TicariEntegrasyon.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QString metin(const QVariant &v)
{
    return v.toString().trimmed();
}

bool hataVer(QString *hata, const QString &m)
{
    if (hata)
        *hata = m;
    return false;
}

TVeritabani *programVeritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    return vt;
}

} // namespace

bool TicariVerileriOku(const TTicariBaglanti &baglanti, TTicariVeriler &veriler, QString *hata)
{
    veriler = TTicariVeriler();
    if (baglanti.Veritabani.trimmed().isEmpty())
        return hataVer(hata, u"Ticari programın veritabanı dosyasını seçiniz."_s);
    TVeritabani vt;
    vt.DatabaseName = baglanti.Veritabani.trimmed();
    vt.KullaniciAdi = baglanti.Kullanici.trimmed().isEmpty() ? u"SYSDBA"_s : baglanti.Kullanici.trimmed();
    vt.Sifre = baglanti.Parola;
    vt.SQLDialect = 3;
    // a file brought from outside runs none of its own code by being read
    vt.TetikleyicilerKapali = true;
    try {
        vt.Connect();
        TTransaction t(&vt, {u"read"_s, u"read_committed"_s, u"rec_version"_s, u"nowait"_s});
        TSorgu h(&vt, &t);
        h.SetSQL("SELECT KOD, ADI FROM HESAPPLANI ORDER BY KOD");
        for (h.ExecQuery(); !h.Eof(); h.Next())
            if (const QString kod = metin(h.Value(0)); !kod.isEmpty())
                veriler.Hesaplar << TTicariHesap{kod, metin(h.Value(1))};
        h.Close();
        TSorgu c(&vt, &t);
        c.SetSQL("SELECT UNVANI, IS_TELEFONU1, FAKS1, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGI_NO_TCNO, "
                 "ULKE FROM CARI ORDER BY ID");
        for (c.ExecQuery(); !c.Eof(); c.Next()) {
            TTicariCari k;
            k.Unvani = metin(c.Value(0));
            k.Telefon = metin(c.Value(1));
            k.Faks = metin(c.Value(2));
            k.Adres = QStringList{metin(c.Value(3)), metin(c.Value(4)), metin(c.Value(5))}.join(u' ').simplified();
            k.VergiDairesi = metin(c.Value(6));
            k.VergiNo = metin(c.Value(7));
            k.Ulke = metin(c.Value(8));
            if (!k.Unvani.isEmpty() || !k.VergiNo.isEmpty())
                veriler.Cariler << k;
        }
        c.Close();
        t.Commit();
        vt.Disconnect();
    } catch (const TVeritabaniHatasi &e) {
        veriler = TTicariVeriler();
        return hataVer(hata, u"Ticari programın veritabanı okunamadı.\n%1"_s.arg(e.Mesaj()));
    }
    return true;
}

bool TicariVerileriAktar(const QString &firmaKodu, int yil, const TTicariVeriler &veriler, bool hesaplar, bool cariler,
                         TTicariAktarimSonucu &sonuc, QString *hata)
{
    sonuc = TTicariAktarimSonucu();
    const QString firma = firmaKodu.trimmed();
    if (firma.isEmpty() || yil < 1900)
        return hataVer(hata, u"Henüz firma seçilmemiş."_s);
    try {
        TVeritabani *vt = programVeritabani();
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            if (hesaplar) {
                QSet<QString> mevcut;
                TSorgu s(vt, &t);
                s.SetSQL("SELECT HESAP_KODU FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL");
                s.ParamByName("FIRMA").SetValue(firma);
                s.ParamByName("YIL").SetValue(yil);
                for (s.ExecQuery(); !s.Eof(); s.Next())
                    mevcut << TurkceBuyukHarfeCevir(metin(s.Value(0)));
                s.Close();
                QStringList kodlar;
                for (const TTicariHesap &h : veriler.Hesaplar)
                    kodlar << h.Kod;
                TSorgu ekle(vt, &t);
                ekle.SetSQL("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                            "VALUES (:YIL, :FIRMA, :KOD, :AD, :TUR)");
                for (const TTicariHesap &h : veriler.Hesaplar) {
                    const QString kod = h.Kod.left(20);
                    if (mevcut.contains(TurkceBuyukHarfeCevir(kod))) {
                        ++sonuc.MevcutHesap;
                        continue;
                    }
                    // a code another one lies under ("120" over "120 01", "120.01" or "12001") is a group
                    const bool grup = std::any_of(kodlar.cbegin(), kodlar.cend(), [&](const QString &k) {
                        return k.size() > kod.size() && k.startsWith(kod);
                    });
                    ekle.ParamByName("YIL").SetValue(yil);
                    ekle.ParamByName("FIRMA").SetValue(firma);
                    ekle.ParamByName("KOD").SetValue(kod);
                    ekle.ParamByName("AD").SetValue(h.Ad.left(75));
                    ekle.ParamByName("TUR").SetValue(grup ? 0 : 1);
                    ekle.ExecQuery();
                    mevcut << TurkceBuyukHarfeCevir(kod);
                    ++sonuc.YeniHesap;
                }
            }
            if (cariler) {
                QSet<QString> numaralar, unvanlar;
                TSorgu s(vt, &t);
                s.SetSQL("SELECT VERGI_TC_NO, UNVANI FROM PEL_CARILER WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL");
                s.ParamByName("FIRMA").SetValue(firma);
                s.ParamByName("YIL").SetValue(yil);
                for (s.ExecQuery(); !s.Eof(); s.Next()) {
                    numaralar << metin(s.Value(0));
                    unvanlar << TurkceBuyukHarfeCevir(metin(s.Value(1)));
                }
                s.Close();
                TSorgu ekle(vt, &t);
                ekle.SetSQL("INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, VERGI_DAIRESI, TELEFON1, "
                            "FAKS, IS_TAM_ADRES, IS_ULKE) VALUES (:YIL, :FIRMA, :NO, :UNVAN, :VD, :TEL, :FAKS, "
                            ":ADRES, :ULKE)");
                for (const TTicariCari &c : veriler.Cariler) {
                    const QString no = c.VergiNo.left(11);
                    // without a number the title tells the same account
                    const bool var = no.isEmpty() ? unvanlar.contains(TurkceBuyukHarfeCevir(c.Unvani.left(75)))
                                                  : numaralar.contains(no);
                    if (var) {
                        ++sonuc.MevcutCari;
                        continue;
                    }
                    ekle.ParamByName("YIL").SetValue(yil);
                    ekle.ParamByName("FIRMA").SetValue(firma);
                    ekle.ParamByName("NO").SetValue(no);
                    ekle.ParamByName("UNVAN").SetValue(c.Unvani.left(75));
                    ekle.ParamByName("VD").SetValue(c.VergiDairesi.left(60));
                    ekle.ParamByName("TEL").SetValue(c.Telefon.left(11));
                    ekle.ParamByName("FAKS").SetValue(c.Faks.left(11));
                    ekle.ParamByName("ADRES").SetValue(c.Adres);
                    ekle.ParamByName("ULKE").SetValue(c.Ulke.left(40));
                    ekle.ExecQuery();
                    if (!no.isEmpty())
                        numaralar << no;
                    unvanlar << TurkceBuyukHarfeCevir(c.Unvani.left(75));
                    ++sonuc.YeniCari;
                }
            }
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        sonuc = TTicariAktarimSonucu();
        return hataVer(hata, u"Ticari programın kayıtları aktarılamadı; hiçbir kayıt yazılmadı.\n%1"_s.arg(e.Mesaj()));
    }
    return true;
}

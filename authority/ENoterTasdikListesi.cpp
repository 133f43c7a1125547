#include "authority/ENoterTasdikListesi.h"

#include "authority/ENoter.h"
#include "authority/NoterSoap.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QDate>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNoter)

using namespace Qt::StringLiterals;

namespace {

QString alan(int bant, const char *sonEk)
{
    return QString::fromLatin1(TasdikBantlari()[bant].AlanOnEki) + QLatin1StringView(sonEk);
}

int tamsayi(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? MetniTamsayiyaCevir(v.toString()) : 0;
}

// What the send needs of a firm's record.
struct TFirmaKimligi
{
    QString KimlikNo, Adres, TicSicNo;
};

TFirmaKimligi firmaKimligi(const QString &firmaKodu, int yil)
{
    TVeritabani *vt = BagliVeritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT FIRST 1 VERGI_KIMLIK_NO, SIRKET, KIMLIK_TC_KIMLIK_NO, IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, "
             u"IS_DAIRE_NO, IS_ILCE, IS_IL, IS_POSTA_KODU, TIC_SIC_NO FROM PEL_FIRMA_BILGILERI "
             u"WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL"_s);
    s.ParamByName(u"FIRMA"_s).SetValue(firmaKodu);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ExecQuery();
    TFirmaKimligi k;
    if (!s.Eof()) {
        auto m = [&](int i) { return s.Value(i).toString(); };
        const QString vkn = m(0), tckn = m(2);
        k.KimlikNo = MantiksalDegerOku(s.Value(1)) ? vkn : (!tckn.trimmed().isEmpty() ? tckn : vkn);
        k.Adres = AdresBirlestir(m(3), m(4), m(5), m(6), m(7), m(8), m(9));
        k.TicSicNo = m(10);
    }
    s.Close();
    return k;
}

TSoapKayit mukellef(const TFirmaKimligi &firma, const TSoapKayit &c)
{
    TSoapKayit m(u"Mukellef"_s);
    m.Ata(u"KimlikNO"_s, firma.KimlikNo).Ata(u"KimlikNOTipi"_s, firma.KimlikNo.size() > 10 ? 1 : 2);
    m.Ata(u"VergiDairesiKodu"_s, c.Metin(u"VergiDairesiKodu"_s));
    m.Ata(u"VergiDairesiAdi"_s, c.Metin(u"VergiDairesiAdi"_s));
    const QString unvan = c.Metin(u"Unvan"_s);
    m.Ata(u"Unvan"_s, !unvan.trimmed().isEmpty()
                          ? unvan
                          : (c.Metin(u"Adi"_s).trimmed() + u' ' + c.Metin(u"Soyadi"_s).trimmed()).trimmed());
    const TSoapKayit a = c.Kayit(u"IsAdresi"_s);
    QString adres = firma.Adres;
    if (a.Gecerli() && (!a.Metin(u"MahalleSemt"_s).trimmed().isEmpty() ||
                        !a.Metin(u"CaddeSokak"_s).trimmed().isEmpty() || !a.Metin(u"KapiNO"_s).trimmed().isEmpty()))
        adres = a.Metin(u"MahalleSemt"_s) + u' ' + a.Metin(u"CaddeSokak"_s) + u' ' + a.Metin(u"KapiNO"_s) + u'/' +
                a.Metin(u"DaireNO"_s) + u' ' + a.Metin(u"IlceAdi"_s) + u'/' + a.Metin(u"IlAdi"_s);
    m.Ata(u"Adres"_s, adres);
    QStringList meslekler;
    for (const TSoapKayit &meslek : c.Liste(u"MeslekListesi"_s))
        meslekler << meslek.Metin(u"MeslekAdi"_s);
    m.Ata(u"Meslek"_s, meslekler.join(u','));
    m.Ata(u"EkBilgi"_s, QString()).Ata(u"TCSN"_s, firma.TicSicNo);
    const int tur = c.Deger(u"SirketTuru"_s).toInt();
    m.Ata(u"SirketTipi"_s, tur >= 1 && tur <= 9 ? tur : 0);
    return m;
}

} // namespace

const std::array<TTasdikBandi, kTasdikDefterSayisi> &TasdikBantlari()
{
    static const std::array<TTasdikBandi, kTasdikDefterSayisi> bantlar{{
        {"YEVMİYE", 2, "Yevmiye", "YEVMIYE_"},
        {"KEBİR", 13, "Defteri Kebir", "KEBIR_"},
        {"ENVANTER", 3, "Envanter", "ENVANTER_"},
        {"KARAR", 14, "Karar Defteri", "KARAR_"},
        {"ORTAKLAR PAY", 15, "Ortaklar Pay", "PAY_"},
        {"İŞLETME", 4, "İşletme", "ISLETME_"},
        {"SERBEST MESLEK", 9, "Serbest Meslek Kazanç", "SMESLEK_"},
        {"DİĞER", 1, nullptr, "DIGER_"},
    }};
    return bantlar;
}

int SayfaTipiKodu(const QString &metin)
{
    if (metin == u"Tek"_s)
        return 1;
    if (metin == u"Çift"_s)
        return 2;
    return 0;
}

QString SayfaTipiMetni(const QVariant &kod)
{
    switch (kod.isNull() ? 0 : kod.toInt()) {
    case 1:
        return u"Tek"_s;
    case 2:
        return u"Çift"_s;
    default:
        return QString();
    }
}

TTasdikListesi DefterListesiHazirla(int Yil, bool Bos, const QDate &Bugun)
{
    TTasdikListesi liste;
    TVeritabani *vt = BagliVeritabani();
    struct TKayitli
    {
        QString DigerDefterAdi, ListeNo;
        QVariant Donem;
        std::array<TTasdikDefteri, kTasdikDefterSayisi> Defterler;
    };
    QHash<QString, TKayitli> kayitlilar;
    if (!Bos) {
        QStringList alanlar{u"FIRMA_KODU"_s, u"DIGER_DEFTER_ADI"_s, u"DONEMI"_s, u"LISTE_NO"_s};
        for (int b = 0; b < kTasdikDefterSayisi; ++b)
            alanlar << alan(b, "SAYFA") << alan(b, "BASLANGIC") << alan(b, "SAYFATIPI") << alan(b, "DEFTERNO");
        TSorgu s(vt, vt->DefaultTransaction());
        s.SetSQL(u"SELECT %1 FROM PEL_ENOTER_TASDIK_LISTESI WHERE YIL = :YIL ORDER BY ID"_s.arg(alanlar.join(u", ")));
        s.ParamByName(u"YIL"_s).SetValue(Yil);
        s.ExecQuery();
        for (; !s.Eof(); s.Next()) {
            const QString kod = s.Value(0).toString();
            if (kayitlilar.contains(kod))
                continue;
            TKayitli k;
            k.DigerDefterAdi = s.Value(1).toString();
            k.Donem = s.Value(2);
            k.ListeNo = s.Value(3).toString();
            for (int b = 0; b < kTasdikDefterSayisi; ++b) {
                const int i = 4 + b * 4;
                TTasdikDefteri &d = k.Defterler[b];
                if (tamsayi(s.Value(i)) > 0)
                    d.SayfaAdedi = tamsayi(s.Value(i));
                if (tamsayi(s.Value(i + 1)) > 0)
                    d.BasNo = tamsayi(s.Value(i + 1));
                d.SayfaTipi = SayfaTipiMetni(s.Value(i + 2));
                d.DefterNo = s.Value(i + 3).toString();
            }
            kayitlilar.insert(kod, k);
        }
        s.Close();
        Bos = kayitlilar.isEmpty();
    }
    bool ilk = true;
    auto r = FirmaListesiSorgusu(Yil, 0);
    for (r->First(); !r->Eof(); r->Next()) {
        TTasdikSatiri satir;
        satir.Unvan = DegerdenMetin(r->FieldByName(u"LISTE_ADI"_s));
        satir.FirmaKodu = DegerdenMetin(r->FieldByName(u"FIRMA_KODU"_s));
        satir.FirmaTuru = MantiksalDegerOku(r->FieldByName(u"MODUL_MUHASEBE"_s)) ? 0 : 1;
        if (!Bos) {
            const auto it = kayitlilar.constFind(satir.FirmaKodu);
            if (it != kayitlilar.cend()) {
                if (ilk) {
                    liste.DigerDefterAdi = it->DigerDefterAdi;
                    liste.Donem = it->Donem.isNull() ? QString() : it->Donem.toString();
                    ilk = false;
                }
                satir.ListeNo = it->ListeNo;
                satir.Defterler = it->Defterler;
            }
        }
        liste.Satirlar << satir;
    }
    if (Bos) {
        liste.Donem = QString::number(Bugun.month() == 12 ? Bugun.year() + 1 : Bugun.year());
        liste.DigerDefterAdi = u"Amortisman"_s;
    }
    return liste;
}

bool DefterListesiKaydet(const TTasdikListesi &Liste, int Yil, QString &Hata)
{
    TVeritabani *vt = nullptr;
    try {
        vt = BagliVeritabani();
    } catch (const std::exception &h) {
        Hata = QString::fromUtf8(h.what());
        return false;
    }
    QStringList alanlar{u"YIL"_s, u"FIRMA_KODU"_s, u"DIGER_DEFTER_ADI"_s, u"DONEMI"_s, u"LISTE_NO"_s, u"TAKIM_NO"_s};
    for (int b = 0; b < kTasdikDefterSayisi; ++b)
        alanlar << alan(b, "SAYFA") << alan(b, "BASLANGIC") << alan(b, "SAYFATIPI") << alan(b, "DEFTERNO");
    QStringList parametreler;
    for (int i = 0; i < alanlar.size(); ++i)
        parametreler << u":P%1"_s.arg(i);
    TTransaction t(vt, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        t.StartTransaction();
        {
            TSorgu s(vt, &t);
            s.SetSQL(u"DELETE FROM PEL_ENOTER_TASDIK_LISTESI WHERE YIL = :YIL"_s);
            s.ParamByName(u"YIL"_s).SetValue(Yil);
            s.ExecQuery();
        }
        for (const TTasdikSatiri &satir : Liste.Satirlar) {
            QVariantList d{Yil,           satir.FirmaKodu, Liste.DigerDefterAdi, MetniTamsayiyaCevir(Liste.Donem),
                           satir.ListeNo, satir.TakimNo};
            for (const TTasdikDefteri &defter : satir.Defterler) {
                d << (defter.SayfaAdedi.isValid() ? QVariant(tamsayi(defter.SayfaAdedi)) : QVariant())
                  << (defter.BasNo.isValid() ? QVariant(tamsayi(defter.BasNo)) : QVariant())
                  << QVariant(SayfaTipiKodu(defter.SayfaTipi))
                  << (defter.DefterNo.isEmpty() ? QVariant() : QVariant(defter.DefterNo));
            }
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO PEL_ENOTER_TASDIK_LISTESI (%1) VALUES (%2)"_s.arg(alanlar.join(u", "),
                                                                                     parametreler.join(u", ")));
            for (int i = 0; i < d.size(); ++i)
                s.ParamByName(u"P%1"_s.arg(i)).SetValue(d[i]);
            s.ExecQuery();
        }
        t.Commit();
        return true;
    } catch (const std::exception &h) {
        t.SessizGeriAl();
        Hata = u"Defter tasdik listesi kayıt edilemedi: "_s + QString::fromUtf8(h.what());
        return false;
    }
}

TSoapKayit TasdikDefterKaydi(const TTasdikListesi &Liste, int Bant, const TTasdikDefteri &Defter)
{
    const TTasdikBandi &b = TasdikBantlari()[Bant];
    const int sayfa = tamsayi(Defter.SayfaAdedi);
    const int bas = tamsayi(Defter.BasNo) > 0 ? tamsayi(Defter.BasNo) : 1;
    const int bit = bas + sayfa - 1;
    QString ad = b.MesruatAdi ? QString::fromUtf8(b.MesruatAdi) : Liste.DigerDefterAdi;
    if (bas > 1)
        ad += u" (%1-%2)"_s.arg(bas).arg(bit);
    TSoapKayit d(u"DefterBilgi"_s);
    d.Ata(u"OnayTipi"_s, Liste.OnayTuru + 1)
        .Ata(u"OnaySayfaSayisi"_s, sayfa)
        .Ata(u"NeviTipi"_s, b.NeviTipi)
        .Ata(u"Donem"_s, MetniTamsayiyaCevir(Liste.Donem))
        .Ata(u"TekCift"_s, Defter.SayfaTipi == u"Çift"_s ? 2 : 1)
        .Ata(u"BaslangicSayfaNO"_s, bas)
        .Ata(u"BitisSayfaNO"_s, bit)
        .Ata(u"DefterMesruatAdi"_s, ad)
        .Ata(u"NPSBelgeNO"_s, 0);
    return d;
}

TTasdikGonderimSonucu DefterListesiGonder(TTasdikListesi &Liste, int Yil, const std::function<void(int)> &Odak)
{
    TTasdikGonderimSonucu sonuc;
    const QString baslik = u"GÖNDERİM TAMAMLANAMADI !"_s;
    OrtakParametreleriOku();
    const qint64 bilet = NoterKimlikDogrula();
    qint64 listeNo = -1;
    int takimSayisi = 0;
    auto hata = [&](int satir, const QString &mesaj) {
        sonuc.HataliSatir = satir;
        sonuc.Baslik = baslik;
        sonuc.Mesaj = mesaj;
        if (Odak)
            Odak(satir);
    };
    for (int i = 0; i < Liste.Satirlar.size() && sonuc.HataliSatir < 0; ++i) {
        TTasdikSatiri &satir = Liste.Satirlar[i];
        TSoapKayit takim(u"DefterTakimBilgi"_s);
        bool defterVar = false;
        for (int b = 0; b < kTasdikDefterSayisi; ++b)
            if (tamsayi(satir.Defterler[b].SayfaAdedi) > 0) {
                takim.Ekle(u"Takim"_s, TasdikDefterKaydi(Liste, b, satir.Defterler[b]));
                defterVar = true;
            }
        if (!defterVar)
            continue;
        if (takimSayisi >= kListedekiEnCokTakim) {
            listeNo = -1;
            takimSayisi = 0;
        }
        if (listeNo == -1) {
            try {
                listeNo = DefterListesiOlustur(bilet);
            } catch (const std::exception &h) {
                qCInfo(lcNoter) << "Defter listesi oluşturulamadı:" << h.what();
                listeNo = -1;
            }
            if (listeNo == -1) {
                hata(i, u"Liste oluşturulurken hata oluştu."_s);
                break;
            }
            sonuc.Listeler << listeNo;
        }
        TSoapKayit cevap;
        try {
            const TFirmaKimligi firma = firmaKimligi(satir.FirmaKodu, Yil);
            cevap = GibBilgiServisiSorgula(firma.KimlikNo, bilet);
            if (!cevap.Gecerli())
                throw TSoapHatasi(u"Cevap yok"_s);
            takim.Ata(u"DefterListeNO"_s, listeNo).Ata(u"TakimNO"_s, 0).Ata(u"Mukellef"_s, mukellef(firma, cevap));
        } catch (const std::exception &h) {
            qCInfo(lcNoter) << "Mükellef bilgisi alınamadı:" << h.what();
            hata(i, u"Kimlik doğrulaması sırasında hata oluştu."_s);
            break;
        }
        try {
            const QDateTime simdi = QDateTime::currentDateTime();
            TSoapKayit disBilet(u"DisBilet"_s);
            disBilet.Ata(u"NPSBelgeNO"_s, bilet)
                .Ata(u"Islemtipi"_s, u"DefterOnayi"_s)
                .Ata(u"KimlikNO"_s, OrtakParametreler().ENoterKimlik)
                .Ata(u"KimlikNOTipi"_s, DBBSKimlikNoTipi())
                .Ata(u"VerilisTarihi"_s, simdi);
            TSoapKayit baslikKaydi(u"DisBiletHeader"_s);
            baslikKaydi.Ata(u"DisBilet"_s, disBilet).Ata(u"IstemciZamani"_s, simdi);
            if (!NoterIstemcileri().DefterBelge)
                NoterIstemcileri().DefterBelge = GetDBBSMMSoap();
            TSoapServisi &s = *NoterIstemcileri().DefterBelge;
            s.BaslikEkle(baslikKaydi);
            TSoapKayit istek = s.Istek(u"DefterTakimBildir"_s);
            istek.Ata(u"defterTakimBilgi"_s, takim);
            const TSoapKayit c = s.Cagir(istek);
            const qint64 kod = c.Sayi(u"SonucKod"_s);
            if (kod != 501) {
                hata(i, QString::number(kod) + u": "_s + c.Metin(u"SonucAciklama"_s));
                break;
            }
            ++takimSayisi;
            satir.ListeNo = QString::number(listeNo);
        } catch (const std::exception &h) {
            qCInfo(lcNoter) << "Defter takımı gönderilemedi:" << h.what();
            hata(i, u"Defter takımı gönderilirken hata oluştu."_s);
            break;
        }
    }
    if (sonuc.HataliSatir >= 0) {
        for (qint64 no : std::as_const(sonuc.Listeler)) {
            try {
                DefterBelgeServisiCagir(no, bilet);
            } catch (const std::exception &h) {
                qCInfo(lcNoter) << "Defter listesi silinemedi:" << h.what();
            }
        }
        return sonuc;
    }
    sonuc.Basarili = true;
    return sonuc;
}

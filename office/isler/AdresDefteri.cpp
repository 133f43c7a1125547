#include "office/isler/AdresDefteri.h"

#include "common/Cevirmeler_Adres.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QStringList kAdresSutunlari = {u"FIRMA_KODU"_s,    u"SUBE_KODU"_s,    u"FIRMA_ADI"_s,    u"VERGI_DAIRESI"_s,
                                     u"VERGI_TC_NO"_s,   u"ADRES_MAHALLE"_s, u"ADRES_CADDE_SOKAK"_s,
                                     u"ADRES_KAPI_NO"_s, u"ADRES_DAIRE_NO"_s, u"ADRES_ILCE"_s,  u"ADRES_IL"_s,
                                     u"ADRES_POSTA_KODU"_s};
// the sizes of the slots' kind and extension columns, 1 to 8
const int kTurBoyu[8] = {12, 12, 13, 14, 15, 16, 17, 18};
const int kDahiliBoyu[8] = {5, 5, 5, 5, 5, 6, 7, 8};

QString metin(const QVariant &v)
{
    return v.toString();
}

QStringList sutunlar()
{
    QStringList l = kAdresSutunlari;
    for (int i = 1; i <= 8; ++i)
        l << u"TELEFON_TURU%1"_s.arg(i) << u"TELEFON_NO%1"_s.arg(i) << u"TELEFON_DAHILI%1"_s.arg(i);
    return l;
}

QList<QVariant> degerler(const TAdresKarti &k)
{
    QList<QVariant> d = {k.FirmaKodu.left(8), k.SubeKodu.left(30), k.FirmaAdi.left(120), k.VergiDairesi.left(60),
                         k.VergiTCNo.left(11), k.Mahalle.left(50), k.CaddeSokak.left(50), k.KapiNo.left(20),
                         k.DaireNo.left(20), k.Ilce.left(35), k.Il.left(35), k.PostaKodu.left(6)};
    for (int i = 0; i < 8; ++i) {
        const auto &t = k.Telefonlar[i];
        d << t.Tur.left(kTurBoyu[i]) << TelefonNumarasi(t.No).left(15) << t.Dahili.left(kDahiliBoyu[i]);
    }
    return d;
}

TAdresKarti kartOku(const TSorgu &s)
{
    TAdresKarti k;
    k.ID = s.FieldByName(u"ID"_s).toInt();
    QString *alanlar[] = {&k.FirmaKodu, &k.SubeKodu, &k.FirmaAdi, &k.VergiDairesi, &k.VergiTCNo, &k.Mahalle,
                          &k.CaddeSokak, &k.KapiNo,  &k.DaireNo,  &k.Ilce,         &k.Il,        &k.PostaKodu};
    for (qsizetype i = 0; i < kAdresSutunlari.size(); ++i)
        *alanlar[i] = metin(s.FieldByName(kAdresSutunlari[i]));
    for (int i = 0; i < 8; ++i) {
        k.Telefonlar[i].Tur = metin(s.FieldByName(u"TELEFON_TURU%1"_s.arg(i + 1)));
        k.Telefonlar[i].No = metin(s.FieldByName(u"TELEFON_NO%1"_s.arg(i + 1)));
        k.Telefonlar[i].Dahili = metin(s.FieldByName(u"TELEFON_DAHILI%1"_s.arg(i + 1)));
    }
    return k;
}

void kaydet(TVeritabani *db, TTransaction *ta, TAdresKarti &k)
{
    const QStringList adlar = sutunlar();
    const QList<QVariant> d = degerler(k);
    TSorgu s(db, ta);
    QStringList yerler;
    for (const QString &a : adlar)
        yerler << (k.ID > 0 ? a + u" = :"_s + a : u':' + a);
    if (k.ID > 0)
        s.SetSQL(u"UPDATE GNL_ADRES_DEFTERI SET %1 WHERE ID = :ID"_s.arg(yerler.join(u", "_s)));
    else
        s.SetSQL(u"INSERT INTO GNL_ADRES_DEFTERI (%1) VALUES (%2) RETURNING ID"_s.arg(adlar.join(u", "_s),
                                                                                      yerler.join(u", "_s)));
    for (qsizetype i = 0; i < adlar.size(); ++i)
        s.ParamByName(adlar[i]).SetValue(d[i].toString().isEmpty() ? QVariant() : d[i]);
    if (k.ID > 0)
        s.ParamByName(u"ID"_s).SetValue(k.ID);
    s.ExecQuery();
    if (k.ID <= 0)
        k.ID = s.Value(0).toInt();
}

} // namespace

int TEtiketAyarlari::SutunSayisi() const
{
    const double adim = Genislik + YatayBosluk;
    return adim > 0 ? std::max(1, int(std::floor((En - Sol - Sag + YatayBosluk) / adim + 1e-9))) : 1;
}

int TEtiketAyarlari::SatirSayisi() const
{
    const double adim = Yukseklik + DikeyBosluk;
    return adim > 0 ? std::max(1, int(std::floor((Boy - Ust - Alt + DikeyBosluk) / adim + 1e-9))) : 1;
}

Rapor::THazirRapor EtiketRaporu(const QList<TAdresBaskiSatiri> &satirlar, const TEtiketAyarlari &a)
{
    Rapor::THazirRapor r;
    r.Baslik = u"Adres Etiketleri"_s;
    const int sutun = a.SutunSayisi(), satir = a.SatirSayisi();
    const auto sayfaAc = [&] {
        Rapor::THazirSayfa &s = r.Sayfalar.emplace_back();
        s.Genislik = a.En;
        s.Yukseklik = a.Boy;
        const auto cizgi = [&](const QRectF &alan) {
            Rapor::THazirNesne n;
            n.Tur = Rapor::TNesneTuru::Cizgi;
            n.Alan = alan;
            n.Cerceve.Renk = Qt::red;
            n.Cerceve.Kalinlik = 0.1;
            s.Nesneler.push_back(n);
        };
        cizgi(QRectF(0, a.Ust, a.En, 0));
        cizgi(QRectF(0, a.Boy - a.Alt, a.En, 0));
        cizgi(QRectF(a.Sol, 0, 0, a.Boy));
        cizgi(QRectF(a.En - a.Sag, 0, 0, a.Boy));
        return &s;
    };
    Rapor::THazirSayfa *sayfa = nullptr;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const int yer = int(i % (sutun * satir));
        if (yer == 0)
            sayfa = sayfaAc();
        Rapor::THazirNesne n;
        n.Tur = Rapor::TNesneTuru::Metin;
        n.Alan = QRectF(a.Sol + (yer % sutun) * (a.Genislik + a.YatayBosluk),
                        a.Ust + (yer / sutun) * (a.Yukseklik + a.DikeyBosluk), a.Genislik, a.Yukseklik);
        n.Metin = satirlar[i].EtiketMetni;
        n.YaziTipi.Ad = a.YaziTipi;
        n.YaziTipi.Boyut = a.YaziBoyu;
        n.Dikey = Rapor::TDikeyHizalama::Orta;
        sayfa->Nesneler.push_back(n);
    }
    return r;
}

Rapor::THazirRapor AdresListesiRaporu(const QList<TAdresBaskiSatiri> &satirlar)
{
    Rapor::THazirRapor r;
    r.Baslik = u"Adres Defteri"_s;
    constexpr double kSol = 10, kUst = 10, kSatir = 14, kAlt = 287;
    Rapor::THazirSayfa *sayfa = nullptr;
    double y = kAlt;
    const auto metin = [&](const QRectF &alan, const QString &m, double boyut, bool kalin) {
        Rapor::THazirNesne n;
        n.Alan = alan;
        n.Metin = m;
        n.YaziTipi.Boyut = boyut;
        n.YaziTipi.Kalin = kalin;
        sayfa->Nesneler.push_back(n);
    };
    for (const TAdresBaskiSatiri &s : satirlar) {
        if (!sayfa || y + kSatir > kAlt) {
            sayfa = &r.Sayfalar.emplace_back();
            metin(QRectF(kSol, kUst, 190, 8), u"ADRES DEFTERİ"_s, 12, true);
            y = kUst + 10;
        }
        metin(QRectF(kSol, y, 70, kSatir), s.FirmaAdi + u'\n' + s.TCVergiNo, 8, true);
        metin(QRectF(kSol + 70, y, 75, kSatir), s.TamAdres, 7, false);
        QStringList tel;
        for (const auto &[tur, no] : {std::pair{u"İş"_s, s.TelefonIs}, {u"Cep"_s, s.TelefonCep},
                                      {u"Ev"_s, s.TelefonEv}, {u"Faks"_s, s.TelefonFaks}})
            if (!no.isEmpty())
                tel << tur + u": "_s + QString(no).replace(u'\r', u", "_s);
        metin(QRectF(kSol + 145, y, 45, kSatir), tel.join(u'\n'), 7, false);
        y += kSatir;
    }
    return r;
}

QString TelefonNumarasi(const QString &metin)
{
    QString rakamlar;
    for (const QChar c : metin)
        if (c.isDigit())
            rakamlar += c;
    return rakamlar;
}

TAdresDefteri::TAdresDefteri(TCalismaBaglami baglam) : fBaglam(std::move(baglam)) {}

QList<TAdresKarti> TAdresDefteri::Kartlar() const
{
    QList<TAdresKarti> l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT * FROM GNL_ADRES_DEFTERI ORDER BY FIRMA_ADI, ID"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        l << kartOku(s);
    return l;
}

void TAdresDefteri::Kaydet(TAdresKarti &k)
{
    TTransaction *ta = fBaglam.Veritabani->DefaultUpdateTransaction();
    try {
        kaydet(fBaglam.Veritabani, ta, k);
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
}

void TAdresDefteri::Sil(qint32 id)
{
    TTransaction *ta = fBaglam.Veritabani->DefaultUpdateTransaction();
    try {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"DELETE FROM GNL_ADRES_DEFTERI WHERE ID = :ID"_s);
        s.ParamByName(u"ID"_s).SetValue(id);
        s.ExecQuery();
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
}

int TAdresDefteri::FirmalariAktar(int yil)
{
    QHash<QString, TAdresKarti> mevcut;
    for (const TAdresKarti &k : Kartlar())
        if (!k.FirmaKodu.isEmpty() && !mevcut.contains(k.FirmaKodu))
            mevcut.insert(k.FirmaKodu, k);
    TTransaction *ta = fBaglam.Veritabani->DefaultUpdateTransaction();
    int sayi = 0;
    try {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"SELECT L.FIRMA_KODU, L.LISTE_ADI, B.VERGI_DAIRESI, B.SIRKET, B.KIMLIK_TC_KIMLIK_NO, "
                 u"B.VERGI_KIMLIK_NO, B.IS_MAHALLE, B.IS_CADDE_SOKAK, B.IS_KAPI_NO, B.IS_DAIRE_NO, B.IS_ILCE, B.IS_IL, "
                 u"B.IS_POSTA_KODU, B.IS_TELEFONU1, B.IS_TELEFONU2, B.CEP_TELEFONU1, B.CEP_TELEFONU2, B.EV_TELEFONU1, "
                 u"B.EV_TELEFONU2, B.IS_FAKS FROM GNL_FIRMA_LISTESI L LEFT JOIN PEL_FIRMA_BILGILERI B ON "
                 u"B.FIRMA_KODU = L.FIRMA_KODU AND B.YIL = L.YIL WHERE L.YIL = :YIL ORDER BY L.ID"_s);
        s.ParamByName(u"YIL"_s).SetValue(yil);
        QList<TAdresKarti> yazilacak;
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const QString kod = metin(s.Value(0)).trimmed();
            if (kod.isEmpty())
                continue;
            TAdresKarti k = mevcut.value(kod);
            k.FirmaKodu = kod;
            k.FirmaAdi = metin(s.Value(1));
            k.VergiDairesi = metin(s.Value(2));
            const bool sirket = s.Value(3).toBool();
            const QString tc = metin(s.Value(4)).trimmed(), vkn = metin(s.Value(5)).trimmed();
            k.VergiTCNo = !sirket ? tc : (!tc.isEmpty() ? vkn : tc);
            QString *adres[] = {&k.Mahalle, &k.CaddeSokak, &k.KapiNo, &k.DaireNo, &k.Ilce, &k.Il, &k.PostaKodu};
            for (int i = 0; i < 7; ++i)
                *adres[i] = metin(s.Value(6 + i));
            const std::pair<const char *, int> telefonlar[] = {{"İş", 13},  {"İş", 14}, {"Cep", 15}, {"Cep", 16},
                                                               {"Ev", 17},  {"Ev", 18}, {"Faks", 19}};
            int yuva = 0;
            for (const auto &[tur, sutun] : telefonlar) {
                TTelefonNo t;
                TelefonNoAyir(metin(s.Value(sutun)), t);
                const QString no = t.Alan.trimmed() + t.No.trimmed();
                if (no.isEmpty() || yuva >= 8)
                    continue;
                k.Telefonlar[yuva].Tur = QString::fromUtf8(tur);
                k.Telefonlar[yuva].No = no;
                ++yuva;
            }
            yazilacak << k;
        }
        for (TAdresKarti &k : yazilacak) {
            kaydet(fBaglam.Veritabani, ta, k);
            ++sayi;
        }
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
    return sayi;
}

QList<TAdresBaskiSatiri> TAdresDefteri::BaskiSatirlari(const QList<TAdresKarti> &kartlar, const QString &onEk)
{
    QList<TAdresBaskiSatiri> l;
    for (const TAdresKarti &k : kartlar) {
        TAdresBaskiSatiri r;
        r.AlfabeHarf = k.FirmaAdi.left(1);
        r.FirmaKodu = k.FirmaKodu;
        r.FirmaAdi = k.FirmaAdi;
        r.TamAdres = AdresBirlestir(k.Mahalle, k.CaddeSokak, k.KapiNo, k.DaireNo, k.Ilce, k.Il, k.PostaKodu);
        r.Ilce = k.Ilce;
        r.Il = k.Il;
        r.TCVergiNo = k.VergiTCNo;
        const std::pair<const char *, QString *> turler[] = {
            {"İş", &r.TelefonIs}, {"Ev", &r.TelefonEv}, {"Cep", &r.TelefonCep}, {"Faks", &r.TelefonFaks}};
        for (const auto &t : k.Telefonlar)
            for (const auto &[tur, hedef] : turler)
                if (t.Tur == QString::fromUtf8(tur) && !t.No.isEmpty()) {
                    if (!hedef->isEmpty())
                        *hedef += u'\r';
                    *hedef += TelefonNoDuzenle(t.No);
                }
        r.EtiketMetni = onEk + k.FirmaAdi + u"\r\n\r\n"_s + r.TamAdres;
        l << r;
    }
    return l;
}

#include "office/isler/Gorevler.h"

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"
#include "office/isler/Ajanda.h"
#include "office/isler/AjandaDeposu.h"
#include "records/referans/Servisler.h"
#include "records/referans/memData.h"

#include <exception>

using namespace Qt::StringLiterals;

const QString kAjandadaGorunmesin = u"Ajanda'da Görünmesin"_s;

namespace {

using TDegerler = QList<std::pair<QString, QVariant>>;

const QDateTime kBosTarih(QDate(1899, 12, 30), QTime(0, 0));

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

QVariant kimlik(qint32 id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

void bagla(TSorgu &s, const QString &sql, const TDegerler &d)
{
    s.SetSQL(sql);
    for (const auto &[ad, deger] : d)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
}

// A unit of writes on the shared write transaction: committed at the end, rolled back on a failure.
template <typename F> void yazarak(TVeritabani *db, F &&f)
{
    TTransaction *ta = db->DefaultUpdateTransaction();
    try {
        f(ta);
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
}

// Tells the agenda that rows changed: the counter for other workstations, the storage here.
void ajandaDegisti()
{
    DegisiklikSayaciArtir(5);
    if (TAjandaDepolamasi *depo = ReferansServisleri().AjandaDepolamasi) {
        depo->BeginUpdate();
        depo->EndUpdate();
    }
}

const char *tablo(TGorevler::TListe l)
{
    switch (l) {
    case TGorevler::glTurler:
        return "PEL_OFS_GOREV_TURLERI";
    case TGorevler::glEylemler:
        return "PEL_OFS_GOREV_EYLEMLERI";
    default:
        return "PEL_OFS_GOREV_DURUMLARI";
    }
}

const char *adAlani(TGorevler::TListe l)
{
    switch (l) {
    case TGorevler::glTurler:
        return "GOREV_TURU";
    case TGorevler::glEylemler:
        return "EYLEM_ADI";
    default:
        return "DURUM_ADI";
    }
}

TGorev gorevOku(const TSorgu &s)
{
    TGorev g;
    g.ID = s.FieldByName(u"ID"_s).toInt();
    g.IslemTuru = s.FieldByName(u"ISLEM_TURU"_s).toInt();
    g.Konu = metin(s.FieldByName(u"KONU"_s));
    g.GorevTuruID = s.FieldByName(u"GOREV_TURU_ID"_s).toInt();
    g.Oncelik = s.FieldByName(u"ONCELIK"_s).toInt();
    g.Durum = s.FieldByName(u"DURUM"_s).toInt();
    g.Yetkili = s.FieldByName(u"YETKILI"_s).toInt();
    g.Aciklama = metin(s.FieldByName(u"GOREV"_s));
    g.DurumAciklamasi = metin(s.FieldByName(u"DURUM_ACIKLAMASI"_s));
    g.OlusturmaKullanici = s.FieldByName(u"OLUSTURMA_KULLANICI"_s).toInt();
    g.OlusturmaZaman = s.FieldByName(u"OLUSTURMA_ZAMAN"_s).toDateTime();
    g.Baslangic = s.FieldByName(u"BASLANGIC_ZAMANI"_s).toDateTime();
    g.Bitis = s.FieldByName(u"BITIS_ZAMANI"_s).toDateTime();
    g.TahminiBaslangic = s.FieldByName(u"TAHMINI_BASLANGIC_ZAMANI"_s).toDateTime();
    g.TahminiSure = s.FieldByName(u"TAHMINI_SURE"_s).toInt();
    g.TalepEden = metin(s.FieldByName(u"TALEP_EDEN"_s));
    g.Guid = s.FieldByName(u"GOREV_GUID"_s).toUuid();
    return g;
}

} // namespace

bool GorevBitti(const QDateTime &bitis)
{
    return bitis.isValid() && bitis > kBosTarih;
}

QList<std::pair<int, QString>> GorevOncelikleri()
{
    return {{0, u"Önemsiz"_s}, {1, u"Düşük"_s}, {2, u"Orta"_s}, {3, u"Yüksek"_s}, {4, u"Çok Yüksek"_s}};
}

QList<std::pair<int, QString>> GorevSureleri()
{
    return {{0, u"Belirsiz"_s},    {1, u"1 Saat"_s},     {2, u"2 Saat"_s},   {3, u"3 Saat"_s},
            {12, u"Yarım Gün"_s},  {24, u"Bir Gün"_s},   {48, u"İki Gün"_s}, {72, u"Üç Gün"_s},
            {168, u"Bir Hafta"_s}, {336, u"İki Hafta"_s}, {720, u"Bir Ay"_s}, {1440, u"İki Ay"_s},
            {2160, u"Üç Ay"_s}};
}

QList<std::pair<int, QString>> HatirlatmaSureleri()
{
    QList<std::pair<int, QString>> l{{0, u"Zamanında"_s}};
    for (int d : {5, 10, 15, 20, 30})
        l.append({d, u"%1 dakika önce"_s.arg(d)});
    for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18})
        l.append({s * 60, u"%1 saat önce"_s.arg(s)});
    for (int g : {1, 2, 3, 4})
        l.append({g * 1440, u"%1 gün önce"_s.arg(g)});
    for (int h : {1, 2})
        l.append({h * 10080, u"%1 hafta önce"_s.arg(h)});
    return l;
}

QString TurDegisinceKonu(const QString &konu, const QString &turunVarsayilanKonusu)
{
    return konu.trimmed().isEmpty() ? turunVarsayilanKonusu : konu;
}

TGorevler::TGorevler(TCalismaBaglami baglam) : fBaglam(std::move(baglam)) {}

void TGorevler::calistir(const QString &sql, const TDegerler &degerler)
{
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        bagla(s, sql, degerler);
    });
}

std::optional<TGorev> TGorevler::Oku(qint32 id) const
{
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s, u"SELECT * FROM PEL_OFS_GOREVLER WHERE ID = :ID"_s, {{u"ID"_s, id}});
    if (s.Eof())
        return std::nullopt;
    return gorevOku(s);
}

TGorevHatirlatmasi TGorevler::Hatirlatmasi(qint32 id) const
{
    TGorevHatirlatmasi h;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s,
          u"SELECT FIRST 1 KULLANICI_GRUBU, HATIRLATMA_DAKIKASI, SECENEKLER FROM GNL_AJANDA WHERE REF_NO = :ID "
          u"ORDER BY ID"_s,
          {{u"ID"_s, id}});
    if (s.Eof())
        return h;
    h.Takvim = metin(s.Value(0));
    // the writer of older rows stored the personal calendar empty
    if (h.Takvim.trimmed().isEmpty())
        h.Takvim = kKisiselTakvim;
    h.Dakika = std::max(0, s.Value(1).toInt());
    h.Hatirlat = s.Value(2).toInt() & kSecenekHatirlatma;
    return h;
}

QString TGorevler::Eksik(const TGorev &g)
{
    if (g.GorevTuruID <= 0)
        return u"\"Görev Türü\" alanına bir değer girilmelidir."_s;
    return QString();
}

QString TGorevler::Kaydet(TGorev &g, const TGorevHatirlatmasi &h)
{
    if (QString eksik = Eksik(g); !eksik.isEmpty())
        return eksik;
    const bool yeni = g.ID <= 0;
    if (yeni) {
        g.OlusturmaKullanici = fBaglam.KullaniciID;
        g.OlusturmaZaman = QDateTime::currentDateTime();
        g.IslemTuru = 0;
    }
    const TDegerler d = {{u"ISLEM_TURU"_s, g.IslemTuru},
                         {u"KONU"_s, g.Konu},
                         {u"GOREV_TURU_ID"_s, kimlik(g.GorevTuruID)},
                         {u"ONCELIK"_s, g.Oncelik},
                         {u"DURUM"_s, g.Durum},
                         {u"YETKILI"_s, kimlik(g.Yetkili)},
                         {u"GOREV"_s, g.Aciklama},
                         {u"DURUM_ACIKLAMASI"_s, g.DurumAciklamasi},
                         {u"OLUSTURMA_KULLANICI"_s, kimlik(g.OlusturmaKullanici)},
                         {u"OLUSTURMA_ZAMAN"_s, tarih(g.OlusturmaZaman)},
                         {u"BASLANGIC_ZAMANI"_s, tarih(g.Baslangic)},
                         {u"BITIS_ZAMANI"_s, tarih(g.Bitis)},
                         {u"TAHMINI_BASLANGIC_ZAMANI"_s, tarih(g.TahminiBaslangic)},
                         {u"TAHMINI_SURE"_s, g.TahminiSure},
                         {u"TALEP_EDEN"_s, g.TalepEden.left(15)}};
    const bool ajandada = !h.Takvim.trimmed().isEmpty() && h.Takvim != kAjandadaGorunmesin &&
                          g.TahminiBaslangic.isValid();
    bool ajandaYazildi = false;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        QStringList adlar, yerler;
        for (const auto &a : d) {
            adlar << a.first;
            yerler << (yeni ? u':' + a.first : a.first + u" = :"_s + a.first);
        }
        if (yeni) {
            bagla(s,
                  u"INSERT INTO PEL_OFS_GOREVLER (%1) VALUES (%2) RETURNING ID, GOREV_GUID"_s.arg(
                      adlar.join(u", "_s), yerler.join(u", "_s)),
                  d);
        } else {
            TDegerler dd = d;
            dd.append({u"ID"_s, g.ID});
            bagla(s, u"UPDATE PEL_OFS_GOREVLER SET %1 WHERE ID = :ID RETURNING ID, GOREV_GUID"_s.arg(yerler.join(u", "_s)),
                  dd);
        }
        g.ID = s.Value(0).toInt();
        g.Guid = s.Value(1).toUuid();

        TSorgu a(fBaglam.Veritabani, ta);
        bagla(a, u"SELECT FIRST 1 ID FROM GNL_AJANDA WHERE REF_NO = :R ORDER BY ID"_s, {{u"R"_s, g.ID}});
        const qint32 satir = a.Eof() ? 0 : a.Value(0).toInt();
        if (!ajandada) {
            if (satir) {
                TSorgu sil(fBaglam.Veritabani, ta);
                bagla(sil, u"DELETE FROM GNL_AJANDA WHERE REF_NO = :R"_s, {{u"R"_s, g.ID}});
                ajandaYazildi = true;
            }
            return;
        }
        const int dakika = h.Hatirlat ? h.Dakika : -1;
        const QDateTime bas = g.TahminiBaslangic;
        const TDegerler ad = {
            {u"OLAY_TIPI"_s, 0},
            {u"SECENEKLER"_s, dakika < 0 ? kSecenekEtkin : kSecenekEtkin | kSecenekHatirlatma},
            {u"TEKRARLAMA_INDEKSI"_s, -1},
            {u"ETIKET_RENGI"_s, kVarsayilanEtiketRengi},
            {u"BASLANGIC"_s, bas},
            {u"BITIS"_s, bas.addSecs(qint64(g.TahminiSure) * 3600)},
            {u"HATIRLATMA_TARIHI"_s, dakika >= 0 ? bas.addSecs(-60LL * dakika) : bas},
            {u"HATIRLATMA_DAKIKASI"_s, dakika},
            {u"KONU"_s, g.Konu.left(255)},
            {u"MESAJ"_s, g.Aciklama},
            {u"KULLANICI_KODU"_s, fBaglam.KullaniciKodu.left(30)},
            {u"KULLANICI_GRUBU"_s, h.Takvim.left(30)},
            {u"REF_NO"_s, g.ID},
        };
        QStringList aa, ay;
        for (const auto &x : ad) {
            aa << x.first;
            ay << (satir ? x.first + u" = :"_s + x.first : u':' + x.first);
        }
        TSorgu yaz(fBaglam.Veritabani, ta);
        if (satir) {
            TDegerler dd = ad;
            dd.append({u"ID"_s, satir});
            bagla(yaz, u"UPDATE GNL_AJANDA SET %1 WHERE ID = :ID"_s.arg(ay.join(u", "_s)), dd);
        } else {
            bagla(yaz, u"INSERT INTO GNL_AJANDA (%1) VALUES (%2)"_s.arg(aa.join(u", "_s), ay.join(u", "_s)), ad);
        }
        ajandaYazildi = true;
    });
    if (ajandaYazildi)
        ajandaDegisti();
    return QString();
}

void TGorevler::Sil(qint32 id)
{
    const std::optional<TGorev> g = Oku(id);
    if (!g)
        return;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        bagla(s, u"DELETE FROM PEL_OFS_GOREV_HAREKETLERI WHERE GOREV_ID = :ID"_s, {{u"ID"_s, id}});
        bagla(s, u"DELETE FROM GNL_AJANDA WHERE REF_NO = :ID"_s, {{u"ID"_s, id}});
        if (!g->Guid.isNull())
            bagla(s, u"DELETE FROM GNL_DOSYALAR WHERE DOSYA_GUID = :G AND TIP = 0"_s, {{u"G"_s, g->Guid}});
        bagla(s, u"DELETE FROM PEL_OFS_GOREVLER WHERE ID = :ID"_s, {{u"ID"_s, id}});
    });
    ajandaDegisti();
}

QList<TGorev> TGorevler::Liste(int yil) const
{
    QList<TGorev> l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s,
          u"SELECT G.*, K.ADI_SOYADI AS YETKILI_ADI, T.GOREV_TURU AS TUR_ADI, F.LISTE_ADI AS TALEP_EDEN_ADI "
          u"FROM PEL_OFS_GOREVLER G "
          u"LEFT JOIN PEL_OFS_GOREV_TURLERI T ON T.ID = G.GOREV_TURU_ID "
          u"LEFT JOIN YON_KULLANICILAR K ON K.ID = G.YETKILI "
          u"LEFT JOIN GNL_FIRMA_LISTESI F ON F.FIRMA_KODU = G.TALEP_EDEN AND F.YIL = :YIL "
          u"ORDER BY G.ID"_s,
          {{u"YIL"_s, yil}});
    for (; !s.Eof(); s.Next()) {
        TGorev g = gorevOku(s);
        g.YetkiliAdi = metin(s.FieldByName(u"YETKILI_ADI"_s));
        g.TurAdi = metin(s.FieldByName(u"TUR_ADI"_s));
        g.TalepEdenAdi = metin(s.FieldByName(u"TALEP_EDEN_ADI"_s));
        l << g;
    }
    return l;
}

QStringList TGorevler::KonuListesi(const QString &makaleGrubu) const
{
    QStringList l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s, u"SELECT DISTINCT CAST(SUBSTRING(KONU FROM 1 FOR 100) AS VARCHAR(100)) FROM PEL_OFS_GOREVLER "
             u"WHERE KONU IS NOT NULL"_s,
          {});
    for (; !s.Eof(); s.Next())
        if (const QString k = metin(s.Value(0)); !k.trimmed().isEmpty())
            l << k;
    TSorgu m(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    if (makaleGrubu.trimmed().isEmpty())
        bagla(m, u"SELECT DISTINCT MAKALE_BASLIK FROM GNL_MAKALE WHERE MAKALE_BASLIK IS NOT NULL"_s, {});
    else
        bagla(m, u"SELECT DISTINCT MAKALE_BASLIK FROM GNL_MAKALE WHERE GRUP_ADI = :G"_s, {{u"G"_s, makaleGrubu}});
    for (; !m.Eof(); m.Next())
        if (const QString k = metin(m.Value(0)); !k.trimmed().isEmpty() && !l.contains(k))
            l << k;
    return l;
}

std::optional<std::pair<QString, QString>> TGorevler::TurVarsayilanlari(qint32 turID) const
{
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s, u"SELECT VARSAYILAN_MAKALE_GRUBU, VARSAYILAN_KONU_BASLIGI FROM PEL_OFS_GOREV_TURLERI WHERE ID = :ID"_s,
          {{u"ID"_s, turID}});
    if (s.Eof())
        return std::nullopt;
    return std::pair{metin(s.Value(0)), metin(s.Value(1))};
}

QList<std::pair<qint32, QString>> TGorevler::Kullanicilar() const
{
    QList<std::pair<qint32, QString>> l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s, u"SELECT ID, COALESCE(ADI_SOYADI, KULLANICI_KODU) FROM YON_KULLANICILAR ORDER BY 2"_s, {});
    for (; !s.Eof(); s.Next())
        l.append({s.Value(0).toInt(), metin(s.Value(1))});
    return l;
}

QList<TGorevHareketi> TGorevler::Hareketler(qint32 gorevID) const
{
    QList<TGorevHareketi> l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s,
          u"SELECT H.ID, H.GOREV_ID, H.DURUM_ID, H.YETKILI, H.ACIKLAMA, H.ZAMAN, H.OLUSTURMA_ZAMANI, K.ADI_SOYADI "
          u"FROM PEL_OFS_GOREV_HAREKETLERI H LEFT JOIN YON_KULLANICILAR K ON K.ID = H.YETKILI "
          u"WHERE H.GOREV_ID = :G ORDER BY H.ZAMAN, H.ID"_s,
          {{u"G"_s, gorevID}});
    for (; !s.Eof(); s.Next()) {
        TGorevHareketi h;
        h.ID = s.Value(0).toInt();
        h.GorevID = s.Value(1).toInt();
        h.EylemID = s.Value(2).toInt();
        h.Yetkili = s.Value(3).toInt();
        h.Aciklama = metin(s.Value(4));
        h.Zaman = s.Value(5).toDateTime();
        h.OlusturmaZamani = s.Value(6).toDateTime();
        h.YazanAdi = metin(s.Value(7));
        l << h;
    }
    return l;
}

void TGorevler::HareketKaydet(TGorevHareketi &h)
{
    if (h.ID <= 0 && !h.OlusturmaZamani.isValid())
        h.OlusturmaZamani = QDateTime::currentDateTime();
    const TDegerler d = {{u"G"_s, h.GorevID},        {u"E"_s, kimlik(h.EylemID)},   {u"Y"_s, kimlik(h.Yetkili)},
                         {u"A"_s, h.Aciklama},       {u"Z"_s, tarih(h.Zaman)},      {u"O"_s, tarih(h.OlusturmaZamani)},
                         {u"ID"_s, h.ID}};
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        if (h.ID <= 0) {
            TDegerler y = d;
            y.removeLast();
            bagla(s,
                  u"INSERT INTO PEL_OFS_GOREV_HAREKETLERI (GOREV_ID, DURUM_ID, YETKILI, ACIKLAMA, ZAMAN, "
                  u"OLUSTURMA_ZAMANI) VALUES (:G, :E, :Y, :A, :Z, :O) RETURNING ID"_s,
                  y);
            h.ID = s.Value(0).toInt();
        } else {
            bagla(s,
                  u"UPDATE PEL_OFS_GOREV_HAREKETLERI SET GOREV_ID = :G, DURUM_ID = :E, YETKILI = :Y, ACIKLAMA = :A, "
                  u"ZAMAN = :Z, OLUSTURMA_ZAMANI = :O WHERE ID = :ID"_s,
                  d);
        }
    });
}

void TGorevler::HareketSil(qint32 id)
{
    calistir(u"DELETE FROM PEL_OFS_GOREV_HAREKETLERI WHERE ID = :ID"_s, {{u"ID"_s, id}});
}

QList<TGorev> TGorevler::FirmaGorevleri(const QString &firmaKodu, bool bitenler) const
{
    QList<TGorev> l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s,
          u"SELECT G.*, K.ADI_SOYADI AS YETKILI_ADI FROM PEL_OFS_GOREVLER G LEFT JOIN YON_KULLANICILAR K ON K.ID = "
          u"G.YETKILI WHERE G.TALEP_EDEN = :F AND "_s +
              (bitenler ? u"G.BITIS_ZAMANI > :B"_s : u"(G.BITIS_ZAMANI IS NULL OR G.BITIS_ZAMANI <= :B)"_s) +
              u" ORDER BY G.ID"_s,
          {{u"F"_s, firmaKodu}, {u"B"_s, kBosTarih}});
    for (; !s.Eof(); s.Next()) {
        TGorev g = gorevOku(s);
        g.YetkiliAdi = metin(s.FieldByName(u"YETKILI_ADI"_s));
        l << g;
    }
    return l;
}

qint32 TGorevler::HizliEkle(const QString &firmaKodu, const QString &konu, const QDateTime &vade)
{
    qint32 id = 0;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        bagla(s,
              u"INSERT INTO PEL_OFS_GOREVLER (ISLEM_TURU, TALEP_EDEN, KONU, BASLANGIC_ZAMANI, OLUSTURMA_KULLANICI, "
              u"OLUSTURMA_ZAMAN, YETKILI) VALUES (0, :F, :K, :V, :U, :Z, :U) RETURNING ID"_s,
              {{u"F"_s, firmaKodu.left(15)},
               {u"K"_s, konu},
               {u"V"_s, tarih(vade)},
               {u"U"_s, kimlik(fBaglam.KullaniciID)},
               {u"Z"_s, QDateTime::currentDateTime()}});
        id = s.Value(0).toInt();
    });
    return id;
}

void TGorevler::BittiYaz(qint32 id, bool bitti)
{
    calistir(u"UPDATE PEL_OFS_GOREVLER SET BITIS_ZAMANI = :B WHERE ID = :ID"_s,
             {{u"B"_s, bitti ? QVariant(QDateTime::currentDateTime()) : QVariant()}, {u"ID"_s, id}});
}

void TGorevler::KonuYaz(qint32 id, const QString &konu)
{
    calistir(u"UPDATE PEL_OFS_GOREVLER SET KONU = :K WHERE ID = :ID"_s, {{u"K"_s, konu}, {u"ID"_s, id}});
}

void TGorevler::VadeYaz(qint32 id, const QDateTime &vade)
{
    calistir(u"UPDATE PEL_OFS_GOREVLER SET BASLANGIC_ZAMANI = :V WHERE ID = :ID"_s,
             {{u"V"_s, tarih(vade)}, {u"ID"_s, id}});
}

void TGorevler::HizliSil(qint32 id)
{
    Sil(id);
}

QList<TGorevler::TOge> TGorevler::ReferansListesi(TListe liste) const
{
    QList<TOge> l;
    const QString ad = QString::fromLatin1(adAlani(liste));
    const QString ekler = liste == glTurler ? u", VARSAYILAN_MAKALE_GRUBU, VARSAYILAN_KONU_BASLIGI"_s : QString();
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    bagla(s,
          u"SELECT ID, %1, SIMGE_NO, SIRA%2 FROM %3 ORDER BY SIRA, %1"_s.arg(ad, ekler,
                                                                            QString::fromLatin1(tablo(liste))),
          {});
    for (; !s.Eof(); s.Next()) {
        TOge o;
        o.ID = s.Value(0).toInt();
        o.Adi = metin(s.Value(1));
        o.SimgeNo = s.Value(2).isNull() ? -1 : s.Value(2).toInt();
        o.Sira = s.Value(3).toInt();
        if (liste == glTurler) {
            o.VarsayilanMakaleGrubu = metin(s.Value(4));
            o.VarsayilanKonu = metin(s.Value(5));
        }
        l << o;
    }
    return l;
}

void TGorevler::ReferansKaydet(TListe liste, TOge &o)
{
    const QString t = QString::fromLatin1(tablo(liste)), ad = QString::fromLatin1(adAlani(liste));
    TDegerler d = {{u"AD"_s, o.Adi.left(75)}, {u"S"_s, o.SimgeNo}, {u"SIRA"_s, o.Sira}};
    QString ekAdlar, ekYerler, ekAtamalar;
    if (liste == glTurler) {
        d.append({u"MG"_s, o.VarsayilanMakaleGrubu.left(100)});
        d.append({u"VK"_s, o.VarsayilanKonu.left(100)});
        ekAdlar = u", VARSAYILAN_MAKALE_GRUBU, VARSAYILAN_KONU_BASLIGI"_s;
        ekYerler = u", :MG, :VK"_s;
        ekAtamalar = u", VARSAYILAN_MAKALE_GRUBU = :MG, VARSAYILAN_KONU_BASLIGI = :VK"_s;
    }
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        if (o.ID <= 0) {
            bagla(s, u"INSERT INTO %1 (%2, SIMGE_NO, SIRA%3) VALUES (:AD, :S, :SIRA%4) RETURNING ID"_s.arg(t, ad, ekAdlar,
                                                                                                       ekYerler),
                  d);
            o.ID = s.Value(0).toInt();
        } else {
            d.append({u"ID"_s, o.ID});
            bagla(s, u"UPDATE %1 SET %2 = :AD, SIMGE_NO = :S, SIRA = :SIRA%3 WHERE ID = :ID"_s.arg(t, ad, ekAtamalar),
                  d);
        }
    });
}

void TGorevler::ReferansSil(TListe liste, qint32 id)
{
    calistir(u"DELETE FROM %1 WHERE ID = :ID"_s.arg(QString::fromLatin1(tablo(liste))), {{u"ID"_s, id}});
}

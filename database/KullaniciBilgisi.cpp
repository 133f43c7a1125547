/*
 * Fills the record of the logged-in user and of the place last worked on from the database.
 * YoneticiKullanicisiEkle can first create the default rows, then reads the user row through an
 * external data set and finally calls KullaniciGruplariSorgusu, which selects the memberships by
 * the user code just read. YoneticiKullaniciMi runs no query: it judges by the code and the group
 * list in the record, so it needs a record that has been loaded. Database errors are thrown on to
 * the caller.
 */
#include "database/KullaniciBilgisi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParolaOzeti.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZVelnaField.h"

TKullaniciBilgisi AktifKullanici;

QString TKullaniciBilgisi::UyeOlduguGrupIDleriSQLMetni() const
{
    return GrupIDleriSQLMetni(UyeOlduguGrupIDleri);
}

namespace {

// YoneticiKullaniciMi spells out the same two names as literals of its own; change them together,
// or the administrator created here is no longer recognised.
const QString kYoneticiKodu = QStringLiteral("yönetici");
const QString kYoneticiGrubu = QStringLiteral("Yöneticiler");

// One row through an insert builder, committed with retention; a failure reaches the caller.
void satirEkle(const QString &tablo, const QList<QPair<QString, QVariant>> &degerler)
{
    VOZInsert ins(tablo, QString(), -1);
    ins.HataMesajiVerme = true;
    if (!ins.Insert())
        throw TVeritabaniHatasi(ins.HataMesaji);
    for (const auto &[alan, deger] : degerler)
        ins.FieldByName(alan).SetValue(deger);
    if (!ins.Execute())
        throw TVeritabaniHatasi(ins.HataMesaji);
    // Each row is committed on its own. If a later row fails, the earlier ones stay, and the next
    // run finds them by its existence tests and goes on from there.
    ins.CommitRetaining();
}

void varsayilanlariOlustur(const QString &parola)
{
    if (TabloBosMu(QStringLiteral("YON_REF_NO"), QStringLiteral("ID"), QString(), -1))
        satirEkle(QStringLiteral("YON_REF_NO"), {{QStringLiteral("REF_NO"), 0}});
    // Tested by code and not by an empty table, so the administrator is added even when other
    // users exist.
    if (!DB_KayitVarmi(QStringLiteral("YON_KULLANICILAR"), {QStringLiteral("KULLANICI_KODU")}, {kYoneticiKodu},
                       QString(), -1))
        satirEkle(QStringLiteral("YON_KULLANICILAR"),
                  {{QStringLiteral("KULLANICI_KODU"), kYoneticiKodu},
                   {QStringLiteral("ADI_SOYADI"), QStringLiteral("Yönetici")},
                   {QStringLiteral("PAROLA"), parola.isEmpty() ? QString() : ParolaOzetiOlustur(parola)}});
    // The group goes in while the group table has no rows at all, and the membership is looked at
    // only in that case.
    if (TabloBosMu(QStringLiteral("YON_KULLANICI_GRUPLARI"), QStringLiteral("ID"), QString(), -1)) {
        // TAKVIM is a character or a number depending on the schema's boolean type, so "not a
        // calendar group" is written as "F" or 0. Without a schema component the number is used.
        const bool karakter = VarsayilanVeriTasarimi && VarsayilanVeriTasarimi->BooleanTipi == btString;
        satirEkle(QStringLiteral("YON_KULLANICI_GRUPLARI"),
                  {{QStringLiteral("GRUP_ADI"), kYoneticiGrubu},
                   {QStringLiteral("ACIKLAMA"), QStringLiteral("Yöneticiler Grubu")},
                   {QStringLiteral("TAKVIM"), karakter ? QVariant(QStringLiteral("F")) : QVariant(0)}});
        if (TabloBosMu(QStringLiteral("YON_KULLANICI_DETAYLARI"), QStringLiteral("ID"), QString(), -1))
            satirEkle(QStringLiteral("YON_KULLANICI_DETAYLARI"),
                      {{QStringLiteral("KULLANICI_GRUP_ADI"), kYoneticiGrubu},
                       {QStringLiteral("KULLANICI_KODU"), kYoneticiKodu}});
    }
}

} // namespace

void KullaniciGruplariSorgusu(TKullaniciBilgisi &kullanici)
{
    QStringList &gruplar = kullanici.UyeOlduguKullaniciGruplari();
    QStringList &takvimler = kullanici.UyeOlduguTakvimGruplari();
    // Emptied before the query runs, so a failing query leaves empty lists and not the groups of
    // the previous user.
    gruplar.clear();
    takvimler.clear();
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT DISTINCT G.GRUP_ADI, G.TAKVIM"));
    r.Ekle(QStringLiteral("FROM YON_KULLANICI_DETAYLARI D"));
    // The LEFT JOIN also returns memberships whose group row does not exist, with a null name; the
    // loop below skips those.
    r.Ekle(QStringLiteral("LEFT JOIN YON_KULLANICI_GRUPLARI G ON G.GRUP_ADI = D.KULLANICI_GRUP_ADI"));
    r.Ekle(QStringLiteral("WHERE UPPER(D.KULLANICI_KODU) = :KULKOD"));
    r.ParamByName(QStringLiteral("KULKOD")).SetValue(TurkceBuyukHarfeCevir(kullanici.KullaniciKodu));
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString ad = DegerdenMetin(q->Value(0));
        if (ad.isEmpty())
            continue;
        gruplar << ad;
        if (MantiksalDegerOku(q->Value(1)))
            takvimler << ad;
    }
}

bool YoneticiKullanicisiEkle(TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan,
                             const QString &kullaniciKodu, bool varsayilanlariOlustur_, const QString &yoneticiParolasi)
{
    // Has to come before the read, so that the first login to an empty database already finds the
    // administrator's row.
    if (varsayilanlariOlustur_)
        varsayilanlariOlustur(yoneticiParolasi);

    // Declared before r, which receives its address, so that it is destroyed after r.
    TVeriKumesi ds;
    TSorguCalistir r(QStringLiteral("YON_KULLANICILAR"), dtHariciDataSet, &ds);
    r.Select(QStringLiteral("YON_KULLANICILAR"));
    r.KriterEkle(QStringLiteral("KULLANICI_KODU=:PKULLANICINO"), sopAND);
    r.ParamByName(QStringLiteral("PKULLANICINO")).SetValue(kullaniciKodu);
    r.Open();
    if (ds.IsEmpty()) {
        kullanici.Parola.clear();
        kullanici.KullaniciKodu.clear();
        kullanici.KullaniciID = -1;
        kullanici.AdiSoyadi = QStringLiteral("Kullanıcı");
        // nothing of the previous user may stay behind
        kullanici.SetResim(QImage());
        kullanici.UyeOlduguKullaniciGruplari().clear();
        kullanici.UyeOlduguTakvimGruplari().clear();
        sonCalisilan = TSonCalisilanBilgisi();
        return false;
    }
    kullanici.KullaniciID = DegeriTamsayiyaCevir(ds.FieldByName(QStringLiteral("ID")));
    kullanici.KullaniciKodu = DegerdenMetin(ds.FieldByName(QStringLiteral("KULLANICI_KODU")));
    kullanici.AdiSoyadi = DegerdenMetin(ds.FieldByName(QStringLiteral("ADI_SOYADI")));
    kullanici.YetkiGrupKodu = DegerdenMetin(ds.FieldByName(QStringLiteral("YEKI_GRUBU")));
    sonCalisilan.SonCalisilanYil = quint16(DegeriTamsayiyaCevir(ds.FieldByName(QStringLiteral("SON_CALISMA_YILI"))));
    sonCalisilan.SonCalisilanAy = quint16(DegeriTamsayiyaCevir(ds.FieldByName(QStringLiteral("SON_CALISILAN_AY"))));
    sonCalisilan.SonCalisilanFirmaKodu = DegerdenMetin(ds.FieldByName(QStringLiteral("SON_CALISILAN_FIRMA_KODU")));
    const QVariant personel = ds.FieldByName(QStringLiteral("SON_CALISILAN_PERSONELID"));
    // A null employee becomes -1, the value TSonCalisilanBilgisi starts with, and so stays
    // distinct from an ID of 0.
    sonCalisilan.SonCalisilanPersonelID = personel.isNull() ? -1 : DegeriTamsayiyaCevir(personel);
    sonCalisilan.SonCalisilanYazarKasaKodu = DegerdenMetin(ds.FieldByName(QStringLiteral("SON_CALISILAN_YKASA_KODU")));
    sonCalisilan.SonCalisilanEkranAdi = DegerdenMetin(ds.FieldByName(QStringLiteral("SON_CALISILAN_EKRAN")));
    // A fresh local image replaces the old one whatever the load yields, so the previous user's
    // photograph does not remain.
    QImage resim;
    AlandanResimYukle(ds, QStringLiteral("FOTOGRAF"), resim);
    kullanici.SetResim(resim);
    kullanici.Parola = DegerdenMetin(ds.FieldByName(QStringLiteral("PAROLA")));
    r.Close();
    ds.Close();
    // Must follow the assignment of KullaniciKodu above, because the memberships are selected by
    // it.
    KullaniciGruplariSorgusu(kullanici);
    return true;
}

bool YoneticiKullaniciMi(const TKullaniciBilgisi &kullanici)
{
    const QString kod = TurkceKucukHarfeCevir(kullanici.KullaniciKodu.trimmed());
    // Without a user code nobody is logged in; leaving here keeps a group list still in the record
    // from granting the right.
    if (kod.isEmpty())
        return false;
    if (kod == TurkceKucukHarfeCevir(QStringLiteral("yönetici")))
        return true;
    const QString grup = TurkceKucukHarfeCevir(QStringLiteral("Yöneticiler"));
    for (const QString &g : kullanici.UyeOlduguKullaniciGruplari())
        if (TurkceKucukHarfeCevir(g.trimmed()) == grup)
            return true;
    return false;
}

#include "ledger/BankaAktarimiMotoru.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/KayitNoktasi.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/aktarim/TabloAktarim.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/Entegrasyon.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QSet>

namespace {

// The template's columns by the order of the bank kind's fields.
enum TBankaSutunu { bsTarih, bsAciklama, bsGiren, bsCikan, bsTutar, bsSayi };

const char *const kBasliklar[bsSayi] = {"Tarih", "Açıklama", "Giren Tutar", "Çıkan Tutar", "Tutar (+ Giren / - Çıkan)"};

QString baslik(int s)
{
    return QString::fromUtf8(kBasliklar[s]);
}

struct TSutunlar
{
    int No[bsSayi] = {};
};

bool sutunlariCoz(const TSablonKaydi &sablon, TSutunlar &sutunlar, QStringList &hatalar)
{
    if (sablon.ISLEM_TURU != kBankaEkstresiIslemTuru) {
        hatalar << QStringLiteral("Seçilen şablon bir banka ekstresi şablonu değil.");
        return false;
    }
    const qsizetype once = hatalar.size();
    for (int s = 0; s < bsSayi; ++s) {
        const QString kaynak = sablon.SutunDegerleri[size_t(s)].trimmed();
        sutunlar.No[s] = kaynak.isEmpty() ? 0 : SutunHarfiniIndekseCevir(kaynak);
        if (!kaynak.isEmpty() && sutunlar.No[s] <= 0)
            hatalar << QStringLiteral("Şablonda %1 alanının sütunu (\"%2\") geçersiz.").arg(baslik(s), kaynak);
    }
    for (int s : {bsTarih, bsAciklama})
        if (sablon.SutunDegerleri[size_t(s)].trimmed().isEmpty())
            hatalar << QStringLiteral("Şablonda %1 alanının sütunu belirtilmemiş.").arg(baslik(s));
    const bool ikiSutun = sutunlar.No[bsGiren] > 0 || sutunlar.No[bsCikan] > 0;
    if (ikiSutun == (sutunlar.No[bsTutar] > 0))
        hatalar << QStringLiteral("Şablonda tutar ya giren ve çıkan sütunlarıyla ya da tek bir tutar sütunuyla "
                                  "belirtilmelidir.");
    return hatalar.size() == once;
}

// Codes of the firm's chart of the year among those asked.
QSet<QString> plandakiHesaplar(const QString &firmaKodu, int yil)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_HESAP_PLANI"), dtQuery);
    r.Ekle(
        QStringLiteral("SELECT TRIM(HESAP_KODU) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    r.Execute();
    QSet<QString> sonuc;
    TSorgu *q = r.Query();
    if (q->Open())
        for (; !q->Eof(); q->Next())
            sonuc.insert(q->Value(0).toString());
    return sonuc;
}

// An account of the chart that has sub-accounts takes no postings.
bool altHesabiVar(const QSet<QString> &plan, const QString &kod)
{
    for (const QString &k : plan)
        if (k.size() > kod.size() && HesapAilesinde(k, kod))
            return true;
    return false;
}

QString yer(int satir, int sutun)
{
    return sutun > 0 ? QStringLiteral("%1. satır, %2 sütunu: ").arg(satir).arg(SutunAdi(sutun))
                     : QStringLiteral("%1. satır: ").arg(satir);
}

bool bosMu(const QVariant &h)
{
    return !h.isValid() || (h.typeId() == QMetaType::QString && h.toString().trimmed().isEmpty());
}

} // namespace

QList<TBankaSablonu> BankaSablonlariniOku()
{
    QList<TBankaSablonu> sablonlar;
    TSorguCalistir r(QStringLiteral("GNL_AKTARIM_SABLONLARI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT ID, KODU, SABLON_ADI FROM GNL_AKTARIM_SABLONLARI WHERE ISLEM_TURU=:ISLEM_TURU "
                          "ORDER BY KODU, ID"));
    r.ParamByName(QStringLiteral("ISLEM_TURU")).SetValue(kBankaEkstresiIslemTuru);
    r.Execute();
    TSorgu *q = r.Query();
    if (q->Open())
        for (; !q->Eof(); q->Next())
            sablonlar.append({q->Value(0).toInt(), q->Value(1).toString().trimmed(), q->Value(2).toString().trimmed()});
    return sablonlar;
}

QList<TBankaKurali> BankaKurallariniOku(const QString &firmaKodu, int yil)
{
    TSorguCalistir r(QStringLiteral("GNL_AKTARIM_TANIMLARI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT ID, ARANAN_ACIKLAMA, HARIC_TUTULAN, GERCEK_ACIKLAMA, HESAP_KODU FROM "
                          "GNL_AKTARIM_TANIMLARI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    r.Execute();
    QList<TBankaKurali> sonuc;
    TSorgu *q = r.Query();
    if (q->Open())
        for (; !q->Eof(); q->Next()) {
            TBankaKurali k;
            k.ID = q->Value(0).toInt();
            k.Aranan = q->Value(1).toString().trimmed();
            k.Haric = q->Value(2).toString().trimmed();
            k.Aciklama = q->Value(3).toString().trimmed();
            k.HesapKodu = q->Value(4).toString().trimmed();
            if (!k.Aranan.isEmpty())
                sonuc << k;
        }
    return sonuc;
}

bool BankaKurallariniKaydet(const QString &firmaKodu, int yil, const QList<TBankaKurali> &kurallar,
                            QStringList &hatalar)
{
    const qsizetype once = hatalar.size();
    const QSet<QString> plan = plandakiHesaplar(firmaKodu, yil);
    for (int i = 0; i < kurallar.size(); ++i) {
        const TBankaKurali &k = kurallar.at(i);
        const QString yer = QStringLiteral("%1. tanım: ").arg(i + 1);
        if (k.Aranan.trimmed().isEmpty())
            hatalar << yer + QStringLiteral("Aranan açıklamayı yazın.");
        for (const auto &[metin, baslik] :
             {std::pair{&k.Aranan, "Aranan açıklama"}, std::pair{&k.Haric, "Hariç tutulan"},
              std::pair{&k.Aciklama, "Gerçek açıklama"}})
            if (metin->trimmed().size() > 70)
                hatalar << yer + QStringLiteral("%1 en çok 70 karakter olabilir.").arg(QString::fromUtf8(baslik));
        const QString hesap = k.HesapKodu.trimmed();
        if (hesap.isEmpty())
            hatalar << yer + QStringLiteral("Hesap kodunu yazın.");
        else if (!plan.contains(hesap))
            hatalar << yer + QStringLiteral("%1 hesabı hesap planında yok.").arg(hesap);
        else if (altHesabiVar(plan, hesap))
            hatalar << yer + QStringLiteral("%1 hesabının alt hesapları var; alt hesabı olan hesaba kayıt "
                                            "yapılamaz.")
                                 .arg(hesap);
    }
    if (hatalar.size() != once)
        return false;
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt) {
        hatalar << QStringLiteral("Veritabanı bağlantısı yok.");
        return false;
    }
    TTransaction *tr = vt->DefaultUpdateTransaction();
    try {
        TvxKayitNoktasi nokta(tr);
        {
            TSorgu s(vt, tr);
            s.SetSQL(QStringLiteral("DELETE FROM GNL_AKTARIM_TANIMLARI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
            s.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
            s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
            s.ExecQuery();
        }
        for (const TBankaKurali &k : kurallar) {
            TSorgu s(vt, tr);
            s.SetSQL(QStringLiteral("INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, ARANAN_ACIKLAMA, "
                                    "HARIC_TUTULAN, GERCEK_ACIKLAMA, HESAP_KODU) VALUES (:YIL, :FIRMA_KODU, "
                                    ":ARANAN, :HARIC, :GERCEK, :HESAP)"));
            s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
            s.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
            s.ParamByName(QStringLiteral("ARANAN")).SetValue(k.Aranan.trimmed());
            s.ParamByName(QStringLiteral("HARIC")).SetValue(k.Haric.trimmed());
            s.ParamByName(QStringLiteral("GERCEK")).SetValue(k.Aciklama.trimmed());
            s.ParamByName(QStringLiteral("HESAP")).SetValue(k.HesapKodu.trimmed());
            s.ExecQuery();
        }
        nokta.Bitir();
        tr->CommitRetaining();
    } catch (const std::exception &ex) {
        hatalar << QStringLiteral("Aktarım tanımları kaydedilemedi : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
    return true;
}

const TBankaKurali *BankaKuraliBul(const QList<TBankaKurali> &kurallar, const QString &metin)
{
    const QString m = TurkceBuyukHarfeCevir(metin);
    const TBankaKurali *bulunan = nullptr;
    for (const TBankaKurali &k : kurallar) {
        if (!m.contains(TurkceBuyukHarfeCevir(k.Aranan)))
            continue;
        if (!k.Haric.isEmpty() && m.contains(TurkceBuyukHarfeCevir(k.Haric)))
            continue;
        if (!bulunan || k.Aranan.size() > bulunan->Aranan.size())
            bulunan = &k;
    }
    return bulunan;
}

QString TBankaAktarimSonucu::Mesaj() const
{
    if (!Basarili)
        return Hatalar.join(u'\n');
    QString m = QStringLiteral("%1 satır %2 numaralı fişe aktarıldı.")
                    .arg(Hareketler.size())
                    .arg(FisNo.Ham() / Currency::Olcek);
    if (!Atlananlar.isEmpty()) {
        QStringList no;
        for (const int s : Atlananlar)
            no << QString::number(s);
        m += QStringLiteral("\nDaha önce aktarılmış satırlar aktarılmadı: %1.").arg(no.join(QStringLiteral(", ")));
    }
    return m;
}

QString BankaHareketiMetni(const TBankaHareketi &h)
{
    const bool giren = h.Giren != Currency();
    return QStringLiteral("%1. satır (%2, %3 %4, %5)")
        .arg(h.Satir)
        .arg(TarihiKisaMetneCevir(h.Tarih), ParaMetni(giren ? h.Giren : h.Cikan, h.Tarih.year()),
             giren ? QStringLiteral("giren") : QStringLiteral("çıkan"), h.Aciklama);
}

namespace {

// Marks the rows whose line the bank account already holds (same document date, amount and text): each stored line
// answers for one row, so a statement with two equal rows imported once flags both only on a second import.
void oncedenAktarilanlariIsaretle(QList<TBankaHareketi> &hareketler, const QString &firmaKodu, int yil,
                                  const QString &banka)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT BELGE_TARIHI, BORC, ALACAK, ACIKLAMA FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU "
                          "AND YIL=:YIL AND HESAP_KODU=:HESAP_KODU"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu.trimmed());
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    r.ParamByName(QStringLiteral("HESAP_KODU")).SetValue(banka);
    r.Execute();
    const auto anahtar = [](const QDate &t, const Currency &b, const Currency &a, const QString &m) {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(t.toString(Qt::ISODate), QString::number(b.Ham()), QString::number(a.Ham()), m.trimmed());
    };
    QHash<QString, int> kayitli;
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        ++kayitli[anahtar(q->Value(0).toDate(), DegeriParayaCevir(q->Value(1)), DegeriParayaCevir(q->Value(2)),
                          q->Value(3).toString())];
    for (TBankaHareketi &h : hareketler) {
        // the line keeps the text as the voucher cut it
        auto i = kayitli.find(anahtar(h.Tarih, h.Giren, h.Cikan, h.Aciklama.left(62)));
        if (i != kayitli.end() && *i > 0) {
            --*i;
            h.OncedenAktarilmis = true;
        }
    }
}

} // namespace

TBankaAktarimSonucu BankaEkstresiniOku(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu,
                                       int yil, const QString &bankaHesabi)
{
    TBankaAktarimSonucu sonuc;
    TSutunlar sutunlar;
    if (firmaKodu.trimmed().isEmpty() || yil < 1900) {
        sonuc.Hatalar << QStringLiteral("Aktarım için önce bir firma seçin.");
        return sonuc;
    }
    if (!sutunlariCoz(sablon, sutunlar, sonuc.Hatalar))
        return sonuc;
    const QString banka = bankaHesabi.trimmed();
    if (banka.isEmpty()) {
        sonuc.Hatalar << QStringLiteral("Banka hesabını yazın.");
        return sonuc;
    }
    TTabloVerisi veri;
    QString hata;
    if (!TabloDosyasiOku(yol, veri, hata)) {
        sonuc.Hatalar << hata;
        return sonuc;
    }
    const QSet<QString> plan = plandakiHesaplar(firmaKodu, yil);
    if (!plan.contains(banka)) {
        sonuc.Hatalar << QStringLiteral("%1 banka hesabı hesap planında yok.").arg(banka);
        return sonuc;
    }
    if (altHesabiVar(plan, banka)) {
        sonuc.Hatalar
            << QStringLiteral("%1 banka hesabının alt hesapları var; bankanın alt hesabını yazın.").arg(banka);
        return sonuc;
    }
    const QList<TBankaKurali> kurallar = BankaKurallariniOku(firmaKodu, yil);
    const QChar ondalik = sablon.ONDALIK_AYRAC.isNull() ? QChar(u',') : sablon.ONDALIK_AYRAC;
    const int ilk = qMax(1, sablon.BASLANGIC_SATIR_NO);
    const QDate kilit = DonemKilitTarihi(firmaKodu, yil);
    for (auto it = veri.cbegin(); it != veri.cend(); ++it) {
        const int satir = it.key() + 1;
        if (satir < ilk)
            continue;
        const auto hucre = [&](int s) {
            const int no = sutunlar.No[s];
            return no > 0 && no <= it.value().size() ? it.value().at(no - 1) : QVariant();
        };
        bool dolu = false;
        for (int s = 0; s < bsSayi; ++s)
            dolu = dolu || (sutunlar.No[s] > 0 && !bosMu(hucre(s)));
        if (!dolu)
            continue;
        const qsizetype once = sonuc.Hatalar.size();
        TBankaHareketi h;
        h.Satir = satir;
        QString neden;
        if (!AktarimTarihiOku(hucre(bsTarih), baslik(bsTarih), h.Tarih, neden))
            sonuc.Hatalar << yer(satir, sutunlar.No[bsTarih]) + neden;
        else if (h.Tarih.year() != yil)
            sonuc.Hatalar << yer(satir, sutunlar.No[bsTarih]) +
                                 QStringLiteral("Tarih çalışma yılı (%1) içinde olmalı.").arg(yil);
        // the posting service checks the voucher's date, which is the last row's
        else if (kilit.isValid() && h.Tarih <= kilit)
            sonuc.Hatalar << yer(satir, sutunlar.No[bsTarih]) +
                                 QStringLiteral("Dönem %1 tarihine kadar kilitli; bu tarihe kayıt yapılamaz.")
                                     .arg(TarihiKisaMetneCevir(kilit));
        const QVariant metin = hucre(bsAciklama);
        h.Aciklama = bosMu(metin) ? QString() : metin.toString().simplified();
        if (h.Aciklama.isEmpty())
            sonuc.Hatalar << yer(satir, sutunlar.No[bsAciklama]) + QStringLiteral("Açıklama boş olamaz.");
        bool tutarOkundu = true;
        if (sutunlar.No[bsTutar] > 0) {
            Currency t;
            if (!AktarimTutariOku(hucre(bsTutar), baslik(bsTutar), ondalik, t, neden)) {
                sonuc.Hatalar << yer(satir, sutunlar.No[bsTutar]) + neden;
                tutarOkundu = false;
            } else if (t < Currency()) {
                h.Cikan = -t;
            } else {
                h.Giren = t;
            }
        } else {
            for (int s : {bsGiren, bsCikan}) {
                if (sutunlar.No[s] <= 0)
                    continue;
                Currency t;
                if (!AktarimTutariOku(hucre(s), baslik(s), ondalik, t, neden)) {
                    sonuc.Hatalar << yer(satir, sutunlar.No[s]) + neden;
                    tutarOkundu = false;
                } else if (t < Currency()) {
                    sonuc.Hatalar << yer(satir, sutunlar.No[s]) + QStringLiteral("%1 eksi olamaz.").arg(baslik(s));
                    tutarOkundu = false;
                } else {
                    (s == bsGiren ? h.Giren : h.Cikan) = t;
                }
            }
            if (tutarOkundu && h.Giren != Currency() && h.Cikan != Currency()) {
                sonuc.Hatalar << yer(satir, 0) + QStringLiteral("Bir satırda hem giren hem çıkan tutar olamaz.");
                tutarOkundu = false;
            }
        }
        if (tutarOkundu && h.Giren == Currency() && h.Cikan == Currency())
            sonuc.Hatalar << yer(satir, 0) + QStringLiteral("Tutar boş ya da sıfır olamaz.");
        if (!h.Aciklama.isEmpty()) {
            const TBankaKurali *k = BankaKuraliBul(kurallar, h.Aciklama);
            if (!k) {
                sonuc.Hatalar << yer(satir, 0) +
                                     QStringLiteral("\"%1\" açıklamasına uyan bir aktarım tanımı yok.").arg(h.Aciklama);
            } else if (!plan.contains(k->HesapKodu)) {
                sonuc.Hatalar << yer(satir, 0) + QStringLiteral("%1 hesabı hesap planında yok.").arg(k->HesapKodu);
            } else if (altHesabiVar(plan, k->HesapKodu)) {
                sonuc.Hatalar << yer(satir, 0) +
                                     QStringLiteral("%1 hesabının alt hesapları var; alt hesabı olan hesaba kayıt "
                                                    "yapılamaz.")
                                         .arg(k->HesapKodu);
            } else {
                h.KarsiHesap = k->HesapKodu;
                if (!k->Aciklama.isEmpty())
                    h.Aciklama = k->Aciklama;
            }
        }
        if (sonuc.Hatalar.size() == once)
            sonuc.Hareketler << h;
    }
    if (sonuc.Hatalar.isEmpty() && sonuc.Hareketler.isEmpty())
        sonuc.Hatalar << QStringLiteral("Dosyada aktarılacak satır yok.");
    sonuc.Basarili = sonuc.Hatalar.isEmpty();
    if (!sonuc.Basarili)
        sonuc.Hareketler.clear();
    else
        oncedenAktarilanlariIsaretle(sonuc.Hareketler, firmaKodu, yil, banka);
    return sonuc;
}

TBankaAktarimSonucu BankaEkstresiniAktar(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu,
                                         int yil, const QString &bankaHesabi, const QString &yedekDosyasi,
                                         const QSet<int> &yineAktarilacaklar)
{
    TBankaAktarimSonucu sonuc = BankaEkstresiniOku(sablon, yol, firmaKodu, yil, bankaHesabi);
    if (!sonuc.Basarili)
        return sonuc;
    sonuc.Basarili = false;
    QList<TBankaHareketi> aktarilacak;
    for (const TBankaHareketi &h : std::as_const(sonuc.Hareketler))
        if (h.OncedenAktarilmis && !yineAktarilacaklar.contains(h.Satir))
            sonuc.Atlananlar << h.Satir;
        else
            aktarilacak << h;
    sonuc.Hareketler = aktarilacak;
    if (sonuc.Hareketler.isEmpty()) {
        sonuc.Hatalar << QStringLiteral("Ekstrenin bütün satırları bu banka hesabına daha önce aktarılmış; aktarılacak "
                                        "satır yok.");
        return sonuc;
    }
    try {
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firmaKodu, yil));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        // every line comes whole from its row; an integration number drawn for a save that then fails would be
        // lost
        e.Kaynak = ekFisEkrani;
        e.HataUyarisi = false;
        e.FisAciklamasi = QStringLiteral("BANKA EKSTRESİ AKTARIMI");
        QDate son;
        const QString banka = bankaHesabi.trimmed();
        for (const TBankaHareketi &h : std::as_const(sonuc.Hareketler)) {
            e.FisMaddeleri.SatirEkle(banka, QString(), h.Tarih, QString(), QString(), h.Aciklama, h.Giren, h.Cikan);
            e.FisMaddeleri.SatirEkle(h.KarsiHesap, QString(), h.Tarih, QString(), QString(), h.Aciklama, h.Cikan,
                                     h.Giren);
            son = qMax(son, h.Tarih);
        }
        e.FisTarihi = son;
        // the voucher's own checks (period lock, detail accounts, the user's limit) before the copy is taken
        if (!e.Denetle()) {
            sonuc.Hatalar = e.Hatalar();
            return sonuc;
        }
        sonuc.YedekDosyasi =
            !yedekDosyasi.isEmpty()
                ? yedekDosyasi
                : QDir(FirmaYedekKlasoru())
                      .filePath(QStringLiteral("%1_%2_BANKA_%3.FYD")
                                    .arg(firmaKodu.trimmed())
                                    .arg(yil)
                                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
        const TFirmaYedekSonucu yedek = FirmaYiliniYedekle(firmaKodu, yil, sonuc.YedekDosyasi);
        if (!yedek) {
            sonuc.Hatalar
                << QStringLiteral("Firma yılının yedeği alınamadığı için aktarım yapılmadı: %1").arg(yedek.Hata);
            return sonuc;
        }
        if (!e.Kaydet()) {
            sonuc.Hatalar = e.Hatalar();
            return sonuc;
        }
        sonuc.FisNo = e.FisNo();
        sonuc.Basarili = true;
    } catch (const std::exception &ex) {
        sonuc.Hatalar << QStringLiteral("Banka ekstresi aktarılamadı : %1").arg(QString::fromUtf8(ex.what()));
    }
    return sonuc;
}

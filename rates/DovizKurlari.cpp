#include "rates/DovizKurlari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/FbHata.h"
#include "database/Kriterler.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"
#include "rates/Doviz_MerkezBankasi.h"
#include "rates/Servisler.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDoviz)

namespace {

const QString kTablo = QStringLiteral("KURLAR");

// Opens KURLAR for a date and currency; a database error is raised, never read as "no row".
void kurTablosunuAc(VOZTablo &t, const QDate &tarih, const QString &kod, const QString &cinsParametresi)
{
    t.HataMesajiVerme = true;
    const QList<TTabloKriteri> kriterler = {
        Kriter(QStringLiteral("TARIH"), tarih, kkEsit, sopAND, QStringLiteral("pTarih")),
        Kriter(QStringLiteral("DOVIZ_CINSI"), kod, kkEsit, sopAND, cinsParametresi),
    };
    if (!t.Open(kTablo, {}, kriterler))
        throw TVeritabaniHatasi(t.HataMesaji);
}

// The rate of the first stored row, and the number of rows; 0 without a row.
int kayitliKurOku(const QString &kod, TKurCinsleri cins, const QDate &tarih, double &kur)
{
    VOZTablo t;
    t.TekYonlu = true; // past the first row the rows are only counted
    kurTablosunuAc(t, tarih, kod, QStringLiteral("pincirCinsi"));
    kur = t.IsEmpty() ? 0.0 : t.FieldByName2(KurKolonu(cins)).AsCurrency().Ondalik();
    while (!t.Eof())
        t.Next();
    const int sayi = t.OkunanKayitSayisi();
    t.Close();
    return sayi;
}

// The bulletin date from its month-first text ("03/01/2024").
QDate yayimTarihi(const QString &sorguTarihi)
{
    qint64 yil = 0, ay = 0, gun = 0;
    const QDate tarih = KatiTamsayiOku(sorguTarihi.mid(6, 4), yil) && KatiTamsayiOku(sorguTarihi.mid(0, 2), ay) &&
                                KatiTamsayiOku(sorguTarihi.mid(3, 2), gun)
                            ? QDate(int(yil), int(ay), int(gun))
                            : QDate();
    if (!tarih.isValid())
        throw TarihDonusumHatasi(
            QStringLiteral("'%1' geçerli bir bülten tarihi değil.").arg(sorguTarihi).toStdString());
    return tarih;
}

void satiriDoldur(VOZTablo &t, const TMerkezBankasiDovizBilgisi &d, const QDate &tarih, const QDate &yayim)
{
    t.FieldByName2(QStringLiteral("DOVIZ_CINSI")).SetAsString(d.Kod);
    t.FieldByName2(QStringLiteral("TARIH")).SetAsDateTime(QDateTime(tarih, QTime(0, 0)));
    t.FieldByName2(QStringLiteral("YAYIM_TARIHI")).SetAsDateTime(QDateTime(yayim, QTime(0, 0)));
    t.FieldByName2(QStringLiteral("YIL")).SetAsInteger(tarih.year());
    // Bulletin names run longer than the column ("SUUDİ ARABİSTAN RİYALİ"): cut, or the whole row would be lost.
    t.FieldByName2(QStringLiteral("DOVIZ_CINSI_ACIKLAMA")).SetAsString(d.DovizAdi.left(kDovizAciklamaUzunlugu));
    t.FieldByName2(QStringLiteral("TCMB_DOVIZ_ALIS")).SetAsCurrency(d.Alis);
    t.FieldByName2(QStringLiteral("TCMB_DOVIZ_SATIS")).SetAsCurrency(d.Satis);
    t.FieldByName2(QStringLiteral("TCMB_EFEKTIF_ALIS")).SetAsCurrency(d.EfektifAlis);
    t.FieldByName2(QStringLiteral("TCMB_EFEKTIF_SATIS")).SetAsCurrency(d.EfektifSatis);
}

QString indirmeHatasi(TMerkezBankasiSorguSonucu sonuc, const QString &ayrinti)
{
    QString metin;
    switch (sonuc) {
    case dssInternetYok:
        metin = QStringLiteral("Merkez Bankası kurları alınamadı: internet bağlantısı yok ya da sunucu yanıt vermedi.");
        break;
    case dssSayfaBulunamadi:
        metin = QStringLiteral("Merkez Bankası kur dosyası bulunamadı.");
        break;
    default:
        metin = QStringLiteral("Merkez Bankası kurları alınamadı.");
        break;
    }
    return ayrinti.isEmpty() ? metin : metin + u' ' + ayrinti;
}

} // namespace

QString KurKolonu(TKurCinsleri KurCinsi)
{
    static const char *const kolonlar[] = {
        "TCMB_DOVIZ_ALIS", "TCMB_DOVIZ_SATIS", "TCMB_EFEKTIF_ALIS", "TCMB_EFEKTIF_SATIS", "OZEL1_ALIS",
        "OZEL1_SATIS",     "OZEL2_ALIS",       "OZEL2_SATIS",       "OZEL3_ALIS",         "OZEL3_SATIS"};
    return QString::fromLatin1(kolonlar[qBound(0, int(KurCinsi), 9)]);
}

QString KurCinsiAdi(TKurCinsleri KurCinsi)
{
    static const QString adlar[] = {QStringLiteral("TCMB Döviz Alış"),   QStringLiteral("TCMB Döviz Satış"),
                                    QStringLiteral("TCMB Efektif Alış"), QStringLiteral("TCMB Efektif Satış"),
                                    QStringLiteral("Özel 1 Alış"),       QStringLiteral("Özel 1 Satış"),
                                    QStringLiteral("Özel 2 Alış"),       QStringLiteral("Özel 2 Satış"),
                                    QStringLiteral("Özel 3 Alış"),       QStringLiteral("Özel 3 Satış")};
    return adlar[qBound(0, int(KurCinsi), 9)];
}

bool MerkezBankasiKurlariniKaydet(const QDateTime &Tarih, QString *Hata, const std::function<bool()> &IptalKontrolu,
                                  TMerkezBankasiSorguSonucu *Sonuc)
{
    auto hata = [Hata](const QString &metin) {
        if (Hata)
            *Hata = metin;
        return false;
    };
    if (Hata)
        Hata->clear();
    if (Sonuc)
        *Sonuc = dssDigerHata;
    const QDate tarih = Tarih.date();
    if (TarihBosMu(tarih))
        return hata(QStringLiteral("Kur tarihi boş."));
    // Today's date taken at midnight: a moment later today counts as later too.
    if (Tarih > QDateTime(QDate::currentDate(), QTime(0, 0)))
        return hata(QStringLiteral("İleri tarihli kurlar indirilemez."));

    TMerkezBankasiDovizKurlari indirici;
    indirici.IptalKontrolu = IptalKontrolu;
    const TMerkezBankasiSorguSonucu sonuc = indirici.Al(tarih, 20);
    if (Sonuc)
        *Sonuc = sonuc;
    if (sonuc != dssBasarili)
        return hata(indirmeHatasi(sonuc, indirici.HataMetni()));
    const int sayi = indirici.DovizSayisi();
    if (sayi == 0)
        return hata(QStringLiteral("Merkez Bankası kur dosyasında döviz bilgisi yok."));

    const QDate yayim = yayimTarihi(indirici.Doviz(0).SorguTarihi);
    for (int i = 0; i < sayi; ++i) {
        const TMerkezBankasiDovizBilgisi d = indirici.Doviz(i);
        VOZTablo t;
        kurTablosunuAc(t, tarih, d.Kod, QStringLiteral("pCinsi"));
        t.First();
        if (t.IsEmpty()) {
            try {
                t.Append();
                satiriDoldur(t, d, tarih, yayim);
                t.Post();
                t.CommitRetaining();
            } catch (const std::exception &e) {
                // One currency that cannot be stored does not cost the others theirs.
                qCWarning(lcDoviz).noquote()
                    << d.Kod << tarih.toString(Qt::ISODate) << "kuru kaydedilemedi:" << e.what();
                if (t.State() != dsBrowse)
                    t.Cancel();
            }
        } else {
            const Currency toplam = t.FieldByName2(QStringLiteral("TCMB_DOVIZ_ALIS")).AsCurrency() +
                                    t.FieldByName2(QStringLiteral("TCMB_DOVIZ_SATIS")).AsCurrency() +
                                    t.FieldByName2(QStringLiteral("TCMB_EFEKTIF_ALIS")).AsCurrency() +
                                    t.FieldByName2(QStringLiteral("TCMB_EFEKTIF_SATIS")).AsCurrency();
            // Rates already stored, or corrected by the user, win over the download.
            if (toplam == Currency()) {
                t.Edit();
                satiriDoldur(t, d, tarih, yayim);
                t.Post();
                t.CommitRetaining();
            }
        }
        t.Close();
    }
    return true;
}

double DovizKuruBul(const QString &DovizCinsi, TKurCinsleri KurCinsi, const QDateTime &Tarih, QString *Eksik)
{
    if (Eksik)
        Eksik->clear();
    const QDate tarih = Tarih.date();
    if (DovizCinsi.isEmpty() || DovizCinsi == u"TL" || TarihBosMu(tarih))
        return 1.0;

    double kur = 0.0;
    QString indirmeNedeni;
    if (kayitliKurOku(DovizCinsi, KurCinsi, tarih, kur) == 0 && MerkezBankasiKurlariniKaydet(Tarih, &indirmeNedeni))
        kayitliKurOku(DovizCinsi, KurCinsi, tarih, kur);
    if (kur != 0.0)
        return kur;

    QString mesaj = QStringLiteral("%1 dövizinin %2 tarihli %3 kuru bulunamadı.")
                        .arg(DovizCinsi, TarihiKisaMetneCevir(tarih), KurCinsiAdi(KurCinsi));
    if (!indirmeNedeni.isEmpty())
        mesaj += u' ' + indirmeNedeni;
    if (Eksik)
        *Eksik = mesaj;
    if (const auto &olay = DovizServisleri().DovizKuruEksikOlayi)
        olay(mesaj);
    return 0.0;
}

/*
 * Turns a worksheet's gathered boxes and lines into a laid-out report. Lines are kept in the order
 * they are added, and that order becomes the row order of the data set. The field list and the
 * code that builds a row follow the same column order, so they must change together. Preparing a
 * print loads the design first, then binds variables and rows, and only then lays the report out.
 */
#include "beyanlar/calisma/CalismaBaskisi.h"

#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;


void TCalismaBaskisi::Tablo(const QString &baslik, const QStringList &sutunlar)
{
    TCalismaSatiri s;
    s.Aciklama = baslik;
    s.Degerler = sutunlar;
    s.Baslik = true;
    Satirlar.append(s);
}

void TCalismaBaskisi::Satir(const QString &no, const QString &aciklama, const QStringList &degerler)
{
    TCalismaSatiri s;
    s.No = no;
    s.Aciklama = aciklama;
    s.Degerler = degerler;
    Satirlar.append(s);
}

void TCalismaBaskisi::NumaraliSatir(const QString &baslik, const QStringList &degerler)
{
    const auto [no, aciklama] = SatirNumarasiniAyir(baslik);
    Satir(no, aciklama, degerler);
}

QPair<QString, QString> SatirNumarasiniAyir(const QString &baslik)
{
    // One to three digits and then white space must open the caption: "123 A" splits into "123"
    // and "A", while "1234 A" fails at the fourth digit and "17" alone fails for want of a space.
    // The dot also takes line breaks, so a caption of several lines still splits.
    static const QRegularExpression numara(u"^\\s*(\\d{1,3})\\s+(.*)$"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = numara.match(baslik);
    if (!m.hasMatch())
        return {QString(), baslik.trimmed()};
    return {m.captured(1), m.captured(2).trimmed()};
}

QStringList CalismaSatirAlanlari()
{
    QStringList l{u"No"_s, u"Aciklama"_s, u"TabloBasligi"_s};
    for (int i = 1; i <= kCalismaDegerSutunu; ++i)
        l << u"D%1"_s.arg(i);
    return l;
}

void CalismaVeriSetiniDoldur(const TCalismaBaskisi &baski, Rapor::TListeVeriSeti &veriSeti)
{
    veriSeti.SetUserName(QLatin1String(CalismaVeriSetiAdi));
    veriSeti.SetAlanlar(CalismaSatirAlanlari());
    // an earlier print request disabled every data set it found
    veriSeti.SetEnabled(true);
    veriSeti.Temizle();
    for (const TCalismaSatiri &s : baski.Satirlar) {
        // a head's caption has its own field, which the design prints bold over the line's caption
        QVariantList satir{s.No, s.Baslik ? QString() : s.Aciklama, s.Baslik ? s.Aciklama : QString()};
        // Reading past the end of the list gives an empty string, so a row has 3 + 5 = 8 cells
        // whatever the line holds: two amounts leave D3 to D5 empty, and a sixth is dropped.
        for (int i = 0; i < kCalismaDegerSutunu; ++i)
            satir << s.Degerler.value(i);
        veriSeti.SatirEkle(satir);
    }
}

void CalismaBaskisiniBagla(Rapor::TfrxcxReport &rapor, const TCalismaBaskisi &baski, Rapor::TListeVeriSeti &veriSeti)
{
    // A null value is set as an empty string, so the variable still exists in the report.
    for (const auto &[ad, deger] : baski.Degiskenler)
        rapor.Degisken(ad, deger.isNull() ? QVariant(QString()) : deger);
    CalismaVeriSetiniDoldur(baski, veriSeti);
    // a report holds one data set of a name: an earlier worksheet's rows must not stand for these
    rapor.BagliDataSetleriKaldir();
    rapor.DataSetBagla(&veriSeti, u"MasterData1"_s);
}

QString CalismaTasarimYolu(const QString &tasarim)
{
    return QDir(QDir(ProgramVeriKlasoru()).filePath(u"Raporlar"_s)).filePath(tasarim);
}

bool CalismaBaskisiHazirla(const TCalismaBaskisi &baski, Rapor::THazirRapor &hedef, QString *hata)
{
    const QString yol = CalismaTasarimYolu(baski.Tasarim);
    Rapor::TfrxcxReport rapor;
    try {
        if (!rapor.LoadFromFile(yol)) {
            if (hata)
                *hata = u"Rapor tasarımı bulunamadı: %1"_s.arg(yol);
            return false;
        }
    } catch (const Rapor::TRaporTasarimHatasi &e) {
        if (hata)
            *hata = e.Metin();
        return false;
    }
    // The set is bound by its address, so it has to outlive the layout below.
    Rapor::TListeVeriSeti veriSeti;
    CalismaBaskisiniBagla(rapor, baski, veriSeti);
    if (!rapor.PrepareReport()) {
        if (hata)
            *hata = u"Rapor hazırlanamadı: %1"_s.arg(baski.Tasarim);
        return false;
    }
    // The caller's report is replaced only on success; each failure above returns before touching
    // it.
    hedef = rapor.Hazir();
    return true;
}

#include "office/vergi/KarsitInceleme.h"
#include "office/vergi/VergiVeri.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kayitlar/FormBaBs.h"
#include "records/kayitlar/Yevmiye.h"
#include "vat/KDVBeyan.h"

#include <QChar>
#include <QDir>

using namespace Qt::StringLiterals;
using namespace vergitakip::veri;

namespace vergitakip {

QString KarsitDonemMetni(const QDate &Tarih)
{
    if (!Tarih.isValid())
        return {};
    const QString ay = AyAdi(Tarih.month());
    return u"%1%2/%3"_s.arg(ay.left(1), TurkceKucukHarfeCevir(ay.mid(1))).arg(Tarih.year(), 4, 10, QLatin1Char('0'));
}

void AlisEkle(QList<TKarsitAlis> &Alislar, const QString &Unvan, const QString &TCVergiNo, Currency Tutar,
              const QDate &BelgeTarihi)
{
    const QString donem = KarsitDonemMetni(BelgeTarihi);
    TKarsitAlis *a = nullptr;
    for (TKarsitAlis &x : Alislar)
        if (x.TCVergiNo == TCVergiNo && x.Donem == donem) {
            a = &x;
            break;
        }
    if (!a) {
        Alislar.append(TKarsitAlis());
        a = &Alislar.last();
    }
    a->Donem = donem;
    a->Unvani = Unvan;
    a->TCVergiNo = TCVergiNo;
    a->Matrah += Tutar;
    a->FaturaAdet += 1;
}

namespace {

void defterleriOku(const TCalismaBaglami &b, TKarsitIncelemeVerisi &v)
{
    oku(b, [&](TSorgu &s) {
        s.SetSQL(u"SELECT CINSI, TASDIK_MAKAMI, TASDIK_TARIHI, YEVMIYE_NO FROM PEL_ONAYLI_DEFTERLER WHERE FIRMA_KODU "
                 "= :FIRMA AND YIL = :YIL ORDER BY ID"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(b.FirmaKodu.trimmed());
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            v.Defter.append({metin(s.Value(0)), metin(s.Value(1)), tarih(s.Value(2)), metin(s.Value(3))});
    });
}

void ortaklariOku(const TCalismaBaglami &b, TKarsitIncelemeVerisi &v)
{
    oku(b, [&](TSorgu &s) {
        s.SetSQL(u"SELECT ADI, SOYADI, HISSE_ORANI, KIMLIK_TC_NO, VERGI_KIMLIK_NO, ORTAK_TURU_ORTAK, "
                 "ORTAK_TURU_MUDUR, ORTAK_TURU_YON_KURUL_UYE, ORTAK_TURU_KANUNI_TEM FROM PEL_ORTAKLAR WHERE "
                 "FIRMA_KODU = :FIRMA AND YIL = :YIL ORDER BY ID"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(b.FirmaKodu.trimmed());
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TKarsitOrtak o;
            o.Unvan = metin(s.Value(0)) + u' ' + metin(s.Value(1));
            o.HisseOrani = s.Value(2).toDouble();
            const QString tc = metin(s.Value(3)).trimmed();
            o.TCVergiKimlikNo = tc.isEmpty() ? metin(s.Value(4)).trimmed() : tc;
            o.Ortak = s.Value(5).toBool();
            o.Mudur = s.Value(6).toBool();
            o.YonKurUyesi = s.Value(7).toBool();
            o.KanuniTemsilci = s.Value(8).toBool();
            v.Ortaklar.append(o);
        }
    });
}

void satislariOku(const TCalismaBaglami &b, const QDate &bas, const QDate &bit, const QString &vergiNo,
                  TKarsitIncelemeVerisi &v)
{
    if (FirmaDefterTuruAl(b.Yil, b.FirmaKodu.trimmed()) != 1)
        return;
    const QString no = vergiNo.trimmed();
    TFormBListesi liste;
    const QString klasor = QDir(VeriKlasoru()).filePath(QString::number(b.Yil) + u'/' + b.FirmaKodu.trimmed());
    const QString son = no.isEmpty() ? QString(QChar(0xFFFF)) + QChar(0xFFFE) + QChar(0xFFFD) : no;
    liste.Hazirla(b.Yil, b.FirmaKodu.trimmed(), klasor, {}, bas, bit, no, son);
    const int i = liste.Find(no);
    if (i < 0)
        return;
    const TFormBEvrakListesi &evraklar = liste.Items(i)->EvrakListesi();
    for (int k = 0; k < evraklar.Count(); ++k) {
        const TFormBEvrakBilgisi &e = *evraklar.Items(k);
        if (e.IslemTuru != tfbibSatis)
            continue;
        TKarsitSatis s;
        s.Tarih = e.EvrakTarihi;
        s.FaturaNo = e.EvrakNo;
        s.Matrah = e.Tutar;
        s.KDV = e.KDV;
        s.Toplam = e.Tutar + e.KDV;
        s.YevmiyeTarihi = e.FisTarihi;
        s.YevmiyeNo = e.FisNo;
        s.OdemeSekli = FaturaOdemeSekliMetni(e.OdemeSekli);
        v.Satislar.append(s);
    }
}

void kdvBeyanOku(const TCalismaBaglami &b, const QDate &bas, const QDate &bit, TKarsitIncelemeVerisi &v)
{
    const bool muhasebe = FirmaDefterTuruAl(b.Yil, b.FirmaKodu.trimmed()) == 1;
    kdvbeyan::TKDVBeyannamesi bb(b, muhasebe);
    for (int ay = 1; ay <= 12; ++ay) {
        const QDate ayBasi(b.Yil, ay, 1);
        const QDate aySonu = ayBasi.addMonths(1).addDays(-1);
        if ((bas.isValid() && aySonu < bas) || (bit.isValid() && ayBasi > bit))
            continue;
        TKarsitKDVBeyan r;
        r.Donem = KarsitDonemMetni(ayBasi);
        r.TeslimveHizmetTutari = bb.Aylik(ay).Tablo6_ToplamHizmetTutari;
        v.KDVBeyan.append(r);
    }
}

void alislariOku(const TCalismaBaglami &b, const QDate &bas, const QDate &bit, TKarsitIncelemeVerisi &v)
{
    const quint8 tur = FirmaDefterTuruAl(b.Yil, b.FirmaKodu.trimmed());
    if (tur != 1 && tur != 2)
        return;
    TYevmiyeMaddeleri maddeler;
    maddeler.Hazirla(b.Yil, b.FirmaKodu.trimmed(), bas.isValid() ? bas : QDate(b.Yil, 1, 1),
                     bit.isValid() ? bit : QDate(b.Yil, 12, 31), 0, 0);
    for (int i = 0; i < maddeler.Count(); ++i) {
        const TYevmiyeMaddesi &m = *maddeler.Items(i);
        if (m.IndirilecekKDVToplam() <= Currency())
            continue;
        // the number of the entry's first line that carries one: the lines of an entry come in no fixed order
        QString no;
        for (int k = 0; k < m.YevmiyeKayitlari().Count() && no.isEmpty(); ++k)
            no = m.YevmiyeKayitlari().Items(k)->TCKimlik.trimmed();
        AlisEkle(v.Alislar, m.Aciklama, no, tur == 1 ? m.NetToplam() : m.Isl_TutarToplam(), m.BelgeTarihi);
    }
}

} // namespace

TKarsitIncelemeVerisi KarsitIncelemeHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit,
                                            const QString &SozlesmeliVergiNo)
{
    TKarsitIncelemeVerisi v;
    defterleriOku(Baglam, v);
    if (v.Defter.isEmpty())
        v.Defter.append(TKarsitDefter());
    ortaklariOku(Baglam, v);
    if (v.Ortaklar.isEmpty())
        v.Ortaklar.append(TKarsitOrtak());
    satislariOku(Baglam, Bas, Bit, SozlesmeliVergiNo, v);
    if (v.Satislar.isEmpty())
        v.Satislar.append(TKarsitSatis());
    kdvBeyanOku(Baglam, Bas, Bit, v);
    alislariOku(Baglam, Bas, Bit, v);
    if (v.Alislar.isEmpty())
        v.Alislar.append(TKarsitAlis());
    // the employees have no source yet: the section prints one empty line
    v.Calisan.append(TKarsitCalisan());
    return v;
}

} // namespace vergitakip

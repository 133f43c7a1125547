/*
 * Prepares the deductible VAT rows of a firm and writes them to an Excel workbook.
 * IndirilecekKDVListesiHazirla turns journal entries into rows, using the kind of book to choose
 * totals and quantities; IndirilecekKDVExceliYaz takes such rows, checks the sellers' numbers and
 * creates the sheet. The list type changes the columns: type 2 adds three, and the headings and
 * the cells must follow the same order. Preparation does not touch a file, so rows can be
 * corrected or completed between the two calls.
 */
#include "vat/IndirilecekKdvListesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FirmaListesi.h"
#include "database/ReferansSorgulari.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kayitlar/Urunler.h"
#include "records/kayitlar/Yevmiye.h"
#include "records/kodlar/BilgilerHesap.h"

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool vergiNoGecerli(const QString &no)
{
    // The length has no upper limit here; a number of 12 digits passes and is caught by
    // GecersizSaticiNumarasi before writing.
    return no.size() >= 10 && std::all_of(no.begin(), no.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QList<TIndirilecekKDVSatiri> IndirilecekKDVListesiHazirla(const QString &firmaKodu, qint32 yil, const QDate &bas,
                                                          const QDate &bit)
{
    QList<TIndirilecekKDVSatiri> sonuc;
    const quint8 defter = FirmaDefterTuru(yil, firmaKodu);
    if (defter != 1 && defter != 2)
        return sonuc;
    const QString klasor = QDir(VeriKlasoru()).filePath(QString::number(yil) + u'/' + firmaKodu);
    TUrunListesi urunler;
    if (defter == 1)
        urunler.Hazirla(klasor);
    TYevmiyeMaddeleri maddeler;
    maddeler.Hazirla(yil, firmaKodu, bas, bit, 0, 0);
    for (const auto &mp : maddeler) {
        const TYevmiyeMaddesi &m = *mp;
        // In book 2 the same VAT total serves income and expense, so the voucher kind must be
        // tested; in book 1 the deductible total already tells them apart.
        if (defter == 2 && m.Isl_FisTuru != ftrGider)
            continue;
        const Currency kdv = defter == 1 ? m.IndirilecekKDVToplam() : m.Isl_KDVToplam();
        if (kdv <= Currency())
            continue;
        // GGBTescilNo, IadeIslemTuru, YuklenimTuru and AracilikVergiNo are not set by this
        // function; they are for the caller to fill.
        TIndirilecekKDVSatiri s;
        const TBelgeNoSeriSira no = BelgeNoSeriSiraAyir(m.BelgeNo);
        s.Tarih = m.BelgeTarihi;
        s.Seri = QString(no.Seri).remove(u'-');
        s.SiraNo = no.Sira;
        s.Aciklama = TurkceBuyukHarfeCevir(m.Aciklama);
        s.Tutar = defter == 1 ? m.NetToplam() : m.Isl_TutarToplam();
        s.KDV = kdv;
        // The whole VAT is entered as borne; the column is written for list type 2 alone.
        s.Yuklenilen = kdv;
        // The period is the month of the document: 5 March 2024 gives '202403'.
        s.IndirimDonemi = m.BelgeTarihi.toString(u"yyyyMM"_s);
        const TYevmiyeKayitlari &satirlar = m.YevmiyeKayitlari();
        // Puts '; ' between quantities but not before the first one.
        const auto miktarEkle = [&s](const QString &m) { s.Miktar += (s.Miktar.isEmpty() ? QString() : u"; "_s) + m; };
        if (defter == 1)
            for (const auto &kp : satirlar) {
                if (kp->UrunKodu.trimmed().isEmpty()) {
                    s.Miktar = u"1 Adet"_s;
                    continue;
                }
                if (const TUrunBilgisi *u = urunler.Bul(kp->UrunKodu)) {
                    s.Cinsi += (s.Cinsi.isEmpty() ? QString() : u", "_s) + TurkceBuyukHarfeCevir(u->UrunAdi);
                    miktarEkle(SayiyiBicimleYaz(u"0.#####"_s, kp->Miktar) + u' ' + TurkceBuyukHarfeCevir(u->MalBrimi));
                }
            }
        // The seller is taken from the entry's first line; an entry without lines gives an empty
        // number and goes on to the general voucher text.
        const QString tc = satirlar.Count() > 0 ? satirlar.Items(0)->TCKimlik.trimmed() : QString();
        if (!tc.isEmpty()) {
            TCariBilgisi cari;
            CariBilgileriniBul(tc, cari);
            if (cari.Bulundu) {
                // Country code 0 counts as domestic, like 52. A foreign seller gets the fixed
                // number even when tc holds a valid one.
                if (cari.IsAdresi.Ulke != 0 && cari.IsAdresi.Ulke != 52)
                    s.TCVNo = u"1111111111"_s;
                else
                    s.TCVNo = vergiNoGecerli(tc) ? tc : u"11111111111"_s;
                // The trade name is preferred, with the person's name as a substitute, and the
                // result is cut to 60 characters.
                s.Unvan = TurkceBuyukHarfeCevir(cari.Unvani.isEmpty() ? cari.AdiSoyadiUnvani : cari.Unvani).left(60);
                // Product names from the lines have priority. In book 2 nothing has filled Cinsi
                // so far, so it comes from here whenever the seller is found.
                if (s.Cinsi.isEmpty())
                    s.Cinsi = cari.UrunAdiAgirlikli.left(40);
            }
        }
        // Also reached when the line has a number but CariBilgileriniBul found no one for it.
        if (s.TCVNo.isEmpty()) {
            s.TCVNo = u"3333333333"_s;
            s.Unvan = u"Muhasebe fişi (veya yevmiye/mahsup fişi)"_s;
        }
        if (defter == 2)
            for (const auto &kp : satirlar) {
                if (kp->Miktar != 0)
                    miktarEkle(SayiyiBicimleYaz(u"0.#####"_s, kp->Miktar));
                else
                    s.Miktar = u"1 Adet"_s;
            }
        sonuc << s;
    }
    return sonuc;
}

QStringList IndirilecekKDVBasliklari(int listeTuru)
{
    // The order is tied to the cell calls in IndirilecekKDVExceliYaz: 13 headings, or 16 for list
    // type 2. A heading added or moved here needs the same change there, or the values stand under
    // the wrong titles.
    QStringList b{u"SIRA"_s,
                  u"Alış Faturasının Tarihi"_s,
                  u"Alış Faturasının Serisi"_s,
                  u"Alış Faturasının Sıra No'su"_s,
                  u"Satıcının Adı-Soyadı / Ünvanı"_s,
                  u"Satıcının Vergi Kimlik Numarası / TC Kimlik Numarası"_s,
                  u"Alınan Mal ve/veya Hizmetin Cinsi"_s,
                  u"Alınan Mal ve/veya Hizmetin Miktarı"_s,
                  u"Alınan Mal ve/veya Hizmetin KDV Hariç Tutarı"_s,
                  u"KDV'si"_s};
    if (listeTuru == 2)
        b << u"Yüklenilen Bünyeye giren Mal ve/veya Hizmetin KDV'si"_s;
    b << u"GGB Tescil No'su (Alış İthalat İse)"_s;
    if (listeTuru == 2)
        b << u"Belgeye İlişkin İade Hakkı Doğuran İşlem Türü"_s << u"Yüklenim Türü"_s;
    b << u"Belgenin İndirim Hakkının Kullanıldığı KDV Dönemi"_s
      << u"İhracatına Aracılık Edilen Firmanın Vergi Kimlik Numarası / TC Kimlik Numarası"_s;
    return b;
}

int GecersizSaticiNumarasi(const QList<TIndirilecekKDVSatiri> &satirlar)
{
    // Just the length is tested, 10 or 11 characters, so the fixed numbers set during preparation
    // pass. The result is the zero-based index of the first bad row, or -1.
    for (int r = 0; r < satirlar.size(); ++r)
        if (satirlar.at(r).TCVNo.size() != 10 && satirlar.at(r).TCVNo.size() != 11)
            return r;
    return -1;
}

bool IndirilecekKDVExceliYaz(const QString &dosya, const QList<TIndirilecekKDVSatiri> &satirlar, int listeTuru,
                             QString &hata, int *hataliSatir)
{
    // Checked before the workbook is created, so a bad number leaves an existing file as it was.
    // hataliSatir may be null; otherwise it gets the row index, or -1 when the numbers are in
    // order.
    const int hatali = GecersizSaticiNumarasi(satirlar);
    if (hataliSatir)
        *hataliSatir = hatali;
    if (hatali >= 0) {
        hata = u"Vergi veya TC kimlik numarası geçersiz lütfen gerekli düzeltmeyi yapınız."_s;
        return false;
    }
    // The library takes the file name as bytes, so it is converted to the encoding the platform
    // uses for file names.
    const QByteArray ad = QFile::encodeName(dosya);
    lxw_workbook *kitap = workbook_new(ad.constData());
    if (!kitap) {
        hata = u"%1 dosyası yazılamadı."_s.arg(dosya);
        return false;
    }
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, nullptr);
    // The formats belong to the workbook and are freed with it, so they are not released one by
    // one.
    lxw_format *baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    format_set_font_size(baslik, 14);
    lxw_format *kolon = workbook_add_format(kitap);
    format_set_bold(kolon);
    format_set_text_wrap(kolon);
    format_set_border(kolon, LXW_BORDER_THIN);
    format_set_align(kolon, LXW_ALIGN_CENTER);
    format_set_align(kolon, LXW_ALIGN_VERTICAL_CENTER);
    lxw_format *cizgili = workbook_add_format(kitap);
    format_set_border(cizgili, LXW_BORDER_THIN);
    lxw_format *para = workbook_add_format(kitap);
    format_set_border(para, LXW_BORDER_THIN);
    format_set_num_format(para, "#,##0.00;-#,##0.00");
    lxw_format *tarih = workbook_add_format(kitap);
    format_set_border(tarih, LXW_BORDER_THIN);
    format_set_num_format(tarih, "dd/mm/yyyy");
    // The text format keeps the spreadsheet from reading a number typed into this column later as
    // a numeric value, which would drop leading zeros.
    lxw_format *metin = workbook_add_format(kitap);
    format_set_border(metin, LXW_BORDER_THIN);
    format_set_num_format(metin, "@");
    lxw_format *toplam = workbook_add_format(kitap);
    format_set_bold(toplam);
    format_set_border(toplam, LXW_BORDER_THIN);
    format_set_num_format(toplam, "#,##0.00;-#,##0.00");
    lxw_format *toplamYazi = workbook_add_format(kitap);
    format_set_bold(toplamYazi);
    format_set_border(toplamYazi, LXW_BORDER_THIN);

    // Rows and columns are counted from zero in the library, so 1, 7 is cell H2.
    worksheet_write_string(
        sayfa, 1, 7, (listeTuru == 2 ? u"YÜKLENİLEN KDV LİSTESİ"_s : u"İNDİRİLECEK KDV LİSTESİ"_s).toUtf8().constData(),
        baslik);
    const QStringList basliklar = IndirilecekKDVBasliklari(listeTuru);
    for (int i = 0; i < basliklar.size(); ++i) {
        // The headings stand in sheet row 4 and start in column B; column A stays empty.
        worksheet_write_string(sayfa, 3, lxw_col_t(i + 1), basliklar.at(i).toUtf8().constData(), kolon);
        // The format given to the column reaches cells without a format of their own, so dates and
        // identity numbers entered below the table look like those in it.
        worksheet_set_column(sayfa, lxw_col_t(i + 1), lxw_col_t(i + 1), i == 0 ? 6 : 18,
                             i == 1 ? tarih : (i == 5 ? metin : nullptr));
    }
    for (int r = 0; r < satirlar.size(); ++r) {
        const TIndirilecekKDVSatiri &s = satirlar.at(r);
        // The first data row has index 4, which is sheet row 5; the sums further down begin at J5
        // and K5 for this reason.
        const lxw_row_t satir = lxw_row_t(r + 4);
        // yaz and tutar move c on by one with each cell, so the order of the calls alone decides
        // the column.
        int c = 1;
        const auto yaz = [&](const QString &m, lxw_format *f = nullptr) {
            worksheet_write_string(sayfa, satir, lxw_col_t(c++), m.toUtf8().constData(), f ? f : cizgili);
        };
        const auto tutar = [&](Currency t) { worksheet_write_number(sayfa, satir, lxw_col_t(c++), t.Ondalik(), para); };
        yaz(QString::number(r + 1));
        // An invalid date still writes an empty cell; without it c would stay behind and the rest
        // of the row would move one column to the left.
        if (s.Tarih.isValid()) {
            lxw_datetime d{s.Tarih.year(), s.Tarih.month(), s.Tarih.day(), 0, 0, 0};
            worksheet_write_datetime(sayfa, satir, lxw_col_t(c++), &d, tarih);
        } else
            yaz(QString(), tarih);
        yaz(s.Seri);
        yaz(s.SiraNo);
        yaz(s.Unvan);
        yaz(s.TCVNo, metin);
        yaz(s.Cinsi);
        yaz(s.Miktar);
        tutar(s.Tutar);
        tutar(s.KDV);
        // This test and the one below must match those in IndirilecekKDVBasliklari, so that
        // headings and cells gain the same columns.
        if (listeTuru == 2)
            tutar(s.Yuklenilen);
        yaz(s.GGBTescilNo);
        if (listeTuru == 2) {
            yaz(s.IadeIslemTuru);
            yaz(s.YuklenimTuru);
        }
        yaz(s.IndirimDonemi);
        yaz(s.AracilikVergiNo);
    }
    // The same sum has two meanings: as a zero-based index it is the row after the data, as a
    // sheet number the last data row. With 3 rows the data fill sheet rows 5 to 7, the total
    // stands in row 8 and the formula reads J5:J7.
    const lxw_row_t son = lxw_row_t(satirlar.size() + 4);
    const QString sonSatir = QString::number(satirlar.size() + 4);
    worksheet_write_string(sayfa, son, 8, "TOPLAM", toplamYazi);
    // Columns 9 and 10 are J and K, the net amount and the VAT. They lie before the columns that
    // depend on the list type, so the formulas hold for both.
    worksheet_write_formula(sayfa, son, 9, (u"=SUM(J5:J"_s + sonSatir + u")"_s).toUtf8().constData(), toplam);
    worksheet_write_formula(sayfa, son, 10, (u"=SUM(K5:K"_s + sonSatir + u")"_s).toUtf8().constData(), toplam);
    // Closing is what assembles and writes the file, so write errors show up here. It also frees
    // the workbook, on failure too; kitap, sayfa and the formats must not be used afterwards.
    const lxw_error e = workbook_close(kitap);
    if (e != LXW_NO_ERROR) {
        hata = u"%1 dosyası yazılamadı: %2"_s.arg(dosya, QString::fromUtf8(lxw_strerror(e)));
        // Removes what a failed write may have left, so that a broken workbook is not taken for a
        // finished list.
        QFile::remove(dosya);
        return false;
    }
    return true;
}

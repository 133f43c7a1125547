/*
 * Turns the visible content of a table view into a text, HTML, XML or Excel file. The view is
 * first copied into a plain table of strings, and a writer chosen by the file extension works from
 * that copy alone. The interactive export obtains a file name, offers it to the caller's extra
 * formats and then falls through to the built-in ones. An unsupported extension comes back as a
 * result value, while write failures travel as exceptions.
 */
#include "framework/arayuz/GridAktarim.h"
#include "common/DosyaYazici.h"
#include "framework/arayuz/Servisler.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableView>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Holds the one replacement for the save dialog, shared by its setter and Grid_DisaAktar. It
// starts empty, which means the real dialog is shown.
TGridAktarimDosyaSecici &dosyaSecici()
{
    static TGridAktarimDosyaSecici s;
    return s;
}

struct TAktarimVerisi
{
    // Captions and cells pair by position: veriyiTopla fills each row in the column order of
    // Basliklar.
    QStringList Basliklar;
    QList<QStringList> Satirlar;
};

TAktarimVerisi veriyiTopla(QTableView *grid)
{
    TAktarimVerisi v;
    QAbstractItemModel *model = grid ? grid->model() : nullptr;
    if (!model)
        return v;
    // The row loop below sees only fetched rows, so the model is drained first; this relies on
    // canFetchMore turning false in the end.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    const QHeaderView *baslik = grid->horizontalHeader();
    QList<int> sutunlar;
    // Walks the shown positions and maps each to its model column. With model columns 0, 1, 2
    // shown as 2, 0, 1 and column 1 hidden, sutunlar becomes 2, 0.
    for (int gorsel = 0; gorsel < baslik->count(); ++gorsel) {
        const int s = baslik->logicalIndex(gorsel);
        if (!baslik->isSectionHidden(s))
            sutunlar << s;
    }
    for (int s : std::as_const(sutunlar))
        v.Basliklar << model->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; r < model->rowCount(); ++r) {
        // Rows hidden in the view are left out of the export.
        if (grid->isRowHidden(r))
            continue;
        QStringList satir;
        for (int s : std::as_const(sutunlar))
            satir << model->index(r, s).data(Qt::DisplayRole).toString();
        v.Satirlar << satir;
    }
    return v;
}

void dosyayaYaz(const QString &dosyaAdi, const QByteArray &veri)
{
    QString hata;
    if (!DosyayaYaz(dosyaAdi, veri, &hata))
        throw std::runtime_error(hata.toStdString());
}

QByteArray metinOlarak(const TAktarimVerisi &v)
{
    // Takes the cells by value, so the replacements leave v untouched. The CRLF pair is replaced
    // first and becomes one blank instead of two.
    auto satir = [](QStringList hucreler) {
        // a tab or line break inside a cell would break the columns
        for (QString &h : hucreler)
            h.replace(u'\t', u' ').replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
        return hucreler.join(u'\t') + u"\r\n"_s;
    };
    QString metin = satir(v.Basliklar);
    for (const QStringList &s : v.Satirlar)
        metin += satir(s);
    return metin.toUtf8();
}

QByteArray htmlOlarak(const TAktarimVerisi &v)
{
    QString h = u"<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n<table border=\"1\">\r\n"_s;
    h += u"<tr>"_s;
    for (const QString &b : v.Basliklar)
        h += u"<th>"_s + b.toHtmlEscaped() + u"</th>"_s;
    h += u"</tr>\r\n"_s;
    for (const QStringList &s : v.Satirlar) {
        h += u"<tr>"_s;
        for (const QString &d : s)
            h += u"<td>"_s + d.toHtmlEscaped() + u"</td>"_s;
        h += u"</tr>\r\n"_s;
    }
    h += u"</table>\r\n</body></html>\r\n"_s;
    return h.toUtf8();
}

QByteArray xmlOlarak(const TAktarimVerisi &v)
{
    QByteArray veri;
    QXmlStreamWriter x(&veri);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(u"Veriler"_s);
    for (const QStringList &s : v.Satirlar) {
        x.writeStartElement(u"Kayit"_s);
        for (int i = 0; i < s.size(); ++i) {
            x.writeStartElement(u"Alan"_s);
            // The caption is an attribute, not the element name, because captions may hold blanks
            // or other characters that XML names forbid.
            x.writeAttribute(u"Adi"_s, v.Basliklar.value(i));
            x.writeCharacters(s.at(i));
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    return veri;
}

// Excel's .xlsx through libxlsxwriter: a header row of the captions, then every row, each cell as the text the
// grid shows. Written beside the target and renamed, so a failure leaves no half-written file under the name.
void excelOlarakYaz(const QString &dosyaAdi, const TAktarimVerisi &v)
{
    constexpr qsizetype EnFazlaSatir = 1048576, EnFazlaSutun = 16384, EnUzunHucre = 32767;
    // The header takes one row: 1048575 data rows still fit, one more throws. The check comes
    // before any file is created.
    if (v.Satirlar.size() + 1 > EnFazlaSatir || v.Basliklar.size() > EnFazlaSutun)
        throw std::runtime_error(
            "Veriler bir Excel çalışma sayfasına sığmıyor; satırları süzerek daha az veri aktarınız.");
    // Lies in the target's folder, so the rename at the end stays within one file system.
    const QString gecici = dosyaAdi + u".yaziliyor"_s;
    const QByteArray geciciAd = QFile::encodeName(gecici);
    lxw_workbook_options secenek{};
    secenek.constant_memory = LXW_TRUE; // rows go out as they are written, so a large grid needs little memory
    lxw_workbook *kitap = workbook_new_opt(geciciAd.constData(), &secenek);
    if (!kitap)
        throw std::runtime_error(u"%1 dosyası yazılamadı."_s.arg(dosyaAdi).toStdString());
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);

    for (qsizetype c = 0; c < v.Basliklar.size(); ++c) {
        // The width is the longest text in characters plus 2, held between 4 and 80: 10 characters
        // give 12, 1 gives 4, 200 give 80.
        qsizetype genislik = v.Basliklar.at(c).size();
        for (const QStringList &s : v.Satirlar)
            genislik = std::max(genislik, s.value(c).size());
        worksheet_set_column(sayfa, lxw_col_t(c), lxw_col_t(c), std::clamp(double(genislik) + 2, 4.0, 80.0), nullptr);
    }
    lxw_error sonuc = LXW_NO_ERROR;
    auto satirYaz = [&](lxw_row_t r, const QStringList &hucreler, lxw_format *bicim) {
        for (qsizetype c = 0; c < hucreler.size() && sonuc == LXW_NO_ERROR; ++c) {
            if (hucreler.at(c).isEmpty())
                continue;
            // Longer text is cut to the cell limit; the library would refuse it and the whole
            // export would fail.
            const QByteArray metin = hucreler.at(c).left(EnUzunHucre).toUtf8();
            sonuc = worksheet_write_string(sayfa, r, lxw_col_t(c), metin.constData(), bicim);
        }
    };
    satirYaz(0, v.Basliklar, kalin);
    // Constant-memory mode needs the rows in ascending order, since earlier ones are already
    // flushed. Data row 0 lands on sheet row 1, below the captions.
    for (qsizetype r = 0; r < v.Satirlar.size() && sonuc == LXW_NO_ERROR; ++r)
        satirYaz(lxw_row_t(r + 1), v.Satirlar.at(r), nullptr);
    // Called even after a failed write, because it also frees the workbook. An earlier write error
    // takes precedence over the closing one in the message.
    const lxw_error kapanis = workbook_close(kitap);
    if (sonuc != LXW_NO_ERROR || kapanis != LXW_NO_ERROR) {
        QFile::remove(gecici);
        throw std::runtime_error(
            u"%1 dosyası yazılamadı: %2"_s
                .arg(dosyaAdi, QString::fromUtf8(lxw_strerror(sonuc != LXW_NO_ERROR ? sonuc : kapanis)))
                .toStdString());
    }
    // replaces an existing file in one step: the old one stays whole when the rename fails
    std::error_code hata;
    std::filesystem::rename(geciciAd.constData(), QFile::encodeName(dosyaAdi).constData(), hata);
    if (hata) {
        QFile::remove(gecici);
        throw std::runtime_error(
            u"%1 dosyası yazılamadı: %2"_s.arg(dosyaAdi, QString::fromLocal8Bit(hata.message())).toStdString());
    }
}

} // namespace

void GridAktarimDosyaSeciciAta(TGridAktarimDosyaSecici secici)
{
    dosyaSecici() = std::move(secici);
}

TGridAktarimSonucu Grid_DosyayaAktar(QTableView *grid, const QString &dosyaAdi)
{
    // Only the part after the last dot counts, so "Liste.2.XLSX" becomes a workbook. The view is
    // read only inside a matching branch, and a null grid is exported as a table without columns
    // or rows.
    const QString uzanti = QFileInfo(dosyaAdi).suffix().toLower();
    if (uzanti == u"txt"_s)
        dosyayaYaz(dosyaAdi, metinOlarak(veriyiTopla(grid)));
    else if (uzanti == u"html"_s)
        dosyayaYaz(dosyaAdi, htmlOlarak(veriyiTopla(grid)));
    else if (uzanti == u"xml"_s)
        dosyayaYaz(dosyaAdi, xmlOlarak(veriyiTopla(grid)));
    else if (uzanti == u"xlsx"_s)
        excelOlarakYaz(dosyaAdi, veriyiTopla(grid));
    else
        return TGridAktarimSonucu::DesteklenmeyenBicim; // the old binary ".xls" has no writer here
    return TGridAktarimSonucu::Aktarildi;
}

TGridAktarimSonucu Grid_DisaAktar(QTableView *grid, const std::vector<TGridEkBicimi> &Ekler)
{
    QString dosyaAdi;
    if (dosyaSecici()) {
        dosyaAdi = dosyaSecici()();
    } else {
        QFileDialog d(grid ? grid->window() : nullptr, u"Dışa Veri Aktarma"_s);
        d.setAcceptMode(QFileDialog::AcceptSave);
        QStringList filtreler;
        for (const TGridEkBicimi &e : Ekler)
            filtreler << e.Filtre;
        filtreler << u"Excel (*.xlsx)"_s << u"Metin Dosyası (*.txt)"_s << u"HTML (*.html)"_s << u"XML (*.xml)"_s;
        d.setNameFilters(filtreler);
        d.setDefaultSuffix(Ekler.empty() ? u"xlsx"_s : Ekler.front().Uzanti);
        QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d](const QString &filtre) {
            // For "Excel (*.xlsx)" the text after "*." is "xlsx)", and dropping the last character
            // leaves "xlsx". This holds for filters with a single pattern that end in the bracket.
            const qsizetype yildiz = filtre.indexOf(u"*."_s);
            if (yildiz >= 0)
                d.setDefaultSuffix(filtre.mid(yildiz + 2).chopped(1));
        });
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            dosyaAdi = d.selectedFiles().first();
    }
    if (dosyaAdi.isEmpty())
        return TGridAktarimSonucu::Iptal;
    const QString uzanti = QFileInfo(dosyaAdi).suffix().toLower();
    // Extra formats are tried before the built-in ones, so an entry for "xlsx" replaces the grid's
    // own writer. Uzanti must be lower case and without a dot to match.
    for (const TGridEkBicimi &e : Ekler)
        if (uzanti == e.Uzanti) {
            e.Yaz(dosyaAdi);
            return TGridAktarimSonucu::Aktarildi;
        }
    const TGridAktarimSonucu sonuc = Grid_DosyayaAktar(grid, dosyaAdi);
    if (sonuc == TGridAktarimSonucu::DesteklenmeyenBicim) {
        const QString mesaj = u"Belirtiğiniz formatta aktarma yapılamamaktadır."_s;
        if (const auto &kanca = BilesenServisleri().GridAktarimMesajKancasi)
            kanca(mesaj, u"DİKKAT"_s);
        else
            QMessageBox::warning(grid ? grid->window() : nullptr, u"DİKKAT"_s, mesaj);
    }
    return sonuc;
}

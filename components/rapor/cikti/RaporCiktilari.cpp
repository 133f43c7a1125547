#include "components/rapor/cikti/RaporCiktilari.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/DosyaYazici.h"
#include "components/rapor/cikti/RaporCizici.h"
#include "components/rapor/cikti/RaporYazici.h"
#include "framework/MesajKutusu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace Rapor {

namespace {

void HataYaz(QString *Hata, const QString &Metin)
{
    if (Hata)
        *Hata = Metin;
}

QString YazilamadiMetni(const QString &DosyaAdi)
{
    return QStringLiteral("\"%1\" dosyası yazılamadı.").arg(QDir::toNativeSeparators(DosyaAdi));
}

const THazirSayfa &Sayfasi(const THazirRapor &Rapor, int No)
{
    return Rapor.Sayfalar[size_t(No - 1)];
}

bool SayfalarGecerli(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, QString *Hata)
{
    if (Sayfalar.empty()) {
        HataYaz(Hata, QStringLiteral("Aktarılacak sayfa yok."));
        return false;
    }
    for (int s : Sayfalar) {
        if (s < 1 || size_t(s) > Rapor.Sayfalar.size()) {
            HataYaz(Hata, QStringLiteral("Raporda %1. sayfa yok.").arg(s));
            return false;
        }
    }
    return true;
}

bool SayfaYatayMi(const THazirSayfa &Sayfa)
{
    return SayfaDuzeni(Sayfa).orientation() == QPageLayout::Landscape;
}

QByteArray PngVerisi(const QImage &Resim)
{
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    Resim.save(&tampon, "PNG");
    return veri;
}

QString Mm(double Deger)
{
    return QString::number(Deger, 'f', 2);
}

QString HizaAdi(TYatayHizalama Hiza)
{
    switch (Hiza) {
    case TYatayHizalama::Orta:
        return QStringLiteral("Orta");
    case TYatayHizalama::Sag:
        return QStringLiteral("Sag");
    case TYatayHizalama::IkiYana:
        return QStringLiteral("IkiYana");
    case TYatayHizalama::Sol:
        break;
    }
    return QStringLiteral("Sol");
}

QString DikeyHizaAdi(TDikeyHizalama Hiza)
{
    switch (Hiza) {
    case TDikeyHizalama::Orta:
        return QStringLiteral("Orta");
    case TDikeyHizalama::Alt:
        return QStringLiteral("Alt");
    case TDikeyHizalama::Ust:
        break;
    }
    return QStringLiteral("Ust");
}

int TwipCevir(double Mm)
{
    return int(std::lround(Mm * 1440.0 / 25.4));
}

} // namespace

// --- names, extensions and the save dialog -------------------------------------------------------------------

QString BicimAciklamasi(TCiktiBicimi Bicim)
{
    switch (Bicim) {
    case TCiktiBicimi::PDF:
        return QStringLiteral("PDF Dosyası");
    case TCiktiBicimi::Excel:
        return QStringLiteral("Excel Dosyası (XLSX)");
    case TCiktiBicimi::Word:
        return QStringLiteral("Word Dosyası (RTF)");
    case TCiktiBicimi::HTML:
        return QStringLiteral("Web Sayfası (HTML)");
    case TCiktiBicimi::XML:
        return QStringLiteral("XML Dosyası");
    case TCiktiBicimi::CSV:
        return QStringLiteral("Virgülle Ayrılmış Metin (CSV)");
    case TCiktiBicimi::JPEG:
        return QStringLiteral("Resim Dosyası (JPEG)");
    }
    return {};
}

QString BicimUzantisi(TCiktiBicimi Bicim)
{
    switch (Bicim) {
    case TCiktiBicimi::PDF:
        return QStringLiteral(".pdf");
    case TCiktiBicimi::Excel:
        return QStringLiteral(".xlsx");
    case TCiktiBicimi::Word:
        return QStringLiteral(".rtf");
    case TCiktiBicimi::HTML:
        return QStringLiteral(".html");
    case TCiktiBicimi::XML:
        return QStringLiteral(".xml");
    case TCiktiBicimi::CSV:
        return QStringLiteral(".csv");
    case TCiktiBicimi::JPEG:
        return QStringLiteral(".jpg");
    }
    return {};
}

bool UzantidanBicim(const QString &DosyaAdi, TCiktiBicimi &Bicim)
{
    const QString uzanti = QFileInfo(DosyaAdi).suffix().toLower();
    static const std::map<QString, TCiktiBicimi> bicimler = {
        {QStringLiteral("pdf"), TCiktiBicimi::PDF},   {QStringLiteral("xlsx"), TCiktiBicimi::Excel},
        {QStringLiteral("xls"), TCiktiBicimi::Excel}, {QStringLiteral("rtf"), TCiktiBicimi::Word},
        {QStringLiteral("html"), TCiktiBicimi::HTML}, {QStringLiteral("xml"), TCiktiBicimi::XML},
        {QStringLiteral("csv"), TCiktiBicimi::CSV},   {QStringLiteral("jpg"), TCiktiBicimi::JPEG},
    };
    const auto bulunan = bicimler.find(uzanti);
    if (bulunan == bicimler.end())
        return false;
    Bicim = bulunan->second;
    return true;
}

QString KayitPenceresiBasligi()
{
    return QStringLiteral("Dokümanı Kaydet");
}

namespace {
// The save dialog's filters in their order: description and extension.
struct TFiltre
{
    const char *Aciklama;
    const char *Uzanti;
};
constexpr TFiltre Filtreler[] = {
    {"PDF Dosyası", ".pdf"},         {"Excel Dosyası (XLSX)", ".xlsx"},
    {"XML Dosyası", ".xml"},         {"Virgülle Ayrılmış Metin (CSV)", ".csv"},
    {"Word Dosyası (RTF)", ".rtf"},  {"Web Sayfası (HTML)", ".html"},
    {"Resim Dosyası (JPEG)", ".jpg"},
};
} // namespace

QString KayitFiltresi()
{
    // In the form QFileDialog takes: "Description (*.ext);;...".
    QStringList parcalar;
    for (const TFiltre &f : Filtreler)
        parcalar << QStringLiteral("%1 (*%2)").arg(QString::fromUtf8(f.Aciklama), QLatin1String(f.Uzanti));
    return parcalar.join(QLatin1String(";;"));
}

int FiltreSirasi(TCiktiBicimi Bicim)
{
    const QString uzanti = BicimUzantisi(Bicim);
    for (int i = 0; i < int(std::size(Filtreler)); ++i)
        if (uzanti == QLatin1String(Filtreler[i].Uzanti))
            return i + 1;
    return 1;
}

QString FiltreUzantisiEkle(const QString &DosyaAdi, int Sira)
{
    if (Sira < 1 || Sira > int(std::size(Filtreler)))
        return DosyaAdi;
    const QString uzanti = QLatin1String(Filtreler[Sira - 1].Uzanti);
    if (DosyaAdi.endsWith(uzanti, Qt::CaseInsensitive))
        return DosyaAdi;
    return DosyaAdi + uzanti;
}

QString DosyaAdiBicimi(const QString &Baslik)
{
    static const QString degisenler = QStringLiteral(" \"*/:<>?\\|");
    QString sonuc = Baslik;
    for (QChar &c : sonuc)
        if (degisenler.contains(c))
            c = QLatin1Char('_');
    return sonuc;
}

QString JpegSayfaDosyasi(const QString &DosyaAdi, int Sira)
{
    QString govde = DosyaAdi;
    const QString uzanti = QFileInfo(DosyaAdi).suffix();
    if (!uzanti.isEmpty())
        govde.chop(uzanti.size() + 1);
    return govde + QStringLiteral(".%1.jpg").arg(Sira);
}

QStringList JpegSayfaDosyalari(const QString &DosyaAdi)
{
    const QFileInfo ornek(JpegSayfaDosyasi(DosyaAdi, 1));
    const QString govde = ornek.fileName().chopped(QStringLiteral("1.jpg").size());
    const QRegularExpression desen(QStringLiteral("^") + QRegularExpression::escape(govde) +
                                       QStringLiteral("(\\d+)\\.jpg$"),
                                   QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<qint64, QString>> bulunanlar;
    const QDir klasor = ornek.dir();
    for (const QString &ad : klasor.entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = desen.match(ad);
        if (m.hasMatch())
            bulunanlar.emplace_back(m.captured(1).toLongLong(), klasor.filePath(ad));
    }
    std::sort(bulunanlar.begin(), bulunanlar.end());
    QStringList sonuc;
    for (const auto &b : bulunanlar)
        sonuc << b.second;
    return sonuc;
}

// --- PDF and JPEG: the pages drawn -------------------------------------------------------------------------------

namespace {

// The PDF writer's device: its many small writes gathered into pieces for the file, which sees every short write
// (the PDF writer itself never tells of one).
class TPdfAkisi final : public QIODevice
{
public:
    explicit TPdfAkisi(TDosyaYazici &Dosya) : fDosya(Dosya) { open(QIODevice::WriteOnly); }
    bool Bosalt()
    {
        const bool tamam = fDosya.Yaz(fTampon);
        fTampon.clear();
        return tamam;
    }
    qint64 Yazilan() const { return fYazilan; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *Veri, qint64 Uzunluk) override
    {
        fTampon.append(Veri, Uzunluk);
        fYazilan += Uzunluk;
        if (fTampon.size() >= kParca && !Bosalt())
            return -1;
        return Uzunluk;
    }

private:
    static constexpr qsizetype kParca = 1 << 20;
    TDosyaYazici &fDosya;
    QByteArray fTampon;
    qint64 fYazilan = 0;
};

} // namespace

struct TPdfSayfaYazici::TIc
{
    explicit TIc(const QString &Ad) : DosyaAdi(Ad), Dosya(Ad), Akis(Dosya) {}
    QString DosyaAdi, Baslik;
    TDosyaYazici Dosya;
    TPdfAkisi Akis;
    std::unique_ptr<QPdfWriter> Yazici;
    QPainter Boyaci;
    bool Acik = false, Bozuk = false;
    int Sayfa = 0;
};

TPdfSayfaYazici::TPdfSayfaYazici(const QString &DosyaAdi) : d(std::make_unique<TIc>(DosyaAdi))
{
}

TPdfSayfaYazici::~TPdfSayfaYazici()
{
    if (d->Boyaci.isActive())
        d->Boyaci.end();
}

void TPdfSayfaYazici::Baslat(const QString &Baslik)
{
    d->Baslik = Baslik;
}

bool TPdfSayfaYazici::SayfaYaz(const THazirSayfa &Sayfa)
{
    if (d->Bozuk || !d->Dosya.Basarili())
        return false;
    if (!d->Acik) {
        d->Acik = true;
        d->Yazici = std::make_unique<QPdfWriter>(&d->Akis);
        d->Yazici->setResolution(PdfCozunurlugu);
        d->Yazici->setTitle(d->Baslik);
        d->Yazici->setCreator(QStringLiteral("KORDIVAN PDF export"));
        d->Yazici->setPageLayout(SayfaDuzeni(Sayfa));
        if (!d->Boyaci.begin(d->Yazici.get())) {
            d->Bozuk = true;
            return false;
        }
    } else {
        d->Yazici->setPageLayout(SayfaDuzeni(Sayfa));
        d->Yazici->newPage();
    }
    SayfaCiz(d->Boyaci, Sayfa, d->Yazici->resolution() / 25.4);
    ++d->Sayfa;
    return d->Dosya.Basarili();
}

bool TPdfSayfaYazici::Bitir(QString *Hata)
{
    if (!d->Dosya.Basarili()) {
        HataYaz(Hata, d->Dosya.Hata());
        return false;
    }
    if (d->Sayfa == 0 && !d->Bozuk) {
        HataYaz(Hata, QStringLiteral("Aktarılacak sayfa yok."));
        return false;
    }
    if (d->Bozuk || !d->Boyaci.end() || d->Akis.Yazilan() == 0) {
        HataYaz(Hata, YazilamadiMetni(d->DosyaAdi));
        return false;
    }
    if (!d->Akis.Bosalt() || !d->Dosya.Bitir()) {
        HataYaz(Hata, d->Dosya.Hata());
        return false;
    }
    return true;
}

bool PdfYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    TPdfSayfaYazici yazici(DosyaAdi);
    yazici.Baslat(Rapor.Baslik);
    for (int no : Sayfalar)
        if (!yazici.SayfaYaz(Sayfasi(Rapor, no)))
            break;
    return yazici.Bitir(Hata);
}

bool JpegYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata,
             QStringList *Yazilanlar)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    const double pikselMm = JpegCozunurlugu / 25.4;
    for (size_t i = 0; i < Sayfalar.size(); ++i) {
        const THazirSayfa &sayfa = Sayfasi(Rapor, Sayfalar[i]);
        // One page in memory at a time.
        QImage resim(std::max(1, int(std::lround(sayfa.Genislik * pikselMm))),
                     std::max(1, int(std::lround(sayfa.Yukseklik * pikselMm))), QImage::Format_RGB32);
        const int noktaMetre = int(std::lround(JpegCozunurlugu / 0.0254));
        resim.setDotsPerMeterX(noktaMetre);
        resim.setDotsPerMeterY(noktaMetre);
        resim.fill(Qt::white);
        {
            QPainter boyaci(&resim);
            SayfaCiz(boyaci, sayfa, pikselMm);
        }
        const QString ad = JpegSayfaDosyasi(DosyaAdi, int(i + 1));
        // Encoded in memory and written whole, as the image writer does not see a short write of the file.
        QByteArray jpeg;
        QBuffer tampon(&jpeg);
        tampon.open(QIODevice::WriteOnly);
        if (!resim.save(&tampon, "JPEG", JpegKalitesi)) {
            HataYaz(Hata, YazilamadiMetni(ad));
            return false;
        }
        if (!DosyayaYaz(ad, jpeg, Hata))
            return false;
        if (Yazilanlar)
            Yazilanlar->append(ad);
    }
    return true;
}

// --- texts in rows and columns: XLSX and CSV -------------------------------------------------------------------

TMetinTablosu MetinTablosu(const THazirRapor &Rapor, const std::vector<int> &Sayfalar)
{
    constexpr double SatirToleransi = 1.0, SutunToleransi = 2.0;
    struct TParca
    {
        double Ust, Sol;
        const QString *Metin;
    };
    std::vector<std::vector<TParca>> sayfaParcalari;
    std::vector<double> sollar;
    for (int no : Sayfalar) {
        if (no < 1 || size_t(no) > Rapor.Sayfalar.size())
            continue;
        std::vector<TParca> parcalar;
        for (const THazirNesne &n : Sayfasi(Rapor, no).Nesneler)
            if (n.Tur == TNesneTuru::Metin && !n.Metin.trimmed().isEmpty()) {
                parcalar.push_back({n.Alan.top(), n.Alan.left(), &n.Metin});
                sollar.push_back(n.Alan.left());
            }
        std::sort(parcalar.begin(), parcalar.end(),
                  [](const TParca &a, const TParca &b) { return a.Ust != b.Ust ? a.Ust < b.Ust : a.Sol < b.Sol; });
        sayfaParcalari.push_back(std::move(parcalar));
    }

    // Column starts: a left edge more than the tolerance past the start of the column before opens a new one.
    std::sort(sollar.begin(), sollar.end());
    std::vector<double> sutunBaslari;
    for (double sol : sollar)
        if (sutunBaslari.empty() || sol - sutunBaslari.back() > SutunToleransi)
            sutunBaslari.push_back(sol);
    const auto sutunu = [&](double sol) {
        return int(std::upper_bound(sutunBaslari.begin(), sutunBaslari.end(), sol) - sutunBaslari.begin()) - 1;
    };

    TMetinTablosu tablo;
    tablo.SutunSayisi = int(sutunBaslari.size());
    tablo.SutunBaslari = sutunBaslari;
    for (const std::vector<TParca> &parcalar : sayfaParcalari) {
        size_t i = 0;
        while (i < parcalar.size()) {
            const double satirUstu = parcalar[i].Ust;
            std::vector<QString> satir(size_t(tablo.SutunSayisi));
            for (; i < parcalar.size() && parcalar[i].Ust - satirUstu <= SatirToleransi; ++i) {
                QString &hucre = satir[size_t(sutunu(parcalar[i].Sol))];
                if (!hucre.isEmpty())
                    hucre += QLatin1Char(' ');
                hucre += parcalar[i].Metin->trimmed();
            }
            tablo.Satirlar.push_back(std::move(satir));
        }
    }
    return tablo;
}

bool CsvYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    const TMetinTablosu tablo = MetinTablosu(Rapor, Sayfalar);
    QString metin;
    for (const std::vector<QString> &satir : tablo.Satirlar) {
        for (size_t i = 0; i < satir.size(); ++i) {
            if (i > 0)
                metin += QLatin1Char(';');
            const QString &hucre = satir[i];
            if (hucre.contains(QLatin1Char(';')) || hucre.contains(QLatin1Char('"')) ||
                hucre.contains(QLatin1Char('\n')) || hucre.contains(QLatin1Char('\r'))) {
                QString tirnakli = hucre;
                tirnakli.replace(QLatin1String("\""), QLatin1String("\"\""));
                metin += QLatin1Char('"') + tirnakli + QLatin1Char('"');
            } else {
                metin += hucre;
            }
        }
        metin += QLatin1String("\r\n");
    }
    return DosyayaYaz(DosyaAdi, metin.toUtf8(), Hata);
}

bool XlsxYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    const TMetinTablosu tablo = MetinTablosu(Rapor, Sayfalar);
    constexpr lxw_row_t EnFazlaSatir = 1048576;
    if (tablo.Satirlar.size() > EnFazlaSatir || tablo.SutunSayisi > 16384) {
        HataYaz(Hata, QStringLiteral("Rapor bir çalışma sayfasına sığmıyor; daha az sayfa seçiniz."));
        return false;
    }

    // Written beside the target and renamed, so a failure leaves no half-written file under the name.
    const QString gecici = DosyaAdi + QStringLiteral(".yaziliyor");
    const QByteArray geciciAd = QFile::encodeName(gecici);
    lxw_workbook_options secenek{};
    secenek.constant_memory = LXW_TRUE;
    lxw_workbook *kitap = workbook_new_opt(geciciAd.constData(), &secenek);
    if (!kitap) {
        HataYaz(Hata, YazilamadiMetni(DosyaAdi));
        return false;
    }
    QByteArray baslik = Rapor.Baslik.toUtf8();
    lxw_doc_properties ozellikler{};
    ozellikler.title = baslik.data();
    workbook_set_properties(kitap, &ozellikler);
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Rapor");
    lxw_format *kaydir = workbook_add_format(kitap);
    format_set_text_wrap(kaydir);
    format_set_align(kaydir, LXW_ALIGN_VERTICAL_TOP);

    // Column widths from the distances of the column starts (about 1.9 mm per character of the default font).
    const std::vector<double> &baslar = tablo.SutunBaslari;
    for (size_t c = 0; c < baslar.size(); ++c) {
        const double genislik = c + 1 < baslar.size() ? baslar[c + 1] - baslar[c] : 30.0;
        worksheet_set_column(sayfa, lxw_col_t(c), lxw_col_t(c), std::clamp(genislik / 1.9, 2.0, 80.0), nullptr);
    }

    lxw_error sonuc = LXW_NO_ERROR;
    for (size_t r = 0; r < tablo.Satirlar.size() && sonuc == LXW_NO_ERROR; ++r) {
        const std::vector<QString> &satir = tablo.Satirlar[r];
        for (size_t c = 0; c < satir.size() && sonuc == LXW_NO_ERROR; ++c) {
            if (satir[c].isEmpty())
                continue;
            // A cell holds at most 32767 characters.
            const QByteArray hucre = satir[c].left(32767).toUtf8();
            sonuc = worksheet_write_string(sayfa, lxw_row_t(r), lxw_col_t(c), hucre.constData(),
                                           satir[c].contains(QLatin1Char('\n')) ? kaydir : nullptr);
        }
    }
    const lxw_error kapanis = workbook_close(kitap);
    if (sonuc != LXW_NO_ERROR || kapanis != LXW_NO_ERROR) {
        QFile::remove(gecici);
        HataYaz(Hata, YazilamadiMetni(DosyaAdi) + QLatin1Char(' ') +
                          QString::fromUtf8(lxw_strerror(sonuc != LXW_NO_ERROR ? sonuc : kapanis)));
        return false;
    }
    // Put over the old file in one step: a failed rename leaves the old one as it was.
    if (::rename(geciciAd.constData(), QFile::encodeName(DosyaAdi).constData()) != 0) {
        QFile::remove(gecici);
        HataYaz(Hata, YazilamadiMetni(DosyaAdi));
        return false;
    }
    return true;
}

// --- HTML ----------------------------------------------------------------------------------------------------

namespace {

QString CssRengi(const QColor &Renk)
{
    return Renk.isValid() ? Renk.name(QColor::HexRgb) : QStringLiteral("#000000");
}

QString CssCerceve(const TCerceve &Cerceve)
{
    if (!Cerceve.Var())
        return {};
    const QString cizgi = QStringLiteral("%1mm solid %2").arg(Mm(Cerceve.Kalinlik), CssRengi(Cerceve.Renk));
    QString css;
    if (Cerceve.Sol)
        css += QStringLiteral("border-left:%1;").arg(cizgi);
    if (Cerceve.Ust)
        css += QStringLiteral("border-top:%1;").arg(cizgi);
    if (Cerceve.Sag)
        css += QStringLiteral("border-right:%1;").arg(cizgi);
    if (Cerceve.Alt)
        css += QStringLiteral("border-bottom:%1;").arg(cizgi);
    return css;
}

QString CssKonum(const QRectF &Alan)
{
    return QStringLiteral("left:%1mm;top:%2mm;width:%3mm;height:%4mm;")
        .arg(Mm(Alan.left()), Mm(Alan.top()), Mm(Alan.width()), Mm(Alan.height()));
}

} // namespace

bool HtmlYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
                .arg(Rapor.Baslik.toHtmlEscaped());
    html += QStringLiteral(
        "<style>\nbody{background:#808080;margin:0;padding:4mm 0;}\n"
        ".sayfa{position:relative;overflow:hidden;background:#ffffff;margin:0 auto 4mm auto;"
        "page-break-after:always;}\n"
        ".n{position:absolute;box-sizing:border-box;overflow:hidden;padding:0.2mm 0.5mm;white-space:pre-wrap;"
        "display:flex;flex-direction:column;}\n"
        "@media print{body{background:none;padding:0;}.sayfa{margin:0;}}\n</style>\n</head>\n<body>\n");
    // Pictures shared between objects are written once per use; a data address keeps the page one file.
    std::map<const QImage *, QString> resimAdresleri;
    for (int no : Sayfalar) {
        const THazirSayfa &sayfa = Sayfasi(Rapor, no);
        html += QStringLiteral("<div class=\"sayfa\" id=\"sayfa%1\" style=\"width:%2mm;height:%3mm;\">\n")
                    .arg(no)
                    .arg(Mm(sayfa.Genislik), Mm(sayfa.Yukseklik));
        for (const THazirNesne &n : sayfa.Nesneler) {
            QString stil = CssKonum(n.Alan);
            switch (n.Tur) {
            case TNesneTuru::Metin: {
                const TYaziTipi &y = n.YaziTipi;
                stil += QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
                            .arg(y.Ad.toHtmlEscaped(), QString::number(y.Boyut), CssRengi(y.Renk));
                if (y.Kalin)
                    stil += QStringLiteral("font-weight:bold;");
                if (y.Italik)
                    stil += QStringLiteral("font-style:italic;");
                if (y.AltiCizili)
                    stil += QStringLiteral("text-decoration:underline;");
                static const char *const hizalar[] = {"left", "center", "right", "justify"};
                stil += QStringLiteral("text-align:%1;").arg(QLatin1String(hizalar[int(n.Yatay)]));
                static const char *const dikeyler[] = {"flex-start", "center", "flex-end"};
                stil += QStringLiteral("justify-content:%1;").arg(QLatin1String(dikeyler[int(n.Dikey)]));
                if (!n.KelimeKaydir)
                    stil += QStringLiteral("white-space:pre;");
                if (n.Zemin.isValid() && n.Zemin.alpha() > 0)
                    stil += QStringLiteral("background:%1;").arg(CssRengi(n.Zemin));
                stil += CssCerceve(n.Cerceve);
                html += QStringLiteral("<div class=\"n\" style=\"%1\"><span>%2</span></div>\n")
                            .arg(stil, n.Metin.toHtmlEscaped());
                break;
            }
            case TNesneTuru::Resim: {
                if (!n.Resim || n.Resim->isNull())
                    break;
                QString &adres = resimAdresleri[n.Resim.get()];
                if (adres.isEmpty())
                    adres =
                        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(PngVerisi(*n.Resim).toBase64());
                stil += CssCerceve(n.Cerceve);
                html += QStringLiteral("<img class=\"n\" style=\"%1object-fit:%2;padding:0;\" src=\"%3\" alt=\"\">\n")
                            .arg(stil, n.Orantili ? QStringLiteral("contain") : QStringLiteral("fill"), adres);
                break;
            }
            case TNesneTuru::Cizgi: {
                // A line as an SVG, so that slanting lines come out too.
                const double k = std::max(0.1, n.Cerceve.Kalinlik);
                const QRectF a = n.Alan;
                html +=
                    QStringLiteral("<svg style=\"position:absolute;left:0;top:0;overflow:visible;\" width=\"1\" "
                                   "height=\"1\"><line x1=\"%1mm\" y1=\"%2mm\" x2=\"%3mm\" y2=\"%4mm\" "
                                   "stroke=\"%5\" stroke-width=\"%6mm\"/></svg>\n")
                        .arg(Mm(a.left()), Mm(a.top()), Mm(a.right()), Mm(a.bottom()), CssRengi(n.Cerceve.Renk), Mm(k));
                break;
            }
            case TNesneTuru::Dikdortgen:
                stil += QStringLiteral("border:%1mm solid %2;")
                            .arg(Mm(std::max(0.1, n.Cerceve.Kalinlik)), CssRengi(n.Cerceve.Renk));
                if (n.Zemin.isValid() && n.Zemin.alpha() > 0)
                    stil += QStringLiteral("background:%1;").arg(CssRengi(n.Zemin));
                html += QStringLiteral("<div class=\"n\" style=\"%1padding:0;\"></div>\n").arg(stil);
                break;
            }
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return DosyayaYaz(DosyaAdi, html.toUtf8(), Hata);
}

// --- XML: our own simple layout of pages and objects ---------------------------------------------------------

namespace {

// XML 1.0 has no place for most control characters; a text from the database may still hold one.
QString XmlMetni(const QString &Metin)
{
    QString sonuc;
    sonuc.reserve(Metin.size());
    for (const QChar c : Metin) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        sonuc += c;
    }
    return sonuc;
}

} // namespace

bool XmlYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    QByteArray veri;
    QXmlStreamWriter xml(&veri);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Rapor"));
    xml.writeAttribute(QStringLiteral("Baslik"), XmlMetni(Rapor.Baslik));
    xml.writeAttribute(QStringLiteral("SayfaSayisi"), QString::number(Sayfalar.size()));
    const auto alanYaz = [&xml](const QRectF &a) {
        xml.writeAttribute(QStringLiteral("X"), Mm(a.left()));
        xml.writeAttribute(QStringLiteral("Y"), Mm(a.top()));
        xml.writeAttribute(QStringLiteral("Genislik"), Mm(a.width()));
        xml.writeAttribute(QStringLiteral("Yukseklik"), Mm(a.height()));
    };
    const auto cerceveYaz = [&xml](const TCerceve &c) {
        if (!c.Var())
            return;
        QString kenarlar;
        if (c.Sol)
            kenarlar += QLatin1Char('L');
        if (c.Ust)
            kenarlar += QLatin1Char('T');
        if (c.Sag)
            kenarlar += QLatin1Char('R');
        if (c.Alt)
            kenarlar += QLatin1Char('B');
        xml.writeAttribute(QStringLiteral("Cerceve"), kenarlar);
        xml.writeAttribute(QStringLiteral("CerceveKalinligi"), Mm(c.Kalinlik));
        xml.writeAttribute(QStringLiteral("CerceveRengi"), CssRengi(c.Renk));
    };
    for (int no : Sayfalar) {
        const THazirSayfa &sayfa = Sayfasi(Rapor, no);
        xml.writeStartElement(QStringLiteral("Sayfa"));
        xml.writeAttribute(QStringLiteral("No"), QString::number(no));
        xml.writeAttribute(QStringLiteral("Genislik"), Mm(sayfa.Genislik));
        xml.writeAttribute(QStringLiteral("Yukseklik"), Mm(sayfa.Yukseklik));
        xml.writeAttribute(QStringLiteral("Yatay"), SayfaYatayMi(sayfa) ? QStringLiteral("1") : QStringLiteral("0"));
        for (const THazirNesne &n : sayfa.Nesneler) {
            switch (n.Tur) {
            case TNesneTuru::Metin:
                xml.writeStartElement(QStringLiteral("Metin"));
                alanYaz(n.Alan);
                xml.writeAttribute(QStringLiteral("YaziTipi"), XmlMetni(n.YaziTipi.Ad));
                xml.writeAttribute(QStringLiteral("Boyut"), QString::number(n.YaziTipi.Boyut));
                if (n.YaziTipi.Kalin)
                    xml.writeAttribute(QStringLiteral("Kalin"), QStringLiteral("1"));
                if (n.YaziTipi.Italik)
                    xml.writeAttribute(QStringLiteral("Italik"), QStringLiteral("1"));
                if (n.YaziTipi.AltiCizili)
                    xml.writeAttribute(QStringLiteral("AltiCizili"), QStringLiteral("1"));
                xml.writeAttribute(QStringLiteral("Renk"), CssRengi(n.YaziTipi.Renk));
                xml.writeAttribute(QStringLiteral("Hiza"), HizaAdi(n.Yatay));
                xml.writeAttribute(QStringLiteral("DikeyHiza"), DikeyHizaAdi(n.Dikey));
                if (n.Zemin.isValid())
                    xml.writeAttribute(QStringLiteral("Zemin"), CssRengi(n.Zemin));
                cerceveYaz(n.Cerceve);
                xml.writeCharacters(XmlMetni(n.Metin));
                xml.writeEndElement();
                break;
            case TNesneTuru::Resim:
                xml.writeStartElement(QStringLiteral("Resim"));
                alanYaz(n.Alan);
                cerceveYaz(n.Cerceve);
                if (n.Resim && !n.Resim->isNull())
                    xml.writeCharacters(QString::fromLatin1(PngVerisi(*n.Resim).toBase64()));
                xml.writeEndElement();
                break;
            case TNesneTuru::Cizgi:
                xml.writeStartElement(QStringLiteral("Cizgi"));
                alanYaz(n.Alan);
                xml.writeAttribute(QStringLiteral("Kalinlik"), Mm(n.Cerceve.Kalinlik));
                xml.writeAttribute(QStringLiteral("Renk"), CssRengi(n.Cerceve.Renk));
                xml.writeEndElement();
                break;
            case TNesneTuru::Dikdortgen:
                xml.writeStartElement(QStringLiteral("Dikdortgen"));
                alanYaz(n.Alan);
                xml.writeAttribute(QStringLiteral("Kalinlik"), Mm(n.Cerceve.Kalinlik));
                xml.writeAttribute(QStringLiteral("Renk"), CssRengi(n.Cerceve.Renk));
                if (n.Zemin.isValid())
                    xml.writeAttribute(QStringLiteral("Zemin"), CssRengi(n.Zemin));
                xml.writeEndElement();
                break;
            }
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return DosyayaYaz(DosyaAdi, veri, Hata);
}

// --- RTF: every object a frame placed on its page --------------------------------------------------------------

namespace {

QByteArray RtfMetni(const QString &Metin)
{
    QByteArray sonuc;
    for (const QChar c : Metin) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            sonuc += '\\';
            sonuc += char(u);
        } else if (u == '\n') {
            sonuc += "\\line ";
        } else if (u == '\r') {
            continue;
        } else if (u == '\t') {
            sonuc += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            sonuc += char(u);
        } else if (u >= 0x20 || u == 0) {
            if (u == 0)
                continue;
            sonuc += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return sonuc;
}

class TRtfRenkleri
{
public:
    int Sira(const QColor &Renk)
    {
        const QRgb rgb = (Renk.isValid() ? Renk : QColor(Qt::black)).rgb() & 0xFFFFFF;
        for (size_t i = 0; i < fRenkler.size(); ++i)
            if (fRenkler[i] == rgb)
                return int(i + 1);
        fRenkler.push_back(rgb);
        return int(fRenkler.size());
    }
    QByteArray Tablo() const
    {
        QByteArray t = "{\\colortbl;";
        for (QRgb r : fRenkler)
            t += "\\red" + QByteArray::number(qRed(r)) + "\\green" + QByteArray::number(qGreen(r)) + "\\blue" +
                 QByteArray::number(qBlue(r)) + ';';
        return t + "}\n";
    }

private:
    std::vector<QRgb> fRenkler;
};

class TRtfYaziTipleri
{
public:
    int Sira(const QString &Ad)
    {
        const auto i = std::find(fAdlar.begin(), fAdlar.end(), Ad);
        if (i != fAdlar.end())
            return int(i - fAdlar.begin());
        fAdlar.push_back(Ad);
        return int(fAdlar.size() - 1);
    }
    QByteArray Tablo() const
    {
        QByteArray t = "{\\fonttbl";
        for (size_t i = 0; i < fAdlar.size(); ++i)
            t += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fnil\\fcharset162 " + RtfMetni(fAdlar[i]) + ";}";
        return t + "}\n";
    }

private:
    std::vector<QString> fAdlar;
};

QByteArray RtfCerceve(const TCerceve &Cerceve, TRtfRenkleri &Renkler)
{
    if (!Cerceve.Var())
        return {};
    const QByteArray cizgi = "\\brdrs\\brdrw" + QByteArray::number(std::clamp(TwipCevir(Cerceve.Kalinlik), 1, 75)) +
                             "\\brdrcf" + QByteArray::number(Renkler.Sira(Cerceve.Renk));
    QByteArray s;
    if (Cerceve.Ust)
        s += "\\brdrt" + cizgi;
    if (Cerceve.Sol)
        s += "\\brdrl" + cizgi;
    if (Cerceve.Alt)
        s += "\\brdrb" + cizgi;
    if (Cerceve.Sag)
        s += "\\brdrr" + cizgi;
    return s;
}

QByteArray RtfKonum(const QRectF &Alan)
{
    // Placed from the paper's corner; a negative height is an exact one.
    return "\\pvpg\\phpg\\posx" + QByteArray::number(TwipCevir(Alan.left())) + "\\posy" +
           QByteArray::number(TwipCevir(Alan.top())) + "\\absw" +
           QByteArray::number(std::max(1, TwipCevir(Alan.width()))) + "\\absh-" +
           QByteArray::number(std::max(1, TwipCevir(Alan.height()))) + "\\nowrap";
}

} // namespace

bool RtfYaz(const THazirRapor &Rapor, const std::vector<int> &Sayfalar, const QString &DosyaAdi, QString *Hata)
{
    if (!SayfalarGecerli(Rapor, Sayfalar, Hata))
        return false;
    TRtfRenkleri renkler;
    TRtfYaziTipleri yaziTipleri;
    renkler.Sira(Qt::black);
    yaziTipleri.Sira(TYaziTipi().Ad);
    QByteArray govde;
    bool ilk = true;
    for (int no : Sayfalar) {
        const THazirSayfa &sayfa = Sayfasi(Rapor, no);
        if (!ilk)
            govde += "\\sect";
        ilk = false;
        govde += "\\sectd\\sbkpage\\pgwsxn" + QByteArray::number(TwipCevir(sayfa.Genislik)) + "\\pghsxn" +
                 QByteArray::number(TwipCevir(sayfa.Yukseklik)) +
                 "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\\headery0\\footery0";
        if (SayfaYatayMi(sayfa))
            govde += "\\lndscpsxn";
        govde += '\n';
        for (const THazirNesne &n : sayfa.Nesneler) {
            switch (n.Tur) {
            case TNesneTuru::Metin: {
                static const char *const hizalar[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
                const TYaziTipi &y = n.YaziTipi;
                govde += "{\\pard\\plain" + RtfKonum(n.Alan) + hizalar[int(n.Yatay)] + RtfCerceve(n.Cerceve, renkler);
                if (n.Zemin.isValid() && n.Zemin.alpha() > 0)
                    govde += "\\cbpat" + QByteArray::number(renkler.Sira(n.Zemin));
                govde += "\\f" + QByteArray::number(yaziTipleri.Sira(y.Ad)) + "\\fs" +
                         QByteArray::number(int(std::lround(y.Boyut * 2))) + "\\cf" +
                         QByteArray::number(renkler.Sira(y.Renk));
                if (y.Kalin)
                    govde += "\\b";
                if (y.Italik)
                    govde += "\\i";
                if (y.AltiCizili)
                    govde += "\\ul";
                govde += ' ' + RtfMetni(n.Metin) + "\\par}\n";
                break;
            }
            case TNesneTuru::Resim: {
                if (!n.Resim || n.Resim->isNull())
                    break;
                QSizeF hedef = n.Alan.size();
                if (n.Orantili)
                    hedef = QSizeF(n.Resim->size()).scaled(n.Alan.size(), Qt::KeepAspectRatio);
                govde += "{\\pard\\plain" + RtfKonum(n.Alan) + "\\qc" + RtfCerceve(n.Cerceve, renkler) +
                         "{\\pict\\pngblip\\picw" + QByteArray::number(n.Resim->width()) + "\\pich" +
                         QByteArray::number(n.Resim->height()) + "\\picwgoal" +
                         QByteArray::number(TwipCevir(hedef.width())) + "\\pichgoal" +
                         QByteArray::number(TwipCevir(hedef.height())) + '\n' + PngVerisi(*n.Resim).toHex() +
                         "}\\par}\n";
                break;
            }
            case TNesneTuru::Cizgi: {
                // Frames draw borders only: a horizontal line is the top border of a flat frame, a vertical one
                // the left border of a narrow frame; a slanting line has no frame to stand for it.
                TCerceve c;
                c.Kalinlik = n.Cerceve.Kalinlik;
                c.Renk = n.Cerceve.Renk;
                QRectF a = n.Alan;
                if (a.height() < 0.01) {
                    c.Ust = true;
                    a.setHeight(std::max(0.5, c.Kalinlik));
                } else if (a.width() < 0.01) {
                    c.Sol = true;
                    a.setWidth(std::max(0.5, c.Kalinlik));
                } else {
                    break;
                }
                govde += "{\\pard\\plain" + RtfKonum(a) + RtfCerceve(c, renkler) + "\\fs2 \\par}\n";
                break;
            }
            case TNesneTuru::Dikdortgen: {
                TCerceve c;
                c.Sol = c.Ust = c.Sag = c.Alt = true;
                c.Kalinlik = n.Cerceve.Kalinlik;
                c.Renk = n.Cerceve.Renk;
                govde += "{\\pard\\plain" + RtfKonum(n.Alan) + RtfCerceve(c, renkler);
                if (n.Zemin.isValid() && n.Zemin.alpha() > 0)
                    govde += "\\cbpat" + QByteArray::number(renkler.Sira(n.Zemin));
                govde += "\\fs2 \\par}\n";
                break;
            }
            }
        }
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\uc1\\deff0\n";
    rtf += yaziTipleri.Tablo();
    rtf += renkler.Tablo();
    rtf += "{\\info{\\title " + RtfMetni(Rapor.Baslik) + "}}\n";
    const THazirSayfa &ilkSayfa = Sayfasi(Rapor, Sayfalar.front());
    rtf += "\\paperw" + QByteArray::number(TwipCevir(ilkSayfa.Genislik)) + "\\paperh" +
           QByteArray::number(TwipCevir(ilkSayfa.Yukseklik)) + "\\margl0\\margr0\\margt0\\margb0\n";
    rtf += govde;
    rtf += "}\n";
    return DosyayaYaz(DosyaAdi, rtf, Hata);
}

// --- the dialog-free export of the preview -----------------------------------------------------------------------

bool DosyayaAktar(const THazirRapor &Rapor, const QString &DosyaAdi, const QString &SayfaNumaralari, bool Ac,
                  QString *Hata)
{
    TCiktiBicimi bicim;
    if (!UzantidanBicim(DosyaAdi, bicim)) {
        HataYaz(Hata, QStringLiteral("\"%1\" uzantılı dosyalara aktarılamaz.").arg(QFileInfo(DosyaAdi).suffix()));
        return false;
    }
    if (Rapor.Bos()) {
        HataYaz(Hata, QStringLiteral("Aktarılacak sayfa yok."));
        return false;
    }
    std::vector<int> sayfalar;
    if (!SayfaListesiniCoz(SayfaNumaralari, int(Rapor.Sayfalar.size()), sayfalar, Hata))
        return false;

    bool tamam = false;
    switch (bicim) {
    case TCiktiBicimi::PDF:
        tamam = PdfYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    case TCiktiBicimi::Excel:
        tamam = XlsxYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    case TCiktiBicimi::Word:
        tamam = RtfYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    case TCiktiBicimi::HTML:
        tamam = HtmlYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    case TCiktiBicimi::XML:
        tamam = XmlYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    case TCiktiBicimi::CSV:
        tamam = CsvYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    case TCiktiBicimi::JPEG:
        // The page files of an earlier export would mix with the new ones (and be attached with them).
        for (const QString &eski : JpegSayfaDosyalari(DosyaAdi))
            QFile::remove(eski);
        tamam = JpegYaz(Rapor, sayfalar, DosyaAdi, Hata);
        break;
    }
    if (tamam && Ac) {
        const QString acilacak = bicim == TCiktiBicimi::JPEG ? JpegSayfaDosyasi(DosyaAdi, 1) : DosyaAdi;
        if (QFileInfo::exists(acilacak))
            DosyaAc(acilacak);
    }
    return tamam;
}

// --- e-mail --------------------------------------------------------------------------------------------------

QString EPostaKonusu(const QString &FirmaUnvani, const QString &RaporAdi)
{
    return FirmaUnvani + QLatin1Char(' ') + RaporAdi;
}

QString EPostaMetni(const QString &RaporAdi)
{
    return QStringLiteral("Sayın yetkili,\r\n\r\n\"%1\" dokümanı ekte ilginize sunulmuştur.\r\n\r\nSaygılar..")
               .arg(RaporAdi) +
           QStringLiteral("\r\n\r\n\r\n") +
           QStringLiteral("NOT : Bu e-posta KORDIVAN® Muhasebe Programı tarafından otomatik olarak oluşturulmuştur.");
}

QStringList EkDosyalariniHazirla(const THazirRapor &Rapor, TCiktiBicimi Bicim, const QString &RaporAdi,
                                 const QString &SayfaNumaralari, QString *Hata)
{
    QString govde = DosyaAdiBicimi(RaporAdi.trimmed());
    if (govde.isEmpty())
        govde = QStringLiteral("Rapor");
    const QString yol = GeciciKlasorYolu() + govde + BicimUzantisi(Bicim);
    if (!DosyayaAktar(Rapor, yol, SayfaNumaralari, false, Hata))
        return {};
    QStringList ekler;
    if (Bicim == TCiktiBicimi::JPEG) {
        ekler = JpegSayfaDosyalari(yol);
        if (ekler.isEmpty())
            ekler << JpegSayfaDosyasi(yol, 1);
    } else {
        ekler << yol;
    }
    ekler.erase(std::remove_if(ekler.begin(), ekler.end(), [](const QString &f) { return !QFileInfo::exists(f); }),
                ekler.end());
    if (ekler.isEmpty())
        HataYaz(Hata, YazilamadiMetni(yol));
    return ekler;
}

namespace {

// An address goes to the mail program as a bare argument: one that looks like an option or carries the parts of
// a mail address (?, &, blanks, brackets) would be read as more than an address.
bool AdresGecerli(const QString &Adres)
{
    static const QRegularExpression desen(QStringLiteral("^[^\\s<>()\\[\\]\"',;:?&=%\\\\/-][^\\s<>()\\[\\]\"',;:?&=%"
                                                         "\\\\/]*@[^\\s<>()\\[\\]\"',;:?&=%\\\\/@]+$"));
    return desen.match(Adres).hasMatch();
}

void UyariGoster(const QString &Metin)
{
    MesajKutusuGoster(Metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

bool EPostaGonder(const QStringList &Ekler, const std::vector<TEPostaAlicisi> &Alicilar, const QString &Konu,
                  const QString &Metin, QString *Hata)
{
    const QString gonderilemedi =
        QStringLiteral("E-Posta gönderilemedi. Kullandığınız mail programını kapatıp tekrar deneyiniz.");
    const auto basarisiz = [&](const QString &mesaj) {
        HataYaz(Hata, mesaj);
        UyariGoster(mesaj);
        return false;
    };

    QStringList adresler;
    for (const TEPostaAlicisi &a : Alicilar) {
        if (!a.Sec || a.Adres.trimmed().isEmpty())
            continue;
        const QString adres = a.Adres.trimmed();
        if (!AdresGecerli(adres))
            return basarisiz(QStringLiteral("\"%1\" geçerli bir e-posta adresi değil.").arg(adres));
        adresler << adres;
    }

    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return basarisiz(QStringLiteral("E-Posta gönderilemedi: \"xdg-email\" programı bulunamadı. "
                                        "Lütfen xdg-utils paketini kurunuz."));

    QStringList argumanlar{QStringLiteral("--utf8"), QStringLiteral("--subject"), Konu, QStringLiteral("--body"),
                           Metin};
    for (const QString &ek : Ekler)
        if (QFileInfo::exists(ek))
            argumanlar << QStringLiteral("--attach") << QFileInfo(ek).absoluteFilePath();
    argumanlar << adresler;

    // The mail program may stay open with the message long after: a start that has not ended in a few seconds
    // counts as handed over and is left to run.
    auto *surec = new QProcess;
    surec->setProgram(program);
    surec->setArguments(argumanlar);
    surec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    surec->setStandardOutputFile(QProcess::nullDevice());
    surec->start();
    if (!surec->waitForStarted(5000)) {
        delete surec;
        return basarisiz(gonderilemedi);
    }
    if (!surec->waitForFinished(5000)) {
        QObject::connect(surec, &QProcess::finished, surec, &QObject::deleteLater);
        return true;
    }
    const bool tamam = surec->exitStatus() == QProcess::NormalExit && surec->exitCode() == 0;
    delete surec;
    if (!tamam)
        return basarisiz(gonderilemedi);
    return true;
}

} // namespace Rapor

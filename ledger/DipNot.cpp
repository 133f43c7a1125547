/*
 * Keeps the footnotes of a statement for one firm and year, stored as a Windows-1254 XML file.
 * Yukle reads the saved notes and Hazirla then completes them from the standard list built into
 * the program; Kaydet writes back what Belge makes of the list. XMLDosyaAdi, FirmaKodu and Yil
 * must be set before either Yukle or Kaydet. Notes with a standard code are saved without their
 * text, which the standard list supplies again on loading.
 */
#include "ledger/DipNot.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FirmaDosyalari.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

// Blanks alone do not count as a value; Belge leaves out a note for which this is false.
bool TDipNot::DegerVar() const
{
    for (int i = 1; i <= 5; ++i)
        if (!Deger(i).trimmed().isEmpty())
            return true;
    return false;
}

QString TDipNot::Deger(int No) const
{
    switch (No) {
    case 1:
        return Deger1;
    case 2:
        return Deger2;
    case 3:
        return Deger3;
    case 4:
        return Deger4;
    case 5:
        return Deger5;
    default:
        return {};
    }
}

// A number outside 1 to 5 is ignored, and Yukle relies on it: an element such as "DegerX" converts
// to 0 and changes nothing.
void TDipNot::DegerAta(int No, const QString &Deger)
{
    switch (No) {
    case 1:
        Deger1 = Deger;
        break;
    case 2:
        Deger2 = Deger;
        break;
    case 3:
        Deger3 = Deger;
        break;
    case 4:
        Deger4 = Deger;
        break;
    case 5:
        Deger5 = Deger;
        break;
    default:
        break;
    }
}

// Read once, on first use. If the resource cannot be opened, the list stays empty for the rest of
// the run.
const QList<TStandartDipNot> &StandartDipNotlar()
{
    static const QList<TStandartDipNot> liste = [] {
        QList<TStandartDipNot> l;
        QFile f(u":/maliTablolar/StandartDipnotlar.txt"_s);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning("Standart dipnotlar okunamadı");
            return l;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString satir = in.readLine();
            if (satir.trimmed().isEmpty() || satir.startsWith(u'#'))
                continue;
            // the text runs to the end of the line and keeps its leading blank
            const QStringList p = satir.split(u'|');
            if (p.size() < 4)
                continue;
            // The text may itself contain the separator: in "4000|1|Madde|a|b" the parts from the
            // fourth on are joined again to "a|b".
            l.append({p.at(0).trimmed(), p.at(1).trimmed().toInt(), p.at(2).trimmed(), p.mid(3).join(u'|')});
        }
        return l;
    }();
    return liste;
}

// Both ends belong to the ranges: 4999 is standard, 5000 is not. Yukle and Belge must use the same
// test, or a text left out on saving would not be expected on loading.
bool StandartDipNotKodu(const QString &Kod)
{
    const qint32 k = MetniTamsayiyaCevir(Kod);
    return (k >= 4000 && k <= 4999) || (k >= 7000 && k <= 7999);
}

// The list owns the note; the pointer stays good while the list grows, since the vector moves only
// the unique_ptrs.
TDipNot *TDipNotlar::Add()
{
    fOgeler.push_back(std::make_unique<TDipNot>());
    return fOgeler.back().get();
}

// With YoksaEkle a note of the same code is reused: its number, item and text are overwritten, its
// values stay, and Deger is ignored. Without it a new note is appended even if the code exists,
// and Deger becomes its first value.
TDipNot *TDipNotlar::Ekle(const QString &Kod, int MaddeNo, const QString &Madde, const QString &Aciklama,
                          const QString &Deger, bool YoksaEkle)
{
    TDipNot *n = YoksaEkle ? Bul(Kod) : nullptr;
    if (!n)
        n = Add();
    n->Kod = Kod;
    n->MaddeNo = MaddeNo;
    n->Madde = Madde;
    n->Aciklama = Aciklama;
    if (!YoksaEkle)
        n->Deger1 = Deger;
    return n;
}

TDipNot *TDipNotlar::Bul(const QString &Kod) const
{
    for (const auto &n : fOgeler)
        if (n->Kod == Kod)
            return n.get();
    return nullptr;
}

// Standard notes already loaded get their texts back in place; the others are appended behind the
// loaded ones.
void TDipNotlar::Hazirla()
{
    for (const TStandartDipNot &s : StandartDipNotlar())
        Ekle(s.Kod, s.MaddeNo, s.Madde, s.Aciklama, QString(), true);
}

// Backslashes are turned first because QFileInfo splits at them only on Windows: "C:\a\b.xml"
// gives "b.xml" everywhere.
QString TDipNotlar::DosyaAdi() const
{
    return QFileInfo(QString(XMLDosyaAdi).replace(u'\\', u'/')).fileName();
}

// Reports the first missing argument; on success it empties Mesaj, so an old message does not
// linger.
bool TDipNotlar::argumanlarTamam(QString *Mesaj) const
{
    QString m;
    if (XMLDosyaAdi.trimmed().isEmpty())
        m = u"Dipnotlar: XML Dosya Adı Belirtilmemiş."_s;
    else if (FirmaKodu.trimmed().isEmpty())
        m = u"Dipnotlar: FirmaKodu Belirtilmemiş."_s;
    else if (Yil <= 0)
        m = u"Dipnotlar: Yıl Belirtilmemiş."_s;
    if (Mesaj)
        *Mesaj = m;
    return m.isEmpty();
}

bool TDipNotlar::Yukle(QString *Mesaj)
{
    Clear();
    if (!argumanlarTamam(Mesaj))
        return false;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    bool tamam = true;
    // A false answer is no error here: the list then holds just the standard notes and the result
    // is true.
    if (FirmaDosyasiOku(DosyaAdi(), &b, QString(), Yil, FirmaKodu, QString())) {
        QStringDecoder cozucu("windows-1254");
        QXmlStreamReader r(QString(cozucu(b.data())));
        // a note is taken only once its element is complete, so a damaged file adds nothing half read
        std::vector<std::unique_ptr<TDipNot>> okunan;
        std::unique_ptr<TDipNot> n;
        // Depth 1 is the root, 2 a note, 3 a field of the note.
        int derinlik = 0;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::StartElement) {
                ++derinlik;
                if (derinlik == 2) {
                    n = std::make_unique<TDipNot>();
                } else if (derinlik == 3 && n) {
                    const QString ad = r.name().toString();
                    const QString metin = r.readElementText();
                    // readElementText has already consumed the field's end tag, so the loop will
                    // not see it; without this step the note's own end would be taken for depth 3
                    // and the note lost.
                    --derinlik;
                    if (ad == u"Kod"_s)
                        n->Kod = metin;
                    else if (ad == u"Aciklama"_s)
                        n->Aciklama = metin;
                    else if (ad.size() == 6 && ad.startsWith(u"Deger"_s))
                        n->DegerAta(ad.mid(5).toInt(), metin);
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (derinlik == 2 && n) {
                    if (StandartDipNotKodu(n->Kod))
                        n->Aciklama.clear();
                    okunan.push_back(std::move(n));
                }
                --derinlik;
            }
        }
        // One error drops all notes of the file, even those read whole, but Hazirla still runs
        // below: the caller gets false together with a usable standard list.
        if (r.hasError()) {
            tamam = false;
            if (Mesaj)
                *Mesaj = u"Dipnotlar: \"%1\" dosyası okunamadı (%2). Standart dipnotlar gösteriliyor; kaydedilene "
                         u"kadar kayıtlı dosya değiştirilmez."_s.arg(DosyaAdi(), r.errorString());
        } else {
            fOgeler = std::move(okunan);
        }
    }
    Hazirla();
    return tamam;
}

QByteArray TDipNotlar::Belge() const
{
    QString metin;
    QXmlStreamWriter w(&metin);
    w.setAutoFormatting(true);
    // A negative indent means tabs in Qt, here one per level.
    w.setAutoFormattingIndent(-1);
    w.writeStartElement(u"Dipnotlar"_s);
    for (const auto &n : fOgeler) {
        if (!n->DegerVar())
            continue;
        w.writeStartElement(u"Dipnot"_s);
        w.writeTextElement(u"Kod"_s, n->Kod);
        if (!StandartDipNotKodu(n->Kod))
            w.writeTextElement(u"Aciklama"_s, n->Aciklama);
        for (int i = 1; i <= 5; ++i)
            if (!n->Deger(i).isEmpty())
                w.writeTextElement(u"Deger"_s + QString::number(i), n->Deger(i));
        w.writeEndElement();
    }
    w.writeEndElement();
    // The declaration is put in front by hand because the writer fills a QString, which has no
    // byte encoding yet; the text is encoded only here, and the two must name the same encoding.
    QStringEncoder kodlayici("windows-1254");
    return QByteArray(R"(<?xml version="1.0" encoding="Windows-1254"?>)") + "\n" +
           QByteArray(kodlayici(metin.trimmed())) + "\n";
}

bool TDipNotlar::Kaydet(QString *Mesaj)
{
    if (!argumanlarTamam(Mesaj))
        return false;
    QBuffer b;
    // The data must be set before opening: QBuffer ignores setData on an open buffer.
    b.setData(Belge());
    b.open(QIODevice::ReadOnly);
    if (!FirmaDosyasiKaydet(DosyaAdi(), &b, QString(), QString(), Yil, FirmaKodu, QString())) {
        if (Mesaj)
            *Mesaj = u"Dipnotlar: \"%1\" dosyası kaydedilemedi."_s.arg(DosyaAdi());
        return false;
    }
    return true;
}

namespace {
// The name spans the whole calendar year: "BilDip" and 2024 give "BilDip_01012024_31122024.xml".
QString dipNotDosyaAdi(const QString &onek, qint32 Yil)
{
    const QString y = QString::number(Yil);
    return onek + u"_0101"_s + y + u"_3112"_s + y + u".xml"_s;
}
} // namespace

QString BilancoDipNotDosyaAdi(qint32 Yil)
{
    return dipNotDosyaAdi(u"BilDip"_s, Yil);
}

QString GelirTablosuDipNotDosyaAdi(qint32 Yil)
{
    return dipNotDosyaAdi(u"GelDip"_s, Yil);
}

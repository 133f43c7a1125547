#include "records/kodlar/KodTablosu.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ProgramKlasorleri.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcKodlar, "pelorin.kodlar", QtInfoMsg)

using namespace Qt::StringLiterals;

QStringList MetinDosyasiSatirlari(const QString &dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.exists())
        throw TDosyaHatasi(u"\"%1\" dosyası bulunamadı."_s.arg(QDir::toNativeSeparators(dosyaAdi)).toStdString());
    if (!dosya.open(QIODevice::ReadOnly))
        throw TDosyaHatasi(u"\"%1\" dosyası açılamadı: %2"_s.arg(dosyaAdi, dosya.errorString()).toStdString());
    QByteArray veri = dosya.readAll();
    if (veri.startsWith("\xEF\xBB\xBF"))
        veri.remove(0, 3);
    QString metin;
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        metin = utf8(veri);
        if (utf8.hasError()) {
            QStringDecoder eski("windows-1254");
            metin = eski.isValid() ? eski(veri) : QString::fromLatin1(veri);
        }
    }
    metin.replace(u"\r\n"_s, u"\n"_s);
    metin.replace(u'\r', u'\n');
    QStringList satirlar = metin.split(u'\n');
    // the line end of the last line gives no line of its own
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

const TKodTablosu &TKodTablosu::Al(const QString &ad)
{
    static QHash<QString, std::shared_ptr<TKodTablosu>> tablolar;
    const QString yol = QDir(ProgramVeriKlasoru()).filePath(u"kodlar/"_s + ad);
    auto &t = tablolar[yol];
    if (!t) {
        t = std::make_shared<TKodTablosu>();
        try {
            for (const QString &satir : MetinDosyasiSatirlari(yol)) {
                if (satir.trimmed().isEmpty() || satir.startsWith(u'#'))
                    continue;
                QStringList parcalar = satir.split(u'\t');
                Satir s;
                s.Kod = parcalar.takeFirst().trimmed();
                s.Metinler = parcalar;
                t->fSatirlar.append(s);
            }
        } catch (const TDosyaHatasi &h) {
            qCWarning(lcKodlar) << h.what();
        }
    }
    return *t;
}

const TKodTablosu::Satir *TKodTablosu::Bul(const QString &kod) const
{
    for (const Satir &s : fSatirlar) {
        if (s.Kod == kod)
            return &s;
    }
    return nullptr;
}

bool TKodTablosu::MetinAta(qint64 kod, int sutun, QString &metin) const
{
    const Satir *s = Bul(kod);
    if (!s || sutun < 0 || sutun >= s->Metinler.size())
        return false;
    metin = s->Metinler.at(sutun);
    return true;
}

QStringList TKodluListe::Metinler() const
{
    QStringList l;
    l.reserve(fOgeler.size());
    for (const Oge &o : fOgeler)
        l << o.Metin;
    return l;
}

qsizetype TKodluListe::Add(const QString &metin, qint32 kod)
{
    fOgeler.append({metin, kod});
    return fOgeler.size() - 1;
}

void TKodluListe::Sort()
{
    const auto anahtar = [](const QString &m) { return TurkceSiralamaAnahtari(TurkceBuyukHarfeCevir(m)); };
    std::stable_sort(fOgeler.begin(), fOgeler.end(),
                     [&](const Oge &a, const Oge &b) { return anahtar(a.Metin) < anahtar(b.Metin); });
}

/*
 * Splits and joins descriptions that keep a date, a number and a text in one string. Both parsers
 * write the zero date into the date field before reading and fill the caller's struct in place, so
 * fields the text does not name keep their values. The joining function uses the first parser to
 * take apart a text that already starts with its date.
 */
#include "common/GelismisAciklama.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"

#include <QRegularExpression>

namespace {

// Turns a failed conversion into the zero date, so a piece such as 99/99/2019 that has only the
// shape of a date does not end the parsing with an exception.
QDate tarihOku(const QString &metin)
{
    try {
        return MetniTariheCevir(metin);
    } catch (const TarihDonusumHatasi &) {
        return SifirTarih();
    }
}

} // namespace

void GelismisAciklamaAyristir(const QString &metin, TGelismisAciklama &aciklama)
{
    aciklama.Tarih = SifirTarih();
    const QStringList parcalar = MetniAyir(metin, QStringLiteral("*"), true);
    if (parcalar.size() == 1) {
        aciklama.Aciklama = parcalar[0];
    } else if (parcalar.size() == 2) {
        if (TarihBicimiGecerliMi(parcalar[0]))
            aciklama.Tarih = tarihOku(parcalar[0]);
        else
            aciklama.EvrakNo = parcalar[0];
        aciklama.Aciklama = parcalar[1];
        // Runs after the number was set, so for a period the first piece stands in both EvrakNo
        // and Aciklama.
        if (DonemBicimiGecerliMi(parcalar[0]))
            aciklama.Aciklama = parcalar[0] + QStringLiteral(" * ") + parcalar[1];
    } else if (parcalar.size() > 2) {
        if (TarihBicimiGecerliMi(parcalar[0]))
            aciklama.Tarih = tarihOku(parcalar[0]);
        aciklama.EvrakNo = parcalar[1];
        aciklama.Aciklama = parcalar[2];
    }
}

void CekAciklamasiAyristir(const QString &metin, TCekAciklamasi &cek, int calismaYili)
{
    cek.Vade = SifirTarih();
    static const QRegularExpression tarihAyraci(QStringLiteral("[/.,\\\\]"));
    for (const QString &parca : MetniAyir(metin, QStringLiteral(" -*(){}?+"), true)) {
        if (RakamlardanMiOlusur(parca)) {
            cek.CekNo = parca;
        } else if (TarihBicimiGecerliMi(parca)) {
            const QStringList p = parca.split(tarihAyraci);
            const int gun = MetniTamsayiyaCevir(p.value(0));
            const int ay = MetniTamsayiyaCevir(p.value(1));
            int yil = MetniTamsayiyaCevir(p.value(2));
            if (yil == 0)
                yil = calismaYili;
            if (ay != 0) {
                if (yil <= 99)
                    yil += 2000;
                // 15.03.19 arrives here as 2019, 3, 15.
                const QDate d(yil, ay, gun);
                cek.Vade = d.isValid() ? d : SifirTarih();
            }
        } else {
            cek.Aciklama = cek.Aciklama.isEmpty() ? parca : cek.Aciklama + u' ' + parca;
        }
    }
}

void GelismisAciklamaOlustur(QString EvrakNo, QString Aciklama, QString &Sonuc, const QDate &Tarih)
{
    const QString tarih = Tarih.toString(QStringLiteral("dd/MM/yyyy"));
    // An invalid date formats as an empty string, which any text starts with, hence the emptiness
    // test.
    if (!tarih.isEmpty() && Aciklama.startsWith(tarih)) {
        // Seeded with the caller's number, which survives when the text holds only date and text.
        TGelismisAciklama a{QDate(), EvrakNo, Aciklama};
        GelismisAciklamaAyristir(Aciklama, a);
        EvrakNo = a.EvrakNo;
        Aciklama = a.Aciklama;
    }
    if (TarihDoluMu(Tarih))
        Sonuc = tarih;
    for (const QString &parca : {EvrakNo, Aciklama})
        if (!parca.trimmed().isEmpty()) {
            if (!Sonuc.endsWith(u'*'))
                Sonuc += u'*';
            Sonuc += parca;
        }
}

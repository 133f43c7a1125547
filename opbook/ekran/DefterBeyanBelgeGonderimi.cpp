/*
 * Runs a batch of documents against the service one at a time, inside one session. The caller's
 * list is both input and output: each entry brings a document with its lines and takes away its
 * own result, while the returned totals count successes, failures and skips. For each document the
 * request is built, the reply is turned into an id or a message, and the outcome is written to the
 * vouchers before the entry counts as done. The session must be open before the first request and
 * is closed on the normal and the exception path alike.
 */
#include "opbook/ekran/DefterBeyanBelgeGonderimi.h"

#include "opbook/DefterBeyanBelgeleri.h"

#include <QList>
#include <QSet>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// What a call that brought no answer to read means for the user; empty when an answer came.
QString aktarimHatasi(const TDBSYaniti &y)
{
    // A status error gives empty text just like a success, because its reply still has a body for
    // DBSBelgeCevabiniOku to read. The other cases end with the text made here, and the reply is
    // not parsed.
    switch (y.Tur) {
    case hsBasarili:
    case hsDurumHatasi:
        return QString();
    case hsZamanAsimi:
        return u"Defter Beyan Sistemi zamanında cevap vermedi; belge işlenmemiş olabilir, listeyi hazırlayıp "
               u"durumunu kontrol ediniz."_s;
    case hsBoyutAsimi:
        return u"Defter Beyan Sistemi'nin cevabı izin verilen boyutu aştığı için okunmadı."_s;
    case hsIptal:
        return u"İşlem iptal edildi."_s;
    case hsTlsHatasi:
        return u"Defter Beyan Sistemi'nin sertifikası doğrulanamadı: "_s + DBSGosterilecekMetin(y.Hata);
    default:
        return u"Defter Beyan Sistemi'yle bağlantı kurulamadı ya da kesildi: "_s + DBSGosterilecekMetin(y.Hata);
    }
}

// Collects the voucher numbers the id must be written to: the document's own first, then those of
// its lines, each once in order of appearance. A document 12 with lines of 12, 15 and 15 gives 12,
// 15. Duplicates are detected on the raw value of Currency.
QList<Currency> fisNolari(const TDBSBelgeIsi &is)
{
    QList<Currency> l;
    QSet<qint64> gorulen;
    const auto ekle = [&](const QVariantMap &m) {
        const Currency no = m.value(u"FIS_NO"_s).value<Currency>();
        if (!gorulen.contains(no.Ham())) {
            gorulen.insert(no.Ham());
            l << no;
        }
    };
    ekle(is.Belge);
    for (const QVariantMap &s : is.Satirlar)
        ekle(s);
    return l;
}

} // namespace

QString DBSBelgeYolu(TDBSBelgeIslemi Islem, int Tur)
{
    return u"api/belge/%1/%2"_s.arg(Tur == 0 ? u"gider"_s : u"gelir"_s, Islem == dbiSil ? u"delete"_s : u"save"_s);
}

TDBSBelgeGonderimi DBSBelgeleriIsle(const TCalismaBaglami &Baglam, TDBSBelgeIslemi Islem, int Tur,
                                    std::vector<TDBSBelgeIsi> &Isler, const QString &MukellefNo,
                                    const QString &SMMMVergiNo, quint8 DefterTuru,
                                    const std::function<bool(int Sira)> &Devam)
{
    TDBSBelgeGonderimi g;
    TDBSGunlukYeri gunluk;
    // Results of an earlier run are cleared before the login, so entries never reached after a
    // failed login or a stop read as not processed, with no error and the id they already held.
    for (TDBSBelgeIsi &is : Isler) {
        is.Islendi = is.Basarili = false;
        is.Hata.clear();
        is.DbsId = is.Belge.value(u"BELGE_DBS_ID"_s).toString().trimmed();
    }
    try {
        DBSOturumAc(MukellefNo, SMMMVergiNo, DefterTuru, g.Oturum);
        if (g.Oturum.Basarili && DBSMukellefOturumuVarMi()) {
            const QString adres = DBSAdresi() + DBSBelgeYolu(Islem, Tur);
            for (size_t i = 0; i < Isler.size(); ++i) {
                if (Devam && !Devam(int(i))) {
                    g.Durduruldu = true;
                    break;
                }
                TDBSBelgeIsi &is = Isler[i];
                const QString fis = is.Belge.value(u"FIS_NO"_s).value<Currency>().OndalikMetni(0, u'.', 0);
                // Without an id there is nothing to name in the delete request. The entry is
                // counted in Atlanan only, and its Islendi and Basarili stay false.
                if (Islem == dbiSil && is.DbsId.isEmpty()) {
                    ++g.Atlanan;
                    continue;
                }
                const bool sil = Islem == dbiSil;
                DBSGunlugeBaslikYaz((sil ? u"BELGE SİLİNİYOR : FİŞ NO "_s : u"BELGE GÖNDERİLİYOR : FİŞ NO "_s) + fis);
                const QString govde = sil ? QString::fromStdString(ordered_json{{"id", is.DbsId.toStdString()}}.dump())
                                          : DBSBelgeGovdesi(Tur, is.Belge, is.Satirlar);
                const TDBSYaniti y = DBSMukellefIstegi("POST", adres, govde);
                is.Islendi = true;
                TDBSBelgeCevabi c;
                c.Mesaj = aktarimHatasi(y);
                if (c.Mesaj.isEmpty())
                    c = DBSBelgeCevabiniOku(y.Cevap, y.Durum, !sil);
                if (c.Basarili) {
                    QString hata;
                    const QString yeni = sil ? QString() : c.Id;
                    // The id goes to all vouchers of the document, and an empty one clears it
                    // after a delete. The entry's DbsId changes only once this write succeeds, so
                    // it keeps matching the book when the write fails.
                    if (DBSBelgeKimliginiYaz(Baglam, Tur, fisNolari(is), yeni, hata)) {
                        is.Basarili = true;
                        is.DbsId = yeni;
                    } else {
                        // the service holds what the book does not: say so with the id, for the user to repair
                        c.Mesaj = sil ? hata + u"\nBelge Defter Beyan Sistemi'nden silindi."_s
                                      : hata + u"\nDefter Beyan Sistemi'nin verdiği kimlik: "_s + c.Id;
                    }
                }
                if (is.Basarili) {
                    ++g.Basarili;
                } else {
                    is.Hata = c.Mesaj;
                    ++g.Hatali;
                }
            }
        }
    } catch (...) {
        DBSOturumKapat();
        throw;
    }
    DBSOturumKapat();
    g.GunlukYazildi = DBSGunluguDosyayaYaz(gunluk.Satirlar);
    return g;
}

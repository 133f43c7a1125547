#include "database/KayitGunlugu.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Ayarlar.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/VOZInsert.h"
#include "database/VeritabaniMesaj.h"

#include <QDateTime>

void KayitGunlugunuYaz(TKayitGunluguBilgisi &KayitBilgisi)
{
    TKayitGunluguBilgisi &k = KayitBilgisi;
    if (k.Yil < 1 && Firma.Yil > 1899)
        k.Yil = Firma.Yil;
    if (k.FirmaKodu.isEmpty() && !Firma.GercekKod.isEmpty())
        k.FirmaKodu = Firma.GercekKod;
    if (k.KullaniciKodu.isEmpty())
        k.KullaniciKodu = AktifKullanici.KullaniciKodu.left(25);

    VOZInsert ins(QStringLiteral("YON_KAYIT_GUNLUGU"), QString(), -1);
    ins.HataMesajiVerme = true;
    if (!ins.Insert())
        throw TVeritabaniHatasi(ins.HataMesaji);
    ins.FieldByName(QStringLiteral("YIL")).SetValue(k.Yil);
    ins.FieldByName(QStringLiteral("FIRMA_KODU")).SetValue(k.FirmaKodu);
    ins.FieldByName(QStringLiteral("KULLANICI_KODU")).SetValue(k.KullaniciKodu.left(25));
    ins.FieldByName(QStringLiteral("OPERASYON")).SetValue(int(k.Operasyon));
    ins.FieldByName(QStringLiteral("ACIKLAMA")).SetValue(k.Aciklama.left(100));
    ins.FieldByName(QStringLiteral("ISLEM_TURU")).SetValue(k.IslemTuru.left(25));
    // The column holds 25 characters; cutting shorter would lose the end of long document numbers.
    ins.FieldByName(QStringLiteral("ISLEM_KOD")).SetValue(k.IslemKod.left(25));
    ins.FieldByName(QStringLiteral("ZAMAN")).SetValue(QDateTime::currentDateTime());
    ins.FieldByName(QStringLiteral("ISLEM_TARIHI"))
        .SetValue(k.IslemTarihi.isValid() ? QVariant(k.IslemTarihi) : QVariant(SifirTarih()));
    ins.FieldByName(QStringLiteral("ISLEM_TUTARI")).SetValue(QVariant::fromValue(k.IslemTutari));
    ins.FieldByName(QStringLiteral("BAG_REF_NO")).SetValue(k.ReferansNo);
    ins.FieldByName(QStringLiteral("BAG_REF_NO_ISLEM_TURU")).SetValue(k.Referans_IslemTuru);
    if (!ins.Execute())
        throw TVeritabaniHatasi(ins.HataMesaji);
    ins.CommitRetaining();
}

QDate DonemKilitTarihi(const QString &FirmaKodu, qint32 Yil)
{
    const QDate kilit = VariantTariheCevir(FirmaAyariOku(FirmaKodu, Yil, QStringLiteral("ayrDefterKilitTarihi")));
    return TarihBosMu(kilit) ? QDate() : kilit;
}

QString DonemKilidiMesaji(const QDate &KilitTarihi)
{
    return QStringLiteral("Dönem kilitlendiği için ") + TarihiKisaMetneCevir(KilitTarihi) +
           QStringLiteral(" tarihi ve öncesine kayıt yapamazsınız.") + QLatin1Char('\r') +
           QStringLiteral("Kilit tarihini uygulama menüsü, seçenekler bölümünden düzenleyebilirsiniz.");
}

bool DonemKilidiKontrol(bool Uyar, const QDate &KayitTarihi, const QDate &KilitTarihi)
{
    const QDate kilit = TarihBosMu(KilitTarihi) ? DonemKilitTarihi(Firma.GercekKod, Firma.Yil) : KilitTarihi;
    if (TarihBosMu(kilit) || KayitTarihi > kilit)
        return true;
    if (Uyar)
        VeritabaniMesajiGoster(DonemKilidiMesaji(kilit), QStringLiteral("DİKKAT !"), TVtMesajTuru::Uyari);
    return false;
}

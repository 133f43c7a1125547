#include "firms/YeniFirma.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "firms/firma/FirmaListesiKayitlari.h"
#include "firms/Servisler.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxLookup.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const char *const kTurAlanlari[] = {"MODUL_MUHASEBE", "MODUL_ISLETME", "MODUL_SERBEST_MESLEK", "MODUL_BASIT_USUL"};

QString katlanmisKod(const QString &kod)
{
    return TurkceBuyukHarfeCevir(kod.trimmed());
}

// The year of a source firm's item, beside its code.
constexpr int kKaynakYilRolu = Qt::UserRole + 1;

int calismaYili()
{
    return Firma.Yil >= 1900 ? int(Firma.Yil) : QDate::currentDate().year();
}

} // namespace

QString FirmaKoduHatasi(const QString &FirmaKodu)
{
    const QString kod = katlanmisKod(FirmaKodu);
    if (kod.isEmpty())
        return QStringLiteral("Firma kodu boş bırakılamaz.");
    if (kod.size() > 8)
        return QStringLiteral("Firma kodu en fazla 8 karakter olabilir.");
    // The code goes into the context's "year\code" and into file names.
    static const QRegularExpression gecerli(QStringLiteral("^[0-9A-ZÇĞİÖŞÜ_-]+$"));
    if (!gecerli.match(kod).hasMatch())
        return QStringLiteral("Firma kodunda yalnızca harf, rakam, \"-\" ve \"_\" kullanılabilir.");
    return QString();
}

QString YeniFirmaHatasi(const TYeniFirmaBilgisi &Bilgi)
{
    if (const QString kodHatasi = FirmaKoduHatasi(Bilgi.FirmaKodu); !kodHatasi.isEmpty())
        return kodHatasi;
    if (Bilgi.FirmaAdi.trimmed().isEmpty())
        return QStringLiteral("Firma adı boş bırakılamaz.");
    if (Bilgi.FirmaAdi.trimmed().size() > 50)
        return QStringLiteral("Firma adı en fazla 50 karakter olabilir.");
    if (Bilgi.Yil < 1900 || Bilgi.Yil > 2050)
        return QStringLiteral("Çalışma yılı 1900 ile 2050 arasında olmalıdır.");
    if (Bilgi.Turu < yftBilanco || Bilgi.Turu > yftBasitUsul)
        return QStringLiteral("Firmanın defter türü seçilmelidir.");
    if (Bilgi.HesapPlani != yfhBos && Bilgi.Turu != yftBilanco)
        return QStringLiteral("Hazır hesap planı yalnızca bilanço esasına göre defter tutan firmaya açılır.");
    if (Bilgi.HesapPlani == yfhKopya && Bilgi.KaynakFirmaKodu.trimmed().isEmpty())
        return QStringLiteral("Hesap planı kopyalanacak firmayı seçiniz.");
    return QString();
}

QString YeniFirmaOlustur(const TYeniFirmaBilgisi &Bilgi)
{
    const QString hata = YeniFirmaHatasi(Bilgi);
    if (!hata.isEmpty())
        return hata;
    const QString kod = katlanmisKod(Bilgi.FirmaKodu);
    const QString ad = Bilgi.FirmaAdi.trimmed();
    try {
        TFirmaYazmaIslemi islem;
        const TSqlParametreleri anahtar{{QStringLiteral("FIRMA_KODU"), kod}, {QStringLiteral("YIL"), Bilgi.Yil}};
        // Asked on the writing transaction: a firm another user made meanwhile is seen.
        for (const char *tablo : {"GNL_FIRMA_LISTESI", "PEL_FIRMA_BILGILERI"})
            if (islem
                    .Tek(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL")
                             .arg(QLatin1String(tablo)),
                         anahtar)
                    .toInt() > 0)
                return QStringLiteral("%1 kodlu firma %2 yılında zaten kayıtlı.").arg(kod).arg(Bilgi.Yil);

        QString alanlar = QStringLiteral("YIL, FIRMA_KODU, LISTE_ADI, UNVANI, CALISMA_YILI, GIZLI, FIRMA_KAPANDI");
        QString degerler = QStringLiteral(":YIL, :FIRMA_KODU, :LISTE_ADI, :UNVANI, :YIL, 0, 0");
        for (int i = 0; i < int(std::size(kTurAlanlari)); ++i) {
            alanlar += QStringLiteral(", ") + QLatin1String(kTurAlanlari[i]);
            degerler += i == int(Bilgi.Turu) ? QStringLiteral(", 1") : QStringLiteral(", 0");
        }
        islem.Calistir(QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (%1) VALUES (%2)").arg(alanlar, degerler),
                       anahtar + TSqlParametreleri{{QStringLiteral("LISTE_ADI"), ad}, {QStringLiteral("UNVANI"), ad}});
        islem.Calistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) "
                                      "VALUES (:YIL, :FIRMA_KODU, :UNVANI)"),
                       anahtar + TSqlParametreleri{{QStringLiteral("UNVANI"), ad}});
        if (const auto &varsayilan = FirmaEkranlariServisleri().YeniFirmaVarsayilanKayitlariKancasi)
            varsayilan(islem.Islem(), kod, Bilgi.Yil);
        if (Bilgi.HesapPlani != yfhBos) {
            const auto &planYaz = FirmaEkranlariServisleri().YeniFirmaHesapPlaniKancasi;
            if (!planYaz)
                return QStringLiteral("Hesap planı hazırlanamadı; firma oluşturulmadı.");
            const bool kopya = Bilgi.HesapPlani == yfhKopya;
            const QString planHatasi =
                planYaz(islem.Islem(), kod, Bilgi.Yil, kopya ? Bilgi.KaynakFirmaKodu.trimmed() : QString(),
                        kopya ? Bilgi.KaynakYil : 0);
            if (!planHatasi.isEmpty())
                return planHatasi;
        }
        islem.Onayla();
    } catch (const std::exception &e) {
        return QStringLiteral("Firma oluşturulamadı: %1").arg(QString::fromUtf8(e.what()));
    }
    return QString();
}

TBuro_YeniFirma::TBuro_YeniFirma(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(QStringLiteral("Buro_YeniFirma"));
    VelnaForm1 = CalismaEkraniDenetcisi(this, QStringLiteral("Yeni Firma"), QStringLiteral("Yeni Firma"));
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] {
        const QString kod = katlanmisKod(edFirmaKodu->text());
        const int yil = edYil->value();
        const QString hata = Kaydet();
        if (!hata.isEmpty())
            throw TcxEditValidationError(hata);
        // The firm just made is the one the user goes on with.
        if (const auto &calisilanYap = FirmaEkranlariServisleri().CalisilanFirmaYapKancasi)
            calisilanYap(kod, yil, QString());
        MesajKutusuGoster(QStringLiteral("%1 kodlu firma %2 yılı için oluşturuldu.").arg(kod).arg(yil),
                          QStringLiteral("BİLGİ"), mrTamam1, Dugmeler({dgTamam}));
    };

    // Untouched, the screen proposes the working year of the moment it shows.
    VelnaForm1->OnShow = [this] {
        if (edFirmaKodu->text().isEmpty() && edFirmaAdi->text().isEmpty())
            edYil->setValue(calismaYili());
    };

    edFirmaKodu = new QLineEdit(this);
    edFirmaKodu->setObjectName(QStringLiteral("edFirmaKodu"));
    edFirmaKodu->setMaxLength(8);
    edFirmaAdi = new QLineEdit(this);
    edFirmaAdi->setObjectName(QStringLiteral("edFirmaAdi"));
    edFirmaAdi->setMaxLength(50);
    edYil = new QSpinBox(this);
    edYil->setObjectName(QStringLiteral("edYil"));
    edYil->setRange(1900, 2050);
    cbFirmaTuru = new QComboBox(this);
    cbFirmaTuru->setObjectName(QStringLiteral("cbFirmaTuru"));
    cbFirmaTuru->addItem(QStringLiteral("Bilanço Esası (Muhasebe)"), int(yftBilanco));
    cbFirmaTuru->addItem(QStringLiteral("İşletme Hesabı"), int(yftIsletme));
    cbFirmaTuru->addItem(QStringLiteral("Serbest Meslek"), int(yftSerbestMeslek));
    cbFirmaTuru->addItem(QStringLiteral("Basit Usul"), int(yftBasitUsul));

    cbHesapPlani = new QComboBox(this);
    cbHesapPlani->setObjectName(QStringLiteral("cbHesapPlani"));
    cbHesapPlani->addItem(QStringLiteral("Boş Hesap Planı"), int(yfhBos));
    cbHesapPlani->addItem(QStringLiteral("Tek Düzen Hesap Planı (Ana Hesaplar)"), int(yfhTekDuzen));
    cbHesapPlani->addItem(QStringLiteral("Başka Firmanın Hesap Planından Kopyala"), int(yfhKopya));
    cbKaynakFirma = new QComboBox(this);
    cbKaynakFirma->setObjectName(QStringLiteral("cbKaynakFirma"));
    connect(cbFirmaTuru, &QComboBox::currentIndexChanged, this, [this] { hesapPlaniSeciminiGuncelle(); });
    connect(cbHesapPlani, &QComboBox::currentIndexChanged, this, [this] {
        if (cbHesapPlani->currentData().toInt() == yfhKopya)
            KaynakFirmalariListele();
        hesapPlaniSeciminiGuncelle();
    });

    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Firma Kodu"), edFirmaKodu);
    form->addRow(QStringLiteral("Firma Adı / Unvanı"), edFirmaAdi);
    form->addRow(QStringLiteral("Çalışma Yılı"), edYil);
    form->addRow(QStringLiteral("Defter Türü"), cbFirmaTuru);
    form->addRow(QStringLiteral("Hesap Planı"), cbHesapPlani);
    form->addRow(QStringLiteral("Kopyalanacak Firma"), cbKaynakFirma);
    duzen->addLayout(form);
    duzen->addStretch();
    Temizle();
}

QString TBuro_YeniFirma::Kaydet()
{
    TYeniFirmaBilgisi b;
    b.FirmaKodu = edFirmaKodu->text();
    b.FirmaAdi = edFirmaAdi->text();
    b.Yil = edYil->value();
    b.Turu = TYeniFirmaTuru(cbFirmaTuru->currentData().toInt());
    if (cbHesapPlani->isEnabled()) {
        b.HesapPlani = TYeniFirmaHesapPlani(cbHesapPlani->currentData().toInt());
        if (b.HesapPlani == yfhKopya && cbKaynakFirma->currentIndex() >= 0) {
            b.KaynakFirmaKodu = cbKaynakFirma->currentData().toString();
            b.KaynakYil = cbKaynakFirma->currentData(kKaynakYilRolu).toInt();
        }
    }
    const QString hata = YeniFirmaOlustur(b);
    if (!hata.isEmpty()) {
        (hata.contains(QStringLiteral("Firma adı")) ? edFirmaAdi : edFirmaKodu)->setFocus();
        return hata;
    }
    Temizle();
    return QString();
}

void TBuro_YeniFirma::Temizle()
{
    edFirmaKodu->clear();
    edFirmaAdi->clear();
    edYil->setValue(calismaYili());
    cbFirmaTuru->setCurrentIndex(0);
    // a double-entry firm starts from the uniform chart unless the user chooses otherwise
    cbHesapPlani->setCurrentIndex(cbHesapPlani->findData(int(yfhTekDuzen)));
    hesapPlaniSeciminiGuncelle();
    edFirmaKodu->setFocus();
}

void TBuro_YeniFirma::KaynakFirmalariListele()
{
    const QString secili = cbKaynakFirma->currentText();
    cbKaynakFirma->clear();
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT L.FIRMA_KODU, L.YIL, L.LISTE_ADI FROM GNL_FIRMA_LISTESI L WHERE EXISTS (SELECT 1 "
                          "FROM PEL_MUH_HESAP_PLANI H WHERE H.FIRMA_KODU = L.FIRMA_KODU AND H.YIL = L.YIL) ORDER BY "
                          "L.YIL DESC, L.FIRMA_KODU"));
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString kod = q->Value(0).toString().trimmed();
        const int yil = q->Value(1).toInt();
        cbKaynakFirma->addItem(QStringLiteral("%1 - %2 (%3)").arg(kod, q->Value(2).toString().trimmed()).arg(yil), kod);
        cbKaynakFirma->setItemData(cbKaynakFirma->count() - 1, yil, kKaynakYilRolu);
    }
    r.Close();
    cbKaynakFirma->setCurrentIndex(qMax(0, cbKaynakFirma->findText(secili)));
}

void TBuro_YeniFirma::hesapPlaniSeciminiGuncelle()
{
    const bool bilanco = cbFirmaTuru->currentData().toInt() == yftBilanco;
    // the ready charts are of the ledger; the single-entry books keep a chart of their own
    cbHesapPlani->setEnabled(bilanco);
    cbKaynakFirma->setEnabled(bilanco && cbHesapPlani->currentData().toInt() == yfhKopya);
}

void YeniFirmaSinifiniKaydet()
{
    FormSinifiKaydet(TBuro_YeniFirma::staticMetaObject, [](QWidget *sahip) { return new TBuro_YeniFirma(sahip); });
}

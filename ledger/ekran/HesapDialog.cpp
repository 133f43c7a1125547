#include "ledger/ekran/HesapDialog.h"
#include "ledger/HesapDialogMotoru.h"
#include "ledger/HesapTransferiMotoru.h"
#include "ledger/KayitHesaplari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/vxHesapKodu.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/DialogDugmeleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");

void mesaj(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

QComboBox *secenekler(QWidget *ebeveyn, const QString &ad, const QStringList &ogeler)
{
    auto *cb = new QComboBox(ebeveyn);
    cb->setObjectName(ad);
    cb->addItems(ogeler);
    return cb;
}

// Account codes are typed as everywhere else: capitals, "." and "," become the blank that separates the levels.
QLineEdit *hesapKoduAlani(QWidget *ebeveyn, const QString &ad, int uzunluk)
{
    auto *ed = new TvxHesapKodu(ebeveyn);
    ed->setObjectName(ad);
    ed->Properties().MaxLength = uzunluk;
    return ed;
}

QLineEdit *metinAlani(QWidget *ebeveyn, const QString &ad, int uzunluk)
{
    auto *ed = new QLineEdit(ebeveyn);
    ed->setObjectName(ad);
    ed->setMaxLength(uzunluk);
    return ed;
}

// The stored account of the code, read afresh (another user may have changed it since the chart was loaded).
bool hesapOku(const QString &kod, TMuhasebeHesapKodu &hedef)
{
    TMuhStdHesapPlaniSecenekleri s;
    s.fFirmaKodu = Firma.GercekKod;
    s.fYil = Firma.Yil;
    s.fBaslangicHesabi = s.fBitisHesabi = kod.trimmed();
    TMuhasebeHesapPlani plan(s);
    plan.Hazirla();
    if (const TMuhasebeHesapKodu *h = plan.HesapBul(kod)) {
        hedef = *h;
        return true;
    }
    return false;
}

// The name of a missing parent the user types; false when he cancels.
bool ustHesapAdiSor(QWidget *ebeveyn, const QString &kod, QString &ad)
{
    QInputDialog d(ebeveyn);
    d.setObjectName(QStringLiteral("UstHesapAdiSorusu"));
    d.setWindowTitle(QStringLiteral("Üst Hesap Adı"));
    d.setLabelText(QStringLiteral("%1 kodlu üst hesabın adı :").arg(kod));
    d.setTextValue(QString());
    if (ModalGoster(&d) != QDialog::Accepted)
        return false;
    ad = d.textValue().trimmed();
    return true;
}

// The date a formula's date macros take: the working period's first day, today without one.
QDate formulTarihi()
{
    return Firma.Donem1.isValid() && !TarihBosMu(Firma.Donem1) ? Firma.Donem1 : QDate::currentDate();
}

} // namespace

TMuhasebeHesapDialog::TMuhasebeHesapDialog(bool Yeni, const QString &Kod, const QString &Adi, QWidget *parent)
    : QDialog(parent), fYeni(Yeni)
{
    setObjectName(QStringLiteral("MuhasebeHesapDialog"));
    setWindowTitle(Yeni ? QStringLiteral("YENİ HESAP") : QStringLiteral("HESAP DÜZELT"));
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    duzen->addLayout(form);

    // a formula is longer than the code it gives; the code's own length is checked on save
    edHesapKodu = hesapKoduAlani(this, QStringLiteral("edHesapKodu"), 40);
    lblCozulmusKod = new QLabel(this);
    lblCozulmusKod->setObjectName(QStringLiteral("lblCozulmusKod"));
    edHesapAdi = metinAlani(this, QStringLiteral("edHesapAdi"), 73);
    cbHesapTuru = secenekler(this, QStringLiteral("cbHesapTuru"),
                             {QStringLiteral("Grup Hesabı"), QStringLiteral("Muavin Hesap")});
    edKDVTurKodu = metinAlani(this, QStringLiteral("edKDVTurKodu"), 5);
    edKDV = metinAlani(this, QStringLiteral("edKDV"), 6);
    edKDVHesapKodu = hesapKoduAlani(this, QStringLiteral("edKDVHesapKodu"), 20);
    edKDVTevkifatOrani = metinAlani(this, QStringLiteral("edKDVTevkifatOrani"), 9);
    cbIndKDVTipi = secenekler(this, QStringLiteral("cbIndKDVTipi"),
                              {QStringLiteral("Normal"), QStringLiteral("İade"),
                               QStringLiteral("İhraç İstisnası / Diğer İade"), QStringLiteral("Sabit Kıymet")});
    cbHesKDVTipi = secenekler(this, QStringLiteral("cbHesKDVTipi"),
                              {QStringLiteral("Normal"), QStringLiteral("İade"), QStringLiteral("Sabit Kıymet")});
    cbHesapIslemTuru = secenekler(
        this, QStringLiteral("cbHesapIslemTuru"),
        {QStringLiteral("Seçim Yok"), QStringLiteral("Mal"), QStringLiteral("Hizmet"), QStringLiteral("Mal İade")});
    chkKDVBeyanYok = new QCheckBox(QStringLiteral("KDV beyannamesinde gösterilmesin"), this);
    chkKDVBeyanYok->setObjectName(QStringLiteral("chkKDVBeyanYok"));

    form->addRow(QStringLiteral("Hesap Kodu"), edHesapKodu);
    form->addRow(QString(), lblCozulmusKod);
    form->addRow(QStringLiteral("Hesap Adı"), edHesapAdi);
    form->addRow(QStringLiteral("Hesap Türü"), cbHesapTuru);
    form->addRow(QStringLiteral("KDV Tür Kodu"), edKDVTurKodu);
    form->addRow(QStringLiteral("KDV Oranı (%)"), edKDV);
    form->addRow(QStringLiteral("KDV Hesap Kodu"), edKDVHesapKodu);
    form->addRow(QStringLiteral("KDV Tevkifat Oranı"), edKDVTevkifatOrani);
    form->addRow(QStringLiteral("İndirilecek KDV Tipi"), cbIndKDVTipi);
    form->addRow(QStringLiteral("Hesaplanan KDV Tipi"), cbHesKDVTipi);
    form->addRow(QStringLiteral("Hesap İşlem Türü"), cbHesapIslemTuru);
    form->addRow(QString(), chkKDVBeyanYok);

    TamamIptalDugmeleriEkle(this, duzen, btnTamam, btnIptal, [this] { Onayla(); });
    connect(edHesapKodu, &QLineEdit::textChanged, this, [this] {
        const QString kod = CozulmusKod();
        lblCozulmusKod->setText(edHesapKodu->text().contains(u'@') && !kod.isEmpty()
                                    ? QStringLiteral("Açılacak hesap : %1").arg(kod)
                                    : QString());
    });

    if (Yeni) {
        TMuhasebeHesapKodu h;
        // a proposal may end in the level separator for the user to go on typing
        h.fHesapKodu = Kod;
        h.fHesapKodu.remove(QRegularExpression(QStringLiteral("^\\s+")));
        h.fHesapAdi = Adi.trimmed();
        h.fHesapTuru = HesapTuru(hptMuavin);
        alanlariDoldur(h);
        // the proposal is only a start: what the user types replaces it, End keeps it
        edHesapKodu->selectAll();
    } else {
        TMuhasebeHesapKodu h;
        fYuklendi = hesapOku(Kod, h);
        alanlariDoldur(h);
        // the code identifies the row, its postings and sub-accounts: an edit keeps it
        edHesapKodu->setReadOnly(true);
    }
}

void TMuhasebeHesapDialog::alanlariDoldur(const TMuhasebeHesapKodu &h)
{
    edHesapKodu->setText(h.fHesapKodu);
    edHesapAdi->setText(h.fHesapAdi);
    cbHesapTuru->setCurrentIndex(h.Muavin() ? 1 : 0);
    edKDVTurKodu->setText(h.fKDVTurKodu);
    edKDV->setText(h.fKDVOrani == 0 ? QString() : ReeliMetneCevir(h.fKDVOrani));
    edKDVHesapKodu->setText(h.fKDVHesapKodu);
    edKDVTevkifatOrani->setText(h.fKDVTevkifatOrani);
    cbIndKDVTipi->setCurrentIndex(qBound(0, int(h.fIndKDVHesapTipi), cbIndKDVTipi->count() - 1));
    cbHesKDVTipi->setCurrentIndex(qBound(0, int(h.fHesKDVHesapTipi), cbHesKDVTipi->count() - 1));
    cbHesapIslemTuru->setCurrentIndex(qBound(0, int(h.fHesapIslemTuru), cbHesapIslemTuru->count() - 1));
    chkKDVBeyanYok->setChecked(h.fMuafiyet_KDV);
}

bool TMuhasebeHesapDialog::hata(const QString &metin, QWidget *odak)
{
    mesaj(metin);
    if (odak)
        odak->setFocus();
    return false;
}

QString TMuhasebeHesapDialog::CozulmusKod(QString *Hata) const
{
    const QString yazilan = edHesapKodu->text().trimmed();
    if (!yazilan.contains(u'@'))
        return yazilan;
    if (yazilan.contains(QStringLiteral("@TC"))) {
        if (Hata)
            *Hata = QStringLiteral("@TC makrosu hesap açılırken kullanılamaz; kimlik numarasını koda yazınız.");
        return QString();
    }
    TSihirbazHesapKodu sonuc;
    MakroDegerleriniYerlestir(yazilan, QString(), QString(), sonuc, QString(), formulTarihi());
    const QString kod = sonuc.HesapKodu.trimmed();
    if (kod.contains(u'@')) {
        if (Hata)
            *Hata = QStringLiteral("Hesap kodu formülünde tanınmayan makro var : %1").arg(yazilan);
        return QString();
    }
    return kod;
}

bool TMuhasebeHesapDialog::Onayla()
{
    const QString firma = Firma.GercekKod.trimmed();
    const qint32 yil = Firma.Yil;
    if (firma.isEmpty() || yil < 1900)
        return hata(QStringLiteral("Firma ve yıl seçilmeden hesap açılamaz."), nullptr);

    QString neden;
    const QString kod = fYeni ? CozulmusKod(&neden) : edHesapKodu->text().trimmed();
    if (!neden.isEmpty())
        return hata(neden, edHesapKodu);
    if (kod.isEmpty())
        return hata(QStringLiteral("Hesap kodu boş olamaz."), edHesapKodu);
    if (kod.size() > 20)
        return hata(QStringLiteral("Hesap kodu 20 karakterden uzun olamaz : %1").arg(kod), edHesapKodu);
    if (fYeni) {
        const QString tekrar = TekrarlananUstHesap(kod);
        if (!tekrar.isEmpty())
            return hata(QStringLiteral("%1 kodu üst hesabın kodunu (%2) tekrarlıyor. Alt hesabı \"%2 01\" "
                                       "biçiminde yazınız.")
                            .arg(kod, tekrar),
                        edHesapKodu);
    }

    QString ad = edHesapAdi->text().trimmed();
    if (ad.isEmpty() && fYeni && edHesapKodu->text().contains(u'@')) {
        TSihirbazHesapKodu sonuc;
        MakroDegerleriniYerlestir(edHesapKodu->text().trimmed(), QString(), QString(), sonuc, QString(),
                                  formulTarihi());
        ad = sonuc.HesapAdi.trimmed();
    }
    if (ad.isEmpty())
        return hata(QStringLiteral("Hesap adı boş olamaz."), edHesapAdi);

    double kdv = 0;
    const QString kdvMetni = edKDV->text().trimmed();
    if (!kdvMetni.isEmpty() && (!KatiReelOku(kdvMetni, kdv) || kdv < 0 || kdv > 100))
        return hata(QStringLiteral("KDV oranı 0 ile 100 arasında bir sayı olmalıdır : %1").arg(kdvMetni), edKDV);
    const QString tevkifat = edKDVTevkifatOrani->text().trimmed();
    static const QRegularExpression tevkifatBicimi(QStringLiteral("^\\d{1,2}/\\d{1,2}$"));
    if (!tevkifat.isEmpty() && !tevkifatBicimi.match(tevkifat).hasMatch())
        return hata(QStringLiteral("KDV tevkifat oranı 9/10 biçiminde yazılmalıdır : %1").arg(tevkifat),
                    edKDVTevkifatOrani);
    const QString kdvHesabi = edKDVHesapKodu->text().trimmed();
    const bool muavin = cbHesapTuru->currentIndex() == 1;

    try {
        if (!kdvHesabi.isEmpty() && kdvHesabi != kod && !MuhasebeHesabiTanimli(firma, yil, kdvHesabi))
            return hata(QStringLiteral("KDV hesap kodu tanımlı değil : %1").arg(kdvHesabi), edKDVHesapKodu);
        bool ustleriAc = false;
        QHash<QString, QString> ustAdlari;
        if (fYeni) {
            if (MuhasebeHesabiTanimli(firma, yil, kod))
                return hata(QStringLiteral("%1 kodlu hesap zaten tanımlı.").arg(kod), edHesapKodu);
            QStringList eksikler;
            for (const QString &ust : UstHesapKodlari(kod))
                if (!MuhasebeHesabiTanimli(firma, yil, ust))
                    eksikler << ust;
            if (!eksikler.isEmpty()) {
                if (MesajKutusuGoster(QStringLiteral("Üst hesap tanımlı değil : %1\nEksik üst hesaplar açılsın mı ?")
                                          .arg(eksikler.join(QStringLiteral(", "))),
                                      kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet) {
                    edHesapKodu->setFocus();
                    return false;
                }
                // a parent is never opened nameless: a main account takes the uniform chart's name, any other
                // the one the user gives
                for (const QString &ust : std::as_const(eksikler)) {
                    QString ustAd = ust.size() <= 3 ? TekDuzenHesapAdi(ust) : QString();
                    if (ustAd.isEmpty()) {
                        if (!ustHesapAdiSor(this, ust, ustAd)) {
                            edHesapKodu->setFocus();
                            return false;
                        }
                        if (ustAd.isEmpty())
                            return hata(QStringLiteral("%1 kodlu üst hesabın adı boş olamaz.").arg(ust), edHesapKodu);
                    }
                    ustAdlari.insert(ust, ustAd);
                }
                ustleriAc = true;
            }
        } else {
            TMuhasebeHesapKodu eski;
            if (!hesapOku(kod, eski))
                return hata(QStringLiteral("%1 kodlu hesap bulunamadı.").arg(kod), nullptr);
            if (eski.Muavin() != muavin) {
                const THesapKullanimi k = MuhasebeHesapKullanimi(firma, yil, kod);
                if (!muavin && k.Fis)
                    return hata(
                        QStringLiteral("%1 kodlu hesap fişlerde kullanıldığından grup hesabı yapılamaz.").arg(kod),
                        cbHesapTuru);
                if (muavin && k.AltHesap)
                    return hata(
                        QStringLiteral("%1 kodlu hesabın alt hesapları olduğundan muavin hesap yapılamaz.").arg(kod),
                        cbHesapTuru);
            }
        }

        TMuhasebeHesapKodu h;
        if (!fYeni)
            hesapOku(kod, h);
        h.fHesapKodu = kod;
        h.fHesapAdi = ad;
        h.fHesapTuru = muavin ? HesapTuru(hptMuavin) : 0;
        h.fKDVTurKodu = edKDVTurKodu->text().trimmed();
        h.fKDVOrani = kdv;
        h.fKDVHesapKodu = kdvHesabi;
        h.fKDVTevkifatOrani = tevkifat;
        h.fIndKDVHesapTipi = TIndKDVHesapTipi(cbIndKDVTipi->currentIndex());
        h.fHesKDVHesapTipi = THesKDVHesapTipi(cbHesKDVTipi->currentIndex());
        h.fHesapIslemTuru = TMuhHesapPlaniHesapIslemTuru(cbHesapIslemTuru->currentIndex());
        h.fMuafiyet_KDV = chkKDVBeyanYok->isChecked();
        if (fYeni)
            if (const QString ust = HareketliUstHesap(firma, yil, kod); !ust.isEmpty()) {
                // lines left on the parent would stand beside the new account's: they move, or nothing is opened
                if (MesajKutusuGoster(QStringLiteral("%1 hesabında kayıtlı hareketler var. Alt hesap açılınca bu "
                                                     "hareketler %2 hesabına aktarılacak (önce yılın yedeği "
                                                     "alınır). Onaylıyor musunuz ?")
                                          .arg(ust, kod),
                                      kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
                    return false;
                const THesapTransferiSonucu s = AltHesapAcHareketleriTasi(firma, yil, h);
                if (!s)
                    return hata(s.Hata, nullptr);
                fKaydedilenKod = kod;
                accept();
                return true;
            }
        // Kaydet tells its own refusal through the database message hook
        if (!h.Kaydet(firma, yil, !fYeni, ustleriAc, ustAdlari))
            return false;
    } catch (const TVeritabaniHatasi &e) {
        return hata(QStringLiteral("Hesap kaydedilemedi : %1\n%2").arg(kod, e.Mesaj()), nullptr);
    }
    fKaydedilenKod = kod;
    accept();
    return true;
}

namespace {

bool calistir(TMuhasebeHesapDialog &d)
{
    if (!d.Yuklendi()) {
        mesaj(QStringLiteral("%1 kodlu hesap bulunamadı.").arg(d.edHesapKodu->text()));
        return false;
    }
    const bool kaydedildi = ModalGoster(&d) == QDialog::Accepted && !d.KaydedilenKod().isEmpty();
    if (kaydedildi && MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi)
        MuhasebeServisleri().MuhasebeHesapPlaniDegistiKancasi(d.KaydedilenKod());
    return kaydedildi;
}

} // namespace

bool MuhasebeHesapDuzelt(const QString &Kod)
{
    if (Kod.trimmed().isEmpty())
        return false;
    TMuhasebeHesapDialog d(false, Kod);
    if (!d.Yuklendi())
        d.edHesapKodu->setText(Kod.trimmed());
    return calistir(d);
}

bool MuhasebeYeniHesapAc(QString &Kod, const QString &Adi)
{
    TMuhasebeHesapDialog d(true, Kod, Adi);
    if (!calistir(d))
        return false;
    Kod = d.KaydedilenKod();
    return true;
}

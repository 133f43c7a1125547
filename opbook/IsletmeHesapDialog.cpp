/*
 * Adds, edits and deletes accounts of the operating book's chart. IsletmeYeniHesapAc and
 * IsletmeHesapDuzelt show one modal dialog, which works on the firm and year held in the global
 * Firma. Its constructor loads the account when editing, and Onayla checks the fields, writes the
 * row, closes the dialog and then announces the change. IsletmeHesabiSil works without the dialog,
 * takes firm and year as parameters and reports through its returned text. Database faults while
 * saving or deleting end as Turkish messages.
 */
#include "opbook/IsletmeHesapDialog.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/DialogDugmeleri.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/Servisler.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");

TVeritabani *veritabani()
{
    // Throws rather than returning null, so callers use the pointer unchecked. The callers here
    // run inside a try block that turns the exception into a message.
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return vt;
}

// Counts the lines posted to the account in the current firm and year. Onayla asks for it before
// it opens its own writing transaction, hence the default transaction here.
int satirSayisi(const QString &kod)
{
    TVeritabani *vt = veritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL("SELECT COUNT(*) FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND HESAP_KODU=:KOD");
    s.ParamByName("YIL").SetValue(int(Firma.Yil));
    s.ParamByName("FIRMA").SetValue(Firma.GercekKod);
    s.ParamByName("KOD").SetValue(kod);
    s.ExecQuery();
    const int n = s.Value(0).toInt();
    s.Close();
    return n;
}

} // namespace

// The position in the table is the group's number as stored in HESAP_TURU, so entries may not be
// reordered. The 15 here, the table's length and the loop in the dialog's constructor must change
// together. A number outside 0 to 14 gives an empty string.
QString IslHesapGrubuAdi(int grup)
{
    static const char *const adlar[] = {"GİDER GRUBU",
                                        "Gider",
                                        "GELİR GRUBU",
                                        "Gelir",
                                        "MAL GRUBU",
                                        "Mal Alış",
                                        "Mal Satış İade",
                                        "Mal Satış",
                                        "Mal Alış İade",
                                        "MİKTARLI MAL GRUBU",
                                        "Miktarlı Mal Satış İade",
                                        "Miktarlı Mal Alış İade",
                                        "SABİT KIYMET GRUBU",
                                        "Sabit Kıymet Alış",
                                        "Sabit Kıymet Satış"};
    return grup >= 0 && grup < 15 ? QString::fromUtf8(adlar[grup]) : QString();
}

TIsletmeHesapDialog::TIsletmeHesapDialog(bool Yeni, const QString &Kod, QWidget *parent) : QDialog(parent), fYeni(Yeni)
{
    setObjectName(QStringLiteral("IsletmeHesapDialog"));
    setWindowTitle(Yeni ? QStringLiteral("YENİ HESAP") : QStringLiteral("HESAP DÜZELT"));
    auto *kok = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edHesapKodu = new QLineEdit(this);
    edHesapKodu->setObjectName(QStringLiteral("edHesapKodu"));
    edHesapKodu->setMaxLength(20);
    form->addRow(QStringLiteral("Hesap Kodu"), edHesapKodu);
    edHesapAdi = new QLineEdit(this);
    edHesapAdi->setObjectName(QStringLiteral("edHesapAdi"));
    edHesapAdi->setMaxLength(75);
    form->addRow(QStringLiteral("Hesap Adı"), edHesapAdi);
    cbHesapGrubu = new QComboBox(this);
    cbHesapGrubu->setObjectName(QStringLiteral("cbHesapGrubu"));
    // Items go in by ascending group number, so an item's index equals its group. The
    // setCurrentIndex calls below rely on that, while Onayla reads the number back from the item
    // data.
    for (int g = 0; g < 15; ++g)
        cbHesapGrubu->addItem(IslHesapGrubuAdi(g), g);
    cbHesapGrubu->setCurrentIndex(ihgGider);
    form->addRow(QStringLiteral("Hesap Grubu"), cbHesapGrubu);
    edKDV = new QLineEdit(this);
    edKDV->setObjectName(QStringLiteral("edKDV"));
    form->addRow(QStringLiteral("KDV Oranı (%)"), edKDV);
    kok->addLayout(form);
    // The result of Onayla is dropped here: on refused input it returns before accept(), which
    // leaves the dialog open with the typed values.
    TamamIptalDugmeleriEkle(this, kok, btnTamam, btnIptal, [this] { Onayla(); });

    edHesapKodu->setText(Kod.trimmed());
    if (!Yeni) {
        // The code is the key in the WHERE clause of the UPDATE in Onayla, so it cannot be edited
        // on an existing account.
        edHesapKodu->setReadOnly(true);
        TIsletmeHesapPlani plan;
        plan.Hazirla(0, Firma.GercekKod, qint32(Firma.Yil));
        const TIsletmeHesapKodu *h = plan.HesapBul(Kod);
        // Stays false for a code missing from the chart; IsletmeHesapDuzelt asks for it through
        // Yuklendi() and then does not show the dialog.
        fYuklendi = h != nullptr;
        if (h) {
            edHesapKodu->setText(h->fHesapKodu);
            edHesapAdi->setText(h->fHesapAdi);
            // Kept so that Onayla can tell whether the group has been moved to another side of the
            // book.
            fEskiGrup = int(h->fHesapGrubu);
            cbHesapGrubu->setCurrentIndex(fEskiGrup);
            // A zero rate is shown as a blank field, and Onayla reads a blank field back as 0, so
            // opening and saving leaves it unchanged.
            edKDV->setText(h->fKDVOrani == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.##"), h->fKDVOrani));
        }
    }
}

// Returns false in every case, so a check can show its message, move the focus and leave Onayla in
// one return statement. A null odak leaves the focus where it is.
bool TIsletmeHesapDialog::hata(const QString &metin, QWidget *odak)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
    if (odak)
        odak->setFocus();
    return false;
}

// Returns true only once the account is written and the dialog accepted. The checks run in the
// order of the fields, and the first failure ends the call.
bool TIsletmeHesapDialog::Onayla()
{
    const QString kod = edHesapKodu->text().trimmed();
    const QString ad = edHesapAdi->text().trimmed();
    if (kod.isEmpty())
        return hata(QStringLiteral("Hesap kodu boş olamaz."), edHesapKodu);
    if (ad.isEmpty())
        return hata(QStringLiteral("Hesap adı boş olamaz."), edHesapAdi);
    double kdv = 0;
    // The order of the tests matters: kdv is compared with the limits only after the text has been
    // read as a number. A blank gives 0, "100" passes and "101" is refused.
    if (!edKDV->text().trimmed().isEmpty() && (!KatiReelOku(edKDV->text().trimmed(), kdv) || kdv < 0 || kdv > 100))
        return hata(QStringLiteral("KDV oranı 0 ile 100 arasında bir sayı olmalıdır."), edKDV);
    const int grup = cbHesapGrubu->currentData().toInt();
    try {
        if (fYeni) {
            TIsletmeHesapKodu h;
            h.fHesapKodu = kod;
            h.fHesapAdi = ad;
            h.fHesapGrubu = TIslHesapGrubu(grup);
            h.fKDVOrani = kdv;
            // the account tells its own refusal
            if (!h.Kaydet(Firma.GercekKod, qint32(Firma.Yil)))
                return false;
        } else {
            // postings must not change the side of the book they stand on
            if (grup != fEskiGrup && IslHesapTarafi(grup) != IslHesapTarafi(fEskiGrup) && satirSayisi(kod) > 0)
                return hata(QStringLiteral("Hareket görmüş hesabın grubu, defterin diğer tarafına ya da bir grup "
                                           "hesabına değiştirilemez."),
                            cbHesapGrubu);
            TVeritabani *vt = veritabani();
            TTransaction t(vt, KisaYazmaParametreleri());
            TSorgu u(vt, &t);
            // Writes the name, group and rate alone; the margin, expense kind and stock values of
            // the row stay as they are.
            u.SetSQL("UPDATE PEL_ISL_HESAP_PLANI SET HESAP_ADI=:AD, HESAP_TURU=:TUR, KDV=:KDV WHERE YIL=:YIL AND "
                     "FIRMA_KODU=:FIRMA AND HESAP_KODU=:KOD");
            u.ParamByName("AD").SetValue(ad.left(75));
            u.ParamByName("TUR").SetValue(grup);
            u.ParamByName("KDV").SetValue(kdv);
            u.ParamByName("YIL").SetValue(int(Firma.Yil));
            u.ParamByName("FIRMA").SetValue(Firma.GercekKod);
            u.ParamByName("KOD").SetValue(kod);
            u.ExecQuery();
            t.Commit();
        }
    } catch (const TVeritabaniHatasi &e) {
        // The dialog is still open at this point, so the user can try again without retyping.
        return hata(QStringLiteral("Hesap kaydedilemedi.\n") + e.Mesaj(), nullptr);
    }
    // Set before accept(), because IsletmeYeniHesapAc reads it as soon as the modal call returns.
    fKaydedilenKod = kod;
    accept();
    // An installed hook replaces the call to IsletmeHesapPlaniniBosalt, it does not come on top of
    // it. Both run after the commit, so a chart read again from there finds the saved row.
    if (IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi)
        IsletmeServisleri().IsletmeHesapPlaniDegistiKancasi(kod);
    else
        IsletmeHesapPlaniniBosalt();
    return true;
}

// True only if the user saved. A missing firm or code gives false without a message, an unknown
// code gives false with one.
bool IsletmeHesapDuzelt(const QString &Kod)
{
    if (Firma.GercekKod.trimmed().isEmpty() || Kod.trimmed().isEmpty())
        return false;
    TIsletmeHesapDialog d(false, Kod);
    if (!d.Yuklendi()) {
        MesajKutusuGoster(QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(Kod.trimmed()), kDikkat, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    return ModalGoster(&d) == QDialog::Accepted;
}

// Kod goes in as the suggested code and comes out as the one saved, which the user may have
// changed. It is left untouched on cancel or when no firm is chosen.
bool IsletmeYeniHesapAc(QString &Kod)
{
    if (Firma.GercekKod.trimmed().isEmpty())
        return false;
    TIsletmeHesapDialog d(true, Kod);
    if (ModalGoster(&d) != QDialog::Accepted)
        return false;
    Kod = d.KaydedilenKod();
    return true;
}

// An empty result means the deletion was committed; otherwise the text says why it was not.
QString IsletmeHesabiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod)
{
    const QString kod = Kod.trimmed();
    if (kod.isEmpty())
        return QStringLiteral("Silinecek hesabı seçiniz.");
    try {
        TVeritabani *vt = veritabani();
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            // asked on the deleting transaction: a line posted meanwhile by another user is seen
            TSorgu s(vt, &t);
            // One row is enough to refuse, so nothing is counted. TRIM matches the trimmed
            // parameter, so a code stored with surrounding blanks is found too, here and in the
            // DELETE.
            s.SetSQL(
                "SELECT FIRST 1 ID FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TRIM(HESAP_KODU)=:KOD");
            s.ParamByName("YIL").SetValue(Yil);
            s.ParamByName("FIRMA").SetValue(FirmaKodu);
            s.ParamByName("KOD").SetValue(kod);
            s.ExecQuery();
            const bool kullaniliyor = !s.Eof();
            s.Close();
            if (kullaniliyor) {
                t.Rollback();
                return QStringLiteral("%1 kodlu hesap fişlerde kullanıldığından silinemez.").arg(kod);
            }
            TSorgu d(vt, &t);
            d.SetSQL("DELETE FROM PEL_ISL_HESAP_PLANI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TRIM(HESAP_KODU)=:KOD");
            d.ParamByName("YIL").SetValue(Yil);
            d.ParamByName("FIRMA").SetValue(FirmaKodu);
            d.ParamByName("KOD").SetValue(kod);
            d.ExecQuery();
            d.Close();
            t.Commit();
        } catch (...) {
            // Undoes the transaction while t is still in scope, then passes the exception on to
            // the outer handler, which words a database fault for the user.
            t.SessizGeriAl();
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        return QStringLiteral("%1 kodlu hesap silinemedi : %2").arg(kod, e.Mesaj());
    }
    return QString();
}

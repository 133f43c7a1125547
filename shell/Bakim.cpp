/*
 * Adds the maintenance buttons to a tab and carries out the repairs behind them. The simple
 * repairs run in click handlers: permission, questions, backup, then one transaction through
 * tekIslemde, with the success message shown after the commit. The longer ones are TOzelIslem
 * objects built from TOnarim records, whose start step goes through OnarimOncesiOnayla for the
 * same permission, question and backup. The functions that take a database and a transaction
 * change rows without asking or committing, so their caller has to do both.
 */
#include "shell/Bakim.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniYedek.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/Entegrasyon.h"
#include "shell/AnahtarAktarimi.h"
#include "shell/Data.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "shell/VeriGocleri.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Runs one statement in the caller's transaction and returns the number of rows it touched. The
// parameters are set after SetSQL, since they are looked up by name in the statement; a statement
// without parameters passes no function.
int calistir(TVeritabani &vt, TTransaction &tr, const QString &sql,
             const std::function<void(TSorgu &)> &parametreler = {})
{
    TSorgu s(&vt, &tr);
    s.SetSQL(sql);
    if (parametreler)
        parametreler(s);
    s.ExecQuery();
    return s.RowsAffected();
}

// The schema's tables with the field (of the type, when one is given).
QStringList alanliTablolar(const TFirebirdDatabaseDesigner &tasarim, const QString &alan,
                           TFirebirdFieldType tip = fbtUnknown)
{
    QStringList tablolar;
    for (int i = 0; i < tasarim.Count(); ++i) {
        const TFirebirdTableCreator *t = tasarim[i];
        // fbtUnknown stands for any type here. A table without the field yields null from Bul and
        // is passed over.
        if (const TFirebirdFieldDef *f = t->FieldDefs.Bul(alan); f && (tip == fbtUnknown || f->DataType == tip))
            tablolar << t->TableName;
    }
    return tablolar;
}

void uyar(const QString &metin, const QString &baslik = u"DİKKAT !"_s)
{
    MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
}

// Ties the wait cursor to a scope, so that it is also taken back when an exception leaves the
// block.
struct TMesgul
{
    TMesgul() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TMesgul() { QApplication::restoreOverrideCursor(); }
};

// The repair in a transaction of its own, committed whole or rolled back whole; a database error is shown and
// answers false.
bool tekIslemde(const std::function<void(TVeritabani &, TTransaction &)> &is)
{
    // Answers false without a message when no database is connected.
    if (!Data || !Data->dbData.Connected())
        return false;
    TVeritabani &vt = Data->dbData;
    // With nowait, a row that another transaction has locked raises an error at once instead of
    // holding up the program, and the repair is then rolled back.
    TTransaction tr(&vt, {u"write"_s, u"read_committed"_s, u"rec_version"_s, u"nowait"_s});
    try {
        // Declared inside the try block: on an error it is destroyed before the handler runs, so
        // the message box appears with the normal cursor.
        TMesgul m;
        tr.StartTransaction();
        is(vt, tr);
        tr.Commit();
        return true;
    } catch (const TVeritabaniHatasi &e) {
        // Rolled back before the message is shown, so no row stays locked while the box waits for
        // the user.
        tr.SessizGeriAl();
        // The database's own text goes into the details; the main text gets the user's version of
        // it when there is one.
        const QStringList detay = {e.Mesaj()};
        const QString acik = e.KullaniciMesaji();
        MesajKutusuGoster(u"İşlem tamamlanamadı; hiçbir kayıt değiştirilmedi."_s +
                              (acik.isEmpty() ? QString() : u"\n"_s + acik),
                          u"HATA"_s, mrHata, Dugmeler({dgTamam}), dgTanimsiz, &detay);
        return false;
    }
}

// Uses Data without checking it. It is called from within the functions given to tekIslemde, which
// has tested Data by then.
const TFirebirdDatabaseDesigner &tasarim()
{
    return Data->Tasarim.YuklenmisTablolar();
}

} // namespace

// The dialog shows this sentence and the handler compares the typed text with it, so both have to
// come from here. For 2023 it reads "Anladım, 2023 Yılının Tamamen Silinmesini İstiyorum".
QString YilSilmeOnayCumlesi(int yil)
{
    return u"Anladım, "_s + QString::number(yil) + u" Yılının Tamamen Silinmesini İstiyorum"_s;
}

// Deletes a year's rows in all firms and returns how many went. The tables are found through the
// schema, so a new table with a YIL field, or a DONEM field of type date, is included without a
// change here.
int YilVerileriniSil(TVeritabani &vt, TTransaction &tr, const TFirebirdDatabaseDesigner &tasarim, int yil)
{
    // A year that is not set, such as 0, must not reach the statements.
    if (yil < 1900)
        return 0;
    int silinen = 0;
    for (const QString &tablo : alanliTablolar(tasarim, u"YIL"_s))
        silinen += calistir(vt, tr, u"DELETE FROM %1 WHERE YIL = :YIL"_s.arg(TirnakliAd(tablo)),
                            [&](TSorgu &s) { s.ParamByName(u"YIL"_s).SetValue(yil); });
    // Only date fields qualify, because the bounds are dates. Both ends are included: for 2023
    // they are 1 January and 31 December 2023. In a table that has both fields, the rows deleted
    // by YIL are already gone and are not counted twice.
    for (const QString &tablo : alanliTablolar(tasarim, u"DONEM"_s, fbtDate))
        silinen += calistir(vt, tr, u"DELETE FROM %1 WHERE DONEM BETWEEN :BAS AND :SON"_s.arg(TirnakliAd(tablo)),
                            [&](TSorgu &s) {
                                s.ParamByName(u"BAS"_s).SetValue(QDate(yil, 1, 1));
                                s.ParamByName(u"SON"_s).SetValue(QDate(yil, 12, 31));
                            });
    return silinen;
}

// Takes one dot off the end of each code that has one, in all tables with the field: "ABC."
// becomes "ABC", while "ABC.." becomes "ABC." and would need another run. Null codes do not match
// the condition and stay as they are.
int FirmaKoduNoktasiDuzelt(TVeritabani &vt, TTransaction &tr, const TFirebirdDatabaseDesigner &tasarim)
{
    int degisen = 0;
    for (const QString &tablo : alanliTablolar(tasarim, u"FIRMA_KODU"_s))
        degisen += calistir(vt, tr,
                            u"UPDATE %1 SET FIRMA_KODU = LEFT(FIRMA_KODU, CHARACTER_LENGTH(FIRMA_KODU) - 1) WHERE "
                            "RIGHT(FIRMA_KODU, 1) = '.'"_s.arg(TirnakliAd(tablo)));
    return degisen;
}

// Replaces the user code kaynak by hedef in the creator and last editor fields of the two voucher
// lists. These are four separate updates, so a voucher that kaynak both created and last edited
// adds 2 to the result.
int KullaniciKayitlariniBirlestir(TVeritabani &vt, TTransaction &tr, const QString &kaynak, const QString &hedef)
{
    int degisen = 0;
    for (const char *tablo : {"PEL_MUH_FIS_LISTESI", "PEL_ISL_FIS_LISTESI"})
        for (const char *alan : {"FISI_OLUSTURAN", "SON_DUZENLEYEN"})
            degisen += calistir(vt, tr,
                                u"UPDATE %1 SET %2 = :HEDEF WHERE %2 = :DEGISEN"_s.arg(QString::fromLatin1(tablo),
                                                                                       QString::fromLatin1(alan)),
                                [&](TSorgu &s) {
                                    s.ParamByName(u"HEDEF"_s).SetValue(hedef);
                                    s.ParamByName(u"DEGISEN"_s).SetValue(kaynak);
                                });
    return degisen;
}

int HataliTarihliKayitlariTemizle(TVeritabani &vt, TTransaction &tr, int yil)
{
    return YilOncesiTarihliFisleriSil(vt, tr, yil);
}

// Shows the refusal itself, so callers simply return on false.
bool BakimYetkisiVar()
{
    if (YoneticiKullaniciMi(AktifKullanici))
        return true;
    uyar(u"Bu bakım işlemini yalnızca yönetici yetkisine sahip kullanıcılar yapabilir."_s, u"GÜVENLİK"_s);
    return false;
}

// True only when the backup was made. Callers must stop on false, because the repair that follows
// relies on this file as the way back.
bool BakimOncesiYedekAl()
{
    if (!Data || !Data->dbData.Connected())
        return false;
    // the rows a repair changes can be had back from this file
    QString yedek, hata;
    bool tamam = false;
    {
        // The block ends the wait cursor before a failure message can open.
        TMesgul m;
        tamam = VeritabaniniServisleYedekle(Data->dbData.DatabaseName, u"SYSDBA"_s, VeritabaniYoneticiSifresi(),
                                            ProgramVeriSurumu(), ProgramVeriSurumu(), &yedek, &hata);
    }
    if (!tamam) {
        // Split into lines because the message box takes its details as a list.
        const QStringList detay = hata.split(u'\n');
        MesajKutusuGoster(u"Veritabanının yedeği alınamadığı için bakım işlemi yapılmadı."_s, u"DİKKAT !"_s, mrTehlike,
                          Dugmeler({dgTamam}), dgTanimsiz, &detay);
        return false;
    }
    return true;
}

namespace {

// A one-line question; false when cancelled.
bool metinSor(const QString &baslik, const QString &soru, QString &cevap, const char *ad)
{
    // Returns the text as typed, without trimming. On cancel cevap keeps its former value.
    QInputDialog d(QApplication::activeWindow());
    d.setObjectName(QString::fromLatin1(ad));
    d.setWindowTitle(baslik);
    d.setLabelText(soru);
    d.setTextValue(QString());
    if (ModalGoster(&d) != QDialog::Accepted)
        return false;
    cevap = d.textValue();
    return true;
}

void tamamlandi(const QString &metin)
{
    MesajKutusuGoster(metin, u"İşlem Tamam"_s, mrTamam1, Dugmeler({dgTamam}));
}

} // namespace

// Deletes the working year for all firms. The backup comes after both confirmations, so a user who
// backs out does not cause one to be made.
void btnBakim_CalisilanYilveFirmalariSilClick(TMerkez *)
{
    if (!BakimYetkisiVar())
        return;
    // Copied once, so the question, the typed sentence and the deletion all refer to the same
    // year, even if the selection changes in between.
    const int yil = Firma.Yil;
    if (yil < 1900) {
        uyar(u"Bu işlemi gerçekleştirmek için çalışılan yıl seçilmiş olmalıdır."_s);
        return;
    }
    if (MesajKutusuGoster(QString::number(yil) + u" yılına ait tüm firma ve kayıtlar silinecek. Onaylıyormusunuz?"_s,
                          u"ÇOK TEHLİKELİ"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    const QString cumle = YilSilmeOnayCumlesi(yil);
    QString yazilan;
    if (!metinSor(u"ÇOK DİKKATLİ OLUN"_s,
                  QString::number(yil) +
                      u" yılına ait firmalar ve tüm kayıtlar toplu olarak silinecektir. bu işlemin geri dönüşü yoktur. "
                      "\r\rOnaylıyorsanız \""_s +
                      cumle + u"\" yazarak ilerleyiniz."_s,
                  yazilan, "OnayCumlesiSorusu"))
        return;
    // An exact comparison: a different letter case or an extra space is enough to stop the
    // deletion.
    if (yazilan != cumle) {
        uyar(u"Anlayıp, Kabul etmediğiniz için işleme devam edilemiyor."_s);
        return;
    }
    if (!BakimOncesiYedekAl())
        return;
    if (tekIslemde([&](TVeritabani &vt, TTransaction &tr) { YilVerileriniSil(vt, tr, tasarim(), yil); }))
        tamamlandi(QString::number(yil) + u" yılına ait tüm firma ve kayıtlar silindi."_s);
}

void btnBakim_Kullanici_Kayitlarini_BirlestirClick(TMerkez *)
{
    if (!BakimYetkisiVar())
        return;
    if (MesajKutusuGoster(u"Bu işlem fiş kayıtları üzerinde kullanıcı bilgilerini birleştirir. Teknik yeterlilik "
                          "gerektiren bu işleme devam etmek istediğinize emin misiniz?"_s,
                          u"ÇOK DİKKAT"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    QDialog d(QApplication::activeWindow());
    d.setObjectName(u"KullaniciBirlestirSorusu"_s);
    d.setWindowTitle(u"Kullanıcı Kayıtlarını Birleştir"_s);
    auto *form = new QFormLayout(&d);
    auto *kaynak = new QLineEdit(&d);
    kaynak->setObjectName(u"edKaynakKod"_s);
    auto *hedef = new QLineEdit(&d);
    hedef->setObjectName(u"edHedefKod"_s);
    form->addRow(u"Kaynak Kod"_s, kaynak);
    form->addRow(u"Hedef Kod"_s, hedef);
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    dugmeler->button(QDialogButtonBox::Ok)->setText(u"Tamam"_s);
    dugmeler->button(QDialogButtonBox::Cancel)->setText(u"İptal"_s);
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    form->addRow(dugmeler);
    if (ModalGoster(&d) != QDialog::Accepted)
        return;
    // Trimmed because a stray space would make the code match no records, or write a wrong code
    // into them.
    const QString s = kaynak->text().trimmed(), t = hedef->text().trimmed();
    // Checked before the second question and the backup. The comparison respects case, so "ALI"
    // and "Ali" count as two different codes.
    if (s.isEmpty() || t.isEmpty() || s == t) {
        uyar(u"Kaynak ve hedef kullanıcı kodları dolu ve birbirinden farklı olmalıdır."_s);
        return;
    }
    if (MesajKutusuGoster(s + u" kodlu kullanıcı hareketleri "_s + t +
                              u" kodlu kullanıcı hareketlerine nakledilerek birleştirilecektir, onaylıyor musunuz?"_s,
                          u"ÇOK DİKKAT"_s, mrDikkat2, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (!BakimOncesiYedekAl())
        return;
    if (tekIslemde([&](TVeritabani &vt, TTransaction &tr) { KullaniciKayitlariniBirlestir(vt, tr, s, t); }))
        tamamlandi(u"Kullanıcı birleştirme işlemi tamamlandı"_s);
}

void btnBakim_FirmaKodundakiNoktalariDuzeltClick(TMerkez *)
{
    if (!BakimYetkisiVar())
        return;
    if (MesajKutusuGoster(u"Sonu nokta ile biten firma kodlarının bütün kayıtlarında sondaki nokta kaldırılacaktır. "
                          "Onaylıyor musunuz?"_s,
                          u"ONAY"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (!BakimOncesiYedekAl())
        return;
    // Filled inside the transaction and shown only after the commit, so the reported number is of
    // rows that were really changed.
    int degisen = 0;
    if (tekIslemde([&](TVeritabani &vt, TTransaction &tr) { degisen = FirmaKoduNoktasiDuzelt(vt, tr, tasarim()); }))
        tamamlandi(u"Nokta içeren firma kodları düzeltildi (%1 kayıt)."_s.arg(degisen));
}

void btnBakim_HataliTarihliKayitlariTemizleClick(TMerkez *)
{
    if (!BakimYetkisiVar())
        return;
    const int yil = Firma.Yil;
    // The limit differs from the 1900 used for deleting a year: 1996 is still refused and 1997 is
    // the first year accepted.
    if (yil <= 1996) {
        uyar(u"Bu işlemi gerçekleştirmek için çalışılan yıl seçilmiş olmalıdır."_s);
        return;
    }
    if (MesajKutusuGoster(QString::number(yil) +
                              u" yılına ait, tarihi yıl başından önce olan fiş kayıtları tüm firmalarda silinecektir. "
                              "Onaylıyor musunuz?"_s,
                          u"ONAY"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (!BakimOncesiYedekAl())
        return;
    int silinen = 0;
    if (tekIslemde([&](TVeritabani &vt, TTransaction &tr) { silinen = HataliTarihliKayitlariTemizle(vt, tr, yil); }))
        tamamlandi(u"Hatalı tarih içeren kayıtlar temizlendi (%1 kayıt)."_s.arg(silinen));
}

// The common gate of the repairs that run as a TIslem. The steps stop at the first refusal, with
// the backup last, so declining the question leaves no backup behind.
bool OnarimOncesiOnayla(const QString &soru)
{
    if (!BakimYetkisiVar())
        return false;
    if (MesajKutusuGoster(soru, u"ONAY"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    return BakimOncesiYedekAl();
}

void btnBakim_MuhasebeKayitlariniKontrolEtClick(TMerkez *merkez)
{
    // Looks the check up by its action name and triggers it through the main window, instead of
    // running it directly. If the action is absent or disabled, the user is told that the section
    // is not ready.
    QAction *a =
        merkez && merkez->Proje ? merkez->Proje->MenuAksiyonu(u"actBakim_MuhasebeKayitlariniKontrolEt"_s) : nullptr;
    if (!a || !a->isEnabled()) {
        BolumHazirDegil();
        return;
    }
    merkez->AksiyonTetiklendi(a);
}

namespace {

// Describes one repair for onarimIslemi. The records are locals of onarimDugmeleriniEkle and are
// gone by the time a button is clicked, so whatever the process needs later has to be copied out
// of them.
struct TOnarim
{
    // Becomes the object name of the process and the key by which an existing one is found, so it
    // must be unique among the repairs.
    const char *Ad;
    const char *Aciklama;
    bool Iptal;
    // the question before the backup; empty when the start step needs none (the working firm's check first)
    const char *Soru;
    // Tested before the question; left empty when the repair has no condition.
    std::function<bool()> OnKosul;
    // Called only with a connected database, so it may use Data directly.
    std::function<void(TIslem *)> Calistir;
};

// Returns the process for a repair and creates it on first use. It belongs to merkez rather than
// to the tab, so it can outlive the buttons that start it.
TOzelIslem *onarimIslemi(TMerkez *merkez, const TOnarim &o, const std::function<void()> &kapat)
{
    const QString ad = QString::fromLatin1(o.Ad);
    // An existing process comes back unchanged and keeps the handlers from its first creation; the
    // kapat of the later call is not used.
    if (auto *var = merkez->findChild<TOzelIslem *>(ad, Qt::FindDirectChildrenOnly))
        return var;
    auto *islem = new TOzelIslem(merkez);
    islem->setObjectName(ad);
    islem->setAciklama(QString::fromUtf8(o.Aciklama));
    islem->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioKumSaati) |
                        IslemOzelligi(ioSonuc) | (o.Iptal ? IslemOzelligi(ioIptal) : 0);
    // Copies for the handlers below, which must not hold a reference to o.
    const QString soru = QString::fromUtf8(o.Soru);
    const auto onKosul = o.OnKosul;
    islem->OnBasla = [kapat, soru, onKosul](bool &Onay) {
        if (kapat)
            kapat();
        // Short-circuits from left to right: with no firm selected, calisilanFirmaVar warns, and
        // neither the question nor the backup follows.
        Onay = (!onKosul || onKosul()) && OnarimOncesiOnayla(soru);
    };
    const auto calistir = o.Calistir;
    islem->OnGerceklestir = [islem, calistir] {
        // Tested again here because the repair functions dereference Data without a check of their
        // own.
        if (Data && Data->dbData.Connected())
            calistir(islem);
    };
    return islem;
}

// Serves as OnKosul for the repair limited to one firm, which needs both the firm's code and the
// year.
bool calisilanFirmaVar()
{
    if (!Firma.GercekKod.isEmpty() && Firma.Yil > 1900)
        return true;
    uyar(u"Bu işlemi gerçekleştirmek için çalışılan firma ve yıl seçilmiş olmalıdır."_s);
    return false;
}

// The button is a child of sekme. The visible texts are read as UTF-8 for their Turkish letters,
// while the object name is plain ASCII.
QPushButton *dugmeEkle(QWidget *sekme, QVBoxLayout *duzen, const char *ad, const char *baslik, const char *ipucu)
{
    auto *b = new QPushButton(QString::fromUtf8(baslik), sekme);
    b->setObjectName(QString::fromLatin1(ad));
    b->setToolTip(QString::fromUtf8(ipucu));
    duzen->addWidget(b, 0, Qt::AlignLeft);
    return b;
}

// The repairs of the previous version's records, the identifiers and the personnel rows, and the ledger check.
void onarimDugmeleriniEkle(TMerkez *merkez, QWidget *sekme, QVBoxLayout *duzen, const std::function<void()> &kapat)
{
    const TOnarim fisler{"islem_FisAciklamalariniAyir",
                         "Fiş Kayıtları Düzeltiliyor",
                         true,
                         "Tüm firmaların önceki sürümden aktarılan muhasebe fişlerinin açıklamaları belge tarihi, "
                         "numarası ve açıklamasına ayrılacaktır. Onaylıyor musunuz?",
                         {},
                         [](TIslem *i) { FisAciklamalariniAyir(Data->dbData, i); }};
    // The same repair as above, narrowed to one firm. The function captures nothing and reads
    // Firma when it runs, so it works on the firm selected then, not on the one selected when the
    // tab was built.
    const TOnarim firmaFisleri{
        "islem_FisAciklamalariniAyirCalisilanFirma",
        "Fiş Kayıtları Düzeltiliyor",
        true,
        "Çalışılan firmanın önceki sürümden aktarılan muhasebe fişlerinin açıklamaları belge tarihi, numarası ve "
        "açıklamasına ayrılacaktır. Onaylıyor musunuz?",
        calisilanFirmaVar,
        [](TIslem *i) { FisAciklamalariniAyir(Data->dbData, i, Firma.GercekKod, Firma.Yil, Firma.ListeAdi); }};
    const TOnarim cekler{"islem_CekAciklamalariniAyir",
                         "Çek Kayıtları Düzeltiliyor",
                         true,
                         "Çek ve senet hesaplarının fiş satırlarında çek/senet numarası, vade tarihi ve açıklama "
                         "satır açıklamasından alınacaktır. Onaylıyor musunuz?",
                         {},
                         [](TIslem *i) { CekSenetBilgisiAyir(Data->dbData, i); }};
    const TOnarim kimlikler{"islem_HesapKoduGUIDOlustur",
                            "Hesap Kodu GUID değerlerini oluşturuluyor",
                            true,
                            "Hesap planlarındaki hesap kodlarına GUID değerleri atanacak ve fişler güncellenecektir. "
                            "Bu işlem uzun sürebilir. Onaylıyor musunuz?",
                            {},
                            [](TIslem *i) { HesapKoduGUIDOlustur(Data->dbData, i); }};
    // The one repair here without a cancel button.
    const TOnarim personel{"islem_PersonelBakim",
                           "Personel bakımı gerçekleştiriliyor",
                           false,
                           "Personel tablolarında aynı anahtara sahip çift kayıtlar silinecek, her gruptan son "
                           "kaydedilen satır kalacaktır. Onaylıyor musunuz?",
                           {},
                           [](TIslem *i) { CiftPersonelDuzelt_173(Data->dbData, i); }};
    TOzelIslem *tumFisler = onarimIslemi(merkez, fisler, kapat);
    TOzelIslem *firmaFis = onarimIslemi(merkez, firmaFisleri, kapat);

    QPushButton *kontrol =
        dugmeEkle(sekme, duzen, "btnBakim_MuhasebeKayitlariniKontrolEt", "Muhasebe Kayıtlarını Kontrol Et",
                  "Muhasebe kayıtlarındaki elektrik kesintisi vb. sebeplerle oluşan anormallikleri tespit eder");
    // With sekme as the context object, the connection ends together with the tab.
    QObject::connect(kontrol, &QPushButton::clicked, sekme, [merkez, kapat] {
        if (kapat)
            kapat();
        btnBakim_MuhasebeKayitlariniKontrolEtClick(merkez);
    });
    QPushButton *fisDugmesi = dugmeEkle(
        sekme, duzen, "btnBakim_MuhasebeFisAciklamalariniAyir", "Önceki Sürümden Aktarılan Fiş Kayıtlarını Düzelt",
        "Önceki sürümden aktarılan muhasebe fişlerinin açıklamalarını belge bilgilerine ayırır");
    // The two voucher repairs share one button: it opens this menu, and the menu's actions start
    // the processes.
    auto *menu = new QMenu(fisDugmesi);
    menu->setObjectName(u"mnuFisAciklamalariniAyir"_s);
    QAction *dxBarButton6 = menu->addAction(u"Tüm Firmaların Fiş Kayıtlarını Düzelt"_s);
    dxBarButton6->setObjectName(u"dxBarButton6"_s);
    QAction *dxBarButton7 = menu->addAction(u"Çalışılan Firmanın Fiş Kayıtlarını Düzelt"_s);
    dxBarButton7->setObjectName(u"dxBarButton7"_s);
    fisDugmesi->setMenu(menu);
    QObject::connect(dxBarButton6, &QAction::triggered, tumFisler, &TIslem::Baslat);
    QObject::connect(dxBarButton7, &QAction::triggered, firmaFis, &TIslem::Baslat);
    // Holds pointers to the local records above, which is enough because the table is used up in
    // the loop before the function returns.
    const struct
    {
        const TOnarim *Onarim;
        const char *Dugme, *Baslik, *Ipucu;
    } digerleri[] = {
        {&cekler, "btnBakim_MuhasebeCekAciklamalariniAyir", "Önceki Sürümden Aktarılan Çek Kayıtlarını Düzelt",
         "Çek ve senet hesaplarının satırlarında çek numarası, vade ve açıklamayı ayırır"},
        {&kimlikler, "cxButton8", "Hesap Kodu GUID değerlerini ata ve fişleri güncelle", ""},
        {&personel, "cxButton9", "Personel Kayıtları için bakım gerçekleştir",
         "Personel kayıtlarında çift kayıt temizliği işlemi yapar"},
    };
    for (const auto &d : digerleri) {
        TOzelIslem *islem = onarimIslemi(merkez, *d.Onarim, kapat);
        QPushButton *b = dugmeEkle(sekme, duzen, d.Dugme, d.Baslik, d.Ipucu);
        QObject::connect(b, &QPushButton::clicked, islem, &TIslem::Baslat);
    }
}

} // namespace

// Adds the repair buttons first and then those with simple handlers, in the order of the table.
// kapat may be empty; if given, it is called before the action's own dialogs open.
void BakimDugmeleriniEkle(TMerkez *merkez, QWidget *sekme, QVBoxLayout *duzen, const std::function<void()> &kapat)
{
    onarimDugmeleriniEkle(merkez, sekme, duzen, kapat);
    struct TDugme
    {
        const char *Ad;
        const char *Baslik;
        const char *Ipucu;
        void (*Isleyici)(TMerkez *);
    };
    // The table places no permission on the buttons. Each handler listed checks for the
    // administrator itself, and a new entry has to do the same.
    const TDugme dugmeler[] = {
        {"btnBakim_CalisilanYilveFirmalariSil", "Çalışılan Yılı Sil (Tüm Firmalar Dahil)",
         "Çalışılan yıla ait herşeyi siler. Mutlaka yedek alınız !", &btnBakim_CalisilanYilveFirmalariSilClick},
        {"btnBakim_Kullanici_Kayitlarini_Birlestir", "Kullanıcı Kayıtlarını Birleştir",
         "Sistemde farklı isimlerde açılmış iki kullanıcıyı birleştirir",
         &btnBakim_Kullanici_Kayitlarini_BirlestirClick},
        {"btnBakim_FirmaKodundakiNoktalariDuzelt", "Nokta İçeren Firma Kodlarını Düzelt",
         "Sonu nokta ile biten firma kodlarının kayıtlarını düzeltir", &btnBakim_FirmaKodundakiNoktalariDuzeltClick},
        {"cxButton7", "Çalışılan Yıl Dışına İşlenen Hatalı Tarihli Kayıtları Temizle", "",
         &btnBakim_HataliTarihliKayitlariTemizleClick},
        // not a repair, yet the administrator's too: the key that opens the stored passwords, to another computer
        {"btnBakim_SifrelemeAnahtariniDisaAktar", "Şifreleme Anahtarını Dışa Aktar",
         "Kayıtlı parolaları açan anahtarı, başka bir bilgisayara ya da kullanıcıya taşımak için dosyaya yazar",
         &btnBakim_SifrelemeAnahtariniDisaAktarClick},
        {"btnBakim_SifrelemeAnahtariniIceAktar", "Şifreleme Anahtarını İçe Aktar",
         "Başka bir bilgisayardan ya da kullanıcıdan getirilen anahtarı bu bilgisayarın anahtarı yapar",
         &btnBakim_SifrelemeAnahtariniIceAktarClick},
    };
    for (const TDugme &d : dugmeler) {
        auto *b = new QPushButton(QString::fromUtf8(d.Baslik), sekme);
        b->setObjectName(QString::fromLatin1(d.Ad));
        b->setToolTip(QString::fromUtf8(d.Ipucu));
        duzen->addWidget(b, 0, Qt::AlignLeft);
        // Copied out of the table because d refers to a local array that no longer exists when the
        // button is clicked.
        const auto isleyici = d.Isleyici;
        QObject::connect(b, &QPushButton::clicked, sekme, [merkez, kapat, isleyici] {
            if (kapat)
                kapat();
            isleyici(merkez);
        });
    }
}

#include "opbook/IslFisEkrani.h"
#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/firma/Araclar.h"
#include "common/kodlar/GenelYordamlar.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/FisKayit.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IslFisListesi.h"
#include "opbook/IslHesapPlani.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace FisOrtak;

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");

void satirParametreleri(TSorgu &s, const TIslFis &f, const TIslFisSatiri &m, const QString &firma, qint32 yil,
                        const QVariant &entegre)
{
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firma);
    s.ParamByName("TARIH").SetValue(f.Tarih);
    s.ParamByName("BTARIH").SetValue(TarihDegeri(m.BelgeTarihi.isValid() ? m.BelgeTarihi : f.Tarih));
    s.ParamByName("FISNO").SetValue(Para(f.FisNo));
    s.ParamByName("SIRA").SetValue(f.SiraNo);
    s.ParamByName("TUR").SetValue(f.FisTuru);
    s.ParamByName("HESAP").SetValue(m.HesapKodu.trimmed());
    s.ParamByName("ACIKLAMA").SetValue(m.Aciklama.trimmed().left(35));
    s.ParamByName("TUTAR").SetValue(Para(m.Net));
    s.ParamByName("KDV").SetValue(Para(m.KDV));
    s.ParamByName("BRUT").SetValue(Para(m.Net + m.KDV));
    s.ParamByName("ENO").SetValue(m.EvrakNo.trimmed().left(16));
    s.ParamByName("VNO").SetValue(m.VergiNo.trimmed().left(11));
    s.ParamByName("ENT").SetValue(entegre);
    s.ParamByName("KREDILI").SetValue(Para(m.Kredili));
    s.ParamByName("STOPAJ").SetValue(Para(m.Stopaj));
}

void baslikParametreleri(TSorgu &s, const TIslFis &f, const QString &firma, qint32 yil)
{
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firma);
    s.ParamByName("TARIH").SetValue(f.Tarih);
    s.ParamByName("TUTAR").SetValue(Para(f.Net()));
    s.ParamByName("KDV").SetValue(Para(f.KDV()));
    s.ParamByName("STOPAJ").SetValue(Para(f.Stopaj()));
    s.ParamByName("BRUT").SetValue(Para(f.Net() + f.KDV()));
    s.ParamByName("ACIKLAMA").SetValue(f.Aciklama.trimmed().left(100));
    s.ParamByName("KUL").SetValue(AktifKullanici.KullaniciKodu.left(35));
    s.ParamByName("ZAMAN").SetValue(QDateTime::currentDateTime());
}

} // namespace

// ---- The voucher ----

Currency TIslFis::Net() const
{
    Currency t;
    for (const TIslFisSatiri &s : Satirlar)
        t += s.Net;
    return t;
}

Currency TIslFis::KDV() const
{
    Currency t;
    for (const TIslFisSatiri &s : Satirlar)
        t += s.KDV;
    return t;
}

Currency TIslFis::Stopaj() const
{
    Currency t;
    for (const TIslFisSatiri &s : Satirlar)
        t += s.Stopaj;
    return t;
}

Currency TIslFis::Kredili() const
{
    Currency t;
    for (const TIslFisSatiri &s : Satirlar)
        t += s.Kredili;
    return t;
}

Currency TIslFis::Toplam() const
{
    return Net() + KDV() - Stopaj();
}

bool IsletmeFisiniOku(TIslFis &fis, qint32 id, Currency fisNo, int fisTuru, const QString &firmaKodu, qint32 yil)
{
    TVeritabani *vt = Veritabani();
    TSorgu h(vt, vt->DefaultTransaction());
    h.SetSQL(QStringLiteral("SELECT ID, FIS_NO, SIRALI_FIS_NO, TARIH, FIS_TURU, FIS_ACIKLAMASI FROM "
                            "PEL_ISL_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND ") +
             (id > 0 ? QStringLiteral("ID=:ID") : QStringLiteral("FIS_NO=:FISNO AND FIS_TURU=:TUR")));
    h.ParamByName("YIL").SetValue(yil);
    h.ParamByName("FIRMA").SetValue(firmaKodu);
    if (id > 0) {
        h.ParamByName("ID").SetValue(id);
    } else {
        h.ParamByName("FISNO").SetValue(Para(fisNo));
        h.ParamByName("TUR").SetValue(fisTuru);
    }
    h.ExecQuery();
    if (h.Eof())
        return false;
    TIslFis f;
    f.ID = h.Value(0).toInt();
    f.FisNo = ParaOku(h.Value(1));
    f.SiraNo = h.Value(2).toInt();
    f.Tarih = TarihDegeriOku(h.Value(3));
    f.FisTuru = h.Value(4).toInt() == 1 ? 1 : 0;
    f.Aciklama = Metin(h.Value(5));
    h.Close();

    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL("SELECT HESAP_KODU, ACIKLAMA, BELGE_TARIHI, EVRAK_NO, VERGI_TC_NO, TUTAR, KDV, STOPAJ, KREDILI FROM "
             "PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO AND FIS_TURU=:TUR ORDER BY ID");
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firmaKodu);
    s.ParamByName("FISNO").SetValue(Para(f.FisNo));
    s.ParamByName("TUR").SetValue(f.FisTuru);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TIslFisSatiri m;
        m.HesapKodu = Metin(s.Value(0));
        m.Aciklama = Metin(s.Value(1));
        m.BelgeTarihi = TarihDegeriOku(s.Value(2));
        m.EvrakNo = Metin(s.Value(3));
        m.VergiNo = Metin(s.Value(4));
        m.Net = ParaOku(s.Value(5));
        m.KDV = ParaOku(s.Value(6));
        m.Stopaj = ParaOku(s.Value(7));
        m.Kredili = ParaOku(s.Value(8));
        f.Satirlar << m;
    }
    s.Close();
    fis = f;
    return true;
}

QStringList IsletmeFisiHatalari(const TIslFis &fis, const QString &firmaKodu, qint32 yil)
{
    QStringList hatalar;
    if (!fis.Tarih.isValid())
        hatalar << QStringLiteral("-> Fiş Tarihi Tanımsız");
    else if (fis.Tarih.year() != yil)
        hatalar << QStringLiteral("-> Fiş Tarihi Çalışılan Yıl Dışında");
    if (fis.Satirlar.isEmpty())
        hatalar << QStringLiteral("-> Fiş Satırı Yok");

    TIsletmeHesapPlani plan;
    plan.Hazirla(0, firmaKodu, yil);
    QStringList hesapHatalari, tutarHatalari;
    bool negatif = false;
    for (int i = 0; i < fis.Satirlar.size(); ++i) {
        const TIslFisSatiri &s = fis.Satirlar.at(i);
        const QString kod = s.HesapKodu.trimmed();
        const TIsletmeHesapKodu *h = kod.isEmpty() ? nullptr : plan.HesapBul(kod);
        QString hata;
        if (kod.isEmpty())
            hata = QStringLiteral("Tanımlanmamış hesap kodu var.");
        else if (!h)
            hata = QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(kod);
        else if (IslHesapTarafi(h->fHesapGrubu) < 0)
            hata = QStringLiteral("%1 : Grup hesabına kayıt yapılamaz.").arg(kod);
        else if (IslHesapTarafi(h->fHesapGrubu) != fis.FisTuru)
            hata = QStringLiteral("%1 : %2 hesabı %3 fişine işlenemez.")
                       .arg(kod, IsletmeFisTuruAdi(1 - fis.FisTuru), IsletmeFisTuruAdi(fis.FisTuru).toLower());
        if (!hata.isEmpty() && !hesapHatalari.contains(hata))
            hesapHatalari << hata;
        if (s.Net < Currency() || s.KDV < Currency() || s.Stopaj < Currency() || s.Kredili < Currency())
            negatif = true;
        else if (s.Stopaj > s.Net)
            tutarHatalari << QStringLiteral("%1. satır : Stopaj net tutardan büyük olamaz.").arg(i + 1);
        else if (s.Kredili > s.Toplam())
            tutarHatalari << QStringLiteral("%1. satır : Kredili tutar satır toplamından büyük olamaz.").arg(i + 1);
    }
    if (!hesapHatalari.isEmpty())
        hatalar << QStringLiteral("-> Hesap Kodu Hatası") << hesapHatalari;
    if (negatif)
        hatalar << QStringLiteral("-> Negatif Değer İçeriyor");
    if (!tutarHatalari.isEmpty())
        hatalar << QStringLiteral("-> Tutar Hatası") << tutarHatalari;
    if (!fis.Satirlar.isEmpty() && fis.Net() == Currency() && fis.KDV() == Currency())
        hatalar << QStringLiteral("-> Fiş Toplamı Hatalı");
    // The same value right as the ledger's vouchers: the highest voucher amount the user may post.
    if (MuhasebeFisTutarYetkisi) {
        const std::optional<double> sinir = MuhasebeFisTutarYetkisi();
        if (sinir && fis.Net() + fis.KDV() > Currency::Ondalikli(*sinir))
            hatalar << QStringLiteral("-> Fiş Tutarı Yetkinizi Aşıyor")
                    << QStringLiteral("İşlenebilecek En Yüksek Fiş Tutarı : %1")
                           .arg(SayiyiBicimleYaz(QStringLiteral("#,##0.00"), *sinir));
    }
    return hatalar;
}

void IsletmeFisiniYaz(TIslFis &fis, const QString &firmaKodu, qint32 yil)
{
    TVeritabani *vt = Veritabani();
    QElapsedTimer sure;
    sure.start();
    for (int deneme = 0;; ++deneme) {
        TIslFis f = fis;
        TTransaction t(vt, YazmaParametreleri());
        try {
            QVariant entegre;
            if (f.ID > 0) {
                // The stored numbers and kind decide, not what the screen remembers.
                TSorgu o(vt, &t);
                o.SetSQL("SELECT FIS_NO, SIRALI_FIS_NO, FIS_TURU, ENTEGRE_KODU FROM PEL_ISL_FIS_LISTESI WHERE "
                         "ID=:ID AND YIL=:YIL AND FIRMA_KODU=:FIRMA");
                o.ParamByName("ID").SetValue(f.ID);
                o.ParamByName("YIL").SetValue(yil);
                o.ParamByName("FIRMA").SetValue(firmaKodu);
                o.ExecQuery();
                if (o.Eof())
                    throw TVeritabaniHatasi(
                        QStringLiteral("Fiş bu arada başka bir kullanıcı tarafından silinmiş. Fiş yazılmadı."));
                f.FisNo = ParaOku(o.Value(0));
                f.SiraNo = o.Value(1).toInt();
                f.FisTuru = o.Value(2).toInt() == 1 ? 1 : 0;
                entegre = o.Value(3);
                o.Close();

                TSorgu d(vt, &t);
                d.SetSQL("DELETE FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO AND "
                         "FIS_TURU=:TUR");
                d.ParamByName("YIL").SetValue(yil);
                d.ParamByName("FIRMA").SetValue(firmaKodu);
                d.ParamByName("FISNO").SetValue(Para(f.FisNo));
                d.ParamByName("TUR").SetValue(f.FisTuru);
                d.ExecQuery();

                TSorgu u(vt, &t);
                u.SetSQL("UPDATE PEL_ISL_FIS_LISTESI SET TARIH=:TARIH, TUTAR=:TUTAR, KDV=:KDV, STOPAJ=:STOPAJ, "
                         "BRUT=:BRUT, FIS_ACIKLAMASI=:ACIKLAMA, SON_DUZENLEYEN=:KUL, SON_DUZENLEME_ZAMANI=:ZAMAN "
                         "WHERE ID=:ID AND YIL=:YIL AND FIRMA_KODU=:FIRMA");
                baslikParametreleri(u, f, firmaKodu, yil);
                u.ParamByName("ID").SetValue(f.ID);
                u.ExecQuery();
            } else {
                const TYeniFisNumarasi n = IslemdeFisNumarasiAl(
                    t, f.FisTuru == 1 ? TFisNumarasiTuru::Gelir : TFisNumarasiTuru::Gider, qint16(yil), firmaKodu);
                if (n.FisNo <= Currency())
                    throw TVeritabaniHatasi(QStringLiteral("Fiş numarası alınamadı."));
                f.FisNo = n.FisNo;
                f.SiraNo = n.SiraNo;
                TSorgu h(vt, &t);
                h.SetSQL("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_TURU, FIS_NO, SIRALI_FIS_NO, "
                         "TUTAR, KDV, STOPAJ, BRUT, FIS_ACIKLAMASI, OZEL_FIS_KODU, FISI_OLUSTURAN, OLUSTURMA_ZAMANI) "
                         "VALUES (:YIL, :FIRMA, :TARIH, :TUR, :FISNO, :SIRA, :TUTAR, :KDV, :STOPAJ, :BRUT, :ACIKLAMA, "
                         "0, :KUL, :ZAMAN) RETURNING ID");
                baslikParametreleri(h, f, firmaKodu, yil);
                h.ParamByName("TUR").SetValue(f.FisTuru);
                h.ParamByName("FISNO").SetValue(Para(f.FisNo));
                h.ParamByName("SIRA").SetValue(f.SiraNo);
                h.ExecQuery();
                f.ID = h.Value(0).toInt();
                h.Close();
            }
            TSorgu s(vt, &t);
            s.SetSQL("INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, BELGE_TARIHI, FIS_NO, SIRALI_FIS_NO, FIS_TURU, "
                     "HESAP_KODU, ACIKLAMA, TUTAR, KDV, BRUT, EVRAK_NO, VERGI_TC_NO, ENTEGRE_KODU, KREDILI, STOPAJ) "
                     "VALUES (:YIL, :FIRMA, :TARIH, :BTARIH, :FISNO, :SIRA, :TUR, :HESAP, :ACIKLAMA, :TUTAR, :KDV, "
                     ":BRUT, :ENO, :VNO, :ENT, :KREDILI, :STOPAJ)");
            for (const TIslFisSatiri &m : std::as_const(f.Satirlar)) {
                satirParametreleri(s, f, m, firmaKodu, yil, entegre);
                s.ExecQuery();
            }
            t.Commit();
            fis = f;
            return;
        } catch (const TVeritabaniHatasi &e) {
            t.SessizGeriAl();
            if (NumaraKilidindeYenidenDene(e, sure, deneme))
                continue;
            throw;
        }
    }
}

bool IsletmeFisiniSil(qint32 id, const QString &firmaKodu, qint32 yil)
{
    TVeritabani *vt = Veritabani();
    TTransaction t(vt, YazmaParametreleri());
    try {
        TSorgu o(vt, &t);
        o.SetSQL("SELECT FIS_NO, FIS_TURU FROM PEL_ISL_FIS_LISTESI WHERE ID=:ID AND YIL=:YIL AND FIRMA_KODU=:FIRMA");
        o.ParamByName("ID").SetValue(id);
        o.ParamByName("YIL").SetValue(yil);
        o.ParamByName("FIRMA").SetValue(firmaKodu);
        o.ExecQuery();
        if (o.Eof()) {
            o.Close();
            t.Rollback();
            return false;
        }
        const Currency fisNo = ParaOku(o.Value(0));
        const int tur = o.Value(1).toInt();
        o.Close();
        TSorgu d(vt, &t);
        d.SetSQL("DELETE FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO AND FIS_TURU=:TUR");
        d.ParamByName("YIL").SetValue(yil);
        d.ParamByName("FIRMA").SetValue(firmaKodu);
        d.ParamByName("FISNO").SetValue(Para(fisNo));
        d.ParamByName("TUR").SetValue(tur);
        d.ExecQuery();
        TSorgu h(vt, &t);
        h.SetSQL("DELETE FROM PEL_ISL_FIS_LISTESI WHERE ID=:ID");
        h.ParamByName("ID").SetValue(id);
        h.ExecQuery();
        t.Commit();
        return true;
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

int IsletmeStopajlariniOnar(const QString &firmaKodu, qint32 yil)
{
    TVeritabani *vt = Veritabani();
    TTransaction t(vt, YazmaParametreleri());
    try {
        // The withholding record is looked for in the same firm too: integration numbers are counted per firm.
        // A line already at 0 without a record to take from has nothing to change and is not counted.
        const QString kayit = QStringLiteral("FROM PEL_MUHTASAR M WHERE M.YIL=F.YIL AND M.FIRMA_KODU=F.FIRMA_KODU AND "
                                             "M.ALAN_NO=1513 AND M.ENTEGRE_2=F.ENTEGRE_KODU");
        TSorgu u(vt, &t);
        u.SetSQL("UPDATE PEL_ISL_FIS F SET F.STOPAJ=COALESCE((SELECT FIRST 1 M.STOPAJ " + kayit +
                 "), 0) WHERE F.YIL=:YIL AND F.FIRMA_KODU=:FIRMA AND F.FIS_TURU=1 AND F.ENTEGRE_KODU>0 AND "
                 "COALESCE(F.STOPAJ,0)=0 AND (F.STOPAJ IS NULL OR EXISTS (SELECT 1 " +
                 kayit + " AND COALESCE(M.STOPAJ,0)<>0))");
        u.ParamByName("YIL").SetValue(yil);
        u.ParamByName("FIRMA").SetValue(firmaKodu);
        u.ExecQuery();
        const int degisen = u.RowsAffected();
        // the headers' withholding totals follow their lines
        TSorgu b(vt, &t);
        b.SetSQL("UPDATE PEL_ISL_FIS_LISTESI L SET L.STOPAJ=(SELECT COALESCE(SUM(F.STOPAJ),0) FROM PEL_ISL_FIS F "
                 "WHERE F.YIL=L.YIL AND F.FIRMA_KODU=L.FIRMA_KODU AND F.FIS_TURU=L.FIS_TURU AND F.FIS_NO=L.FIS_NO) "
                 "WHERE L.YIL=:YIL AND L.FIRMA_KODU=:FIRMA AND L.FIS_TURU=1 AND L.ENTEGRE_KODU>0");
        b.ParamByName("YIL").SetValue(yil);
        b.ParamByName("FIRMA").SetValue(firmaKodu);
        b.ExecQuery();
        t.Commit();
        return degisen;
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

// ---- The voucher screen ----

TIslFisEkrani::TIslFisEkrani(QWidget *sahip) : TPelorinForm(sahip)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("IslFisEkrani"), QStringLiteral("Fiş Giriş Ekranı"),
                                  QStringLiteral("İşletme Fişi"));
    VelnaForm1->EkranDegisiklikKontrolu = true;

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    auto *baslik = new QHBoxLayout;
    auto *sol = new QFormLayout;
    cbFisTuru = new QComboBox(this);
    cbFisTuru->setObjectName(QStringLiteral("cbFisTuru"));
    cbFisTuru->addItem(QStringLiteral("Gider"), 0);
    cbFisTuru->addItem(QStringLiteral("Gelir"), 1);
    sol->addRow(QStringLiteral("Fiş Türü"), cbFisTuru);
    edTarih = new QDateEdit(this);
    edTarih->setObjectName(QStringLiteral("edTarih"));
    edTarih->setCalendarPopup(true);
    edTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sol->addRow(QStringLiteral("Fiş Tarihi"), edTarih);
    edAciklama = new QLineEdit(this);
    edAciklama->setObjectName(QStringLiteral("edAciklama"));
    edAciklama->setMaxLength(100);
    sol->addRow(QStringLiteral("Açıklama"), edAciklama);
    baslik->addLayout(sol, 3);
    auto *sag = new QFormLayout;
    lblFisNo = new QLabel(this);
    lblFisNo->setObjectName(QStringLiteral("lblFisNo"));
    sag->addRow(QStringLiteral("Fiş No"), lblFisNo);
    lblSiraNo = new QLabel(this);
    lblSiraNo->setObjectName(QStringLiteral("lblSiraNo"));
    sag->addRow(QStringLiteral("Sıra No"), lblSiraNo);
    baslik->addLayout(sag, 1);
    kok->addLayout(baslik);

    Satirlar = new QStandardItemModel(0, ifsSutunSayisi, this);
    Satirlar->setObjectName(QStringLiteral("Satirlar"));
    Satirlar->setHorizontalHeaderLabels({QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"),
                                         QStringLiteral("Açıklama"), QStringLiteral("Belge Tarihi"),
                                         QStringLiteral("Evrak No"), QStringLiteral("T.C./Vergi No"),
                                         QStringLiteral("Net Tutar"), QStringLiteral("KDV"), QStringLiteral("Stopaj"),
                                         QStringLiteral("Kredili"), QStringLiteral("Toplam")});
    grFis = new QTableView(this);
    grFis->setObjectName(QStringLiteral("grFis"));
    grFis->setModel(Satirlar);
    grFis->horizontalHeader()->setSectionResizeMode(ifsAciklama, QHeaderView::Stretch);
    grFis->setColumnWidth(ifsHesapAdi, 160);
    kok->addWidget(grFis, 1);
    VelnaForm1->DegisiklikKontrolundeIstisnalar << grFis;
    fSatirOzeti = new QLineEdit(this);
    fSatirOzeti->setObjectName(QStringLiteral("edSatirOzeti"));
    fSatirOzeti->hide();

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    const auto toplamEtiketi = [this, alt](const QString &ad, const QString &yazi) {
        alt->addWidget(new QLabel(yazi, this));
        auto *l = new QLabel(this);
        l->setObjectName(ad);
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        alt->addWidget(l);
        return l;
    };
    lblNet = toplamEtiketi(QStringLiteral("lblNet"), QStringLiteral("Net"));
    lblKDV = toplamEtiketi(QStringLiteral("lblKDV"), QStringLiteral("KDV"));
    lblStopaj = toplamEtiketi(QStringLiteral("lblStopaj"), QStringLiteral("Stopaj"));
    lblKredili = toplamEtiketi(QStringLiteral("lblKredili"), QStringLiteral("Kredili"));
    lblToplam = toplamEtiketi(QStringLiteral("lblToplam"), QStringLiteral("Toplam"));
    VelnaForm1->DegisiklikKontrolundeIstisnalar << lblNet << lblKDV << lblStopaj << lblKredili << lblToplam << lblFisNo
                                                << lblSiraNo;
    kok->addLayout(alt);

    connect(Satirlar, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem *oge) { hucreDegisti(oge->row(), oge->column()); });
    connect(edTarih, &QDateEdit::dateChanged, this, [this] { degisiklikOldu(); });
    connect(edAciklama, &QLineEdit::textChanged, this, [this] { degisiklikOldu(); });
    connect(cbFisTuru, &QComboBox::currentIndexChanged, this, [this] {
        if (fYukleniyor)
            return;
        fFis.FisTuru = cbFisTuru->currentData().toInt();
        for (int r = 0; r < Satirlar->rowCount(); ++r)
            hucreDegisti(r, ifsHesapKodu);
        degisiklikOldu();
    });

    TIslemler *i = VelnaForm1->Islemler();
    i->Kayit->Ozellikler = IslemOzelligi(ioDurum);
    i->Kayit->FormuKilitle = true;
    i->Kayit->OnBasla = [this](bool &onay) { kaydetBasla(onay); };
    i->Kayit->OnGerceklestir = [this] { kaydet(); };
    i->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        k.IslemKod = SayiYaz(fFis.FisNo.Ondalik());
        k.IslemTarihi = fFis.Tarih;
        k.Aciklama = fFis.Aciklama;
        k.IslemTutari = fFis.Toplam();
    };
    i->Yeni->OnGerceklestir = [this] { YeniFis(); };
    i->Sil->OnGerceklestir = [this] { sil(); };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        k.IslemKod = SayiYaz(fFis.FisNo.Ondalik());
        k.IslemTarihi = fFis.Tarih;
        k.Aciklama = fFis.Aciklama;
    };
    const auto baglamDegisti = [this] {
        YeniFisYukle(FisTuru());
        KurtarmaDosyasiniDenetle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = baglamDegisti;
    VelnaForm1->Olaylar()->OnYilDegisti = baglamDegisti;
    VelnaForm1->OnCreate = baglamDegisti;
}

// The recovery file stays: a screen that goes away unsaved is what it is for.
TIslFisEkrani::~TIslFisEkrani() = default;

QString TIslFisEkrani::KurtarmaDosyasi()
{
    return FisKurtarmaKlasoru() + QStringLiteral("IsletmeFisi.json");
}

int TIslFisEkrani::FisTuru() const
{
    return fFis.FisTuru;
}

void TIslFisEkrani::SetFisTuru(int tur)
{
    tur = tur == 1 ? 1 : 0;
    if (tur == fFis.FisTuru)
        return;
    // a stored voucher stays in the kind it was numbered in: the screen turns to a new voucher of the other kind
    if (fFis.ID > 0)
        YeniFisYukle(tur);
    else
        cbFisTuru->setCurrentIndex(tur);
}

void TIslFisEkrani::YeniFisYukle(int tur)
{
    TIslFis bos;
    bos.FisTuru = tur;
    bos.Tarih = Firma.Donem1.isValid() && Firma.Donem1.year() == Firma.Yil ? Firma.Donem1
                : Firma.Yil > 0                                            ? QDate(Firma.Yil, 1, 1)
                                                                           : QDate::currentDate();
    satirlariDoldur(bos);
}

void TIslFisEkrani::YeniFis()
{
    YeniFisYukle(FisTuru());
    if (FirmaSecili())
        QFile::remove(KurtarmaDosyasi());
}

bool TIslFisEkrani::Yukle(int ArananID, qint64 FNo)
{
    if (!FirmaSecili())
        return false;
    TIslFis fis;
    if ((ArananID <= 0 && FNo <= 0) ||
        !IsletmeFisiniOku(fis, ArananID, Currency::HamDegerden(FNo), FisTuru(), Firma.GercekKod, Firma.Yil)) {
        Uyar(QStringLiteral("Aranan fiş bulunamadı."));
        return false;
    }
    satirlariDoldur(fis);
    return true;
}

void TIslFisEkrani::satirEkle(const QStringList &hucreler)
{
    QList<QStandardItem *> ogeler;
    for (int c = 0; c < ifsSutunSayisi; ++c) {
        auto *oge = new QStandardItem(hucreler.value(c));
        if (c == ifsHesapAdi || c == ifsToplam)
            oge->setEditable(false);
        if (c >= ifsNet)
            oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ogeler << oge;
    }
    const bool eski = fYukleniyor;
    fYukleniyor = true;
    Satirlar->appendRow(ogeler);
    fYukleniyor = eski;
}

void TIslFisEkrani::satirlariDoldur(const TIslFis &fis)
{
    fYukleniyor = true;
    fFis = fis;
    {
        const QSignalBlocker k1(edTarih), k2(cbFisTuru), k3(edAciklama);
        cbFisTuru->setCurrentIndex(fis.FisTuru == 1 ? 1 : 0);
        // a stored voucher is numbered in its kind
        cbFisTuru->setEnabled(fis.ID <= 0);
        edTarih->setDate(fis.Tarih.isValid() ? fis.Tarih : QDate::currentDate());
        edAciklama->setText(fis.Aciklama);
    }
    Satirlar->removeRows(0, Satirlar->rowCount());
    const TIsletmeHesapPlani *plan = FirmaSecili() ? &IsletmeHesapPlani() : nullptr;
    const auto tutar = [](Currency c) { return c == Currency() ? QString() : TutarYaz(c); };
    for (const TIslFisSatiri &s : fis.Satirlar) {
        const TIsletmeHesapKodu *h = plan ? plan->HesapBul(s.HesapKodu) : nullptr;
        QStringList hucreler(ifsSutunSayisi);
        hucreler[ifsHesapKodu] = s.HesapKodu;
        hucreler[ifsHesapAdi] = h ? h->fHesapAdi : QString();
        hucreler[ifsAciklama] = s.Aciklama;
        hucreler[ifsBelgeTarihi] = TarihYaz(s.BelgeTarihi);
        hucreler[ifsEvrakNo] = s.EvrakNo;
        hucreler[ifsVergiNo] = s.VergiNo;
        hucreler[ifsNet] = tutar(s.Net);
        hucreler[ifsKDV] = tutar(s.KDV);
        hucreler[ifsStopaj] = tutar(s.Stopaj);
        hucreler[ifsKredili] = tutar(s.Kredili);
        hucreler[ifsToplam] = TutarYaz(s.Toplam());
        satirEkle(hucreler);
    }
    satirEkle({});
    numaralariGoster();
    toplamlariGuncelle();
    fYukleniyor = false;
    fSatirOzeti->setText(QString());
    degisiklikOldu();
    VelnaForm1->setDegistirildi(false);
}

void TIslFisEkrani::numaralariGoster()
{
    lblFisNo->setText(fFis.FisNo > Currency() ? SayiYaz(fFis.FisNo.Ondalik()) : QStringLiteral("(Yeni)"));
    lblSiraNo->setText(fFis.SiraNo > 0 ? QString::number(fFis.SiraNo) : QString());
}

void TIslFisEkrani::satirToplaminiYaz(int satir)
{
    Currency net, kdv, stopaj;
    const auto oku = [this, satir](int c, Currency &deger) {
        return TutarMetniOku(Satirlar->item(satir, c)->text(), deger);
    };
    const bool okundu = oku(ifsNet, net) & oku(ifsKDV, kdv) & oku(ifsStopaj, stopaj);
    bool bos = true;
    for (int c : {ifsNet, ifsKDV, ifsStopaj})
        bos = bos && Satirlar->item(satir, c)->text().trimmed().isEmpty();
    Satirlar->item(satir, ifsToplam)->setText(!okundu || bos ? QString() : TutarYaz(net + kdv - stopaj));
}

void TIslFisEkrani::hucreDegisti(int satir, int sutun)
{
    if (fYukleniyor)
        return;
    fYukleniyor = true;
    const auto yazi = [this, satir](int c) { return Satirlar->item(satir, c)->text(); };
    if (sutun == ifsHesapKodu) {
        const QString kod = yazi(ifsHesapKodu).trimmed();
        const TIsletmeHesapKodu *h = FirmaSecili() && !kod.isEmpty() ? IsletmeHesapPlani().HesapBul(kod) : nullptr;
        Satirlar->item(satir, ifsHesapAdi)->setText(h ? h->fHesapAdi : QString());
    } else if (sutun >= ifsNet && sutun <= ifsKredili) {
        Currency c;
        if (!yazi(sutun).trimmed().isEmpty() && TutarMetniOku(yazi(sutun), c))
            Satirlar->item(satir, sutun)->setText(c == Currency() ? QString() : TutarYaz(c));
    }
    satirToplaminiYaz(satir);
    fYukleniyor = false;
    if (satir == Satirlar->rowCount() - 1) {
        bool dolu = false;
        for (int c = 0; c < ifsSutunSayisi && !dolu; ++c)
            dolu = c != ifsHesapAdi && c != ifsToplam && !yazi(c).trimmed().isEmpty();
        if (dolu)
            satirEkle({});
    }
    toplamlariGuncelle();
    degisiklikOldu();
}

void TIslFisEkrani::toplamlariGuncelle()
{
    Currency t[4];
    const int sutunlar[4] = {ifsNet, ifsKDV, ifsStopaj, ifsKredili};
    for (int r = 0; r < Satirlar->rowCount(); ++r)
        for (int k = 0; k < 4; ++k) {
            Currency c;
            if (TutarMetniOku(Satirlar->item(r, sutunlar[k])->text(), c))
                t[k] += c;
        }
    lblNet->setText(TutarYaz(t[0]));
    lblKDV->setText(TutarYaz(t[1]));
    lblStopaj->setText(TutarYaz(t[2]));
    lblKredili->setText(TutarYaz(t[3]));
    lblToplam->setText(TutarYaz(t[0] + t[1] - t[2]));
}

void TIslFisEkrani::degisiklikOldu()
{
    if (fYukleniyor)
        return;
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    ozet.addData(QByteArray::number(cbFisTuru->currentIndex()));
    for (int r = 0; r < Satirlar->rowCount(); ++r)
        for (int c = 0; c < ifsSutunSayisi; ++c) {
            ozet.addData(Satirlar->item(r, c)->text().toUtf8());
            ozet.addData("\x1f");
        }
    const QString yeni = QString::fromLatin1(ozet.result().toHex());
    if (fSatirOzeti->text().isEmpty()) {
        // the loaded state
        fSatirOzeti->setText(yeni);
        return;
    }
    fSatirOzeti->setText(yeni);
    kurtarmaYaz();
}

bool TIslFisEkrani::EkrandakiFis(TIslFis &fis, QStringList &hatalar) const
{
    fis = fFis;
    fis.FisTuru = cbFisTuru->currentData().toInt();
    fis.Tarih = edTarih->date();
    fis.Aciklama = edAciklama->text().trimmed();
    fis.Satirlar.clear();
    for (int r = 0; r < Satirlar->rowCount(); ++r) {
        const auto yazi = [this, r](int c) { return Satirlar->item(r, c)->text().trimmed(); };
        bool bos = true;
        for (int c = 0; c < ifsSutunSayisi && bos; ++c)
            bos = c == ifsHesapAdi || c == ifsToplam || yazi(c).isEmpty();
        if (bos)
            continue;
        TIslFisSatiri s;
        const QString yer = QStringLiteral("%1. satır : ").arg(r + 1);
        s.HesapKodu = yazi(ifsHesapKodu);
        s.Aciklama = yazi(ifsAciklama);
        s.EvrakNo = yazi(ifsEvrakNo);
        s.VergiNo = yazi(ifsVergiNo);
        if (!TarihMetniOku(yazi(ifsBelgeTarihi), s.BelgeTarihi))
            hatalar << yer + QStringLiteral("Belge tarihi geçersiz (%1).").arg(yazi(ifsBelgeTarihi));
        const struct
        {
            int Sutun;
            Currency *Deger;
            const char *Ad;
        } tutarlar[] = {{ifsNet, &s.Net, "Net tutar"},
                        {ifsKDV, &s.KDV, "KDV tutarı"},
                        {ifsStopaj, &s.Stopaj, "Stopaj tutarı"},
                        {ifsKredili, &s.Kredili, "Kredili tutar"}};
        for (const auto &t : tutarlar)
            if (!TutarMetniOku(yazi(t.Sutun), *t.Deger))
                hatalar << yer + QStringLiteral("%1 geçersiz (%2).").arg(QString::fromUtf8(t.Ad), yazi(t.Sutun));
        fis.Satirlar << s;
    }
    return hatalar.isEmpty();
}

void TIslFisEkrani::kaydetBasla(bool &onay)
{
    fKaydedildi = false;
    fBekliyor = false;
    if (!FirmaSecili()) {
        onay = false;
        return;
    }
    TIslFis fis;
    QStringList hatalar;
    if (!EkrandakiFis(fis, hatalar)) {
        Uyar(QStringLiteral("-> Geçersiz Değer\n") + hatalar.join(u'\n'));
        onay = false;
        return;
    }
    hatalar = IsletmeFisiHatalari(fis, Firma.GercekKod, Firma.Yil);
    if (!hatalar.isEmpty()) {
        Uyar(hatalar.join(u'\n'));
        onay = false;
        return;
    }
    // a stored voucher moved out of a closed period is refused as well
    if (!DonemKilitliMi(true, fis.Tarih) ||
        (fFis.ID > 0 && fFis.Tarih.isValid() && !DonemKilitliMi(true, fFis.Tarih))) {
        onay = false;
        return;
    }
    fBekleyen = fis;
    fBekliyor = true;
}

void TIslFisEkrani::kaydet()
{
    if (!fBekliyor)
        return;
    TIslFis fis = fBekleyen;
    fBekliyor = false;
    IsletmeFisiniYaz(fis, Firma.GercekKod, Firma.Yil);
    fKaydedildi = true;
    QFile::remove(KurtarmaDosyasi());
    // the lines on the screen are the lines stored: only the numbers are new
    fFis = fis;
    cbFisTuru->setEnabled(false);
    numaralariGoster();
    fSatirOzeti->setText(QString());
    degisiklikOldu();
    IsletmeFisListeleriniYenile();
}

void TIslFisEkrani::sil()
{
    fKaydedildi = false;
    if (fFis.ID <= 0 || !FirmaSecili())
        return;
    if (MesajKutusuGoster(QStringLiteral("Fiş silinecektir, onaylıyor musunuz ?"), QStringLiteral("SİL"), mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (!DonemKilitliMi(true, fFis.Tarih))
        return;
    fKaydedildi = IsletmeFisiniSil(fFis.ID, Firma.GercekKod, Firma.Yil);
    const TIslFis silinen = fFis;
    YeniFis();
    fFis.FisNo = silinen.FisNo;
    fFis.Tarih = silinen.Tarih;
    fFis.Aciklama = silinen.Aciklama;
    IsletmeFisListeleriniYenile();
}

// ---- Crash recovery ----

void TIslFisEkrani::kurtarmaYaz()
{
    if (!FirmaSecili())
        return;
    const QJsonObject baslik{
        {QStringLiteral("id"), fFis.ID},
        {QStringLiteral("fisNo"), QString::number(fFis.FisNo.Ham())},
        {QStringLiteral("siraNo"), fFis.SiraNo},
        {QStringLiteral("fisTuru"), cbFisTuru->currentData().toInt()},
        {QStringLiteral("tarih"), edTarih->date().toString(Qt::ISODate)},
        {QStringLiteral("aciklama"), edAciklama->text()},
    };
    const QJsonArray satirlar = KurtarmaSatirlari(
        Satirlar->rowCount(), ifsSutunSayisi, [this](int r, int c) { return Satirlar->item(r, c)->text(); },
        [](int c) { return c != ifsHesapAdi && c != ifsToplam; });
    KurtarmaYaz(KurtarmaDosyasi(), baslik, satirlar);
}

bool TIslFisEkrani::kurtarmaYukle(const QByteArray &veri)
{
    QJsonObject b;
    QDate tarih;
    qint64 fisNo = 0;
    QList<QStringList> satirlar;
    if (!KurtarmaOku(veri, ifsSutunSayisi, b, tarih, fisNo, satirlar))
        return false;
    // Everything read: only now does the screen change.
    TIslFis fis;
    fis.ID = b.value(u"id").toInt();
    fis.FisNo = Currency::HamDegerden(fisNo);
    fis.SiraNo = b.value(u"siraNo").toInt();
    fis.FisTuru = b.value(u"fisTuru").toInt() == 1 ? 1 : 0;
    fis.Tarih = tarih;
    fis.Aciklama = b.value(u"aciklama").toString();
    satirlariDoldur(fis);
    fYukleniyor = true;
    Satirlar->removeRows(0, Satirlar->rowCount());
    for (const QStringList &hucreler : std::as_const(satirlar))
        satirEkle(hucreler);
    satirEkle({});
    fYukleniyor = false;
    toplamlariGuncelle();
    // unsaved: the change watch and the file both stay
    VelnaForm1->setDegistirildi(false);
    fSatirOzeti->setText(QStringLiteral("kurtarildi"));
    return true;
}

void TIslFisEkrani::KurtarmaDosyasiniDenetle()
{
    FisOrtak::KurtarmaDosyasiniDenetle(
        KurtarmaDosyasi(), QStringLiteral("Kaydedilmemiş bir işletme fişi bulundu. Fiş geri yüklensin mi ?"),
        [this](const QByteArray &veri) { return kurtarmaYukle(veri); });
}

void IsletmeFisEkranlariniKaydet()
{
    FormSinifiKaydet(TIslFisEkrani::staticMetaObject, [](QWidget *sahip) { return new TIslFisEkrani(sahip); });
    FormSinifiKaydet(TIslFisListesi::staticMetaObject, [](QWidget *sahip) { return new TIslFisListesi(sahip); });
    FormSinifiKaydet(TIslHesapPlani::staticMetaObject, [](QWidget *sahip) { return new TIslHesapPlani(sahip); });
}

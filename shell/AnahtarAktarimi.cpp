/*
 * Lets an administrator write the sealing key to a file and take one over from a file. Both
 * handlers get their path from dosyaSec, which checks the permission first and answers with an
 * empty string when there is nothing to do. The import first tries the chosen key on the sealed
 * values known here, asks if some stay closed, and only then replaces the key. MuhurluDegerler
 * collects those values from the settings and from the connected database.
 */
#include "shell/AnahtarAktarimi.h"

#include "common/Sifreleme.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "shell/Bakim.h"
#include "shell/Data.h"
#include "shell/GizliDepo.h"
#include "shell/Merkez.h"

#include <QDir>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace {

const QString kDisaAktar = u"ŞİFRELEME ANAHTARINI DIŞA AKTAR"_s;
const QString kIceAktar = u"ŞİFRELEME ANAHTARINI İÇE AKTAR"_s;
const QString kFiltre = u"Şifreleme anahtarı (*.anahtar)"_s;

// The file the administrator picks; empty for anyone else (who is told) and when cancelled.
QString dosyaSec(TMerkez *merkez, const QString &baslik, bool kaydet)
{
    // The permission check shows its own message, so the callers can return silently on an empty
    // path.
    if (!BakimYetkisiVar())
        return QString();
    QFileDialog d(merkez, baslik, QDir::homePath());
    d.setObjectName(u"AnahtarDosyasiDialog"_s);
    // Set before the other properties, as Qt wants this option chosen before the dialog is
    // configured further.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilter(kFiltre);
    if (kaydet) {
        // Added by the dialog when the typed name has no suffix.
        d.setDefaultSuffix(u"anahtar"_s);
        d.selectFile(u"Pelorin.anahtar"_s);
    }
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().constFirst();
}

void bildir(const QString &metin, const QString &baslik, TMesajResmi resim)
{
    MesajKutusuGoster(metin, baslik, resim, Dugmeler({dgTamam}));
}

} // namespace

QStringList MuhurluDegerler(TVeritabani &vt)
{
    QStringList degerler = MuhurluKurulumSirlari();
    QList<QPair<QString, QString>> alanlar;
    {
        // The inner block ends the catalogue query before the tables themselves are read.
        TSorgu s(&vt, vt.DefaultTransaction());
        // Types 14 and 37 are CHAR and VARCHAR; views and system tables are left out. CONTAINING
        // ignores case and matches anywhere in the name. TRIM removes the padding of catalogue
        // names, which would otherwise end up inside the quoted identifiers.
        s.SetSQL(u"SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN "
                 u"RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME JOIN RDB$FIELDS F ON "
                 u"F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND "
                 u"R.RDB$VIEW_BLR IS NULL AND F.RDB$FIELD_TYPE IN (14, 37) AND (RF.RDB$FIELD_NAME CONTAINING 'PAROLA' "
                 u"OR RF.RDB$FIELD_NAME CONTAINING 'SIFRE' OR RF.RDB$FIELD_NAME CONTAINING 'SECRET') ORDER BY 1, 2"_s);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            alanlar << qMakePair(s.Value(0).toString(), s.Value(1).toString());
    }
    // The names come from the catalogue and are quoted as they stand there.
    for (const auto &[tablo, alan] : std::as_const(alanlar)) {
        TSorgu s(&vt, vt.DefaultTransaction());
        // The prefix picks out the sealed values, so nulls and unsealed text are not tested
        // against the key. Both arguments go into one arg call, so a percent sign in a name is not
        // taken for a placeholder.
        s.SetSQL(u"SELECT %1 FROM %2 WHERE %1 STARTING WITH 'ENC1:'"_s.arg(TirnakliAd(alan), TirnakliAd(tablo)));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            degerler << s.Value(0).toString();
    }
    return degerler;
}

void btnBakim_SifrelemeAnahtariniDisaAktarClick(TMerkez *merkez)
{
    const QString dosya = dosyaSec(merkez, kDisaAktar, true);
    if (dosya.isEmpty())
        return;
    if (!SifrelemeAnahtariniDisaAktar(dosya)) {
        bildir(u"Şifreleme anahtarı \"%1\" dosyasına yazılamadı."_s.arg(QDir::toNativeSeparators(dosya)), kDisaAktar,
               mrHata);
        return;
    }
    bildir(u"Şifreleme anahtarı \"%1\" dosyasına aktarıldı. Bu dosyayı diğer bilgisayarda ya da kullanıcıda "
           u"\"Şifreleme Anahtarını İçe Aktar\" ile alınız. Dosyayı ele geçiren, kayıtlı parolaları açabilir: "
           u"taşıdıktan sonra siliniz."_s.arg(QDir::toNativeSeparators(dosya)),
           kDisaAktar, mrTamam1);
}

void btnBakim_SifrelemeAnahtariniIceAktarClick(TMerkez *merkez)
{
    const QString dosya = dosyaSec(merkez, kIceAktar, false);
    if (dosya.isEmpty())
        return;
    // Without a connection the test covers the installation secrets alone.
    const QStringList degerler =
        Data && Data->dbData.Connected() ? MuhurluDegerler(Data->dbData) : MuhurluKurulumSirlari();
    // A negative result means that the file is not a key file, zero that the key opens all the
    // values, and a positive one how many it leaves closed.
    const int acilmayan = SifrelemeAnahtariylaAcilmayanlar(dosya, degerler);
    if (acilmayan < 0) {
        bildir(u"\"%1\" bir şifreleme anahtarı dosyası değil."_s.arg(QDir::toNativeSeparators(dosya)), kIceAktar,
               mrHata);
        return;
    }
    // With 12 sealed values of which 3 stay closed, the question names 12 and 3. No is the default
    // button, and any answer but yes leaves the current key in place.
    if (acilmayan > 0 &&
        MesajKutusuGoster(u"Seçilen anahtar, kayıtlı %1 gizli bilginin %2 tanesini açamıyor. Anahtar değiştirilirse "
                          u"bu bilgiler bu bilgisayarda okunamaz ve yeniden girilmeleri gerekir. Bu bilgisayarın "
                          u"anahtarını daha önce dışa aktarmadıysanız önce dışa aktarınız.\n\nAnahtar yine de "
                          u"değiştirilsin mi?"_s.arg(degerler.size())
                              .arg(acilmayan),
                          kIceAktar, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (!SifrelemeAnahtariniIceAktar(dosya)) {
        bildir(u"Şifreleme anahtarı \"%1\" dosyasından alınamadı."_s.arg(QDir::toNativeSeparators(dosya)), kIceAktar,
               mrHata);
        return;
    }
    bildir(u"Şifreleme anahtarı alındı. Kayıtlı gizli bilgiler bundan sonra bu anahtarla açılır."_s, kIceAktar,
           mrTamam1);
}

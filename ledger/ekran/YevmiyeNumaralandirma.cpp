#include "ledger/ekran/YevmiyeNumaralandirma.h"
#include "ledger/YevmiyeNumaralandirmaMotoru.h"
#include "ui_YevmiyeNumaralandirma.h"

#include "database/KayitGunlugu.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "ledger/Entegrasyon.h"
#include "ledger/YevmiyeDefteri.h"

#include <QDateTime>
#include <QDir>

#include <vector>

TFisNumaralandirmaEkrani::TFisNumaralandirmaEkrani(QWidget *parent, const QString &Ad, const QString &Baslik,
                                                   const QString &Aciklama, const QString &MaddeAdi,
                                                   TNumaralandirici Numaralandirici)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TFisNumaralandirmaEkrani>()), fMaddeAdi(MaddeAdi),
      fNumaralandirici(std::move(Numaralandirici))
{
    ui->setupUi(this);
    CalismaEkraniKur(this, Ad, Baslik);
    ui->lblAciklama->setText(Aciklama);
    connect(ui->btnNumaralandir, &QPushButton::clicked, this, [this] { Numaralandir(); });
}

TFisNumaralandirmaEkrani::~TFisNumaralandirmaEkrani() = default;

QString TFisNumaralandirmaEkrani::SonucMetni() const
{
    return ui->lblSonuc->text();
}

bool TFisNumaralandirmaEkrani::Numaralandir()
{
    ui->lblSonuc->clear();
    if (MesajKutusuGoster(QStringLiteral("%1 yılının %2 tarih sırasına göre yeniden numaralandırılacak. "
                                         "Onaylıyor musunuz ?")
                              .arg(Firma.Yil)
                              .arg(fMaddeAdi),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const TNumaralandirmaSonucu r = fNumaralandirici(Firma.GercekKod, qint32(Firma.Yil));
    if (!r) {
        MesajKutusuGoster(r.Hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    QString sonuc =
        QStringLiteral("%1 madde numaralandırıldı; %2 maddenin numarası değişti.").arg(r.MaddeSayisi).arg(r.Degisen);
    // the way back is the copy: the user is told where it is
    if (!r.YedekDosyasi.isEmpty())
        sonuc += QStringLiteral("\nÖnceki numaraların firma yedeği: ") + QDir::toNativeSeparators(r.YedekDosyasi);
    ui->lblSonuc->setText(sonuc);
    return true;
}

TMuhasebe_YevmiyeMaddeleriNumaralandir::TMuhasebe_YevmiyeMaddeleriNumaralandir(QWidget *parent)
    : TFisNumaralandirmaEkrani(parent, QStringLiteral("Muhasebe_YevmiyeMaddeleriNumaralandir"),
                               QStringLiteral("Yevmiye Maddeleri Numaralandır"),
                               QStringLiteral("Yılın yevmiye maddeleri tarih, sonra fiş numarası sırasıyla, tasdikli "
                                              "defterin ilk yevmiye numarasından başlayarak numaralandırılır."),
                               QStringLiteral("yevmiye maddeleri"),
                               [](const QString &f, qint32 y) { return YevmiyeMaddeleriniNumaralandir(f, y); })
{
}

void YevmiyeNumaralandirmaEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_YevmiyeMaddeleriNumaralandir::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_YevmiyeMaddeleriNumaralandir(sahip); });
}

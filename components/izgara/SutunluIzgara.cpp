#include "components/izgara/SutunluIzgara.h"

#include "common/ParaBicimi.h"
#include "components/izgara/Izgara.h"
#include "framework/MesajKutusu.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

TAlanTipi alanTipi(TSutunTuru tur)
{
    switch (tur) {
    case TSutunTuru::Sayi:
        return atSayi;
    case TSutunTuru::Tutar:
        return atPara;
    case TSutunTuru::Tarih:
        return atTarih;
    case TSutunTuru::Liste:
        return atListe;
    default:
        return atMetin;
    }
}

} // namespace

TSutunluIzgara::TSutunluIzgara(QWidget *yer, const QString &ad, const QString &siraBasligi,
                               const QList<TIzgaraSutunu> &sutunlar)
    : fSutunlar(sutunlar)
{
    auto *duzen = new QVBoxLayout(yer);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto *izgara = new TVelnaXGrid(yer);
    izgara->setObjectName(ad);
    duzen->addWidget(izgara);
    setParent(izgara);
    fIzgara = izgara;
    TutarMetni = [](Currency c) { return ParaMetni(c, 2005, {true, true}); };
    izgara->setColCount(int(sutunlar.size()) + 1);
    izgara->setRowCount(2);
    izgara->setFixedCols(1);
    izgara->setFixedRows(1);
    izgara->setXGridOzellikleri(izgara->XGridOzellikleri() | xoDuzenlenebilir | xoIzgaraCizgisi);
    izgara->setBaslik(0, siraBasligi);
    izgara->setColWidths(0, 40);
    for (int s = 1; s <= int(sutunlar.size()); ++s) {
        const TIzgaraSutunu &t = sutunlar[s - 1];
        izgara->setBaslik(s, t.Baslik);
        if (t.Genislik > 0)
            izgara->setColWidths(s, t.Genislik);
        if (t.Tur == TSutunTuru::Tutar || t.Tur == TSutunTuru::Sayi)
            izgara->Sutun(s).Hiza = taRightJustify;
    }
    izgara->OnEditorSec = [this](TVelnaXGrid *, int sutun, int satir, TAkilliAlan *&editor) {
        editorSec(sutun, satir, editor);
    };
    izgara->OnIcerikDegisti = [this](TVelnaXGrid *, int sutun, int satir, const QString &eski, const QString &yeni) {
        icerikDegisti(sutun, satir, eski, yeni);
    };
    izgara->installEventFilter(this);
    if (izgara->Editor())
        izgara->Editor()->installEventFilter(this);
}

QWidget *TSutunluIzgara::Izgara() const
{
    return fIzgara.data();
}

int TSutunluIzgara::SatirSayisi() const
{
    return fIzgara->RowCount() - 1;
}

void TSutunluIzgara::Bosalt(int n)
{
    SatirSayisiniAyarla(n + 1);
    SonSatiriHazirla();
}

void TSutunluIzgara::SatirSayisiniAyarla(int n)
{
    if (fIzgara->EditorGorunur)
        fIzgara->EditorGizle();
    fIzgara->setRowCount(n + 1);
    for (int r = 1; r < fIzgara->RowCount(); ++r)
        for (int s = 0; s < fIzgara->ColCount(); ++s)
            fIzgara->setCells(s, r, QString());
    fIzgara->viewport()->update();
}

QString TSutunluIzgara::Hucre(int satir, int sutun) const
{
    return fIzgara->Cells(sutun, satir + 1).trimmed();
}

void TSutunluIzgara::HucreYaz(int satir, int sutun, const QString &metin)
{
    if (satir + 1 >= fIzgara->RowCount())
        fIzgara->setRowCount(satir + 2);
    fIzgara->setCells(sutun, satir + 1, metin);
}

bool TSutunluIzgara::SatirBos(int satir) const
{
    for (int s = 1; s < fIzgara->ColCount(); ++s)
        if (!Hucre(satir, s).isEmpty())
            return false;
    return true;
}

QList<int> TSutunluIzgara::DoluSatirlar() const
{
    QList<int> l;
    for (int r = 0; r < SatirSayisi(); ++r)
        if (!SatirBos(r))
            l << r;
    return l;
}

void TSutunluIzgara::SonSatiriHazirla()
{
    if (SatirSayisi() < 1 || !SatirBos(SatirSayisi() - 1))
        fIzgara->setRowCount(fIzgara->RowCount() + 1);
    if (SiraNo)
        for (int r = 1; r < fIzgara->RowCount(); ++r)
            fIzgara->setCells(0, r, QString::number(r));
    fIzgara->viewport()->update();
}

Currency TSutunluIzgara::Tutar(int satir, int sutun) const
{
    QString t = Hucre(satir, sutun);
    t.remove(u' ');
    Currency c;
    if (t.isEmpty() || !ParaMetniOku(t, c))
        return {};
    return c;
}

QDate TSutunluIzgara::Tarih(int satir, int sutun) const
{
    return TarihMetniOku(Hucre(satir, sutun));
}

QString TSutunluIzgara::TarihMetni(const QDate &tarih) const
{
    return tarih.isValid() ? tarih.toString(TarihBicimi) : QString();
}

int TSutunluIzgara::AktifSatir() const
{
    return fIzgara->Row() - 1;
}

int TSutunluIzgara::AktifSutun() const
{
    return fIzgara->Col();
}

bool TSutunluIzgara::HucreyeGit(int satir, int sutun)
{
    if (fIzgara->EditorGorunur)
        fIzgara->EditorGizle();
    while (SatirSayisi() <= satir)
        fIzgara->setRowCount(fIzgara->RowCount() + 1);
    fIzgara->HucreyeGit(sutun, satir + 1);
    return fIzgara->Col() == sutun && fIzgara->Row() == satir + 1;
}

bool TSutunluIzgara::Duzenle(int satir, int sutun)
{
    if (!HucreyeGit(satir, sutun))
        return false;
    fIzgara->DuzenlemeyeBasla();
    return Duzenleniyor();
}

void TSutunluIzgara::DuzenlemeyiBitir()
{
    if (!fIzgara->EditorGorunur)
        return;
    const bool acik = Duzenleniyor();
    fIzgara->EditorGizle();
    // the cell left open goes through its column's checks as a left cell does
    if (acik && fAcikSutun == fIzgara->Col() && fAcikSatir == fIzgara->Row())
        if (const QString yeni = fIzgara->Cells(fAcikSutun, fAcikSatir); yeni != fAcilisMetni)
            icerikDegisti(fAcikSutun, fAcikSatir, fAcilisMetni, yeni);
}

bool TSutunluIzgara::Duzenleniyor() const
{
    return fIzgara->EditorGorunur && fIzgara->Editor() && fIzgara->Editor()->isVisibleTo(fIzgara->viewport());
}

QLineEdit *TSutunluIzgara::Editor() const
{
    return fIzgara->Editor();
}

TSutunTuru TSutunluIzgara::EditorTuru() const
{
    switch (fIzgara->Editor() ? fIzgara->Editor()->AlanTipi() : atMetin) {
    case atSayi:
        return TSutunTuru::Sayi;
    case atPara:
        return TSutunTuru::Tutar;
    case atTarih:
        return TSutunTuru::Tarih;
    case atListe:
        return TSutunTuru::Liste;
    default:
        return TSutunTuru::Metin;
    }
}

QStringList TSutunluIzgara::EditorListesi() const
{
    return fIzgara->Editor() ? fIzgara->Editor()->Liste : QStringList();
}

void TSutunluIzgara::Yaz(int satir, int sutun, const QString &metin)
{
    if (!Duzenle(satir, sutun))
        return;
    fIzgara->Editor()->setText(metin);
    // leaving the cell commits it through the column's checks
    fIzgara->HucreyeGit(sutun + 1 < fIzgara->ColCount() ? sutun + 1 : sutun - 1, satir + 1);
}

bool TSutunluIzgara::eventFilter(QObject *nesne, QEvent *olay)
{
    if (EnterIleSonrakiSatir && olay->type() == QEvent::KeyPress &&
        (nesne == fIzgara.data() || nesne == fIzgara->Editor())) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && fIzgara->Col() == fIzgara->ColCount() - 1) {
            const int satir = AktifSatir() + 1;
            // the pending edit first, then the row below, appended after the last one
            if (fIzgara->EditorGorunur)
                fIzgara->EditorGizle();
            if (satir >= SatirSayisi())
                fIzgara->setRowCount(fIzgara->RowCount() + 1);
            fIzgara->HucreyeGit(1, satir + 1);
            if (fIzgara->isVisible())
                fIzgara->setFocus(Qt::OtherFocusReason);
            fIzgara->DuzenlemeyeBasla();
            return true;
        }
    }
    return QObject::eventFilter(nesne, olay);
}

void TSutunluIzgara::editorSec(int sutun, int satir, TAkilliAlan *&editor)
{
    if (!editor || sutun < 1 || sutun > fSutunlar.size() || satir < 1)
        return;
    const TIzgaraSutunu &s = fSutunlar[sutun - 1];
    fAcikSutun = sutun;
    fAcikSatir = satir;
    fAcilisMetni = fIzgara->Cells(sutun, satir);
    if (s.SaltOkunur) {
        editor = nullptr;
        return;
    }
    editor->setAlanTipi(alanTipi(s.Tur));
    // a typed 0 of a ranged number is refused, not emptied
    editor->Sifir = s.Tur == TSutunTuru::Sayi;
    if (s.Tur == TSutunTuru::Tutar)
        editor->setOndalik(2);
    editor->Liste = s.Tur == TSutunTuru::Liste ? s.Liste : QStringList();
    if (s.Tur == TSutunTuru::Sayi && s.EnCok > s.EnAz)
        editor->setMaxLength(int(QString::number(s.EnCok).size()));
    else if (s.Tur == TSutunTuru::Tarih)
        editor->setMaxLength(10);
    else if (s.Uzunluk > 0)
        editor->setMaxLength(s.Uzunluk);
}

bool TSutunluIzgara::duzelt(const TIzgaraSutunu &s, QString &metin) const
{
    metin = metin.trimmed();
    if (metin.isEmpty())
        return true;
    switch (s.Tur) {
    case TSutunTuru::Tutar: {
        QString b = metin;
        b.remove(u' ');
        Currency c;
        if (!ParaMetniOku(b, c))
            return false;
        metin = TutarMetni(c);
        return true;
    }
    case TSutunTuru::Sayi: {
        bool ok = false;
        // the field groups the digits as it shows them
        const int n = QString(metin).remove(u'.').toInt(&ok);
        if (!ok || (s.EnCok > s.EnAz && (n < s.EnAz || n > s.EnCok)))
            return false;
        metin = QString::number(n);
        return true;
    }
    case TSutunTuru::Tarih: {
        QString rakamlar = metin;
        rakamlar.removeIf([](QChar c) { return !c.isDigit(); });
        if (rakamlar.isEmpty()) {
            metin.clear();
            return true;
        }
        const QDate t = TarihMetniOku(metin);
        if (!t.isValid())
            return false;
        metin = TarihMetni(t);
        return true;
    }
    case TSutunTuru::Liste:
        return s.Liste.contains(metin);
    default:
        if (s.Uzunluk > 0)
            metin = metin.left(s.Uzunluk);
        return true;
    }
}

void TSutunluIzgara::icerikDegisti(int sutun, int satir, const QString &eski, const QString &yeni)
{
    if (fYaziyor || sutun < 1 || sutun > fSutunlar.size() || satir < 1)
        return;
    const QScopedValueRollback kilit(fYaziyor, true);
    const TIzgaraSutunu &s = fSutunlar[sutun - 1];
    QString metin = yeni;
    if (!duzelt(s, metin)) {
        // a list takes only its choices; the others say why the text is refused
        if (s.Tur != TSutunTuru::Liste && !s.HataMesaji.isEmpty())
            MesajKutusuGoster(s.HataMesaji.contains(QLatin1String("%1")) ? s.HataMesaji.arg(yeni.trimmed())
                                                                         : s.HataMesaji,
                              QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        fIzgara->setCells(sutun, satir, eski);
        return;
    }
    fIzgara->setCells(sutun, satir, metin);
    SonSatiriHazirla();
    if (OnDegisti)
        OnDegisti(satir - 1, sutun);
}

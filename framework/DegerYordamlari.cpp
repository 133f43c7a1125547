#include "framework/DegerYordamlari.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "framework/AnaPencere.h"
#include "framework/GridBaglantisi.h"
#include "framework/Servisler.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/vxBaglanti.h"

#include <QAbstractProxyModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

QString TutarBicimi = QStringLiteral("###,###,###,###,###,###,##0.00");
QString SembolsuzTutarBicimi = QStringLiteral("###,###,###,###,###,###,##0.00");

namespace {

QChar Ondalik()
{
    return BicimAyarlari().OndalikAyraci;
}

bool Rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void SayiHatasi(const QString &metin)
{
    throw VariantDonusumHatasi(QStringLiteral("'%1' geçerli bir sayı değil.").arg(metin).toStdString());
}

// The money symbol as the number formatter takes it: quoted when it holds a character the formatter reads.
QString FormattakiSimge(const QString &simge)
{
    static const QRegularExpression ozel(QStringLiteral("[0#.,;\"'Ee]"));
    return simge.contains(ozel) ? QLatin1Char('"') + simge + QLatin1Char('"') : simge;
}

} // namespace

// ---- Amounts ----

void TutarBicimleriniHazirla()
{
    const TBicimAyarlari &ayar = BicimAyarlari();
    QString rakamlar = QStringLiteral("###,###,###,###,###,###,##0");
    const int ondalik = qBound(0, ayar.ParaOndalikBasamagi, 20);
    if (ondalik > 0)
        rakamlar += QLatin1Char('.') + QString(ondalik, QLatin1Char('0'));
    const QString S = FormattakiSimge(ayar.ParaSimgesi);
    const QString D = rakamlar;
    const QString b = QStringLiteral(" ");
    QString pozitif;
    switch (ayar.ParaSimgesiKonumu) {
    case 0:
        pozitif = S + D;
        break;
    case 1:
        pozitif = D + S;
        break;
    case 2:
        pozitif = S + b + D;
        break;
    default:
        pozitif = D + b + S;
        break;
    }
    // The negative forms numbered as the system's currency settings number them.
    const QString negatifler[16] = {
        "(" + S + D + ")", "-" + S + D,     S + "-" + D,           S + D + "-",
        "(" + D + S + ")", "-" + D + S,     D + "-" + S,           D + S + "-",
        "-" + D + b + S,   "-" + S + b + D, D + b + S + "-",       S + b + D + "-",
        S + b + "-" + D,   D + "-" + b + S, "(" + S + b + D + ")", "(" + D + b + S + ")",
    };
    const int n = ayar.NegatifParaKonumu;
    const QString negatif = n >= 0 && n < 16 ? negatifler[n] : "-" + pozitif;
    // A minus in front of the positive form is what the formatter writes by itself.
    TutarBicimi = negatif == "-" + pozitif ? pozitif : pozitif + ";" + negatif;

    QString sembolsuz = TutarBicimi;
    if (!ayar.ParaSimgesi.isEmpty())
        sembolsuz.remove(ayar.ParaSimgesi);
    sembolsuz.remove(QStringLiteral("\"\""));
    // The blank that stood between the number and the symbol goes with the symbol.
    QStringList bolumler = sembolsuz.split(QLatin1Char(';'));
    for (QString &bolum : bolumler)
        bolum = MetniKirp(bolum);
    SembolsuzTutarBicimi = MetniKirp(bolumler.join(QLatin1Char(';')));
}

// ---- Lenient readers ----

namespace {

// The "-", the digits and the decimal separator, in order.
QString SayiKarakterleri(const QString &metin)
{
    const QChar ayrac = Ondalik();
    QString sonuc;
    for (QChar c : metin)
        if (c == u'-' || Rakam(c) || c == ayrac)
            sonuc.append(c);
    return sonuc;
}

} // namespace

Currency TutarOku(const QString &Metin)
{
    const QString kalan = SayiKarakterleri(Metin);
    if (kalan.isEmpty())
        return Currency();
    double deger = 0;
    if (!KatiReelOku(kalan, deger))
        SayiHatasi(kalan);
    // To the nearest ten-thousandth, a half to the even neighbour (the default rounding mode).
    const double olcekli = std::nearbyint(deger * double(Currency::Olcek));
    if (!std::isfinite(olcekli) || olcekli >= 9.2233720368547758e18 || olcekli < -9.2233720368547758e18)
        SayiHatasi(kalan);
    return Currency::HamDegerden(qint64(olcekli));
}

double OndalikOku(const QString &Metin)
{
    const QString kalan = SayiKarakterleri(Metin);
    if (kalan.isEmpty())
        return 0;
    double deger = 0;
    if (!KatiReelOku(kalan, deger))
        SayiHatasi(kalan);
    return deger;
}

qint64 BuyukTamSayiOku(const QString &Metin)
{
    if (MetniKirp(Metin).isEmpty())
        return 0;
    qint64 sonuc = 0;
    if (!KatiTamsayiOku(Metin, sonuc))
        SayiHatasi(Metin);
    return sonuc;
}

namespace {

QDate TarihKur(int yil, int ay, int gun, const QString &metin)
{
    const QDate tarih(yil, ay, gun);
    if (yil < 1 || !tarih.isValid())
        throw TarihDonusumHatasi(QStringLiteral("'%1' geçerli bir tarih değil.").arg(metin).toStdString());
    return tarih;
}

} // namespace

QDate GunAyYilTarihOku(const QString &Metin)
{
    int gun = 0, ay = 0, yil = 0;
    if (!TarihMetniniParcala(Metin, gun, ay, yil))
        return SifirTarih();
    return TarihKur(yil, ay, gun, Metin);
}

QDate YilAyGunTarihOku(const QString &Metin)
{
    if (Metin.size() != 8)
        return SifirTarih();
    return TarihKur(MetindenTamsayi(Metin.mid(0, 4)), MetindenTamsayi(Metin.mid(4, 2)),
                    MetindenTamsayi(Metin.mid(6, 2)), Metin);
}

bool SayisalMetinMi(const QString &Metin)
{
    if (MetniKirp(Metin).isEmpty())
        return false;
    const TBicimAyarlari &ayar = BicimAyarlari();
    for (QChar c : Metin)
        if (!(c == u'+' || c == u'-' || Rakam(c) || c == ayar.OndalikAyraci || c == ayar.BinlikAyraci))
            return false;
    return true;
}

bool VariantDegerlerAyni(const QVariant &A, const QVariant &B)
{
    const QString a = DegerdenMetin(A);
    const QString b = DegerdenMetin(B);
    if (a.isEmpty() || b.isEmpty())
        return a == b;
    double x = 0, y = 0;
    if (KatiReelOku(a, x) && KatiReelOku(b, y)) {
        // Same value within the resolution of a double.
        const double olcek = std::max(std::min(std::fabs(x), std::fabs(y)) * 1e-12, 1e-12);
        return std::fabs(x - y) <= olcek;
    }
    return a == b;
}

QString KriterKosuluMetni(TKriterKosulu Kosul)
{
    switch (Kosul) {
    case kkEsit:
        return QStringLiteral("=");
    case kkEsitDegil:
        return QStringLiteral("<>");
    case kkBuyuk:
        return QStringLiteral(">");
    case kkBuyukEsit:
        return QStringLiteral(">=");
    case kkKucuk:
        return QStringLiteral("<");
    case kkKucukEsit:
        return QStringLiteral("<=");
    case kkLike:
        return QStringLiteral("Like");
    case kkIn:
        return QStringLiteral("In");
    case kkContaining:
        return QStringLiteral("Containing");
    case kkBetween:
        return QStringLiteral("Between");
    case kkIsNull:
        return QStringLiteral("Is Null");
    case kkNotLike:
        return QStringLiteral("Not Like");
    case kkNotIn:
        return QStringLiteral("Not In");
    case kkNotContaining:
        return QStringLiteral("Not Containing");
    case kkNotBetween:
        return QStringLiteral("Not Between");
    case kkIsNotNull:
        return QStringLiteral("Is Not Null");
    }
    return QStringLiteral("=");
}

void KriterDizisiOlustur(TKriterArray &Dizi, const QList<TTabloKriteri> &Kriterler)
{
    Dizi.clear();
    Dizi.reserve(Kriterler.size());
    for (const TTabloKriteri &k : Kriterler)
        Dizi.append(k);
    Dizi.detach();
}

// ---- Search texts ----

QString AramaFiltreMetniOlustur(const QString &Metin, bool TutarAramasi)
{
    const QChar tuketildi(0x00AC);
    QString s = Metin;
    const qsizetype n = s.size();
    QStringList terimler;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar isaret = s.at(i);
        if (isaret != u'+' && isaret != u'-')
            continue;
        s[i] = tuketildi;
        qsizetype j = i + 1;
        while (j < n && s.at(j) == u' ')
            s[j++] = tuketildi;
        QString terim;
        const QChar bitis = j < n && s.at(j) == u'"' ? QChar(u'"') : QChar(u' ');
        if (bitis == u'"')
            s[j++] = tuketildi;
        while (j < n && s.at(j) != bitis) {
            terim.append(s.at(j));
            s[j++] = tuketildi;
        }
        if (j < n)
            s[j++] = tuketildi;
        terim = MetniKirp(terim);
        if (!terim.isEmpty())
            terimler.append(isaret + QStringLiteral("\"") + terim + QStringLiteral("\""));
        i = j - 1;
    }
    QString kalan = MetniKirp(s.remove(tuketildi));
    QString ifade = QLatin1Char('"') + kalan + QLatin1Char('"');
    if (terimler.isEmpty() && TutarAramasi && SayisalMetinMi(kalan)) {
        // A text such as "1,2,3" looks numeric but reads as no amount: it is then sought as it stands.
        try {
            const QString gruplu =
                SayiyiBicimleYaz(QStringLiteral("###,###,###,###,###,###,###.##"), TutarOku(kalan).Ondalik());
            ifade += QStringLiteral(" \"") + gruplu + QLatin1Char('"');
        } catch (const VariantDonusumHatasi &) {
        }
    }
    QString sonuc = MetniKirp(ifade);
    if (!terimler.isEmpty())
        sonuc += QLatin1Char(' ') + terimler.join(QLatin1Char(' '));
    return sonuc;
}

void AramaIfadesiniAyir(const QString &Metin, QStringList *Liste)
{
    if (!Liste)
        return;
    QString s = Metin;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s.at(i) != u'"')
            continue;
        const bool haric = i > 0 && s.at(i - 1) == u'-';
        if (haric)
            s[i - 1] = u' ';
        s[i] = u' ';
        qsizetype j = i + 1;
        QString ifade;
        while (j < n && s.at(j) != u'"') {
            ifade.append(s.at(j));
            s[j++] = u' ';
        }
        if (j < n)
            s[j] = u' ';
        ifade = MetniKirp(ifade);
        if (!ifade.isEmpty())
            Liste->append(haric ? QLatin1Char('-') + ifade : ifade);
        i = j;
    }
    for (const QString &kelime : s.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Liste->append(kelime.startsWith(u'-') || kelime.startsWith(u'+') ? kelime : QLatin1Char('+') + kelime);
}

// ---- Find filter ----

namespace {

// A parsed find filter.
class TBulFiltresi
{
public:
    TBulFiltresi(const QString &filtre, bool genisletilmis)
    {
        if (!genisletilmis) {
            Ekle(QChar(), MetniKirp(filtre));
            return;
        }
        const qsizetype n = filtre.size();
        qsizetype i = 0;
        while (i < n) {
            while (i < n && filtre.at(i) == u' ')
                ++i;
            if (i >= n)
                break;
            QChar isaret;
            if (filtre.at(i) == u'+' || filtre.at(i) == u'-')
                isaret = filtre.at(i++);
            QString terim;
            if (i < n && filtre.at(i) == u'"') {
                const qsizetype son = filtre.indexOf(u'"', i + 1);
                const qsizetype bitis = son < 0 ? n : son;
                terim = filtre.mid(i + 1, bitis - i - 1);
                i = bitis + 1;
            } else {
                const qsizetype son = filtre.indexOf(u' ', i);
                const qsizetype bitis = son < 0 ? n : son;
                terim = filtre.mid(i, bitis - i);
                i = bitis;
            }
            Ekle(isaret, MetniKirp(terim));
        }
    }

    bool Bos() const { return fGerekli.isEmpty() && fHaric.isEmpty() && fSerbest.isEmpty(); }

    bool Uyar(const QStringList &hucreler) const
    {
        if (Bos())
            return true;
        QStringList kucuk;
        kucuk.reserve(hucreler.size());
        for (const QString &h : hucreler)
            kucuk.append(TurkceLowerCase(h));
        for (const TTerim &t : fGerekli)
            if (!Bulunur(t, kucuk))
                return false;
        for (const TTerim &t : fHaric)
            if (Bulunur(t, kucuk))
                return false;
        if (!fGerekli.isEmpty() || fSerbest.isEmpty())
            return true;
        for (const TTerim &t : fSerbest)
            if (Bulunur(t, kucuk))
                return true;
        return false;
    }

private:
    struct TTerim
    {
        QString metin;
        QRegularExpression desen; // only for a term with wildcards
        bool joker = false;
    };

    void Ekle(QChar isaret, const QString &metin)
    {
        if (metin.isEmpty())
            return;
        TTerim t;
        t.metin = TurkceLowerCase(metin);
        t.joker = t.metin.contains(u'*') || t.metin.contains(u'?');
        if (t.joker) {
            QString desen;
            for (QChar c : t.metin)
                desen += c == u'*'   ? QStringLiteral(".*")
                         : c == u'?' ? QStringLiteral(".")
                                     : QRegularExpression::escape(QString(c));
            t.desen = QRegularExpression(desen, QRegularExpression::DotMatchesEverythingOption);
        }
        (isaret == u'+' ? fGerekli : isaret == u'-' ? fHaric : fSerbest).append(t);
    }

    static bool Bulunur(const TTerim &t, const QStringList &hucreler)
    {
        for (const QString &h : hucreler)
            if (t.joker ? t.desen.match(h).hasMatch() : h.contains(t.metin))
                return true;
        return false;
    }

    QList<TTerim> fGerekli, fHaric, fSerbest;
};

QHeaderView *YatayBaslik(QAbstractItemView *v)
{
    if (auto *t = qobject_cast<QTableView *>(v))
        return t->horizontalHeader();
    if (auto *a = qobject_cast<QTreeView *>(v))
        return a->header();
    return nullptr;
}

bool SutunGizli(QAbstractItemView *v, int sutun)
{
    if (auto *t = qobject_cast<QTableView *>(v))
        return t->isColumnHidden(sutun);
    if (auto *a = qobject_cast<QTreeView *>(v))
        return a->isColumnHidden(sutun);
    if (auto *l = qobject_cast<QListView *>(v))
        return l->modelColumn() != sutun;
    return false;
}

bool SatirGizli(QAbstractItemView *v, int satir, const QModelIndex &ust = QModelIndex())
{
    if (auto *t = qobject_cast<QTableView *>(v))
        return t->isRowHidden(satir);
    if (auto *a = qobject_cast<QTreeView *>(v))
        return a->isRowHidden(satir, ust);
    if (auto *l = qobject_cast<QListView *>(v))
        return l->isRowHidden(satir);
    return false;
}

void SatirGizle(QAbstractItemView *v, int satir, const QModelIndex &ust, bool gizli)
{
    if (SatirGizli(v, satir, ust) == gizli)
        return;
    if (auto *t = qobject_cast<QTableView *>(v))
        t->setRowHidden(satir, gizli);
    else if (auto *a = qobject_cast<QTreeView *>(v))
        a->setRowHidden(satir, ust, gizli);
    else if (auto *l = qobject_cast<QListView *>(v))
        l->setRowHidden(satir, gizli);
}

QStringList SatirHucreleri(QAbstractItemView *v, int satir, const QModelIndex &ust = QModelIndex())
{
    QStringList hucreler;
    QAbstractItemModel *m = v->model();
    for (int s = 0; s < m->columnCount(ust); ++s)
        if (!SutunGizli(v, s))
            hucreler.append(m->index(satir, s, ust).data(Qt::DisplayRole).toString());
    return hucreler;
}

// Hides the nodes under ust that fail the filter and have no passing descendant; answers whether any passed.
bool AgacaUygula(QTreeView *v, const TBulFiltresi &f, const QModelIndex &ust)
{
    QAbstractItemModel *m = v->model();
    bool herhangi = false;
    for (int r = 0; r < m->rowCount(ust); ++r) {
        const QModelIndex dugum = m->index(r, 0, ust);
        const bool altta = m->hasChildren(dugum) && AgacaUygula(v, f, dugum);
        const bool gorunur = altta || f.Uyar(SatirHucreleri(v, r, ust));
        SatirGizle(v, r, ust, !gorunur);
        herhangi = herhangi || gorunur;
    }
    return herhangi;
}

} // namespace

bool BulFiltresiUyar(const QString &Filtre, bool Genisletilmis, const QStringList &Hucreler)
{
    return TBulFiltresi(Filtre, Genisletilmis).Uyar(Hucreler);
}

// ---- Find panel ----

TAramaPaneli::TAramaPaneli(QAbstractItemView *gorunum) : QWidget(gorunum)
{
    setObjectName(QStringLiteral("AramaPaneli"));
    setAutoFillBackground(true);
    auto *yerlesim = new QHBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    fKutu = new QComboBox(this);
    fKutu->setObjectName(QStringLiteral("AramaKutusu"));
    fKutu->setEditable(true);
    fKutu->setInsertPolicy(QComboBox::NoInsert);
    fKutu->lineEdit()->setPlaceholderText(QStringLiteral("Aranacak metni giriniz..."));
    yerlesim->addWidget(fKutu);
    hide();
    connect(fKutu, &QComboBox::editTextChanged, this, [this](const QString &metin) {
        fFiltre = metin;
        Uygula();
    });
    connect(fKutu->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!fFiltre.isEmpty() && fKutu->findText(fFiltre) < 0)
            fKutu->insertItem(0, fFiltre);
        if (SonucaOdaklan)
            if (QAbstractItemView *v = Gorunum())
                v->setFocus();
    });
    if (gorunum)
        gorunum->installEventFilter(this);
    Yerlestir();
}

QAbstractItemView *TAramaPaneli::Gorunum() const
{
    return qobject_cast<QAbstractItemView *>(parentWidget());
}

void TAramaPaneli::setGenisletilmisSozdizimi(bool deger)
{
    if (fGenisletilmis == deger)
        return;
    fGenisletilmis = deger;
    Uygula();
}

void TAramaPaneli::setFiltreMetni(const QString &metin)
{
    fFiltre = metin;
    {
        const QSignalBlocker kilit(fKutu);
        fKutu->setEditText(metin);
    }
    Uygula();
}

void TAramaPaneli::ModeliIzle()
{
    QAbstractItemView *v = Gorunum();
    QAbstractItemModel *m = v ? v->model() : nullptr;
    if (m == fIzlenenModel)
        return;
    if (fIzlenenModel)
        disconnect(fIzlenenModel, nullptr, this, nullptr);
    fIzlenenModel = m;
    if (!m)
        return;
    // Queued: the view must take the change in before rows can be hidden again.
    const auto yeniden = [this] { Uygula(); };
    connect(m, &QAbstractItemModel::rowsInserted, this, yeniden, Qt::QueuedConnection);
    connect(m, &QAbstractItemModel::modelReset, this, yeniden, Qt::QueuedConnection);
    connect(m, &QAbstractItemModel::layoutChanged, this, yeniden, Qt::QueuedConnection);
    connect(m, &QAbstractItemModel::dataChanged, this, yeniden, Qt::QueuedConnection);
}

void TAramaPaneli::Uygula()
{
    ModeliIzle();
    QAbstractItemView *v = Gorunum();
    if (!v || !v->model())
        return;
    const TBulFiltresi filtre(fFiltre, fGenisletilmis);
    if (auto *agac = qobject_cast<QTreeView *>(v)) {
        AgacaUygula(agac, filtre, QModelIndex());
        return;
    }
    QAbstractItemModel *m = v->model();
    for (int r = 0; r < m->rowCount(); ++r)
        SatirGizle(v, r, QModelIndex(), !filtre.Uyar(SatirHucreleri(v, r)));
}

void TAramaPaneli::Yerlestir()
{
    if (QWidget *v = parentWidget()) {
        setGeometry(0, 0, v->width(), sizeHint().height());
        raise();
    }
}

bool TAramaPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        Yerlestir();
    return QWidget::eventFilter(nesne, olay);
}

TAramaPaneli *GridAramaPaneli(QAbstractItemView *Gorunum, bool olustur)
{
    if (!Gorunum)
        return nullptr;
    auto *panel = Gorunum->findChild<TAramaPaneli *>(QString(), Qt::FindDirectChildrenOnly);
    if (!panel && olustur)
        panel = new TAramaPaneli(Gorunum);
    return panel;
}

namespace {

QAbstractItemView *PaneliOlanGorunum(QWidget *kontrol)
{
    QWidget *k = AsilKontroluBul(kontrol ? kontrol : QApplication::focusWidget());
    auto *v = qobject_cast<QAbstractItemView *>(k);
    if (!v)
        return nullptr;
    // A grid, a tree list or a vertical grid (a view with the "dikeyIzgara" property).
    if (qobject_cast<QTableView *>(v) || qobject_cast<QTreeView *>(v) || qobject_cast<QListView *>(v) ||
        v->property("dikeyIzgara").toBool())
        return v;
    return nullptr;
}

} // namespace

TAramaPaneli *AramaPaneliniBul(QWidget *Kontrol)
{
    return GridAramaPaneli(PaneliOlanGorunum(Kontrol), true);
}

void AramaPaneliniAc(QWidget *Kontrol)
{
    TAramaPaneli *panel = AramaPaneliniBul(Kontrol);
    if (!panel)
        return;
    panel->GorunumModu = apgElle;
    panel->SonucaOdaklan = false;
    panel->setGenisletilmisSozdizimi(true);
    if (panel->isHidden()) {
        panel->show();
        panel->raise();
        panel->AramaKutusu()->setFocus();
    } else if (!panel->AramaKutusu()->hasFocus()) {
        panel->AramaKutusu()->setFocus();
    }
}

bool AramaPaneliniKapat(QWidget *Kontrol)
{
    TAramaPaneli *panel = GridAramaPaneli(PaneliOlanGorunum(Kontrol), false);
    if (!panel || panel->isHidden())
        return false;
    panel->hide();
    panel->GorunumModu = apgHicbirZaman;
    return true;
}

void GridAramaPaneliniAc(QAbstractItemView *View)
{
    AramaPaneliniAc(View);
}

QString GridBulFiltresi(QAbstractItemView *Gorunum)
{
    TAramaPaneli *panel = GridAramaPaneli(Gorunum, false);
    return panel ? panel->FiltreMetni() : QString();
}

void GridBulFiltresiAta(QAbstractItemView *Gorunum, const QString &Filtre)
{
    if (TAramaPaneli *panel = GridAramaPaneli(Gorunum, !Filtre.isEmpty()))
        panel->setFiltreMetni(Filtre);
}

// ---- Batch updates and column widths ----

namespace {

const char *const kGuncellemeSayaci = "gridGuncellemeSayaci";

// The automatic column width of a view: a child object that spreads the view's width over its columns.
class TSutunGenislikleri : public QObject
{
public:
    explicit TSutunGenislikleri(QAbstractItemView *v) : QObject(v), fGorunum(v)
    {
        setObjectName(QStringLiteral("sutunGenislikleri"));
        v->viewport()->installEventFilter(this);
    }

    bool Acik = false;
    QList<int> EnKucuk;

    int EnKucukGenislik(int sutun) const { return sutun >= 0 && sutun < EnKucuk.size() ? EnKucuk.at(sutun) : 0; }

    void Dagit()
    {
        QHeaderView *baslik = YatayBaslik(fGorunum);
        if (!Acik || !baslik || fDagitiyor)
            return;
        fDagitiyor = true;
        baslik->setStretchLastSection(false);
        QList<int> sutunlar;
        for (int i = 0; i < baslik->count(); ++i)
            if (!baslik->isSectionHidden(i))
                sutunlar.append(i);
        double kalan = fGorunum->viewport()->width();
        double kalanAgirlik = 0;
        for (int i : sutunlar)
            kalanAgirlik += qMax(1, baslik->sectionSize(i));
        QList<int> bekleyen = sutunlar;
        QHash<int, int> genislik;
        // Columns whose share would fall below their minimum take the minimum; the rest share what is left.
        for (bool degisti = true; degisti && !bekleyen.isEmpty();) {
            degisti = false;
            for (int k = 0; k < bekleyen.size(); ++k) {
                const int i = bekleyen.at(k);
                const double agirlik = qMax(1, baslik->sectionSize(i));
                const double pay = kalanAgirlik > 0 ? kalan * agirlik / kalanAgirlik : 0;
                if (pay < EnKucukGenislik(i)) {
                    genislik[i] = EnKucukGenislik(i);
                    kalan -= EnKucukGenislik(i);
                    kalanAgirlik -= agirlik;
                    bekleyen.removeAt(k);
                    degisti = true;
                    break;
                }
            }
        }
        int dagitilan = 0;
        for (int k = 0; k < bekleyen.size(); ++k) {
            const int i = bekleyen.at(k);
            int w;
            if (k == bekleyen.size() - 1)
                w = qMax(0, int(std::lround(kalan)) - dagitilan);
            else
                w = int(kalan * qMax(1, baslik->sectionSize(i)) / kalanAgirlik);
            genislik[i] = w;
            dagitilan += w;
        }
        for (auto it = genislik.cbegin(); it != genislik.cend(); ++it)
            baslik->resizeSection(it.key(), it.value());
        fDagitiyor = false;
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Resize && nesne == fGorunum->viewport())
            Dagit();
        return false;
    }

private:
    QAbstractItemView *fGorunum;
    bool fDagitiyor = false;
};

TSutunGenislikleri *Genislikler(QAbstractItemView *v, bool olustur)
{
    if (!v || !YatayBaslik(v))
        return nullptr;
    for (QObject *c : v->children())
        if (auto *g = dynamic_cast<TSutunGenislikleri *>(c))
            return g;
    return olustur ? new TSutunGenislikleri(v) : nullptr;
}

} // namespace

void GridGuncellemeBaslat(QAbstractItemView *View)
{
    if (!View)
        return;
    const int sayac = View->property(kGuncellemeSayaci).toInt();
    View->setProperty(kGuncellemeSayaci, sayac + 1);
    if (sayac == 0) {
        View->viewport()->hide();
        View->setUpdatesEnabled(false);
    }
}

void GridGuncellemeBitir(QAbstractItemView *View, quint8 Secenekler)
{
    if (!View)
        return;
    const int sayac = qMax(0, View->property(kGuncellemeSayaci).toInt() - 1);
    View->setProperty(kGuncellemeSayaci, sayac);
    if (sayac == 0) {
        View->setUpdatesEnabled(true);
        View->viewport()->show();
    }
    if (Secenekler & 1)
        GridSutunlariniSigdir(View, (Secenekler & 2) != 0);
}

void GridSutunlariniSigdir(QAbstractItemView *View, bool otomatikGenislikKorunsun)
{
    QHeaderView *baslik = View ? YatayBaslik(View) : nullptr;
    if (!baslik)
        return;
    const bool guncelleniyor = View->updatesEnabled();
    View->setUpdatesEnabled(false);
    TSutunGenislikleri *g = Genislikler(View, true);
    if (!otomatikGenislikKorunsun) {
        g->Acik = false;
        g->EnKucuk.clear();
    }
    try {
        if (auto *t = qobject_cast<QTableView *>(View))
            t->resizeColumnsToContents();
        else if (auto *a = qobject_cast<QTreeView *>(View))
            for (int i = 0; i < baslik->count(); ++i)
                a->resizeColumnToContents(i);
    } catch (...) {
        // A model that raises while its cells are measured leaves the widths as they were.
    }
    if (!otomatikGenislikKorunsun) {
        g->EnKucuk.clear();
        for (int i = 0; i < baslik->count(); ++i)
            g->EnKucuk.append(baslik->isSectionHidden(i) ? 0 : baslik->sectionSize(i));
        g->Acik = true;
        g->Dagit();
    }
    View->setUpdatesEnabled(guncelleniyor);
}

void GridOtomatikSutunGenisligiAta(QAbstractItemView *View, bool Acik)
{
    if (TSutunGenislikleri *g = Genislikler(View, Acik)) {
        g->Acik = Acik;
        g->Dagit();
    }
}

bool GridOtomatikSutunGenisligi(QAbstractItemView *View)
{
    TSutunGenislikleri *g = Genislikler(View, false);
    return g && g->Acik;
}

int GridSutunEnKucukGenisligi(QAbstractItemView *View, int Sutun)
{
    TSutunGenislikleri *g = Genislikler(View, false);
    return g ? g->EnKucukGenislik(Sutun) : 0;
}

void GridSutunEnKucukGenisligiAta(QAbstractItemView *View, int Sutun, int Genislik)
{
    TSutunGenislikleri *g = Genislikler(View, true);
    if (!g || Sutun < 0)
        return;
    while (g->EnKucuk.size() <= Sutun)
        g->EnKucuk.append(0);
    g->EnKucuk[Sutun] = qMax(0, Genislik);
    g->Dagit();
}

void LayoutGuncellemeBaslat(QWidget *Layout)
{
    if (Layout)
        Layout->setUpdatesEnabled(false);
}

void LayoutGuncellemeBitir(QWidget *Layout, bool ANeedPack)
{
    if (!Layout)
        return;
    if (ANeedPack && Layout->layout()) {
        Layout->layout()->invalidate();
        Layout->layout()->activate();
    }
    Layout->setUpdatesEnabled(true);
}

// ---- Grid cells, rows and searches ----

namespace {

// The model under the view's proxies, where a record index is a row.
QAbstractItemModel *TabanModel(const QAbstractItemView *v)
{
    QAbstractItemModel *m = v ? v->model() : nullptr;
    while (auto *vekil = qobject_cast<QAbstractProxyModel *>(m))
        m = vekil->sourceModel();
    return m;
}

// The view's index of a record's cell; invalid when the view does not show it.
QModelIndex GorunumHucresi(const QAbstractItemView *v, int kayit, int sutun)
{
    QAbstractItemModel *taban = TabanModel(v);
    if (!taban || kayit < 0 || kayit >= taban->rowCount() || sutun < 0 || sutun >= taban->columnCount())
        return {};
    QList<QAbstractProxyModel *> vekiller;
    for (QAbstractItemModel *m = v->model(); auto *vekil = qobject_cast<QAbstractProxyModel *>(m);
         m = vekil->sourceModel())
        vekiller.prepend(vekil);
    QModelIndex i = taban->index(kayit, sutun);
    for (QAbstractProxyModel *vekil : vekiller)
        i = vekil->mapFromSource(i);
    return i;
}

// The record of a view index; -1 for none.
int IndeksKaydi(const QAbstractItemView *v, QModelIndex i)
{
    if (!i.isValid())
        return -1;
    while (auto *vekil = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = vekil->mapToSource(i);
    return i.isValid() ? i.row() : -1;
}

int OdakKaydi(const QAbstractItemView *v)
{
    return v ? IndeksKaydi(v, v->currentIndex()) : -1;
}

QModelIndex Hucre(QAbstractItemView *v, int sutun, int kayit)
{
    if (!v || sutun < 0)
        return {};
    return GorunumHucresi(v, kayit < 0 ? OdakKaydi(v) : kayit, sutun);
}

bool SayisalTur(const QVariant &d)
{
    return TamsayiVariantTuruMu(d.typeId()) || ReelVariantTuruMu(d.typeId()) || d.typeId() == qMetaTypeId<Currency>();
}

} // namespace

QString Grid_HucreMetni(QAbstractItemView *Gorunum, int Sutun, int Kayit)
{
    const QModelIndex h = Hucre(Gorunum, Sutun, Kayit);
    if (!h.isValid())
        return QString();
    const QVariant deger = h.data(Qt::EditRole);
    if (DegerBosMu(deger))
        return QString();
    if (SayisalTur(deger) && VariantReeleCevir(deger) == 0)
        return QString();
    return h.data(Qt::DisplayRole).toString();
}

QVariant Grid_HucreDegeri(QAbstractItemView *Gorunum, int Sutun, int Kayit)
{
    const QModelIndex h = Hucre(Gorunum, Sutun, Kayit);
    if (!h.isValid())
        return QVariant();
    const QVariant deger = h.data(Qt::EditRole);
    return DegerBosMu(deger) ? QVariant(QString()) : deger;
}

void Grid_Temizle(QAbstractItemView *Gorunum)
{
    QAbstractItemModel *m = TabanModel(Gorunum);
    if (!m)
        return;
    if (auto *g = qobject_cast<TvxGridModeli *>(m)) {
        g->setKayitSayisi(0);
        return;
    }
    if (auto *s = qobject_cast<QStandardItemModel *>(m)) {
        s->setRowCount(0);
        return;
    }
    for (const char *ad : {"Bosalt()", "clear()"}) {
        const int i = m->metaObject()->indexOfMethod(ad);
        if (i >= 0 && m->metaObject()->method(i).invoke(m))
            return;
    }
    if (m->rowCount() > 0)
        m->removeRows(0, m->rowCount());
}

QString Grid_SiraNoMetni(QAbstractItemView *Gorunum, int Kayit, bool Nokta)
{
    const QModelIndex h = GorunumHucresi(Gorunum, Kayit, 0);
    if (!h.isValid() || SatirGizli(Gorunum, h.row()))
        return QString();
    int sira = 0;
    for (int r = 0; r < h.row(); ++r)
        if (!SatirGizli(Gorunum, r))
            ++sira;
    return QString::number(sira + 1) + (Nokta ? QStringLiteral(".") : QString());
}

namespace {

// Draws the row numbers of one column.
class TSiraNoTemsilcisi : public QStyledItemDelegate
{
public:
    TSiraNoTemsilcisi(QAbstractItemView *v, int sutun) : QStyledItemDelegate(v), fGorunum(v), Sutun(sutun)
    {
        setObjectName(QStringLiteral("siraNoTemsilcisi"));
    }
    QAbstractItemView *fGorunum;
    int Sutun;

protected:
    void initStyleOption(QStyleOptionViewItem *secenek, const QModelIndex &indeks) const override
    {
        QStyledItemDelegate::initStyleOption(secenek, indeks);
        int sira = 0;
        if (auto *agac = qobject_cast<QTreeView *>(fGorunum)) {
            QModelIndex i;
            for (int r = 0; r < agac->model()->rowCount() && !i.isValid(); ++r)
                if (!agac->isRowHidden(r, QModelIndex()))
                    i = agac->model()->index(r, 0);
            for (; i.isValid(); i = agac->indexBelow(i)) {
                if (i.row() == indeks.row() && i.parent() == indeks.parent())
                    break;
                ++sira;
            }
        } else {
            for (int r = 0; r < indeks.row(); ++r)
                if (!SatirGizli(fGorunum, r))
                    ++sira;
        }
        secenek->text = QString::number(sira + 1) + QLatin1Char('.');
        secenek->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

} // namespace

void GridSiraNoSutunuAta(QAbstractItemView *Gorunum, int Sutun)
{
    if (!Gorunum)
        return;
    for (QObject *c : Gorunum->children())
        if (auto *t = dynamic_cast<TSiraNoTemsilcisi *>(c)) {
            Gorunum->setItemDelegateForColumn(t->Sutun, nullptr);
            delete t;
        }
    if (Sutun >= 0)
        Gorunum->setItemDelegateForColumn(Sutun, new TSiraNoTemsilcisi(Gorunum, Sutun));
}

bool Grid_KolonlardaDegerAra(QAbstractItemView *Gorunum, const QList<int> &Sutunlar, const QString &Metin,
                             int BaslangicSatiri, bool BasaDon, TGridAramaEslesmesi Eslesme, bool Odaklan, int &Bulunan)
{
    Bulunan = -1;
    QAbstractItemModel *m = Gorunum ? Gorunum->model() : nullptr;
    if (!m)
        return false;
    QList<int> sutunlar = Sutunlar;
    if (sutunlar.isEmpty())
        for (int s = 0; s < m->columnCount(); ++s)
            if (!SutunGizli(Gorunum, s))
                sutunlar.append(s);
    const QString aranan = TurkceLowerCase(Metin);
    const QStringList kelimeler = aranan.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto uyar = [&](const QString &hucre) {
        const QString h = TurkceLowerCase(hucre);
        switch (Eslesme) {
        case gaeIceren:
            return h.contains(aranan);
        case gaeIleBaslayan:
            return h.startsWith(aranan);
        case gaeEsit:
            return h == aranan;
        case gaeIleBiten:
            return h.endsWith(aranan);
        case gaeKelimelerdenBiri:
            return std::any_of(kelimeler.cbegin(), kelimeler.cend(), [&](const QString &k) { return h.contains(k); });
        case gaeTumKelimeler:
            return !kelimeler.isEmpty() &&
                   std::all_of(kelimeler.cbegin(), kelimeler.cend(), [&](const QString &k) { return h.contains(k); });
        }
        return false;
    };
    // Rows as the view shows them.
    const int satirSayisi = m->rowCount();
    const int baslangic = qBound(0, BaslangicSatiri, satirSayisi);
    auto ara = [&](int ilk, int son) {
        for (int r = ilk; r < son; ++r) {
            if (SatirGizli(Gorunum, r))
                continue;
            for (int s : sutunlar) {
                const QModelIndex h = m->index(r, s);
                if (uyar(h.data(Qt::DisplayRole).toString())) {
                    Bulunan = IndeksKaydi(Gorunum, h);
                    if (Odaklan)
                        Gorunum->setCurrentIndex(h);
                    return true;
                }
            }
        }
        return false;
    };
    return ara(baslangic, satirSayisi) || (BasaDon && ara(0, baslangic));
}

void Grid_KaydaGit(QAbstractItemView *Gorunum, int Kayit, bool FormaOdaklan)
{
    // a record beyond the last is made, so that a screen can go to the row it is about to fill
    if (TvxGridModeli *g = GridModeli(Gorunum))
        while (Kayit >= g->KayitSayisi())
            g->KayitEkle();
    const int sutun = Gorunum ? qMax(0, Gorunum->currentIndex().column()) : 0;
    const QModelIndex hedef = GorunumHucresi(Gorunum, Kayit, sutun);
    if (!hedef.isValid())
        return;
    Gorunum->setCurrentIndex(hedef);
    if (Gorunum->selectionModel())
        Gorunum->selectionModel()->select(hedef, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Gorunum->scrollTo(hedef);
    if (FormaOdaklan)
        Gorunum->setFocus();
}

// ---- Screen ----

namespace {

// A part of an editor that the user does not see as a control of its own.
bool IcKontrol(QWidget *w, QWidget *ebeveyn)
{
    if (!ebeveyn)
        return false;
    if (dynamic_cast<TvxEditorTemeli *>(ebeveyn) && !dynamic_cast<TvxEditorTemeli *>(w))
        return true;
    if (qobject_cast<QLineEdit *>(w) &&
        (qobject_cast<QAbstractSpinBox *>(ebeveyn) || qobject_cast<QComboBox *>(ebeveyn)))
        return true;
    auto *alan = qobject_cast<QAbstractScrollArea *>(ebeveyn);
    return alan && alan->viewport() == w && !qobject_cast<QAbstractItemView *>(ebeveyn);
}

bool GridSitesi(QWidget *w, QWidget *ebeveyn)
{
    auto *v = qobject_cast<QAbstractItemView *>(ebeveyn);
    return v && v->viewport() == w;
}

} // namespace

QObject *AsilEditoruBul(QObject *Nesne)
{
    auto *w = qobject_cast<QWidget *>(Nesne);
    QWidget *ebeveyn = w ? w->parentWidget() : nullptr;
    if (ebeveyn && (IcKontrol(w, ebeveyn) || GridSitesi(w, ebeveyn)))
        return ebeveyn;
    return Nesne;
}

QWidget *AsilKontroluBul(QWidget *Kontrol)
{
    QWidget *k = Kontrol;
    if (!k)
        return nullptr;
    if (k->parentWidget() && IcKontrol(k, k->parentWidget()))
        k = k->parentWidget();
    if (k->parentWidget() && GridSitesi(k, k->parentWidget()))
        k = k->parentWidget();
    if (qobject_cast<QComboBox *>(k) && qobject_cast<TAramaPaneli *>(k->parentWidget()) &&
        k->parentWidget()->parentWidget())
        k = k->parentWidget()->parentWidget();
    return k;
}

namespace {

bool DuzenlemeEditoru(QWidget *w)
{
    if (!w)
        return false;
    if (auto *e = dynamic_cast<TvxEditorTemeli *>(w))
        return e->EditAilesinden();
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
}

} // namespace

void AktifEditDegeriniIsle()
{
    QWidget *k = QApplication::focusWidget();
    if (!k)
        return;
    QWidget *editor = k;
    // An inner part (the line edit of a spin box, the viewport of a memo) stands for its editor.
    if (k->parentWidget() && IcKontrol(k, k->parentWidget()) && DuzenlemeEditoru(k->parentWidget()))
        editor = k->parentWidget();
    else if (!DuzenlemeEditoru(k))
        editor = DuzenlemeEditoru(k->parentWidget()) ? k->parentWidget() : nullptr;
    if (!editor)
        return;
    if (auto *sayac = qobject_cast<QAbstractSpinBox *>(editor))
        sayac->interpretText();
    const int isle = editor->metaObject()->indexOfMethod("DegeriIsle()");
    if (isle >= 0)
        editor->metaObject()->method(isle).invoke(editor);
    if (auto *satir = qobject_cast<QLineEdit *>(editor))
        satir->setModified(false);
    else if (auto *liste = qobject_cast<QComboBox *>(editor); liste && liste->lineEdit())
        liste->lineEdit()->setModified(false);
    else if (auto *not1 = qobject_cast<QPlainTextEdit *>(editor))
        not1->document()->setModified(false);
    else if (auto *not2 = qobject_cast<QTextEdit *>(editor))
        not2->document()->setModified(false);
    if (auto *satir = qobject_cast<QLineEdit *>(k); satir && satir != editor)
        satir->setModified(false);
}

void TusBasimiGonder(QWidget *Pencere, int Tus, Qt::KeyboardModifiers Durum, bool Genisletilmis)
{
    Q_UNUSED(Genisletilmis)
    if (!Pencere)
        return;
    QString metin;
    if (Tus >= 0x20 && Tus <= 0x7e && !(Durum & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c(Tus);
        metin = Durum & Qt::ShiftModifier ? QString(c) : QString(c).toLower();
    }
    QPointer<QWidget> pencere = Pencere;
    QCoreApplication::postEvent(Pencere, new QKeyEvent(QEvent::KeyPress, Tus, Durum, metin));
    QCoreApplication::postEvent(Pencere, new QKeyEvent(QEvent::KeyRelease, Tus, Durum, metin));
    if (pencere)
        QCoreApplication::sendPostedEvents(pencere);
    QCoreApplication::processEvents();
}

// ---- Dimming ----

namespace {

QPointer<QWidget> &Karartma()
{
    static QPointer<QWidget> karartma;
    return karartma;
}

QWidget *KarartmaOlustur()
{
    auto *form = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    form->setObjectName(QStringLiteral("KarartmaFormu"));
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->setWindowOpacity(128.0 / 255.0);
    auto *yerlesim = new QVBoxLayout(form);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(form);
    panel->setObjectName(QStringLiteral("KarartmaPaneli"));
    QPalette renkler = panel->palette();
    renkler.setColor(QPalette::Window, Qt::black);
    panel->setPalette(renkler);
    panel->setAutoFillBackground(true);
    yerlesim->addWidget(panel);
    // Kept for the program's lifetime; gone with the application.
    qAddPostRoutine([] { delete Karartma().data(); });
    return form;
}

} // namespace

void KarartmayiGoster()
{
    QWidget *ana = UygulamaAnaFormu();
    if (!ana)
        return;
    if (!Karartma())
        Karartma() = KarartmaOlustur();
    QWidget *k = Karartma();
    if (k->isVisible())
        k->hide();
    k->setGeometry(ana->frameGeometry());
    k->show();
    k->raise();
}

void KarartmayiGizle()
{
    QWidget *k = Karartma();
    if (k && UygulamaAnaFormu() && k->isVisible())
        k->hide();
}

QWidget *KarartmaFormu()
{
    return Karartma();
}

void VarsayilanModalKarartma(bool goster)
{
    if (goster)
        KarartmayiGoster();
    else
        KarartmayiGizle();
}

/*
 * Shows the printers known to the system in a list with four selectable views, and hands the
 * adding of a printer to an external program. The list is never edited in place: showing the form,
 * the Hazirla operation and a change of view all go through Listele, which empties it and reads
 * the printers again through YaziciKaynagi. The checked view button is the shared state, since
 * Listele takes from it whether to write the details. Adding starts a separate process and does
 * not wait for it, so a new printer appears only at the next Listele.
 */
#include "shell/Yazicilar.h"

#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

const QString TYazicilariYonet::YaziciYokMetni = QStringLiteral("Sistemde tanımlı yazıcı bulunamadı.");

QList<TYaziciBilgisi> SistemYazicilari()
{
    QList<TYaziciBilgisi> liste;
    // The fields are filled by position, so this order has to stay in step with the member order
    // of TYaziciBilgisi.
    for (const QPrinterInfo &y : QPrinterInfo::availablePrinters())
        liste.append({y.printerName(), y.description(), y.location(), y.makeAndModel(), y.isDefault(), y.isRemote()});
    return liste;
}

TYazicilariYonet::TYazicilariYonet(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(QStringLiteral("YazicilariYonet"));
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(QStringLiteral("VelnaForm1"));
    VelnaForm1->setFormBasligi(QStringLiteral("Yazıcılar"));
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    // Listele calls this source each time it fills the list, so it must be set before the
    // GorunumSec call that ends the constructor.
    YaziciKaynagi = SistemYazicilari;

    auto *duzen = new QHBoxLayout(this);
    auto *sol = new QVBoxLayout;
    lvYazicilar = new QListWidget(this);
    lvYazicilar->setObjectName(QStringLiteral("lvYazicilar"));
    lvYazicilar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvYazicilar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sol->addWidget(lvYazicilar, 1);
    lblYaziciYok = new QLabel(YaziciYokMetni, this);
    lblYaziciYok->setObjectName(QStringLiteral("lblYaziciYok"));
    lblYaziciYok->setAlignment(Qt::AlignCenter);
    lblYaziciYok->hide();
    sol->addWidget(lblYaziciYok);
    duzen->addLayout(sol, 1);

    auto *gorunum = new QGroupBox(QStringLiteral("Görünüm"), this);
    gorunum->setObjectName(QStringLiteral("rgGorunum"));
    auto *gorunumDuzeni = new QVBoxLayout(gorunum);
    rgGorunum = new QButtonGroup(this);
    const QString secenekler[] = {QStringLiteral("Büyük Simgeler"), QStringLiteral("Küçük Simgeler"),
                                  QStringLiteral("Liste"), QStringLiteral("Detaylı")};
    // The button id is the view number that GorunumSec receives and Listele compares with
    // ygDetayli, so the order of the captions must follow the yg values.
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(secenekler[i], gorunum);
        r->setObjectName(QStringLiteral("rgGorunum%1").arg(i));
        rgGorunum->addButton(r, i);
        gorunumDuzeni->addWidget(r);
    }
    gorunumDuzeni->addStretch(1);
    duzen->addWidget(gorunum);
    connect(rgGorunum, &QButtonGroup::idClicked, this, [this](int id) { GorunumSec(id); });

    VelnaForm1->Islemler()->Ekle->OnGerceklestir = [this] { Ekle(); };
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { Listele(); };
    // Has to come last: it checks the first button and runs Listele, which uses the list, the
    // label and the button group made above.
    GorunumSec(ygBuyukSimgeler);
}

void TYazicilariYonet::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    Listele();
}

void TYazicilariYonet::Listele()
{
    // Deletes the old items too, so the selection is lost on every refresh and pointers to items
    // must not be kept across it.
    lvYazicilar->clear();
    // An unset source counts as no printers, which brings up the notice instead of calling an
    // empty function.
    const QList<TYaziciBilgisi> yazicilar = YaziciKaynagi ? YaziciKaynagi() : QList<TYaziciBilgisi>();
    const QIcon simge = QIcon::fromTheme(QStringLiteral("printer"));
    const bool detayli = rgGorunum->checkedId() == ygDetayli;
    for (const TYaziciBilgisi &y : yazicilar) {
        QString metin = y.Adi;
        if (y.Varsayilan)
            metin += QStringLiteral(" (Varsayılan)");
        if (detayli) {
            QStringList ayrinti;
            // Blank parts and those that merely repeat the name are dropped. A default printer
            // "Ofis" with description "Ofis", model "X" and no location reads "Ofis (Varsayılan) -
            // X".
            for (const QString &s : {y.Aciklama, y.Model, y.Konum})
                if (!s.isEmpty() && s != y.Adi)
                    ayrinti << s;
            if (y.Uzak)
                ayrinti << QStringLiteral("Ağ yazıcısı");
            if (!ayrinti.isEmpty())
                metin += QStringLiteral(" - ") + ayrinti.join(QStringLiteral(", "));
        }
        // Passing the list to the constructor both inserts the item and gives the list its
        // ownership.
        auto *oge = new QListWidgetItem(simge, metin, lvYazicilar);
        // The visible text may carry the default mark and details, so the bare printer name is
        // kept apart here.
        oge->setData(Qt::UserRole, y.Adi);
        oge->setToolTip(y.Aciklama.isEmpty() ? y.Adi : y.Aciklama);
    }
    lblYaziciYok->setVisible(yazicilar.isEmpty());
}

void TYazicilariYonet::GorunumSec(int Gorunum)
{
    // Checking comes before Listele, which reads checkedId. setChecked does not raise idClicked,
    // so this cannot call itself again; an id without a button leaves the check as it was.
    if (QAbstractButton *b = rgGorunum->button(Gorunum))
        b->setChecked(true);
    switch (Gorunum) {
    case ygBuyukSimgeler:
        lvYazicilar->setViewMode(QListView::IconMode);
        lvYazicilar->setIconSize(QSize(48, 48));
        lvYazicilar->setGridSize(QSize(120, 90));
        break;
    case ygKucukSimgeler:
        lvYazicilar->setViewMode(QListView::IconMode);
        lvYazicilar->setIconSize(QSize(16, 16));
        lvYazicilar->setGridSize(QSize(160, 24));
        break;
    default:
        lvYazicilar->setViewMode(QListView::ListMode);
        lvYazicilar->setIconSize(QSize(16, 16));
        // An empty size turns the grid off; otherwise the cells of the icon view chosen before
        // would remain in the list.
        lvYazicilar->setGridSize(QSize());
        break;
    }
    lvYazicilar->setFlow(Gorunum == ygListe ? QListView::TopToBottom : lvYazicilar->flow());
    Listele();
}

void TYazicilariYonet::Ekle()
{
    // The desktop's printer set-up adds printers; the program itself adds none.
    const QString program = !EklemeProgrami.isEmpty()
                                ? EklemeProgrami
                                : QStandardPaths::findExecutable(QStringLiteral("system-config-printer"));
    // An empty path, when the lookup found nothing, skips the start; a program that fails to start
    // ends in the same message. The started process is detached and lives on after this form
    // closes.
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        MesajKutusuGoster(QStringLiteral("Yazıcı ekleme programı (system-config-printer) bulunamadı. Yazıcıyı "
                                         "sisteminizin yazıcı ayarlarından ekleyebilirsiniz."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
}

void YazicilarSinifiniKaydet()
{
    // Registers a creator instead of a form: each call builds a new one with sahip as its parent,
    // which then owns it.
    FormSinifiKaydet(TYazicilariYonet::staticMetaObject, [](QWidget *sahip) { return new TYazicilariYonet(sahip); });
}

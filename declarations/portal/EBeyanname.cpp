/*
 * Sets up the e-declaration screen with its TVelnaForm, registers its class, and finds the open
 * screen or opens one.
 */
#include "declarations/portal/EBeyanname.h"

#include "ui_EBeyanname.h"

#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

using namespace Qt::StringLiterals;

TEBeyanname::TEBeyanname(QWidget *sahip) : QWidget(sahip), ui(std::make_unique<Ui::TEBeyanname>())
{
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"E BEYANNAME SİSTEMİ"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"EBeyanname"_s);
}

// Defined here because unique_ptr needs the complete Ui::TEBeyanname to delete it, and the header
// only declares that type.
TEBeyanname::~TEBeyanname() = default;

void TEBeyanname::Baglan(const QString &)
{
}

bool TEBeyanname::GuvenliCikis(bool)
{
    return false;
}

bool TEBeyanname::OturumAcilmis() const
{
    return false;
}

TEBeyanname *EBeyannameFormu()
{
    if (auto *f = qobject_cast<TEBeyanname *>(ProjeFormBul(&TEBeyanname::staticMetaObject, false)))
        return f;
    // The class must be registered before it can be opened by name. The second lookup fetches the
    // screen; qobject_cast passes a null on, so callers have to test the result.
    ProjeFormAc(u"EBeyanname"_s, nullptr, false, false, &TEBeyanname::staticMetaObject);
    return qobject_cast<TEBeyanname *>(ProjeFormBul(&TEBeyanname::staticMetaObject, false));
}

void EBeyanArsivKlasorunuAc()
{
}

void EBeyannameSinifiniKaydet()
{
    FormSinifiKaydet(TEBeyanname::staticMetaObject, [](QWidget *sahip) { return new TEBeyanname(sahip); });
}

#include "database/VeritabaniMesaj.h"

#include "database/Log.h"

namespace {
TVtMesajKancasi &kanca()
{
    static TVtMesajKancasi k;
    return k;
}
} // namespace

void VeritabaniMesajKancasiAta(TVtMesajKancasi k)
{
    kanca() = std::move(k);
}

bool VeritabaniMesajKancasiBagliMi()
{
    return bool(kanca());
}

int VeritabaniMesajiGoster(const QString &metin, const QString &baslik, TVtMesajTuru tur, const QStringList &ayrinti)
{
    if (kanca())
        return kanca()(TVtMesaj{metin, baslik, tur, ayrinti});
    qCWarning(lcDatabase).noquote() << baslik << metin << ayrinti.join(' ');
    return 0;
}

#pragma once

#include <libxml/parser.h>

#include <QString>

// The parser goes on after the first fault; the first one is where the text went wrong. Put an IlkHata in the
// context's _private and ilkHatayiKaydet as its structured error handler.
struct IlkHata
{
    bool var = false;
    int satir = 0;
    int sutun = 0;
    QString mesaj;
};

// A template so that it matches the handler type whether the library passes the error const or not.
template <typename E> void ilkHatayiKaydet(void *veri, E *hata)
{
    auto *baglam = static_cast<xmlParserCtxt *>(veri);
    auto *ilk = baglam ? static_cast<IlkHata *>(baglam->_private) : nullptr;
    if (!ilk || ilk->var || !hata || hata->level < XML_ERR_ERROR)
        return;
    ilk->var = true;
    ilk->satir = hata->line;
    ilk->sutun = hata->int2;
    ilk->mesaj = hata->message ? QString::fromUtf8(hata->message).trimmed() : QStringLiteral("bilinmeyen hata");
}

// When the handler saw nothing (a fault the parser only keeps as its last error), the last error of the context.
inline void IlkHatayiTamamla(IlkHata &ilk, xmlParserCtxt *baglam)
{
    if (ilk.var)
        return;
    const xmlError *h = xmlCtxtGetLastError(baglam);
    ilk.satir = h ? h->line : 0;
    ilk.sutun = h ? h->int2 : 0;
    ilk.mesaj = h && h->message ? QString::fromUtf8(h->message).trimmed() : QStringLiteral("bilinmeyen hata");
}

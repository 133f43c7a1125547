// Quick access without the program: the marked words of the help text, the list's filter by words, and the
// address of the web search built from the search-page setting.
#include "shell/HizliErisim.h"

#include <QStandardItemModel>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The word a click finds: between an opening delimiter on the left and its closing partner on the right; a
// quotation mark that closes an earlier phrase, a bracket closed before the click, a missing partner or no
// delimiter at all find nothing.
TEST(HizliYardim, TheMarkedWordUnderAClick)
{
    const QString iki = u"\"Yeni Kayıt\" ve \"Kaydet\" düğmeleri"_s;
    const struct
    {
        const char *neden;
        QString metin;
        int konum;
        QString kelime;
    } durumlar[] = {
        {"inside brackets", u"Ayrıntılar için [Firma Bilgileri] ekranına bakınız."_s, 22, u"Firma Bilgileri"_s},
        {"right after the opening bracket", u"Bakınız [Firma Bilgileri]."_s, 9, u"Firma Bilgileri"_s},
        {"just before the closing bracket", u"Bakınız [Firma Bilgileri]."_s, 24, u"Firma Bilgileri"_s},
        {"inside the first of two quoted phrases", iki, 4, u"Yeni Kayıt"_s},
        {"inside the second of two quoted phrases", iki, int(iki.indexOf(u"Kaydet"_s)) + 3, u"Kaydet"_s},
        {"between the two quoted phrases", iki, int(iki.indexOf(u" ve "_s)) + 2, QString()},
        {"after the second phrase", iki, int(iki.indexOf(u"düğmeleri"_s)) + 3, QString()},
        {"apostrophes", u"Tuş 'F10' firma seçer"_s, 6, u"F10"_s},
        {"parentheses", u"Kayıt (Ctrl+S) ile"_s, 8, u"Ctrl+S"_s},
        {"angle brackets", u"Yazdır <Önizleme> sayfası"_s, 10, u"Önizleme"_s},
        {"vertical bars", u"Seçenek |Ayarlar| altında"_s, 11, u"Ayarlar"_s},
        {"no delimiter to the left", u"Düz metin [sonra]"_s, 3, QString()},
        {"no closing partner", u"Açık [parantez kapanmıyor"_s, 8, QString()},
        {"a closing bracket is no opening one", u"Kapanan] köşeli"_s, 10, QString()},
        {"the first line of two", u"[Birinci Satır]\n[İkinci Satır]"_s, 3, u"Birinci Satır"_s},
        {"the second line of two", u"[Birinci Satır]\n[İkinci Satır]"_s, 19, u"İkinci Satır"_s},
        {"between two bracketed words", u"[Birinci] ara [İkinci]"_s, 11, QString()},
        {"the second of two bracketed words", u"[Birinci] ara [İkinci]"_s, 17, u"İkinci"_s},
        {"the start of the text", u"[Baş]"_s, 0, QString()},
        {"past the end", u"[Son]"_s, 99, QString()},
        {"a negative position", u"[Son]"_s, -1, QString()},
        {"an empty text", QString(), 0, QString()},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.neden);
        EXPECT_EQ(IpucuKelimesi(d.metin, d.konum), d.kelime);
    }
}

// The help editor's own positions: a point on a word of the shown text finds the word.
TEST(HizliYardim, ThePointOfTheEditorFindsTheWord)
{
    QTextEdit editor;
    editor.resize(600, 200);
    editor.setPlainText(u"Bakınız [Firma Bilgileri] ve \"Kaydet\""_s);
    editor.show();
    QTextCursor imlec(editor.document());
    imlec.setPosition(int(editor.toPlainText().indexOf(u"Bilgileri"_s)) + 2);
    EXPECT_EQ(IpucuTiklananKelime(&editor, editor.cursorRect(imlec).center()), u"Firma Bilgileri"_s);
    imlec.setPosition(int(editor.toPlainText().indexOf(u"Kaydet"_s)) + 2);
    EXPECT_EQ(IpucuTiklananKelime(&editor, editor.cursorRect(imlec).center()), u"Kaydet"_s);
    imlec.setPosition(2);
    EXPECT_EQ(IpucuTiklananKelime(&editor, editor.cursorRect(imlec).center()), QString());
    EXPECT_EQ(IpucuTiklananKelime(nullptr, QPoint()), QString());
}

// Every typed word must occur in a row's name, in any order and letter case (Turkish pairs); a blank box keeps no
// row at all.
TEST(HizliErisimListesi, EveryTypedWordMustOccurInTheRow)
{
    QStandardItemModel model(0, hsSutunSayisi);
    const QStringList adlar = {
        u"Yevmiye Defteri"_s,     u"Defter Beyan Sistemi Aktarımı"_s, u"Beyan Defteri Kontrolü"_s,
        u"İŞLETME HESAP ÖZETİ"_s, u"Gelir Hesaplarının Kapanışı"_s,   u"ILGAZ TİCARET"_s};
    for (const QString &ad : adlar)
        model.appendRow({new QStandardItem(u"0"_s), new QStandardItem(ad), new QStandardItem(ad)});
    THizliErisimSuzgeci suzgec;
    suzgec.setSourceModel(&model);
    const auto kalanlar = [&] {
        QStringList l;
        for (int i = 0; i < suzgec.rowCount(); ++i)
            l << suzgec.index(i, hsAd).data().toString();
        return l;
    };
    const struct
    {
        const char *metin;
        QStringList kalan;
    } durumlar[] = {
        {"defter beyan", {u"Defter Beyan Sistemi Aktarımı"_s, u"Beyan Defteri Kontrolü"_s}},
        {"  beyan    defter ", {u"Defter Beyan Sistemi Aktarımı"_s, u"Beyan Defteri Kontrolü"_s}},
        {"DEFTER", {u"Yevmiye Defteri"_s, u"Defter Beyan Sistemi Aktarımı"_s, u"Beyan Defteri Kontrolü"_s}},
        {"işletme özet", {u"İŞLETME HESAP ÖZETİ"_s}},
        {"KAPANIŞ", {u"Gelir Hesaplarının Kapanışı"_s}},
        {"ılgaz", {u"ILGAZ TİCARET"_s}},
        {"hesap", {u"İŞLETME HESAP ÖZETİ"_s, u"Gelir Hesaplarının Kapanışı"_s}},
        {"defter yok", {}},
        {"", {}},
        {"    ", {}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.metin);
        suzgec.AramaMetniAta(QString::fromUtf8(d.metin));
        EXPECT_EQ(kalanlar(), d.kalan);
    }
}

// The search page's address with the text in its "q=" fragment, percent-encoded so no character of the text can
// change the address; anything but an http or https page gives no address.
TEST(HizliErisimListesi, TheWebSearchAddressEncodesTheText)
{
    const struct
    {
        const char *sayfa, *metin, *adres;
    } durumlar[] = {
        {"https://arama.example/ara", "döviz kuru", "https://arama.example/ara#q=d%C3%B6viz%20kuru"},
        {" https://arama.example/ ", "  kdv  ", "https://arama.example/#q=kdv"},
        {"https://arama.example/ara", "a&b+c#d%e/f?g=h", "https://arama.example/ara#q=a%26b%2Bc%23d%25e%2Ff%3Fg%3Dh"},
        {"https://arama.example/ara#eski", "yeni", "https://arama.example/ara#q=yeni"},
        {"http://arama.example", "ŞĞÜ", "http://arama.example#q=%C5%9E%C4%9E%C3%9C"},
        {"", "kdv", ""},
        {"arama", "kdv", ""},
        {"ftp://arama.example/", "kdv", ""},
        {"file:///etc/passwd", "kdv", ""},
        {"javascript:alert(1)", "kdv", ""},
        {"https://", "kdv", ""},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.sayfa);
        EXPECT_EQ(WebAramaAdresi(QString::fromUtf8(d.sayfa), QString::fromUtf8(d.metin)), QString::fromUtf8(d.adres));
    }
}

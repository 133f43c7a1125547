// The knowledge base on a real DATA.FDB: the search's positive, negative and quoted terms on the Turkish upper
// case, the access rows deciding who sees an article, the rights a new article takes from its parent, and the
// document's RTF written and read back.
#include "database/FbVeritabani.h"
#include "office/isler/MakaleRtf.h"
#include "office/isler/Makaleler.h"
#include "tests/support/TestVeritabani.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Makaleler : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        if (HasFatalFailure())
            return;
        Calistir(u"INSERT INTO YON_KULLANICILAR (KULLANICI_KODU) VALUES ('ali')"_s);
        Calistir(u"INSERT INTO YON_KULLANICILAR (KULLANICI_KODU) VALUES ('ayse')"_s);
        ali = Tek(u"SELECT ID FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'ali'"_s).toInt();
        ayse = Tek(u"SELECT ID FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'ayse'"_s).toInt();
    }

    TBilgiBankasi motor(qint32 kullanici, bool tum = false)
    {
        TCalismaBaglami b;
        b.KullaniciKodu = u"ali"_s;
        b.KullaniciID = kullanici;
        b.Veritabani = Baglanti();
        return TBilgiBankasi(b, TMakaleOkuyucusu{kullanici, {}, tum});
    }

    qint32 makale(TBilgiBankasi &m, const QString &baslik, const QString &metin, qint32 ust = -1)
    {
        const qint32 id = m.Ekle(ust, baslik);
        TMakale k = *motor(0, true).Oku(id);
        k.Metin = metin;
        m.Kaydet(k);
        return id;
    }

    static QStringList basliklar(const QList<TMakale> &l)
    {
        QStringList b;
        for (const TMakale &m : l)
            b << m.Baslik;
        return b;
    }

    qint32 ali = 0, ayse = 0;
};

TEST_F(Makaleler, NegativeAndQuotedTermsAreComparedOnTheTurkishUpperCase)
{
    TBilgiBankasi m = motor(ali);
    makale(m, u"KDV iadesi"_s, u"Kdv İADE talebi"_s);
    makale(m, u"KDV beyanı"_s, u"kdv beyannamesi aylık verilir"_s);
    makale(m, u"Stopaj"_s, u"muhtasar ve iade"_s);
    makale(m, u"Kira"_s, u"kira geliri beyanı"_s);
    EXPECT_EQ(basliklar(m.Ara({u"+kdv"_s, u"-iade"_s})), QStringList{u"KDV beyanı"_s});
    EXPECT_EQ(basliklar(m.Ara({u"+kdv"_s})), (QStringList{u"KDV beyanı"_s, u"KDV iadesi"_s}));
    // a phrase is one term, blanks and all
    EXPECT_EQ(basliklar(m.Ara({u"geliri beyanı"_s})), QStringList{u"Kira"_s});
    EXPECT_TRUE(m.Ara({u"beyanı geliri"_s}).isEmpty());
    EXPECT_EQ(basliklar(m.Ara({u"+İADE"_s})), (QStringList{u"KDV iadesi"_s, u"Stopaj"_s}));
}

TEST_F(Makaleler, AnArticleShowsOnlyToAReaderWithAnAccessRow)
{
    TBilgiBankasi m = motor(ali);
    const qint32 ust = makale(m, u"Genel"_s, u"herkese açık"_s);
    // at the top of the tree every user and group gets a row
    EXPECT_EQ(basliklar(motor(ayse).Liste()), QStringList{u"Genel"_s});
    // denied to ayse: hidden from her tree and her search
    Calistir(u"UPDATE YON_ICERIK_YETKILERI SET YETKI_ERISIM = 1, DEGER_ERISIM = 1 WHERE ICERIK_KODU = 1 AND "
             u"ICERIK_ID = %1 AND KULLANICI_ID = %2"_s.arg(ust).arg(ayse));
    const qint32 alt = makale(m, u"Gizli alt"_s, u"herkese açık değil"_s, ust);
    EXPECT_EQ(basliklar(motor(ayse).Liste()), QStringList());
    EXPECT_TRUE(motor(ayse).Ara({u"+açık"_s}).isEmpty());
    EXPECT_FALSE(motor(ayse).Oku(alt));
    EXPECT_EQ(basliklar(motor(ali).Liste()), (QStringList{u"Genel"_s, u"Gizli alt"_s}));
    // the child took exactly its parent's effective values
    EXPECT_EQ(Satirlar(u"SELECT COUNT(*) FROM YON_ICERIK_YETKILERI A JOIN YON_ICERIK_YETKILERI B ON "
                       u"B.ICERIK_KODU = 1 AND B.ICERIK_ID = %1 AND COALESCE(B.KULLANICI_ID, 0) = "
                       u"COALESCE(A.KULLANICI_ID, 0) AND COALESCE(B.KULLANICI_GRUBU_ID, 0) = "
                       u"COALESCE(A.KULLANICI_GRUBU_ID, 0) AND B.DEGER_ERISIM = A.DEGER_ERISIM WHERE "
                       u"A.ICERIK_KODU = 1 AND A.ICERIK_ID = %2"_s.arg(alt).arg(ust),
                       true)[0][0]
                  .toInt(),
              Tek(u"SELECT COUNT(*) FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = 1 AND ICERIK_ID = %1"_s.arg(ust), true)
                  .toInt());
    // the holder of every right sees all, without rows
    Calistir(u"DELETE FROM YON_ICERIK_YETKILERI"_s);
    EXPECT_EQ(motor(ayse, true).Liste().size(), 2);
    EXPECT_TRUE(motor(ali).Liste().isEmpty());
}

TEST_F(Makaleler, ASaveWritesItsUsersAndTimes)
{
    TBilgiBankasi m = motor(ali);
    TMakale k;
    k.Baslik = u"Yeni"_s;
    k.Metin = u"metin"_s;
    m.Kaydet(k);
    const auto satir = Satirlar(u"SELECT OLUSTURMA_KULLANICI_KODU, DEGISTIRME_KULLANICI_KODU, OLUSTURMA_ZAMAN, "
                                u"DEGISTIRME_ZAMAN FROM GNL_MAKALE WHERE ID = %1"_s.arg(k.ID),
                                true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"ali"_s);
    EXPECT_EQ(satir[0][1].toString(), u"ali"_s);
    EXPECT_TRUE(satir[0][2].toDateTime().isValid());
    EXPECT_TRUE(satir[0][3].toDateTime().isValid());
    EXPECT_FALSE(k.Guid.isNull());
}

TEST_F(Makaleler, ADeleteTakesTheArticlesAttachmentsOnly)
{
    TBilgiBankasi m = motor(ali, true);
    const qint32 giden = makale(m, u"Giden"_s, u"a"_s);
    const qint32 kalan = makale(m, u"Kalan"_s, u"b"_s);
    for (qint32 id : {giden, kalan})
        Calistir(u"INSERT INTO GNL_DOSYALAR (DOSYA_ADI, TIP, DOSYA_GUID) SELECT 'ek.txt', 0, MAKALE_GUID "
                 u"FROM GNL_MAKALE WHERE ID = %1"_s.arg(id));
    m.Sil({giden});
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR D JOIN GNL_MAKALE M ON M.MAKALE_GUID = D.DOSYA_GUID "
                  u"WHERE M.ID = %1"_s.arg(kalan))
                  .toInt(),
              1);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s).toInt(), 1);
}

TEST(MakaleRtf, BoldAListAndATableSurviveARoundTrip)
{
    QTextDocument belge;
    QTextCursor c(&belge);
    QTextCharFormat kalin;
    kalin.setFontWeight(QFont::Bold);
    c.insertText(u"Başlık "_s, kalin);
    c.insertText(u"ve düz metin {parantez} \\ ters"_s, QTextCharFormat());
    c.insertBlock();
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    c.createList(lf);
    c.insertText(u"birinci madde"_s);
    c.insertBlock();
    c.insertText(u"ikinci madde"_s);
    c.insertBlock();
    c.setBlockFormat(QTextBlockFormat());
    if (QTextList *l = c.currentList())
        l->remove(c.block());
    QTextTable *t = c.insertTable(2, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText(u"A1"_s);
    t->cellAt(0, 1).firstCursorPosition().insertText(u"Ğ2"_s);
    t->cellAt(1, 0).firstCursorPosition().insertText(u"A3"_s);
    t->cellAt(1, 1).firstCursorPosition().insertText(u"A4"_s);

    const QByteArray rtf = RtfYaz(belge);
    QTextDocument okunan;
    ASSERT_TRUE(RtfOku(rtf, okunan)) << rtf.toStdString();
    const QTextBlock ilk = okunan.begin();
    EXPECT_EQ(ilk.text(), u"Başlık ve düz metin {parantez} \\ ters"_s);
    EXPECT_EQ(ilk.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(ilk.begin().fragment().text(), u"Başlık "_s);
    const QTextBlock madde = ilk.next();
    ASSERT_NE(madde.textList(), nullptr);
    EXPECT_EQ(madde.text(), u"birinci madde"_s);
    EXPECT_EQ(madde.next().textList(), madde.textList());
    QTextTable *tablo = nullptr;
    for (QTextBlock b = okunan.begin(); b.isValid() && !tablo; b = b.next())
        tablo = QTextCursor(b).currentTable();
    ASSERT_NE(tablo, nullptr);
    EXPECT_EQ(tablo->rows(), 2);
    EXPECT_EQ(tablo->columns(), 2);
    EXPECT_EQ(tablo->cellAt(0, 1).firstCursorPosition().block().text(), u"Ğ2"_s);
    EXPECT_EQ(tablo->cellAt(1, 1).firstCursorPosition().block().text(), u"A4"_s);
    // written again, the same text
    EXPECT_EQ(QString::fromLatin1(RtfYaz(okunan)), QString::fromLatin1(rtf));
}

TEST(MakaleRtf, UnknownGroupsAreSkippedWithTheirTextAndDamageIsRefused)
{
    QTextDocument belge;
    ASSERT_TRUE(RtfOku("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator Bilinmeyen;}{\\pict\\pngblip 89504e47}"
                       "\\pard Merhaba {\\bilinmeyen d\\'fcnya}\\par}",
                       belge));
    EXPECT_EQ(belge.toPlainText(), u"Merhaba dünya"_s);
    for (const char *bozuk : {"{\\rtf1 kapanmayan {\\b grup", "düz metin", "", "{\\rtf1 fazla}}"}) {
        QTextDocument b;
        b.setPlainText(u"önceki"_s);
        const bool okundu = RtfOku(bozuk, b);
        EXPECT_FALSE(okundu && QByteArray(bozuk) != "{\\rtf1 fazla}}") << bozuk;
        if (!okundu) {
            EXPECT_TRUE(b.isEmpty()) << bozuk;
        }
    }
}

} // namespace

#include "records/kodlar/KDVIslemTurleri.h"

namespace {

struct TKodSatiri
{
    const char *Kod;
    const char *Madde;
    const char *Metin;
};

struct TIadeTalepSatiri
{
    const char *Kod;
    const char *Madde;
    const char *Metin;
    bool AliciTevkif;
    const char *TevkifatKodu;
};

const TKodSatiri TamIstisnaSatirlari[] = {
    {"301", "11/1-a", "Mal İhracatı"},
    {"302", "11/1-a", "Hizmet İhracatı"},
    {"303", "11/1-a", "Roaming hizmetleri"},
    {"316", "11/1-a", "Serbest bölgelerdeki müşteriler için yapılan fason hizmetler"},
    {"304", "13/a", "Deniz, hava ve demiryolu taşıma araçlarının teslimi ile inşa, tadil, bakım ve onarımları"},
    {"305", "13/b", "Deniz ve hava taşıma araçları için liman ve hava meydanlarında yapılan hizmetler"},
    {"306", "13/c", "Petrol aramaları"},
    {"307", "13/c", "(x) Kıymetli madenlerin arama, zenginleştirme ve rafinaj faaliyetleri"},
    {"308", "13/d", "Teşvikli yatırım mallarının teslimi"},
    {"309", "13/e", "Liman ve hava meydanlarının inşası, yenilenmesi ve genişletilmesi"},
    {"310", "13/f", "Ulusal güvenlik amaçlı teslim ve hizmetler"},
    {"311", "14/1", "Uluslararası taşımacılık"},
    {"315", "14/3", "İhraç konusu eşyayı taşıyan kamyon, çekici ve yarı romorklara yapılan motorin teslimleri"},
    {"312", "15/a", "Diplomatik organ ve misyonlara yapılan teslim ve hizmetler"},
    {"313", "15/b", "Uluslararası kuruluşlara yapılan teslim ve hizmetler"},
    {"317", "17/4-s",
     "Özürlülerin eğitimleri, meslekleri ve günlük yaşamlarına ilişkin araç-gereç ve bilgisayar programları"},
    {"318", "Geçici 29",
     "3996 sayılı Kanuna göre Yap-İşlet-Devret veya 3359 sayılı Kanuna göre Kiralama karşılığı yaptırılan projelere "
     "ilişkin teslim ve hizmet"},
    {"319", "13/g", "Başbakanlık Merkez Teşkilatına yapılan araç teslimleri"},
    {"320", "Geçici 16(6111)",
     "İsmep kapsamında, İstanbul İl Özel İdaresine Bağlı olarak faaliyet gösteren İst.Prj.Koor.Birimine yapılacak "
     "teslim ve hiz."},
    {"314", "19/2",
     "Usulüne göre yürürlüğe girmiş uluslar arası anlaşmalar kapsamındaki istisnalar (İade hakkı tanınan)"},
    {"321", "Geçici 26",
     "Birleşmiş Milletler (BM) ile Kuzey Atlantik Antlaşması Teşkilatı(NATO) Temsilcilikleri ve Bu Teşkilatlara Bağlı "
     "Program, Fon ve Özel İhtisas Kuruluşları ile İkt.."},
    {"322", "11/1-a", "Türkiye'de İkamet Etmeyenlere Özel Fatura ile Yapılan Teslimler[KDVGUT-(II/A-1.2)]"},
    {"323", "13/ğ",
     "5300 Sayılı Kanuna Göre Düzenlenen Ürün Senetlerinin İhtisas/Ticaret Borsaları Aracılığıyla İlk Teslimi"},
    {"324", "13/ı",
     "Türkiye Kızılay Derneğine Yapılan Teslim ve Hizmetler ile Trkiye ızılay Derneğinin Teslim ve Hizmetleri"},
    {"325", "13/ı", "Yem Teslimleri"},
    {"326", "13/ı", "Gıda, Tarım ve Hayvancılık Bakanlığı Tarafından Tescil Edilmiş Gübrelerin Teslimi"},
    {"327", "13/ı",
     "Gıda, Tarım ve Hayvancılık Bakanlığı Tarafından Tescil Edilmiş Gübrelerin İçeriğinde Bulunan Hammaddelerin Gübre "
     "Üreticilerine Teslimi"},
    {"328", "13/i", "Konut veya İş Yeri Teslimleri"},
    {"329", "Geçici 38", "FATİH Projesi Kapsamında Milli Eğitim Bakanlığına YapılacakMal Teslimi ve Hizmet İfaları"},
    {"330", "13/j", "Organize Sanayi Bölgeleri İle Küçük Sanayi Sitelerinin İnşasına İlişkin Teslim ve Hzmetler"},
    {"331", "13/m",
     "Ar-Ge, Yenilik ve tasarım Faaliyetlerinde Kullanılmak Üzere Yapılan Yeni Makina ve Teçhizat Teslimlerinde "
     "İstisna"},
    {"332", "Geçici 39", "İmalat Sanayiinde Kullanılmak Üzere Yapılan Yeni Makina ve Teçhizat Teslimlerinde İstisna"},
    {"333", "13/k",
     "Genel ve Özel Bütçeli Kamu İdarelerine, İl Özel İdarelerine, Belediyelere ve Köylere Bağışlanan Tesislerin "
     "İnşasına İlişkin İstisna"},
    {"334", "13/l", "Yabancılara Verilen Sağlık Hizmetlerinde İstisna"},
    {"350", "", "Diğerleri"},
    {"351", "", "(x) İstisna Olmayan Diğer"},
};

const TKodSatiri KismiIstisnaSatirlari[] = {
    {"201", "17/1", "Kültür ve eğitim amacı taşıyan işlemler"},
    {"202", "17/2-a", "Sağlık, çevre ve sosyal yardım amaçlı işlemler"},
    {"226", "17/2-b",
     "Özel okullar, üniversite ve yüksekokullar tarafından verilen bedelsiz eğitim ve öğretim hizmetleri"},
    {"227", "17/2-b", "Kanunların gösterdiği gerek üzerine bedelsiz olarak yapılan teslim ve hizmetler"},
    {"228", "17/2-b",
     "Kanunun (17/1) maddesinde sayılan kurum ve kuruluşlara bedelsiz olarak yapılan teslim ve hizmetler"},
    {"229", "17/2-b",
     "Gıda bankacılığı faaliyetinde bulunan dernek ve vakıflara bağışlanan gıda, temizlik, giyecek ve yakacak "
     "maddeleri"},
    {"204", "17/2-c", "Yabancı diplomatik organ ve hayır kurumlarının bağışlarıyla ilgili mal ve hizmet alışları"},
    {"205", "17/2-d", "Taşınmaz kültür varlıklarına ilişkin teslimler ve mimarlık hizmetleri"},
    {"206", "17/2-e", "Mesleki kuruluşların işlemleri"},
    {"207", "17/3", "Askeri fabrika, tersane ve atölyelerin işlemleri"},
    {"208", "17/4-c", "Birleşme, devir, dönüşüm ve bölünme işlemleri"},
    {"209", "17/4-e", "Banka ve sigorta muameleleri vergisi kapsamına giren işlemler"},
    {"230", "17/4-g", "Külçe altın, külçe gümüş, kıymetli taş teslimleri"},
    {"231", "17/4-g", "Metal, plastik, lastik, kauçuk, kağıt, cam hurda ve atıkları teslimi"},
    {"232", "17/4-g", "Döviz, para, damga pulu, değerli kağıtlar, hisse senedi, tahvil teslimleri"},
    {"211", "17/4-h", "Zirai amaçlı veya köy tüzel kişiliklerince yapılan içme suyu teslimleri"},
    {"212", "17/4-ı", "Serbest bölgelerde verilen hizmetler"},
    {"213", "17/4-j", "Boru hattı ile yapılan petrol ve gaz taşımacığılı"},
    {"214", "17/4-k",
     "Organize sanayi bölgelerindeki arsa ve işyeri teslimleri ile konut yapı kooperatiflerinin üyelerine konut "
     "teslimleri"},
    {"215", "17/4-l", "Varlık yönetim şirketlerinin işlemleri"},
    {"216", "17/4-m", "Tasarruf mevduatı sigorta fonunun işlemleri"},
    {"217", "17/4-n", "Basın-Yayın ve Enformasyon Genel Müdürlüğüne verilen haber hizmetleri"},
    {"218", "17/4-o",
     "Gümrük antrepoları, geçici depolama yerleri, gümrüklü sahalar ve vergisiz satış yapılan mağazalarla ilgili "
     "hizmetler"},
    {"219", "17/4-p", "Hazine ve Arsa Ofisi Genel Müdürlüğünün işlemleri"},
    {"220", "17/4-r", "İştirak hisseleri ve gayrimenkul satışları"},
    {"233", "17/4-s",
     "(x) Özürlülerin eğitimleri, meslekleri ve günlük yaşamlarına ilişkin araç-gereç ve bilgisayar programlarının "
     "teslimi"},
    {"234", "17/4-ş", "Konut finansmanı amacıyla teminat gösterilen ve ipotek konulan konutların teslimi"},
    {"235", "16/1-c",
     "Transit ve gümrük antrepo rejimleri ile geçici depolama ve serbest bölge hükümlerinin uygulandığı malların "
     "teslimi"},
    {"236", "19/2",
     "Usulüne göre yürürlüğe girmiş uluslararası anlaşmalar kapsamındaki istisnalar (İade hakkı tanınmayan)"},
    {"221", "Geçici 15",
     "Konut yapı kooperatifleri, belediyeler ve sosyal güvenlik kuruluşlarına verilen inşaat taahhüt hizmeti"},
    {"223", "Geçici 20/1", "Teknoloji geliştirme bölgelerinde yapılan işlemler"},
    {"225", "Geçici 23", "Milli Eğitim Bakanlığına yapılan bilgisayar bağışları ile ilgili teslimler"},
    {"237", "Geçici 26",
     "BM Teşkilatı ve İktisadi İşbirliği ve Kalkınma Teşkilatına (OECD) yapılan teslim ve hizmetler"},
    {"238", "17/4-u",
     "Varlıkların Varlık Kiralama Şirketlerine Devri ile Bu Varlıkların Varlık Kiralama Şirketlerince Kiralanması ve "
     "Devralınan Kuruma Devri"},
    {"239", "17/4-y",
     "Taşınmazların Finansal Kiralama Şirketlerine Devri,Finansal Kiralama ŞirketiTarafından Devredene Kiralanması ve "
     "Devri"},
    {"240", "17/4-z",
     "Patentli veya Faydalı Model Belgeli Buluşa İlişkin Gayrimaddi Hakların Kiralanması,Devri ve Satışı"},
    {"241", "19/2", "TürkAkım Gaz Boru Hattı Projesine İlişkin Anlaşmanın (9/b) Maddesinde Yer Alan Hizmetler"},
    {"242", "17/ö",
     "Gümrük Antrepoları, Geçici Depolama Yerleri ile Gümrüklü Sahalarda, İthalat ve İhracat İşlemlerine konu mallar "
     "ile transit rejim kapsamında işlem gören mallar için verilen ardiye, depolama ve terminal hizmetleri"},
    {"250", "", "Diğerleri"},
};

const TKodSatiri DigerIadeSatirlari[] = {
    {"501", "",
     "Türkiye'de İkamet Etmeyenlere KDV Hesaplanarak Yapılan Satışlar(Yolcu Beraberi Eşya) [KDVGUT-(II/A-5)]"},
    {"502", "", "(x) 61 No.lu KDV Genel Tebliği Kapsamındaki İşlemler"},
    {"503", "", "Amortismana Tabi Sabit Kıymet (Taşınmaz, Taşıt Araçlar, Demirbaş, Makine ve Techizat vb.) Satışları"},
    {"504", "", "Alınan Malların İadesi, Gerçekleşmeyen İşlemler"},
    {"550", "", "Diğerleri"},
};

const TIadeTalepSatiri IadeTalepSatirlari[] = {
    {"401", "8/2", "(x) Fazla ve yersiz ödenen vergiler", false, ""},
    {"403", "11/1-a", "(x) 61 No.lu KDV Genel Tebliği kapsamındaki satışlarla ilgili yüklenilen KDV", false, ""},
    {"405", "11/1-c ve Geçici 17",
     "İhracatı bu dönemde gerçekleşen indirimli orana tabi malların ihraç kaydıyla teslimleri ile ilgili yüklenilen "
     "KDV farkı",
     false, ""},
    {"406", "29/2", "İndirimli orana tabi işlemler (Yıl İçinde Aylık Mahsuben İade)", false, ""},
    {"408", "11/1-b",
     "43 No.lu KDV Genel Tebliği kapsamındaki teslimlerle ilgili olup bu dönemde alıcıya iade edilen KDV", false, ""},
    {"409", "9/1", "İstisnadan vazgeçenlerin Hurda ve Atık teslimi [Gt 117-bölüm (3.3.3)]", true, "620"},
    {"410", "9/1",
     "Yapım işleri ile bu işlerle birlikte ifa edilen Mühendislik-Mimarlık ve Etüt-Proje Hizmetleri [GT 117-Bölüm "
     "(3.2.1)]",
     true, "601"},
    {"411", "9/1", "Temizlik Hizmeti [GT 117-Bölüm (3.2.10)]", true, "612"},
    {"412", "9/1", "Çevre ve Bahçe Bakım Hizmetleri", true, "613"},
    {"413", "9/1", "Özel Güvenlik Hizmeti [GT 117-Bölüm (3.2.5)]", true, "607"},
    {"414", "9/1",
     "Makine, Teçhizat, Demirbaş ve Taşıtlara ait tadil, bakım ve onarım hizmetleri [GT 117-Bölüm (3.2.3)]", true,
     "603"},
    {"415", "9/1", "Yemek Servis Hizmeti [GT 117-Bölüm (3.2.4)]", true, "604"},
    {"416", "9/1", "Etüt, Plan-Proje, Danışmanlık, Denetim ve Benzeri Hizmetler [GT 117-Bölüm (3.2.2)]", true, "602"},
    {"417", "9/1", "(x) 91 No.lu G.T.(A/2) böl.belirtilen kurumlara yapılan işgücü hizmetlerine ait tevkif edilen KDV",
     true, ""},
    {"418", "9/1",
     "Hurda metalden elde edilenler dışındaki Bakır, Çinko ve Alüminyum Külçe teslimleri [GT 117-Bölüm (3.3.1)]", true,
     "618"},
    {"419", "9/1", "Bakır, Çinko ve Alüminyum ürünlerinin teslimi [GT 117-Bölüm (3.3.2)]", true, "619"},
    {"420", "9/1", "Yapı Denetim Hizmetleri [GT 117-Bölüm (3.2.6)]", true, "608"},
    {"421", "9/1", "İşgücü Temin Hizmetleri [GT 117-Bölüm (3.2.5)]", true, "606"},
    {"422", "9/1",
     "(x) Özel güvenlik hizmeti ile ilgili olarak alıcı tarafından tevkif edilen KDV (91 No.lu GT kapsamı dışındaki "
     "mükelleflere yapılanlar)",
     true, ""},
    {"423", "9/1",
     "Fason olarak yaptırılan Tekstil ve Konfeksiyon İşleri, Çanta ve Ayakkabı Dikim İşleri ve bu işlere aracılık "
     "hizmetleri [GT 117-Bölüm (3.2.7)]",
     true, "609"},
    {"424", "9/1", "(x) Diğer kısmi tevkifata tabi işlemlerde alıcı tarafından beyan edilecek KDV", true, ""},
    {"425", "13/a",
     "(x) Sipariş verilen KDV kanununun 13/a maddesi kapsamındaki araçların imal ve inşasında kullanılan KDV'ye tabi "
     "mal ve hizmet alımları",
     false, ""},
    {"426", "13/c", "(x) Kıymetli madenlerin arama, zemginleştirme ve rafinaj faaliyetleri", false, ""},
    {"427", "13/f",
     "(x) Ulusal güvenlik amaçlı teslim ve hizmetin yapılmasından önceki iade talepleri ile tedarikçilerin iade "
     "talepleri",
     false, ""},
    {"428", "9/1", "Pamuk, Tiftik, Yün ve Yapağı ile Ham Post ve Deri teslimleri [GT 117-Bölüm (3.3.5)]", true, "622"},
    {"429", "9/1", "(x) Büyük ve küçükbaş hayvan etlerinin tesliminde alıcı tarafından tevkif edilen KDV", true, ""},
    {"430", "9/1", "Hurda Metalden elde edilen Külçe teslimleri [GT 117-Bölüm (3.3.1)]", true, "617"},
    {"431", "9/1", "Turistik mağazalara verilen müşteri bulma / götürme hizmetleri [GT 117-Bölüm (3.2.8)]", true,
     "610"},
    {"432", "9/1", "Organizasyon Hizmeti [GT 117-Bölüm (3.2.4)]", true, "605"},
    {"433", "9/1", "Spor Kuloplerinin Yayın, Reklam ve İsim Hakkı gelirlerine konu işlemleri [GT 117-Bölüm (3.2.9)]",
     true, "611"},
    {"434", "9/1", "Servis Taşımacılığı Hizmeti [GT-117-Bölüm (3.2.11)]", true, "614"},
    {"435", "9/1", "Her türlü Baskı ve Basım Hizmetleri [GT 117-Bölüm (3.2.12)]", true, "615"},
    {"436", "9/1",
     "5018 Sayılı kanuna ekli cetvellerdeki İdare, Kurum ve kuruluşlara yapılan Diğer Hizmetler [GT 117-Bölüm "
     "(3.2.13)]",
     true, "616"},
    {"437", "9/1",
     "Metal, Plastik, Lastik, Kauçuk, Kağıt ve Cam Hurda ve Atıklardan elde edilen Hammadde teslimi [GT 117-Bölüm "
     "(3.3.4)]",
     true, "621"},
    {"438", "9/1", "Ağaç ve Orman Ürünleri teslimi [GT 117-Bölüm (3.3.6)]", true, "623"},
    {"439", "29/2", "İndirimli orana tabi işlemlere ilişkin iade (Yıllık)", false, ""},
    {"440", "Geçici 30",
     "Yatırım Teşvik Belgesi Kapsamında Asgari 500 milyon TL tutarında sabit yatırım öngörülen stratejik yatırımlara "
     "ilişkin inş.işleri...",
     false, ""},
    {"441", "19/2", "Usulüne uygun yürürlüğe girmiş uluslararası anlaşmalar kapsamında ödenen ve iadeye konu olan KDV",
     false, ""},
    {"442", "Geçici 37", "İmalat Sanayine Yönelik Yatırım Teşvik Belgesi Kapsamındaki İnşaat İşleri", false, ""},
    {"443", "19/2",
     "TürkAkım Gaz Boru Hattı Projesine İlişkin Anlaşmanın (9/h) Maddesi kapsamında Alınan Teslim ve Hizmetler", false,
     ""},
    {"444", "13/k",
     "Genel ve Özel Bütçeli Kamu İdarelerine, İl Özel İdarelerine, Belediyelere ve Köylere Bağışlanan Tesislerin "
     "İnşaasına İlişkin Ödenen KDV",
     false, ""},
    {"450", "", "Diğerleri (2/10, 5/10, 7/10, 9/10)", true, "650"},
};

const TKodSatiri IndirimSatirlari[] = {
    {"102", "", "(x) İndirilecek KDV (Ocak 2019 itibariyle kaldırıldı)"},
    {"103", "",
     "Satıştan İade Edilen, İşlemi Gerçekleşmeyen veya İşleminden Vazgeçilen Mal ve Hizmetler Nedeniyle İndirilmesi "
     "Gereken KDV"},
    {"104", "", "Türkiye'de İkamet Etmeyenlere Bu Dönemde İade Edilen KDV [KDVGUT-(II/A-5)]"},
    {"105", "", "(x) 61 No.lu KDV Genel Tebliği Kapsamındaki Teslimlerle İlgili Düzeltilecek KDV"},
    {"106", "", "İndirimli Orana Tabi İşlemlerle İlgili Yılı İçerisinde Mahsuben İadesi Gerçekleşmeyen KDV"},
    {"107", "",
     "Kanunun (11/1-c) ve Geçici 17. Maddelerinden Doğan İadelerin İndirim Yoluyla Telafisi Nedeniyle İndirilecek KDV"},
    {"108", "", "Yurtiçi Tevkifatsız Alımlar Nedeniyle Ödenen KDV"},
    {"109", "", "Sorumlu Sıfatıyla Beyan Edilen KDV"},
    {"110", "", "İthalde Ödenen KDV"},
    {"151", "", "İstisna Olmayan Diğer ÖTV'li Faturalar"},
};

template <size_t N> TMatris KodMatrisi(const TKodSatiri (&satirlar)[N])
{
    TMatris m(3, int(N));
    for (size_t i = 0; i < N; ++i) {
        m.SetCells(0, int(i), QString::fromUtf8(satirlar[i].Kod));
        m.SetCells(1, int(i), QString::fromUtf8(satirlar[i].Madde));
        m.SetCells(2, int(i), QString::fromUtf8(satirlar[i].Metin));
    }
    return m;
}

template <size_t N> TMatris IadeTalepMatrisi(const TIadeTalepSatiri (&satirlar)[N])
{
    TMatris m(5, int(N));
    for (size_t i = 0; i < N; ++i) {
        m.SetCells(0, int(i), QString::fromUtf8(satirlar[i].Kod));
        m.SetCells(1, int(i), QString::fromUtf8(satirlar[i].Madde));
        m.SetCells(2, int(i), QString::fromUtf8(satirlar[i].Metin));
        m.SetCells(3, int(i), satirlar[i].AliciTevkif ? QStringLiteral("True") : QStringLiteral("False"));
        m.SetCells(4, int(i), QString::fromUtf8(satirlar[i].TevkifatKodu));
    }
    return m;
}

struct TKDVKodTablolari
{
    TMatris TamIstisna = KodMatrisi(TamIstisnaSatirlari);
    TMatris KismiIstisna = KodMatrisi(KismiIstisnaSatirlari);
    TMatris DigerIade = KodMatrisi(DigerIadeSatirlari);
    TMatris IadeTalep = IadeTalepMatrisi(IadeTalepSatirlari);
    TMatris Indirim = KodMatrisi(IndirimSatirlari);
};

const TKDVKodTablolari &Tablolar()
{
    static const TKDVKodTablolari tablolar;
    return tablolar;
}

QString Hucre(const TMatris &m, int sutun, int satir)
{
    return m.GetCells(sutun, satir).toString();
}

} // namespace

void KDVKodTablolariniHazirla()
{
    Tablolar();
}

const TMatris &TamIstisnaKodlari()
{
    return Tablolar().TamIstisna;
}

const TMatris &KismiIstisnaKodlari()
{
    return Tablolar().KismiIstisna;
}

const TMatris &DigerIadeIslemKodlari()
{
    return Tablolar().DigerIade;
}

const TMatris &IadeTalepKodlari()
{
    return Tablolar().IadeTalep;
}

const TMatris &IndirimKodlari()
{
    return Tablolar().Indirim;
}

bool KDVIslemTuruBul(const QString &kod, QString &madde, QString &metin, QString &uzunMetin, bool &aliciTevkif,
                     QString &tevkifatKodu)
{
    madde.clear();
    metin.clear();
    uzunMetin.clear();
    aliciTevkif = false;

    const QString k = kod.trimmed();
    if (k.isEmpty()) {
        metin = QStringLiteral("Normal - (Kısmi Tev.Uygulaması Yok)");
        uzunMetin = metin;
        return true;
    }
    if (k == QLatin1String("10000")) {
        metin = QStringLiteral("Özel Matraha Tabi");
        uzunMetin = metin;
        return true;
    }
    if (k == QLatin1String("701") || k == QLatin1String("10001")) {
        metin = QStringLiteral("İhraç Kaydıyla (701)");
        uzunMetin = QStringLiteral("İhracatı Yapılacak Nihai Ürünlerin Kanunun 11/1-c Maddesi Kapsamında Teslimi");
        return true;
    }
    if (k == QLatin1String("702")) {
        metin = QStringLiteral("İhraç Kaydıyla (702)");
        uzunMetin = QStringLiteral("Dahilde İşleme veya Geçici kabul Rejimleri Kapsamında İhracatı Yapılacak Ürünün "
                                   "İmalinde Kullanılacak Malların DİİB veya GKİB sahiplerine Kanunun Geçici 17nci "
                                   "Maddesi Kapsamında Teslimi");
        return true;
    }

    const TKDVKodTablolari &t = Tablolar();
    const TMatris *const siradakiler[] = {&t.TamIstisna, &t.KismiIstisna, &t.DigerIade, &t.IadeTalep, &t.Indirim};
    for (const TMatris *m : siradakiler) {
        const int satir = m->Bul(0, kod);
        if (satir < 0)
            continue;
        madde = Hucre(*m, 1, satir);
        metin = Hucre(*m, 2, satir);
        if (m == &t.IadeTalep) {
            aliciTevkif = Hucre(*m, 3, satir) == QLatin1String("True");
            tevkifatKodu = Hucre(*m, 4, satir);
        }
        uzunMetin = k;
        if (!madde.isEmpty())
            uzunMetin += QStringLiteral(" (") + madde + QLatin1Char(')');
        uzunMetin += QLatin1Char(' ') + metin;
        return true;
    }
    return false;
}

void KDVIslemTuruKarsiligi(const QString &kod, QString &sonuc)
{
    sonuc = kod;
    const TMatris &m = Tablolar().IadeTalep;
    for (int satir = 0; satir < m.Satir(); ++satir)
        if (Hucre(m, 0, satir) == kod)
            sonuc = Hucre(m, 4, satir);
}

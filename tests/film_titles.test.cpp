// The film titles: all 349 in slot order, as the game shows them, against a copy of
// their own typed here; and the pictures' table in content/ (films.tsv, which the
// picture generator reads) pairs every slot with the same title as the game.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/FilmTitles.h"
#include "harness/GameScreenTest.h"

namespace {

// Spelling and case exactly as the game shows them.
const std::array<std::string, 349> kTitles = {
    "Acı Tatlı Ekşi", "Ağır Roman", "Alacakaranlık", "Aladdin", "Arabesk",
    "Ada", "Affedilmeyen", "Akıl Defteri", "Akıl Oyunları", "Ali Baba Ve Yedi Cüceler",
    "Arog", "Artist", "Ask", "Aşk Geliyorum Demez", "Aşk Kırmızı",
    "Aşk Tesadüfleri Sever", "Ask Zamanı", "Av Mevsimi", "Babam Ve Oğlum", "Baba Parası",
    "Bana Bir Soygun Yaz", "Bana Masal Anlatma", "Banyo", "Barda", "Baska Dilde Aşk",
    "Behzat Ç", "Benim Adım Feridun", "Benim Dünyam", "Berlin Kaplanı", "Bi Küçük Eylül Meselesi",
    "Bisiklet Hırsızları", "Bizans Oyunları", "Bizim Büyük Çaresizliğimiz", "Bu Son OLsun", "Çakallarla Dans",
    "Çalgı Çengu", "Çarşı Pazar", "Celal Tan ve Ailesinin Aşırı Acıklı Hikayesi", "Çiçek Abbas", "Çılgın Dershane",
    "Cinayet Var", "Çöpçüler Kralı", "Dağ", "Dedemin Fişi", "Deli Aşk",
    "Deliha", "Demir Dev", "Destere", "Devrim Arabaları", "Dönerse Senindir",
    "Düğün Dernek", "Dün Gece Bir Rüya Gördüm", "Duvara Karşı", "Ekşi Elmalar", "Entel Köy Efe Köye Karşı",
    "Eşkiya", "Eyvah Eyvah", "Fetin Bin Dört Yüz Elli Üç", "Frankestayn", "GDO Karakedi",
    "Geniş Aile", "Girdap", "Gölge Oyunu", "Gol Kralı", "Gora",
    "Gülen Gözler", "Güneşin Oğlu", "Guruldayan Kalpler", "Güzel ve Çirkin", "Hababam Sınıfı",
    "Hacıvat ve Karangöz Neden Öldürüldü", "Hadi İnşallah", "Haybeden Gerçek Üstü Aşk", "Herşey Çok Güzel Olacak", "Hırsız Var",
    "Hokkabaz", "İçimdeki Ses", "İçimdeki Yangın", "İfttarlık Gazoz", "İncir Reçeli",
    "İnek Şaban", "İnşaat", "Issız Adam", "İtirazım Var", "Jurassic Park",
    "Kabadayı", "Kadın Kokusu", "Kafalar Karışık", "Kahpe Bizans", "Kanalizasyon",
    "Kapıcılar Kralı", "Karabela", "Karışık Kaset", "Karışık Pizza", "Kaybedenler Klubü",
    "Kayıp Balık Nemo", "Kelebeğin Rüyası", "Kirli İşler", "Kirpi", "Kısık Ateşte On Beş Dakika",
    "Kolay Para", "Kolanya Cumhuriyeti", "Kolpaçino", "Köpek Balıkları", "Kötü Kedi Şerafettin",
    "Küçük Esnaf", "Kurtlarla Dans", "Kurtlar Vadisi", "Kutsal Damacana", "Limonata",
    "Mandira Filozofu", "Maskeli Beşler", "Masumiyet", "Mavi Boncuk", "Maymunlar Cehennemi",
    "Milyoner", "Mucize", "Müslüm", "Mutlu Aile Defteri", "Mutluluk",
    "Mutluluk Zamanı", "Nefes", "Neredesin Firuze", "Neşeli Hayat", "O Çoçukları",
    "Okul", "Olanlar Oldu", "Öldür Beni", "Ölü Ozanlar Derneği", "Olur Olur",
    "Organize İşler", "Örümcek Adam", "Osmanlı Cumhuriyeti", "Pardon", "Patron Mutlu Son İstiyor",
    "Pek Yakında", "Peri Tozu", "Polis", "Prenses Gelin", "Propaganda",
    "Ratatuy", "Recek İvedik", "Şaban Oğlu Şaban", "Sağ Salim", "Sakar Şakir",
    "Salak Milyoner", "Şans Kapıyı Kırınca", "Sarmaşık", "Sen Aydınlatırsın Geceyi", "Sen Benim Herşeyimsin",
    "Sen Kimsin", "Sev Beni", "Şeytan", "Şeytanın Pabucu", "Sınav",
    "Siyah Kuğu", "Sizi Seviyorum", "Son Ders", "Sonsuz", "Altına Hücum",
    "Star Trek", "Süt Kardeşler", "Süpür", "Tabutta Rövaşata", "Tamammıyız",
    "Tatar Ramazan", "Titanik", "Tokatçı", "Tosun Paşa", "Turist Ömer Uzay Yolunda",
    "Üç Kağıt", "Uçurtmayı Vurmasınlar", "Üç Yüz Sıpartalı", "Uzak", "Vay Arkadaş",
    "Veda", "Vezir Parmağı", "Vizontele", "Yahşi Batu", "Yasak Bölge",
    "Yedi Kocalı Hürmüz", "Yok Artık", "Yol", "Yürek Yarası", "Yusuf Yusuf",
    "Zaman Makinesi", "Zombi", "Züğürt Ağa", "Altıncı His", "Altın Hazineleri",
    "Amelie", "Amerikan Güzeli", "Arka Pencere", "Aslan Kral", "Modern Zamanlar",
    "Ateş Böceklerinin Mezarı", "Ateşten Kalbe Akıldan Dumana", "Avcı", "Ay", "Baba",
    "Baba 2", "Başlangıç", "Batıda Kan Var", "Batman Başlıyor", "Bazıları Sıcak Sever",
    "Beklenmeyen Şahit", "Belalılar", "Bir Ayrılık", "Birkaç Dolar İçin", "Bir Rüya İçin Ağıt",
    "Bir Şehir Katilini Arıyor", "Bir Zamanlar Amerika", "Bitmeyen Balayı", "Büyük Balık", "Büyük Dövüş",
    "Büyük Firar", "Büyük Hesaplaşma", "Çağrı", "Can Dostum", "Casablanca",
    "Casino", "Cennet Sineması", "Cesur Yürek", "Çifte Tazminat", "Cinayet Günlüğü",
    "Cinderallaman", "Cinnet", "Çöküş", "Deathnote", "Dehşet Yolcuları",
    "Dokunulmazlar", "Dövüş Klübü", "Ejderhanı Nasıl Eğitirsin", "Erryan'i Kurtarmak", "Eseratin Bedeli",
    "File Adam", "Galaksinin Koruyucuları", "Garip Doktor", "Gecmişin Gölgesinde", "Geleceğe Dönüş",
    "General", "Gizli Teşkilat", "Gladyatör", "Göktekikale", "Gözlerindeki Sır",
    "Guguk Kuşu", "Günah Şehri", "Hachi", "Harry Potter", "Hayat Güzeldir",
    "Her Çocuk Özeldir", "Hırçın Sevgilim", "Hobbit", "İhtiyar Delikanlı", "İhtiyara Yer Yok",
    "İki Gönül Bir Olunca", "İndiana Jones", "İyi Kötü ve Çirkin", "Kanlı Elmas", "Kapışma",
    "Kara Şovalye", "Kara Şovalye Yükseliyor", "Karayip Korsanları", "Kayıp Kız", "Kelebek",
    "Kill Bill", "Kiralık Katil", "Kıyamet", "Kızgın Boğa", "Köstebek",
    "Kutsal Hazine Avcıları", "Kuzuların Sessizliği", "Los Angeles Sırları", "Mad Max", "Makas Eller",
    "Matrix", "Metropolis", "Mr Smith Washingtona Gidiyor", "Müfreze", "Mukaddes Vazife",
    "Olağan Şüpheliler", "Ölüm Korkusu", "Ölüm Takibi", "Oniki Öfkeli Adam", "Oniki Yıllık Esaret",
    "Onur Savaşı", "Onu Sarıya Boya", "Otomatik Portakal", "Oyuncak Hikayesi", "Özel Tim",
    "Pan'ın Labirenti", "Para Avcısı", "Param Parça Aşklar Köpekler", "Parmaklıklar Ardında", "Piyanist",
    "Prestij", "Rezervuar Köpekleri", "Rıhtımlar Üstünde", "Rocky", "Ruhların Kaçışı",
    "Rüzgarlı Vadi", "Şahane Hayat", "Sapık", "Şarlo Dikdatör", "Schindlerin Listesi",
    "Şehir Işıkları", "Sevginin Gücü", "Şeytan Ruhlu İnsanlar", "Sherlock Jr", "Sicilyalı",
    "Sıkı Dostlar", "Sıkıysa Yakala", "Sil Baştan", "Sonsuz Ölüm", "Soysuzlar Çetesi",
    "Sunset Bulvarı", "Taksi Şöförü", "Tanrı Kent", "Terminatör", "Truman Şhow",
    "Üç Ahmak", "Üçüncü Adam Kim", "Ucuz Roman", "Uğursuz Kuş", "Uzay Yolu Macerası",
    "V For Vandetta", "Wall-E", "Whiplash", "X-Men", "Yağmur Adam",
    "Yağmur Altında", "Yaratığın Dönüşü", "Yaratık", "Yedi", "Yedinci Mühür",
    "Yedi Samuray", "Yenilmezler", "Yeşil Yol", "Yıldızlar Arası", "İp-Man",
    "Yukarı Bak", "Yumurcak", "Yurttaş Kane", "Yüzüklerin Efendisi", "Zafere Hücum",
    "Zafer Yolları", "Zincirsiz", "Zindan Adası", "Zor Ölüm",
};

using FilmTitles = harness::GameScreenTest;

TEST_F(FilmTitles, AreTheGamesOwnInSlotOrder) {
  const std::vector<std::string>& shown = app_.Game().filmname;
  ASSERT_EQ(shown.size(), kTitles.size());
  for (std::size_t slot = 0; slot < kTitles.size(); ++slot) {
    EXPECT_EQ(shown[slot], kTitles[slot]) << "slot " << slot;
  }
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream row(line);
  for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
  return cells;
}

TEST(PicturesTable, PairsEverySlotWithTheGamesTitle) {
  std::ifstream table(FILMS_TABLE);
  ASSERT_TRUE(table) << "cannot read " << FILMS_TABLE;
  std::string line;
  ASSERT_TRUE(std::getline(table, line));
  const std::vector<std::string> header = Cells(line);
  ASSERT_GE(header.size(), 2u);
  ASSERT_EQ(header[0], "slot");
  ASSERT_EQ(header[1], "title");
  std::size_t rows = 0;
  while (std::getline(table, line)) {
    const std::vector<std::string> cells = Cells(line);
    ASSERT_GE(cells.size(), 2u) << "row " << rows;
    ASSERT_LT(rows, game::kFilmTitles.size()) << "more rows than films";
    EXPECT_EQ(cells[0], std::to_string(rows)) << "rows in slot order";
    EXPECT_EQ(cells[1], game::kFilmTitles[rows]) << "slot " << rows;
    ++rows;
  }
  EXPECT_EQ(rows, game::kFilmTitles.size());
}

}  // namespace

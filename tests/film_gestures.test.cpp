// The actor's strip: every film's words and syllables as the party says them, each
// checked by hand; the table of titles said otherwise than spelt, each entry needed; and
// the strip's text, for the catalogue's titles and for text the rule never met.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/FilmGestures.h"
#include "game/FilmTitles.h"
#include "game/SpokenTitles.h"

namespace {

struct Counted {
  std::string_view title;
  std::vector<int> syllables;
};

// Each film in slot order with the syllables of each of its words, as said aloud.
const std::array<Counted, game::kFilmCount> kCounted = {{
    {"Acı Tatlı Ekşi", {2, 2, 2}},
    {"Ağır Roman", {2, 2}},
    {"Alacakaranlık", {6}},
    {"Aladdin", {3}},
    {"Arabesk", {3}},
    {"Ada", {2}},
    {"Affedilmeyen", {5}},
    {"Akıl Defteri", {2, 3}},
    {"Akıl Oyunları", {2, 4}},
    {"Ali Baba Ve Yedi Cüceler", {2, 2, 1, 2, 3}},
    {"Arog", {2}},
    {"Artist", {2}},
    {"Ask", {1}},
    {"Aşk Geliyorum Demez", {1, 4, 2}},
    {"Aşk Kırmızı", {1, 3}},
    {"Aşk Tesadüfleri Sever", {1, 5, 2}},
    {"Ask Zamanı", {1, 3}},
    {"Av Mevsimi", {1, 3}},
    {"Babam Ve Oğlum", {2, 1, 2}},
    {"Baba Parası", {2, 3}},
    {"Bana Bir Soygun Yaz", {2, 1, 2, 1}},
    {"Bana Masal Anlatma", {2, 2, 3}},
    {"Banyo", {2}},
    {"Barda", {2}},
    {"Baska Dilde Aşk", {2, 2, 1}},
    {"Behzat Ç", {2, 1}},  // the letter said "Çe"
    {"Benim Adım Feridun", {2, 2, 3}},
    {"Benim Dünyam", {2, 2}},
    {"Berlin Kaplanı", {2, 3}},
    {"Bi Küçük Eylül Meselesi", {1, 2, 2, 4}},
    {"Bisiklet Hırsızları", {3, 4}},
    {"Bizans Oyunları", {2, 4}},
    {"Bizim Büyük Çaresizliğimiz", {2, 2, 6}},
    {"Bu Son OLsun", {1, 1, 2}},
    {"Çakallarla Dans", {4, 1}},
    {"Çalgı Çengu", {2, 2}},
    {"Çarşı Pazar", {2, 2}},
    {"Celal Tan ve Ailesinin Aşırı Acıklı Hikayesi", {2, 1, 1, 5, 3, 3, 4}},
    {"Çiçek Abbas", {2, 2}},
    {"Çılgın Dershane", {2, 3}},
    {"Cinayet Var", {3, 1}},
    {"Çöpçüler Kralı", {3, 2}},
    {"Dağ", {1}},
    {"Dedemin Fişi", {3, 2}},
    {"Deli Aşk", {2, 1}},
    {"Deliha", {3}},
    {"Demir Dev", {2, 1}},
    {"Destere", {3}},
    {"Devrim Arabaları", {2, 5}},
    {"Dönerse Senindir", {3, 3}},
    {"Düğün Dernek", {2, 2}},
    {"Dün Gece Bir Rüya Gördüm", {1, 2, 1, 2, 2}},
    {"Duvara Karşı", {3, 2}},
    {"Ekşi Elmalar", {2, 3}},
    {"Entel Köy Efe Köye Karşı", {2, 1, 2, 2, 2}},
    {"Eşkiya", {3}},
    {"Eyvah Eyvah", {2, 2}},
    {"Fetin Bin Dört Yüz Elli Üç", {2, 1, 1, 1, 2, 1}},
    {"Frankestayn", {3}},
    {"GDO Karakedi", {3, 4}},  // the letters said "Ge-De-O", one word
    {"Geniş Aile", {2, 3}},
    {"Girdap", {2}},
    {"Gölge Oyunu", {2, 3}},
    {"Gol Kralı", {1, 2}},
    {"Gora", {2}},
    {"Gülen Gözler", {2, 2}},
    {"Güneşin Oğlu", {3, 2}},
    {"Guruldayan Kalpler", {4, 2}},
    {"Güzel ve Çirkin", {2, 1, 2}},
    {"Hababam Sınıfı", {3, 3}},
    {"Hacıvat ve Karangöz Neden Öldürüldü", {3, 1, 3, 2, 4}},
    {"Hadi İnşallah", {2, 3}},
    {"Haybeden Gerçek Üstü Aşk", {3, 2, 2, 1}},
    {"Herşey Çok Güzel Olacak", {2, 1, 2, 3}},
    {"Hırsız Var", {2, 1}},
    {"Hokkabaz", {3}},
    {"İçimdeki Ses", {4, 1}},
    {"İçimdeki Yangın", {4, 2}},
    {"İfttarlık Gazoz", {3, 2}},
    {"İncir Reçeli", {2, 3}},
    {"İnek Şaban", {2, 2}},
    {"İnşaat", {3}},
    {"Issız Adam", {2, 2}},
    {"İtirazım Var", {4, 1}},
    {"Jurassic Park", {3, 1}},  // "Cu-ras-sik": read right
    {"Kabadayı", {4}},
    {"Kadın Kokusu", {2, 3}},
    {"Kafalar Karışık", {3, 3}},
    {"Kahpe Bizans", {2, 2}},
    {"Kanalizasyon", {5}},
    {"Kapıcılar Kralı", {4, 2}},
    {"Karabela", {4}},
    {"Karışık Kaset", {3, 2}},
    {"Karışık Pizza", {3, 2}},
    {"Kaybedenler Klubü", {4, 2}},
    {"Kayıp Balık Nemo", {2, 2, 2}},
    {"Kelebeğin Rüyası", {4, 3}},
    {"Kirli İşler", {2, 2}},
    {"Kirpi", {2}},
    {"Kısık Ateşte On Beş Dakika", {2, 3, 1, 1, 3}},
    {"Kolay Para", {2, 2}},
    {"Kolanya Cumhuriyeti", {3, 5}},
    {"Kolpaçino", {4}},
    {"Köpek Balıkları", {2, 4}},
    {"Kötü Kedi Şerafettin", {2, 2, 4}},
    {"Küçük Esnaf", {2, 2}},
    {"Kurtlarla Dans", {3, 1}},
    {"Kurtlar Vadisi", {2, 3}},
    {"Kutsal Damacana", {2, 4}},
    {"Limonata", {4}},
    {"Mandira Filozofu", {3, 4}},
    {"Maskeli Beşler", {3, 2}},
    {"Masumiyet", {4}},
    {"Mavi Boncuk", {2, 2}},
    {"Maymunlar Cehennemi", {3, 4}},
    {"Milyoner", {3}},
    {"Mucize", {3}},
    {"Müslüm", {2}},
    {"Mutlu Aile Defteri", {2, 3, 3}},
    {"Mutluluk", {3}},
    {"Mutluluk Zamanı", {3, 3}},
    {"Nefes", {2}},
    {"Neredesin Firuze", {4, 3}},
    {"Neşeli Hayat", {3, 2}},
    {"O Çoçukları", {1, 4}},
    {"Okul", {2}},
    {"Olanlar Oldu", {3, 2}},
    {"Öldür Beni", {2, 2}},
    {"Ölü Ozanlar Derneği", {2, 3, 3}},
    {"Olur Olur", {2, 2}},
    {"Organize İşler", {4, 2}},
    {"Örümcek Adam", {3, 2}},
    {"Osmanlı Cumhuriyeti", {3, 5}},
    {"Pardon", {2}},
    {"Patron Mutlu Son İstiyor", {2, 2, 1, 3}},
    {"Pek Yakında", {1, 3}},
    {"Peri Tozu", {2, 2}},
    {"Polis", {2}},
    {"Prenses Gelin", {2, 2}},
    {"Propaganda", {4}},
    {"Ratatuy", {3}},  // "Ra-ta-tuy": the y a consonant, as in Turkish
    {"Recek İvedik", {2, 3}},
    {"Şaban Oğlu Şaban", {2, 2, 2}},
    {"Sağ Salim", {1, 2}},
    {"Sakar Şakir", {2, 2}},
    {"Salak Milyoner", {2, 3}},
    {"Şans Kapıyı Kırınca", {1, 3, 3}},
    {"Sarmaşık", {3}},
    {"Sen Aydınlatırsın Geceyi", {1, 5, 3}},
    {"Sen Benim Herşeyimsin", {1, 2, 4}},
    {"Sen Kimsin", {1, 2}},
    {"Sev Beni", {1, 2}},
    {"Şeytan", {2}},
    {"Şeytanın Pabucu", {3, 3}},
    {"Sınav", {2}},
    {"Siyah Kuğu", {2, 2}},
    {"Sizi Seviyorum", {2, 4}},
    {"Son Ders", {1, 1}},
    {"Sonsuz", {2}},
    {"Altına Hücum", {3, 2}},
    {"Star Trek", {1, 1}},
    {"Süt Kardeşler", {1, 3}},
    {"Süpür", {2}},
    {"Tabutta Rövaşata", {3, 4}},
    {"Tamammıyız", {4}},  // one word as the card shows it
    {"Tatar Ramazan", {2, 3}},
    {"Titanik", {3}},
    {"Tokatçı", {3}},
    {"Tosun Paşa", {2, 2}},
    {"Turist Ömer Uzay Yolunda", {2, 2, 2, 3}},
    {"Üç Kağıt", {1, 2}},
    {"Uçurtmayı Vurmasınlar", {4, 4}},
    {"Üç Yüz Sıpartalı", {1, 1, 4}},
    {"Uzak", {2}},
    {"Vay Arkadaş", {1, 3}},
    {"Veda", {2}},
    {"Vezir Parmağı", {2, 3}},
    {"Vizontele", {4}},
    {"Yahşi Batu", {2, 2}},
    {"Yasak Bölge", {2, 2}},
    {"Yedi Kocalı Hürmüz", {2, 3, 2}},
    {"Yok Artık", {1, 2}},
    {"Yol", {1}},
    {"Yürek Yarası", {2, 3}},
    {"Yusuf Yusuf", {2, 2}},
    {"Zaman Makinesi", {2, 4}},
    {"Zombi", {2}},
    {"Züğürt Ağa", {2, 2}},
    {"Altıncı His", {3, 1}},
    {"Altın Hazineleri", {2, 5}},
    {"Amelie", {3}},  // "A-me-li"
    {"Amerikan Güzeli", {4, 3}},
    {"Arka Pencere", {2, 3}},
    {"Aslan Kral", {2, 1}},
    {"Modern Zamanlar", {2, 3}},
    {"Ateş Böceklerinin Mezarı", {2, 5, 3}},
    {"Ateşten Kalbe Akıldan Dumana", {3, 2, 3, 3}},
    {"Avcı", {2}},
    {"Ay", {1}},
    {"Baba", {2}},
    {"Baba 2", {2, 2}},  // "Baba İki"
    {"Başlangıç", {3}},
    {"Batıda Kan Var", {3, 1, 1}},
    {"Batman Başlıyor", {2, 3}},
    {"Bazıları Sıcak Sever", {4, 2, 2}},
    {"Beklenmeyen Şahit", {4, 2}},
    {"Belalılar", {4}},
    {"Bir Ayrılık", {1, 3}},
    {"Birkaç Dolar İçin", {2, 2, 2}},
    {"Bir Rüya İçin Ağıt", {1, 2, 2, 2}},
    {"Bir Şehir Katilini Arıyor", {1, 2, 4, 3}},
    {"Bir Zamanlar Amerika", {1, 3, 4}},
    {"Bitmeyen Balayı", {3, 3}},
    {"Büyük Balık", {2, 2}},
    {"Büyük Dövüş", {2, 2}},
    {"Büyük Firar", {2, 2}},
    {"Büyük Hesaplaşma", {2, 4}},
    {"Çağrı", {2}},
    {"Can Dostum", {1, 2}},
    {"Casablanca", {4}},
    {"Casino", {3}},  // "Ka-si-no": read right
    {"Cennet Sineması", {2, 4}},
    {"Cesur Yürek", {2, 2}},
    {"Çifte Tazminat", {2, 3}},
    {"Cinayet Günlüğü", {3, 3}},
    {"Cinderallaman", {5}},
    {"Cinnet", {2}},
    {"Çöküş", {2}},
    {"Deathnote", {2}},  // "Det-not"
    {"Dehşet Yolcuları", {2, 4}},
    {"Dokunulmazlar", {5}},
    {"Dövüş Klübü", {2, 2}},
    {"Ejderhanı Nasıl Eğitirsin", {4, 2, 4}},
    {"Erryan'i Kurtarmak", {4, 3}},  // "Er-ra-yı-nı": the apostrophe inside the word
    {"Eseratin Bedeli", {4, 3}},
    {"File Adam", {2, 2}},
    {"Galaksinin Koruyucuları", {4, 6}},
    {"Garip Doktor", {2, 2}},
    {"Gecmişin Gölgesinde", {3, 4}},
    {"Geleceğe Dönüş", {4, 2}},
    {"General", {3}},
    {"Gizli Teşkilat", {2, 3}},
    {"Gladyatör", {3}},
    {"Göktekikale", {5}},
    {"Gözlerindeki Sır", {5, 1}},
    {"Guguk Kuşu", {2, 2}},
    {"Günah Şehri", {2, 2}},
    {"Hachi", {2}},
    {"Harry Potter", {2, 2}},  // "He-ri Po-tır"
    {"Hayat Güzeldir", {2, 3}},
    {"Her Çocuk Özeldir", {1, 2, 3}},
    {"Hırçın Sevgilim", {2, 3}},
    {"Hobbit", {2}},
    {"İhtiyar Delikanlı", {3, 4}},
    {"İhtiyara Yer Yok", {4, 1, 1}},
    {"İki Gönül Bir Olunca", {2, 2, 1, 3}},
    {"İndiana Jones", {4, 1}},  // "Cons"
    {"İyi Kötü ve Çirkin", {2, 2, 1, 2}},
    {"Kanlı Elmas", {2, 2}},
    {"Kapışma", {3}},
    {"Kara Şovalye", {2, 3}},
    {"Kara Şovalye Yükseliyor", {2, 3, 4}},
    {"Karayip Korsanları", {3, 4}},
    {"Kayıp Kız", {2, 1}},
    {"Kelebek", {3}},
    {"Kill Bill", {1, 1}},  // read right
    {"Kiralık Katil", {3, 2}},
    {"Kıyamet", {3}},
    {"Kızgın Boğa", {2, 2}},
    {"Köstebek", {3}},
    {"Kutsal Hazine Avcıları", {2, 3, 4}},
    {"Kuzuların Sessizliği", {4, 4}},
    {"Los Angeles Sırları", {1, 3, 3}},  // "An-ge-les": read right
    {"Mad Max", {1, 1}},  // the x a consonant: read right
    {"Makas Eller", {2, 2}},
    {"Matrix", {2}},  // "Ma-triks": read right
    {"Metropolis", {4}},
    {"Mr Smith Washingtona Gidiyor", {2, 1, 4, 3}},  // "Mis-ter Smit Va-şing-to-na"
    {"Müfreze", {3}},
    {"Mukaddes Vazife", {3, 3}},
    {"Olağan Şüpheliler", {3, 4}},
    {"Ölüm Korkusu", {2, 3}},
    {"Ölüm Takibi", {2, 3}},
    {"Oniki Öfkeli Adam", {3, 3, 2}},
    {"Oniki Yıllık Esaret", {3, 2, 3}},
    {"Onur Savaşı", {2, 3}},
    {"Onu Sarıya Boya", {2, 3, 2}},
    {"Otomatik Portakal", {4, 3}},
    {"Oyuncak Hikayesi", {3, 4}},
    {"Özel Tim", {2, 1}},
    {"Pan'ın Labirenti", {2, 4}},  // "Pa-nın": the apostrophe inside the word
    {"Para Avcısı", {2, 3}},
    {"Param Parça Aşklar Köpekler", {2, 2, 2, 3}},
    {"Parmaklıklar Ardında", {4, 3}},
    {"Piyanist", {3}},
    {"Prestij", {2}},
    {"Rezervuar Köpekleri", {4, 4}},
    {"Rıhtımlar Üstünde", {3, 3}},
    {"Rocky", {2}},  // "Ro-ki"
    {"Ruhların Kaçışı", {3, 3}},
    {"Rüzgarlı Vadi", {3, 2}},
    {"Şahane Hayat", {3, 2}},
    {"Sapık", {2}},
    {"Şarlo Dikdatör", {2, 3}},
    {"Schindlerin Listesi", {3, 3}},  // "Şind-le-rin": read right
    {"Şehir Işıkları", {2, 4}},
    {"Sevginin Gücü", {3, 2}},
    {"Şeytan Ruhlu İnsanlar", {2, 2, 3}},
    {"Sherlock Jr", {2, 2}},  // "Şer-lok Cun-yor"
    {"Sicilyalı", {4}},
    {"Sıkı Dostlar", {2, 2}},
    {"Sıkıysa Yakala", {3, 3}},
    {"Sil Baştan", {1, 2}},
    {"Sonsuz Ölüm", {2, 2}},
    {"Soysuzlar Çetesi", {3, 3}},
    {"Sunset Bulvarı", {2, 3}},
    {"Taksi Şöförü", {2, 3}},
    {"Tanrı Kent", {2, 1}},
    {"Terminatör", {4}},
    {"Truman Şhow", {2, 1}},  // "Şov": read right
    {"Üç Ahmak", {1, 2}},
    {"Üçüncü Adam Kim", {3, 2, 1}},
    {"Ucuz Roman", {2, 2}},
    {"Uğursuz Kuş", {3, 1}},
    {"Uzay Yolu Macerası", {2, 2, 4}},
    {"V For Vandetta", {1, 1, 3}},  // the letter said "Vi"
    {"Wall-E", {2}},  // "Vol-i", one word: read right
    {"Whiplash", {2}},  // "Vip-leş": read right
    {"X-Men", {2}},  // "İks-Men", one word
    {"Yağmur Adam", {2, 2}},
    {"Yağmur Altında", {2, 3}},
    {"Yaratığın Dönüşü", {4, 3}},
    {"Yaratık", {3}},
    {"Yedi", {2}},
    {"Yedinci Mühür", {3, 2}},
    {"Yedi Samuray", {2, 3}},
    {"Yenilmezler", {4}},
    {"Yeşil Yol", {2, 1}},
    {"Yıldızlar Arası", {3, 3}},
    {"İp-Man", {2}},  // one word: read right
    {"Yukarı Bak", {3, 1}},
    {"Yumurcak", {3}},
    {"Yurttaş Kane", {2, 1}},  // "Keyn"
    {"Yüzüklerin Efendisi", {4, 4}},
    {"Zafere Hücum", {3, 2}},
    {"Zafer Yolları", {2, 3}},
    {"Zincirsiz", {3}},
    {"Zindan Adası", {2, 3}},
    {"Zor Ölüm", {1, 2}},
}};

TEST(FilmGestures, CountEveryFilmsWordsAndSyllablesAsTheyAreSaid) {
  for (int slot = 0; slot < game::kFilmCount; ++slot) {
    ASSERT_EQ(kCounted[slot].title, game::kFilmTitles[slot]) << "slot " << slot;
    EXPECT_EQ(game::WordSyllables(game::kFilmTitles[slot]), kCounted[slot].syllables)
        << game::kFilmTitles[slot];
  }
}

// The rule, applied to the spelling, as if the table were not there.
std::vector<int> SpeltSyllables(std::string_view title) {
  std::vector<int> syllables;
  for (std::size_t start = 0;;) {
    const std::size_t end = title.find(' ', start);
    syllables.push_back(game::SyllableCount(title.substr(start, end - start)));
    if (end == std::string_view::npos) return syllables;
    start = end + 1;
  }
}

bool InTurkishLetters(std::string_view spoken) {
  static constexpr std::string_view kMarks = " '-";
  static constexpr std::array<std::string_view, 12> kNonAscii = {
      "ç", "ğ", "ı", "ö", "ş", "ü", "Ç", "Ğ", "İ", "Ö", "Ş", "Ü"};
  while (!spoken.empty()) {
    const char c = spoken.front();
    std::size_t length = 0;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      length = std::string_view("qwxQWX").find(c) == std::string_view::npos ? 1 : 0;
    } else if (kMarks.find(c) != std::string_view::npos) {
      length = 1;
    } else {
      for (std::string_view letter : kNonAscii) {
        if (spoken.starts_with(letter)) length = letter.size();
      }
    }
    if (length == 0) return false;
    spoken.remove_prefix(length);
  }
  return true;
}

// An entry is there because the rule misreads the spelling; it says the title with the
// same words, in letters the rule reads, each word with a vowel.
TEST(SpokenTitles, EachEntryMendsWhatTheRuleMisreadsInTheSpelling) {
  for (const game::SpokenTitle& said : game::kSpokenTitles) {
    SCOPED_TRACE(std::string(said.title));
    EXPECT_NE(std::find(game::kFilmTitles.begin(), game::kFilmTitles.end(), said.title), game::kFilmTitles.end())
        << "a film of the catalogue";
    EXPECT_EQ(game::SpokenForm(said.title), said.spoken);
    EXPECT_NE(SpeltSyllables(said.title), SpeltSyllables(said.spoken)) << "the rule reads the spelling right";
    EXPECT_EQ(SpeltSyllables(said.spoken), game::WordSyllables(said.title));
    EXPECT_EQ(SpeltSyllables(said.spoken).size(), SpeltSyllables(said.title).size()) << "the title's words";
    EXPECT_TRUE(InTurkishLetters(said.spoken)) << said.spoken;
    for (int syllables : game::WordSyllables(said.title)) EXPECT_GE(syllables, 1);
  }
}

// Each dot follows a no-break space (\u00a0), so that a strip never wraps before a dot.
struct Strip {
  friend void PrintTo(const Strip& strip, std::ostream* os) { *os << '"' << strip.title << '"'; }
  std::string_view title;
  std::string_view strip;
};

class GestureStrip : public ::testing::TestWithParam<Strip> {};

TEST_P(GestureStrip, ReadsAsTheActorSignsIt) {
  EXPECT_EQ(game::GestureStrip(GetParam().title), GetParam().strip);
}

INSTANTIATE_TEST_SUITE_P(CatalogueTitles, GestureStrip, ::testing::Values(
    Strip{"Ay", "1 kelime\u00a0· 1"},
    Strip{"Alacakaranlık", "1 kelime\u00a0· 6"},
    Strip{"Celal Tan ve Ailesinin Aşırı Acıklı Hikayesi", "7 kelime\u00a0· 2\u00a0· 1\u00a0· 1\u00a0· 5\u00a0· 3\u00a0· 3\u00a0· 4"},
    Strip{"Bu Son OLsun", "3 kelime\u00a0· 1\u00a0· 1\u00a0· 2"},
    Strip{"Issız Adam", "2 kelime\u00a0· 2\u00a0· 2"},
    Strip{"İnşaat", "1 kelime\u00a0· 3"},
    Strip{"İp-Man", "1 kelime\u00a0· 2"},
    Strip{"Pan'ın Labirenti", "2 kelime\u00a0· 2\u00a0· 4"},
    Strip{"Baba 2", "2 kelime\u00a0· 2\u00a0· 2"},
    Strip{"X-Men", "1 kelime\u00a0· 2"},
    Strip{"Behzat Ç", "2 kelime\u00a0· 2\u00a0· 1"},
    Strip{"Mr Smith Washingtona Gidiyor", "4 kelime\u00a0· 2\u00a0· 1\u00a0· 4\u00a0· 3"}));

// Text that is no film's: white space anywhere, capitals with circumflexes, a dot
// above as a mark of its own, no letter at all.
INSTANTIATE_TEST_SUITE_P(OtherText, GestureStrip, ::testing::Values(
    Strip{"", ""},
    Strip{" \t\n ", ""},
    Strip{"  Ay\tIşığı  ", "2 kelime\u00a0· 1\u00a0· 3"},
    Strip{"ÂLÎ KÛTÜ", "2 kelime\u00a0· 2\u00a0· 2"},
    Strip{"ıiIİ öÖüÜ âÂîÎûÛ", "3 kelime\u00a0· 4\u00a0· 4\u00a0· 6"},
    Strip{"I\xcc\x87stanbul", "1 kelime\u00a0· 3"},
    Strip{"2 - ...", "3 kelime\u00a0· 0\u00a0· 0\u00a0· 0"}));

// A stray byte of a character, or one of none, is no vowel, and hides none after it.
TEST(GestureStripOfBytes, CountsOnlyTheVowelsAmongBytesThatAreNoUtf8) {
  EXPECT_EQ(game::GestureStrip("K\xff" "a\xc4" "r\xb1" "\xc3" "\xc4\xb1"), "1 kelime\u00a0· 2");
}

}  // namespace

#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kFilmCount = 349;

// The films in the order of their picture slots: title i goes with slot i.
inline constexpr std::array<std::string_view, kFilmCount> kFilmTitles = {
    "Acı Tatlı Ekşi", "Ağır Roman", "Alacakaranlık", "Aladdin", "Arabesk", "Ada", "Affedilmeyen", "Akıl Defteri", "Akıl Oyunları", "Ali Baba Ve Yedi Cüceler",  // 0
    "Arog", "Artist", "Ask", "Aşk Geliyorum Demez", "Aşk Kırmızı", "Aşk Tesadüfleri Sever", "Ask Zamanı", "Av Mevsimi", "Babam Ve Oğlum", "Baba Parası",  // 10
    "Bana Bir Soygun Yaz", "Bana Masal Anlatma", "Banyo", "Barda", "Baska Dilde Aşk", "Behzat Ç", "Benim Adım Feridun", "Benim Dünyam", "Berlin Kaplanı", "Bi Küçük Eylül Meselesi",  // 20
    "Bisiklet Hırsızları", "Bizans Oyunları", "Bizim Büyük Çaresizliğimiz", "Bu Son OLsun", "Çakallarla Dans", "Çalgı Çengu", "Çarşı Pazar", "Celal Tan ve Ailesinin Aşırı Acıklı Hikayesi", "Çiçek Abbas", "Çılgın Dershane",  // 30
    "Cinayet Var", "Çöpçüler Kralı", "Dağ", "Dedemin Fişi", "Deli Aşk", "Deliha", "Demir Dev", "Destere", "Devrim Arabaları", "Dönerse Senindir",  // 40
    "Düğün Dernek", "Dün Gece Bir Rüya Gördüm", "Duvara Karşı", "Ekşi Elmalar", "Entel Köy Efe Köye Karşı", "Eşkiya", "Eyvah Eyvah", "Fetin Bin Dört Yüz Elli Üç", "Frankestayn", "GDO Karakedi",  // 50
    "Geniş Aile", "Girdap", "Gölge Oyunu", "Gol Kralı", "Gora", "Gülen Gözler", "Güneşin Oğlu", "Guruldayan Kalpler", "Güzel ve Çirkin", "Hababam Sınıfı",  // 60
    "Hacıvat ve Karangöz Neden Öldürüldü", "Hadi İnşallah", "Haybeden Gerçek Üstü Aşk", "Herşey Çok Güzel Olacak", "Hırsız Var", "Hokkabaz", "İçimdeki Ses", "İçimdeki Yangın", "İfttarlık Gazoz", "İncir Reçeli",  // 70
    "İnek Şaban", "İnşaat", "Issız Adam", "İtirazım Var", "Jurassic Park", "Kabadayı", "Kadın Kokusu", "Kafalar Karışık", "Kahpe Bizans", "Kanalizasyon",  // 80
    "Kapıcılar Kralı", "Karabela", "Karışık Kaset", "Karışık Pizza", "Kaybedenler Klubü", "Kayıp Balık Nemo", "Kelebeğin Rüyası", "Kirli İşler", "Kirpi", "Kısık Ateşte On Beş Dakika",  // 90
    "Kolay Para", "Kolanya Cumhuriyeti", "Kolpaçino", "Köpek Balıkları", "Kötü Kedi Şerafettin", "Küçük Esnaf", "Kurtlarla Dans", "Kurtlar Vadisi", "Kutsal Damacana", "Limonata",  // 100
    "Mandira Filozofu", "Maskeli Beşler", "Masumiyet", "Mavi Boncuk", "Maymunlar Cehennemi", "Milyoner", "Mucize", "Müslüm", "Mutlu Aile Defteri", "Mutluluk",  // 110
    "Mutluluk Zamanı", "Nefes", "Neredesin Firuze", "Neşeli Hayat", "O Çoçukları", "Okul", "Olanlar Oldu", "Öldür Beni", "Ölü Ozanlar Derneği", "Olur Olur",  // 120
    "Organize İşler", "Örümcek Adam", "Osmanlı Cumhuriyeti", "Pardon", "Patron Mutlu Son İstiyor", "Pek Yakında", "Peri Tozu", "Polis", "Prenses Gelin", "Propaganda",  // 130
    "Ratatuy", "Recek İvedik", "Şaban Oğlu Şaban", "Sağ Salim", "Sakar Şakir", "Salak Milyoner", "Şans Kapıyı Kırınca", "Sarmaşık", "Sen Aydınlatırsın Geceyi", "Sen Benim Herşeyimsin",  // 140
    "Sen Kimsin", "Sev Beni", "Şeytan", "Şeytanın Pabucu", "Sınav", "Siyah Kuğu", "Sizi Seviyorum", "Son Ders", "Sonsuz", "Altına Hücum",  // 150
    "Star Trek", "Süt Kardeşler", "Süpür", "Tabutta Rövaşata", "Tamammıyız", "Tatar Ramazan", "Titanik", "Tokatçı", "Tosun Paşa", "Turist Ömer Uzay Yolunda",  // 160
    "Üç Kağıt", "Uçurtmayı Vurmasınlar", "Üç Yüz Sıpartalı", "Uzak", "Vay Arkadaş", "Veda", "Vezir Parmağı", "Vizontele", "Yahşi Batu", "Yasak Bölge",  // 170
    "Yedi Kocalı Hürmüz", "Yok Artık", "Yol", "Yürek Yarası", "Yusuf Yusuf", "Zaman Makinesi", "Zombi", "Züğürt Ağa", "Altıncı His", "Altın Hazineleri",  // 180
    "Amelie", "Amerikan Güzeli", "Arka Pencere", "Aslan Kral", "Modern Zamanlar", "Ateş Böceklerinin Mezarı", "Ateşten Kalbe Akıldan Dumana", "Avcı", "Ay", "Baba",  // 190
    "Baba 2", "Başlangıç", "Batıda Kan Var", "Batman Başlıyor", "Bazıları Sıcak Sever", "Beklenmeyen Şahit", "Belalılar", "Bir Ayrılık", "Birkaç Dolar İçin", "Bir Rüya İçin Ağıt",  // 200
    "Bir Şehir Katilini Arıyor", "Bir Zamanlar Amerika", "Bitmeyen Balayı", "Büyük Balık", "Büyük Dövüş", "Büyük Firar", "Büyük Hesaplaşma", "Çağrı", "Can Dostum", "Casablanca",  // 210
    "Casino", "Cennet Sineması", "Cesur Yürek", "Çifte Tazminat", "Cinayet Günlüğü", "Cinderallaman", "Cinnet", "Çöküş", "Deathnote", "Dehşet Yolcuları",  // 220
    "Dokunulmazlar", "Dövüş Klübü", "Ejderhanı Nasıl Eğitirsin", "Erryan'i Kurtarmak", "Eseratin Bedeli", "File Adam", "Galaksinin Koruyucuları", "Garip Doktor", "Gecmişin Gölgesinde", "Geleceğe Dönüş",  // 230
    "General", "Gizli Teşkilat", "Gladyatör", "Göktekikale", "Gözlerindeki Sır", "Guguk Kuşu", "Günah Şehri", "Hachi", "Harry Potter", "Hayat Güzeldir",  // 240
    "Her Çocuk Özeldir", "Hırçın Sevgilim", "Hobbit", "İhtiyar Delikanlı", "İhtiyara Yer Yok", "İki Gönül Bir Olunca", "İndiana Jones", "İyi Kötü ve Çirkin", "Kanlı Elmas", "Kapışma",  // 250
    "Kara Şovalye", "Kara Şovalye Yükseliyor", "Karayip Korsanları", "Kayıp Kız", "Kelebek", "Kill Bill", "Kiralık Katil", "Kıyamet", "Kızgın Boğa", "Köstebek",  // 260
    "Kutsal Hazine Avcıları", "Kuzuların Sessizliği", "Los Angeles Sırları", "Mad Max", "Makas Eller", "Matrix", "Metropolis", "Mr Smith Washingtona Gidiyor", "Müfreze", "Mukaddes Vazife",  // 270
    "Olağan Şüpheliler", "Ölüm Korkusu", "Ölüm Takibi", "Oniki Öfkeli Adam", "Oniki Yıllık Esaret", "Onur Savaşı", "Onu Sarıya Boya", "Otomatik Portakal", "Oyuncak Hikayesi", "Özel Tim",  // 280
    "Pan'ın Labirenti", "Para Avcısı", "Param Parça Aşklar Köpekler", "Parmaklıklar Ardında", "Piyanist", "Prestij", "Rezervuar Köpekleri", "Rıhtımlar Üstünde", "Rocky", "Ruhların Kaçışı",  // 290
    "Rüzgarlı Vadi", "Şahane Hayat", "Sapık", "Şarlo Dikdatör", "Schindlerin Listesi", "Şehir Işıkları", "Sevginin Gücü", "Şeytan Ruhlu İnsanlar", "Sherlock Jr", "Sicilyalı",  // 300
    "Sıkı Dostlar", "Sıkıysa Yakala", "Sil Baştan", "Sonsuz Ölüm", "Soysuzlar Çetesi", "Sunset Bulvarı", "Taksi Şöförü", "Tanrı Kent", "Terminatör", "Truman Şhow",  // 310
    "Üç Ahmak", "Üçüncü Adam Kim", "Ucuz Roman", "Uğursuz Kuş", "Uzay Yolu Macerası", "V For Vandetta", "Wall-E", "Whiplash", "X-Men", "Yağmur Adam",  // 320
    "Yağmur Altında", "Yaratığın Dönüşü", "Yaratık", "Yedi", "Yedinci Mühür", "Yedi Samuray", "Yenilmezler", "Yeşil Yol", "Yıldızlar Arası", "İp-Man",  // 330
    "Yukarı Bak", "Yumurcak", "Yurttaş Kane", "Yüzüklerin Efendisi", "Zafere Hücum", "Zafer Yolları", "Zincirsiz", "Zindan Adası", "Zor Ölüm"  // 340
};

}  // namespace game

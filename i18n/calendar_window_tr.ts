<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="tr_TR">
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Takvim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hicri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miladi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İkisi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourPopup</name>
    <message>
        <source>Renk kategorileri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Observance</name>
    <message>
        <source>Üç ayların başlangıcı (Receb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receb ayı başlıyor. Receb, Kur&apos;an&apos;da bildirilen dört haram aydan biridir. Şaban ve Ramazan&apos;ın faziletleri ayrı rivayetlere dayanır; bu yüzden üç ayın birlikte anılması onlara tek bir hüküm ya da derece vermez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramazan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramazan ayıdır. Bu ayda tutulan orucun temel hükümleri Kur&apos;an&apos;da bildirilmiştir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kadir Gecesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramazan Bayramı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Şevval, Ramazan Bayramı günüdür. Dinî gün olarak yalnızca bu tarih işaretlenir; daha uzun bir resmî tatil ayrı bir tercihtir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin ilk on günü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zilhicce ayının ilk on günüdür. Bir hadiste bu günlerde yapılan salih amellerin faziletinden söz edilir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arefe Günü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin 9. günü Arefe günüdür.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurban Bayramı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin 10. günü Kurban Bayramı günüdür.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teşrik günü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin 11, 12 ve 13. günleri teşrik günleridir; bir hadiste bu günler yeme, içme ve Allah&apos;ı anma günleri olarak anılır. Genel hüküm bu günlerde oruç tutulmamasıdır; kurbanlık bulamayan temettü veya kıran haccı yapan hacı için bir istisna rivayet edilmiştir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tâsûâ Günü (9 Muharrem)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Âşûrâ orucuna Muharrem&apos;in dokuzuncu gününü de ekleme niyeti Sahîh-i Müslim&apos;de rivayet edilmiştir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Âşûrâ Günü (10 Muharrem)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muharrem&apos;in 10. günü Âşûrâ günüdür; dokuzuncu günü de oruçla geçirme niyetine dair bir rivayet vardır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyyâmü&apos;l-Bîd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hicri ayların 13, 14 ve 15. günleri Eyyâmü&apos;l-Bîd (beyaz günler) olarak bilinir. Zilhicce&apos;nin 13. günü teşrik günü olduğu için burada işaretlenmez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pazartesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pazartesi orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile bir ibadetin hatırlatmasıdır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perşembe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perşembe orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile bir ibadetin hatırlatmasıdır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuma gününü gösterir. Bu renk tek başına Cuma orucu tavsiyesi değildir; Cuma gününü oruç için özel olarak ayırmaya karşı bir uyarı vardır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mevlid Kandili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu akşam 12 Rebiülevvel gecesi başlar; Hz. Peygamber&apos;in doğumu bu geceyle anılır. Doğum tarihi kaynaklarda farklı rivayet edilir; Pazartesi günü doğduğu Sahîh-i Müslim&apos;de bildirilir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regaib Kandili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu akşam Receb ayının ilk Cuma gecesi başlar ve Regaib Kandili olarak anılır. Bu geceye özel bir namaz ya da ibadet sahih bir rivayetle bildirilmemiştir; Receb, haram aylardan biridir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miraç Kandili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu akşam 27 Receb gecesi başlar ve İsrâ ve Miraç hadisesi anılır. Hadise Kur&apos;an&apos;da ve hadislerde anlatılır; tarihi kaynaklarda farklı rivayet edilir, 27 Receb yaygın kabuldür.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berat Kandili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu akşam 15 Şaban gecesi başlar ve Berat Kandili olarak anılır. Şaban&apos;ın ortasındaki geceye dair rivayetler vardır; bu rivayetlerin sıhhati tartışmalıdır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu akşam 27 Ramazan gecesi başlar ve Kadir Gecesi olarak ihya edilir. Kur&apos;an&apos;da bin aydan hayırlı olduğu bildirilen gecenin 27. gece olduğuna dair bir rivayet vardır; kesin tarihi bilinmez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hicri Yılbaşı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Muharrem, hicri yılın ilk günüdür. Hicri takvim, Hz. Peygamber&apos;in Medine&apos;ye hicretini başlangıç alır; Muharrem haram aylardan biridir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramazan Bayramı Arefesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramazan&apos;ın son günü, Ramazan Bayramı&apos;nın arefesidir. Fıtır sadakasının bayram namazından önce verilmesi bildirilmiştir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Üç aylar başlangıcı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kadir gecesi arama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teşrik günleri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasu&apos;a ve Aşure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu takvim gününün günbatımında %1. Ramazan gecesi başlar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kadir Gecesi Ramazan&apos;ın son on gecesinde, özellikle tek gecelerinde aranır; bu tarihin Kadir Gecesi olduğu kesin değildir.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::Takvimcik</name>
    <message>
        <source>%1. Hicri ay / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. ay / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hicri Yili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Miladi Yili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / Hicri tarih yok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takvim verisi bulunamadi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yil verisi bulunamadi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hicri: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miladi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaynak: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::YearChartModel</name>
    <message>
        <source>Bu yıl için takvim verisi yok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik için önce bir konum seçilmeli.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context>
    <name>CalendarNames</name>
    <message>
        <source>Muharrem</source>
        <translation>Muharram</translation>
    </message>
    <message>
        <source>Safer</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rebiülevvel</source>
        <translation>Rabi al-Awwal</translation>
    </message>
    <message>
        <source>Rebiülahir</source>
        <translation>Rabi al-Akhir</translation>
    </message>
    <message>
        <source>Cemaziyelevvel</source>
        <translation>Jumada al-Ula</translation>
    </message>
    <message>
        <source>Cemaziyelahir</source>
        <translation>Jumada al-Akhira</translation>
    </message>
    <message>
        <source>Receb</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>Şaban</source>
        <translation>Shaban</translation>
    </message>
    <message>
        <source>Ramazan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Şevval</source>
        <translation>Shawwal</translation>
    </message>
    <message>
        <source>Zilkade</source>
        <translation>Dhu al-Qada</translation>
    </message>
    <message>
        <source>Zilhicce</source>
        <translation>Dhu al-Hijja</translation>
    </message>
    <message>
        <source>Reb.I</source>
        <translation>Rab. I</translation>
    </message>
    <message>
        <source>Reb.II</source>
        <translation>Rab. II</translation>
    </message>
    <message>
        <source>Cem.I</source>
        <translation>Jum. I</translation>
    </message>
    <message>
        <source>Cem.II</source>
        <translation>Jum. II</translation>
    </message>
    <message>
        <source>Ocak</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Şubat</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Mart</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Nisan</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mayıs</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Haziran</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Temmuz</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Ağustos</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Eylül</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Ekim</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Kasım</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Aralık</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Pazartesi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Salı</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Çarşamba</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Perşembe</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Cuma</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Cumartesi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Pazar</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Pzt</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Sal</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Çar</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Per</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Cum</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Cmt</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Paz</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Hicri tarih bulunamadi</source>
        <translation>No Hijri date found</translation>
    </message>
    <message>
        <source>Kur&apos;an</source>
        <translation>Quran</translation>
    </message>
    <message>
        <source>Üç ayların başlangıcı (Receb)</source>
        <translation>The start of the three months (Rajab)</translation>
    </message>
    <message>
        <source>Kadir Gecesi</source>
        <translation>Night of Qadr</translation>
    </message>
    <message>
        <source>Ramazan Bayramı</source>
        <translation>Eid al-Fitr</translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin ilk on günü</source>
        <translation>The first ten days of Dhu al-Hijja</translation>
    </message>
    <message>
        <source>Arefe Günü</source>
        <translation>Day of Arafah</translation>
    </message>
    <message>
        <source>Kurban Bayramı</source>
        <translation>Eid al-Adha</translation>
    </message>
    <message>
        <source>Teşrik günü</source>
        <translation>Day of Tashriq</translation>
    </message>
    <message>
        <source>Tâsûâ Günü (9 Muharrem)</source>
        <translation>Day of Tasu&apos;a (9 Muharram)</translation>
    </message>
    <message>
        <source>Âşûrâ Günü (10 Muharrem)</source>
        <translation>Day of Ashura (10 Muharram)</translation>
    </message>
    <message>
        <source>Eyyâmü&apos;l-Bîd</source>
        <translation>The white days (Ayyam al-Bid)</translation>
    </message>
    <message>
        <source>Üç aylar başlangıcı</source>
        <translation>Start of the three months</translation>
    </message>
    <message>
        <source>Kadir gecesi arama</source>
        <translation>Seeking the Night of Qadr</translation>
    </message>
    <message>
        <source>Teşrik günleri</source>
        <translation>Days of Tashriq</translation>
    </message>
    <message>
        <source>Arefe</source>
        <translation>Arafah</translation>
    </message>
    <message>
        <source>Tasu&apos;a ve Aşure</source>
        <translation>Tasu&apos;a and Ashura</translation>
    </message>
    <message>
        <source>Receb ayı başlıyor. Receb, Kur&apos;an&apos;da bildirilen dört haram aydan biridir. Şaban ve Ramazan&apos;ın faziletleri ayrı rivayetlere dayanır; bu yüzden üç ayın birlikte anılması onlara tek bir hüküm ya da derece vermez.</source>
        <translation>The month of Rajab begins. Rajab is one of the four sacred months named in the Quran. The merits of Shaban and Ramadan rest on separate narrations; naming the three months together therefore gives them no single ruling or rank.</translation>
    </message>
    <message>
        <source>Ramazan ayıdır. Bu ayda tutulan orucun temel hükümleri Kur&apos;an&apos;da bildirilmiştir.</source>
        <translation>It is the month of Ramadan. The basic rulings of the fast kept in this month are set out in the Quran.</translation>
    </message>
    <message>
        <source>Kadir Gecesi Ramazan&apos;ın son on gecesinde, özellikle tek gecelerinde aranır; bu tarihin Kadir Gecesi olduğu kesin değildir.</source>
        <translation>The Night of Qadr is sought in the last ten nights of Ramadan, especially in the odd ones; it is not certain that this date is the Night of Qadr.</translation>
    </message>
    <message>
        <source>Bu takvim gününün günbatımında %1. Ramazan gecesi başlar.</source>
        <translation>At sunset of this calendar day, night %1 of Ramadan begins.</translation>
    </message>
    <message>
        <source>1 Şevval, Ramazan Bayramı günüdür. Dinî gün olarak yalnızca bu tarih işaretlenir; daha uzun bir resmî tatil ayrı bir tercihtir.</source>
        <translation>1 Shawwal is the day of Eid al-Fitr. Only this date is marked as a religious day; a longer public holiday is a separate choice.</translation>
    </message>
    <message>
        <source>Zilhicce ayının ilk on günüdür. Bir hadiste bu günlerde yapılan salih amellerin faziletinden söz edilir.</source>
        <translation>These are the first ten days of Dhu al-Hijja. A hadith speaks of the merit of the good deeds done on these days.</translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin 9. günü Arefe günüdür.</source>
        <translation>The 9th of Dhu al-Hijja is the Day of Arafah.</translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin 10. günü Kurban Bayramı günüdür.</source>
        <translation>The 10th of Dhu al-Hijja is the day of Eid al-Adha.</translation>
    </message>
    <message>
        <source>Zilhicce&apos;nin 11, 12 ve 13. günleri teşrik günleridir; bir hadiste bu günler yeme, içme ve Allah&apos;ı anma günleri olarak anılır. Genel hüküm bu günlerde oruç tutulmamasıdır; kurbanlık bulamayan temettü veya kıran haccı yapan hacı için bir istisna rivayet edilmiştir.</source>
        <translation>The 11th, 12th and 13th of Dhu al-Hijja are the days of Tashriq; a hadith calls them days of eating, drinking and remembering Allah. The general ruling is not to fast on these days; an exception is narrated for the pilgrim performing tamattu or qiran hajj who finds no sacrificial animal.</translation>
    </message>
    <message>
        <source>Âşûrâ orucuna Muharrem&apos;in dokuzuncu gününü de ekleme niyeti Sahîh-i Müslim&apos;de rivayet edilmiştir.</source>
        <translation>The intention to add the ninth of Muharram to the fast of Ashura is narrated in Sahih Muslim.</translation>
    </message>
    <message>
        <source>Muharrem&apos;in 10. günü Âşûrâ günüdür; dokuzuncu günü de oruçla geçirme niyetine dair bir rivayet vardır.</source>
        <translation>The 10th of Muharram is the Day of Ashura; there is a narration about the intention to fast the ninth day too.</translation>
    </message>
    <message>
        <source>Hicri ayların 13, 14 ve 15. günleri Eyyâmü&apos;l-Bîd (beyaz günler) olarak bilinir. Zilhicce&apos;nin 13. günü teşrik günü olduğu için burada işaretlenmez.</source>
        <translation>The 13th, 14th and 15th of the Hijri months are known as the white days (Ayyam al-Bid). The 13th of Dhu al-Hijja is not marked here, as it is a day of Tashriq.</translation>
    </message>
    <message>
        <source>Pazartesi orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile bir ibadetin hatırlatmasıdır.</source>
        <translation>There is a narration about the merit of fasting on Monday; this is a reminder of a voluntary, not an obligatory, act of worship.</translation>
    </message>
    <message>
        <source>Perşembe orucunun faziletine dair bir rivayet vardır; bu, farz değil nafile bir ibadetin hatırlatmasıdır.</source>
        <translation>There is a narration about the merit of fasting on Thursday; this is a reminder of a voluntary, not an obligatory, act of worship.</translation>
    </message>
    <message>
        <source>Cuma gününü gösterir. Bu renk tek başına Cuma orucu tavsiyesi değildir; Cuma gününü oruç için özel olarak ayırmaya karşı bir uyarı vardır.</source>
        <translation>Marks Friday. This colour alone is no recommendation to fast on Friday; there is a warning against singling out Friday for fasting.</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Takvim</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Renkler</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Hicri</source>
        <translation>Hijri</translation>
    </message>
    <message>
        <source>Miladi</source>
        <translation>Gregorian</translation>
    </message>
    <message>
        <source>İkisi</source>
        <translation>Both</translation>
    </message>
</context>
<context>
    <name>ColourPopup</name>
    <message>
        <source>Renk kategorileri</source>
        <translation>Colour categories</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orv::Takvimcik</name>
    <message>
        <source>%1. Hicri ay / %2</source>
        <translation>Hijri month %1 / %2</translation>
    </message>
    <message>
        <source>%1. ay / %2</source>
        <translation>Month %1 / %2</translation>
    </message>
    <message>
        <source>%1 Hicri Yili</source>
        <translation>Hijri year %1</translation>
    </message>
    <message>
        <source>%1 Miladi Yili</source>
        <translation>Gregorian year %1</translation>
    </message>
    <message>
        <source>%1 / Hicri tarih yok</source>
        <translation>%1 / no Hijri date</translation>
    </message>
    <message>
        <source>Takvim verisi bulunamadi.</source>
        <translation>No calendar data found.</translation>
    </message>
    <message>
        <source>Yil verisi bulunamadi.</source>
        <translation>No data found for the year.</translation>
    </message>
    <message>
        <source>Hicri: </source>
        <translation>Hijri: </translation>
    </message>
    <message>
        <source>Miladi: </source>
        <translation>Gregorian: </translation>
    </message>
    <message>
        <source>Kaynak: </source>
        <translation>Source: </translation>
    </message>
</context>
</TS>

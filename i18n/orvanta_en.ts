<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
<context>
    <name>AllTimesPop</name>
    <message>
        <source>Tüm Vakitler</source>
        <translation>All Times</translation>
    </message>
    <message>
        <source>İmsak</source>
        <translation>Fajr (Imsak)</translation>
    </message>
    <message>
        <source>Güneş</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Kuşluk</source>
        <translation>Ishraq</translation>
    </message>
    <message>
        <source>İşrak Vakti Sonu</source>
        <translation>End of Ishraq</translation>
    </message>
    <message>
        <source>Zeval</source>
        <translation>Zawal</translation>
    </message>
    <message>
        <source>Öğle</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>İkindi</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>İkindi Kerâhet</source>
        <translation>Asr Karahat</translation>
    </message>
    <message>
        <source>Akşam</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Akşam Kerâhet</source>
        <translation>Maghrib Karahat</translation>
    </message>
    <message>
        <source>Yatsı</source>
        <translation>Isha</translation>
    </message>
    <message>
        <source>Teheccüd</source>
        <translation>Tahajjud</translation>
    </message>
    <message>
        <source>Seher</source>
        <translation>Sahar</translation>
    </message>
    <message>
        <source>Gece İlk Üçte Bir</source>
        <translation>Night, First Third</translation>
    </message>
    <message>
        <source>Gece İkinci Üçte Bir</source>
        <translation>Night, Second Third</translation>
    </message>
    <message>
        <source>Gece Son Üçte Bir</source>
        <translation>Night, Last Third</translation>
    </message>
    <message>
        <source>Gün İlk Üçte Bir</source>
        <translation>Day, First Third</translation>
    </message>
    <message>
        <source>Gün İkinci Üçte Bir</source>
        <translation>Day, Second Third</translation>
    </message>
    <message>
        <source>Gün Son Üçte Bir</source>
        <translation>Day, Last Third</translation>
    </message>
    <message>
        <source>Dahve-i Kübra</source>
        <translation>Dahwa al-Kubra</translation>
    </message>
    <message>
        <source>Gece Yarısı</source>
        <translation>Midnight</translation>
    </message>
    <message>
        <source>📅Tarih</source>
        <translation>📅Date</translation>
    </message>
    <message>
        <source>📍Konum</source>
        <translation>📍Location</translation>
    </message>
    <message>
        <source>📍Koordinatlar</source>
        <translation>📍Coordinates</translation>
    </message>
    <message>
        <source>Kıble Açısı</source>
        <translation>Qibla Direction</translation>
    </message>
    <message>
        <source>Güneş Yüksekliği</source>
        <translation>Sun Altitude</translation>
    </message>
    <message>
        <source>Güneş Yönü (Azimut)</source>
        <translation>Sun Direction (Azimuth)</translation>
    </message>
    <message>
        <source>Kıble Saati</source>
        <translation>Qibla Time</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Kurulum tamamlanmadı.
Vakitler, konum seçildikten sonra burada görünecek.</source>
        <translation>Setup is not complete.
The times will appear here once a place is chosen.</translation>
    </message>
    <message>
        <source>Tüm Vakitler</source>
        <translation>All Times</translation>
    </message>
</context>
<context>
    <name>Month</name>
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
</context>
<context>
    <name>Period</name>
    <message>
        <source>Fecr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Güneş</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Kuşluk</source>
        <translation>Ishraq</translation>
    </message>
    <message>
        <source>Zeval</source>
        <translation>Zawal</translation>
    </message>
    <message>
        <source>Öğle</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>İkindi</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>İkindi Kerahat</source>
        <translation>Asr Karahat</translation>
    </message>
    <message>
        <source>Akşam</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Akşam Kerahat</source>
        <translation>Maghrib Karahat</translation>
    </message>
    <message>
        <source>Yatsı</source>
        <translation>Isha</translation>
    </message>
    <message>
        <source>Teheccüd</source>
        <translation>Tahajjud</translation>
    </message>
    <message>
        <source>Seher</source>
        <translation>Sahar</translation>
    </message>
    <message>
        <source>Gün İlk Üçte Bir</source>
        <translation>Day, First Third</translation>
    </message>
    <message>
        <source>Gün İkinci Üçte Bir</source>
        <translation>Day, Second Third</translation>
    </message>
    <message>
        <source>Gün Son Üçte Bir</source>
        <translation>Day, Last Third</translation>
    </message>
    <message>
        <source>Gece İlk Üçte Bir</source>
        <translation>Night, First Third</translation>
    </message>
    <message>
        <source>Gece İkinci Üçte Bir</source>
        <translation>Night, Second Third</translation>
    </message>
    <message>
        <source>Gece Son Üçte Bir</source>
        <translation>Night, Last Third</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Pazar</source>
        <translation>Sunday</translation>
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
</context>
<context>
    <name>orv::ControlOR</name>
    <message>
        <source>Kalan:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Kalan Süre: </source>
        <translation>Time left: </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="tr_TR">
<context>
    <name>AllTimesPop</name>
    <message>
        <source>Tüm Vakitler</source>
        <translation>Tüm Vakitler</translation>
    </message>
    <message>
        <source>İmsak</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Güneş</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Kuşluk</source>
        <translation>Kuşluk</translation>
    </message>
    <message>
        <source>İşrak Vakti Sonu</source>
        <translation>İşrak Vakti Sonu</translation>
    </message>
    <message>
        <source>Zeval</source>
        <translation>Zeval</translation>
    </message>
    <message>
        <source>Öğle</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>İkindi</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>İkindi Kerâhet</source>
        <translation>İkindi Kerâhet</translation>
    </message>
    <message>
        <source>Akşam</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Akşam Kerâhet</source>
        <translation>Akşam Kerâhet</translation>
    </message>
    <message>
        <source>Yatsı</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Teheccüd</source>
        <translation>Teheccüd</translation>
    </message>
    <message>
        <source>Seher</source>
        <translation>Seher</translation>
    </message>
    <message>
        <source>Gece İlk Üçte Bir</source>
        <translation>Gece İlk Üçte Bir</translation>
    </message>
    <message>
        <source>Gece İkinci Üçte Bir</source>
        <translation>Gece İkinci Üçte Bir</translation>
    </message>
    <message>
        <source>Gece Son Üçte Bir</source>
        <translation>Gece Son Üçte Bir</translation>
    </message>
    <message>
        <source>Gün İlk Üçte Bir</source>
        <translation>Gün İlk Üçte Bir</translation>
    </message>
    <message>
        <source>Gün İkinci Üçte Bir</source>
        <translation>Gün İkinci Üçte Bir</translation>
    </message>
    <message>
        <source>Gün Son Üçte Bir</source>
        <translation>Gün Son Üçte Bir</translation>
    </message>
    <message>
        <source>Dahve-i Kübra</source>
        <translation>Dahve-i Kübra</translation>
    </message>
    <message>
        <source>Gece Yarısı</source>
        <translation>Gece Yarısı</translation>
    </message>
    <message>
        <source>📅Tarih</source>
        <translation>📅Tarih</translation>
    </message>
    <message>
        <source>📍Konum</source>
        <translation>📍Konum</translation>
    </message>
    <message>
        <source>📍Koordinatlar</source>
        <translation>📍Koordinatlar</translation>
    </message>
    <message>
        <source>Kıble Açısı</source>
        <translation>Kıble Açısı</translation>
    </message>
    <message>
        <source>Güneş Yüksekliği</source>
        <translation>Güneş Yüksekliği</translation>
    </message>
    <message>
        <source>Güneş Yönü (Azimut)</source>
        <translation>Güneş Yönü (Azimut)</translation>
    </message>
    <message>
        <source>Kıble Saati</source>
        <translation>Kıble Saati</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Kurulum tamamlanmadı.
Vakitler, konum seçildikten sonra burada görünecek.</source>
        <translation>Kurulum tamamlanmadı.
Vakitler, konum seçildikten sonra burada görünecek.</translation>
    </message>
    <message>
        <source>Tüm Vakitler</source>
        <translation>Tüm Vakitler</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <source>Muharrem</source>
        <translation>Muharrem</translation>
    </message>
    <message>
        <source>Safer</source>
        <translation>Safer</translation>
    </message>
    <message>
        <source>Rebiülevvel</source>
        <translation>Rebiülevvel</translation>
    </message>
    <message>
        <source>Rebiülahir</source>
        <translation>Rebiülahir</translation>
    </message>
    <message>
        <source>Cemaziyelevvel</source>
        <translation>Cemaziyelevvel</translation>
    </message>
    <message>
        <source>Cemaziyelahir</source>
        <translation>Cemaziyelahir</translation>
    </message>
    <message>
        <source>Receb</source>
        <translation>Receb</translation>
    </message>
    <message>
        <source>Şaban</source>
        <translation>Şaban</translation>
    </message>
    <message>
        <source>Ramazan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Şevval</source>
        <translation>Şevval</translation>
    </message>
    <message>
        <source>Zilkade</source>
        <translation>Zilkade</translation>
    </message>
    <message>
        <source>Zilhicce</source>
        <translation>Zilhicce</translation>
    </message>
    <message>
        <source>Ocak</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>Şubat</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>Mart</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>Nisan</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>Mayıs</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>Haziran</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>Temmuz</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>Ağustos</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>Eylül</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>Ekim</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>Kasım</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>Aralık</source>
        <translation>Aralık</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Fecr</source>
        <translation>Fecr</translation>
    </message>
    <message>
        <source>Güneş</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Kuşluk</source>
        <translation>Kuşluk</translation>
    </message>
    <message>
        <source>Zeval</source>
        <translation>Zeval</translation>
    </message>
    <message>
        <source>Öğle</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>İkindi</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>İkindi Kerahat</source>
        <translation>İkindi Kerahat</translation>
    </message>
    <message>
        <source>Akşam</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Akşam Kerahat</source>
        <translation>Akşam Kerahat</translation>
    </message>
    <message>
        <source>Yatsı</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Teheccüd</source>
        <translation>Teheccüd</translation>
    </message>
    <message>
        <source>Seher</source>
        <translation>Seher</translation>
    </message>
    <message>
        <source>Gün İlk Üçte Bir</source>
        <translation>Gün İlk Üçte Bir</translation>
    </message>
    <message>
        <source>Gün İkinci Üçte Bir</source>
        <translation>Gün İkinci Üçte Bir</translation>
    </message>
    <message>
        <source>Gün Son Üçte Bir</source>
        <translation>Gün Son Üçte Bir</translation>
    </message>
    <message>
        <source>Gece İlk Üçte Bir</source>
        <translation>Gece İlk Üçte Bir</translation>
    </message>
    <message>
        <source>Gece İkinci Üçte Bir</source>
        <translation>Gece İkinci Üçte Bir</translation>
    </message>
    <message>
        <source>Gece Son Üçte Bir</source>
        <translation>Gece Son Üçte Bir</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Pazar</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Pazartesi</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Salı</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Çarşamba</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Perşembe</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Cuma</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Cumartesi</source>
        <translation>Cumartesi</translation>
    </message>
</context>
<context>
    <name>orv::ControlOR</name>
    <message>
        <source>Kalan:</source>
        <translation>Kalan:</translation>
    </message>
    <message>
        <source>Kalan Süre: </source>
        <translation>Kalan Süre: </translation>
    </message>
</context>
</TS>

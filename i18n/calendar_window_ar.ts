<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="tr_TR">
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Takvim</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>سنة</translation>
    </message>
    <message>
        <source>Renkler</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Hicri</source>
        <translation>هجري</translation>
    </message>
    <message>
        <source>Miladi</source>
        <translation>ميلادي</translation>
    </message>
    <message>
        <source>İkisi</source>
        <translation>كلاهما</translation>
    </message>
</context>
<context>
    <name>ColourPopup</name>
    <message>
        <source>Renk kategorileri</source>
        <translation>فئات الألوان</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>orv::Takvimcik</name>
    <message>
        <source>%1. Hicri ay / %2</source>
        <translation>الشهر الهجري %1 / %2</translation>
    </message>
    <message>
        <source>%1. ay / %2</source>
        <translation>الشهر %1 / %2</translation>
    </message>
    <message>
        <source>%1 Hicri Yili</source>
        <translation>السنة الهجرية %1</translation>
    </message>
    <message>
        <source>%1 Miladi Yili</source>
        <translation>السنة الميلادية %1</translation>
    </message>
    <message>
        <source>%1 / Hicri tarih yok</source>
        <translation>%1 / لا تاريخ هجري</translation>
    </message>
    <message>
        <source>Takvim verisi bulunamadi.</source>
        <translation>لم يُعثر على بيانات التقويم.</translation>
    </message>
    <message>
        <source>Yil verisi bulunamadi.</source>
        <translation>لم يُعثر على بيانات السنة.</translation>
    </message>
    <message>
        <source>Hicri: </source>
        <translation>هجري: </translation>
    </message>
    <message>
        <source>Miladi: </source>
        <translation>ميلادي: </translation>
    </message>
    <message>
        <source>Kaynak: </source>
        <translation>المصدر: </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="tr_TR">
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
        <source>Grafik</source>
        <translation>Chart</translation>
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
<context>
    <name>orv::YearChartModel</name>
    <message>
        <source>Bu yıl için takvim verisi yok.</source>
        <translation>There is no calendar data for this year.</translation>
    </message>
    <message>
        <source>Grafik için önce bir konum seçilmeli.</source>
        <translation>Choose a place first to see the chart.</translation>
    </message>
</context>
</TS>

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

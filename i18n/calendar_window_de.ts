<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="tr_TR">
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Takvim</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Renkler</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Hicri</source>
        <translation>Hidschri</translation>
    </message>
    <message>
        <source>Miladi</source>
        <translation>Gregorianisch</translation>
    </message>
    <message>
        <source>İkisi</source>
        <translation>Beide</translation>
    </message>
</context>
<context>
    <name>ColourPopup</name>
    <message>
        <source>Renk kategorileri</source>
        <translation>Farbkategorien</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>orv::Takvimcik</name>
    <message>
        <source>%1. Hicri ay / %2</source>
        <translation>Hidschri-Monat %1 / %2</translation>
    </message>
    <message>
        <source>%1. ay / %2</source>
        <translation>Monat %1 / %2</translation>
    </message>
    <message>
        <source>%1 Hicri Yili</source>
        <translation>Hidschri-Jahr %1</translation>
    </message>
    <message>
        <source>%1 Miladi Yili</source>
        <translation>Gregorianisches Jahr %1</translation>
    </message>
    <message>
        <source>%1 / Hicri tarih yok</source>
        <translation>%1 / kein Hidschri-Datum</translation>
    </message>
    <message>
        <source>Takvim verisi bulunamadi.</source>
        <translation>Keine Kalenderdaten gefunden.</translation>
    </message>
    <message>
        <source>Yil verisi bulunamadi.</source>
        <translation>Keine Daten für das Jahr gefunden.</translation>
    </message>
    <message>
        <source>Hicri: </source>
        <translation>Hidschri: </translation>
    </message>
    <message>
        <source>Miladi: </source>
        <translation>Gregorianisch: </translation>
    </message>
    <message>
        <source>Kaynak: </source>
        <translation>Quelle: </translation>
    </message>
</context>
</TS>

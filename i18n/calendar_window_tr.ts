<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="tr_TR">
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Takvim</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Renkler</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Hicri</source>
        <translation>Hicri</translation>
    </message>
    <message>
        <source>Miladi</source>
        <translation>Miladi</translation>
    </message>
    <message>
        <source>İkisi</source>
        <translation>İkisi</translation>
    </message>
</context>
<context>
    <name>ColourPopup</name>
    <message>
        <source>Renk kategorileri</source>
        <translation>Renk kategorileri</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>orv::Takvimcik</name>
    <message>
        <source>%1. Hicri ay / %2</source>
        <translation>%1. Hicri ay / %2</translation>
    </message>
    <message>
        <source>%1. ay / %2</source>
        <translation>%1. ay / %2</translation>
    </message>
    <message>
        <source>%1 Hicri Yili</source>
        <translation>%1 Hicri Yili</translation>
    </message>
    <message>
        <source>%1 Miladi Yili</source>
        <translation>%1 Miladi Yili</translation>
    </message>
    <message>
        <source>%1 / Hicri tarih yok</source>
        <translation>%1 / Hicri tarih yok</translation>
    </message>
    <message>
        <source>Takvim verisi bulunamadi.</source>
        <translation>Takvim verisi bulunamadi.</translation>
    </message>
    <message>
        <source>Yil verisi bulunamadi.</source>
        <translation>Yil verisi bulunamadi.</translation>
    </message>
    <message>
        <source>Hicri: </source>
        <translation>Hicri: </translation>
    </message>
    <message>
        <source>Miladi: </source>
        <translation>Miladi: </translation>
    </message>
    <message>
        <source>Kaynak: </source>
        <translation>Kaynak: </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>CircuitFile</name>
    <message numerus="yes">
        <source>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %2 byte, al più %3).</source>
        <translation>
            <numerusform>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %2 byte, al più %3).</numerusform>
            <numerusform>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %2 byte, al più %3).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::ExportProgress</name>
    <message numerus="yes">
        <source>Scritte %1 righe su %2</source>
        <translation>
            <numerusform>Scritta %1 riga su %2</numerusform>
            <numerusform>Scritte %1 righe su %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::SheetsDialog</name>
    <message numerus="yes">
        <source>Salvate %n schede in «%1».</source>
        <translation>
            <numerusform>Salvata %n scheda in «%1».</numerusform>
            <numerusform>Salvate %n schede in «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::WholeFile</name>
    <message numerus="yes">
        <source>lo spazio sul disco non basta, ne servono %1 byte.</source>
        <translation>
            <numerusform>lo spazio sul disco non basta, ne serve %1 byte.</numerusform>
            <numerusform>lo spazio sul disco non basta, ne servono %1 byte.</numerusform>
        </translation>
    </message>
</context>
</TS>

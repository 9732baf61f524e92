<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>CircuitFile</name>
    <message numerus="yes">
        <source>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %n byte, al più %2).</source>
        <translation>
            <numerusform>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %n byte, al più %2).</numerusform>
            <numerusform>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %n byte, al più %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassTestPages</name>
    <message numerus="yes">
        <source>%1 · %n esercizi · tolleranza %2 del valore giusto</source>
        <translation>
            <numerusform>%1 · %n esercizio · tolleranza %2 del valore giusto</numerusform>
            <numerusform>%1 · %n esercizi · tolleranza %2 del valore giusto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n schede</source>
        <translation>
            <numerusform>%n scheda</numerusform>
            <numerusform>%n schede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n esercizi per scheda</source>
        <translation>
            <numerusform>%n esercizio per scheda</numerusform>
            <numerusform>%n esercizi per scheda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cifre significative</source>
        <translation>
            <numerusform>%n cifra significativa</numerusform>
            <numerusform>%n cifre significative</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::ExportProgress</name>
    <message numerus="yes">
        <source>Scritte %Ln righe su %1</source>
        <translation>
            <numerusform>Scritta %Ln riga su %1</numerusform>
            <numerusform>Scritte %Ln righe su %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::SeriesFiles</name>
    <message numerus="yes">
        <source>Salvati i risultati di %n esercizi in «%1».</source>
        <translation>
            <numerusform>Salvati i risultati di %n esercizio in «%1».</numerusform>
            <numerusform>Salvati i risultati di %n esercizi in «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Esportate %n domande per Moodle in «%1».</source>
        <translation>
            <numerusform>Esportata %n domanda per Moodle in «%1».</numerusform>
            <numerusform>Esportate %n domande per Moodle in «%1».</numerusform>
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
    <message numerus="yes">
        <source>Salvata la chiave di %n schede in «%1».</source>
        <translation>
            <numerusform>Salvata la chiave di %n scheda in «%1».</numerusform>
            <numerusform>Salvata la chiave di %n schede in «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::WholeFile</name>
    <message numerus="yes">
        <source>lo spazio sul disco non basta, ne servono %Ln byte.</source>
        <translation>
            <numerusform>lo spazio sul disco non basta, ne serve %Ln byte.</numerusform>
            <numerusform>lo spazio sul disco non basta, ne servono %Ln byte.</numerusform>
        </translation>
    </message>
</context>
</TS>

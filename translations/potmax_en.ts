<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>potmax::AboutText</name>
    <message>
        <source>Licenza: %1 (GNU General Public License, versione 3 o successiva)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Librerie: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questo programma è software libero e viene fornito SENZA ALCUNA GARANZIA.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;potmax %1&lt;/h3&gt;&lt;p&gt;Potenza massima al carico: uno strumento didattico sul trasferimento della massima potenza attiva da un generatore sinusoidale a un carico.&lt;/p&gt;&lt;p&gt;Licenza: &lt;b&gt;%2&lt;/b&gt;. Il programma è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License, versione 3 o (a tua scelta) una qualsiasi versione successiva. È distribuito senza alcuna garanzia.&lt;/p&gt;&lt;p&gt;Librerie:&lt;/p&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::AppTitle</name>
    <message>
        <source>Potenza massima al carico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::CommandLine</name>
    <message>
        <source>Uso: potmax [opzioni]

Potenza massima al carico: il trasferimento della massima potenza attiva da un
generatore sinusoidale a un carico. Il programma apre la sua finestra principale;
nel programma, F1 apre la guida.

Opzioni:
  -h, --help          mostra questo aiuto ed esce
  -v, --version       mostra la versione, la licenza e le librerie ed esce
  --lingua it|en      la lingua delle finestre: it (italiano, la scelta di partenza)
                      o en (inglese); vale al posto di quella scelta nel menu

Sono accettate anche le opzioni comuni dei programmi Qt, tra cui:
  -style NOME         lo stile delle finestre (Fusion, Adwaita-Dark, ...)
  -platform NOME      il sistema di finestre (xcb, wayland, offscreen)
  -display DISPLAY    il display X11 da usare al posto di DISPLAY
  -reverse            dispone le finestre da destra a sinistra

Variabili d&apos;ambiente: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR.
Il manuale completo: man potmax
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potmax: %1 (potmax --help elenca le opzioni)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opzione sconosciuta «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca il valore dell&apos;opzione «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argomento inatteso «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lingua sconosciuta «%1»: le lingue sono it ed en</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::CursorReadout</name>
    <message>
        <source>RL e XL non calcolabili: valori troppo grandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non definita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::ExportCommands</name>
    <message>
        <source>Non ci sono ancora dati da esportare: premere prima «calcola Pmax, RLott, XLott» o «piano delle potenze».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV per fogli di calcolo italiani (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV internazionale (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>griglia-potenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::ExportProgress</name>
    <message>
        <source>Scritte %1 righe su %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – circa %1 alla fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esportazione dei dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::FailureMessage</name>
    <message>
        <source>L&apos;impedenza totale del circuito è nulla: con RL = -Re e XL = -Xe la potenza non è definita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per almeno un carico della griglia l&apos;impedenza totale è nulla: la potenza non è definita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I valori inseriti sono troppo grandi: il risultato non è calcolabile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il numero dei campioni N deve essere compreso tra 1 e 32766</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per una griglia con N = %1 campioni</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::Form1</name>
    <message>
        <source>Schema del circuito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatore sinusoidale di tensione E con impedenza interna Re + jXe, collegato al carico RL + jXL; iL è la corrente nel carico, VL la tensione ai capi del carico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tensione del generatore, in volt efficaci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resistenza interna del generatore, in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reattanza interna del generatore, in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calcola la potenza in base ai dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resistenza del carico, in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reattanza del carico, in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calcola Pmax, RLott, XLott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero dei campioni della griglia per asse, senza unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano delle potenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fattore di estensione della griglia, maggiore di 1, senza unità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mappa della potenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Veff]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL[ott]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XL[ott]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia risultati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::Form2</name>
    <message>
        <source>piano della potenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano delle potenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto di massima potenza. I valori di RL e XL per cui  la potenza sul carico risulta massima si leggono  spostando il puntatore del mouse nel punto nero al centro del cerchietto rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano delle potenze: E = %1 V, Re = %2 ohm, Xe = %3 ohm, k = %4, N = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano-delle-potenze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::GridJob</name>
    <message>
        <source>Calcolo della griglia delle potenze (N = %1)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::HelpWindow</name>
    <message>
        <source>Guida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida di potmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni su potmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::MapTexts</name>
    <message>
        <source>Con Re ≤ 0 la potenza sul carico non ha un massimo finito: non c&apos;è un ottimo teorico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottimo teorico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottimo della griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  RLott = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  XLott = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  differenza dalla teoria: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Nessuna griglia: esegui ꯊlcola Pmax, RLott, XLott» o «piano delle potenze».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> di Pmax)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  P non definita: l&apos;impedenza totale è nulla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   P non definita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> di Pmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; N = %1, Pmax = %2, RLott = %3, XLott = %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::Messages</name>
    <message>
        <source>k deve essere maggiore di 1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k deve essere maggiore di 1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k deve essere maggiore di 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la tensione del generatore E in Veff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la tensione del generatore E in Veff. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la resistenza interna del generatore Re in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la resistenza interna del generatore Re in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la reattanza interna del generatore Xe in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la reattanza interna del generatore Xe in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la resistenza del carico RL in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la resistenza di carico RL in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la reattanza del carico XL in ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la reattanza di carico XL in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere il numero dei campioni N ( N = 100 - 300 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per il numero dei campioni N ( N = 100 - 300 ). Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere il valore di k ( k &gt; 1 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di inserimento dati per il valore di k (k &gt; 1 ). Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::PlaneWindow</name>
    <message>
        <source>Memoria insufficiente per disegnare il piano delle potenze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::PowerMapWindow</name>
    <message>
        <source>Mappa della potenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mappa della potenza sul carico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala dei colori, P [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottimo teorico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottimo della griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione: P in funzione di RL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione: P in funzione di XL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valori della mappa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta dati…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico sotto il puntatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con questi valori le potenze sono troppo grandi o troppo piccole per essere disegnate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con questi valori il piano dei carichi è troppo grande o troppo piccolo per essere disegnato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da 0 a %1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mappa-della-potenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::ResultBox</name>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::ResultsText</name>
    <message>
        <source>non calcolato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::SaveDialog</name>
    <message>
        <source>Il file «%1» esiste già. Sostituirlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::StartUp</name>
    <message>
        <source>potmax: nessun display disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostati)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piattaforma «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potmax: il sistema di finestre non è raggiungibile (%1): il programma non può aprire le sue finestre
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>potmax::WholeFile</name>
    <message>
        <source>la memoria non basta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non c&apos;è una griglia da scrivere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è stato salvato: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca il permesso di scrivere nella cartella %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file che c&apos;è già è di sola lettura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cartella %1 non esiste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lo spazio sul disco non basta, ne servono %1 byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome non si può usare per un file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>con questo nome c&apos;è già una cartella.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

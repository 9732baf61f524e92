<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>Informazioni su Qt</source>
        <translation>About Qt</translation>
    </message>
</context>
<context>
    <name>CircuitExamples</name>
    <message>
        <source>Generatore induttivo (i dati iniziali)</source>
        <translation>Inductive generator (the starting values)</translation>
    </message>
    <message>
        <source>Xe = 20 Ω: il carico ottimo è 50 − j20 Ω, coniugato del generatore, e riceve Pmax = 50 W.</source>
        <translation>Xe = 20 Ω: the best load is 50 − j20 Ω, the generator’s conjugate, and it receives Pmax = 50 W.</translation>
    </message>
    <message>
        <source>Generatore capacitivo</source>
        <translation>Capacitive generator</translation>
    </message>
    <message>
        <source>Xe = −30 Ω (Xe &lt; 0): il carico ottimo è induttivo, 40 + j30 Ω, e riceve Pmax = 62,5 W.</source>
        <translation>Xe = −30 Ω (Xe &lt; 0): the best load is inductive, 40 + j30 Ω, and it receives Pmax = 62.5 W.</translation>
    </message>
    <message>
        <source>Generatore resistivo</source>
        <translation>Resistive generator</translation>
    </message>
    <message>
        <source>Xe = 0: basta RL = Re = 4 Ω, senza reattanza; il carico di 2 Ω riceve 8 W invece dei 9 W di Pmax.</source>
        <translation>Xe = 0: RL = Re = 4 Ω is enough, with no reactance; the 2 Ω load receives 8 W instead of the 9 W of Pmax.</translation>
    </message>
    <message>
        <source>Amplificatore audio e altoparlante</source>
        <translation>Audio amplifier and loudspeaker</translation>
    </message>
    <message>
        <source>Re = 0,1 Ω contro un altoparlante di 8 Ω: qui l&apos;adattamento non si cerca, conta il rendimento e l&apos;amplificatore non reggerebbe Pmax.</source>
        <translation>Re = 0.1 Ω against an 8 Ω loudspeaker: matching is not wanted here, the efficiency counts and the amplifier would not stand Pmax.</translation>
    </message>
    <message>
        <source>Sorgente di 50 Ω su carico di 50 Ω</source>
        <translation>50 Ω source on a 50 Ω load</translation>
    </message>
    <message>
        <source>Il caso adattato delle radiofrequenze: sorgente e carico di 50 Ω, metà della potenza al carico, Pmax = 0,5 W.</source>
        <translation>The matched case of radio: source and load of 50 Ω, half of the power to the load, Pmax = 0.5 W.</translation>
    </message>
</context>
<context>
    <name>CircuitFile</name>
    <message>
        <source>è più grande di %1 KiB, troppo per un file di circuito</source>
        <translation>it is larger than %1 KiB, too large for a circuit file</translation>
    </message>
    <message>
        <source>non è un file di circuito di potmax</source>
        <translation>it is not a potmax circuit file</translation>
    </message>
    <message>
        <source>il campo «%1» non è un numero di versione</source>
        <translation>the field “%1” is not a version number</translation>
    </message>
    <message>
        <source>è un file di circuito della versione %1, scritto da un potmax più recente; questo legge fino alla versione %2</source>
        <translation>it is a circuit file of version %1, written by a newer potmax; this one reads up to version %2</translation>
    </message>
    <message>
        <source>manca il campo «%1»</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>il campo «%1» non è un testo</source>
        <translation>the field “%1” is not a text</translation>
    </message>
    <message>
        <source>il campo «%1» non raccoglie i testi delle caselle</source>
        <translation>the field “%1” does not hold the texts of the entries</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato aperto: %2.</source>
        <translation>The file “%1” was not opened: %2.</translation>
    </message>
    <message>
        <source>Circuiti di potmax (*.potmax)</source>
        <translation>potmax circuits (*.potmax)</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>non esiste</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>non si può leggere (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>è un giro di collegamenti simbolici che non arriva a nessun file</source>
        <translation>is a loop of symbolic links that leads to no file</translation>
    </message>
    <message>
        <source>non si può leggere: il suo nome non è scritto in UTF-8</source>
        <translation>cannot be read: its name is not written in UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>Il file «%1» non è stato salvato: i testi delle caselle sono troppo lunghi (il file sarebbe di %n byte, al più %2).</source>
        <translation>
            <numerusform>The file “%1” was not saved: the texts of the entries are too long (the file would be %n byte, at most %2).</numerusform>
            <numerusform>The file “%1” was not saved: the texts of the entries are too long (the file would be %n bytes, at most %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassTestPages</name>
    <message>
        <source>Compito in classe</source>
        <translation>Class test</translation>
    </message>
    <message>
        <source>Chiave del compito in classe</source>
        <translation>Answer key of the class test</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (accettati da %4 a %5)</source>
        <translation>%1 = %2 %3 (accepted from %4 to %5)</translation>
    </message>
    <message>
        <source>Compito in classe · codice %1</source>
        <translation>Class test · code %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n esercizi · tolleranza %2 del valore giusto</source>
        <translation>
            <numerusform>%1 · %n exercise · tolerance %2 of the right value</numerusform>
            <numerusform>%1 · %n exercises · tolerance %2 of the right value</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome e cognome: ______________________________   Classe: ________</source>
        <translation>Name and surname: ______________________________   Class: ________</translation>
    </message>
    <message>
        <source>Esercizio %1 di %2</source>
        <translation>Exercise %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n schede</source>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n esercizi per scheda</source>
        <translation>
            <numerusform>%n exercise a sheet</numerusform>
            <numerusform>%n exercises a sheet</numerusform>
        </translation>
    </message>
    <message>
        <source>tolleranza %1</source>
        <translation>tolerance %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cifre significative</source>
        <translation>
            <numerusform>%n significant digit</numerusform>
            <numerusform>%n significant digits</numerusform>
        </translation>
    </message>
    <message>
        <source>Gli intervalli sono arrotondati verso l&apos;interno: ogni valore che vi cade è giusto.</source>
        <translation>The ranges are rounded inwards: every value within one is right.</translation>
    </message>
    <message>
        <source>Codice %1</source>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>ConstrainedOptima</name>
    <message>
        <source>η = %1 %</source>
        <translation>η = %1 %</translation>
    </message>
    <message>
        <source>RL = %1, XL = %2</source>
        <translation>RL = %1, XL = %2</translation>
    </message>
    <message>
        <source>P = %1 W (%2 % di Pmax)</source>
        <translation>P = %1 W (%2 % of Pmax)</translation>
    </message>
    <message>
        <source>nessun ottimo: con Re ≤ 0 non c&apos;è un massimo finito</source>
        <translation>no optimum: with Re ≤ 0 there is no finite maximum</translation>
    </message>
    <message>
        <source>nessun ottimo: il carico scritto è 0 e non ha un angolo</source>
        <translation>no optimum: the load entered is 0 and has no angle</translation>
    </message>
    <message>
        <source>nessun ottimo: con cos θ ≤ 0 il carico non assorbe potenza attiva</source>
        <translation>no optimum: with cos θ ≤ 0 the load takes no active power</translation>
    </message>
    <message>
        <source>nessun ottimo: i numeri sono troppo grandi per essere calcolati</source>
        <translation>no optimum: the numbers are too large to compute</translation>
    </message>
    <message>
        <source>Ottimi con vincolo</source>
        <translation>Constrained optima</translation>
    </message>
    <message>
        <source>Nessuna griglia: i suoi carichi compaiono come puntini dopo una ricerca con N fino a %1.</source>
        <translation>No grid: its loads appear as dots after a search with N up to %1.</translation>
    </message>
    <message>
        <source>La griglia è di un altro circuito: i suoi carichi non sono disegnati.</source>
        <translation>The grid belongs to another circuit: its loads are not drawn.</translation>
    </message>
    <message>
        <source>Con N = %1 la griglia ha %2 carichi: sopra N = %3 i puntini coprirebbero la mappa e non sono disegnati.</source>
        <translation>With N = %1 the grid has %2 loads: above N = %3 the dots would cover the map and are not drawn.</translation>
    </message>
    <message>
        <source>I puntini sono i %1 carichi della griglia (N = %2): la griglia sceglie il migliore tra questi, cerchiato.</source>
        <translation>The dots are the grid&apos;s %1 loads (N = %2): the grid picks the best of them, ringed.</translation>
    </message>
    <message>
        <source>Carichi della griglia</source>
        <translation>Grid loads</translation>
    </message>
    <message>
        <source>Scelta della griglia</source>
        <translation>Grid&apos;s pick</translation>
    </message>
    <message>
        <source>Ottimo con vincolo</source>
        <translation>Constrained optimum</translation>
    </message>
    <message>
        <source>Vincolo</source>
        <translation>Constraint</translation>
    </message>
    <message>
        <source>Linee di rendimento</source>
        <translation>Efficiency lines</translation>
    </message>
    <message>
        <source>Vincolo:</source>
        <translation>Constraint:</translation>
    </message>
    <message>
        <source>Ottimo con vincolo (%1)</source>
        <translation>Constrained optimum (%1)</translation>
    </message>
    <message>
        <source>η = 50 % a RL = %1 Ω, 75 % a %2 Ω, 90 % a %3 Ω</source>
        <translation>η = 50 % at RL = %1 Ω, 75 % at %2 Ω, 90 % at %3 Ω</translation>
    </message>
    <message>
        <source>P = %1 W (%2 %)</source>
        <translation>P = %1 W (%2 %)</translation>
    </message>
    <message>
        <source>Pmax = %1 W</source>
        <translation>Pmax = %1 W</translation>
    </message>
    <message>
        <source>η</source>
        <translation>η</translation>
    </message>
    <message>
        <source>η [%]</source>
        <translation>η [%]</translation>
    </message>
    <message>
        <source>P = %1 W</source>
        <translation>P = %1 W</translation>
    </message>
</context>
<context>
    <name>ExerciseFigure</name>
    <message>
        <source>Circuito: generatore %1, %2, carico %3</source>
        <translation>Circuit: generator %1, %2, load %3</translation>
    </message>
    <message>
        <source>Circuito: %1 collegata al carico %2</source>
        <translation>Circuit: %1 connected to the load %2</translation>
    </message>
</context>
<context>
    <name>ExerciseSheets</name>
    <message>
        <source>Schede degli esercizi (%1)</source>
        <translation>Exercise sheets (%1)</translation>
    </message>
    <message>
        <source>Scheda %1 di %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>Esercizio n. %1 · %2</source>
        <translation>Exercise no. %1 · %2</translation>
    </message>
    <message>
        <source>Nome e cognome: ______________________________   Classe: ________</source>
        <translation>Name and surname: ______________________________   Class: ________</translation>
    </message>
    <message>
        <source>Risposte:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>Soluzione della scheda %1 (esercizio n. %2)</source>
        <translation>Solution of sheet %1 (exercise no. %2)</translation>
    </message>
    <message>
        <source>Risultati: %1</source>
        <translation>Results: %1</translation>
    </message>
</context>
<context>
    <name>ExerciseTexts</name>
    <message>
        <source>Un generatore sinusoidale con f.e.m. E = %1 V (valore efficace) e impedenza interna Ze = %2</source>
        <translation>A sinusoidal generator with e.m.f. E = %1 V (rms value) and internal impedance Ze = %2</translation>
    </message>
    <message>
        <source>✓ giusto</source>
        <translation>✓ right</translation>
    </message>
    <message>
        <source>✗ sbagliato: il valore giusto è %1 %2</source>
        <translation>✗ wrong: the right value is %1 %2</translation>
    </message>
    <message>
        <source>Manca la risposta.</source>
        <translation>The answer is missing.</translation>
    </message>
    <message>
        <source>Non è un numero: scrivere per esempio 12,5 o 12.5 (senza unità).</source>
        <translation>Not a number: write for example 12.5 or 12,5 (without unit).</translation>
    </message>
    <message>
        <source>Il numero è troppo grande.</source>
        <translation>The number is too large.</translation>
    </message>
    <message>
        <source>Un generatore sinusoidale a %1 Hz con f.e.m. E = %2 V (valore efficace) e impedenza interna formata da Re = %3 Ω in serie con un induttore Le = %4</source>
        <translation>A sinusoidal generator at %1 Hz with e.m.f. E = %2 V (rms value) and an internal impedance made of Re = %3 Ω in series with an inductor Le = %4</translation>
    </message>
    <message>
        <source>Un generatore sinusoidale a %1 Hz con f.e.m. E = %2 V (valore efficace) e impedenza interna formata da Re = %3 Ω in serie con un condensatore Ce = %4</source>
        <translation>A sinusoidal generator at %1 Hz with e.m.f. E = %2 V (rms value) and an internal impedance made of Re = %3 Ω in series with a capacitor Ce = %4</translation>
    </message>
    <message>
        <source>✗ %1 Il valore giusto è %2 %3.</source>
        <translation>✗ %1 The right value is %2 %3.</translation>
    </message>
    <message>
        <source>Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e B, formata da una sorgente sinusoidale E0 = %1 V (valore efficace), un&apos;impedenza Z1 = %2 in serie, un&apos;impedenza Z2 = %3 in parallelo e un&apos;impedenza Z3 = %4 in serie fino ai morsetti,</source>
        <translation>A network, to be reduced first to its Thevenin equivalent at the terminals A and B, made of a sinusoidal source E0 = %1 V (rms value), an impedance Z1 = %2 in series, an impedance Z2 = %3 in parallel and an impedance Z3 = %4 in series up to the terminals,</translation>
    </message>
    <message>
        <source>Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e B, formata da due rami in parallelo sui morsetti: una sorgente sinusoidale E1 = %1 V con l&apos;impedenza Z1 = %2 e una sorgente E2 = %3 V, in fase con E1, con l&apos;impedenza Z2 = %4 (valori efficaci),</source>
        <translation>A network, to be reduced first to its Thevenin equivalent at the terminals A and B, made of two branches in parallel on the terminals: a sinusoidal source E1 = %1 V with the impedance Z1 = %2 and a source E2 = %3 V, in phase with E1, with the impedance Z2 = %4 (rms values),</translation>
    </message>
    <message>
        <source>Una rete, da ridurre prima al suo equivalente di Thevenin ai morsetti A e B, formata da una sorgente sinusoidale E0 = %1 V (valore efficace), un&apos;impedenza Z1 = %2 in serie e un&apos;impedenza Z2 = %3 in parallelo ai morsetti,</source>
        <translation>A network, to be reduced first to its Thevenin equivalent at the terminals A and B, made of a sinusoidal source E0 = %1 V (rms value), an impedance Z1 = %2 in series and an impedance Z2 = %3 in parallel across the terminals,</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>La lingua scelta sarà usata dal prossimo avvio di potmax.</source>
        <translation>The chosen language will be used from the next start of potmax.</translation>
    </message>
    <message>
        <source>%1 (dal prossimo avvio)</source>
        <translation>%1 (from the next start)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Apri circuito…</source>
        <translation>Open circuit…</translation>
    </message>
    <message>
        <source>Salva circuito…</source>
        <translation>Save circuit…</translation>
    </message>
    <message>
        <source>Esempi</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Esercizi…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Informazioni su potmax</source>
        <translation>About potmax</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Equivalente di Thevenin…</source>
        <translation>Thevenin equivalent…</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Con Re &lt; 0 il generatore non è passivo: la potenza sul carico non ha un massimo finito, non c&apos;è un ottimo teorico e non c&apos;è un rendimento.</source>
        <translation>With Re &lt; 0 the generator is not passive: the power on the load has no finite maximum, there is no theoretical optimum and no efficiency.</translation>
    </message>
    <message>
        <source>Con questi valori E²/(4·Re) è un numero troppo grande per essere calcolato: l&apos;ottimo teorico non si può dare.</source>
        <translation>With these values E²/(4·Re) is a number too large to be computed: the theoretical optimum cannot be given.</translation>
    </message>
    <message>
        <source>Con Re = 0 la potenza sul carico non ha un massimo finito: non c&apos;è un ottimo teorico.</source>
        <translation>With Re = 0 the power on the load has no finite maximum: there is no theoretical optimum.</translation>
    </message>
    <message>
        <source>Ottimo teorico</source>
        <translation>Theoretical optimum</translation>
    </message>
    <message>
        <source>Ottimo della griglia</source>
        <translation>Grid optimum</translation>
    </message>
    <message>
        <source>Ottimo della griglia (altro circuito)</source>
        <translation>Grid optimum (another circuit)</translation>
    </message>
    <message>
        <source>Nessuna griglia: esegui «calcola Pmax, RLott, XLott» o «piano delle potenze».</source>
        <translation>No grid: run “compute Pmax, RLopt, XLopt” or “power plane”.</translation>
    </message>
    <message>
        <source>Pmax teorico di quel circuito = </source>
        <translation>Theoretical Pmax of that circuit = </translation>
    </message>
    <message>
        <source>differenza dalla teoria: </source>
        <translation>difference from theory: </translation>
    </message>
    <message>
        <source>Carico</source>
        <translation>Load</translation>
    </message>
    <message>
        <source> di Pmax)</source>
        <translation> of Pmax)</translation>
    </message>
    <message>
        <source>P non definita: l&apos;impedenza totale è nulla.</source>
        <translation>P undefined: the total impedance is zero.</translation>
    </message>
    <message>
        <source>P non definita: l&apos;impedenza totale è troppo piccola per essere calcolata.</source>
        <translation>P undefined: the total impedance is too small to be computed.</translation>
    </message>
    <message>
        <source>P non definita: i numeri sono troppo grandi per essere calcolati.</source>
        <translation>P undefined: the numbers are too large to be computed.</translation>
    </message>
    <message>
        <source>P non definita: impedenza nulla</source>
        <translation>P undefined: zero impedance</translation>
    </message>
    <message>
        <source>P non definita: numeri fuori dal calcolo</source>
        <translation>P undefined: numbers beyond computing</translation>
    </message>
    <message>
        <source> di Pmax</source>
        <translation> of Pmax</translation>
    </message>
    <message>
        <source>Pmax teorico</source>
        <translation>theoretical Pmax</translation>
    </message>
    <message>
        <source>griglia</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>Veff</source>
        <translation>Vrms</translation>
    </message>
    <message>
        <source>RLott</source>
        <translation>RLopt</translation>
    </message>
    <message>
        <source>XLott</source>
        <translation>XLopt</translation>
    </message>
</context>
<context>
    <name>PhasorTexts</name>
    <message>
        <source>tensioni in V; corrente su scala propria, 1 A come %1 V</source>
        <translation>voltages in V; current on a scale of its own, 1 A as %1 V</translation>
    </message>
    <message>
        <source>%1 ott.</source>
        <translation>%1 opt.</translation>
    </message>
    <message>
        <source>potenza attiva del carico</source>
        <translation>active power of the load</translation>
    </message>
    <message>
        <source>potenza reattiva del carico</source>
        <translation>reactive power of the load</translation>
    </message>
    <message>
        <source>potenza apparente del carico</source>
        <translation>apparent power of the load</translation>
    </message>
    <message>
        <source>fattore di potenza del carico</source>
        <translation>power factor of the load</translation>
    </message>
    <message>
        <source>angolo tra VL e I</source>
        <translation>angle between VL and I</translation>
    </message>
    <message>
        <source>P generatore</source>
        <translation>P generator</translation>
    </message>
    <message>
        <source>potenza attiva erogata dal generatore</source>
        <translation>active power given out by the generator</translation>
    </message>
    <message>
        <source>rendimento, P del carico su P del generatore</source>
        <translation>efficiency, P of the load over P of the generator</translation>
    </message>
    <message>
        <source>valore efficace della corrente</source>
        <translation>rms value of the current</translation>
    </message>
    <message>
        <source>valore efficace della tensione sul carico</source>
        <translation>rms value of the load voltage</translation>
    </message>
    <message>
        <source>non definito</source>
        <translation>not defined</translation>
    </message>
    <message>
        <source>L&apos;impedenza totale (Re + RL) + j(Xe + XL) è nulla: la corrente non è definita e non ci sono fasori da disegnare.</source>
        <translation>The total impedance (Re + RL) + j(Xe + XL) is zero: the current is not defined and there are no phasors to draw.</translation>
    </message>
    <message>
        <source>Con Re + RL = 0 l&apos;impedenza totale è puramente reattiva: senza resistenza nel circuito il regime sinusoidale non si raggiunge, e i fasori e le forme d&apos;onda non si possono disegnare.</source>
        <translation>With Re + RL = 0 the total impedance is purely reactive: without resistance in the circuit the sinusoidal steady state is never reached, and the phasors and waveforms cannot be drawn.</translation>
    </message>
    <message>
        <source>Con questi valori le grandezze del circuito escono dall&apos;intervallo dei numeri che il programma sa calcolare.</source>
        <translation>With these values the quantities of the circuit leave the range of numbers the program can compute.</translation>
    </message>
    <message>
        <source>Con questi valori le grandezze sono troppo grandi o troppo piccole per essere disegnate.</source>
        <translation>With these values the quantities are too large or too small to be drawn.</translation>
    </message>
    <message>
        <source>Con Re ≤ 0 non c&apos;è un carico ottimo: la potenza sul carico non ha un massimo finito.</source>
        <translation>With Re ≤ 0 there is no optimum load: the power on the load has no finite maximum.</translation>
    </message>
    <message>
        <source>e(t) da %1 a %2 V; vL(t) da %3 a %4 V; i(t) da %5 a %6 A</source>
        <translation>e(t) from %1 to %2 V; vL(t) from %3 to %4 V; i(t) from %5 to %6 A</translation>
    </message>
    <message>
        <source>p(t) da %1 a %2 W, media P = %3 W; e(t)·i(t) da %4 a %5 W</source>
        <translation>p(t) from %1 to %2 W, mean P = %3 W; e(t)·i(t) from %4 to %5 W</translation>
    </message>
    <message>
        <source>a tratti negativa: energia che torna al generatore</source>
        <translation>negative at times: energy flowing back to the generator</translation>
    </message>
    <message>
        <source>mai negativa: nessuna energia torna al generatore</source>
        <translation>never negative: no energy flows back to the generator</translation>
    </message>
    <message>
        <source>E = %1 V, Re = %2 Ω, Xe = %3 Ω, RL = %4 Ω, XL = %5 Ω; P = %6 W, Q = %7 var, cos φ = %8</source>
        <translation>E = %1 V, Re = %2 Ω, Xe = %3 Ω, RL = %4 Ω, XL = %5 Ω; P = %6 W, Q = %7 var, cos φ = %8</translation>
    </message>
</context>
<context>
    <name>PhasorsButton</name>
    <message>
        <source>Fasori e forme d&apos;onda…</source>
        <translation>Phasors and waveforms…</translation>
    </message>
    <message>
        <source>Fasori e forme d&apos;onda</source>
        <translation>Phasors and waveforms</translation>
    </message>
</context>
<context>
    <name>PictureChoice</name>
    <message>
        <source>mappa</source>
        <translation>map</translation>
    </message>
    <message>
        <source>figura completa (mappa, sezioni e didascalia)</source>
        <translation>whole figure (map, sections and caption)</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PowerTriangleView</name>
    <message>
        <source>induttivo</source>
        <translation>inductive</translation>
    </message>
    <message>
        <source>capacitivo</source>
        <translation>capacitive</translation>
    </message>
    <message>
        <source>resistivo</source>
        <translation>resistive</translation>
    </message>
    <message>
        <source>Carico ottimo</source>
        <translation>Optimum load</translation>
    </message>
    <message>
        <source>Carico</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4), %5, %6</source>
        <translation>%1: %2, %3 (%4), %5, %6</translation>
    </message>
    <message>
        <source>Triangolo delle potenze</source>
        <translation>Power triangle</translation>
    </message>
</context>
<context>
    <name>SourceSection</name>
    <message>
        <source>Sezione: P ed η al variare di Re, carico fisso</source>
        <translation>Section: P and η as Re changes, load fixed</translation>
    </message>
    <message>
        <source>Re [Ω]  (carico fisso)</source>
        <translation>Re [Ω]  (load fixed)</translation>
    </message>
    <message>
        <source>P [W]</source>
        <translation>P [W]</translation>
    </message>
    <message>
        <source>η [%]</source>
        <translation>η [%]</translation>
    </message>
    <message>
        <source>Carico fisso RL = %1 Ω, XL = %2 Ω, Re da 0 a %3 Ω: a Re = 0 P = %4 W (η = 100 %), al Re del generatore, %5 Ω, P = %6 W (η = %7)</source>
        <translation>Load fixed at RL = %1 Ω, XL = %2 Ω, Re from 0 to %3 Ω: at Re = 0 P = %4 W (η = 100 %), at the generator&apos;s Re, %5 Ω, P = %6 W (η = %7)</translation>
    </message>
    <message>
        <source>, a Re = RL = %1 Ω P = %2 W (η = 50 %)</source>
        <translation>, at Re = RL = %1 Ω P = %2 W (η = 50 %)</translation>
    </message>
    <message>
        <source>Re = 0: %1 W</source>
        <translation>Re = 0: %1 W</translation>
    </message>
    <message>
        <source>Re = RL: %1 W</source>
        <translation>Re = RL: %1 W</translation>
    </message>
    <message>
        <source>Re = RL, il generatore: %1 W</source>
        <translation>Re = RL, the generator: %1 W</translation>
    </message>
    <message>
        <source>il generatore: %1 W</source>
        <translation>the generator: %1 W</translation>
    </message>
</context>
<context>
    <name>TheveninTexts</name>
    <message>
        <source>E0 con Z1 in serie, Z2 in parallelo e Z3 in serie</source>
        <translation>E0 with Z1 in series, Z2 in parallel and Z3 in series</translation>
    </message>
    <message>
        <source>E1 ed E2 con Z1 e Z2 in parallelo</source>
        <translation>E1 and E2 with Z1 and Z2 in parallel</translation>
    </message>
    <message>
        <source>E0 con Z1 in serie e Z2 in parallelo</source>
        <translation>E0 with Z1 in series and Z2 in parallel</translation>
    </message>
    <message>
        <source>Schema: la sorgente E0, Z1 in serie, Z2 in parallelo, poi Z3 in serie fino ai morsetti A e B.</source>
        <translation>Schematic: the source E0, Z1 in series, Z2 in parallel, then Z3 in series up to the terminals A and B.</translation>
    </message>
    <message>
        <source>Schema: due rami in parallelo sui morsetti A e B, la sorgente E1 con Z1 e la sorgente E2 con Z2.</source>
        <translation>Schematic: two branches in parallel on the terminals A and B, the source E1 with Z1 and the source E2 with Z2.</translation>
    </message>
    <message>
        <source>Schema: la sorgente E0, Z1 in serie e Z2 in parallelo ai morsetti A e B.</source>
        <translation>Schematic: the source E0, Z1 in series and Z2 in parallel across the terminals A and B.</translation>
    </message>
</context>
<context>
    <name>WaveformPlots</name>
    <message>
        <source>tensione [V]</source>
        <translation>voltage [V]</translation>
    </message>
    <message>
        <source>corrente [A]</source>
        <translation>current [A]</translation>
    </message>
    <message>
        <source>i(t), asse destro</source>
        <translation>i(t), right-hand axis</translation>
    </message>
    <message>
        <source>vL(t) ottimo</source>
        <translation>vL(t) optimum</translation>
    </message>
    <message>
        <source>i(t) ottimo</source>
        <translation>i(t) optimum</translation>
    </message>
    <message>
        <source>potenza [W]</source>
        <translation>power [W]</translation>
    </message>
    <message>
        <source>P (media)</source>
        <translation>P (mean)</translation>
    </message>
    <message>
        <source>energia restituita</source>
        <translation>energy given back</translation>
    </message>
    <message>
        <source>p(t) ottimo</source>
        <translation>p(t) optimum</translation>
    </message>
    <message>
        <source>P ottimo</source>
        <translation>P optimum</translation>
    </message>
    <message>
        <source>e(t)·i(t) ottimo</source>
        <translation>e(t)·i(t) optimum</translation>
    </message>
    <message>
        <source>tensione, ottimo [V]</source>
        <translation>voltage, optimum [V]</translation>
    </message>
    <message>
        <source>corrente, ottimo [A]</source>
        <translation>current, optimum [A]</translation>
    </message>
    <message>
        <source>potenza, ottimo [W]</source>
        <translation>power, optimum [W]</translation>
    </message>
</context>
<context>
    <name>potmax::AboutText</name>
    <message>
        <source>Licenza: %1 (GNU General Public License, versione 3 o successiva)
</source>
        <translation>Licence: %1 (GNU General Public License, version 3 or later)
</translation>
    </message>
    <message>
        <source>Librerie: %1
</source>
        <translation>Libraries: %1
</translation>
    </message>
    <message>
        <source>Questo programma è software libero e viene fornito SENZA ALCUNA GARANZIA.
</source>
        <translation>This program is free software and comes with ABSOLUTELY NO WARRANTY.
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;potmax %1&lt;/h3&gt;&lt;p&gt;Potenza massima al carico: uno strumento didattico sul trasferimento della massima potenza attiva da un generatore sinusoidale a un carico.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The potmax developers&lt;/p&gt;&lt;p&gt;Licenza: &lt;b&gt;%2&lt;/b&gt;. Il programma è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License, versione 3 o (a tua scelta) una qualsiasi versione successiva. È distribuito senza alcuna garanzia.&lt;/p&gt;&lt;p&gt;Librerie:&lt;/p&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;potmax %1&lt;/h3&gt;&lt;p&gt;Maximum power to the load: a teaching tool about the transfer of the largest active power from a sinusoidal generator to a load.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The potmax developers&lt;/p&gt;&lt;p&gt;Licence: &lt;b&gt;%2&lt;/b&gt;. The program is free software: you can redistribute it and modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes without any warranty.&lt;/p&gt;&lt;p&gt;Libraries:&lt;/p&gt;&lt;ul&gt;%3&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>potmax::AppTitle</name>
    <message>
        <source>Potenza massima al carico</source>
        <translation>Maximum power to the load</translation>
    </message>
</context>
<context>
    <name>potmax::CommandLine</name>
    <message>
        <source>potmax: %1 (potmax --help elenca le opzioni)
</source>
        <translation>potmax: %1 (potmax --help lists the options)
</translation>
    </message>
    <message>
        <source>opzione sconosciuta «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>manca il valore dell&apos;opzione «%1»</source>
        <translation>the option “%1” lacks its value</translation>
    </message>
    <message>
        <source>argomento inatteso «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>lingua sconosciuta «%1»: le lingue sono it ed en</source>
        <translation>unknown language “%1”: the languages are it and en</translation>
    </message>
    <message>
        <source>Uso: potmax [opzioni] [FILE.potmax]

Potenza massima al carico: il trasferimento della massima potenza attiva da un
generatore sinusoidale a un carico. Il programma apre la sua finestra principale;
nel programma, F1 apre la guida.

FILE.potmax, un circuito salvato con «Salva circuito…», mette i suoi dati nelle
caselle della finestra principale, senza calcolare nulla.

Opzioni:
  -h, --help          mostra questo aiuto ed esce
  -v, --version       mostra la versione, la licenza e le librerie ed esce
  --lingua it|en      la lingua delle finestre: it (italiano, la scelta di partenza)
                      o en (inglese); vale al posto di quella scelta nel menu
  --salva-mappa FILE  salva in FILE (.png, .svg o .pdf) la figura della mappa della
                      potenza di FILE.potmax, o dei dati di partenza, ed esce
                      senza aprire finestre né chiedere un display

Sono accettate anche le opzioni comuni dei programmi Qt, tra cui:
  -style NOME         lo stile delle finestre (Fusion, Adwaita-Dark, ...)
  -platform NOME      il sistema di finestre (xcb, wayland, offscreen)
  -display DISPLAY    il display X11 da usare al posto di DISPLAY
  -reverse            dispone le finestre da destra a sinistra

Variabili d&apos;ambiente: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR.
Il manuale completo: man potmax
</source>
        <translation>Usage: potmax [options] [FILE.potmax]

Maximum power to the load: the transfer of the largest active power from a
sinusoidal generator to a load. The program opens its main window; in the
program, F1 opens the guide.

FILE.potmax, a circuit saved with “Save circuit…”, puts its values into the
entries of the main window, without computing anything.

Options:
  -h, --help          show this help and exit
  -v, --version       show the version, the licence and the libraries and exit
  --lingua it|en      the language of the windows: it (Italian, the default)
                      or en (English); it overrides the one chosen in the menu
  --salva-mappa FILE  save the figure of the power map of FILE.potmax, or of the
                      starting values, in FILE (.png, .svg or .pdf) and exit,
                      without opening windows or asking for a display

The common options of Qt programs are accepted too, among them:
  -style NAME         the style of the windows (Fusion, Adwaita-Dark, ...)
  -platform NAME      the window system (xcb, wayland, offscreen)
  -display DISPLAY    the X11 display to use instead of DISPLAY
  -reverse            lay the windows out from right to left

Environment variables: DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR.
The full manual: man potmax
</translation>
    </message>
</context>
<context>
    <name>potmax::ComponentText</name>
    <message>
        <source>induttore L = %1 a %2 Hz</source>
        <translation>inductor L = %1 at %2 Hz</translation>
    </message>
    <message>
        <source>condensatore C = %1 a %2 Hz</source>
        <translation>capacitor C = %1 at %2 Hz</translation>
    </message>
</context>
<context>
    <name>potmax::CursorReadout</name>
    <message>
        <source>RL e XL non calcolabili: valori troppo grandi</source>
        <translation>RL and XL cannot be computed: values too large</translation>
    </message>
    <message>
        <source>non definita</source>
        <translation>undefined</translation>
    </message>
</context>
<context>
    <name>potmax::ExerciseFigureView</name>
    <message>
        <source>Figura del circuito</source>
        <translation>Figure of the circuit</translation>
    </message>
</context>
<context>
    <name>potmax::Exercises</name>
    <message>
        <source>RLott</source>
        <translation>RLopt</translation>
    </message>
    <message>
        <source>Lott</source>
        <translation>Lopt</translation>
    </message>
    <message>
        <source>Cott</source>
        <translation>Copt</translation>
    </message>
    <message>
        <source>XLott</source>
        <translation>XLopt</translation>
    </message>
    <message>
        <source>misto</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>n.</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>esercizio n.</source>
        <translation>exercise no.</translation>
    </message>
    <message>
        <source>f [Hz]</source>
        <translation>f [Hz]</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>soluzione vista prima</source>
        <translation>solution seen first</translation>
    </message>
    <message>
        <source>grandezza %1</source>
        <translation>quantity %1</translation>
    </message>
    <message>
        <source>unità %1</source>
        <translation>unit %1</translation>
    </message>
    <message>
        <source>risposta %1</source>
        <translation>answer %1</translation>
    </message>
    <message>
        <source>valore giusto %1</source>
        <translation>right value %1</translation>
    </message>
    <message>
        <source>esito %1</source>
        <translation>result %1</translation>
    </message>
    <message>
        <source>errore riconosciuto %1</source>
        <translation>mistake recognised %1</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>giusto</source>
        <translation>right</translation>
    </message>
    <message>
        <source>sbagliato</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Hai usato RL = Re: vale solo quando anche XL si può scegliere. Con XL fissata, l&apos;ottimo è RL = |Re + j(Xe + XL)|.</source>
        <translation>You used RL = Re: that holds only when XL can be chosen too. With XL fixed, the optimum is RL = |Re + j(Xe + XL)|.</translation>
    </message>
    <message>
        <source>Hai usato RL = Re: vale solo quando anche XL si può scegliere. Con un carico resistivo, l&apos;ottimo è RL = |Ze| = √(Re² + Xe²).</source>
        <translation>You used RL = Re: that holds only when XL can be chosen too. With a resistive load, the optimum is RL = |Ze| = √(Re² + Xe²).</translation>
    </message>
    <message>
        <source>Hai usato RL = Re, del carico coniugato: con l&apos;angolo fissato il coniugato non si può avere, e l&apos;ottimo è |ZL| = |Ze|, RL = |Ze|·cos θ.</source>
        <translation>You used RL = Re, the conjugate load&apos;s: with the angle fixed the conjugate cannot be had, and the optimum is |ZL| = |Ze|, RL = |Ze|·cos θ.</translation>
    </message>
    <message>
        <source>Hai usato XL = −Xe, del carico coniugato: con l&apos;angolo fissato il coniugato non si può avere, e l&apos;ottimo è |ZL| = |Ze|, XL = |Ze|·sin θ.</source>
        <translation>You used XL = −Xe, the conjugate load&apos;s: with the angle fixed the conjugate cannot be had, and the optimum is |ZL| = |Ze|, XL = |Ze|·sin θ.</translation>
    </message>
    <message>
        <source>Hai dato la Pmax del carico libero, E²/(4·Re): con XL fissata le reattanze non si annullano e la potenza è minore, P = E²/(2·(Re + RL)).</source>
        <translation>You gave the free load&apos;s Pmax, E²/(4·Re): with XL fixed the reactances do not cancel and the power is smaller, P = E²/(2·(Re + RL)).</translation>
    </message>
    <message>
        <source>Hai dato la Pmax del carico libero, E²/(4·Re): un carico resistivo non annulla Xe e la potenza è minore, P = E²/(2·(Re + |Ze|)).</source>
        <translation>You gave the free load&apos;s Pmax, E²/(4·Re): a resistive load does not cancel Xe and the power is smaller, P = E²/(2·(Re + |Ze|)).</translation>
    </message>
    <message>
        <source>Hai dato la Pmax del carico libero, E²/(4·Re): con l&apos;angolo fissato la potenza è minore, P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)).</source>
        <translation>You gave the free load&apos;s Pmax, E²/(4·Re): with the angle fixed the power is smaller, P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)).</translation>
    </message>
    <message>
        <source>Hai posto |ZL| = Re: con l&apos;angolo fissato il modulo ottimo è |ZL| = |Ze| = √(Re² + Xe²).</source>
        <translation>You took |ZL| = Re: with the angle fixed the best magnitude is |ZL| = |Ze| = √(Re² + Xe²).</translation>
    </message>
    <message>
        <source>Hai sbagliato il segno: il carico ottimo è il coniugato di Ze, XLott = −Xe.</source>
        <translation>The sign is wrong: the best load is the conjugate of Ze, XLopt = −Xe.</translation>
    </message>
    <message>
        <source>Hai sbagliato il segno di XL: nella somma Xe + XL ogni reattanza entra con il suo segno.</source>
        <translation>The sign of XL is wrong: in the sum Xe + XL each reactance comes with its own sign.</translation>
    </message>
    <message>
        <source>Hai sbagliato il segno di θ: il carico ha l&apos;angolo di Z0, e sin θ e XL hanno il segno di XL0.</source>
        <translation>The sign of θ is wrong: the load has the angle of Z0, and sin θ and XL have the sign of XL0.</translation>
    </message>
    <message>
        <source>Hai usato il valore di picco E·√2 al posto di quello efficace: E è già il valore efficace, e così la potenza risulta doppia.</source>
        <translation>You used the peak value E·√2 in place of the rms one: E is already the rms value, and so the power comes out doubled.</translation>
    </message>
    <message>
        <source>Hai diviso E per √2 come se fosse un valore di picco: E è già il valore efficace, e così la potenza risulta la metà.</source>
        <translation>You divided E by √2 as if it were a peak value: E is already the rms value, and so the power comes out halved.</translation>
    </message>
    <message>
        <source>Hai usato ω = f, dimenticando 2π: la reattanza di un induttore è 2π·f·L, quella di un condensatore −1/(2π·f·C).</source>
        <translation>You used ω = f, forgetting 2π: an inductor&apos;s reactance is 2π·f·L, a capacitor&apos;s −1/(2π·f·C).</translation>
    </message>
    <message>
        <source>RL = Re</source>
        <translation>RL = Re</translation>
    </message>
    <message>
        <source>XL = −Xe</source>
        <translation>XL = −Xe</translation>
    </message>
    <message>
        <source>Pmax del carico libero</source>
        <translation>free load&apos;s Pmax</translation>
    </message>
    <message>
        <source>|ZL| = Re</source>
        <translation>|ZL| = Re</translation>
    </message>
    <message>
        <source>segno di XL</source>
        <translation>sign of XL</translation>
    </message>
    <message>
        <source>E di picco per efficace</source>
        <translation>peak E for rms</translation>
    </message>
    <message>
        <source>E efficace per picco</source>
        <translation>rms E for peak</translation>
    </message>
    <message>
        <source>ω = f</source>
        <translation>ω = f</translation>
    </message>
    <message>
        <source>trova prima l&apos;equivalente</source>
        <translation>find the equivalent first</translation>
    </message>
    <message>
        <source>Hai usato E1 al posto di Eth: con due sorgenti, a vuoto ai morsetti c&apos;è Eth = (E1·Z2 + E2·Z1) / (Z1 + Z2).</source>
        <translation>You used E1 in place of Eth: with two sources, the open-circuit voltage at the terminals is Eth = (E1·Z2 + E2·Z1) / (Z1 + Z2).</translation>
    </message>
    <message>
        <source>Hai usato E0 al posto di Eth: a vuoto ai morsetti c&apos;è la tensione su Z2, quella del partitore, Eth = E0·Z2 / (Z1 + Z2).</source>
        <translation>You used E0 in place of Eth: with no load the terminals carry the voltage across Z2, the divider&apos;s, Eth = E0·Z2 / (Z1 + Z2).</translation>
    </message>
    <message>
        <source>Hai messo Z1 e Z2 in serie: con le sorgenti spente, visti dai morsetti, Z1 e Z2 sono in parallelo, Z1·Z2 / (Z1 + Z2).</source>
        <translation>You put Z1 and Z2 in series: with the sources switched off, seen from the terminals, Z1 and Z2 are in parallel, Z1·Z2 / (Z1 + Z2).</translation>
    </message>
    <message>
        <source>Hai preso soltanto Z1 per Zth: con le sorgenti spente i due rami sono in parallelo, Zth = Z1·Z2 / (Z1 + Z2).</source>
        <translation>You took only Z1 for Zth: with the sources switched off the two branches are in parallel, Zth = Z1·Z2 / (Z1 + Z2).</translation>
    </message>
    <message>
        <source>Hai dimenticato Z2 in Zth: con la sorgente spenta Z2 è in parallelo a Z1, visti dai morsetti.</source>
        <translation>You forgot Z2 in Zth: with the source switched off Z2 is in parallel with Z1, seen from the terminals.</translation>
    </message>
    <message>
        <source>Hai dimenticato E2: con due sorgenti Eth = (E1·Z2 + E2·Z1) / (Z1 + Z2), non la tensione di E1 sola.</source>
        <translation>You forgot E2: with two sources Eth = (E1·Z2 + E2·Z1) / (Z1 + Z2), not the voltage of E1 alone.</translation>
    </message>
    <message>
        <source>la sorgente per Eth</source>
        <translation>the source for Eth</translation>
    </message>
    <message>
        <source>Z1 + Z2 per Z1 ∥ Z2</source>
        <translation>Z1 + Z2 for Z1 ∥ Z2</translation>
    </message>
    <message>
        <source>Zth senza Z2</source>
        <translation>Zth without Z2</translation>
    </message>
    <message>
        <source>una sola sorgente</source>
        <translation>one source only</translation>
    </message>
</context>
<context>
    <name>potmax::ExercisesWindow</name>
    <message>
        <source>Esercizi</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Tipo di esercizio</source>
        <translation>Kind of exercise</translation>
    </message>
    <message>
        <source>&amp;Tipo:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Numero dell&apos;esercizio</source>
        <translation>Number of the exercise</translation>
    </message>
    <message>
        <source>Esercizio &amp;n.:</source>
        <translation>Exercise &amp;no.:</translation>
    </message>
    <message>
        <source>&amp;Mostra</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Nuovo esercizio</source>
        <translation>Ne&amp;w exercise</translation>
    </message>
    <message>
        <source>Stampa s&amp;chede…</source>
        <translation>&amp;Print sheets…</translation>
    </message>
    <message>
        <source>Messaggio sul numero</source>
        <translation>Message about the number</translation>
    </message>
    <message>
        <source>Testo dell&apos;esercizio</source>
        <translation>Text of the exercise</translation>
    </message>
    <message>
        <source>Risposte</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>&amp;Verifica</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Soluzione</source>
        <translation>S&amp;olution</translation>
    </message>
    <message>
        <source>Apri nella &amp;mappa</source>
        <translation>Open in the &amp;map</translation>
    </message>
    <message>
        <source>Soluzione</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Punteggio della serie</source>
        <translation>Score of the series</translation>
    </message>
    <message>
        <source>Risposta: %1 [%2]</source>
        <translation>Answer: %1 [%2]</translation>
    </message>
    <message>
        <source>Verifica di %1</source>
        <translation>Check of %1</translation>
    </message>
    <message>
        <source>Il numero dell&apos;esercizio deve essere un intero da 1 a %1: resta l&apos;esercizio n. %2.</source>
        <translation>The number of the exercise must be a whole number from 1 to %1: exercise no. %2 stays.</translation>
    </message>
    <message>
        <source>Risultati: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>Serie completata: punteggio %1 su %2. «Nuovo esercizio» comincia una nuova serie.</source>
        <translation>Series completed: score %1 of %2. “New exercise” begins a new series.</translation>
    </message>
    <message>
        <source>Serie: esercizi fatti %1 su %2, punteggio %3.</source>
        <translation>Series: exercises done %1 of %2, score %3.</translation>
    </message>
    <message>
        <source>Reattanze come com&amp;ponenti (L, C)</source>
        <translation>Reactances as components (&amp;L, C)</translation>
    </message>
    <message>
        <source>Salva &amp;risultati…</source>
        <translation>Save &amp;results…</translation>
    </message>
    <message>
        <source>Esporta per Moo&amp;dle…</source>
        <translation>Export for Moo&amp;dle…</translation>
    </message>
    <message>
        <source>Esito del salvataggio</source>
        <translation>Outcome of the saving</translation>
    </message>
    <message>
        <source>Negli esercizi con la rete le impedenze sono in ohm</source>
        <translation>In the exercises with a network the impedances are in ohms</translation>
    </message>
</context>
<context>
    <name>potmax::ExportCommands</name>
    <message>
        <source>Non ci sono ancora dati da esportare: premere prima «calcola Pmax, RLott, XLott» o «piano delle potenze».</source>
        <translation>There are no data to export yet: first press “compute Pmax, RLopt, XLopt” or “power plane”.</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>immagine</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>CSV per fogli di calcolo italiani (*.csv)</source>
        <translation>CSV for Italian spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>CSV internazionale (*.csv)</source>
        <translation>International CSV (*.csv)</translation>
    </message>
    <message>
        <source>Esporta dati</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>griglia-potenze</source>
        <translation>power-grid</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>La pagina non è stata stampata: %1.</source>
        <translation>The page was not printed: %1.</translation>
    </message>
    <message>
        <source>L&apos;immagine non è stata copiata: %1.</source>
        <translation>The picture was not copied: %1.</translation>
    </message>
</context>
<context>
    <name>potmax::ExportProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source> – circa %1 alla fine</source>
        <translation> – about %1 to go</translation>
    </message>
    <message>
        <source>Esportazione dei dati</source>
        <translation>Exporting the data</translation>
    </message>
    <message numerus="yes">
        <source>Scritte %Ln righe su %1</source>
        <translation>
            <numerusform>Written %Ln row of %1</numerusform>
            <numerusform>Written %Ln rows of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::FailureMessage</name>
    <message>
        <source>L&apos;impedenza totale del circuito è nulla: con RL = -Re e XL = -Xe la potenza non è definita</source>
        <translation>The total impedance of the circuit is zero: with RL = -Re and XL = -Xe the power is undefined</translation>
    </message>
    <message>
        <source>Per almeno un carico della griglia l&apos;impedenza totale è nulla: la potenza non è definita</source>
        <translation>For at least one load of the grid the total impedance is zero: the power is undefined</translation>
    </message>
    <message>
        <source>I valori inseriti sono troppo grandi: il risultato non è calcolabile</source>
        <translation>The values entered are too large: the result cannot be computed</translation>
    </message>
    <message>
        <source>Il numero dei campioni N deve essere compreso tra 1 e 32766</source>
        <translation>The number of samples N must be between 1 and 32766</translation>
    </message>
    <message>
        <source>L&apos;impedenza totale del circuito è troppo piccola per essere calcolata: la potenza non è definita</source>
        <translation>The total impedance of the circuit is too small to be computed: the power is not defined</translation>
    </message>
    <message>
        <source>Per almeno un carico della griglia l&apos;impedenza totale è troppo piccola per essere calcolata: la potenza non è definita</source>
        <translation>For at least one load of the grid the total impedance is too small to be computed: the power is not defined</translation>
    </message>
</context>
<context>
    <name>potmax::Form1</name>
    <message>
        <source>Schema del circuito</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <source>Generatore sinusoidale di tensione E con impedenza interna Re + jXe, collegato al carico RL + jXL; iL è la corrente nel carico, VL la tensione ai capi del carico</source>
        <translation>Sinusoidal generator of voltage E with internal impedance Re + jXe, connected to the load RL + jXL; iL is the current in the load, VL the voltage across the load</translation>
    </message>
    <message>
        <source>tensione del generatore, in volt efficaci</source>
        <translation>generator voltage, in volts rms</translation>
    </message>
    <message>
        <source>resistenza interna del generatore, in ohm</source>
        <translation>internal resistance of the generator, in ohms</translation>
    </message>
    <message>
        <source>reattanza interna del generatore, in ohm</source>
        <translation>internal reactance of the generator, in ohms</translation>
    </message>
    <message>
        <source>calcola la potenza in base ai dati</source>
        <translation>compute the power from the data</translation>
    </message>
    <message>
        <source>resistenza del carico, in ohm</source>
        <translation>load resistance, in ohms</translation>
    </message>
    <message>
        <source>reattanza del carico, in ohm</source>
        <translation>load reactance, in ohms</translation>
    </message>
    <message>
        <source>calcola Pmax, RLott, XLott</source>
        <translation>compute Pmax, RLopt, XLopt</translation>
    </message>
    <message>
        <source>numero dei campioni della griglia per asse, senza unità</source>
        <translation>number of grid samples per axis, without unit</translation>
    </message>
    <message>
        <source>piano delle potenze</source>
        <translation>power plane</translation>
    </message>
    <message>
        <source>fattore di estensione della griglia, maggiore di 1, senza unità</source>
        <translation>extent factor of the grid, greater than 1, without unit</translation>
    </message>
    <message>
        <source>mappa della potenza</source>
        <translation>power map</translation>
    </message>
    <message>
        <source>Dati</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>[Veff]</source>
        <translation>[Vrms]</translation>
    </message>
    <message>
        <source>RL[ott]</source>
        <translation>RL[opt]</translation>
    </message>
    <message>
        <source>XL[ott]</source>
        <translation>XL[opt]</translation>
    </message>
    <message>
        <source>Copia risultati</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Apri circuito</source>
        <translation>Open circuit</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>circuito</source>
        <translation>circuit</translation>
    </message>
    <message>
        <source>Salva circuito</source>
        <translation>Save circuit</translation>
    </message>
    <message>
        <source>Nota del circuito</source>
        <translation>Note of the circuit</translation>
    </message>
    <message>
        <source>risultati di un altro circuito</source>
        <translation>results of another circuit</translation>
    </message>
</context>
<context>
    <name>potmax::Form2</name>
    <message>
        <source>piano della potenze</source>
        <translation>power plane</translation>
    </message>
    <message>
        <source>piano delle potenze</source>
        <translation>power plane</translation>
    </message>
    <message>
        <source>Punto di massima potenza. I valori di RL e XL per cui  la potenza sul carico risulta massima si leggono  spostando il puntatore del mouse nel punto nero al centro del cerchietto rosso</source>
        <translation>Point of maximum power. The values of RL and XL for which the power on the load is the largest are read by moving the mouse pointer onto the black dot in the centre of the small red circle</translation>
    </message>
    <message>
        <source>Piano delle potenze: E = %1 V, Re = %2 ohm, Xe = %3 ohm, k = %4, N = %5</source>
        <translation>Power plane: E = %1 V, Re = %2 ohm, Xe = %3 ohm, k = %4, N = %5</translation>
    </message>
    <message>
        <source>piano-delle-potenze</source>
        <translation>power-plane</translation>
    </message>
</context>
<context>
    <name>potmax::FrequencyDigits</name>
    <message>
        <source>La frequenza deve essere un numero da %1 a %2 Hz: resta f = %3 Hz.</source>
        <translation>The frequency must be a number from %1 to %2 Hz: f stays %3 Hz.</translation>
    </message>
    <message>
        <source>Frequenza in hertz</source>
        <translation>Frequency in hertz</translation>
    </message>
    <message>
        <source>Fre&amp;quenza:</source>
        <translation>Fre&amp;quency:</translation>
    </message>
    <message>
        <source>Cifre significative</source>
        <translation>Significant digits</translation>
    </message>
    <message>
        <source>C&amp;ifre significative:</source>
        <translation>S&amp;ignificant digits:</translation>
    </message>
    <message>
        <source>Messaggio sulla frequenza</source>
        <translation>Message about the frequency</translation>
    </message>
</context>
<context>
    <name>potmax::GridJob</name>
    <message>
        <source>Calcolo della griglia delle potenze (N = %1)…</source>
        <translation>Computing the power grid (N = %1)…</translation>
    </message>
</context>
<context>
    <name>potmax::HelpWindow</name>
    <message>
        <source>Guida</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Guida (F1)</source>
        <translation>Guide (F1)</translation>
    </message>
    <message>
        <source>Guida di potmax</source>
        <translation>potmax guide</translation>
    </message>
    <message>
        <source>Informazioni su potmax</source>
        <translation>About potmax</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>potmax::ImpedanceEntries</name>
    <message>
        <source>Impedenza %1</source>
        <translation>Impedance %1</translation>
    </message>
    <message>
        <source>Come è data %1</source>
        <translation>How %1 is given</translation>
    </message>
    <message>
        <source>R + jX</source>
        <translation>R + jX</translation>
    </message>
    <message>
        <source>R, L, C in serie</source>
        <translation>R, L, C in series</translation>
    </message>
    <message>
        <source>Resistenza di %1 [Ω]</source>
        <translation>Resistance of %1 [Ω]</translation>
    </message>
    <message>
        <source>Reattanza di %1 [Ω]</source>
        <translation>Reactance of %1 [Ω]</translation>
    </message>
    <message>
        <source>Induttanza di %1 [mH]</source>
        <translation>Inductance of %1 [mH]</translation>
    </message>
    <message>
        <source>Capacità di %1 [µF], vuota se non c&apos;è un condensatore</source>
        <translation>Capacitance of %1 [µF], empty when there is no capacitor</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Vuota se nel ramo non c&apos;è un condensatore</source>
        <translation>Empty when the branch has no capacitor</translation>
    </message>
</context>
<context>
    <name>potmax::LongWork</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>potmax::MapFigure</name>
    <message>
        <source>potmax: «%1»: la figura si salva con l&apos;estensione .png, .svg o .pdf</source>
        <translation>potmax: “%1”: the figure is saved with the extension .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>potmax: la mappa non si può disegnare: %1</source>
        <translation>potmax: the map cannot be drawn: %1</translation>
    </message>
    <message>
        <source>potmax: la mappa non si può disegnare con questi valori</source>
        <translation>potmax: the map cannot be drawn with these values</translation>
    </message>
</context>
<context>
    <name>potmax::MapLayer</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>RL &lt; 0: nessun carico passivo</source>
        <translation>RL &lt; 0: no passive load</translation>
    </message>
</context>
<context>
    <name>potmax::MapSections</name>
    <message>
        <source>P [W]</source>
        <translation>P [W]</translation>
    </message>
    <message>
        <source>RL [Ω]  (XL = −Xe = %1 Ω)</source>
        <translation>RL [Ω]  (XL = −Xe = %1 Ω)</translation>
    </message>
    <message>
        <source>XL [Ω]  (RL = Re = %1 Ω)</source>
        <translation>XL [Ω]  (RL = Re = %1 Ω)</translation>
    </message>
    <message>
        <source>Pmax = %1 W</source>
        <translation>Pmax = %1 W</translation>
    </message>
</context>
<context>
    <name>potmax::Messages</name>
    <message>
        <source>k deve essere maggiore di 1!</source>
        <translation>k must be greater than 1!</translation>
    </message>
    <message>
        <source>k deve essere maggiore di 1 !</source>
        <translation>k must be greater than 1 !</translation>
    </message>
    <message>
        <source>k deve essere maggiore di 0</source>
        <translation>k must be greater than 0</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la tensione del generatore E in Veff</source>
        <translation>You forgot to enter the generator voltage E in Vrms</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la tensione del generatore E in Veff. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the generator voltage E in Vrms. You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la resistenza interna del generatore Re in ohm</source>
        <translation>You forgot to enter the internal resistance of the generator Re in ohms</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la resistenza interna del generatore Re in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the internal resistance of the generator Re in ohms. You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la reattanza interna del generatore Xe in ohm</source>
        <translation>You forgot to enter the internal reactance of the generator Xe in ohms</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la reattanza interna del generatore Xe in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the internal reactance of the generator Xe in ohms. You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la resistenza del carico RL in ohm</source>
        <translation>You forgot to enter the load resistance RL in ohms</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la resistenza di carico RL in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the load resistance RL in ohms. You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere la reattanza del carico XL in ohm</source>
        <translation>You forgot to enter the load reactance XL in ohms</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per la reattanza di carico XL in ohm. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the load reactance XL in ohms. You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere il numero dei campioni N ( N = 100 - 300 )</source>
        <translation>You forgot to enter the number of samples N ( N = 100 - 300 )</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per il numero dei campioni N ( N = 100 - 300 ). Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the number of samples N ( N = 100 - 300 ). You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere il valore di k ( k &gt; 1 )</source>
        <translation>You forgot to enter the value of k ( k &gt; 1 )</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per il valore di k (k &gt; 1 ). Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Data entry error for the value of k (k &gt; 1 ). You can only enter rational numbers with the point as the decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
</context>
<context>
    <name>potmax::Optimum</name>
    <message>
        <source>L&apos;angolo θ è quello di Z0 = %1: |Z0| = √(%2 + %3) = %4 Ω.</source>
        <translation>The angle θ is that of Z0 = %1: |Z0| = √(%2 + %3) = %4 Ω.</translation>
    </message>
    <message>
        <source>cos θ = %1 / %2 = %3, sin θ = %4 / %2 = %5 (θ = %6°).</source>
        <translation>cos θ = %1 / %2 = %3, sin θ = %4 / %2 = %5 (θ = %6°).</translation>
    </message>
    <message>
        <source>Con l&apos;angolo fissato la potenza è massima per |ZL| = |Ze| = √(Re² + Xe²) = √(%1 + %2) = %3 Ω.</source>
        <translation>With the angle fixed the power is largest for |ZL| = |Ze| = √(Re² + Xe²) = √(%1 + %2) = %3 Ω.</translation>
    </message>
    <message>
        <source>RL = |Ze|·cos θ = %1 · %2 = %3 Ω, XL = |Ze|·sin θ = %1 · %4 = %5 Ω.</source>
        <translation>RL = |Ze|·cos θ = %1 · %2 = %3 Ω, XL = |Ze|·sin θ = %1 · %4 = %5 Ω.</translation>
    </message>
    <message>
        <source>P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)) = %1 · %2 / (2 · (%3 + %4 · %2 + %5 · %6)) = %7 W.</source>
        <translation>P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)) = %1 · %2 / (2 · (%3 + %4 · %2 + %5 · %6)) = %7 W.</translation>
    </message>
    <message>
        <source>Angolo fisso, θ = %1°</source>
        <translation>Fixed angle, θ = %1°</translation>
    </message>
    <message>
        <source>Angolo fisso</source>
        <translation>Fixed angle</translation>
    </message>
    <message>
        <source>|ZL| [Ω]  (θ = %1°, %2)</source>
        <translation>|ZL| [Ω]  (θ = %1°, %2)</translation>
    </message>
    <message>
        <source>%1 alimenta un carico ZL del quale è fissato l&apos;angolo, quello di Z0 = %2: si può scegliere soltanto il modulo |ZL|. Trovare la resistenza RL e la reattanza XL del carico che riceve la massima potenza attiva e calcolare quella potenza P.</source>
        <translation>%1 feeds a load ZL whose angle is fixed, that of Z0 = %2: only the magnitude |ZL| can be chosen. Find the resistance RL and the reactance XL of the load that receives the largest active power and compute that power P.</translation>
    </message>
    <message>
        <source>angolo di %1</source>
        <translation>angle of %1</translation>
    </message>
    <message>
        <source>angolo fisso</source>
        <translation>fixed angle</translation>
    </message>
    <message>
        <source>Con XL fissata, P = E²·RL / ((Re + RL)² + (Xe + XL)²) è massima per RL = √(Re² + (Xe + XL)²).</source>
        <translation>With XL fixed, P = E²·RL / ((Re + RL)² + (Xe + XL)²) is largest for RL = √(Re² + (Xe + XL)²).</translation>
    </message>
    <message>
        <source>Xe + XL = %1 + %2 = %3 Ω.</source>
        <translation>Xe + XL = %1 + %2 = %3 Ω.</translation>
    </message>
    <message>
        <source>RL = √(%1 + %2) = %3 Ω.</source>
        <translation>RL = √(%1 + %2) = %3 Ω.</translation>
    </message>
    <message>
        <source>P = E² / (2·(Re + RL)) = %1 / (2 · (%2 + %3)) = %4 W.</source>
        <translation>P = E² / (2·(Re + RL)) = %1 / (2 · (%2 + %3)) = %4 W.</translation>
    </message>
    <message>
        <source>Reattanza fissa, XL = %1</source>
        <translation>Fixed reactance, XL = %1</translation>
    </message>
    <message>
        <source>RL [Ω]  (XL = %1 Ω, %2)</source>
        <translation>RL [Ω]  (XL = %1 Ω, %2)</translation>
    </message>
    <message>
        <source>%1 alimenta un carico di reattanza fissa XL = %2 Ω, del quale si può scegliere soltanto la resistenza RL. Trovare il valore di RL che rende massima la potenza attiva sul carico e calcolare quella potenza P.</source>
        <translation>%1 feeds a load of fixed reactance XL = %2 Ω, of which only the resistance RL can be chosen. Find the value of RL that makes the active power on the load the largest and compute that power P.</translation>
    </message>
    <message>
        <source>XL = %1 Ω</source>
        <translation>XL = %1 Ω</translation>
    </message>
    <message>
        <source>reattanza fissa</source>
        <translation>fixed reactance</translation>
    </message>
    <message>
        <source>La potenza attiva è massima quando le reattanze si annullano: XLott = −Xe = −%1 = %2 Ω.</source>
        <translation>The active power is largest when the reactances cancel: XLopt = −Xe = −%1 = %2 Ω.</translation>
    </message>
    <message>
        <source>Allora P = E²·RL / (Re + RL)², massima per RLott = Re = %1 Ω.</source>
        <translation>Then P = E²·RL / (Re + RL)², largest for RLopt = Re = %1 Ω.</translation>
    </message>
    <message>
        <source>Pmax = E² / (4·Re) = %1 / (4 · %2) = %3 W.</source>
        <translation>Pmax = E² / (4·Re) = %1 / (4 · %2) = %3 W.</translation>
    </message>
    <message>
        <source>%1 alimenta un carico ZL = RL + jXL. Trovare la resistenza RLott e la reattanza XLott del carico che riceve la massima potenza attiva e calcolare la potenza massima Pmax.</source>
        <translation>%1 feeds a load ZL = RL + jXL. Find the resistance RLopt and the reactance XLopt of the load that receives the largest active power and compute the maximum power Pmax.</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>libero</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Con XL = 0, P = E²·RL / ((Re + RL)² + Xe²) è massima per RL = |Ze| = √(Re² + Xe²).</source>
        <translation>With XL = 0, P = E²·RL / ((Re + RL)² + Xe²) is largest for RL = |Ze| = √(Re² + Xe²).</translation>
    </message>
    <message>
        <source>RL = |Ze| = √(%1 + %2) = %3 Ω.</source>
        <translation>RL = |Ze| = √(%1 + %2) = %3 Ω.</translation>
    </message>
    <message>
        <source>P = E² / (2·(Re + |Ze|)) = %1 / (2 · (%2 + %3)) = %4 W.</source>
        <translation>P = E² / (2·(Re + |Ze|)) = %1 / (2 · (%2 + %3)) = %4 W.</translation>
    </message>
    <message>
        <source>Carico resistivo, XL = 0</source>
        <translation>Resistive load, XL = 0</translation>
    </message>
    <message>
        <source>RL [Ω]  (XL = 0, %1)</source>
        <translation>RL [Ω]  (XL = 0, %1)</translation>
    </message>
    <message>
        <source>%1 alimenta un carico puramente resistivo RL (XL = 0). Trovare il valore di RL che rende massima la potenza attiva sul carico e calcolare quella potenza P.</source>
        <translation>%1 feeds a purely resistive load RL (XL = 0). Find the value of RL that makes the active power on the load the largest and compute that power P.</translation>
    </message>
    <message>
        <source>XL = 0</source>
        <translation>XL = 0</translation>
    </message>
    <message>
        <source>carico resistivo</source>
        <translation>resistive load</translation>
    </message>
    <message>
        <source>Xe = 2π·f·Le = 2π · %1 Hz · %2 = %3 Ω.</source>
        <translation>Xe = 2π·f·Le = 2π · %1 Hz · %2 = %3 Ω.</translation>
    </message>
    <message>
        <source>Xe = −1 / (2π·f·Ce) = −1 / (2π · %1 Hz · %2) = %3 Ω.</source>
        <translation>Xe = −1 / (2π·f·Ce) = −1 / (2π · %1 Hz · %2) = %3 Ω.</translation>
    </message>
    <message>
        <source>XL = 2π·f·L = 2π · %1 Hz · %2 = %3 Ω.</source>
        <translation>XL = 2π·f·L = 2π · %1 Hz · %2 = %3 Ω.</translation>
    </message>
    <message>
        <source>XL = −1 / (2π·f·C) = −1 / (2π · %1 Hz · %2) = %3 Ω.</source>
        <translation>XL = −1 / (2π·f·C) = −1 / (2π · %1 Hz · %2) = %3 Ω.</translation>
    </message>
    <message>
        <source>XL0 = 2π·f·L0 = 2π · %1 Hz · %2 = %3 Ω.</source>
        <translation>XL0 = 2π·f·L0 = 2π · %1 Hz · %2 = %3 Ω.</translation>
    </message>
    <message>
        <source>XL0 = −1 / (2π·f·C0) = −1 / (2π · %1 Hz · %2) = %3 Ω.</source>
        <translation>XL0 = −1 / (2π·f·C0) = −1 / (2π · %1 Hz · %2) = %3 Ω.</translation>
    </message>
    <message>
        <source>Lott = XLott / (2π·f) = %1 / (2π · %2 Hz) = %3.</source>
        <translation>Lopt = XLopt / (2π·f) = %1 / (2π · %2 Hz) = %3.</translation>
    </message>
    <message>
        <source>Cott = −1 / (2π·f·XLott) = −1 / (2π · %2 Hz · %1 Ω) = %3.</source>
        <translation>Copt = −1 / (2π·f·XLopt) = −1 / (2π · %2 Hz · %1 Ω) = %3.</translation>
    </message>
    <message>
        <source>L = XL / (2π·f) = %1 / (2π · %2 Hz) = %3.</source>
        <translation>L = XL / (2π·f) = %1 / (2π · %2 Hz) = %3.</translation>
    </message>
    <message>
        <source>C = −1 / (2π·f·XL) = −1 / (2π · %2 Hz · %1 Ω) = %3.</source>
        <translation>C = −1 / (2π·f·XL) = −1 / (2π · %2 Hz · %1 Ω) = %3.</translation>
    </message>
    <message>
        <source>%1 alimenta un carico ZL del quale è fissato l&apos;angolo, quello di una resistenza R0 = %2 Ω in serie con un induttore L0 = %3: si può scegliere soltanto il modulo |ZL|. Trovare la resistenza RL e l&apos;induttanza L del carico che riceve la massima potenza attiva e calcolare quella potenza P.</source>
        <translation>%1 feeds a load ZL whose angle is fixed, that of a resistance R0 = %2 Ω in series with an inductor L0 = %3: only the magnitude |ZL| can be chosen. Find the resistance RL and the inductance L of the load that receives the largest active power and compute that power P.</translation>
    </message>
    <message>
        <source>%1 alimenta un carico ZL del quale è fissato l&apos;angolo, quello di una resistenza R0 = %2 Ω in serie con un condensatore C0 = %3: si può scegliere soltanto il modulo |ZL|. Trovare la resistenza RL e la capacità C del carico che riceve la massima potenza attiva e calcolare quella potenza P.</source>
        <translation>%1 feeds a load ZL whose angle is fixed, that of a resistance R0 = %2 Ω in series with a capacitor C0 = %3: only the magnitude |ZL| can be chosen. Find the resistance RL and the capacitance C of the load that receives the largest active power and compute that power P.</translation>
    </message>
    <message>
        <source>angolo di R0 = %1 Ω e L0 = %2</source>
        <translation>angle of R0 = %1 Ω and L0 = %2</translation>
    </message>
    <message>
        <source>angolo di R0 = %1 Ω e C0 = %2</source>
        <translation>angle of R0 = %1 Ω and C0 = %2</translation>
    </message>
    <message>
        <source>%1 alimenta un carico formato da un induttore fisso L = %2 in serie con una resistenza RL da scegliere. Trovare il valore di RL che rende massima la potenza attiva sul carico e calcolare quella potenza P.</source>
        <translation>%1 feeds a load made of a fixed inductor L = %2 in series with a resistance RL to be chosen. Find the value of RL that makes the active power on the load the largest and compute that power P.</translation>
    </message>
    <message>
        <source>%1 alimenta un carico formato da un condensatore fisso C = %2 in serie con una resistenza RL da scegliere. Trovare il valore di RL che rende massima la potenza attiva sul carico e calcolare quella potenza P.</source>
        <translation>%1 feeds a load made of a fixed capacitor C = %2 in series with a resistance RL to be chosen. Find the value of RL that makes the active power on the load the largest and compute that power P.</translation>
    </message>
    <message>
        <source>L = %1</source>
        <translation>L = %1</translation>
    </message>
    <message>
        <source>C = %1</source>
        <translation>C = %1</translation>
    </message>
    <message>
        <source>La potenza attiva è massima quando le reattanze si annullano: XLott = −Xe = %1 Ω.</source>
        <translation>The active power is largest when the reactances cancel: XLopt = −Xe = %1 Ω.</translation>
    </message>
    <message>
        <source>%1 alimenta un carico formato da una resistenza RL in serie con un condensatore C. Trovare la resistenza RLott e la capacità Cott che rendono massima la potenza attiva sul carico e calcolare la potenza massima Pmax.</source>
        <translation>%1 feeds a load made of a resistance RL in series with a capacitor C. Find the resistance RLopt and the capacitance Copt that make the active power on the load the largest and compute the maximum power Pmax.</translation>
    </message>
    <message>
        <source>%1 alimenta un carico formato da una resistenza RL in serie con un induttore L. Trovare la resistenza RLott e l&apos;induttanza Lott che rendono massima la potenza attiva sul carico e calcolare la potenza massima Pmax.</source>
        <translation>%1 feeds a load made of a resistance RL in series with an inductor L. Find the resistance RLopt and the inductance Lopt that make the active power on the load the largest and compute the maximum power Pmax.</translation>
    </message>
</context>
<context>
    <name>potmax::PhasorWindow</name>
    <message>
        <source>Fasori e forme d&apos;onda</source>
        <translation>Phasors and waveforms</translation>
    </message>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Forme d&apos;onda di e(t), vL(t) e i(t)</source>
        <translation>Waveforms of e(t), vL(t) and i(t)</translation>
    </message>
    <message>
        <source>Potenze istantanee p(t) ed e(t)·i(t)</source>
        <translation>Instantaneous powers p(t) and e(t)·i(t)</translation>
    </message>
    <message>
        <source>Confronta con il carico ottimo</source>
        <translation>Compare with the optimum load</translation>
    </message>
    <message>
        <source>Carico</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Carico ottimo</source>
        <translation>Optimum load</translation>
    </message>
    <message>
        <source>%1, %2 = %3</source>
        <translation>%1, %2 = %3</translation>
    </message>
    <message>
        <source>%1, carico ottimo, %2 = %3</source>
        <translation>%1, optimum load, %2 = %3</translation>
    </message>
    <message>
        <source>Diagramma dei fasori e forme d&apos;onda</source>
        <translation>Phasor diagram and waveforms</translation>
    </message>
    <message>
        <source>Grandezze del carico</source>
        <translation>Quantities of the load</translation>
    </message>
    <message>
        <source>fasori-e-forme-d-onda</source>
        <translation>phasors-and-waveforms</translation>
    </message>
    <message>
        <source>Reattanze come componenti</source>
        <translation>Reactances as components</translation>
    </message>
</context>
<context>
    <name>potmax::PictureFiles</name>
    <message>
        <source>la codifica %1 non è riuscita</source>
        <translation>the %1 encoding failed</translation>
    </message>
    <message>
        <source>la memoria non basta per un&apos;immagine di %1 × %2 pixel</source>
        <translation>there is not enough memory for a picture of %1 × %2 pixels</translation>
    </message>
    <message>
        <source>la memoria non basta per disegnare l&apos;immagine</source>
        <translation>there is not enough memory to draw the picture</translation>
    </message>
    <message>
        <source>l&apos;immagine è vuota</source>
        <translation>the picture is empty</translation>
    </message>
</context>
<context>
    <name>potmax::PlaneWindow</name>
    <message>
        <source>Memoria insufficiente per disegnare il piano delle potenze</source>
        <translation>Not enough memory to draw the power plane</translation>
    </message>
</context>
<context>
    <name>potmax::PowerMapWindow</name>
    <message>
        <source>Mappa della potenza</source>
        <translation>Power map</translation>
    </message>
    <message>
        <source>Mappa della potenza sul carico</source>
        <translation>Map of the power on the load</translation>
    </message>
    <message>
        <source>Scala dei colori, P [W]</source>
        <translation>Colour scale, P [W]</translation>
    </message>
    <message>
        <source>Ottimo teorico</source>
        <translation>Theoretical optimum</translation>
    </message>
    <message>
        <source>Ottimo della griglia</source>
        <translation>Grid optimum</translation>
    </message>
    <message>
        <source>Sezione: P in funzione di RL</source>
        <translation>Section: P as a function of RL</translation>
    </message>
    <message>
        <source>Sezione: P in funzione di XL</source>
        <translation>Section: P as a function of XL</translation>
    </message>
    <message>
        <source>Valori della mappa</source>
        <translation>Values of the map</translation>
    </message>
    <message>
        <source>Vista iniziale</source>
        <translation>Initial view</translation>
    </message>
    <message>
        <source>Esporta dati…</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>Esporta dati</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Carico sotto il puntatore</source>
        <translation>Load under the pointer</translation>
    </message>
    <message>
        <source>Con questi valori le potenze sono troppo grandi o troppo piccole per essere disegnate.</source>
        <translation>With these values the powers are too large or too small to be drawn.</translation>
    </message>
    <message>
        <source>Con questi valori il piano dei carichi è troppo grande o troppo piccolo per essere disegnato.</source>
        <translation>With these values the plane of the loads is too large or too small to be drawn.</translation>
    </message>
    <message>
        <source>mappa-della-potenza</source>
        <translation>power-map</translation>
    </message>
    <message>
        <source>Carico</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copia valori esatti</source>
        <translation>Copy exact values</translation>
    </message>
    <message>
        <source>Stessa scala</source>
        <translation>Same scale</translation>
    </message>
    <message>
        <source>Stessa scala su RL e XL</source>
        <translation>Same scale on RL and XL</translation>
    </message>
    <message>
        <source>Un ohm ha la stessa lunghezza sui due assi: le linee di uguale potenza sono cerchi</source>
        <translation>One ohm has the same length on both axes: the lines of equal power are circles</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>fino a Pmax</source>
        <translation>up to Pmax</translation>
    </message>
    <message>
        <source>Colori:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>P [W], fino al massimo visibile</source>
        <translation>P [W], up to the largest in view</translation>
    </message>
    <message>
        <source>P al variare di Re</source>
        <translation>P as Re changes</translation>
    </message>
    <message>
        <source>Sezione di P al variare di Re, con il carico fisso</source>
        <translation>Section of P as Re changes, with the load fixed</translation>
    </message>
    <message>
        <source>Perché non Re = RL? Il carico scritto resta fisso e la resistenza del generatore va da 0 a k·Re: il carico riceve di più quando Re è più piccola</source>
        <translation>Why not Re = RL? The load entered stays fixed and the generator&apos;s resistance goes from 0 to k·Re: the load receives the most when Re is smallest</translation>
    </message>
    <message>
        <source>figura-della-potenza</source>
        <translation>power-figure</translation>
    </message>
    <message>
        <source>P [W], dal minimo al massimo visibile</source>
        <translation>P [W], from the least to the largest in view</translation>
    </message>
    <message>
        <source>da %1 a %2 W</source>
        <translation>from %1 to %2 W</translation>
    </message>
    <message>
        <source>dal minimo al massimo visibile</source>
        <translation>from the least to the largest in view</translation>
    </message>
</context>
<context>
    <name>potmax::PrintedPage</name>
    <message>
        <source>la stampa non si è potuta avviare</source>
        <translation>the printing could not be started</translation>
    </message>
    <message>
        <source>la pagina non si è potuta stampare</source>
        <translation>the page could not be printed</translation>
    </message>
</context>
<context>
    <name>potmax::ResultBox</name>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>potmax::ResultsText</name>
    <message>
        <source>non calcolato</source>
        <translation>not computed</translation>
    </message>
</context>
<context>
    <name>potmax::SaveDialog</name>
    <message>
        <source>Il file «%1» esiste già. Sostituirlo?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>potmax::SchematicView</name>
    <message>
        <source>Schema della rete</source>
        <translation>Schematic of the network</translation>
    </message>
</context>
<context>
    <name>potmax::SeriesFiles</name>
    <message>
        <source>potmax, %1 n. %2</source>
        <translation>potmax, %1 no. %2</translation>
    </message>
    <message>
        <source>Risultati: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>%1 in %2 (scrivere solo il numero):</source>
        <translation>%1 in %2 (write the number only):</translation>
    </message>
    <message>
        <source>Giusto.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Il valore non è giusto.</source>
        <translation>The value is not right.</translation>
    </message>
    <message>
        <source>CSV per fogli di calcolo italiani (*.csv)</source>
        <translation>CSV for Italian spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>CSV internazionale (*.csv)</source>
        <translation>International CSV (*.csv)</translation>
    </message>
    <message>
        <source>Salva risultati</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>risultati</source>
        <translation>results</translation>
    </message>
    <message numerus="yes">
        <source>Salvati i risultati di %n esercizi in «%1».</source>
        <translation>
            <numerusform>Saved the results of %n exercise in “%1”.</numerusform>
            <numerusform>Saved the results of %n exercises in “%1”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Esporta per Moodle</source>
        <translation>Export for Moodle</translation>
    </message>
    <message>
        <source>esercizi-moodle</source>
        <translation>moodle-exercises</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message numerus="yes">
        <source>Esportate %n domande per Moodle in «%1».</source>
        <translation>
            <numerusform>Exported %n question for Moodle in “%1”.</numerusform>
            <numerusform>Exported %n questions for Moodle in “%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::SheetsDialog</name>
    <message>
        <source>Stampa schede</source>
        <translation>Print sheets</translation>
    </message>
    <message>
        <source>Esercizi «%1», diversi per ogni studente, a partire dall&apos;esercizio n. %2; le soluzioni seguono su pagine a parte.</source>
        <translation>Exercises “%1”, different for each student, starting from exercise no. %2; the solutions follow on separate pages.</translation>
    </message>
    <message>
        <source>Numero di schede</source>
        <translation>Number of sheets</translation>
    </message>
    <message>
        <source>Esito</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Numero di &amp;schede:</source>
        <translation>Number of &amp;sheets:</translation>
    </message>
    <message>
        <source>S&amp;tampa…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Salva &amp;PDF…</source>
        <translation>Save P&amp;DF…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Salva le schede</source>
        <translation>Save the sheets</translation>
    </message>
    <message>
        <source>schede</source>
        <translation>sheets</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Schede &amp;numerate, con le soluzioni</source>
        <translation>&amp;Numbered sheets, with the solutions</translation>
    </message>
    <message>
        <source>Compito in c&amp;lasse, con i codici e la chiave</source>
        <translation>C&amp;lass test, with the codes and the key</translation>
    </message>
    <message>
        <source>Numero di schede del compito</source>
        <translation>Number of sheets of the test</translation>
    </message>
    <message>
        <source>Esercizi per scheda</source>
        <translation>Exercises a sheet</translation>
    </message>
    <message>
        <source>Tolleranza in percento</source>
        <translation>Tolerance in percent</translation>
    </message>
    <message>
        <source>Numero di sc&amp;hede:</source>
        <translation>Number of s&amp;heets:</translation>
    </message>
    <message>
        <source>&amp;Esercizi per scheda:</source>
        <translation>&amp;Exercises a sheet:</translation>
    </message>
    <message>
        <source>T&amp;olleranza:</source>
        <translation>T&amp;olerance:</translation>
    </message>
    <message>
        <source>Stampa la chia&amp;ve…</source>
        <translation>Print the &amp;key…</translation>
    </message>
    <message>
        <source>Salva la chiave in P&amp;DF…</source>
        <translation>Save the key as PD&amp;F…</translation>
    </message>
    <message>
        <source>Esercizi «%1», diversi per ogni studente: ogni scheda porta un codice al posto del numero dell&apos;esercizio e la tolleranza; la chiave, a parte, ha per ogni codice i dati e le risposte.</source>
        <translation>Exercises “%1”, different for every student: each sheet carries a code in place of the exercise number, and the tolerance; the key, apart, holds each code&apos;s data and answers.</translation>
    </message>
    <message>
        <source>Anteprima: %1</source>
        <translation>Preview: %1</translation>
    </message>
    <message>
        <source>compito</source>
        <translation>test</translation>
    </message>
    <message numerus="yes">
        <source>Salvate %n schede in «%1».</source>
        <translation>
            <numerusform>Saved %n sheet in “%1”.</numerusform>
            <numerusform>Saved %n sheets in “%1”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Salva la chiave</source>
        <translation>Save the key</translation>
    </message>
    <message>
        <source>chiave</source>
        <translation>key</translation>
    </message>
    <message numerus="yes">
        <source>Salvata la chiave di %n schede in «%1».</source>
        <translation>
            <numerusform>Saved the key of %n sheet in “%1”.</numerusform>
            <numerusform>Saved the key of %n sheets in “%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>potmax::SourceSweep</name>
    <message>
        <source>Con Re ≤ 0 non c&apos;è un intervallo da 0 a k·Re da percorrere.</source>
        <translation>With Re ≤ 0 there is no range from 0 to k·Re to sweep.</translation>
    </message>
    <message>
        <source>Con RL ≤ 0 il carico non assorbe potenza attiva: non c&apos;è una potenza da seguire al variare di Re.</source>
        <translation>With RL ≤ 0 the load takes no active power: there is no power to follow as Re changes.</translation>
    </message>
    <message>
        <source>Con questi valori le potenze escono dall&apos;intervallo dei numeri che il programma sa calcolare.</source>
        <translation>With these values the powers leave the range of numbers the program can compute.</translation>
    </message>
</context>
<context>
    <name>potmax::StartUp</name>
    <message>
        <source>potmax: nessun display disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostati)
</source>
        <translation>potmax: no display available (DISPLAY and WAYLAND_DISPLAY are not set)
</translation>
    </message>
    <message>
        <source>piattaforma «%1»</source>
        <translation>platform “%1”</translation>
    </message>
    <message>
        <source>potmax: il sistema di finestre non è raggiungibile (%1): il programma non può aprire le sue finestre
</source>
        <translation>potmax: the window system cannot be reached (%1): the program cannot open its windows
</translation>
    </message>
</context>
<context>
    <name>potmax::Thevenin</name>
    <message>
        <source>%1: manca il valore.</source>
        <translation>%1: the value is missing.</translation>
    </message>
    <message>
        <source>%1: scrivi un numero, con la virgola o il punto (per esempio 4,7 o 4.7e-3).</source>
        <translation>%1: type a number, with the comma or the point (for example 4,7 or 4.7e-3).</translation>
    </message>
    <message>
        <source>%1: il numero è troppo grande per essere calcolato.</source>
        <translation>%1: the number is too large to be computed.</translation>
    </message>
    <message>
        <source>A morsetti aperti Z1 e Z2 sono in serie: Z1 + Z2 = %1 + %2 = %3.</source>
        <translation>With the terminals open Z1 and Z2 are in series: Z1 + Z2 = %1 + %2 = %3.</translation>
    </message>
    <message>
        <source>In Z3 a vuoto non passa corrente: su Z3 non cade tensione, e Eth è la tensione su Z2.</source>
        <translation>With no load no current flows in Z3: there is no voltage across Z3, and Eth is the voltage across Z2.</translation>
    </message>
    <message>
        <source>Eth è la tensione su Z2, il partitore: Eth = E0 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4 = %5.</source>
        <translation>Eth is the voltage across Z2, the divider: Eth = E0 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4 = %5.</translation>
    </message>
    <message>
        <source>Zth si vede dai morsetti con E0 spenta (un cortocircuito): Zth = Z1 ∥ Z2 = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4.</source>
        <translation>Zth is seen from the terminals with E0 switched off (a short circuit): Zth = Z1 ∥ Z2 = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4.</translation>
    </message>
    <message>
        <source>Con E0 spenta (un cortocircuito) Z1 e Z2 sono in parallelo: Z1 ∥ Z2 = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4.</source>
        <translation>With E0 switched off (a short circuit) Z1 and Z2 are in parallel: Z1 ∥ Z2 = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4.</translation>
    </message>
    <message>
        <source>Dai morsetti Z3 è in serie al parallelo: Zth = Z1 ∥ Z2 + Z3 = %1 + %2 = %3.</source>
        <translation>From the terminals Z3 is in series with the parallel: Zth = Z1 ∥ Z2 + Z3 = %1 + %2 = %3.</translation>
    </message>
    <message>
        <source>A morsetti aperti E1, Z1, Z2 ed E2 formano una sola maglia: Z1 + Z2 = %1 + %2 = %3.</source>
        <translation>With the terminals open E1, Z1, Z2 and E2 form a single loop: Z1 + Z2 = %1 + %2 = %3.</translation>
    </message>
    <message>
        <source>E1 è il riferimento, E2 = %1 = %2.</source>
        <translation>E1 is the reference, E2 = %1 = %2.</translation>
    </message>
    <message>
        <source>Eth dal teorema di Millman: Eth = (E1 · Z2 + E2 · Z1) / (Z1 + Z2) = (%1 · %2 + %3 · %4) / %5 = %6 = %7.</source>
        <translation>Eth by Millman&apos;s theorem: Eth = (E1 · Z2 + E2 · Z1) / (Z1 + Z2) = (%1 · %2 + %3 · %4) / %5 = %6 = %7.</translation>
    </message>
    <message>
        <source>Con le sorgenti spente (due cortocircuiti) Z1 e Z2 sono in parallelo: Zth = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4.</source>
        <translation>With the sources switched off (two short circuits) Z1 and Z2 are in parallel: Zth = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4.</translation>
    </message>
    <message>
        <source>Z%1 = R%1 + j(ω·L%1 − 1/(ω·C%1)) = %2 + j(%3 · %4 − 1/(%3 · %5)) = %6.</source>
        <translation>Z%1 = R%1 + j(ω·L%1 − 1/(ω·C%1)) = %2 + j(%3 · %4 − 1/(%3 · %5)) = %6.</translation>
    </message>
    <message>
        <source>Z%1 = R%1 + jω·L%1 = %2 + j%3 · %4 = %5.</source>
        <translation>Z%1 = R%1 + jω·L%1 = %2 + j%3 · %4 = %5.</translation>
    </message>
    <message>
        <source>La frequenza f deve essere maggiore di 0 Hz: senza di essa induttanze e condensatori non hanno un&apos;impedenza.</source>
        <translation>The frequency f must be greater than 0 Hz: without it inductors and capacitors have no impedance.</translation>
    </message>
    <message>
        <source>%1: R, L e C non possono essere negativi.</source>
        <translation>%1: R, L and C cannot be negative.</translation>
    </message>
    <message>
        <source>%1: C = 0 è un ramo aperto, non un condensatore. Lascia vuota la casella C se nel ramo non c&apos;è un condensatore.</source>
        <translation>%1: C = 0 is an open branch, not a capacitor. Leave the C box empty when the branch has no capacitor.</translation>
    </message>
    <message>
        <source>Z1 + Z2 = 0: la maglia di Z1 e Z2 ha impedenza nulla (una risonanza serie), la sua corrente non è definita e non c&apos;è un equivalente di Thevenin.</source>
        <translation>Z1 + Z2 = 0: the loop of Z1 and Z2 has zero impedance (a series resonance), its current is not defined and there is no Thevenin equivalent.</translation>
    </message>
    <message>
        <source>Z2 = 0 cortocircuita la sorgente: la tensione a vuoto Eth è 0 e al carico non arriva potenza.</source>
        <translation>Z2 = 0 short-circuits the source: the open-circuit voltage Eth is 0 and no power reaches the load.</translation>
    </message>
    <message>
        <source>Z1 = Z2 = 0: due generatori ideali in parallelo impongono due tensioni allo stesso nodo; il circuito non ha soluzione.</source>
        <translation>Z1 = Z2 = 0: two ideal sources in parallel impose two voltages on the same node; the circuit has no solution.</translation>
    </message>
    <message>
        <source>Con questi valori le grandezze della rete escono dall&apos;intervallo dei numeri che il programma sa calcolare.</source>
        <translation>With these values the quantities of the network leave the range of numbers the program can compute.</translation>
    </message>
    <message>
        <source>ω = 2π·f = 2π · %1 = %2 rad/s.</source>
        <translation>ω = 2π·f = 2π · %1 = %2 rad/s.</translation>
    </message>
    <message>
        <source>Il generatore equivalente: E = |Eth| = %1 V, Re = Re(Zth) = %2 Ω, Xe = Im(Zth) = %3 Ω.</source>
        <translation>The equivalent generator: E = |Eth| = %1 V, Re = Re(Zth) = %2 Ω, Xe = Im(Zth) = %3 Ω.</translation>
    </message>
    <message>
        <source>Con Re = 0 la potenza sul carico non ha un massimo finito: il generatore equivalente è ideale.</source>
        <translation>With Re = 0 the power on the load has no finite maximum: the equivalent generator is ideal.</translation>
    </message>
    <message>
        <source>Con Re &lt; 0 il generatore equivalente non è passivo: la potenza sul carico non ha un massimo finito.</source>
        <translation>With Re &lt; 0 the equivalent generator is not passive: the power on the load has no finite maximum.</translation>
    </message>
</context>
<context>
    <name>potmax::TheveninWindow</name>
    <message>
        <source>Equivalente di Thevenin</source>
        <translation>Thevenin equivalent</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>&amp;Rete:</source>
        <translation>&amp;Network:</translation>
    </message>
    <message>
        <source>Tensione della prima sorgente [V]</source>
        <translation>Voltage of the first source [V]</translation>
    </message>
    <message>
        <source>Tensione della seconda sorgente E2 [V]</source>
        <translation>Voltage of the second source E2 [V]</translation>
    </message>
    <message>
        <source>Fase di E2 [°]</source>
        <translation>Phase of E2 [°]</translation>
    </message>
    <message>
        <source>Dati (la virgola o il punto per i decimali)</source>
        <translation>Data (the comma or the point for decimals)</translation>
    </message>
    <message>
        <source>Dati della rete</source>
        <translation>Data of the network</translation>
    </message>
    <message>
        <source>Tensione equivalente Eth</source>
        <translation>Equivalent voltage Eth</translation>
    </message>
    <message>
        <source>Impedenza equivalente Zth</source>
        <translation>Equivalent impedance Zth</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Passaggi</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Equivalente di Thevenin ai morsetti A e B</source>
        <translation>Thevenin equivalent at the terminals A and B</translation>
    </message>
    <message>
        <source>&amp;Usa questo generatore</source>
        <translation>&amp;Use this generator</translation>
    </message>
    <message>
        <source>Usa questo generatore</source>
        <translation>Use this generator</translation>
    </message>
    <message>
        <source>Mette |Eth|, Re(Zth) e Im(Zth) in E, Re e Xe della finestra principale, senza eseguire nulla</source>
        <translation>Puts |Eth|, Re(Zth) and Im(Zth) into E, Re and Xe of the main window, running nothing</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tensione della sorgente %1 [V]</source>
        <translation>Voltage of the source %1 [V]</translation>
    </message>
</context>
<context>
    <name>potmax::WholeFile</name>
    <message>
        <source>la memoria non basta</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>non c&apos;è una griglia da scrivere</source>
        <translation>there is no grid to write</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Il file %1 non è stato salvato: </source>
        <translation>The file %1 was not saved: </translation>
    </message>
    <message>
        <source>manca il permesso di scrivere nella cartella %1.</source>
        <translation>there is no permission to write in the folder %1.</translation>
    </message>
    <message>
        <source>il file che c&apos;è già è di sola lettura.</source>
        <translation>the existing file is read-only.</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste.</source>
        <translation>the folder %1 does not exist.</translation>
    </message>
    <message>
        <source>lo spazio sul disco non basta, ne servono %1 byte.</source>
        <translation>there is not enough space on the disk, %1 bytes are needed.</translation>
    </message>
    <message>
        <source>il nome non si può usare per un file.</source>
        <translation>the name cannot be used for a file.</translation>
    </message>
    <message>
        <source>con questo nome c&apos;è già una cartella.</source>
        <translation>there is already a folder with this name.</translation>
    </message>
    <message numerus="yes">
        <source>lo spazio sul disco non basta, ne servono %Ln byte.</source>
        <translation>
            <numerusform>there is not enough space on the disk, %Ln byte is needed.</numerusform>
            <numerusform>there is not enough space on the disk, %Ln bytes are needed.</numerusform>
        </translation>
    </message>
</context>
</TS>

/*
 * Supplies the Italian texts shown when an entry of the main window is refused. One constant table
 * holds a pair per entry, first the text for an empty entry and then the one for a wrong
 * character, and MessagesFor picks the pair by the numeric value of Entry. The rows therefore have
 * to stand in the order of the enumerators: E, Re, Xe, RL, XL, N, k. Nothing is translated here;
 * the caller receives the text as it is written in the table.
 */
#include "input/EntryMessages.h"

#include "core/TranslatableText.h"

namespace potmax {

namespace {

// Written out whole, hint included, so that lupdate sees each text as the user reads it.
constexpr EntryMessages kMessages[] = {
    {POTMAX_TR_NOOP("potmax::Messages",
                    "Hai dimenticato di scrivere la tensione del generatore E in Veff"),
     POTMAX_TR_NOOP("potmax::Messages",
                    "Errore di inserimento dati per la tensione del generatore E in Veff"
                    ". Puoi scrivere soltanto numeri razionali con il punto come separatore "
                    "decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
    {POTMAX_TR_NOOP("potmax::Messages",
                    "Hai dimenticato di scrivere la resistenza interna del generatore Re in ohm"),
     POTMAX_TR_NOOP("potmax::Messages",
                    "Errore di inserimento dati per la resistenza interna del generatore Re in ohm"
                    ". Puoi scrivere soltanto numeri razionali con il punto come separatore "
                    "decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
    {POTMAX_TR_NOOP("potmax::Messages",
                    "Hai dimenticato di scrivere la reattanza interna del generatore Xe in ohm"),
     POTMAX_TR_NOOP("potmax::Messages",
                    "Errore di inserimento dati per la reattanza interna del generatore Xe in ohm"
                    ". Puoi scrivere soltanto numeri razionali con il punto come separatore "
                    "decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
    {POTMAX_TR_NOOP("potmax::Messages",
                    "Hai dimenticato di scrivere la resistenza del carico RL in ohm"),
     POTMAX_TR_NOOP("potmax::Messages",
                    "Errore di inserimento dati per la resistenza di carico RL in ohm"
                    ". Puoi scrivere soltanto numeri razionali con il punto come separatore "
                    "decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
    {POTMAX_TR_NOOP("potmax::Messages",
                    "Hai dimenticato di scrivere la reattanza del carico XL in ohm"),
     POTMAX_TR_NOOP("potmax::Messages",
                    "Errore di inserimento dati per la reattanza di carico XL in ohm"
                    ". Puoi scrivere soltanto numeri razionali con il punto come separatore "
                    "decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
    {POTMAX_TR_NOOP("potmax::Messages",
                    "Hai dimenticato di scrivere il numero dei campioni N ( N = 100 - 300 )"),
     POTMAX_TR_NOOP("potmax::Messages",
                    "Errore di inserimento dati per il numero dei campioni N ( N = 100 - 300 )"
                    ". Puoi scrivere soltanto numeri razionali con il punto come separatore "
                    "decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
    {POTMAX_TR_NOOP("potmax::Messages", "Hai dimenticato di scrivere il valore di k ( k > 1 )"),
     POTMAX_TR_NOOP("potmax::Messages", "Errore di inserimento dati per il valore di k (k > 1 )"
                                        ". Puoi scrivere soltanto numeri razionali con il punto "
                                        "come separatore decimale, anche in "
                                        "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")},
};

} // namespace

// The enumerators count from 0, so Entry::E takes the first row and Entry::XL, with the value 4,
// the fifth. The index is not checked: entry must be one of the seven enumerators, and a new one
// needs its row at the same position, since the array takes its size from the rows alone and a
// missing row would still compile. The pair is returned by value, but its views point at string
// literals, which last for the whole run, so a caller may keep them.
EntryMessages MessagesFor(Entry entry) { return kMessages[static_cast<int>(entry)]; }

} // namespace potmax

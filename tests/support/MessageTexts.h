#pragma once

// The Italian messages the program shows, word for word, written out once
// for every test that reads them (a message box, a sink, the map's message).
// Plain C++, so that the tests without Qt share them too.

#include <cstdlib>
#include <string_view>

#include "input/EntryMessages.h"

namespace potmax::testing {

struct EntryMessageTexts {
    Entry entry;
    std::string_view forgot;     // the entry is empty
    std::string_view inputError; // it holds a character outside the numbers'
};

// The wording of the entries' messages is the original program's, spacing
// inside the parentheses included; only the one of XL's character error is
// the program's own, in the form of the other six.
inline constexpr EntryMessageTexts kEntryMessageTexts[] = {
    {Entry::E, "Hai dimenticato di scrivere la tensione del generatore E in Veff",
     "Errore di inserimento dati per la tensione del generatore E in Veff. Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {Entry::Re, "Hai dimenticato di scrivere la resistenza interna del generatore Re in ohm",
     "Errore di inserimento dati per la resistenza interna del generatore Re in ohm. Puoi "
     "scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {Entry::Xe, "Hai dimenticato di scrivere la reattanza interna del generatore Xe in ohm",
     "Errore di inserimento dati per la reattanza interna del generatore Xe in ohm. Puoi "
     "scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {Entry::RL, "Hai dimenticato di scrivere la resistenza del carico RL in ohm",
     "Errore di inserimento dati per la resistenza di carico RL in ohm. Puoi scrivere soltanto "
     "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad "
     "es: 1.23 , 1E-5 , 5E3"},
    {Entry::XL, "Hai dimenticato di scrivere la reattanza del carico XL in ohm",
     "Errore di inserimento dati per la reattanza di carico XL in ohm. Puoi scrivere soltanto "
     "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad "
     "es: 1.23 , 1E-5 , 5E3"},
    {Entry::N, "Hai dimenticato di scrivere il numero dei campioni N ( N = 100 - 300 )",
     "Errore di inserimento dati per il numero dei campioni N ( N = 100 - 300 ). Puoi scrivere "
     "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
     "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    {Entry::k, "Hai dimenticato di scrivere il valore di k ( k > 1 )",
     "Errore di inserimento dati per il valore di k (k > 1 ). Puoi scrivere soltanto numeri "
     "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: "
     "1.23 , 1E-5 , 5E3"},
};

inline const EntryMessageTexts& EntryTextsOf(Entry entry) {
    for (const EntryMessageTexts& row : kEntryMessageTexts)
        if (row.entry == entry)
            return row;
    std::abort();
}
inline std::string_view ForgotText(Entry entry) { return EntryTextsOf(entry).forgot; }
inline std::string_view InputErrorText(Entry entry) { return EntryTextsOf(entry).inputError; }

// k not above 1: the optimum command's and the plane command's, which differ by a blank.
inline constexpr std::string_view kOptimumKText = "k deve essere maggiore di 1!";
inline constexpr std::string_view kPlaneKText = "k deve essere maggiore di 1 !";
// The map and the phasors read k > 0 only.
inline constexpr std::string_view kLiveKText = "k deve essere maggiore di 0";

// The commands' failures that the entry check cannot see.
inline constexpr std::string_view kLoadZeroText =
    "L'impedenza totale del circuito è nulla: con RL = -Re e XL = -Xe la potenza non è definita";
inline constexpr std::string_view kGridZeroText =
    "Per almeno un carico della griglia l'impedenza totale è nulla: la potenza non è definita";
inline constexpr std::string_view kLoadTinyText =
    "L'impedenza totale del circuito è troppo piccola per essere calcolata: la potenza non è "
    "definita";
inline constexpr std::string_view kGridTinyText =
    "Per almeno un carico della griglia l'impedenza totale è troppo piccola per essere "
    "calcolata: la potenza non è definita";
inline constexpr std::string_view kTooLargeText =
    "I valori inseriti sono troppo grandi: il risultato non è calcolabile";
inline constexpr std::string_view kNRangeText =
    "Il numero dei campioni N deve essere compreso tra 1 e 32766";

} // namespace potmax::testing

#include "input/EntryMessages.h"

namespace potmax {

namespace {

#define POTMAX_ENTRY_HINT                                                                          \
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "   \
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"

constexpr EntryMessages kMessages[] = {
    {"Hai dimenticato di scrivere la tensione del generatore E in Veff",
     "Errore di inserimento dati per la tensione del generatore E in Veff" POTMAX_ENTRY_HINT},
    {"Hai dimenticato di scrivere la resistenza interna del generatore Re in ohm",
     "Errore di inserimento dati per la resistenza interna del generatore Re in "
     "ohm" POTMAX_ENTRY_HINT},
    {"Hai dimenticato di scrivere la reattanza interna del generatore Xe in ohm",
     "Errore di inserimento dati per la reattanza interna del generatore Xe in "
     "ohm" POTMAX_ENTRY_HINT},
    {"Hai dimenticato di scrivere la resistenza del carico RL in ohm",
     "Errore di inserimento dati per la resistenza di carico RL in ohm" POTMAX_ENTRY_HINT},
    {"Hai dimenticato di scrivere la reattanza del carico XL in ohm",
     "Errore di inserimento dati per la reattanza di carico XL in ohm" POTMAX_ENTRY_HINT},
    {"Hai dimenticato di scrivere il numero dei campioni N ( N = 100 - 300 )",
     "Errore di inserimento dati per il numero dei campioni N ( N = 100 - 300 )" POTMAX_ENTRY_HINT},
    {"Hai dimenticato di scrivere il valore di k ( k > 1 )",
     "Errore di inserimento dati per il valore di k (k > 1 )" POTMAX_ENTRY_HINT},
};

#undef POTMAX_ENTRY_HINT

} // namespace

EntryMessages MessagesFor(Entry entry) { return kMessages[static_cast<int>(entry)]; }

} // namespace potmax

/*
 * Compares both messages of each entry with the full Italian text written out here. MessagesFor is
 * asked once per row for the forgotten-value message and once for the input-error message, which
 * ends in the shared hint.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/EntryMessages.h"

using namespace potmax;

namespace {
// Begins with the full stop that closes the sentence before it, so the rows join it on without
// punctuation of their own.
const std::string kHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
}

TEST(EntryMessages, TableIsWordForWord) {
    struct Row {
        Entry entry;
        const char* forgot;
        std::string inputError;
    };
    // The two texts of a row are not built from one phrase: RL has "del carico" in one and "di
    // carico" in the other, and k has "( k > 1 )" and "(k > 1 )". Keep such differences, as the
    // comparison is exact.
    const Row rows[] = {
        {Entry::E, "Hai dimenticato di scrivere la tensione del generatore E in Veff",
         "Errore di inserimento dati per la tensione del generatore E in Veff" + kHint},
        {Entry::Re, "Hai dimenticato di scrivere la resistenza interna del generatore Re in ohm",
         "Errore di inserimento dati per la resistenza interna del generatore Re in ohm" + kHint},
        {Entry::Xe, "Hai dimenticato di scrivere la reattanza interna del generatore Xe in ohm",
         "Errore di inserimento dati per la reattanza interna del generatore Xe in ohm" + kHint},
        {Entry::RL, "Hai dimenticato di scrivere la resistenza del carico RL in ohm",
         "Errore di inserimento dati per la resistenza di carico RL in ohm" + kHint},
        {Entry::XL, "Hai dimenticato di scrivere la reattanza del carico XL in ohm",
         "Errore di inserimento dati per la reattanza di carico XL in ohm" + kHint},
        {Entry::N, "Hai dimenticato di scrivere il numero dei campioni N ( N = 100 - 300 )",
         "Errore di inserimento dati per il numero dei campioni N ( N = 100 - 300 )" + kHint},
        {Entry::k, "Hai dimenticato di scrivere il valore di k ( k > 1 )",
         "Errore di inserimento dati per il valore di k (k > 1 )" + kHint},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MessagesFor(r.entry).forgot, r.forgot);
        EXPECT_EQ(MessagesFor(r.entry).inputError, r.inputError);
    }
}

/*
 * Chooses the sentence the user reads for the outcome of a computation; an empty string means
 * there is nothing to show. The computation matters just for the two impedance faults, where
 * LoadPower speaks of a single load and any other value of a grid.
 */
#include "ui/main/FailureMessage.h"

#include <QCoreApplication>

namespace potmax {

QString FailureMessage(Computation computation, ComputeStatus status) {
    switch (status) {
        case ComputeStatus::Ok:
        case ComputeStatus::Cancelled: // the user's own choice: nothing to tell
            return {};
        case ComputeStatus::ZeroImpedance:
            // The total is zero when both sums vanish: Re = 50, Xe = 20 with RL = -50, XL = -20.
            // In a grid one such load is enough.
            return computation == Computation::LoadPower
                       ? QCoreApplication::translate(
                             "potmax::FailureMessage",
                             "L'impedenza totale del circuito è nulla: con RL = -Re e XL = "
                             "-Xe la potenza non è definita")
                       : QCoreApplication::translate(
                             "potmax::FailureMessage",
                             "Per almeno un carico della griglia l'impedenza totale è "
                             "nulla: la potenza non è definita");
        case ComputeStatus::TooSmall:
            // Names no condition on RL and XL, since here the sums need not be exactly zero.
            return computation == Computation::LoadPower
                       ? QCoreApplication::translate(
                             "potmax::FailureMessage",
                             "L'impedenza totale del circuito è troppo piccola per essere "
                             "calcolata: la potenza non è definita")
                       : QCoreApplication::translate(
                             "potmax::FailureMessage",
                             "Per almeno un carico della griglia l'impedenza totale è troppo "
                             "piccola per essere calcolata: la potenza non è definita");
        case ComputeStatus::NotFinite:
            return QCoreApplication::translate(
                "potmax::FailureMessage",
                "I valori inseriti sono troppo grandi: il risultato non è calcolabile");
        case ComputeStatus::InvalidSampleCount:
            // The bounds are part of the text, so a change of the accepted range must be made here
            // too.
            return QCoreApplication::translate(
                "potmax::FailureMessage",
                "Il numero dei campioni N deve essere compreso tra 1 e 32766");
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can warn of an enumerator left out.
    return QCoreApplication::translate(
        "potmax::FailureMessage",
        "I valori inseriti sono troppo grandi: il risultato non è calcolabile");
}

} // namespace potmax

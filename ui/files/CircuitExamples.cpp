/*
 * Builds the list of ready-made circuits from a constant table, in the table's order. The table
 * holds the Italian source texts and the entries as typed; CircuitExamples translates the texts at
 * each call, so the list follows the translators installed at that moment. Name and description
 * serve twice, as Qt strings for display and as the title and note stored in the circuit.
 */
#include "ui/files/CircuitExamples.h"

#include <QCoreApplication>

namespace potmax {

namespace {

// Plain pointers to the source texts, as the table is set up before main, when no translator is
// installed yet.
struct Row {
    const char* name;
    const char* description;
    // The descriptions quote results of these values, so the two change together. In the first row
    // E = 100 and Re = 50 give Pmax = E²/(4 Re) = 10000/200 = 50 W, the figure in its text.
    EntryTexts entries;
};

// E, Re, Xe, RL, XL, N, k as typed in the entries.
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("CircuitExamples", "Generatore induttivo (i dati iniziali)"),
     QT_TRANSLATE_NOOP("CircuitExamples",
                       "Xe = 20 Ω: il carico ottimo è 50 − j20 Ω, coniugato del generatore, e "
                       "riceve Pmax = 50 W."),
     {"100", "50", "20", "50", "-20", "300", "10"}},
    {QT_TRANSLATE_NOOP("CircuitExamples", "Generatore capacitivo"),
     QT_TRANSLATE_NOOP("CircuitExamples",
                       "Xe = −30 Ω (Xe < 0): il carico ottimo è induttivo, 40 + j30 Ω, e riceve "
                       "Pmax = 62,5 W."),
     {"100", "40", "-30", "40", "30", "300", "10"}},
    {QT_TRANSLATE_NOOP("CircuitExamples", "Generatore resistivo"),
     QT_TRANSLATE_NOOP("CircuitExamples",
                       "Xe = 0: basta RL = Re = 4 Ω, senza reattanza; il carico di 2 Ω riceve 8 W "
                       "invece dei 9 W di Pmax."),
     {"12", "4", "0", "2", "0", "300", "10"}},
    {QT_TRANSLATE_NOOP("CircuitExamples", "Amplificatore audio e altoparlante"),
     QT_TRANSLATE_NOOP("CircuitExamples",
                       "Re = 0,1 Ω contro un altoparlante di 8 Ω: qui l'adattamento non si "
                       "cerca, conta il rendimento e l'amplificatore non reggerebbe Pmax."),
     {"20", "0.1", "0.05", "8", "2", "300", "100"}},
    {QT_TRANSLATE_NOOP("CircuitExamples", "Sorgente di 50 Ω su carico di 50 Ω"),
     QT_TRANSLATE_NOOP("CircuitExamples",
                       "Il caso adattato delle radiofrequenze: sorgente e carico di 50 Ω, "
                       "metà della potenza al carico, Pmax = 0,5 W."),
     {"10", "50", "0", "50", "0", "300", "10"}},
};

} // namespace

std::vector<CircuitExample> CircuitExamples() {
    std::vector<CircuitExample> examples;
    for (const Row& row : kRows) {
        CircuitExample example;
        // The context has to be the one given to QT_TRANSLATE_NOOP in the table; with another the
        // lookup finds nothing and the Italian text stays.
        example.name = QCoreApplication::translate("CircuitExamples", row.name);
        example.description = QCoreApplication::translate("CircuitExamples", row.description);
        example.circuit.entries = row.entries;
        example.circuit.title = example.name.toStdString();
        example.circuit.note = example.description.toStdString();
        examples.push_back(std::move(example));
    }
    return examples;
}

} // namespace potmax

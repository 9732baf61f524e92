// The statements and solutions of a table of exercise numbers, to the letter:
// a sheet handed out months ago must still match what the program says today.
// (Fixed angle n. 1, 77 and 4242 were drawn again when no wrong method could
// pass any more, as the guide's version note says.)
#include <QLocale>
#include <QtTest>

#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"

using namespace potmax;
using namespace potmax::exercises;

namespace {

// Compares expected Italian texts, character by character, with what the program produces for the
// same kind and number. A table row gives its kind and number to DrawExercise, and the exercise
// drawn goes on to ExerciseTexts, so a failure can come from a changed draw as well as from a
// changed wording or number format. The tests share one piece of state, the default QLocale: it is
// set to Italian before the first test, and a test that changes it has to put it back. The later
// tests fix the marks, the labels of the figure and the names of the kinds.
struct PinnedStatement {
    KindChoice kind;
    std::uint32_t number;
    const char* statement;
};

// Numbers 1 and 4242 for the four constraints and for a default KindChoice, which leaves the
// constraint to the draw: here both numbers came out with a fixed angle. The kind takes part in
// the draw, as number 1 shows: E is 390 V for None, 560 V for FixedReactance and 33 V for the
// default choice. The minus signs are the typographic −, not the hyphen, and a new row needs the
// same sign to match.
const PinnedStatement kStatements[] = {
    {Constraint::None, 1,
     "Un generatore sinusoidale con f.e.m. E = 390 V (valore efficace) e impedenza "
     "interna Ze = 82 − j47 Ω alimenta un carico ZL = RL + jXL. Trovare la "
     "resistenza RLott e la reattanza XLott del carico che riceve la massima potenza "
     "attiva e calcolare la potenza massima Pmax."},
    {Constraint::None, 4242,
     "Un generatore sinusoidale con f.e.m. E = 680 V (valore efficace) e impedenza "
     "interna Ze = 120 + j330 Ω alimenta un carico ZL = RL + jXL. Trovare la "
     "resistenza RLott e la reattanza XLott del carico che riceve la massima potenza "
     "attiva e calcolare la potenza massima Pmax."},
    {Constraint::FixedReactance, 1,
     "Un generatore sinusoidale con f.e.m. E = 560 V (valore efficace) e impedenza "
     "interna Ze = 82 − j82 Ω alimenta un carico di reattanza fissa XL = 12 Ω, del "
     "quale si può scegliere soltanto la resistenza RL. Trovare il valore di RL che "
     "rende massima la potenza attiva sul carico e calcolare quella potenza P."},
    {Constraint::FixedReactance, 4242,
     "Un generatore sinusoidale con f.e.m. E = 82 V (valore efficace) e impedenza "
     "interna Ze = 330 + j390 Ω alimenta un carico di reattanza fissa XL = −150 Ω, "
     "del quale si può scegliere soltanto la resistenza RL. Trovare il valore di RL "
     "che rende massima la potenza attiva sul carico e calcolare quella potenza P."},
    {Constraint::Resistive, 1,
     "Un generatore sinusoidale con f.e.m. E = 270 V (valore efficace) e impedenza "
     "interna Ze = 150 − j560 Ω alimenta un carico puramente resistivo RL (XL = 0). "
     "Trovare il valore di RL che rende massima la potenza attiva sul carico e "
     "calcolare quella potenza P."},
    {Constraint::Resistive, 4242,
     "Un generatore sinusoidale con f.e.m. E = 18 V (valore efficace) e impedenza "
     "interna Ze = 820 − j390 Ω alimenta un carico puramente resistivo RL (XL = 0). "
     "Trovare il valore di RL che rende massima la potenza attiva sul carico e "
     "calcolare quella potenza P."},
    {Constraint::FixedAngle, 1,
     "Un generatore sinusoidale con f.e.m. E = 820 V (valore efficace) e impedenza "
     "interna Ze = 56 − j82 Ω alimenta un carico ZL del quale è fissato l'angolo, "
     "quello di Z0 = 39 − j39 Ω: si può scegliere soltanto il modulo |ZL|. Trovare "
     "la resistenza RL e la reattanza XL del carico che riceve la massima potenza "
     "attiva e calcolare quella potenza P."},
    {Constraint::FixedAngle, 4242,
     "Un generatore sinusoidale con f.e.m. E = 82 V (valore efficace) e impedenza "
     "interna Ze = 270 − j330 Ω alimenta un carico ZL del quale è fissato l'angolo, "
     "quello di Z0 = 220 + j100 Ω: si può scegliere soltanto il modulo |ZL|. Trovare "
     "la resistenza RL e la reattanza XL del carico che riceve la massima potenza "
     "attiva e calcolare quella potenza P."},
    {KindChoice(), 1,
     "Un generatore sinusoidale con f.e.m. E = 33 V (valore efficace) e impedenza "
     "interna Ze = 270 + j150 Ω alimenta un carico ZL del quale è fissato l'angolo, "
     "quello di Z0 = 150 − j390 Ω: si può scegliere soltanto il modulo |ZL|. Trovare "
     "la resistenza RL e la reattanza XL del carico che riceve la massima potenza "
     "attiva e calcolare quella potenza P."},
    {KindChoice(), 4242,
     "Un generatore sinusoidale con f.e.m. E = 820 V (valore efficace) e impedenza "
     "interna Ze = 39 − j82 Ω alimenta un carico ZL del quale è fissato l'angolo, "
     "quello di Z0 = 68 + j47 Ω: si può scegliere soltanto il modulo |ZL|. Trovare "
     "la resistenza RL e la reattanza XL del carico che riceve la massima potenza "
     "attiva e calcolare quella potenza P."},
};

// The steps are a list because their count depends on the kind: three for None, five for
// FixedAngle. The results are one string, compared after the separate results have been joined
// with a comma and a space.
struct PinnedSolution {
    KindChoice kind;
    std::uint32_t number;
    std::vector<const char*> steps;
    const char* results;
};

// Texts at six significant digits, with trailing zeros dropped: 390² / (4 · 82) = 463,7195… reads
// 463,72. Neighbouring literals without a comma between them are one step broken over lines, so a
// comma lost or added changes the number of steps and fails the comparison. Negative values stand
// in brackets inside a formula, as in (−70)², but bare in a result.
const std::vector<PinnedSolution> kSolutions = {
    {Constraint::None,
     1,
     {"La potenza attiva è massima quando le reattanze si annullano: XLott = −Xe = "
      "−(−47) = 47 Ω.",
      "Allora P = E²·RL / (Re + RL)², massima per RLott = Re = 82 Ω.",
      "Pmax = E² / (4·Re) = 390² / (4 · 82) = 463,72 W."},
     "RLott = 82 Ω, XLott = 47 Ω, Pmax = 463,72 W"},
    {Constraint::FixedReactance,
     1,
     {"Con XL fissata, P = E²·RL / ((Re + RL)² + (Xe + XL)²) è massima per RL = √(Re² "
      "+ (Xe + XL)²).",
      "Xe + XL = −82 + 12 = −70 Ω.", "RL = √(82² + (−70)²) = 107,815 Ω.",
      "P = E² / (2·(Re + RL)) = 560² / (2 · (82 + 107,815)) = 826,069 W."},
     "RL = 107,815 Ω, P = 826,069 W"},
    {Constraint::Resistive,
     1,
     {"Con XL = 0, P = E²·RL / ((Re + RL)² + Xe²) è massima per RL = |Ze| = √(Re² + "
      "Xe²).",
      "RL = |Ze| = √(150² + (−560)²) = 579,741 Ω.",
      "P = E² / (2·(Re + |Ze|)) = 270² / (2 · (150 + 579,741)) = 49,9492 W."},
     "RL = 579,741 Ω, P = 49,9492 W"},
    {Constraint::FixedAngle,
     1,
     {"L'angolo θ è quello di Z0 = 39 − j39 Ω: |Z0| = √(39² + (−39)²) = 55,1543 Ω.",
      "cos θ = 39 / 55,1543 = 0,707107, sin θ = −39 / 55,1543 = −0,707107 (θ = −45°).",
      "Con l'angolo fissato la potenza è massima per |ZL| = |Ze| = √(Re² + Xe²) = "
      "√(56² + (−82)²) = 99,2975 Ω.",
      "RL = |Ze|·cos θ = 99,2975 · 0,707107 = 70,214 Ω, XL = |Ze|·sin θ = 99,2975 · "
      "(−0,707107) = −70,214 Ω.",
      "P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)) = 820² · 0,707107 / (2 · "
      "(99,2975 + 56 · 0,707107 + (−82) · (−0,707107))) = 1207,49 W."},
     "RL = 70,214 Ω, XL = −70,214 Ω, P = 1207,49 W"},
    {Constraint::FixedAngle,
     77,
     {"L'angolo θ è quello di Z0 = 56 + j27 Ω: |Z0| = √(56² + 27²) = 62,1691 Ω.",
      "cos θ = 56 / 62,1691 = 0,900769, sin θ = 27 / 62,1691 = 0,434299 (θ = 25,7407°).",
      "Con l'angolo fissato la potenza è massima per |ZL| = |Ze| = √(Re² + Xe²) = "
      "√(12² + (−56)²) = 57,2713 Ω.",
      "RL = |Ze|·cos θ = 57,2713 · 0,900769 = 51,5882 Ω, XL = |Ze|·sin θ = 57,2713 · "
      "0,434299 = 24,8729 Ω.",
      "P = E²·cos θ / (2·(|Ze| + Re·cos θ + Xe·sin θ)) = 220² · 0,900769 / (2 · "
      "(57,2713 + 12 · 0,900769 + (−56) · 0,434299)) = 498,143 W."},
     "RL = 51,5882 Ω, XL = 24,8729 Ω, P = 498,143 W"},
};

} // namespace

class ExerciseTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the other slots. The locale gives the decimal comma in the tables; the
    // Italian words need no Translations installed here.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // The literals are UTF-8 and hold signs such as Ω and −, so they are decoded explicitly before
    // the comparison. QCOMPARE leaves the slot at the first row that differs, and the rows after
    // it are then not tried.
    void pinnedStatements() {
        for (const PinnedStatement& pin : kStatements) {
            const Exercise x = DrawExercise(pin.kind, pin.number);
            QCOMPARE(ExerciseTexts::Statement(x), QString::fromUtf8(pin.statement));
        }
    }

    // Checks one drawn exercise twice, for its steps and for its results, so that the two are held
    // to the same values. Comparing whole lists also catches a step that is missing, added or
    // moved.
    void pinnedSolutions() {
        for (const PinnedSolution& pin : kSolutions) {
            const Exercise x = DrawExercise(pin.kind, pin.number);
            QStringList steps;
            for (const char* step : pin.steps)
                steps << QString::fromUtf8(step);
            // Six digits are asked for explicitly, because the tables are written with six;
            // without the argument the results come in four, as the locale test below shows with
            // 463.7.
            QCOMPARE(ExerciseTexts::SolutionSteps(x, 6), steps);
            QCOMPARE(ExerciseTexts::Results(x, 6).join(QStringLiteral(", ")),
                     QString::fromUtf8(pin.results));
        }
    }

    // The numbers follow the user's locale: a point on an English desktop.
    void numbersFollowTheLocale() {
        // The locale is changed before the text is asked for, since the numbers are formatted at
        // that moment. Put back at the end, it leaves the Italian comma to the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const Exercise x = DrawExercise(Constraint::None, 1);
        QCOMPARE(ExerciseTexts::Results(x).join(QStringLiteral(", ")),
                 QStringLiteral("RLott = 82 Ω, XLott = 47 Ω, Pmax = 463.7 W"));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // The index given to Mark counts from zero in the order of the answers: for a fixed reactance
    // 0 is RL in Ω and 1 is P in W. The right value comes from the exercise: with Re = 82 and Xe +
    // XL = −70, RL = √(82² + 70²) = 107,815 Ω, shown as 107,8 in the default four digits.
    void marksTellTheRightValueAndWhatIsWrong() {
        const Exercise x = DrawExercise(Constraint::FixedReactance, 1);
        QCOMPARE(ExerciseTexts::Mark(AnswerMark::Right, x, 0), QStringLiteral("✓ giusto"));
        QCOMPARE(ExerciseTexts::Mark(AnswerMark::Wrong, x, 0),
                 QStringLiteral("✗ sbagliato: il valore giusto è 107,8 Ω"));
        // The last argument sets the digits of the value shown, six here, so the power reads
        // 826,069 and not 826,1.
        QCOMPARE(ExerciseTexts::Mark(AnswerMark::Wrong, x, 1, std::nullopt, 6),
                 QStringLiteral("✗ sbagliato: il valore giusto è 826,069 W"));
        QCOMPARE(ExerciseTexts::Mark(AnswerMark::Empty, x, 0),
                 QStringLiteral("Manca la risposta."));
        // For these two marks just a fragment is fixed, so the rest of their wording may change
        // without touching the test.
        QVERIFY(ExerciseTexts::Mark(AnswerMark::NotANumber, x, 0)
                    .startsWith(QStringLiteral("Non è un numero")));
        QVERIFY(ExerciseTexts::Mark(AnswerMark::OutOfRange, x, 0)
                    .contains(QStringLiteral("troppo grande")));
    }

    // What the figure shows is in its description for a screen reader.
    void figureLabelsPerKind() {
        // The description is built from the same four labels that are checked one by one: source,
        // generator, load and note. A label changed in the figure therefore changes what is read
        // aloud too.
        const FigureLabels fixed = FigureLabelsOf(DrawExercise(Constraint::FixedReactance, 1));
        QCOMPARE(fixed.source, QStringLiteral("E = 560 V"));
        QCOMPARE(fixed.generator, QStringLiteral("Ze = 82 − j82 Ω"));
        QCOMPARE(fixed.load, QStringLiteral("RL = ?"));
        QCOMPARE(fixed.loadNote, QStringLiteral("XL = 12 Ω"));
        QCOMPARE(fixed.Description(), QStringLiteral("Circuito: generatore E = 560 V, "
                                                     "Ze = 82 − j82 Ω, carico RL = ?, XL = 12 Ω"));
        // The note carries the constraint on the load: the fixed reactance, the angle of Z0 or XL
        // = 0. A free load has none, so its note is empty.
        QCOMPARE(FigureLabelsOf(DrawExercise(Constraint::FixedAngle, 1)).loadNote,
                 QStringLiteral("angolo di 39 − j39 Ω"));
        QCOMPARE(FigureLabelsOf(DrawExercise(Constraint::Resistive, 1)).loadNote,
                 QStringLiteral("XL = 0"));
        QVERIFY(FigureLabelsOf(DrawExercise(Constraint::None, 1)).loadNote.isEmpty());
    }

    // The window tests pick these same names in the kind's combo box, so a name changed here has
    // to be changed there as well. The default KindChoice has a name of its own, "misto".
    void kindNames() {
        QCOMPARE(ExerciseTexts::KindName(Constraint::None), QStringLiteral("libero"));
        QCOMPARE(ExerciseTexts::KindName(Constraint::FixedReactance),
                 QStringLiteral("reattanza fissa"));
        QCOMPARE(ExerciseTexts::KindName(Constraint::Resistive),
                 QStringLiteral("carico resistivo"));
        QCOMPARE(ExerciseTexts::KindName(Constraint::FixedAngle), QStringLiteral("angolo fisso"));
        QCOMPARE(ExerciseTexts::KindName(KindChoice()), QStringLiteral("misto"));
    }
};

// Supplies the main function that runs the private slots. The .moc include after it is needed
// because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(ExerciseTextsTest)
#include "test_exercise_texts.moc"

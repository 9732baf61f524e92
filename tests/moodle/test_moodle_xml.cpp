// A series as Moodle questions, written by the program's own writer and read
// back with Qt's XML reader: every question's right answer, tolerance, wrong
// answers and feedback against the exercise it came from.
#include <QXmlStreamReader>
#include <QtTest>

#include "core/exercises/MoodleQuestions.h"
#include "core/exercises/WrongAnswers.h"
#include "core/moodle/Base64.h"

using namespace potmax;
using namespace potmax::exercises;

namespace {

struct ReadAnswer {
    int fraction = -1;
    QString text;
    QString feedback;
    // Stays at −1 when the answer has no tolerance element, a value that no expected tolerance can
    // equal.
    double tolerance = -1;
};

// The answers stay in document order, which the test relies on: the right one first, the catch-all
// last.
struct ReadQuestion {
    QString name;
    QString text;
    QString fileName;
    QByteArray file;
    QString feedback;
    QList<ReadAnswer> answers;
};

// The text of the <text> element inside the element the reader is on.
QString TextChild(QXmlStreamReader& xml) {
    // The reader must stand on a start element. The loop ends at that element's own end tag, so
    // the caller's loop goes on with the next sibling. Without a text child the result is empty.
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text")
            text = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return text;
}

// Walks the document with one nested loop per level, each consuming its element completely before
// the outer loop reads on. The category goes to the output parameter, which keeps its old value
// when the quiz names none. After a malformed part, the questions gathered so far are returned.
QList<ReadQuestion> ReadQuiz(const QByteArray& bytes, QString& category) {
    QList<ReadQuestion> questions;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"quiz")
        return questions;
    while (xml.readNextStartElement()) {
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        if (type == u"category") {
            xml.readNextStartElement(); // <category>
            category = TextChild(xml);
            // The reader is on the end of the category element here, so this skips on to the end
            // of the enclosing question. Without it the next pass of the outer loop would stop at
            // that end tag and leave the quiz early.
            xml.skipCurrentElement();
            continue;
        }
        ReadQuestion q;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                q.name = TextChild(xml);
            } else if (xml.name() == u"questiontext") {
                // The figure is a sibling of the text, not part of it, so both are collected in
                // one loop and in either order.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"text") {
                        q.text = xml.readElementText();
                    } else if (xml.name() == u"file") {
                        q.fileName = xml.attributes().value(QLatin1String("name")).toString();
                        q.file = QByteArray::fromBase64(xml.readElementText().toLatin1());
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            } else if (xml.name() == u"generalfeedback") {
                q.feedback = TextChild(xml);
            } else if (xml.name() == u"answer") {
                ReadAnswer a;
                a.fraction = xml.attributes().value(QLatin1String("fraction")).toInt();
                // The answer's value is a direct text child, while its feedback wraps its text in
                // one more element and so needs TextChild.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"text")
                        a.text = xml.readElementText();
                    else if (xml.name() == u"feedback")
                        a.feedback = TextChild(xml);
                    else if (xml.name() == u"tolerance")
                        a.tolerance = xml.readElementText().toDouble();
                    else
                        xml.skipCurrentElement();
                }
                q.answers << a;
            } else {
                xml.skipCurrentElement();
            }
        }
        questions << q;
    }
    // Only a warning: a quiz cut short then fails in the test, where the questions are counted.
    if (xml.hasError())
        qWarning() << xml.errorString();
    return questions;
}

// Builds the texts around an exercise from its number and answer count alone. The test calls it
// once for writing and again for the expected values, so equal exercises must give equal texts.
// The contents are chosen to need escaping.
ExerciseHtml HtmlOf(const Exercise& x) {
    ExerciseHtml h;
    h.name = "potmax & co <" + std::to_string(x.number) + ">";
    // The sequence ]]> would end a CDATA section early if the writer passed it through unsplit.
    h.statementHtml = "<p>Un generatore… ]]> e un carico</p>";
    // Every byte value, as a PNG's would be.
    for (int b = 0; b < 256; ++b)
        h.figurePng += static_cast<char>(b);
    // Quotes, ampersand and angle brackets all need escaping inside an HTML attribute.
    h.figureAlt = "Circuito: \"E\" & <Ze>";
    h.solutionHtml = "<ol><li>passo</li></ol>";
    for (std::size_t n = 0; n < x.answers.size(); ++n)
        h.promptsHtml.push_back("risposta " + std::to_string(n + 1));
    h.rightHtml = "Giusto.";
    h.otherHtml = "Il valore non è giusto.";
    // The tags mark the sentence as having passed through this callback, which the test looks for
    // in the feedback.
    h.mistakeHtml = [](std::string_view sentence) {
        return "<b>" + std::string(sentence) + "</b>";
    };
    return h;
}

} // namespace

class MoodleXmlTest : public QObject {
    Q_OBJECT

private slots:
    // The lengths cover each case of padding: one byte left over gives two equals signs, two give
    // one, and three give none. For f, 0x66 splits into 25 and 32, hence Zg before the padding.
    void base64OfTheStandard() {
        QCOMPARE(moodle::Base64(""), std::string());
        QCOMPARE(moodle::Base64("f"), std::string("Zg=="));
        QCOMPARE(moodle::Base64("fo"), std::string("Zm8="));
        QCOMPARE(moodle::Base64("foo"), std::string("Zm9v"));
        QCOMPARE(moodle::Base64("foobar"), std::string("Zm9vYmFy"));
    }

    void everyQuestionReadsBackToItsExercise() {
        const double tolerance = 0.02;
        std::vector<Exercise> series = {
            DrawExercise(Constraint::None, 1), DrawExercise(Constraint::FixedReactance, 4242),
            DrawExercise(Constraint::Resistive, 4242), DrawExercise(Constraint::FixedAngle, 999999),
            DrawExercise(Constraint::FixedReactance, 1, {true, 50})};
        // Flattened in the order of the series and, within an exercise, of its answers; the checks
        // below walk the questions in the same order.
        std::vector<moodle::NumericalQuestion> all;
        for (const Exercise& x : series)
            for (moodle::NumericalQuestion& q : MoodleQuestionsOf(x, HtmlOf(x), tolerance))
                all.push_back(std::move(q));
        const std::string xml = moodle::QuizXml("$course$/potmax", all);
        QString category;
        const QList<ReadQuestion> read =
            ReadQuiz(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())), category);
        QCOMPARE(category, QStringLiteral("$course$/potmax"));

        // Runs through all the questions without restarting per exercise, since each expected
        // answer is a question of its own.
        qsizetype at = 0;
        for (const Exercise& x : series) {
            const ExerciseHtml html = HtmlOf(x);
            for (std::size_t n = 0; n < x.answers.size(); ++n, ++at) {
                // A failed QVERIFY leaves the function, so the index below is never out of range.
                QVERIFY(at < read.size());
                const ReadQuestion& q = read[at];
                const ExpectedAnswer& right = x.answers[n];
                QVERIFY(q.name.startsWith(QString::fromStdString(html.name)));
                QVERIFY(q.text.contains(QStringLiteral("]]> e un carico")));
                QVERIFY(q.text.contains(QStringLiteral("@@PLUGINFILE@@/circuito.png")));
                // The XML reader undoes only the XML layer, so the HTML escapes must still be
                // there after reading.
                QVERIFY(q.text.contains(QStringLiteral("alt=\"Circuito: &quot;E&quot; &amp; "
                                                       "&lt;Ze&gt;\"")));
                QVERIFY(q.text.endsWith(QStringLiteral("<p>risposta %1</p>").arg(n + 1)));
                QCOMPARE(q.fileName, QStringLiteral("circuito.png"));
                // The length is given because the picture starts with a zero byte, at which a
                // plain C string would end.
                QCOMPARE(q.file, QByteArray(html.figurePng.data(), 256));
                QCOMPARE(q.feedback, QStringLiteral("<ol><li>passo</li></ol>"));

                // The right answer first, to the last bit, with its tolerance.
                QVERIFY(q.answers.size() >= 2);
                QCOMPARE(q.answers.front().fraction, 100);
                QCOMPARE(q.answers.front().text.toDouble(), right.value);
                // The tolerance is written as an absolute amount: 0.02 of −20 is 0.4. Without fabs
                // a negative answer would get a negative one.
                QCOMPARE(q.answers.front().tolerance, tolerance * std::fabs(right.value));
                QCOMPARE(q.answers.front().feedback, QStringLiteral("Giusto."));
                // Then every known wrong answer at 0 %, its mistake named.
                qsizetype k = 1;
                for (const WrongAnswer& w : x.wrongAnswers) {
                    // The exercise lists the wrong answers of all its questions together. Those of
                    // other questions are passed over without advancing k, so k counts only this
                    // question's.
                    if (w.answer != n)
                        continue;
                    QVERIFY(k < q.answers.size());
                    const ReadAnswer& a = q.answers[k++];
                    QCOMPARE(a.fraction, 0);
                    QCOMPARE(a.text.toDouble(), w.value);
                    // Each wrong answer is given 2 % of its own value. A right 50 and a wrong 52
                    // would fail the check below, as their distance of 2 is less than 1.04 + 1.
                    QCOMPARE(a.tolerance, tolerance * std::fabs(w.value));
                    QCOMPARE(a.feedback, QStringLiteral("<b>%1</b>")
                                             .arg(QString::fromUtf8(
                                                 w.sentence.data(),
                                                 static_cast<qsizetype>(w.sentence.size()))));
                    // A wrong answer's interval never reaches the right one.
                    QVERIFY(std::fabs(w.value - right.value) >
                            a.tolerance + q.answers.front().tolerance);
                }
                // And any other answer: wrong, without a name.
                QCOMPARE(k, q.answers.size() - 1);
                // Moodle takes the first answer that matches and the star matches everything, so
                // it has to come last.
                QCOMPARE(q.answers.back().text, QStringLiteral("*"));
                QCOMPARE(q.answers.back().fraction, 0);
                QCOMPARE(q.answers.back().feedback, QStringLiteral("Il valore non è giusto."));
            }
        }
        // Catches surplus questions, which the loops above would not visit.
        QCOMPARE(at, read.size());
    }
};

QTEST_GUILESS_MAIN(MoodleXmlTest)
#include "test_moodle_xml.moc"

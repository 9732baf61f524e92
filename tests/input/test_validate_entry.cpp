/*
 * Runs the entry check on a bare CircuitState and reads the outcome from two places, the
 * EntryError flag (0 passed, 1 refused) and the messages handed to the sink. A text is judged by
 * its characters alone, so malformed numbers made of permitted characters pass. The last test goes
 * through CheckEntry, which also stores the text and its two messages in the record and returns
 * whether the command may go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/ValidateEntry.h"

using namespace potmax;

namespace {

// The sink holds a pointer to this object, so the recorder must outlive it. The text is copied
// because a string_view need not stay valid after the call.
struct Recorder {
    std::vector<std::string> shown;
    MessageSink Sink() {
        return [this](std::string_view m) { shown.emplace_back(m); };
    }
};

} // namespace

TEST(ValidateEntry, AcceptsAndRefusesByCharacterOnly) {
    struct Case {
        std::string text;
        bool passes;
    };
    const Case cases[] = {
        {"100", true},
        {"1.2.3", true},
        {"1e", true},
        {"5-3", true},
        {"--5", true},
        {"e5", true},
        {"-", true},
        {"+1E+5", true},
        {"1,5", false},
        {"12 ", false},
        {" ", false},
        {" 12", false},
        {"1O0", false},
        {"x", false},
        {"1\t", false},
        {"\xEF\xBC\x91", false}, // full-width 1
        {"\xE2\x88\x92"
         "5",
         false},             // Unicode minus
        {"\xD9\xA1", false}, // Arabic-Indic digit one
        {std::string(100000, '7'), true},
        {std::string(100000, '7') + "a", false},
    };
    for (const Case& c : cases) {
        // A fresh record and recorder for each case, so that an error left by a refused text
        // cannot colour the next one.
        CircuitState s;
        s.ForgotMessage = "vuoto";
        s.InputErrorMessage = "errore";
        Recorder r;
        ValidateEntry(s, c.text, r.Sink());
        // The label is cut to 20 characters, otherwise a failure of the 100000-character cases
        // would flood the log.
        EXPECT_EQ(s.EntryError, c.passes ? 0 : 1) << c.text.substr(0, 20);
        EXPECT_EQ(r.shown,
                  c.passes ? std::vector<std::string>{} : std::vector<std::string>{"errore"})
            << c.text.substr(0, 20);
    }
}

TEST(ValidateEntry, EmptyTextShowsOnlyTheForgotMessage) {
    CircuitState s;
    s.ForgotMessage = "vuoto";
    s.InputErrorMessage = "errore";
    Recorder r;
    ValidateEntry(s, "", r.Sink());
    EXPECT_EQ(s.EntryError, 1);
    EXPECT_EQ(r.shown, std::vector<std::string>{"vuoto"});
}

TEST(ValidateEntry, PassingCheckClearsAnEarlierError) {
    CircuitState s;
    Recorder r;
    ValidateEntry(s, "", r.Sink());
    ASSERT_EQ(s.EntryError, 1);
    ValidateEntry(s, "42", r.Sink());
    EXPECT_EQ(s.EntryError, 0);
    // The one message comes from the empty text; the passing check adds none.
    EXPECT_EQ(r.shown.size(), 1u);
}

TEST(ValidateEntry, ErrorFlagIsSetOnlyAfterTheMessageIsClosed) {
    CircuitState s;
    s.EntryError = 0;
    // -1 is neither value of the flag, so a sink that is never called fails the test too.
    Integer seen = -1;
    ValidateEntry(s, "a", [&](std::string_view) { seen = s.EntryError; });
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(s.EntryError, 1);
}

TEST(CheckEntry, StoresTheProtocolFieldsAndTellsWhetherToGoOn) {
    CircuitState s;
    Recorder r;
    EXPECT_FALSE(CheckEntry(s, Entry::Xe, "", r.Sink()));
    EXPECT_EQ(s.EntryText, "");
    EXPECT_EQ(s.ForgotMessage, MessagesFor(Entry::Xe).forgot);
    EXPECT_EQ(s.InputErrorMessage, MessagesFor(Entry::Xe).inputError);
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0], MessagesFor(Entry::Xe).forgot);

    EXPECT_FALSE(CheckEntry(s, Entry::k, "20x", r.Sink()));
    EXPECT_EQ(r.shown.back(), MessagesFor(Entry::k).inputError);
    EXPECT_EQ(s.EntryText, "20x");

    EXPECT_TRUE(CheckEntry(s, Entry::N, "300", r.Sink()));
    EXPECT_EQ(s.EntryError, 0);
    // Still two messages, one for the empty text and one for 20x: the accepted 300 shows nothing.
    EXPECT_EQ(r.shown.size(), 2u);
}

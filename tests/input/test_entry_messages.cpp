// The entries' messages byte for byte, against the one table of texts that
// the tests of the windows read as well.
#include <gtest/gtest.h>

#include "input/EntryMessages.h"
#include "tests/support/MessageTexts.h"

using namespace potmax;
using namespace potmax::testing;

TEST(EntryMessages, EveryEntryHasItsOwnTwoTextsWordForWord) {
    for (const EntryMessageTexts& row : kEntryMessageTexts) {
        SCOPED_TRACE(row.forgot);
        EXPECT_EQ(MessagesFor(row.entry).forgot, row.forgot);
        EXPECT_EQ(MessagesFor(row.entry).inputError, row.inputError);
    }
}

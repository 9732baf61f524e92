#include <gtest/gtest.h>

#include "commands/CircuitDocument.h"

namespace potmax {
namespace {

// The title names the file; a '/' in it would make the name a folder and a
// file in it, so none is left, whatever stands around it.
TEST(SuggestedFileName, TheTitleWithoutSlashesOrTheUntitledName) {
    struct Row {
        const char* title;
        const char* name;
    };
    const Row rows[] = {
        {"", "circuito"},
        {"Generatore capacitivo", "Generatore capacitivo"},
        {"Rete A/B", "Rete A-B"},
        {"/a//b/", "-a--b-"},
        {"Però, 50 Ω", "Però, 50 Ω"},
        {" ", " "},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SuggestedFileName(row.title, "circuito"), row.name) << row.title;
    EXPECT_EQ(SuggestedFileName("", "untitled/1"), "untitled-1");
}

} // namespace
} // namespace potmax

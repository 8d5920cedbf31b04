#include "text/terminal_text.h"

#include <gtest/gtest.h>

namespace zvarne::text {
namespace {

TEST(TerminalText, ControlsAreShownNotObeyed) {
    struct Case {
        std::string raw;
        std::string shown;
    };
    for (const Case& c : {
             Case{"Fencer A", "Fencer A"}, Case{"Žofie Ďurová", "Žofie Ďurová"},  // letters of any alphabet stay
             Case{"\x1b]0;owned\x07", "\\e]0;owned\\x07"},                        // a window title set by a name
             Case{"a\tb\nc\rd", "a\\tb\\nc\\rd"},                                 // layout and fake lines
             Case{"back\\slash", "back\\\\slash"},                                // so that \t above is unambiguous
             Case{"\x7f", "\\x7F"},
             Case{"\xc2\x9b"
                  "2J",
                  "\\xC2\\x9B2J"},  // an 8-bit CSI, UTF-8 encoded
             Case{"\xe8"
                  "ernik",
                  "\\xE8ernik"},                       // an old 8-bit code page byte
             Case{"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate is no character
         }) {
        EXPECT_EQ(TerminalText(c.raw), c.shown) << c.shown;
    }
}

TEST(TerminalText, MessagesOfSeveralLinesBecomeOne) {
    EXPECT_EQ(OneLine("Incompatible data\n\n/x.vrn: it ends inside a serie\n"),
              "Incompatible data: /x.vrn: it ends inside a serie");
    EXPECT_EQ(OneLine("plain"), "plain");
}

}  // namespace
}  // namespace zvarne::text

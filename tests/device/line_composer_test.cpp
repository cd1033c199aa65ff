/*
 * Checks the composer first on its own and then through the devices that take its output. A
 * composition is started with a column and a width, filled by writes and moves, and read back as
 * text runs and line ends; the placement tests compare that reading and the final column. The
 * later tests hand a composing function to writeComposed and compare the paper or screen with what
 * separate operations on the device give. They also check that a composition that fails leaves no
 * trace.
 */
#include "device/line_composer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/keyboard.h"
#include "device/printer_device.h"
#include "device/screen_model.h"
#include "support/memory_printer_port.h"
#include "support/memory_terminal.h"
#include "support/virtual_clock.h"

namespace addrlist {
namespace {

// The composition with its line ends shown as '|'.
std::string shown(const LineComposer& line) {
  std::string text;
  // The two callbacks are called in the order of the composition, one for a run of text and one
  // for a line end. Since a line end is shown as '|', a test text must not contain that character
  // itself.
  line.forEachPiece([&](std::string_view run) { text.append(run); }, [&] { text.append("|"); });
  return text;
}

// Every way a text can meet the end of its line, on lines of 10 columns:
// the inline ways (a text that fits, one that fills the line, a move
// further on) and the general ones.
TEST(LineComposer, PlacesTextsByTheLineRules) {
  // The expected text holds only what was composed, not the columns before the start, and the
  // column is the one the next character would take. A full line ends at once: from column 5 the
  // six characters of "efghij" take columns 5 to 10, so the line end follows and the column is 1,
  // not 11.
  const struct {
    const char* what;
    int startColumn;
    std::function<void(LineComposer&)> compose;
    std::string expected;
    int column;
  } cases[] = {
      {"a text that fits", 1, [](LineComposer& l) { l.write("abc"); }, "abc", 4},
      {"a text that fills the line from column 1", 1, [](LineComposer& l) { l.write("0123456789"); }, "0123456789|", 1},
      {"a text that fills the rest of the line", 5, [](LineComposer& l) { l.write("efghij"); }, "efghij|", 1},
      {"a text one longer than the rest begins on the next line", 5, [](LineComposer& l) { l.write("efghijk"); }, "|efghijk", 8},
      {"a text longer than the line wraps from column 1", 1, [](LineComposer& l) { l.write("abcdefghijklmnopqrstuvwxy"); },
       "abcdefghij|klmnopqrst|uvwxy", 6},
      {"a text longer than the line begins on a line of its own", 3, [](LineComposer& l) { l.write("abcdefghijkl"); },
       "|abcdefghij|kl", 3},
      {"an empty text changes nothing", 7, [](LineComposer& l) { l.write(""); }, "", 7},
      {"an empty text in the last column", 10, [](LineComposer& l) { l.write(""); }, "", 10},
      {"an empty text past the width, which was made smaller", 11, [](LineComposer& l) { l.write(""); }, "", 11},
      {"a text past the width takes one character a line", 11, [](LineComposer& l) { l.write("ab"); }, "|ab", 3},
      {"joined pieces that fit", 1, [](LineComposer& l) { l.writeJoined({"(", "212", ")-", "555"}); }, "(212)-555", 10},
      {"joined pieces that fill the line", 2, [](LineComposer& l) { l.writeJoined({"(", "212", ")-", "555"}); }, "(212)-555|", 1},
      {"joined pieces that do not fit move on as one text", 3, [](LineComposer& l) { l.writeJoined({"(", "212", ")-", "555"}); },
       "|(212)-555", 10},
      {"joined pieces longer than the line", 1, [](LineComposer& l) { l.writeJoined({"abcdef", "ghijkl"}); }, "abcdefghij|kl", 3},
      {"a move further on", 3, [](LineComposer& l) { l.moveToColumn(6); }, "   ", 6},
      {"a move to the column it is in", 6, [](LineComposer& l) { l.moveToColumn(6); }, "", 6},
      {"a move back goes to the next line", 6, [](LineComposer& l) { l.moveToColumn(3); }, "|  ", 3},
      {"a move past the width stops in the last column", 1, [](LineComposer& l) { l.moveToColumn(99); }, "         ", 10},
      {"a move before column 1 is to column 1", 4, [](LineComposer& l) { l.moveToColumn(-5); }, "|", 1},
      {"a text at a column", 1, [](LineComposer& l) { l.writeAt(8, "xyz"); }, "       xyz|", 1},
      {"a text at a column, short of the line end", 2, [](LineComposer& l) { l.writeAt(4, "ab"); }, "  ab", 6},
      {"a text at a column it does not fit after", 2, [](LineComposer& l) { l.writeAt(7, "abcdefg"); }, "     |abcdefg", 8},
      {"a text at a column already passed", 6, [](LineComposer& l) { l.writeAt(2, "ab"); }, "| ab", 4},
      {"a text at a column past the width", 1, [](LineComposer& l) { l.writeAt(40, "ab"); }, "         |ab", 3},
      {"blanks that fit", 2, [](LineComposer& l) { l.writeBlanks(3); }, "   ", 5},
      {"blanks that fill the line", 8, [](LineComposer& l) { l.writeBlanks(3); }, "   |", 1},
      {"blanks across the line end", 8, [](LineComposer& l) { l.writeBlanks(5); }, "   |  ", 3},
      {"more blanks than the slack holds", 1, [](LineComposer& l) { l.writeBlanks(45); },
       std::string(10, ' ') + "|" + std::string(10, ' ') + "|" + std::string(10, ' ') + "|" + std::string(10, ' ') + "|" +
           std::string(5, ' '),
       6},
      {"no blanks", 4, [](LineComposer& l) { l.writeBlanks(0); l.writeBlanks(-3); }, "", 4},
      {"a line and a line end", 9, [](LineComposer& l) { l.writeLine("ab"); }, "ab||", 1},
      {"fields of an entry", 1,
       [](LineComposer& l) {
         // The "12" leaves column 3, so the move to 4 adds one blank; NAME takes columns 4 to 7
         // and one more blank leads to 9. XY fills columns 9 and 10, which ends the line, and Z
         // begins the next one and leaves column 2.
         l.write("12");
         l.moveToColumn(4);
         l.write("NAME");
         l.writeAt(9, "XY");
         l.write("Z");
       },
       "12 NAME XY|Z", 2},
  };
  for (const auto& c : cases) {
    LineComposer line;
    line.start(c.startColumn, 10);
    c.compose(line);
    EXPECT_EQ(shown(line), c.expected) << c.what;
    EXPECT_EQ(line.column(), c.column) << c.what;
    // The start column has to stay what start was given, however many line ends were composed
    // since.
    EXPECT_EQ(line.startColumn(), c.startColumn) << c.what;
  }
}

// Fields laid out at once must come out as the same fields placed one by
// one: every start column of a line of 10 (and two past it) against every
// order, column and length of up to three fields, among them the fields
// that leave the line, fill it, meet, overlap or have no text.
TEST(LineComposer, FieldsAtColumnsComeOutAsTheFieldsOneByOne) {
  // The fields are views into this string, so it has to outlive the choices.
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const int columns[] = {-1, 1, 3, 5, 8, 10, 11, 40};
  const std::size_t lengths[] = {0, 1, 3, 6};
  std::vector<ColumnText> choices;
  for (const int column : columns) {
    // The offset into the letters is the index of the choice, modulo 20, so neighbouring choices
    // begin with different letters and a swapped or lost field shows. Choice 3, for example, is
    // "defghi" at column -1. The last offset, 19, plus the longest length, 6, is 25, so no field
    // is cut short by the end of the 26 letters.
    for (const std::size_t length : lengths) choices.push_back({column, std::string_view(letters).substr(choices.size() % 20, length)});
  }
  const auto compare = [](int startColumn, std::initializer_list<ColumnText> fields) {
    LineComposer together;
    LineComposer oneByOne;
    together.start(startColumn, 10);
    oneByOne.start(startColumn, 10);
    together.writeAtColumns(fields);
    for (const ColumnText& field : fields) {
      // A field without text is skipped here, which demands that writeAtColumns gives it no effect
      // at all, not even a move to its column.
      if (!field.text.empty()) oneByOne.writeAt(field.column, field.text);
    }
    // The column is compared as well as the text, because two compositions can look alike and
    // still go on from different places. The description is put together only after a mismatch, as
    // this runs about 400,000 times: 12 start columns times 1 + 32 + 1,024 + 32,768 lists of
    // fields.
    if (shown(together) == shown(oneByOne) && together.column() == oneByOne.column()) return;
    std::string where = "from column " + std::to_string(startColumn) + ":";
    for (const ColumnText& field : fields) where += " " + std::string(field.text) + "@" + std::to_string(field.column);
    ADD_FAILURE() << where << " gives \"" << shown(together) << "\" and column " << together.column() << ", one by one \""
                  << shown(oneByOne) << "\" and column " << oneByOne.column();
  };
  for (int startColumn = 1; startColumn <= 12; ++startColumn) {
    compare(startColumn, {});
    for (const ColumnText& first : choices) {
      compare(startColumn, {first});
      for (const ColumnText& second : choices) {
        compare(startColumn, {first, second});
        for (const ColumnText& third : choices) compare(startColumn, {first, second, third});
      }
    }
  }
}

// On 20 columns, "ab" takes 3 and 4, the empty field at 7 adds nothing, and "cd" takes 9 and 10.
// Eight blanks lead to "ef" in 19 and 20, which fills the line and ends it. The second call
// therefore starts at column 1: one blank, "gh" in 2 and 3, and "ij" directly after it, leaving
// column 6.
TEST(LineComposer, FieldsAtColumnsLayOutALine) {
  LineComposer line;
  line.start(1, 20);
  line.writeAtColumns({{3, "ab"}, {7, ""}, {9, "cd"}, {19, "ef"}});
  line.writeAtColumns({{2, "gh"}, {4, "ij"}});
  EXPECT_EQ(shown(line), "  ab    cd        ef| ghij");
  EXPECT_EQ(line.column(), 6);
}

TEST(LineComposer, StartingAgainForgetsTheLastComposition) {
  LineComposer line;
  line.start(1, 10);
  line.write(std::string(300, 'x'));  // more than the first buffer holds
  // Both the column and the width are replaced: under the old width of 10, or with any of the x's
  // left over, the text or the column below would differ.
  line.start(4, 80);
  line.write("abc");
  EXPECT_EQ(shown(line), "abc");
  EXPECT_EQ(line.column(), 7);
}

// A printer device with all it depends on. Members are built in the order they are declared,
// whatever the constructor's list says, so the device has to stay last and the keyboard after the
// terminal, clock and screen. The device keeps output in a buffer, which is why sent flushes
// before it reads the port.
struct Printer {
  explicit Printer(PrinterEncoding encoding = PrinterEncoding::Utf8) : device{port, encoding, clock, trap, keyboard} {}
  test_support::VirtualClock clock;
  test_support::MemoryTerminal terminal{clock};
  ScreenModel screen;
  Keyboard keyboard{terminal, clock, screen};
  TrapSlot trap;
  test_support::MemoryPrinterPort port;
  PrinterDevice device;
  std::string sent() {
    device.flush();
    return port.bytes();
  }
};

// A listing composes a line and hands it over at once. Each operation on
// its own starts from the column the one before left the device in, so the
// paper and the column after them show whether the device keeps its column
// right across the line ends of a composition. Bytes that are not plain
// (byte 10 among them) are glyphs in UTF-8 and stay as they are in the
// printer's code page.
TEST(LineComposer, AComposedLineGivesThePaperOfItsOperationsOneByOne) {
  // Each script here has its counterpart at the same index in oneByOne, so a script added or moved
  // in one list has to be added or moved in the other.
  const std::vector<std::function<void(LineComposer&)>> composed = {
      [](LineComposer& l) {
        l.write("12345");
        l.moveToColumn(8);
        l.write("NAME");
        l.writeAt(36, "FIELD");
        l.writeLine("LAST");
      },
      [](LineComposer& l) {
        // From column 1 of an 80-column line, the 75 letters leave column 76, and "bb" in columns
        // 79 and 80 ends the line. Column 15 is then reached on the new line, and the 90 blanks
        // run over one more line end to column 11.
        l.write(std::string(75, 'a'));
        l.writeAt(79, "bb");
        l.writeAt(15, "on the next line");
        l.lineEnd();
        l.writeBlanks(90);
      },
      [](LineComposer& l) { l.writeJoined({std::string(70, 'x'), "-", std::string(20, 'y')}); },
      [](LineComposer& l) {
        l.write("caf\x82");
        l.writeAt(20, "a\nb\x10");
        // This byte takes one column but three bytes in UTF-8, so the line has to be broken by the
        // count of characters and not by the bytes sent.
        l.writeLine(std::string(90, '\xdb'));
      },
  };
  const std::vector<std::function<void(LineDevice&)>> oneByOne = {
      [](LineDevice& d) {
        d.write("12345");
        d.moveToColumn(8);
        d.write("NAME");
        // The device is given a move and a write where the composer has the single call writeAt.
        d.moveToColumn(36);
        d.write("FIELD");
        d.writeLine("LAST");
      },
      [](LineDevice& d) {
        d.write(std::string(75, 'a'));
        d.moveToColumn(79);
        d.write("bb");
        d.moveToColumn(15);
        d.write("on the next line");
        d.lineEnd();
        d.writeBlanks(90);
      },
      [](LineDevice& d) { d.write(std::string(70, 'x') + "-" + std::string(20, 'y')); },
      [](LineDevice& d) {
        d.write("caf\x82");
        d.moveToColumn(20);
        d.write("a\nb\x10");
        d.writeLine(std::string(90, '\xdb'));
      },
  };
  for (const PrinterEncoding encoding : {PrinterEncoding::Utf8, PrinterEncoding::Cp437}) {
    // The 91 joined characters of the third script are longer than a line of 80 and have to wrap,
    // but fit on one of 132 when begun at column 1 or 40.
    for (const int width : {80, 132}) {
      for (const int startColumn : {1, 40, 80}) {
        for (std::size_t s = 0; s < composed.size(); ++s) {
          // Both printers are new for each script, so no column or unsent output carries over from
          // the script before.
          Printer single(encoding);
          Printer whole(encoding);
          for (Printer* p : {&single, &whole}) {
            p->device.setLineWidth(width);
            p->device.moveToColumn(startColumn);
          }
          oneByOne[s](single.device);
          LineComposer line;
          whole.device.writeComposed(line, composed[s]);
          const auto where = "script " + std::to_string(s) + " from column " + std::to_string(startColumn) + " of " +
                             std::to_string(width) + (encoding == PrinterEncoding::Utf8 ? " in UTF-8" : " in code page 437");
          EXPECT_EQ(whole.device.column(), single.device.column()) << where;
          EXPECT_EQ(whole.sent(), single.sent()) << where;
        }
      }
    }
  }
}

// A composition that fails half-way puts out nothing of it; so does one
// during which the device was written to, as it could then reach past the
// line. The composer and the device go on as before.
TEST(LineComposer, ACompositionThatFailsPutsOutNothing) {
  for (const PrinterEncoding encoding : {PrinterEncoding::Utf8, PrinterEncoding::Cp437}) {
    Printer p(encoding);
    ScreenModel screen;
    LineComposer line;
    p.device.write("before ");
    screen.write("before ");
    // The printer and the screen go through the same steps by way of their common base, and both
    // already hold "before ", so a composition starts in mid-line.
    for (LineDevice* device : {static_cast<LineDevice*>(&p.device), static_cast<LineDevice*>(&screen)}) {
      EXPECT_THROW(device->writeComposed(line,
                                         [](LineComposer& l) {
                                           // The line end matters too: had it got out, the text
                                           // that follows would stand on the next line.
                                           l.writeLine("half of it \x82");
                                           throw std::runtime_error("no more");
                                         }),
                   std::runtime_error);
      EXPECT_THROW(device->writeComposed(line,
                                         [device](LineComposer& l) {
                                           l.writeLine("half of it");
                                           // Writing to the device itself moves its column away
                                           // from the one the composition was started from. The
                                           // write stands, and writeComposed throws once it finds
                                           // this out.
                                           device->write("meanwhile ");
                                         }),
                   std::logic_error);
      // The same composer is used again after both failures, so text left in it would show up in
      // front of "after".
      device->writeComposed(line, [](LineComposer& l) { l.write("after"); });
    }
    EXPECT_EQ(p.sent(), "before meanwhile after") << "what was written meanwhile, and nothing of the compositions";
    // The three texts have 7, 10 and 5 characters, 22 in all, so the 23rd is a blank of the row
    // and the column is 23.
    EXPECT_EQ(screen.rowText(1).substr(0, 23), "before meanwhile after ") << "what was written meanwhile, and nothing of the compositions";
    EXPECT_EQ(screen.column(), 23);
  }
}

}  // namespace
}  // namespace addrlist

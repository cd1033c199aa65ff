#include "device/line_template.h"

#include <gtest/gtest.h>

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

using Field = LineTemplate::Field;

// A text put into a field replaces all of the field, whatever the entry
// before left there: a shorter one is followed by blanks, a longer one is
// cut. The characters around the fields stay as they were made.
TEST(LineTemplate, EachTextFillsItsWholeField) {
  constexpr Field kFirst{1, 2, 4};
  constexpr Field kSecond{1, 7, 3};
  constexpr Field kThird{2, 1, 5};
  LineTemplate lines({10, 6}, {kFirst, kSecond, kThird});
  lines.put(kFirst, "ABCD");
  lines.put(kSecond, "ABCDEF");
  lines.put(kThird, "xy");
  EXPECT_EQ(lines.line(0), " ABCD ABC ");
  EXPECT_EQ(lines.line(1), "xy    ");
  lines.put(kFirst, "q");
  lines.put(kSecond, "");
  lines.put(kThird, "12345");
  EXPECT_EQ(lines.line(0), " q" + std::string(8, ' '));
  EXPECT_EQ(lines.line(1), "12345 ");
  // A shorter last line keeps its fields for the next entry.
  lines.setLastLineLength(3);
  EXPECT_EQ(lines.line(1), "123");
  // The text holds each line and the character after it, which a device
  // writes its line end over.
  EXPECT_EQ(lines.text(), std::string_view(" q        " " " "123" "4"));
  EXPECT_EQ(lines.lineEnd(0), 10u);
  EXPECT_EQ(lines.lineEnd(1), 14u);
  lines.setLastLineLength(99);
  EXPECT_EQ(lines.line(1), "12345 ");
  EXPECT_EQ(lines.longestLine(), 10u);
  // The text may be read in whole blocks of 16 characters: blanks follow.
  EXPECT_EQ(std::string_view(lines.text().data(), 32), " q        " " " "12345 " + std::string(15, ' '));
}

TEST(LineTemplate, LinesMadeOfTextsKeepThemAroundTheirFields) {
  constexpr Field kDate{1, 7, 2};
  LineTemplate lines(std::vector<std::string_view>{"TITLE DD END", "", "RULE---------------------"}, {kDate});
  lines.put(kDate, "24");
  EXPECT_EQ(lines.lineCount(), 3u);
  EXPECT_EQ(lines.line(0), "TITLE 24 END");
  EXPECT_EQ(lines.line(1), "");
  EXPECT_EQ(lines.line(2), "RULE---------------------");
  EXPECT_EQ(lines.text(), std::string_view("TITLE 24 END" " " "" " " "RULE---------------------" " "));
}

// A template whose fields would not give the composer's lines is refused
// when it is made.
TEST(LineTemplate, AFieldOutsideItsLineOrOverAnotherIsRefused) {
  const struct {
    const char* what;
    std::vector<Field> fields;
    bool refused;
  } cases[] = {
      {"fields side by side, the last one ending the line", {{1, 1, 4}, {1, 5, 6}}, false},
      {"a field past the end of its line", {{1, 8, 4}}, true},
      {"a field in column 0", {{1, 0, 2}}, true},
      {"a field on a line that is not there", {{3, 1, 2}}, true},
      {"a field over the one before it", {{1, 1, 4}, {1, 4, 2}}, true},
      {"a field over one that comes after it", {{1, 5, 2}, {1, 2, 4}}, true},
      {"the same columns on the other line", {{1, 1, 4}, {2, 1, 4}}, false},
  };
  for (const auto& c : cases) {
    const auto make = [&] {
      switch (c.fields.size()) {
        case 1:
          return LineTemplate({10, 10}, {c.fields[0]});
        default:
          return LineTemplate({10, 10}, {c.fields[0], c.fields[1]});
      }
    };
    if (c.refused) {
      EXPECT_THROW(make(), std::invalid_argument) << c.what;
    } else {
      EXPECT_NO_THROW(make()) << c.what;
    }
  }
  EXPECT_THROW(LineTemplate(std::vector<std::string_view>{}, {}), std::invalid_argument) << "no lines";
}

struct Printer {
  explicit Printer(PrinterEncoding encoding) : device{port, encoding, clock, trap, keyboard} {}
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

// The lines as the device's operations one by one give them: each written,
// then ended unless writing it ended its line.
void writeOneByOne(LineDevice& device, const LineTemplate& lines) {
  for (std::size_t n = 0; n < lines.lineCount(); ++n) {
    const std::string_view line = lines.line(n);
    device.write(line);
    if (line.empty() || device.column() != 1) device.lineEnd();
  }
}

// Templates of the kinds a listing writes: one line shorter than the
// printer, one of 80 characters (the whole line at 80 columns), lines
// with bytes that are not plain (byte 10 among them) and an empty line,
// one longer than 80 columns, and plain lines whose last line is cut
// short before a field. From column 1 the lines go out as they
// are; from other columns, and where a line is longer than the device,
// they are placed by the rules. The paper and the column are those of the
// same lines written one by one.
std::vector<LineTemplate> templates() {
  constexpr Field kName{1, 3, 20};
  constexpr Field kOdd{2, 5, 10};
  std::vector<LineTemplate> all;
  all.emplace_back(std::initializer_list<std::size_t>{78}, std::initializer_list<Field>{kName});
  all.back().put(kName, "ACME HARDWARE");
  all.emplace_back(std::initializer_list<std::size_t>{80, 73}, std::initializer_list<Field>{kName, kOdd});
  all.back().put(kName, "SMITH JOHN A");
  all.back().put(kOdd, "caf\x82 \x0a\x10\xdb");
  all.emplace_back(std::vector<std::string_view>{"", std::string_view("\x01\x7f", 2), std::string(100, 'x')},
                   std::initializer_list<Field>{});
  constexpr Field kDate{3, 73, 8};
  all.emplace_back(std::initializer_list<std::size_t>{80, 40, 80}, std::initializer_list<Field>{kName, kDate});
  all.back().put(kName, "DOE JANE");
  all.back().put(kDate, "12/22/26");
  all.back().setLastLineLength(73);
  return all;
}

TEST(LineDevice, TemplateLinesGiveThePaperOfTheLinesWrittenOneByOne) {
  for (const PrinterEncoding encoding : {PrinterEncoding::Utf8, PrinterEncoding::Cp437}) {
    for (const int width : {80, 132}) {
      for (const int startColumn : {1, 40, 80}) {
        const std::vector<LineTemplate> all = templates();
        for (std::size_t t = 0; t < all.size(); ++t) {
          Printer lines(encoding);
          Printer oneByOne(encoding);
          for (Printer* p : {&lines, &oneByOne}) {
            p->device.setLineWidth(width);
            p->device.moveToColumn(startColumn);
          }
          lines.device.writeLines(all[t]);
          writeOneByOne(oneByOne.device, all[t]);
          const auto where = "template " + std::to_string(t) + " from column " + std::to_string(startColumn) + " of " +
                             std::to_string(width) + (encoding == PrinterEncoding::Utf8 ? " in UTF-8" : " in code page 437");
          EXPECT_EQ(lines.device.column(), oneByOne.device.column()) << where;
          EXPECT_EQ(lines.sent(), oneByOne.sent()) << where;
        }
      }
    }
  }
}

TEST(LineDevice, TemplateLinesGiveTheScreenOfTheLinesWrittenOneByOne) {
  for (const int startColumn : {1, 40}) {
    const std::vector<LineTemplate> all = templates();
    for (std::size_t t = 0; t < all.size(); ++t) {
      ScreenModel lines;
      ScreenModel oneByOne;
      for (ScreenModel* s : {&lines, &oneByOne}) {
        s->setColours(Colour::yellow, Colour::blue);
        s->moveToColumn(startColumn);
      }
      lines.writeLines(all[t]);
      writeOneByOne(oneByOne, all[t]);
      for (int row = 1; row <= ScreenModel::kRows; ++row) {
        for (int column = 1; column <= ScreenModel::kColumns; ++column) {
          ASSERT_EQ(lines.cell(row, column), oneByOne.cell(row, column)) << "template " << t << ", row " << row << ", column " << column;
        }
      }
      EXPECT_EQ(lines.row(), oneByOne.row()) << "template " << t;
      EXPECT_EQ(lines.column(), oneByOne.column()) << "template " << t;
    }
  }
}

}  // namespace
}  // namespace addrlist

#include "export/csv_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "data/display_record.h"
#include "support/master_records.h"

namespace addrlist {
namespace {

TEST(CsvRows, QuotesAFieldOnlyWhenItNeedsIt) {
  const struct {
    std::string text;
    std::string field;
  } cases[] = {
      {"PLAIN TEXT", "PLAIN TEXT"},
      {"", ""},
      {"  LEADING BLANKS", "  LEADING BLANKS"},
      {"SMITH, JOHN", "\"SMITH, JOHN\""},
      {"THE \"BIG\" SHOP", "\"THE \"\"BIG\"\" SHOP\""},
      {"\"", "\"\"\"\""},
      {"A;B", "A;B"},
      // Line ends and other control bytes are their glyphs, never raw.
      {"A\rB\nC\x1b", "A\u266AB\u25D9C\u2190"},
      {std::string("\0", 1), " "},
      {"\x82\xcd\x7f", "\u00E9\u2550\u2302"},
  };
  for (const auto& c : cases) {
    ByteBuffer out;
    appendCsvField(out, c.text);
    EXPECT_EQ(out.view(), c.field) << c.text;
  }
}

TEST(CsvRows, TheHeaderBearsTheLabelsOfUserFieldsSevenAndOne) {
  FieldLabels labels = defaultFieldLabels();
  labels[1] = "Notes, misc.        ";
  labels[7] = std::string(20, ' ');
  ByteBuffer out;
  appendCsvHeader(out, labels);
  EXPECT_EQ(out.view(),
            "Record,Kind,Name,Family name,Given name,Middle initial,Street,City,State,ZIP code,Telephone,"
            "Account number,\"Notes, misc.\",Date\r\n");
}

struct RowCase {
  const char* what;
  RecordBuilder record;
  std::string row;
};

TEST(CsvRows, OneRowPerEntryWithTheTextsTheListingsShow) {
  const RowCase cases[] = {
      {"kind L: the decoded name and its pieces",
       test_support::personRecord("FISHE\xac" "MICHAE\xa6" "R")
           .put(StandardView::street, "3069 PINE LANE")
           .put(StandardView::city, "RALEIGH")
           .put(StandardView::state, "NC")
           .put(StandardView::zipCode, "276471234")
           .put(StandardView::areaCode, "919")
           .put(StandardView::phoneNumber, "9846062")
           .put(StandardView::userField7, "AC977137")
           .put(StandardView::userField1, "Old friend")
           .put(StandardView::entryDate, "120298"),
       "7,L,FISHER MICHAEL R,FISHER,MICHAEL,R,3069 PINE LANE,RALEIGH,NC,27647-1234,919-984-6062,AC977137,Old "
       "friend,12/02/98\r\n"},
      {"kind L without a middle initial or a telephone", test_support::personRecord("BROOK\xad" "LIS\x02"),
       "7,L,BROOKS LISA,BROOKS,LISA,,,,,,,,,\r\n"},
      {"kind F: the key as stored, no pieces",
       test_support::plainRecord('F', "ACME, HARDWARE").put(StandardView::zipCode, "62701"),
       "7,F,\"ACME, HARDWARE\",,,,,,,62701,,,,\r\n"},
      {"a five-line entry: its first line as the name, lines 4 and 5 as street and city",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "MEADOW VIEW NURSING HOME INC.")
           .put(FiveLineView::freeLine4, "ATTN: ACCOUNTS; ROOM 12")
           .put(FiveLineView::freeLine5, "PORTLAND, OR 97201")
           .put(StandardView::layoutMarker, '\x1c'),
       "7,F,MEADOW VIEW NURSING HOME INC.,,,,ATTN: ACCOUNTS; ROOM 12,\"PORTLAND, OR 97201\",,,,,,\r\n"},
  };
  for (const RowCase& c : cases) {
    MasterRecordBuffer buffer{};
    std::copy(c.record.bytes().begin(), c.record.bytes().end(), buffer.begin());
    DisplayRecord display;
    unpackRecord(buffer, display);
    EntryTexts texts;
    fillEntryTexts(display, texts);
    ByteBuffer out;
    appendCsvRow(out, 7, texts);
    EXPECT_EQ(out.view(), c.row) << c.what;
  }
}

}  // namespace
}  // namespace addrlist

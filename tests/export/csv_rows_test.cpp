/*
 * Pins down the CSV output byte for byte: the quoting of one field, the header with its two
 * headings that depend on the labels, and whole rows. The row test takes each record the way an
 * export does by way of the texts: the stored bytes are unpacked, turned into the entry's texts
 * and then written as a row. The UID is worked out separately and added to the expected row, so
 * the table need not hold it.
 */
#include "export/csv_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "data/display_record.h"
#include "support/master_records.h"

namespace addrlist {
namespace {

TEST(CsvRows, QuotesAFieldOnlyWhenItNeedsIt) {
  // A comma or a quote makes a field quoted, and each quote inside is doubled, so a lone quote
  // becomes four. Leading blanks and semicolons need no quotes. Bytes beyond plain ASCII and
  // control bytes come out as UTF-8 glyphs, and a zero byte as a blank.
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

TEST(CsvRows, TheHeaderBearsTheLabelsOfUserFieldsSevenAndOneWithoutTheirPadding) {
  const std::string columns = "Record,Kind,Name,Family name,Given name,Middle initial,Line 2,Line 3,Street,City,State,"
                              "ZIP code,Telephone,";
  // Padding goes from the end of a label: blanks, runs of dots and a number in brackets, so
  // "Customer-No ... (8)." gives "Customer-No". The single dot of "Acct. No." stays, as do
  // "(home)" and "(8 x 10)". A label with nothing left falls back to the fixed heading.
  const struct {
    std::string label7;
    std::string label1;
    std::string headings;
  } cases[] = {
      // The labels of an empty label file name the columns by their names.
      {"Account-No......(8).", "Comments.......(17).", "Account number,Comments"},
      {"Account-No          ", "Comments            ", "Account-No,Comments"},
      {"Customer-No.....(8).", "Remarks.........(17)", "Customer-No,Remarks"},
      {"Customer-No ... (8).", "Remarks....         ", "Customer-No,Remarks"},
      {"Acct. No.           ", "Notes, misc.        ", "Acct. No.,\"Notes, misc.\""},
      {"Phone (home)        ", "Size (8 x 10)       ", "Phone (home),Size (8 x 10)"},
      {"(8).                ", "....................", "Account number,Comments"},
      {std::string(20, ' '), std::string(20, '\0'), "Account number,Comments"},
  };
  for (const auto& c : cases) {
    // The default labels fill the places that the case does not set; label 7 is written before
    // label 1.
    FieldLabels labels = defaultFieldLabels();
    labels[7] = c.label7;
    labels[1] = c.label1;
    ByteBuffer out;
    appendCsvHeader(out, labels);
    EXPECT_EQ(out.view(), columns + c.headings + ",Date,UID\r\n") << c.label7 << " / " << c.label1;
  }
}

struct RowCase {
  const char* what;
  RecordBuilder record;
  std::string row;  // without the UID and the line end
};

TEST(CsvRows, OneRowPerEntryWithTheTextsTheListingsShowAndEveryLine) {
  // In a name key of kind L the last byte of a piece both ends it and stands for its last letter:
  // "FISHE\xac" is FISHER and "LIS\x02" is LISA. Digits get their separators in the row: 276471234
  // becomes 27647-1234 and 120298 becomes 12/02/98. The five-line cases are marked by the byte
  // 0x1c in layoutMarker.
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
       "7,L,FISHER MICHAEL R,FISHER,MICHAEL,R,,,3069 PINE LANE,RALEIGH,NC,27647-1234,919-984-6062,AC977137,Old "
       "friend,12/02/98"},
      {"kind L without a middle initial or a telephone", test_support::personRecord("BROOK\xad" "LIS\x02"),
       "7,L,BROOKS LISA,BROOKS,LISA,,,,,,,,,,,"},
      {"kind F: the key as stored, no pieces",
       test_support::plainRecord('F', "ACME, HARDWARE").put(StandardView::zipCode, "62701"),
       "7,F,\"ACME, HARDWARE\",,,,,,,,,62701,,,,"},
      {"a blank area code is left out",
       test_support::plainRecord('F', "CASCADE DENTAL GROUP").put(StandardView::phoneNumber, "2544416"),
       "7,F,CASCADE DENTAL GROUP,,,,,,,,,,254-4416,,,"},
      {"a five-line entry: lines 1 to 4 as they are, line 5 in its pieces",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "THE REVEREND JAMES A. WHITTAKER")
           .put(FiveLineView::freeLine2, "ST. MARK'S EPISCOPAL CHURCH")
           .put(FiveLineView::freeLine3, "PARISH OFFICE")
           .put(FiveLineView::freeLine4, "6903 PINE LANE APT 9")
           .put(FiveLineView::freeLine5, "LEXINGTON, KY 40504-6874")
           .put(StandardView::layoutMarker, '\x1c'),
       "7,F,THE REVEREND JAMES A. WHITTAKER,,,,ST. MARK'S EPISCOPAL CHURCH,PARISH OFFICE,6903 PINE LANE APT 9,"
       "LEXINGTON,KY,40504-6874,,,,"},
      {"a five-line entry whose last line has another form keeps it whole as the city",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "MEADOW VIEW NURSING HOME INC.")
           .put(FiveLineView::freeLine3, "\"EAST\" WING")
           .put(FiveLineView::freeLine4, "ATTN: ACCOUNTS; ROOM 12")
           .put(FiveLineView::freeLine5, "PORTLAND, OREGON 97201")
           .put(StandardView::layoutMarker, '\x1c'),
       "7,F,MEADOW VIEW NURSING HOME INC.,,,,,\"\"\"EAST\"\" WING\",ATTN: ACCOUNTS; ROOM 12,\"PORTLAND, OREGON 97201\","
       ",,,,,"},
  };
  for (const RowCase& c : cases) {
    MasterRecordBuffer buffer{};
    // std::copy checks no bounds, so a record may not be longer than the buffer.
    std::copy(c.record.bytes().begin(), c.record.bytes().end(), buffer.begin());
    DisplayRecord display;
    // The display record must be filled before fillEntryTexts reads it.
    unpackRecord(buffer, display);
    EntryTexts texts;
    fillEntryTexts(7, buffer, display, texts);
    ByteBuffer out;
    appendCsvRow(out, texts);
    UidRoom uid;
    // The UID is made from the name key as stored in the buffer, not from the decoded name that
    // the row shows.
    EXPECT_EQ(out.view(), c.row + "," + std::string(entryUid(7, fieldOf(buffer, StandardView::nameKey), uid)) + "\r\n")
        << c.what;
  }
}

}  // namespace
}  // namespace addrlist

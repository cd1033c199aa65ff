/*
 * Checks when an entry counts as plain for CSV, whose marks here are the double quote and the
 * comma: only if each text taken from it for the export is plain. Records are built, unpacked,
 * turned into entry texts and then judged, so it is the texts that count and not the raw bytes.
 * One test carries the same texts on into a vCard, because a comma that drops out of the CSV texts
 * still reaches the card's label.
 */
#include "export/plain_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/display_record.h"
#include "export/vcard_cards.h"
#include "plain_records.h"
#include "support/master_records.h"

namespace addrlist {
namespace {

RecordBuilder plainFirm() { return test_support::plainRecord('F', "CASCADE DENTAL GROUP"); }

// A plain starting point for the odd-byte cases: its lines hold no comma, so the one field that a
// case changes is the only reason to fail. The marker 0x1c gives the record the layout of five
// free lines.
RecordBuilder plainFiveLineEntry() {
  return test_support::plainRecord('F', "")
      .put(FiveLineView::freeLine1, "THE REVEREND JAMES A. WHITTAKER")
      .put(FiveLineView::freeLine2, "ST. MARK'S EPISCOPAL CHURCH")
      .put(FiveLineView::freeLine3, "PARISH OFFICE")
      .put(FiveLineView::freeLine4, "6903 PINE LANE APT 9")
      .put(FiveLineView::freeLine5, "LEXINGTON KY 40504-6874")
      .put(StandardView::layoutMarker, '\x1c');
}

bool isPlainCsvEntry(const RecordBuilder& record) {
  MasterRecordBuffer buffer{};
  // The bytes must be in the buffer before unpackRecord runs, and fillEntryTexts needs both the
  // buffer and the display unpacked from it.
  std::copy(record.bytes().begin(), record.bytes().end(), buffer.begin());
  DisplayRecord display;
  unpackRecord(buffer, display);
  EntryTexts texts;
  fillEntryTexts(7, buffer, display, texts);
  return isPlainEntry<'"', ','>(texts);
}

TEST(PlainEntry, AnEntryIsPlainWhenEveryTextIs) {
  EXPECT_TRUE(isPlainCsvEntry(test_support::fullPerson()));
  EXPECT_TRUE(isPlainCsvEntry(plainFirm()));
  EXPECT_TRUE(isPlainCsvEntry(plainFiveLineEntry()));
}

TEST(PlainEntry, AnOddByteOrAMarkInAnyFieldThatIsWrittenMakesItNotPlain) {
  const struct {
    const char* what;
    RecordBuilder record;
    RecordField field;
  } cases[] = {
      {"a person's name key", test_support::fullPerson(), StandardView::nameKey},
      {"street", test_support::fullPerson(), StandardView::street},
      {"city", test_support::fullPerson(), StandardView::city},
      {"state", test_support::fullPerson(), StandardView::state},
      {"ZIP code", test_support::fullPerson(), StandardView::zipCode},
      {"area code", test_support::fullPerson(), StandardView::areaCode},
      {"telephone number", test_support::fullPerson(), StandardView::phoneNumber},
      {"comments", test_support::fullPerson(), StandardView::userField1},
      {"date", test_support::fullPerson(), StandardView::entryDate},
      {"account number", test_support::fullPerson(), StandardView::userField7},
      {"a firm's name", plainFirm(), StandardView::nameKey},
      {"line 1", plainFiveLineEntry(), FiveLineView::freeLine1},
      {"line 2", plainFiveLineEntry(), FiveLineView::freeLine2},
      {"line 3", plainFiveLineEntry(), FiveLineView::freeLine3},
      {"line 4", plainFiveLineEntry(), FiveLineView::freeLine4},
      {"line 5", plainFiveLineEntry(), FiveLineView::freeLine5},
      {"a five-line entry's comments", plainFiveLineEntry(), StandardView::userField1},
  };
  for (const auto& c : cases) {
    // Two marks and two bytes outside 32 to 126: 0x82 is 130 and 0x1b is 27. Where char is signed,
    // the failure message shows the first as -126.
    for (const char odd : {',', '"', '\x82', '\x1b'}) {
      RecordBuilder record = c.record;
      record.put(c.field, odd);
      EXPECT_FALSE(isPlainCsvEntry(record)) << c.what << " holds byte " << static_cast<int>(odd);
    }
  }
}

// The comma of a fifth line split into city, state and ZIP code is no
// CSV text's, but the card's label writes the line as it stands.
TEST(PlainEntry, TheFifthLineCountsAsTheTextsThatItGives) {
  const RecordBuilder split = plainFiveLineEntry().put(FiveLineView::freeLine5, "LEXINGTON, KY 40504-6874");
  EXPECT_TRUE(isPlainCsvEntry(split));
  // KENTUCKY is no two-letter state with a ZIP code, so this line does not split and its comma
  // stays inside a text.
  EXPECT_FALSE(isPlainCsvEntry(plainFiveLineEntry().put(FiveLineView::freeLine5, "LEXINGTON, KENTUCKY")));
  ByteBuffer out;
  ByteBuffer line;
  MasterRecordBuffer buffer{};
  std::copy(split.bytes().begin(), split.bytes().end(), buffer.begin());
  DisplayRecord display;
  unpackRecord(buffer, display);
  EntryTexts texts;
  fillEntryTexts(7, buffer, display, texts);
  appendVcard(out, line, texts);
  // The search succeeds only if no fold cuts the line. With these five lines the label folds once,
  // after CHURC, which leaves the last line whole in the second physical line.
  EXPECT_NE(out.view().find("\\nLEXINGTON\\, KY 40504-6874"), std::string_view::npos) << out.view();
}

TEST(PlainEntry, BytesOfFieldsThatAreNotWrittenDoNotCount) {
  // The value holds both an odd byte and a mark, so a field that began to be exported would fail
  // here.
  for (const RecordField field : {StandardView::otherText1, StandardView::otherText2, StandardView::userField2,
                                  StandardView::userField3, StandardView::trailingField}) {
    EXPECT_TRUE(isPlainCsvEntry(test_support::fullPerson().put(field, "\x82,")));
  }
}

}  // namespace
}  // namespace addrlist

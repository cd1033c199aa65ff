/*
 * Checks the judgement made straight on a record's bytes, without building entry texts first. For
 * the usual layout it comes in two parts, one for the fields and one for the name, and a record is
 * plain only if both are. Five-line entries go through a separate function that also takes the
 * split of the fifth line. The tables spoil one byte of a plain record at a time, to show that
 * each of those places is looked at.
 */
#include "export/plain_record.h"

#include <gtest/gtest.h>

#include "plain_records.h"

namespace addrlist {
namespace {

using test_support::UnpackedRecord;

PlainParts csvPlainParts(const RecordBuilder& record) {
  const UnpackedRecord r(record);
  return plainPartsOf<'"', ','>(r.buffer, r.display);
}

bool isPlainCsvRecord(const RecordBuilder& record) {
  const PlainParts plain = csvPlainParts(record);
  return plain.fields && plain.name;
}

TEST(PlainRecord, PlainEntriesOfTheUsualLayoutArePlain) {
  for (const auto& c : test_support::plainCases()) EXPECT_TRUE(isPlainCsvRecord(c.record)) << c.what;
}

// Offsets count from 0 within the field and may lie in its padding: offset 16 of the comments is
// past the ten characters of "Old friend". An odd byte there counts as well, even a NUL.
TEST(PlainRecord, AnOddByteOrAMarkInAnyFieldThatIsWrittenMakesItNotPlain) {
  const struct {
    const char* what;
    RecordBuilder record;
    RecordField field;
    std::size_t at;  // where in the field the byte goes
  } cases[] = {
      {"a person's given name", test_support::fullPerson(), StandardView::nameKey, 8},
      {"a short person's name", test_support::personRecord("LE\x06" "BO\x02"), StandardView::nameKey, 0},
      {"a firm's name, first byte", test_support::plainRecord('F', "ACME"), StandardView::nameKey, 0},
      {"a firm's name, last byte", test_support::plainRecord('F', "ACME"), StandardView::nameKey, 24},
      {"street", test_support::fullPerson(), StandardView::street, 30},
      {"city", test_support::fullPerson(), StandardView::city, 0},
      {"state", test_support::fullPerson(), StandardView::state, 1},
      {"ZIP code", test_support::fullPerson(), StandardView::zipCode, 8},
      {"area code", test_support::fullPerson(), StandardView::areaCode, 0},
      {"telephone number", test_support::fullPerson(), StandardView::phoneNumber, 6},
      {"comments, last byte", test_support::fullPerson(), StandardView::userField1, 16},
      {"date", test_support::fullPerson(), StandardView::entryDate, 5},
      {"account number, first byte", test_support::fullPerson(), StandardView::userField7, 0},
      {"account number, last byte", test_support::fullPerson(), StandardView::userField7, 7},
  };
  for (const auto& c : cases) {
    for (const char odd : {',', '"', '\x82', '\x1b', '\0', '\x7f'}) {
      std::string bytes = c.record.bytes();
      // Field positions count from 1, hence the minus 1. Changing a copy of all the bytes reaches
      // any offset in a field, and the field {1, kMasterRecordLength} then writes the whole copy
      // back as one record.
      bytes[c.field.position - 1 + c.at] = odd;
      RecordBuilder record;
      record.put({1, kMasterRecordLength}, bytes);
      EXPECT_FALSE(isPlainCsvRecord(record)) << c.what << " holds byte " << static_cast<int>(odd);
    }
  }
}

TEST(PlainRecord, AnOddNameLeavesTheFieldsPlainAndAnOddFieldTheName) {
  // Each byte of this key is plain ASCII, but the = is a name mark that shows as a letter outside
  // it, so the decoded name decides and not the key. The reverse holds too: FISHE and 0xac are
  // plain, since that mark shows as R.
  const PlainParts oddName = csvPlainParts(test_support::fullPerson().put(StandardView::nameKey, "LLORENC=J"));
  EXPECT_TRUE(oddName.fields);
  EXPECT_FALSE(oddName.name);
  const PlainParts oddField = csvPlainParts(test_support::fullPerson().put(StandardView::city, "A, B"));
  EXPECT_FALSE(oddField.fields);
  EXPECT_TRUE(oddField.name);
}

TEST(PlainRecord, ADecodedNameMarkThatIsNoPlainByteMakesItNotPlain) {
  // Code 61 shows as the small c with a cedilla, code 135.
  EXPECT_FALSE(isPlainCsvRecord(test_support::personRecord("LLORENC=")));
  EXPECT_FALSE(isPlainCsvRecord(test_support::personRecord("A=")));
}

TEST(PlainRecord, EachFormatTestsItsOwnMarks) {
  const UnpackedRecord semicolon(test_support::fullPerson().put(StandardView::street, "12 HIGH ST; APT 4"));
  // The semicolon is a mark only in the second set. The inner parentheses keep the commas between
  // the template arguments from splitting the macro's argument.
  EXPECT_TRUE((plainPartsOf<'"', ','>(semicolon.buffer, semicolon.display).fields));
  EXPECT_FALSE((plainPartsOf<'\\', ',', ';'>(semicolon.buffer, semicolon.display).fields));
}

TEST(PlainRecord, AFiveLineEntryIsLeftToItsOwnTest) {
  // At least one of the two parts has to be false here, whatever the lines hold.
  EXPECT_FALSE(isPlainCsvRecord(test_support::fullFiveLineEntry()));
}

bool isPlainFiveLineCsvEntry(const RecordBuilder& record) {
  const UnpackedRecord r(record);
  return isPlainFiveLineEntry<'"', ','>(r.buffer, fifthLineOf(r.buffer));
}

TEST(PlainRecord, PlainFiveLineEntriesArePlain) {
  for (const auto& c : test_support::plainFiveLineCases()) EXPECT_TRUE(isPlainFiveLineCsvEntry(c.record)) << c.what;
}

TEST(PlainRecord, AnOddByteOrAMarkInAnyLineOrFieldOfAFiveLineEntryMakesItNotPlain) {
  const struct {
    const char* what;
    RecordField field;
    std::size_t at;  // where in the field the byte goes
  } cases[] = {
      {"line 1, first byte", FiveLineView::freeLine1, 0},
      {"line 1, last byte", FiveLineView::freeLine1, 30},
      {"line 2", FiveLineView::freeLine2, 3},
      {"line 3, last byte", FiveLineView::freeLine3, 30},
      {"line 4", FiveLineView::freeLine4, 0},
      {"line 5, city", FiveLineView::freeLine5, 2},
      {"line 5, the blank after its comma", FiveLineView::freeLine5, 10},
      {"line 5, last byte", FiveLineView::freeLine5, 30},
      {"comments, last byte", StandardView::userField1, 16},
      {"date", StandardView::entryDate, 0},
      {"account number, last byte", StandardView::userField7, 7},
  };
  // The full entry's fifth line has its comma at offset 9. No case spoils that place, because a
  // comma put there would leave the line unchanged and plain; offset 10 tests the blank behind it.
  for (const auto& c : cases) {
    for (const char odd : {',', '"', '\x82', '\x1b', '\0', '\x7f'}) {
      std::string bytes = test_support::fullFiveLineEntry().bytes();
      bytes[c.field.position - 1 + c.at] = odd;
      RecordBuilder record;
      record.put({1, kMasterRecordLength}, bytes);
      EXPECT_FALSE(isPlainFiveLineCsvEntry(record)) << c.what << " holds byte " << static_cast<int>(odd);
    }
  }
}

TEST(PlainRecord, OnlyTheCommaThatSplitsTheFifthLineIsPlain) {
  for (const auto& c : test_support::fiveLineCommaCases()) EXPECT_FALSE(isPlainFiveLineCsvEntry(c.record)) << c.what;
  const UnpackedRecord r(test_support::fullFiveLineEntry());
  // The comma is a mark in this set too, and the one that splits the line is still allowed.
  EXPECT_TRUE((isPlainFiveLineEntry<'\\', ',', ';'>(r.buffer, fifthLineOf(r.buffer))));
}

}  // namespace
}  // namespace addrlist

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
      bytes[c.field.position - 1 + c.at] = odd;
      RecordBuilder record;
      record.put({1, kMasterRecordLength}, bytes);
      EXPECT_FALSE(isPlainCsvRecord(record)) << c.what << " holds byte " << static_cast<int>(odd);
    }
  }
}

TEST(PlainRecord, AnOddNameLeavesTheFieldsPlainAndAnOddFieldTheName) {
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
  EXPECT_TRUE((plainPartsOf<'"', ','>(semicolon.buffer, semicolon.display).fields));
  EXPECT_FALSE((plainPartsOf<'\\', ',', ';'>(semicolon.buffer, semicolon.display).fields));
}

TEST(PlainRecord, AFiveLineEntryIsNeverWrittenStraightFromItsRecord) {
  EXPECT_FALSE(isPlainCsvRecord(test_support::plainRecord('F', "")
                                    .put(FiveLineView::freeLine1, "PLAIN LINE ONE")
                                    .put(FiveLineView::freeLine5, "PLAIN LINE FIVE")
                                    .put(StandardView::layoutMarker, '\x1c')));
}

}  // namespace
}  // namespace addrlist

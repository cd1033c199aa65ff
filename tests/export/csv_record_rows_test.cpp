/*
 * Holds two ways of writing a CSV row against each other: straight from the record's bytes, and by
 * way of the entry's texts. The helpers unpack one record, write it both ways under the same
 * record number and compare the bytes; the tests feed them chosen cases and random records. The
 * last two tests go through appendCsvEntry instead and compare the start of the row with a
 * literal.
 */
#include "export/csv_record_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "export/csv_rows.h"
#include "export/plain_record.h"
#include "plain_records.h"

namespace addrlist {
namespace {

using test_support::UnpackedRecord;

// The row written from the texts of the entry in r, of record number n.
std::string rowFromTexts(const UnpackedRecord& r, std::uint64_t n) {
  EntryTexts texts;
  fillEntryTexts(n, r.buffer, r.display, texts);
  ByteBuffer fromTexts;
  appendCsvRow(fromTexts, texts);
  return std::string(fromTexts.view());
}

// The row written straight from the record and the one written from the
// entry's texts, of record number n.
void expectTheSameRow(const RecordBuilder& record, std::uint64_t n, const std::string& what,
                      PlainName plainName = PlainName::yes) {
  const UnpackedRecord r(record);
  const PlainParts plain = plainPartsOf<'"', ','>(r.buffer, r.display);
  // The straight writer is tried only on a record whose fields are plain. A failed ASSERT leaves
  // just this helper, so the caller's loop goes on with its next record.
  ASSERT_TRUE(plain.fields) << what;
  // A name that is plain may go either way; one that is not, only the other.
  if (plainName == PlainName::yes) {
    ASSERT_TRUE(plain.name) << what;
  }
  RecordNumberTexts number;
  number.countUpTo(n);
  ByteBuffer straight;
  appendPlainCsvRow(straight, number, r.buffer, r.display, plainName);
  EXPECT_EQ(straight.view(), rowFromTexts(r, n)) << what;
}

// The same of a five-line entry.
void expectTheSameFiveLineRow(const RecordBuilder& record, std::uint64_t n, const std::string& what) {
  const UnpackedRecord r(record);
  const FifthLine fifth = fifthLineOf(r.buffer);
  // The extra pair of parentheses keeps the comma between the template arguments from splitting
  // the macro's argument in two.
  ASSERT_TRUE((isPlainFiveLineEntry<'"', ','>(r.buffer, fifth))) << what;
  RecordNumberTexts number;
  number.countUpTo(n);
  ByteBuffer straight;
  appendPlainFiveLineCsvRow(straight, number, r.buffer, fifth);
  EXPECT_EQ(straight.view(), rowFromTexts(r, n)) << what;
}

TEST(CsvRecordRows, ARowFromTheRecordIsTheRowFromTheTexts) {
  std::uint64_t n = 7;
  for (const auto& c : test_support::plainCases()) expectTheSameRow(c.record, n++, c.what);
}

TEST(CsvRecordRows, ANameThatIsNotPlainIsWrittenAsTheTextsWriteIt) {
  for (const auto& c : test_support::oddNameCases()) expectTheSameRow(c.record, 17, c.what, PlainName::no);
}

TEST(CsvRecordRows, RandomPlainRecordsGiveTheRowsOfTheirTexts) {
  // The fixed seed starts the same sequence on each run, so a failure can be repeated. The numbers
  // 1 to 3000 give record numbers of one to four digits, and the record's own bytes serve as the
  // failure message.
  std::mt19937 random(27);
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    const RecordBuilder record = test_support::randomPlainRecord(random);
    expectTheSameRow(record, n, record.bytes());
  }
}

TEST(CsvRecordRows, AFiveLineRowFromTheRecordIsTheRowFromTheTexts) {
  std::uint64_t n = 7;
  for (const auto& c : test_support::plainFiveLineCases()) expectTheSameFiveLineRow(c.record, n++, c.what);
}

TEST(CsvRecordRows, RandomPlainFiveLineEntriesGiveTheRowsOfTheirTexts) {
  std::mt19937 random(28);
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    const RecordBuilder record = test_support::randomPlainFiveLineEntry(random);
    expectTheSameFiveLineRow(record, n, record.bytes());
  }
}

TEST(CsvRecordRows, AFiveLineEntryIsWrittenWithTheFieldsOfItsFifthLine) {
  const UnpackedRecord r(test_support::fullFiveLineEntry());
  RecordNumberTexts number;
  number.countUpTo(7);
  EntryTexts texts;
  ByteBuffer out;
  appendCsvEntry(out, number, r.buffer, r.display, texts);
  // The fifth line is spread over the city, state and ZIP code columns. The comparison stops at
  // the comma after the date, so the UID is not looked at here.
  EXPECT_TRUE(out.view().starts_with("7,F,THE REVEREND JAMES A. WHITTAKER,,,,ST. MARK'S EPISCOPAL CHURCH,"
                                     "PARISH OFFICE,6903 PINE LANE APT 9,LEXINGTON,KY,40504-6874,,AC081578,"
                                     "Referral,11/25/94,"))
      << out.view();
}

TEST(CsvRecordRows, AnEntryThatIsNotPlainIsWrittenFromItsTexts) {
  const UnpackedRecord r(test_support::plainRecord('F', "ACME, HARDWARE"));
  RecordNumberTexts number;
  number.countUpTo(7);
  EntryTexts texts;
  ByteBuffer out;
  appendCsvEntry(out, number, r.buffer, r.display, texts);
  // The comma in the name would end the field early, so the name has to come out in quotes.
  EXPECT_TRUE(out.view().starts_with("7,F,\"ACME, HARDWARE\",,,,")) << out.view();
}

}  // namespace
}  // namespace addrlist

/*
 * Holds the vCard writer that works straight from a record's bytes to the same output, byte for
 * byte, as the writer that goes through EntryTexts. Two helpers unpack a record, assert that it is
 * plain enough for the direct writer, write the card both ways and compare; fixed cases and random
 * records run through them. The remaining tests look for exact lines in the output, which pins
 * down folds and escapes that both writers could get wrong alike.
 */
#include "export/vcard_record_cards.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "export/plain_record.h"
#include "export/vcard_cards.h"
#include "plain_records.h"

namespace addrlist {
namespace {

using test_support::UnpackedRecord;

// The card written from the texts of the entry in r, of record number n.
std::string cardFromTexts(const UnpackedRecord& r, std::uint64_t n) {
  EntryTexts texts;
  fillEntryTexts(n, r.buffer, r.display, texts);
  ByteBuffer fromTexts;
  ByteBuffer line;
  appendVcard(fromTexts, line, texts);
  return std::string(fromTexts.view());
}

// The card written straight from the record and the one written from the
// entry's texts, of record number n.
void expectTheSameCard(const RecordBuilder& record, std::uint64_t n, const std::string& what,
                       PlainName plainName = PlainName::yes) {
  const UnpackedRecord r(record);
  // The three characters are those that a vCard text value escapes with a backslash. The name is
  // judged apart from the other fields.
  const PlainParts plain = plainPartsOf<'\\', ',', ';'>(r.buffer, r.display);
  // A failed ASSERT returns from this helper only, so the calling test goes on with its next case.
  ASSERT_TRUE(plain.fields) << what;
  // A name that is plain may go either way; one that is not, only the other.
  if (plainName == PlainName::yes) {
    ASSERT_TRUE(plain.name) << what;
  }
  RecordNumberTexts number;
  number.countUpTo(n);
  ByteBuffer straight;
  ByteBuffer line;
  appendPlainVcard(straight, line, number, r.buffer, r.display, plainName);
  EXPECT_EQ(straight.view(), cardFromTexts(r, n)) << what;
}

// The same of a five-line entry.
void expectTheSameFiveLineCard(const RecordBuilder& record, std::uint64_t n, const std::string& what) {
  const UnpackedRecord r(record);
  const FifthLine fifth = fifthLineOf(r.buffer);
  // The doubled parentheses keep the commas between the template arguments from splitting the
  // macro's argument.
  ASSERT_TRUE((isPlainFiveLineEntry<'\\', ',', ';'>(r.buffer, fifth))) << what;
  RecordNumberTexts number;
  number.countUpTo(n);
  ByteBuffer straight;
  ByteBuffer line;
  appendPlainFiveLineVcard(straight, line, number, r.buffer, fifth);
  EXPECT_EQ(straight.view(), cardFromTexts(r, n)) << what;
}

TEST(VcardRecordCards, ACardFromTheRecordIsTheCardFromTheTexts) {
  std::uint64_t n = 7;
  for (const auto& c : test_support::plainCases()) expectTheSameCard(c.record, n++, c.what);
}

TEST(VcardRecordCards, AnAddressLongerThanALineIsFolded) {
  // The lengths make the address line break inside the postal code: 16 characters of
  // ADR;TYPE=HOME:;; and 31 of street, a semicolon, 16 of city, 4 of ;NC; and 7 of 27647-1 make
  // 75.
  const RecordBuilder record = test_support::fullPerson()
                                   .put(StandardView::street, std::string(31, 'S'))
                                   .put(StandardView::city, std::string(16, 'C'));
  expectTheSameCard(record, 7, "a long address");
  const UnpackedRecord r(record);
  RecordNumberTexts number;
  ByteBuffer out;
  ByteBuffer line;
  appendPlainVcard(out, line, number, r.buffer, r.display, PlainName::yes);
  // 75 octets, then the rest after a line end and a blank.
  EXPECT_NE(out.view().find("\r\nADR;TYPE=HOME:;;" + std::string(31, 'S') + ";" + std::string(16, 'C') +
                            ";NC;27647-1\r\n 234;\r\n"),
            std::string_view::npos)
      << out.view();
}

TEST(VcardRecordCards, ANameThatIsNotPlainIsWrittenAsTheTextsWriteIt) {
  for (const auto& c : test_support::oddNameCases()) expectTheSameCard(c.record, 17, c.what, PlainName::no);
}

TEST(VcardRecordCards, RandomPlainRecordsGiveTheCardsOfTheirTexts) {
  // A fixed seed gives the same number sequence on each run, and the record's bytes go along as
  // the failure text, so a failing record can be built again.
  std::mt19937 random(25);
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    const RecordBuilder record = test_support::randomPlainRecord(random);
    expectTheSameCard(record, n, record.bytes());
  }
}

TEST(VcardRecordCards, AFiveLineCardFromTheRecordIsTheCardFromTheTexts) {
  std::uint64_t n = 7;
  for (const auto& c : test_support::plainFiveLineCases()) expectTheSameFiveLineCard(c.record, n++, c.what);
}

TEST(VcardRecordCards, RandomPlainFiveLineEntriesGiveTheCardsOfTheirTexts) {
  std::mt19937 random(26);
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    const RecordBuilder record = test_support::randomPlainFiveLineEntry(random);
    expectTheSameFiveLineCard(record, n, record.bytes());
  }
}

TEST(VcardRecordCards, AFiveLineEntryHasItsLinesInTheAddressAndTheLabel) {
  const UnpackedRecord r(test_support::fullFiveLineEntry());
  RecordNumberTexts number;
  number.countUpTo(7);
  EntryTexts texts;
  ByteBuffer out;
  ByteBuffer line;
  appendVcardEntry(out, line, number, r.buffer, r.display, texts);
  // Backslash and n are two characters here, the vCard form of a line break inside a value. Both
  // folds fall after 75 octets: the ADR line is cut within APT, the LABEL line within CHURCH.
  EXPECT_NE(out.view().find("\r\nORG:THE REVEREND JAMES A. WHITTAKER\r\n"
                            "ADR;TYPE=WORK:;ST. MARK'S EPISCOPAL CHURCH\\nPARISH OFFICE;6903 PINE LANE AP\r\n"
                            " T 9;LEXINGTON;KY;40504-6874;\r\n"
                            "LABEL;TYPE=WORK:THE REVEREND JAMES A. WHITTAKER\\nST. MARK'S EPISCOPAL CHURC\r\n"
                            " H\\nPARISH OFFICE\\n6903 PINE LANE APT 9\\nLEXINGTON\\, KY 40504-6874\r\n"
                            "NOTE:Referral\r\n"),
            std::string_view::npos)
      << out.view();
}

TEST(VcardRecordCards, AnEntryThatIsNotPlainIsWrittenFromItsTexts) {
  // An unescaped semicolon would split ORG into two parts, so both lines must show it with a
  // backslash.
  const UnpackedRecord r(test_support::plainRecord('F', "ACME; HARDWARE"));
  RecordNumberTexts number;
  number.countUpTo(7);
  EntryTexts texts;
  ByteBuffer out;
  ByteBuffer line;
  appendVcardEntry(out, line, number, r.buffer, r.display, texts);
  EXPECT_NE(out.view().find("\r\nFN:ACME\\; HARDWARE\r\nORG:ACME\\; HARDWARE\r\n"), std::string_view::npos)
      << out.view();
}

}  // namespace
}  // namespace addrlist

// The sample data generator: the files it writes must be laid out as the
// program reads them, or trying the program out shows faults that are the
// generator's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/context_document.h"
#include "tools/sample_data.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecordLength = 255;
constexpr std::size_t kKeyLength = 25;
constexpr std::size_t kIndexRecordLength = 29;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The bytes at 1-based position, width long.
std::string field(const std::string& record, std::size_t position, std::size_t width) {
  return record.substr(position - 1, width);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Cuts the bytes into whole records from the start. A shorter piece at the end is dropped without
// notice, so the tests of the master file and the index check the file size against the record
// length separately.
std::vector<std::string> recordsOf(const std::string& bytes, std::size_t length) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  return records;
}

// The letter that a name mark stands for, read from the table of marks
// independently of the generator; empty for a plain byte.
std::optional<unsigned char> letterOfMark(unsigned char code) {
  if (code == 0) return '.';
  if (code == 1) return '?';
  // The first run of marks covers A to K: 2 + 63 = 65 is A and 12 + 63 = 75 is K.
  if (code >= 2 && code <= 12) return static_cast<unsigned char>(code + 63);
  if (code == 60) return 225;
  if (code == 61) return 135;
  // The second run carries on with L: 166 - 90 = 76, up to 180 - 90 = 90 for Z. Byte 225 is left
  // out because it is the sharp s stored as itself. Codes above 180 give bytes beyond Z, which the
  // name pattern of the person key test turns down.
  if (code >= 166 && code != 225) return static_cast<unsigned char>(code - 90);
  return std::nullopt;
}

struct DecodedKey {
  int marks = 0;
  std::string surname;
  std::string firstName;
  char middleInitial = '\0';
  std::string rest;  // after the middle initial
};

// Collects plain bytes until a mark supplies the last letter of a name and closes it: first the
// surname, then the first name. For SMIT, 9, JOH, 168, A the marks give 9 + 63 = H and 168 - 90 =
// N, so the result is SMITH, JOHN and the initial A. With fewer than two marks the initial stays a
// zero byte and the rest empty.
DecodedKey decode(const std::string& key) {
  DecodedKey decoded;
  std::string piece;
  std::size_t k = 0;
  // The step past the second mark still runs before the loop ends, so k then stands on the middle
  // initial. Bytes from there on are not looked up as marks.
  for (; k < key.size() && decoded.marks < 2; ++k) {
    const auto code = static_cast<unsigned char>(key[k]);
    if (const auto letter = letterOfMark(code)) {
      piece.push_back(static_cast<char>(*letter));
      (decoded.marks == 0 ? decoded.surname : decoded.firstName) = piece;
      piece.clear();
      ++decoded.marks;
    } else {
      piece.push_back(key[k]);
    }
  }
  if (decoded.marks == 2 && k < key.size()) {
    decoded.middleInitial = key[k];
    decoded.rest = key.substr(k + 1);
  }
  return decoded;
}

// ---------------------------------------------------------------- name keys

struct NameKeyCase {
  const char* surname;
  const char* firstName;
  char middleInitial;
  std::string stored;  // without the blanks that end it
};

void PrintTo(const NameKeyCase& c, std::ostream* out) {
  *out << c.surname << ", " << c.firstName << " " << c.middleInitial;
}

class CodedNameKeyTest : public ::testing::TestWithParam<NameKeyCase> {};

TEST_P(CodedNameKeyTest, StoresTheLastLetterOfEachNameAsItsMark) {
  const NameKeyCase& c = GetParam();
  const std::string key = sample_data::codedNameKey(c.surname, c.firstName, c.middleInitial);
  EXPECT_EQ(key, padded(c.stored, kKeyLength));

  const DecodedKey decoded = decode(key);
  EXPECT_EQ(decoded.marks, 2);
  EXPECT_EQ(decoded.surname, c.surname);
  EXPECT_EQ(decoded.firstName, c.firstName);
  EXPECT_EQ(decoded.middleInitial, c.middleInitial);
}

// Names end in A, K, L and Z, the ends of the two letter runs, and in the special marks < and =.
// WORTHINGTON, ELIZABETHANNE and Q take 11 + 13 + 1 = 25 bytes, so that key is full with no blank
// after it. Some literals are split because a hex escape takes in every hex digit that follows:
// \xA8A would be a single escape.
INSTANTIATE_TEST_SUITE_P(
    LettersAtTheEdgesOfTheMarkRanges, CodedNameKeyTest,
    ::testing::Values(NameKeyCase{"SMITH", "JOHN", 'A', "SMIT\x09JOH\xA8" "A"},
                      NameKeyCase{"BAKA", "ANNA", ' ', "BAK\x02" "ANN\x02 "},
                      NameKeyCase{"KOZAK", "LIZ", 'B', "KOZA\x0C" "LI\xB4" "B"},
                      NameKeyCase{"BELL", "CARL", 'C', "BEL\xA6" "CAR\xA6" "C"},
                      NameKeyCase{"WEI\xE1", "LLOREN\x87", 'J', "WEI<LLOREN=J"},
                      NameKeyCase{"STRA\xE1" "ER", "FRAN\x80" "OIS", 'M', "STRA\xE1" "E\xAC" "FRAN\x80" "OI\xAD" "M"},
                      NameKeyCase{"WORTHINGTON", "ELIZABETHANNE", 'Q', "WORTHINGTO\xA8" "ELIZABETHANN\x06" "Q"}));

// A mark byte inside a name has to be refused because a reader would end the name there: SM<TH
// would decode as the surname SM plus a sharp s, and 176 as 176 - 90 = 86, a V.
TEST(CodedNameKey, RefusesNamesItCannotStore) {
  struct Refused {
    const char* surname;
    const char* firstName;
  };
  const Refused refused[] = {
      {"RICHARDSON-WORTHINGTON", "ANN"},  // 26 bytes with the initial
      {"SMITH2", "JOHN"},               // ends in a byte that has no mark
      {"SMITH", ""},                    // no letter to mark
      {"SM<TH", "JOHN"},                // a mark byte inside a name
      {"SMITH", "JO\xB0N"},             // a mark byte (176) inside a name
  };
  for (const Refused& r : refused) {
    EXPECT_THROW(sample_data::codedNameKey(r.surname, r.firstName, 'A'), std::invalid_argument)
        << r.surname << ", " << r.firstName;
  }
}

// ---------------------------------------------------------------- the files

class SampleFiles : public ::testing::Test {
 protected:
  // Writes the sample once for the whole suite; the tests share the data folder and master_ and
  // must leave both as they are. The process number keeps simultaneous runs apart, and the folder
  // is removed first in case an earlier process with that number left one behind.
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("sample_data_test." + std::to_string(::getpid()));
    fs::remove_all(folder_);
    sample_data::writeSampleData(folder_ / "data");
    master_ = recordsOf(readFile(folder_ / "data" / "master.dat"), kRecordLength);
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  static std::string file(const std::string& name) { return readFile(folder_ / "data" / name); }

  static std::vector<std::string> recordsOfKind(char kind) {
    std::vector<std::string> records;
    std::copy_if(master_.begin(), master_.end(), std::back_inserter(records),
                 [kind](const std::string& r) { return r[0] == kind; });
    return records;
  }

  // Index 243 is position 244 counted from 1, the way field counts.
  static bool isFiveLine(const std::string& record) { return record[0] == 'F' && record[243] == 28; }

  static fs::path folder_;
  static std::vector<std::string> master_;
};

fs::path SampleFiles::folder_;
std::vector<std::string> SampleFiles::master_;

TEST_F(SampleFiles, MasterFileHoldsWholeRecordsOfEveryKind) {
  const std::string bytes = file("master.dat");
  EXPECT_EQ(bytes.size() % kRecordLength, 0u);
  EXPECT_GE(master_.size(), 200u);

  const auto persons = recordsOfKind('L');
  const auto forms = recordsOfKind('F');
  const auto empty = recordsOfKind(' ');
  EXPECT_EQ(persons.size() + forms.size() + empty.size(), master_.size()) << "a record of another kind";
  EXPECT_GT(persons.size(), master_.size() / 2);
  EXPECT_GT(std::count_if(forms.begin(), forms.end(), isFiveLine), 0);
  EXPECT_GT(std::count_if(forms.begin(), forms.end(), [](const auto& r) { return !isFiveLine(r); }), 0);
  ASSERT_FALSE(empty.empty());
  for (const std::string& record : empty) EXPECT_EQ(record, blanks(kRecordLength));
}

TEST_F(SampleFiles, PersonKeysHoldTwoMarksAndDecodeToNames) {
  // Capitals, the sharp s (225) and the capital C cedilla (128), with the
  // few signs that names hold. A name may end in the small c cedilla (135)
  // alone, as the mark "=" stands for it and no mark stands for the
  // capital; it is never stored as a letter of its own.
  const std::regex name("[A-Z .'\xE1\x80-]*[A-Z\xE1\x87]");
  // Collected over all person records and checked after the loop: no single key needs all three,
  // but the sample must show each at least once.
  bool sharpSMark = false, cedillaMark = false, plainUnusualLetter = false;
  for (const std::string& record : recordsOfKind('L')) {
    const std::string key = field(record, 2, kKeyLength);
    const DecodedKey decoded = decode(key);
    SCOPED_TRACE(key);
    // Stops the test here, as the initial and the rest are filled in only when two marks were
    // found.
    ASSERT_EQ(decoded.marks, 2);
    EXPECT_TRUE(std::regex_match(decoded.surname, name)) << decoded.surname;
    EXPECT_TRUE(std::regex_match(decoded.firstName, name)) << decoded.firstName;
    EXPECT_TRUE(decoded.middleInitial == ' ' || std::isupper(static_cast<unsigned char>(decoded.middleInitial)));
    EXPECT_EQ(decoded.rest, blanks(decoded.rest.size()));
    EXPECT_EQ(key.find('\x87'), std::string::npos) << "a small c cedilla in a capital name";
    sharpSMark = sharpSMark || key.find('<') != std::string::npos;
    cedillaMark = cedillaMark || key.find('=') != std::string::npos;
    plainUnusualLetter = plainUnusualLetter || key.find_first_of("\xE1\x80") != std::string::npos;
  }
  EXPECT_TRUE(sharpSMark);
  EXPECT_TRUE(cedillaMark);
  EXPECT_TRUE(plainUnusualLetter);
}

TEST_F(SampleFiles, AddressAndTailFieldsAreWellFormed) {
  // Each pattern must match the whole field, so a missing area code, phone or date has to be blank
  // over its full width, and a zip is nine digits, or five and four blanks. The date is month, day
  // and two-digit year; the day is held only to 31, not to the length of its month.
  const std::regex state("[A-Z]{2}"), zip("[0-9]{9}|[0-9]{5} {4}"), area("[0-9]{3}| {3}"), phone("[0-9]{7}| {7}");
  const std::regex date("(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])[0-9]{2}| {6}");
  for (const std::string& record : master_) {
    if (record[0] == ' ') continue;
    SCOPED_TRACE(field(record, 1, 32));
    // A five-line record uses these positions otherwise: its city line runs from 126 to 156,
    // across the state, zip, area code and phone fields at 136 to 156.
    if (!isFiveLine(record)) {
      EXPECT_TRUE(std::regex_match(field(record, 136, 2), state));
      EXPECT_TRUE(std::regex_match(field(record, 138, 9), zip));
      EXPECT_TRUE(std::regex_match(field(record, 147, 3), area));
      EXPECT_TRUE(std::regex_match(field(record, 150, 7), phone));
      EXPECT_NE(field(record, 89, 31), blanks(31)) << "street";
      EXPECT_NE(record[243], 28);
    }
    EXPECT_TRUE(std::regex_match(field(record, 235, 6), date));
  }
}

TEST_F(SampleFiles, FiveLineRecordsHoldNameStreetAndCityLines) {
  const std::regex cityLine("[A-Z .]+, [A-Z]{2} [0-9]{5}(-[0-9]{4})? *");
  for (const std::string& record : recordsOfKind('F')) {
    if (!isFiveLine(record)) continue;
    SCOPED_TRACE(field(record, 2, 31));
    EXPECT_NE(field(record, 2, 31), blanks(31));
    EXPECT_NE(field(record, 95, 31), blanks(31));
    EXPECT_TRUE(std::regex_match(field(record, 126, 31), cityLine)) << field(record, 126, 31);
  }
}

TEST_F(SampleFiles, LabelRecordHoldsSevenBlankPaddedSlots) {
  const std::string record = file("labels.dat");
  ASSERT_EQ(record.size(), 163u);
  EXPECT_EQ(record[0], ' ');
  EXPECT_EQ(record[162], ' ');
  EXPECT_EQ(field(record, 2, 23), padded("Comments", 23));
  EXPECT_EQ(field(record, 140, 23), padded("Account-No", 23));
  for (std::size_t slot = 1; slot <= 7; ++slot) {
    // Slot 1 starts at 23 - 21 = 2 and slot 7 at 161 - 21 = 140. A slot is a label of 20 bytes and
    // three blanks.
    const std::size_t position = 23 * slot - 21;
    EXPECT_NE(field(record, position, 20), blanks(20)) << "label " << slot;
    EXPECT_EQ(field(record, position + 20, 3), blanks(3)) << "after label " << slot;
  }
}

TEST_F(SampleFiles, IndexListsTheNamedEntriesInByteOrderAndEnds) {
  const std::string bytes = file("index.dat");
  ASSERT_EQ(bytes.size() % kIndexRecordLength, 0u);
  std::vector<std::string> records = recordsOf(bytes, kIndexRecordLength);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back(), std::string(kKeyLength, '*') + blanks(4));
  // The closing record goes before the loop, since its four blanks would fail the digit check on
  // entry numbers.
  records.pop_back();

  std::set<std::size_t> listed;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string key = records[i].substr(0, kKeyLength);
    SCOPED_TRACE(key);
    if (i > 0) {
      // std::string orders its bytes as unsigned char.
      EXPECT_LE(records[i - 1].substr(0, kKeyLength), key);
    }
    const std::string number = records[i].substr(kKeyLength);
    // std::stoul would skip leading blanks and stop quietly at the first byte that is no digit, so
    // the digits are checked first.
    ASSERT_TRUE(std::all_of(number.begin(), number.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        << number;
    const std::size_t n = std::stoul(number);
    // Entry numbers count from 1. The test stops on a number out of range because n - 1 is used as
    // an index right after, and 0 would wrap round.
    ASSERT_TRUE(n >= 1 && n <= master_.size()) << n;
    const std::string& record = master_[n - 1];
    EXPECT_EQ(field(record, 2, kKeyLength), key);
    EXPECT_TRUE(listed.insert(n).second) << "entry " << n << " listed twice";
  }
  // Position 245 must hold A or D for an L or F record to count. The set holds each entry number
  // once, so a repeated entry cannot make up for one left out.
  const auto named = std::count_if(master_.begin(), master_.end(), [](const std::string& r) {
    return (r[0] == 'L' || r[0] == 'F') && (r[244] == 'A' || r[244] == 'D');
  });
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(named));
}

TEST_F(SampleFiles, HeaderLineGivesKeyLengthAndEntryCount) {
  const std::size_t entries = file("index.dat").size() / kIndexRecordLength - 1;
  std::string count = std::to_string(entries);
  // Right-aligns the count in six columns: 250 becomes three blanks and 250. The four-digit entry
  // numbers keep it under six digits, beyond which the subtraction would wrap round.
  count.insert(0, 6 - count.size(), ' ');
  EXPECT_EQ(file("index.hdr"), " 25   " + count + "\n");
}

TEST_F(SampleFiles, ContextReadsAsAMenuContextNamingTheFiles) {
  const std::string text = file("context.json");
  auto parsed = addrlist::ContextDocument::parse(text);
  // The error text is fetched only when the assertion fails, which is when parsed holds a string;
  // on success that std::get would throw.
  ASSERT_TRUE(std::holds_alternative<addrlist::ContextDocument>(parsed)) << std::get<std::string>(parsed);
  const addrlist::MenuContext& context = std::get<addrlist::ContextDocument>(parsed).context();
  EXPECT_TRUE(context.contextPresent);
  EXPECT_EQ(context.optionNumber, addrlist::Option::masterListing);
  EXPECT_EQ(context.lineWidth, addrlist::LineWidth::screen);
  EXPECT_EQ(context.headingText.size(), 79u);
  for (const std::string& name :
       {context.masterFileName, context.labelFileName, context.indexHeaderFileName, context.indexFileName}) {
    EXPECT_TRUE(fs::is_regular_file(folder_ / "data" / name)) << name;
  }
  EXPECT_EQ(context.suppressedFields, std::vector<int>(9, 0));
  EXPECT_NE(text.find("\"menuColour\""), std::string::npos);
}

// The second run writes to another folder, so a file that took in its folder's path or a fresh
// random number would differ.
TEST_F(SampleFiles, WritingAgainGivesTheSameFiles) {
  sample_data::writeSampleData(folder_ / "again");
  for (const char* name : {"master.dat", "labels.dat", "index.hdr", "index.dat", "context.json"}) {
    EXPECT_EQ(readFile(folder_ / "again" / name), file(name)) << name;
  }
}

}  // namespace

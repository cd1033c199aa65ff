#pragma once
// Entries that are plain, of the usual layout and of five lines, for the
// tests of the rows and cards written straight from a record: the cases
// that reach each branch of the field texts, and random ones made of plain
// bytes.
#include <random>
#include <string>
#include <vector>

#include "data/display_record.h"
#include "export/entry_texts.h"
#include "support/master_records.h"

namespace addrlist::test_support {

// The name mark that shows as capital letter.
inline char nameMarkOf(char letter) {
  return static_cast<char>(letter <= 'K' ? letter - 63 : letter + 90);
}

// A person with every field that the export writes.
inline RecordBuilder fullPerson() {
  return personRecord("FISHE\xac" "MICHAE\xa6" "R")
      .put(StandardView::street, "3069 PINE LANE")
      .put(StandardView::city, "RALEIGH")
      .put(StandardView::state, "NC")
      .put(StandardView::zipCode, "276471234")
      .put(StandardView::areaCode, "919")
      .put(StandardView::phoneNumber, "9846062")
      .put(StandardView::userField1, "Old friend")
      .put(StandardView::entryDate, "120298")
      .put(StandardView::userField7, "AC977137");
}

struct PlainCase {
  const char* what;
  RecordBuilder record;
};

inline std::vector<PlainCase> plainCases() {
  const std::string full31(31, 'W');
  return {
      {"a person with every field", fullPerson()},
      {"a person without a middle initial", personRecord("BROOK\xad" "LIS\x02")},
      {"a person's key without marks", personRecord("UNMARKED KEY")},
      {"a person's key of one mark", personRecord("CHE\xa9")},
      {"a blank person", personRecord("")},
      {"a long person's name", personRecord("ABCDEFGHIJK\xac" "LMNOPQRSTUV\xa6" "W")},
      {"a firm", plainRecord('F', "CASCADE DENTAL GROUP").put(StandardView::phoneNumber, "2544416")},
      {"a firm of a whole key", plainRecord('F', std::string(25, 'K')).put(StandardView::street, full31)},
      {"a blank firm", plainRecord('F', "")},
      {"a firm with leading blanks", plainRecord('F', "  SPACED  OUT").put(StandardView::city, " CITY  X")},
      {"fields filled to their ends",
       fullPerson()
           .put(StandardView::street, full31)
           .put(StandardView::city, std::string(16, 'C'))
           .put(StandardView::userField1, std::string(17, 'N'))
           .put(StandardView::userField7, std::string(8, 'A'))},
      {"a ZIP code of five", fullPerson().put(StandardView::zipCode, "62701")},
      {"a ZIP code of five and two", fullPerson().put(StandardView::zipCode, "6270112")},
      {"a ZIP code that is not digits", fullPerson().put(StandardView::zipCode, "K1A 0B1")},
      {"a ZIP code of digits and letters", fullPerson().put(StandardView::zipCode, "1234AB678")},
      {"a telephone without an area code", fullPerson().put(StandardView::areaCode, "")},
      {"an area code without a number", fullPerson().put(StandardView::phoneNumber, "")},
      {"a short telephone number", fullPerson().put(StandardView::phoneNumber, "55512")},
      {"a telephone number of blanks between", fullPerson().put(StandardView::phoneNumber, "5 5 1 2")},
      {"a short date", fullPerson().put(StandardView::entryDate, "1202")},
      {"a date of blanks but one", fullPerson().put(StandardView::entryDate, "    9")},
      {"an odd byte in a field that is not written",
       fullPerson().put(StandardView::otherText1, "\x82\x1b").put(StandardView::userField2, "\"")},
  };
}

// Entries whose fields are plain but whose names need quotes, escapes or
// glyphs.
inline std::vector<PlainCase> oddNameCases() {
  return {
      {"a person's name with a letter outside ASCII", fullPerson().put(StandardView::nameKey, "LLORENC=J")},
      {"a person of glyphs",
       personRecord("\x82\x82\x82\x82\x82\x82\x82\x82\x82\xac\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\xa6R")},
      {"a person's name with a comma", personRecord("O,BRIE\xa8SEA\xa8P")},
      {"a firm's name with a comma and a quote", plainRecord('F', "ACME, \"THE\" HARDWARE").put(StandardView::city, "X")},
      {"a firm's name with a semicolon and a backslash", plainRecord('F', "A;B\\C")},
      {"a firm's name padded with zero bytes", plainRecord('F', std::string("ACME\0\0", 6))},
      {"a firm's name of zero bytes only", plainRecord('F', std::string(25, '\0'))},
      {"a firm's name of glyphs", plainRecord('F', std::string(25, '\xdb'))},
  };
}

// A five-line entry of the lines given, one to five.
inline RecordBuilder fiveLineEntry(const std::string& line1, const std::string& line2, const std::string& line3,
                                   const std::string& line4, const std::string& line5) {
  return plainRecord('F', "")
      .put(FiveLineView::freeLine1, line1)
      .put(FiveLineView::freeLine2, line2)
      .put(FiveLineView::freeLine3, line3)
      .put(FiveLineView::freeLine4, line4)
      .put(FiveLineView::freeLine5, line5)
      .put(StandardView::layoutMarker, '\x1c');
}

// A five-line entry with every line and every other field that the export
// writes.
inline RecordBuilder fullFiveLineEntry() {
  return fiveLineEntry("THE REVEREND JAMES A. WHITTAKER", "ST. MARK'S EPISCOPAL CHURCH", "PARISH OFFICE",
                       "6903 PINE LANE APT 9", "LEXINGTON, KY 40504-6874")
      .put(StandardView::userField1, "Referral")
      .put(StandardView::entryDate, "112594")
      .put(StandardView::userField7, "AC081578");
}

inline std::vector<PlainCase> plainFiveLineCases() {
  const std::string full31(31, 'W');
  return {
      {"a five-line entry with every field", fullFiveLineEntry()},
      {"a fifth line that does not split",
       fullFiveLineEntry().put(FiveLineView::freeLine5, "PORTLAND OREGON 97201")},
      {"a fifth line with blanks before its comma",
       fullFiveLineEntry().put(FiveLineView::freeLine5, "NEW YORK   , NY 10001")},
      {"a fifth line of a five-digit ZIP code", fullFiveLineEntry().put(FiveLineView::freeLine5, "BOISE, ID 83751")},
      {"a fifth line of a state and ZIP code only", fullFiveLineEntry().put(FiveLineView::freeLine5, "ID 83751")},
      {"no second and third lines", fiveLineEntry("ACME", "", "", "12 HIGH ST", "BOISE, ID 83751")},
      {"a third line only", fiveLineEntry("ACME", "", "SUITE 4", "", "")},
      {"a second line only", fiveLineEntry("ACME", "BUILDING 7", "", "", "")},
      {"a first line only", fiveLineEntry("ACME", "", "", "", "")},
      {"a blank five-line entry", fiveLineEntry("", "", "", "", "")},
      {"a fifth line only", fiveLineEntry("", "", "", "", "X, NY 12345-6789")},
      {"lines with leading blanks", fiveLineEntry("  ACME", " LINE  2", "   ", "  4", " BOISE, ID 83751")},
      {"lines filled to their ends",
       fiveLineEntry(full31, full31, full31, full31, std::string(16, 'C') + ", NY 12345-6789")
           .put(StandardView::userField1, std::string(17, 'N'))
           .put(StandardView::userField7, std::string(8, 'A'))},
      {"a fifth line filled to its end", fullFiveLineEntry().put(FiveLineView::freeLine5, full31)},
      {"an odd byte in a field that is not written",
       fullFiveLineEntry().put(StandardView::userField2, "\x82\"").put(StandardView::userField3, ",;\\")},
  };
}

// Five-line entries whose fifth line holds a comma that does not separate
// a city from a state, so that it is written as text.
inline std::vector<PlainCase> fiveLineCommaCases() {
  return {
      {"a fifth line whose ZIP code is short", fullFiveLineEntry().put(FiveLineView::freeLine5, "BOISE, ID 8375")},
      {"a fifth line of a small state", fullFiveLineEntry().put(FiveLineView::freeLine5, "BOISE, Id 83751")},
      {"a fifth line without a city", fullFiveLineEntry().put(FiveLineView::freeLine5, ", ID 83751")},
      {"a comma in the city", fullFiveLineEntry().put(FiveLineView::freeLine5, "A, B, NY 12345")},
      {"a comma after the ZIP code", fullFiveLineEntry().put(FiveLineView::freeLine5, "BOISE, ID 83751,")},
  };
}

// Random plain texts for the random records below: numbers below a bound,
// texts of plain bytes with no mark (empty a third of the time, else of
// any length up to a width), capital letters and digits.
class PlainRandom {
 public:
  explicit PlainRandom(std::mt19937& random) : random_(random) {}
  int number(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  std::string text(std::size_t width) {
    static const std::string alphabet = "ABCXYZ09 -./'&#()abc";
    std::string t;
    const int length = number(3) == 0 ? 0 : number(static_cast<int>(width) + 1);
    for (int k = 0; k < length; ++k) t += alphabet[static_cast<std::size_t>(number(static_cast<int>(alphabet.size())))];
    return t;
  }
  std::string letters(int count) { return drawn(count, 'A', 26); }
  std::string digits(int count) { return drawn(count, '0', 10); }

 private:
  std::string drawn(int count, char first, int choices) {
    std::string t;
    for (int k = 0; k < count; ++k) t += static_cast<char>(first + number(choices));
    return t;
  }
  std::mt19937& random_;
};

// A record of plain bytes, no mark among them: kind L with a coded key or
// kind F, its fields blank, partly or wholly filled.
inline RecordBuilder randomPlainRecord(std::mt19937& random) {
  PlainRandom draw(random);
  RecordBuilder record;
  if (draw.number(2) == 0) {
    std::string key = draw.letters(draw.number(10)) + nameMarkOf(static_cast<char>('A' + draw.number(26)));
    if (draw.number(3) != 0) {
      key += draw.letters(draw.number(10)) + nameMarkOf(static_cast<char>('A' + draw.number(26))) + draw.letters(1);
    }
    record = personRecord(key);
  } else {
    record = plainRecord('F', draw.text(StandardView::nameKey.width));
  }
  for (const RecordField field : {StandardView::street, StandardView::city, StandardView::state, StandardView::zipCode,
                                  StandardView::areaCode, StandardView::phoneNumber, StandardView::userField1,
                                  StandardView::entryDate, StandardView::userField7}) {
    record.put(field, draw.text(field.width));
  }
  return record;
}

// A five-line entry of plain bytes, no mark among them but the comma of a
// fifth line "CITY, ST 12345" (a city that is not blank), its fields blank,
// partly or wholly filled.
inline RecordBuilder randomPlainFiveLineEntry(std::mt19937& random) {
  PlainRandom draw(random);
  const std::string zipCode = draw.number(2) == 0 ? draw.digits(5) : draw.digits(5) + "-" + draw.digits(4);
  const std::string line5 = draw.number(3) == 0 ? draw.text(31) : "C" + draw.text(14) + ", NY " + zipCode;
  RecordBuilder record = fiveLineEntry(draw.text(31), draw.text(31), draw.text(31), draw.text(31), line5);
  for (const RecordField field : {StandardView::userField1, StandardView::entryDate, StandardView::userField7}) {
    record.put(field, draw.text(field.width));
  }
  return record;
}

// A record's bytes, unpacked as the export unpacks them.
struct UnpackedRecord {
  explicit UnpackedRecord(const RecordBuilder& record) {
    std::copy(record.bytes().begin(), record.bytes().end(), buffer.begin());
    unpackRecord(buffer, display);
  }
  MasterRecordBuffer buffer{};
  DisplayRecord display;
};

}  // namespace addrlist::test_support

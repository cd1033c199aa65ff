/*
 * Compares whole vCards, byte for byte, with the text expected for persons, firms and five-line
 * entries. Each record is unpacked, turned into entry texts as entry number 7 and appended as a
 * card to an empty buffer. The cases fix the order of the lines, which of them are left out when
 * their fields are blank, how values are escaped and where long lines fold.
 */
#include "export/vcard_cards.h"

#include <gtest/gtest.h>

#include <string>

#include "data/display_record.h"
#include "support/master_records.h"

namespace addrlist {
namespace {

// An entry and its expected card. The loop adds the last two lines itself, since the UID is
// computed and not written out by hand.
struct CardCase {
  const char* what;
  RecordBuilder record;
  std::string card;  // without the UID and the end
};

TEST(VcardCards, OneCardPerEntry) {
  // Byte 0x82 shows as é, two octets in UTF-8, so 31 of them give 62. In the last case
  // "ADR;TYPE=WORK:;;" takes 16 octets and 29 letters take 58, which makes 74; a thirtieth would
  // reach 76, so the fold comes one octet early. The label has 22 octets before the letters, so 26
  // of them (52 octets) again make 74.
  std::string e31;
  for (int i = 0; i < 31; ++i) e31 += "\u00E9";
  // Values are reshaped on the way: telephone 2544416 becomes 254-4416, with the area code 617 put
  // in front if there is one, and date 010203 becomes 01/02/03. In a name key the mark 0xa8 shows
  // as N, so BRIE and the mark give BRIEN. In the labels, a backslash and an n separate the lines
  // and blank lines are skipped.
  const CardCase cases[] = {
      {"kind L: N from the pieces, FN given name first, the rest of a home when present",
       test_support::personRecord("O;BRIE\xa8" "SEA\xa8" "P")
           .put(StandardView::street, "12 HIGH ST, APT 4")
           .put(StandardView::city, "BOSTON")
           .put(StandardView::state, "MA")
           .put(StandardView::zipCode, "02108")
           .put(StandardView::areaCode, "617")
           .put(StandardView::phoneNumber, "5550199")
           .put(StandardView::userField7, "AC1")
           .put(StandardView::userField1, "Back\\door")
           .put(StandardView::entryDate, "010203"),
       "BEGIN:VCARD\r\nVERSION:3.0\r\n"
       "N:O\\;BRIEN;SEAN;P;;\r\nFN:SEAN P O\\;BRIEN\r\n"
       "ADR;TYPE=HOME:;;12 HIGH ST\\, APT 4;BOSTON;MA;02108;\r\nTEL;TYPE=HOME:617-555-0199\r\n"
       "NOTE:Back\\\\door\r\nX-ACCOUNT-NUMBER:AC1\r\nX-ENTRY-DATE:01/02/03\r\n"},
      {"kind L with nothing but a name", test_support::personRecord("LE\x06" "BO\x02"),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:LEE;BOA;;;\r\nFN:BOA LEE\r\n"},
      {"kind L with a blank name key", test_support::personRecord(""),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Entry 7\r\n"},
      {"kind F: the firm as FN and ORG, N empty, its address and telephone of work",
       test_support::plainRecord('F', "ACME HARDWARE SUPPLY")
           .put(StandardView::street, "1 MAIN ST")
           .put(StandardView::phoneNumber, "2544416"),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:ACME HARDWARE SUPPLY\r\nORG:ACME HARDWARE SUPPLY\r\n"
       "ADR;TYPE=WORK:;;1 MAIN ST;;;;\r\nTEL;TYPE=WORK:254-4416\r\n"},
      {"kind F with a blank name: found by its number, no ORG", test_support::plainRecord('F', ""),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Entry 7\r\n"},
      {"a five-line entry: lines 2 and 3 in the extended address, line 5 in its pieces, every line in the label",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "THE REVEREND JAMES A. WHITTAKER")
           .put(FiveLineView::freeLine2, "ST. MARK'S EPISCOPAL CHURCH")
           .put(FiveLineView::freeLine3, "PARISH OFFICE")
           .put(FiveLineView::freeLine4, "6903 PINE LANE APT 9")
           .put(FiveLineView::freeLine5, "LEXINGTON, KY 40504-6874")
           .put(StandardView::layoutMarker, '\x1c'),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:THE REVEREND JAMES A. WHITTAKER\r\n"
       "ORG:THE REVEREND JAMES A. WHITTAKER\r\n"
       "ADR;TYPE=WORK:;ST. MARK'S EPISCOPAL CHURCH\\nPARISH OFFICE;6903 PINE LANE AP\r\n T 9;LEXINGTON;KY;40504-6874;\r\n"
       "LABEL;TYPE=WORK:THE REVEREND JAMES A. WHITTAKER\\nST. MARK'S EPISCOPAL CHURC\r\n"
       " H\\nPARISH OFFICE\\n6903 PINE LANE APT 9\\nLEXINGTON\\, KY 40504-6874\r\n"},
      {"a five-line entry with blank lines and a last line of another form",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "CITY LIBRARY \x1b FRIENDS")
           .put(FiveLineView::freeLine3, "ROOM 2; EAST")
           .put(FiveLineView::freeLine5, "SALEM")
           .put(StandardView::layoutMarker, '\x1c'),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:CITY LIBRARY \u2190 FRIENDS\r\nORG:CITY LIBRARY \u2190 FRIENDS\r\n"
       "ADR;TYPE=WORK:;ROOM 2\\; EAST;;SALEM;;;\r\n"
       "LABEL;TYPE=WORK:CITY LIBRARY \u2190 FRIENDS\\nROOM 2\\; EAST\\nSALEM\r\n"},
      {"a line longer than 75 octets in a card, folded, never inside a character",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "HOME")
           .put(FiveLineView::freeLine4, std::string(31, '\x82'))
           .put(FiveLineView::freeLine5, "SALEM")
           .put(StandardView::layoutMarker, '\x1c'),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:HOME\r\nORG:HOME\r\nADR;TYPE=WORK:;;" + e31.substr(0, 58) +
           "\r\n " + e31.substr(58) + ";SALEM;;;\r\nLABEL;TYPE=WORK:HOME\\n" + e31.substr(0, 52) + "\r\n " +
           e31.substr(52) + "\\nSALEM\r\n"},
  };
  for (const CardCase& c : cases) {
    MasterRecordBuffer buffer{};
    std::copy(c.record.bytes().begin(), c.record.bytes().end(), buffer.begin());
    DisplayRecord display;
    unpackRecord(buffer, display);
    EntryTexts texts;
    // The number matters to the result: an entry with a blank name gets "Entry 7" as its FN, and
    // the UID is made from the same 7.
    fillEntryTexts(7, buffer, display, texts);
    // Fresh buffers for each case, so that out holds this one card and nothing of the card before.
    ByteBuffer out;
    ByteBuffer line;
    appendVcard(out, line, texts);
    UidRoom uid;
    // The UID comes from the number and the nameKey field for all layouts, five-line entries
    // included. As entryUid also makes the expected value, this checks that the card uses it with
    // these inputs and in this place, not what the UID looks like.
    EXPECT_EQ(out.view(),
              c.card + "UID:" + std::string(entryUid(7, fieldOf(buffer, StandardView::nameKey), uid)) + "\r\nEND:VCARD\r\n")
        << c.what;
  }
}

}  // namespace
}  // namespace addrlist

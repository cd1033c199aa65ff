#include "export/vcard_cards.h"

#include <gtest/gtest.h>

#include <string>

#include "data/display_record.h"
#include "support/master_records.h"

namespace addrlist {
namespace {

struct CardCase {
  const char* what;
  RecordBuilder record;
  std::string card;
};

TEST(VcardCards, OneCardPerEntry) {
  const CardCase cases[] = {
      {"kind L: N from the pieces, the rest when present",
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
       "N:O\\;BRIEN;SEAN;P;;\r\nFN:O\\;BRIEN SEAN P\r\n"
       "ADR:;;12 HIGH ST\\, APT 4;BOSTON;MA;02108;\r\nTEL;TYPE=VOICE:617-555-0199\r\n"
       "NOTE:Back\\\\door\r\nX-ACCOUNT-NUMBER:AC1\r\nX-ENTRY-DATE:01/02/03\r\nEND:VCARD\r\n"},
      {"kind L with nothing but a name", test_support::personRecord("LE\x06" "BO\x02"),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:LEE;BOA;;;\r\nFN:LEE BOA\r\nEND:VCARD\r\n"},
      {"kind F: the firm as FN and ORG, N empty", test_support::plainRecord('F', "ACME HARDWARE SUPPLY"),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:ACME HARDWARE SUPPLY\r\nORG:ACME HARDWARE SUPPLY\r\nEND:VCARD\r\n"},
      {"a five-line entry: lines 4 and 5 in the address",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "CITY LIBRARY \x1b FRIENDS")
           .put(FiveLineView::freeLine4, "PO BOX 9")
           .put(FiveLineView::freeLine5, "SALEM")
           .put(StandardView::layoutMarker, '\x1c'),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:CITY LIBRARY \u2190 FRIENDS\r\nORG:CITY LIBRARY \u2190 FRIENDS\r\n"
       "ADR:;;PO BOX 9;SALEM;;;\r\nEND:VCARD\r\n"},
      {"a line longer than 75 octets in a card, folded",
       test_support::plainRecord('F', "")
           .put(FiveLineView::freeLine1, "HOME")
           .put(FiveLineView::freeLine4, std::string(31, '\x82'))
           .put(FiveLineView::freeLine5, "SALEM")
           .put(StandardView::layoutMarker, '\x1c'),
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:HOME\r\nORG:HOME\r\nADR:;;" + [] {
         std::string street;
         for (int i = 0; i < 31; ++i) street += "\u00E9";
         return street;
       }() + ";SALEM;\r\n ;;\r\nEND:VCARD\r\n"},
  };
  for (const CardCase& c : cases) {
    MasterRecordBuffer buffer{};
    std::copy(c.record.bytes().begin(), c.record.bytes().end(), buffer.begin());
    DisplayRecord display;
    unpackRecord(buffer, display);
    EntryTexts texts;
    fillEntryTexts(display, texts);
    ByteBuffer out;
    ByteBuffer line;
    appendVcard(out, line, texts);
    EXPECT_EQ(out.view(), c.card) << c.what;
  }
}

}  // namespace
}  // namespace addrlist

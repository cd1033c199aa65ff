#include "export/plain_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

using TextMember = std::string_view EntryTexts::*;

// Every text that the export writes, each set to a plain text of its own.
void fillPlain(EntryTexts& t) {
  t.kind = "L";
  t.name = "FISHER MICHAEL R";
  t.familyName = "FISHER";
  t.givenName = "MICHAEL";
  t.middleInitial = "R";
  t.line2 = "PARISH OFFICE";
  t.line3 = "SUITE 4";
  t.street = "3069 PINE LANE";
  t.lastLine = "RALEIGH NC 27647";
  t.city = "RALEIGH";
  t.state = "NC";
  t.zipCode = "27647-1234";
  t.telephone = "919-984-6062";
  t.accountNumber = "AC977137";
  t.comments = "Old friend";
  t.date = "12/02/98";
}

TEST(PlainEntry, AnEntryIsPlainWhenEveryTextIs) {
  EntryTexts texts;
  fillPlain(texts);
  EXPECT_TRUE((isPlainEntry<'"', ','>(texts)));
}

TEST(PlainEntry, AnOddByteOrAMarkInAnyOneTextMakesItNotPlain) {
  const struct {
    const char* name;
    TextMember member;
  } members[] = {
      {"kind", &EntryTexts::kind},
      {"name", &EntryTexts::name},
      {"family name", &EntryTexts::familyName},
      {"given name", &EntryTexts::givenName},
      {"middle initial", &EntryTexts::middleInitial},
      {"line 2", &EntryTexts::line2},
      {"line 3", &EntryTexts::line3},
      {"street", &EntryTexts::street},
      {"last line", &EntryTexts::lastLine},
      {"city", &EntryTexts::city},
      {"state", &EntryTexts::state},
      {"ZIP code", &EntryTexts::zipCode},
      {"telephone", &EntryTexts::telephone},
      {"account number", &EntryTexts::accountNumber},
      {"comments", &EntryTexts::comments},
      {"date", &EntryTexts::date},
  };
  for (const auto& m : members) {
    for (const std::string_view odd : {std::string_view("A,B"), std::string_view("\x82")}) {
      EntryTexts texts;
      fillPlain(texts);
      texts.*m.member = odd;
      EXPECT_FALSE((isPlainEntry<'"', ','>(texts))) << m.name << " holds " << odd;
    }
  }
}

TEST(PlainEntry, TextsTooLongForTheRoomAreNeverCalledPlain) {
  const std::string longText(sizeof(JoinedEntryRoom), 'x');
  EntryTexts texts;
  fillPlain(texts);
  texts.comments = longText;
  EXPECT_FALSE((isPlainEntry<'"', ','>(texts)));
}

TEST(PlainEntry, TheJoinedTextsStandSideBySideInWholeBlocks) {
  EntryTexts texts;
  fillPlain(texts);
  JoinedEntryRoom room;
  const std::optional<std::string_view> joined = joinedEntryTexts(texts, room);
  ASSERT_TRUE(joined);
  const std::string all =
      "LFISHER MICHAEL RFISHERMICHAELRPARISH OFFICESUITE 43069 PINE LANERALEIGH NC 27647RALEIGHNC27647-1234"
      "919-984-6062AC977137Old friend12/02/98";
  EXPECT_EQ(joined->size() % 16, 0u);
  ASSERT_GE(joined->size(), all.size());
  EXPECT_LT(joined->size() - all.size(), 16u);
  EXPECT_EQ(joined->substr(0, all.size()), all);
  EXPECT_EQ(joined->substr(all.size()), std::string(joined->size() - all.size(), ' '));
}

}  // namespace
}  // namespace addrlist

#include "data/field_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace addrlist {
namespace {

TEST(FieldTexts, ZipPhoneAndDate) {
  const struct {
    const char* zip;
    const char* text;
  } zips[] = {{"627011234", "62701-1234"}, {"62701    ", "62701    "}, {"627 11234", "627 11234"},
              {"12345ABCD", "12345-ABCD"}, {"         ", ""}};
  FieldRoom room;
  for (const auto& z : zips) EXPECT_EQ(zipText(z.zip, room), z.text) << z.zip;
  EXPECT_EQ(phoneText("217", "5551234", false, room), "(217)-555-1234");
  EXPECT_EQ(phoneText("217", "5551234", true, room), "217-555-1234");
  EXPECT_EQ(phoneText("   ", "5551234", false, room), "(   )-555-1234");
  EXPECT_EQ(phoneText("   ", "       ", true, room), "");
  EXPECT_EQ(dateText("122226", room), "12/22/26");
  EXPECT_EQ(dateText("      ", room), "");
}

// Fields of other lengths than a record holds keep the same pattern and
// never run past the room.
TEST(FieldTexts, PartsOfOtherLengthsKeepThePattern) {
  FieldRoom room;
  EXPECT_EQ(phoneText("21", "55512", false, room), "(21)-555-12");
  EXPECT_EQ(phoneText("2125", "555123456", true, room), "2125-555-1234");
  EXPECT_EQ(phoneText(std::string(40, '9'), "5551234", false, room), "(" + std::string(23, '9'));
  EXPECT_EQ(dateText("1222", room), "12/22/");
  EXPECT_EQ(zipText("1234", room), "1234");
  EXPECT_EQ(zipText("1234567890", room), "1234567890");
}

// A field of any length a record holds is blank only when every one of its
// characters is: a character that is not a blank, wherever it stands, is
// seen (the words compared overlap or meet at every length).
template <std::size_t count>
void expectBlankOnlyWhenAllBlanks() {
  std::string field(count, ' ');
  EXPECT_TRUE(blankField<count>(field.data())) << count;
  for (std::size_t at = 0; at < count; ++at) {
    for (const char other : {'x', '\0', '\xa0'}) {
      field[at] = other;
      EXPECT_FALSE(blankField<count>(field.data())) << count << " characters, one other at " << at;
      field[at] = ' ';
    }
  }
}

TEST(FieldTexts, ABlankFieldHasOnlyBlanks) {
  [&]<std::size_t... count>(std::index_sequence<count...>) {
    (expectBlankOnlyWhenAllBlanks<count + 1>(), ...);
  }(std::make_index_sequence<16>());
}

}  // namespace
}  // namespace addrlist

#include "app/context_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace addrlist {
namespace {

using Json = nlohmann::ordered_json;

ContextDocument parsed(std::string_view text) {
  auto result = ContextDocument::parse(text);
  if (auto* message = std::get_if<std::string>(&result)) ADD_FAILURE() << *message;
  return std::get<ContextDocument>(std::move(result));
}

std::string errorOf(std::string_view text) {
  auto result = ContextDocument::parse(text);
  if (auto* message = std::get_if<std::string>(&result)) return *message;
  return "";
}

TEST(ContextDocument, ReadsEveryFieldAndMissingKeysReadAsZeroOrEmpty) {
  const ContextDocument document = parsed(R"({
    "indexKeyLength": 25, "contextPresent": 1, "entryCount": 2.5, "optionNumber": 11,
    "answerKey": "Y", "lineWidth": 132, "headingText": "TITLE", "masterFileName": "m.dat",
    "suppressedFields": [3, 4]
  })");
  const MenuContext& c = document.context();
  EXPECT_EQ(c.indexKeyLength, 25);
  EXPECT_TRUE(c.contextPresent);
  EXPECT_EQ(c.entryCount, 2);  // a count: the fraction is dropped
  EXPECT_EQ(c.optionNumber, Option::masterListing);
  EXPECT_EQ(c.answerKey, "Y");
  EXPECT_EQ(c.lineWidth, LineWidth::columns132);
  EXPECT_EQ(c.headingText, "TITLE");
  EXPECT_EQ(c.masterFileName, "m.dat");
  EXPECT_EQ(c.startEntry, 0);
  EXPECT_EQ(c.labelFileName, "");
  ASSERT_GE(c.suppressedFields.size(), 9u);
  EXPECT_EQ(c.suppressedField(1), 3);
  EXPECT_EQ(c.suppressedField(2), 4);
  EXPECT_EQ(c.suppressedField(9), 0);
}

TEST(ContextDocument, TextsAreCodePage437Glyphs) {
  const ContextDocument document = parsed(R"({"headingText": "\u263A\u2190\u00E9\u0000\u001B", "answerKey": "\u00A0"})");
  EXPECT_EQ(document.context().headingText, std::string("\x01\x1b\x82\x00\x1b", 5));
  EXPECT_EQ(document.context().answerKey, "\xff");
}

TEST(ContextDocument, HandsBackUnknownKeysAndUntouchedFieldsAsTheyCame) {
  const std::string text = R"({"menuState": {"colour": [1, 2.50, "x"]}, "entryCount": 1e2,
    "indexKeyLength": 25.0, "headingText": "T", "suppressedFields": [1.0, 2], "optionNumber": 12})";
  const ContextDocument document = parsed(text);
  MenuContext now = document.context();
  now.startEntry = 7;
  now.fileMissing = true;
  const Json back = Json::parse(document.render(now));
  const Json original = Json::parse(text);
  for (const char* key : {"menuState", "entryCount", "indexKeyLength", "headingText", "suppressedFields", "optionNumber"}) {
    EXPECT_EQ(back[key].dump(), original[key].dump()) << key;
  }
  EXPECT_EQ(back["startEntry"], 7);
  EXPECT_EQ(back["fileMissing"], 1);
  EXPECT_EQ(back.size(), original.size() + 2);
}

// Counts and entry numbers as JSON integers with all their digits, flags as
// 1 and 0, line widths as their columns; keys that the file did not have
// follow it in the order of the fields.
TEST(ContextDocument, WritesChangedNumbersInTheFormTheMenuProgramReads) {
  const ContextDocument document = parsed(R"({"startEntry": 1, "lineWidth": 80, "fileMissing": 1})");
  MenuContext now = document.context();
  now.startEntry = 16'777'217;
  now.masterEntryCount = 300;
  now.entryCount = 9'007'199'254'740'993;  // 2^53 + 1, which no double holds
  now.fileMissing = false;
  now.lineWidth = LineWidth::columns132;
  now.answerKey = "y";
  EXPECT_EQ(document.render(now), "{\n  \"startEntry\": 16777217,\n  \"lineWidth\": 132,\n  \"fileMissing\": 0,\n"
                                  "  \"entryCount\": 9007199254740993,\n  \"masterEntryCount\": 300,\n"
                                  "  \"answerKey\": \"y\"\n}\n");
  now.fileMissing = true;
  now.lineWidth = LineWidth::screen;
  const Json back = Json::parse(document.render(now));
  EXPECT_EQ(back["fileMissing"].dump(), "1");
  EXPECT_EQ(back["lineWidth"].dump(), "0");
}

TEST(ContextDocument, WholeNumbersAreReadExactly) {
  const MenuContext c = parsed(R"({"entryCount": 9007199254740993, "startEntry": 16777217, "masterEntryCount": 1e3,
                                   "suppressCount": 18446744073709551615})")
                            .context();
  EXPECT_EQ(c.entryCount, 9'007'199'254'740'993);
  EXPECT_EQ(c.startEntry, 16'777'217);
  EXPECT_EQ(c.masterEntryCount, 1000);
  EXPECT_EQ(c.suppressCount, std::numeric_limits<std::int64_t>::max());  // the largest it holds
}

// A number that its field cannot hold as it is is read as what it means to
// the run, and handed back as it came unless the run gives the field a
// value of its own.
TEST(ContextDocument, NumbersThatDoNotFitTheirFieldAreReadForWhatTheyMeanAndHandedBackAsTheyCame) {
  const std::string text = R"({"contextPresent": 0.5, "optionNumber": 11.5, "lineWidth": 100, "fileMissing": 2,
    "entryCount": 2.5, "startEntry": -0.5, "indexKeyLength": 1e30, "suppressedFields": [3.5, 1e10, -3, 4]})";
  const ContextDocument document = parsed(text);
  const MenuContext& c = document.context();
  EXPECT_TRUE(c.contextPresent);                        // not 0
  EXPECT_EQ(c.optionNumber, Option::indexListing);     // not 11
  EXPECT_EQ(c.lineWidth, LineWidth::other);            // not the screen, no printer width
  EXPECT_FALSE(c.fileMissing);                          // not 1
  EXPECT_EQ(c.entryCount, 2);                           // toward 0
  EXPECT_EQ(c.startEntry, 0);
  EXPECT_EQ(c.indexKeyLength, std::numeric_limits<std::int64_t>::max());
  // 3.5 and 1e10 name no field, as 0 does.
  EXPECT_EQ(c.suppressedFields, (std::vector<int>{0, 0, -3, 4, 0, 0, 0, 0, 0}));
  const Json original = Json::parse(text);
  EXPECT_EQ(Json::parse(document.render(c)), original);

  MenuContext now = c;
  now.entryCount = 2;  // the value as taken: no change
  now.startEntry = 4;
  now.fileMissing = true;
  now.lineWidth = LineWidth::screen;
  now.setSuppressedField(1, 5);
  Json expected = original;
  expected["startEntry"] = 4;
  expected["fileMissing"] = 1;
  expected["lineWidth"] = 0;
  expected["suppressedFields"][0] = 5;
  EXPECT_EQ(Json::parse(document.render(now)).dump(), expected.dump());
}

TEST(ContextDocument, SuppressedFieldsKeepPositionsBeyondThoseWritten) {
  const ContextDocument document = parsed(R"({"suppressedFields": [3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 7]})");
  MenuContext now = document.context();
  now.setSuppressedField(1, 5);
  EXPECT_EQ(Json::parse(document.render(now))["suppressedFields"].dump(), "[5,3,3,3,3,3,3,3,3,3,7]");

  const ContextDocument shortList = parsed(R"({"suppressedFields": [3]})");
  MenuContext grown = shortList.context();
  grown.setSuppressedField(2, 4);
  EXPECT_EQ(Json::parse(shortList.render(grown))["suppressedFields"].dump(), "[3,4]");
  grown.setSuppressedField(12, 8);
  EXPECT_EQ(Json::parse(shortList.render(grown))["suppressedFields"].dump(), "[3,4,0,0,0,0,0,0,0,0,0,8]");
}

TEST(ContextDocument, MalformedFilesAreRefusedWithTheReason) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "not valid JSON"},
      {"{\"contextPresent\": 1", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"entryCount": 1e29999})", "not valid JSON"},
      {"\"text\"", "not a JSON object"},
      {R"({"optionNumber": "11"})", "optionNumber must be a number"},
      {R"({"lineWidth": null})", "lineWidth must be a number"},
      {R"({"contextPresent": true})", "contextPresent must be a number"},
      {R"({"entryCount": 1e300})", "entryCount is out of range"},
      {R"({"headingText": 5})", "headingText must be a string"},
      {R"({"headingText": "\u20AC"})", "headingText holds a character outside code page 437"},
      {R"({"suppressedFields": 3})", "suppressedFields must be an array of numbers"},
      {R"({"suppressedFields": [1, "2"]})", "suppressedFields[1] must be a number"},
  };
  for (const auto& c : cases) EXPECT_NE(errorOf(c.text).find(c.reason), std::string::npos) << c.text << ": " << errorOf(c.text);
}

// A file name is handed to the system as a C string: a NUL would cut it
// short, and a name that is not the one written would be used. Other texts
// may hold byte 0.
TEST(ContextDocument, AFileNameHoldingANulIsRefused) {
  for (const char* key : {"masterFileName", "labelFileName", "indexFileName", "indexHeaderFileName"}) {
    const std::string text = std::string(R"({"headingText": "A\u0000B", ")") + key + R"(": "MASTER.DAT\u0000junk"})";
    EXPECT_EQ(errorOf(text), std::string(key) + " holds a NUL character (\\u0000), which no file name can hold") << key;
  }
}

TEST(ContextDocument, ASyntaxErrorSaysWhereAndWhatWasExpected) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "not valid JSON: line 1, column 1: expected a value (a number, a text in double quotes, an array or an "
           "object), found the end of the file"},
      {"{\n  \"contextPresent\": 1", "not valid JSON: line 2, column 22: expected a comma or the closing brace '}', "
                                     "found the end of the file"},
      {"{\n  \"a\": 1,\n  }", "not valid JSON: line 3, column 3: expected a key in double quotes, found '}'"},
      {"{\"a\" 1}", "not valid JSON: line 1, column 6: expected a colon after the key, found '1'"},
      {"{} x", "not valid JSON: line 1, column 4: expected nothing after the end of the object, found 'x'"},
      {"{\"a\": \x1b}", "not valid JSON: line 1, column 7: expected a value (a number, a text in double quotes, an "
                       "array or an object), found '\\x1b'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf(c.text), c.message) << c.text;
    EXPECT_EQ(errorOf(c.text).find("json.exception"), std::string::npos);
  }
}

// A \u escape of one half of a surrogate pair stands for no character: the
// message names the escape as written and where it begins.
TEST(ContextDocument, AnUnpairedSurrogateIsNamedWhereItIs) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"x": "\ud800"})", "not valid JSON: line 1, column 8: the escape \\ud800 is an unpaired surrogate: it must "
                             "be followed by a low surrogate (\\udc00 to \\udfff)"},
      {"{\n  \"x\": \"ab\\uDBFFx\"}", "not valid JSON: line 2, column 11: the escape \\uDBFF is an unpaired "
                                     "surrogate: it must be followed by a low surrogate (\\udc00 to \\udfff)"},
      {R"({"x": "\ud800\u0041"})", "not valid JSON: line 1, column 8: the escape \\ud800 is an unpaired surrogate: "
                                   "it must be followed by a low surrogate (\\udc00 to \\udfff)"},
      {R"({"x": "\udc00"})", "not valid JSON: line 1, column 8: the escape \\udc00 is an unpaired surrogate: it must "
                             "follow a high surrogate (\\ud800 to \\udbff)"},
      // An escaped backslash before the u is no escape of its own.
      {R"({"x": "\\u0041\\\ud800"})", "not valid JSON: line 1, column 17: the escape \\ud800 is an unpaired "
                                      "surrogate: it must be followed by a low surrogate (\\udc00 to \\udfff)"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

// Arrays and objects nest at most kDeepestNesting deep; deeper ones are
// refused before anything is written back, as a foreign key of [[[...]]]
// would cost stack without bound.
TEST(ContextDocument, NestingDeeperThanTheLimitIsRefused) {
  const auto nested = [](int depth) {
    return R"({"contextPresent": 1, "menuState": )" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
  };
  // The object itself is level 1.
  EXPECT_EQ(errorOf(nested(kDeepestNesting - 1)), "");
  for (const int depth : {kDeepestNesting, 100000}) {
    EXPECT_NE(errorOf(nested(depth)).find("nested deeper than 256 levels"), std::string::npos) << depth;
  }
}

// The file written back is one key a line with compact values: never many
// times the size it came in, however deep its values nest.
TEST(ContextDocument, TheFileWrittenBackIsNotManyTimesLarger) {
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  const std::string text = R"({"contextPresent": 1, "menuState": )" + deep + R"(, "startEntry": 3})";
  const ContextDocument document = parsed(text);
  MenuContext now = document.context();
  now.startEntry = 4;
  const std::string written = document.render(now);
  EXPECT_LT(written.size(), text.size() + 16) << written;
  EXPECT_EQ(written, "{\n  \"contextPresent\": 1,\n  \"menuState\": " + deep + ",\n  \"startEntry\": 4\n}\n");
}

}  // namespace
}  // namespace addrlist

#include <sys/stat.h>

#include "support/test_run.h"

namespace addrlist {
namespace {

// A context is a regular file of at most kLongestContext bytes: a device
// such as /dev/zero gives bytes without end, a named pipe may give none.
TEST(ContextDocumentFile, AFolderADeviceAPipeAMissingOrAHugeFileIsRefusedWithTheReason) {
  test_support::TemporaryFolder folder;
  std::filesystem::create_directory(folder.path("ctx"));
  ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0600), 0);
  folder.write("huge.json", "{}");
  std::filesystem::resize_file(folder.path("huge.json"), kLongestContext + 1);  // sparse: no disk used
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{folder.path("ctx"), "is a folder"},
               {folder.path("none.json"), "No such file"},
               {"/dev/zero", "is not a regular file"},
               {folder.path("pipe"), "is not a regular file"},
               {folder.path("huge.json"), "is larger than 64 MB"}};
  for (const auto& c : cases) {
    auto result = ContextDocument::load(c.path);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.path;
    EXPECT_NE(std::get<std::string>(result).find(c.reason), std::string::npos) << std::get<std::string>(result);
  }
}

}  // namespace
}  // namespace addrlist

#pragma once
// A small, always identical set of data files for trying the program out:
// a master data file, a field-label file, a sorted-name index and a menu
// context that names them.
#include <filesystem>
#include <string>
#include <string_view>

namespace sample_data {

inline constexpr std::size_t kNameKeyLength = 25;
inline constexpr std::size_t kIndexRecordLength = kNameKeyLength + 4;
inline constexpr unsigned char kFiveLineMarker = 28;

// The 25-byte name key of an entry of kind "L": surname, first name and
// middle initial, with the last letter of each name stored as the name mark
// that stands for it. Texts are code page 437 bytes; a middle initial of
// ' ' means none. Throws std::invalid_argument for a name that does not fit
// or does not end in a letter that has a mark.
std::string codedNameKey(std::string_view surname, std::string_view firstName, char middleInitial);

// Writes master.dat, labels.dat, index.hdr, index.dat and context.json into
// folder, creating it when missing. The same files every time.
void writeSampleData(const std::filesystem::path& folder);

}  // namespace sample_data

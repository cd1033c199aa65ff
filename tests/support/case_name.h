#pragma once
// Names for the cases of parameterised tests, so that ctest -N and the
// test output show what a case is rather than a dump of its bytes.
#include <gtest/gtest.h>

#include <string>

namespace addrlist::test_support {

// The name generator of a table of cases that each carry a `name`:
// INSTANTIATE_TEST_SUITE_P(Suite, Test, ::testing::ValuesIn(kCases), byCaseName).
inline constexpr auto byCaseName = [](const auto& paramInfo) { return std::string(paramInfo.param.name); };

}  // namespace addrlist::test_support

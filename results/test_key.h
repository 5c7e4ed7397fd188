#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace marvolin::results {

using Key = std::array<unsigned char, 32>;

// The key of one test's result files, made from the teacher's secret and the
// test's name: the same test made twice gets the same key (and so the same
// bytes), and the teacher's tools find it again from the name a result names.
Key DeriveTestKey(std::span<const unsigned char> teacher_secret, std::string_view test_name);

// Names a teacher's secret without giving it away: 16 lower-case hex digits.
std::string SecretId(std::span<const unsigned char> teacher_secret);

}  // namespace marvolin::results

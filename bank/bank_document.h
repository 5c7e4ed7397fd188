#pragma once

#include <string>
#include <vector>

namespace marvolin {

// A bank as its author writes it, before it is laid out into collections.
struct QuestionEntry {
  std::string text;
  std::vector<std::string> options;
  int correct = 0;  // 1-based option position
  std::vector<std::string> explanation;
  std::vector<unsigned char> image;  // JPEG bytes, empty for none
  // What the picture shows, in words, for a pupil who cannot see it; empty
  // when the author wrote none.
  std::string image_description;
};

struct BankDocument {
  std::vector<std::string> settings;
  std::vector<QuestionEntry> questions;
  // Where the pupils' results go when a test is made of the bank (bank.json's
  // "results_folder"); empty: nowhere, the test writes nothing.
  std::string results_folder;
};

}  // namespace marvolin

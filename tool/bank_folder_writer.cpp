/*
 * Turns a bank into a folder, writing the pictures first and then the bank.json that names them.
 * The JSON is laid out by hand, with nlohmann::json used just to quote strings. BankJson and
 * WriteBankFolder both take file names from PictureName and must number the questions alike, from
 * 1. The first failure ends the writing and leaves in place what was written before it.
 */
#include "tool/bank_folder_writer.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace marvolin {
namespace {

// The dump adds the quotes and escapes; it throws when the text is not valid UTF-8.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

std::string List(const std::vector<std::string>& items, const char* separator) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With " " as separator, a and b become ["a", "b"]; an empty list becomes [].
    list += (i == 0 ? "" : ",") + std::string(i == 0 ? "" : separator) + Quoted(items[i]);
  }
  return list + "]";
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk may show only here; the state is therefore tested
  // afterwards, which also catches a failed open.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::string PictureName(int k) {
  char name[32];
  // Two digits are a minimum: 7 gives q07 and 120 gives q120.
  std::snprintf(name, sizeof name, "images/q%02d.jpg", k);
  return name;
}

std::string BankJson(const BankDocument& bank) {
  std::string json = "{\n  \"settings\": [\n";
  for (std::size_t i = 0; i < bank.settings.size(); ++i) {
    json += "    " + Quoted(bank.settings[i]) + (i + 1 < bank.settings.size() ? ",\n" : "\n");
  }
  json += "  ],\n  \"questions\": [\n";
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const QuestionEntry& question = bank.questions[k];
    json += "    {\n";
    json += "      \"text\": " + Quoted(question.text) + ",\n";
    json += "      \"options\": " + List(question.options, " ") + ",\n";
    json += "      \"correct\": " + std::to_string(question.correct) + ",\n";
    if (question.explanation.empty()) {
      json += "      \"explanation\": []";
    } else {
      json += "      \"explanation\": [\n";
      for (std::size_t i = 0; i < question.explanation.size(); ++i) {
        json += "        " + Quoted(question.explanation[i]) + (i + 1 < question.explanation.size() ? ",\n" : "\n");
      }
      json += "      ]";
    }
    // The explanation ends without a comma because this part is optional; each optional field
    // brings its own comma in front. A description without a picture is left out.
    if (!question.image.empty()) {
      json += ",\n      \"image\": " + Quoted(PictureName(static_cast<int>(k) + 1));
      if (!question.image_description.empty()) {
        json += ",\n      \"image_description\": " + Quoted(question.image_description);
      }
    }
    json += k + 1 < bank.questions.size() ? "\n    },\n" : "\n    }\n";
  }
  return json + "  ]\n}\n";
}

std::optional<std::string> WriteBankFolder(const BankDocument& bank, const std::filesystem::path& folder) {
  std::error_code error;
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const auto& image = bank.questions[k].image;
    if (image.empty()) {
      continue;
    }
    // An existing folder is no error, so repeating this for each picture does no harm.
    std::filesystem::create_directories(folder / "images", error);
    if (error) {
      return (folder / "images").string() + ": cannot be created: " + error.message();
    }
    const auto file = folder / PictureName(static_cast<int>(k) + 1);
    if (!WriteFile(file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()))) {
      return file.string() + ": cannot be written";
    }
  }
  // A bank without pictures reaches this point with its folder perhaps not yet made.
  std::filesystem::create_directories(folder, error);
  if (error) {
    return folder.string() + ": cannot be created: " + error.message();
  }
  const auto file = folder / "bank.json";
  if (!WriteFile(file, BankJson(bank))) {
    return file.string() + ": cannot be written";
  }
  return std::nullopt;
}

}  // namespace marvolin
